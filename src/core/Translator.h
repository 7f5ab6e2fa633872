#pragma once
// Language modules: one Qt translation file per locale id, beside the program or
// compiled in. The built-in texts are Spanish.
#include <QString>
#include <QStringList>

namespace korvel {

// The Windows locale id of the system's language (1033 English, 3082 Spanish,
// 1036 French, 2070 Portuguese; other languages give other ids).
int lcidDelSistema();
QString codiIdioma(int lcid);     // "en", "es", "fr", "pt"; empty for others
// Loads and installs the module of a locale id; false when there is none. The modules are
// looked for beside the program, then among those built in. The default locale and Qt's
// own module (from the system's translations, when installed) follow.
bool carregaModulIdioma(int lcid);
// Where the modules are looked for (tests empty it to have no module at all).
QStringList& carpetesModulsIdioma();

} // namespace korvel
