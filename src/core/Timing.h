#pragma once
// Time seam: every wait and timer interval of the program goes through here, so tests
// can shorten them all at once without touching the program's numbers.
#include <QObject>
#include <QTime>
#include <QTimer>
#include <functional>

namespace korvel {

// Factor applied to every wait and timer interval (1.0 in the program).
double timeScale();
void setTimeScale(double factor);
int scaledMs(int ms);

// The monitor log's clock: a cheap monotonic instant in milliseconds, and the time of
// day of an instant, the clock being anchored once to the wall clock.
qint64 monotonicMs();
QTime timeOfDay(qint64 instant);
// Test seam: from now on instants are what `elapsedMs` returns and instant 0 is `start`;
// an empty function gives the system clock back.
void setClock(QTime start, std::function<qint64()> elapsedMs);

// Busy wait in milliseconds without processing events (blocks the UI thread).
void delay(int ms);

// A timer with the semantics of the original's timers: setting the interval it already
// has, or enabling it while enabled, does not restart it.
class KTimer : public QObject {
    Q_OBJECT
public:
    explicit KTimer(const QString& name, int intervalMs, bool enabled, QObject* parent = nullptr);
    void setInterval(int ms);
    int interval() const { return interval_; }
    void setEnabled(bool on);
    bool enabled() const { return enabled_; }
    // While held, ticks are not run; one missed tick runs after the release, if still enabled.
    void setHeld(bool on);
    std::function<void()> onTimer;
signals:
    void timeout();
private:
    void restart();
    void tick();
    QTimer timer_;
    int interval_;
    bool enabled_;
    bool held_ = false;
    bool missed_ = false;
};

} // namespace korvel
