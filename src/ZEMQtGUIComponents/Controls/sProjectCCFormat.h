#pragma once

// The value formats only this system's touch screen uses: a gain offset of
// 37, delays counted in samples at 96 kHz shown in milliseconds, feet or
// metres, meter release rates shown as times and hold times with an infinite
// setting. Derived from the shared format, so every control, driver and QML
// binding that takes a cKVCCFormat takes these. Stateless; any thread.

#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"

struct sProjectCCFormat : public cKVCCFormat
{
    enum eProjectFormatType : int
    {
        eProjectGainOffset37 = 0,
        eProjectDelayMilliseconds = 1,
        eProjectDelayFeet = 2,
        eProjectDelayMetres = 3,
        eProjectReleaseRate = 4,
        eProjectHoldTime = 5,
    };

    sProjectCCFormat(int projectType, eKVCCTypeDecimalPlaces decimalPlaces, bool compressUnits);

    // For the delay distances the exponent is the speed of sound in metres
    // per second; the other types ignore it.
    cValueUnitStrings InterpretValue(UWORD value, double exponent) const override;

    int mProjectFormatType;
};

// The six formats of the touch screen, one per project type.
extern const sProjectCCFormat cProjectCCFormatGainOffset37;
extern const sProjectCCFormat cProjectCCFormatDelayMilliseconds;
extern const sProjectCCFormat cProjectCCFormatDelayFeet;
extern const sProjectCCFormat cProjectCCFormatDelayMetres;
extern const sProjectCCFormat cProjectCCFormatReleaseRate;
extern const sProjectCCFormat cProjectCCFormatHoldTime;
