/*
 * Carries a signal number from the handler through a non-blocking pipe to a socket notifier, whose
 * slot emits it from the event loop. The pipe belongs to the whole process, so a second object
 * built while one is active stays inactive.
 */
#include "app/StopSignals.h"

#include <QSocketNotifier>

#ifndef Q_OS_WIN
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace korvel {

#ifndef Q_OS_WIN
namespace {

int g_pipe[2] = {-1, -1};

void handler(int signum)
{
    // The write may change errno under the code it interrupted.
    const int saved = errno;
    const unsigned char b = static_cast<unsigned char>(signum);
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &b, 1);
    errno = saved;
}

const int kSenyals[] = {SIGTERM, SIGINT};

} // namespace
#endif

StopSignals::StopSignals(QObject* parent) : QObject(parent)
{
#ifndef Q_OS_WIN
    if (g_pipe[0] >= 0 || ::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    notifier_ = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &StopSignals::llegeix);
    struct sigaction sa = {};
    sa.sa_handler = handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : kSenyals)
        ::sigaction(s, &sa, nullptr);
#endif
}

StopSignals::~StopSignals()
{
#ifndef Q_OS_WIN
    if (!notifier_)
        return;
    // Default handling returns while the pipe is still open, so no handler writes to a closed
    // descriptor.
    struct sigaction sa = {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    for (int s : kSenyals)
        ::sigaction(s, &sa, nullptr);
    delete notifier_;
    notifier_ = nullptr;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
#endif
}

void StopSignals::llegeix()
{
#ifndef Q_OS_WIN
    unsigned char b = 0;
    int last = 0;
    // Signals waiting together give one emission: SIGINT (2) then SIGTERM (15) emits only 15.
    while (::read(g_pipe[0], &b, 1) == 1)
        last = b;
    if (last)
        emit stopRequested(last);
#endif
}

} // namespace korvel
