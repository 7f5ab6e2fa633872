// Event history: 1,000 action records (the most one listing reads) from member text to the
// filled grid (target under 200 ms), and the export of a 10,000-row history grid to the
// workbook file (under 2 s).
#include <benchmark/benchmark.h>
#include "cloud/CloudClient.h"
#include "cloud/CloudRecords.h"
#include "history/HistoricExport.h"
#include "history/HistoricScreen.h"
#include "cloud/Json.h"
#include "config/GridTables.h"
#include "core/Context.h"

#include <QApplication>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimeZone>

using namespace korvel;

namespace {

// Two record shapes are mixed. For i % 3 == 2 (333 of the 1,000) the member names are lower case
// and the time is a "Dia: ... Hora: ..." text; the other 667 use capitalised names and an ISO-like
// time. A listing that handles just one shape is not measured in full.
QString memberText1000()
{
    JValue tree = JValue::object();
    const QDateTime t0(QDate(2024, 1, 1), QTime(0, 0), QTimeZone::utc());
    for (int i = 0; i < 1000; ++i) {
        JValue r = JValue::object();
        // Steps of one hour and seven seconds change hours, minutes and seconds from record to
        // record: i = 2 gives 02:00:14 on 1 January, i = 999 gives 16:56:33 on 11 February.
        const QDateTime t = t0.addSecs(i * 3607LL);
        if (i % 3 == 2) {
            r.set("created", JValue::str("Dia: " + t.toString("dd/MM/yyyy") + " Hora: " + t.toString("hh:mm:ss")));
            r.set("eventid", JValue::number("55111"));
            r.set("buttonnumber", JValue::number(QString::number(1 + i % 4)));
            r.set("userid", JValue::str("app-user-" + QString::number(i)));
        } else {
            r.set("ClientId", JValue::str("KRV0000001"));
            r.set("Created", JValue::str(t.toString("yyyy-MM-ddThh:mm:ss.zzz")));
            r.set("EventId", JValue::str("77000"));
            r.set("MessageTxt", JValue::str("Orden dada a la central número " + QString::number(i) + ", rearme"));
            r.set("UserName", JValue::str("Instalador"));
            r.set("UserMail", JValue::str("instalador@example.com"));
            r.set("UserId", JValue::str("uid-0123456789"));
        }
        // Zero padding to 17 digits keeps the keys unique and makes their text order the order of
        // creation: without it, 10 would sort before 9.
        tree.set(QString("-Nb%1").arg(i, 17, 10, QChar('0')), r);
    }
    return memberText(tree);
}

// The text is built before the loop, so the time covers taking it in and filling the grid, not
// making the records.
void BM_ListThousandRecords(benchmark::State& state)
{
    Context ctx;
    ctx.st.strZonaHoraria = "Europe/Paris";
    CloudClient client{CloudConfig{}};
    CloudRecords records(ctx, client);
    QWidget area;
    area.resize(921, 547);
    // Declared after ctx, records and area, which it is given, so it is destroyed before them.
    HistoricScreen screen(ctx, records, &area);
    screen.LlistatEvents();
    screen.nomPorta = [](int n) { return QString("Puerta %1").arg(n); };
    const QString text = memberText1000();
    for (auto _ : state) {
        screen.mostraLlista(text);
        benchmark::DoNotOptimize(screen.SGHistoric()->rowCount());
    }
    // Checked once after the loop. As every pass shows the same text again, 1,000 rows also proves
    // that a new listing replaces the previous one; appending would give 2,000 after two passes.
    if (screen.SGHistoric()->rowCount() != 1000)
        state.SkipWithError("not every record listed");
}

void BM_ExportTenThousandRows(benchmark::State& state)
{
    QVector<QStringList> files;
    files << QStringList{"N.", "Fecha", "Hora", "Usuario", "Referencia ", "DESCRIPCION"};
    // Row 0 is the header, so files holds 10,001 rows. Each seventh one has an empty reference
    // (1,428 cells), so blank cells are exported too.
    for (int i = 1; i <= 10000; ++i)
        files << QStringList{QString::number(i), "13-05-2024", "10:20:30", "instalador@example.com",
                             i % 7 ? "Instalador" : "", "Orden dada a la central número " + QString::number(i) + ", rearme"};
    QTemporaryDir dir;
    // A new name for each pass (h0.xlsx, h1.xlsx, ...) means that no pass has to replace an
    // earlier workbook.
    int n = 0;
    for (auto _ : state) {
        QString error;
        if (!escriuLlibreHistoric(dir.filePath(QString("h%1.xlsx").arg(n++)), files, &error))
            state.SkipWithError(error.toUtf8().constData());
    }
}

} // namespace

BENCHMARK(BM_ListThousandRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportTenThousandRows)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while the application object is constructed, so this has to
    // come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
