// The audio core's mix side and its rebuilds for new mixer and input stereo
// configurations.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/cAudioCorePartFactory.h"
#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/AudioCore/cAudioCoreName.h"
#include "DedodUri/Core/Processors/cFPGAMixer.h"
#include "KVNet/Core/cTrace.h"

#include <algorithm>

namespace
{
// Also serves as a marker: BuildMixLayout compares a slot's mTypeName with this array by address,
// not by text, so an unused mix has to be given this constant and not a literal that reads the
// same.
constexpr char cAudioCoreMixUnused[] = "Unused";
constexpr char cAudioCoreMixLeft[] = "Left";
constexpr char cAudioCoreMixRight[] = "Right";
constexpr char cAudioCoreMixNoSide[] = "";
// Takes the type name, a number counted from one and the side; createSelect in CreateMixChannels
// adds the one to its zero-based number.
constexpr char cAudioCoreSendSelectFormat[] = "Send Source Select, %s %02d %s";
}

// Turns mMixerConfiguration into a flat list of mix sides in mix-number order. CreateMixChannels
// and CreateMixIntermediates each call it, and agree on which mix is which only because both read
// the same configuration; it must not change between the two calls.
void cAudioCoreQZ::BuildMixLayout(std::vector<sMixSlot>& mixSlots) const
{
    using namespace AudioCore;
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    int mix = 0;
    bool overflow = false;
    // Hands out mix numbers in call order, so the zero that callers put in mMixNumber is only a
    // placeholder. Once cNumberOfMixes slots exist, further ones are dropped and noted in
    // overflow, which keeps every mMixNumber a valid index into mMixChannels.
    auto add = [&](sMixSlot slot) {
        if (mix >= cNumberOfMixes)
        {
            overflow = true;
            return;
        }
        slot.mMixNumber = UBYTE(mix++);
        // Unused channels have no count of their own, so the mix number stands in as type number
        // and keeps them distinct: an FX send that lands on mix 4 gets type number 4.
        if (slot.mTypeName == cAudioCoreMixUnused)
            slot.mTypeNumber = slot.mMixNumber;
        mixSlots.push_back(slot);
    };
    // A type of its own name, with or without send-source selects.
    auto addType = [&](UBYTE count, const char* typeName, bool stereo, int nameColour, bool select) {
        const char* selectType = select ? typeName : nullptr;
        for (UBYTE i = 0; i < count; ++i)
        {
            if (!stereo)
            {
                add({0, typeName, i, cAudioCoreMixNoSide, nameColour, selectType, i, cAudioCoreMixNoSide, false, true,
                     false, true});
                continue;
            }
            add({0, typeName, i, cAudioCoreMixLeft, nameColour, selectType, i, cAudioCoreMixLeft, false, true, true,
                 true});
            // Only the left side carries the name and colour manager, since both sides share one
            // strip; -1 becomes a null manager in CreateMixChannels. The right side has to follow
            // its left directly, because safeOf finds the left mix as this number minus one.
            add({0, typeName, i, cAudioCoreMixRight, -1, selectType, i, cAudioCoreMixRight, false, true, true, false});
        }
    };
    // FX sends hold mix numbers with "Unused" channels; their selects come first.
    auto addFXSends = [&](UBYTE count, const char* selectType, bool stereo, UBYTE firstFXSend) {
        for (UBYTE i = 0; i < count; ++i)
        {
            // FX sends are numbered across both kinds, mono first. With two mono FX sends, the
            // first stereo one has i = 0 and firstFXSend = 2, giving FX send 2 on both of its
            // sides.
            const SBYTE fxSend = SBYTE(firstFXSend + i);
            if (!stereo)
            {
                add({0, cAudioCoreMixUnused, 0, cAudioCoreMixNoSide, -1, selectType, i, cAudioCoreMixNoSide, true,
                     false, false, true, fxSend});
                continue;
            }
            add({0, cAudioCoreMixUnused, 0, cAudioCoreMixNoSide, -1, selectType, i, cAudioCoreMixLeft, true, false,
                 true, true, fxSend});
            add({0, cAudioCoreMixUnused, 0, cAudioCoreMixNoSide, -1, selectType, i, cAudioCoreMixRight, true, false,
                 true, false, fxSend});
        }
    };
    auto addMain = [&](UBYTE typeNumber, bool stereo, bool rightNamed) {
        if (!stereo)
        {
            add({0, "Main", typeNumber, cAudioCoreMixNoSide, eNameColourMain, "Main", typeNumber, cAudioCoreMixNoSide,
                 false, true, false, true});
            return;
        }
        add({0, "Main", typeNumber, cAudioCoreMixLeft, eNameColourMain, "Main", typeNumber, cAudioCoreMixLeft, false,
             true, true, true});
        // The right side gets a name and colour manager only for type number 4 of the surround
        // mode, where addMain is called with rightNamed true; the stereo pair with type number 0
        // is named through its left side alone.
        add({0, "Main", typeNumber, cAudioCoreMixRight, rightNamed ? eNameColourMain : -1, "Main", typeNumber,
             cAudioCoreMixRight, false, true, true, false});
    };

    // The order of these calls defines the mix numbers and, through the selects, the send slots.
    // With two mono groups, one stereo group and one mono FX send, the groups take mixes 0 and 1,
    // the stereo group 2 and 3, and the FX send mix 4. Moving a call renumbers all that follows it
    // and shifts where stored state is looked for.
    addType(c.mNumberOfMonoGroups, "Mono Group", false, eNameColourMonoGroup, true);
    addType(c.mNumberOfStereoGroups, "Stereo Group", true, eNameColourStereoGroup, true);
    addFXSends(c.mNumberOfMonoFXSends, "Mono FX", false, 0);
    addType(c.mNumberOfMonoAuxes, "Mono Aux", false, eNameColourMonoAux, true);
    addFXSends(c.mNumberOfStereoFXSends, "Stereo FX", true, c.mNumberOfMonoFXSends);
    addType(c.mNumberOfStereoAuxes, "Stereo Aux", true, eNameColourStereoAux, true);

    const int mode = c.mMainMixMode;
    const bool mainStereo = c.mMainLRStereo;
    // The range tests rely on the order of the main mix enumerators: each larger mode adds its
    // channels to those of the smaller ones. A mode outside the range creates no main channels at
    // all.
    if (mode >= eMainMixLR && mode <= eMainMix51Surround)
    {
        // A stereo pair uses type number 0 for both sides and leaves 1 out, whereas two mono
        // channels use 0 and 1. Either way two mixes are taken, and the following main channels
        // keep type numbers 2 and 3.
        if (mainStereo)
            addMain(0, true, false);
        else
        {
            addMain(0, false, false);
            addMain(1, false, false);
        }
    }
    if (mode >= eMainMixLRMsum && mode <= eMainMix51Surround)
    {
        addMain(2, false, false);
        addMain(3, false, false);
    }
    if (mode == eMainMix51Surround)
    {
        if (mainStereo)
            addMain(4, true, true);
        else
        {
            addMain(4, false, false);
            addMain(5, false, false);
        }
    }

    // PAFL buses have send-source selects but no name and colour manager. Matrices are the
    // reverse: named, but without a select, so they use up no send slot.
    addType(c.mNumberOfPAFLs, "PAFL", true, -1, true);
    addType(c.mNumberOfMonoMatrices, "Mono Matrix", false, eNameColourMonoMatrix, false);
    addType(c.mNumberOfStereoMatrices, "Stereo Matrix", true, eNameColourStereoMatrix, false);
    // Fills up the rest, so the list has exactly cNumberOfMixes slots whatever the configuration
    // and CreateMixChannels assigns each entry of mMixChannels. These fillers have neither a
    // select nor front ends.
    while (mix < cNumberOfMixes)
        add({0, cAudioCoreMixUnused, 0, cAudioCoreMixNoSide, -1, nullptr, 0, cAudioCoreMixNoSide, false, false, false,
             true});
    if (overflow)
        KV_ERR("Mixer configuration needs more than %d mixes; the rest are not created", cNumberOfMixes);
}

