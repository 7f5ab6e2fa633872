#pragma once
// What the grid editors need beside the grid descriptions of config/GridTables.h: the
// key filter of each grid, its channel columns, the columns whose cells are compared
// with the shadow array, the alignments, the row-group colours and the Esc action.
#include "config/GridTables.h"
#include <QColor>
#include <QVector>

namespace korvel::tables {

enum class Filtre {
    Cap,            // any key
    Capcalera,      // StringGridOpcKeyPress: the column header chooses the rules
    Entrades,       // SGEntradesKeyPress
    SortidesTemps,  // SGSortidesTempsKeyPress
    TamperAlim,     // SGTamperKeyPress, SGAlimKeyPress
    Test,           // SGTestKeyPress ("hh:mm" mask)
    Boto            // SGBotoKeyPress
};

enum class AccioEsc { Res, Commuta, Amaga };

struct GrupFiles {
    int de, fins;   // data rows, inclusive (fins -1: to the last row)
    QColor color;
};

struct EditorSpec {
    GridId id;
    Filtre filtre = Filtre::Cap;
    QVector<int> canals;        // channel columns (their cell combo is the grid's combo)
    int comparaDe = 0, comparaFins = -1;   // compared columns, inclusive (-1: last)
    const char* alinCap = "";   // per column 'C' centred or 'L' left; short: the last repeats
    const char* alinDades = "";
    QVector<GrupFiles> grups;   // column 0 row-group colours
    AccioEsc esc = AccioEsc::Res;
    bool clicCommuta = false;   // SGCra, SGBCApp: a click shows or hides the combo
    bool combosQualsevol = false; // SGBCApp: selecting any cell shows the combo
    bool colorsAD300 = false;
    bool dibuixPropi = false;   // SGOperadores: SGOperadoresDrawCell
    bool editor = true;         // false: only the wheel is stopped
    // Check columns read from the cell text ("1" ticked), red against the shadow whatever
    // the link and the cursor (the access lists).
    QVector<int> casellesText;
};

// The editor facts of a grid; nullptr for a grid the editors leave alone.
const EditorSpec* editorSpec(GridId id);
const QVector<EditorSpec>& editorSpecs();

bool esCanal(const EditorSpec& e, int col);
bool esComparada(const EditorSpec& e, const GridSpec& g, int col);
Qt::Alignment alineacio(const char* regla, int col);
// The row-group colour of a data row of column 0; invalid when none.
QColor colorGrup(const EditorSpec& e, int row);
// SGCentralAD300: the fill of columns 1 and 6 chosen from the event type code; invalid
// when the code chooses none.
QColor colorAD300(const QString& codi);

} // namespace korvel::tables
