// Table rows on the link: row keys, the row reader, row values, check-column flags,
// the next-modified-row walk with its table erases and the echo check.
#include <gtest/gtest.h>

#include "config/ConfigData.h"
#include "config/PageResets.h"
#include "config/TableRows.h"
#include "core/Context.h"
#include "grid_fixture.h"

using namespace korvel;
using korvel::test::GridRoot;

namespace {

// Fixture for the row tests. The widget cells come from GridRoot, their shadow copies and tick
// flags from ConfigData, and the walk's position from ctx.st. Both link pointers in the context
// lead to the same recording link, so a test finds sent commands in remote.texts whichever pointer
// was used.
struct Tables : ::testing::Test {
    GridRoot gr;
    ConfigData d;
    Context ctx;
    RecordingLink remote;

    void SetUp() override
    {
        // Resetting every grid that has a spec puts cells, shadows and marks in a common starting
        // state. Without it a leftover difference between a cell and its shadow would count as a
        // modified row.
        for (const GridSpec& g : gridSpecs())
            resetGrid(gr.w(), d, g.id);
        ctx.remote = &remote;
        ctx.remoteLink = &remote;
        ctx.st.connex_remota = QStringLiteral("MQTT");
    }

    // cell() reads the widget and shadow() the copy in ConfigData, both as (column, row). They are
    // kept apart because the tests make the two differ on purpose: that difference is what makes a
    // row count as modified.
    QTableWidget* grid(GridId id) const { return gr.grid(id); }
    QString cell(GridId id, int col, int row) const { return cellText(grid(id), col, row); }
    QString shadow(GridId id, int col, int row) const { return (*d.shadow(id))(col, row); }
    // The tag is the decimal row number, not the hexadecimal key: row 10 of SGOperadores is tag
    // 8510, although its key is 850A. The central name matters where the width of the code depends
    // on the panel model.
    void read(GridId id, const QString& value, int tag, const QString& central = QString())
    {
        Llegir_StringGrid(grid(id), value, tag, d, central);
    }
    // A full write's walk over every table.
    void startWalk()
    {
        // The position consists of a table index and a row counted from 1. The limits 0 and 0x9FFF
        // (40959) lie outside the table numbers used here, so neither limit leaves a table out.
        ctx.st.punteri = 0;
        ctx.st.punterfila = 1;
        ctx.st.camp_inici = 0;
        ctx.st.camp_final = 0x9FFF;
        ctx.st.esborra_zones = false;
        ctx.st.puntercamp = QStringLiteral("StringGrid");
    }
    // The position stays in ctx.st between calls, so a second call goes on from where the first
    // stopped. A test has to advance punterfila itself to get past a row it has confirmed.
    TGravaSG next() { return Grava_StringGrid(ctx, gr.w(), d); }
};

} // namespace

