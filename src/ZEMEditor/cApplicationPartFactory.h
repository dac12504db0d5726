#pragma once

// How the application gets what later subsystems provide: the touch-screen
// dialog, the UI manager holder, the histogram manager, the metering
// repeater, the on-screen surface's QML back end, the scene subsystem's busy
// status and show-recall managers, the project graphics and fonts, and the
// engine's and the surface's own part factories. The application calls one
// hook per part, in its build order, and owns what it gets back; a hook that
// gives null leaves the part absent and the program carries on without it.
// The defaults build nothing: each hook is where the subsystem that provides
// the part fills it in, by installing a factory of its own before start.
//
// Process-wide: installed once before the launcher runs; GUI thread only.

#include "KVNet/Core/KVTypes.h"
#include "ZEMEditor/eTouchScreenApplicationState.h"

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QObject;
class QWidget;
QT_END_NAMESPACE

class cApplication;
class cNonVolatileStorageManager;
class cShowRecallActivationManager;
class cSurfacePartFactory;
class cYKBoxPartFactory;

// Something the application or the launcher owns and deletes in its place.
class iApplicationPart
{
public:
    virtual ~iApplicationPart() = default;
};

// The touch-screen window (type 2, unified) as the application drives it.
class iTouchScreenDialog
{
public:
    virtual ~iTouchScreenDialog() = default;
    virtual QWidget* Widget() = 0;
    virtual void InitialEnquiryComplete() = 0;
    virtual void NewMixerConfiguration(bool showRecall, bool changed) = 0;
    virtual void NewInputConfiguration() = 0;
    virtual void DisableScreenTransition(bool disable) = 0;
    virtual void ShowCancelConnectionScreen() = 0;
    virtual void ShowConnectingToTarvexScreen() = 0;
    virtual void ShowConnectionFailedScreen(eTouchScreenConnectionFailedSubTypes subType) = 0;
    virtual void ShowLostCommsScreen(bool surfaceReportsLostComms, bool surfaceLostComms, bool engineLostComms) = 0;
    // The remote connection is about to change its state.
    virtual void RemoteConnectionStateChanging() = 0;
};

// The touch screen's UI model.
class iUIManagerHolder
{
public:
    virtual ~iUIManagerHolder() = default;
    virtual void InitialEnquiryComplete() = 0;
    virtual void RecreateImageCaches() = 0;
};

// Gain-reduction histograms and the metering repeater follow the mixer.
class iConfigurationFollower
{
public:
    virtual ~iConfigurationFollower() = default;
    virtual void NewMixerConfiguration(bool showRecall) = 0;
    virtual void NewInputConfiguration() {}
};

class cApplicationPartFactory
{
public:
    cApplicationPartFactory() = default;
    virtual ~cApplicationPartFactory() = default;
    cApplicationPartFactory(const cApplicationPartFactory&) = delete;
    cApplicationPartFactory& operator=(const cApplicationPartFactory&) = delete;

    // The installed factory, or the defaults. Install(null) returns to them;
    // the caller keeps ownership.
    static cApplicationPartFactory& Get();
    static void Install(cApplicationPartFactory* factory);

    // Program start and end.
    virtual void RegisterQmlTypes() {}
    virtual void InitGraphicsGlobals() {}
    virtual void UnInitGraphicsGlobals() {}
    virtual void RegisterFonts() {}
    // Fonts, image manager and the program's fonts, in that order.
    virtual void Clearup() {}
    // The screen-scaling factor and the font managers for its font scale.
    virtual void SetScalingFactor(double factor) {}
    virtual void InitFonts(float fontScale) {}
    virtual void CleanupFonts() {}
    virtual void ClearGraphicsCaches() {}
    virtual void SetAllowUpdates(bool allow) {}

    // Each turn of the launcher.
    virtual iApplicationPart* CreateSystemBusyStatusManager() { return nullptr; }
    virtual cShowRecallActivationManager* CreateShowRecallActivationManager(iApplicationPart* busyStatusManager)
    {
        return nullptr;
    }
    virtual void DeleteShowRecallActivationManager(cShowRecallActivationManager* manager) {}

    // The application's build.
    virtual cYKBoxPartFactory* EngineParts() { return nullptr; }
    virtual cSurfacePartFactory* SurfaceParts() { return nullptr; }
    virtual iUIManagerHolder* CreateUIManagerHolder() { return nullptr; }
    virtual iTouchScreenDialog* CreateTouchScreenDialog(QWidget* parent) { return nullptr; }
    virtual iConfigurationFollower* CreateMeteringRepeater(const char* name, cNonVolatileStorageManager* storage)
    {
        return nullptr;
    }
    virtual iConfigurationFollower* CreateHistogramManager() { return nullptr; }
    // The on-screen surface's back end, with the application as parent.
    virtual QObject* CreateSurfaceQmlBackEnd(QObject* parent) { return nullptr; }
    // The dialog's tab and back-tab reach the back end, and its request for
    // the top-level focus reaches the application's SetTopLevelFocus.
    virtual void ConnectTouchScreen(iTouchScreenDialog* dialog, QObject* backEnd, cApplication* application) {}
    virtual void ProcessDelayedQmlAssignments() {}
    virtual void ResetDelayedQmlAssignments() {}
    // How many QML objects are being incubated.
    virtual int IncubatingObjectCount() { return 0; }
};
