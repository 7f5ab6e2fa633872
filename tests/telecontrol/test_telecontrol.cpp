// The telecontrol peer rule.
#include "telecontrol/Telecontrol.h"
#include "support/TelecontrolSite.h"
#include <gtest/gtest.h>

using namespace korvel;

// Checks the relay that lets a local TCP client talk to the panel over the remote link: who may
// connect, how a session is entered and left, how reads are logged, and how binding failures are
// told. The relay fixture stores waits instead of timing them, so a test decides when each step
// runs and can end a session between two of them. Sockets are real, so their effects are awaited
// on the event loop.
TEST(TelecontrolPeers, OnlyThePcItself)
{
    // Loopback is accepted although it is not in this list.
    const QList<QHostAddress> propies{QHostAddress(QStringLiteral("192.168.1.20")), QHostAddress(QStringLiteral("10.0.0.5")),
                                      QHostAddress(QStringLiteral("fe80::1"))};
    const struct {
        const char* peer;
        bool ok;
    } cases[] = {
        {"127.0.0.1", true},         {"::1", true},
        {"192.168.1.20", true},      {"::ffff:192.168.1.20", true},
        {"10.0.0.5", true},          {"192.168.1.21", false},
        {"8.8.8.8", false},          {"::ffff:8.8.8.8", false},
        {"", false},
    };
    // An IPv4 address mapped into IPv6 is judged like the plain one. A neighbour on the same
    // network is refused, and so is the null address that the empty string gives.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.peer);
        EXPECT_EQ(peerPermes(QHostAddress(QString::fromLatin1(c.peer)), propies), c.ok);
    }
}

// The relay's sequences with a recording remote link, a real TCP client and the waits
// held by the test.
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/Timing.h"
#include "support/AppHarness.h"
#include <QTcpServer>
#include <QTcpSocket>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

// Text and binary publishes go into one list, so their relative order can be checked. Bytes are
// kept as hex: 01 02 becomes "0102".
struct Remot : RemoteLink {
    QStringList out;   // "cfg text" or "tunnel topic hex"
    void Publica_MQTT(const QString& topic, const QString& text) override { out << topic + u' ' + text; }
    void Publica_MQTT_Array(const QString& topic, const QByteArray& b) override
    {
        out << topic + u' ' + QString::fromLatin1(b.toHex());
    }
    QString topic_publish_cfg() const override { return QStringLiteral("scfa/KV1/."); }
    QString topic_publish_sts() const override { return QStringLiteral("ssts/KV1/."); }
    void BConnectarMQTTClick() override {}
    void DesconnectarMQTT() override {}
};

class TelecontrolRelay : public ::testing::Test {
protected:
    void SetUp() override
    {
        setTimeScale(0.01);
        test::preparaTelecontrol(ctx, remote);
        ctx.st.connexADSL = true;
        ctx.logSink = [this](const QString& l) { log << l; };
        t = std::make_unique<Telecontrol>(ctx, nullptr, nullptr);
        // Must be in place before a client enters. The delay is stored as requested, which is why
        // tests see 200 and 1000 despite the time scale.
        t->espera = [this](int ms, std::function<void()> f) { waits.append({ms, std::move(f)}); };
        t->ConnexioAGE44();
        ASSERT_TRUE(t->escoltant());
    }
    void TearDown() override { setTimeScale(1.0); }
    // Runs the oldest held wait.
    void passa()
    {
        ASSERT_FALSE(waits.isEmpty());
        // The wait leaves the list before it runs, because its function may append the next one.
        auto w = waits.takeFirst();
        w.second();
    }
    int count(const QString& prefix) const
    {
        return int(std::count_if(log.begin(), log.end(), [&](const QString& l) { return l.startsWith(prefix); }));
    }

    Context ctx;
    Remot remote;
    std::unique_ptr<Telecontrol> t;
    QList<QPair<int, std::function<void()>>> waits;
    QStringList log;
};

} // namespace

