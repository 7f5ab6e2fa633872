// The grid descriptions: order, names, sizes, widths at the window's fixed size,
// header texts and labels.
#include <gtest/gtest.h>

#include "config/ConfigData.h"
#include "config/GridTables.h"
#include "grid_fixture.h"

#include <QSet>

using namespace korvel;

namespace {

// Pairs a grid with the column widths expected from columnWidths when it is given the grid's own
// W.
struct WidthCase {
    GridId id;
    QVector<int> widths;   // at the grid's own width W
};

const WidthCase kWidths[] = {
    {GridId::SGOperadores, {115, 115, 115, 115}},
    {GridId::SGCra, {40}},
    {GridId::SGEntrades, {30, 96, 48, 48, 38}},
    {GridId::SGEntradesOpc, {40, 40, 40, 100, 315}},
    {GridId::SGSortides, {30, 57, 57, 57, 57, 57, 57, 57, 57, 57, 57}},
    {GridId::SGSortidesTemps, {30, 87, 43, 43, 43, 35}},
    {GridId::SGSortidesEnt, {30, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 33, 43}},
    {GridId::SGSortidesOpc, {40, 40, 40, 100, 284}},
    {GridId::SGInici, {40, 40, 40, 100, 581}},
    {GridId::SGTest, {92, 60, 80}},
    {GridId::SGTamper, {107, 52, 52, 52, 52, 35}},
    {GridId::SGAlim, {107, 52, 52, 52, 52, 35}},
    {GridId::SGTestOpc, {40, 40, 40, 100, 344}},
    {GridId::SGTamperOpc, {40, 40, 40, 100, 242}},
    {GridId::SGAlimOpc, {40, 40, 40, 100, 242}},
    {GridId::SGPerduaCOM, {140, 40, 40, 40, 100, 441}},
    {GridId::SGCentralAgui, {200, 40, 40, 40, 100, 333}},
    {GridId::SGLlistatZonesAgui, {80, 100, 589}},
    {GridId::SGCentralBC600, {50, 90, 50, 50, 50, 100, 370}},
    {GridId::SGBCApp, {40}},
    {GridId::SGBoto1, {30, 50, 52, 40, 40}},
    {GridId::SGBoto4, {30, 50, 52, 40, 40}},
    {GridId::SGTelefons, {40, 100, 150, 60, 60}},
    {GridId::SGUsuaris, {40, 140, 110, 60, 60, -1}},
    {GridId::SGCentralCofem, {240, 40, 40, 40, 80, 299}},
    {GridId::SGCentralUrano, {240, 40, 40, 40, 80, 263}},
    {GridId::SGCentralSyncro, {50, 90, 50, 50, 50, 100, 370}},
    {GridId::SGCentralAvenarBosch, {50, 80, 50, 50, 50, 80, 400}},
    {GridId::SGCentralSupra, {50, 90, 50, 50, 50, 100, 348}},
    {GridId::SGCentralZafir, {240, 80, 40, 40, 40, 80, 219}},
    {GridId::SGCentralAD300, {50, 90, 50, 50, 50, 100, 367}},
    {GridId::SGCentralID3000, {50, 80, 50, 50, 50, 80, 400}},
    {GridId::SGCentralDetnovCCD, {50, 90, 50, 50, 50, 100, 348}},
    {GridId::SGCentralAD600, {50, 90, 50, 50, 50, 100, 367}},
    {GridId::SGCentralCtec, {50, 90, 50, 50, 50, 100, 367}},
    {GridId::SGCentralMA2000, {50, 90, 50, 50, 50, 100, 370}},
    {GridId::SGCentralJadeBird, {50, 90, 50, 50, 50, 100, 348}},
    {GridId::SGHistoric, {40, 80, 80, 140, 140, 600}},
};

} // namespace

// Compares the whole list at once, so a missing or extra column fails as well as a wrong width.
TEST(GridSpec, WidthsAtTheFixedWindowSize)
{
    for (const WidthCase& c : kWidths) {
        const GridSpec& g = gridSpec(c.id);
        EXPECT_EQ(columnWidths(g, g.W), c.widths) << g.name;
    }
}

