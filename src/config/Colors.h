#pragma once
// The colours the configuration controls are given back by resets, reads and writes,
// and a control's own background and text colour.
#include <QColor>

class QWidget;

namespace korvel::colors {

QColor window();            // system window colour: background of edits and grids
QColor windowText();        // system window-text colour
QColor inactiveCaption();   // background of read-only edits
QColor buttonFace();        // background of refused fields
QColor grey();              // #808080

inline QColor red() { return QColor(0xFF, 0x00, 0x00); }         // modified mark, table replaced
inline QColor page() { return QColor(0x7D, 0xB8, 0xFF); }        // check boxes and check lists
inline QColor fixedCell() { return QColor(0xCC, 0xE3, 0xFF); }   // header row and fixed column

// Background of a control (the Base role, with the Window role for plain panels).
void setBackground(QWidget* w, const QColor& c);
QColor background(const QWidget* w);
void setTextColour(QWidget* w, const QColor& c);

} // namespace korvel::colors
