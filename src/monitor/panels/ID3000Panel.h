#pragma once
// ID3000 and MA-2000 panels: category count lines to labels and LEDs, and the formatting of
// a live event notice or one cloud list record into the lines of the panel's display.
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace korvel {

// Device types by type code and event codes ("001:Fuego"), filled once. Both hold the
// Spanish sources: codes are sought in them as they stand, and Tx::of shows an entry.
const std::array<QString, 16>& TaulaTipusEquip();
const std::array<QString, 101>& TaulaEventEquip();

// Keeps blanks, digits and ASCII letters, in order.
QString nomesLletres(const QString& text);
// The lookup line of an event code: the first entry holding the code without its first
// character, from its fifth character on, in the user's language. An empty search text
// finds nothing.
QString liniaEventEquip(const QString& ev);

// One event, from a live notice (a text holding "|") or a cloud list record.
struct EventEquip {
    int tipus = 0;
    QString ev;
    int evNum = 0;
    QString adreca;      // address digits (ID3000: two; MA-2000: as received)
    int bucle = 0, zona = 0;
    bool teText = false;   // an event text with its fields
    QString panell, hh, mm, ss, subzona, valor, descripcio;
    int tipusEquip = -1;   // -1 when not a number
    QString hora;          // time text
};
// Nothing, with `error` empty, when the event is ignored (too few fields, type above
// 8000); nothing with `error` set when a number field is not one.
std::optional<EventEquip> decodeEventEquip(const QString& text, bool ma2000, QString* error = nullptr);

// The display lines of an event; empty when its type shows nothing.
struct LiniesEvent {
    QString primera;       // drawn bold (ID3000: size 14 on black)
    QStringList resta;
};
std::optional<LiniesEvent> formatID3000(const EventEquip& e);
std::optional<LiniesEvent> formatMA2000(const EventEquip& e, int numEvent);

// A category count line on the ID3000 front.
struct PlaID3000 {
    struct Etiqueta {
        bool visible = false;
        int left = 40;
        bool bold = false;
    };
    std::array<Etiqueta, 4> etiquetes;   // Fire, Fault, Disablement, Test
    std::array<int, 9> leds{};           // PunterLedEstatID3000; -1 keeps the LED
    QString llista;                      // the list shown ("Fire", ...), empty for none
};
PlaID3000 planID3000(const QString& line);

// A category count line on the MA-2000 front.
struct PlaMA2000 {
    struct Etiqueta {
        QColor color;
        bool bold = false;
    };
    std::array<Etiqueta, 5> etiquetes;   // Fire, PreAlarm, Fault, TechAlarm, Test
    std::array<int, 8> leds{};           // PunterLedEstatMA2000
    QString llista;
};
PlaMA2000 planMA2000(const QString& line);

// The list kinds of the category labels.
inline const char* const kLlistesID3000[4] = {"Fire", "Fault", "Disablement", "Test"};
inline const char* const kLlistesMA2000[5] = {"Fire", "PreAlarm", "Fault", "TechAlarm", "Test"};

} // namespace korvel
