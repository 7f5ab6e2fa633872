#pragma once
// The name the engines know the session by.
#include "core/Session.h"

namespace korvel {

struct Context : Session {
    using Session::Session;
};

} // namespace korvel
