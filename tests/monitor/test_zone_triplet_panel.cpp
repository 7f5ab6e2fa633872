// Zone-triplet panels (Urano, Supra, Komttech, CCD-100): the line decoders as tables, and
// their replicas fed through the status frame reader.
#include "monitor/panels/ZoneTripletPanel.h"
#include "ReplicaTestKit.h"
#include <gtest/gtest.h>

using namespace korvel;
namespace c = korvel::colors;

namespace {
// A second field: the triplets, then blanks up to `size` with characters at 1-based places.
QString camp(const QString& triplets, int size, std::initializer_list<std::pair<int, char>> at = {})
{
    // The filler 'x' is a character that stands for no state, so a position the row does not set
    // cannot switch a lamp by accident. leftJustified pads but does not cut, so a text longer than
    // `size` stays longer.
    QString s = triplets.leftJustified(size, u'x');
    // Positions are 1-based while QString counts from 0: {52, '1'} writes index 51. A position
    // must lie within 1 to `size`, as the string is not grown here.
    for (const auto& [pos, ch] : at)
        s[pos - 1] = QLatin1Char(ch);
    return s;
}
// Returns the last entry with this name, so a lamp listed twice is judged by its later value, and
// null when the decode left the lamp out. The pointer goes into e.lamps and is valid while `e`
// lives unchanged.
const LampFixat* lamp(const EstatTriplet& e, const char* nom)
{
    const LampFixat* r = nullptr;
    for (const LampFixat& l : e.lamps)
        if (l.nom == QLatin1String(nom))
            r = &l;
    return r;
}
} // namespace

TEST(TripletDecode, ZoneRulesPerModel)
{
    struct Row {
        ModelTriplet m;
        const char* t;
        // Codes expected for the first zone, index 0. -1 is what a digit without a meaning gives:
        // "932" has an alarm digit of 9 and yields alarma -1.
        int alarma, fallo;
        // These three belong to the whole panel, not to one zone. With a single real triplet in
        // the field, they can be traced to that triplet.
        bool anulada, prova, zones;
        int rapid;
    };
    using M = ModelTriplet;
    // In these rows a third digit of 0 sets anulada, 1 sets prova and 2 sets neither. The same
    // digits can give different codes per model: a disabled zone has fallo 3 on Urano and Supra
    // but 4 on Komttech, and "021" gives fallo 2 with a rapid blink of 3 on Urano but plain fallo
    // 1 on Supra.
    const Row rows[] = {
        {M::Urano, "100", 1, 3, true, false, true, 0},
        {M::Urano, "011", 0, 1, false, true, true, 0},
        {M::Urano, "021", 0, 2, false, true, true, 3},   // a zone in test restarts the blink
        {M::Urano, "031", 0, 3, false, true, true, 0},
        {M::Urano, "202", 2, 0, false, false, false, 0},
        {M::Urano, "012", 0, 1, false, false, true, 0},
        {M::Urano, "022", 0, 2, false, false, false, 3},
        {M::Urano, "932", -1, -1, false, false, false, 0},
        {M::Urano, "009", 0, -1, false, false, false, 0},
        {M::Supra, "021", 0, 1, false, true, true, 0},      // c2 is not looked at
        {M::Supra, "100", 1, 3, true, false, true, 0},
        {M::Komttech, "200", 2, 4, true, false, false, 0},
        {M::Komttech, "011", 0, 1, false, true, true, 0},
        {M::Komttech, "091", 0, 3, false, true, true, 0},
    };
    for (const Row& r : rows) {
        // The leading "|" makes the first field empty, as the triplets are read from the second.
        // 36 characters are exactly twelve zones of three, so no general lamp characters are
        // present.
        const EstatTriplet e = decodeTriplet(r.m, QStringLiteral("|") + camp(QString::fromLatin1(r.t), 36));
        // The model goes into the message because texts such as "021" and "100" occur under more
        // than one model.
        EXPECT_EQ(e.alarma[0], r.alarma) << r.t << int(r.m);
        EXPECT_EQ(e.fallo[0], r.fallo) << r.t << int(r.m);
        EXPECT_EQ(e.anulada, r.anulada) << r.t << int(r.m);
        EXPECT_EQ(e.prova, r.prova) << r.t << int(r.m);
        EXPECT_EQ(e.parpelleig.zones, r.zones) << r.t << int(r.m);
        EXPECT_EQ(e.parpelleig.rapid, r.rapid) << r.t << int(r.m);
    }
}

