// Table files and erases end to end: the whole main window against the simulated
// communicator on a pseudo-terminal.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "support/PtySimulator.h"
#include "support/SendClock.h"
#include "app/MainWindow.h"
#include "config/ConfigWriter.h"
#include "config/GridTables.h"
#include "config/TableRows.h"
#include "core/MessageDlg.h"
#include "core/Timing.h"
#include "tables/FileDialogs.h"
#include "tables/Tables.h"
#include "config/ProgramacioView.h"
#include <QTabWidget>
#include <QImage>
#include <QComboBox>
#include <QAbstractItemView>
#include <QCoreApplication>

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>

using namespace korvel;

namespace {

// Runs the real main window against a simulated communicator and compares what the device received
// with what the grids show. The fixture connects the window before each test and replaces message
// boxes and file dialogs with recorders. A test fills its grids through llegeix, imports, edits or
// erases, waits on the event loop until the write or erase has ended, and then reads the
// simulator's parameters and command log. The time scale, dialog backends and port variable belong
// to the process, so TearDown puts them back.
class TablesE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Rows are in the device's stored form. In 9601 the last of the six values, Uno, is what
        // later checks read at column 6 of row 1.
        sim.device().setParams({{"3001", "20;4;1;Pasillo"}, {"8501", "Movi;apn;u;p;"}, {"8502", "Voda;ac;;;"},
                                {"9601", "10:1;1;1;AAAA;Uno"}, {"9602", "11:1;1;1;BBBB;Dos"},
                                {"9603", "12:1;1;1;CCCC;Tres"}, {"9701", "02:1;1;1;1;Uno"},
                                {"9702", "33:1;1;1;1;Dos"}, {"9101", "110;Zona uno"}, {"9102", "111;Zona dos"},
                                {"9103", "112;Zona tres"}});
        sim.device().setFrameInterval(0);
        ASSERT_TRUE(sim.start());
        // The port goes into the environment and the settings before the window is created,
        // because the window connects by itself: no step here presses a connect button.
        qputenv("KORVEL_EXTRA_PORTS", sim.devicePath().toLocal8Bit());
        escriuPortAlsAjustos(sim.devicePath());
        // The backends are held as pointers to fixture members, so TearDown has to clear them
        // before those members die.
        setMessageDlgBackend(&boxes);
        tables::setFileDlgBackend(&dialogs);
        setTimeScale(0.05);
        w = std::make_unique<TFPrincipalKorvelES>();
        w->show();
        // The connected text alone is not enough. Tests also need the hardware to be known, so
        // both are awaited.
        ASSERT_TRUE(esperaFins([&] { return panellEstat(*w, 0) == "CONECTADO" && !st().hardware.isEmpty(); }, 10000));
        // The condition never holds, so this just runs the event loop for the whole timeout and
        // lets traffic that follows the connection settle before a test looks at the command log.
        esperaFins([] { return false; }, 300);
    }
    void TearDown() override
    {
        // The window goes first, so whatever it does while closing still meets the simulator and
        // the recorders.
        w.reset();
        setTimeScale(1.0);
        setMessageDlgBackend(nullptr);
        tables::setFileDlgBackend(nullptr);
        qunsetenv("KORVEL_EXTRA_PORTS");
    }
    State& st() { return w->ctx().st; }
    QTableWidget* grid(GridId id) { return findGrid(w.get(), id); }
    // A table as a read leaves it.
    void llegeix(GridId id, int primer, int files)
    {
        // r counts from 0 but data rows start at 1, below the header. With primer 9601 and r = 2,
        // grid row 3 receives parameter 9603.
        for (int r = 0; r < files; ++r) {
            const QString clau = rowKey(grid(id), r + 1);
            Llegir_StringGrid(grid(id), sim.device().param(clau), primer + r, w->model().data, st().central);
        }
        // Loading is not an edit. Starting from zero makes later counts come from the test's own
        // action.
        st().ncampsModificats = 0;
    }
    QString fitxer(const QByteArray& bytes)
    {
        // The counter gives f1.txt, f2.txt and so on, so several imports in one test never share a
        // file. The QFile closes on return, which flushes the bytes before the path is used.
        const QString p = dir.filePath(QStringLiteral("f%1.txt").arg(++n));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    // Starts a write as the user would, through the menu action, and returns whether it ended in
    // time.
    bool programa()
    {
        w->findChild<QAction*>("MIIGravar")->trigger();
        return acabat();
    }
    bool acabat()
    {
        // Both conditions are needed: the write timer may be off while the writer is still
        // working, or the other way round.
        return esperaFins([&] { return !w->ctx().TimerGravar.enabled() && !w->writer().enCurs(); }, 15000);
    }
    // The stored rows of a block holding anything.
    QMap<QString, QString> files(const char* prefix)
    {
        QMap<QString, QString> out;
        const auto p = sim.device().params();
        // An erased row may remain stored as bare separators, so those forms count as empty.
        // Comparing the result with an exact map therefore also proves that the other rows of the
        // block were cleared.
        for (auto it = p.begin(); it != p.end(); ++it)
            if (it.key().startsWith(QLatin1String(prefix)) && !it.value().isEmpty() && it.value() != ":;;;;"
                && it.value() != ";")
                out[it.key()] = it.value();
        return out;
    }
    void clic(const char* boto)
    {
        auto* b = w->findChild<QAbstractButton*>(QLatin1String(boto));
        // A fatal assertion in a helper leaves only the helper; the calling test continues with
        // its next line.
        ASSERT_NE(b, nullptr) << boto;
        b->click();
    }
    int index(const QString& cmd, int from = 0)
    {
        // Exact match, first hit at or after from, -1 when absent. Passing an earlier log length
        // ignores older commands; passing an earlier hit checks the order.
        const QStringList c = sim.device().commands();
        for (int i = from; i < c.size(); ++i)
            if (c[i] == cmd)
                return i;
        return -1;
    }

    PtySimulator sim;
    RecordingMessageDlg boxes;
    tables::RecordingFileDlg dialogs;
    QTemporaryDir dir;
    int n = 0;
    // Declared last, so it would be destroyed before the simulator and recorders even without the
    // reset in TearDown.
    std::unique_ptr<TFPrincipalKorvelES> w;
};

