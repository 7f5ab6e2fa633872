// Parameter header parsing and Llista_Param lookup.
#include "support/CaseName.h"
#include "config/ParamModel.h"
#include <gtest/gtest.h>

using namespace korvel;

namespace {

// One header line and the pair it should give. When qualifica is false the line must produce no
// pair at all, and nom and valor are not looked at. That differs from a line which qualifies but
// gives an empty name and value.
struct LiniaCas {
    const char* linia;
    bool qualifica;
    const char* nom;
    const char* valor;
};

class ParseLinia : public ::testing::TestWithParam<LiniaCas> {};

TEST_P(ParseLinia, GivesItsPair)
{
    const LiniaCas& c = GetParam();
    // The line end is added here, so the table holds bare lines. A TAB at the end of a case is
    // therefore part of the line and still counts as the end of its value.
    const LlistaNomValor l = parseParam(QString::fromUtf8(c.linia) + QStringLiteral("\r\n"));
    if (!c.qualifica) {
        EXPECT_EQ(l.count(), 0);
        return;
    }
    // at(0) below needs an element, so a wrong count has to end the test here.
    ASSERT_EQ(l.count(), 1);
    EXPECT_EQ(l.at(0).nom, QString::fromUtf8(c.nom));
    EXPECT_EQ(l.at(0).valor, QString::fromUtf8(c.valor));
}

// In these cases a line qualifies when a blank stands directly before an underscore; a TAB there
// is not enough. The name is the trimmed text up to the next underscore, so "__PARAMETRES_H" gives
// an empty one. The value starts after "0x" and runs to the first TAB: "0x9701+29" followed by a
// TAB gives "9701+29", while "0x8501+16" without one gives nothing. Spaces do not end a value,
// which is why "3502+2    // resto" keeps its comment text.
INSTANTIATE_TEST_SUITE_P(
    Linies, ParseLinia,
    ::testing::Values(
        LiniaCas{"#define  _idEmpres_ 0x0102\t\t/* empresa */", true, "idEmpres", "0102"},
        LiniaCas{"#define  _BlOpTelI_ 0x8501\t/* una TAB */", true, "BlOpTelI", "8501"},
        LiniaCas{"#define  _idRefere_ 0x0104\t\t/* con_guiones_bajos y _mas */", true, "idRefere", "0104"},
        LiniaCas{"#define  _BlOpTelF_ 0x8501+16", true, "BlOpTelF", ""},
        LiniaCas{"#define  _BlRsBauF_ 0x1500+4   ", true, "BlRsBauF", ""},
        LiniaCas{"#define  _BlClTxtF_ 0x9701+29\t", true, "BlClTxtF", "9701+29"},
        LiniaCas{"#define  _BlSiOpsF_ 0x3502+2    // resto\tmas", true, "BlSiOpsF", "3502+2    // resto"},
        LiniaCas{"#ifndef __PARAMETRES_H", true, "", ""},
        LiniaCas{"#define __PARAMETRES_H", true, "", ""},
        LiniaCas{"#endif /* __PARAMETRES_H */", true, "", ""},
        LiniaCas{"#define  _corto_ \t", true, "corto", ""},
        LiniaCas{"#define  _  nom  _ 0x0001\t", true, "nom", "0001"},
        LiniaCas{"/* ---- sección sin_blanco_antes ---- */", false, "", ""},
        LiniaCas{"#define\tSIN_BLANCO 1", false, "", ""},
        LiniaCas{"", false, "", ""}),
    [](const auto& i) { return korvel::test::caseName(i.index, QString::fromLatin1(i.param.linia)); });

TEST(ParseParam, AnyLineEndAndFreshList)
{
    // The separators are a lone CR, a lone LF and a CR LF pair, and the last line has no end at
    // all. Each must still close its line, giving four pairs.
    const QString text = QStringLiteral("#define  _a_ 0x0001\t/* */\r#define  _b_ 0x0002\t\n"
                                        "#define  _c_ 0x0003\t\r\n#define  _d_ 0x0004\t");
    const LlistaNomValor l = parseParam(text);
    ASSERT_EQ(l.count(), 4);
    EXPECT_EQ(l.value(QStringLiteral("d")), QStringLiteral("0004"));
    // A second parse returns one pair rather than five, so nothing may be carried over from the
    // earlier call.
    EXPECT_EQ(parseParam(QStringLiteral("#define  _z_ 0x0009\t")).count(), 1);
}

TEST(LlistaNomValor, LookupIgnoresCaseAndTakesTheFirst)
{
    LlistaNomValor l;
    // The list keeps both spellings of the duplicate: BlZaAdre is at index 0, Dup at 1 and DUP at
    // 2. Any spelling of "dup" must therefore find index 1 and the value "1".
    l.append(QStringLiteral("BlZaAdre"), QStringLiteral("9750"));
    l.append(QStringLiteral("Dup"), QStringLiteral("1"));
    l.append(QStringLiteral("DUP"), QStringLiteral("2"));
    EXPECT_EQ(l.value(QStringLiteral("BlZAAdre")), QStringLiteral("9750"));
    EXPECT_EQ(l.value(QStringLiteral("dup")), QStringLiteral("1"));
    EXPECT_EQ(l.indexOf(QStringLiteral("dUp")), 1);
    // A missing name gives an empty string, which a stored pair with no value would give too. Use
    // contains to tell the two apart.
    EXPECT_EQ(l.value(QStringLiteral("cap")), QString());
    EXPECT_FALSE(l.contains(QStringLiteral("cap")));
}

// The header's parameter and block lines, in order (name, id field as written).
const char* const kEsperat[][2] = {
    {"uniXipID", "0101"}, {"idEmpres", "0102"}, {"idInstal", "0103"}, {"idRefere", "0104"},
    {"actAutom", "0110"}, {"codiProg", "0111"}, {"franjaUT", "0120"}, {"idFunAct", "0106"},
    {"gsPinSim", "6600"}, {"gsNumTel", "0105"}, {"gsSmsPas", "0108"},
    {"BlOpTelI", "8501"}, {"BlOpTelF", "8501+16"},
    {"adsMacAd", "0200"}, {"adsHosNa", "0201"}, {"dhcpEnab", "0211"}, {"noDhIpAd", "0212"},
    {"noDhMask", "0213"}, {"noDhGate", "0214"}, {"noDhPdns", "0215"}, {"noDhSdns", "0216"},
    {"comCiExt", "1590"}, {"BlRsBauI", "1500"}, {"BlRsBauF", "1500+4"},
    {"craSport", "1001"}, {"cra1IpAd", "1101"}, {"cra2IpAd", "1101+1"}, {"cra1Port", "1111"},
    {"cra2Port", "1111+1"}, {"cra1Abon", "1121"}, {"cra2Abon", "1121+1"}, {"craTPoll", "1010"},
    {"craOpcio", "1131"}, {"craHexad", "1132"},
    {"mqttIpAd", "0301"}, {"mqttPort", "0302"}, {"mqttPoTc", "0303"}, {"mqttUser", "0304"},
    {"mqttPass", "0305"}, {"mqttKeAl", "0306"},
    {"smtpIpAd", "2001"}, {"smtpPort", "2002"}, {"smtpUser", "2003"}, {"smtpPass", "2004"},
    {"mailFrom", "2101"}, {"mailSubj", "2102"},
    {"BlDsEmaI", "3101"}, {"BlDsEmaF", "3101+4"}, {"BlDsSmsI", "3111"}, {"BlDsSmsF", "3111+4"},
    {"BlEnOpsI", "3001"}, {"BlEnOpsF", "3001+16"}, {"BlEnTxtI", "3201"}, {"BlEnTxtF", "3201+16"},
    {"BlSoOpsI", "3301"}, {"BlSoOpsF", "3301+4"}, {"BlSoEntI", "3311"}, {"BlSoEntF", "3311+4"},
    {"BlSoTmpI", "3321"}, {"BlSoTmpF", "3321+4"}, {"BlSoTxtI", "3401"}, {"BlSoTxtF", "3401+4"},
    {"BlSiInic", "3601"}, {"BlSiOpsI", "3502"}, {"BlSiOpsF", "3502+2"}, {"BlSiTxtI", "3602"},
    {"BlSiTxtF", "3602+5"},
    {"BlRsBauA", "1500"}, {"BlAgFitx", "9000"}, {"BlAgTxtI", "9001"}, {"BlAgTxtF", "9001+4"},
    {"BlAgZonI", "9101"}, {"BlAgZonF", "9101+999"},
    {"zqTemOps", "6855"}, {"zqTemTxt", "6856"}, {"zqTemCid", "6857"},
    {"BlRsBauB", "1500"}, {"BlBcFitx", "9500"}, {"BlBcTxtI", "9601"}, {"BlBcTxtF", "9601+254"},
    {"BlBcOpci", "1141"},
    {"BlB1FunI", "4010"}, {"BlB1FunF", "4010+4"}, {"BlB2FunI", "4014"}, {"BlB2FunF", "4014+4"},
    {"BlB3FunI", "4018"}, {"BlB3FunF", "4018+4"}, {"BlB4FunI", "401C"}, {"BlB4FunF", "401C+4"},
    {"BlB1Alie", "4001"}, {"BlB2Alie", "4002"}, {"BlB3Alie", "4003"}, {"BlB4Alie", "4004"},
    {"BlB1Temp", "4040"}, {"BlB2Temp", "4041"}, {"BlB3Temp", "4042"}, {"BlB4Temp", "4043"},
    {"BlRsBauC", "1500"}, {"BlClAdre", "9750"}, {"BlClFitx", "9500"}, {"BlClTxtI", "9701"},
    {"BlClTxtF", "9701+29"},
    {"BlRsBauU", "1500"}, {"BlUrTxtI", "9761"}, {"BlUrTxtF", "9761+15"},
    {"BlRsBauS", "1500"}, {"BlSyFitx", "9500"}, {"BlSyTxtI", "9601"}, {"BlSyTxtF", "9601+254"},
    {"BlRsBauA", "1500"}, {"BlAvFitx", "9500"}, {"BlAvTxtI", "9601"}, {"BlAvTxtF", "9601+254"},
    {"BlRsBauD", "1500"}, {"BlAdFitx", "9500"}, {"BlAdTxtI", "9701"}, {"BlAdTxtF", "9701+254"},
    {"BlAdAdre", "9750"},
    {"BlRsBauZ", "1500"}, {"BlZaAdre", "9750"}, {"BlZaFitx", "9500"}, {"BlZaTxtI", "9701"},
    {"BlZaTxtF", "9701+254"},
    {"BlRsBauS", "1500"}, {"BlSuFitx", "9500"}, {"BlSuTxtI", "9761"}, {"BlSuTxtF", "9761+64"},
    {"BlRsBauI", "1500"}, {"BlIDFitx", "9500"}, {"BlIDTxtI", "9601"}, {"BlIDTxtF", "9601+266"},
    {"BlIDAdre", "9750"},
    {"BlRsBauC", "1500"}, {"BlCcFitx", "9500"}, {"BlCcTxtI", "9761"}, {"BlCcTxtF", "9761+64"},
    {"BlRsBau6", "1500"}, {"Bl60Fitx", "9500"}, {"Bl60TxtI", "9601"}, {"Bl60TxtF", "9601+70"},
    {"Bl60Adre", "9750"},
    {"BlRsBauc", "1500"}, {"BlctFitx", "9500"}, {"BlctTxtI", "9601"}, {"BlctTxtF", "9601+70"},
    {"BlctAdre", "9750"},
    {"BlRsBaum", "1500"}, {"BlmoFitx", "9500"}, {"BlmoTxtI", "9601"}, {"BlmoTxtF", "9601+254"},
    {"BlmoAdre", "9750"},
};

// Checks the parsed resource against kEsperat by position. Adding, removing or moving a parameter
// line in the resource means changing that table at the same place, together with the counts
// below.
TEST(ParamResource, HoldsTheHeaderLinesInOrder)
{
    bool ok = false;
    const LlistaNomValor l = Llegir_parametres(&ok);
    ASSERT_TRUE(ok);
    // The total is the 151 named entries of kEsperat plus 5 pairs with an empty name.
    ASSERT_EQ(l.count(), 156);

    int buides = 0;
    QList<ParellNomValor> params;
    for (const ParellNomValor& p : l.parells()) {
        // Qualifying lines without a name are kept as empty pairs. They are set aside here so that
        // the indexes of params line up with those of kEsperat.
        if (p.nom.isEmpty()) {
            EXPECT_TRUE(p.valor.isEmpty());
            ++buides;
        } else {
            params << p;
        }
    }
    EXPECT_EQ(buides, 5);
    EXPECT_TRUE(l.at(0).nom.isEmpty()) << "include guard first";
    // The loop below indexes both sequences with the same i, so the sizes must agree before it
    // starts.
    ASSERT_EQ(params.size(), int(std::size(kEsperat)));
    for (int i = 0; i < params.size(); ++i) {
        const QString nom = QString::fromLatin1(kEsperat[i][0]);
        const QString id = QString::fromLatin1(kEsperat[i][1]);
        EXPECT_EQ(params[i].nom, nom) << i;
        // Block "F" lines carry no value; the three with a TAB carry the id field.
        if (id.contains(QLatin1Char('+')) && nom.endsWith(QLatin1Char('F'))) {
            // BlSiOpsF is compared by its beginning only, because its value runs on through the
            // spaces to the TAB. The added blank makes sure the id ends there, so "3502+20" would
            // not pass for "3502+2".
            if (nom == QLatin1String("BlClTxtF") || nom == QLatin1String("BlUrTxtF"))
                EXPECT_EQ(params[i].valor, id) << nom.toStdString();
            else if (nom == QLatin1String("BlSiOpsF"))
                EXPECT_TRUE(params[i].valor.startsWith(id + QLatin1Char(' '))) << params[i].valor.toStdString();
            else
                EXPECT_TRUE(params[i].valor.isEmpty()) << nom.toStdString();
        } else {
            // A plus sign alone does not make a block end: cra2IpAd has "1101+1" but no final F,
            // and its value must arrive whole.
            EXPECT_EQ(params[i].valor, id) << nom.toStdString();
        }
    }
}

TEST(ParamResource, LookupEdgeCases)
{
    // The success flag is optional, and here the values themselves show whether the resource was
    // read.
    const LlistaNomValor l = Llegir_parametres();
    // The stored name is BlZaAdre; asking with a capital A checks the case-blind lookup on the
    // real data.
    EXPECT_EQ(l.value(QStringLiteral("BlZAAdre")), QStringLiteral("9750"));
    EXPECT_EQ(l.value(QStringLiteral("BlRsBauI")), QStringLiteral("1500"));
    EXPECT_EQ(l.value(QStringLiteral("idEmpres")), QStringLiteral("0102"));
    // Ids stay text without their "0x", so hexadecimal letters come back as they are written.
    EXPECT_EQ(l.value(QStringLiteral("BlB4FunI")), QStringLiteral("401C"));
    EXPECT_EQ(l.value(QStringLiteral("NoExiste")), QString());

    // Four mnemonics occur twice, both times with 1500; the first is the one found.
    for (const char* dup : {"BlRsBauA", "BlRsBauS", "BlRsBauI", "BlRsBauC"}) {
        // Counted with an exact comparison, unlike the list's own lookup. BlRsBauc differs from
        // BlRsBauC only in case and would otherwise raise that count to 3.
        int n = 0;
        for (const ParellNomValor& p : l.parells())
            if (p.nom == QLatin1String(dup)) {
                ++n;
                EXPECT_EQ(p.valor, QStringLiteral("1500"));
            }
        EXPECT_EQ(n, 2) << dup;
    }
    // Both entries have the value 1500, so the value cannot show which one was found. The
    // neighbour can: comCiExt comes just before the first BlRsBauI, while BlSuTxtF comes before
    // the second.
    const int primer = l.indexOf(QStringLiteral("BlRsBauI"));
    EXPECT_EQ(l.at(primer - 1).nom, QStringLiteral("comCiExt"));
}

TEST(ParamResource, ResourceNamesIgnoreCase)
{
    QString a, b;
    EXPECT_TRUE(carregaRecursText(QStringLiteral("Param"), a));
    EXPECT_TRUE(carregaRecursText(QStringLiteral("pArAm"), b));
    // Both spellings must load the same text, not merely succeed.
    EXPECT_EQ(a, b);
    // The text keeps its CR LF line ends on loading; splitting it into lines is left to
    // parseParam.
    EXPECT_TRUE(a.contains(QStringLiteral("\r\n")));
    // ISO-8859-1 comments arrive as their characters.
    EXPECT_TRUE(a.contains(QStringLiteral("Parámetros")));
    QString c;
    // An unknown name is reported through the return value. What is left in c is not checked, so
    // callers should not rely on it.
    EXPECT_FALSE(carregaRecursText(QStringLiteral("NoHiEs"), c));
}

} // namespace
