// Control binding: the rules as plain functions, the five tables over a built
// programming view, the grid number globals and the display tables.
#include "support/CaseName.h"
#include "config/Binding.h"
#include "config/ProgramacioView.h"
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <memory>

using namespace korvel;

namespace {

using T = TipusVinculat;

// One call of the numbering rule. slot is the control's place in the table of its type, tag is
// what the control holds before the call (an offset or a number already bound), and id is the
// parameter's text. An empty esperat means that no number can be formed.
struct CasRegla {
    T tipus;
    int slot;
    int tag;
    const char* id;
    std::optional<int> esperat;
};

// Takes each row as a separate test, so one wrong rule does not hide the results of the others.
class Regla : public ::testing::TestWithParam<CasRegla> {};

TEST_P(Regla, GivesTheNumber)
{
    const CasRegla& c = GetParam();
    EXPECT_EQ(NumeroVinculat(c.tipus, c.slot, c.tag, QString::fromLatin1(c.id)), c.esperat);
}

// An edit adds its tag to the decimal id, 3111 + 1 = 3112, while a tag that is already a bound
// number is kept without looking at the id. Grid slots 20 to 23 read the last two digits as
// hexadecimal: "401C" gives 4000 + 28 = 4028. Ids repeat between rows and gtest needs unique
// names, so the index is passed to caseName as well.
INSTANTIATE_TEST_SUITE_P(
    Numeros, Regla,
    ::testing::Values(
        CasRegla{T::Edit, 0, 0, "0102", 102},
        CasRegla{T::Edit, 10, 0, "1590", 1590},
        CasRegla{T::Edit, 21, 1, "3111", 3112},          // offset added once
        CasRegla{T::Edit, 21, 3112, "3111", 3112},       // already bound: kept
        CasRegla{T::Edit, 21, 3112, "", 3112},           // kept without converting
        CasRegla{T::Edit, 0, 99, "0001", 100},
        CasRegla{T::CheckListBox, 0, 0, "0106", 106},
        CasRegla{T::CheckBox, 1, 0, "1132", 1132},
        CasRegla{T::ComboBox, 0, 0, "0120", 120},
        CasRegla{T::ComboBox, 0, 120, "0120", 120},      // no offset, no Tag test
        CasRegla{T::ComboBox, 0, 2, "0120", 120},
        CasRegla{T::StringGrid, 20, 0, "4010", 4016},
        CasRegla{T::StringGrid, 21, 0, "4014", 4020},
        CasRegla{T::StringGrid, 22, 0, "4018", 4024},
        CasRegla{T::StringGrid, 23, 0, "401C", 4028},
        CasRegla{T::StringGrid, 23, 0, "401c", 4028},
        CasRegla{T::StringGrid, 20, 4016, "4010", 4016},
        CasRegla{T::StringGrid, 10, 1, "3502", 3503},
        CasRegla{T::StringGrid, 24, 0, "401C", std::nullopt},  // not a door slot: decimal fails
        CasRegla{T::StringGrid, 20, 0, "40", std::nullopt},
        CasRegla{T::Edit, 0, 0, "", std::nullopt},
        CasRegla{T::Edit, 0, 0, "9701+29", std::nullopt},
        CasRegla{T::Edit, 0, 0, " 102", std::nullopt},
        CasRegla{T::ComboBox, 0, 0, "01A0", std::nullopt}),
    [](const auto& i) { return korvel::test::caseName(i.index, QString::fromLatin1(i.param.id)); });

TEST(BindingRules, WireIdsAndConversions)
{
    // The wire form is padded with zeros to four digits, so 102 must become "0102" to match the
    // ids of the parameter list.
    EXPECT_EQ(idCable(102), QStringLiteral("0102"));
    EXPECT_EQ(idCable(1590), QStringLiteral("1590"));
    EXPECT_EQ(idCable(120), QStringLiteral("0120"));
    EXPECT_EQ(idCable(6600), QStringLiteral("6600"));
    EXPECT_EQ(textDecimal(QStringLiteral("0009")), 9);
    // A sign is refused, not read as a negative number; only digits convert.
    EXPECT_EQ(textDecimal(QStringLiteral("-1")), std::nullopt);
    // 1 * 16 + 12 = 28. The next line shows that one bad digit rejects the whole text.
    EXPECT_EQ(textHexa(QStringLiteral("1C")), 28);
    EXPECT_EQ(textHexa(QStringLiteral("1G")), std::nullopt);
    // The hexadecimal rule needs both the grid type and a slot from 20 to 23. An edit in slot 20
    // is read as decimal, and slot 24 is the first grid slot past the range.
    EXPECT_TRUE(esSlotPorta(T::StringGrid, 20));
    EXPECT_FALSE(esSlotPorta(T::Edit, 20));
    EXPECT_FALSE(esSlotPorta(T::StringGrid, 24));
}

// Every bound control with its resulting number, table by table in slot order.
const std::pair<const char*, int> kEdits[] = {
    {"EProgEmpresa", 102}, {"EProgInstal", 103}, {"EProgRef", 104}, {"EProgTel", 105},
    {"EProgPassword", 108}, {"EConfigADSLIP", 212}, {"EConfigADSLGateway", 214},
    {"EConfigADSLSubMask", 213}, {"EConfigADSLDNS", 215}, {"EConfigADSLDNS2", 216}, {"ECentral", 1590},
    {"ECodiProg", 111}, {"EMAC", 200}, {"EPinSIM", 6600}, {"EEMailSMTP", 2001}, {"EEmailPort", 2002},
    {"EEMailUser", 2003}, {"EEMailPassword", 2004}, {"EEMailEnviarA", 2101}, {"EEmailSubject", 2102},
    {"ETelSMS1", 3111}, {"ETelSMS2", 3112}, {"ETelSMS3", 3113}, {"ETelSMS4", 3114},
    {"EEmail1", 3101}, {"EEmail2", 3102}, {"EEmail3", 3103}, {"EEmail4", 3104},
    {"EIPCra11", 1101}, {"EPortCRA11", 1111}, {"EIPCra12", 1102}, {"EPortCRA12", 1112},
    {"EIPCra21", 1103}, {"EPortCRA21", 1113}, {"EIPCra22", 1104}, {"EPortCRA22", 1114},
    {"EAbonatCra11", 1121}, {"EAbonatCra12", 1122}, {"EAbonatCra21", 1123}, {"EAbonatCra22", 1124},
    {"EPollingCRA1", 1010}, {"EImportarFitxer", 9000}, {"EBaudsAgui", 1500},
    {"EImportarFitxerBC600", 9500}, {"EBaudsBC600", 1500},
    {"EAliesB1", 4001}, {"EAliesB2", 4002}, {"EAliesB3", 4003}, {"EAliesB4", 4004},
    {"ETActivantB1", 4040}, {"ETActivatB1", 4040}, {"ETDesactivantB1", 4040},
    {"ETActivantB2", 4041}, {"ETActivatB2", 4041}, {"ETDesactivantB2", 4041},
    {"ETActivantB3", 4042}, {"ETActivatB3", 4042}, {"ETDesactivantB3", 4042},
    {"ETActivantB4", 4043}, {"ETActivatB4", 4043}, {"ETDesactivantB4", 4043},
    {"EAdrecaCofem", 9750}, {"EBaudsCofem", 1500}, {"EImportarFitxerCofem", 9500}, {"EBaudsUrano", 1500},
    {"EImportarFitxerSyncro", 9500}, {"EBaudsSyncro", 1500}, {"EImportarFitxerAvenarBosch", 9500},
    {"EBaudsAvenarBosch", 1500}, {"EBaudsSupra", 1500}, {"EImportarFitxerSupra", 9500},
    {"EAdrecaZafir", 9750}, {"EBaudsZafir", 1500}, {"EImportarFitxerZafir", 9500},
    {"EBaudsAD300", 1500}, {"EImportarFitxerAD300", 9500}, {"EAdrAD300", 9750},
    {"EBaudsID3000", 1500}, {"EImportarFitxerID3000", 9500}, {"EBaudsDetnovCCD", 1500},
    {"EImportarFitxerDetnovCCD", 9500}, {"EBaudsDetnov", 1500}, {"EImportarFitxerAD600", 9500},
    {"EBaudsAD600", 1500}, {"EAdrAD600", 9750}, {"EAdrID3000", 9750}, {"EImportarFitxerCtec", 9500},
    {"EBaudsCtec", 1500}, {"EAdrCtec", 9750}, {"EImportarFitxerMA2000", 9500}, {"EBaudsMA2000", 1500},
    {"EAdrMA2000", 9750}, {"EImportarFitxerJadeBird", 9500}, {"EBaudsJadeBird", 1500},
    {"EAdrJadeBird", 9750},
};

// The position counts as well as the number: SGBoto1 to SGBoto4 must sit in slots 20 to 23 for the
// hexadecimal rule to reach them. SGTelefons and SGUsuaris stay at 0. Several grids share a
// number, such as 9601, so a number alone does not identify a grid.
const std::pair<const char*, int> kGrids[] = {
    {"SGOperadores", 8501}, {"SGCra", 1131}, {"SGEntrades", 3001}, {"SGEntradesOpc", 3201},
    {"SGSortides", 3301}, {"SGSortidesTemps", 3321}, {"SGSortidesEnt", 3311}, {"SGSortidesOpc", 3401},
    {"SGInici", 3601}, {"SGTest", 3502}, {"SGTamper", 3503}, {"SGAlim", 3504}, {"SGTestOpc", 3602},
    {"SGTamperOpc", 3603}, {"SGAlimOpc", 3604}, {"SGPerduaCOM", 3605}, {"SGCentralAgui", 9001},
    {"SGLlistatZonesAgui", 9101}, {"SGCentralBC600", 9601}, {"SGBCApp", 1141}, {"SGBoto1", 4016},
    {"SGBoto2", 4020}, {"SGBoto3", 4024}, {"SGBoto4", 4028}, {"SGTelefons", 0}, {"SGUsuaris", 0},
    {"SGCentralCofem", 9701}, {"SGCentralUrano", 9761}, {"SGCentralSyncro", 9601},
    {"SGCentralAvenarBosch", 9601}, {"SGCentralSupra", 9761}, {"SGCentralZafir", 9701},
    {"SGCentralAD300", 9701}, {"SGCentralID3000", 9601}, {"SGCentralDetnovCCD", 9761},
    {"SGCentralAD600", 9601}, {"SGCentralCtec", 9601}, {"SGCentralMA2000", 9601},
    {"SGCentralJadeBird", 9761},
};

// N comes from the expected array, so adding a row there also raises the size the table must have.
// Names and numbers are compared slot by slot, which makes a swapped pair fail even when both
// controls are bound correctly.
template <typename W, size_t N>
void comprovaTaula(const QList<W*>& taula, const std::pair<const char*, int> (&esperat)[N])
{
    // Keeps the loop inside the table. A fatal check in a helper returns only from the helper, so
    // the caller still goes on to compare its other tables.
    ASSERT_EQ(taula.size(), qsizetype(N));
    for (size_t i = 0; i < N; ++i) {
        ASSERT_NE(taula[i], nullptr);
        EXPECT_EQ(taula[i]->objectName(), QString::fromLatin1(esperat[i].first)) << i;
        EXPECT_EQ(Tag(taula[i]), esperat[i].second) << esperat[i].first;
    }
}

// Starts each test with a view that has been bound once, and keeps the parameters and the result
// so that a test can damage, restore or repeat the binding. The tables in p hold plain pointers to
// controls of the view, so they are usable only while that view lives.
class BindingView : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = std::make_unique<ProgramacioView>();
        params = Llegir_parametres();
        errors = InicialitzaPunters(view.get(), params, p);
    }
    // Joins the numbers of the five tables in a fixed order, so two calls can be compared as
    // lists. The numbers are read from the controls themselves, so the result also shows what a
    // binding into another Punters has changed.
    QList<int> numeros() const
    {
        QList<int> n;
        for (auto* w : p.PunterEdit) n << Tag(w);
        for (auto* w : p.PunterComboBox) n << Tag(w);
        for (auto* w : p.PunterCheckListBox) n << Tag(w);
        for (auto* w : p.PunterCheckBox) n << Tag(w);
        for (auto* w : p.PunterStringGrid) n << Tag(w);
        return n;
    }
    std::unique_ptr<ProgramacioView> view;
    LlistaNomValor params;
    Punters p;
    QStringList errors;
};

