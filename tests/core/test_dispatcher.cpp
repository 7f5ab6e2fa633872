/*
 * Feeds reply texts to a ReplyDispatcher and checks which row takes each one, which session
 * consumer is announced, and what state and timers are left behind. A test sets fields in the
 * State of a shared Context, dispatches, then reads the recorder, the state or the timers.
 * dispatch handles a single line and returns its row number, 0 when no row takes it.
 * dispatchRemoteMessage handles a whole message, cut into pieces that go through the rows in
 * order. classify picks the row from a line and a State alone, without a session. Tests that reach
 * a restore shrink the time scale first, because its consumer is announced after a wait.
 */
#include "support/CaseName.h"
#include <gtest/gtest.h>
#include "core/ReplyDispatcher.h"
#include "core/Timing.h"
#include "support/SessionRecorder.h"
#include <QTest>

using namespace korvel;

namespace {
struct Fixture {
    // ctx has to stay the first member: members are built in declaration order, and both the
    // dispatcher and the recorder are constructed from it. Destruction runs the other way, so ctx
    // outlives both.
    Context ctx;
    ReplyDispatcher d{ctx};
    SessionRecorder rec{ctx};
    QStringList called() const { return rec.consumers(); }
    // called() gives the names of the announced consumers, strComs() the line texts they received,
    // so "+U01ab\r" during an update shows as "updateLine" in one and as the line itself in the
    // other.
    QStringList strComs() const { return rec.consumerLines(); }
};
} // namespace

// One line, the state fields that steer its classification, and the row and consumer it must give.
// The row and the consumer are separate expectations because a row can be taken without a consumer
// being announced, as with the awaited echo in row 9.
struct RowCase {
    const char* name;
    QString line;
    // state before
    QString espero;
    // With "xxx" here, "+0101:abc\r" is a dump line (row 8); with this field empty and espero at
    // "+0101", the same text is an echo (row 9).
    QString puntercamp;
    bool inf;
    // Above zero while an update runs: the +U line in the table goes to row 2 at 50, and the one
    // at 0 falls through to row 0.
    int tempsActu;
    // Decides whether the operators line is announced, not whether it is matched: row 5 is
    // returned for both values, but operatorsLine is called in the case with true.
    bool circuittrobat;
    // expected
    int row;
    const char* consumer;   // "" none
};

class DispatcherRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(DispatcherRows, FirstMatchWins)
{
    const RowCase& c = GetParam();
    // The scale is global and must shrink before the dispatch, so that the restore's wait fits
    // within the 1000 ms allowed below.
    setTimeScale(0.001);
    Fixture f;
    f.ctx.st.espero = c.espero;
    f.ctx.st.puntercamp = c.puntercamp;
    f.ctx.st.inf = c.inf;
    f.ctx.st.tempsActu = c.tempsActu;
    f.ctx.st.circuittrobat = c.circuittrobat;
    EXPECT_EQ(f.d.dispatch(c.line), c.row) << c.name;
    // Row numbers are the int values of ReplyKind, which is why the table can hold plain numbers.
    // The other consumers have been announced by the time dispatch returns, so no event loop is
    // needed for them.
    if (c.row == int(ReplyKind::Restored))   // announced after the restore's wait
        QTest::qWaitFor([&] { return !f.called().isEmpty(); }, 1000);
    // Tests the first character, not the pointer: "" starts with the terminating zero and goes to
    // the else branch, where no call at all may have been recorded.
    if (*c.consumer)
        EXPECT_EQ(f.called(), QStringList{c.consumer}) << c.name;
    else
        EXPECT_TRUE(f.called().isEmpty()) << c.name;
    // Puts the global scale back for the tests that follow. The EXPECT checks above do not leave
    // the function when they fail, so this line is still reached.
    setTimeScale(1.0);
}

