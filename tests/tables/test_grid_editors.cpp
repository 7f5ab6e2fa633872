// The grid editors offscreen: ticks, cell combos, the wheel, the key filter reaching the
// cells, CBHora.
#include <gtest/gtest.h>
#include "tables/table_rig.h"
#include "config/EditMarks.h"
#include "config/TableRows.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace korvel;
using namespace korvel::test;

namespace {

// Drives the grids of a TableRig with mouse, key and wheel events and checks the cell text
// together with the data and flags behind it. Each test builds its own rig. Grid coordinates are
// column first with row 0 as the header, while Qt's model has no header row, so centre and tecleja
// take one off the row before they reach the widget. Combo choices go straight to ComboChange,
// with the combo's visibility checked around them.
QPoint centre(QTableWidget* g, int col, int row)
{
    return g->visualRect(g->model()->index(row - 1, col)).center();
}

TEST(GridEditors, LeftPressTogglesTheTickAndMarksTheCell)
{
    TableRig r;
    QTableWidget* g = r.grid(GridId::SGEntrades);
    r.w()->show();
    // The row as received: the third field is the tick, so input 1 starts with the ticked bit
    // alone and counts as unmodified.
    Llegir_StringGrid(g, "20;4;1;Pasillo", 3001, r.data, QString());
    ASSERT_EQ(r.data.EntradesNO[1], 1);
    ASSERT_EQ(cellText(g, 4, 1), "1");
    ASSERT_LT(modifiedColumn(g, GridId::SGEntrades, r.data, 1), 0);

    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, 4, 1));
    EXPECT_EQ(r.data.EntradesNO[1], kFlagChanged);   // bit 0 cleared, bit 1 set
    EXPECT_EQ(r.data.Entrades(4, 1), "0");
    EXPECT_EQ(cellText(g, 4, 1), "1");               // the cell keeps what was read
    EXPECT_GE(modifiedColumn(g, GridId::SGEntrades, r.data, 1), 0);
    // The cell still reads "1", so the 0 in the third field shows that the row is built from the
    // flags and not from the cell text.
    EXPECT_EQ(rowValue(g, GridId::SGEntrades, r.data, 1), "20;4;0;Pasillo");

    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, 4, 1));
    EXPECT_EQ(r.data.EntradesNO[1], kFlagChanged | kFlagTicked);   // ticked again, still changed
    EXPECT_EQ(r.data.Entrades(4, 1), "1");

    // A right click must leave the flags alone; without this check a handler that ignored the
    // button would pass.
    QTest::mouseClick(g->viewport(), Qt::RightButton, {}, centre(g, 4, 1));
    EXPECT_EQ(r.data.EntradesNO[1], kFlagChanged | kFlagTicked);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, 2, 1));   // not a check column
    EXPECT_EQ(r.data.Entrades(4, 1), "1");
    EXPECT_GE(r.recomptes, 2);
}

TEST(GridEditors, OutputCellsTickOneByOne)
{
    TableRig r;
    QTableWidget* g = r.grid(GridId::SGSortides);
    r.w()->show();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, centre(g, 3, 2));
    // Outputs hold one flag per column and row, so a click at column 3 must leave column 4 of the
    // same row at 0. Inputs have a single flag per row.
    EXPECT_EQ(r.data.SortidesOpc(3, 2), kFlagTicked | kFlagChanged);
    EXPECT_EQ(r.data.Sortides(3, 2), "1");
    EXPECT_EQ(r.data.SortidesOpc(4, 2), 0);
}

