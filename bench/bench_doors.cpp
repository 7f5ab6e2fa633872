// Access lists: filling SGTelefons from a reply of 1,024 telephones (target under 200 ms
// of the program's own time; the request is timed apart), a header sort of 1,024 rows
// (under 100 ms), importing a 1,024-line telephone file (under 200 ms) and exporting it
// (under 100 ms); reading 100 app users against the database stand-in (one record read
// each; the program's own time under 5 ms a user).
#include <benchmark/benchmark.h>
#include "../tests/cloud/CloudTestUtil.h"
#include "app/MainWindow.h"
#include "doors/Accesos.h"
#include "doors/AccesosRules.h"
#include "cloud/CloudGate.h"
#include "config/GridTables.h"
#include "core/MessageDlg.h"
#include "support/RtdbStandIn.h"
#include "tables/FileDialogs.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>

using namespace korvel;

namespace {

struct Banc {
    QTemporaryDir dir;
    RecordingMessageDlg boxes;
    tables::RecordingFileDlg dialogs;
    RtdbStandIn db;
    std::unique_ptr<TFPrincipalKorvelES> w;
    QByteArray telefons;   // the MobileNumbers reply
    QString fitxer;
    Banc()
    {
        // Both backends are in place before the window is built, so boxes and file dialogs go to
        // the recorders from the start.
        setMessageDlgBackend(&boxes);
        tables::setFileDlgBackend(&dialogs);
        db.start();
        QByteArray j = "{\"Equipments\":{\"K0001\":{\"Users\":{";
        for (int i = 0; i < 100; ++i)
            j += (i ? "," : "") + QByteArray("\"u") + QByteArray::number(i) + "\":true";
        j += "},\"MobileNumbers\":{";
        telefons = "{";
        for (int i = 0; i < 1024; ++i) {
            // The modulo never wraps here, since 1023 * 7919 = 8,101,137 is below 9,000,000; the
            // numbers are therefore distinct and ascending. Entry 1 is "+34610007919" with the
            // name "Usuario 1023", as the names count down while the numbers go up.
            const QByteArray m = (i ? "," : "") + QByteArray("\"+346") + QByteArray::number(10000000 + i * 7919 % 9000000) +
                                 "\":{\"Button\":\"1\",\"Enabled\":true,\"UserName\":\"Usuario " + QByteArray::number(1024 - i) + "\"}";
            // The same bytes go into the database and into the separate reply, so the fill with a
            // request and the one without work on equal data.
            j += m;
            telefons += m;
        }
        telefons += "}";
        j += "}}},\"Users\":{";
        for (int i = 0; i < 100; ++i)
            j += (i ? "," : "") + QByteArray("\"u") + QByteArray::number(i) + "\":{\"email\":\"u" + QByteArray::number(i) +
                 "@x.com\",\"nickname\":\"U\",\"Modulos\":{\"K0001\":{\"b1Enabled\":true,\"enabled\":true}}}";
        j += "}}";
        db.load(j);
        w = std::make_unique<TFPrincipalKorvelES>();
        w->cloudGate = nullptr;
        CloudClient& c = w->cloud().client();
        c.setConfig(test::dbOnly(db.url()));
        // The session has to be set before token() is read below, and "K0001" must match the key
        // under Equipments in the loaded tree.
        c.setSession(test::fakeToken("uid0"), QString(), "uid0");
        w->ctx().st.token = c.token();
        w->ctx().st.CodiReg = "uid0";
        w->ctx().st.identConnectar = "K0001";
        QByteArray f = "Borrar,Telefonos,Referencia ,Habilita,Boton\r\n";
        for (int i = 0; i < 1024; ++i)
            f += ",+34" + QByteArray::number(600000000 + i) + ",Usuario " + QByteArray::number(i) + ",1,2\r\n";
        fitxer = dir.filePath("tel.txt");
        QFile o(fitxer);
        o.open(QIODevice::WriteOnly);
        o.write(f);
    }
};

// Made on first use and destroyed at the end of main, before the application: its
// window must not outlive it.
std::unique_ptr<Banc> g_banc;

Banc& banc()
{
    if (!g_banc)
        g_banc = std::make_unique<Banc>();
    return *g_banc;
}

// The program's own part of a load: reading the reply and filling grid and shadow.
void BM_FillTelephones(benchmark::State& state)
{
    Banc& b = banc();
    QTableWidget* g = b.w->accesos().telefons();
    for (auto _ : state) {
        const JValue v = JValue::parse(b.telefons);
        const acces::Telefons t = acces::llegeixTelefons(v);
        // Keeps the grid from signalling each of the 5,120 cell writes, so handlers connected to
        // its signals do not run inside the measured time.
        const QSignalBlocker block(g);
        for (int i = 0; i < t.files.size(); ++i)
            for (int c = 0; c < 5; ++c) {
                // Entry i goes to row i + 1 in both the grid and the shadow; the two must use the
                // same offset to stay in step.
                setCellText(g, c, i + 1, t.files[i][c]);
                b.w->model().data.ATelefons(c, i + 1) = t.files[i][c];
            }
    }
}

// The whole "Cargar tel." with the stand-in's request included.
void BM_LoadTelephonesWithRequest(benchmark::State& state)
{
    Banc& b = banc();
    for (auto _ : state)
        b.w->accesos().BBLlegirTelClick();
}

void BM_SortTelephones(benchmark::State& state)
{
    Banc& b = banc();
    b.w->accesos().BBLlegirTelClick();
    int col = 1;
    for (auto _ : state) {
        b.w->accesos().SortStringGrid(col);
        // Switches between columns 1 and 2, so no call sorts by the column of the call just before
        // it.
        col = 3 - col;
    }
}

void BM_ImportTelephones(benchmark::State& state)
{
    Banc& b = banc();
    for (auto _ : state) {
        // One answer is queued for each click, before it, because the click is what asks for the
        // file.
        b.dialogs.answers << b.fitxer;
        b.w->accesos().BBImportarTelClick();
    }
}

void BM_ExportTelephones(benchmark::State& state)
{
    Banc& b = banc();
    b.dialogs.answers << b.fitxer;
    // Fills the grid outside the timed loop, so this benchmark also has rows to export when a
    // filter runs it alone.
    b.w->accesos().BBImportarTelClick();
    const QString out = b.dir.filePath("out.txt");
    for (auto _ : state) {
        // Removing the last result first makes each pass write a new file.
        QFile::remove(out);
        b.dialogs.answers << out;
        b.w->accesos().BBExportarTelClick();
    }
}

void BM_ReadHundredUsers(benchmark::State& state)
{
    Banc& b = banc();
    for (auto _ : state)
        b.w->accesos().BBLlegirUsuarisClick();
}

BENCHMARK(BM_FillTelephones)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadTelephonesWithRequest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortTelephones)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportTelephones)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportTelephones)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadHundredUsers)->Unit(benchmark::kMillisecond);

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
