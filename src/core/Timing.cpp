#include "core/Timing.h"
#include <QElapsedTimer>
#include <chrono>
#include <cmath>
#include <thread>

namespace korvel {

static double g_scale = 1.0;

double timeScale() { return g_scale; }
void setTimeScale(double factor) { g_scale = factor > 0 ? factor : 1.0; }

static QTime g_inici;
static std::function<qint64()> g_transcorregut;

QTime horaActual()
{
    if (g_transcorregut)
        return g_inici.addMSecs(int(g_transcorregut() % 86'400'000));
    return QTime::currentTime();
}

void posaRellotge(QTime start, std::function<qint64()> elapsedMs)
{
    g_inici = start;
    g_transcorregut = std::move(elapsedMs);
}

int scaledMs(int ms)
{
    if (ms <= 1 || g_scale == 1.0)
        return ms;
    return std::max(1, int(std::lround(ms * g_scale)));
}

// Blocks the calling thread without processing events; it sleeps rather than spins, so
// a wait costs no processor time.
void delay(int ms)
{
    QElapsedTimer t;
    t.start();
    const qint64 wait = scaledMs(ms);
    for (qint64 left = wait - t.elapsed(); left > 0; left = wait - t.elapsed())
        std::this_thread::sleep_for(std::chrono::milliseconds(left));
}

KTimer::KTimer(const QString& name, int intervalMs, bool enabled, QObject* parent)
    : QObject(parent), interval_(intervalMs), enabled_(enabled)
{
    setObjectName(name);
    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (onTimer)
            onTimer();
        emit timeout();
    });
    if (enabled_)
        restart();
}

void KTimer::restart()
{
    timer_.start(scaledMs(interval_ > 0 ? interval_ : 1));
}

void KTimer::setInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    if (enabled_)
        restart();
}

void KTimer::setEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    if (on)
        restart();
    else
        timer_.stop();
}

} // namespace korvel
