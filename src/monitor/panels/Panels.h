#pragma once
// The panel adapters, one file per make group in this folder, each registered by the
// model names of the panel catalogue (config/PanelCatalog.h) in the adapter registry.
//
// A file panels/<Name>.cpp defines korvel::panels::register<Name>; the build collects
// these functions into registerPanels, so adding a make is its catalogue row plus its
// file here. The register function adds the adapter and the make's status side
// (MakeStatus: LED rules, view reset, order rows, snapshot view; monitor/MakeStatus.h).
// For example, panels/SyncroPanel.cpp:
//
//   namespace korvel::panels {
//   namespace {
//   class SyncroPanel : public PanelAdapter {
//   public:
//       explicit SyncroPanel(Context& ctx) : ctx_(ctx) {}
//       bool handles(const QString& model) const override { return model == QLatin1String("Syncro"); }
//       void Info_Central(const QString& model, const QString& line) override;
//   private:
//       Context& ctx_;
//   };
//   } // namespace
//
//   void registerSyncroPanel(PanelRegistry& registry, const PanelContext& pc)
//   {
//       registry.add(std::make_unique<SyncroPanel>(pc.ctx));
//       registry.addStatus({.leds = {{"SSyncroAvaria", rAvaria, leds::offMediumGrey}},
//                           .reset = resetSyncro,
//                           .snapshot = {{8, "Syncro", "MostraPEstatSyncro", liniaBuzzerAndNums}}});
//   }
//   } // namespace korvel::panels
#include "monitor/PanelAdapter.h"
#include <QString>
#include <functional>

namespace korvel {

struct Context;

// What the adapters are made with.
class LedPainter;

struct PanelContext {
    Context& ctx;   // state, links, and the window holding the status views (ctx.window)
    // The LED painter (its blink counters), asked for when needed; may be empty.
    std::function<LedPainter*()> painter = {};
    // The cloud read of the panel event lists (GetSynchRTDB: path in, member text out,
    // failures in st.ErrorFirebase); may be empty.
    std::function<QString(const QString& path)> GetSynchRTDB = {};
    // Whether a cloud account is there to read the lists with (empty: always).
    std::function<bool()> nuvolDisponible = {};
};

// Registers every adapter of this folder.
void registerPanels(PanelRegistry& registry, const PanelContext& pc);

} // namespace korvel
