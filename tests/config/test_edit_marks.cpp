// The modified mark and the after-read colours.
#include <gtest/gtest.h>
#include "config/Colors.h"
#include "config/EditMarks.h"
#include "config/UnlockPanel.h"
#include "core/State.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <optional>

using namespace korvel;

// The first marcaModificat call on a control sets the mark, paints the red, raises
// ncampsModificats and returns true. Later calls on the same control return false and change
// nothing, so the counter holds modified fields, not edits.
TEST(ModifiedMark, PaintsOnceAndCountsOnce)
{
    State st;
    ConfigData d;
    QLineEdit e;
    e.setObjectName("EProgEmpresa");
    EXPECT_FALSE(esModificat(d, &e));
    EXPECT_TRUE(marcaModificat(st, d, &e));
    EXPECT_TRUE(esModificat(d, &e));
    EXPECT_EQ(d.editMark("EProgEmpresa"), MarcaEdicio::Modificat);
    EXPECT_EQ(colors::background(&e), colors::red);
    EXPECT_FALSE(marcaModificat(st, d, &e));
    EXPECT_EQ(st.ncampsModificats, 1);
    // A null control is accepted by both functions: it is never modified, cannot be marked and
    // leaves the counter at 1.
    EXPECT_FALSE(marcaModificat(st, d, nullptr));
    EXPECT_FALSE(esModificat(d, nullptr));
    EXPECT_EQ(st.ncampsModificats, 1);
}

// posaColorDespresLectura takes the mark out of the data and gives the control a background that
// depends on its kind and, for a line edit, on whether it is read-only.
TEST(ModifiedMark, AfterReadColourPerControl)
{
    ConfigData d;
    QLineEdit edit, readOnly;
    readOnly.setReadOnly(true);
    QCheckBox box;
    QListWidget list;
    QComboBox combo;
    QTableWidget grid;
    // The two line edits differ in the read-only flag alone, which is what selects inactiveCaption
    // over the window colour. The grid is the one kind that is not enabled again.
    const struct { QWidget* w; const char* nom; QColor c; bool enables; } cases[] = {
        {&edit, "EProgEmpresa", colors::window(), true},      {&readOnly, "EMAC", colors::inactiveCaption, true},
        {&box, "CBHexaCra", colors::page, true},              {&list, "CLBPartsActives", colors::page, true},
        {&combo, "CBHora", colors::window(), true},           {&grid, "SGCentralSyncro", colors::window(), false},
    };
    for (const auto& c : cases) {
        c.w->setObjectName(QLatin1String(c.nom));
        // Starting disabled makes the last check of the loop meaningful: an enabled control at the
        // end was enabled by posaColorDespresLectura.
        c.w->setEnabled(false);
        posaMarcaEdicio(d, c.w, MarcaEdicio::Modificat);
        // Without this check the later EXPECT_FALSE would also pass for a control that had never
        // been marked.
        ASSERT_TRUE(esModificat(d, c.w)) << c.nom;
        posaColorDespresLectura(d, c.w);
        EXPECT_EQ(colors::background(c.w), c.c) << c.nom;
        EXPECT_FALSE(esModificat(d, c.w)) << c.nom;
        EXPECT_EQ(d.editMark(QLatin1String(c.nom)), MarcaEdicio::Cap) << c.nom;
        EXPECT_EQ(c.w->isEnabled(), c.enables) << c.nom;
    }
    // The six cases share one ConfigData, so a zero here also shows that no mark was left behind
    // under another name.
    EXPECT_EQ(d.editMarkCount(MarcaEdicio::Modificat), 0);
}

