#pragma once

// A unit's object of one-byte parameters as the touch screen meets it, under
// the unit's name: it records what it is sent, answers a sync with the byte
// it holds and passes on what it is handed, as the unit does.

#include "TestSupport/cProbeObject.h"

#include <vector>

class cByteObjectStandIn : public cProbeObject
{
public:
    cByteObjectStandIn(const char* name, UWORD parameters)
        : cProbeObject(name, parameters)
        , mBytes(parameters, 0)
    {
    }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        SendUBYTE(connectionId, handle, destinationMethod, mBytes.at(size_t(sourceMethod - PARAMETER_BASE)));
    }
    // What the unit sends its subscribers of a parameter.
    void Publish(UWORD method, const std::vector<UBYTE>& bytes) { InformSubscribersBytes(method, bytes); }
    // The last one-byte value sent to a method, or -1.
    int LastByte(UWORD method) const
    {
        const std::vector<cKVNetMessage> received = ReceivedWith(method);
        return received.empty() || received.back().mLength < 1 ? -1 : received.back().GetDataBufferUBYTE(0);
    }

    std::vector<UBYTE> mBytes;
};
