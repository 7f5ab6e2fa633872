// The installation list screen against the database stand-in (and, for a token that
// expires, the sign-in emulator): the key panel's flows, the listing, the cloud faults.
#include "cloud/CloudTestUtil.h"
#include "InstallsTestUtil.h"
#include "support/ProbeLanguage.h"
#include "cloud/CloudRecords.h"
#include "installs/InstallacionsScreen.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/ProgramSettings.h"
#include "support/AppHarness.h"
#include "support/AuthEmulator.h"
#include "support/RtdbStandIn.h"
#include <QDir>
#include <QFile>
#include <QAbstractButton>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using namespace korvel;
using korvel::test::fakeToken;

namespace {

// A local server whose every reply is a JSON body that cannot be read.
class RespostaIllegible {
public:
    // Listens on the loopback address at a port the system picks, so url() means something only
    // after this has returned true. The handlers live as long as the server, so the object must
    // outlast the requests sent to it.
    bool escolta()
    {
        if (!server_.listen(QHostAddress::LocalHost))
            return false;
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = server_.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [s] {
                // The request is drained but not looked at: whatever is asked gets the same
                // answer.
                s->readAll();
                // The status is 200 and the length matches the 7 bytes of the body, so the
                // transfer itself succeeds and only the JSON parsing can fail. A changed body
                // needs a changed Content-Length.
                s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 7\r\nConnection: close\r\n\r\n{\"a\":,}");
                // The socket sends what is still buffered before it closes, so the reply is not
                // cut short.
                s->disconnectFromHost();
            });
        });
        return true;
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

private:
    QTcpServer server_;
};

// The leading and trailing line ends belong to the comparison, so a change in a box's layout fails
// the tests as well as a change in its words.
const QString kAlta = QStringLiteral("\r\nLos datos empresa/instalador/referencia no existen en la base de datos.\r\n¿Desea darlos de alta?\r\n");
const QString kNoTrobat = QStringLiteral("\r\nNo se ha encontrado ningún equipo para esta empresa/instalador/referencia\r\n");

