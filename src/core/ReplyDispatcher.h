#pragma once
// The reply dispatcher: one ordered table of tests telling what each reply line is
// (`classify`, pure), applied by the session, which announces it with its signals.
// The serial link hands it every assembled line, the remote link every message.
#include "core/Context.h"
#include <functional>

namespace korvel {

class ReplyDispatcher {
public:
    explicit ReplyDispatcher(Session& s) : s_(s) {}

    static Classified classify(const QString& line, const State& st, bool remote)
    {
        return classifyReply(line, st, remote);
    }

    // One line of the serial link, end character included. Returns the row taken (1-10),
    // 0 when no row matched (the line was only logged).
    int dispatch(const QString& line) { return s_.dispatchLine(line); }

    // One MQTT message that is not panel-tunnel data (already decoded to text).
    void dispatchRemoteMessage(const QString& message) { s_.dispatchRemoteMessage(message); }

private:
    Session& s_;
};

} // namespace korvel
