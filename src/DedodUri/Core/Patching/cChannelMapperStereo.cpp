// Stereo alignment of paired channels, the mapper's reaction to a new mixer
// or input stereo configuration, and the FX units that lose their short
// return because their output feeds a channel again.

#include "DedodUri/Core/Patching/cChannelMapper.h"
#include "DedodUri/Core/Patching/iChannelMapperAudioCore.h"
#include "KVNet/Core/cTrace.h"

namespace ChannelMapperStereo
{
// Monitor send point 9 is the signal generator, which may feed both legs.
constexpr UWORD cSignalGeneratorPoint = 9;
// Two outputs per unit: outputs 2n and 2n+1 belong to unit n, so 6 and 7 are both unit 3. The
// masking with ~1, the ^ 1 and the division by 2 further down all rely on this numbering.
constexpr int cNumberOfFXOutputs = 32;

// Table indices of the left main of each pair that is checked, so entries 0/1 and 4/5 are visited
// and 2/3 are not. These are positions in the main tables, not mix numbers.
constexpr UBYTE cFirstMainPair = 0;
constexpr UBYTE cSecondMainPair = 4;

bool Is(const sAudioSource& source, eAudioSourceType type, UWORD number)
{
    return source.mSourceType == type && source.mSourceNumber == number;
}

// A stored FX output beyond the 16 units names no rack input and no unit flag.
bool IsUsableFXOutput(const sAudioSource& source)
{
    // Other source types are turned away silently because they are normal table contents; only an
    // FX output with a number of 32 or more is logged. A true result therefore also guarantees
    // that the number can index per-output and per-unit arrays.
    if (source.mSourceType != eAudioSourceFXUnitOutput)
        return false;
    if (source.mSourceNumber < cNumberOfFXOutputs)
        return true;
    KV_ERR("Channel Mapper: FX output %d does not exist; it is passed over", source.mSourceNumber);
    return false;
}
} // namespace ChannelMapperStereo

// Reads table[index] and table[index + 1] without a bounds check, so callers must first make sure
// that index starts a pair inside the table. Within one source type, sources 4 and 5 are aligned,
// 5 and 6 are not because the left one is odd, and 4 and 6 are not because they are not adjacent.
bool cChannelMapper::AreStereoAlignmentRulesBroken(const sAudioSource* table, UWORD index) const
{
    using namespace ChannelMapperStereo;
    const sAudioSource& left = table[index];
    const sAudioSource& right = table[index + 1];
    const bool leftOdd = (left.mSourceNumber & 1) != 0;
    // An unpatched left leg is aligned only with an unpatched right leg; a source on the right
    // alone breaks the pair.
    if (left.mSourceType == eAudioSourceNone)
        return leftOdd || right.mSourceType != eAudioSourceNone;
    // Point 9 is odd and here appears on both legs, so the general rule below would reject it
    // twice over. This case has to come first; only the type of the right leg is left to check.
    if (Is(left, eAudioSourceMonitorDSPSend, cSignalGeneratorPoint) && right.mSourceNumber == cSignalGeneratorPoint)
        return right.mSourceType != eAudioSourceMonitorDSPSend;
    return leftOdd || right.mSourceType != left.mSourceType || right.mSourceNumber != left.mSourceNumber + 1;
}

