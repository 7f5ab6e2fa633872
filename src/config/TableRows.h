#pragma once
// Rows of the configuration tables on the link: the row key of a row, its row value
// packed from cells and shadow entries, the row reader that puts a received value into
// the grid and its shadow array, the finder of the next modified row for the write
// engine and the check of an echoed row.
#include "config/ConfigData.h"
#include "config/GridTables.h"
#include <QString>

class QTableWidget;
class QWidget;

namespace korvel {

struct Context;

struct TGravaSG {
    bool camp_trobat = false;   // a modified row was found
    QString camp;               // its row key
    QString valor;              // its row value (empty when it equals the empty form)
};

// Row key (4 upper-case hexadecimal digits) of data row `row` of a table whose
// parameter number is `number`: the table's first parameter id plus row - 1, counted in
// hexadecimal; the door-button grids start at "40" + hex(number - 4000).
QString rowKey(GridId id, int number, int row);
QString rowKey(const QTableWidget* grid, int row);

// Parameter number of a row: table number + row - 1.
inline int rowNumber(int tableNumber, int row) { return tableNumber + row - 1; }

// Row value of a data row in link order, from the cells and, for check columns, the
// shadow entries (the empty form kept as it is).
QString fullRowValue(const QTableWidget* grid, GridId id, const ConfigData& d, int row);
// The row value as written: an empty value where it equals the table's empty form.
QString rowValue(const QTableWidget* grid, GridId id, const ConfigData& d, int row);

// The first data column that makes the row modified (its cell differs from its shadow
// entry, or, in the tables where marks count, it carries the changed-cell mark); -1
// when the row is not modified.
int modifiedColumn(const QTableWidget* grid, GridId id, const ConfigData& d, int row);

// Puts the row value s (as received, without key and colon) of parameter number tag
// into the grid row and the shadow array; sets the check-column flags and clears the
// changed-cell marks as the table's rules say. `central` is the panel model text.
void Llegir_StringGrid(QTableWidget* grid, const QString& s, int tag, ConfigData& d, const QString& central);

// Continues the walk of the bound grid list (slots found by objectName under root)
// from st.punteri / st.punterfila and returns the next modified row; sends the table
// erase before row 1 of a replaced table and may set st.puntercamp to "final".
TGravaSG Grava_StringGrid(Context& ctx, QWidget* root, ConfigData& d);

// True when s equals the row value rebuilt from row `punterfila` of the grid.
bool Verifica_StringGrid(const QTableWidget* grid, const QString& s, int punterfila, const ConfigData& d);

// A table replaced by an import or a template: marked modified (shown red) as a whole.
bool tableReplaced(const ConfigData& d, const QTableWidget* grid);
void setTableReplaced(ConfigData& d, QTableWidget* grid, bool replaced);

// Erase of a whole table on the communicator before its first row is written again
// (sets st.esborra_zones; waits 300 ms after each command on the serial link).
void sendTableErase(Context& ctx, EraseKind kind);

} // namespace korvel
