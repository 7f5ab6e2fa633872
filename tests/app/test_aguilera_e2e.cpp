// The Aguilera panels through the whole main window behind a real mosquitto broker: the
// replicas, their orders with the action records in the database stand-in, and the
// telecontrol relay with a real TCP client playing AGE44.
#include <gtest/gtest.h>
#include "cloud/CloudTestUtil.h"
#include "support/AppHarness.h"
#include "support/Broker.h"
#include "support/MqttSimPeer.h"
#include "support/RtdbStandIn.h"
#include "support/SimDevice.h"
#include "app/MainWindow.h"
#include "cloud/CloudGate.h"
#include "telecontrol/Telecontrol.h"
#include "core/LinkSupervisor.h"
#include "core/MessageDlg.h"
#include "core/MqttLink.h"
#include "core/Timing.h"
#include "core/ui/Ui.h"
#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextEdit>

using namespace korvel;

namespace {

// Asking for port 0 makes the system pick a free one. The listener closes as s goes out of scope,
// so the number can then be bound by the relay under test.
quint16 portLliure()
{
    QTcpServer s;
    s.listen(QHostAddress::LocalHost, 0);
    return s.serverPort();
}

// Saves the window's picture into KORVEL_SCREENS_DIR, when it is set.
void desa(QWidget& w, const QString& nom)
{
    const QString dir = qEnvironmentVariable("KORVEL_SCREENS_DIR");
    if (dir.isEmpty())
        return;
    // mkpath also makes missing parent directories and succeeds when the directory already exists,
    // so it can run before each picture.
    QDir().mkpath(dir);
    w.grab().save(dir + u'/' + nom + QStringLiteral(".png"));
}

} // namespace

// Each test sets the model and records of dev, builds its own window and calls obre(), which
// starts the peer and connects. The checks then compare three sides: the widgets, the commands the
// peer received and the records in db. The window is a local of the test body, so it is gone
// before TearDown and before the log its sink writes to.
class AguileraE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes gtest skip the test body, so no window is built without a
        // broker or a database.
        ASSERT_TRUE(broker.start()) << broker.output().toStdString();
        ASSERT_TRUE(db.start());
        dev.setFrameInterval(100);
        dev.setRecord("2", SimDevice::liveStateRecord({}));
        escriuPortAlsAjustos(QString());
        setMessageDlgBackend(&boxes);
        setTimeScale(0.05);
    }
    void TearDown() override
    {
        // Time scale and dialog backend outlive the fixture, while boxes is one of its members:
        // left installed, the backend pointer would dangle in the next test.
        setTimeScale(1.0);
        setMessageDlgBackend(nullptr);
    }
    // Takes a fresh window to "CONECTADO" over the broker; adsl picks the Ethernet path (true) or
    // GPRS (false). The peer starts here and not in SetUp, so dev must have its model and records
    // before the call. It returns void because the ASSERT macros need that, and a failed one
    // leaves obre() itself, not the calling test.
    void obre(TFPrincipalKorvelES& w, bool adsl, const QString& bidiIP = QStringLiteral("127.0.0.1"))
    {
        ASSERT_TRUE(peer.start(broker, dev.identifier()));
        w.cloudGate = nullptr;
        w.ctx().logSink = [this](const QString& s) { log << s; };
        w.cloud().client().setConfig(test::dbOnly(db.url()));
        w.cloud().client().setSession(test::fakeToken(QStringLiteral("uid-test")), QString(), QStringLiteral("uid-test"));
        w.ctx().st.token = w.cloud().client().token();
        // Address and port of the telecontrol listener go into the state before the connection is
        // made, as the tests expect it to be listening once connected.
        w.ctx().st.BidiIP = bidiIP;
        w.ctx().st.BidiPort = QString::number(portLliure());
        w.show();
        w.mqtt().setConfig({broker.host(), broker.port(), broker.user(), broker.password()});
        w.ctx().st.CodiReg = QStringLiteral("uid-test");
        w.findChild<QAction*>("MIIComunicacioRemota")->setVisible(true);
        w.supervisor().MIIComunicacioRemotaClick();
        // Identifier and path are filled in between the two clicks, so they are in place when the
        // second one starts the connection.
        w.ctx().st.identConnectar = dev.identifier();
        w.ctx().st.connexADSL = adsl;
        w.supervisor().BBConnectarRemotClick();
        ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000)) << log.join('\n').toStdString();
    }
    // One "text|id" entry for each action record of this communicator, for example "Rearmando la
    // Central desde PC|77000". An order that leaves no record adds nothing, so the size of the
    // list also tells how many records there are.
    QStringList events() const
    {
        QStringList m;
        for (const auto& kv : db.at(QStringLiteral("Events/") + dev.identifier()).members)
            m << kv.second.member(QStringLiteral("MessageTxt"))->text + u'|' + kv.second.member(QStringLiteral("EventId"))->text;
        return m;
    }
    // Position of the first message equal to s, or -1 if it has not arrived. Comparing two
    // positions gives the order of arrival. The match is on the whole string and case counts:
    // "zq+inf" and "zq+INf" are different commands here.
    int rebut(const QString& s) const { return int(peer.received().indexOf(s)); }
    // Start of a received entry: topic, a space, then the payload. With adsl the first part is
    // "scfa/", otherwise "scfg/", so a command sent on the wrong path is not found.
    QString cfg(bool adsl) const { return (adsl ? QStringLiteral("scfa/") : QStringLiteral("scfg/")) + dev.identifier() + QStringLiteral("/. "); }
    QString sts() const { return QStringLiteral("ssts/") + dev.identifier() + QStringLiteral("/. "); }

    Broker broker;
    RtdbStandIn db;
    SimDevice dev;
    // Built from dev, so it must stay declared after it; members are destroyed in reverse order,
    // and the peer goes first.
    MqttSimPeer peer{dev};
    RecordingMessageDlg boxes;
    QStringList log;
};

