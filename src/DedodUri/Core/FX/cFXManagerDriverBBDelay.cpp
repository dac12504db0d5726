// Program 34 ("Bucket Brigade"): a stereo delay modelled on an analogue
// bucket-brigade line, with regeneration up to unity, two distortion settings
// and damping bands of switchable shape. Every change recomputes every word
// and applies the times at once.

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/FX/cFXManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"
#include "ZEMCommon/cFXProgramDefine.h"
#include "ZEMCommon/cFXTapUtility.h"

#include <algorithm>

namespace FXBBDelayWords
{
constexpr ULONG cUnity = 0x7FFFFF;
// Regeneration steps 1 to 27: the delay regeneration table (steps 1 to 20),
// then these gains (1/256 dB), 0 dB and above, which all give unity.
constexpr int cNumberOfRegenSteps = 27;
constexpr SWORD cRegenAboveDelayTable[cNumberOfRegenSteps - cFXManagerDriver::cNumberOfDelaySteps] = {
    -128, 0, 128, 256, 384, 512, 640};

// Return-EQ bands the program drives.
constexpr UBYTE cInputHPFBand = 0;
constexpr UBYTE cInputLPFBand = 1;
constexpr UBYTE cHighDampingBand = 2;
constexpr UBYTE cLowDampingBand = 3;

// "EQ Mode" 0 and 1 keep a shelf at -0.1875 dB or -0.75 dB; 2 makes the band
// a flat-gain filter.
struct sDampingMode
{
    UWORD mGain;
    eFXBiquadType mLowType;
    eFXBiquadType mHighType;
};
constexpr sDampingMode cDampingModes[3] = {
    {0x7FD0, eFXBiquadLFShelf, eFXBiquadHFShelf},
    {0x7F40, eFXBiquadLFShelf, eFXBiquadHFShelf},
    {GAIN_WORD_0DB, eFXBiquadButterworthHPF, eFXBiquadButterworthLPF},
};

// The two distortion words by "DistMode".
constexpr ULONG cDistortion[2][2] = {{0x333333, 0x280000}, {0x666666, 0x140000}};

// Configuration words P+6 to P+15 (the line's fixed filter and clock words).
constexpr ULONG cLineWords[10] = {2465202, ULONG(-8), 8, ULONG(-2674456), 0x100000, 466033,
                                  2941255, ULONG(-8), 8, 4001890};
constexpr ULONG cLineStart = 16385;
constexpr ULONG cLineStep = 173;
}

// ---------------------------------------------------------------------------
// Helpers the tap-tempo delays share.

ULONG cFXManagerDriver::TapDelaySamples(bool tempoMode, UWORD bpm, UWORD msWord, UWORD noteWord)
{
    if (!tempoMode)
        return cFXTapUtility::MsToSamples(msWord);
    return cFXTapUtility::BPMToSamples(bpm, cFXTapUtility::eFXTapNote(ParameterStep(noteWord)));
}

int cFXManagerDriver::StepTableIndex(int step, int first, int count, const char* table)
{
    // A word recalled from an older record may lie outside the table.
    const int index = step - first;
    if (index >= 0 && index < count)
        return index;
    const int nearest = index < 0 ? 0 : count - 1;
    KV_ERR("%s step %d outside %d to %d: step %d used", table, step, first, first + count - 1, first + nearest);
    return nearest;
}

void cFXManagerDriver::ClearFamilyProgramParameters(eIFXDSPProgType program,
                                                    std::initializer_list<eIFXDSPParamType> except) const
{
    for (UBYTE index = 0; index < cFXManagerNetObject::cNumberOfFXParameters; ++index)
    {
        const sIFXCCParameter entry = cFXProgramDefine::GetIFXParameter(program, index);
        if (!entry.IsEmpty() && std::find(except.begin(), except.end(), entry.mType) == except.end())
            ClearFamilyParameter(entry.mType, entry.mSubType);
    }
}

bool cFXManagerDriver::IsTapWithinDelayMemory(ULONG samples, const char* program, const char* tap) const
{
    if (samples <= cMaximumStereoDelaySamples)
        return true;
    KV_ERR("FX %d %s: %s of %u samples is beyond %u: its time word is kept", int(mFXNum), program, tap,
           unsigned(samples), unsigned(cMaximumStereoDelaySamples));
    return false;
}

// ---------------------------------------------------------------------------

void cFXManagerNetObject::ProcessBBDelayParameters(const sIFXCCParameter& parameter)
{
    if (parameter.mType >= IFX_BBD_DELAY_PARAM && parameter.mType <= IFX_BBD_EQ_MODE_PARAM)
        GetDriver()->BBDelayParamChanged();
    else if (parameter.mType == IFX_LOCK_GLOBAL_PARAM || parameter.mType == IFX_BBD_NOTE_MODE_PARAM)
        // Read by the tap tempo and the user interface; the DSP has no word for them.
        ClearParameterChanged(parameter.mType, parameter.mSubType);
    else
    {
        KV_ERR("No BBDelay parameters handled: param type 0x%X", unsigned(parameter.mType));
        GetDriver()->ClearUnhandledFamilyParameter(parameter.mType, parameter.mSubType);
    }
}

