// The reset family: every grid's layout after its reset, the empty state of grid and
// shadow, flags and marks cleared, bound controls emptied and the whole-window reset.
#include <gtest/gtest.h>

#include "config/EditMarks.h"
#include "config/Binding.h"
#include "config/Colors.h"
#include "config/ConfigData.h"
#include "config/PageResets.h"
#include "config/ParamModel.h"
#include "config/ProgramacioView.h"
#include "config/TableRows.h"
#include "core/Context.h"
#include "grid_fixture.h"
#include "support/ProbeLanguage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <functional>

using namespace korvel;
using korvel::test::GridRoot;

namespace {

using Reset = std::function<void(QWidget*, ConfigData&)>;

// Ties a grid to the reset that clears it. A reset may cover several grids, so the same function
// can stand in more than one case.
struct ResetCase {
    GridId id;
    Reset reset;
};

// The lambdas fit resets with another parameter list to the common signature, such as
// Esborra_Portes with its option or Esborra_historic without data. The list is built once and
// handed out by reference. A grid missing from it is not covered by the layout test.
const std::vector<ResetCase>& resetCases()
{
    static const std::vector<ResetCase> cases = {
        {GridId::SGOperadores, Esborra_operadores},
        {GridId::SGCra, Esborra_Cra},
        {GridId::SGEntrades, Esborra_entrades},
        {GridId::SGEntradesOpc, Esborra_entrades},
        {GridId::SGSortides, Esborra_sortides},
        {GridId::SGSortidesTemps, Esborra_sortides},
        {GridId::SGSortidesEnt, Esborra_sortides},
        {GridId::SGSortidesOpc, Esborra_sortides},
        {GridId::SGInici, Esborra_Inici},
        {GridId::SGTest, Esborra_Test},
        {GridId::SGTamper, Esborra_Tamper},
        {GridId::SGAlim, Esborra_Alim},
        {GridId::SGTestOpc, Esborra_Test},
        {GridId::SGTamperOpc, Esborra_Tamper},
        {GridId::SGAlimOpc, Esborra_Alim},
        {GridId::SGPerduaCOM, Esborra_PerduaCOM},
        {GridId::SGCentralAgui, Esborra_Central},
        {GridId::SGLlistatZonesAgui, Esborra_LlistatZones},
        {GridId::SGCentralBC600, Esborra_BC600},
        {GridId::SGBCApp, Esborra_BCApp},
        {GridId::SGBoto1, Esborra_BotonsPortes},
        {GridId::SGBoto2, Esborra_BotonsPortes},
        {GridId::SGBoto3, Esborra_BotonsPortes},
        {GridId::SGBoto4, Esborra_BotonsPortes},
        {GridId::SGTelefons, [](QWidget* r, ConfigData& d) { Esborra_Portes(r, d, 1); }},
        {GridId::SGUsuaris, [](QWidget* r, ConfigData& d) { Esborra_Portes(r, d, 2); }},
        {GridId::SGCentralCofem, Esborra_CentralCofem},
        {GridId::SGCentralUrano, [](QWidget* r, ConfigData& d) { Esborra_CentralUrano(r, d, QString()); }},
        {GridId::SGCentralSyncro, Esborra_CentralSyncro},
        {GridId::SGCentralAvenarBosch, Esborra_CentralAvenarBosch},
        {GridId::SGCentralSupra, Esborra_CentralSupra},
        {GridId::SGCentralZafir, Esborra_CentralZafir},
        {GridId::SGCentralAD300, Esborra_CentralAD300},
        {GridId::SGCentralID3000, Esborra_CentralID3000},
        {GridId::SGCentralDetnovCCD, Esborra_CentralDetnovCCD},
        {GridId::SGCentralAD600, Esborra_CentralAD600},
        {GridId::SGCentralCtec, Esborra_CentralCtec},
        {GridId::SGCentralMA2000, Esborra_CentralMA2000},
        {GridId::SGCentralJadeBird, Esborra_CentralJadeBird},
        {GridId::SGHistoric, [](QWidget* r, ConfigData&) { Esborra_historic(r); }},
    };
    return cases;
}

// What every data cell of a grid holds after its reset.
QString expectedCell(const GridSpec& g, int col, int row)
{
    // Tested before the labels, so a numbered grid shows its row number even if its spec also has
    // labels.
    if (col == 0 && g.numbered)
        return QString::number(row);
    // Rows past the last label have an empty first cell: with 42 labels, row 42 has text and row
    // 43 has none.
    if (col == 0 && g.fixedCol && !g.labels.isEmpty())
        return row <= g.labels.size() ? labelText(g.id, row) : QString();
    // Other cells hold the column's own empty text, which is not always blank; column 5 of the
    // outputs, for one, holds "0".
    return QString::fromLatin1(g.columns[col].empty);
}

// Dirt that a reset must remove: text in every cell, marks, flags, red colour, combo shown.
void dirty(QWidget* root, ConfigData& d, const GridSpec& g)
{
    QTableWidget* t = findGrid(root, g.id);
    // Some grids start without rows and would leave nothing to dirty. The spec's row count
    // includes the heading, hence the minus one; a grid without a fixed count gets three rows.
    if (t->rowCount() == 0)
        t->setRowCount(g.rows > 0 ? g.rows - 1 : 3);
    t->setColumnCount(g.cols);
    // Rows count from 1 in these helpers because row 0 is the heading, which is left alone here.
    for (int r = 1; r <= t->rowCount(); ++r)
        for (int c = 0; c < g.cols; ++c) {
            setCellText(t, c, r, QStringLiteral("x"));
            d.setMark(g.id, c, r);
            // Not every cell has a flag, so the pointer may be null.
            if (int* f = d.flag(g.id, c, r))
                *f = kFlagTicked | kFlagChanged;
        }
    // The shadow gets another letter than the cells, so a reset that merely copied the old cell
    // text into it would still fail.
    if (Shadow* sh = d.shadow(g.id))
        sh->fill(QStringLiteral("y"));
    // Sets the state behind the red colour of a replaced table.
    setTableReplaced(d, t, true);
    if (g.combo)
        if (auto* c = root->findChild<QWidget*>(QLatin1String(g.combo)))
            c->show();
}

} // namespace

