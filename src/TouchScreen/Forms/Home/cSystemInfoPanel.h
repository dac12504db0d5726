/*
 * Declares two classes: a plain record of the panel's fixed child widgets, which setupUi is there
 * to fill, and the form that holds that record along with the parts that vary by device. Expanders
 * and I/O ports are kept in parallel arrays, so one index picks out a device's button, icons and
 * detail view together. The form is reached three ways: through the overrides its two bases call,
 * through slots that carry the news of users, scenes and devices, and through plain getters. The
 * selected button, the selected view, the stack and the animation are the state that the
 * slide-out's methods share.
 */
#pragma once

// The body of the home screen: one button per device (the Tarvex, the
// surface, the expanders present and the I/O-port cards of the digital-link
// kinds) with its status and information icons, whose press slides the
// device's detail view out over the middle column; the firmware, user, show
// and scene texts; the switch-user button (the panel's own login form), the
// lock and power-down actions (built, never shown) and a clock. Event-log
// notifications and errors of the Tarvex and the surface become rows of
// their detail views here. GUI thread only; detail views are network
// objects and are deleted under the dispatch lock.

#include "KVNet/Core/KVTypes.h"
#include "TouchScreen/Core/EventLogSources.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/TouchScreenStates.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QParallelAnimationGroup>
#include <QPointer>

#include <array>

class QHBoxLayout;
class QStackedWidget;
class QVBoxLayout;
class cClockWidget;
class cDeviceStatusWidget;
class cDravexDeviceStatusWidget;
class cImageWidget;
class cKeyboardForm;
class cLoginForm;
class cStyledPanel;
class cSwitchWidget;
class cTextDisplay;
class cNotificationWidgetState;

// Every pointer is null until setupUi runs, so nothing here may be used before that call. The
// record declares no destructor: deleting it frees no widget, and the widgets' lifetime has to
// come from elsewhere, such as their Qt parent.
class Ui_cSystemInfoPanel
{
public:
    void setupUi(QWidget* panel);

    QHBoxLayout* horizontalLayout = nullptr;
    cStyledPanel* mSystemStatusPanel = nullptr;
    QVBoxLayout* mDevicesLayout = nullptr;
    cSwitchWidget* mDedodUriDeviceButton = nullptr;
    cImageWidget* mDedodUriStatusIcon = nullptr;
    cImageWidget* mDedodUriStatusInfoIcon = nullptr;
    cSwitchWidget* mSurfaceDeviceButton = nullptr;
    cImageWidget* mSurfaceStatusIcon = nullptr;
    cImageWidget* mSurfaceStatusInfoIcon = nullptr;
    QVBoxLayout* mDravexDevicesLayout = nullptr;
    cStyledPanel* mSystemInfoPanel = nullptr;
    cImageWidget* mZEMLogo = nullptr;
    cTextDisplay* mFirmwareVersionLabel = nullptr;
    cTextDisplay* mCurrentUserLabel = nullptr;
    cTextDisplay* mLastShowLabel = nullptr;
    cTextDisplay* mLastSceneLabel = nullptr;
    cTextDisplay* mFirmwareVersionText = nullptr;
    cTextDisplay* mCurrentUserText = nullptr;
    cTextDisplay* mLastShowText = nullptr;
    cTextDisplay* mLastSceneText = nullptr;
    cStyledPanel* mClockPanel = nullptr;
    cSwitchWidget* mUsersButton = nullptr;
    cTextDisplay* mUsersLabel = nullptr;
    cSwitchWidget* mLockButton = nullptr;
    cTextDisplay* mLockLabel = nullptr;
    cSwitchWidget* mPowerDownButton = nullptr;
    cTextDisplay* mPowerDownLabel = nullptr;
    cClockWidget* mClock = nullptr;
};

// The form base has to stay first in the base list, because moc expects the QObject-derived class
// there; the interface is a plain second base.
class cSystemInfoPanel : public cFormBase, public iSystemInfoPanel
{
    Q_OBJECT
public:
    // Length of the four mDravex arrays. Units run from 0 to 2, so a loop over them ends before
    // cExpanders.
    static constexpr int cExpanders = 3;
    // Length of the four mPortB arrays. Slots run from 0 to 4.
    static constexpr int cPortSlots = 5;
    static constexpr int cSlideMilliseconds = 400;

