/*
 * Makes or takes over the widgets of a replica, places them, and gives them their colours and
 * rounded masks.
 */
#include "monitor/panels/PanelWidgets.h"

#include "config/Colors.h"
#include "monitor/LedPainter.h"

#include <QPainterPath>
#include <QRegion>

namespace korvel::panels {

QFrame* panell(QWidget* view, QWidget* parent, const QString& name, const QRect& geom)
{
    QFrame* f = control<QFrame>(view, parent, name, geom);
    f->setAutoFillBackground(true);
    return f;
}

LedShape* led(QWidget* view, QWidget* parent, const QString& name, const QRect& geom)
{
    auto* l = view->findChild<LedShape*>(name);
    if (!l)
        l = new LedShape(name, parent);
    else if (l->parentWidget() != parent)
        l->setParent(parent);
    l->setGeometry(geom);
    // Qt hides a widget when its parent changes, so a LED that was moved has to be shown again.
    l->show();
    return l;
}

QLabel* etiqueta(QWidget* parent, const QString& text, const QRect& geom, const QString& name, Qt::Alignment align)
{
    // Made anew on each call with no lookup by name, so a second call gives a second label.
    auto* l = new QLabel(parent);
    if (!name.isEmpty())
        l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setAlignment(align);
    l->setGeometry(geom);
    return l;
}

void arrodoneix(QWidget* w, int ew, int eh)
{
    if (!w || w->width() <= 0 || w->height() <= 0)
        return;
    QPainterPath p;
    // The radii are half the ellipse: 40 x 40 gives corners of radius 20. The mask fits the
    // present size and must be set again after a resize.
    p.addRoundedRect(QRectF(w->rect()), ew / 2.0, eh / 2.0);
    w->setMask(QRegion(p.toFillPolygon().toPolygon()));
}

void pinta(QWidget* w, const QColor& fons, const QColor& text)
{
    if (!w)
        return;
    colors::setBackground(w, fons);
    if (text.isValid())
        colors::setTextColour(w, text);
}

} // namespace korvel::panels
