/*
 * Turns one-byte parameter messages from an expander status manager into notification rows, a
 * title and a device info text. The constructor builds the rows and resolves the manager's object
 * name; CreateAssignments links presence, board and card values to the widget's own methods, and
 * EntrypointMessage sorts what arrives. Presence decides whether the four status rows are linked
 * at all. Message handling updates fields at once and hands text and visibility changes to slots,
 * and UpdateNotificationVisibility picks one of three views: disconnected, updating or usual.
 */
#include "TouchScreen/Core/DeviceStatus/cDravexDeviceStatusWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "DedodUri/Protocol/DravexProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/DeviceStatus/DeviceStatusRows.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotification.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QVBoxLayout>

#include <vector>

namespace DravexDeviceStatusDetail
{
constexpr int cStatusObjectNameLimit = 127;
// The status manager's families behind the rows, in row order.
constexpr DravexStatusProtocol::eFamily cRowFamilies[4] = {DravexStatusProtocol::ePSU1Good,
                                                           DravexStatusProtocol::ePSU2Good,
                                                           DravexStatusProtocol::eLinkA, DravexStatusProtocol::eLinkB};

// The context string has to match the one in each QT_TRANSLATE_NOOP below, since Qt looks a text
// up by context and source together; otherwise the untranslated source comes back.
QString Tr(const char* text)
{
    return QCoreApplication::translate("cDravexDeviceStatusWidget", text);
}
struct sRowTexts
{
    const char* mName;
    const char* mFailure;
    const char* mRecovery;
};
// Row order is shared by this table, cRowFamilies, mRows and the methods from P_FIRST_ROW on:
// index 2 is Exo A in all four, so they can only be reordered together. The failure and recovery
// texts are only marked here; the constructor translates them.
const sRowTexts cRows[4] = {
    {"Power 1", QT_TRANSLATE_NOOP("cDravexDeviceStatusWidget", "offline"),
     QT_TRANSLATE_NOOP("cDravexDeviceStatusWidget", "online")},
    {"Power 2", QT_TRANSLATE_NOOP("cDravexDeviceStatusWidget", "offline"),
     QT_TRANSLATE_NOOP("cDravexDeviceStatusWidget", "online")},
    {"Exo A", QT_TRANSLATE_NOOP("cDravexDeviceStatusWidget", "down"),
     QT_TRANSLATE_NOOP("cDravexDeviceStatusWidget", "active")},
    {"Exo B", QT_TRANSLATE_NOOP("cDravexDeviceStatusWidget", "down"),
     QT_TRANSLATE_NOOP("cDravexDeviceStatusWidget", "active")},
};
// Puts the host prefix of the discovered engine or surface before the manager's fixed name. If
// discovery has not been made or has no object yet, the prefix stays empty and the fixed name
// stands alone.
std::string StatusObjectName(cDeviceStatusWidget::ePortNode node)
{
    std::string prefix;
    {
        cSyscallPollLocker lock;
        if (node == cDeviceStatusWidget::PORT_NODE_TARVEX)
        {
            const cDiscovery* discovery = cTouchScreenServices::ProcessStyles().EngineDiscoveryIfMade();
            if (const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr)
                prefix = engine->GetHostPrefix();
        }
        else
        {
            const cSurfaceDiscovery* discovery = cTouchScreenServices::ProcessStyles().SurfaceDiscoveryIfMade();
            if (const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr)
                prefix = surface->GetHostPrefix();
        }
    }
    std::string name = prefix + (node == cDeviceStatusWidget::PORT_NODE_TARVEX ? DravexStatusProtocol::cTarvexName
                                                                               : DravexStatusProtocol::cSurfaceName);
    // Cuts from the end, so it is the manager's name that loses its tail: 130 bytes become the
    // first 127.
    if (int(name.size()) > cStatusObjectNameLimit)
        name.resize(size_t(cStatusObjectNameLimit));
    return name;
}
} // namespace DravexDeviceStatusDetail

