/*
 * Checks the helper functions, mostly through tables of inputs and expected results: hexadecimal
 * parsing, zero trimming, time zone conversion, address and e-mail checks, key filters and the
 * internet check. The table tests share no state, and each row names its input on failure. The
 * internet checks talk to small servers on the local host, which run in the test's own thread and
 * so answer only while its event loop is being run. Both the waiting and the non-waiting form are
 * covered, including silence, refusal and a context destroyed early.
 */
#include <gtest/gtest.h>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimeZone>
#include "core/Helpers.h"

using namespace korvel;

// ---- hexadecimal parsing and leading zeros

TEST(Hextoint, Table)
{
    // One character that is not a hexadecimal digit makes the whole result 0, so "1G" is not read
    // as 1. Only the low 32 bits survive: the leading 1 of "123456789" is shifted out and
    // 0x23456789 remains, and "1FFFFFFFF" ends as 0xFFFFFFFF, which is -1 when signed.
    const struct { const char* in; qint64 out; } cases[] = {
        {"1f", 31}, {"FF", 255}, {"1G", 0}, {"", 0}, {"0", 0}, {"G1", 0},
        {"aBc", 0xABC}, {" 1", 0}, {"-1", 0}, {"0x10", 0},
        {"7FFFFFFF", 2147483647LL},
        {"80000000", -2147483648LL},     // the 32-bit accumulator keeps its sign
        {"FFFFFFFF", -1},
        {"100000000", 0},                // overflow wraps
        {"1FFFFFFFF", -1},
        {"123456789", 0x23456789},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hextoint(QString::fromLatin1(c.in)), c.out) << c.in;
}