TEST(PageResets, EveryGridLayoutAfterItsReset)
{
    GridRoot gr;
    ConfigData d;
    // The cell combos the resets hide.
    for (const GridSpec& g : gridSpecs())
        if (g.combo && !gr.w()->findChild<QWidget*>(QLatin1String(g.combo))) {
            auto* c = new QComboBox(gr.w());
            c->setObjectName(QLatin1String(g.combo));
        }
    // A child of a hidden window reports itself as not visible, so without this the check that the
    // combo was hidden would pass by itself.
    gr.w()->show();

    for (const ResetCase& rc : resetCases()) {
        const GridSpec& g = gridSpec(rc.id);
        QTableWidget* t = gr.grid(rc.id);
        // The grids share one window and one data object, so each is made dirty just before its
        // own reset; an earlier case may already have cleaned it.
        dirty(gr.w(), d, g);
        rc.reset(gr.w(), d);
        SCOPED_TRACE(g.name);

        // Zero rows in the spec means that the count is not fixed, so there is nothing to compare.
        if (g.rows > 0) {
            // The spec counts the heading as a row and the table widget does not.
            EXPECT_EQ(t->rowCount(), g.rows - 1);
        }
        EXPECT_EQ(t->columnCount(), g.cols);
        if (g.W > 0) {
            EXPECT_EQ(t->width(), g.W);
        }
        if (g.rowHeight > 0) {
            EXPECT_EQ(t->verticalHeader()->defaultSectionSize(), g.rowHeight);
        }
        // A negative width stands for a hidden column; the others must match to the pixel.
        const QVector<int> widths = columnWidths(g, g.W);
        for (int c = 0; c < g.cols; ++c) {
            EXPECT_EQ(cellText(t, c, 0), headerText(g.columns[c])) << "column " << c;
            if (widths[c] < 0) {
                EXPECT_TRUE(t->isColumnHidden(c));
            } else {
                EXPECT_EQ(t->columnWidth(c), widths[c]) << "column " << c;
            }
        }

        // The history needs only empty cells; the checks on shadow, marks and flags below do not
        // apply to it.
        if (rc.id == GridId::SGHistoric) {
            for (int r = 1; r <= t->rowCount(); ++r)
                for (int c = 0; c < g.cols; ++c)
                    EXPECT_EQ(cellText(t, c, r), QString());
            continue;
        }

        // Used below without a null check, so each grid in the list other than the history must
        // have a shadow.
        const Shadow* sh = d.shadow(rc.id);
        // Results are gathered for the whole grid, so a bad reset reports one failure instead of
        // one for each cell.
        bool cellsOk = true, shadowOk = true;
        for (int r = 1; r <= t->rowCount(); ++r)
            for (int c = 0; c < g.cols; ++c) {
                // The zafir reset writes column 0 only as far as its 42 labels, so the "x" put
                // there by dirty() survives in later rows.
                const bool keeps = rc.id == GridId::SGCentralZafir && c == 0 && r > 42;
                const QString want = keeps ? QStringLiteral("x") : expectedCell(g, c, r);
                cellsOk = cellsOk && cellText(t, c, r) == want;
                // The shadow can have fewer rows than the table; rows beyond its end are skipped.
                if (!keeps)
                    shadowOk = shadowOk && (r > sh->rows() || (*sh)(c, r) == want);
                EXPECT_FALSE(d.marked(rc.id, c, r));
                EXPECT_EQ(d.flagValue(rc.id, c, r), 0);
            }
        EXPECT_TRUE(cellsOk);
        EXPECT_TRUE(shadowOk);
        // -1 means that no column of row 1 counts as changed.
        EXPECT_EQ(modifiedColumn(t, rc.id, d, 1), -1);
        // The door grids keep their colour through their reset.
        const bool door = rc.id >= GridId::SGBoto1 && rc.id <= GridId::SGBoto4;
        EXPECT_EQ(tableReplaced(d, t), door);
        if (g.combo) {
            EXPECT_FALSE(gr.w()->findChild<QWidget*>(QLatin1String(g.combo))->isVisible());
        }
    }
}