// The mark is what ConfigData holds for the control's name: its colour only shows it, and
// the control itself carries nothing.
TEST(ModifiedMark, KeptInTheDataNotOnTheControl)
{
    // A colour other than the mark's red, so a control can be marked and not look it.
    const QColor blau(0x7D, 0xB8, 0xFF);
    // The steps run in field order: the mark is set first, then the hand-made background goes over
    // it. An empty color means that the background must be the one the control had at the start.
    const struct Cas {
        const char* cas;
        const char* nom;                 // "" for an unnamed control
        MarcaEdicio posada;              // set through posaMarcaEdicio (Cap: none set)
        std::optional<QColor> aMa;       // background set by hand afterwards
        MarcaEdicio esperada;
        std::optional<QColor> color;     // the background expected at the end
    } cases[] = {
        {"red by hand is no mark", "EProgEmpresa", MarcaEdicio::Cap, colors::red, MarcaEdicio::Cap, colors::red},
        {"a mark survives a repaint", "EProgEmpresa", MarcaEdicio::Modificat, blau, MarcaEdicio::Modificat, blau},
        {"a refusal survives red", "CBHexaCra", MarcaEdicio::Refusat, colors::red, MarcaEdicio::Refusat, colors::red},
        {"a refusal is shown", "CBHexaCra", MarcaEdicio::Refusat, std::nullopt, MarcaEdicio::Refusat,
         colors::buttonFace()},
        {"unnamed: no mark, no red", "", MarcaEdicio::Modificat, std::nullopt, MarcaEdicio::Cap, std::nullopt},
        {"unnamed: no refusal", "", MarcaEdicio::Refusat, std::nullopt, MarcaEdicio::Cap, std::nullopt},
    };
    for (const Cas& c : cases) {
        // Several cases use the same control name, so they need a new ConfigData each time; a
        // shared one would carry the mark of one case into the next.
        ConfigData d;
        QLineEdit e;
        e.setObjectName(QLatin1String(c.nom));
        // Read before any mark is set, as the reference for the unnamed cases, which must not be
        // repainted.
        const QColor abans = colors::background(&e);
        // A Qt dynamic property would be the easy place to hide a mark on a widget. Comparing the
        // list before and after shows that none is added.
        const auto propietats = e.dynamicPropertyNames();
        // Cap is skipped rather than set, so the first case has a background painted red by hand
        // and a ConfigData that was never touched.
        if (c.posada != MarcaEdicio::Cap)
            posaMarcaEdicio(d, &e, c.posada);
        if (c.aMa)
            colors::setBackground(&e, *c.aMa);
        EXPECT_EQ(marcaEdicio(d, &e), c.esperada) << c.cas;
        EXPECT_EQ(esModificat(d, &e), c.esperada == MarcaEdicio::Modificat) << c.cas;
        EXPECT_EQ(colors::background(&e), c.color.value_or(abans)) << c.cas;
        EXPECT_EQ(e.dynamicPropertyNames(), propietats) << c.cas;
        // Cap is the absence of a mark and is not counted, hence 0. For the other values exactly
        // one entry is expected: a refused CBHexaCra gives one Refusat.
        EXPECT_EQ(d.editMarkCount(c.esperada), c.esperada == MarcaEdicio::Cap ? 0 : 1) << c.cas;
    }

    // An unnamed control is never counted; without a mark it still takes its colour.
    State st;
    ConfigData d;
    QLineEdit senseNom;
    EXPECT_FALSE(marcaModificat(st, d, &senseNom));
    EXPECT_EQ(st.ncampsModificats, 0);
    // With an explicit colour and Cap there is nothing to store, so the missing name does not
    // matter and the colour is applied.
    posaMarcaEdicio(d, &senseNom, MarcaEdicio::Cap, blau);
    EXPECT_EQ(colors::background(&senseNom), blau);

    // Two configurations do not share their marks.
    QLineEdit e;
    e.setObjectName("EProgTel");
    // The same control is asked about in both configurations. The mark made in d is not seen
    // through altra, although the red is on the shared widget.
    ConfigData altra;
    EXPECT_TRUE(marcaModificat(st, d, &e));
    EXPECT_TRUE(esModificat(d, &e));
    EXPECT_FALSE(esModificat(altra, &e));
}

// ---- Behaviours of the programming view --------------------------------------------------

