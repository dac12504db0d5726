// The channel mapper's default map, the routines that rebuild blocks of the
// channel map from the stored tables, and the fixed routing between the
// engine's internal ports. Every routine compares before it writes, so
// running one again on unchanged tables marks nothing dirty.

#include "DedodUri/Core/Patching/cChannelMapper.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Channels/cOutputPolarity.h"
#include "DedodUri/Core/Patching/iChannelMapperAudioCore.h"
#include "KVNet/Core/cTrace.h"

#include <algorithm>

namespace ChannelMapperConfigure
{

// Builds an entry that names an engine port and element directly, for routing that does not come
// from a stored sAudioSource. The muted flag is cleared explicitly, so the result does not depend
// on what the default constructor leaves there.
cChannelMapper::sChannelMap FixedEntry(UBYTE port, UWORD element)
{
    cChannelMapper::sChannelMap entry;
    entry.mMuted = 0;
    entry.mPortNumber = port;
    entry.mElement = element;
    return entry;
}

// Only the port is set. The element and the muted flag keep whatever sChannelMap's default
// construction gives them.
cChannelMapper::sChannelMap MutedEntry()
{
    cChannelMapper::sChannelMap entry;
    entry.mPortNumber = cChannelMapper::eMutedPort;
    return entry;
}

} // namespace ChannelMapperConfigure

// Fills the source tables and calls none of the Configure routines, so the new defaults take
// effect when the patch bays are rebuilt, as PatchEverything does.
void cChannelMapper::ConfigureDefaultMap()
{
    const sAudioSource none;
    for (int n = 0; n < cNumberOfInputs; ++n)
    {
        // The modulo wraps the default after 64 local inputs, so channel 70 starts on input 6, the
        // same one as channel 6. The virtual sources below run straight through without wrapping.
        mInputChannelSources[n] = sAudioSource(eAudioSourceDedodUriInput, UWORD(n % 64));
        mVirtualOutputSources[n] = sAudioSource(eAudioSourceVirtualSoundCheckFeed, UWORD(n));
        mVirtualInputSources[n] = sAudioSource(eAudioSourceVirtualSoundCheck, UWORD(n));
        mInputInsertReturn1Sources[n] = none;
        mInputInsertReturn2Sources[n] = none;
        mVirtualInputActive[n] = true;
        mVirtualOutputActive[n] = true;
    }
    *mVirtualSoundCheckPort = cVirtualPortGVOQA;
    StoreVirtualSoundCheckRange(0, cNumberOfInputs);

    const UWORD mixes = mMixerConfiguration.GetNumberOfMixes();
    for (int i = 0; i < cNumberOfLocalOutputs; ++i)
    {
        mLocalOutputSources[i] = none;
        // Outputs beyond the configured number of mixes keep the empty source assigned just above.
        if (i >= mixes)
            continue;
        const eAudioSourceType type =
            TranslateChannelStripTypeToAudioSourceType(mMixerConfiguration.GetChannelStripTypeFromMixNumber(UBYTE(i)));
        if (type == eAudioSourceNone)
            continue;
        UWORD number = mMixerConfiguration.GetChannelStripTypeNumberFromMixNumber(UBYTE(i));
        // Stereo strips are numbered by pair while sources are numbered by leg, so the number is
        // doubled and the parity of the mix picks the leg. Stereo strip 3 on mixes 10 and 11 gives
        // sources 6 and 7. This relies on the left leg sitting on an even mix number.
        if (mMixerConfiguration.IsMixChannelStereo(UBYTE(i)))
            number = UWORD(2 * number + i % 2);
        mLocalOutputSources[i] = sAudioSource(type, number);
    }

    for (int t = 0; t < eNumberOfMixTables; ++t)
    {
        // The mix tables differ in length, so each is cleared to its own size in cMixTableSize.
        for (int k = 0; k < cMixTableSize[t]; ++k)
        {
            MixExternalInputTable(eMixTable(t))[k] = none;
            MixInsertReturnTable(eMixTable(t))[k] = none;
        }
    }
    for (sAudioSource* table : {mIOModule1OutputSources, mIOModule2OutputSources, mIOModule3OutputSources})
        for (int n = 0; n < cNumberOfIOModuleOutputs; ++n)
            table[n] = none;
    for (int e = 0; e < cNumberOfGVOQOutputs; ++e)
        mGVOQOutputSources[e] = none;
    // The headphone pair carries the first two PAFL outputs by default. This must follow the loop
    // above, which would otherwise clear it again.
    mGVOQOutputSources[cGVOQHeadphoneOutput] = sAudioSource(eAudioSourcePAFLOutput, 0);
    mGVOQOutputSources[cGVOQHeadphoneOutput + 1] = sAudioSource(eAudioSourcePAFLOutput, 1);
    for (int n = 0; n < cNumberOfDravexOutputs; ++n)
    {
        mDravex1OutputSources[n] = none;
        mDravex2OutputSources[n] = none;
    }
    for (int n = 0; n < cNumberOfQOOutputs; ++n)
        mQOOutputSources[n] = none;
    *mTalkbackSource = none;
    for (int n = 0; n < cNumberOfExternalTalkToPAFL; ++n)
        mExternalTalkToPAFLSources[n] = none;
    // Rack inputs come in pairs, one pair per FX unit, and both inputs of a pair store the same
    // send: inputs 6 and 7 both get send 3. Which leg each one takes is settled in
    // ConfigureRackInputPatchBay.
    for (int j = 0; j < cNumberOfRackInputs; ++j)
        mRackInputSources[j] = sAudioSource(eAudioSourceFXSend, UWORD(j / 2));
    for (int n = 0; n < cNumberOfDynamicsUnits; ++n)
        mDynamicsUnitInputSources[n] = none;
}

