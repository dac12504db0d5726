#pragma once

// What the form framework needs of the touch-screen shell, reached through
// narrow interfaces the shell registers at start-up: the dialog that owns the
// global layer, the external controller manager that forms make let go of
// its control, and the form's context menu.

#include "QtGUIComponents/Widgets/cGlobalLayer.h"

#include <QtGlobal>

QT_BEGIN_NAMESPACE
class QObject;
class QWidget;
QT_END_NAMESPACE

// The touch-screen window a form, holder or menu handler belongs to.
enum eTouchScreenType : qint32
{
    TOUCH_SCREEN_TYPE_PROCESSING = 0,
    TOUCH_SCREEN_TYPE_SETTINGS = 1,
    TOUCH_SCREEN_TYPE_UNIFIED = 2,
    TOUCH_SCREEN_TYPE_EXTERNAL = 3
};

// The slots of the touch-screen dialog a menu handler can show a holder in.
enum eFormPosition : qint32
{
    FORM_POSITION_NORTH_WEST = 0,
    FORM_POSITION_NORTH = 1,
    FORM_POSITION_NORTH_EAST = 2,
    FORM_POSITION_WEST = 3,
    FORM_POSITION_EAST = 4,
    FORM_POSITION_MAIN = 5,
    FORM_POSITION_FULL_SCREEN = 6
};

// The external controller manager as forms use it: it lets go of the control
// it is attached to when a blocking popup opens or a form hides.
class iFormControllerRelease
{
public:
    virtual ~iFormControllerRelease() = default;
    virtual void DisconnectCurrentWidget() = 0;
    // The object the manager is attached to, if any.
    virtual QObject* CurrentObject() const { return nullptr; }
};

// A form's context menu: a widget covering the form with its own open and
// closed state.
class iFormContextMenu
{
public:
    virtual ~iFormContextMenu() = default;
    virtual QWidget* Widget() = 0;
    virtual void RequestOpen() = 0;
    virtual bool IsClosed() const = 0;
    virtual void ForceClose() = 0;
};

// Registered by the shell (GUI thread); both may be absent, in tests and
// before the touch screen is built.
class cFormServices
{
public:
    // Every touch-screen type is answered with the one dialog of the process.
    static void SetGlobalLayer(iFormGlobalLayer* dialog);
    static iFormGlobalLayer* GetGlobalLayer(eTouchScreenType type);
    static void SetControllerRelease(iFormControllerRelease* manager);
    // Lets go of the attached control when a manager is registered.
    static void ReleaseExternalController();
    // Lets go only when the attached object is a widget inside the ancestor.
    static void ReleaseExternalControllerWithin(const QWidget* ancestor);
    static void HideHelp();

private:
    static iFormControllerRelease* mControllerRelease;
};
