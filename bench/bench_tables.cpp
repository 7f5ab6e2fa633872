// Table files: importing a full zone-list file (1,023 lines) and a full 255-row event
// table fills the grid, marks included (target under 200 ms); exporting each (under
// 100 ms).
#include <benchmark/benchmark.h>
#include "tables/table_rig.h"
#include "core/MessageDlg.h"
#include "tables/FileDialogs.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

using namespace korvel;
using namespace korvel::tables;

namespace {

// Measures import and export of two grids through the table-file code, with message boxes and file
// dialogs replaced by recording backends. The benchmarks share one Banc, which writes both input
// files to a temporary directory when it is built. importa and exporta queue a path as the
// dialog's answer before each call. Exports write what the grids hold at that moment, so the
// imports, registered first, fill them.
struct Banc {
    QTemporaryDir dir;
    RecordingMessageDlg boxes;
    RecordingFileDlg dialogs;
    test::TableRig rig;
    QString zones, events;
    Banc()
    {
        // Both backends are registered by address, so a Banc must stay where it was built; g_banc
        // keeps it in place on the heap.
        setMessageDlgBackend(&boxes);
        setFileDlgBackend(&dialogs);
        // Each file opens with a heading line. Data rows follow, such as "1 110 Zona de prueba
        // numero 1" and "1001 1 2 3 E1 Evento de prueba 1".
        QByteArray z = "ZONA CID NOMBRE\r\n", e = "cabecera\r\n";
        for (int i = 1; i <= 1023; ++i)
            z += QByteArray::number(i) + " 110 Zona de prueba numero " + QByteArray::number(i) + "\r\n";
        for (int i = 1; i <= 255; ++i)
            e += QByteArray::number(1000 + i) + " 1 2 3 E" + QByteArray::number(i) + " Evento de prueba " +
                 QByteArray::number(i) + "\r\n";
        zones = escriu("z.txt", z);
        events = escriu("e.txt", e);
    }
    QString escriu(const char* nom, const QByteArray& b)
    {
        const QString p = dir.filePath(QLatin1String(nom));
        // Leaving the function destroys f, which flushes and closes it, so an import reads the
        // complete file.
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(b);
        return p;
    }
};

// Made on first use and destroyed at the end of main, before the application.
std::unique_ptr<Banc> g_banc;

Banc& banc()
{
    if (!g_banc)
        g_banc = std::make_unique<Banc>();
    return *g_banc;
}

void importa(benchmark::State& state, GridId id, const QString& fitxer)
{
    Banc& b = banc();
    for (auto _ : state) {
        b.dialogs.answers << fitxer;
        b.rig.files->importa(id);
    }
    // Checked after the loop to stay out of the timing. The list is not emptied here, so a box
    // from an earlier run counts too.
    if (!b.boxes.shown.empty())
        state.SkipWithError("the file was refused");
}

void exporta(benchmark::State& state, GridId id)
{
    Banc& b = banc();
    const QString p = b.dir.filePath(QStringLiteral("out.txt"));
    for (auto _ : state) {
        // Each pass starts without an output file; the removal is part of the measured time.
        QFile::remove(p);
        b.dialogs.answers << p;
        b.rig.files->exporta(id);
    }
}

// The banc() argument is evaluated before importa starts, so building the fixture stays outside
// the timed loop.
void BM_ImportZoneList(benchmark::State& s) { importa(s, GridId::SGLlistatZonesAgui, banc().zones); }
void BM_ImportEventTable(benchmark::State& s) { importa(s, GridId::SGCentralBC600, banc().events); }
void BM_ExportZoneList(benchmark::State& s) { exporta(s, GridId::SGLlistatZonesAgui); }
void BM_ExportEventTable(benchmark::State& s) { exporta(s, GridId::SGCentralBC600); }
BENCHMARK(BM_ImportZoneList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportEventTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportZoneList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportEventTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_banc.reset();
    return 0;
}
