#pragma once
#include <QString>

namespace korvel {

// The text as the monitor may show it: every character of the code after "zq+cdp=" becomes
// one "*"; the values of the programming code (0111), SMS password (0108), SMTP password
// (2004), SIM PIN (6600) and MQTT password (0305), and the password field (the fourth) of the
// GPRS operators rows (85xx), become a fixed "****", in commands ("zq+0111=...") and replies
// ("+0111:...").
QString amagaSecrets(const QString& text);

} // namespace korvel
