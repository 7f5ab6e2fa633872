#pragma once
// The panel adapters: one per fire-panel model (or group of models), in monitor/panels/
// (see monitor/panels/Panels.h for how one is added). The status frame parser chooses
// the model of each panel record from the record's class and the panel model text (the
// panel catalogue, config/PanelCatalog.h), and hands the record to the adapter
// registered under that model.
#include "monitor/MakeStatus.h"
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace korvel {

class PanelAdapter {
public:
    virtual ~PanelAdapter() = default;

    // The model names this adapter serves: the `model` column of the panel catalogue.
    virtual bool handles(const QString& model) const = 0;

    // A panel state line (record "A", from its fourth character) of `model`.
    virtual void Info_Central(const QString& model, const QString& line) = 0;
    // A panel event notice (record "C", from its fourth character) of `model`.
    virtual void Event_Central(const QString& model, const QString& notice) { (void)model; (void)notice; }
    // The status-view reset: the adapter clears its own counts and lists.
    virtual void Inicialitza() {}
    // The view's show operation named `operation` ("MostraPEstatSyncro"): shows or hides the
    // view's panels and colours them by link state. False when the name is not this adapter's.
    virtual bool MostraPEstat(const QString& operation, bool mostra) { (void)operation; (void)mostra; return false; }
    // A list reader named `operation` ("AgafaEventsBC600"), for the cloud snapshot: `kind` the
    // cloud list, `caption` its caption where the reader takes one. False when not this adapter's.
    virtual bool AgafaEvents(const QString& operation, const QString& kind, const QString& caption)
    {
        (void)operation; (void)kind; (void)caption;
        return false;
    }
};

// The model that a panel record goes to; empty when the record is ignored. `kind` is
// the record's key ('A' or 'C'), `classe` its second character, `central` the panel
// model text (the catalogue's record columns). Record "A1" (door names) gives "Portes".
QString modelPerRegistre(QChar kind, QChar classe, const QString& central);

class PanelRegistry {
public:
    void add(std::unique_ptr<PanelAdapter> adapter);
    void add(PanelAdapter* adapter);   // not owned
    // An adapter found before every one registered so far (a test's stand-in).
    void addFirst(std::unique_ptr<PanelAdapter> adapter);
    // The adapter of a model, null when none is registered.
    PanelAdapter* find(const QString& model) const;
    // The status-view reset of every adapter.
    void Inicialitza() const;
    // The show operation or list reader of whichever adapter owns the name; false when none.
    bool MostraPEstat(const QString& operation, bool mostra) const;
    bool AgafaEvents(const QString& operation, const QString& kind, const QString& caption = {}) const;

    // The status side of a make (its file registers it beside its adapters).
    void addStatus(MakeStatus status);
    const std::vector<MakeStatus>& statuses() const { return statuses_; }
    // The rule of an LED table or single LED; nullptr when no make paints it.
    const LedTableRule* ledTable(const QString& name) const;
    // A make's order handler; nullptr when no make has one of that name.
    const OrderRow* orderRow(const QString& handler) const;
    // The cloud snapshot's view for a model text; nullptr: only the communicator panel.
    const SnapshotView* snapshotView(const QString& central) const;
    // Every make's panel nodes of the cloud record.
    QStringList snapshotNodes() const;
    // The brand text of the status bar for a catalogue model, as the makes change it.
    void brandText(const QString& model, const QString& central, int connex, BrandText& b) const;
    bool alarmOnLinkLost(const QString& central) const;
    // A panel-link notice through every make that takes part in it.
    void avisEnllac(Context& ctx, StatusPage& page, AvisEnllac& a) const;

private:
    std::vector<MakeStatus> statuses_;
    std::vector<std::unique_ptr<PanelAdapter>> owned_;
    std::vector<PanelAdapter*> all_;
};

} // namespace korvel
