// The Syncro decoders: state line to LEDs and lists, list records and notices to display
// text; and the adapter against a fake list source.
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/Timing.h"
#include "monitor/LedPainter.h"
#include "monitor/panels/Panels.h"
#include "monitor/panels/SyncroPanel.h"
#include <QFrame>
#include <QPlainTextEdit>
#include "support/QStringPrint.h"
#include "support/ProbeLanguage.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace korvel;
using namespace korvel::panels;

namespace {
const QColor red(0xFF, 0, 0), grey(0xA0, 0xA0, 0xA4), orange(0xFF, 0x80, 0);

// Returns the colour set last: the loop has no break, so a later entry for the same LED overrides
// an earlier one. A LED that is not listed gives an invalid QColor, which equals none of the three
// colours above.
QColor lastColour(const SyncroEstat& s, const char* led)
{
    QColor c;
    for (const auto& [n, col] : s.leds)
        if (n == QLatin1String(led))
            c = col;
    return c;
}
} // namespace

TEST(SyncroDecode, StateLineToLedsAndLists)
{
    // Counting from 0, fields 1 to 9 are Fire, Evacuate, Alert, Prealarm, Security, Fault,
    // Disablement, TechAlarm and Test, and llistes names the non-zero ones in that order. Fire,
    // Evacuate or Security turns both SSyncroFoc LEDs red, but SSyncroRuta needs Fire itself. A
    // field that is not a number, like "x", counts as 0.
    struct Case {
        const char* line;
        const char* foc;
        const char* ruta;
        const char* prealarma;
        const char* desact;
        const char* prova;
        int avaria;
        const char* llistes;
    } cases[] = {
        {"0|0|0|0|0|0|0|0|0|0", "grey", "grey", "grey", "grey", "grey", 0, ""},
        {"0|2|0|0|0|0|0|0|0|0", "red", "red", "grey", "grey", "grey", 0, "Fire"},
        {"0|0|1|0|0|0|0|0|0|0", "red", "grey", "grey", "grey", "grey", 0, "Evacuate"},
        {"0|0|0|0|0|3|0|0|0|0", "red", "grey", "grey", "grey", "grey", 0, "Security"},
        {"0|0|0|1|1|0|2|1|1|1", "grey", "grey", "orange", "orange", "orange", 2,
         "Alert Prealarm Fault Disablement TechAlarm Test"},
        {"0|x|0|0|0|0|0|0|0|0", "grey", "grey", "grey", "grey", "grey", 0, ""},
        {"0|1|1|1|1|1|1|1|1|1", "red", "red", "orange", "orange", "orange", 2,
         "Fire Evacuate Alert Prealarm Security Fault Disablement TechAlarm Test"},
    };
    auto colour = [](const char* n) { return QString::fromLatin1(n) == "red" ? red : QString::fromLatin1(n) == "orange" ? orange : grey; };
    for (const Case& c : cases) {
        const SyncroEstat s = decodeSyncroEstat(QString::fromLatin1(c.line));
        EXPECT_EQ(lastColour(s, "SSyncroFoc"), colour(c.foc)) << c.line;
        EXPECT_EQ(lastColour(s, "SSyncroFoc2"), colour(c.foc)) << c.line;
        EXPECT_EQ(lastColour(s, "SSyncroRuta"), colour(c.ruta)) << c.line;
        EXPECT_EQ(lastColour(s, "SSyncroPrealarma"), colour(c.prealarma)) << c.line;
        EXPECT_EQ(lastColour(s, "SSyncroDesact"), colour(c.desact)) << c.line;
        EXPECT_EQ(lastColour(s, "SSyncroProva"), colour(c.prova)) << c.line;
        // The tag is a state, not a count: a fault field of 1 gives 2, just like a field of 2.
        EXPECT_EQ(s.avariaTag, c.avaria) << c.line;
        EXPECT_EQ(s.reiniciaParpelleig, c.avaria == 2) << c.line;
        EXPECT_EQ(s.llistes.join(u' '), QString::fromLatin1(c.llistes)) << c.line;
    }
    EXPECT_EQ(primeraLiniaSyncro(2, 0, 15), " ZONA EN ALARMA=002  AVER=000  DESACT=015");
}

