#pragma once
// AD600 panel: the category count line to LEDs and category panels, and the cloud list
// records formatted code by code into its event display.
#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace korvel {

struct PlaAD600 {
    int ialarma = 0, iavaria = 0, idesconnexio = 0, ievent = 0;
    std::array<int, 6> leds{};   // PunterLedAD600
    QColor avaries, desconnexions, alarmesFoc;
    QStringList llistes;         // in listing order
};
PlaAD600 planAD600(const QString& line);

// The fields of a list record.
struct RegistreAD600 {
    QString codi;
    int ad = 0, lp = 0, ce = 0, zn = 0;
    QString e, z, x, dt;   // descriptions as received, and the date-time
};
// Nothing when the record is too short to hold its fixed fields.
std::optional<RegistreAD600> decodeRegistreAD600(const QString& record);

struct LiniesAD600 {
    QStringList linies;   // from the empty line to the underscores
    QColor color;
    bool evacuacio = false;   // the evacuation LED lights
};
// `n` the record's place in its list, `total` the kind's count.
LiniesAD600 formatAD600(const QString& kind, const RegistreAD600& r, int n, int total);

} // namespace korvel