#include "reader_rig.h"
#include "support/ProbeLanguage.h"
#include "config/PageResets.h"
#include "config/ProgramacioView.h"
#include "config/TableRows.h"
#include <functional>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// An edit becomes a mark when it comes from the user, while circuit is true and the status is not
// busy. Qt emits textEdited for typed keys but not for setText, which is the difference the first
// two steps depend on.
TEST(EditChange, UserTypingMarksOnceAndOnlyWithACommunicator)
{
    ReaderRig r("Syncro");
    auto* e = r.c<QLineEdit>("EProgEmpresa");
    e->setText("Korvel");                  // set by the program: no mark
    EXPECT_FALSE(esModificat(r.data(), e));
    // Two key presses give two edits: the first one marks the field, the second finds it marked,
    // and the counter stays at 1.
    QTest::keyClicks(e, "ab");
    EXPECT_TRUE(esModificat(r.data(), e));
    EXPECT_EQ(r.st().ncampsModificats, 1);
    QTest::keyClicks(e, "c");
    EXPECT_EQ(r.st().ncampsModificats, 1);
    // The hidden port field counts too.
    QTest::keyClicks(r.c<QLineEdit>("ETempsCom"), "5");
    EXPECT_EQ(r.st().ncampsModificats, 2);

    auto* tel = r.c<QLineEdit>("EProgTel");
    // The two blocking conditions are tried one at a time on a field that has no mark yet. First
    // circuit is false while the status is idle.
    r.st().circuit = false;
    QTest::keyClicks(tel, "6");
    EXPECT_FALSE(esModificat(r.data(), tel));
    r.st().circuit = true;
    // Circuit is true again by now, so the busy status is the one thing left that can stop the
    // mark.
    r.ctx().status.setBusy(true);
    QTest::keyClicks(tel, "6");
    EXPECT_FALSE(esModificat(r.data(), tel));
    r.ctx().status.setBusy(false);
    // Still the two fields marked earlier, EProgEmpresa and ETempsCom; the blocked typing in
    // EProgTel added nothing.
    EXPECT_EQ(r.st().ncampsModificats, 2);
}

// Check boxes are marked through a click and the parts list through its handler, and both feed the
// same counter as the line edits.
TEST(EditChange, CheckBoxesAndThePartsList)
{
    ReaderRig r("Syncro");
    auto* dhcp = r.c<QCheckBox>("CBConfigADSLDHCP");
    // click() toggles the box and emits clicked as a user's click does; setChecked would emit
    // toggled but not clicked.
    dhcp->click();
    EXPECT_TRUE(esModificat(r.data(), dhcp));
    EXPECT_EQ(r.st().ncampsModificats, 1);
    // A refused parameter cannot be ticked.
    auto* hexa = r.c<QCheckBox>("CBHexaCra");
    // The refusal is set directly in the data. The click must then leave the box unticked and must
    // not replace Refusat with Modificat.
    posaMarcaEdicio(r.data(), hexa, MarcaEdicio::Refusat);
    hexa->click();
    EXPECT_FALSE(hexa->isChecked());
    EXPECT_FALSE(esModificat(r.data(), hexa));
    // The handler runs twice to show that the list is counted once. The total of 2 is the DHCP box
    // plus this list; the refused box adds nothing.
    r.marks.CLBPartsActivesClick();
    r.marks.CLBPartsActivesClick();
    EXPECT_TRUE(esModificat(r.data(), r.c("CLBPartsActives")));
    EXPECT_EQ(r.st().ncampsModificats, 2);
}