// Creates the channels and send-source selects in layout order and notes each in mMixSideOrder,
// which deletion walks backwards. The order also decides where in mStorage each object's state
// lies, so on a rebuild the allocation cursor must already stand at mMixChannelsCursor and the old
// mix side must be gone.
void cAudioCoreQZ::CreateMixChannels(UBYTE firstResetMix)
{
    using namespace AudioCore;
    std::vector<sMixSlot> mixSlots;
    BuildMixLayout(mixSlots);
    int send = 0;
    auto createSelect = [&](const char* typeName, UBYTE number, const char* side, bool spare, sSendSelectSafe safe) {
        // Running out of send slots costs only the select: the error is logged and the mix channel
        // it belongs to is still created.
        if (send >= cNumberOfSendSlots)
        {
            KV_ERR("No send slot left for %s %d", typeName, number + 1);
            return;
        }
        const cAudioCoreName name(cAudioCoreSendSelectFormat, typeName, number + 1, side);
        mSendSourceSelects[send] =
            mParts.Channels().CreateSendSourceSelect(name, UBYTE(send), mStorage, mInputMixer, spare);
        mSendSelectSafes[send] = safe;
        mMixSideOrder.push_back({UBYTE(send), cSendSelectPart});
        ++send;
    };
    // Both sides of a stereo bus share the left side's safe flag. For a stereo group on mixes 2
    // and 3, the left slot gives mMix 2 and the right one 3 - 1 = 2. An FX send goes by its FX
    // number instead, as its mix is an unused channel.
    auto safeOf = [](const sMixSlot& slot) {
        sSendSelectSafe safe;
        if (slot.mFXSend >= 0)
            safe.mFXSend = slot.mFXSend;
        else
            safe.mMix = SBYTE(slot.mLeft ? slot.mMixNumber : slot.mMixNumber - 1);
        return safe;
    };
    for (const sMixSlot& slot : mixSlots)
    {
        // FX sends create their select before the channel, buses after it. The two tests exclude
        // each other, so a slot gets one select at most; swapping them would change the creation
        // order and with it the storage layout.
        if (slot.mSelectType && slot.mSelectFirst)
            createSelect(slot.mSelectType, slot.mSelectNumber, slot.mSelectSide, false, safeOf(slot));
        sAudioCoreMixChannelArguments arguments;
        arguments.mMixNumber = slot.mMixNumber;
        arguments.mNameColour = slot.mNameColour >= 0 ? mNameColourManagers[slot.mNameColour] : nullptr;
        arguments.mTypeNumber = slot.mTypeNumber;
        arguments.mTypeName = slot.mTypeName;
        arguments.mMixProcessor = mFPGAMixProc;
        arguments.mDelayUnit = mFPGADelayUnit;
        arguments.mChannelMapper = mChannelMapper;
        arguments.mFirstResetMix = firstResetMix;
        arguments.mSide = slot.mSide;
        mMixChannels[slot.mMixNumber] = mParts.Channels().CreateMixChannel(arguments, mStorage);
        mMixSideOrder.push_back({slot.mMixNumber, cMixChannelPart});
        if (slot.mSelectType && !slot.mSelectFirst)
            createSelect(slot.mSelectType, slot.mSelectNumber, slot.mSelectSide, false, safeOf(slot));
    }
    // Spare slots, named after the slot.
    while (send < cNumberOfSendSlots)
        createSelect(cAudioCoreMixUnused, UBYTE(send), cAudioCoreMixNoSide, true, sSendSelectSafe());
}

