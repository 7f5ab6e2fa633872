// Reading the configuration: key routing, progress, value rules, the dump reader in the
// whole programming view, the end of a read, the operators reader and the programming view.
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "config/EditMarks.h"
#include "config/ConfigWriter.h"
#include "reader_rig.h"
#include "config/Colors.h"
#include "config/GridTables.h"
#include "config/ProgramacioView.h"
#include "config/TableRows.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <set>

using namespace korvel;
using G = GridId;

namespace {

// One routing case: a key, the panel model and the shown tabs on the way in, the expected number,
// table and row on the way out. Number and table are independent: "850A" has a table but no
// number, "3011" a number but no table. fila is compared only when graella holds a table.
struct CasRuta {
    const char* clau;
    const char* central;
    std::set<GridId> visibles;      // fire-panel tables whose tab is shown
    int numero;                     // expected plain number, -1 none
    std::optional<GridId> graella;  // expected table
    int fila;
};

// Runs one case through rutaClau. The set of shown tables becomes the visibility predicate, and
// the same set answers the separate Aguilera flag, so the two can't disagree within a case. The
// lambda takes the set by value and so does not depend on the case object.
RutaClau ruta(const CasRuta& c)
{
    const std::set<GridId> v = c.visibles;
    return rutaClau(QLatin1String(c.clau), QLatin1String(c.central), [v](GridId id) { return v.count(id) > 0; },
                    v.count(G::SGCentralAgui) > 0);
}

} // namespace

