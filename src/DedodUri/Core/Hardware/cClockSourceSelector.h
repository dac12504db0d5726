#pragma once

// The network object "Audio Clock Source": keeps the chosen clock source in
// battery-backed storage, takes it from the user interface and scenes and
// hands it to its bus driver.

#include "KVNet/Core/cNetObject.h"

class cClockSourceSelectorDriver;
class cNonVolatileStorageManager;

class cClockSourceSelector : public cNetObject
{
public:
    static constexpr UWORD P_SOURCE = PARAMETER_BASE + 0;
    static constexpr UWORD cFirstSentinel = 23097;
    static constexpr UWORD cSecondSentinel = 47885;
    static constexpr UBYTE cStatusVersion = 1;

    cClockSourceSelector(cClockSourceSelectorDriver* driver, cNonVolatileStorageManager& storage);
    ~cClockSourceSelector() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetSource() const { return static_cast<UBYTE>(*mSource); }

private:
    void SetStatus(const cKVNetMessage& message);

    cClockSourceSelectorDriver* mDriver;
    UWORD* mSentinel1 = nullptr;
    ULONG* mSource = nullptr;
    UWORD* mSentinel2 = nullptr;
};
