// What the session names as running, and the check every window test makes as its
// window goes.
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>
#include "support/AppHarness.h"
#include "support/SimConfig.h"
#include "app/MainWindow.h"
#include <QPushButton>

using namespace korvel;

namespace {

class IdleCheck : public ProgramaAmbSimulador {
protected:
    bool connecta(TFPrincipalKorvelES& w)
    {
        w.show();
        return esperaFins([&] { return panellEstat(w, 0) == "CONECTADO" && w.ctx().st.circuittrobat; }, 10000);
    }
};

// A window that goes with a page read marked as running, for the check to find.
void tancaAmbLecturaDePagina()
{
    TFPrincipalKorvelES w;
    w.ctx().st.llegirpag = true;
}

} // namespace

TEST_F(IdleCheck, AFullReadIsNamedWhileItRunsAndTheSessionIsIdleAfter)
{
    sim.device().setModel("Syncro");
    sim.device().setParams(configuracioCompleta("Syncro"));
    TFPrincipalKorvelES w;
    ASSERT_TRUE(connecta(w));
    EXPECT_TRUE(w.ocupacions().isEmpty()) << w.ocupacions().join(", ").toStdString();
    // The hourglass comes on once the read's pause before the dump is over.
    QStringList ambRellotge;
    QObject::connect(&w.ctx().status, &ShellStatus::busyChanged, &w, [&](bool on) {
        if (on)
            ambRellotge = w.ocupacions();
    });
    w.findChild<QPushButton*>(QStringLiteral("BBProg"))->click();
    const QStringList durant = w.ocupacions();
    EXPECT_TRUE(durant.contains("lectura")) << durant.join(", ").toStdString();
    ASSERT_TRUE(esperaFins([&] { return !ambRellotge.isEmpty(); }, 5000));
    EXPECT_TRUE(ambRellotge.contains("lectura")) << ambRellotge.join(", ").toStdString();
    EXPECT_TRUE(ambRellotge.contains("rellotge")) << ambRellotge.join(", ").toStdString();
    ASSERT_TRUE(esperaFins([&] { return w.ctx().st.progllegida && w.ocupacions().isEmpty(); }, 10000))
        << w.ocupacions().join(", ").toStdString();
}

TEST_F(IdleCheck, AWindowThatGoesWithAFlagSetFailsTheTestNamingIt)
{
    EXPECT_NONFATAL_FAILURE(tancaAmbLecturaDePagina(), "not idle at the end of the test: llegirpag");
}
