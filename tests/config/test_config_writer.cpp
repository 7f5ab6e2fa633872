// The write engine step by step over the whole main window: what a write sends and in
// what order, echoes, refusals, mismatches, silence, page writes, the factory restore
// and a link lost in the middle. Steps are driven directly; a small stand-in answers
// each command through the reply dispatcher.
#include <gtest/gtest.h>

#include "app/MainWindow.h"
#include "config/Colors.h"
#include "config/ConfigWriter.h"
#include "config/EditMarks.h"
#include "config/TableRows.h"
#include "core/MessageDlg.h"
#include "core/ReplyDispatcher.h"
#include "core/Timing.h"
#include "grid_fixture.h"
#include "support/AppHarness.h"
#include "support/ProbeLanguage.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <functional>
#include <memory>
#include <optional>

using namespace korvel;

namespace {

// What the stand-in answers to a write of key with value; nullopt: no answer.
using Answer = std::function<std::optional<QString>(const QString& key, const QString& value)>;

// The default answer repeats the value unchanged, which the engine takes as confirmation. Tests
// replace it to play a refusal, a differing value or silence.
std::optional<QString> echo(const QString&, const QString& v) { return v; }

// Joining a list into one string makes a failed comparison print both whole command sequences, so
// a missing or misplaced command shows up at once.
std::string str(const QStringList& l)
{
    return l.join(QStringLiteral(" | ")).toStdString();
}

struct Writer : ::testing::Test {
    RecordingMessageDlg boxes;
    RecordingLink remote;
    std::unique_ptr<TFPrincipalKorvelES> w;
    ConfigWriter* writer = nullptr;   // the window's own
    std::unique_ptr<ReplyDispatcher> disp;
    Answer answer = echo;
    std::function<std::optional<QString>()> restoreAnswer = [] { return std::nullopt; };
    // Counts full reads asked for. Neither SetUp nor TearDown resets it or the two answer
    // functions, so a test that rebuilds the window in a loop carries their last values into the
    // next case.
    int llegits = 0;

    void SetUp() override
    {
        // The recorders are cleared here because some tests call TearDown and SetUp again between
        // cases. Without it, the second case would count the boxes and commands of the first.
        boxes.shown.clear();
        boxes.answers.clear();
        remote.texts.clear();
        setMessageDlgBackend(&boxes);
        // Shortens real waiting. The tests still read nominal figures such as 2000 and 1000 from
        // interval().
        setTimeScale(0.01);
        w = std::make_unique<TFPrincipalKorvelES>();
        Context& c = w->ctx();
        // Both link pointers go to the same recorder, so one list holds the commands in the order
        // they were sent, whichever pointer is used.
        c.remote = &remote;
        c.remoteLink = &remote;
        c.st.connex_remota = QStringLiteral("MQTT");
        c.st.circuit = true;
        c.st.circuittrobat = true;
        // A full read asked for is only counted here.
        QObject::disconnect(&c, &Session::readRequested, nullptr, nullptr);
        // The context is the receiver, so the connection ends with the window and the lambda
        // cannot be called for a context that is gone.
        QObject::connect(&c, &Session::readRequested, &c, [this] { ++llegits; });
        writer = &w->writer();
        disp = std::make_unique<ReplyDispatcher>(c);
        // These actions start enabled so that a test can tell the lock during a full write from
        // the state restored after it.
        for (const char* n : {"MIEstat", "MIProgramacio", "MIComunicacio"})
            w->findChild<QAction*>(n)->setEnabled(true);
    }
    void TearDown() override
    {
            ctx().status.setBusy(false);
        // The writer belongs to the window, so the pointer is dropped before the window is
        // destroyed.
        writer = nullptr;
        w.reset();
        setTimeScale(1.0);
        // The backend is removed last: boxes raised while the window is being destroyed still
        // reach the recorder, and no pointer to it remains once the fixture is gone.
        setMessageDlgBackend(nullptr);
    }

    Context& ctx() { return w->ctx(); }
    State& st() { return w->ctx().st; }
    ConfigData& data() { return w->model().data; }
    // Gives null when no child has that name and type. The default type matches any widget, which
    // is enough for colours and marks; reading text or check states needs the exact class.
    template <class T = QWidget>
    T* find(const char* name) { return w->findChild<T*>(QLatin1String(name)); }
    QTableWidget* grid(GridId id) { return findGrid(w.get(), id); }

    // The user's edits: a new value and the modified mark.
    void marca(QWidget* c) { marcaModificat(st(), data(), c); }
    // Setting the text does not stand for a user edit by itself; the mark is added explicitly. A
    // test can therefore also fill a field and leave it unmarked.
    QLineEdit* edita(const char* name, const QString& text)
    {
        auto* e = find<QLineEdit>(name);
        e->setText(text);
        marca(e);
        return e;
    }
    // A row as read from the communicator, then one cell changed by the user.
    void fila(GridId id, int row, const QString& read, int col, const QString& text)
    {
        QTableWidget* g = grid(id);
        // A null string means the row was never read: only the one cell is changed and the others
        // stay as they were. Otherwise the row number is the table's first number plus row - 1,
        // counted in hexadecimal in the key: the operators start at 8501, so row 10 is 850A.
        if (!read.isNull())
            Llegir_StringGrid(g, read, gridNumber(g, id) + row - 1, data(), st().central);
        setCellText(g, col, row, text);
        // The count is raised by hand because the cell is set directly here. The engine lowers it
        // as rows are confirmed, so leaving this out would upset the checks on the remaining
        // count.
        ++st().ncampsModificats;
    }

