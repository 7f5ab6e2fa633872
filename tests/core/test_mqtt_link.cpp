// The remote link without a broker: topics, identifiers, what arriving messages become,
// the connection events and publishing while not connected.
#include <gtest/gtest.h>
#include "core/MessageDlg.h"
#include "core/MqttLink.h"
#include "core/ProgramSettings.h"
#include "core/ReplyDispatcher.h"
#include "core/Timing.h"
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <thread>

using namespace korvel;

namespace {

// The link with the session's requests and what it tells the screens recorded.
struct LinkFixture {
    // dispatcher and link are constructed from ctx, so it has to be declared before them; it is
    // then also destroyed after them.
    Context ctx;
    ReplyDispatcher dispatcher{ctx};
    MqttLink link{ctx, dispatcher};
    RecordingMessageDlg boxes;
    QStringList log;
    QStringList called;
    // Runs parallel to called: entry i is the text that consumer i saw.
    QStringList strComs;
    // The last text sent to each panel. The slot uses the signal's number as the index, so it has
    // to lie between 0 and 2.
    QString panels[3];
    QStringList screens;   // what the link tells the screens, in order
    // Follows busyChanged. A test that sets it by hand changes this copy alone, so it goes back to
    // false only if the link makes the signal fire.
    bool hourglass = false;
    QList<QByteArray> tunnel;
    // Stands for a telecontrol client being present: it decides whether the tunnel writer below
    // takes the bytes.
    bool clientAgui = false;

    LinkFixture()
    {
        setMessageDlgBackend(&boxes);
        ctx.logSink = [this](const QString& s) { log << s; };
        // Notes the consumer's name together with StrCom as it stands at that instant, since later
        // pieces of the same message overwrite it.
        auto rec = [this](const char* n) {
            return [this, n] {
                called << n;
                strComs << ctx.st.StrCom;
            };
        };
        QObject::connect(&ctx, &Session::screensReset, &ctx, rec("Esborra_Camps"));
        QObject::connect(&ctx, &Session::statusScreenRequested, &ctx, rec("BBLlegirEstatClick"));
        // Dump lines and status frames record the line the signal carries instead of reading
        // StrCom.
        QObject::connect(&ctx, &Session::dumpLine, &ctx, [this](const QString& l) { called << "dumpLine"; strComs << l; });
        QObject::connect(&ctx, &Session::statusFrame, &ctx, [this](const QString& l) { called << "statusFrame"; strComs << l; });
        QObject::connect(&ctx.status, &ShellStatus::panelChanged, &ctx, [this](int i, const QString& t) { panels[i] = t; });
        QObject::connect(&ctx.status, &ShellStatus::busyChanged, &ctx, [this](bool on) { hourglass = on; });
        QObject::connect(&link, &MqttLink::localRequested, &ctx, rec("MIIComunicacioLocalClick"));
        // The return value tells the link whether the bytes were taken. A refusal records nothing,
        // and the tests then expect the message not to count as received.
        link.escriuClientAgui = [this](const QByteArray& b) {
            if (!clientAgui)
                return false;
            tunnel << b;
            return true;
        };
        // Signals of three senders (the status object, the link and the session) go into one list,
        // so a test can check their order across senders.
        auto note = [this](const QString& what) { screens << what; };
        ShellStatus* s = &ctx.status;
        QObject::connect(s, &ShellStatus::progressReset, &ctx, [note](bool v) { note(v ? "progress shown" : "progress hidden"); });
        QObject::connect(s, &ShellStatus::lockedReleased, &ctx, [note] { note("locked released"); });
        QObject::connect(&link, &MqttLink::remoteConnecting, &ctx, [note] { note("remoteConnecting"); });
        QObject::connect(&link, &MqttLink::remoteLost, &ctx, [note] { note("remoteLost"); });
        QObject::connect(&ctx, &Session::panelToFront, &ctx, [note](const QString& p) { note("front " + p); });
        // The identifier becomes a level of the topics, as in scfg/KRV0000001/., while CodiReg
        // below serves as the MQTT client identifier.
        ctx.st.identConnectar = QStringLiteral("KRV0000001");
        ctx.st.CodiReg = QStringLiteral("uid42");
    }
    // The message box backend is set globally and points into this fixture, so it has to be taken
    // out before boxes is destroyed.
    ~LinkFixture() { setMessageDlgBackend(nullptr); }