void cAudioCoreQZ::CreateMixIntermediates()
{
    std::vector<sMixSlot> mixSlots;
    BuildMixLayout(mixSlots);
    // A stereo bus is handled once, from its left side, because one front end serves both sides.
    for (const sMixSlot& slot : mixSlots)
        if (slot.mFrontEnds && slot.mLeft)
            CreateMixIntermediatesForMixType(slot.mMixNumber, slot.mStereo, slot.mTypeNumber, slot.mTypeName);
}

// Builds one front end per entry of cMixFrontEnds and stores them in the row of mixNumber, which
// is the left mix of a stereo bus; the right mix's row is not filled here.
void cAudioCoreQZ::CreateMixIntermediatesForMixType(UBYTE mixNumber, bool stereo, UBYTE typeNumber,
                                                    const char* typeName)
{
    using namespace AudioCore;
    if (mixNumber >= cNumberOfMixes)
        return;
    const char* leftSide = stereo ? cAudioCoreMixLeft : cAudioCoreMixNoSide;
    for (int k = 0; k < cNumberOfMixFrontEnds; ++k)
    {
        const sFrontEndEntry& entry = cMixFrontEnds[k];
        // Two numberings meet here: the front end is named by mix, the objects it works on by
        // type. For the first stereo aux on mix 5, the front end's name gets 6 while the object
        // names get 1.
        const cAudioCoreName name(entry.mName, mixNumber + 1);
        const cAudioCoreName left(entry.mObject, typeName, typeNumber + 1, leftSide);
        // Declared outside the stereo branch so that the name still exists when CreateFrontEnd
        // runs. For a mono mix mRight keeps its default.
        cAudioCoreName right;
        sAudioCoreFrontEndArguments arguments;
        arguments.mName = name;
        arguments.mLeft = left;
        if (stereo)
        {
            right = cAudioCoreName(entry.mObject, typeName, typeNumber + 1, cAudioCoreMixRight);
            arguments.mRight = right;
        }
        arguments.mInput = mixNumber;
        arguments.mStereo = stereo;
        arguments.mBands = entry.mBands;
        arguments.mAttributes = entry.mAttributes;
        arguments.mLastFlag = entry.mLastFlag;
        mMixFrontEnds[mixNumber][k] = mParts.Channels().CreateFrontEnd(entry.mKind, arguments);
        // The index k is zero or more, which tells a front end apart from cMixChannelPart and
        // cSendSelectPart in the same order list.
        mMixSideOrder.push_back({mixNumber, SBYTE(k)});
    }
    if (!stereo)
        return;
    // The two sides of a stereo bus are separate objects, so both parameters are linked from left
    // to right; the link runs one way only.
    const cAudioCoreName left(cMixDattenLink, typeName, typeNumber + 1, cAudioCoreMixLeft);
    const cAudioCoreName right(cMixDattenLink, typeName, typeNumber + 1, cAudioCoreMixRight);
    for (UWORD parameter : {cLinkFirstParameter, cLinkSecondParameter})
        QueueStereoLink(left, right, parameter, 0);
}

