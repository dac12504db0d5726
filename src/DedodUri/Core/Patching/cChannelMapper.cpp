/*
 * Turns stored audio sources into entries of a channel map that tells the router which port and
 * element feed each destination and which gain applies. ConfigurePatchBay resolves a source to a
 * port, an element and a coefficient, and SetChannelMap stores the result and marks it dirty only
 * when the route changed. FillChannelMapAddresses and GetChannelMapIndex walk the same port table,
 * so an index and its address agree only while both count rows alike. The source tables lie in
 * battery-backed storage, and the base class reads the same memory through its own pointers.
 * Storage must therefore be allocated, and the mixer configuration fetched, before anything is
 * patched.
 */
#include "DedodUri/Core/Patching/cChannelMapper.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Channels/cOutputPolarity.h"
#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Core/Patching/iChannelMapperAudioCore.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"

#include <QRecursiveMutex>

// Stored tables are read back as raw memory after a restart, so these sizes are part of the
// storage format. A size change would shift every table that follows.
static_assert(sizeof(sAudioSource) == 8, "a stored source is the type in 4 bytes, the number in 2 and 2 of padding");
static_assert(sizeof(eVirtualSoundCheckMode) == 4, "the stored mode takes 4 bytes");
static_assert(sizeof(bool) == 1, "the stored flags take a byte each");
// The span of 642 - 130 = 512 entries holds 256 pairs, each a gain at the even index and its
// negated twin at the odd index after it.
static_assert(cChannelMapper::cFirstDravexCoefficient == 130 && cChannelMapper::cEndOfGainedCoefficients == 642,
              "the gained inputs' coefficients");

namespace ChannelMapperModel
{

// Where a source lies in the router, as ConfigurePatchBay resolves it.
struct sResolvedSource
{
    // The defaults describe silence. A case in ConfigurePatchBay that calls no UseRange keeps this
    // port, and the finished entry is then marked muted.
    UBYTE mPort = cChannelMapper::eMutedPort;
    // One element together with element 0 lets an unresolved source pass the range check, so it
    // reaches the muting step instead of being rejected.
    UWORD mNumberOfElements = 1;
    UWORD mElementBase = 0;
    UWORD mElement = 0; // within the range
    // Index 0 is the shared unity gain, used by every source without a gain of its own; its
    // inverted twin is index 1.
    UWORD mCoefficientIndex = 0;
};

// The element is stored unchecked. ConfigurePatchBay compares it with the range size once, after
// its switch, for all kinds of source.
void UseRange(sResolvedSource& resolved, const cChannelMapper::sInputSource& range, UWORD element)
{
    resolved.mPort = range.mPortNumber;
    resolved.mElementBase = range.mOffset;
    resolved.mNumberOfElements = range.mNumberOfElements;
    resolved.mElement = element;
}

// The index must be 0 to 2 and is not checked here. One caller subtracts the first IO module kind
// from the source type, which needs the three kinds to be numbered in a row; the other tests the
// port first.
const cChannelMapper::sInputSource& IOModuleInputs(int which)
{
    static constexpr const cChannelMapper::sInputSource* cModules[] = {
        &cChannelMapper::IO_MODULE_1_INPUTS, &cChannelMapper::IO_MODULE_2_INPUTS, &cChannelMapper::IO_MODULE_3_INPUTS};
    return *cModules[which];
}

} // namespace ChannelMapperModel

constexpr cChannelMapper::sChannelMapPort cChannelMapper::mSequenceRAMDefinition[];
constexpr cChannelMapper::sInputSource cChannelMapper::INPUT_PROCESSOR_MIX_SOURCE_POINTS[];
constexpr cChannelMapper::sInputSource cChannelMapper::MIX_PROCESSOR_MIX_SOURCE_POINTS[];

