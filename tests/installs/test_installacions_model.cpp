// The installation list's pure parts: state words, accent stripping, the client-side
// filter, both sort orders and the column widths.
#include "cloud/CloudTestUtil.h"
#include "InstallsTestUtil.h"
#include "installs/InstallacionsModel.h"
#include <gtest/gtest.h>

using namespace korvel;

TEST(InstallacionsModel, StateWords)
{
    // The true argument asks for the Ethernet word and false for the GPRS one. They differ only in
    // the fallback row, which takes "7", "-1", an empty text and a non-number alike.
    const struct { const char* estat; const char* eth; const char* gprs; } cases[] = {
        {"0", "Desactivado", "Desactivado"}, {"1", "Perdido", "Perdido"}, {"3", "Perdido", "Perdido"},
        {"4", "Conectado", "Conectado"}, {"6", "Conectado", "Conectado"}, {"7", "No ADSL", "No GPRS"},
        {"-1", "No ADSL", "No GPRS"}, {"", "No ADSL", "No GPRS"}, {"x", "No ADSL", "No GPRS"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(paraulaEstat(QString::fromUtf8(c.estat), true), QString::fromUtf8(c.eth)) << c.estat;
        EXPECT_EQ(paraulaEstat(QString::fromUtf8(c.estat), false), QString::fromUtf8(c.gprs)) << c.estat;
    }
}

TEST(InstallacionsModel, AccentStripping)
{
    // Letters with a plain base lose the accent, ß stays as it is, and letters such as Ł and ź
    // become "?". One character gives one character, so "Łódź" comes out as "?od?", still four
    // long.
    const struct { const char* in; const char* out; } cases[] = {
        {"Compañía", "Compania"}, {"Peñíscola", "Peniscola"}, {"Straße", "Straße"}, {"Łódź", "?od?"},
        {"ACME", "ACME"}, {"", ""}, {"Ça?", "Ca?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClearMultiByteChar(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(InstallacionsModel, QueryHoldsTheCompanyJsonEncoded)
{
    const CloudQuery q = consultaEquips(QStringLiteral("AC\"ME\\"));
    ASSERT_EQ(q.size(), 2);
    EXPECT_EQ(q[0].first, "orderBy");
    EXPECT_EQ(q[0].second, "\"Company\"");
    EXPECT_EQ(q[1].first, "equalTo");
    EXPECT_EQ(q[1].second, "\"AC\\\"ME\\\\\"");
}

TEST(InstallacionsModel, ClientSideFilter)
{
    const JValue equips = *test::installsSample().member(QStringLiteral("Equipments"));
    // An empty field means no condition. The last row proves that both conditions must hold on the
    // same record: "Nave 3" exists, but under Instal1, so asking for it with Instal2 finds
    // nothing.
    const struct { const char* name; const char* instal; const char* ref; QStringList ids; } cases[] = {
        {"empty installer: the whole company", "", "", {"K0001", "K0002", "K0003", "K0004"}},
        {"installer", "Instal1", "", {"K0001", "K0002", "K0004"}},
        {"installer and reference", "Instal1", "Nave 3", {"K0001"}},
        {"reference of another installer", "Instal2", "Nave 3", {}},
    };
    for (const auto& c : cases) {
        const ResultatLlistat r = llegeixEquips(equips, QStringLiteral("ACME"), QString::fromUtf8(c.instal), QString::fromUtf8(c.ref));
        QStringList ids;
        for (const RegistreInstal& reg : r.registres)
            ids << reg.ident;
        EXPECT_EQ(ids, c.ids) << c.name;
        // A record left out by the filter is not a skipped one; saltats is for members that cannot
        // be read.
        EXPECT_TRUE(r.saltats.isEmpty()) << c.name;
    }
    // Path states: ONLINE reads both, anything else "-1"; a character outside 7-bit ASCII is "?".
    const ResultatLlistat r = llegeixEquips(equips, QStringLiteral("ACME"), QString(), QString());
    ASSERT_EQ(r.registres.size(), 4);
    EXPECT_EQ(r.registres[0].ethernet, "5");
    EXPECT_EQ(r.registres[0].gprs, "0");
    EXPECT_EQ(r.registres[2].ethernet, "-1");
    EXPECT_EQ(r.registres[2].gprs, "-1");
    // One "?" per character: this reader does not strip accents as ClearMultiByteChar does, which
    // would give "Peniscola".
    EXPECT_EQ(r.registres[3].ref, "Pe??scola");
    // A reply that is not an object lists nothing.
    EXPECT_TRUE(llegeixEquips(JValue::str("x"), "ACME", "", "").registres.isEmpty());
}

TEST(InstallacionsModel, MalformedMembersAreSkipped)
{
    // A is not an object, B has text as its Configuration, C a number as ethernetInfo and D an
    // array as gprsInfo. E has no gprsInfo at all, which is allowed.
    const JValue v = JValue::parse(R"({"A":"text","B":{"Company":"ACME","Configuration":"x"},
        "C":{"Company":"ACME","Connection":"ONLINE","Configuration":{"ethernetInfo":3}},
        "D":{"Company":"ACME","Connection":"ONLINE","Configuration":{"gprsInfo":[1]}},
        "E":{"Company":"ACME","Installer":"I","Reference":"R","Connection":"ONLINE","Configuration":{"ethernetInfo":{"ethernetStat":5}}}})");
    const ResultatLlistat r = llegeixEquips(v, "ACME", "", "");
    EXPECT_EQ(r.saltats, (QStringList{"A", "B", "C", "D"}));
    ASSERT_EQ(r.registres.size(), 1);
    EXPECT_EQ(r.registres[0].ident, "E");
    EXPECT_EQ(r.registres[0].ethernet, "5");
    // A missing path block reads "-1" and keeps the record, while one of the wrong type, as in D,
    // drops it.
    EXPECT_EQ(r.registres[0].gprs, "-1");
}

TEST(InstallacionsModel, InitialSortByReference)
{
    // The "_x" row fixes the direction of the folding: "_" is code 95, between "Z" (90) and "z"
    // (122), so it comes first only if capitals go to lower case. "é" (233) is not treated as "e"
    // and lands after "z".
    const struct { const char* name; QStringList in; QStringList out; } cases[] = {
        {"case folded", {"Beta", "alfa", "Gamma"}, {"alfa", "Beta", "Gamma"}},
        {"only A to Z folded", {"Zeta", "_x"}, {"_x", "Zeta"}},
        {"stable on equal", {"b", "B"}, {"b", "B"}},
        {"code order after folding", {"é", "z"}, {"z", "é"}},
    };
    for (const auto& c : cases) {
        QList<RegistreInstal> regs;
        for (const QString& r : c.in)
            regs << RegistreInstal{"I", r, "0", "0", r + "id"};
        regs << RegistreInstal{};   // an empty record is dropped
        ordenaPerReferencia(regs);
        QStringList refs;
        for (const auto& r : regs)
            refs << r.ref;
        EXPECT_EQ(refs, c.out) << c.name;
    }
}

TEST(InstallacionsModel, RowsAndHeaderSort)
{
    QList<RegistreInstal> regs;
    // Installers run down from Ins11 while references run up from R00, padded to two digits so
    // that text order equals number order. Only record 0 lacks Ethernet and only record 4 has
    // GPRS.
    for (int i = 0; i < 12; ++i)
        regs << RegistreInstal{QStringLiteral("Ins%1").arg(11 - i), QStringLiteral("R%1").arg(i, 2, 10, QChar('0')),
                               i == 0 ? "0" : "5", i == 4 ? "4" : "x", QStringLiteral("K%1").arg(i)};
    QList<QStringList> f = filesLlistat(regs);
    ASSERT_EQ(f.size(), 12);
    // With neither path connected the first cell reads "Esborrar" in place of the row number.
    // Numbering still counts that row, so record 3 shows "4".
    EXPECT_EQ(f[0], (QStringList{"Esborrar", "Ins11", "R00", "K0", "Desactivado", "No GPRS"}));
    EXPECT_TRUE(filaEsborrable(f[0]));
    EXPECT_FALSE(filaEsborrable(f[4]));
    EXPECT_EQ(f[3], (QStringList{"4", "Ins8", "R03", "K3", "Conectado", "No GPRS"}));
    EXPECT_EQ(f[4], (QStringList{"5", "Ins7", "R04", "K4", "Conectado", "Conectado"}));

    // Column 0 sorts as text: "10" before "2"; every row moves whole.
    const QList<QStringList> antes = f;
    ordenaFiles(f, ColN);
    QStringList col0;
    for (const auto& r : f)
        col0 << r[0];
    EXPECT_EQ(col0.mid(0, 3), (QStringList{"10", "11", "12"}));
    EXPECT_EQ(col0.indexOf("2"), col0.indexOf("12") + 1);
    for (const auto& r : f)
        EXPECT_TRUE(antes.contains(r)) << r.join('|').toStdString();
    // Case-insensitive, ties by the whole row.
    QList<QStringList> g{{"1", "beta", "x", "K1", "", ""}, {"2", "Alfa", "y", "K2", "", ""}, {"3", "alfa", "a", "K3", "", ""}};
    // The tie between "Alfa" and "alfa" is broken from the first cell on: "2" comes before "3", so
    // K2 leads although its reference "y" is after "a".
    ordenaFiles(g, ColInstal);
    EXPECT_EQ(g[0][3], "K2");
    EXPECT_EQ(g[1][3], "K3");
    EXPECT_EQ(g[2][3], "K1");
}

TEST(InstallacionsModel, InstallerAndReferenceWidths)
{
    // With a line of 1 the result is (grid - 390 - 41) / 2 in whole numbers: 905 gives 474 / 2 =
    // 237, and 896 gives 465 / 2 = 232. At 430 the -1 / 2 truncates to 0, so no negative width
    // comes out.
    const struct { int grid, line, width; } cases[] = {
        {905, 1, 237}, {896, 1, 232}, {897, 1, 233}, {431, 1, 0}, {430, 1, 0}, {390, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ampladaInstalRef(c.grid, c.line), c.width) << c.grid;
}
