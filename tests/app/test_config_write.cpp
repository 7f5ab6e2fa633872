// Writing the configuration end to end: the whole main window and the write engine
// against the simulated communicator on a pseudo-terminal.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "support/PtySimulator.h"
#include "app/MainWindow.h"
#include "config/ConfigWriter.h"
#include "config/EditMarks.h"
#include "config/GridTables.h"
#include "config/TableRows.h"
#include "core/MessageDlg.h"
#include "core/Timing.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <memory>

using namespace korvel;

namespace {

// The simulator holds the parameters, the window shows the same values unmarked, and each test
// edits some, runs a write with programa() and waits with acabat(). Results are checked on three
// sides: the simulator's parameters, the marks and texts on screen, and the boxes shown.
class WriteE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim.device().setParams({{"0102", "Vieja"}, {"0103", "Pep"}, {"0104", "R1"}, {"0120", "1"},
                                {"2001", "smtp.old"}, {"3001", "20;4;1;Pasillo"}, {"8501", "Movi;apn;u;p;"}});
        sim.device().setFrameInterval(0);   // one status frame at link-up, none during the writes
        ASSERT_TRUE(sim.start());
        // Ports, dialog backend and time scale are all set before the window is built, so it finds
        // them from its first moment.
        qputenv("KORVEL_EXTRA_PORTS", sim.devicePath().toLocal8Bit());
        escriuPortAlsAjustos(sim.devicePath());
        setMessageDlgBackend(&boxes);
        setTimeScale(0.05);
        w = std::make_unique<TFPrincipalKorvelES>();
        writer = &w->writer();
        // Counts the requests for a full read that the session emits. The window's context is also
        // the receiver, so the connection ends with it.
        QObject::connect(&w->ctx(), &Session::readRequested, &w->ctx(), [this] { ++llegits; });
        w->show();
        ASSERT_TRUE(connectat());
        omple();
    }
    void TearDown() override
    {
        // The window goes first, while the simulator and boxes it may still use are there; the
        // backend is taken away after it.
        writer = nullptr;
        w.reset();
        setTimeScale(1.0);
        setMessageDlgBackend(nullptr);
        qunsetenv("KORVEL_EXTRA_PORTS");
    }

    // Identified, and the link-up exchange over.
    bool connectat()
    {
        const bool ok = esperaFins([&] { return panellEstat(*w, 0) == "CONECTADO" && !st().hardware.isEmpty(); }, 10000);
        // Lets the rest of the link-up exchange pass, so its commands do not fall among those of a
        // write. The result returned is that of the first wait.
        esperaFins([] { return false; }, 300);
        return ok;
    }
    State& st() { return w->ctx().st; }
    ConfigData& data() { return w->model().data; }
    template <class T = QWidget>
    T* find(const char* name) { return w->findChild<T*>(QLatin1String(name)); }
    QTableWidget* grid(GridId id) { return findGrid(w.get(), id); }

    // The screens as a read leaves them (no marks).
    void omple()
    {
        for (auto [nom, clau] : {std::pair{"EProgEmpresa", "0102"}, {"EProgInstal", "0103"}, {"EProgRef", "0104"},
                                 {"EEMailSMTP", "2001"}})
            find<QLineEdit>(nom)->setText(sim.device().param(clau));
        // Index 11 stands for the "1" held in 0120: the value is the index minus 10, as the later
        // choice of index 7 for "-03" confirms.
        find<QComboBox>("CBHora")->setCurrentIndex(11);
        Llegir_StringGrid(grid(GridId::SGEntrades), sim.device().param("3001"), 3001, data(), st().central);
        Llegir_StringGrid(grid(GridId::SGOperadores), sim.device().param("8501"), 8501, data(), st().central);
        // Set last, so whatever filling the screens did to the counter is undone and each test
        // starts from zero edits.
        st().ncampsModificats = 0;
    }
    // setText is not typing: Qt sends no textEdited for it. The mark that an operator's edit would
    // leave is therefore set by hand.
    QLineEdit* edita(const char* name, const QString& text)
    {
        auto* e = find<QLineEdit>(name);
        e->setText(text);
        marcaModificat(st(), data(), e);
        return e;
    }
    void programa() { w->findChild<QAction*>("MIIGravar")->trigger(); }
    // Both must be at rest, the timer that drives the write and the writer itself. Call it after
    // programa(), since an idle window satisfies it at once.
    bool acabat(int ms = 15000)
    {
        return esperaFins([&] { return !w->ctx().TimerGravar.enabled() && !writer->enCurs(); }, ms);
    }
    // The keys of the parameter writes received.
    QStringList escriptures()
    {
        QStringList keys;
        // A parameter write has its "=" at position 7, after "zq+" and four characters:
        // "zq+0102=Vieja" counts, "zq+cdp=1234" with its "=" at 6 does not. The test for "x"
        // leaves out "zq+Xxxx=0". Repeats are listed once, so this tells which keys were written
        // and in what order, not how often.
        for (const QString& c : sim.device().commands())
            if (c.startsWith("zq+") && c.indexOf('=') == 7 && !c.mid(3, 4).contains('x') && !keys.contains(c.mid(3, 4)))
                keys << c.mid(3, 4);
        return keys;
    }
    QString caixes() const
    {
        QString s;
        for (const auto& b : boxes.shown)
            s += b.msg + "\n--\n";
        return s;
    }

    PtySimulator sim;
    RecordingMessageDlg boxes;
    // Declared after the simulator and boxes, so even without TearDown it would be destroyed
    // before them.
    std::unique_ptr<TFPrincipalKorvelES> w;
    ConfigWriter* writer = nullptr;   // the window's own
    int llegits = 0;
};

} // namespace

