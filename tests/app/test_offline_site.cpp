// On site without internet, and with a box open: the whole main window against the
// simulated communicator, on the pseudo-terminal and behind the broker.
#include <gtest/gtest.h>
#include "RemoteSite.h"
#include "support/AppHarness.h"
#include "support/Broker.h"
#include "support/MqttSimPeer.h"
#include "support/PtySimulator.h"
#include "support/SimDevice.h"
#include "support/RtdbStandIn.h"
#include "../cloud/CloudTestUtil.h"
#include "cloud/CloudGate.h"
#include "app/MainWindow.h"
#include "core/LinkSupervisor.h"
#include "core/MqttLink.h"
#include "core/MessageDlg.h"
#include "core/Timing.h"
#include "monitor/panels/PanelEventList.h"
#include <QAction>
#include <QEventLoop>
#include <QPlainTextEdit>
#include <QTimer>

using namespace korvel;

namespace {

const QString kSyncroLinia = QStringLiteral("0|2|0|0|0|0|1|0|0|0");

QString pantallaSyncro(TFPrincipalKorvelES& w)
{
    auto* m = w.findChild<QPlainTextEdit*>(QStringLiteral("MSyncroPantalla"));
    return m ? m->toPlainText() : QString();
}

// Runs for `ms` of the program's time; false when the status bar left "CONECTADO" meanwhile.
bool conectatDurant(TFPrincipalKorvelES& w, int ms)
{
    bool sempre = true;
    esperaFins([&] {
        sempre = sempre && panellEstat(w, 0) == QLatin1String("CONECTADO");
        return false;
    }, scaledMs(ms));
    return sempre;
}

// A box that stays open for its seconds (through the time seam) in a loop of its own, as
// the real one does; while it is open the test samples the window.
class CaixaOberta : public MessageDlgBackend {
public:
    int show(const DlgRequest& r) override
    {
        shown.push_back(r);
        QEventLoop loop;
        QTimer::singleShot(scaledMs(r.seconds * 1000), &loop, &QEventLoop::quit);
        oberta = true;
        loop.exec();
        oberta = false;
        return mrClose;
    }
    std::vector<DlgRequest> shown;
    bool oberta = false;
};

// Opens a 30 s box from inside the handling of the first status frame after `arma`, as a
// consumer of a reply does, and tells what the window showed while it was open.
struct CaixaDinsUnaTrama {
    TFPrincipalKorvelES& w;
    SimDevice& dev;
    CaixaOberta caixa;
    bool armada = false;
    int tramesAmbCaixa = 0;
    bool perdut = false;
    QMetaObject::Connection c;

    CaixaDinsUnaTrama(TFPrincipalKorvelES& win, SimDevice& d) : w(win), dev(d)
    {
        setMessageDlgBackend(&caixa);
        c = QObject::connect(&w.ctx(), &Session::statusFrame, [this](const QString&) {
            if (caixa.oberta) {
                ++tramesAmbCaixa;
                perdut = perdut || panellEstat(w, 0) != QLatin1String("CONECTADO");
                // Half-way the panel reports another count.
                if (tramesAmbCaixa == 5)
                    dev.setRecord("A7", "A70" + QStringLiteral("0|3|0|0|0|0|1|0|0|0"));
                return;
            }
            if (!armada)
                return;
            armada = false;
            ElMeuMessageDlgTemps(QStringLiteral("Prova"), QStringLiteral("Una caixa oberta"), DlgType::Information,
                                 mbOk, {kAceptar}, 30);
        });
    }
    ~CaixaDinsUnaTrama()
    {
        QObject::disconnect(c);
    }
    void comprova()
    {
        armada = true;
        ASSERT_TRUE(esperaFins([&] { return !caixa.shown.empty() && !caixa.oberta; }, 10000));
        // 30 s of frames every 2 s.
        EXPECT_GE(tramesAmbCaixa, 8);
        EXPECT_FALSE(perdut);
        EXPECT_EQ(panellEstat(w, 0), "CONECTADO");
        EXPECT_TRUE(pantallaSyncro(w).startsWith(QStringLiteral(" ZONA EN ALARMA=003"))) << pantallaSyncro(w).toStdString();
    }
};

} // namespace

using OfflineSite = ProgramaAmbSimulador;

// The README's steps with the shipped korvel.ini: no cloud, no box, the link kept, the
// replica showing what the frames say.
TEST_F(OfflineSite, ReadmeWalkThroughShowsNoBox)
{
    sim.device().setFrameInterval(100);   // every 2 s of the program's time
    sim.device().setRecord("A7", "A70" + kSyncroLinia);
    TFPrincipalKorvelES w;
    w.show();
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000));
    ASSERT_TRUE(esperaFins([&] { return !pantallaSyncro(w).isEmpty(); }, 5000));
    int trames = 0;
    QObject::connect(&w.ctx(), &Session::statusFrame, &w, [&] { ++trames; });
    EXPECT_TRUE(conectatDurant(w, 60000));
    EXPECT_GE(trames, 15);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().msg.toStdString();
    const QString t = pantallaSyncro(w);
    EXPECT_TRUE(t.startsWith(QStringLiteral(" ZONA EN ALARMA=002  AVER=001  DESACT=000\n"))) << t.toStdString();
    EXPECT_EQ(t.count(panels::avisSenseCompte()), 1) << t.toStdString();
    if (!qEnvironmentVariableIsEmpty("KORVEL_SCREENSHOT"))
        w.grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT"));
    EXPECT_FALSE(w.ctx().status.busy());
}