TEST_F(TablesE2E, ImportThenWriteLeavesExactlyTheFileRows)
{
    // The tables start with more rows than the files bring (three against one for BC600), so the
    // write must also blank the leftovers.
    llegeix(GridId::SGCentralBC600, 9601, 3);
    llegeix(GridId::SGCentralAD300, 9701, 2);
    llegeix(GridId::SGLlistatZonesAgui, 9101, 3);
    // Answers are used up in order, so they must follow the order of the three import calls below.
    // The first line of each file is a heading and gives no row.
    dialogs.answers << fitxer("cab\r\n20 2 0 1 E020 Nuevo uno\r\n") << fitxer("cab\r\n0334 1 1 1 1 Nuevo\r\n")
                    << fitxer("cab\r\n1 115 Pasillo norte\r\n");
    w->taules().files().BBImportarFitxerBC600Click();
    w->taules().files().BBImportarFitxerAD300Click();
    w->taules().files().BBImportarFitxerClick();
    ASSERT_TRUE(boxes.shown.empty());
    EXPECT_GT(st().ncampsModificats, 0);
    ASSERT_TRUE(programa());
    // The 0 in the file's third field is stored as an empty value, and the words after E020 stay
    // together as one name. Rows 9602 and 9603 must be gone from the map.
    EXPECT_EQ(files("96"), (QMap<QString, QString>{{"9601", "20:2;;1;E020;Nuevo uno"}}));
    EXPECT_EQ(files("97"), (QMap<QString, QString>{{"9701", "0334:1;1;1;1;Nuevo"}}));
    EXPECT_EQ(files("91"), (QMap<QString, QString>{{"9101", "115;Pasillo norte"}}));
    EXPECT_EQ(st().ncampsModificats, 0);
}

TEST_F(TablesE2E, TickIsWritten)
{
    llegeix(GridId::SGEntrades, 3001, 1);
    // A click at column 4 of row 1 turns the third stored value from 1 to 0 and counts as one
    // modification.
    w->taules().editors().MouseDown(grid(GridId::SGEntrades), 4, 1, Qt::LeftButton);
    EXPECT_EQ(st().ncampsModificats, 1);
    ASSERT_TRUE(programa());
    // The whole row is sent, although a single value changed.
    EXPECT_GE(index("zq+3001=20;4;0;Pasillo"), 0);
    EXPECT_EQ(sim.device().param("3001"), "20;4;0;Pasillo");
}

TEST_F(TablesE2E, PanelEraseResetsTheGridOnceErased)
{
    llegeix(GridId::SGCentralBC600, 9601, 3);
    auto* e = w->findChild<QLineEdit*>("EImportarFitxerBC600");
    e->setText("viejo.txt");
    // The log already holds the connection's commands; searching from here sees only those of the
    // erase.
    const int desde = int(sim.device().commands().size());
    clic("BBEsborraEventsBC600");
    EXPECT_EQ(boxes.count("Se borrarán todos los eventos programados del circuito\r\n¿Está seguro?"), 1);
    ASSERT_TRUE(esperaFins([&] { return !w->taules().files().esborrant(); }, 3000));
    const int a = index("zq+9500=", desde);
    // A missing command gives -1, and the order check below would then pass for the wrong reason,
    // so presence is tested first.
    EXPECT_GE(a, 0);
    EXPECT_GT(index("zq+96xx=0", desde), a);
    EXPECT_TRUE(files("96").isEmpty());
    EXPECT_EQ(cellText(grid(GridId::SGCentralBC600), 6, 1), "");
    EXPECT_EQ(e->text(), "");
    EXPECT_EQ(boxes.count("No se ha podido borrar"), 0);
}

