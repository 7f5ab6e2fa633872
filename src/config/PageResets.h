#pragma once
// The reset family: every configuration grid back to its empty layout (header row,
// column widths, row numbers or labels, empty cells and shadow entries, flags and
// changed-cell marks cleared, cell combo hidden, window colour), every bound control
// emptied, and the whole window back to its no-communicator state.
//
// Controls are found by objectName under root; a control that is missing is skipped
// (its table's shadow array, flags and marks are still reset).
#include "config/ConfigData.h"
#include "config/GridTables.h"
#include <QString>

class QTableWidget;
class QWidget;

namespace korvel {

struct Context;

// The layout of one grid: row and column counts, width and row height, header texts in
// the current language, column widths, fixed-cell colour, editing on.
void applyGridLayout(QTableWidget* grid, GridId id);
// Sets a smaller font on each header text that would not fit its column's width.
void ajustaCapcaleres(QTableWidget* grid);

// Reset of one grid and its table data. `central` (panel model text) chooses the tenth
// label of the Urano table.
void resetGrid(QWidget* root, ConfigData& d, GridId id, const QString& central = QString());

// One member per table, as the reads, imports, erases and template loaders call them.
void Esborra_operadores(QWidget* root, ConfigData& d);
void Esborra_Cra(QWidget* root, ConfigData& d);
void Esborra_entrades(QWidget* root, ConfigData& d);        // SGEntrades, SGEntradesOpc
void Esborra_sortides(QWidget* root, ConfigData& d);        // SGSortides, SGSortidesTemps, SGSortidesEnt, SGSortidesOpc
void Esborra_Tamper(QWidget* root, ConfigData& d);          // SGTamper, SGTamperOpc
void Esborra_Alim(QWidget* root, ConfigData& d);            // SGAlim, SGAlimOpc
void Esborra_Inici(QWidget* root, ConfigData& d);
void Esborra_Test(QWidget* root, ConfigData& d);            // SGTest, SGTestOpc
void Esborra_PerduaCOM(QWidget* root, ConfigData& d);
void Esborra_Central(QWidget* root, ConfigData& d);         // SGCentralAgui
void Esborra_LlistatZones(QWidget* root, ConfigData& d);
void Esborra_BC600(QWidget* root, ConfigData& d);
void Esborra_BCApp(QWidget* root, ConfigData& d);
void Esborra_BotonsPortes(QWidget* root, ConfigData& d);    // SGBoto1..SGBoto4 (colour kept)
void Esborra_CentralCofem(QWidget* root, ConfigData& d);
void Esborra_CentralUrano(QWidget* root, ConfigData& d, const QString& central);
void Esborra_CentralSyncro(QWidget* root, ConfigData& d);
void Esborra_CentralAvenarBosch(QWidget* root, ConfigData& d);
void Esborra_CentralAD300(QWidget* root, ConfigData& d);
void Esborra_CentralSupra(QWidget* root, ConfigData& d);
void Esborra_CentralZafir(QWidget* root, ConfigData& d);
void Esborra_CentralID3000(QWidget* root, ConfigData& d);
void Esborra_CentralDetnovCCD(QWidget* root, ConfigData& d);
void Esborra_CentralAD600(QWidget* root, ConfigData& d);
void Esborra_CentralCtec(QWidget* root, ConfigData& d);
void Esborra_CentralMA2000(QWidget* root, ConfigData& d);
void Esborra_CentralJadeBird(QWidget* root, ConfigData& d);
void Esborra_historic(QWidget* root);                       // SGHistoric: header and empty rows only

// Door lists: 0 both, 1 telephones (SGTelefons), 2 app users (SGUsuaris); any other
// value does nothing.
void Esborra_Portes(QWidget* root, ConfigData& d, int opcio);

// Every bound control emptied and every configuration table reset.
void Esborra_param(QWidget* root, ConfigData& d, const QString& central);

// The whole window's own part of a screen reset: its state and controls back to the
// no-communicator state. The status screen (views, inputs selector, gauges) resets
// itself on the session's screensReset.
void Esborra_Camps(Context& ctx, QWidget* root, ConfigData& d);

} // namespace korvel