TEST_F(TelecontrolRelay, EntryHoldsBytesThenRelaysThemInOrder)
{
    QTcpSocket c;
    c.connectToHost(QHostAddress::LocalHost, t->port());
    ASSERT_TRUE(esperaFins([&] { return remote.out.contains("scfa/KV1/. {#Ag=setBidi}"); }, 3000));
    // Sent while the entry is still under way. The log line proves that the relay has read the
    // bytes, so an unchanged remote list means they were held and not merely late.
    c.write(QByteArray("\x01\x02", 2));
    ASSERT_TRUE(esperaFins([&] { return count(" --> AGE44: ") == 1; }, 3000));
    EXPECT_EQ(remote.out.size(), 1);   // held
    ASSERT_EQ(waits.size(), 1);
    EXPECT_EQ(waits[0].first, 200);
    // The entry is a chain: the 200 ms wait sends the query and queues the 1000 ms one, which
    // opens the tunnel and releases the held bytes.
    passa();
    EXPECT_EQ(remote.out.last(), QStringLiteral("scfa/KV1/. zq+inf"));
    ASSERT_EQ(waits.size(), 1);
    EXPECT_EQ(waits[0].first, 1000);
    EXPECT_FALSE(ctx.st.bidiCentral);
    passa();
    EXPECT_TRUE(ctx.st.bidiCentral);
    EXPECT_EQ(remote.out.last(), QStringLiteral("scea/KV1/. 0102"));
    // A zero byte and one above 127 show that the data passes as binary. The explicit length keeps
    // the leading zero from ending it.
    c.write(QByteArray("\x00\x80", 2));
    ASSERT_TRUE(esperaFins([&] { return remote.out.last() == QStringLiteral("scea/KV1/. 0080"); }, 3000));
    // The opposite direction, from the panel to the client.
    EXPECT_TRUE(t->escriuClient(QByteArray("\xFE", 1)));
    ASSERT_TRUE(esperaFins([&] { return c.bytesAvailable() > 0; }, 3000));
    EXPECT_EQ(c.readAll(), QByteArray("\xFE", 1));
}

TEST_F(TelecontrolRelay, AnEndDuringTheEntryCutsItShort)
{
    // Both endings send the same three messages. When the program ends the session the last goes
    // out at once; when the client leaves it follows after a wait.
    for (bool perPrograma : {false, true}) {
        SCOPED_TRACE(perPrograma ? "program ends" : "client leaves");
        remote.out.clear();
        waits.clear();
        QTcpSocket c;
        c.connectToHost(QHostAddress::LocalHost, t->port());
        ASSERT_TRUE(esperaFins([&] { return remote.out.contains("scfa/KV1/. {#Ag=setBidi}"); }, 3000));
        c.write("held");
        ASSERT_TRUE(esperaFins([&] { return count(" --> AGE44: ") > 0; }, 3000));
        const int desconnexions = count(" --> AGE44 Desconnectat: ");
        if (perPrograma) {
            t->TCPProgAguiDisconnect();
            EXPECT_TRUE(esperaFins([&] { return c.state() == QAbstractSocket::UnconnectedState; }, 3000));
            EXPECT_EQ(remote.out, (QStringList{"scfa/KV1/. {#Ag=setBidi}", "scfa/KV1/. zq+INf", "scfa/KV1/. {#Ag=outBidi}"}));
            // The second call must add no further disconnect line, which the count below confirms.
            t->TCPProgAguiDisconnect();   // once only
        } else {
            c.disconnectFromHost();
            ASSERT_TRUE(esperaFins([&] { return count(" --> AGE44 Desconnectat: ") > desconnexions; }, 3000));
            EXPECT_EQ(remote.out, (QStringList{"scfa/KV1/. {#Ag=setBidi}", "scfa/KV1/. zq+INf"}));
            while (!waits.isEmpty())
                passa();   // the stale 200 ms wait does nothing; the 500 ms one sends the exit
            EXPECT_EQ(remote.out, (QStringList{"scfa/KV1/. {#Ag=setBidi}", "scfa/KV1/. zq+INf", "scfa/KV1/. {#Ag=outBidi}"}));
        }
        // Gives a late duplicate disconnect time to appear before it is counted.
        QTest::qWait(50);
        EXPECT_EQ(count(" --> AGE44 Desconnectat: "), desconnexions + 1);
        EXPECT_FALSE(ctx.st.bidiCentral);
        EXPECT_FALSE(ctx.st.connex_prog_Agui);
        // Without this the second pass would find the first pass's read line and not wait for its
        // own bytes.
        log.clear();
    }
}

