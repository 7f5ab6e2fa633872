// The monitor log (hidden, "Hexa" unticked) taking large messages: one of 10 MB in one
// line, one of 100 kB of short lines; the log keeps its last lines only ("lines": what
// the window shows once opened). BM_MonitorOpened: opening the window after a hidden
// period of more lines than it keeps, "Hexa" ticked, to the filled and scrolled log.
#include <benchmark/benchmark.h>
#include "core/Context.h"
#include "core/ui/Info.h"
#include <QApplication>
#include <QCheckBox>
#include <QPlainTextEdit>

using namespace korvel;

static void logMessages(benchmark::State& state, const QString& msg)
{
    Context ctx;
    TFInfo w(ctx);
    for (auto _ : state)
        w.Escriure_REPortserie(msg);
    state.SetBytesProcessed(int64_t(state.iterations()) * msg.size());
    w.show();
    state.counters["lines"] = w.REPortserie->document()->blockCount();
}

static void BM_MonitorOpened(benchmark::State& state)
{
    Context ctx;
    TFInfo w(ctx);
    w.CBHexa->setChecked(true);
    for (auto _ : state) {
        state.PauseTiming();
        w.hide();
        for (int i = 0; i < kLiniesLog; ++i)
            w.Escriure_REPortserie(QStringLiteral("ComPortRx --> : +%1:valor\r").arg(i, 4, 16, QChar(u'0')));
        state.ResumeTiming();
        w.show();
        benchmark::DoNotOptimize(w.REPortserie->document()->blockCount());
    }
    state.counters["lines"] = w.REPortserie->document()->blockCount();
}
BENCHMARK(BM_MonitorOpened)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_MonitorOneHugeLine(benchmark::State& state)
{
    logMessages(state, QStringLiteral("RebutIP= ") + QString(10 * 1000 * 1000, u'a'));
}
BENCHMARK(BM_MonitorOneHugeLine)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_MonitorManyShortLines(benchmark::State& state)
{
    QString msg;
    // 8 characters a piece, so the message holds 12,500 short lines.
    while (msg.size() < 100 * 1000)
        msg += QStringLiteral("+0101:x\r");
    logMessages(state, msg);
}
BENCHMARK(BM_MonitorManyShortLines)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_LogLinesOfHugeMessage(benchmark::State& state)
{
    const QString msg = QStringLiteral("RebutIP= ") + QString(10 * 1000 * 1000, u'a');
    // Uses no widget and a fixed time text, so comparing it with BM_MonitorOneHugeLine shows what
    // the window itself costs.
    for (auto _ : state)
        benchmark::DoNotOptimize(liniesLog(msg, QStringLiteral("10:11:12.345")));
}
BENCHMARK(BM_LogLinesOfHugeMessage)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
