// The order pattern and the output toggle against the simulated communicator on a
// pseudo-terminal, a recording remote link and the cloud database stand-in.
#include "cloud/CloudRecords.h"
#include "cloud/CloudTestUtil.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/ReplyDispatcher.h"
#include "core/SerialLink.h"
#include "core/ui/Ui.h"
#include "monitor/PanelOrders.h"
#include "monitor/StatusPage.h"
#include "support/PtySimulator.h"
#include "support/RtdbStandIn.h"
#include "support/SimDevice.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace korvel;

namespace {

// Takes the place of the MQTT client. Texts for the status topic are recorded in sts, while a
// publish on another topic reports success and leaves no trace. With accepta false nothing is
// recorded and the caller sees the failure in the return value.
struct StsRemote : RemoteLink {
    QStringList sts;       // accepted on the status topic
    bool accepta = true;   // the connected client takes the publish
    void Publica_MQTT(const QString& topic, const QString& text) override { publicaComprovat(topic, text); }
    bool publicaComprovat(const QString& topic, const QString& text) override
    {
        if (!accepta)
            return false;
        if (topic == topic_publish_sts())
            sts << text;
        return true;
    }
    void Publica_MQTT_Array(const QString&, const QByteArray&) override {}
    QString topic_publish_cfg() const override { return QStringLiteral("scfg/KV1/."); }
    QString topic_publish_sts() const override { return QStringLiteral("ssts/KV1/."); }
    void BConnectarMQTTClick() override {}
    void DesconnectarMQTT() override {}
};

// Records every box, with how many database requests had been made when it showed.
struct Boxes : RecordingMessageDlg {
    RtdbStandIn* db = nullptr;
    QList<int> requestsAt;
    int show(const DlgRequest& r) override
    {
        // Noted before the box is recorded, so the count tells what had already been sent to the
        // database when the box appeared. Entry i belongs to shown[i] only while both lists are
        // cleared together.
        requestsAt << (db ? int(db->requests.size()) : 0);
        return RecordingMessageDlg::show(r);
    }
};

class OrdersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setTimeScale(0.01);
        ASSERT_TRUE(db.start());
        client = std::make_unique<CloudClient>(test::dbOnly(db.url()));
        client->setSession(test::fakeToken(QStringLiteral("uid1")), QString(), QStringLiteral("uid1"));
        ctx.st.token = client->token();
        ctx.st.CodiReg = QStringLiteral("uid1");
        ctx.st.EmpresaEmail = QStringLiteral("ana@example.com");
        ctx.st.EmpresaNickname = QStringLiteral("Ana");
        ctx.st.identConnectar = QStringLiteral("KV1");
        // The state in which orders are accepted: panel link at 2 and the communicator present.
        // Tests lower one of these at a time, or set equipdesconnectat, to provoke a refusal.
        ctx.st.connex_korvel_Agui = 2;
        ctx.st.circuit = true;
        ctx.window = &root;
        root.resize(400, 200);
        auto* act = new QFrame(&root);
        act->setObjectName(QStringLiteral("PESActivades"));
        // ActivarSortida hands the keyboard focus to this frame, which a frame with the default
        // policy is not meant to receive; OutputToggle checks it.
        act->setFocusPolicy(Qt::StrongFocus);
        // The four output boxes are found by name, ES1 to ES4. Their text is what the confirmation
        // question and, without a kNomSortida property, the event record call the output.
        for (int i = 1; i <= 4; ++i) {
            auto* e = new QLineEdit(QStringLiteral("Salida %1").arg(i), act);
            e->setObjectName(QStringLiteral("ES%1").arg(i));
            e->setProperty("Tag", i);
        }
        records = std::make_unique<CloudRecords>(ctx, *client);
        // Owned by root, hence the plain pointer. root is declared after ctx and records, so
        // orders is deleted while both are still alive.
        orders = new PanelOrders(ctx, records.get(), &root);
        // Reads the fixture's flag at each call, so a test can take the internet away halfway
        // through.
        orders->internet = [this] { return internet; };
        boxes.db = &db;
        setMessageDlgBackend(&boxes);
    }
    void TearDown() override
    {
        // The backend is global and boxes dies with the fixture, so it has to be unset before the
        // next test shows a box.
        setMessageDlgBackend(nullptr);
        if (serial) {
            serial->tancar();
            // ctx outlives serial, so the pointer is cleared here and not left pointing to a
            // destroyed link.
            ctx.serial = nullptr;
        }
        qunsetenv("KORVEL_EXTRA_PORTS");
    }

    // The serial link on the simulated communicator.
    void serie()
    {
        // The simulator comes first because its device path exists only once it runs. The path is
        // then put in the environment before the link is created, selected and opened. An empty
        // connex_remota at the end is what routes orders to the serial port.
        ASSERT_TRUE(sim.start());
        qputenv("KORVEL_EXTRA_PORTS", sim.devicePath().toLocal8Bit());
        dispatcher = std::make_unique<ReplyDispatcher>(ctx);
        serial = std::make_unique<SerialLink>(ctx, *dispatcher, &port);
        serial->selectPort(sim.devicePath());
        ASSERT_TRUE(serial->obrir(sim.devicePath()));
        ctx.serial = serial.get();
        ctx.st.connex_remota.clear();
    }
    void remot()
    {
        ctx.remote = &remote;
        // This value alone decides the route. A test that has opened the serial link can switch
        // between both links by changing it, without closing anything.
        ctx.st.connex_remota = QStringLiteral("MQTT");
    }
    // The commands the simulator received (waits a little for them to arrive).
    QStringList rebut(int n)
    {
        QElapsedTimer t;
        t.start();
        // Returns early once n commands are in and gives up after 2 seconds, so a lost command
        // fails the comparison and does not hang the test. qWait keeps the event loop running
        // meanwhile.
        while (sim.device().commands().size() < n && t.elapsed() < 2000)
            QTest::qWait(5);
        // A little extra time for a command too many to arrive. The whole list is returned, so an
        // order sent twice fails the comparison as well.
        QTest::qWait(20);
        return sim.device().commands();
    }
    QStringList missatges() const
    {
        QStringList m;
        const JValue ev = db.at(QStringLiteral("Events/KV1"));
        for (const auto& kv : ev.members)
            m << kv.second.member(QStringLiteral("MessageTxt"))->text + u'|' + kv.second.member(QStringLiteral("EventId"))->text;
        return m;
    }
    void clic(QWidget* w, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseClick(w, b, Qt::NoModifier, QPoint(2, 2));
    }

    RtdbStandIn db;
    std::unique_ptr<CloudClient> client;
    std::unique_ptr<CloudRecords> records;
    Context ctx;
    QWidget root;
    PanelOrders* orders = nullptr;
    Boxes boxes;
    StsRemote remote;
    PtySimulator sim;
    QComboBox port;
    std::unique_ptr<ReplyDispatcher> dispatcher;
    std::unique_ptr<SerialLink> serial;
    bool internet = true;
};

