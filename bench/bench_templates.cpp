// Templates: saving the largest ones (the Aguilera zone list with all 1,023 zones; a full
// 255-row Syncro table) and loading them into the programming view, values, marks and
// colours included (target under 200 ms each).
#include <benchmark/benchmark.h>
#include "tables/template_rig.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace korvel;
using namespace korvel::tables;

namespace {

// One rig for one panel type, with its grid full and its template already saved once by the
// constructor. That first save is what lets a load bench run alone, without a save bench before
// it.
struct Banc {
    QTemporaryDir dir;
    test::TemplateRig rig;
    explicit Banc(const QString& central)
    {
        rig.ctx.st.circuittrobat = true;
        rig.ctx.st.central = central;
        rig.edit("ECentral")->setText(central);
        rig.edit("EProgEmpresa")->setText(QStringLiteral("Instalaciones de prueba"));
        if (central == QLatin1String("AE/SA")) {
            QTableWidget* g = rig.grid(GridId::SGLlistatZonesAgui);
            // Filling starts at row 1 and column 1; row 0 and column 0 are not written here.
            for (int r = 1; r <= 1023; ++r) {
                setCellText(g, 1, r, QStringLiteral("110"));
                setCellText(g, 2, r, QStringLiteral("Zona de prueba numero %1").arg(r));
            }
        } else {
            QTableWidget* g = rig.grid(GridId::SGCentralSyncro);
            for (int r = 1; r <= 255; ++r) {
                // Row 85 gets "15", "1", "0", "1", "E85" and "Evento de prueba 85" in columns 1 to
                // 6. The first value runs from 10 to 89 and then repeats, so rows 1 and 81 both
                // have 11, while the last two differ in every row.
                const QStringList c{QString::number(10 + r % 80), "1", "0", "1", QStringLiteral("E%1").arg(r),
                                    QStringLiteral("Evento de prueba %1").arg(r)};
                for (int i = 0; i < 6; ++i)
                    setCellText(g, i + 1, r, c[i]);
            }
        }
        // The path must be set before desa(), which gives it to the file dialog as its answer.
        fitxer = dir.filePath(QStringLiteral("gran.pla"));
        desa();
    }
    // Both benches' rigs live at once: each takes the box and dialog seams when used.
    void seams()
    {
        setMessageDlgBackend(&rig.boxes);
        setFileDlgBackend(&rig.dialogs);
    }
    void desa()
    {
        seams();
        // The answers are assigned, not appended. The first save finds no file to overwrite, so an
        // answer may be left over, and appending would let it shift into the next save's
        // questions.
        rig.boxes.answers = {mbNo, mbYes};   // "Todo", overwrite
        rig.dialogs.answers = {fitxer};
        rig.plantilles->MIICrearplantillaClick();
    }
    // Loads the file into the same rig that saved it, so the incoming values are those the grid
    // was filled with.
    void carrega()
    {
        seams();
        rig.dialogs.answers = {fitxer};
        rig.plantilles->MIIImportarPlantillaClick();
    }
    QString fitxer;
};

// Both rigs are built on the first call, whichever is asked for. Each constructor takes the box
// and dialog backends for itself, so after that call they belong to the Syncro rig until seams()
// changes them. Any name other than "AE/SA" returns the Syncro rig.
Banc& banc(const QString& central)
{
    static Banc agui(QStringLiteral("AE/SA"));
    static Banc syncro(QStringLiteral("Syncro"));
    return central == QLatin1String("AE/SA") ? agui : syncro;
}

void desa(benchmark::State& state, const char* central)
{
    // Fetched before the loop, so that building and filling the rigs is not timed.
    Banc& b = banc(QLatin1String(central));
    for (auto _ : state)
        b.desa();
    if (b.rig.boxes.count("Plantilla creada correctamente") == 0)
        state.SkipWithError("not saved");
}

void carrega(benchmark::State& state, const char* central)
{
    Banc& b = banc(QLatin1String(central));
    for (auto _ : state) {
        // Clearing the recorded boxes on each pass means that the check after the loop speaks for
        // the last load, not for an earlier one that succeeded.
        b.rig.boxes.shown.clear();
        b.carrega();
    }
    if (b.rig.boxes.count("    Plantilla cargada    ") == 0)
        state.SkipWithError("not loaded");
}

void BM_SaveZoneListTemplate(benchmark::State& s) { desa(s, "AE/SA"); }
void BM_SaveSyncroTemplate(benchmark::State& s) { desa(s, "Syncro"); }
void BM_LoadZoneListTemplate(benchmark::State& s) { carrega(s, "AE/SA"); }
void BM_LoadSyncroTemplate(benchmark::State& s) { carrega(s, "Syncro"); }
BENCHMARK(BM_SaveZoneListTemplate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveSyncroTemplate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadZoneListTemplate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadSyncroTemplate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
