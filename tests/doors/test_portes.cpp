// The door panel engine against the database stand-in: the layout's reads, the pictures,
// the serial, remote and refused clicks, and the failed read.
#include "cloud/CloudTestUtil.h"
#include "core/AvisLectura.h"
#include "cloud/CloudRecords.h"
#include "doors/Portes.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/ReplyDispatcher.h"
#include "core/SerialLink.h"
#include "support/AuthEmulator.h"
#include "support/PtySimulator.h"
#include "support/RtdbStandIn.h"
#include "support/SimDevice.h"
#include <QComboBox>
#include <QDateTime>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTranslator>
#include <QWidget>
#include <QCoreApplication>
#include <gtest/gtest.h>
#include "support/ProbeLanguage.h"

using namespace korvel;
using korvel::test::fakeToken;

namespace {


// Stands in for the remote link: it keeps each published message for comparison and opens no
// connection. The fixed word "sts" turns up in the topics the remote test expects, such as
// "ssts/K0001/uid1".
class RecordingRemote : public RemoteLink {
public:
    // Topic and text are joined with "|" so that one string comparison checks both.
    void Publica_MQTT(const QString& topic, const QString& text) override { sent << topic + u'|' + text; }
    void Publica_MQTT_Array(const QString&, const QByteArray&) override {}
    QString topic_publish_cfg() const override { return QStringLiteral("cfg"); }
    QString topic_publish_sts() const override { return QStringLiteral("sts"); }
    void BConnectarMQTTClick() override {}
    void DesconnectarMQTT() override {}
    QStringList sent;
};

class PortesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.start());
        client = test::clientSignat(db.url(), QStringLiteral("uid1"), ctx.st);
        ctx.st.CodiReg = QStringLiteral("uid1");
        ctx.st.identConnectar = QStringLiteral("K0001");
        ctx.window = &window;
        panel = new QWidget(&window);
        panel->setObjectName(QStringLiteral("PEstatPortes"));
        records = std::make_unique<CloudRecords>(ctx, *client);
        portes = new Portes(ctx, *records, panel);
        portes->internet = [] { return true; };
        setMessageDlgBackend(&boxes);
    }
    void TearDown() override { setMessageDlgBackend(nullptr); }

    // Builds the whole database from raw JSON pieces. A null modul or dret leaves that record out
    // altogether, which is not the same as false. dret is pasted as it is, so "true" is a boolean
    // and "\"true\"" a text. extra goes inside the equipment's object and must therefore start
    // with a comma when it is not empty.
    void seed(const char* modul, const char* dret, const char* extra = "")
    {
        QByteArray j = "{\"Users\":{\"uid1\":{\"email\":\"ana@x.com\"";
        if (modul)
            j += QByteArray(",\"Modulos\":{\"K0001\":") + modul + "}";
        j += "}},\"Equipments\":{\"K0001\":{\"Model\":\"Puertas\"";
        if (dret)
            j += QByteArray(",\"Users\":{\"uid1\":") + dret + "}";
        j += QByteArray(extra) + "}}}";
        // The text put together is passed on as the failure message, since a slip in a piece shows
        // up only as JSON that does not load.
        ASSERT_TRUE(db.load(j)) << j.constData();
        db.requests.clear();
    }
    QWidget* c(const QString& n) { return panel->findChild<QWidget*>(n); }
    // Lists the doors not hidden as number@x: "2@64" is door 2 at x 64. This checks with one
    // comparison which doors are there and where they stand.
    QStringList shown()
    {
        QStringList out;
        for (int i = 1; i <= 4; ++i)
            if (!c(QStringLiteral("IPBoto%1").arg(i))->isHidden())
                out << QStringLiteral("%1@%2").arg(i).arg(c(QStringLiteral("IPBoto%1").arg(i))->x());
        return out;
    }
    // In these tests picture 0 goes with a user who may operate the doors, and 5 with one who may
    // not.
    int imatge(int n) { return c(QStringLiteral("IPBoto%1").arg(n))->property("ImageIndex").toInt(); }
    QStringList events()
    {
        QStringList out;
        const JValue e = db.at(QStringLiteral("Events/K0001"));
        for (const auto& [k, v] : e.members)
            out << v.member(QStringLiteral("EventId"))->text + u'|' + v.member(QStringLiteral("MessageTxt"))->text;
        return out;
    }

    RtdbStandIn db;
    Context ctx;
    QWidget window;
    QWidget* panel = nullptr;
    RecordingMessageDlg boxes;
    std::unique_ptr<CloudClient> client;
    std::unique_ptr<CloudRecords> records;
    Portes* portes = nullptr;
};

} // namespace

