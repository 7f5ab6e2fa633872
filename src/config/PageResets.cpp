/*
 * Puts the programming view and the status panels back to their empty state. resetGrid does the
 * work for one table: it lays the grid out from its GridSpec, writes the empty values into the
 * cells and into the shadow copy in ConfigData, and clears the flags and marks. The Esborra
 * functions apply it to one table or group, Esborra_param adds the bound edits, boxes and lists,
 * and Esborra_Camps resets the whole screen together with the session state in ctx.st. Controls
 * are looked up by name under root, and one that is not there is passed over.
 */
#include "core/NameIndex.h"
#include "config/PageResets.h"

#include "config/Binding.h"
#include "config/Colors.h"
#include "config/EditMarks.h"
#include "core/LinkSupervisor.h"
#include "config/TableRows.h"
#include "core/Context.h"
#include "core/Tx.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <optional>

namespace korvel {

namespace {

// Also accepts root itself as the control looked for. It returns a QObject and not a widget, so
// that menu actions can be found by name too; null means no root or no such name.
QObject* find(QWidget* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    return troba<QObject>(root, name);
}

// Gives null both for a missing control and for one of another class, so a single test at the
// caller covers the two cases.
template <class T>
T* findAs(QWidget* root, const QString& name)
{
    return qobject_cast<T*>(find(root, name));
}

// Widgets and actions have no common class with setVisible, hence the two casts. The caller need
// not know whether a name belongs to a button or to a menu entry.
void setVisible(QWidget* root, const QString& name, bool on)
{
    QObject* o = find(root, name);
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setVisible(on);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setVisible(on);
}

void setEnabled(QWidget* root, const QString& name, bool on)
{
    QObject* o = find(root, name);
    if (auto* w = qobject_cast<QWidget*>(o))
        w->setEnabled(on);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setEnabled(on);
}

// Caption or text of a control; a plain panel keeps it in its "Caption" property.
void setCaption(QObject* o, const QString& text)
{
    // Tries the known classes in turn and leaves the property for what remains. Signals are not
    // blocked here, so an edit whose text changes this way still emits textChanged.
    if (!o)
        return;
    if (auto* l = qobject_cast<QLabel*>(o))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        b->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(o))
        e->setText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(o))
        t->setPlainText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(o))
        p->setPlainText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(o))
        g->setTitle(text);
    else if (auto* a = qobject_cast<QAction*>(o))
        a->setText(text);
    else
        o->setProperty("Caption", text);
    // Needed for the property case: setting a dynamic property does not repaint the widget by
    // itself.
    if (auto* w = qobject_cast<QWidget*>(o))
        w->update();
}

void setCaption(QWidget* root, const QString& name, const QString& text)
{
    setCaption(find(root, name), text);
}

// Text edits are emptied with their own clear, anything else through an empty caption; a name that
// is not found does nothing.
void clearText(QWidget* root, const QString& name)
{
    QObject* o = find(root, name);
    if (auto* t = qobject_cast<QTextEdit*>(o))
        t->clear();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(o))
        p->clear();
    else if (o)
        setCaption(o, QString());
}

void hideCombo(QWidget* root, const GridSpec& g)
{
    if (g.combo)
        setVisible(root, QLatin1String(g.combo), false);
}

// Passes no central name, so a grid whose row labels depend on the central must call resetGrid
// directly.
void resetGrids(QWidget* root, ConfigData& d, std::initializer_list<GridId> ids)
{
    for (GridId id : ids)
        resetGrid(root, d, id);
}

} // namespace