TEST(KeyRouting, TableFamiliesCollisionsAndTabs)
{
    // An empty set stands for no fire-panel tab shown; the general tables below must route without
    // one.
    const std::set<GridId> cap;
    const std::set<GridId> agui{G::SGCentralAgui};
    // Keys are four hex digits and rows count in hex from the table's first key. With 8501 as the
    // first operator key, "850A" is row 10 and "8510" is row 16. The plain number reads the same
    // text as decimal, so a key with a letter expects -1. For zones, 0x94FF - 0x9101 + 1 gives row
    // 1023. The shown tab decides between tables that share keys, as in the BC600 case that routes
    // to the Syncro table.
    const CasRuta cases[] = {
        // Plain parameters by their exact id.
        {"0102", "Syncro", cap, 102, std::nullopt, 0},
        {"1500", "Syncro", cap, 1500, std::nullopt, 0},
        {"4041", "Puertas", cap, 4041, std::nullopt, 0},
        // First and last row of each table family, and the key after the last.
        {"8501", "Syncro", cap, 8501, G::SGOperadores, 1},
        {"8510", "Syncro", cap, 8510, G::SGOperadores, 16},
        {"850A", "Syncro", cap, -1, G::SGOperadores, 10},
        {"8511", "Syncro", cap, 8511, std::nullopt, 0},
        {"1131", "Syncro", cap, 1131, G::SGCra, 1},
        {"1141", "Syncro", cap, 1141, G::SGBCApp, 1},
        {"3001", "Syncro", cap, 3001, G::SGEntrades, 1},
        {"3010", "Syncro", cap, 3010, G::SGEntrades, 16},
        {"3011", "Syncro", cap, 3011, std::nullopt, 0},
        {"3201", "Syncro", cap, 3201, G::SGEntradesOpc, 1},
        {"3210", "Syncro", cap, 3210, G::SGEntradesOpc, 16},
        {"3301", "Syncro", cap, 3301, G::SGSortides, 1},
        {"3304", "Syncro", cap, 3304, G::SGSortides, 4},
        {"3305", "Syncro", cap, 3305, std::nullopt, 0},
        {"3311", "Syncro", cap, 3311, G::SGSortidesEnt, 1},
        {"3314", "Syncro", cap, 3314, G::SGSortidesEnt, 4},
        {"3321", "Syncro", cap, 3321, G::SGSortidesTemps, 1},
        {"3324", "Syncro", cap, 3324, G::SGSortidesTemps, 4},
        {"3401", "Syncro", cap, 3401, G::SGSortidesOpc, 1},
        {"3404", "Syncro", cap, 3404, G::SGSortidesOpc, 4},
        {"3502", "Syncro", cap, 3502, G::SGTest, 1},
        {"3503", "Syncro", cap, 3503, G::SGTamper, 1},
        {"3504", "Syncro", cap, 3504, G::SGAlim, 1},
        {"3601", "Syncro", cap, 3601, G::SGInici, 1},
        {"3602", "Syncro", cap, 3602, G::SGTestOpc, 1},
        {"3603", "Syncro", cap, 3603, G::SGTamperOpc, 1},
        {"3604", "Syncro", cap, 3604, G::SGAlimOpc, 1},
        {"3605", "Syncro", cap, 3605, G::SGPerduaCOM, 1},
        {"3609", "Syncro", cap, 3609, G::SGPerduaCOM, 5},
        {"360A", "Syncro", cap, -1, std::nullopt, 0},
        {"4010", "Puertas", cap, 4010, G::SGBoto1, 1},
        {"4013", "Puertas", cap, 4013, G::SGBoto1, 4},
        {"4014", "Puertas", cap, 4014, G::SGBoto2, 1},
        {"401B", "Puertas", cap, -1, G::SGBoto3, 4},
        {"401F", "Puertas", cap, -1, G::SGBoto4, 4},
        {"4020", "Puertas", cap, 4020, std::nullopt, 0},
        // Fire-panel tables, each on its tab.
        {"9001", "AE/SA", agui, 9001, G::SGCentralAgui, 1},
        {"9009", "AE/SA", agui, 9009, G::SGCentralAgui, 9},
        {"900A", "AE/SA", agui, -1, std::nullopt, 0},
        {"9001", "Syncro", {G::SGCentralSyncro}, 9001, std::nullopt, 0},
        {"9101", "AE/SA", agui, 9101, G::SGLlistatZonesAgui, 1},
        {"94FF", "AE/SA", agui, -1, G::SGLlistatZonesAgui, 1023},
        {"938A", "AE/SA", agui, -1, G::SGLlistatZonesAgui, 650},
        {"9101", "Syncro", {G::SGCentralSyncro}, 9101, G::SGLlistatZonesAgui, 1},
        {"9102", "Syncro", {G::SGCentralSyncro}, 9102, std::nullopt, 0},
        {"9601", "BC600", {G::SGCentralBC600}, 9601, G::SGCentralBC600, 1},
        {"96FF", "BC216", {G::SGCentralBC600}, -1, G::SGCentralBC600, 255},
        {"9602", "Syncro", {G::SGCentralSyncro}, 9602, G::SGCentralSyncro, 2},
        {"96FF", "Syncro", {G::SGCentralSyncro}, -1, G::SGCentralSyncro, 255},
        {"9601", "Bosch", {G::SGCentralAvenarBosch}, 9601, G::SGCentralAvenarBosch, 1},
        {"96FF", "ID3000", {G::SGCentralID3000}, -1, G::SGCentralID3000, 255},
        {"96FF", "MA-2000", {G::SGCentralMA2000}, -1, G::SGCentralMA2000, 255},
        {"964B", "AD600", {G::SGCentralAD600}, -1, G::SGCentralAD600, 75},
        {"964C", "C-TecXFP", {G::SGCentralCtec}, -1, std::nullopt, 0},
        {"9701", "Cofem", {G::SGCentralCofem}, 9701, G::SGCentralCofem, 1},
        {"971D", "Cofem", {G::SGCentralCofem}, -1, G::SGCentralCofem, 29},
        {"971E", "Cofem", {G::SGCentralCofem}, -1, std::nullopt, 0},
        {"9731", "AD300", {G::SGCentralAD300}, 9731, G::SGCentralAD300, 49},
        {"9732", "AD300", {G::SGCentralAD300}, 9732, std::nullopt, 0},
        {"9761", "Urano", {G::SGCentralUrano}, 9761, G::SGCentralUrano, 1},
        {"976B", "Urano", {G::SGCentralUrano}, -1, G::SGCentralUrano, 11},
        {"978B", "Supra", {G::SGCentralSupra}, -1, G::SGCentralSupra, 43},
        {"978C", "Supra", {G::SGCentralSupra}, -1, std::nullopt, 0},
        {"9792", "CCD-100", {G::SGCentralDetnovCCD}, 9792, G::SGCentralDetnovCCD, 50},
        {"9792", "JadeBird", {G::SGCentralJadeBird}, 9792, G::SGCentralJadeBird, 50},
        // Keys that the decimal numbering made collide.
        {"9732", "Cofem-A", {G::SGCentralZafir}, 9732, G::SGCentralZafir, 50},
        {"9750", "Cofem-A", {G::SGCentralZafir}, 9750, std::nullopt, 0},
        {"9696", "Syncro", {G::SGCentralSyncro}, 9696, G::SGCentralSyncro, 150},
        {"9750", "Syncro", {G::SGCentralSyncro}, 9750, std::nullopt, 0},
        {"9701", "Syncro", {G::SGCentralSyncro}, 9701, std::nullopt, 0},
        {"9761", "Syncro", {G::SGCentralSyncro}, 9761, std::nullopt, 0},
        // A table whose tab is hidden takes nothing.
        {"9602", "BC600", {G::SGCentralSyncro}, 9602, G::SGCentralSyncro, 2},
        {"9602", "Syncro", {G::SGCentralBC600}, 9602, std::nullopt, 0},
        {"9602", "Syncro", cap, 9602, std::nullopt, 0},
        // While the Aguilera tab shows, the file-name and address parameters are not taken.
        {"9500", "AE/SA", agui, -1, std::nullopt, 0},
        {"9750", "AE/SA", agui, -1, std::nullopt, 0},
        {"9500", "Syncro", {G::SGCentralSyncro}, 9500, std::nullopt, 0},
        {"9000", "AE/SA", agui, 9000, std::nullopt, 0},
    };
    for (const CasRuta& c : cases) {
        const RutaClau r = ruta(c);
        // Without the trace, a failure in this loop would not say which key and model it belongs
        // to.
        SCOPED_TRACE(std::string(c.clau) + " " + c.central);
        EXPECT_TRUE(r.valida);
        // The number is expected even when a table takes the key: "8510" gives both 8510 and
        // operator row 16.
        EXPECT_EQ(r.numero, c.numero);
        // Fatal on purpose: the next lines dereference both optionals, which is undefined when the
        // route has no table. A mismatch here also ends the test, so later cases do not run.
        ASSERT_EQ(r.graella.has_value(), c.graella.has_value());
        if (c.graella) {
            EXPECT_EQ(idx(*r.graella), idx(*c.graella));
            EXPECT_EQ(r.fila, c.fila);
        }
    }
}

TEST(KeyRouting, MalformedKeys)
{
    // Covers a digit outside hex, a key one character short, one too long, and an empty one.
    // "+102" has the right length, so a length check alone would let it through, and number
    // parsers commonly accept the sign.
    for (const char* k : {"01G2", "010", "01020", "", "+102"})
        EXPECT_FALSE(rutaClau(QLatin1String(k), "Syncro", {}, false).valida) << k;
}

