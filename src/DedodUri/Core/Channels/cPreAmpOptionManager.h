#pragma once

// "PreAmp Option Manager": for each of the 128 inputs, whether its preamp is
// operated from the surface ("Preamp On Surface"), kept in battery-backed
// storage. When a flag changes, the input's preamp controls are re-linked
// through the channel selector, when one is attached; without one only the
// flag changes.

#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"
#include "DedodUri/Protocol/PreampOptionProtocol.h"
#include "KVNet/Core/cNetObject.h"

class cNonVolatileStorageManager;

// What the option manager needs from the channel selectors: an input's
// mic-pre links taken away (remove 1) or made again (remove 0), the same call
// the channel mapper makes when it repatches an input.
class iPreAmpOptionSelector
{
public:
    virtual ~iPreAmpOptionSelector() = default;
    virtual void LinkInputMicPre(UBYTE input, UBYTE remove) = 0;
};

class cPreAmpOptionManager : public cNetObject, public iAudioCorePreampOptions
{
public:
    static constexpr int cNumberOfInputs = PreampOptionProtocol::cNumberOfInputs;
    enum eMethod : UWORD
    {
        C_ALL_ON = PreampOptionProtocol::cAllOnCommand,   // byte: non-zero turns every input's flag on
        C_ALL_OFF = PreampOptionProtocol::cAllOffCommand, // byte: non-zero turns every input's flag off
        // + n: bool byte, input n's flag
        P_FIRST_INPUT = ParameterFamily::Base(PreampOptionProtocol::eOnSurface),
    };
    static constexpr UWORD cFirstSentinel = 0x54BA;
    static constexpr UWORD cSecondSentinel = 0x3C4D;

    explicit cPreAmpOptionManager(cNonVolatileStorageManager& storage);
    ~cPreAmpOptionManager() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // Clears the flags of inputs first and first + 1 and tells them, without re-linking.
    void ResetStereoPair(UBYTE firstInput) override;
    bool GetInputPreAmpTrimOnSurface(UBYTE input) const override;

    // Not owned; the channel selector manager sets itself here while it lives.
    // Null leaves the links alone.
    void SetChannelSelector(iPreAmpOptionSelector* selector) { mChannelSelector = selector; }

private:
    void SetFlag(UBYTE input, bool on);
    void SetAll(bool on);
    void InformFlag(UBYTE input);

    iPreAmpOptionSelector* mChannelSelector = nullptr;
    UWORD* mSentinel1 = nullptr;
    UBYTE* mFlags = nullptr;
    UWORD* mSentinel2 = nullptr;
};
