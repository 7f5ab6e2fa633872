#pragma once
// Helpers for tests that drive the whole program: settings naming a port, waiting on the
// event loop, reading the status bar.
#include <QString>
#include <functional>

namespace korvel {

class TFPrincipalKorvelES;

// Writes the local settings of the current XDG_CONFIG_HOME with REG2 = port.
void escriuPortAlsAjustos(const QString& port);
// Points the program settings at the repository's korvel.ini.
void usaAjustosDelRepositori();
// Processes events until cond() holds or timeoutMs passes; returns cond().
bool esperaFins(const std::function<bool()>& cond, int timeoutMs);
QString panellEstat(TFPrincipalKorvelES& w, int i);

} // namespace korvel
