// Info texts (DEFINFO), named texts and help hints.
#include "config/Binding.h"
#include "config/InfoTexts.h"
#include "config/ProgramacioView.h"
#include <gtest/gtest.h>
#include "support/ProbeLanguage.h"
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTranslator>
#include <memory>

using namespace korvel;

namespace {

// The counts are pinned, so adding or dropping a named text means updating 196 here as well.
TEST(NamedTexts, DictionaryHoldsEveryEntry)
{
    const NamedResources t = CreaTaulaResourceString();
    // The number of entries and the number of names must agree, so the table can hold no entry
    // that noms() fails to list.
    EXPECT_EQ(t.count(), 196);
    EXPECT_EQ(t.noms().size(), 196);
    // noms() has a fixed order; checking both ends catches entries that were reordered or
    // appended, which the counts alone would not show.
    EXPECT_EQ(t.noms().first(), QStringLiteral("txt_HarIniSys"));
    EXPECT_EQ(t.noms().last(), QStringLiteral("rsADErrorFreq"));
    // The padding belongs to the values: "    Enterado    " keeps four spaces on each side and "Se
    // añade envio a la CRA: " its trailing one, so trimming on load would break these cases.
    const std::pair<const char*, const char*> casos[] = {
        {"txt_GprsIni", "Módulo GPRS inicializado"},
        {"txt_EnvAddCra", "Se añade envio a la CRA: "},
        {"rsZAvComModulRemot", "Avería comunicación Módulo 'Remote'"},
        {"rsPuntAnullat", " Punto Anulado"},
        {"rsADOk", "    Enterado    "},
        {"rsADSenyalTecnic", "SEÑAL TÉCNICA"},
    };
    // Each name is asked twice, through the table built here and through the free function, and
    // both routes must give the same text.
    for (const auto& [nom, text] : casos) {
        EXPECT_EQ(t.GetNamedResourceString(QString::fromLatin1(nom)), QString::fromUtf8(text)) << nom;
        EXPECT_EQ(GetNamedResourceString(QString::fromLatin1(nom)), QString::fromUtf8(text)) << nom;
    }
    // Starts as true so that the failed lookup has to clear it; an untouched flag would fail the
    // check below.
    bool found = true;
    EXPECT_EQ(t.GetNamedResourceString(QStringLiteral("txt_NoExiste"), &found), QString());
    EXPECT_FALSE(found);
    // Names are case sensitive: txt_HarIniSys exists, its upper-case spelling does not.
    EXPECT_FALSE(t.contains(QStringLiteral("TXT_HARINISYS")));
}

TEST(DefInfoParse, LinesGiveCodeAndName)
{
    // The sample mixes \r\n, \n and a lone \r as line ends, so the parser has to split on each of
    // them. Of the six lines, four contain "#define infoTxt_"; the plain txt_ define and
    // infoTxtSinGuion, which lacks the underscore, are passed over.
    const QString text = QStringLiteral(
        "/* #define infoTxt_ en un comentario no empieza en columna 1 */\r\n"
        "#define txt_HarGenRst\t\t\"Soft reset\"\r\n"
        "#define infoTxt_HarGenRst\t\t\t\"{#8100:\"txt_HarGenRst\"}\\r\"\r\n"
        "#define infoTxt_EnvAddCra\t\"{#8210:\" txt_EnvAddCra \"%s}\\r\", cra\n"
        "#define infoTxt_X\t\"{#8999:\"txt_NoHiEs\"}\\r\"\r"
        "#define infoTxtSinGuion 1\r\n");
    const auto noms = parseDefInfoNoms(text);
    ASSERT_EQ(noms.size(), 4);
    EXPECT_EQ(noms[0].first, QString());   // the comment also holds the marker: a pair with nothing
    // The code is what stands between "{#" and ":", the name what stands between the two string
    // pieces; {#8100:"txt_HarGenRst"} gives 8100 and txt_HarGenRst.
    EXPECT_EQ(noms[1], (QPair<QString, QString>{"8100", "txt_HarGenRst"}));
    // Spaces around the name are dropped, and the "%s" and ", cra" after it do not reach the pair.
    EXPECT_EQ(noms[2], (QPair<QString, QString>{"8210", "txt_EnvAddCra"}));
    // This step does not consult the dictionary: a name that has no text is still returned as
    // written.
    EXPECT_EQ(noms[3], (QPair<QString, QString>{"8999", "txt_NoHiEs"}));

    QStringList errors;
    // The second step swaps each name for its text in the dictionary and reports the names it
    // cannot resolve.
    const LlistaNomValor l = parseDefInfo(text, CreaTaulaResourceString(), &errors);
    // Unresolved lines keep their place in the list, so the count matches the number of pairs.
    ASSERT_EQ(l.count(), 4);
    EXPECT_EQ(l.value(QStringLiteral("8100")), QStringLiteral("Se ha generado un Reset de soft"));
    EXPECT_EQ(l.value(QStringLiteral("8210")), QStringLiteral("Se añade envio a la CRA: "));
    // An unresolved name gives an empty text instead of dropping the code.
    EXPECT_EQ(l.value(QStringLiteral("8999")), QString());
    // Two of the four pairs have no text behind them, the empty one from the comment line and
    // txt_NoHiEs.
    EXPECT_EQ(errors.size(), 2);
}

TEST(DefInfoResource, HoldsTheInfoLinesInOrder)
{
    QString text;
    // Everything after this depends on the resource text, so a failed load stops the test here.
    ASSERT_TRUE(carregaRecursText(QStringLiteral("DefInfo"), text));
    const auto noms = parseDefInfoNoms(text);
    ASSERT_EQ(noms.size(), 130);
    EXPECT_EQ(noms.first(), (QPair<QString, QString>{"8001", "txt_HarIniSys"}));
    EXPECT_EQ(noms.last(), (QPair<QString, QString>{"8878", "txt_CoRestBat"}));
    const NamedResources t = CreaTaulaResourceString();
    QStringList codis;
    for (const auto& [codi, nom] : noms) {
        // Each name in the resource must exist in the dictionary, otherwise its code would show an
        // empty text.
        EXPECT_TRUE(t.contains(nom)) << nom.toStdString();
        EXPECT_EQ(codi.size(), 4);
        codis << codi;
    }
    // Counted before removeDuplicates, which shortens the list in place.
    EXPECT_EQ(codis.count(QStringLiteral("8526")), 2);
    EXPECT_EQ(codis.count(QStringLiteral("8791")), 2);
    // removeDuplicates returns how many entries it took out. Two removals mean that 8526 and 8791
    // are the only repeated codes, leaving 128 distinct ones out of 130.
    EXPECT_EQ(codis.removeDuplicates(), 2);
}

TEST(DefInfoResource, LookupCases)
{
    bool ok = false;
    const LlistaNomValor l = Llegir_DefInfo(&ok);
    ASSERT_TRUE(ok);
    // The repeated codes are both kept in the list, so this is the number of lines, not of
    // distinct codes.
    EXPECT_EQ(l.count(), 130);
    // 8526 and 8791 stand on two lines each, so their texts here fix which line a lookup answers
    // with. Different codes may share a text, as 8400 and 8410 do, and 8999 and the empty code
    // give an empty string.
    const std::pair<const char*, const char*> casos[] = {
        {"8526", "GPRS: Envío a la CRA (borrado): "},
        {"8791", "paso a Pruebas z."},
        {"8400", "Módulo GPRS no inicializado"},
        {"8410", "Módulo GPRS no inicializado"},
        {"8465", "GPRS: Envío a la CRA: "},
        {"8466", "GPRS: Envío a la CRA: "},
        {"8100", "Se ha generado un Reset de soft"},
        {"9771", "Comando de Telecontrol: "},
        {"8878", "Recuperado Bateria"},
        {"8999", ""},
        {"", ""},
    };
    for (const auto& [codi, text] : casos)
        EXPECT_EQ(l.value(QString::fromLatin1(codi)), QString::fromUtf8(text)) << codi;
}


TEST(DefInfoResource, FollowsTheLanguageModule)
{
    // While this translator is installed, translated texts come back with "EN:" in front, which
    // shows whether a text went through translation.
    test::ProbeLanguage modul(test::ProbeLanguage::Named);
    const LlistaNomValor l = Llegir_DefInfo();
    const QString pruebas = l.value(QStringLiteral("8791"));
    const QString adOk = GetNamedResourceString(QStringLiteral("rsADOk"));
    // Both texts are already copied into strings, so the translator can go before the checks; the
    // last check needs it gone.
    QCoreApplication::removeTranslator(&modul);
    EXPECT_EQ(pruebas, QStringLiteral("EN:paso a Pruebas z."));
    EXPECT_EQ(adOk, QStringLiteral("EN:    Enterado    "));
    // A new load gives Spanish again, so the list is translated on each load and not kept from the
    // first one.
    EXPECT_EQ(Llegir_DefInfo().value(QStringLiteral("8791")), QStringLiteral("paso a Pruebas z."));
}

// ---- Help hints --------------------------------------------------------------

TEST(HintText, Endings)
{
    const QString b = QStringLiteral("Área\r\nCampo\r\nParámetro : ");
    EXPECT_EQ(textHint(b, FinalHint::Numero, 102), b + QStringLiteral("102"));
    // Zero is written like any other number; it does not mean "no number".
    EXPECT_EQ(textHint(b, FinalHint::Numero, 0), b + QStringLiteral("0"));
    // The number passed in is ignored here and the text comes back unchanged.
    EXPECT_EQ(textHint(b, FinalHint::SenseNumero, 102), b);
    // Door grids write the offset from 4000 in hexadecimal after "40": 4016 - 4000 = 16 = 0x10,
    // hence 4010.
    EXPECT_EQ(textHint(b, FinalHint::PortaGraella, 4016), b + QStringLiteral("4010"));
    // 4028 - 4000 = 28 = 0x1C, with the letter in upper case.
    EXPECT_EQ(textHint(b, FinalHint::PortaGraella, 4028), b + QStringLiteral("401C"));
}

class Hints : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets a new view, so hints rewritten in another language by one test do not
        // reach the next.
        view = std::make_unique<ProgramacioView>();
        // Binding runs before the hints are made, because a hint ends in the number of the
        // parameter its control is bound to.
        InicialitzaPunters(view.get(), Llegir_parametres(), p);
        InicialitzaHint(view.get());
    }
    // findChild gives null for a name the view does not have, and that null goes straight to Hint;
    // names used here must match the object names exactly.
    QString hint(const char* nom) const { return Hint(view->findChild<QWidget*>(QString::fromLatin1(nom))); }
    std::unique_ptr<ProgramacioView> view;
    // Holds plain pointers to the view's controls, so it is usable only while the view lives.
    Punters p;
};

