#pragma once

// How "DCA Levels and Mutes" and the mixers reach each other. The DCA object
// pushes DCA levels, mutes and PAFL selections into every mixer that applies
// them and asks them about their members; the mixers call back whenever a
// channel PAFL is selected, so the PAFL bus rules are decided in one place.
// Each side is optional: an absent mixer is skipped.

#include "AES-Standards/ParameterConversions.h"

// What every mixer that applies DCAs offers: input, FX return, FX send and mix mixer.
class iDCAMixer
{
public:
    virtual ~iDCAMixer() = default;

    virtual void SetDCAGroupGain(UBYTE dca, GAIN gain) = 0;
    virtual void SetDCAGroupMute(UBYTE dca, bool mute) = 0;
    virtual void SetDCAGroupPAFLState(UBYTE dca, UBYTE bus, bool on) = 0;
    // Clears every channel PAFL of the bus; force writes and reports even
    // what is already clear.
    virtual void CancelPAFLs(UBYTE bus, bool force) = 0;
    // Some channel listens on the bus (directly or through a selected DCA).
    virtual bool GetGlobalPAFLActive(UBYTE bus) const = 0;
};

// The mixers whose channels are inputs (input mixer, FX return mixer).
class iDCAInputSideMixer : public iDCAMixer
{
public:
    virtual void SetAFLMode(bool afl, UBYTE bus) = 0;
    virtual bool AreAnyInputsInDCAGroup(UBYTE dca) const = 0;
};

// The output-side mixers keep their own PAFL selections, which an input-side
// selection stashes and brings back.
class iDCAOutputSideMixer : public iDCAMixer
{
public:
    virtual void StashAndClearMixPAFLS(UBYTE bus) = 0;
    virtual void RestoreMixPAFLS(UBYTE bus) = 0;
};

class iDCAFXSendMixer : public iDCAOutputSideMixer
{
public:
    virtual void SetAFLMode(bool afl, UBYTE bus) = 0;
};

class iDCAMixMixer : public iDCAOutputSideMixer
{
public:
    virtual void SetInputAFLMode(bool afl, UBYTE bus) = 0;
    virtual void SetOutputAFLMode(bool afl, UBYTE bus) = 0;
    virtual bool AreAnyGroupsInDCAGroup(UBYTE dca) const = 0;
    // Some group or mono FX send (the mix mixer's input side) listens on the bus.
    virtual bool GetGroupPAFLActive(UBYTE bus) const = 0;
    // Whether the mains feed the bus while nothing else is listened to.
    virtual void SetDefaultMainPAFL(UBYTE bus, bool on) = 0;
    // The next status recall turns the default main PAFL back on for every bus.
    virtual void SetRestoreDefaultMainPAFL() = 0;
};

class iDCAMonitorMixer
{
public:
    virtual ~iDCAMonitorMixer() = default;
    virtual void SetPFLTrim(UBYTE bus) = 0;
    virtual void ControlMonitorChannels(bool wedge, bool iem) = 0;
};

// MIDI feedback of DCA levels and mutes.
class iDCAMIDIFeedback
{
public:
    virtual ~iDCAMIDIFeedback() = default;
    virtual void SendDCAGain(UBYTE dca, UWORD word) = 0;
    virtual void SendDCAMute(UBYTE dca, bool mute) = 0;
};

// What a mixer asks of the DCA object when one of its channels changes its
// PAFL selection or DCA membership.
class iPAFLArbiter
{
public:
    virtual ~iPAFLArbiter() = default;

    // A channel PAFL is about to be selected on the bus: stash (input side)
    // the output PAFLs, and clear the bus when it is exclusive.
    virtual void CancelPAFLs(bool stash, UBYTE bus) = 0;
    // An output-side selection drops the stash instead of restoring it.
    virtual void CancelPAFLOverride(UBYTE bus) = 0;
    virtual void ControlMonitorChannels(bool wedge, bool iem) = 0;
    // Recomputes the PAFL-active indication of the bus, or of every bus in use.
    virtual void SetPAFLActiveLEDS(UBYTE bus) = 0;
    virtual void SetPAFLActiveLEDS() = 0;
};
