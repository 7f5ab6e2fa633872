#pragma once
// The program's style: the platform's, except that a check box's square is always filled
// with the plain edit colour (white; the disabled one when disabled), whatever background
// the box or its list item has been given, so an unticked box looks empty in every state.
#include <QProxyStyle>

namespace korvel {

class EstilCaselles : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override;
};

// Installs EstilCaselles as the application's style (once).
void usaEstilCaselles();

} // namespace korvel
