/*
 * Answers read-only questions about the patch map from tables that a derived class owns. A strip
 * key is turned into a table by MixTableOf, its number is checked against that table's size, and
 * Entry does the final read. Bus questions use no tables: GetNumberOfMixChannel and
 * ValidateMixTypeAndNumber work from the counts in mMixerConfiguration, the first giving a
 * position and the second telling whether the bus exists. The virtual sound-check tests combine
 * mode, flags, patched source and range.
 */
#include "ZEMCommon/Audio/cChannelMapperBase.h"

#include "KVNet/Core/cTrace.h"

namespace ChannelMapperBaseTables
{
// The strip name of each mix table in its out-of-range report, in table order.
const char* const cTableName[cChannelMapperBase::eNumberOfMixTables] = {
    "Mono Group", "Stereo Group", "Mono Aux", "Stereo Aux", "Main", "Mono Matrix", "Stereo Matrix",
};
}

// Before C++17 an array member indexed at run time needs this definition outside the class; from
// C++17 on it is redundant but still allowed.
constexpr int cChannelMapperBase::cMixTableSize[];

cChannelMapperBase::cChannelMapperBase(const char* name, UWORD numberOfParameters, bool scanned)
    : cNetObject(name, numberOfParameters, scanned, false)
{
}

// Inputs, mono wedges and stereo IEMs have no table and reach the default. The value returned for
// them is one past the last index, so callers must test for it before indexing.
cChannelMapperBase::eMixTable cChannelMapperBase::MixTableOf(eChannelStripType type)
{
    switch (type)
    {
    case eChannelStripMonoGroup:
        return eMonoGroupTable;
    case eChannelStripStereoGroup:
        return eStereoGroupTable;
    case eChannelStripMonoAux:
        return eMonoAuxTable;
    case eChannelStripStereoAux:
        return eStereoAuxTable;
    case eChannelStripMain:
        return eMainTable;
    case eChannelStripMonoMatrix:
        return eMonoMatrixTable;
    case eChannelStripStereoMatrix:
        return eStereoMatrixTable;
    default:
        return eNumberOfMixTables;
    }
}

// Last guard of the table reads: a table not set yet gives the same empty source as a number out
// of range, so callers cannot tell the two apart.
sAudioSource cChannelMapperBase::Entry(const sAudioSource* table, int entries, int number)
{
    if (!table || number < 0 || number >= entries)
        return sAudioSource();
    return table[number];
}

sAudioSource cChannelMapperBase::GetInputChannelSource(UBYTE input) const
{
    // Entry would catch this range as well; testing here adds the trace. Valid inputs are 0 to
    // 127.
    if (input >= cNumberOfInputs)
    {
        KV_ERR("ChannelNumber out-of-range");
        return sAudioSource();
    }
    return Entry(mInputChannelSource, cNumberOfInputs, input);
}

// Inputs and mixes keep their insert returns in separate tables, so inputs are handled first and
// all other types go through MixTableOf.
sAudioSource cChannelMapperBase::GetChannelInsertASource(sChannelStripKey key) const
{
    if (key.mType == eChannelStripInput)
    {
        if (key.mNumber >= cNumberOfInputs)
        {
            KV_ERR("Input ChannelNumber out-of-range: %d", key.mNumber);
            return sAudioSource();
        }
        return Entry(mInputInsertASource, cNumberOfInputs, key.mNumber);
    }
    const eMixTable table = MixTableOf(key.mType);
    // This test has to come before the size check, since cMixTableSize has no element at
    // eNumberOfMixTables.
    if (table == eNumberOfMixTables)
    {
        KV_ERR("Channel type %d: %d cannot have an audio source", key.mType, key.mNumber);
        return sAudioSource();
    }
    // The limit is the table's capacity, not the configured number of strips. Main strip 6, for
    // instance, is refused because that table holds 0 to 5.
    if (key.mNumber >= cMixTableSize[table])
    {
        KV_ERR("%s ChannelNumber out-of-range: %d", ChannelMapperBaseTables::cTableName[table], key.mNumber);
        return sAudioSource();
    }
    return Entry(mInsertSource[table], cMixTableSize[table], key.mNumber);
}

// Only inputs have a second insert; a mix has a single insert table, read by
// GetChannelInsertASource.
sAudioSource cChannelMapperBase::GetChannelInsertBSource(sChannelStripKey key) const
{
    if (key.mType != eChannelStripInput)
    {
        KV_ERR("Channel type %d: %d cannot have an audio source", key.mType, key.mNumber);
        return sAudioSource();
    }
    if (key.mNumber >= cNumberOfInputs)
    {
        KV_ERR("Input ChannelNumber out-of-range: %d", key.mNumber);
        return sAudioSource();
    }
    return Entry(mInputInsertBSource, cNumberOfInputs, key.mNumber);
}

