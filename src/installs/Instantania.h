#pragma once
// A communicator's cloud snapshot as the status screens take it: the member text of its
// node flattened into a name/value list. The panel view it shows and that view's state
// line are the registered makes' (SnapshotView, monitor/MakeStatus.h). No widgets here.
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

// Flattens a member text (quotes already removed by the caller or not: both are removed);
// `nodesPanell` are the nodes holding panel values (PanelRegistry::snapshotNodes).
Instantania aplanaInstantania(const QString& textMembres, const QStringList& nodesPanell);

// Signal percentage of gsmStat: x * 100 / 32, 0 when not a whole decimal number.
int percentatgeCobertura(const QString& gsmStat);

// The time of the last data, read as UTC "yyyy-MM-dd hh:mm:ss[.zzz]"; nullopt when it is
// not such a date.
std::optional<QDateTime> dataUltimDada(const QString& updated);

// Parts 1 to 6 of buzzerAndcounts (missing parts empty).
QStringList comptadorsBC(const QString& buzzerAndcounts);

} // namespace korvel
