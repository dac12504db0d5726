#pragma once

// The checks every protocol's golden test makes of its parameter families:
// each family's base, count and payload as written down, and every
// parameter of every family decoding back to itself.

#include "KVNet/Protocol/ParameterFamily.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace ParameterFamilyChecks
{
// What a golden test writes down of one family.
struct sExpected
{
    UWORD mBase;
    UWORD mCount;
    int mPayload;
};

template<typename tFamily, std::size_t N>
void ExpectRows(const ParameterFamily::sRow<tFamily> (&table)[N], const sExpected (&expected)[N])
{
    for (std::size_t f = 0; f < N; ++f)
    {
        EXPECT_EQ(table[f].mBase, expected[f].mBase) << "family " << f;
        EXPECT_EQ(table[f].mCount, expected[f].mCount) << "family " << f;
        EXPECT_EQ(table[f].mPayload, expected[f].mPayload) << "family " << f;
    }
}

// Decode(Method(f, b, i)) == (f, b, i) for every parameter, and the
// parameters of a family fill its count.
template<typename tFamily, std::size_t N>
void ExpectRoundTrips(const ParameterFamily::sRow<tFamily> (&table)[N])
{
    for (const auto& row : table)
    {
        int parameters = 0;
        for (int bus = 0; bus < 256; ++bus)
            for (int index = 0; index < 256; ++index)
            {
                if (!ParameterFamily::Contains(table, row.mFamily, bus, index))
                    continue;
                ++parameters;
                const UWORD method = ParameterFamily::Method(table, row.mFamily, UBYTE(bus), UBYTE(index));
                const auto decoded = ParameterFamily::Decode(table, method);
                ASSERT_TRUE(decoded) << method;
                ASSERT_EQ(decoded.mAddress.mFamily, row.mFamily) << method;
                ASSERT_EQ(decoded.mAddress.mBus, bus) << method;
                ASSERT_EQ(decoded.mAddress.mIndex, index) << method;
            }
        EXPECT_EQ(parameters, row.mCount) << "family " << int(row.mFamily);
    }
}
}