TEST(SyncroDecode, ListRecordsToText)
{
    // A record is cut by position: four decimal digits of type, two hexadecimal of sub-code, two
    // hexadecimal of address, two decimal of loop, then the zone in hexadecimal. "00013011020A" is
    // type 1, sub-code 30, address 0x11 = 17, loop 02 shown as LP=3 because it counts from 0, and
    // zone 0x0A = 10. With sub-code 12 the address picks the title: 02 is ACUSTICO 2, 09 is AVISO
    // DE FUEGO, and 0B has none.
    struct Case {
        const char* list;
        const char* text;
    } cases[] = {
        // Panel-level events by sub-code.
        {"00011C05000: d:Sala\r", "\t* FUEGO:  *\r\nLOOP= 5   CENT= 1\r\nCorto circuito en lazo\r\n"},
        {"00061D0A000: d:Sala\r", "\t* AVERÍA:  *\r\nLOOP= 10   CENT= 1\r\nCircuito abierto en lazo\r\n"},
        {"00061202000: d:x\r", "\t* AVERIAS: ACUSTICO  2 ZONA 0 *\r\nAvería de salida supervisada\r\n"},
        {"00061209000: d:x\r", "\t* AVERIAS: AVISO DE FUEGO  ZONA 0 *\r\nAvería de salida supervisada\r\n"},
        {"0006120A000: d:x\r", "\t* AVERIAS: EXTINCION  ZONA 0 *\r\nAvería de salida supervisada\r\n"},
        {"0006120C000: d:x\r", "\t* AVERIAS: AVISO DE AVERIA  ZONA 0 *\r\nAvería de salida supervisada\r\n"},
        {"0006120B000: d:x\r", "Avería de salida supervisada\r\n"},
        {"0006330F010: d:Modulo 3\r", "AD=015   LP=2   CENT= 1\r\nModulo 3\r\n"},
        // Zone forms.
        {"00013011020A: d:Pasillo\r", "\t* FUEGO: ZONA  10 *\r\nAD=017.00   LP=3   CENT= 01\r\nPasillo\r\n"},
        {"000733000005: d:x\r", "\t* DESACTIVACIÓN:  *\r\nZONA=5\r\ndesactivado zona\r\n"},
        {"000933000014: d:x\r", "\t* MODO DE PRUEBA *\r\nZONA=20   CENT=1\r\nModo de prueba audible\r\n"},
        // A type outside 1 to 9 has no title.
        {"00123301000A: d:Aula\r", "\t* ZONA  10 *\r\nAD=001.00   LP=1   CENT= 01\r\nAula\r\n"},
        // Two records; the piece after the last carriage return is not used.
        {"000733000005: d:x\r000733000006: d:y\rrest",
         "\t* DESACTIVACIÓN:  *\r\nZONA=5\r\ndesactivado zona\r\n\r\n\t* DESACTIVACIÓN:  *\r\nZONA=6\r\ndesactivado zona\r\n"},
        {"", ""},
        {"{000733000005: d:x}\r", "\t* DESACTIVACIÓN:  *\r\nZONA=5\r\ndesactivado zona\r\n"},
    };
    for (const Case& c : cases) {
        const SyncroLlista l = formatSyncroLlista(QString::fromUtf8(c.list));
        EXPECT_EQ(l.text, QString::fromUtf8(c.text)) << c.list;
        EXPECT_TRUE(l.error.isEmpty()) << c.list;
    }
    // A type or loop that is not decimal ends the listing.
    const SyncroLlista bad = formatSyncroLlista(QStringLiteral("000733000005: d:x\r00X73300005: d:y\r000733000007: d:z\r"));
    // Text decoded before the bad record is kept and the rest is given up: zone 7 is missing
    // although its record is well formed. A caller has to look at error to know that the list is
    // incomplete.
    EXPECT_FALSE(bad.error.isEmpty());
    EXPECT_EQ(bad.text, "\t* DESACTIVACIÓN:  *\r\nZONA=5\r\ndesactivado zona\r\n");
    EXPECT_FALSE(formatSyncroLlista(QStringLiteral("00073300xx05: d:x\r")).error.isEmpty());
}

