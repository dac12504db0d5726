#pragma once

// The engine side's soft-control factory of one IP-controller slot: builds
// the layer and LCD-view controls itself, tied to the slot's manager, and
// leaves every other function to the common factory.

#include "DedodUri/Core/iIPCtlrFramework.h"

#include <memory>
#include <string>

class cIPCtlrDedodUriSoftControlFactory : public iSoftControlFactory
{
public:
    static constexpr UBYTE cLayerFunctionID = 19;
    static constexpr UBYTE cLCDViewFunctionID = 20;

    cIPCtlrDedodUriSoftControlFactory(eIPControllerManagerType type, UBYTE index, iIPCtlrFrameworkParts& framework);
    ~cIPCtlrDedodUriSoftControlFactory() override;
    cIPCtlrDedodUriSoftControlFactory(const cIPCtlrDedodUriSoftControlFactory&) = delete;
    cIPCtlrDedodUriSoftControlFactory& operator=(const cIPCtlrDedodUriSoftControlFactory&) = delete;

    iSoftControl* FromSoftSetting(const iSoftSetting* setting, UWORD number, bool isLED, iSoftLEDCallback* callback,
                                  const char* prefix, iSoftControlAssignmentHelpers* helpers) override;

    // The name of the engine-side manager of a slot: "DedodUri Lumbra Manager 01" for Lumbra index 0.
    static std::string ManagerName(eIPControllerManagerType type, UBYTE index);

    eIPControllerManagerType GetType() const { return mType; }
    UBYTE GetIndex() const { return mIndex; }

private:
    eIPControllerManagerType mType;
    UBYTE mIndex;
    iIPCtlrFrameworkParts& mFramework;
    std::unique_ptr<iSoftControlFactory> mBaseFactory;
};
