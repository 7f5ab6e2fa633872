// ID3000 and MA-2000 panels: count lines to labels and LEDs, event notices and cloud
// records to display lines, as tables.
#include "config/Colors.h"
#include "monitor/panels/ID3000Panel.h"
#include <gtest/gtest.h>

using namespace korvel;
namespace c = korvel::colors;

TEST(ID3000Tables, TextsAndFilter)
{
    EXPECT_EQ(TaulaTipusEquip()[1], QString::fromUtf8("Sensor Térmico"));
    EXPECT_TRUE(TaulaTipusEquip()[4].isEmpty());
    // A used entry is the three-digit code, a colon and the text, and the lookup below returns
    // just the part after the colon.
    EXPECT_EQ(TaulaEventEquip()[0], "001:Fuego");
    EXPECT_EQ(TaulaEventEquip()[92], "421:Fuente Auxiliar desconectada");
    EXPECT_TRUE(TaulaEventEquip()[93].isEmpty());
    struct Row {
        const char* ev;
        const char* line;
    };
    // The last three of the four digits choose the entry: 1001 and 0001 both find 001. A code that
    // is too short, such as 1, finds nothing and is not padded with zeros, unlike in the C-Tec
    // lookup.
    const Row rows[] = {{"1001", "Fuego"}, {"0001", "Fuego"}, {"0291", "Batería Baja"}, {"1", ""}, {"", ""},
                        {"0999", ""}, {"0010", "Prealarma"}};
    for (const Row& r : rows)
        EXPECT_EQ(liniaEventEquip(QString::fromLatin1(r.ev)), QString::fromUtf8(r.line)) << r.ev;
    // ñ, Á, the dash and the brackets are dropped without a replacement; plain letters, digits and
    // spaces stay.
    EXPECT_EQ(nomesLletres(QString::fromUtf8("Sala ñ-2 (Área)")), "Sala 2 rea");
}

TEST(ID3000Decode, CountLines)
{
    struct Row {
        const char* line;
        std::array<bool, 4> visible;
        std::array<int, 4> left;
        int bold;   // index of the bold label, -1 none
        const char* llista;
        // Slot 5 is -1 in the two rows with a fault count and 0 in the others, while slot 8 is 1
        // in each row, even for the unreadable line.
        std::array<int, 9> leds;
    };
    // Visible labels are packed from x 40 in steps of 74, and a hidden one takes no room: in the
    // first row the fourth label stands at 114, in the third at 40 + 3 * 74 = 262. The leftmost
    // visible label is the bold one, and llista names its list. Fields that are not numbers count
    // as 0, so the last row shows no label and opens no list.
    const Row rows[] = {
        {"2|0|0|0|0|0|3|0|0|1", {false, true, false, true}, {40, 40, 40, 114}, 1, "Fault",
         {0, 0, 2, 2, 0, -1, 0, 1, 1}},
        {"1|5|0|0|1|0|0|2|0|0", {true, false, true, false}, {40, 40, 114, 40}, 0, "Fire",
         {2, 2, 0, 0, 1, 0, 1, 0, 1}},
        {"0|1|0|0|0|0|1|1|0|1", {true, true, true, true}, {40, 114, 188, 262}, 0, "Fire",
         {1, 1, 1, 1, 0, -1, 1, 1, 1}},
        {"x|y", {false, false, false, false}, {40, 40, 40, 40}, -1, "", {0, 0, 0, 0, 0, 0, 0, 0, 1}},
    };
    for (const Row& r : rows) {
        const PlaID3000 p = planID3000(QString::fromLatin1(r.line));
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(p.etiquetes[i].visible, r.visible[i]) << r.line << i;
            if (r.visible[i]) {
                EXPECT_EQ(p.etiquetes[i].left, r.left[i]) << r.line << i;
            }
            EXPECT_EQ(p.etiquetes[i].bold, i == r.bold) << r.line << i;
        }
        EXPECT_EQ(p.llista, QString::fromLatin1(r.llista)) << r.line;
        EXPECT_EQ(p.leds, r.leds) << r.line;
    }
}

