#pragma once
#include <QString>

namespace korvel {

// The text as the monitor may show it: the code after "cdp=" and the values of the
// programming code (0111), SMS password (0108), SMTP password (2004), SIM PIN (6600)
// and MQTT password (0305) become "*", in commands ("zq+0111=...") and replies ("+0111:...").
QString amagaSecrets(const QString& text);

} // namespace korvel
