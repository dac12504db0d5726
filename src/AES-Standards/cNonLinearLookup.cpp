/*
 * Binary search over the ascending table, with the entry at high kept above value.
 */
#include "AES-Standards/cNonLinearLookup.h"

UBYTE cNonLinearLookup::GetIndex(UWORD value) const
{
    if (value >= mTable[mLastIndex])
        return mLastIndex;
    unsigned low = 0;
    unsigned high = mLastIndex;
    unsigned middle = mLastIndex;
    for (;;)
    {
        // middle equals low only once the entry at low exceeds value.
        if (low == middle)
            return static_cast<UBYTE>(low);
        middle = (low + high) / 2;
        if (mTable[middle] == value)
            return static_cast<UBYTE>(middle);
        if (mTable[middle] > value)
            high = middle;
        else
            low = middle + 1;
    }
}