    int logIndex(const QString& line) const { return int(log.indexOf(line)); }
};

} // namespace

// The flag changes just the two topics in the table, the last letter of the first level going from
// g to a: scfg becomes scfa and sceg becomes scea. The others must come out the same for both
// values.
TEST(MqttTopics, EveryTopicOfTheCommunicator)
{
    struct Case {
        bool adsl;
        const char* cfg;
        const char* tunnel;
    } cases[] = {
        {false, "scfg/KRV1/.", "sceg/KRV1/."},
        {true, "scfa/KRV1/.", "scea/KRV1/."},
    };
    for (const Case& c : cases) {
        const MqttTopics t = topicsMqtt(QStringLiteral("KRV1"), c.adsl, QStringLiteral("uid42"));
        EXPECT_EQ(t.publish_cfg, QLatin1String(c.cfg));
        EXPECT_EQ(t.publish_tunnel, QLatin1String(c.tunnel));
        EXPECT_EQ(t.publish_sts, QLatin1String("ssts/KRV1/."));
        EXPECT_EQ(t.publish_portes, QLatin1String("ssts/KRV1/uid42"));
        // The subscriptions end in the MQTT wildcard #, so a message published to gsts/KRV1/.
        // matches this one.
        EXPECT_EQ(t.subs_sts, QLatin1String("gsts/KRV1/#"));
        EXPECT_EQ(t.subs_cfg, QLatin1String("gcfg/KRV1/#"));
        EXPECT_EQ(t.subs_cea, QLatin1String("gcea/KRV1/#"));
        EXPECT_EQ(t.subs_ceg, QLatin1String("gceg/KRV1/#"));
        EXPECT_EQ(t.will, QLatin1String("scfg/KRV1/"));   // the last will's topic has no final "."
    }
}

