// Member text, the JSON reader and writer, the path rule, versions and Boolean texts.
#include "core/CloudPath.h"
#include "cloud/CloudRecords.h"
#include "cloud/Json.h"
#include "CloudTestUtil.h"
#include <gtest/gtest.h>

using namespace korvel;

namespace {

// Table tests for the text helpers beneath the cloud code: JSON parsing and writing, the member
// text of a node, path building, version comparison and Boolean texts. They need no server, as
// each case feeds a text to one function and compares the result. In member text an object becomes
// one "name: value" line per member, ended by a carriage return, while any other value keeps its
// compact JSON form, quotation marks included. A null and an empty object both give an empty text.
struct MemberCase {
    const char* name;
    const char* json;
    const char* text;
};

TEST(MemberText, TableOfReplies)
{
    const MemberCase cases[] = {
        {"missing node", "null", ""},
        {"string node", R"("ACME")", R"("ACME")"},
        {"number as received", "2.50", "2.50"},
        {"big integer", "12345678901234567890", "12345678901234567890"},
        {"exponent kept", "1e3", "1e3"},
        {"boolean", "true", "true"},
        {"array", R"([1,"a",null])", R"([1,"a",null])"},
        {"object in reply order", R"({"b":1,"a":"x"})", "b: 1\ra: \"x\"\r"},
        {"nested objects compact", R"({"o":{"k":"v", "n": [1, {"z":false}]}})", "o: {\"k\":\"v\",\"n\":[1,{\"z\":false}]}\r"},
        {"slash escaped", R"({"p":"a/b"})", "p: \"a\\/b\"\r"},
        {"CR stays inside the value", R"({"m":"l1\rl2"})", "m: \"l1\\rl2\"\r"},
        {"escapes", R"({"e":"q\"b\\t\tn\nf\fb\b"})", "e: \"q\\\"b\\\\t\\tn\\nf\\fb\\b\"\r"},
        {"accent decoded", R"({"c":"Espa\u00f1a"})", "c: \"España\"\r"},
        {"accent raw", "{\"c\":\"Espa\xc3\xb1" "a\"}", "c: \"España\"\r"},
        {"name plain", R"({"na\"me":1})", "na\"me: 1\r"},
        {"empty object", "{}", ""},
    };
    for (const MemberCase& c : cases) {
        // Starts as false, so the parser has to report success itself; the test for broken JSON
        // starts from true for the same reason.
        bool ok = false;
        const JValue v = JValue::parse(QByteArray(c.json), &ok);
        ASSERT_TRUE(ok) << c.name;
        EXPECT_EQ(memberText(v), QString::fromUtf8(c.text)) << c.name;
    }
}

TEST(MemberText, RoundTripKeepsOrderAndNumbers)
{
    // Numbers are kept as the text received: passed through a double, 1.10 would come back as 1.1.
    const QByteArray in = R"({"z":1.10,"a":{"y":-0,"b":[true,false]},"m":"\u0001"})";
    const JValue v = JValue::parse(in);
    EXPECT_EQ(v.toJson(), QByteArray(R"({"z":1.10,"a":{"y":-0,"b":[true,false]},"m":"\u0001"})"));
}

TEST(MemberText, RejectsBrokenJson)
{
    for (const char* bad : {"", "{", "{\"a\"}", "[1,]", "tru", "\"open", "{\"a\":1}x", "01x"}) {
        bool ok = true;
        JValue::parse(QByteArray(bad), &ok);
        EXPECT_FALSE(ok) << bad;
    }
}

TEST(CloudPath, DotsBecomeCommasAndBackslashesSplit)
{
    // In "A.B S.L." all three dots become commas, the last one too, and spaces stay.
    const struct { const char* in; QStringList out; } cases[] = {
        {"Users/u1/Modulos/K1", {"Users", "u1", "Modulos", "K1"}},
        {"Companies/A.B S.L./KeyCom", {"Companies", "A,B S,L,", "KeyCom"}},
        {"Companies\\X\\Installers", {"Companies", "X", "Installers"}},
        {"Versions", {"Versions"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetRTDBPath(QString::fromUtf8(c.in)), c.out) << c.in;
}

TEST(CloudPath, OutsidePiecesAreChecked)
{
    // Separators, the characters # $ [ ], control characters and an empty piece are refused. A dot
    // is accepted and stays a dot in the path: turning it into a comma is left to GetRTDBPath().
    const struct { QString piece; bool ok; } cases[] = {
        {QStringLiteral("ACME"), true},
        {QStringLiteral("Año Nuevo S.L."), true},
        {QString(), false},
        {QStringLiteral("a/b"), false},
        {QStringLiteral("a\\b"), false},
        {QStringLiteral("a#b"), false},
        {QStringLiteral("a$b"), false},
        {QStringLiteral("a[b"), false},
        {QStringLiteral("a]b"), false},
        {QStringLiteral("a\rb"), false},
        {QString(QChar(0x7F)), false},
    };
    for (const auto& c : cases) {
        QString path, error;
        // The outside piece stands between two fixed ones, so a separator slipping through it
        // would shift the levels of the path.
        EXPECT_EQ(buildPath({fixed("Companies"), outside(c.piece), fixed("KeyCom")}, path, error), c.ok) << c.piece;
        if (c.ok) {
            EXPECT_EQ(path, QStringLiteral("Companies/") + c.piece + QStringLiteral("/KeyCom"));
        } else {
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

TEST(Versions, ComparedFieldByField)
{
    // Fields count as numbers, so "3" equals "03". Surrounding quotation marks are ignored, a
    // missing fourth field ranks below 15, and 2 stands for a text that is no version.
    const struct { const char* cloud; const char* own; int want; } cases[] = {
        {"2.4.03.15", "2.4.03.15", 0},
        {"2.4.03.16", "2.4.03.15", 1},
        {"2.5.0.0", "2.4.03.15", 1},
        {"2.4.3.15", "2.4.03.15", 0},
        {"2.4.03.14", "2.4.03.15", -1},
        {"\"3.0.0.0\"", "2.4.03.15", 1},
        {"2.4.03", "2.4.03.15", -1},
        {"abc", "2.4.03.15", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compareVersions(QString::fromLatin1(c.cloud), QString::fromLatin1(c.own)), c.want) << c.cloud;
}

TEST(Versions, BooleanTexts)
{
    const struct { const char* t; bool ok; bool v; } cases[] = {
        {"true", true, true}, {"True", true, true}, {"false", true, false}, {"FALSE", true, false},
        {"1", true, true}, {"-1", true, true}, {"0", true, false}, {"", false, false}, {"yes", false, false},
    };
    for (const auto& c : cases) {
        bool ok = false;
        const bool v = boolText(QString::fromLatin1(c.t), &ok);
        EXPECT_EQ(ok, c.ok) << c.t;
        // The value is compared only when the text was recognised; for "" and "yes" just the
        // refusal counts.
        if (ok) {
            EXPECT_EQ(v, c.v) << c.t;
        }
    }
}

} // namespace