// The order of the steps matters: addresses and gains first, then the stored tables, then the
// configurations, then the default map if storage is not valid, and patching last, since it reads
// all of these.
cChannelMapper::cChannelMapper(cNonVolatileStorageManager& storage, iChannelMapperAudioCore* audioCore,
                               cDravexStatusManager* expanderStatus,
                               const cDedodUriSceneSafesOrRecallFilter& sceneUpdateFilter,
                               const iMixerConfigurationSource* configuration)
    : cChannelMapperBase(ChannelMapperProtocol::cName, cNumberOfParameters, true)
    , mChannelMapMutex(new QRecursiveMutex)
    , mCoeffRAMMutex(new QRecursiveMutex)
    , mAudioCore(audioCore)
    , mDravexStatusManager(expanderStatus)
    , mSceneSafesFilter(sceneUpdateFilter)
    , mConfigurationSource(configuration)
{
    FillChannelMapAddresses();
    {
        // The coefficient table is filled under the same mutex that guards it later, and every
        // entry is marked dirty so that the whole table counts as not yet written out.
        QMutexLocker lock(mCoeffRAMMutex.get());
        for (sCoeffRAMEntry& entry : mCoeffRAM)
        {
            entry.mCoefficient = cUnityGain;
            entry.mDirty = true;
        }
        // Every gained input's twin starts as the negation of its unity gain,
        // so an inverted destination is inverted before the first gain arrives.
        mCoeffRAM[1].mCoefficient = cInvertedUnityGain;
        // Starts at the first odd index and steps by two, so only the twins are negated. Index 1
        // lies before this run and is set separately above.
        for (int twin = cFirstDedodUriCoefficient + 1; twin < cEndOfGainedCoefficients; twin += 2)
            mCoeffRAM[twin].mCoefficient = cInvertedUnityGain;
        mCoeffRAMDirty = true;
    }

    // Must precede everything that touches a source table or a stored flag, because those pointers
    // are set here.
    AllocateStoredTables(storage);
    mOutputPolarity = new cOutputPolarity(storage, this);

    // The mix counts and the mix channel lookups depend on the configuration, so it has to be in
    // place before the default map is built and patched.
    mMixerConfiguration = CurrentMixerConfiguration();
    mInputConfiguration = CurrentInputStereoConfiguration();

    // The first ticks mute, set and unmute every external input.
    for (int m = 0; m < cNumberOfMixes; ++m)
        RequestExternalInputChange(UBYTE(m));

    // Wrong guard words mean that the tables hold no usable contents, so defaults replace them.
    // The guards are written after the defaults, so a start that is cut short in between is
    // treated as invalid again next time.
    if (!storage.AreSentinelsCorrect(mStartSentinel, cStartSentinel, mEndSentinel, cEndSentinel, GetName()))
    {
        ConfigureDefaultMap();
        for (int m = 0; m < cNumberOfMixes; ++m)
        {
            mTalkbackAssign[m] = false;
            mSignalGeneratorAssign[m] = false;
        }
        *mStartSentinel = cStartSentinel;
        *mEndSentinel = cEndSentinel;
    }
    // The base answers the virtual sound-check questions from its own copies.
    StoreVirtualSoundCheckRange(*mVirtualSoundCheckRangeStart, *mVirtualSoundCheckRangeEnd);
    // Passing the stored value back to the store method looks circular, but it loads the base's
    // copy from storage. The range is handled the same way just above.
    StoreVirtualSoundCheckMode(*mVirtualSoundCheckModeStored);

    // Runs for restored and default tables alike, since the channel map itself is rebuilt at each
    // start. The change marks cleared below would otherwise report this first patching as scene
    // changes.
    PatchEverything();
    mTrackingChanges = false;
    for (bool& flag : mSceneUpdateDirty)
        flag = false;
}

cChannelMapper::~cChannelMapper()
{
    // Unregisters while the polarity object still exists, so that nothing reaches this object
    // through its registration once the helper is deleted.
    Unregister();
    delete mOutputPolarity;
}

// The source given to the constructor wins, then the global identification object, then built-in
// defaults. A null global stays null through the cast, so the last test covers both pointers.
sMixerConfigurationSettings cChannelMapper::CurrentMixerConfiguration() const
{
    const iMixerConfigurationSource* source =
        mConfigurationSource ? mConfigurationSource : static_cast<const iMixerConfigurationSource*>(gYKIdentification);
    return source ? source->GetMixerConfiguration() : sMixerConfigurationSettings::Default();
}

