// The device map against the local tile server: the first "Mapa" of the program to the
// drawn map (browser engine started, page loaded, centre and marker set, every tile in
// view loaded), and a later "Mapa" for another communicator to the re-centred map.
#include <benchmark/benchmark.h>
#include "app/MainWindow.h"
#include "map/MapScreen.h"
#include "core/ProgramSettings.h"
#include "support/AppHarness.h"
#include "support/MapTileServer.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace korvel;

namespace {

struct Banc {
    QTemporaryDir dir;
    MapTileServer tiles;
    TFPrincipalKorvelES* w = nullptr;
    // The window goes first, while the tile server and the folder it was configured with still
    // exist: members are destroyed after this body.
    ~Banc() { delete w; }
    Banc()
    {
        escriuPortAlsAjustos(QString());
        QFile f(dir.filePath("korvel.ini"));
        f.open(QIODevice::WriteOnly);
        f.write(("InternetCheckUrl=" + tiles.checkUrl() + "\nMapTileUrl=" + tiles.tileUrl() + "\n").toUtf8());
        f.close();
        // The file is closed, and so flushed, and its path set before the window is constructed,
        // so the test addresses are in place from the start. tiles is a member, so it already
        // exists when its addresses are written.
        ProgramSettings::instance().setPath(dir.filePath("korvel.ini"));
        w = new TFPrincipalKorvelES;
        w->show();
        esperaFins([&] { return !w->ctx().st.primeravegada; }, 10000);
        // click() does nothing on a disabled button, and mapaFins would then wait in vain for its
        // signal.
        w->findChild<QPushButton*>("BBMapa")->setEnabled(true);
    }
    MapScreen& mapa() { return *w->mapa(); }
    // Makes the asynchronous runJavaScript look like a plain call: the callback stores the result
    // and raises fet, which the wait watches for.
    QVariant js(const QString& script)
    {
        QVariant r;
        bool fet = false;
        mapa().navegador()->runJavaScript(script, [&](const QVariant& v) { r = v; fet = true; });
        esperaFins([&] { return fet; }, 10000);
        return r;
    }
    // Drawn means that every tile element also carries Leaflet's loaded class. The length test is
    // needed because a page with no tiles yet would pass as 0 === 0.
    bool dibuixat()
    {
        return js("(function () { var t = document.querySelectorAll('.leaflet-tile');"
                  " return t.length > 0 && document.querySelectorAll('.leaflet-tile-loaded').length === t.length; })()")
            .toBool();
    }
    // "Mapa" until the page took the data.
    void mapaFins()
    {
        // The spy is set up before the click, so a signal sent during the click is counted too,
        // and a new one for each call starts from zero.
        QSignalSpy mostrat(&mapa(), &MapScreen::mapaMostrat);
        w->findChild<QPushButton*>("BBMapa")->click();
        esperaFins([&] { return mostrat.count() > 0; }, 30000);
    }
};

// A plain pointer, so that main can choose when it is destroyed.
Banc* elBanc = nullptr;

Banc& banc()
{
    if (!elBanc)
        elBanc = new Banc;
    return *elBanc;
}

} // namespace

// banc() runs before the timer starts, so building the main window is not counted. The time runs
// from the click to the last tile; to_centre_ms is the part up to mapaMostrat.
static void BM_MapFirstToDrawn(benchmark::State& state)
{
    Banc& b = banc();
    for (auto _ : state) {
        b.mapa().posaEquip("41.3851,2.1734", "REF-BCN");
        QElapsedTimer t;
        t.start();
        b.mapaFins();
        const double centre = t.nsecsElapsed() / 1e9;
        esperaFins([&] { return b.dibuixat(); }, 30000);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        state.counters["to_centre_ms"] = centre * 1000;
        state.counters["tiles"] = b.tiles.tilesServed();
    }
}
// One iteration, as the browser engine starts only once. It is registered first for the same
// reason: benchmarks run in order of registration, and if this one is filtered out, the start
// falls into the next one's time.
BENCHMARK(BM_MapFirstToDrawn)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_MapLaterToRecentred(benchmark::State& state)
{
    Banc& b = banc();
    // Neighbours in the list differ, also from the last back to the first, so each of the 20
    // passes has to move the map.
    const char* const llocs[] = {"40.4168,-3.7038", "43.2630,-2.9350", "39.4699,-0.3763", "41.3851,2.1734"};
    int i = 0;
    for (auto _ : state) {
        b.mapa().posaEquip(QString::fromLatin1(llocs[i++ % 4]), "REF");
        QElapsedTimer t;
        t.start();
        b.mapaFins();
        b.js("estatMapa().lat");   // the page answers with the new centre
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_MapLaterToRecentred)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

static void BM_MapLaterToDrawn(benchmark::State& state)
{
    Banc& b = banc();
    // None of these places is used by the other two benchmarks, so the first four passes show
    // areas not visited before; the last four return to them.
    const char* const llocs[] = {"37.3891,-5.9845", "36.7213,-4.4214", "42.8782,-8.5448", "41.6488,-0.8891"};
    int i = 0;
    for (auto _ : state) {
        b.mapa().posaEquip(QString::fromLatin1(llocs[i++ % 4]), "REF");
        QElapsedTimer t;
        t.start();
        b.mapaFins();
        esperaFins([&] { return b.dibuixat(); }, 30000);
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
    }
}
BENCHMARK(BM_MapLaterToDrawn)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // A value already set outside is kept. Otherwise Chromium runs without its sandbox, which it
    // refuses to start with as root.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    // Qt WebEngine needs shared OpenGL contexts, and the attribute has to be set before the
    // application is constructed.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // If a filter left every benchmark out, elBanc is still null and this does nothing.
    delete elBanc;   // the browser view goes before the application
    return 0;
}
