// The update relay's own time per image block: gather and decipher the server's block,
// check it, hand it to the communicator's link, then encipher the next block request.
// The relay's 200 ms wait before each request is not included. Reported beside the wire
// time of the same block at 115200 baud. /1: the program's monitor window (hidden, as at
// start) in the path; /0: without a monitor. Then the assembler on 1 MB of garbage (target
// under 50 ms).
#include <benchmark/benchmark.h>
#include "monitor_in_path.h"
#include "update/UpdateMessages.h"
#include "update/UpdateRelay.h"
#include "update/Xxtea.h"
#include "core/Context.h"
#include <QApplication>
#include <algorithm>

using namespace korvel;

namespace {
struct Sink : RemoteLink {
    qint64 bytes = 0;
    void Publica_MQTT(const QString&, const QString& t) override { bytes += t.size(); }
    void Publica_MQTT_Array(const QString&, const QByteArray& b) override { bytes += b.size(); }
    QString topic_publish_cfg() const override { return QStringLiteral("cfg"); }
    QString topic_publish_sts() const override { return QStringLiteral("sts"); }
    void BConnectarMQTTClick() override {}
    void DesconnectarMQTT() override {}
};
} // namespace

static void BM_RelayOneBlock(benchmark::State& state)
{
    const QByteArray key = "abcde12345";
    QByteArray block("+U01A");
    for (int i = 0; i < 1024; ++i)
        block += char(i & 0xFF);
    const QByteArray wire = xxtea::encrypt(block, key);
    Context ctx;
    Sink sink;
    ctx.st.connex_remota = QStringLiteral("MQTT");
    ctx.remote = &sink;
    MonitorInPath monitor(ctx, state.range(0) != 0);
    state.SetLabel(monitorName(state.range(0) != 0));
    UpdateRelay relay(ctx);
    upd::MessageAssembler in(key);
    for (auto _ : state) {
        in.add(wire);
        QByteArray plain;
        while (in.next(&plain))
            relay.handleServerMessage(plain);
        const QString req = QStringLiteral("+U01B");
        benchmark::DoNotOptimize(upd::classifyDeviceLine(req));
        benchmark::DoNotOptimize(xxtea::encrypt(xxtea::toLink(req), key));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * block.size());
    // 115200 baud, 10 bits a byte: the block's time on the communicator's wire.
    state.counters["wire_ms_per_block"] = block.size() / 11520.0 * 1000.0;
}
BENCHMARK(BM_RelayOneBlock)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

static void BM_AssembleSplitBlock(benchmark::State& state)
{
    const QByteArray key = "abcde12345";
    const QByteArray wire = xxtea::encrypt(QByteArray("+U000") + QByteArray(1024, 'x'), key);
    upd::MessageAssembler in(key);
    for (auto _ : state) {
        in.add(wire.left(500));
        QByteArray plain;
        benchmark::DoNotOptimize(in.next(&plain));
        in.add(wire.mid(500));
        benchmark::DoNotOptimize(in.next(&plain));
    }
}
BENCHMARK(BM_AssembleSplitBlock)->Unit(benchmark::kMicrosecond);

// A server sending garbage: 1 MB that begins no message, in one read and in 1 kB reads.
// The assembler's own time must stay under 50 ms and its buffer within one message.
static void garbage(benchmark::State& state, int readSize)
{
    const QByteArray key = "abcde12345";
    QByteArray junk(1 << 20, '\0');
    uint32_t x = 12345;
    for (char& c : junk) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    int most = 0;
    for (auto _ : state) {
        upd::MessageAssembler in(key);
        for (int off = 0; off < junk.size(); off += readSize) {
            in.add(junk.mid(off, readSize));
            most = std::max(most, in.pending());
        }
        QByteArray plain;
        benchmark::DoNotOptimize(in.next(&plain));
        benchmark::DoNotOptimize(in.abandon());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * junk.size());
    state.counters["most_pending_bytes"] = most;
}
static void BM_AssembleGarbageOneRead(benchmark::State& state) { garbage(state, 1 << 20); }
BENCHMARK(BM_AssembleGarbageOneRead)->Unit(benchmark::kMillisecond);
static void BM_AssembleGarbage1kReads(benchmark::State& state) { garbage(state, 1024); }
BENCHMARK(BM_AssembleGarbage1kReads)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
