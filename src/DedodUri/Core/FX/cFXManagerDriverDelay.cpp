// Two-tap delays: program 6 ("TwoTapDelay", taps of 5 to 680 ms) and program
// 10 ("TwoTapDelaySubTs", taps up to about 1.36 s through a divider of 2),
// and the width and regeneration tables that every delay family shares.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/cFXTapUtility.h"

#include <algorithm>

namespace FXDelayTables
{
// Largest positive value of a signed 24-bit fraction, just below 1.0.
constexpr ULONG cUnity = 0x7FFFFF;
constexpr UWORD cStepZero = 0x8000;
constexpr int cStepSize = 16;

// Gains (1/256 dB) of the two paths of the output, by width step 1 to 20.
struct sWidthGains
{
    SWORD mFirst;
    SWORD mSecond;
};
// Step 1 puts both paths at -6 dB; each further step raises the first and lowers the second, until
// step 20 leaves the first at 0 dB and the second at the lowest gain.
constexpr sWidthGains cWidth[cFXManagerDriver::cNumberOfDelaySteps] = {
    {-1536, -1536}, {-1459, -1638}, {-1356, -1740}, {-1280, -1843}, {-1203, -1920}, {-1100, -2048}, {-1024, -2304},
    {-947, -2560},  {-844, -2816},  {-768, -3072},  {-691, -3584},  {-588, -4096},  {-512, -4608},  {-435, -5120},
    {-332, -6400},  {-256, -7680},  {-179, -8960},  {-76, -10240},  {-25, -12800},  {0, -32767},
};

// Feedback gains (1/256 dB) by regeneration step 1 to 20: off, then -30 dB to -1 dB.
constexpr SWORD cRegen[cFXManagerDriver::cNumberOfDelaySteps] = {
    -32767, -7680, -6400, -5120, -3840, -3072, -2560, -2048, -1792, -1536,
    -1280,  -1152, -1024, -896,  -768,  -640,  -512,  -448,  -384,  -256,
};

// Tap words the configuration starts the program with; the times follow with
// the parameters of the load.
constexpr ULONG cInitialTaps[4] = {768, 4096, 2816, 0x6000};

// The sub-rate delay runs at the full rate up to this offset and at half the
// rate above it; its memory ends at the second bound.
constexpr ULONG cFullRateLimit = 32640;
// Twice the full-rate limit, so an offset at this bound divided by 2 is again 32640. At 48 samples
// per millisecond it is 1360 ms.
constexpr ULONG cHalfRateLimit = 65280;
}

// ---------------------------------------------------------------------------
// Shared tables and family access.

int cFXManagerDriver::ParameterStep(UWORD word)
{
    // Word 0x8050 is 80 above zero and gives step 5. Words below 0x8000 give negative steps, so
    // the subtraction has to be done in int. Division cuts toward zero, so a word between two
    // steps takes the one nearer zero.
    return (int(word) - int(FXDelayTables::cStepZero)) / FXDelayTables::cStepSize;
}

void cFXManagerDriver::GetDelayWidthCoeffs(int step, SLONG& first, SLONG& second)
{
    // Width steps count from 1 and table rows from 0; StepTableIndex does the shift and holds a
    // step outside 1 to 20 at the nearest end.
    const FXDelayTables::sWidthGains& gains =
        FXDelayTables::cWidth[StepTableIndex(step, 1, cNumberOfDelaySteps, "Delay Width")];
    first = COEFF_LOOKUP.GetCoeffSd23(gains.mFirst, 0, 0);
    second = COEFF_LOOKUP.GetCoeffSd23(gains.mSecond, 0, 0);
}

// Takes a table index, not a step: index 0 is step 1. The bucket-brigade delay uses it for its
// lower 20 steps and so gets the same gains.
SWORD cFXManagerDriver::GetDelayRegenGain(int index)
{
    return FXDelayTables::cRegen[std::clamp(index, 0, cNumberOfDelaySteps - 1)];
}

SLONG cFXManagerDriver::GetDelayRegenCoeff(int step)
{
    return COEFF_LOOKUP.GetCoeffSd23(GetDelayRegenGain(StepTableIndex(step, 1, cNumberOfDelaySteps, "Delay Regen")), 0,
                                     0);
}

// The two gains occupy neighbouring ramp words, first path then second. The caller passes the
// offset because the programs place the pair differently.
void cFXManagerDriver::WriteDelayWidth(ULONG rampWord, UWORD widthWord)
{
    SLONG first = 0;
    SLONG second = 0;
    GetDelayWidthCoeffs(ParameterStep(widthWord), first, second);
    WriteYWords(mRampBlock + rampWord, {ULONG(first), ULONG(second)});
}

