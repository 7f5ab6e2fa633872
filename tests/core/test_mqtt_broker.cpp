// The MQTT client and the remote link against a real mosquitto broker, with the
// simulated communicator answering behind it.
#include <gtest/gtest.h>
#include "core/LinkSupervisor.h"
#include "core/MessageDlg.h"
#include "core/MqttLink.h"
#include "core/ReplyDispatcher.h"
#include "core/Timing.h"
#include "support/Broker.h"
#include "support/MqttSimPeer.h"
#include <QElapsedTimer>
#include <QTest>
#include <thread>

using namespace korvel;

namespace {

constexpr double kScale = 0.01;   // 5 s reconnect -> 50 ms

// Records what a client signals, in order of arrival. The lambdas hold this object's address, so
// it must not be copied or moved once watch has run. Call watch before connectToHost, or the first
// Connecting can be missed.
struct Seen {
    QList<MqttStatus> statuses;
    QList<QPair<QString, QByteArray>> messages;
    QList<QList<int>> acks;
    void watch(MqttClient& c)
    {
        QObject::connect(&c, &MqttClient::connectedStatusChanged, [this](bool, MqttStatus s) { statuses << s; });
        QObject::connect(&c, &MqttClient::publishReceived,
                         [this](int, const QString& t, const QByteArray& p) { messages << qMakePair(t, p); });
        QObject::connect(&c, &MqttClient::subscriptionAcknowledged, [this](int, const QList<int>& g) { acks << g; });
    }
};

// Every client connected at the same time needs an id of its own: an MQTT broker drops the
// existing connection when another client arrives with the same id.
MqttOptions optionsFor(const Broker& b, const QString& id)
{
    MqttOptions o;
    o.host = b.host();
    o.port = b.port();
    o.user = b.user();
    o.password = b.password();
    o.clientId = id;
    return o;
}

// Keeps the event loop running while it checks the condition. A plain sleep would hold back the
// socket and timer events that make the condition true. The limit is in real milliseconds and is
// not affected by the time scale.
bool waitFor(const std::function<bool()>& cond, int ms = 5000)
{
    return QTest::qWaitFor(cond, ms);
}

// Starts a broker for each test. The time scale is global to the process, so TearDown puts it back
// to 1.0 or later tests in the same run would have their waits shortened.
class MqttBroker : public ::testing::Test {
protected:
    void SetUp() override
    {
        setTimeScale(kScale);
        ASSERT_TRUE(broker.start()) << broker.output().toStdString();
    }
    void TearDown() override { setTimeScale(1.0); }
    Broker broker;
};

} // namespace

TEST_F(MqttBroker, ConnectsWithThePasswordOnly)
{
    struct Case {
        const char* name;
        QString user;
        QString password;
        QList<MqttStatus> expected;
    } cases[] = {
        {"right password", broker.user(), broker.password(), {MqttStatus::Connecting, MqttStatus::Connected}},
        {"wrong password", broker.user(), QStringLiteral("nope"), {MqttStatus::Connecting, MqttStatus::NotAuthorized}},
        {"no account", QString(), QString(), {MqttStatus::Connecting, MqttStatus::NotAuthorized}},
    };
    for (const Case& c : cases) {
        MqttClient client;
        Seen seen;
        seen.watch(client);
        MqttOptions o = optionsFor(broker, QStringLiteral("t1"));
        o.user = c.user;
        o.password = c.password;
        client.setOptions(o);
        client.connectToHost();
        // Two statuses make a complete attempt: Connecting and then its outcome.
        ASSERT_TRUE(waitFor([&] { return seen.statuses.size() >= 2; })) << c.name;
        // A refused connection is not retried.
        if (c.expected.last() != MqttStatus::Connected)
            QTest::qWait(scaledMs(5000) * 3);
        // Compares the whole list, so a retry would show as extra entries. The refused cases have
        // waited three reconnect intervals by now, 3 x 50 ms at this scale.
        EXPECT_EQ(seen.statuses, c.expected) << c.name;
        EXPECT_EQ(client.isConnected(), c.expected.last() == MqttStatus::Connected) << c.name;
    }
}

