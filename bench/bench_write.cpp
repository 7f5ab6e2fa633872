// The write engine's own time per written field against the simulated communicator
// with no pacing, at the program's real timings: the user-interface thread's CPU time
// over a whole write (steps, line assembly, dispatch, echo checks, row reads, and the
// program's other timers meanwhile) divided by the fields written. The engine's fixed
// waits between steps are idle time and do not count. /1: the program's monitor window
// (hidden, as at start) in the path; /0: without a monitor.
#include <benchmark/benchmark.h>
#include "monitor_in_path.h"
#include "support/AppHarness.h"
#include "support/PtySimulator.h"
#include "app/MainWindow.h"
#include "app/Wiring.h"
#include "config/ConfigWriter.h"
#include "config/EditMarks.h"
#include "config/GridTables.h"
#include "config/TableRows.h"
#include "core/MessageDlg.h"
#include "core/Timing.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <ctime>
#include <memory>

using namespace korvel;

namespace {

double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

constexpr int kEdits = 40;
constexpr int kRows = 60;

struct Bench {
    PtySimulator sim;
    RecordingMessageDlg boxes;
    std::unique_ptr<TFPrincipalKorvelES> w;
    std::unique_ptr<ConfigWriter> writer;
    QList<QLineEdit*> edits;
    bool ok = false;
    double steps = 0;   // CPU time inside the engine's steps
    QEventLoop* loop = nullptr;

    Bench()
    {
        sim.device().setFrameInterval(0);
        if (!sim.start())
            return;
        qputenv("KORVEL_EXTRA_PORTS", sim.devicePath().toLocal8Bit());
        escriuPortAlsAjustos(sim.devicePath());
        setMessageDlgBackend(&boxes);
        w = std::make_unique<TFPrincipalKorvelES>();
        writer = std::make_unique<ConfigWriter>(w->ctx(), w.get(), w->model());
        writer->wire();
        wireWriter(w->ctx(), *writer, &w->writer());
        auto pas = w->ctx().TimerGravar.onTimer;
        w->ctx().TimerGravar.onTimer = [this, pas] {
            const double c0 = cpuSeconds();
            pas();
            steps += cpuSeconds() - c0;
            if (loop && !w->ctx().TimerGravar.enabled())
                loop->quit();
        };
        w->show();
        ok = esperaFins([&] { return panellEstat(*w, 0) == "CONECTADO" && !w->ctx().st.hardware.isEmpty(); }, 10000);
        esperaFins([] { return false; }, 200);
        for (QLineEdit* e : w->model().punters.PunterEdit)
            if (edits.size() < kEdits && e->isEnabled() && !e->isReadOnly() && Tag(e) < 4040)
                edits << e;
    }

    // Marks kEdits edits and kRows rows of the zone list with new values.
    void marca(int round)
    {
        State& st = w->ctx().st;
        for (QLineEdit* e : edits) {
            e->setText(QStringLiteral("v%1").arg(round));
            marcaModificat(st, w->model().data, e);
        }
        QTableWidget* g = findGrid(w.get(), GridId::SGLlistatZonesAgui);
        for (int r = 1; r <= kRows; ++r) {
            setCellText(g, 2, r, QStringLiteral("Zona %1 %2").arg(r).arg(round));
            ++st.ncampsModificats;
        }
    }

    int write()
    {
        // The event loop sleeps between the engine's steps and the link's lines.
        QEventLoop l;
        loop = &l;
        QTimer::singleShot(60000, &l, &QEventLoop::quit);
        w->findChild<QAction*>(QStringLiteral("MIIGravar"))->trigger();
        if (w->ctx().TimerGravar.enabled())
            l.exec();
        loop = nullptr;
        return edits.size() + kRows;
    }
};

std::unique_ptr<Bench> g_bench;

} // namespace

static void BM_WritePerField(benchmark::State& state)
{
    if (!g_bench)
        g_bench = std::make_unique<Bench>();
    Bench& b = *g_bench;
    if (!b.ok) {
        state.SkipWithError("no link with the simulated communicator");
        return;
    }
    MonitorInPath monitor(b.w->ctx(), state.range(0) != 0);
    state.SetLabel(monitorName(state.range(0) != 0));
    int round = 0;
    double cpuTotal = 0, wallTotal = 0;
    int fields = 0;
    for (auto _ : state) {
        b.marca(++round);
        QElapsedTimer wall;
        wall.start();
        const double c0 = cpuSeconds();
        const int n = b.write();
        const double cpu = cpuSeconds() - c0;
        wallTotal += double(wall.nsecsElapsed()) * 1e-9;
        cpuTotal += cpu;
        fields += n;
        state.SetIterationTime(cpu / n);
    }
    state.counters["own_ms_per_field"] = cpuTotal * 1e3 / fields;
    state.counters["wall_ms_per_field"] = wallTotal * 1e3 / fields;
    state.counters["target_ms"] = 2.0;
    state.counters["steps_ms_per_field"] = b.steps * 1e3 / fields;
    if (!b.boxes.shown.empty())
        state.SkipWithError("the write reported fields it could not write");
}
BENCHMARK(BM_WritePerField)->Arg(1)->Arg(0)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_bench.reset();
    return 0;
}
