#pragma once

// Parameter families: how an object numbers a run of like parameters (the
// fader of every bus, the send of every bus to every bus) as one block of
// methods. A family is one row {family, base, count, payload size, split};
// an object's rows form one constexpr table in its protocol header, and
// Method() and Decode() turn (family, bus, index) into a method and back, so
// an object and its clients never spell a parameter number themselves:
//
//     ParameterFamily::Method(MixMixerProtocol::eFader, bus)
//     ParameterFamily::Decode<MixMixerProtocol::eFamily>(method)
//
// A protocol header makes its table known to these with one function beside
// its family enumeration, found by argument-dependent lookup:
//
//     constexpr const auto& FamiliesOf(eFamily) { return cFamilies; }

#include "KVNet/Core/cKVNetMessage.h"

#include <cstddef>

namespace ParameterFamily
{
// How a family's offset (method - base) splits into a bus and an index.
// Bus first: offset = stride x bus + index; index first: offset = stride x
// index + bus. A family without an index is bus first with stride 1.
struct sSplit
{
    UWORD mStride = 1;
    bool mIndexFirst = false;
};

// One bus: offset = bus, index 0.
constexpr sSplit cBus{1, false};
// stride x bus + index, the index below the stride.
constexpr sSplit BusFirst(UWORD stride)
{
    return {stride, false};
}
// stride x index + bus, the bus below the stride.
constexpr sSplit IndexFirst(UWORD stride)
{
    return {stride, true};
}

// One row of a table, indexed by its family.
template<typename tFamily>
struct sRow
{
    tFamily mFamily;
    UWORD mBase;
    UWORD mCount;
    UBYTE mPayload; // bytes
    sSplit mSplit;
};

// One parameter of an object: its family, bus and index.
template<typename tFamily>
struct sAddress
{
    tFamily mFamily;
    UBYTE mBus = 0;
    UBYTE mIndex = 0;
};

// What Decode answers: the parameter, or for a method that is no parameter
// of the table mValid false.
template<typename tFamily>
struct sDecoded
{
    bool mValid = false;
    sAddress<tFamily> mAddress{};

    constexpr explicit operator bool() const { return mValid; }
};

// The method of (family, bus, index). The caller keeps bus and index within
// the family (Contains); a number beyond them lands in another parameter.
template<typename tFamily, std::size_t N>
constexpr UWORD Method(const sRow<tFamily> (&table)[N], tFamily family, UBYTE bus, UBYTE index = 0)
{
    const sRow<tFamily>& row = table[std::size_t(family)];
    const int major = row.mSplit.mIndexFirst ? index : bus;
    const int minor = row.mSplit.mIndexFirst ? bus : index;
    return UWORD(row.mBase + row.mSplit.mStride * major + minor);
}

template<typename tFamily, std::size_t N>
constexpr sDecoded<tFamily> Decode(const sRow<tFamily> (&table)[N], UWORD method)
{
    for (const sRow<tFamily>& row : table)
    {
        if (method < row.mBase || method - row.mBase >= row.mCount)
            continue;
        const int offset = method - row.mBase;
        const UBYTE major = UBYTE(offset / row.mSplit.mStride);
        const UBYTE minor = UBYTE(offset % row.mSplit.mStride);
        sDecoded<tFamily> decoded;
        decoded.mValid = true;
        decoded.mAddress.mFamily = row.mFamily;
        decoded.mAddress.mBus = row.mSplit.mIndexFirst ? minor : major;
        decoded.mAddress.mIndex = row.mSplit.mIndexFirst ? major : minor;
        return decoded;
    }
    return {};
}

// Whether (bus, index) names a parameter of the family.
template<typename tFamily, std::size_t N>
constexpr bool Contains(const sRow<tFamily> (&table)[N], tFamily family, int bus, int index = 0)
{
    const sRow<tFamily>& row = table[std::size_t(family)];
    if (bus < 0 || index < 0)
        return false;
    const int major = row.mSplit.mIndexFirst ? index : bus;
    const int minor = row.mSplit.mIndexFirst ? bus : index;
    return minor < row.mSplit.mStride && row.mSplit.mStride * major + minor < row.mCount;
}

// One row per family (the enumeration ends with cNumberOfFamilies), in
// family order, ascending and apart, each count a whole number of strides:
// what every table asserts of itself.
template<typename tFamily, std::size_t N>
constexpr bool WellFormed(const sRow<tFamily> (&table)[N])
{
    if (std::size_t(tFamily::cNumberOfFamilies) != N)
        return false;
    long end = 0;
    for (std::size_t f = 0; f < N; ++f)
    {
        const sRow<tFamily>& row = table[f];
        if (std::size_t(row.mFamily) != f || row.mBase < end || row.mCount == 0 || row.mSplit.mStride == 0 ||
            row.mCount % row.mSplit.mStride != 0 || row.mPayload == 0)
            return false;
        end = long(row.mBase) + row.mCount;
    }
    return end <= 0x10000;
}

// One past the last method of the table.
template<typename tFamily, std::size_t N>
constexpr long End(const sRow<tFamily> (&table)[N])
{
    return long(table[N - 1].mBase) + table[N - 1].mCount;
}

// The same by the family alone, on the table its header names.
template<typename tFamily>
constexpr UWORD Method(tFamily family, UBYTE bus, UBYTE index = 0)
{
    return Method(FamiliesOf(family), family, bus, index);
}
template<typename tFamily>
constexpr sDecoded<tFamily> Decode(UWORD method)
{
    return Decode(FamiliesOf(tFamily{}), method);
}
template<typename tFamily>
constexpr bool Contains(tFamily family, int bus, int index = 0)
{
    return Contains(FamiliesOf(family), family, bus, index);
}
template<typename tFamily>
constexpr UWORD Base(tFamily family)
{
    return FamiliesOf(family)[std::size_t(family)].mBase;
}
template<typename tFamily>
constexpr int PayloadSize(tFamily family)
{
    return FamiliesOf(family)[std::size_t(family)].mPayload;
}
}