TEST_F(MqttBroker, ResolvesTheBrokerName)
{
    MqttClient client;
    Seen seen;
    seen.watch(client);
    MqttOptions o = optionsFor(broker, QStringLiteral("t1"));
    // A name has to be looked up first, and that step must not add a status of its own to the two
    // expected.
    o.host = QStringLiteral("localhost");
    client.setOptions(o);
    client.connectToHost();
    ASSERT_TRUE(waitFor([&] { return seen.statuses.size() >= 2; }));
    EXPECT_EQ(seen.statuses, (QList<MqttStatus>{MqttStatus::Connecting, MqttStatus::Connected}));
}

TEST_F(MqttBroker, NoBrokerListening)
{
    // Stopped before the first attempt, so the outcome is NotConnected. ConnectionLost is reported
    // for a link that had been up, as the reconnect test shows.
    broker.stop();
    MqttClient client;
    Seen seen;
    seen.watch(client);
    client.setOptions(optionsFor(broker, QStringLiteral("t1")));
    client.connectToHost();
    ASSERT_TRUE(waitFor([&] { return seen.statuses.size() >= 2; }));
    EXPECT_EQ(seen.statuses, (QList<MqttStatus>{MqttStatus::Connecting, MqttStatus::NotConnected}));
    QString error;
    // Without a connection the message is refused at once with an error text, so a caller can tell
    // that it was not sent.
    EXPECT_FALSE(client.publish(QStringLiteral("a"), "b", 0, false, &error));
    EXPECT_EQ(error, MqttClient::notConnectedError());
}

TEST_F(MqttBroker, PublishAndReceiveInOrder)
{
    MqttClient sender, receiver;
    Seen got;
    got.watch(receiver);
    sender.setOptions(optionsFor(broker, QStringLiteral("sender")));
    receiver.setOptions(optionsFor(broker, QStringLiteral("receiver")));
    sender.connectToHost();
    receiver.connectToHost();
    ASSERT_TRUE(waitFor([&] { return sender.isConnected() && receiver.isConnected(); }));
    const int mid = receiver.subscribe(QStringLiteral("gcfg/KRV1/#"), 0);
    EXPECT_GT(mid, 0);
    // The acknowledgement must arrive before anything is published. These messages are not
    // retained, so whatever reached the broker before the subscription would be lost to the
    // receiver.
    ASSERT_TRUE(waitFor([&] { return !got.acks.isEmpty(); }));
    EXPECT_EQ(got.acks.first(), QList<int>{0});

    QList<QPair<QString, QByteArray>> sent;
    // The payloads grow from 4 bytes at i = 0 to 1399 at i = 199 (3 digits, 3 fixed bytes, 1393
    // letters), so the MQTT length field is used with one byte and with two. Even numbers go to
    // the topic ending in x, odd ones to the one ending in a dot.
    for (int i = 0; i < 200; ++i) {
        const QString topic = QStringLiteral("gcfg/KRV1/") + (i % 2 ? QStringLiteral(".") : QStringLiteral("x"));
        // The explicit size of 3 is needed because the first of these bytes is zero and would end
        // the string. Zero, 0xFF and carriage return must all pass unchanged.
        QByteArray payload = QByteArray::number(i) + QByteArray("\x00\xff\r", 3) + QByteArray(i * 7, 'a');
        ASSERT_TRUE(sender.publish(topic, payload, 0, false));
        sent << qMakePair(topic, payload);
    }
    ASSERT_TRUE(waitFor([&] { return got.messages.size() >= sent.size(); }));
    EXPECT_EQ(got.messages, sent);

    // Nothing is retained for a later subscriber.
    MqttClient late;
    Seen lateSeen;
    lateSeen.watch(late);
    late.setOptions(optionsFor(broker, QStringLiteral("late")));
    late.connectToHost();
    ASSERT_TRUE(waitFor([&] { return late.isConnected(); }));
    late.subscribe(QStringLiteral("gcfg/KRV1/#"), 0);
    ASSERT_TRUE(waitFor([&] { return !lateSeen.acks.isEmpty(); }));
    // Retained messages would come right after the subscription. Their absence can only be shown
    // by giving them time to arrive.
    QTest::qWait(100);
    EXPECT_TRUE(lateSeen.messages.isEmpty());
}

