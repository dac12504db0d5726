#pragma once

// What the touch screen's South area addresses on the surface, by name after
// the surface's name prefix: the two stored view lists (processing screens
// and unified screens follow the processing list, settings screens the
// settings list) and the view-mode keys that step through a list's views.
//
// View list, the value of parameter 0 of a list's manager and of its
// clients: the version byte 1, then per view its type byte and one byte per
// field (a graphs flag; a meter bank and two meter points; nothing for the
// values-only view), with no count.

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"

namespace SouthAreaProtocol
{
constexpr char cProcessingManagerName[] = "South Processing Config Manager";
constexpr char cSettingsManagerName[] = "South Settings Config Manager";
constexpr UWORD P_VIEW_LIST = PARAMETER_BASE;
constexpr UBYTE cViewListVersion = 1;

// A key's state is parameter 0 of its switch.
constexpr const char* cProcessingViewSwitchName = SurfacePanelProtocol::cProcessingViewSwitch;
constexpr const char* cSettingsViewSwitchName = SurfacePanelProtocol::cSettingsViewSwitch;
constexpr UWORD P_SWITCH = PARAMETER_BASE;
}
