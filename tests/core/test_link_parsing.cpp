#include "support/CaseName.h"
#include <gtest/gtest.h>
#include "support/ProbeLanguage.h"
#include "support/RecordingLink.h"
#include "core/LinkSupervisor.h"
#include "core/ReplyDispatcher.h"
#include "core/SerialLink.h"
#include "support/AppHarness.h"
#include "support/PtySimulator.h"
#include <QCoreApplication>
#include <QTranslator>
#include <QSignalSpy>
#include "core/Timing.h"
#include "core/MessageDlg.h"
#include <functional>

using namespace korvel;

struct VersioCase {
    QString line, prefix;
    QStringList fields;
};
class VersionFields : public ::testing::TestWithParam<VersioCase> {};
TEST_P(VersionFields, Split) { EXPECT_EQ(campsVersio(GetParam().line, GetParam().prefix), GetParam().fields); }
INSTANTIATE_TEST_SUITE_P(
    Cases, VersionFields,
    ::testing::Values(
        VersioCase{"+ver:Korvel_v8.7.1,KRV1,Syncro\r", "+ver:", {"Korvel_v8.7.1", "KRV1", "Syncro"}},
        VersioCase{"+ver: Korvel_v8.7 , <KRV1> , <BC600>\r", "+ver:", {"Korvel_v8.7", "KRV1", "BC600"}},
        VersioCase{"xx+ver:a,b\r", "+ver:", {"a", "b"}},
        VersioCase{"+ver:a,b,c,d\r", "+ver:", {"a", "b", "c", "d"}},
        VersioCase{"+vEr:fw,id,hw,1101\r", "+vEr:", {"fw", "id", "hw", "1101"}},
        VersioCase{"+vEr:fw,id,hw,0000\r", "+vEr:", {"fw", "id", "hw", "0000"}},
        VersioCase{"+vEr:fw,id,hw,<0110>\r", "+vEr:", {"fw", "id", "hw", "0110"}},
        VersioCase{"+vEr:fw,id,hw,11\r", "+vEr:", {"fw", "id", "hw", "11"}},
        VersioCase{"+vEr:fw,id,hw\r", "+vEr:", {"fw", "id", "hw"}}),
    [](const auto& i) { return korvel::test::caseName(i.index, i.param.line); });

// The link timer on its own (no window, no port): the decisions about odd version replies.
namespace {
struct Tick {
    Context ctx;
    LinkSupervisor sup{ctx};
    QStringList esborrats;
    QString panels[3];
    ~Tick() { setTimeScale(1.0); }
    Tick()
    {
        setTimeScale(0.01);
        QObject::connect(&ctx.status, &ShellStatus::panelChanged, &ctx, [this](int i, const QString& s) { panels[i] = s; });
        QObject::connect(&ctx, &Session::screensReset, &ctx, [this] { esborrats << "reset"; });
        ctx.st.connex_remota = "MQTT";   // nothing goes to a port
        ctx.st.vegades_espero = 10;      // as the dispatcher leaves it with a reply
    }
};
} // namespace

TEST(LinkTick, PartsMapOfOtherLengthDoesNotStallTheLink)
{
    Tick t;
    t.ctx.st.StrCom = "+vEr:Korvel_v8.7.1,KRV1,HW3,11\r";
    t.sup.TimerCircuitTimer();
    EXPECT_TRUE(t.ctx.st.circuit);
    EXPECT_TRUE(t.ctx.st.StrCom.isEmpty());
    EXPECT_EQ(t.ctx.st.hardware, "HW3");
    EXPECT_TRUE(t.ctx.st.circuittrobat);   // the tail ran the link-up actions
}