// The configuration translates the mix number into a strip key, whose own number indexes the
// table. Unlike the insert queries, this one returns an empty source without a trace for an
// unknown mix or a type that has no table.
sAudioSource cChannelMapperBase::GetExternalAudioSourceFromMixNumber(UBYTE mix) const
{
    if (mix >= mMixerConfiguration.GetNumberOfMixes())
        return sAudioSource();
    const sChannelStripKey key = mMixerConfiguration.GetChannelStripKeyFromMixNumber(mix);
    const eMixTable table = MixTableOf(key.mType);
    if (table == eNumberOfMixTables)
        return sAudioSource();
    return Entry(mExternalSource[table], cMixTableSize[table], key.mNumber);
}

// Adds the source number to the start of its block of buses. It does not compare the number with
// the configured count, so a number too large lands in a later block; ValidateMixTypeAndNumber
// makes that comparison.
UBYTE cChannelMapperBase::GetNumberOfMixChannel(sAudioSource source) const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    // Where each block of buses starts, in bus order; every sum in eight bits.
    const UBYTE stereoGroups = c.mNumberOfMonoGroups;
    // Stereo strips take two buses each. With 8 mono groups, 4 stereo groups and 2 mono FX sends,
    // the FX block starts at 16 and the mono auxes at 18, so mono aux 3 is bus 21.
    const UBYTE monoFX = UBYTE(stereoGroups + 2 * c.mNumberOfStereoGroups);
    const UBYTE monoAuxes = UBYTE(monoFX + c.mNumberOfMonoFXSends);
    const UBYTE stereoFX = UBYTE(monoAuxes + c.mNumberOfMonoAuxes);
    const UBYTE stereoAuxes = UBYTE(stereoFX + 2 * c.mNumberOfStereoFXSends);
    const UBYTE mains = UBYTE(stereoAuxes + 2 * c.mNumberOfStereoAuxes);
    const UBYTE pafls = UBYTE(mains + c.GetNumberOfMainMixChannels());
    const UBYTE monoMatrices = UBYTE(pafls + 2 * c.mNumberOfPAFLs);
    const UBYTE stereoMatrices = UBYTE(monoMatrices + c.mNumberOfMonoMatrices);
    const UBYTE n = UBYTE(source.mSourceNumber);
    switch (source.mSourceType)
    {
    case eAudioSourceMonoGroupOutput:
    case eAudioSourceMonoGroupInsertSend:
        return n;
    case eAudioSourceStereoGroupOutput:
    case eAudioSourceStereoGroupInsertSend:
        // Stereo source numbers already count single buses, left and right apart, so they are
        // added without doubling.
        return UBYTE(stereoGroups + n);
    case eAudioSourceMonoAuxOutput:
    case eAudioSourceMonoAuxInsertSend:
        return UBYTE(monoAuxes + n);
    case eAudioSourceStereoAuxOutput:
    case eAudioSourceStereoAuxInsertSend:
        return UBYTE(stereoAuxes + n);
    case eAudioSourceMainOutput:
    case eAudioSourceMainInsertSend:
        return UBYTE(mains + n);
    case eAudioSourcePAFLOutput:
        return UBYTE(pafls + n);
    case eAudioSourceMonoMatrixOutput:
    case eAudioSourceMonoMatrixInsertSend:
        return UBYTE(monoMatrices + n);
    case eAudioSourceStereoMatrixOutput:
    case eAudioSourceStereoMatrixInsertSend:
        return UBYTE(stereoMatrices + n);
    // FX sends share one numbering, mono first, but lie in two blocks. A stereo send counts as one
    // number and yields the first bus of its pair: with 2 mono sends and stereoFX at 30, send 3
    // gives 30 + 2 * (3 - 2) = 32.
    case eAudioSourceFXSend:
        if (n < c.mNumberOfMonoFXSends)
            return UBYTE(monoFX + n);
        return UBYTE(stereoFX + 2 * (n - c.mNumberOfMonoFXSends));
    // The 0 returned here is also the number of the first bus, so the result alone does not reveal
    // the failure.
    default:
        KV_ERR("Not Valid Function for this type of channel");
        return 0;
    }
}

