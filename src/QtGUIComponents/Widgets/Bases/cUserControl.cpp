/*
 * Keeps a control's position, dragging state and attachment to an external controller, and reports
 * changes by signal. Attachment takes two steps: the control emits a request, and its state
 * changes only when ConnectedToExternalControl() or DisconnectedFromExternalControl() is called in
 * answer. The highlight is a separate state, because a mouse drag may switch it on without an
 * attachment; VisualUpdate() draws it. The visibility managers at the end show or hide a control
 * and ask for an attached one to be released.
 */
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"

#include "Common/Qt/MethodConnections.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cExternalControllerManagerInterface.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"

#include <QGraphicsDropShadowEffect>
#include <QMetaObject>

#include <array>

bool gExternalControlSuspendMouseControl = false;
bool gToggleHighlightOnMouseControl = true;

// Both globals are copied here, so changing them later affects only controls built afterwards. The
// drag highlight is off whenever attaching by touch is on.
cUserControl::cUserControl(QWidget* parent)
    : cSingleTouchWidget(parent)
    , mExternalControlOnTouch(gExternalControlSuspendMouseControl)
    , mToggleHighlightOnMouseControl(gToggleHighlightOnMouseControl && !gExternalControlSuspendMouseControl)
{
    // By method (see MethodConnections): a program holds thousands of controls.
    static const std::array<MethodConnections::sLink, 2> own{{
        {QMetaMethod::fromSignal(&cUserControl::RequestShow),
         staticMetaObject.method(staticMetaObject.indexOfSlot("show()"))},
        {QMetaMethod::fromSignal(&cUserControl::RequestHide),
         staticMetaObject.method(staticMetaObject.indexOfSlot("hide()"))},
    }};
    // The link table is static, so the method lookups by name run once and all controls share the
    // result.
    MethodConnections::Connect(this, own, this);
}

cUserControl::~cUserControl()
{
    // Derived parts are already destroyed here, so receivers must not rely on derived overrides.
    // SignalDeletion() emits the same signal, so a receiver may hear it twice.
    emit AboutToBeDeleted();
}

void cUserControl::setObjectName(const QString& name)
{
    cSquishableWidget::setObjectName(name);
}

void cUserControl::SetMousePressRedirect(bool)
{
    mMousePressRedirect = false;
}

void cUserControl::SetMouseReleaseRedirect(bool)
{
    mMouseReleaseRedirect = false;
}

void cUserControl::PublicToggleConnection()
{
    // The "don't toggle" flag blocks a toggle only while attached: the first touch may still
    // attach the control, and further touches leave it so.
    if (!mExternalControlOnTouch || (mDontToggleConnection && mControlConnected) || mExternalControlSuspended)
        return;
    emit ToggleConnection();
}

void cUserControl::PublicRequestConnection()
{
    if (mExternalControlOnTouch && !mExternalControlSuspended)
        emit ConnectionRequested();
}

void cUserControl::PublicRequestDisconnection()
{
    // Unlike a request to connect, this passes while external control is suspended, so a suspended
    // control can still be released.
    if (mExternalControlOnTouch)
        emit DisconnectionRequested();
}

void cUserControl::ConnectedToExternalControl()
{
    if (mControlConnected)
        return;
    // The flag is set before the signals go out, so receivers that ask IsControlConnected() see
    // the new state.
    mControlConnected = true;
    DisplayAsConnectedToExternalControl();
    emit ConnectionChanged(true);
}

void cUserControl::DisconnectedFromExternalControl()
{
    if (!mControlConnected)
        return;
    mControlConnected = false;
    DisplayAsDisconnectedFromExternalControl();
    emit ConnectionChanged(false);
}

void cUserControl::DisplayAsConnectedToExternalControl()
{
    SetDisplayAsConnectedToExternalControl(true);
}

void cUserControl::DisplayAsDisconnectedFromExternalControl()
{
    SetDisplayAsConnectedToExternalControl(false);
}

void cUserControl::SetDisplayAsConnectedToExternalControl(bool Connected)
{
    // Dragging and attachment both end up here; the check spares a redraw and a signal when
    // nothing changes.
    if (Connected == mDisplayAsConnected)
        return;
    mDisplayAsConnected = Connected;
    VisualUpdate();
    emit DisplayAsConnected(Connected);
}

void cUserControl::SetExternalControlSuspended(bool suspended)
{
    mExternalControlSuspended = suspended;
    // This only asks for release; the control counts as connected until
    // DisconnectedFromExternalControl() is called.
    if (suspended && mControlConnected)
        emit DisconnectionRequested();
}

