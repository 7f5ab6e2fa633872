#pragma once
// Helpers for tests that drive the whole program: settings naming a port, waiting on the
// event loop, reading the status bar.
#include <QString>
#include <functional>

namespace korvel {

class Broker;
class TFPrincipalKorvelES;

// Writes the local settings of the current XDG_CONFIG_HOME with REG2 = port and the
// language setting `idioma` ("SPANISH", "ENGLISH", "FRANCAIS", "PORTUGUES").
void escriuPortAlsAjustos(const QString& port, const QString& idioma = QStringLiteral("SPANISH"));
// Points the program settings at the repository's korvel.ini.
void usaAjustosDelRepositori();
// Processes events until cond() holds or timeoutMs passes; returns cond().
bool esperaFins(const std::function<bool()>& cond, int timeoutMs);
// Lets the program run for `ms` of its own time (shortened by the time scale).
void deixaCorrer(int ms);
QString panellEstat(TFPrincipalKorvelES& w, int i);
// The window's cloud on the database stand-in at `dbUrl`, signed in as `uid`, no gate.
void usaNuvolDeProva(TFPrincipalKorvelES& w, const QString& dbUrl, const QString& uid);
// Chooses the remote link through `broker` and connects to communicator `ident`.
void connectaRemot(TFPrincipalKorvelES& w, const Broker& broker, const QString& ident);
// On: every main window that goes is first given a short while (5 s of program time) to
// become idle, then the running test fails naming what still runs (its ocupacions()).
// The test main of the window tests keeps it on during each test.
void comprovaReposAlTancar(bool on);

} // namespace korvel

#include "support/PtySimulator.h"
#include "core/MessageDlg.h"
#include <gtest/gtest.h>

namespace korvel {

// A test of the whole program against the simulated communicator on a pseudo-terminal:
// the settings name its port, boxes are recorded, the program's waits run 20 times faster.
class ProgramaAmbSimulador : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Position of the first command `cmd` the communicator received from `from` on, or -1.
    int index(const QString& cmd, int from = 0);

    PtySimulator sim;
    RecordingMessageDlg boxes;
};

} // namespace korvel
