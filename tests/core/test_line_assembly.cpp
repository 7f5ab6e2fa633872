/*
 * Covers the path of serial text from raw characters to dispatched lines and log entries. A
 * LineAssembler gathers characters across bursts and reports finished lines through onLine and log
 * text through onLog, which can differ because the log hides secrets. The masking function is then
 * tested by itself, followed by the conversion to port bytes and the listing of serial ports. The
 * port tests use an environment variable naming extra paths, and create or remove files there to
 * imitate devices coming and going.
 */
#include "support/CaseName.h"
#include <gtest/gtest.h>
#include "core/ReplyDispatcher.h"
#include <QSignalSpy>
#include <QFile>
#include <QTemporaryDir>
#include "core/LineAssembler.h"
#include "core/LogMask.h"
#include "core/SerialLink.h"

using namespace korvel;

namespace {
struct Assembled {
    QStringList lines, logs;
};
// Feeds one burst to a new assembler, so no case sees the remains of another; an unfinished line
// is lost with the assembler. The callbacks are set before feeding because they run during it.
Assembled feed(const QString& bytes)
{
    Assembled r;
    LineAssembler a;
    a.onLine = [&](const QString& l) { r.lines << l; };
    a.onLog = [&](const QString& l) { r.logs << l; };
    a.feed(bytes);
    return r;
}
} // namespace

// lines and logs are separate expectations: stray text such as "OK\r" is logged without being
// dispatched, and a secret reply is dispatched whole but logged masked.
struct AssemblyCase {
    const char* name;
    QString input;
    QStringList lines;
    QStringList logs;
};

class LineAssembly : public ::testing::TestWithParam<AssemblyCase> {};

TEST_P(LineAssembly, LinesAndLog)
{
    const auto& c = GetParam();
    const Assembled r = feed(c.input);
    EXPECT_EQ(r.lines, c.lines) << c.name;
    EXPECT_EQ(r.logs, c.logs) << c.name;
}

// A line opens at "+" or "{", so "ab" in front of "+ver" is dropped from both outputs.
// "+in1234:5\r" is dispatched whole, while its log entry starts at the fourth character and reads
// "1234:5\r". The repeated texts show that an entry does not depend on the one before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineAssembly,
    ::testing::Values(
        AssemblyCase{"stray characters before a reply",
                     "ab+ver:Korvel_v8.7,123,Syncro\r",
                     {"+ver:Korvel_v8.7,123,Syncro\r"},
                     {"ComPortRx --> : +ver:Korvel_v8.7,123,Syncro\r"}},
        AssemblyCase{"stray characters alone", "OK\r", {}, {"ComPortRx --> : OK\r"}},
        AssemblyCase{"short open line is logged raw but dispatched", "x+\r", {"+\r"}, {"ComPortRx --> : x+\r"}},
        AssemblyCase{"status frame ends at brace; following CR logged alone",
                     "{#A1#B2}\r",
                     {"{#A1#B2}"},
                     {"ComPortRx --> : {#A1#B2}", "ComPortRx --> : \r"}},
        AssemblyCase{"second plus inside a line does not restart it", "+0101:a+b\r", {"+0101:a+b\r"},
                     {"ComPortRx --> : +0101:a+b\r"}},
        AssemblyCase{"+in and a digit logged from the fourth character", "+in1234:5\r", {"+in1234:5\r"},
                     {"ComPortRx --> : 1234:5\r"}},
        AssemblyCase{"two lines in one burst", "+A:1\r+B:2\r", {"+A:1\r", "+B:2\r"},
                     {"ComPortRx --> : +A:1\r", "ComPortRx --> : +B:2\r"}},
        AssemblyCase{"secret reply masked in the log only", "+0111:1234\r", {"+0111:1234\r"},
                     {"ComPortRx --> : +0111:****\r"}},
        // Repeated texts: each logged as it is, whatever came before.
        AssemblyCase{"repeated carriage returns and replies", "\r\r+Inf:Ok\r+Inf:Ok\r\r",
                     {"+Inf:Ok\r", "+Inf:Ok\r"},
                     {"ComPortRx --> : \r", "ComPortRx --> : \r", "ComPortRx --> : +Inf:Ok\r",
                      "ComPortRx --> : +Inf:Ok\r", "ComPortRx --> : \r"}},
        AssemblyCase{"a repeated secret stays masked, then the same text unmasked",
                     "+0111:1234\r+0111:1234\r+0101:****\r",
                     {"+0111:1234\r", "+0111:1234\r", "+0101:****\r"},
                     {"ComPortRx --> : +0111:****\r", "ComPortRx --> : +0111:****\r", "ComPortRx --> : +0101:****\r"}},
        AssemblyCase{"a line after its text logged raw", "1234:5\r+in1234:5\r+in1234:5\r",
                     {"+in1234:5\r", "+in1234:5\r"},
                     {"ComPortRx --> : 1234:5\r", "ComPortRx --> : 1234:5\r", "ComPortRx --> : 1234:5\r"}},
        AssemblyCase{"a line that only starts like the last", "+A:12\r+A:1\r+A:12\r",
                     {"+A:12\r", "+A:1\r", "+A:12\r"},
                     {"ComPortRx --> : +A:12\r", "ComPortRx --> : +A:1\r", "ComPortRx --> : +A:12\r"}}),
    [](const auto& i) { return korvel::test::caseName(i.index, QString::fromLatin1(i.param.name)); });

