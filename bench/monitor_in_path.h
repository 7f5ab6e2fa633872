#pragma once
// The program's monitor window in a benchmark's path, hidden as at start and already
// holding as many lines as it keeps, or no monitor at all (the figure beside).
#include "core/Context.h"
#include "core/ui/Info.h"
#include <memory>

namespace korvel {

class MonitorInPath {
public:
    MonitorInPath(Context& s, bool on) : s_(s)
    {
        s_.logSink = {};
        if (!on)
            return;
        w_ = std::make_unique<TFInfo>(s);
        s_.logSink = [w = w_.get()](const QString& m) { w->Escriure_REPortserie(m); };
        for (int i = 0; i < kLiniesLog; ++i)
            w_->Escriure_REPortserie(QStringLiteral("ComPortRx --> : +0100:%1\r").arg(i));
    }
    ~MonitorInPath() { s_.logSink = {}; }
    MonitorInPath(const MonitorInPath&) = delete;
    MonitorInPath& operator=(const MonitorInPath&) = delete;
    TFInfo* window() const { return w_.get(); }

private:
    Context& s_;
    std::unique_ptr<TFInfo> w_;
};

inline const char* monitorName(bool on) { return on ? "monitor" : "no_monitor"; }

} // namespace korvel
