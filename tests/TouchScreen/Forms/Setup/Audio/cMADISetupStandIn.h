#pragma once

// A MADI card's set-up object as the touch screen meets it: one-byte
// settings, and its receive configuration of both links answered on a sync
// with its ten bytes.

#include "cByteObjectStandIn.h"

#include "DedodUri/Protocol/OptionCardProtocol.h"

class cMADISetupStandIn : public cByteObjectStandIn
{
public:
    explicit cMADISetupStandIn(const char* name)
        : cByteObjectStandIn(name, MADIProtocol::cNumberOfParameters)
    {
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (sourceMethod == MADIProtocol::P_RX_CONFIGS)
            SendBytes(connectionId, handle, destinationMethod, mRxConfigs);
        else
            cByteObjectStandIn::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    }

    std::vector<UBYTE> mRxConfigs = std::vector<UBYTE>(MADIProtocol::cRxConfigsLength, 0);
};
