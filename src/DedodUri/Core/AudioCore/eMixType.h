#pragma once

// The type of each mix bus, as the FPGA mix engine lays the buses out and as
// the mixers compute their gains: one enumeration for both. The mixers' own
// names follow the engine's ones; a mono FX send is a mono aux to them.

#include "KVNet/Core/KVTypes.h"

enum eMixType : ULONG
{
    eMixMonoGroup = 0,
    eMixStereoGroupLeft = 1,
    eMixStereoGroupRight = 2,
    eMixMonoAux = 3,
    eMixStereoAuxLeft = 4,
    eMixStereoAuxRight = 5,
    eMixMonoFXSend = 6,
    eMixStereoFXSendLeft = 7,
    eMixStereoFXSendRight = 8,
    eMixMonoMatrix = 9,
    eMixStereoMatrixLeft = 10,
    eMixStereoMatrixRight = 11,
    eMixMainFirst = 12,
    eMixMainSecond = 13,
    eMixMainMode4OrThird = 14,
    eMixMainMode3 = 15,
    eMixMainMode2 = 16,
    eMixMainFourth = 17,
    eMixMainFifth = 18,
    eMixMainSixth = 19,
    eMixPAFLLeft = 20,
    eMixPAFLRight = 21,
    eMixEmptySlot = 22,

    // The mixers' names.
    eMixTypeMonoGroup = eMixMonoGroup,
    eMixTypeStereoGroupLeft = eMixStereoGroupLeft,
    eMixTypeStereoGroupRight = eMixStereoGroupRight,
    eMixTypeMonoAux = eMixMonoAux,
    eMixTypeStereoAuxLeft = eMixStereoAuxLeft,
    eMixTypeStereoAuxRight = eMixStereoAuxRight,
    eMixTypeMainLeft = eMixMainFirst,
    eMixTypeMainRight = eMixMainSecond,
    eMixTypeCentre = eMixMainMode4OrThird,
    eMixTypeMono = eMixMainMode3,
    eMixTypeMonoSum = eMixMainMode2,
    eMixTypeLFE = eMixMainFourth,
    eMixTypeLeftSurround = eMixMainFifth,
    eMixTypeRightSurround = eMixMainSixth,
    eMixTypePAFLLeft = eMixPAFLLeft,
    eMixTypePAFLRight = eMixPAFLRight,
    eMixTypeNone = eMixEmptySlot,
};