cDravexDeviceStatusWidget::cDravexDeviceStatusWidget(ePortNode portNode, UBYTE devicePosition, UBYTE unitNumber,
                                                     QWidget* parent, cNotificationWidgetState* notifications)
    : cDeviceStatusWidget(DEVICE_TYPE_EXPANDER_PORT, portNode,
                          DravexDeviceStatusDetail::Tr("Dravex Unit %1").arg(int(unitNumber)), unitNumber, parent, 16,
                          notifications)
    , mExpanderPortNode(portNode)
    , mDevicePosition(devicePosition)
    , mUnitNumber(unitNumber)
{
    using namespace DravexDeviceStatusDetail;
    // AddNotification returns the notification, not its wrapper row, so visibility code has to
    // match mRows through GetPersistentNotification. The rows start as errors, in line with the
    // not-present flag set below.
    for (int i = 0; i < 4; ++i)
        mRows[i] = AddNotification(QString::fromLatin1(cRows[i].mName), DEVICE_STATUS_ERROR, SCREEN_STATE_IGNORED,
                                   PERSISTENCE_PERMANENT, true, Tr(cRows[i].mFailure), Tr(cRows[i].mRecovery));
    AddDeviceDisconnectedNotificationWidget();
    if (mDisconnectedRow)
        mDisconnectedRow->hide();
    // Empty entries make each slot index valid from the start, so GetDeviceInfo and
    // EntrypointMessage can index the list before any card value has arrived.
    for (int i = 0; i < cNumberOfSlots; ++i)
        mSlotTexts.append(QString());
    SetPresentFlag(false);
    // Resolved once, so that removing a link names the same source as making it did.
    mStatusObjectName = StatusObjectName(portNode);
    mLocationText = portNode == PORT_NODE_TARVEX ? Tr("Tarvex %1") : Tr("Surface %1");
    ConnectSignalsSlots();
}

cDravexDeviceStatusWidget::~cDravexDeviceStatusWidget()
{
    // Called in this destructor's body, while the members and the EntrypointMessage override still
    // exist; in the base destructor they would already be gone.
    Unregister();
}

void cDravexDeviceStatusWidget::ConnectSignalsSlots()
{
    // UniqueConnection keeps a second call from running the slot twice per signal. The connection
    // is queued because BoardIdChanged can emit on the message-pump thread, while the slot changes
    // widget visibility.
    connect(this, &cDravexDeviceStatusWidget::BoardIdChangedSignal, this,
            &cDravexDeviceStatusWidget::BoardIdChangedSlot,
            Qt::ConnectionType(Qt::UniqueConnection | Qt::QueuedConnection));
}

QString cDravexDeviceStatusWidget::FullBoardDescription(UBYTE unit, UBYTE boardId)
{
    // Each unit takes two consecutive numbers: unit 0 gives Exo1/2, unit 3 gives Exo7/8. Each arg
    // call fills the lowest placeholder left, so the order of the calls matters.
    return DravexDeviceStatusDetail::Tr("Exo%1/%2 - %3")
        .arg(2 * int(unit) + 1)
        .arg(2 * int(unit) + 2)
        .arg(BoardDescription(boardId));
}

QString cDravexDeviceStatusWidget::BoardDescription(UBYTE boardId)
{
    using DravexDeviceStatusDetail::Tr;
    switch (boardId)
    {
    case 0:
        return Tr("Ferrun Proto");
    case 1:
        return Tr("Ferrun");
    case cKolbixBoard:
        return Tr("Kolbix");
    case cNoBoard:
        return Tr("No Device");
    default:
        return Tr("Unknown Device");
    }
}

QString cDravexDeviceStatusWidget::SlotDescription(UBYTE cardId)
{
    using DravexDeviceStatusDetail::Tr;
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("cDravexDeviceStatusWidget", "Not Fitted"),
        QT_TRANSLATE_NOOP("cDravexDeviceStatusWidget", "M-AIN"),
        QT_TRANSLATE_NOOP("cDravexDeviceStatusWidget", "M-AOUT"),
        QT_TRANSLATE_NOOP("cDravexDeviceStatusWidget", "M-DIN"),
        QT_TRANSLATE_NOOP("cDravexDeviceStatusWidget", "M-DOUT"),
        QT_TRANSLATE_NOOP("cDravexDeviceStatusWidget", "Deluxe Mic Pre"),
        QT_TRANSLATE_NOOP("cDravexDeviceStatusWidget", "Deluxe Line Out"),
    };
    // The card id is the index into names, so the order of the table is fixed. Ids 0 to 6 are
    // inside it, with 5 giving "Deluxe Mic Pre"; 9 is handled apart, and 7 or 8 falls through to
    // the last return.
    if (cardId < sizeof(names) / sizeof(names[0]))
        return Tr(names[cardId]);
    if (cardId == 9)
        return Tr("Kolbix IO");
    return Tr("Card not recognised");
}

