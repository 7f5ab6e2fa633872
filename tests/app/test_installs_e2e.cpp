// The installation list in the whole main window: the installer signs in against the real
// sign-in emulator, the list comes from the database stand-in, and a listed communicator is
// opened over the real mosquitto broker (simulated communicator behind it) or as its
// cloud snapshot.
#include <gtest/gtest.h>
#include "../cloud/CloudTestUtil.h"
#include "installs/InstallsTestUtil.h"
#include "support/AppHarness.h"
#include "support/AuthEmulator.h"
#include "support/Broker.h"
#include "support/MqttSimPeer.h"
#include "support/RtdbStandIn.h"
#include "support/SimConfig.h"
#include "support/SimDevice.h"
#include "app/MainWindow.h"
#include "installs/InstallacionsScreen.h"
#include "cloud/TFRegistre.h"
#include "config/ConfigReader.h"
#include "core/LinkSupervisor.h"
#include "core/MessageDlg.h"
#include "core/MqttLink.h"
#include "core/ProgramSettings.h"
#include "core/Timing.h"
#include "core/ui/Ui.h"
#include "monitor/PanelAdapter.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>

using namespace korvel;

namespace {

const QString kPass = QStringLiteral("secreto1");

// Polls every 10 ms until the registration dialog is the active modal widget, then hands it to
// act. It has to be armed before the dialog opens, because a modal dialog holds its caller in an
// event loop of its own, where the timer still fires.
void whenShown(std::function<void(TFRegistre&)> act)
{
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, act] {
        if (auto* w = qobject_cast<TFRegistre*>(QApplication::activeModalWidget())) {
            // Stopped before act runs, since act may process events and a further tick would act
            // on the dialog twice.
            t->stop();
            t->deleteLater();
            act(*w);
        }
    });
    t->start();
}

// Stands in for a panel adapter not built yet: records the lines it is handed.
class AdaptadorEnregistrador : public PanelAdapter {
public:
    explicit AdaptadorEnregistrador(QString model) : model_(std::move(model)) {}
    bool handles(const QString& m) const override { return m == model_; }
    // Model and line are joined by a bar: "Syncro" with the line "1|0|3" is kept as
    // "Syncro|1|0|3".
    void Info_Central(const QString& m, const QString& line) override { lines << m + u'|' + line; }
    QStringList lines;
private:
    QString model_;
};

