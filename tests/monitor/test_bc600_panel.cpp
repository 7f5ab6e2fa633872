// The BC600 and BC216 decoders and adapters: state line flags, counts and level; cloud
// event lines; category selection, notices and the lists read, against a fake source.
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "monitor/panels/BC600Panel.h"
#include "monitor/panels/Panels.h"
#include "support/QStringPrint.h"
#include "support/ProbeLanguage.h"
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTextEdit>
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace korvel;
using namespace korvel::panels;

// decodeBCEstat is checked field by field: the second field holds the buzzer and siren flags, the
// next six are the counts and the ninth is the access level.
TEST(BCDecode, StateLines)
{
    // The flag field works as two bits: 1 is the buzzer, 2 the sirens, 3 both, and a value that is
    // no number sets neither. Counts stay as text, so "x" survives. A missing level becomes 0, and
    // both 0 and 5 are shown as "---".
    struct Case {
        const char* line;
        bool zum, sir;
        const char* comptes;
        int alarmes;
        int nivell;
        const char* textNivell;
    } cases[] = {
        {"0|3|2|0|0|1|0|0|2", true, true, "2 0 0 1 0 0", 2, 2, "Nivel instalador"},
        {"0|1|0|0|0|0|0|0|1", true, false, "0 0 0 0 0 0", 0, 1, "Nivel usuario"},
        {"0|2|1|1|1|1|1|1|5", false, true, "1 1 1 1 1 1", 1, 5, "---"},
        {"0|Z|x|0|0|0|0|0", false, false, "x 0 0 0 0 0", 0, 0, "---"},
        {"0|0|4", false, false, "4     ", 4, 0, "---"},
        {"", false, false, "     ", 0, 0, "---"},
    };
    for (const Case& c : cases) {
        const BCEstat e = decodeBCEstat(QString::fromLatin1(c.line));
        EXPECT_EQ(e.zumbador, c.zum) << c.line;
        EXPECT_EQ(e.sirenes, c.sir) << c.line;
        // Joining with spaces also checks that there are six entries: "4" followed by five spaces
        // is one count and five empty ones.
        EXPECT_EQ(e.comptes.join(u' '), QString::fromLatin1(c.comptes)) << c.line;
        // compte takes the category number starting at 1, so compte(1) is the first entry of
        // comptes, the alarms. It gives 0 for "x" or an empty text.
        EXPECT_EQ(e.compte(1), c.alarmes) << c.line;
        EXPECT_EQ(e.nivell, c.nivell) << c.line;
        EXPECT_EQ(textNivellBC216(e.nivell), QString::fromLatin1(c.textNivell)) << c.line;
    }
    // Categories run from 1 to 6 and the name is the last part of the path that is read. A number
    // outside the range gives an empty name.
    EXPECT_EQ(llistaBC(1), "Alarm");
    EXPECT_EQ(llistaBC(3), "Message");
    EXPECT_EQ(llistaBC(6), "Test");
    EXPECT_EQ(llistaBC(7), "");
    // A notice carries the category in its first field as 4000 plus the number: 4004 is category
    // 4. 4007 lies past the last category and gives 0, as does an empty notice.
    EXPECT_EQ(categoriaAvisBC(QStringLiteral("4004|x")), 4);
    EXPECT_EQ(categoriaAvisBC(QStringLiteral("4007")), 0);
    EXPECT_EQ(categoriaAvisBC(QStringLiteral("")), 0);
}

namespace {
// 0x5F5E1000 = 2020-09-13 12:26:40 UTC.
const char* kBC600Event =
    "\"EV01A0010012-003\": {\"time\":\"5F5E1000\",\"eventText\":\"Alarma\",\"zoneText\":\"Planta 1\",\"elementText\":\"Detector\"}\r";
// The time is one hour after the event above, since hexadecimal E10 is 3600 seconds, so 12:26
// becomes 13:26. FFF in the key means that no element is given, and the line then shows 100
// without a slash.
const char* kBC600SenseElement =
    "\"EV02A0010100-FFF\": {\"time\":\"5F5E1E10\",\"eventText\":\"Fallo\",\"zoneText\":\"Sotano\",\"elementText\":\"\"}\r";
// The BC216 key is shorter: after "xx" come 05 and 12, printed as 0005/012, so these digits are
// not converted from hexadecimal. The backslashes and the quote are there to show that both are
// dropped from the texts: "Z5" and "Ok".
const char* kBC216Event =
    "\"EV01xx0512\": {\"time\":\"5F5E1000\",\"eventText\":\"Alarma\",\"zoneText\":\"Z\\\\5\",\"elementText\":\"O'k\"}\r";
} // namespace

