#pragma once
// Pure rules of the access lists: records read from their JSON, the rights record of a
// buttons text, the user found by e-mail, and the telephone file lines.
#include "cloud/Json.h"
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace korvel::acces {

inline constexpr int kMaxFiles = 1024;

struct Telefons {
    QVector<QStringList> files;   // 5 cells each: "", telephone, name, enabled, button
    QStringList dolents;          // members that could not be read, and those past the limit
};
// Equipments/<id>/MobileNumbers.
Telefons llegeixTelefons(const JValue& node);

// The row of one user record: "", e-mail, alias, enabled, buttons, uid. nullopt for an
// empty record. The rights are those of the module keyed exactly by the identifier (after
// the path rule).
std::optional<QStringList> filaUsuari(const JValue& record, const QString& identificador, const QString& uid);

// Users/<uid>/Modulos/<id> from a buttons text ("1,3") and the enabled text ("1").
JValue registreDrets(const QString& botons, const QString& habilitat);

// The user id whose record's email equals `email`; empty when none.
QString uidPerEmail(const JValue& users, const QString& email);

// Export lines: the header then the rows up to the first whose columns 1 and 2 are empty.
// nullopt when a written cell holds ",".
std::optional<QStringList> liniesExport(const QVector<QStringList>& filesAmbCapcalera);
// Import: the data rows (5 cells) of the file's lines after the header. nullopt when a
// line is not five fields nor ",,,", or there are more than kMaxFiles data lines.
std::optional<QVector<QStringList>> filesImport(const QStringList& linies);

// Only digits and "+".
QString filtraTelefon(const QString& text);

} // namespace korvel::acces