// Rebuilds the whole map from the source tables, the virtual sound check port and the mixer
// configuration as they stand, so all of these must be set before the call.
void cChannelMapper::PatchEverything()
{
    ConfigureInputPatchBay();
    ConfigureInputInsertReturn1PatchBay();
    ConfigureInputInsertReturn2PatchBay();
    ConfigureDedodUriOutputPatchBay();
    ConfigureIOModule1OutputPatchBay();
    ConfigureIOModule2OutputPatchBay();
    ConfigureIOModule3OutputPatchBay();
    ConfigureGVOQOutputPatchBay();
    ConfigureDravex1OutputPatchBay();
    ConfigureDravex2OutputPatchBay();
    ConfigureQOOutputPatchBay();
    ConfigureMixExternalInputPatchBay();
    ConfigureMixInsertReturnPatchBay();
    ConfigureRackInputPatchBay();
    ConfigureFixedRouting();
    ConfigureTalkbackInput();
    CheckForLongReturnsSendsAndInsertedFX();
    ConfigureExternalTalkToPAFLPatchBay();
    ConfigureDynamicsInputs();
}

void cChannelMapper::ConfigureInputPatchBay()
{
    // The patched inputs start 128 entries into the input processor's block. The entries at its
    // start belong to the delay returns, which ConfigureDelays writes.
    const UWORD first = UWORD(GetChannelMapIndex(eInputProcessorPort) + 128);
    for (int n = 0; n < cNumberOfInputs; ++n)
    {
        // The choice is made per channel, so virtual and live inputs can be mixed. The stored live
        // source is left alone and is used again on the next rebuild once the channel is no longer
        // virtual.
        const sAudioSource& source = VirtualInputActive(UBYTE(n)) ? mVirtualInputSources[n] : mInputChannelSources[n];
        ConfigurePatchBay(source, UWORD(first + n), 0, false);
    }
}

// Gives the channel map index of a table's first entry; entry n of the table lies at that index
// plus n. A value without a case gets 0, which is an ordinary index and not an error mark, so a
// new table needs its own case.
UWORD cChannelMapper::OutputTablePlace(eOutputTable table) const
{
    switch (table)
    {
    case eInsertReturnATable:
        return UWORD(GetChannelMapIndex(eInputProcessorPort) + 512);
    case eInsertReturnBTable:
        return UWORD(GetChannelMapIndex(eInputProcessorPort) + 896);
    case eLocalOutputTable:
        return GetChannelMapIndex(eDedodUriIOPort);
    case eIOModule1OutputTable:
        return GetChannelMapIndex(eIOModule1Port);
    case eIOModule2OutputTable:
        return GetChannelMapIndex(eIOModule2Port);
    case eIOModule3OutputTable:
        return GetChannelMapIndex(eIOModule3Port);
    case eGVOQOutputTable:
        return GetChannelMapIndex(eGVOQPort);
    case eDravex1OutputTable:
        return GetChannelMapIndex(eDravexPort);
    case eDravex2OutputTable:
        return UWORD(GetChannelMapIndex(eDravexPort) + cNumberOfDravexOutputs);
    case eQOOutputTable:
        // Three tables share the Dravex port. This offset is fixed, while the second Dravex table
        // starts at cNumberOfDravexOutputs, so changing that constant moves the second table but
        // not this one.
        return UWORD(GetChannelMapIndex(eDravexPort) + 148);
    case eDynamicsInputTable:
        return GetChannelMapIndex(eDynamicsProcessorPort);
    }
    return 0;
}

