/*
 * Builds the status panel for one device, then turns incoming network messages into row statuses.
 * The constructor lays out the controls, works out the names of the link and power status objects,
 * creates the rows and only then links those objects to this widget's own methods. From there
 * EntrypointMessage sets a row's status and CheckStatus recomputes the overall one, emitting a
 * signal when it differs. Notifications belong to one of two lists, temporary or persistent, and
 * leave it through HandleNotificationDestruction as they are deleted. Both lists are guarded by
 * the dispatch lock, while layout and visibility changes are made outside it.
 */
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusWidget.h"
#include "TouchScreen/Core/cTouchScreenServices.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "KVNet/Protocol/NameFormat.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/DeviceStatus/DeviceStatusRows.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotification.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotificationWrapper.h"
#include "TouchScreen/Core/DeviceStatus/cNotificationListboxWidget.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/eUnitType.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"
#include "ZEMCommon/Discovery/eUnitType.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

// Before C++17 a static constexpr array that is passed by address, as the constructor does with
// this one, also needs this definition outside the class or the program fails to link.
constexpr char cDeviceStatusWidget::cCardLinkStatusPattern[];

namespace DeviceStatusWidgetDetail
{
constexpr int cLinkStatusNameLimit = 255;
constexpr int cPowerStatusNameLimit = 127;
constexpr UBYTE cLinkModeGiga = GigaVOQStatusProtocol::cModeHighCapacity;
constexpr UBYTE cLinkModeFibre = GigaVOQStatusProtocol::cModeFibre;
constexpr UBYTE cLinkModeConvert = GigaVOQStatusProtocol::cModeFibreConvert;

// Looks texts up in the widget's own translation context, so free functions and lambdas here share
// the entries of the class. Row names such as "Power 1" don't pass through it and stay
// untranslated.
QString Tr(const char* text)
{
    return QCoreApplication::translate("cDeviceStatusWidget", text);
}
// The prefix is copied into the returned string while the lock is still held, so the caller keeps
// nothing that belongs to the discovery object. With no engine discovered yet the result is empty
// and the status names are built without a prefix.
std::string EnginePrefix()
{
    cSyscallPollLocker lock;
    const cDiscovery* discovery = cTouchScreenServices::ProcessStyles().EngineDiscoveryIfMade();
    const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    return engine ? engine->GetHostPrefix() : std::string();
}
std::string SurfacePrefix()
{
    cSyscallPollLocker lock;
    const cSurfaceDiscovery* discovery = cTouchScreenServices::ProcessStyles().SurfaceDiscoveryIfMade();
    const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    return surface ? surface->GetHostPrefix() : std::string();
}
// False also when no engine has been discovered. The constructor reads this once, so a widget
// built before discovery gets the two-port layout and keeps it.
bool CompactTarvex()
{
    cSyscallPollLocker lock;
    const cDiscovery* discovery = cTouchScreenServices::ProcessStyles().EngineDiscoveryIfMade();
    const cDedodUriDiscoveryObject* engine = discovery ? discovery->GetDedodUriDiscoveryObject() : nullptr;
    return engine && IsCompactTarvexUnitType(engine->GetUnitType());
}
// Needs the whole chain of discovery, surface and hardware to exist; a gap anywhere counts as not
// compact and gives the two-port layout.
bool CompactSurface()
{
    cSyscallPollLocker lock;
    const cSurfaceDiscovery* discovery = cTouchScreenServices::ProcessStyles().SurfaceDiscoveryIfMade();
    const cSurfaceDiscoveryObject* surface = discovery ? discovery->GetSurfaceDiscoveryObject() : nullptr;
    const cSurfaceHardwareDiscoveryBase* hardware = surface ? surface->GetSurfaceHardwareDiscovery() : nullptr;
    return hardware && hardware->IsKeltSurface();
}
// Keeps names of up to exactly limit characters and drops the tail of longer ones: with a limit of
// 127, a 130-character name loses its last 3. The cut name is still used as a link source.
std::string Limited(std::string name, int limit)
{
    if (int(name.size()) > limit)
    {
        // Traced before the resize, so the log shows the full name.
        KV_ERR("Status object name \"%s\" cut to %d characters", name.c_str(), limit);
        name.resize(size_t(limit));
    }
    return name;
}
// The style is rebuilt on each call, so it follows the current font set, but every caller shares
// the one static object. The colour is static because the style is given its address.
const sFontStyle& TitleStyle()
{
    static const QColor grey(209, 211, 212);
    static sFontStyle style;
    style = sFontStyle(&cTouchScreenServices::ProcessStyles().Fonts()->mScaledFont14, &grey);
    return style;
}
} // namespace DeviceStatusWidgetDetail

