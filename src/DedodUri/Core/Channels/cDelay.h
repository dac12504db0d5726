#pragma once

// The audio object of one channel or PFL delay ("Delay, Input Channel %02d",
// "Mix Delay, %s Channel %02d %s", "PFL %02d Delay Left"/"Right"): the delay
// in samples at 96 kHz and its bypass, kept in battery-backed storage. A
// change reaches the processor only after a short settling sequence on the
// engine's tick, muted on the way when mute-on-change is set, so that the
// change of delay is not heard as a click.
//
// A delay beyond what the driver's line takes is limited to the line's
// largest, stored so and told to every subscriber, the sender included: the
// delay unit would otherwise refuse it and keep the previous delay while the
// controls showed the new one.

#include "DedodUri/Core/Channels/cBlockAudioObject.h"
#include "DedodUri/Protocol/DelayProtocol.h"

class cDelayDriver;
class cNonVolatileStorageManager;

class cDelay : public cBlockAudioObject
{
public:
    enum eParameter : UWORD
    {
        P_DELAY = ParameterFamily::Base(DelayProtocol::eDelay),                            // UWORD samples
        P_BYPASS = ParameterFamily::Base(DelayProtocol::eBypass),                          // bool byte
        P_MUTE_ON_DELAY_CHANGE = ParameterFamily::Base(DelayProtocol::eMuteOnDelayChange), // bool byte, not stored
    };
    static constexpr UWORD cNumberOfParameters = DelayProtocol::cNumberOfParameters;
    static constexpr UWORD cFirstSentinel = 0x66B5;
    static constexpr UWORD cSecondSentinel = 0x36A7;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = 4;
    // -64 dB while the delay settles.
    static constexpr SWORD cSettlingMute = -16384;
    static constexpr UBYTE cSettlingTicks = 3;

    enum eApplyState : UBYTE
    {
        eApplyIdle = 0,
        eApplySettling = 1,
        eApplyNow = 2,
    };

    // largestDelay: the most the driver's line takes.
    cDelay(const char* name, cDelayDriver* driver, cNonVolatileStorageManager& storage, bool forceDefaults,
           UWORD largestDelay);
    ~cDelay() override;

    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Bypass off and no delay, both informed.
    void LoadDefaults();
    // Setters for owners: store as the parameter messages do; the ...AndInformOthers forms also inform.
    void SetDelay(UWORD samples);
    void SetBypass(bool bypass);
    void SetDelayAndInformOthers(UWORD samples);
    void SetBypassAndInformOthers(bool bypass);

    UWORD GetDelay() const { return *mDelay; }
    bool GetBypass() const { return *mBypass != 0; }
    bool GetMuteOnDelayChange() const { return mMuteOnDelayChange; }
    UWORD GetLargestDelay() const { return mLargestDelay; }
    eApplyState GetApplyState() const { return mApplyState; }

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    void LoadDefaultsOfCurrentType() override { LoadDefaults(); }

private:
    // Store a value and start settling when it changed; the delay is limited
    // to the line first. StoreDelay returns the value stored.
    UWORD StoreDelay(UWORD samples);
    void StoreBypass(bool bypass);
    void StartSettling();
    void InformDelay();
    void InformBypass();

    cDelayDriver* mDriver;
    UWORD mLargestDelay;

    UWORD* mSentinel1 = nullptr;
    UWORD* mDelay = nullptr;
    UBYTE* mBypass = nullptr;
    UWORD* mSentinel2 = nullptr;

    bool mDelayChanged = false;
    bool mBypassChanged = false;
    bool mMuteOnDelayChange = false;
    eApplyState mApplyState = eApplyIdle;
    UBYTE mCountdown = 0;
};