void cChannelMapper::ConfigureInputInsertReturn1PatchBay()
{
    ConfigurePatchBay(mInputInsertReturn1Sources, cNumberOfInputs, OutputTablePlace(eInsertReturnATable), nullptr);
}

void cChannelMapper::ConfigureInputInsertReturn2PatchBay()
{
    ConfigurePatchBay(mInputInsertReturn2Sources, cNumberOfInputs, OutputTablePlace(eInsertReturnBTable), nullptr);
}

void cChannelMapper::ConfigureDedodUriOutputPatchBay()
{
    const UWORD first = OutputTablePlace(eLocalOutputTable);
    for (int n = 0; n < cNumberOfLocalOutputs; ++n)
    {
        // Polarity is looked up per output, which is why this bay is patched one entry at a time.
        // With no polarity object, nothing is inverted.
        const bool invert = mOutputPolarity && mOutputPolarity->GetLocalOutputPolarity(UBYTE(n));
        ConfigurePatchBay(mLocalOutputSources[n], UWORD(first + n), 0, invert);
    }
}

// virtualPort is the value of mVirtualSoundCheckPort that selects this module. With the port at 1,
// module 2 takes the virtual source on each active channel, while modules 1 and 3 are patched from
// their own tables throughout.
void cChannelMapper::PatchIOModuleOutputs(const sAudioSource* table, UWORD first, UBYTE virtualPort)
{
    const bool virtualPortHere = *mVirtualSoundCheckPort == virtualPort;
    for (int n = 0; n < cNumberOfIOModuleOutputs; ++n)
    {
        const bool runsVirtually = virtualPortHere && VirtualOutputActive(UBYTE(n));
        ConfigurePatchBay(runsVirtually ? *VirtualOutputSource(UBYTE(n)) : table[n], UWORD(first + n), 0, false);
    }
}

void cChannelMapper::ConfigureIOModule1OutputPatchBay()
{
    PatchIOModuleOutputs(mIOModule1OutputSources, OutputTablePlace(eIOModule1OutputTable), 0);
}

void cChannelMapper::ConfigureIOModule2OutputPatchBay()
{
    PatchIOModuleOutputs(mIOModule2OutputSources, OutputTablePlace(eIOModule2OutputTable), 1);
}

void cChannelMapper::ConfigureIOModule3OutputPatchBay()
{
    PatchIOModuleOutputs(mIOModule3OutputSources, OutputTablePlace(eIOModule3OutputTable), 2);
}

void cChannelMapper::ConfigureGVOQOutputPatchBay()
{
    const UWORD first = OutputTablePlace(eGVOQOutputTable);
    const UBYTE port = *mVirtualSoundCheckPort;
    // Only the routed outputs are patched here, whereas ConfigureDefaultMap clears all
    // cNumberOfGVOQOutputs table entries.
    for (int e = 0; e < cNumberOfRoutedGVOQOutputs; ++e)
    {
        const sAudioSource* source = &mGVOQOutputSources[e];
        // Holds the first output of the virtual block that contains e, or -1 when e lies outside
        // the selected block. A negative mark is needed because 0 could be a real block start.
        int block = -1;
        if (port == cVirtualPortGVOQA && e >= cGVOQVirtualBlockA && e < cGVOQVirtualBlockA + cGVOQVirtualBlockSize)
            block = cGVOQVirtualBlockA;
        else if (port == cVirtualPortGVOQB && e >= cGVOQVirtualBlockB && e < cGVOQVirtualBlockB + cGVOQVirtualBlockSize)
            block = cGVOQVirtualBlockB;
        // Subtracting the block start turns the output number into a virtual channel number, so
        // the first output of either block carries virtual channel 0. Inactive channels fall back
        // to the stored source.
        if (block >= 0 && VirtualOutputActive(UBYTE(e - block)))
            source = VirtualOutputSource(UBYTE(e - block));
        ConfigurePatchBay(*source, UWORD(first + e), 0, false);
    }
}

