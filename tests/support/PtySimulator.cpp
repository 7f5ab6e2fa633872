/*
 * Runs a simulated device on the master side of a pty, using one thread that sleeps in poll(). The
 * thread feeds master input to the device, gathers its output in a pending buffer and writes that
 * back, at a limited rate if one is set. Other threads reach it through an atomic stop flag and a
 * self-pipe, whose byte ends the poll. The mutex guards the descriptors and strings; the thread
 * copies its descriptors once, so they may be closed only after it has been joined.
 */
#include "PtySimulator.h"
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace korvel {

namespace {

qint64 monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool makeRaw(int fd)
{
    termios t {};
    if (tcgetattr(fd, &t) != 0)
        return false;
    cfmakeraw(&t);
    return tcsetattr(fd, TCSANOW, &t) == 0;
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

PtySimulator::PtySimulator() : PtySimulator(Options {}) {}

PtySimulator::PtySimulator(const Options& options) : options_(options)
{
    pace_ = std::max(0, options.bytesPerSecond);
    device_.setNotifier([this] { wake(); });
}

PtySimulator::~PtySimulator()
{
    stop();
    // device_ is declared first and so destroyed last; without this, a late notification would
    // have wake() lock a mutex already gone.
    device_.setNotifier({});
}

bool PtySimulator::start()
{
    if (isRunning())
        return true;
    if (!openPty())
        return false;
    // unplug() leaves the flag set, and a new thread would see it and end at once.
    stopping_ = false;
    thread_ = std::thread([this] { serve(); });
    return true;
}

void PtySimulator::unplug()
{
    if (thread_.joinable()) {
        // Flag first, then the byte. The byte stays in the pipe until read, so a thread just about
        // to poll still wakes and finds the flag.
        stopping_ = true;
        wake();
        thread_.join();
    }
    closePty();
    // The device leaves the system: its path goes with it.
    if (!options_.linkPath.isEmpty())
        ::unlink(options_.linkPath.toLocal8Bit().constData());
}

void PtySimulator::stop()
{
    unplug();
}

bool PtySimulator::replug()
{
    unplug();
    device_.resetSession();
    return start();
}

bool PtySimulator::isRunning() const
{
    return thread_.joinable();
}

QString PtySimulator::devicePath() const
{
    std::lock_guard<std::mutex> g(mu_);
    return path_;
}

QString PtySimulator::errorString() const
{
    std::lock_guard<std::mutex> g(mu_);
    return error_;
}

bool PtySimulator::openPty()
{
    std::lock_guard<std::mutex> g(mu_);
    auto fail = [this](const char* what) {
        // errno is turned into text before the closes below can overwrite it.
        error_ = QString::fromLatin1(what) + ": " + QString::fromLocal8Bit(std::strerror(errno));
        closeFd(master_);
        closeFd(slave_);
        closeFd(wakeRead_);
        closeFd(wakeWrite_);
        path_.clear();
        return false;
    };
    char name[256] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
        return fail("openpty");
    // Our own slave descriptor stays open, so the master never sees a hang-up when the
    // program closes and reopens its port.
    if (!makeRaw(master_) || !makeRaw(slave_))
        return fail("cfmakeraw");
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    if (::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK) != 0)
        return fail("fcntl");
    int p[2];
    if (::pipe2(p, O_NONBLOCK | O_CLOEXEC) != 0)
        return fail("pipe2");
    wakeRead_ = p[0];
    wakeWrite_ = p[1];
    path_ = QString::fromLocal8Bit(name);
    if (!options_.linkPath.isEmpty()) {
        // symlink() refuses an existing name, so a link left by an earlier run has to go first.
        const QByteArray link = options_.linkPath.toLocal8Bit();
        ::unlink(link.constData());
        if (::symlink(name, link.constData()) != 0)
            return fail("symlink");
    }
    error_.clear();
    return true;
}

void PtySimulator::closePty()
{
    std::lock_guard<std::mutex> g(mu_);
    closeFd(master_);
    closeFd(slave_);
    closeFd(wakeRead_);
    closeFd(wakeWrite_);
    path_.clear();
}

void PtySimulator::wake()
{
    std::lock_guard<std::mutex> g(mu_);
    if (wakeWrite_ >= 0) {
        const char c = 1;
        [[maybe_unused]] ssize_t n = ::write(wakeWrite_, &c, 1);  // a full pipe is awake anyway
    }
}

void PtySimulator::serve()
{
    int master, wakeRead;
    {
        std::lock_guard<std::mutex> g(mu_);
        master = master_;
        wakeRead = wakeRead_;
    }
    QByteArray pending;
    double tokens = 0;
    qint64 lastRefill = monotonicMs();
    char buf[4096];

    while (!stopping_) {
        const qint64 now = monotonicMs();
        device_.advanceTo(now);
        pending += device_.takeOutput();

        // -1 sleeps until a descriptor is ready. A due time shortens that: 250 ms ahead gives 250,
        // an overdue one 0, and the 60 s cap keeps the value within int.
        int timeout = -1;
        const qint64 due = device_.nextDueMs();
        if (due >= 0)
            timeout = int(std::clamp<qint64>(due - now, 0, 60000));

        const int pace = pace_;
        bool wantWrite = !pending.isEmpty();
        if (wantWrite && pace > 0) {
            // Token bucket, one token a byte, capped at 10 ms of output: 115.2 tokens at 11520
            // B/s, so a late wake-up causes no long burst. The floor of 1.0 lets paces under 100
            // B/s reach a whole byte at all.
            tokens = std::min(tokens + double(now - lastRefill) * pace / 1000.0,
                              std::max(1.0, pace / 100.0));
            lastRefill = now;
            if (tokens < 1.0) {
                wantWrite = false;
                // Sleeps until a whole token exists, rounded up: 10 ms at 100 B/s with none left.
                // POLLOUT stays off meanwhile, as a writable master would end the poll at once.
                const int wait = std::max(1, int((1.0 - tokens) * 1000.0 / pace + 0.999));
                timeout = timeout < 0 ? wait : std::min(timeout, wait);
            }
        } else {
            // Idle time earns no credit; the next output starts from zero tokens.
            tokens = 0;
            lastRefill = now;
        }

        pollfd fds[2] = {{master, short(POLLIN | (wantWrite ? POLLOUT : 0)), 0},
                         {wakeRead, POLLIN, 0}};
        const int r = ::poll(fds, 2, timeout);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[1].revents & POLLIN)
            while (::read(wakeRead, buf, sizeof buf) > 0) {
            }
        if (fds[0].revents & POLLIN) {
            ssize_t n;
            // The master is non-blocking, so this drains it and then stops. Replies are collected
            // at the top of the next round.
            while ((n = ::read(master, buf, sizeof buf)) > 0)
                device_.receive(QByteArray(buf, int(n)), monotonicMs());
        }
        if (wantWrite && (fds[0].revents & POLLOUT)) {
            qsizetype n = pending.size();
            if (pace > 0)
                n = std::min<qsizetype>(n, qsizetype(tokens));
            const ssize_t w = ::write(master, pending.constData(), size_t(n));
            if (w > 0) {
                pending.remove(0, w);
                if (pace > 0)
                    tokens -= double(w);
            }
        }
        if ((fds[0].revents & (POLLHUP | POLLERR)) && !(fds[0].revents & POLLIN))
            ::usleep(10000);  // cannot happen while our slave is open; do not spin
    }
}

} // namespace korvel
