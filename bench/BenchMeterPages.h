#pragma once

// The engine's meter pages as a benchmark moves them: every word of the six
// pages at a level that changes from tick to tick, posted to the engine's
// metering repeater as the audio core posts them.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "ZEMCommon/Audio/cMeteringRepeaterBase.h"

// A level between -120 dB and -10 dB (in hundredths) for a word at a tick.
inline SWORD BenchMeterLevel(int tick, int at)
{
    return SWORD(-12000 + ((tick * 97 + at * 31) * 37) % 11000);
}

// The engine's six meter pages, every word at this tick's level. The caller
// holds the message-poll lock where another thread delivers.
inline void PostBenchMeterPages(UWORD engine, int tick)
{
    for (int page = 0; page < cMeteringRepeaterBase::cNumberOfPages; ++page)
    {
        const UWORD length = cMeteringRepeaterBase::cPageLength[page];
        cKVNetMessage message(length);
        for (int at = 0; at + 1 < length; at += 2)
            message.SetDataBufferSWORD(at, BenchMeterLevel(tick, at + page));
        message.mDestination = engine;
        message.mMethod = UWORD(PARAMETER_BASE + page);
        message.mLength = length;
        gRegistryRouter->PostLocalMessage(message);
    }
}
