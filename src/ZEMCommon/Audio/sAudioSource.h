/*
 * Identifies an audio feed by a type and a number that only has meaning within that type, so
 * number 3 of one type and number 3 of another are different feeds. A default-constructed value
 * stands for no source. Equality takes both members into account, and inequality is defined
 * through it, so the two operators cannot drift apart.
 */
#pragma once

// What feeds a channel, an insert return or an output: a source type and a
// number within the type, passed by value throughout the system.

#include "KVNet/Core/KVTypes.h"

enum eAudioSourceType : SLONG
{
    eAudioSourceDedodUriInput = 0,
    eAudioSourceGVOQInput = 1,
    eAudioSourceIOModule1Input = 2,
    eAudioSourceIOModule2Input = 3,
    eAudioSourceIOModule3Input = 4,
    eAudioSourceDravex1Input = 5,
    eAudioSourceDravex2Input = 6,
    eAudioSourceDirectOutput = 7,
    eAudioSourceInsertSend1 = 8,
    eAudioSourceInsertSend2 = 9,
    eAudioSourceMixOutput = 10,
    eAudioSourceMixInsertSend = 11,
    eAudioSourceMonoGroupOutput = 12,
    eAudioSourceStereoGroupOutput = 13,
    eAudioSourceMonoAuxOutput = 14,
    eAudioSourceStereoAuxOutput = 15,
    eAudioSourceMainOutput = 16,
    eAudioSourceMonoMatrixOutput = 17,
    eAudioSourceStereoMatrixOutput = 18,
    eAudioSourcePAFLOutput = 19,
    eAudioSourceNone = 20,
    eAudioSourceMonoGroupInsertSend = 21,
    eAudioSourceStereoGroupInsertSend = 22,
    eAudioSourceMonoAuxInsertSend = 23,
    eAudioSourceStereoAuxInsertSend = 24,
    eAudioSourceMainInsertSend = 25,
    eAudioSourceMonoMatrixInsertSend = 26,
    eAudioSourceStereoMatrixInsertSend = 27,
    eAudioSourceFXUnitOutput = 28,
    eAudioSourceFXSend = 29,
    eAudioSourceMonoWedgeOutput = 30,
    eAudioSourceUnused31 = 31,
    eAudioSourceUnused32 = 32,
    eAudioSourceStereoIEMOutput = 33,
    eAudioSourceFPGASignalGenerator = 34,
    eAudioSourceMixDSPOutput = 35,
    eAudioSourceDelayUnitOutput = 36,
    eAudioSourceMonitorDSPSend = 37,
    eAudioSourceVirtualSoundCheck = 38,
    eAudioSourceDynamicsUnitOutput = 39,
    eAudioSourceVirtualSoundCheckFeed = 40,
    eAudioSourceSerialIOOutput = 41,
    eAudioSourceInvalid = 42,
};

enum eVirtualSoundCheckMode : SLONG
{
    eVirtualSoundCheckOff = 0,
    eVirtualSoundCheckOutputs = 1,
    eVirtualSoundCheckInputs = 2,
};

struct sAudioSource
{
    // The empty source is 20, not 0. Memory that is merely zero-filled therefore reads as
    // eAudioSourceDedodUriInput number 0, a real feed, so a new record has to go through a
    // constructor.
    eAudioSourceType mSourceType = eAudioSourceNone;
    UWORD mSourceNumber = 0;

    sAudioSource() = default;
    sAudioSource(eAudioSourceType type, UWORD number)
        : mSourceType(type)
        , mSourceNumber(number)
    {
    }

    // The number counts even where the type is eAudioSourceNone: {eAudioSourceNone, 0} and
    // {eAudioSourceNone, 3} are unequal. To ask whether anything is assigned, test mSourceType
    // instead of comparing with a default sAudioSource.
    bool operator==(const sAudioSource& other) const
    {
        return mSourceType == other.mSourceType && mSourceNumber == other.mSourceNumber;
    }
    bool operator!=(const sAudioSource& other) const { return !(*this == other); }
};