UBYTE cAudioCoreQZ::FirstResetMix(const sMixerConfigurationSettings& n, const sMixerConfigurationSettings& o)
{
    // Counts up to the first type whose count changed; FX sends and PAFL
    // buses are not counted, so the result is at or below the first mix
    // whose layout really changed.
    const int mg = n.mNumberOfMonoGroups;
    // These counts are the new ones, but a branch uses them only for types that earlier
    // comparisons found equal, so old and new agree there. Stereo types count double: with 4 mono
    // groups in both and stereo groups going from 2 to 3, the result is 4 + 2 * 2 = 8, and mixes 0
    // to 7 keep their state.
    const int sg = n.mNumberOfStereoGroups;
    const int ma = n.mNumberOfMonoAuxes;
    const int sa = n.mNumberOfStereoAuxes;
    const int mains = n.GetNumberOfMainMixChannels();
    const int mm = n.mNumberOfMonoMatrices;
    // Stays 0 when none of the compared counts differs, for instance when only the number of FX
    // sends changed; all mixes then start from their defaults.
    int first = 0;
    if (n.mNumberOfMonoGroups != o.mNumberOfMonoGroups)
        first = std::min(n.mNumberOfMonoGroups, o.mNumberOfMonoGroups);
    else if (n.mNumberOfStereoGroups != o.mNumberOfStereoGroups)
        first = mg + 2 * std::min(n.mNumberOfStereoGroups, o.mNumberOfStereoGroups);
    else if (n.mNumberOfMonoAuxes != o.mNumberOfMonoAuxes)
        first = mg + 2 * sg + std::min(n.mNumberOfMonoAuxes, o.mNumberOfMonoAuxes);
    else if (n.mNumberOfStereoAuxes != o.mNumberOfStereoAuxes)
        first = mg + 2 * sg + ma + 2 * std::min(n.mNumberOfStereoAuxes, o.mNumberOfStereoAuxes);
    else if (mains != o.GetNumberOfMainMixChannels())
        first = mg + 2 * sg + ma + 2 * sa + std::min<int>(mains, o.GetNumberOfMainMixChannels());
    else if (n.mNumberOfMonoMatrices != o.mNumberOfMonoMatrices)
        first = mg + 2 * sg + ma + 2 * sa + mains + std::min(n.mNumberOfMonoMatrices, o.mNumberOfMonoMatrices);
    else if (n.mNumberOfStereoMatrices != o.mNumberOfStereoMatrices)
        first =
            mg + 2 * sg + ma + 2 * sa + mains + mm + 2 * std::min(n.mNumberOfStereoMatrices, o.mNumberOfStereoMatrices);
    // The cap also means "nothing to reset": CreateAndResetMixChannels returns early when it gets
    // cNumberOfMixes.
    return UBYTE(std::min(first, AudioCore::cNumberOfMixes));
}

