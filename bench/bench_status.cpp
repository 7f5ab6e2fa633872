// One status frame parsed and shown on the status page; one painter tick with every LED
// table blinking. Both with the whole main window built.
#include <benchmark/benchmark.h>
#include "app/MainWindow.h"
#include "monitor/DisplayTables.h"
#include "monitor/LedPainter.h"
#include "support/AppHarness.h"
#include "support/SimDevice.h"
#include <QApplication>
#include <QTemporaryDir>

using namespace korvel;

static TFPrincipalKorvelES* finestra()
{
    static TFPrincipalKorvelES* w = [] {
        escriuPortAlsAjustos(QString());
        auto* f = new TFPrincipalKorvelES;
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
        for (int code = 1; code < 8; ++code) {
            led->setTag(code);
            bool blinks = false;
            for (const DisplayTable& t : displayTables()) {
                const int slot = int(t.names.indexOf(led->objectName()));
                if (slot >= 0) {
                    const LedAct a = ledRule(t.name, slot + t.base, code).act;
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

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
