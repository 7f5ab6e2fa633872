// The session over either device link: one framing of commands, replies announced by
// signal. The serial case runs over the simulated communicator's pseudo-terminal.
#include <gtest/gtest.h>
#include "core/ReplyDispatcher.h"
#include "core/SerialLink.h"
#include "support/AppHarness.h"
#include "support/PtySimulator.h"
#include "support/RecordingLink.h"
#include "core/MessageDlg.h"
#include <QSignalSpy>
#include <memory>

using namespace korvel;

namespace {
// Member order matters: ctx is declared first and serial last, so the link is destroyed before the
// simulator, the dispatcher and the context it was built on.
struct LinkRig {
    Context ctx;
    ReplyDispatcher disp{ctx};
    RecordingLink remote;
    PtySimulator sim;
    std::unique_ptr<SerialLink> serial;
    bool serie;

    // True builds the serial link over the simulator, false attaches the recording link.
    explicit LinkRig(bool serie_) : serie(serie_)
    {
        if (serie) {
            // Interval 0 stops the periodic status frames, so the bytes arriving are those a test
            // asks for.
            sim.device().setFrameInterval(0);
            EXPECT_TRUE(sim.start());
            serial = std::make_unique<SerialLink>(ctx, disp);
            // The path exists only once the simulator has started, hence start() before obrir().
            EXPECT_TRUE(serial->obrir(sim.devicePath()));
            ctx.serial = serial.get();
            ctx.serialLink = serial.get();
        } else {
            remote.attach(ctx);
            ctx.st.connex_remota = QStringLiteral("MQTT");
        }
    }
    ~LinkRig()
    {
        // The pointers are cleared before the members go, since ctx outlives serial and would
        // otherwise hold a dangling link.
        ctx.serial = nullptr;
        ctx.serialLink = nullptr;
        RecordingLink::detach(ctx);
    }
    // Whether the communicator got the command.
    bool rebut(const QString& cmd)
    {
        // contains() comes first, so last() is not reached when the command was not recorded. The
        // "cfg" pair checks the channel as well as the text.
        if (!serie)
            return remote.commands.contains(cmd) && remote.published.last() == qMakePair(QStringLiteral("cfg"), cmd);
        // The bytes cross a pseudo-terminal, so arrival has to be waited for.
        return esperaFins([&] { return sim.device().received(cmd); }, 2000);
    }
    // A reply line from the communicator.
    void respon(const QString& line)
    {
        if (serie)
            sim.device().pushRaw(line.toLatin1());
        else
            disp.dispatchRemoteMessage(line);
    }
};
} // namespace

class SessionOverLink : public ::testing::TestWithParam<bool> {};

TEST_P(SessionOverLink, CommandsAreFramedOnceForEitherLink)
{
    LinkRig r(GetParam());
    // The cast gives both arms of the conditional the common type DeviceLink*.
    EXPECT_EQ(r.ctx.link(), GetParam() ? static_cast<DeviceLink*>(r.serial.get()) : &r.remote);
    r.ctx.sendCommand(QStringLiteral("zq+vEr"));
    EXPECT_TRUE(r.rebut(QStringLiteral("zq+vEr")));
}

TEST_P(SessionOverLink, RepliesReachTheirSignals)
{
    LinkRig r(GetParam());
    struct Case {
        const char* name;
        QString espero, puntercamp;
        QString line;
        // SIGNAL() strings let one table hold signals with different signatures.
        const char* signal;
    } cases[] = {
        {"dump line", "", "xxx", "+0101:abc\r", SIGNAL(dumpLine(QString))},
        {"operators line", "+85xx", "", "+8501:Juan;1\r", SIGNAL(operatorsLine(QString))},
        {"echo", "+0102", "", "+0102:Remota SA\r", SIGNAL(echo(QString))},
        {"erase", "", "", "+40xx:Erased\r", SIGNAL(erased())},
        {"lock", "", "", "+0103:Protect\r", SIGNAL(lockReported())},
    };
    r.ctx.st.circuittrobat = true;
    for (const Case& c : cases) {
        // Both fields are rewritten for each case, because they steer the routing: with "+85xx"
        // awaited, "+8501:Juan;1" must come out as operatorsLine.
        r.ctx.st.espero = c.espero;
        r.ctx.st.puntercamp = c.puntercamp;
        QSignalSpy spy(&r.ctx, c.signal);
        r.respon(c.line);
        // ASSERT, because first() below needs at least one recorded emission.
        ASSERT_TRUE(esperaFins([&] { return spy.count() > 0; }, 2000)) << c.name;
        EXPECT_EQ(spy.count(), 1) << c.name;
        // erased() and lockReported() carry no argument; the others must deliver the whole line,
        // final carriage return included.
        if (!spy.first().isEmpty()) {
            EXPECT_EQ(spy.first().first().toString(), c.line) << c.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Links, SessionOverLink, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "serial" : "remote"; });

TEST(SessionReset, ScreensResettingThenScreensReset)
{
    Context ctx;
    QStringList order;
    QObject::connect(&ctx, &Session::screensResetting, &ctx, [&] { order << "resetting"; });
    QObject::connect(&ctx, &Session::screensReset, &ctx, [&] { order << "reset"; });
    // Both slots run directly in this thread, so the list is complete when the call returns.
    ctx.resetScreens();
    EXPECT_EQ(order, (QStringList{"resetting", "reset"}));
}

// Without the program's boxes (no window system) a box is answered at once, closed.
TEST(MessageBoxes, WithoutTheProgramsBoxesABoxClosesAtOnce)
{
    EXPECT_EQ(ElMeuMessageDlg("ERROR", "Se ha cortado la comunicación", DlgType::Error, mbOk, {kCerrar}), mrClose);
    RecordingMessageDlg boxes;
    boxes.answers = {mbYes};
    setMessageDlgBackend(&boxes);
    EXPECT_EQ(ElMeuMessageDlg("?", "¿Seguro?", DlgType::Confirmation, mbYes | mbNo, {}), mbYes);
    // The backend is a pointer to a local object and must be taken out before that object goes.
    setMessageDlgBackend(nullptr);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(ElMeuMessageDlg("?", "¿Seguro?", DlgType::Confirmation, mbYes | mbNo, {}), mrClose);
}
