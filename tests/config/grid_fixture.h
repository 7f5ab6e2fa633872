#pragma once
// A bare window holding every grid as a plain QTableWidget with its objectName and its
// bound parameter number, as the programming view has them before any reset.
#include "support/RecordingLink.h"
#include "config/GridTables.h"
#include "core/Context.h"

#include <QStringList>
#include <QTableWidget>
#include <QWidget>
#include <memory>
#include <ostream>
#include <utility>

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace korvel::test {

struct GridRoot {
    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();

    explicit GridRoot(bool bind = true)
    {
        root->setObjectName(QStringLiteral("root"));
        root->resize(1000, 700);
        for (const GridSpec& g : gridSpecs()) {
            auto* t = new QTableWidget(root.get());
            t->setObjectName(QLatin1String(g.name));
            if (bind && g.id != GridId::SGHistoric)
                t->setProperty("Tag", g.number);
        }
    }

    QTableWidget* grid(GridId id) const { return findGrid(root.get(), id); }
    QWidget* w() const { return root.get(); }
};

// A remote link that records what is published.
} // namespace korvel::test
