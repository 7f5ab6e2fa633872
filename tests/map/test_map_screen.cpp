// The map screen offscreen, with the real browser engine and the local tile server: the
// checks before the map, the page's centre, marker and information window, and the tiles.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "support/MapTileServer.h"
#include "support/SimDevice.h"
#include "app/MainWindow.h"
#include "map/MapScreen.h"
#include "cloud/CloudGate.h"
#include "installs/InstantaniaEquip.h"
#include "cloud/CloudTestUtil.h"
#include "installs/InstallsTestUtil.h"
#include "support/RtdbStandIn.h"
#include "core/MessageDlg.h"
#include "core/ProgramSettings.h"
#include "core/ui/Ui.h"
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QFile>
#include <cmath>

using namespace korvel;

namespace {

// Runs the whole main window against local servers. Coordinates enter by a status frame, by
// posaEquip or by a cloud snapshot, and the results are read back from the page itself through
// asynchronous calls that the helpers turn into plain return values.
class MapScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        escriuPortAlsAjustos(QString());
        ajustos(tiles.checkUrl(), tiles.tileUrl(true));
        setMessageDlgBackend(&boxes);
        w = std::make_unique<TFPrincipalKorvelES>();
        w->cloudGate = nullptr;   // no version gate nor sign-in: the map alone
        w->ctx().st.Titol = QStringLiteral("WQR");
    }
    void TearDown() override
    {
        // The window is destroyed while its message recorder and the tile server still exist.
        w.reset();
        setMessageDlgBackend(nullptr);
        usaAjustosDelRepositori();
    }
    // Also used in the middle of a test to cut or restore the internet check while the window is
    // running. The file is rewritten whole, so both addresses must be given each time. An ASSERT
    // failing here leaves only this helper, not the test that called it.
    void ajustos(const QString& check, const QString& tileUrl)
    {
        QFile f(dir.filePath("korvel.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("[General]\nSettingsPassphrase=eOx4hi9r8qcKpgQD\nInternetCheckUrl=" + check + "\nMapTileUrl=" + tileUrl + "\nMapKey=" + kKey + "\n").toUtf8());
        // Closing flushes the buffered text, and this has to happen before setPath points the
        // settings at the file.
        f.close();
        ProgramSettings::instance().setPath(dir.filePath("korvel.ini"));
    }
    // One status frame of the simulated communicator, through the program's frame reader.
    void trama(const QString& coordenades, const QString& referencia)
    {
        // Record 1 carries the reference and record 2 the coordinates, so one frame delivers both,
        // as the map needs them together.
        SimDevice dev;
        SimDevice::LiveState viu;
        viu.coordinates = coordenades;
        dev.setRecord("1", SimDevice::identityRecord("Emp", "Inst", referencia, "KV9", "356938", "x", "BC600"));
        dev.setRecord("2", SimDevice::liveStateRecord(viu));
        dev.pushFrame();
        // The signal is emitted directly, with no connection to a device. Tests read the
        // coordinates field right after this call, so they rely on the frame being handled before
        // emit returns.
        emit w->ctx().statusFrame(QString::fromLatin1(dev.takeOutput()));
    }
    // The window shown and activated, its cloud controls on as a signed-in session leaves them.
    void obre()
    {
        // With no cloud gate there is no sign-in to enable the cloud controls, so they are enabled
        // by hand once start-up is over. A disabled BBMapa would ignore click() and the map tests
        // would only time out.
        w->show();
        ASSERT_TRUE(esperaFins([&] { return !w->ctx().st.primeravegada; }, 10000));
        for (const char* n : {"BBBuscar", "BBMapa", "BBActualitzar", "BBEvents"})
            habilita(w.get(), QString::fromLatin1(n), true);
        w->findChild<QAction*>("MIBuscar")->setEnabled(true);
    }
    MapScreen& mapa() { return *w->mapa(); }
    // Looked up by name on every call, so it gives null until the browser view has been created.
    QWidget* vista() { return w->findChild<QWidget*>("WebBrowser1"); }
    // "Mapa", then the page's account once it took the data.
    QVariantMap mapaIEstat()
    {
        // The spy has to exist before the click, or a signal sent at once would be missed.
        QSignalSpy mostrat(&mapa(), &MapScreen::mapaMostrat);
        w->findChild<QPushButton*>("BBMapa")->click();
        // EXPECT is used because ASSERT can only return from a void function. After a timeout the
        // helper still returns whatever the page reports.
        EXPECT_TRUE(esperaFins([&] { return mostrat.count() > 0; }, 30000));
        return estat();
    }
    // The page answers through a callback, and the wait keeps the event loop running until it
    // comes. The map is empty when no page is loaded.
    QVariantMap estat()
    {
        QVariantMap m;
        bool fet = false;
        mapa().estatMapa([&](const QVariantMap& e) { m = e; fet = true; });
        EXPECT_TRUE(esperaFins([&] { return fet; }, 10000));
        return m;
    }
    // Needs a browser that already exists, so call it only after a map has been shown. Scripts
    // that call a marker method end in "; true" to give back a plain value instead of a map
    // object.
    QVariant js(const QString& script)
    {
        QVariant r;
        bool fet = false;
        mapa().navegador()->runJavaScript(script, [&](const QVariant& v) { r = v; fet = true; });
        EXPECT_TRUE(esperaFins([&] { return fet; }, 10000));
        return r;
    }
    bool enFront(const char* name) { return esAlFront(w->findChild<QWidget*>(name)); }

    static inline const QString kKey = QStringLiteral("k3y-0123456789");
    QTemporaryDir dir;
    MapTileServer tiles;
    RecordingMessageDlg boxes;
    std::unique_ptr<TFPrincipalKorvelES> w;
};

// Looks for the engine among the libraries mapped into this process, which works on Linux only; if
// the list cannot be opened the answer is false. It speaks for the whole process, so a false
// result also requires that no earlier test in the same run has loaded the engine.
bool motorCarregat()
{
    QFile maps("/proc/self/maps");
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6WebEngineCore");
}

} // namespace

