// The cloud client and the main window's reads against the database stand-in.
#include "CloudTestUtil.h"
#include "cloud/CloudClient.h"
#include "cloud/CloudRecords.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/Timing.h"
#include "support/ResidentMemory.h"
#include "support/RtdbStandIn.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace korvel;
using korvel::test::fakeToken;

namespace {

class CloudClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.start());
        client = test::clientSignat(db.url(), QStringLiteral("uid1"), ctx.st);
        ctx.st.Titol = QStringLiteral("WQR");
        // The record reader reports a lost connection in the title of the window held by the
        // context, which the failure test reads back.
        ctx.window = &window;
        records = std::make_unique<CloudRecords>(ctx, *client);
        setMessageDlgBackend(&boxes);
    }
    void TearDown() override
    {
        setMessageDlgBackend(nullptr);
        // A test that stops at a failed ASSERT does not reach its own reset, so the time scale is
        // put back here for the next one.
        setTimeScale(1.0);
    }
    // Reads a node and returns it as JSON text, so a whole result, member order included, is
    // compared at once. It uses EXPECT because a fatal assertion cannot be used in a function that
    // returns a value.
    QString get(const QStringList& segs, const CloudQuery& q = {})
    {
        JValue v;
        QString e;
        EXPECT_TRUE(client->get(segs, q, v, e)) << e.toStdString();
        return QString::fromUtf8(v.toJson());
    }

    RtdbStandIn db;
    Context ctx;
    QWidget window;
    RecordingMessageDlg boxes;
    std::unique_ptr<CloudClient> client;
    std::unique_ptr<CloudRecords> records;
};

TEST_F(CloudClientTest, SegmentsArePercentEncoded)
{
    // Characters with a meaning of their own in a URL. Sent raw, the "?" in the third name would
    // end the path and turn "x=1" into a query.
    const QStringList names = {QStringLiteral("Año Nuevo"), QStringLiteral("a,b"), QStringLiteral("50% & ?x=1"),
                               QStringLiteral("q\"uote")};
    for (const QString& n : names) {
        JValue o = JValue::object();
        o.set(QStringLiteral("KeyCom"), JValue::str(n));
        QString e;
        ASSERT_TRUE(client->patch({QStringLiteral("Companies"), n}, o, e)) << e.toStdString();
        EXPECT_EQ(db.at(QStringLiteral("Companies/") + n + QStringLiteral("/KeyCom")).text, n);
        EXPECT_EQ(get({QStringLiteral("Companies"), n, QStringLiteral("KeyCom")}), QString::fromUtf8(JValue::str(n).toJson()));
    }
    EXPECT_TRUE(db.requests.last().startsWith(QStringLiteral("GET /Companies/q\"uote/KeyCom.json")));
}

TEST_F(CloudClientTest, MembersComeInServiceOrder)
{
    // Names that are whole numbers come first, by value: -1, 2, 10, where text order would put 10
    // before 2. The rest follow by character code, so B precedes a.
    ASSERT_TRUE(db.load(R"({"N":{"b":1,"10":2,"a":3,"2":4,"-1":5,"B":6}})"));
    EXPECT_EQ(records->GetSynchRTDB(QStringLiteral("N")), QStringLiteral("-1: 5\r2: 4\r10: 2\rB: 6\ra: 3\rb: 1\r"));
}

