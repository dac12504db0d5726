#pragma once

// Everything known of the health of one device (the Tarvex, the surface, a
// digital-link option card, an expander): persistent rows, one per thing
// that can fail, and temporary notifications listed until pressed or
// cleared. It is a network object the unit's link and power-supply status
// objects are linked to; it decodes their messages into the rows' statuses
// and computes a current status (the worst that counts) and a display
// status (whether temporary notifications wait) for the holder.
//
// Lives on the GUI thread; EntrypointMessage runs on the message-pump thread
// under the dispatch lock, and the status recalculation there reads the
// notification lists: the GUI thread changes them only under the same lock.

#include "DedodUri/Protocol/GigaVOQStatusProtocol.h"
#include "DedodUri/Protocol/PSUStatusProtocol.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "TouchScreen/Core/DeviceStatus/DeviceStatusTypes.h"
#include "TouchScreen/Core/TouchScreenStates.h"

#include <QList>
#include <QPixmap>
#include <QString>

#include <string>

class cDeviceAudioSyncLockNotificationWidget;
class cDeviceDisconnectedNotificationWidget;
class cDeviceStatusNotification;
class cDeviceStatusNotificationWrapper;
class cNotificationListboxWidget;
class cNotificationWidgetState;
class cSwitchWidget;
class cTextDisplay;
class QSpacerItem;
class QVBoxLayout;

// The widget's layout, as the Designer would build it, in design pixels.
class Ui_cDeviceStatusWidget
{
public:
    void setupUi(QWidget* widget);

    QVBoxLayout* mLayout = nullptr;
    cTextDisplay* mTitle = nullptr;
    cTextDisplay* mDeviceInfo = nullptr;
    QVBoxLayout* mPersistentNotificationsLayout = nullptr;
    cNotificationListboxWidget* mTemporaryNotificationsListbox = nullptr;
    QSpacerItem* mSpacer = nullptr;
    QLayout* horizontalLayout = nullptr;
    cSwitchWidget* mClearNotificationsButton = nullptr;
};

class cDeviceStatusWidget : public cSquishableWidget, public cNetObject
{
    Q_OBJECT

public:
    enum eDeviceType : int
    {
        DEVICE_TYPE_TARVEX = 0,
        DEVICE_TYPE_SURFACE = 1,
        DEVICE_TYPE_GIGAVOQ_CARD = 2,
        DEVICE_TYPE_FIBREVOQ_CARD = 3,
        DEVICE_TYPE_EXPANDER_PORT = 4,
    };
    enum ePortNode : int
    {
        PORT_NODE_TARVEX = 0,
        PORT_NODE_SURFACE = 1,
    };
    enum ePersistence : int
    {
        PERSISTENCE_TEMPORARY = 0,
        PERSISTENCE_UNTIL_PRESSED = 1,
        PERSISTENCE_PERMANENT = 2,
    };
    // The units' status objects, behind their host prefix.
    static constexpr const char* cTarvexLinkStatusName = GigaVOQStatusProtocol::cTarvexName;
    static constexpr const char* cTarvexPowerStatusName = PSUStatusProtocol::cTarvexName;
    static constexpr const char* cSurfaceLinkStatusName = GigaVOQStatusProtocol::cSurfaceName;
    static constexpr const char* cSurfacePowerStatusName = PSUStatusProtocol::cSurfaceName;
    static constexpr char cCardLinkStatusPattern[] = "%sPort B Giga VOQ Status - Port %d";
    // Own methods.
    static constexpr UWORD P_POWER_1 = PARAMETER_BASE;
    static constexpr UWORD P_POWER_2 = PARAMETER_BASE + 1;
    static constexpr UWORD P_PORT_A = PARAMETER_BASE + 2;
    static constexpr UWORD P_PORT_B = PARAMETER_BASE + 3;
    static constexpr UWORD P_LINK_MODE = PARAMETER_BASE + 4;

    // notifications: where the rows report that notifications wait (the
    // holder's; none: not reported).
    cDeviceStatusWidget(eDeviceType type, ePortNode portNode, QString name, unsigned char index, QWidget* parent,
                        unsigned short numberOfParameters, cNotificationWidgetState* notifications);
    ~cDeviceStatusWidget() override;

    static QString SetNetObjectName(eDeviceType type, unsigned char index);
    static QPixmap GetStatusIcon(eDeviceStatus status);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void EntrypointMessage(cKVNetMessage& message) override;