void cUserControl::SetBypassed(bool bypassed)
{
    mBypassed = bypassed;
    VisualUpdate();
}

void cUserControl::EnableExternalControlEffect(bool enable)
{
    mExternalControlEffectEnabled = enable;
    cDrawingUtility::Update(this);
}

void cUserControl::VisualUpdate()
{
    if (mDisplayAsConnected && mExternalControlEffectEnabled)
    {
        // The effect is created on the first highlight, so controls that never light up carry
        // none. Later calls just switch it on and off.
        if (mExternalControlEffect == nullptr)
        {
            mExternalControlEffect = new QGraphicsDropShadowEffect();
            mExternalControlEffect->setColor(QColor(247, 173, 52));
            mExternalControlEffect->setBlurRadius(20);
            mExternalControlEffect->setOffset(0, 0);
            mExternalControlEffect->setEnabled(false);
            // A labelled control glows together with its label.
            auto* holder = qobject_cast<cLabeledComponent*>(parentWidget());
            // The widget given the effect takes ownership of it. The parent is looked at only on
            // creation, so a labelled control must be in its holder before its first highlight.
            if (holder != nullptr)
                holder->setGraphicsEffect(mExternalControlEffect);
            else
                setGraphicsEffect(mExternalControlEffect);
        }
        mExternalControlEffect->setEnabled(true);
    }
    else if (mExternalControlEffect != nullptr)
    {
        mExternalControlEffect->setEnabled(false);
    }
    cDrawingUtility::Update(this);
}

cTextDisplay* cUserControl::GetTextDisplay()
{
    KV_ERR("GetTextDisplay was not overloaded");
    return nullptr;
}

void cUserControl::ThreadSafeShow()
{
    // A signal is emitted instead of calling show() because widgets may be changed only on the GUI
    // thread.
    emit RequestShow();
}

void cUserControl::ThreadSafeHide()
{
    emit RequestHide();
}

void cUserControl::SignalDeletion()
{
    emit AboutToBeDeleted();
}

int cUserControl::CurrentPos() const
{
    // Adding 0.5 rounds a non-negative position to nearest: 0.5 gives 127.5, then 128, and 1.0
    // gives 255.
    return static_cast<int>(mCurrentPos * 255.0f + 0.5f);
}

void cUserControl::SetOpaque()
{
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void cUserControl::SetCurrentPosAndSignal(float position)
{
    const float old = mCurrentPos;
    UpdateToPos(position);
    // The stored value is compared and sent, not the argument, since the derived UpdateToPos()
    // decides what is kept.
    if (old != mCurrentPos)
        emit PositionChanged(mCurrentPos);
}

void cUserControl::StartDragging()
{
    // Forcing overrides suspension. The toggle request and highlight below do not depend on this
    // test.
    if (!mDragging && (mMouseControlForced || !mMouseControlSuspended))
    {
        mDragging = true;
        emit DraggingChanged(true);
    }
    PublicToggleConnection();
    if (mToggleHighlightOnMouseControl)
        DisplayAsConnectedToExternalControl();
}

void cUserControl::StopDragging()
{
    if (mDragging)
    {
        mDragging = false;
        emit DraggingChanged(false);
    }
    if (mToggleHighlightOnMouseControl)
        DisplayAsDisconnectedFromExternalControl();
}

cUserControlVisibilityManagerInterface::cUserControlVisibilityManagerInterface(
    cExternalControllerManagerInterface* manager, QObject* parent)
    : QObject(parent)
    , mExternalControllerManager(manager)
{
}

void cUserControlVisibilityManagerInterface::SetControlVisibilty(cUserControl* control, bool visible)
{
    if (visible)
    {
        control->ThreadSafeShow();
        return;
    }
    control->ThreadSafeHide();
    // The call is queued, so it runs later from the manager's event loop. The slot is found by
    // name at run time, so its name and QObject* parameter must match this text.
    if (mExternalControllerManager != nullptr && control->IsControlConnected())
        QMetaObject::invokeMethod(mExternalControllerManager, "DisconnectWidget", Qt::QueuedConnection,
                                  Q_ARG(QObject*, control));
}

// With no manager passed on, this class shows and hides but requests no release.
cUserControlVisibilityManager::cUserControlVisibilityManager(QObject* parent)
    : cUserControlVisibilityManagerInterface(nullptr, parent)
{
}

void cUserControlVisibilityManager::SetState(unsigned char state)
{
    if (mUserControl != nullptr)
        SetControlVisibilty(mUserControl, state != 0);
}