SLONG cFXManagerDriver::GetBBDelayRegenCoeff(int step)
{
    using namespace FXBBDelayWords;
    const int index = StepTableIndex(step, 1, cNumberOfRegenSteps, "Delay Regen");
    const SWORD gain =
        index < cNumberOfDelaySteps ? GetDelayRegenGain(index) : cRegenAboveDelayTable[index - cNumberOfDelaySteps];
    return COEFF_LOOKUP.GetCoeffSd23(gain, 0, 0);
}

void cFXManagerDriver::BBDelayParamChanged()
{
    using namespace FXBBDelayWords;
    cFXManagerNetObject* net = GetFamilyNetObject();
    if (!net)
        return;
    const auto read = [this](eIFXDSPParamType type, eIFXDSPParamSubType subType = IFX_NO_SPARAM) {
        return GetFamilyParameter(type, subType);
    };

    // Return EQ: input filters, then the shape of each damping band, then their frequencies.
    net->SetPEQFreq(cInputHPFBand, read(IFX_BBD_IN_HPF_PARAM));
    net->SetPEQFreq(cInputLPFBand, read(IFX_BBD_IN_LPF_PARAM));
    const auto dampingMode = [&](eIFXDSPParamSubType band) -> const sDampingMode& {
        return cDampingModes[StepTableIndex(ParameterStep(read(IFX_BBD_EQ_MODE_PARAM, band)), 0, 3, "EQ Mode")];
    };
    const sDampingMode& low = dampingMode(IFX_BB_DELAY_LEFT_SPARAM);
    net->SetPEQType(cLowDampingBand, low.mLowType);
    net->SetPEQGain(cLowDampingBand, low.mGain);
    const sDampingMode& high = dampingMode(IFX_BB_DELAY_RIGHT_SPARAM);
    net->SetPEQType(cHighDampingBand, high.mHighType);
    net->SetPEQGain(cHighDampingBand, high.mGain);
    net->SetPEQFreq(cHighDampingBand, read(IFX_BBD_HF_DAMP_FREQ_PARAM));
    net->SetPEQFreq(cLowDampingBand, read(IFX_BBD_LF_DAMP_FREQ_PARAM));

    SLONG widthFirst = 0;
    SLONG widthSecond = 0;
    GetDelayWidthCoeffs(ParameterStep(read(IFX_BBD_WIDTH_PARAM)), widthFirst, widthSecond);
    const SLONG regen = GetBBDelayRegenCoeff(ParameterStep(read(IFX_BBD_REGEN_PARAM)));

    // Times: milliseconds per side, or each side's note of the left time's tempo.
    const bool tempoMode = ParameterStep(read(IFX_BBD_BPM_MODE_PARAM)) != 0;
    const UWORD leftMs = read(IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_LEFT_SPARAM);
    const UWORD bpm = tempoMode ? cFXTapUtility::MsToBPMQuaterNote(leftMs) : 0;
    const ULONG left = TapDelaySamples(tempoMode, bpm, leftMs, read(IFX_BBD_NOTE_PARAM, IFX_BB_DELAY_LEFT_SPARAM));
    const ULONG right = ParameterStep(read(IFX_BBD_LINK_PARAM)) != 0
                            ? left
                            : TapDelaySamples(tempoMode, bpm, read(IFX_BBD_DELAY_PARAM, IFX_BB_DELAY_RIGHT_SPARAM),
                                              read(IFX_BBD_NOTE_PARAM, IFX_BB_DELAY_RIGHT_SPARAM));

    if (IsTapWithinDelayMemory(left, "bucket brigade", "left"))
        WriteY(mYParamBlock + 0, left);
    if (IsTapWithinDelayMemory(right, "bucket brigade", "right"))
        WriteY(mYParamBlock + 3, right);
    WriteYWords(mYParamBlock + 18, {left, left, right, right});
    WriteYWords(mRampBlock, {0, 0});
    WriteY(mRampBlock + (left > right ? 0 : 1), cUnity);
    WriteYWords(mRampBlock + 2, {ULONG(regen), ULONG(widthFirst), ULONG(widthSecond)});
    const ULONG* distortion = cDistortion[ParameterStep(read(IFX_BBD_DIST_MODE_PARAM)) != 0 ? 1 : 0];
    WriteYWords(mRampBlock + 5, {distortion[0], distortion[1]});

    // Every word read; "LockGlobal" and "NoteMode" have their own dispatch.
    ClearFamilyProgramParameters(IFX_BUCKET_BRIGADE_PROG, {IFX_LOCK_GLOBAL_PARAM, IFX_BBD_NOTE_MODE_PARAM});
}

void cFXManagerDriver::BBDelayConstIni()
{
    using namespace FXBBDelayWords;
    WriteDelayXParameters({0, mMemArea3, 0, mMemArea4, mMemArea5, mMemArea6, mMemArea7, 0, 0, 0, 0});
    WriteYWords(mYParamBlock, {cLineStart, cLineStep, mSDRAMStart, cLineStart, cLineStep, mSDRAMEnd});
    WriteYWords(mYParamBlock + 6, {cLineWords[0], cLineWords[1], cLineWords[2], cLineWords[3], cLineWords[4],
                                   cLineWords[5], cLineWords[6], cLineWords[7], cLineWords[8], cLineWords[9]});
    WriteYWords(mYParamBlock + 16, {mSDRAMStart, mSDRAMEnd, cLineStart, 0, cLineStart, 0});
    WriteYWords(mRampBlock, {0, 0, 0, 0, 0, 0x100000, 0x100000});
}
