#pragma once

// What the library client's tests share: a processing block stand-in that
// answers, refuses or holds a status request and records what it is set to,
// the file manager's record bytes, and a fixture that ticks the client until
// its queue has run.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Protocol/UserFilesProtocol.h"
#include "TestSupport/ClientQueue.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "ZEMCommon/TouchScreen/UIManagers/Clients/Library/cLibraryManagerClient.h"

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

namespace LibraryClientTesting
{
using tBytes = std::vector<UBYTE>;

class cStandInBlock : public cNetObject
{
public:
    enum eMode
    {
        eAnswer,
        eRefuse,
        eHold,
    };
    cStandInBlock(const char* name, tBytes status, eMode mode = eAnswer)
        : cNetObject(name, 1, false, false)
        , mStatus(std::move(status))
        , mMode(mode)
    {
    }
    ~cStandInBlock() override { Unregister(); }
    void EntrypointMessage(cKVNetMessage& message) override
    {
        switch (message.mMethod)
        {
        case M_ALL_GET_CURRENT_STORE:
            ++mAsked;
            mAskerConnection = message.mConnectionId;
            mAsker = message.mSource;
            if (mMode == eAnswer)
                Answer();
            else if (mMode == eRefuse)
                ReplyFail(message);
            return;
        case M_ALL_SET_CURRENT_STORE:
            mSet.assign(message.Data(), message.Data() + message.mLength);
            return;
        default:
            cNetObject::EntrypointMessage(message);
        }
    }
    // Answers the request held.
    void Answer() { SendBytes(mAskerConnection, mAsker, M_REPLY_OK, mStatus); }

    tBytes mStatus;
    eMode mMode;
    int mAsked = 0;
    UWORD mAskerConnection = 0;
    UWORD mAsker = KVNet::cNoHandle;
    tBytes mSet;
};

// A library record: the name field, location and type.
inline tBytes Record(const char* name, UBYTE location, UBYTE type)
{
    tBytes record(LibraryFileProtocol::cNameField, 0);
    std::memcpy(record.data(), name, std::strlen(name));
    record.push_back(location);
    record.push_back(type);
    return record;
}

inline tBytes Payload(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

// Ticks until the client's queue has run and what it queued for the file
// manager has gone (the fixture's router, ticked as cRouterFixture does).
inline bool RunQueue(const cLibraryManagerClient& client)
{
    return RunClientQueue(client);
}

class cLibraryClientFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.IsValid());
        cRouterFixture::SetUp();
    }
    static void PostTo(const cLibraryManagerClient& client, UWORD method, const tBytes& payload, UWORD source)
    {
        Post(client.GetHandle(), method, payload.data(), int(payload.size()), source);
        Pump();
    }

    cTemporaryDataRoot mRoot;
};
} // namespace LibraryClientTesting
