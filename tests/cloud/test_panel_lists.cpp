// The panel adapters' cloud event lists against the database stand-in and its seed files:
// the lists each line reads, the notices, the error box and a held-back answer.
#include "CloudTestUtil.h"
#include "cloud/CloudRecords.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/Timing.h"
#include "monitor/LedPainter.h"
#include "monitor/panels/Panels.h"
#include "support/RtdbStandIn.h"
#include <QCoreApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>
#include "support/AppHarness.h"

using namespace korvel;
using korvel::test::fakeToken;

namespace {

class PanelLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        setTimeScale(0.01);
        ASSERT_TRUE(db.start());
        client = test::clientSignat(db.url(), QStringLiteral("uid1"), ctx.st);
        // Becomes part of the request paths, so it must match the node name in the seed files and
        // in kSyncro.
        ctx.st.identConnectar = QStringLiteral("KVSEED");
        ctx.st.connex_korvel_Agui = 2;
        ctx.st.circuittrobat = true;
        ctx.st.panelmostrat = QStringLiteral("Estat");
        ctx.window = &root;
        // Empty frames with the names the adapters look for. The text widgets read by text() are
        // not made here; they come from the adapters.
        for (const char* v : {"PEstatSyncro", "PEstatAvenarBosch", "PEstatAD300", "PEstatBC600", "PEstatBC216"}) {
            auto* f = new QFrame(&root);
            f->setObjectName(QString::fromLatin1(v));
        }
        records = std::make_unique<CloudRecords>(ctx, *client);
        registerPanels(reg, {ctx, [this] { return &painter; },
                             [this](const QString& p) { return records->GetSynchRTDB(p); }});
        setMessageDlgBackend(&boxes);
    }
    void TearDown() override
    {
        setMessageDlgBackend(nullptr);
        setTimeScale(1.0);
    }
    // Loads a seed file from the source tree, then empties the request log so that gets() starts
    // from nothing.
    void seed(const char* name)
    {
        ASSERT_TRUE(db.loadFile(QStringLiteral(KORVEL_SOURCE_DIR "/tests/support/seeds/") + QString::fromLatin1(name)));
        db.requests.clear();
    }
    // Paths in the order requested, without method or query: "GET /A/Fire.json" gives
    // "/A/Fire.json". Repeated reads stay in the list, and the tests count them.
    QStringList gets() const
    {
        QStringList g;
        for (const QString& r : db.requests)
            g << r.section(u' ', 1, 1);
        return g;
    }
    PanelAdapter* a(const char* m) { return reg.find(QString::fromLatin1(m)); }
    // Finds the widget by type and name, so T must be its class or a base of it, and the widget
    // must exist.
    template <class T>
    QString text(const char* n) { return root.findChild<T*>(QString::fromLatin1(n))->toPlainText(); }

    RtdbStandIn db;
    Context ctx;
    QWidget root;
    LedPainter painter{ctx};
    RecordingMessageDlg boxes;
    std::unique_ptr<CloudClient> client;
    std::unique_ptr<CloudRecords> records;
    // Declared last and so destroyed first, while the context, painter and records its adapters
    // use are still there.
    PanelRegistry reg;
};

const QString kSyncro = QStringLiteral("/Equipments/KVSEED/Syncro/Events/");

} // namespace

TEST_F(PanelLists, SyncroLineReadsCountsThenActiveLists)
{
    seed("panels-syncro.json");
    a("Syncro")->Info_Central(QStringLiteral("Syncro"), QStringLiteral("0|2|0|0|0|0|1|0|0|0"));
    // Three reads for the counts, then a second read of the lists that have entries. Disablement
    // is at zero, as DESACT=000 shows, so it is not read again.
    EXPECT_EQ(gets(), (QStringList{kSyncro + "Fire.json", kSyncro + "Fault.json", kSyncro + "Disablement.json",
                                   kSyncro + "Fire.json", kSyncro + "Fault.json"}));
    const QString memo = text<QPlainTextEdit>("MSyncroPantalla");
    EXPECT_TRUE(memo.startsWith(QStringLiteral(" ZONA EN ALARMA=002  AVER=001  DESACT=000\n"))) << memo;
    EXPECT_TRUE(memo.contains(QStringLiteral("\t* FUEGO: ZONA  10 *\nAD=017.00   LP=3   CENT= 01\nPasillo"))) << memo;
    EXPECT_TRUE(memo.contains(QStringLiteral("Aula 3"))) << memo;
    EXPECT_TRUE(memo.contains(QStringLiteral("AVISO DE FUEGO"))) << memo;
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PanelLists, FailedReadShowsTheErrorBoxOnce)
{
    seed("panels-syncro.json");
    db.permissionDenied = true;
    a("Syncro")->Info_Central(QStringLiteral("Syncro"), QStringLiteral("0|2|0|0|0|0|0|0|0|0"));
    // Lets queued events run, so that a second box on its way would be counted as well.
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].titol, "ERROR");
    // Only the ending is fixed here; the text before it is left open.
    EXPECT_TRUE(boxes.shown[0].msg.endsWith(QStringLiteral("\rCompruebe la conexión a internet"))) << boxes.shown[0].msg;
    EXPECT_EQ(boxes.shown[0].captions, QStringList{kAceptar});
    EXPECT_EQ(boxes.shown[0].seconds, 8);
    // The panel's count stays on the first line when its list could not be read.
    EXPECT_TRUE(text<QPlainTextEdit>("MSyncroPantalla").startsWith(QStringLiteral(" ZONA EN ALARMA=002")));
}