// Start-up pays nothing for the browser: no view, and the engine's library is not loaded
// until the first "Mapa" that passes the checks.
TEST_F(MapScreenTest, NothingOfTheBrowserBeforeTheFirstMap)
{
    obre();
    trama("41.3851,2.1734", "REF");
    EXPECT_EQ(vista(), nullptr);
    EXPECT_EQ(mapa().navegador(), nullptr);
    EXPECT_FALSE(motorCarregat());
    // Empty coordinates make the click stop at a check, which shows that a refused "Mapa" does not
    // load the engine either.
    mapa().posaEquip("", "REF");
    mapa().BBMapaClick();   // refused: still nothing
    EXPECT_FALSE(motorCarregat());
    mapa().posaEquip("41.3851,2.1734", "REF");
    mapaIEstat();
    ASSERT_NE(vista(), nullptr);
    // The view sits inside a container of its own, so PMapa is its grandparent.
    EXPECT_EQ(vista()->parentWidget()->parentWidget(), w->findChild<QWidget*>("PMapa"));
    EXPECT_TRUE(motorCarregat());
}

TEST_F(MapScreenTest, FrameCoordinatesCentreTheMapAndFetchTiles)
{
    obre();
    EXPECT_EQ(vista(), nullptr);   // nothing of the browser at start-up
    trama("41.3851,2.1734", "REF-BCN");
    EXPECT_EQ(mapa().ECoordenadesMapa()->text(), "41.3851,2.1734");
    // A frame only fills in the field; creating the view is left to the click.
    EXPECT_EQ(vista(), nullptr);

    QVariantMap e = mapaIEstat();
    ASSERT_NE(vista(), nullptr);
    EXPECT_EQ(vista()->objectName(), "WebBrowser1");
    EXPECT_TRUE(enFront("PMapa"));
    EXPECT_EQ(w->ctx().st.panelmostrat, "Mapa");
    EXPECT_NEAR(e["lat"].toDouble(), 41.3851, 1e-9);
    EXPECT_NEAR(e["lon"].toDouble(), 2.1734, 1e-9);
    EXPECT_EQ(e["zoom"].toInt(), 15);
    EXPECT_NEAR(e["markerLat"].toDouble(), 41.3851, 1e-9);
    EXPECT_NEAR(e["markerLon"].toDouble(), 2.1734, 1e-9);
    EXPECT_EQ(e["title"].toString(), "REF-BCN");
    EXPECT_EQ(e["info"].toString(), "<h2>Coordenadas del equipo</h2> 41.3851,2.1734");
    // From here the checks read the page's own elements, not the data it was given, so they prove
    // what was really drawn.
    EXPECT_EQ(js("document.querySelector('.leaflet-marker-icon').title").toString(), "REF-BCN");
    EXPECT_EQ(js("document.querySelector('.leaflet-control-zoom-in').title").toString(), "Acercar");
    EXPECT_EQ(js("document.querySelector('.leaflet-control-zoom-out').title").toString(), "Alejar");
    EXPECT_TRUE(js("marcador.dragging.enabled()").toBool());
    EXPECT_EQ(js("getComputedStyle(document.querySelector('.bombolla')).backgroundColor").toString(), "rgb(128, 128, 0)");
    EXPECT_EQ(js("getComputedStyle(document.querySelector('.bombolla')).color").toString(), "rgb(255, 251, 240)");
    EXPECT_EQ(js("document.querySelector('.bombolla').textContent").toString(), QString(QChar(0x2605)));
    EXPECT_EQ(boxes.shown.size(), 0u);

    // Zoom-15 tiles around the communicator, the key filled in.
    const MapTileServer::Tile centre = tileOf(41.3851, 2.1734, 15);
    // At zoom 15 the world is 32768 tiles across, so x is (2.1734 + 180) / 360 * 32768 = 16581.8,
    // cut to 16581. y counts down from the north, so a northern place lies below the middle value
    // of 16384.
    EXPECT_EQ(centre, (MapTileServer::Tile{15, 16581, 12238}));
    // Tiles are fetched in their own time and may arrive after the map is reported as shown, hence
    // the wait.
    ASSERT_TRUE(esperaFins([&] { return tiles.tiles().contains(centre); }, 10000));
    // Requests must stay within three tiles of the centre on each side. A page that first opened
    // elsewhere, or at another zoom, would fail here.
    for (const MapTileServer::Tile& t : tiles.tiles()) {
        EXPECT_EQ(t.z, 15);
        EXPECT_LE(std::abs(t.x - centre.x), 3);
        EXPECT_LE(std::abs(t.y - centre.y), 3);
    }
    // One request ending in the key is enough to show that the address placeholder was filled in.
    bool ambClau = false;
    for (const QString& r : tiles.requests())
        ambClau = ambClau || r.endsWith("?k=" + kKey);
    EXPECT_TRUE(ambClau);

    // Pictures are saved only when the variable is set. Waiting for a condition that is never true
    // is a plain delay that lets the page go on drawing. With "map.png" the second picture is
    // "map-info.png"; a name without ".png" would give both the same path.
    if (!qEnvironmentVariableIsEmpty("KORVEL_SCREENSHOT")) {
        esperaFins([&] { return false; }, 1500);
        w->grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT"));
        js("marcador.openPopup(); true");
        esperaFins([&] { return false; }, 800);
        w->grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT").replace(".png", "-info.png"));
        js("marcador.closePopup(); true");
    }

    // A second communicator, without a reference: the same page, re-centred.
    QWidget* primera = vista();
    // The empty reference makes the title fall back to the coordinates text, and the view pointer
    // kept above shows whether the browser was reused.
    trama("40.4168,-3.7038", "");
    e = mapaIEstat();
    EXPECT_EQ(vista(), primera);
    EXPECT_NEAR(e["lat"].toDouble(), 40.4168, 1e-9);
    EXPECT_NEAR(e["lon"].toDouble(), -3.7038, 1e-9);
    EXPECT_EQ(e["zoom"].toInt(), 15);
    EXPECT_EQ(e["title"].toString(), "40.4168,-3.7038");
    EXPECT_EQ(e["info"].toString(), "<h2>Coordenadas del equipo</h2> 40.4168,-3.7038");
    // The first communicator's marker must not remain beside the new one.
    EXPECT_EQ(js("document.querySelectorAll('.leaflet-marker-icon').length").toInt(), 1);
    const MapTileServer::Tile madrid = tileOf(40.4168, -3.7038, 15);
    EXPECT_TRUE(esperaFins([&] { return tiles.tiles().contains(madrid); }, 10000));

    // The entry point a cloud snapshot uses: coordinates text and reference.
    mapa().posaEquip("43.2630,-2.9350", "BILBAO-1");
    // posaEquip only stores the new point and reference; the page follows at the next "Mapa".
    e = mapaIEstat();
    EXPECT_NEAR(e["lat"].toDouble(), 43.2630, 1e-9);
    EXPECT_NEAR(e["lon"].toDouble(), -2.9350, 1e-9);
    EXPECT_EQ(e["title"].toString(), "BILBAO-1");
    EXPECT_EQ(w->ctx().st.refmap, "BILBAO-1");

    // Without internet the page is unloaded; with it back the next "Mapa" loads it again.
    const QString tileUrl = tiles.tileUrl(true);
    // The check address points to a local port where no server is expected to answer, so the
    // internet check fails quickly without touching the network.
    ajustos("http://127.0.0.1:1/none", tileUrl);
    mapa().BBMapaClick();
    EXPECT_FALSE(mapa().pageLoaded());
    EXPECT_EQ(boxes.count("No hay conexión a internet"), 1);
    ajustos(tiles.checkUrl(), tileUrl);
    QSignalSpy mostrat(&mapa(), &MapScreen::mapaMostrat);
    // The failed check turned the button off, so click() has no effect. BBMapaClick is then called
    // directly, which does not depend on the button's state.
    w->findChild<QPushButton*>("BBMapa")->click();   // disabled now: nothing
    EXPECT_FALSE(mapa().pageLoaded());
    EXPECT_TRUE(estat().isEmpty());
    mapa().BBMapaClick();
    ASSERT_TRUE(esperaFins([&] { return mostrat.count() > 0; }, 30000));
    e = estat();
    EXPECT_TRUE(mapa().pageLoaded());
    // The point and reference survive the unloading: they are still those of the last posaEquip.
    EXPECT_NEAR(e["lat"].toDouble(), 43.2630, 1e-9);
    EXPECT_EQ(e["title"].toString(), "BILBAO-1");
}