TEST_F(Hints, QuotedTextsAndNumbers)
{
    // Compared character by character, including the double space before a line break and the
    // leading space of " Accesos". SGBoto3 shows 4018, the hexadecimal form of tag 4024, while
    // plain fields such as ETActivatB4 show their decimal number.
    const std::pair<const char*, const char*> casos[] = {
        {"ECodiProg", "Configuración\r\nCódigo de acceso a la programación. Mínimo 6 caracteres  \r\nParámetro : 111"},
        {"CBHora", "Configuración\r\nUTC, zona horaria de referencia \r\nParámetro : 120"},
        {"SGCentralAD600", "Central AD600\r\nParámetro, código Contact ID y mensaje a enviar según el fallo "
                           "producido en la Central y teléfonos y e-mails donde enviarlo\r\nParámetro : a partir de 9601"},
        {"EBaudsCofem", "Central\r\nVelocidad de comunicación con el puerto serie de la Central\r\nParámetro : 1500"},
        {"SGBoto3", "Accesos\r\nFuncionamiento del botón 3 Salida que se activa, condición de entrada, tiempo de la "
                    "entrada y tiempo de desactivación de la salida\r\nParámetro : a partir de 4018"},
        {"EAliesB2", "Accesos\r\nNombre descriptivo del botón 2 \r\nParámetro : 4002"},
        {"ETActivantB1", " Accesos\r\nTiempo que está abriéndose, botón 1 \r\nParámetro : 4040"},
        {"ETActivatB4", " Accesos\r\nTiempo que está abierto, botón 4 \r\nParámetro : 4043"},
        {"ETDesactivantB3", " Accesos\r\nTiempo que está cerrándose, botón 3 \r\nParámetro : 4042"},
    };
    for (const auto& [nom, text] : casos)
        EXPECT_EQ(hint(nom), QString::fromUtf8(text)) << nom;
    EXPECT_TRUE(hint("ETelSMS2").endsWith(QStringLiteral("Parámetro : 3112")));
    EXPECT_TRUE(hint("SGBoto4").endsWith(QStringLiteral("Parámetro : a partir de 401C")));
    EXPECT_TRUE(hint("SGBoto1").endsWith(QStringLiteral("Parámetro : a partir de 4010")));
    EXPECT_TRUE(hint("EAdrecaZafir").startsWith(QStringLiteral("Central Cofem-A\r\n")));
    EXPECT_TRUE(hint("EAdrecaZafir").endsWith(QStringLiteral("Parámetro : 9750")));
    // Unbound fields show their own tag.
    for (const char* n : {"EBaudsCom", "ETempsCom", "EApp1", "EApp4"})
        EXPECT_TRUE(hint(n).endsWith(QStringLiteral("Parámetro : 0"))) << n;
    // No number after these.
    for (const char* n : {"ECentral", "EMAC", "BBImportarOperadores", "BBGravarPag", "BBImportarFitxer"})
        EXPECT_FALSE(hint(n).contains(QStringLiteral("Parámetro"))) << n;
    auto* e = view->findChild<QLineEdit*>(QStringLiteral("ECodiProg"));
    // The tool tip breaks lines with \n where the hint itself holds \r\n.
    EXPECT_TRUE(e->toolTip().startsWith(QStringLiteral("Configuración\nCódigo")));
}

