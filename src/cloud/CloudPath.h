#pragma once
// The database path rules live in core, where the status monitor reaches them too.
#include "core/CloudPath.h"
