#pragma once
// Pure rules of the door panel: the door marks of a module record, the button slots, and
// the open/close order from a door word or a cloud state.
#include "cloud/Json.h"
#include <QString>
#include <QVector>

namespace korvel::portes {

inline constexpr int kPanelAmple = 497;
inline constexpr int kPanelAlt = 298;
inline constexpr int kImatge = 120;
inline constexpr int kNomAlt = 24;
inline constexpr int kEstatAlt = 30;

// "1,0,1,0": door 1 marked unless its b1Enabled holds "false", doors 2-4 marked when
// theirs holds "true". Member names are compared without regard to case. A null or
// non-object record gives the default "1,0,0,0".
QString marquesDeModul(const JValue& modul);
// numButtonsEnabled as a whole number (0 when missing or not one).
int numBotonsDeModul(const JValue& modul);

struct Lloc {
    int porta = 0;   // 1..4
    int left = 0;
    int top = 0;     // of the picture
    int nomTop = 0;
    int estatTop = 0;
};
// The pictures to show, in door order. numBotons <= 0 gives door 1 alone; otherwise the
// slot count is numBotons kept between the number of marked doors and 4.
QVector<Lloc> llocs(int numBotons, const QString& marques);

// Serial order word from the door's last door word (State::paraulaPorta): "zq+Obrir"
// for closed (3) or closing (2), "zq+Tancar" for any other.
QString ordreSerie(int paraula);
// Remote order for door n from the cloud state: "{#Tancar<n>}" or "{#Obrir<n>}".
QString ordreRemota(const QString& estat, int porta);

} // namespace korvel::portes