void cChannelMapper::ConfigureDravex1OutputPatchBay()
{
    ConfigurePatchBay(mDravex1OutputSources, cNumberOfDravexOutputs, OutputTablePlace(eDravex1OutputTable), nullptr);
}

void cChannelMapper::ConfigureDravex2OutputPatchBay()
{
    ConfigurePatchBay(mDravex2OutputSources, cNumberOfDravexOutputs, OutputTablePlace(eDravex2OutputTable), nullptr);
}

void cChannelMapper::ConfigureQOOutputPatchBay()
{
    ConfigurePatchBay(mQOOutputSources, cNumberOfQOOutputs, OutputTablePlace(eQOOutputTable), nullptr);
}

// Patches the external inputs or the insert returns of all mix tables. Within the mix processor's
// block, external inputs start at 64 and insert returns at 192; the entries from 0 belong to
// ConfigureDelays and those from 128 to ConfigureMixChannelInputs.
void cChannelMapper::PatchMixTables(bool externalInputs)
{
    const UWORD first = UWORD(GetChannelMapIndex(eMixProcessorPort) + (externalInputs ? 64 : 192));
    for (int t = 0; t < eNumberOfMixTables; ++t)
    {
        const eMixTable table = eMixTable(t);
        const sAudioSource* sources = externalInputs ? MixExternalInputTable(table) : MixInsertReturnTable(table);
        // The configured count is capped at the table size so that the loop cannot read past the
        // table. Table entries beyond the count are not patched.
        const UBYTE count = std::min<UBYTE>(ConfiguredMixCount(table), UBYTE(cMixTableSize[t]));
        for (UBYTE k = 0; k < count; ++k)
        {
            // Tables are indexed by strip within a type, but the map is indexed by mix, so k must
            // be translated first. A result outside the mixes is skipped, since first + m would
            // land beyond this block.
            const UBYTE m = mMixerConfiguration.GetNumberOfMixChannel(MixTableStripType(table), k);
            if (m >= cNumberOfMixes)
                continue;
            // The last mix has no neighbour for a right leg, so the stereo flag is dropped there.
            PatchStereoDestination(sources[k], UWORD(first + m), IsStereoMixTable(table) && m + 1 < cNumberOfMixes);
        }
    }
}

void cChannelMapper::ConfigureMixExternalInputPatchBay()
{
    PatchMixTables(true);
}

void cChannelMapper::ConfigureMixInsertReturnPatchBay()
{
    PatchMixTables(false);
}

// Sources other than FX sends, and sends on mono units, are patched with leg 0. With 2 mono and 3
// stereo sends, inputs 0 to 3 use leg 0, inputs 4 to 9 alternate between legs 0 and 1, and a send
// stored on input 10 or above is replaced by an empty source. Input 7 takes leg 1 even if its
// stored send is number 0.
void cChannelMapper::ConfigureRackInputPatchBay()
{
    const UWORD first = GetChannelMapIndex(eFXPort);
    const int mono = mMixerConfiguration.mNumberOfMonoFXSends;
    const int stereo = mMixerConfiguration.mNumberOfStereoFXSends;
    for (int j = 0; j < cNumberOfRackInputs; ++j)
    {
        // The leg rule goes by the unit's number, not the send's: stored
        // patches rely on it.
        const int unit = j / 2;
        const sAudioSource& source = mRackInputSources[j];
        if (source.mSourceType != eAudioSourceFXSend || unit < mono)
            ConfigurePatchBay(source, UWORD(first + j), 0, false);
        else if (unit < mono + stereo)
            ConfigurePatchBay(source, UWORD(first + j), UBYTE(j % 2), false);
        else
            ConfigurePatchBay(sAudioSource(), UWORD(first + j), 0, false);
    }
}

// The two stereo pairs take monitor entries 2 and 3, and 6 and 7. They interleave with the PAFL
// inputs at 0, 1, 4 and 5, and talkback follows at 8.
void cChannelMapper::ConfigureExternalTalkToPAFLPatchBay()
{
    const UWORD first = GetChannelMapIndex(eMonitorDSPPort);
    PatchStereoDestination(mExternalTalkToPAFLSources[0], UWORD(first + 2), true);
    PatchStereoDestination(mExternalTalkToPAFLSources[1], UWORD(first + 6), true);
}