    // Steps the engine until it stops; each write is answered by `answer`.
    int run(int maxSteps = 5000)
    {
        int steps = 0;
        while (ctx().TimerGravar.enabled() && steps < maxSteps) {
            const int before = remote.texts.size();
            writer->TimerGravarTimer();
            ++steps;
            for (int i = before; i < remote.texts.size(); ++i) {
                const QString cmd = remote.texts[i];
                if (cmd == QLatin1String("zq+Xxxx=0")) {
                    if (auto r = restoreAnswer()) {
                        // The restore's wait ends the write: its timer is off after it.
                        if (disp->dispatch(*r) == int(ReplyKind::Restored))
                            esperaFins([this] { return !ctx().TimerGravar.enabled(); }, 5000);
                    }
                    continue;
                }
                const int eq = cmd.indexOf(u'=');
                if (!cmd.startsWith(QLatin1String("zq+")) || eq != 7 || cmd.mid(3, 4).contains(u'x'))
                    continue;
                const QString key = cmd.mid(3, 4);
                if (auto r = answer(key, cmd.mid(eq + 1)))
                    disp->dispatch(u'+' + key + u':' + *r + u'\r');
            }
        }
        return steps;
    }
    // Commands sent from `from` on that write or erase (the frames-off command and the
    // version request included).
    QStringList sent(int from = 0) const { return remote.texts.mid(from); }
    int count(const QString& cmd) const { return int(remote.texts.count(cmd)); }
    int countPrefix(const QString& p) const
    {
        int n = 0;
        for (const QString& s : remote.texts)
            n += s.startsWith(p);
        return n;
    }
    const DlgRequest* lastBox() const { return boxes.shown.empty() ? nullptr : &boxes.shown.back(); }
};

} // namespace