TEST_F(CloudClientTest, PatchMergesPostPushesInOrderDeleteRemoves)
{
    ASSERT_TRUE(db.load(R"({"Users":{"u":{"keep":"k","over":"old"}}})"));
    JValue o = JValue::object();
    o.set(QStringLiteral("over"), JValue::str(QStringLiteral("new")));
    o.set(QStringLiteral("n"), JValue::number(QStringLiteral("7")));
    QString e;
    ASSERT_TRUE(client->patch({QStringLiteral("Users"), QStringLiteral("u")}, o, e));
    // The patch replaces "over", adds "n" and leaves "keep" as it was.
    EXPECT_EQ(db.jsonAt(QStringLiteral("Users/u")), QStringLiteral(R"({"keep":"k","n":7,"over":"new"})"));

    QStringList keys;
    // Thirty posts in quick succession, whose generated keys must sort in the order in which they
    // were made.
    for (int i = 0; i < 30; ++i) {
        JValue r = JValue::object();
        r.set(QStringLiteral("i"), JValue::number(QString::number(i)));
        QString key;
        ASSERT_TRUE(client->post({QStringLiteral("Events"), QStringLiteral("K1")}, r, e, &key));
        EXPECT_EQ(key.size(), 20);
        keys << key;
    }
    QStringList sorted = keys;
    // Compares the UTF-8 bytes, so the check does not depend on locale rules.
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.toUtf8() < b.toUtf8(); });
    EXPECT_EQ(sorted, keys);
    const JValue ev = db.at(QStringLiteral("Events/K1"));
    ASSERT_EQ(ev.members.size(), 30u);
    EXPECT_EQ(ev.members.back().second.member(QStringLiteral("i"))->text, QStringLiteral("29"));

    ASSERT_TRUE(client->remove({QStringLiteral("Events"), QStringLiteral("K1")}, e));
    // K1 was the only child of Events, so its parent disappears with it: a node without children
    // does not exist.
    EXPECT_TRUE(db.at(QStringLiteral("Events")).isNull());
    EXPECT_EQ(records->GetSynchRTDB(QStringLiteral("Events/K1")), QString());
    // Reading a missing node gives an empty text without an error, which is what sets it apart
    // from a failed read.
    EXPECT_TRUE(ctx.st.ErrorFirebase.isEmpty());
}

TEST_F(CloudClientTest, QueriesFilterAndLimit)
{
    ASSERT_TRUE(db.load(R"({"Equipments":{"K1":{"Company":"ACME","Installer":"i"},"K2":{"Company":"Otra"},
                           "K3":{"Company":"ACME"}},
                           "Events":{"K":{"-a":{"Created":"2024-01-03"},"-b":{"Created":"2024-01-01"},
                           "-c":{"Created":"2024-01-02"}}}})"));
    // Query values are JSON, so the quotation marks belong to the values themselves.
    EXPECT_EQ(get({QStringLiteral("Equipments")}, {{QStringLiteral("orderBy"), QStringLiteral("\"Company\"")},
                                                   {QStringLiteral("equalTo"), QStringLiteral("\"ACME\"")}}),
              QStringLiteral(R"({"K1":{"Company":"ACME","Installer":"i"},"K3":{"Company":"ACME"}})"));
    // Ordered by Created the entries are -b, -c, -a, and the last two are kept. The reply lists
    // them by key, which puts -a before -c although its date is later.
    EXPECT_EQ(records->GetSynchRTDBHistoric(QStringLiteral("Events/K"), QStringLiteral("2")),
              QStringLiteral("-a: {\"Created\":\"2024-01-03\"}\r-c: {\"Created\":\"2024-01-02\"}\r"));
    EXPECT_TRUE(db.requests.last().contains(QStringLiteral("orderBy=\"Created\" limitToLast=2")));
    db.indexes = {QStringLiteral("Company")};
    JValue v;
    QString e;
    EXPECT_FALSE(client->get({QStringLiteral("Events"), QStringLiteral("K")},
                             {{QStringLiteral("orderBy"), QStringLiteral("\"Created\"")}}, v, e));
    EXPECT_TRUE(e.startsWith(QStringLiteral("Index not defined"))) << e.toStdString();
}

