/*
 * Builds the version 2 memory-test panel: the images are its own, while lamp positions, threshold
 * and meter numbers come from SDRAMTestLamps.
 */
#include "ZEMCommon/TouchScreen/FXUnits/SDRAMTestV2FXControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

namespace SDRAMTestV2FXControlUnit
{
// Build indexes the inner list by eLamp, so swapping two getters would give two lamps each other's
// pictures.
const SDRAMTestLamps::sImages cImages = {
    &cFXImages::GetSDRAMTestV2FXUnitBackground,
    {&cFXImages::GetSDRAMTestV2PassedMeterImages, &cFXImages::GetSDRAMTestV2FailedMeterImages,
     &cFXImages::GetSDRAMTestV2RunningMeterImages},
};
} // namespace SDRAMTestV2FXControlUnit

cSDRAMTestV2FXControlUnit::cSDRAMTestV2FXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                     const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_SDRAM_TEST_V2, context)
{
    SDRAMTestLamps::Build(this, SDRAMTestV2FXControlUnit::cImages, mLamps);
}

cSDRAMTestV2FXControlUnit::~cSDRAMTestV2FXControlUnit() = default;
