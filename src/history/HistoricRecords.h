#pragma once
// Reading the communicator's action records (Events/<id>, as member text) into the rows
// of the history grid: times in the communicator's zone, descriptions from the message or
// the event-id table, newest first, optionally only those after a picked date.
#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace korvel {

// Event id -> text, in the table's order (the Spanish texts; the listing shows them in
// the current language).
using TaulaEvents = QVector<QPair<QString, QString>>;

// The event-id table.
TaulaEvents LlistatEvents();

// One row of the history grid, without its number.
struct HistoricRow {
    QString data;       // "dd-MM-yyyy"
    QString hora;       // "hh:mm:ss"
    QString usuari;     // e-mail, else user id
    QString nomUsuari;
    QString descripcio;
};

// The time of a record as the listing shows it.
struct HoraHistoric {
    QDateTime mostrada;   // wall clock shown (its date and time fields, held as UTC)
    QDateTime instant;    // the time compared with the "perdida" cut-off, as UTC
};

// A record's time text read by the listing's rules: year-first texts are UTC and are
// shown in `zona`; day-first texts of other parties are shown as they are. nullopt when
// the text cannot be read.
std::optional<HoraHistoric> llegeixHoraHistoric(const QString& created, const QString& zona);

struct OpcionsHistoric {
    QString zona;                       // the communicator's time zone
    std::optional<QDate> desDe;         // only records after its midnight (in `zona`)
    const TaulaEvents* events = nullptr;
    std::function<QString(int)> nomPorta;   // door 1..4 name
};

// Every listed record of the member text, newest first. Records that cannot be read are
// skipped, each with one line in `omesos`.
QVector<HistoricRow> llistaHistoric(const QString& memberText, const OpcionsHistoric& o,
                                    QStringList* omesos = nullptr);

} // namespace korvel
