// The simulated communicator's protocol engine, without any I/O.
#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <thread>
#include "support/SimDevice.h"

using namespace korvel;

namespace {

// Starting store shared by most tests. Ids are hexadecimal text, as 850A shows, and the groups 85,
// 96 and 97 let wildcard commands hit some rows and miss others.
void fill(SimDevice& d)
{
    d.setParams({{"0102", "Demo"},
                 {"0106", "1011"},
                 {"8501", "Movistar;movistar.es;u;p;"},
                 {"850A", "Orange;orange.es;;;"},
                 {"3001", "20;4;1;Pasillo"},
                 {"3201", "1;0;0;110;Texto"},
                 {"9601", "1:1;1;0;110;Fuego"},
                 {"9602", "2:1;0;0;380;Aver\u00eda"},
                 {"9750", "05"}});
    // The factory set gives 0106 another value and adds 0120, which the store lacks, so a restore
    // that merged instead of replacing would be noticed.
    d.setFactoryParams({{"0106", "1111"}, {"0120", "1"}});
}

// Raw bytes in and out, compared exactly, carriage returns included.
struct Exchange {
    const char* name;
    QByteArray in;
    QByteArray out;
};

} // namespace

// One command in, the exact answer out.
TEST(SimDevice, AnswersEachCommand)
{
    // Case matters in command words: ver and vEr give different answers, as do Inf and inf. In ids
    // it does not, and the answer carries the upper-case form. Table reads list the rows in
    // ascending order and close with a line ending in ":Ok". The leading carriage return ends
    // whatever was pending, and an empty line is ignored. The literal "\xed" "a" is split because
    // a hex escape would otherwise take the "a" as another digit.
    const Exchange cases[] = {
        {"version", "\rzq+ver\r", "+ver:Korvel_v8.7.12,KRV0000001,Syncro\r"},
        {"version with hardware", "\rzq+vEr\r", "+vEr:Korvel_v8.7.12,KRV0000001,HW3.1,1111\r"},
        {"status poll", "\rzq+Inf\r", "+Inf:Ok\r"},
        {"frames off", "\rzq+inf\r", "+inf:Disabled\r"},
        {"single read", "\rzq+0102\r", "+0102:Demo\r"},
        {"single read, lower-case id", "\rzq+850a\r", "+850A:Orange;orange.es;;;\r"},
        {"single read of an id not stored", "\rzq+0999\r", "+0999:\r"},
        {"operators table", "\rzq+85xx\r",
         "+8501:Movistar;movistar.es;u;p;\r+850A:Orange;orange.es;;;\r+85xx:Ok\r"},
        {"user tables", "\rzq+3xxx\r", "+3001:20;4;1;Pasillo\r+3201:1;0;0;110;Texto\r+3xxx:Ok\r"},
        {"event table and address", "\rzq+9xxx\r",
         "+9601:1:1;1;0;110;Fuego\r+9602:2:1;0;0;380;Aver\xed" "a\r+9750:05\r+9xxx:Ok\r"},
        {"empty table", "\rzq+40xx\r", "+40xx:Ok\r"},
        {"full dump, ascending ids", "\rzq+Xxxx\r",
         "+0102:Demo\r+0106:1011\r+3001:20;4;1;Pasillo\r+3201:1;0;0;110;Texto\r"
         "+8501:Movistar;movistar.es;u;p;\r+850A:Orange;orange.es;;;\r"
         "+9601:1:1;1;0;110;Fuego\r+9602:2:1;0;0;380;Aver\xed" "a\r+9750:05\r+Xxxx:Ok\r"},
        {"write echoed", "\rzq+0103=Nuevo\r", "+0103:Nuevo\r"},
        {"write of an empty value", "\rzq+9500=\r", "+9500:\r"},
        {"write with separators", "\rzq+4041=5;10;5\r", "+4041:5;10;5\r"},
        {"table erase", "\rzq+96xx=0\r", "+96xx:Erased\r"},
        {"factory restore", "\rzq+Xxxx=0\r", "+xxxx:Initialized\r"},
        {"GSM module command", "\rmv=AT+CSQ\r", ""},
        {"order", "\rzq+ord=Rearme\r", ""},
        {"reset", "\rzq+rst\r", ""},
        {"not a command", "hello\r", ""},
        {"no carriage return yet", "\rzq+ver", ""},
        {"line feeds ignored", "zq+ver\r\n", "+ver:Korvel_v8.7.12,KRV0000001,Syncro\r"},
        {"two commands in one burst", "\rzq+0102\r\rzq+0106\r", "+0102:Demo\r+0106:1011\r"},
    };
    for (const auto& c : cases) {
        // A new device for each case, so a write or an erase cannot reach the next one.
        SimDevice d;
        fill(d);
        EXPECT_EQ(d.exchange(c.in), c.out) << c.name;
    }
}

