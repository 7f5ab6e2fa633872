/*
 * Checks the serial and TCP log window from its pure text functions up to real frames on a
 * pseudo-terminal. The table tests feed a fixed time stamp to the functions that split, colour and
 * hex-dump a message; the window tests write messages, then open the window and read back text and
 * colour block by block. The button tests join the window, a serial link and a recording remote
 * link through one shared Context, so the bytes sent and the log lines can both be compared. The
 * last group drives a hidden and an open window with the same messages under a test-controlled
 * clock and expects equal logs.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBlock>
#include <pty.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <thread>
#include "support/RecordingLink.h"
#include "core/Context.h"
#include "core/ui/Info.h"
#include "core/ReplyDispatcher.h"
#include "core/SerialLink.h"

using namespace korvel;

namespace {

// Fixed stamp handed to the pure functions, so their expected lines don't depend on the time of
// day. It has the 12 characters of a real stamp, which is why later tests strip one with mid(12).
const QString T = QStringLiteral("10:11:12.345");

struct Linia {
    QString text;
    QColor color;
};

// Reads the log back one text block per line. The colour comes from the block's first fragment
// only, so a line in several colours would report just its first one; a block without text has no
// fragment and keeps an invalid QColor.
QList<Linia> liniesDe(const QPlainTextEdit* e)
{
    QList<Linia> out;
    // An empty QTextDocument still holds one empty block. Without this return a cleared log would
    // read as one line instead of none.
    if (e->document()->isEmpty())
        return out;
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
        QColor c;
        if (b.begin() != b.end())
            c = b.begin().fragment().charFormat().foreground().color();
        out.append({b.text(), c});
    }
    return out;
}

const QColor negre(0, 0, 0), blau(0, 0, 0xFF), verd(0, 0x80, 0), vermell(0xFF, 0, 0);

// The far end of a pseudo-terminal standing in for the communicator's port.
class Pty {
public:
    Pty()
    {
        char name[256] = {};
        // Both ends stay open for the object's life. With the slave held here, reads on the master
        // don't fail on Linux when the link closes its own descriptor. If openpty fails, name_
        // stays empty, and MonitorButtons::SetUp stops on that.
        if (openpty(&master_, &slave_, name, nullptr, nullptr) == 0) {
            termios t;
            tcgetattr(master_, &t);
            // Raw mode turns off echo and the CR/LF translations. The frames compared later begin
            // and end with CR, and a cooked terminal would alter them or echo them back.
            cfmakeraw(&t);
            tcsetattr(master_, TCSANOW, &t);
            name_ = QString::fromLocal8Bit(name);
        }
    }
    ~Pty()
    {
        if (master_ >= 0)
            ::close(master_);
        if (slave_ >= 0)
            ::close(slave_);
    }
    QString name() const { return name_; }
    // The ASSERT ends only this helper on a short write, not the calling test, though the test is
    // still marked as failed.
    void escriu(const QByteArray& b) { ASSERT_EQ(::write(master_, b.constData(), size_t(b.size())), b.size()); }
    // Everything the program wrote, waiting briefly for it.
    QByteArray llegeix(int waitMs = 100)
    {
        QByteArray out;
        for (;;) {
            pollfd p{master_, POLLIN, 0};
            // The first bytes get waitMs to arrive; after that, 20 ms of silence ends the reading.
            // A frame that comes in several pieces is therefore joined, while a test expecting
            // nothing waits the full waitMs.
            if (::poll(&p, 1, out.isEmpty() ? waitMs : 20) <= 0)
                return out;
            char buf[512];
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n <= 0)
                return out;
            out.append(buf, int(n));
        }
    }

private:
    int master_ = -1, slave_ = -1;
    QString name_;
};

} // namespace

// ---- pure parts

TEST(LiniaHexa, Table)
{
    // The first ": " splits the message: the text up to the colon stays readable and the rest
    // becomes hex, as "A: b: c" gives "A:" and 62 3A 20 63. Without that pair the readable part is
    // empty and the first character is lost, so "abc" gives only 62 63; "a:b" counts as such, its
    // colon having no blank after it. Codes take at least two digits, and more when needed, as
    // 20AC.
    const struct { QString msg; QString hex; } cases[] = {
        {QStringLiteral("ComPortRx --> : +ver:1.2\r"), T + " ComPortRx --> : 2B 76 65 72 3A 31 2E 32 0D"},
        {QStringLiteral("abc"), T + "  62 63"},
        {QString(), T + " "},
        {QStringLiteral("x: "), T + " x:"},
        {QStringLiteral("A: b: c"), T + " A: 62 3A 20 63"},
        {QStringLiteral("a:b"), T + "  3A 62"},
        {QStringLiteral("m: ") + QChar(0) + QChar(0x7F), T + " m: 00 7F"},
        {QStringLiteral("m: \u20ac\u00ff"), T + " m: 20AC FF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(liniaHexa(c.msg, T), c.hex) << c.msg.toStdString();
}

TEST(LiniesLog, SplitAndColours)
{
    // Empty pieces between breaks give no line, and two characters are the shortest remainder
    // kept. The last row fixes the precedence of the colours: a line with both marks is blue, not
    // green.
    const struct { QString msg; QList<LiniaLog> lines; } cases[] = {
        // A reply line ending in CR: one line.
        {QStringLiteral("ComPortRx --> : +ver:1.2\r"), {{T + " ComPortRx --> : +ver:1.2", negre}}},
        // CR LF separated messages: one line each.
        {QStringLiteral("uno\r\ndos\r\ntres\r\n"), {{T + " uno", negre}, {T + " dos", negre}, {T + " tres", negre}}},
        {QStringLiteral("uno\ndos\rtres\r"), {{T + " uno", negre}, {T + " dos", negre}, {T + " tres", negre}}},
        // No break: the whole text and three blanks.
        {QStringLiteral("sin salto"), {{T + " sin salto   ", negre}}},
        {QStringLiteral("ab"), {{T + " ab   ", negre}}},
        // A remainder after the last break is added the same way...
        {QStringLiteral("abc\rde"), {{T + " abc", negre}, {T + " de   ", negre}}},
        // ...but not when it is a single character.
        {QStringLiteral("abc\rx"), {{T + " abc", negre}}},
        {QStringLiteral("x"), {}},
        {QString(), {}},
        {QStringLiteral("\r\n\r\n"), {}},
        // Zero characters become code 1.
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b\r"), {{T + " a" + QChar(1) + "b", negre}}},
        // Colours by the line's own text.
        {QStringLiteral("MQTT APayload 1\rAGE44 on\rres\r"),
         {{T + " MQTT APayload 1", blau}, {T + " AGE44 on", verd}, {T + " res", negre}}},
        {QStringLiteral("APayload AGE44\r"), {{T + " APayload AGE44", blau}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(liniesLog(c.msg, T), c.lines) << c.msg.toStdString();
}

// ---- the window

class Monitor : public ::testing::Test {
protected:
    // Declared before the window because the window is built on it; the reverse order of
    // destruction then keeps the context alive until the window is gone.
    Context ctx;
    TFInfo w{ctx};
    // What the window shows once opened.
    QList<Linia> linies()
    {
        // Opening comes before reading, so lines written while the window was hidden count too.
        // The window stays open afterwards: messages after the first call to linies() take the
        // path of a visible window.
        w.show();
        return liniesDe(w.REPortserie);
    }
};

TEST_F(Monitor, ControlsAndCaptions)
{
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Informació port sèrie i TCP"));
    EXPECT_EQ(w.size(), QSize(529, 614));
    const struct { const char* name; const char* caption; } buttons[] = {
        {"BEnviarModul", "Enviar al GSM"}, {"BEnviarKorvel", "Enviar al Korvel"}, {"BInfo", "Info"},
        {"BGsm", "Gsm"}, {"BUart", "Uart"}, {"BTest", "Test"}, {"BEsborrarREportSerie", "Borrar"},
        {"BPararREportSerie", "Parar"},
    };
    for (const auto& b : buttons) {
        auto* p = w.findChild<QPushButton*>(QLatin1String(b.name));
        ASSERT_NE(p, nullptr) << b.name;
        EXPECT_EQ(p->text(), QString::fromLatin1(b.caption));
    }
    ASSERT_NE(w.findChild<QCheckBox*>(QStringLiteral("CBHexa")), nullptr);
    EXPECT_EQ(w.CBHexa->text(), QStringLiteral("Hexa"));
    ASSERT_NE(w.findChild<QLineEdit*>(QStringLiteral("EEnviarModul")), nullptr);
    ASSERT_NE(w.findChild<QLineEdit*>(QStringLiteral("EEnviarKorvel")), nullptr);
    auto* log = w.findChild<QPlainTextEdit*>(QStringLiteral("REPortserie"));
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isReadOnly());
    EXPECT_FALSE(w.pausat());
}

TEST_F(Monitor, ReplyLineWithHexLine)
{
    w.CBHexa->setChecked(true);
    w.Escriure_REPortserie(QStringLiteral("ComPortRx --> : +ver\r"));
    const auto l = linies();
    // One message line, its red hex line and a line holding a single blank. The hex line still
    // shows the closing CR as 0D, which the message line has lost.
    ASSERT_EQ(l.size(), 3);
    const QRegularExpression stamp(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d "));
    EXPECT_TRUE(stamp.match(l[0].text).hasMatch()) << l[0].text.toStdString();
    EXPECT_TRUE(l[0].text.endsWith(QStringLiteral(" ComPortRx --> : +ver")));
    EXPECT_EQ(l[0].color, negre);
    EXPECT_TRUE(stamp.match(l[1].text).hasMatch());
    EXPECT_TRUE(l[1].text.endsWith(QStringLiteral(" ComPortRx --> : 2B 76 65 72 0D"))) << l[1].text.toStdString();
    EXPECT_EQ(l[1].color, vermell);
    EXPECT_EQ(l[2].text, QStringLiteral(" "));

    // Without "Hexa" only the message lines.
    w.CBHexa->setChecked(false);
    w.Escriure_REPortserie(QStringLiteral("uno\r\ndos\r\n"));
    // The three earlier lines stay when "Hexa" is unticked; the choice affects only messages
    // written afterwards. 3 + 2 = 5.
    ASSERT_EQ(linies().size(), 5);
    EXPECT_TRUE(linies()[3].text.endsWith(QStringLiteral(" uno")));
    EXPECT_TRUE(linies()[4].text.endsWith(QStringLiteral(" dos")));
}

TEST_F(Monitor, PauseLosesMessagesAndClearEmpties)
{
    w.Escriure_REPortserie(QStringLiteral("antes\r"));
    QTest::mouseClick(w.BPararREportSerie, Qt::LeftButton);
    EXPECT_TRUE(w.pausat());
    w.Escriure_REPortserie(QStringLiteral("perdido\r"));
    // The pause drops the message instead of queueing it, so it must still be missing after the
    // second click resumes the log.
    EXPECT_EQ(linies().size(), 1);
    QTest::mouseClick(w.BPararREportSerie, Qt::LeftButton);
    EXPECT_FALSE(w.pausat());
    w.Escriure_REPortserie(QStringLiteral("despues\r"));
    const auto l = linies();
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].text.endsWith(QStringLiteral(" antes")));
    EXPECT_TRUE(l[1].text.endsWith(QStringLiteral(" despues")));

    QTest::mouseClick(w.BEsborrarREportSerie, Qt::LeftButton);
    EXPECT_TRUE(linies().isEmpty());
}

TEST_F(Monitor, KeepsTheLastLinesOnly)
{
    for (int i = 0; i < kLiniesLog + 1000; ++i)
        w.Escriure_REPortserie(QStringLiteral("linia %1\r").arg(i));
    auto l = linies();
    ASSERT_EQ(l.size(), kLiniesLog);
    EXPECT_TRUE(l.first().text.endsWith(QStringLiteral(" linia 1000")));
    EXPECT_TRUE(l.last().text.endsWith(QStringLiteral(" linia %1").arg(kLiniesLog + 999)));

    // One message of many lines keeps its tail as well, its hex line included.
    w.CBHexa->setChecked(true);
    QString msg;
    for (int i = 0; i < 3 * kLiniesLog; ++i)
        msg += QStringLiteral("m%1\r").arg(i);
    w.Escriure_REPortserie(msg);
    l = linies();
    ASSERT_EQ(l.size(), kLiniesLog);
    // Counted from the end: the blank line is at kLiniesLog - 1, the hex line at - 2, and the
    // message's own last line, numbered 3 * kLiniesLog - 1, at - 3.
    EXPECT_TRUE(l[kLiniesLog - 3].text.endsWith(QStringLiteral(" m%1").arg(3 * kLiniesLog - 1)));
    EXPECT_EQ(l[kLiniesLog - 2].color, vermell);
    EXPECT_EQ(l.last().text, QStringLiteral(" "));
}

TEST_F(Monitor, OtherThreadsKeepTheirOrder)
{
    std::thread t([this] {
        for (int i = 0; i < 50; ++i)
            w.Escriure_REPortserie(QStringLiteral("fil %1\r").arg(i));
    });
    // Joining ensures that all 50 calls have returned before the window's thread writes. Their
    // lines may still wait in the event queue at that point, which is the case where "final" could
    // overtake them.
    t.join();
    // A message of the window's thread comes after those already handed over.
    w.Escriure_REPortserie(QStringLiteral("final\r"));
    // Delivers whatever the worker posted to this thread, before the log is read.
    QCoreApplication::processEvents();
    const auto l = linies();
    ASSERT_EQ(l.size(), 51);
    for (int i = 0; i < 50; ++i)
        EXPECT_TRUE(l[i].text.endsWith(QStringLiteral(" fil %1").arg(i))) << i;
    EXPECT_TRUE(l[50].text.endsWith(QStringLiteral(" final")));
}

TEST_F(Monitor, ActivationSetsInfoRed)
{
    EXPECT_FALSE(fontVermella(w.BInfo));
    // The event is sent directly, so the check doesn't depend on a window manager giving the
    // window focus. Both the font and the state behind it must change, as they are kept apart.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    EXPECT_TRUE(fontVermella(w.BInfo));
    EXPECT_TRUE(w.actiu(w.BInfo));
}

class MonitorButtons : public Monitor {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test clicks buttons
        // without a working port.
        ASSERT_FALSE(pty.name().isEmpty());
        ASSERT_TRUE(link.obrir(pty.name()));
        ctx.serial = &link;
        ctx.serialLink = &link;
        remote.cfgTopic = QStringLiteral("cfg/topic");
        remote.stsTopic = QStringLiteral("sts/topic");
        remote.attach(ctx);
        // Discards anything written while the port was opened; the first frame compared in a test
        // would otherwise carry it in front.
        pty.llegeix(20);
    }
    // The order matters: the link takes a reference to the dispatcher, and being declared after
    // the terminal it is destroyed while the terminal is still open.
    Pty pty;
    ReplyDispatcher dispatcher{ctx};
    SerialLink link{ctx, dispatcher};
    RecordingLink remote;
};

TEST_F(MonitorButtons, SerialLinkFrames)
{
    w.EEnviarModul->setText(QStringLiteral("AT+CSQ"));
    w.EEnviarKorvel->setText(QStringLiteral("ver"));
    // The rows run in order and depend on each other: the first click on a two-state button turns
    // it on, the second off. BInfo and BUart send a different frame each way, BGsm the same one
    // twice, and BTest never stays on.
    const struct { QPushButton* button; const char* frame; bool redAfter; } cases[] = {
        {w.BEnviarModul, "\rmv=AT+CSQ\r", false},
        {w.BEnviarKorvel, "\rzq+ver\r", false},
        {w.BInfo, "\rzq+Inf\r", true},
        {w.BInfo, "\rzq+inf\r", false},
        {w.BUart, "\rzq+Suar\r", true},
        {w.BUart, "\rzq+Nuar\r", false},
        {w.BGsm, "\rzq+Sgsm\r", true},
        {w.BGsm, "\rzq+Sgsm\r", false},
        {w.BTest, "\rzq+POL\r", false},
    };
    for (const auto& c : cases) {
        QTest::mouseClick(c.button, Qt::LeftButton);
        EXPECT_EQ(pty.llegeix(), QByteArray(c.frame)) << c.button->objectName().toStdString();
        EXPECT_EQ(fontVermella(c.button), c.redAfter) << c.frame;
        EXPECT_EQ(w.actiu(c.button), c.redAfter) << c.frame;
    }
    EXPECT_TRUE(remote.published.isEmpty());
    // The state decides, not the colour: a red font alone is not "on".
    posaColorFont(w.BInfo, vermell);
    // The two clicks in the table left BInfo off, so this one must send the "on" frame. A decision
    // taken from the painted font would send zq+inf.
    QTest::mouseClick(w.BInfo, Qt::LeftButton);
    EXPECT_EQ(pty.llegeix(), QByteArray("\rzq+Inf\r"));
    EXPECT_TRUE(w.actiu(w.BInfo));
}

TEST_F(MonitorButtons, RemoteLinkSendsOnlyToTheKorvel)
{
    ctx.st.connex_remota = QStringLiteral("MQTT");
    w.EEnviarModul->setText(QStringLiteral("AT+CSQ"));
    w.EEnviarKorvel->setText(QStringLiteral("ver"));

    QTest::mouseClick(w.BEnviarModul, Qt::LeftButton);
    EXPECT_TRUE(remote.published.isEmpty());
    // The serial port is open all along; only connex_remota keeps the click away from it. Text for
    // the GSM goes to neither link.
    EXPECT_TRUE(pty.llegeix(50).isEmpty());

    QTest::mouseClick(w.BEnviarKorvel, Qt::LeftButton);
    ASSERT_EQ(remote.published.size(), 1);
    EXPECT_EQ(remote.published[0].first, QStringLiteral("cfg/topic"));
    // The published text has the zq+ prefix but not the CRs that frame it on the serial port.
    EXPECT_EQ(remote.published[0].second, QStringLiteral("zq+ver"));

    // The two-state buttons only change colour; nothing is sent.
    for (QPushButton* b : {w.BInfo, w.BUart, w.BGsm, w.BTest})
        QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_TRUE(fontVermella(w.BInfo));
    EXPECT_TRUE(fontVermella(w.BUart));
    EXPECT_TRUE(fontVermella(w.BGsm));
    EXPECT_EQ(remote.published.size(), 1);
    EXPECT_TRUE(pty.llegeix(50).isEmpty());
}

// The operators table's password never reaches the log: not in the command, the reply or
// their hex lines.
TEST_F(MonitorButtons, OperatorsPasswordIsMaskedInTheLog)
{
    // Routes the context's log into the window, so the lines checked are those the link and the
    // dispatcher produce themselves.
    ctx.logSink = [this](const QString& m) { w.Escriure_REPortserie(m); };
    w.CBHexa->setChecked(true);
    w.EEnviarKorvel->setText(QStringLiteral("8501=Movi;apn.es;user;ApnPw6644"));
    QTest::mouseClick(w.BEnviarKorvel, Qt::LeftButton);
    // Masking concerns the log only: the port must receive the command unchanged.
    EXPECT_EQ(pty.llegeix(), QByteArray("\rzq+8501=Movi;apn.es;user;ApnPw6644\r"));
    pty.escriu("+8501:Movi;apn.es;user;ApnPw6644\r");
    const auto te = [&](const QString& part) {
        for (const Linia& l : linies())
            if (l.text.contains(part))
                return true;
        return false;
    };
    // Waiting runs the event loop, which the link needs to read the reply. The colon matters: the
    // logged command contains "+8501=", so only the reply can end the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return te(QStringLiteral("+8501:")); }, 3000));
    EXPECT_TRUE(te(QStringLiteral(" zq+8501=Movi;apn.es;user;****")));
    EXPECT_TRUE(te(QStringLiteral("+8501:Movi;apn.es;user;****")));
    EXPECT_TRUE(te(QStringLiteral("3B 2A 2A 2A 2A")));   // ";****" in the hex lines
    EXPECT_FALSE(te(QStringLiteral("ApnPw6644")));
    EXPECT_FALSE(te(QStringLiteral("41 70 6E 50 77")));   // "ApnPw"
}

// ---- a hidden window shows, once opened, what a window open all along shows

namespace {

// The log's clock under the test's hand: the time of day is `inici` plus `ms`.
struct Rellotge {
    qint64 ms = 0;
    // The clock's function captures this object, so a Rellotge must not be copied or moved while
    // it is installed.
    explicit Rellotge(QTime inici) { setClock(inici, [this] { return ms; }); }
    // Replaces the function before ms disappears; a later log line would otherwise read a
    // destroyed object.
    ~Rellotge() { setClock(QTime(), {}); }
};

QList<LiniaLog> liniesLogDe(const QPlainTextEdit* e)
{
    QList<LiniaLog> out;
    for (const Linia& l : liniesDe(e))
        out.append({l.text, l.color});
    return out;
}

class MonitorOcult : public ::testing::Test {
protected:
    // Both windows take the same message at the same time of day.
    void escriu(const QString& m, int passMs = 7)
    {
        // The clock moves once, before both writes, so the two windows stamp the message alike and
        // their logs can be compared whole.
        rellotge.ms += passMs;
        ocult.Escriure_REPortserie(m);
        obert.Escriure_REPortserie(m);
    }
    void hexa(bool on)
    {
        ocult.CBHexa->setChecked(on);
        obert.CBHexa->setChecked(on);
    }
    // Takes a pointer to member, so one call clicks the same button in each window and their pause
    // and clear states stay in step.
    void clica(QPushButton* TFInfo::*b)
    {
        QTest::mouseClick(ocult.*b, Qt::LeftButton);
        QTest::mouseClick(obert.*b, Qt::LeftButton);
    }
    // Messages of every shape the log splits and colours.
    void formes()
    {
        for (const QString& m : {QStringLiteral("ComPortRx --> : +ver:1.2\r"), QStringLiteral("uno\r\ndos\r\n"),
                                 QStringLiteral("sin salto"), QStringLiteral("x"), QString(),
                                 QStringLiteral("a") + QChar(0) + QStringLiteral("b: c\r"),
                                 QStringLiteral(" Resposta Central (APayload):  00 41\rAGE44 on\r"),
                                 QStringLiteral("abc\rde"), QStringLiteral("\r\n\r\n"), QStringLiteral("m: \u20ac\u00ff\r")})
            escriu(m);
    }
    // Midnight comes 1010 ms after this start. Declared first, the clock is set before either
    // window exists and outlives both.
    Rellotge rellotge{QTime(23, 59, 58, 990)};   // the stamps cross midnight
    Context ctx;
    TFInfo ocult{ctx};
    TFInfo obert{ctx};
    void SetUp() override { obert.show(); }
};

} // namespace

TEST_F(MonitorOcult, ShowsOnOpeningWhatAnOpenWindowShows)
{
    ASSERT_FALSE(ocult.isVisible());
    // More lines than the log keeps, "Hexa" unticked and then ticked while hidden.
    for (int i = 0; i < 3000; ++i)
        escriu(QStringLiteral("ComPortRx --> : +%1:a\r").arg(i, 4, 10, QChar(u'0')), 1);
    formes();
    // Ticked between two identical runs: the first must show no hex lines once opened, the second
    // must, so the state of the box counts when each message arrives and not when the window
    // opens.
    hexa(true);
    formes();
    for (int i = 0; i < 800; ++i)
        escriu(QStringLiteral("RebutIP= +01%1:b\r+02%1:c\r").arg(i), 1);
    ocult.show();
    auto l = liniesLogDe(ocult.REPortserie);
    ASSERT_EQ(l.size(), kLiniesLog);
    EXPECT_EQ(l, liniesLogDe(obert.REPortserie));
    // The oldest lines were dropped; stamps, hex lines and colours as shown.
    EXPECT_EQ(l.first(), (LiniaLog{QStringLiteral("00:00:00.231 ComPortRx --> : +1240:a"), negre}));
    // Each of these messages makes four lines: two of text, one of hex and a blank one, so - 4 is
    // the last message's first line. The clock stands at 3000 + 2 * 70 + 800 = 3940 ms, and
    // 23:59:58.990 plus that is 00:00:02.930.
    EXPECT_EQ(l[l.size() - 4], (LiniaLog{QStringLiteral("00:00:02.930 RebutIP= +01799:b"), negre}));
    // The message has no ": ", so the dump starts at its second character: 65 is the "e" of
    // "RebutIP", and both CRs appear as 0D.
    EXPECT_EQ(l[l.size() - 2], (LiniaLog{QStringLiteral("00:00:02.930  65 62 75 74 49 50 3D 20 2B 30 31 37 39 39 "
                                                        "3A 62 0D 2B 30 32 37 39 39 3A 63 0D"),
                                         vermell}));
    EXPECT_EQ(l.last(), (LiniaLog{QStringLiteral(" "), vermell}));

    // Open: lines go on as they come, "Hexa" ticked and then unticked.
    formes();
    hexa(false);
    formes();
    EXPECT_EQ(liniesLogDe(ocult.REPortserie), liniesLogDe(obert.REPortserie));

    // Hidden again for fewer lines than the log keeps, paused for some of them.
    ocult.hide();
    for (int i = 0; i < 700; ++i)
        escriu(QStringLiteral("escriu_port \rzq+%1\r").arg(i));
    // Both windows lose the next ten messages, yet the clock goes on, so later stamps show whether
    // the two still agree.
    clica(&TFInfo::BPararREportSerie);
    formes();
    clica(&TFInfo::BPararREportSerie);
    hexa(true);
    formes();
    hexa(false);
    escriu(QStringLiteral("ultima\r"));
    ocult.show();
    l = liniesLogDe(ocult.REPortserie);
    // Still full: the lines shown before hiding stay and give way only as new ones push them out.
    EXPECT_EQ(l.size(), kLiniesLog);
    EXPECT_EQ(l, liniesLogDe(obert.REPortserie));
    EXPECT_EQ(l.last().text.mid(12), QStringLiteral(" ultima"));
}

TEST_F(MonitorOcult, ClearedWhileHiddenShowsOnlyWhatCameAfter)
{
    hexa(true);
    // Opened, filled and hidden again, so that the clearing has to remove both lines already shown
    // and lines that arrived while hidden.
    ocult.show();
    formes();
    ocult.hide();
    formes();
    clica(&TFInfo::BEsborrarREportSerie);
    escriu(QStringLiteral("despues: 1\r"));
    ocult.show();
    const auto l = liniesLogDe(ocult.REPortserie);
    EXPECT_EQ(l, liniesLogDe(obert.REPortserie));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[1].text.mid(12), QStringLiteral(" despues: 31 0D"));
}
