#pragma once

// The engine side's soft-control factory of one IP-controller slot: builds
// the layer and LCD-view controls itself, tied to the slot's manager, and
// leaves every other function to the common factory.

#include "ZEMCommon/SoftControls/cSoftControlFactory.h"

#include <string>

class cIPCtlrDedodUriSoftControlFactory : public cSoftControlFactoryBase
{
public:
    // model: 0 Lumbra, 1 Fennix; number: the slot from 0.
    cIPCtlrDedodUriSoftControlFactory(UBYTE model, UBYTE number);

    cSoftControl* FromSoftSetting(const cSoftSetting* setting, UWORD index, bool ledPosition,
                                  cSoftLEDCallback* callback, const char* nameRoot,
                                  cSoftControlAssignmentHelpers* helpers) const override;

    // The name of the engine-side manager of a slot: "DedodUri Lumbra Manager 01" for Lumbra index 0.
    static std::string ManagerName(UBYTE model, UBYTE number);

    UBYTE GetModel() const { return mModel; }
    UBYTE GetNumber() const { return mNumber; }

private:
    UBYTE mModel;
    UBYTE mNumber;
};
