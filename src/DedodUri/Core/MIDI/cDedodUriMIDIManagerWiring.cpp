/*
 * Builds a MIDI manager for an audio core by collecting the objects it acts on through the core's
 * mixer, DCA and preamp drivers. Names and colours go through a small adapter that forwards each
 * call to the core. The factory fills the links first, then constructs the manager with them, and
 * last hands it the adapter to own. Whatever the core cannot supply stays null in the links.
 */
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Hardware/iAudioCoreHardwareParts.h"
#include "DedodUri/Core/MIDI/cDedodUriMIDIManager.h"
#include "DedodUri/Core/Mixers/cFXReturnMixerDriver.h"
#include "DedodUri/Core/Mixers/cFXSendMixerDriver.h"
#include "DedodUri/Core/Mixers/cInputMixerDriver.h"
#include "DedodUri/Core/Mixers/cMixMixerDriver.h"

namespace DedodUriMIDIWiring
{
// The audio core's names and colours as the MIDI manager asks for them.
class cAudioCoreChannelNames : public iDedodUriMIDIChannelNames
{
public:
    explicit cAudioCoreChannelNames(cAudioCoreQZ& core)
        : mCore(core)
    {
    }
    const char* GetChannelName(eChannelStripType type, UBYTE number) override
    {
        return mCore.GetChannelName(type, number);
    }
    void SetChannelName(eChannelStripType type, UBYTE number, const char* name) override
    {
        mCore.SetChannelName(type, number, name);
    }
    UBYTE GetChannelColour(eChannelStripType type, UBYTE number) override
    {
        return mCore.GetChannelColour(type, number);
    }
    void SetChannelColour(eChannelStripType type, UBYTE number, UBYTE colour) override
    {
        mCore.SetChannelColour(type, number, colour);
    }

private:
    // Not owned: the core must outlive this adapter, and so the manager that owns it.
    cAudioCoreQZ& mCore;
};
}

cDedodUriMIDIManager* cDedodUriMIDIManager::CreateForAudioCore(const char* name, cAudioCoreQZ& core,
                                                               cNonVolatileStorageManager& storage)
{
    sDedodUriMIDIManagerLinks links;
    // The cast gives null both for an absent mixer and for one behind another driver class, so the
    // link is then left null.
    if (auto* driver = dynamic_cast<cInputMixerDriver*>(core.GetInputMixer()))
        links.mInputMixer = driver->GetInputMixer();
    if (auto* driver = dynamic_cast<cMixMixerDriver*>(core.GetMixMixer()))
        links.mMixMixer = driver->GetMixMixer();
    if (auto* driver = dynamic_cast<cFXMixerDriver*>(core.GetFXReturnMixer()))
        links.mFXReturnMixer = driver->GetMixer();
    if (auto* driver = dynamic_cast<cFXSendMixerDriver*>(core.GetFXSendMixer()))
        links.mFXSendMixer = driver->GetMixer();
    if (iAudioCoreDCAs* dcas = core.GetDCAs())
        links.mDCAs = dcas->GetDCALevelsAndMutes();
    // The address of the core's own configuration is kept, so the manager sees later changes to
    // it.
    links.mConfiguration = &core.GetMixerConfiguration();
    if (iAudioCoreAnalogueInputDriver* preamps = core.GetMicPreDriver())
        links.mMicPreDriver = preamps->GetAnalogueInputDriver();
    if (iAudioCoreAnalogueInputDriver* preamps = core.GetExpanderAnalogueInput())
        links.mExpanderPreDriver = preamps->GetAnalogueInputDriver();
    auto* names = new DedodUriMIDIWiring::cAudioCoreChannelNames(core);
    links.mNames = names;
    auto* manager = new cDedodUriMIDIManager(name, links, storage);
    // The links hold only a plain pointer to the adapter; this is what ties its lifetime to the
    // manager.
    manager->mOwnedNames.reset(names);
    return manager;
}
