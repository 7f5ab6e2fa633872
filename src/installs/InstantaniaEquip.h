#pragma once
// Shows a communicator's cloud snapshot on the status screens, greyed as a disconnected
// view: identity, modem, gauges, state boxes, inputs and outputs, the time of the last
// data, the map values and the panel view, whose state line goes to the panel adapter of
// the model (a model without an adapter yet shows nothing there).
#include "installs/Instantania.h"
#include "core/Context.h"
#include <QObject>
#include <functional>

namespace korvel {

class CloudRecords;
class StatusPage;
class PanelRegistry;
class MapScreen;

class InstantaniaEquip : public QObject {
    Q_OBJECT
public:
    InstantaniaEquip(Context& ctx, CloudRecords& records, StatusPage& page, PanelRegistry& adapters,
                     MapScreen* mapa, QObject* parent = nullptr);

    // Reads Equipments/<identificador> once and shows it.
    void AgafaEstatEquipments(const QString& identificador);
    // Shows an already read member text (what AgafaEstatEquipments reads).
    void mostra(const QString& textMembres);

signals:
    void logLinia(const QString& linia);
    // The BC600 / BC216 counter captions (parts 1 to 6), by view.
    void comptadors(const QString& vista, const QStringList& comptadors);

private:
    void paginaEstat(const Instantania& s);
    void vistaPanell(const Instantania& s);
    void aspecteDesconnectat();
    QWidget* w(const QString& name) const;

    Context& ctx_;
    CloudRecords& records_;
    StatusPage& page_;
    PanelRegistry& adapters_;
    MapScreen* mapa_;
};

} // namespace korvel