TEST(ID3000Decode, NoticesAndRecords)
{
    struct Row {
        const char* text;
        // The head line; resta holds the lines under it and ends in an empty one.
        const char* primera;
        QStringList resta;
    };
    // In 01102030031020000 the digits 102030 are the time and the next two, 03, the device type,
    // an index into TaulaTipusEquip. The second and third rows differ just in their last three
    // digits: 045 is shown as a percentage in place of the event text, 000 lets that text through.
    // With an empty last field, as in the fourth row, the time is left blank.
    const Row rows[] = {
        {"1|1001|M05|2|3|01102030031020000\"Sala 1\"", "Alarma: ZONA   3   10:20:30",
         {"Sala 1", QStringLiteral("L2  M05         ") + QString::fromUtf8("Sensor Óptico (Fotoeléctrico)"), "Fuego", ""}},
        {"6|0045|S07|0|0|0110203001004045\"\"", " Avería                 10:20:30", {"Valor: 045%", ""}},
        {"6|0045|S07|0|0|0110203001004000\"\"", " Avería                 10:20:30",
         {QString::fromUtf8("Avería en Fuente Alimentación"), ""}},
        {"7|0002|S01|0|1|", "Anulado: ZONA   1              ", {"Anulado", ""}},
        {"00010001 040203: {eventText: 01102030031020000\\Aula 3\\, x: 1}", "Alarma: ZONA   3   10:20:30",
         {"Aula 3", QStringLiteral("L2  S04         ") + QString::fromUtf8("Sensor Óptico (Fotoeléctrico)"), "Fuego", ""}},
        {"00090135 040001: {eventText: 011020xx}", " Prueba: ZONA   1   10:20", {"Zona en prueba", ""}},
    };
    // The last two rows are cloud records, which carry the same data by position: 00010001 040203
    // is type 1, code 0001, address 04, loop 02 and zone 03, and the address is shown as S04. With
    // unreadable seconds, 1020xx gives 10:20.
    for (const Row& r : rows) {
        QString err;
        const std::optional<EventEquip> e = decodeEventEquip(QString::fromUtf8(r.text), false, &err);
        ASSERT_TRUE(e) << r.text << err.toStdString();
        const std::optional<LiniesEvent> l = formatID3000(*e);
        ASSERT_TRUE(l) << r.text;
        EXPECT_EQ(l->primera, QString::fromUtf8(r.primera)) << r.text;
        EXPECT_EQ(l->resta, r.resta) << r.text;
    }
    // A device type outside 0 to 15 shows no text.
    const auto e = decodeEventEquip(QStringLiteral("1|0001|S05|2|3|01102030991020000\"x\""), false);
    ASSERT_TRUE(e);
    EXPECT_EQ(formatID3000(*e)->resta[1], "L2  S05         ");
    // Ignored, or an error.
    QString err;
    // Three fields are too few for a notice, and type 9001 is not one to show. Both are passed
    // over with err left empty.
    EXPECT_FALSE(decodeEventEquip(QStringLiteral("1|2|3"), false, &err));
    EXPECT_TRUE(err.isEmpty());
    EXPECT_FALSE(decodeEventEquip(QStringLiteral("9001|1|3|0|0|x"), false, &err));
    EXPECT_TRUE(err.isEmpty());
    // A code that is not a number does fill err, so the caller can tell a bad notice from one to
    // ignore.
    EXPECT_FALSE(decodeEventEquip(QStringLiteral("1|ab|3|0|0|x"), false, &err));
    EXPECT_FALSE(err.isEmpty());
    // Type 3 decodes, and it is the formatter that has no lines for it. The dereference depends on
    // that successful decode.
    EXPECT_FALSE(formatID3000(*decodeEventEquip(QStringLiteral("3|0001|S05|0|0|x"), false)));
}

TEST(MA2000Decode, CountLines)
{
    struct Row {
        const char* line;
        std::array<QColor, 5> colors;
        int bold;
        const char* llista;
        std::array<int, 8> leds;
    };
    const QColor a = c::aqua, r = c::red, y = c::yellow;
    // The first field decides between codes 1 and 2. With 2 the fault LED, slot 4, gets 2, while
    // with 0 even three faults leave it at 1. With 1 the alarm and prealarm LEDs, slots 0 and 1,
    // get 2 for a count of just 1. Labels with a count turn red for those two and yellow for the
    // rest, the others staying aqua. The third row has four lists to choose from and opens Fire;
    // the fourth prefers PreAlarm to Test.
    const Row rows[] = {
        {"2|0|0|0|0|0|0|0|2|0", {a, a, a, y, a}, 3, "TechAlarm", {0, 0, 0, 1, 2, 0, 0, 0}},
        {"0|0|0|0|0|0|3|0|0|0", {a, a, y, a, a}, 2, "Fault", {0, 0, 0, 1, 1, 0, 0, 0}},
        {"1|1|1|0|1|0|1|1|0|1", {r, r, y, a, y}, 0, "Fire", {2, 2, 0, 1, 1, 1, 1, 1}},
        {"1|0|0|0|4|0|0|0|0|1", {a, r, a, a, y}, 1, "PreAlarm", {0, 2, 0, 1, 0, 1, 0, 0}},
        {"0|0|0|0|0|0|0|0|0|1", {a, a, a, a, y}, 4, "Test", {0, 0, 0, 1, 0, 1, 0, 0}},
    };
    for (const Row& row : rows) {
        const PlaMA2000 p = planMA2000(QString::fromLatin1(row.line));
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(p.etiquetes[i].color, row.colors[i]) << row.line << i;
            EXPECT_EQ(p.etiquetes[i].bold, i == row.bold) << row.line << i;
        }
        EXPECT_EQ(p.llista, QString::fromLatin1(row.llista)) << row.line;
        EXPECT_EQ(p.leds, row.leds) << row.line;
    }
}