TEST(GridEditors, ZoneComboWritesTheCodeOnly)
{
    TableRig r;
    QTableWidget* g = r.grid(GridId::SGLlistatZonesAgui);
    r.w()->show();
    // setCurrentCell takes Qt's order, row first and both from 0: (4, 1) is column 1 of grid row
    // 5, read back below as cellText(g, 1, 5).
    g->setCurrentCell(4, 1);   // zone 5, code column
    auto* c = r.find<QComboBox>("CBSGLlistatZones");
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->currentIndex(), -1);
    EXPECT_EQ(c->width(), 200);
    // The chosen item is code=description; the part before the equals sign goes into the cell.
    r.editors->ComboChange(c, "117=Detector de alarma");
    EXPECT_EQ(cellText(g, 1, 5), "117");
    EXPECT_FALSE(c->isVisible());
    g->setCurrentCell(4, 2);   // name column hides it
    EXPECT_FALSE(c->isVisible());
}

TEST(GridEditors, ChannelColumnOpensItsComboWithOneChosen)
{
    TableRig r;
    QTableWidget* g = r.grid(GridId::SGCentralBC600);
    r.w()->show();
    g->setCurrentCell(2, 3);
    auto* c = r.find<QComboBox>("CBSGBC600");
    ASSERT_TRUE(c->isVisible());
    // Nothing was put in this cell, so the 1 comes from opening the combo. The zone combo opens
    // with no choice, index -1.
    EXPECT_EQ(c->currentText(), "1");
    r.editors->ComboChange(c, "3");
    EXPECT_EQ(cellText(g, 3, 3), "3");
    g->setCurrentCell(2, 1);
    EXPECT_FALSE(c->isVisible());
    g->setCurrentCell(2, 3);
    ASSERT_TRUE(c->isVisible());
    g->verticalScrollBar()->setValue(10);   // a scroll hides it
    EXPECT_FALSE(c->isVisible());
}

TEST(GridEditors, EscInAMessageColumnShowsTheComboAndAChoiceWritesTheDigit)
{
    TableRig r;
    QTableWidget* g = r.grid(GridId::SGEntradesOpc);
    r.w()->show();
    g->setCurrentCell(0, 4);
    auto* c = r.find<QComboBox>("CBSGEntrades");
    // Being on a message column is not enough to open the combo, since text is typed there; Esc is
    // what asks for it.
    EXPECT_FALSE(c->isVisible());
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Escape);
    ASSERT_TRUE(c->isVisible());
    r.editors->ComboChange(c, "2");
    EXPECT_EQ(cellText(g, 4, 1), "2");
}

// Typing into the cell's in-place editor; Enter commits.
void tecleja(QTableWidget* g, int col, int row, const QString& text)
{
    g->setCurrentCell(row - 1, col);
    // An untouched cell may have no item, and editItem needs one to open an editor.
    if (!g->item(row - 1, col))
        g->setItem(row - 1, col, new QTableWidgetItem);
    g->editItem(g->item(row - 1, col));
    QLineEdit* e = nullptr;
    for (auto* l : g->viewport()->findChildren<QLineEdit*>())
        e = l;
    // In a helper a failed ASSERT returns from the helper alone; the calling test carries on to
    // its own checks.
    ASSERT_NE(e, nullptr);
    e->clear();
    // Keys are sent one at a time because setText would bypass the key filter. toLatin1 limits the
    // text to Latin-1 characters.
    for (QChar c : text)
        QTest::keyClick(e, c.toLatin1());
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();   // the commit is queued
}

TEST(GridEditors, TypedKeysGoThroughTheFilter)
{
    TableRig r;
    QTableWidget* g = r.grid(GridId::SGCentralBC600);
    r.w()->show();
    g->setFocus();
    tecleja(g, 6, 1, "ab;c");   // message text
    EXPECT_EQ(cellText(g, 6, 1), "abc");
    // The colon and the x are refused, 1, 2 and 3 go in, and the 4 is refused because the cell
    // already holds three characters.
    tecleja(g, 1, 2, "1:2x34");   // event type
    EXPECT_EQ(cellText(g, 1, 2), "123");

    QApplication::clipboard()->setText("a;b");
    g->setCurrentCell(0, 6);
    // The key goes to the grid with no editor open, so an accepted paste replaces the whole cell:
    // "abc" becomes "Nuevo".
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cellText(g, 6, 1), "abc");   // a separator is never pasted
    QApplication::clipboard()->setText("Nuevo");
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cellText(g, 6, 1), "Nuevo");
}