// Edits one field of each kind, a text, a list choice and a table cell, and compares the complete
// parameter map afterwards, so a stray write to another key would show.
TEST_F(WriteE2E, WritesTheEditsAndNothingElse)
{
    QMap<QString, QString> esperat = sim.device().params();
    edita("EProgEmpresa", "Bomberos SA");
    find<QComboBox>("CBHora")->setCurrentIndex(7);
    marcaModificat(st(), data(), find("CBHora"));
    setCellText(grid(GridId::SGEntrades), 1, 1, "Hall");
    // The cell is changed directly, without edita(), so the counter of edits is raised here.
    ++st().ncampsModificats;
    // From here on the list holds the commands of this write alone, which escriptures() relies on.
    sim.device().clearCommands();

    programa();
    ASSERT_TRUE(acabat());
    esperat["0102"] = "Bomberos SA";
    esperat["0120"] = "-03";
    // A table row is one parameter: the changed cell is sent with the untouched 20, 4 and 1 around
    // it.
    esperat["3001"] = "20;4;1;Hall";
    EXPECT_EQ(sim.device().params(), esperat);
    EXPECT_EQ(escriptures(), QStringList({"0102", "0120", "3001"}));
    EXPECT_TRUE(sim.device().received("zq+inf"));
    // The version request closes the session: written as it ends, read by the simulator
    // a moment later.
    EXPECT_TRUE(esperaFins([&] { return sim.device().received("zq+vEr"); }, 5000));
    EXPECT_FALSE(esModificat(data(), find("EProgEmpresa")));
    EXPECT_FALSE(esModificat(data(), find("CBHora")));
    // -1 means that no column of row 1 is marked as changed any more.
    EXPECT_EQ(modifiedColumn(grid(GridId::SGEntrades), GridId::SGEntrades, data(), 1), -1);
    EXPECT_EQ(st().ncampsModificats, 0);
    EXPECT_TRUE(boxes.shown.empty());
    // The link timer takes over again.
    EXPECT_TRUE(w->ctx().TimerCircuit.enabled());
    EXPECT_TRUE(esperaFins([&] { return panellEstat(*w, 0) == "CONECTADO"; }, 2000));
}