TEST(MA2000Decode, NoticesAndRecords)
{
    // Separates two names within one description: B-1, separator, Planta-1 comes out as Planta1
    // and then B1, in reverse order and without the dashes. With no separator, x-y keeps its dash.
    const QString thorn = QString(QChar(0x00FE));
    struct Row {
        QString text;
        int num;
        QString primera;
        QStringList resta;
    };
    const QString under = QString(62, u'_');
    // The head is built from what the notice has. With a loop it names panel, loop and address,
    // C1L2012 being panel 1, loop 2, address 012; without one it has just the zone, and with zone
    // 0 as well just the time. The first two digits of the last field are the panel, 00 being read
    // as 1. Type 15 has no text, so the brackets for it are left out, and an empty name gives no
    // line.
    const Row rows[] = {
        {QStringLiteral("1|0001|012|2|3|00102030031020000\"Sala 1\""), 4,
         QStringLiteral("AL: Z3 C1L2012  (") + QString::fromUtf8("Sensor Óptico (Fotoeléctrico)") + QStringLiteral(")   10:20:30  (4)"),
         {"Sala 1", "Fuego", under}},
        {QStringLiteral("6|0045|012|2|3|02102030151020000\"B-1") + thorn + QStringLiteral("Planta-1\""), 2,
         QStringLiteral("AV: Z3 C2L2012   10:20:30  (2)"), {"Planta1", "B1", QString::fromUtf8("Avería en Fuente Alimentación"), under}},
        {QStringLiteral("9|0135|000|0|5|03102030010010000\"\""), 1, QStringLiteral("ZONA 5  10:20:30  (1)"),
         {"Zona en prueba", under}},
        {QStringLiteral("8|0010|000|0|0|0310203001001050\"x-y\""), 7, QStringLiteral("10:20:30   (7)"),
         {"x-y", "Valor: 050%", under}},
    };
    for (int i = 0; i < 4; ++i) {
        const Row& r = rows[i];
        const auto e = decodeEventEquip(r.text, true);
        ASSERT_TRUE(e) << r.text.toStdString();
        const auto l = formatMA2000(*e, r.num);
        ASSERT_TRUE(l) << r.text.toStdString();
        EXPECT_EQ(l->primera, r.primera) << r.text.toStdString();
        EXPECT_EQ(l->resta, r.resta) << r.text.toStdString();
    }
    // A cloud record: address at 9-11, panel "xx" reads as 1; type code 5.
    const auto e = decodeEventEquip(QStringLiteral("000600450120203: {eventText: xx102030051020000\\Aula\\}"), true);
    ASSERT_TRUE(e);
    const auto l = formatMA2000(*e, 3);
    EXPECT_EQ(l->primera, QStringLiteral("AV: Z3 C1L2012  (") + QString::fromUtf8("Pulsador Manual de alarma (MCP)")
                              + QStringLiteral(")   10:20:30  (3)"));
    EXPECT_EQ(l->resta, (QStringList{"Aula", QString::fromUtf8("Avería en Fuente Alimentación"), under}));
    EXPECT_FALSE(formatMA2000(*decodeEventEquip(QStringLiteral("2|0001|012|0|0|x"), true), 1));
}

#include "ReplicaTestKit.h"
#include <QTextEdit>

struct EventReplica : ReplicaFixture {
    void SetUp() override
    {
        ReplicaFixture::SetUp();
        ctx.st.identConnectar = QStringLiteral("KV1");
        ctx.st.panelmostrat = QStringLiteral("Estat");
        // At 2 the replicas show what they receive. The MA-2000 test sets it to 1 at its end and
        // gets the offline look.
        ctx.st.connex_korvel_Agui = 2;
    }
};