TEST_F(MqttBroker, LastWillOnlyWhenTheClientDies)
{
    // The same setup runs twice and differs only in how the client leaves, so the will can be put
    // down to that alone.
    for (bool dies : {true, false}) {
        MqttClient watcher, client;
        Seen seen;
        seen.watch(watcher);
        watcher.setOptions(optionsFor(broker, QStringLiteral("watcher")));
        watcher.connectToHost();
        ASSERT_TRUE(waitFor([&] { return watcher.isConnected(); }));
        watcher.subscribe(QStringLiteral("scfg/KRV1/#"), 0);
        ASSERT_TRUE(waitFor([&] { return !seen.acks.isEmpty(); }));

        MqttOptions o = optionsFor(broker, QStringLiteral("uid42"));
        o.willTopic = QStringLiteral("scfg/KRV1/");
        o.willPayload = "S'ha perdut la connexio amb el client: uid42";
        client.setOptions(o);
        client.connectToHost();
        ASSERT_TRUE(waitFor([&] { return client.isConnected(); }));
        if (dies) {
            // Drops the connection without the MQTT DISCONNECT packet, which is what makes the
            // broker publish the will.
            client.abort();
            ASSERT_TRUE(waitFor([&] { return !seen.messages.isEmpty(); }));
            EXPECT_EQ(seen.messages.first().first, QLatin1String("scfg/KRV1/"));
            EXPECT_EQ(seen.messages.first().second, o.willPayload);
        } else {
            // A proper DISCONNECT tells the broker to discard the will, so the watcher must still
            // have nothing after the wait.
            client.disconnectFromHost();
            QTest::qWait(200);
            EXPECT_TRUE(seen.messages.isEmpty());
        }
    }
}

TEST_F(MqttBroker, ReconnectsEveryIntervalUntilTheBrokerIsBack)
{
    MqttClient client;
    QList<MqttStatus> statuses;
    QList<qint64> attempts;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(&client, &MqttClient::connectedStatusChanged, [&](bool, MqttStatus s) {
        statuses << s;
        if (s == MqttStatus::Reconnecting)
            attempts << clock.elapsed();
    });
    client.setOptions(optionsFor(broker, QStringLiteral("t1")));
    client.connectToHost();
    ASSERT_TRUE(waitFor([&] { return client.isConnected(); }));
    // Leaves out the first connection, so that index 0 below is the first status after the loss.
    statuses.clear();

    // Taken before the broker is stopped, so the time the stop itself takes can lengthen the first
    // measured gap but not shorten it.
    const qint64 lostAt = clock.elapsed();
    broker.stop();
    ASSERT_TRUE(waitFor([&] { return attempts.size() >= 3; }));
    EXPECT_EQ(statuses.value(0), MqttStatus::ConnectionLost);
    EXPECT_EQ(statuses.value(1), MqttStatus::Reconnecting);
    EXPECT_EQ(statuses.value(2), MqttStatus::NotConnected);
    const qint64 interval = scaledMs(5000);
    // The interval is 50 ms at this scale. The 5 ms of tolerance allow for timer rounding, so gaps
    // from 45 ms pass. There is no upper limit, because a busy machine may be late.
    EXPECT_GE(attempts[0] - lostAt, interval - 5);
    for (int i = 1; i < attempts.size(); ++i)
        EXPECT_GE(attempts[i] - attempts[i - 1], interval - 5) << i;

    // The client keeps the options it was given at the start, so the restarted broker has to
    // listen on the same port.
    ASSERT_TRUE(broker.start()) << broker.output().toStdString();
    ASSERT_TRUE(waitFor([&] { return client.isConnected(); }));
    EXPECT_EQ(statuses.last(), MqttStatus::Connected);
    // Connected again: no more attempts.
    const int n = int(attempts.size());
    // Three intervals without a new attempt show that the reconnect timer stopped once the
    // connection was back.
    QTest::qWait(int(interval) * 3);
    EXPECT_EQ(attempts.size(), n);
}

