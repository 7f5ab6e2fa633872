// AD600 panel: the count line, the record format table, and the replica fed through the
// frame reader with the cloud's lists.
#include "monitor/panels/AD600Panel.h"
#include "ReplicaTestKit.h"
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace korvel;
namespace c = korvel::colors;

namespace {
// Closing line of each formatted record, 55 underscores long.
const QString kUnder = QString(55, u'_');
// A record: code, address, loop, panel, zone (hexadecimal pairs), then its text.
QString rec(const char* codi, const char* resta, const char* text = "eventText: Fallo red&zona b&pulsador 3&26\\/12\\/2026 10:20:30")
{
    return QStringLiteral("0000") + QLatin1String(codi) + QLatin1String(resta) + QStringLiteral(": {")
           + QString::fromUtf8(text) + u'}';
}
} // namespace

TEST(AD600Decode, CountLine)
{
    // Counting fields from 0, fire is field 1 and fault field 6. Both are above 0 here, and Fault
    // is listed before Fire although it comes later in the line.
    const PlaAD600 p = planAD600(QStringLiteral("0|2|0|1|1|0|1|3|0|0"));
    EXPECT_EQ(p.leds, (std::array<int, 6>{1, 1, 0, 1, 1, 0}));
    EXPECT_EQ(p.llistes, (QStringList{"Fault", "Fire"}));
    EXPECT_EQ(p.avaries, QColor(0xFF, 0xC9, 0x0E));
    EXPECT_EQ(p.desconnexions, QColor(0xFF, 0xC9, 0x0E));
    EXPECT_EQ(p.alarmesFoc, c::red);
    // A 2 in field 2 asks for the TechAlarm list alone. The fault panel is still lit although the
    // fault count in field 6 is 0, while the fire panel falls back to dark grey.
    const PlaAD600 q = planAD600(QStringLiteral("0|0|2|0|0|0|0|0|4|0"));
    EXPECT_EQ(q.leds, (std::array<int, 6>{1, 0, 2, 0, 0, 0}));
    EXPECT_EQ(q.llistes, QStringList{"TechAlarm"});
    EXPECT_EQ(q.avaries, QColor(0xFF, 0xC9, 0x0E));
    EXPECT_EQ(q.alarmesFoc, QColor(0x37, 0x37, 0x37));
    // An empty line is accepted and asks for no list.
    EXPECT_TRUE(planAD600(QString()).llistes.isEmpty());
}

TEST(AD600Decode, Records)
{
    // 0502010A splits into address 05, loop 02, panel 01 and zone 0A, which is hexadecimal for 10.
    const auto r = decodeRegistreAD600(rec("6500", "0502010A"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->codi, "6500");
    EXPECT_EQ(r->ad, 5);
    EXPECT_EQ(r->lp, 2);
    EXPECT_EQ(r->ce, 1);
    EXPECT_EQ(r->zn, 10);
    // The space after the colon stays in the event text, and the formatted lines below show it
    // too.
    EXPECT_EQ(r->e, " Fallo red");
    EXPECT_EQ(r->dt, "26-12-2026 10:20:30");
    // A text without "&" still decodes: the numbers are kept, and the event and date stay empty.
    const auto s = decodeRegistreAD600(rec("062B", "00000000", "eventText: sin separadores"));
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->dt.isEmpty());
    EXPECT_TRUE(s->e.isEmpty());
    // A record that stops after its code gives no value, which ends a listing in the panel.
    EXPECT_FALSE(decodeRegistreAD600(QStringLiteral("00006500")));
}

