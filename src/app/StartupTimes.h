#pragma once
// Start-up phases timed for the benchmark: with KORVEL_STARTUP_TIMES=1 the program prints
// them on standard error once the first activation is done. KORVEL_LAUNCH_NS (the launch's
// wall-clock time in nanoseconds, set by the caller) gives the time from launch to main.
#include <QByteArray>
#include <chrono>
#include <cstdio>

namespace korvel::startup {

inline bool actiu()
{
    static const bool on = qEnvironmentVariableIntValue("KORVEL_STARTUP_TIMES") == 1;
    return on;
}

inline qint64 araNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

struct Fases {
    qint64 inici = 0;       // main entered
    qint64 finestra = 0;    // window constructor, ns
    qint64 mostra = 0;      // show, ns
    qint64 activacio = 0;   // first activation, ns
};

inline Fases& fases()
{
    static Fases f;
    return f;
}

inline void imprimeix()
{
    if (!actiu())
        return;
    const Fases& f = fases();
    const qint64 llanc = qgetenv("KORVEL_LAUNCH_NS").toLongLong();
    std::fprintf(stderr, "startup-us main=%lld ctor=%lld show=%lld activate=%lld\n",
                 llanc > 0 ? (f.inici - llanc) / 1000 : -1LL, f.finestra / 1000, f.mostra / 1000, f.activacio / 1000);
}

} // namespace korvel::startup
