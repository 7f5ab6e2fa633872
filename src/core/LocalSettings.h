#pragma once
// The local settings: eight values REG1..REG8 of the current user, each stored through
// the settings cipher under the passphrase of the program settings (SettingsPassphrase).
//   REG1 window title   Titol         REG5 cloud user id       CodiReg
//   REG2 serial port    ComUSB        REG6 telecontrol address BidiIP
//   REG3 account e-mail EmpresaEmail  REG7 telecontrol port    BidiPort
//   REG4 password       EmpresaPassword REG8 language          Idioma
// On Windows they live in the registry key HKEY_CURRENT_USER\<kLocalSettingsKey>; elsewhere
// in "<kLocalSettingsKey>.conf" in $XDG_CONFIG_HOME (else ~/.config), at the file's top level.
#include "core/State.h"

#include <QSettings>
#include <QString>
#include <memory>

namespace korvel {

inline const QString kLocalSettingsKey = QStringLiteral("Korvel Q7R2T CLOUD Ver. 2.0.02");

// The local settings store in the platform's native form.
std::unique_ptr<QSettings> openLocalSettings();

// Passphrase of the stored values (program setting SettingsPassphrase).
QString settingsPassphrase();

// Reads every value into st (defaults for missing ones; plain texts when REG1 is not a text
// value: st.encrip false). False when no serial port was stored: ComUSB is then "COM1".
bool LLegirConfigInicial(State& st, QSettings& s);

// Writes REG1..REG8 from st, each enciphered. True when every write reached the store;
// on failure the values stay in memory only.
bool GuardarConfigInicial(const State& st, QSettings& s);

// Reads the settings; when no port was stored, writes them once and reads them back.
// Never loops: after a failed write st keeps the defaults it has in memory.
// True when the settings come from the store.
bool carregarConfigInicial(State& st, QSettings& s);

// One value written enciphered at once (the sign-in windows remember the account so).
bool GuardarValorXifrat(QSettings& s, const QString& nom, const QString& valor);

// Computer name, user name and the first IPv4 address of the host name (empty when none).
TDadesPC ObtenirDadesPC();

} // namespace korvel
