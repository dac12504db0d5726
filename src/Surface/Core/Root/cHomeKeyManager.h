#pragma once

// "Home Key Manager": turns a press of the surface's Home key into one reset
// message to the page and mode switches, which then go back to their home
// state. A release sends nothing.

#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Root/iSurfacePart.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"

class cHomeKeyManager : public cNetObject, public iSurfacePart
{
public:
    static constexpr char cObjectName[] = "Home Key Manager";
    static constexpr UWORD cNumberOfParameters = 2;
    // Parameter 0: the Home key's state; parameter 1: the home command, always 0.
    static constexpr UWORD cKeyStateMethod = PARAMETER_BASE + 0;
    static constexpr UWORD cHomeCommandMethod = PARAMETER_BASE + 1;
    static constexpr UWORD cSwitchMethod = SurfacePanelProtocol::P_SWITCH_VALUE;
    static constexpr const char* cHomeSwitchName = SurfacePanelProtocol::cHomeSwitch;
    // The switches told to go home, in the order they are linked.
    static constexpr int cNumberOfHomeTargets = 6;
    static const char* const cHomeTargets[cNumberOfHomeTargets];

    cHomeKeyManager();
    ~cHomeKeyManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    void CreateAssignments();
    // Sends the home command, as a press of the key does.
    void HomeKeyPressed();
};