// Gives each test its own database, settings file, state, window and screen. The state describes a
// signed-in user of ACME with the company key known and no installer or reference, which is the
// case that lists without asking for a key.
class LlistaTest : public ::testing::Test {
protected:
    // The database has to start first, since its address goes into both the settings file and the
    // client. A failed ASSERT here keeps the test body from running on a half-built fixture.
    void SetUp() override
    {
        ASSERT_TRUE(db.start());
        ASSERT_TRUE(db.loadFile(test::installsSamplePath()));
        QFile f(dir.filePath("korvel.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The internet check is pointed at the local database, so it succeeds with no outside
        // network. NoInternetAndTheShownKey rewrites this file to make it fail.
        f.write(("[General]\nSettingsPassphrase=eOx4hi9r8qcKpgQD\nInternetCheckUrl=" + db.url() + "/\n").toUtf8());
        f.close();
        // The settings object is shared by the whole process, so the file must be written and
        // closed before its path is set.
        ProgramSettings::instance().setPath(dir.filePath("korvel.ini"));
        State& st = ctx.st;
        client = test::clientSignat(db.url(), QStringLiteral("uid1"), st);
        st.CodiReg = QStringLiteral("uid1");
        st.EmpresaEmail = QStringLiteral("ana@example.com");
        st.EmpresaNom = QStringLiteral("ACME");
        st.EmpresaClau = QStringLiteral("clave1");
        st.Titol = QStringLiteral("WQR");
        window.resize(921, 540);
        ctx.window = &window;
        records = std::make_unique<CloudRecords>(ctx, *client);
        // The screen belongs to the window through Qt's parent link, so the raw pointer must not
        // be deleted here.
        screen = new InstallacionsScreen(ctx, *records, &window);
        screen->setGeometry(window.rect());
        // From here on message boxes are recorded in boxes.shown and answered from boxes.answers,
        // so no test waits for a click.
        setMessageDlgBackend(&boxes);
    }
    // Both settings outlive the fixture, while boxes and the temporary folder do not. Without this
    // the next dialog would call a destroyed object and the settings would point at a deleted
    // file.
    void TearDown() override
    {
        setMessageDlgBackend(nullptr);
        usaAjustosDelRepositori();
    }
    QLineEdit* edit(const char* n) { return screen->findChild<QLineEdit*>(n); }
    // The object names do not share one spelling ("ELListat" against "ELlistat"), and findChild
    // matches them exactly. A wrong name gives a null pointer, which the setText calls would then
    // use.
    void edits(const QString& e, const QString& i, const QString& r)
    {
        edit("ELListatEmpresa")->setText(e);
        edit("ELlistatInstal")->setText(i);
        edit("ELlistatRef")->setText(r);
    }
    // Reads the identifiers in the order shown. A cleared grid still has one blank row, so test
    // for an empty list through files(), not through the size of this list.
    QStringList idents()
    {
        QStringList l;
        for (const QStringList& f : screen->files())
            l << f[ColIdent];
        return l;
    }
    // The window is not shown in these tests, so isVisible() would be false whatever the panel's
    // state. isVisibleTo tells whether the panel would appear if the screen did.
    bool panell() { return screen->panelClau()->isVisibleTo(screen); }
    // Counts by substring, so "GET" matches every read and "GET /Equipments.json" matches with or
    // without a query behind it.
    int peticions(const QString& fragment)
    {
        int n = 0;
        for (const QString& r : db.requests)
            n += r.contains(fragment);
        return n;
    }

    // Members are destroyed from the last to the first: records and client go before window, which
    // deletes the screen. The screen's destructor must therefore not reach for either of them.
    QTemporaryDir dir;
    RtdbStandIn db;
    Context ctx;
    QWidget window;
    RecordingMessageDlg boxes;
    std::unique_ptr<CloudClient> client;
    std::unique_ptr<CloudRecords> records;
    InstallacionsScreen* screen = nullptr;
};

} // namespace

TEST_F(LlistaTest, OwnKeyLists)
{
    screen->MIBuscarClick();
    // The streamed text is evaluated only when the check fails, and then there is a first box to
    // read.
    ASSERT_TRUE(boxes.shown.empty()) << boxes.shown[0].msg;
    EXPECT_EQ(ctx.st.panelmostrat, "LlistaCircuits");
    EXPECT_TRUE(screen->isVisibleTo(&window));
    const QList<QStringList> f = screen->files();
    ASSERT_EQ(f.size(), 4);
    EXPECT_EQ(f[0], (QStringList{"1", "Instal1", "alfa", "K0002", "No ADSL", "Conectado"}));
    EXPECT_EQ(f[1], (QStringList{"Esborrar", "Instal2", "Beta", "K0003", "No ADSL", "No GPRS"}));
    EXPECT_EQ(f[2], (QStringList{"3", "Instal1", "Nave 3", "K0001", "Conectado", "Desactivado"}));
    // "Perdido" does not count as connected, so this unit can be deleted although both paths have
    // a state.
    EXPECT_EQ(f[3], (QStringList{"Esborrar", "Instal1", "Pe??scola", "K0004", "Perdido", "Perdido"}));
    // One 42-pixel band more than the four records: 5 x 42 = 210.
    EXPECT_EQ(screen->graella()->height(), 5 * 42);
    EXPECT_EQ(ctx.st.BuscaCircuitEmp, "ACME");
    // The own key is already in the state, so the listing takes a single read of the equipment.
    EXPECT_EQ(peticions("GET /Equipments.json"), 1);
    EXPECT_EQ(db.tokens.last(), ctx.st.token);
    QStringList heads;
    for (int c = 0; c < NumColumnes; ++c)
        heads << screen->graella()->horizontalHeaderItem(c)->text();
    EXPECT_EQ(heads, (QStringList{"N.", "Instalador", "Referencia", "Identificador", "Ethernet", "GPRS"}));
    // The header sort: by installer, the mark shown.
    screen->graella()->horizontalHeader()->sectionClicked(ColInstal);
    // K0003 is the one record of Instal2, so it must come last. The order among the three Instal1
    // rows is left open here.
    EXPECT_EQ(screen->files()[3][ColIdent], "K0003");
    EXPECT_TRUE(screen->findChild<QWidget*>("BBOrdreEquips")->isVisibleTo(screen));
    // "BUSCAR" hides it again.
    screen->BBLlistatBuscaClick();
    EXPECT_FALSE(screen->findChild<QWidget*>("BBOrdreEquips")->isVisibleTo(screen));
}

TEST_F(LlistaTest, StrippedCompanyInTheQuery)
{
    screen->LlistatCircuits(QStringLiteral("ÁCMÉ"), QString(), QString());
    EXPECT_EQ(idents().size(), 4);
    ASSERT_FALSE(db.requests.isEmpty());
    // The cloud is asked for the stripped name, while the state keeps the company as it was typed.
    EXPECT_TRUE(db.requests.last().contains("ACME")) << db.requests.last();
    EXPECT_EQ(ctx.st.BuscaCircuitEmp, QStringLiteral("ÁCMÉ"));
}

TEST_F(LlistaTest, KeyPanelFlows)
{
    struct Flow {
        const char* name;
        // The runner returns void because the ASSERT macros need that. A failed ASSERT leaves only
        // its own flow, and the loop carries on with the next.
        std::function<void()> run;
    };
    const std::vector<Flow> flows = {
        {"empty stored key asks, Sí opens the panel; a short key is refused, a new one creates and lists", [&] {
             // Here the installer and reference come from the state, as the menu command uses
             // them, and not from the edit fields. The stored key for alfa is empty, which leads
             // to the question about registering it.
             ctx.st.EmpresaInstal = "Instal1";
             ctx.st.EmpresaRef = "alfa";
             boxes.answers = {mbYes};
             screen->MIBuscarClick();
             ASSERT_EQ(boxes.shown.size(), 1u);
             EXPECT_EQ(boxes.shown[0].msg, kAlta);
             EXPECT_EQ(boxes.shown[0].captions, (QStringList{"     Sí    ", "    No    "}));
             EXPECT_TRUE(panell());
             // Five characters against a minimum of six: the key is refused before anything is
             // written, and the panel stays open for another try.
             screen->EBuscaPassword()->setText("12345");
             screen->BBAcceptarPasswordClick();
             ASSERT_EQ(boxes.shown.size(), 2u);
             EXPECT_EQ(boxes.shown[1].msg, QStringLiteral("\r\nClave demasiado corta. Mínimo 6 caracteres\r\n"));
             EXPECT_EQ(peticions("PATCH"), 0);
             EXPECT_TRUE(panell());
             screen->EBuscaPassword()->setText("abcdef");
             screen->BBAcceptarPasswordClick();
             EXPECT_EQ(boxes.shown.size(), 2u);
             // At least one write is asked for, not exactly one. What counts is the key stored
             // under the reference, checked next.
             EXPECT_GE(peticions("PATCH /Companies/ACME/Installers/Instal1/References/alfa.json"), 1);
             EXPECT_EQ(db.at("Companies/ACME/Installers/Instal1/References/alfa/KeyReference").text, "abcdef");
             EXPECT_FALSE(panell());
             // After the key is created the listing runs with the same installer and reference, so
             // only the alfa unit appears, not the whole company.
             EXPECT_EQ(idents(), QStringList{"K0002"});
         }},
        {"No leaves the panel closed", [&] {
             ctx.st.EmpresaInstal = "Nadie";
             boxes.answers = {mbNo};
             screen->MIBuscarClick();
             ASSERT_EQ(boxes.shown.size(), 1u);
             EXPECT_FALSE(panell());
         }},
        {"wrong key: its message, the panel stays; the right one lists", [&] {
             // This reference already has a key, so the panel opens with no box before it.
             edits("ACME", "Instal1", "Nave 3");
             screen->BBLlistatBuscaClick();
             EXPECT_TRUE(boxes.shown.empty());
             EXPECT_TRUE(panell());
             screen->EBuscaPassword()->setText("otraclave");
             screen->BBAcceptarPasswordClick();
             ASSERT_EQ(boxes.shown.size(), 1u);
             EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("\r\nLa clave entrada no coincide con la registrada\r\nPor favor, introduzca la clave correcta"));
             EXPECT_EQ(boxes.shown[0].titol, "ERROR");
             EXPECT_TRUE(panell());
             // The same open panel accepts the second attempt; the three edit fields do not have
             // to be filled in again.
             screen->EBuscaPassword()->setText("clave3");
             screen->BBAcceptarPasswordClick();
             EXPECT_FALSE(panell());
             EXPECT_EQ(idents(), QStringList{"K0001"});
         }},
        {"a failed lookup: not registered", [&] {
             edits("ACME", "Instal1", "");
             screen->BBLlistatBuscaClick();
             ASSERT_TRUE(panell());
             // Access is cut only after the panel has opened, so the failure falls in the key
             // lookup behind "ACEPTAR" and not in the step that opens the panel.
             db.permissionDenied = true;
             screen->EBuscaPassword()->setText("clave2");
             screen->BBAcceptarPasswordClick();
             // More than one box may appear on this path, so only the last is compared.
             ASSERT_FALSE(boxes.shown.empty());
             EXPECT_EQ(boxes.shown.back().msg, QStringLiteral("Programa no registrado\r\nNo se puede acceder al servidor"));
             EXPECT_FALSE(panell());
         }},
        {"a reference without an installer is refused", [&] {
             // The installer is a single blank, which must count as empty. The refusal comes
             // before any request.
             edits("ACME", " ", "Nave 3");
             screen->BBLlistatBuscaClick();
             ASSERT_EQ(boxes.shown.size(), 1u);
             EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("\r\nNo puede haber una referencia sin instalador\r\nPor favor, entre un instalador o borre la referencia\r\n"));
             EXPECT_EQ(boxes.shown[0].captions, QStringList{kCerrar});
             EXPECT_FALSE(panell());
             EXPECT_TRUE(db.requests.isEmpty());
         }},
        {"another company opens the panel at once", [&] {
             // A company other than the one in the state needs a key in any case, so the panel
             // opens without asking the cloud. The lookup waits for "ACEPTAR".
             edits("OTRA", "", "");
             screen->BBLlistatBuscaClick();
             EXPECT_TRUE(boxes.shown.empty());
             EXPECT_TRUE(panell());
             // Saves a picture of the key panel to the temporary folder for a person to look at;
             // the result is not checked.
             window.grab().save(QDir::temp().filePath("korvel_installs_key.png"));
             EXPECT_TRUE(db.requests.isEmpty());
         }},
        {"a company reading as a number goes through the key check", [&] {
             edits("1234", "", "");
             screen->BBLlistatBuscaClick();
             EXPECT_TRUE(panell());
         }},
    };
    for (const Flow& fl : flows) {
        SCOPED_TRACE(fl.name);
        // The flows share one database and one screen. The first flow writes a key for alfa, so
        // without a reload a later flow could meet a changed tree.
        ASSERT_TRUE(db.loadFile(test::installsSamplePath()));
        db.requests.clear();
        db.permissionDenied = false;
        boxes.shown.clear();
        boxes.answers.clear();
        ctx.st.EmpresaInstal.clear();
        ctx.st.EmpresaRef.clear();
        // Some flows end with the panel open, so it is closed and the grid blanked before the
        // next. The request log is already cleared by now, so neither call may ask the cloud: two
        // flows expect that log to be empty.
        screen->ISortirBuscaPaswordClick();
        screen->InicialitzaSGLlistatCircuits();
        fl.run();
    }
}

