// The whole main window on the remote link: a real mosquitto broker and the simulated
// communicator behind it.
#include <gtest/gtest.h>
#include "RemoteSite.h"
#include "support/AppHarness.h"
#include "support/Broker.h"
#include "support/MqttSimPeer.h"
#include "support/SimConfig.h"
#include "support/SimDevice.h"
#include "support/RtdbStandIn.h"
#include "../cloud/CloudTestUtil.h"
#include "cloud/CloudGate.h"
#include <QAbstractButton>
#include "app/MainWindow.h"
#include "config/ConfigReader.h"
#include "config/EditMarks.h"
#include "core/LinkSupervisor.h"
#include "core/MessageDlg.h"
#include "core/MqttLink.h"
#include "core/Timing.h"
#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace korvel;

class RemoteE2E : public ProgramaRemot {
protected:
    void preparaEquip() override
    {
        dev.setRecord("0", SimDevice::dateTimeRecord(QDateTime(QDate(2026, 12, 21), QTime(9, 15)), 1));
    }
    // Chooses the remote link and connects to the simulated communicator.
    void connecta(TFPrincipalKorvelES& w)
    {
        connectaRemot(w, broker, dev.identifier());
    }
    QString cfg() const { return QStringLiteral("scfg/") + dev.identifier() + QStringLiteral("/. "); }
};

TEST_F(RemoteE2E, IdentifiesShowsFramesAndDisconnects)
{
    TFPrincipalKorvelES w;
    QStringList log;
    w.ctx().logSink = [&](const QString& s) { log << s; };
    w.show();
    connecta(w);
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000))
        << log.join('\n').toStdString();
    EXPECT_EQ(w.ctx().st.connex_remota, "MQTT");
    EXPECT_EQ(w.ctx().st.central, dev.model());
    auto* dataHora = w.findChild<QPlainTextEdit*>("MDataHora");
    ASSERT_NE(dataHora, nullptr);
    // Waits separately from the connection, as the date and time come in a later frame.
    EXPECT_TRUE(esperaFins([&] { return dataHora->toPlainText().contains("09:15"); }, 5000));
    EXPECT_TRUE(peer.received().contains(cfg() + "zq+INf"));

    // The link is up, so this second call of the handler takes the disconnect branch.
    w.supervisor().BBConnectarRemotClick();   // "Desconectar"
    // The frames-off command must reach the peer, which shows that it is published before the link
    // is dropped.
    ASSERT_TRUE(esperaFins([&] { return peer.received().contains(cfg() + "zq+inf"); }, 5000));
    EXPECT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "SIN   CONEXION"; }, 5000));
    EXPECT_TRUE(w.ctx().st.connex_remota.isEmpty());
}

TEST_F(RemoteE2E, FullReadAndWriteOfOneField)
{
    dev.setParams(configuracioCompleta(dev.model()));
    dev.setFrameInterval(0);
    TFPrincipalKorvelES w;
    w.show();
    connecta(w);
    // The hardware text may come after the panel says connected, so both are awaited before the
    // read is started.
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO" && !w.ctx().st.hardware.isEmpty(); }, 10000));
    esperaFins([] { return false; }, 300);

    w.findChild<QPushButton*>("BBProg")->click();
    ASSERT_TRUE(esperaFins([&] {
        // The read is over when its flag is set, the reader is idle and no field is pending. The
        // flag alone could be seen while the last steps are still running.
        return w.ctx().st.progllegida && !w.reader().ocupat() && w.ctx().st.puntercamp.isEmpty();
    }, 20000));
    EXPECT_TRUE(peer.received().contains(cfg() + "zq+Xxxx"));
    auto* empresa = w.findChild<QLineEdit*>("EProgEmpresa");
    EXPECT_EQ(empresa->text(), dev.param("0102"));

    empresa->setFocus();
    // Selecting the old text makes the typed name replace it; otherwise the keys would be added to
    // the existing value.
    empresa->selectAll();
    QTest::keyClicks(empresa, "Remota SA");
    ASSERT_TRUE(esModificat(w.model().data, empresa));
    w.findChild<QAction*>("MIIGravar")->trigger();
    // The device holds the new value before the write sequence has ended, so the stopped timer is
    // awaited as well.
    EXPECT_TRUE(esperaFins([&] { return dev.param("0102") == "Remota SA" && !w.ctx().TimerGravar.enabled(); }, 20000));
    EXPECT_TRUE(peer.received().contains(cfg() + "zq+0102=Remota SA"));
    // The mark gets its own wait, since it may be cleared a little after the timer stops.
    EXPECT_TRUE(esperaFins([&] { return !esModificat(w.model().data, empresa); }, 3000));
    EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : boxes.shown.front().msg.toStdString());
}

