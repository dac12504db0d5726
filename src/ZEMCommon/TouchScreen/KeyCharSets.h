#pragma once

// The on-screen keyboard's key character sets and the validator that accepts
// exactly what a set's keyboard can type.

#include "KVNet/Core/KVTypes.h"

#include <QString>
#include <QValidator>

// The six key character sets; a form picks one by what its text may hold.
enum eCharSet : int
{
    eCharSetFullKeyboard = 0,
    eCharSetUnitName = 1,
    eCharSetAlphaNumeric = 2,
    eCharSetChannelName = 3,
    eCharSetNumeric = 4,
    eCharSetHexadecimal = 5,
    eNumberOfCharSets = 6
};

// One key set: its rows and how many keys each row holds. A key holds four
// characters: 0 the second legend (what shift gives on a key that is not a
// letter), 1 plain, 2 with caps lock, 3 with shift; 0 where there is none.
struct sCharSet
{
    static constexpr UBYTE cNumberOfCharPositions = 4;

    constexpr sCharSet(eCharSet charSet, UBYTE numberOfRows, const UBYTE* buttonsInRow)
        : meCharSet(charSet)
        , mNumberOfRows(numberOfRows)
        , mButtonsInRow(buttonsInRow)
    {
    }

    // The character at that place, or 0 (traced) outside the set.
    char GetChar(UBYTE row, UBYTE buttonInRow, UBYTE charPosition) const;

    eCharSet meCharSet;
    UBYTE mNumberOfRows;
    const UBYTE* mButtonsInRow;
};

class cKeyCharSets
{
public:
    // The set of that value; a value outside the six traces and gives the
    // letters-and-digits set.
    static const sCharSet* GetCharSet(eCharSet charSet);
    static char GetChar(eCharSet charSet, UBYTE row, UBYTE buttonInRow, UBYTE charPosition);
};

// Accepts text made only of the characters a set's keyboard can type (and
// the space), up to a maximum length. Never changes the text.
class cCharSetValidator : public QValidator
{
    Q_OBJECT

public:
    cCharSetValidator(eCharSet charSet, int maxLength, QObject* parent = nullptr);

    void SetMaxLength(int maxLength) { mMaxLength = maxLength; }
    State validate(QString& input, int& pos) const override;
    // True only for an Acceptable text.
    bool IsValid(QString text) const;

private:
    int mMaxLength;
    QString mAllowedCharacters;
};
