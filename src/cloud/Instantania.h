#pragma once
// A communicator's cloud snapshot as the status screens take it: the member text of its
// node flattened into a name/value list, the panel view its model text chooses and the
// panel state line rebuilt for that view's decoder. No widgets here.
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

namespace korvel {

struct Instantania {
    QList<QPair<QString, QString>> entrades;
    QString ident, imei;        // from Identifier ("<identifier>:<IMEI>")
    QString updated;            // time text of Updated, as read (may start with a blank)
    bool teUpdated = false;

    // First entry of that name, letter case ignored; empty when missing.
    QString valor(const QString& nom) const;
    bool te(const QString& nom) const;
};

// Flattens a member text (quotes already removed by the caller or not: both are removed).
Instantania aplanaInstantania(const QString& textMembres);

// Signal percentage of gsmStat: x * 100 / 32, 0 when not a whole decimal number.
int percentatgeCobertura(const QString& gsmStat);

// The time of the last data, read as UTC "yyyy-MM-dd hh:mm:ss[.zzz]"; nullopt when it is
// not such a date.
std::optional<QDateTime> dataUltimDada(const QString& updated);

// Which panel state line a view's decoder takes.
enum class LiniaPanell { Cap, AESA, AEC5, Cofem, Password, BuzzerAndNums };

struct VistaInstantania {
    int ordre;                  // row of the choice (1 is tested first)
    const char* conte[2];       // the model text holds one of these...
    const char* llevat;         // ...and not this
    const char* vista;          // "PEstatBC600"
    const char* operacio;       // "MostraPEstatBC600"; "" none
    const char* model;          // adapter model name; nullptr: no decoder
    LiniaPanell linia;
    bool comptadors;            // BC600 / BC216 counters from buzzerAndcounts
};

// The chosen view for a model text; nullptr for "only the communicator panel".
const VistaInstantania* triaVistaInstantania(const QString& central);
// The panel state line of a kind from the snapshot.
QString liniaPanell(LiniaPanell kind, const Instantania& s);
// Parts 1 to 6 of buzzerAndcounts (missing parts empty).
QStringList comptadorsBC(const QString& buzzerAndcounts);

} // namespace korvel
