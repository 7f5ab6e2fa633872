#pragma once
// Every connection from the session's reply signals to the engines that consume them.
namespace korvel {

class Session;
class ConfigReader;
class StatusParser;

struct Engines {
    ConfigReader* reader = nullptr;
    StatusParser* parser = nullptr;
};

void wireSession(Session& s, const Engines& e);

} // namespace korvel
