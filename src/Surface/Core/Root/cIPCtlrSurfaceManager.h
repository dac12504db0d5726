#pragma once

// The surface's IP-controller managers and their holder. A surface manager
// gives the manager base what it leaves to its owner: the soft-control
// assignment helpers on the engine's objects, the surface's soft-control and
// soft-setting factories for its slot, the metering repeater's name and the
// engine's configuration changes. The holder, "Surface IP Ctlr Manager
// Holder", makes 16 Lumbra managers then 16 Fennix managers, in that order of
// battery-backed blocks.

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "Surface/Core/Root/iSurfaceIPCtlrParts.h"
#include "Surface/Protocol/SurfaceIPControllerProtocol.h"
#include "ZEMCommon/IPControllers/cIPCtlrManager.h"
#include "ZEMCommon/IPControllers/cIPCtlrManagerHolder.h"

class cIPCtlrSurfaceManager : public cIPCtlrManagerBase
{
public:
    static constexpr const char* cMeteringRepeaterName = MeteringRepeaterProtocol::cName;

    cIPCtlrSurfaceManager(const char* name, eIPControllerManagerType type, UBYTE index,
                          cNonVolatileStorageManager& storage);
    ~cIPCtlrSurfaceManager() override;

    // The engine's configuration as its discovery object holds it now.
    void MixerConfigurationChanged(bool furtherChangesPending) override;
    void InputConfigurationChanged() override;
    const char* GetMeteringRepeaterName() override { return cMeteringRepeaterName; }
};

class cIPCtlrSurfaceManagerHolder : public cIPCtlrManagerHolderBase, public iSurfaceIPCtlrHolderPart
{
public:
    static constexpr const char* cObjectName = SurfaceIPControllerProtocol::cHolderName;

    cIPCtlrSurfaceManagerHolder(const char* name, cNonVolatileStorageManager& storage);
    ~cIPCtlrSurfaceManagerHolder() override;

    void MixerConfigurationChanged(bool furtherChangesPending) override;
    void InputConfigurationChanged() override;
    void SetRecallFilter(const sIPControllersSceneSafeRecallFilter& filter) override;
};
