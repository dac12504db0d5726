// The reflection models of the reverb programs: input diffusers, the 28
// early-reflection tap slots (7 to 34) and the four tank delays, computed
// from "Size", "Predelay" and, for "EMT", "Decay Delay". Every model is
// written by one routine, muted and after the update wait when the program
// is running.

#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "ZEMCommon/cFXProgramDefine.h"

#include <algorithm>

namespace FXReverbModels
{
// Slots keep their program numbers everywhere; only the index into mTaps is shifted by this, so
// slot 7 is entry 0 and slot 34 is entry 27.
constexpr int cFirstSlot = 7;
constexpr int cNumberOfSizeSteps = 10;
constexpr ULONG cUnusedDelay = 1365;
constexpr ULONG cParkedLeaderDelay = 8189;
// The order counts: a model with fewer leaders uses the front of this list, so "EMT" with 2 covers
// slots 7 and 19 and leaves 29 alone.
constexpr int cLeaderSlots[3] = {7, 19, 29};

using tWords = cFXManagerDriver::sReverbModelWords;

// Samples of a pre-delay step in ms, in single precision.
ULONG PredelaySamples(int step)
{
    // 48 samples make a millisecond, so step 10 gives 480.
    return ULONG(SLONG(float(step) * 48.0f));
}
// [k x f] in single precision.
SLONG Scaled(float k, float f)
{
    // Truncates towards zero. The tables depend on this rounding: 313 at a scale of 1.3334 is
    // 417.35 and becomes 417.
    return SLONG(k * f);
}
void Use(tWords& words, int slot, SLONG delay, SLONG gain)
{
    // The slot must lie within 7 to 34, because the index is not checked here.
    words.mTaps[slot - cFirstSlot] = {true, ULONG(delay), gain};
}
tWords Blank(int leaders)
{
    tWords words{};
    // Every slot starts out silent, so a model only has to name the taps it uses. Diffusers and
    // tank start at zero and have to be filled by the model, as the sums written later subtract 1.
    for (cFXManagerDriver::sReverbTap& tap : words.mTaps)
        tap = {false, cUnusedDelay, 0};
    words.mNumberOfLeaders = leaders;
    return words;
}
// Diffusers 8m, 30m, 23m, 45m and tank 416, 308, 114m, 137m: "Hall" and "Room".
void SetHallDiffusersAndTank(tWords& words, int m)
{
    const ULONG k = ULONG(m);
    words.mDiffusers[0] = 8 * k;
    words.mDiffusers[1] = 30 * k;
    words.mDiffusers[2] = 23 * k;
    words.mDiffusers[3] = 45 * k;
    words.mTank[0] = 416;
    words.mTank[1] = 308;
    words.mTank[2] = 114 * k;
    words.mTank[3] = 137 * k;
}
int SizeStep(int step)
{
    // Steps outside the range take the nearest end: 0 counts as 1 and 14 as 10.
    return std::clamp(step, 1, cNumberOfSizeSteps);
}
}

// ---------------------------------------------------------------------------
// The models' words.

cFXManagerDriver::sReverbModelWords cFXManagerDriver::GetPlateModelWords(int sizeStep, int predelayStep)
{
    using namespace FXReverbModels;
    const int n = SizeStep(sizeStep);
    // The scale runs from 1.0 at size 1 to 4.0006 at size 10 and stretches diffusers, tank and tap
    // distances alike.
    const float s = float(1.0 + 0.3334 * double(n - 1));
    const SLONG p = SLONG(PredelaySamples(predelayStep));
    tWords words = Blank(3);
    const float diffusers[4] = {8, 30, 23, 45};
    const float tank[4] = {416, 308, 105, 132};
    for (int i = 0; i < 4; ++i)
    {
        words.mDiffusers[i] = ULONG(Scaled(diffusers[i], s));
        words.mTank[i] = ULONG(Scaled(tank[i], s));
    }
    // Each delay adds separately truncated terms: B + [313s] is P + [624s] + [313s].
    const SLONG b = p + Scaled(624, s);
    // Keep the terms separate. At size 2, slot 30 lies at p + 2050 + 478 = p + 2528, while scaling
    // the sum 1538 + 359 at once would give p + 2529.
    const SLONG c = p + Scaled(1538, s);
    struct sTap
    {
        // A tap lies at its group's base plus its own scaled offset; the gain does not change with
        // size.
        int mSlot;
        SLONG mBase;
        float mOffset;
        SLONG mGain;
    };
    // The three groups on p, b and c each begin with a leader slot: 7, 19 and 29. Ten slots (10 to
    // 12, 16 to 18, 22, 23, 27 and 28) are not listed and keep the silent words from Blank.
    const sTap taps[] = {
        {7, p, 1, 0x220000},     {8, p, 121, 0x170000},   {9, p, 321, -0x170000}, {13, p, 33, 0x190000},
        {14, p, 160, -0x210000}, {15, p, 361, 0x230000},  {19, b, 0, 0x190000},   {20, b, 313, 0x220000},
        {21, b, 672, -0x160000}, {24, b, 64, -0x180000},  {25, b, 406, 0x210000}, {26, b, 628, 0x140000},
        {29, c, 0, 0x210000},    {30, c, 359, -0x150000}, {31, c, 548, 0x160000}, {32, c, 32, 0x230000},
        {33, c, 313, 0x130000},  {34, c, 659, -0x140000},
    };
    for (const sTap& tap : taps)
        Use(words, tap.mSlot, tap.mBase + Scaled(tap.mOffset, s), tap.mGain);
    return words;
}