// Every bound control has a name of its own: the name is where its mark is kept.
TEST(EditChange, BoundControlsHaveNamesOfTheirOwn)
{
    ReaderRig r("Syncro");
    const Punters& p = r.w.model().punters;
    QStringList noms;
    // The tables may have empty slots, which are skipped. The lambda is generic because each table
    // holds pointers to a different control class.
    auto afegeix = [&noms](const auto& taula) {
        for (auto* c : taula)
            if (c)
                noms << c->objectName();
    };
    afegeix(p.PunterEdit);
    afegeix(p.PunterComboBox);
    afegeix(p.PunterCheckListBox);
    afegeix(p.PunterCheckBox);
    afegeix(p.PunterStringGrid);
    // Guards the checks below, which would pass without testing anything if the tables were empty.
    ASSERT_GT(noms.size(), 100);
    // A control without a name cannot hold a mark, so a user's change to it would be lost without
    // notice.
    EXPECT_FALSE(noms.contains(QString()));
    // Gathers each repeated name once, so a failure prints the names at fault. Two controls with
    // one name would share a mark: changing one would make the other count as modified.
    QStringList repetits;
    for (const QString& n : noms)
        if (noms.count(n) > 1 && !repetits.contains(n))
            repetits << n;
    EXPECT_TRUE(repetits.isEmpty()) << repetits.join(u' ').toStdString();
}

// The end of a read and the page reset take the marks out of the data, not only the red.
TEST(EditChange, ResetsClearTheMarksInTheData)
{
    // Each case wraps its reset in a function, so two calls of different shape can go through the
    // same loop. CBHora is listed for the end of a read but not for the page reset.
    const struct {
        const char* cas;
        std::function<void(ReaderRig&)> reset;
        QStringList controls;
    } cases[] = {
        {"end of a read", [](ReaderRig& r) { r.reader.CampsPantallaCLWindow(); },
         {"EProgEmpresa", "CBConfigADSLDHCP", "CLBPartsActives", "CBHora", "SGCentralSyncro"}},
        {"page reset", [](ReaderRig& r) { Esborra_param(&r.w, r.data(), r.st().central); },
         {"EProgEmpresa", "CBConfigADSLDHCP", "CLBPartsActives", "SGCentralSyncro"}},
    };
    for (const auto& c : cases) {
        ReaderRig r("Syncro");
        for (const QString& n : c.controls) {
            QWidget* w = r.c(n.toLatin1().constData());
            ASSERT_NE(w, nullptr) << n.toStdString();
            // Grids get their mark through setTableReplaced, the other controls through
            // marcaModificat. Both end up as Modificat in the same store, as the count after the
            // loop shows.
            if (auto* g = qobject_cast<QTableWidget*>(w))
                setTableReplaced(r.data(), g, true);
            else
                EXPECT_TRUE(marcaModificat(r.st(), r.data(), w)) << n.toStdString();
        }
        // Proves that the marks exist before the reset, 5 in the first case and 4 in the second;
        // otherwise the zero below would mean nothing.
        ASSERT_EQ(r.data().editMarkCount(MarcaEdicio::Modificat), c.controls.size()) << c.cas;
        c.reset(r);
        EXPECT_EQ(r.data().editMarkCount(MarcaEdicio::Modificat), 0) << c.cas;
        // The count covers the data alone. The colours are checked control by control, since a
        // mark could be gone while its red stayed on screen.
        for (const QString& n : c.controls) {
            QWidget* w = r.c(n.toLatin1().constData());
            EXPECT_FALSE(esModificat(r.data(), w)) << c.cas << " " << n.toStdString();
            EXPECT_NE(colors::background(w), colors::red) << c.cas << " " << n.toStdString();
        }
    }
}

