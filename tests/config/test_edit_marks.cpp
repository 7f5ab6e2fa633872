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

using namespace korvel;

TEST(ModifiedMark, PaintsOnceAndCountsOnce)
{
    State st;
    QLineEdit e;
    EXPECT_FALSE(esModificat(&e));
    EXPECT_TRUE(marcaModificat(st, &e));
    EXPECT_TRUE(esModificat(&e));
    EXPECT_EQ(colors::background(&e), colors::red);
    EXPECT_FALSE(marcaModificat(st, &e));
    EXPECT_EQ(st.ncampsModificats, 1);
    EXPECT_FALSE(marcaModificat(st, nullptr));
    EXPECT_FALSE(esModificat(nullptr));
}

TEST(ModifiedMark, AfterReadColourPerControl)
{
    QLineEdit edit, readOnly;
    readOnly.setReadOnly(true);
    QCheckBox box;
    QListWidget list;
    QComboBox combo;
    QTableWidget grid;
    const struct { QWidget* w; QColor c; bool enables; } cases[] = {
        {&edit, colors::window(), true},          {&readOnly, colors::inactiveCaption, true},
        {&box, colors::page, true},             {&list, colors::page, true},
        {&combo, colors::window(), true},         {&grid, colors::window(), false},
    };
    for (const auto& c : cases) {
        c.w->setEnabled(false);
        posaMarcaEdicio(c.w, MarcaEdicio::Modificat);
        posaColorDespresLectura(c.w);
        EXPECT_EQ(colors::background(c.w), c.c) << c.w->metaObject()->className();
        EXPECT_FALSE(esModificat(c.w));
        EXPECT_EQ(c.w->isEnabled(), c.enables) << c.w->metaObject()->className();
    }
}

// ---- Behaviours of the programming view --------------------------------------------------

#include "reader_rig.h"
#include "support/ProbeLanguage.h"
#include "config/ProgramacioView.h"
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

TEST(EditChange, UserTypingMarksOnceAndOnlyWithACommunicator)
{
    ReaderRig r("Syncro");
    auto* e = r.c<QLineEdit>("EProgEmpresa");
    e->setText("Korvel");                  // set by the program: no mark
    EXPECT_FALSE(esModificat(e));
    QTest::keyClicks(e, "ab");
    EXPECT_TRUE(esModificat(e));
    EXPECT_EQ(r.st().ncampsModificats, 1);
    QTest::keyClicks(e, "c");
    EXPECT_EQ(r.st().ncampsModificats, 1);
    // The hidden port field counts too.
    QTest::keyClicks(r.c<QLineEdit>("ETempsCom"), "5");
    EXPECT_EQ(r.st().ncampsModificats, 2);

    auto* tel = r.c<QLineEdit>("EProgTel");
    r.st().circuit = false;
    QTest::keyClicks(tel, "6");
    EXPECT_FALSE(esModificat(tel));
    r.st().circuit = true;
    r.ctx().status.setBusy(true);
    QTest::keyClicks(tel, "6");
    EXPECT_FALSE(esModificat(tel));
    r.ctx().status.setBusy(false);
    EXPECT_EQ(r.st().ncampsModificats, 2);
}

TEST(EditChange, CheckBoxesAndThePartsList)
{
    ReaderRig r("Syncro");
    auto* dhcp = r.c<QCheckBox>("CBConfigADSLDHCP");
    dhcp->click();
    EXPECT_TRUE(esModificat(dhcp));
    EXPECT_EQ(r.st().ncampsModificats, 1);
    // A refused parameter cannot be ticked.
    auto* hexa = r.c<QCheckBox>("CBHexaCra");
    posaMarcaEdicio(hexa, MarcaEdicio::Refusat);
    hexa->click();
    EXPECT_FALSE(hexa->isChecked());
    EXPECT_FALSE(esModificat(hexa));
    r.marks.CLBPartsActivesClick();
    r.marks.CLBPartsActivesClick();
    EXPECT_TRUE(esModificat(r.c("CLBPartsActives")));
    EXPECT_EQ(r.st().ncampsModificats, 2);
}

TEST(FieldHelpers, AddressesCodeAndPassword)
{
    ReaderRig r("AD600");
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
    for (const auto& [text, boxes] : {std::pair{"123", 1}, std::pair{"", 1}, std::pair{"1234", 1}, std::pair{"1", 2}}) {
        codi->setText(QLatin1String(text));
        EditMarks::ECodiProgExit(codi);
        EXPECT_EQ(r.boxes.count("demasiado corto"), boxes) << text;
    }
    auto* pass = r.c<QLineEdit>("EEMailPassword");
    const auto abans = pass->echoMode();
    r.c<QPushButton>("BBPassword")->click();
    EXPECT_NE(pass->echoMode(), abans);
    r.c<QPushButton>("BBPassword")->click();
    EXPECT_EQ(pass->echoMode(), abans);
}

