#pragma once

// What copy, paste and reset build for the surface root in its second build
// phase: the program's copy/paste/reset helpers, the copy/paste/reset
// manager, the mix-assignments manager and the switch interpreter.

#include "Surface/Core/Root/iSurfacePart.h"

class cDravexStatusManager;
class iSurfaceBankSwitcherPart;
class iSurfaceChannelMapperDiscoveryPart;
class iSurfaceEngineView;
struct sInputConfigurationSettings;

class iSurfaceCopyPastePart : public iSurfacePart
{
public:
    virtual void NewMixerConfiguration() {}
    virtual void NewInputConfiguration() {}
};

class iSurfaceMixAssignmentsCopyPastePart : public iSurfacePart
{
public:
    virtual void SetInputConfigurationSettings(const sInputConfigurationSettings* settings) {}
};

class iSurfaceCopyPasteParts
{
public:
    virtual ~iSurfaceCopyPasteParts() = default;

    // The copy/paste/reset helpers are one instance for the program: set here
    // (on the engine of that object-name prefix; engine null without one) and
    // deleted through DeleteCopyPasteResetHelpers at teardown. The defaults
    // build "Copy Paste Reset Manager", "Mix Assignments Copy Paste Reset
    // Manager" and "Copy Paste Reset Switch Interpreter"; they reach the
    // strips when the bank switcher manager offers them.
    virtual void SetCopyPasteResetHelpers(iSurfaceChannelMapperDiscoveryPart* mapperDiscovery,
                                          cDravexStatusManager* surfaceStatus, cDravexStatusManager* dedoduriStatus,
                                          const char* enginePrefix, const iSurfaceEngineView* engine);
    virtual void DeleteCopyPasteResetHelpers();
    virtual iSurfaceCopyPastePart* CreateCopyPasteResetManager();
    virtual iSurfaceMixAssignmentsCopyPastePart* CreateMixAssignmentsCopyPasteResetManager(
        iSurfaceBankSwitcherPart* bankSwitcher, const sInputConfigurationSettings& inputConfiguration);
    virtual iSurfacePart* CreateCopyPasteResetSwitchInterpreter();
};
