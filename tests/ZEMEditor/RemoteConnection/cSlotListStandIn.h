#pragma once

// A unit's option-card discovery object: answers every sync with its slot
// list (n, then slot index and card id for each slot).

#include "KVNet/Core/cNetObject.h"

#include <utility>
#include <vector>

class cSlotListStandIn : public cNetObject
{
public:
    cSlotListStandIn(const char* name, std::vector<UBYTE> list)
        : cNetObject(name, 1, false, false)
        , mList(std::move(list))
    {
    }
    ~cSlotListStandIn() override { Unregister(); }

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD) override
    {
        SendBytes(connectionId, handle, destinationMethod, mList);
    }

private:
    std::vector<UBYTE> mList;
};