TEST_F(PortesTest, LayoutFollowsTheRights)
{
    const struct {
        const char* name;
        const char* modul;
        const char* dret;
        QStringList shown;
        // The doors are spread evenly around x 188: one stands at 188, two at 64 and 312, four at
        // 2, 126, 250 and 374, and each set averages 188.
        int picture;
        // With a door count the layout makes three reads: the count, the flags and the right.
        // Without one it skips the flags and makes two.
        int reads;
    } cases[] = {
        {"no record", nullptr, nullptr, {"1@188"}, 5, 2},
        {"doors 2 and 4, may operate", R"({"b1Enabled":false,"b2Enabled":true,"b4Enabled":true,"numButtonsEnabled":2})", "true",
         {"2@64", "4@312"}, 0, 3},
        {"all four, may not", R"({"b2Enabled":true,"b3Enabled":true,"b4Enabled":true,"numButtonsEnabled":4})", "false",
         {"1@2", "2@126", "3@250", "4@374"}, 5, 3},
        {"right as text", nullptr, "\"true\"", {"1@188"}, 0, 2},
    };
    for (const auto& c : cases) {
        seed(c.modul, c.dret);
        // Forgets the previous case's layout and right; without it the next call would read
        // nothing and show the old doors.
        portes->reinicia();
        portes->MostraPEstatPortes();
        EXPECT_EQ(shown(), c.shown) << c.name;
        // The door number is the first character of "2@64", which works because the doors go from
        // 1 to 4.
        for (const QString& s : c.shown)
            EXPECT_EQ(imatge(s.left(1).toInt()), c.picture) << c.name;
        EXPECT_EQ(db.requests.size(), c.reads) << c.name << " " << db.requests.join(" ; ");
        // The door count is asked for first and the right last. The count decides whether the
        // flags are read at all.
        EXPECT_TRUE(db.requests.value(0).startsWith("GET /Users/uid1/Modulos/K0001/numButtonsEnabled")) << c.name;
        EXPECT_TRUE(db.requests.last().startsWith("GET /Equipments/K0001/Users/uid1")) << c.name;
        EXPECT_EQ(portes->AgafaPotObrirPortes(), c.picture == 0) << c.name;
        // Laid out once per view: a second call reads nothing.
        db.requests.clear();
        portes->MostraPEstatPortes();
        EXPECT_TRUE(db.requests.isEmpty()) << c.name;
        EXPECT_TRUE(boxes.shown.empty()) << c.name;
    }
    // The right is held: asking it makes no request.
    db.requests.clear();
    for (int i = 0; i < 5; ++i)
        portes->AgafaPotObrirPortes();
    EXPECT_TRUE(db.requests.isEmpty());
}

TEST_F(PortesTest, NoReadWithoutIdentifierOrUser)
{
    seed(R"({"b1Enabled":true,"numButtonsEnabled":1})", "true");
    for (int k = 0; k < 2; ++k) {
        // The first round has a user but no identifier, the second an identifier but no user.
        // Either gap must stop the reads and leave door 1 alone, not operable.
        ctx.st.identConnectar = k == 0 ? QString() : QStringLiteral("K0001");
        ctx.st.CodiReg = k == 0 ? QStringLiteral("uid1") : QString();
        portes->reinicia();
        portes->MostraPEstatPortes();
        EXPECT_TRUE(db.requests.isEmpty()) << k;
        EXPECT_EQ(shown(), QStringList{"1@188"}) << k;
        EXPECT_EQ(imatge(1), 5) << k;
    }
    // A refused click without an identifier writes no record.
    ctx.st.identConnectar.clear();
    ctx.st.CodiReg = QStringLiteral("uid1");
    portes->IPBotoClick(1);
    // The event record is stored under the equipment's identifier, so without one the refusal is
    // only told in the box.
    EXPECT_TRUE(db.requests.isEmpty());
    EXPECT_EQ(boxes.count(QStringLiteral("Usuario no habilitado")), 1);
}