TEST(BCDecode, EventLists)
{
    // The rule between events is 75 dashes for the BC600 and 70 for the BC216.
    const QString sep600(75, u'-'), sep216(70, u'-');
    // bc216 picks the layout: the BC600 puts the event text on the line with the address and time,
    // the BC216 gives it a line of its own. An empty list and a bare pair of quotes both mean no
    // events and are not errors.
    struct Case {
        QString list;
        bool bc216;
        QStringList lines;
        bool error;
    } cases[] = {
        {QString::fromLatin1(kBC600Event), false,
         {"  12/003 Alarma   12:26", "  \tPlanta 1", "  \tDetector", sep600}, false},
        {QString::fromLatin1(kBC600SenseElement), false, {"  100      Fallo   13:26", "  \tSotano", "  \t", sep600}, false},
        // Without the final carriage return: one separator less.
        {QString::fromLatin1(kBC600Event) + QString::fromLatin1(kBC600SenseElement).chopped(1), false,
         {"  12/003 Alarma   12:26", "  \tPlanta 1", "  \tDetector", sep600, "  100      Fallo   13:26", "  \tSotano", "  \t"},
         false},
        {QString::fromLatin1(kBC216Event), true, {"  0005/012\t\t\t12:26", "\tAlarma", "\tZ5", "\tOk", sep216}, false},
        {QStringLiteral("\"EV01xx05FFF\": {\"time\":\"0\"}\r"), true, {"  0005\t\t\t\t00:00", "\t", "\t", "\t", sep216}, false},
        {QStringLiteral(""), false, {}, false},
        {QStringLiteral("\"\""), false, {}, false},
        // A line that cannot be read ends the listing.
        {QString::fromLatin1(kBC600Event) + QStringLiteral("EV03 no braces\r") + QString::fromLatin1(kBC600Event), false,
         {"  12/003 Alarma   12:26", "  \tPlanta 1", "  \tDetector", sep600}, true},
        {QStringLiteral("EV01A0010012-003: {time:XYZ}\r"), false, {}, true},
    };
    for (const Case& c : cases) {
        const BCLlista l = formatBCLlista(c.list, c.bc216);
        EXPECT_EQ(l.linies, c.lines) << c.list.toStdString();
        // Only the presence of an error text is compared, not its wording. Lines and error are
        // checked apart because a listing can have both.
        EXPECT_EQ(!l.error.isEmpty(), c.error) << c.list.toStdString();
    }
}

namespace {
// Shared set-up for the adapter tests: a window with the two host frames, a registry filled by
// registerPanels, and a fake reader that answers from lists and notes each path in paths.
struct BCFixture : ::testing::Test {
    Context ctx;
    QWidget root;
    PanelRegistry reg;
    QStringList paths;
    QHash<QString, QString> lists;
    // When set, the fake reader answers as a failed read does: an error text in
    // ctx.st.ErrorFirebase and an empty result.
    bool failing = false;
    RecordingMessageDlg dlg;

    void SetUp() override
    {
        // Error boxes are recorded in dlg instead of opening a window, which would wait for a
        // person.
        setMessageDlgBackend(&dlg);
        for (const char* v : {"PEstatBC600", "PEstatBC216"}) {
            auto* f = new QFrame(&root);
            f->setObjectName(QString::fromLatin1(v));
        }
        ctx.window = &root;
        ctx.st.identConnectar = QStringLiteral("KV7");
        // The value 2 gives the normal colours; with 1 the panel is drawn grey, as the first test
        // below checks.
        ctx.st.connex_korvel_Agui = 2;
        ctx.st.circuittrobat = true;
        registerPanels(reg, {ctx, {}, [this](const QString& p) {
                                 paths << p;
                                 if (failing) {
                                     ctx.st.ErrorFirebase = QStringLiteral("Permission denied");
                                     return QString();
                                 }
                                 // Answers are keyed by the last part of the path, so "Alarm"
                                 // serves any path ending in /Alarm. A category that a test has
                                 // not filled gives an empty list, not a failure.
                                 return lists.value(p.section(u'/', -1));
                             }});
    }
    // dlg belongs to the fixture, so the backend must be taken away before the fixture is
    // destroyed, or it would point to a dead object.
    void TearDown() override { setMessageDlgBackend(nullptr); }
    template <class T = QWidget>
    T* w(const char* n) { return root.findChild<T*>(QString::fromLatin1(n)); }
    // The name must exist under root: w returns null for an unknown name and this helper uses the
    // result without a check.
    QColor fons(const char* n) { return w(n)->palette().color(QPalette::Window); }
    PanelAdapter* a(const char* m) { return reg.find(QString::fromLatin1(m)); }
};
const QColor kRed(255, 0, 0), kAmber(254, 172, 1), kBlue(0, 0, 255), kGrey(0x80, 0x80, 0x80);
} // namespace