// Sizes here are unscaled design pixels; the constructor scales the widget and its children
// afterwards. The order of the additions to mLayout matters, because the stretch is set by
// position.
void Ui_cDeviceStatusWidget::setupUi(QWidget* widget)
{
    if (widget->objectName().isEmpty())
        widget->setObjectName(QStringLiteral("cDeviceStatusWidget"));
    widget->resize(283, 267);
    widget->setFocusPolicy(Qt::ClickFocus);
    mLayout = new QVBoxLayout(widget);
    mLayout->setObjectName(QStringLiteral("mLayout"));
    mLayout->setSpacing(5);
    mLayout->setContentsMargins(10, 10, 10, 10);
    mTitle = new cTextDisplay(widget);
    mTitle->setObjectName(QStringLiteral("mTitle"));
    mLayout->addWidget(mTitle);
    mDeviceInfo = new cTextDisplay(widget);
    mDeviceInfo->setObjectName(QStringLiteral("mDeviceInfo"));
    mDeviceInfo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    mLayout->addWidget(mDeviceInfo);
    mPersistentNotificationsLayout = new QVBoxLayout;
    mPersistentNotificationsLayout->setObjectName(QStringLiteral("mPersistentNotificationsLayout"));
    mPersistentNotificationsLayout->setSpacing(6);
    // The vertical margins come from the platform style, unlike the fixed side margins of 5 and
    // 15.
    const int top = widget->style()->pixelMetric(QStyle::PM_LayoutTopMargin);
    const int bottom = widget->style()->pixelMetric(QStyle::PM_LayoutBottomMargin);
    mPersistentNotificationsLayout->setContentsMargins(5, top, 15, bottom);
    mLayout->addLayout(mPersistentNotificationsLayout);
    mTemporaryNotificationsListbox = new cNotificationListboxWidget(widget);
    mLayout->addWidget(mTemporaryNotificationsListbox);
    // Position 3 is the temporary list: the title is 0, the device info 1 and the persistent rows
    // 2. Adding an item above the list means changing this number, or the spare height goes to the
    // wrong item.
    mLayout->setStretch(3, 1);
    // Takes up the free height while the temporary list is hidden; SetTemporaryListShown collapses
    // it when the list appears.
    mSpacer = new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding);
    mLayout->addItem(mSpacer);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout = buttons;
    mClearNotificationsButton = new cSwitchWidget(widget);
    mClearNotificationsButton->setObjectName(QStringLiteral("mClearNotificationsButton"));
    mClearNotificationsButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    mClearNotificationsButton->setMinimumSize(100, 30);
    buttons->addWidget(mClearNotificationsButton);
    mLayout->addLayout(buttons);
}

