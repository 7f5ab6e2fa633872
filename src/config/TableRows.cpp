/*
 * Moves table rows between the grids and the text records exchanged with the device.
 * Llegir_StringGrid splits a received record into cells and stores the same values in the table's
 * shadow, the copy that later edits are compared with. Grava_StringGrid looks for rows that differ
 * from the shadow or carry a mark and returns one per call, keeping its place in the shared State
 * between calls. Verifica_StringGrid compares a row's text with a given value. Row 1 is the first
 * data row throughout.
 */
#include "config/TableRows.h"

#include "config/Colors.h"
#include "config/EditMarks.h"
#include "core/Context.h"
#include "core/Timing.h"

#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

namespace korvel {

namespace {

QWidget* topOf(QWidget* w)
{
    while (w && w->parentWidget())
        w = w->parentWidget();
    return w;
}

// The width for SGCentralBC600 depends on the model text: 4 digits for exactly "BC600", 2 for
// anything else. Other tables take it from their spec.
int padWidth(GridId id, const GridSpec& g, const QString& central)
{
    if (id == GridId::SGCentralBC600)
        return central == QLatin1String("BC600") ? 4 : 2;
    return g.codePad;
}

} // namespace

QString rowKey(GridId id, int number, int row)
{
    int first = 0;
    switch (id) {
    case GridId::SGBoto1: case GridId::SGBoto2: case GridId::SGBoto3: case GridId::SGBoto4:
        // Button tables count on from 0x4000 in true hexadecimal: number 4010 gives 0x400A, so row
        // 1 has the key "400A".
        first = 0x4000 + (number - 4000);
        break;
    default: {
        bool ok = false;
        // Here the decimal digits are reread as hexadecimal: number 9100 becomes 0x9100, and row
        // 11 gets the key "910A".
        first = QStringLiteral("%1").arg(number, 4, 10, QLatin1Char('0')).toInt(&ok, 16);
        if (!ok)
            first = 0;
        break;
    }
    }
    return QStringLiteral("%1").arg(first + row - 1, 4, 16, QLatin1Char('0')).toUpper();
}

QString rowKey(const QTableWidget* grid, int row)
{
    const auto id = gridIdOf(grid);
    if (!id)
        return QString();
    return rowKey(*id, gridNumber(grid, *id), row);
}

// Expands the table's layout: "c" and a column number give the cell text, "S" the shadow value,
// "Z" the shadow value or "0" when empty, and other characters are copied. With layout "c1;Z2",
// cell "05" and an empty shadow value, the result is "05;0".
QString fullRowValue(const QTableWidget* grid, GridId id, const ConfigData& d, int row)
{
    const GridSpec& g = gridSpec(id);
    const Shadow* sh = d.shadow(id);
    const QString layout = QString::fromLatin1(g.layout ? g.layout : "");
    QString out;
    for (int i = 0; i < layout.size();) {
        const QChar k = layout[i];
        if (k != QLatin1Char('c') && k != QLatin1Char('S') && k != QLatin1Char('Z')) {
            out += k;
            ++i;
            continue;
        }
        // Takes every digit that follows, so columns above 9 work, but a literal digit cannot
        // stand right after a column number.
        int j = i + 1;
        while (j < layout.size() && layout[j].isDigit())
            ++j;
        const int col = layout.mid(i + 1, j - i - 1).toInt();
        i = j;
        if (k == QLatin1Char('c')) {
            out += cellText(grid, col, row);
        } else {
            QString v = sh ? (*sh)(col, row) : QString();
            if (k == QLatin1Char('Z') && v.isEmpty())
                v = QStringLiteral("0");
            out += v;
        }
    }
    return out;
}

// Turns the table's form of a blank row into an empty text, the same form Grava_StringGrid
// normally gives such a row.
QString rowValue(const QTableWidget* grid, GridId id, const ConfigData& d, int row)
{
    const GridSpec& g = gridSpec(id);
    QString v = fullRowValue(grid, id, d, row);
    if (g.emptyForm && v == QLatin1String(g.emptyForm))
        v.clear();
    return v;
}

// Returns the first data column whose text differs from the shadow, or which is marked although
// its text is equal. Without a grid or a shadow nothing counts as modified.
int modifiedColumn(const QTableWidget* grid, GridId id, const ConfigData& d, int row)
{
    const GridSpec& g = gridSpec(id);
    const Shadow* sh = d.shadow(id);
    if (!grid || !sh)
        return -1;
    const int cols = std::min(g.cols, grid->columnCount());
    for (int c = g.firstDataCol(); c < cols; ++c) {
        if (cellText(grid, c, row) != (*sh)(c, row))
            return c;
        if (g.marksCount && d.marked(id, c, row))
            return c;
    }
    return -1;
}

void Llegir_StringGrid(QTableWidget* grid, const QString& s, int tag, ConfigData& d, const QString& central)
{
    auto found = gridIdOf(grid);
    if (!found)
        return;
    GridId id = *found;
    const GridSpec* g = &gridSpec(id);
    if (!g->layout)
        return;

    QStringList f;
    if (s.isEmpty()) {
        // An empty record becomes blank fields, so it clears the row instead of being skipped.
        for (int i = 0; i < g->cols - 1; ++i)
            f << QString();
    } else {
        f = s.split(QLatin1Char(';'));
    }
    // The last field moves to the front: "a;b;c" is handled as c, a, b.
    if (g->rotate && f.size() > 1)
        f.prepend(f.takeLast());

    switch (g->read) {
    case ReadKind::EventType: {
        // Splits the first field at its colon into two columns: "12:3;x" gives 12, 3, x. Without a
        // colon the second column is blank.
        const QString first = f.value(0);
        const int p = first.indexOf(QLatin1Char(':'));
        f[0] = p < 0 ? first : first.left(p);
        f.insert(1, p < 0 ? QString() : first.mid(p + 1));
        break;
    }
    case ReadKind::Chars:
        // Each character of the record fills one column, so the split at ";" is dropped.
        f.clear();
        for (int k = 0; k < g->cols - 1; ++k)
            f << (k < s.size() ? QString(s[k]) : QString());
        break;
    case ReadKind::InputsAll: {
        // The second field holds one character per input for 16 columns; the first field goes
        // after them, as the 17th.
        QStringList n;
        const QString bits = f.value(1);
        for (int k = 0; k < 16; ++k)
            n << (k < bits.size() ? QString(bits[k]) : QString());
        n << f.value(0);
        f = n;
        break;
    }
    case ReadKind::Zones:
        // A lone field belongs in the second column, so a blank goes before it. A lone integer
        // under tag 9750 is not a row and is ignored.
        if (f.size() == 1) {
            bool isInt = false;
            f[0].toInt(&isInt);
            if (isInt && tag == 9750)
                return;
            f.prepend(QString());
        }
        break;
    case ReadKind::Fields:
        break;
    }

    int row = tag - gridNumber(grid, id) + 1;

    // The periodic test row also carries the tamper and power rows (and their options).
    if ((id == GridId::SGTest || id == GridId::SGTestOpc) && (row == 2 || row == 3)) {
        const GridId to = id == GridId::SGTest ? (row == 2 ? GridId::SGTamper : GridId::SGAlim)
                                               : (row == 2 ? GridId::SGTamperOpc : GridId::SGAlimOpc);
        grid = findGrid(topOf(grid), to);
        if (!grid)
            return;
        id = to;
        // The spec must follow the new id, since column count, check columns and shadow below are
        // those of the target table.
        g = &gridSpec(id);
    }

    // Short records are filled up so that f[c - first] exists for every column.
    while (f.size() < g->cols)
        f << QString();

    // Comes after the redirection, so a single-row target takes row 1 even though the tag gave 2
    // or 3.
    if (g->singleRow())
        row = 1;
    if (row < 1)
        return;
    Shadow* sh = d.shadow(id);
    // Grid and shadow may differ in length; a row beyond one is still stored in the other.
    const bool inGrid = row <= g->dataRows() && row <= grid->rowCount();
    const bool inShadow = sh && row <= sh->rows();
    if (!inGrid && !inShadow)
        return;

    // Keeps the grid's change signals from treating loaded values as typed edits.
    const QSignalBlocker block(grid);
    const int first = g->firstDataCol();
    for (int c = first; c < g->cols; ++c) {
        QString v = f[c - first];
        if (g->isCheck(c)) {
            const bool on = !v.isEmpty() && v != QLatin1String("0");
            v = on ? QStringLiteral("1") : QStringLiteral("0");
            if (int* fl = d.flag(id, c, row))
                *fl = on ? kFlagTicked : 0;
        } else if (c == 1 && g->isEventTable() && !v.isEmpty()) {
            // "7" becomes "0007" at width 4 and "07" at width 2. Longer codes are not cut, and
            // empty ones stay empty.
            const int w = padWidth(id, *g, central);
            if (w > 0)
                v = v.rightJustified(w, QLatin1Char('0'));
        }
        if (inGrid)
            setCellText(grid, c, row, v);
        // The shadow takes the normalised text, not the received one; otherwise a padded code
        // would at once count as modified.
        if (inShadow)
            (*sh)(c, row) = v;
    }
    if (inGrid && g->readClearsMarks)
        d.clearRowMarks(id, row);
}

// Resumes at table punteri and row punterfila and stops at the first row to write. If camp_trobat
// comes back false, no table from there on had one.
TGravaSG Grava_StringGrid(Context& ctx, QWidget* root, ConfigData& d)
{
    State& st = ctx.st;
    TGravaSG r;
    while (!r.camp_trobat && st.punteri >= 0 && st.punteri < kPunterStringGridCount) {
        const GridId id = gridAt(st.punteri);
        const GridSpec& g = gridSpec(id);
        QTableWidget* grid = findGrid(root, id);
        const int number = gridNumber(grid, id);
        // Both limits are exclusive. A table outside them, or without a grid or layout, is passed
        // over and the row count starts again at 1.
        if (!grid || !g.layout || !(st.camp_inici < number && number < st.camp_final)) {
            st.punterfila = 1;
            ++st.punteri;
            continue;
        }
        const int rows = std::min(grid->rowCount(), g.dataRows());
        for (int row = std::max(1, st.punterfila); row <= rows; ++row) {
            const int col = modifiedColumn(grid, id, d, row);
            if (col < 0)
                continue;
            // A replaced table is erased on the device before its first row goes out.
            // sendTableErase sets esborra_zones, so picking row 1 again does not erase twice.
            if (row == 1 && g.erase != EraseKind::None && tableReplaced(d, grid) && !st.esborra_zones)
                sendTableErase(ctx, g.erase);
            const QString value = fullRowValue(grid, id, d, row);
            r.camp_trobat = true;
            r.camp = rowKey(id, number, row);
            const Shadow* sh = d.shadow(id);
            // Equal texts mean the row was picked for its mark alone. The shadow cannot be null
            // here, because modifiedColumn returns -1 without one.
            if (id == GridId::SGCentralMA2000 && value == QLatin1String(":;;;;")
                && cellText(grid, col, row) == (*sh)(col, row)) {
                // A marked all-empty row ends the panel's list and the write.
                r.valor = value;
                st.punterfila = grid->rowCount() + 1;
                st.puntercamp = QStringLiteral("final");
            } else {
                r.valor = (g.emptyForm && value == QLatin1String(g.emptyForm)) ? QString() : value;
                // Stays on this row instead of the next, so a later call picks it again while it
                // still differs or is marked.
                st.punterfila = row;
            }
            break;
        }
        // No row is left in this table, so its replaced state ends and the search moves on.
        if (!r.camp_trobat) {
            st.punterfila = 1;
            if (tableReplaced(d, grid))
                setTableReplaced(d, grid, false);
            ++st.punteri;
        }
    }
    return r;
}

bool Verifica_StringGrid(const QTableWidget* grid, const QString& s, int punterfila, const ConfigData& d)
{
    const auto id = gridIdOf(grid);
    if (!id)
        return false;
    return rowValue(grid, *id, d, punterfila) == s;
}

// The replaced state is the edit mark of the grid as a whole, separate from the marks of single
// cells.
bool tableReplaced(const ConfigData& d, const QTableWidget* grid)
{
    return esModificat(d, grid);
}

void setTableReplaced(ConfigData& d, QTableWidget* grid, bool replaced)
{
    posaMarcaEdicio(d, grid, replaced ? MarcaEdicio::Modificat : MarcaEdicio::Cap, colors::window());
}

// Sets the flags before sending. A zone list takes four commands, "zq+91xx=0" to "zq+94xx=0", each
// followed by a pause unless ctx.remot() holds.
void sendTableErase(Context& ctx, EraseKind kind)
{
    ctx.st.llegirpag = false;
    ctx.st.esborra_zones = true;
    auto send = [&ctx](const char* table) {
        ctx.enviaComanda(QStringLiteral("zq+%1=0").arg(QLatin1String(table)));
        if (!ctx.remot())
            delay(300);
    };
    switch (kind) {
    case EraseKind::ZoneList:
        for (const char* t : {"91xx", "92xx", "93xx", "94xx"})
            send(t);
        break;
    case EraseKind::Table96:
        send("96xx");
        break;
    case EraseKind::None:
        break;
    }
}

} // namespace korvel