const QString kSi = QStringLiteral("     Sí    ");

// A handler called directly: the handler is a template argument, so no pointer to a
// member function is called at run time.
using Crida = void (*)(PanelOrders&);
template <PanelOrders::Handler H>
void crida(PanelOrders& o)
{
    (o.*H)();
}

// One row per order handler. The word is stored without framing, because serial wraps it as
// "zq+ord=Test" and the remote link as "{#Test}". The text serves twice, as the event record and
// as the message of the information box.
struct Cas {
    const char* name;
    Crida h;
    const char* word;
    const char* question;   // null: none
    const char* text;       // null: no record, no box
    bool silentRefusal;
};
// Words are compared with their exact case: the general siren order sends "ActiveSir" and the
// CCD-100 one "Activesir". SBRearmeClick is left out because its 3-second rule needs a controlled
// clock; RearmGuard covers it.
const Cas kVariants[] = {
    {"re-arm A", &crida<&PanelOrders::SRearmeID3000MouseDown>, "Rearme", "¿Está seguro que quiere Rearmar la Central?",
     "Rearmando la Central desde PC", false},
    {"re-arm B", &crida<&PanelOrders::PResetClick>, "Rearme", "¿Está seguro que quiere hacer Reset a la Central?",
     "Reset a la Central desde PC", false},
    {"replacement", &crida<&PanelOrders::SBReposicioClick>, "Repos", nullptr, "Reposición de la Central desde PC", false},
    {"buzzer", &crida<&PanelOrders::SBSilenciClick>, "Silenbuz", "¿Está seguro que quiere silenciar el zumbador?",
     "Silenciar zumbador desde PC", false},
    {"buzzer acknowledge", &crida<&PanelOrders::PAD300SilenciarZumClick>, "Silenbuz", nullptr, "    Enterado    ", false},
    {"sirens", &crida<&PanelOrders::PSirenesClick>, "Silensir", "¿Está seguro que quiere silenciar la sirena?",
     "Silenciar sirena desde PC", false},
    {"sirens Cofem", &crida<&PanelOrders::PCofemSilenciarSirenesClick>, "Silensir",
     "¿Está seguri que quiere silenciar/activar la sirena?", "Silenciar sirena desde PC", false},
    {"sound sirens", &crida<&PanelOrders::PDisparSirenesClick>, "ActiveSir", nullptr, "Disparo sirena desde PC", false},
    {"sound sirens CCD-100", &crida<&PanelOrders::BDetnovActivarSirenesMouseDown>, "Activesir", nullptr,
     "Activar sirenas desde PC", false},
    {"evacuate", &crida<&PanelOrders::PAD600EvacuacioClick>, "Evacuacio", nullptr, "Evacuación manual desde PC", false},
    {"connect", &crida<&PanelOrders::PConnectarClick>, "Connex", nullptr, nullptr, false},
    {"test", &crida<&PanelOrders::PProvaClick>, "Test", nullptr, nullptr, true},
};

} // namespace

