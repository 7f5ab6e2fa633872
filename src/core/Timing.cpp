/*
 * Multiplies waits and timer intervals by one shared factor and turns monotonic instants into
 * times of day. Both clock functions measure from the same anchor, or from the replacement set by
 * setClock. KTimer wraps a repeating QTimer and funnels its ticks through one place, where a hold
 * can postpone them.
 */
#include "core/Timing.h"
#include <QElapsedTimer>
#include <chrono>
#include <cmath>
#include <thread>

namespace korvel {

static double g_scale = 1.0;

double timeScale() { return g_scale; }
void setTimeScale(double factor) { g_scale = factor > 0 ? factor : 1.0; }

namespace {
QTime g_inici;
std::function<qint64()> g_transcorregut;

struct Ancora {
    std::chrono::steady_clock::time_point mono = std::chrono::steady_clock::now();
    QTime hora = QTime::currentTime();
};
const Ancora& ancora()
{
    // Built on first use, so instant 0 is the first call that needs the anchor.
    static const Ancora a;
    return a;
}
} // namespace

qint64 monotonicMs()
{
    if (g_transcorregut)
        return g_transcorregut();
    const Ancora& a = ancora();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - a.mono).count();
}

QTime timeOfDay(qint64 instant)
{
    const QTime inici = g_transcorregut ? g_inici : ancora().hora;
    // The remainder fits an int, and addMSecs wraps at midnight: start 23:59:59 with instant 2000
    // gives 00:00:01.
    return inici.addMSecs(int(instant % 86'400'000));
}

void setClock(QTime start, std::function<qint64()> elapsedMs)
{
    g_inici = start;
    g_transcorregut = std::move(elapsedMs);
}

int scaledMs(int ms)
{
    if (ms <= 1 || g_scale == 1.0)
        return ms;
    // A wait above 1 ms never shrinks to 0: 100 ms at factor 0.001 rounds to 0 and becomes 1.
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
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    if (enabled_)
        restart();
}

void KTimer::tick()
{
    // However many ticks fall within a hold, they leave a single flag.
    if (held_) {
        missed_ = true;
        return;
    }
    if (onTimer)
        onTimer();
    emit timeout();
}

void KTimer::setHeld(bool on)
{
    if (on == held_)
        return;
    held_ = on;
    if (on || !missed_)
        return;
    missed_ = false;
    // Queued to the event loop, so the late tick does not run inside the caller; the state is
    // checked again by then.
    QTimer::singleShot(0, this, [this] {
        if (enabled_ && !held_)
            tick();
    });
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
