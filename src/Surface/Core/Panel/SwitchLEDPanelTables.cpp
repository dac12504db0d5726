#include "Surface/Core/Panel/SwitchLEDPanelTables.h"

#include <array>
#include <cstring>

namespace SwitchLEDPanelTables
{
namespace
{
// A block of up to twelve strips of one bank; every record of the block
// follows from these offsets and the strip's index within the block.
struct sStripBlock
{
    UWORD mBank;
    UBYTE mCount;
    UBYTE mB;
    UWORD mL;
    UWORD mM;
    UWORD mX;
    UWORD mY;
};

constexpr UBYTE cSwitchOffsets[12] = {1, 1, 0, 0, 3, 3, 2, 2, 5, 5, 4, 4};
constexpr UBYTE cStripLEDOffsets[12] = {7, 7, 6, 6, 4, 4, 3, 3, 1, 1, 0, 0};
constexpr UBYTE cDCAMuteOffsets[3] = {8, 5, 2};
constexpr UBYTE cColourOffsets[12] = {5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0};

constexpr sStripRecord MakeRecord(const sStripBlock& block, int k, bool compact)
{
    sStripRecord r{};
    r.mBank = block.mBank;
    r.mSwitchByte = UBYTE(block.mB + cSwitchOffsets[k]);
    r.mStripLEDByte = UWORD(block.mL + cStripLEDOffsets[k]);
    r.mDCAMuteByte = UWORD(block.mL + cDCAMuteOffsets[k / 4]);
    r.mDCAMuteMask = UBYTE(1 << (k % 4));
    r.mBacklightByte = UWORD(block.mX + cColourOffsets[k]);
    r.mBacklightUpper = (k % 2) != 0;
    r.mRotaryByte = UWORD(block.mY + cColourOffsets[k]);
    r.mRotaryUpper = (k % 2) != 0;
    if (compact)
    {
        r.mMeterByte = UWORD(block.mM - 2 * k);
        r.mGRByte = UWORD(r.mMeterByte + 1);
        r.mGateByte = UWORD(r.mMeterByte + 1);
        r.mGateMask = 0x10;
        r.mPeakByte = r.mMeterByte;
        r.mPeakMask = 0x80;
    }
    else
    {
        r.mMeterByte = UWORD(block.mM - 4 * k);
        r.mGRByte = r.mMeterByte;
        r.mGateByte = r.mMeterByte;
        r.mGateMask = 0x80;
        r.mPeakByte = UWORD(r.mMeterByte + 1);
        r.mPeakMask = 0x80;
    }
    return r;
}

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
constexpr sStripBlock cQuildanBlocks[] = {
    {0, 12, 13, 33, 129, 79, 73}, {1, 8, 25, 42, 169, 135, 131}, {2, 8, 37, 61, 229, 195, 191}};
constexpr sStripBlock cVexmorBlocks[] = {
    {0, 12, 13, 33, 129, 79, 73}, {1, 12, 25, 45, 189, 139, 133}, {2, 12, 37, 64, 249, 199, 193}};
constexpr sStripBlock cUlmixBlocks[] = {{0, 12, 30, 46, 125, 97, 91}};
constexpr sStripBlock cZandrelBlocks[] = {{0, 12, 18, 34, 89, 61, 55}, {2, 8, 30, 43, 113, 93, 89}};
constexpr sStripBlock cBrevixBlocks[] = {{0, 12, 18, 34, 89, 61, 55}, {2, 12, 30, 46, 125, 97, 91}};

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

constexpr int cTroskel = 8;
constexpr int cUlmix = 11;
constexpr int cBrevix = 13;

constexpr UBYTE L = eLatching;
constexpr UBYTE LO = eLatching | ePressOnlySwitchesOn;
constexpr UBYTE LI = eLatching | eLEDInverted;
constexpr UBYTE M = eMomentary;
constexpr sPos cAK = cAbsentKey;
constexpr sPos cAL = cAbsentLED;
constexpr sPos cNL = cNoLED;

// clang-format off
// name, full-size switch and LED, compact switch and LED, options, hold polls.
constexpr sKeyRow cKeys[] = {
    {"Control Surface 48V Switch",                    {11, 0x01}, {22, 0x01}, cAK,        cAL,        L, 25},
    {"Control Surface Pad Switch",                    {11, 0x02}, {22, 0x08}, {11, 0x80}, cAL,        L, 0},
    {"Control Surface Polarity Switch",               {11, 0x04}, {22, 0x10}, cAK,        cAL,        L, 0},
    {"Control Surface HPF In Switch",                 {11, 0x08}, {22, 0x40}, cAK,        cAL,        LI, 0},
    {"Control Surface LPF In Switch",                 {11, 0x10}, {21, 0x01}, cAK,        cAL,        LI, 0},
    {"Control Surface Insert In Switch",              {11, 0x20}, cNL,        {12, 0x01}, cNL,        L, 0},
    {"Control Surface Libraries Switch",              {11, 0x40}, {21, 0x10}, {12, 0x02}, {30, 0x04}, L, 0},
    {"Control Surface Setup Switch",                  {11, 0x80}, cNL,        {12, 0x04}, cNL,        L, 0},
    {"Control Surface Listen Switch",                 {10, 0x01}, cNL,        {12, 0x08}, cNL,        L, 0},
    {"Control Surface Width Shift Switch",            {255, 0x00}, cNL,       {13, 0x08}, cNL,        M, 0},
    {"Control Surface PEQ In Switch",                 {10, 0x02}, {21, 0x20}, {13, 0x01}, {30, 0x10}, LI, 0},
    {"Control Surface Processing Help Switch",        {8, 0x40},  {28, 0x80}, cAK,        cAL,        L, 0},
    {"Control Surface Processing Soft Upper In Switch", {8, 0x08}, cNL,       cAK,        cNL,        M, 0},
    {"Control Surface Processing Soft Lower In Switch", {8, 0x10}, cNL,       cAK,        cNL,        M, 0},
    {"Control Surface Processing View Switch",        {8, 0x20},  cNL,        cAK,        cNL,        M, 0},
    {"Control Surface Processing East Page 01 Switch", {8, 0x02}, {28, 0x01}, cAK,        cAL,        LO, 0},
    {"Control Surface Processing East Page 02 Switch", {8, 0x80}, {28, 0x02}, cAK,        cAL,        LO, 0},
    {"Control Surface Processing East Page 03 Switch", {8, 0x04}, {28, 0x04}, cAK,        cAL,        LO, 0},
    {"Control Surface Settings Help Switch",          {1, 0x40},  {18, 0x80}, {13, 0x04}, {30, 0x20}, L, 0},
    {"Control Surface Settings Soft Upper In Switch", {1, 0x08},  cNL,        {16, 0x08}, cNL,        M, 0},
    {"Control Surface Settings Soft Lower In Switch", {1, 0x10},  cNL,        {16, 0x10}, cNL,        M, 0},
    {"Control Surface Settings View Switch",          {1, 0x20},  cNL,        {13, 0x02}, cNL,        M, 0},
    {"Control Surface Settings East Page 01 Switch",  {1, 0x02},  {18, 0x01}, {16, 0x02}, {26, 0x01}, LO, 0},
    {"Control Surface Settings East Page 02 Switch",  {1, 0x80},  {18, 0x02}, {16, 0x80}, {26, 0x02}, LO, 0},
    {"Control Surface Settings East Page 03 Switch",  {1, 0x04},  {18, 0x04}, {16, 0x04}, {26, 0x04}, LO, 0},
    {"Control Surface Meters Switch",                 {4, 0x01},  cNL,        {4, 0x01},  cNL,        M, 0},
    {"Control Surface FX Switch",                     {4, 0x02},  cNL,        {4, 0x02},  cNL,        M, 0},
    {"Control Surface IO Switch",                     {4, 0x04},  cNL,        {4, 0x04},  cNL,        M, 0},
    {"Control Surface Scenes Switch",                 {4, 0x08},  cNL,        {4, 0x08},  cNL,        M, 0},
    {"Control Surface Ganging Switch",                {4, 0x10},  cNL,        {4, 0x10},  cNL,        M, 0},
    {"Control Surface Setup Tarvex Switch",           {4, 0x20},  cNL,        {4, 0x20},  cNL,        M, 0},
    {"Control Surface Setup Surface Switch",          {4, 0x40},  cNL,        {4, 0x40},  cNL,        M, 0},
    {"Control Surface Setup Utility Switch",          {4, 0x80},  cNL,        {4, 0x80},  cNL,        M, 0},
    {"Control Surface Processing Switch",             {3, 0x02},  cNL,        {3, 0x02},  cNL,        M, 0},
    {"Control Surface Routing Switch",                {3, 0x01},  cNL,        {3, 0x01},  cNL,        M, 0},
    {"Control Surface PAFL Clear Switch",             {3, 0x04},  cNL,        {3, 0x04},  cNL,        M, 0},
    {"Control Surface Talk Assign-Level Switch",      {3, 0x08},  cNL,        {3, 0x08},  cNL,        L, 0},
    {"Control Surface Talk Switch",                   {3, 0x10},  {19, 0x20}, {3, 0x10},  {21, 0x20}, L, 0},
    {"Control Surface Home Switch",                   {3, 0x20},  cNL,        {12, 0x10}, cNL,        M, 0},
    {"Control Surface Store Switch",                  {2, 0x01},  cNL,        cAK,        cNL,        M, 0},
    {"Control Surface Insert New Switch",             {2, 0x02},  cNL,        cAK,        cNL,        M, 0},
    {"Control Surface Update Switch",                 {2, 0x04},  cNL,        cAK,        cNL,        M, 0},
    {"Control Surface Previous Switch",               {2, 0x08},  cNL,        {5, 0x10},  cNL,        M, 0},
    {"Control Surface Next Switch",                   {2, 0x10},  cNL,        {5, 0x20},  cNL,        M, 0},
    {"Control Surface Go Switch",                     {2, 0x20},  cNL,        {5, 0x40},  cNL,        L, 0},
    {"Control Surface View 01 Switch",                {23, 0x04}, {30, 0x04}, {28, 0x01}, {31, 0x01}, LO, 0},
    {"Control Surface View 02 Switch",                {23, 0x08}, {30, 0x08}, {28, 0x02}, {31, 0x02}, LO, 0},
    {"Control Surface View 03 Switch",                {23, 0x10}, {30, 0x10}, {28, 0x04}, {31, 0x04}, LO, 0},
    {"Control Surface View 04 Switch",                {23, 0x20}, {30, 0x20}, {28, 0x08}, {31, 0x08}, LO, 0},
    {"Control Surface Encoder Function 01 Switch",    {35, 0x01}, {42, 0x01}, {40, 0x01}, {43, 0x01}, L, 0},
    {"Control Surface Encoder Function 02 Switch",    {35, 0x02}, {42, 0x02}, {40, 0x02}, {43, 0x02}, L, 0},
    {"Control Surface Encoder Function 03 Switch",    {35, 0x04}, {42, 0x04}, {40, 0x04}, {43, 0x04}, L, 0},
    {"Control Surface Encoder Function 04 Switch",    {35, 0x08}, {42, 0x08}, {40, 0x08}, {43, 0x08}, L, 0},
    {"Control Surface Encoder Function 05 Switch",    {35, 0x10}, {42, 0x10}, {40, 0x10}, {43, 0x10}, L, 0},
    {"Control Surface Encoder Function 06 Switch",    {35, 0x20}, {42, 0x20}, {40, 0x20}, {43, 0x20}, L, 0},
    {"Control Surface Encoder Function 07 Switch",    {35, 0x80}, {42, 0x80}, {40, 0x80}, {43, 0x80}, L, 0},
    {"Control Surface Left Pre Post Switch",          {21, 0x01}, cNL,        {26, 0x01}, cNL,        L, 0},
    {"Control Surface Left Assign Switch",            {21, 0x02}, cNL,        {26, 0x02}, cNL,        L, 0},
    {"Control Surface Middle Pre Post Switch",        {33, 0x01}, cNL,        {38, 0x01}, cNL,        L, 0},
    {"Control Surface Middle Assign Switch",          {33, 0x02}, cNL,        {38, 0x02}, cNL,        L, 0},
    {"Control Surface Copy Switch",                   {20, 0x01}, cNL,        {25, 0x01}, cNL,        L, 0},
    {"Control Surface Paste Switch",                  {20, 0x02}, cNL,        {25, 0x02}, cNL,        L, 0},
    {"Control Surface Reset Switch",                  {20, 0x04}, cNL,        {25, 0x04}, cNL,        L, 0},
    {"Control Surface Safes Switch",                  {32, 0x01}, cNL,        {37, 0x01}, cNL,        L, 0},
    {"Control Surface Freeze In Layers Switch",       {32, 0x02}, cNL,        {37, 0x02}, cNL,        L, 0},
    {"Control Surface GEQ Fader Flip Switch",         {32, 0x04}, cNL,        {37, 0x04}, cNL,        M, 0},
};

constexpr sKeyOverride cKeyOverrides[] = {
    {cTroskel, "Control Surface View 01 Switch",                 {15, 0x04}, {30, 0x04}},
    {cTroskel, "Control Surface View 02 Switch",                 {15, 0x08}, {30, 0x08}},
    {cTroskel, "Control Surface View 03 Switch",                 {15, 0x10}, {30, 0x10}},
    {cTroskel, "Control Surface View 04 Switch",                 {15, 0x20}, {30, 0x20}},
    {cTroskel, "Control Surface Left Pre Post Switch",           {13, 0x01}, cNL},
    {cTroskel, "Control Surface Left Assign Switch",             {13, 0x02}, cNL},
    {cTroskel, "Control Surface Copy Switch",                    {13, 0x04}, cNL},
    {cTroskel, "Control Surface Paste Switch",                   {13, 0x08}, cNL},
    {cTroskel, "Control Surface Reset Switch",                   {13, 0x10}, cNL},
    {cBrevix,  "Control Surface Processing Help Switch",         {13, 0x04}, {30, 0x20}},
    {cBrevix,  "Control Surface Processing Soft Upper In Switch", {16, 0x08}, cNL},
    {cBrevix,  "Control Surface Processing Soft Lower In Switch", {16, 0x10}, cNL},
    {cBrevix,  "Control Surface Processing View Switch",         {13, 0x02}, cNL},
    {cBrevix,  "Control Surface Processing East Page 01 Switch", {16, 0x02}, {26, 0x01}},
    {cBrevix,  "Control Surface Processing East Page 02 Switch", {16, 0x80}, {26, 0x02}},
    {cBrevix,  "Control Surface Processing East Page 03 Switch", {16, 0x04}, {26, 0x04}},
    {cBrevix,  "Control Surface Settings Help Switch",           {5, 0x02},  {21, 0x40}},
    {cBrevix,  "Control Surface Settings Soft Upper In Switch",  cAK,        cNL},
    {cBrevix,  "Control Surface Settings Soft Lower In Switch",  cAK,        cNL},
    {cBrevix,  "Control Surface Settings View Switch",           {5, 0x01},  cNL},
    {cBrevix,  "Control Surface Settings East Page 01 Switch",   cAK,        cAL},
    {cBrevix,  "Control Surface Settings East Page 02 Switch",   cAK,        cAL},
    {cBrevix,  "Control Surface Settings East Page 03 Switch",   cAK,        cAL},
    {cUlmix,   "Control Surface View 01 Switch",                 {40, 0x01}, {44, 0x01}},
    {cUlmix,   "Control Surface View 02 Switch",                 {40, 0x02}, {44, 0x02}},
    {cUlmix,   "Control Surface View 03 Switch",                 {40, 0x04}, {44, 0x04}},
    {cUlmix,   "Control Surface View 04 Switch",                 {40, 0x08}, {44, 0x08}},
    {cUlmix,   "Control Surface Encoder Function 01 Switch",     {38, 0x01}, {45, 0x01}},
    {cUlmix,   "Control Surface Encoder Function 02 Switch",     {38, 0x02}, {45, 0x02}},
    {cUlmix,   "Control Surface Encoder Function 03 Switch",     {38, 0x04}, {45, 0x04}},
    {cUlmix,   "Control Surface Encoder Function 04 Switch",     {38, 0x08}, {45, 0x08}},
    {cUlmix,   "Control Surface Encoder Function 05 Switch",     {38, 0x10}, {45, 0x10}},
    {cUlmix,   "Control Surface Encoder Function 06 Switch",     {38, 0x20}, {45, 0x20}},
    {cUlmix,   "Control Surface Encoder Function 07 Switch",     {38, 0x40}, {45, 0x40}},
    {cUlmix,   "Control Surface Left Pre Post Switch",           cAK,        cNL},
    {cUlmix,   "Control Surface Left Assign Switch",             cAK,        cNL},
    {cUlmix,   "Control Surface Middle Pre Post Switch",         {8, 0x01},  cNL},
    {cUlmix,   "Control Surface Middle Assign Switch",           {8, 0x02},  cNL},
    {cUlmix,   "Control Surface Copy Switch",                    {38, 0x80}, cNL},
    {cUlmix,   "Control Surface Paste Switch",                   {37, 0x01}, cNL},
    {cUlmix,   "Control Surface Reset Switch",                   {37, 0x02}, cNL},
    {cUlmix,   "Control Surface Safes Switch",                   {37, 0x04}, cNL},
    {cUlmix,   "Control Surface Freeze In Layers Switch",        {37, 0x08}, cNL},
    {cUlmix,   "Control Surface GEQ Fader Flip Switch",          {37, 0x10}, cNL},
};

constexpr sRadioGroup cRadioGroups[] = {
    {"Control Surface Processing East Page 03 Switch", "Control Surface Processing East Page Switch Manager",
     "Control Surface Processing East Page %02d Switch", 3, false},
    {"Control Surface Settings East Page 03 Switch", "Control Surface Settings East Page Switch Manager",
     "Control Surface Settings East Page %02d Switch", 3, false},
    {"Control Surface View 04 Switch", "Control Surface View Switch Manager", "Control Surface View %02d Switch", 4,
     false},
    {"Control Surface Encoder Function 07 Switch", "Control Surface Encoder Function Switch Manager",
     "Control Surface Encoder Function %02d Switch", 7, true},
};

constexpr sPos U = {0, 1};
constexpr sPos Lo = {0, 0};
constexpr sPos Col(UWORD byte, const sPos& nibble)
{
    return {byte, nibble.mMask};
}

// name, full-size, compact, colour.
constexpr sLEDRow cLEDs[] = {
    {"Control Surface Preamp Peak LED",                        {22, 0x02}, cAL,        false},
    {"Control Surface Insert In Switch LED",                   {21, 0x08}, {30, 0x02}, false},
    {"Control Surface Insert Assigned LED",                    {21, 0x04}, {30, 0x01}, false},
    {"Control Surface PEQ Peak LED",                           {23, 0x80}, {30, 0x08}, false},
    {"Control Surface Processing Soft Upper In LED",           {28, 0x10}, cAL,        false},
    {"Control Surface Processing Soft Upper Peak LED",         {28, 0x08}, cAL,        false},
    {"Control Surface Processing Soft Lower In LED",           {28, 0x40}, cAL,        false},
    {"Control Surface Processing Soft Lower Peak LED",         {28, 0x20}, cAL,        false},
    {"Control Surface Processing Soft Upper 1 Rotary LED",     Col(27, Lo), Col(cAbsentColourByte, Lo), true},
    {"Control Surface Processing Soft Upper 2 Rotary LED",     Col(27, U),  Col(cAbsentColourByte, U),  true},
    {"Control Surface Processing Soft Upper 3 Rotary LED",     Col(26, Lo), Col(cAbsentColourByte, Lo), true},
    {"Control Surface Processing Soft Lower 1 Rotary LED",     Col(26, U),  Col(cAbsentColourByte, U),  true},
    {"Control Surface Processing Soft Lower 2 Rotary LED",     Col(25, Lo), Col(cAbsentColourByte, Lo), true},
    {"Control Surface Processing Soft Lower 3 Rotary LED",     Col(25, U),  Col(cAbsentColourByte, U),  true},
    {"Control Surface Settings Soft Upper In LED",             {18, 0x10}, {26, 0x10}, false},
    {"Control Surface Settings Soft Upper Peak LED",           {18, 0x08}, {26, 0x08}, false},
    {"Control Surface Settings Soft Lower In LED",             {18, 0x40}, {26, 0x40}, false},
    {"Control Surface Settings Soft Lower Peak LED",           {18, 0x20}, {26, 0x20}, false},
    {"Control Surface Settings Soft Upper 1 Rotary LED",       Col(17, Lo), Col(25, Lo), true},
    {"Control Surface Settings Soft Upper 2 Rotary LED",       Col(17, U),  Col(25, U),  true},
    {"Control Surface Settings Soft Upper 3 Rotary LED",       Col(16, Lo), Col(24, Lo), true},
    {"Control Surface Settings Soft Lower 1 Rotary LED",       Col(16, U),  Col(24, U),  true},
    {"Control Surface Settings Soft Lower 2 Rotary LED",       Col(15, Lo), Col(23, Lo), true},
    {"Control Surface Settings Soft Lower 3 Rotary LED",       Col(15, U),  Col(23, U),  true},
    {"Control Surface Meters LED",                             {20, 0x01}, {22, 0x01}, false},
    {"Control Surface FX LED",                                 {20, 0x02}, {22, 0x02}, false},
    {"Control Surface IO LED",                                 {20, 0x04}, {22, 0x04}, false},
    {"Control Surface Scenes LED",                             {20, 0x08}, {22, 0x08}, false},
    {"Control Surface Ganging LED",                            {20, 0x10}, {22, 0x10}, false},
    {"Control Surface Setup Tarvex LED",                       {20, 0x20}, {22, 0x20}, false},
    {"Control Surface Setup Surface LED",                      {20, 0x40}, {22, 0x40}, false},
    {"Control Surface Setup Utility LED",                      {19, 0x01}, {22, 0x80}, false},
    {"Control Surface Processing LED",                         {19, 0x02}, {21, 0x02}, false},
    {"Control Surface Routing LED",                            {20, 0x80}, {21, 0x01}, false},
    {"Control Surface Processing TFT LED",                     {29, 0x01}, cAL,        false},
    {"Control Surface Settings TFT LED",                       {19, 0x04}, {27, 0x01}, false},
    {"Control Surface Talk Active LED",                        {19, 0x10}, {21, 0x10}, false},
    {"Control Surface Auto LED",                               {19, 0x40}, cAL,        false},
    // The layer peak LEDs come here.
    {"Control Surface PAFL Left Peak LED",                     {12, 0x80}, {7, 0x80},  false},
    {"Control Surface PAFL Right Peak LED",                    {9, 0x80},  {10, 0x80}, false},
    {"Control Surface PAFL Mono Peak LED",                     {6, 0x80},  {13, 0x80}, false},
    {"Control Surface PAFL LED",                               {19, 0x08}, {21, 0x08}, false},
    {"Control Surface Preamp Gain Rotary LED",                 {22, 0x04}, cAL,        false},
    {"Control Surface Preamp Trim Rotary LED",                 {22, 0x20}, cAL,        false},
    {"Control Surface HPF Freq Rotary LED",                    {22, 0x80}, cAL,        false},
    {"Control Surface LPF Freq Rotary LED",                    {21, 0x02}, cAL,        false},
    {"Control Surface LF Gain Rotary LED",                     {24, 0x02}, {29, 0x01}, false},
    {"Control Surface LF Freq Rotary LED",                     {24, 0x04}, {29, 0x02}, false},
    {"Control Surface LF Width Rotary LED",                    {24, 0x01}, {29, 0x04}, false},
    {"Control Surface LM Gain Rotary LED",                     {24, 0x20}, {29, 0x10}, false},
    {"Control Surface LM Freq Rotary LED",                     {24, 0x40}, {29, 0x20}, false},
    {"Control Surface LM Width Rotary LED",                    {24, 0x10}, {29, 0x40}, false},
    {"Control Surface HM Gain Rotary LED",                     {23, 0x02}, {28, 0x01}, false},
    {"Control Surface HM Freq Rotary LED",                     {23, 0x04}, {28, 0x02}, false},
    {"Control Surface HM Width Rotary LED",                    {23, 0x01}, {28, 0x04}, false},
    {"Control Surface HF Gain Rotary LED",                     {23, 0x20}, {28, 0x10}, false},
    {"Control Surface HF Freq Rotary LED",                     {23, 0x40}, {28, 0x20}, false},
    {"Control Surface HF Width Rotary LED",                    {23, 0x10}, {28, 0x40}, false},
};
constexpr int cLayerPeakLEDsBefore = 38;

constexpr sLEDOverride cLEDOverrides[] = {
    {cBrevix, "Control Surface Processing Soft Upper In LED",       {26, 0x10}},
    {cBrevix, "Control Surface Processing Soft Upper Peak LED",     {26, 0x08}},
    {cBrevix, "Control Surface Processing Soft Lower In LED",       {26, 0x40}},
    {cBrevix, "Control Surface Processing Soft Lower Peak LED",     {26, 0x20}},
    {cBrevix, "Control Surface Processing Soft Upper 1 Rotary LED", Col(25, Lo)},
    {cBrevix, "Control Surface Processing Soft Upper 2 Rotary LED", Col(25, U)},
    {cBrevix, "Control Surface Processing Soft Upper 3 Rotary LED", Col(24, Lo)},
    {cBrevix, "Control Surface Processing Soft Lower 1 Rotary LED", Col(24, U)},
    {cBrevix, "Control Surface Processing Soft Lower 2 Rotary LED", Col(23, Lo)},
    {cBrevix, "Control Surface Processing Soft Lower 3 Rotary LED", Col(23, U)},
    {cBrevix, "Control Surface Settings Soft Upper In LED",         cAL},
    {cBrevix, "Control Surface Settings Soft Upper Peak LED",       cAL},
    {cBrevix, "Control Surface Settings Soft Lower In LED",         cAL},
    {cBrevix, "Control Surface Settings Soft Lower Peak LED",       cAL},
    {cBrevix, "Control Surface Settings Soft Upper 1 Rotary LED",   Col(cAbsentColourByte, Lo)},
    {cBrevix, "Control Surface Settings Soft Upper 2 Rotary LED",   Col(cAbsentColourByte, U)},
    {cBrevix, "Control Surface Settings Soft Upper 3 Rotary LED",   Col(cAbsentColourByte, Lo)},
    {cBrevix, "Control Surface Settings Soft Lower 1 Rotary LED",   Col(cAbsentColourByte, U)},
    {cBrevix, "Control Surface Settings Soft Lower 2 Rotary LED",   Col(cAbsentColourByte, Lo)},
    {cBrevix, "Control Surface Settings Soft Lower 3 Rotary LED",   Col(cAbsentColourByte, U)},
    {cBrevix, "Control Surface Processing TFT LED",                 {27, 0x01}},
    {cBrevix, "Control Surface Settings TFT LED",                   {21, 0x80}},
};

// count, switch byte, first mask, first colour LED byte.
constexpr sSoftKeyGroup cFullSoftKeys[] = {
    {8, 5, 0x01, 5}, {4, 6, 0x01, 1}, {7, 47, 0x01, 57}, {4, 45, 0x01, 61}, {3, 44, 0x10, 59}};
constexpr sSoftKeyGroup cCompactSoftKeys[] = {{2, 3, 0x40, 20}, {8, 2, 0x01, 19}, {6, 10, 0x01, 2}, {3, 7, 0x01, 4}};
// clang-format on

constexpr bool SameName(const char* a, const char* b)
{
    while (*a && *a == *b)
    {
        ++a;
        ++b;
    }
    return *a == *b;
}
static_assert(SameName(cLEDs[cLayerPeakLEDsBefore].mName, "Control Surface PAFL Left Peak LED"),
              "the layer peak LEDs come before the PAFL peak LEDs");

constexpr sTables cTables = {cKeys, int(std::size(cKeys)), cLEDs, int(std::size(cLEDs)), cLayerPeakLEDsBefore};
} // namespace

const sTables& Tables()
{
    return cTables;
}

const sStripRecord* StripTable(int unitType, UBYTE* count)
{
    struct sModel
    {
        int mUnitType;
        const sStripRecord* mRecords;
        UBYTE mCount;
    };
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
            return model.mRecords;
        }
    }
    *count = 0;
    return nullptr;
}

