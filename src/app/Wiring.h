#pragma once
// Every connection from the session's signals to the engines and screens that react.
#include <functional>

namespace korvel {

class Session;
class LinkScreens;
class LinkSupervisor;
class MqttLink;
class ConfigReader;
class ConfigWriter;
class EditMarks;
class LedPainter;
class PageRead;
class StatusPage;
class StatusParser;
class UpdateRelay;
class UpdateScreen;
namespace tables {
class Tables;
}

struct Engines {
    ConfigReader* reader = nullptr;
    ConfigWriter* writer = nullptr;
    PageRead* pageRead = nullptr;         // page read requests
    EditMarks* marks = nullptr;           // the programming view without a read; the unlock panel
    StatusPage* estat = nullptr;          // the status screen
    LedPainter* painter = nullptr;        // the LED painter of the 100 ms ticker
    StatusParser* parser = nullptr;
    tables::Tables* taules = nullptr;     // table erases await their reply
    UpdateRelay* relay = nullptr;         // firmware update: the communicator's "+U" lines
    UpdateScreen* actualitzacions = nullptr;
    // The update screen's reset when the screen is built at its first need (instead of
    // `actualitzacions`).
    std::function<void()> resetUpdates;
    std::function<void()> resetWindow;   // the whole window's own part of a screen reset
    std::function<void()> resetStatus;   // the status screen's reset
};

void wireSession(Session& s, const Engines& e);

// What the screens show of the link: the supervisor's and the remote link's news, and the
// panels the engines bring to the front.
void wireLink(Session& s, LinkSupervisor& sup, MqttLink& mqtt, LinkScreens& screens);

// A writer's screen-reset reactions and page write requests (the program's writer is
// wired by wireSession), taking the requests over from the writer `anterior` when given.
void wireWriter(Session& s, ConfigWriter& w, ConfigWriter* anterior = nullptr);
// A reader's reply lines and read requests, taking them over from the program's reader
// `anterior` when given (benchmarks and tests that run a reader of their own).
void wireReader(Session& s, ConfigReader& r, ConfigReader* anterior = nullptr);

} // namespace korvel