TEST_F(LlistaTest, CloudFaults)
{
    // Permission denied: the connection message, nothing listed, still running.
    db.permissionDenied = true;
    screen->LlistatCircuits("ACME", "", "");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].titol, "ERROR");
    EXPECT_TRUE(boxes.shown[0].msg.contains("Permission denied"));
    // An empty listing is one blank row, not zero rows.
    EXPECT_EQ(screen->files().size(), 1);
    // The busy mark must be released on the failing path too; while it is set, searches and
    // double-clicks are ignored.
    EXPECT_FALSE(screen->ocupat());

    // A member that is not an object among good ones: skipped and logged.
    db.permissionDenied = false;
    boxes.shown.clear();
    // The node is copied, given the extra member and put back whole.
    JValue eq = *db.tree.member("Equipments");
    // The bad member carries the right company, so the company filter does not remove it and the
    // reader has to deal with it.
    eq.set("K0009", JValue::parse(R"({"Company":"ACME","Configuration":"broken"})"));
    db.tree.set("Equipments", eq);
    QStringList log;
    // The signal is sent during the listing, so the connection has to exist before the call.
    QObject::connect(screen, &InstallacionsScreen::logLinia, [&](const QString& l) { log << l; });
    screen->LlistatCircuits("ACME", "", "");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(idents().size(), 4);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains("K0009"));

    // A reply that cannot be read: "Error: " and the reason in one box, the list empty.
    boxes.shown.clear();
    RespostaIllegible roto;
    ASSERT_TRUE(roto.escolta());
    // Only the address changes: the same client and screen now talk to the server with the broken
    // body.
    client->setConfig(test::dbOnly(roto.url()));
    screen->LlistatCircuits("ACME", "", "");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].msg.startsWith("Error: ")) << boxes.shown[0].msg;
    EXPECT_EQ(screen->files().size(), 1);
    EXPECT_TRUE(screen->files()[0].join("").isEmpty());
}

