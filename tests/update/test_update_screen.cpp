// The update screen on its own: the "Actual." checks, the version grid and its buttons.
#include <gtest/gtest.h>
#include "update/UpdateRelay.h"
#include "update/UpdateScreen.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/ProgramSettings.h"
#include "core/Timing.h"
#include "support/AppHarness.h"
#include "support/UpdateServer.h"
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

using namespace korvel;

namespace {
class UpdateScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        server.pointSettingsAt(dir.path());
        setMessageDlgBackend(&boxes);
        setTimeScale(0.05);
        ctx.window = &win;
        ctx.st.circuit = ctx.st.circuittrobat = true;
        ctx.st.identConnectar = "KRV0000001";
        ctx.st.firmware = "Korvel_v8.7.12";
        ctx.st.hardware = "HW3.1";
        QObject::connect(&ctx, &Session::unlockRequested, &ctx, [this] { ++unlockShown; });
        relay = std::make_unique<UpdateRelay>(ctx);
        screen = new UpdateScreen(ctx, *relay, &win);
        grid = screen->findChild<QTableWidget*>("SGVersions");
    }
    void TearDown() override
    {
        delete screen;
        relay.reset();
        setTimeScale(1.0);
        setMessageDlgBackend(nullptr);
    }
    QTemporaryDir dir;
    UpdateServer server;
    RecordingMessageDlg boxes;
    Context ctx;
    QMainWindow win;
    std::unique_ptr<UpdateRelay> relay;
    UpdateScreen* screen = nullptr;
    QTableWidget* grid = nullptr;
    int unlockShown = 0;
};
} // namespace

TEST_F(UpdateScreenTest, ActualChecks)
{
    struct Case { const char* what; bool circuit, protegit; QString box; int unlock; } cases[] = {
        // No internet check address is configured here: the first check stops.
        {"no internet", true, false, "No hay conexión a internet", 0},
    };
    for (const auto& c : cases) {
        boxes.shown.clear();
        ctx.st.circuit = c.circuit;
        ctx.st.protegit = c.protegit;
        screen->BBActualitzarClick();
        // The check answers after the click has returned.
        EXPECT_TRUE(boxes.shown.empty()) << c.what;
        ASSERT_TRUE(esperaFins([&] { return !boxes.shown.empty(); }, 3000)) << c.what;
        deixaCorrer(400);
        ASSERT_EQ(boxes.shown.size(), 1u) << c.what;
        EXPECT_EQ(boxes.shown[0].msg, c.box) << c.what;
        EXPECT_EQ(unlockShown, c.unlock) << c.what;
    }
    EXPECT_TRUE(win.windowTitle().endsWith("        sin internet"));
    EXPECT_TRUE(ctx.st.senseInternet);
}

TEST_F(UpdateScreenTest, GridRowsButtonsAndDoubleClick)
{
    server.setVersionList("v9.1.0,Nueva,65536|v9.0.0,Anterior,60000|");
    // Empty grid: a double click starts nothing.
    emit grid->cellDoubleClicked(0, 0);
    EXPECT_EQ(server.connections(), 0);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "VERSION");
    EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), "DESCARGAR");

    // The search returns at once; the grid fills when the list arrives.
    screen->BBuscarVersionsClick();
    EXPECT_TRUE(relay->busy());
    ASSERT_TRUE(esperaFins([&] { return !relay->busy(); }, 3000));
    ASSERT_EQ(screen->rowCount(), 2);
    EXPECT_EQ(grid->item(1, 1)->text(), "Anterior");
    EXPECT_TRUE(screen->findChild<QPushButton*>("BDescarregar1"));
    EXPECT_TRUE(screen->findChild<QPushButton*>("BDescarregar2"));
    EXPECT_EQ(ctx.st.panelmostrat, "Actualitzacions");

    // The second row's double click starts that version.
    emit grid->cellDoubleClicked(1, 0);
    ASSERT_TRUE(relay->running());
    EXPECT_EQ(relay->versioActu(), "v9.0.0(Anterior)");
    // Search and download are ignored while it runs.
    const int conns = server.connections();
    screen->BBuscarVersionsClick();
    QTest::mouseClick(screen->findChild<QPushButton*>("BDescarregar1"), Qt::LeftButton);
    EXPECT_EQ(server.connections(), conns);
    EXPECT_EQ(relay->versioActu(), "v9.0.0(Anterior)");
    relay->disconnectAsync();
    EXPECT_FALSE(relay->busy());
    EXPECT_TRUE(screen->findChild<QProgressBar*>("PBActualitzacio")->isHidden());

    // The reset leaves one empty row and no buttons.
    screen->InicialitzaSGVersions();
    EXPECT_EQ(screen->rowCount(), 0);
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_FALSE(grid->cellWidget(0, 3));
}