sIPStereoConfigurationData cChannelMapper::CurrentInputStereoConfiguration() const
{
    const iMixerConfigurationSource* source =
        mConfigurationSource ? mConfigurationSource : static_cast<const iMixerConfigurationSource*>(gYKIdentification);
    return source ? sIPStereoConfigurationData(source->GetInputStereoConfiguration()) : sIPStereoConfigurationData();
}

// Each request carries only a size, so a table is known by nothing but its turn in this sequence.
// Reordering, inserting or resizing an allocation makes existing storage be read as the wrong
// tables. The sentinels must stay first and last to enclose them all.
void cChannelMapper::AllocateStoredTables(cNonVolatileStorageManager& storage)
{
    // The count is in sources, not bytes: at 8 bytes each, the single talkback source takes 8
    // bytes.
    auto sources = [&storage](int count) {
        return static_cast<sAudioSource*>(storage.AllocateBBSRAM(count * sizeof(sAudioSource)));
    };
    auto flags = [&storage](int count) { return static_cast<bool*>(storage.AllocateBBSRAM(count)); };

    mStartSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mInputChannelSources = sources(cNumberOfInputs);
    mVirtualInputSources = sources(cNumberOfInputs);
    mInputInsertReturn1Sources = sources(cNumberOfInputs);
    mInputInsertReturn2Sources = sources(cNumberOfInputs);
    // Holds the addresses of the member pointers so that the loops below can fill them. The order
    // must be that of eMixTable, because the same index selects the table size.
    sAudioSource** externalInputs[eNumberOfMixTables] = {
        &mMonoGroupExternalInputSources,   &mStereoGroupExternalInputSources, &mMonoAuxExternalInputSources,
        &mStereoAuxExternalInputSources,   &mMainExternalInputSources,        &mMonoMatrixExternalInputSources,
        &mStereoMatrixExternalInputSources};
    sAudioSource** insertReturns[eNumberOfMixTables] = {
        &mMonoGroupInsertReturnSources,   &mStereoGroupInsertReturnSources, &mMonoAuxInsertReturnSources,
        &mStereoAuxInsertReturnSources,   &mMainInsertReturnSources,        &mMonoMatrixInsertReturnSources,
        &mStereoMatrixInsertReturnSources};
    // Two separate loops, so that all external input tables lie before all insert return tables.
    // Merging them would interleave the two groups in storage.
    for (int t = 0; t < eNumberOfMixTables; ++t)
        *externalInputs[t] = sources(cMixTableSize[t]);
    for (int t = 0; t < eNumberOfMixTables; ++t)
        *insertReturns[t] = sources(cMixTableSize[t]);
    mLocalOutputSources = sources(cNumberOfLocalOutputs);
    mTalkbackSource = sources(1);
    mRackInputSources = sources(cNumberOfRackInputs);
    mExternalTalkToPAFLSources = sources(cNumberOfExternalTalkToPAFL);
    mIOModule1OutputSources = sources(cNumberOfIOModuleOutputs);
    mIOModule2OutputSources = sources(cNumberOfIOModuleOutputs);
    mIOModule3OutputSources = sources(cNumberOfIOModuleOutputs);
    mGVOQOutputSources = sources(cNumberOfGVOQOutputs);
    mDravex1OutputSources = sources(cNumberOfDravexOutputs);
    mDravex2OutputSources = sources(cNumberOfDravexOutputs);
    mQOOutputSources = sources(cNumberOfQOOutputs);
    mTalkbackAssign = flags(cNumberOfMixes);
    mSignalGeneratorAssign = flags(cNumberOfMixes);
    mVirtualOutputSources = sources(cNumberOfOutputs);
    mVirtualSoundCheckPort = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mVirtualInputActive = flags(cNumberOfInputs);
    mVirtualOutputActive = flags(cNumberOfOutputs);
    mVirtualSoundCheckRangeStart = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mVirtualSoundCheckRangeEnd = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mVirtualSoundCheckModeStored =
        static_cast<eVirtualSoundCheckMode*>(storage.AllocateBBSRAM(sizeof(eVirtualSoundCheckMode)));
    mDynamicsUnitInputSources = sources(cNumberOfDynamicsUnits);
    mEndSentinel = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));

    // What the base reads.
    mInputChannelSource = mInputChannelSources;
    // The base gets pointers to the same storage and not copies, so a change to a table is visible
    // to it at once.
    mVirtualInputSource = mVirtualInputSources;
    mInputInsertASource = mInputInsertReturn1Sources;
    mInputInsertBSource = mInputInsertReturn2Sources;
    for (int t = 0; t < eNumberOfMixTables; ++t)
    {
        mExternalSource[t] = *externalInputs[t];
        mInsertSource[t] = *insertReturns[t];
    }
    mOutputSource = mVirtualOutputSources;
    // The flags are viewed as bytes, which works because a bool is asserted to take one byte.
    mVirtualInputFlags = reinterpret_cast<const UBYTE*>(mVirtualInputActive);
    mVirtualOutputFlags = reinterpret_cast<const UBYTE*>(mVirtualOutputActive);
}

