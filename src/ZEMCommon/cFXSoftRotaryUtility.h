#pragma once

// Which parameter slot of an FX program each of the east zone's six soft
// rotaries controls, from one fixed table per effect. A rotary without a
// parameter answers type 0, sub-type 0, fixed, value 0: callers skip a
// rotary whose answer has type 0 or is fixed. Constant data; any thread.

#include "ZEMCommon/cFXProgramDefine.h"

class cFXSoftRotaryUtility
{
public:
    static constexpr UBYTE cNumRotaries = 6;

    static sIFXCCParameter NoParameter()
    {
        return sIFXCCParameter{IFX_NULL_PARAM, IFX_NO_SPARAM, sIFXCCParameter::cFixed, 0};
    }

    // The slot rotary 0..5 controls under the program; programs without a
    // table and rotaries above 5 give the no-parameter answer.
    static sIFXCCParameter GetSoftRotaryIFXParameter(eIFXDSPProgType prog, UBYTE rotary);

    // One per effect; each answers none when its program has no slot there.
    static sIFXCCParameter GetTQR1SoftRotaryIFXParameter(eIFXDSPProgType prog, UBYTE rotary,
                                                         const sIFXCCParameter& none);
    static sIFXCCParameter GetTwoTapDelaySoftRotaryIFXParameter(eIFXDSPProgType prog, UBYTE rotary,
                                                                const sIFXCCParameter& none);
    static sIFXCCParameter GetFlangerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetChorusSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetSymphSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetSubHarmonicSynthSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetGatedVerbSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetPhaserSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetDeEsserSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetVocalShifterSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetPitchDoublerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetRotarySpeakerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetDynEq4SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetMultiBandComp4SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetMultiBandComp3SoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetTransientDesignerSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetStereoBeatDelaySoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetBucketBrigadeSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
    static sIFXCCParameter GetSpaceEchoSoftRotaryIFXParameter(UBYTE rotary, const sIFXCCParameter& none);
};