// Several cases fit more than one row and so pin the order. "+0101:Protect\r" also begins with the
// awaited "+0101" but gives 1, not 9, while "+80xx:Erased\r" gives 9, not 7, when "+80xx" itself
// is awaited. The closing lambda adds the index to the case name, as gtest needs a distinct name
// for each case.
INSTANTIATE_TEST_SUITE_P(
    Rows, DispatcherRows,
    ::testing::Values(
        RowCase{"lock wins over an awaited prefix", "+0101:Protect\r", "+0101", "", true, 0, true, 1, ""},
        RowCase{"update line with no update running is dropped", "+UFFF\r", "", "", true, 0, true, 0, ""},
        RowCase{"update line during an update", "+U0012ab\r", "", "", true, 50, true, 2, "updateLine"},
        RowCase{"version reply", "+ver:Korvel_v8.7,1,Syncro\r", "+ver", "", true, 0, false, 3, ""},
        RowCase{"status poll reply", "+Inf:1\r", "", "", false, 0, true, 4, ""},
        RowCase{"operators line", "+8501:21401,Movistar\r", "+85xx", "", true, 0, true, 5, "operatorsLine"},
        RowCase{"operators line before identification", "+8501:x\r", "+85xx", "", true, 0, false, 5, ""},
        RowCase{"operators without colon goes on", "+8501\r", "+85xx", "", true, 0, true, 0, ""},
        RowCase{"factory restore done", "+xxx:Initialized\r", "", "", true, 0, true, 6, "restored"},
        RowCase{"erase done", "+40xx:Erased\r", "+0101", "", true, 0, true, 7, ""},
        RowCase{"erase of excluded table during a write does not stop it", "+80xx:Erased\r", "+80xx", "", true, 0,
                true, 9, ""},
        RowCase{"dump line", "+0101:abc\r", "", "xxx", true, 0, true, 8, "dumpLine"},
        RowCase{"awaited echo", "+0101:abc\r", "+0101", "", true, 0, true, 9, ""},
        RowCase{"status frame", "{#A1}", "", "", true, 0, true, 10, "statusFrame"},
        RowCase{"status frame while frames off", "{#A1}", "", "", false, 0, true, 0, ""},
        RowCase{"unrelated line", "+9999:x\r", "+0101", "", true, 0, true, 0, ""}),
    [](const auto& i) { return korvel::test::caseName(i.index, QString::fromLatin1(i.param.name)); });

TEST(Dispatcher, StatusReplyClearsReadFlagsAndLock)
{
    Fixture f;
    // All three flags start set, so the checks below can pass only if the status reply clears
    // them; inf starts false for the same reason.
    f.ctx.st.llegir = f.ctx.st.llegirpag = f.ctx.st.protegit = true;
    f.ctx.st.inf = false;
    f.d.dispatch("+Inf:1\r");
    EXPECT_FALSE(f.ctx.st.llegir);
    EXPECT_FALSE(f.ctx.st.llegirpag);
    EXPECT_FALSE(f.ctx.st.protegit);
    EXPECT_TRUE(f.ctx.st.inf);
    // This figure belongs to the dispatch path. A status reply in a remote message leaves 1
    // instead, and a version reply there leaves 5 where dispatch leaves 100.
    EXPECT_EQ(f.ctx.st.tempsllegir, 100);
}

TEST(Dispatcher, EchoKicksTheWriteOrPageReadTimer)
{
    Fixture f;
    f.ctx.st.espero = "+0101";
    f.d.dispatch("+0101:x\r");
    // An interval of 1 makes the timer fire almost at once, so the next write step follows the
    // echo directly.
    EXPECT_EQ(f.ctx.TimerGravar.interval(), 1);
    EXPECT_EQ(f.ctx.st.StrCom, "+0101:x\r");
    // The flag alone decides which timer is kicked: the second line has the same awaited key, and
    // now TimerLlegir gets the interval of 1.
    f.ctx.st.llegirpag = true;
    f.d.dispatch("+0101:y\r");
    EXPECT_EQ(f.ctx.TimerLlegir.interval(), 1);
}