// Gives each channel map entry its router address, counting entries through the port table row by
// row.
void cChannelMapper::FillChannelMapAddresses()
{
    // Row 17 takes the first two elements of each FX unit's eight, row 19 the
    // monitor DSP's inputs by their element list.
    static constexpr UWORD cMonitorElements[] = {16, 17, 18, 19, 24, 25, 26, 27, 28};
    int index = 0;
    for (int row = 0; row < mNumberOfChannelMapPorts; ++row)
    {
        const sChannelMapPort& port = mSequenceRAMDefinition[row];
        for (int i = 0; i < port.mNumberOfElements; ++i, ++index)
        {
            // Surplus entries are traced and skipped, but the index goes on counting, so each
            // entry past the end gives its own trace and nothing is written outside the array.
            if (index >= cChannelMapSize)
            {
                KV_ERR("ChannelMap size exceeded!");
                continue;
            }
            int element = i;
            // For the FX port, i = 0, 1, 2, 3, 4 gives elements 0, 1, 8, 9, 16. For the monitor
            // DSP, i = 4 gives 24, and positions beyond the list keep their own number.
            if (port.mPort == eFXPort)
                element = 8 * (i / 2) + (i % 2);
            else if (port.mPort == eMonitorDSPPort)
                element = i < int(std::size(cMonitorElements)) ? cMonitorElements[i] : i;
            mChannelMapAddress[index] =
                UWORD(cFirstAddress + cPortAddressSpacing * port.mPort + port.mBaseAddress + port.mStride * element);
        }
    }
}

// Returns the index of the port's first entry, which is the sum of the element counts of the rows
// before it. If rows of 8 and 4 elements came first, the result would be 12. A port with several
// rows yields its first one.
UWORD cChannelMapper::GetChannelMapIndex(eChannelMapperPorts port) const
{
    UWORD index = 0;
    for (int row = 0; row < mNumberOfChannelMapPorts; ++row)
    {
        if (mSequenceRAMDefinition[row].mPort == port)
            return index;
        index = UWORD(index + mSequenceRAMDefinition[row].mNumberOfElements);
    }
    // A port without a row yields the total of all rows, which is the index just past the last
    // entry and belongs to no port.
    KV_ERR("ChannelMapperPort- %d, Not found!", port);
    return index;
}

