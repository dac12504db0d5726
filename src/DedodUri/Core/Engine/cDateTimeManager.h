#pragma once

// "Date Time Manager": sets the unit's real-time clock from a client and
// announces every setting on its one parameter.

#include "KVNet/Core/cNetObject.h"

class cDateTimeUSBDriver;
class cUSBManager;

class cDateTimeManager : public cNetObject
{
public:
    // Payload: ULONG seconds since 1970-01-01 00:00 UTC.
    static constexpr UWORD cSetDateTimeMethod = 256;
    static constexpr UWORD cDateTimeChangedParameter = PARAMETER_BASE;

    cDateTimeManager(const char* name, cUSBManager* bus);
    ~cDateTimeManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Tells the subscribers of the parameter that the time changed (empty payload).
    void InformOtherObjectsOfDateTimeChange();
    // Sets the clock without the notice.
    void StoreDateTime(ULONG secondsSince1970);
    void SyncDateTime() {}

    cDateTimeUSBDriver* GetDriver() const { return mDriver; }

private:
    cDateTimeUSBDriver* mDriver;
};