TEST(Dispatcher, VersionReplyKicksLinkTimer)
{
    Fixture f;
    // Starting from 2 shows that the 6 below was set by the reply and not left over. The mixed
    // case of "+vEr" does not stop it from being taken as a version reply.
    f.ctx.st.vegades_espero = 2;
    f.d.dispatch("+vEr:a,b,c,1111\r");
    EXPECT_EQ(f.ctx.TimerCircuit.interval(), 1);
    EXPECT_TRUE(f.ctx.TimerCircuit.enabled());
    EXPECT_EQ(f.ctx.st.vegades_espero, 6);
    EXPECT_EQ(f.ctx.st.tempsllegir, 100);
    EXPECT_EQ(f.ctx.st.StrCom, "+vEr:a,b,c,1111\r");
}

TEST(Dispatcher, UpdateLineCopiesFromPlusU)
{
    Fixture f;
    // Any running update needs a value above zero here; the accepted line then raises it from 10
    // to 300.
    f.ctx.st.tempsActu = 10;
    f.d.dispatch("+U01ab\r");
    EXPECT_EQ(f.strComs(), QStringList{"+U01ab\r"});
    EXPECT_EQ(f.ctx.st.tempsActu, 300);
    EXPECT_EQ(f.ctx.st.tempsllegir, 0);
}

TEST(DispatcherRemote, TwoRepliesInOneMessageEachGetTheirCopy)
{
    Fixture f;
    // espero is empty, so it is this field that makes both pieces dump lines and gets each of them
    // announced.
    f.ctx.st.puntercamp = "xxx";
    f.d.dispatchRemoteMessage("+0101:a\r+0102:b\r");
    EXPECT_EQ(f.strComs(), (QStringList{"+0101:a\r", "+0102:b\r"}));
    EXPECT_EQ(f.ctx.st.vegades_espero, 10);
}

TEST(DispatcherRemote, ReplyWithoutCarriageReturnGetsOne)
{
    Fixture f;
    // The missing carriage return is added before the row runs, so StrCom has the same form as
    // after a complete line.
    f.d.dispatchRemoteMessage("+ver:Korvel_v8.7,1,Syncro");
    EXPECT_EQ(f.ctx.st.StrCom, "+ver:Korvel_v8.7,1,Syncro\r");
    EXPECT_EQ(f.ctx.st.tempsllegir, 5);
    EXPECT_EQ(f.ctx.TimerCircuit.interval(), 1);
}

TEST(DispatcherRemote, ProtectAnywhereDropsTheWholeMessage)
{
    Fixture f;
    f.ctx.st.puntercamp = "xxx";
    // The first piece alone would be a dump line, yet no consumer is called: the whole message is
    // searched for a lock reply before any piece is dispatched.
    f.d.dispatchRemoteMessage("+0101:a\r+0102:Protect\r");
    EXPECT_TRUE(f.ctx.st.protegit);
    EXPECT_TRUE(f.called().isEmpty());
}

// The echo of a written value "Protect" is no lock: the message is dispatched.
TEST(DispatcherRemote, TheEchoOfTheValueProtectIsNoLock)
{
    Fixture f;
    f.ctx.st.espero = "+0102";
    // The value counts as an echo only together with the awaited key. With espero at "+0103", a
    // "+0104:Protect\r" is still a lock even though "Protect" was sent, as the shapes table below
    // shows.
    f.ctx.st.valorEnviat = "Protect";
    f.d.dispatchRemoteMessage("+0102:Protect\r");
    EXPECT_FALSE(f.ctx.st.protegit);
    EXPECT_EQ(f.ctx.st.StrCom, "+0102:Protect\r");
}

TEST(DispatcherRemote, StatusAndFramesDifferences)
{
    Fixture f;
    f.ctx.st.inf = false;
    f.d.dispatchRemoteMessage("+INf:1");
    EXPECT_TRUE(f.ctx.st.inf);
    EXPECT_EQ(f.ctx.st.tempsllegir, 1);
    f.d.dispatchRemoteMessage("{#A1}");
    EXPECT_EQ(f.ctx.st.tempsllegir, 5);
    EXPECT_EQ(f.called(), QStringList{"statusFrame"});
    // A status frame leaves the link timer alone, so this is the interval set for the piece before
    // its row ran.
    EXPECT_EQ(f.ctx.TimerCircuit.interval(), 5000);
}

