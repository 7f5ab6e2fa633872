// The simulated communicator behind a pseudo-terminal, reached with plain POSIX calls the
// way a serial port is.
#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QTemporaryDir>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include "support/PtySimulator.h"

using namespace korvel;

namespace {

// The program's end of the cable.
class Port {
public:
    explicit Port(const QString& path)
    {
        // O_NOCTTY keeps the device from becoming the controlling terminal of the test process,
        // and O_NONBLOCK lets a read without data return at once.
        fd_ = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd_ >= 0) {
            termios t {};
            tcgetattr(fd_, &t);
            // Raw mode turns off echo, line buffering and the translation of carriage returns to
            // newlines; the protocol ends its lines with a carriage return, which has to arrive
            // unchanged.
            cfmakeraw(&t);
            tcsetattr(fd_, TCSANOW, &t);
        }
    }
    ~Port() { close(); }
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        // Makes a second close harmless, as the destructor calls it again.
        fd_ = -1;
    }
    bool isOpen() const { return fd_ >= 0; }
    void send(const QByteArray& b) { ASSERT_EQ(::write(fd_, b.constData(), b.size()), b.size()); }

    // Read until `until` says enough or `ms` pass; a hang-up ends the read too.
    QByteArray read(int ms, const std::function<bool(const QByteArray&)>& until = {})
    {
        QByteArray got;
        QElapsedTimer t;
        t.start();
        // The condition is tested before each wait, so the read stops as soon as enough has come.
        while (t.elapsed() < ms && !(until && until(got))) {
            pollfd p {fd_, POLLIN, 0};
            // Waits in steps of 10 ms so that the time limit is looked at even when nothing
            // arrives.
            if (::poll(&p, 1, 10) <= 0)
                continue;
            char buf[4096];
            const ssize_t n = ::read(fd_, buf, sizeof buf);
            if (n > 0)
                got.append(buf, int(n));
            else if (p.revents & (POLLHUP | POLLERR)) {
                // Reached only when the read gave no bytes, so data still queued before the
                // hang-up is returned first.
                hungUp_ = true;
                break;
            }
        }
        return got;
    }
    // On a timeout it returns what has arrived so far, so a failed comparison shows the partial
    // text.
    QByteArray readUntil(const QByteArray& tail, int ms = 3000)
    {
        return read(ms, [&](const QByteArray& b) { return b.endsWith(tail); });
    }
    bool hungUp() const { return hungUp_; }

private:
    int fd_ = -1;
    bool hungUp_ = false;
};

// The condition is tried before the clock is looked at, so one that already holds succeeds without
// a wait. Needed where the simulator's own thread makes the change.
bool waitFor(const std::function<bool()>& cond, int ms = 3000)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > ms)
            return false;
        ::usleep(2000);
    }
    return true;
}

} // namespace

TEST(PtySimulator, AnswersTheVersionRequest)
{
    PtySimulator sim;
    ASSERT_TRUE(sim.start()) << sim.errorString().toStdString();
    EXPECT_TRUE(sim.isRunning());
    EXPECT_TRUE(sim.devicePath().startsWith("/dev/")) << sim.devicePath().toStdString();

    Port port(sim.devicePath());
    ASSERT_TRUE(port.isOpen());
    port.send("\rzq+ver\r");
    EXPECT_EQ(port.readUntil("\r"), "+ver:Korvel_v8.7.12,KRV0000001,Syncro\r");
    EXPECT_TRUE(sim.device().received("zq+ver"));

    // A dump comes out whole, in order.
    sim.device().setParams({{"0102", "Demo"}, {"8501", "A;B;C;D;"}});
    port.send("\rzq+Xxxx\r");
    // Waiting for "x:Ok\r" instead of a bare carriage return keeps the read going past the ends of
    // the parameter lines.
    EXPECT_EQ(port.readUntil("x:Ok\r"), "+0102:Demo\r+8501:A;B;C;D;\r+Xxxx:Ok\r");

    // Bytes split anywhere still make one command.
    port.send("\rzq+0");
    ::usleep(20000);
    port.send("102=Nueva\r");
    EXPECT_EQ(port.readUntil("\r"), "+0102:Nueva\r");
    EXPECT_EQ(sim.device().param("0102"), "Nueva");
}

TEST(PtySimulator, SilentDeviceSendsNothing)
{
    PtySimulator sim;
    ASSERT_TRUE(sim.start());
    sim.device().setSilent(true);
    Port port(sim.devicePath());
    port.send("\rzq+ver\r\rzq+INf\r");
    // A silent device still records commands. Waiting for the second one makes sure both were
    // handled before the 200 ms without an answer are measured.
    ASSERT_TRUE(waitFor([&] { return sim.device().received("zq+INf"); }));
    EXPECT_EQ(port.read(200), "");
    sim.device().setSilent(false);
    port.send("\rzq+vEr\r");
    // The next answer has to belong to zq+vEr: the two commands received while silent are not
    // answered late.
    EXPECT_EQ(port.readUntil("\r").left(5), "+vEr:");
}

