#pragma once
// JadeBird panel: a state line of zone LED digits and status LED codes, and the cloud
// lists shown whole in its event display.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace korvel {

struct PlaJadeBird {
    std::vector<int> zones;      // zone LED codes, zone 1 first (at most 30)
    std::array<int, 10> estat{}; // PunterLedEstatJadeBird
    QString llista;              // the category opened after the line
};
PlaJadeBird planJadeBird(const QString& line);

// The list kinds of the four category labels.
inline const char* const kLlistesJadeBird[4] = {"Fire", "Fault", "Disable", "Test"};

// A list's text as the display takes it: re-read as UTF-8 when its bytes are valid UTF-8,
// single quotes removed, or the "nothing" text of the kind when empty (untranslated: the
// monitor log keeps it as it is and the display translates it).
QString textLlistaJadeBird(const QString& kind, const QString& text);
// The display lines of a notice or list text.
QStringList liniesJadeBird(const QString& text);

} // namespace korvel
