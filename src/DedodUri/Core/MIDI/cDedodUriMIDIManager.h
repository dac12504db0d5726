#pragma once

// The engine's "MIDI Manager": the engine's MIDI control protocol on the five
// MIDI channels N to N+4. Note on mutes, NRPN sets faders, routing to the
// mains and DCA assignments, program change recalls scenes, pitch bend sets
// preamp gains, system exclusive reads and writes names, colours, pad,
// phantom power and send levels, and timing clock gives a tempo. Incoming
// values wait in pending tables until the tick; network changes the mixers
// make come back out as the same MIDI messages (feedback).

#include "DedodUri/Core/Mixers/iDCAMixers.h"
#include "DedodUri/Core/Mixers/cFXReturnMixer.h"
#include "DedodUri/Core/Mixers/cFXSendMixer.h"
#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "Common/MIDI/cMIDIManager.h"
#include "DedodUri/Core/Mixers/cMixMixerSeams.h"
#include "DedodUri/Core/Engine/iYKBoxPart.h"
#include "DedodUri/Protocol/MIDIManagerProtocol.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

#include <memory>

class cAnalogueInputDriverBase;
class cAudioCoreQZ;
class cMixMixer;
class cNonVolatileStorageManager;
class iMillisecondClock;
struct sMixerConfigurationSettings;

// Names and colours of channel strips, as the audio core keeps them.
class iDedodUriMIDIChannelNames
{
public:
    virtual ~iDedodUriMIDIChannelNames() = default;
    // Null when the strip has no name.
    virtual const char* GetChannelName(eChannelStripType type, UBYTE number) = 0;
    virtual void SetChannelName(eChannelStripType type, UBYTE number, const char* name) = 0;
    virtual UBYTE GetChannelColour(eChannelStripType type, UBYTE number) = 0;
    virtual void SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour) = 0;
};

// What the manager acts on; any of them may be absent and is then skipped.
struct sDedodUriMIDIManagerLinks
{
    cInputMixer* mInputMixer = nullptr;
    cMixMixer* mMixMixer = nullptr;
    cDCALevelsAndMutes* mDCAs = nullptr;
    cFXMixer* mFXReturnMixer = nullptr;
    cFXSendMixer* mFXSendMixer = nullptr;
    iDedodUriMIDIChannelNames* mNames = nullptr;
    // The engine's own mic preamps and the expander's.
    cAnalogueInputDriverBase* mMicPreDriver = nullptr;
    cAnalogueInputDriverBase* mExpanderPreDriver = nullptr;
    // The engine's current mixer configuration; it must outlive the manager.
    const sMixerConfigurationSettings* mConfiguration = nullptr;
};

