// A communicator's cloud snapshot: flattening of its member text, the panel view its
// model text chooses and the panel state lines rebuilt for the decoders.
#include "cloud/CloudTestUtil.h"
#include "InstallsTestUtil.h"
#include "installs/Instantania.h"
#include "config/PanelCatalog.h"
#include "core/Context.h"
#include "monitor/PanelAdapter.h"
#include "monitor/panels/Panels.h"
#include <gtest/gtest.h>

using namespace korvel;
using korvel::test::sampleEquip;
using korvel::test::sampleVariant;

namespace {
// The registered makes, without replicas of their own.
const PanelRegistry& makes()
{
    // Both objects are built on the first call and kept until the program ends. The context is
    // made first and so destroyed last, which keeps it alive for anything in the registry that
    // refers to it.
    static Context ctx;
    static const PanelRegistry reg = [] {
        PanelRegistry r;
        registerPanels(r, {ctx});
        return r;
    }();
    return reg;
}
// Flattening works on the member text, not on the JSON tree, and needs the node names of the
// registered makes to find each panel's data.
Instantania aplana(const JValue& v)
{
    return aplanaInstantania(memberText(v), makes().snapshotNodes());
}
// Gives null when the text names no registered make, so callers have to check before using the
// view.
const SnapshotView* tria(const QString& central)
{
    return makes().snapshotView(central);
}
// Null covers two cases, no view chosen and a model missing from the catalogue. EXPECT_STREQ
// accepts null, so either shows as a failed check and not as a crash.
const char* vista(const SnapshotView* v)
{
    const PanelModel* m = v ? catalog::model(QLatin1String(v->model)) : nullptr;
    return m ? m->view : nullptr;
}
// The view does not get the snapshot, only a function that looks up a value by name. A view that
// has no line function gives an empty text.
QString linia(const SnapshotView* v, const Instantania& s)
{
    return v && v->line ? v->line([&s](const QString& n) { return s.valor(n); }) : QString();
}
} // namespace

TEST(Instantania, EveryKeyOfTheSampleIsFound)
{
    const Instantania s = aplana(sampleEquip());
    // Company, Installer, Reference and Connection keep a leading blank, while values such as
    // Firmware and gsmStat do not. Code that compares the first group has to allow for it.
    const struct { const char* key; const char* value; } cases[] = {
        {"Company", " ACME"}, {"Installer", " Instal1"}, {"Reference", " Nave 3"},
        {"Firmware", "3.05"}, {"Hardware", "2.1"},
        {"moduleModel", "SIM800"}, {"moduleVersion", "1.2"}, {"Operator", "Movistar"}, {"SIMNumber", "600111222"},
        {"gsmStat", "31"},
        {"vTamperMin", "10"}, {"vTamperMax", "F0"}, {"vTamperAct", "80"}, {"vTamperEstat", "0"},
        {"vAlimMin", "64"}, {"vAlimMax", "FF"}, {"vAlimAct", "B4"}, {"vAlimEstat", "0"},
        {"gprsStat", "0"}, {"ethernetStat", "5"}, {"comStat", "2"}, {"ESStat", "1"}, {"comCentral", "Syncro"},
        {"inputsAlies", "Puerta|Ventana|Sotano"}, {"inputsStat", "0120000000"},
        {"outputsAlies", "Sirena|Luz"}, {"outputsStat", "10"},
        {"gps", "41.3851,2.1734"}, {"buzzerAndNums", "0|1|0|0|0|0|2|0|0|0"},
        {"Connection", " ONLINE"},
    };
    for (const auto& c : cases) {
        // Presence is checked apart from the value, because a missing name and an empty value both
        // read as "".
        EXPECT_TRUE(s.te(QString::fromUtf8(c.key))) << c.key;
        EXPECT_EQ(s.valor(QString::fromUtf8(c.key)), QString::fromUtf8(c.value)) << c.key;
    }
    // Lookups ignore letter case; a missing name reads empty.
    EXPECT_EQ(s.valor("GSMSTAT"), "31");
    EXPECT_EQ(s.valor("nothing"), "");
    EXPECT_EQ(s.ident, " K0001");
    EXPECT_EQ(s.imei, "356938035643809");
    EXPECT_TRUE(s.teUpdated);
    EXPECT_EQ(s.updated, " 2024-05-13 08:20:30.123");
}

TEST(Instantania, SignalPercentage)
{
    // The level is taken against 32 and cut to a whole number: 31 x 100 / 32 = 96.875 gives 96,
    // and 16 gives 50. A text that is not a number counts as 0.
    const struct { const char* gsm; int pct; } cases[] = {{"31", 96}, {"32", 100}, {"x", 0}, {"", 0}, {"0", 0}, {"16", 50}};
    for (const auto& c : cases)
        EXPECT_EQ(percentatgeCobertura(QString::fromUtf8(c.gsm)), c.pct) << c.gsm;
}