// These links have to stay while the device is away, because the presence value that brings it
// back arrives through them. The constructor does not make them; that is left to the caller.
void cDravexDeviceStatusWidget::CreateAssignments(UBYTE remove)
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    using namespace DravexDeviceStatusDetail;
    const char* source = mStatusObjectName.c_str();
    const char* self = cNetObject::GetName();
    cSyscallPollLocker lock;
    namespace Status = DravexStatusProtocol;
    links.push_back({AtMethod(source, ParameterFamily::Method(Status::ePresent, mDevicePosition)),
                     AtMethod(self, P_PRESENT), false, ParameterLink::cSync});
    links.push_back({AtMethod(source, ParameterFamily::Method(Status::eBoardId, mDevicePosition)),
                     AtMethod(self, P_BOARD_ID), false, ParameterLink::cSync});
    // The manager numbers cards across positions, so this device's first card is cSlotsPerPosition
    // * mDevicePosition. On this side numbering restarts at P_FIRST_SLOT: slot 2 arrives as
    // PARAMETER_BASE + 14.
    for (int slot = 0; slot < cNumberOfSlots; ++slot)
        links.push_back(
            {AtMethod(source, ParameterFamily::Method(Status::eCard,
                                                      UBYTE(Status::cSlotsPerPosition * mDevicePosition + slot))),
             AtMethod(self, UWORD(P_FIRST_SLOT + slot)), false, ParameterLink::cSync});
    ParameterLink::Make(links, remove);
}

// Kept apart from CreateAssignments so that PresenceChanged can drop the four status rows, with
// remove set to 1, without losing the presence link.
void cDravexDeviceStatusWidget::CreateStatusAssignments(UBYTE remove)
{
    using ParameterLink::AtMethod;
    std::vector<ParameterLink::sRow> links;
    using namespace DravexDeviceStatusDetail;
    const char* source = mStatusObjectName.c_str();
    const char* self = cNetObject::GetName();
    cSyscallPollLocker lock;
    for (int row = 0; row < 4; ++row)
        links.push_back({AtMethod(source, ParameterFamily::Method(cRowFamilies[row], mDevicePosition)),
                         AtMethod(self, UWORD(P_FIRST_ROW + row)), false, ParameterLink::cSync});
    ParameterLink::Make(links, remove);
}

cDeviceAudioSyncLockNotificationWidget* cDravexDeviceStatusWidget::AddAudioSyncLockNotification(eScreenState state)
{
    return cDeviceStatusWidget::AddAudioSyncLockNotification(
        ParameterLink::At(mStatusObjectName, DravexStatusProtocol::eLocked, mDevicePosition), state);
}

cDeviceFirmwareUpdatingNotificationWidget* cDravexDeviceStatusWidget::AddFirmwareUpdateNotification()
{
    // A second call returns null, not the row already made; GetFirmwareRow gives that one.
    if (mHasFirmwareRow)
    {
        KV_ERR("This device already has a Firmware Updating notifier");
        return nullptr;
    }
    const QByteArray name = QStringLiteral("Home Screen %1 Updating Notification").arg(GetName()).toLocal8Bit();
    cDeviceFirmwareUpdatingNotificationWidget* row = nullptr;
    {
        cSyscallPollLocker lock;
        row = new cDeviceFirmwareUpdatingNotificationWidget(name.constData(), this, SCREEN_STATE_IGNORED, nullptr);
    }
    AppendPersistent(row->GetPersistentNotification());
    {
        cSyscallPollLocker lock;
        row->Link(ParameterLink::At(mStatusObjectName, DravexStatusProtocol::eUpdateState, mDevicePosition),
                  ParameterLink::cLink);
    }
    connect(row, &cDeviceFirmwareUpdatingNotificationWidget::UpdateInProgressChanged, this,
            &cDravexDeviceStatusWidget::UpdateInProgressChanged);
    AppendRow(row, true);
    // Starts hidden until the row signals a running update. UpdateNotificationVisibility
    // recognises it by mFirmwareRow, set just below.
    row->hide();
    mHasFirmwareRow = true;
    mFirmwareRow = row;
    return row;
}