// Passes widths other than the grid's own W, to show that columnWidths works from its argument and
// not from the stored W.
TEST(GridSpec, FormulaWidthsFollowTheGridWidth)
{
    const GridSpec& e = gridSpec(GridId::SGEntrades);
    // (300 - 30) div 5 = 54: Alias twice that, the check column takes what is left.
    EXPECT_EQ(columnWidths(e, 300), (QVector<int>{30, 108, 54, 54, 44}));
    // 321 is 30 more than this grid's W of 291. The first column stays at 30 and the last at 35,
    // the three middle ones go from 43 to 48, and the second takes the other 15, from 87 to 102.
    const GridSpec& s = gridSpec(GridId::SGSortidesTemps);
    EXPECT_EQ(columnWidths(s, 321), (QVector<int>{30, 102, 48, 48, 48, 35}));
    // The last column of every event table ends at the grid's right edge.
    for (GridId id : {GridId::SGCentralBC600, GridId::SGCentralAvenarBosch, GridId::SGCentralID3000,
                      GridId::SGCentralSupra, GridId::SGCentralAD300}) {
        const GridSpec& g = gridSpec(id);
        // The widths do not add up to W by themselves, because 40 line widths are left free. For
        // SGCentralBC600 the columns give 50 + 90 + 50 + 50 + 50 + 100 + 370 = 760, and the 40
        // lines make up the rest of its 800.
        int sum = 0;
        for (int w : columnWidths(g, g.W))
            sum += w;
        EXPECT_EQ(sum + 40 * kLineWidth, g.W) << g.name;
    }
}

// Fixes the order of the descriptions, which other code can index by position. A new grid has to
// take the same place in the GridId values, in gridSpecs and in this list.
TEST(GridSpec, OrderNamesAndSizes)
{
    const QStringList names = {
        "SGOperadores", "SGCra", "SGEntrades", "SGEntradesOpc", "SGSortides", "SGSortidesTemps", "SGSortidesEnt",
        "SGSortidesOpc", "SGInici", "SGTest", "SGTamper", "SGAlim", "SGTestOpc", "SGTamperOpc", "SGAlimOpc",
        "SGPerduaCOM", "SGCentralAgui", "SGLlistatZonesAgui", "SGCentralBC600", "SGBCApp", "SGBoto1", "SGBoto2",
        "SGBoto3", "SGBoto4", "SGTelefons", "SGUsuaris", "SGCentralCofem", "SGCentralUrano", "SGCentralSyncro",
        "SGCentralAvenarBosch", "SGCentralSupra", "SGCentralZafir", "SGCentralAD300", "SGCentralID3000",
        "SGCentralDetnovCCD", "SGCentralAD600", "SGCentralCtec", "SGCentralMA2000", "SGCentralJadeBird",
        "SGHistoric"};
    // An assertion that stops the test, because the loop below indexes gridSpecs by the positions
    // of this list.
    ASSERT_EQ(gridSpecs().size(), names.size());
    // One less than the 40 names listed here, the last of which is SGHistoric.
    ASSERT_EQ(kPunterStringGridCount, 39);
    ConfigData d;
    for (int i = 0; i < names.size(); ++i) {
        const GridSpec& g = gridSpecs()[i];
        EXPECT_EQ(QLatin1String(g.name), names[i]);
        // idx(id) must equal the position in the list; inserting a grid in one and not in the
        // other shifts all that follow.
        EXPECT_EQ(idx(g.id), i);
        // cols and the column descriptions are stored separately. Code that runs up to cols and
        // reads columns[col] would go past the end if they disagreed.
        EXPECT_EQ(g.columns.size(), g.cols) << g.name;
        EXPECT_EQ(gridIdOf(names[i]), g.id);
        // A grid may have no shadow, in which case the pointer is null and the size checks are
        // skipped. A shadow may have more columns than the grid shows, but not fewer, or a visible
        // column would have no place in it.
        if (const Shadow* sh = d.shadow(g.id)) {
            EXPECT_EQ(sh->cols(), g.shadowCols) << g.name;
            EXPECT_EQ(sh->rows(), g.shadowRows) << g.name;
            EXPECT_GE(sh->cols(), g.cols) << g.name;
        }
    }
    // An unknown name gives an empty optional, so callers have to test the result before using it.
    EXPECT_FALSE(gridIdOf(QStringLiteral("SGNothing")).has_value());
}

