#pragma once

// The network object of one analogue input socket: gain, pad and phantom
// power, kept in battery-backed storage, driven to the hardware through its
// driver. Pad and phantom switch with the input muted (a sequence of ticks).

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/AnalogueInputProtocol.h"
#include "KVNet/Core/cNetObject.h"

class cAnalogueInputDriverBase;
class cNonVolatileStorageManager;

class cAnalogueInput : public cNetObject
{
public:
    static constexpr UWORD cNumberOfParameters = AnalogueInputProtocol::cNumberOfParameters;
    static constexpr UWORD cGainMethod = ParameterFamily::Base(AnalogueInputProtocol::eGain);
    static constexpr UWORD cPhantomMethod = ParameterFamily::Base(AnalogueInputProtocol::ePhantom);
    static constexpr UWORD cPadMethod = ParameterFamily::Base(AnalogueInputProtocol::ePad);
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr int cStatusLength = 5;
    static constexpr GAIN cDefaultGain = 0x1B00;
    // Relative updates keep the gain within 5 dB to 60 dB.
    static constexpr GAIN cMinimumGain = 1280;
    static constexpr GAIN cMaximumGain = 15360;
    static constexpr UWORD cStartSentinel = 0x1324;
    static constexpr UWORD cEndSentinel = 0x2828;

    // The switching sequence around a pad or phantom change.
    enum eSwitchState : UBYTE
    {
        eIdle = 0,
        eMuting = 1,
        eSwitching = 2,
        eSettling = 3,
    };

    cAnalogueInput(cNonVolatileStorageManager& storage, cAnalogueInputDriverBase* driver, UBYTE socket,
                   const char* name);
    ~cAnalogueInput() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetGain(GAIN gain);
    void SetPad(bool pad);
    void SetPhPwr(bool phantom);
    void SetRecallFilter(bool safe) { mRecallFilter = safe; }
    void SetOffline(bool offline);

    GAIN GetGain() const { return *mGain; }
    bool GetPad() const { return *mPad != 0; }
    bool GetPhantomPower() const { return *mPhantom != 0; }
    eSwitchState GetSwitchState() const { return mSwitchState; }

private:
    struct sStatus
    {
        GAIN mGain;
        bool mPad;
        bool mPhantom;
    };

    sStatus CurrentStatus() const;
    // Into the battery-backed store, without telling the driver or subscribers.
    void StoreStatus(const sStatus& status);
    // Sends the stored gain, pad and phantom power to the driver.
    void PushToDriver();
    void StartSwitching();
    // Reads a status record at offset; with apply the changes are acted on.
    bool ReadStatus(const cKVNetMessage& message, int offset, bool apply);
    void ReplyStatus(const cKVNetMessage& request, const sStatus& status);
    void ResetStatus();
    void InformGain();
    void InformSwitches();
    bool NothingTracked() const { return mTrackingChanges && !mChanged; }

    cAnalogueInputDriverBase* mDriver;
    UBYTE mSocket;
    // Battery-backed, allocated in this order.
    UWORD* mStartGuard;
    GAIN* mGain;
    UBYTE* mPad;
    UBYTE* mPhantom;
    UWORD* mEndGuard;
    eSwitchState mSwitchState = eIdle;
    UBYTE mCountdown = 0;
    bool mOffline = false;
    sStatus mKept{};
    bool mRecallFilter = false;
    bool mTrackingChanges = false;
    bool mChanged = false;
};