cDeviceQOSNotificationWidget* cDravexDeviceStatusWidget::AddQOSNotification()
{
    // No pointer to this row is kept, so UpdateNotificationVisibility treats it as an ordinary
    // one, hidden while the device is disconnected or updating.
    if (mHasQOSRow)
    {
        KV_ERR("This device already has a Q.O.S. notifier");
        return nullptr;
    }
    const QByteArray name = QStringLiteral("Home Screen %1 QOS Notification").arg(GetName()).toLocal8Bit();
    cDeviceQOSNotificationWidget* row = nullptr;
    {
        cSyscallPollLocker lock;
        row = new cDeviceQOSNotificationWidget(name.constData(), this, nullptr);
    }
    AppendPersistent(row->GetPersistentNotification());
    AppendRow(row, true);
    mHasQOSRow = true;
    return row;
}

cDeviceDisconnectedNotificationWidget* cDravexDeviceStatusWidget::AddDeviceDisconnectedNotificationWidget()
{
    cDeviceDisconnectedNotificationWidget* row = cDeviceStatusWidget::AddDeviceDisconnectedNotificationWidget();
    if (!row)
        return nullptr;
    // Set before the visibility update, which would otherwise take the new row for an ordinary one
    // and show it in the usual view.
    mDisconnectedRow = row;
    UpdateNotificationVisibility();
    return row;
}

cDeviceStatusNotificationWrapper* cDravexDeviceStatusWidget::GetWrapperForPersistentNotification(
    const cDeviceStatusNotification* notification) const
{
    for (cDeviceStatusNotificationWrapper* row : Rows())
        if (row->HasPersistentNotification(notification))
            return row;
    return nullptr;
}

void cDravexDeviceStatusWidget::ResetNotifications()
{
    for (cDeviceStatusNotification* notification : GetPersistentNotifications())
        notification->Reset();
}

QString cDravexDeviceStatusWidget::GetDeviceInfo() const
{
    // A Kolbix board shows only its first two slots. Other boards give four lines, blank where no
    // card value has arrived yet.
    if (mBoardId == cKolbixBoard)
        return QStringLiteral("%1\n%2").arg(mSlotTexts[0], mSlotTexts[1]);
    return mSlotTexts.join(QLatin1Char('\n'));
}

void cDravexDeviceStatusWidget::UpdateInProgressChanged(bool updateInProgress)
{
    mUpdateInProgress = updateInProgress;
    UpdateNotificationVisibility();
}

void cDravexDeviceStatusWidget::BoardIdChangedSlot()
{
    UpdateNotificationVisibility();
}

void cDravexDeviceStatusWidget::UpdateNotificationVisibility()
{
    // Disconnected outranks updating: with both flags set, only the disconnected row shows. With
    // just the update flag only the firmware row shows; with neither, the other rows and the
    // device info do, except Power 2 on a Kolbix board. A null mFirmwareRow or mDisconnectedRow
    // matches no row, so either may be absent.
    const bool usual = !mUpdateInProgress && !mDisconnected;
    for (cDeviceStatusNotificationWrapper* row : Rows())
    {
        if (row == mFirmwareRow)
            row->setVisible(mUpdateInProgress && !mDisconnected);
        else if (row == mDisconnectedRow)
            row->setVisible(mDisconnected);
        else if (row->GetPersistentNotification() == mRows[1])
            row->setVisible(usual && mBoardId != cKolbixBoard);
        else
            row->setVisible(usual);
    }
    mUi->mDeviceInfo->setVisible(usual);
}

void cDravexDeviceStatusWidget::ShowTitle(QString title)
{
    mUi->mTitle->SetText(title);
}

void cDravexDeviceStatusWidget::ShowDeviceInfo(QString info)
{
    mUi->mDeviceInfo->SetText(info);
}

void cDravexDeviceStatusWidget::ShowDisconnectedDescription(QString description)
{
    if (mDisconnectedRow)
        mDisconnectedRow->SetDescription(description);
}

void cDravexDeviceStatusWidget::SetDisconnectedRow(bool disconnected)
{
    if (mDisconnectedRow)
        mDisconnectedRow->setDisconnected(disconnected);
}

