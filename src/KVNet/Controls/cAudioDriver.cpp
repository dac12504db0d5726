#include "KVNet/Controls/cAudioDriver.h"

#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cTrace.h"

cAudioDriver::~cAudioDriver()
{
    if (mAudioObject)
    {
        KV_ERR("ERROR - The audio object should have been destroyed by now");
        // The object would otherwise stay registered and call this destroyed
        // driver on its next tick or message.
        DestroyAudioObject();
    }
}

void cAudioDriver::DestroyAudioObject()
{
    delete mAudioObject;
    mAudioObject = nullptr;
}

void cAudioDriver::WakeAudioObject()
{
    if (mAudioObject)
        mAudioObject->WakeTicks();
}

const char* cAudioDriver::AudioObjectNameForLink() const
{
    if (!mAudioObject)
    {
        KV_ERR("Audio object not created!");
        return nullptr;
    }
    return mAudioObject->GetName();
}
