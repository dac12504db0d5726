/*
 * Blocks input by laying a child over the covered widget and filtering that widget's events. The
 * overlay leaves mouse events unhandled, so Qt passes them on to the parent, where eventFilter
 * swallows them and turns a press into Pressed. Pressed makes the popup on first use, shows it
 * again on later presses and emits PermissionBlocked. Each subclass combines its own enable switch
 * with a condition that it reads from a service in Init and then follows by signal, and hands the
 * result to SetBlockingEnabled.
 */
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"

#include "KVNet/Core/cTrace.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"

#include <QEvent>

namespace BlockingWidgetDetail
{
const char* const cBlockingWidgetSource = "ZEMQtGUIComponents/BlockingWidget";

void RegisterBlockingMetaTypes()
{
    // A function-local static runs its initialiser once, so every overlay's Init can call this and
    // the types are still registered a single time.
    static const bool registered = [] {
        cUIServices::RegisterMetaTypes();
        return true;
    }();
    (void)registered;
}

// A displayed popup leaves its layer before it goes.
void CloseAndDelete(QPointer<cPopupMessage>& popup)
{
    if (!popup)
        return;
    if (popup->IsDisplaying())
        popup->Close();
    // Should the popup be gone after Close, the QPointer yields null, and deleting null does
    // nothing.
    delete popup.data();
    popup = nullptr;
}
} // namespace BlockingWidgetDetail

using namespace BlockingWidgetDetail;

cBlockingWidget::cBlockingWidget(cFormBase* form)
    : cBlockingWidget(form, form)
{
}

// As a child the overlay sits at the widget's origin and, being the newest, above the siblings
// that exist by then. Controls added to the widget later would lie above it.
cBlockingWidget::cBlockingWidget(QWidget* widget, cFormBase* form)
    : QWidget(widget)
    , mCoveredWidget(widget)
    , mParentForm(form)
{
    if (widget)
    {
        widget->installEventFilter(this);
        // A widget already laid out sends no resize until it changes size:
        // the overlay covers it from the start.
        setFixedSize(widget->size());
    }
    hide();
}

// The popup belongs to the form: it is left to it.
cPopupMessage* cBlockingWidget::GetPopup() const
{
    return mPopup;
}

// Qt drops the event filter by itself when either object is destroyed.
cBlockingWidget::~cBlockingWidget() = default;

void cBlockingWidget::SetBlockingEnabled(bool enabled)
{
    // An unchanged flag returns here without refreshing the visibility; UpdateShowing does that.
    if (enabled == mBlockingEnabled)
        return;
    mBlockingEnabled = enabled;
    // A covered widget that is not on screen keeps the overlay hidden for now; the Show event in
    // eventFilter brings it up later.
    setVisible(mCoveredWidget && mCoveredWidget->isVisible() && enabled);
}

bool cBlockingWidget::ShouldShow() const
{
    return mCoveredWidget && mCoveredWidget->isVisible() && mBlockingEnabled;
}

void cBlockingWidget::UpdateShowing()
{
    setVisible(ShouldShow());
}

void cBlockingWidget::SetParentForm(cFormBase* form)
{
    // The popup is dropped even when the same form is set again. The next blocked press makes a
    // new one.
    mParentForm = form;
    CloseAndDelete(mPopup);
}

void cBlockingWidget::DestroyPopup()
{
    CloseAndDelete(mPopup);
}

void cBlockingWidget::SetWillCreatePopup(bool willCreate)
{
    if (willCreate == mWillCreatePopup)
        return;
    mWillCreatePopup = willCreate;
    if (!willCreate)
        CloseAndDelete(mPopup);
}