// Only the step from present to absent shows the disconnected row, so a device that was never
// there raises none when its first value is 0.
void cDravexDeviceStatusWidget::PresenceChanged(bool present)
{
    // The widgets change on the GUI thread: from the message-pump thread the
    // calls are queued.
    if (IsPresent() && !present)
    {
        KV_DIAG("%s disconnected", mLocationText.arg(GetDescription()).toLocal8Bit().constData());
        QMetaObject::invokeMethod(this, "SetDisconnectedRow", Qt::AutoConnection, Q_ARG(bool, true));
    }
    // Comes after the test above, which needs the previous flag.
    SetPresentFlag(present);
    if (present)
    {
        QMetaObject::invokeMethod(this, "SetDisconnectedRow", Qt::AutoConnection, Q_ARG(bool, false));
        CreateStatusAssignments(0);
        emit IsPresentChanged(true);
        return;
    }
    // The links come off before the rows are put back, so the manager no longer feeds them. The
    // rows end as errors, as at construction, whatever they showed before.
    CreateStatusAssignments(1);
    ResetNotifications();
    for (cDeviceStatusNotification* row : mRows)
    {
        row->AcknowledgeChange();
        row->SetStatusWithoutNotify(DEVICE_STATUS_ERROR);
    }
}

void cDravexDeviceStatusWidget::BoardIdChanged(UBYTE boardId)
{
    // Stored before the signal goes out, since the slot reads it to decide whether Power 2 shows.
    mBoardId = boardId;
    // cNoBoard leaves this text alone, so the row goes on naming the last real board: when unit 0
    // goes from board 1 to 255 it keeps "Ferrun disconnected", while the title ends in "Exo1/2 -
    // No Device".
    if (boardId != cNoBoard)
        QMetaObject::invokeMethod(
            this, "ShowDisconnectedDescription", Qt::AutoConnection,
            Q_ARG(QString, DravexDeviceStatusDetail::Tr("%1 disconnected").arg(BoardDescription(boardId))));
    const QString description = FullBoardDescription(mUnitNumber, boardId);
    SetDescriptionText(description);
    const QString title = mLocationText.arg(description);
    QMetaObject::invokeMethod(this, "ShowTitle", Qt::AutoConnection, Q_ARG(QString, title));
    if (boardId != cNoBoard)
        KV_DIAG("%s connected", title.toLocal8Bit().constData());
    emit DescriptionChanged(description);
    emit BoardIdChangedSignal();
}

void cDravexDeviceStatusWidget::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    // Offsets 4, 5 and 8 to 15 from PARAMETER_BASE are handled here; 6, 7 and the rest go to the
    // base class.
    const bool own = method == P_PRESENT || method == P_BOARD_ID ||
                     (method >= P_FIRST_ROW && method < P_FIRST_SLOT + cNumberOfSlots);
    if (!own)
    {
        cDeviceStatusWidget::EntrypointMessage(message);
        return;
    }
    cKVNetReader reader(message);
    const UBYTE value = reader.Byte();
    // A message the reader does not accept as complete is dropped before any field or row changes.
    if (!reader.Complete("Expander status"))
        return;
    if (method == P_PRESENT)
        PresenceChanged(value != 0);
    else if (method == P_BOARD_ID)
        BoardIdChanged(value);
    else if (method < P_FIRST_SLOT)
    {
        // Offset 10 gives index 2, Exo A. The earlier branches leave only offsets 8 to 11 here,
        // which keeps the index within 0 to 3.
        mRows[method - P_FIRST_ROW]->SetStatus(value != 0 ? DEVICE_STATUS_OK : DEVICE_STATUS_ERROR);
        CheckStatus();
    }
    else
    {
        // Offset 14 gives slot 2, shown as "Slot 3". The whole text is put together here and
        // passed by value, so a queued call does not read mSlotTexts from the other thread.
        const int slot = method - P_FIRST_SLOT;
        mSlotCards[slot] = value;
        mSlotTexts[slot] = DravexDeviceStatusDetail::Tr("Slot %1: %2").arg(slot + 1).arg(SlotDescription(value));
        QMetaObject::invokeMethod(this, "ShowDeviceInfo", Qt::AutoConnection, Q_ARG(QString, GetDeviceInfo()));
    }
}