TEST_F(TelecontrolRelay, ForeignPeersAndTheSerialLinkAreRefused)
{
    t->adrecesPropies = [] { return QList<QHostAddress>{}; };
    ctx.st.connex_remota.clear();
    QTcpSocket c;
    c.connectToHost(QHostAddress::LocalHost, t->port());
    // The TCP connection may be made before the relay refuses it, so refusal shows as the socket
    // closing, with one log line and nothing published.
    ASSERT_TRUE(esperaFins([&] { return c.state() == QAbstractSocket::UnconnectedState; }, 3000));
    EXPECT_EQ(count(" --> AGE44 Rebutjat: 127.0.0.1:"), 1);
    EXPECT_TRUE(remote.out.isEmpty());
    EXPECT_FALSE(ctx.st.connex_prog_Agui);
}

// A read is logged whole up to the longest line, shortened with its count beyond.
TEST(TelecontrolLog, LongReadsAreShortened)
{
    // The prefix takes 12 characters and each byte 3, so 100 bytes make a line of 312. The value
    // whole is the last length that fits, and whole + 1 the first that is shortened.
    const int whole = (kMaxLinia - 12) / 3;   // " --> AGE44: " and three characters a byte
    for (int n : {0, 1, 100, whole, whole + 1, 1 << 20, 20 << 20}) {
        SCOPED_TRACE(n);
        const QByteArray b(n, '\x5A');
        const QString l = liniaAGE44(b);
        EXPECT_LE(l.size(), kMaxLinia);
        EXPECT_TRUE(l.startsWith(" --> AGE44:  5A") || n == 0);
        if (n <= whole)
            EXPECT_EQ(l, " --> AGE44: " + QString(" 5A").repeated(n));
        else
            EXPECT_TRUE(l.endsWith(QStringLiteral(" ... (%1 bytes)").arg(n))) << l.right(40).toStdString();
    }
}

