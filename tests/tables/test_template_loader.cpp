// Applying a template to the programming screen: lookups, the panel check, the values
// of each kind of control, check columns, colours and what is never changed.
#include <gtest/gtest.h>
#include "tables/template_rig.h"
#include "config/Colors.h"
#include "config/EditMarks.h"
#include "config/TableRows.h"

using namespace korvel;
using namespace korvel::test;

namespace {

// A null model leaves the 1590 line out, while an empty one writes the line with no value. The
// panel check tests both, so callers must keep the difference between QString() and "".
QStringList plantilla(const QString& model, const QStringList& linies, bool completa = true)
{
    QStringList l{completa ? "PLANTILLA COMPLETA" : "PLANTILLA PARCIAL"};
    if (!model.isNull())
        l << "1590=" + model + " {Modelo}";
    return l + linies;
}

} // namespace

TEST(TemplateLookup, KeysValuesAndDescriptions)
{
    // The description starts at the last " {" of a line. In 103 the value therefore keeps its own
    // braces and comes out as "con {llave} dentro". For 102 nothing stands before the description,
    // which is a found but empty value, unlike 105, where there is no description either.
    const tables::LlistaPlantilla l({"PLANTILLA PARCIAL", "401c=a;b {x}", "401C=segunda {x}", "102= {vacía}",
                                     "103=con {llave} dentro {desc}", "104=sin descripcion", "1590=Supra {x}",
                                     "105=", "106"});
    struct Cas {
        const char* clau;
        bool trobat;
        const char* valor;
        bool desc;
    } casos[] = {
        {"401C", true, "a;b", true},       // letter case ignored, the first line wins
        {"401c", true, "a;b", true},
        {"102", true, "", true},            // an empty usable value still counts
        {"103", true, "con {llave} dentro", true},
        {"104", true, "sin descripcion", false},
        {"105", false, "", false},          // empty value part: absent
        {"106", false, "", false},          // no "="
        {"107", false, "", false},
    };
    for (const Cas& c : casos) {
        const auto v = l.busca(QString::fromLatin1(c.clau));
        ASSERT_EQ(v.has_value(), c.trobat) << c.clau;
        if (v) {
            EXPECT_EQ(v->valor, QString::fromUtf8(c.valor)) << c.clau;
            EXPECT_EQ(v->ambDescripcio, c.desc) << c.clau;
        }
    }
    EXPECT_FALSE(l.completa());
    EXPECT_EQ(l.model(), "Supra");
    // The model counts only when its line carries a description; without one it reads as empty,
    // and a template with an empty model is refused.
    EXPECT_TRUE(tables::LlistaPlantilla({"PLANTILLA COMPLETA", "1590=Supra"}).model().isEmpty());
    EXPECT_TRUE(tables::LlistaPlantilla({"PLANTILLA COMPLETA"}).completa());
}

TEST(TemplateLoader, PanelCheck)
{
    // Names need not be equal to match: BC216 takes a BC600 template, AGE 44 an AE/SA one and
    // Komttech a Supra one. "Estandar" is accepted for Cofem and for a communicator with no panel
    // name. A missing model is refused even when no panel was identified, so that test does not
    // depend on the comparison.
    struct Cas {
        bool trobat;
        const char* central;     // communicator
        const char* model;       // template; nullptr: no 1590 line
        bool aplicada;
        const char* missatge;
    } casos[] = {
        {true, "BC600", "BC600", true, nullptr},
        {true, "BC216", "BC600", true, nullptr},
        {true, "AGE 44", "AE/SA", true, nullptr},
        {true, "Komttech", "Supra", true, nullptr},
        {true, "Cofem", "Estandar", true, nullptr},
        {true, "Cofem", "BC600", false, "El tipo de central de la plantilla y del equipo no coinciden"},
        {true, "BC600", "AE/SA", false, "El tipo de central de la plantilla y del equipo no coinciden"},
        {true, "MA-2000", "ID3000", false, "El tipo de central de la plantilla y del equipo no coinciden"},
        {true, "", "Estandar", true, nullptr},
        {true, "", "BC600", false, "El tipo de central de la plantilla y del equipo no coinciden"},
        {false, "", "BC600", true, nullptr},      // nothing identified: no check
        {false, "", nullptr, false, "Esta plantilla no es correcta"},
        {true, "BC600", "", false, "Esta plantilla no es correcta"},
    };
    for (const Cas& c : casos) {
        TemplateRig r;
        r.ctx.st.circuittrobat = c.trobat;
        r.ctx.st.central = QString::fromLatin1(c.central);
        const QString model = c.model ? QString::fromLatin1(c.model) : QString();
        QStringList l = plantilla(model, {"102=Empresa {x}"});
        const bool ok = r.aplica(l);
        EXPECT_EQ(ok, c.aplicada) << c.central << " / " << (c.model ? c.model : "-");
        // The text, the imported flag and the return value must agree, so a refused template
        // leaves the field untouched and does not report itself as applied.
        EXPECT_EQ(r.edit("EProgEmpresa")->text() == "Empresa", ok);
        EXPECT_EQ(r.ctx.st.plantillaImportada, ok);
        if (c.missatge) {
            ASSERT_EQ(r.boxes.shown.size(), 1u);
            EXPECT_EQ(r.boxes.shown[0].msg, QString::fromUtf8(c.missatge));
            EXPECT_EQ(r.boxes.shown[0].titol, "ERROR");
            EXPECT_EQ(r.ctx.st.ncampsModificats, 0);
        } else {
            EXPECT_TRUE(r.boxes.shown.empty());
        }
    }
}

