/*
 * Builds a memory-test panel by passing its image getters to SDRAMTestLamps::Build, which fills
 * the mLamps array that GetLamp reads.
 */
#include "ZEMCommon/TouchScreen/FXUnits/SDRAMTestFXControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

namespace SDRAMTestFXControlUnit
{
// The three lamp getters are picked by eLamp value, so their order must stay passed, failed,
// running.
const SDRAMTestLamps::sImages cImages = {
    &cFXImages::GetSDRAMTestFXUnitBackground,
    {&cFXImages::GetSDRAMTestPassedMeterImages, &cFXImages::GetSDRAMTestFailedMeterImages,
     &cFXImages::GetSDRAMTestRunningMeterImages},
};
} // namespace SDRAMTestFXControlUnit

cSDRAMTestFXControlUnit::cSDRAMTestFXControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                 const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_SDRAM_TEST, context)
{
    SDRAMTestLamps::Build(this, SDRAMTestFXControlUnit::cImages, mLamps);
}

cSDRAMTestFXControlUnit::~cSDRAMTestFXControlUnit() = default;