    void CreateNotifications();
    void CreateStatusAssignments(unsigned char remove);
    cDeviceStatusNotification* AddNotification(QString description, eDeviceStatus status, eScreenState state,
                                               ePersistence persistence, bool reportChanges, QString failureText,
                                               QString recoveryText);
    cDeviceAudioSyncLockNotificationWidget* AddAudioSyncLockNotification(const ParameterLink::sAddress& source,
                                                                         eScreenState state);
    void AddErrorNotification(eScreenState state);
    void ClearGenericError();
    // Connected to EnterDisconnectedState; starts hidden.
    cDeviceDisconnectedNotificationWidget* AddDeviceDisconnectedNotificationWidget();
    // Every disconnected row is shown exactly while the device is disconnected.
    virtual void UpdateNotificationVisibility();
    void CheckStatus();
    void CheckDisplayStatus();
    eDeviceStatus RecalculateCurrentStatus() const;
    int RecalculateDisplayStatus() const;
    void HandleNotificationDestruction(cDeviceStatusNotification* notification);
    void SetIconSuppression(bool suppress);

    eDeviceStatus GetCurrentStatus() const { return mCurrentStatus; }
    int GetDisplayStatus() const { return mDisplayStatus; }
    bool IsPresent() const { return mPresent; }
    const QString& GetName() const { return mName; }
    const QString& GetDescription() const { return mDescription; }
    eDeviceType GetDeviceType() const { return mDeviceType; }
    cNotificationWidgetState* GetNotificationState() const { return mNotifications; }
    bool IsSinglePort() const { return mSinglePort; }
    bool IsConvertMode() const { return mConvertMode; }
    bool IsDisconnected() const { return mDisconnected; }
    const std::string& GetLinkStatusName() const { return mLinkStatusName; }
    const std::string& GetPowerStatusName() const { return mPowerStatusName; }
    const Ui_cDeviceStatusWidget* GetUi() const { return mUi; }
    // Copies, taken under the dispatch lock.
    QList<cDeviceStatusNotification*> GetTemporaryNotifications() const;
    QList<cDeviceStatusNotification*> GetPersistentNotifications() const;
    cDeviceStatusNotification* GetPortANotification() const { return mPortA; }
    cDeviceStatusNotification* GetPortBNotification() const { return mPortB; }
    cDeviceStatusNotification* GetPower1Notification() const { return mPower1; }
    cDeviceStatusNotification* GetPower2Notification() const { return mPower2; }
    cDeviceStatusNotificationWrapper* GetGenericErrorRow() const { return mGenericError; }

signals:
    void CurrentStatusChanged();
    void DisplayStatusChanged();
    void NotificationClicked(eScreenState State);

public slots:
    void ClearButtonPressed();
    void ItemClickedSlot(cDeviceStatusNotification* notification);
    void EnterDisconnectedState(bool disconnected);

protected:
    // Adds a row to the persistent layout (and the filter for its presses).
    void AppendRow(cDeviceStatusNotificationWrapper* row, bool filter);
    void AppendPersistent(cDeviceStatusNotification* notification);
    void SetDescriptionText(const QString& description) { mDescription = description; }
    void SetPresentFlag(bool present) { mPresent = present; }
    void SetTemporaryListShown(bool shown);
    // The rows of the persistent layout.
    QList<cDeviceStatusNotificationWrapper*> Rows() const;

    Ui_cDeviceStatusWidget* mUi;
    bool mHasAudioSyncLockRow = false;
    bool mHasDisconnectedRow = false;
    bool mDisconnected = false;

private:
    void SetPortStatus(cDeviceStatusNotification* port, bool up);

    eDeviceStatus mCurrentStatus = DEVICE_STATUS_OK;
    int mDisplayStatus = 1;
    bool mPresent = true;
    QList<cDeviceStatusNotification*> mTemporary;
    QList<cDeviceStatusNotification*> mPersistent;
    QString mName;
    QString mDescription;
    eDeviceType mDeviceType;
    ePortNode mPortNode;
    unsigned char mIndex;
    cNotificationWidgetState* mNotifications;
    std::string mLinkStatusName;
    std::string mPowerStatusName;
    cDeviceStatusNotificationWrapper* mGenericError = nullptr;
    cDeviceStatusNotification* mPortA = nullptr;
    cDeviceStatusNotification* mPortB = nullptr;
    cDeviceStatusNotification* mPower1 = nullptr;
    cDeviceStatusNotification* mPower2 = nullptr;
    bool mSinglePort = false;
    bool mConvertMode = false;
    bool mDestroying = false;
};
