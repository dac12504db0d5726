#pragma once

// Byte helpers shared by the surface safes and surface scene tests.

#include "KVNet/Core/cKVNetMessage.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

#include <vector>

namespace SurfaceSafesTestBytes
{
using tBytes = std::vector<UBYTE>;

inline tBytes Payload(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

// A surface filter's 176-byte message form.
inline tBytes Packed(const cSurfaceSceneSafesOrRecallFilter& filter)
{
    cKVNetMessage message;
    message.SetLength(cSurfaceSceneSafesOrRecallFilter::cMessageLength);
    UWORD position = 0;
    filter.AddSceneSafesOrRecallFilterToKVNetMessage(message, position);
    return Payload(message);
}
}
