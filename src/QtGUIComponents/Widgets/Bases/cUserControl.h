#pragma once

// The base of every control that carries a value: the position hand-over
// between the drivers and the widget, attachment to the external
// controller with its highlight, showing and hiding from any thread, and
// the deletion notice the driver wrappers wait for.

#include "KVNet/Core/cTickWatchedValue.h"
#include "QtGUIComponents/Widgets/Bases/cSingleTouchWidget.h"

#include <atomic>

class QGraphicsDropShadowEffect;
class cTextDisplay;
class cExternalControllerManagerInterface;

// Process-wide: attaching by touch and the highlight while dragging.
extern bool gExternalControlSuspendMouseControl;
extern bool gToggleHighlightOnMouseControl;

class cUserControl : public cSingleTouchWidget
{
    Q_OBJECT
    Q_PROPERTY(int Position READ CurrentPos)
    Q_PROPERTY(bool ControlConnected READ IsControlConnected)
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)

public:
    enum eContinuousControllerType
    {
        DELTA = 0,
        ABSOLUTE = 1,
        NON_LINEAR = 2
    };

    explicit cUserControl(QWidget* parent);
    ~cUserControl() override;

    // Derived controls: SetCurrentPos stores through UpdateToPos and emits
    // PositionChanged when the position changed; UpdateToPos only stores
    // and redraws.
    virtual void SetCurrentPos(float position) = 0;
    virtual void UpdateToPos(float position) = 0;
    virtual void SetBypassed(bool bypassed);
    virtual cTextDisplay* GetTextDisplay();
    virtual void VisualUpdate();

    void setObjectName(const QString& name) override;

    // Controls are never the target of a redirected press or release.
    void SetMousePressRedirect(bool redirect);
    void SetMouseReleaseRedirect(bool redirect);
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }

    void SetExternalControlSuspended(bool suspended);
    void SetDontToggleConnection(bool dontToggle) { mDontToggleConnection = dontToggle; }
    void SetMouseControlSuspended(bool suspended) { mMouseControlSuspended = suspended; }
    void SetMouseControlForced(bool forced) { mMouseControlForced = forced; }
    void SetContinuousControllerType(eContinuousControllerType type) { mContinuousControllerType = type; }
    eContinuousControllerType GetContinuousControllerType() const { return mContinuousControllerType; }
    void EnableExternalControlEffect(bool enable);

    // Any thread.
    void ThreadSafeShow();
    void ThreadSafeHide();

    void SignalDeletion();
    // The position as 0 to 255.
    int CurrentPos() const;
    bool IsControlConnected() const { return mControlConnected; }
    bool IsDisplayedAsConnected() const { return mDisplayAsConnected; }
    bool IsDragging() const { return mDragging; }
    // Makes watcher the network object woken by every change of the
    // position or the dragging; false when another object watches them.
    bool TakeWatch(cNetObject* watcher)
    {
        if (!mCurrentPos.TakeWatch(watcher))
            return false;
        if (mDragging.TakeWatch(watcher))
            return true;
        mCurrentPos.DropWatch(watcher);
        return false;
    }
    void DropWatch(cNetObject* watcher)
    {
        mCurrentPos.DropWatch(watcher);
        mDragging.DropWatch(watcher);
    }
    bool IsBypassed() const { return mBypassed; }
    QGraphicsDropShadowEffect* GetExternalControlEffect() const { return mExternalControlEffect; }
    void SetOpaque();

signals:
    void ToggleConnection();
    void ConnectionRequested();
    void DisconnectionRequested();
    void DisplayAsConnected(bool Active);
    void ConnectionChanged(bool ConnectedToExternalControl);
    void PositionChanged(float Position);
    void RequestShow();
    void RequestHide();
    void AboutToBeDeleted();
    void DraggingChanged(bool Dragging);

public slots:
    void ConnectedToExternalControl();
    void DisconnectedFromExternalControl();
    void SetDisplayAsConnectedToExternalControl(bool Connected);
    void DisplayAsConnectedToExternalControl();
    void DisplayAsDisconnectedFromExternalControl();
    void PublicToggleConnection();
    void PublicRequestConnection();
    void PublicRequestDisconnection();

protected:
    // The one SetCurrentPos of every control: UpdateToPos, then
    // PositionChanged when the position changed.
    void SetCurrentPosAndSignal(float position);
    // The derived controls' gesture steps: dragging on (when mouse control
    // allows it) with the toggle request and the highlight, and off again.
    void StartDragging();
    void StopDragging();

    // Written by the driver on the message-pump thread, read on the GUI
    // thread; both read by the driver's ticks, which they wake.
    cTickWatchedValue<float> mCurrentPos{0.0f};
    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    cTickWatchedValue<bool> mDragging{false};
    bool mControlConnected = false;
    bool mDisplayAsConnected = false;
    bool mExternalControlSuspended = false;
    bool mDontToggleConnection = false;
    bool mMouseControlSuspended = false;
    bool mMouseControlForced = false;
    bool mBypassed = false;
    bool mExternalControlOnTouch;
    bool mToggleHighlightOnMouseControl;
    eContinuousControllerType mContinuousControllerType = ABSOLUTE;
    bool mExternalControlEffectEnabled = false;
    QGraphicsDropShadowEffect* mExternalControlEffect = nullptr;
};

// Shows and hides a control for a switch parameter; a control hidden while
// attached is released from the external controller.
class cUserControlVisibilityManagerInterface : public QObject
{
    Q_OBJECT

public:
    cUserControlVisibilityManagerInterface(cExternalControllerManagerInterface* manager, QObject* parent);

    // Any thread.
    void SetControlVisibilty(cUserControl* control, bool visible);
    virtual void SetState(unsigned char state) = 0;

protected:
    cExternalControllerManagerInterface* mExternalControllerManager;
};

class cUserControlVisibilityManager : public cUserControlVisibilityManagerInterface
{
    Q_OBJECT

public:
    explicit cUserControlVisibilityManager(QObject* parent);

    void SetUserControl(cUserControl* control) { mUserControl = control; }
    void SetState(unsigned char state) override;

private:
    cUserControl* mUserControl = nullptr;
};