TEST(FieldHelpers, HiddenGesturesOnTheEleventhClick)
{
    ReaderRig r("Syncro");
    const struct { const char* label; const char* edit; int State::*comptador; } gestos[] = {
        {"LMac", "EMAC", &State::picarMac}, {"LCentral", "ECentral", &State::picarCentral},
        {"Label142", "ECentral", &State::picarCentral}};
    for (const auto& g : gestos) {
        auto* e = r.c<QLineEdit>(g.edit);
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
    EXPECT_EQ(t.height(), r.c("BBLlegirPag")->height());
    tabs->grab();   // the drawing runs

    const int usuari = tabs->indexOf(r.c("TSUsuari"));
    auto headerAt = [&](const char* n) { return r.c(n)->isHidden() ? -1 : r.c(n)->x(); };
    struct Cas { bool entrades, sortides; int ent, sor, sis; bool sortidesEnt; } cases[] = {
        {false, false, 10, 195, 380, true},
        {true, true, -1, -1, 10, true},
        {true, false, -1, 10, 195, false},
    };
    for (const Cas& c : cases) {
        r.c("PEntradesNoDisp")->setVisible(c.entrades);
        r.c("PSortidesNoDisp")->setVisible(c.sortides);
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
    test::ProbeLanguage modul;
    EXPECT_EQ(titolPestanyaCentral(QStringLiteral("Puertas"), QString()), QStringLiteral("EN:Accesos"));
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
    r.marks.PCProgramacioChange();
    EXPECT_TRUE(r.c("PEntrades")->isHidden());
    EXPECT_TRUE(r.c("PSortides")->isHidden());
    EXPECT_EQ(r.c("PSistema")->x(), 10);
    r.c("PEntradesNoDisp")->hide();
    r.c("PSortidesNoDisp")->hide();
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
    EXPECT_EQ(r.remot.texts.indexOf("zq+INf"), r.remot.texts.indexOf("zq+cdp=4321") + 1);
}

TEST(ProgrammingTabs, SwitchWithoutARead)
{
    const struct { const char* central; const char* tab; } cases[] = {
        {"BC600", "TSCentralBC600"}, {"AE/SA", "TSCentralAguilera"}, {"Puertas", "TSPortes"},
        {"Komttech", "TSCentralSupra"}, {"Cofem-A", "TSCentralZafir"}, {"MA2000", "TSCentralID3000"},
        {"C-TecXFP", "TSCentralCtec"}, {"JadeBird", "TSCentralJadeBird"}, {"MA-2000", "TSCentralMA2000"},
        {"Otra", nullptr},
    };
    ReaderRig r("Syncro");
    for (const auto& c : cases) {
        r.st().panelmostrat = "Estat";
        r.st().central = QLatin1String(c.central);
        emit r.ctx().programmingViewRequested();
        EXPECT_EQ(r.st().panelmostrat, "Programacio");
        for (const QString& ts : ProgramacioView::nomsPestanyes().mid(3))
            EXPECT_EQ(TabVisible(r.c(ts.toLatin1().constData())), c.tab && ts == QLatin1String(c.tab))
                << c.central << " " << ts.toStdString();
    }
    EXPECT_EQ(r.remot.count("zq+Xxxx"), 0);
    // Already in the view: nothing changes.
    r.st().central = "Syncro";
    r.marks.PassarPanelProgramacio();
    EXPECT_FALSE(TabVisible(r.c("TSCentralSyncro")));
}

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
    EXPECT_EQ(r.w.focusWidget(), codi);
    EXPECT_EQ(codi->echoMode(), QLineEdit::Password);

    codi->setText("123");
    r.c<QPushButton>("BBDesbloqueigAcceptar")->click();
    EXPECT_EQ(r.boxes.count("demasiado corto"), 1);
    EXPECT_FALSE(panel->isHidden());
    EXPECT_TRUE(r.remot.texts.filter("cdp").isEmpty());

    codi->setText("1234");
    r.c<QPushButton>("BBDesbloqueigAcceptar")->click();
    EXPECT_EQ(r.remot.count("zq+cdp=1234"), 1);
    EXPECT_EQ(r.remot.texts.indexOf("zq+INf"), r.remot.texts.indexOf("zq+cdp=1234") + 1);
    EXPECT_EQ(r.boxes.count("Comprobando el código de acceso"), 1);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(codi->text(), "");

    r.st().protegit = false;
    r.marks.unlock().MostraDesbloqueig();
    codi->setText("99");
    r.c<QPushButton>("BBDesbloqueigCancellar")->click();
    EXPECT_TRUE(r.st().protegit);
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(codi->text(), "");
}