TEST_F(PortesTest, RefusedClickWritesTheRecordAndSendsNothing)
{
    RecordingRemote remote;
    ctx.remote = &remote;
    seed(nullptr, "false");
    portes->MostraPEstatPortes();
    // An empty link is the direct connection and "MQTT" the remote one. The refusal must come
    // before the choice between them, so both behave alike.
    for (const char* link : {"", "MQTT"}) {
        ctx.st.connex_remota = QString::fromLatin1(link);
        boxes.shown.clear();
        portes->IPBotoClick(1);
        ASSERT_EQ(boxes.shown.size(), 1u) << link;
        EXPECT_EQ(boxes.shown[0].titol, kTitolAtencio);
        EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("Usuario no habilitado"));
    }
    // In another language the box is translated, the record is not.
    test::ProbeLanguage modul;
    boxes.shown.clear();
    portes->IPBotoClick(1);
    QCoreApplication::removeTranslator(&modul);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("EN:Usuario no habilitado"));
    // Three clicks give three records: one for each link and one under the probe language. The
    // last is still in Spanish although its box began with "EN:".
    EXPECT_EQ(events(), (QStringList{"77000|Usuario no habilitado", "77000|Usuario no habilitado",
                                     "77000|Usuario no habilitado"}));
    EXPECT_TRUE(remote.sent.isEmpty());
    // ctx belongs to the fixture and outlives the local remote, so the pointer is cleared before
    // remote is destroyed.
    ctx.remote = nullptr;
}

TEST_F(PortesTest, RemoteClickFollowsTheCloudState)
{
    RecordingRemote remote;
    ctx.remote = &remote;
    ctx.st.connex_remota = QStringLiteral("MQTT");
    const struct {
        const char* name;
        const char* extra;
        // The first two cases give ButtonStatus and OpenStatus opposite values, which shows that
        // the door's own status wins. OpenStatus is used when there is no ButtonStatus: OPENING
        // counts as open and gives Tancar2. With neither, the door counts as closed and gives
        // Obrir2.
        const char* sent;
    } cases[] = {
        {"ButtonStatus OPEN", R"(,"ButtonStatus":{"2":"OPEN"},"OpenStatus":"CLOSED")", "ssts/K0001/uid1|{#Tancar2}"},
        {"ButtonStatus CLOSED", R"(,"ButtonStatus":{"2":"CLOSED"},"OpenStatus":"OPEN")", "ssts/K0001/uid1|{#Obrir2}"},
        {"OpenStatus OPENING", R"(,"OpenStatus":"OPENING")", "ssts/K0001/uid1|{#Tancar2}"},
        {"neither", "", "ssts/K0001/uid1|{#Obrir2}"},
    };
    for (const auto& c : cases) {
        seed(R"({"b2Enabled":true,"b1Enabled":false,"numButtonsEnabled":1})", "true", c.extra);
        portes->reinicia();
        portes->MostraPEstatPortes();
        remote.sent.clear();
        // Cleared after the layout's reads, so that the first request left is the one the click
        // makes for the door's state.
        db.requests.clear();
        portes->IPBotoClick(2);
        EXPECT_EQ(remote.sent, QStringList{QString::fromLatin1(c.sent)}) << c.name;
        EXPECT_TRUE(db.requests.value(0).startsWith("GET /Equipments/K0001/ButtonStatus/2")) << c.name;
        // A remote order leaves no event record from this side, unlike a serial order or a refused
        // click.
        EXPECT_TRUE(events().isEmpty()) << c.name;
    }
    ctx.remote = nullptr;
}

