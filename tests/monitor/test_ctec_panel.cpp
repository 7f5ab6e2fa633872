// C-Tec XFP panel: code lookups, the state line and the list lines as tables, and the
// replica fed through the frame reader with the cloud's lists.
#include "monitor/panels/CtecPanel.h"
#include "ReplicaTestKit.h"
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace korvel;

namespace {
// A code with no entry in the fault table comes back as an empty string, so a miss and an entry
// without text look the same to the caller.
QString cercaA(const char* c)
{
    const auto& t = TaulaAvariaEquipCtecXFP();
    return cercaCtec(t.data(), t.data() + t.size(), QString::fromLatin1(c));
}
// A record: event code, fault code, zone, then its body.
QString rec(const char* ev, const char* av, const char* zona, const char* cos)
{
    // With three-character arguments the event code lands at positions 4 to 6, the fault code at 8
    // to 10 and the zone at 21 to 23, counting from 0. A longer or shorter argument would shift
    // everything after it.
    return QStringLiteral("0000") + QLatin1String(ev) + u'x' + QLatin1String(av) + QStringLiteral("xxxxxxxxxx")
           + QLatin1String(zona) + QStringLiteral(": {eventText: ") + QLatin1String(cos) + u'}';
}
} // namespace

TEST(CtecDecode, Lookups)
{
    struct Row {
        const char* codi;
        const char* text;
    };
    // 2 finds the entry of 002, so leading zeros don't matter, while 003, the empty code and x
    // find nothing. The trailing space of the 030 text belongs to the table and is not trimmed.
    const Row rows[] = {{"002", "Device Missing"}, {"2", "Device Missing"}, {"003", ""}, {"030", "Isolator Activated "},
                        {"", ""}, {"x", ""}, {"205", "Program Checksum fault"}};
    for (const Row& r : rows)
        EXPECT_EQ(cercaA(r.codi), QString::fromLatin1(r.text)) << r.codi;
    const auto& t = TaulaTipusEquipCtecXFP();
    EXPECT_EQ(cercaCtec(t.data(), t.data() + t.size(), QStringLiteral("257")), "System PSU");
}

TEST(CtecDecode, LineAndBounds)
{
    // Forty zone digits go in and 32 come out; the excess must not spill into the states. The nine
    // fields after the first bar go one to one into estat, and the unreadable x counts as 0.
    const PlaCtec p = planCtec(QString(40, u'2') + QStringLiteral("|1|x|0|0|0|0|0|0|2"));
    EXPECT_EQ(p.zones.size(), 32u);
    EXPECT_EQ(p.estat, (std::array<int, 9>{1, 0, 0, 0, 0, 0, 0, 0, 2}));
}