// Sets rows, columns, widths and headers from the spec and leaves the cell texts to the caller. It
// can be run again on the same grid, as each property is set outright and hidden columns are shown
// again when their width asks for it.
void applyGridLayout(QTableWidget* grid, GridId id)
{
    if (!grid)
        return;
    const GridSpec& g = gridSpec(id);
    // Silences the signals of the table widget only; its model and headers are separate objects
    // and still emit theirs.
    const QSignalBlocker block(grid);
    // Hidden before the rows come: a shown row header measures every row it gets.
    grid->verticalHeader()->hide();
    // The spec counts the header as a row: 17 rows there mean 16 rows of data here. With 0 the
    // grid keeps the number of rows it has.
    if (g.rows > 0)
        grid->setRowCount(g.rows - 1);
    grid->setColumnCount(g.cols);
    if (g.W > 0)
        grid->setFixedWidth(g.W);
    if (g.rowHeight > 0) {
        // Lowered first, so that the smallest size Qt derives from the font does not stand in the
        // way of a low row.
        grid->verticalHeader()->setMinimumSectionSize(1);
        grid->verticalHeader()->setDefaultSectionSize(g.rowHeight);
        grid->horizontalHeader()->setFixedHeight(g.rowHeight);
    }
    grid->setShowGrid(true);
    grid->setTabKeyNavigation(true);
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grid->horizontalHeader()->setMinimumSectionSize(1);
    grid->horizontalHeader()->setHighlightSections(false);
    // The header row in the fixed-cell colour (a palette: style sheets are costly on 40 grids).
    QHeaderView* header = grid->horizontalHeader();
    QPalette pal = header->palette();
    // Tested first, so that repeated resets do not set the same palette again and cause needless
    // work.
    if (pal.color(QPalette::Button) != colors::fixedCell) {
        pal.setColor(QPalette::Button, colors::fixedCell);
        pal.setColor(QPalette::Window, colors::fixedCell);
        header->setPalette(pal);
    }

    for (int c = 0; c < g.cols; ++c)
        setHeaderText(grid, c, g.columns[c]);
    // A spec without a width of its own shares out the width the grid has at this moment. A
    // negative result marks a column to be hidden.
    const QVector<int> widths = columnWidths(g, g.W > 0 ? g.W : grid->width());
    for (int c = 0; c < g.cols; ++c) {
        if (widths[c] < 0) {
            grid->setColumnHidden(c, true);
        } else {
            grid->setColumnHidden(c, false);
            grid->setColumnWidth(c, widths[c]);
        }
    }
    // Has to come last, since it measures the header texts against the column widths set above.
    ajustaCapcaleres(grid);
}

void ajustaCapcaleres(QTableWidget* grid)
{
    // A header text wider than its column is set smaller (down to 7 points, the smallest
    // that reads), so that it shows whole in the column's width.
    QHeaderView* header = grid->horizontalHeader();
    // The header margin on both sides plus two pixels. With a margin of 4 this is 10, so a column
    // 60 wide leaves 50 for the text.
    const int marge = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    for (int c = 0; c < grid->columnCount(); ++c) {
        QTableWidgetItem* h = grid->horizontalHeaderItem(c);
        if (!h || grid->isColumnHidden(c))
            continue;
        // Starts from the font of the header and not from that of the item, so a text made small
        // earlier grows back once its column is wide enough. If 9 points take 58 pixels, 8 take 52
        // and 7 take 46, a room of 50 ends at 7. A text too wide even at 7 points stays at 7.
        QFont f = header->font();
        const int ample = grid->columnWidth(c) - marge;
        while (f.pointSize() > 7 && QFontMetrics(f).horizontalAdvance(h->text()) > ample)
            f.setPointSize(f.pointSize() - 1);
        if (h->font() != f)
            h->setFont(f);
    }
}

