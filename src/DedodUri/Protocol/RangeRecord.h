#pragma once

// The range record an object informs beside a parameter whose limits change
// with its program or type (an FX unit's slot, a dynamics unit's point): the
// lowest and highest word, then a level-type byte the engine writes as 0.

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"

struct sRangeRecord
{
    static constexpr int cLength = 5;

    UWORD mLowest = 0;
    UWORD mHighest = 0;
    UBYTE mLevelType = 0;

    void Write(cKVNetWriter& writer) const
    {
        writer.Word(mLowest);
        writer.Word(mHighest);
        writer.Byte(mLevelType);
    }
    // False (the reader failed) when the payload is shorter.
    bool Read(cKVNetReader& reader)
    {
        mLowest = reader.Word();
        mHighest = reader.Word();
        mLevelType = reader.Byte();
        return !reader.Failed();
    }
};