TEST(LinkTick, VersionReplyWithTwoOrFourFieldsOnlySetsCircuit)
{
    for (const QString& line : {QStringLiteral("+ver:a,b\r"), QStringLiteral("+ver:a,b,c,d\r")}) {
        Tick t;
        t.ctx.st.StrCom = line;
        t.sup.TimerCircuitTimer();
        EXPECT_TRUE(t.ctx.st.circuit) << line.toStdString();
        EXPECT_TRUE(t.ctx.st.identConnectar.isEmpty()) << line.toStdString();
        EXPECT_TRUE(t.ctx.st.central.isEmpty()) << line.toStdString();
    }
}

TEST(LinkTick, UnansweredProbesSpendTheBudgetThenTheLinkIsLost)
{
    Tick t;
    t.ctx.st.StrCom = "+ver:Korvel_v8.7.1,KRV1,Syncro\r";
    t.sup.TimerCircuitTimer();
    ASSERT_TRUE(t.ctx.st.circuittrobat);
    ASSERT_TRUE(esperaFins([&] { return !t.sup.enConnexio(); }, 2000));   // the link-up's last wait
    t.ctx.st.espero = "+ver";
    t.ctx.st.vegades_espero = 10;
    for (int i = 0; i < 9; ++i) {
        t.sup.TimerCircuitTimer();
        EXPECT_TRUE(t.ctx.st.circuittrobat) << i;
    }
    t.sup.TimerCircuitTimer();
    EXPECT_FALSE(t.ctx.st.circuit);
    EXPECT_FALSE(t.ctx.st.circuittrobat);
    EXPECT_EQ(t.panels[0], "SIN   CONEXION");
    EXPECT_TRUE(t.ctx.st.central.isEmpty());
    EXPECT_EQ(t.esborrats.size(), 1);
}

TEST(LinkTick, ReadOrWriteRunningOnlySpendsBudget)
{
    Tick t;
    t.ctx.st.circuit = t.ctx.st.circuittrobat = true;
    t.ctx.st.espero = "+ver";
    t.ctx.st.vegades_espero = 1;
    t.ctx.TimerGravar.setEnabled(true);
    t.sup.TimerCircuitTimer();
    EXPECT_EQ(t.ctx.st.vegades_espero, 0);
    EXPECT_TRUE(t.ctx.st.circuittrobat);   // no budget-zero check, no link loss
    t.ctx.TimerGravar.setEnabled(false);
}

namespace {
// A box during which the link timer ticks again, as a modal box lets it.
struct TickingBox : MessageDlgBackend {
    std::function<void()> underBox;
    std::vector<DlgRequest> shown;
    int show(const DlgRequest& r) override
    {
        shown.push_back(r);
        if (underBox)
            underBox();
        return mrClose;
    }
};
} // namespace

TEST(LinkTick, HardwareConflictBoxFollowsACompleteIdentification)
{
    Tick t;
    TickingBox box;
    setMessageDlgBackend(&box);
    QStringList operacions;
    int obertures = 0;
    QObject::connect(&t.ctx, &Session::brandView, &t.ctx, [&](const QString& op) { operacions << op; });
    QObject::connect(&t.ctx, &Session::statusScreenRequested, &t.ctx, [&] { ++obertures; });
    // The view lookup the window gives from the panel catalogue, for one model.
    t.sup.vistaPerCentral = [](const QString& c) {
        return c == "BC600" ? VistaCentral{"PEstatBC600", "MostraPEstatBC600"} : VistaCentral{};
    };
    QString identSotaCaixa, strComSotaCaixa = "?";
    box.underBox = [&] {
        identSotaCaixa = t.ctx.st.identConnectar;
        strComSotaCaixa = t.ctx.st.StrCom;
        t.sup.TimerCircuitTimer();
    };
    t.ctx.st.StrCom = "+ver:OtherFw_1.0,KRV9,BC600\r";
    t.sup.TimerCircuitTimer();
    setMessageDlgBackend(nullptr);

    ASSERT_EQ(box.shown.size(), 1u);
    EXPECT_TRUE(box.shown[0].msg.contains("CONFLICTO DE HARDWARE"));
    EXPECT_EQ(identSotaCaixa, "KRV9");          // identified before the box shows
    EXPECT_TRUE(strComSotaCaixa.isEmpty());     // the reply is not parsed a second time
    EXPECT_EQ(operacions, QStringList{"MostraPEstatBC600"});
    EXPECT_EQ(obertures, 1);                    // link-up once
    EXPECT_TRUE(t.ctx.st.circuittrobat);
    EXPECT_EQ(t.panels[0], "CONECTADO");
}