TEST(PtySimulator, StatusFramesAndPushedBytes)
{
    PtySimulator sim;
    // At 40 ms a frame, three frames take little more than a tenth of the 3 seconds allowed below.
    sim.device().setFrameInterval(40);
    sim.device().setRecord("2", "2x");
    ASSERT_TRUE(sim.start());
    Port port(sim.devicePath());
    port.send("\rzq+INf\r");
    const QByteArray got = port.read(3000, [](const QByteArray& b) { return b.count("{#2x}") >= 3; });
    EXPECT_TRUE(got.startsWith("+Inf:Enabled\r{#2x}")) << got.toStdString();
    EXPECT_GE(got.count("{#2x}"), 3);

    port.send("\rzq+inf\r");
    EXPECT_TRUE(port.readUntil("+inf:Disabled\r").endsWith("+inf:Disabled\r"));
    port.read(100);  // a frame may have crossed the command
    // 150 ms is longer than three frame intervals, so an empty read shows that the frames have
    // stopped.
    EXPECT_EQ(port.read(150), "");

    // Pushed from the test thread, the serving thread wakes up for it.
    sim.device().pushFrame({SimDevice::doorRecord(2, "Obert")});
    EXPECT_EQ(port.readUntil("}"), "{#PObert2}");
    sim.device().pushRaw("+U1234\r");
    EXPECT_EQ(port.readUntil("\r"), "+U1234\r");
}

TEST(PtySimulator, UnplugAndReplug)
{
    QTemporaryDir dir;
    PtySimulator::Options o;
    // The link gives the program a fixed path, while the terminal behind it may get another name
    // after a replug.
    o.linkPath = dir.filePath("ttyKorvel");
    PtySimulator sim(o);
    ASSERT_TRUE(sim.start());
    EXPECT_EQ(QFileInfo(o.linkPath).symLinkTarget(), sim.devicePath());

    {
        Port port(o.linkPath);
        ASSERT_TRUE(port.isOpen());
        port.send("\rzq+INf\r");
        EXPECT_TRUE(port.readUntil("}").startsWith("+Inf:Enabled\r"));

        sim.unplug();
        EXPECT_FALSE(sim.isRunning());
        EXPECT_TRUE(sim.devicePath().isEmpty());
        EXPECT_FALSE(QFileInfo(o.linkPath).isSymLink());   // the device path is gone
        // The text is not needed; the read is what makes the port notice the hang-up.
        port.read(1000);
        EXPECT_TRUE(port.hungUp());
    }

    ASSERT_TRUE(sim.replug());
    EXPECT_FALSE(sim.device().framesOn());  // a new session
    EXPECT_EQ(QFileInfo(o.linkPath).symLinkTarget(), sim.devicePath());
    Port port(o.linkPath);
    ASSERT_TRUE(port.isOpen());
    port.send("\rzq+ver\r");
    EXPECT_EQ(port.readUntil("\r").left(5), "+ver:");

    sim.stop();
    // exists() follows the link and is false for one whose target is gone, so isSymLink is asked
    // as well to show that the link itself was removed.
    EXPECT_FALSE(QFileInfo::exists(o.linkPath) || QFileInfo(o.linkPath).isSymLink());
}

// The program may close its port and open it again; the device keeps serving.
TEST(PtySimulator, SurvivesThePortBeingReopened)
{
    PtySimulator sim;
    ASSERT_TRUE(sim.start());
    // The Port closes at the end of each pass, so the simulator sees its other end go away three
    // times and must keep answering on the same device path.
    for (int i = 0; i < 3; ++i) {
        Port port(sim.devicePath());
        ASSERT_TRUE(port.isOpen());
        port.send("\rzq+ver\r");
        EXPECT_EQ(port.readUntil("\r").left(5), "+ver:") << i;
    }
}

TEST(PtySimulator, PacedOutputTakesItsTime)
{
    PtySimulator::Options o;
    o.bytesPerSecond = 4000;
    PtySimulator sim(o);
    ASSERT_TRUE(sim.start());
    Port port(sim.devicePath());
    const QByteArray block(400, 'a');
    QElapsedTimer t;
    t.start();
    sim.device().pushRaw(block + "\r");
    EXPECT_EQ(port.readUntil("\r"), block + "\r");
    // 401 bytes at 4000 B/s cannot arrive in much less than 100 ms.
    EXPECT_GE(t.elapsed(), 80);

    // A rate of 0 still sends: the block has to arrive whole, with no time measured for it.
    sim.setBytesPerSecond(0);
    EXPECT_EQ(sim.bytesPerSecond(), 0);
    sim.device().pushRaw(block + "\r");
    EXPECT_EQ(port.readUntil("\r"), block + "\r");
}

// The program opens the device with Qt's serial port and its settings.
TEST(PtySimulator, OpensAsASerialPort)
{
    PtySimulator sim;
    ASSERT_TRUE(sim.start());
    QSerialPort port;
    port.setPortName(sim.devicePath());
    ASSERT_TRUE(port.open(QIODevice::ReadWrite)) << port.errorString().toStdString();
    port.setBaudRate(115200);
    port.setDataBits(QSerialPort::Data8);
    port.setParity(QSerialPort::NoParity);
    port.setStopBits(QSerialPort::OneStop);
    port.setFlowControl(QSerialPort::NoFlowControl);
    port.clear(QSerialPort::AllDirections);
    port.write("\rzq+vEr\r");
    ASSERT_TRUE(port.waitForBytesWritten(1000));
    QByteArray got;
    QElapsedTimer t;
    t.start();
    // No event loop runs here, so the port has to be waited on explicitly; the answer may come in
    // several parts, which are joined until the carriage return.
    while (!got.endsWith('\r') && t.elapsed() < 3000)
        if (port.waitForReadyRead(50))
            got += port.readAll();
    // Upper and lower case matter in the command: zq+vEr gives four fields here, while zq+ver
    // gives three.
    EXPECT_EQ(got, "+vEr:Korvel_v8.7.12,KRV0000001,HW3.1,1111\r");
}