TEST_F(Writer, NothingModifiedPassesEveryStateAtOnce)
{
    writer->BBGravarClick();
    EXPECT_EQ(st().puntercamp, "edit");
    EXPECT_EQ(st().camp_final, 0x9FFF);
    EXPECT_TRUE(ctx().status.busy());
    EXPECT_EQ(ctx().status.panel(1), "Programando");
    EXPECT_FALSE(ctx().TimerCircuit.enabled());
    QStringList estats;
    QList<int> intervals;
    // The engine is stepped by hand here to record the state after each step. With nothing marked,
    // each of the five steps passes one state, and the last one also stops the timer.
    while (ctx().TimerGravar.enabled()) {
        writer->TimerGravarTimer();
        estats << st().puntercamp;
        intervals << ctx().TimerGravar.interval();
    }
    EXPECT_EQ(estats, QStringList({"ComboBox", "CheckListBox", "CheckBox", "StringGrid", "final"}));
    EXPECT_EQ(intervals.mid(0, 4), QList<int>({1, 1, 1, 1}));
    EXPECT_EQ(str(sent()), str(QStringList({"zq+inf", "zq+vEr"})));
    EXPECT_EQ(st().espero, "+ver");
    EXPECT_TRUE(ctx().TimerCircuit.enabled());
    // A write that reaches its end leaves the circuit timer at 2000; the aborted writes further
    // down leave it at 1000.
    EXPECT_EQ(ctx().TimerCircuit.interval(), 2000);
    EXPECT_FALSE(ctx().status.busy());
    EXPECT_FALSE(find<QProgressBar>("PBEstat")->isVisibleTo(w.get()));
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Writer, SendsMarkedControlsThenRowsInWriteOrder)
{
    edita("EProgEmpresa", "Bomberos SA");
    auto* ip = edita("EConfigADSLIP", "192.168.1.20");
    edita("ECentral", "BC600");
    find<QLineEdit>("ETActivantB2")->setText("5");
    find<QLineEdit>("ETActivatB2")->setText("10");
    find<QLineEdit>("ETDesactivantB2")->setText("15");
    // Three fields form one value under the key of the middle one. Marking just that field sends
    // 4041=5;10;15, with the other two read from the screen although they carry no mark.
    marca(find("ETActivatB2"));
    auto* hora = find<QComboBox>("CBHora");
    // The value sent is an offset and not the index: index 7 gives -03 and, in the helper test,
    // index 11 gives +01, which is the index minus 10 in both cases.
    hora->setCurrentIndex(7);
    marca(hora);
    auto* parts = find<QListWidget>("CLBPartsActives");
    // A check list is sent as one digit per item in list order: items 0 and 2 checked out of four
    // give 1010.
    parts->item(0)->setCheckState(Qt::Checked);
    parts->item(2)->setCheckState(Qt::Checked);
    marca(parts);
    auto* dhcp = find<QCheckBox>("CBConfigADSLDHCP");
    dhcp->setChecked(true);
    marca(dhcp);
    st().progllegida = true;

    fila(GridId::SGOperadores, 10, "Movi;apn.movi;u;p;", 3, "q");
    fila(GridId::SGEntrades, 1, "20;4;1;Pasillo", 1, "Hall");
    // Two replaced tables of the same block: only the first is erased.
    setTableReplaced(data(), grid(GridId::SGCentralBC600), true);
    // Columns 1 to 6 are filled, so the list starts with an unused entry for index 0. When sent,
    // the first cell is followed by a colon and the rest are joined with semicolons:
    // 0005:1;0;0;000;Fuego.
    for (int c = 1; c <= 6; ++c)
        setCellText(grid(GridId::SGCentralBC600), c, 1, QStringList{"", "0005", "1", "0", "0", "000", "Fuego"}[c]);
    ++st().ncampsModificats;
    // Row 2 stays empty between two filled rows and is not sent, while row 3 keeps its own number,
    // 9603. Its empty cells still leave their separators, hence :;;;;Avería.
    fila(GridId::SGCentralBC600, 3, QString(), 6, "Avería");
    setTableReplaced(data(), grid(GridId::SGCentralSyncro), true);
    // This table shares the 96 block, so its row 1 has the same key, 9601, as row 1 of the table
    // before it. A second erase at this point would wipe the rows just written.
    fila(GridId::SGCentralSyncro, 1, QString(), 6, "Alarma");

    writer->BBGravarClick();
    run();

    const QString ipKey = clauCamp(ip);
    // The order goes by kind of control and not by key: text fields, combo box, check list, check
    // box, then tables. That is why 0120 precedes 0106, and the operators' 850A precedes the
    // inputs' 3001.
    EXPECT_EQ(str(sent()), str(QStringList({"zq+inf", "zq+0102=Bomberos SA", "zq+" + ipKey + "=192.168.1.20",
                                   "zq+1590=BC600", "zq+4041=5;10;15", "zq+0120=-03", "zq+0106=1010",
                                   "zq+0211=1", "zq+850A=Movi;apn.movi;u;q;", "zq+3001=20;4;1;Hall",
                                   "zq+96xx=0", "zq+9601=0005:1;0;0;000;Fuego", "zq+9603=:;;;;Avería",
                                   "zq+9601=:;;;;Alarma", "zq+vEr"})));
    // Confirmed: normal colours, rows equal to their shadow, replaced tables back.
    EXPECT_EQ(colors::background(find("EProgEmpresa")), colors::window());
    EXPECT_EQ(colors::background(find("ECentral")), colors::inactiveCaption);   // read-only
    EXPECT_EQ(colors::background(hora), colors::window());
    EXPECT_EQ(colors::background(parts), colors::page);
    EXPECT_EQ(colors::background(dhcp), colors::page);
    // -1 means that no cell of the row differs from its shadow copy. An unconfirmed row gives the
    // changed column instead, as the skipped and lost-link tests check.
    EXPECT_EQ(modifiedColumn(grid(GridId::SGEntrades), GridId::SGEntrades, data(), 1), -1);
    EXPECT_EQ((*data().shadow(GridId::SGOperadores))(3, 10), "q");
    EXPECT_FALSE(tableReplaced(data(), grid(GridId::SGCentralBC600)));
    EXPECT_FALSE(tableReplaced(data(), grid(GridId::SGCentralSyncro)));
    EXPECT_FALSE(st().progllegida);   // the panel model was written
    EXPECT_EQ(find<QLabel>("LEstat")->text(), "100%");
    EXPECT_EQ(st().ncampsModificats, 0);
    EXPECT_EQ(st().ncampsGravats, 0);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Writer, ProgressCountsEachConfirmedField)
{
    edita("EProgEmpresa", "A");
    edita("EProgInstal", "B");
    edita("EProgRef", "C");
    edita("EProgTel", "D");
    writer->BBGravarClick();
    QStringList progres;
    // The label is read while a write is being answered, so it shows only the fields confirmed
    // before it. With four fields each is worth 25%: the first write sees an empty label and the
    // fourth sees 75%.
    answer = [&](const QString&, const QString& v) {
        progres << find<QLabel>("LEstat")->text();
        return std::optional<QString>(v);
    };
    run();
    EXPECT_EQ(progres, QStringList({"", "25%", "50%", "75%"}));
    EXPECT_EQ(find<QLabel>("LEstat")->text(), "100%");
}

TEST_F(Writer, RefusedFieldIsGreyedKeepsItsTextAndIsListed)
{
    auto* e = edita("EProgEmpresa", "Bomberos SA");
    edita("EProgInstal", "errprg y NO_PAR");   // only the whole echoed value refuses
    answer = [](const QString& k, const QString& v) {
        return std::optional<QString>(k == "0102" ? QStringLiteral("NO_PAR") : v);
    };
    writer->BBGravarClick();
    // The engine is stepped by hand to look at the moment of refusal: one step sends the field and
    // the next takes in the reply that was dispatched in between.
    writer->TimerGravarTimer();            // sends 0102
    disp->dispatch("+0102:NO_PAR\r");
    writer->TimerGravarTimer();            // its echo
    EXPECT_EQ(ctx().TimerGravar.interval(), 10);
    // A refused field counts as dealt with, so progress moves on and the field is not sent again.
    EXPECT_EQ(st().ncampsGravats, 1);
    EXPECT_FALSE(e->isEnabled());
    EXPECT_EQ(colors::background(e), colors::buttonFace());
    EXPECT_EQ(e->text(), "Bomberos SA");
    run();
    EXPECT_EQ(count("zq+0102=Bomberos SA"), 1);
    EXPECT_EQ(colors::background(find("EProgInstal")), colors::window());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(lastBox()->msg.contains("Rechazados por el equipo"));
    EXPECT_TRUE(lastBox()->msg.contains("Empresa (0102)")) << lastBox()->msg.toStdString();
    EXPECT_FALSE(lastBox()->msg.contains("0103"));
    EXPECT_EQ(lastBox()->titol, kTitolAtencio);
}

