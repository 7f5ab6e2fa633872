// Reading the configuration with the whole main window against the simulated
// communicator on a pseudo-terminal.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "support/PtySimulator.h"
#include "support/SimConfig.h"
#include "app/MainWindow.h"
#include "core/LinkSupervisor.h"
#include "config/ConfigReader.h"
#include "config/EditMarks.h"
#include "config/GridTables.h"
#include "config/PageRead.h"
#include "config/ProgramacioView.h"
#include "core/MessageDlg.h"
#include "core/Timing.h"
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace korvel;

namespace {

// The main window with the reading engines on top, as the program wires them.
struct Programa {
    // The sink is set before connecta() shows the window, so the whole link-up is in log. It holds
    // this object's address, so a Programa has to stay where it was built.
    Programa()
    {
        w.ctx().logSink = [this](const QString& s) { log << s; };
    }
    // log is declared after w and so is destroyed before it. Without clearing the sink, a line
    // logged while the window closes down would go to a list that no longer exists.
    ~Programa() { w.ctx().logSink = nullptr; }
    template <class T = QWidget>
    T* c(const char* nom) { return w.findChild<T*>(QString::fromLatin1(nom)); }
    State& st() { return w.ctx().st; }
    // True when no layer is still at work: the reader, the field being awaited, the page read, the
    // read timer and the status line. Checking the reader alone could let a test go on with a page
    // read pending.
    bool idle()
    {
        return !reader.ocupat() && st().puntercamp.isEmpty() && !st().llegirpag && !w.ctx().TimerLlegir.enabled()
            && !w.ctx().status.busy();
    }

    // Declared first because the references below are taken from it when the object is built.
    TFPrincipalKorvelES w;
    // The window's own engines, as the program wires them.
    ConfigReader& reader = w.reader();
    EditMarks& marks = w.marks();
    PageRead& page = w.pageRead();
    QStringList log;
};

} // namespace

// The base supplies the simulator, the recorded boxes and index(), which searches the received
// commands from a given position and gives -1 when there is none.
class ConfigReadE2E : public ProgramaAmbSimulador {
protected:
    // The panel text alone is not enough: the circuit must be found and the supervisor finished,
    // or a read started now would mix with the link-up exchange.
    bool connecta(Programa& p)
    {
        p.w.show();
        return esperaFins([&] { return panellEstat(p.w, 0) == "CONECTADO" && p.st().circuittrobat && !p.w.supervisor().enConnexio(); },
                          10000);
    }
};

