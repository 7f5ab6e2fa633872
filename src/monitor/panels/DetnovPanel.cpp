// The Detnov panels other than the CCD-100: a status view with no decoder, shown by the
// cloud snapshot.
#include "monitor/panels/Panels.h"
#include "monitor/MakeStatus.h"

namespace korvel::panels {

void registerDetnovPanel(PanelRegistry& registry, const PanelContext& pc)
{
    (void)pc;
    registry.addStatus({.snapshot = {{6, "Detnov", ""}}});
}

} // namespace korvel::panels