TEST_F(UpdateScreenTest, SearchWithoutCommunicator)
{
    ctx.st.circuittrobat = false;
    screen->BBuscarVersionsClick();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].msg, " No hay ningún equipo conectado");
    EXPECT_EQ(server.connections(), 0);
}

// A second search or download click while the search waits for the server is ignored:
// one query, the grid filled once, no hourglass after.
TEST_F(UpdateScreenTest, ClicksWhileTheSearchWaits)
{
    server.setVersionList("v9.1.0,Nueva,65536|");
    server.setHold(true);
    screen->BBuscarVersionsClick();
    ASSERT_TRUE(esperaFins([&] { return server.received().size() == 1; }, 3000));
    EXPECT_TRUE(ctx.status.busy());
    screen->BBuscarVersionsClick();
    QTest::mouseClick(screen->findChild<QPushButton*>("BTotesVer"), Qt::LeftButton);
    screen->SGVersionsDblClick(1);
    EXPECT_EQ(screen->rowCount(), 0);
    server.release();
    ASSERT_TRUE(esperaFins([&] { return !relay->busy(); }, 3000));
    deixaCorrer(400);
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(server.receivedCount("zq+nver:"), 1);
    EXPECT_EQ(screen->rowCount(), 1);
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 0)->text(), "v9.1.0");
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(ctx.status.busy());
    EXPECT_FALSE(relay->running());
}

namespace {
// An HTTP stand-in for the internet check that answers only when told.
class HeldHttp : public QTcpServer {
public:
    HeldHttp()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    if (s->readAll().contains("\r\n\r\n"))
                        waiting << s;
                });
        });
        listen(QHostAddress::LocalHost, 0);
    }
    void answer()
    {
        for (QTcpSocket* s : std::exchange(waiting, {})) {
            s->write("HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            s->disconnectFromHost();
        }
    }
    QList<QTcpSocket*> waiting;
};
} // namespace

// "Actual." while its internet check waits: the program runs on, a second click is
// ignored, and the answer goes on to the search, whose list fills the grid.
TEST_F(UpdateScreenTest, ActualWhileTheInternetCheckWaits)
{
    HeldHttp http;
    const QString ini = QDir(dir.path()).filePath("korvel.ini");
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("InternetCheckUrl=http://127.0.0.1:" + QByteArray::number(http.serverPort()) + "/\n");
    }
    ProgramSettings::instance().setPath(ini);
    server.setVersionList("v9.1.0,Nueva,65536|");
    bool ticked = false;
    QTimer::singleShot(scaledMs(200), [&] { ticked = true; });
    screen->BBActualitzarClick();
    EXPECT_TRUE(screen->checkingInternet());
    ASSERT_TRUE(esperaFins([&] { return http.waiting.size() == 1; }, 3000));
    screen->BBActualitzarClick();
    EXPECT_TRUE(esperaFins([&] { return ticked; }, 3000));   // timers run meanwhile
    EXPECT_EQ(server.connections(), 0);
    http.answer();
    ASSERT_TRUE(esperaFins([&] { return screen->rowCount() == 1; }, 3000));
    deixaCorrer(400);
    EXPECT_FALSE(screen->checkingInternet());
    EXPECT_FALSE(relay->busy());
    EXPECT_EQ(server.connections(), 1);
    EXPECT_TRUE(http.waiting.isEmpty());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(grid->item(0, 0)->text(), "v9.1.0");
}