// All the tables share one parameter space, so the test adds a block of another model and checks
// that it reaches neither the Syncro table nor the other panels' tables.
TEST_F(ConfigReadE2E, FullReadOfASyncroPanelFillsItsTableOnly)
{
    sim.device().setModel("Syncro");
    sim.device().setParams(configuracioCompleta("Syncro"));
    sim.device().setParam("9701", "3:1;0;1;E3;Otra central");   // a block of another panel model
    Programa p;
    ASSERT_TRUE(connecta(p));
    // Commands of the link-up lie before this position, so the search below finds the "zq+inf" of
    // the read itself.
    const int abans = sim.device().commands().size();
    p.c<QPushButton>("BBProg")->click();
    ASSERT_TRUE(esperaFins([&] { return p.st().progllegida && p.idle(); }, 10000));
    EXPECT_EQ(p.st().panelmostrat, "Programacio");
    EXPECT_TRUE(TabVisible(p.c("TSCentralSyncro")));
    EXPECT_FALSE(TabVisible(p.c("TSCentralBC600")));

    const int inf = index("zq+inf", abans);
    ASSERT_GE(inf, 0);
    // Each search starts at the previous hit, which fixes the order: "zq+inf" opens, "zq+Xxxx"
    // asks for the dump, "zq+vEr" closes.
    const int dump = index("zq+Xxxx", inf);
    ASSERT_GT(dump, inf);
    EXPECT_TRUE(esperaFins([&] { return index("zq+vEr", dump) > dump; }, 3000));

    // The simulated text values carry their own key, "v" plus 0102 here, so a value put in the
    // wrong field shows.
    EXPECT_EQ(p.c<QLineEdit>("EProgEmpresa")->text(), "v0102");
    EXPECT_EQ(p.c<QLineEdit>("EBaudsSyncro")->text(), "v1500");
    EXPECT_EQ(p.c<QLineEdit>("EImportarFitxerSyncro")->text(), "eventos.txt");
    EXPECT_EQ(p.c<QLineEdit>("ETActivatB3")->text(), "10");
    auto* syncro = p.c<QTableWidget>("SGCentralSyncro");
    // cellText takes the column first and then the row: column 6, row 1. Rows 1, 101, 150 and 255
    // cover both ends and the middle.
    EXPECT_EQ(cellText(syncro, 6, 1), "Evento 1");
    EXPECT_EQ(cellText(syncro, 1, 150), "150");
    EXPECT_EQ(cellText(syncro, 6, 255), "Evento 255");
    EXPECT_EQ(cellText(syncro, 6, 101), "Evento 101");   // row 101 is 9665, not the other panel's 9701
    for (const char* g : {"SGCentralBC600", "SGCentralAvenarBosch", "SGCentralID3000", "SGCentralMA2000",
                          "SGCentralCofem", "SGCentralAD300"})
        EXPECT_EQ(cellText(p.c<QTableWidget>(g), 6, 1), "") << g;
    EXPECT_EQ(cellText(p.c<QTableWidget>("SGEntrades"), 1, 16), "Entrada 16");
    EXPECT_EQ(cellText(p.c<QTableWidget>("SGOperadores"), 0, 16), "Oper16");
    // Filling the fields must not count as editing them, or the next write would send back what
    // was just read.
    EXPECT_EQ(p.st().ncampsModificats, 0);
    EXPECT_TRUE(p.w.ctx().TimerCircuit.enabled());
}

// Cuts the dump twice, first with the communicator still answering and then with it silent. In
// both cases the reader must let go by itself, with one box.
TEST_F(ConfigReadE2E, ADumpCutOffMidwayLeavesTheProgramIdleAndPolling)
{
    sim.device().setModel("Syncro");
    sim.device().setParams(configuracioCompleta("Syncro"));
    sim.device().setDumpCutAfter(100);
    Programa p;
    ASSERT_TRUE(connecta(p));
    p.c<QPushButton>("BBProg")->click();
    // Waits until the dump is really under way, so that the cut falls in the middle of it.
    ASSERT_TRUE(esperaFins([&] { return p.st().puntercamp == "xxx" && index("zq+Xxxx") >= 0; }, 3000));
    const int tall = index("zq+Xxxx");
    // The read ends with a message; the program is idle and the link timer probes again.
    ASSERT_TRUE(esperaFins([&] { return !p.reader.ocupat(); }, 10000));
    EXPECT_TRUE(p.idle());
    EXPECT_TRUE(p.st().inf);
    EXPECT_FALSE(p.st().llegir);
    EXPECT_FALSE(p.st().progllegida);
    // Either of the two texts may come, depending on which notices the cut first, but together
    // they must make exactly one.
    EXPECT_EQ(boxes.count("no ha terminado") + boxes.count("Se ha cortado la comunicación con el equipo Korvel"), 1);
    EXPECT_TRUE(p.w.ctx().TimerCircuit.enabled());
    const int fi = sim.device().commands().size();
    // A search from fi gives -1 or a position from fi on, so this asks for a new poll, in either
    // of its two spellings.
    EXPECT_TRUE(esperaFins([&] { return index("zq+ver", fi) >= fi || index("zq+vEr", fi) >= fi; }, 5000));
    EXPECT_EQ(panellEstat(p.w, 0), "CONECTADO");

    // Silence as well: the link watchdog reports the lost link and the program probes on.
    sim.device().setDumpCutAfter(-1);
    sim.device().setParams(configuracioCompleta("Syncro"));
    sim.device().setDumpCutAfter(50);
    const int boxesAbans = int(boxes.shown.size());
    p.reader.BBLlegirClick();
    // Starting one past the first dump request keeps that one from being taken for the second.
    ASSERT_TRUE(esperaFins([&] { return index("zq+Xxxx", tall + 1) > tall; }, 3000));
    // Silence begins after the request has arrived; earlier, the read would fail before reaching
    // the dump.
    sim.device().setSilent(true);
    ASSERT_TRUE(esperaFins([&] { return !p.reader.ocupat(); }, 10000));
    EXPECT_TRUE(p.idle());
    EXPECT_EQ(int(boxes.shown.size()), boxesAbans + 1);
    sim.device().setSilent(false);
    ASSERT_TRUE(esperaFins(
        [&] { return panellEstat(p.w, 0) == "CONECTADO" && p.st().circuittrobat && !p.w.supervisor().enConnexio(); },
        10000));
}