void cFXManagerDriver::WriteDelayRegen(ULONG rampWord, UWORD regenWord)
{
    WriteY(mRampBlock + rampWord, ULONG(GetDelayRegenCoeff(ParameterStep(regenWord))));
}

// The cast gives null both when there is no net object and when it is of another class, so callers
// need only one check.
cFXManagerNetObject* cFXManagerDriver::GetFamilyNetObject() const
{
    return dynamic_cast<cFXManagerNetObject*>(mNetObject);
}

// The fallback 0 is not a neutral setting: ParameterStep turns it into step -2048. Functions that
// compute times therefore check the net object before reading.
UWORD cFXManagerDriver::GetFamilyParameter(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
{
    cFXManagerNetObject* net = GetFamilyNetObject();
    return net ? net->GetParameterValue(type, subType) : 0;
}

void cFXManagerDriver::ClearFamilyParameter(eIFXDSPParamType type, eIFXDSPParamSubType subType) const
{
    if (cFXManagerNetObject* net = GetFamilyNetObject())
        net->ClearParameterChanged(type, subType);
}

void cFXManagerDriver::WriteXWords(ULONG address, std::initializer_list<ULONG> words)
{
    for (ULONG word : words)
        WriteX(address++, word);
}

void cFXManagerDriver::WriteYWords(ULONG address, std::initializer_list<ULONG> words)
{
    for (ULONG word : words)
        WriteY(address++, word);
}

// The program's own list starts at X word 2, because words 0 and 1 are filled here for every
// program: the lowest bit of the FX number, then the second ramp block. Positions in a caller's
// list are therefore offset by two.
void cFXManagerDriver::WriteDelayXParameters(std::initializer_list<ULONG> fromXP2)
{
    WriteX(mProgramInitWord, 0);
    WriteXWords(mXParamBlock, {ULONG(mFXNum & 1), mRampBlock2});
    WriteXWords(mXParamBlock + 2, fromXP2);
}

ULONG cFXManagerDriver::TimeWordSamples(UWORD word)
{
    // Seconds to samples at 48 kHz: 0.5 s gives 24000. Zero and negative times give 0, since
    // converting a negative double to an unsigned type is undefined.
    const double samples = UWORDToTime(word) * 1000.0 * 48.0;
    return samples > 0.0 ? ULONG(samples) : 0;
}

// Changes the delay times without a jump in the sound by keeping two sets of taps and fading
// between them. At rest the fade words are 0 and the second set is heard, so the first can be
// rewritten unheard, and then the reverse. It returns false in the two steps that start a fade,
// telling the caller to leave its remaining work and its change marks for a later call.
bool cFXManagerDriver::WriteDelayTapSets(eRampState s, const sDelayTapSets& sets, ULONG left, ULONG right,
                                         bool writeLeft, bool writeRight)
{
    using FXDelayTables::cUnity;
    const auto writeSet = [&](ULONG leftWord, ULONG rightWord) {
        if (writeLeft)
            WriteY(mYParamBlock + leftWord, left);
        if (writeRight)
            WriteY(mYParamBlock + rightWord, right);
    };
    const auto writeFades = [&](ULONG fade) {
        if (writeLeft)
            WriteY(mRampBlock + sets.mFadeLeft, fade);
        if (writeRight)
            WriteY(mRampBlock + sets.mFadeRight, fade);
    };
    // Taps are written before the fade toward them starts; in the other order the old time would
    // be faded in and then jump. Going from 4800 to 9600 samples, the first set takes 9600 while
    // the second still plays 4800, and the second follows once the first is heard.
    switch (s)
    {
    case RAMP_FIRST_STEP:
        // The new times into the first set, and the program fades over to it.
        writeSet(sets.mFirstLeft, sets.mFirstRight);
        writeFades(cUnity);
        return false;
    case RAMP_SECOND_STEP:
        // The second set takes them too, and the program fades back.
        writeSet(sets.mSecondLeft, sets.mSecondRight);
        writeFades(0);
        return false;
    // Both sets already hold the new times here, so no word is written.
    case RAMP_DONE:
        if (mNetObject)
            mNetObject->ConditionalIdle();
        return true;
    // Without a ramp both sets change at once and the fades rest at 0, the same state a finished
    // ramp leaves.
    case RAMP_NONE:
        writeSet(sets.mFirstLeft, sets.mFirstRight);
        writeSet(sets.mSecondLeft, sets.mSecondRight);
        writeFades(0);
        return true;
    case RAMP_FIRST_WAIT:
    case RAMP_SECOND_WAIT:
        return true;
    }
    return true;
}

void cFXManagerDriver::WriteDelayTapOrder(ULONG first, ULONG second, ULONG left, ULONG right, UWORD modeWord)
{
    // Both words are cleared first, so they are never at unity together while the order changes.
    WriteY(mRampBlock + first, 0);
    WriteY(mRampBlock + second, 0);
    // With left 4800 and right 9600, mode step 0 raises the second word and any other step the
    // first. Equal times fail both comparisons, so the second word is raised in either mode.
    const bool firstInOrder = ParameterStep(modeWord) == 0 ? left > right : right > left;
    WriteY(mRampBlock + (firstInOrder ? first : second), FXDelayTables::cUnity);
}

// ---------------------------------------------------------------------------
// Dispatchers.

void cFXManagerNetObject::ProcessStdDelayParameters(const sIFXCCParameter& parameter)
{
    // Mode and link go to the time function as well: link decides the right tap, and mode is
    // applied to the comparison of the two times.
    switch (parameter.mType)
    {
    case IFX_DLY_LEFT_PARAM:
    case IFX_DLY_RIGHT_PARAM:
    case IFX_DLY_MODE_PARAM:
    case IFX_DLY_LINK_PARAM:
        GetDriver()->StdDelayTime();
        break;
    case IFX_DLY_REGEN_PARAM:
        GetDriver()->StdDelayRegen();
        break;
    case IFX_DLY_WIDTH_PARAM:
        GetDriver()->StdDelayOutputWidth();
        break;
    default:
        KV_ERR("no std delay params handled: param type 0x%X", unsigned(parameter.mType));
        GetDriver()->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
        break;
    }
}

void cFXManagerNetObject::ProcessStdDelaySubTsParameters(const sIFXCCParameter& parameter)
{
    // Regeneration, width, mode and link use the same parameter types as program 6, but they need
    // their own handlers because this program's ramp words lie elsewhere.
    switch (parameter.mType)
    {
    case IFX_DLY_SUB_TS_LEFT_PARAM:
    case IFX_DLY_SUB_TS_RIGHT_PARAM:
    case IFX_DLY_MODE_PARAM:
    case IFX_DLY_LINK_PARAM:
        GetDriver()->StdDelaySubTsTime();
        break;
    case IFX_DLY_REGEN_PARAM:
        GetDriver()->StdDelaySubTsRegen();
        break;
    case IFX_DLY_WIDTH_PARAM:
        GetDriver()->StdDelaySubTsOutputWidth();
        break;
    default:
        KV_ERR("no std delay Sub Ts params handled: param type 0x%X", unsigned(parameter.mType));
        GetDriver()->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
        break;
    }
}

// ---------------------------------------------------------------------------
// Program 6.

void cFXManagerDriver::StdDelayRegen()
{
    // Ramp words of program 6: 0 and 1 the fades, 2 and 3 the width, 4 and 5 the tap order, 6 the
    // regeneration.
    WriteDelayRegen(6, GetFamilyParameter(IFX_DLY_REGEN_PARAM, IFX_NO_SPARAM));
    ClearFamilyParameter(IFX_DLY_REGEN_PARAM, IFX_NO_SPARAM);
}

void cFXManagerDriver::StdDelayOutputWidth()
{
    WriteDelayWidth(2, GetFamilyParameter(IFX_DLY_WIDTH_PARAM, IFX_NO_SPARAM));
    ClearFamilyParameter(IFX_DLY_WIDTH_PARAM, IFX_NO_SPARAM);
}

void cFXManagerDriver::StdDelayTime()
{
    using namespace FXDelayTables;
    if (!GetFamilyNetObject())
        return;
    const eRampState s = NewOffsetRampState();
    // The step number is itself the time in milliseconds here, unlike program 10, whose time words
    // go through TimeWordSamples.
    const ULONG left = cFXTapUtility::MsToSamples(ParameterStep(GetFamilyParameter(IFX_DLY_LEFT_PARAM, IFX_NO_SPARAM)));
    const ULONG right =
        ParameterStep(GetFamilyParameter(IFX_DLY_LINK_PARAM, IFX_NO_SPARAM)) != 0
            ? left
            : cFXTapUtility::MsToSamples(ParameterStep(GetFamilyParameter(IFX_DLY_RIGHT_PARAM, IFX_NO_SPARAM)));
    // First set P+0 and P+2, second set P+1 and P+3, cross-fades R+0 and R+1.
    if (!WriteDelayTapSets(s, {0, 2, 1, 3, 0, 1}, left, right))
        return;
    // Reached only when no fade has just been started. Until then the parameters keep their change
    // marks and the order words still describe the old times.
    WriteDelayTapOrder(4, 5, left, right, GetFamilyParameter(IFX_DLY_MODE_PARAM, IFX_NO_SPARAM));
    for (eIFXDSPParamType type : {IFX_DLY_LEFT_PARAM, IFX_DLY_RIGHT_PARAM, IFX_DLY_MODE_PARAM, IFX_DLY_LINK_PARAM})
        ClearFamilyParameter(type, IFX_NO_SPARAM);
}

void cFXManagerDriver::StdDelayConstIni()
{
    using namespace FXDelayTables;
    WriteDelayXParameters({mMemArea1, mMemArea2, mMemArea3, mMemArea4, mMemArea5, mMemArea6, mMemArea7, 0, 0, 0, 0});
    WriteYWords(mYParamBlock, {cInitialTaps[0], cInitialTaps[1], cInitialTaps[2], cInitialTaps[3]});
    // Starts at the widest setting (first path unity, second 0), with the first order word raised
    // and no regeneration.
    WriteYWords(mRampBlock, {0, 0, cUnity, 0, cUnity, 0, 0});
}

// ---------------------------------------------------------------------------
// Program 10: the taps are written divided by the divider, so that the same
// delay memory holds twice the time at half the rate.

UBYTE cFXManagerDriver::SubTsDivider(ULONG offset)
{
    using namespace FXDelayTables;
    // The limit itself still runs at full rate: 32640 gives 1 and 32641 gives 2. An offset past
    // the upper bound is logged and still gets 2.
    if (offset <= cFullRateLimit)
        return 1;
    if (offset > cHalfRateLimit)
        KV_ERR("Out of bounds Delay Offset %d", int(offset));
    return 2;
}

void cFXManagerDriver::StdDelaySubTsRegen()
{
    // Ramp words of program 10: 0 and 1 select the divider, 3 and 4 are the fades, 5 and 6 the
    // width, 7 and 8 the tap order, 9 the regeneration.
    WriteDelayRegen(9, GetFamilyParameter(IFX_DLY_REGEN_PARAM, IFX_NO_SPARAM));
    ClearFamilyParameter(IFX_DLY_REGEN_PARAM, IFX_NO_SPARAM);
}

void cFXManagerDriver::StdDelaySubTsOutputWidth()
{
    WriteDelayWidth(5, GetFamilyParameter(IFX_DLY_WIDTH_PARAM, IFX_NO_SPARAM));
    ClearFamilyParameter(IFX_DLY_WIDTH_PARAM, IFX_NO_SPARAM);
}

// Works like the two-set fade of program 6 as long as the divider stays the same. When the divider
// changes, the old and new taps count at different rates and cannot be faded into each other, so
// the change is made while the return is muted. mSubTsSwitchPending and mSubTsMode carry that
// decision from the first ramp step to the later calls.
void cFXManagerDriver::StdDelaySubTsTime()
{
    using namespace FXDelayTables;
    cFXManagerNetObject* net = GetFamilyNetObject();
    if (!net)
        return;
    const eRampState s = NewOffsetRampState();
    const ULONG left = TimeWordSamples(GetFamilyParameter(IFX_DLY_SUB_TS_LEFT_PARAM, IFX_NO_SPARAM));
    const ULONG right = ParameterStep(GetFamilyParameter(IFX_DLY_LINK_PARAM, IFX_NO_SPARAM)) != 0
                            ? left
                            : TimeWordSamples(GetFamilyParameter(IFX_DLY_SUB_TS_RIGHT_PARAM, IFX_NO_SPARAM));
    // One divider serves both sides, so the longer tap decides. Left 24000 and right 48000 give
    // divider 2 and taps of 12000 and 24000, although the left alone would fit at full rate.
    const ULONG offset = std::max(left, right);
    // Each of the two units owns one bit of the shared status word, so updates must change this
    // bit and keep the other.
    const ULONG unitBit = IsOddUnit() ? 2 : 1;
    // Exactly one of the two select words is at unity for divider 1 or 2, and P+5 has to agree
    // with them.
    const auto dividerWords = [this](UBYTE h) {
        WriteY(mYParamBlock + 5, h);
        WriteYWords(mRampBlock, {h == 1 ? cUnity : 0, h == 2 ? cUnity : 0});
    };

    switch (s)
    {
    case RAMP_FIRST_STEP:
    {
        const UBYTE h = SubTsDivider(offset);
        // Same divider: only the first set and its fade change now, and the early return keeps the
        // change marks for the later steps.
        if (h == mSubTsMode)
        {
            mSubTsSwitchPending = false;
            WriteY(mYParamBlock + 0, left / h);
            WriteY(mYParamBlock + 2, right / h);
            WriteYWords(mRampBlock + 3, {cUnity, cUnity});
            return;
        }
        // A new divider: the program is rebuilt behind a muted return.
        mSubTsSwitchPending = true;
        // No tap is written in this branch. The old taps stay until the second step, when both
        // sets are written with the new divider.
        MuteDSPFXReturn();
        mSubTsMode = h;
        return;
    }
    case RAMP_SECOND_STEP:
    {
        // The divider stored in the first step is used rather than computed again, so a time
        // edited in between cannot change it halfway through the switch.
        const UBYTE h = mSubTsMode;
        if (mSubTsSwitchPending)
        {
            // Cleared before the new divider and taps are written, and set again in RAMP_DONE once
            // the return is unmuted.
            SetDSPFXCodeUpdateStatus(GetDSPFXCodeUpdateStatus() & ~unitBit);
            dividerWords(h);
            WriteY(mYParamBlock + 0, left / h);
            WriteY(mYParamBlock + 2, right / h);
            WriteYWords(mRampBlock + 3, {cUnity, cUnity});
            // The fade words are set in X memory as well, which the plain fade does not do. As the
            // Y words go back to 0 below, the switch ends this step with X at unity and Y at 0.
            WriteXWords(mRampBlock + 3, {cUnity, cUnity});
        }
        // Runs with or without a switch: the second set takes the new taps before the fades return
        // to it.
        WriteY(mYParamBlock + 1, left / h);
        WriteY(mYParamBlock + 3, right / h);
        WriteYWords(mRampBlock + 3, {0, 0});
        return;
    }
    case RAMP_DONE:
        if (mSubTsSwitchPending)
        {
            net->ConditionalUnmuteAndIdle();
            SetDSPFXCodeUpdateStatus(GetDSPFXCodeUpdateStatus() | unitBit);
        }
        net->ConditionalIdle();
        break;
    case RAMP_NONE:
    {
        // With no ramp the divider is taken over directly, without muting, so its words and both
        // tap sets must all be written in this one call.
        const UBYTE h = SubTsDivider(offset);
        mSubTsMode = h;
        dividerWords(h);
        WriteY(mYParamBlock + 0, left / h);
        WriteY(mYParamBlock + 2, right / h);
        WriteY(mYParamBlock + 1, left / h);
        WriteY(mYParamBlock + 3, right / h);
        WriteYWords(mRampBlock + 3, {0, 0});
        break;
    }
    case RAMP_FIRST_WAIT:
    case RAMP_SECOND_WAIT:
        break;
    }

    // The finished, unramped and waiting states arrive here; the two writing steps have already
    // returned. mSubTsMode holds the divider by now, whichever path set it.
    const UBYTE h = mSubTsMode;
    WriteYWords(mYParamBlock + 6, {left / h, left / h, right / h, right / h});
    // The undivided times are compared, so a difference lost in the division still counts: 40001
    // and 40000 both become 20000, yet left is the longer.
    WriteDelayTapOrder(7, 8, left, right, GetFamilyParameter(IFX_DLY_MODE_PARAM, IFX_NO_SPARAM));
    for (eIFXDSPParamType type :
         {IFX_DLY_SUB_TS_LEFT_PARAM, IFX_DLY_SUB_TS_RIGHT_PARAM, IFX_DLY_MODE_PARAM, IFX_DLY_LINK_PARAM})
        ClearFamilyParameter(type, IFX_NO_SPARAM);
}

void cFXManagerDriver::StdDelaySubTsConstIni()
{
    using namespace FXDelayTables;
    WriteDelayXParameters({mMemArea1, mMemArea2, mMemArea3, mMemArea4, mMemArea5, mMemArea6, mMemArea7, 0, 0, 0, 0});
    WriteYWords(mYParamBlock, {cInitialTaps[0], cInitialTaps[1], cInitialTaps[2], cInitialTaps[3], 1, 1});
    // Both divider select words start at 0 although P+5 starts at 1, so neither is raised until
    // StdDelaySubTsTime writes the divider. Width and tap order start as in program 6, at this
    // program's offsets.
    WriteYWords(mRampBlock, {0, 0, 0, 0, 0, cUnity, 0, cUnity, 0, 0});
}
