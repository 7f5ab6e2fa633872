// The installation list: a received reply of 5,000 communicators of one company (sample
// layout) to the filled, sorted grid; the same reply filtered to one installer's 50; and a
// header-click sort of the 5,000 rows. Reply size and reading rate are reported beside.
#include <benchmark/benchmark.h>
#include "cloud/CloudClient.h"
#include "cloud/CloudRecords.h"
#include "installs/InstallacionsScreen.h"
#include "cloud/Json.h"
#include "core/Context.h"
#include <QApplication>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace korvel;

namespace {

// Built on the first call and kept; an empty body means not built yet. The benchmarks call it
// before their timed loops, so the build is not measured.
QByteArray resposta()
{
    static QByteArray body;
    if (!body.isEmpty())
        return body;
    QFile f(QStringLiteral(KORVEL_SOURCE_DIR "/tests/support/InstallsSample.json"));
    f.open(QIODevice::ReadOnly);
    JValue mostra = *JValue::parse(f.readAll()).member("Equipments")->member("K0001");
    // A few panel events, as a communicator's node carries them: about 1.5 KB each.
    JValue syncro = *mostra.member("Syncro");
    // Built from the inside out: foc goes into events, events into syncro. Each %1 in a text takes
    // the same number, so k = 3 gives minute 13, "zona 13" and "equipo 013".
    JValue foc = JValue::object();
    for (int k = 0; k < 6; ++k)
        foc.set(QStringLiteral("-Nq8Zk%1abcdefghijklm").arg(k),
                JValue::str(QStringLiteral("2024-05-13 08:%1:00|Fuego zona %1|Detector optico lazo 1 equipo 0%1").arg(10 + k)));
    JValue events = JValue::object();
    events.set("Fire", foc);
    syncro.set("Events", events);
    // syncro is a separate value taken from the sample, so it has to be put back for the events to
    // reach the copies made below.
    mostra.set("Syncro", syncro);
    JValue tot = JValue::object();
    for (int i = 0; i < 5000; ++i) {
        JValue e = mostra;
        const QString id = QStringLiteral("K%1").arg(i, 5, 10, QChar('0'));
        // The remainder gives 100 installers 50 communicators each: "Instalador7" gets i = 7, 107,
        // ... 4907. BM_FilterOneInstaller relies on that 50.
        e.set("Installer", JValue::str(QStringLiteral("Instalador%1").arg(i % 100)));
        // 7919 shares no factor with 5000, so each reference from 0 to 4999 appears once, out of
        // order: i = 1 gives 2919, i = 2 gives 838. The largest product, about 39.6 million, fits
        // an int.
        e.set("Reference", JValue::str(QStringLiteral("Obra %1").arg((i * 7919) % 5000)));
        e.set("Identifier", JValue::str(id + QStringLiteral(":356938035643809")));
        tot.set(id, e);
    }
    body = tot.toJson();
    return body;
}

struct Banc {
    Context ctx;
    QWidget window;
    CloudClient client{CloudConfig{}};
    CloudRecords records{ctx, client};
    InstallacionsScreen* screen;
    Banc()
    {
        window.resize(921, 540);
        // Set before the screen is constructed, so the context already has its window by then.
        ctx.window = &window;
        screen = new InstallacionsScreen(ctx, records, &window);
        screen->setGeometry(window.rect());
    }
};

// Shared by the three benchmarks and never destroyed, so no widget is torn down after the
// application has gone. The first call must come once QApplication exists, since Banc holds a
// QWidget.
Banc& banc()
{
    static Banc* b = new Banc;
    return *b;
}

void informa(benchmark::State& state, qint64 bytes)
{
    state.counters["reply_bytes"] = double(bytes);
    // The invariant rate multiplies by the iterations before dividing by the time: ten passes over
    // 8 MB in two seconds report 40.
    state.counters["MB/s"] = benchmark::Counter(double(bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

static void BM_FillFromReply(benchmark::State& state)
{
    const QByteArray body = resposta();
    Banc& b = banc();
    for (auto _ : state) {
        // The two empty filters let all 5,000 through.
        const int n = b.screen->ompleDeResposta(body, "ACME", "", "");
        if (n != 5000)
            state.SkipWithError("not every communicator listed");
    }
    informa(state, body.size());
}
BENCHMARK(BM_FillFromReply)->Unit(benchmark::kMillisecond);

static void BM_FilterOneInstaller(benchmark::State& state)
{
    const QByteArray body = resposta();
    Banc& b = banc();
    for (auto _ : state) {
        const int n = b.screen->ompleDeResposta(body, "ACME", "Instalador7", "");
        // This also guards the exact match: taking "Instalador7" as a prefix would add installers
        // 70 to 79 and give 550.
        if (n != 50)
            state.SkipWithError("not 50 communicators");
    }
    informa(state, body.size());
}
BENCHMARK(BM_FilterOneInstaller)->Unit(benchmark::kMillisecond);

static void BM_HeaderSort(benchmark::State& state)
{
    Banc& b = banc();
    // Filled outside the loop, so just the sorting is timed.
    b.screen->ompleDeResposta(resposta(), "ACME", "", "");
    int col = 0;
    for (auto _ : state) {
        b.screen->SortStringGridEquips(col == 0 ? ColIdent : ColInstal);
        // Alternating between the two columns makes each pass reorder the rows, instead of sorting
        // a column that is already in order.
        col ^= 1;
    }
    state.counters["rows"] = double(b.screen->graella()->rowCount());
}
BENCHMARK(BM_HeaderSort)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // Settings go to a temporary folder instead of the user's own. home is declared before app and
    // so outlives it.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