TEST(TripletDecode, MissingTripletsAreOff)
{
    // Here the field ends after one triplet instead of being filled with 'x'. Zones 2 to 12 must
    // then get code 0, which puts their lamps out, and not -1.
    const EstatTriplet e = decodeTriplet(ModelTriplet::Urano, QStringLiteral("x|100"));
    EXPECT_EQ(e.alarma[0], 1);
    for (int z = 1; z < 12; ++z) {
        EXPECT_EQ(e.alarma[z], 0);
        EXPECT_EQ(e.fallo[z], 0);
    }
}

TEST(TripletDecode, UranoStatusCharacters)
{
    // Zone 1 is "011" and the other eleven zones stay filler; replacing three characters by three
    // keeps the length at 36, so the status positions do not shift.
    const QString zones = QString(36, u'x').replace(0, 3, QStringLiteral("011"));
    // 51 characters: zone lamps decoded, general lamps off.
    EstatTriplet e = decodeTriplet(ModelTriplet::Urano, QStringLiteral("|") + camp(zones, 51));
    EXPECT_EQ(e.fallo[0], 1);
    // The test lamp follows the third digit of the zone, so it is set even though the field is too
    // short for the general lamps.
    EXPECT_EQ(lamp(e, "SLedZTest")->codi, 2);
    EXPECT_EQ(lamp(e, "SLedZAnul")->color, c::silver);
    EXPECT_EQ(lamp(e, "SLedFalloTerra")->color, c::silver);
    EXPECT_EQ(lamp(e, "SLedFalloAlim")->codi, 0);
    EXPECT_EQ(lamp(e, "SLedFalloSirenes")->codi, 0);
    // No entry at all, unlike the lamps above that are listed as off: a short field says nothing
    // about this lamp. The last row of the table below shows it lime once the field is long
    // enough.
    EXPECT_FALSE(lamp(e, "SLedFalloServei"));
    // A row checks one lamp. Lamps drawn by code have an invalid colour, and lamps drawn by colour
    // have codi -1, so comparing both members also proves that the decoder used the right kind.
    struct Row {
        std::initializer_list<std::pair<int, char>> at;
        const char* nom;
        int codi;
        QColor color;
        int rapid;
    };
    // Position 52 is the first one beyond the 51-character field tested above. The supply lamp
    // maps '0', '1', '3', '4' at 53 to codes 0, 1, 2, 3, and '3' also asks for the rapid blink.
    // The siren lamp draws on 56 to 59: '0' at 56 and 58 gives 0, '0' at 57 and 59 gives 1, '1' at
    // 58 gives 2 and '2' at 56 gives 3.
    const Row rows[] = {
        {{{52, '1'}}, "SLedFalloTerra", -1, c::amber, 0},
        {{{52, '0'}}, "SLedFalloTerra", -1, c::silver, 0},
        {{{53, '0'}}, "SLedFalloAlim", 0, {}, 0},
        {{{53, '1'}}, "SLedFalloAlim", 1, {}, 0},
        {{{53, '3'}}, "SLedFalloAlim", 2, {}, 3},
        {{{53, '4'}}, "SLedFalloAlim", 3, {}, 0},
        {{{55, '1'}}, "SLedFalloSistema", -1, c::amber, 0},
        {{{57, '0'}, {59, '0'}}, "SLedFalloSirenes", 1, {}, 0},
        {{{56, '0'}, {58, '0'}}, "SLedFalloSirenes", 0, {}, 0},
        {{{58, '1'}}, "SLedFalloSirenes", 2, {}, 0},
        {{{56, '2'}}, "SLedFalloSirenes", 3, {}, 0},
        {{{67, '1'}}, "SLedSilZum", -1, c::amber, 0},
        {{{84, '1'}}, "SLedZAnul", -1, c::amber, 0},
        {{}, "SLedFalloServei", -1, c::lime, 0},
    };
    // With no real triplet in the field, an amber SLedZAnul can come only from character 84, and a
    // rapid blink only from a status character.
    const QString plain = QString(36, u'x');
    for (const Row& r : rows) {
        e = decodeTriplet(ModelTriplet::Urano, QStringLiteral("|") + camp(plain, 90, r.at));
        const LampFixat* l = lamp(e, r.nom);
        // Stops the test before the null pointer is used in the checks below.
        ASSERT_TRUE(l) << r.nom;
        EXPECT_EQ(l->codi, r.codi) << r.nom;
        EXPECT_EQ(l->color, r.color) << r.nom;
        EXPECT_EQ(e.parpelleig.rapid, r.rapid) << r.nom;
    }
    // Unknown characters keep the lamps.
    e = decodeTriplet(ModelTriplet::Urano, QStringLiteral("|") + camp(plain, 90));
    // Leaving a lamp out of the list is how a decode leaves it as it was. The 51-character field
    // listed these same two lamps with code 0 instead.
    EXPECT_FALSE(lamp(e, "SLedFalloAlim"));
    EXPECT_FALSE(lamp(e, "SLedFalloSirenes"));
}