cFXManagerDriver::sReverbModelWords cFXManagerDriver::GetHallModelWords(int sizeStep, int predelayStep)
{
    using namespace FXReverbModels;
    const int n = SizeStep(sizeStep);
    // Spacing factor of the later taps, from 1.0 at size 1 to 1.18 at size 10.
    const float o = float(0.02 * n + 0.98);
    // Gain factor of the later taps, from 1.0 to 1.9 over the same sizes.
    const float w = float(0.1 * n + 0.9);
    const SLONG p = SLONG(PredelaySamples(predelayStep));
    // Without pre-delay the later group's base runs from 3030 at size 1 to 5100 at size 10.
    const SLONG t = p + 230 * n + 2800;
    tWords words = Blank(3);
    // Diffusers and tank stop growing at size 6, where the diffusers are 48, 180, 138 and 270;
    // sizes 7 to 10 change only the taps.
    SetHallDiffusersAndTank(words, std::min(n, 6));

    // The first twelve taps sit at fixed distances after the pre-delay.
    const SLONG early[12][2] = {{1, 0xC0000},   {192, 0xF0000},   {464, -322437}, {1289, 720371},
                                {1936, 655097}, {2569, -0x30000}, {96, 0xF0000},  {289, 0xC0000},
                                {505, 0x60000}, {1383, 655097},   {2192, 720371}, {2928, 0x30000}};
    for (int i = 0; i < 12; ++i)
        Use(words, cFirstSlot + i, p + early[i][0], early[i][1]);

    // The later group moves with size (T), is spaced by o and raised by w.
    const SLONG ga = Scaled(float(0x1A0000), w);
    const SLONG gb = Scaled(float(0x1C0000), w);
    const SLONG gc = Scaled(float(0x1B0000), w);
    // This leader precedes the group it leads: p + 2150 at size 1 and p + 3500 at size 10.
    Use(words, 19, t - (80 * n + 800), Scaled(float(0x80000), w));
    // Entries follow the slot order from 20 to 34, not the order of delay. The two negative gains
    // are computed in double, the others in single precision.
    const SLONG late[15][2] = {{169, ga},
                               {385, gb},
                               {626, gc},
                               {841, ga},
                               {32, SLONG(-double(0x80000) * double(w))},
                               {329, gc},
                               {528, ga},
                               {752, gb},
                               {921, gc},
                               {1065, gc},
                               {1209, Scaled(float(0x180000), w)},
                               {1440, Scaled(float(0xA0000), w)},
                               {1040, ga},
                               {1264, SLONG(-double(0x70000) * double(w))},
                               {1392, Scaled(float(0x90000), w)}};
    // At size 10, slot 31 lies 1440 x 1.18 = 1699 samples after t, which is p + 6799.
    for (int i = 0; i < 15; ++i)
        Use(words, 20 + i, t + Scaled(float(late[i][0]), o), late[i][1]);
    return words;
}