TEST(LineAssembly, OverlongLineIsDroppedUntilItsEnd)
{
    // The "+X:1" comes after the limit has been passed but before the carriage return. It must not
    // open a new line, because everything up to that return belongs to the dropped one.
    QString longLine = "+0101:" + QString(LineAssembler::kMaxLine + 10, u'a') + "+X:1\r";
    const Assembled r = feed(longLine + "+ver:1,2,3\r");
    // Stops the test here on a wrong count, since the next line reads the first element.
    ASSERT_EQ(r.lines.size(), 1);
    EXPECT_EQ(r.lines[0], "+ver:1,2,3\r");
    EXPECT_TRUE(r.logs[0].contains("descartada"));
}

TEST(LineAssembly, LineSplitAcrossBursts)
{
    Assembled r;
    LineAssembler a;
    a.onLine = [&](const QString& l) { r.lines << l; };
    a.feed(QString("+0101:ab"));
    EXPECT_TRUE(r.lines.isEmpty());
    // The position is above zero while part of a line is held, and returns to 0 once the carriage
    // return completes it.
    EXPECT_GT(a.PosBufArribat(), 0);
    a.feed(QString("cd\r"));
    EXPECT_EQ(r.lines, QStringList{"+0101:abcd\r"});
    EXPECT_EQ(a.PosBufArribat(), 0);
}

struct MaskCase {
    QString in, out;
};
class LogMasking : public ::testing::TestWithParam<MaskCase> {};
TEST_P(LogMasking, Masks) { EXPECT_EQ(amagaSecrets(GetParam().in), GetParam().out); }
// Two kinds of masking: a cdp value keeps its length, "12" becoming "**", while the value of a
// secret id becomes four marks whether it had 2 characters or 8. An empty value stays empty. In an
// operators row the fields are counted only up to the carriage return, so "+8501:a\rb;c;d;e\r" has
// no fourth field and is unchanged. The shortest inputs end before a full key.
INSTANTIATE_TEST_SUITE_P(
    Cases, LogMasking,
    ::testing::Values(MaskCase{"\rzq+cdp=1234", "\rzq+cdp=****"}, MaskCase{"\rzq+cdp=*\r", "\rzq+cdp=*\r"},
                      MaskCase{"\rzq+cdp=12\rzq+INf\r", "\rzq+cdp=**\rzq+INf\r"},
                      // the values of the secret ids become a fixed mark, whatever their length
                      MaskCase{"\rzq+0108=secret\r", "\rzq+0108=****\r"},
                      MaskCase{"+2004:pw\r", "+2004:****\r"}, MaskCase{"+6600:1111\r", "+6600:****\r"},
                      MaskCase{"zq+0305=mq", "zq+0305=****"}, MaskCase{"+0101:public\r", "+0101:public\r"},
                      MaskCase{"+0111:\r", "+0111:\r"},
                      MaskCase{"+0111:12345678\r+0101:x\r", "+0111:****\r+0101:x\r"},
                      // GPRS operators rows: the fourth field only
                      MaskCase{"+8501:Movi;apn.es;user;ApnPw6644\r", "+8501:Movi;apn.es;user;****\r"},
                      MaskCase{"\rzq+850A=Op;apn;u;pw;\r", "\rzq+850A=Op;apn;u;****;\r"},
                      MaskCase{"+8510:;;;x\r+8502:a;b;c;dd\r", "+8510:;;;****\r+8502:a;b;c;****\r"},
                      MaskCase{"+8501:Op;apn;user\r", "+8501:Op;apn;user\r"},
                      MaskCase{"+8501:Op;apn;user;\r", "+8501:Op;apn;user;\r"},
                      MaskCase{"+8501:a\rb;c;d;e\r", "+8501:a\rb;c;d;e\r"},
                      MaskCase{"+85ZZ:a;b;c;d\r", "+85ZZ:a;b;c;d\r"},
                      MaskCase{"+8501?\r", "+8501?\r"}, MaskCase{"+85", "+85"}, MaskCase{"+", "+"}),
    [](const auto& i) { return korvel::test::caseName(i.index, i.param.in); });