// Resets the grid on screen and the shadow copy separately, so the shadow is also reset when the
// grid is not under root. Rows count from 1 in both, while the Qt items count from 0, hence the r
// - 1 below.
void resetGrid(QWidget* root, ConfigData& d, GridId id, const QString& central)
{
    const GridSpec& g = gridSpec(id);
    QTableWidget* grid = findGrid(root, id);
    Shadow* sh = d.shadow(id);
    // A spec without a fixed number of rows takes it from the grid. If that grid is missing too,
    // the count is 0: no cell or shadow row is written, but the flags and marks are still cleared.
    const int rows = g.rows > 0 ? g.dataRows() : (grid ? grid->rowCount() : 0);
    const int labelled = g.labels.size();

    if (grid) {
        applyGridLayout(grid, id);
        const QSignalBlocker block(grid);
        // The view hears of the cells once, after all of them are written.
        QAbstractItemModel* model = grid->model();
        // Held in an optional so that it can be lifted before the end of the block, while the
        // blocker of the grid itself stays.
        std::optional<QSignalBlocker> blockModel(std::in_place, model);
        for (int r = 1; r <= rows; ++r) {
            for (int c = 0; c < g.cols; ++c) {
                QString v = QString::fromLatin1(g.columns[c].empty);
                // Column 0 has three cases: a row number, a label, or the empty value of the
                // column as elsewhere. With 3 labels and 5 rows, rows 1 to 3 get their label and
                // rows 4 and 5 are written back with their own text.
                if (c == 0 && g.numbered)
                    v = QString::number(r);
                else if (c == 0 && g.fixedCol && labelled > 0)
                    // rows past the label list keep what column 0 holds
                    v = r <= labelled ? labelText(id, r, central) : cellText(grid, 0, r);
                setCellText(grid, c, r, v);
                if (c == 0 && g.fixedCol) {
                    QTableWidgetItem* it = grid->item(r - 1, 0);
                    // The flags and the colour need an item to hold them, so one is created where
                    // the cell has none.
                    if (!it) {
                        it = new QTableWidgetItem;
                        grid->setItem(r - 1, 0, it);
                    }
                    // Enabled only, so neither selectable nor editable: the edit triggers of the
                    // grid do not open an editor in this column.
                    it->setFlags(Qt::ItemIsEnabled);
                    it->setBackground(colors::fixedCell);
                }
            }
        }
        // Must come before the emit below, because a blocked model would swallow that signal and
        // the view would go on showing the old cells.
        blockModel.reset();
        const int shown = std::min(rows, grid->rowCount());
        const int cols = std::min(g.cols, grid->columnCount());
        // One range covers all the cells written. The test before it keeps an empty grid from
        // asking for an index of row -1.
        if (shown > 0 && cols > 0)
            emit model->dataChanged(model->index(0, 0), model->index(shown - 1, cols - 1));
        grid->clearSelection();
    }

    if (sh) {
        // Bounded by the size of the shadow as well, which may differ from that of the spec. The
        // values follow the same rules as the cells, and rows past the label list keep what the
        // shadow holds, so the two stay alike.
        for (int r = 1; r <= rows && r <= sh->rows(); ++r) {
            for (int c = 0; c < g.cols && c < sh->cols(); ++c) {
                if (c == 0 && g.numbered)
                    (*sh)(c, r) = QString::number(r);
                else if (c == 0 && g.fixedCol && labelled > 0) {
                    if (r <= labelled)
                        (*sh)(c, r) = labelText(id, r, central);
                } else
                    (*sh)(c, r) = QString::fromLatin1(g.columns[c].empty);
            }
        }
    }

    // Done whether or not the grid exists, because both belong to the data and would otherwise
    // outlive the values they refer to.
    d.clearFlags(id);
    d.clearMarks(id);
    hideCombo(root, g);
    if (grid && g.resetsColour && id != GridId::SGHistoric)
        setTableReplaced(d, grid, false);
}

void Esborra_operadores(QWidget* root, ConfigData& d)
{
    resetGrid(root, d, GridId::SGOperadores);
    if (auto* grid = findGrid(root, GridId::SGOperadores))
        grid->viewport()->update();
}

void Esborra_Cra(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGCra); }

void Esborra_entrades(QWidget* root, ConfigData& d)
{
    resetGrids(root, d, {GridId::SGEntrades, GridId::SGEntradesOpc});
}