// Each piece sets the budget and the link timer's interval before its row runs, so a
// piece after a taken row overrides what the row or its consumer set.
TEST(DispatcherRemote, EveryPieceSetsBudgetAndLinkTimerBeforeItsRow)
{
    // Trace of "+ver:1\r\r": the first piece sets 5000 and 10, then the version row lowers the
    // interval to 1; the second piece, a bare "\r", sets 5000 and 10 again and no row takes it, so
    // 5000 stays.
    const struct { const char* message; int interval; int budget; } cases[] = {
        {"+ver:1\r", 1, 10},
        {"+ver:1\r\r", 5000, 10},
        {"\r\r\r+ver:1\r", 1, 10},
        {"+ver:1\r+Inf:Ok\r", 5000, 10},
        {"+0101:a\r", 700, 3},         // the dump consumer sets 700 ms and 3
        {"+0101:a\r\r\r", 5000, 10},
        {"\r\r+0101:a\r", 700, 3},
        {"+0101:a\rsin dos puntos\r", 5000, 10},
        {"\r\r\r", 5000, 10},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.ctx.st.puntercamp = "xxx";
        // 4 and the 300 below appear nowhere among the expected values, so a value that was never
        // overwritten makes the case fail.
        f.ctx.st.vegades_espero = 4;
        f.ctx.TimerCircuit.setInterval(300);
        // Plays the part of a dump consumer. It runs inside the dispatch, after the piece's own
        // 5000 and 10 were set, and so its 700 and 3 win unless another piece follows.
        QObject::connect(&f.ctx, &Session::dumpLine, [&] {
            f.ctx.st.vegades_espero = 3;
            f.ctx.TimerCircuit.setInterval(700);
        });
        f.d.dispatchRemoteMessage(QString::fromLatin1(c.message));
        EXPECT_EQ(f.ctx.TimerCircuit.interval(), c.interval) << c.message;
        EXPECT_EQ(f.ctx.st.vegades_espero, c.budget) << c.message;
    }
}

TEST(DispatcherRemote, UpdateLineWithoutItsCarriageReturn)
{
    Fixture f;
    f.ctx.st.tempsActu = 10;
    f.d.dispatchRemoteMessage("+U01ab\r");
    // Unlike dispatch, which hands "+U01ab\r" on whole, the remote path passes an update line
    // without its ending.
    EXPECT_EQ(f.strComs(), QStringList{"+U01ab"});
}

TEST(DispatcherRemote, VersionReplyLightsPanelLampsWhenPanelConnected)
{
    Fixture f;
    QStringList lamps;
    // The bool is ignored, so the list proves that a lamp was changed, not whether it went on or
    // off.
    QObject::connect(&f.ctx.status, &ShellStatus::lampChanged, &f.ctx, [&](const QString& l, bool) { lamps << l; });
    f.ctx.st.connex_korvel_Agui = 2;
    f.d.dispatchRemoteMessage("+vEr:a,b,c,1111\r");
    EXPECT_TRUE(lamps.contains("ComLedRXAgui"));
    EXPECT_TRUE(lamps.contains("ComLedTXAgui"));
    EXPECT_EQ(f.ctx.st.tempsRXAgui, 8);
    EXPECT_EQ(f.ctx.st.tempsTXAgui, 6);
}

// The monitor shows no secret of a remote reply, whichever piece of the message holds it.
TEST(DispatcherRemote, LoggedMessageHidesSecrets)
{
    struct Case { QString message, hidden; };
    const Case cases[] = {
        {"+0111:1234\r", "1234"},
        {"+0101:a\r+0305:clau99\r", "clau99"},
        {"+6600:4321", "4321"},
    };
    for (const Case& c : cases) {
        Fixture f;
        QStringList log;
        f.ctx.logSink = [&](const QString& s) { log << s; };
        // Needed for the last check: without it the pieces would not be dump lines and no consumer
        // would receive the value. The sink above must also be set before the dispatch, which logs
        // the message.
        f.ctx.st.puntercamp = "xxx";
        f.d.dispatchRemoteMessage(c.message);
        ASSERT_FALSE(log.isEmpty()) << c.message.toStdString();
        EXPECT_TRUE(log[0].startsWith("RebutIP= ")) << log[0].toStdString();
        for (const QString& l : log)
            EXPECT_FALSE(l.contains(c.hidden)) << l.toStdString();
        EXPECT_TRUE(f.strComs().join("").contains(c.hidden));   // the consumer gets the value itself
    }
}