namespace {

// The remote link as the program wires it.
struct RemoteSession {
    // Declared first because the dispatcher, the supervisor and the link are built with a
    // reference to it. The dispatcher must also come before the link, which takes it as an
    // argument.
    Context ctx;
    ReplyDispatcher dispatcher{ctx};
    LinkSupervisor supervisor{ctx};
    MqttLink link{ctx, dispatcher};
    RecordingMessageDlg boxes;
    QStringList log;
    QList<qint64> logTimes;
    QElapsedTimer clock;
    QString panels[3];
    QStringList frames;

    RemoteSession(const Broker& broker, const QString& ident)
    {
        clock.start();
        // Message boxes are recorded instead of shown. A real one would wait for a user and stop
        // the test.
        setMessageDlgBackend(&boxes);
        ctx.remote = &link;
        ctx.remoteLink = &link;
        // Adds a line and its time together, so both lists share one index and a test can measure
        // the time between two log lines.
        ctx.logSink = [this](const QString& s) {
            log << s;
            logTimes << clock.elapsed();
        };
        QObject::connect(&ctx.status, &ShellStatus::panelChanged, &ctx, [this](int i, const QString& t) { panels[i] = t; });
        QObject::connect(&ctx, &Session::statusFrame, &ctx, [this](const QString& f) { frames << f; });
        // The supervisor handles the circuit timer and also the link's request to go back to
        // local, so reply waits and disconnections take the same route as in the program.
        ctx.TimerCircuit.onTimer = [this] { supervisor.TimerCircuitTimer(); };
        QObject::connect(&link, &MqttLink::localRequested, &supervisor, &LinkSupervisor::MIIComunicacioLocalClick);
        ctx.st.identConnectar = ident;
        ctx.st.CodiReg = QStringLiteral("uid42");
        ctx.st.panelmostrat = QStringLiteral("Estat");
        link.setConfig({broker.host(), broker.port(), broker.user(), broker.password()});
    }
    // Stops the timer and removes its handler while the supervisor it calls still exists, and
    // takes back the message box backend before boxes is destroyed.
    ~RemoteSession()
    {
        ctx.TimerCircuit.setEnabled(false);
        ctx.TimerCircuit.onTimer = nullptr;
        setMessageDlgBackend(nullptr);
    }
    // Counts entries equal to the whole line, so a log line with added text does not match.
    int count(const QString& line) const { return int(log.count(line)); }
};

const QString kConnectat = QStringLiteral("Connexió SERVER: CONNECTAT");
const QString kDesconnectat = QStringLiteral("Connexió SERVER: DESCONNECTAT");
const QString kReconnectar = QStringLiteral("Connexió SERVER: El client s'està intentant reconnectar");

} // namespace

