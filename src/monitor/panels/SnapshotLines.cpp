/*
 * Builds panel state lines from snapshot values fetched by name, either several joined in the
 * order given or one passed through unchanged.
 */
#include "monitor/panels/SnapshotLines.h"
#include <QStringList>

namespace korvel::panels {

QString uneixValors(const SnapshotValue& value, std::initializer_list<const char*> names)
{
    // An empty value keeps its place: "7" and "" give "7|".
    QStringList l;
    for (const char* n : names)
        l << value(QLatin1String(n));
    return l.join(u'|');
}

QString liniaPassword(const SnapshotValue& value)
{
    return uneixValors(value, {"password", "Urano_zonesStat"});
}

QString liniaBuzzerAndNums(const SnapshotValue& value)
{
    return value(QStringLiteral("buzzerAndNums"));
}

} // namespace korvel::panels