// A row matches the reply's own shape (its key and its whole reply word), never text
// inside a stored value.
TEST(DispatcherShapes, ValuesHoldingReplyWords)
{
    // Two rules show in these rows. "Erased" counts as an erase reply with the table key "+97xx"
    // but as an echo with the awaited field key "+0103". The awaited key must open the line, so
    // "+0102:+0101:x\r" matches nothing while "+0101" is awaited.
    struct Case {
        const char* name;
        QString line;
        QString espero;
        QString puntercamp;
        int tempsActu;
        ReplyKind kind;
        // Last and defaulted, so that rows where no written value matters can leave it out.
        QString valorEnviat = {};
    } cases[] = {
        {"lock reply", "+0103:Protect\r", "+0103", "", 0, ReplyKind::Lock},
        {"lock reply to a write", "+0103:Protect\r", "+0103", "", 0, ReplyKind::Lock, "Vieja"},
        {"echo of the value Protect", "+0103:Protect\r", "+0103", "", 0, ReplyKind::Echo, "Protect"},
        {"another field's lock reply", "+0104:Protect\r", "+0103", "", 0, ReplyKind::Lock, "Protect"},
        {"echo of the value Initialized", "+0103:Initialized\r", "+0103", "", 0, ReplyKind::Echo, "Initialized"},
        {"echo of the value Inf", "+0103:Inf\r", "+0103", "", 0, ReplyKind::Echo, "Inf"},
        {"echo of the value Ok", "+0103:Ok\r", "+0103", "", 0, ReplyKind::Echo, "Ok"},
        {"echo of the value Error", "+0103:Error\r", "+0103", "", 0, ReplyKind::Echo, "Error"},
        {"value holding :Protect", "+0101:Ref:Protect1\r", "+0101", "", 0, ReplyKind::Echo},
        {"dumped value holding :Protect", "+0101:x:Protect\r", "", "xxx", 0, ReplyKind::Dump},
        {"erase reply", "+97xx:Erased\r", "+0101", "", 0, ReplyKind::Erased},
        {"echo holding :Erased", "+0103:Ver:Erased\r", "+0103", "", 0, ReplyKind::Echo},
        {"echo of the value Erased", "+0103:Erased\r", "+0103", "", 0, ReplyKind::Echo},
        {"restore reply", "+xxx:Initialized\r", "", "", 0, ReplyKind::Restored},
        {"value holding xxx:Initialized", "+0101:xxx:Initialized\r", "+0101", "", 0, ReplyKind::Echo},
        {"update line", "+U0012ab\r", "", "", 10, ReplyKind::Update},
        {"value holding +U during an update", "+0101:Ref+Uno\r", "", "xxx", 10, ReplyKind::Dump},
        {"echo holding +U during an update", "+0101:Ref+Uno\r", "+0101", "", 10, ReplyKind::Echo},
        {"value holding :Ok", "+0101:Ok:Ok\r", "+0101", "", 0, ReplyKind::Echo},
        {"value holding +ver:", "+0101:a+ver:b\r", "+0101", "", 0, ReplyKind::Echo},
        {"value holding +Inf:", "+0101:a+Inf:b\r", "", "xxx", 0, ReplyKind::Dump},
        {"awaited key inside a value", "+0102:+0101:x\r", "+0101", "", 0, ReplyKind::None},
    };
    for (const Case& c : cases) {
        State st;
        st.espero = c.espero;
        st.puntercamp = c.puntercamp;
        st.tempsActu = c.tempsActu;
        st.valorEnviat = c.valorEnviat;
        // The shape rules must not depend on where the line came from, so each case is classified
        // both as a local and as a remote line.
        for (bool remote : {false, true})
            EXPECT_EQ(ReplyDispatcher::classify(c.line, st, remote).kind, c.kind) << c.name << " remote " << remote;
    }
}

