// The main window's shell built offscreen: fixed size, menus, status bar, named controls,
// the hidden monitor gesture and the language items.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "support/WindowTest.h"
#include "app/MainWindow.h"
#include "config/Binding.h"
#include "core/MessageDlg.h"
#include "core/Translator.h"
#include "monitor/DisplayTables.h"
#include <QAction>
#include <QComboBox>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

using namespace korvel;

using MainWindowShell = test::WindowTest;

// The window is neither shown nor activated here, so these are the values its construction alone
// leaves.
TEST_F(MainWindowShell, FixedSizeMenusAndStatusBar)
{
    TFPrincipalKorvelES w;
    EXPECT_EQ(w.size(), QSize(921, 631));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(panellEstat(w, 0), "SIN   CONEXION");
    EXPECT_TRUE(panellEstat(w, 1).isEmpty());
    for (const char* n : {"Informacio", "MISistema", "MIIdioma", "MITancarSessio", "MIISortir", "MIEstat", "MIProgramacio",
                          "MIILlegir", "MIIGravar", "MIIDefecte", "MIIImportarPlantilla", "MIICrearplantilla",
                          "MIBuscar", "MIBidi", "MIComunicacio", "MIIComunicacioLocal", "MIIComunicacioRemota", "MIInfo"})
        EXPECT_NE(w.findChild<QAction*>(n), nullptr) << n;
    for (const char* n : {"MIILlegir", "MIIGravar", "MIIDefecte"})
        EXPECT_FALSE(w.findChild<QAction*>(n)->isEnabled()) << n;
    for (const char* n : {"MIIImportarPlantilla", "MIICrearplantilla"})   // templates work without a communicator
        EXPECT_TRUE(w.findChild<QAction*>(n)->isEnabled()) << n;
    EXPECT_FALSE(w.findChild<QAction*>("MIBidi")->isVisible());
    EXPECT_FALSE(w.findChild<QAction*>("MIIComunicacioRemota")->isVisible());
    EXPECT_TRUE(w.findChild<QAction*>("MIIComunicacioLocal")->isChecked());
    for (const char* n : {"SBEstat", "ComLedRX", "ComLedTX", "ComLedRXAgui", "ComLedTXAgui", "PBEstat", "LEstat", "PUSB",
                          "PIP", "CCBPort", "BBConnectarRemot", "PEstat", "PProgramacio", "PEstatKorvel", "REKorvel"})
        EXPECT_NE(w.findChild<QWidget*>(n), nullptr) << n;
    // Each language item carries an integer in its data, keyed here by the item's objectName.
    const QMap<QString, int> tags = {{"LanguageEnglish", 1033}, {"LanguageSpanish", 3082},
                                     {"LanguageFrancais", 1036}, {"LanguagePortugues", 2070}};
    for (auto it = tags.begin(); it != tags.end(); ++it)
        EXPECT_EQ(w.findChild<QAction*>(it.key())->data().toInt(), it.value());
    if (!qEnvironmentVariableIsEmpty("KORVEL_SCREENSHOT"))
        w.grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT"));
}

// Bindings and display tables refer to controls by name and the compiler cannot check those
// strings, so renaming a control without its table entry shows up here.
TEST_F(MainWindowShell, EveryBoundAndDisplayControlIsFound)
{
    TFPrincipalKorvelES w;
    for (const DissenyVinculat& d : taulaDissenyVinculats())
        EXPECT_NE(w.findChild<QWidget*>(QString::fromLatin1(d.nom)), nullptr) << d.nom;
    for (const DisplayTable& t : displayTables())
        for (const QString& n : t.names) {
            // An empty entry stands for no control, so there is nothing to look up.
            if (n.isEmpty())
                continue;
            EXPECT_NE(w.findChild<QWidget*>(n), nullptr) << n.toStdString();
        }
}

TEST_F(MainWindowShell, EleventhClickShowsTheMonitor)
{
    TFPrincipalKorvelES w;
    bool visible = false;
    // The test plays the monitor's part: the window's request sets the flag, and monitorVisible
    // reads it back. Without that answer the window could not tell whether its next request should
    // show or hide.
    QObject::connect(&w, &TFPrincipalKorvelES::monitorVisibilityRequested, &w, [&](bool v) { visible = v; });
    w.monitorVisible = [&] { return visible; };
    // The item has a blank caption: it counts as caption-less.
    for (int i = 0; i < 10; ++i)
        w.InformacioClick();
    EXPECT_FALSE(visible);
    // Ten clicks leave the flag false and this one sets it; the eleven that follow, clicks 12 to
    // 22, must end with it false again.
    w.InformacioClick();
    EXPECT_TRUE(visible);
    for (int i = 0; i < 11; ++i)
        w.InformacioClick();
    EXPECT_FALSE(visible);
}