TEST_F(Writer, RefusedRowGivesUpTheRestOfItsTable)
{
    fila(GridId::SGEntrades, 1, "20;4;1;Pasillo", 1, "Hall");
    fila(GridId::SGEntrades, 2, "20;4;1;Cocina", 1, "Patio");
    fila(GridId::SGTamper, 1, QString(), 0, "Tapa");
    answer = [](const QString& k, const QString& v) {
        return std::optional<QString>(k == "3001" ? QStringLiteral("errprg") : v);
    };
    writer->BBGravarClick();
    run();
    // The refusal of row 1 closes only its own table: row 2 is never sent, while the tamper table,
    // which comes later, is still written.
    EXPECT_EQ(countPrefix("zq+3001="), 1);
    EXPECT_EQ(countPrefix("zq+3002="), 0);
    EXPECT_EQ(countPrefix("zq+3503="), 1);
    EXPECT_FALSE(grid(GridId::SGEntrades)->isEnabled());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(lastBox()->msg.contains("fila 1 (3001)")) << lastBox()->msg.toStdString();
    // The rows given up after the refused one are listed, and tables go by what the
    // screen calls them.
    EXPECT_TRUE(lastBox()->msg.contains("No enviados tras un rechazo en su tabla:")) << lastBox()->msg.toStdString();
    EXPECT_TRUE(lastBox()->msg.contains("fila 2 (3002)")) << lastBox()->msg.toStdString();
    EXPECT_FALSE(lastBox()->msg.contains("SGEntrades")) << lastBox()->msg.toStdString();
}

