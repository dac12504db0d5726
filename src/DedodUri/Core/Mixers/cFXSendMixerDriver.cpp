/*
 * Creates the FX send mixer and converts the gains it calculates into coefficient words in the Y
 * memory of the FX DSP cores. The mixer calls back with levels, and a per-unit short-send flag
 * decides whether they are used. When that flag changes, the mixer is asked to write the unit's
 * words again, since the driver keeps no levels itself.
 */
#include "DedodUri/Core/Mixers/cFXSendMixerDriver.h"

#include "DedodUri/Core/Mixers/cDCALevelsAndMutes.h"
#include "DedodUri/Core/Mixers/cFXSendMixer.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Core/Processors/cDSPManager.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

#include <algorithm>

cFXSendMixerDriver::cFXSendMixerDriver(cNonVolatileStorageManager& storage, iAudioCoreDCAs* dcas,
                                       const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                                       const cDedodUriSceneSafesOrRecallFilter& updateFilter, cDSPManager* dsp,
                                       const sMixerConfigurationSettings& configuration)
    : cFXSendMixerDriver(storage, dcas ? static_cast<iPAFLArbiter*>(dcas->GetDCALevelsAndMutes()) : nullptr,
                         recallFilter, updateFilter, dsp, configuration)
{
    // The delegated constructor has finished by now, so mMixer exists and can be handed over.
    mDCALevelsAndMutes = dcas ? dcas->GetDCALevelsAndMutes() : nullptr;
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->AttachFXSendMixer(mMixer);
}

cFXSendMixerDriver::cFXSendMixerDriver(cNonVolatileStorageManager& storage, iPAFLArbiter* dcas,
                                       const cDedodUriSceneSafesOrRecallFilter& recallFilter,
                                       const cDedodUriSceneSafesOrRecallFilter& updateFilter, cDSPManager* dsp,
                                       const sMixerConfigurationSettings& configuration)
    : mDSP(dsp)
{
    // Every unit starts fed by its own FX send bus.
    std::fill(std::begin(mShortSend), std::end(mShortSend), true);
    // The mixer's constructor already writes through this driver, so the flags above must be
    // filled before it is created.
    mMixer = new cFXSendMixer(storage, this, dcas, recallFilter, updateFilter, configuration);
    SetAudioObject(mMixer);
}

cFXSendMixerDriver::~cFXSendMixerDriver()
{
    // The DCA object outlives the mixers; it must not call a deleted one.
    if (mDCALevelsAndMutes)
        mDCALevelsAndMutes->AttachFXSendMixer(nullptr);
    DestroyAudioObject();
}

void cFXSendMixerDriver::SetFXSendGain(UBYTE send, GAIN level)
{
    if (send >= cNumberOfFXUnits)
        return;
    ULONG word = 0;
    // A unit that is not short gets the 0 dB word whatever the send's level or mute. A short one
    // gets the level less the headroom, or a plain 0 below the lowest level.
    if (!mShortSend[send])
        word = ULONG(COEFF_LOOKUP.GetCoeffSd23(SWORD(-cSendHeadroom), 0, 0));
    else if (level >= cLowestSendLevel)
        word = ULONG(COEFF_LOOKUP.GetCoeffSd23(SWORD(level - cSendHeadroom), 0, 0));
    WritePair(send, cYBaseAddress + cSendOffset, word);
}

void cFXSendMixerDriver::SetFXSendPAFL(UBYTE send, UBYTE bus, GAIN level)
{
    if (send >= cNumberOfFXUnits)
        return;
    if (bus >= 2)
    {
        KV_ERR("Invalid PAFLNumber(%d) for FX sends", bus);
        return;
    }
    ULONG word = 0;
    // The tap carries a level only while the unit is fed by its own send; otherwise the word stays
    // 0.
    if (mShortSend[send] && level >= cLowestPAFLLevel)
        word = ULONG(COEFF_LOOKUP.GetCoeffSd23(SWORD(level - cPAFLHeadroom), 0, 0));
    WritePair(send, cYBaseAddress + cPAFLOffset[bus], word);
}

void cFXSendMixerDriver::WritePair(UBYTE send, ULONG address, ULONG word)
{
    // Two sends share a core, so sends 10 and 11 are both on core 5. Without a DSP manager or core
    // the write is dropped.
    cDSPM5637x* core = mDSP ? mDSP->GetFxDSP(UBYTE(send / 2)) : nullptr;
    if (!core)
        return;
    // The two sends of a core sit side by side, each with its pair of words.
    const ULONG first = address + 2 * (send % 2);
    // Both words of the pair get the same value; for send 11 they lie at address + 2 and address +
    // 3.
    core->WriteULONGYMem(first, word);
    core->WriteULONGYMem(first + 1, word);
}

void cFXSendMixerDriver::TurnOnShortSend(UBYTE unit, bool isShort)
{
    if (unit >= cNumberOfFXUnits)
    {
        KV_ERR("Short send of FX unit %d, which does not exist", unit);
        return;
    }
    // An unchanged state causes no writes to the DSP.
    if (mShortSend[unit] == isShort)
        return;
    mShortSend[unit] = isShort;
    // Not short, the send word is the 0 dB word and the taps are silent.
    mMixer->WriteSendWords(unit);
}

void cFXSendMixerDriver::NewMixerConfiguration()
{
    mMixer->NewMixerConfiguration();
}

void cFXSendMixerDriver::MutePAFLBuss(bool mute, UBYTE bus)
{
    mMixer->MutePAFLBuss(mute, bus);
}
