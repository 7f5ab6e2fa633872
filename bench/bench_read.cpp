// Reading the configuration against the wire rate of 115200 baud (11520 bytes a second).
//
// Each runs with the program's monitor window (hidden, as at start) in the path (/1) and
// without a monitor (/0).
//
// BM_DumpReader: the dump reader with the whole programming view built handles a full
// dump of every parameter and every table row, received on the serial link (line
// assembly, log and dispatch included). The counter
// x_wire_rate is how many times faster than the same dump takes on the wire; it must
// be at least 100.
//
// BM_FullReadPaced: a full read from the simulated communicator paced at 115200 baud,
// from "Leer el circuito" to the end of the read. limit_ratio is the read's time over
// its wire time plus the fixed 1 s wait after the frames-off command plus 10%; it must
// stay at or below 1.
#include <benchmark/benchmark.h>
#include "monitor_in_path.h"
#include "support/RecordingLink.h"
#include "support/AppHarness.h"
#include "support/PtySimulator.h"
#include "support/SimConfig.h"
#include "app/MainWindow.h"
#include "app/Wiring.h"
#include "config/ConfigReader.h"
#include "core/MessageDlg.h"
#include "core/ReplyDispatcher.h"
#include "core/SerialLink.h"
#include "core/Timing.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <memory>

using namespace korvel;

namespace {

constexpr double kBytesPerSecond = 11520.0;

using RemotMut = RecordingLink;

// Every plain parameter and every table row of every family, in id order.
QStringList dumpComplet()
{
    QMap<QString, QString> m;
    for (const char* model : {"AE/SA", "Syncro", "Cofem-A", "Supra", "BC600"}) {
        const auto c = configuracioCompleta(QLatin1String(model));
        for (auto it = c.begin(); it != c.end(); ++it)
            m.insert(it.key(), it.value());
    }
    QStringList linies;
    for (auto it = m.begin(); it != m.end(); ++it)
        linies << u'+' + it.key() + u':' + it.value() + u'\r';
    linies << QStringLiteral("+Xxxx:Ok\r");
    return linies;
}

qint64 bytes(const QStringList& linies)
{
    qint64 n = 0;
    for (const QString& l : linies)
        n += l.size();
    return n;
}

} // namespace

static void BM_DumpReader(benchmark::State& state)
{
    QTemporaryDir xdg;
    qputenv("XDG_CONFIG_HOME", xdg.path().toLocal8Bit());
    usaAjustosDelRepositori();
    RecordingMessageDlg boxes;
    setMessageDlgBackend(&boxes);
    RemotMut remot;
    {
        TFPrincipalKorvelES w;
        Context& ctx = w.ctx();
        ctx.TimerCircuit.onTimer = {};
        ctx.TimerLeds.setEnabled(false);
        ConfigReader reader(ctx, &w, w.model());
        reader.wire();
        wireReader(ctx, reader, &w.reader());
        MonitorInPath monitor(ctx, state.range(0) != 0);
        state.SetLabel(monitorName(state.range(0) != 0));
        ctx.remote = &remot;
        ctx.remoteLink = &remot;
        ctx.st.connex_remota = QStringLiteral("MQTT");
        ctx.st.circuit = ctx.st.circuittrobat = true;
        ctx.st.central = QStringLiteral("AE/SA");   // the zone list spans its 1023 rows
        ctx.st.panelmostrat = QStringLiteral("Programacio");
        reader.BBProgClick();

        const QStringList dump = dumpComplet();
        const QByteArray dumpBytes = bytesPerPort(dump.join(QString()));
        const double wire = double(bytes(dump)) / kBytesPerSecond;
        for (auto _ : state) {
            ctx.st.puntercamp = QStringLiteral("xxx");
            ctx.serial->rebut(dumpBytes);
            benchmark::DoNotOptimize(ctx.st.progllegida);
        }
        state.counters["lines"] = double(dump.size());
        state.counters["wire_s"] = wire;
        state.counters["x_wire_rate"] = benchmark::Counter(wire, benchmark::Counter::kIsIterationInvariantRate);
        ctx.remote = nullptr;
        ctx.remoteLink = nullptr;
    }
    setMessageDlgBackend(nullptr);
}
BENCHMARK(BM_DumpReader)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_FullReadPaced(benchmark::State& state)
{
    QTemporaryDir xdg;
    qputenv("XDG_CONFIG_HOME", xdg.path().toLocal8Bit());
    PtySimulator::Options o;
    o.bytesPerSecond = int(kBytesPerSecond);
    PtySimulator sim(o);
    sim.device().setModel(QStringLiteral("Syncro"));
    sim.device().setFrameInterval(0);
    const QMap<QString, QString> store = configuracioCompleta(QStringLiteral("Syncro"));
    sim.device().setParams(store);
    if (!sim.start()) {
        state.SkipWithError("no pseudo-terminal");
        return;
    }
    qputenv("KORVEL_EXTRA_PORTS", sim.devicePath().toLocal8Bit());
    escriuPortAlsAjustos(sim.devicePath());
    RecordingMessageDlg boxes;
    setMessageDlgBackend(&boxes);
    {
        TFPrincipalKorvelES w;
        ConfigReader reader(w.ctx(), &w, w.model());
        reader.wire();
        wireReader(w.ctx(), reader, &w.reader());
        MonitorInPath monitor(w.ctx(), state.range(0) != 0);
        state.SetLabel(monitorName(state.range(0) != 0));
        w.show();
        if (!esperaFins([&] { return panellEstat(w, 0) == "CONECTADO" && !w.ctx().st.hardware.isEmpty(); }, 15000)) {
            state.SkipWithError("no link");
        } else {
            esperaFins([] { return false; }, 500);
            QStringList linies;
            for (auto it = store.begin(); it != store.end(); ++it)
                linies << u'+' + it.key() + u':' + it.value() + u'\r';
            linies << QStringLiteral("+Xxxx:Ok\r") << QStringLiteral("+inf:Disabled\r");
            const double wire = double(bytes(linies)) / kBytesPerSecond;
            const double limit = (wire + 1.0) * 1.10;
            double pitjor = 0;
            for (auto _ : state) {
                w.ctx().st.progllegida = false;
                QElapsedTimer t;
                t.start();
                reader.BBLlegirClick();
                const bool fet = esperaFins([&] { return w.ctx().st.progllegida && !reader.ocupat(); }, 60000);
                const double s = double(t.nsecsElapsed()) * 1e-9;
                state.SetIterationTime(s);
                pitjor = std::max(pitjor, s);
                if (!fet) {
                    state.SkipWithError("the read did not end");
                    break;
                }
                esperaFins([] { return false; }, 300);
            }
            state.counters["wire_s"] = wire;
            state.counters["limit_s"] = limit;
            state.counters["limit_ratio"] = pitjor / limit;
        }
    }
    setMessageDlgBackend(nullptr);
    qunsetenv("KORVEL_EXTRA_PORTS");
}
BENCHMARK(BM_FullReadPaced)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
