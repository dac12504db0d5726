#pragma once

// The value formats of FX parameters: one shared, constant format object per
// parameter format, handed to a control's value interpreter. Five formats are
// plain shared formats; the others are sFXCCFormat objects with a rule of
// their own. The objects are made on first use and never change, so any
// thread may use them at once.

#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "ZEMCommon/cFXProgramDefine.h"

class sFXCCFormat : public cKVCCFormat
{
    Q_OBJECT

public:
    // The rule of an FX format.
    enum eFXFormatKind : ULONG
    {
        FX_KIND_NULL = 0,
        FX_KIND_RAW_MS = 1,
        FX_KIND_RAW_4_DIGITS = 2,
        FX_KIND_LINEAR = 3,
        FX_KIND_LINEAR_MS = 4,
        FX_KIND_LINEAR_SIGNED = 5,
        FX_KIND_CENTS = 6,
        FX_KIND_HALF_DB = 7,
        FX_KIND_TENTH_DB = 8,
        FX_KIND_LINEAR_DOUBLE = 9,
        FX_KIND_TIME_S = 10,
        FX_KIND_TIME_MS_S = 11,
        FX_KIND_FREQ_OFF_8787 = 12,
        FX_KIND_FREQ_OFF_10698 = 13,
        FX_KIND_FREQ_OFF_HIGH = 14,
        FX_KIND_FREQ_KHZ = 15,
        FX_KIND_GAIN_OFF = 16,
        FX_KIND_NEG_GAIN_OFF = 17,
        FX_KIND_MANUAL_LFO = 18,
        FX_KIND_SAMPLES_MS = 19,
        FX_KIND_SAMPLES_MS_NO_UNIT = 20,
        FX_KIND_TAP_TIME_BPM = 21,
        FX_KIND_BPM = 22,
        FX_KIND_BPM_UNIT = 23,
    };

    sFXCCFormat(ULONG kind, eKVCCTypeDecimalPlaces decimalPlaces, bool compressUnits);
    ~sFXCCFormat() override = default;

    cValueUnitStrings InterpretValue(UWORD value, double exponent) const override;

    ULONG GetFXKind() const { return mFXKind; }

    // Never null, never owned by the caller; a format outside the table
    // gives the raw-value object of format 1.
    static const cKVCCFormat* GetKVCCFormat(eIFXDSPParamFormat format);

private:
    ULONG mFXKind;
};