TEST(AD600Decode, FormatTable)
{
    const QString t2 = QStringLiteral("\t\t");
    const QString dt = QStringLiteral("26-12-2026 10:20:30");
    // One record and the lines expected between the opening empty line and the underscores. The
    // kind and code choose the layout, and numbers that are 0 drop out of it: 0502010A gives LA,
    // DIR and ZO, 05020100 loses ZO, and 00000100 leaves only the date and the tabs. Code 1111
    // prints its zone with loop 02 but not with loop 00.
    struct Row {
        const char* kind;
        const char* codi;
        const char* resta;
        QStringList linies;
        bool evacuacio;
    };
    const Row rows[] = {
        {"Fire", "6500", "0502010A", {dt + t2 + "LAZO: 02   DIR: 005", "ALARMA  1/2" + t2 + "ZONA B", "CENTRAL: 01" + t2 + "PULSADOR 3"}, false},
        {"Fire", "7100", "0502010A", {dt + t2 + "LAZO: 02   DIR: 005", " ALARMA PULSADOR  1/2" + t2 + "ZONA B", "CENTRAL: 01" + t2 + "PULSADOR 3"}, false},
        {"Fire", "0600", "0502010A", {dt, "ALARMA  1/2" + t2 + "ALARMA SISTEMA", "CENTRAL: 01" + t2 + QString::fromUtf8("EVACUACIÓN MANUAL")}, true},
        {"Fire", "1234", "0502010A", {}, false},
        {"Fault", "062A", "0502010A", {dt + t2 + "LA: 02  DIR: 005  ZO: 010", QString::fromUtf8("AVERÍA  1/2") + t2 + " FALLO RED", "CENTRAL: 01"}, false},
        {"Fault", "0628", "05020100", {dt + t2 + "LA: 02  DIR: 005", QString::fromUtf8("AVERÍA  1/2") + t2 + " FALLO RED", "CENTRAL: 01" + t2 + "LAZO: 02"}, false},
        {"Fault", "0411", "00000100", {dt + t2, QString::fromUtf8("AVERÍA  1/2") + t2 + " FALLO RED", "CENTRAL: 01"}, false},
        {"Fault", "4300", "00000100", {dt + t2, QString::fromUtf8("AVERÍA  1/2") + t2 + " FALLO RED", "CENTRAL: 01" + t2 + "ZONA B", "\t\t\tPULSADOR 3"}, false},
        {"Fault", "1111", "00020100", {dt + t2 + "LA: 02", QString::fromUtf8("AVERÍA  1/2") + t2 + " FALLO RED", "CENTRAL: 01" + t2 + "ZONA: ZONA B"}, false},
        {"Fault", "1111", "00000100", {dt + t2, QString::fromUtf8("AVERÍA  1/2") + t2 + " FALLO RED", "CENTRAL: 01"}, false},
        {"TechAlarm", "9999", "05020100", {dt + t2 + "LAZO: 02  DIR: 005", "EVENTO  1/2" + t2 + " FALLO RED", "CENTRAL: 01" + t2 + "PULSADOR 3"}, false},
    };
    for (const Row& r : rows) {
        const auto reg = decodeRegistreAD600(rec(r.codi, r.resta));
        ASSERT_TRUE(reg);
        // Formats each record as number 1 of 2, hence the "1/2" in the rows.
        const LiniesAD600 l = formatAD600(QString::fromLatin1(r.kind), *reg, 1, 2);
        // The frame of empty line and underscores is there even for Fire code 1234, which has no
        // lines of its own.
        QStringList esperat = QStringList{QString()} + r.linies + QStringList{kUnder};
        EXPECT_EQ(l.linies, esperat) << r.kind << r.codi;
        EXPECT_EQ(l.evacuacio, r.evacuacio) << r.codi;
        // The colour follows the kind and not the code: amber for Fault, red for Fire and
        // TechAlarm, and red for the unknown Fire code as well.
        EXPECT_EQ(l.color, QString::fromLatin1(r.kind) == QLatin1String("Fault") ? QColor(0xE2, 0xBC, 0x25) : QColor(0xFF, 0x28, 0x28));
    }
    // Without the three "&": empty date-time and descriptions, the position line only the tabs.
    const auto s = decodeRegistreAD600(rec("062B", "00000100", "eventText: sin"));
    EXPECT_EQ(formatAD600(QStringLiteral("Fault"), *s, 1, 1).linies[1], t2);
}

struct AD600Replica : ReplicaFixture {};

// Every record begins with its empty line, the first one too; a record with nothing to
// show keeps its empty line before the underscores.
TEST_F(AD600Replica, EveryRecordBeginsWithItsEmptyLine)
{
    ctx.st.central = QStringLiteral("AD600");
    ctx.st.identConnectar = QStringLiteral("KV1");
    ctx.st.panelmostrat = QStringLiteral("Estat");
    ctx.st.connex_korvel_Agui = 2;
    const QString r1 = rec("6500", "0502010A"), r2 = rec("1234", "0502010A"), r3 = rec("062A", "0502010A");
    nuvol = [&](const QString& path) {
        if (path.endsWith(QLatin1String("/Fire")))
            return r1 + u'\r' + r2;
        if (path.endsWith(QLatin1String("/Fault")))
            return r3;
        return QString();
    };
    ASSERT_TRUE(view("PEstatAD600"));
    auto linies = [](const char* kind, const QString& r, int n, int total) {
        return formatAD600(QString::fromLatin1(kind), *decodeRegistreAD600(r), n, total).linies;
    };
    frame("{#A7:0|2|0|0|0|0|0|0|0|0#}");
    const QStringList foc = linies("Fire", r1, 1, 2) + linies("Fire", r2, 2, 2);
    EXPECT_EQ(textOf("READ600"), foc.join(u'\n'));
    EXPECT_TRUE(textOf("READ600").startsWith(QStringLiteral("\n26-12-2026 10:20:30")));
    EXPECT_TRUE(textOf("READ600").endsWith(QStringLiteral("\n\n") + kUnder));
    // Two kinds in one display: the faults, then the fires.
    frame("{#A7:0|2|0|0|0|0|1|0|0|0#}");
    EXPECT_EQ(textOf("READ600"), (linies("Fault", r3, 1, 1) + foc).join(u'\n'));
}

