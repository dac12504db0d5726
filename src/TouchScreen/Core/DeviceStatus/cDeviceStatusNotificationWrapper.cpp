/*
 * Shows one persistent notification as a fixed-height row and manages the temporary notification
 * the row can spawn. The row creates the persistent one, paints through it and deletes it unless
 * it was destroyed earlier. Temporary ones are asked for and dismissed through two request signals
 * connected to the row's own slots, which lets a handler on another thread leave the work to the
 * GUI thread. SetStatus also signals a rise in status to the owner's notification state. Either
 * notification can be destroyed from elsewhere and then reports back, so both pointers may be null
 * and are tested before use.
 */
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotificationWrapper.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotification.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationWidgetState.h"

#include <QColor>
#include <QPainter>

namespace DeviceStatusWrapperDetail
{
constexpr int cRowHeight = 30;
} // namespace DeviceStatusWrapperDetail

cDeviceStatusNotificationWrapper::cDeviceStatusNotificationWrapper(QString description, eDeviceStatus status,
                                                                   eScreenState state, bool dismissOnPress,
                                                                   bool reportChanges, cDeviceStatusWidget* owner,
                                                                   QString failureText, QString recoveryText,
                                                                   QWidget* parent)
    : QWidget(parent)
    , mOwner(owner)
    , mFontStyle(RowFontStyle())
{
    // A queued signal copies its arguments by registered type; without this, a temporary
    // notification requested from another thread would not be delivered.
    qRegisterMetaType<eScreenState>("eScreenState");
    mPersistent = new cDeviceStatusNotification(std::move(description), status, state, dismissOnPress, reportChanges,
                                                std::move(failureText), std::move(recoveryText), owner, this);
    // The scaled height is cut to whole pixels: a factor of 1.25 gives 37.
    setFixedHeight(int(DeviceStatusWrapperDetail::cRowHeight * cScreenScaling::GetScalingFactor()));
    Update();
    // With the default connection type, an emit on the row's own thread runs the slot at once and
    // one from another thread is queued.
    connect(this, &cDeviceStatusNotificationWrapper::RequestTemporaryNotification, this,
            &cDeviceStatusNotificationWrapper::SpawnTemporaryNotification);
    connect(this, &cDeviceStatusNotificationWrapper::RequestTemporaryNotificationDismissal, this,
            &cDeviceStatusNotificationWrapper::DismissTemporaryNotification);
    if (cNotificationWidgetState* state = owner ? owner->GetNotificationState() : nullptr)
    {
        connect(this, &cDeviceStatusNotificationWrapper::ReportStatusErrorWaiting, state,
                &cNotificationWidgetState::ErrorReported);
        connect(this, &cDeviceStatusNotificationWrapper::ReportStatusNotificationWaiting, state,
                &cNotificationWidgetState::NotificationReported);
    }
}

cDeviceStatusNotificationWrapper::~cDeviceStatusNotificationWrapper()
{
    // The pointer is cleared and the wrapper link cut before the delete, so the notification's
    // destructor does not call back into a row that is being destroyed. The temporary one below is
    // treated the same way.
    if (cDeviceStatusNotification* persistent = mPersistent)
    {
        mPersistent = nullptr;
        persistent->SetWrapper(nullptr);
        delete persistent;
    }
    if (cDeviceStatusNotification* temporary = mTemporary)
    {
        mTemporary = nullptr;
        temporary->SetWrapper(nullptr);
        delete temporary;
    }
}

sFontStyle cDeviceStatusNotificationWrapper::RowFontStyle()
{
    // Static because the style is given the colour's address, which paintEvent follows long after
    // this function has returned.
    static const QColor white(255, 255, 255);
    return sFontStyle(&cTouchScreenServices::ProcessStyles().Fonts()->mScaledFont14, &white);
}

void cDeviceStatusNotificationWrapper::SetStatus(eDeviceStatus status)
{
    if (!mPersistent)
        return;
    // Compared before the new status is stored, because only a rise is signalled. OK (0) to
    // INFORMATION (2) reports a notification, OK to WARNING (3) reports an error, and ERROR (4)
    // down to WARNING reports nothing from here.
    if (status > mPersistent->GetStatus())
    {
        if (status < DEVICE_STATUS_WARNING)
            emit ReportStatusNotificationWaiting();
        else
            emit ReportStatusErrorWaiting();
    }
    mPersistent->SetStatus(status);
    Update();
}

void cDeviceStatusNotificationWrapper::SetDescription(const QString& description)
{
    if (mPersistent)
        mPersistent->SetDescription(description);
    Update();
}

void cDeviceStatusNotificationWrapper::SetFontStyle(const sFontStyle& style)
{
    mFontStyle = style;
    Update();
}

void cDeviceStatusNotificationWrapper::Update()
{
    // Used instead of QWidget::update() because a status can change on the message-pump thread,
    // while widget calls belong to the GUI thread.
    cDrawingUtility::Update(this);
}

void cDeviceStatusNotificationWrapper::ReportPersistentNotificationDestroyed(
    const cDeviceStatusNotification* notification)
{
    if (!HasPersistentNotification(notification))
    {
        KV_ERR("Can't dismiss unknown notification");
        return;
    }
    // Called from the notification's own destructor, so the pointer is only dropped; a delete here
    // would destroy the object twice.
    mPersistent = nullptr;
}

void cDeviceStatusNotificationWrapper::ReportTemporaryNotificationDestroyed(
    const cDeviceStatusNotification* notification)
{
    // The identity test keeps an older notification from clearing the pointer to a newer one.
    if (!HasTemporaryNotification(notification))
    {
        KV_ERR("Can't dismiss unknown notification");
        return;
    }
    mTemporary = nullptr;
}

void cDeviceStatusNotificationWrapper::SpawnTemporaryNotification(QString description, eScreenState state)
{
    if (mTemporary)
        KV_ERR("Wrapper already has temporary notification!");
    // Sent before the owner test, so a waiting notification is signalled even when there is no
    // owner to add it to.
    emit ReportStatusNotificationWaiting();
    if (!mOwner)
        return;
    cDeviceStatusNotification* made = mOwner->AddNotification(
        description, DEVICE_STATUS_INFORMATION, state, cDeviceStatusWidget::PERSISTENCE_TEMPORARY, false,
        QString::fromLatin1(DeviceStatusTexts::cFailed), QString::fromLatin1(DeviceStatusTexts::cRecovered));
    mTemporary = made;
    // The back link lets the notification clear mTemporary when it is destroyed from elsewhere,
    // for example by its list.
    if (made)
        made->SetWrapper(this);
}

void cDeviceStatusNotificationWrapper::DismissTemporaryNotification()
{
    cDeviceStatusNotification* temporary = mTemporary;
    // Nothing to dismiss is a normal case, so callers emit the dismissal without checking first.
    if (!temporary)
        return;
    // Cutting the link first keeps the destructor from reporting back to this row, which clears
    // its pointer itself.
    temporary->SetWrapper(nullptr);
    mTemporary = nullptr;
    delete temporary;
}

void cDeviceStatusNotificationWrapper::paintEvent(QPaintEvent*)
{
    if (!mPersistent)
        return;
    QPainter painter(this);
    // Font and colour are optional; where one is null, the painter keeps its default.
    if (mFontStyle.mFont)
        painter.setFont(mFontStyle.mFont->mFont);
    if (mFontStyle.mColour)
        painter.setPen(*mFontStyle.mColour);
    QRect area(0, 0, width(), height());
    mPersistent->CustomPaint(painter, area);
}