TEST_F(Hints, EveryBoundControlWithAParameterGetsOne)
{
    // Gathers the five lists of bound controls, so a control bound later is checked here without
    // naming it.
    QList<QWidget*> tots;
    for (auto* w : p.PunterEdit) tots << w;
    for (auto* w : p.PunterComboBox) tots << w;
    for (auto* w : p.PunterCheckListBox) tots << w;
    for (auto* w : p.PunterCheckBox) tots << w;
    for (auto* w : p.PunterStringGrid) tots << w;
    for (QWidget* w : tots) {
        // No mnemonic means no parameter, and then the hint must be empty too.
        if (Mnem(w).isEmpty()) {
            EXPECT_TRUE(Hint(w).isEmpty()) << w->objectName().toStdString();
            continue;
        }
        // The panel model and MAC fields are described without their number.
        if (w->objectName() == QLatin1String("ECentral") || w->objectName() == QLatin1String("EMAC")) {
            // One break means two lines, heading and description, without the parameter line.
            EXPECT_EQ(Hint(w).count(QStringLiteral("\r\n")), 1);
            continue;
        }
        const QString h = Hint(w);
        // Two breaks separate heading, description and parameter line.
        EXPECT_EQ(h.count(QStringLiteral("\r\n")), 2) << w->objectName().toStdString();
        // Tag 4020 of a door grid would be 20 = 0x14 and read 4014. The name test keeps other
        // controls with tags in that range decimal, and toUpper is needed because QString::number
        // writes hex digits in lower case.
        const QString n = Tag(w) >= 4016 && Tag(w) <= 4028 && w->objectName().startsWith(QLatin1String("SGBoto"))
                              ? QStringLiteral("40") + QString::number(Tag(w) - 4000, 16).toUpper()
                              : QString::number(Tag(w));
        // A single field ends in "Parámetro : N", a grid in "a partir de N", since it covers a run
        // of parameters.
        EXPECT_TRUE(h.endsWith(QStringLiteral(": ") + n) || h.endsWith(QStringLiteral("de ") + n))
            << w->objectName().toStdString() << " " << h.toStdString();
    }
}

