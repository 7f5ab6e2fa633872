#pragma once
// The panel catalogue: what each fire-panel make and model (and the door make) means
// to the program, in one table (PanelCatalog.cpp). Every place that used to test the
// panel model text (`central`) for a make asks here instead.
//
// Adding a make: one PanelModel row (and a PanelTab row when it has a programming tab
// of its own), plus its adapter file in monitor/panels/.
//
// A model text is matched by substrings, the first matching row winning. The rows are
// in the order the programming view tests them; the panel-view test and the event
// records have orders of their own, kept as the columns viewOrder and eventOrder.
#include "config/GridTables.h"
#include <QString>
#include <QStringList>
#include <span>

namespace korvel {

// A programming tab of a make: the door tab or one fire-panel tab.
struct PanelTab {
    const char* tabSheet;       // "TSCentralBC600"
    const char* caption;        // design caption, marked for the language modules
    GridId grid;                // the tab's panel table; GridId::Count for none
    int readRows;               // rows of the table a dump fills; -1: the grid's rows less one
    int readRowsOther;          // the same while the model text names none of the tab's models
    const char* makeText;       // text naming the make in a model text ("AE"), or nullptr
    int progressDivisor;        // full read: progress = id * 100 / divisor (for makeText)
    int pageReadExtra;          // page read: added to the page's component count (for makeText)
};

// One fire-panel model (or the door make).
struct PanelModel {
    const char* model;          // adapter model name ("BC600"), as the adapters register
    const char* texts[2];       // the model text holds one of these...
    const char* unless;         // ...and not this (nullptr: no exception)
    int viewOrder;              // place in the panel-view test (1 is tested first)
    const char* view;           // its panel status view ("PEstatBC600")
    const char* viewOp;         // operation run when the view is chosen; "" for none
    bool bidi;                  // the view shows the menu item "Bidi"
    const char* tab;            // its programming tab; nullptr for none
    const char* tabAlias;       // another text the switch without a read takes for the tab
    const char* tabLabel;       // label set when the programming view shows the tab...
    const char* tabLabelText;   // ...to this text (marked: shown with Tx::of),
    const char* tabTitle;       // and the tab's caption then; nullptr for none
    const char* caption;        // drawn caption of the fourth tab (model names; "Accesos" is
                                // marked); nullptr for none
    const char* brand;          // name on the status bar's panel-link panel; nullptr for none
    char stateRecord;           // class digit of its panel state records ("A2"); 0 for none
    char eventRecord;           // class digit of its panel event records ("C7"); 0 for none
    int eventOrder;             // place among the models of its event class
    bool recordFallback;        // takes its class's records when no model of the class matches

    bool matches(const QString& central) const;
};

namespace catalog {

// Every model, in the programming view's test order.
std::span<const PanelModel> models();
// Every make's programming tab, in the tab order of the programming view.
std::span<const PanelTab> tabs();

const PanelModel* model(const QString& name);
const PanelTab* tab(const QString& tabSheet);
// The tab holding a panel table; nullptr for the other grids.
const PanelTab* tabOfGrid(GridId grid);

// The model whose status view shows for a model text (the panel-view test order).
const PanelModel* forView(const QString& central);
// The model whose tab the programming view shows.
const PanelModel* forTab(const QString& central);
// The model whose tab the switch to the programming view without a read shows.
const PanelModel* forSwitch(const QString& central);
// The model a panel record goes to: `kind` 'A' (state) or 'C' (event), `classe` the
// record's class digit. nullptr: the record is ignored.
const PanelModel* forRecord(QChar kind, QChar classe, const QString& central);
// The model whose brand the status bar shows.
const PanelModel* forBrand(const QString& central);
// The model of the drawn caption of the fourth programming tab; `soloCentral` marks a
// text that is not `central` itself (the "AGE" test counts only on `central`).
const PanelModel* forCaption(const QString& text, bool soloCentral);

// The make tab whose makeText the model text holds (progress of reads); nullptr none.
const PanelTab* makeTab(const QString& central);
// Whether the model text names one of the models of a tab.
bool namesModelOf(const QString& central, const PanelTab& t);
bool namesModelOf(const QString& central, const char* tabSheet);
// Rows of a panel table that a dump may fill for a model text.
int readRows(const PanelTab& t, const QString& central);

// Every panel status view (the door view included), in the panel-view test order.
const QStringList& views();
// Every make tab sheet, in tab order.
const QStringList& tabSheets();

} // namespace catalog
} // namespace korvel