TEST_F(MqttBroker, RemoteSessionIdentifiesShowsFramesAndDisconnects)
{
    // The link's reply waits at a tenth: at a hundredth (80 ms for an answer) a loaded
    // machine lets the session give the communicator up before the test ends it.
    setTimeScale(0.1);
    SimDevice dev;
    // Makes the simulated device send status frames often enough for two of them to arrive well
    // within the wait below.
    dev.setFrameInterval(50);
    MqttSimPeer peer(dev);
    ASSERT_TRUE(peer.start(broker, dev.identifier()));
    RemoteSession s(broker, dev.identifier());

    s.link.BConnectarMQTTClick();
    // Becomes true only after the device has answered, so the peer must be running before the
    // button is clicked. If it fails, the session's log is printed.
    ASSERT_TRUE(waitFor([&] { return s.ctx.st.circuittrobat; })) << s.log.join(u'\n').toStdString();
    EXPECT_EQ(s.count(kConnectat), 1);
    EXPECT_EQ(s.ctx.st.connex_remota, QLatin1String("MQTT"));
    EXPECT_EQ(s.panels[0], QLatin1String("CONECTADO"));
    EXPECT_EQ(s.ctx.st.central, dev.model());

    // Status frames arrive on the status topic and reach the frame parser.
    ASSERT_TRUE(waitFor([&] { return s.frames.size() >= 2; }));
    EXPECT_TRUE(s.frames.first().startsWith(QLatin1String("{#")));
    EXPECT_TRUE(s.frames.first().endsWith(QLatin1String("}\r")));
    // The peer notes each message as its topic, a space and the command, hence the trailing space.
    const QString cfg = QStringLiteral("scfg/") + dev.identifier() + QStringLiteral("/. ");
    const QStringList got = peer.received();
    ASSERT_GE(got.size(), 2);
    EXPECT_EQ(got[0], cfg + QStringLiteral("zq+ver"));
    // The comparison is case sensitive: INf is expected while the session is being set up, and inf
    // after the disconnection.
    EXPECT_TRUE(got.contains(cfg + QStringLiteral("zq+INf")));

    s.link.DesconnectarMQTT();
    ASSERT_TRUE(waitFor([&] { return peer.received().contains(cfg + QStringLiteral("zq+inf")); }));
    const QStringList after = peer.received();
    // The two closing commands must be adjacent, cdp first. If cdp were missing, the left side
    // would be 0, which can't match because index 0 holds the version request.
    EXPECT_EQ(after.indexOf(cfg + QStringLiteral("zq+cdp=*")) + 1, after.indexOf(cfg + QStringLiteral("zq+inf")));
    EXPECT_EQ(s.count(kDesconnectat), 1);
    EXPECT_TRUE(s.ctx.st.connex_remota.isEmpty());
    EXPECT_FALSE(s.ctx.st.circuittrobat);
    EXPECT_EQ(s.panels[0], QLatin1String("SIN   CONEXION"));
    EXPECT_TRUE(s.ctx.status.localChecked());
    EXPECT_FALSE(s.ctx.status.remoteChecked());
    // A link ended on purpose is not reconnected.
    QTest::qWait(scaledMs(5000) * 3);
    // The wait before this covers three reconnect intervals, 1500 ms at a tenth, so a retry would
    // have been logged by now.
    EXPECT_EQ(s.count(kReconnectar), 0);
    EXPECT_EQ(s.count(kConnectat), 1);
    EXPECT_TRUE(s.boxes.shown.empty());
}

TEST_F(MqttBroker, RemoteSessionSurvivesTheBrokerGoingAway)
{
    SimDevice dev;
    MqttSimPeer peer(dev);
    ASSERT_TRUE(peer.start(broker, dev.identifier()));
    RemoteSession s(broker, dev.identifier());
    s.link.BConnectarMQTTClick();
    ASSERT_TRUE(waitFor([&] { return s.ctx.st.circuittrobat; }));

    broker.stop();
    ASSERT_TRUE(waitFor([&] { return s.count(kReconnectar) >= 3; }));
    // The first line about the lost link. It is checked before being used as an index, since
    // indexOf gives -1 when there is none.
    const int lost = int(s.log.indexOf(kDesconnectat));
    ASSERT_GE(lost, 0);
    EXPECT_FALSE(s.ctx.st.circuittrobat);
    EXPECT_TRUE(s.ctx.st.connex_remota.isEmpty());
    EXPECT_EQ(s.panels[0], QLatin1String("SIN   CONEXION"));
    QList<qint64> attempts;
    for (int i = 0; i < s.log.size(); ++i)
        if (s.log[i] == kReconnectar)
            attempts << s.logTimes[i];
    for (int i = 1; i < attempts.size(); ++i)
        EXPECT_GE(attempts[i] - attempts[i - 1], scaledMs(5000) - 5) << i;
    // The first attempt also waits a full interval after the loss instead of following at once.
    EXPECT_GE(attempts[0] - s.logTimes[lost], scaledMs(5000) - 5);

    ASSERT_TRUE(broker.start()) << broker.output().toStdString();
    // Nobody clicks again: the link reconnects, subscribes and probes by itself until the device
    // answers. The second kConnectat line below comes from this recovery.
    ASSERT_TRUE(waitFor([&] { return s.ctx.st.circuittrobat; })) << s.log.join(u'\n').toStdString();
    EXPECT_EQ(s.count(kConnectat), 2);
    EXPECT_EQ(s.ctx.st.connex_remota, QLatin1String("MQTT"));
    EXPECT_EQ(s.panels[0], QLatin1String("CONECTADO"));
    s.link.DesconnectarMQTT();
}