namespace {
using RemotFals = RecordingLink;
} // namespace

// "Local" ends the remote link whatever state the remote link is in.
TEST(LinkMenus, LocalEndsTheRemoteLinkInEveryState)
{
    for (const QString& remota : {QStringLiteral("MQTT"), QString()}) {
        Tick t;
        RemotFals remot;
        t.ctx.remote = &remot;
        t.ctx.remoteLink = &remot;
        t.ctx.st.connex_remota = remota;
        t.sup.MIIComunicacioLocalClick();
        EXPECT_EQ(remot.disconnects, 1) << remota.toStdString();
    }
}

// The remote button connects or disconnects after the choice kept in the shell status
// (the button only shows it).
TEST(LinkMenus, RemoteButtonFollowsItsState)
{
    struct Remot : RecordingLink {
        int connects = 0;
        void BConnectarMQTTClick() override { ++connects; }
    };
    for (const bool desconnecta : {false, true}) {
        Tick t;
        Remot remot;
        remot.attach(t.ctx);
        QSignalSpy shown(&t.ctx.status, &ShellStatus::remoteDisconnectChanged);
        botoRemot(t.ctx, desconnecta);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0][0].toBool(), desconnecta);
        t.sup.BBConnectarRemotClick();
        EXPECT_EQ(remot.connects, desconnecta ? 0 : 1);
        EXPECT_EQ(remot.disconnects, desconnecta ? 1 : 0);
        RecordingLink::detach(t.ctx);
    }
}

// The remote identification offers the disconnection, in the language of the module.
TEST(LinkMenus, RemoteIdentificationOffersTheDisconnection)
{
    test::ProbeLanguage modul;
    Tick t;
    RecordingLink remot;
    remot.attach(t.ctx);
    QSignalSpy shown(&t.sup, &LinkSupervisor::connectionShown);
    EXPECT_FALSE(t.ctx.status.remoteDisconnect());
    t.ctx.st.StrCom = "+ver:Korvel_v8.7.1,KRV1,Syncro\r";
    t.sup.TimerCircuitTimer();
    ASSERT_TRUE(t.ctx.st.circuittrobat);
    EXPECT_TRUE(t.ctx.status.remoteDisconnect());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0][0].toBool());   // shown as a remote link
    EXPECT_EQ(t.panels[0], "EN:CONECTADO");
    t.sup.BBConnectarRemotClick();
    EXPECT_EQ(remot.disconnects, 1);
    RecordingLink::detach(t.ctx);
}

// The tick's log line of the pending reply hides its secrets.
TEST(LinkTick, LoggedReplyHidesSecrets)
{
    Tick t;
    QStringList log;
    t.ctx.logSink = [&](const QString& s) { log << s; };
    t.ctx.st.StrCom = "+0111:1234\r";
    t.sup.TimerCircuitTimer();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_TRUE(log[0].startsWith("Timercircuit  Strcom= +0111:")) << log[0].toStdString();
    EXPECT_FALSE(log[0].contains("1234")) << log[0].toStdString();
}

namespace {
// A Tick on a serial link to the simulated communicator, unhooked at its end.
struct OnSerial {
    PtySimulator sim;
    bool up = sim.start();
    Tick t;
    ReplyDispatcher d{t.ctx};
    SerialLink serial{t.ctx, d};
    bool obert = up && serial.obrir(sim.devicePath());
    OnSerial()
    {
        t.ctx.serial = &serial;
        t.ctx.serialLink = &serial;
    }
    ~OnSerial()
    {
        t.ctx.serial = nullptr;
        t.ctx.serialLink = nullptr;
    }
};
} // namespace