TEST_F(MapScreenTest, MarkupFromTheDeviceIsShownAsText)
{
    obre();
    // The markup follows a second comma, so the point is still read from the first two parts while
    // the information window receives the full text.
    trama("41.3851,2.1734,<img src=x onerror=\"window.atac=1\">", "<b onclick=x>R</b><img src=y onerror=\"window.atac=2\">");
    const QVariantMap e = mapaIEstat();
    EXPECT_NEAR(e["lat"].toDouble(), 41.3851, 1e-9);
    EXPECT_EQ(e["info"].toString(),
              "<h2>Coordenadas del equipo</h2> 41.3851,2.1734,&lt;img src=x onerror=&quot;window.atac=1&quot;&gt;");
    // The information is HTML and arrives escaped, while the title is plain text and arrives
    // unchanged, since escaping it would show the entities to the user.
    EXPECT_EQ(e["title"].toString(), "<b onclick=x>R</b><img src=y onerror=\"window.atac=2\">");
    js("marcador.openPopup(); true");
    EXPECT_EQ(js("document.querySelector('.leaflet-popup-content').textContent").toString(),
              "Coordenadas del equipo 41.3851,2.1734,<img src=x onerror=\"window.atac=1\">");
    // The bare "b" in the selector covers the whole page, so an element made from the reference
    // would be found wherever it was inserted.
    EXPECT_EQ(js("document.querySelectorAll('.leaflet-popup-content img, .leaflet-marker-icon img, b').length").toInt(), 0);
    EXPECT_EQ(js("document.querySelector('.leaflet-marker-icon').title").toString(),
              "<b onclick=x>R</b><img src=y onerror=\"window.atac=2\">");
    // A failed image reports its error later, so the handlers get time to run before the check
    // that neither did.
    esperaFins([&] { return false; }, 300);
    EXPECT_EQ(js("typeof window.atac").toString(), "undefined");
}