// Holds the services of one test. The members are built in the order declared, so dev exists
// before the peer that is made from it, and they are destroyed in reverse.
class InstallsE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        emu = AuthEmulator::shared();
        if (!emu) {
            // Without the emulator the test is skipped where that is allowed and fails elsewhere,
            // with the reason printed in both cases.
            if (AuthEmulator::skippable())
                GTEST_SKIP() << AuthEmulator::why().toStdString();
            FAIL() << AuthEmulator::why().toStdString();
        }
        ASSERT_TRUE(broker.start()) << broker.output().toStdString();
        dev.setFrameInterval(100);
        ASSERT_TRUE(peer.start(broker, dev.identifier()));
        ASSERT_TRUE(db.start());
        // The address carries the current time in milliseconds because the emulator is shared, and
        // an account left by another test must not be met again.
        email = QStringLiteral("instal.%1@example.com").arg(QDateTime::currentMSecsSinceEpoch());
        uid = emu->createVerified(email, kPass);
        escriuPortAlsAjustos(QString());
        QFile f(dir.filePath("korvel.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[General]\nSettingsPassphrase=eOx4hi9r8qcKpgQD\nInternetCheckUrl=%1/\n"
                               "CloudProjectId=demo-korvel\nCloudApiKey=%2\nCloudDatabaseUrl=%1\nCloudAuthUrl=%3\nCloudTokenUrl=%4\n")
                    .arg(db.url(), AuthEmulator::apiKey(), emu->authUrl(), emu->tokenUrl()).toUtf8());
        // Closing writes the text out to disk before the settings object is pointed at the file.
        f.close();
        ProgramSettings::instance().setPath(dir.filePath("korvel.ini"));
        setMessageDlgBackend(&boxes);
        setTimeScale(0.05);
    }
    void TearDown() override
    {
        // Time scale and message backend are global to the process, and boxes dies with the
        // fixture, so both are put back here. GoogleTest calls TearDown even when SetUp was
        // skipped or failed.
        setTimeScale(1.0);
        setMessageDlgBackend(nullptr);
        usaAjustosDelRepositori();
    }
    // The sample tree with the simulated communicator as K0001 (its paths as given), and
    // the account's records under the company as the installer typed it at registration.
    void sembra(const char* eth, const char* gprs)
    {
        QFile f(test::installsSamplePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString t = QString::fromUtf8(f.readAll());
        // The sample is edited as text before it is parsed. A replace that finds nothing changes
        // nothing and reports nothing, so these patterns must match the sample's spacing exactly.
        t.replace("\"K0001\"", "\"" + dev.identifier() + "\"");
        // "5" and "0" make the row read "Conectado" and "Desactivado"; "7" and "4" make a
        // communicator reachable by GPRS only.
        t.replace("\"ethernetStat\": \"5\"}, \"gprsInfo\": {\"gprsStat\": \"0\"}",
                  QStringLiteral("\"ethernetStat\": \"%1\"}, \"gprsInfo\": {\"gprsStat\": \"%2\"}").arg(eth, gprs));
        t.replace("\"Companies\": {\n  \"ACME\"", "\"Companies\": {\n  \"ACMÉ\"");
        t.replace("\"uid1\": {\"role\": \"instalador\", \"Company\": \"ACME\", \"Installer\": \"Instal1\"}",
                  "\"" + uid + "\": {\"role\": \"instalador\", \"companyKey\": \"ACMÉ\", \"installer\": \"\", \"reference\": \"\", \"nickname\": \"ana\"}");
        ASSERT_TRUE(db.load(t.toUtf8()));
        // Proves that the company was really renamed, as the replace above would not tell.
        ASSERT_EQ(db.at("Companies/ACMÉ/KeyCom").text, "clave1");
    }
    void obre(TFPrincipalKorvelES& w)
    {
        // The broker's details and the dialog's handler are both in place before show(), since
        // sign-in begins once the window is up.
        w.mqtt().setConfig({broker.host(), broker.port(), broker.user(), broker.password()});
        whenShown([&](TFRegistre& r) {
            r.findChild<QLineEdit*>("EEMail")->setText(email);
            r.findChild<QLineEdit*>("EPassword")->setText(kPass);
            r.findChild<QPushButton*>("BIniciaSessio")->click();
        });
        w.show();
        ASSERT_TRUE(esperaFins([&] { return w.windowTitle().contains("Registrado por: "); }, 30000)) << w.windowTitle().toStdString();
        ASSERT_EQ(w.ctx().st.EmpresaNom, QStringLiteral("ACMÉ"));
    }
    void busca(TFPrincipalKorvelES& w)
    {
        w.findChild<QPushButton*>("BBBuscar")->click();
        ASSERT_TRUE(esperaFins([&] { return w.llistaCircuits()->files().size() > 1; }, 10000))
            << (boxes.shown.empty() ? "" : boxes.shown.back().msg.toStdString());
    }
    // Gives the row of an identifier, or -1 when it is not listed, which is also how the deletion
    // is checked.
    int fila(TFPrincipalKorvelES& w, const QString& ident)
    {
        const auto f = w.llistaCircuits()->files();
        for (int i = 0; i < f.size(); ++i)
            if (f[i][ColIdent] == ident)
                return i;
        return -1;
    }
    // Builds the text looked for in the peer's log: "scfa/" and an identifier K0001 give
    // "scfa/K0001/. ".
    QString cfg(const char* prefix) const { return QString::fromLatin1(prefix) + dev.identifier() + QStringLiteral("/. "); }

    AuthEmulator* emu = nullptr;
    Broker broker;
    SimDevice dev;
    MqttSimPeer peer{dev};
    RtdbStandIn db;
    QTemporaryDir dir;
    RecordingMessageDlg boxes;
    QString email, uid;
};

} // namespace

