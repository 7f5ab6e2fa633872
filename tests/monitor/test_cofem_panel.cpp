// Cofem panels: the CLVR / K-CONECTA and Zafir decoders as tables, and their replicas
// fed through the status frame reader.
#include "config/Colors.h"
#include "monitor/LedPainter.h"
#include "monitor/PanelAdapter.h"
#include "monitor/ReplicaKit.h"
#include "monitor/StatusPage.h"
#include "monitor/StatusParser.h"
#include "monitor/panels/CofemPanel.h"
#include "monitor/panels/Panels.h"
#include "ReplicaTestKit.h"
#include <QFrame>
#include <QLabel>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace korvel;

// zonaCofem turns one zone code into the states of three lamps: 0 is off, 1 lit, 2 blinking, and
// -1 leaves the lamp as it is.
TEST(CofemDecode, ZoneCodes)
{
    // One code can drive two lamps: 0x14 lights alarm and blinks test. Codes with no entry, such
    // as 0x55 and 0x01, give -1 for all three. Of these rows only 0x11 sets reinici.
    struct Row {
        int codi;
        int alarma, avaria, prova;
        bool reinici;
    };
    const Row rows[] = {
        {0x00, 0, 0, 0, false}, {0x11, 0, 0, 2, true}, {0x12, 0, 0, 1, false}, {0x13, 2, 0, 2, false},
        {0x14, 1, 0, 2, false}, {0x8B, 0, 1, 0, false}, {0x8C, 0, 2, 0, false}, {0xA7, 2, 0, 0, false},
        {0xA9, 1, 0, 0, false}, {0x55, -1, -1, -1, false}, {0x01, -1, -1, -1, false},
    };
    for (const Row& r : rows) {
        const ZonaCofem z = zonaCofem(r.codi);
        // A failure prints the code in decimal, so 0x8B appears as 139.
        EXPECT_EQ(z.alarma, r.alarma) << r.codi;
        EXPECT_EQ(z.avaria, r.avaria) << r.codi;
        EXPECT_EQ(z.prova, r.prova) << r.codi;
        EXPECT_EQ(z.reinici, r.reinici) << r.codi;
    }
}