TEST_F(PanelLists, HeldBackAnswerWithASecondLineGivesOneListing)
{
    seed("panels-syncro.json");
    // At the fixture's 0.01 the 15 s time-out would shrink to 150 ms, too near the 100 ms delay
    // set next.
    setTimeScale(1.0);   // the client's own time-out runs on the time seam
    db.slowMs = 100;
    // Both timers are set before the call below because they must fire during its first wait. The
    // line sent at 30 ms is overtaken by the one at 40 ms before its turn comes.
    QTimer::singleShot(30, [&] { a("Syncro")->Info_Central(QStringLiteral("Syncro"), QStringLiteral("0|1|0|0|0|0|0|0|0|0")); });
    QTimer::singleShot(40, [&] { a("Syncro")->Info_Central(QStringLiteral("Syncro"), QStringLiteral("0|2|0|0|0|0|0|0|0|0")); });
    a("Syncro")->Info_Central(QStringLiteral("Syncro"), QStringLiteral("0|0|0|0|0|0|1|0|0|0"));
    // The first decode (4 reads), then only the newest waiting one (4 reads).
    EXPECT_EQ(gets().size(), 8);
    const QString memo = text<QPlainTextEdit>("MSyncroPantalla");
    EXPECT_TRUE(memo.startsWith(QStringLiteral(" ZONA EN ALARMA=002"))) << memo;
    // One header and one record show that the second listing replaced the first instead of being
    // added to it.
    EXPECT_EQ(memo.count(QStringLiteral("ZONA EN ALARMA")), 1) << memo;
    EXPECT_EQ(memo.count(QStringLiteral("Pasillo")), 1) << memo;
    EXPECT_TRUE(boxes.shown.empty());
}

