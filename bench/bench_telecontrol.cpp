// The telecontrol relay's own time per 1 KB piece, each direction: from the AGE44
// socket to the tunnel publish (a counting remote link), and from the tunnel return to
// the AGE44 socket. Target under 1 ms per piece.
#include <benchmark/benchmark.h>
#include "cloud/Telecontrol.h"
#include "core/Context.h"
#include <QApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

using namespace korvel;

namespace {

struct Sink : RemoteLink {
    qint64 bytes = 0;
    void Publica_MQTT(const QString&, const QString&) override {}
    void Publica_MQTT_Array(const QString&, const QByteArray& b) override { bytes += b.size(); }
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
        ctx.remote = &remote;
        ctx.st.connex_remota = QStringLiteral("MQTT");
        ctx.st.identConnectar = QStringLiteral("KV1");
        ctx.st.BidiIP = QStringLiteral("127.0.0.1");
        QTcpServer s;
        s.listen(QHostAddress::LocalHost, 0);
        ctx.st.BidiPort = QString::number(s.serverPort());
        s.close();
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
BENCHMARK(BM_RelayPieceToTunnel)->Unit(benchmark::kMicrosecond);

static void BM_RelayPieceToClient(benchmark::State& state)
{
    Rig& r = rig();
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
BENCHMARK(BM_RelayPieceToClient)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_rig.reset();
    return 0;
}