// Routes one source to one map entry. The offset is added to the source number, so a caller can
// reach a neighbouring channel without changing the stored source.
void cChannelMapper::ConfigurePatchBay(const sAudioSource& source, UWORD index, UBYTE offset, bool invert)
{
    using namespace ChannelMapperModel;
    if (index >= cChannelMapSize)
    {
        KV_ERR("Channel map index out of range: %d", index);
        return;
    }
    const int type = source.mSourceType;
    UWORD n = UWORD(source.mSourceNumber + offset);
    sResolvedSource resolved;
    bool mutes = false;
    switch (type)
    {
    case eAudioSourceDedodUriInput:
        UseRange(resolved, DEDODURI_INPUTS, n);
        // Computed before the element is checked, which does no harm because an element out of
        // range leaves the method before the index is used.
        resolved.mCoefficientIndex = UWORD(cFirstDedodUriCoefficient + 2 * n);
        break;
    case eAudioSourceGVOQInput:
        UseRange(resolved, GVOQ_INPUTS, n);
        break;
    case eAudioSourceIOModule1Input:
    case eAudioSourceIOModule2Input:
    case eAudioSourceIOModule3Input:
        UseRange(resolved, IOModuleInputs(type - eAudioSourceIOModule1Input), n);
        break;
    case eAudioSourceDravex1Input:
        UseRange(resolved, DRAVEX1_INPUTS, n);
        // Input 3 of the first Dravex gets 130 + 2 * 3 = 136, with 137 as its inverted twin. The
        // second Dravex continues the same run after the first one's inputs.
        resolved.mCoefficientIndex = UWORD(cFirstDravexCoefficient + 2 * n);
        break;
    case eAudioSourceDravex2Input:
        UseRange(resolved, DRAVEX2_INPUTS, n);
        resolved.mCoefficientIndex = UWORD(cFirstDravexCoefficient + 2 * (cInputsPerDravex + n));
        break;
    case eAudioSourceDirectOutput:
        UseRange(resolved, INPUT_PROCESSOR_DIRECT_OUTS, n);
        break;
    case eAudioSourceInsertSend1:
        UseRange(resolved, INPUT_PROCESSOR_INSERT_SEND1, n);
        break;
    case eAudioSourceInsertSend2:
        UseRange(resolved, INPUT_PROCESSOR_INSERT_SEND2, n);
        break;
    case eAudioSourcePAFLOutput:
        if (n <= 3)
        {
            // The four monitor buses are not contiguous among the elements: 0, 1, 2, 3 map to 2,
            // 3, 10, 11.
            UseRange(resolved, MONITOR_AUDIO_SOURCES, UWORD(n < 2 ? n + 2 : n + 8));
            break;
        }
        // PAFL buses from 4 on are mix buses.
        [[fallthrough]];
    case eAudioSourceMonoGroupOutput:
    case eAudioSourceStereoGroupOutput:
    case eAudioSourceMonoAuxOutput:
    case eAudioSourceStereoAuxOutput:
    case eAudioSourceMainOutput:
    case eAudioSourceMonoMatrixOutput:
    case eAudioSourceStereoMatrixOutput:
    case eAudioSourceMonoGroupInsertSend:
    case eAudioSourceStereoGroupInsertSend:
    case eAudioSourceMonoAuxInsertSend:
    case eAudioSourceStereoAuxInsertSend:
    case eAudioSourceMainInsertSend:
    case eAudioSourceMonoMatrixInsertSend:
    case eAudioSourceStereoMatrixInsertSend:
    {
        // Works on a copy, because the next call replaces the number within the mix type by a
        // mixer channel number. The range must be fetched before that number is read.
        sAudioSource mix(source.mSourceType, n);
        const sInputSource range = DetermineInputSourceFromMixAudioSource(mix);
        UseRange(resolved, range, mix.mSourceNumber);
        break;
    }
    case eAudioSourceFXUnitOutput:
        // The outputs are elements 2 and 3 of each group of eight: n = 0, 1, 2, 3 gives 2, 3, 10,
        // 11, and n = 5 gives 19.
        UseRange(resolved, FX_OUTPUTS, UWORD(8 * (n / 2) + 2 + n % 2));
        break;
    case eAudioSourceFXSend:
    {
        // A send that the configuration does not have would read another bus: muted instead.
        sAudioSource send = source;
        // The send is checked and converted without the offset, which is added to the resulting
        // channel. Adding it earlier would select a different send instead of the neighbouring
        // channel.
        if (ValidateMixTypeAndNumber(send))
            UseRange(resolved, MIXER_OUTPUTS, UWORD(GetNumberOfMixChannel(send) + offset));
        break;
    }
    case eAudioSourceMonoWedgeOutput:
        UseRange(resolved, MONITOR_AUDIO_SOURCES, UWORD(4 + n));
        break;
    case eAudioSourceStereoIEMOutput:
        UseRange(resolved, MONITOR_AUDIO_SOURCES, UWORD(6 + n));
        break;
    case eAudioSourceFPGASignalGenerator:
        UseRange(resolved, FPGA_SIG_GEN, n);
        break;
    case eAudioSourceMixDSPOutput:
        UseRange(resolved, MIXER_OUTPUTS, n);
        break;
    case eAudioSourceDelayUnitOutput:
        UseRange(resolved, DELAY_UNIT, n);
        break;
    case eAudioSourceMonitorDSPSend:
        // Number 9 ignores the offset, so offsets 0 and 1 both read element 9, while number 8 with
        // offset 1 also arrives there.
        UseRange(resolved, MONITOR_AUDIO_SOURCES, UWORD(source.mSourceNumber == 9 ? 9 : n));
        break;
    case eAudioSourceVirtualSoundCheck:
    {
        // The stored port chooses the range when the patch is made, so changing it takes effect
        // only once the affected destinations are patched again. A value matching none of the
        // branches leaves the source muted.
        const UBYTE port = *mVirtualSoundCheckPort;
        if (port <= 2)
            UseRange(resolved, ChannelMapperModel::IOModuleInputs(port), n);
        else if (port == cVirtualPortGVOQA)
            UseRange(resolved, {eGVOQPort, 44, 512}, n);
        else if (port == cVirtualPortGVOQB)
            UseRange(resolved, {eGVOQPort, 172, 512}, n);
        break;
    }
    case eAudioSourceDynamicsUnitOutput:
        UseRange(resolved, DYNAMICS_PROCESSOR_OUTPUTS, n);
        break;
    case eAudioSourceSerialIOOutput:
        UseRange(resolved, SERIAL_IO_OUTPUTS, n);
        break;
    case eAudioSourceNone:
        // A stray number is only traced; the destination is muted all the same.
        if (source.mSourceNumber != 0)
            KV_ERR("Forcing Muted audio source to 0 from %d", source.mSourceNumber);
        mutes = true;
        break;
    case eAudioSourceMixOutput:
    case eAudioSourceMixInsertSend:
        KV_ERR("Audio Source Type NYI - %d", type);
        mutes = true;
        break;
    default:
        // Unused kinds (31, 32), the virtual sound-check feed (40) and
        // anything past the last kind mute their destination; any number they
        // carry is ignored, so the destination never stays on an old source.
        mutes = true;
        break;
    }

    // An element outside its range leaves the map entry untouched, so the destination keeps its
    // earlier route. This differs from an unknown source type, which mutes it. The element is
    // still relative to the range here; the base is added further down.
    if (!mutes && resolved.mElement >= resolved.mNumberOfElements)
    {
        KV_ERR("Source number out of range, AudioSource.mSourceType = %d, InputSource.mPortNumber = %d, "
               "AudioSource.mSourceNumber = %d, InputSource.mNumberOfElements = %d",
               type, resolved.mPort, resolved.mElement, resolved.mNumberOfElements);
        return;
    }
    if (mutes)
        resolved = sResolvedSource();

    sChannelMap entry;
    // Inversion is done by choosing the odd twin: input 3 of the first Dravex moves from 136 to
    // 137, and a source without its own gain from 0 to 1.
    entry.mCoefficientIndex = UWORD(resolved.mCoefficientIndex + (invert ? 1 : 0));
    entry.mMuted = (mutes || resolved.mPort == eMutedPort) ? 1 : 0;
    entry.mInvert = invert ? 1 : 0;
    entry.mPortNumber = resolved.mPort;
    entry.mElement = UWORD(resolved.mElementBase + resolved.mElement);
    SetChannelMap(index, entry);
}

