#pragma once

// "Virtual Sound Check Input Channel %02d - Intermediate": presents the
// channel mapper's virtual sound check switch of an input (live source or
// recorded playback) to the clients. For a stereo pair it keeps the right
// input's switch in step with the left one: a change of the left switch is
// sent on to the right, and a right switch that differs is put back.

#include "DedodUri/Core/AudioCore/iAudioCorePart.h"
#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cNetObject.h"

class cVirtualSoundCheckIntermediate : public cNetObject, public iAudioCorePart
{
public:
    static constexpr UWORD P_SWITCH = PARAMETER_BASE + 0;         // this input's switch, bool byte
    static constexpr UWORD P_PARTNER_SWITCH = PARAMETER_BASE + 1; // the right input's switch
    static constexpr UWORD cNumberOfParameters = 2;
    // The channel mapper's switch of input n is its parameter cMapperFirstSwitch + n.
    static constexpr UWORD cMapperFirstSwitch = ParameterFamily::Base(ChannelMapperProtocol::eVirtualInputActive);

    // input: the 0-based input (the left one of a stereo pair).
    cVirtualSoundCheckIntermediate(const char* name, UBYTE input, bool stereo);
    ~cVirtualSoundCheckIntermediate() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    bool GetSwitch() const { return mSwitch; }
    UBYTE GetInput() const { return mInput; }
    bool IsStereo() const { return mStereo; }

private:
    void InformSwitch(UWORD method);

    UBYTE mInput;
    bool mStereo;
    bool mSwitch = false;
};
