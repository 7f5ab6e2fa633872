// Templates end to end: the whole window against the simulated communicator on a
// pseudo-terminal. Communicator A is read and saved as a template; communicator B, of
// the same panel with other values, gets it applied and written.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "support/SimConfig.h"
#include "app/MainWindow.h"
#include "config/ConfigReader.h"
#include "config/ConfigWriter.h"
#include "config/EditMarks.h"
#include "config/GridTables.h"
#include "config/TableRows.h"
#include "tables/FileDialogs.h"
#include "tables/Tables.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace korvel;

namespace {

// The panel's event codes as the program shows and writes them (two digits at least).
QMap<QString, QString> syncro()
{
    QMap<QString, QString> m = configuracioCompleta("Syncro");
    // Pads one-digit codes so the simulated rows already look like what a write produces: "1:0;0"
    // becomes "01:0;0", while "10:0;0" has its colon at index 2 and stays. Otherwise the string
    // comparisons in the tests would report rows that differ only in padding.
    for (auto it = m.begin(); it != m.end(); ++it)
        if (it.key().startsWith("96") && it.value().indexOf(':') == 1)
            it.value().prepend('0');
    m["0120"] = "+01";   // the time zone as the write sends it
    return m;
}

// B fills the row that is missing here, so a complete template of A also has to clear a row, not
// just overwrite values.
QMap<QString, QString> comunicadorA()
{
    QMap<QString, QString> a = syncro();
    a.remove("9602");   // a gap in the panel table
    return a;
}

QMap<QString, QString> comunicadorB()
{
    QMap<QString, QString> b = syncro();
    b["0120"] = "-03";
    b["0102"] = "Otra empresa";
    b["0103"] = "Otro instalador";
    b["9601"] = "99:0;0;0;E99;Otro";
    b["9602"] = "98:1;1;1;E98;Relleno";
    b["3001"] = "9;9;0;Otra entrada";
    b["8501"] = "X;x;x;x;";
    b["3503"] = "41;C9;6;6;0;Tamper B";
    b["0200"] = "MAC-B";   // its own MAC address, which no template changes
    return b;
}

class TemplateE2E : public ProgramaAmbSimulador {
protected:
    void SetUp() override
    {
        ProgramaAmbSimulador::SetUp();
        sim.device().setModel("Syncro");
        // The device must hold A before the window exists, because the window connects and
        // identifies it without further prompting.
        sim.device().setParams(comunicadorA());
        sim.device().setFrameInterval(0);
        tables::setFileDlgBackend(&dialogs);
        w = std::make_unique<TFPrincipalKorvelES>();
        w->show();
        ASSERT_TRUE(esperaFins([&] { return panellEstat(*w, 0) == "CONECTADO" && !st().hardware.isEmpty(); }, 10000));
        // The condition is never true, so this only keeps the event loop running for 300 ms after
        // the connection.
        esperaFins([] { return false; }, 300);
    }
    void TearDown() override
    {
        // The window goes first, while the dialogs and the simulator it works with still exist.
        // The backend pointer is cleared next, as it would otherwise outlive the fixture member it
        // points to.
        w.reset();
        tables::setFileDlgBackend(nullptr);
        ProgramaAmbSimulador::TearDown();
    }
    State& st() { return w->ctx().st; }
    bool llegeix()
    {
        // Cleared before the command, so that the flag left by an earlier read cannot end the wait
        // at once.
        st().progllegida = false;
        if (st().panelmostrat != QLatin1String("Programacio"))
            w->findChild<QPushButton*>("BBProg")->click();
        else
            w->findChild<QAction*>("MIILlegir")->trigger();
        return esperaFins([&] {
            return st().progllegida && !w->reader().ocupat() && st().puntercamp.isEmpty() && !w->ctx().status.busy();
        }, 20000);
    }
    bool programa()
    {
        w->findChild<QAction*>("MIIGravar")->trigger();
        // The | binds tighter than &&, so the 200 ms pause runs after a finished write and its
        // result is forced to true. The method therefore returns false only when the timer or the
        // writer is still active after 30 seconds.
        return esperaFins([&] { return !w->ctx().TimerGravar.enabled() && !w->writer().enCurs(); }, 30000)
            && esperaFins([] { return false; }, 200) | true;
    }
    void desa(const QString& fitxer, bool parcial)
    {
        // Both answers are queued before the trigger because the command asks its questions while
        // it runs.
        boxes.answers = {parcial ? mbYes : mbNo};
        dialogs.answers = {fitxer};
        w->findChild<QAction*>("MIICrearplantilla")->trigger();
    }
    void importa(const QString& fitxer)
    {
        dialogs.answers = {fitxer};
        w->findChild<QAction*>("MIIImportarPlantilla")->trigger();
    }
    // The communicator's rows holding anything (an event row's empty form counts as none).
    QMap<QString, QString> plens() const
    {
        // Empty rows are dropped, so a row cleared by a write compares equal to one that was
        // absent from the start.
        QMap<QString, QString> out;
        const auto p = const_cast<PtySimulator&>(sim).device().params();
        for (auto it = p.begin(); it != p.end(); ++it)
            if (!it.value().isEmpty() && it.value() != ":;;;;")
                out[it.key()] = it.value();
        return out;
    }