bool cBlockingWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mCoveredWidget.data())
    {
        switch (event->type())
        {
        case QEvent::MouseButtonPress:
        // The second press of a fast pair arrives as a double click, not as a press, and would
        // otherwise get through.
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            if (IsConsumingMouse())
            {
                Pressed();
                // Returning true ends the event here, so the covered widget never handles it.
                return true;
            }
            break;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            if (IsConsumingMouse())
                return true;
            break;
        case QEvent::Resize:
            // The widget already has its new size when this event arrives, so the overlay can copy
            // it.
            setFixedSize(mCoveredWidget->width(), mCoveredWidget->height());
            break;
        case QEvent::Show:
        case QEvent::Hide:
            // Visibility is set on both events because a hidden overlay does not come back by
            // itself when its parent is shown again.
            setVisible(mCoveredWidget->isVisible() && mBlockingEnabled);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void cBlockingWidget::Pressed()
{
    // As a public slot this can be called without any press, so the condition is tested again.
    if (!IsConsumingMouse())
        return;
    // Without a form the call ends here: no popup appears and PermissionBlocked is not emitted
    // either.
    if (!mParentForm)
    {
        DebugErrTrace(cBlockingWidgetSource, __LINE__, "virtual void cBlockingWidget::Pressed()",
                      "Parent form has not been set yet, cannot display popup");
        return;
    }
    // With popup creation switched off, a press still emits the signal, so the owner can react in
    // its own way.
    if (mWillCreatePopup)
    {
        if (!mPopup)
            CreatePopup();
        // Shown once: a second display would stack a second blocking layer
        // that nothing takes away.
        if (mPopup && !mPopup->IsDisplaying())
            mPopup->Display();
    }
    emit PermissionBlocked();
}

void cBlockingWidget::CreatePopup()
{
    MakePopup(tr("User Permissions"), tr("Current user does not have permission to modify these settings"));
}

void cBlockingWidget::MakePopup(const QString& title, const QString& text)
{
    // Overwrites mPopup without deleting what it held, so the caller has to make sure it is null
    // first, as Pressed does.
    mPopup = new cPopupMessage(mParentForm, title, text, PM_OK_ONLY, WARNING_ICON, true, true, nullptr, false);
}

void cBlockingWidget::paintEvent(QPaintEvent*) {}

// --- cPermissionBlockingWidget

cPermissionBlockingWidget::cPermissionBlockingWidget(cFormBase* form, eUserPermissions permission)
    : cBlockingWidget(form)
{
    Init(permission);
}

cPermissionBlockingWidget::cPermissionBlockingWidget(QWidget* widget, cFormBase* form, eUserPermissions permission)
    : cBlockingWidget(widget, form)
{
    Init(permission);
}

void cPermissionBlockingWidget::Init(eUserPermissions permission)
{
    RegisterBlockingMetaTypes();
    setObjectName(QStringLiteral("PermissionBlockingWidget"));
    mEnabled = true;
    mPermission = permission;
    mPermissionGranted = GetPermissionState();
    SetBlockingEnabled(mEnabled && !mPermissionGranted);
    // Init is public, and the unique connection keeps a second call from delivering each change
    // twice. Without the service nothing is connected, and the permission counts as granted.
    if (iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(this))
        connect(permissions->SignalSource(), &cUserPermissionSignals::PermissionChanged, this,
                &cPermissionBlockingWidget::PermissionChanged, Qt::UniqueConnection);
}

void cPermissionBlockingWidget::SetPermission(eUserPermissions permission)
{
    mPermission = permission;
    // The signal reports changes only, so the state of a newly chosen permission has to be asked
    // for.
    mPermissionGranted = GetPermissionState();
    SetBlockingEnabled(mEnabled && !mPermissionGranted);
}

void cPermissionBlockingWidget::UpdateBlockingEnabled()
{
    SetBlockingEnabled(mEnabled && !mPermissionGranted);
}

bool cPermissionBlockingWidget::GetPermissionState() const
{
    iUIUserPermissions* permissions = cUIServices::UserPermissionsFor(this);
    return !permissions || permissions->GetCurrentUserPermission(mPermission);
}

void cPermissionBlockingWidget::SetEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    // The permission is tracked even while the overlay is disabled, so with a denied permission
    // SetEnabled(false) lifts the blocking and SetEnabled(true) restores it at once.
    SetBlockingEnabled(enabled && !mPermissionGranted);
}

void cPermissionBlockingWidget::PermissionChanged(bool Granted, eUserPermissions Permission)
{
    // The signal also carries changes of other permissions.
    if (Permission != mPermission)
        return;
    mPermissionGranted = Granted;
    SetBlockingEnabled(mEnabled && !mPermissionGranted);
}

bool cPermissionBlockingWidget::IsConsumingMouse()
{
    return GetBlockingEnabled() && mEnabled;
}

void cPermissionBlockingWidget::paintEvent(QPaintEvent*) {}

// --- cScenePreviewBlockingWidget

cScenePreviewBlockingWidget::cScenePreviewBlockingWidget(cFormBase* form)
    : cBlockingWidget(form)
{
    Init();
}

cScenePreviewBlockingWidget::cScenePreviewBlockingWidget(QWidget* widget, cFormBase* form)
    : cBlockingWidget(widget, form)
{
    Init();
}

void cScenePreviewBlockingWidget::Init()
{
    RegisterBlockingMetaTypes();
    setObjectName(QStringLiteral("ScenePreviewBlockingWidget"));
    mEnabled = true;
    iUISceneClient* client = cUIServices::SceneClientFor(this);
    // Without a scene client the preview counts as off and the overlay does not block.
    mScenePreviewModeStatus = client && client->GetPreviewModeStatus();
    if (client)
        connect(client, &iUISceneClient::PreviewModeStatusChangedSignal, this,
                &cScenePreviewBlockingWidget::PreviewModeStatusChangedSlot, Qt::UniqueConnection);
    SetBlockingEnabled(mEnabled && mScenePreviewModeStatus);
}

void cScenePreviewBlockingWidget::PreviewModeStatusChangedSlot(bool Status)
{
    // Stored whether or not the overlay is enabled, so that a later SetEnabled(true) starts from
    // the current mode.
    mScenePreviewModeStatus = Status;
    SetBlockingEnabled(mEnabled && Status);
}

void cScenePreviewBlockingWidget::UpdateBlockingEnabled()
{
    SetBlockingEnabled(mEnabled && mScenePreviewModeStatus);
}

void cScenePreviewBlockingWidget::SetEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    SetBlockingEnabled(enabled && mScenePreviewModeStatus);
}