// The identifier is put into topics as one level. A slash would split it, and + and # are
// wildcards that MQTT does not allow in a topic published to. Control characters are refused as
// well, here tab, carriage return, NUL, 0x7F and 0x85, while spaces, dots and letters such as Ñ
// pass.
TEST(MqttTopics, IdentifierThatCanBeATopicLevel)
{
    struct Case {
        QString id;
        bool valid;
    } cases[] = {
        {QStringLiteral("KRV0000001"), true},
        {QStringLiteral("equipo 7-Ñ.b_c"), true},
        {QString(), false},
        {QStringLiteral("KRV+1"), false},
        {QStringLiteral("#"), false},
        {QStringLiteral("KRV/1"), false},
        {QStringLiteral("KRV\t1"), false},
        {QStringLiteral("KRV1\r"), false},
        {QString(QStringLiteral("KRV")) + QChar(0x00) + u'1', false},
        {QStringLiteral("KRV\x7f"), false},
        {QStringLiteral("KRV") + QChar(0x85), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(identificadorValid(c.id), c.valid) << c.id.toStdString();
}

TEST(MqttTopics, HexTextOfBytes)
{
    // The length is given because the first byte is zero, at which a plain C string would end.
    // Each byte becomes a space and two upper-case digits, so 0x0A gives " 0A" and the plus sign "
    // 2B"; the text therefore starts with a space.
    EXPECT_EQ(hexBytes(QByteArray("\x00\x0a\xff+", 4)), QLatin1String(" 00 0A FF 2B"));
    EXPECT_EQ(hexBytes(QByteArray()), QString());
}

// The identifier is checked before anything else happens. An accepted attempt starts by logging
// "Es vol connectar al server", so the empty log shows that the refusal came earlier, with
// connex_remota and the busy cursor untouched.
TEST(MqttLinkConnect, InvalidIdentifierIsRefusedWithAMessage)
{
    for (const QString& id : {QStringLiteral("KRV/1"), QStringLiteral("a+b"), QString()}) {
        LinkFixture f;
        f.ctx.st.identConnectar = id;
        f.link.BConnectarMQTTClick();
        // ASSERT, not EXPECT, since the lines below index shown[0].
        ASSERT_EQ(f.boxes.shown.size(), 1u);
        EXPECT_EQ(f.boxes.shown[0].msg, kIdentificadorInvalid);
        EXPECT_EQ(f.boxes.shown[0].titol, kTitolAtencio);
        EXPECT_TRUE(f.log.isEmpty()) << f.log.join(u'|').toStdString();
        EXPECT_TRUE(f.ctx.st.connex_remota.isEmpty());
        EXPECT_FALSE(f.hourglass);
    }
}

// The fixture sets no host. The attempt starts and fails within the call, as no event loop runs
// here, and leaves its three log lines in this order. Unlike a bad identifier it shows no message
// box.
TEST(MqttLinkConnect, BrokerWithoutHostFailsInTheLogOnly)
{
    LinkFixture f;
    f.link.BConnectarMQTTClick();
    EXPECT_EQ(f.log, (QStringList{"Es vol connectar al server", "Connexió SERVER: El client s'està intentant connectar",
                                  "Connexió SERVER: El client no s'ha pogut connectar"}));
    EXPECT_TRUE(f.ctx.st.connex_remota.isEmpty());
    EXPECT_FALSE(f.hourglass);
    EXPECT_TRUE(f.boxes.shown.empty());
}

TEST(MqttLinkConnect, OptionsOfTheConnection)
{
    LinkFixture f;
    // The configuration has to be set before the connect call, which turns it into the client's
    // options.
    f.link.setConfig({QStringLiteral("broker.example"), 1884, QStringLiteral("korvel"), QStringLiteral("pw")});
    // An unresolvable name fails later; the options are set at once.
    f.link.BConnectarMQTTClick();
    const MqttOptions& o = f.link.client().options();
    EXPECT_EQ(o.host, QLatin1String("broker.example"));
    EXPECT_EQ(o.port, 1884);
    EXPECT_EQ(o.user, QLatin1String("korvel"));
    EXPECT_EQ(o.password, QLatin1String("pw"));
    EXPECT_EQ(o.clientId, QLatin1String("uid42"));
    // The will goes to the configuration topic without its final dot, built from identConnectar,
    // and its payload names the client by CodiReg.
    EXPECT_EQ(o.willTopic, QLatin1String("scfg/KRV0000001/"));
    EXPECT_EQ(o.willPayload, QByteArray("S'ha perdut la connexio amb el client: uid42"));
    EXPECT_EQ(o.keepAliveS, 60);
    EXPECT_TRUE(o.cleanSession);
    EXPECT_TRUE(o.autoReconnect);
    EXPECT_EQ(o.reconnectMs, 5000);
    // connex_remota and the busy cursor are set when the attempt starts, not when it succeeds; the
    // failure statuses are what clear them again.
    EXPECT_EQ(f.ctx.st.connex_remota, QLatin1String("MQTT"));
    EXPECT_TRUE(f.hourglass);
    // Ends the pending attempt here, so that neither it nor the automatic reconnection runs on.
    f.link.client().abort();
}

// The empty host matters: a link whose settings name no broker fails at once when asked to
// connect.
TEST(MqttLinkConnect, DefaultsOfTheBrokerSettings)
{
    const MqttConfig c;
    EXPECT_EQ(c.port, 1883);
    EXPECT_EQ(c.user, QLatin1String("korvel"));
    EXPECT_TRUE(c.password.isEmpty());
    EXPECT_TRUE(c.host.isEmpty());
}

// An entry that is present but empty counts as missing, so "MqttPort=" gives 1883 and "MqttUser="
// gives korvel. 99999 is above 65535, the highest port number, and also falls back to 1883.
TEST(MqttLinkConnect, BrokerSettingsFromTheProgramSettingsFile)
{
    struct Case {
        QByteArray ini;
        MqttConfig expected;
    } cases[] = {
        {"[General]\nMqttHost=mqtt.example\nMqttPort=1999\nMqttUser=other\nMqttPassword=abc\n",
         {"mqtt.example", 1999, "other", "abc"}},
        {"[General]\nMqttHost=10.0.0.1\nMqttPort=\nMqttUser=\n", {"10.0.0.1", 1883, "korvel", ""}},
        {"[General]\nMqttPort=99999\n", {"", 1883, "korvel", ""}},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        QFile f(dir.filePath(QStringLiteral("korvel.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.ini);
        f.close();
        // The path is the same on each pass, so setPath has to read the file again even when the
        // name has not changed. It comes after close so that the bytes are on disk.
        ProgramSettings::instance().setPath(f.fileName());
        const MqttConfig got = MqttConfig::fromProgramSettings();
        EXPECT_EQ(got.host, c.expected.host) << c.ini.constData();
        EXPECT_EQ(got.port, c.expected.port) << c.ini.constData();
        EXPECT_EQ(got.user, c.expected.user) << c.ini.constData();
        EXPECT_EQ(got.password, c.expected.password) << c.ini.constData();
    }
    // The settings object is shared by the whole process, so its path must not keep pointing into
    // the temporary directory.
    ProgramSettings::instance().setPath(QString());
}

// What an arriving message becomes, by topic.
TEST(MqttLinkReceive, ByTopic)
{
    // The topic's first level decides the way. gcfg and gsts messages are decoded to text and go
    // to the dispatcher, while gcea and gceg payloads go byte for byte to the tunnel writer and
    // leave StrCom and tempsllegir alone, even when they look like a reply. In the ANSI row the
    // bytes 0x80 and 0xE9 must become € and é, as in Windows-1252. The GPRS payload gives its
    // size, 6, because it holds a zero byte.
    struct Case {
        const char* name;
        QString topic;
        QByteArray payload;
        QString puntercamp;
        QStringList called;       // consumers, in order
        QStringList strComs;      // StrCom seen by each
        QString strComAfter;
        int tempsllegirAfter;
        // Chooses which of the two sets of checks at the end of the loop applies.
        bool tunnel;
    } cases[] = {
        {"version reply without carriage return", "gcfg/KRV0000001/.", "+ver:Korvel_v8.7,KRV0000001,Syncro", "",
         {}, {}, "+ver:Korvel_v8.7,KRV0000001,Syncro\r", 5, false},
        {"two dump lines in one message", "gcfg/KRV0000001/.", "+0101:a\r+0102:b\r", "xxx",
         {"dumpLine", "dumpLine"}, {"+0101:a\r", "+0102:b\r"}, "+0102:b\r", 100, false},
        {"status frame", "gsts/KRV0000001/.", "{#A1:1}", "", {"statusFrame"}, {"{#A1:1}\r"}, "{#A1:1}\r", 5, false},
        {"lock anywhere drops the message", "gcfg/KRV0000001/.", "+0101:a\r+0102:Protect\r", "xxx",
         {}, {}, "+0101:a\r+0102:Protect\r", 100, false},
        {"ANSI payload", "gcfg/KRV0000001/.", "+0101:\x80\xe9\r", "", {}, {},
         QStringLiteral("+0101:€é\r"), 100, false},
        {"Ethernet tunnel never dispatched", "gcea/KRV0000001/.", "+ver:Korvel_v8.7,X,Y\r", "xxx", {}, {}, "", 0, true},
        {"GPRS tunnel never dispatched", "gceg/KRV0000001/.", QByteArray("{#\x00\xff}\r", 6), "xxx", {}, {}, "", 0, true},
    };
    for (const Case& c : cases) {
        LinkFixture f;
        // Lets the tunnel writer accept bytes; text messages must not reach it even so.
        f.clientAgui = true;
        f.ctx.st.puntercamp = c.puntercamp;
        f.link.TMSMQTTClientPublishReceived(0, c.topic, c.payload);
        EXPECT_EQ(f.called, c.called) << c.name;
        EXPECT_EQ(f.strComs, c.strComs) << c.name;
        EXPECT_EQ(f.ctx.st.StrCom, c.strComAfter) << c.name;
        EXPECT_EQ(f.ctx.st.tempsllegir, c.tempsllegirAfter) << c.name;
        if (c.tunnel) {
            EXPECT_EQ(f.tunnel, QList<QByteArray>{c.payload}) << c.name;
            // Comparing the whole log shows that no "RebutIP= " line was written, so the
            // dispatcher never saw the bytes.
            EXPECT_EQ(f.log, QStringList{" Resposta Central (APayload): " + hexBytes(c.payload)}) << c.name;
            EXPECT_EQ(f.ctx.st.tempsRX, 2) << c.name;
            EXPECT_EQ(f.ctx.st.vegades_espero, 0) << c.name;
        } else {
            EXPECT_TRUE(f.tunnel.isEmpty()) << c.name;
            ASSERT_FALSE(f.log.isEmpty()) << c.name;
            EXPECT_TRUE(f.log[0].startsWith(QLatin1String("RebutIP= "))) << c.name;
        }
    }
}

// Without a client the writer returns false. The bytes are still logged in hex, but tempsRX stays
// at 0 instead of going to 2.
TEST(MqttLinkReceive, TunnelBytesWithoutTelecontrolClientAreDropped)
{
    LinkFixture f;
    f.link.TMSMQTTClientPublishReceived(0, QStringLiteral("gceg/KRV0000001/."), QByteArray("\x01\x02", 2));
    EXPECT_TRUE(f.tunnel.isEmpty());
    EXPECT_EQ(f.log, QStringList{" Resposta Central (APayload):  01 02"});
    EXPECT_EQ(f.ctx.st.tempsRX, 0);
}

// The message is dispatched first and a new connection is started within the same call. fallaMQTT
// stays set when that attempt fails, and it is what keeps the screens as they are.
TEST(MqttLinkReceive, EmptyTopicIsDispatchedThenReconnectsQuietly)
{
    LinkFixture f;
    f.link.TMSMQTTClientPublishReceived(0, QString(), "+ver:Korvel_v8.7,KRV0000001,Syncro\r");
    ASSERT_GE(f.log.size(), 2);
    EXPECT_TRUE(f.log[0].startsWith(QLatin1String("RebutIP= +ver:")));
    EXPECT_EQ(f.log[1], QLatin1String("Es vol connectar al server"));
    EXPECT_TRUE(f.link.fallaMQTT());
    // The attempt fails (no broker host): no screen changes.
    EXPECT_TRUE(f.log.contains(QStringLiteral("Connexió SERVER: El client no s'ha pogut connectar")));
    EXPECT_FALSE(f.called.contains(QStringLiteral("Esborra_Camps")));
}

// The log line and what each failure of the connection does.
TEST(MqttLinkEvents, NotConnectedStatuses)
{
    struct Case {
        MqttStatus status;
        const char* line;
        // Whether the status empties connex_remota and ends the busy cursor. Connecting and
        // Reconnecting do neither, as the attempt is still under way.
        bool clearsRemote;
        // Whether the screens are reset as well, which a lost connection does and a failed attempt
        // does not.
        bool lossActions;
        // Whether the quiet reconnecting mode, if it was on, outlives the status. Among these rows
        // ServerUnavailable alone ends it.
        bool fallaAfter;
    } cases[] = {
        {MqttStatus::NotConnected, "Connexió SERVER: El client no s'ha pogut connectar", true, false, true},
        {MqttStatus::InvalidProtocolVersion, "Connexió SERVER: Versió del protocol invàlida", true, false, true},
        {MqttStatus::IdentifierRejected, "Connexió SERVER: Identificador invàlid", true, false, true},
        {MqttStatus::ServerUnavailable, "Connexió SERVER: El server no està disponible", true, false, false},
        {MqttStatus::BadCredentials, "Connexió SERVER: Credencials invàlides", true, false, true},
        {MqttStatus::NotAuthorized, "Connexió SERVER: Client no autoritzat", true, false, true},
        {MqttStatus::ConnectionLost, "Connexió SERVER: DESCONNECTAT", true, true, true},
        {MqttStatus::Connecting, "Connexió SERVER: El client s'està intentant connectar", false, false, true},
        {MqttStatus::Reconnecting, "Connexió SERVER: El client s'està intentant reconnectar", false, false, true},
    };
    // Each status runs twice, in normal mode and while reconnecting quietly, each time on a fresh
    // fixture.
    for (bool falla : {false, true}) {
        for (const Case& c : cases) {
            LinkFixture f;
            if (falla) {
                // A message without topic leaves the link reconnecting quietly.
                f.link.TMSMQTTClientPublishReceived(0, QString(), "x");
                ASSERT_TRUE(f.link.fallaMQTT());
                // The message and its failed attempt have already written lines, and the check
                // below compares the whole log.
                f.log.clear();
                f.called.clear();
            }
            // Set after the quiet mode is entered, because the failed attempt on the way there
            // would clear connex_remota again.
            f.ctx.st.connex_remota = QStringLiteral("MQTT");
            f.hourglass = true;
            f.link.TMSMQTTClientConnectedStatusChanged(false, c.status);
            const bool lost = c.status == MqttStatus::ConnectionLost;
            EXPECT_EQ(f.log, QStringList{QString::fromUtf8(c.line)}) << c.line;
            // While reconnecting quietly a lost connection only logs and restores the cursor.
            EXPECT_EQ(f.ctx.st.connex_remota.isEmpty(), c.clearsRemote && !(falla && lost)) << c.line;
            EXPECT_EQ(f.hourglass, !c.clearsRemote) << c.line;
            EXPECT_EQ(f.called.contains(QStringLiteral("Esborra_Camps")), c.lossActions && !falla) << c.line;
            // With falla false the flag must stay false: none of these statuses turns the quiet
            // mode on by itself.
            EXPECT_EQ(f.link.fallaMQTT(), falla && c.fallaAfter) << c.line;
        }
    }
}

// The state is first filled with values that differ from the expected ones, so each check shows a
// real reset and not a default. The template flag changes one thing: with plantillaImportada set,
// the switch to local communication is not requested.
TEST(MqttLinkEvents, LossActions)
{
    for (bool plantilla : {false, true}) {
        LinkFixture f;
        State& st = f.ctx.st;
        st.connex_remota = QStringLiteral("MQTT");
        st.circuit = st.circuittrobat = true;
        st.tempsllegir = 50;
        st.connex_korvel_Agui = 2;
        st.panelmostrat = QStringLiteral("Programacio");
        st.plantillaImportada = plantilla;
        f.ctx.TimerCircuit.setEnabled(true);
        f.ctx.TimerLlegir.setEnabled(true);
        f.ctx.status.setRemoteDisconnect(true);
        // These texts go into the fixture's copy alone, so the checks hold only if the link sends
        // a new text for both panels, the second an empty one.
        f.panels[0] = QStringLiteral("CONECTADO");
        f.panels[1] = QStringLiteral("Leyendo");

        f.link.TMSMQTTClientConnectedStatusChanged(false, MqttStatus::ConnectionLost);

        EXPECT_EQ(st.tempsllegir, 0);
        EXPECT_FALSE(f.ctx.TimerCircuit.enabled());
        EXPECT_FALSE(f.ctx.TimerLlegir.enabled());
        EXPECT_TRUE(st.connex_remota.isEmpty());
        EXPECT_FALSE(st.circuit);
        EXPECT_FALSE(st.circuittrobat);
        EXPECT_EQ(st.connex_korvel_Agui, 0);
        EXPECT_EQ(f.panels[0], QLatin1String("SIN   CONEXION"));
        EXPECT_TRUE(f.panels[1].isEmpty());
        EXPECT_FALSE(f.ctx.status.remoteDisconnect());
        // Progress bar to 0 and hidden, the locked menus and buttons usable again, the
        // remote panel greyed, the status panel in front.
        EXPECT_EQ(f.screens, (QStringList{"progress hidden", "locked released", "remoteLost", "front PEstat"}));
        EXPECT_EQ(st.panelmostrat, QLatin1String("Estat"));
        // The screens are reset before local communication is requested.
        const QStringList expected = plantilla ? QStringList{"Esborra_Camps"}
                                               : QStringList{"Esborra_Camps", "MIIComunicacioLocalClick"};
        EXPECT_EQ(f.called, expected);
    }
}

// The event is delivered without a connect call before it, so the topics have to be built from
// identConnectar when the event arrives. Remote takes over from local in the checked state, and
// the status screen is requested once with no reset of the screens.
TEST(MqttLinkEvents, ConnectedShowsTheRemotePanel)
{
    LinkFixture f;
    f.hourglass = true;
    f.ctx.status.setLocalChecked(true);
    f.link.TMSMQTTClientConnectedStatusChanged(true, MqttStatus::Connected);
    EXPECT_FALSE(f.hourglass);
    EXPECT_EQ(f.ctx.st.connex_remota, QLatin1String("MQTT"));
    EXPECT_EQ(f.log.value(0), QStringLiteral("Connexió SERVER: CONNECTAT"));
    EXPECT_EQ(f.link.topic_publish_cfg(), QLatin1String("scfg/KRV0000001/."));
    EXPECT_EQ(f.link.topic_publish_sts(), QLatin1String("ssts/KRV0000001/."));
    EXPECT_TRUE(f.ctx.status.remoteDisconnect());
    EXPECT_EQ(f.panels[0], QLatin1String("Conectando"));
    EXPECT_EQ(f.panels[1], QLatin1String("Conectando con el circuito"));
    EXPECT_EQ(f.screens, (QStringList{"progress shown", "remoteConnecting", "front PIP"}));
    EXPECT_FALSE(f.ctx.status.localChecked());
    EXPECT_TRUE(f.ctx.status.remoteChecked());
    EXPECT_EQ(f.called, QStringList{"BBLlegirEstatClick"});
}

// In quiet mode the new connection enables the remote disconnect but leaves panels, screens and
// requests alone. It also clears the flag, so a later loss is handled in full again.
TEST(MqttLinkEvents, ConnectedAfterAMessageWithoutTopicKeepsTheScreens)
{
    LinkFixture f;
    f.link.TMSMQTTClientPublishReceived(0, QString(), "x");
    f.called.clear();
    f.link.TMSMQTTClientConnectedStatusChanged(true, MqttStatus::Connected);
    EXPECT_TRUE(f.ctx.status.remoteDisconnect());
    EXPECT_TRUE(f.screens.isEmpty());
    EXPECT_TRUE(f.panels[0].isEmpty());
    EXPECT_TRUE(f.called.isEmpty());
    EXPECT_FALSE(f.link.fallaMQTT());
}

// The identifier is checked again when the connection comes up, since the state may have changed
// after the attempt began. An invalid one shows the message, drops the link and leaves the topics
// empty.
TEST(MqttLinkEvents, IdentifierChangedToAnInvalidOneBeforeConnected)
{
    LinkFixture f;
    f.ctx.st.identConnectar = QStringLiteral("KRV/#");
    f.link.TMSMQTTClientConnectedStatusChanged(true, MqttStatus::Connected);
    ASSERT_EQ(f.boxes.shown.size(), 1u);
    EXPECT_EQ(f.boxes.shown[0].msg, kIdentificadorInvalid);
    EXPECT_TRUE(f.log.contains(QStringLiteral("Connexió SERVER: DESCONNECTAT")));
    EXPECT_TRUE(f.ctx.st.connex_remota.isEmpty());
    EXPECT_TRUE(f.link.topic_publish_cfg().isEmpty());
}

// The screens reset after a lost link empty the identifier; the client's reconnection
// still serves the communicator the link was opened for, on its path.
TEST(MqttLinkEvents, ReconnectedAfterTheScreensWereResetKeepsTheCommunicator)
{
    // Both paths are tried, so the flag has to be remembered as well as the identifier.
    for (bool adsl : {false, true}) {
        LinkFixture f;
        f.ctx.st.connexADSL = adsl;
        // With no host the attempt itself fails, yet the link still keeps the identifier and path
        // it was opened with.
        f.link.BConnectarMQTTClick();
        f.ctx.st.identConnectar.clear();
        // Flipping the path and clearing the identifier means the right topics can come only from
        // what the link kept: for adsl true the state now says false, but scfa is still expected.
        f.ctx.st.connexADSL = !adsl;
        f.link.TMSMQTTClientConnectedStatusChanged(true, MqttStatus::Connected);
        EXPECT_TRUE(f.boxes.shown.empty()) << adsl;
        EXPECT_EQ(f.ctx.st.connex_remota, QLatin1String("MQTT")) << adsl;
        EXPECT_EQ(f.link.topic_publish_cfg(), adsl ? QLatin1String("scfa/KRV0000001/.") : QLatin1String("scfg/KRV0000001/."));
        EXPECT_EQ(f.link.topic_publish_sts(), QLatin1String("ssts/KRV0000001/."));
        EXPECT_EQ(f.link.topics().subs_ceg, QLatin1String("gceg/KRV0000001/#"));
    }
    // Never opened: an empty identifier is still refused.
    LinkFixture f;
    f.ctx.st.identConnectar.clear();
    f.link.TMSMQTTClientConnectedStatusChanged(true, MqttStatus::Connected);
    EXPECT_EQ(f.boxes.shown.size(), 1u);
    EXPECT_TRUE(f.link.topic_publish_cfg().isEmpty());
}

// A failed publish of text is treated as a lost link: it logs the error, then runs the loss
// actions, and tempsTX stays at 0. The value after cdp= is masked in both log lines that show the
// command, so 1234 must not appear.
TEST(MqttLinkPublish, WhileNotConnected)
{
    LinkFixture f;
    f.ctx.st.connex_remota = QStringLiteral("MQTT");
    f.link.Publica_MQTT(QStringLiteral("scfg/KRV0000001/."), QStringLiteral("zq+cdp=1234"));
    EXPECT_EQ(f.log, (QStringList{"Publica_MQTT: topic=scfg/KRV0000001/.  str=zq+cdp=****",
                                  " Error enviar al server:zq+cdp=****  This action requires a connected state",
                                  "Connexió SERVER: DESCONNECTAT"}));
    EXPECT_TRUE(f.called.contains(QStringLiteral("Esborra_Camps")));
    EXPECT_EQ(f.ctx.st.tempsTX, 0);

    f.log.clear();
    // An empty topic is logged but not sent, so no error line follows.
    f.link.Publica_MQTT(QString(), QStringLiteral("zq+ver"));
    EXPECT_EQ(f.log, QStringList{"Publica_MQTT: topic=  str=zq+ver"});

    f.log.clear();
    // The array form logs the bytes in hex and, unlike the text form above, adds no disconnection
    // line here. With an empty topic it logs nothing at all.
    f.link.Publica_MQTT_Array(QStringLiteral("sceg/KRV0000001/."), QByteArray("\x01", 1));
    EXPECT_EQ(f.log, QStringList{" Error enviar array al server:  01  This action requires a connected state"});
    f.log.clear();
    f.link.Publica_MQTT_Array(QString(), QByteArray("\x01", 1));
    EXPECT_TRUE(f.log.isEmpty());
}

// connex_remota is still empty in a new fixture, so there is no link to end and neither a log line
// nor a loss action may follow.
TEST(MqttLinkPublish, EndingALinkThatIsAlreadyGoneSendsNothing)
{
    LinkFixture f;
    f.link.DesconnectarMQTT();
    EXPECT_TRUE(f.log.isEmpty());
    EXPECT_TRUE(f.called.isEmpty());
}

// Publica_MQTT may be called from another thread; the work is queued and runs in the link's own
// thread once that processes events.
TEST(MqttLinkPublish, FromAnotherThreadRunsHereInOrder)
{
    LinkFixture f;
    std::thread t([&f] {
        for (int i = 0; i < 5; ++i)
            f.link.Publica_MQTT(QString::number(i), QStringLiteral("zq+ver"));
    });
    // Joined first, so the five calls have been made before the log is checked. An empty log then
    // shows that nothing ran on the other thread.
    t.join();
    EXPECT_TRUE(f.log.isEmpty());
    QCoreApplication::processEvents();
    QStringList firsts;
    // Each failed publish logs error lines too, so just the "Publica_MQTT:" lines are kept. From
    // "topic=3  str=zq+ver" the first section gives "3  str" and the second cuts it at the space
    // to "3".
    for (const QString& l : f.log)
        if (l.startsWith(QLatin1String("Publica_MQTT:")))
            firsts << l.section(u'=', 1, 1).section(u' ', 0, 0);
    EXPECT_EQ(firsts, (QStringList{"0", "1", "2", "3", "4"}));
}