cFXManagerDriver::sReverbModelWords cFXManagerDriver::GetRoomModelWords(int sizeStep, int predelayStep)
{
    using namespace FXReverbModels;
    const int n = SizeStep(sizeStep);
    const float e = float(0.045 * n + 0.7);
    const float a = float(0.14 * n + 0.86);
    // The early gains' common factor shrinks as the room grows. At size 10 it is 0.7 x 4194304,
    // truncated to 2936012, so slot 8 gets 0.9 of that: 2642410.
    const double g = double(Scaled(float(1.0 - 0.03 * n), 4194304.0f));
    const SLONG p = SLONG(PredelaySamples(predelayStep));
    // Base of the later group: p + 800 at size 1, where a is 1.0, and p + 1808 at size 10.
    const SLONG d = p + Scaled(800, a);
    const double l = double(Scaled(a, float(0x60000)));
    tWords words = Blank(3);
    SetHallDiffusersAndTank(words, std::min(n, 6));

    // Early taps scale with e and fall with size through g (gains in double).
    struct sEarly
    {
        // The early table scales this offset by e, whereas the later table uses it as plain
        // samples.
        float mOffset;
        double mGain;
    };
    const sEarly early[12] = {{2, 1.0},   {144, 0.9},  {480, -0.8}, {624, 0.65},  {864, 0.7},  {1104, -0.5},
                              {16, -1.0}, {240, -0.9}, {480, 0.8},  {768, -0.65}, {912, -0.7}, {1136, 0.5}};
    for (int i = 0; i < 12; ++i)
        Use(words, cFirstSlot + i, p + Scaled(early[i].mOffset, e), SLONG(early[i].mGain * g));

    // The later group moves with a and is raised through L.
    Use(words, 19, d - (70 * n + 700), SLONG(l));
    const sEarly late[15] = {{169, 3.5},  {385, 3.2},  {626, 3.2},  {841, 3.0},   {32, -1.0},
                             {329, 3.5},  {528, 3.3},  {752, -3.1}, {921, 3.0},   {1065, 2.7},
                             {1209, 2.5}, {1440, 1.8}, {1040, 2.6}, {1264, -1.9}, {1392, 1.3}};
    // Unlike in "Hall", the spacing stays fixed and the whole group shifts with d. The gains do
    // grow: slot 20 is 3.5 x 393216 = 1376256 at size 1.
    for (int i = 0; i < 15; ++i)
        Use(words, 20 + i, d + SLONG(late[i].mOffset), SLONG(late[i].mGain * l));
    return words;
}

cFXManagerDriver::sReverbModelWords cFXManagerDriver::GetEMTModelWords(int predelayStep, int decayDelayStep)
{
    using namespace FXReverbModels;
    const SLONG p = SLONG(PredelaySamples(predelayStep));
    tWords words = Blank(2);
    for (int i = 0; i < 4; ++i)
    {
        // Lengths of one sample keep both sums valid: 4 - 1 = 3 is the word written before the
        // four lengths.
        words.mDiffusers[i] = 1;
        words.mTank[i] = 1;
    }
    const SLONG early[12][2] = {{480, 0x200000},   {1344, -0x180000}, {1872, 0x100000}, {2048, 2097},
                                {3008, 2097},      {3337, 2097},      {16, -2516582},   {782, 1258291},
                                {1152, -0x100000}, {1296, 0x80000},   {3088, 2097},     {3728, 2097}};
    for (int i = 0; i < 12; ++i)
        Use(words, cFirstSlot + i, p + early[i][0], early[i][1]);
    // A leader with gain 0 that only places the decay delay: step 10 puts it 960 + 480 = 1440
    // samples after the pre-delay.
    Use(words, 19, p + 960 + SLONG(48 * decayDelayStep), 0);
    // The remaining slots share a short delay and gain 0, which also overwrites taps left by
    // earlier words.
    for (int slot = 20; slot <= 34; ++slot)
        Use(words, slot, 16, 0);
    return words;
}

// ---------------------------------------------------------------------------
// Writing a model.

void cFXManagerDriver::SizeLimitedLoad(ULONG delayAddress, ULONG gainAddress, ULONG delay, SLONG gain)
{
    // Delay and gain are kept or dropped together, so a tap that is too long falls silent rather
    // than sounding at the wrong place. A delay equal to the limit is already too long.
    const bool fits = delay < cReverbTapLimit;
    WriteY(delayAddress, fits ? delay : 0);
    WriteY(gainAddress, fits ? ULONG(gain) : 0);
}