TEST(CtecDecode, ListLines)
{
    struct Row {
        const char* kind;
        QString text;
        QStringList lines;
    };
    // Records are split at \r and a body at &; in the Fire row the third part, 0261, becomes Input
    // Device. An empty body still gets its zone line, ZONA 013 and four spaces, two before each
    // missing part. A line of one space closes the listing even when there is no record, but the
    // too short corto ends it without that line.
    const Row rows[] = {
        {"Fire", rec("050", "000", "003", "Planta 1&Detector 4&0261"),
         {"ALARMA : ZONA 003", "Planta 1  Detector 4", "Device Activated Fire Level 2 (Action = Fire)      ", "Input Device", " "}},
        {"Fault", rec("010", "002", "012", "Sala&Pulsador"),
         {"ZONA 012  Sala  Pulsador", "Device in Fault      Device Missing", " "}},
        {"Fault", rec("999", "999", "012", "Sala&Pulsador") + u'\r' + rec("999", "999", "013", ""),
         {"ZONA 012  Sala  Pulsador", "ZONA 013    ", " "}},   // unknown codes show nothing, not the last record's
        {"Test", QString(), {" "}},
        {"Test", rec("010", "002", "012", "Sala") + QStringLiteral("\rcorto"), {"ZONA 012  Sala  ", "Device in Fault      Device Missing"}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(liniesCtec(QString::fromLatin1(r.kind), r.text), r.lines) << r.kind << r.text.toStdString();
}

struct CtecReplica : ReplicaFixture {};

TEST_F(CtecReplica, LineListsTheFourKindsAndNoticesReadAgain)
{
    setTimeScale(0.001);
    ctx.st.central = QStringLiteral("C-TecXFP");
    ctx.st.identConnectar = QStringLiteral("KV1");
    ctx.st.panelmostrat = QStringLiteral("Estat");
    ctx.st.connex_korvel_Agui = 2;
    nuvol = [](const QString& path) {
        if (path.endsWith(QLatin1String("/Fire")))
            return rec("050", "000", "003", "Planta 1&Detector 4&0261");
        if (path.endsWith(QLatin1String("/buzzerAndNums")))
            return QStringLiteral("\"0001|0|0|1|0|0|0|0|0|0\"");
        return QString();
    };
    QWidget* v = view("PEstatCtec");
    ASSERT_TRUE(v);
    EXPECT_TRUE(reg.MostraPEstat(QStringLiteral("MostraPEstatCtec"), true));
    frame("{#A7:1200|1|0|0|0|0|0|0|0|0#}");
    EXPECT_EQ(tag("SCtecZ2"), 2);
    EXPECT_EQ(tag("SCtecFoc"), 1);
    EXPECT_EQ(llegits.size(), 4);
    EXPECT_EQ(llegits.last(), "Equipments/KV1/Syncro/Events/Test");
    const QStringList memo = textOf("MCtec").split(u'\n');
    EXPECT_EQ(memo.count(QStringLiteral(" ")), 4) << textOf("MCtec").toStdString();
    EXPECT_EQ(memo.first(), "ALARMA : ZONA 003");
    expectLaidOut(v, {"PCtecZones", "PCtecZ1", "PCtecZ32", "SCtecZ1", "SCtecFoc", "SCtecAlim", "SCtecProva",
                      "SCtecAnullat", "SCtecEvacuacio", "SCtecFalloGeneral", "SCtecFalloAlim", "SCtecEstatSirenes",
                      "MCtec", "PCtecBotons", "PCtecSilenBuz", "PCtecSilenSir", "PCtecReset"});
    render(v, "ctec");
    llegits.clear();
    frame("{#C7:whatever#}");
    EXPECT_EQ(llegits.first(), "Equipments/KV1/Syncro/Events/buzzerAndNums");
    EXPECT_EQ(tag("SCtecZ4"), 1);
    EXPECT_EQ(tag("SCtecZ2"), 0);
    ctx.st.connex_korvel_Agui = 1;
    reg.MostraPEstat(QStringLiteral("MostraPEstatCtec"), true);
    EXPECT_EQ(textOf("LCtecOffline"), "SIN   CONEXION");
    expectLaidOut(v, {"PCtecOffline"});
    expectOrder("PCtecReset", {"Rearme", kReset});
    setTimeScale(1.0);
}

#include "support/ProbeLanguage.h"
#include "core/ui/FormTexts.h"
#include <QLabel>

TEST(CtecLanguage, ListLinesInTheUsersLanguagePanelTextsAsReceived)
{
    // The code tables are the panel's own English texts: not translated, whatever the module holds.
    const test::MappedLanguage modul({{"Alarma", "Alarme"},
                                  {"ZONA", "ZONE"},
                                  {"Device Activated Fire Level 2 (Action = Fire) ", "x"},
                                  {"Planta 1", "x"}});
    // The module has no entry for ALARMA, so the head must come from Alarma, translated first and
    // put in capitals afterwards. The two x entries would show up if a panel text went through the
    // translation.
    EXPECT_EQ(liniesCtec(QStringLiteral("Fire"), rec("050", "000", "003", "Planta 1&Detector 4&0261")),
              (QStringList{"ALARME : ZONE 003", "Planta 1  Detector 4",
                           "Device Activated Fire Level 2 (Action = Fire)      ", "Input Device", " "}));
    EXPECT_EQ(liniesCtec(QStringLiteral("Fault"), rec("010", "002", "012", "Sala&Pulsador")),
              (QStringList{"ZONE 012  Sala  Pulsador", "Device in Fault      Device Missing", " "}));
}

TEST_F(CtecReplica, StatusLedsFollowTheirWordsInAnotherLanguage)
{
    QWidget* v = view("PEstatCtec");
    ASSERT_TRUE(v);
    // Gives the first direct child label that holds the word. The cast keeps both returns at
    // QLabel*, which the lambda's deduced return type needs.
    auto linia = [&](const char* word) {
        for (QLabel* l : w("PCtecEstat")->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->text().contains(QString::fromUtf8(word)))
                return l;
        return static_cast<QLabel*>(nullptr);
    };
    // An LED belongs 4 pixels after the start of its word: the text before the word is measured in
    // the label's own font and added to the label's x.
    auto sota = [&](QLabel* l, const char* word) {
        const QString antes = l->text().left(l->text().indexOf(QString::fromUtf8(word)));
        return l->x() + l->fontMetrics().horizontalAdvance(antes) + 4;
    };
    QLabel* l1 = linia("EVACUACIÓN");
    ASSERT_TRUE(l1);
    EXPECT_EQ(w("SCtecProva")->x(), sota(l1, "PRUEBA"));
    // ALIMENTACIÓN has no entry of its own in the module below, so its LED has no word to follow
    // and must stay at this x.
    const int alim = w("SCtecAlim")->x();
    const test::MappedLanguage modul({{"ALIMENTACIÓN      PRUEBA       ANULADO        EVACUACIÓN",
                                   "ALIMENTATION      ESSAI        HORS SERVICE   ÉVACUATION"},
                                  {"PRUEBA", "ESSAI"},
                                  {"ANULADO", "HORS SERVICE"},
                                  {"EVACUACIÓN", "ÉVACUATION"}});
    recarregaFormularis();
    EXPECT_EQ(l1->text(), QString::fromUtf8("ALIMENTATION      ESSAI        HORS SERVICE   ÉVACUATION"));
    EXPECT_EQ(w("SCtecProva")->x(), sota(l1, "ESSAI"));
    EXPECT_EQ(w("SCtecAnullat")->x(), sota(l1, "HORS SERVICE"));
    EXPECT_EQ(w("SCtecEvacuacio")->x(), sota(l1, "ÉVACUATION"));
    // A word missing from its line's translation keeps its LED where it was.
    EXPECT_EQ(w("SCtecAlim")->x(), alim);
}