TEST(Instantania, TimeOfTheLastData)
{
    // The first row has the leading blank and the milliseconds of a real Updated value; both are
    // accepted, and the fraction does not show in the compared text. Month 13 is refused, not
    // carried into the next year.
    const struct { const char* text; bool ok; const char* utc; } cases[] = {
        {" 2024-05-13 08:20:30.123", true, "2024-05-13 08:20:30"},
        {"2024-05-13 08:20:30", true, "2024-05-13 08:20:30"},
        {"", false, ""}, {"ayer", false, ""}, {"2024-13-45 08:20:30", false, ""},
    };
    for (const auto& c : cases) {
        const auto d = dataUltimDada(QString::fromUtf8(c.text));
        ASSERT_EQ(d.has_value(), c.ok) << c.text;
        if (d) {
            // The stored time is read as UTC and compared in UTC, so the result does not depend on
            // the computer's time zone.
            EXPECT_EQ(d->toUTC().toString("yyyy-MM-dd hh:mm:ss"), QString::fromUtf8(c.utc)) << c.text;
        }
    }
    // Missing and malformed Updated members.
    JValue sense = sampleEquip();
    std::erase_if(sense.members, [](const auto& m) { return m.first == QLatin1String("Updated"); });
    EXPECT_FALSE(aplana(sense).teUpdated);
    JValue mal = sampleEquip();
    mal.set("Updated", JValue::str("13/05/2024 08:20"));
    const Instantania s = aplana(mal);
    // A malformed date may be turned down at either stage, when flattening or when parsing. The
    // check asks only that the two do not both accept it.
    EXPECT_FALSE(s.teUpdated && dataUltimDada(s.updated));
}

TEST(Instantania, PanelChoice)
{
    // A null model marks the make that has a view but no decoder. Several texts can share one
    // view: AE/SA and AGE44 both lead to the AESA model.
    const struct { const char* central; const char* view; const char* model; } cases[] = {
        {"BC600", "PEstatBC600", "BC600"}, {"BC216", "PEstatBC216", "BC216"},
        {"AE/SA", "PEstatAgui", "AESA"}, {"AGE44", "PEstatAgui", "AESA"}, {"AE/C5", "PEstatAgui2", "AEC5"},
        {"Cofem", "PEstatCofem", "Cofem"}, {"Cofem-A", "PEstatCofemZafir", "CofemZafir"},
        {"Detnov CCD-100", "PEstatDetnov", nullptr}, {"CCD-100", "PEstatDetnovCCD", "DetnovCCD"},
        {"Urano", "PEstatUrano", "Urano"}, {"Syncro", "PEstatSyncro", "Syncro"},
        {"Avenar Bosch", "PEstatAvenarBosch", "AvenarBosch"}, {"AD300", "PEstatAD300", "AD300"},
        {"Supra", "PEstatSupra", "Supra"}, {"Komttech", "PEstatKomttech", "Komttech"},
        {"ID3000", "PEstatID3000", "ID3000"}, {"AD600", "PEstatAD600", "AD600"}, {"MA-2000", "PEstatMA2000", "MA2000"},
        {"C-TecXFP", "PEstatCtec", "Ctec"}, {"JadeBird", "PEstatJadeBird", "JadeBird"},
    };
    for (const auto& c : cases) {
        const SnapshotView* v = tria(QString::fromUtf8(c.central));
        ASSERT_NE(v, nullptr) << c.central;
        EXPECT_STREQ(vista(v), c.view) << c.central;
        if (c.model) {
            EXPECT_STREQ(v->model, c.model) << c.central;
            EXPECT_TRUE(v->line || v->counters) << c.central;
        } else {
            EXPECT_FALSE(v->line || v->counters) << c.central;   // no decoder
        }
    }
    // A model text naming two makes takes the first of the snapshot's own order.
    EXPECT_STREQ(vista(tria("BC600 AE/SA")), "PEstatBC600");
    // "Cofem-A" also contains "Cofem", so the longer name has to be tried first or this panel
    // would open the plain Cofem view.
    EXPECT_STREQ(vista(tria("Cofem-A")), "PEstatCofemZafir");
    // Here the general name wins: the text contains both "Detnov" and "CCD-100", and Detnov is
    // tried earlier. Changing the order would change the view.
    EXPECT_STREQ(vista(tria("Detnov CCD-100")), "PEstatDetnov");
    EXPECT_EQ(tria("Korvel"), nullptr);
    EXPECT_EQ(tria(""), nullptr);
    // The show operation of each chosen view.
    EXPECT_STREQ(tria("AE/SA")->operation, "");
    EXPECT_STREQ(tria("MA-2000")->operation, "MostraMA2000");
    // The operation names follow no single pattern (MostraMA2000, MostraPEstatCofem), so they
    // cannot be built from the model name.
    EXPECT_STREQ(tria("Cofem")->operation, "MostraPEstatCofem");
}