TEST_F(PortesTest, SerialClickWithoutAnOpenPortSendsNothingAndLogsNothing)
{
    seed(R"({"b1Enabled":true,"numButtonsEnabled":1})", "true");
    portes->MostraPEstatPortes();
    portes->IPBotoClick(1);
    // The user has the right here, so the box is about the failed sending. An order that never
    // left must not be recorded as given.
    EXPECT_EQ(boxes.count(QStringLiteral("No se ha podido enviar la orden")), 1);
    EXPECT_TRUE(events().isEmpty());
}

// On the serial link the order follows the door's state, never its caption: captions are
// in the user's language. The record is the cloud's, in Spanish with the name the panel
// records gave, whatever the labels show.
TEST_F(PortesTest, SerialOrderFollowsTheDoorStateNotItsCaption)
{
    // The simulator offers a serial device path, so a real SerialLink opens it and the orders are
    // read back at the other end.
    PtySimulator sim;
    ASSERT_TRUE(sim.start());
    ReplyDispatcher dispatcher(ctx);
    QComboBox port;
    SerialLink serial(ctx, dispatcher, &port);
    serial.selectPort(sim.devicePath());
    ASSERT_TRUE(serial.obrir(sim.devicePath()));
    ctx.serial = &serial;
    ctx.serialLink = &serial;
    seed(R"({"b1Enabled":true,"numButtonsEnabled":1})", "true");
    portes->MostraPEstatPortes();
    // Without the right a click would be refused and no order would come, so the test stops here
    // rather than waiting in the loop below.
    ASSERT_TRUE(portes->AgafaPotObrirPortes());
    auto* estat = qobject_cast<QLabel*>(c(QStringLiteral("PBoto1")));
    auto* nom = qobject_cast<QLabel*>(c(QStringLiteral("PBotoNom1")));
    const struct {
        const char* name;
        // States 3 and 2 (closed and closing) give Obrir; 1, 0, 4 and -1 (open, opening, waiting
        // and no word yet) give Tancar. Several captions contradict the state on purpose, such as
        // state 1 shown as "Cerrado".
        int paraula;
        const char* caption;   // as another language shows it
        const char* order;
        const char* record;
    } cases[] = {
        {"closed", 3, "Closed", "zq+Obrir1", "77000|Orden de abrir  Garaje"},
        {"closing", 2, "Fermeture", "zq+Obrir1", "77000|Orden de abrir  Garaje"},
        {"open, caption reading Cerrado", 1, "Cerrado", "zq+Tancar1", "77000|Orden de cerrar  Garaje"},
        {"opening", 0, "Cerrando", "zq+Tancar1", "77000|Orden de cerrar  Garaje"},
        {"waiting", 4, "Closed", "zq+Tancar1", "77000|Orden de cerrar  Garaje"},
        {"no word yet", -1, "Cerrado", "zq+Tancar1", "77000|Orden de cerrar  Garaje"},
    };
    // The state and the label get different names, so a record reading "Garaje" shows that the
    // name came from the state and not from the "Alias" on screen.
    ctx.st.nomPorta[0] = QStringLiteral("Garaje");
    nom->setText(QStringLiteral("Alias"));
    int n = 0;
    for (const auto& k : cases) {
        ctx.st.paraulaPorta[0] = k.paraula;
        estat->setText(QString::fromUtf8(k.caption));
        portes->IPBotoClick(1);
        ++n;
        QElapsedTimer t;
        t.start();
        // The order travels through the device and the event loop, so it is awaited for up to two
        // seconds. qWait keeps events running in the meantime; a plain sleep would stall both
        // ends.
        while (sim.device().commands().size() < n && t.elapsed() < 2000)
            QTest::qWait(5);
        ASSERT_EQ(sim.device().commands().size(), n) << k.name;
        EXPECT_EQ(sim.device().commands().last(), QString::fromLatin1(k.order)) << k.name;
        // Exactly one record for each click so far. The count is asserted first because last()
        // needs a list that is not empty.
        ASSERT_EQ(events().size(), n) << k.name;
        EXPECT_EQ(events().last(), QString::fromUtf8(k.record)) << k.name;
    }
    // In another language, after the door panel's reset (closed, no name): the caption is
    // translated, the order and the record are not.
    test::ProbeLanguage modul;
    portes->reinicia();
    EXPECT_EQ(estat->text(), QStringLiteral("EN:Cerrado"));
    // The last case left the state at -1, so finding 3 shows that the reset set the door to
    // closed, which makes the next order Obrir1.
    EXPECT_EQ(ctx.st.paraulaPorta[0], 3);
    EXPECT_TRUE(ctx.st.nomPorta[0].isEmpty());
    portes->IPBotoClick(1);
    QElapsedTimer t;
    t.start();
    // n is still 6 after the loop, so this waits for a seventh command, found at index 6. value(n)
    // then gives an empty string instead of failing if it never came.
    while (sim.device().commands().size() <= n && t.elapsed() < 2000)
        QTest::qWait(5);
    QCoreApplication::removeTranslator(&modul);
    EXPECT_EQ(sim.device().commands().value(n), QStringLiteral("zq+Obrir1"));
    // With no name the text ends in the two spaces that come before it.
    EXPECT_EQ(events().value(n), QStringLiteral("77000|Orden de abrir  "));
    EXPECT_TRUE(boxes.shown.empty());
    // Closed and unhooked while the link still exists; ctx outlives these locals and must not keep
    // pointers to them.
    serial.tancar();
    ctx.serial = nullptr;
    ctx.serialLink = nullptr;
}