TEST(TemplateLoader, TimeZoneValues)
{
    // The list starts at -10, so the index is the offset plus 10: -03 gives 7 and +01 gives 11.
    // Text that is no number ends up on the +01 entry without being reported, whereas numbers
    // outside the list, such as +99 or -11, change nothing and are named as skipped. An empty
    // value changes nothing and is not named.
    struct Cas {
        const char* valor;
        int index;   // -1: left as it was
        bool omes;
    } casos[] = {{"-10", 0, false}, {"+00", 10, false}, {"-03", 7, false}, {"+01", 11, false},
                 {"hola", 11, false}, {"+99", -1, true}, {"-11", -1, true}, {"", -1, false}};
    for (const Cas& c : casos) {
        TemplateRig r;
        auto* hora = r.find<QComboBox>("CBHora");
        QStringList omesos;
        ASSERT_TRUE(r.aplica(plantilla("Estandar", {QString::number(Tag(hora)) + "=" + c.valor + " {Zona}"}), &omesos));
        EXPECT_EQ(hora->currentIndex(), c.index) << c.valor;
        // The mark follows the selection: it is set for the fallback entry too, and stays off
        // wherever the list was left alone.
        EXPECT_EQ(esModificat(r.model.data, hora), c.index >= 0) << c.valor;
        EXPECT_EQ(omesos.contains(QString::number(Tag(hora))), c.omes) << c.valor;
    }
}

TEST(TemplateLoader, ControlsMarkedAndNeverTheModelOrTheMac)
{
    TemplateRig r;
    // The panel shown on screen differs from the template's Supra, to prove that the 1590 line
    // serves for checks only and is not copied into the field.
    r.edit("ECentral")->setText("BC600");
    auto* mac = r.edit("EMAC");
    mac->setText("AA");
    auto* empresa = r.edit("EProgEmpresa");
    ASSERT_NE(empresa, nullptr);
    // A disabled field must still receive its value, and is expected to be enabled afterwards.
    empresa->setEnabled(false);
    QStringList linies{"102=Korvel {x}", QString::number(Tag(mac)) + "=BB {mac}", "103=sin llave",
                       "4040=1;2 {puerta}"};
    ASSERT_TRUE(r.aplica(plantilla("Supra", linies)));
    EXPECT_EQ(empresa->text(), "Korvel");
    EXPECT_TRUE(esModificat(r.model.data, empresa));
    EXPECT_TRUE(empresa->isEnabled());
    EXPECT_EQ(r.edit("ECentral")->text(), "BC600");
    EXPECT_EQ(mac->text(), "AA");
    EXPECT_FALSE(esModificat(r.model.data, mac));
    EXPECT_TRUE(r.edit("EProgInstal")->text().isEmpty());   // a line without " {" is ignored
    EXPECT_FALSE(esModificat(r.model.data, r.edit("EProgInstal")));
    // A door-time line with two fields empties the third edit.
    r.edit("ETDesactivantB1")->setText("9");
    ASSERT_TRUE(r.aplica(plantilla("Supra", linies)));
    EXPECT_EQ(r.edit("ETActivantB1")->text(), "1");
    EXPECT_EQ(r.edit("ETActivatB1")->text(), "2");
    EXPECT_EQ(r.edit("ETDesactivantB1")->text(), "");
    EXPECT_TRUE(esModificat(r.model.data, r.edit("ETDesactivantB1")));
}