// The network object's name is needed before any member exists, which works because
// SetNetObjectName is static. Its byte array lives only until the base constructor returns.
// Expander ports get the controls but no rows or links here, so whoever creates one has to add
// them.
cDeviceStatusWidget::cDeviceStatusWidget(eDeviceType type, ePortNode portNode, QString name, unsigned char index,
                                         QWidget* parent, unsigned short numberOfParameters,
                                         cNotificationWidgetState* notifications)
    : cSquishableWidget(parent, false, false)
    , cNetObject(SetNetObjectName(type, index).toLocal8Bit().constData(), numberOfParameters, false, false)
    , mUi(new Ui_cDeviceStatusWidget)
    , mName(name)
    , mDescription(name)
    , mDeviceType(type)
    , mPortNode(portNode)
    , mIndex(index)
    , mNotifications(notifications)
{
    using namespace DeviceStatusWidgetDetail;
    // Qt can carry eScreenState through a queued connection only once the type is registered by
    // name; a row's temporary-notification request uses it when made from the message-pump thread.
    qRegisterMetaType<eScreenState>("eScreenState");
    setObjectName(mName + QStringLiteral("StatusWidget"));
    mUi->setupUi(this);
    mUi->mTitle->SetFontStyle(TitleStyle());
    mUi->mTitle->SetText(mName);
    mUi->mDeviceInfo->SetFontStyle(cDeviceStatusNotificationWrapper::RowFontStyle());
    mUi->mDeviceInfo->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetSwitchWidgetStyleAndFonts(mUi->mClearNotificationsButton, QStringLiteral("MOMENTARY_DEFAULT"));
    mUi->mClearNotificationsButton->SetLabelText(Tr("Clear"));
    // The temporary list starts empty, so it and the Clear button begin hidden.
    SetTemporaryListShown(false);
    // Scaling has to follow setupUi, since it works on the children and design sizes made there.
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    connect(mUi->mClearNotificationsButton, &cSwitchWidget::Released, this, &cDeviceStatusWidget::ClearButtonPressed);
    connect(mUi->mTemporaryNotificationsListbox, &cNotificationListboxWidget::ItemClicked, this,
            &cDeviceStatusWidget::ItemClickedSlot);

    // Types 0 to 3 have known status objects; the expander port, 4, is left out.
    if (type <= DEVICE_TYPE_FIBREVOQ_CARD)
    {
        switch (type)
        {
        case DEVICE_TYPE_TARVEX:
            mLinkStatusName = Limited(EnginePrefix() + cTarvexLinkStatusName, cLinkStatusNameLimit);
            mPowerStatusName = Limited(EnginePrefix() + cTarvexPowerStatusName, cPowerStatusNameLimit);
            // The port count must be settled before CreateNotifications and
            // CreateStatusAssignments, which both branch on it and have to agree.
            mSinglePort = CompactTarvex();
            break;
        case DEVICE_TYPE_SURFACE:
            mLinkStatusName = Limited(SurfacePrefix() + cSurfaceLinkStatusName, cLinkStatusNameLimit);
            mPowerStatusName = Limited(SurfacePrefix() + cSurfacePowerStatusName, cPowerStatusNameLimit);
            mSinglePort = CompactSurface();
            break;
        default:
            // Cards have a link status object but no power one, so mPowerStatusName stays empty.
            // The object's port number counts from 1: index 0 asks for "Port 1". Any other port
            // node leaves the link name empty too, and then nothing is linked.
            if (portNode == PORT_NODE_TARVEX || portNode == PORT_NODE_SURFACE)
            {
                const std::string prefix = portNode == PORT_NODE_TARVEX ? EnginePrefix() : SurfacePrefix();
                mLinkStatusName = Limited(KVNetName::Format(cCardLinkStatusPattern, prefix.c_str(), int(index) + 1),
                                          cLinkStatusNameLimit);
            }
            break;
        }
        // Rows come before links, because a status message that finds no row for its port or
        // supply is dropped.
        CreateNotifications();
        CreateStatusAssignments(0);
    }
    // Applies to every device type. The temporary notifications are cleared when the dialog
    // signals that its remote connection is changing; a parent without such a dialog simply has no
    // connection.
    if (auto* dialog = dynamic_cast<cUserInterfaceDialog*>(cUIServices::GlobalLayerFor(parent)))
        connect(dialog, &cUserInterfaceDialog::RemoteConnectionStateChangingSignal, this,
                &cDeviceStatusWidget::ClearButtonPressed);
}

// Tears down in a fixed order: network first, then the notifications, then the rows, and the
// layout object last, because removing a temporary notification still reaches the listbox through
// mUi.
cDeviceStatusWidget::~cDeviceStatusWidget()
{
    // EntrypointMessage uses the row pointers, which dangle once the loops below have run, so the
    // widget leaves the network before them.
    Unregister();
    disconnect(this, &cDeviceStatusWidget::CurrentStatusChanged, nullptr, nullptr);
    // Makes HandleNotificationDestruction keep the lists up to date without touching visibility or
    // emitting signals from a widget that is half gone.
    mDestroying = true;
    // Nothing in the loop removes the entry itself: it ends because deleting a notification takes
    // it out of the list through HandleNotificationDestruction. The first entry is therefore
    // fetched afresh each time.
    while (!mPersistent.isEmpty())
    {
        cDeviceStatusNotification* notification = mPersistent.first();
        cDeviceStatusNotificationWrapper* row = notification->GetWrapper();
        // Row and notification point at each other. Both sides are detached before the delete, so
        // neither is left holding a pointer to the other.
        if (row && row->HasPersistentNotification(notification))
            row->ReportPersistentNotificationDestroyed(notification);
        notification->SetWrapper(nullptr);
        delete notification;
    }
    while (!mTemporary.isEmpty())
        delete mTemporary.first();
    // The rows go now, while their notifications can still tell this widget.
    qDeleteAll(findChildren<cDeviceStatusNotificationWrapper*>(QString(), Qt::FindDirectChildrenOnly));
    delete mUi;
    mUi = nullptr;
}

// An unlisted type yields an empty name. The names must differ between widgets, since status links
// address this object by name.
QString cDeviceStatusWidget::SetNetObjectName(eDeviceType type, unsigned char index)
{
    switch (type)
    {
    case DEVICE_TYPE_TARVEX:
        return QStringLiteral("Home Screen Tarvex %1 Status").arg(int(index));
    case DEVICE_TYPE_SURFACE:
        return QStringLiteral("Home Screen Surface %1 Status").arg(int(index));
    case DEVICE_TYPE_GIGAVOQ_CARD:
    case DEVICE_TYPE_FIBREVOQ_CARD:
        // The index is printed as it is, while the card's link source adds one: index 0 is "Option
        // Card Port 0" here and "Port 1" there.
        return QStringLiteral("Home Screen Option Card Port %1 Status").arg(int(index));
    case DEVICE_TYPE_EXPANDER_PORT:
        return QStringLiteral("Home Screen ExoUnit Port %1 Status").arg(int(index));
    }
    return QString();
}