void cAudioCoreQZ::CreateAndResetMixChannels(const sMixerConfigurationSettings& oldConfiguration)
{
    using namespace AudioCore;
    // Needs mMixerConfiguration to hold the new configuration already, so ReadConfigurations has
    // to run first.
    const UBYTE first = FirstResetMix(mMixerConfiguration, oldConfiguration);
    CreateMixChannels(first);
    if (first >= cNumberOfMixes)
        return;
    const sChannelStripKey key = mMixerConfiguration.GetChannelStripKeyFromMixNumber(first);
    // Only strip types from mono group to main, in enumerator order, go on to have selects reset.
    // If the first changed mix is a matrix, the selects keep their state.
    if (key.mType < eChannelStripMonoGroup || key.mType > eChannelStripMain)
        return;
    const UBYTE bus = mMixerConfiguration.GetBusNumberForMix(key);
    // The bus number is used directly as the send slot index. Resetting runs to the last slot,
    // spare ones included, because one bus more or less shifts what the later slots stand for.
    for (int slot = bus; slot < cNumberOfSendSlots; ++slot)
        if (mSendSourceSelects[slot])
            mSendSourceSelects[slot]->Reset();
}

// Runs in three stages: the mixers take on the new configuration, the mix side is deleted and
// created again, and then the objects that work with mix channels are told. The caller passes the
// old configuration because the first statement overwrites the core's own copy.
void cAudioCoreQZ::NewMixerConfiguration(const sMixerConfigurationSettings& oldConfiguration)
{
    using namespace AudioCore;
    ReadConfigurations();

    // mFPGAMixer must exist at this point; the other objects are optional and checked one by one.
    mFPGAMixer->BuildFPGAMixConfig();
    if (mInputMixer)
        mInputMixer->NewMixerConfiguration();
    if (mMixMixer)
        mMixMixer->NewMixerConfiguration();
    for (UBYTE output = 0; output < cFPGAMixer::cNumberOfListenOutputs; ++output)
        mFPGAMixer->AttachFXPAFLChannel(output);
    if (mFXReturnMixer)
        mFXReturnMixer->NewMixerConfiguration();
    if (mFXSendMixer)
        mFXSendMixer->NewMixerConfiguration();
    if (mDCAs)
        mDCAs->SetPAFLActiveLEDS();

    // The mix side is laid out again from where it began, so every mix before
    // the first changed one finds its stored state where it left it.
    DeleteMixSide();
    // Remembers the end of all storage handed out so far, because the cursor is about to go back
    // to the start of the mix channels.
    const std::size_t cursor = mStorage.GetAllocationCursor();
    mStorage.SetAllocationCursor(mMixChannelsCursor);
    CreateAndResetMixChannels(oldConfiguration);
    if (mStorage.GetAllocationCursor() > cursor)
        KV_ERR("Mix channels took %zu bytes more than before; stored state after them is overwritten",
               mStorage.GetAllocationCursor() - cursor);
    // The cursor never ends up below its earlier position, so later allocations stay clear of what
    // lies behind the mix channels. If it stood at 9000 and the rebuild stopped at 4000, it
    // returns to 9000.
    mStorage.SetAllocationCursor(std::max(cursor, mStorage.GetAllocationCursor()));
    CreateMixIntermediates();

    // From here on objects are notified, which has to wait until the new mix channels and front
    // ends are in place; before that, the old ones are already deleted.
    for (iAudioCoreInputChannel* channel : mInputChannels)
        if (channel)
            channel->NewMixerConfiguration();
    if (mSceneSafeManager)
        mSceneSafeManager->NewMixerConfiguration();
    // The channel selector manager takes the change in two parts, with ganging and the channel
    // mapper updated in between; keep that nesting when adding a step.
    if (mChannelSelectorManager)
        mChannelSelectorManager->NewMixerConfigurationPart1();
    if (mGanging)
        mGanging->NewMixerConfiguration();
    if (mChannelMapper)
        mChannelMapper->NewMixerConfiguration();
    if (mChannelSelectorManager)
        mChannelSelectorManager->NewMixerConfigurationPart2();
    if (mDynamicsManager)
        mDynamicsManager->NewMixerConfiguration();
    if (mIPControllerHolder)
        mIPControllerHolder->MixerConfigurationChanged(false);
}