// The row number is a decimal count, not the key text: operator row 10 has key 850A but number
// 8510, while the key "8510" belongs to row 16. Mixing the two would put data in the wrong row.
TEST(KeyRouting, RowNumberOfTheRowReader)
{
    // The number handed to the row reader is the table number + row - 1.
    EXPECT_EQ(rowNumber(gridSpec(G::SGOperadores).number, 10), 8510);
    // 9101 + 1023 - 1 = 10123, so a row number can outgrow four digits and can't be turned back
    // into a key by printing it.
    EXPECT_EQ(rowNumber(gridSpec(G::SGLlistatZonesAgui).number, 1023), 10123);
    // 9101 + 650 - 1 = 9750, the same value as the plain parameter 9750. Row numbers and parameter
    // numbers therefore overlap and must be kept apart by the route.
    EXPECT_EQ(rowNumber(gridSpec(G::SGLlistatZonesAgui).number, 650), 9750);
    // First keys are compared as hex values. The button tables have four rows each from 0x4010, so
    // the third starts at 0x4010 + 8 = 0x4018.
    EXPECT_EQ(primeraClau(G::SGBoto3), 0x4018);
    EXPECT_EQ(primeraClau(G::SGCentralUrano), 0x9761);
    // A result of 0 is no usable first key, so a caller that computes rows from primeraClau has to
    // check for it.
    EXPECT_EQ(primeraClau(G::SGTelefons), 0);
}

