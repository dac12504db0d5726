#pragma once

// "MIDI MMC Mediator": turns six transport switches into MIDI Machine
// Control commands (F0 7F <device> 06 <command> F7) on its MMC output, which
// the engine root links to the "MIDI Manager"'s off-node input, so that every
// MIDI-over-TCP client receives them. The device identifier is the MIDI
// channel, which follows the engine's MIDI channel.

#include "DedodUri/Core/Engine/iYKBoxPart.h"
#include "DedodUri/Protocol/MIDIManagerProtocol.h"
#include "KVNet/Core/cNetObject.h"

class cMIDIMMCMediatorNetObj : public cNetObject, public iYKBoxPart
{
public:
    static constexpr const char* cName = MIDIMMCMediatorProtocol::cName;
    static constexpr UWORD cNumberOfParameters = 8;

    enum eMethod : UWORD
    {
        // UBYTE: not 0 sends the command.
        M_MIDI_MMC_MEDIATOR_PLAY = PARAMETER_BASE,
        M_MIDI_MMC_MEDIATOR_PAUSE,
        M_MIDI_MMC_MEDIATOR_STOP,
        M_MIDI_MMC_MEDIATOR_FAST_FORWARD,
        M_MIDI_MMC_MEDIATOR_REWIND,
        M_MIDI_MMC_MEDIATOR_RECORD_STROBE,
        // MIDI bytes: the MMC output, never an input.
        M_MIDI_MMC_MEDIATOR_OFF_NODE_MESSAGE,
        // UBYTE 0..15: the device identifier.
        M_MIDI_MMC_MEDIATOR_MIDI_CHANNEL,
    };

    static constexpr UBYTE cMaxMIDIChannel = 15;
    static constexpr int cMMCMessageLength = 6;

    cMIDIMMCMediatorNetObj();
    ~cMIDIMMCMediatorNetObj() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Informs the MMC output of one command for the current device.
    void SendOffNodeMIDIMessage(UBYTE command);
    // Stores a channel; one above 15 is traced and stored as 0.
    void SetMIDIChannelNumber(UBYTE channel);
    UBYTE GetMIDIChannelNumber() const { return mMIDIChannel; }

private:
    UBYTE mMIDIChannel = 0;
};
