#pragma once
// The BC600 and BC216 panels: the state line (flags, six counts, BC216 access level), the
// cloud event lists and the notices, decoded to plain values.
#include <QString>
#include <QStringList>
#include <optional>

namespace korvel::panels {

struct BCEstat {
    int flags = 0;
    bool zumbador = false;     // bit 0x01: the buzzer button lit
    bool sirenes = false;      // bit 0x02: the sirens button lit
    QStringList comptes;       // the six count texts (fields 2..7), as received
    int nivell = 0;            // BC216 access level (field 8)
    // A count as a number: 0 when empty or not a whole number.
    int compte(int category) const;   // category 1..6
};
BCEstat decodeBCEstat(const QString& line);

// BC216 access level text, in the current language: "Nivel usuario", "Nivel instalador" or "---".
QString textNivellBC216(int nivell);

// Category (1..6) to cloud list name ("Alarm".."Test"); empty outside.
QString llistaBC(int category);
// The category a notice names (characters 2..4 "001".."006"), 0 for none.
int categoriaAvisBC(const QString& notice);

struct BCEvent {
    QString zona, element, hora, eventText, zoneText, elementText;
};
// One member line of a list (quotes already removed); nullopt when it cannot be read.
std::optional<BCEvent> decodeBCEvent(const QString& line, bool bc216);

// A list's member text as display lines; a line that cannot be read ends the listing
// (`error` says which).
struct BCLlista {
    QStringList linies;
    QString error;
};
BCLlista formatBCLlista(const QString& memberText, bool bc216);

} // namespace korvel::panels
