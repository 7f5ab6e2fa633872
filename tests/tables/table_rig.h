/*
 * Builds the widgets that the table code works on, then creates the editors and file commands over
 * them and wires both. The widgets hang from one root and are found by object name. Recount
 * requests and started writes come back through callbacks, which only count or record them, so a
 * test can check them without a device.
 */
#pragma once
// A bare window with every grid laid out, its cell combos, the file-name edits and the
// table buttons, and the table editors and files wired on it.
#include "config/grid_fixture.h"
#include "config/ConfigData.h"
#include "config/PageResets.h"
#include "core/Context.h"
#include "tables/GridEditors.h"
#include "tables/TableFiles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

namespace korvel::test {

// The callbacks capture this, so a rig must stay where it was built. Editors and files are
// declared last and so destroyed first, while the grids, context and data they were given still
// exist.
struct TableRig {
    GridRoot roots;
    Context ctx;
    ConfigData data;
    int recomptes = 0;
    QStringList gravacions;   // "inici-final:text" of each write started
    std::unique_ptr<tables::GridEditors> editors;
    std::unique_ptr<tables::TableFiles> files;

    TableRig()
    {
        QWidget* r = roots.w();
        for (const GridSpec& g : gridSpecs()) {
            resetGrid(r, data, g.id);
            // Grids may name the same combo; only the first creates it, and its id decides the
            // items.
            if (g.combo && !r->findChild<QComboBox*>(QLatin1String(g.combo))) {
                auto* c = new QComboBox(r);
                c->setObjectName(QLatin1String(g.combo));
                if (g.id == GridId::SGLlistatZonesAgui)
                    c->addItems({"110=Fuego", "111=Humo", "112=Combustión", "113=Detector de flujo (agua)",
                                 "114=Calor", "115=Pulsador", "116=Detector de conducto", "117=Detector de alarma"});
                else
                    c->addItems({"0", "1", "2", "3", "4"});
                c->hide();
            }
        }
        for (const tables::TaulaFitxer& t : tables::taulesFitxer()) {
            // Entries without an edit name get no edit.
            if (t.edit) {
                auto* e = new QLineEdit(r);
                e->setObjectName(QLatin1String(t.edit));
            }
        }
        ctx.st.circuit = true;
        ctx.st.circuittrobat = true;
        // Both objects raise the same counter, so it shows how many recounts were asked for, not
        // by which.
        editors = std::make_unique<tables::GridEditors>(ctx, r, data, [this] { ++recomptes; });
        files = std::make_unique<tables::TableFiles>(ctx, r, data, [this] { ++recomptes; },
                                                     [this](int a, int b, const QString& t) {
                                                         // A write of "x" from 1 to 20 is recorded as
                                                         // "1-20:x".
                                                         gravacions << QStringLiteral("%1-%2:%3").arg(a).arg(b).arg(t);
                                                     });
        editors->wire();
        files->wire();
    }
    QTableWidget* grid(GridId id) const { return roots.grid(id); }
    QWidget* w() const { return roots.w(); }
    // Gives null when no child has both that name and that type.
    template <class T>
    T* find(const char* n) const { return w()->findChild<T*>(QLatin1String(n)); }
};

} // namespace korvel::test
