#pragma once

// The touch-screen window (type 2, unified) as the application drives it.

#include "TouchScreen/Core/Dialog/TouchScreenConnectionFailure.h"

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QWidget;
QT_END_NAMESPACE

class cSystemBusyStatusClient;
class cTouchScreenForms;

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
    // The program's form makers, from which the window makes its connection
    // screens; borrowed, outliving the window, or null.
    virtual void ServeForms(const cTouchScreenForms* forms) {}
    // The touch screen's busy-status client, which the window owns while
    // its interface is built; null otherwise.
    virtual cSystemBusyStatusClient* GetBusyStatusClient() const { return nullptr; }
    // Whether the window has shown its first screens (home) since the last
    // initial enquiry.
    virtual bool IsUserInterfaceShown() const { return true; }
    // The screen shown (its TFT state), handed to the window that takes this
    // one's place when the touch screen is rebuilt; -1 when there is none to
    // hand on.
    virtual int ShownScreen() const { return -1; }
    // Before InitialEnquiryComplete: the screen to open on once built, the
    // one the window this one replaces showed, in place of the first screen.
    virtual void OpenOnScreen(int tftState) {}
};