// The checks before the map, in their order; none of them creates the browser.
TEST_F(MapScreenTest, ChecksComeFirst)
{
    obre();
    trama("41.3851,2.1734", "REF");
    auto* boto = w->findChild<QPushButton*>("BBMapa");

    // The update bar shows: nothing happens.
    w->ctx().status.setUpdateRunning(true);
    // The lock is set while the update is still running and stays on for the next step, where it
    // alone must stop the map.
    w->ctx().st.protegit = true;
    boto->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(enFront("PMapa"));
    w->ctx().status.setUpdateRunning(false);

    // The lock is on: the unlock panel, no map.
    w->ctx().status.setPanel(1, "Leyendo");
    // The status text set just above gives the lock branch something to clear; without it the
    // check for an empty panel would prove nothing.
    boto->click();
    EXPECT_TRUE(enFront("PBloqueig"));
    EXPECT_TRUE(w->findChild<QWidget*>("PMapa")->isHidden());
    EXPECT_TRUE(panellEstat(*w, 1).isEmpty());
    EXPECT_TRUE(boxes.shown.empty());
    // Each obstacle is removed before the next one is tested, because an earlier check would hide
    // the later ones.
    w->ctx().st.protegit = false;

    // Empty coordinates.
    mapa().posaEquip("", "REF");
    boto->click();
    // Stops the test when no box was shown, since the next lines index the first entry.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].titol, "INFO GPS");
    EXPECT_EQ(boxes.shown[0].msg, "No se dispone de las coordenadas del equipo");
    EXPECT_EQ(boxes.shown[0].captions, QStringList{kAceptar});
    EXPECT_EQ(boxes.shown[0].seconds, 5);

    // Invalid coordinates: the error box, the map stays hidden.
    for (const char* c : {"abc", "91,0", "41.3851", "41,3851;2,1734"}) {
        // The record is cleared for each text so that exactly one box is expected per click. The
        // button has to stay enabled after these refusals, or the next pass would show no box.
        boxes.shown.clear();
        mapa().posaEquip(c, "REF");
        boto->click();
        ASSERT_EQ(boxes.shown.size(), 1u) << c;
        EXPECT_EQ(boxes.shown[0].titol, "ERROR");
        EXPECT_EQ(boxes.shown[0].msg, QString("Las coordenadas del equipo no son válidas: ") + c);
        EXPECT_EQ(boxes.shown[0].type, DlgType::Error);
        EXPECT_EQ(boxes.shown[0].seconds, 5);
        EXPECT_TRUE(w->findChild<QWidget*>("PMapa")->isHidden()) << c;
    }

    // No internet: caption, cloud controls off, the warning.
    boxes.shown.clear();
    // A valid point is needed to get past the coordinate checks and reach the internet check.
    mapa().posaEquip("41.3851,2.1734", "REF");
    ajustos("http://127.0.0.1:1/none", tiles.tileUrl());
    boto->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].titol, kTitolAtencio);
    EXPECT_EQ(boxes.shown[0].msg, "No hay conexión a internet");
    EXPECT_EQ(boxes.shown[0].captions, QStringList{kAceptar});
    EXPECT_EQ(boxes.shown[0].seconds, 5);
    EXPECT_EQ(w->windowTitle(), "WQR        sin internet");
    EXPECT_TRUE(w->ctx().st.senseInternet);   // the installation list decides on this, not on the words
    for (const char* n : {"BBBuscar", "BBMapa", "BBActualitzar", "BBEvents"})
        EXPECT_FALSE(w->findChild<QWidget*>(n)->isEnabled()) << n;
    EXPECT_FALSE(w->findChild<QAction*>("MIBuscar")->isEnabled());
    EXPECT_TRUE(w->findChild<QWidget*>("PMapa")->isHidden());

    // Checked once after all the refusals: none of them may have left a view behind or asked for a
    // tile.
    EXPECT_EQ(vista(), nullptr);
    EXPECT_TRUE(tiles.tiles().isEmpty());
}