TEST(ReadProgress, FigurePerPanelFamily)
{
    // The figure is the key's hex value as a share of a last key that depends on the panel. For AE
    // panels 0x4B00 is half of 0x9600, for BC panels 0x4B80 is half of 0x9700, for Puertas the end
    // is 0x4000, and for Syncro 0x428B is half of 0x8516. Keys past the end stay at 100 and an
    // unreadable key gives 0.
    const struct { const char* clau; const char* central; int p; } cases[] = {
        {"4B00", "AE/SA", 50}, {"9600", "AE/C5", 100}, {"0000", "AE/SA", 0},
        {"4B80", "BC600", 50}, {"9700", "BC216", 100},
        {"2000", "Puertas", 50}, {"4000", "Puertas", 100}, {"9601", "Puertas", 100},
        {"428B", "Syncro", 50}, {"8516", "Cofem", 100}, {"9601", "Syncro", 100},
        {"zz12", "Syncro", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(progresLectura(QLatin1String(c.clau), QLatin1String(c.central)), c.p) << c.clau << " " << c.central;
}

TEST(ReadValues, TimeZoneNumbersAndDoorTimes)
{
    // The index is the offset plus 10: "-10" gives 0, "+00" gives 10 and "2" gives 12. Text that
    // is not a whole number, including "" and "1a", falls back to 11, the index that an offset of
    // 1 also has.
    const struct { const char* v; int index; } hora[] = {{"2", 12}, {"x", 11}, {"-10", 0}, {"+00", 10}, {"", 11}, {"1a", 11}};
    for (const auto& c : hora)
        EXPECT_EQ(indexCBHora(QLatin1String(c.v)), c.index) << c.v;
    // The list has three entries even when parts are missing, so a caller can fill three edits by
    // position without checking its length.
    EXPECT_EQ(tempsPorta("5;10;15"), (QStringList{"5", "10", "15"}));
    EXPECT_EQ(tempsPorta("7"), (QStringList{"7", "", ""}));
    EXPECT_EQ(tempsPorta(""), (QStringList{"", "", ""}));
}

TEST(ReadEnd, OnlyTheReplyLineOfTheReadItself)
{
    // The "Ok" must follow the read's own id directly; letter case in the id does not matter.
    // "+9xxx:Ok" ends the read only once "9xxx" is among the ids passed. A value such as "Empresa
    // x:Ok" also ends in "x:Ok" but belongs to parameter 0102, so it must not stop the read
    // halfway. With an empty list "+85xx:Ok" still counts as an end, while "+0102:x:Ok" does not.
    const struct { const char* linia; QStringList lectures; bool final; } cases[] = {
        {"+Xxxx:Ok\r", {"Xxxx"}, true},
        {"+xxxx:Ok\r", {"Xxxx"}, true},
        {"+9xxx:Ok\r", {"Xxxx"}, false},
        {"+9xxx:Ok\r", {"Xxxx", "9xxx"}, true},
        {"+0102:Empresa x:Ok\r", {"Xxxx"}, false},
        {"+0102:x:Ok\r", {}, false},
        {"+85xx:Ok", {}, true},
        {"+Xxxx:Okay\r", {"Xxxx"}, false},
        {"+Xxxx:Protect\r", {"Xxxx"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(esFinalLectura(QLatin1String(c.linia), c.lectures), c.final) << c.linia;
}

// ---- The dump reader in the whole programming view ------------------------------------------

TEST(DumpReader, PlainControlsOfEveryKind)
{
    ReaderRig r("Syncro");
    r.dump("0102", "Instalaciones Korvel");
    auto* empresa = r.c<QLineEdit>("EProgEmpresa");
    EXPECT_EQ(empresa->text(), "Instalaciones Korvel");
    EXPECT_EQ(colors::background(empresa), colors::window());
    // The line buffer is empty once the line has been used; leftover text would be joined to the
    // next input or read twice.
    EXPECT_TRUE(r.st().StrCom.isEmpty());

    // Shared numbers fill every edit that carries them, whichever tab shows.
    r.dump("1500", "9600;N");
    for (const char* n : {"EBaudsAgui", "EBaudsBC600", "EBaudsCofem", "EBaudsSyncro", "EBaudsAD600", "EBaudsJadeBird"})
        EXPECT_EQ(r.c<QLineEdit>(n)->text(), "9600;N") << n;
    r.dump("9500", "eventos.txt");
    for (const char* n : {"EImportarFitxerSyncro", "EImportarFitxerBC600", "EImportarFitxerZafir"})
        EXPECT_EQ(r.c<QLineEdit>(n)->text(), "eventos.txt") << n;

    // Door times: three edits, one part each.
    r.dump("4041", "5;10;15");
    EXPECT_EQ(r.c<QLineEdit>("ETActivantB2")->text(), "5");
    EXPECT_EQ(r.c<QLineEdit>("ETActivatB2")->text(), "10");
    EXPECT_EQ(r.c<QLineEdit>("ETDesactivantB2")->text(), "15");
    // A single part fills the first edit and empties the other two, so times from an earlier read
    // do not linger. The edits of the other door, filled by 4041, keep their value.
    r.dump("4042", "7");
    EXPECT_EQ(r.c<QLineEdit>("ETActivantB3")->text(), "7");
    EXPECT_EQ(r.c<QLineEdit>("ETActivatB3")->text(), "");
    EXPECT_EQ(r.c<QLineEdit>("ETDesactivantB3")->text(), "");
    EXPECT_EQ(r.c<QLineEdit>("ETActivantB2")->text(), "5");

    // The time zone.
    auto* hora = r.c<QComboBox>("CBHora");
    // The order matters: "x" comes after "2", so index 11 shows that a bad value moves the box to
    // the fallback instead of leaving the previous choice.
    for (const auto& [v, i] : {std::pair{"2", 12}, std::pair{"x", 11}, std::pair{"-10", 0}, std::pair{"+00", 10}}) {
        r.dump("0120", QLatin1String(v));
        EXPECT_EQ(hora->currentIndex(), i) << v;
    }

    // The parts check list: one character per item, a non-digit stops.
    auto* parts = r.c<QListWidget>("CLBPartsActives");
    r.dump("0106", "1011");
    const Qt::CheckState esperat[] = {Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Checked};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(parts->item(i)->checkState(), esperat[i]) << i;
    EXPECT_EQ(colors::background(parts), colors::page);
    // The first character unchecks item 0 and the ";" stops the scan. Items 2 and 3 keep their
    // checks from "1011"; had the scan gone on, the two zeros behind the ";" would have cleared
    // them.
    r.dump("0106", "0;00");
    const Qt::CheckState nomesGprs[] = {Qt::Unchecked, Qt::Unchecked, Qt::Checked, Qt::Checked};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(parts->item(i)->checkState(), nomesGprs[i]) << i;

    // A check box takes numbers only.
    auto* dhcp = r.c<QCheckBox>("CBConfigADSLDHCP");
    r.dump("0211", "1");
    EXPECT_TRUE(dhcp->isChecked());
    // Unlike the time zone, a value that is no number has no fallback here: the box keeps the
    // state it had.
    r.dump("0211", "x");
    EXPECT_TRUE(dhcp->isChecked());
    r.dump("0211", "0");
    EXPECT_FALSE(dhcp->isChecked());
    EXPECT_EQ(colors::background(dhcp), colors::page);

    // Text set by a read is no user change.
    EXPECT_EQ(r.st().ncampsModificats, 0);
    EXPECT_FALSE(esModificat(r.data(), empresa));
}

TEST(DumpReader, EventTablesFollowTheShownTab)
{
    ReaderRig r("Syncro");
    auto* syncro = r.c<QTableWidget>("SGCentralSyncro");
    auto* bc600 = r.c<QTableWidget>("SGCentralBC600");
    auto* avenar = r.c<QTableWidget>("SGCentralAvenarBosch");
    // 0x9602 is row 2. cellText takes the column first and then the row. The leading 5 is padded
    // to two digits in the Syncro table, and the last field goes to column 6. The BC600 and Avenar
    // tables use the same keys, so they must stay empty while their tabs are hidden.
    r.dump("9602", "5:1;0;0;000;Fuego");
    EXPECT_EQ(cellText(syncro, 1, 2), "05");
    EXPECT_EQ(cellText(syncro, 6, 2), "Fuego");
    EXPECT_EQ(cellText(bc600, 6, 2), "");
    EXPECT_EQ(cellText(avenar, 6, 2), "");
    // Row 150 and the 97xx rows of other panels do not reach the address edits or row 101.
    r.dump("9696", "7:1;0;0;000;Fila150");
    EXPECT_EQ(cellText(syncro, 6, 150), "Fila150");
    EXPECT_EQ(r.c<QLineEdit>("EAdrID3000")->text(), "");
    // Read as decimal, 9701 and 9761 would land on rows 101 and 161 of the Syncro table. In hex
    // they lie beyond its last key, 96FF, and the tables that own them are not shown, so the lines
    // go nowhere.
    r.dump("9701", "9:1;0;0;000;Cofem");
    r.dump("9761", "9:1;0;0;000;Urano");
    EXPECT_EQ(cellText(syncro, 6, 101), "");
    EXPECT_EQ(cellText(syncro, 6, 161), "");
    EXPECT_EQ(cellText(r.c<QTableWidget>("SGCentralCofem"), 5, 1), "");
    r.dump("9750", "05");
    EXPECT_EQ(r.c<QLineEdit>("EAdrID3000")->text(), "05");
    EXPECT_EQ(cellText(syncro, 6, 150), "Fila150");
}

TEST(DumpReader, ATableTheCommunicatorRefusedIsUsableAgainOnceRead)
{
    ReaderRig r("Syncro");
    auto* syncro = r.c<QTableWidget>("SGCentralSyncro");
    auto* bc600 = r.c<QTableWidget>("SGCentralBC600");
    // Both tables start out refused and disabled, so the one line that follows can show that the
    // recovery applies to the table it reaches and not to every table with that key.
    for (QTableWidget* g : {syncro, bc600}) {
        posaMarcaEdicio(r.data(), g, MarcaEdicio::Refusat);
        g->setEnabled(false);
    }
    r.dump("9602", "5:1;0;0;000;Fuego");
    EXPECT_TRUE(syncro->isEnabled());
    EXPECT_EQ(colors::background(syncro), colors::window());
    // A table the line does not reach stays as it was.
    EXPECT_FALSE(bc600->isEnabled());
    EXPECT_EQ(colors::background(bc600), colors::buttonFace());
}

// The same line as for Syncro now goes to the other table, and the leading 5 is padded to four
// digits instead of two.
TEST(DumpReader, BC600RowsOnlyForABC600Panel)
{
    ReaderRig r("BC600");
    r.dump("9602", "5:1;0;0;000;Fuego");
    EXPECT_EQ(cellText(r.c<QTableWidget>("SGCentralBC600"), 1, 2), "0005");
    EXPECT_EQ(cellText(r.c<QTableWidget>("SGCentralSyncro"), 6, 2), "");
}

TEST(DumpReader, ZafirRowFiftyAndThePanelAddressApart)
{
    ReaderRig r("Cofem-A");
    // Routing depends on the shown tab, so a hidden one would make the checks below fail for a
    // reason that has nothing to do with the keys.
    ASSERT_TRUE(TabVisible(r.c("TSCentralZafir")));
    auto* zafir = r.c<QTableWidget>("SGCentralZafir");
    // Row 50 has key 0x9732, yet its decimal row number is 9701 + 50 - 1 = 9750, the number of the
    // panel address. The two lines are sent one after the other to show that neither overwrites
    // the other.
    r.dump("9732", "50:1;0;0;000;Darrera");
    EXPECT_EQ(cellText(zafir, 6, 50), "Darrera");
    EXPECT_EQ(r.c<QLineEdit>("EAdrecaZafir")->text(), "");
    r.dump("9750", "1F");
    EXPECT_EQ(r.c<QLineEdit>("EAdrecaZafir")->text(), "1F");
    EXPECT_EQ(cellText(zafir, 6, 50), "Darrera");
}

TEST(DumpReader, AguileraTabShown)
{
    ReaderRig r("AE/SA");
    ASSERT_TRUE(TabVisible(r.c("TSCentralAguilera")));
    // With this tab shown, parameters 9500 and 9750 fall inside the zone table's key range or
    // numbering, so the edits that share those numbers on other tabs must stay empty.
    r.dump("9500", "fitxer.txt");
    r.dump("9750", "12");
    for (const char* n : {"EImportarFitxerSyncro", "EImportarFitxerBC600", "EAdrecaCofem", "EAdrAD600"})
        EXPECT_EQ(r.c<QLineEdit>(n)->text(), "") << n;
    auto* zones = r.c<QTableWidget>("SGLlistatZonesAgui");
    // 0x938A is zone row 650. A value with one field goes whole into column 2; in "110;Final" it
    // is the part after the semicolon that ends up there.
    r.dump("938A", "Pasillo");
    EXPECT_EQ(cellText(zones, 2, 650), "Pasillo");
    r.dump("94FF", "110;Final");
    EXPECT_EQ(cellText(zones, 2, 1023), "Final");
    r.dump("9001", "1;0;1;E130;Alarma");
    EXPECT_EQ(cellText(r.c<QTableWidget>("SGCentralAgui"), 5, 1), "Alarma");
    // 9000 lies just before the first row key, 9001, so it stays a plain parameter even while the
    // tab is shown.
    r.dump("9000", "zonas.agu");
    EXPECT_EQ(r.c<QLineEdit>("EImportarFitxer")->text(), "zonas.agu");
}

TEST(DumpReader, ProgressShownPerLine)
{
    ReaderRig r("Syncro");
    r.dump("428B", "x");
    EXPECT_FALSE(r.c<QWidget>("PBEstat")->isHidden());
    EXPECT_EQ(r.c<QLabel>("LEstat")->text(), "50%");
    // Lines that are not "+id:" are left as they are.
    r.st().puntercamp = "xxx";
    r.st().StrCom = "+inf:Disabled\r";
    r.reader.Llegir_pantalla(QStringLiteral("+inf:Disabled\r"));
    EXPECT_EQ(r.st().StrCom, "+inf:Disabled\r");
    r.st().puntercamp.clear();   // the dump mode set above ends
}

// ---- Full read ------------------------------------------------------------------------------

TEST(FullRead, ReadsTheWholeDumpAndEndsOnItsOwnReplyLine)
{
    ReaderRig r("Syncro");
    r.sim.setParams(configuracioCompleta("Syncro"));
    r.sim.setParam("0104", "Ref x:Ok");   // a stored value that holds "x:Ok"
    // What the reader shows when it asks for the dump.
    struct { bool vist = false, ocupat = false, busy = false, timer = true; QString punter, panell; } alBolcat;
    const auto responia = r.remot.resposta;
    r.remot.resposta = [&](const QString& cmd) {
        if (cmd == "zq+Xxxx" && !alBolcat.vist)
            alBolcat = {true, r.reader.ocupat(), r.ctx().status.busy(), r.ctx().TimerCircuit.enabled(),
                        r.st().puntercamp, r.ctx().status.panel(1)};
        responia(cmd);
    };
    r.reader.BBLlegirClick();
    EXPECT_TRUE(r.reader.ocupat());
    ASSERT_TRUE(r.espera([&] { return alBolcat.vist; }));
    EXPECT_TRUE(alBolcat.ocupat);
    EXPECT_EQ(alBolcat.punter, "xxx");
    EXPECT_TRUE(alBolcat.busy);
    EXPECT_EQ(alBolcat.panell, "Leyendo");
    EXPECT_FALSE(alBolcat.timer);
    ASSERT_GE(r.remot.texts.indexOf("zq+inf"), 0);
    EXPECT_LT(r.remot.texts.indexOf("zq+inf"), r.remot.texts.indexOf("zq+Xxxx"));
    ASSERT_TRUE(r.espera([&] { return r.st().progllegida && r.idle(); }));
    EXPECT_EQ(r.c<QLineEdit>("EProgRef")->text(), "Ref x:Ok");
    EXPECT_EQ(r.c<QLineEdit>("EProgEmpresa")->text(), "v0102");
    EXPECT_EQ(cellText(r.c<QTableWidget>("SGCentralSyncro"), 6, 255), "Evento 255");
    EXPECT_EQ(cellText(r.c<QTableWidget>("SGOperadores"), 0, 16), "Oper16");
    EXPECT_FALSE(r.ctx().status.busy());
    EXPECT_EQ(r.ctx().status.panel(1), "");
    EXPECT_TRUE(r.c<QWidget>("PBEstat")->isHidden());
    EXPECT_TRUE(r.ctx().TimerCircuit.enabled());
    EXPECT_EQ(r.remot.texts.last(), "zq+vEr");
    EXPECT_TRUE(r.st().inf);
}

TEST(FullRead, NotWhileAnotherReadOrAWriteRuns)
{
    ReaderRig r("Syncro");
    r.simActiu = false;
    r.reader.BBLlegirClick();
    ASSERT_TRUE(r.reader.ocupat());
    r.reader.BBLlegirClick();   // also during the wait before the dump
    EXPECT_EQ(r.remot.count("zq+inf"), 1);
    ASSERT_TRUE(r.espera([&] { return r.remot.count("zq+Xxxx") == 1; }));
    r.reader.BBLlegirClick();
    EXPECT_EQ(r.remot.count("zq+inf"), 1);
    r.ctx().resetScreens();
    EXPECT_TRUE(r.idle());
    r.ctx().TimerGravar.setEnabled(true);
    r.st().circuittrobat = true;
    r.reader.BBLlegirClick();
    EXPECT_EQ(r.remot.count("zq+Xxxx"), 1);
    r.ctx().TimerGravar.setEnabled(false);
}

TEST(FullRead, GuardsShowTheWarningOrTheUnlockPanel)
{
    ReaderRig r("Syncro");
    r.st().bidiCentral = true;
    r.reader.BBLlegirClick();
    EXPECT_EQ(r.boxes.count("Central en telecontrol"), 1);
    EXPECT_EQ(r.remot.count("zq+Xxxx"), 0);
    // Each condition is cleared before the next is set, so every click is turned down for one
    // reason alone.
    r.st().bidiCentral = false;
    r.st().protegit = true;
    r.reader.BBLlegirClick();
    EXPECT_FALSE(r.c("PBloqueig")->isHidden());
    EXPECT_EQ(r.remot.count("zq+Xxxx"), 0);
    r.st().protegit = false;
    r.st().circuittrobat = false;
    r.reader.BBLlegirClick();
    // No circuit means that not even the opening "+inf" goes out. The count covers the whole test,
    // so it also shows that the two earlier clicks sent none.
    EXPECT_EQ(r.remot.count("zq+inf"), 0);
}

TEST(FullRead, ScreenResetDuringAReadReturnsToIdle)
{
    ReaderRig r("Syncro");
    r.simActiu = false;
    r.reader.BBLlegirClick();
    r.dump("0102", "a");
    // The page flag and the read timer are set by hand to leave more state behind than a plain
    // read does; the reset has to clear all of it, or later lines would be treated as part of a
    // read that no longer exists.
    r.st().llegirpag = true;
    r.ctx().TimerLlegir.setEnabled(true);
    r.ctx().resetScreens();
    EXPECT_TRUE(r.idle());
    EXPECT_FALSE(r.st().llegir);
    EXPECT_FALSE(r.ctx().status.busy());
    EXPECT_TRUE(r.ctx().TimerCircuit.enabled());
    // Status frames reach the status parser again.
    QSignalSpy frames(&r.ctx(), &Session::statusFrame);
    EXPECT_EQ(r.disp.dispatch("{#2+x:1}"), 10);
    EXPECT_EQ(frames.count(), 1);
}

TEST(FullRead, ASilentReadEndsWithAMessage)
{
    ReaderRig r("Syncro");
    r.simActiu = false;
    r.reader.BBLlegirClick();
    // Nothing will ever answer, so only the reader's own time limit can end the read; the 3000
    // bounds the wait of the test.
    ASSERT_TRUE(r.espera([&] { return !r.reader.ocupat(); }, 3000));
    EXPECT_TRUE(r.idle());
    EXPECT_EQ(r.boxes.count("no ha terminado"), 1);
    EXPECT_EQ(r.remot.texts.last(), "zq+vEr");
    EXPECT_TRUE(r.ctx().TimerCircuit.enabled());
}

TEST(FullRead, ALockReportedDuringAReadShowsTheUnlockPanel)
{
    ReaderRig r("Syncro");
    // Here the lock is not known when the button is pressed. protegit becomes true through the
    // communicator's answer, and the running read must close before the unlock panel is of use.
    r.sim.setLocked(true);
    r.reader.BBLlegirClick();
    ASSERT_TRUE(r.espera([&] { return !r.reader.ocupat(); }, 3000));
    EXPECT_TRUE(r.st().protegit);
    EXPECT_TRUE(r.idle());
    EXPECT_FALSE(r.c("PBloqueig")->isHidden());
}

TEST(FullRead, ColourResetAtTheEnd)
{
    ReaderRig r("Syncro");
    auto* e = r.c<QLineEdit>("EProgTel");
    auto* mac = r.c<QLineEdit>("EMAC");
    auto* box = r.c<QCheckBox>("CBHexaCra");
    auto* g = r.c<QTableWidget>("SGEntrades");
    // The casts give the braced list one element type; with four different widget pointers the
    // loop could not deduce it.
    for (QWidget* c : {static_cast<QWidget*>(e), static_cast<QWidget*>(mac), static_cast<QWidget*>(box),
                       static_cast<QWidget*>(g)})
        posaMarcaEdicio(r.data(), c, MarcaEdicio::Modificat);
    // The resting colour depends on the control: edits return to the window colour, the MAC edit
    // to inactiveCaption and check boxes to the page colour. The table's replaced state must go
    // too.
    r.reader.CampsPantallaCLWindow();
    EXPECT_EQ(colors::background(e), colors::window());
    EXPECT_EQ(colors::background(mac), colors::inactiveCaption);
    EXPECT_EQ(colors::background(box), colors::page);
    EXPECT_FALSE(tableReplaced(r.data(), g));
}

// ---- Operators ----------------------------------------------------------------------------

TEST(OperatorsRead, RowsByTheirKeyAndItsOwnEnd)
{
    ReaderRig r("Syncro");
    // espero holds the reply that ends this read. Row lines must leave it alone, and only the line
    // with the same masked id clears it.
    r.st().espero = "+85xx";
    auto* g = r.c<QTableWidget>("SGOperadores");
    posaMarcaEdicio(r.data(), g, MarcaEdicio::Refusat);   // refused by an earlier write
    g->setEnabled(false);
    // Rows follow the hex key, so 850A is row 10 and 8510 is row 16. The last line carries two
    // fields instead of four, and its missing cells have to come out empty.
    const struct { const char* linia; int fila; const char* op; } cases[] = {
        {"+8501:Movistar;movistar.es;mov;mov;\r", 1, "Movistar"},
        {"+850A:Vodafone;ac.vodafone.es;vf;vf;\r", 10, "Vodafone"},
        {"+8510:Orange;orange.es\r", 16, "Orange"},
    };
    for (const auto& c : cases) {
        r.disp.dispatchRemoteMessage(QLatin1String(c.linia));
        EXPECT_EQ(cellText(g, 0, c.fila), c.op) << c.linia;
        // The value goes to the model as well as the cell; if they differed, code working from the
        // model would use other data than the user sees.
        EXPECT_EQ(r.w.model().data.Operadores(0, c.fila), c.op);
    }
    EXPECT_EQ(cellText(g, 3, 16), "");
    EXPECT_EQ(cellText(g, 1, 10), "ac.vodafone.es");
    EXPECT_TRUE(g->isEnabled());
    EXPECT_EQ(colors::background(g), colors::window());
    EXPECT_TRUE(r.ctx().status.busy());
    // 8511 is one past the last row and 85G1 is not hex. Both start like operator lines, but
    // neither may end the wait.
    r.disp.dispatchRemoteMessage("+8511:Fuera;x\r");
    r.disp.dispatchRemoteMessage("+85G1:Malo;x\r");
    EXPECT_EQ(r.st().espero, "+85xx");
    r.disp.dispatchRemoteMessage("+85xx:Ok\r");
    EXPECT_EQ(r.st().espero, "");
    EXPECT_TRUE(r.st().progllegida);
    EXPECT_FALSE(r.ctx().status.busy());
    EXPECT_EQ(cellText(g, 0, 0), "   Operadora: ");
    EXPECT_EQ(r.remot.texts.last(), "zq+vEr");
}

// ---- The programming view -----------------------------------------------------------------

TEST(ProgrammingView, OneTabPerPanelModel)
{
    const struct { const char* central; const char* tab; } cases[] = {
        {"BC600", "TSCentralBC600"}, {"BC216", "TSCentralBC600"}, {"AE/SA", "TSCentralAguilera"},
        {"AGE44", "TSCentralAguilera"}, {"AE/C5", "TSCentralAguilera"}, {"Puertas", "TSPortes"},
        {"Cofem CLVR", "TSCentralCofem"}, {"Urano", "TSCentralUrano"}, {"Syncro", "TSCentralSyncro"},
        {"Bosch", "TSCentralAvenarBosch"}, {"AD300", "TSCentralAD300"}, {"Supra", "TSCentralSupra"},
        {"Cofem-A", "TSCentralZafir"}, {"Komttech", "TSCentralSupra"}, {"ID3000", "TSCentralID3000"},
        {"CCD-100", "TSCentralDetnovCCD"}, {"Detnov", "TSCentralDetnov"}, {"AD600", "TSCentralAD600"},
        {"MA-2000", "TSCentralMA2000"}, {"C-TecXFP", "TSCentralCtec"}, {"JadeBird", "TSCentralJadeBird"},
        {"Desconocida", nullptr},
    };
    // One view serves every model in turn, so each pass also shows that the tab of the model
    // before it has been hidden again.
    ReaderRig r("Syncro");
    for (const auto& c : cases) {
        r.st().central = QLatin1String(c.central);
        r.reader.BBProgClick();
        for (const QString& ts : ProgramacioView::nomsPestanyes()) {
            // Three tabs are shown for every model. An unknown model has no tab of its own and
            // gets just these.
            const bool comu = ts == "TSConfiguracio" || ts == "TSConfigSoft" || ts == "TSUsuari";
            EXPECT_EQ(TabVisible(r.c(ts.toLatin1().constData())), comu || (c.tab && ts == QLatin1String(c.tab)))
                << c.central << " " << ts.toStdString();
        }
        // Entering goes back to the first common tab; the tab used before may belong to a model
        // that is now hidden.
        EXPECT_EQ(r.c<QTabWidget>("PCProgramacio")->currentWidget()->objectName(), "TSConfiguracio");
    }
    // Komttech shares the Supra tab, so the heading has to be set from the model on entry.
    r.st().central = "Komttech";
    r.reader.BBProgClick();
    EXPECT_EQ(r.c<QLabel>("LSupra")->text(), "CENTRAL DE INCENDIOS KOMTTECH");
    r.st().central = "Urano";
    r.reader.BBProgClick();
    EXPECT_EQ(r.c<QLabel>("LUrano")->text(), "CENTRAL DE INCENDIOS URANO");
}

TEST(ProgrammingView, EntersWithoutARereadWhenAlreadyRead)
{
    ReaderRig r("Syncro");
    r.st().panelmostrat = "Estat";
    r.st().progllegida = true;
    r.c<QLineEdit>("EProgEmpresa")->setText("Empresa");
    r.reader.BBProgClick();
    EXPECT_EQ(r.st().panelmostrat, "Programacio");
    EXPECT_EQ(r.remot.count("zq+Xxxx"), 0);
    // Not read yet: entering starts the full read.
    r.st().panelmostrat = "Estat";
    r.st().progllegida = false;
    r.reader.BBProgClick();
    EXPECT_TRUE(r.espera([&] { return r.remot.count("zq+Xxxx") == 1; }));
    EXPECT_TRUE(r.espera([&] { return r.idle(); }));
}

// Stored values that hold reply words are values: they read into their controls, write
// back with their echoes, and the window is idle afterwards.
TEST(FullRead, ValuesHoldingReplyWordsReadAndWriteBack)
{
    const struct { const char* id; const char* edit; const char* value; } cases[] = {
        {"0102", "EProgEmpresa", "Ver:Erased"},
        {"0103", "EProgInstal", "x:Protect"},
        {"0104", "EProgRef", "Ref+Uno"},
    };
    const char* more[] = {"a xxx:Initialized", "b:Ok"};
    for (const char* extra : more) {
        ReaderRig r("Syncro");
        r.sim.setParams(configuracioCompleta("Syncro"));
        for (const auto& c : cases)
            r.sim.setParam(c.id, c.value);
        // Replaces the 0102 value set in the loop, so each round puts a different reply-like
        // ending behind "Ver:Erased".
        r.sim.setParam("0102", QString("Ver:Erased ") + extra);
        r.st().tempsActu = 50;   // "+U" lines are taken only while an update runs
        r.reader.BBLlegirClick();
        ASSERT_TRUE(r.espera([&] { return r.st().progllegida && !r.reader.ocupat(); })) << extra;
        // "x:Protect" is the stored text of 0103; taken as a reply it would lock the window and
        // cut the read short.
        EXPECT_FALSE(r.st().protegit) << extra;
        EXPECT_EQ(r.c<QLineEdit>("EProgEmpresa")->text(), QString("Ver:Erased ") + extra);
        EXPECT_EQ(r.c<QLineEdit>("EProgInstal")->text(), "x:Protect");
        EXPECT_EQ(r.c<QLineEdit>("EProgRef")->text(), "Ref+Uno");

        // Written back: each echo is taken as the write's own.
        for (const auto& c : cases) {
            auto* e = r.c<QLineEdit>(c.edit);
            // The added "2" makes the written text differ from what was read, so the checks on the
            // simulator can't pass on the old values. The edit is then marked by hand, because
            // setText is not a user's change.
            e->setText(e->text() + "2");
            marcaModificat(r.st(), r.data(), e);
        }
        r.w.writer().BBGravarClick();
        // Both conditions are needed: the writer must be done and the status line released, which
        // would not happen if an echo holding a reply word were mistaken for something else.
        ASSERT_TRUE(r.espera([&] { return !r.w.writer().enCurs() && !r.ctx().status.busy(); }, 5000)) << extra;
        EXPECT_EQ(r.sim.param("0102"), QString("Ver:Erased ") + extra + "2");
        EXPECT_EQ(r.sim.param("0103"), "x:Protect2");
        EXPECT_EQ(r.sim.param("0104"), "Ref+Uno2");
        EXPECT_TRUE(r.w.findChild<QAction*>("MIEstat")->isEnabled()) << extra;
        EXPECT_TRUE(r.boxes.shown.empty()) << extra;
        r.st().tempsActu = 0;
    }
}

// A reset during the wait before the dump ends that read: only a read started afterwards
// asks for the dump.
TEST(FullRead, ResetDuringTheWaitBeforeTheDumpCancelsIt)
{
    ReaderRig r("Syncro");
    r.sim.setParams(configuracioCompleta("Syncro"));
    r.reader.BBLlegirClick();
    ASSERT_EQ(r.remot.count("zq+inf"), 1);
    r.ctx().resetScreens();
    EXPECT_FALSE(r.reader.ocupat());
    r.st().circuittrobat = true;
    r.reader.BBLlegirClick();
    ASSERT_EQ(r.remot.count("zq+inf"), 2);
    ASSERT_TRUE(r.espera([&] { return r.st().progllegida && r.idle(); }));
    EXPECT_EQ(r.remot.count("zq+Xxxx"), 1);
}
