#pragma once
// The small pictures of the status page and the status bar (the window's image list).
#include <QPixmap>

namespace korvel {

constexpr int kImatgeCentralDesconnectada = 3;
constexpr int kImatgeCentralConnectada = 4;
constexpr int kImatgeParat = 6;       // log on hold
constexpr int kImatgeTot = 9;         // every info code shown
constexpr int kImatgeFiltrat = 10;    // routine info codes hidden
constexpr int kImatgeSegueix = 13;    // log follows new lines
constexpr int kImatgeConnectat = 19;
constexpr int kImatgeSenseConnexio = 20;
constexpr int kImatgeReset = 25;
constexpr int kImatgeCra = 26;

// The picture of an index, 16 x 16; a null pixmap for indexes without a picture.
QPixmap imatgeLlista2(int index);

} // namespace korvel
