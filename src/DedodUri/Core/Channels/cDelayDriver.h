#pragma once

// Base of the delay drivers: owns the delay's audio object and takes the
// three steps of its settling sequence (mute, set the delay, unmute), which
// each driver turns into words of its own processor.

#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cDelay;
class cNonVolatileStorageManager;

class cDelayDriver : public cAudioDriver
{
public:
    // number: not used by the delays. line: the channel's or PFL's line.
    // largestDelay: the most the line takes, in samples.
    cDelayDriver(const char* name, ULONG number, UBYTE line, cNonVolatileStorageManager& storage, bool forceDefaults,
                 UWORD largestDelay = 0xFFFF);
    ~cDelayDriver() override;

    virtual void MuteDelay(SWORD gain) = 0;
    virtual void UnMuteDelay() = 0;
    virtual void SetDelay(UWORD samples) = 0;

    void Reset();
    void SetRecallFilter(bool safe);

    cDelay* GetDelay() const { return mDelay; }
    UBYTE GetLine() const { return mLine; }

private:
    UBYTE mLine;
    cDelay* mDelay = nullptr;
};
