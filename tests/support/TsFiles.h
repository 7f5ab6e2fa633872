#pragma once
// The translations of a language module as the repository's .ts file holds them.
#include <QHash>
#include <QSet>
#include <QString>

namespace korvel {

// Source text -> finished translation, every context together; code "en", "fr" or "pt".
QHash<QString, QString> traduccionsDelModul(const QString& codi);

// Every text a user may see in the language `codi` ("es" gives the Spanish sources),
// and the texts of the other three languages that this one never shows.
QSet<QString> textsDelIdioma(const QString& codi);
QSet<QString> textsForansDe(const QString& codi);

} // namespace korvel
