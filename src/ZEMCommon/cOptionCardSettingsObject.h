#pragma once

// Base of the option cards' settings objects and of the expander link's
// object: the store methods they share.
// Set (10) and recall (14, not while scene-safe) apply a status record, get
// (11) replies with it, update (15) fails while tracking finds nothing
// changed, and 18 turns tracking on or off and starts it afresh.

#include "KVNet/Core/cNetObject.h"

#include <string>

class cOptionCardSettingsObject : public cNetObject
{
public:
    using cNetObject::cNetObject;

    void SetRecallFilter(bool safe) { mRecallFilter = safe; }
    bool IsChanged() const { return mChanged; }

protected:
    // A slot's object name from a format taking the port number (1 up).
    static std::string PortObjectName(const char* format, UBYTE portNumber);
    // Handles a store method; false for any other method.
    bool HandleStoreMethod(const cKVNetMessage& message);
    virtual void ApplyStatus(const cKVNetMessage& message) = 0;
    virtual void ReplyStatus(const cKVNetMessage& request) = 0;

    bool mChanged = false;

private:
    bool mRecallFilter = false;
    bool mTrackingChanges = false;
};
