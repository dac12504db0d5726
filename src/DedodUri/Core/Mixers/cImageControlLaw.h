#pragma once

// How an input's pan positions become its main, centre, surround, PAFL and
// group pan gains under each main mix mode. The mixers hold the positions and
// the gains; these functions only apply the pan law to them.

#include "AES-Standards/ParameterConversions.h"

class cPanLookup;

enum eLCRMode : int
{
    eLCRModeLR = 0,
    eLCRModeLCR = 1,
    eLCRModeLCRPlus = 2,
};

// The positions of one input, each 0..74 in the high byte with a cross-fade
// fraction in the low byte.
struct sImageControlPositions
{
    UWORD mImageControl1 = 0x2500; // pan (mono) or balance (stereo)
    UWORD mImageControl2 = 0;      // front (0) to rear (74) in 5.1
    UWORD mDivergence = 0x4AFF;    // centre (0) to sides (74) in "LCR+"
    eLCRMode mLCRMode = eLCRModeLCR;
    GAIN mNonLFELevel = 0;
};

// The pan gains of one input, offsets in 1/256 dB.
struct sImageControlGains
{
    GAIN mMainLeft = -1024;
    GAIN mMainRight = -1024;
    GAIN mCentre = GAIN_OFF;
    GAIN mSurroundLeft = GAIN_OFF;
    GAIN mSurroundRight = GAIN_OFF;
    GAIN mPAFLLeft = -1024;
    GAIN mPAFLRight = -1024;
    GAIN mGroupLeft = -1024;
    GAIN mGroupRight = -1024;

    bool operator==(const sImageControlGains& other) const;
    bool operator!=(const sImageControlGains& other) const { return !(*this == other); }
};

namespace ImageControlLaw
{
// Recomputes the gains of a mono input, or of a stereo pair through its left
// member when the right member's positions and gains are given. A main mix
// mode of 0 changes nothing; an unknown one or a position beyond 74 is traced
// and leaves every gain as it was.
void SetImageControlGains(const cPanLookup& lookup, UBYTE mainMixMode, const sImageControlPositions& positions,
                          sImageControlGains& gains, const sImageControlPositions* rightPositions = nullptr,
                          sImageControlGains* rightGains = nullptr);

// The 5.1 gains of a mono input or of a stereo pair's left member; the right
// member, when given, receives the same gains.
void Calculate5P1Surround(const cPanLookup& lookup, const sImageControlPositions& positions, sImageControlGains& gains,
                          sImageControlGains* rightGains = nullptr);

// Splits one travel over left-centre and centre-right: 0 all left, 37 all
// centre, 74 all right. Reads the whole position word, fraction included.
bool LCRSegmentPan(const cPanLookup& lookup, UWORD position, GAIN& left, GAIN& centre, GAIN& right);
}
