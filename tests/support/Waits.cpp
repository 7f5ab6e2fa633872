// The harness helpers that need no window: settings naming a port, waiting on the event loop.
#include "AppHarness.h"
#include "core/Helpers.h"
#include "core/LocalSettings.h"
#include "core/ProgramSettings.h"
#include "core/Timing.h"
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

// Clears the stored settings first, so keys from an earlier test don't survive; State fields not
// set here are saved with their defaults. An empty port means none chosen.
void escriuPortAlsAjustos(const QString& port, const QString& idioma)
{
    usaAjustosDelRepositori();
    auto s = openLocalSettings();
    s->clear();
    State st;
    st.Titol = titolPrograma();
    st.ComUSB = port;
    st.BidiPort = QStringLiteral("2021");
    st.Idioma = idioma;
    GuardarConfigInicial(st, *s);
    s->sync();
}

bool esperaFins(const std::function<bool()>& cond, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    // The condition is tested before the clock, so one already true succeeds even with a timeout
    // of 0. It runs again on each turn and must bear repetition.
    while (!cond()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

void deixaCorrer(int ms)
{
    // A condition that is never true makes the wait last its full, scaled time.
    esperaFins([] { return false; }, scaledMs(ms));
}

} // namespace korvel