    // services outlive the form.
    cSystemInfoPanel(const cTouchScreenServices& services, QWidget* Parent);
    ~cSystemInfoPanel() override;

    void NotificationReported(eEventLogSources Source, const QString& Text, eScreenState ScreenState) override;
    void ErrorReported(eEventLogSources Source) override;
    void ClearErrorNotifications() override;
    void LockSurface();
    void DisplayWrongPasswordPopup();
    void DisplaySelectedDevice();
    void AboutToShowForm() override;
    void AboutToHideForm() override;
    // One override answers for several popups held as separate members, so a result means
    // something only together with the popup pointer that comes with it.
    void ActionPopupResult(cPopupMessage* Popup, eMessageResult Result) override;

    // For the home screen and the tests.
    const Ui_cSystemInfoPanel* GetUi() const { return mUI; }
    cLoginForm* GetLoginForm() const { return mLoginForm; }
    cKeyboardForm* GetPasswordKeyboard() const { return mPasswordKeyboard; }
    cPopupMessage* GetLockSurfacePopup() const { return mLockSurfacePopup; }
    cPopupMessage* GetPowerDownPopup() const { return mPowerDownPopup; }
    cPopupMessage* GetScenePreviewPopup() const { return mScenePreviewPopup; }
    cPopupMessage* GetIncorrectPasswordPopup() const { return mIncorrectPasswordPopup; }
    cDeviceStatusWidget* GetTarvexWidget() const { return mDedodUriDeviceStatusWidget; }
    cDeviceStatusWidget* GetSurfaceWidget() const { return mSurfaceDeviceStatusWidget; }
    // The lookup is by at(), here and in the getters below that take a unit or slot: unit 2 is the
    // last valid one, and unit 3 or -1 throws std::out_of_range instead of reading past the array.
    // A valid index can still give null, since the arrays start out filled with null.
    cDravexDeviceStatusWidget* GetExpanderWidget(int unit) const { return mDravexDeviceStatusWidgets.at(unit); }
    cSwitchWidget* GetExpanderButton(int unit) const { return mDravexDeviceButtons.at(unit); }
    cDeviceStatusWidget* GetPortWidget(int slot) const { return mPortBDeviceStatusWidgets.at(slot); }
    cSwitchWidget* GetPortButton(int slot) const { return mPortBDeviceButtons.at(slot); }
    cImageWidget* GetPortInfoIcon(int slot) const { return mPortBInfoIcons.at(slot); }
    // Null as long as no device has been selected, so callers check it before use; the same goes
    // for the selected widget.
    cSwitchWidget* GetSelectedDeviceButton() const { return mSelectedDeviceButton; }
    QWidget* GetSelectedDeviceWidget() const { return mSelectedDeviceWidget; }
    cStyledPanel* GetStatusSlideout() const { return mStatusSlideout; }
    QStackedWidget* GetStatusStack() const { return mStatusStack; }
    // Gives the bare pointer out of a QPointer: null before an animation is set and again once it
    // has been deleted. Fetch it anew instead of keeping it across events.
    QParallelAnimationGroup* GetSlideoutAnimation() const { return mSlideoutAnimation; }
    int GetSlideoutExpandedWidth() const { return mSlideoutExpandedWidth; }
    // Takes the button as an argument, unlike the slot DeviceButtonPressed, so it can be called
    // directly without a signal behind it.
    void HandleDeviceButtonPress(cSwitchWidget* Button);
    void ShowProblemDeviceStatusPanel();

public slots:
    void CurrentUserChanged(UWORD UserID);
    void UserProfileChanged(UWORD UserID);
    void PortBStatusReady(UBYTE Slot);
    void SceneRecalled(QString Name, UWORD Number);
    void LastSceneRecalledChanged(UWORD Number);
    void DeviceButtonPressed();
    void NotificationClicked(eScreenState ScreenState);
    void PowerDownButtonPressed();
    void LockSurfaceButtonPressed();
    void UsersButtonPressed();
    void HideIfOffline();
    void KeyboardResult(cKeyboardForm* Keyboard, eMessageResult Result);

private slots:
    // This slot and the three after it take no arguments, so the signal does not say which device
    // changed. For the expanders and ports, of which there are several, that has to be found
    // another way, for example from the sender.
    void DedodUriStatusChanged();
    void SurfaceStatusChanged();
    void DravexDeviceStatusChanged();
    void PortBDeviceStatusChanged();
    void DravexDeviceDescriptionChanged(QString Description);
    void DravexDeviceIsPresentChanged(bool IsPresent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A reference, bound once in the constructor and never rebound; it also rules out assigning
    // one panel to another.
    const cTouchScreenServices& mServices;

    void CreateUI();
    // The holder's notification state the status rows report to; null
    // without a holder.
    cNotificationWidgetState* Notifications() const;
    void CreateSystemStatus();
    void ShowStatusSlideout();
    void HideStatusSlideout();
    void Slide(bool open);
    void DisplaySurfaceLockPasswordKeyboard();
    // An expander's or I/O port's button with its two icons, as the panel
    // shows them.
    cSwitchWidget* MakeDeviceButton(const QString& label, cImageWidget*& status, cImageWidget*& info);
    // Nothing in the signature ties the three pointers together: they must belong to the same
    // device. For expander 1 that means entry 1 of the view, status icon and info icon arrays.
    void ShowStatusIcons(cDeviceStatusWidget* widget, cImageWidget* status, cImageWidget* info);
    QString CurrentUserName() const;

    // The only member pointer without a default, so the constructor has to set it. GetUi returns
    // it as pointer to const, which protects the record's pointers but not the widgets they lead
    // to.
    Ui_cSystemInfoPanel* mUI;
    cPopupMessage* mPowerDownPopup = nullptr;
    cPopupMessage* mScenePreviewPopup = nullptr;
    cPopupMessage* mLockSurfacePopup = nullptr;
    cLoginForm* mLoginForm = nullptr;
    cKeyboardForm* mPasswordKeyboard = nullptr;
    cPopupMessage* mIncorrectPasswordPopup = nullptr;
    cDeviceStatusWidget* mDedodUriDeviceStatusWidget = nullptr;
    cDeviceStatusWidget* mSurfaceDeviceStatusWidget = nullptr;
    std::array<cDravexDeviceStatusWidget*, cExpanders> mDravexDeviceStatusWidgets{};
    QWidget* mSelectedDeviceWidget = nullptr;
    std::array<cDeviceStatusWidget*, cPortSlots> mPortBDeviceStatusWidgets{};
    // Entry n belongs to the same expander as entry n of the view and icon arrays; a change to the
    // order of one has to be made in all four.
    std::array<cSwitchWidget*, cExpanders> mDravexDeviceButtons{};
    std::array<cSwitchWidget*, cPortSlots> mPortBDeviceButtons{};
    cSwitchWidget* mSelectedDeviceButton = nullptr;
    std::array<cImageWidget*, cExpanders> mDravexStatusIcons{};
    std::array<cImageWidget*, cExpanders> mDravexInfoIcons{};
    std::array<cImageWidget*, cPortSlots> mPortBStatusIcons{};
    std::array<cImageWidget*, cPortSlots> mPortBInfoIcons{};
    cStyledPanel* mStatusSlideout = nullptr;
    QStackedWidget* mStatusStack = nullptr;
    UWORD mSlideoutCollapsedX = 0;
    // Zero until a width has been stored, which GetSlideoutExpandedWidth then reports as 0 as
    // well.
    UWORD mSlideoutExpandedWidth = 0;
    // A QPointer because an animation group may delete itself when it stops; the member then turns
    // null instead of dangling.
    QPointer<QParallelAnimationGroup> mSlideoutAnimation;
    bool mLaidOut = false;
};