TEST(TemplateLoader, CheckBoxesListsAndSkippedValuesNamed)
{
    TemplateRig r;
    ASSERT_FALSE(r.model.punters.PunterCheckBox.isEmpty());
    ASSERT_FALSE(r.model.punters.PunterCheckListBox.isEmpty());
    QCheckBox* cb = r.model.punters.PunterCheckBox[0];
    QCheckBox* cb2 = r.model.punters.PunterCheckBox[1];
    QListWidget* ll = nullptr;
    // Takes the first list with at least three items, since the pattern "101" needs three to show
    // ticked, unticked and ticked.
    for (QListWidget* x : r.model.punters.PunterCheckListBox)
        if (x->count() >= 3 && !ll)
            ll = x;
    ASSERT_NE(ll, nullptr);
    const QString kll = QString::number(Tag(ll));
    QStringList omesos;
    // One line per outcome: "1" ticks the first box, "x" is no valid state and leaves the second
    // box unmarked and named, and "101" sets the list item by item from the left.
    ASSERT_TRUE(r.aplica(plantilla("Estandar", {QString::number(Tag(cb)) + "=1 {a}",
                                                QString::number(Tag(cb2)) + "=x {b}", kll + "=101 {c}",
                                                "3001=Uno;1;2;1 {e}", "9601=1:2;;;;;Mal {f}"}),
                         &omesos));
    EXPECT_TRUE(cb->isChecked());
    EXPECT_TRUE(esModificat(r.model.data, cb));
    EXPECT_FALSE(esModificat(r.model.data, cb2));
    EXPECT_EQ(ll->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(ll->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(ll->item(2)->checkState(), Qt::Checked);
    EXPECT_TRUE(omesos.contains(QString::number(Tag(cb2))));
    EXPECT_FALSE(omesos.contains(kll));
    // More characters than items: skipped and named, the list unchanged.
    TemplateRig r2;
    QStringList omesos2;

    // The list is looked up by name in the second rig because ll belongs to the first one.
    QListWidget* l2 = r2.find<QListWidget>(ll->objectName().toLatin1().constData());
    ASSERT_TRUE(r2.aplica(plantilla("Estandar", {kll + "=" + QString(l2->count() + 1, u'1') + " {c}"}), &omesos2));
    EXPECT_EQ(omesos2, QStringList{kll});
    EXPECT_FALSE(esModificat(r2.model.data, l2));
}

TEST(TemplateLoader, CheckColumnRuleAndApplyingAgain)
{
    TemplateRig r;
    ConfigData& d = r.model.data;
    auto* g = r.grid(GridId::SGEntrades);
    // A row read from the communicator has its text last, while the template puts it first:
    // "20;4;0;Pasillo" and "Pasillo;20;4;0" are the same row. The read also fills the shadow, the
    // copy of last known values that later edits are compared with.
    Llegir_StringGrid(g, "20;4;0;Pasillo", 3001, d, QString());
    const QStringList l = plantilla("Estandar", {"3001=Pasillo;20;4;1 {e}", "3002=Cocina;5;6;0 {e}"});
    ASSERT_TRUE(r.aplica(l));
    EXPECT_EQ(cellText(g, 4, 1), "1");
    // The tick goes from the "0" that was read to "1", so both bits are set. Check columns also
    // copy the new value to their shadow at once, which is why the flag and the mark, not the
    // shadow, carry the change.
    EXPECT_EQ(d.EntradesNO[1], kFlagTicked | kFlagChanged);
    EXPECT_TRUE(d.marked(GridId::SGEntrades, 4, 1));
    EXPECT_EQ(d.Entrades(4, 1), "1");
    EXPECT_EQ(d.Entrades(1, 1), "Pasillo");   // text cells keep their shadow
    EXPECT_EQ(cellText(g, 1, 2), "Cocina");
    // Row 2 was not read and its shadow is empty, so the first column that differs is the text
    // column, 1.
    EXPECT_EQ(modifiedColumn(g, GridId::SGEntrades, d, 2), 1);
    // Again: the value is the shadow's now, bit 1 cleared, the mark kept.
    ASSERT_TRUE(r.aplica(l));
    EXPECT_EQ(d.EntradesNO[1], kFlagTicked);
    EXPECT_TRUE(d.marked(GridId::SGEntrades, 4, 1));
    // A row value without " {" fills the row: one word, the others emptied, the check "0".
    ASSERT_TRUE(r.aplica(plantilla("Estandar", {"3001=Solo"})));
    // Table rows are less strict than single fields: a line with no description is still applied
    // here, whereas the same form is ignored for an edit such as 103.
    EXPECT_EQ(cellText(g, 1, 1), "Solo");
    EXPECT_EQ(cellText(g, 2, 1), "");
    EXPECT_EQ(cellText(g, 3, 1), "");
    EXPECT_EQ(cellText(g, 4, 1), "0");
}

TEST(TemplateLoader, CompleteAgainstPartialColours)
{
    // The expected value is whether the table counts as replaced. The entry, receiver and panel
    // tables do so only for a complete template, but SGInici and SGTamper do for a partial one
    // too, provided their line is present.
    struct Cas {
        bool completa;
        GridId id;
        bool vermell;
    } casos[] = {
        {true, GridId::SGEntrades, true},   {false, GridId::SGEntrades, false},
        {true, GridId::SGCra, true},        {false, GridId::SGCra, false},
        {false, GridId::SGInici, true},     {false, GridId::SGTamper, true},
        {false, GridId::SGTestOpc, false},  // its line is absent
        {true, GridId::SGCentralBC600, true}, {false, GridId::SGCentralBC600, false},
    };
    for (const Cas& c : casos) {
        TemplateRig r;
        r.ctx.st.circuittrobat = true;
        r.ctx.st.central = "BC600";
        // All cases get the same lines, so the results differ only by the kind of template and the
        // table asked about.
        ASSERT_TRUE(r.aplica(plantilla("BC600", {"3001=a;1;2;1 {e}", "3601=a;1;1;1;Ini {i}", "3503=a;1;2;3;4;1 {t}",
                                                 "1131=1 {c}", "9601=10:1;1;1;E1;Uno {b}"},
                                       c.completa)));
        EXPECT_EQ(tableReplaced(r.model.data, r.grid(c.id)), c.vermell) << idx(c.id) << " " << c.completa;
    }
}

TEST(TemplateLoader, PanelTablesPartialChangesOnlyItsRowsCompleteKeepsShadows)
{
    TemplateRig r;
    ConfigData& d = r.model.data;
    r.ctx.st.circuittrobat = true;
    r.ctx.st.central = "BC600";
    auto* g = r.grid(GridId::SGCentralBC600);
    // Fills three rows with matching shadows. For i = 3 the key is 9603 and the value
    // "13:1;1;1;E3;Fila 3", with the colon after the code that the communicator uses and templates
    // do not.
    for (int i = 1; i <= 3; ++i)
        Llegir_StringGrid(g, QStringLiteral("1%1:1;1;1;E%1;Fila %1").arg(i), 9600 + i, d, r.ctx.st.central);
    ASSERT_EQ(cellText(g, 6, 3), "Fila 3");
    // Partial: only row 2 changes; rows 1 and 3 stay as read.
    ASSERT_TRUE(r.aplica(plantilla("BC600", {"9602=20;2;2;2;E9;Nueva {b}"}, false)));
    EXPECT_EQ(cellText(g, 6, 1), "Fila 1");
    EXPECT_EQ(cellText(g, 6, 2), "Nueva");
    EXPECT_EQ(cellText(g, 6, 3), "Fila 3");
    // -1 means that no column of the row differs from its shadow, so the partial template left row
    // 1 unmodified.
    EXPECT_EQ(modifiedColumn(g, GridId::SGCentralBC600, d, 1), -1);
    EXPECT_GE(modifiedColumn(g, GridId::SGCentralBC600, d, 2), 1);
    // Complete: the table is replaced; row 3, absent, keeps its shadow so the write clears it.
    ASSERT_TRUE(r.aplica(plantilla("BC600", {"9601=11;1;1;1;E1;Fila 1 {b}", "9602=20;2;2;2;E9;Nueva {b}"})));
    EXPECT_EQ(cellText(g, 6, 3), "");
    // The emptied cell against the kept "Fila 3" is what makes the row count as modified. If the
    // shadow were emptied with the cell, both would match and the old row would stay in the
    // communicator.
    EXPECT_EQ(d.ABC600(6, 3), "Fila 3");
    EXPECT_GE(modifiedColumn(g, GridId::SGCentralBC600, d, 3), 1);
    EXPECT_GE(modifiedColumn(g, GridId::SGCentralBC600, d, 1), 1);   // the reset emptied its shadow
    EXPECT_TRUE(tableReplaced(r.model.data, g));
}

TEST(TemplateLoader, DoorRowsAndEventTypeSeparator)
{
    TemplateRig r;
    ConfigData& d = r.model.data;
    r.ctx.st.circuittrobat = true;
    r.ctx.st.central = "Puertas";
    QStringList omesos;
    // The two keys are the ends of the range: 4010 is row 1 of the first door table and 401F is
    // row 4 of the fourth. In each, the first value goes to the check column and the rest to the
    // columns after it.
    ASSERT_TRUE(r.aplica(plantilla("Puertas", {"4010=1;E1;5;6 {p}", "401F=0;E2;7;8 {p}"}), &omesos));
    EXPECT_TRUE(omesos.isEmpty());
    EXPECT_EQ(d.ABoto1(1, 1), "1");
    // 3 is ticked plus changed. The 2 expected below for the other row is changed alone: its "0"
    // differs from the empty shadow of a row that was not read.
    EXPECT_EQ(d.ABoto1Opc[1], 3);
    EXPECT_EQ(cellText(r.grid(GridId::SGBoto1), 2, 1), "E1");
    EXPECT_EQ(d.ABoto4(1, 4), "0");
    EXPECT_EQ(d.ABoto4Opc[4], 2);
    EXPECT_TRUE(tableReplaced(r.model.data, r.grid(GridId::SGBoto1)));
    EXPECT_TRUE(tableReplaced(r.model.data, r.grid(GridId::SGBoto4)));
    // Even a complete template does not count as replacing a door table for which it has no line.
    EXPECT_FALSE(tableReplaced(r.model.data, r.grid(GridId::SGBoto2)));

    TemplateRig s;
    s.ctx.st.circuittrobat = true;
    s.ctx.st.central = "Syncro";
    // The communicator's rows use a colon to separate the code from the rest, so a value like
    // "1:2" in the first field would be read back wrongly. The row is skipped whole and named, and
    // the next one is still applied.
    ASSERT_TRUE(s.aplica(plantilla("Syncro", {"9601=1:2;1;1;1;E;Mal {b}", "9602=12;1;1;1;E;Bien {b}"}), &omesos));
    EXPECT_EQ(omesos, QStringList{"9601"});
    EXPECT_EQ(cellText(s.grid(GridId::SGCentralSyncro), 6, 1), "");
    EXPECT_EQ(cellText(s.grid(GridId::SGCentralSyncro), 6, 2), "Bien");
}

TEST(TemplateLoader, BrandTablesByTheTemplatesPanel)
{
    // The key alone does not identify the table: 96FF fills row 255 (hexadecimal FF) of either the
    // MA-2000 or the BC600 table, depending on the template's model. Most cases use a high row to
    // test the end of the key range, and the Cofem table has its text in column 5 instead of 6.
    struct Cas {
        const char* central;
        const char* model;
        const char* linia;
        GridId id;
        int col, row;
        const char* text;
    } casos[] = {
        {"MA-2000", "MA-2000", "96FF=1;2;3;4;5;Ultima {m}", GridId::SGCentralMA2000, 6, 255, "Ultima"},
        {"AGE 44", "AE/SA", "10123=1023;110;Ultima; {z}", GridId::SGLlistatZonesAgui, 2, 1023, "Ultima"},
        {"BC216", "BC600", "96FF=1;2;3;4;5;Ultima {b}", GridId::SGCentralBC600, 6, 255, "Ultima"},
        {"Komttech", "Supra", "9810=1;2;3;4;5;Ultima {s}", GridId::SGCentralSupra, 6, 50, "Ultima"},
        {"Cofem CLVR", "Cofem CLVR", "9701=1;2;3;4;Primera {c}", GridId::SGCentralCofem, 5, 1, "Primera"},
        {"ID3000", "ID3000", "9601=1;2;3;4;5;Primera {i}", GridId::SGCentralID3000, 6, 1, "Primera"},
    };
    for (const Cas& c : casos) {
        TemplateRig r;
        r.ctx.st.circuittrobat = true;
        r.ctx.st.central = c.central;
        ASSERT_TRUE(r.aplica(plantilla(c.model, {c.linia}))) << c.central;
        EXPECT_EQ(cellText(r.grid(c.id), c.col, c.row), c.text) << c.central;
    }
    // Without a communicator an MA-2000 template still fills only its own table.
    TemplateRig r;
    ASSERT_TRUE(r.aplica(plantilla("MA-2000", {"96FF=1;2;3;4;5;Ultima {m}"})));
    EXPECT_EQ(cellText(r.grid(GridId::SGCentralMA2000), 6, 255), "Ultima");
    // The ID3000 table also uses 96 keys, so this would fail if the row went to both tables when
    // no panel is identified.
    EXPECT_TRUE(cellText(r.grid(GridId::SGCentralID3000), 6, 255).isEmpty());
}

TEST(TemplateLoader, OperatorsNeedTheirDescription)
{
    TemplateRig r;
    // The two lines differ in form only by the description. Without it the operator is ignored,
    // unlike an entry row, and its cells stay empty.
    ASSERT_TRUE(r.aplica(plantilla("Estandar", {"8501=Movi;apn;u;p; {o}", "8502=Voda;apn;u;p;"})));
    EXPECT_EQ(cellText(r.grid(GridId::SGOperadores), 0, 1), "Movi");
    EXPECT_EQ(cellText(r.grid(GridId::SGOperadores), 3, 1), "p");
    EXPECT_EQ(cellText(r.grid(GridId::SGOperadores), 0, 2), "");
}

TEST(TemplateLoader, SavedScreenComesBackWhole)
{
    // A screen written as a template and applied to an empty screen gives the same template.
    TemplateRig a;
    a.ctx.st.central = "Puertas";
    a.edit("ECentral")->setText("Puertas");
    // Braces and a non-ASCII letter inside the value check that only the final description is cut
    // off when the text is read back.
    a.edit("EProgEmpresa")->setText(QString::fromUtf8("Con {llaves} y ñ"));
    a.edit("ETActivatB3")->setText("7");
    a.find<QComboBox>("CBHora")->setCurrentIndex(3);
    setCellText(a.grid(GridId::SGEntrades), 1, 5, "Cinco");
    setCellText(a.grid(GridId::SGOperadores), 0, 3, "Tercera");
    setCellText(a.grid(GridId::SGBoto2), 3, 2, "9");
    // Check columns never read hold an empty shadow, which a template gives as "0": once
    // applied to its own screen the template is the screen's.
    a.ctx.st.circuittrobat = true;
    ASSERT_TRUE(a.aplica(a.linies(false, "Puertas")));
    // Taken after the screen was applied to itself, so the comparison starts from "0" and not from
    // empty check cells.
    const QStringList l = a.linies(false, "Puertas");
    TemplateRig b;
    b.ctx.st.circuittrobat = true;
    b.ctx.st.central = "Puertas";
    b.edit("ECentral")->setText("Puertas");
    ASSERT_TRUE(b.aplica(l));
    EXPECT_EQ(b.edit("EProgEmpresa")->text(), QString::fromUtf8("Con {llaves} y ñ"));
    // Writing the second screen out again compares all saved lines at once, including those of
    // controls that are not checked one by one here.
    const QStringList lb = b.linies(false, "Puertas");
    // A different number of lines must stop the test here, since the loop indexes both lists with
    // the same i.
    ASSERT_EQ(lb.size(), l.size());
    for (int i = 0; i < l.size(); ++i)
        EXPECT_EQ(lb[i], l[i]);
}