// Answers held back 3 s, panel lines 1 s apart: whatever the spacing, the display ends
// with the newest line decoded whole (its header and every record under it).
TEST_F(PanelLists, SlowAnswersEndWithTheNewestLineWhole)
{
    seed("panels-syncro.json");
    // At this scale the 3 s delay becomes 150 ms and the 1 s spacing 50 ms, while the client's 15
    // s time-out stays well above them at 750 ms.
    setTimeScale(0.05);
    // The line number goes into the seventh field, so that consecutive lines differ and the
    // display tells which one was decoded.
    auto linia = [](int i) { return QStringLiteral("0|1|0|0|0|0|%1|0|0|0").arg(i); };
    const QString memo = QStringLiteral("MSyncroPantalla");
    // With five lines the last arrives at 200 ms, after the first 150 ms answer, so lines also
    // come in during a later read.
    for (int n : {2, 3, 5}) {
        SCOPED_TRACE(n);
        db.slowMs = 0;
        // An undelayed run of the newest line gives the text that the slow run has to end with.
        a("Syncro")->Info_Central(QStringLiteral("Syncro"), linia(n));
        const QString esperat = text<QPlainTextEdit>(memo.toLatin1().constData());
        ASSERT_TRUE(esperat.contains(QStringLiteral("Pasillo")) && esperat.contains(QStringLiteral("AVISO DE FUEGO")))
            << esperat.toStdString();
        // Replaces the display with an all-zero line; otherwise the expected text would already be
        // there and the wait below would pass at once.
        a("Syncro")->Info_Central(QStringLiteral("Syncro"), QStringLiteral("0|0|0|0|0|0|0|0|0|0"));

        db.slowMs = scaledMs(3000);
        // i is captured by value because the loop is over by the time the timers fire.
        for (int i = 2; i <= n; ++i)
            QTimer::singleShot(scaledMs(1000 * (i - 1)), [&, i] { a("Syncro")->Info_Central(QStringLiteral("Syncro"), linia(i)); });
        // Sent after the timers are set, as the call may wait for its answers and the later lines
        // must come in meanwhile.
        a("Syncro")->Info_Central(QStringLiteral("Syncro"), linia(1));
        EXPECT_TRUE(esperaFins([&] { return text<QPlainTextEdit>(memo.toLatin1().constData()) == esperat; },
                               scaledMs(60000)))
            << text<QPlainTextEdit>(memo.toLatin1().constData()).toStdString();
        // Nothing older comes after it.
        const int lectures = int(db.requests.size());
        // Keeps events running after the match. An unchanged request count and text then show that
        // no older line was still waiting to be decoded.
        deixaCorrer(10000);
        EXPECT_EQ(int(db.requests.size()), lectures);
        EXPECT_EQ(text<QPlainTextEdit>(memo.toLatin1().constData()), esperat);
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PanelLists, AD300NoticeReadsTheCountLine)
{
    seed("panels-ad300.json");
    ctx.st.central = QStringLiteral("AD300");
    a("AD300")->Event_Central(QStringLiteral("AD300"), QStringLiteral("x"));
    // The notice itself carries no counts, so they are read from buzzerAndNums first and the lists
    // follow.
    EXPECT_EQ(gets(), (QStringList{kSyncro + "buzzerAndNums.json", kSyncro + "Fire.json", kSyncro + "Fault.json"}));
    const QString memo = text<QPlainTextEdit>("MAD300");
    EXPECT_TRUE(memo.contains(QStringLiteral("Evento: 1 de 2"))) << memo;
    EXPECT_TRUE(memo.contains(QStringLiteral("Evento: 2 de 2"))) << memo;
    EXPECT_TRUE(memo.contains(QStringLiteral("AVERIA EN LAZO"))) << memo;
    EXPECT_EQ(root.findChild<LedShape*>(QStringLiteral("SAD300L20"))->tag(), 2);
}

TEST_F(PanelLists, BCSelectedCategoryAndNotices)
{
    seed("panels-bc600.json");
    ctx.st.central = QStringLiteral("BC600");
    a("BC600")->Info_Central(QStringLiteral("BC600"), QStringLiteral("0|0|2|0|0|0|0|0"));
    const QString bc = QStringLiteral("/Equipments/KVSEED/BC600/Events/");
    // Of all the categories only the selected one is read, which at the start is Alarm.
    EXPECT_EQ(gets(), QStringList{bc + "Alarm.json"});
    const QString memo = text<QTextEdit>("REBC600");
    EXPECT_TRUE(memo.startsWith(QStringLiteral("  12/003 Alarma   12:26\n  \tPlanta 1\n  \tDetector\n"))) << memo;
    EXPECT_TRUE(memo.contains(QStringLiteral("  100      Alarma zona   13:26"))) << memo;
    // A notice for another category does nothing; one for the selected one reads again.
    a("BC600")->Event_Central(QStringLiteral("BC600"), QStringLiteral("4004"));
    EXPECT_EQ(gets().size(), 1);
    a("BC600")->Event_Central(QStringLiteral("BC600"), QStringLiteral("4001"));
    EXPECT_EQ(gets().size(), 2);

    // The BC216 reads the BC600 node too.
    ctx.st.central = QStringLiteral("BC216");
    a("BC216")->Info_Central(QStringLiteral("BC216"), QStringLiteral("0|0|0|0|0|1|0|0|1"));
    auto* fallos = root.findChild<QWidget*>(QStringLiteral("LBC216NumFallos"));
    // The label reacts to the release of the button, so that is the event built here, whatever the
    // variable is called.
    QMouseEvent press(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers at once, so the handler has run when the next line looks at the
    // requests.
    QCoreApplication::sendEvent(fallos, &press);
    EXPECT_EQ(gets().last(), bc + "Fault.json");
    EXPECT_TRUE(text<QTextEdit>("REBC216").startsWith(QStringLiteral("  0005/012\t\t\t12:26\n\tFallo\n\tZona 5\n\tSirena")));
}

TEST_F(PanelLists, AvenarClickListsFromTheBoschNode)
{
    seed("panels-bosch.json");
    a("AvenarBosch")->Info_Central(QStringLiteral("AvenarBosch"), QStringLiteral("0|2|0|0|0"));
    // For this adapter a panel line with counts reads nothing; the list is fetched when a category
    // is asked for.
    EXPECT_TRUE(gets().isEmpty());
    // The call goes through the registry by handler name. The second argument picks the list to
    // read and the third is the caption that heads each record.
    ASSERT_TRUE(reg.AgafaEvents(QStringLiteral("AgafaEventsAvenarBosch"), QStringLiteral("Fire"), QStringLiteral("Fuego")));
    EXPECT_EQ(gets(), QStringList{"/Equipments/KVSEED/Bosch/Events/Fire.json"});
    // Records are separated by an empty line, with no line break after the last one.
    EXPECT_EQ(text<QTextEdit>("REAvenarBoschPantalla"),
              "Fuego\tDirección lógica\t0026-11\n#001\n\nFuego\tDirección lógica\t0256-03\n#002");
}