    tables::RecordingFileDlg dialogs;
    QTemporaryDir dir;
    std::unique_ptr<TFPrincipalKorvelES> w;
};

} // namespace

TEST_F(TemplateE2E, CompleteTemplateOfAMakesBHoldA)
{
    ASSERT_TRUE(llegeix());
    const QString fitxer = dir.filePath("a.pla");
    desa(fitxer, false);
    ASSERT_EQ(boxes.count("Plantilla creada correctamente"), 1) << boxes.shown.back().msg.toStdString();
    // A's contents are copied now, since the next step overwrites the same simulated device.
    const QMap<QString, QString> a = plens();

    // Communicator B: same panel, other values.
    sim.device().setParams(comunicadorB());
    ASSERT_TRUE(llegeix());
    ASSERT_EQ(w->findChild<QLineEdit*>("EProgEmpresa")->text(), "Otra empresa");
    boxes.shown.clear();
    importa(fitxer);
    ASSERT_EQ(boxes.count("    Plantilla cargada    "), 1) << boxes.shown.back().msg.toStdString();
    EXPECT_TRUE(st().plantillaImportada);
    EXPECT_GT(st().ncampsModificats, 0);
    EXPECT_TRUE(tableReplaced(w->model().data, findGrid(w.get(), GridId::SGCentralSyncro)));
    auto* res = w->findChild<QWidget*>("PRes");
    ASSERT_NE(res, nullptr);
    if (!qEnvironmentVariableIsEmpty("KORVEL_SCREENSHOT"))
        w->grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT"));
    ASSERT_TRUE(programa());

    const QMap<QString, QString> b = plens();
    QStringList diferents;
    EXPECT_EQ(b.value("0200"), "MAC-B");
    // The maps are compared in both directions. This pass finds A's rows that are missing or
    // different in B; the next finds leftovers, such as B's 9602 if the write had not cleared it.
    for (auto it = a.begin(); it != a.end(); ++it)
        if (it.key() != "0200" && b.value(it.key()) != it.value())
            diferents << it.key() + ": A " + it.value() + " B " + b.value(it.key());
    for (auto it = b.begin(); it != b.end(); ++it)
        if (!a.contains(it.key()))
            diferents << it.key() + ": only B " + it.value();
    EXPECT_TRUE(diferents.isEmpty()) << diferents.join("\n").toStdString();
    EXPECT_EQ(st().ncampsModificats, 0);
}

TEST_F(TemplateE2E, PartialTemplateChangesOnlyItsMarkedFieldsAndRows)
{
    ASSERT_TRUE(llegeix());
    auto* empresa = w->findChild<QLineEdit*>("EProgEmpresa");
    empresa->setFocus();
    empresa->selectAll();
    // Real key events are used so that the edit gets marked by the program's own handling, which
    // the next assertion confirms.
    QTest::keyClicks(empresa, "Parcial SA");
    ASSERT_TRUE(esModificat(w->model().data, empresa));
    setCellText(findGrid(w.get(), GridId::SGEntrades), 1, 2, "Cambiada");
    const QString fitxer = dir.filePath("p.pla");
    desa(fitxer, true);
    ASSERT_EQ(boxes.count("Plantilla creada correctamente"), 1);

    sim.device().setParams(comunicadorB());
    ASSERT_TRUE(llegeix());
    const QMap<QString, QString> abans = plens();
    boxes.shown.clear();
    importa(fitxer);
    ASSERT_EQ(boxes.count("    Plantilla cargada    "), 1);
    EXPECT_FALSE(tableReplaced(w->model().data, findGrid(w.get(), GridId::SGCentralSyncro)));
    ASSERT_TRUE(programa());
    // The expected result is B as it was plus two rows. 3002 is replaced whole from A, but B holds
    // the same "2;2;1" there, so only its text differs. Comparing complete maps also catches
    // changes to unrelated rows.
    QMap<QString, QString> esperat = abans;
    esperat["0102"] = "Parcial SA";
    esperat["3002"] = "2;2;1;Cambiada";
    EXPECT_EQ(plens(), esperat);
}
