#pragma once

// Hardware side of a mix bus's send-source select: owns the select and maps
// its tap point to one of the four send taps the input mixer has for the bus.
// Tap points the input mixer cannot take fall back to the nearest earlier tap
// it has, with a trace.

#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "DedodUri/Core/Processors/FPGASourcePoints.h"
#include "KVNet/Controls/cAudioDriver.h"

class cNonVolatileStorageManager;
class cSendSourceSelect;

class cSendSourceSelectDriver : public cAudioDriver, public iAudioCoreSendSourceSelect
{
public:
    static constexpr UBYTE cNumberOfBuses = 64;

    // inputMixer: the input mixer's driver, or null (nothing is handed on);
    // storeOnly: a spare bus's select, which never calls it.
    cSendSourceSelectDriver(const char* name, UBYTE bus, cNonVolatileStorageManager& storage,
                            iAudioCoreMixerDriver* inputMixer, bool storeOnly);
    ~cSendSourceSelectDriver() override;

    void SetSource(SLONG point);
    void Reset() override;
    void SetRecallFilter(bool safe) override;

    // The input mixer's tap for a tap point, tracing a point it cannot take.
    static eInputMixSendSourceIndex TapIndex(SLONG point);

    cSendSourceSelect* GetSelect() const { return mSelect; }
    UBYTE GetBus() const { return mBus; }

private:
    UBYTE mBus;
    iAudioCoreMixerDriver* mInputMixer;
    cSendSourceSelect* mSelect = nullptr;
};