TEST_F(Writer, EchoThatKeepsDifferingIsSentThreeTimesThenSkipped)
{
    struct Case { const char* what; std::function<void(Writer&)> setup; const char* key; const char* next; };
    const Case cases[] = {
        {"plain control",
         [](Writer& t) {
             t.edita("EProgEmpresa", "Bomberos SA");
             t.edita("EProgInstal", "Joan");
         },
         "zq+0102=", "zq+0103="},
        {"table row",
         [](Writer& t) {
             t.fila(GridId::SGEntrades, 1, "20;4;1;Pasillo", 1, "Hall");
             t.fila(GridId::SGEntrades, 2, "20;4;1;Cocina", 1, "Patio");
             t.fila(GridId::SGTamper, 1, QString(), 0, "Tapa");
         },
         "zq+3001=", "zq+3503="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh window, or the marks and disabled controls of the previous one
        // would remain. The first pass simply discards the window that the test started with.
        TearDown();
        SetUp();
        c.setup(*this);
        const QString key = QString::fromLatin1(c.key).mid(3, 4);
        // The key is captured by value because the answer function stays in the fixture after this
        // pass of the loop ends.
        answer = [key](const QString& k, const QString& v) {
            return std::optional<QString>(k == key ? QStringLiteral("otro") : v);
        };
        writer->BBGravarClick();
        run();
        // A differing echo allows three sends in total. Silence is treated separately and allows
        // seven.
        EXPECT_EQ(countPrefix(c.key), 3);
        EXPECT_EQ(countPrefix(c.next), 1);
        EXPECT_EQ(countPrefix("zq+3002="), 0);   // the rest of a skipped table
        EXPECT_EQ(remote.texts.last(), "zq+vEr");
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(lastBox()->msg.contains("El equipo no ha confirmado el valor"));
        EXPECT_TRUE(lastBox()->msg.contains("(" + key + ")"));
        EXPECT_TRUE(lastBox()->msg.contains("siguen marcados en rojo"));
    }
    // The skipped control keeps its mark and still counts.
    EXPECT_EQ(modifiedColumn(grid(GridId::SGEntrades), GridId::SGEntrades, data(), 1), 1);
    // The window checked here is that of the last case. Three rows were edited and only the tamper
    // row was confirmed, so 3 - 1 leaves 2; the row that was never sent still counts.
    EXPECT_EQ(st().ncampsModificats, 2);   // rows 1 and 2 of the inputs
}

TEST_F(Writer, NoEchoAbortsAfterSixRepeatsAndReturnsToIdle)
{
    // Switched off beforehand to show that the end of a write restores each control's earlier
    // state. Enabling everything would open a button that was not available before.
    w->findChild<QPushButton*>("BBBuscar")->setEnabled(false);   // not signed in
    edita("EProgEmpresa", "Bomberos SA");
    edita("EProgInstal", "Joan");
    answer = [](const QString&, const QString&) { return std::optional<QString>(); };
    writer->BBGravarClick();
    EXPECT_FALSE(w->findChild<QAction*>("MIEstat")->isEnabled());
    EXPECT_FALSE(find<QLineEdit>("ECentral")->isEnabled());
    run();
    // One send plus six repeats make seven. The write is then given up as a whole, so the next
    // field is not tried, unlike after a refusal or a differing echo.
    EXPECT_EQ(count("zq+0102=Bomberos SA"), 7);
    EXPECT_EQ(countPrefix("zq+0103="), 0);
    EXPECT_EQ(remote.texts.last(), "zq+vEr");
    EXPECT_FALSE(ctx().TimerGravar.enabled());
    EXPECT_TRUE(ctx().TimerCircuit.enabled());
    EXPECT_EQ(ctx().TimerCircuit.interval(), 1000);
    EXPECT_FALSE(ctx().status.busy());
    EXPECT_EQ(ctx().status.panel(1), "");
    EXPECT_FALSE(find<QProgressBar>("PBEstat")->isVisibleTo(w.get()));
    EXPECT_TRUE(w->findChild<QAction*>("MIEstat")->isEnabled());
    EXPECT_FALSE(w->findChild<QPushButton*>("BBBuscar")->isEnabled());   // was off before
    EXPECT_EQ(colors::background(find("EProgEmpresa")), colors::red);
    EXPECT_EQ(colors::background(find("EProgInstal")), colors::red);
    EXPECT_EQ(st().ncampsModificats, 2);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(lastBox()->msg.contains("Sin respuesta del equipo"));
    EXPECT_TRUE(lastBox()->msg.contains("(0102)"));
    EXPECT_FALSE(writer->enCurs());
}

TEST_F(Writer, PageWriteCoversOnlyTheShownPage)
{
    edita("EProgEmpresa", "Bomberos SA");                  // Config. hard
    auto* smtp = edita("EEMailSMTP", "smtp.example.com");   // Config. soft
    fila(GridId::SGOperadores, 1, "Movi;apn;u;p;", 0, "Orange");
    auto* tabs = find<QTabWidget>("PCProgramacio");
    tabs->setCurrentWidget(tabs->findChild<QWidget*>("TSConfigSoft"));

    writer->BBGravarPagClick();
    EXPECT_EQ(ctx().status.panel(1), "Programando");
    // A page write has no numeric upper limit here, does not lock the menu actions and does not
    // send "zq+inf" first. A full write does all three.
    EXPECT_EQ(st().camp_final, 0);
    EXPECT_TRUE(w->findChild<QAction*>("MIEstat")->isEnabled());
    run();
    EXPECT_EQ(str(sent()), str(QStringList({"zq+" + clauCamp(smtp) + "=smtp.example.com", "zq+vEr"})));
    EXPECT_EQ(colors::background(find("EProgEmpresa")), colors::red);
    // Three changes were made and one was confirmed, so two remain marked for a later write.
    EXPECT_EQ(st().ncampsModificats, 2);   // the other page's field and the operators row

    // A tab that is not a configuration page sends nothing.
    remote.texts.clear();
    tabs->setCurrentWidget(tabs->findChild<QWidget*>("TSCentralDetnov"));
    writer->BBGravarPagClick();
    run();
    EXPECT_EQ(str(sent()), str(QStringList({"zq+vEr"})));

    // Only while a communicator is identified.
    remote.texts.clear();
    st().circuittrobat = false;
    writer->BBGravarPagClick();
    EXPECT_FALSE(ctx().TimerGravar.enabled());
    EXPECT_TRUE(sent().isEmpty());
}

TEST_F(Writer, MarkedEmptyMA2000RowEndsTheWriteWithoutItsEcho)
{
    // The marks are given as column, then row, so rows 2 and 5 are marked with no text in them.
    // Row 2 goes out as 9602=:;;;; and the write ends right there: neither row 5 nor the later
    // table is sent, and the silence is not reported.
    data().setMark(GridId::SGCentralMA2000, 1, 2);
    data().setMark(GridId::SGCentralMA2000, 1, 5);
    fila(GridId::SGCentralJadeBird, 1, QString(), 6, "Fuego");   // after MA-2000
    answer = [](const QString&, const QString&) { return std::optional<QString>(); };
    writer->BBGravarClick();
    run();
    EXPECT_EQ(str(sent()), str(QStringList({"zq+inf", "zq+9602=:;;;;", "zq+vEr"})));
    EXPECT_FALSE(ctx().TimerGravar.enabled());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Writer, StartedDirectlyOverTheOperatorsTable)
{
    fila(GridId::SGOperadores, 1, "Movi;apn;u;p;", 0, "");
    fila(GridId::SGOperadores, 2, "Orange;apn;u;p;", 0, "");
    edita("EProgEmpresa", "not in range");
    // The engine's state is set up by hand instead of through a button, so no "zq+inf" goes out.
    // Starting in the StringGrid state at row 1 also passes over the text fields, which is one
    // reason why the marked company field is not sent.
    st().espero.clear();
    st().StrCom.clear();
    // These two figures match the limits seen in the other tests: six repeats on silence and three
    // sends on a differing echo.
    st().vegades_espero = 6;
    st().vegades_no_gravat = 3;
    st().punteri = 0;
    st().punterfila = 1;
    st().camp_inici = 8499;
    st().camp_final = 8600;
    st().puntercamp = "StringGrid";
    ctx().TimerGravar.setInterval(100);
    ctx().TimerGravar.setEnabled(true);
    run();
    EXPECT_EQ(str(sent()), str(QStringList({"zq+8501=;apn;u;p;", "zq+8502=;apn;u;p;", "zq+vEr"})));
}

TEST_F(Writer, GuardsBeforeAFullWrite)
{
    // While the window is busy the click is dropped without a box, so a second write cannot start
    // on top of a running one.
    ctx().status.setBusy(true);
    writer->BBGravarClick();
    EXPECT_TRUE(sent().isEmpty());
    ctx().status.setBusy(false);

    st().bidiCentral = true;
    writer->BBGravarClick();
    writer->MIIDefecteClick();
    // One box from the write and one from the restore: both entry points check for this state. The
    // same holds for the two unlock requests below.
    EXPECT_EQ(boxes.count("Central en telecontrol\rNo se puede acceder a la programación"), 2);
    st().bidiCentral = false;

    QSignalSpy desbloqueig(&ctx(), &Session::unlockRequested);
    st().protegit = true;
    writer->BBGravarClick();
    writer->MIIDefecteClick();
    EXPECT_EQ(desbloqueig.count(), 2);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(ctx().TimerGravar.enabled());

    // The menu item and the page button start the full write.
    st().protegit = false;
    // Qt ignores trigger() on a disabled action and click() on a disabled button, so both are
    // enabled before use.
    w->findChild<QAction*>("MIIGravar")->setEnabled(true);
    QSignalSpy prog(&ctx(), &Session::programmingRequested);
    w->findChild<QAction*>("MIIGravar")->trigger();
    EXPECT_EQ(st().panelmostrat, "Programacio");
    EXPECT_EQ(prog.count(), 1);
    EXPECT_EQ(str(sent()), str(QStringList({"zq+inf"})));
    // The first write has to finish before the button is pressed, otherwise the busy guard would
    // swallow the click.
    run();
    find<QPushButton>("BBGravarPag")->setEnabled(true);
    find<QPushButton>("BBGravarPag")->click();
    EXPECT_EQ(prog.count(), 1);   // already shown
    EXPECT_TRUE(ctx().TimerGravar.enabled());
}

TEST_F(Writer, FactoryRestoreAsksThenRestoresAndReads)
{
    QSignalSpy passa(&ctx(), &Session::programmingViewRequested);
    // With the answer No, the programming view has already been asked for, but no command is sent
    // and the timer stays off.
    boxes.answers = {mbNo};
    writer->MIIDefecteClick();
    EXPECT_EQ(passa.count(), 1);
    EXPECT_EQ(boxes.count("Se borrarán los valores actuales y se restaurarán los valores de fábrica"), 1);
    EXPECT_EQ(boxes.shown.back().titol, "CONFIRMACION");
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_FALSE(ctx().TimerGravar.enabled());

    boxes.answers = {mbYes};
    writer->MIIDefecteClick();
    EXPECT_EQ(ctx().status.panel(1), "Restaurando");
    EXPECT_EQ(st().puntercamp, "xxxx");
    restoreAnswer = [] { return std::optional<QString>("+xxxx:Initialized\r"); };
    run();
    // A successful restore does not end with the version request as a write does; it asks for a
    // full read, counted once below, since the values on screen no longer match the equipment.
    EXPECT_EQ(str(sent()), str(QStringList({"zq+inf", "zq+Xxxx=0"})));
    EXPECT_EQ(llegits, 1);
    EXPECT_EQ(st().camp_final, 0);
    EXPECT_FALSE(st().inf);
    EXPECT_EQ(boxes.shown.size(), 2u);   // the two questions only
    EXPECT_FALSE(writer->enCurs());
}

TEST_F(Writer, FailedRestoreSaysSo)
{
    struct Case { const char* what; std::optional<QString> reply; int sends; };
    // The same two limits as for a field apply: silence gives 1 + 6 = 7 sends, and a reply other
    // than the expected one gives 3.
    const Case cases[] = {{"no answer", std::nullopt, 7}, {"other answer", QString("+xxxx:Error\r"), 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        restoreAnswer = [&c] { return c.reply; };
        // Called directly, this skips the confirmation question, so the single box expected below
        // is the failure message.
        writer->GravarperDefecte();
        run();
        EXPECT_EQ(count("zq+Xxxx=0"), c.sends);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(lastBox()->msg, kTextRestauracioFallida);
        EXPECT_EQ(remote.texts.last(), "zq+vEr");
        EXPECT_EQ(ctx().TimerCircuit.interval(), 1000);
        EXPECT_TRUE(ctx().TimerCircuit.enabled());
        EXPECT_FALSE(ctx().status.busy());
        EXPECT_EQ(ctx().status.panel(1), "");
        EXPECT_EQ(llegits, 0);
    }
}

TEST_F(Writer, LinkLostMidWriteKeepsEveryUnwrittenMark)
{
    edita("EProgEmpresa", "Bomberos SA");
    edita("EProgInstal", "Joan");
    edita("EProgRef", "Ref 7");
    fila(GridId::SGEntrades, 2, "20;4;1;Cocina", 1, "Patio");
    // The BC600 table is erased and written; the link goes at the Syncro table, which
    // was not erased and so stays replaced.
    setTableReplaced(data(), grid(GridId::SGCentralBC600), true);
    fila(GridId::SGCentralBC600, 1, QString(), 6, "Fuego");
    setTableReplaced(data(), grid(GridId::SGCentralSyncro), true);
    fila(GridId::SGCentralSyncro, 1, QString(), 6, "Alarma");
    // Only 0103 goes unanswered, which leaves the engine waiting on it with one field confirmed
    // and everything after it still to be sent.
    answer = [](const QString& k, const QString& v) {
        return k == "0103" ? std::optional<QString>() : std::optional<QString>(v);
    };
    writer->BBGravarClick();
    for (int i = 0; i < 4; ++i)
        run(1);   // 0102 confirmed, 0103 sent and unanswered
    ASSERT_EQ(st().espero, "+0103");
    // What the link watchdog does when the communicator stops answering.
    ctx().resetScreens();
    EXPECT_FALSE(ctx().TimerGravar.enabled());
    EXPECT_FALSE(ctx().status.busy());
    EXPECT_TRUE(ctx().TimerCircuit.enabled());
    EXPECT_EQ(find<QLineEdit>("EProgEmpresa")->text(), "");   // written, then reset
    EXPECT_NE(colors::background(find("EProgEmpresa")), colors::red);
    EXPECT_EQ(find<QLineEdit>("EProgInstal")->text(), "Joan");
    EXPECT_EQ(colors::background(find("EProgInstal")), colors::red);
    EXPECT_EQ(find<QLineEdit>("EProgRef")->text(), "Ref 7");
    EXPECT_EQ(colors::background(find("EProgRef")), colors::red);
    EXPECT_EQ(cellText(grid(GridId::SGEntrades), 1, 2), "Patio");
    EXPECT_EQ(modifiedColumn(grid(GridId::SGEntrades), GridId::SGEntrades, data(), 2), 1);
    EXPECT_TRUE(tableReplaced(data(), grid(GridId::SGCentralBC600)));   // not reached: no erase sent yet
    EXPECT_TRUE(tableReplaced(data(), grid(GridId::SGCentralSyncro)));
    // Six changes were made: three fields, one input row and one row in each of two panel tables.
    // Only 0102 was confirmed, which leaves five.
    EXPECT_EQ(st().ncampsModificats, 5);
    EXPECT_TRUE(boxes.shown.empty());   // shown once the reset is over
    // The report is posted to the event loop so that no box opens in the middle of the reset. It
    // appears once events are processed, and the second reset below must not add another.
    QCoreApplication::processEvents();
    // The link timer's own reset of the lost communicator keeps them as well.
    ctx().resetScreens();
    EXPECT_EQ(find<QLineEdit>("EProgInstal")->text(), "Joan");
    EXPECT_TRUE(esModificat(data(), find("EProgRef")));
    EXPECT_EQ(st().ncampsModificats, 5);
    ASSERT_EQ(boxes.count("Se ha perdido la comunicación con el equipo durante la programación"), 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown.back().msg.contains("(0103)"));

    // Written again after reconnecting: exactly what was left.
    remote.texts.clear();
    boxes.shown.clear();
    answer = echo;
    st().circuit = true;   // reconnected
    writer->BBGravarClick();
    run();
    // 0102 is not sent again because it was confirmed before the loss. Both panel tables were
    // still marked as replaced, so the block is erased once and then both rows are written.
    EXPECT_EQ(str(sent()), str(QStringList({"zq+inf", "zq+0103=Joan", "zq+0104=Ref 7", "zq+3002=20;4;1;Patio", "zq+96xx=0",
                                   "zq+9601=:;;;;Fuego", "zq+9601=:;;;;Alarma", "zq+vEr"})));
    // The streamed text is evaluated only when the check fails, so back() is never called on an
    // empty list.
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.back().msg.toStdString();
}

TEST_F(Writer, ErasedTableIsNotShownReplacedAgainAfterALostLink)
{
    setTableReplaced(data(), grid(GridId::SGCentralBC600), true);
    fila(GridId::SGCentralBC600, 1, QString(), 6, "Fuego");
    fila(GridId::SGCentralBC600, 2, QString(), 6, "Avería");
    // The erase and row 1 go through and row 2 is left without an answer, so the link is lost
    // after the block was erased but before the table was complete.
    answer = [](const QString& k, const QString& v) {
        return k == "9602" ? std::optional<QString>() : std::optional<QString>(v);
    };
    writer->BBGravarClick();
    while (st().espero != "+9602")
        run(1);
    ctx().resetScreens();
    // A table still marked as replaced would be erased again by the next write, and row 1, already
    // stored, would be lost with it. Only row 2 remains to be sent, so the reset clears the text
    // of row 1 and keeps that of row 2.
    EXPECT_FALSE(tableReplaced(data(), grid(GridId::SGCentralBC600)));
    EXPECT_EQ(cellText(grid(GridId::SGCentralBC600), 6, 2), "Avería");
    EXPECT_EQ(cellText(grid(GridId::SGCentralBC600), 6, 1), "");
    EXPECT_EQ(count("zq+96xx=0"), 1);
}

TEST_F(Writer, FieldHelpers)
{
    struct EcoCase { const char* line; const char* key; std::optional<QString> value; };
    // Only the first colon separates key and value, so 05:1;0;0;000;Fuego comes back whole. An
    // empty value is still an echo and differs from nullopt, which means that the line belongs to
    // another key.
    const EcoCase ecos[] = {
        {"+0102:Bomberos\r", "0102", QString("Bomberos")},
        {"+0120:-03\r", "0120", QString("-03")},
        {"+9601:05:1;0;0;000;Fuego\r", "9601", QString("05:1;0;0;000;Fuego")},
        {"+3001:\r", "3001", QString("")},
        {"+0103:Joan\r", "0102", std::nullopt},
        {"+ver:Korvel,1,Syncro\r", "0102", std::nullopt},
    };
    for (const EcoCase& c : ecos)
        EXPECT_EQ(valorEco(c.line, c.key), c.value) << c.line;
    EXPECT_TRUE(esRebuig("errprg"));
    EXPECT_TRUE(esRebuig("NO_PAR"));
    // A refusal is the exact text alone. A user's own text that merely contains one of these words
    // must pass as a normal value.
    EXPECT_FALSE(esRebuig("errprg2"));
    EXPECT_FALSE(esRebuig("Calle NO_PAR"));

    auto* hora = find<QComboBox>("CBHora");
    hora->setCurrentIndex(11);
    EXPECT_EQ(valorCamp(w.get(), hora), "+01");
    auto* parts = find<QListWidget>("CLBPartsActives");
    EXPECT_EQ(valorCamp(w.get(), parts), "0000");
    parts->item(3)->setCheckState(Qt::Checked);
    EXPECT_EQ(valorCamp(w.get(), parts), "0001");
    auto* dhcp = find<QCheckBox>("CBConfigADSLDHCP");
    EXPECT_EQ(valorCamp(w.get(), dhcp), "0");
    find<QLineEdit>("ETActivantB4")->setText("1");
    find<QLineEdit>("ETDesactivantB4")->setText("3");
    // The middle field was left empty and keeps its place, giving 1;;3. Dropping it would shift
    // the third value into second position.
    EXPECT_EQ(valorCamp(w.get(), find("ETActivatB4")), "1;;3");
    EXPECT_EQ(clauCamp(find("ETActivatB4")), "4043");
    EXPECT_EQ(nomCamp(find("EProgEmpresa")), "Empresa (0102)");
    EXPECT_EQ(nomCamp(dhcp), "DHCP (0211)");
    EXPECT_EQ(nomFila(grid(GridId::SGOperadores), 10, "850A"), "Tabla Operadoras GPRS, fila 10 (850A)");

    // The second argument says whether the link was lost and adds the opening sentence about it.
    // Failures are grouped under a heading per kind, and a kind without entries gets no heading.
    const QString t = textFallades({{Fallada::Rebutjat, "A (0001)"}, {Fallada::SenseResposta, "B (0002)"}}, false);
    EXPECT_TRUE(t.contains("Rechazados por el equipo:\r\n   A (0001)"));
    EXPECT_TRUE(t.contains("Sin respuesta del equipo:\r\n   B (0002)"));
    EXPECT_FALSE(t.contains("no ha confirmado"));
    // Refused fields are greyed and not left in red, so a report holding only refusals must not
    // end with the line about red marks.
    EXPECT_FALSE(textFallades({{Fallada::Rebutjat, "A"}}, false).contains("marcados en rojo"));

    // In another language the report is built from its parts in that language; the
    // values sent stay as they are.
    test::ProbeLanguage modul;
    EXPECT_EQ(nomFila(grid(GridId::SGOperadores), 10, "850A"), "EN:Tabla Operadoras GPRS, fila 10 (850A)");
    const QString en = textFallades({{Fallada::Diferent, "C (0003)"}}, true);
    EXPECT_TRUE(en.startsWith("EN:Se ha perdido la comunicación")) << en.toStdString();
    EXPECT_TRUE(en.contains("\r\nEN:El equipo no ha confirmado el valor:\r\n   C (0003)\r\n"));
    EXPECT_TRUE(en.endsWith("EN:\r\nLos campos no programados siguen marcados en rojo."));
    EXPECT_EQ(valorCamp(w.get(), hora), "+01");
    EXPECT_EQ(valorCamp(w.get(), dhcp), "0");
}

TEST_F(Writer, KeptMarksEndWithTheNextRead)
{
    edita("EProgEmpresa", "Bomberos SA");
    answer = [](const QString&, const QString&) { return std::optional<QString>(); };
    writer->BBGravarClick();
    // Two steps leave the field sent but unanswered, so the first reset finds a write under way
    // and keeps the mark.
    run(2);
    ctx().resetScreens();
    ASSERT_TRUE(esModificat(data(), find("EProgEmpresa")));
    // The flag tells the reset that the screens hold values read since the loss. The kept edits
    // are then outdated, so the next reset drops the mark, the text and the count.
    st().progllegida = true;   // a read filled the screens since
    ctx().resetScreens();
    EXPECT_FALSE(esModificat(data(), find("EProgEmpresa")));
    EXPECT_EQ(find<QLineEdit>("EProgEmpresa")->text(), "");
    EXPECT_EQ(st().ncampsModificats, 0);
}

TEST_F(Writer, PanelModelClearsTheReadFlagWhenSent)
{
    edita("ECentral", "AD600");
    st().progllegida = true;
    answer = [](const QString&, const QString&) { return std::optional<QString>(); };
    writer->BBGravarClick();
    // A single step without any reply is enough: the flag falls when the model is sent, without
    // waiting for its echo.
    run(1);
    EXPECT_EQ(st().espero, "+1590");
    EXPECT_FALSE(st().progllegida);
}

// A table erase reply in the middle of a write stops the engine; the write ends there and
// the window is idle again, as after any other end.
TEST_F(Writer, AnEraseReplyEndsTheWriteAndTheWindowIsIdle)
{
    edita("EProgEmpresa", "Bomberos SA");
    edita("EProgInstal", "Joan");
    answer = [](const QString&, const QString&) { return std::optional<QString>(); };
    writer->BBGravarClick();
    ASSERT_TRUE(ctx().TimerGravar.enabled());
    EXPECT_FALSE(w->findChild<QAction*>("MIEstat")->isEnabled());
    // No engine step follows, so the checks below show that handling the reply is enough to unlock
    // the window, restart the circuit timer and send the closing version request.
    disp->dispatchRemoteMessage("+40xx:Erased\r");
    EXPECT_FALSE(ctx().TimerGravar.enabled());
    EXPECT_FALSE(writer->enCurs());
    EXPECT_FALSE(ctx().status.busy());
    EXPECT_EQ(ctx().status.panel(1), "");
    EXPECT_TRUE(w->findChild<QAction*>("MIEstat")->isEnabled());
    EXPECT_TRUE(ctx().TimerCircuit.enabled());
    EXPECT_EQ(remote.texts.last(), "zq+vEr");
}
