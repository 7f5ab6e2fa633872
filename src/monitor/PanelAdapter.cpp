#include "monitor/PanelAdapter.h"
#include "config/PanelCatalog.h"

namespace korvel {

QString modelPerRegistre(QChar kind, QChar classe, const QString& central)
{
    const PanelModel* m = catalog::forRecord(kind, classe, central);
    return m ? QString::fromLatin1(m->model) : QString();
}

void PanelRegistry::add(std::unique_ptr<PanelAdapter> adapter)
{
    if (!adapter)
        return;
    // The raw pointer is taken before the move, which leaves adapter null. all_ holds owned and
    // borrowed adapters in one order.
    all_.push_back(adapter.get());
    owned_.push_back(std::move(adapter));
}

void PanelRegistry::add(PanelAdapter* adapter)
{
    // A borrowed adapter must stay alive for as long as the registry is used.
    if (adapter)
        all_.push_back(adapter);
}

void PanelRegistry::addFirst(std::unique_ptr<PanelAdapter> adapter)
{
    if (!adapter)
        return;
    all_.insert(all_.begin(), adapter.get());
    owned_.push_back(std::move(adapter));
}

PanelAdapter* PanelRegistry::find(const QString& model) const
{
    if (model.isEmpty())
        return nullptr;
    for (PanelAdapter* a : all_)
        if (a->handles(model))
            return a;
    return nullptr;
}

void PanelRegistry::Inicialitza() const
{
    for (PanelAdapter* a : all_)
        a->Inicialitza();
}

} // namespace korvel

namespace korvel {

bool PanelRegistry::MostraPEstat(const QString& operation, bool mostra) const
{
    for (PanelAdapter* a : all_)
        if (a->MostraPEstat(operation, mostra))
            return true;
    return false;
}

bool PanelRegistry::AgafaEvents(const QString& operation, const QString& kind, const QString& caption) const
{
    for (PanelAdapter* a : all_)
        if (a->AgafaEvents(operation, kind, caption))
            return true;
    return false;
}

} // namespace korvel

namespace korvel {

void PanelRegistry::addStatus(MakeStatus status)
{
    statuses_.push_back(std::move(status));
}

namespace {
// The first row of any make's list `list` whose key `key` reads `name`.
template <typename Row>
const Row* primeraFila(const std::vector<MakeStatus>& statuses, std::vector<Row> MakeStatus::*list,
                       const char* Row::*key, const QString& name)
{
    for (const MakeStatus& m : statuses)
        for (const Row& r : m.*list)
            if (name == QLatin1String(r.*key))
                return &r;
    return nullptr;
}
} // namespace

const LedTableRule* PanelRegistry::ledTable(const QString& name) const
{
    return primeraFila(statuses_, &MakeStatus::leds, &LedTableRule::table, name);
}

const OrderRow* PanelRegistry::orderRow(const QString& handler) const
{
    return primeraFila(statuses_, &MakeStatus::orders, &OrderRow::handler, handler);
}

void PanelRegistry::brandText(const QString& model, const QString& central, int connex, BrandText& b) const
{
    for (const MakeStatus& m : statuses_)
        if (m.brand)
            m.brand(model, central, connex, b);
}

bool PanelRegistry::alarmOnLinkLost(const QString& central) const
{
    for (const MakeStatus& m : statuses_)
        if (m.alarmOnLinkLost && m.alarmOnLinkLost(central))
            return true;
    return false;
}

void PanelRegistry::avisEnllac(Context& ctx, StatusPage& page, AvisEnllac& a) const
{
    for (const MakeStatus& m : statuses_)
        if (m.avisEnllac)
            m.avisEnllac(ctx, page, a);
}

QStringList PanelRegistry::snapshotNodes() const
{
    QStringList l;
    for (const MakeStatus& m : statuses_)
        for (const char* n : m.cloudNodes)
            l << QString::fromLatin1(n);
    return l;
}

const SnapshotView* PanelRegistry::snapshotView(const QString& central) const
{
    const SnapshotView* best = nullptr;
    for (const MakeStatus& m : statuses_)
        for (const SnapshotView& v : m.snapshot) {
            if (best && best->order <= v.order)
                continue;
            const PanelModel* row = catalog::model(QLatin1String(v.model));
            if (row && row->matches(central))
                best = &v;
        }
    return best;
}

} // namespace korvel
