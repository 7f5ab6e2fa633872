// What one MQTT message that is not panel-tunnel data becomes: split into pieces at
// carriage returns, each piece classified against the whole remaining text.
#include "support/CaseName.h"
#include <gtest/gtest.h>
#include "core/ReplyDispatcher.h"
#include "core/Timing.h"

using namespace korvel;

namespace {

// One row of the table: the state a message meets, then what must hold after it. The rows fill it
// by position, so a field added or moved here shifts the values in them.
struct RemoteCase {
    const char* name;
    QString message;
    // state before
    QString espero;
    QString puntercamp;
    bool inf;
    int tempsActu;
    bool llegirpag;
    // expected
    QStringList calls;        // consumer and its copy in StrCom, "name|StrCom"
    QString strCom;           // StrCom afterwards
    int tempsllegir;
    int vegades_espero;
    int intervalCircuit;
    bool protegit;
    int intervalLlegir;
    int intervalGravar;
};

// GoogleTest finds this by argument lookup and prints the row's name when a case fails; without it
// the parameter would be shown as raw bytes.
void PrintTo(const RemoteCase& c, std::ostream* os) { *os << c.name; }

// 42 differs from the values the rows expect the dispatcher to write (0, 1, 5, 100 and 5000), so a
// row that still finds 42 shows that the counter or interval was left untouched.
const int kAbans = 42;     // counters and intervals before the message
// Unlocked rows expect 10 afterwards, so a remaining 3 marks a locked message, dropped before the
// count was renewed.
const int kVegades = 3;

// The lambdas below hold this, so a Rig has to stay where it was built. ctx stands before d
// because d is constructed from it.
struct Rig {
    Context ctx;
    ReplyDispatcher d{ctx};
    QStringList calls;
    QStringList log;
    Rig()
    {
        // Makes a slot that appends "name|line", so one list keeps both the order of the calls and
        // the text each consumer got. It keeps the bare pointer n, which is fine for the string
        // literals passed here.
        auto rec = [this](const char* n) {
            return [this, n](const QString& l) { calls << QString::fromLatin1(n) + u'|' + l; };
        };
        QObject::connect(&ctx, &Session::operatorsLine, &ctx, rec("operatorsLine"));
        // This signal carries no line, so StrCom is read from the state at the moment it fires.
        QObject::connect(&ctx, &Session::restored, &ctx, [this] { calls << "restored|" + ctx.st.StrCom; });
        QObject::connect(&ctx, &Session::dumpLine, &ctx, rec("dumpLine"));
        QObject::connect(&ctx, &Session::statusFrame, &ctx, rec("statusFrame"));
        QObject::connect(&ctx, &Session::updateLine, &ctx, rec("updateLine"));
        ctx.logSink = [this](const QString& s) { log << s; };
        ctx.st.tempsllegir = kAbans;
        ctx.st.vegades_espero = kVegades;
        // A marker text: a row that expects "arrival" afterwards shows that the message never
        // replaced StrCom.
        ctx.st.StrCom = QStringLiteral("arrival");
        ctx.st.circuittrobat = true;
        ctx.TimerCircuit.setInterval(kAbans);
        ctx.TimerLlegir.setInterval(kAbans);
        ctx.TimerGravar.setInterval(kAbans);
    }
};

} // namespace

class MqttDispatchRemote : public ::testing::TestWithParam<RemoteCase> {};

TEST_P(MqttDispatchRemote, PiecesAndRemoteRows)
{
    const RemoteCase& c = GetParam();
    // The scale is set through a free function and would outlast the Rig, so it goes back to 1.0
    // right after the dispatch, before any check.
    setTimeScale(0.001);
    Rig r;
    State& st = r.ctx.st;
    st.espero = c.espero;
    st.puntercamp = c.puntercamp;
    st.inf = c.inf;
    st.tempsActu = c.tempsActu;
    st.llegirpag = c.llegirpag;
    r.d.dispatchRemoteMessage(c.message);
    setTimeScale(1.0);
    // The raw message is logged first and unsplit, even when it is dropped as locked. value(0)
    // gives an empty text if nothing was logged, so the check fails instead of reading out of
    // range.
    EXPECT_EQ(r.log.value(0), QStringLiteral("RebutIP= ") + c.message) << c.name;
    EXPECT_EQ(st.tempsRX, 2) << c.name;
    EXPECT_EQ(r.calls, c.calls) << c.name;
    EXPECT_EQ(st.StrCom, c.strCom) << c.name;
    EXPECT_EQ(st.tempsllegir, c.tempsllegir) << c.name;
    EXPECT_EQ(st.vegades_espero, c.vegades_espero) << c.name;
    EXPECT_EQ(r.ctx.TimerCircuit.interval(), c.intervalCircuit) << c.name;
    EXPECT_EQ(st.protegit, c.protegit) << c.name;
    EXPECT_EQ(r.ctx.TimerLlegir.interval(), c.intervalLlegir) << c.name;
    EXPECT_EQ(r.ctx.TimerGravar.interval(), c.intervalGravar) << c.name;
}

