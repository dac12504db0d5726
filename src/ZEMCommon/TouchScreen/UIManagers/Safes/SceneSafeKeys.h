#pragma once

// The keys of the scene-safes matrix: a header's key from its category type
// and number, and a cell's from its two headers' keys. A number takes seven
// bits of a header's key, so numbers from 128 on would share the keys of the
// next type's headers and are refused where headers are made.

#include <QtGlobal>

namespace SceneSafeKeys
{
constexpr int cFirstRefusedNumber = 128;

constexpr bool IsValidHeaderNumber(int number)
{
    return number >= 0 && number < cFirstRefusedNumber;
}
// Never 0: 0 is no header.
constexpr quint32 HashHeaderData(unsigned char type, unsigned char number)
{
    return quint32(number) + quint32(type) * 128u + 1u;
}
// In 64 bits; the column key moves by 31 bits, not 32.
constexpr qulonglong HashHeaderPair(quint32 columnKey, quint32 rowKey)
{
    return qulonglong(columnKey) * (qulonglong(1) << 31) + rowKey;
}
// A group's key over its children, seeded by the number of types of its
// axis: seed = types x 127, then seed + 31 x type + key added per child, in
// 32 bits. A sum: the order of the children does not count, and different
// children can give one key.
constexpr quint32 HashChildHeadersSeed(int numberOfTypes)
{
    return quint32(numberOfTypes) * 127u;
}
constexpr quint32 HashChildHeader(quint32 seed, int childType, quint32 childKey)
{
    return seed + 31u * quint32(childType) + childKey;
}
// The block of twelve input rows that holds input (0-based).
constexpr unsigned char GetInputRowGrouping(unsigned char input)
{
    return static_cast<unsigned char>(input / 12);
}
} // namespace SceneSafeKeys
