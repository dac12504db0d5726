/*
 * Gives the shared parameter-list panel the tape delay's unit type, its background and a format
 * chooser, which puts milliseconds on raw tap times and a linear ramp speed.
 */
#include "ZEMCommon/TouchScreen/FXUnits/TapeDelayControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

namespace TapeDelayControlUnit
{
// The three taps' times are words of milliseconds and the ramp's speed steps
// of one: both read with their unit.
eIFXDSPParamFormat FormatOf(const sIFXDSPParameterType& type)
{
    switch (type.mType)
    {
    case IFX_TAPE_DELAY_V1_PARAM:
    case IFX_TAPE_DELAY_V2_PARAM:
    case IFX_TAPE_DELAY_V3_PARAM:
        // Only the raw format is exchanged: a tap time that already carries another format keeps
        // it.
        return type.mFormat == IFX_FORMAT_RAW ? IFX_FORMAT_RAW_MS : type.mFormat;
    case IFX_TAPE_RAMP_SPEED_PARAM:
        return type.mFormat == IFX_FORMAT_LINEAR ? IFX_FORMAT_LINEAR_MS : type.mFormat;
    default:
        return type.mFormat;
    }
}
} // namespace TapeDelayControlUnit

cTapeDelayControlUnit::cTapeDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                             const sFXUnitContext& context)
    : cFXParameterListControlUnit(name, parent, fxUnit, FX_UNIT_TAPE_DELAY, false, context,
                                  &TapeDelayControlUnit::FormatOf)
{
    cFXImages* images = mContext.mImages;
    // With no image store in the context the list is still built, over an empty image.
    Build(images != nullptr ? images->GetTapeDelayFXUnitBackground() : QImage());
}

cTapeDelayControlUnit::~cTapeDelayControlUnit() = default;