// Checks the source number against the configured counts, not the table sizes. The monitor types
// are turned away first and without a trace; that range test relies on the enumerators between its
// two ends being monitor outputs too.
bool cChannelMapperBase::ValidateMixTypeAndNumber(sAudioSource source) const
{
    const sMixerConfigurationSettings& c = mMixerConfiguration;
    const int n = source.mSourceNumber;
    // The monitor outputs (mono wedges to stereo IEMs) are no mix buses.
    if (source.mSourceType >= eAudioSourceMonoWedgeOutput && source.mSourceType <= eAudioSourceStereoIEMOutput)
        return false;
    switch (source.mSourceType)
    {
    case eAudioSourceMonoGroupOutput:
    case eAudioSourceMonoGroupInsertSend:
        return n < c.mNumberOfMonoGroups;
    case eAudioSourceMonoAuxOutput:
    case eAudioSourceMonoAuxInsertSend:
        return n < c.mNumberOfMonoAuxes;
    case eAudioSourceMainOutput:
    case eAudioSourceMainInsertSend:
        return n < c.GetNumberOfMainMixChannels();
    case eAudioSourceMonoMatrixOutput:
    case eAudioSourceMonoMatrixInsertSend:
        return n < c.mNumberOfMonoMatrices;
    case eAudioSourceStereoGroupOutput:
    case eAudioSourceStereoGroupInsertSend:
        // Halving turns a bus number into its pair: with 4 stereo groups, 7 / 2 is 3 and passes,
        // while 8 / 2 is 4 and fails.
        return n / 2 < c.mNumberOfStereoGroups;
    case eAudioSourceStereoAuxOutput:
    case eAudioSourceStereoAuxInsertSend:
        return n / 2 < c.mNumberOfStereoAuxes;
    case eAudioSourceStereoMatrixOutput:
    case eAudioSourceStereoMatrixInsertSend:
        return n / 2 < c.mNumberOfStereoMatrices;
    case eAudioSourcePAFLOutput:
        return n / 2 < c.mNumberOfPAFLs;
    case eAudioSourceFXSend:
        return n < c.mNumberOfMonoFXSends + c.mNumberOfStereoFXSends;
    default:
        KV_ERR("Not Valid Function for this type of channel");
        return false;
    }
}

// Yields output types only, never insert sends. Wedges and IEMs are translated although MixTableOf
// has no table for them, so a result here does not mean that the strip has a mix table.
eAudioSourceType cChannelMapperBase::TranslateChannelStripTypeToAudioSourceType(eChannelStripType type)
{
    switch (type)
    {
    case eChannelStripMonoGroup:
        return eAudioSourceMonoGroupOutput;
    case eChannelStripStereoGroup:
        return eAudioSourceStereoGroupOutput;
    case eChannelStripMonoAux:
        return eAudioSourceMonoAuxOutput;
    case eChannelStripStereoAux:
        return eAudioSourceStereoAuxOutput;
    case eChannelStripMain:
        return eAudioSourceMainOutput;
    case eChannelStripMonoMatrix:
        return eAudioSourceMonoMatrixOutput;
    case eChannelStripStereoMatrix:
        return eAudioSourceStereoMatrixOutput;
    case eChannelStripMonoWedge:
        return eAudioSourceMonoWedgeOutput;
    case eChannelStripStereoIEM:
        return eAudioSourceStereoIEMOutput;
    default:
        return eAudioSourceNone;
    }
}

// True only when the mode is set to inputs, the input is flagged and its virtual source is a
// sound-check channel within the range. The range excludes its end: 0 to 64 accepts 63 but not 64,
// and equal ends accept nothing.
bool cChannelMapperBase::VirtualInputActive(UBYTE input) const
{
    if (input >= cNumberOfInputs || !mVirtualInputFlags || mVirtualSoundCheckMode != eVirtualSoundCheckInputs)
        return false;
    const sAudioSource source = Entry(mVirtualInputSource, cNumberOfInputs, input);
    return mVirtualInputFlags[input] != 0 && source.mSourceType == eAudioSourceVirtualSoundCheck &&
           InVirtualRange(source.mSourceNumber);
}

// Here the range is applied to the output's own number, whereas VirtualInputActive applies it to
// the source's number. An output with nothing patched to it is never active.
bool cChannelMapperBase::VirtualOutputActive(UBYTE output) const
{
    if (output >= cNumberOfOutputs || !mVirtualOutputFlags || mVirtualSoundCheckMode != eVirtualSoundCheckOutputs)
        return false;
    const sAudioSource source = Entry(mOutputSource, cNumberOfOutputs, output);
    return source.mSourceType != eAudioSourceNone && mVirtualOutputFlags[output] != 0 && InVirtualRange(output);
}
