// The history's record reader: member text of Events/<id> to the grid's rows.
#include "cloud/CloudTestUtil.h"
#include "history/HistoricRecords.h"
#include "cloud/Json.h"
#include <QCoreApplication>
#include <QTimeZone>
#include <QTranslator>
#include <gtest/gtest.h>
#include "support/ProbeLanguage.h"

using namespace korvel;

namespace {

// One member-text line, as the database read gives it.
QString linia(const QString& key, const char* json)
{
    bool ok = false;
    // The value is wrapped in an object with one member, because memberText writes members; the
    // tests below join several results with + to make a longer read.
    JValue o = JValue::object();
    o.set(key, JValue::parse(QByteArray(json), &ok));
    EXPECT_TRUE(ok) << json;
    return memberText(o);
}

// The options keep only the address of the table, so t must outlive them; the tests hold it in a
// local variable.
OpcionsHistoric opcions(const TaulaEvents& t)
{
    OpcionsHistoric o;
    o.zona = QStringLiteral("Europe/Paris");   // device zone +1 (summer time in May)
    o.events = &t;
    // Doors count from 1 and the array has four names, so n must lie in 1 to 4. Door 3 has an
    // empty name; button 7 in the table below must be handled without calling this.
    o.nomPorta = [](int n) {
        const char* noms[] = {"Puerta 1", "Garaje", "", "Patio"};
        return QString::fromLatin1(noms[n - 1]);
    };
    return o;
}

} // namespace

