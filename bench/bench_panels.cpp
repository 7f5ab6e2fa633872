// Formatting a 1,000-record cloud event list into its display (Syncro, AD300, BC600), and
// one Syncro line with all nine categories active against the local database stand-in
// (the 500 ms wait taken out through the time seam).
#include <benchmark/benchmark.h>
#include "cloud/CloudClient.h"
#include "cloud/CloudRecords.h"
#include "cloud/Json.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/Timing.h"
#include "monitor/panels/AD300Panel.h"
#include "monitor/panels/BC600Panel.h"
#include "monitor/panels/Panels.h"
#include "monitor/panels/SyncroPanel.h"
#include "support/RtdbStandIn.h"
#include <QApplication>
#include <QDateTime>
#include <QFrame>
#include <QTemporaryDir>

using namespace korvel;
using namespace korvel::panels;

static QString llista(const std::function<QString(int)>& rec)
{
    QString t;
    for (int i = 0; i < 1000; ++i)
        t += rec(i) + u'\r';
    return t;
}

static void BM_SyncroList1000(benchmark::State& state)
{
    const QString t = llista([](int i) {
        // Fixed-width fields after a constant start: record 250 gives "0001303200033: d:Detector
        // 250", from 50 as hex 32, 0 as 00 and 51 as hex 033.
        return QStringLiteral("000130%1%2%3: d:Detector %4")
            .arg(i % 200, 2, 16, QLatin1Char('0'))
            .arg(i % 10, 2, 10, QLatin1Char('0'))
            .arg(i % 100 + 1, 3, 16, QLatin1Char('0'))
            .arg(i);
    });
    // Checked once before timing, because a list given up at an early record would look fast.
    if (!formatSyncroLlista(t).error.isEmpty())
        state.SkipWithError("records not read");
    for (auto _ : state)
        benchmark::DoNotOptimize(formatSyncroLlista(t));
}
BENCHMARK(BM_SyncroList1000)->Unit(benchmark::kMillisecond);

static void BM_AD300List1000(benchmark::State& state)
{
    const QString t = llista([](int i) {
        // The last two digits run from 01 to 14 in hex, so record 19 starts with
        // "0001336401020314".
        return QStringLiteral("00013364010203%1: {deviceText:Pulsador planta %2}").arg(i % 20 + 1, 2, 16, QLatin1Char('0')).arg(i);
    });
    if (!formatAD300Llista(t, QStringLiteral("Fault"), 1, 1000).error.isEmpty())
        state.SkipWithError("records not read");
    for (auto _ : state)
        benchmark::DoNotOptimize(formatAD300Llista(t, QStringLiteral("Fault"), 1, 1000));
}
BENCHMARK(BM_AD300List1000)->Unit(benchmark::kMillisecond);

static void BM_BC600List1000(benchmark::State& state)
{
    const QString t = llista([](int i) {
        // Both numbers are decimal and padded to four digits; record 7 starts with
        // "EV0007A0010007-003".
        return QStringLiteral("EV%1A001%2-003: {time:5F5E1000,eventText:Alarma,zoneText:Planta %3,elementText:Detector}")
            .arg(i, 4, 10, QLatin1Char('0')).arg(i % 1000, 4, 10, QLatin1Char('0')).arg(i);
    });
    if (!formatBCLlista(t, false).error.isEmpty())
        state.SkipWithError("records not read");
    for (auto _ : state)
        benchmark::DoNotOptimize(formatBCLlista(t, false));
}
BENCHMARK(BM_BC600List1000)->Unit(benchmark::kMillisecond);

// Builds a token in JWT form: header and payload as base64url without padding, each followed by a
// dot, and an empty signature. The expiry lies one hour ahead, so it does not run out during the
// benchmark, and user_id is the "uid1" also given to setSession.
static QString fakeToken()
{
    JValue h = JValue::object();
    h.set(QStringLiteral("alg"), JValue::str(QStringLiteral("none")));
    JValue p = JValue::object();
    p.set(QStringLiteral("user_id"), JValue::str(QStringLiteral("uid1")));
    p.set(QStringLiteral("exp"), JValue::number(QString::number(QDateTime::currentSecsSinceEpoch() + 3600)));
    auto b64 = [](const QByteArray& b) {
        return QString::fromLatin1(b.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    };
    return b64(h.toJson()) + u'.' + b64(p.toJson()) + u'.';
}

// The program's own time for a Syncro line with all nine categories active: twelve reads
// from the local stand-in and the display, without the 500 ms wait.
static void BM_SyncroLineAllCategoriesStandIn(benchmark::State& state)
{
    RtdbStandIn db;
    db.start();
    QString kinds;
    for (const char* k : {"Fire", "Evacuate", "Alert", "Prealarm", "Security", "Fault", "Disablement", "TechAlarm", "Test"})
        kinds += QStringLiteral("\"%1\":{\"00013011020A\":{\"deviceText\":\"Pasillo\"},\"000733000005\":{\"d\":\"x\"}},")
                     .arg(QString::fromLatin1(k));
    // Each category adds a comma after itself; the last one must go, as JSON allows none before
    // the closing brace.
    kinds.chop(1);
    db.load(QStringLiteral("{\"Equipments\":{\"KVB\":{\"Syncro\":{\"Events\":{%1}}}}}").arg(kinds).toUtf8());
    CloudConfig c;
    c.apiKey = QStringLiteral("k");
    c.databaseUrl = db.url();
    CloudClient client(c);
    client.setSession(fakeToken(), QString(), QStringLiteral("uid1"));
    Context ctx;
    ctx.st.token = client.token();
    // Must equal the key under Equipments in the loaded tree, or the stored events would not be
    // found under this identifier.
    ctx.st.identConnectar = QStringLiteral("KVB");
    QWidget root;
    auto* v = new QFrame(&root);
    // The frame is a child of the window given to ctx and carries a fixed object name, so it can
    // be looked up by that name.
    v->setObjectName(QStringLiteral("PEstatSyncro"));
    ctx.window = &root;
    CloudRecords records(ctx, client);
    PanelRegistry reg;
    // Database reads reach the panels through this callback, which refers to records; records must
    // therefore outlive the registry's use.
    registerPanels(reg, {ctx, {}, [&](const QString& p) { return records.GetSynchRTDB(p); }});
    RecordingMessageDlg boxes;
    setMessageDlgBackend(&boxes);
    setTimeScale(0.0001);   // the 500 ms wait becomes 1 ms
    client.timeoutMs = 100000000;
    PanelAdapter* a = reg.find(QStringLiteral("Syncro"));
    for (auto _ : state)
        a->Info_Central(QStringLiteral("Syncro"), QStringLiteral("0|1|1|1|1|1|1|1|1|1"));
    setTimeScale(1.0);
    // boxes is local, so the backend must stop pointing at it before the function returns.
    setMessageDlgBackend(nullptr);
    // Total requests over passes gives the reads of one line. The box count beside it is not
    // divided: it is the sum over the run.
    state.counters["reads"] = double(db.requests.size()) / double(state.iterations());
    state.counters["boxes"] = double(boxes.shown.size());
}
BENCHMARK(BM_SyncroLineAllCategoriesStandIn)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // Set before the application starts, so settings are looked up in the temporary directory and
    // not in the user's own.
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
