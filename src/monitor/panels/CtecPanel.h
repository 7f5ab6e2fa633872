#pragma once
// C-Tec XFP panel: a state line of zone LED digits and status LED codes, and the cloud
// list records formatted with the panel's code tables.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace korvel {

const std::array<QString, 41>& TaulaEventEquipCtecXFP();
const std::array<QString, 41>& TaulaAvariaEquipCtecXFP();
const std::array<QString, 31>& TaulaTipusEquipCtecXFP();
// The text of the entry whose code (before its ":") equals `codi` as a number; empty when
// none does or `codi` is not a number.
QString cercaCtec(const QString* begin, const QString* end, const QString& codi);

struct PlaCtec {
    std::vector<int> zones;       // at most 32
    std::array<int, 9> estat{};   // PunterLedEstatCtecXFP
};
PlaCtec planCtec(const QString& line);

// The lines of one list kind's text, followed by " "; a record that cannot be decoded
// ends the records and the " " is left out.
QStringList liniesCtec(const QString& kind, const QString& text);

} // namespace korvel