TEST_F(OrdersTest, EveryVariantOnBothLinks)
{
    serie();
    for (const Cas& c : kVariants) {
        // Both links stay available through the loop and only connex_remota changes, so an order
        // that took the wrong route would miss its list.
        for (bool remote_ : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (remote_ ? " remote" : " serial"));
            if (remote_)
                remot();
            else
                ctx.st.connex_remota.clear();
            boxes.shown.clear();
            boxes.requestsAt.clear();
            // Refilled for each run, so an answer left from the previous variant cannot confirm
            // this one.
            boxes.answers = {mbOk};
            sim.device().clearCommands();
            remote.sts.clear();
            const int abans = int(db.requests.size());
            c.h(*orders);
            // Index of the information box. Without a question it is box 0; with one, the question
            // takes that place and the information box is number 1.
            int b = 0;
            if (c.question) {
                ASSERT_GT(boxes.shown.size(), 0u);
                EXPECT_EQ(boxes.shown[0].titol, QStringLiteral("CONFIRMACION"));
                EXPECT_EQ(boxes.shown[0].msg, QString::fromUtf8(c.question));
                EXPECT_EQ(boxes.shown[0].captions, (QStringList{kSi, QStringLiteral(" Cancelar ")}));
                b = 1;
            }
            if (remote_)
                EXPECT_EQ(remote.sts, QStringList{QStringLiteral("{#") + QString::fromLatin1(c.word) + u'}'});
            else
                EXPECT_EQ(rebut(1), QStringList{QStringLiteral("zq+ord=") + QString::fromLatin1(c.word)});
            if (c.text) {
                ASSERT_EQ(boxes.shown.size(), size_t(b + 1));
                EXPECT_EQ(boxes.shown[b].titol, QStringLiteral("  "));
                EXPECT_EQ(boxes.shown[b].msg, QString::fromUtf8(c.text));
                EXPECT_EQ(boxes.shown[b].seconds, 5);
                EXPECT_EQ(boxes.requestsAt[b], abans + 1);   // the record before the box
                // For the buzzer row the full path is: the question, the word Silenbuz on the
                // link, the record "Silenciar zumbador desde PC|77000", and last the box with the
                // same text. Exactly one request may have been made by the time that box shows.
                EXPECT_EQ(missatges().last(), QString::fromUtf8(c.text) + QStringLiteral("|77000"));
            } else {
                // Connect and test send their word and do nothing else: no box and no database
                // request.
                EXPECT_EQ(boxes.shown.size(), size_t(b));
                EXPECT_EQ(int(db.requests.size()), abans);
            }
        }
    }
    // Refusals: panel link at 0 and 1, and a cloud snapshot.
    for (const Cas& c : kVariants) {
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(std::string(c.name) + " refused " + std::to_string(k));
            // k = 0 and k = 1 are the panel link values below 2; k = 2 has a good link but a cloud
            // snapshot on screen, which is enough to refuse. The flag is set again on each pass,
            // so it does not leak into the next variant.
            ctx.st.connex_korvel_Agui = k < 2 ? k : 2;
            ctx.st.equipdesconnectat = k == 2;
            boxes.shown.clear();
            remote.sts.clear();
            const int abans = int(db.requests.size());
            c.h(*orders);
            EXPECT_TRUE(remote.sts.isEmpty());
            EXPECT_EQ(int(db.requests.size()), abans);
            if (c.silentRefusal) {
                EXPECT_TRUE(boxes.shown.empty());
            } else {
                // Exactly one box, also for variants that normally ask: the refusal comes before
                // the question. The route is still MQTT from the loop above, so an empty sts shows
                // that nothing was sent.
                ASSERT_EQ(boxes.shown.size(), 1u);
                EXPECT_EQ(boxes.shown[0].titol, QStringLiteral("  ¡ ATENCIÓN !"));
                EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("Central no conectada"));
                EXPECT_EQ(boxes.shown[0].seconds, 5);
                EXPECT_EQ(boxes.shown[0].type, DlgType::Warning);
            }
        }
    }
}

