#pragma once
// The reply dispatcher: one ordered table of tests that hands each reply line to its
// consumer. The serial link applies it to every assembled line, the remote link to the
// pieces of every MQTT message.
#include "core/Context.h"
#include <functional>

namespace korvel {

class ReplyDispatcher {
public:
    explicit ReplyDispatcher(Context& ctx) : ctx_(ctx) {}

    // One line of the serial link, end character included. Returns the row taken (1-10),
    // 0 when no row matched (the line was only logged).
    int dispatch(const QString& line);

    // One MQTT message that is not panel-tunnel data (already decoded to text).
    void dispatchRemoteMessage(const QString& message);

    // Table erase: every line holding ":Erased" or ":Protect" also goes here.
    std::function<void(const QString&)> onEraseReply;

private:
    int classify(const QString& text, bool remote);
    void lamp(const char* name, int& counter, int ticks);
    Context& ctx_;
};

} // namespace korvel
