#pragma once
// The local settings: eight values REG1..REG8 of the current user, each stored through
// the settings cipher under the passphrase of the program settings (SettingsPassphrase).
//   REG1 window title   Titol         REG5 cloud user id       CodiReg
//   REG2 serial port    ComUSB        REG6 telecontrol address BidiIP
//   REG3 account e-mail EmpresaEmail  REG7 telecontrol port    BidiPort
//   REG4 password       EmpresaPassword REG8 language          Idioma
// On Windows they live in the registry key HKEY_CURRENT_USER\<kLocalSettingsKey>; elsewhere
// in "<kLocalSettingsKey>.conf" in $XDG_CONFIG_HOME (else ~/.config), at the file's top level,
// a file readable by its owner only.
#include "core/State.h"
#include "core/Tx.h"

#include <QSettings>
#include <QString>
#include <memory>

namespace korvel {

inline const QString kLocalSettingsKey = QStringLiteral("Korvel Q7R2T CLOUD Ver. 2.0.02");

// Said once at start when the program settings give no usable passphrase.
inline const QString kTextSenseAjustosPrograma = QString::fromUtf8(Tx::mark(
    "\r\nNo se ha encontrado el archivo de configuración del programa (korvel.ini) o no es válido.\r\n"
    "El programa funcionará con los valores por defecto y no guardará la configuración.\r\n"));

// The local settings store in the platform's native form.
std::unique_ptr<QSettings> openLocalSettings();

// Passphrase of the stored values (program setting SettingsPassphrase).
QString settingsPassphrase();
// True when that passphrase is usable: 16 letters or digits. Without it the program runs
// on defaults and writes no local setting.
bool passphraseUsable();

// Reads every value into st (defaults for missing ones and for values of another type;
// empty for values that do not decode to text) and notes in st.configInicial what the
// store held. False when no serial port was stored: ComUSB is then "COM1".
bool LLegirConfigInicial(State& st, QSettings& s);

// Takes the values st holds now as those of the start (after the start-up's own choices).
void recordaConfigInicial(State& st);

// Writes, each enciphered, the values of REG1..REG8 that changed since the start or that
// the store did not hold; a value that was not decoded stays as stored until the program
// changes it. True when the writes reached the store (nothing to write included); false
// without a usable passphrase or on failure, when the values stay in memory only.
bool GuardarConfigInicial(State& st, QSettings& s);

// Reads the settings; when no port was stored, writes them once and reads them back.
// Never loops: after a failed write st keeps the defaults it has in memory.
// True when the settings come from the store.
bool carregarConfigInicial(State& st, QSettings& s);

// One value written enciphered at once (the sign-in windows remember the account so).
bool GuardarValorXifrat(QSettings& s, const QString& nom, const QString& valor);

// Computer name, user name and the first IPv4 address of the host name (empty when none).
TDadesPC ObtenirDadesPC();

} // namespace korvel