TEST(Instantania, ModelTextInMemberText)
{
    // "AE/SA" reaches the member text as "AE\/SA"; the backslash goes when it is read.
    const JValue v = sampleVariant("AE/SA", "", "");
    const QString mt = memberText(v);
    EXPECT_TRUE(mt.contains("AE\\/SA"));
    const Instantania s = aplanaInstantania(mt, makes().snapshotNodes());
    // valor() returns the text with its escape still in it. The backslash must be removed before
    // the choice, because "AE\/SA" does not contain "AE/SA".
    const QString central = s.valor("comCentral").remove('\\');
    EXPECT_EQ(central, "AE/SA");
    EXPECT_STREQ(vista(tria(central)), "PEstatAgui");
}

TEST(Instantania, PanelStateLines)
{
    // Values are numbered or lettered to show the order of the output. For AE/SA the line goes
    // alarm, fault, disconnection, test (1|2|3|4), although the JSON lists disconnection before
    // fault. Cofem-A reads its data from the node named Cofem.
    const struct { const char* name; const char* central; const char* node; const char* json; const char* line; } cases[] = {
        {"AE/SA", "AE/SA", "AE-SA",
         R"({"numAlarm":"1","numDisconn":"3","numFault":"2","numTest":"4","zonesAlarm":"A1","zonesDisconn":"A3","zonesFault":"A2","zonesTest":"A4"})",
         "1|2|3|4:A1|A2|A3|A4"},
        {"AE/C5", "AE/C5", "AE-C5", R"({"centralStat":"C","pollingENQ":"P","sirenbuzzer":"S","zonesStat":"Z"})",
         "P|S|C|Z"},
        {"Cofem", "Cofem", "Cofem", R"({"centralStat":"0101","zonesStat":"1100"})", "0101|1100"},
        {"Cofem-A", "Cofem-A", "Cofem", R"({"centralStat":"7","zonesStat":"8"})", "7|8"},
        {"password", "Urano", "Urano", R"({"password":"1234","zonesStat":"0011"})", "1234|0011"},
        {"buzzerAndNums", "AD600", "AD600", R"({"Events":{"Fire":{"-N1":"x"}},"buzzerAndNums":"1|2|3"})",
         "1|2|3"},
    };
    for (const auto& c : cases) {
        const Instantania s = aplana(sampleVariant(QString::fromUtf8(c.central), QString::fromUtf8(c.node), c.json));
        const SnapshotView* v = tria(s.valor("comCentral").remove('\\'));
        ASSERT_NE(v, nullptr) << c.name;
        EXPECT_EQ(linia(v, s), QString::fromUtf8(c.line)) << c.name;
    }
    // The sample's Syncro node.
    const Instantania s = aplana(sampleEquip());
    // The ten fields stored in buzzerAndNums go through unchanged.
    EXPECT_EQ(linia(tria("Syncro"), s), "0|1|0|0|0|0|2|0|0|0");
}

TEST(Instantania, BC600Counters)
{
    // This make's key is "buzzerAndcounts", not the "buzzerAndNums" of AD600 and Syncro, and the
    // Events node before it must not hide it.
    const Instantania s = aplana(sampleVariant("BC600", "BC600",
        R"({"Events":{"Fire":{"-N1":"x"}},"buzzerAndcounts":"F|1|2|3|4|5|6|7"})"));
    EXPECT_EQ(s.valor("buzzerAndcounts"), "F|1|2|3|4|5|6|7");
    // The first field is dropped and the next six are kept, so "F" and "7" both disappear. A
    // shorter text is filled up with empty entries, so the result still has six.
    EXPECT_EQ(comptadorsBC(s.valor("buzzerAndcounts")), (QStringList{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(comptadorsBC("F|1|2"), (QStringList{"1", "2", "", "", "", ""}));
    EXPECT_TRUE(tria("BC600")->counters);
}

TEST(Instantania, InputsAndOutputs)
{
    const Instantania s = aplana(sampleEquip());
    // Ten state characters stand against three input names in the sample, so the number of inputs
    // cannot be taken from the names. The outputs do agree: two names and two states.
    EXPECT_EQ(s.valor("inputsStat").size(), 10);
    EXPECT_EQ(s.valor("outputsAlies").split('|').size(), 2);
}