// Patches consecutive sources to consecutive entries: first 10 with count 3 fills 10, 11 and 12. A
// null invert array means that none is inverted; otherwise it needs at least count flags.
void cChannelMapper::ConfigurePatchBay(const sAudioSource* sources, UWORD count, UWORD first, const bool* invert)
{
    for (UWORD i = 0; i < count; ++i)
        ConfigurePatchBay(sources[i], UWORD(first + i), 0, invert && invert[i]);
}

// An unchanged route returns early and is not marked dirty, so patching everything again leaves
// only real differences to be written out.
void cChannelMapper::SetChannelMap(UWORD index, const sChannelMap& entry)
{
    if (index >= cChannelMapSize)
    {
        KV_ERR("Channel map index out of range: %d", index);
        return;
    }
    // Only the pump thread writes entries, so the unlocked compare is safe.
    if (mChannelMap[index].SameRoute(entry))
        return;
    QMutexLocker lock(mChannelMapMutex.get());
    sChannelMap& stored = mChannelMap[index];
    // The copy also overwrites the dirty mark, so the mark must be set after it. The map-wide flag
    // shows that at least one entry is waiting.
    stored = entry;
    stored.mDirty = 1;
    mChannelMapDirty = true;
}

// Also changes its argument: on return the number is a mixer channel within the returned range. A
// mix that the configuration lacks gives number 0 with the default source.
cChannelMapper::sInputSource cChannelMapper::DetermineInputSourceFromMixAudioSource(sAudioSource& source) const
{
    if (!ValidateMixTypeAndNumber(source))
    {
        source.mSourceNumber = 0;
        return DEFAULT_SOURCE;
    }
    const eAudioSourceType type = source.mSourceType;
    source.mSourceNumber = GetNumberOfMixChannel(source);
    // The comparison relies on the insert send kinds being numbered in a row from mono group to
    // stereo matrix.
    const bool insertSend = type >= eAudioSourceMonoGroupInsertSend && type <= eAudioSourceStereoMatrixInsertSend;
    return insertSend ? MIX_PROCESSOR_INSERT_SEND : MIX_PROCESSOR_OUTPUTS;
}

