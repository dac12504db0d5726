#pragma once

// The bus driver of one expander link port: carries the device manager's
// messages to and from the link, reads the port's local link status and
// holds the settings the expanders' cards receive (mic-preamp gains, pads,
// phantom power, SRC bypass, output sample rates). Owns the port's network
// object.

#include "ZEMCommon/DravexLink.h"
#include "ZEMCommon/iDravexIODriver.h"
#include "DedodUri/Hardware/cUSBDriverBase.h"

class cDravexDeviceManager;
class cDravexNetObject;
class cNonVolatileStorageManager;

class cDravexDriver : public cUSBDriverBase, public iDravexLink, public iDravexIODriver, public iDravexMessageQueue
{
public:
    static constexpr UBYTE cBusPort = 33;
    static constexpr int cNumberOfMacAddresses = 5;
    static constexpr int cNumberOfLocalFlags = 5;
    static constexpr UBYTE cPadPhantomStart = 0xAA;
    static constexpr int cMaxTransfer = 64;

    enum eExchangeState : UBYTE
    {
        eHeaders = 0,
        eMessages = 1,
        eLocalStatus = 2,
        eReceiverReset = 3,
        eFirstRead = 4,
    };

    cDravexDriver(cUSBManager* manager, const char* name, cNonVolatileStorageManager& storage,
                  unsigned long long macAddress, UBYTE port, bool first, bool second);
    ~cDravexDriver() override;

    void SetDeviceManager(cDravexDeviceManager* manager) { mDeviceManager = manager; }
    // Registers the driver with the bus once its companions exist.
    void Initialised();

    // iDravexIODriver: inputs 0..63, SRC bypass and rates 0..31; others are
    // refused with a trace.
    void SetMicPreData(UBYTE input, UBYTE gainCode) override;
    void SetPad(UBYTE input, bool on) override;
    void SetPhPwr(UBYTE input, bool on) override;
    void SetSRCBypass(UBYTE input, bool on) override;
    void SetSampleRate(UBYTE output, UBYTE rate) override;
    UBYTE GetQOStereoLink(UBYTE pair) const override;

    // iDravexMessageQueue: the device manager's, when there is one.
    UBYTE NextMessageID() override;
    void AddMessageToQueue(const UBYTE* message, int length) override;

    // iDravexLink.
    void SendDravexMessage(const sDravexMessage& message) override;
    void CheckForNewMessage() override;
    void ReadDravexMessage(UBYTE length) override;
    void TriggerGetLocalStatus() override { mGetLocalStatusRequest = true; }
    bool GetLocalLinkFlag(int flag) const override;
    void DravexDeviceStatusChanged(UBYTE position) override;
    UBYTE GetMicPreGainCode(UBYTE input) const override;
    UBYTE GetPadPhantomByte(UBYTE index) const override;
    bool GetSRCBypassFlag(UBYTE input) const override;
    UBYTE GetDigitalOutputRate(UBYTE output) const override;

    bool GetStereoLink(UBYTE pair) const;
    sDiscoveredDravexDevice GetDeviceDetails(UBYTE position) const;
    void UpdateCompleteStateSent(UBYTE position);
    void ReadLocalStatus(UBYTE length);
    void SetEthernetHeaders();
    void ResetDravexRx();
    void ResetDravexTx();
    void RequestReset() { mResetRequest = true; }

    bool USBSetup() override;
    void USBReturn() override;

    cDravexNetObject* GetNetObject() const { return mNetObject; }
    cDravexDeviceManager* GetDeviceManager() const { return mDeviceManager; }
    unsigned long long GetMacAddress(int index) const;
    UBYTE GetExchangeState() const { return mExchangeState; }
    UBYTE GetPort() const { return mPort; }

private:
    bool AnyDevicePresent() const;
    // A write of the given bytes, or a read request of length bytes.
    void Transfer(bool read, const UBYTE* bytes, int length);

    cDravexDeviceManager* mDeviceManager = nullptr;
    cDravexNetObject* mNetObject = nullptr;
    UBYTE mGainCodes[DravexLink::cNumberOfInputs] = {};
    UBYTE mPadPhantom[DravexLink::cNumberOfPadPhantomBytes];
    bool mSRCBypass[DravexLink::cNumberOfDigitalChannels] = {};
    UBYTE mSampleRates[DravexLink::cNumberOfDigitalChannels];
    unsigned long long mMacAddresses[cNumberOfMacAddresses] = {};
    UBYTE mExchangeState = eHeaders;
    UBYTE mReadStep = 0;
    bool mLocalFlags[cNumberOfLocalFlags] = {};
    bool mGetLocalStatusRequest = false;
    bool mResetRequest = false;
    UBYTE mTransferLength = 0;
    bool mTransferRead = false;
    UBYTE mReadBuffer[cMaxTransfer] = {};
    UBYTE mPort;
};