TEST_F(InstallsE2E, ListOpenOverEthernetSnapshotAndDelete)
{
    sembra("5", "0");
    dev.setParams(configuracioCompleta(dev.model()));
    TFPrincipalKorvelES w;
    auto* rec = new AdaptadorEnregistrador("Syncro");
    // The window takes ownership of the adapter; rec stays usable as long as w lives. Placed
    // first, it gets the "Syncro" line checked below.
    w.adapters().addFirst(std::unique_ptr<PanelAdapter>(rec));
    obre(w);
    // A reference, so every later check reads the state as it is at that moment.
    const State& st = w.ctx().st;
    EXPECT_EQ(st.CodiReg, uid);

    // Sign-in and list.
    db.requests.clear();
    busca(w);
    const auto f = w.llistaCircuits()->files();
    ASSERT_EQ(f.size(), 4);
    EXPECT_EQ(f[0], (QStringList{"1", "Instal1", "alfa", "K0002", "No ADSL", "Conectado"}));
    // K0003 has neither path, so its first column offers "Esborrar" in place of a number, yet the
    // next row is still numbered 3.
    EXPECT_EQ(f[1], (QStringList{"Esborrar", "Instal2", "Beta", "K0003", "No ADSL", "No GPRS"}));
    EXPECT_EQ(f[2], (QStringList{"3", "Instal1", "Nave 3", dev.identifier(), "Conectado", "Desactivado"}));
    EXPECT_EQ(st.panelmostrat, "LlistaCircuits");
    bool query = false;
    // The company is stored as "ACMÉ" but must be asked for as "ACME": the accent is taken off
    // before the query is made.
    for (const QString& r : db.requests)
        query |= r.startsWith("GET /Equipments.json") && r.contains("ACME") && !r.contains(QStringLiteral("ACMÉ"));
    EXPECT_TRUE(query) << db.requests.join('\n').toStdString();
    EXPECT_EQ(db.tokens.last(), st.token);
    w.grab().save(QDir::temp().filePath("korvel_installs_list.png"));

    // Remote link on the Ethernet path.
    w.llistaCircuits()->SGLListatCircuitsDblClick(fila(w, dev.identifier()), ColEthernet);
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO" && !st.hardware.isEmpty(); }, 15000));
    EXPECT_TRUE(st.connexADSL);
    EXPECT_EQ(st.identConnectar, dev.identifier());
    // Ethernet traffic goes under "scfa/" and GPRS traffic under "scfg/", so one must be present
    // and the other absent.
    EXPECT_TRUE(peer.received().filter(cfg("scfa/")).size() > 0);
    EXPECT_TRUE(peer.received().filter(cfg("scfg/")).isEmpty());
    w.findChild<QAction*>("MIILlegir")->trigger();
    ASSERT_TRUE(esperaFins([&] { return st.progllegida && !w.reader().ocupat() && st.puntercamp.isEmpty(); }, 30000));
    // The value on screen is compared with the device's own parameter, which shows that it
    // travelled over the broker.
    EXPECT_EQ(w.findChild<QLineEdit*>("EProgEmpresa")->text(), dev.param("0102"));

    // "Buscar" while the remote link is up.
    boxes.shown.clear();
    // Clicked directly instead of through busca(), which would wait for a list; here the click is
    // answered by a box.
    w.findChild<QPushButton*>("BBBuscar")->click();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown.back().msg.startsWith("Está conectado remotamente a un equipo"));
    w.supervisor().BBConnectarRemotClick();
    // The search is refused while the link is up, so the link must be fully closed before the list
    // is asked for again.
    ASSERT_TRUE(esperaFins([&] { return st.connex_remota.isEmpty() && panellEstat(w, 0) == "SIN   CONEXION"; }, 10000));

    // Neither path connected: the snapshot, greyed, its panel line to the model's adapter.
    boxes.shown.clear();
    busca(w);
    w.llistaCircuits()->SGLListatCircuitsDblClick(fila(w, "K0003"), ColGprs);
    EXPECT_TRUE(st.equipdesconnectat);
    EXPECT_EQ(st.panelmostrat, "Estat");
    EXPECT_EQ(panellEstat(w, 0), "SIN   CONEXION");
    EXPECT_EQ(st.central, "Syncro");
    EXPECT_EQ(rec->lines, QStringList{"Syncro|1|0|3|0|0|0|0|0|0|0"});
    auto* emp = w.findChild<QWidget*>("REEmpresa");
    ASSERT_NE(emp, nullptr);
    EXPECT_EQ(emp->palette().color(QPalette::Text), QColor(0x6D, 0x6D, 0x6D));
    auto* korvel = w.findChild<QTextEdit*>("REKorvel");
    EXPECT_TRUE(korvel->toPlainText().startsWith("DESACTIVADO\nÚltimo dato recibido: \t"));
    QTextCursor primer(korvel->document());
    // charFormat() describes the character before the cursor, so position 1 gives the format of
    // the first one.
    primer.setPosition(1);
    EXPECT_EQ(primer.charFormat().foreground().color(), QColor(0x6D, 0x6D, 0x6D));
    EXPECT_EQ(korvel->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Window));
    EXPECT_EQ(st.refmap, " Beta");
    EXPECT_FALSE(w.llistaCircuits()->isVisible() && esAlFront(w.llistaCircuits()));
    w.grab().save(QDir::temp().filePath("korvel_installs_snapshot.png"));

    // "Esborrar" and "Borrar": the node goes, the list is read again.
    busca(w);
    boxes.answers = {mbYes};
    // In this row the first column holds "Esborrar", so a double click there asks to delete and
    // the queued yes confirms it.
    w.llistaCircuits()->SGLListatCircuitsDblClick(fila(w, "K0003"), ColN);
    EXPECT_TRUE(db.at("Equipments/K0003").isNull());
    EXPECT_EQ(fila(w, "K0003"), -1);
    EXPECT_EQ(w.llistaCircuits()->files().size(), 3);
}

TEST_F(InstallsE2E, GprsOnlyCommunicator)
{
    // The reverse of the first test: Ethernet is down and GPRS is up for the same communicator.
    sembra("7", "4");
    TFPrincipalKorvelES w;
    obre(w);
    busca(w);
    const int r = fila(w, dev.identifier());
    ASSERT_GE(r, 0);
    w.llistaCircuits()->SGLListatCircuitsDblClick(r, ColEthernet);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown.back().msg.startsWith("Este equipo no está conectado por ADSL pero sí por GPRS"));
    // Leaves 300 ms for a link to begin, so the empty connex_remota that follows shows that the
    // double click on Ethernet only gave the message.
    esperaFins([] { return false; }, 300);
    EXPECT_TRUE(w.ctx().st.connex_remota.isEmpty());
    w.llistaCircuits()->SGLListatCircuitsDblClick(r, ColGprs);
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 15000));
    EXPECT_FALSE(w.ctx().st.connexADSL);
    // The same two filters as in the Ethernet test with the results exchanged.
    EXPECT_TRUE(peer.received().filter(cfg("scfg/")).size() > 0);
    EXPECT_TRUE(peer.received().filter(cfg("scfa/")).isEmpty());
}