TEST_F(CloudClientTest, FailuresEndInErrorFirebase)
{
    ASSERT_TRUE(db.load(R"({"Versions":{"PCNewVersionAvailable":"2.4.03.15"}})"));
    const struct {
        const char* name;
        std::function<void(RtdbStandIn&)> arm;
        const char* clientError;
    } cases[] = {
        {"permission denied", [](RtdbStandIn& d) { d.permissionDenied = true; }, "Permission denied"},
        {"expired token, no refresh possible", [](RtdbStandIn& d) { d.expiredAnswers = 5; }, "Auth token is expired"},
        {"offline", [](RtdbStandIn& d) { d.offline = true; }, "12007"},
        {"slow answer beyond the time-out", [](RtdbStandIn& d) { d.slowMs = 400; }, "12007"},
    };
    for (const auto& c : cases) {
        // Each case gets its own peer, so a fault armed for one does not carry over to the next.
        RtdbStandIn peer;
        ASSERT_TRUE(peer.start());
        peer.load(R"({"Versions":{"PCNewVersionAvailable":"2.4.03.15"}})");
        c.arm(peer);
        client->setConfig(test::dbOnly(peer.url()));
        // Must precede the reads: the 400 ms of the slow case exceed the time-out only once it has
        // been scaled down.
        setTimeScale(0.01);   // 15 s time-out -> 150 ms
        // Error text and title are emptied so that each case has to produce them itself.
        ctx.st.ErrorFirebase.clear();
        window.setWindowTitle(QString());
        JValue v;
        QString e;
        QElapsedTimer t;
        t.start();
        // The direct call keeps the specific cause, while the read through CloudRecords below
        // turns all four causes into the same message and title.
        EXPECT_FALSE(client->get({QStringLiteral("Versions")}, {}, v, e)) << c.name;
        EXPECT_LT(t.elapsed(), 3000) << c.name;
        EXPECT_TRUE(e.contains(QString::fromLatin1(c.clientError))) << c.name << ": " << e.toStdString();
        EXPECT_EQ(records->GetSynchRTDB(QStringLiteral("Versions/PCNewVersionAvailable")), QString()) << c.name;
        EXPECT_EQ(ctx.st.ErrorFirebase, QStringLiteral("Error de conexión con el servidor\r")) << c.name;
        EXPECT_EQ(window.windowTitle(), QStringLiteral("WQR        sin internet")) << c.name;
        setTimeScale(1.0);
    }
}

TEST_F(CloudClientTest, NotConfiguredFailsAtOnce)
{
    CloudConfig none;
    CloudClient c(none);
    // A session is set so that the missing configuration, not a missing sign-in, is what makes the
    // calls fail.
    c.setSession(fakeToken(QStringLiteral("u")), QString(), QStringLiteral("u"));
    JValue v;
    QString e;
    EXPECT_FALSE(c.get({QStringLiteral("Versions")}, {}, v, e));
    EXPECT_EQ(e, kSinConfigurar);
    EXPECT_FALSE(c.signIn(QStringLiteral("a@b.c"), QStringLiteral("secret"), e));
    EXPECT_EQ(e, kSinConfigurar);
    EXPECT_TRUE(db.requests.isEmpty());
}

TEST_F(CloudClientTest, ARequestStartedWhileAnotherWaitsKeepsBothAnswers)
{
    ASSERT_TRUE(db.load(R"({"A":"first","B":"second"})"));
    db.slowMs = 200;
    QString inner;
    // Fires while the outer read is still waiting for its 200 ms answer, since the client lets the
    // event loop run meanwhile. The second read thus starts inside the first, and neither may take
    // the other's answer.
    QTimer::singleShot(20, [&] {
        JValue v;
        QString e;
        client->get({QStringLiteral("B")}, {}, v, e);
        inner = v.text;
    });
    JValue v;
    QString e;
    ASSERT_TRUE(client->get({QStringLiteral("A")}, {}, v, e)) << e.toStdString();
    EXPECT_EQ(v.text, QStringLiteral("first"));
    EXPECT_EQ(inner, QStringLiteral("second"));
}

TEST_F(CloudClientTest, SeedFileLoadsAWholeTree)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seed.json"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"Equipments":{"K1":{"Company":"ACME","Empty":{}}},"Versions":{"PCNewVersionAvailable":"2.4.03.15"}})");
    f.close();
    ASSERT_TRUE(db.loadFile(path));
    // The seed's "Empty" member is absent because an object without children is not stored.
    EXPECT_EQ(records->GetSynchRTDB(QStringLiteral("Equipments/K1")), QStringLiteral("Company: \"ACME\"\r"));
    EXPECT_FALSE(db.loadFile(dir.filePath(QStringLiteral("missing.json"))));
}