// A client that leaves the panel's answers unread is dropped past the bound; the next
// client is relayed.
TEST_F(TelecontrolRelay, AClientThatNeverReadsIsDropped)
{
    ctx.st.connexADSL = false;   // no waits in the entry
    QTcpSocket lent;
    lent.setReadBufferSize(1);   // reads nothing: the PC's buffers fill up
    lent.connectToHost(QHostAddress::LocalHost, t->port());
    ASSERT_TRUE(esperaFins([&] { return t->relayed(); }, 3000));
    const QByteArray piece(64 << 10, '\x33');
    qint64 sent = 0;
    // Ends when the relay refuses a piece. The 256 MiB limit only stops an endless loop, and the
    // checks below then fail.
    while (t->escriuClient(piece) && sent < (256 << 20)) {
        sent += piece.size();
        // Lets the sockets move data between pieces.
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(t->relayed());
    EXPECT_FALSE(ctx.st.connex_prog_Agui);
    EXPECT_EQ(count(" --> AGE44 no llegeix ("), 1);
    EXPECT_EQ(count(" --> AGE44 Desconnectat: "), 1);
    // Only accepted pieces are counted, so a client dropped before the bound would fail here.
    EXPECT_GT(sent, kMaxPendentClient);
    lent.setReadBufferSize(0);   // reads again: what was sent, then the end
    EXPECT_TRUE(esperaFins([&] {
        lent.readAll();
        return lent.state() == QAbstractSocket::UnconnectedState;
    }, 5000));
    // A new client shows that the drop freed the relay's single session and left the listener
    // working.
    QTcpSocket seguent;
    seguent.connectToHost(QHostAddress::LocalHost, t->port());
    ASSERT_TRUE(esperaFins([&] { return t->relayed(); }, 3000));
    EXPECT_TRUE(t->escriuClient("ok"));
    ASSERT_TRUE(esperaFins([&] { return seguent.bytesAvailable() >= 2; }, 3000));
    EXPECT_EQ(seguent.readAll(), "ok");
    seguent.disconnectFromHost();
    ASSERT_TRUE(esperaFins([&] { return !t->relayed(); }, 3000));
    // Runs whatever waits the closed sessions left behind.
    while (!waits.isEmpty())
        passa();
}

namespace {
// Boxes that keep the event loop running while they are open, as the real ones do.
struct BoxWithLoop : RecordingMessageDlg {
    std::function<void()> meanwhile;
    int show(const DlgRequest& r) override
    {
        const int a = RecordingMessageDlg::show(r);
        // The box is already recorded when this runs. Boxes without a callback return at once.
        if (meanwhile)
            meanwhile();
        return a;
    }
};
} // namespace

// A start that cannot bind tells once per address, whatever asks again; a new address or
// a new connection may tell again. "Aceptar" with an address that cannot be bound keeps the
// old binding serving while its box is open.
TEST(TelecontrolBind, FailuresTellOnceAndTheOldBindingServes)
{
    setTimeScale(0.01);
    BoxWithLoop boxes;
    setMessageDlgBackend(&boxes);
    Context ctx;
    QWidget window;
    ctx.st.BidiIP = QStringLiteral("203.0.113.7");   // not this PC's
    ctx.st.BidiPort = QStringLiteral("2021");
    Telecontrol t(ctx, nullptr, &window);
    for (int i = 0; i < 4; ++i)
        t.ConnexioAGE44();
    EXPECT_EQ(boxes.count("Asegúrese que la IP y el puerto coinciden"), 1);
    // Losing the link resets the memory of what was told: of the two attempts that follow, just
    // one opens a box, so the total goes from 1 to 2.
    t.enllacPerdut();
    t.ConnexioAGE44();
    t.ConnexioAGE44();
    EXPECT_EQ(boxes.count("Asegúrese que la IP y el puerto coinciden"), 2);

    QTcpServer lliure;
    // Port 0 lets the system choose a free port, which is then released for the relay to bind.
    lliure.listen(QHostAddress::LocalHost, 0);
    const QString port = QString::number(lliure.serverPort());
    lliure.close();
    ctx.st.BidiIP = QStringLiteral("127.0.0.1");
    ctx.st.BidiPort = port;
    t.ConnexioAGE44();
    ASSERT_TRUE(t.escoltant());
    t.MIBidiClick();
    window.findChild<QLineEdit*>("EBidiIP")->setText(QStringLiteral("203.0.113.7"));
    window.findChild<QLineEdit*>("EBidiPort")->setText(QStringLiteral("2022"));
    bool connectat = false;
    // Runs while the error box is open. A client that connects at that moment proves that the old
    // listener was not closed before the new address was tried.
    boxes.meanwhile = [&] {
        QTcpSocket c;
        QObject::connect(&c, &QTcpSocket::connected, [&] { connectat = true; });
        c.connectToHost(QHostAddress::LocalHost, quint16(port.toUInt()));
        esperaFins([&] { return connectat || c.state() == QAbstractSocket::UnconnectedState; }, 3000);
        c.abort();
    };
    boxes.shown.clear();
    t.BBidiAcceptarClick();
    boxes.meanwhile = nullptr;
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].msg.startsWith("Error al acceder a la IP de la Central : \r"));
    EXPECT_TRUE(connectat);
    EXPECT_TRUE(t.escoltant());
    EXPECT_EQ(t.port(), port.toUInt());
    // The refused address must not reach the settings either, or a later start would try to bind
    // it.
    EXPECT_EQ(ctx.st.BidiIP, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(ctx.st.BidiPort, port);
    // The same address again is no new binding; nothing fails.
    window.findChild<QLineEdit*>("EBidiIP")->setText(QStringLiteral("127.0.0.1"));
    window.findChild<QLineEdit*>("EBidiPort")->setText(port);
    boxes.shown.clear();
    t.BBidiAcceptarClick();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(t.port(), port.toUInt());
    setMessageDlgBackend(nullptr);
    setTimeScale(1.0);
}