TEST_F(BCFixture, LineColoursAndReadsTheSelectedCategory)
{
    lists[QStringLiteral("Alarm")] = QString::fromLatin1(kBC600Event);
    // Flag 3 sets both buzzer and sirens, and the counts are 2 0 0 1 0 0. Only the first and
    // fourth are above 0, which is why Alarmes is red and Fallos amber while Sortides stays blue.
    a("BC600")->Info_Central(QStringLiteral("BC600"), QStringLiteral("0|3|2|0|0|1|0|0"));
    EXPECT_EQ(fons("PBC600ResetZumb"), kAmber);
    EXPECT_EQ(fons("PBC600Equips"), kRed);
    EXPECT_EQ(fons("PBC600Alarmes"), kRed);
    EXPECT_EQ(fons("PBC600Fallos"), kAmber);
    EXPECT_EQ(fons("PBC600Sortides"), kBlue);
    EXPECT_EQ(w<QLabel>("LBC600NumAlarmes")->text(), "2");
    EXPECT_EQ(w<QLabel>("LNumBC600")->text(), "2     Alarmas");
    EXPECT_EQ(fons("LNumBC600"), kRed);
    // No category was clicked, yet the alarms list was read: Alarm is the category selected at the
    // start, and a state line with a count above 0 for the selected category reads its list.
    EXPECT_EQ(paths, QStringList{"Equipments/KV7/BC600/Events/Alarm"});
    EXPECT_TRUE(w<QTextEdit>("REBC600")->toPlainText().startsWith(QStringLiteral("  12/003 Alarma   12:26")));

    // Each line reads the list again while the count is above 0.
    a("BC600")->Info_Central(QStringLiteral("BC600"), QStringLiteral("0|0|1|0|0|0|0|0"));
    EXPECT_EQ(paths.size(), 2);
    a("BC600")->Info_Central(QStringLiteral("BC600"), QStringLiteral("0|0|0|0|0|0|0|0"));
    EXPECT_EQ(paths.size(), 2);
    // With the count at 0 nothing is read, so the memo has to be emptied here or the old events
    // would stay on screen.
    EXPECT_EQ(w<QTextEdit>("REBC600")->toPlainText(), "");
    EXPECT_EQ(fons("LNumBC600"), kBlue);

    // Panel link at 1: all grey, nothing red.
    ctx.st.connex_korvel_Agui = 1;
    a("BC600")->Info_Central(QStringLiteral("BC600"), QStringLiteral("0|3|2|0|0|1|0|0"));
    for (const char* n : {"PBC600ResetZumb", "PBC600Equips", "PBC600Alarmes", "PBC600Fallos", "PBC600Sortides", "LNumBC600"})
        EXPECT_EQ(fons(n), kGrey) << n;
}

