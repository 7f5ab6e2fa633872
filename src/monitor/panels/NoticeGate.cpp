/*
 * Filters live notices by screen, model and identifier, and runs decodes one at a time, so one
 * asked for from inside another waits its turn.
 */
#include "monitor/panels/NoticeGate.h"

#include "core/State.h"

namespace korvel::panels {

bool avisPermes(const State& st, const QString& model)
{
    return st.panelmostrat == QLatin1String("Estat") && st.central.contains(model) && !st.identConnectar.isEmpty();
}

void DecodeGate::run(std::function<void()> decode)
{
    if (busy_) {
        pending_ = std::move(decode);
        return;
    }
    std::function<void()> f = std::move(decode);
    while (f) {
        busy_ = true;
        try {
            f();
        } catch (...) {
            // A decode that throws takes the waiting one with it and leaves the gate open for the
            // next call.
            busy_ = false;
            pending_.reset();
            throw;
        }
        busy_ = false;
        f = pending_ ? std::move(*pending_) : std::function<void()>();
        pending_.reset();
    }
}

} // namespace korvel::panels