// The captions can only be placed after the grids are reset, since the layout run there sets the
// column widths they are computed from.
void Esborra_sortides(QWidget* root, ConfigData& d)
{
    resetGrids(root, d, {GridId::SGSortides, GridId::SGSortidesTemps, GridId::SGSortidesEnt,
                         GridId::SGSortidesOpc});
    // The two captions over the outputs grids follow the columns just set.
    const int lw = kLineWidth;
    QTableWidget* s = findGrid(root, GridId::SGSortides);
    // Starts after column 0 and two columns as wide as column 1, and spans seven columns as wide
    // as column 3. With the grid at x 10, widths 100, 60 and 40 and a line of 1, that is x = 10 +
    // 100 + 120 + 2 = 232 and a width of 280 + 7 = 287. Moving or resizing these columns calls for
    // new factors here.
    if (auto* l = findAs<QWidget>(root, QStringLiteral("LErrorRest")); l && s)
        l->setGeometry(s->x() + s->columnWidth(0) + 2 * s->columnWidth(1) + 2 * lw, l->y(),
                       7 * s->columnWidth(3) + 7 * lw, l->height());
    QTableWidget* t = findGrid(root, GridId::SGSortidesTemps);
    // The same idea over columns 3 and 4, both taken to be as wide as column 2.
    if (auto* l = findAs<QWidget>(root, QStringLiteral("LModusPulsant")); l && t)
        l->setGeometry(t->x() + t->columnWidth(0) + t->columnWidth(1) + t->columnWidth(2) + 10 * lw, l->y(),
                       2 * t->columnWidth(2) + 2 * lw, l->height());
}

void Esborra_Tamper(QWidget* root, ConfigData& d) { resetGrids(root, d, {GridId::SGTamper, GridId::SGTamperOpc}); }
void Esborra_Alim(QWidget* root, ConfigData& d) { resetGrids(root, d, {GridId::SGAlim, GridId::SGAlimOpc}); }
void Esborra_Inici(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGInici); }
void Esborra_Test(QWidget* root, ConfigData& d) { resetGrids(root, d, {GridId::SGTest, GridId::SGTestOpc}); }
void Esborra_PerduaCOM(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGPerduaCOM); }
// Covers the single grid SGCentralAgui, despite its general name; the other panels have functions
// of their own.
void Esborra_Central(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGCentralAgui); }
void Esborra_LlistatZones(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGLlistatZonesAgui); }
void Esborra_BC600(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGCentralBC600); }
void Esborra_BCApp(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGBCApp); }

void Esborra_BotonsPortes(QWidget* root, ConfigData& d)
{
    resetGrids(root, d, {GridId::SGBoto1, GridId::SGBoto2, GridId::SGBoto3, GridId::SGBoto4});
}

void Esborra_CentralCofem(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGCentralCofem); }

// Hands the central name on to labelText, so the labels in column 0 can follow it.
void Esborra_CentralUrano(QWidget* root, ConfigData& d, const QString& central)
{
    resetGrid(root, d, GridId::SGCentralUrano, central);
}

void Esborra_CentralSyncro(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGCentralSyncro); }
void Esborra_CentralAvenarBosch(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGCentralAvenarBosch); }
void Esborra_CentralAD300(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGCentralAD300); }
void Esborra_CentralSupra(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGCentralSupra); }
void Esborra_CentralZafir(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGCentralZafir); }
void Esborra_CentralID3000(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGCentralID3000); }
void Esborra_CentralDetnovCCD(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGCentralDetnovCCD); }
void Esborra_CentralAD600(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGCentralAD600); }
void Esborra_CentralCtec(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGCentralCtec); }
void Esborra_CentralMA2000(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGCentralMA2000); }
void Esborra_CentralJadeBird(QWidget* root, ConfigData& d) { resetGrid(root, d, GridId::SGCentralJadeBird); }