// The bool references are accumulators: they are set to true on a change and never reset to false,
// so one set of flags can be passed through many pairs. This method clears table entries and
// switches off inserts, but leaves writing the patch bays and announcing the tables to
// TakeActionAfterInputStereoValidation.
void cChannelMapper::ValidateInputsForStereoRules(UBYTE firstChannel, bool& inputs, bool& virtualInputs,
                                                  bool& insertReturns1, bool& insertReturns2, bool& rackInputs,
                                                  bool& dynamicsInputs)
{
    using namespace ChannelMapperStereo;
    if ((firstChannel & 1) != 0 || firstChannel + 1 >= cNumberOfInputs)
    {
        KV_ERR("Channel Mapper: input %d does not start a stereo pair", firstChannel);
        return;
    }
    const UBYTE second = UBYTE(firstChannel + 1);
    const sAudioSource none;

    if (AreStereoAlignmentRulesBroken(mInputChannelSources, firstChannel))
    {
        inputs = true;
        // The selector manager is optional; without it the misaligned entries are still cleared.
        if (mChannelSelectorManager)
        {
            mChannelSelectorManager->LinkInputMicPre(firstChannel, 1);
            mChannelSelectorManager->LinkInputMicPre(second, 1);
        }
        mInputChannelSources[firstChannel] = none;
        mInputChannelSources[second] = none;
    }

    if (AreStereoAlignmentRulesBroken(mVirtualInputSources, firstChannel))
    {
        virtualInputs = true;
        mVirtualInputSources[firstChannel] = none;
        mVirtualInputSources[second] = none;
    }

    // Lets both insert tables run through the same steps. mResult is a reference to the caller's
    // flag, so writing through it works although the array is const, and mAssign picks the
    // matching audio core call.
    struct sInsertTable
    {
        sAudioSource* mTable;
        eAudioSourceType mSendType;
        bool& mResult;
        void (iChannelMapperAudioCore::*mAssign)(UBYTE, bool, bool);
    };
    const sInsertTable inserts[] = {
        {mInputInsertReturn1Sources, eAudioSourceInsertSend1, insertReturns1,
         &iChannelMapperAudioCore::AssignInputInsert1},
        {mInputInsertReturn2Sources, eAudioSourceInsertSend2, insertReturns2,
         &iChannelMapperAudioCore::AssignInputInsert2},
    };
    for (const sInsertTable& insert : inserts)
    {
        if (!AreStereoAlignmentRulesBroken(insert.mTable, firstChannel))
            continue;
        insert.mResult = true;
        if (insert.mTable[firstChannel].mSourceType == eAudioSourceFXUnitOutput ||
            insert.mTable[second].mSourceType == eAudioSourceFXUnitOutput)
            rackInputs |= RemoveInsertAndRevertToNonDualFX(insert.mTable, insert.mSendType, firstChannel);
        // With |= the call runs even if dynamicsInputs is already true; a short-circuiting ||
        // would skip the release of the unit once an earlier pair had set the flag.
        dynamicsInputs |= RemoveInsertAndRevertToNonDynamics(insert.mTable, insert.mSendType, firstChannel);
        // Cleared only after both removal calls, because they read the FX output and dynamics unit
        // numbers from these two entries.
        insert.mTable[firstChannel] = none;
        insert.mTable[second] = none;
        if (mAudioCore)
        {
            (mAudioCore->*insert.mAssign)(firstChannel, false, false);
            (mAudioCore->*insert.mAssign)(second, false, false);
        }
    }
}

// Takes the pair at index and index + 1 out of the FX units it returns from, and gives a unit that
// was shared with another channel entirely to that channel. The pair's own entries must still be
// in the table and are left for the caller to clear. The result tells only whether a rack input
// changed.
bool cChannelMapper::RemoveInsertAndRevertToNonDualFX(sAudioSource* table, eAudioSourceType insertSendType, UBYTE index)
{
    using namespace ChannelMapperStereo;
    // The main insert returns are the only six-entry table that holds inserts.
    const int entries = table == mMainInsertReturnSources ? cMixTableSize[eMainTable] : cNumberOfInputs;
    bool changed = false;
    // Records a change only when the stored source differs, so rewriting the same source does not
    // cause a rack input announcement.
    auto setRack = [&](int input, const sAudioSource& source) {
        if (mRackInputSources[input] == source)
            return;
        mRackInputSources[input] = source;
        changed = true;
    };

    // The pair's own share of each unit it used.
    for (int side = index; side <= index + 1; ++side)
    {
        if (!IsUsableFXOutput(table[side]))
            continue;
        const int left = table[side].mSourceNumber & ~1;
        const sAudioSource share(insertSendType, UWORD(side));
        // Both inputs of the unit are examined, but only those fed by this side's send are
        // emptied. A side that fed both loses both; on a unit shared with another channel, that
        // channel's input stays as it is.
        for (int input = left; input <= left + 1; ++input)
        {
            if (mRackInputSources[input] == share)
                setRack(input, sAudioSource());
        }
    }

    // Whoever used the unit's other output becomes its only user.
    for (int side = index; side <= index + 1; ++side)
    {
        if (!IsUsableFXOutput(table[side]))
            continue;
        // Flipping the lowest bit gives the unit's other output: 6 becomes 7 and 7 becomes 6.
        // Masking then gives the even output of the unit, 6 in both cases.
        const UWORD partner = UWORD(table[side].mSourceNumber ^ 1);
        const UWORD left = UWORD(partner & ~1);
        for (int i = 0; i < entries; ++i)
        {
            // The pair's own entries are skipped since they are on their way out. If the pair
            // returned from both outputs of one unit, neither side may inherit it from the other.
            if (i == index || i == index + 1 || !Is(table[i], eAudioSourceFXUnitOutput, partner))
                continue;
            const sAudioSource user(insertSendType, UWORD(i));
            setRack(left, user);
            setRack(left + 1, user);
            // The remaining user always ends up on the even output. If the pair used output 6 and
            // channel 10 used 7, channel 10's send now feeds rack inputs 6 and 7 and its return
            // moves to 6. This needs no flag of its own, as both callers have already marked the
            // insert table as changed.
            table[i].mSourceNumber = left;
        }
    }
    return changed;
}