TEST_F(Hints, ControlsOutsideTheViewAndLanguage)
{
    // Controls of other screens get theirs when present under the root.
    QWidget root;
    // Bare widgets are enough: hints are handed out by object name, not by control type.
    auto* port = new QWidget(&root);
    port->setObjectName(QStringLiteral("CCBPort"));
    auto* reset = new QWidget(&root);
    reset->setObjectName(QStringLiteral("IJadeBirdReset"));
    InicialitzaHint(&root);
    EXPECT_EQ(Hint(port), QStringLiteral("Puerto USB\r\nPuerto de comunicación de este programa con el circuito Korvel"));
    EXPECT_EQ(Hint(reset), QStringLiteral("Reset a la Central desde PC"));
    // The list of names also covers controls that are not under the root given to InicialitzaHint.
    EXPECT_TRUE(nomsAmbHint().contains(QStringLiteral("BBLlegirEstat")));

    test::ProbeLanguage modul(test::ProbeLanguage::Named);
    // Hints are stored texts, so a change of language shows only after this second run.
    InicialitzaHint(view.get());
    // Removing the translator leaves the stored hints as they are, which is what the next checks
    // read.
    QCoreApplication::removeTranslator(&modul);
    EXPECT_TRUE(hint("ECodiProg").startsWith(QStringLiteral("EN:Configuración")));
    EXPECT_TRUE(hint("ECodiProg").endsWith(QStringLiteral("111")));
    // Texts put together in code follow the language piece by piece.
    EXPECT_EQ(hint("EAliesB2"), QStringLiteral("EN:Accesos\r\nNombre descriptivo del botón 2 \r\nEN:Parámetro : 4002"));
    // Heading and description are translated separately, hence one "EN:" for each.
    EXPECT_TRUE(hint("EBaudsCofem").startsWith(QStringLiteral("EN:Central\r\nEN:Velocidad")));
    // The file text of a hint stays Spanish (templates write it).
    auto w = [this](const char* nom) { return view->findChild<QWidget*>(QString::fromLatin1(nom)); };
    // The control still carries its "EN:" hint at this point; the file text is kept apart from it.
    EXPECT_EQ(HintFitxer(w("ECodiProg")),
              QStringLiteral("Configuración\r\nCódigo de acceso a la programación. Mínimo 6 caracteres  \r\nParámetro : 111"));
    EXPECT_EQ(HintFitxer(w("EAliesB2")), QStringLiteral("Accesos\r\nNombre descriptivo del botón 2 \r\nParámetro : 4002"));
    EXPECT_TRUE(HintFitxer(w("EBaudsCofem")).startsWith(QStringLiteral("Central\r\nVelocidad")));
    // A hint set on its own is its own file text.
    QWidget solt;
    setHint(&solt, QStringLiteral("A\r\nB"));
    EXPECT_EQ(HintFitxer(&solt), QStringLiteral("A\r\nB"));
}

} // namespace