// Returns a null pixmap both for a status that shows no icon and for an unknown one; only the
// unknown one is traced.
QPixmap cDeviceStatusWidget::GetStatusIcon(eDeviceStatus status)
{
    const char* style = nullptr;
    switch (status)
    {
    case DEVICE_STATUS_OK:
        style = "TICK";
        break;
    case DEVICE_STATUS_NONE:
        return QPixmap();
    case DEVICE_STATUS_INFORMATION:
        style = "INFORMATION";
        break;
    case DEVICE_STATUS_WARNING:
        style = "WARNING";
        break;
    case DEVICE_STATUS_ERROR:
        style = "CROSS";
        break;
    case DEVICE_STATUS_UPDATING:
        style = "UPDATING";
        break;
    default:
        KV_ERR("Unhandled eDeviceStatus");
        return QPixmap();
    }
    // The icon is 30 design pixels square, rounded to whole pixels: a scaling factor of 1.25 gives
    // 37.5 and so 38.
    const int side = int(std::lround(30 * cScreenScaling::GetScalingFactor()));
    return cTouchScreenServices::ProcessStyles().Graphics()->GetIcon(QSize(side, side), QString::fromLatin1(style));
}

// Rows start in error, so a port or supply counts as down until its first message says otherwise.
// Which row pointers are set must match the links made in CreateStatusAssignments; those left null
// are ignored when messages arrive.
void cDeviceStatusWidget::CreateNotifications()
{
    using namespace DeviceStatusWidgetDetail;
    const auto row = [this](const char* description, bool link) {
        return AddNotification(QString::fromLatin1(description), DEVICE_STATUS_ERROR, SCREEN_STATE_IGNORED,
                               PERSISTENCE_PERMANENT, true, link ? Tr("down") : Tr("offline"),
                               link ? Tr("active") : Tr("online"));
    };
    switch (mDeviceType)
    {
    case DEVICE_TYPE_TARVEX:
        if (mSinglePort)
        {
            // The compact Tarvex's one port is its B port, shown as A.
            mPortB = row("gigaVOQ A", true);
            mPower1 = row("Power 1", false);
            break;
        }
        mPortA = row("gigaVOQ A", true);
        mPortB = row("gigaVOQ B", true);
        mPower1 = row("Power 1", false);
        mPower2 = row("Power 2", false);
        break;
    case DEVICE_TYPE_SURFACE:
        mPortA = row("gigaVOQ A", true);
        if (!mSinglePort)
            mPortB = row("gigaVOQ B", true);
        mPower1 = row("Power 1", false);
        if (!mSinglePort)
            mPower2 = row("Power 2", false);
        break;
    case DEVICE_TYPE_GIGAVOQ_CARD:
        mPortA = row("gigaVOQ A", true);
        mPortB = row("gigaVOQ B", true);
        break;
    case DEVICE_TYPE_FIBREVOQ_CARD:
        mPortA = row("fibreVOQ A", true);
        mPortB = row("fibreVOQ B", true);
        break;
    default:
        break;
    }
    // AddNotification updates only the display status, so the current status is worked out once
    // here, after all rows exist.
    CheckStatus();
}

// Links the remote status objects to this object's methods, with remove handed on unchanged to
// each link; the constructor passes 0. A source without a name is skipped, so a card without a
// known port node makes no links.
void cDeviceStatusWidget::CreateStatusAssignments(unsigned char remove)
{
    const char* self = cNetObject::GetName();
    const char* link = mLinkStatusName.c_str();
    const char* power = mPowerStatusName.c_str();
    const auto assign = [&](const char* source, UWORD from, UWORD to) {
        if (source[0] != '\0')
            ParameterLink::Make({{ParameterLink::AtMethod(source, from), ParameterLink::AtMethod(self, to), false,
                                  ParameterLink::cSync}},
                                remove);
    };
    // One link record feeds both ports. The same source method is linked to P_PORT_A and P_PORT_B,
    // and EntrypointMessage picks the byte that belongs to the method it was called with.
    const UWORD linkStatus = ParameterFamily::Method(GigaVOQStatusProtocol::eLinkStatus, 0);
    const UWORD supply1 = ParameterFamily::Method(PSUStatusProtocol::ePowerGood, 0);
    const UWORD supply2 = ParameterFamily::Method(PSUStatusProtocol::ePowerGood, 1);
    switch (mDeviceType)
    {
    case DEVICE_TYPE_TARVEX:
        // The compact Tarvex links port B alone, matching the single mPortB row; the compact
        // surface below keeps port A instead.
        assign(link, linkStatus, P_PORT_B);
        if (!mSinglePort)
            assign(link, linkStatus, P_PORT_A);
        assign(power, supply1, P_POWER_1);
        if (!mSinglePort)
            assign(power, supply2, P_POWER_2);
        break;
    case DEVICE_TYPE_SURFACE:
        assign(link, linkStatus, P_PORT_A);
        if (!mSinglePort)
            assign(link, linkStatus, P_PORT_B);
        assign(power, supply1, P_POWER_1);
        if (!mSinglePort)
            assign(power, supply2, P_POWER_2);
        break;
    case DEVICE_TYPE_GIGAVOQ_CARD:
        assign(link, linkStatus, P_PORT_A);
        assign(link, linkStatus, P_PORT_B);
        break;
    case DEVICE_TYPE_FIBREVOQ_CARD:
        assign(link, linkStatus, P_PORT_A);
        assign(link, linkStatus, P_PORT_B);
        // Only the fibre card links its mode, since its ports can change between giga, fibre and
        // convert, and the row texts follow.
        assign(link, linkStatus, P_LINK_MODE);
        break;
    default:
        break;
    }
}