// A piece without a carriage return gets one: "{#A1:1}" reaches statusFrame as "{#A1:1}\r". The
// update line is the exception, as "+U01ab\r" is handed on as "+U01ab". With two dump lines both
// are delivered and StrCom ends as the last, "+0102:b\r". A lock in the second piece also holds
// back the first, so no consumer runs and the counters stay at 42 and 3.
INSTANTIATE_TEST_SUITE_P(
    Table, MqttDispatchRemote,
    ::testing::Values(
        RemoteCase{"version reply without carriage return", "+ver:Korvel_v8.7,KRV1,Syncro", "+ver", "", true, 0, false,
                   {}, "+ver:Korvel_v8.7,KRV1,Syncro\r", 5, 10, 1, false, kAbans, kAbans},
        RemoteCase{"two dump lines, each its own copy", "+0101:a\r+0102:b\r", "", "xxx", true, 0, false,
                   {"dumpLine|+0101:a\r", "dumpLine|+0102:b\r"}, "+0102:b\r", 100, 10, 5000, false,
                   kAbans, kAbans},
        RemoteCase{"lock in a later piece drops the whole message", "+0101:a\r+0102:Protect\r", "", "xxx", true, 0,
                   false, {}, "arrival", kAbans, kVegades, kAbans, true, kAbans, kAbans},
        RemoteCase{"lock without carriage return", "+0102:Protect", "+0102", "", true, 0, false, {}, "arrival", kAbans,
                   kVegades, kAbans, true, kAbans, kAbans},
        RemoteCase{"status poll reply, upper-case form", "+INf:0\r", "", "", false, 0, false, {}, "arrival", 1, 10,
                   5000, false, kAbans, kAbans},
        RemoteCase{"status poll reply", "+Inf:0", "", "", false, 0, false, {}, "arrival", 1, 10, 5000, false, kAbans,
                   kAbans},
        RemoteCase{"status frame", "{#A1:1}", "", "", true, 0, false, {"statusFrame|{#A1:1}\r"}, "{#A1:1}\r", 5, 10, 5000,
                   false, kAbans, kAbans},
        RemoteCase{"status frame while frames are off", "{#A1:1}", "", "", false, 0, false, {}, "arrival", kAbans, 10,
                   5000, false, kAbans, kAbans},
        RemoteCase{"operators table keeps the piece budget", "+8501:Juan;1\r", "+85xx", "", true, 0, false,
                   {"operatorsLine|+8501:Juan;1\r"}, "+8501:Juan;1\r", 100, 10, 5000, false, kAbans, kAbans},
        RemoteCase{"write echo", "+0102:Remota SA\r", "+0102", "", true, 0, false, {}, "+0102:Remota SA\r", 100, 10,
                   5000, false, kAbans, 1},
        RemoteCase{"page read reply", "+0102:Remota SA\r", "+0102", "", true, 0, true, {}, "+0102:Remota SA\r", 100, 10,
                   5000, false, 1, kAbans},
        RemoteCase{"update line while no update runs", "+UFFF\r", "", "", true, 0, false, {}, "arrival", kAbans, 10,
                   5000, false, kAbans, kAbans},
        RemoteCase{"update line, its carriage return left out", "+U01ab\r+0101:a\r", "", "", true, 10, false,
                   {"updateLine|+U01ab"}, "+U01ab", 0, 10, 5000, false, kAbans, kAbans},
        RemoteCase{"each line is classified on its own", "+0101:a\r+ver:Korvel_v8.7,KRV1,Syncro\r",
                   "", "", true, 0, false, {}, "+ver:Korvel_v8.7,KRV1,Syncro\r", 5, 10, 1, false, kAbans, kAbans},
        RemoteCase{"empty message is one empty piece", "", "", "", true, 0, false, {}, "arrival", kAbans, 10, 5000,
                   false, kAbans, kAbans}),
    [](const auto& i) { return korvel::test::caseName(i.index, QString::fromLatin1(i.param.name)); });