TEST(TripletDecode, SupraAndKomttechStatusCharacters)
{
    const QString plain = QString(36, u'x');
    // Here too -1 marks a lamp drawn by colour and an invalid colour marks one drawn by code.
    struct Row {
        ModelTriplet m;
        std::initializer_list<std::pair<int, char>> at;
        const char* nom;
        int codi;
        QColor color;
    };
    using M = ModelTriplet;
    // Positions and codes are not shared between models. '4' at 53 gives supply code 2 on Supra
    // and 1 on Komttech, against 3 on Urano, and Supra's sirens read 55 and 57 where Urano reads
    // 56 and 58. On Supra one '1' at 83 drives two lamps, hence its two rows. The uneven capitals
    // in the names matter, since lamp() compares them exactly.
    const Row rows[] = {
        {M::Supra, {{49, '1'}}, "SLSupraAlarma", -1, c::red},
        {M::Supra, {{50, '1'}}, "SLSupraTest", 2, {}},
        {M::Supra, {{51, '1'}}, "SLSupraAvaria", -1, c::amber},
        {M::Supra, {{53, '4'}}, "SlSupraFalloAlim", 2, {}},
        {M::Supra, {{83, '1'}}, "SLSupraFalloSirenes", 1, {}},
        {M::Supra, {{83, '1'}}, "SLSUpraAnullada", -1, c::amber},
        {M::Supra, {{55, '0'}, {57, '0'}}, "SLSupraFalloSirenes", 0, {}},
        {M::Supra, {{57, '2'}}, "SLSupraFalloSirenes", 3, {}},
        {M::Supra, {{65, '1'}}, "SLSupraSilenciarSir", -1, c::amber},
        {M::Supra, {{66, '1'}}, "SlSupraSilenciarZum", -1, c::amber},
        {M::Supra, {}, "SLSupraServei", -1, c::lime},
        {M::Komttech, {{53, '1'}}, "SKLedFalloAlim", 2, {}},
        {M::Komttech, {{53, '4'}}, "SKLedFalloAlim", 1, {}},
        {M::Komttech, {{52, '0'}}, "SKLedFalloTerra", -1, c::white},
        {M::Komttech, {{66, '1'}}, "SKLedSilSir", -1, c::amber},
        {M::Komttech, {{67, '1'}}, "SKLedSilZum", -1, c::amber},
        {M::Komttech, {}, "SKLedAlim", -1, c::lime},
        {M::Komttech, {}, "SKLedZAnul", -1, c::white},
    };
    for (const Row& r : rows) {
        const EstatTriplet e = decodeTriplet(r.m, QStringLiteral("|") + camp(plain, 90, r.at));
        const LampFixat* l = lamp(e, r.nom);
        ASSERT_TRUE(l) << r.nom;
        EXPECT_EQ(l->codi, r.codi) << r.nom;
        EXPECT_EQ(l->color, r.color) << r.nom;
    }
    // The short field again, where the models differ: Supra lists its service lamp as silver,
    // while Komttech leaves SKLedAlim out. Komttech also draws its unlit lamps white instead of
    // silver.
    const EstatTriplet s = decodeTriplet(M::Supra, QStringLiteral("|") + camp(plain, 51));
    EXPECT_EQ(lamp(s, "SLSupraServei")->color, c::silver);
    EXPECT_EQ(lamp(s, "SLSupraFalloSirenes")->codi, 0);
    const EstatTriplet k = decodeTriplet(M::Komttech, QStringLiteral("|") + camp(plain, 51));
    EXPECT_EQ(lamp(k, "SKLedFalloTerra")->color, c::white);
    EXPECT_EQ(lamp(k, "SKLedFalloAlim")->codi, 0);
    EXPECT_FALSE(lamp(k, "SKLedAlim"));
}