TEST_F(TablesE2E, PanelEraseWaitsAndZoneListErase)
{
    llegeix(GridId::SGLlistatZonesAgui, 9101, 3);
    // Created before the erase starts, so that it sees the first command go out.
    test::SendClock clock(w->ctx());
    w->taules().files().BBEsborraZonesClick();
    EXPECT_EQ(boxes.count("Se borrarán todas las zonas programadas del circuito"), 1);
    ASSERT_TRUE(esperaFins([&] { return !w->taules().files().esborrant(); }, 3000));
    int i = index("zq+9000=");
    EXPECT_GE(i, 0);
    // Two logs are followed side by side: i is a position in the simulator's command log, e one in
    // the clock's events.
    int e = clock.sent("zq+9000=");
    ASSERT_GE(e, 0);
    for (const char* c : {"zq+91xx=0", "zq+92xx=0", "zq+93xx=0", "zq+94xx=0", "zq+95xx=0", "zq+96xx=0", "zq+97xx=0",
                          "zq+98xx=0", "zq+99xx=0"}) {
        // Each search starts from the previous hit, so the nine commands must arrive in exactly
        // this order.
        const int j = index(c, i);
        EXPECT_GT(j, i) << c;
        i = j;
        const int f = clock.sent(c, e);
        ASSERT_GT(f, e) << c;
        EXPECT_GE(clock.gap(e, f), scaledMs(300)) << c;   // 300 ms after each
        e = f;
    }
    EXPECT_EQ(cellText(grid(GridId::SGLlistatZonesAgui), 2, 1), "");

    llegeix(GridId::SGCentralAD300, 9701, 2);
    // The clock still holds the events of the first erase, so the second one is looked up from
    // this point.
    const int desde = int(clock.events.size());
    w->taules().files().BBEsborrarFitxerAD300Click();
    ASSERT_TRUE(esperaFins([&] { return !w->taules().files().esborrant(); }, 3000));
    const int a = index("zq+970x=0");
    EXPECT_GE(a, 0);
    EXPECT_GT(index("zq+971x=0", a), a);
    const int ta = clock.sent("zq+970x=0", desde), tb = clock.sent("zq+971x=0", desde);
    ASSERT_GE(ta, 0);
    ASSERT_GT(tb, ta);
    // This table is erased with two commands, and the pause between them is 500 ms before scaling,
    // not 300.
    EXPECT_GE(clock.gap(ta, tb), scaledMs(500));
    EXPECT_EQ(cellText(grid(GridId::SGCentralAD300), 6, 1), "");
}

TEST_F(TablesE2E, PanelEraseKeepsTheGridOnProtectOrSilence)
{
    // Two ways to fail share one window: a locked device, then one that leaves the erase
    // unanswered.
    for (bool protect : {true, false}) {
        boxes.shown.clear();
        llegeix(GridId::SGCentralBC600, 9601, 3);
        if (protect) {
            sim.device().setLockCode("1234");
            sim.device().setLocked(true);
        } else {
            // The second pass must not fail because of the first, so both the device's lock and
            // the program's own protegit flag are cleared.
            sim.device().setLocked(false);
            st().protegit = false;
            sim.device().setEraseUnanswered(true);
        }
        w->taules().files().BBEsborraEventsBC600Click();
        ASSERT_TRUE(esperaFins([&] { return !w->taules().files().esborrant(); }, 5000)) << protect;
        // The box may open a little after esborrant turns false, so it gets its own wait.
        EXPECT_TRUE(esperaFins([&] { return boxes.count("No se ha podido borrar la tabla del circuito") == 1; }, 1000))
            << protect;
        // After a failure both the visible cell and the model behind it must keep the row, since
        // the device still has it.
        EXPECT_EQ(cellText(grid(GridId::SGCentralBC600), 6, 1), "Uno") << protect;
        EXPECT_EQ(w->model().data.ABC600(6, 1), "Uno") << protect;
    }
}

TEST_F(TablesE2E, EraseDoesNothingWithoutACommunicatorOrWhileBusy)
{
    const int desde = int(sim.device().commands().size());
    // Only the flag changes; the link stays up. It is restored before the busy case, so that the
    // running timer alone is what blocks the erase there.
    st().circuittrobat = false;
    w->taules().files().BBEsborraEventsBC600Click();
    w->taules().files().BBEsborraOperadoresClick();
    st().circuittrobat = true;
    w->ctx().TimerGravar.setEnabled(true);   // a write runs
    w->taules().files().BBEsborraEventsBC600Click();
    w->ctx().TimerGravar.setEnabled(false);
    // No box at all means the handlers gave up before even asking for confirmation.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(index("zq+96xx=0", desde), -1);
}