TEST_F(MainWindowShell, LanguageWithoutModuleChangesNothing)
{
    TFPrincipalKorvelES w;
    const QString before = w.ctx().st.Idioma;
    carpetesModulsIdioma().clear();
    w.SwitchLanguage(w.findChild<QAction*>("LanguageEnglish"));
    EXPECT_EQ(w.ctx().st.Idioma, before);
    EXPECT_FALSE(w.findChild<QAction*>("LanguageEnglish")->isChecked());
    // Spanish is the language the texts are written in, so this switch goes through although the
    // module folders were cleared.
    w.SwitchLanguage(w.findChild<QAction*>("LanguageSpanish"));
    EXPECT_EQ(w.ctx().st.Idioma, "SPANISH");
    EXPECT_TRUE(w.findChild<QAction*>("LanguageSpanish")->isChecked());
}

// A switch after the first activation puts the remote button, the progress bar, the caption
// and the cloud controls back as the first activation leaves them.
TEST_F(MainWindowShell, LanguageSwitchAfterActivationRebuildsTheShell)
{
    TFPrincipalKorvelES w;
    w.FormActivate();
    State& st = w.ctx().st;
    auto* remot = w.findChild<QPushButton*>("BBConnectarRemot");
    auto* pb = w.findChild<QProgressBar*>("PBEstat");
    ASSERT_TRUE(remot && pb);
    // The controls are first put in the state of a link at work, text, visibility and progress
    // alike, so the values checked below can only come from the switch.
    remot->setText("Desconectar");
    remot->show();
    pb->setValue(40);
    pb->show();
    // The caption and the cloud buttons depend on the account, so the token and address are filled
    // in before the switch; the address must then appear between angle brackets after the title.
    st.token = "tok";
    st.EmpresaEmail = "a@b.com";
    // Spanish keeps the literal texts compared below valid, such as "Conectar".
    w.SwitchLanguage(w.findChild<QAction*>("LanguageSpanish"));
    EXPECT_EQ(remot->text(), "Conectar");
    EXPECT_TRUE(remot->isHidden());
    EXPECT_EQ(pb->value(), 0);
    EXPECT_TRUE(pb->isHidden());
    EXPECT_EQ(w.windowTitle(), st.Titol + "        Registrado por:     <a@b.com>");
    for (const char* n : {"BBBuscar", "BBMapa", "BBActualitzar", "BBEvents"}) {
        auto* b = w.findChild<QWidget*>(n);
        ASSERT_TRUE(b) << n;
        EXPECT_TRUE(b->isEnabled()) << n;
    }
    EXPECT_TRUE(w.findChild<QAction*>("MIBuscar")->isEnabled());
}

// The first window lives in its own block so that it is destroyed before the second is built. The
// second starts from what was stored, which shows that the account was emptied there and not just
// in the first window's memory.
TEST_F(MainWindowShell, LogOutEmptiesTheStoredAccount)
{
    {
        TFPrincipalKorvelES w;
        w.ctx().st.EmpresaEmail = "a@b.com";
        w.ctx().st.EmpresaPassword = "x";
        w.show();
        w.MITancarSessioClick();
    }
    TFPrincipalKorvelES again;
    EXPECT_TRUE(again.ctx().st.EmpresaEmail.isEmpty());
    EXPECT_TRUE(again.ctx().st.EmpresaPassword.isEmpty());
}

// A language item ticks itself when clicked; a switch that does not happen leaves the
// marks as they were.
TEST_F(MainWindowShell, LanguageMarksStayWhenTheSwitchDoesNotHappen)
{
    TFPrincipalKorvelES w;
    // Returns the names of the ticked items in a fixed order, so comparing with a one-name list
    // checks both that this item is ticked and that the other three are not.
    auto marks = [&] {
        QStringList on;
        for (const char* n : {"LanguageSpanish", "LanguageEnglish", "LanguagePortugues", "LanguageFrancais"})
            if (w.findChild<QAction*>(n)->isChecked())
                on << n;
        return on;
    };
    // The starting mark is set while the module folders are still in place; they are cleared
    // further down.
    w.findChild<QAction*>("LanguageSpanish")->trigger();
    ASSERT_EQ(marks(), QStringList{"LanguageSpanish"});

    // The last case clicks the item already ticked: the click itself unticks it, so a refusal has
    // to tick it again.
    struct Case {
        const char* name;
        const char* item;
        bool remote;
    } cases[] = {
        {"no module for the language", "LanguageFrancais", false},
        {"refused on the remote link", "LanguageEnglish", true},
        {"refused on the remote link, the same language", "LanguageSpanish", true},
    };
    carpetesModulsIdioma().clear();   // no module for any language
    for (const Case& c : cases) {
        // Both fields are written for each case, so nothing of the previous case's link carries
        // over in the shared window.
        w.ctx().st.connex_remota = c.remote ? QStringLiteral("MQTT") : QString();
        w.ctx().st.circuit = c.remote;
        w.findChild<QAction*>(c.item)->trigger();
        EXPECT_EQ(marks(), QStringList{"LanguageSpanish"}) << c.name;
        EXPECT_EQ(w.ctx().st.Idioma, "SPANISH") << c.name;
    }
    // Two of the three cases are remote, so two boxes are expected; the missing module does not
    // show this text.
    EXPECT_EQ(boxes.count("Antes de cambiar el idioma"), 2);
    // The remote state is taken back while the window still exists, so it is destroyed as one
    // without a remote link.
    w.ctx().st.connex_remota.clear();
    w.ctx().st.circuit = false;
}
