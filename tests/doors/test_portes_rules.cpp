// Pure rules of the door panel and the access lists, as tables.
#include "cloud/CloudTestUtil.h"
#include "doors/AccesosRules.h"
#include "doors/PortesRules.h"
#include <gtest/gtest.h>

using namespace korvel;

namespace {
// A text that does not parse fails the test but still returns v, so the caller runs on and its own
// checks may fail as well.
JValue json(const char* text)
{
    bool ok = false;
    JValue v = JValue::parse(QByteArray(text), &ok);
    EXPECT_TRUE(ok) << text;
    return v;
}

QList<int> lefts(const QVector<portes::Lloc>& ll)
{
    QList<int> out;
    for (const auto& l : ll)
        out << l.left;
    return out;
}
} // namespace

// The marks decide the number of slots, not num: num 1 with marks "0,1,0,1" still gives two slots,
// at 64 and 312, and 9 with four marks gives the same places as 4. A lone slot sits at 188 and
// counts as door 1, even in the last row, where the third mark is set.
TEST(PortesRules, SlotGeometry)
{
    const struct {
        const char* name;
        int num;
        const char* marks;
        QList<int> lefts;
        QList<int> doors;
    } cases[] = {
        {"no record", 0, "1,0,0,0", {188}, {1}},
        {"2, doors 2 and 4", 2, "0,1,0,1", {64, 312}, {2, 4}},
        {"3, doors 1 to 3", 3, "1,1,1,0", {22, 187, 352}, {1, 2, 3}},
        {"4, all four", 4, "1,1,1,1", {2, 126, 250, 374}, {1, 2, 3, 4}},
        {"1, doors 2 and 4", 1, "0,1,0,1", {64, 312}, {2, 4}},
        {"9, all four", 9, "1,1,1,1", {2, 126, 250, 374}, {1, 2, 3, 4}},
        {"-1, door 3", -1, "0,0,1,0", {188}, {1}},
    };
    for (const auto& c : cases) {
        const auto ll = portes::llocs(c.num, QString::fromLatin1(c.marks));
        EXPECT_EQ(lefts(ll), c.lefts) << c.name;
        QList<int> doors;
        for (const auto& l : ll) {
            doors << l.porta;
            // Inside the panel, name below the picture, state below the name.
            EXPECT_GE(l.left, 0) << c.name;
            EXPECT_LE(l.left + portes::kImatge, portes::kPanelAmple) << c.name;
            EXPECT_EQ(l.nomTop, l.top + portes::kImatge + portes::kNomAlt / 2) << c.name;
            EXPECT_EQ(l.estatTop, l.nomTop + portes::kNomAlt) << c.name;
            // With the two equalities above, the state ends at top + kImatge + kNomAlt / 2 +
            // kNomAlt + kEstatAlt, so a change to one of these heights that no longer fits the
            // panel fails here.
            EXPECT_LE(l.estatTop + portes::kEstatAlt, portes::kPanelAlt) << c.name;
        }
        EXPECT_EQ(doors, c.doors) << c.name;
    }
}

// Door 1 is on when the record does not mention it, while the other doors are then off. Member
// names match in any letter case, but a text value does not: "true" turns door 2 on and "True"
// leaves door 4 off. A count that is not a number becomes 0.
TEST(PortesRules, MarksFromModuleRecords)
{
    const struct {
        const char* name;
        const char* record;   // null: no record
        const char* marks;
        int num;
    } cases[] = {
        {"no record", nullptr, "1,0,0,0", 0},
        {"b1Enabled false", R"({"b1Enabled":false,"b2Enabled":true,"numButtonsEnabled":1})", "0,1,0,0", 1},
        {"other letter cases", R"({"B1ENABLED":false,"b3enabled":true,"B4Enabled":true,"NumButtonsEnabled":2})", "0,0,1,1", 2},
        {"true as a string", R"({"b2Enabled":"true","b4Enabled":"True","numButtonsEnabled":"2"})", "1,1,0,0", 2},
        {"not a number", R"({"numButtonsEnabled":"two"})", "1,0,0,0", 0},
    };
    for (const auto& c : cases) {
        const JValue v = c.record ? json(c.record) : JValue();
        EXPECT_EQ(portes::marquesDeModul(v), QString::fromLatin1(c.marks)) << c.name;
        EXPECT_EQ(portes::numBotonsDeModul(v), c.num) << c.name;
    }
}

