#pragma once
// One description of every configuration grid and of the other grids the resets lay
// out: rows, columns, headers, widths, empty values, labels, check columns, the shadow
// array that stands behind it and how its rows travel on the link. The resets, the row
// reader and finder, the grid editors and the template file all work from it.
//
// Row and column numbers follow the grids' own convention: row 0 is the header row
// (the QTableWidget's horizontal header), data rows count from 1 (QTableWidget row
// r - 1); column 0 is the first column, the fixed one where a grid has one.
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class QTableWidget;
class QWidget;

namespace korvel {

// In the order of the bound grid list (its slots 0 to 38), then the history grid.
enum class GridId : int {
    SGOperadores, SGCra, SGEntrades, SGEntradesOpc, SGSortides, SGSortidesTemps,
    SGSortidesEnt, SGSortidesOpc, SGInici, SGTest, SGTamper, SGAlim, SGTestOpc,
    SGTamperOpc, SGAlimOpc, SGPerduaCOM, SGCentralAgui, SGLlistatZonesAgui,
    SGCentralBC600, SGBCApp, SGBoto1, SGBoto2, SGBoto3, SGBoto4, SGTelefons, SGUsuaris,
    SGCentralCofem, SGCentralUrano, SGCentralSyncro, SGCentralAvenarBosch,
    SGCentralSupra, SGCentralZafir, SGCentralAD300, SGCentralID3000,
    SGCentralDetnovCCD, SGCentralAD600, SGCentralCtec, SGCentralMA2000,
    SGCentralJadeBird,
    SGHistoric,
    Count
};

constexpr int kGridCount = static_cast<int>(GridId::Count);
// Slots of the bound grid list; the history grid is not in it.
constexpr int kPunterStringGridCount = 39;
constexpr int kLineWidth = 1;            // grid-line width lw
inline constexpr const char* kFixedColour = "#CCE3FF";

inline int idx(GridId id) { return static_cast<int>(id); }
inline GridId gridAt(int slot) { return static_cast<GridId>(slot); }

// How a column width is worked out from the grid width W and lw.
struct Width {
    enum Kind { Fixed, Share, Rest, Hidden } kind = Fixed;
    int a = 0, b = 0, c = 1, d = 1;
    // Fixed: a.  Share: (W - a - b*lw) div c * d.  Rest: W - other columns - a*lw.
    // Hidden: width -1, the column is not shown.
};

struct ColSpec {
    const char* header = "";     // source text of the header cell
    bool literal = false;        // the same in every language (not translated)
    const char* drop = nullptr;  // removed from the loaded text (its last occurrence)
    const char* append = nullptr;// text added after the loaded text
    Width width;
    bool check = false;          // check column: ticks live in row or cell flags
    const char* empty = "";      // value of the cell after a reset
};

// How a row value received from the communicator is split into cells.
enum class ReadKind {
    Fields,       // fields separated by ";"
    EventType,    // brand event table: first field "code:App"
    Chars,        // one character per column (outputs trigger table)
    InputsAll,    // "all;E1..E16" (outputs by inputs)
    Zones         // zone list: "code;name" or a lone name
};

// Table erase sent before row 1 of a replaced table.
enum class EraseKind { None, ZoneList, Table96 };

struct GridSpec {
    GridId id;
    const char* name;            // objectName of the grid
    int rows = 0;                // RowCount with the header row; 0 = left as it is
    int cols = 0;
    bool fixedCol = false;       // column 0 is a fixed (label) column
    int W = 0;                   // grid width at the fixed window size; 0 = not set
    int rowHeight = 0;           // 0 = not set
    QVector<ColSpec> columns;
    bool numbered = false;       // column 0 holds the row number
    QStringList labels;          // source texts of the labels of column 0, rows 1..n
    int number = 0;              // parameter number (the grid's Tag after binding)
    int shadowCols = 0, shadowRows = 0;   // shadow array size (columns x rows from 1)
    const char* shadowName = nullptr;
    const char* combo = nullptr; // cell combo hidden by the reset
    bool resetsColour = true;    // the reset gives back the window colour
    // Row value on the link: tokens cN (cell), SN (shadow), ZN (shadow, empty counts
    // "0") and the separators ";" and ":" in link order.
    const char* layout = nullptr;
    const char* emptyForm = nullptr;      // sent as an empty value; nullptr = none
    ReadKind read = ReadKind::Fields;
    bool rotate = false;         // the last field of a received value is the first cell
    int codePad = 0;             // event type code left-padded with "0" to this width
    bool marksCount = false;     // a changed-cell mark alone makes a row modified
    bool readClearsMarks = false;// reading a row clears its changed-cell marks
    EraseKind erase = EraseKind::None;

    int dataRows() const { return rows > 0 ? rows - 1 : 0; }
    int firstDataCol() const { return fixedCol ? 1 : 0; }
    bool singleRow() const { return rows == 2; }
    bool isCheck(int col) const { return col >= 0 && col < columns.size() && columns[col].check; }
    bool isEventTable() const { return read == ReadKind::EventType; }
};

const GridSpec& gridSpec(GridId id);
const QVector<GridSpec>& gridSpecs();

// Grid id of a grid name or grid (by objectName).
std::optional<GridId> gridIdOf(const QString& name);
std::optional<GridId> gridIdOf(const QTableWidget* grid);

// Column widths at grid width W (the value the reset sets; -1 for a hidden column):
// fixed widths first, then the shares, then the rest from the widths just worked out.
QVector<int> columnWidths(const GridSpec& g, int W, int lw = kLineWidth);

// Header text of a column in the current language (suffix dropped or text appended).
QString headerText(const ColSpec& col);
// The same header as table files write it: in Spanish, whatever the language.
QString headerFileText(const ColSpec& col);

// A header cell: `shown` on screen, `fileText` kept for the table files.
void setHeaderText(QTableWidget* grid, int col, const QString& shown, const QString& fileText);
void setHeaderText(QTableWidget* grid, int col, const ColSpec& spec);
// The file text of a header cell: the one kept by setHeaderText, else the cell's text.
QString headerFileText(const QTableWidget* grid, int col);
// Label of column 0 of a labelled grid's data row (1..), in the current language;
// the tenth label of the Urano table follows the panel model text `central`.
QString labelText(GridId id, int row, const QString& central = QString());

// The grid of a slot or id under root (found by objectName); nullptr when missing.
QTableWidget* findGrid(QWidget* root, GridId id);

// Parameter number of a grid: its "Tag" property, or the described number when the
// grid has not been bound.
int gridNumber(const QTableWidget* grid, GridId id);

// Cells in the grids' row convention (row 0 = header, data rows from 1). Reading a
// missing cell gives an empty text; writing creates the item.
QString cellText(const QTableWidget* grid, int col, int row);
void setCellText(QTableWidget* grid, int col, int row, const QString& text);

} // namespace korvel
