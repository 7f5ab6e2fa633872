// The AD300 decoders and adapter: counts, the kind table of the list records, the zone
// LEDs and the notice that reads the count line again.
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "monitor/LedPainter.h"
#include "monitor/panels/AD300Panel.h"
#include "monitor/panels/Panels.h"
#include "support/QStringPrint.h"
#include <QFrame>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace korvel;
using namespace korvel::panels;

TEST(AD300Decode, CountsAndLists)
{
    // Counting fields from 0, fire is field 1, prealarm 3 in field 4, fault 2 in field 6 and
    // disablement 4 in field 7, so the total is 1+3+2+4 = 10. The lists keep a fixed reading order
    // with Prealarm last, although its field comes before the fault one.
    const AD300Estat e = decodeAD300Estat(QStringLiteral("0|1|0|0|3|0|2|4|0|0"));
    EXPECT_EQ(e.foc, 1);
    EXPECT_EQ(e.prealarma, 3);
    EXPECT_EQ(e.averia, 2);
    EXPECT_EQ(e.desconnexio, 4);
    EXPECT_EQ(e.total, 10);
    EXPECT_EQ(e.llistes, (QStringList{"Fire", "Fault", "Disablement", "Prealarm"}));
    // A field that is not a number and the fields that are absent count as 0.
    EXPECT_EQ(decodeAD300Estat(QStringLiteral("0|x|0")).total, 0);
    EXPECT_EQ(textCodiAD300(QStringLiteral("336A")), "AVERIA EN RS-485/232");
    // An unknown code gives an empty text, which the listing treats as the end.
    EXPECT_EQ(textCodiAD300(QStringLiteral("9999")), "");
}

