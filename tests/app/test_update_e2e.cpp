// The firmware update screen of the whole program against the local update server and the
// simulated communicator on a pseudo-terminal.
#include <gtest/gtest.h>
#include "app/MainWindow.h"
#include "core/LinkSupervisor.h"
#include "update/UpdateRelay.h"
#include "update/UpdateScreen.h"
#include "support/AppHarness.h"
#include "support/UpdateServer.h"
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace korvel;

namespace {

class UpdateE2E : public ProgramaAmbSimulador {
protected:
    void SetUp() override
    {
        ProgramaAmbSimulador::SetUp();
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(server.start());
        server.pointSettingsAt(dir.path());
    }
    void TearDown() override
    {
        ProgramaAmbSimulador::TearDown();
        usaAjustosDelRepositori();
    }
    // Opens the update screen through the hidden gesture and lists the versions.
    void obreILlista(TFPrincipalKorvelES& w)
    {
        ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO" && !w.supervisor().enConnexio(); }, 10000));
        auto* bar = w.findChild<QWidget*>("PBotons");
        ASSERT_TRUE(bar);
        for (int i = 0; i < 11; ++i)
            QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, 2));
        ASSERT_TRUE(w.actualitzacions()->isVisible());
        // The search is ignored while the hourglass shows (the link's own work at identification).
        ASSERT_TRUE(esperaFins([&] { return !w.ctx().status.busy(); }, 10000));
        QTest::mouseClick(w.findChild<QPushButton*>("BBuscarVersions"), Qt::LeftButton);
        // The list arrives after the click has returned.
        ASSERT_TRUE(esperaFins([&] { return !w.updateRelay().busy(); }, 10000));
        ASSERT_EQ(w.actualitzacions()->rowCount(), 1);
    }
    bool idle(TFPrincipalKorvelES& w)
    {
        return !w.updateRelay().busy() && !QApplication::overrideCursor() && w.ctx().st.tempsActu == 0 &&
               w.ctx().TimerCircuit.enabled() && w.findChild<QProgressBar*>("PBActualitzacio")->isHidden();
    }
    QTemporaryDir dir;
    UpdateServer server;
};

} // namespace