// A value that is one of the communicator's reply words is written once and confirmed by
// its echo like any other, over the real link.
TEST_F(WriteE2E, ValuesThatAreReplyWordsWriteAndEcho)
{
    for (const char* valor : {"Protect", "Erased", "Initialized", "Ok", "Error", "Inf"}) {
        SCOPED_TRACE(valor);
        sim.device().clearCommands();
        boxes.shown.clear();
        edita("EProgEmpresa", QString::fromLatin1(valor));
        programa();
        ASSERT_TRUE(acabat());
        EXPECT_EQ(sim.device().param("0102"), QString::fromLatin1(valor));
        // Exactly one write: an echo mistaken for a reply word would show as a repeat, a box or,
        // with "Protect", as a false lock in the state.
        EXPECT_EQ(sim.device().commands().count("zq+0102=" + QString::fromLatin1(valor)), 1);
        EXPECT_FALSE(esModificat(data(), find("EProgEmpresa")));
        EXPECT_FALSE(st().protegit);
        EXPECT_TRUE(boxes.shown.empty()) << caixes().toStdString();
        EXPECT_TRUE(esperaFins([&] { return panellEstat(*w, 0) == "CONECTADO"; }, 2000));
    }
    // A locked communicator still answers a write with its lock.
    sim.device().setLockCode("1234");
    sim.device().setLocked(true);
    edita("EProgEmpresa", "Bomberos SA");
    programa();
    ASSERT_TRUE(esperaFins([&] { return st().protegit; }, 5000));
    ASSERT_TRUE(acabat());
    // "Inf" is the last value of the loop above, so the locked communicator kept what it had.
    EXPECT_EQ(sim.device().param("0102"), "Inf");
}

// A refusal does not end the write: 0103, which comes after the refused 0102, is still stored. The
// refused field is disabled and keeps the operator's text, and the box names it with its key.
TEST_F(WriteE2E, RefusedFieldIsReportedAndKeepsItsText)
{
    sim.device().setRefusal("0102", "errprg");
    auto* e = edita("EProgEmpresa", "Bomberos SA");
    edita("EProgInstal", "Joan");
    programa();
    ASSERT_TRUE(acabat());
    EXPECT_EQ(sim.device().param("0102"), "Vieja");
    EXPECT_EQ(sim.device().param("0103"), "Joan");
    EXPECT_FALSE(e->isEnabled());
    EXPECT_EQ(e->text(), "Bomberos SA");
    ASSERT_EQ(boxes.count("Rechazados por el equipo"), 1);
    EXPECT_EQ(boxes.count("Empresa (0102)"), 1);
}

// Silence, unlike a refusal, ends the write. Of the three edits, 0102 is confirmed and loses its
// mark, 0103 gets no echo and keeps it, and 0104 is not sent and keeps it too.
TEST_F(WriteE2E, DroppedEchoIsReportedAndKeepsTheMark)
{
    sim.device().setDropEcho("0103", true);
    edita("EProgEmpresa", "Bomberos SA");
    edita("EProgInstal", "Joan");
    edita("EProgRef", "R2");
    programa();
    ASSERT_TRUE(acabat());
    ASSERT_TRUE(esperaFins([&] { return boxes.count("Sin respuesta del equipo") == 1; }, 3000)) << caixes().toStdString();
    EXPECT_EQ(boxes.count("(0103)"), 1);
    EXPECT_TRUE(esModificat(data(), find("EProgInstal")));
    EXPECT_EQ(find<QLineEdit>("EProgInstal")->text(), "Joan");
    EXPECT_TRUE(esModificat(data(), find("EProgRef")));
    EXPECT_EQ(sim.device().param("0104"), "R1");   // the write ended at the silent field
    EXPECT_FALSE(esModificat(data(), find("EProgEmpresa")));
}

