#pragma once

// A network object's name made from a format, in full. A name is never cut
// to fit a buffer: two names cut alike would be one name, and a link would
// reach the wrong object. The registry refuses a name over its limit, with a
// trace that names it.

#include "cTrace.h"

#include <string>

std::string FormatObjectName(const char* format, ...) KV_PRINTF_FORMAT(1, 2);
