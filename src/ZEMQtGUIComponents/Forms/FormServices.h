#pragma once

// What the form framework needs of the touch-screen shell, reached through
// narrow interfaces the shell sets in a form's services object: the dialog
// that owns the global layer, the external controller manager that forms
// make let go of its control, and the form's context menu.

#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"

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
    FORM_POSITION_NORTH_EAST = 1,
    FORM_POSITION_EAST = 2,
    FORM_POSITION_SOUTH = 3,
    FORM_POSITION_WEST = 4,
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

// What the form framework asks of the shell, through the services object
// (cUIServices) of the object that asks: the shell's dialog and its
// controller manager are set there, never process-wide. Either may be
// absent (in tests, and before the touch screen is built); then nothing is
// done. GUI thread only.
class cFormServices
{
public:
    // The global layer the object's services carry; null when none.
    static iFormGlobalLayer* GetGlobalLayer(const QObject* object);
    // Lets go of the attached control, when the object's services have a
    // controller manager.
    static void ReleaseExternalController(const QObject* object);
    // Lets go only when the attached object is a widget inside the ancestor
    // (whose services are asked).
    static void ReleaseExternalControllerWithin(const QWidget* ancestor);
    // Hides the help shown, unless the object is a widget the user does not
    // see (a form built ahead, or a hidden one).
    static void HideHelp(const QObject* object);
};