// Takes no ConfigData, so flags, marks and shadow are left alone. It blanks every cell the grid
// has, column 0 included, and keeps the rows.
void Esborra_historic(QWidget* root)
{
    QTableWidget* grid = findGrid(root, GridId::SGHistoric);
    if (!grid)
        return;
    applyGridLayout(grid, GridId::SGHistoric);
    const QSignalBlocker block(grid);
    for (int r = 1; r <= grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            setCellText(grid, c, r, QString());
}

// An opcio of 1 resets the telephones, 2 the users and 0 both; other values do nothing. The
// buttons and the combo that go with each table are hidden along with it.
void Esborra_Portes(QWidget* root, ConfigData& d, int opcio)
{
    if (opcio == 0 || opcio == 1) {
        resetGrid(root, d, GridId::SGTelefons);
        for (const char* n : {"CBSGTelefons", "BBEliminarTel", "BBGuardarTel"})
            setVisible(root, QLatin1String(n), false);
    }
    if (opcio == 0 || opcio == 2) {
        resetGrid(root, d, GridId::SGUsuaris);
        for (const char* n : {"BBEliminarUsuaris", "BbGuardarUsuaris"})
            setVisible(root, QLatin1String(n), false);
    }
}

// Goes through the table of bound controls and treats each by its type, then resets the grids. The
// telephone, user and history tables are not included; Esborra_Camps resets those itself.
void Esborra_param(QWidget* root, ConfigData& d, const QString& central)
{
    // Lives until the function returns, around all the lookups by name. Esborra_Camps holds one as
    // well while it calls this function, so two of them can exist at once.
    const NameIndex::SenseConstruir senseConstruir;
    for (const DissenyVinculat& v : taulaDissenyVinculats()) {
        const QString name = QLatin1String(v.nom);
        switch (v.tipus) {
        case TipusVinculat::Edit:
            if (auto* e = findAs<QLineEdit>(root, name)) {
                e->clear();
                // Set after clear(), which emits textChanged as the signals are not blocked here:
                // a mark that a connected slot might set is taken back by this line. A read-only
                // edit gets the inactive colour instead of the window colour.
                posaMarcaEdicio(d, e, MarcaEdicio::Cap, e->isReadOnly() ? colors::inactiveCaption : colors::window());
                colors::setTextColour(e, colors::windowText());
            }
            break;
        case TipusVinculat::ComboBox:
            if (auto* c = findAs<QComboBox>(root, name)) {
                // Keeps the change to "nothing selected" from being reported as a choice of the
                // user.
                const QSignalBlocker block(c);
                c->setCurrentIndex(-1);
            }
            break;
        case TipusVinculat::CheckListBox:
            if (auto* l = findAs<QListWidget>(root, name)) {
                const QSignalBlocker block(l);
                for (int i = 0; i < l->count(); ++i)
                    l->item(i)->setCheckState(Qt::Unchecked);
                posaMarcaEdicio(d, l, MarcaEdicio::Cap, colors::page);
            }
            break;
        case TipusVinculat::CheckBox:
            if (auto* c = findAs<QCheckBox>(root, name)) {
                const QSignalBlocker block(c);
                c->setChecked(false);
                posaMarcaEdicio(d, c, MarcaEdicio::Cap, colors::page);
            }
            break;
        // Grids carry no single value to clear; they are reset by the calls after the loop.
        case TipusVinculat::StringGrid:
            break;
        }
    }

    Esborra_Cra(root, d);
    Esborra_entrades(root, d);
    Esborra_sortides(root, d);
    Esborra_Tamper(root, d);
    Esborra_Alim(root, d);
    Esborra_Inici(root, d);
    Esborra_Test(root, d);
    Esborra_PerduaCOM(root, d);
    Esborra_Central(root, d);
    Esborra_BC600(root, d);
    Esborra_BCApp(root, d);
    Esborra_LlistatZones(root, d);
    Esborra_operadores(root, d);
    Esborra_BotonsPortes(root, d);
    Esborra_CentralCofem(root, d);
    Esborra_CentralUrano(root, d, central);
    Esborra_CentralSyncro(root, d);
    Esborra_CentralAvenarBosch(root, d);
    Esborra_CentralAD300(root, d);
    Esborra_CentralSupra(root, d);
    Esborra_CentralZafir(root, d);
    Esborra_CentralID3000(root, d);
    Esborra_CentralDetnovCCD(root, d);
    Esborra_CentralAD600(root, d);
    Esborra_CentralCtec(root, d);
    Esborra_CentralMA2000(root, d);
    Esborra_CentralJadeBird(root, d);

    for (const char* n : {"REBC600", "REBC216", "REAvenarBoschPantalla", "RECofemZafirPantalla", "REID3000Pantalla"})
        clearText(root, QLatin1String(n));
}

// Brings the screen and the session state to how they stand without a connection. The order
// matters in places: the central name is cleared before Esborra_param uses it.
void Esborra_Camps(Context& ctx, QWidget* root, ConfigData& d)
{
    const NameIndex::SenseConstruir senseConstruir;
    State& st = ctx.st;
    const QString REKorvel = QStringLiteral("REKorvel");

    // Device event log.
    clearText(root, REKorvel);
    if (auto* w = findAs<QWidget>(root, REKorvel)) {
        colors::setTextColour(w, QColor(0x00, 0x00, 0xFF));
        w->setProperty(kLogKorvelBlau, true);
        // Comes after the clear, because emptying a QTextEdit can also reset the format for the
        // text that follows.
        if (auto* t = qobject_cast<QTextEdit*>(w))
            t->setTextColor(QColor(0x00, 0x00, 0xFF));
    }

    // Fire-panel status panels.
    for (const char* n : {"PEstatAgui2", "PEstatAgui", "PEstatBC600", "PEstatBC216", "PEstatPortes", "PEstatCofem",
                          "PEstatDetnov", "PEstatUrano", "PEstatSyncro", "PEstatAvenarBosch", "PEstatAD300",
                          "PEstatSupra", "PEstatCofemZafir", "PEstatKomttech", "PEstatID3000", "PEstatDetnovCCD",
                          "PEstatAD600", "PEstatMA2000", "PEstatCtec"})
        setVisible(root, QLatin1String(n), false);
    setVisible(root, QStringLiteral("MIBidi"), false);

    if (auto* w = findAs<QWidget>(root, QStringLiteral("PEstatKorvel"))) {
        // Fills the whole area of its parent; without a parent the panel keeps its place.
        if (w->parentWidget())
            w->setGeometry(w->parentWidget()->rect());
        w->update();
    }
    if (auto* w = findAs<QWidget>(root, QStringLiteral("PESActivades"))) {
        w->hide();
        w->update();
    }

    st.central.clear();
    st.connex_korvel_Agui = 0;

    if (QObject* o = find(root, QStringLiteral("BPara")))
        o->setProperty("ImageIndex", 13);
    if (QObject* o = find(root, QStringLiteral("BTot")))
        o->setProperty("ImageIndex", 10);
    setVisible(root, QStringLiteral("BBFletxa"), false);
    ctx.status.setBusy(false);
    // Override cursors form a stack and each restore removes one, so a single call could leave a
    // busy cursor behind.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();

    setVisible(root, QStringLiteral("MIBidi"), false);
    setVisible(root, QStringLiteral("REInterCentral"), false);
    for (const char* n : {"ComLedRX", "ComLedTX", "ComLedRXAgui", "ComLedTXAgui"})
        setVisible(root, QLatin1String(n), false);
    for (const char* n : {"ComLedRXAgui", "ComLedTXAgui"})
        if (auto* w = findAs<QWidget>(root, QLatin1String(n)))
            w->update();

    ctx.status.setSenseConnexio();
    ctx.status.setPanel(1, QString());
    ctx.status.setPanel(2, QStringLiteral(" "));
    if (auto* pb = findAs<QProgressBar>(root, QStringLiteral("PBEstat"))) {
        pb->setValue(0);
        pb->hide();
    }

    st.ncampsModificats = 0;
    st.ncampsGravats = 0;
    st.circuit = false;
    st.data.clear();
    st.hora.clear();
    setCaption(root, QStringLiteral("MDataHora"), Tx::tr("Fecha:") + QString(21, QLatin1Char(' ')) + Tx::tr("Hora: "));

    setCaption(root, QStringLiteral("EProgEmpresa"), st.EmpresaNom);
    setCaption(root, QStringLiteral("EProgInstal"), st.EmpresaInstal);

    setCaption(root, QStringLiteral("LEstatKorvel"), Tx::tr("ESTADO GENERAL"));
    setCaption(root, QStringLiteral("PEstat"), Tx::tr("SIN   CONEXION"));
    setVisible(root, QStringLiteral("PEstatES"), false);
    setVisible(root, QStringLiteral("PEstatES2"), false);

    setCaption(root, QStringLiteral("BBConnectarRemot"), Tx::tr("Conectar"));
    setVisible(root, QStringLiteral("BBConnectarRemot"), false);
    for (const char* n : {"PUSB", "PIP"})
        if (auto* w = findAs<QWidget>(root, QLatin1String(n))) {
            w->setAutoFillBackground(true);
            colors::setBackground(w, colors::panelGrey);
        }

    // Reading and writing stay off as there is no circuit to exchange with. The names may be menu
    // entries or buttons, and setEnabled takes either.
    for (const char* n : {"MIILlegir", "MIIGravar", "MIIDefecte", "BBLlegirPag", "BBGravarPag", "BBEsborraOperadores"})
        setEnabled(root, QLatin1String(n), false);

    if (auto* tabs = findAs<QTabWidget>(root, QStringLiteral("PCProgramacio")))
        tabs->setCurrentIndex(0);

    if (auto* w = findAs<QWidget>(root, REKorvel)) {
        w->setAutoFillBackground(true);
        colors::setBackground(w, colors::grey);
    }
    clearText(root, REKorvel);

    // Controls placed directly on the inputs and outputs panel.
    if (auto* pes = findAs<QWidget>(root, QStringLiteral("PEstatES"))) {
        // Looks at direct children only; controls inside a nested panel are not touched.
        for (QObject* o : pes->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (!w)
                continue;
            // Tested before the classes, so a control with this property is handled as a switch
            // whatever class it derives from.
            if (w->property("ThumbWidth").isValid()) {
                w->setProperty("ThumbWidth", 0);            // toggle switch
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                b->setIcon(QIcon());                        // bit button
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                e->setText(QStringLiteral("---"));
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                const QString n = l->objectName();
                // Drops the first letter of the name to get the default text: "LE5" shows "E5".
                // Other labels keep their text.
                if (n.contains(QLatin1String("LE")) || n.contains(QLatin1String("LS")))
                    l->setText(n.mid(1));
            } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
                // Keeps the number of lines while emptying them: 4 lines give 3 line breaks, which
                // make 4 empty lines again. A document has at least one block, so the count never
                // goes below 0.
                const int lines = t->document()->blockCount();
                t->setPlainText(QString(lines - 1, QLatin1Char('\n')));
            } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
                const int lines = p->document()->blockCount();
                p->setPlainText(QString(lines - 1, QLatin1Char('\n')));
            } else {
                continue;
            }
            w->update();
        }
    }

    for (int i = 1; i <= 16; ++i)
        clearText(root, QStringLiteral("EE%1").arg(i));
    for (int i = 1; i <= 4; ++i)
        clearText(root, QStringLiteral("ES%1").arg(i));


    // The controls are numbered from 1 and the arrays of the state from 0, hence the i - 1.
    // Captions are reset although the panels are hidden, so no earlier name shows when they appear
    // again.
    for (int i = 1; i <= 4; ++i) {
        setVisible(root, QStringLiteral("IPBoto%1").arg(i), false);
        setVisible(root, QStringLiteral("PBoto%1").arg(i), false);
        setCaption(root, QStringLiteral("PBoto%1").arg(i), Tx::tr("Cerrado"));
        setVisible(root, QStringLiteral("PBotoNom%1").arg(i), false);
        setCaption(root, QStringLiteral("PBotoNom%1").arg(i), QString());
        st.paraulaPorta[i - 1] = 3;
        st.nomPorta[i - 1].clear();
    }

    st.BuscaCircuitEmp.clear();
    st.BuscaCircuitInstal.clear();
    st.BuscaCircuitRef.clear();
    st.progllegida = false;

    // st.central is already empty at this point, so the row labels are asked for without a
    // central.
    Esborra_param(root, d, st.central);
    clearText(root, QStringLiteral("ECoordenadesMapa"));

    st.tempsUDP = 0;
    st.firmware.clear();
    st.hardware.clear();
    st.PartsActives.clear();
    st.versioCircuit.clear();
    st.identConnectar.clear();
    st.imei.clear();
    st.refmap.clear();
    st.equipdesconnectat = false;

    // 0 resets both the telephones and the users.
    Esborra_Portes(root, d, 0);
    Esborra_BotonsPortes(root, d);
    Esborra_historic(root);
}

} // namespace korvel