// Without a tile address the page requests no tile and still shows centre and marker.
TEST_F(MapScreenTest, NoTileAddressNoTiles)
{
    // Only the tile address is empty. The check address still answers, so the map is not refused
    // for lack of internet.
    ajustos(tiles.checkUrl(), QString());
    obre();
    trama("41.3851,2.1734", "REF");
    const QVariantMap e = mapaIEstat();
    EXPECT_NEAR(e["lat"].toDouble(), 41.3851, 1e-9);
    EXPECT_EQ(e["title"].toString(), "REF");
    EXPECT_EQ(js("document.querySelectorAll('.leaflet-tile').length").toInt(), 0);
    // A late request would otherwise arrive after the check and go unnoticed.
    esperaFins([&] { return false; }, 300);
    EXPECT_TRUE(tiles.tiles().isEmpty());
}

// The cloud snapshot of a communicator (read from the database stand-in) gives the map its
// coordinates and reference, the reference with the blank that follows the member's colon.
TEST_F(MapScreenTest, CloudSnapshotCoordinatesAndReference)
{
    RtdbStandIn db;
    ASSERT_TRUE(db.start());
    ASSERT_TRUE(db.loadFile(test::installsSamplePath()));
    obre();
    CloudClient& c = w->cloud().client();
    c.setConfig(test::dbOnly(db.url()));
    c.setSession(test::fakeToken(QStringLiteral("uid1")), QString(), QStringLiteral("uid1"));
    w->ctx().st.token = c.token();
    w->ctx().st.equipdesconnectat = true;
    w->ctx().st.identConnectar = QStringLiteral("K0001");   // as the installation list sets it
    // The lines below check the result without waiting, so the call has to return with the
    // snapshot already read and shown.
    w->instantania().AgafaEstatEquipments(QStringLiteral("K0001"));
    ASSERT_FALSE(db.requests.isEmpty());
    EXPECT_TRUE(db.requests.first().startsWith("GET /Equipments/K0001.json")) << db.requests.first();
    EXPECT_EQ(mapa().ECoordenadesMapa()->text(), "41.3851,2.1734");
    EXPECT_EQ(w->ctx().st.refmap, " Nave 3");

    const QVariantMap e = mapaIEstat();
    EXPECT_NEAR(e["lat"].toDouble(), 41.3851, 1e-9);
    EXPECT_NEAR(e["lon"].toDouble(), 2.1734, 1e-9);
    // The leading blank is kept as it came from the snapshot and reaches the marker unchanged.
    EXPECT_EQ(e["title"].toString(), " Nave 3");
    EXPECT_EQ(boxes.shown.size(), 0u) << (boxes.shown.empty() ? std::string() : boxes.shown[0].msg.toStdString());
}