TEST(AD300Decode, RecordsByKind)
{
    // Record: 4 characters, code, address, loop, panel, zone; then the device text.
    auto rec = [](const char* head, const char* text = "Pulsador planta baja nave 2") {
        // Builds one record closed by a carriage return, so records can be joined with + into a
        // list. Head 0001330001020314 splits into 0001, code 3300, address 01, loop 02, panel 03
        // and zone 14, which is hexadecimal for 20.
        return QStringLiteral("%1: {'deviceText':'%2'}\r").arg(QString::fromLatin1(head), QString::fromLatin1(text));
    };
    // Expected listing of one cloud list. The kind counts as much as the code: 3430 is a call
    // point alarm under Fire but a disconnection under Disablement, and 3300 under Prealarm prints
    // no title at all. In the layouts with a zone, the device text breaks after 20 characters, so
    // "Pulsador planta baja" stays on the zone line and " nave 2" moves to the address line, or is
    // left out where that line has no room for it.
    struct Case {
        const char* kind;
        QString list;
        QStringList lines;
        // Fire zones whose LED must light. Zone 14 hexadecimal gives 20, while the record with
        // zone 15, which is 21, appears in the text but yields no zone.
        QList<int> zones;
        // An unknown code and a record too short to decode both set the error; an empty list does
        // not. The unknown code keeps its heading line but drops the valid 3364 record behind it.
        bool error;
    } cases[] = {
        {"Fire", rec("0001330001020314"),
         {"Evento: 1 de 3", "\t***  ALARMA PULSADOR ***", "\t** ELEMENTO NO RESPONDE **", "\t\tCentral:  3", " "}, {20}, false},
        {"Fire", rec("0001360101020301"),
         {"Evento: 1 de 3", "\t\t*** ALARMA ***", "    ** ACTIVACIÓN MANUAL DE EVACUACIÓN **", "\t\tCentral:  3", " "}, {1}, false},
        {"Fire", rec("0001343011020315"),
         {"Evento: 1 de 3", "\t***  ALARMA PULSADOR ***", "Cent : 3\tZona : 21  Pulsador planta baja",
          "Lazo: 2\tDir.  : 17   nave 2", " "}, {}, false},
        {"Fault", rec("0001336401020304"),
         {"Evento: 1 de 3", "\t** AVERIA EN LAZO **", "     Pulsador planta baja nave 2", "\t\tCentral:  3", " "}, {}, false},
        {"Fault", rec("0001330501020304"),
         {"Evento: 1 de 3", "\t** ELEMENTO SUCIO **", "Cent : 3\tZona : 4  Pulsador planta baja",
          "Lazo: 2\tDir.  : 1   nave 2", " "}, {}, false},
        {"Disablement", rec("0001340001020304"),
         {"Evento: 1 de 3", "\t** DESCONEXION DE ZONA **", "Cent : 3\tZona : 4  Pulsador planta baja", " "}, {}, false},
        {"Disablement", rec("0001343001020304"),
         {"Evento: 1 de 3", "\t**  DESCONEXIÓN **", "Cent : 3\tZona : 4  Pulsador planta baja", "Lazo: 2\tDir.  : 1", " "},
         {}, false},
        {"Disablement", rec("0001340201020304"), {"Evento: 1 de 3", "\t** DESCONEXION DE RELES **", "\t\tCentral : 3", " "}, {}, false},
        {"Disablement", rec("0001340301020304"), {"Evento: 1 de 3", "\t** DESCONEXION DE SIRENAS **", "\t\tCentral : 3", " "}, {}, false},
        {"Prealarm", rec("0001330001020304"), {"Evento: 1 de 3", " "}, {}, false},
        // A code missing from the table ends the listing after its line.
        {"Fault", rec("0001777701020304") + rec("0001336401020304"), {"Evento: 1 de 3"}, {}, true},
        {"Fault", QStringLiteral("0001zz\r"), {}, {}, true},
        {"Fault", QString(), {}, {}, false},
    };
    for (const Case& c : cases) {
        // Starts at event 1 of 3 in each case, so the heading reads "Evento: 1 de 3" although the
        // list holds fewer records. The total comes from the caller, not from the list.
        const AD300Llista l = formatAD300Llista(c.list, QString::fromLatin1(c.kind), 1, 3);
        EXPECT_EQ(l.linies, c.lines) << c.kind << " " << c.list.toStdString();
        EXPECT_EQ(l.zonesFoc, c.zones) << c.list.toStdString();
        EXPECT_EQ(!l.error.isEmpty(), c.error) << c.list.toStdString();
    }
    // The running number carries over from one kind to the next.
    const AD300Llista two = formatAD300Llista(rec("0001330001020304") + rec("0001330001020305"), QStringLiteral("Prealarm"), 2, 3);
    EXPECT_EQ(two.linies, (QStringList{"Evento: 2 de 3", " ", "Evento: 3 de 3", " "}));
    // Starting at 2, two records take numbers 2 and 3, and seguent hands 4 to the next list.
    EXPECT_EQ(two.seguent, 4);
}

namespace {
// A root widget with only the AD300 frame, a registry and canned cloud lists. Tests fill lists by
// the last part of the path and then compare paths with the reads they expect, in order.
struct AD300Fixture : ::testing::Test {
    Context ctx;
    QWidget root;
    PanelRegistry reg;
    QStringList paths;
    QHash<QString, QString> lists;
    RecordingMessageDlg dlg;

    void SetUp() override
    {
        // Messages are recorded in dlg instead of opening a box that would wait for a user.
        setMessageDlgBackend(&dlg);
        auto* f = new QFrame(&root);
        f->setObjectName(QStringLiteral("PEstatAD300"));
        ctx.window = &root;
        // This identifier becomes the second part of the cloud paths the tests expect.
        ctx.st.identConnectar = QStringLiteral("KV3");
        ctx.st.connex_korvel_Agui = 2;
        // The painter function is left empty, so the LEDs are checked through their tag and brush
        // colour alone.
        registerPanels(reg, {ctx, {}, [this](const QString& p) {
                                 paths << p;
                                 // The last part of the path picks the list, and a path with no
                                 // entry gives an empty string, as a list without records would.
                                 return lists.value(p.section(u'/', -1));
                             }});
    }
    // dlg dies with the fixture, so the global backend must stop pointing at it first.
    void TearDown() override { setMessageDlgBackend(nullptr); }
    LedShape* led(const QString& n) { return root.findChild<LedShape*>(n); }
    QString memo() { return root.findChild<QPlainTextEdit*>(QStringLiteral("MAD300"))->toPlainText(); }
    PanelAdapter* a() { return reg.find(QStringLiteral("AD300")); }
};
} // namespace

