// The template writer as a function of the programming screen: its lines against the
// bytes the file must hold.
#include <gtest/gtest.h>
#include "tables/template_rig.h"
#include "tables/TableFormats.h"
#include "config/Colors.h"
#include "config/EditMarks.h"
#include "config/TableRows.h"

using namespace korvel;
using namespace korvel::test;

namespace {

// The braces belong to the text: a template line is key=value, a space, then the description in
// braces. Every expected 1590 line is built from this constant.
const QString kDescCentral = QStringLiteral("{Modelo de Central conectada al puerto serie}");

// Partial lines for edits and combos depend on this mark, because setText or setCurrentIndex alone
// does not add them. Grid rows need no mark; they are compared with their shadow.
void vermell(TemplateRig& r, const char* nom)
{
    marcaModificat(r.ctx.st, r.model.data, r.find<QWidget>(nom));
}

} // namespace

// The first check works on bytes, since escriuText ends each line with CR LF, the last one
// included. The later ones compare the list of lines before it is joined.
TEST(TemplateWriter, EmptyPanelModelAndUnmodifiedPartial)
{
    TemplateRig r;
    // An unmodified screen: line 1 and the panel model line only.
    EXPECT_EQ(tables::escriuText(r.linies(true)),
              QByteArray("PLANTILLA PARCIAL\r\n1590=Estandar ") + kDescCentral.toLatin1() + "\r\n");
    const QStringList completa = r.linies(false);
    EXPECT_EQ(completa.first(), "PLANTILLA COMPLETA");
    EXPECT_EQ(TemplateRig::amb(completa, "1590="), QStringList{"1590=Estandar " + kDescCentral});
    // ECentral is changed but not marked, and the partial template still carries the new text: the
    // 1590 line does not depend on a modification mark.
    r.edit("ECentral")->setText("BC600 V2");
    EXPECT_EQ(TemplateRig::amb(r.linies(true), "1590="), QStringList{"1590=BC600 V2 " + kDescCentral});
}

TEST(TemplateWriter, KeyFormsOfTheTables)
{
    TemplateRig r;
    // Arguments run column, row, text. Row 10 gives key 8510, with the row in decimal, and the
    // line break inside the cell must vanish so that the record stays on one line.
    setCellText(r.grid(GridId::SGOperadores), 0, 10, "Movi\r\nstar");
    setCellText(r.grid(GridId::SGOperadores), 1, 10, "apn");
    const QStringList conf = r.linies(false);
    ASSERT_EQ(TemplateRig::amb(conf, "8510=").size(), 1);
    EXPECT_TRUE(TemplateRig::amb(conf, "8510=").first().startsWith("8510=Movistar;apn;;; {"));
    // Operators without a name are never written.
    EXPECT_TRUE(TemplateRig::amb(conf, "8501=").isEmpty());

    // Here the key is a sum: 9100 + 1023 = 10123, so it grows to five digits. The row number is
    // also repeated as the first field of the value.
    setCellText(r.grid(GridId::SGLlistatZonesAgui), 1, 1023, "110");
    setCellText(r.grid(GridId::SGLlistatZonesAgui), 2, 1023, "Pasillo");
    const QStringList agui = r.linies(false, "AE/SA");
    EXPECT_EQ(TemplateRig::amb(agui, "10123=").size(), 1);
    EXPECT_TRUE(TemplateRig::amb(agui, "10123=").value(0).startsWith("10123=1023;110;Pasillo; {"));
    // The empty zones are left out, the filled one after them kept.
    EXPECT_TRUE(TemplateRig::amb(agui, "9101=").isEmpty());

    // This table writes its row in hexadecimal, so row 255 becomes FF and the key 96FF.
    for (int c = 1; c <= 6; ++c)
        setCellText(r.grid(GridId::SGCentralBC600), c, 255, QString::number(c));
    // Only the sixth column is filled, so five empty fields precede it. One filled cell is enough
    // to keep the row, and the separators hold its position.
    setCellText(r.grid(GridId::SGCentralBC600), 6, 3, "Tres");
    const QStringList bc = r.linies(false, "BC600");
    EXPECT_TRUE(TemplateRig::amb(bc, "96FF=").value(0).startsWith("96FF=1;2;3;4;5;6 {"));
    EXPECT_TRUE(TemplateRig::amb(bc, "9603=").value(0).startsWith("9603=;;;;;Tres {"));
    EXPECT_TRUE(TemplateRig::amb(bc, "9601=").isEmpty());
    EXPECT_TRUE(TemplateRig::amb(bc, "9602=").isEmpty());
    EXPECT_TRUE(TemplateRig::amb(bc, "10123=").isEmpty());   // Aguilera's tab is not this one

    const QStringList portes = TemplateRig::claus(r.linies(false, "Puertas"));
    for (const char* k : {"4010", "401B", "401C", "401D", "401E", "401F", "4001", "4004", "4040", "4043"})
        EXPECT_TRUE(portes.contains(k)) << k;
    EXPECT_FALSE(portes.contains("9601"));
}

