// Line assembly plus dispatch of a full configuration dump, against the wire rate.
#include <benchmark/benchmark.h>
#include "core/Context.h"
#include "core/LineAssembler.h"
#include "core/ReplyDispatcher.h"
#include <QApplication>

using namespace korvel;

// Measures how fast reply text gets through line splitting and dispatch, given as a multiple of
// the time the same characters need on the wire. A synthetic dump goes through LineAssembler,
// whose onLine callback hands each line to ReplyDispatcher; the remote benchmarks call the
// dispatcher directly. Where lines are counted, the count comes from the dumpLine signal of the
// Context that the dispatcher was given. Callbacks and connections are in place before the timed
// loop starts.
static QString dumpComplet()
{
    QString d;
    // Plain parameters, then table rows of every family, then the read's end line.
    for (int id = 0x100; id < 0x700; ++id)
        d += QStringLiteral("+%1:valor_%2\r").arg(id, 4, 16, QChar(u'0')).arg(id);
    // Rows stop at 254, so row ff is not produced: 9 families of 255 rows give 2,295 lines beside
    // the 1,536 parameters. Family 0x40 with row 10 gives "+400a:1,0,1,Zona 10,0".
    for (int fam : {0x40, 0x80, 0x85, 0x91, 0x92, 0x93, 0x94, 0x96, 0x97})
        for (int row = 0; row < 255; ++row)
            d += QStringLiteral("+%1%2:1,0,1,Zona %3,0\r").arg(fam, 2, 16, QChar(u'0')).arg(row, 2, 16, QChar(u'0')).arg(row);
    d += QStringLiteral("+Xxxx:Ok\r");
    return d;
}

static void BM_AssemblyAndDispatch(benchmark::State& state)
{
    const QString dump = dumpComplet();
    Context ctx;
    ReplyDispatcher d(ctx);
    int lines = 0;
    QObject::connect(&ctx, &Session::dumpLine, [&](const QString&) { ++lines; });
    ctx.st.puntercamp = QStringLiteral("xxx");
    LineAssembler a;
    a.onLine = [&](const QString& l) { d.dispatch(l); };
    a.onLog = [](const QString&) {};
    for (auto _ : state) {
        a.feed(dump);
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * dump.size());
    // 115200 baud, 10 bits a byte.
    const double wire = 11520.0;
    // The wire seconds of all passes together; kIsRate divides them by the measured time, so a
    // value of 20 means twenty times faster than the wire.
    state.counters["x_wire_rate"] = benchmark::Counter(double(dump.size()) / wire * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AssemblyAndDispatch)->Unit(benchmark::kMillisecond);

// One remote message of 100 kB of short pieces, split and dispatched at once.
static void BM_RemoteMessageShortPieces(benchmark::State& state)
{
    QString msg;
    // A piece has 8 characters, so 12,500 of them make exactly 100,000.
    while (msg.size() < 100'000)
        msg += QStringLiteral("+0101:a\r");
    Context ctx;
    ReplyDispatcher d(ctx);
    int lines = 0;
    QObject::connect(&ctx, &Session::dumpLine, [&](const QString&) { ++lines; });
    ctx.st.puntercamp = QStringLiteral("xxx");
    for (auto _ : state) {
        d.dispatchRemoteMessage(msg.left(kMaxLinia));
        // Slices start at multiples of kMaxLinia whatever the text there, so a cut may fall inside
        // a piece; mid returns just what is left for the last one.
        for (qsizetype i = kMaxLinia; i < msg.size(); i += kMaxLinia)
            d.dispatchRemoteMessage(msg.mid(i, kMaxLinia));
        benchmark::DoNotOptimize(lines);
    }
    const double wire = 11520.0;
    state.counters["x_wire_rate"] = benchmark::Counter(double(msg.size()) / wire * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RemoteMessageShortPieces)->Unit(benchmark::kMillisecond);

// The same 100 kB in one message: dropped at once, whatever its shape.
static void BM_RemoteMessageOversized(benchmark::State& state)
{
    // 20 characters repeated 5,000 times give 100,000, the size of the short-piece message above.
    const QString msg = QStringLiteral("\r\r\r+xxxx:Initialized").repeated(5000);
    Context ctx;
    ReplyDispatcher d(ctx);
    for (auto _ : state)
        d.dispatchRemoteMessage(msg);
    const double wire = 11520.0;
    state.counters["x_wire_rate"] = benchmark::Counter(double(msg.size()) / wire * double(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RemoteMessageOversized)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
