/*
 * Maps a panel record to a model name through the catalogue and passes calls on to the registered
 * adapters in registration order. Lookups stop at the first adapter that accepts, while the reset
 * reaches all of them.
 */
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
