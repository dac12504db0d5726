#pragma once

// What the UI world's holder says of the servers a world leaves out: the UI
// world builds no engine and no surface, a world on the engine's own objects
// no surface, so the clients of the show file, scene, scene import, quick
// name, custom metering, library and IP controller managers find none and
// say so, each once. A case on such a world expects these lines
// (cExpectedTraces); every other line still reaches the log.

#include <string>
#include <vector>

namespace UIWorldAbsentServers
{
inline std::vector<std::string> Texts()
{
    return {
        "Show File Manager not found",
        "Scene manager \"DedodUri Scene Manager\" not found; it is sought again",
        "Scene manager \"Surface Scene Manager\" not found; it is sought again",
        "Scene Manager Intermediate Client: \"Scene Manager Intermediate\" not found",
        "Scene Import Manager Client: \"Scene Import Manager\" not found",
        "Quick Name Manager Client: \"Quick Name Manager\" not found",
        "IPCtlr Surface Status Manager: \"Surface IP Ctlr Manager Holder\" not found",
        "IPCtlr DedodUri Status Manager: \"DedodUri IP Ctlr Manager Holder\" not found",
        "Custom Metering Manager Client Name: \"Custom Metering Manager Name\" not found",
        "\"Library File Manager\" not found: no libraries",
    };
}
} // namespace UIWorldAbsentServers