TEST_F(LlistaTest, ExpiredTokenIsRenewed)
{
    AuthEmulator* emu = AuthEmulator::shared();
    // Without the emulator the test is skipped where that is allowed and fails elsewhere, so its
    // absence cannot pass for a success.
    if (!emu) {
        if (AuthEmulator::skippable())
            GTEST_SKIP() << AuthEmulator::why().toStdString();
        FAIL() << AuthEmulator::why().toStdString();
    }
    CloudConfig cfg = test::dbOnly(db.url());
    cfg.apiKey = AuthEmulator::apiKey();
    cfg.authUrl = emu->authUrl();
    cfg.tokenUrl = emu->tokenUrl();
    client->setConfig(cfg);
    // The time in milliseconds makes the address new on each run, so creating the account does not
    // collide with one left in the shared emulator.
    const QString email = QStringLiteral("llista%1@example.com").arg(QDateTime::currentMSecsSinceEpoch());
    emu->createVerified(email, "secreto1");
    QString error;
    ASSERT_TRUE(client->signIn(email, "secreto1", error)) << error.toStdString();
    // Signing in changes the client's token only, so the state's copy is brought level before the
    // listing.
    ctx.st.token = client->token();
    // The first answer says the token has expired. The client must renew it and repeat the read,
    // which gives the two requests counted below, with no box for the user.
    db.expiredAnswers = 1;
    screen->LlistatCircuits("ACME", "", "");
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown[0].msg;
    EXPECT_EQ(idents().size(), 4);
    EXPECT_EQ(peticions("GET /Equipments.json"), 2);
    // The renewed token has to reach the state as well, or code reading it from there would go on
    // with the expired one.
    EXPECT_EQ(ctx.st.token, client->token());
}