void cChannelMapper::ConfigureDynamicsInputs()
{
    ConfigurePatchBay(mDynamicsUnitInputSources, cNumberOfDynamicsUnits, OutputTablePlace(eDynamicsInputTable),
                      nullptr);
}

void cChannelMapper::ConfigureTalkbackInput()
{
    ConfigurePatchBay(*mTalkbackSource, UWORD(GetChannelMapIndex(eMonitorDSPPort) + 8), 0, false);
}

// Lays out the mix DSP's inputs as consecutive blocks. Inputs come first with four tap points
// each, so tap 2 of input 5 is entry 22. The groups from 512 to 551 follow, then the mixes with
// four taps each from 552, and two groups of four at 808 and 812. The offsets are literals, so
// resizing one block means moving those after it.
void cChannelMapper::ConfigureMixerInputs()
{
    using namespace ChannelMapperConfigure;
    const UWORD a = GetChannelMapIndex(eMixDSPPort);
    auto tap = [this](UWORD index, const sInputSource& row, int number) {
        // A row of the tap table covers a limited run of elements. A number past its end would
        // address an element outside that run, so the entry is muted and logged instead.
        if (number >= row.mNumberOfElements)
        {
            KV_ERR("Source number out of range, InputSource.mPortNumber = %d, i = %d, "
                   "InputSource.mNumberOfElements = %d",
                   row.mPortNumber, number, row.mNumberOfElements);
            SetChannelMap(index, MutedEntry());
            return;
        }
        SetChannelMap(index, FixedEntry(row.mPortNumber, UWORD(row.mOffset + number)));
    };
    for (int j = 0; j < cNumberOfInputs; ++j)
        for (int t = 0; t < 4; ++t)
            tap(UWORD(a + 4 * j + t), INPUT_PROCESSOR_MIX_SOURCE_POINTS[t], j);
    for (int t = 0; t < 4; ++t)
        SetChannelMap(UWORD(a + 512 + t), FixedEntry(eInputProcessorPort, UWORD(128 + 256 * t)));
    // Takes the first two elements of each group of eight on the FX port: k = 0 to 5 gives
    // elements 0, 1, 8, 9, 16 and 17. The 16 groups end at 127, and the next loop continues from
    // 128.
    for (int k = 0; k < 32; ++k)
        SetChannelMap(UWORD(a + 516 + k), FixedEntry(eFXPort, UWORD(8 * (k / 2) + k % 2)));
    for (int t = 0; t < 4; ++t)
        SetChannelMap(UWORD(a + 548 + t), FixedEntry(eFXPort, UWORD(128 + t)));
    for (int k = 0; k < cNumberOfMixes; ++k)
        for (int t = 0; t < 4; ++t)
            tap(UWORD(a + 552 + 4 * k + t), MIX_PROCESSOR_MIX_SOURCE_POINTS[t], k);
    for (int t = 0; t < 4; ++t)
        SetChannelMap(UWORD(a + 808 + t), FixedEntry(eMixProcessorPort, UWORD(64 + 128 * t)));
    for (int t = 0; t < 4; ++t)
        SetChannelMap(UWORD(a + 812 + t), FixedEntry(eDynamicsProcessorPort, UWORD(64 + 128 * t)));
}

// Feeds each mix DSP output into the mix processor entry of the same number, between the external
// inputs at 64 and the insert returns at 192.
void cChannelMapper::ConfigureMixChannelInputs()
{
    const UWORD first = UWORD(GetChannelMapIndex(eMixProcessorPort) + 128);
    for (int j = 0; j < cNumberOfMixes; ++j)
        SetChannelMap(UWORD(first + j), ChannelMapperConfigure::FixedEntry(eMixDSPPort, UWORD(j)));
}

void cChannelMapper::ConfigureHeadphoneOutput()
{
    const UWORD first = GetChannelMapIndex(eDedodUriIOPort);
    SetChannelMap(UWORD(first + 32), ChannelMapperConfigure::FixedEntry(eMonitorDSPPort, 2));
    SetChannelMap(UWORD(first + 33), ChannelMapperConfigure::FixedEntry(eMonitorDSPPort, 3));
}

