#pragma once
// The Syncro panel: its state line (the category count line), its cloud list records and
// its live event notices, decoded to plain values; the adapter applies them to the replica.
#include "monitor/panels/CategoryCounts.h"
#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace korvel::panels {

// What a state line does to the replica, before the lists are read.
struct SyncroEstat {
    CategoryCounts counts;
    std::vector<std::pair<QString, QColor>> leds;   // brush colours, applied in order
    int avariaTag = 0;                              // SSyncroAvaria LED state code
    bool reiniciaParpelleig = false;                // tempsLedZones := 6
    QStringList llistes;                            // the kinds listed, in order
};
SyncroEstat decodeSyncroEstat(const QString& line);

// " ZONA EN ALARMA=nnn  AVER=nnn  DESACT=nnn".
QString primeraLiniaSyncro(int alarma, int averia, int desactivacio);

// Title of an event type (list records; `avis` for the live notice, where type 9 reads
// "PRUEBA: "). Empty outside 1 to 9.
QString titolSyncro(int tipus, bool avis = false);

// A list's member text formatted for the display. A record whose type or loop is not
// decimal ends the formatting: `text` holds the records before it, `error` says why.
struct SyncroLlista {
    QString text;
    QString error;
};
SyncroLlista formatSyncroLlista(const QString& memberText);

// A live event notice formatted for the display; nullopt when the notice is not shown
// (other than six fields, or a type without a title); `error` set when it cannot be read.
struct SyncroAvis {
    std::optional<QString> text;
    QString error;
};
SyncroAvis formatSyncroAvis(const QString& notice);

} // namespace korvel::panels