TEST_F(CloudClientTest, TokenNeverInTheRequestLog)
{
    get({QStringLiteral("X")});
    ASSERT_FALSE(db.requests.isEmpty());
    EXPECT_FALSE(db.requests.last().contains(client->token()));
    // Shows that the token was sent; without this, its absence from the log would prove little.
    EXPECT_EQ(db.tokens.last(), client->token());
}

} // namespace

namespace {
// An HTTP peer answering every request with a 300 MB body, written as the client takes
// it, with or without its length in the headers.
class HugeAnswer : public QObject {
public:
    explicit HugeAnswer(bool withLength) : withLength_(withLength)
    {
        // Port 0 lets the system choose a free port, which url() then reports.
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied.
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                s->setParent(this);
                connect(s, &QTcpSocket::readyRead, this, [this, s] { start(s); });
                connect(s, &QTcpSocket::bytesWritten, this, [this, s] { more(s); });
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
    qint64 sent = 0;      // on the last request's connection
    // Highest resident memory in KB, sampled at each call of more(). It covers the client too, as
    // both run in one process.
    qint64 rssMost = 0;

private:
    void start(QTcpSocket* s)
    {
        s->readAll();
        // readyRead can fire several times for one request; the mark on the socket makes sure that
        // the answer begins once.
        if (s->property("started").toBool())
            return;
        s->setProperty("started", true);
        sent = 0;
        QByteArray h = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n";
        // With the length in the headers the client can refuse before the body; without it, it has
        // to count what arrives.
        if (withLength_)
            h += "Content-Length: " + QByteArray::number(kTotal) + "\r\n";
        s->write(h + "\r\n\"");
        more(s);
    }
    // Sends the next piece whenever the socket has passed some on. At most about 1.25 MiB waits
    // here (a 1 MiB limit plus one 256 KiB piece), so sent follows closely what the client really
    // takes.
    void more(QTcpSocket* s)
    {
        rssMost = std::max(rssMost, test::residentKb());
        if (!s->property("started").toBool() || sent >= kTotal || s->bytesToWrite() > (1 << 20))
            return;
        const QByteArray piece(256 << 10, 'a');
        s->write(piece);
        sent += piece.size();
    }
    // 314,572,800 bytes. It must stay well above twice kMaxResposta, or a low value of sent would
    // no longer show that the client broke off.
    static constexpr qint64 kTotal = 300ll << 20;
    bool withLength_;
    QTcpServer server_;
};
} // namespace

// An answer far beyond any real one is refused as a connection failure, without taking
// it all in: memory stays under twice the bound.
TEST_F(CloudClientTest, AHugeAnswerIsAConnectionFailure)
{
    for (bool withLength : {true, false}) {
        SCOPED_TRACE(withLength ? "with its length" : "length unknown");
        HugeAnswer peer(withLength);
        client->setConfig(test::dbOnly(peer.url()));
        ctx.st.ErrorFirebase.clear();
        JValue v;
        QString e;
        // Measured before the read, so that only the growth during it is held against the bound.
        const qint64 rss0 = test::residentKb();
        EXPECT_FALSE(client->get({QStringLiteral("Equipments")}, {}, v, e));
        EXPECT_TRUE(e.contains(kFalloConexio)) << e.toStdString();
        EXPECT_LT((peer.rssMost - rss0) * 1024, 2 * kMaxResposta);
        // Checked before the second read below, which opens a new connection and sets sent back to
        // zero.
        EXPECT_LT(peer.sent, 2 * kMaxResposta);
        // Without a stated length the client cannot know the answer is too big until it has passed
        // the bound.
        if (!withLength) {
            EXPECT_GT(peer.sent, kMaxResposta);
        }
        EXPECT_EQ(records->GetSynchRTDB(QStringLiteral("Equipments")), QString());
        EXPECT_EQ(ctx.st.ErrorFirebase, QStringLiteral("Error de conexión con el servidor\r"));
    }
}
