#pragma once
// The program's colours: the fixed ones by name, the platform's system colours, and a
// control's own background and text colour.
#include <QColor>

class QWidget;

namespace korvel::colors {

inline const QColor black(0x00, 0x00, 0x00);
inline const QColor white(0xFF, 0xFF, 0xFF);
inline const QColor red(0xFF, 0x00, 0x00);              // modified mark, table replaced
inline const QColor lime(0x00, 0xFF, 0x00);
inline const QColor green(0x00, 0x80, 0x00);
inline const QColor blue(0x00, 0x00, 0xFF);
inline const QColor yellow(0xFF, 0xFF, 0x00);
inline const QColor fuchsia(0xFF, 0x00, 0xFF);
inline const QColor aqua(0x00, 0xFF, 0xFF);
inline const QColor silver(0xC0, 0xC0, 0xC0);
inline const QColor grey(0x80, 0x80, 0x80);
inline const QColor skyBlue(0xA6, 0xCA, 0xF0);
inline const QColor mediumGrey(0xA0, 0xA0, 0xA4);
inline const QColor orange(0xFF, 0x80, 0x00);
inline const QColor amber(0xFF, 0xBF, 0x00);
inline const QColor golden(0xFE, 0xD8, 0x01);
inline const QColor olive(0x4F, 0x4F, 0x00);
inline const QColor oliveBar(149, 149, 0);
inline const QColor lightBlue(0x7D, 0xB8, 0xFF);
inline const QColor page = lightBlue;                   // check boxes and check lists
inline const QColor paleBlue(0xCC, 0xE3, 0xFF);
inline const QColor fixedCell = paleBlue;               // header row and fixed column
inline const QColor paleRed(255, 176, 176);
inline const QColor paleGreen(170, 255, 170);
inline const QColor bc600Connected(0xC4, 0xE6, 0xF4);
inline const QColor resetGrey(0xDB, 0xDB, 0xDB);
inline const QColor panelGrey(0xD4, 0xD4, 0xD4);        // a link panel (PUSB, PIP) without a live link
inline const QColor ctecDark(0x32, 0x32, 0x32);
// Qt has no caption colours; this is the usual value of the platform's inactive caption
// (background of read-only edits).
inline const QColor inactiveCaption(0xBF, 0xCD, 0xDB);

// System colours, from the application palette.
QColor window();         // background of edits and grids
QColor windowText();
QColor grayText();
QColor hotLight();
QColor buttonFace();     // background of refused fields
QColor buttonShadow();

// Background of a control (the Base role, with the Window role for plain panels).
void setBackground(QWidget* w, const QColor& c);
QColor background(const QWidget* w);
void setTextColour(QWidget* w, const QColor& c);

} // namespace korvel::colors
