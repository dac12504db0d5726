/*
 * Holds the on-screen keyboards as constant tables and answers which character a key gives in each
 * shift position. A lookup goes from the set's row counts, which bound the row and key, to a flat
 * table indexed with that table's own width. The validator walks the same lookup once, in its
 * constructor, so the text it accepts follows the tables without a second list. The entries of
 * cCharTables and cCharSets must stand in the order of eCharSet, whose values index both.
 */
#include "ZEMCommon/TouchScreen/KeyCharSets.h"

#include "KVNet/Core/cTrace.h"

namespace KeyCharSetsTables
{
const char* const cKeyCharSetsSource = "ZEMCommon/TouchScreen/KeyCharSets";

struct sKey
{
    UBYTE mChar[sCharSet::cNumberOfCharPositions];
};

constexpr UBYTE Upper(char c)
{
    // Changes a to z only; digits and signs pass through as they are.
    return UBYTE(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// A letter: no second legend, lower case plain, upper case with caps or shift.
constexpr sKey L(char c)
{
    return {{0, UBYTE(c), Upper(c), Upper(c)}};
}

// Any other key of the full keyboard: shift gives the second legend.
constexpr sKey S(char plain, char shifted)
{
    // Caps lock has no effect on these keys: S('1', '!') holds '!', '1', '1', '!'.
    return {{UBYTE(shifted), UBYTE(plain), UBYTE(plain), UBYTE(shifted)}};
}

// A key that gives the same character with and without caps lock and
// nothing with shift.
constexpr sKey D(char c)
{
    return {{0, UBYTE(c), UBYTE(c), 0}};
}

// A hexadecimal letter: the upper-case letter whatever the shift state.
constexpr sKey H(char c)
{
    return {{0, UBYTE(c), UBYTE(c), UBYTE(c)}};
}

// A blank key. It keeps its place in the row, so the keys to its right keep their column, and its
// zeros add nothing to a validator.
constexpr sKey E = {{0, 0, 0, 0}};

constexpr int cKeyboardWidth = 13;
constexpr int cNumericWidth = 5;
constexpr int cHexadecimalWidth = 4;

// Shared by the four 13-wide keyboards, so each must fill rows of 13, 13, 11 and 10 keys, with
// blanks where it has no character.
constexpr UBYTE cKeyboardButtonsInRow[] = {13, 13, 11, 10};
constexpr UBYTE cNumericButtonsInRow[] = {5, 5};
constexpr UBYTE cHexadecimalButtonsInRow[] = {4, 4, 4, 4};

// Row by row, each row as wide as the widest; keys beyond a row's count are
// zero.
constexpr sKey cFullKeyboard[4][cKeyboardWidth] = {
    {S('`', '~'), S('1', '!'), S('2', '@'), S('3', '#'), S('4', '$'), S('5', '%'), S('6', '^'), S('7', '&'),
     S('8', '*'), S('9', '('), S('0', ')'), S('-', '_'), S('=', '+')},
    {L('q'), L('w'), L('e'), L('r'), L('t'), L('y'), L('u'), L('i'), L('o'), L('p'), S('[', '{'), S(']', '}'),
     S('/', '?')},
    {L('a'), L('s'), L('d'), L('f'), L('g'), L('h'), L('j'), L('k'), L('l'), S(';', ':'), S('\'', '"')},
    {L('z'), L('x'), L('c'), L('v'), L('b'), L('n'), L('m'), S(',', '<'), S('.', '>'), S('\\', '|')},
};

// Digits give nothing with shift here; besides the letters, only the '-', '=', '[' and ']' keys
// have a shifted character.
constexpr sKey cUnitNameKeyboard[4][cKeyboardWidth] = {
    {E, D('1'), D('2'), D('3'), D('4'), D('5'), D('6'), D('7'), D('8'), D('9'), D('0'), S('-', '_'), S('=', '+')},
    {L('q'), L('w'), L('e'), L('r'), L('t'), L('y'), L('u'), L('i'), L('o'), L('p'), S('[', '{'), S(']', '}'), E},
    {L('a'), L('s'), L('d'), L('f'), L('g'), L('h'), L('j'), L('k'), L('l'), E, E},
    {L('z'), L('x'), L('c'), L('v'), L('b'), L('n'), L('m'), E, E, E},
};

constexpr sKey cAlphaNumericKeyboard[4][cKeyboardWidth] = {
    {E, D('1'), D('2'), D('3'), D('4'), D('5'), D('6'), D('7'), D('8'), D('9'), D('0'), E, E},
    {L('q'), L('w'), L('e'), L('r'), L('t'), L('y'), L('u'), L('i'), L('o'), L('p'), E, E, E},
    {L('a'), L('s'), L('d'), L('f'), L('g'), L('h'), L('j'), L('k'), L('l'), E, E},
    {L('z'), L('x'), L('c'), L('v'), L('b'), L('n'), L('m'), E, E, E},
};

// The full keyboard without tilde, commercial at and backslash.
constexpr sKey cChannelNameKeyboard[4][cKeyboardWidth] = {
    {{{0, '`', 0, 0}},
     S('1', '!'),
     D('2'),
     S('3', '#'),
     S('4', '$'),
     S('5', '%'),
     S('6', '^'),
     S('7', '&'),
     S('8', '*'),
     S('9', '('),
     S('0', ')'),
     S('-', '_'),
     S('=', '+')},
    {L('q'), L('w'), L('e'), L('r'), L('t'), L('y'), L('u'), L('i'), L('o'), L('p'), S('[', '{'), S(']', '}'),
     S('/', '?')},
    {L('a'), L('s'), L('d'), L('f'), L('g'), L('h'), L('j'), L('k'), L('l'), S(';', ':'), S('\'', '"')},
    {L('z'), L('x'), L('c'), L('v'), L('b'), L('n'), L('m'), S(',', '<'), S('.', '>'), {{'|', 0, 0, '|'}}},
};

constexpr sKey cNumericKeyboard[2][cNumericWidth] = {
    {D('0'), D('1'), D('2'), D('3'), D('4')},
    {D('5'), D('6'), D('7'), D('8'), D('9')},
};

// Shift gives nothing on the digits but the same capital on the letters. Lower-case a to f is not
// in the set, so its validator refuses it.
constexpr sKey cHexadecimalKeyboard[4][cHexadecimalWidth] = {
    {D('0'), D('1'), D('2'), D('3')},
    {D('4'), D('5'), D('6'), D('7')},
    {D('8'), D('9'), H('A'), H('B')},
    {H('C'), H('D'), H('E'), H('F')},
};

// A pointer to the first key together with the row width lets tables of different widths share one
// lookup.
struct sCharTable
{
    const sKey* mKeys;
    int mWidth;
};

// Indexed by eCharSet.
const sCharTable cCharTables[eNumberOfCharSets] = {
    {&cFullKeyboard[0][0], cKeyboardWidth},         {&cUnitNameKeyboard[0][0], cKeyboardWidth},
    {&cAlphaNumericKeyboard[0][0], cKeyboardWidth}, {&cChannelNameKeyboard[0][0], cKeyboardWidth},
    {&cNumericKeyboard[0][0], cNumericWidth},       {&cHexadecimalKeyboard[0][0], cHexadecimalWidth},
};

// Each entry repeats its own index as its set value, because GetChar finds the key table through
// that value; the two must agree.
constexpr sCharSet cCharSets[eNumberOfCharSets] = {
    {eCharSetFullKeyboard, 4, cKeyboardButtonsInRow}, {eCharSetUnitName, 4, cKeyboardButtonsInRow},
    {eCharSetAlphaNumeric, 4, cKeyboardButtonsInRow}, {eCharSetChannelName, 4, cKeyboardButtonsInRow},
    {eCharSetNumeric, 2, cNumericButtonsInRow},       {eCharSetHexadecimal, 4, cHexadecimalButtonsInRow},
};
}

char sCharSet::GetChar(UBYTE row, UBYTE buttonInRow, UBYTE charPosition) const
{
    using namespace KeyCharSetsTables;
    // The row must be checked first, as it indexes mButtonsInRow in the next test.
    if (row >= mNumberOfRows)
    {
        DebugErrTrace(cKeyCharSetsSource, __LINE__, __PRETTY_FUNCTION__, "GetChar Row out of range: %d", row);
        return 0;
    }
    // Tested against the row's own count, not the table width: row 2 of the full keyboard has 11
    // keys, so key 11 is refused although the table is 13 wide.
    if (buttonInRow >= mButtonsInRow[row])
    {
        DebugErrTrace(cKeyCharSetsSource, __LINE__, __PRETTY_FUNCTION__, "GetChar ButtonInRow out of range: %d",
                      buttonInRow);
        return 0;
    }
    if (charPosition >= cNumberOfCharPositions)
    {
        DebugErrTrace(cKeyCharSetsSource, __LINE__, __PRETTY_FUNCTION__, "GetChar CharPosition out of range: %d",
                      charPosition);
        return 0;
    }
    if (meCharSet < 0 || meCharSet >= eNumberOfCharSets)
    {
        DebugErrTrace(cKeyCharSetsSource, __LINE__, __PRETTY_FUNCTION__, "GetChar meCharSet out of range: %d",
                      int(meCharSet));
        return 0;
    }
    const sCharTable& table = cCharTables[meCharSet];
    // For the full keyboard, row 1, key 2, position 3 gives index 1 * 13 + 2 = 15, the 'e' key,
    // and so 'E'.
    return char(table.mKeys[row * table.mWidth + buttonInRow].mChar[charPosition]);
}

// The result points into constant static data and is never null, so callers use it unchecked and
// must not delete it.
const sCharSet* cKeyCharSets::GetCharSet(eCharSet charSet)
{
    using namespace KeyCharSetsTables;
    if (charSet < 0 || charSet >= eNumberOfCharSets)
    {
        DebugErrTrace(cKeyCharSetsSource, __LINE__, __PRETTY_FUNCTION__, "GetCharSet CharSet out of range: %d",
                      int(charSet));
        return &cCharSets[eCharSetAlphaNumeric];
    }
    return &cCharSets[charSet];
}

char cKeyCharSets::GetChar(eCharSet charSet, UBYTE row, UBYTE buttonInRow, UBYTE charPosition)
{
    return GetCharSet(charSet)->GetChar(row, buttonInRow, charPosition);
}

// The space is put in by hand because no key table holds one.
cCharSetValidator::cCharSetValidator(eCharSet charSet, int maxLength, QObject* parent)
    : QValidator(parent)
    , mMaxLength(maxLength)
    , mAllowedCharacters(QStringLiteral(" "))
{
    const sCharSet* set = cKeyCharSets::GetCharSet(charSet);
    for (UBYTE row = 0; row < set->mNumberOfRows; ++row)
    {
        for (UBYTE key = 0; key < set->mButtonsInRow[row]; ++key)
        {
            for (UBYTE position = 0; position < sCharSet::cNumberOfCharPositions; ++position)
            {
                const char c = set->GetChar(row, key, position);
                // Zero marks a position without a character. The contains test keeps out repeats,
                // such as '1', which stands in both the plain and the caps position of its key.
                if (c != 0 && !mAllowedCharacters.contains(QLatin1Char(c), Qt::CaseSensitive))
                {
                    mAllowedCharacters.append(QLatin1Char(c));
                }
            }
        }
    }
}

QValidator::State cCharSetValidator::validate(QString& input, int&) const
{
    // A text of exactly the maximum length passes; the length counts UTF-16 units.
    if (input.length() > mMaxLength)
    {
        return Invalid;
    }
    if (input.isEmpty())
    {
        // Intermediate lets a line edit be cleared while typing, yet IsValid reports an empty text
        // as false.
        return Intermediate;
    }
    for (const QChar c : input)
    {
        if (!mAllowedCharacters.contains(c, Qt::CaseSensitive))
        {
            return Invalid;
        }
    }
    return Acceptable;
}

// Takes the text by value because validate wants a reference it could change; the position is a
// placeholder that validate ignores.
bool cCharSetValidator::IsValid(QString text) const
{
    int position = 0;
    return validate(text, position) == Acceptable;
}
