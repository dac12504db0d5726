/*
 * Builds the version 3 memory-test panel, which is set apart by the program type given to the base
 * class and the images given to Build.
 */
#include "ZEMCommon/TouchScreen/FXUnits/SDRAMTestV3FXControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

namespace SDRAMTestV3FXControlUnit
{
// The getters are only named here; Build calls them through the panel's image catalogue, if it has
// one.
const SDRAMTestLamps::sImages cImages = {
    &cFXImages::GetSDRAMTestV3FXUnitBackground,
    {&cFXImages::GetSDRAMTestV3PassedMeterImages, &cFXImages::GetSDRAMTestV3FailedMeterImages,
     &cFXImages::GetSDRAMTestV3RunningMeterImages},
};
} // namespace SDRAMTestV3FXControlUnit

cSDRAMTestV3FXControlUnit::cSDRAMTestV3FXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                     const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_SDRAM_TEST_V3, context)
{
    SDRAMTestLamps::Build(this, SDRAMTestV3FXControlUnit::cImages, mLamps);
}

cSDRAMTestV3FXControlUnit::~cSDRAMTestV3FXControlUnit() = default;