// The broker goes away under the whole window: the link is lost, the window falls back to
// the serial link, the client retries every 5 s and the session comes back with the broker.
TEST_F(RemoteE2E, BrokerLostReconnectsAndRecovers)
{
    TFPrincipalKorvelES w;
    QStringList log;
    // Runs parallel to log: logTimes[i] is the moment log[i] was written. The sink must go on
    // appending to both together.
    QList<qint64> logTimes;
    QElapsedTimer clock;
    // Started before the sink is installed, since an entry logged earlier would read a clock that
    // has no start.
    clock.start();
    w.ctx().logSink = [&](const QString& s) {
        log << s;
        logTimes << clock.elapsed();
    };
    w.show();
    connecta(w);
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000))
        << log.join('\n').toStdString();
    auto* local = w.findChild<QAction*>("MIIComunicacioLocal");
    auto* remota = w.findChild<QAction*>("MIIComunicacioRemota");
    auto* boto = w.findChild<QPushButton*>("BBConnectarRemot");

    // Compared as whole strings by count(), so both texts must match the program's log entry
    // letter by letter.
    const QString perdut = QStringLiteral("Connexió SERVER: DESCONNECTAT");
    const QString reintent = QStringLiteral("Connexió SERVER: El client s'està intentant reconnectar");
    broker.stop();
    // Three attempts give at least two intervals to measure further down.
    ASSERT_TRUE(esperaFins([&] { return log.count(reintent) >= 3; }, 10000)) << log.join('\n').toStdString();
    // The loss is reported once, however many attempts follow it.
    EXPECT_EQ(log.count(perdut), 1);
    EXPECT_EQ(panellEstat(w, 0), "SIN   CONEXION");
    EXPECT_TRUE(w.ctx().st.connex_remota.isEmpty());
    EXPECT_FALSE(w.ctx().st.circuittrobat);
    EXPECT_TRUE(local->isChecked());
    EXPECT_FALSE(remota->isChecked());
    EXPECT_EQ(boto->text(), "Conectar");
    QList<qint64> attempts;
    for (int i = 0; i < log.size(); ++i)
        if (log[i] == reintent)
            attempts << logTimes[i];
    // With the time scale at 0.05 the pause is 250 ms, and nine tenths of it, 225 ms, is the least
    // accepted. There is no upper limit, because a busy machine can delay an attempt.
    for (int i = 1; i < attempts.size(); ++i)
        EXPECT_GE(attempts[i] - attempts[i - 1], scaledMs(5000) * 9 / 10) << i;

    // Nothing gives the window a new address, so the restarted broker has to listen on the same
    // host and port as before.
    ASSERT_TRUE(broker.start()) << broker.output().toStdString();
    // Reached without a click or a call to connecta(): the client's own retry has to restore the
    // whole session.
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000))
        << log.join('\n').toStdString();
    EXPECT_EQ(w.ctx().st.connex_remota, "MQTT");
    EXPECT_TRUE(w.ctx().st.circuittrobat);
    EXPECT_TRUE(remota->isChecked());
    EXPECT_FALSE(local->isChecked());
    EXPECT_EQ(boto->text(), "Desconectar");

    w.supervisor().BBConnectarRemotClick();   // "Desconectar"
    EXPECT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "SIN   CONEXION"; }, 5000));
    EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : boxes.shown.front().msg.toStdString());
}

// A door click on the remote link: the state comes from the cloud, the order goes to the
// door topic of the signed-in user.
TEST_F(RemoteE2E, DoorClickPublishesTheOrderChosenByTheCloudState)
{
    RtdbStandIn db;
    ASSERT_TRUE(db.start());
    const QString id = dev.identifier();
    ASSERT_TRUE(db.load(QStringLiteral(R"({"Users":{"uid-test":{"Modulos":{"%1":{"b1Enabled":false,"b2Enabled":true,"numButtonsEnabled":1}}}},
        "Equipments":{"%1":{"Users":{"uid-test":true},"ButtonStatus":{"2":"OPEN"}}}})").arg(id).toUtf8()));
    dev.setModel("Puertas");
    TFPrincipalKorvelES w;
    usaNuvolDeProva(w, db.url(), "uid-test");
    w.show();
    connecta(w);
    auto* b2 = w.findChild<QAbstractButton*>("IPBoto2");
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO" && !b2->isHidden(); }, 10000));
    b2->click();
    const QString order = QStringLiteral("ssts/") + id + QStringLiteral("/uid-test {#Tancar2}");
    EXPECT_TRUE(esperaFins([&] { return peer.received().contains(order); }, 5000)) << peer.received().join('\n').toStdString();
    EXPECT_TRUE(db.at(QStringLiteral("Events")).isNull());
}
