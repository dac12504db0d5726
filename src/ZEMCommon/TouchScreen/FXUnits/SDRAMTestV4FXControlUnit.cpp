/*
 * Sets up the version 4 memory-test panel, handing its image table and lamp array to the shared
 * Build.
 */
#include "ZEMCommon/TouchScreen/FXUnits/SDRAMTestV4FXControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

namespace SDRAMTestV4FXControlUnit
{
const SDRAMTestLamps::sImages cImages = {
    &cFXImages::GetSDRAMTestV4FXUnitBackground,
    {&cFXImages::GetSDRAMTestV4PassedMeterImages, &cFXImages::GetSDRAMTestV4FailedMeterImages,
     &cFXImages::GetSDRAMTestV4RunningMeterImages},
};
} // namespace SDRAMTestV4FXControlUnit

cSDRAMTestV4FXControlUnit::cSDRAMTestV4FXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                     const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_SDRAM_TEST_V4, context)
{
    // Build reads the panel's context and writes to mLamps, so it runs in the body, once the base
    // class and the array are initialised.
    SDRAMTestLamps::Build(this, SDRAMTestV4FXControlUnit::cImages, mLamps);
}

cSDRAMTestV4FXControlUnit::~cSDRAMTestV4FXControlUnit() = default;