cChannelMapper::sInputSource cChannelMapper::DetermineInputSourceFromFXSendSource(sAudioSource& source,
                                                                                  int offset) const
{
    // The offset is removed before the lookup and added back to the channel: number 5 with offset
    // 1 looks up send 4 and returns the channel after it. Nothing is validated here, and a number
    // below the offset would wrap.
    sAudioSource send(source.mSourceType, UWORD(source.mSourceNumber - offset));
    source.mSourceNumber = UWORD(offset + GetNumberOfMixChannel(send));
    return MIXER_OUTPUTS;
}

// A virtual output names an input channel, and the result is the source patched to that channel.
// The pointer is never null and leads into the stored tables, so it shows later changes.
const sAudioSource* cChannelMapper::VirtualOutputSource(UBYTE output) const
{
    if (output >= cNumberOfOutputs)
    {
        KV_ERR("Virtual output out of range: %d", output);
        return &mVirtualOutputSources[0];
    }
    const sAudioSource& entry = mVirtualOutputSources[output];
    if (entry.mSourceType == eAudioSourceNone)
        return &entry;
    // Checked before the number is used as an index into the input table. An invalid number
    // returns the entry itself, not translated to an input's source.
    if (entry.mSourceNumber >= cNumberOfInputs)
    {
        KV_ERR("Virtual output %d names input channel %d", output, entry.mSourceNumber);
        return &mVirtualOutputSources[output];
    }
    return &mInputChannelSources[entry.mSourceNumber];
}

// Writes the stored value and the base's copy together. Setting only one would make the answers
// differ from what is restored after a restart.
void cChannelMapper::StoreVirtualSoundCheckMode(eVirtualSoundCheckMode mode)
{
    *mVirtualSoundCheckModeStored = mode;
    mVirtualSoundCheckMode = mode;
}

