#pragma once
// A SimDevice behind a pseudo-terminal pair. The program under test opens devicePath()
// (or the stable linkPath()) as its serial port; the simulator serves the master side
// from a thread of its own with poll(), so it keeps answering while the program
// busy-waits on its user-interface thread. No Qt event loop is involved.
//
//   PtySimulator sim;                 // unpaced, no link
//   sim.device().setModel("BC600");
//   sim.start();                      // false on failure, see errorString()
//   port.setPortName(sim.devicePath());
//   ...
//   sim.unplug();                     // the port hangs up, the link path is gone
//   sim.replug();                     // a new pty (new devicePath, the link path again)
#include "SimDevice.h"
#include <QString>
#include <atomic>
#include <mutex>
#include <thread>

namespace korvel {

class PtySimulator {
public:
    struct Options {
        // Output pace in bytes per second; 0 sends at once. 115200 baud is 11520 B/s.
        int bytesPerSecond = 0;
        // When set, a symbolic link kept pointing at the current slave across replugs.
        QString linkPath;
    };

    PtySimulator();
    explicit PtySimulator(const Options& options);
    ~PtySimulator();
    PtySimulator(const PtySimulator&) = delete;
    PtySimulator& operator=(const PtySimulator&) = delete;

    // The protocol engine; knobs may be set at any time from any thread.
    SimDevice& device() { return device_; }

    // Open the pty and serve it. Returns true when serving (also when already running).
    bool start();
    // Stop serving, close the pty and remove the link. Safe to call twice.
    void stop();
    // Pull the cable: stop serving, close the pty and remove the link (the device path
    // is gone, as a device that leaves the system).
    void unplug();
    // Plug it in again: a new pty served with the same device and the link made again;
    // the partial input line and the frames-on state are dropped. Returns true when serving.
    bool replug();
    bool isRunning() const;

    // The slave's path (such as /dev/pts/7); empty while unplugged.
    QString devicePath() const;
    // The stable link path from the options (empty when none).
    QString linkPath() const { return options_.linkPath; }

    void setBytesPerSecond(int bps) { pace_ = bps < 0 ? 0 : bps; }
    int bytesPerSecond() const { return pace_; }

    QString errorString() const;

private:
    bool openPty();
    void closePty();
    void serve();
    void wake();

    SimDevice device_;
    Options options_;
    std::atomic<int> pace_{0};
    std::atomic<bool> stopping_{false};
    std::thread thread_;
    mutable std::mutex mu_;  // guards the fields below
    int master_ = -1;
    int slave_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    QString path_;
    QString error_;
};

} // namespace korvel
