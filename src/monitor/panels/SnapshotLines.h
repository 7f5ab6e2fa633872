#pragma once
// Panel state lines the cloud snapshot rebuilds from its values, shared by several makes.
#include "monitor/MakeStatus.h"
#include <QString>
#include <initializer_list>

namespace korvel::panels {

// The values of the names joined with "|".
QString uneixValors(const SnapshotValue& value, std::initializer_list<const char*> names);
// "password" and "Urano_zonesStat".
QString liniaPassword(const SnapshotValue& value);
// "buzzerAndNums" as it is.
QString liniaBuzzerAndNums(const SnapshotValue& value);

} // namespace korvel::panels
