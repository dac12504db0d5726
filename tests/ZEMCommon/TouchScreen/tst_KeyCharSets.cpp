/*
 * Pins down which character each on-screen key gives in six character sets, and which texts the
 * validator accepts for each set. Keys are looked up by set, row, key and position while a
 * cTraceCapture listens, because a lookup gives 0 both for an empty position and for a failed one,
 * and the trace alone tells them apart. Hand-picked cases come first, then a table covering all
 * six sets. The validator is tried on single characters and on whole texts, so a change to a set's
 * keys has to be matched in the key tables and in the expected character lists.
 */
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/KeyCharSets.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace KeyCharSetsTests
{
// One key and what it must give at each position. The indices are plain ints, so the rows need no
// casts; the test converts them to eCharSet and UBYTE.
struct sCharCase
{
    int mSet;
    int mRow;
    int mKey;
    // Positions 0 to 3; 0 for none.
    char mChars[4];
};

class KeyCharSetsGetCharTest : public ::testing::TestWithParam<sCharCase>
{
};

TEST_P(KeyCharSetsGetCharTest, GivesTheKeysFourCharacters)
{
    const sCharCase& row = GetParam();
    cTraceCapture trace;
    for (UBYTE position = 0; position < 4; ++position)
    {
        // EXPECT rather than ASSERT, so that one wrong position doesn't hide the other three.
        EXPECT_EQ(cKeyCharSets::GetChar(eCharSet(row.mSet), UBYTE(row.mRow), UBYTE(row.mKey), position),
                  row.mChars[position])
            << "set " << row.mSet << " row " << row.mRow << " key " << row.mKey << " position " << int(position);
    }
    // An empty position is a proper answer: the expected zeros must come without an error, unlike
    // the zeros of an index out of range.
    EXPECT_FALSE(trace.Contains("ERROR"));
}

// Read a row as set, row, key, then positions 0 to 3: {0, 0, 1, {'!', '1', '1', '!'}} is the
// second key of set 0's top row. Dropping a character empties every position that held it: without
// the tilde, set 3's first key loses positions 0 and 3, and without the backslash, its key at row
// 3 key 9 loses 1 and 2.
INSTANTIATE_TEST_SUITE_P(Keys, KeyCharSetsGetCharTest,
                         ::testing::Values(
                             // Letters: none, lower, upper, upper.
                             sCharCase{0, 1, 0, {0, 'q', 'Q', 'Q'}}, sCharCase{0, 3, 6, {0, 'm', 'M', 'M'}},
                             // Other keys: shifted, plain, plain, shifted.
                             sCharCase{0, 0, 1, {'!', '1', '1', '!'}}, sCharCase{0, 0, 0, {'~', '`', '`', '~'}},
                             sCharCase{0, 0, 12, {'+', '=', '=', '+'}}, sCharCase{0, 1, 12, {'?', '/', '/', '?'}},
                             sCharCase{0, 2, 10, {'"', '\'', '\'', '"'}}, sCharCase{0, 3, 9, {'|', '\\', '\\', '|'}},
                             // Channel names: no tilde, commercial at or backslash.
                             sCharCase{3, 0, 0, {0, '`', 0, 0}}, sCharCase{3, 0, 2, {0, '2', '2', 0}},
                             sCharCase{3, 3, 9, {'|', 0, 0, '|'}}, sCharCase{3, 0, 3, {'#', '3', '3', '#'}},
                             // Unit names and letters-and-digits.
                             sCharCase{1, 0, 0, {0, 0, 0, 0}}, sCharCase{1, 0, 10, {0, '0', '0', 0}},
                             sCharCase{1, 0, 11, {'_', '-', '-', '_'}}, sCharCase{1, 1, 11, {'}', ']', ']', '}'}},
                             sCharCase{1, 1, 12, {0, 0, 0, 0}}, sCharCase{2, 0, 11, {0, 0, 0, 0}},
                             sCharCase{2, 1, 10, {0, 0, 0, 0}}, sCharCase{2, 2, 8, {0, 'l', 'L', 'L'}},
                             // Numeric and hexadecimal.
                             sCharCase{4, 0, 0, {0, '0', '0', 0}}, sCharCase{4, 1, 4, {0, '9', '9', 0}},
                             sCharCase{5, 2, 2, {0, 'A', 'A', 'A'}}, sCharCase{5, 2, 1, {0, '9', '9', 0}},
                             sCharCase{5, 3, 3, {0, 'F', 'F', 'F'}}));

// A lookup with at least one bad index, and the message it must trace. The indices are ints here
// too and have to fit a UBYTE, or the cast would change the number that the message reports.
struct sOutOfRangeCase
{
    int mSet;
    int mRow;
    int mKey;
    int mPosition;
    const char* mTrace;
};

class KeyCharSetsOutOfRangeTest : public ::testing::TestWithParam<sOutOfRangeCase>
{
};

// Each case has a fresh capture, so a count of exactly one error means that the first failed check
// ends the lookup and the later checks stay silent.
TEST_P(KeyCharSetsOutOfRangeTest, TracesTheFirstFailure_AndGivesZero)
{
    const sOutOfRangeCase& row = GetParam();
    cTraceCapture trace;
    EXPECT_EQ(cKeyCharSets::GetChar(eCharSet(row.mSet), UBYTE(row.mRow), UBYTE(row.mKey), UBYTE(row.mPosition)), 0);
    EXPECT_EQ(trace.CountPrinted("ERROR"), 1) << trace.Printed();
    EXPECT_TRUE(trace.Contains(row.mTrace)) << trace.Printed();
    EXPECT_TRUE(trace.Contains("ZEMCommon/TouchScreen/KeyCharSets")) << trace.Printed();
}

// The first six cases sit one past the last valid index: set 0 has rows 0 to 3, so row 4 fails,
// and set 4 has five keys in a row, so key 5 fails. The last two have several bad indices at once:
// with row 9, key 20 and position 7 only the row is reported, while with the valid row 3 it is key
// 12.
INSTANTIATE_TEST_SUITE_P(Failures, KeyCharSetsOutOfRangeTest,
                         ::testing::Values(
                             // The table has room at row 2 key 11, but the row has 11 keys.
                             sOutOfRangeCase{0, 2, 11, 1, "GetChar ButtonInRow out of range: 11"},
                             sOutOfRangeCase{0, 4, 0, 1, "GetChar Row out of range: 4"},
                             sOutOfRangeCase{4, 2, 0, 1, "GetChar Row out of range: 2"},
                             sOutOfRangeCase{4, 0, 5, 1, "GetChar ButtonInRow out of range: 5"},
                             sOutOfRangeCase{5, 3, 4, 1, "GetChar ButtonInRow out of range: 4"},
                             sOutOfRangeCase{0, 0, 0, 4, "GetChar CharPosition out of range: 4"},
                             // Row is checked before key, key before position.
                             sOutOfRangeCase{0, 9, 20, 7, "GetChar Row out of range: 9"},
                             sOutOfRangeCase{0, 3, 12, 7, "GetChar ButtonInRow out of range: 12"}));

TEST(KeyCharSetsTest, GetChar_OfAStrayKind_TracesAfterTheGeometryChecks)
{
    const UBYTE buttons[] = {2};
    // Built directly, since GetCharSet would replace an unknown kind with a known set. It has one
    // row of two keys, just enough for some indices to be valid.
    const sCharSet stray(eCharSet(9), 1, buttons);
    cTraceCapture trace;
    // Row 0, key 1 and position 3 are the last valid values of this set, so the lookup gets past
    // the geometry checks and fails on the kind.
    EXPECT_EQ(stray.GetChar(0, 1, 3), 0);
    EXPECT_TRUE(trace.Contains("GetChar meCharSet out of range: 9")) << trace.Printed();
    // Row 1 is one too many, and is reported although the kind is bad as well.
    EXPECT_EQ(stray.GetChar(1, 0, 0), 0);
    EXPECT_TRUE(trace.Contains("GetChar Row out of range: 1")) << trace.Printed();
}

TEST(KeyCharSetsTest, Sets_HaveTheirRowsAndKeys)
{
    // Keys per row, one list for each set; the length of a list is the set's number of rows. Sets
    // 4 and 5 come to 10 and 16 keys, one for each decimal or hexadecimal digit.
    const std::vector<std::vector<int>> rows = {{13, 13, 11, 10}, {13, 13, 11, 10}, {13, 13, 11, 10},
                                                {13, 13, 11, 10}, {5, 5},           {4, 4, 4, 4}};
    for (int set = 0; set < 6; ++set)
    {
        const sCharSet* charSet = cKeyCharSets::GetCharSet(eCharSet(set));
        ASSERT_NE(charSet, nullptr);
        EXPECT_EQ(charSet->meCharSet, set);
        // Has to stop the test on a mismatch, because the loop below indexes mButtonsInRow by the
        // expected number of rows.
        ASSERT_EQ(charSet->mNumberOfRows, rows[set].size());
        for (size_t row = 0; row < rows[set].size(); ++row)
        {
            EXPECT_EQ(charSet->mButtonsInRow[row], rows[set][row]) << "set " << set << " row " << row;
        }
    }
}

// Every key of every set, its four positions written out (a blank for no
// character): second label, plain, caps lock, shift.
TEST(KeyCharSetsTest, EveryKeyOfEverySetGivesItsCharacters)
{
    // The index in a string is the position, so " qQQ" means nothing at 0, 'q' at 1 and 'Q' at 2
    // and 3. Each string must have four characters once its escapes are resolved: "|\\\\|" is a
    // bar, two backslashes and a bar. As a blank stands for no character, the table can't describe
    // a key that types a space.
    const std::vector<std::vector<std::vector<std::string>>> sets = {
        // Set 0
        {
            {"~``~", "!11!", "@22@", "#33#", "$44$", "%55%", "^66^", "&77&", "*88*", "(99(", ")00)", "_--_", "+==+"},
            {" qQQ", " wWW", " eEE", " rRR", " tTT", " yYY", " uUU", " iII", " oOO", " pPP", "{[[{", "}]]}", "?//?"},
            {" aAA", " sSS", " dDD", " fFF", " gGG", " hHH", " jJJ", " kKK", " lLL", ":;;:", "\"''\""},
            {" zZZ", " xXX", " cCC", " vVV", " bBB", " nNN", " mMM", "<,,<", ">..>", "|\\\\|"},
        },
        // Set 1
        {
            {"    ", " 11 ", " 22 ", " 33 ", " 44 ", " 55 ", " 66 ", " 77 ", " 88 ", " 99 ", " 00 ", "_--_", "+==+"},
            {" qQQ", " wWW", " eEE", " rRR", " tTT", " yYY", " uUU", " iII", " oOO", " pPP", "{[[{", "}]]}", "    "},
            {" aAA", " sSS", " dDD", " fFF", " gGG", " hHH", " jJJ", " kKK", " lLL", "    ", "    "},
            {" zZZ", " xXX", " cCC", " vVV", " bBB", " nNN", " mMM", "    ", "    ", "    "},
        },
        // Set 2
        {
            {"    ", " 11 ", " 22 ", " 33 ", " 44 ", " 55 ", " 66 ", " 77 ", " 88 ", " 99 ", " 00 ", "    ", "    "},
            {" qQQ", " wWW", " eEE", " rRR", " tTT", " yYY", " uUU", " iII", " oOO", " pPP", "    ", "    ", "    "},
            {" aAA", " sSS", " dDD", " fFF", " gGG", " hHH", " jJJ", " kKK", " lLL", "    ", "    "},
            {" zZZ", " xXX", " cCC", " vVV", " bBB", " nNN", " mMM", "    ", "    ", "    "},
        },
        // Set 3
        {
            {" `  ", "!11!", " 22 ", "#33#", "$44$", "%55%", "^66^", "&77&", "*88*", "(99(", ")00)", "_--_", "+==+"},
            {" qQQ", " wWW", " eEE", " rRR", " tTT", " yYY", " uUU", " iII", " oOO", " pPP", "{[[{", "}]]}", "?//?"},
            {" aAA", " sSS", " dDD", " fFF", " gGG", " hHH", " jJJ", " kKK", " lLL", ":;;:", "\"''\""},
            {" zZZ", " xXX", " cCC", " vVV", " bBB", " nNN", " mMM", "<,,<", ">..>", "|  |"},
        },
        // Set 4
        {
            {" 00 ", " 11 ", " 22 ", " 33 ", " 44 "},
            {" 55 ", " 66 ", " 77 ", " 88 ", " 99 "},
        },
        // Set 5
        {
            {" 00 ", " 11 ", " 22 ", " 33 "},
            {" 44 ", " 55 ", " 66 ", " 77 "},
            {" 88 ", " 99 ", " AAA", " BBB"},
            {" CCC", " DDD", " EEE", " FFF"},
        },
    };
    cTraceCapture trace;
    for (int set = 0; set < 6; ++set)
    {
        const sCharSet* charSet = cKeyCharSets::GetCharSet(eCharSet(set));
        ASSERT_EQ(charSet->mNumberOfRows, sets[set].size()) << "set " << set;
        for (size_t row = 0; row < sets[set].size(); ++row)
        {
            // With the row count above, this keeps the indices inside both the set and the table,
            // so a wrong size is reported as such and not as a string of failed lookups.
            ASSERT_EQ(charSet->mButtonsInRow[row], sets[set][row].size()) << "set " << set << " row " << row;
            for (size_t key = 0; key < sets[set][row].size(); ++key)
                for (UBYTE position = 0; position < 4; ++position)
                {
                    const char expected = sets[set][row][key][position];
                    // In set 3, " `  " therefore expects 0, '`', 0, 0.
                    EXPECT_EQ(cKeyCharSets::GetChar(eCharSet(set), UBYTE(row), UBYTE(key), position),
                              expected == ' ' ? 0 : expected)
                        << "set " << set << " row " << row << " key " << key << " position " << int(position);
                }
        }
    }
    EXPECT_FALSE(trace.Contains("ERROR")) << trace.Printed();
}

TEST(KeyCharSetsTest, GetCharSet_OutOfRange_TracesAndGivesLettersAndDigits)
{
    cTraceCapture trace;
    // Compares pointers: the fallback must be the very set that eCharSetAlphaNumeric gives, not a
    // copy of it.
    EXPECT_EQ(cKeyCharSets::GetCharSet(eCharSet(6)), cKeyCharSets::GetCharSet(eCharSetAlphaNumeric));
    EXPECT_TRUE(trace.Contains("GetCharSet CharSet out of range: 6")) << trace.Printed();
    // A negative value must be caught as well as one past the end.
    EXPECT_EQ(cKeyCharSets::GetCharSet(eCharSet(-1)), cKeyCharSets::GetCharSet(eCharSetAlphaNumeric));
    EXPECT_TRUE(trace.Contains("GetCharSet CharSet out of range: -1")) << trace.Printed();

    // GetChar goes on with set 2: its row 0 key 11 is empty, set 0's is not.
    EXPECT_EQ(cKeyCharSets::GetChar(eCharSet(6), 0, 11, 1), 0);
    // The 0 above could also come from a lookup that gave up; a real character shows that it went
    // on with the fallback set.
    EXPECT_EQ(cKeyCharSets::GetChar(eCharSet(6), 1, 0, 2), 'Q');
    // One from the direct GetCharSet call and one from each of the two GetChar calls; the message
    // for -1 doesn't match this text.
    EXPECT_EQ(trace.CountPrinted("GetCharSet CharSet out of range: 6"), 3);
}

// Both ends are included. The last character must be below the highest char value, since c could
// never pass that and the loop would not end; '~', the highest used here, is 126.
std::string Range(char first, char last)
{
    std::string text;
    for (char c = first; c <= last; ++c)
    {
        text += c;
    }
    return text;
}

// Which of the 8-bit characters a set's validator takes on their own.
std::string AcceptedCharacters(eCharSet set)
{
    // The limit of 16 is far above one character, so a refusal can only be due to the character
    // itself.
    cCharSetValidator validator(set, 16);
    std::string accepted;
    for (int c = 1; c < 256; ++c)
    {
        QString text = QChar(ushort(c));
        int position = 0;
        // Only Acceptable counts; an Intermediate result would leave the character out of the
        // list.
        if (validator.validate(text, position) == QValidator::Acceptable)
        {
            accepted += char(c);
        }
    }
    return accepted;
}

// The accepted characters are gathered in code order, but the expected lists are joined group by
// group, so they need sorting before a comparison. Duplicates stay, so a character listed twice in
// an expected list would fail the test.
std::string Sorted(std::string text)
{
    std::sort(text.begin(), text.end());
    return text;
}

TEST(CharSetValidatorTest, EachSet_AllowsExactlyWhatItsKeysType_AndTheSpace)
{
    // The space is typed by no key in the sets, so it is added by hand to four of the lists; in
    // sets 0 and 3 it comes with the printable range.
    const std::string letters = Range('a', 'z') + Range('A', 'Z');
    const std::string digits = Range('0', '9');
    const std::string printable = Range(' ', '~');
    std::string channelNames;
    for (char c : printable)
    {
        if (c != '~' && c != '@' && c != '\\')
        {
            channelNames += c;
        }
    }
    // Indexed by set number, so the order matters. Set 5 takes capital A to F only, just as its
    // keys give no lower case.
    const std::string expected[6] = {
        printable,
        " " + letters + digits + "-_=+[]{}",
        " " + letters + digits,
        channelNames,
        " " + digits,
        " " + digits + "ABCDEF",
    };
    for (int set = 0; set < 6; ++set)
    {
        EXPECT_EQ(AcceptedCharacters(eCharSet(set)), Sorted(expected[set])) << "set " << set;
    }
}

// One text with its set and length limit, and the state expected. The text is UTF-16, so that it
// can hold characters beyond the 8-bit range tried above, such as the euro sign.
struct sValidateCase
{
    int mSet;
    int mMaxLength;
    const char16_t* mText;
    QValidator::State mState;
};

class CharSetValidatorTableTest : public ::testing::TestWithParam<sValidateCase>
{
};

TEST_P(CharSetValidatorTableTest, ValidatesWithoutChangingTheText)
{
    const sValidateCase& row = GetParam();
    cCharSetValidator validator(eCharSet(row.mSet), row.mMaxLength);
    const QString original = QString::fromUtf16(row.mText);
    // validate takes its text by non-const reference and could alter it, so it works on a copy
    // that is then compared with the original.
    QString text = original;
    int position = text.length();
    EXPECT_EQ(validator.validate(text, position), row.mState) << original.toStdString();
    EXPECT_EQ(text, original);
    // IsValid must be true for Acceptable alone, so an empty text, which is Intermediate, counts
    // as not valid.
    EXPECT_EQ(validator.IsValid(original), row.mState == QValidator::Acceptable);
}

// The limit is inclusive: 16 letters pass at 16, and 17 fail. Empty text is Intermediate, so a
// field can be cleared and typed in again, yet three spaces are Acceptable. Letter case isn't
// folded: set 5 takes "BEEF" and refuses "beef".
INSTANTIATE_TEST_SUITE_P(
    Table, CharSetValidatorTableTest,
    ::testing::Values(
        sValidateCase{2, 16, u"Show 12 abc", QValidator::Acceptable},
        sValidateCase{2, 16, u"abcdefghijklmnop", QValidator::Acceptable},
        sValidateCase{2, 16, u"abcdefghijklmnopq", QValidator::Invalid},
        sValidateCase{2, 16, u"", QValidator::Intermediate}, sValidateCase{2, 16, u"   ", QValidator::Acceptable},
        sValidateCase{2, 16, u"Show-1", QValidator::Invalid}, sValidateCase{2, 16, u"caf\u00e9", QValidator::Invalid},
        sValidateCase{2, 16, u"\u20ac", QValidator::Invalid},
        sValidateCase{1, 16, u"Unit-1_[A]", QValidator::Acceptable},
        sValidateCase{1, 16, u"Unit.1", QValidator::Invalid}, sValidateCase{3, 8, u"Kick|In", QValidator::Acceptable},
        sValidateCase{3, 8, u"Kick~", QValidator::Invalid}, sValidateCase{3, 8, u"a@b", QValidator::Invalid},
        sValidateCase{3, 8, u"a\\b", QValidator::Invalid}, sValidateCase{0, 8, u"a\\b~@", QValidator::Acceptable},
        sValidateCase{0, 8, u"a\tb", QValidator::Invalid}, sValidateCase{4, 4, u"1234", QValidator::Acceptable},
        sValidateCase{4, 4, u"12345", QValidator::Invalid}, sValidateCase{5, 4, u"BEEF", QValidator::Acceptable},
        sValidateCase{5, 4, u"beef", QValidator::Invalid},
        // Over-long wins over foreign characters; empty over
        // a zero maximum.
        sValidateCase{2, 2, u"~~~", QValidator::Invalid}, sValidateCase{2, 0, u"", QValidator::Intermediate}));

// The six letters fail at 4, pass at 6 and fail again at 5, so a later limit can lower the earlier
// one as well as raise it.
TEST(CharSetValidatorTest, SetMaxLength_ReplacesTheLimit)
{
    cCharSetValidator validator(eCharSetAlphaNumeric, 4);
    EXPECT_FALSE(validator.IsValid(QStringLiteral("abcdef")));
    validator.SetMaxLength(6);
    EXPECT_TRUE(validator.IsValid(QStringLiteral("abcdef")));
    validator.SetMaxLength(5);
    EXPECT_FALSE(validator.IsValid(QStringLiteral("abcdef")));
    // A null string is refused even though its length is within the limit.
    EXPECT_FALSE(validator.IsValid(QString()));
}
}
