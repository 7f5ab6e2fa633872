// The telecontrol relay's own time per 1 KB piece, each direction: from the AGE44
// socket to the tunnel publish (a counting remote link), and from the tunnel return to
// the AGE44 socket. Target under 1 ms per piece. /1: the program's monitor window (hidden,
// as at start) in the path; /0: without a monitor. Then a client flooding 20 MB.
#include <benchmark/benchmark.h>
#include "monitor_in_path.h"
#include "telecontrol/Telecontrol.h"
#include "core/Context.h"
#include "core/MqttLink.h"
#include "core/ui/Info.h"
#include "support/ResidentMemory.h"
#include "support/TelecontrolSite.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

using namespace korvel;

namespace {

struct Sink : RemoteLink {
    qint64 bytes = 0;
    Context* log = nullptr;   // logs each publish as the MQTT link does
    void Publica_MQTT(const QString&, const QString&) override {}
    void Publica_MQTT_Array(const QString& topic, const QByteArray& b) override
    {
        bytes += b.size();
        if (log)
            log->Escriure_REPortserie(
                hexPerLog(QStringLiteral("AGE44 Enviat per MQTT  Topic=") + topic + QStringLiteral("   Info="), b));
    }
    QString topic_publish_cfg() const override { return QStringLiteral("scfg/KV1/."); }
    QString topic_publish_sts() const override { return QStringLiteral("ssts/KV1/."); }
    void BConnectarMQTTClick() override {}
    void DesconnectarMQTT() override {}
};

struct Rig {
    Context ctx;
    Sink remote;
    std::unique_ptr<Telecontrol> t;
    QTcpSocket client;
    Rig()
    {
        test::preparaTelecontrol(ctx, remote);
        t = std::make_unique<Telecontrol>(ctx, nullptr, nullptr);
        t->espera = [](int, std::function<void()> f) { f(); };
        t->ConnexioAGE44();
        client.connectToHost(QHostAddress::LocalHost, t->port());
        client.waitForConnected(3000);
        while (!t->relayed())
            QCoreApplication::processEvents();
    }
};

// Made on first use and destroyed at the end of main, before the application.
std::unique_ptr<Rig> g_rig;

Rig& rig()
{
    if (!g_rig)
        g_rig = std::make_unique<Rig>();
    return *g_rig;
}

} // namespace

static void BM_RelayPieceToTunnel(benchmark::State& state)
{
    Rig& r = rig();
    MonitorInPath monitor(r.ctx, state.range(0) != 0);
    state.SetLabel(monitorName(state.range(0) != 0));
    const QByteArray piece(1024, '\x80');
    for (auto _ : state) {
        const qint64 target = r.remote.bytes + piece.size();
        r.client.write(piece);
        r.client.flush();
        while (r.remote.bytes < target)
            QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * piece.size());
}
BENCHMARK(BM_RelayPieceToTunnel)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

static void BM_RelayPieceToClient(benchmark::State& state)
{
    Rig& r = rig();
    MonitorInPath monitor(r.ctx, state.range(0) != 0);
    state.SetLabel(monitorName(state.range(0) != 0));
    const QByteArray piece(1024, '\x00');
    for (auto _ : state) {
        r.t->escriuClient(piece);
        qint64 got = 0;
        while (got < piece.size()) {
            QCoreApplication::processEvents();
            if (r.client.bytesAvailable() > 0 || r.client.waitForReadyRead(5))
                got += r.client.readAll().size();
        }
    }
    state.SetBytesProcessed(state.iterations() * piece.size());
}
BENCHMARK(BM_RelayPieceToClient)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// A local client floods 20 MB as fast as the PC takes it, from another thread, while the
// monitor window (hidden as at start, or shown) logs the reads. The window's thread must
// never stall more than 100 ms between two ticks of a 10 ms timer, and memory stays bounded.
static void flood(benchmark::State& state, bool monitorShown)
{
    constexpr qint64 kTotal = 20 << 20;
    for (auto _ : state) {
        Context ctx;
        Sink remote;
        remote.log = &ctx;
        test::preparaTelecontrol(ctx, remote);
        TFInfo info(ctx);
        if (monitorShown)
            info.show();
        qint64 lines = 0;
        ctx.logSink = [&](const QString& s) {
            ++lines;
            info.Escriure_REPortserie(s);
        };
        Telecontrol t(ctx, nullptr, nullptr);
        t.espera = [](int, std::function<void()> f) { f(); };
        t.ConnexioAGE44();
        const quint16 port = t.port();
        const qint64 rss0 = test::residentKb();
        qint64 rssMax = rss0;
        std::thread flood([port] {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(port);
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
                std::vector<char> buf(64 << 10, '\x55');
                qint64 sent = 0;
                while (sent < kTotal) {
                    const ssize_t n = ::send(fd, buf.data(), buf.size(), MSG_NOSIGNAL);
                    if (n <= 0)
                        break;
                    sent += n;
                }
            }
            ::close(fd);
        });
        QElapsedTimer clock;
        clock.start();
        qint64 last = 0, worst = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            worst = std::max(worst, now - last);
            last = now;
            rssMax = std::max(rssMax, test::residentKb());
        });
        tick.start(10);
        while (remote.bytes < kTotal && clock.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        flood.join();
        state.counters["relayed_MB"] = double(remote.bytes) / (1 << 20);
        state.counters["worst_gap_ms"] = double(worst);
        state.counters["rss_growth_MB"] = double(rssMax - rss0) / 1024;
        state.counters["log_lines"] = double(lines);
        state.counters["seconds"] = clock.elapsed() / 1000.0;
    }
}
static void BM_ClientFloods20MB_MonitorHidden(benchmark::State& state) { flood(state, false); }
BENCHMARK(BM_ClientFloods20MB_MonitorHidden)->Unit(benchmark::kMillisecond)->Iterations(1);
static void BM_ClientFloods20MB_MonitorShown(benchmark::State& state) { flood(state, true); }
BENCHMARK(BM_ClientFloods20MB_MonitorShown)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_rig.reset();
    return 0;
}
