/*
 * Draws check box squares with the application's own palette and passes every other primitive to
 * the wrapped style unchanged. usaEstilCaselles puts this proxy around a new instance of the
 * current style.
 */
#include "core/ui/EstilCaselles.h"

#include <QApplication>
#include <QStyleFactory>
#include <QStyleOption>

namespace korvel {

void EstilCaselles::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const
{
    if (opt && (pe == PE_IndicatorCheckBox || pe == PE_IndicatorItemViewItemCheck)) {
        const QPalette app = QApplication::palette();
        QPalette pal = opt->palette;
        // Only these three roles are reset, group by group, so the tick and text colours of the
        // widget remain.
        for (const auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            pal.setColor(g, QPalette::Base, app.color(g, QPalette::Base));
            pal.setColor(g, QPalette::Window, app.color(g, QPalette::Window));
            pal.setColor(g, QPalette::Button, app.color(g, QPalette::Button));
        }
        // The option is copied as its concrete type because the wrapped style casts it back to
        // read its fields. An item's own background brush is cleared too, or it could still colour
        // the square.
        if (const auto* vi = qstyleoption_cast<const QStyleOptionViewItem*>(opt)) {
            QStyleOptionViewItem o(*vi);
            o.palette = pal;
            o.backgroundBrush = Qt::NoBrush;
            QProxyStyle::drawPrimitive(pe, &o, p, w);
            return;
        }
        if (const auto* b = qstyleoption_cast<const QStyleOptionButton*>(opt)) {
            QStyleOptionButton o(*b);
            o.palette = pal;
            QProxyStyle::drawPrimitive(pe, &o, p, w);
            return;
        }
        QStyleOption o(*opt);
        o.palette = pal;
        QProxyStyle::drawPrimitive(pe, &o, p, w);
        return;
    }
    QProxyStyle::drawPrimitive(pe, opt, p, w);
}

void usaEstilCaselles()
{
    // A second call would otherwise wrap the proxy in another one.
    if (dynamic_cast<EstilCaselles*>(QApplication::style()))
        return;
    QApplication::setStyle(new EstilCaselles(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace korvel