// The lock is noticed by polling, not by the read: once the state says protected, the programming
// button opens the unlock panel and sends no dump request.
TEST_F(ConfigReadE2E, ALockedCommunicatorShowsTheUnlockPanelAndTheRightCodeUnlocks)
{
    sim.device().setModel("Syncro");
    sim.device().setParams(configuracioCompleta("Syncro"));
    sim.device().setLockCode("1234");
    sim.device().setLocked(true);
    Programa p;
    ASSERT_TRUE(connecta(p));
    ASSERT_TRUE(esperaFins([&] { return p.st().protegit; }, 10000));   // a status poll answered ":Protect"

    auto* bloqueig = p.c("PBloqueig");
    auto* codi = p.c<QLineEdit>("ECodiDesbloqueig");
    ASSERT_NE(bloqueig, nullptr);
    p.c<QPushButton>("BBProg")->click();
    EXPECT_FALSE(bloqueig->isHidden());
    EXPECT_EQ(index("zq+Xxxx"), -1);

    // A wrong code: the communicator stays locked and the panel comes back.
    QTest::keyClicks(codi, "0000");
    p.c<QPushButton>("BBDesbloqueigAcceptar")->click();
    EXPECT_TRUE(bloqueig->isHidden());
    ASSERT_TRUE(esperaFins([&] { return sim.device().received("zq+cdp=0000"); }, 3000));
    // Time for a mistaken unlock to come through, so that the two checks below do not pass just by
    // being early.
    esperaFins([] { return false; }, 300);
    EXPECT_TRUE(sim.device().isLocked());
    EXPECT_TRUE(p.st().protegit);
    p.c<QPushButton>("BBProg")->click();
    EXPECT_FALSE(bloqueig->isHidden());

    // keyClicks adds to the text already there, so the rejected code must have been removed from
    // the field: left in, this would send "00001234".
    QTest::keyClicks(codi, "1234");
    p.c<QPushButton>("BBDesbloqueigAcceptar")->click();
    EXPECT_TRUE(bloqueig->isHidden());
    EXPECT_EQ(codi->text(), "");
    ASSERT_TRUE(esperaFins([&] { return !p.st().protegit; }, 5000));
    EXPECT_FALSE(sim.device().isLocked());
    const int cdp = index("zq+cdp=1234");
    ASSERT_GE(cdp, 0);
    // "zq+INf" must be the very next command after the code, with no poll in between.
    EXPECT_EQ(index("zq+INf", cdp), cdp + 1);
    // The code reaches the communicator only: the log shows it masked.
    EXPECT_FALSE(p.log.filter("cdp=****").isEmpty());
    EXPECT_TRUE(p.log.filter("cdp=1234").isEmpty());
    EXPECT_TRUE(p.log.filter("cdp=0000").isEmpty());

    // Unlocked, the programming view reads.
    p.c<QPushButton>("BBProg")->click();
    ASSERT_TRUE(esperaFins([&] { return p.st().progllegida && p.idle(); }, 10000));
    EXPECT_EQ(p.c<QLineEdit>("EProgEmpresa")->text(), "v0102");
}
