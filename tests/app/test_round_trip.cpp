// Read, edit by typing, write, read back: the whole program against the simulated
// communicator on a pseudo-terminal.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "support/PtySimulator.h"
#include "support/SimConfig.h"
#include "app/MainWindow.h"
#include "config/ConfigReader.h"
#include "config/EditMarks.h"
#include "config/GridTables.h"
#include "core/MessageDlg.h"
#include "core/Timing.h"
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

using namespace korvel;

// One company name travels the full circle: read from the device, replaced by key strokes,
// written, and read again. The fixture extends the serial one, whose own SetUp has to run first,
// and loads the device with a full Syncro configuration. llegit() tells when a read has ended, but
// it relies on a flag that stays set, so the flag must be cleared before a second read or the wait
// would end at once on the old result.
class RoundTrip : public ProgramaAmbSimulador {
protected:
    void SetUp() override
    {
        ProgramaAmbSimulador::SetUp();
        sim.device().setModel("Syncro");
        sim.device().setParams(configuracioCompleta("Syncro"));
        sim.device().setFrameInterval(0);
    }
    bool llegit(TFPrincipalKorvelES& w)
    {
        return esperaFins([&] {
            // Besides the read flag, the reader, the pending field and the busy state must all be
            // at rest, so that the next action does not meet a read still finishing.
            return w.ctx().st.progllegida && !w.reader().ocupat() && w.ctx().st.puntercamp.isEmpty()
                && !w.ctx().status.busy();
        }, 15000);
    }
};

TEST_F(RoundTrip, TypedEditIsWrittenAndReadBack)
{
    TFPrincipalKorvelES w;
    w.show();
    ASSERT_TRUE(esperaFins([&] { return panellEstat(w, 0) == "CONECTADO" && !w.ctx().st.hardware.isEmpty(); }, 10000));
    esperaFins([] { return false; }, 300);
    // A copy taken before the edit, used both for the first comparison of the field and to prove
    // that the write left the other parameters alone.
    const QMap<QString, QString> abans = sim.device().params();

    w.findChild<QPushButton*>("BBProg")->click();
    ASSERT_TRUE(llegit(w));
    auto* empresa = w.findChild<QLineEdit*>("EProgEmpresa");
    ASSERT_EQ(empresa->text(), abans.value("0102"));

    // The installer types a new company name: the field is marked.
    empresa->setFocus();
    empresa->selectAll();
    QTest::keyClicks(empresa, "Bombers Nord");
    EXPECT_TRUE(esModificat(w.model().data, empresa));
    // Twelve keys were typed, yet the count is 1: it counts fields and not changes.
    EXPECT_EQ(w.ctx().st.ncampsModificats, 1);
    if (!qEnvironmentVariableIsEmpty("KORVEL_SCREENSHOT"))
        w.grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT"));

    w.findChild<QAction*>("MIIGravar")->trigger();
    ASSERT_TRUE(esperaFins([&] { return sim.device().param("0102") == "Bombers Nord" && !w.ctx().TimerGravar.enabled(); },
                           15000));
    esperaFins([] { return false; }, 300);
    EXPECT_FALSE(esModificat(w.model().data, empresa));
    // Nothing else changed on the communicator.
    QMap<QString, QString> despres = sim.device().params();
    // The edited parameter is taken out of both maps, so one comparison covers all the others,
    // including parameters added or lost.
    despres.remove("0102");
    QMap<QString, QString> esperat = abans;
    esperat.remove("0102");
    EXPECT_EQ(despres, esperat);
    EXPECT_TRUE(boxes.shown.empty()) << (boxes.shown.empty() ? "" : boxes.shown.front().msg.toStdString());

    // Read back.
    w.ctx().st.progllegida = false;
    // The box already shows the new name, so the wait on the cleared flag is what proves that a
    // second read took place.
    w.findChild<QAction*>("MIILlegir")->trigger();
    ASSERT_TRUE(llegit(w));
    EXPECT_EQ(empresa->text(), "Bombers Nord");
    EXPECT_FALSE(esModificat(w.model().data, empresa));
    EXPECT_EQ(w.ctx().st.ncampsModificats, 0);
}
