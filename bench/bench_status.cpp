// One status frame parsed and shown on the status page; one painter tick with every LED
// table blinking. Both with the whole main window built.
#include <benchmark/benchmark.h>
#include "app/MainWindow.h"
#include "monitor/DisplayTables.h"
#include "monitor/LedPainter.h"
#include "monitor/PanelAdapter.h"
#include "support/AppHarness.h"
#include "support/SimDevice.h"
#include <QApplication>
#include <QTemporaryDir>

using namespace korvel;

// Four benchmarks drive one fully built main window, two through its context's signals and two
// through a panel adapter's Info_Central. finestra builds the window on its first call and hands
// the same one to every benchmark, so what one sets in the state or on the LEDs stays for those
// that run later. Inputs are prepared before the timed loops. main must create the QApplication
// before the benchmarks run, because the window is made of widgets.
static TFPrincipalKorvelES* finestra()
{
    static TFPrincipalKorvelES* w = [] {
        escriuPortAlsAjustos(QString());
        // The window is never shown here, so FormActivate, which showEvent queues, does not run,
        // and neither do its internet check and sign-in.
        auto* f = new TFPrincipalKorvelES;
        // Set after construction because FormCreate, run by the constructor, clears circuit and
        // circuittrobat.
        f->ctx().st.central = QStringLiteral("Syncro");
        f->ctx().st.circuit = f->ctx().st.circuittrobat = true;
        return f;
    }();
    return w;
}

static void BM_StatusFrame(benchmark::State& state)
{
    TFPrincipalKorvelES* w = finestra();
    SimDevice::LiveState viu;
    // join puts # only between records, so the first gets its # from the opening literal:
    // {#date#identity#live#3Entrada 1|...#4Salida 1|...}.
    const QString frame = QStringLiteral("{#") +
                          QStringList{SimDevice::dateTimeRecord(QDateTime::currentDateTime(), 1),
                                      SimDevice::identityRecord("Instalaciones Demo", "Instalador 1", "Ref 7",
                                                                "KRV0000001", "356938035643809", "", "Syncro"),
                                      SimDevice::liveStateRecord(viu), "3Entrada 1|Entrada 2|Entrada 3",
                                      "4Salida 1|Salida 2|Salida 3|Salida 4"}
                              .join(u'#') +
                          QStringLiteral("}");
    for (auto _ : state) {
        w->ctx().st.StrCom = frame;
        emit w->ctx().statusFrame(frame);
    }
}
BENCHMARK(BM_StatusFrame)->Unit(benchmark::kMicrosecond);

static void BM_PainterTickAllBlinking(benchmark::State& state)
{
    TFPrincipalKorvelES* w = finestra();
    // Every LED shape gets a code its table paints blinking, where it has one.
    for (LedShape* led : w->findChildren<LedShape*>()) {
        // Tries codes 1 to 7 and stops at the first that blinks; an LED without one is left with
        // tag 7.
        for (int code = 1; code < 8; ++code) {
            led->setTag(code);
            bool blinks = false;
            for (const DisplayTable& t : displayTables()) {
                const int slot = int(t.names.indexOf(led->objectName()));
                // indexOf gives -1 for a name the table lacks. Otherwise the rule takes the
                // position plus the table's base: position 2 with base 1 gives 3.
                if (slot >= 0) {
                    const LedAct a = ledRule(w->adapters(), t.name, slot + t.base, code).act;
                    blinks = a == LedAct::Slow || a == LedAct::Fast;
                }
            }
            if (blinks)
                break;
        }
    }
    for (auto _ : state)
        emit w->ctx().ledTick();
}
BENCHMARK(BM_PainterTickAllBlinking)->Unit(benchmark::kMicrosecond);

// One Aguilera panel line decoded and shown: AE/SA with three entries in each list, AE/C5
// with all 16 zones present (target under 1 ms each).
static void BM_AguileraAesaLine(benchmark::State& state)
{
    TFPrincipalKorvelES* w = finestra();
    w->ctx().st.connex_korvel_Agui = 2;
    PanelAdapter* a = w->adapters().find(QStringLiteral("AESA"));
    // Four 3s stand before the colon and four lists of three entries after it, with | between
    // lists and ; between entries.
    const QString line = QStringLiteral("3|3|3|3:7=Sala;12=*Pasillo;9999=x|1=Bomba;2=Cuadro;3=Bateria|"
                                        "4=Garaje;5=Hall;6=Patio|7=*Sala;8=*Aseo;9=*Oficina");
    for (auto _ : state)
        a->Info_Central(QStringLiteral("AESA"), line);
}
BENCHMARK(BM_AguileraAesaLine)->Unit(benchmark::kMicrosecond);

static void BM_AguileraAec5Line(benchmark::State& state)
{
    TFPrincipalKorvelES* w = finestra();
    w->ctx().st.connex_korvel_Agui = 2;
    PanelAdapter* a = w->adapters().find(QStringLiteral("AEC5"));
    const QString line = QStringLiteral("20|0|01020000000001|C1AA8084C1AA8084C1AA8084C1AA8084");
    for (auto _ : state)
        a->Info_Central(QStringLiteral("AEC5"), line);
}
BENCHMARK(BM_AguileraAec5Line)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before app and so destroyed after it: the settings directory outlasts the
    // application object.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
