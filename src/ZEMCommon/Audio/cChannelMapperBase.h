#pragma once

// What every holder of the patch map shares: pointers to the source tables
// that the derived class owns and fills, the virtual sound-check state and
// copies of the mixer and input configuration, and the read-only questions
// asked of the map (what feeds an input, an insert or a mix, which bus a
// source is). Every query gives a neutral result (no source, mix 0, false)
// after a trace when asked about something that does not exist.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

class cChannelMapperBase : public cNetObject
{
public:
    static constexpr int cNumberOfInputs = 128;
    static constexpr int cNumberOfOutputs = 128;

    // The mix types with a table of external sources and one of insert
    // returns, each indexed by strip number.
    enum eMixTable : UBYTE
    {
        eMonoGroupTable = 0,
        eStereoGroupTable,
        eMonoAuxTable,
        eStereoAuxTable,
        eMainTable,
        eMonoMatrixTable,
        eStereoMatrixTable,
        eNumberOfMixTables,
    };
    static constexpr int cMixTableSize[eNumberOfMixTables] = {64, 32, 64, 32, 6, 64, 32};

    cChannelMapperBase(const char* name, UWORD numberOfParameters, bool scanned);
    ~cChannelMapperBase() override = default;

    sAudioSource GetInputChannelSource(UBYTE input) const;
    sAudioSource GetChannelInsertASource(sChannelStripKey key) const;
    sAudioSource GetChannelInsertBSource(sChannelStripKey key) const;
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE mix) const;
    UBYTE GetNumberOfMixChannel(sAudioSource source) const;
    bool ValidateMixTypeAndNumber(sAudioSource source) const;
    static eAudioSourceType TranslateChannelStripTypeToAudioSourceType(eChannelStripType type);
    bool VirtualInputActive(UBYTE input) const;
    bool VirtualOutputActive(UBYTE output) const;

    // The table of a mix strip type, or eNumberOfMixTables for a type without one.
    static eMixTable MixTableOf(eChannelStripType type);

protected:
    // Tables of the derived class, read here only; null until it sets them.
    const sAudioSource* mInputChannelSource = nullptr;
    const sAudioSource* mVirtualInputSource = nullptr;
    const sAudioSource* mInputInsertASource = nullptr;
    const sAudioSource* mInputInsertBSource = nullptr;
    const sAudioSource* mExternalSource[eNumberOfMixTables] = {};
    const sAudioSource* mInsertSource[eNumberOfMixTables] = {};
    const sAudioSource* mOutputSource = nullptr;
    const UBYTE* mVirtualInputFlags = nullptr;
    const UBYTE* mVirtualOutputFlags = nullptr;
    UBYTE mVirtualRangeStart = 0;
    UBYTE mVirtualRangeEnd = 0;
    eVirtualSoundCheckMode mVirtualSoundCheckMode = eVirtualSoundCheckOff;
    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mInputConfiguration;

private:
    // Entry number of a table of entries entries, or none when either is missing.
    static sAudioSource Entry(const sAudioSource* table, int entries, int number);
    bool InVirtualRange(int number) const { return number >= mVirtualRangeStart && number < mVirtualRangeEnd; }
};
