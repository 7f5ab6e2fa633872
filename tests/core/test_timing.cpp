/*
 * Drives real timers against the wall clock, pumping the Qt event loop by hand, and checks how
 * setInterval, setEnabled and the time scale change when callbacks and waits end.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include "core/Timing.h"

using namespace korvel;

// Setting the interval a running timer already has must not restart it, or frequent
// replies would keep a timer from ever firing.
TEST(KTimer, SameIntervalDoesNotRestart)
{
    KTimer t("t", 200, true);
    int fired = 0;
    t.onTimer = [&] { ++fired; };
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 450) {
        t.setInterval(200);
        t.setEnabled(true);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    // Periods of 200 ms end near 200 and 400, inside the 450 ms loop; a restart on each pass would
    // leave the count at zero.
    EXPECT_GE(fired, 2);
}

TEST(KTimer, NewIntervalRestarts)
{
    KTimer t("t", 10000, true);
    int fired = 0;
    t.onTimer = [&] { ++fired; };
    t.setInterval(20);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_GE(fired, 3);
    t.setEnabled(false);
    const int before = fired;
    clock.restart();
    while (clock.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(fired, before);
}

TEST(Timing, DelayIsScaled)
{
    setTimeScale(0.01);
    QElapsedTimer clock;
    clock.start();
    delay(5000);
    // 5000 ms at a scale of 0.01 is a real wait of about 50 ms.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_GE(clock.elapsed(), 40);
    setTimeScale(1.0);
}