// List and button appear together, and the spacer gives up its room to them or takes it back.
void cDeviceStatusWidget::SetTemporaryListShown(bool shown)
{
    mUi->mTemporaryNotificationsListbox->setVisible(shown);
    mUi->mClearNotificationsButton->setVisible(shown);
    if (shown)
        mUi->mSpacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    else
        mUi->mSpacer->changeSize(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Resizing a spacer item doesn't tell its layout, so without this the old geometry would stay
    // until something else caused a new layout pass.
    mUi->mLayout->invalidate();
}

// Rows are created without a parent; adding them to the layout makes them children of this widget,
// which is how the destructor finds them. Without the filter, presses on the row don't reach
// eventFilter.
void cDeviceStatusWidget::AppendRow(cDeviceStatusNotificationWrapper* row, bool filter)
{
    mUi->mPersistentNotificationsLayout->addWidget(row, 1);
    if (filter)
        row->installEventFilter(this);
}

void cDeviceStatusWidget::AppendPersistent(cDeviceStatusNotification* notification)
{
    cSyscallPollLocker lock;
    mPersistent.append(notification);
}

// Creates the notification in the list its persistence calls for and returns it, or null for an
// unknown persistence. It recomputes only the display status; a caller whose new row should affect
// the current status has to call CheckStatus as well.
cDeviceStatusNotification* cDeviceStatusWidget::AddNotification(QString description, eDeviceStatus status,
                                                                eScreenState state, ePersistence persistence,
                                                                bool reportChanges, QString failureText,
                                                                QString recoveryText)
{
    cDeviceStatusNotification* made = nullptr;
    switch (persistence)
    {
    case PERSISTENCE_TEMPORARY:
    {
        bool first = false;
        {
            cSyscallPollLocker lock;
            // Only the step from empty to one entry changes visibility. The lock is released
            // before the layout is touched.
            first = mTemporary.isEmpty();
        }
        if (first)
            SetTemporaryListShown(true);
        // Temporary notifications are always dismissed on press, whatever the caller asked for.
        made = new cDeviceStatusNotification(description, status, state, true, reportChanges, failureText, recoveryText,
                                             this, mUi->mTemporaryNotificationsListbox);
        cSyscallPollLocker lock;
        // Listbox and mTemporary change under one lock, so they hold the same entries whenever
        // another thread can look. The lock ends with this block, before CheckDisplayStatus emits.
        mUi->mTemporaryNotificationsListbox->AddItem(made);
        mTemporary.append(made);
        break;
    }
    case PERSISTENCE_UNTIL_PRESSED:
    case PERSISTENCE_PERMANENT:
    {
        // The two remaining persistences differ only in whether a press dismisses the row.
        auto* row =
            new cDeviceStatusNotificationWrapper(description, status, state, persistence == PERSISTENCE_UNTIL_PRESSED,
                                                 reportChanges, this, failureText, recoveryText, nullptr);
        AppendRow(row, true);
        made = row->GetPersistentNotification();
        AppendPersistent(made);
        break;
    }
    default:
        KV_ERR("Persistence value out of range");
        return nullptr;
    }
    CheckDisplayStatus();
    return made;
}

// At most one such row is made; a second call is traced and returns null, so callers must check
// the result.
cDeviceAudioSyncLockNotificationWidget* cDeviceStatusWidget::AddAudioSyncLockNotification(
    const ParameterLink::sAddress& source, eScreenState state)
{
    if (mHasAudioSyncLockRow)
    {
        KV_ERR("This device already has an Audio Sync Lock notifier");
        return nullptr;
    }
    const QByteArray name = QStringLiteral("Home Screen %1 Sync Lock Notification").arg(mName).toLocal8Bit();
    cDeviceAudioSyncLockNotificationWidget* row = nullptr;
    {
        cSyscallPollLocker lock;
        row = new cDeviceAudioSyncLockNotificationWidget(name.constData(), state, false, this, nullptr);
    }
    // Listed before it is linked, so the row's notification already counts when its first linked
    // value arrives.
    AppendPersistent(row->GetPersistentNotification());
    {
        cSyscallPollLocker lock;
        row->Link(source, ParameterLink::cLink);
    }
    AppendRow(row, true);
    mHasAudioSyncLockRow = true;
    return row;
}

// Does nothing while an error row exists, so repeated errors don't pile up. The row doesn't report
// changes, which makes it count in every recalculation until it is dismissed or cleared, unlike
// the device rows.
void cDeviceStatusWidget::AddErrorNotification(eScreenState state)
{
    if (mGenericError)
        return;
    mGenericError = new cDeviceStatusNotificationWrapper(
        QStringLiteral("Internal Error"), DEVICE_STATUS_ERROR, state, true, false, this,
        QString::fromLatin1(DeviceStatusTexts::cFailed), QString::fromLatin1(DeviceStatusTexts::cRecovered), nullptr);
    AppendRow(mGenericError, true);
    AppendPersistent(mGenericError->GetPersistentNotification());
    CheckStatus();
}

void cDeviceStatusWidget::ClearGenericError()
{
    if (!mGenericError)
        return;
    // Deletion is deferred but the pointer is cleared at once, so a new error can be added before
    // the old row is gone. The current status isn't recomputed here.
    mGenericError->deleteLater();
    mGenericError = nullptr;
}

cDeviceDisconnectedNotificationWidget* cDeviceStatusWidget::AddDeviceDisconnectedNotificationWidget()
{
    if (mHasDisconnectedRow)
    {
        KV_ERR("This device already has a disconnected notification");
        return nullptr;
    }
    auto* row = new cDeviceDisconnectedNotificationWidget(this, SCREEN_STATE_IGNORED, nullptr);
    AppendPersistent(row->GetPersistentNotification());
    // Connected before the signal below is emitted, because that emission is what sets the
    // starting visibility.
    connect(row, &cDeviceDisconnectedNotificationWidget::DisconnectedChanged, this,
            &cDeviceStatusWidget::EnterDisconnectedState);
    // The row must be in the layout before the emission, since Rows finds rows there. It gets no
    // event filter, so pressing it neither dismisses it nor emits NotificationClicked.
    AppendRow(row, false);
    mHasDisconnectedRow = true;
    // Runs EnterDisconnectedState with false, which hides the new row.
    emit row->DisconnectedChanged(false);
    return row;
}

// Walks the layout in display order and leaves out items that aren't rows; an item without a
// widget gives a null cast.
QList<cDeviceStatusNotificationWrapper*> cDeviceStatusWidget::Rows() const
{
    QList<cDeviceStatusNotificationWrapper*> rows;
    QVBoxLayout* layout = mUi->mPersistentNotificationsLayout;
    for (int i = 0; i < layout->count(); ++i)
        if (auto* row = qobject_cast<cDeviceStatusNotificationWrapper*>(layout->itemAt(i)->widget()))
            rows.append(row);
    return rows;
}

// Going offline drops the temporary notification of each row; coming back only hides the
// disconnected row.
void cDeviceStatusWidget::EnterDisconnectedState(bool disconnected)
{
    mDisconnected = disconnected;
    if (disconnected)
        for (cDeviceStatusNotificationWrapper* row : Rows())
            row->DismissTemporaryNotification();
    UpdateNotificationVisibility();
}

void cDeviceStatusWidget::UpdateNotificationVisibility()
{
    for (cDeviceStatusNotificationWrapper* row : Rows())
        if (qobject_cast<cDeviceDisconnectedNotificationWidget*>(row))
            row->setVisible(mDisconnected);
}

// Changes state despite being const: a row that reports changes counts only when it has one, and
// reading it acknowledges the change. Calling this twice can therefore give two answers, so go
// through CheckStatus and don't call it just to look. The caller must hold the dispatch lock.
eDeviceStatus cDeviceStatusWidget::RecalculateCurrentStatus() const
{
    if (mPersistent.isEmpty())
        return DEVICE_STATUS_OK;
    int highest = DEVICE_STATUS_OK;
    for (cDeviceStatusNotification* notification : mPersistent)
    {
        if (notification->GetReportChanges())
        {
            if (!notification->HasChanged())
                continue;
            notification->AcknowledgeChange();
        }
        const int status = notification->GetStatus();
        if (status > highest)
        {
            // Updating outranks the remaining rows and ends the search at once. Changes on rows
            // further down stay unacknowledged and count next time.
            if (status == DEVICE_STATUS_UPDATING)
                return DEVICE_STATUS_UPDATING;
            highest = status;
        }
    }
    // Warnings and worse always come through. Anything milder is reported as OK while temporary
    // notifications are waiting.
    if (highest >= DEVICE_STATUS_WARNING || mTemporary.isEmpty())
        return eDeviceStatus(highest);
    return DEVICE_STATUS_OK;
}

// 1 while at least one temporary notification is listed, otherwise 0; the caller holds the lock.
int cDeviceStatusWidget::RecalculateDisplayStatus() const
{
    return mTemporary.isEmpty() ? 0 : 1;
}

void cDeviceStatusWidget::CheckStatus()
{
    eDeviceStatus status = DEVICE_STATUS_OK;
    {
        // The message-pump thread recalculates too; the lists are read under
        // the dispatch lock, which the GUI thread holds while it changes them.
        cSyscallPollLocker lock;
        status = RecalculateCurrentStatus();
    }
    // Listeners hear of a change in the result, not of each recalculation: two rows failing one
    // after the other with the same status emit once.
    if (status == mCurrentStatus)
        return;
    mCurrentStatus = status;
    emit CurrentStatusChanged();
}

// mDisplayStatus starts at 1, so the first check with an empty list counts as a change to 0 and
// emits.
void cDeviceStatusWidget::CheckDisplayStatus()
{
    int status = 0;
    {
        cSyscallPollLocker lock;
        status = RecalculateDisplayStatus();
    }
    if (status == mDisplayStatus)
        return;
    mDisplayStatus = status;
    emit DisplayStatusChanged();
}

// Takes a dying notification out of whichever list holds it. The pointer is only compared and
// passed to the listbox here, never read through.
void cDeviceStatusWidget::HandleNotificationDestruction(cDeviceStatusNotification* notification)
{
    bool temporary = false;
    bool persistent = false;
    bool empty = false;
    {
        cSyscallPollLocker lock;
        temporary = mTemporary.removeOne(notification);
        if (temporary)
        {
            mUi->mTemporaryNotificationsListbox->RemoveItem(notification);
            empty = mTemporary.isEmpty();
        }
        else
            persistent = mPersistent.removeOne(notification);
    }
    if (temporary)
    {
        // Visibility and signals come after the lock is released, and are skipped during
        // destruction.
        if (empty && !mDestroying)
            SetTemporaryListShown(false);
        if (!mDestroying)
            CheckDisplayStatus();
        return;
    }
    if (persistent)
    {
        if (!mDestroying)
            CheckStatus();
        return;
    }
    KV_ERR("Attempting to remove a non-existent Notification");
}

// The copy lets callers delete notifications while walking it, though the pointers in it are only
// good as long as the notifications live.
QList<cDeviceStatusNotification*> cDeviceStatusWidget::GetTemporaryNotifications() const
{
    cSyscallPollLocker lock;
    return mTemporary;
}

QList<cDeviceStatusNotification*> cDeviceStatusWidget::GetPersistentNotifications() const
{
    cSyscallPollLocker lock;
    return mPersistent;
}

void cDeviceStatusWidget::ClearButtonPressed()
{
    // Walks a copy, because each delete shrinks mTemporary. Row and notification are detached from
    // each other first, as in the destructor.
    for (cDeviceStatusNotification* notification : GetTemporaryNotifications())
    {
        if (cDeviceStatusNotificationWrapper* row = notification->GetWrapper())
            if (row->HasTemporaryNotification(notification))
                row->ReportTemporaryNotificationDestroyed(notification);
        notification->SetWrapper(nullptr);
        delete notification;
    }
    // With the temporary list empty, a milder status it was holding back can now come through.
    CheckStatus();
}

void cDeviceStatusWidget::ItemClickedSlot(cDeviceStatusNotification* notification)
{
    if (!notification)
        return;
    if (GetTemporaryNotifications().contains(notification))
        CheckStatus();
    // Deferred, so the notification is still valid for the signal below and for the listbox whose
    // click is being handled. It therefore remains in mTemporary during the CheckStatus above.
    notification->deleteLater();
    emit NotificationClicked(notification->GetScreenState());
}

// Handles mouse presses on the persistent rows: announces the screen the row leads to, then
// removes the row if it is dismissible. A handled press is swallowed; all other events go on to
// the base class.
bool cDeviceStatusWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return cSquishableWidget::eventFilter(watched, event);
    auto* row = qobject_cast<cDeviceStatusNotificationWrapper*>(watched);
    cDeviceStatusNotification* notification = row ? row->GetPersistentNotification() : nullptr;
    if (notification && GetPersistentNotifications().contains(notification))
    {
        emit NotificationClicked(notification->GetScreenState());
        if (notification->GetDismissOnPress())
        {
            row->deleteLater();
            // Cleared together with the deferred delete, or mGenericError would dangle and
            // AddErrorNotification would refuse to make a new row.
            if (row == mGenericError)
                mGenericError = nullptr;
        }
        return true;
    }
    // Reached when the error row's notification is missing or no longer listed; the row can still
    // be dismissed by a press.
    if (row && row == mGenericError)
    {
        emit NotificationClicked(notification ? notification->GetScreenState() : SCREEN_STATE_IGNORED);
        row->deleteLater();
        mGenericError = nullptr;
        return true;
    }
    return cSquishableWidget::eventFilter(watched, event);
}