// Nine digits fill estat in order, except that a battery digit (index 2) of 1 also forces index 7
// to 2.
TEST(CofemDecode, StatusDigitsAndBatteryRule)
{
    struct Row {
        const char* line;
        std::array<int, 9> estat;
    };
    // The rule acts on the battery digit 1 and not on 3: in "123456789|" index 7 keeps its own 8.
    // In "2x1|" the missing eighth digit would be 0, but the third digit is 1 and makes it 2. The
    // last row shows that the digits are read without a '|' too.
    const Row rows[] = {
        {"001000000|", {0, 0, 1, 0, 0, 0, 0, 2, 0}},    // battery digit 1: "Avería batería" blinks
        {"123456789|", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"2x1|", {2, 0, 1, 0, 0, 0, 0, 2, 0}},          // not a digit, missing: 0
        {"", {0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"000000010", {0, 0, 0, 0, 0, 0, 0, 1, 0}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(decodeCofem(QString::fromLatin1(r.line)).estat, r.estat) << r.line;
}

TEST(CofemDecode, ZonesInOrderMissingAreOff)
{
    // After the '|' each zone takes two characters: 14, 8C, 00, 55, 11, 13 and zz are zones 1 to
    // 7, at index 0 to 6.
    const EstatCofem e = decodeCofem(QStringLiteral("000000000|148C00551113zz"));
    EXPECT_EQ(e.alarma[0], 1);
    EXPECT_EQ(e.prova[0], 2);
    EXPECT_EQ(e.avaria[1], 2);
    EXPECT_EQ(e.alarma[2], 0);
    EXPECT_EQ(e.alarma[3], -1);   // 55 keeps the lamps
    EXPECT_EQ(e.prova[4], 2);
    // One zone with code 11, here the fifth, is enough to set the flag for the whole frame.
    EXPECT_TRUE(e.reiniciZones);
    EXPECT_EQ(e.alarma[5], 2);
    EXPECT_EQ(e.alarma[6], 0);    // not hexadecimal: 00
    // Index 11 is the twelfth and last zone. Missing zones are read as 00, which turns the lamps
    // off, unlike 55, which would keep an old state on screen.
    EXPECT_EQ(e.avaria[11], 0);   // missing: 00
}

TEST(CofemDecode, ModelTexts)
{
    // The five leading spaces belong to the name and are compared too. A name without CLVR gives
    // the K-CONECTA texts.
    EXPECT_EQ(nomCofem(QStringLiteral("Cofem CLVR")).nom, "     CLVR");
    EXPECT_EQ(nomCofem(QStringLiteral("Cofem CLVR")).titol, "CENTRAL DE INCENDIOS CLVR");
    EXPECT_EQ(nomCofem(QStringLiteral("Cofem")).nom, "K-CONECTA");
    EXPECT_EQ(nomCofem(QStringLiteral("Cofem")).titol, "CENTRAL DE INCENDIOS K-CONECTA");
}

TEST(ZafirDecode, TableTexts)
{
    // The size is fixed on purpose: an entry added to or lost from the table must be matched here.
    EXPECT_EQ(VLETaulaZafir().size(), 42u);
    EXPECT_EQ(textZafir(QStringLiteral("A7")), QString::fromUtf8("Alarma humo"));
    EXPECT_EQ(textZafir(QStringLiteral("8E")), QString::fromUtf8("Avería Relé 24V"));
    // The leading space is part of the table text. An unknown code, as with 99 below, gives an
    // empty text.
    EXPECT_EQ(textZafir(QStringLiteral("13")), QString::fromUtf8(" Zona anulada"));
    EXPECT_EQ(textZafir(QStringLiteral("32")), QString::fromUtf8("Avería sin batería"));
    EXPECT_EQ(textZafir(QStringLiteral("99")), QString());
    // Each code in the table must find a text through textZafir, so an entry with an empty text is
    // caught here.
    for (const EntradaZafir& e : VLETaulaZafir())
        EXPECT_FALSE(textZafir(QLatin1String(e.codi)).isEmpty()) << e.codi;
}

// Events are records of six hexadecimal digits: code, loop or zone, point. decodeZafir groups them
// by section, not by arrival, and numbers the lines from 01 in each section.
TEST(ZafirDecode, Lines)
{
    // The section titles are compared space by space, and the gaps differ: AVERIAS has one space
    // more than ALARMAS. The whole title is also the key for its translation, as the language test
    // below shows.
    const QString alarmes = QStringLiteral("ALARMAS                                     TIPO:");
    const QString avaries = QStringLiteral("AVERIAS                                      TIPO:");
    const QString reles = QStringLiteral("DISPARO                                      RELE:");
    const QString anul = QStringLiteral("ANULADA                                     TIPO:");
    struct Row {
        const char* events;
        QStringList linies;
    };
    // A7010C is loop 1, point 12, since 0C is 12. The gap before the type is 7 spaces with loop
    // and point, 28 with one of them and 49 with neither. Loop 15, which is 21, is out of range
    // and hides the point as well. Code 8B goes to DISPARO here, although zonaCofem treats it as a
    // fault. In the long row A0 comes last but is listed second, under ALARMAS, and a line of one
    // space parts the sections.
    const Row rows[] = {
        {"A7010C", {alarmes, QStringLiteral("01 Bucle  001  Punto 012") + QString(7, u' ') + QStringLiteral(" HUMO")}},
        {"130500", {anul, QStringLiteral("01 Zona   005") + QString(28, u' ') + QString::fromUtf8(" ZONA ANULADA")}},
        {"120500", {anul, QStringLiteral("01 Bucle  005") + QString(28, u' ') + QString::fromUtf8(" PUNTO ANULADO")}},
        {"A71501", {alarmes, QStringLiteral("01") + QString(49, u' ') + QStringLiteral(" HUMO")}},   // loop 21
        {"A70000", {alarmes, QStringLiteral("01") + QString(49, u' ') + QStringLiteral(" HUMO")}},
        {"A7000C", {alarmes, QStringLiteral("01 Punto 012") + QString(28, u' ') + QStringLiteral(" HUMO")}},
        {"A70300", {alarmes, QStringLiteral("01 Bucle  003") + QString(28, u' ') + QStringLiteral(" HUMO")}},
        {"8B0101", {reles, QStringLiteral("01 Bucle  001  Punto 001") + QString(7, u' ') + QStringLiteral(" LINEA ABIERTA")}},
        {"A70101800102820201A00102",
         {alarmes, QStringLiteral("01 Bucle  001  Punto 001") + QString(7, u' ') + QStringLiteral(" HUMO"),
          QStringLiteral("02 Bucle  001  Punto 002") + QString(7, u' ') + QStringLiteral(" SENSOR"), QStringLiteral(" "),
          avaries, QStringLiteral("01 Bucle  001  Punto 002") + QString(7, u' ') + QStringLiteral(" SENSOR"),
          QStringLiteral("02 Bucle  002  Punto 001") + QString(7, u' ') + QStringLiteral(" BUCLE ABIERTO")}},
        {"", {}},
        {"00010199", {}},   // no section; a last incomplete record read as far as it goes
        {"A701", {alarmes, QStringLiteral("01 Bucle  001") + QString(28, u' ') + QStringLiteral(" HUMO")}},
    };
    // The lamp digits before the '|' are all 0, which shows that the lines depend on the records
    // alone.
    for (const Row& r : rows)
        EXPECT_EQ(decodeZafir(QStringLiteral("000000|") + QString::fromLatin1(r.events)).linies, r.linies) << r.events;
}

TEST(ZafirDecode, LampsKeepTheirOwnDigits)
{
    // The records hold an alarm and a fault, yet the six lamps equal the six digits 120102. Lamps
    // are not worked out from the event list, and a missing or unreadable digit is 0.
    const EstatZafir e = decodeZafir(QStringLiteral("120102|A70101800101"));
    EXPECT_EQ(e.leds, (std::array<int, 6>{1, 2, 0, 1, 0, 2}));
    EXPECT_EQ(decodeZafir(QStringLiteral("1x")).leds, (std::array<int, 6>{1, 0, 0, 0, 0, 0}));
}

// The replicas on a status page, fed through the frame reader.
struct CofemReplica : ReplicaFixture {};

TEST_F(CofemReplica, ClvrFrontFromAFrame)
{
    ctx.st.central = QStringLiteral("Cofem CLVR");
    ctx.st.connex_korvel_Agui = 2;
    EXPECT_TRUE(reg.MostraPEstat(QStringLiteral("MostraPEstatCofem"), true));
    // The frame runs through the whole path from the reader to the lamps, whose tag is the decoded
    // state. Battery digit 1 gives SLBateria 1 and SLAvBat 2; zone 1 has code 14, so SAL1 is 1 and
    // STE1 is 2; zone 3 has 8C, so SAV3 is 2.
    frame("{#A5:001000000|14008C55#}");
    QWidget* v = view("PEstatCofem");
    ASSERT_TRUE(v);
    EXPECT_EQ(textOf("LCofemNom"), "     CLVR");
    EXPECT_EQ(textOf("LCentralCofemNom"), "CENTRAL DE INCENDIOS CLVR");
    EXPECT_EQ(tag("SLAvBat"), 2);
    EXPECT_EQ(tag("SLBateria"), 1);
    EXPECT_EQ(tag("SAL1"), 1);
    EXPECT_EQ(tag("STE1"), 2);
    EXPECT_EQ(tag("SAV3"), 2);
    EXPECT_EQ(colors::background(v), colors::skyBlue);
    // Code 00 has to clear lamps that the frame before had set; a lamp left at its old tag would
    // fail here.
    frame("{#A5:000000000|0000005500#}");
    EXPECT_EQ(tag("SAL1"), 0);
    EXPECT_EQ(tag("SAV3"), 0);
    ctx.st.connex_korvel_Agui = 1;
    // The frame is sent after the link changes to 1, so that the replica is drawn again with the
    // grey background.
    frame("{#A5:000000000|#}");
    EXPECT_EQ(colors::background(v), colors::buttonShadow());
    ctx.st.central = QStringLiteral("Cofem");
    // The model texts are set when the panel is shown, so after central changes the panel must be
    // shown again.
    reg.MostraPEstat(QStringLiteral("MostraPEstatCofem"), true);
    EXPECT_EQ(textOf("LCofemNom"), "K-CONECTA");
    EXPECT_EQ(textOf("LCentralCofemNom"), "CENTRAL DE INCENDIOS K-CONECTA");
    expectLaidOut(v, {"LCofemNom", "LCentralCofemNom", "SLAlarma", "SL220V", "SLBateria", "SLAvGen", "SLAvAli",
                      "SLReSir", "SLReAva", "SLAvBat", "SLSilenSir", "SAL1", "SAV12", "STE7", "BBCofemReset",
                      "BBCofemSilenciarZumbador", "PCofemSilenciarSirenes"});
    render(v, "cofem");
}

TEST_F(CofemReplica, ZafirFrontFromAFrame)
{
    ctx.st.central = QStringLiteral("Cofem-A Zafir");
    ctx.st.connex_korvel_Agui = 2;
    // Digits 100100 light the first and fourth lamps. The 8B record opens a DISPARO section, but
    // SZafirLedDispar stays 0 because its own digit is 0.
    frame("{#A5:100100|A7010C8001028B0300130500#}");
    QWidget* v = view("PEstatCofemZafir");
    ASSERT_TRUE(v);
    EXPECT_EQ(tag("SZafirLedAlarma"), 1);
    EXPECT_EQ(tag("SZafirLedAvGen"), 1);
    EXPECT_EQ(tag("SZafirLedDispar"), 0);
    const QStringList l = textOf("RECofemZafirPantalla").split(u'\n');
    // Four sections of a title and one line make 8, and the three lines between them make 11,
    // which puts the titles at 0, 3, 6 and 9. ASSERT guards the indexing below.
    ASSERT_EQ(l.size(), 11);
    EXPECT_TRUE(l[0].startsWith(QLatin1String("ALARMAS")));
    EXPECT_EQ(l[2], " ");
    EXPECT_TRUE(l[3].startsWith(QLatin1String("AVERIAS")));
    EXPECT_TRUE(l[6].startsWith(QLatin1String("DISPARO")));
    EXPECT_TRUE(l[9].startsWith(QLatin1String("ANULADA")));
    EXPECT_EQ(colors::background(v), colors::black);
    // equipdesconnectat turns the background silver even though the link value is still 2.
    ctx.st.equipdesconnectat = true;
    reg.MostraPEstat(QStringLiteral("MostraPEstatCofemZafir"), true);
    EXPECT_EQ(colors::background(v), colors::silver);
    ctx.st.equipdesconnectat = false;
    reg.MostraPEstat(QStringLiteral("MostraPEstatCofemZafir"), true);
    expectLaidOut(v, {"SZafirLedAlarma", "SZafirLed220", "SZafirLedBat", "SZafirLedAvGen", "SZafirLedAvAlim",
                      "SZafirLedDispar", "RECofemZafirPantalla", "PCofemZafirReset", "PCofemZafirSilenciar",
                      "SCofemZafirReset", "SCofemZafirSilenciar", "Label193", "Image18"});
    render(v, "zafir");
}

TEST_F(CofemReplica, OrderControlsSendTheirOrders)
{
    expectOrder("BBCofemReset", {"Rearme", kRearmar, true});
    expectOrder("BBCofemSilenciarZumbador", {"Silenbuz", kZumbador});
    expectOrder("PCofemSilenciarSirenes", {"Silensir", "¿Está seguri que quiere silenciar/activar la sirena?"});
    expectOrder("PCofemZafirReset", {"Rearme", kReset});
    expectOrder("SCofemZafirReset", {"Rearme", kReset}, true);
    expectOrder("PCofemZafirSilenciar", {"Silensir", kSirena});
    expectOrder("SCofemZafirSilenciar", {"Silensir", kSirena}, true);
}

#include "support/ProbeLanguage.h"
#include "core/ui/FormTexts.h"

TEST(ZafirLanguage, TheWordTakenOutIsTheTranslatedOne)
{
    {
        // A table text the module lacks stays Spanish, and loses the Spanish word.
        const test::MappedLanguage angles({{"Alarma", "Alarm"}});
        // The table text is "Alarma humo" and the type shown is what remains without the section's
        // word, in capitals. Taking out "Alarm" instead would leave a stray letter. value(1) gives
        // an empty string if the line is missing, so the check fails without an index error.
        EXPECT_EQ(decodeZafir(QStringLiteral("000000|A70000")).linies.value(1),
                  QStringLiteral("01") + QString(49, u' ') + QStringLiteral(" HUMO"));
    }
    // The table texts follow the program's language, so does the word of the section.
    const test::MappedLanguage modul(
        {{"Alarma", "Alarme"},
         {"Avería", "Dérangement"},
         {"ALARMAS                                     TIPO:", "ALARMES                                     TYPE:"},
         {" Bucle  ", " Boucle "},
         {"  Punto ", "  Point "}},
        {{"Alarma humo", "Alarme fumée"}, {"Avería sensor", "Dérangement capteur"}});
    // "Alarme fumée" loses "Alarme" and becomes FUMÉE, accent included. The AVERIAS title has no
    // entry in the map and stays Spanish, while its line is translated: "Dérangement capteur"
    // gives CAPTEUR.
    const QStringList l = decodeZafir(QStringLiteral("000000|A7010C800102")).linies;
    const QString blancs(7, u' ');
    EXPECT_EQ(l, (QStringList{"ALARMES                                     TYPE:",
                              QStringLiteral("01 Boucle 001  Point 012") + blancs + QString::fromUtf8(" FUMÉE"), " ",
                              "AVERIAS                                      TIPO:",
                              QStringLiteral("01 Boucle 001  Point 002") + blancs + QStringLiteral(" CAPTEUR")}));
}

// The title is chosen by model at run time, so a reload of the form texts must translate the title
// of the current model and not bring back the one from the form.
TEST_F(CofemReplica, TitleFollowsTheModelAcrossALanguageSwitch)
{
    ctx.st.central = QStringLiteral("Cofem CLVR");
    reg.MostraPEstat(QStringLiteral("MostraPEstatCofem"), true);
    EXPECT_EQ(textOf("LCentralCofemNom"), "CENTRAL DE INCENDIOS CLVR");
    const test::MappedLanguage modul({{"CENTRAL DE INCENDIOS CLVR", "CENTRALE INCENDIE CLVR"},
                                  {"CENTRAL DE INCENDIOS K-CONECTA", "CENTRALE INCENDIE K-CONECTA"}});
    // The panel is not shown again between the language change and the check: this reload alone
    // has to renew the title.
    recarregaFormularis();
    EXPECT_EQ(textOf("LCentralCofemNom"), "CENTRALE INCENDIE CLVR");
    EXPECT_EQ(textOf("LCofemNom"), "     CLVR");
    // The language is still in force, so the new model's title has to come out translated when the
    // panel is shown.
    ctx.st.central = QStringLiteral("Cofem");
    reg.MostraPEstat(QStringLiteral("MostraPEstatCofem"), true);
    EXPECT_EQ(textOf("LCentralCofemNom"), "CENTRALE INCENDIE K-CONECTA");
}