TEST_F(OrdersTest, ZoneButtonsAndCofemText)
{
    remot();
    QLabel shape;
    // The zone number comes from the sender. This one has a "Tag", so 7 gives BotoZona7; the
    // second label has none, and its text "12" is used.
    shape.setProperty("Tag", 7);
    orders->SPZ1MouseDown(&shape);
    QLabel label(QStringLiteral("12"));
    orders->LZ1MouseDown(&label);
    EXPECT_EQ(remote.sts, (QStringList{QStringLiteral("{#BotoZona7}"), QStringLiteral("{#BotoZona12}")}));
    EXPECT_EQ(missatges(), (QStringList{QStringLiteral("Activar modo pruebas/anulado desde PC|77000"),
                                        QStringLiteral("Activar modo pruebas/anulado desde PC|77000")}));
    // With this lamp at 1 the Cofem order is announced as activating the sirens. EveryVariant has
    // no such lamp and gets the silencing text from the same handler.
    auto* lamp = new QLabel(&root);
    lamp->setObjectName(QStringLiteral("SLSilenSir"));
    lamp->setProperty("Tag", 1);
    boxes.answers = {mbOk};
    orders->PCofemSilenciarSirenesClick();
    EXPECT_EQ(boxes.shown.back().msg, QStringLiteral("Activar sirenas desde PC"));
    EXPECT_EQ(missatges().last(), QStringLiteral("Activar sirenas desde PC|77000"));
}

TEST_F(OrdersTest, SendsThatFailGiveTheErrorBoxAndNoRecord)
{
    const struct {
        const char* name;
        int link;   // 0 closed serial port, 1 MQTT client not connected, 2 another link value
    } cases[] = {{"closed serial port", 0}, {"MQTT not connected", 1}, {"other link", 2}};
    // Tells that the serial link's own failure handling ran, next to the error box of the order.
    bool resets = false;
    QObject::connect(&ctx, &Session::screensReset, [&] { resets = true; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.link == 0) {
            serie();
            // ctx.serial still points to the link, so the order takes the serial route and fails
            // on the write.
            serial->tancar();
        } else if (c.link == 1) {
            remot();
            remote.accepta = false;
        } else {
            ctx.st.connex_remota = QStringLiteral("UDP");
        }
        // A mix of shapes: a question with a record, no question and no record, the test order
        // that is silent when refused, and the time-guarded re-arm. None of them may stay silent
        // when the send itself fails.
        for (Crida h : {&crida<&PanelOrders::SBSilenciClick>, &crida<&PanelOrders::PConnectarClick>,
                        &crida<&PanelOrders::PProvaClick>, &crida<&PanelOrders::SBRearmeClick>}) {
            // A null time, so the 3-second guard lets SBRearmeClick through. Otherwise the time
            // stamped in the previous round could refuse it, and the box would say "Central no
            // conectada" and not the send error.
            ctx.st.tempsRearme = QDateTime();
            boxes.shown.clear();
            boxes.answers = {mbOk};
            const int abans = int(db.requests.size());
            h(*orders);
            EXPECT_EQ(int(db.requests.size()), abans);
            ASSERT_FALSE(boxes.shown.empty());
            // The error is the last box. The buzzer order shows its question first, the connect
            // order shows the error alone.
            EXPECT_EQ(boxes.shown.back().titol, QStringLiteral("ERROR"));
            EXPECT_EQ(boxes.shown.back().msg, QStringLiteral("No se ha podido enviar la orden"));
            EXPECT_EQ(boxes.shown.back().captions, QStringList{kCerrar});
            EXPECT_EQ(boxes.shown.back().seconds, 5);
            for (const DlgRequest& r : boxes.shown)
                EXPECT_NE(r.titol, QStringLiteral("  "));   // no information box
        }
        ctx.st.circuit = true;   // a failed serial write took it down
        boxes.shown.clear();
        boxes.answers = {mbOk};
        orders->ActivarSortida(2);
        // The question and then the error. As with the orders, a failed send leaves no event
        // record.
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].msg, QStringLiteral("No se ha podido enviar la orden"));
        EXPECT_TRUE(missatges().isEmpty());
    }
    EXPECT_TRUE(resets);   // the serial link's own failure handling still ran
}

