#pragma once

// Meters are sent only when they change, so a subscriber that links without
// asking for the current value (no sync) would see nothing until the next
// change: the metering objects send it the current value at once either way.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/sSubscribeRecord.h"

namespace MeterLinks
{
// True when message asks to add a subscriber without sync; record is then
// the subscription (a sync one is answered through UpdateNewObject).
inline bool UnsyncedSubscription(const cKVNetMessage& message, sSubscribeRecord& record)
{
    if (message.mMethod != M_OBJECT_ADD_TO_INFORM_LIST)
        return false;
    cKVNetReader reader(message);
    record.Read(reader);
    // A short record is traced where the subscription is taken.
    return !reader.Failed() && record.mSync == 0;
}
}