TEST_F(LlistaTest, DoubleClicks)
{
    screen->MIBuscarClick();
    ASSERT_EQ(idents().size(), 4);
    QStringList remot, snap;
    // This signal carries no data. Its receiver finds the unit and the chosen path in the state,
    // so both must be set before it is sent.
    QObject::connect(screen, &InstallacionsScreen::obreRemot, [&] { remot << ctx.st.identConnectar + (ctx.st.connexADSL ? "/eth" : "/gprs"); });
    // The snapshot signal passes the identifier itself, but the state still marks the unit as
    // disconnected.
    QObject::connect(screen, &InstallacionsScreen::obreInstantania, [&](const QString& id) {
        snap << id + (ctx.st.equipdesconnectat ? "/off" : "");
    });
    // GPRS-only communicator (row 0): its Ethernet cell informs, its GPRS cell opens.
    screen->SGLListatCircuitsDblClick(0, ColEthernet);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].msg.startsWith("Este equipo no está conectado por ADSL pero sí por GPRS"));
    EXPECT_TRUE(remot.isEmpty());
    // The clicked column decides the path: GPRS on row 0 and Ethernet on row 2, each on the path
    // that is connected.
    screen->SGLListatCircuitsDblClick(0, ColGprs);
    screen->SGLListatCircuitsDblClick(2, ColEthernet);
    EXPECT_EQ(remot, (QStringList{"K0002/gprs", "K0001/eth"}));
    EXPECT_FALSE(ctx.st.equipdesconnectat);
    // Neither path: the snapshot.
    screen->SGLListatCircuitsDblClick(1, ColGprs);
    // With both paths down, a click on a path cell opens the stored snapshot, not a remote
    // session.
    EXPECT_EQ(snap, QStringList{"K0003/off"});
    // Other cells do nothing.
    boxes.shown.clear();
    screen->SGLListatCircuitsDblClick(2, ColRef);
    screen->SGLListatCircuitsDblClick(2, ColN);
    EXPECT_TRUE(boxes.shown.empty());
    // A communicator on the USB port stops it all.
    ctx.st.circuit = true;
    screen->SGLListatCircuitsDblClick(0, ColGprs);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].msg.startsWith("Hay un equipo conectado al puerto USB."));
    // Cleared again because the USB refusal would otherwise also stop the deletion steps below.
    ctx.st.circuit = false;
    // "Esborrar": "Cancelar" keeps it, "Borrar" deletes the node and lists again.
    boxes.shown.clear();
    boxes.answers = {mbCancel};
    // The same column did nothing on row 2, which shows a number. It acts here because the cell
    // reads "Esborrar".
    screen->SGLListatCircuitsDblClick(1, ColN);
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The question names the unit by its reference, Beta, while the deletion goes by the
    // identifier K0003.
    EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("¿Está seguro que quiere eliminar el equipo Beta ?"));
    EXPECT_EQ(boxes.shown[0].captions, (QStringList{"Borrar", " Cancelar "}));
    EXPECT_FALSE(db.at("Equipments/K0003").isNull());
    boxes.answers = {mbYes};
    screen->SGLListatCircuitsDblClick(1, ColN);
    EXPECT_TRUE(db.at("Equipments/K0003").isNull());
    // The grid is filled again after the deletion, and the rest keep their order by reference.
    EXPECT_EQ(idents(), (QStringList{"K0002", "K0001", "K0004"}));
}