const sKeyOverride* FindKeyOverride(int unitType, const char* name)
{
    for (const sKeyOverride& row : cKeyOverrides)
        if (row.mUnitType == unitType && std::strcmp(row.mName, name) == 0)
            return &row;
    return nullptr;
}

const sLEDOverride* FindLEDOverride(int unitType, const char* name)
{
    for (const sLEDOverride& row : cLEDOverrides)
        if (row.mUnitType == unitType && std::strcmp(row.mName, name) == 0)
            return &row;
    return nullptr;
}

const sRadioGroup* FindRadioGroupAfter(const char* keyName)
{
    for (const sRadioGroup& group : cRadioGroups)
        if (std::strcmp(group.mAfterKey, keyName) == 0)
            return &group;
    return nullptr;
}

bool LayerBank(int unitType, bool compact, int bank, sLayerBank* layout)
{
    const bool troskel = unitType == cTroskel;
    const bool ulmix = unitType == cUlmix;
    const bool hasMiddle = unitType == 9 || unitType == 10;
    UBYTE switchByte = 0;
    *layout = {};
    if (!compact)
    {
        switch (bank)
        {
        case 0:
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
            switchByte = ulmix ? 8 : 38;
            layout->mLEDByte = ulmix ? 6 : 45;
            layout->mPeakLEDByte = ulmix ? 5 : 44;
            break;
        case 2:
            if (ulmix)
            {
                for (sPos& key : layout->mSwitches)
                    key = cAbsentKey;
                layout->mLEDByte = cAbsentLED.mByte;
                layout->mPeakLEDByte = cAbsentLED.mByte;
                layout->mAbsent = true;
                return true;
            }
            switchByte = 8;
            layout->mLEDByte = 6;
            layout->mPeakLEDByte = 5;
            break;
        default:
            return false;
        }
    }
    for (int layer = 0; layer < 6; ++layer)
        layout->mSwitches[layer] = {switchByte, LayerMask(layer)};
    return true;
}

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
