#pragma once
// How a grid cell is drawn, as a pure decision: its fill (red for a modified cell, a
// row-group or event-type colour), a check box instead of the text in check columns, and
// the text's alignment.
#include "config/GridTables.h"
#include <QColor>
#include <QString>

namespace korvel::tables {

struct EntradaCella {
    GridId id = GridId::SGEntradesOpc;
    int col = 0, row = 0;       // row 0 = header
    QString text;               // the cell
    QString ombra;              // its shadow array entry
    QString codi;               // column 1 of the same row (event type code)
    int flag = -1;              // the cell's flag, -1 when it has none
    bool circuit = false;       // a communicator answers
    bool ocupat = false;        // the hourglass shows
    bool titol = false;         // the title panel PRes has a caption (operators grid)
};

struct DibuixCella {
    QColor fons;                // invalid: the grid's normal background
    bool vermell = false;       // the cell is drawn as modified
    bool casella = false;       // a check box in place of the text
    bool marcada = false;       // the check box is ticked
    Qt::Alignment alineacio = Qt::AlignVCenter | Qt::AlignLeft;
    int desplacament = 0;       // the text drawn this far right of and below the corner
};

QColor colorFinestra();
DibuixCella decideixCella(const EntradaCella& e);

} // namespace korvel::tables
