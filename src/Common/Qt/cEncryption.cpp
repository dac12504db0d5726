#include "Common/Qt/cEncryption.h"

#include "KVNet/Core/cTrace.h"

#include <cstdint>

namespace
{
// The packed layout: five fields from the least significant bit upward. Each
// modulus fits its field; the fourth leaves the top bit of its field free,
// which holds the parity bit of the shuffle.
struct sEncryptionField
{
    unsigned mModulus;
    unsigned mShift;
    unsigned mWidth;
};
constexpr sEncryptionField cEncryptionFields[5] = {
    {3, 0, 2}, {7, 2, 3}, {31, 5, 5}, {509, 10, 10}, {4093, 20, 12},
};
constexpr ULONG cEncryptionParityBit = 1u << 19;
// The bits whose parity the free bit records: everything below it.
constexpr ULONG cEncryptionParityRange = cEncryptionParityBit - 1;
// Step 2 swaps each even bit with the odd bit above it.
constexpr ULONG cEncryptionEvenBits = 0x55555555u;
// Steps 3 and 4: two groups, each exchanged with its twin a distance above.
constexpr ULONG cEncryptionGroupA = 0x0000000Fu; // with bits 16..19
constexpr unsigned cEncryptionDistanceA = 16;
constexpr ULONG cEncryptionGroupB = 0x000000F0u; // with bits 24..27
constexpr unsigned cEncryptionDistanceB = 20;
// Step 5: when these eight bits hold an odd count, the two halves are
// exchanged; the halves exchange maps the group onto itself.
constexpr ULONG cEncryptionHalvesCondition = 0xF000F000u;
// Step 6: when the low byte holds an odd count, two nibbles outside it change places.
constexpr ULONG cEncryptionNibbleCondition = 0x000000FFu;
constexpr ULONG cEncryptionNibble = 0x00000F00u; // with bits 20..23
constexpr unsigned cEncryptionNibbleDistance = 12;

bool EncryptionOddOnes(ULONG bits)
{
    bits ^= bits >> 16;
    bits ^= bits >> 8;
    bits ^= bits >> 4;
    bits ^= bits >> 2;
    bits ^= bits >> 1;
    return (bits & 1u) != 0;
}

// Exchanges the bits of mask with the bits distance above them.
ULONG EncryptionDeltaSwap(ULONG x, ULONG mask, unsigned distance)
{
    const ULONG t = ((x >> distance) ^ x) & mask;
    return x ^ t ^ (t << distance);
}

ULONG EncryptionPairSwap(ULONG x)
{
    return ((x & cEncryptionEvenBits) << 1) | ((x >> 1) & cEncryptionEvenBits);
}

ULONG EncryptionHalvesStep(ULONG x)
{
    return EncryptionOddOnes(x & cEncryptionHalvesCondition) ? (x << 16) | (x >> 16) : x;
}

ULONG EncryptionNibbleStep(ULONG x)
{
    return EncryptionOddOnes(x & cEncryptionNibbleCondition)
               ? EncryptionDeltaSwap(x, cEncryptionNibble, cEncryptionNibbleDistance)
               : x;
}

ULONG EncryptionField(ULONG packed, const sEncryptionField& field)
{
    return (packed >> field.mShift) & ((1u << field.mWidth) - 1u);
}

// 2^power modulo m.
std::uint64_t EncryptionPowerOfTwoMod(unsigned power, unsigned m)
{
    return (std::uint64_t{1} << power) % m;
}
} // namespace

ULONG cEncryption::EncryptPassword(const char* text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text);
    UWORD words[8];
    for (int k = 0; k < 8; ++k)
    {
        // The low byte is read as signed: stored values depend on this rule.
        const int low = static_cast<SBYTE>(bytes[2 * k]);
        const int high = bytes[2 * k + 1];
        words[k] = static_cast<UWORD>((low + 256 * high) & 0xFFFF);
    }

    ULONG packed = 0;
    for (const sEncryptionField& field : cEncryptionFields)
    {
        const std::uint64_t m = field.mModulus;
        const std::uint64_t high = EncryptionPowerOfTwoMod(32, field.mModulus);
        const std::uint64_t middle = EncryptionPowerOfTwoMod(16, field.mModulus);
        std::uint64_t product = 1;
        for (int pair = 0; pair < 4; ++pair)
        {
            const std::uint64_t residue = (words[2 * pair] * high + words[2 * pair + 1] * middle) % m;
            product = product * residue % m;
        }
        packed |= static_cast<ULONG>(product) << field.mShift;
    }
    return Entangle(packed);
}

bool cEncryption::EncryptPaddedPassword(const char* text, std::size_t length, ULONG& value)
{
    if (length > cPasswordLength)
    {
        KV_ERR("Password is too long!");
        return false;
    }
    char padded[cPasswordLength];
    for (std::size_t i = 0; i < cPasswordLength; ++i)
        padded[i] = i < length ? text[i] : ' ';
    value = EncryptPassword(padded);
    return true;
}

ULONG cEncryption::Entangle(ULONG x)
{
    if (EncryptionOddOnes(x & cEncryptionParityRange))
        x |= cEncryptionParityBit;
    x = EncryptionPairSwap(x);
    x = EncryptionDeltaSwap(x, cEncryptionGroupA, cEncryptionDistanceA);
    x = EncryptionDeltaSwap(x, cEncryptionGroupB, cEncryptionDistanceB);
    x = EncryptionHalvesStep(x);
    return EncryptionNibbleStep(x);
}

ULONG cEncryption::Disentangle(ULONG x)
{
    x = EncryptionNibbleStep(x);
    x = EncryptionHalvesStep(x);
    x = EncryptionDeltaSwap(x, cEncryptionGroupB, cEncryptionDistanceB);
    x = EncryptionDeltaSwap(x, cEncryptionGroupA, cEncryptionDistanceA);
    x = EncryptionPairSwap(x);
    return x & ~cEncryptionParityBit;
}

unsigned int cEncryption::SingleEncryptionStage(const sSextet& sextet, unsigned int modulus)
{
    if (modulus == 0)
        return 0;
    const std::uint64_t m = modulus;
    return static_cast<unsigned int>((sextet.mWords[0] * EncryptionPowerOfTwoMod(32, modulus) +
                                      sextet.mWords[1] * EncryptionPowerOfTwoMod(16, modulus) + sextet.mWords[2]) %
                                     m);
}

ULONG cEncryption::Encryption(const sSextet& sextet)
{
    ULONG packed = 0;
    for (const sEncryptionField& field : cEncryptionFields)
        packed |= static_cast<ULONG>(SingleEncryptionStage(sextet, field.mModulus)) << field.mShift;
    return packed;
}

ULONG cEncryption::Multiply(ULONG a, ULONG b)
{
    ULONG packed = 0;
    for (const sEncryptionField& field : cEncryptionFields)
    {
        const ULONG product = EncryptionField(a, field) * EncryptionField(b, field) % field.mModulus;
        packed |= product << field.mShift;
    }
    return packed;
}