void cChannelMapper::StoreVirtualSoundCheckRange(UBYTE start, UBYTE end)
{
    *mVirtualSoundCheckRangeStart = start;
    *mVirtualSoundCheckRangeEnd = end;
    // The arguments are passed by value, so the constructor can hand in the stored bytes
    // themselves.
    mVirtualRangeStart = start;
    mVirtualRangeEnd = end;
}

// The array must follow the order of eMixTable. An index past the last table yields null, which
// callers have to check before use.
sAudioSource* cChannelMapper::MixExternalInputTable(eMixTable table) const
{
    sAudioSource* const tables[eNumberOfMixTables] = {
        mMonoGroupExternalInputSources,   mStereoGroupExternalInputSources, mMonoAuxExternalInputSources,
        mStereoAuxExternalInputSources,   mMainExternalInputSources,        mMonoMatrixExternalInputSources,
        mStereoMatrixExternalInputSources};
    return table < eNumberOfMixTables ? tables[table] : nullptr;
}

sAudioSource* cChannelMapper::MixInsertReturnTable(eMixTable table) const
{
    sAudioSource* const tables[eNumberOfMixTables] = {mMonoGroupInsertReturnSources,   mStereoGroupInsertReturnSources,
                                                      mMonoAuxInsertReturnSources,     mStereoAuxInsertReturnSources,
                                                      mMainInsertReturnSources,        mMonoMatrixInsertReturnSources,
                                                      mStereoMatrixInsertReturnSources};
    return table < eNumberOfMixTables ? tables[table] : nullptr;
}

// Says how many mixes of a type the current configuration has, which is separate from the fixed
// size of the stored table. An unknown table counts as empty.
UBYTE cChannelMapper::ConfiguredMixCount(eMixTable table) const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    switch (table)
    {
    case eMonoGroupTable:
        return c.mNumberOfMonoGroups;
    case eStereoGroupTable:
        return c.mNumberOfStereoGroups;
    case eMonoAuxTable:
        return c.mNumberOfMonoAuxes;
    case eStereoAuxTable:
        return c.mNumberOfStereoAuxes;
    case eMainTable:
        // Main is counted in mix channels, unlike the other types, whose counts are taken from the
        // configuration as they stand.
        return c.GetNumberOfMainMixChannels();
    case eMonoMatrixTable:
        return c.mNumberOfMonoMatrices;
    case eStereoMatrixTable:
        return c.mNumberOfStereoMatrices;
    default:
        return 0;
    }
}

// Main is not treated as stereo here, which fits its being counted by channel.
bool cChannelMapper::IsStereoMixTable(eMixTable table)
{
    return table == eStereoGroupTable || table == eStereoAuxTable || table == eStereoMatrixTable;
}

eChannelStripType cChannelMapper::MixTableStripType(eMixTable table)
{
    // Indexed by eMixTable, so a new mix table needs its strip type at the same position.
    static constexpr eChannelStripType cTypes[eNumberOfMixTables] = {
        eChannelStripMonoGroup, eChannelStripStereoGroup, eChannelStripMonoAux,     eChannelStripStereoAux,
        eChannelStripMain,      eChannelStripMonoMatrix,  eChannelStripStereoMatrix};
    return table < eNumberOfMixTables ? cTypes[table] : eChannelStripNone;
}

// Returns a copy, so callers cannot alter the stored patch through it. A unit out of range is
// traced and gives a default-constructed source.
sAudioSource cChannelMapper::GetDynamicsInputSource(UBYTE unit) const
{
    if (unit >= cNumberOfDynamicsUnits)
    {
        KV_ERR("Dynamics unit out of range: %d", unit);
        return sAudioSource();
    }
    return mDynamicsUnitInputSources[unit];
}

sAudioSource cChannelMapper::GetPersonalMixerChannelSource(UBYTE channel) const
{
    // The channel indexes the QO output table directly, so that table's size is the limit.
    if (channel >= cNumberOfQOOutputs)
    {
        KV_ERR("Personal mixer channel out of range: %d", channel);
        return sAudioSource();
    }
    return mQOOutputSources[channel];
}