TEST_F(BCFixture, ClicksNoticesAndTheBC216Level)
{
    lists[QStringLiteral("Message")] = QString::fromLatin1(kBC216Event);
    lists[QStringLiteral("Test")] = QString::fromLatin1(kBC216Event);
    a("BC216")->Info_Central(QStringLiteral("BC216"), QStringLiteral("0|0|0|0|1|0|0|1|2"));
    EXPECT_EQ(w<QLabel>("REBC216Autoritzacio")->text(), "Nivel instalador");
    EXPECT_TRUE(paths.isEmpty());
    QTest::mouseClick(w("LBC216NumMissatges"), Qt::LeftButton);
    EXPECT_EQ(paths, QStringList{"Equipments/KV7/BC600/Events/Message"});
    EXPECT_EQ(w<QLabel>("LNumBC216")->text(), "1     Mensajes técnicos");
    EXPECT_EQ(w("LNumBC216")->property("Tag").toInt(), 3);
    QTest::mouseClick(w("PBC216Proves"), Qt::LeftButton);
    EXPECT_EQ(paths.last(), "Equipments/KV7/BC600/Events/Test");
    EXPECT_EQ(paths.size(), 2);

    // A notice for the selected category reads it again; another does nothing.
    ctx.st.panelmostrat = QStringLiteral("Estat");
    ctx.st.central = QStringLiteral("BC216");
    a("BC216")->Event_Central(QStringLiteral("BC216"), QStringLiteral("4004"));
    EXPECT_EQ(paths.size(), 2);
    a("BC216")->Event_Central(QStringLiteral("BC216"), QStringLiteral("4006"));
    EXPECT_EQ(paths.size(), 3);
    ctx.st.central = QStringLiteral("BC600");
    a("BC216")->Event_Central(QStringLiteral("BC216"), QStringLiteral("4006"));
    EXPECT_EQ(paths.size(), 3);

    a("BC216")->Info_Central(QStringLiteral("BC216"), QStringLiteral("0|0|0|0|1|0|0|1|5"));
    EXPECT_EQ(w<QLabel>("REBC216Autoritzacio")->text(), "---");
    EXPECT_EQ(fons("REBC216Autoritzacio"), kGrey);

    // A failed read: the memo stays empty and one error box.
    failing = true;
    ctx.st.central = QStringLiteral("BC216");
    a("BC216")->Event_Central(QStringLiteral("BC216"), QStringLiteral("4006"));
    EXPECT_EQ(w<QTextEdit>("REBC216")->toPlainText(), "");
    QCoreApplication::processEvents();
    ASSERT_EQ(dlg.shown.size(), 1u);
    EXPECT_EQ(dlg.shown[0].msg, "Permission denied\rCompruebe la conexión a internet");
}

// The header and the level follow the language; the panel's event texts are shown as received.
TEST_F(BCFixture, TextsInTheCurrentLanguage)
{
    // Without Upper the probe only puts "EN:" before a translated text. Whatever appears without
    // that mark was not translated, such as the event texts and the "---" level.
    test::ProbeLanguage en;
    lists[QStringLiteral("Alarm")] = QString::fromLatin1(kBC600Event);
    a("BC600")->Info_Central(QStringLiteral("BC600"), QStringLiteral("0|3|2|0|0|1|0|0"));
    EXPECT_EQ(w<QLabel>("LNumBC600")->text(), "2     EN:Alarmas");
    EXPECT_EQ(fons("LNumBC600"), kRed);
    EXPECT_TRUE(w<QTextEdit>("REBC600")->toPlainText().startsWith(QStringLiteral("  12/003 Alarma   12:26\n  \tPlanta 1")));
    a("BC216")->Info_Central(QStringLiteral("BC216"), QStringLiteral("0|0|0|0|1|0|0|1|1"));
    EXPECT_EQ(w<QLabel>("REBC216Autoritzacio")->text(), "EN:Nivel usuario");
    // lists has no Message entry in this test, so the read gives an empty list; the header takes
    // its number from the state line, not from the list.
    QTest::mouseClick(w("LBC216NumMissatges"), Qt::LeftButton);
    EXPECT_EQ(w<QLabel>("LNumBC216")->text(), QString::fromUtf8("1     EN:Mensajes técnicos"));
    a("BC216")->Info_Central(QStringLiteral("BC216"), QStringLiteral("0|0|0|0|1|0|0|1|5"));
    EXPECT_EQ(w<QLabel>("REBC216Autoritzacio")->text(), "---");
}

TEST_F(BCFixture, ShowBeforeIdentificationSelectsAlarms)
{
    // With circuittrobat false, showing the panel must select category 1 with a count of 0 and
    // leave the source alone. The Alarmes panel is black here, not the blue it has for a zero
    // count on a live line.
    ctx.st.circuittrobat = false;
    ASSERT_TRUE(reg.MostraPEstat(QStringLiteral("MostraPEstatBC216"), true));
    EXPECT_EQ(w("LNumBC216")->property("Tag").toInt(), 1);
    EXPECT_EQ(w<QLabel>("LNumBC216")->text(), "0     Alarmas");
    EXPECT_EQ(fons("PBC216Alarmes"), QColor(0, 0, 0));
    EXPECT_FALSE(w("PBC216Reset")->mask().isEmpty());
    EXPECT_TRUE(paths.isEmpty());
}
