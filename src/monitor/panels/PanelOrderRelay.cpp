/*
 * Turns mouse events on ordinary widgets into named order signals. connecta stores the handler
 * name and the trigger kind as properties of the control and installs the relay as its filter;
 * eventFilter reads them back and emits ordre.
 */
#include "monitor/panels/PanelOrderRelay.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

namespace korvel::panels {

namespace {
const char* const kHandler = "ordreHandler";
const char* const kPress = "ordrePress";
}

PanelOrderRelay::PanelOrderRelay(QWidget* view) : QObject(view)
{
    setObjectName(QStringLiteral("Ordres") + view->objectName());
}

void PanelOrderRelay::connecta(QWidget* control, const QString& handler, bool press)
{
    if (!control)
        return;
    control->setProperty(kHandler, handler);
    control->setProperty(kPress, press);
    control->setCursor(Qt::PointingHandCursor);
    control->installEventFilter(this);
}

QString PanelOrderRelay::handler(const QWidget* control) const
{
    return control ? control->property(kHandler).toString() : QString();
}

bool PanelOrderRelay::eventFilter(QObject* o, QEvent* e)
{
    const bool press = o->property(kPress).toBool();
    // A click counts when the left button is released inside the control, so dragging off it
    // cancels. The type is tested first because the casts hold only for a mouse event.
    const bool fires = press ? e->type() == QEvent::MouseButtonPress
                             : (e->type() == QEvent::MouseButtonRelease
                                && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton
                                && static_cast<QWidget*>(o)->rect().contains(static_cast<QMouseEvent*>(e)->position().toPoint()));
    if (fires) {
        const QString h = o->property(kHandler).toString();
        if (!h.isEmpty()) {
            emit ordre(h, o);
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}

} // namespace korvel::panels