TEST_F(OrdersTest, RearmGuard)
{
    remot();
    QDateTime t0 = QDateTime::currentDateTime();
    QDateTime ara = t0;
    // The handler reads the time through this function, so the test moves the clock by changing
    // ara and needs no real waiting.
    orders->ara = [&] { return ara; };
    ctx.st.tempsRearme = t0;
    // The limit is inclusive: 2.9 seconds after the last time is refused, 3.0 seconds exactly is
    // allowed.
    const struct { int ms; bool allowed; } cases[] = {{2900, false}, {3000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        ctx.st.tempsRearme = t0;
        ara = t0.addMSecs(c.ms);
        remote.sts.clear();
        boxes.shown.clear();
        boxes.answers = {mbOk};
        orders->SBRearmeClick();
        EXPECT_EQ(remote.sts.size(), c.allowed ? 1 : 0);
        if (!c.allowed) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("Central no conectada"));
        }
        // The time is stamped on a refusal too, so clicking again within 3 seconds starts the wait
        // anew.
        EXPECT_EQ(ctx.st.tempsRearme, ara);
    }
    // A cancelled question keeps the old time.
    ctx.st.tempsRearme = t0;
    // Ten seconds is well past the guard, so the question appears. Cancelling must leave the time
    // at t0; only a refused or confirmed attempt moves it.
    ara = t0.addSecs(10);
    boxes.answers = {mbCancel};
    orders->SBRearmeClick();
    EXPECT_EQ(ctx.st.tempsRearme, t0);
    // A window activation (it sets tempsRearme) restarts the 3 seconds.
    ctx.st.tempsRearme = ara.addMSecs(-1000);
    remote.sts.clear();
    boxes.shown.clear();
    orders->SBRearmeClick();
    EXPECT_TRUE(remote.sts.isEmpty());
    // Offline: the refusal box, and the time is set.
    ctx.st.tempsRearme = t0;
    // Ten seconds have passed since t0, so the refusal here comes from the link value and not from
    // the guard, and the time moves to ara all the same.
    ctx.st.connex_korvel_Agui = 1;
    boxes.shown.clear();
    orders->SBRearmeClick();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("Central no conectada"));
    EXPECT_EQ(ctx.st.tempsRearme, ara);
    EXPECT_TRUE(remote.sts.isEmpty());
}

TEST_F(OrdersTest, BindingsFireOnThePrimaryButtonOnly)
{
    remot();
    // Simulated clicks need widgets that are on screen. The three below sit side by side so that
    // the point (2, 2) of each hits only that one.
    root.show();
    auto* shape = new QLabel(&root);
    shape->setGeometry(0, 0, 20, 20);
    shape->setProperty("Tag", 3);
    // The binders are static and are given no PanelOrders object; the widgets share root with it.
    // The handlers chosen here ask nothing, so no answers have to be prepared.
    PanelOrders::bindPress(shape, &PanelOrders::SPZ1MouseDown);
    auto* panel = new QFrame(&root);
    panel->setGeometry(30, 0, 40, 20);
    // A plain frame has no clicked signal, unlike the button bound below, yet bindClick has to
    // work for both.
    PanelOrders::bindClick(panel, &PanelOrders::PDisparSirenesClick);
    auto* button = new QPushButton(QStringLiteral("x"), &root);
    button->setGeometry(80, 0, 40, 20);
    PanelOrders::bindClick(button, &PanelOrders::PConnectarClick);
    for (QWidget* w : {static_cast<QWidget*>(shape), static_cast<QWidget*>(panel), static_cast<QWidget*>(button)}) {
        clic(w, Qt::RightButton);
        clic(w, Qt::MiddleButton);
    }
    EXPECT_TRUE(remote.sts.isEmpty());
    for (QWidget* w : {static_cast<QWidget*>(shape), static_cast<QWidget*>(panel), static_cast<QWidget*>(button)})
        clic(w);
    EXPECT_EQ(remote.sts, (QStringList{QStringLiteral("{#BotoZona3}"), QStringLiteral("{#ActiveSir}"),
                                       QStringLiteral("{#Connex}")}));
}

