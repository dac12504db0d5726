#pragma once

// A first-generation option card behind a second-generation slot: the
// adapter reads the card's id from the settings, programs the slot board's
// register and creates the card's own driver, to which it forwards the net
// objects and the recall filter.

#include "ZEMCommon/cOptionCardDriverBase.h"

class cPortBAdapter : public cOptionCardDriverBase
{
public:
    static constexpr UBYTE cBusPort = 21;
    static constexpr int cProgramRegisterFrameLength = 11;

    // settingsIndex: the slot's port number (0..2 the Tarvex's list, 3 and
    // above the surface's).
    cPortBAdapter(cUSBManager* manager, UBYTE address, UBYTE select, UBYTE settingsIndex);
    ~cPortBAdapter() override;

    void SetupCard() override;
    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portNumber) override;
    cNetObject* GetNetObject() const override;
    void SetRecallFilter(bool safe) override;
    bool USBSetup() override;
    void USBReturn() override;
    void SetupProgReg();

    UBYTE GetOptionCardId() const { return mOptionCardId; }
    cOptionCardDriverBase* GetCardDriver() const { return mCardDriver; }

private:
    UBYTE mAddress;
    bool mProgramRegisterPending = true;
    bool mIdReadPending = false;
    bool mIdRead = false;
    UBYTE mOptionCardId = 0;
    cOptionCardDriverBase* mCardDriver = nullptr;
};