TEST(TripletDecode, CcdZoneCount)
{
    // `zones` is the number read from the version text and `visibles` the number of zones the
    // panel can show, at most 12: "(20 zones)" gives 20 and 12.
    struct Row {
        const char* versio;
        int zones, visibles;
    };
    // A count that is a word, blank or absent gives 0 zones and not a default number.
    const Row rows[] = {
        {"CCD-100 Ver 3.7 (8 zones)", 8, 8},   {"CCD-100 Ver 3.7 (11 zones)", 11, 11},
        {"CCD-100 Ver 3.7 (20 zones)", 20, 12}, {"CCD-100 Ver 3.7 (doce zones)", 0, 0},
        {"CCD-100", 0, 0},                       {"CCD-100 ( zones)", 0, 0},
    };
    for (const Row& r : rows) {
        // On this model the first field carries the version text, which must come back unchanged,
        // even when no count can be read from it.
        const EstatTriplet e = decodeTriplet(ModelTriplet::CCD, QString::fromLatin1(r.versio) + QStringLiteral("|"));
        EXPECT_EQ(e.zones, r.zones) << r.versio;
        EXPECT_EQ(e.zonesVisibles, r.visibles) << r.versio;
        EXPECT_EQ(e.versio, QString::fromLatin1(r.versio));
    }
}

