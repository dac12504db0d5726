#pragma once

// A unit's identification that says which model the unit is, and nothing
// else: enough for its discovery object to know the unit's type.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Protocol/UnitIdentificationProtocol.h"

#include <string>

class cUnitTypeAnswer : public cNetObject
{
public:
    cUnitTypeAnswer(const char* name, const char* typeString)
        : cNetObject(name, 7, false, false)
        , mTypeString(typeString)
    {
    }
    ~cUnitTypeAnswer() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        if (message.mMethod != UnitIdentificationProtocol::M_GET_BOX_TYPE)
        {
            if (message.mMethod < NON_PARAMETER_BASE)
                cNetObject::EntrypointMessage(message);
            return;
        }
        mOutMessage.mConnectionId = message.mConnectionId;
        mOutMessage.mDestination = message.mSource;
        mOutMessage.mMethod = M_REPLY_OK;
        mOutMessage.SetLength(UWORD(mTypeString.size() + 1));
        mOutMessage.SetDataBufferString(0, mTypeString.c_str());
        SyscallSendMessage(mOutMessage);
    }
    std::string mTypeString;
};
