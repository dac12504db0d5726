/*
 * Translates a select's tap point into one of the input mixer's send taps and writes it for one
 * bus. Calls from outside go to the select, which comes back through SetSource: Reset, for
 * example, runs the select's Reset, LoadDefaults and Apply before the mixer is written.
 */
#include "DedodUri/Core/Channels/cSendSourceSelectDriver.h"

#include "DedodUri/Core/Channels/cSendSourceSelect.h"
#include "DedodUri/Core/Mixers/iAudioCoreMixerParts.h"
#include "KVNet/Core/cTrace.h"

// Bus and mixer are set in the initializer list because building the select can already call
// SetSource; mSelect is still null during that call.
cSendSourceSelectDriver::cSendSourceSelectDriver(const char* name, UBYTE bus, cNonVolatileStorageManager& storage,
                                                 iAudioCoreMixerDriver* inputMixer, bool storeOnly)
    : mBus(bus)
    , mInputMixer(inputMixer)
{
    if (bus >= cNumberOfBuses)
        KV_ERR("MixNumber out of range: %d", bus);
    // The select hands its stored tap point on while it is built.
    mSelect = new cSendSourceSelect(name, this, storage, storeOnly);
    SetAudioObject(mSelect);
}

// The select was handed over with SetAudioObject, so it is released through DestroyAudioObject and
// not by a delete here.
cSendSourceSelectDriver::~cSendSourceSelectDriver()
{
    mSelect = nullptr;
    DestroyAudioObject();
}

eInputMixSendSourceIndex cSendSourceSelectDriver::TapIndex(SLONG point)
{
    switch (point)
    {
    case eInputSourcePostPreamp:
        return eInputMixSendPostPreamp;
    case eInputSourcePostLPF:
    case eInputSourcePostGate:
        KV_ERR("Invalid Mix Send Source - Source: %d. Setting to PostPreamp", static_cast<int>(point));
        return eInputMixSendPostPreamp;
    case eInputSourcePostInsertAReturn:
        return eInputMixSendPostInsertAReturn;
    case eInputSourcePostPEQ:
        return eInputMixSendPostPEQ;
    case eInputSourcePostComp:
    case eInputSourcePostInsertBReturn:
        KV_ERR("Invalid Mix Send Source - Source: %d. Setting to PostPEQ", static_cast<int>(point));
        return eInputMixSendPostPEQ;
    case eInputSourcePostDelay:
        return eInputMixSendPostDelay;
    // An unknown value gets the same tap as the select's default point.
    default:
        KV_ERR("Unhandled Mix Send Source - Source: %d", static_cast<int>(point));
        return eInputMixSendPostDelay;
    }
}

void cSendSourceSelectDriver::SetSource(SLONG point)
{
    const eInputMixSendSourceIndex index = TapIndex(point);
    if (mInputMixer)
        mInputMixer->SetSendSourcePoint(mBus, index);
}

void cSendSourceSelectDriver::Reset()
{
    mSelect->Reset();
}

void cSendSourceSelectDriver::SetRecallFilter(bool safe)
{
    mSelect->SetRecallFilter(safe);
}
