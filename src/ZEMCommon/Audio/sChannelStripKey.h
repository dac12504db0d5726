#pragma once

// A channel strip named by its type and its number within the type, passed by
// value throughout the system.

#include "KVNet/Core/KVTypes.h"

#include <QMetaType>

enum eChannelStripType : int
{
    eChannelStripNone = 0,
    eChannelStripInput = 1,
    eChannelStripMonoGroup = 2,
    eChannelStripStereoGroup = 3,
    eChannelStripMonoAux = 4,
    eChannelStripStereoAux = 5,
    eChannelStripMonoFXSend = 6,
    eChannelStripStereoFXSend = 7,
    eChannelStripMain = 8,
    eChannelStripMonoMatrix = 10,
    eChannelStripStereoMatrix = 11,
    eChannelStripFXReturn = 12,
    eChannelStripDCA = 13,
    eChannelStripMonoWedge = 14,
    eChannelStripStereoIEM = 15,
    eChannelStripMIDI = 16,
};

struct sChannelStripKey
{
    eChannelStripType mType = eChannelStripNone;
    UBYTE mNumber = 0;

    sChannelStripKey() = default;
    sChannelStripKey(eChannelStripType type, UBYTE number)
        : mType(type)
        , mNumber(number)
    {
    }

    bool operator==(const sChannelStripKey& other) const { return mType == other.mType && mNumber == other.mNumber; }
    bool operator!=(const sChannelStripKey& other) const { return !(*this == other); }
};

// Crosses queued connections and is read back from QVariants: every file
// that names it as a meta type sees this one declaration.
Q_DECLARE_METATYPE(sChannelStripKey)
