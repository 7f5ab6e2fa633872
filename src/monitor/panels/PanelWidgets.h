#pragma once
// Building blocks of the panel replicas: their panels, captions, LEDs and rounded regions.
// Controls the status screen already made under a view (its LEDs and count labels) are
// taken over by name instead of made twice.
#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QString>

namespace korvel {
class LedShape;
}

namespace korvel::panels {

// The control named `name` under `view` (any depth), moved under `parent` at `geom`; made
// when missing.
template <class T>
T* control(QWidget* view, QWidget* parent, const QString& name, const QRect& geom)
{
    T* c = view->findChild<T*>(name);
    if (!c) {
        c = new T(parent);
        c->setObjectName(name);
    } else if (c->parentWidget() != parent) {
        c->setParent(parent);
    }
    c->setGeometry(geom);
    c->show();
    return c;
}

QFrame* panell(QWidget* view, QWidget* parent, const QString& name, const QRect& geom);
LedShape* led(QWidget* view, QWidget* parent, const QString& name, const QRect& geom);
// A caption (plain text), named when `name` is not empty.
QLabel* etiqueta(QWidget* parent, const QString& text, const QRect& geom, const QString& name = {},
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);

// Window region with rounded corners (ellipse ew x eh), as the panel's mask.
void arrodoneix(QWidget* w, int ew, int eh);

// Background (and, when valid, text colour) of a control and of the labels on it.
void pinta(QWidget* w, const QColor& fons, const QColor& text = QColor());

} // namespace korvel::panels