// Follows one session from the replica through a re-arm, a relayed client, a refused one and a
// close in mid-relay. The records add up along the way: re-arm 1, first entry 2, exit 3, third
// client's entry 4.
TEST_F(AguileraE2E, AesaReplicaOrdersAndTelecontrolOverEthernet)
{
    dev.setModel(QStringLiteral("AE/SA"));
    dev.setRecord("A2", QStringLiteral("A2x2|0|0|0:7=Sala;12=*Pasillo|||"));
    TFPrincipalKorvelES w;
    obre(w, true);
    auto* memo = w.findChild<QTextEdit*>("MAguiInfo");
    ASSERT_NE(memo, nullptr);
    ASSERT_TRUE(esperaFins([&] { return memo->toPlainText().contains("0007  Sala"); }, 8000)) << log.join('\n').toStdString();
    EXPECT_EQ(textDe(ui(&w, "LAguiInfo")), QStringLiteral(" ESTADO DE ALARMA: 2 zonas"));
    EXPECT_TRUE(memo->toPlainText().contains(" 2/2 ZONA EN ALARMA (PRUEBAS)"));
    EXPECT_TRUE(ui(&w, "PEstatAgui")->isVisible());
    // The condition is never true, so this just keeps the event loop running for the given time
    // before the picture is taken; the false result is expected and ignored.
    esperaFins([] { return false; }, 300);
    desa(w, QStringLiteral("aguilera_aesa"));

    // A confirmed re-arm: the order, then one action record, then the box.
    w.ctx().st.tempsRearme = QDateTime::currentDateTime().addSecs(-10);
    // Emptied so that the indexes below count from this order: box 0 is the question answered by
    // mbOk, box 1 the information.
    boxes.shown.clear();
    boxes.answers = {mbOk};
    w.findChild<QPushButton*>("SBRearme")->click();
    ASSERT_TRUE(esperaFins([&] { return rebut(sts() + "{#Rearme}") >= 0; }, 5000));
    EXPECT_EQ(events(), QStringList{QStringLiteral("Rearmando la Central desde PC|77000")});
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].msg, QStringLiteral("Rearmando la Central desde PC"));

    // AGE44 connects on the Ethernet path.
    Telecontrol* t = w.telecontrol();
    ASSERT_TRUE(t->escoltant());
    QList<int> esperes;
    // The original function is copied first and called from the wrapper, so the waits still happen
    // while their lengths are noted. Calling t->espera from inside the wrapper would call the
    // wrapper again.
    auto espera = t->espera;
    t->espera = [&, espera](int ms, std::function<void()> f) {
        esperes << ms;
        espera(ms, std::move(f));
    };
    // The simulated panel echoes what it gets, so bytes read back by the client have gone through
    // the relay in both directions.
    peer.panel = [](const QByteArray& b) { return b; };
    QTcpSocket age;
    age.connectToHost(QHostAddress::LocalHost, t->port());
    ASSERT_TRUE(age.waitForConnected(3000));
    // The length is given because the first byte is zero: without it QByteArray would stop there
    // and be empty.
    const QByteArray bytes("\x00\xFF\x0D\x7B\x80", 5);
    age.write(bytes);   // during the entry: held, relayed after it
    ASSERT_TRUE(esperaFins([&] { return events().size() == 2; }, 5000)) << log.join('\n').toStdString();
    EXPECT_EQ(events().last(), QStringLiteral("Entrada en Central en Telecontrol|123456"));
    EXPECT_TRUE(esperaFins([&] { return rebut(cfg(true) + "zq+inf") >= 0; }, 3000));
    // The positions are read after "zq+inf" has arrived, the later of the two, so both are final
    // when their order is checked.
    const int set = rebut(cfg(true) + "{#Ag=setBidi}");
    const int inf = rebut(cfg(true) + "zq+inf");
    EXPECT_GE(set, 0);
    EXPECT_GT(inf, set);
    // The entry asks for two waits, 200 and then 1000 ms, as passed to espera.
    EXPECT_EQ(esperes, (QList<int>{200, 1000}));
    EXPECT_TRUE(ui(&w, "LTelecontrolAgui")->isVisible());
    EXPECT_FALSE(ui(&w, "PAguiInfo")->isVisible());
    EXPECT_TRUE(w.ctx().st.bidiCentral);
    esperaFins([] { return false; }, 200);
    desa(w, QStringLiteral("aguilera_aesa_telecontrol"));
    ASSERT_TRUE(esperaFins([&] { return !peer.tunnel().isEmpty(); }, 5000));
    EXPECT_EQ(peer.tunnel().first().first, QStringLiteral("scea/") + dev.identifier() + QStringLiteral("/."));
    // The five bytes written before the entry was complete come out first and in one message,
    // neither lost nor split.
    EXPECT_EQ(peer.tunnel().first().second, bytes);
    age.write(bytes);
    // Nothing has been read from the socket yet, so both echoes add up: 5 held bytes and 5 new
    // ones make 10.
    ASSERT_TRUE(esperaFins([&] { return age.bytesAvailable() >= 10; }, 5000));
    EXPECT_EQ(age.readAll(), bytes + bytes);
    EXPECT_TRUE(log.contains(QStringLiteral(" --> AGE44:  00 FF 0D 7B 80")));

    // A second client is refused.
    QTcpSocket segon;
    segon.connectToHost(QHostAddress::LocalHost, t->port());
    // The refusal shows on the client as a socket back in the unconnected state. The log line is
    // matched by its start because the client's own port changes from run to run.
    ASSERT_TRUE(esperaFins([&] { return segon.state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const QString& l) { return l.startsWith(" --> AGE44 Rebutjat: 127.0.0.1:"); }));
    EXPECT_EQ(events().size(), 2);

    // The client leaves.
    esperes.clear();
    // The list was cleared just before, so the single 500 checked below belongs to the exit and
    // not to the entry.
    age.disconnectFromHost();
    ASSERT_TRUE(esperaFins([&] { return rebut(cfg(true) + "{#Ag=outBidi}") >= 0; }, 5000));
    EXPECT_LT(rebut(cfg(true) + "zq+INf"), rebut(cfg(true) + "{#Ag=outBidi}"));
    EXPECT_EQ(esperes, QList<int>{500});
    EXPECT_EQ(events().last(), QStringLiteral("Salida de Central en Telecontrol|123456"));
    EXPECT_TRUE(ui(&w, "PAguiInfo")->isVisible());
    EXPECT_FALSE(ui(&w, "LTelecontrolAgui")->isVisible());
    EXPECT_FALSE(w.ctx().st.bidiCentral);

    // The program closes while AGE44 is relayed.
    QTcpSocket tercer;
    tercer.connectToHost(QHostAddress::LocalHost, t->port());
    ASSERT_TRUE(tercer.waitForConnected(3000));
    ASSERT_TRUE(esperaFins([&] { return events().size() == 4; }, 5000));
    // The first client's exit already left "zq+INf" and "{#Ag=outBidi}" in the list, and rebut()
    // would find those. The checks on closing therefore search the part received from here on.
    const int abans = int(peer.received().size());
    w.close();
    ASSERT_TRUE(esperaFins([&] { return peer.received().mid(abans).contains(cfg(true) + "zq+inf"); }, 5000));
    const QStringList despres = peer.received().mid(abans);
    const int outBidi = int(despres.indexOf(cfg(true) + "{#Ag=outBidi}"));
    EXPECT_LT(int(despres.indexOf(cfg(true) + "zq+INf")), outBidi);
    EXPECT_GE(outBidi, 0);
    // Closing the window must take the panel out of telecontrol before "zq+cdp=*" is sent:
    // "zq+INf", then outBidi, then that command.
    EXPECT_LT(outBidi, int(despres.indexOf(cfg(true) + "zq+cdp=*")));
    EXPECT_TRUE(esperaFins([&] { return tercer.state() == QAbstractSocket::UnconnectedState; }, 3000));
    // Time for a repeated exit record to turn up. Two are right: one for the first client, one for
    // the third; the refused one never entered.
    esperaFins([] { return false; }, 300);
    EXPECT_EQ(events().count(QStringLiteral("Salida de Central en Telecontrol|123456")), 2);
}

