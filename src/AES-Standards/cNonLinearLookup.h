#pragma once

// A position-to-value law held as an ascending table of parameter words:
// the entry at an index gives the value of a control position, GetIndex the
// position of a value. The table is not owned and outlives the lookup.

#include "KVNet/Core/KVTypes.h"

class cNonLinearLookup
{
public:
    constexpr cNonLinearLookup(const UWORD* table, UBYTE lastIndex)
        : mTable(table)
        , mLastIndex(lastIndex)
    {
    }
    constexpr cNonLinearLookup(const cNonLinearLookup& other) = default;
    cNonLinearLookup& operator=(const cNonLinearLookup& other) = default;

    // The smallest index whose entry is at least value (the last index for
    // anything at or above the last entry).
    UBYTE GetIndex(UWORD value) const;

    // The entry at index; an index past the last gives the last entry.
    constexpr UWORD GetValue(UBYTE index) const { return mTable[index > mLastIndex ? mLastIndex : index]; }
    constexpr UBYTE GetLastIndex() const { return mLastIndex; }
    constexpr const UWORD* GetTable() const { return mTable; }

private:
    const UWORD* mTable;
    UBYTE mLastIndex;
};