TEST_F(EventReplica, ID3000CountsListsAndNotices)
{
    ctx.st.central = QStringLiteral("ID3000");
    nuvol = [](const QString& path) {
        if (path.endsWith(QLatin1String("/Fault")))
            return QStringLiteral("\"00060045 040203: {eventText: 0110203001004045\\\\Sala\\\\}\"\r\r");
        if (path.endsWith(QLatin1String("/Test")))
            return QStringLiteral("00090135 040001: {eventText: 0110203001004000\\\\Aula\\\\}\rxx\r00090135 040001: {}");
        return QString();
    };
    QWidget* v = view("PEstatID3000");
    ASSERT_TRUE(v);
    EXPECT_TRUE(reg.MostraPEstat(QStringLiteral("MostraPEstatID3000"), true));
    frame("{#A7:2|0|0|0|0|0|3|0|0|1#}");
    EXPECT_EQ(llegits, QStringList{"Equipments/KV1/Syncro/Events/Fault"});
    EXPECT_FALSE(w("LAlarmaID3000")->isVisibleTo(v));
    EXPECT_EQ(w("LAvariaID3000")->x(), 40);
    EXPECT_TRUE(w("LAvariaID3000")->font().bold());
    EXPECT_EQ(w("LProvaID3000")->x(), 114);
    EXPECT_EQ(tag("SFalloID3000"), 2);
    EXPECT_EQ(tag("SProvaID3000"), 1);
    EXPECT_EQ(tag("SAlimID3000"), 1);
    const QString pantalla = textOf("REID3000Pantalla");
    EXPECT_TRUE(pantalla.contains(QString::fromUtf8(" Avería: ZONA   3   10:20:30"))) << pantalla.toStdString();
    EXPECT_TRUE(pantalla.contains(QStringLiteral("Valor: 045%")));
    expectLaidOut(v, {"LAvariaID3000", "LProvaID3000", "REID3000Pantalla", "SAlarmaID3000", "SAlarmaID30002",
                      "SFalloID3000", "SFalloID30002", "SPrealarmaID3000", "SAnullatID3000", "SProvaID3000",
                      "SAlimID3000", "SSilenZumID3000", "SSilenciarID3000", "SRearmeID3000"});
    EXPECT_FALSE(w("PFalloSistemaID3000")->isVisibleTo(v));
    render(v, "id3000");
    // A click lists the category; an undecodable record ends the listing.
    QTest::mouseClick(w("LProvaID3000"), Qt::LeftButton);
    EXPECT_EQ(llegits.last(), "Equipments/KV1/Syncro/Events/Test");
    EXPECT_TRUE(w("LProvaID3000")->font().bold());
    EXPECT_FALSE(w("LAvariaID3000")->font().bold());
    EXPECT_EQ(textOf("REID3000Pantalla").count(QStringLiteral("Prueba")), 1);
    // A live notice, and one off the status screen.
    frame("{#C7:1|1001|M05|2|3|01102030031020000\"Sala 1\"#}");
    EXPECT_TRUE(textOf("REID3000Pantalla").contains(QStringLiteral("L2  M05")));
    ctx.st.panelmostrat = QStringLiteral("Prog");
    frame("{#C7:1|1001|M07|2|3|01102030031020000\"Sala 1\"#}");
    EXPECT_FALSE(textOf("REID3000Pantalla").contains(QStringLiteral("M07")));
    expectOrder("SRearmeID3000", {"Rearme", kRearmar}, true);
}