// The leave-field handlers are called directly, so the test does not depend on moving the focus
// between widgets.
TEST(FieldHelpers, AddressesCodeAndPassword)
{
    ReaderRig r("AD600");
    // A single digit is padded to two, so "5" becomes "05". Two digits stay as they are, and an
    // empty field stays empty instead of turning into zeros.
    const struct { const char* in; const char* out; } adreces[] = {{"5", "05"}, {"12", "12"}, {"", ""}};
    for (const auto& c : adreces) {
        auto* e = r.c<QLineEdit>("EAdrAD600");
        e->setText(QLatin1String(c.in));
        EditMarks::EAdrecaCofemExit(e);
        EXPECT_EQ(e->text(), c.out) << c.in;
        auto* z = r.c<QLineEdit>("EAdrecaZafir");
        z->setText(QLatin1String(c.in));
        EditMarks::EAdrecaZafirExit(z);
        EXPECT_EQ(z->text(), c.out) << c.in;
    }
    auto* codi = r.c<QLineEdit>("ECodiProg");
    // The second number is the running total of warnings, not the warnings of that step. "123"
    // raises the first; the empty text and "1234" raise none, so it stays at 1; "1" brings it to
    // 2. An empty code is therefore accepted on leaving the field.
    for (const auto& [text, boxes] : {std::pair{"123", 1}, std::pair{"", 1}, std::pair{"1234", 1}, std::pair{"1", 2}}) {
        codi->setText(QLatin1String(text));
        EditMarks::ECodiProgExit(codi);
        EXPECT_EQ(r.boxes.count("demasiado corto"), boxes) << text;
    }
    auto* pass = r.c<QLineEdit>("EEMailPassword");
    // The starting mode is remembered instead of assumed: one click must change it and a second
    // must bring it back.
    const auto abans = pass->echoMode();
    r.c<QPushButton>("BBPassword")->click();
    EXPECT_NE(pass->echoMode(), abans);
    r.c<QPushButton>("BBPassword")->click();
    EXPECT_EQ(pass->echoMode(), abans);
}

// Ten clicks on the label are only counted. The eleventh makes the field writable, enables it and
// sets the counter back to zero, so the gesture can start again.
TEST(FieldHelpers, HiddenGesturesOnTheEleventhClick)
{
    ReaderRig r("Syncro");
    // The counter is given as a pointer to a State member. LCentral and Label142 share both the
    // field and the counter.
    const struct { const char* label; const char* edit; int State::*comptador; } gestos[] = {
        {"LMac", "EMAC", &State::picarMac}, {"LCentral", "ECentral", &State::picarCentral},
        {"Label142", "ECentral", &State::picarCentral}};
    for (const auto& g : gestos) {
        auto* e = r.c<QLineEdit>(g.edit);
        // The field is locked again for each label, because the LCentral round leaves ECentral
        // open for the Label142 round.
        e->setReadOnly(true);
        e->setEnabled(false);
        r.st().*g.comptador = 0;
        for (int i = 0; i < 10; ++i)
            QTest::mouseClick(r.c(g.label), Qt::LeftButton);
        EXPECT_TRUE(e->isReadOnly()) << g.label;
        EXPECT_EQ(r.st().*g.comptador, 10);
        QTest::mouseClick(r.c(g.label), Qt::LeftButton);
        EXPECT_FALSE(e->isReadOnly()) << g.label;
        EXPECT_TRUE(e->isEnabled());
        EXPECT_EQ(r.st().*g.comptador, 0);
    }
}