TEST(PageResets, FixedCellsAndSpecialRows)
{
    GridRoot gr;
    ConfigData d;
    // The one call has to lay out all the grids looked at below, each with its shadow.
    Esborra_param(gr.w(), d, QString());
    QTableWidget* z = gr.grid(GridId::SGLlistatZonesAgui);
    EXPECT_EQ(cellText(z, 0, 1023), QStringLiteral("1023"));
    // Shown text and shadow must agree, or a row nobody touched would look edited.
    EXPECT_EQ(d.ALlistatZones(0, 1023), QStringLiteral("1023"));
    // item() counts data rows from 0, so this is row 1 of cellText. Column 0 is fixed and
    // coloured, and column 1 next to it can be edited.
    EXPECT_FALSE(z->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(z->item(0, 0)->background().color(), colors::fixedCell);
    EXPECT_TRUE(z->item(0, 1)->flags() & Qt::ItemIsEditable);
    // The leading space is part of the label.
    EXPECT_EQ(cellText(gr.grid(GridId::SGCentralAgui), 0, 2), QStringLiteral(" Avería"));
    EXPECT_EQ(d.ACentral(0, 2), QStringLiteral(" Avería"));
    EXPECT_EQ(cellText(gr.grid(GridId::SGPerduaCOM), 0, 4), QStringLiteral("Pérdida Servidor"));
    // Empty means "0" here, in the grid and in the shadow, while column 4 of the inputs is truly
    // blank.
    EXPECT_EQ(cellText(gr.grid(GridId::SGSortides), 5, 3), QStringLiteral("0"));
    EXPECT_EQ(d.Sortides(5, 3), QStringLiteral("0"));
    EXPECT_EQ(d.Sortides(0, 3), QStringLiteral("3"));
    EXPECT_EQ(d.SortidesEnt(17, 4), QStringLiteral("0"));
    EXPECT_EQ(cellText(gr.grid(GridId::SGEntrades), 4, 1), QString());
    // The grid's own column 0 carries the row numbers, so Qt's row header must stay hidden.
    EXPECT_TRUE(gr.grid(GridId::SGEntrades)->verticalHeader()->isHidden());
    EXPECT_EQ(cellText(gr.grid(GridId::SGTest), 2, 0), QStringLiteral("Hora: (hh:mm)"));
}

TEST(PageResets, UranoTenthLabelFollowsThePanelModel)
{
    GridRoot gr;
    ConfigData d;
    Esborra_CentralUrano(gr.w(), d, QStringLiteral("Urano"));
    EXPECT_EQ(cellText(gr.grid(GridId::SGCentralUrano), 0, 10), QStringLiteral(" Sirenas fallo/anuladas"));
    // The same grid is reset again without clearing it first, so the label must be overwritten
    // when the model changes.
    Esborra_CentralUrano(gr.w(), d, QStringLiteral("Komttech"));
    EXPECT_EQ(cellText(gr.grid(GridId::SGCentralUrano), 0, 10), QStringLiteral(" Av. sirenas anuladas"));
    // The shadow follows the new label, so the changed heading of the row does not count as an
    // edit.
    EXPECT_EQ(d.ACentralUrano(0, 10), QStringLiteral(" Av. sirenas anuladas"));
}

TEST(PageResets, ZafirRowsPastTheLabelsKeepColumnZero)
{
    GridRoot gr;
    ConfigData d;
    Esborra_CentralZafir(gr.w(), d);
    QTableWidget* z = gr.grid(GridId::SGCentralZafir);
    EXPECT_EQ(cellText(z, 0, 42), QStringLiteral(" Zona anulada"));
    // Blank because nothing has been written there yet; the reset does not blank it, as the next
    // step shows.
    EXPECT_EQ(cellText(z, 0, 43), QString());
    // Row 45 lies past the 42 labels, so the second reset must leave this text in place.
    setCellText(z, 0, 45, QStringLiteral("resto"));
    Esborra_CentralZafir(gr.w(), d);
    EXPECT_EQ(cellText(z, 0, 45), QStringLiteral("resto"));
}

TEST(PageResets, ResetClearsMarksFlagsAndTheReplacedColour)
{
    // Marks left by an import into one panel's table must not survive its reset, or a
    // later write would send that table's empty rows.
    GridRoot gr;
    ConfigData d;
    // A clean layout first, so that the marks set below are the only ones present.
    Esborra_param(gr.w(), d, QString());
    for (GridId id : {GridId::SGCentralSyncro, GridId::SGCentralCofem, GridId::SGEntradesOpc}) {
        // One marked cell, column 3 of row 7, is enough for anyMark to report the table.
        d.setMark(id, 3, 7);
        setTableReplaced(d, gr.grid(id), true);
    }
    // Flags are kept apart from the cell marks, so they need their own checks at the end.
    d.SortidesOpc(2, 3) = 3;
    d.TamperNO = 2;
    // Each reset clears only its own tables, so every table dirtied above needs its call here: the
    // inputs reset clears SGEntradesOpc, the outputs reset SortidesOpc and the tamper reset
    // TamperNO.
    Esborra_CentralSyncro(gr.w(), d);
    Esborra_CentralCofem(gr.w(), d);
    Esborra_entrades(gr.w(), d);
    Esborra_sortides(gr.w(), d);
    Esborra_Tamper(gr.w(), d);
    for (GridId id : {GridId::SGCentralSyncro, GridId::SGCentralCofem, GridId::SGEntradesOpc}) {
        EXPECT_FALSE(d.anyMark(id)) << gridSpec(id).name;
        EXPECT_FALSE(tableReplaced(d, gr.grid(id))) << gridSpec(id).name;
    }
    EXPECT_EQ(d.SortidesOpc(2, 3), 0);
    EXPECT_EQ(d.TamperNO, 0);
}

TEST(PageResets, DoorLists)
{
    GridRoot gr;
    ConfigData d;
    // Object names are case sensitive, and the last one really is spelled with a small b.
    for (const char* n : {"CBSGTelefons", "BBEliminarTel", "BBGuardarTel", "BBEliminarUsuaris", "BbGuardarUsuaris"}) {
        auto* b = new QPushButton(gr.w());
        b->setObjectName(QLatin1String(n));
    }
    // Needed for isVisible to say anything about the buttons themselves.
    gr.w()->show();
    auto visible = [&](const char* n) { return gr.w()->findChild<QWidget*>(QLatin1String(n))->isVisible(); };

    // Neither value selects a list, so both lists stay without rows and the buttons stay visible.
    for (int opcio : {3, -1}) {
        Esborra_Portes(gr.w(), d, opcio);
        EXPECT_EQ(gr.grid(GridId::SGTelefons)->rowCount(), 0);
        EXPECT_EQ(gr.grid(GridId::SGUsuaris)->rowCount(), 0);
        EXPECT_TRUE(visible("BBEliminarTel"));
    }
    // Option 1 is the phone list alone: it gets its 1024 rows and its buttons are hidden, while
    // the user list and its buttons stay as they were.
    Esborra_Portes(gr.w(), d, 1);
    EXPECT_EQ(gr.grid(GridId::SGTelefons)->rowCount(), 1024);
    EXPECT_EQ(gr.grid(GridId::SGUsuaris)->rowCount(), 0);
    EXPECT_FALSE(visible("CBSGTelefons"));
    EXPECT_FALSE(visible("BBGuardarTel"));
    EXPECT_TRUE(visible("BbGuardarUsuaris"));
    // Written to the shadow only, to show that option 2 empties the stored values as well as the
    // grid.
    d.AUsuaris(1, 5) = QStringLiteral("a@b.c");
    Esborra_Portes(gr.w(), d, 2);
    EXPECT_EQ(gr.grid(GridId::SGUsuaris)->rowCount(), 1024);
    // Column 5 exists but is not shown to the user.
    EXPECT_TRUE(gr.grid(GridId::SGUsuaris)->isColumnHidden(5));
    EXPECT_EQ(d.AUsuaris(1, 5), QString());
    EXPECT_FALSE(visible("BbGuardarUsuaris"));
}

TEST(PageResets, OutputCaptionsFollowTheColumns)
{
    GridRoot gr;
    ConfigData d;
    // The grids are moved away from the origin so that a caption placed without adding the grid's
    // left edge is caught.
    gr.grid(GridId::SGSortides)->move(10, 100);
    gr.grid(GridId::SGSortidesTemps)->move(20, 300);
    auto* l1 = new QLabel(gr.w());
    l1->setObjectName(QStringLiteral("LErrorRest"));
    // Only the y position of 80 and the height of 15 must survive; x and width are computed by the
    // reset.
    l1->setGeometry(0, 80, 10, 15);
    auto* l2 = new QLabel(gr.w());
    l2->setObjectName(QStringLiteral("LModusPulsant"));
    l2->setGeometry(0, 280, 10, 15);
    Esborra_sortides(gr.w(), d);
    // Left edge 10, plus 30, two widths of 57 and 2 pixels, gives x = 156; seven columns of 57 and
    // 7 pixels give a width of 406.
    EXPECT_EQ(l1->geometry(), QRect(10 + 30 + 2 * 57 + 2, 80, 7 * 57 + 7, 15));
    // 20 + 30 + 87 + 43 + 10 gives x = 190, and two columns of 43 plus 2 pixels a width of 88.
    // Changing column widths in the grid spec means changing these sums.
    EXPECT_EQ(l2->geometry(), QRect(20 + 30 + 87 + 43 + 10, 280, 2 * 43 + 2, 15));
}

namespace {

// A window with a few bound controls of each kind next to the grids.
struct BoundWindow : GridRoot {
    ConfigData d;
    // The controls are made by add() while the members are initialised, which works because the
    // base class has already built the root.
    QLineEdit* empresa = add<QLineEdit>("EProgEmpresa");
    QLineEdit* mac = add<QLineEdit>("EMAC");
    QLineEdit* baud = add<QLineEdit>("EBaudsBC600");
    QComboBox* hora = add<QComboBox>("CBHora");
    QListWidget* parts = add<QListWidget>("CLBPartsActives");
    QCheckBox* dhcp = add<QCheckBox>("CBConfigADSLDHCP");

    // The new control is a child of the root and is deleted with it, so the pointers kept here
    // must not be deleted or outlive the window.
    template <class T>
    T* add(const char* name)
    {
        auto* w = new T(root.get());
        w->setObjectName(QLatin1String(name));
        return w;
    }

    BoundWindow()
    {
        // A read-only field is expected to get a different background after the reset than an
        // editable one.
        mac->setReadOnly(true);
        for (QLineEdit* e : {empresa, mac, baud})
            e->setText(QStringLiteral("valor"));
        // The mark is set directly, so the test does not depend on edit signals being connected.
        posaMarcaEdicio(d, empresa, MarcaEdicio::Modificat);
        hora->addItems({QStringLiteral("a"), QStringLiteral("b")});
        hora->setCurrentIndex(1);
        for (const char* s : {"GPRS", "Ethernet"}) {
            // Passing the list as parent appends the item and gives the list ownership of it.
            auto* it = new QListWidgetItem(QLatin1String(s), parts);
            it->setCheckState(Qt::Checked);
        }
        dhcp->setChecked(true);
    }
};

// Everything a reset leaves behind, to compare two states.
QStringList snapshot(const BoundWindow& w, const ConfigData& d)
{
    QStringList s;
    s << w.empresa->text() << w.mac->text() << QString::number(w.hora->currentIndex())
      << QString::number(w.dhcp->isChecked()) << QString::number(w.parts->item(0)->checkState());
    for (const GridSpec& g : gridSpecs()) {
        const QTableWidget* t = w.grid(g.id);
        // Starts at row 0 to include the headings, while the shadow below starts at row 1.
        for (int r = 0; r <= t->rowCount(); ++r)
            for (int c = 0; c < t->columnCount(); ++c)
                s << cellText(t, c, r);
        // Grids without a shadow add only their visible cells.
        if (const Shadow* sh = d.shadow(g.id))
            for (int r = 1; r <= sh->rows(); ++r)
                for (int c = 0; c < sh->cols(); ++c)
                    s << (*sh)(c, r);
    }
    return s;
}

} // namespace

TEST(PageResets, BoundControlsAreEmptiedAndTwiceIsOnce)
{
    BoundWindow w;
    ConfigData& d = w.d;
    // Makes sure that the mark exists beforehand, otherwise its absence afterwards would prove
    // nothing.
    ASSERT_TRUE(esModificat(d, w.empresa));
    Esborra_param(w.w(), d, QString());
    EXPECT_FALSE(esModificat(d, w.empresa));
    EXPECT_EQ(d.editMarkCount(MarcaEdicio::Modificat), 0);
    EXPECT_EQ(w.empresa->text(), QString());
    EXPECT_EQ(w.baud->text(), QString());
    EXPECT_EQ(colors::background(w.empresa), colors::window());
    // The read-only MAC field gets the inactive colour instead of the window colour.
    EXPECT_EQ(colors::background(w.mac), colors::inactiveCaption);
    // -1 is no selection at all, not the first entry.
    EXPECT_EQ(w.hora->currentIndex(), -1);
    EXPECT_FALSE(w.dhcp->isChecked());
    EXPECT_EQ(colors::background(w.dhcp), colors::page);
    EXPECT_EQ(w.parts->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(w.parts->item(1)->checkState(), Qt::Unchecked);

    // Taken after the first reset; a second one must change no text, heading or shadow value, so
    // the reset can be called again at any time.
    const QStringList once = snapshot(w, d);
    Esborra_param(w.w(), d, QString());
    EXPECT_EQ(snapshot(w, d), once);
}

TEST(PageResets, WholeWindowReset)
{
    BoundWindow w;
    ConfigData& d = w.d;
    Context ctx;
    State& st = ctx.st;
    // Gives the reset a company name to show, which makes the later check of the empty company
    // field meaningful.
    st.EmpresaNom = QStringLiteral("Empresa");
    st.central = QStringLiteral("BC600");
    // The fields below all get values other than their empty ones, so each check after the reset
    // sees a real change.
    st.connex_korvel_Agui = 2;
    st.circuit = true;
    st.ncampsModificats = 7;
    st.ncampsGravats = 3;
    st.data = st.hora = st.firmware = st.hardware = st.imei = st.refmap = QStringLiteral("x");
    st.PartsActives = st.versioCircuit = st.identConnectar = QStringLiteral("x");
    st.BuscaCircuitEmp = st.BuscaCircuitInstal = st.BuscaCircuitRef = QStringLiteral("x");
    st.tempsUDP = 5;
    st.progllegida = true;
    st.equipdesconnectat = true;

    // Filled by the signal handler with the panel number as index, so three slots cover panels 0
    // to 2.
    QStringList panels(3);
    QObject::connect(&ctx.status, &ShellStatus::panelChanged, &ctx, [&](int i, const QString& t) { panels[i] = t; });
    // Starts as true, so the reset has to emit busyChanged(false) for the check to pass; the state
    // of the status object alone would not do.
    bool busy = true;
    QObject::connect(&ctx.status, &ShellStatus::busyChanged, &ctx, [&](bool b) { busy = b; });

    auto* panel = w.add<QWidget>("PEstatBC600");
    auto* pb = w.add<QProgressBar>("PBEstat");
    auto* gauge = w.add<QProgressBar>("GTamper");
    gauge->setRange(5, 255);
    auto* dataHora = w.add<QLabel>("MDataHora");
    auto* tabs = w.add<QTabWidget>("PCProgramacio");
    tabs->addTab(new QWidget, QStringLiteral("a"));
    tabs->addTab(new QWidget, QStringLiteral("b"));
    // Moves off the first tab so that the return to it can be seen.
    tabs->setCurrentIndex(1);
    auto* read = new QAction(w.w());
    read->setObjectName(QStringLiteral("MIILlegir"));
    auto* log = w.add<QTextEdit>("REKorvel");
    log->setPlainText(QStringLiteral("evento"));
    auto* es = w.add<QWidget>("PEstatES");
    auto* esEdit = new QLineEdit(es);
    auto* esLabel = new QLabel(es);
    // The reset writes the label's name without its first letter as the text: LLE5 shows LE5.
    esLabel->setObjectName(QStringLiteral("LLE5"));
    auto* other = new QLabel(QStringLiteral("keep"), es);
    // A label in the same panel with another sort of name must keep its text.
    other->setObjectName(QStringLiteral("LTitol"));
    // This field stands outside the panel and is blanked, where the one inside the panel gets
    // "---".
    auto* ee3 = w.add<QLineEdit>("EE3");
    ee3->setText(QStringLiteral("1"));
    auto* boto = w.add<QLabel>("PBoto2");
    auto* pestat = w.add<QWidget>("PEstat");
    d.setMark(GridId::SGCentralBC600, 2, 2);
    // Shown before the reset, so that the hidden panels and labels are hidden by the reset itself.
    w.w()->show();

    Esborra_Camps(ctx, w.w(), d);

    EXPECT_EQ(st.central, QString());
    EXPECT_EQ(st.connex_korvel_Agui, 0);
    EXPECT_FALSE(st.circuit);
    EXPECT_EQ(st.ncampsModificats, 0);
    EXPECT_EQ(st.ncampsGravats, 0);
    for (const QString* s : {&st.data, &st.hora, &st.firmware, &st.hardware, &st.imei, &st.refmap, &st.PartsActives,
                             &st.versioCircuit, &st.identConnectar, &st.BuscaCircuitEmp, &st.BuscaCircuitInstal,
                             &st.BuscaCircuitRef})
        EXPECT_TRUE(s->isEmpty());
    EXPECT_EQ(st.tempsUDP, 0);
    EXPECT_FALSE(st.progllegida);
    EXPECT_FALSE(st.equipdesconnectat);
    EXPECT_FALSE(busy);

    // Compared exactly: three spaces inside the first text, an empty second panel and a single
    // space in the third.
    EXPECT_EQ(panels, (QStringList{"SIN   CONEXION", "", " "}));
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(pb->isVisible());
    // A fresh QProgressBar reports -1, so 0 has to come from the reset.
    EXPECT_EQ(pb->value(), 0);
    EXPECT_EQ(dataHora->text(), QStringLiteral("Fecha:                     Hora: "));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_FALSE(read->isEnabled());
    EXPECT_EQ(log->toPlainText(), QString());
    EXPECT_EQ(colors::background(log), colors::grey);
    EXPECT_EQ(esEdit->text(), QStringLiteral("---"));
    EXPECT_EQ(esLabel->text(), QStringLiteral("LE5"));
    EXPECT_EQ(other->text(), QStringLiteral("keep"));
    EXPECT_EQ(ee3->text(), QString());
    EXPECT_EQ(boto->text(), QStringLiteral("Cerrado"));
    EXPECT_FALSE(boto->isVisible());
    // A plain widget has no caption of its own, so the text is kept in a dynamic property.
    EXPECT_EQ(pestat->property("Caption").toString(), QStringLiteral("SIN   CONEXION"));
    // The bound controls are emptied after the company is shown (the order of the reset).
    EXPECT_EQ(w.empresa->text(), QString());
    EXPECT_FALSE(d.anyMark(GridId::SGCentralBC600));
    // The door lists are laid out by this reset too, with no separate call.
    EXPECT_EQ(w.grid(GridId::SGTelefons)->rowCount(), 1024);
    EXPECT_EQ(cellText(w.grid(GridId::SGHistoric), 5, 0), QStringLiteral("DESCRIPCION"));
}

TEST(PageResets, WholeWindowResetInTheCurrentLanguage)
{
    // Stays installed for the whole test; as the first local it is destroyed last, after the
    // controls.
    test::ProbeLanguage modul;
    BoundWindow w;
    ConfigData& d = w.d;
    Context ctx;
    QStringList panels(3);
    QObject::connect(&ctx.status, &ShellStatus::panelChanged, &ctx, [&](int i, const QString& t) { panels[i] = t; });
    auto* dataHora = w.add<QLabel>("MDataHora");
    auto* titol = w.add<QLabel>("LEstatKorvel");
    auto* remot = w.add<QPushButton>("BBConnectarRemot");
    auto* boto = w.add<QLabel>("PBoto3");
    auto* pestat = w.add<QWidget>("PEstat");

    Esborra_Camps(ctx, w.w(), d);

    EXPECT_EQ(panels[0], QStringLiteral("EN:SIN   CONEXION"));
    // The label is put together from two separately translated pieces, hence the second "EN:" in
    // the middle.
    EXPECT_EQ(dataHora->text(), QStringLiteral("EN:Fecha:                     EN:Hora: "));
    EXPECT_EQ(titol->text(), QStringLiteral("EN:ESTADO GENERAL"));
    EXPECT_EQ(remot->text(), QStringLiteral("EN:Conectar"));
    EXPECT_EQ(boto->text(), QStringLiteral("EN:Cerrado"));
    EXPECT_EQ(pestat->property("Caption").toString(), QStringLiteral("EN:SIN   CONEXION"));
}

TEST(PageResets, WholeWindowResetWithoutHooksOrControls)
{
    // An empty window and no wiring: nothing to do, nothing fails.
    QWidget root;
    ConfigData d;
    Context ctx;
    Esborra_Camps(ctx, &root, d);
    // A null root is accepted: the grids are skipped and the data is still reset.
    Esborra_param(nullptr, d, QString());
    // The row numbers reach the shadow without any table present, so the data side does not depend
    // on the widgets.
    EXPECT_EQ(d.Entrades(0, 16), QStringLiteral("16"));
    EXPECT_EQ(ctx.st.connex_korvel_Agui, 0);
}

TEST(PageResets, ProgrammingViewGridsAfterTheReset)
{
    // The real view, bound: every table of the bound grid list gets its layout, and a
    // cell changed by hand is the row the write walk finds.
    ProgramacioView view;
    Punters p;
    // The returned list must be empty, meaning that the binding found nothing to complain about.
    EXPECT_TRUE(InicialitzaPunters(&view, Llegir_parametres(), p).isEmpty());
    ASSERT_EQ(p.PunterStringGrid.size(), kPunterStringGridCount);
    ConfigData d;
    Esborra_param(&view, d, QString());
    // The door lists take their own call here, apart from Esborra_param.
    Esborra_Portes(&view, d, 0);
    for (int slot = 0; slot < kPunterStringGridCount; ++slot) {
        QTableWidget* t = p.PunterStringGrid[slot];
        const GridSpec& g = gridSpec(gridAt(slot));
        // Slot and grid id must point to the same table; with a shifted list the later checks
        // would compare against the wrong spec, so this stops the test.
        ASSERT_EQ(t->objectName(), QLatin1String(g.name));
        EXPECT_EQ(gridNumber(t, g.id), g.number) << g.name;
        EXPECT_EQ(t->rowCount(), g.rows - 1) << g.name;
        EXPECT_EQ(t->columnCount(), g.cols) << g.name;
        EXPECT_EQ(cellText(t, g.cols - 1, 0), headerText(g.columns.last())) << g.name;
    }

    Context ctx;
    // The walk goes on from these positions, so it is set to the first grid and the first data
    // row.
    ctx.st.punteri = 0;
    ctx.st.punterfila = 1;
    ctx.st.camp_final = 0x9FFF;
    // Column 3 of row 2. The test sets no mark, so the changed text alone has to make the walk
    // stop at this row.
    setCellText(p.PunterStringGrid[idx(GridId::SGBoto3)], 3, 2, QStringLiteral("15"));
    const TGravaSG r = Grava_StringGrid(ctx, &view, d);
    EXPECT_TRUE(r.camp_trobat);
    // The third door's table starts at 4018, so its second row is 4019.
    EXPECT_EQ(r.camp, QStringLiteral("4019"));
    // The whole row is sent, starting at column 1 with a ";" after each value: two empty columns,
    // then 15.
    EXPECT_EQ(r.valor, QStringLiteral(";;15;"));
}