// Times without a zone are UTC and are shown in the device zone: 08:20:30 in May becomes 10:20:30,
// and 23:30 on 10 January becomes 00:30 the next day. Times written after Dia:, Día: or Date: are
// shown as they stand. A record with a message shows that message; one without takes the text of
// its event id, then the button number and the door's name, which stays empty for door 3 and
// button 7.
TEST(HistoricRecords, OneRecordPerCase)
{
    const TaulaEvents taula = LlistatEvents();
    ASSERT_EQ(taula.size(), 18);
    // Created and created, EventId and eventid are both read, with ids and buttons as number or as
    // text. In messages quotes are dropped, commas stay and a newline becomes a space. A message
    // with "perdida", in small letters or capitals, is hidden after the cut-off, which lies
    // between 21:59:59 UTC on 30 July 2021 and 00:00:01 on the 31st.
    const struct {
        const char* name;
        const char* json;
        bool shown;
        // What a shown record holds; a hidden one leaves them out.
        const char *data = "", *hora = "", *usuari = "", *nom = "", *descripcio = "";
    } cases[] = {
        {"own record, UTC shown in the device zone",
         R"({"ClientId":"K1","Created":"2024-05-13T08:20:30.123","EventId":"77000","MessageTxt":"Orden: Rearme","UserName":"Ana","UserMail":"ana@example.com","UserId":"uid1"})",
         true, "13-05-2024", "10:20:30", "ana@example.com", "Ana", "Orden: Rearme"},
        {"winter time", R"({"Created":"2024-01-10T23:30:00.000","MessageTxt":"x","UserId":"u"})",
         true, "11-01-2024", "00:30:00", "u", "", "x"},
        {"door record, event table and door name",
         R"({"created":"2024-05-13T08:20:30.123","eventid":55111,"buttonnumber":2,"userid":"u9","username":"Luis"})",
         true, "13-05-2024", "10:20:30", "u9", "Luis", "Orden de abrir Botón 2  Garaje"},
        {"door 3 without a name", R"({"created":"2024-05-13T08:20:30","eventid":"55110","buttonnumber":"3"})",
         true, "13-05-2024", "10:20:30", "", "", "Orden de cerrar Botón 3  "},
        {"button beyond the doors", R"({"created":"2024-05-13T08:20:30","eventid":"55001","buttonnumber":"7"})",
         true, "13-05-2024", "10:20:30", "", "", "Abierta Botón 7  "},
        {"event id not in the table", R"({"Created":"2024-05-13T08:20:30.123","EventId":"12345"})",
         true, "13-05-2024", "10:20:30", "", "", ""},
        {"call record", R"({"created":"2024-05-13T08:20:30","eventid":"66001"})",
         true, "13-05-2024", "10:20:30", "", "", "Llamada recibida: abriendo puerta"},
        {"message with line breaks and a backslash",
         R"({"Created":"2024-05-13T08:20:30.123","MessageTxt":"Linea 1\nLinea 2\r\\fin","UserMail":"a@b.c"})",
         true, "13-05-2024", "10:20:30", "a@b.c", "", "Linea 1 Linea 2 fin"},
        {"message with a comma and quotes",
         R"({"Created":"2024-05-13T08:20:30.123","MessageTxt":"Salida 1, activada \"ya\" l'hora","UserMail":"a@b.c"})",
         true, "13-05-2024", "10:20:30", "a@b.c", "", "Salida 1, activada ya lhora"},
        {"Dia:/Hora: with slashes, not converted",
         R"({"created":"Dia: 13/05/2024 Hora: 10:20:30","eventid":"66003","userid":"tel"})",
         true, "13-05-2024", "10:20:30", "tel", "", "Número no registrado"},
        {"Día: with the accent", R"({"created":"Día: 14/05/2024 Hora: 11:05:00","eventid":"66004"})",
         true, "14-05-2024", "11:05:00", "", "", "Número no habilitado"},
        {"Date:/Hour:", R"({"created":"Date: 01/02/2024 Hour: 07:00:09","eventid":"55000"})",
         true, "01-02-2024", "07:00:09", "", "", "Cerrada"},
        {"time cut at \"* \"", R"({"Created":"2024-05-13T08:20:30* reenviado","MessageTxt":"m"})",
         true, "13-05-2024", "10:20:30", "", "", "m"},
        {"perdida after the cut-off is hidden",
         R"({"Created":"2021-07-31T00:00:01.000","MessageTxt":"Comunicacion perdida"})", false},
        {"perdida before the cut-off is listed",
         R"({"Created":"2021-07-30T21:59:59.000","MessageTxt":"Comunicacion perdida"})",
         true, "30-07-2021", "23:59:59", "", "", "Comunicacion perdida"},
        {"perdida in a day-first text after the cut-off",
         R"({"created":"Dia: 02/08/2021 Hora: 10:00:00","messagetxt":"PERDIDA de red"})", false},
        {"unreadable time", R"({"Created":"ayer","MessageTxt":"m"})", false},
        {"impossible date", R"({"Created":"2024-02-30T10:00:00","MessageTxt":"m"})", false},
        {"no time at all", R"({"MessageTxt":"m"})", false},
        {"user by mail before id", R"({"Created":"2024-05-13T08:20:30","UserMail":"m@x.es","UserId":"id7","MessageTxt":"m"})",
         true, "13-05-2024", "10:20:30", "m@x.es", "", "m"},
        {"user by id when the mail is empty", R"({"Created":"2024-05-13T08:20:30","UserMail":"","UserId":"id7","MessageTxt":"m"})",
         true, "13-05-2024", "10:20:30", "id7", "", "m"},
    };
    for (const auto& c : cases) {
        QStringList omesos;
        const QVector<HistoricRow> rows = llistaHistoric(linia(QStringLiteral("-NxA1"), c.json), opcions(taula), &omesos);
        if (!c.shown) {
            EXPECT_TRUE(rows.isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(rows.size(), 1) << c.name;
        EXPECT_EQ(rows[0].data, QString::fromUtf8(c.data)) << c.name;
        EXPECT_EQ(rows[0].hora, QString::fromUtf8(c.hora)) << c.name;
        EXPECT_EQ(rows[0].usuari, QString::fromUtf8(c.usuari)) << c.name;
        EXPECT_EQ(rows[0].nomUsuari, QString::fromUtf8(c.nom)) << c.name;
        EXPECT_EQ(rows[0].descripcio, QString::fromUtf8(c.descripcio)) << c.name;
        EXPECT_TRUE(omesos.isEmpty()) << c.name;
    }
}

// Newest first; bad records are skipped and logged, the others listed and numbered on.
TEST(HistoricRecords, BadRecordsAmongGoodOnesAndTheDate)
{
    const TaulaEvents taula = LlistatEvents();
    // Five records, two of them bad: -A2 has no readable time and -A3 is not an object. Rows and
    // log messages both come in the reverse order of the text, so -A3 is reported before -A2.
    const QString text = linia("-A1", R"({"Created":"2024-05-10T08:00:00.000","MessageTxt":"primero"})")
                         + linia("-A2", R"({"Created":"nunca","MessageTxt":"malo"})")
                         + linia("-A3", R"("solo un texto")")
                         + linia("-A4", R"({"Created":"2024-05-12T21:59:59.000","MessageTxt":"tercero"})")
                         + linia("-A5", R"({"Created":"2024-05-12T22:00:01.000","MessageTxt":"cuarto"})");
    QStringList omesos;
    QVector<HistoricRow> rows = llistaHistoric(text, opcions(taula), &omesos);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].descripcio, "cuarto");
    EXPECT_EQ(rows[1].descripcio, "tercero");
    EXPECT_EQ(rows[2].descripcio, "primero");
    ASSERT_EQ(omesos.size(), 2);
    EXPECT_EQ(omesos[0], "Historic: registre -A3 omès (no és un objecte)");
    EXPECT_EQ(omesos[1], "Historic: registre -A2 omès (hora il·legible)");

    // From 13-05-2024 in the device zone: 22:00:01 UTC is 00:00:01 of that day there.
    OpcionsHistoric o = opcions(taula);
    // The first day is included and compared by the shown date: "tercero", two seconds earlier at
    // 21:59:59 UTC, is still 12 May there and drops out.
    o.desDe = QDate(2024, 5, 13);
    rows = llistaHistoric(text, o);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].descripcio, "cuarto");
    EXPECT_EQ(rows[0].data, "13-05-2024");
    o.desDe = QDate(2024, 5, 14);
    EXPECT_TRUE(llistaHistoric(text, o).isEmpty());

    EXPECT_TRUE(llistaHistoric(QString(), o).isEmpty());
}