// Only the acknowledgement of the very last subscribe request, when accepted, probes.
TEST_F(MqttBroker, OnlyTheLastSubscriptionAcknowledgedProbes)
{
    RemoteSession s(broker, QStringLiteral("KRV0000001"));
    // No device answers in this test, so the reply wait runs out. Without its handler the timer
    // can't let the supervisor change the state examined below. It must be cleared after the
    // constructor, which sets it.
    s.ctx.TimerCircuit.onTimer = nullptr;
    const QString probe = QStringLiteral("Publica_MQTT: topic=scfg/KRV0000001/.  str=zq+ver");
    s.link.BConnectarMQTTClick();
    ASSERT_TRUE(waitFor([&] { return s.count(probe) == 1; })) << s.log.join(u'\n').toStdString();
    const int last = s.link.FSubscribeRequestPacketId1();
    EXPECT_EQ(last, 8);   // two requests per topic, four topics
    EXPECT_EQ(s.ctx.st.vegades_espero, 10);
    EXPECT_EQ(s.ctx.st.espero, QLatin1String("+ver"));
    // The interval is kept unscaled; at a hundredth the real wait is 80 ms.
    EXPECT_EQ(s.ctx.TimerCircuit.interval(), 8000);
    EXPECT_TRUE(s.ctx.TimerCircuit.enabled());

    struct Case {
        int packetId;
        QList<int> granted;
        bool probes;
    } cases[] = {
        {last, {0x80}, false},
        {last - 1, {0}, false},
        {1, {0}, false},
        {last, {}, false},
        {last, {0}, true},
    };
    for (const Case& c : cases) {
        // Timer and StrCom are reset for each row, so that what an earlier probe left behind can't
        // be taken for the effect of this call.
        s.ctx.TimerCircuit.setEnabled(false);
        s.ctx.st.StrCom = QStringLiteral("x");
        const int before = s.count(probe);
        s.link.TMSMQTTClientSubscriptionAcknowledged(c.packetId, c.granted);
        // Compares with the count taken just before, because the probe sent on connecting is
        // already in the log.
        EXPECT_EQ(s.count(probe) - before, c.probes ? 1 : 0) << c.packetId;
        EXPECT_EQ(s.ctx.TimerCircuit.enabled(), c.probes) << c.packetId;
        EXPECT_EQ(s.ctx.st.StrCom.isEmpty(), c.probes) << c.packetId;
    }
    s.link.DesconnectarMQTT();
}

