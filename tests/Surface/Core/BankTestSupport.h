#pragma once

// Shared pieces of the bank tests: a router fixture that sends raw bytes to
// objects and presses keys on the offline key/LED board.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Panel/cOfflineSwitchLEDBoard.h"
#include "Surface/Core/Root/iSurfaceUserPermissions.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"

#include <set>
#include <utility>
#include <vector>

// Parameter messages as (method, first byte).
using tBankMessages = std::vector<std::pair<UWORD, int>>;

// A login whose refused permissions the test sets; it counts the refusals reported.
class cFakeSurfacePermissions : public iSurfaceUserPermissions
{
public:
    bool GetCurrentUserPermission(eUserPermissions permission) const override
    {
        return mDenied.count(static_cast<int>(permission)) == 0;
    }
    void PermissionBlocked() override { ++mBlocked; }

    std::set<int> mDenied;
    int mBlocked = 0;
};

class cBankFixture : public cRouterFixture
{
protected:
    static void Send(const cNetObject& to, UWORD method, std::vector<UBYTE> payload)
    {
        Post(to.GetHandle(), method, payload.data(), static_cast<int>(payload.size()));
        Pump();
    }
    static tBankMessages Bytes(const cProbeObject& probe)
    {
        tBankMessages result;
        for (const cKVNetMessage& m : probe.Received())
            if (m.mMethod >= PARAMETER_BASE)
                result.emplace_back(m.mMethod, m.mLength ? m.GetDataBufferUBYTE(0) : -1);
        return result;
    }
    // One poll with the key down, then one with it up.
    void Press(UBYTE switchByte, UBYTE switchMask = 1)
    {
        mBoard.SetSwitchLevel(switchByte, switchMask, true);
        Tick();
        mBoard.SetSwitchLevel(switchByte, switchMask, false);
        Tick();
    }

    cOfflineSwitchLEDBoard mBoard;
};
