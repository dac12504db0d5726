// One key of the on-screen keyboards: the characters of the six key sets,
// what a key types for caps and shift, and where its legends go.

#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Keyboards/cKeyboardKey.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace
{
using tChars = std::array<char, 4>; // positions 0 (upper legend) to 3 (shift)

// The key sets written out from their description: set 0 holds every
// printable 7-bit character once; the others are set 0 with keys taken away
// or changed, and the two keypads.
std::map<std::pair<int, int>, tChars> ExpectedSet(int set)
{
    std::map<std::pair<int, int>, tChars> keys;
    const auto letters = [&keys](int row, const char* text) {
        for (int key = 0; text[key] != 0; ++key)
            keys[{row, key}] = {0, text[key], char(text[key] - 'a' + 'A'), char(text[key] - 'a' + 'A')};
    };
    const auto symbol = [&keys](int row, int key, char normal, char shifted) {
        keys[{row, key}] = {shifted, normal, normal, shifted};
    };
    if (set == 4 || set == 5)
    {
        const char* const rows4[] = {"01234", "56789"};
        const char* const rows5[] = {"0123", "4567", "89AB", "CDEF"};
        const int count = set == 4 ? 2 : 4;
        for (int row = 0; row < count; ++row)
        {
            const char* text = set == 4 ? rows4[row] : rows5[row];
            for (int key = 0; text[key] != 0; ++key)
            {
                const char c = text[key];
                keys[{row, key}] = {0, c, c, char(c >= 'A' ? c : 0)};
            }
        }
        return keys;
    }
    symbol(0, 0, '`', '~');
    const char* const digits = "1234567890";
    const char* const shiftedDigits = "!@#$%^&*()";
    for (int key = 1; key <= 10; ++key)
        symbol(0, key, digits[key - 1], shiftedDigits[key - 1]);
    symbol(0, 11, '-', '_');
    symbol(0, 12, '=', '+');
    letters(1, "qwertyuiop");
    symbol(1, 10, '[', '{');
    symbol(1, 11, ']', '}');
    symbol(1, 12, '/', '?');
    letters(2, "asdfghjkl");
    symbol(2, 9, ';', ':');
    symbol(2, 10, '\'', '"');
    letters(3, "zxcvbnm");
    symbol(3, 7, ',', '<');
    symbol(3, 8, '.', '>');
    symbol(3, 9, '\\', '|');
    if (set == 1 || set == 2)
    {
        for (auto place : {std::make_pair(0, 0), {1, 12}, {2, 9}, {2, 10}, {3, 7}, {3, 8}, {3, 9}})
            keys[place] = {0, 0, 0, 0};
        for (int key = 1; key <= 10; ++key)
            keys[{0, key}] = {0, digits[key - 1], digits[key - 1], 0};
    }
    if (set == 2)
        for (auto place : {std::make_pair(0, 11), {0, 12}, {1, 10}, {1, 11}})
            keys[place] = {0, 0, 0, 0};
    if (set == 3)
    {
        keys[{0, 0}] = {0, '`', 0, 0};
        keys[{0, 2}] = {0, '2', '2', 0};
        keys[{3, 9}] = {'|', 0, 0, '|'};
    }
    return keys;
}

class KeyboardKey : public ::testing::Test
{
protected:
    void SetUp() override { cTouchScreenFontManager::Init(1.0f); }
    void TearDown() override { cTouchScreenFontManager::Cleanup(); }

    static void Make(cKeyboardKey& key, int set, int row, int place, bool twoLegends)
    {
        const sFontStyle& style = cTouchScreenFontManager::Instance()->Style(52);
        key.Init(eCharSet(set), UBYTE(row), UBYTE(place), twoLegends, 3, style, style,
                 QStringLiteral("TEXT_ENTRY_BUTTON"));
    }
};
} // namespace

TEST_F(KeyboardKey, EveryKeyOfTheSixSetsHoldsItsFourCharacters)
{
    const std::vector<std::vector<int>> rowLengths = {{13, 13, 11, 10}, {13, 13, 11, 10}, {13, 13, 11, 10},
                                                      {13, 13, 11, 10}, {5, 5},           {4, 4, 4, 4}};
    for (int set = 0; set < 6; ++set)
    {
        const auto expected = ExpectedSet(set);
        for (int row = 0; row < int(rowLengths[size_t(set)].size()); ++row)
            for (int place = 0; place < rowLengths[size_t(set)][size_t(row)]; ++place)
            {
                cKeyboardKey key(nullptr);
                Make(key, set, row, place, false);
                const auto found = expected.find({row, place});
                const tChars chars = found == expected.end() ? tChars{0, 0, 0, 0} : found->second;
                for (int position = 0; position < 4; ++position)
                    EXPECT_EQ(int(key.GetChar(UBYTE(position))), int(chars[size_t(position)]))
                        << "set " << set << " row " << row << " key " << place << " position " << position;
            }
    }
}