TEST_F(EventReplica, MA2000CountsListsAndNotices)
{
    ctx.st.central = QStringLiteral("Morley MA-2000");
    nuvol = [](const QString& path) {
        if (path.endsWith(QLatin1String("/TechAlarm")))
            return QStringLiteral("000600450120203: {eventText: 00102030051020000\\\\Aula\\\\}\r"
                                  "000600450120204: {eventText: 00102030051020000\\\\Aula 2\\\\}");
        return QString();
    };
    QWidget* v = view("PEstatMA2000");
    ASSERT_TRUE(v);
    EXPECT_TRUE(reg.MostraPEstat(QStringLiteral("MostraMA2000"), true));
    EXPECT_EQ(c::background(w("REMA2000")), c::aqua);
    frame("{#A7:2|0|0|0|0|0|0|0|2|0#}");
    EXPECT_EQ(llegits, QStringList{"Equipments/KV1/Syncro/Events/TechAlarm"});
    EXPECT_EQ(tag("SMA2000Avaria"), 2);
    EXPECT_EQ(c::background(w("LMA2000AVCentral")), c::yellow);
    EXPECT_TRUE(w("LMA2000AVCentral")->font().bold());
    EXPECT_EQ(c::background(w("REMA2000")), c::yellow);
    const QString t = textOf("REMA2000");
    EXPECT_TRUE(t.contains(QStringLiteral("  (1)"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("  (2)")));
    expectLaidOut(v, {"LMA2000Alarma", "LMA2000Prealarma", "LMA2000AVZona", "LMA2000AVCentral", "LMA2000Prova",
                      "REMA2000", "SMA2000Alarma", "SMA2000Anullats", "BMA2000SilenZum", "BMA2000SilenSir",
                      "BMA2000Rearme", "IMA2000Rearme"});
    render(v, "ma2000");
    expectOrder("IMA2000Rearme", {"Rearme", kRearmar}, true);
    ctx.st.connex_korvel_Agui = 1;
    reg.MostraPEstat(QStringLiteral("MostraMA2000"), true);
    EXPECT_EQ(c::background(w("REMA2000")), c::silver);
}

#include "support/ProbeLanguage.h"

TEST(ID3000Language, PanelCodesAreSoughtInTheSpanishTablesAndShownTranslated)
{
    // "001:Fuego" becomes an entry of another code: a lookup in translated entries would miss 001.
    const test::MappedLanguage modul({{"001:Fuego", "999:Fire"},
                                  {"Alarma", "Alarm"},
                                  {"ZONA", "ZONE"},
                                  {"Sensor Óptico (Fotoeléctrico)", "Optical detector"}});
    // The code is matched against the Spanish entry 001:Fuego, and only then is that entry
    // translated and its text after the colon taken, which gives Fire. 0999 finds nothing,
    // although the translated entry begins with 999.
    EXPECT_EQ(liniaEventEquip(QStringLiteral("1001")), "Fire");
    EXPECT_EQ(liniaEventEquip(QStringLiteral("0999")), "");
    EXPECT_EQ(TaulaEventEquip()[0], "001:Fuego");
    EXPECT_EQ(TaulaTipusEquip()[3], QString::fromUtf8("Sensor Óptico (Fotoeléctrico)"));
    // The description comes from the panel: shown as received, even when it reads like a program text.
    const auto e = decodeEventEquip(QStringLiteral("1|1001|M05|2|3|01102030031020000\"Alarma\""), false);
    ASSERT_TRUE(e);
    const auto l = formatID3000(*e);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->primera, "Alarm: ZONE   3   10:20:30");
    EXPECT_EQ(l->resta, (QStringList{"Alarma", "L2  M05         Optical detector", "Fire", ""}));
    const auto m = decodeEventEquip(QStringLiteral("1|0001|012|2|3|00102030031020000\"Alarma\""), true);
    ASSERT_TRUE(m);
    const auto lm = formatMA2000(*m, 1);
    ASSERT_TRUE(lm);
    EXPECT_EQ(lm->primera, "AL: Z3 C1L2012  (Optical detector)   10:20:30  (1)");
    EXPECT_EQ(lm->resta, (QStringList{"Alarma", "Fire", QString(62, u'_')}));
}

// Replicas built while a language module is loaded keep their Spanish design texts: the
// form loader translates them, and again after every switch.
struct EventReplicaLanguage : EventReplica {
    std::unique_ptr<test::MappedLanguage> modul;
    void SetUp() override
    {
        modul = std::make_unique<test::MappedLanguage>(QHash<QString, QString>{
            {"Alarma", "Alarm"}, {" ALARMA", " ALARM"}, {"REARME", "RESET"}, {"ALARMA", "ALARM"}});
        EventReplica::SetUp();
    }
    void TearDown() override { modul.reset(); }
};

TEST_F(EventReplicaLanguage, DesignTextsAreTheSpanishSources)
{
    const struct {
        const char* view;
        std::vector<const char*> texts;
    } rows[] = {{"PEstatID3000", {"Alarma", " ALARMA", "REARME", "SILENCIAR\nZUMBADOR"}},
                {"PEstatMA2000", {"ALARMA", " ALARMA ", "RESET", "SILENCIAR\nREACTIVAR"}}};
    for (const auto& r : rows) {
        QWidget* v = view(r.view);
        ASSERT_TRUE(v) << r.view;
        QStringList texts;
        for (QLabel* l : v->findChildren<QLabel*>())
            texts << l->text();
        // Whole texts are compared, so the leading space of " ALARMA" counts, as it does in the
        // module's keys. A view that translated while being built would hold Alarm here and fail.
        for (const char* t : r.texts)
            EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << r.view << " " << t;
    }
}
