#pragma once

// A MADI card's set-up object as the touch screen meets it, under the card's
// name: it records what it is sent, answers a sync of its receive
// configuration with its ten bytes and of its one-byte settings with one
// byte, and passes on the status report it is handed, as the card does.

#include "DedodUri/Protocol/OptionCardProtocol.h"
#include "TestSupport/cProbeObject.h"

#include <array>
#include <vector>

class cMADISetupStandIn : public cProbeObject
{
public:
    explicit cMADISetupStandIn(const char* name)
        : cProbeObject(name, MADIProtocol::cNumberOfParameters)
    {
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        if (sourceMethod == MADIProtocol::P_RX_CONFIGS)
            SendBytes(connectionId, handle, destinationMethod, mRxConfigs);
        else
            SendUBYTE(connectionId, handle, destinationMethod, mBytes[size_t(sourceMethod - PARAMETER_BASE)]);
    }
    // What the card sends its subscribers of a parameter.
    void Publish(UWORD method, const std::vector<UBYTE>& bytes) { InformSubscribersBytes(method, bytes); }
    // The last one-byte value sent to a method, or -1.
    int LastByte(UWORD method) const
    {
        const std::vector<cKVNetMessage> received = ReceivedWith(method);
        return received.empty() || received.back().mLength < 1 ? -1 : received.back().GetDataBufferUBYTE(0);
    }

    std::vector<UBYTE> mRxConfigs = std::vector<UBYTE>(MADIProtocol::cRxConfigsLength, 0);
    std::array<UBYTE, MADIProtocol::cNumberOfParameters> mBytes{};
};
