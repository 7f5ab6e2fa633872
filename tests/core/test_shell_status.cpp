/*
 * Checks that the shell's status keeps its flags apart from the texts shown in its panels.
 * setConnected() and setReading() raise a flag and write the matching panel, while a later
 * setPanel() on that panel drops the flag. The remote-disconnect flag is outside this rule. A
 * probe language changes the texts to show that the flags do not depend on wording.
 */
#include <gtest/gtest.h>
#include "support/ProbeLanguage.h"
#include "core/ShellStatus.h"
#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

using namespace korvel;

// The flags are set by their own calls; a panel text set otherwise ends them, whatever
// it reads.
TEST(ShellStatus, FlagsComeFromTheirCallsNotFromTexts)
{
    ShellStatus s;
    QSignalSpy panels(&s, &ShellStatus::panelChanged);
    s.setPanel(0, ShellStatus::kConectado);
    // The very text that setConnected() shows does not raise the flag.
    EXPECT_FALSE(s.connected());
    s.setConnected();
    EXPECT_TRUE(s.connected());
    EXPECT_EQ(s.panel(0), "CONECTADO");
    s.setPanel(0, "SIN   CONEXION");
    EXPECT_FALSE(s.connected());

    s.setPanel(1, ShellStatus::kLeyendo);
    EXPECT_FALSE(s.reading());
    s.setReading();
    EXPECT_TRUE(s.reading());
    s.setPanel(1, QString());
    EXPECT_FALSE(s.reading());
    s.setPanel(2, "x");
    s.setPanel(3, "ignored");
    // Five setPanel() calls on panels 0 to 2 plus setConnected() and setReading() make seven;
    // panel 3 does not exist and emits nothing.
    EXPECT_EQ(panels.count(), 7);

    EXPECT_FALSE(s.updateRunning());
    s.setUpdateRunning(true);
    EXPECT_TRUE(s.updateRunning());

    QSignalSpy busy(&s, &ShellStatus::busyChanged);
    s.setBusy(true);
    EXPECT_TRUE(s.busy());
    s.setBusy(false);
    EXPECT_FALSE(s.busy());
    EXPECT_EQ(busy.count(), 2);
}

TEST(ShellStatus, OneListOfWhatIsLockedWhileBusy)
{
    const QStringList& l = ShellStatus::lockedWhileBusy();
    EXPECT_EQ(l.size(), 12);
    for (const char* n : {"BBLlegirEstat", "MISistema", "MIProgramacio", "MIComunicacio", "MIInfo"})
        EXPECT_TRUE(l.contains(QLatin1String(n))) << n;
}

// Another language shows its own panel texts; the flags do not change with them.
TEST(ShellStatus, PanelsInTheLanguageFlagsTheSame)
{
    ShellStatus s;
    {
        test::ProbeLanguage modul;
        s.setConnected();
        s.setReading();
        EXPECT_EQ(s.panel(0), "EN:CONECTADO");
        EXPECT_EQ(s.panel(1), "EN:Leyendo");
        EXPECT_TRUE(s.connected());
        EXPECT_TRUE(s.reading());
        s.setRemoteDisconnect(true);
        s.setPanel(0, QStringLiteral("x"));
        EXPECT_TRUE(s.remoteDisconnect());   // no panel text ends it
    }
    // The probe language has gone with its scope, so the same call now writes the untranslated
    // text.
    s.setConnected();
    EXPECT_EQ(s.panel(0), "CONECTADO");
}
