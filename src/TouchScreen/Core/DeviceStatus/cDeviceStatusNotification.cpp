/*
 * Holds one notification's text, status and icon, and turns status changes into repaints, history
 * lines and requests to its row. SetStatus stores a new status through SetStatusWithoutNotify,
 * then either calls the owner's CheckStatus or, when changes are reported, asks the row for a
 * temporary notification and signals what is waiting. Refresh passes repaints on to the list box
 * and the row, whichever are set. The destructor calls the owner and the row, so those pointers
 * must be valid or null for the object's whole life.
 */
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotification.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotificationWrapper.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusWidget.h"
#include "TouchScreen/Core/DeviceStatus/cNotificationListboxWidget.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

// The cast selects the list-box constructor, because a bare nullptr would fit both overloads.
cDeviceStatusNotification::cDeviceStatusNotification(QString description, eDeviceStatus status, eScreenState state,
                                                     bool dismissOnPress, bool reportChanges, QString failureText,
                                                     QString recoveryText, cDeviceStatusWidget* owner,
                                                     cDeviceStatusNotificationWrapper* wrapper)
    : cDeviceStatusNotification(std::move(description), status, state, dismissOnPress, reportChanges,
                                std::move(failureText), std::move(recoveryText), owner,
                                static_cast<cNotificationListboxWidget*>(nullptr))
{
    mWrapper = wrapper;
}

cDeviceStatusNotification::cDeviceStatusNotification(QString description, eDeviceStatus status, eScreenState state,
                                                     bool dismissOnPress, bool reportChanges, QString failureText,
                                                     QString recoveryText, cDeviceStatusWidget* owner,
                                                     cNotificationListboxWidget* listBox)
    : cAbstractListItem(nullptr)
    , mOwner(owner)
    , mListBox(listBox)
    , mDescription(std::move(description))
    , mFailureText(std::move(failureText))
    , mRecoveryText(std::move(recoveryText))
    , mStatus(status)
    , mScreenState(state)
    , mDismissOnPress(dismissOnPress)
    , mReportChanges(reportChanges)
{
    Init();
}

cDeviceStatusNotification::~cDeviceStatusNotification()
{
    if (mOwner)
        mOwner->HandleNotificationDestruction(this);
    // A row that deletes its notification first calls SetWrapper(nullptr), so this part runs only
    // when something else destroys it and the row still has to drop its pointer.
    if (mWrapper)
    {
        if (mListBox && mWrapper->HasTemporaryNotification(this))
            mWrapper->ReportTemporaryNotificationDestroyed(this);
        if (mWrapper->HasPersistentNotification(this))
            mWrapper->ReportPersistentNotificationDestroyed(this);
    }
}

void cDeviceStatusNotification::Init()
{
    mIcon = cDeviceStatusWidget::GetStatusIcon(mStatus);
    mIconSuppressed = false;
}

void cDeviceStatusNotification::Refresh()
{
    // A temporary notification spawned by a row can have both a list box and a wrapper, so neither
    // test excludes the other.
    if (mListBox)
        mListBox->UpdateList();
    if (mWrapper)
        mWrapper->Update();
}

void cDeviceStatusNotification::SetDescription(const QString& description)
{
    mDescription = description;
    Refresh();
}

void cDeviceStatusNotification::SetStatusWithoutNotify(eDeviceStatus status)
{
    mStatus = status;
    mIcon = cDeviceStatusWidget::GetStatusIcon(status);
    Refresh();
}

void cDeviceStatusNotification::SetStatus(eDeviceStatus status)
{
    if (status == mStatus)
        return;
    // Stays set until AcknowledgeChange, even when the report below is suppressed.
    mChanged = true;
    SetStatusWithoutNotify(status);
    if (!mReportChanges)
    {
        if (mOwner)
            mOwner->CheckStatus();
        return;
    }
    // The flag starts true and Reset sets it again, so the first change afterwards is stored
    // silently: OK to ERROR gives no report, and the following ERROR to OK gives one with the
    // recovery text.
    if (mSuppressNextReport)
    {
        mSuppressNextReport = false;
        return;
    }
    // Only DEVICE_STATUS_OK counts as a recovery. A description "Link" with the failure text
    // "failed" becomes "Link failed" for any other status.
    const QString& added = status == DEVICE_STATUS_OK ? mRecoveryText : mFailureText;
    if (mWrapper)
    {
        // The dismissal has to come first: the row handles both signals in order, and the other
        // way round it would delete the notification just requested.
        emit mWrapper->RequestTemporaryNotificationDismissal();
        const QString text = QCoreApplication::translate("cDeviceStatusNotification", "%1 %2").arg(mDescription, added);
        emit mWrapper->RequestTemporaryNotification(text, SCREEN_STATE_IGNORED);
    }
    KV_HISTORY("%s: %s %s", mOwner ? mOwner->GetDescription().toLocal8Bit().constData() : "",
               mDescription.toLocal8Bit().constData(), added.toLocal8Bit().constData());
    if (mWrapper)
    {
        if (status < DEVICE_STATUS_WARNING)
            emit mWrapper->ReportStatusNotificationWaiting();
        else
            emit mWrapper->ReportStatusErrorWaiting();
    }
}

void cDeviceStatusNotification::Reset()
{
    mSuppressNextReport = true;
    if (mWrapper)
        mWrapper->Reset();
}

// For a rectangle 200 wide and an icon 24 wide, the text gets 200 - 20 - 24 = 156 pixels from left
// + 4 and ends at 160, while IconPosition puts the icon at 200 - 9 - 24 = 167.
QRect cDeviceStatusNotification::TextRect(const QRect& rect, int iconWidth)
{
    // A rectangle narrower than the icon and margins leaves no room for text
    // rather than a wrapped-round width.
    return QRect(rect.left() + 4, rect.top() + 4, std::max(0, rect.width() - 20 - iconWidth),
                 std::max(0, rect.height() - 8));
}

QPoint cDeviceStatusNotification::IconPosition(const QRect& rect, QSize icon)
{
    return QPoint(rect.left() + rect.width() - 9 - icon.width(), rect.top() + rect.height() / 2 - icon.height() / 2);
}

void cDeviceStatusNotification::CustomPaint(QPainter& painter, QRect& rect)
{
    // The icon's width is reserved even while the icon is suppressed, so the text area does not
    // shift when it comes and goes.
    PaintedTexts::Draw(painter, TextRect(rect, mIcon.width()), int(Qt::AlignLeft | Qt::AlignVCenter), mDescription);
    if (!mIconSuppressed && !mIcon.isNull())
        painter.drawPixmap(IconPosition(rect, mIcon.size()), mIcon);
}