// The fallbacks are opposite: a door word with no rule of its own orders closing, while a cloud
// state other than OPEN or OPENING orders opening. The state is case sensitive, so "open" gives
// {#Obrir3}.
TEST(PortesRules, OrderFromDoorWordAndCloudState)
{
    // Door words: 2 closing and 3 closed open; 0 opening, 1 open, 4 waiting and none yet close.
    for (int p : {2, 3})
        EXPECT_EQ(portes::ordreSerie(p), QStringLiteral("zq+Obrir")) << p;
    for (int p : {-1, 0, 1, 4})
        EXPECT_EQ(portes::ordreSerie(p), QStringLiteral("zq+Tancar")) << p;
    for (const char* s : {"OPEN", "OPENING"})
        EXPECT_EQ(portes::ordreRemota(QString::fromUtf8(s), 2), QStringLiteral("{#Tancar2}")) << s;
    for (const char* s : {"CLOSED", "open", ""})
        EXPECT_EQ(portes::ordreRemota(QString::fromUtf8(s), 3), QStringLiteral("{#Obrir3}")) << s;
}

// The buttons text is searched for digits, not split at commas, so "13" gives doors 1 and 3 just
// as "1,3" does. An enabled text other than "1", such as "x", turns enabled off but leaves the
// door flags as they are.
TEST(AccesosRules, RightsRecordFromButtonsText)
{
    const struct {
        const char* botons;
        const char* habilitat;
        const char* json;
    } cases[] = {
        {"1,3", "1", R"({"b1Enabled":true,"b2Enabled":false,"b3Enabled":true,"b4Enabled":false,"numButtonsEnabled":2,"enabled":true})"},
        {"", "0", R"({"b1Enabled":false,"b2Enabled":false,"b3Enabled":false,"b4Enabled":false,"numButtonsEnabled":0,"enabled":false})"},
        {"4", "1", R"({"b1Enabled":false,"b2Enabled":false,"b3Enabled":false,"b4Enabled":true,"numButtonsEnabled":1,"enabled":true})"},
        {"1,2,3,4", "x", R"({"b1Enabled":true,"b2Enabled":true,"b3Enabled":true,"b4Enabled":true,"numButtonsEnabled":4,"enabled":false})"},
        {"13", "1", R"({"b1Enabled":true,"b2Enabled":false,"b3Enabled":true,"b4Enabled":false,"numButtonsEnabled":2,"enabled":true})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QString::fromUtf8(acces::registreDrets(QString::fromLatin1(c.botons), QString::fromLatin1(c.habilitat)).toJson()),
                  QString::fromLatin1(c.json))
            << c.botons;
}

TEST(AccesosRules, ParsingMobileNumbers)
{
    {   // the sample
        const auto t = acces::llegeixTelefons(json(
            R"({"+34600111222":{"Button":"1","Enabled":true,"UserName":"Ana"},"600333444":{"Button":"2","Enabled":false,"UserName":"Bob"}})"));
        ASSERT_EQ(t.files.size(), 2);
        EXPECT_EQ(t.files[0], (QStringList{"", "+34600111222", "Ana", "1", "1"}));
        EXPECT_EQ(t.files[1], (QStringList{"", "600333444", "Bob", "0", "2"}));
        EXPECT_TRUE(t.dolents.isEmpty());
    }
    {   // a name holding "," and ":", Enabled missing, quotes removed
        const auto t = acces::llegeixTelefons(json(R"({"611":{"UserName":"Pe'rez, J: \"x\"","Button":"3"}})"));
        ASSERT_EQ(t.files.size(), 1);
        EXPECT_EQ(t.files[0], (QStringList{"", "611", "Perez, J: x", "0", "3"}));
    }
    {   // a member that is not an object among good ones
        // The bad member goes to dolents and the reading goes on to "3", where Enabled as the text
        // "true" counts as on and a missing Button gives an empty field.
        const auto t = acces::llegeixTelefons(json(R"({"1":{"UserName":"A"},"2":"junk","3":{"UserName":"C","Enabled":"true"}})"));
        ASSERT_EQ(t.files.size(), 2);
        EXPECT_EQ(t.files[0][2], "A");
        EXPECT_EQ(t.files[1], (QStringList{"", "3", "C", "1", ""}));
        EXPECT_EQ(t.dolents, QStringList{"2"});
    }
    {   // 1,025 members: 1,024 listed, the last told
        JValue v = JValue::object();
        for (int i = 0; i < 1025; ++i) {
            JValue r = JValue::object();
            r.set(QStringLiteral("UserName"), JValue::str(QString::number(i)));
            // Padding i to eight digits gives the keys 600000000 to 600001024, in the same order
            // as text and as numbers.
            v.set(QStringLiteral("6%1").arg(i, 8, 10, QLatin1Char('0')), r);
        }
        const auto t = acces::llegeixTelefons(v);
        EXPECT_EQ(t.files.size(), 1024);
        EXPECT_EQ(t.dolents.size(), 1);
    }
}

TEST(AccesosRules, ParsingUserRecords)
{
    // K0001 is the beginning of K00012, which stands first here, so a search by partial name would
    // pick the wrong rights.
    const JValue exacte = json(
        R"({"email":"ana@x.com","nickname":"Ana","Modulos":{"K00012":{"b2Enabled":true,"enabled":false},"K0001":{"b1Enabled":true,"b3Enabled":true,"enabled":true}}})");
    EXPECT_EQ(acces::filaUsuari(exacte, "K0001", "u1").value(), (QStringList{"", "ana@x.com", "Ana", "1", "1,3", "u1"}));
    const JValue conte = json(R"({"email":"b@x.com","nickname":"B","Modulos":{"K00012":{"b2Enabled":true,"enabled":true}}})");
    EXPECT_EQ(acces::filaUsuari(conte, "K0001", "u2").value(), (QStringList{"", "b@x.com", "B", "0", "", "u2"}));
    const JValue sense = json(R"({"email":"c@x.com"})");
    EXPECT_EQ(acces::filaUsuari(sense, "K0001", "u3").value(), (QStringList{"", "c@x.com", "", "0", "", "u3"}));
    // Without data there is no row, unlike u3, whose email alone is enough for one.
    EXPECT_FALSE(acces::filaUsuari(json("{}"), "K0001", "u4"));
    EXPECT_FALSE(acces::filaUsuari(JValue(), "K0001", "u4"));
}

TEST(AccesosRules, UserByEmailIsExact)
{
    const JValue users = json(R"({"u1":{"email":"bob@x.com"},"u2":{"email":"bob@x.co"}})");
    EXPECT_EQ(acces::uidPerEmail(users, "bob@x.co"), "u2");
    EXPECT_EQ(acces::uidPerEmail(users, "bob@x.com"), "u1");
    EXPECT_EQ(acces::uidPerEmail(users, "bob@x"), "");
}

TEST(AccesosRules, FileLines)
{
    const QVector<QStringList> grid{{"Borrar", "Teléfonos", "Referencia ", "Habilita", "Botón"},
                                    {"", "600", "Ana", "1", "1"},
                                    {"", "", "", "", ""},
                                    {"", "700", "Past", "0", "2"}};
    // Neither the blank row nor the row for 700 after it is written.
    EXPECT_EQ(acces::liniesExport(grid).value(), (QStringList{"Borrar,Teléfonos,Referencia ,Habilita,Botón", ",600,Ana,1,1"}));
    // Fields are joined by commas without quoting, so a comma inside one refuses the whole export.
    EXPECT_FALSE(acces::liniesExport({{"a", "b", "c", "d", "e"}, {"", "600", "A,na", "1", "1"}}));

    // The first line is the header and is not counted. ",,," has four fields, like ",600,Ana,1",
    // but is taken as a blank row of five.
    const struct {
        const char* name;
        QStringList lines;
        bool ok;
        int rows;
    } cases[] = {
        {"five fields", {"h", ",600,Ana,1,1"}, true, 1},
        {"',,,'", {"h", ",,,"}, true, 1},
        {"four fields", {"h", ",600,Ana,1"}, false, 0},
        {"header only", {"h"}, true, 0},
    };
    for (const auto& c : cases) {
        const auto f = acces::filesImport(c.lines);
        EXPECT_EQ(bool(f), c.ok) << c.name;
        if (f) {
            EXPECT_EQ(f->size(), c.rows) << c.name;
        }
    }
    QStringList many{"h"};
    for (int i = 0; i < 1025; ++i)
        many << QStringLiteral(",%1,n,1,1").arg(i);
    EXPECT_FALSE(acces::filesImport(many));
    // Without the last line, the header and 1,024 rows remain, which is accepted. One row more
    // refuses the file, whereas llegeixTelefons lists 1,024 and reports the one left over.
    many.removeLast();
    EXPECT_EQ(acces::filesImport(many)->size(), 1024);
    EXPECT_EQ(acces::filesImport({"h", ",,,"})->at(0), (QStringList{"", "", "", "", ""}));
}

TEST(AccesosRules, TelephoneKeyFilter)
{
    EXPECT_EQ(acces::filtraTelefon("+34a6b"), "+346");
    EXPECT_EQ(acces::filtraTelefon("600 11-22"), "6001122");
}
