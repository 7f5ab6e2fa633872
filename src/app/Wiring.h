#pragma once
// Every connection from the session's signals to the engines and screens that react.
#include <functional>

namespace korvel {

class Session;
class ConfigReader;
class ConfigWriter;
class StatusParser;
class UpdateRelay;
class UpdateScreen;
namespace tables {
class Tables;
}

struct Engines {
    ConfigReader* reader = nullptr;
    ConfigWriter* writer = nullptr;
    StatusParser* parser = nullptr;
    tables::Tables* taules = nullptr;     // table erases await their reply
    UpdateRelay* relay = nullptr;         // firmware update: the communicator's "+U" lines
    UpdateScreen* actualitzacions = nullptr;
    std::function<void()> resetWindow;   // the whole window's own part of a screen reset
    std::function<void()> resetStatus;   // the status screen's reset
};

void wireSession(Session& s, const Engines& e);

// A writer's screen-reset reactions (the program's writer is wired by wireSession).
void wireWriter(Session& s, ConfigWriter& w);
// A reader's reply lines, taking them over from the program's reader `anterior` when
// given (benchmarks and tests that run a reader of their own).
void wireReader(Session& s, ConfigReader& r, ConfigReader* anterior = nullptr);

} // namespace korvel
