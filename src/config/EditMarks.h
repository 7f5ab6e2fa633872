#pragma once
// The modified mark of the bound controls (a control drawn red was changed by the user
// since it was last read or written; st.ncampsModificats counts the marks) and the
// colour a control gets back when a read or a write fills it.
#include <QColor>

class QWidget;

namespace korvel {

struct State;

// The control carries the modified mark (its background is red).
bool esModificat(const QWidget* w);

// Paints the mark and counts it once: a control already red is left as it is.
// Returns true when the mark is new.
bool marcaModificat(State& st, QWidget* w);

// The colour a control gets when a read fills it: an edit the window colour, or the
// inactive-caption colour when read-only; check boxes and check lists #7DB8FF; combo
// boxes and grids the window colour.
QColor colorDespresLectura(const QWidget* w);

// Gives the control its after-read colour; edits, combo boxes, check lists and check
// boxes are also enabled (grids keep their state).
void posaColorDespresLectura(QWidget* w);

} // namespace korvel
