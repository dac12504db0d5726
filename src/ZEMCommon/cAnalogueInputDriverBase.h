#pragma once

// Base of every preamp driver: one cAnalogueInput per socket, the hardware
// writes of the derived driver, and the calls of the recall filter and the
// MIDI manager routed to the socket's object.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Hardware/cUSBDriverBase.h"

class cAnalogueInput;

// One row of the mic-preamp gain table: the analogue stage's gain code and
// the digital trim that makes up the rest, in 1/256 dB.
struct sMicPreLookup
{
    UBYTE mGainCode;
    SWORD mTrim;
};

class cAnalogueInputDriverBase : public cUSBDriverBase
{
public:
    static constexpr int cNumberOfMicPreGains = 61;
    // Indexed by the gain in whole dB, 0 to 60.
    static const sMicPreLookup MIC_PRE_LOOKUP[cNumberOfMicPreGains];
    // The row of a gain: 0 below 0 dB, 60 above 60 dB, else the whole dB.
    static int MicPreLookupIndex(GAIN gain);

    explicit cAnalogueInputDriverBase(cUSBManager* manager);
    ~cAnalogueInputDriverBase() override;

    // Hardware writes of the derived driver.
    virtual void SetGain(UBYTE socket, GAIN gain) = 0;
    virtual void SetPad(UBYTE socket, UBYTE pad) = 0;
    virtual void SetPhPwr(UBYTE socket, UBYTE phantom) = 0;
    // The input is muted around a pad or phantom switch; the default has no mute.
    virtual void MuteInput(UBYTE socket);
    virtual void UnMuteInput(UBYTE socket);
    virtual void SetHardwareOffline(bool offline) = 0;
    // The socket's object; null for a socket the driver does not have.
    virtual cAnalogueInput* GetAnalogueInput(UBYTE socket) const = 0;

    void SetRecallFilter(UBYTE socket, bool safe);
    // The MIDI manager's; a socket the driver does not have changes nothing.
    void MIDISetGain(UBYTE socket, GAIN gain);
    void MIDISetPad(UBYTE socket, bool pad);
    void MIDISetPhPwr(UBYTE socket, bool phantom);
    bool GetPad(UBYTE socket) const;
    bool GetPhantomPower(UBYTE socket) const;

private:
    cAnalogueInput* Socket(UBYTE socket, const char* what) const;
};