TEST_F(KeyboardKey, CapsAndShiftChooseTheTypedCharacter)
{
    struct sCase
    {
        int mSet, mRow, mKey;
        // Typed with neither, caps, shift, both.
        const char* mTyped;
    };
    const sCase cases[] = {
        {0, 0, 1, "11!!"},                    // a printed symbol key: shift gives the symbol whatever caps says
        {0, 1, 0, "qQQq"},                    // a letter: either gives upper case, both lower case
        {1, 0, 1, "1111"},                    // the digits of the sets without their symbols
        {2, 0, 1, "1111"}, {3, 0, 0, "````"}, // only the backquote
        {3, 0, 2, "2222"},                    // only the digit
        {3, 3, 9, "||||"},                    // only the vertical bar, from the upper legend
        {5, 2, 2, "AAAA"},                    // a hexadecimal letter
        {4, 1, 4, "9999"},
    };
    for (const sCase& c : cases)
    {
        cKeyboardKey key(nullptr);
        Make(key, c.mSet, c.mRow, c.mKey, false);
        const bool states[4][2] = {{false, false}, {true, false}, {false, true}, {true, true}};
        for (int s = 0; s < 4; ++s)
        {
            EXPECT_EQ(key.GetChar(states[s][0], states[s][1]), c.mTyped[s])
                << "set " << c.mSet << " row " << c.mRow << " key " << c.mKey << " state " << s;
            EXPECT_EQ(key.GetString(states[s][0], states[s][1]), QString(QChar::fromLatin1(c.mTyped[s])));
        }
    }
    // Blank keys type nothing: the character 0, as a one-character string.
    for (auto place : {std::array<int, 3>{1, 2, 9}, {2, 0, 12}})
    {
        cKeyboardKey key(nullptr);
        Make(key, place[0], place[1], place[2], true);
        EXPECT_EQ(key.GetChar(false, false), 0);
        EXPECT_EQ(key.GetString(true, true), QString(QChar(0)));
        EXPECT_EQ(key.GetUpperLegend(), nullptr);
        EXPECT_EQ(key.GetLowerLegend(), nullptr);
    }
}

TEST_F(KeyboardKey, LegendsShowTheSetAndFollowTheirKeysSize)
{
    // A printed symbol key: the shifted character above the normal one, in
    // two halves of the height less the margins.
    // Shown, so that a resize reaches the key at once.
    cKeyboardKey digit(nullptr);
    Make(digit, 0, 0, 1, true);
    digit.show();
    ASSERT_NE(digit.GetUpperLegend(), nullptr);
    ASSERT_NE(digit.GetLowerLegend(), nullptr);
    EXPECT_EQ(digit.GetSingleLegend(), nullptr);
    EXPECT_EQ(digit.GetUpperLegend()->GetText(), QString("!"));
    EXPECT_EQ(digit.GetLowerLegend()->GetText(), QString("1"));
    digit.resize(48, 44);
    EXPECT_EQ(digit.GetUpperLegend()->geometry(), QRect(0, 3, 48, 19));
    EXPECT_EQ(digit.GetLowerLegend()->geometry(), QRect(0, 22, 48, 19));
    digit.resize(60, 50);
    EXPECT_EQ(digit.GetUpperLegend()->geometry(), QRect(0, 3, 60, 22));
    EXPECT_EQ(digit.GetLowerLegend()->geometry(), QRect(0, 25, 60, 22));
    digit.AssignVisibleChar(true, true);
    EXPECT_EQ(digit.GetUpperLegend()->GetText(), QString("!"));

    // A letter: one legend over the whole key but a pixel at top and
    // bottom, showing upper case while exactly one of caps and shift is on.
    cKeyboardKey letter(nullptr);
    Make(letter, 0, 1, 0, false);
    letter.show();
    ASSERT_NE(letter.GetSingleLegend(), nullptr);
    letter.resize(48, 44);
    EXPECT_EQ(letter.GetSingleLegend()->geometry(), QRect(0, 1, 48, 42));
    EXPECT_EQ(letter.GetSingleLegend()->GetText(), QString("q"));
    letter.AssignVisibleChar(false, true);
    EXPECT_EQ(letter.GetSingleLegend()->GetText(), QString("Q"));
    letter.AssignVisibleChar(true, true);
    EXPECT_EQ(letter.GetSingleLegend()->GetText(), QString("q"));

    // Two-legend keys of set 3 with one character show only that legend.
    cKeyboardKey backquote(nullptr);
    Make(backquote, 3, 0, 0, true);
    EXPECT_EQ(backquote.GetUpperLegend(), nullptr);
    ASSERT_NE(backquote.GetLowerLegend(), nullptr);
    EXPECT_EQ(backquote.GetLowerLegend()->GetText(), QString("`"));
    cKeyboardKey bar(nullptr);
    Make(bar, 3, 3, 9, true);
    ASSERT_NE(bar.GetUpperLegend(), nullptr);
    EXPECT_EQ(bar.GetUpperLegend()->GetText(), QString("|"));
    EXPECT_EQ(bar.GetLowerLegend(), nullptr);
    // A key whose upper character exists gets two legends even when not asked.
    cKeyboardKey tilde(nullptr);
    Make(tilde, 0, 0, 0, false);
    EXPECT_NE(tilde.GetUpperLegend(), nullptr);
    EXPECT_EQ(tilde.GetSingleLegend(), nullptr);
}