TEST_F(PortesTest, FailedReadShowsTheBoxAndTheDefaultLayout)
{
    // The seed grants door 2 and the right, so door 1 alone with picture 5 can only come from the
    // failed read and not from the data.
    seed(R"({"b2Enabled":true,"numButtonsEnabled":1})", "true");
    db.permissionDenied = true;
    portes->MostraPEstatPortes();
    EXPECT_EQ(shown(), QStringList{"1@188"});
    EXPECT_EQ(imatge(1), 5);
    // The box is posted and not opened within the read, so the event loop has to run once before
    // it can be seen.
    QCoreApplication::processEvents();
    ASSERT_GE(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].titol, QStringLiteral("ERROR"));
    EXPECT_TRUE(boxes.shown[0].msg.endsWith(QStringLiteral("\rCompruebe la conexión a internet")));
    EXPECT_EQ(boxes.shown[0].seconds, 8);
}

// A door read the database answers with a server error: the 8 s box, and the window
// title, which named the account, says there is no internet, as after any failed read.
TEST_F(PortesTest, AFailedDoorReadEndsTheTitleInSinInternet)
{
    const struct {
        // The first three paths are the layout's reads in their order; the last is the state of
        // door 1. One path fails at a time while the others answer, so each read's own failure
        // handling is exercised.
        const char* cami;
        bool estat;   // the door state read of a click, else the layout's reads
        bool caixa;   // the read has its box (the door right has none)
    } casos[] = {
        {"Users/uid1/Modulos/K0001/numButtonsEnabled", false, true},
        {"Users/uid1/Modulos/K0001", false, true},
        {"Equipments/K0001/Users/uid1", false, false},
        {"Equipments/K0001/ButtonStatus/1", true, true},
    };
    ctx.st.Titol = QStringLiteral("Korvel WQR");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.cami);
        seed(R"({"b1Enabled":true,"numButtonsEnabled":1})", "true");
        portes->reinicia();
        // The title is set again for each case, or the text left by the previous failure would
        // satisfy the check below.
        window.setWindowTitle(QStringLiteral("Korvel WQR        Registrado por:     <ana@x.com>"));
        boxes.shown.clear();
        lecturaNuvolCorrecta(ctx.st);   // each case starts a new outage
        db.serverErrorAt = QString::fromLatin1(c.cami);
        if (c.estat)
            portes->AgafaEstatPortes(QStringLiteral("1"));
        else
            portes->MostraPEstatPortes();
        // Makes sure the read that was meant to fail was really sent; otherwise the title check
        // would be about another failure.
        EXPECT_TRUE(db.requests.join(u' ').contains(QStringLiteral("GET /") + c.cami));
        // The program's own title stays and the part naming the account gives way to the notice.
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Korvel WQR        sin internet"));
        QCoreApplication::processEvents();   // the box opens once the reader has returned
        if (c.caixa) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].titol, QStringLiteral("ERROR"));
            EXPECT_EQ(boxes.shown[0].seconds, 8);
        }
    }
    db.serverErrorAt.clear();
}