bool cScenePreviewBlockingWidget::IsConsumingMouse()
{
    // Decided from the condition and the switch directly, not from the base class's blocking flag.
    return mScenePreviewModeStatus && mEnabled;
}

void cScenePreviewBlockingWidget::CreatePopup()
{
    MakePopup(tr("Scene Preview"), tr("Control is unavailable while in Scene Preview Mode"));
}

void cScenePreviewBlockingWidget::paintEvent(QPaintEvent*) {}

// --- cSceneUpdateBlockingWidget

namespace BlockingWidgetDetail
{
bool RemoteSceneUpdateActive(const iUISceneClient* client)
{
    // Any status other than cNoRemoteSceneUpdate counts as an update in progress; a null client
    // counts as none.
    return client && client->GetRemoteSceneUpdateStatus() != iUISceneClient::cNoRemoteSceneUpdate;
}
} // namespace BlockingWidgetDetail

cSceneUpdateBlockingWidget::cSceneUpdateBlockingWidget(cFormBase* form)
    : cBlockingWidget(form)
{
    Init();
}

cSceneUpdateBlockingWidget::cSceneUpdateBlockingWidget(QWidget* widget, cFormBase* form)
    : cBlockingWidget(widget, form)
{
    Init();
}

void cSceneUpdateBlockingWidget::Init()
{
    RegisterBlockingMetaTypes();
    setObjectName(QStringLiteral("SceneUpdateBlockingWidget"));
    mEnabled = true;
    iUISceneClient* client = cUIServices::SceneClientFor(this);
    mRemoteUpdateActive = RemoteSceneUpdateActive(client);
    // Connected after the first reading, so the flag has a valid start even if no change is ever
    // reported.
    if (client)
        connect(client, &iUISceneClient::RemoteAutoUpdateStatusChangedSignal, this,
                &cSceneUpdateBlockingWidget::RemoteAutoUpdateStatusChanged, Qt::UniqueConnection);
    SetBlockingEnabled(mEnabled && mRemoteUpdateActive);
}

void cSceneUpdateBlockingWidget::RemoteAutoUpdateStatusChanged()
{
    // The signal carries no value: the newest status is read when this runs.
    mRemoteUpdateActive = RemoteSceneUpdateActive(cUIServices::SceneClientFor(this));
    SetBlockingEnabled(mEnabled && mRemoteUpdateActive);
}

void cSceneUpdateBlockingWidget::UpdateBlockingEnabled()
{
    SetBlockingEnabled(mEnabled && mRemoteUpdateActive);
}

void cSceneUpdateBlockingWidget::SetEnabled(bool enabled)
{
    if (enabled == mEnabled)
        return;
    mEnabled = enabled;
    SetBlockingEnabled(enabled && mRemoteUpdateActive);
}

bool cSceneUpdateBlockingWidget::IsConsumingMouse()
{
    return mRemoteUpdateActive && mEnabled;
}

void cSceneUpdateBlockingWidget::CreatePopup()
{
    MakePopup(tr("Scene Update"), tr("Control is unavailable.\nRemote Scene Update in progress."));
}

void cSceneUpdateBlockingWidget::paintEvent(QPaintEvent*) {}
