#pragma once

// Whether a key or LED the touch screen names is one the surface's panel
// tables build.

#include "Surface/Core/Panel/SwitchLEDPanelTables.h"

#include <algorithm>
#include <string>

namespace PanelNames
{
inline bool HasKey(const std::string& name)
{
    const SwitchLEDPanelTables::sTables& tables = SwitchLEDPanelTables::Tables();
    return std::any_of(tables.mKeys, tables.mKeys + tables.mKeyCount,
                       [&name](const SwitchLEDPanelTables::sKeyRow& row) { return name == row.mName; });
}
inline bool HasLED(const std::string& name)
{
    const SwitchLEDPanelTables::sTables& tables = SwitchLEDPanelTables::Tables();
    return std::any_of(tables.mLEDs, tables.mLEDs + tables.mLEDCount,
                       [&name](const SwitchLEDPanelTables::sLEDRow& row) { return name == row.mName; });
}
}
