// JadeBird panel: the state line, the list texts and their display lines as tables, and
// the replica fed through the frame reader with the cloud's lists.
#include "monitor/panels/JadeBirdPanel.h"
#include "ReplicaTestKit.h"
#include "support/ProbeLanguage.h"
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace korvel;

TEST(JadeBirdDecode, AutoOpenOrderAndBounds)
{
    struct Row {
        const char* line;
        const char* llista;
    };
    // When several counts are set, Fire goes before Fault, and Fault before Disable and Test. With
    // no count, or an empty line, Fire is opened all the same.
    const Row rows[] = {{"0|1|0|1|0|0|0|1|1|0", "Fire"},    {"0|0|0|1|0|0|0|1|1|0", "Fault"},
                        {"0|0|0|0|0|0|0|2|0|0", "Disable"}, {"0|0|0|0|0|0|0|0|3|0", "Test"},
                        {"0|0|0|0|0|0|0|0|0|0", "Fire"},    {"", "Fire"}};
    for (const Row& r : rows)
        EXPECT_EQ(planJadeBird(QString::fromLatin1(r.line)).llista, QString::fromLatin1(r.llista)) << r.line;
    // Of the 35 zone digits 30 are kept, and the x at index 2 reads as 0. Just three state fields
    // follow, so the missing ones are 0, except the last slot, which is 1 without coming from the
    // line.
    const PlaJadeBird p = planJadeBird(QString(35, u'1').replace(2, 1, u'x') + QStringLiteral("|2|0|1"));
    EXPECT_EQ(p.zones.size(), 30u);
    EXPECT_EQ(p.zones[2], 0);
    EXPECT_EQ(p.estat, (std::array<int, 10>{2, 0, 1, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(JadeBirdDecode, ListTextsAndLines)
{
    EXPECT_EQ(textLlistaJadeBird(QStringLiteral("Fire"), QString()), "Sin alarmas");
    EXPECT_EQ(textLlistaJadeBird(QStringLiteral("Fault"), QString()), "Sin averias");
    EXPECT_EQ(textLlistaJadeBird(QStringLiteral("Test"), QString()), "Sin eventos");
    // These are the UTF-8 bytes of ó read as Latin-1: the function joins them into one letter
    // again and drops the apostrophes. The ñ of the next line is already right and must pass
    // unchanged.
    EXPECT_EQ(textLlistaJadeBird(QStringLiteral("Fire"), QString::fromLatin1("Sal\xC3\xB3n 'A'")), QString::fromUtf8("Salón A"));
    EXPECT_EQ(textLlistaJadeBird(QStringLiteral("Fire"), QString::fromUtf8("ñ")), QString::fromUtf8("ñ"));
    struct Row {
        QString text;
        QStringList lines;
    };
    // The \n and \/ are two characters each, as escaped in the body: the first splits a line, the
    // second becomes a slash. Square brackets separate the entries and #$D is removed. Text
    // without eventText passes as one line, and a second ": {" ends the reading, so B is not
    // listed.
    const Row rows[] = {
        {QStringLiteral("Sin alarmas"), {"Sin alarmas"}},
        {QStringLiteral("x: {eventText:[Zona 1\\nFuego 12\\/03]][Zona 2#$D\\nAveria]}"),
         {"Zona 1", "Fuego 12/03", "Zona 2", "Averia"}},
        {QStringLiteral("x: {eventText:[A]}: {[B]}"), {"A"}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(liniesJadeBird(r.text), r.lines) << r.text.toStdString();
}

struct JadeBirdReplica : ReplicaFixture {};

TEST_F(JadeBirdReplica, LineOpensItsListAndClicksList)
{
    setTimeScale(0.001);
    ctx.st.central = QStringLiteral("JadeBird");
    ctx.st.identConnectar = QStringLiteral("KV1");
    ctx.st.panelmostrat = QStringLiteral("Estat");
    ctx.st.connex_korvel_Agui = 2;
    nuvol = [](const QString& path) {
        if (path.endsWith(QLatin1String("/Disable")))
            return QStringLiteral("\"x: {eventText:[Zona 4\\nSensor anulado]}\"");
        return QString();
    };
    QWidget* v = view("PEstatJadeBird");
    ASSERT_TRUE(v);
    EXPECT_TRUE(reg.MostraPEstat(QStringLiteral("MostraPEstatJadeBird"), true));
    QString zones = QString(30, u'0');
    zones[2] = u'2';
    zones[16] = u'1';
    frame(("{#A7:" + zones.toStdString() + "|0|0|0|0|0|0|2|0|0#}").c_str());
    EXPECT_EQ(tag("SJadeBirdZ3"), 2);
    EXPECT_EQ(tag("SJAdeBirdZ17"), 1);
    EXPECT_EQ(tag("SJadeBirdZ30"), 0);
    EXPECT_EQ(tag("SJadeBirdAnullats"), 0);
    EXPECT_EQ(tag("SJadeBirdStandBy"), 1);
    EXPECT_EQ(llegits, QStringList{"Equipments/KV1/Syncro/Events/Disable"});
    EXPECT_TRUE(w("LJadeBirdAnullat")->font().bold());
    EXPECT_EQ(textOf("REJadeBird"), "Zona 4\nSensor anulado");
    expectLaidOut(v, {"SJadeBirdZ1", "SJAdeBirdZ17", "SJadeBirdZ30", "SJadeBirdFoc", "SJadeBirdStandBy",
                      "LJadeBirdAlarma", "LJadeBirdAvaria", "LJadeBirdAnullat", "LjadeBirdTest", "REJadeBird",
                      "IJadeBirdSilenSir", "IJadeBirdSilenBuz", "IJadeBirdReset"});
    render(v, "jadebird");
    QTest::mouseClick(w("LJadeBirdAlarma"), Qt::LeftButton);
    EXPECT_EQ(llegits.last(), "Equipments/KV1/Syncro/Events/Fire");
    EXPECT_EQ(textOf("REJadeBird"), "Sin alarmas");
    ctx.st.connex_korvel_Agui = 1;
    reg.MostraPEstat(QStringLiteral("MostraPEstatJadeBird"), true);
    EXPECT_EQ(textOf("LJadeBirdOffline"), "SIN   CONEXION");
    expectLaidOut(v, {"PJadeBirdOffline"});
    expectOrder("IJadeBirdReset", {"Rearme", kRearmar}, true);
    setTimeScale(1.0);
}

// The display follows the language; the monitor log and the panel's own texts do not.
TEST_F(JadeBirdReplica, DisplayInTheCurrentLanguageLogAsItStands)
{
    // This module marks a translated text with EN:, so a text without the mark was shown as it
    // stood.
    test::ProbeLanguage en;
    setTimeScale(0.001);
    ctx.st.central = QStringLiteral("JadeBird");
    ctx.st.identConnectar = QStringLiteral("KV1");
    ctx.st.panelmostrat = QStringLiteral("Estat");
    ctx.st.connex_korvel_Agui = 2;
    QStringList log;
    // The sink holds a reference to the local log, which is why it is cleared before the test
    // returns.
    ctx.logSink = [&](const QString& s) { log << s; };
    nuvol = [](const QString& path) {
        if (path.endsWith(QLatin1String("/Fault")))
            return QStringLiteral("\"x: {eventText:[Fuego\\nSin alarmas]}\"");
        return QString();
    };
    ASSERT_TRUE(view("PEstatJadeBird"));
    QTest::mouseClick(w("LJadeBirdAlarma"), Qt::LeftButton);
    EXPECT_EQ(textOf("REJadeBird"), "EN:Sin alarmas");
    QTest::mouseClick(w("LJadeBirdAvaria"), Qt::LeftButton);
    // Sin alarmas is also a program text, but here it comes from the panel and gets no EN: mark.
    EXPECT_EQ(textOf("REJadeBird"), "Fuego\nSin alarmas");
    QTest::mouseClick(w("LjadeBirdTest"), Qt::LeftButton);
    EXPECT_EQ(textOf("REJadeBird"), "EN:Sin eventos");
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[0], "Event_Central_JadeBird : Sin alarmas");
    // The log has the body before it is split for display, with its \n still two characters.
    EXPECT_TRUE(log[1].contains(QStringLiteral("{eventText:[Fuego\\nSin alarmas]}"))) << log[1].toStdString();
    EXPECT_FALSE(log[1].contains(QStringLiteral("EN:")));
    EXPECT_EQ(log[2], "Event_Central_JadeBird : Sin eventos");
    ctx.st.connex_korvel_Agui = 1;
    reg.MostraPEstat(QStringLiteral("MostraPEstatJadeBird"), true);
    EXPECT_EQ(textOf("LJadeBirdOffline"), "EN:SIN   CONEXION");
    ctx.logSink = nullptr;
    setTimeScale(1.0);
}
