#pragma once
// The key filters of the grids as one pure decision: what a key typed (or a text
// pasted) in a cell does, from the grid, the column (its kind taken from the grid's
// description, not from the header shown) and the cell's current text.
#include "config/GridTables.h"
#include <QString>

namespace korvel::tables {

// Control characters the filters know.
constexpr char16_t kCtrlC = 3, kBackspace = 8, kCtrlV = 22, kEsc = 27;

struct Tecla {
    enum Accio {
        Refusa,     // the key is dropped
        Passa,      // the key goes on to the cell's editor
        Copia,      // the cell text to the clipboard
        Enganxa,    // the cell text becomes `text`
        Esc         // the grid's Esc action
    } accio = Passa;
    QString text;
};

// `clip` is the clipboard text (used for Ctrl+V).
Tecla filtraTecla(GridId id, int col, const QString& cella, char16_t tecla, const QString& clip = QString());

// Whether a cell may hold text at all: no ";" or line break, no ":" in an event type.
bool textAdmes(GridId id, int col, const QString& text);

} // namespace korvel::tables