void cDeviceStatusWidget::SetIconSuppression(bool suppress)
{
    const QList<cDeviceStatusNotification*> persistent = GetPersistentNotifications();
    if (persistent.isEmpty())
        return;
    for (cDeviceStatusNotification* notification : persistent)
        notification->SetIconSuppression(suppress);
    // The error row is in the persistent list too, so the loop has just changed it; this puts its
    // icon back whatever was asked.
    if (mGenericError && mGenericError->GetPersistentNotification())
        mGenericError->GetPersistentNotification()->SetIconSuppression(false);
}

// Ignored in convert mode, where the rows show no status and a port message mustn't bring one
// back. An unchanged value returns early, so repeated messages cause neither a row update nor a
// recalculation.
void cDeviceStatusWidget::SetPortStatus(cDeviceStatusNotification* port, bool up)
{
    if (!port || mConvertMode)
        return;
    const eDeviceStatus status = up ? DEVICE_STATUS_OK : DEVICE_STATUS_ERROR;
    if (status == port->GetStatus())
        return;
    port->SetStatus(status);
    CheckStatus();
}

void cDeviceStatusWidget::EntrypointMessage(cKVNetMessage& message)
{
    using namespace DeviceStatusWidgetDetail;
    const UWORD method = message.mMethod;
    // The five methods are consecutive, so one range test covers them. A new method outside
    // P_POWER_1 to P_LINK_MODE would go to the base class.
    if (method < P_POWER_1 || method > P_LINK_MODE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Each method reads its own byte of the record: a shorter payload is
    // refused (the reader traces it) rather than read past.
    cKVNetReader reader(message);
    // Port A and the two supplies use byte 0; port B and the link mode sit further into the shared
    // link record.
    const int byte = method == P_PORT_B      ? GigaVOQStatusProtocol::cPortBUpByte
                     : method == P_LINK_MODE ? GigaVOQStatusProtocol::cLinkModeByte
                                             : 0;
    reader.Skip(byte);
    const UBYTE value = reader.Byte();
    // Must be tested before value is used, as the byte means nothing when the payload was too
    // short.
    if (!reader.Complete("Device status"))
        return;
    switch (method)
    {
    case P_POWER_1:
    case P_POWER_2:
        // Zero means the supply is down and any other value means it is good. A single-port device
        // has no second row, so the null test is needed.
        if (cDeviceStatusNotification* power = method == P_POWER_1 ? mPower1 : mPower2)
            power->SetStatus(value == 0 ? DEVICE_STATUS_ERROR : DEVICE_STATUS_OK);
        CheckStatus();
        break;
    case P_PORT_A:
        SetPortStatus(mPortA, value != 0);
        break;
    case P_PORT_B:
        SetPortStatus(mPortB, value != 0);
        break;
    case P_LINK_MODE:
        // Leaving convert mode restores the names but not the statuses: the rows keep
        // DEVICE_STATUS_NONE until the next message for each port.
        if (value == cLinkModeGiga || value == cLinkModeFibre)
        {
            const bool giga = value == cLinkModeGiga;
            if (mPortA)
                mPortA->SetDescription(QString::fromLatin1(giga ? "gigaVOQ A" : "fibreVOQ A"));
            if (mPortB)
                mPortB->SetDescription(QString::fromLatin1(giga ? "gigaVOQ B" : "fibreVOQ B"));
            mConvertMode = false;
        }
        else if (value == cLinkModeConvert)
        {
            // Both rows get the same text and no status. The flag set afterwards then holds off
            // port messages until a giga or fibre mode arrives; an unknown mode changes nothing.
            for (cDeviceStatusNotification* port : {mPortA, mPortB})
                if (port)
                {
                    port->SetDescription(QStringLiteral("fibreVOQ convert"));
                    port->SetStatusWithoutNotify(DEVICE_STATUS_NONE);
                }
            mConvertMode = true;
        }
        break;
    default:
        break;
    }
}
