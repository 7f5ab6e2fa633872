#include "AppHarness.h"
#include "app/MainWindow.h"
#include "core/LocalSettings.h"
#include "core/ProgramSettings.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

namespace korvel {

void usaAjustosDelRepositori()
{
    const QString ini = QStringLiteral(KORVEL_SOURCE_DIR) + QStringLiteral("/resources/korvel.ini");
    qputenv("KORVEL_CONFIG", ini.toLocal8Bit());
    ProgramSettings::instance().setPath(ini);
}

void escriuPortAlsAjustos(const QString& port)
{
    usaAjustosDelRepositori();
    auto s = openLocalSettings();
    s->clear();
    State st;
    st.Titol = titolPrograma();
    st.ComUSB = port;
    st.BidiPort = QStringLiteral("2021");
    st.Idioma = QStringLiteral("SPANISH");
    GuardarConfigInicial(st, *s);
    s->sync();
}

bool esperaFins(const std::function<bool()>& cond, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

QString panellEstat(TFPrincipalKorvelES& w, int i)
{
    return w.ctx().status.panel(i);
}

} // namespace korvel

#include "core/Timing.h"

namespace korvel {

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

void deixaCorrer(int ms)
{
    esperaFins([] { return false; }, scaledMs(ms));
}

} // namespace korvel
