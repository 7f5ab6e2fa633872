// The page read against the in-process simulated communicator.
#include <gtest/gtest.h>
#include "reader_rig.h"
#include "config/Colors.h"
#include "config/ConfigWriter.h"
#include "config/EditMarks.h"
#include "config/GridTables.h"
#include "config/PageRead.h"
#include "config/TableRows.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>

using namespace korvel;

namespace {

// The read commands sent, "zq+" dropped, each once in the order first sent.
QStringList peticions(const QStringList& enviats)
{
    // The search of this list before appending folds retries together: zq+0102, zq+0102, zq+vEr,
    // zq+0103 gives 0102, 0103. Tests that count retries must look at the raw list.
    QStringList out;
    for (const QString& e : enviats)
        if (e.startsWith("zq+") && e != "zq+vEr" && e != "zq+ver" && !out.contains(e.mid(3)))
            out << e.mid(3);
    return out;
}

// The page read works on the tab that is showing, so this has to come before the click.
void triaPestanya(ReaderRig& r, const char* ts)
{
    auto* tabs = r.c<QTabWidget>("PCProgramacio");
    // The widget must be a page of this tab control; QTabWidget leaves the current tab alone for
    // any other.
    tabs->setCurrentWidget(r.c(ts));
}

} // namespace

TEST(PageReadRules, ChildOrderAwaitedRepliesAndTableRequests)
{
    QWidget p;
    auto* e1 = new QLineEdit(&p);
    auto* l1 = new QLabel(&p);
    auto* e2 = new QLineEdit(&p);
    auto* l2 = new QLabel(&p);
    // The order goes by kind first and by creation second: the labels l1 and l2 come ahead of e1
    // and e2, although e1 was made first.
    EXPECT_EQ(fillsPerLectura(&p), (QList<QWidget*>{l1, l2, e1, e2}));

    // An x in the awaited code stands for any digit. "+9xxx" also accepts +3001, while "+85xx:Ok"
    // is not taken as a reply carrying data. The colon must follow the code directly, which rules
    // out "+0102x:", and an empty awaited code matches nothing.
    const struct { const char* linia; const char* espero; bool si; } cases[] = {
        {"+0102:Korvel\r", "+0102", true}, {"+0103:Korvel\r", "+0102", false},
        {"+8501:a;b;c;d;\r", "+85xx", true}, {"+9501:x\r", "+85xx", false},
        {"+9601:x\r", "+9xxx", true}, {"+3001:x\r", "+9xxx", true},
        {"+85xx:Ok\r", "+85xx", false}, {"+0102x:Korvel", "+0102", false}, {"+0102:a", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(respostaEsperada(QLatin1String(c.linia), QLatin1String(c.espero)), c.si) << c.linia;
    // A table is asked for with its last digits replaced by x, two of them for 90xx and three for
    // 9xxx and 3xxx.
    EXPECT_EQ(peticioTaula("SGCentralAgui", 9001), "90xx");
    EXPECT_EQ(peticioTaula("SGCentralSyncro", 9601), "9xxx");
    EXPECT_EQ(peticioTaula("SGInici", 3601), "3xxx");
}

TEST(PageRead, ConfigHardAsksInLayoutOrderThenTheOperators)
{
    ReaderRig r("Syncro");
    r.sim.setParams(configuracioCompleta("Syncro"));
    // Feeds the tick list below one character per item: "1" and "x" tick the first two, and the
    // third has no character and stays unticked.
    r.sim.setParam("0106", "1x");
    // This counter and the editable EMAC field are set so that the click has something to put
    // back.
    r.st().picarMac = 4;
    r.c<QLineEdit>("EMAC")->setReadOnly(false);
    triaPestanya(r, "TSConfiguracio");
    r.page.BBLlegirPagClick();
    // These checks run before the event loop turns again: the click only starts the read, and the
    // replies come in later.
    EXPECT_TRUE(r.st().llegirpag);
    EXPECT_TRUE(r.ctx().status.busy());
    EXPECT_EQ(r.ctx().status.panel(1), "Leyendo");
    EXPECT_TRUE(r.c<QLineEdit>("EMAC")->isReadOnly());
    EXPECT_EQ(r.st().picarMac, 0);
    // progllegida alone is not enough, since the read must also have stopped before its results
    // are looked at.
    ASSERT_TRUE(r.espera([&] { return r.st().progllegida && r.idle(); }, 5000));
    // The order follows the controls on the page and not the numbers, so 6600 falls between 0211
    // and 0212. The operators table, 85xx, comes last.
    const QStringList esperat = {"0102", "0103", "0104", "0211", "6600", "0212", "0214", "0213", "0215",
                                 "0216", "0105", "0106", "1590", "0108", "0200", "0120", "0111", "85xx"};
    EXPECT_EQ(peticions(r.remot.texts), esperat);
    // The simulated value is "v" plus the parameter number, which shows that the reply landed in
    // the right field.
    EXPECT_EQ(r.c<QLineEdit>("EProgEmpresa")->text(), "v0102");
    EXPECT_EQ(r.c<QComboBox>("CBHora")->currentIndex(), 11);
    EXPECT_TRUE(r.c<QCheckBox>("CBConfigADSLDHCP")->isChecked());
    auto* parts = r.c<QListWidget>("CLBPartsActives");
    EXPECT_EQ(parts->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(parts->item(1)->checkState(), Qt::Checked);   // any character but "0" ticks
    EXPECT_EQ(parts->item(2)->checkState(), Qt::Unchecked);
    // The cell helpers take column before row: this is column 1 of row 10.
    EXPECT_EQ(cellText(r.c<QTableWidget>("SGOperadores"), 1, 10), "apn10");
    EXPECT_FALSE(r.ctx().status.busy());
    // Sent once the read is over; peticions leaves it out, so it is checked on the raw list.
    EXPECT_EQ(r.remot.texts.last(), "zq+vEr");
}

TEST(PageRead, UnansweredRequestsAbortWithAMessage)
{
    ReaderRig r("Syncro");
    // The simulated communicator stops answering, so the awaited reply never comes.
    r.simActiu = false;
    triaPestanya(r, "TSConfiguracio");
    r.page.BBLlegirPagClick();
    ASSERT_TRUE(r.espera([&] { return r.idle(); }, 5000));
    // Seven in all: the first sending plus six repeats. No later parameter is asked for, because
    // the read waits for each reply.
    EXPECT_EQ(r.remot.count("zq+0102"), 7);   // the first request and one per tick until the budget runs out
    EXPECT_EQ(r.remot.texts.last(), "zq+vEr");
    EXPECT_EQ(r.boxes.count("no ha terminado"), 1);
    // An aborted read must not count as a page that was read.
    EXPECT_FALSE(r.st().progllegida);
    // The circuit timer has to be running again after an abort, just as after a complete read.
    EXPECT_TRUE(r.ctx().TimerCircuit.enabled());
    EXPECT_FALSE(r.ctx().status.busy());
}

TEST(PageRead, ConfigSoftReadsItsGridBySingleRead)
{
    ReaderRig r("Syncro");
    r.sim.setParams(configuracioCompleta("Syncro"));
    triaPestanya(r, "TSConfigSoft");
    // EApp1 is bound to no parameter, so neither the emptying of the page nor the replies may
    // touch its text.
    r.c<QLineEdit>("EApp1")->setText("app");
    auto* cra = r.c<QTableWidget>("SGCra");
    // The refused mark and the disabled state are both left on the grid to show that a fresh read
    // removes them.
    posaMarcaEdicio(r.data(), cra, MarcaEdicio::Refusat);   // refused by an earlier write
    cra->setEnabled(false);
    r.page.BBLlegirPagClick();
    ASSERT_TRUE(r.espera([&] { return r.st().progllegida && r.idle(); }, 5000));
    const QStringList p = peticions(r.remot.texts);
    EXPECT_TRUE(p.contains("1131"));
    // The grid is asked for by its own numbers, 1131 and 1132, and not by an xx table request,
    // after the page's fields.
    EXPECT_EQ(p.last(), "1132");
    EXPECT_EQ(p.first(), "3111");
    EXPECT_EQ(cellText(cra, 0, 1), "1");
    EXPECT_TRUE(cra->isEnabled());
    // Back to the window colour, so the refused mark no longer shows.
    EXPECT_EQ(colors::background(cra), colors::window());
    EXPECT_EQ(r.c<QLineEdit>("EApp1")->text(), "app");
    EXPECT_EQ(r.c<QLineEdit>("EIPCra22")->text(), "v1104");
}

TEST(PageRead, PanelPagesEndWithTheirTableRead)
{
    // The row comes before the column in these cases, while cellText takes them the other way
    // round. The cells lie deep in each table, such as zone 1023, so a read that stops early is
    // noticed. Puertas asks for two fields per door, 4001 and 4040, then 4002 and 4041, before its
    // one 40xx table.
    const struct { const char* central; const char* tab; QStringList peticions; const char* graella; int fila; int col; const char* valor; } cases[] = {
        {"BC600", "TSCentralBC600", {"1500", "1141", "9xxx"}, "SGCentralBC600", 255, 6, "Evento 255"},
        {"Syncro", "TSCentralSyncro", {"1500", "9xxx"}, "SGCentralSyncro", 100, 6, "Evento 100"},
        {"AE/SA", "TSCentralAguilera", {"1500", "90xx", "9xxx"}, "SGLlistatZonesAgui", 1023, 2, "Zona 1023"},
        {"Puertas", "TSPortes", {"4001", "4040", "4002", "4041", "4003", "4042", "4004", "4043", "40xx"}, "SGBoto4", 4, 3, "5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.central);
        // A new rig for each panel, so requests and grid contents do not carry over.
        ReaderRig r(QLatin1String(c.central));
        r.sim.setParams(configuracioCompleta(QLatin1String(c.central)));
        triaPestanya(r, c.tab);
        r.page.BBLlegirPagClick();
        ASSERT_TRUE(r.espera([&] { return r.st().progllegida && r.idle(); }, 8000));
        EXPECT_EQ(peticions(r.remot.texts), c.peticions);
        EXPECT_EQ(cellText(r.c<QTableWidget>(c.graella), c.col, c.fila), c.valor);
        EXPECT_EQ(r.remot.texts.last(), "zq+vEr");
    }
}

TEST(PageRead, UsuarioIsOneTableRead)
{
    ReaderRig r("Syncro");
    r.sim.setParams(configuracioCompleta("Syncro"));
    triaPestanya(r, "TSUsuari");
    r.page.BBLlegirPagClick();
    ASSERT_TRUE(r.espera([&] { return r.st().progllegida && r.idle(); }, 5000));
    // A single request fills several grids: inputs, output times, lost communication and tamper
    // all arrive under 3xxx.
    EXPECT_EQ(peticions(r.remot.texts), QStringList{"3xxx"});
    EXPECT_EQ(cellText(r.c<QTableWidget>("SGEntrades"), 1, 16), "Entrada 16");
    EXPECT_EQ(cellText(r.c<QTableWidget>("SGSortidesTemps"), 1, 4), "Salida 4");
    EXPECT_EQ(cellText(r.c<QTableWidget>("SGPerduaCOM"), 5, 5), "Sistema 9");
    EXPECT_EQ(cellText(r.c<QTableWidget>("SGTamper"), 0, 1), "Tamper");
}

TEST(PageRead, NotWhileBusyOrWithoutACommunicator)
{
    ReaderRig r("Syncro");
    // With no communicator found the click is ignored and the read flag stays down.
    r.st().circuittrobat = false;
    r.page.BBLlegirPagClick();
    EXPECT_FALSE(r.st().llegirpag);
    // Put back so that the busy state is the only reason left for the next refusal.
    r.st().circuittrobat = true;
    r.ctx().status.setBusy(true);
    r.page.BBLlegirPagClick();
    EXPECT_FALSE(r.st().llegirpag);
    r.ctx().status.setBusy(false);
    // A screen reset ends a running page read.
    r.simActiu = false;
    r.page.BBLlegirPagClick();
    // The read must really be running here, or the idle check after the reset would prove nothing.
    ASSERT_TRUE(r.st().llegirpag);
    r.ctx().resetScreens();
    EXPECT_TRUE(r.idle());
}

// The page read's own log lines never show a secret value in the clear.
TEST(PageRead, LogHidesTheSecretsItReads)
{
    ReaderRig r("Syncro");
    r.sim.setParams(configuracioCompleta("Syncro"));
    // Distinctive values, so that any log line containing them can be found by a plain search.
    r.sim.setParam("0111", "4321");
    r.sim.setParam("6600", "9876");
    QStringList log;
    // The sink holds a reference to the local list, which is destroyed before the rig; it is taken
    // off again before the test ends.
    r.ctx().logSink = [&](const QString& s) { log << s; };
    triaPestanya(r, "TSConfiguracio");
    r.page.BBLlegirPagClick();
    ASSERT_TRUE(r.espera([&] { return r.st().progllegida && r.idle(); }, 5000));
    // The field itself gets the real value; only the log is masked.
    EXPECT_EQ(r.c<QLineEdit>("ECodiProg")->text(), "4321");
    // A tick that finds the code's reply still waiting logs it masked.
    r.st().StrCom = QStringLiteral("+0111:4321\r");
    // Called by hand so that the tick meets the reply placed in StrCom and has to log it.
    r.page.TimerLlegirTimer();
    r.ctx().logSink = nullptr;
    // Without such a line the loop below could pass without having seen the reply logged.
    ASSERT_FALSE(log.filter("TimerLlegir").isEmpty());
    for (const QString& l : log) {
        EXPECT_FALSE(l.contains("4321")) << l.toStdString();
        EXPECT_FALSE(l.contains("9876")) << l.toStdString();
    }
}

// Emptying the page before its read is the program's doing: it marks nothing, so a read
// that ends early (no reply, or the lock reported first) leaves nothing to write.
TEST(PageRead, AnEndedReadMarksNothing)
{
    // False leaves the simulator silent, so the read runs out of repeats; true lets it answer but
    // locked, so the lock is reported.
    for (const bool bloquejat : {false, true}) {
        ReaderRig r("Syncro");
        r.sim.setParams(configuracioCompleta("Syncro"));
        r.simActiu = bloquejat;
        r.sim.setLocked(bloquejat);
        triaPestanya(r, "TSConfiguracio");
        // The fields need text, since emptying a field that is already empty changes nothing and
        // could mark nothing.
        for (const char* n : {"EProgEmpresa", "EProgRef", "EProgCodi"})
            if (auto* e = r.c<QLineEdit>(n))
                e->setText("valor");
        // Filling the fields may itself count as an edit, so the counter starts from zero only
        // now.
        r.st().ncampsModificats = 0;
        r.page.BBLlegirPagClick();
        ASSERT_TRUE(r.espera([&] { return r.idle(); }, 5000)) << bloquejat;
        EXPECT_EQ(r.st().ncampsModificats, 0) << bloquejat;
        // The marks are counted apart from ncampsModificats, because a field could carry a mark
        // while the counter reads zero.
        int marcats = 0;
        for (QLineEdit* e : r.w.findChildren<QLineEdit*>())
            marcats += esModificat(r.data(), e) ? 1 : 0;
        EXPECT_EQ(marcats, 0) << bloquejat;
        // The next write has nothing to send.
        const int abans = r.remot.texts.size();
        r.w.writer().BBGravarPagClick();
        // Lets the writer finish before the sent texts are searched.
        r.espera([&] { return !r.w.writer().enCurs(); }, 3000);
        // Only what was sent since the write click is searched; a command that sets a value
        // contains "=".
        for (int i = abans; i < r.remot.texts.size(); ++i)
            EXPECT_FALSE(r.remot.texts[i].contains(u'=')) << r.remot.texts[i].toStdString() << " " << bloquejat;
    }
}