// Routes each input and mix out to the delay unit and back. An entry sits at its destination and
// names its source, so each path needs two entries, and both must use the same delay element or a
// channel would return as another one.
void cChannelMapper::ConfigureDelays()
{
    using ChannelMapperConfigure::FixedEntry;
    const UWORD delay = GetChannelMapIndex(eDelayUnitPort);
    const UWORD input = GetChannelMapIndex(eInputProcessorPort);
    const UWORD mix = GetChannelMapIndex(eMixProcessorPort);
    for (int i = 0; i < cNumberOfInputs; ++i)
    {
        SetChannelMap(UWORD(delay + i), FixedEntry(eInputProcessorPort, UWORD(i)));
        SetChannelMap(UWORD(input + i), FixedEntry(eDelayUnitPort, UWORD(i)));
    }
    // Mixes occupy two separate runs of delay entries: mixes 0 to 31 from 128, and mixes 32 to 63
    // from 192.
    for (int i = 0; i < 32; ++i)
    {
        SetChannelMap(UWORD(delay + 128 + i), FixedEntry(eMixProcessorPort, UWORD(i)));
        SetChannelMap(UWORD(delay + 192 + i), FixedEntry(eMixProcessorPort, UWORD(32 + i)));
    }
    // Mirrors the split above on the way back. Mix 31 returns from element 159 and mix 32 from
    // element 192, because 160 + 32 equals the second run's start.
    for (int i = 0; i < cNumberOfMixes; ++i)
        SetChannelMap(UWORD(mix + i), FixedEntry(eDelayUnitPort, UWORD(i < 32 ? 128 + i : 160 + i)));
}

void cChannelMapper::ConfigureMonitorDSPPAFLInputs()
{
    static constexpr UWORD cDestinations[4] = {0, 1, 4, 5};
    const UWORD first = GetChannelMapIndex(eMonitorDSPPort);
    for (int n = 0; n < 4; ++n)
    {
        const sAudioSource pafl(eAudioSourcePAFLOutput, UWORD(n));
        // The source is validated before its mix number is looked up. A PAFL output that fails
        // gets a muted entry, so no earlier routing lingers at that destination.
        const sChannelMap entry = ValidateMixTypeAndNumber(pafl)
                                      ? ChannelMapperConfigure::FixedEntry(eMixDSPPort, GetNumberOfMixChannel(pafl))
                                      : ChannelMapperConfigure::MutedEntry();
        SetChannelMap(UWORD(first + cDestinations[n]), entry);
    }
}

void cChannelMapper::ConfigureFixedRouting()
{
    ConfigureMixerInputs();
    ConfigureMixChannelInputs();
    ConfigureHeadphoneOutput();
    ConfigureDelays();
    ConfigureMonitorDSPPAFLInputs();
}

// Derives the short send, short return and inserted flags of each FX unit, then publishes them to
// the audio core and the subscribers. Only the first rack input of a pair is examined, so input 2u
// decides for unit u.
void cChannelMapper::CheckForLongReturnsSendsAndInsertedFX()
{
    for (int u = 0; u < cNumberOfFXUnits; ++u)
    {
        const sAudioSource& input = mRackInputSources[2 * u];
        const bool insertSend = IsInsertSend(input);
        mFXHasShortSend[u] = input.mSourceType == eAudioSourceFXSend;
        mFXIsInserted[u] = insertSend;
        mFXHasShortReturn[u] = !insertSend;
    }
    // Runs after the loop, which assigns the short return flags afresh and would overwrite earlier
    // results, and before the flags are published below.
    CheckForLongReturnsAndOutputsSourcedFromFX();
    for (int u = 0; u < cNumberOfFXUnits; ++u)
    {
        // Without an audio core the subscribers are still informed. The inserted flag goes to the
        // core only.
        if (mAudioCore)
        {
            mAudioCore->FXHasShortReturn(UBYTE(u), mFXHasShortReturn[u]);
            mAudioCore->FXHasShortSend(UBYTE(u), mFXHasShortSend[u]);
            mAudioCore->FXIsInserted(UBYTE(u), mFXIsInserted[u]);
        }
        // Method numbers are consecutive per unit, so unit 3 reports on eFirstShortReturnMethod +
        // 3.
        InformSubscribersUBYTE(UWORD(eFirstShortReturnMethod + u), BoolToUBYTE(mFXHasShortReturn[u]));
        InformSubscribersUBYTE(UWORD(eFirstShortSendMethod + u), BoolToUBYTE(mFXHasShortSend[u]));
    }
}