// The program's words follow the language; the panel's own texts and the codes do not.
TEST(SyncroDecode, TextsInTheCurrentLanguage)
{
    // Must exist before the table below, because its rows call the formatters while it is being
    // built. The EN: prefix marks the pieces that were translated, so the first row can tell the
    // title word FUEGO from the same word sent by the panel.
    test::ProbeLanguage en;
    struct Case {
        QString text, expected;
    } cases[] = {
        {formatSyncroLlista(QStringLiteral("00013011020A: d:FUEGO\r")).text,
         QStringLiteral("\t* EN:FUEGO: EN:ZONA  10 *\r\nAD=017.00   LP=3   CENT= 01\r\nFUEGO\r\n")},
        {formatSyncroLlista(QStringLiteral("00061209000: d:x\r")).text,
         QString::fromUtf8("\t* EN:AVERIAS: EN:AVISO DE FUEGO  EN:ZONA 0 *\r\nEN:Avería de salida supervisada\r\n")},
        {formatSyncroLlista(QStringLiteral("00061202000: d:x\r")).text,
         QString::fromUtf8("\t* EN:AVERIAS: EN:ACUSTICO  2 EN:ZONA 0 *\r\nEN:Avería de salida supervisada\r\n")},
        {*formatSyncroAvis(QStringLiteral("4|1D|05|0|0|x")).text,
         QStringLiteral("\t* EN:PREALARMA : *\r\nLOOP= 5   CENT= 1\r\nEN:Circuito abierto en lazo\r\n")},
        {*formatSyncroAvis(QStringLiteral("9|33|0|0|14|x")).text,
         QStringLiteral("\t* EN:PRUEBA:  *\r\nEN:ZONA=20   CENT=1\r\nEN:Modo de prueba audible")},
        {primeraLiniaSyncro(2, 0, 15), QStringLiteral("EN: ZONA EN ALARMA=002EN:  AVER=000EN:  DESACT=015")},
        // The reasons of a bad record go to the monitor log as they are.
        {formatSyncroLlista(QStringLiteral("00X73300005: d:y\r")).error, QString::fromUtf8("registre no vàlid: 00X73300005: d:y")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected);
}

TEST(SyncroDecode, NoticesToText)
{
    // A notice carries the list's fields separated by '|', with two differences: under sub-code 12
    // the address counts from 0, so 0 is ACUSTICO 1 and 8 matches 09 of the lists, and the loop is
    // shown as received. Six fields are needed; five or seven, or type 12, show nothing and are no
    // error, while a type or loop that is not decimal is one.
    struct Case {
        const char* notice;
        const char* text;   // nullptr: nothing shown
        bool error;
    } cases[] = {
        {"1|1C|05|0|0|x", "\t* FUEGO:  *\r\nLOOP= 5   CENT= 1\r\nCorto circuito en lazo\r\n", false},
        {"6|12|0|0|0|x", "\t* AVERIAS: ACUSTICO  1 ZONA 0 *\r\nAvería de salida supervisada\r\n", false},
        {"6|12|3|0|0|x", "\t* AVERIAS: ACUSTICO  4 ZONA 0 *\r\nAvería de salida supervisada\r\n", false},
        {"6|12|8|0|0|x", "\t* AVERIAS: AVISO DE FUEGO  ZONA 0 *\r\nAvería de salida supervisada\r\n", false},
        {"6|12|9|0|0|x", "\t* AVERIAS: EXTINCION  ZONA 0 *\r\nAvería de salida supervisada\r\n", false},
        {"6|12|B|0|0|x", "\t* AVERIAS: AVISO DE AVERIA  ZONA 0 *\r\nAvería de salida supervisada\r\n", false},
        {"6|12|C|0|0|x", "Avería de salida supervisada\r\n", false},
        // LP as received, field 2 as received on the last line.
        {"6|33|0F|02|0|x", "AD=015   LP=02   CENT= 1\r\n0F\r\n", false},
        {"1|30|11|2|A|x", "\t* FUEGO: ZONA  10 *\r\nAD=017.00   LP=2   CENT= 01\r\n11\r\n", false},
        {"7|33|0|0|5|x", "\t* DESACTIVACIÓN:  *\r\nZONA=5\r\ndesactivado zona", false},
        {"9|33|0|0|14|x", "\t* PRUEBA:  *\r\nZONA=20   CENT=1\r\nModo de prueba audible", false},
        {"12|33|0|0|14|x", nullptr, false},
        {"1|1C|05|0|0", nullptr, false},
        {"1|1C|05|0|0|x|y", nullptr, false},
        {"A|1C|05|0|0|x", nullptr, true},
        {"1|1C|05|L|0|x", nullptr, true},
    };
    for (const Case& c : cases) {
        const SyncroAvis a = formatSyncroAvis(QString::fromLatin1(c.notice));
        EXPECT_EQ(a.text.has_value(), c.text != nullptr) << c.notice;
        // A presence mismatch is already reported above; this guard keeps it from reading an empty
        // optional.
        if (c.text && a.text) {
            EXPECT_EQ(*a.text, QString::fromUtf8(c.text)) << c.notice;
        }
        EXPECT_EQ(!a.error.isEmpty(), c.error) << c.notice;
    }
}

namespace {
// Drives the adapter against fakes: lists holds the answers by the last part of the path, failing
// names the reads that report an error, and paths keeps the order of requests. Members are built
// in declaration order, so ctx has to stay before painter, which takes it.
struct SyncroFixture : ::testing::Test {
    Context ctx;
    QWidget root;
    QFrame* view = nullptr;
    PanelRegistry reg;
    QStringList paths;
    QHash<QString, QString> lists;
    QSet<QString> failing;
    RecordingMessageDlg dlg;
    LedPainter painter{ctx};

    void SetUp() override
    {
        // The time scale and the dialog backend live outside this object and would outlast it, so
        // TearDown has to undo both.
        setTimeScale(0.001);
        setMessageDlgBackend(&dlg);
        // This frame, owned by root, is the one widget made here; the memo, LEDs and inner panels
        // that the tests look up by name are built by the panel code.
        view = new QFrame(&root);
        view->setObjectName(QStringLiteral("PEstatSyncro"));
        ctx.window = &root;
        ctx.st.identConnectar = QStringLiteral("KV9");
        ctx.st.connex_korvel_Agui = 2;
        // The reader gives an empty string both for a failed read and for a list with no entry;
        // ErrorFirebase is what tells the two apart.
        registerPanels(reg, {ctx, [this] { return &painter; }, [this](const QString& p) {
                                 paths << p;
                                 const QString kind = p.section(u'/', -1);
                                 if (failing.contains(kind))
                                     ctx.st.ErrorFirebase = QStringLiteral("Permission denied");
                                 return lists.value(kind);
                             }});
    }
    void TearDown() override
    {
        // The backend points to dlg, a member that is destroyed after this call, so the pointer
        // must be cleared first.
        setMessageDlgBackend(nullptr);
        setTimeScale(1.0);
    }
    // Needs the memo to exist already, since the result of findChild is used unchecked.
    // toPlainText gives line breaks as \n, which is why memo texts are compared with \n where the
    // decoders give \r\n.
    QString memo() const { return root.findChild<QPlainTextEdit*>(QStringLiteral("MSyncroPantalla"))->toPlainText(); }
    PanelAdapter* a() { return reg.find(QStringLiteral("Syncro")); }
};
} // namespace

TEST_F(SyncroFixture, LineReadsCountsThenActiveLists)
{
    lists[QStringLiteral("Fire")] = QStringLiteral("00013011020A: d:Pasillo\r");
    lists[QStringLiteral("Fault")] = QStringLiteral("000612090000: d:x\r");
    a()->Info_Central(QStringLiteral("Syncro"), QStringLiteral("0|1|0|0|0|0|1|0|0|0"));
    // Fire, Fault and Disablement are read first for the heading, Disablement too although its
    // field is 0. Then the lists with a non-zero field are read again for their text, which makes
    // five reads.
    EXPECT_EQ(paths, (QStringList{"Equipments/KV9/Syncro/Events/Fire", "Equipments/KV9/Syncro/Events/Fault",
                                  "Equipments/KV9/Syncro/Events/Disablement", "Equipments/KV9/Syncro/Events/Fire",
                                  "Equipments/KV9/Syncro/Events/Fault"}));
    EXPECT_TRUE(memo().startsWith(QStringLiteral(" ZONA EN ALARMA=001  AVER=001  DESACT=000\n\n")));
    EXPECT_TRUE(memo().contains(QStringLiteral("FUEGO: ZONA  10 *\nAD=017.00")));
    EXPECT_TRUE(memo().contains(QStringLiteral("AVISO DE FUEGO")));
    EXPECT_EQ(root.findChild<LedShape*>(QStringLiteral("SSyncroAvaria"))->tag(), 2);
    EXPECT_EQ(painter.tempsLedZones, 6);
    EXPECT_EQ(root.findChild<LedShape*>(QStringLiteral("SSyncroFoc"))->brushColor(), red);
    EXPECT_EQ(root.findChild<LedShape*>(QStringLiteral("SSyncroAlim"))->brushColor(), QColor(0, 0xFF, 0));
    EXPECT_TRUE(dlg.shown.empty());
}

TEST_F(SyncroFixture, EmptyFireListReadsZeroAndFailedReadKeepsTheCount)
{
    a()->Info_Central(QStringLiteral("Syncro"), QStringLiteral("0|2|0|0|0|0|3|0|0|0"));
    EXPECT_TRUE(memo().startsWith(QStringLiteral(" ZONA EN ALARMA=000  AVER=000")));
    EXPECT_EQ(root.findChild<LedShape*>(QStringLiteral("SSyncroFoc"))->brushColor(), red);
    EXPECT_EQ(paths.size(), 5);
    EXPECT_TRUE(dlg.shown.empty());

    paths.clear();
    failing << QStringLiteral("Fire");
    a()->Info_Central(QStringLiteral("Syncro"), QStringLiteral("0|2|0|0|0|0|0|0|0|0"));
    EXPECT_TRUE(memo().startsWith(QStringLiteral(" ZONA EN ALARMA=002  AVER=000")));
    QCoreApplication::processEvents();
    ASSERT_EQ(dlg.shown.size(), 1u);
    EXPECT_EQ(dlg.shown[0].msg, "Permission denied\rCompruebe la conexión a internet");
}

TEST_F(SyncroFixture, NoticeGateAndAppend)
{
    ctx.st.central = QStringLiteral("Syncro");
    ctx.st.panelmostrat = QStringLiteral("Programacio");
    a()->Event_Central(QStringLiteral("Syncro"), QStringLiteral("7|33|0|0|5|x"));
    // While another panel is displayed the notice is dropped, not kept for later: after the switch
    // to Estat it has to arrive again, and the memo then holds it once.
    EXPECT_EQ(memo(), "");
    ctx.st.panelmostrat = QStringLiteral("Estat");
    a()->Event_Central(QStringLiteral("Syncro"), QStringLiteral("7|33|0|0|5|x"));
    EXPECT_EQ(memo(), "\t* DESACTIVACIÓN:  *\nZONA=5\ndesactivado zona");
    a()->Event_Central(QStringLiteral("Syncro"), QStringLiteral("A|33|0|0|5|x"));
    // A notice whose type is not decimal neither adds to the text nor clears it.
    EXPECT_EQ(memo(), "\t* DESACTIVACIÓN:  *\nZONA=5\ndesactivado zona");
}

TEST_F(SyncroFixture, DisplayFollowsTheLanguageAndTheLogDoesNot)
{
    test::ProbeLanguage en;
    QStringList log;
    // The sink refers to the local log, while ctx belongs to the fixture and outlives this body;
    // hence the reset to nullptr at the end.
    ctx.logSink = [&](const QString& s) { log << s; };
    lists[QStringLiteral("Fire")] = QStringLiteral("00013011020A: d:Pasillo\r");
    a()->Info_Central(QStringLiteral("Syncro"), QStringLiteral("0|1|0|0|0|0|0|0|0|0"));
    EXPECT_TRUE(memo().startsWith(QStringLiteral("EN: ZONA EN ALARMA=001EN:  AVER=000EN:  DESACT=000\n\n"))) << memo().toStdString();
    EXPECT_TRUE(memo().contains(QStringLiteral("EN:FUEGO: EN:ZONA  10 *\nAD=017.00   LP=3   CENT= 01\nPasillo"))) << memo().toStdString();
    ctx.st.central = QStringLiteral("Syncro");
    ctx.st.panelmostrat = QStringLiteral("Estat");
    a()->Event_Central(QStringLiteral("Syncro"), QStringLiteral("7|33|0|0|5|x"));
    // The notice is appended below the heading and list that Info_Central wrote, so just the end
    // of the memo is compared.
    EXPECT_TRUE(memo().endsWith(QString::fromUtf8("\t* EN:DESACTIVACIÓN:  *\nEN:ZONA=5\nEN:desactivado zona"))) << memo().toStdString();
    EXPECT_EQ(log, (QStringList{"Info_Central_Syncro : 0|1|0|0|0|0|0|0|0|0", "Event_Central_Syncro : 7|33|0|0|5|x"}));
    ctx.logSink = nullptr;
}

TEST_F(SyncroFixture, ShowColoursByLink)
{
    ASSERT_TRUE(reg.MostraPEstat(QStringLiteral("MostraPEstatSyncro"), true));
    auto* pantalla = root.findChild<QWidget*>(QStringLiteral("PSyncroPantalla"));
    EXPECT_EQ(pantalla->palette().color(QPalette::Window), QColor(149, 149, 0));
    EXPECT_FALSE(root.findChild<QWidget*>(QStringLiteral("PSyncroRepo"))->mask().isEmpty());
    // The background depends on this link value, and the panel is shown again so that the change
    // from 2 to 1 is applied.
    ctx.st.connex_korvel_Agui = 1;
    reg.MostraPEstat(QStringLiteral("MostraPEstatSyncro"), true);
    EXPECT_EQ(pantalla->palette().color(QPalette::Window), QColor(0xDB, 0xDB, 0xDB));
    // An unknown name is answered with false, which tells the caller that no panel matched.
    EXPECT_FALSE(reg.MostraPEstat(QStringLiteral("MostraPEstatNothing"), true));
}
