// A cloud snapshot shown in the whole main window: the status page's texts, greyed, the
// panel line handed to the model's adapter, and a snapshot without a readable time.
#include "cloud/CloudTestUtil.h"
#include "InstallsTestUtil.h"
#include "app/MainWindow.h"
#include "installs/InstantaniaEquip.h"
#include "core/MessageDlg.h"
#include "core/ProgramSettings.h"
#include "core/ui/Ui.h"
#include "monitor/PanelAdapter.h"
#include "monitor/StatusPage.h"
#include "support/AppHarness.h"
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextEdit>
#include <gtest/gtest.h>

using namespace korvel;
using korvel::test::sampleEquip;
using korvel::test::sampleVariant;

namespace {

// Placed ahead of the real adapters, it records what the snapshot view hands on. Tests can then
// compare whole lines without depending on a model's own widgets.
class Enregistrador : public PanelAdapter {
public:
    bool handles(const QString& m) const override { return m == "AESA" || m == "Syncro"; }
    void Info_Central(const QString& m, const QString& line) override { lines << m + u'|' + line; }
    // The list readers' requests are taken here, before the real adapters.
    bool AgafaEvents(const QString& op, const QString& kind, const QString& caption) override
    {
        // Empty parts keep their separators, so a request with neither kind nor caption reads
        // "AgafaEventsBC600||".
        llistes << op + u'|' + kind + u'|' + caption;
        return true;
    }
    QStringList lines, llistes;
};

class InstantaniaVista : public ::testing::Test {
protected:
    // The settings file and the message recorder are in place before the window is built, so the
    // window starts with the test's settings and its boxes go to the recorder.
    void SetUp() override
    {
        escriuPortAlsAjustos(QString());
        QFile f(dir.filePath("korvel.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nSettingsPassphrase=eOx4hi9r8qcKpgQD\n");
        f.close();
        ProgramSettings::instance().setPath(dir.filePath("korvel.ini"));
        setMessageDlgBackend(&boxes);
        w = std::make_unique<TFPrincipalKorvelES>();
        w->cloudGate = nullptr;
        rec = new Enregistrador;
        // The unique_ptr hands ownership to the window's adapter list. rec is only a borrowed
        // pointer and must not be used once w is reset.
        w->adapters().addFirst(std::unique_ptr<PanelAdapter>(rec));
        w->show();
        ASSERT_TRUE(esperaFins([&] { return !w->ctx().st.primeravegada; }, 10000));
        // Set only after start-up has finished, because the tests expect the look of a
        // disconnected panel.
        w->ctx().st.equipdesconnectat = true;
    }
    void TearDown() override
    {
        // The window goes first, while the recorder it may still call is registered. The backend
        // is then cleared so that no pointer to boxes outlives the fixture.
        w.reset();
        setMessageDlgBackend(nullptr);
        usaAjustosDelRepositori();
    }
    QString linia(const char* control, int n)
    {
        // Lines count from zero, and value(n) gives an empty string when the text has fewer lines,
        // so a missing line fails the comparison instead of crashing.
        return textDe(w->findChild<QWidget*>(control)).split('\n').value(n);
    }
    QTemporaryDir dir;
    RecordingMessageDlg boxes;
    std::unique_ptr<TFPrincipalKorvelES> w;
    Enregistrador* rec = nullptr;
};

} // namespace

TEST_F(InstantaniaVista, StatusPageFromTheSample)
{
    w->instantania().mostra(memberText(sampleEquip()));
    const State& st = w->ctx().st;
    EXPECT_EQ(st.panelmostrat, "Estat");
    EXPECT_EQ(st.central, "Syncro");
    const struct { const char* control; int line; const char* text; } cases[] = {
        {"REEmpresa", 0, "Empresa: \t ACME"}, {"REEmpresa", 1, "Instalador: \t Instal1"}, {"REEmpresa", 2, "Referencia: \t Nave 3"},
        {"REEmpresa2", 0, "Identificador: \t K0001"}, {"REEmpresa2", 1, "Firmware: \t3.05"}, {"REEmpresa2", 2, "Hardware: \t2.1"},
        {"REGSM", 0, "Módulo GSM:  "}, {"REGSM", 1, "   SIM800  ver.1.2"}, {"REGSM", 2, "   Operadora: \tMovistar"},
        {"REGSM", 3, "   Imei: \t356938035643809"}, {"REGSM", 4, "   SIM: \t600111222"}, {"REGSM", 5, "   Cobertura:\t96 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(linia(c.control, c.line), QString::fromUtf8(c.text)) << c.control << c.line;
    // Inputs 1 to 3 named, the rest empty; outputs 3 and 4 without a name.
    StatusPage* p = w->estat();
    EXPECT_EQ(p->entrada(1)->text(), "Puerta");
    EXPECT_EQ(p->entrada(3)->text(), "Sotano");
    EXPECT_EQ(p->entrada(4)->text(), "");
    EXPECT_EQ(p->sortida(2)->text(), "Luz");
    EXPECT_EQ(p->sortida(3)->text(), "");
    // The two backgrounds are compared with each other, not with fixed colours: inputs in
    // different states must look different.
    EXPECT_NE(p->entrada(1)->palette().color(QPalette::Base), p->entrada(2)->palette().color(QPalette::Base));   // "0" and "1"
    // Greyed, disconnected look.
    EXPECT_EQ(w->findChild<QWidget*>("REEmpresa")->palette().color(QPalette::Text), QColor(0x6D, 0x6D, 0x6D));
    EXPECT_EQ(panellEstat(*w, 0), "SIN   CONEXION");
    EXPECT_TRUE(panellEstat(*w, 1).isEmpty());
    EXPECT_TRUE(w->findChild<QWidget*>("BBReset")->isHidden());
    EXPECT_TRUE(w->findChild<QWidget*>("PEstatSyncro")->isVisibleTo(w.get()));
    EXPECT_TRUE(w->findChild<QWidget*>("PEstatBC600")->isHidden());
    // Comparing the whole list also proves that the adapter was called exactly once.
    EXPECT_EQ(rec->lines, QStringList{"Syncro|0|1|0|0|0|0|2|0|0|0"});
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(InstantaniaVista, AESAViewAndNoReadableTime)
{
    // The model has three spellings here: "AE/SA" stays in the state, "AE-SA" names the snapshot's
    // node, and "AESA" is what the adapter receives.
    JValue v = sampleVariant("AE/SA", "AE-SA",
        R"({"numAlarm":"1","numDisconn":"3","numFault":"2","numTest":"4","zonesAlarm":"A1","zonesDisconn":"A3","zonesFault":"A2","zonesTest":"A4"})");
    v.set("Updated", JValue::str("no es una fecha"));
    w->instantania().mostra(memberText(v));
    EXPECT_EQ(w->ctx().st.central, "AE/SA");
    // The order is alarm, fault, disconnection, test, although the JSON gives disconnections (3)
    // before faults (2). Each number differs, so swapped fields would show; the zones follow the
    // colon in the same order.
    EXPECT_EQ(rec->lines, QStringList{"AESA|1|2|3|4:A1|A2|A3|A4"});
    EXPECT_TRUE(w->findChild<QWidget*>("PEstatAgui")->isVisibleTo(w.get()));
    // No readable Updated: only "DESACTIVADO", and the rest still runs.
    EXPECT_EQ(w->estat()->REKorvel()->toPlainText(), "DESACTIVADO");
    EXPECT_EQ(panellEstat(*w, 0), "SIN   CONEXION");
    EXPECT_EQ(w->ctx().st.refmap, " Nave 3");
}

// The BC600 and BC216 views list their selected category from the cloud, after their
// counters; the Bosch view lists its fires at once.
TEST_F(InstantaniaVista, ViewsThatListTheirEventsAtOnce)
{
    // The BC216 case also reads its counters from the "BC600" node, so the central and the node
    // are given separately. Empty counters must lead to no list request.
    const struct {
        const char* central;
        const char* node;
        const char* json;
        const char* llista;   // nullptr: no list read
    } cases[] = {
        {"BC600", "BC600", R"({"buzzerAndcounts":"F|1|2|3|4|5|6|7"})", "AgafaEventsBC600||"},
        {"BC216", "BC600", R"({"buzzerAndcounts":"F|6|5|4|3|2|1|0"})", "AgafaEventsBC216||"},
        {"BC600", "BC600", R"({"buzzerAndcounts":""})", nullptr},
        {"Bosch", "Bosch", R"({"buzzerAndNums":"0|1|0|0|0"})", "AgafaEventsAvenarBosch|Fire|Fuego"},
    };
    for (const auto& c : cases) {
        // One window serves all the cases, so the record is cleared each time; otherwise the case
        // that expects no request would see the previous one.
        rec->llistes.clear();
        w->instantania().mostra(memberText(sampleVariant(c.central, c.node, c.json)));
        EXPECT_EQ(rec->llistes, c.llista ? QStringList{QString::fromLatin1(c.llista)} : QStringList()) << c.central;
    }
    // The counters went to the BC216 view's count labels.
    EXPECT_EQ(textDe(w->findChild<QWidget*>("LBC216NumAlarmes")), "6");
}

TEST_F(InstantaniaVista, EmptySnapshotChangesNothing)
{
    // Any panel other than "Estat" will do here, since showing a snapshot would change it.
    w->ctx().st.panelmostrat = "LlistaCircuits";
    w->instantania().mostra(QString());
    // A JSON empty string, two quotes and nothing between, must count as empty just like the null
    // text above.
    w->instantania().mostra("\"\"");
    EXPECT_EQ(w->ctx().st.panelmostrat, "LlistaCircuits");
    EXPECT_TRUE(rec->lines.isEmpty());
}