TEST(HistoricRecords, TimeForms)
{
    // Seoul is nine hours ahead, so 08:20:30 is shown as 17:20:30, while instant keeps the UTC
    // time, without the 123 ms of the text.
    const auto h = llegeixHoraHistoric(QStringLiteral("2024-05-13T08:20:30.123"), QStringLiteral("Asia/Seoul"));
    ASSERT_TRUE(h);
    EXPECT_EQ(h->mostrada.toString("dd-MM-yyyy hh:mm:ss"), "13-05-2024 17:20:30");
    EXPECT_EQ(h->instant, QDateTime(QDate(2024, 5, 13), QTime(8, 20, 30), QTimeZone::utc()));
    // The doubled backslash makes this the six characters of a JSON escape, not the letter itself,
    // and the reader has to know both. Missing seconds become 00, and the zone does not move the
    // time.
    const auto d = llegeixHoraHistoric(QStringLiteral("D\\u00EDa: 13/05/2024 Hora: 10:20"), QStringLiteral("Asia/Seoul"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->mostrada.toString("dd-MM-yyyy hh:mm:ss"), "13-05-2024 10:20:00");
    EXPECT_FALSE(llegeixHoraHistoric(QString(), QStringLiteral("Europe/Paris")));
}

// The event-id texts follow the language in use when the list is read (the table is built
// once, at start); message texts and door names come from the cloud and the panel as stored.
TEST(HistoricRecords, TextsInTheLanguageInUse)
{
    // Built before the translator is in place, so a table that stored finished texts for good
    // would fail the first check of the event text below.
    const TaulaEvents taula = LlistatEvents();
    const QString text = linia("-A1", R"({"created":"2024-05-13T08:20:30","eventid":"55111","buttonnumber":2})")
                         + linia("-A2", R"({"Created":"2024-05-13T08:21:00.000","EventId":"77000","MessageTxt":"Orden de abrir  Puerta"})");
    test::ProbeLanguage modul;
    const QVector<HistoricRow> angles = llistaHistoric(text, opcions(taula));
    // Removed before the second read; the rows in angles already hold their finished texts and do
    // not change.
    QCoreApplication::removeTranslator(&modul);
    ASSERT_EQ(angles.size(), 2);
    EXPECT_EQ(angles[0].descripcio, "Orden de abrir  Puerta");
    // The event text and the word before the door number are translated separately, each with its
    // own EN:, while the number and Garaje stay as stored.
    EXPECT_EQ(angles[1].descripcio, "EN:Orden de abrir EN:Botón 2  Garaje");
    // The same table read again gives Spanish, so the first read left no translated text in it.
    const QVector<HistoricRow> espanyol = llistaHistoric(text, opcions(taula));
    ASSERT_EQ(espanyol.size(), 2);
    EXPECT_EQ(espanyol[1].descripcio, "Orden de abrir Botón 2  Garaje");
}
