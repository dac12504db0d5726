#pragma once

// The AES XLR option card (ids 28 to 31: none to three stereo inputs, five
// to two outputs) and its settings, "Port B Plus AES Option Card, %02d"
// (port number plus one): the output sample rate and a sample-rate-converter
// bypass per input.

#include "ZEMCommon/cOptionCardDriverBase.h"
#include "ZEMCommon/cOptionCardSettingsObject.h"

#include <QRecursiveMutex>

namespace AESXLRProtocol
{
constexpr char cNameFormat[] = "Port B Plus AES Option Card, %02d";
constexpr UWORD cNumberOfParameters = 4;
constexpr UWORD P_OUTPUT_SAMPLE_RATE = PARAMETER_BASE;
constexpr UWORD P_INPUT_1_SRC_BYPASS = PARAMETER_BASE + 1;
constexpr int cInputs = 3;
constexpr UBYTE cStatusVersion = 1;
constexpr int cStatusLength = 5;

// The output sample rate's byte codes.
enum eOutputSampleRate : UBYTE
{
    eRate44k1 = 0,
    eRate48k = 1,
    eRate88k2 = 2,
    eRate96k = 3,
    eLastOutputSampleRate = 3,
};
} // namespace AESXLRProtocol

class cPortBPlusAESXLRNetObject : public cOptionCardSettingsObject
{
public:
    static constexpr UWORD cStartSentinel = 0xF451;
    static constexpr UWORD cEndSentinel = 0x9944;

    cPortBPlusAESXLRNetObject(cNonVolatileStorageManager& storage, UBYTE portNumber);
    ~cPortBPlusAESXLRNetObject() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    UBYTE GetOutputSampleRate() const;
    bool GetSRCBypass(int input) const;
    bool IsDriverUpdatePending() const;
    // Taken by the driver when it has sent the settings to the card.
    void ClearDriverUpdatePending();

private:
    // The four values in method order.
    UBYTE Value(int index) const;
    void SetValue(int index, UBYTE value);
    void ApplyStatus(const cKVNetMessage& message) override;
    void ReplyStatus(const cKVNetMessage& request) override;

    mutable QRecursiveMutex mMutex;
    bool mDriverUpdatePending = true;
    // Battery-backed, allocated in this order.
    UWORD* mStartGuard;
    ULONG* mOutputSampleRate;
    UBYTE* mSRCBypass;
    UWORD* mEndGuard;
};

class cPortBPlusAesXlr : public cOptionCardDriverBase
{
public:
    static constexpr UBYTE cBusPort = 21;

    cPortBPlusAesXlr(cUSBManager* manager, UBYTE address, UBYTE select);
    ~cPortBPlusAesXlr() override;

    void CreateNetObjects(cNonVolatileStorageManager& storage, UBYTE portNumber) override;
    cNetObject* GetNetObject() const override;
    void SetRecallFilter(bool safe) override;
    bool USBSetup() override;
    void USBReturn() override;

    // The card's register programming; nothing reaches the card in this system.
    void ProgRegSPI(UBYTE value) {}
    void ProgDIRsStep1() {}
    void ProgDIRsStep2() {}
    void ProgDITs() {}
    void ProgAndCtrlRegSPI(UBYTE first, UBYTE second) {}

    UBYTE GetAddress() const { return mAddress; }
    UBYTE GetSetupState() const { return mSetupState; }
    cPortBPlusAESXLRNetObject* GetSettingsObject() const { return mSettings; }

private:
    UBYTE mAddress;
    UBYTE mSetupState = 0;
    cPortBPlusAESXLRNetObject* mSettings = nullptr;
};
