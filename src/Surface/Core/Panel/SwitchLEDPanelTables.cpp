/*
 * Gives the byte and mask at which each switch and LED of a surface model sits, for a full-size
 * and a compact layout. Strip records are computed at compile time from a few base offsets per
 * bank, while keys and other LEDs are written out once with both layouts side by side. Code that
 * walks Tables() has to ask the Find functions whether a unit type moves a row; null means the
 * table's own position stands. StripTable, LayerBank and SoftKeyGroups answer for the strips,
 * layer keys and soft keys. All the data is constant, so the calls need no order.
 */
#include "Surface/Core/Panel/SwitchLEDPanelTables.h"

#include "Surface/Protocol/SurfacePanelProtocol.h"

#include <array>
#include <cstring>

namespace SwitchLEDPanelTables
{
namespace
{
namespace SPP = SurfacePanelProtocol;

// A block of up to twelve strips of one bank; every record of the block
// follows from these offsets and the strip's index within the block.
struct sStripBlock
{
    // 0 left, 1 middle, 2 right, the same numbering LayerBank takes.
    UWORD mBank;
    UBYTE mCount;
    // Lowest switch byte of the block. Twelve strips use mB to mB + 5, eight strips mB to mB + 3.
    UBYTE mB;
    // Base of the strip LED bytes and the DCA mute bytes, which interleave: offsets 0, 1, 3, 4, 6
    // and 7 are strip LEDs, 2, 5 and 8 DCA mutes. Eight strips use nothing below offset 3, so the
    // base of such a block lies three under its first used byte (61 for bytes 64 to 69).
    UWORD mL;
    // Meter byte of the block's first strip. It is the highest one, as later strips count down
    // from it.
    UWORD mM;
    // Base of the backlight colour bytes. Offset 0 belongs to strips 11 and 12, so a block of
    // eight strips starts two bytes above its base (195 for bytes 197 to 200).
    UWORD mX;
    // Base of the rotary colour bytes, with the same offsets as mX. The rotary bytes end right
    // below the backlight bytes, so mY is mX - 6 for twelve strips and mX - 4 for eight.
    UWORD mY;
};

// Two neighbouring strips share a switch byte, and within each four strips the higher byte comes
// first: strips 1 and 2 are at mB + 1, strips 3 and 4 at mB.
constexpr UBYTE cSwitchOffsets[12] = {1, 1, 0, 0, 3, 3, 2, 2, 5, 5, 4, 4};
// Runs downwards as the strips go up, and skips 2 and 5 because those bytes are the DCA mutes of
// cDCAMuteOffsets.
constexpr UBYTE cStripLEDOffsets[12] = {7, 7, 6, 6, 4, 4, 3, 3, 1, 1, 0, 0};
// One byte for each four strips, directly above the two strip LED bytes of the same four.
constexpr UBYTE cDCAMuteOffsets[3] = {8, 5, 2};
// One byte for two strips, each of them having half of it; used for backlight and rotary alike.
constexpr UBYTE cColourOffsets[12] = {5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0};

// Works out the positions of strip k, counted from 0 within its block. The last strip of the
// Troskel's left block (k = 11) gets switch byte 25 + 4 = 29, strip LED byte 45, DCA mute byte 47
// with mask 0x08, the upper half of backlight byte 139, meter byte 189 - 44 = 145 and peak byte
// 146. k has to stay below 12, the length of the offset arrays; compile-time evaluation rejects a
// larger one.
constexpr sStripRecord MakeRecord(const sStripBlock& block, int k, bool compact)
{
    sStripRecord r{};
    r.mBank = block.mBank;
    // Both strips of a pair get the same byte here, and no mask is set to tell them apart.
    r.mSwitchByte = UBYTE(block.mB + cSwitchOffsets[k]);
    r.mStripLEDByte = UWORD(block.mL + cStripLEDOffsets[k]);
    r.mDCAMuteByte = UWORD(block.mL + cDCAMuteOffsets[k / 4]);
    // The bit restarts at 0x01 with each four strips: k = 5 is the second of its four, so it has
    // mask 0x02 in byte mL + 5.
    r.mDCAMuteMask = UBYTE(1 << (k % 4));
    r.mBacklightByte = UWORD(block.mX + cColourOffsets[k]);
    // An odd k is the second strip of its pair and takes the upper half of the colour byte both
    // share.
    r.mBacklightUpper = (k % 2) != 0;
    r.mRotaryByte = UWORD(block.mY + cColourOffsets[k]);
    r.mRotaryUpper = (k % 2) != 0;
    if (compact)
    {
        // Compact strips are two bytes apart, and gate and peak lie in different bytes. The
        // Ulmix's second strip has meter and peak (0x80) in byte 125 - 2 = 123, gain reduction and
        // gate (0x10) in byte 124.
        r.mMeterByte = UWORD(block.mM - 2 * k);
        r.mGRByte = UWORD(r.mMeterByte + 1);
        r.mGateByte = UWORD(r.mMeterByte + 1);
        r.mGateMask = 0x10;
        r.mPeakByte = r.mMeterByte;
        r.mPeakMask = 0x80;
    }
    else
    {
        // Full-size strips are four bytes apart. Meter, gain reduction and gate (0x80) share the
        // first byte and the peak is in the next, so the Troskel's second strip uses bytes 185 and
        // 186.
        r.mMeterByte = UWORD(block.mM - 4 * k);
        r.mGRByte = r.mMeterByte;
        r.mGateByte = r.mMeterByte;
        r.mGateMask = 0x80;
        r.mPeakByte = UWORD(r.mMeterByte + 1);
        r.mPeakMask = 0x80;
    }
    return r;
}

// Joins the blocks into one table with strips numbered on from block to block: Troskel strip 13 is
// the first strip of its second block. N must equal the sum of the blocks' counts. If the sum is
// larger, the write past the array stops the build; if it is smaller, the last records silently
// stay zero.
template<int N, int B>
constexpr std::array<sStripRecord, N> MakeTable(const sStripBlock (&blocks)[B], bool compact)
{
    std::array<sStripRecord, N> table{};
    int strip = 0;
    for (int b = 0; b < B; ++b)
        for (int k = 0; k < blocks[b].mCount; ++k)
            table[strip++] = MakeRecord(blocks[b], k, compact);
    return table;
}

// Banks: 0 left, 1 middle, 2 right.
constexpr sStripBlock cTroskelBlocks[] = {{0, 12, 25, 45, 189, 139, 133}, {2, 8, 37, 61, 229, 195, 191}};
// The middle and right banks have eight strips here, hence their lower LED and colour bases.
// Against the Vexmor's twelve-strip middle block, mL is 42 instead of 45, yet both blocks start at
// LED byte 45.
constexpr sStripBlock cQuildanBlocks[] = {
    {0, 12, 13, 33, 129, 79, 73}, {1, 8, 25, 42, 169, 135, 131}, {2, 8, 37, 61, 229, 195, 191}};
// The middle block has the same offsets as the Troskel's left block, so a change to one layout
// does not carry over to the other and has to be made in both.
constexpr sStripBlock cVexmorBlocks[] = {
    {0, 12, 13, 33, 129, 79, 73}, {1, 12, 25, 45, 189, 139, 133}, {2, 12, 37, 64, 249, 199, 193}};
// The single block equals the Brevix's right block except for the bank number: the Ulmix calls it
// bank 0.
constexpr sStripBlock cUlmixBlocks[] = {{0, 12, 30, 46, 125, 97, 91}};
// Within a block the bytes follow on without a gap: the left one has rotary colours at 55 to 60,
// backlights at 61 to 66 and meters from 67 to 90.
constexpr sStripBlock cZandrelBlocks[] = {{0, 12, 18, 34, 89, 61, 55}, {2, 8, 30, 43, 113, 93, 89}};
constexpr sStripBlock cBrevixBlocks[] = {{0, 12, 18, 34, 89, 61, 55}, {2, 12, 30, 46, 125, 97, 91}};

// The flag selects the meter layout in MakeRecord: false for the full-size models 8 to 10, true
// for the compact models 11 to 13.
constexpr auto cTroskelStrips = MakeTable<20>(cTroskelBlocks, false);
constexpr auto cQuildanStrips = MakeTable<28>(cQuildanBlocks, false);
constexpr auto cVexmorStrips = MakeTable<36>(cVexmorBlocks, false);
constexpr auto cUlmixStrips = MakeTable<12>(cUlmixBlocks, true);
constexpr auto cZandrelStrips = MakeTable<20>(cZandrelBlocks, true);
constexpr auto cBrevixStrips = MakeTable<24>(cBrevixBlocks, true);

// The worked example of the layout: strip 1 of the Troskel.
static_assert(cTroskelStrips[0].mSwitchByte == 26 && cTroskelStrips[0].mStripLEDByte == 52 &&
                  cTroskelStrips[0].mMeterByte == 189 && cTroskelStrips[0].mPeakByte == 190 &&
                  cTroskelStrips[0].mDCAMuteByte == 53 && cTroskelStrips[0].mBacklightByte == 144 &&
                  cTroskelStrips[0].mRotaryByte == 138,
              "Troskel strip 1");

// Unit types that the override tables and LayerBank single out. StripTable writes the same numbers
// as literals, so both places must agree.
constexpr int cTroskel = 8;
constexpr int cUlmix = 11;
constexpr int cBrevix = 13;

// Short names for the option column of cKeys. Each key is either latching or momentary, and LO and
// LI add one flag to latching.
constexpr UBYTE L = eLatching;
// Used for the east page and view keys, whose radio groups have false as their last column.
constexpr UBYTE LO = eLatching | ePressOnlySwitchesOn;
constexpr UBYTE LI = eLatching | eLEDInverted;
constexpr UBYTE M = eMomentary;
// Goes in a switch column where that layout lacks the key.
constexpr sPos cAK = cAbsentKey;
// Goes in an LED column where the key has an LED in the other layout or on another model, but not
// here.
constexpr sPos cAL = cAbsentLED;
// For a key whose row carries no LED in either layout. Its lamp may still have a row of its own in
// cLEDs, as with Insert In and Meters.
constexpr sPos cNL = cNoLED;

// clang-format off
// name, full-size switch and LED, compact switch and LED, options, hold polls.
constexpr sKeyRow cKeys[] = {
    {SPP::c48VSwitch,                     {11, 0x01}, {22, 0x01}, cAK,        cAL,        L, 25},
    {SPP::cPadSwitch,                     {11, 0x02}, {22, 0x08}, {11, 0x80}, cAL,        L, 0},
    {SPP::cPolaritySwitch,                {11, 0x04}, {22, 0x10}, cAK,        cAL,        L, 0},
    {SPP::cHPFInSwitch,                   {11, 0x08}, {22, 0x40}, cAK,        cAL,        LI, 0},
    {SPP::cLPFInSwitch,                   {11, 0x10}, {21, 0x01}, cAK,        cAL,        LI, 0},
    {SPP::cInsertInSwitch,                {11, 0x20}, cNL,        {12, 0x01}, cNL,        L, 0},
    {SPP::cLibrariesSwitch,               {11, 0x40}, {21, 0x10}, {12, 0x02}, {30, 0x04}, L, 0},
    {SPP::cSetupSwitch,                   {11, 0x80}, cNL,        {12, 0x04}, cNL,        L, 0},
    {SPP::cListenSwitch,                  {10, 0x01}, cNL,        {12, 0x08}, cNL,        L, 0},
    {SPP::cWidthShiftSwitch,              {255, 0x00}, cNL,       {13, 0x08}, cNL,        M, 0},
    {SPP::cPEQInSwitch,                   {10, 0x02}, {21, 0x20}, {13, 0x01}, {30, 0x10}, LI, 0},
    {SPP::cProcessingHelpSwitch,          {8, 0x40},  {28, 0x80}, cAK,        cAL,        L, 0},
    {SPP::cProcessingSoftUpperInSwitch,   {8, 0x08}, cNL,       cAK,        cNL,        M, 0},
    {SPP::cProcessingSoftLowerInSwitch,   {8, 0x10}, cNL,       cAK,        cNL,        M, 0},
    {SPP::cProcessingViewSwitch,          {8, 0x20},  cNL,        cAK,        cNL,        M, 0},
    {SPP::cProcessingEastPageSwitches[0], {8, 0x02}, {28, 0x01}, cAK,        cAL,        LO, 0},
    {SPP::cProcessingEastPageSwitches[1], {8, 0x80}, {28, 0x02}, cAK,        cAL,        LO, 0},
    {SPP::cProcessingEastPageSwitches[2], {8, 0x04}, {28, 0x04}, cAK,        cAL,        LO, 0},
    {SPP::cSettingsHelpSwitch,            {1, 0x40},  {18, 0x80}, {13, 0x04}, {30, 0x20}, L, 0},
    {SPP::cSettingsSoftUpperInSwitch,     {1, 0x08},  cNL,        {16, 0x08}, cNL,        M, 0},
    {SPP::cSettingsSoftLowerInSwitch,     {1, 0x10},  cNL,        {16, 0x10}, cNL,        M, 0},
    {SPP::cSettingsViewSwitch,            {1, 0x20},  cNL,        {13, 0x02}, cNL,        M, 0},
    {SPP::cSettingsEastPageSwitches[0],   {1, 0x02},  {18, 0x01}, {16, 0x02}, {26, 0x01}, LO, 0},
    {SPP::cSettingsEastPageSwitches[1],   {1, 0x80},  {18, 0x02}, {16, 0x80}, {26, 0x02}, LO, 0},
    {SPP::cSettingsEastPageSwitches[2],   {1, 0x04},  {18, 0x04}, {16, 0x04}, {26, 0x04}, LO, 0},
    {SPP::cMetersSwitch,                  {4, 0x01},  cNL,        {4, 0x01},  cNL,        M, 0},
    {SPP::cFXSwitch,                      {4, 0x02},  cNL,        {4, 0x02},  cNL,        M, 0},
    {SPP::cIOSwitch,                      {4, 0x04},  cNL,        {4, 0x04},  cNL,        M, 0},
    {SPP::cScenesSwitch,                  {4, 0x08},  cNL,        {4, 0x08},  cNL,        M, 0},
    {SPP::cGangingSwitch,                 {4, 0x10},  cNL,        {4, 0x10},  cNL,        M, 0},
    {SPP::cSetupTarvexSwitch,             {4, 0x20},  cNL,        {4, 0x20},  cNL,        M, 0},
    {SPP::cSetupSurfaceSwitch,            {4, 0x40},  cNL,        {4, 0x40},  cNL,        M, 0},
    {SPP::cSetupUtilitySwitch,            {4, 0x80},  cNL,        {4, 0x80},  cNL,        M, 0},
    {SPP::cProcessingSwitch,              {3, 0x02},  cNL,        {3, 0x02},  cNL,        M, 0},
    {SPP::cRoutingSwitch,                 {3, 0x01},  cNL,        {3, 0x01},  cNL,        M, 0},
    {SPP::cPAFLClearSwitch,               {3, 0x04},  cNL,        {3, 0x04},  cNL,        M, 0},
    {SPP::cTalkAssignLevelSwitch,         {3, 0x08},  cNL,        {3, 0x08},  cNL,        L, 0},
    {SPP::cTalkSwitch,                    {3, 0x10},  {19, 0x20}, {3, 0x10},  {21, 0x20}, L, 0},
    {SPP::cHomeSwitch,                    {3, 0x20},  cNL,        {12, 0x10}, cNL,        M, 0},
    {SPP::cStoreSwitch,                   {2, 0x01},  cNL,        cAK,        cNL,        M, 0},
    {SPP::cInsertNewSwitch,               {2, 0x02},  cNL,        cAK,        cNL,        M, 0},
    {SPP::cUpdateSwitch,                  {2, 0x04},  cNL,        cAK,        cNL,        M, 0},
    {SPP::cPreviousSwitch,                {2, 0x08},  cNL,        {5, 0x10},  cNL,        M, 0},
    {SPP::cNextSwitch,                    {2, 0x10},  cNL,        {5, 0x20},  cNL,        M, 0},
    {SPP::cGoSwitch,                      {2, 0x20},  cNL,        {5, 0x40},  cNL,        L, 0},
    {SPP::cViewSwitches[0],               {23, 0x04}, {30, 0x04}, {28, 0x01}, {31, 0x01}, LO, 0},
    {SPP::cViewSwitches[1],               {23, 0x08}, {30, 0x08}, {28, 0x02}, {31, 0x02}, LO, 0},
    {SPP::cViewSwitches[2],               {23, 0x10}, {30, 0x10}, {28, 0x04}, {31, 0x04}, LO, 0},
    {SPP::cViewSwitches[3],               {23, 0x20}, {30, 0x20}, {28, 0x08}, {31, 0x08}, LO, 0},
    {SPP::cEncoderFunctionSwitches[0],    {35, 0x01}, {42, 0x01}, {40, 0x01}, {43, 0x01}, L, 0},
    {SPP::cEncoderFunctionSwitches[1],    {35, 0x02}, {42, 0x02}, {40, 0x02}, {43, 0x02}, L, 0},
    {SPP::cEncoderFunctionSwitches[2],    {35, 0x04}, {42, 0x04}, {40, 0x04}, {43, 0x04}, L, 0},
    {SPP::cEncoderFunctionSwitches[3],    {35, 0x08}, {42, 0x08}, {40, 0x08}, {43, 0x08}, L, 0},
    {SPP::cEncoderFunctionSwitches[4],    {35, 0x10}, {42, 0x10}, {40, 0x10}, {43, 0x10}, L, 0},
    {SPP::cEncoderFunctionSwitches[5],    {35, 0x20}, {42, 0x20}, {40, 0x20}, {43, 0x20}, L, 0},
    {SPP::cEncoderFunctionSwitches[6],    {35, 0x80}, {42, 0x80}, {40, 0x80}, {43, 0x80}, L, 0},
    {SPP::cLeftPrePostSwitch,             {21, 0x01}, cNL,        {26, 0x01}, cNL,        L, 0},
    {SPP::cLeftAssignSwitch,              {21, 0x02}, cNL,        {26, 0x02}, cNL,        L, 0},
    {SPP::cMiddlePrePostSwitch,           {33, 0x01}, cNL,        {38, 0x01}, cNL,        L, 0},
    {SPP::cMiddleAssignSwitch,            {33, 0x02}, cNL,        {38, 0x02}, cNL,        L, 0},
    {SPP::cCopySwitch,                    {20, 0x01}, cNL,        {25, 0x01}, cNL,        L, 0},
    {SPP::cPasteSwitch,                   {20, 0x02}, cNL,        {25, 0x02}, cNL,        L, 0},
    {SPP::cResetSwitch,                   {20, 0x04}, cNL,        {25, 0x04}, cNL,        L, 0},
    {SPP::cSafesSwitch,                   {32, 0x01}, cNL,        {37, 0x01}, cNL,        L, 0},
    {SPP::cFreezeInLayersSwitch,          {32, 0x02}, cNL,        {37, 0x02}, cNL,        L, 0},
    {SPP::cGEQFaderFlipSwitch,            {32, 0x04}, cNL,        {37, 0x04}, cNL,        M, 0},
};

// Positions that differ from the layout's column in cKeys, by unit type: switch, then LED. Options
// and hold polls are not part of a row, so they come from cKeys alone. On the Brevix the
// processing keys take over the compact positions of the settings keys, for example help at byte
// 13, mask 0x04. The settings rows must therefore move or be marked absent as well, or two keys
// would claim the same bit.
constexpr sKeyOverride cKeyOverrides[] = {
    {cTroskel, SPP::cViewSwitches[0],               {15, 0x04}, {30, 0x04}},
    {cTroskel, SPP::cViewSwitches[1],               {15, 0x08}, {30, 0x08}},
    {cTroskel, SPP::cViewSwitches[2],               {15, 0x10}, {30, 0x10}},
    {cTroskel, SPP::cViewSwitches[3],               {15, 0x20}, {30, 0x20}},
    {cTroskel, SPP::cLeftPrePostSwitch,             {13, 0x01}, cNL},
    {cTroskel, SPP::cLeftAssignSwitch,              {13, 0x02}, cNL},
    {cTroskel, SPP::cCopySwitch,                    {13, 0x04}, cNL},
    {cTroskel, SPP::cPasteSwitch,                   {13, 0x08}, cNL},
    {cTroskel, SPP::cResetSwitch,                   {13, 0x10}, cNL},
    {cBrevix,  SPP::cProcessingHelpSwitch,          {13, 0x04}, {30, 0x20}},
    {cBrevix,  SPP::cProcessingSoftUpperInSwitch,   {16, 0x08}, cNL},
    {cBrevix,  SPP::cProcessingSoftLowerInSwitch,   {16, 0x10}, cNL},
    {cBrevix,  SPP::cProcessingViewSwitch,          {13, 0x02}, cNL},
    {cBrevix,  SPP::cProcessingEastPageSwitches[0], {16, 0x02}, {26, 0x01}},
    {cBrevix,  SPP::cProcessingEastPageSwitches[1], {16, 0x80}, {26, 0x02}},
    {cBrevix,  SPP::cProcessingEastPageSwitches[2], {16, 0x04}, {26, 0x04}},
    {cBrevix,  SPP::cSettingsHelpSwitch,            {5, 0x02},  {21, 0x40}},
    {cBrevix,  SPP::cSettingsSoftUpperInSwitch,     cAK,        cNL},
    {cBrevix,  SPP::cSettingsSoftLowerInSwitch,     cAK,        cNL},
    {cBrevix,  SPP::cSettingsViewSwitch,            {5, 0x01},  cNL},
    {cBrevix,  SPP::cSettingsEastPageSwitches[0],   cAK,        cAL},
    {cBrevix,  SPP::cSettingsEastPageSwitches[1],   cAK,        cAL},
    {cBrevix,  SPP::cSettingsEastPageSwitches[2],   cAK,        cAL},
    {cUlmix,   SPP::cViewSwitches[0],               {40, 0x01}, {44, 0x01}},
    {cUlmix,   SPP::cViewSwitches[1],               {40, 0x02}, {44, 0x02}},
    {cUlmix,   SPP::cViewSwitches[2],               {40, 0x04}, {44, 0x04}},
    {cUlmix,   SPP::cViewSwitches[3],               {40, 0x08}, {44, 0x08}},
    {cUlmix,   SPP::cEncoderFunctionSwitches[0],    {38, 0x01}, {45, 0x01}},
    {cUlmix,   SPP::cEncoderFunctionSwitches[1],    {38, 0x02}, {45, 0x02}},
    {cUlmix,   SPP::cEncoderFunctionSwitches[2],    {38, 0x04}, {45, 0x04}},
    {cUlmix,   SPP::cEncoderFunctionSwitches[3],    {38, 0x08}, {45, 0x08}},
    {cUlmix,   SPP::cEncoderFunctionSwitches[4],    {38, 0x10}, {45, 0x10}},
    {cUlmix,   SPP::cEncoderFunctionSwitches[5],    {38, 0x20}, {45, 0x20}},
    {cUlmix,   SPP::cEncoderFunctionSwitches[6],    {38, 0x40}, {45, 0x40}},
    {cUlmix,   SPP::cLeftPrePostSwitch,             cAK,        cNL},
    {cUlmix,   SPP::cLeftAssignSwitch,              cAK,        cNL},
    {cUlmix,   SPP::cMiddlePrePostSwitch,           {8, 0x01},  cNL},
    {cUlmix,   SPP::cMiddleAssignSwitch,            {8, 0x02},  cNL},
    {cUlmix,   SPP::cCopySwitch,                    {38, 0x80}, cNL},
    {cUlmix,   SPP::cPasteSwitch,                   {37, 0x01}, cNL},
    {cUlmix,   SPP::cResetSwitch,                   {37, 0x02}, cNL},
    {cUlmix,   SPP::cSafesSwitch,                   {37, 0x04}, cNL},
    {cUlmix,   SPP::cFreezeInLayersSwitch,          {37, 0x08}, cNL},
    {cUlmix,   SPP::cGEQFaderFlipSwitch,            {37, 0x10}, cNL},
};

// Each group is tied to the last of its keys, so the key count is that key's index plus one:
// cViewSwitches[3] closes a group of 4. The keys of a group stand next to each other in cKeys, in
// index order. The last column is true for the encoder functions alone, whose keys have option L
// and not LO.
constexpr sRadioGroup cRadioGroups[] = {
    {SPP::cProcessingEastPageSwitches[2], SPP::cProcessingEastPageSwitchManager,
     SPP::cProcessingEastPageSwitchPattern, 3, false},
    {SPP::cSettingsEastPageSwitches[2], SPP::cSettingsEastPageSwitchManager,
     SPP::cSettingsEastPageSwitchPattern, 3, false},
    {SPP::cViewSwitches[3], SPP::cViewSwitchManager, SPP::cViewSwitchPattern, 4,
     false},
    {SPP::cEncoderFunctionSwitches[6], SPP::cEncoderFunctionSwitchManager,
     SPP::cEncoderFunctionSwitchPattern, 7, true},
};

// Halves of a colour byte, put where a plain LED has its bit mask: 1 for U, 0 for Lo.
constexpr sPos U = {0, 1};
constexpr sPos Lo = {0, 0};
// Position of a colour LED. Only the mask of nibble is used, its byte being a filler: Col(27, U)
// gives {27, 1}. In such a row mMask is a choice of half and not a bit, which is what the colour
// column of cLEDs marks. An absent colour LED keeps its half and takes cAbsentColourByte in place
// of cAL.
constexpr sPos Col(UWORD byte, const sPos& nibble)
{
    return {byte, nibble.mMask};
}

// name, full-size, compact, colour.
constexpr sLEDRow cLEDs[] = {
    {SPP::cPreampPeakLED,                  {22, 0x02}, cAL,        false},
    {SPP::cInsertInSwitchLED,              {21, 0x08}, {30, 0x02}, false},
    {SPP::cInsertAssignedLED,              {21, 0x04}, {30, 0x01}, false},
    {SPP::cPEQPeakLED,                     {23, 0x80}, {30, 0x08}, false},
    {SPP::cProcessingSoftUpperInLED,       {28, 0x10}, cAL,        false},
    {SPP::cProcessingSoftUpperPeakLED,     {28, 0x08}, cAL,        false},
    {SPP::cProcessingSoftLowerInLED,       {28, 0x40}, cAL,        false},
    {SPP::cProcessingSoftLowerPeakLED,     {28, 0x20}, cAL,        false},
    {SPP::cProcessingSoftRotaryLEDs[0][0], Col(27, Lo), Col(cAbsentColourByte, Lo), true},
    {SPP::cProcessingSoftRotaryLEDs[0][1], Col(27, U),  Col(cAbsentColourByte, U),  true},
    {SPP::cProcessingSoftRotaryLEDs[0][2], Col(26, Lo), Col(cAbsentColourByte, Lo), true},
    {SPP::cProcessingSoftRotaryLEDs[1][0], Col(26, U),  Col(cAbsentColourByte, U),  true},
    {SPP::cProcessingSoftRotaryLEDs[1][1], Col(25, Lo), Col(cAbsentColourByte, Lo), true},
    {SPP::cProcessingSoftRotaryLEDs[1][2], Col(25, U),  Col(cAbsentColourByte, U),  true},
    {SPP::cSettingsSoftUpperInLED,         {18, 0x10}, {26, 0x10}, false},
    {SPP::cSettingsSoftUpperPeakLED,       {18, 0x08}, {26, 0x08}, false},
    {SPP::cSettingsSoftLowerInLED,         {18, 0x40}, {26, 0x40}, false},
    {SPP::cSettingsSoftLowerPeakLED,       {18, 0x20}, {26, 0x20}, false},
    {SPP::cSettingsSoftRotaryLEDs[0][0],   Col(17, Lo), Col(25, Lo), true},
    {SPP::cSettingsSoftRotaryLEDs[0][1],   Col(17, U),  Col(25, U),  true},
    {SPP::cSettingsSoftRotaryLEDs[0][2],   Col(16, Lo), Col(24, Lo), true},
    {SPP::cSettingsSoftRotaryLEDs[1][0],   Col(16, U),  Col(24, U),  true},
    {SPP::cSettingsSoftRotaryLEDs[1][1],   Col(15, Lo), Col(23, Lo), true},
    {SPP::cSettingsSoftRotaryLEDs[1][2],   Col(15, U),  Col(23, U),  true},
    {SPP::cMetersLED,                      {20, 0x01}, {22, 0x01}, false},
    {SPP::cFXLED,                          {20, 0x02}, {22, 0x02}, false},
    {SPP::cIOLED,                          {20, 0x04}, {22, 0x04}, false},
    {SPP::cScenesLED,                      {20, 0x08}, {22, 0x08}, false},
    {SPP::cGangingLED,                     {20, 0x10}, {22, 0x10}, false},
    {SPP::cSetupTarvexLED,                 {20, 0x20}, {22, 0x20}, false},
    {SPP::cSetupSurfaceLED,                {20, 0x40}, {22, 0x40}, false},
    {SPP::cSetupUtilityLED,                {19, 0x01}, {22, 0x80}, false},
    {SPP::cProcessingLED,                  {19, 0x02}, {21, 0x02}, false},
    {SPP::cRoutingLED,                     {20, 0x80}, {21, 0x01}, false},
    {SPP::cProcessingTFTLED,               {29, 0x01}, cAL,        false},
    {SPP::cSettingsTFTLED,                 {19, 0x04}, {27, 0x01}, false},
    {SPP::cTalkActiveLED,                  {19, 0x10}, {21, 0x10}, false},
    {SPP::cAutoLED,                        {19, 0x40}, cAL,        false},
    // The layer peak LEDs come here.
    {SPP::cPAFLLeftPeakLED,                {12, 0x80}, {7, 0x80},  false},
    {SPP::cPAFLRightPeakLED,               {9, 0x80},  {10, 0x80}, false},
    {SPP::cPAFLMonoPeakLED,                {6, 0x80},  {13, 0x80}, false},
    {SPP::cPAFLLED,                        {19, 0x08}, {21, 0x08}, false},
    {SPP::cPreampGainRotaryLED,            {22, 0x04}, cAL,        false},
    {SPP::cPreampTrimRotaryLED,            {22, 0x20}, cAL,        false},
    {SPP::cHPFFreqRotaryLED,               {22, 0x80}, cAL,        false},
    {SPP::cLPFFreqRotaryLED,               {21, 0x02}, cAL,        false},
    {SPP::cPEQGainRotaryLEDs[SPP::eLF],           {24, 0x02}, {29, 0x01}, false},
    {SPP::cPEQFreqRotaryLEDs[SPP::eLF],           {24, 0x04}, {29, 0x02}, false},
    {SPP::cPEQWidthRotaryLEDs[SPP::eLF],          {24, 0x01}, {29, 0x04}, false},
    {SPP::cPEQGainRotaryLEDs[SPP::eLM],           {24, 0x20}, {29, 0x10}, false},
    {SPP::cPEQFreqRotaryLEDs[SPP::eLM],           {24, 0x40}, {29, 0x20}, false},
    {SPP::cPEQWidthRotaryLEDs[SPP::eLM],          {24, 0x10}, {29, 0x40}, false},
    {SPP::cPEQGainRotaryLEDs[SPP::eHM],           {23, 0x02}, {28, 0x01}, false},
    {SPP::cPEQFreqRotaryLEDs[SPP::eHM],           {23, 0x04}, {28, 0x02}, false},
    {SPP::cPEQWidthRotaryLEDs[SPP::eHM],          {23, 0x01}, {28, 0x04}, false},
    {SPP::cPEQGainRotaryLEDs[SPP::eHF],           {23, 0x20}, {28, 0x10}, false},
    {SPP::cPEQFreqRotaryLEDs[SPP::eHF],           {23, 0x40}, {28, 0x20}, false},
    {SPP::cPEQWidthRotaryLEDs[SPP::eHF],          {23, 0x10}, {28, 0x40}, false},
};
// Number of cLEDs rows ahead of cPAFLLeftPeakLED, counted by hand. A row added or removed above
// that point changes it; the static_assert below SameName stops the build until it matches.
constexpr int cLayerPeakLEDsBefore = 38;

// The LED side of the Brevix exchange: the processing LEDs take the compact positions of the
// settings LEDs, which become absent, and the settings TFT LED moves from byte 27 to byte 21. A
// row has no colour column, so that flag is still the one in cLEDs and an override must keep to
// the same kind of position.
constexpr sLEDOverride cLEDOverrides[] = {
    {cBrevix, SPP::cProcessingSoftUpperInLED,       {26, 0x10}},
    {cBrevix, SPP::cProcessingSoftUpperPeakLED,     {26, 0x08}},
    {cBrevix, SPP::cProcessingSoftLowerInLED,       {26, 0x40}},
    {cBrevix, SPP::cProcessingSoftLowerPeakLED,     {26, 0x20}},
    {cBrevix, SPP::cProcessingSoftRotaryLEDs[0][0], Col(25, Lo)},
    {cBrevix, SPP::cProcessingSoftRotaryLEDs[0][1], Col(25, U)},
    {cBrevix, SPP::cProcessingSoftRotaryLEDs[0][2], Col(24, Lo)},
    {cBrevix, SPP::cProcessingSoftRotaryLEDs[1][0], Col(24, U)},
    {cBrevix, SPP::cProcessingSoftRotaryLEDs[1][1], Col(23, Lo)},
    {cBrevix, SPP::cProcessingSoftRotaryLEDs[1][2], Col(23, U)},
    {cBrevix, SPP::cSettingsSoftUpperInLED,         cAL},
    {cBrevix, SPP::cSettingsSoftUpperPeakLED,       cAL},
    {cBrevix, SPP::cSettingsSoftLowerInLED,         cAL},
    {cBrevix, SPP::cSettingsSoftLowerPeakLED,       cAL},
    {cBrevix, SPP::cSettingsSoftRotaryLEDs[0][0],   Col(cAbsentColourByte, Lo)},
    {cBrevix, SPP::cSettingsSoftRotaryLEDs[0][1],   Col(cAbsentColourByte, U)},
    {cBrevix, SPP::cSettingsSoftRotaryLEDs[0][2],   Col(cAbsentColourByte, Lo)},
    {cBrevix, SPP::cSettingsSoftRotaryLEDs[1][0],   Col(cAbsentColourByte, U)},
    {cBrevix, SPP::cSettingsSoftRotaryLEDs[1][1],   Col(cAbsentColourByte, Lo)},
    {cBrevix, SPP::cSettingsSoftRotaryLEDs[1][2],   Col(cAbsentColourByte, U)},
    {cBrevix, SPP::cProcessingTFTLED,               {27, 0x01}},
    {cBrevix, SPP::cSettingsTFTLED,                 {21, 0x80}},
};

// count, switch byte, first mask, first colour LED byte.
constexpr sSoftKeyGroup cFullSoftKeys[] = {
    {8, 5, 0x01, 5}, {4, 6, 0x01, 1}, {7, 47, 0x01, 57}, {4, 45, 0x01, 61}, {3, 44, 0x10, 59}};
// The compact models share this table; unlike keys and LEDs, soft keys have no override by unit
// type.
constexpr sSoftKeyGroup cCompactSoftKeys[] = {{2, 3, 0x40, 20}, {8, 2, 0x01, 19}, {6, 10, 0x01, 2}, {3, 7, 0x01, 4}};
// clang-format on

constexpr bool SameName(const char* a, const char* b)
{
    // Stops at the first difference or at the end of a. If only one text has ended, the final
    // comparison sees its zero against a letter and gives false, so a mere prefix does not match.
    // It stands in for std::strcmp, which cannot be used in a static_assert. Neither pointer may
    // be null.
    while (*a && *a == *b)
    {
        ++a;
        ++b;
    }
    return *a == *b;
}
// Compares the name at the index rather than trying to count the rows, so it also catches a
// reordering that leaves the number of rows unchanged.
static_assert(SameName(cLEDs[cLayerPeakLEDsBefore].mName, SPP::cPAFLLeftPeakLED),
              "the layer peak LEDs come before the PAFL peak LEDs");

// The row counts follow the arrays by std::size, so a row added at the end needs no other change
// here.
constexpr sTables cTables = {cKeys, int(std::size(cKeys)), cLEDs, int(std::size(cLEDs)), cLayerPeakLEDsBefore};
} // namespace

// The reference and the pointers inside it stay valid for the whole run, as they refer to
// constants of this namespace.
const sTables& Tables()
{
    return cTables;
}

// Strip records of a unit type, with their number in count. An unknown type gives null and a count
// of 0, so a loop over count does nothing. count is written on every path and must not be null.
const sStripRecord* StripTable(int unitType, UBYTE* count)
{
    struct sModel
    {
        int mUnitType;
        const sStripRecord* mRecords;
        UBYTE mCount;
    };
    // The cast to UBYTE loses nothing, the longest table being the Vexmor's 36 strips.
    const sModel models[] = {
        {8, cTroskelStrips.data(), UBYTE(cTroskelStrips.size())},
        {9, cQuildanStrips.data(), UBYTE(cQuildanStrips.size())},
        {10, cVexmorStrips.data(), UBYTE(cVexmorStrips.size())},
        {11, cUlmixStrips.data(), UBYTE(cUlmixStrips.size())},
        {12, cZandrelStrips.data(), UBYTE(cZandrelStrips.size())},
        {13, cBrevixStrips.data(), UBYTE(cBrevixStrips.size())},
    };
    for (const sModel& model : models)
    {
        if (model.mUnitType == unitType)
        {
            *count = model.mCount;
            // Outlives the local models array, since it points to the compile-time table and not
            // into models.
            return model.mRecords;
        }
    }
    *count = 0;
    return nullptr;
}

// The moved position of a key on one unit type, or null when the cKeys row holds as it is. Types
// 9, 10 and 12 have no rows, so they get null for each name.
const sKeyOverride* FindKeyOverride(int unitType, const char* name)
{
    // Names are compared as text, so a copy of the name works too, but a null name does not. The
    // first match wins; a second row for the same type and key would have no effect.
    for (const sKeyOverride& row : cKeyOverrides)
        if (row.mUnitType == unitType && std::strcmp(row.mName, name) == 0)
            return &row;
    return nullptr;
}

// Same lookup as FindKeyOverride for the rows of cLEDs. Only type 13 has entries.
const sLEDOverride* FindLEDOverride(int unitType, const char* name)
{
    for (const sLEDOverride& row : cLEDOverrides)
        if (row.mUnitType == unitType && std::strcmp(row.mName, name) == 0)
            return &row;
    return nullptr;
}

// Lets a walk over cKeys learn that the key just handled completes a radio group. The group's
// other keys give null, as do keys outside a group: of the four view keys only cViewSwitches[3]
// finds one.
const sRadioGroup* FindRadioGroupAfter(const char* keyName)
{
    for (const sRadioGroup& group : cRadioGroups)
        if (std::strcmp(group.mAfterKey, keyName) == 0)
            return &group;
    return nullptr;
}

// Fills in the six layer keys of a bank with their LED and peak LED bytes. False means the model
// has no such bank, and layout is then left cleared. compact is not checked against unitType, so
// the caller must pass the pair that belongs together. layout must not be null.
bool LayerBank(int unitType, bool compact, int bank, sLayerBank* layout)
{
    const bool troskel = unitType == cTroskel;
    const bool ulmix = unitType == cUlmix;
    // Matches the strip blocks: only the Quildan and the Vexmor have a block for bank 1.
    const bool hasMiddle = unitType == 9 || unitType == 10;
    UBYTE switchByte = 0;
    *layout = {};
    // Each case either returns or sets switchByte and breaks to the common loop at the end.
    if (!compact)
    {
        switch (bank)
        {
        case 0:
            // The Troskel's left bank sits at the bytes of the middle bank in case 1, 33, 44 and
            // 43, just as its left strip block has the offsets of the Vexmor's middle block.
            switchByte = troskel ? 33 : 21;
            layout->mLEDByte = troskel ? 44 : 32;
            layout->mPeakLEDByte = troskel ? 43 : 31;
            break;
        case 1:
            if (!hasMiddle)
                return false;
            switchByte = 33;
            layout->mLEDByte = 44;
            layout->mPeakLEDByte = 43;
            break;
        case 2:
        {
            // These keys cross a byte boundary, which the common loop with its single switchByte
            // cannot express: layers 0 to 3 are in byte 45, layers 4 and 5 in byte 44. Both bytes
            // are shared with cFullSoftKeys, whose groups start there at 0x01 and 0x10. The return
            // below keeps the loop from overwriting the positions.
            const sPos right[6] = {{45, 0x10}, {45, 0x20}, {45, 0x40}, {45, 0x80}, {44, 0x01}, {44, 0x02}};
            for (int layer = 0; layer < 6; ++layer)
                layout->mSwitches[layer] = right[layer];
            layout->mLEDByte = 63;
            layout->mPeakLEDByte = 62;
            return true;
        }
        default:
            return false;
        }
    }
    else
    {
        switch (bank)
        {
        case 0:
            // The Ulmix's only bank uses the bytes other compact models have for their right bank.
            // Byte 38 is taken on it: the overrides put the encoder functions at 0x01 to 0x40 and
            // Copy at 0x80. Bytes 44 and 45 carry its view and encoder LEDs.
            switchByte = ulmix ? 8 : 38;
            layout->mLEDByte = ulmix ? 6 : 45;
            layout->mPeakLEDByte = ulmix ? 5 : 44;
            break;
        case 2:
            // Unlike a bank that gives false, the Ulmix's right bank is reported as true with its
            // positions marked absent, so the caller gets a layout it can still use.
            if (ulmix)
            {
                for (sPos& key : layout->mSwitches)
                    key = cAbsentKey;
                layout->mLEDByte = cAbsentLED.mByte;
                layout->mPeakLEDByte = cAbsentLED.mByte;
                // Tells this layout from a real one without comparing positions.
                layout->mAbsent = true;
                return true;
            }
            switchByte = 8;
            layout->mLEDByte = 6;
            layout->mPeakLEDByte = 5;
            break;
        // Bank 1 ends here as well, as no compact model has a middle bank.
        default:
            return false;
        }
    }
    // Common to the banks whose six layer keys lie in one byte, one mask per layer. The byte can
    // hold other keys too: full-size byte 21 also has the left pre/post and assign keys at 0x01
    // and 0x02.
    for (int layer = 0; layer < 6; ++layer)
        layout->mSwitches[layer] = {switchByte, LayerMask(layer)};
    return true;
}

// Soft-key groups of a layout: four for compact, five for full-size. The pointer refers to
// constant data, and count must not be null.
const sSoftKeyGroup* SoftKeyGroups(bool compact, int* count)
{
    if (compact)
    {
        *count = int(std::size(cCompactSoftKeys));
        return cCompactSoftKeys;
    }
    *count = int(std::size(cFullSoftKeys));
    return cFullSoftKeys;
}
} // namespace SwitchLEDPanelTables
