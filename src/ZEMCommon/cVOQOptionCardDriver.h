#pragma once

// The first-generation VOQ card (64 channels over two network links): its
// control register, input routing and MAC address, the exchange with the
// card's registers and its MAC-address EEPROM, and its status object.

#include "ZEMCommon/cOptionCardDriverBase.h"
#include "ZEMCommon/iVOQOptionCardControl.h"

class cVOQOptionCardStatus;

class cVOQOptionCardDriver : public cOptionCardDriverBase, public iVOQOptionCardControl
{
public:
    static constexpr UBYTE cBusPort = 21;
    static constexpr UBYTE cControlRegisterStart = 0xC1;

    // Exchange steps.
    enum eStep : UBYTE
    {
        eNoStep = 0,
        eReadMAC = 2,
        eWriteEnableFirst = 3,
        eWriteEnableSecond = 4,
        eWriteDisable = 5,
        eClearProtection = 6,
        eWriteMAC = 7,
        eConfigurationWrite = 8,
        eStatusRead = 9,
    };

    cVOQOptionCardDriver(cUSBManager* manager, UBYTE select);
    ~cVOQOptionCardDriver() override;

    void SetVOQTXConnectionType(UBYTE type);
    void SetInterfaceMode(UBYTE mode);
    void SetDefaultRXPort(bool port) override;
    void SetPLLEnabled(bool on);
    void SetBridgeEnabled(bool on);
    void SetEnableRedundant(bool on) override;
    void SetInputRouting(UBYTE routing) override;
    void SetMAC(const sVOQMAC& mac) override;
    // The last status read; asks the card for the next one.
    sVOQCardStatus GetVOQStatus() override;

    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portNumber) override;
    cNetObject* GetNetObject() const override;
    void SetRecallFilter(bool safe) override;
    bool USBSetup() override;
    void USBReturn() override;

    UBYTE GetControlRegister() const { return mControlRegister; }
    UBYTE GetInputRouting() const { return mInputRouting; }
    const sVOQMAC& GetMAC() const override { return mMAC; }
    UBYTE GetStep() const { return mStep; }
    bool IsRequestPending() const { return mRequestPending; }
    cVOQOptionCardStatus* GetStatusObject() const { return mStatusObject; }

private:
    void SetControlBits(UBYTE mask, UBYTE value);
    void Request(eStep step);
    std::vector<UBYTE> StepFrame() const;
    int ReplyLength() const;
    void HandleReply(const UBYTE* reply, int length);

    UBYTE mControlRegister = cControlRegisterStart;
    UBYTE mInputRouting = 0;
    sVOQMAC mMAC;
    sVOQCardStatus mCardStatus;
    eStep mStep = eNoStep;
    bool mRequestPending = false;
    bool mReplyExpected = false;
    bool mStatusReceived = false;
    cVOQOptionCardStatus* mStatusObject = nullptr;
};
