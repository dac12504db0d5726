#pragma once

// What the graph benchmarks share: the time since a start in microseconds,
// and a meter word handed to a meter network object as the message pump
// would hand it.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetObject.h"

#include <chrono>

inline double MicrosecondsSince(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - from).count();
}

inline void DeliverMeterWord(cNetObject& meter, UWORD method, short value)
{
    cKVNetMessage message(2);
    message.mMethod = method;
    message.SetDataBufferSWORD(0, value);
    meter.EntrypointMessage(message);
}