TEST_F(AD600Replica, ListsInOrderClicksAndNotices)
{
    ctx.st.central = QStringLiteral("AD600");
    ctx.st.identConnectar = QStringLiteral("KV1");
    ctx.st.panelmostrat = QStringLiteral("Estat");
    ctx.st.connex_korvel_Agui = 2;
    nuvol = [](const QString& path) {
        if (path.endsWith(QLatin1String("/Fault")))
            return rec("062A", "0502010A");
        if (path.endsWith(QLatin1String("/Fire")))
            return rec("0600", "0502010A") + u'\r' + rec("6500", "0502010A") + QStringLiteral("\rshort\r") + rec("6500", "0502010A");
        if (path.endsWith(QLatin1String("/buzzerAndNums")))
            return QStringLiteral("\"0|0|0|0|0|0|1|0|0|0\"");
        return QString();
    };
    QWidget* v = view("PEstatAD600");
    ASSERT_TRUE(v);
    EXPECT_TRUE(reg.MostraPEstat(QStringLiteral("MostraPEstatAD600"), true));
    EXPECT_FALSE(w("PAD600Offline")->isVisibleTo(v));
    frame("{#A7:0|2|0|0|0|0|1|0|0|0#}");
    EXPECT_EQ(llegits, (QStringList{"Equipments/KV1/Syncro/Events/Fault", "Equipments/KV1/Syncro/Events/Fire"}));
    const QString t = textOf("READ600");
    EXPECT_LT(t.indexOf(QString::fromUtf8("AVERÍA")), t.indexOf(QStringLiteral("ALARMA")));
    EXPECT_EQ(t.count(QStringLiteral("ALARMA  ")), 2);   // the record that cannot be decoded ends the list
    EXPECT_EQ(tag("SAD600Evacuacio"), 1);
    EXPECT_EQ(tag("SAD600Foc"), 1);
    EXPECT_EQ(c::background(w("PAD600Avaries")), QColor(0xFF, 0xC9, 0x0E));
    expectLaidOut(v, {"PAD600Foc", "PAD600Evacuacio", "PAD600DisparSirenes", "PAD600SilenciarSirenes", "PAD600Ok",
                      "PAD600Reset", "PAD600AlarmesFoc", "PAD600Avaries", "PAD600Desconnexions", "READ600",
                      "SAD600Reset", "SAD600Ok", "Image31", "Image35"});
    render(v, "ad600");
    // Clicks: the fault panel lists faults; with a fire count of 0 the fire panel only clears.
    llegits.clear();
    QTest::mouseClick(w("PAD600Desconnexions"), Qt::LeftButton);
    EXPECT_EQ(llegits, QStringList{"Equipments/KV1/Syncro/Events/Fault"});
    frame("{#A7:0|0|0|0|0|0|0|0|0|0#}");
    llegits.clear();
    QTest::mouseClick(w("PAD600AlarmesFoc"), Qt::LeftButton);
    EXPECT_TRUE(llegits.isEmpty());
    EXPECT_TRUE(textOf("READ600").isEmpty());
    // A notice reads the count line again.
    frame("{#C7:anything#}");
    EXPECT_EQ(llegits.first(), "Equipments/KV1/Syncro/Events/buzzerAndNums");
    EXPECT_TRUE(textOf("READ600").contains(QString::fromUtf8("AVERÍA")));
    ctx.st.equipdesconnectat = true;
    reg.MostraPEstat(QStringLiteral("MostraPEstatAD600"), true);
    expectLaidOut(v, {"PAD600Offline"});
    expectOrder("PAD600Evacuacio", {"Evacuacio", nullptr});
    expectOrder("PAD600Reset", {"Rearme", kRearmar, true});
}