TEST(TrimLeadingZeros, Table)
{
    // The last character is kept even when it is a zero, so "000" gives "0". Trimming stops at the
    // first other character, a space included, and later zeros stay.
    const struct { const char* in; const char* out; } cases[] = {
        {"0012", "12"}, {"000", "0"}, {"", ""}, {"0", "0"}, {"100", "100"}, {"0a0", "a0"}, {"00 1", " 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TrimLeadingZeros(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

// ---- time zones

TEST(TexteZonaHoraria, TableEndsAndOutside)
{
    // Offsets from -10 to 13 each have their own zone. Anything outside falls back to
    // Europe/Paris, which is also the entry for 1, so the result alone does not tell whether the
    // offset was known.
    const struct { int offset; const char* zone; } cases[] = {
        {-10, "Pacific/Honolulu"}, {-9, "America/Juneau"}, {-8, "America/Los_Angeles"},
        {-7, "America/Denver"}, {-6, "America/Chicago"}, {-5, "America/Bogota"},
        {-4, "America/Caracas"}, {-3, "America/Punta_Arenas"}, {-2, "America/Noronha"},
        {-1, "Atlantic/Azores"}, {0, "Europe/London"}, {1, "Europe/Paris"}, {2, "Europe/Riga"},
        {3, "Europe/Moscow"}, {4, "Asia/Dubai"}, {5, "Asia/Karachi"}, {6, "Asia/Omsk"},
        {7, "Asia/Jakarta"}, {8, "Asia/Hong_Kong"}, {9, "Asia/Seoul"}, {10, "Asia/Vladivostok"},
        {11, "Asia/Magadan"}, {12, "Antarctica/McMurdo"}, {13, "Pacific/Apia"},
        {14, "Europe/Paris"}, {-11, "Europe/Paris"}, {100, "Europe/Paris"}, {-100, "Europe/Paris"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TexteZonaHoraria(c.offset), QString::fromLatin1(c.zone)) << c.offset;
        // A name that Qt does not know would make ConvertirHoraLocal return its input unchanged,
        // so a misspelt entry has to be caught here.
        EXPECT_TRUE(QTimeZone(c.zone).isValid()) << c.zone;
    }
}

TEST(ConvertirHoraLocal, DaylightSavingIncluded)
{
    // The same zone gives different offsets over the year: Paris adds 2 hours in July and 1 in
    // January. Across the March change, one minute of UTC moves the local clock from 01:59 to
    // 03:00.
    const struct { const char* utc; const char* zone; const char* local; } cases[] = {
        {"2024-07-01T12:00:00", "Europe/Paris", "2024-07-01T14:00:00"},
        {"2024-01-15T12:00:00", "Europe/Paris", "2024-01-15T13:00:00"},
        {"2024-07-01T12:00:00", "Europe/London", "2024-07-01T13:00:00"},
        {"2024-01-15T12:00:00", "Europe/London", "2024-01-15T12:00:00"},
        {"2024-01-15T23:30:00", "Asia/Dubai", "2024-01-16T03:30:00"},
        {"2024-07-01T12:00:00", "America/Los_Angeles", "2024-07-01T05:00:00"},
        // The change itself: 01:00 UTC on the last Sunday of March.
        {"2024-03-31T00:59:00", "Europe/Paris", "2024-03-31T01:59:00"},
        {"2024-03-31T01:00:00", "Europe/Paris", "2024-03-31T03:00:00"},
    };
    for (const auto& c : cases) {
        // The text carries no zone, so Qt parses it as local time. This works because the
        // conversion reads only the date and time fields and takes them as UTC.
        const QDateTime utc = QDateTime::fromString(QString::fromLatin1(c.utc), Qt::ISODate);
        const QDateTime got = ConvertirHoraLocal(utc, QString::fromLatin1(c.zone));
        // The format holds no offset, so the comparison covers the wall clock fields alone.
        EXPECT_EQ(got.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")), QString::fromLatin1(c.local))
            << c.utc << " " << c.zone;
    }
}

TEST(ConvertirHoraLocal, FieldsReadAsUtcAndUnknownZoneUnchanged)
{
    const QDateTime naive(QDate(2024, 7, 1), QTime(12, 0), Qt::LocalTime);
    // 12:00 is read as UTC although the value is marked as local time, and Seoul is 9 hours ahead,
    // so 21:00 comes out whatever the zone of the PC running the test.
    EXPECT_EQ(ConvertirHoraLocal(naive, QStringLiteral("Asia/Seoul")).time(), QTime(21, 0));
    EXPECT_EQ(ConvertirHoraLocal(naive, QStringLiteral("No/Such_Zone")), naive);
    EXPECT_FALSE(ConvertirHoraLocal(QDateTime(), QStringLiteral("Europe/Paris")).isValid());
}

TEST(LocalDateTimeFromUTCDateTime, PcZone)
{
    const QDateTime utc(QDate(2024, 7, 1), QTime(12, 0), QTimeZone::utc());
    const QDateTime local = LocalDateTimeFromUTCDateTime(utc);
    EXPECT_EQ(local.timeSpec(), Qt::LocalTime);
    // Comparing after the way back to UTC keeps the test independent of the PC's own zone.
    EXPECT_EQ(local.toUTC(), utc);
    // The fields of a value without zone are taken as UTC.
    const QDateTime naive(QDate(2024, 7, 1), QTime(12, 0), Qt::LocalTime);
    EXPECT_EQ(LocalDateTimeFromUTCDateTime(naive).toUTC(), utc);
    EXPECT_FALSE(LocalDateTimeFromUTCDateTime(QDateTime()).isValid());
}

// ---- validators

TEST(IPIncorrecta, Table)
{
    const struct { const char* in; bool valid; } cases[] = {
        {"192.168.1.1", true},
        {"0.0.0.0", true},
        {"255.255.255.255", true},
        {"192.168.1.0/24", true},      // not anchored: the prefix length is ignored
        {"1.2.3.4.5", true},           // five dotted numbers still hold an address
        {" 8.8.8.8 ", true},
        {"192.168.1.256", false},
        {"300.1.1.1", false},
        {"10.0.0", false},
        {"abc", false},
        {"", false},
        {"a.b.c.d", false},
        {"1.2.3.4a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IPIncorrecta(QString::fromLatin1(c.in)), c.valid) << c.in;
}

TEST(EmailInCorrecte, Table)
{
    // True means that every address in the list is well formed; one bad or empty entry fails the
    // whole text. A comma or semicolon separates entries, with or without a space after it, but a
    // space at the very end is refused. The last label may have 2 to 7 letters.
    const struct { const char* in; bool valid; } cases[] = {
        {"juan@example.com", true},
        {"juan@example.com; ana@example.es", true},
        {"juan@example.com;ana@example.es", true},
        {"juan@example.com, ana@example.es", true},
        {"juan.perez@sub.example-mail.com", true},
        {"ju@x.info", true},
        {"ju_an@ex_ample.com", true},
        {"", false},
        {"a@example.com", false},                 // one character before "@"
        {"juan@example.c", false},                // one-letter top-level label
        {"juan@example.abcdefgh", false},         // more than seven
        {"juan@example.com;", false},             // empty last address
        {"juan@example.com; a@example.com", false},
        {"juan@@example.com", false},
        {"juan example.com", false},
        {".juan@example.com", false},
        {"juan@example.com ", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EmailInCorrecte(QString::fromUtf8(c.in)), c.valid) << c.in;
}

// ---- key filters

TEST(KeyFilters, AcceptanceTable)
{
    // Backspace passes all three filters, so that typed text can still be corrected. Telefon takes
    // "+" and ";" besides the digits, but neither spaces nor dashes.
    const struct { char16_t key; bool numero, hexa, telefon; } cases[] = {
        {u'\b', true, true, true},  {u'0', true, true, true},    {u'9', true, true, true},
        {u'A', false, true, false}, {u'F', false, true, false},  {u'a', false, true, false},
        {u'f', false, true, false}, {u'G', false, false, false}, {u'g', false, false, false},
        {u'+', false, false, true}, {u';', false, false, true},  {u' ', false, false, false},
        {u'-', false, false, false}, {u',', false, false, false}, {u'\0', false, false, false},
        {u'\u00e9', false, false, false},
    };
    for (const auto& c : cases) {
        const QChar k(c.key);
        EXPECT_EQ(acceptsKey(KeyFilter::Numero, k), c.numero) << int(c.key);
        EXPECT_EQ(acceptsKey(KeyFilter::Hexa, k), c.hexa) << int(c.key);
        EXPECT_EQ(acceptsKey(KeyFilter::Telefon, k), c.telefon) << int(c.key);
    }
}

// ---- internet check

// A one-shot local HTTP server: answers every request with the given status line,
// or keeps silent when it is empty.
class LocalHttp : public QTcpServer {
public:
    explicit LocalHttp(QByteArray status) : status_(std::move(status))
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal can stand for several waiting connections, so the loop takes them until
            // none is left.
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // The blank line marks the end of the request headers. With an empty status
                    // nothing is written and the socket stays open, which leaves the client to run
                    // into its own timeout.
                    if (s->readAll().contains("\r\n\r\n") && !status_.isEmpty()) {
                        ++requests;
                        s->write("HTTP/1.1 " + status_ + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                        s->disconnectFromHost();
                    }
                });
            }
        });
        // Port 0 lets the system pick a free port, so url() is meaningful only after this call.
        listen(QHostAddress::LocalHost, 0);
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/check").arg(serverPort()); }
    // Counts answered requests only; a silent server stays at 0.
    int requests = 0;

private:
    QByteArray status_;
};

TEST(ConnexioInternet, AnyHttpAnswerCounts)
{
    for (const QByteArray& status : {QByteArray("200 OK"), QByteArray("404 Not Found"), QByteArray("301 Moved"),
                                    QByteArray("500 Internal Server Error")}) {
        LocalHttp server(status);
        // The server lives in this same thread, so the call must keep handling events while it
        // waits, or the answer could never be sent.
        EXPECT_TRUE(ConnexioInternet(server.url(), 3000)) << status.constData();
        // One request per check, for the error and redirect statuses too: any HTTP answer is
        // enough and nothing is retried.
        EXPECT_EQ(server.requests, 1);
    }
}

TEST(ConnexioInternet, NoAnswerIsFalse)
{
    EXPECT_FALSE(ConnexioInternet(QString()));
    EXPECT_FALSE(ConnexioInternet(QStringLiteral("   ")));

    quint16 freePort;
    {
        // Borrows a free port and gives it up at the end of the block, so that a connection to it
        // is refused.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        freePort = probe.serverPort();
    }
    EXPECT_FALSE(ConnexioInternet(QStringLiteral("http://127.0.0.1:%1/").arg(freePort), 2000));

    LocalHttp silent{QByteArray()};
    // Here the 300 ms limit decides: the connection is accepted, but no answer ever comes.
    EXPECT_FALSE(ConnexioInternet(silent.url(), 300));
}

// The check without waiting: the call returns at once and the answer comes once, later.
TEST(ConnexioInternet, WithoutWaiting)
{
    quint16 freePort;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        freePort = probe.serverPort();
    }
    // Both servers are declared outside the loop because their addresses are used by the table and
    // again by the last part of the test.
    LocalHttp ok("404 Not Found"), silent{QByteArray()};
    const struct {
        const char* what;
        QString url;
        int timeoutMs;
        bool answered;
    } cases[] = {
        {"an answer", ok.url(), 3000, true},
        {"no url", QString(), 3000, false},
        {"refused", QStringLiteral("http://127.0.0.1:%1/").arg(freePort), 2000, false},
        {"silent", silent.url(), 300, false},
    };
    for (const auto& c : cases) {
        QObject context;
        QList<bool> told;
        ConnexioInternetAsync(c.url, &context, [&](bool a) { told << a; }, c.timeoutMs);
        // Holds for the missing url as well: even an answer known at once is not given from inside
        // the call.
        EXPECT_TRUE(told.isEmpty()) << c.what;
        QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), c.timeoutMs + 2000);
        // Leaves time for a second answer to arrive, which would make the list longer than the
        // single expected entry.
        QTest::qWait(50);
        EXPECT_EQ(told, QList<bool>{c.answered}) << c.what;
    }
    // The context gone first: nothing is told.
    bool told = false;
    {
        // The context dies at the end of this block, before the 100 ms limit is up. The 300 ms
        // wait below runs well past that limit, so a late answer would be seen; told is declared
        // outside because the callback refers to it.
        QObject context;
        ConnexioInternetAsync(silent.url(), &context, [&](bool) { told = true; }, 100);
    }
    QTest::qWait(300);
    EXPECT_FALSE(told);
}

