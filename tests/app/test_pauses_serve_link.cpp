// The pauses between two steps of the program: the commands go out in their order with
// the wait between them, and while the wait runs the link is served (replies are taken,
// the 100 ms ticker paints). The whole main window against the simulated communicator on
// a pseudo-terminal.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "support/CaseName.h"
#include "support/PtySimulator.h"
#include "support/SendClock.h"
#include "app/MainWindow.h"
#include "config/ConfigReader.h"
#include "config/ConfigWriter.h"
#include "config/GridTables.h"
#include "config/TableRows.h"
#include "core/LinkSupervisor.h"
#include "core/SerialLink.h"
#include "core/Timing.h"
#include "tables/Tables.h"
#include <QAction>
#include <QTimer>
#include <functional>
#include <memory>

using namespace korvel;

namespace {

struct Finestra {
    TFPrincipalKorvelES& w;
    PtySimulator& sim;
    test::SendClock& clock;
    QObject* viu;   // context of the test's connections, gone before the clock
    RecordingMessageDlg& boxes;
};

// Once the clock holds `what`, the communicator sends a status frame.
void tramaDespresDe(Finestra& f, const QString& what)
{
    auto* t = new QTimer(f.viu);
    QObject::connect(t, &QTimer::timeout, f.viu, [t, &f, what] {
        if (f.clock.find(what) < 0)
            return;
        t->stop();
        f.sim.device().pushFrame();
    });
    t->start(1);
}

struct Pausa {
    QString nom;
    std::function<void(Finestra&)> dispara;   // empty: the pause is the identification's
    QString primer, segon;                    // the events around the pause (the last `primer` before `segon`)
    int ms;                                   // the wait between them, in the program's time
    bool ticker = true;                       // the 100 ms ticker paints meanwhile
    double escala = 0.05;
};

void lecturaCompleta(Finestra& f)
{
    f.w.findChild<QAction*>("MIILlegir")->trigger();
}

void passaARemot(Finestra& f)
{
    QObject::connect(&f.w.serial().ComPort, &QIODevice::aboutToClose, f.viu, [c = &f.clock] { c->mark("close"); });
    f.w.supervisor().MIIComunicacioRemotaClick();
}

// The update link falls silent: it is closed, and after the wait the port is closed, opened
// again and probed. A status frame sent when the link closes is taken during the wait.
void vigilantActualitzacio(Finestra& f)
{
    QObject::connect(&f.w.serial().ComPort, &QIODevice::aboutToClose, f.viu, [c = &f.clock] { c->mark("close"); });
    QObject::connect(&f.w.ctx(), &Session::updateLinkCloseRequested, f.viu, [c = &f.clock, s = &f.sim] {
        c->mark("updateClose");
        s->device().pushFrame();
    });
    f.w.ctx().st.tempsActu = 1;
}

// The program closes: the lock, frames off and the port closed, a wait between each. A
// status frame sent after the lock command is taken during the first wait.
void tancaPrograma(Finestra& f)
{
    QObject::connect(&f.w.serial().ComPort, &QIODevice::aboutToClose, f.viu, [c = &f.clock] { c->mark("close"); });
    f.w.close();
    f.sim.device().pushFrame();
}

void esborraAD300(Finestra& f)
{
    f.w.taules().files().BBEsborrarFitxerAD300Click();
}

void esborraZones(Finestra& f)
{
    f.w.taules().files().BBEsborraZonesClick();
}

// The factory restore: after its reply, the wait, then the full read's frames-off command. A
// status frame sent after the reply is taken during the wait.
void restauraFabrica(Finestra& f)
{
    f.boxes.answers = {mbYes};
    tramaDespresDe(f, QStringLiteral("rx:+xxxx:Initialized"));
    f.w.findChild<QAction*>("MIIDefecte")->trigger();
}

const Pausa kPauses[] = {
    {"link-up: version probe, then frames on", {}, "tx:zq+ver", "tx:zq+INf", 500},
    {"full read: frames off, then the dump", lecturaCompleta, "tx:zq+inf", "tx:zq+Xxxx", 1000},
    {"remote menu: frames off, then the port closes", passaARemot, "tx:zq+inf", "close", 100},
    {"update watchdog: link closed, then the port reopened", vigilantActualitzacio, "updateClose", "close", 100,
     false, 1.0},
    {"closing: the lock, then frames off", tancaPrograma, "tx:zq+cdp=*", "tx:zq+inf", 100},
    {"closing: frames off, then the port closes", tancaPrograma, "tx:zq+inf", "close", 100},
    {"AD300 erase: 500 ms before its last command", esborraAD300, "tx:zq+970x=0", "tx:zq+971x=0", 500},
    {"zone list erase: 300 ms after the first command", esborraZones, "tx:zq+9000=", "tx:zq+91xx=0", 300},
    {"factory restore: its reply, then the full read", restauraFabrica, "rx:+xxxx:Initialized", "tx:zq+inf", 5000},
};

class PausesServeTheLink : public ProgramaAmbSimulador, public ::testing::WithParamInterface<Pausa> {
protected:
    void SetUp() override
    {
        sim.device().setFrameInterval(0);
        ProgramaAmbSimulador::SetUp();
    }
};

TEST_P(PausesServeTheLink, CommandsKeepTheirOrderAndWaitAndRepliesAreTakenMeanwhile)
{
    const Pausa& p = GetParam();
    TFPrincipalKorvelES w;
    test::SendClock clock(w.ctx());
    QObject viu;
    Finestra f{w, sim, clock, &viu, boxes};
    w.show();
    int desde = 0;
    if (p.dispara) {
        ASSERT_TRUE(esperaFins(
            [&] {
                return panellEstat(w, 0) == "CONECTADO" && !w.supervisor().enConnexio() && !w.ctx().st.hardware.isEmpty()
                    && !w.reader().ocupat();
            },
            10000));
        if (p.escala != 0.05)
            setTimeScale(p.escala);
        desde = int(clock.events.size());
        p.dispara(f);
    }
    int i = -1, j = -1;
    ASSERT_TRUE(esperaFins(
        [&] {
            // The first `segon` after a `primer` (an earlier one is another step's).
            const int p0 = clock.find(p.primer, desde);
            j = p0 < 0 ? -1 : clock.find(p.segon, p0 + 1);
            for (int k = j - 1; k >= desde; --k)
                if (clock.events[k].what == p.primer) {
                    i = k;
                    break;
                }
            return j >= 0 && i >= 0;
        },
        10000))
        << clock.find(p.primer, desde) << " " << clock.find(p.segon, desde);
    EXPECT_GE(clock.gap(i, j), scaledMs(p.ms));
    EXPECT_TRUE(clock.between("rx:", i, j)) << "no reply taken during the wait";
    if (p.ticker)
        EXPECT_TRUE(clock.between("tick", i, j)) << "the ticker did not run during the wait";
    setTimeScale(0.05);
}

INSTANTIATE_TEST_SUITE_P(Steps, PausesServeTheLink, ::testing::ValuesIn(kPauses),
                         [](const auto& i) { return test::caseName(i.index, i.param.nom); });

} // namespace