TEST(GridEditors, WheelScrollsNothing)
{
    TableRig r;
    r.w()->show();
    for (GridId id : {GridId::SGCentralBC600, GridId::SGLlistatZonesAgui, GridId::SGOperadores, GridId::SGHistoric}) {
        QTableWidget* g = r.grid(id);
        // A grid with hardly any rows could not scroll anyway and would pass for the wrong reason.
        if (g->rowCount() < 2)
            g->setRowCount(300);
        g->setCurrentCell(0, 0);
        const int abans = g->verticalScrollBar()->value();
        const QPoint p = g->viewport()->rect().center();
        // Five notches down, at 120 units a notch, sent to the viewport as a real wheel would.
        QWheelEvent ev(p, g->viewport()->mapToGlobal(p), QPoint(), QPoint(0, -120 * 5), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(g->viewport(), &ev);
        EXPECT_EQ(g->verticalScrollBar()->value(), abans) << gridSpec(id).name;
        EXPECT_EQ(g->currentRow(), 0) << gridSpec(id).name;
    }
}

TEST(GridEditors, CBHoraMarkedOnlyWhenTheUserChooses)
{
    TableRig r;
    auto* h = new QComboBox(r.w());
    h->setObjectName("CBHora");
    h->addItems({"(UTC-10:00) Hawaii", "(UTC-09:00) Alaska"});
    // The combo is not passed in, so it must already be in the window under its object name when
    // wire() runs.
    tables::GridEditors ed(r.ctx, r.w(), r.data, [] {});
    ed.wire();
    // setCurrentIndex does not emit activated, the signal Qt keeps for the user's choice, so
    // filling the combo from a read leaves no mark.
    h->setCurrentIndex(1);   // a read
    EXPECT_FALSE(esModificat(r.data, h));
    EXPECT_EQ(r.ctx.st.ncampsModificats, 0);
    emit h->activated(0);
    EXPECT_TRUE(esModificat(r.data, h));
    EXPECT_EQ(r.ctx.st.ncampsModificats, 1);
    emit h->activated(1);
    // A second choice in a field already marked must not count it twice.
    EXPECT_EQ(r.ctx.st.ncampsModificats, 1);
}

} // namespace

namespace {

TEST(GridEditors, OneCellGridsToggleTheirComboOnClick)
{
    TableRig r;
    r.w()->show();
    for (auto [id, nom] : {std::pair{GridId::SGCra, "CBSGCra"}, {GridId::SGBCApp, "CBSGBCApp"}}) {
        auto* c = r.find<QComboBox>(nom);
        r.editors->OneCellClick(r.grid(id));
        ASSERT_TRUE(c->isVisible()) << nom;
        EXPECT_EQ(c->currentText(), "1");
        r.editors->OneCellClick(r.grid(id));
        EXPECT_FALSE(c->isVisible()) << nom;
        // The second click closed the combo, so a third one opens it again before the choice is
        // made.
        r.editors->OneCellClick(r.grid(id));
        r.grid(id)->setCurrentCell(0, 0);
        r.editors->ComboChange(c, "4");
        EXPECT_EQ(cellText(r.grid(id), 0, 1), "4");
    }
}

TEST(GridEditors, DoorComboWritesIntoItsOwnGrid)
{
    TableRig r;
    r.w()->show();
    QTableWidget* g = r.grid(GridId::SGBoto3);
    g->setCurrentCell(1, 2);
    auto* c = r.find<QComboBox>("CBSGBoto3");
    ASSERT_TRUE(c->isVisible());
    r.editors->ComboChange(c, "2");
    EXPECT_EQ(cellText(g, 2, 2), "2");
    // The door grids have the same layout, so the same cell of another door is checked to catch a
    // choice written to the wrong grid.
    EXPECT_EQ(cellText(r.grid(GridId::SGBoto1), 2, 2), "");
}

} // namespace
