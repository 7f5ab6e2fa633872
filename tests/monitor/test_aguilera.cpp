// The Aguilera panel lines as tables, and their replicas on a status page.
#include "core/Context.h"
#include "core/ui/Ui.h"
#include "monitor/DisplayTables.h"
#include "monitor/LedPainter.h"
#include "monitor/panels/Aguilera.h"
#include "support/ProbeLanguage.h"

#include <QFrame>
#include <QLabel>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace korvel;

TEST(AguileraLines, AesaTable)
{
    // A line holds four counts, a colon and four zone lists, in the order alarm, fault,
    // disconnection and test; list picks one of them from 1 to 4. Entries read id=text and are
    // split by semicolons. At most three are shown, the first as number 1 and the other two as the
    // last two of the count: a count of 5 gives 1/5, 4/5 and 5/5. A leading * becomes "(PRUEBAS)"
    // in the title, except in the test list, where it stays in the text.
    const struct {
        const char* name;
        const char* line;
        int list;
        const char* header;
        // Expected memo lines. A single entry ends with the blank line that follows the first one.
        // A count that is no number acts as 0 and gives no lines even when entries exist, while a
        // count of 3 without entries gives three titles over blank zone lines. Ids are padded to
        // four digits but not cut, and zone 9999 loses its own text to "Zona de sistema".
        QStringList memo;
    } cases[] = {
        {"two zones, one in test", "2|0|0|0:7=Sala;12=*Pasillo|||", 1, " ESTADO DE ALARMA: 2 zonas",
         {" ", " 1/2 ZONA EN ALARMA", "   0007  Sala", " ", " 2/2 ZONA EN ALARMA (PRUEBAS)", "   0012  Pasillo"}},
        {"count 5, three entries", "5|0|0|0:1=A;2=B;3=C|||", 1, " ESTADO DE ALARMA: 5 zonas",
         {" ", " 1/5 ZONA EN ALARMA", "   0001  A", " ", " 4/5 ZONA EN ALARMA", "   0002  B", " ",
          " 5/5 ZONA EN ALARMA", "   0003  C"}},
        {"four entries: three shown", "0|4|0|0:|1=A;2=B;3=C;4=D||", 2, " ESTADO DE AVERIA: 4 zonas",
         {" ", " 1/4 ZONA EN AVERIA", "   0001  A", " ", " 3/4 ZONA EN AVERIA", "   0002  B", " ",
          " 4/4 ZONA EN AVERIA", "   0003  C"}},
        {"system zone", "1|0|0|0:9999=x|||", 1, " ESTADO DE ALARMA: 1 zonas",
         {" ", " 1/1 ZONA EN ALARMA", "   9999 Zona de sistema", " "}},
        {"disconnection", "0|0|1|0:||23=Garaje|", 3, " ESTADO DE DESCONEXION: 1 zonas",
         {" ", " 1/1 ZONA DESCONECTADA", "   0023  Garaje", " "}},
        {"test list keeps its *", "0|0|0|1:|||5=*Hall", 4, " ESTADO DE PRUEBAS: 1 zonas",
         {" ", " 1/1 ZONA EN PRUEBA", "   0005  *Hall", " "}},
        {"count x", "x|0|0|0:7=Sala|||", 1, " ESTADO DE ALARMA: 0 zonas", {}},
        {"missing parts", "3", 1, " ESTADO DE ALARMA: 3 zonas",
         {" ", " 1/3 ZONA EN ALARMA", "   ", " ", " 2/3 ZONA EN ALARMA", "   ", " ", " 3/3 ZONA EN ALARMA", "   "}},
        {"empty line", "", 2, " ESTADO DE AVERIA: 0 zonas", {}},
        {"long zone", "1|0|0|0:123456=Z|||", 1, " ESTADO DE ALARMA: 1 zonas",
         {" ", " 1/1 ZONA EN ALARMA", "   123456  Z", " "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Decoding and formatting run as a pair, since the list number matters only to the second
        // step.
        const LlistaAESA l = llistaAESA(decodeAESA(QString::fromUtf8(c.line)), c.list);
        EXPECT_EQ(l.capcalera, QString::fromUtf8(c.header));
        EXPECT_EQ(l.memo, c.memo);
    }
    const LiniaAESA l = decodeAESA(QStringLiteral("4|3|2|1:1=a;2=b;3=c;4=d|5=e||"));
    EXPECT_EQ(l.n, (std::array<int, 4>{4, 3, 2, 1}));
    // Both indexes start at 0, so this is the third alarm entry. The texts are already padded and
    // joined by two spaces.
    EXPECT_EQ(l.zones[0][2], QStringLiteral("0003  c"));
    EXPECT_EQ(l.zones[1][0], QStringLiteral("0005  e"));
    // A disconnection count of 2 with no entries leaves the zone text empty; the count is not
    // corrected to match.
    EXPECT_TRUE(l.zones[2][0].isEmpty());
}

// The program's words follow the language; the zone texts of the panel are shown as received,
// and the test mark is read from the entry itself.
TEST(AguileraLines, AesaInTheCurrentLanguage)
{
    test::ProbeLanguage en;
    // The third entry is a trap: its text equals the program's own words for the system zone, but
    // it is the panel's text and must not be translated.
    const LiniaAESA l = decodeAESA(QStringLiteral("3|0|0|0:9999=x;12=*Pasillo;4=9999 Zona de sistema|||"));
    // Decoding keeps the source words even with a translator installed; translation takes place
    // when the list is built.
    EXPECT_EQ(l.zones[0][0], QStringLiteral("9999 Zona de sistema"));
    const LlistaAESA a = llistaAESA(l, 1);
    // The header is made of two translated pieces around the count, hence the two EN: marks.
    EXPECT_EQ(a.capcalera, QStringLiteral("EN: ESTADO DE ALARMA: 3EN: zonas"));
    // Only the entry with id 9999 gets the translated system text. The test mark of zone 12 adds
    // its own translated piece to the title, and the number 1/3 stays outside the translation.
    EXPECT_EQ(a.memo, (QStringList{" ", " 1/3EN: ZONA EN ALARMA", "   EN:9999 Zona de sistema", " ",
                                   " 2/3EN: ZONA EN ALARMAEN: (PRUEBAS)", "   0012  Pasillo", " ",
                                   " 3/3EN: ZONA EN ALARMA", "   0004  9999 Zona de sistema"}));
    // In the test list the * is still part of the text, also under another language.
    EXPECT_EQ(llistaAESA(decodeAESA(QStringLiteral("0|0|0|1:|||5=*Hall")), 4).memo,
              (QStringList{" ", " 1/1EN: ZONA EN PRUEBA", "   0005  *Hall", " "}));
}

TEST(AguileraLines, Aec5Table)
{
    // The states may come as seven single digits or as seven pairs: 1200000 and 01020000000000
    // both give 1, 2 and five zeros.
    const LiniaAEC5 a = decodeAEC5(QStringLiteral("00|0|1200000|"));
    const LiniaAEC5 b = decodeAEC5(QStringLiteral("00|0|01020000000000|"));
    EXPECT_EQ(a.leds, (std::array<int, 7>{1, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(a.leds, b.leds);
    EXPECT_TRUE(a.parpelleigEstat);
    // Only 0 and 1 in the states means steady lamps; the 2 in the line above makes them blink.
    EXPECT_FALSE(decodeAEC5(QStringLiteral("0|0|1100001|")).parpelleigEstat);

    // One hexadecimal byte per zone and what it decodes to. C1 is 1100 0001 and gives lamp 1,
    // second 8, picture 2; AA is 1010 1010 and gives lamp 2, second 4, picture 1, number 1; 84 is
    // 1000 0100 and gives lamp 8, second 3, picture 1. These rows agree with the lamp coming from
    // the lowest two bits and the second state from the next two, with 8 for a pair that is 0.
    const struct {
        const char* name;
        const char* zones;
        // Index from 0, so the byte starts at character 2 * zone: index 1 reads the 84 of "0084",
        // and index 15 the last of sixteen bytes.
        int zone;
        int lamp, second, picture, number;
        // Tells whether anything in the line blinks, not just this zone. Of these rows only AA
        // sets it.
        bool blink;
    } cases[] = {
        {"C1: alarm, call point", "C1", 0, 1, 8, 2, 0, false},
        {"AA: blinking both, marked, detector", "AA", 0, 2, 4, 1, 1, true},
        {"00: hidden", "00", 0, 0, 0, 0, 0, false},
        {"missing byte", "C1", 1, 0, 0, 0, 0, false},
        {"ZZ: not hexadecimal", "ZZ", 0, 0, 0, 0, 0, false},
        {"84: second state steady", "0084", 1, 8, 3, 1, 0, false},
        {"zone 16", "000000000000000000000000000000C1", 15, 1, 8, 2, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The states are all 0 here, so whatever the row expects comes from the zone bytes alone.
        const LiniaAEC5 l = decodeAEC5(QStringLiteral("0|0|0000000|") + QString::fromLatin1(c.zones));
        EXPECT_EQ(l.lamp[c.zone], c.lamp);
        EXPECT_EQ(l.segona[c.zone], c.second);
        // A missing byte and one that is not hexadecimal end like 00, with picture 0, so the zone
        // stays hidden.
        EXPECT_EQ(l.imatge[c.zone], c.picture);
        EXPECT_EQ(l.numero[c.zone], c.number);
        EXPECT_EQ(l.parpelleigZones, c.blink);
    }
    // The first field is hexadecimal and the error is its bit 20: 20 and 3F have it set, 1F does
    // not. An empty line reports no error, and the other fields need not be present.
    EXPECT_TRUE(decodeAEC5(QStringLiteral("20|0|0|")).errorInterficie);
    EXPECT_TRUE(decodeAEC5(QStringLiteral("3F")).errorInterficie);
    EXPECT_FALSE(decodeAEC5(QStringLiteral("1F|0|0|")).errorInterficie);
    EXPECT_FALSE(decodeAEC5(QString()).errorInterficie);
}

namespace {
// The two panel views as bare frames on a root widget, filled with the real controls. No window is
// shown here; a test that asks for isVisible has to show the root itself.
struct Vistes : ::testing::Test {
    Context ctx;
    QWidget root;
    std::unique_ptr<panels::AguileraPanel> panel;
    void SetUp() override
    {
        root.resize(921, 631);
        for (const char* v : {"PEstatAgui", "PEstatAgui2"}) {
            auto* f = new QFrame(&root);
            f->setObjectName(QString::fromLatin1(v));
            f->resize(539, 240);
        }
        auto* inter = new QLabel(&root);
        inter->setObjectName(QStringLiteral("REInterCentral"));
        // Starts hidden so a test can tell whether the panel brought it up.
        inter->hide();
        // Gets only the root, so the two frames must already be there under their names.
        creaControlsEstat(&root);
        ctx.window = &root;
        panel = std::make_unique<panels::AguileraPanel>(ctx);
    }
    QColor fons(const char* n) { return ui(&root, QString::fromLatin1(n))->palette().color(QPalette::Window); }
    QColor llum(const char* n) { return ui<LedShape>(&root, QString::fromLatin1(n))->brushColor(); }
};
} // namespace

TEST_F(Vistes, AesaColoursByLinkAndSnapshot)
{
    const QColor olive(149, 149, 0), silver(0xC0, 0xC0, 0xC0);
    // With 2 the panel link counts as up, and the lines are painted in colour; the test later sets
    // 1 to see them greyed.
    ctx.st.connex_korvel_Agui = 2;
    // Passes through the general entry, which picks the decoder by the panel name. Alarm and fault
    // counts above 0 light their LEDs, and the test count of 0 leaves its LED silver.
    panel->Info_Central(QStringLiteral("AESA"), QStringLiteral("2|1|0|0:7=Sala;12=*Pasillo|3=Bomba||"));
    auto* memo = ui<QTextEdit>(&root, QStringLiteral("MAguiInfo"));
    EXPECT_FALSE(memo->isHidden());
    EXPECT_EQ(fons("PAguiInfo"), olive);
    EXPECT_EQ(fons("LTitolAgui"), olive);
    EXPECT_EQ(llum("SAguiLedsAlarma"), QColor(Qt::red));
    EXPECT_EQ(llum("SAguiLedsAvaria"), QColor(Qt::yellow));
    EXPECT_EQ(llum("SAguiLedsProva"), silver);
    EXPECT_EQ(textDe(ui(&root, QStringLiteral("LAguiInfo"))), QStringLiteral(" ESTADO DE ALARMA: 2 zonas"));
    // Choosing a list needs no new line from the panel: the memo is filled again from the last one
    // decoded.
    ui<QAbstractButton>(&root, QStringLiteral("BbAguiAvaria"))->click();
    EXPECT_EQ(panel->mostra_Agui(), 2);
    EXPECT_TRUE(memo->toPlainText().contains(QStringLiteral("0003  Bomba")));
    EXPECT_EQ(ui(&root, QStringLiteral("BbAguiAvaria"))->palette().color(QPalette::ButtonText), QColor(0, 0x80, 0));

    ctx.st.equipdesconnectat = true;   // a cloud snapshot
    panel->Info_Central_AESA(QStringLiteral("1|0|0|0:7=Sala|||"));
    // The snapshot turns the background silver although the link value is still 2.
    EXPECT_EQ(fons("PAguiInfo"), silver);
    // Put back so that the next part depends on the link value alone.
    ctx.st.equipdesconnectat = false;

    ctx.st.connex_korvel_Agui = 1;   // panel link down: greyed, memo hidden, counts kept
    panel->Info_Central_AESA(QStringLiteral("3|0|0|0:1=a|||"));
    EXPECT_TRUE(memo->isHidden());
    EXPECT_EQ(fons("PAguiInfo"), QColor(Qt::black));
    EXPECT_EQ(fons("LTitolAgui"), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(llum("SAguiLedsAlarma"), silver);
    EXPECT_TRUE(textDe(ui(&root, QStringLiteral("LAguiInfo"))).isEmpty());
    // The line is decoded and kept even though nothing of it is shown.
    EXPECT_EQ(panel->aesa().n[0], 3);
    // The list chosen by the click outlives both the snapshot and the lost link.
    EXPECT_EQ(panel->mostra_Agui(), 2);
}

TEST_F(Vistes, Aec5TagsInterfaceAndTelecontrolNotice)
{
    int estat = 0, zones = 0;
    // Counts the restarts of the two blink timings; the line below has a blinking state and a
    // blinking zone, so each is expected once.
    panel->reiniciaLedEstat = [&] { ++estat; };
    panel->reiniciaLedZones = [&] { ++zones; };
    QWidget* inter = ui(&root, QStringLiteral("REInterCentral"));
    ctx.st.connex_korvel_Agui = 1;
    // Field 20 reports an interface error, the states hold a 2 in second place, and the zones are
    // C1 and AA.
    panel->Info_Central(QStringLiteral("AEC5"), QStringLiteral("20|0|1200000|C1AA"));
    EXPECT_TRUE(inter->isHidden());   // left as it was while disconnected
    // The callbacks and the tags are updated even with the link down; only the interface label
    // depends on the link.
    EXPECT_EQ(estat, 1);
    EXPECT_EQ(zones, 1);
    // Second digit of 1200000.
    EXPECT_EQ(ui(&root, QStringLiteral("SEstatAvaria"))->property("Tag").toInt(), 2);
    // Zone 1 has C1, whose lamp value is 1; zone 2 has AA, whose second state is 4 and whose
    // picture is 1.
    EXPECT_EQ(ui(&root, QStringLiteral("SZona1"))->property("Tag").toInt(), 1);
    EXPECT_EQ(ui(&root, QStringLiteral("SSZona2"))->property("Tag").toInt(), 4);
    // No byte came for zone 5, so its picture tag is 0.
    EXPECT_EQ(ui(&root, QStringLiteral("Pzona5"))->property("Tag").toInt(), 0);
    EXPECT_EQ(ui(&root, QStringLiteral("PZona2"))->property("Tag").toInt(), 1);
    ctx.st.connex_korvel_Agui = 2;
    panel->Info_Central_AEC5(QStringLiteral("20|0|0000000|"));
    // The same error field now shows the label, because the link value is 2.
    EXPECT_FALSE(inter->isHidden());
    EXPECT_EQ(textDe(inter), QStringLiteral("ERROR INTERFACE"));
    EXPECT_EQ(inter->palette().color(QPalette::Window), QColor(Qt::red));
    panel->Info_Central_AEC5(QStringLiteral("00|0|0000000|"));
    EXPECT_EQ(textDe(inter), QStringLiteral("INTERFACE OK"));
    EXPECT_EQ(inter->palette().color(QPalette::Window), QColor(Qt::green));
    {
        test::ProbeLanguage en;
        panel->Info_Central_AEC5(QStringLiteral("20|0|0000000|"));
        EXPECT_EQ(textDe(inter), QStringLiteral("EN:ERROR INTERFACE"));
        // The colour must come from the decoded error and not from a comparison of the label's
        // text, which is translated here.
        EXPECT_EQ(inter->palette().color(QPalette::Window), QColor(Qt::red));
    }

    // The telecontrol notice hides every control and brings each back as it was.
    root.show();
    QWidget* sirenes = ui(&root, QStringLiteral("PSirenes"));
    QWidget* z16 = ui(&root, QStringLiteral("SZona16"));
    // Hidden beforehand on purpose: when the notice goes away this one must stay hidden while the
    // sirens control returns.
    z16->hide();
    MostraPEstaAgui2(&root, true);
    EXPECT_FALSE(sirenes->isVisible());
    EXPECT_TRUE(ui(&root, QStringLiteral("LTelecontrolAgui2"))->isVisible());
    // A second call finds everything hidden already, and must not save that as the state to bring
    // back.
    MostraPEstaAgui2(&root, true);   // twice: still restorable
    MostraPEstaAgui2(&root, false);
    EXPECT_TRUE(sirenes->isVisible());
    // isHidden asks for the control's own flag, so a hidden parent could not make this pass.
    EXPECT_TRUE(z16->isHidden());
    EXPECT_FALSE(ui(&root, QStringLiteral("LTelecontrolAgui2"))->isVisible());
}