TEST(ProgrammingTabs, CaptionOfThePanelTab)
{
    // The caption comes from central; ecentral is shown to matter when central is empty. The match
    // is on whole names, not prefixes: "Cofem", "Cofem CLVR" and "Cofem-A" give three different
    // captions. "Cofem CLVR" gives "CLVR" as central but "K-CONECTA" as ecentral, and an unknown
    // name gives an empty caption.
    const struct { const char* central; const char* ecentral; const char* titol; } cases[] = {
        {"AD600", "", "AD600"}, {"Cofem CLVR", "", "CLVR"}, {"Cofem", "", "K-CONECTA"},
        {"BC216", "", "BC600/BC216"}, {"AE/SA", "", "Aguilera"}, {"AGE44", "", "Aguilera"},
        {"AE/C5", "", "Aguilera"}, {"Puertas", "", "Accesos"}, {"Cofem-A", "", "Cofem-A"},
        {"C-TecXFP", "", "C-Tec XFP"}, {"MA-2000", "", "MA-2000"}, {"", "Syncro", "Syncro"},
        {"", "Cofem CLVR", "K-CONECTA"}, {"Otra", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titolPestanyaCentral(QLatin1String(c.central), QLatin1String(c.ecentral)), c.titol) << c.central;
}

TEST(ProgrammingTabs, DrawnSizeAndUsuarioLayout)
{
    ReaderRig r("Syncro");
    auto* tabs = r.c<QTabWidget>("PCProgramacio");
    const QRect t = tabs->tabBar()->tabRect(0);
    EXPECT_EQ(t.width(), 140);
    // The tab height follows the BBLlegirPag button, so a change to that button's size moves the
    // tabs too.
    EXPECT_EQ(t.height(), r.c("BBLlegirPag")->height());
    tabs->grab();   // the drawing runs

    const int usuari = tabs->indexOf(r.c("TSUsuari"));
    // Puts visibility and position into one number, -1 for a hidden header. isHidden reads the
    // widget's own flag, so the result does not depend on the window being on screen.
    auto headerAt = [&](const char* n) { return r.c(n)->isHidden() ? -1 : r.c(n)->x(); };
    // The first two fields show the NoDisp panels, and each one shown takes its header away. The
    // remaining headers close up from the left at 10, 195 and 380, a step of 185: without
    // PEntrades, PSortides moves to 10 and PSistema to 195.
    struct Cas { bool entrades, sortides; int ent, sor, sis; bool sortidesEnt; } cases[] = {
        {false, false, 10, 195, 380, true},
        {true, true, -1, -1, 10, true},
        {true, false, -1, 10, 195, false},
    };
    for (const Cas& c : cases) {
        r.c("PEntradesNoDisp")->setVisible(c.entrades);
        r.c("PSortidesNoDisp")->setVisible(c.sortides);
        // QTabWidget signals a change only when the index differs, so the test leaves the tab and
        // comes back to it.
        tabs->setCurrentIndex(0);
        tabs->setCurrentIndex(usuari);
        r.marks.PCProgramacioChange();
        EXPECT_EQ(headerAt("PEntrades"), c.ent);
        EXPECT_EQ(headerAt("PSortides"), c.sor);
        EXPECT_EQ(headerAt("PSistema"), c.sis);
        EXPECT_EQ(!r.c("SGSortidesEnt")->isHidden(), c.sortidesEnt);
    }
    r.c("PEntradesNoDisp")->hide();
    r.c("PSortidesNoDisp")->hide();
}

// Selecting a header shows its own panel, hides the other one and moves the bold font. PSistema
// has neither of these two panels, so both are hidden.
TEST(ProgrammingTabs, UsuarioSubTabs)
{
    ReaderRig r("Syncro");
    auto shown = [&](const char* n) { return !r.c(n)->isHidden(); };
    auto selected = [&](const char* n) { return r.c(n)->font().bold(); };
    r.marks.PSortidesClick();
    EXPECT_TRUE(shown("PConfigSortides"));
    EXPECT_FALSE(shown("PConfigEntrades"));
    EXPECT_TRUE(selected("PSortides"));
    EXPECT_FALSE(selected("PEntrades"));
    // A real mouse click, unlike the direct handler calls around it, so the connection from the
    // label to its handler is covered as well.
    QTest::mouseClick(r.c("PSistema"), Qt::LeftButton);
    EXPECT_FALSE(shown("PConfigSortides"));
    EXPECT_FALSE(shown("PConfigEntrades"));
    EXPECT_TRUE(selected("PSistema"));
    r.marks.PEntradesClick();
    EXPECT_TRUE(shown("PConfigEntrades"));
    EXPECT_FALSE(shown("PConfigSortides"));
    EXPECT_TRUE(selected("PEntrades"));
    EXPECT_FALSE(selected("PSistema"));
    EXPECT_EQ(r.c<QLabel>("PEntrades")->text(), "ENTRADAS");
}

TEST(ProgrammingTabs, AnotherLanguage)
{
    // Declared before the rig, so it is in force while the rig is built and is destroyed after it.
    test::ProbeLanguage modul;
    EXPECT_EQ(titolPestanyaCentral(QStringLiteral("Puertas"), QString()), QStringLiteral("EN:Accesos"));
    // A panel's model name is the same in every language, whereas the "Puertas" caption is
    // ordinary text and is translated.
    EXPECT_EQ(titolPestanyaCentral(QStringLiteral("AD600"), QString()), QStringLiteral("AD600"));

    ReaderRig r("Syncro");
    auto* tabs = r.c<QTabWidget>("PCProgramacio");
    const int usuari = tabs->indexOf(r.c("TSUsuari"));
    // The captions as the form loader shows them in that language.
    for (int i = 0; i < tabs->count(); ++i)
        tabs->setTabText(i, QStringLiteral("EN:") + tabs->tabText(i));
    r.c("PEntradesNoDisp")->show();
    r.c("PSortidesNoDisp")->show();
    tabs->setCurrentIndex(0);
    tabs->setCurrentIndex(usuari);
    // The layout must work although no tab carries its Spanish caption any more, so the page
    // cannot be recognised by that text.
    r.marks.PCProgramacioChange();
    EXPECT_TRUE(r.c("PEntrades")->isHidden());
    EXPECT_TRUE(r.c("PSortides")->isHidden());
    EXPECT_EQ(r.c("PSistema")->x(), 10);
    r.c("PEntradesNoDisp")->hide();
    r.c("PSortidesNoDisp")->hide();
    // Called again with no change of tab: the positions are worked out anew from the NoDisp
    // panels, and PSistema returns from 10 to 380.
    r.marks.PCProgramacioChange();
    EXPECT_EQ(r.c("PSistema")->x(), 380);
    EXPECT_EQ(r.c<QLabel>("PEntrades")->text(), "EN:ENTRADAS");
    EXPECT_EQ(r.c<QLabel>("PSortides")->text(), "EN:SALIDAS");
    EXPECT_EQ(r.c<QLabel>("PSistema")->text(), "EN:SISTEMA");

    // What goes to the communicator stays as it is.
    r.st().protegit = true;
    r.marks.unlock().MostraDesbloqueig();
    r.c<QLineEdit>("ECodiDesbloqueig")->setText("4321");
    r.c<QPushButton>("BBDesbloqueigAcceptar")->click();
    EXPECT_EQ(r.remot.count("zq+cdp=4321"), 1);
    // indexOf finds the first match, so the first status request on record must come directly
    // after the code.
    EXPECT_EQ(r.remot.texts.indexOf("zq+INf"), r.remot.texts.indexOf("zq+cdp=4321") + 1);
}

// Entering the view picks the panel's tab from central alone, without asking the device for
// anything.
TEST(ProgrammingTabs, SwitchWithoutARead)
{
    // Several names can lead to a tab named after another panel, and similar names can part ways:
    // "MA2000" opens TSCentralID3000 but "MA-2000" opens TSCentralMA2000. A null tab means that
    // none of the checked tabs may be visible.
    const struct { const char* central; const char* tab; } cases[] = {
        {"BC600", "TSCentralBC600"}, {"AE/SA", "TSCentralAguilera"}, {"Puertas", "TSPortes"},
        {"Komttech", "TSCentralSupra"}, {"Cofem-A", "TSCentralZafir"}, {"MA2000", "TSCentralID3000"},
        {"C-TecXFP", "TSCentralCtec"}, {"JadeBird", "TSCentralJadeBird"}, {"MA-2000", "TSCentralMA2000"},
        {"Otra", nullptr},
    };
    // One rig serves all the cases, so each step also checks that the tab of the step before has
    // been hidden again.
    ReaderRig r("Syncro");
    for (const auto& c : cases) {
        // The switch does nothing when panelmostrat is already "Programacio", so the view has to
        // be left before each case.
        r.st().panelmostrat = "Estat";
        r.st().central = QLatin1String(c.central);
        emit r.ctx().programmingViewRequested();
        EXPECT_EQ(r.st().panelmostrat, "Programacio");
        // The first three page names are left out of the check, since they do not depend on the
        // cases above.
        for (const QString& ts : ProgramacioView::nomsPestanyes().mid(3))
            EXPECT_EQ(TabVisible(r.c(ts.toLatin1().constData())), c.tab && ts == QLatin1String(c.tab))
                << c.central << " " << ts.toStdString();
    }
    EXPECT_EQ(r.remot.count("zq+Xxxx"), 0);
    // Already in the view: nothing changes.
    r.st().central = "Syncro";
    // panelmostrat is still "Programacio" after the loop, so the call returns without looking at
    // the new central and the Syncro tab stays hidden.
    r.marks.PassarPanelProgramacio();
    EXPECT_FALSE(TabVisible(r.c("TSCentralSyncro")));
}

// Follows the panel through a refused code, an accepted one and a cancel. After the last two it is
// hidden and the typed code is wiped.
TEST(UnlockPanel, ShortCodesRefusedRightLengthSentNothingKept)
{
    ReaderRig r("Syncro");
    r.st().protegit = true;
    r.marks.unlock().MostraDesbloqueig();
    QWidget* panel = r.c("PBloqueig");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->parentWidget()->objectName(), "PPantalles");
    EXPECT_FALSE(panel->isHidden());
    auto* codi = r.c<QLineEdit>("ECodiDesbloqueig");
    EXPECT_EQ(codi->text(), "");
    // focusWidget on the window gives the child that holds or would receive the focus, so the
    // window need not be active.
    EXPECT_EQ(r.w.focusWidget(), codi);
    EXPECT_EQ(codi->echoMode(), QLineEdit::Password);

    codi->setText("123");
    r.c<QPushButton>("BBDesbloqueigAcceptar")->click();
    EXPECT_EQ(r.boxes.count("demasiado corto"), 1);
    EXPECT_FALSE(panel->isHidden());
    // filter matches part of a text, so this rules out a code command with any value, not just
    // "123".
    EXPECT_TRUE(r.remot.texts.filter("cdp").isEmpty());

    codi->setText("1234");
    r.c<QPushButton>("BBDesbloqueigAcceptar")->click();
    EXPECT_EQ(r.remot.count("zq+cdp=1234"), 1);
    EXPECT_EQ(r.remot.texts.indexOf("zq+INf"), r.remot.texts.indexOf("zq+cdp=1234") + 1);
    EXPECT_EQ(r.boxes.count("Comprobando el código de acceso"), 1);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(codi->text(), "");

    // Cleared first, so that finding it true afterwards shows that cancelling sets protegit
    // itself.
    r.st().protegit = false;
    r.marks.unlock().MostraDesbloqueig();
    codi->setText("99");
    r.c<QPushButton>("BBDesbloqueigCancellar")->click();
    EXPECT_TRUE(r.st().protegit);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(codi->text(), "");
}