// The link goes after one stored write, so 0102 is done, 0103 is left without an answer and 0104
// is not reached. The second half shows that the two remaining marks survive the loss and are
// enough to finish the job.
TEST_F(WriteE2E, LinkLostMidWriteKeepsTheUnwrittenMarks)
{
    edita("EProgEmpresa", "Bomberos SA");
    edita("EProgInstal", "Joan");
    edita("EProgRef", "R2");
    sim.device().setLoseLinkAfterWrites(1);
    programa();
    ASSERT_TRUE(acabat());
    // Whichever notices first, the write's own budget or the link watchdog, the box
    // names the field left unanswered; then the link timer reports the loss.
    ASSERT_TRUE(esperaFins([&] { return boxes.count("Sin respuesta del equipo") == 1; }, 3000)) << caixes().toStdString();
    EXPECT_EQ(boxes.count("(0103)"), 1) << caixes().toStdString() << sim.device().commands().join(" | ").toStdString();
    ASSERT_TRUE(esperaFins([&] { return panellEstat(*w, 0) == "SIN   CONEXION"; }, 5000));
    EXPECT_EQ(sim.device().param("0102"), "Bomberos SA");
    for (auto [nom, text] : {std::pair{"EProgInstal", "Joan"}, {"EProgRef", "R2"}}) {
        EXPECT_TRUE(esModificat(data(), find(nom))) << nom;
        EXPECT_EQ(find<QLineEdit>(nom)->text(), text);
    }
    EXPECT_FALSE(esModificat(data(), find("EProgEmpresa")));

    // The communicator answers again: the marks are still there and are written.
    sim.device().setLoseLinkAfterWrites(-1);
    // The simulator has to answer again before connectat(), which waits for the status to return
    // to "CONECTADO".
    sim.device().setSilent(false);
    ASSERT_TRUE(connectat());
    EXPECT_TRUE(esModificat(data(), find("EProgInstal")));
    // Three edits less the one confirmed before the loss.
    EXPECT_EQ(st().ncampsModificats, 2);
    // The boxes of the lost link would otherwise remain in the record while the second write is
    // judged.
    boxes.shown.clear();
    programa();
    ASSERT_TRUE(acabat());
    EXPECT_EQ(sim.device().param("0103"), "Joan");
    EXPECT_EQ(sim.device().param("0104"), "R2");
    EXPECT_FALSE(esModificat(data(), find("EProgInstal")));
    EXPECT_EQ(boxes.count("No se han podido programar"), 0);
}

// The restore replaces all the parameters and then asks for a full read. What is checked is that
// request, counted in llegits, not the contents a read would bring.
TEST_F(WriteE2E, FactoryRestoreThenFullRead)
{
    const QMap<QString, QString> fabrica{{"0102", ""}, {"0120", "1"}, {"3001", ";;0;"}};
    sim.device().setFactoryParams(fabrica);
    sim.device().clearCommands();
    // The answer must be queued before the trigger, as the confirmation is asked while the action
    // runs.
    boxes.answers = {mbYes};
    w->findChild<QAction*>("MIIDefecte")->trigger();
    EXPECT_EQ(panellEstat(*w, 1), "Restaurando");
    ASSERT_TRUE(esperaFins([&] { return llegits == 1; }, 10000));
    // The whole map is compared, so keys that the factory set lacks, such as 0103, must be gone.
    EXPECT_EQ(sim.device().params(), fabrica);
    const QStringList c = sim.device().commands();
    const int inf = int(c.indexOf("zq+inf"));
    ASSERT_GE(inf, 0);
    // "zq+inf" has to come before the restore command, and the command is sent once.
    EXPECT_GT(c.indexOf("zq+Xxxx=0"), inf);
    EXPECT_EQ(sim.device().commandCount("zq+Xxxx=0"), 1);
    EXPECT_FALSE(w->ctx().TimerGravar.enabled());
    EXPECT_EQ(boxes.count(kTextRestauracioFallida), 0);
}
