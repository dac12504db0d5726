#pragma once

// Test stand-ins for the surface objects soft keys talk to: a probe that
// keeps the bytes of each parameter (answering a sync with them), relays
// what it is sent to its other subscribers and records it; and an LED
// callback that keeps the last colour of each key.

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/SoftControls/cSoftControl.h"

#include <map>
#include <utility>
#include <vector>

namespace SoftKeyTest
{
using tBytes = std::vector<UBYTE>;

inline tBytes BytesOf(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

class cByteProbe : public cNetObject
{
public:
    cByteProbe(const char* name, UWORD numberOfParameters)
        : cNetObject(name, numberOfParameters, false, false)
    {
    }
    ~cByteProbe() override { Unregister(); }

    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + GetNumberOfParameters())
        {
            mReceived.emplace_back(message.mMethod, BytesOf(message));
            mValues[message.mMethod] = BytesOf(message);
            InformOtherObjects(message);
            return;
        }
        if (message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL)
            return;
        cNetObject::EntrypointMessage(message);
    }
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override
    {
        const auto value = mValues.find(sourceMethod);
        if (value == mValues.end())
            return;
        Fill(mOutMessage, value->second);
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = destinationMethod;
        SyscallSendMessage(mOutMessage);
    }

    // A change of the probe's own parameter: every subscriber hears it.
    void Publish(UWORD method, const tBytes& bytes)
    {
        mValues[method] = bytes;
        cKVNetMessage message;
        Fill(message, bytes);
        message.mConnectionId = KVNet::cNoConnection;
        message.mDestination = KVNet::cNoHandle;
        message.mMethod = method;
        InformOtherObjects(message);
    }
    std::vector<tBytes> ReceivedOn(UWORD method) const
    {
        std::vector<tBytes> result;
        for (const auto& entry : mReceived)
            if (entry.first == method)
                result.push_back(entry.second);
        return result;
    }
    size_t ReceivedCount() const { return mReceived.size(); }
    void ClearReceived() { mReceived.clear(); }

private:
    void Fill(cKVNetMessage& message, const tBytes& bytes) const
    {
        message.SetLength(UWORD(bytes.size()));
        for (size_t i = 0; i < bytes.size(); ++i)
            message.SetDataBufferUBYTE(int(i), bytes[i]);
        message.mSource = GetHandle();
    }

    std::map<UWORD, tBytes> mValues;
    std::vector<std::pair<UWORD, tBytes>> mReceived;
};

class cLEDColours : public cSoftLEDCallback
{
public:
    void SetLEDState(UWORD index, eRGBLEDColours colour) override { mColours[index] = colour; }
    eRGBLEDColours Colour(UWORD index) const
    {
        const auto colour = mColours.find(index);
        return colour == mColours.end() ? eRGBLEDOff : colour->second;
    }

private:
    std::map<UWORD, eRGBLEDColours> mColours;
};
} // namespace SoftKeyTest
