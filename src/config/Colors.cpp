/*
 * Reads the system colours from the application palette at each call, so a palette change shows
 * without any cache to refresh, and changes a control's own colours through a copy of its palette.
 * A null widget is accepted: the setters do nothing and background returns an invalid QColor.
 */
#include "config/Colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace korvel::colors {

QColor window() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }
QColor windowText() { return QApplication::palette().color(QPalette::Active, QPalette::WindowText); }
QColor grayText() { return QApplication::palette().color(QPalette::Disabled, QPalette::Text); }
QColor hotLight() { return QApplication::palette().color(QPalette::Active, QPalette::Link); }
QColor buttonFace() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }
QColor buttonShadow() { return QApplication::palette().color(QPalette::Active, QPalette::Mid); }

void setBackground(QWidget* w, const QColor& c)
{
    if (!w)
        return;
    QPalette p = w->palette();
    // Base and Window are set alike, so background can read Base alone.
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

QColor background(const QWidget* w)
{
    return w ? w->palette().color(QPalette::Base) : QColor();
}

void setTextColour(QWidget* w, const QColor& c)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

} // namespace korvel::colors
