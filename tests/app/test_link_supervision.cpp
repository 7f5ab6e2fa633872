// The whole main window against the simulated communicator on a pseudo-terminal.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "support/PtySimulator.h"
#include <QComboBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>
#include <QPushButton>
#include "app/MainWindow.h"
#include "core/LinkSupervisor.h"
#include "core/SerialLink.h"
#include "core/MessageDlg.h"
#include "core/Timing.h"

using namespace korvel;

using LinkE2E = ProgramaAmbSimulador;

TEST_F(LinkE2E, IdentifiesPollsLosesAndRecovers)
{
    TFPrincipalKorvelES w;
    w.show();
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000))
        << panellEstat(w, 0).toStdString();
    EXPECT_EQ(w.ctx().st.identConnectar, sim.device().identifier());
    EXPECT_EQ(w.ctx().st.central, sim.device().model());
    // Link-up: "zq+ver", then the frames-on command; then status polls.
    const int ver = index("zq+ver");
    // The position is the starting point of the next search, so a missing version request has to
    // stop the test here.
    ASSERT_GE(ver, 0);
    EXPECT_TRUE(esperaFins([&] { return index("zq+INf", ver) > ver; }, 5000));
    // The status poll differs from the frames-on command "zq+INf" only in the case of the N. A
    // search that ignored case would end this wait on the earlier command.
    ASSERT_TRUE(esperaFins([&] { return index("zq+Inf") >= 0; }, 5000));
    EXPECT_TRUE(w.findChild<QAction*>("MIILlegir")->isEnabled());
    if (!qEnvironmentVariableIsEmpty("KORVEL_SCREENSHOT")) {
        // The condition never holds, so this is a plain 1500 ms wait before the window is grabbed.
        // The variable's value is the path of the image.
        esperaFins([] { return false; }, 1500);
        w.grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT"));
    }

    // Silence: the loss is shown once, then no link; probing goes on.
    sim.device().setSilent(true);
    // The label is compared whole, with its three spaces. It and circuittrobat have separate
    // waits, so they need not change at the same moment.
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "SIN   CONEXION"; }, 15000));
    ASSERT_TRUE(esperaFins([&] { return !w.ctx().st.circuittrobat; }, 5000));
    deixaCorrer(16000);
    // The count is exact and read after a long silence: a box repeated by each failed probe would
    // make it 2 or more.
    EXPECT_EQ(boxes.count("Se ha cortado la comunicación con el equipo Korvel"), 1);
    const int before = sim.device().commands().size();
    deixaCorrer(16000);
    EXPECT_GT(sim.device().commands().size(), before);   // still probing

    // The communicator answers again.
    sim.device().setSilent(false);
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 15000));
    EXPECT_EQ(boxes.count("Se ha cortado la comunicación con el equipo Korvel"), 1);
}

TEST_F(LinkE2E, HardwareConflictShownOncePerIdentification)
{
    // Set before the window exists, because the firmware is read during the link-up.
    sim.device().setFirmware("OtherFirmware_1.0");
    TFPrincipalKorvelES w;
    w.show();
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000));
    deixaCorrer(30000);
    EXPECT_EQ(boxes.count("CONFLICTO DE HARDWARE"), 1);
}

TEST_F(LinkE2E, StatusFramesReachTheStatusPage)
{
    sim.device().setFrameInterval(100);
    // The year is shown with two digits: 2026-12-21 10:30 has to appear as "21/12/26" and "10:30".
    sim.device().setRecord("0", SimDevice::dateTimeRecord(QDateTime(QDate(2026, 12, 21), QTime(10, 30)), 1));
    sim.device().setRecord("3", "3Puerta principal|Entrada 2");
    TFPrincipalKorvelES w;
    w.show();
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000));
    auto* dataHora = w.findChild<QPlainTextEdit*>("MDataHora");
    ASSERT_NE(dataHora, nullptr);
    EXPECT_TRUE(esperaFins([&] { return dataHora->toPlainText().contains("21/12/26"); }, 5000))
        << dataHora->toPlainText().toStdString();
    EXPECT_TRUE(dataHora->toPlainText().contains("10:30"));
    // "Estado" asks for the version, then turns the frames on.
    sim.device().clearCommands();
    w.findChild<QPushButton*>("BBLlegirEstat")->click();
    ASSERT_TRUE(esperaFins([&] { return index("zq+INf") >= 0; }, 3000));
    // Either spelling of the version request counts. It needs no wait of its own: it has to
    // precede "zq+INf", which has already been seen.
    const int v = index("zq+vEr") >= 0 ? index("zq+vEr") : index("zq+ver");
    ASSERT_GE(v, 0);
    EXPECT_LT(v, index("zq+INf"));
}

