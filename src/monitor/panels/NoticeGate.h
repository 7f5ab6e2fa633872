#pragma once
// When a panel adapter acts on a live panel event notice, and how decodes that read the
// cloud are kept from running inside one another.
#include <QString>
#include <functional>
#include <optional>

namespace korvel {
struct State;
}

namespace korvel::panels {

// A notice is acted on only on the status screen ("Estat"), when the panel model text
// holds `model` and a communicator identifier is known.
bool avisPermes(const State& st, const QString& model);

// The cloud reads let serial and timer events run while they wait. A decode asked for
// while another runs is not started inside it: the newest waiting one runs when the
// running one ends, older waiting ones are dropped (each decode rebuilds the replica).
class DecodeGate {
public:
    void run(std::function<void()> decode);
    bool busy() const { return busy_; }

private:
    bool busy_ = false;
    std::optional<std::function<void()>> pending_;
};

} // namespace korvel::panels