// On the serial link the code goes out framed by its leading "\r" alone: the status poll's
// own leading "\r" ends it.
TEST(UnlockPanel, SerialCodeEndsWithTheNextCommand)
{
    ReaderRig r("Syncro");
    RecordingLink serie;
    // The rig's own link is kept and put back at the end. serie is declared after the rig and
    // destroyed before it, so leaving it in place would give the rig a dangling pointer during its
    // own destruction.
    DeviceLink* abans = r.ctx().serialLink;
    r.ctx().serialLink = &serie;
    // With connex_remota empty the traffic goes through serialLink, and the remote record must
    // stay free of the code.
    r.st().connex_remota.clear();
    r.st().protegit = true;
    r.marks.unlock().MostraDesbloqueig();
    r.c<QLineEdit>("ECodiDesbloqueig")->setText("1234");
    r.c<QPushButton>("BBDesbloqueigAcceptar")->click();
    // The code travels as raw bytes and the status request as a command. Comparing whole lists
    // also shows that nothing else was sent either way.
    EXPECT_EQ(serie.raw, QList<QByteArray>{QByteArray("\rzq+cdp=1234")});
    EXPECT_EQ(serie.commands, QStringList{"zq+INf"});
    EXPECT_TRUE(r.remot.texts.filter("cdp").isEmpty());
    r.ctx().serialLink = abans;
}