TEST(GridSpec, RowsColumnsAndNumbers)
{
    struct Case { GridId id; int rows, cols; bool fixed; int W, rh, number; };
    const Case cases[] = {
        {GridId::SGOperadores, 17, 4, false, 490, 25, 8501},  {GridId::SGCra, 2, 1, false, 42, 20, 1131},
        {GridId::SGEntrades, 17, 5, true, 270, 22, 3001},     {GridId::SGEntradesOpc, 17, 5, false, 545, 22, 3201},
        {GridId::SGSortides, 5, 11, true, 625, 22, 3301},     {GridId::SGSortidesTemps, 5, 6, true, 291, 22, 3321},
        {GridId::SGSortidesEnt, 5, 18, true, 625, 22, 3311},  {GridId::SGSortidesOpc, 5, 5, false, 514, 22, 3401},
        {GridId::SGInici, 2, 5, false, 811, 20, 3601},        {GridId::SGTest, 2, 3, false, 240, 20, 3502},
        {GridId::SGTamper, 2, 6, false, 362, 20, 3503},       {GridId::SGAlim, 2, 6, false, 362, 20, 3504},
        {GridId::SGTestOpc, 2, 5, false, 572, 20, 3602},      {GridId::SGTamperOpc, 2, 5, false, 472, 20, 3603},
        {GridId::SGAlimOpc, 2, 5, false, 472, 20, 3604},      {GridId::SGPerduaCOM, 6, 6, true, 811, 20, 3605},
        {GridId::SGCentralAgui, 10, 6, true, 793, 22, 9001},  {GridId::SGLlistatZonesAgui, 1024, 3, true, 809, 22, 9101},
        {GridId::SGCentralBC600, 256, 7, true, 800, 22, 9601}, {GridId::SGBCApp, 2, 1, false, 42, 20, 1141},
        {GridId::SGBoto1, 5, 5, true, 220, 20, 4016},         {GridId::SGBoto2, 5, 5, true, 220, 20, 4020},
        {GridId::SGBoto3, 5, 5, true, 220, 20, 4024},         {GridId::SGBoto4, 5, 5, true, 220, 20, 4028},
        {GridId::SGTelefons, 1025, 5, false, 0, 0, 0},        {GridId::SGUsuaris, 1025, 6, false, 0, 0, 0},
        {GridId::SGCentralCofem, 30, 6, true, 779, 25, 9701}, {GridId::SGCentralUrano, 11, 6, true, 723, 25, 9761},
        {GridId::SGCentralSyncro, 256, 7, true, 800, 22, 9601}, {GridId::SGCentralAvenarBosch, 256, 7, true, 800, 22, 9601},
        {GridId::SGCentralSupra, 51, 7, true, 778, 22, 9761}, {GridId::SGCentralZafir, 51, 7, true, 779, 22, 9701},
        {GridId::SGCentralAD300, 50, 7, true, 797, 22, 9701}, {GridId::SGCentralID3000, 256, 7, true, 800, 22, 9601},
        {GridId::SGCentralDetnovCCD, 51, 7, true, 778, 22, 9761}, {GridId::SGCentralAD600, 75, 7, true, 797, 22, 9601},
        {GridId::SGCentralCtec, 75, 7, true, 797, 22, 9601},  {GridId::SGCentralMA2000, 256, 7, true, 800, 22, 9601},
        {GridId::SGCentralJadeBird, 51, 7, true, 778, 22, 9761},
    };
    for (const Case& c : cases) {
        const GridSpec& g = gridSpec(c.id);
        EXPECT_EQ(g.rows, c.rows) << g.name;
        EXPECT_EQ(g.cols, c.cols) << g.name;
        EXPECT_EQ(g.fixedCol, c.fixed) << g.name;
        EXPECT_EQ(g.W, c.W) << g.name;
        EXPECT_EQ(g.rowHeight, c.rh) << g.name;
        EXPECT_EQ(g.number, c.number) << g.name;
    }
}

