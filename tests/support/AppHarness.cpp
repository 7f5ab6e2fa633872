/*
 * Runs the program against a simulated communicator: SetUp starts it, points the environment and
 * settings at its port, records message boxes and shortens waits, and TearDown restores the time
 * scale, box backend and environment.
 */
#include "AppHarness.h"
#include "app/MainWindow.h"
#include "core/LocalSettings.h"
#include "core/ProgramSettings.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace korvel {

QString panellEstat(TFPrincipalKorvelES& w, int i)
{
    return w.ctx().status.panel(i);
}

} // namespace korvel

#include "core/Timing.h"

namespace korvel {

void ProgramaAmbSimulador::SetUp()
{
    // A failure leaves SetUp here, before devicePath() is used; gtest then skips the test body but
    // still calls TearDown.
    ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
    qputenv("KORVEL_EXTRA_PORTS", sim.devicePath().toLocal8Bit());
    escriuPortAlsAjustos(sim.devicePath());
    setMessageDlgBackend(&boxes);
    setTimeScale(0.05);
}

void ProgramaAmbSimulador::TearDown()
{
    setTimeScale(1.0);
    setMessageDlgBackend(nullptr);
    qunsetenv("KORVEL_EXTRA_PORTS");
}

int ProgramaAmbSimulador::index(const QString& cmd, int from)
{
    const QStringList c = sim.device().commands();
    for (int i = from; i < c.size(); ++i)
        if (c[i] == cmd)
            return i;
    return -1;
}


} // namespace korvel