TEST_F(TablesE2E, OperatorsEraseWritesThroughTheEngine)
{
    llegeix(GridId::SGOperadores, 8501, 2);
    QString panell;
    // The panel text can be cleared again during the erase, so the last text that was not empty is
    // kept.
    QObject::connect(&w->ctx().status, &ShellStatus::panelChanged, w.get(), [&](int i, const QString& t) {
        if (i == 1 && !t.isEmpty())
            panell = t;
    });
    clic("BBEsborraOperadores");
    EXPECT_EQ(boxes.count("Se borrarán todas las operadoras del circuito\r\n¿Está seguro?"), 1);
    EXPECT_EQ(panell, "Borrando el listado de operadoras");
    // Checked before waiting: the erase marks the table as replaced, and the normal write then
    // sends its blank rows.
    EXPECT_TRUE(tableReplaced(w->model().data, grid(GridId::SGOperadores)));
    ASSERT_TRUE(acabat());
    // Unlike the panel erases, the rows are overwritten with five empty fields.
    EXPECT_EQ(sim.device().param("8501"), ";;;;");
    EXPECT_EQ(sim.device().param("8502"), ";;;;");
    EXPECT_EQ(index("zq+3001=20;4;1;Pasillo"), -1);   // nothing else is written
    EXPECT_EQ(cellText(grid(GridId::SGOperadores), 0, 1), "");
    EXPECT_EQ(st().ncampsModificats, 0);
}

} // namespace

namespace {

// The programming view's grids as the editors draw them: a read table with an import,
// a tick and an edit. Saved as PNG under KORVEL_SCREENSHOT_DIR when it is set.
TEST_F(TablesE2E, ProgrammingGridsDrawTheirMarks)
{
    llegeix(GridId::SGCentralAD300, 9701, 2);
    llegeix(GridId::SGEntrades, 3001, 1);
    llegeix(GridId::SGOperadores, 8501, 2);
    llegeix(GridId::SGLlistatZonesAgui, 9101, 3);
    // Switches to the programming view through the context's signal.
    emit w->ctx().programmingViewRequested();
    auto* tabs = w->findChild<QTabWidget*>("PCProgramacio");
    ASSERT_NE(tabs, nullptr);
    w->taules().editors().MouseDown(grid(GridId::SGEntrades), 4, 1, Qt::LeftButton);
    // These edits go straight into the cells of row 2 and leave row 1 as it was read, for
    // comparison in the picture.
    setCellText(grid(GridId::SGOperadores), 1, 2, "otra.apn");
    setCellText(grid(GridId::SGCentralAD300), 6, 2, "Cambiado");
    const QString out = qEnvironmentVariable("KORVEL_SCREENSHOT_DIR");
    for (const char* tab : {"TSConfiguracio", "TSUsuari", "TSCentralAD300", "TSCentralAguilera"}) {
        QWidget* t = w->findChild<QWidget*>(QLatin1String(tab));
        ASSERT_NE(t, nullptr) << tab;
        // The page is made visible and current, and events are processed, so that it is laid out
        // before the picture is taken.
        setTabVisible(t, true);
        tabs->setCurrentWidget(t);
        QCoreApplication::processEvents();
        const QImage img = w->grab().toImage();
        // The whole window is grabbed, not just the page, so the size is the same for every tab.
        EXPECT_EQ(img.size(), QSize(921, 631));
        if (!out.isEmpty())
            img.save(out + "/" + tab + ".png");
    }
    // CBHora's list: each zone wrapped whole in its own height.
    tabs->setCurrentWidget(w->findChild<QWidget*>("TSConfiguracio"));
    auto* hora = w->findChild<QComboBox*>("CBHora");
    ASSERT_NE(hora, nullptr);
    hora->showPopup();
    QCoreApplication::processEvents();
    QAbstractItemView* v = hora->view();
    const QModelIndex llarg = v->model()->index(12, 0);   // the longest zone
    // Equal heights would mean that the long text was not wrapped, so it must need more height
    // than the first entry.
    const int alt = v->sizeHintForIndex(llarg).height();
    EXPECT_GT(alt, v->sizeHintForIndex(v->model()->index(0, 0)).height());
    EXPECT_EQ(v->model()->rowCount(), 24);
    // The view's window is the popup itself, which a grab of the main window would not include.
    if (!out.isEmpty())
        v->window()->grab().save(out + "/CBHora.png");
    hora->hidePopup();
}

} // namespace