// Frees the dynamics units the pair returns from and reports whether any unit input was emptied.
// As with the FX units, the pair's table entries must not be cleared before this call.
bool cChannelMapper::RemoveInsertAndRevertToNonDynamics(sAudioSource* table, eAudioSourceType insertSendType,
                                                        UBYTE index)
{
    using namespace ChannelMapperStereo;
    bool freed = false;
    for (int side = index; side <= index + 1; ++side)
    {
        if (table[side].mSourceType != eAudioSourceDynamicsUnitOutput)
            continue;
        // Only the low byte selects the unit, so a stored 0x0103 means unit 3. The range check
        // below has to use this masked value, since it is the array index.
        const int unit = table[side].mSourceNumber & 0xFF;
        if (unit >= cNumberOfDynamicsUnits)
        {
            KV_ERR("Channel Mapper: dynamics unit %d does not exist; it is passed over", unit);
            continue;
        }
        // The unit is released only if it is still fed by this side's own send; an input that has
        // since been given to another source is left alone.
        if (Is(mDynamicsUnitInputSources[unit], insertSendType, UWORD(side)))
        {
            mDynamicsUnitInputSources[unit] = sAudioSource();
            freed = true;
        }
    }
    return freed;
}

// Meant to run once after all pairs have been validated, so each table is written and announced at
// most once however many pairs were cleared. Each patch bay is configured before its table is
// announced.
void cChannelMapper::TakeActionAfterInputStereoValidation(bool inputs, bool virtualInputs, bool insertReturns1,
                                                          bool insertReturns2, bool rackInputs, bool dynamicsInputs)
{
    using namespace ChannelMapperStereo;
    // Channel inputs and virtual inputs share one patch bay, so it is configured once even when
    // both tables changed, while each table has its own announcement.
    if (inputs || virtualInputs)
    {
        ConfigureInputPatchBay();
        if (inputs)
            InformObjectsOfChannelPatch(eInputChannelsMethod, cNumberOfInputs, mInputChannelSources);
        if (virtualInputs)
            InformObjectsOfVirtualSoundCheckPatch();
    }
    if (insertReturns1)
    {
        ConfigureInputInsertReturn1PatchBay();
        InformObjectsOfChannelPatch(eInsertReturns1Method, cNumberOfInputs, mInputInsertReturn1Sources);
    }
    if (insertReturns2)
    {
        ConfigureInputInsertReturn2PatchBay();
        InformObjectsOfChannelPatch(eInsertReturns2Method, cNumberOfInputs, mInputInsertReturn2Sources);
    }
    if (rackInputs)
    {
        ConfigureRackInputPatchBay();
        InformObjectsOfChannelPatch(eRackInputsMethod, cNumberOfRackInputs, mRackInputSources);
    }
    if (dynamicsInputs)
    {
        ConfigureDynamicsInputs();
        InformObjectsOfChannelPatch(eDynamicsUnitInputsMethod, cNumberOfDynamicsUnits, mDynamicsUnitInputSources);
    }
}

