#include "tables/Tables.h"
#include "config/ConfigModel.h"
#include "config/ConfigReader.h"
#include "config/ConfigWriter.h"

namespace korvel::tables {

Tables::Tables(Context& ctx, QWidget* root, ConfigModel& model, ConfigReader& reader, ConfigWriter& writer)
    : editors_(ctx, root, model.data, [&ctx, &writer] { ctx.st.ncampsModificats = writer.compteMarques(); }),
      files_(ctx, root, model.data, [&ctx, &writer] { ctx.st.ncampsModificats = writer.compteMarques(); },
             [&writer](int de, int fins, const QString& text) { writer.GravarTaules(de, fins, text); },
             [&reader, &writer] { return reader.ocupat() || writer.enCurs(); }),
      plantilles_(ctx, root, model, [&ctx, &writer] { ctx.st.ncampsModificats = writer.compteMarques(); })
{
}

void Tables::wire()
{
    editors_.wire();
    files_.wire();
}

} // namespace korvel::tables