TEST(RowKeys, FirstAndLastRowOfEachFamily)
{
    // The digits of the base number are read as hexadecimal and row - 1 is added: 8501 with row 10
    // gives 0x8501 + 9 = 850A, and 9101 with row 1023 gives 0x9101 + 0x3FE = 94FF. The SGBoto
    // grids differ, as their last two digits are a decimal offset: 4016 gives 4010 because 16 is
    // 0x10, and row 4 of 4024 gives 401B because 24 + 3 = 27 is 0x1B.
    struct Case { GridId id; int number; int row; const char* key; };
    const Case cases[] = {
        {GridId::SGOperadores, 8501, 1, "8501"},       {GridId::SGOperadores, 8501, 10, "850A"},
        {GridId::SGOperadores, 8501, 16, "8510"},      {GridId::SGCra, 1131, 1, "1131"},
        {GridId::SGEntrades, 3001, 1, "3001"},         {GridId::SGEntrades, 3001, 16, "3010"},
        {GridId::SGEntradesOpc, 3201, 16, "3210"},     {GridId::SGSortides, 3301, 4, "3304"},
        {GridId::SGSortidesEnt, 3311, 4, "3314"},      {GridId::SGSortidesTemps, 3321, 4, "3324"},
        {GridId::SGSortidesOpc, 3401, 4, "3404"},      {GridId::SGInici, 3601, 1, "3601"},
        {GridId::SGTest, 3502, 1, "3502"},             {GridId::SGTamper, 3503, 1, "3503"},
        {GridId::SGAlim, 3504, 1, "3504"},             {GridId::SGTestOpc, 3602, 1, "3602"},
        {GridId::SGTamperOpc, 3603, 1, "3603"},        {GridId::SGAlimOpc, 3604, 1, "3604"},
        {GridId::SGPerduaCOM, 3605, 1, "3605"},        {GridId::SGPerduaCOM, 3605, 5, "3609"},
        {GridId::SGCentralAgui, 9001, 9, "9009"},      {GridId::SGLlistatZonesAgui, 9101, 1, "9101"},
        {GridId::SGLlistatZonesAgui, 9101, 1023, "94FF"}, {GridId::SGCentralBC600, 9601, 255, "96FF"},
        {GridId::SGCentralMA2000, 9601, 1, "9601"},    {GridId::SGCentralAD600, 9601, 74, "964A"},
        {GridId::SGCentralCtec, 9601, 74, "964A"},     {GridId::SGBCApp, 1141, 1, "1141"},
        {GridId::SGBoto1, 4016, 1, "4010"},            {GridId::SGBoto1, 4016, 4, "4013"},
        {GridId::SGBoto2, 4020, 1, "4014"},            {GridId::SGBoto3, 4024, 4, "401B"},
        {GridId::SGBoto4, 4028, 1, "401C"},            {GridId::SGBoto4, 4028, 4, "401F"},
        {GridId::SGCentralCofem, 9701, 29, "971D"},    {GridId::SGCentralAD300, 9701, 49, "9731"},
        {GridId::SGCentralZafir, 9701, 50, "9732"},    {GridId::SGCentralUrano, 9761, 1, "9761"},
        {GridId::SGCentralUrano, 9761, 10, "976A"},    {GridId::SGCentralSupra, 9761, 50, "9792"},
        {GridId::SGCentralDetnovCCD, 9761, 1, "9761"}, {GridId::SGCentralJadeBird, 9761, 50, "9792"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rowKey(c.id, c.number, c.row), QLatin1String(c.key)) << gridSpec(c.id).name << " row " << c.row;
    // Row numbers, unlike keys, are plain decimal sums: 8501 + 9 = 8510 and 9101 + 1022 = 10123.
    // Mixing up the two forms would address a different row from the tenth row on.
    EXPECT_EQ(rowNumber(8501, 10), 8510);
    EXPECT_EQ(rowNumber(9101, 1023), 10123);
}

TEST_F(Tables, RowKeyOfABoundGrid)
{
    // This overload takes just the widget and a row, so the base number has to be found from the
    // grid. Row 2 of SGBoto3 is 24 + 1 = 25, or 0x19; row 650 of the zone list is 0x9101 + 0x289.
    EXPECT_EQ(rowKey(grid(GridId::SGBoto3), 2), QStringLiteral("4019"));
    EXPECT_EQ(rowKey(grid(GridId::SGLlistatZonesAgui), 650), QStringLiteral("938A"));
}

TEST_F(Tables, ReadingAnInputsRow)
{
    // Set beforehand so that the test can see the read remove it.
    d.setMark(GridId::SGEntrades, 1, 1);
    // The order of the fields is not the order of the columns. The description comes last in the
    // value but goes to column 1, the first three fields go to columns 2 to 4, and column 0 shows
    // the row number.
    read(GridId::SGEntrades, QStringLiteral("20;4;1;Pasillo"), 3001);
    EXPECT_EQ(cell(GridId::SGEntrades, 0, 1), QStringLiteral("1"));
    EXPECT_EQ(cell(GridId::SGEntrades, 1, 1), QStringLiteral("Pasillo"));
    EXPECT_EQ(cell(GridId::SGEntrades, 2, 1), QStringLiteral("20"));
    EXPECT_EQ(cell(GridId::SGEntrades, 3, 1), QStringLiteral("4"));
    EXPECT_EQ(cell(GridId::SGEntrades, 4, 1), QStringLiteral("1"));
    EXPECT_EQ(shadow(GridId::SGEntrades, 4, 1), QStringLiteral("1"));
    // The tick is kept a second time as bits: 1 is ticked and 2 is changed. A read leaves the
    // changed bit clear, so the value here is exactly 1.
    EXPECT_EQ(d.EntradesNO[1], 1);
    EXPECT_FALSE(d.marked(GridId::SGEntrades, 1, 1));
    EXPECT_EQ(modifiedColumn(grid(GridId::SGEntrades), GridId::SGEntrades, d, 1), -1);

    // A click on the NO cell: tick inverted, bit 1 set, the new value in the shadow.
    d.EntradesNO[1] = (d.EntradesNO[1] ^ kFlagTicked) | kFlagChanged;
    // Just the shadow gets the new tick; the widget cell keeps its old text until the echo is
    // read.
    d.Entrades(4, 1) = QStringLiteral("0");
    // Inverting the ticked bit turns 1 into 0, and adding the changed bit gives 2: not ticked, not
    // yet confirmed.
    EXPECT_EQ(d.EntradesNO[1], 2);
    EXPECT_EQ(modifiedColumn(grid(GridId::SGEntrades), GridId::SGEntrades, d, 1), 4);
    // The third field is 0 although the cell still says 1, because tick columns are taken from the
    // shadow when a value is built. The text columns come from the widget.
    EXPECT_EQ(rowValue(grid(GridId::SGEntrades), GridId::SGEntrades, d, 1), QStringLiteral("20;4;0;Pasillo"));
    EXPECT_EQ(cell(GridId::SGEntrades, 4, 1), QStringLiteral("1"));

    // The confirmed echo clears the changed bit.
    read(GridId::SGEntrades, QStringLiteral("20;4;0;Pasillo"), 3001);
    EXPECT_EQ(d.EntradesNO[1], 0);
    EXPECT_EQ(cell(GridId::SGEntrades, 4, 1), QStringLiteral("0"));
}

TEST_F(Tables, RowReaderCases)
{
    struct Cell { int col; int row; const char* text; };
    // The grid passed in and the grid that receives the row can differ. SGTest, SGTamper and
    // SGAlim share one family of numbers, so tag 3503 read through SGTest lands in SGTamper and
    // 3504 in SGAlim; SGTestOpc with 3604 lands in SGAlimOpc in the same way.
    struct Case {
        GridId id;
        const char* value;
        int tag;
        const char* central;
        GridId target;          // grid the row lands in
        std::vector<Cell> cells;
    };
    // Codes before the colon are padded with zeros to a width set by the table: 5 becomes 0005 for
    // BC600 but 05 for BC216, 7 becomes 007 for SGCentralSupra, and SGCentralZafir keeps 5. A
    // longer code such as 12345 is not cut. SGSortides takes one character per column and fills
    // missing ones with 0. In SGSortidesEnt the first field goes to column 17 and the digits after
    // it to columns 1 to 16.
    const Case cases[] = {
        {GridId::SGCentralBC600, "5:1;0;0;000;Fuego", 9601, "BC600", GridId::SGCentralBC600,
         {{1, 1, "0005"}, {2, 1, "1"}, {3, 1, "0"}, {4, 1, "0"}, {5, 1, "000"}, {6, 1, "Fuego"}}},
        {GridId::SGCentralBC600, "5:1;0;0;000;Fuego", 9602, "BC216", GridId::SGCentralBC600,
         {{1, 2, "05"}, {6, 2, "Fuego"}}},
        {GridId::SGCentralSupra, "7:2", 9761, "", GridId::SGCentralSupra, {{1, 1, "007"}, {2, 1, "2"}, {3, 1, ""}}},
        {GridId::SGCentralID3000, "12345:1", 9601, "", GridId::SGCentralID3000, {{1, 1, "12345"}}},
        {GridId::SGCentralMA2000, "3:1", 9601, "", GridId::SGCentralMA2000, {{1, 1, "0003"}}},
        {GridId::SGCentralZafir, "5:1;2", 9701, "", GridId::SGCentralZafir, {{1, 1, "5"}, {2, 1, "1"}, {3, 1, "2"}}},
        // No ":" in the first field: all of it is the code, App stays empty.
        {GridId::SGCentralSyncro, "9;1;1", 9601, "", GridId::SGCentralSyncro,
         {{1, 1, "09"}, {2, 1, ""}, {3, 1, "1"}, {4, 1, "1"}}},
        {GridId::SGCentralAD600, ";1", 9601, "", GridId::SGCentralAD600, {{1, 1, ""}, {2, 1, ""}, {3, 1, "1"}}},
        {GridId::SGSortides, "1010000001", 3302, "", GridId::SGSortides,
         {{1, 2, "1"}, {2, 2, "0"}, {3, 2, "1"}, {9, 2, "0"}, {10, 2, "1"}}},
        {GridId::SGSortides, "1", 3301, "", GridId::SGSortides, {{1, 1, "1"}, {2, 1, "0"}, {10, 1, "0"}}},
        {GridId::SGSortidesEnt, "1;1100", 3311, "", GridId::SGSortidesEnt,
         {{1, 1, "1"}, {2, 1, "1"}, {3, 1, "0"}, {16, 1, "0"}, {17, 1, "1"}}},
        {GridId::SGSortidesEnt, "1", 3312, "", GridId::SGSortidesEnt, {{1, 2, "0"}, {16, 2, "0"}, {17, 2, "1"}}},
        {GridId::SGSortidesTemps, "5;10;20;1;Sirena", 3324, "", GridId::SGSortidesTemps,
         {{1, 4, "Sirena"}, {2, 4, "5"}, {3, 4, "10"}, {4, 4, "20"}, {5, 4, "1"}}},
        {GridId::SGTest, "24;08:30;Semanal", 3502, "", GridId::SGTest,
         {{0, 1, "Semanal"}, {1, 1, "24"}, {2, 1, "08:30"}}},
        {GridId::SGTest, "10;20;30;40;1;Caja", 3503, "", GridId::SGTamper,
         {{0, 1, "Caja"}, {1, 1, "10"}, {4, 1, "40"}, {5, 1, "1"}}},
        {GridId::SGTest, "1;2;3;4;0;Fuente", 3504, "", GridId::SGAlim, {{0, 1, "Fuente"}, {5, 1, "0"}}},
        {GridId::SGTestOpc, "1;0;2;E123;Alim", 3604, "", GridId::SGAlimOpc, {{0, 1, "1"}, {3, 1, "E123"}, {4, 1, "Alim"}}},
        {GridId::SGOperadores, "Movistar;apn;u;p;", 8510, "", GridId::SGOperadores,
         {{0, 10, "Movistar"}, {1, 10, "apn"}, {3, 10, "p"}}},
        {GridId::SGCra, "3", 1131, "", GridId::SGCra, {{0, 1, "3"}}},
        {GridId::SGBoto2, "1;3;10;20", 4022, "", GridId::SGBoto2, {{1, 3, "1"}, {2, 3, "3"}, {4, 3, "20"}}},
        {GridId::SGLlistatZonesAgui, "Pasillo", 9750, "", GridId::SGLlistatZonesAgui,
         {{0, 650, "650"}, {1, 650, ""}, {2, 650, "Pasillo"}}},
        {GridId::SGLlistatZonesAgui, "110;Cocina", 9101, "", GridId::SGLlistatZonesAgui, {{1, 1, "110"}, {2, 1, "Cocina"}}},
        // Fewer fields leave the rest empty; extra fields are ignored.
        {GridId::SGEntradesOpc, "1;2", 3201, "", GridId::SGEntradesOpc, {{0, 1, "1"}, {1, 1, "2"}, {4, 1, ""}}},
        {GridId::SGCentralAgui, "1;1;1;A1;Msg;extra", 9002, "", GridId::SGCentralAgui,
         {{0, 2, " Avería"}, {1, 2, "1"}, {4, 2, "A1"}, {5, 2, "Msg"}}},
        // An empty value empties the row.
        {GridId::SGEntrades, "", 3002, "", GridId::SGEntrades, {{1, 2, ""}, {2, 2, ""}, {4, 2, "0"}}},
    };
    for (const Case& c : cases) {
        // The grids are not reset between cases. Each case therefore uses a row of its own, and
        // the flags can still be checked after the loop.
        read(c.id, QLatin1String(c.value), c.tag, QLatin1String(c.central));
        for (const Cell& e : c.cells) {
            EXPECT_EQ(cell(c.target, e.col, e.row), QString::fromUtf8(e.text))
                << c.value << " -> " << gridSpec(c.target).name << " (" << e.col << "," << e.row << ")";
            // Cell and shadow must agree after a read, otherwise the row just received would be
            // found as modified and written back.
            EXPECT_EQ(shadow(c.target, e.col, e.row), QString::fromUtf8(e.text)) << c.value;
        }
    }
    // The flags come from the same reads as the cells. TamperNO is the fifth field of
    // 10;20;30;40;1;Caja, and SortidesOpc(3, 2) is the third character of 1010000001, read into
    // row 2.
    EXPECT_EQ(d.TamperNO, 1);
    EXPECT_EQ(d.AlimNO, 0);
    EXPECT_EQ(d.SortidesOpc(3, 2), 1);
    EXPECT_EQ(d.SortidesOpc(2, 2), 0);
    EXPECT_EQ(d.SortidesEntOpc(17, 1), 1);
    EXPECT_EQ(d.SortidesTempsOpc[4], 1);
    EXPECT_EQ(d.ABoto2Opc[3], 1);
}

TEST_F(Tables, ZoneAddressLineIsIgnored)
{
    // 9750 is also the panel address parameter: a lone integer there is not a zone.
    read(GridId::SGLlistatZonesAgui, QStringLiteral("12"), 9750);
    // 9750 is row 650, since 9750 - 9101 + 1 = 650. The row stays empty here, while the text
    // Pasillo under the same number is stored as a description in the reader cases.
    EXPECT_EQ(cell(GridId::SGLlistatZonesAgui, 2, 650), QString());
    // The exception is tied to that one number: on the next row the same lone integer is taken as
    // a description.
    read(GridId::SGLlistatZonesAgui, QStringLiteral("12"), 9751);
    EXPECT_EQ(cell(GridId::SGLlistatZonesAgui, 2, 651), QStringLiteral("12"));
}

TEST_F(Tables, RowsBeyondTheGridOrTheShadow)
{
    // The Urano reading window is one row larger than the grid: shadow only.
    read(GridId::SGCentralUrano, QStringLiteral("1;1;1;00;Extra"), 9771);
    // Tag 9771 is row 9771 - 9761 + 1 = 11. The reader must not add a row to the widget for it,
    // and the text goes to the shadow alone.
    EXPECT_EQ(grid(GridId::SGCentralUrano)->rowCount(), 10);
    EXPECT_EQ(shadow(GridId::SGCentralUrano, 5, 11), QStringLiteral("Extra"));
    // Past the shadow array: nothing happens.
    read(GridId::SGCentralUrano, QStringLiteral("1;1;1;00;Lost"), 9761 + 20);
    read(GridId::SGOperadores, QStringLiteral("a;b;c;d;"), 8501 + 30);
    // One below the base number gives row 0, which must not spill over into row 1.
    read(GridId::SGEntrades, QStringLiteral("1;2;1;X"), 3000);
    EXPECT_EQ(cell(GridId::SGEntrades, 1, 1), QString());
    // Operators rows 17 to 20 live in the shadow only.
    read(GridId::SGOperadores, QStringLiteral("a;b;c;d;"), 8518);
    // Tag 8518 is row 18, beyond the 16 rows whose keys are checked above.
    EXPECT_EQ(shadow(GridId::SGOperadores, 0, 18), QStringLiteral("a"));
}

TEST_F(Tables, ReadingClearsMarksWhereTheTableSays)
{
    // Whether a read removes a changed-cell mark depends on the table. This is a separate property
    // from whether a mark causes a write: SGCentralCofem clears its marks here, yet in the walk
    // test below a mark there does not get the row written.
    struct Case { GridId id; const char* value; int tag; int row; bool cleared; };
    const Case cases[] = {
        {GridId::SGCentralCofem, "1;1;1;00;M", 9701, 1, true},
        {GridId::SGCentralBC600, "1:1;1;1;00;M", 9601, 1, true},
        {GridId::SGTamper, "1;2;3;4;1;T", 3503, 1, true},
        {GridId::SGCentralAgui, "1;1;1;00;M", 9001, 1, false},
        {GridId::SGPerduaCOM, "1;1;1;00;M", 3605, 1, false},
        {GridId::SGEntradesOpc, "1;1;1;00;M", 3201, 1, false},
    };
    for (const Case& c : cases) {
        // Marking column 2 of the row about to be read leaves the read as the one thing that can
        // clear it.
        d.setMark(c.id, 2, c.row);
        read(c.id, QLatin1String(c.value), c.tag);
        EXPECT_EQ(d.marked(c.id, 2, c.row), !c.cleared) << gridSpec(c.id).name;
    }
}

TEST_F(Tables, ReadingSetsFlagsToExactlyTickedOrNot)
{
    // Starts at 3, ticked and changed. Reading 0 must give 0, so the reader assigns the flag and
    // does not merge it with the old bits.
    d.SortidesOpc(1, 1) = kFlagTicked | kFlagChanged;
    // The opposite case: changed but not ticked, on row 2, which is tag 4017. The first field is
    // 7, and it is stored as a plain tick: the flag becomes 1 and the cell shows 1, not 7.
    d.ABoto1Opc[2] = kFlagChanged;
    read(GridId::SGSortides, QStringLiteral("0"), 3301);
    read(GridId::SGBoto1, QStringLiteral("7;1;2;3"), 4017);
    EXPECT_EQ(d.SortidesOpc(1, 1), 0);
    EXPECT_EQ(d.ABoto1Opc[2], kFlagTicked);
    EXPECT_EQ(cell(GridId::SGBoto1, 1, 2), QStringLiteral("1"));
}

TEST_F(Tables, RowValues)
{
    struct Cell { int col; const char* text; };
    // The widget and the shadow are filled separately to show which of them supplies a column. The
    // full value is the row joined with its separators; the sent value can be empty instead when
    // no field holds anything. SGOperadores and SGAlim keep their bare separators even then.
    struct Case {
        GridId id;
        int row;
        std::vector<Cell> cells;    // grid cells
        std::vector<Cell> shadows;  // shadow entries that differ
        const char* full;
        const char* sent;
    };
    // In SGEntrades row 3 the cell says 0 and the shadow 1, and the value carries 1. An empty tick
    // is treated differently per table: SGSortides row 2 loses the character and sends nine
    // digits, while SGSortidesEnt writes 0 and keeps its sixteen. Central tables join code and App
    // with a colon, as in 0005:1.
    const Case cases[] = {
        {GridId::SGOperadores, 1, {}, {}, ";;;;", ";;;;"},
        {GridId::SGOperadores, 2, {{0, "Orange"}, {1, "apn"}, {2, "u"}, {3, "p"}}, {}, "Orange;apn;u;p;", "Orange;apn;u;p;"},
        {GridId::SGCra, 1, {{0, "2"}}, {}, "2", "2"},
        {GridId::SGEntrades, 1, {{4, ""}}, {{4, ""}}, ";;;", ""},
        {GridId::SGEntrades, 3, {{1, "Puerta"}, {2, "5"}, {3, "6"}, {4, "0"}}, {{4, "1"}}, "5;6;1;Puerta", "5;6;1;Puerta"},
        {GridId::SGEntradesOpc, 1, {}, {}, ";;;;", ""},
        {GridId::SGSortides, 1, {}, {{1, "1"}, {10, "1"}}, "1000000001", "1000000001"},
        {GridId::SGSortides, 2, {}, {{5, ""}}, "000000000", "000000000"},
        {GridId::SGSortidesTemps, 2, {{1, "Luz"}, {2, "1"}, {3, "2"}, {4, "3"}}, {{5, "1"}}, "1;2;3;1;Luz", "1;2;3;1;Luz"},
        {GridId::SGSortidesEnt, 1, {}, {{17, "1"}, {2, "1"}, {16, ""}}, "1;0100000000000000", "1;0100000000000000"},
        {GridId::SGTest, 1, {{0, "Test"}, {1, "24"}, {2, "10:00"}}, {}, "24;10:00;Test", "24;10:00;Test"},
        {GridId::SGTest, 1, {{0, ""}, {1, ""}, {2, ""}}, {}, ";;", ""},
        {GridId::SGTamper, 1, {{0, "Caja"}, {1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}}, {{5, "1"}}, "1;2;3;4;1;Caja", "1;2;3;4;1;Caja"},
        {GridId::SGAlim, 1, {}, {{5, ""}}, ";;;;;", ";;;;;"},
        {GridId::SGPerduaCOM, 2, {{1, "1"}, {5, "GSM"}}, {}, "1;;;;GSM", "1;;;;GSM"},
        {GridId::SGCentralUrano, 1, {}, {}, ";;;;", ""},
        {GridId::SGLlistatZonesAgui, 5, {{1, "110"}, {2, "Sala"}}, {}, "110;Sala", "110;Sala"},
        {GridId::SGLlistatZonesAgui, 6, {}, {}, ";", ""},
        {GridId::SGBoto1, 1, {{2, "3"}, {3, "10"}, {4, "+5"}}, {{1, "1"}}, "1;3;10;+5", "1;3;10;+5"},
        {GridId::SGBoto1, 2, {}, {{1, ""}}, ";;;", ""},
        {GridId::SGCentralBC600, 1, {{1, "0005"}, {2, "1"}, {6, "Fuego"}}, {}, "0005:1;;;;Fuego", "0005:1;;;;Fuego"},
        {GridId::SGCentralJadeBird, 3, {}, {}, ":;;;;", ""},
    };
    // Rows are not reset between cases. The second SGTest case reuses row 1, which is why it
    // writes empty strings over the texts of the first.
    for (const Case& c : cases) {
        for (const Cell& e : c.cells)
            setCellText(grid(c.id), e.col, c.row, QString::fromUtf8(e.text));
        for (const Cell& e : c.shadows)
            (*d.shadow(c.id))(e.col, c.row) = QString::fromUtf8(e.text);
        EXPECT_EQ(fullRowValue(grid(c.id), c.id, d, c.row), QString::fromUtf8(c.full)) << gridSpec(c.id).name;
        EXPECT_EQ(rowValue(grid(c.id), c.id, d, c.row), QString::fromUtf8(c.sent)) << gridSpec(c.id).name;
        // The echo is compared with the sent form, not the full one: an empty SGCentralUrano row
        // is confirmed by an empty string although its full value is four semicolons.
        EXPECT_TRUE(Verifica_StringGrid(grid(c.id), QString::fromUtf8(c.sent), c.row, d)) << gridSpec(c.id).name;
        EXPECT_FALSE(Verifica_StringGrid(grid(c.id), QStringLiteral("x"), c.row, d)) << gridSpec(c.id).name;
    }
}

TEST_F(Tables, ReadThenRebuildGivesTheSameValue)
{
    struct Case { GridId id; const char* value; int tag; };
    // The values are in the form the reader stores, so they can come back unchanged. The
    // SGCentralID3000 code is already four digits wide; a code that gets padded on reading would
    // be rebuilt with the added zeros.
    const Case cases[] = {
        {GridId::SGEntrades, "20;4;1;Pasillo", 3001},
        {GridId::SGSortidesTemps, "1;2;3;0;Luz", 3322},
        {GridId::SGSortides, "0101010101", 3303},
        {GridId::SGSortidesEnt, "0;1111000011110000", 3314},
        {GridId::SGTamper, "10;20;30;40;1;Caja", 3503},
        {GridId::SGTest, "24;08:30;Semanal", 3502},
        {GridId::SGCentralCofem, "1;0;2;E130;Pulsador", 9705},
        {GridId::SGCentralID3000, "0012:1;0;0;E110;Fuego", 9610},
        {GridId::SGBoto3, "1;4;10;20", 4026},
        {GridId::SGOperadores, "A;B;C;D;", 8503},
        {GridId::SGLlistatZonesAgui, "111;Humo", 9200},
    };
    for (const Case& c : cases) {
        read(c.id, QLatin1String(c.value), c.tag);
        // Reverses the row numbering: 9200 - 9101 + 1 = 100 for the zone list, 4026 - 4024 + 1 = 3
        // for SGBoto3.
        const int row = c.tag - gridSpec(c.id).number + 1;
        EXPECT_EQ(rowValue(grid(c.id), c.id, d, row), QLatin1String(c.value)) << gridSpec(c.id).name;
        // No modified column is left, so a row that has just been read is not offered to the next
        // write.
        EXPECT_EQ(modifiedColumn(grid(c.id), c.id, d, row), -1) << gridSpec(c.id).name;
    }
}

TEST_F(Tables, NothingModifiedWalksEveryTable)
{
    startWalk();
    const TGravaSG r = next();
    EXPECT_FALSE(r.camp_trobat);
    // The end of the walk is the index one past the last table, with the row set back to 1 for the
    // next start.
    EXPECT_EQ(ctx.st.punteri, kPunterStringGridCount);
    EXPECT_EQ(ctx.st.punterfila, 1);
    EXPECT_TRUE(remote.texts.isEmpty());
}

TEST_F(Tables, WalkFindsRowsInWriteOrderUntilConfirmed)
{
    // The cells are set in the widget alone, so they differ from their shadows without any mark.
    // That is enough for the walk to find these rows.
    setCellText(grid(GridId::SGEntradesOpc), 4, 3, QStringLiteral("Hola"));
    setCellText(grid(GridId::SGEntradesOpc), 0, 5, QStringLiteral("1"));
    setCellText(grid(GridId::SGCentralSupra), 6, 2, QStringLiteral("Fuego"));
    startWalk();

    TGravaSG r = next();
    ASSERT_TRUE(r.camp_trobat);
    EXPECT_EQ(r.camp, QStringLiteral("3203"));
    EXPECT_EQ(r.valor, QStringLiteral(";;;;Hola"));
    EXPECT_EQ(ctx.st.punteri, idx(GridId::SGEntradesOpc));
    EXPECT_EQ(ctx.st.punterfila, 3);

    // Not confirmed yet: the same row again.
    r = next();
    EXPECT_EQ(r.camp, QStringLiteral("3203"));

    // The engine confirms the echo and moves on.
    ASSERT_TRUE(Verifica_StringGrid(grid(GridId::SGEntradesOpc), r.valor, ctx.st.punterfila, d));
    // Reading the echo copies the value into the shadow, so cell and shadow agree again and the
    // row stops counting as modified. The check has to come first, because this read overwrites
    // the row it compares.
    read(GridId::SGEntradesOpc, r.valor, rowNumber(3201, ctx.st.punterfila));
    ++ctx.st.punterfila;
    r = next();
    // Row 4 holds no change and is passed over, so the key goes from 3203 to 3205.
    EXPECT_EQ(r.camp, QStringLiteral("3205"));
    EXPECT_EQ(r.valor, QStringLiteral("1;;;;"));
    read(GridId::SGEntradesOpc, r.valor, rowNumber(3201, ctx.st.punterfila));
    ++ctx.st.punterfila;

    r = next();
    EXPECT_EQ(r.camp, QStringLiteral("9762"));
    EXPECT_EQ(r.valor, QStringLiteral(":;;;;Fuego"));
    read(GridId::SGCentralSupra, r.valor, rowNumber(9761, ctx.st.punterfila));
    ++ctx.st.punterfila;

    EXPECT_FALSE(next().camp_trobat);
}

TEST_F(Tables, WalkKeepsToTheNumberRange)
{
    // One change in a table below the limit and one above it, so the result tells which table was
    // left out.
    setCellText(grid(GridId::SGCra), 0, 1, QStringLiteral("1"));
    setCellText(grid(GridId::SGEntrades), 1, 1, QStringLiteral("A"));
    startWalk();
    ctx.st.camp_inici = 1131;     // bounds are exclusive
    TGravaSG r = next();
    // SGCra has number 1131, the same as the lower limit, and is skipped although its row is
    // modified. The first row offered is therefore the one in SGEntrades.
    EXPECT_EQ(r.camp, QStringLiteral("3001"));
    startWalk();
    ctx.st.camp_final = 0;         // a page write: no table in range
    EXPECT_FALSE(next().camp_trobat);
}

TEST_F(Tables, ChangedCellMarksCountOnlyWhereTheTableSays)
{
    struct Case { GridId id; int col; bool written; };
    const Case cases[] = {
        {GridId::SGCentralBC600, 3, true},
        {GridId::SGEntrades, 2, true},
        {GridId::SGSortides, 4, true},
        {GridId::SGBoto2, 3, true},
        {GridId::SGCentralJadeBird, 6, true},
        {GridId::SGCentralCofem, 3, false},
        {GridId::SGCentralAgui, 3, false},
        {GridId::SGEntradesOpc, 2, false},
        {GridId::SGCentralZafir, 3, false},
    };
    // Without this reset the mark of the previous case would still be there, and the walk could
    // stop on that row instead.
    for (const Case& c : cases) {
        for (const GridSpec& g : gridSpecs())
            resetGrid(gr.w(), d, g.id);
        // The texts stay equal to their shadows, so the mark is the only possible reason to write
        // the row.
        d.setMark(c.id, c.col, 2);
        startWalk();
        const TGravaSG r = next();
        EXPECT_EQ(r.camp_trobat, c.written) << gridSpec(c.id).name;
        if (c.written) {
            EXPECT_EQ(r.camp, rowKey(c.id, gridSpec(c.id).number, 2)) << gridSpec(c.id).name;
            EXPECT_EQ(ctx.st.punteri, idx(c.id));
        }
    }
}

TEST_F(Tables, MarkedEmptyRowEndsTheMA2000Table)
{
    // Two marked rows without text. The walk must stop at the first, row 4, and end the table
    // there.
    d.setMark(GridId::SGCentralMA2000, 2, 4);
    d.setMark(GridId::SGCentralMA2000, 2, 6);
    startWalk();
    TGravaSG r = next();
    ASSERT_TRUE(r.camp_trobat);
    EXPECT_EQ(r.camp, QStringLiteral("9604"));
    // Separators are sent here, whereas an empty row elsewhere in this test gives an empty string.
    EXPECT_EQ(r.valor, QStringLiteral(":;;;;"));
    EXPECT_EQ(ctx.st.puntercamp, QStringLiteral("final"));
    // Placing the row one past the last keeps the walk from reaching the mark on row 6.
    EXPECT_EQ(ctx.st.punterfila, grid(GridId::SGCentralMA2000)->rowCount() + 1);
    // The check of its echo knows no end rule.
    EXPECT_TRUE(Verifica_StringGrid(grid(GridId::SGCentralMA2000), QString(), 4, d));

    // A row emptied by the user (cell differs from its shadow) is sent empty.
    for (const GridSpec& g : gridSpecs())
        resetGrid(gr.w(), d, g.id);
    // Here the shadow holds old text and there is no mark. The row is found through that
    // difference, so the end rule does not apply and the walk stays on row 2.
    d.AMA2000(6, 2) = QStringLiteral("Viejo");
    startWalk();
    r = next();
    EXPECT_EQ(r.camp, QStringLiteral("9602"));
    EXPECT_EQ(r.valor, QString());
    EXPECT_EQ(ctx.st.puntercamp, QStringLiteral("StringGrid"));
    EXPECT_EQ(ctx.st.punterfila, 2);
}

TEST_F(Tables, ReplacedTableIsErasedOnceBeforeItsFirstRow)
{
    // Both tables use the 96xx keys. A second erase would cover the range where the rows of the
    // first table have just been written.
    setTableReplaced(d, grid(GridId::SGCentralBC600), true);
    setTableReplaced(d, grid(GridId::SGCentralSyncro), true);
    for (GridId id : {GridId::SGCentralBC600, GridId::SGCentralSyncro}) {
        setCellText(grid(id), 6, 1, QStringLiteral("Uno"));
        setCellText(grid(id), 6, 2, QStringLiteral("Dos"));
    }
    startWalk();
    // Set so that the test can see the erase clear it.
    ctx.st.llegirpag = true;

    TGravaSG r = next();
    EXPECT_EQ(r.camp, QStringLiteral("9601"));
    EXPECT_EQ(remote.texts, QStringList{QStringLiteral("zq+96xx=0")});
    // Records that this write has already sent its erase; the second table relies on it to send
    // none.
    EXPECT_TRUE(ctx.st.esborra_zones);
    EXPECT_FALSE(ctx.st.llegirpag);
    // The replaced state outlasts the erase and the first row; it is dropped when the walk leaves
    // the table.
    EXPECT_TRUE(tableReplaced(d, grid(GridId::SGCentralBC600)));

    // Confirm both rows; when the walk leaves the table it gets the window colour back.
    for (int i = 0; i < 2; ++i) {
        // Each pass confirms the current row and asks for the next one. The second pass finds no
        // more rows in SGCentralBC600 and moves on to SGCentralSyncro.
        read(GridId::SGCentralBC600, r.valor, rowNumber(9601, ctx.st.punterfila));
        ++ctx.st.punterfila;
        r = next();
    }
    EXPECT_FALSE(tableReplaced(d, grid(GridId::SGCentralBC600)));
    // The second replaced table gets no erase in the same write.
    EXPECT_EQ(r.camp, QStringLiteral("9601"));
    // Both tables start at 9601, so the key alone cannot tell them apart; the table index can.
    EXPECT_EQ(ctx.st.punteri, idx(GridId::SGCentralSyncro));
    EXPECT_EQ(remote.texts.size(), 1);
}

TEST_F(Tables, ZoneListEraseSendsFourCommands)
{
    setTableReplaced(d, grid(GridId::SGLlistatZonesAgui), true);
    setCellText(grid(GridId::SGLlistatZonesAgui), 2, 1, QStringLiteral("Sala"));
    startWalk();
    const TGravaSG r = next();
    EXPECT_EQ(r.camp, QStringLiteral("9101"));
    // The 1023 rows run from 9101 to 94FF. One command covers one xx range of 256 keys, so the
    // list takes four.
    EXPECT_EQ(remote.texts, (QStringList{"zq+91xx=0", "zq+92xx=0", "zq+93xx=0", "zq+94xx=0"}));
}

TEST_F(Tables, NoEraseWhenTheFirstModifiedRowIsNotRowOne)
{
    setTableReplaced(d, grid(GridId::SGCentralAvenarBosch), true);
    // The table is marked as replaced, but its first modified row is row 3. The erase is tied to
    // writing row 1, so nothing is sent and the flag stays false.
    setCellText(grid(GridId::SGCentralAvenarBosch), 6, 3, QStringLiteral("Tres"));
    startWalk();
    EXPECT_EQ(next().camp, QStringLiteral("9603"));
    EXPECT_TRUE(remote.texts.isEmpty());
    EXPECT_FALSE(ctx.st.esborra_zones);
}

TEST_F(Tables, MissingOrUnboundGridsAreSkipped)
{
    // The telephone and user grids (number 0) and a grid that is not there.
    setCellText(grid(GridId::SGTelefons), 1, 1, QStringLiteral("600000000"));
    // Removes the widget from under the walk, which has to pass over the missing table rather than
    // stop or use it.
    delete grid(GridId::SGCra);
    startWalk();
    EXPECT_FALSE(next().camp_trobat);
    Llegir_StringGrid(nullptr, QStringLiteral("1"), 1131, d, QString());
    // With no grid the check fails even for an empty value, so a missing table cannot be mistaken
    // for a confirmed empty row.
    EXPECT_FALSE(Verifica_StringGrid(nullptr, QString(), 1, d));
}