TEST_F(OrdersTest, OutputToggle)
{
    for (int n = 1; n <= 4; ++n)
        for (bool red : {true, false}) {
            const CanviSortida c = canviSortida(n, red, QStringLiteral("Sirena"));
            QString m = QStringLiteral("....");
            // The mask has one character per output, and a dot leaves that output alone. Output 3
            // shown red gives "..0.", which restores it; when not red it gives "..1.", which fires
            // it.
            m[n - 1] = red ? u'0' : u'1';
            EXPECT_EQ(c.mascara, m);
            EXPECT_EQ(c.text, (red ? QStringLiteral("Salida restaurada: ") : QStringLiteral("Salida disparada: "))
                                  + QStringLiteral("Sirena"));
        }
    serie();
    SimDevice::LiveState viu;
    viu.outputs = QStringLiteral("1111");
    sim.device().setRecord(QStringLiteral("2"), SimDevice::liveStateRecord(viu));
    root.show();
    auto* es3 = ui<QLineEdit>(&root, QStringLiteral("ES3"));
    // The toggle goes by the state shown in the box. Marking output 3 as active makes the next
    // order a restore.
    StatusPage::Estat_Sortides(es3, QStringLiteral("1"));
    boxes.answers = {mbOk};
    orders->ActivarSortida(3);
    // Only the question: unlike the panel orders, a successful toggle shows no information box
    // afterwards.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].msg, QStringLiteral(" Se cambiará el estado de la salida Salida 3      "));
    EXPECT_EQ(boxes.shown[0].captions, (QStringList{QStringLiteral(" Cambiar "), QStringLiteral(" Cancelar ")}));
    EXPECT_EQ(rebut(1), QStringList{QStringLiteral("zq+sor=..0.")});
    // The mask "..0." applied to "1111" clears the third output alone.
    viu.outputs = QStringLiteral("1101");   // the simulator applied the mask
    EXPECT_EQ(sim.device().record(QStringLiteral("2")), SimDevice::liveStateRecord(viu));
    EXPECT_EQ(missatges(), QStringList{QStringLiteral("Salida restaurada: Salida 3|77000")});
    EXPECT_EQ(QApplication::focusWidget(), ui(&root, QStringLiteral("PESActivades")));

    // The box shows the name in the current language, the record keeps the given one.
    es3->setText(QStringLiteral("EN:SALIDA 3"));
    // With this property set the two names part ways: the question takes the box text and the
    // record takes the property.
    es3->setProperty(kNomSortida, QStringLiteral("Salida 3"));
    boxes.shown.clear();
    boxes.answers = {mbOk};
    orders->ActivarSortida(3);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].msg, QStringLiteral(" Se cambiará el estado de la salida EN:SALIDA 3      "));
    // A restore again, because nothing has called Estat_Sortides since: sending an order does not
    // change the state shown in the box.
    EXPECT_EQ(missatges().last(), QStringLiteral("Salida restaurada: Salida 3|77000"));

    // An empty box gives its number; no internet, no record; remote framing.
    remot();
    ui<QLineEdit>(&root, QStringLiteral("ES2"))->clear();
    // Without internet the order still goes out, and only the event record is skipped, so the
    // count stays at the 2 made above. ES2 was never marked active, hence the 1 in its mask.
    internet = false;
    boxes.shown.clear();
    boxes.answers = {mbOk};
    orders->ActivarSortida(2);
    EXPECT_EQ(boxes.shown[0].msg, QStringLiteral(" Se cambiará el estado de la salida 2      "));
    EXPECT_EQ(remote.sts, QStringList{QStringLiteral("{#S.1..}")});
    EXPECT_EQ(missatges().size(), 2);
    // Cancelled: nothing sent.
    boxes.answers = {mbCancel};
    orders->ActivarSortida(1);
    EXPECT_EQ(remote.sts.size(), 1);
    // No communicator, or a snapshot: nothing at all.
    for (int k = 0; k < 2; ++k) {
        // First no communicator, then a communicator with a snapshot on screen. The toggle gives
        // up without a word in both cases, where the panel orders would show "Central no
        // conectada".
        ctx.st.circuit = k != 0;
        ctx.st.equipdesconnectat = k == 1;
        boxes.shown.clear();
        orders->ActivarSortida(1);
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(remote.sts.size(), 1);
    }
}