// An echo holding an erase word does not stop the write: the session announces an echo.
TEST(DispatcherShapes, EchoHoldingErasedKeepsTheWriteGoing)
{
    Fixture f;
    f.ctx.st.espero = "+0103";
    // Switched on by hand, as if a write were under way; the echo must leave it on and set it to
    // 1.
    f.ctx.TimerGravar.setEnabled(true);
    EXPECT_EQ(f.d.dispatch("+0103:Ver:Erased\r"), 9);
    EXPECT_TRUE(f.ctx.TimerGravar.enabled());
    EXPECT_EQ(f.ctx.TimerGravar.interval(), 1);
}

// Hostile remote messages: each line dispatched once, one restore per message at most,
// an oversized message dropped and logged.
TEST(DispatcherHostile, RemoteMessages)
{
    setTimeScale(0.0001);
    // "+0101:" is 6 characters, so kMaxLinia - 6 letters make a message of exactly kMaxLinia, and
    // one letter more gets it dropped. The unended restore gives 0 restores because text after the
    // last carriage return is discarded. The NUL case passes its length of 10, since the text
    // would otherwise end at the zero.
    struct Case {
        const char* name;
        QString message;
        QString puntercamp;
        int restores;
        int dumps;
        bool dropped;
    } cases[] = {
        {"carriage returns before an unended restore", "\r\r\r+xxxx:Initialized", "", 0, 0, false},
        {"carriage returns before a restore", "\r\r\r+xxxx:Initialized\r", "", 1, 0, false},
        {"two restores in one message", "+xxx:Initialized\r+xxx:Initialized\r", "", 1, 0, false},
        {"a restore word inside a value", "+0101:xxx:Initialized\r", "xxx", 0, 1, false},
        {"many short pieces", QString("+0101:a\r").repeated(2000), "xxx", 0, 2000, false},
        {"NUL and high bytes", QString::fromLatin1("+0101:\0\xff\xfe\r", 10), "xxx", 0, 1, false},
        {"longest allowed", "+0101:" + QString(kMaxLinia - 6, u'a'), "xxx", 0, 1, false},
        {"one character too long", "+0101:" + QString(kMaxLinia - 5, u'a'), "xxx", 0, 0, true},
        {"10 MB", QString(10'000'000, u'\r'), "xxx", 0, 0, true},
    };
    for (const Case& c : cases) {
        Fixture f;
        QStringList log;
        f.ctx.logSink = [&](const QString& s) { log << s; };
        f.ctx.st.puntercamp = c.puntercamp;
        f.d.dispatchRemoteMessage(c.message);
        if (c.restores > 0) {   // announced after the restore's wait; a second would follow it
            QTest::qWaitFor([&] { return f.rec.names.count("restored") >= c.restores; }, 1000);
            QTest::qWait(10);
        }
        EXPECT_EQ(f.rec.names.count("restored"), c.restores) << c.name;
        EXPECT_EQ(f.rec.names.count("dumpLine"), c.dumps) << c.name;
        ASSERT_FALSE(log.isEmpty()) << c.name;
        // Compares two booleans, so it fails both when a message is dropped unexpectedly and when
        // an oversized one gets through.
        EXPECT_EQ(log[0].startsWith("RebutIP descartat"), c.dropped) << c.name;
    }
    setTimeScale(1.0);
}

TEST(DispatcherHostile, LinesAreSplitOnceAtEachCarriageReturn)
{
    // Each piece keeps its carriage return, and the unended "c" is left out. Only a text with no
    // carriage return at all is completed with one, which is why "" gives a single "\r".
    EXPECT_EQ(remoteLines("a\rb\rc"), (QStringList{"a\r", "b\r"}));
    EXPECT_EQ(remoteLines("abc"), QStringList{"abc\r"});
    EXPECT_EQ(remoteLines(""), QStringList{"\r"});
    EXPECT_EQ(remoteLines("\r\r"), (QStringList{"\r", "\r"}));
}
