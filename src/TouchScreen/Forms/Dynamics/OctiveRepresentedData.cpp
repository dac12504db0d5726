// Kept out of the unity batches: the FX identity's slope names clash with
// the dynamics graph's.

#include "TouchScreen/Forms/Dynamics/OctiveControlFormParts.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIIdentity.h"

namespace OctiveControlFormParts
{
const sRepresentedData* MBCRatioData()
{
    return cFXGUIIdentity::GetMBCRatioRepresentedData();
}

const sRepresentedData* DynEQWidthData(bool shelf)
{
    return shelf ? cFXGUIIdentity::GetDynEQ4ShelfWidthRepresentedData()
                 : cFXGUIIdentity::GetDynEQ4WidthRepresentedData();
}
} // namespace OctiveControlFormParts