TEST_F(UpdateE2E, HiddenGestureOpensTheScreen)
{
    TFPrincipalKorvelES w;
    w.show();
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO" && !w.supervisor().enConnexio(); }, 10000));
    auto* bar = w.findChild<QWidget*>("PBotons");
    UpdateScreen* s = w.actualitzacions();
    // Without an identified communicator the eleventh click only resets the count.
    w.ctx().st.circuittrobat = false;
    for (int i = 0; i < 11; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(s->isVisible());
    EXPECT_EQ(s->picarActu(), 0);
    w.ctx().st.circuittrobat = true;
    for (int i = 0; i < 10; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(s->isVisible());
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(w.ctx().st.panelmostrat, "Actualitzacions");
    auto* vle = w.findChild<QTableWidget*>("VLEVersioActual");
    EXPECT_EQ(vle->item(0, 0)->text(), "FirmWare:");
    EXPECT_EQ(vle->item(0, 1)->text(), w.ctx().st.firmware);
    EXPECT_EQ(vle->item(1, 0)->text(), "HardWare:");
}

// Follows one successful update and checks the same transfer at the window, the device and the
// server.
TEST_F(UpdateE2E, WholeUpdateOverUsb)
{
    // One version is three comma-separated fields closed by a bar; they fill columns 0, 1 and 2 of
    // the grid.
    server.setVersionList("v9.1.0,Nueva version,65536|");
    TFPrincipalKorvelES w;
    w.show();
    // An ASSERT inside the helper only leaves the helper, so this wrapper is what stops the test
    // when the list could not be opened.
    ASSERT_NO_FATAL_FAILURE(obreILlista(w));
    auto* grid = w.findChild<QTableWidget*>("SGVersions");
    EXPECT_EQ(grid->item(0, 0)->text(), "v9.1.0");
    EXPECT_EQ(grid->item(0, 1)->text(), "Nueva version");
    EXPECT_EQ(grid->item(0, 2)->text(), "65536");
    if (!qEnvironmentVariableIsEmpty("KORVEL_SCREENSHOT"))
        w.grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT"));

    // Double click on the header does nothing; the row's download button starts.
    auto* pb = w.findChild<QProgressBar*>("PBActualitzacio");
    auto* lbl = w.findChild<QLabel*>("LActualitzant");
    // Marks the end of the command log before the click, so the search below accepts only a
    // command sent by this update.
    const int cmds = int(sim.device().commands().size());
    QString blocLabel;
    int maxBar = 0;
    QObject::connect(&w.updateRelay(), &UpdateRelay::progress, [&](const QString& l, int v, int) {
        // Keeps the last block label even if progress is later reported with another text.
        if (l.contains("Bloque"))
            blocLabel = l;
        maxBar = std::max(maxBar, v);
    });
    auto* b = w.findChild<QPushButton*>("BDescarregar1");
    ASSERT_TRUE(b);
    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_TRUE(esperaFins([&] { return sim.device().updating(); }, 5000));
    // The first number is the block size and the second the image size, the same 65536 that the
    // version list gave.
    EXPECT_EQ(sim.device().updateStartLine(), "zq+act=1024,65536,0,0\r");
    EXPECT_GE(index("zq+act=1024,65536,0,0", cmds), cmds) << sim.device().commands().mid(cmds).join("|").toStdString();
    EXPECT_TRUE(pb->isVisible());
    EXPECT_TRUE(lbl->isVisible());
    EXPECT_TRUE(QApplication::overrideCursor());
    if (!qEnvironmentVariableIsEmpty("KORVEL_SCREENSHOT2")) {
        esperaFins([&] { return sim.device().updateBlocks() > 20; }, 5000);
        w.grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT2"));
    }
    ASSERT_TRUE(esperaFins([&] { return boxes.count("Korvel actualizado a la versión") > 0; }, 20000));
    EXPECT_EQ(boxes.shown.back().msg, "\r\nKorvel actualizado a la versión v9.1.0(Nueva version)");
    EXPECT_EQ(sim.device().updatesDone(), 1);
    EXPECT_EQ(sim.device().updateImage(), server.image());
    // 65536 / 1024 = 64 blocks, each asked for once, plus +UFFF, which also begins with +U.
    EXPECT_EQ(server.receivedCount("+U"), 65);   // 64 requests and the end code
    EXPECT_EQ(server.receivedCount("+UFFF"), 1);
    // The total in the label is one more than the 64 blocks, while the bar itself stops at 64.
    EXPECT_EQ(blocLabel, "VERSION : v9.1.0(Nueva version)\r\n\r\nEnvío ... (Bloque 64 / 65)");
    EXPECT_EQ(maxBar, 64);
    EXPECT_TRUE(pb->isHidden());
    EXPECT_EQ(w.ctx().st.panelmostrat, "Estat");
    // The communicator is identified again.
    const int after = int(sim.device().commands().size());
    ASSERT_TRUE(esperaFins([&] { return index("zq+ver", after) >= 0; }, 10000));
    ASSERT_TRUE(esperaFins([&] { return w.ctx().st.circuittrobat; }, 10000));
    EXPECT_TRUE(idle(w));
}

// Runs each ending in a new window with a new server, while the simulator is shared and has to be
// put back by hand.
TEST_F(UpdateE2E, Failures)
{
    const QString cortat = "ERROR EN LA ACTUALIZACION\r\nSe ha cortado la comunicación entre el equipo Korvel y el servidor de actualizaciones";
    struct Case {
        const char* what;
        // Applied after the defaults are restored, so each case differs from a normal update in
        // one setting only.
        std::function<void(UpdateServer&, SimDevice&)> knob;
        QString msg;
    } cases[] = {
        {"server lost mid-update", [](UpdateServer& s, SimDevice&) { s.setCloseAfterBlocks(3); }, cortat},
        {"communicator silent", [](UpdateServer&, SimDevice& d) { d.setUpdateSilentAfterBlocks(2); }, cortat},
        {"done with CRC failure", [](UpdateServer&, SimDevice& d) { d.setUpdateEnd("+UFFE"); },
         "\r\nKorvel actualizado a la versión v9.1.0(Nueva version)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A server of its own per case, so a block limit set earlier does not carry over. It takes
        // the fixture server's key and hides nothing of the fixture, but the settings must be
        // pointed at it again.
        UpdateServer s(server.key());
        ASSERT_TRUE(s.start());
        s.pointSettingsAt(dir.path());
        sim.device().setSilent(false);
        sim.device().resetSession();   // out of a cut update
        sim.device().setUpdateSilentAfterBlocks(-1);
        sim.device().setUpdateEnd("+UFFF");
        c.knob(s, sim.device());
        // The recorder adds up across cases, and two of them expect the same text.
        boxes.shown.clear();
        TFPrincipalKorvelES w;
        w.show();
        ASSERT_NO_FATAL_FAILURE(obreILlista(w));
        QTest::mouseClick(w.findChild<QPushButton*>("BDescarregar1"), Qt::LeftButton);
        ASSERT_TRUE(esperaFins([&] { return boxes.count(c.msg) > 0; }, 20000));
        // The message may come before the cleanup ends, so idleness is waited for. The count is
        // taken afterwards to catch a second message.
        EXPECT_TRUE(esperaFins([&] { return idle(w); }, 5000));
        EXPECT_EQ(boxes.count(c.msg), 1);
        w.close();
    }
}

// While the search waits for a server that holds its answer back, the communicator's
// status frames on the serial link are handled as they arrive, a second search click is
// ignored, and the list fills the grid once the answer comes.
TEST_F(UpdateE2E, TheLinkRunsOnWhileTheSearchWaits)
{
    server.setVersionList("v9.1.0,Nueva version,65536|");
    TFPrincipalKorvelES w;
    w.show();
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO"; }, 10000));
    auto* bar = w.findChild<QWidget*>("PBotons");
    for (int i = 0; i < 11; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, 2));
    ASSERT_TRUE(esperaFins([&] { return !w.ctx().status.busy(); }, 10000));
    w.ctx().st.inf = true;   // status frames accepted
    sim.device().setFrameInterval(50);
    sim.device().setFramesOn(true);
    int framesWhileBusy = 0;
    QObject::connect(&w.ctx(), &Session::statusFrame, &w, [&] { framesWhileBusy += w.updateRelay().busy(); });

    server.setHold(true);
    auto* buscar = w.findChild<QPushButton*>("BBuscarVersions");
    QTest::mouseClick(buscar, Qt::LeftButton);
    ASSERT_TRUE(esperaFins([&] { return server.received().size() == 1; }, 5000));
    EXPECT_TRUE(QApplication::overrideCursor());
    QTest::mouseClick(buscar, Qt::LeftButton);
    EXPECT_TRUE(esperaFins([&] { return framesWhileBusy >= 2; }, 5000));
    EXPECT_EQ(w.actualitzacions()->rowCount(), 0);
    server.release();
    ASSERT_TRUE(esperaFins([&] { return !w.updateRelay().busy(); }, 5000));
    EXPECT_EQ(w.actualitzacions()->rowCount(), 1);
    EXPECT_EQ(server.connections(), 1);
    EXPECT_EQ(server.receivedCount("zq+nver:"), 1);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(QApplication::overrideCursor());
    sim.device().setFramesOn(false);
}