// The first type and sub-type supply the model's first argument and the second pair its second, so
// callers must list them in the order of the model's parameters.
void cFXManagerDriver::RunReflectionModel(eIFXDSPParamType firstType, eIFXDSPParamSubType firstSubType,
                                          eIFXDSPParamType secondType, eIFXDSPParamSubType secondSubType,
                                          tReverbModelOf model)
{
    using namespace FXReverbModels;
    // Returning here leaves both parameters untaken and the code update status as it was.
    if (ParameterStateMachineIsWaiting())
        return;
    // Changes made during the wait are written with this run rather than after another wait.
    cFXManagerNetObject* net = GetFamilyNetObject();
    if (net && net->GetIFXProgramState() == PROGRAM_PARAMETER_LOADING)
    {
        net->HandOverIfChanged(firstType, firstSubType);
        net->HandOverIfChanged(secondType, secondSubType);
    }
    // The unit's program holds still while its model changes.
    SetDSPFXCodeUpdateStatus(GetDSPFXCodeUpdateStatus() & ~(ULONG(1) << (mFXNum & 1)));
    // The steps are taken after the hand-over above, so a change made during the wait is already
    // included.
    const int first = TakeReverbStep(firstType, firstSubType);
    const int second = TakeReverbStep(secondType, secondSubType);
    const sReverbModelWords words = model(first, second);

    WriteXWords(mXParamBlock + 9, {0, 0, 0, 0});
    // The program gets the total length less one, then the four lengths. For "Plate" at size 1
    // that is 8 + 30 + 23 + 45 = 106, written as 105.
    const ULONG diffuserSum = words.mDiffusers[0] + words.mDiffusers[1] + words.mDiffusers[2] + words.mDiffusers[3];
    WriteYWords(mYParamBlock + 0,
                {diffuserSum - 1, words.mDiffusers[0], words.mDiffusers[1], words.mDiffusers[2], words.mDiffusers[3]});
    // All slots are rewritten, used or not, so no tap of the previous size survives.
    for (int i = 0; i < cNumberOfReverbTaps; ++i)
    {
        const int slot = cFirstSlot + i;
        // Gains of slots 7-18 at R+3.., 19-28 at R+17.., 29-34 at R+29..: R+15/16 and R+27/28 belong to "Shape".
        const ULONG gainWord = ULONG(slot <= 18 ? slot - 4 : slot <= 28 ? slot - 2 : slot);
        // An unused slot holds 1365 with gain 0, well within the limit.
        SizeLimitedLoad(mYParamBlock + ULONG(slot), mRampBlock + gainWord, words.mTaps[i].mDelay, words.mTaps[i].mGain);
    }
    // Must follow the loop above: SizeLimitedLoad has set an overlong leader's delay to 0, and
    // this replaces it with the parked one. The gain stays 0.
    for (int leader = 0; leader < words.mNumberOfLeaders; ++leader)
    {
        const int slot = cLeaderSlots[leader];
        if (words.mTaps[slot - cFirstSlot].mDelay >= cReverbTapLimit)
            WriteY(mYParamBlock + ULONG(slot), cParkedLeaderDelay);
    }
    WriteY(mRampBlock + 37, 0);
    // Same layout as the diffusers: "Hall" at size 1 sums to 416 + 308 + 114 + 137 = 975 and
    // writes 974 first.
    const ULONG tankSum = words.mTank[0] + words.mTank[1] + words.mTank[2] + words.mTank[3];
    WriteYWords(mYParamBlock + 35, {tankSum - 1, words.mTank[0], words.mTank[1], words.mTank[2], words.mTank[3]});
    // Unmuting waits for the last word, otherwise a half-written model could be heard.
    mNetObject->ConditionalUnmuteAndIdle();
    // Ends the update begun by clearing this unit's status bit, so an exit added between the two
    // would have to do this as well.
    EndDSPFXCodeUpdate(mFXNum);
}

void cFXManagerDriver::ReflectionModelPlate()
{
    RunReflectionModel(IFX_REV_SIZE_PARAM, IFX_CLASSIC_SIZE_SPARAM, IFX_REV_PREDELAY_PARAM, IFX_CLASSIC_PREDELAY_SPARAM,
                       &GetPlateModelWords);
}

void cFXManagerDriver::ReflectionModelHall()
{
    RunReflectionModel(IFX_REV_SIZE_PARAM, IFX_HALL_SIZE_SPARAM, IFX_REV_PREDELAY_PARAM, IFX_HALL_PREDELAY_SPARAM,
                       &GetHallModelWords);
}

void cFXManagerDriver::ReflectionModelRoom()
{
    RunReflectionModel(IFX_REV_SIZE_PARAM, IFX_ROOM_SIZE_SPARAM, IFX_REV_PREDELAY_PARAM, IFX_ROOM_PREDELAY_SPARAM,
                       &GetRoomModelWords);
}

// "EMT" has no size, so the pre-delay takes the first place here, not the second as in the other
// three.
void cFXManagerDriver::ReflectionModelEMT()
{
    RunReflectionModel(IFX_REV_PREDELAY_PARAM, IFX_EMT_PREDELAY_SPARAM, IFX_REV_DECAY_DELAY_PARAM, IFX_NO_SPARAM,
                       &GetEMTModelWords);
}
