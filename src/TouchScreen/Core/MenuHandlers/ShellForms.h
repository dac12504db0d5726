#pragma once

// What the menu handlers ask of the screens' top forms. The forms come from
// the areas of forms (made by name through cTouchScreenForms); each form
// implements the interfaces of what its handler asks of it, and a form that
// does not is simply not asked. The names are the areas' registration names.

#include "TouchScreen/Core/EventLogSources.h"
#include "TouchScreen/Core/TouchScreenStates.h"

class QObject;
class QPixmap;
class QString;

namespace ShellForms
{
// The screens' and zones' top forms.
constexpr char cEastComponentForm[] = "EastComponentForm";
constexpr char cFXForm[] = "FXForm";
constexpr char cGangingForm[] = "GangingForm";
constexpr char cNoSelectionSplash[] = "NoSelectionSplash";
constexpr char cHomeScreen[] = "HomeScreen";
constexpr char cImageForm[] = "ImageForm";
constexpr char cLoginForm[] = "LoginForm";
constexpr char cParentMeteringForm[] = "ParentMeteringForm";
constexpr char cTarvexSetupForm[] = "TarvexSetupForm";
constexpr char cIOForm[] = "IOForm";
constexpr char cProcessingForm[] = "ProcessingForm";
constexpr char cRoutingForm[] = "RoutingForm";
constexpr char cScenesTabForm[] = "ScenesTabForm";
constexpr char cSouthForm[] = "SouthForm";
constexpr char cSurfaceLockForm[] = "SurfaceLockForm";
constexpr char cSurfaceSetupForm[] = "SurfaceSetupForm";
constexpr char cUtilitySetupForm[] = "UtilitySetupForm";
constexpr char cEastWestSettingsSceneList[] = "EastWestSettingsSceneList";
constexpr char cWestProcessingForm[] = "WestProcessingForm";
// The window's own forms: the two corners, the talkback assignment form, the
// scene confirmation popups and the event-log form the utility setup shows.
constexpr char cNorthWestCornerForm[] = "NorthWestCornerForm";
constexpr char cNorthEastCornerForm[] = "NorthEastCornerForm";
constexpr char cTalkbackAssignmentForm[] = "TalkbackAssignmentForm";
constexpr char cSceneConfirmationPopupsForm[] = "SceneConfirmationPopupsForm";
constexpr char cEventLogForm[] = "EventLogForm";

// The arguments the makers read: the touch-screen type (an int) for the
// forms that take it; the login form's two flags and name; the scene list's
// two flags, geometry (a QRect, scaled), style key and object name; the
// utility setup's event-log form (a QObject*, may be null).
constexpr char cTypeArgument[] = "type";
constexpr char cFirstFlagArgument[] = "firstFlag";
constexpr char cSecondFlagArgument[] = "secondFlag";
constexpr char cNameArgument[] = "name";
constexpr char cGeometryArgument[] = "geometry";
constexpr char cStyleArgument[] = "style";
constexpr char cObjectNameArgument[] = "objectName";
constexpr char cEventLogFormArgument[] = "eventLogForm";
}

// A form with sub-screens its handler opens.
class iScreenStateForm
{
public:
    virtual ~iScreenStateForm() = default;
    virtual void SetScreenState(eScreenState state) = 0;
};

// The processing form, which shows its active tab again each time it is asked for.
class iActiveTabForm
{
public:
    virtual ~iActiveTabForm() = default;
    virtual void ShowActiveTab() = 0;
};

// The processing form's tab of a processing block, and the TFT rotary put
// on its low-pass (true) or high-pass filter control.
class iProcessingTabsForm
{
public:
    virtual ~iProcessingTabsForm() = default;
    virtual void ChangeProccessingTab(int processingState) = 0;
    virtual void TryToTFTConnectFilter(bool lowPass) = 0;
};

// The FX form, told the FX unit of the selected send or return and whether
// its holder is the one the main slot shows.
class iFXUnitForm
{
public:
    virtual ~iFXUnitForm() = default;
    virtual void FXUnitSelected(int unit, bool inMainSlot) = 0;
};

// The surface setup form, which connects the touch screen's brightness to the TFT rotary.
class iTFTBrightnessForm
{
public:
    virtual ~iTFTBrightnessForm() = default;
    virtual void ConnectTFTBrightnessControl() = 0;
};

// The I/O form, initialised for the full screen once its holder exists.
class iFullScreenForm
{
public:
    virtual ~iFullScreenForm() = default;
    virtual void InitFullScreen() = 0;
};

// The west processing form, initialised straight after it is made.
class iInitialisedForm
{
public:
    virtual ~iInitialisedForm() = default;
    virtual void Init() = 0;
};

// A form that shows one picture.
class iPictureForm
{
public:
    virtual ~iPictureForm() = default;
    virtual void SetPixmap(const QPixmap& pixmap) = 0;
};

// The home screen's system-information panel, which lists the units' errors and notifications.
class iSystemInfoPanel
{
public:
    virtual ~iSystemInfoPanel() = default;
    virtual void ErrorReported(eEventLogSources source) = 0;
    virtual void NotificationReported(eEventLogSources source, const QString& text, eScreenState state) = 0;
    // Clears the error notifications of the rack unit's and the surface's
    // status, once the user has gone to read the event log.
    virtual void ClearErrorNotifications() = 0;
};

class iHomeScreenForm
{
public:
    virtual ~iHomeScreenForm() = default;
    // Null when the panel is not there.
    virtual iSystemInfoPanel* GetSystemInfoPanel() = 0;
};

// The north-west corner's scene indication: the scene manager page holds its
// animation back while it is shown on the unified screen, and the north-east
// corner follows its go timer and scene animation.
class iSceneIndicationCorner
{
public:
    virtual ~iSceneIndicationCorner() = default;
    virtual void SetSceneAnimationSuppressed(bool suppressed) = 0;
    // Nothing when northEast is not the north-east corner form.
    virtual void ConnectNorthEastCorner(QObject* northEast) = 0;
};