TEST_F(AD300Fixture, FireThenFaultCountOneToThree)
{
    lists[QStringLiteral("Fire")] = QStringLiteral("0001330001020314: {deviceText:P}\r");
    lists[QStringLiteral("Fault")] =
        QStringLiteral("0001336401020304: {deviceText:A}\r0001336501020304: {deviceText:B}\r");
    // Fire 1 and fault 2 make a total of 3. The Fire list is read first and takes event 1, and the
    // two Fault records continue with 2 and 3. A list whose count is 0 is not read.
    a()->Info_Central(QStringLiteral("AD300"), QStringLiteral("0|1|0|0|0|0|2|0|0|0"));
    EXPECT_EQ(paths, (QStringList{"Equipments/KV3/Syncro/Events/Fire", "Equipments/KV3/Syncro/Events/Fault"}));
    EXPECT_TRUE(memo().contains(QStringLiteral("Evento: 1 de 3")));
    EXPECT_TRUE(memo().contains(QStringLiteral("Evento: 3 de 3")));
    // The fire record carries zone 14 hexadecimal, so LED 20 gets tag 2 and its neighbour 19 stays
    // at 0.
    EXPECT_EQ(led(QStringLiteral("SAD300L20"))->tag(), 2);
    EXPECT_EQ(led(QStringLiteral("SAD300L19"))->tag(), 0);
    EXPECT_EQ(led(QStringLiteral("SAD300Alarma"))->tag(), 2);
    EXPECT_EQ(led(QStringLiteral("SAD300Avaria"))->tag(), 2);

    // Fire 0 clears all 20.
    a()->Info_Central(QStringLiteral("AD300"), QStringLiteral("0|0|0|0|0|0|0|1|0|0"));
    for (int z = 1; z <= 20; ++z)
        EXPECT_EQ(led(QStringLiteral("SAD300L%1").arg(z))->tag(), 0) << z;
    EXPECT_EQ(led(QStringLiteral("SAD300Desconnex"))->brushColor(), QColor(0xFF, 0x80, 0));
    // The disconnection count was 1 but its list came back empty, and that must not bring up a
    // message.
    EXPECT_TRUE(dlg.shown.empty());
}

TEST_F(AD300Fixture, NoticeReadsTheCountLineAgain)
{
    // The cloud returns the count line inside quotation marks, which have to come off before it is
    // split.
    lists[QStringLiteral("buzzerAndNums")] = QStringLiteral("\"0|0|0|0|1|0|0|0|0|0\"");
    lists[QStringLiteral("Prealarm")] = QStringLiteral("0001330001020304: {deviceText:P}\r");
    a()->Event_Central(QStringLiteral("AD300"), QStringLiteral("anything"));
    // With no panel shown, the notice is dropped without a read. It counts only once panelmostrat
    // is Estat and central names this panel.
    EXPECT_TRUE(paths.isEmpty());
    ctx.st.panelmostrat = QStringLiteral("Estat");
    ctx.st.central = QStringLiteral("AD300");
    a()->Event_Central(QStringLiteral("AD300"), QStringLiteral("anything"));
    // The notice's own text plays no part: the counts come from buzzerAndNums, and its prealarm
    // count of 1 then leads to the Prealarm list.
    EXPECT_EQ(paths, (QStringList{"Equipments/KV3/Syncro/Events/buzzerAndNums", "Equipments/KV3/Syncro/Events/Prealarm"}));
    EXPECT_EQ(memo(), "Evento: 1 de 1\n ");
}
