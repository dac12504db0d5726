#pragma once

// The names the processing tabs link to: an engine or surface object's fixed
// name behind the unit's current name prefix (empty in this process), and the
// tabs' own driver names built from "%s" patterns. GUI thread; the prefixes
// are read under the dispatch lock.

#include <string>

class iUIStyles;

namespace ProcessingNetNames
{
// Empty (after a trace) when the prefix or the name is refused.
std::string Engine(const iUIStyles& styles, const char* name);
std::string Surface(const iUIStyles& styles, const char* name);
// The surface's channel selector lite (ChannelSelectorLiteProtocol::cName).
std::string SelectorLite(const iUIStyles& styles);
// pattern with one or two "%s" filled in, at most 63 characters (longer is
// traced and cut).
std::string Format(const char* pattern, const char* first, const char* second = nullptr);
} // namespace ProcessingNetNames
