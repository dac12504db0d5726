#pragma once

// Base of the engine's processing-block objects (gate, EQ, delay, filters,
// attenuator, compressor). Informs its subscribers only while allowed, so the
// right-hand channel of a stereo input pair stays silent while its left-hand
// partner speaks for the pair.

#include "KVNet/Core/cNetObject.h"

class cAudioObject : public cNetObject
{
public:
    cAudioObject(const char* name, UWORD numberOfParameters, bool ticked);
    ~cAudioObject() override = default;

    // Hides cNetObject::InformOtherObjects: every inform of an audio object
    // goes through here and is dropped while informs are not allowed.
    virtual void InformOtherObjects(const cKVNetMessage& message);

    void SetAllowInformOtherObjects(bool allow) { mAllowInformOtherObjects = allow; }
    bool GetAllowInformOtherObjects() const { return mAllowInformOtherObjects; }

private:
    bool mAllowInformOtherObjects = true;
};
