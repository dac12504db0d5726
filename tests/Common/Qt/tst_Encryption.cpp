/*
 * Pins down how a password becomes a number, from fixed results down to the single steps. The text
 * is filled up to sixteen bytes and read as eight words. Each pair of words is reduced by
 * Encryption, the four results are joined with Multiply, and Entangle shuffles the product. The
 * tests compare whole results first, then rebuild them from these steps, then try the steps alone.
 */
#include "Common/Qt/cEncryption.h"

#include "TestSupport/cTraceCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

namespace
{
// A refused text is recorded as a failure but does not stop the test; the caller then gets 0.
ULONG ScramblerValueOf(const std::string& text)
{
    ULONG value = 0;
    EXPECT_TRUE(cEncryption::EncryptPaddedPassword(text.data(), text.size(), value)) << text;
    return value;
}
} // namespace

TEST(Encryption, StoredValuesStayTheSame)
{
    // Stored user profiles hold these values: a change here locks users out.
    struct sCase
    {
        const char* mText;
        ULONG mValue;
    };
    const sCase cases[] = {
        {"", 2420645514u},
        {"admin", 2787640901u},
        {"Password1234", 4213983960u},
        {"0123456789abcdef", 1552966322u},
    };
    for (const sCase& c : cases)
        EXPECT_EQ(ScramblerValueOf(c.mText), c.mValue) << "\"" << c.mText << "\"";
}

TEST(Encryption, ReadsExactlySixteenBytes_AndPadsWithBlanks)
{
    const char blanks[] = "                ";
    // Differs from the first array only after the sixteenth byte. EncryptPassword takes no length,
    // so its caller must supply sixteen readable bytes.
    const char blanksThenMore[] = "                \0xyz";
    EXPECT_EQ(cEncryption::EncryptPassword(blanks), cEncryption::EncryptPassword(blanksThenMore));
    EXPECT_EQ(ScramblerValueOf(""), cEncryption::EncryptPassword(blanks));
    EXPECT_EQ(ScramblerValueOf("pass"), ScramblerValueOf("pass    ")); // trailing blanks change nothing
    EXPECT_NE(ScramblerValueOf("pass"), ScramblerValueOf(" pass"));    // leading ones do
    EXPECT_NE(ScramblerValueOf("pass"), ScramblerValueOf("Pass"));

    cTraceCapture capture;
    // A marker: a refused password, here one byte over the limit, must leave the caller's value
    // untouched.
    ULONG value = 0x1234;
    const std::string tooLong = "seventeen chars!!";
    EXPECT_FALSE(cEncryption::EncryptPaddedPassword(tooLong.data(), tooLong.size(), value));
    EXPECT_EQ(value, 0x1234u);
    EXPECT_TRUE(capture.Contains("Password is too long!"));
    EXPECT_FALSE(capture.Contains(tooLong)); // never traced
}

TEST(Encryption, ValueIsTheEntangledProductOfThePairResidues_WithSignedLowBytes)
{
    struct sCase
    {
        // Sixteen bytes and the terminator of the literal.
        const char mText[17];
        UWORD mWords[8];
    };
    // Words are little-endian pairs, the low byte read as signed.
    const sCase cases[] = {
        {"AB              ", {0x4241, 0x2020, 0x2020, 0x2020, 0x2020, 0x2020, 0x2020, 0x2020}},
        {"\x80\x02              ", {0x0180, 0x2020, 0x2020, 0x2020, 0x2020, 0x2020, 0x2020, 0x2020}},
        {"  \xff\x00            ", {0x2020, 0xFFFF, 0x2020, 0x2020, 0x2020, 0x2020, 0x2020, 0x2020}},
    };
    for (const sCase& c : cases)
    {
        // Pair 0 starts the product, so Multiply needs no neutral start value. Pairs 1 to 3 then
        // bring in words 2 to 7, and the third word of each block stays 0.
        ULONG product = cEncryption::Encryption({{c.mWords[0], c.mWords[1], 0}});
        for (int pair = 1; pair < 4; ++pair)
            product = cEncryption::Multiply(product,
                                            cEncryption::Encryption({{c.mWords[2 * pair], c.mWords[2 * pair + 1], 0}}));
        EXPECT_EQ(cEncryption::EncryptPassword(c.mText), cEncryption::Entangle(product));
    }
}

TEST(Encryption, ResiduesAndShuffle)
{
    // 2^32 * 1 + 2^16 * 0 + 5 modulo 7: 2^32 = 4 (mod 7), so 9 mod 7 = 2.
    EXPECT_EQ(cEncryption::SingleEncryptionStage({{1, 0, 5}}, 7), 2u);
    EXPECT_EQ(cEncryption::SingleEncryptionStage({{0, 0, 100}}, 31), 100u % 31);

    // The shuffle is undone by Disentangle for every value whose free bit is clear.
    std::mt19937 random(1234);
    // The fixed seed gives the same values on each run, so a failure can be repeated. Bit 19 is
    // cleared because the round trip does not hold for values that have it set.
    for (int i = 0; i < 20000; ++i)
    {
        const ULONG packed = static_cast<ULONG>(random()) & ~(1u << 19);
        ASSERT_EQ(cEncryption::Disentangle(cEncryption::Entangle(packed)), packed) << packed;
    }
    // The round trip would also pass if both functions did nothing; this rules that out.
    EXPECT_NE(cEncryption::Entangle(0x00000001u), 0x00000001u);
}