// firstMain indexes the main tables, whereas mixNumber is the mix on which that main sits and is
// used for the selector manager and the audio core. The flags accumulate as they do for the input
// pairs.
void cChannelMapper::ValidateMainsForStereoRules(UBYTE firstMain, UBYTE mixNumber, bool& mainExternalInputs,
                                                 bool& mainInsertReturns, bool& rackInputs, bool& dynamicsInputs)
{
    using namespace ChannelMapperStereo;
    if ((firstMain & 1) != 0 || firstMain + 1 >= cMixTableSize[eMainTable])
    {
        KV_ERR("Channel Mapper: main %d does not start a stereo pair", firstMain);
        return;
    }
    const UBYTE second = UBYTE(firstMain + 1);
    const sAudioSource none;
    // A pair the configuration does not have has no mixes to tell anyone about.
    const bool mixesExist = mixNumber + 1 < cNumberOfMixes;

    // The tables are checked and cleared even if the mixes do not exist; only the calls that take
    // a mix number depend on mixesExist.
    if (AreStereoAlignmentRulesBroken(mMainExternalInputSources, firstMain))
    {
        mainExternalInputs = true;
        if (mChannelSelectorManager && mixesExist)
        {
            mChannelSelectorManager->LinkExternalInput(mixNumber, 1);
            mChannelSelectorManager->LinkExternalInput(UBYTE(mixNumber + 1), 1);
        }
        mMainExternalInputSources[firstMain] = none;
        mMainExternalInputSources[second] = none;
    }

    sAudioSource* inserts = mMainInsertReturnSources;
    if (AreStereoAlignmentRulesBroken(inserts, firstMain))
    {
        mainInsertReturns = true;
        if (inserts[firstMain].mSourceType == eAudioSourceFXUnitOutput ||
            inserts[second].mSourceType == eAudioSourceFXUnitOutput)
            rackInputs |= RemoveInsertAndRevertToNonDualFX(inserts, eAudioSourceMainInsertSend, firstMain);
        dynamicsInputs |= RemoveInsertAndRevertToNonDynamics(inserts, eAudioSourceMainInsertSend, firstMain);
        inserts[firstMain] = none;
        inserts[second] = none;
        if (mAudioCore && mixesExist)
        {
            mAudioCore->AssignMixInsert(mixNumber, false, false);
            mAudioCore->AssignMixInsert(UBYTE(mixNumber + 1), false, false);
        }
    }
}

void cChannelMapper::ValidateMainPairsForStereoRules(const sMixerConfigurationSettings& numbering,
                                                     bool& mainExternalInputs, bool& mainInsertReturns,
                                                     bool& rackInputs, bool& dynamicsInputs)
{
    using namespace ChannelMapperStereo;
    for (const UBYTE main : {cFirstMainPair, cSecondMainPair})
        ValidateMainsForStereoRules(main, numbering.GetNumberOfMixChannel(eChannelStripMain, main), mainExternalInputs,
                                    mainInsertReturns, rackInputs, dynamicsInputs);
}

// Only announces. Unlike its input counterpart it configures no patch bay, so it relies on
// NewMixerConfiguration having done that before the call.
void cChannelMapper::TakeActionAfterMainsStereoValidation(bool mainExternalInputs, bool mainInsertReturns,
                                                          bool rackInputs, bool dynamicsInputs)
{
    using namespace ChannelMapperStereo;
    const UWORD mains = UWORD(cMixTableSize[eMainTable]);
    if (mainExternalInputs)
        InformObjectsOfChannelPatch(eMainExternalInputsMethod, mains, mMainExternalInputSources);
    if (mainInsertReturns)
        InformObjectsOfChannelPatch(eMainInsertReturnsMethod, mains, mMainInsertReturnSources);
    if (rackInputs)
        InformObjectsOfChannelPatch(eRackInputsMethod, cNumberOfRackInputs, mRackInputSources);
    if (dynamicsInputs)
        InformObjectsOfChannelPatch(eDynamicsUnitInputsMethod, cNumberOfDynamicsUnits, mDynamicsUnitInputSources);
}

// Announces a whole table, not just the entries that changed. The message is the shared member
// mOutMessage, so preparing, filling and sending must be completed before another announcement is
// begun.
void cChannelMapper::InformObjectsOfChannelPatch(UWORD method, UWORD count, const sAudioSource* table)
{
    PrepareAnnouncement(method, UWORD(cPatchEntryBytes * count));
    int position = 0;
    FillInMessageData(table, count, position);
    InformOtherObjects(mOutMessage);
}

void cChannelMapper::InformObjectsOfVirtualSoundCheckPatch()
{
    // One message carries both tables, inputs first and outputs after them, so the length has to
    // cover the sum of both counts.
    PrepareAnnouncement(eVirtualSoundCheckMethod, UWORD(cPatchEntryBytes * (cNumberOfInputs + cNumberOfOutputs)));
    int position = 0;
    FillInMessageData(mVirtualInputSources, cNumberOfInputs, position);
    FillInMessageData(mVirtualOutputSources, cNumberOfOutputs, position);
    InformOtherObjects(mOutMessage);
}

