#pragma once

// "Monitor Manager": what PAFL buses 0 and 1 (outputs 0 and 1) listen to
// instead of their normal PAFL selections: one processing point of one
// channel, of an inserted dynamics unit or of an FX unit. While a listen
// source is selected the PAFL bus is muted in the four mixers so that only
// the listen point is heard. A new source is applied on the fourth tick
// after its message; the old one and the PAFL bus go silent at once.

#include "DedodUri/Protocol/MonitorManagerProtocol.h"
#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Audio/eAudioChannelType.h"
#include "ZEMCommon/Audio/eMonitorSourcePoint.h"

class cMonitorManagerDriver;

// A mixer whose PAFL buses the manager mutes while a listen point is heard.
class iPAFLBussMuting
{
public:
    virtual ~iPAFLBussMuting() = default;
    virtual void MutePAFLBuss(bool mute, UBYTE bus) = 0;
};

class cMonitorManager : public cNetObject
{
public:
    static constexpr UWORD cNumberOfParameters = MonitorManagerProtocol::cNumberOfParameters;
    static constexpr int cNumberOfOutputs = MonitorManagerProtocol::cNumberOfOutputs;
    // The source of output n is parameter cSourceMethod + n.
    static constexpr UWORD cSourceMethod = ParameterFamily::Base(MonitorManagerProtocol::eSource);
    // Ticks from a source message to the tick that applies it, less one.
    static constexpr UBYTE cApplyCountdown = 3;

    enum eApplyState : UBYTE
    {
        eApplyIdle = 0,
        eApplyWaiting = 1,
        eApplyDue = 2,
    };

    // One output's source; a stereo source has two consecutive numbers a and
    // b, a mono one the same number twice.
    struct sSource
    {
        eMonitorSourcePoint mPoint = eMonitorSourceNone;
        eAudioChannelType mChannelType = eAudioChannelInput;
        UBYTE mA = 1;
        UBYTE mB = 1;
        UBYTE mFXUnit = 0;
        eApplyState mApplyState = eApplyIdle;
        UBYTE mCountdown = cApplyCountdown;
    };

    // The mixers, in the order they are muted; any may be null (skipped).
    // Switches both outputs' listen paths off at once.
    cMonitorManager(cMonitorManagerDriver* driver, iPAFLBussMuting* inputMixer, iPAFLBussMuting* fxReturnMixer,
                    iPAFLBussMuting* fxSendMixer, iPAFLBussMuting* mixMixer);
    ~cMonitorManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;
    void ActionTick() override;

    // An FX unit is about to load a new program: an output listening to it at
    // that point returns to normal PAFL, and every subscriber is told so.
    void ClearFXMonitorListen(UBYTE fxUnit, eMonitorSourcePoint point, UBYTE output);

    const sSource& GetSource(UBYTE output) const { return mSources[output]; }

    // The bytes of a source message for the point: 1 (none, or a point the
    // engine does not know), 4 (channel point), 2 (FX point) or 3 (dynamics point).
    static int PayloadLength(UBYTE point);

private:
    // Checks a source message's payload; false (traced) when it is refused.
    static bool IsSourceAcceptable(const cKVNetMessage& message, UBYTE output);
    // Undoes the old source at once, stores the new one and mutes or unmutes the bus.
    void ApplySourceMessage(const cKVNetMessage& message, UBYTE output);
    void MutePAFLBuss(bool mute, UBYTE output);

    cMonitorManagerDriver* mDriver;
    iPAFLBussMuting* mMixers[4];
    sSource mSources[cNumberOfOutputs];
};