class cDedodUriMIDIManager : public cMIDIManager,
                             public iYKBoxPart,
                             public iInputMixerMIDIFeedback,
                             public iMixMixerMIDIFeedback,
                             public iDCAMIDIFeedback,
                             public iFXReturnMixerMIDIFeedback,
                             public iFXSendMixerMIDIFeedback
{
public:
    static constexpr UWORD cNumberOfParameters = MIDIManagerProtocol::cNumberOfEngineParameters;
    static constexpr UWORD cTempoMethod = MIDIManagerProtocol::P_TEMPO;
    static constexpr UWORD cSceneMethod = MIDIManagerProtocol::P_SCENE;
    static constexpr UBYTE cNumberOfBaseChannels = 12;
    static constexpr UWORD cHighestScene = 500;
    static constexpr UBYTE cSysexManufacturer[3] = {0x00, 0x7F, 0x7F};
    static constexpr int cNumberOfClocks = 24;

    cDedodUriMIDIManager(const char* name, const sDedodUriMIDIManagerLinks& links, cNonVolatileStorageManager& storage);
    // Built on the audio core: its mixers, DCA object, names and configuration.
    static cDedodUriMIDIManager* CreateForAudioCore(const char* name, cAudioCoreQZ& core,
                                                    cNonVolatileStorageManager& storage);
    ~cDedodUriMIDIManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    void SetAsMainMIDIManager();
    void CreateAssignments(const char* name);

    bool ProcessNoteOn(UBYTE channel, UBYTE note, UBYTE velocity) override;
    bool ProcessControlChange(UBYTE channel, UBYTE controller, UBYTE value, bool fromOtherNode) override;
    bool ProcessProgramChange(UBYTE program) override;
    bool ProcessPitchChange(UBYTE channel, UBYTE first, UBYTE second) override;
    bool SystemRealtime(UBYTE byte) override;
    bool ProcessSysex() override;
    bool MIDIChannelIsValid(UBYTE status) const override;

    // Timing clocks are timed on this clock (the clock must outlive the
    // manager); null restores the system clock.
    void SetClock(const iMillisecondClock* clock);
    // One timing clock at a time, at nowMs on the manager's clock.
    void MidiTimingClock(long long nowMs);
    UWORD GetTempo() const { return mTempo; }
    UBYTE GetProgramBank() const { return mProgramBank; }
    void SetMIDIChannelNumber(UBYTE channel);

    // The strip map.
    sChannelStripKey GetChannelStripKey(UBYTE midiChannel, UBYTE number) const;
    bool ChannelIsValid(sChannelStripKey key) const;
    // The other main of a stereo pair; a none key when there is none.
    sChannelStripKey GetPairedMainChannel(sChannelStripKey key) const;
    UBYTE GetMIDIChannelForChannelType(eChannelStripType type) const;
    static UBYTE GetNoteNumberForChannel(sChannelStripKey key);

    // A 7-bit fader value as a gain word and back.
    static UWORD FaderValueToGainWord(UBYTE value);
    static UBYTE GainWordToFaderValue(UWORD word);

    // Feedback.
    void SendInputMainGain(UBYTE input, UWORD word) override;
    void SendInputMainOn(UBYTE input, bool on) override;
    void SendInputMute(UBYTE input, bool mute) override;
    void SendInputSendGain(UBYTE input, UBYTE mix, UWORD word) override;
    void SendInputDCAGroupAssign(UBYTE input, UBYTE dca, bool on) override;
    void SendMixMainGain(UBYTE mix, UWORD word) override;
    void SendMixMute(UBYTE mix, bool mute) override;
    void SendMixMainOn(UBYTE mix, bool on) override;
    void SendMixSendGain(UBYTE source, UBYTE destination, UWORD word) override;
    void SendMixDCAGroupAssign(UBYTE mix, UBYTE dca, bool on) override;
    void SendDCAGain(UBYTE dca, UWORD word) override;
    void SendDCAMute(UBYTE dca, bool mute) override;
    void SendFXReturnGain(UBYTE fxReturn, UWORD word) override;
    void SendFXReturnMainOn(UBYTE fxReturn, bool on) override;
    void SendFXReturnMute(UBYTE fxReturn, bool mute) override;
    void SendFXReturnSendGain(UBYTE fxReturn, UBYTE mix, UWORD word) override;
    void SendFXReturnDCAGroupAssign(UBYTE fxReturn, UBYTE dca, bool on) override;
    void SendFXSendGain(UBYTE send, UWORD word) override;
    void SendFXSendMute(UBYTE send, bool mute) override;
    void SendFXSendDCAGroupAssign(UBYTE send, UBYTE dca, bool on) override;
    void SendSendLevel(sChannelStripKey source, sChannelStripKey destination, UWORD word);

private:
    struct sPendingValue
    {
        UBYTE mValue = 0;
        bool mChanged = false;
    };
    static constexpr int cNumberOfDCAs = 32;
    static constexpr int cNumberOfMixes = 64;
    // What MIDI has asked of one strip since the last tick.
    struct sPendingStrip
    {
        sPendingValue mMute;
        sPendingValue mFader;
        sPendingValue mMainOn;
        sPendingValue mDCA[cNumberOfDCAs];
        sPendingValue mSend[cNumberOfMixes];
    };
    struct sNRPNSelection
    {
        UBYTE mStrip = 0;
        UBYTE mParameter = 0;
    };

    // Points every linked mixer's feedback at the manager given (null to detach).
    void LinkMixers(cDedodUriMIDIManager* manager);
    // The pending entry of a strip; null for a strip that has none.
    sPendingStrip* PendingOf(sChannelStripKey key);
    void SetPending(sPendingValue& entry, UBYTE value);
    // Also on the paired main.
    void SetPendingFor(sChannelStripKey key, sPendingValue sPendingStrip::*member, UBYTE value);
    bool SetPendingDCA(sChannelStripKey key, UBYTE value);
    bool SetPendingSend(sChannelStripKey source, sChannelStripKey destination, UBYTE value);
    bool DataEntry(sChannelStripKey key, UBYTE parameter, UBYTE value, UBYTE channel, UBYTE strip);
    void UpdateSettingsFromMIDI();
    void CurrentSceneNumber(const cKVNetMessage& message);

    // System exclusive.
    int SysexLength() const;
    bool SysexNameOrColour(UBYTE type, int length);
    bool SysexPreamp(UBYTE type, int length);
    bool SysexSendLevel(int length);
    void SendSysexReply(UBYTE channel, UBYTE type, UBYTE number, const UBYTE* data, int length);
    cAnalogueInputDriverBase* PreampDriver(UBYTE preamp, UBYTE& socket) const;
    bool NameOrColourAccepted(sChannelStripKey key) const;

    // Feedback helpers.
    void SendMute(sChannelStripKey key, bool mute);
    void SendNRPN(sChannelStripKey key, UBYTE parameter, UBYTE value);
    // DCA membership: value 64 + dca when on, dca alone when off.
    void SendDCAAssign(sChannelStripKey key, UBYTE dca, bool on);
    sChannelStripKey MixKey(UBYTE mix) const;
    sChannelStripKey FXSendKey(UBYTE send) const;

    sDedodUriMIDIManagerLinks mLinks;
    std::unique_ptr<iDedodUriMIDIChannelNames> mOwnedNames;
    UWORD* mStartGuard;
    UBYTE* mStoredChannel;
    UWORD* mEndGuard;
    UBYTE mProgramBank = 0;
    sNRPNSelection mNRPN[2];
    bool mSettingsChanged = false;
    std::unique_ptr<sPendingStrip[]> mInputs;
    std::unique_ptr<sPendingStrip[]> mMixes;
    std::unique_ptr<sPendingStrip[]> mDCAStrips;
    std::unique_ptr<sPendingStrip[]> mFXSends;
    std::unique_ptr<sPendingStrip[]> mFXReturns;
    long long mClockTimes[cNumberOfClocks] = {};
    UBYTE mClockCount = 0;
    UBYTE mClockNext = 0;
    UWORD mTempo = 0;
    const iMillisecondClock* mClock;
};
