/*
 * Identifies the receiving end of a patch by a type and a number that only has meaning within that
 * type. The struct has no comparison operators, so code that matches targets compares both members
 * itself.
 */
#pragma once

// What a patching point feeds: a target type and a number within the type,
// passed by value. Stereo targets have one type per side and are numbered per
// strip.

#include "KVNet/Core/KVTypes.h"

enum eAudioTargetType : SLONG
{
    eAudioTargetInvalid = 0,
    eAudioTargetDedodUriOutput = 1,
    eAudioTargetGVOQOutput = 2,
    eAudioTargetIOModule1Output = 3,
    eAudioTargetIOModule2Output = 4,
    eAudioTargetIOModule3Output = 5,
    eAudioTargetDravex1Output = 6,
    eAudioTargetDravex2Output = 7,
    eAudioTargetInputChannelSource = 8,
    eAudioTargetInputVirtualSource = 9,
    eAudioTargetInputInsertReturnA = 10,
    eAudioTargetInputInsertReturnB = 11,
    eAudioTargetFXReturnSource = 12,
    eAudioTargetMonoGroupInsertReturn = 13,
    // The side is part of the type, not of the number: the two sides of stereo group strip 2 are
    // this type with number 2 and eAudioTargetStereoGroupInsertReturnR with number 2. The number
    // is not doubled as a bus number would be.
    eAudioTargetStereoGroupInsertReturnL = 14,
    eAudioTargetStereoGroupInsertReturnR = 15,
    eAudioTargetMonoAuxInsertReturn = 16,
    eAudioTargetStereoAuxInsertReturnL = 17,
    eAudioTargetStereoAuxInsertReturnR = 18,
    eAudioTargetMainInsertReturn = 19,
    eAudioTargetMonoMatrixInsertReturn = 20,
    eAudioTargetStereoMatrixInsertReturnL = 21,
    eAudioTargetStereoMatrixInsertReturnR = 22,
    eAudioTargetMonoGroupExternalInput = 23,
    eAudioTargetStereoGroupExternalInputL = 24,
    eAudioTargetStereoGroupExternalInputR = 25,
    eAudioTargetMonoAuxExternalInput = 26,
    eAudioTargetStereoAuxExternalInputL = 27,
    eAudioTargetStereoAuxExternalInputR = 28,
    eAudioTargetMainExternalInput = 29,
    eAudioTargetMonoMatrixExternalInput = 30,
    eAudioTargetStereoMatrixExternalInputL = 31,
    eAudioTargetStereoMatrixExternalInputR = 32,
    eAudioTargetFXUnitInput = 33,
    eAudioTargetTalkback = 34,
    eAudioTargetPAFLExternalInput = 35,
    eAudioTargetQOOutput = 36,
    eAudioTargetDynamicsUnitInput = 37,
};

struct sAudioTarget
{
    // A default target is not the invalid one: it names input channel source 0, whereas
    // zero-filled memory gives eAudioTargetInvalid. Code that needs "no target" has to set
    // eAudioTargetInvalid explicitly.
    eAudioTargetType mTargetType = eAudioTargetInputChannelSource;
    UWORD mTargetNumber = 0;

    sAudioTarget() = default;
    sAudioTarget(eAudioTargetType type, UWORD number)
        : mTargetType(type)
        , mTargetNumber(number)
    {
    }
};