TEST_F(MqttBroker, TunnelBytesFromOtherThreadsGoOutInOrder)
{
    SimDevice dev;
    MqttSimPeer peer(dev);
    ASSERT_TRUE(peer.start(broker, dev.identifier()));
    RemoteSession s(broker, dev.identifier());
    // A separate client on the tunnel topic, so the test sees the bytes as the broker delivers
    // them and not as the link reports them.
    MqttClient panelTool;
    Seen seen;
    seen.watch(panelTool);
    panelTool.setOptions(optionsFor(broker, QStringLiteral("tool")));
    panelTool.connectToHost();
    ASSERT_TRUE(waitFor([&] { return panelTool.isConnected(); }));
    panelTool.subscribe(QStringLiteral("sceg/") + dev.identifier() + QStringLiteral("/#"), 0);
    ASSERT_TRUE(waitFor([&] { return !seen.acks.isEmpty(); }));

    s.link.BConnectarMQTTClick();
    ASSERT_TRUE(waitFor([&] { return s.ctx.st.circuittrobat; }));
    const QString topic = s.link.topics().publish_tunnel;
    EXPECT_EQ(topic, QStringLiteral("sceg/") + dev.identifier() + QStringLiteral("/."));
    // Publishes from a thread that does not own the link. While join blocks, the main thread
    // handles no events, so these calls have to return without waiting for it, or both threads
    // would hang.
    std::thread worker([&] {
        for (int i = 0; i < 30; ++i)
            s.link.Publica_MQTT_Array(topic, QByteArray(1, char(i)) + QByteArray("\x00\xfe", 2));
    });
    worker.join();
    ASSERT_TRUE(waitFor([&] { return seen.messages.size() >= 30; }));
    // The first byte is the message number, so a swapped, lost or altered message shows at its
    // index.
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(seen.messages[i].second, QByteArray(1, char(i)) + QByteArray("\x00\xfe", 2)) << i;
    // The log shows the bytes in hexadecimal. This is the last message: 29 is 1D, followed by 00
    // FE.
    EXPECT_TRUE(s.log.contains(QStringLiteral("AGE44 Enviat per MQTT  Topic=") + topic + QStringLiteral("   Info= 1D 00 FE")));

    // Bytes back from the panel pass untouched and never count as replies.
    QList<QByteArray> toClient;
    s.ctx.st.StrCom.clear();
    s.link.escriuClientAgui = [&](const QByteArray& b) {
        toClient << b;
        return true;
    };
    // The payload deliberately looks like the version reply the session waits for. Coming on the
    // tunnel topic, it must reach only escriuClientAgui, unchanged and with its control bytes.
    ASSERT_TRUE(peer.publish(QStringLiteral("gceg/") + dev.identifier() + QStringLiteral("/."), "+ver:x,y,z\r\x01"));
    ASSERT_TRUE(waitFor([&] { return !toClient.isEmpty(); }));
    EXPECT_EQ(toClient.first(), QByteArray("+ver:x,y,z\r\x01"));
    EXPECT_FALSE(s.log.contains(QStringLiteral("RebutIP= +ver:x,y,z\r\x01")));
    s.link.DesconnectarMQTT();
}

// A character the link cannot carry goes out as "?", never as its low byte: U+010D would
// otherwise become a carriage return and split the command in two on the communicator.
TEST_F(MqttBroker, CharactersAboveLatin1GoOutAsQuestionMarks)
{
    SimDevice dev;
    MqttSimPeer peer(dev);
    ASSERT_TRUE(peer.start(broker, dev.identifier()));
    RemoteSession s(broker, dev.identifier());
    s.link.BConnectarMQTTClick();
    ASSERT_TRUE(waitFor([&] { return s.ctx.st.circuittrobat; }));
    const QString cfg = QStringLiteral("scfg/") + dev.identifier() + QStringLiteral("/. ");
    s.link.Publica_MQTT(s.link.topic_publish_cfg(), QString::fromUtf8("zq+0102=Ca\u010Der"));
    ASSERT_TRUE(waitFor([&] { return peer.received().contains(cfg + QStringLiteral("zq+0102=Ca?er")); }))
        << peer.received().join(u'\n').toStdString();
    // The device stored the whole value under 0102, so the command arrived in one piece.
    EXPECT_EQ(dev.param(QStringLiteral("0102")), QStringLiteral("Ca?er"));
    s.link.DesconnectarMQTT();
}