// The client reports the lost connection at once, which asks for "Local" again from
// inside "Local": the port-change sequence, the reset and the save run once.
TEST(LinkMenus, LocalFromTheRemoteLinkRunsOnce)
{
    OnSerial on;
    ASSERT_TRUE(on.up);
    ASSERT_TRUE(on.obert);
    PtySimulator& sim = on.sim;
    Tick& t = on.t;
    SerialLink& serial = on.serial;
    int guardats = 0;
    QObject::connect(&serial, &SerialLink::guardarConfig, &serial, [&] { ++guardats; });
    struct Remot : RecordingLink {
        Tick* t = nullptr;
        void DesconnectarMQTT() override
        {
            ++disconnects;
            t->ctx.st.connex_remota.clear();
            t->sup.MIIComunicacioLocalClick();   // as the client's lost connection does
        }
    } remot;
    remot.t = &t;
    remot.attach(t.ctx);
    t.ctx.st.circuit = true;
    t.sup.MIIComunicacioLocalClick();
    EXPECT_EQ(remot.disconnects, 1);
    EXPECT_EQ(t.esborrats.size(), 1);
    EXPECT_EQ(guardats, 1);
    ASSERT_TRUE(esperaFins([&] { return sim.device().received("zq+ver"); }, 2000));
    EXPECT_EQ(sim.device().commandCount("zq+cdp=*"), 1);
    EXPECT_EQ(sim.device().commandCount("zq+ver"), 1);
    RecordingLink::detach(t.ctx);
}

// A silent remote communicator is lost without the serial link's box.
TEST(LinkMenus, SilentRemoteCommunicatorShowsNoSerialBox)
{
    RecordingMessageDlg boxes;
    setMessageDlgBackend(&boxes);
    Tick t;
    struct Remot : RecordingLink {
        Tick* t = nullptr;
        void DesconnectarMQTT() override { t->ctx.st.connex_remota.clear(); }
    } remot;
    remot.t = &t;
    remot.attach(t.ctx);
    t.ctx.st.circuit = true;
    t.ctx.st.circuittrobat = true;
    t.ctx.st.firmware = "f";
    t.ctx.st.hardware = "h";
    t.ctx.st.espero = "+ver";
    t.ctx.st.vegades_espero = 1;
    QSignalSpy lost(&t.ctx, &Session::linkLost);
    t.sup.TimerCircuitTimer();
    EXPECT_EQ(lost.count(), 1);
    EXPECT_FALSE(t.ctx.st.circuittrobat);
    EXPECT_EQ(boxes.count("Se ha cortado"), 0);
    RecordingLink::detach(t.ctx);
    setMessageDlgBackend(nullptr);
}

// Closing the program on the remote link ends it; the lost connection's "Local" then
// sends nothing to the USB port.
TEST(LinkMenus, ClosingOnTheRemoteLinkSendsNothingToTheUsbPort)
{
    OnSerial on;
    ASSERT_TRUE(on.up);
    ASSERT_TRUE(on.obert);
    PtySimulator& sim = on.sim;
    Tick& t = on.t;
    struct Remot : RecordingLink {
        Tick* t = nullptr;
        void DesconnectarMQTT() override
        {
            ++disconnects;
            t->ctx.st.connex_remota.clear();
            t->sup.MIIComunicacioLocalClick();   // as the client's lost connection does
        }
    } remot;
    remot.t = &t;
    remot.attach(t.ctx);
    t.ctx.st.circuit = t.ctx.st.circuittrobat = true;
    t.sup.tancaEnllac();
    EXPECT_EQ(remot.disconnects, 1);
    esperaFins([] { return false; }, 100);
    EXPECT_TRUE(sim.device().commands().isEmpty()) << sim.device().commands().join(" ").toStdString();
    RecordingLink::detach(t.ctx);
}

