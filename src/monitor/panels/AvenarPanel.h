#pragma once
// The Avenar panel (Bosch): four counts in the state line, the cloud's Bosch lists.
#include <QString>
#include <QStringList>
#include <array>

namespace korvel::panels {

// Fields 1..4: fire, fault, disabled, control.
struct AvenarEstat {
    std::array<QString, 4> textos;   // as received
    std::array<int, 4> n{};          // as counts (0 when empty or not a number)
};
AvenarEstat decodeAvenarEstat(const QString& line);

// One category's records as display lines; `caption` is the category's Spanish source
// text (shown in the current language); `vermell` for the fire and control captions
// (white box, red text). A record that cannot be read ends the listing.
struct AvenarLlista {
    QStringList linies;
    bool vermell = false;
    QString error;
};
AvenarLlista formatAvenarLlista(const QString& memberText, const QString& caption);

} // namespace korvel::panels