TEST_F(LlistaTest, RemoteLinkUpRefusesTheList)
{
    ctx.st.connex_remota = "MQTT";
    screen->MIBuscarClick();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("Está conectado remotamente a un equipo\r\nSi desea acceder a otros equipos, primero debe cerrar esta conexión"));
    EXPECT_EQ(boxes.shown[0].seconds, 8);
    // Counts every read, not just the equipment: the refusal comes before the cloud is asked for
    // anything.
    EXPECT_EQ(peticions("GET"), 0);
}

TEST_F(LlistaTest, ColumnWidthsAtTheFixedSize)
{
    screen->InicialitzaSGLlistatCircuits();
    QTableWidget* g = screen->graella();
    const int w = g->width();
    EXPECT_GT(w, 850);
    // 390 is the sum of the fixed columns, 50 + 150 + 95 + 95. What remains after a further 41 is
    // shared equally by installer and reference.
    EXPECT_EQ(g->columnWidth(ColInstal), (w - 390 - 41) / 2);
    EXPECT_EQ(g->columnWidth(ColRef), (w - 390 - 41) / 2);
    // The -1 entries stand for the two shared-width columns, which the loop leaves out.
    const int expected[] = {50, -1, -1, 150, 95, 95};
    for (int c : {0, 3, 4, 5})
        EXPECT_EQ(g->columnWidth(c), expected[c]) << c;
}

// While the cloud answers, a second "Buscar", "BUSCAR", "ACEPTAR" or double-click starts nothing.
TEST_F(LlistaTest, NoReentryWhileTheCloudAnswers)
{
    // Fills the grid first, so that row 1 exists and the later double-click has a deletable unit
    // to act on.
    screen->MIBuscarClick();
    ASSERT_EQ(idents().size(), 4);
    db.requests.clear();
    db.slowMs = 300;
    bool provat = false;
    // The timer fires at 100 ms, while the answer takes 300. It can run only because the listing
    // handles events as it waits, which is also what makes a second start possible. The captured
    // locals are still alive then.
    QTimer::singleShot(100, [&] {
        // Without this flag the test would also pass if the timer had never run or the listing had
        // already ended.
        provat = screen->ocupat();
        screen->MIBuscarClick();
        screen->BBLlistatBuscaClick();
        screen->EBuscaPassword()->setText("abcdefg");
        screen->BBAcceptarPasswordClick();
        screen->SGLListatCircuitsDblClick(1, ColN);
    });
    screen->LlistatCircuits("ACME", "", "");
    EXPECT_TRUE(provat);
    // The extra starts are dropped silently: even the click on "Esborrar" asks nothing.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(db.requests.size(), 1) << db.requests.join('\n').toStdString();
    EXPECT_EQ(idents().size(), 4);
    EXPECT_FALSE(screen->ocupat());
}

