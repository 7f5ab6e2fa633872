#include "config/Colors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace korvel::colors {

QColor window() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }
QColor windowText() { return QApplication::palette().color(QPalette::Active, QPalette::Text); }
// Qt has no caption colours; this is the usual value of the platform's inactive caption.
QColor inactiveCaption() { return QColor(0xBF, 0xCD, 0xDB); }
QColor buttonFace() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }
QColor grey() { return QColor(0x80, 0x80, 0x80); }

void setBackground(QWidget* w, const QColor& c)
{
    if (!w)
        return;
    QPalette p = w->palette();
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