TEST_F(BindingView, TablesHoldEveryControlWithItsNumber)
{
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
    comprovaTaula(p.PunterEdit, kEdits);
    comprovaTaula(p.PunterStringGrid, kGrids);
    const std::pair<const char*, int> combos[] = {{"CBHora", 120}};
    const std::pair<const char*, int> llistes[] = {{"CLBPartsActives", 106}};
    const std::pair<const char*, int> caselles[] = {{"CBConfigADSLDHCP", 211}, {"CBHexaCra", 1132}};
    comprovaTaula(p.PunterComboBox, combos);
    comprovaTaula(p.PunterCheckListBox, llistes);
    comprovaTaula(p.PunterCheckBox, caselles);
    // The filled tables must leave at least one place of their stated capacity unused.
    EXPECT_LE(p.PunterEdit.size(), CapacitatPunterEdit - 1);
    EXPECT_LE(p.PunterStringGrid.size(), CapacitatPunterStringGrid - 1);
    // Binding writes the number but leaves the mnemonic on the control, which is what makes a
    // later binding possible.
    EXPECT_EQ(Mnem(view->findChild<QLineEdit*>(QStringLiteral("EAdrecaZafir"))), QStringLiteral("BlZAAdre"));
}

TEST_F(BindingView, GridNumberGlobals)
{
    // These numbers are copies taken while binding, apart from the Tag of each grid. TagBotoPortes
    // has only the first door's number, 4016; the other three doors have no entry of their own
    // here.
    const TagsGraelles& t = p.tags;
    const std::pair<int, int> casos[] = {
        {t.TagCraOpc, 1131}, {t.TagEntradesOpc, 3201}, {t.TagSortidesOpc, 3401}, {t.TagTamperOpc, 3603},
        {t.TagAlimOpc, 3604}, {t.TagInici, 3601}, {t.TagTestOpc, 3602}, {t.TagPerduaCom, 3605},
        {t.TagCentral, 9001}, {t.TagLlistatZones, 9101}, {t.TagBC600, 9601}, {t.TagBCOpc, 1141},
        {t.TagBotoPortes, 4016}, {t.TagCentralCofem, 9701}, {t.TagCentralUrano, 9761},
        {t.TagCentralSyncro, 9601}, {t.TagCentralSupra, 9761}, {t.TagCentralZafir, 9701},
        {t.TagCentralAD300, 9701}, {t.TagCentralID3000, 9601}, {t.TagCentralDetnovCCD, 9761},
        {t.TagCentralAD600, 9601}, {t.TagCentralCtec, 9601}, {t.TagCentralMA2000, 9601},
        {t.TagCentralJAdeBird, 9761}};
    // The pairs carry no names, so the index is the only clue to which one failed.
    for (size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(casos[i].first, casos[i].second) << i;
}

TEST_F(BindingView, SecondBindingAndLayoutReloadGiveTheSameNumbers)
{
    // Taken before the second binding, because that one writes to the same controls even though
    // its tables go into p2.
    const QList<int> primer = numeros();
    Punters p2;
    // The controls already hold their final numbers here. If the offset rule were applied again,
    // ETelSMS2 would get 3111 + 3112 = 6223 instead of staying at 3112.
    EXPECT_TRUE(InicialitzaPunters(view.get(), params, p2).isEmpty());
    EXPECT_EQ(numeros(), primer);
    EXPECT_EQ(p2.PunterEdit, p.PunterEdit);

    // Puts the design offsets back: ETelSMS2 returns to 1 and SGBoto3 to 0. After this the numbers
    // are gone, so a new binding is needed before they are used again.
    view->restauraDisseny();
    auto* sms2 = view->findChild<QLineEdit*>(QStringLiteral("ETelSMS2"));
    EXPECT_EQ(Tag(sms2), 1);
    EXPECT_EQ(Tag(view->findChild<QTableWidget*>(QStringLiteral("SGBoto3"))), 0);
    // Binds into the p that is already full. The equal lists below also prove that the tables are
    // refilled, since appending would double their length.
    InicialitzaPunters(view.get(), params, p);
    EXPECT_EQ(numeros(), primer);
    EXPECT_EQ(Tag(sms2), 3112);
}

TEST_F(BindingView, ControlsOfANumberInSlotOrder)
{
    // One parameter can be shown by many controls: the baud rate 1500 has sixteen edits, one for
    // each panel tab. Code that looks up a number must therefore handle a list, and the order of
    // that list is the slot order.
    const QList<QWidget*> bauds = controlsAmbNumero(p, 1500);
    QStringList noms;
    for (QWidget* w : bauds)
        noms << w->objectName();
    EXPECT_EQ(noms, (QStringList{"EBaudsAgui", "EBaudsBC600", "EBaudsCofem", "EBaudsUrano", "EBaudsSyncro",
                                 "EBaudsAvenarBosch", "EBaudsSupra", "EBaudsZafir", "EBaudsAD300",
                                 "EBaudsID3000", "EBaudsDetnovCCD", "EBaudsDetnov", "EBaudsAD600",
                                 "EBaudsCtec", "EBaudsMA2000", "EBaudsJadeBird"}));
    // The three time edits of the first door share 4040. The lines after it count the event grids
    // that share a number across panel models.
    EXPECT_EQ(controlsAmbNumero(p, 4040).size(), 3);
    EXPECT_EQ(controlsAmbNumero(p, 9601).size(), 7);
    EXPECT_EQ(controlsAmbNumero(p, 9701).size(), 3);
    EXPECT_EQ(controlsAmbNumero(p, 9761).size(), 4);
}

TEST_F(BindingView, UnknownMnemonicLeavesTheControlAndIsReported)
{
    // SetUp has already bound this edit to 104, so its tag is cleared as well. Without that, the
    // final check for 0 could not show that the failed binding wrote nothing.
    auto* e = view->findChild<QLineEdit*>(QStringLiteral("EProgRef"));
    setMnem(e, QStringLiteral("NoExiste"));
    setTag(e, 0);
    // Takes the second way to fail: this mnemonic is in the parameter list, but its value does not
    // convert to a number.
    auto* g = view->findChild<QTableWidget*>(QStringLiteral("SGCentralAgui"));
    setMnem(g, QStringLiteral("BlClTxtF"));   // junk value "9701+29"
    setTag(g, 0);
    const QStringList err = InicialitzaPunters(view.get(), params, p);
    ASSERT_EQ(err.size(), 2);
    // Errors follow the order in which the tables are bound, edits before grids, and each one
    // names its control.
    EXPECT_TRUE(err[0].contains(QStringLiteral("EProgRef")));
    EXPECT_TRUE(err[1].contains(QStringLiteral("SGCentralAgui")));
    EXPECT_EQ(Tag(e), 0);
    EXPECT_EQ(Tag(g), 0);
    // One failure does not stop the rest: the neighbouring edit still gets its number.
    EXPECT_EQ(Tag(view->findChild<QLineEdit*>(QStringLiteral("EProgInstal"))), 103);
    // The control without a number keeps its place in the table, so the slots after it do not
    // move.
    EXPECT_TRUE(p.PunterEdit.contains(e));
}

TEST(Binding, MissingControlIsLeftOut)
{
    QWidget root;
    auto* e = new QLineEdit(&root);
    e->setObjectName(QStringLiteral("EProgInstal"));
    auto* g = new QTableWidget(&root);
    g->setObjectName(QStringLiteral("SGBoto2"));
    // Gives the two loose controls the mnemonic and offset of the design. Binding finds the
    // parameter through the mnemonic, so this has to come first.
    aplicaDissenyVinculats(&root);
    Punters p;
    const QStringList err = InicialitzaPunters(&root, Llegir_parametres(), p);
    // A control that does not exist takes no place: EProgInstal is second in the design but stands
    // first here. Table positions match the design slots only when nothing is missing.
    EXPECT_EQ(p.PunterEdit, QList<QLineEdit*>{e});
    EXPECT_EQ(p.PunterStringGrid, QList<QTableWidget*>{g});
    EXPECT_EQ(Tag(e), 103);
    EXPECT_EQ(Tag(g), 4020);   // the door rule follows the design slot
    // This number comes from SGBoto1, which is absent; the presence of SGBoto2 does not fill it.
    EXPECT_EQ(p.tags.TagBotoPortes, 0);
    // Each absent control is reported once, so only the two that exist are missing from the count.
    EXPECT_EQ(err.size(), int(taulaDissenyVinculats().size()) - 2);
    // No status page: every display slot empty.
    for (const DissenyDisplay& dd : taulaDissenyDisplay()) {
        // dd.membre is a pointer to member that selects the table this design row describes.
        // Unlike the bound tables, a display table keeps its full size and marks absent controls
        // with null, so a slot number keeps its meaning; code that walks it must test for null.
        const QList<QWidget*>& t = p.display.*(dd.membre);
        EXPECT_EQ(t.size(), dd.capacitat) << dd.taula;
        EXPECT_EQ(t.count(nullptr), dd.capacitat) << dd.taula;
    }
}

// A stand-in status page: every display control by name, each with state code 7.
TEST(Binding, DisplayTablesKeepSlotsAndResetStateCodes)
{
    QWidget root;
    // Its name looks like a display control but is not in the design. It is left out of creats,
    // and its code must still be 7 at the end.
    auto* sobrant = new QLabel(&root);
    sobrant->setObjectName(QStringLiteral("SZafirLedSobrant"));
    setTag(sobrant, 7);
    int creats = 0;
    for (const DissenyDisplay& dd : taulaDissenyDisplay())
        for (const QString& n : dd.noms) {
            // A plain label is enough for any display control, because the tables hold QWidget
            // pointers and the lookup goes by name.
            auto* w = new QLabel(&root);
            w->setObjectName(n);
            // A value other than 0 is needed to tell a control that was reset from one that was
            // left alone.
            setTag(w, 7);
            ++creats;
        }
    Punters p;
    InicialitzaPunters(&root, Llegir_parametres(), p);

    const TaulesDisplay& d = p.display;
    EXPECT_EQ(d.PunterLedEstat.size(), 8);
    EXPECT_EQ(d.PunterLedEstat[0]->objectName(), QStringLiteral("SEstatAlarma"));
    EXPECT_EQ(d.PunterLedEstat[6]->objectName(), QStringLiteral("SEstat220"));
    // The table has eight slots but only seven names, so the last one stays null.
    EXPECT_EQ(d.PunterLedEstat[7], nullptr);
    EXPECT_EQ(d.PunterLedZones[16]->objectName(), QStringLiteral("SSZona1"));
    // This table counts from 0, so slot 4 holds Pzona5. The JadeBird zones below count from 1, and
    // there slot 17 holds the control numbered 17.
    EXPECT_EQ(d.PunterNumZones[4]->objectName(), QStringLiteral("Pzona5"));
    EXPECT_EQ(d.PunterNumZones[15]->objectName(), QStringLiteral("Pzona16"));
    EXPECT_EQ(d.PunterLedAlarmaUrano[11]->objectName(), QStringLiteral("SLed121"));
    EXPECT_EQ(d.PunterLedFalloKomttech[0]->objectName(), QStringLiteral("SKLed12"));
    // The capital A in this name differs from the spelling used in slot 30. Object names are
    // compared with case, so making the two spellings alike on one side only would leave the slot
    // null.
    EXPECT_EQ(d.PunterLedZonaJadeBird[17]->objectName(), QStringLiteral("SJAdeBirdZ17"));
    EXPECT_EQ(d.PunterLedZonaJadeBird[30]->objectName(), QStringLiteral("SJadeBirdZ30"));
    EXPECT_EQ(d.PunterLedZonaJadeBird[31], nullptr);

    // Full tables: every slot used.
    EXPECT_EQ(d.PunterLedEstatCofem.size(), 9);
    EXPECT_EQ(d.PunterLedEstatCofem.count(nullptr), 0);
    EXPECT_EQ(d.PunterLedEstatCofemZafir.size(), 6);
    EXPECT_EQ(d.PunterLedEstatCofemZafir.count(nullptr), 0);
    EXPECT_EQ(d.PunterLedAD600.count(nullptr), 0);
    // 1-based tables leave slot 0 empty.
    for (const auto* t : {&d.PunterNumBC600, &d.PunterNumBC216, &d.PunterLedEstatCtecXFP,
                          &d.PunterLedZonaCtecXFP, &d.PunterLedEstatJadeBird, &d.PunterLedZonaJadeBird})
        EXPECT_EQ(t->at(0), nullptr);
    EXPECT_EQ(d.PunterLedEstatCtecXFP[1]->objectName(), QStringLiteral("SCtecFoc"));
    EXPECT_EQ(d.PunterLedEstatCtecXFP[9]->objectName(), QStringLiteral("SCtecProva"));

    // State codes: reset everywhere but the counters, the CCD zone panels and the AD600 LEDs.
    int filled = 0;
    // Visits each slot through the design table, so a table added there is covered without
    // changing this test. posaAZero decides whether the code must now be 0 or still 7.
    for (const DissenyDisplay& dd : taulaDissenyDisplay()) {
        const QList<QWidget*>& t = p.display.*(dd.membre);
        for (int s = 0; s < t.size(); ++s) {
            if (!t[s])
                continue;
            ++filled;
            EXPECT_EQ(Tag(t[s]), dd.posaAZero ? 0 : 7) << dd.taula << " slot " << s;
        }
    }
    // Equal counts show that no created control was left without a slot.
    EXPECT_EQ(filled, creats);
    EXPECT_EQ(Tag(sobrant), 7);
    for (const char* keep : {"PunterNumBC600", "PunterNumBC216", "PunterZonaCCD", "PunterLedAD600"}) {
        const auto it = std::find_if(taulaDissenyDisplay().begin(), taulaDissenyDisplay().end(),
                                     [keep](const DissenyDisplay& dd) { return QLatin1String(dd.taula) == QLatin1String(keep); });
        // Stops before the iterator is read if a table has been renamed or removed.
        ASSERT_NE(it, taulaDissenyDisplay().end());
        EXPECT_FALSE(it->posaAZero) << keep;
    }
}

// ---- The programming view's structure -----------------------------------------

TEST(ProgramacioViewTest, EveryDesignControlIsThereWithItsType)
{
    ProgramacioView v;
    EXPECT_EQ(v.objectName(), QStringLiteral("PProgramacio"));
    int edits = 0, grids = 0;
    for (const DissenyVinculat& dv : taulaDissenyVinculats()) {
        const QString n = QString::fromLatin1(dv.nom);
        QWidget* w = nullptr;
        // The lookup uses the exact control type, so a control with the right name but the wrong
        // class comes back as null and fails below.
        switch (dv.tipus) {
        case T::Edit: w = v.findChild<QLineEdit*>(n); ++edits; break;
        case T::ComboBox: w = v.findChild<QComboBox*>(n); break;
        case T::CheckListBox: w = v.findChild<QListWidget*>(n); break;
        case T::CheckBox: w = v.findChild<QCheckBox*>(n); break;
        case T::StringGrid: w = v.findChild<QTableWidget*>(n); ++grids; break;
        }
        ASSERT_NE(w, nullptr) << dv.nom;
        // A second widget with the same name would make the lookup by name ambiguous, whatever its
        // class.
        EXPECT_EQ(v.findChildren<QWidget*>(n).size(), 1) << dv.nom;
        EXPECT_EQ(Mnem(w), QString::fromLatin1(dv.mnem));
        // No binding has run on this view, so Tag still holds the design offset: 1 for ETelSMS2,
        // which later becomes 3112.
        EXPECT_EQ(Tag(w), dv.offset);
    }
    EXPECT_EQ(edits, 95);
    EXPECT_EQ(grids, 39);
    auto* hora = v.findChild<QComboBox*>(QStringLiteral("CBHora"));
    EXPECT_EQ(hora->count(), 24);
    // The list is filled but nothing is selected, so the control does not pass off a default zone
    // as one that was read.
    EXPECT_EQ(hora->currentIndex(), -1);
    EXPECT_TRUE(hora->itemText(11).startsWith(QStringLiteral("(UTC+01:00) Amsterdam")));
    auto* parts = v.findChild<QListWidget*>(QStringLiteral("CLBPartsActives"));
    ASSERT_EQ(parts->count(), 4);
    EXPECT_EQ(parts->item(3)->text(), QStringLiteral("E/S"));
    EXPECT_EQ(parts->item(0)->checkState(), Qt::Unchecked);
    EXPECT_TRUE(v.findChild<QLineEdit*>(QStringLiteral("EMAC"))->isReadOnly());
    EXPECT_EQ(v.findChild<QLineEdit*>(QStringLiteral("EAdrAD600"))->maxLength(), 2);
}

TEST(ProgramacioViewTest, TabsPagesAndTheirVisibility)
{
    ProgramacioView v;
    QTabWidget* pc = v.PCProgramacio();
    ASSERT_NE(pc, nullptr);
    EXPECT_EQ(pc->objectName(), QStringLiteral("PCProgramacio"));
    const QStringList& noms = ProgramacioView::nomsPestanyes();
    ASSERT_EQ(pc->count(), noms.size());
    EXPECT_EQ(noms.size(), 20);
    for (int i = 0; i < noms.size(); ++i) {
        // The list of names gives the tab order, so index, object name and tabSheet() must all
        // lead to the same sheet. pagina() returns the panel that holds that sheet's controls.
        QWidget* ts = pc->widget(i);
        EXPECT_EQ(ts->objectName(), noms[i]);
        EXPECT_EQ(v.tabSheet(noms[i]), ts);
        QWidget* pag = v.pagina(noms[i]);
        ASSERT_NE(pag, nullptr) << noms[i].toStdString();
        EXPECT_EQ(pag->objectName(), ProgramacioView::nomPagina(noms[i]));
        // Only the first three tabs start visible; the rest wait until setTabVisible() shows them.
        EXPECT_EQ(TabVisible(ts), i < 3) << noms[i].toStdString();
    }
    EXPECT_EQ(pc->tabText(0), QStringLiteral("Config. hard"));
    EXPECT_EQ(pc->tabText(2), QStringLiteral("Usuario"));
    EXPECT_EQ(ProgramacioView::nomPagina(QStringLiteral("TSCentralAD600")), QStringLiteral("PCentralAD600"));
    EXPECT_EQ(ProgramacioView::nomPagina(QStringLiteral("TSCentralDetnov")), QStringLiteral("PCentralDetnov"));

    QWidget* ad600 = v.tabSheet(QStringLiteral("TSCentralAD600"));
    setTabVisible(ad600, true);
    EXPECT_TRUE(TabVisible(ad600));
    setTabVisible(ad600, false);
    EXPECT_FALSE(TabVisible(ad600));
    // A widget that is not on any tab, or a null pointer, counts as not visible, so callers can
    // ask about a sheet that was not found.
    QWidget solt;
    EXPECT_FALSE(TabVisible(&solt));
    EXPECT_FALSE(TabVisible(nullptr));
}

TEST(ProgramacioViewTest, ButtonsPanelsAndCellCombos)
{
    ProgramacioView v;
    EXPECT_EQ(v.BBLlegirPag()->objectName(), QStringLiteral("BBLlegirPag"));
    EXPECT_EQ(v.BBLlegirPag()->text(), QStringLiteral("Leer"));
    EXPECT_EQ(v.BBGravarPag()->text(), QStringLiteral("Programar"));
    // The names are keys for findChild and are compared with case. Irregular ones such as
    // BbGuardarUsuaris or EsborrarFitxerMA2000 must stay exactly as they are.
    for (const char* n :
         {"BBImportarOperadores", "BBExportarOperadores", "BBEsborraOperadores", "BBPassword",
          "BBImportarFitxer", "BBExportarFitxer", "BBEsborraZones", "BBImportarFitxerBC600",
          "BBExportarFitxerBC600", "BBEsborraEventsBC600", "BBImportarFitxerCofem", "BBExportarFitxerCofem",
          "BBImportarFitxerSyncro", "BBExportarFitxerSyncro", "BBEsborrarEventsSyncro",
          "BBImportarFitxerAvenarBosch", "BBExportarFitxerAvenarBosch", "BBEsborrarEventsAvenarBosch",
          "BBImportarFitxerAD300", "BBExportarFitxerAD300", "BBEsborrarFitxerAD300", "BBImportarFitxerSupra",
          "BBExportarFitxerSupra", "BBImportarZafir", "BBExportarZafir", "BBImportarFitxerID3000",
          "BBExportarFitxerID3000", "BBEsborrarEventsID3000", "BBImportarFitxerDetnovCCD",
          "BBExportarFitxerDetnovCCD", "BBImportarFitxerJadeBird", "BBExportarFitxerJadeBird",
          "BBEsborrarFitxerJadeBird", "BBImportarFitxerAD600", "BBExportarFitxerAD600",
          "BBEsborrarFitxerAD600", "BBImportarFitxerMA2000", "BBExportarFitxerMA2000", "EsborrarFitxerMA2000",
          "BBImportarFitxerCtec", "BBExportarFitxerCtec", "BBEsborrarFitxerCtec", "BBLlegirTel",
          "BBGuardarTel", "BBEliminarTel", "BBImportarTel", "BBExportarTel", "BBLlegirUsuaris",
          "BbGuardarUsuaris", "BBEliminarUsuaris", "BBFletxa"})
        EXPECT_NE(v.findChild<QPushButton*>(QString::fromLatin1(n)), nullptr) << n;
    for (const char* n : {"LMac", "LCentral", "Label142", "LUrano", "LSupra", "LErrorRest", "LModusPulsant",
                          "LSortidesEnt", "PEntrades", "PSortides", "PSistema"})
        EXPECT_NE(v.findChild<QLabel*>(QString::fromLatin1(n)), nullptr) << n;
    // A tag above 0 makes a panel count among the tagged children of its page, even though 1 is
    // not the number of any bound control here.
    for (const char* n : {"PConfigEntrades", "PConfigSortides", "PConfigSistema"})
        EXPECT_EQ(Tag(v.findChild<QWidget*>(QString::fromLatin1(n))), 1) << n;
    EXPECT_EQ(Tag(v.findChild<QWidget*>(QStringLiteral("PConfigCentralAgui"))), 1502);
    for (const char* n : {"EBaudsCom", "ETempsCom", "EApp1", "EApp4"})
        EXPECT_NE(v.findChild<QLineEdit*>(QString::fromLatin1(n)), nullptr) << n;

    // Cell combos: hidden, with their items.
    const char* const canal[] = {"CBSGEntrades", "CBSGSortides", "CBSGTamper", "CBSGAlim", "CBSGTest",
                                 "CBSGInici", "CBSGPerduaCOM", "CBSGCra", "CBSGBCApp", "CBSGCentral",
                                 "CBSGCentralCofem", "CBSGCentralUrano", "CBSGCentralZafir", "CBSGBC600",
                                 "CBSGSyncro", "CBSGAvenarBosch", "CBSGCentralAD300", "CBSGCentralSupra",
                                 "CBSGID3000", "CBSGCentralDetnovCCD", "CBSGCentralAD600", "CBSGCentralCtec",
                                 "CBSGCentralMA2000", "CBSGCentralJadeBird", "CBSGTelefons"};
    for (const char* n : canal) {
        auto* c = v.findChild<QComboBox*>(QString::fromLatin1(n));
        ASSERT_NE(c, nullptr) << n;
        // The view is not shown in this test, so isVisible() would be false for any child.
        // isHidden() tells whether the combo itself is hidden and would stay so when the view
        // opens.
        EXPECT_TRUE(c->isHidden()) << n;
        EXPECT_EQ(c->count(), 5) << n;
        EXPECT_EQ(c->width(), 30) << n;
    }
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(v.findChild<QComboBox*>(QStringLiteral("CBSGBoto%1").arg(k))->count(), 17);
    auto* zones = v.findChild<QComboBox*>(QStringLiteral("CBSGLlistatZones"));
    EXPECT_EQ(zones->count(), 8);
    EXPECT_EQ(zones->width(), 35);
    EXPECT_EQ(zones->itemText(0), QStringLiteral("110=Fuego"));
}

// Direct children of a page panel that carry a Tag, in child order: what the page
// read walks.
QStringList fillsAmbTag(const QWidget* pagina)
{
    QStringList l;
    // children() gives direct children only, in child order, so a grid inside a panel is not
    // listed but its panel is. The cast drops layouts and other objects that are not widgets, and
    // the tag test drops controls without a number.
    for (QObject* o : pagina->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && Tag(w) > 0)
            l << w->objectName();
    return l;
}

TEST(ProgramacioViewTest, PageChildOrderGivesTheReadOrder)
{
    ProgramacioView v;
    Punters p;
    // Binding must come first: a control whose design offset is 0 has no number before it and
    // would be left out of the lists.
    InicialitzaPunters(&v, Llegir_parametres(), p);
    // This is not the slot order: EProgTel is fourth in its table but comes after the network
    // fields here. Creating the page's controls in another order would change the order in which
    // they are read.
    EXPECT_EQ(fillsAmbTag(v.pagina(QStringLiteral("TSConfiguracio"))),
              (QStringList{"EProgEmpresa", "EProgInstal", "EProgRef", "CBConfigADSLDHCP", "EPinSIM",
                           "EConfigADSLIP", "EConfigADSLGateway", "EConfigADSLSubMask", "EConfigADSLDNS",
                           "EConfigADSLDNS2", "EProgTel", "CLBPartsActives", "ECentral", "EProgPassword",
                           "EMAC", "CBHora", "ECodiProg", "SGOperadores"}));
    const QStringList soft = fillsAmbTag(v.pagina(QStringLiteral("TSConfigSoft")));
    // Makes sure that the start of mid() below cannot be negative.
    ASSERT_GE(soft.size(), 2);
    EXPECT_EQ(soft.mid(soft.size() - 2), (QStringList{"SGCra", "CBHexaCra"}));
    EXPECT_EQ(soft.size(), 29);
    // The panel appears between the two edits in place of the event grid it holds, while the zone
    // list sits directly on the page and is listed by its own name.
    EXPECT_EQ(fillsAmbTag(v.pagina(QStringLiteral("TSCentralAguilera"))),
              (QStringList{"EBaudsAgui", "PConfigCentralAgui", "EImportarFitxer", "SGLlistatZonesAgui"}));
    EXPECT_EQ(fillsAmbTag(v.pagina(QStringLiteral("TSCentralBC600"))),
              (QStringList{"EBaudsBC600", "SGBCApp", "PConfigCentralBC600", "EImportarFitxerBC600"}));
    EXPECT_EQ(fillsAmbTag(v.pagina(QStringLiteral("TSCentralAD600"))),
              (QStringList{"EBaudsAD600", "PConfigCentralAD600", "EImportarFitxerAD600", "EAdrAD600"}));
    EXPECT_EQ(fillsAmbTag(v.pagina(QStringLiteral("TSCentralDetnov"))), QStringList{"EBaudsDetnov"});
    // Four doors with five controls each give 20: the alias, three times and the grid, with one
    // door complete before the next.
    const QStringList portes = fillsAmbTag(v.pagina(QStringLiteral("TSPortes")));
    EXPECT_EQ(portes.mid(0, 5), (QStringList{"EAliesB1", "ETActivantB1", "ETActivatB1", "ETDesactivantB1", "SGBoto1"}));
    EXPECT_EQ(portes.size(), 20);
    // Every table panel holds its event grid.
    for (const QString& ts : ProgramacioView::nomsPestanyes()) {
        // The Detnov page is skipped because its only tagged child is the baud rate edit, so it
        // has no table panel.
        if (!ts.startsWith(QLatin1String("TSCentral")) || ts == QLatin1String("TSCentralDetnov"))
            continue;
        // findChildren() looks below a widget and does not count the widget itself. A grid placed
        // directly on the page, like SGLlistatZonesAgui, therefore does not add to the count; only
        // a tagged panel with a grid inside does.
        int panells = 0;
        for (QObject* o : v.pagina(ts)->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && Tag(w) > 0 && !w->findChildren<QTableWidget*>().isEmpty())
                ++panells;
        EXPECT_EQ(panells, 1) << ts.toStdString();
    }
}

} // namespace
