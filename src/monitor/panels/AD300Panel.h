#pragma once
// The AD300 panel: the category count line, its cloud list records formatted with the
// AD300 event code table.
#include "monitor/panels/CategoryCounts.h"
#include <QString>
#include <QStringList>
#include <optional>

namespace korvel::panels {

// The counts the AD300 shows and the lists a line reads, in order.
struct AD300Estat {
    int foc = 0, prealarma = 0, averia = 0, desconnexio = 0;
    int total = 0;              // numAD300Events
    QStringList llistes;        // "Fire", "Fault", "Disablement", "Prealarm" when above 0
};
AD300Estat decodeAD300Estat(const QString& line);

// The code table's text of an event code ("3364" -> "AVERIA EN LAZO"), as its Spanish
// source (the listing shows it in the current language); empty when missing.
QString textCodiAD300(const QString& codi);

struct AD300Registre {
    QString codi;               // four hexadecimal digits
    int adreca = 0, lac = 0, central = 0, zona = 0;
    QString text;               // device text
};
std::optional<AD300Registre> decodeAD300Registre(const QString& rec);

// One kind's records as display lines. `n` is the running record number (from 1) and
// `total` the count of all listed records; the result holds the next number and the fire
// zones whose LEDs light. A record that cannot be read, or whose code is missing from the
// table, ends the listing (`error`).
struct AD300Llista {
    QStringList linies;
    QList<int> zonesFoc;
    int seguent = 1;
    QString error;
};
AD300Llista formatAD300Llista(const QString& memberText, const QString& kind, int n, int total);

} // namespace korvel::panels