// The cable of an identified communicator is pulled (its device path disappears) and
// plugged back; a communicator plugged in after start is offered by the drop-down.
namespace {
// Unlike the tests above, SetUp creates the simulator without starting it, so each test decides
// when the device path appears. The path lives in dir, which is declared before sim and so is
// destroyed after it.
struct Cable : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<PtySimulator> sim;
    RecordingMessageDlg boxes;
    QString link;
    void SetUp() override
    {
        link = dir.filePath("ttyKorvel0");
        PtySimulator::Options o;
        o.linkPath = link;
        sim = std::make_unique<PtySimulator>(o);
        qputenv("KORVEL_EXTRA_PORTS", link.toLocal8Bit());
        setMessageDlgBackend(&boxes);
        // Program delays run at a twentieth of their length: 1000 ms take 50 ms.
        setTimeScale(0.05);
    }
    void TearDown() override
    {
        setTimeScale(1.0);
        // These settings outlive the test object, so they are undone here. The backend in
        // particular would otherwise keep pointing at boxes after its destruction.
        setMessageDlgBackend(nullptr);
        qunsetenv("KORVEL_EXTRA_PORTS");
    }
};
} // namespace

TEST_F(Cable, PulledAndPluggedBack)
{
    ASSERT_TRUE(sim->start());
    escriuPortAlsAjustos(link);
    TFPrincipalKorvelES w;
    w.show();
    // The label alone is not enough: an identification still under way could reach the spies
    // below, and the test later expects exactly one, from the replug.
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO" && !w.supervisor().enConnexio(); }, 10000));
    QSignalSpy resets(&w.ctx(), &Session::screensReset);
    QSignalSpy lost(&w.ctx(), &Session::linkLost);
    QSignalSpy identified(&w.ctx(), &Session::identified);

    sim->unplug();
    // Within the probe period: no link, the screens reset, the loss told once.
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "SIN   CONEXION" && !w.ctx().st.circuittrobat; }, 3000));
    // The screens may be reset more than once during a loss, but the loss itself may be signalled
    // only once.
    EXPECT_GE(resets.count(), 1);
    EXPECT_EQ(lost.count(), 1);
    ASSERT_TRUE(esperaFins([&] { return boxes.count("Se ha cortado la comunicación con el equipo Korvel") == 1; }, 2000));
    // The probe keeps the chosen port while it is away, and says which.
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 1).contains(link); }, 3000)) << panellEstat(w, 1).toStdString();
    EXPECT_EQ(w.serial().portText(), link);
    // The chosen port stays selected although the list of present ports no longer has it, so the
    // same path can be found again after the replug.
    EXPECT_FALSE(w.serial().ports().contains(link));

    ASSERT_TRUE(sim->replug());
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000));
    EXPECT_EQ(boxes.count("Se ha cortado la comunicación con el equipo Korvel"), 1);
    EXPECT_TRUE(esperaFins([&] { return identified.count() == 1; }, 5000));
    EXPECT_EQ(lost.count(), 1);
}

TEST_F(Cable, PluggedInAfterStartIsOfferedByTheDropDown)
{
    escriuPortAlsAjustos(QString());
    TFPrincipalKorvelES w;
    w.show();
    auto* list = w.findChild<QComboBox*>("CCBPort");
    ASSERT_NE(list, nullptr);
    // findText gives -1 for a missing entry, which shows that the later match comes from opening
    // the list.
    EXPECT_EQ(list->findText(link), -1);

    ASSERT_TRUE(sim->start());
    list->showPopup();
    list->hidePopup();
    const int i = list->findText(link);
    ASSERT_GE(i, 0);
    list->setCurrentIndex(i);
    // In Qt, setCurrentIndex does not emit activated, which is kept for a user's choice, so the
    // test emits it itself.
    emit list->activated(i);
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000));
    EXPECT_EQ(w.ctx().st.ComUSB, link);
}

// A port that cannot be opened shows its warning when it is chosen.
TEST_F(Cable, ChoosingAVanishedPortWarns)
{
    escriuPortAlsAjustos(QString());
    TFPrincipalKorvelES w;
    w.show();
    w.serial().choosePort(dir.filePath("nothing"));
    w.serial().CCBPortClick();
    EXPECT_EQ(boxes.count("No se puede abrir este puerto"), 1);
}