// Pairs are compared between the old and new configuration, and only the differing ones are
// rebuilt. If nothing differs, no front end is replaced and no channel reset, but the
// notifications still go out.
void cAudioCoreQZ::NewInputStereoConfiguration(const sInputConfigurationSettings& oldConfiguration)
{
    using namespace AudioCore;
    ReadConfigurations();
    const sInputConfigurationSettings& now = mInputConfiguration;

    // Only a pair whose flag changed has front ends and stereo links of
    // another shape; the others keep theirs, linked and holding their values.
    DeleteInputFrontEnds(&oldConfiguration);
    // Takes the links off pairs that turn mono. Pair p covers inputs 2p and 2p + 1, and the stereo
    // flag is asked for with the left one: pair 3 is inputs 6 and 7, looked up as 6.
    for (int p = 0; p < cNumberOfInputPairs; ++p)
        if (oldConfiguration.IsInputStereo(UBYTE(2 * p)) && !now.IsInputStereo(UBYTE(2 * p)))
            QueueInputStereoLinks(UBYTE(2 * p), 1);

    // Ganging is updated while the changed pairs have no front ends, between deletion and
    // creation.
    if (mGanging)
        mGanging->NewInputStereoConfiguration();
    CreateInputIntermediates(&oldConfiguration);
    if (mInputMixer)
        mInputMixer->NewInputStereoConfiguration();
    if (mChannelSelectorManager)
        mChannelSelectorManager->NewInputStereoConfiguration();
    if (mChannelMapper)
        mChannelMapper->NewInputStereoConfiguration();
    for (iAudioCoreInputChannel* channel : mInputChannels)
        if (channel)
            channel->NewInputStereoConfiguration();
    for (iAudioCoreMixChannel* channel : mMixChannels)
        if (channel)
            channel->NewInputStereoConfiguration();

    for (int p = 0; p < cNumberOfInputPairs; ++p)
    {
        iAudioCoreInputChannel* left = mInputChannels[2 * p];
        iAudioCoreInputChannel* right = mInputChannels[2 * p + 1];
        const bool wasStereo = oldConfiguration.IsInputStereo(UBYTE(2 * p));
        const bool isStereo = now.IsInputStereo(UBYTE(2 * p));
        // As the right half of a stereo pair, a channel stops informing other objects; when the
        // pair turns mono it may do so again. The left channel's setting is not touched.
        if (wasStereo != isStereo && right)
            right->SetAudioObjectsAllowInformOtherObjects(!isStereo);
        // Runs for all pairs, changed or not; the argument tells the channel whether its own pair
        // changed.
        for (iAudioCoreInputChannel* channel : {left, right})
            if (channel)
                channel->UpdateSidecChainSources(wasStereo != isStereo);
    }
    // A pair that becomes stereo starts from its defaults; one that becomes
    // mono keeps both channels' state.
    for (int p = 0; p < cNumberOfInputPairs; ++p)
    {
        // Lets through only mono to stereo. Pairs that stay as they are, or go from stereo to
        // mono, are skipped and lose nothing.
        if (oldConfiguration.IsInputStereo(UBYTE(2 * p)) || !now.IsInputStereo(UBYTE(2 * p)))
            continue;
        for (int n : {2 * p, 2 * p + 1})
            if (mInputChannels[n])
                mInputChannels[n]->Reset();
        if (mPreampOptionManager)
            mPreampOptionManager->ResetStereoPair(UBYTE(2 * p));
    }

    // Told after the resets, when the channels of a newly stereo pair have already gone back to
    // their defaults.
    if (mDynamicsManager)
        mDynamicsManager->NewInputStereoConfiguration();
    if (mIPControllerHolder)
        mIPControllerHolder->InputConfigurationChanged();
}
