#include "AppHarness.h"
#include "Broker.h"
#include "../cloud/CloudTestUtil.h"
#include "cloud/CloudGate.h"
#include "app/MainWindow.h"
#include "core/LinkSupervisor.h"
#include "core/LocalSettings.h"
#include "core/MqttLink.h"
#include "core/ProgramSettings.h"
#include "core/Timing.h"
#include <algorithm>
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace korvel {

QString panellEstat(TFPrincipalKorvelES& w, int i)
{
    return w.ctx().status.panel(i);
}

void usaNuvolDeProva(TFPrincipalKorvelES& w, const QString& dbUrl, const QString& uid)
{
    w.cloudGate = nullptr;
    CloudClient& c = w.cloud().client();
    c.setConfig(test::dbOnly(dbUrl));
    c.setSession(test::fakeToken(uid), QString(), uid);
    // The status holds its own token, so it is filled after setSession has given the client one.
    w.ctx().st.token = c.token();
}

void connectaRemot(TFPrincipalKorvelES& w, const Broker& broker, const QString& ident)
{
    w.mqtt().setConfig({broker.host(), broker.port(), broker.user(), broker.password()});
    w.ctx().st.CodiReg = QStringLiteral("uid-test");
    w.findChild<QAction*>("MIIComunicacioRemota")->setVisible(true);
    w.supervisor().MIIComunicacioRemotaClick();
    // The click handler takes no argument; the communicator to connect to is passed through the
    // shared status.
    w.ctx().st.identConnectar = ident;
    w.supervisor().BBConnectarRemotClick();
}

void comprovaReposAlTancar(bool on)
{
    if (!on) {
        TFPrincipalKorvelES::abansDeTancar() = nullptr;
        return;
    }
    TFPrincipalKorvelES::abansDeTancar() = [](TFPrincipalKorvelES& w) {
        // At the fixture's scale of 0.05 the 5000 ms shrink to 250, so the floor of 500 ms
        // applies.
        if (esperaFins([&w] { return w.ocupacions().isEmpty(); }, std::max(scaledMs(5000), 500)))
            return;
        ADD_FAILURE() << "the session is not idle at the end of the test: "
                      << w.ocupacions().join(QStringLiteral(", ")).toStdString();
    };
}

void ProgramaAmbSimulador::SetUp()
{
    ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
    qputenv("KORVEL_EXTRA_PORTS", sim.devicePath().toLocal8Bit());
    escriuPortAlsAjustos(sim.devicePath());
    setMessageDlgBackend(&boxes);
    setTimeScale(0.05);
}

void ProgramaAmbSimulador::TearDown()
{
    setTimeScale(1.0);
    // `boxes` is a member of the fixture and must not stay registered once the fixture is
    // destroyed.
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