// Three time edits of one door share one line: B2 gives 4041=1;5;9 and B3 gives 4042. Marking just
// the middle edit must bring out the whole line, with the unmarked values 1 and 9 too.
TEST(TemplateWriter, DoorLinesAndTheHiddenDoorTab)
{
    TemplateRig r;
    r.edit("ETActivantB2")->setText("1");
    r.edit("ETActivatB2")->setText("5");
    r.edit("ETDesactivantB2")->setText("9");
    vermell(r, "ETActivatB2");
    const QStringList l = r.linies(true, "Puertas");
    EXPECT_EQ(TemplateRig::amb(l, "404"), QStringList{"4041=1;5;9 {Tiempo que está abierto, botón 2 }"});
    // The next door's first time edit is still looked at.
    vermell(r, "ETActivantB3");
    // Both marks must be standing here, B2's having outlasted the partial write above; otherwise a
    // missing key below would say nothing about the writer.
    ASSERT_TRUE(esModificat(r.model.data, r.edit("ETActivatB2")));
    ASSERT_TRUE(esModificat(r.model.data, r.edit("ETActivantB3")));
    EXPECT_EQ(TemplateRig::claus(TemplateRig::amb(r.linies(true, "Puertas"), "404")), (QStringList{"4041", "4042"}));

    // With another panel's tab no door line at all.
    for (const QString& central : {QString("BC600"), QString("Cofem"), QString()}) {
        const QStringList k = TemplateRig::claus(r.linies(false, central));
        for (const QString& x : k) {
            // A key with a hexadecimal letter, such as 401B, fails the decimal conversion and
            // yields 0, which slips past the ranges. The 401 prefix check below covers those keys.
            const int n = x.toInt(nullptr, 10);
            EXPECT_FALSE((n >= 4001 && n <= 4004) || (n >= 4040 && n <= 4043)) << x.toStdString();
            EXPECT_FALSE(x.startsWith("401")) << x.toStdString();
        }
    }
}

TEST(TemplateWriter, MacAddressNeverAndPanelEditsOnlyOnTheirTab)
{
    TemplateRig r;
    auto* mac = r.edit("EMAC");
    mac->setText("00:11:22:33:44:55");
    // With the mark set, the partial pass would have a reason to write the address, so its absence
    // shows that the field itself is excluded.
    vermell(r, "EMAC");
    r.edit("EBaudsBC600")->setText("9600");
    r.edit("EBaudsCofem")->setText("4800");
    for (bool parcial : {false, true}) {
        const QStringList l = r.linies(parcial, "BC600");
        EXPECT_TRUE(TemplateRig::amb(l, QString::number(Tag(mac)) + "=").isEmpty());
        EXPECT_TRUE(l.filter("00:11:22").isEmpty());
        // The Cofem rate is filled but unmarked, so the full pass is the telling one: there only
        // the BC600 tab choice keeps it out.
        EXPECT_TRUE(l.filter("=4800 {").isEmpty());
    }
    EXPECT_EQ(TemplateRig::amb(r.linies(false, "BC600"), QString::number(Tag(r.edit("EBaudsBC600"))) + "=9600").size(),
              1);
}

