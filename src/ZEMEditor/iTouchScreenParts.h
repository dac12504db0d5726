#pragma once

// What the touch-screen shell provides: the touch-screen window and the
// program's fonts.

#include "ZEMEditor/eTouchScreenApplicationState.h"
#include "ZEMEditor/iApplicationPartProvider.h"

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QObject;
class QWidget;
QT_END_NAMESPACE

class cApplication;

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

class iTouchScreenParts : public virtual iApplicationPartProvider
{
public:
    virtual iTouchScreenDialog* CreateTouchScreenDialog(QWidget* parent) { return nullptr; }
    // The dialog's tab and back-tab reach the on-screen surface's back end,
    // and its request for the top-level focus reaches the application's
    // SetTopLevelFocus.
    virtual void ConnectTouchScreen(iTouchScreenDialog* dialog, QObject* backEnd, cApplication* application) {}

    // The program's own fonts: registered on the first start only and
    // unregistered at the program's end.
    virtual void RegisterFonts();
    virtual void UnRegisterFonts();
    // The touch screen's font manager, for a font scale.
    virtual void InitFonts(float fontScale);
    virtual void CleanupFonts();
};