TEST(SerialBytes, OneBytePerCharacterAboveFFBecomesQuestionMark)
{
    // Four characters give four bytes, although the same text takes six in UTF-8. U+00F1 fits in
    // one byte as F1. U+010D does not, and keeping just its low byte would give 0D, a carriage
    // return that ends the line early; hence the question mark.
    const QByteArray b = bytesPerPort(QString::fromUtf8("añ\u010d\r"));
    ASSERT_EQ(b.size(), 4);
    EXPECT_EQ(uchar(b[0]), 'a');
    EXPECT_EQ(uchar(b[1]), 0xF1);
    EXPECT_EQ(b[2], '?');
    EXPECT_EQ(b[3], '\r');
}

TEST(SerialBytes, ExtraPortsFromEnvironment)
{
    // An extra port is listed only while its path exists, as a plugged-in device.
    QTemporaryDir dir;
    const QString a = dir.filePath("ttyA"), b = dir.filePath("ttyB");
    // Opening for writing creates the file, and the temporary QFile closes it again at the end of
    // the statement. Only the existence of the path matters.
    QFile(a).open(QIODevice::WriteOnly);
    qputenv("KORVEL_EXTRA_PORTS", (a + u':' + b).toLocal8Bit());
    // Taken while only the first path exists; the mark is compared only with a later one, to see
    // that a new device changes it.
    const QString marca = marcaDispositius();
    QStringList ports = llistaPorts();
    EXPECT_TRUE(ports.contains(a));
    EXPECT_FALSE(ports.contains(b));
    QFile(b).open(QIODevice::WriteOnly);
    EXPECT_NE(marcaDispositius(), marca);
    ports = llistaPorts();
    EXPECT_TRUE(ports.contains(a));
    EXPECT_TRUE(ports.contains(b));
    QFile::remove(a);
    EXPECT_FALSE(llistaPorts().contains(a));
    // The variable belongs to the whole process, so it is removed to keep these paths out of later
    // tests.
    qunsetenv("KORVEL_EXTRA_PORTS");
}

// The link timer re-lists the ports on every tick: the system is asked again only when
// its set of serial devices changed.
TEST(SerialBytes, PortsRelistedOnlyWhenDevicesChange)
{
    QTemporaryDir dir;
    // Only the name is set here. The file is created further down, to act as a device that appears
    // between two ticks.
    const QString a = dir.filePath("ttyA");
    qputenv("KORVEL_EXTRA_PORTS", a.toLocal8Bit());
    Context ctx;
    ReplyDispatcher d(ctx);
    SerialLink link(ctx, d);
    EXPECT_TRUE(link.ports().isEmpty());   // the link lists nothing until asked
    link.relistPorts(true);                // the first list, as the first activation asks it
    // Attached after the first forced listing, so the count starts at 0 and covers the later calls
    // only.
    QSignalSpy listed(&link, &SerialLink::portsListed);
    link.relistPorts();
    link.relistPorts();
    EXPECT_EQ(listed.count(), 0);
    QFile(a).open(QIODevice::WriteOnly);
    link.relistPorts();
    ASSERT_EQ(listed.count(), 1);
    EXPECT_TRUE(link.ports().contains(a));
    // The new device is already part of the remembered set, so this tick must not list again and
    // the count stays at 1.
    link.relistPorts();
    EXPECT_EQ(listed.count(), 1);
    link.relistPorts(true);   // the drop-down always asks
    EXPECT_EQ(listed.count(), 2);
    qunsetenv("KORVEL_EXTRA_PORTS");
}