TEST_F(LlistaTest, NoInternetAndTheShownKey)
{
    // The key shows while its button is held.
    edits("OTRA", "", "");
    screen->BBLlistatBuscaClick();   // another company opens the panel
    ASSERT_TRUE(panell());
    auto* mostra = screen->findChild<QAbstractButton*>("BBMostraPassword");
    ASSERT_NE(mostra, nullptr);
    EXPECT_EQ(screen->EBuscaPassword()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(screen->EBuscaPassword()->maxLength(), 20);
    // The signals are sent directly, so holding the button needs no real mouse events.
    emit mostra->pressed();
    EXPECT_EQ(screen->EBuscaPassword()->echoMode(), QLineEdit::Normal);
    emit mostra->released();
    EXPECT_EQ(screen->EBuscaPassword()->echoMode(), QLineEdit::Password);
    // Goes through the button itself, so its connection to the closing slot is tested too.
    screen->findChild<QAbstractButton*>("ISortirBuscaPasword")->click();
    EXPECT_FALSE(panell());

    // No internet: the warning, the shell told, nothing asked of the cloud.
    QFile f(dir.filePath("korvel.ini"));
    // The check address now points to port 1 of this machine, where no server is expected, so the
    // attempt fails without leaving the computer. The file is closed before the path is set again.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("[General]\nSettingsPassphrase=eOx4hi9r8qcKpgQD\nInternetCheckUrl=http://127.0.0.1:1/\n");
    f.close();
    ProgramSettings::instance().setPath(dir.filePath("korvel.ini"));
    int sense = 0;
    QObject::connect(screen, &InstallacionsScreen::senseInternet, [&] { ++sense; });
    boxes.shown.clear();
    db.requests.clear();
    screen->MIBuscarClick();
    EXPECT_EQ(sense, 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].msg, "No hay conexión a internet");
    EXPECT_EQ(boxes.shown[0].seconds, 5);
    // The database is still running and could answer; the failed check alone must stop the
    // listing.
    EXPECT_TRUE(db.requests.isEmpty());
}

// In another language the screen decides from state, never from the caption's words.
TEST_F(LlistaTest, DecisionsHoldInAnotherLanguage)
{
    // With the probe in place, translated texts come out with "EN:" in front, so a decision based
    // on Spanish words would go wrong here. It has to live until the last check.
    test::ProbeLanguage modul;
    int tornada = 0;
    QObject::connect(screen, &InstallacionsScreen::llistat, [&] { ++tornada; });

    // A failed cloud read: the caption in the language, the state set.
    db.permissionDenied = true;
    ctx.st.senseInternet = false;
    // A read that has nothing to do with the list sets the state, so the listing that follows
    // starts from "no internet".
    records->GetSynchRTDB(QStringLiteral("Versions/PCNewVersionAvailable"));
    EXPECT_TRUE(ctx.st.senseInternet);
    // Only the suffix is translated, blanks included; the title "WQR" from the state stays as it
    // is.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("WQREN:        sin internet"));
    EXPECT_EQ(ctx.st.ErrorFirebase, QStringLiteral("EN:Error de conexión con el servidor\r"));

    // A listing after it gives the cloud controls back, whatever the caption says.
    db.permissionDenied = false;
    screen->LlistatCircuits("ACME", "", "");
    EXPECT_EQ(idents().size(), 4);
    // The signal is sent once, for the listing that succeeds while the no-internet state is set.
    EXPECT_EQ(tornada, 1);

    // Without the state no signal, even with the Spanish words in the caption.
    ctx.st.senseInternet = false;
    // The opposite trap: the caption says there is no internet and the state says there is. The
    // count must stay at 1.
    window.setWindowTitle(QStringLiteral("WQR        sin internet"));
    screen->LlistatCircuits("ACME", "", "");
    EXPECT_EQ(tornada, 1);

    // The grid headers and the boxes in the language.
    EXPECT_EQ(screen->graella()->horizontalHeaderItem(ColInstal)->text(), QStringLiteral("EN:Instalador"));
    boxes.shown.clear();
    screen->LlistatCircuits("NADIE", "", "");
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The prefix stands before the leading line end, so the whole text was translated in one
    // piece.
    EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("EN:") + kNoTrobat);

    // An unreadable reply still gets its own box (not the connection one).
    boxes.shown.clear();
    RespostaIllegible roto;
    ASSERT_TRUE(roto.escolta());
    client->setConfig(test::dbOnly(roto.url()));
    screen->LlistatCircuits("ACME", "", "");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].type, DlgType::Custom);
    // "EN:" appears twice because "Error: " and the reason are translated separately and then
    // joined.
    EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("EN:Error: EN:Respuesta no válida del servidor"));
    // The client's own flag marks a reply that arrived but could not be read, apart from a lost
    // connection.
    EXPECT_TRUE(client->invalidReply());
}