TEST(TemplateWriter, TimeZoneCombo)
{
    TemplateRig r;
    auto* hora = r.find<QComboBox>("CBHora");
    const QString clau = QString::number(Tag(hora)) + "=";
    EXPECT_TRUE(TemplateRig::amb(r.linies(false), clau).isEmpty());   // unselected: no line
    hora->setCurrentIndex(7);
    // Guards the order of the combo's entries. The value keeps just the sign and two-digit hour,
    // so (UTC-03:00) becomes -03.
    ASSERT_TRUE(hora->currentText().startsWith("(UTC-03:00)"));
    EXPECT_TRUE(TemplateRig::amb(r.linies(false), clau).value(0).startsWith(clau + "-03 {"));
    hora->setCurrentIndex(11);
    EXPECT_TRUE(TemplateRig::amb(r.linies(false), clau).value(0).startsWith(clau + "+01 {"));
    EXPECT_TRUE(TemplateRig::amb(r.linies(true), clau).isEmpty());   // not marked
    vermell(r, "CBHora");
    EXPECT_EQ(TemplateRig::amb(r.linies(true), clau).size(), 1);
}

TEST(TemplateWriter, PartialHoldsModifiedRowsAndCheckShadows)
{
    TemplateRig r;
    ConfigData& d = r.model.data;
    // A read row equal to its shadow is not modified; a ticked check column writes its shadow.
    Llegir_StringGrid(r.grid(GridId::SGEntrades), "20;4;1;Pasillo", 3001, d, QString());
    // The record read has the name last, while the template writes it first: 30;5;0;Cocina comes
    // back as Comedor;30;5;0 after the edit below.
    Llegir_StringGrid(r.grid(GridId::SGEntrades), "30;5;0;Cocina", 3002, d, QString());
    // Changing the cell alone makes row 2 differ from its shadow, which is what puts 3002 in the
    // partial template.
    setCellText(r.grid(GridId::SGEntrades), 1, 2, "Comedor");
    const QStringList p = r.linies(true);
    EXPECT_TRUE(TemplateRig::amb(p, "3001=").isEmpty());
    EXPECT_TRUE(TemplateRig::amb(p, "3002=").value(0).startsWith("3002=Comedor;30;5;0 {"));
    EXPECT_TRUE(TemplateRig::amb(r.linies(false), "3001=").value(0).startsWith("3001=Pasillo;20;4;1 {"));
    // Rows of all-empty panel tables are kept in full where the format keeps them.
    EXPECT_EQ(TemplateRig::amb(r.linies(false, "AD600"), "9601=").size(), 1);
    // Contrast with BC600, whose empty row 9601 is left out: for AD600 the empty rows still get
    // their lines.
    EXPECT_EQ(TemplateRig::amb(r.linies(false, "AD600"), "9674=").size(), 1);
}

TEST(TemplateWriter, WriterLeavesTheScreenAsItWas)
{
    TemplateRig r;
    setCellText(r.grid(GridId::SGEntrades), 1, 1, "Uno");
    r.edit("EBaudsBC600")->setText("9600");
    // Taken after the edits, so the final comparison measures the two writes alone.
    const int antes = r.ctx.st.ncampsModificats;
    r.linies(false, "BC600");
    r.linies(true, "BC600");
    EXPECT_EQ(cellText(r.grid(GridId::SGEntrades), 1, 1), "Uno");
    // The cell was set in the grid only. An empty shadow after both writes shows that the writer
    // did not copy screen text into the model.
    EXPECT_EQ(r.model.data.Entrades(1, 1), "");
    EXPECT_FALSE(esModificat(r.model.data, r.edit("EBaudsBC600")));
    EXPECT_EQ(r.ctx.st.ncampsModificats, antes);
}

TEST(TemplateWriter, ValueTheFileCannotHoldIsAnError)
{
    TemplateRig r;
    r.edit("EProgEmpresa") ? r.edit("EProgEmpresa")->setText("x") : void();
    setCellText(r.grid(GridId::SGEntrades), 1, 1, QString::fromUtf8("火災"));
    // Called directly because the error text is needed here, not just the lines.
    const auto res = tables::construeixPlantilla(r.w(), r.model.punters, r.model.data, false, QString());
    EXPECT_FALSE(res.error.isEmpty());
    // The euro sign is outside ISO 8859-1 yet must be accepted, so a plain Latin-1 check in the
    // writer would break this case.
    setCellText(r.grid(GridId::SGEntrades), 1, 1, QString::fromUtf8("Año €"));
    EXPECT_TRUE(tables::construeixPlantilla(r.w(), r.model.punters, r.model.data, false, QString()).error.isEmpty());
}