// The texts are compared exactly, with their leading and trailing spaces, as in "Referencia ".
// "Email" and "EMail" are also different headers, each in its own grid, so tidying one of them
// breaks this test.
TEST(GridSpec, HeaderTexts)
{
    struct Case { GridId id; int col; const char* text; };
    const Case cases[] = {
        {GridId::SGOperadores, 0, "   Operadora"},
        {GridId::SGOperadores, 3, "Password"},
        {GridId::SGTest, 2, "Hora: (hh:mm)"},
        {GridId::SGHistoric, 1, "Fecha"},
        {GridId::SGHistoric, 2, "Hora"},
        {GridId::SGHistoric, 4, "Referencia "},
        {GridId::SGTelefons, 2, "Referencia "},
        {GridId::SGSortidesOpc, 2, "Email"},
        {GridId::SGEntradesOpc, 2, "EMail"},
        {GridId::SGSortidesEnt, 16, "E16"},
        {GridId::SGSortidesEnt, 17, "Todas"},
        {GridId::SGCentralBC600, 1, "Tipo evento"},
        {GridId::SGCentralAgui, 0, ""},
        {GridId::SGPerduaCOM, 5, "Mensaje de fallo/Mensaje de recuperación"},
    };
    // fromUtf8 is needed for the accented text in the last case; the column number must be below
    // the grid's cols, since it indexes columns directly.
    for (const Case& c : cases)
        EXPECT_EQ(headerText(gridSpec(c.id).columns[c.col]), QString::fromUtf8(c.text))
            << gridSpec(c.id).name << " " << c.col;
}

// An empty list means that the grid has no check column at all. In the two wide output grids all
// the columns but the first are check columns: 1 to 10 of 11 in SGSortides, and 1 to 17 of 18 in
// SGSortidesEnt.
TEST(GridSpec, CheckColumns)
{
    struct Case { GridId id; QVector<int> checks; };
    const Case cases[] = {
        {GridId::SGEntrades, {4}},
        {GridId::SGSortides, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {GridId::SGSortidesTemps, {5}},
        {GridId::SGSortidesEnt, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}},
        {GridId::SGTamper, {5}},
        {GridId::SGAlim, {5}},
        {GridId::SGBoto2, {1}},
        {GridId::SGEntradesOpc, {}},
        {GridId::SGCentralBC600, {}},
    };
    for (const Case& c : cases) {
        const GridSpec& g = gridSpec(c.id);
        // Collects all the check columns before comparing, so a column wrongly reported as a check
        // fails as well as a missing one.
        QVector<int> got;
        for (int col = 0; col < g.cols; ++col)
            if (g.isCheck(col))
                got << col;
        EXPECT_EQ(got, c.checks) << g.name;
    }
}

TEST(GridSpec, Labels)
{
    // For this grid and for Cofem, Urano and PerduaCOM there is one label fewer than rows, which
    // leaves row 0 for the header: 10 rows and 9 labels here. SGCentralZafir is different, with 42
    // labels for 51 rows.
    EXPECT_EQ(gridSpec(GridId::SGCentralAgui).labels.size(), 9);
    EXPECT_EQ(gridSpec(GridId::SGCentralCofem).labels.size(), 29);
    EXPECT_EQ(gridSpec(GridId::SGCentralUrano).labels.size(), 10);
    EXPECT_EQ(gridSpec(GridId::SGCentralZafir).labels.size(), 42);
    EXPECT_EQ(gridSpec(GridId::SGPerduaCOM).labels.size(), 5);

    // labelText counts from 1, so the last valid index equals the number of labels: 9 here gives
    // the last one. Leading spaces belong to the text.
    EXPECT_EQ(labelText(GridId::SGCentralAgui, 1), QStringLiteral("Alarma"));
    EXPECT_EQ(labelText(GridId::SGCentralAgui, 9), QStringLiteral(" Fallo de tierra"));
    EXPECT_EQ(labelText(GridId::SGCentralCofem, 15), QStringLiteral("Relé Aborto"));
    EXPECT_EQ(labelText(GridId::SGCentralZafir, 42), QStringLiteral(" Zona anulada"));
    EXPECT_EQ(labelText(GridId::SGPerduaCOM, 5), QStringLiteral("Pérdida COM"));
    // The third argument is the panel's name and can change the wording of a row. Row 10 of this
    // grid reads differently for "Urano" and for "Komttech 2".
    EXPECT_EQ(labelText(GridId::SGCentralUrano, 10, QStringLiteral("Urano")), QStringLiteral(" Sirenas fallo/anuladas"));
    EXPECT_EQ(labelText(GridId::SGCentralUrano, 10, QStringLiteral("Komttech 2")), QStringLiteral(" Av. sirenas anuladas"));
    EXPECT_EQ(labelText(GridId::SGCentralUrano, 9, QStringLiteral("Komttech")), QStringLiteral(" Avería de la central fallo 220V"));
    // One past the 42 labels of this grid gives an empty string and not an out-of-range access, so
    // rows without a label can be asked for too.
    EXPECT_EQ(labelText(GridId::SGCentralZafir, 43), QString());
}
