// The "Borrar" buttons of the programming screen once a read has ended, whatever way it
// ended: the whole main window against the simulated communicator on a pseudo-terminal.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "support/PtySimulator.h"
#include "support/SimConfig.h"
#include "app/MainWindow.h"
#include "config/ConfigReader.h"
#include "config/ConfigWriter.h"
#include "core/MessageDlg.h"
#include "tables/Tables.h"
#include <QAbstractButton>
#include <QAction>
#include <QTabWidget>
#include <algorithm>
#include <functional>

using namespace korvel;

namespace {

// Brings the programming screen to the end of a read in four different ways and checks that every
// erase button then works. The fixture connects a window to a simulated "Syncro" and offers waits
// for "connected" and "idle"; each situation is a function that returns false if it could not be
// reached. Every erase is then judged by the question shown and by the commands the device
// received after the click. The recorded boxes and commands pile up through the whole test, so
// positions are noted before each click.
class EraseAfterRead : public ProgramaAmbSimulador {
protected:
    void SetUp() override
    {
        ProgramaAmbSimulador::SetUp();
        sim.device().setModel("Syncro");
        sim.device().setParams(configuracioCompleta("Syncro"));
        w = std::make_unique<TFPrincipalKorvelES>();
        w->show();
        ASSERT_TRUE(connectat());
    }
    void TearDown() override
    {
        // The window goes before the base fixture takes down the simulator it is connected to.
        w.reset();
        ProgramaAmbSimulador::TearDown();
    }
    State& st() { return w->ctx().st; }
    bool connectat()
    {
        return esperaFins([&] { return panellEstat(*w, 0) == "CONECTADO" && st().circuittrobat; }, 15000);
    }
    // No read, write or erase runs and no hourglass shows.
    bool idle()
    {
        // A pending timer counts as work even when neither engine reports any, and so does a
        // puntercamp left at "xxx".
        return !w->reader().ocupat() && !w->writer().enCurs() && !w->ctx().TimerGravar.enabled()
            && !w->ctx().TimerLlegir.enabled() && !w->taules().files().esborrant() && !w->ctx().status.busy()
            && st().puntercamp != QLatin1String("xxx");
    }
    void clica(const char* nom)
    {
        auto* b = w->findChild<QAbstractButton*>(QLatin1String(nom));
        // A failed ASSERT leaves only this helper; the caller carries on with the failure
        // recorded.
        ASSERT_NE(b, nullptr) << nom;
        b->click();
    }
    // A full read by "Prog." from the status screen, else by "Leer el circuito".
    bool llegeixTot()
    {
        // Cleared first, or the flag of an earlier read would end the wait at once.
        st().progllegida = false;
        if (st().panelmostrat == QLatin1String("Programacio"))
            w->findChild<QAction*>("MIILlegir")->trigger();
        else
            clica("BBProg");
        return esperaFins([&] { return st().progllegida && idle(); }, 15000);
    }

    std::unique_ptr<TFPrincipalKorvelES> w;
};

} // namespace

TEST_F(EraseAfterRead, EveryBorrarAsksAndErasesOnceTheReadIsOver)
{
    const struct {
        const char* nom;
        std::function<bool()> prepara;
        bool operadoresLlegides;   // the operators list holds what was read
    } situacions[] = {
        {"after a full read", [this] { return llegeixTot(); }, true},
        {"after a page read",
         [this] {
             if (!llegeixTot())
                 return false;
             w->findChild<QTabWidget*>("PCProgramacio")->setCurrentWidget(w->findChild<QWidget*>("TSCentralSyncro"));
             // llegeixTot() has just left this flag set, so it is cleared again for the page read
             // to raise.
             st().progllegida = false;
             clica("BBLlegirPag");
             return esperaFins([&] { return st().progllegida && idle(); }, 15000);
         },
         true},
        {"after a failed read",
         [this] {
             // The dump stops: the read ends with its message (or the lost link's), and the
             // program finds the communicator again.
             auto avisos = [this] {
                 return boxes.count("no ha terminado") + boxes.count("Se ha cortado la comunicación");
             };
             // Either message may end the cut read. Their joint count is taken beforehand and must
             // grow by exactly one.
             const int abans = avisos();
             sim.device().setDumpCutAfter(40);
             w->findChild<QAction*>("MIILlegir")->trigger();
             const bool fi = esperaFins([&] { return avisos() == abans + 1 && idle(); }, 15000);
             // The cut is lifted whatever the wait gave, and before reconnecting, so that later
             // reads can run to their end.
             sim.device().setDumpCutAfter(-1);
             return fi && connectat() && esperaFins([&] { return idle(); }, 5000);
         },
         false},
        {"after a lost link that came back",
         [this] {
             if (!llegeixTot())
                 return false;
             sim.device().setSilent(true);
             // The device stays silent until the program itself notices the loss; speaking sooner
             // would leave no lost link to come back from.
             if (!esperaFins([&] { return !st().circuittrobat; }, 15000))
                 return false;
             sim.device().setSilent(false);
             return connectat() && esperaFins([&] { return idle(); }, 5000);
         },
         false},
    };
    for (const auto& s : situacions) {
        SCOPED_TRACE(s.nom);
        // The situation before this one erased the device's tables, so the full configuration is
        // put back.
        sim.device().setParams(configuracioCompleta("Syncro"));
        ASSERT_TRUE(s.prepara());
        for (const tables::TaulaFitxer& t : tables::taulesFitxer()) {
            if (!t.esborra)
                continue;
            SCOPED_TRACE(t.esborra);
            const int preguntes = int(boxes.shown.size());
            const int desde = int(sim.device().commands().size());
            // The answer is queued ahead of the click because the question is asked within it: the
            // box count is checked straight after, with no wait.
            boxes.answers = {mbYes};
            clica(t.esborra);
            ASSERT_EQ(int(boxes.shown.size()), preguntes + 1);
            EXPECT_TRUE(boxes.shown.back().msg.startsWith(QStringLiteral("Se borrarán todas las zonas"))
                        || boxes.shown.back().msg.startsWith(QStringLiteral("Se borrarán todos los eventos")));
            ASSERT_TRUE(esperaFins([&] { return idle(); }, 5000));
            for (const tables::OrdreEsborra& o : t.ordres)
                EXPECT_GE(index(QLatin1String(o.ordre), desde), desde) << o.ordre;
            EXPECT_EQ(boxes.count("No se ha podido borrar"), 0);
        }
        // The operators: emptied and written by the write engine over their table alone;
        // the rows that held what was read are sent.
        const int preguntes = int(boxes.shown.size());
        const int desde = int(sim.device().commands().size());
        boxes.answers = {mbYes};
        clica("BBEsborraOperadores");
        ASSERT_EQ(int(boxes.shown.size()), preguntes + 1);
        EXPECT_TRUE(boxes.shown.back().msg.startsWith(QStringLiteral("Se borrarán todas las operadoras")));
        // The write engine must already be running when the click returns, before any wait.
        EXPECT_TRUE(w->writer().enCurs());
        ASSERT_TRUE(esperaFins([&] { return idle(); }, 15000));
        if (s.operadoresLlegides) {
            const QStringList enviats = sim.device().commands().mid(desde);
            EXPECT_TRUE(std::any_of(enviats.begin(), enviats.end(),
                                    [](const QString& c) { return c.startsWith(QLatin1String("zq+8501=")); }));
            // The separators are removed first, so a value of the form ";;;" counts as empty.
            EXPECT_EQ(sim.device().param("8501").remove(u';'), "");
        }
    }
}