// The same relay on the other path and with the graphic replica: commands on "scfg/", tunnel on
// "sceg/", and zone widgets that hide and return instead of a text panel.
TEST_F(AguileraE2E, Aec5ReplicaOrdersAndTelecontrolOverGprs)
{
    dev.setModel(QStringLiteral("AE/C5"));
    // The first three digits of 1200000 agree with the Tags awaited on SZona1, SZona2 and SZona3:
    // 1, 2 and 0.
    dev.setRecord("A3", QStringLiteral("A3x20|0|1200000|C1AA00"));
    TFPrincipalKorvelES w;
    obre(w, false);
    QWidget* z1 = ui(&w, "SZona1");
    ASSERT_NE(z1, nullptr);
    ASSERT_TRUE(esperaFins([&] { return z1->property("Tag").toInt() == 1; }, 8000)) << log.join('\n').toStdString();
    EXPECT_EQ(ui(&w, "SZona2")->property("Tag").toInt(), 2);
    EXPECT_EQ(ui(&w, "IZona1")->property("Tag").toInt(), 2);
    EXPECT_EQ(ui(&w, "SZona3")->property("Tag").toInt(), 0);
    EXPECT_TRUE(textDe(ui(&w, "REInterCentral")).contains("ERROR INTERFACE"));
    esperaFins([] { return false; }, 400);
    EXPECT_TRUE(z1->isVisible());
    desa(w, QStringLiteral("aguilera_aec5"));

    boxes.answers = {mbOk};
    // The click is sent at a point inside the widget, as a mouse would do it, because these are
    // not buttons with a click() to call.
    QTest::mouseClick(ui(&w, "PSirenes"), Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
    ASSERT_TRUE(esperaFins([&] { return rebut(sts() + "{#Silensir}") >= 0; }, 5000));
    // Counted after the silence order, so that the next check sees just the box of the siren
    // order.
    const size_t n = boxes.shown.size();
    QTest::mouseClick(ui(&w, "Image7"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(esperaFins([&] { return rebut(sts() + "{#ActiveSir}") >= 0; }, 5000));
    ASSERT_EQ(boxes.shown.size(), n + 1);   // the information box only, no question
    EXPECT_EQ(boxes.shown.back().msg, QStringLiteral("Disparo sirena desde PC"));
    EXPECT_EQ(events(), (QStringList{QStringLiteral("Silenciar sirena desde PC|77000"),
                                     QStringLiteral("Disparo sirena desde PC|77000")}));

    // Telecontrol over GPRS: no "zq+inf", tunnel on sceg, the replica hides and comes back whole.
    Telecontrol* t = w.telecontrol();
    ASSERT_TRUE(t->escoltant());
    QTcpSocket age;
    age.connectToHost(QHostAddress::LocalHost, t->port());
    ASSERT_TRUE(age.waitForConnected(3000));
    // Two siren records are there already; the third is the client's entry.
    ASSERT_TRUE(esperaFins([&] { return events().size() == 3; }, 5000));
    EXPECT_TRUE(esperaFins([&] { return rebut(cfg(false) + "{#Ag=setBidi}") >= 0; }, 3000));
    EXPECT_LT(rebut(cfg(false) + "zq+inf"), 0);
    EXPECT_TRUE(ui(&w, "LTelecontrolAgui2")->isVisible());
    EXPECT_FALSE(z1->isVisible());
    EXPECT_FALSE(ui(&w, "PSirenes")->isVisible());
    desa(w, QStringLiteral("aguilera_aec5_telecontrol"));
    // No panel function is set in this test, so no echo is awaited; the topic of the tunnel is
    // what matters.
    age.write("\x10\x20", 2);
    ASSERT_TRUE(esperaFins([&] { return !peer.tunnel().isEmpty(); }, 5000));
    EXPECT_EQ(peer.tunnel().first().first, QStringLiteral("sceg/") + dev.identifier() + QStringLiteral("/."));
    age.disconnectFromHost();
    ASSERT_TRUE(esperaFins([&] { return events().size() == 4; }, 5000));
    EXPECT_FALSE(ui(&w, "LTelecontrolAgui2")->isVisible());
    EXPECT_TRUE(z1->isVisible());
    EXPECT_TRUE(ui(&w, "PSirenes")->isVisible());
}

// A telecontrol address the PC does not have: one box, none with the link polls after it.
TEST_F(AguileraE2E, ABadAddressTellsOnceAcrossPolls)
{
    dev.setModel(QStringLiteral("AE/SA"));
    TFPrincipalKorvelES w;
    obre(w, false, QStringLiteral("203.0.113.7"));
    ASSERT_TRUE(esperaFins([&] { return boxes.count("Asegúrese que la IP y el puerto coinciden") > 0; }, 5000));
    // Counting starts after the box was shown, and four more polls must pass, so a poll that tried
    // the address again would have had its chance to show a second box.
    const int polls = int(log.filter("Timercircuit  Strcom= +ver:").size());
    ASSERT_TRUE(esperaFins([&] { return log.filter("Timercircuit  Strcom= +ver:").size() >= polls + 4; }, 15000))
        << log.join('\n').toStdString();
    EXPECT_EQ(boxes.count("Asegúrese que la IP y el puerto coinciden"), 1);
    EXPECT_FALSE(w.telecontrol()->escoltant());
}

// Over the serial link nothing can be relayed: a client is refused.
TEST_F(AguileraE2E, SettingsPanelRebindsAndKeepsTheOldBindingOnFailure)
{
    dev.setModel(QStringLiteral("AE/SA"));
    TFPrincipalKorvelES w;
    obre(w, false);
    Telecontrol* t = w.telecontrol();
    ASSERT_TRUE(esperaFins([&] { return t->escoltant(); }, 5000));
    // The port in use before the edits; the two rejected changes below are measured against it.
    const quint16 vell = t->port();
    w.findChild<QAction*>("MIBidi")->trigger();
    ASSERT_TRUE(ui(&w, "PBidi")->isVisible());
    auto* port = ui<QLineEdit>(&w, "EBidiPort");
    auto* ip = ui<QLineEdit>(&w, "EBidiIP");
    EXPECT_EQ(port->text(), QString::number(vell));
    port->clear();
    boxes.shown.clear();
    t->BBidiAcceptarClick();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("El puerto no puede estar vacío\r"));
    // An empty port is refused before the listener is touched: it still has the old port.
    EXPECT_EQ(t->port(), vell);
    // An address the PC does not have: the error box, the old address, port and binding.
    ip->setText(QStringLiteral("203.0.113.7"));
    port->setText(QString::number(portLliure()));
    boxes.shown.clear();
    t->BBidiAcceptarClick();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].msg.startsWith(QStringLiteral("Error al acceder a la IP de la Central : \r")));
    EXPECT_TRUE(t->escoltant());
    EXPECT_EQ(t->port(), vell);
    EXPECT_EQ(w.ctx().st.BidiIP, QStringLiteral("127.0.0.1"));
    QTcpSocket c;
    // A real connection shows that the old port is still open, beyond what the getters say. It is
    // aborted at once so that no client is left when the port changes.
    c.connectToHost(QHostAddress::LocalHost, vell);
    EXPECT_TRUE(c.waitForConnected(3000));
    c.abort();
    // A new port rebinds.
    const quint16 nou = portLliure();
    ip->setText(QStringLiteral("127.0.0.1"));
    port->setText(QString::number(nou));
    t->BBidiAcceptarClick();
    EXPECT_EQ(t->port(), nou);
    EXPECT_EQ(w.ctx().st.BidiPort, QString::number(nou));
    EXPECT_FALSE(ui(&w, "PBidi")->isVisible());
    // Over the serial link a client is refused: no record, no view change.
    w.ctx().st.connex_remota.clear();
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, nou);
    ASSERT_TRUE(esperaFins([&] { return s.state() == QAbstractSocket::UnconnectedState; }, 5000));
    EXPECT_TRUE(events().isEmpty());
    EXPECT_FALSE(w.ctx().st.bidiCentral);
    // The window is still connected through the broker, so the state is put back before it is
    // destroyed.
    w.ctx().st.connex_remota = QStringLiteral("MQTT");
}