// A reset of the link during the link-up's wait: the frames-on command is not sent into
// it and the link-up ends.
TEST(LinkUp, ResetDuringItsWaitSendsNoFramesOn)
{
    OnSerial on;
    ASSERT_TRUE(on.up);
    ASSERT_TRUE(on.obert);
    PtySimulator& sim = on.sim;
    Tick& t = on.t;
    SerialLink& serial = on.serial;
    t.ctx.st.connex_remota.clear();
    t.ctx.st.StrCom = "+ver:Korvel_v8.7.1,KRV1,Syncro\r";
    t.sup.TimerCircuitTimer();
    ASSERT_TRUE(t.sup.enConnexio());
    t.ctx.resetScreens();
    ASSERT_TRUE(esperaFins([&] { return !t.sup.enConnexio(); }, 2000));
    serial.sendCommand("zq+Inf");   // a later command: whatever came before it has arrived
    ASSERT_TRUE(esperaFins([&] { return sim.device().received("zq+Inf"); }, 2000));
    EXPECT_TRUE(sim.device().received("zq+ver"));
    EXPECT_FALSE(sim.device().received("zq+INf"));
}

// A link timer tick during the link-up's wait runs once the link-up has ended.
TEST(LinkUp, TickDuringItsWaitRunsAfterIt)
{
    Tick t;
    RecordingLink remot;
    remot.attach(t.ctx);
    t.ctx.st.StrCom = "+ver:Korvel_v8.7.1,KRV1,Syncro\r";
    t.sup.TimerCircuitTimer();
    ASSERT_TRUE(t.sup.enConnexio());   // its last wait
    ASSERT_EQ(remot.count("zq+INf"), 1);
    t.ctx.st.StrCom = "+vEr:Korvel_v8.7.1,KRV1,HW3,1111\r";
    t.sup.TimerCircuitTimer();
    EXPECT_TRUE(t.ctx.st.hardware.isEmpty());
    ASSERT_TRUE(esperaFins([&] { return !t.sup.enConnexio(); }, 2000));
    EXPECT_EQ(t.ctx.st.hardware, "HW3");
    RecordingLink::detach(t.ctx);
}

// "Remota" on an identified serial link: the frames-off command, the wait, then the port
// closes; the remote button clicked during the wait acts once the port is closed, and a
// second "Remota" meanwhile is refused.
TEST(LinkMenus, RemoteWaitsBeforeClosingThePortAndDefersTheButton)
{
    OnSerial on;
    ASSERT_TRUE(on.up);
    ASSERT_TRUE(on.obert);
    PtySimulator& sim = on.sim;
    Tick& t = on.t;
    SerialLink& serial = on.serial;
    struct Remot : RecordingLink {
        bool portObertEnConnectar = true;
        SerialLink* s = nullptr;
        void BConnectarMQTTClick() override { portObertEnConnectar = s->isOpen(); }
    } remot;
    remot.s = &serial;
    remot.attach(t.ctx);
    t.ctx.st.connex_remota.clear();
    t.ctx.status.setLocalChecked(true);
    t.ctx.st.circuit = t.ctx.st.circuittrobat = true;
    int resets = 0;
    QObject::connect(&t.ctx, &Session::screensReset, &t.ctx, [&] { ++resets; });
    t.sup.MIIComunicacioRemotaClick();
    EXPECT_TRUE(serial.isOpen());   // the wait after the frames-off command
    t.sup.MIIComunicacioRemotaClick();
    t.sup.BBConnectarRemotClick();
    ASSERT_TRUE(esperaFins([&] { return !serial.isOpen(); }, 2000));
    EXPECT_TRUE(t.ctx.status.remoteChecked());
    EXPECT_FALSE(remot.portObertEnConnectar);
    EXPECT_EQ(resets, 1);
    ASSERT_TRUE(esperaFins([&] { return sim.device().received("zq+inf"); }, 2000));
    EXPECT_EQ(sim.device().commandCount("zq+inf"), 1);
    RecordingLink::detach(t.ctx);
}
