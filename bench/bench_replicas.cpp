// Panel replicas: one state line decoded and shown on its replica, with the whole main
// window built (Cofem, Zafir with 40 events, the four zone-triplet models); and the
// formatting of 1,000-record cloud lists (ID3000, MA-2000, AD600, C-Tec).
#include <benchmark/benchmark.h>
#include "app/MainWindow.h"
#include "monitor/panels/AD600Panel.h"
#include "monitor/panels/CtecPanel.h"
#include "monitor/panels/ID3000Panel.h"
#include "support/AppHarness.h"
#include <QApplication>
#include <QTemporaryDir>

using namespace korvel;

// The window is built on the first call, by the lambda that initialises the static, and every
// later call returns the same one. It is never deleted, so the benches here share it and whatever
// state an earlier bench left in it. The first call must come after QApplication exists, because
// it creates widgets.
static TFPrincipalKorvelES* finestra()
{
    static TFPrincipalKorvelES* w = [] {
        escriuPortAlsAjustos(QString());
        auto* f = new TFPrincipalKorvelES;
        f->ctx().st.circuit = f->ctx().st.circuittrobat = true;
        f->ctx().st.connex_korvel_Agui = 2;
        return f;
    }();
    return w;
}

// The panel name and the frame are prepared before the loop, so the timing covers the signal and
// the slots that run directly from it. The name has to be in the state before the first frame goes
// out, as the record itself does not always carry it.
static void linia(benchmark::State& state, const char* central, const QString& record)
{
    TFPrincipalKorvelES* w = finestra();
    w->ctx().st.central = QString::fromLatin1(central);
    const QString frame = QStringLiteral("{#") + record + QStringLiteral("#}");
    // The same frame is sent on each pass, so from the second pass on the window receives a state
    // identical to the last one.
    for (auto _ : state)
        emit w->ctx().statusFrame(frame);
}

// Builds n zone triplets and pads them with '0' to 90 characters: zones(12) gives 36 characters of
// "121" and 54 zeros. The padding does not cut, so an n above 30 would give a longer text.
static QString zones(int n)
{
    QString s;
    for (int z = 0; z < n; ++z)
        s += QStringLiteral("121");
    return s.leftJustified(90, u'0');
}

static void BM_Cofem(benchmark::State& s) { linia(s, "Cofem CLVR", QStringLiteral("A5:120100011|1411128B8CA7A9001314118B")); }
static void BM_Zafir40(benchmark::State& s)
{
    QString ev;
    const char* codis[] = {"A7", "80", "8B", "13"};
    // Each event is six characters: a code, then two numbers as two hex digits each. For i = 25
    // the code is codis[1], "80", the first number is 25 % 20 + 1 = 6 and the second 26, which
    // gives "80061A".
    for (int i = 0; i < 40; ++i)
        ev += QLatin1String(codis[i % 4]) + QStringLiteral("%1%2").arg(i % 20 + 1, 2, 16, QChar(u'0')).arg(i + 1, 2, 16, QChar(u'0'));
    linia(s, "Cofem-A", QStringLiteral("A5:120100|") + ev);
}
// This bench and the next two send the same record under different panel names, so a difference in
// their times comes from how each panel is handled.
static void BM_Urano(benchmark::State& s) { linia(s, "Urano", QStringLiteral("A6:x|") + zones(12)); }
static void BM_Supra(benchmark::State& s) { linia(s, "Supra", QStringLiteral("A6:x|") + zones(12)); }
static void BM_Komttech(benchmark::State& s) { linia(s, "Komttech", QStringLiteral("A6:x|") + zones(12)); }
static void BM_CCD(benchmark::State& s)
{
    // left(36) drops the zero padding and keeps the twelve triplets, so that the suffix follows
    // the last zone directly.
    linia(s, "CCD-100", QStringLiteral("A6:CCD-100 Ver 3.7 (12 zones)|") + zones(12).left(36) + QStringLiteral("-1021300000010"));
}
BENCHMARK(BM_Cofem)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Zafir40)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Urano)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Supra)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Komttech)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CCD)->Unit(benchmark::kMicrosecond);

static void BM_ID3000List1000(benchmark::State& state)
{
    QStringList recs;
    for (int i = 0; i < 1000; ++i)
        recs << QStringLiteral("00060045 040203: {eventText: 0110203001004045\\Sala %1\\}").arg(i);
    // One iteration formats the whole list, so the time reported is for 1,000 records: 1 ms there
    // means 1 µs a record. The decoder's result is dereferenced without a test, so the sample text
    // must stay one that it accepts.
    for (auto _ : state)
        for (const QString& r : recs)
            benchmark::DoNotOptimize(formatID3000(*decodeEventEquip(r, false)));
}
static void BM_MA2000List1000(benchmark::State& state)
{
    QStringList recs;
    for (int i = 0; i < 1000; ++i)
        recs << QStringLiteral("000600450120203: {eventText: 00102030051020000\\Aula %1\\}").arg(i);
    for (auto _ : state) {
        // The running number starts again at 1 for each list, which keeps every iteration's work
        // the same.
        int n = 1;
        for (const QString& r : recs)
            benchmark::DoNotOptimize(formatMA2000(*decodeEventEquip(r, true), n++));
    }
}
static void BM_AD600List1000(benchmark::State& state)
{
    QStringList recs;
    for (int i = 0; i < 1000; ++i)
        recs << QStringLiteral("0000062A0502010A: {eventText: Fallo red&zona b&pulsador %1&26\\/12\\/2026 10:20:30}").arg(i);
    for (auto _ : state) {
        int n = 1;
        // The last argument is the size of the list and has to follow the loop count above if that
        // changes.
        for (const QString& r : recs)
            benchmark::DoNotOptimize(formatAD600(QStringLiteral("Fault"), *decodeRegistreAD600(r), n++, 1000));
    }
}
static void BM_CtecList1000(benchmark::State& state)
{
    QStringList recs;
    for (int i = 0; i < 1000; ++i)
        recs << QStringLiteral("0000010x002xxxxxxxxxx012: {eventText: Sala&Pulsador %1&0261}").arg(i);
    // Here the formatter takes the whole list as one text, with a carriage return between records
    // and none after the last. The join is done once, outside the timing.
    const QString text = recs.join(u'\r');
    for (auto _ : state)
        benchmark::DoNotOptimize(liniesCtec(QStringLiteral("Fault"), text));
}
BENCHMARK(BM_ID3000List1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MA2000List1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AD600List1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CtecList1000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The platform must be chosen before QApplication is constructed, which is when Qt reads it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // Settings written by finestra() go to a temporary directory instead of the user's own. This
    // has to precede the first bench, and home must live until they have all run, because its
    // destructor deletes the directory.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