// A 1 MB stream in 1 KB pieces through the relay and an echoing panel comes back whole
// and in order.
TEST_F(AguileraE2E, RelayedStreamComesBackWholeAndInOrder)
{
    dev.setModel(QStringLiteral("AE/SA"));
    TFPrincipalKorvelES w;
    obre(w, false);
    // Relayed bytes are logged in hexadecimal, as the first test shows; without a sink the
    // megabyte does not pile up in log.
    w.ctx().logSink = nullptr;
    Telecontrol* t = w.telecontrol();
    ASSERT_TRUE(esperaFins([&] { return t->escoltant(); }, 5000));
    peer.panel = [](const QByteArray& b) { return b; };
    QTcpSocket age;
    age.connectToHost(QHostAddress::LocalHost, t->port());
    ASSERT_TRUE(age.waitForConnected(3000));
    // Sending starts once the entry is over, so the stream measures the relay and not the holding
    // of early bytes.
    ASSERT_TRUE(esperaFins([&] { return t->relayed(); }, 5000));
    QByteArray stream(1 << 20, Qt::Uninitialized);
    // Each 1 KB piece is shifted by one from the previous: piece 0 starts with 0, piece 1 with
    // (7168 + 1) & 0xFF = 1. Neighbouring pieces that changed places would therefore not compare
    // equal.
    for (int i = 0; i < stream.size(); ++i)
        stream[i] = char((i * 7 + i / 1024) & 0xFF);
    QByteArray back;
    for (int off = 0; off < stream.size(); off += 1024) {
        age.write(stream.mid(off, 1024));
        age.flush();
        // After every 16 pieces the sender waits until the echo is at most 64 KB behind. At piece
        // 15 the bound is negative and holds at once; at piece 79 it asks for 79 - 64 = 15 KB
        // back. The condition also empties the socket, so reading goes on while writing.
        if ((off / 1024) % 16 == 15)
            esperaFins([&] { back += age.readAll(); return back.size() >= off - 64 * 1024; }, 2000);
    }
    ASSERT_TRUE(esperaFins([&] { back += age.readAll(); return back.size() >= stream.size(); }, 30000))
        << back.size();
    // The wait ends at "at least" the full size; this catches bytes too many.
    EXPECT_EQ(back.size(), stream.size());
    EXPECT_TRUE(back == stream);
}
