/*
 * Reports mouse releases on followed widgets through one callback: segueix stores each widget's
 * number as a property, and eventFilter reads it back and consumes the release.
 */
#include "monitor/panels/Clics.h"
#include <QEvent>
#include <QVariant>
#include <QWidget>

namespace korvel::panels {

namespace {
constexpr const char* kNumeroClic = "korvelCategoria";
} // namespace

void Clics::segueix(QWidget* w, int i)
{
    w->setProperty(kNumeroClic, i);
    w->installEventFilter(this);
}

bool Clics::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        f_(o->property(kNumeroClic).toInt());
        return true;
    }
    return QObject::eventFilter(o, e);
}

} // namespace korvel::panels
