#include "app/Lamp.h"

namespace korvel {

Lamp::Lamp(const QString& name, const QColor& on, QWidget* parent) : QLabel(parent), on_(on)
{
    setObjectName(name);
    setFixedSize(14, 14);
    setLit(false);
}

void Lamp::setLit(bool lit)
{
    if (lit == lit_ && !styleSheet().isEmpty())
        return;   // lit on every byte sent or received: restyle only on a change
    lit_ = lit;
    const QColor c = lit ? on_ : QColor(0x40, 0x40, 0x40);
    setStyleSheet(QStringLiteral("border-radius:7px;border:1px solid #202020;background:%1;").arg(c.name()));
}

} // namespace korvel
