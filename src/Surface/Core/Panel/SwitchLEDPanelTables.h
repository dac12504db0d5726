#pragma once

// The key-and-LED board's panel layouts: where each strip's keys, LEDs and
// meters sit in the panel image of each surface model, and the positions and
// options of the named keys, LEDs, layer keys and user soft keys of the two
// panel families. Positions are byte index and mask; the switch byte index
// counts from the first switch byte.

#include "KVNet/Core/KVTypes.h"

namespace SwitchLEDPanelTables
{
struct sPos
{
    UWORD mByte;
    UBYTE mMask;
};

// Where a key or LED that a model lacks is put: a key that never reads as
// pressed on its own and an LED that writes nothing.
constexpr sPos cAbsentKey = {44, 0x80};
constexpr sPos cAbsentLED = {128, 0x00};
// A key without an LED.
constexpr sPos cNoLED = {0xFFFF, 0x00};
// The byte whose nibbles hold the colour LEDs a compact model lacks.
constexpr UWORD cAbsentColourByte = 128;

struct sStripRecord
{
    UWORD mBank;
    UBYTE mSwitchByte;
    UWORD mStripLEDByte;
    UWORD mMeterByte;
    UWORD mGRByte;
    UWORD mPeakByte;
    UBYTE mPeakMask;
    UWORD mGateByte;
    UBYTE mGateMask;
    UWORD mDCAMuteByte;
    UBYTE mDCAMuteMask;
    UWORD mBacklightByte;
    bool mBacklightUpper;
    UWORD mRotaryByte;
    bool mRotaryUpper;
};

// The model's strip records in strip order, or null for an unknown unit type.
const sStripRecord* StripTable(int unitType, UBYTE* count);

// The first LED byte of the left, right and mono main meters.
constexpr UWORD cFullMainMeterBytes[3] = {11, 8, 5};
constexpr UWORD cCompactMainMeterBytes[3] = {6, 9, 12};

enum eKeyOption : UBYTE
{
    eMomentary = 0x00,
    eLatching = 0x01,
    ePressOnlySwitchesOn = 0x02,
    eLEDInverted = 0x04,
};

struct sKeyRow
{
    const char* mName;
    sPos mFullSwitch;
    sPos mFullLED;
    sPos mCompactSwitch;
    sPos mCompactLED;
    UBYTE mOptions;
    UBYTE mHoldCount;
};

// Named LEDs; a colour LED's mask is 1 for the upper nibble, 0 for the lower.
struct sLEDRow
{
    const char* mName;
    sPos mFull;
    sPos mCompact;
    bool mColour;
};

// Where one model differs from its family.
struct sKeyOverride
{
    int mUnitType;
    const char* mName;
    sPos mSwitch;
    sPos mLED;
};
struct sLEDOverride
{
    int mUnitType;
    const char* mName;
    sPos mLED;
};

// A one-of-N group, created right after the key named mAfterKey.
struct sRadioGroup
{
    const char* mAfterKey;
    const char* mName;
    const char* mMemberFormat;
    UBYTE mCount;
    bool mRotaryFunction;
};

struct sSoftKeyGroup
{
    UBYTE mCount;
    UBYTE mSwitchByte;
    UBYTE mFirstMask;
    // Colour LEDs from here down, lower nibble first.
    UWORD mFirstLEDByte;
};

struct sTables
{
    const sKeyRow* mKeys;
    int mKeyCount;
    const sLEDRow* mLEDs;
    int mLEDCount;
    // The layer peak LEDs come before this row of mLEDs.
    int mLayerPeakLEDsBefore;
};
const sTables& Tables();

// The model's position for a named key or LED, or null when the family's holds.
const sKeyOverride* FindKeyOverride(int unitType, const char* name);
const sLEDOverride* FindLEDOverride(int unitType, const char* name);
const sRadioGroup* FindRadioGroupAfter(const char* keyName);

// The layer keys and layer peak LEDs of bank 0..2 of a model; false when the
// model has none on that bank. A bank a compact model lacks may still have
// keys at the absent position.
struct sLayerBank
{
    sPos mSwitches[6];
    UWORD mLEDByte;
    UWORD mPeakLEDByte;
    // A bank the model lacks but has keys for: keys at cAbsentKey, LEDs at
    // cAbsentLED (mask 0).
    bool mAbsent;
};
bool LayerBank(int unitType, bool compact, int bank, sLayerBank* layout);
constexpr UBYTE LayerMask(int layer)
{
    return UBYTE(0x04 << layer);
}

// The user soft keys of a family, in key order.
const sSoftKeyGroup* SoftKeyGroups(bool compact, int* count);
} // namespace SwitchLEDPanelTables