void cChannelMapper::PrepareAnnouncement(UWORD method, UWORD length)
{
    mOutMessage.SetLength(length);
    mOutMessage.mLength = length;
    // The message names no connection and no destination handle; handing it on is left to
    // InformOtherObjects.
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
}

void cChannelMapper::NewInputStereoConfiguration()
{
    const sIPStereoConfigurationData engine = CurrentInputStereoConfiguration();
    // In order: inputs, virtual inputs, insert returns 1, insert returns 2, rack inputs, dynamics
    // inputs. The indices must match the parameter order of both calls below.
    bool results[6] = {};
    for (int pair = 0; pair < cNumberOfInputPairs; ++pair)
    {
        // Only a pair that turns stereo can have become misaligned.
        if (mInputConfiguration.mPairIsStereo[pair] != 0 || engine.mPairIsStereo[pair] == 0)
            continue;
        // Pair 3 covers channels 6 and 7, so the first channel passed is always even.
        ValidateInputsForStereoRules(UBYTE(2 * pair), results[0], results[1], results[2], results[3], results[4],
                                     results[5]);
    }
    TakeActionAfterInputStereoValidation(results[0], results[1], results[2], results[3], results[4], results[5]);
    // Stored after the loop, which compares the old state with the new one; stored earlier, no
    // pair would appear to turn stereo and none would be validated.
    mInputConfiguration = engine;
}

// The old main stereo state is compared before it is overwritten, and misaligned mains are cleared
// before the patch bays are configured. The patch bays are then set up whether or not any main was
// cleared, and the announcements of cleared tables follow last.
void cChannelMapper::NewMixerConfiguration()
{
    using namespace ChannelMapperStereo;
    const sMixerConfigurationSettings engine = CurrentMixerConfiguration();
    bool mainResults[4] = {};
    // Both pairs are numbered as the new configuration lays the mains out:
    // those are the mixes whose external inputs and inserts exist now.
    if (!mMixerConfiguration.mMainLRStereo && engine.mMainLRStereo)
        ValidateMainPairsForStereoRules(engine, mainResults[0], mainResults[1], mainResults[2], mainResults[3]);
    mMixerConfiguration = engine;

    ConfigureInputPatchBay();
    ConfigureDedodUriOutputPatchBay();
    ConfigureVirtualOutputPatchBays();
    ConfigureDravex1OutputPatchBay();
    ConfigureDravex2OutputPatchBay();
    ConfigureQOOutputPatchBay();
    ConfigureMixExternalInputPatchBay();
    ConfigureMixInsertReturnPatchBay();
    ConfigureMonitorDSPPAFLInputs();
    ConfigureDynamicsInputs();

    TalkbackAssignClear();
    // No signal generator assignment survives a new mixer configuration; it is switched off for
    // each mix in turn.
    for (int mix = 0; mix < cNumberOfMixes; ++mix)
        SetSignalGeneratorAssignState(UBYTE(mix), false);

    ConfigureRackInputPatchBay();
    TakeActionAfterMainsStereoValidation(mainResults[0], mainResults[1], mainResults[2], mainResults[3]);
    CheckForLongReturnsSendsAndInsertedFX();
    SetInsertAssignments();
}

// Only ever sets flags to false, so mFXHasShortReturn must already hold its starting values when
// this runs. One output found in any of the scanned tables is enough to clear its whole unit:
// outputs 6 and 7 both clear entry 3.
void cChannelMapper::CheckForLongReturnsAndOutputsSourcedFromFX()
{
    using namespace ChannelMapperStereo;
    auto clearShortReturns = [this](const sAudioSource* table, int entries) {
        for (int i = 0; i < entries; ++i)
        {
            // The check also protects the array access, since it limits the index to 0 to 15.
            if (IsUsableFXOutput(table[i]))
                mFXHasShortReturn[table[i].mSourceNumber / 2] = false;
        }
    };
    clearShortReturns(mInputChannelSources, cNumberOfInputs);
    clearShortReturns(mRackInputSources, cNumberOfRackInputs);
    for (int table = 0; table < eNumberOfMixTables; ++table)
        clearShortReturns(MixExternalInputTable(eMixTable(table)), cMixTableSize[table]);
}