TEST(TripletDecode, CcdTripletsAndGeneralLamps)
{
    struct Row {
        const char* t;
        int alarma, fallo, rapid;
        bool zones;
    };
    // The last digit 4 in "994" and the two 9s have no lamp code, so both codes are -1. "223" asks
    // for a rapid blink of 6 and "020" for 3.
    const Row rows[] = {
        {"223", -1, 2, 6, false}, {"011", 0, 1, 0, false}, {"111", 1, 1, 0, false},
        {"102", 2, 0, 0, true},   {"020", 0, 3, 3, false}, {"994", -1, -1, 0, false},
    };
    for (const Row& r : rows) {
        // Two zones are announced and one triplet is sent, so a single decode covers three cases:
        // index 0 has data, index 1 is shown but has none and goes to 0, and index 2 lies beyond
        // the count and stays -1.
        const EstatTriplet e =
            decodeTriplet(ModelTriplet::CCD, QStringLiteral("CCD (2 zones)|") + QString::fromLatin1(r.t));
        EXPECT_EQ(e.alarma[0], r.alarma) << r.t;
        EXPECT_EQ(e.fallo[0], r.fallo) << r.t;
        EXPECT_EQ(e.parpelleig.rapid, r.rapid) << r.t;
        EXPECT_EQ(e.parpelleig.zones, r.zones) << r.t;
        EXPECT_EQ(e.alarma[1], 0) << "missing triplet";
        EXPECT_EQ(e.alarma[2], -1) << "zone not shown";
    }
    // The general digits follow the '-'. The first thirteen are 1, 0, 2, 3, x, seven zeros and 1;
    // the trailing 9999 is beyond the array and must be ignored. The 'x' becomes 0 here, whereas
    // an unknown digit in a triplet gives -1.
    const EstatTriplet g =
        decodeTriplet(ModelTriplet::CCD, QStringLiteral("CCD (1 zones)|000-1023x000000019999"));
    EXPECT_EQ(g.generals, (std::array<int, 13>{1, 0, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(g.parpelleig.rapid, 3);
    // Without a '-' there is no general part, and the entry stays -1 instead of turning to 0.
    EXPECT_EQ(decodeTriplet(ModelTriplet::CCD, QStringLiteral("CCD|000")).generals[0], -1);
}

struct TripletReplica : ReplicaFixture {};

TEST_F(TripletReplica, UranoFromAFrame)
{
    ctx.st.central = QStringLiteral("Urano");
    ctx.st.connex_korvel_Agui = 2;
    QWidget* v = view("PEstatUrano");
    ASSERT_TRUE(v);
    EXPECT_TRUE(reg.MostraPEstat(QStringLiteral("MostraPEstatUrano"), true));
    // Zones 1 to 3 are "100", "011" and "202"; the 27 zeros complete the 36 zone characters, and
    // the field is then filled to 90 so that the general lamps are decoded too.
    QString f2 = QStringLiteral("100011202") + QString(27, u'0');
    f2 = f2.leftJustified(90, u'0');
    // Index 51 is character 52, the one that turns SLedFalloTerra amber.
    f2[51] = u'1';
    frame(("{#A6:x|" + f2.toStdString() + "#}").c_str());
    // The lamp names end in 1 for alarm and 2 for fault after the zone number. Zone 1's "100"
    // gives the pair 1 and 3, and zone 3's "202" gives alarm 2.
    EXPECT_EQ(tag("SLed11"), 1);
    EXPECT_EQ(tag("SLed12"), 3);
    EXPECT_EQ(tag("SLed22"), 1);
    EXPECT_EQ(tag("SLed31"), 2);
    EXPECT_EQ(tag("SLedZTest"), 2);
    EXPECT_EQ(brush("SLedZAnul"), c::amber);
    EXPECT_EQ(brush("SLedFalloTerra"), c::amber);
    EXPECT_EQ(brush("SLedFalloServei"), c::lime);
    EXPECT_EQ(painter->tempsLedZones, 6);
    // Ticking by hand saves waiting for a timer; zone 3's alarm lamp must then be painted in
    // something other than the unlit silver.
    painter->tick();
    EXPECT_NE(brush("SLed31"), c::silver);
    expectLaidOut(v, {"PLedZones", "PFalloGeneral", "PUranoRearme", "PUranoSilZum", "SLed11", "SLed122",
                      "SLedZAnul", "SLedZTest", "SLedFalloTerra", "SLedFalloAlim", "SLedFalloSistema",
                      "SLedFalloSirenes", "SLedFalloServei", "SLedSilZum", "Label121"});
    render(v, "urano");
    // A link value of 1 gives the offline look, and MostraPEstat is called again after the change
    // to bring it onto the panel.
    ctx.st.connex_korvel_Agui = 1;
    reg.MostraPEstat(QStringLiteral("MostraPEstatUrano"), true);
    EXPECT_EQ(c::background(w("PLedZones")), QColor(215, 215, 215));
    render(v, "urano-offline");
    expectOrder("PUranoRearme", {"Rearme", kRearmar, true});
    expectOrder("PUranoSilZum", {"Silenbuz", kZumbador});
}

TEST_F(TripletReplica, SupraFromAFrame)
{
    ctx.st.central = QStringLiteral("Supra");
    ctx.st.connex_korvel_Agui = 2;
    QWidget* v = view("PEstatSupra");
    ASSERT_TRUE(v);
    reg.MostraPEstat(QStringLiteral("MostraPEstatSupra"), true);
    QString f2 = QStringLiteral("021").leftJustified(90, u'0');
    // Index 48 is character 49, Supra's alarm lamp.
    f2[48] = u'1';
    frame(("{#A6:|" + f2.toStdString() + "#}").c_str());
    EXPECT_EQ(tag("SAvLZ1"), 1);
    // Character 50 is '0' in this field, so the test lamp is set by the third digit of zone 1's
    // "021".
    EXPECT_EQ(tag("SLSupraTest"), 2);
    EXPECT_EQ(brush("SLSupraAlarma"), c::red);
    EXPECT_EQ(brush("SLSupraServei"), c::lime);
    expectLaidOut(v, {"SAlLZ1", "SAvLZ12", "SLSUpraAnullada", "SLSupraTest", "SLSupraAlarma", "SLSupraAvaria",
                      "SLSupraFalloTerra", "SlSupraFalloAlim", "SLSupraFalloSirenes", "SLSupraServei",
                      "SLSupraSilenciarSir", "SlSupraSilenciarZum", "PSupraRearme", "PSupraSilenzum",
                      "PSupraSilenSir"});
    render(v, "supra");
    expectOrder("PSupraSilenSir", {"Silensir", kSirena});
}

TEST_F(TripletReplica, KomttechFromAFrame)
{
    ctx.st.central = QStringLiteral("Komttech");
    ctx.st.connex_korvel_Agui = 2;
    QWidget* v = view("PEstatKomttech");
    ASSERT_TRUE(v);
    reg.MostraPEstat(QStringLiteral("MostraPEstatKomttech"), true);
    EXPECT_FALSE(w("PKomttechOffline")->isVisibleTo(v));
    // One triplet and nothing after it: the codes 2 and 4 and the amber SKLedZAnul all come from
    // "200".
    frame("{#A6:|200#}");
    EXPECT_EQ(tag("SKLed11"), 2);
    EXPECT_EQ(tag("SKLed12"), 4);
    EXPECT_EQ(brush("SKLedZAnul"), c::amber);
    expectLaidOut(v, {"SKLed11", "SKLed122", "SKLedZAnul", "SKLedZTest", "SKLedFalloTerra", "SKLedFalloAlim",
                      "SKLedFalloSistema", "SKLedFalloSirenes", "SKLedAlim", "SKLedSilSir", "SKLedSilZum",
                      "PKomttechRearme", "IKomttechRearme", "IKomttechSilenci", "LKomttechSIlenci",
                      "IKomttechSilSir", "Label207"});
    render(v, "komttech");
    ctx.st.connex_korvel_Agui = 1;
    reg.MostraPEstat(QStringLiteral("MostraPEstatKomttech"), true);
    expectLaidOut(v, {"PKomttechOffline"});
    render(v, "komttech-offline");
    expectOrder("PKomttechRearme", {"Rearme", kRearmar, true});
    expectOrder("IKomttechSilenci", {"Silenbuz", kZumbador});
    expectOrder("IKomttechSilSir", {"Silensir", kSirena});
}

TEST_F(TripletReplica, CcdFromAFrame)
{
    ctx.st.central = QStringLiteral("CCD-100");
    ctx.st.connex_korvel_Agui = 2;
    QWidget* v = view("PEstatDetnovCCD");
    ASSERT_TRUE(v);
    reg.MostraPEstat(QStringLiteral("MostraPEstatDetnovCCD"), true);
    // Eight triplets, 24 digits, match the eight announced zones: "223", "111", "000", "102" and
    // four times "000". The thirteen general digits after the '-' hold a 1 at indexes 0 and 9.
    frame("{#A6:CCD-100 Ver 3.7 (8 zones)|223111000102000000000000-1000000001000#}");
    EXPECT_EQ(textOf("LDetnovVersio"), "CCD-100 Ver 3.7 (8 zones)");
    for (int z = 1; z <= 12; ++z)
        EXPECT_EQ(w(QStringLiteral("PDetnovZ%1").arg(z).toLatin1())->isVisibleTo(v), z <= 8) << z;
    EXPECT_EQ(tag("SPDetnovFalloZ1"), 2);
    EXPECT_EQ(tag("SPDetnovAlarmaZ2"), 1);
    EXPECT_EQ(tag("SPDetnovAlarmaZ4"), 2);
    EXPECT_EQ(tag("SPDetnovProva"), 1);
    EXPECT_EQ(tag("SPDetnovServei"), 1);
    EXPECT_EQ(tag("SPZ5"), 5);
    EXPECT_EQ(textOf("LZ5"), "5");
    expectLaidOut(v, {"LDetnovVersio", "PDetnovZ1", "PDetnovZ8", "SPDetnovAlarmaZ1", "SPDetnovFalloZ1",
                      "SPZ1", "SPDetnovProva", "SPDetnovFallo", "BDetnovSilenciarCentral",
                      "BDetnovSilenciarSirenes", "BDetnovActivarSirenes", "BDetnovReset"});
    render(v, "ccd100");
    // Twenty announced zones are capped at the twelve panels that exist, and the count applies
    // even though the second field is empty.
    frame("{#A6:CCD-100 Ver 3.7 (20 zones)|#}");
    EXPECT_TRUE(w("PDetnovZ12")->isVisibleTo(v));
    ctx.st.connex_korvel_Agui = 1;
    reg.MostraPEstat(QStringLiteral("MostraPEstatDetnovCCD"), true);
    EXPECT_EQ(textOf("LDetnovOffline"), "SIN   CONEXION");
    expectLaidOut(v, {"PDetnovOffline"});
    EXPECT_EQ(c::background(v), QColor(93, 93, 93));
    render(v, "ccd100-offline");
    expectOrder("BDetnovActivarSirenes", {"Activesir", nullptr}, true);
    expectOrder("BDetnovReset", {"Rearme", kReset});
    expectOrder("LZ3", {"BotoZona3", nullptr}, true);
}

#include "support/ProbeLanguage.h"
#include <QLabel>

// Built while a language module is loaded: the design texts stay the Spanish sources for
// the form loader; the texts set later are in the module's language.
struct TripletReplicaLanguage : TripletReplica {
    std::unique_ptr<test::MappedLanguage> modul;
    void SetUp() override
    {
        // The module has to be in place before the base set-up and before a view is built, or the
        // test would not show what loading does under a foreign language.
        modul = std::make_unique<test::MappedLanguage>(QHash<QString, QString>{{"SIN   CONEXION", "NO   CONNECTION"},
                                                                           {"ZONA", "ZONE"},
                                                                           {"Zona anulada", "Zone disabled"},
                                                                           {"REARME", "RESET"}});
        TripletReplica::SetUp();
    }
    void TearDown() override { modul.reset(); }
};

TEST_F(TripletReplicaLanguage, DesignTextsSpanishRunTimeTextsTranslated)
{
    // "ZONA", "Zona anulada", "REARME" and "SIN   CONEXION" have a translation in the module, so
    // finding them in Spanish proves that the loader did not translate them.
    const struct {
        const char* view;
        std::vector<const char*> texts;
    } rows[] = {{"PEstatUrano", {"CENTRAL DE INCENDIOS URANO", "ZONA", "FALLO/\nPRUEBA", "Zona anulada", "REARME"}},
                {"PEstatSupra", {"AVERIA/\nPRUEBA", "Silenciar sirenas"}},
                {"PEstatKomttech", {"SIN   CONEXION", "Zona anulada"}},
                {"PEstatDetnovCCD", {"ZONA", "FALLO", "Fuera de servicio", "Silenciar central"}}};
    for (const auto& r : rows) {
        QWidget* v = view(r.view);
        ASSERT_TRUE(v) << r.view;
        QStringList texts;
        // findChildren goes through all levels and includes hidden labels, so Komttech's offline
        // text is found without going offline.
        for (QLabel* l : v->findChildren<QLabel*>())
            texts << l->text();
        for (const char* t : r.texts)
            EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << r.view << " " << t;
    }
    // The same words are now set by MostraPEstat at run time, and this time they must come out
    // translated.
    ctx.st.connex_korvel_Agui = 1;
    reg.MostraPEstat(QStringLiteral("MostraPEstatDetnovCCD"), true);
    EXPECT_EQ(textOf("LDetnovOffline"), "NO   CONNECTION");
}
