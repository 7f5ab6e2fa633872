// The door make ("Puertas"): its panel state records carry the names of the four door
// buttons.
#include "monitor/panels/Panels.h"

#include "core/Context.h"
#include "core/Helpers.h"
#include "core/ui/Ui.h"
#include "monitor/StatusParser.h"

#include <QPointer>
#include <QStringList>
#include <memory>

namespace korvel::panels {

namespace {

class DoorPanel : public PanelAdapter {
public:
    explicit DoorPanel(Context& ctx) : ctx_(ctx) {}

    bool handles(const QString& model) const override { return model == QLatin1String("Portes"); }

    // Four bar fields: the captions of PBotoNom1 to PBotoNom4.
    void Info_Central(const QString&, const QString& line) override
    {
        const QStringList noms = line.split(u'|');
        for (int i = 0; i < 4; ++i) {
            // Looked up once: the window holds some two thousand controls.
            if (!noms_[i])
                noms_[i] = ui(ctx_.window, QStringLiteral("PBotoNom%1").arg(i + 1));
            ctx_.st.nomPorta[i] = campBarra(noms, i);
            posaText(noms_[i], ctx_.st.nomPorta[i]);
        }
    }

private:
    Context& ctx_;
    QPointer<QWidget> noms_[4];
};

} // namespace

void registerDoorPanel(PanelRegistry& registry, const PanelContext& pc)
{
    registry.add(std::make_unique<DoorPanel>(pc.ctx));
}

} // namespace korvel::panels
