#pragma once

// What the touch-screen shell provides: the touch-screen window and the
// program's fonts.

#include "TouchScreen/Core/Dialog/iTouchScreenDialog.h"
#include "ZEMEditor/eTouchScreenApplicationState.h"
#include "ZEMEditor/iApplicationPartProvider.h"

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QObject;
class QWidget;
QT_END_NAMESPACE

class cApplication;

class iTouchScreenParts : public virtual iApplicationPartProvider
{
public:
    // The one touch-screen window, of type 2 (Unified), registered as the
    // touch screen's states while it lives.
    virtual iTouchScreenDialog* CreateTouchScreenDialog(QWidget* parent);
    // The dialog's tab and back-tab reach the on-screen surface's back end,
    // its request for the top-level focus reaches the application's
    // SetTopLevelFocus, and the application's video hot-plug signals reach
    // the dialog. Again for the same dialog connects nothing twice.
    virtual void ConnectTouchScreen(iTouchScreenDialog* dialog, QObject* backEnd, cApplication* application);

    // The program's own fonts: registered on the first start only and
    // unregistered at the program's end.
    virtual void RegisterFonts();
    virtual void UnRegisterFonts();
    // Once fonts are registered, their first call checks whether each
    // family is drawn in its own face, every one that is not traced as an
    // error; any other call does nothing.
    virtual void CheckFonts();
    // The touch screen's font manager, for a font scale.
    virtual void InitFonts(float fontScale);
    virtual void CleanupFonts();
};