// A cloud that refuses every read (401), frames every 2 s: one box for the outage; after a
// read that succeeds, the next failure shows one more.
TEST_F(OfflineSite, AFailingCloudShowsOneBoxPerOutage)
{
    RtdbStandIn db;
    ASSERT_TRUE(db.start());
    db.permissionDenied = true;
    sim.device().setFrameInterval(100);
    sim.device().setRecord("A7", "A70" + kSyncroLinia);
    TFPrincipalKorvelES w;
    usaNuvolDeProva(w, db.url(), "uid1");
    w.show();
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000));
    const QString kError = QString::fromUtf8("Compruebe la conexión a internet");
    EXPECT_TRUE(conectatDurant(w, 60000));
    EXPECT_GE(db.requests.size(), 30);
    EXPECT_EQ(boxes.count(kError), 1);
    // The counts stay those of the frames.
    EXPECT_TRUE(pantallaSyncro(w).startsWith(QStringLiteral(" ZONA EN ALARMA=002  AVER=001"))) << pantallaSyncro(w).toStdString();

    // The cloud answers again (empty lists read as counts of 0), then fails again.
    db.permissionDenied = false;
    ASSERT_TRUE(esperaFins([&] { return pantallaSyncro(w).startsWith(QStringLiteral(" ZONA EN ALARMA=000")); }, 5000));
    EXPECT_EQ(boxes.count(kError), 1);
    db.permissionDenied = true;
    EXPECT_TRUE(conectatDurant(w, 20000));
    EXPECT_EQ(boxes.count(kError), 2);
    EXPECT_FALSE(w.ctx().status.busy());
}

// Event lists answered 3 s late and panel lines 1 s apart on the pty link: the display
// ends with the newest line decoded whole.
TEST_F(OfflineSite, SlowListsEndWithTheNewestLineWhole)
{
    RtdbStandIn db;
    ASSERT_TRUE(db.start());
    ASSERT_TRUE(db.loadFile(QStringLiteral(KORVEL_SOURCE_DIR "/tests/support/seeds/panels-syncro.json")));
    sim.device().setIdentifier("KVSEED");
    sim.device().setFrameInterval(0);
    TFPrincipalKorvelES w;
    usaNuvolDeProva(w, db.url(), "uid1");
    w.show();
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000));
    auto linia = [](int i) { return QStringLiteral("A700|1|0|0|0|0|%1|0|0|0").arg(i); };
    // The link-up's status screen is in place before the panel speaks.
    ASSERT_TRUE(esperaFins([&] { return w.ctx().st.panelmostrat == "Estat" && w.ctx().st.inf; }, 5000));
    deixaCorrer(2000);
    for (int n : {2, 3, 5}) {
        SCOPED_TRACE(n);
        db.slowMs = 0;
        sim.device().pushFrame({linia(n)});
        ASSERT_TRUE(esperaFins([&] {
            return pantallaSyncro(w).contains(QStringLiteral("AVER=00%1").arg(n)) && pantallaSyncro(w).contains("supervisada");
        }, 5000)) << pantallaSyncro(w).toStdString();
        deixaCorrer(2000);
        const QString esperat = pantallaSyncro(w);
        sim.device().pushFrame({QStringLiteral("A700|0|0|0|0|0|0|0|0|0")});
        ASSERT_TRUE(esperaFins([&] { return !pantallaSyncro(w).contains("supervisada"); }, 5000));

        db.slowMs = scaledMs(3000);
        for (int i = 1; i <= n; ++i)
            QTimer::singleShot(scaledMs(1000 * (i - 1)), [&, i] { sim.device().pushFrame({linia(i)}); });
        EXPECT_TRUE(esperaFins([&] { return pantallaSyncro(w) == esperat; }, scaledMs(60000)))
            << pantallaSyncro(w).toStdString() << "\n--- expected\n" << esperat.toStdString();
        const int lectures = int(db.requests.size());
        deixaCorrer(20000);
        EXPECT_EQ(int(db.requests.size()), lectures);
        EXPECT_EQ(pantallaSyncro(w), esperat);
        EXPECT_EQ(panellEstat(w, 0), "CONECTADO");
    }
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(w.ctx().status.busy());
}

TEST_F(OfflineSite, ABoxOpenKeepsThePtyLink)
{
    sim.device().setFrameInterval(100);
    sim.device().setRecord("A7", "A70" + kSyncroLinia);
    TFPrincipalKorvelES w;
    w.show();
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000));
    {
        CaixaDinsUnaTrama prova(w, sim.device());
        prova.comprova();
    }
    setMessageDlgBackend(&boxes);
    EXPECT_TRUE(conectatDurant(w, 10000));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(w.ctx().status.busy());
}

namespace {
class OfflineSiteRemote : public ProgramaRemot {
protected:
    void preparaEquip() override { dev.setRecord("A7", "A70" + kSyncroLinia); }
};
} // namespace

TEST_F(OfflineSiteRemote, ABoxOpenKeepsTheBrokerLink)
{
    TFPrincipalKorvelES w;
    w.show();
    connectaRemot(w, broker, dev.identifier());
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000));
    ASSERT_TRUE(esperaFins([&] { return !pantallaSyncro(w).isEmpty(); }, 5000));
    {
        CaixaDinsUnaTrama prova(w, dev);
        prova.comprova();
    }
    setMessageDlgBackend(&boxes);
    EXPECT_TRUE(boxes.shown.empty());
    w.supervisor().BBConnectarRemotClick();   // "Desconectar"
    EXPECT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "SIN   CONEXION"; }, 5000));
    EXPECT_FALSE(w.ctx().status.busy());
}