// The rights of an account signed in against the real sign-in emulator: the stand-in
// checks its identity token on every read.
TEST(PortesSignedIn, RightsOfTheEmulatorsAccount)
{
    AuthEmulator* emu = AuthEmulator::shared();
    // Without the emulator the test is skipped where that is allowed and fails elsewhere, so a
    // missing emulator cannot pass unnoticed there.
    if (!emu) {
        if (AuthEmulator::skippable())
            GTEST_SKIP() << AuthEmulator::why().toStdString();
        FAIL() << AuthEmulator::why().toStdString();
    }
    RtdbStandIn db;
    ASSERT_TRUE(db.start());
    CloudConfig cfg;
    cfg.apiKey = AuthEmulator::apiKey();
    cfg.authUrl = emu->authUrl();
    cfg.tokenUrl = emu->tokenUrl();
    cfg.databaseUrl = db.url();
    CloudClient client(cfg);
    // The time in milliseconds makes the address new on each run, so an account left in the
    // emulator by an earlier run does not clash with it.
    const QString email = QStringLiteral("doors-%1@example.com").arg(QDateTime::currentMSecsSinceEpoch());
    const QString uid = emu->createVerified(email, QStringLiteral("secret123"));
    ASSERT_FALSE(uid.isEmpty());
    QString error;
    ASSERT_TRUE(client.signIn(email, QStringLiteral("secret123"), error)) << error.toStdString();
    // Loaded only now because the user id is not known until the account exists. The single
    // arg(uid) fills both places marked %1, the user's record and the equipment's right.
    ASSERT_TRUE(db.load(QStringLiteral(R"({"Users":{"%1":{"Modulos":{"K0001":{"b3Enabled":true,"b1Enabled":false,"numButtonsEnabled":1}}}},
        "Equipments":{"K0001":{"Users":{"%1":true}}}})").arg(uid).toUtf8()));
    Context ctx;
    ctx.st.token = client.token();
    ctx.st.CodiReg = client.uid();
    ctx.st.identConnectar = QStringLiteral("K0001");
    QWidget window;
    auto* panel = new QWidget(&window);
    CloudRecords records(ctx, client);
    RecordingMessageDlg boxes;
    setMessageDlgBackend(&boxes);
    // Declared after the window, so it is destroyed before the window deletes the panel.
    Portes portes(ctx, records, panel);
    portes.MostraPEstatPortes();
    setMessageDlgBackend(nullptr);
    auto* b3 = panel->findChild<QWidget*>(QStringLiteral("IPBoto3"));
    EXPECT_FALSE(b3->isHidden());
    // Door 3 is the only one enabled, and it takes the middle place at 188 that door 1 has when
    // alone: the place depends on how many doors are shown, not on their number.
    EXPECT_EQ(b3->x(), 188);
    EXPECT_TRUE(panel->findChild<QWidget*>(QStringLiteral("IPBoto1"))->isHidden());
    EXPECT_EQ(b3->property("ImageIndex").toInt(), 0);
    EXPECT_TRUE(portes.AgafaPotObrirPortes());
    // The count, the flags and the right. Asking for the right just above added no request, as it
    // was already held.
    EXPECT_EQ(db.requests.size(), 3);
    EXPECT_TRUE(boxes.shown.empty());
    // The first read must carry the token of the real sign-in, which shows that the rights were
    // read as that account.
    EXPECT_EQ(db.tokens.value(0), client.token());
}