// What the store holds after a command.
TEST(SimDevice, StoreFollowsWritesErasesAndRestore)
{
    struct Case {
        const char* name;
        QByteArray in;
        std::function<void(const SimDevice&)> check;
    };
    // An x in the id stands for any digit in that position: 96xx matches 9601 and 9602 but not
    // 9750, while 975x matches 9750 alone. The answers are not looked at here, only the store.
    const Case cases[] = {
        {"write stores", "\rzq+0102=Otra\r",
         [](const SimDevice& d) { EXPECT_EQ(d.param("0102"), "Otra"); }},
        {"write of a new row", "\rzq+850b=Yoigo;internet;;;\r",
         [](const SimDevice& d) { EXPECT_EQ(d.param("850B"), "Yoigo;internet;;;"); }},
        {"empty write keeps the id with an empty value", "\rzq+0102=\r",
         [](const SimDevice& d) {
             // An id with an empty value and an id that is absent both read as empty, so presence
             // is asked for separately.
             EXPECT_TRUE(d.hasParam("0102"));
             EXPECT_EQ(d.param("0102"), "");
         }},
        {"erase removes the matching rows only", "\rzq+96xx=0\r",
         [](const SimDevice& d) {
             EXPECT_FALSE(d.hasParam("9601"));
             EXPECT_FALSE(d.hasParam("9602"));
             EXPECT_TRUE(d.hasParam("9750"));
             EXPECT_TRUE(d.hasParam("8501"));
         }},
        {"one-digit wildcard", "\rzq+975x=0\r",
         [](const SimDevice& d) {
             EXPECT_FALSE(d.hasParam("9750"));
             EXPECT_TRUE(d.hasParam("9601"));
         }},
        {"restore puts the factory values in place of the store", "\rzq+Xxxx=0\r",
         [](const SimDevice& d) {
             const QMap<QString, QString> factory {{"0106", "1111"}, {"0120", "1"}};
             // The whole map is compared, which also shows that 0102 and the other rows are gone.
             EXPECT_EQ(d.params(), factory);
         }},
        {"reads change nothing", "\rzq+Xxxx\r\rzq+85xx\r\rzq+0102\r",
         [](const SimDevice& d) {
             SimDevice fresh;
             fill(fresh);
             EXPECT_EQ(d.params(), fresh.params());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SimDevice d;
        fill(d);
        d.exchange(c.in);
        c.check(d);
    }
}

// Each knob bends the answer to one write of 0102, whose stored value starts as "Demo".
TEST(SimDevice, WriteKnobsPerId)
{
    struct Case {
        const char* name;
        std::function<void(SimDevice&)> knob;
        QByteArray out;
        QString stored;
    };
    // A refusal puts its word in the echo and leaves "Demo" stored. A dropped or altered echo
    // changes only the answer: with the override "Nuev" the reply is "+0102:Nuev" and the store
    // holds "Nuevo". An empty text lifts a refusal or an override, and a refusal set for 0103 does
    // not touch 0102.
    const Case cases[] = {
        {"plain", [](SimDevice&) {}, "+0102:Nuevo\r", "Nuevo"},
        {"refused errprg", [](SimDevice& d) { d.setRefusal("0102", "errprg"); },
         "+0102:errprg\r", "Demo"},
        {"refused NO_PAR", [](SimDevice& d) { d.setRefusal("0102", "NO_PAR"); },
         "+0102:NO_PAR\r", "Demo"},
        {"refusal lifted",
         [](SimDevice& d) {
             d.setRefusal("0102", "errprg");
             d.setRefusal("0102", "");
         },
         "+0102:Nuevo\r", "Nuevo"},
        {"refusal of another id", [](SimDevice& d) { d.setRefusal("0103", "errprg"); },
         "+0102:Nuevo\r", "Nuevo"},
        {"echo dropped", [](SimDevice& d) { d.setDropEcho("0102", true); }, "", "Nuevo"},
        {"echo differs", [](SimDevice& d) { d.setEchoOverride("0102", "Nuev"); },
         "+0102:Nuev\r", "Nuevo"},
        {"echo override lifted",
         [](SimDevice& d) {
             d.setEchoOverride("0102", "x");
             d.setEchoOverride("0102", QString());
         },
         "+0102:Nuevo\r", "Nuevo"},
    };
    for (const auto& c : cases) {
        SimDevice d;
        fill(d);
        c.knob(d);
        EXPECT_EQ(d.exchange("\rzq+0102=Nuevo\r"), c.out) << c.name;
        EXPECT_EQ(d.param("0102"), c.stored) << c.name;
        // A refused write counts too.
        EXPECT_EQ(d.writeCount(), 1) << c.name;
    }
}

TEST(SimDevice, LosesTheLinkAfterTheNthWrite)
{
    // With n = 1 the write to 0101 is stored and echoed, and the next one takes the link down.
    // With 0 the very first write is lost.
    for (int n : {0, 1, 3}) {
        SCOPED_TRACE(n);
        SimDevice d;
        d.setLoseLinkAfterWrites(n);
        for (int i = 1; i <= n; ++i) {
            const QByteArray id = "010" + QByteArray::number(i);
            EXPECT_EQ(d.exchange("\rzq+" + id + "=v\r"), "+" + id + ":v\r");
        }
        // The write that crosses the limit is neither echoed nor stored, and the device stays
        // silent from then on.
        EXPECT_EQ(d.exchange("\rzq+0109=lost\r"), "");
        EXPECT_TRUE(d.isSilent());
        EXPECT_FALSE(d.hasParam("0109"));
        EXPECT_EQ(d.exchange("\rzq+ver\r\rzq+0108=late\r"), "");
        EXPECT_FALSE(d.hasParam("0108"));
        // Commands are still logged during the silence, so a test can see what was sent to a
        // device that did not answer.
        EXPECT_TRUE(d.received("zq+0109=lost"));
        EXPECT_TRUE(d.received("zq+ver"));
        // Ending the silence by hand brings the answers back; only the prefix is compared, as the
        // version text does not matter here.
        d.setSilent(false);
        EXPECT_EQ(d.exchange("\rzq+ver\r").left(5), "+ver:");
    }
}

TEST(SimDevice, SilentDeviceAnswersNothing)
{
    SimDevice d;
    fill(d);
    // Frames are switched on first, so that the clock and pushFrame() below would have something
    // to send if silence did not hold it back.
    d.exchange("\rzq+INf\r");
    d.setSilent(true);
    for (const char* cmd : {"\rzq+ver\r", "\rzq+vEr\r", "\rzq+Xxxx\r", "\rzq+0102=x\r",
                            "\rzq+INf\r", "\rzq+96xx=0\r", "\rzq+Xxxx=0\r"})
        EXPECT_EQ(d.exchange(cmd), "") << cmd;
    d.advanceTo(60000);
    d.pushFrame();
    // Silence also swallows raw output pushed by the test.
    d.pushRaw("+ver:x\r");
    EXPECT_EQ(d.takeOutput(), "");
    EXPECT_EQ(d.param("0102"), "Demo");
    EXPECT_TRUE(d.hasParam("9601"));
    // The first zq+INf plus the seven from the loop; pushed output is not a command and is not
    // logged.
    EXPECT_EQ(d.commands().size(), 8);
}

// While locked, every protected command is answered ":Protect" and changes nothing.
TEST(SimDevice, LockedDeviceProtectsProgramming)
{
    // The version and frames-off commands are answered as usual. The protected ones echo the id as
    // sent, so a restore gives "+Xxxx:Protect" and not the lower-case form of a successful one.
    // Frames on sends a frame without records, "{#}", and a wrong code gets no answer at all.
    const Exchange cases[] = {
        {"version still answered", "\rzq+ver\r", "+ver:Korvel_v8.7.12,KRV0000001,Syncro\r"},
        {"status poll", "\rzq+Inf\r", "+Inf:Protect\r"},
        {"full dump", "\rzq+Xxxx\r", "+Xxxx:Protect\r"},
        {"table read", "\rzq+85xx\r", "+85xx:Protect\r"},
        {"single read", "\rzq+0102\r", "+0102:Protect\r"},
        {"write", "\rzq+0102=x\r", "+0102:Protect\r"},
        {"erase", "\rzq+96xx=0\r", "+96xx:Protect\r"},
        {"restore", "\rzq+Xxxx=0\r", "+Xxxx:Protect\r"},
        {"frames off", "\rzq+inf\r", "+inf:Disabled\r"},
        {"frames on: a frame but no +Inf", "\rzq+INf\r", "{#}"},
        {"wrong code", "\rzq+cdp=9999\r", ""},
    };
    for (const auto& c : cases) {
        SimDevice d;
        fill(d);
        d.setLockCode("1234");
        d.setLocked(true);
        EXPECT_EQ(d.exchange(c.in), c.out) << c.name;
        // Checked after each command, so the wrong code and the refused restore are both shown to
        // leave the lock and the store as they were.
        EXPECT_TRUE(d.isLocked()) << c.name;
        EXPECT_EQ(d.param("0102"), "Demo") << c.name;
        EXPECT_TRUE(d.hasParam("9601")) << c.name;
    }
}

TEST(SimDevice, UnlockAndLockAgain)
{
    SimDevice d;
    fill(d);
    d.setLockCode("1234");
    d.setLocked(true);

    // The unlock line has no carriage return of its own; the frames-on command ends it.
    d.receive("\rzq+cdp=1234");
    // The code is in the buffer but its line is not finished, so nothing has been acted on yet.
    EXPECT_TRUE(d.isLocked());
    // The leading carriage return completes the unlock line before zq+INf is read, which is why
    // the answer is the unlocked one.
    EXPECT_EQ(d.exchange("\rzq+INf\r"), "+Inf:Enabled\r{#}");
    EXPECT_FALSE(d.isLocked());
    EXPECT_EQ(d.commands(), (QStringList {"zq+cdp=1234", "zq+INf"}));
    EXPECT_EQ(d.exchange("\rzq+0102\r"), "+0102:Demo\r");

    // The port change sends the lock command.
    d.exchange("\rzq+cdp=*\r");
    EXPECT_TRUE(d.isLocked());
    EXPECT_EQ(d.exchange("\rzq+0102\r"), "+0102:Protect\r");

    // A device without a code never locks.
    SimDevice open;
    open.exchange("\rzq+cdp=*\r");
    EXPECT_FALSE(open.isLocked());
    // Without a code set, the unlock command is still taken in silence.
    EXPECT_EQ(open.exchange("\rzq+cdp=1234\r"), "");
    EXPECT_FALSE(open.isLocked());
}

// Time is whatever the test passes in, so each due moment can be checked to the millisecond
// without waiting.
TEST(SimDevice, StatusFramesOnTheirOwnClock)
{
    SimDevice d;
    d.setFrameInterval(1000);
    d.setRecord("0", "0250624103045 +01");
    // The slot key and the first character of the text are both "2": the key only names the slot,
    // and the text goes out as given.
    d.setRecord("2", "2" + QString("1000000000000000|0000|6631|24:1,2|0:1:2:3|0:4:5:6|7|8"));
    const QByteArray frame =
        "{#0250624103045 +01#21000000000000000|0000|6631|24:1,2|0:1:2:3|0:4:5:6|7|8}";

    // -1 means that nothing is scheduled.
    EXPECT_EQ(d.nextDueMs(), -1);
    d.advanceTo(5000);
    EXPECT_EQ(d.takeOutput(), "");  // off until asked

    // Switching on at 10000 sends a frame at once, after the answer, and schedules the next for
    // 10000 + 1000.
    EXPECT_EQ(d.exchange("\rzq+INf\r", 10000), "+Inf:Enabled\r" + frame);
    EXPECT_TRUE(d.framesOn());
    EXPECT_EQ(d.nextDueMs(), 11000);
    d.advanceTo(10999);
    EXPECT_EQ(d.takeOutput(), "");
    d.advanceTo(11000);
    EXPECT_EQ(d.takeOutput(), frame);
    EXPECT_EQ(d.nextDueMs(), 12000);

    // Far behind: one frame, then the period counts again from now.
    d.advanceTo(20500);
    // The due times from 12000 to 20000, nine of them, have passed, yet a single frame goes out.
    EXPECT_EQ(d.takeOutput(), frame);
    EXPECT_EQ(d.nextDueMs(), 21500);

    // One-shot records go out once, after the persistent ones.
    d.queueRecord("8111:3");
    d.queueRecord("C7" + QString("0Fuego zona 2"));
    d.advanceTo(21500);
    // chopped(1) removes the closing brace so that the one-shot records can be added inside the
    // same frame.
    EXPECT_EQ(d.takeOutput(), frame.chopped(1) + "#8111:3#C70Fuego zona 2}");
    d.advanceTo(22500);
    // The queued records are gone and the persistent ones remain.
    EXPECT_EQ(d.takeOutput(), frame);

    // Replacing keeps the slot's place; an empty text removes it.
    d.setRecord("0", "0260624103045 +01");
    d.setRecord("5", "5SIM:Op:BG96:1");
    d.setRecord("2", "");
    d.pushFrame();
    // Slot 0 stays first with its new text, slot 2 has disappeared and slot 5 comes last.
    EXPECT_EQ(d.takeOutput(), "{#0260624103045 +01#5SIM:Op:BG96:1}");
    EXPECT_EQ(d.record("5"), "5SIM:Op:BG96:1");
    EXPECT_EQ(d.record("2"), "");

    EXPECT_EQ(d.exchange("\rzq+inf\r", 23000), "+inf:Disabled\r");
    // The frame that was due at 23500 is cancelled, and moving the clock on to 60000 brings none.
    EXPECT_EQ(d.nextDueMs(), -1);
    d.advanceTo(60000);
    EXPECT_EQ(d.takeOutput(), "");

    // A frame of its own, also while frames are off.
    d.pushFrame({SimDevice::doorRecord(3, "Tancat")});
    // Only the records handed to the call are sent; slots 0 and 5 are not added.
    EXPECT_EQ(d.takeOutput(), "{#PTancat3}");
}

TEST(SimDevice, FrameIntervalChanges)
{
    SimDevice d;
    // Frames are on with interval 0, yet none is scheduled.
    d.setFrameInterval(0);
    d.exchange("\rzq+INf\r", 100);
    EXPECT_EQ(d.nextDueMs(), -1);  // pushed frames only
    d.advanceTo(100000);
    EXPECT_EQ(d.takeOutput(), "");
    d.setFrameInterval(50);
    // 100000 comes from the last advanceTo(), not from the command at 100; adding the new interval
    // of 50 gives 100050.
    EXPECT_EQ(d.nextDueMs(), 100050);  // from the last time the device was told
    d.setFramesOn(false);
    EXPECT_EQ(d.nextDueMs(), -1);
    d.setFramesOn(true, 200000);
    // The time given with the switch becomes the new starting point.
    EXPECT_EQ(d.nextDueMs(), 200050);
    d.resetSession();
    EXPECT_FALSE(d.framesOn());
}

TEST(SimDevice, RecordBuilders)
{
    const QDateTime t(QDate(2024, 6, 25), QTime(10, 30, 45));
    // The date record is "0", then day, month, two-digit year, hour, minute and second, a space
    // and a signed two-digit offset: 25 June 2024 at 10:30:45 with offset -3 gives "0250624103045
    // -03". The door record puts its text before the number.
    const std::pair<QString, QString> cases[] = {
        {SimDevice::dateTimeRecord(t, 1), "0250624103045 +01"},
        {SimDevice::dateTimeRecord(t, -3), "0250624103045 -03"},
        {SimDevice::dateTimeRecord(t, 10), "0250624103045 +10"},
        {SimDevice::identityRecord("Emp", "Ins", "Ref", "KRV1", "3569", "1", "BC600"),
         "1Emp|Ins|Ref|KRV1:3569:1|BC600"},
        {SimDevice::liveStateRecord({}),
         "20000000000000000|0000|6631|24:41.3874,2.1686|0:40:C8:32|0:D0:60:A0|1250|35"},
        {SimDevice::doorRecord(1, "Obert"), "PObert1"},
    };
    for (const auto& [got, want] : cases)
        EXPECT_EQ(got, want);
    // Date parts sit where the frame parser reads them: characters 2-3, 4-5, 6-7, hours
    // at 8-9, minutes at 10-11, offset at 15-17 (counting from 1).
    const QString r = SimDevice::dateTimeRecord(t, -3);
    // mid() counts from 0, so mid(1, 2) reads characters 2 and 3.
    EXPECT_EQ(r.mid(1, 2), "25");
    EXPECT_EQ(r.mid(7, 2), "10");
    EXPECT_EQ(r.mid(9, 2), "30");
    EXPECT_EQ(r.mid(14, 3), "-03");
}

TEST(SimDevice, IdentityIsConfigurable)
{
    SimDevice d;
    d.setFirmware("Korvel_v8.7.20");
    // The angle brackets must come back unchanged, as part of the value.
    d.setIdentifier("<KRV42>");
    d.setModel("<BC600>");
    d.setHardware("HW4");
    d.setParts("1101");
    // Firmware and identifier open both answers; ver then ends with the model, and vEr with the
    // hardware and the parts.
    EXPECT_EQ(d.exchange("\rzq+ver\r"), "+ver:Korvel_v8.7.20,<KRV42>,<BC600>\r");
    EXPECT_EQ(d.exchange("\rzq+vEr\r"), "+vEr:Korvel_v8.7.20,<KRV42>,HW4,1101\r");
}

TEST(SimDevice, CommandLogAndNotifier)
{
    SimDevice d;
    int notified = 0;
    d.setNotifier([&] { ++notified; });
    // The doubled carriage returns produce empty lines, which must not enter the log, whereas
    // mv=AT must, although it gets no answer.
    d.receive("\r\rzq+ver\r\rzq+ver\rmv=AT\r");
    // How many notifications one burst causes is left open; at least one is required.
    EXPECT_GT(notified, 0);
    EXPECT_EQ(d.commands(), (QStringList {"zq+ver", "zq+ver", "mv=AT"}));
    EXPECT_EQ(d.commandCount("zq+ver"), 2);
    // The log is searched with case respected, so zq+ver does not count as zq+vEr.
    EXPECT_FALSE(d.received("zq+vEr"));
    d.clearCommands();
    EXPECT_TRUE(d.commands().isEmpty());
    // Clearing the log leaves the pending output alone, so both version answers are still there.
    EXPECT_EQ(d.takeOutput().count("+ver:"), 2);
}

// A serving thread and a test thread use the device at once.
TEST(SimDevice, SafeAcrossThreads)
{
    SimDevice d;
    std::atomic<bool> done {false};
    std::atomic<int> reads {0};
    std::thread server([&] {
        // Starts once the reader runs, so that both really overlap however loaded the
        // machine is.
        while (reads.load() == 0)
            std::this_thread::yield();
        for (int i = 0; i < 2000; ++i) {
            // i is both the value written and the time, so the clock only moves forward.
            d.receive("\rzq+0102=" + QByteArray::number(i) + "\r", i);
            d.advanceTo(i);
            // Emptying the output on each pass keeps the echoes from piling up.
            d.takeOutput();
        }
        done = true;
    });
    // The first pass lets the server begin, and the loop goes on until its last write is done.
    // setRecord() makes this thread change the device as well as read it.
    do {
        d.commands();
        d.setRecord("2", "2x");
        d.param("0102");
        ++reads;
    } while (!done);
    // The join comes before the final checks, and also before d and the two atomics, which the
    // thread uses by reference, go out of scope.
    server.join();
    // An exact match of the whole line, so the count is 1 for the last of the 2000 writes; a lost
    // or doubled command would show in the total.
    EXPECT_EQ(d.commandCount("zq+0102=1999"), 1);
    EXPECT_EQ(d.commands().size(), 2000);
    EXPECT_EQ(d.param("0102"), "1999");
    EXPECT_GT(reads, 0);
}
