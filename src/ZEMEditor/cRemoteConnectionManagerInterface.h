#pragma once

// The connection screen's view of the remote connection, registered for QML
// as "RemoteConnectionManagerInterface": the list of units found on the
// network (the custom entry first, then the units by name), connecting to the
// selected one or to a typed address, cancelling and disconnecting, the
// questions an attempt may ask (reconfiguring, the user, the password), the
// progress and the state, failure text and warnings of the connection. It
// holds no connection logic: it reads and drives the program's one remote
// connection manager, which it reaches through the application. Several may
// exist at once, each reading the same manager. GUI thread only.

#include "Common/Qt/cFileWorker.h"
#include "KVNet/QT/sUnit.h"
#include "QtGUIComponents/qml/QQmlObjectListModelBase.h"
#include "ZEMEditor/RemoteConnection/cRemoteUserLoginManager.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <mutex>

template<class ItemType>
class QQmlObjectListModel;
class QTimer;
class cMultiUnitFinder;
class cQmlUnit;
class cRemoteConnectionManager;
class cUserProfileLoginInfoQObject;

class cRemoteConnectionManagerInterface : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQmlObjectListModelBase* unitNames READ unitNames NOTIFY unitNamesChanged)
    Q_PROPERTY(QString currentUnitName READ currentUnitName NOTIFY currentUnitNameChanged)
    Q_PROPERTY(QString currentUnitIpAddress READ currentUnitIpAddress NOTIFY currentUnitIpAddressChanged)
    Q_PROPERTY(float progressBarLevel READ progressBarLevel NOTIFY progressBarLevelChanged)
    Q_PROPERTY(bool surfaceTTLLow READ surfaceTTLLow NOTIFY surfaceTTLLowChanged)
    Q_PROPERTY(bool dedodUriTTLLow READ dedodUriTTLLow NOTIFY dedodUriTTLLowChanged)
    Q_PROPERTY(bool anySelected READ anySelected NOTIFY anySelectedChanged)
    Q_PROPERTY(QString connectionFailureReason READ connectionFailureReason NOTIFY connectionFailureReasonChanged)
    Q_PROPERTY(
        eConnectionState connectionState READ connectionState WRITE setConnectionState NOTIFY connectionStateChanged)
    Q_PROPERTY(QQmlObjectListModelBase* activeUserList READ activeUserList NOTIFY activeUserListChanged)
    Q_PROPERTY(bool connectingAsMaster READ connectingAsMaster NOTIFY connectingAsMasterChanged)
    Q_PROPERTY(eUnitSearch unitSearch READ unitSearch NOTIFY unitSearchChanged)

public:
    enum eConnectionState
    {
        Disconnected = 0,
        Connecting = 1,
        Connected = 2,
    };
    Q_ENUM(eConnectionState)

    // What the list says of the search: nothing while it lists a unit;
    // otherwise still searching during the first finds, then none found.
    enum eUnitSearch
    {
        UnitsListed = 0,
        Searching = 1,
        NoUnitsFound = 2,
    };
    Q_ENUM(eUnitSearch)
    // How long a search with no answer counts as still searching: a unit on
    // the network answers the first find, sent every second.
    static constexpr int cSearchWindowMs = 5000;
    // The progress bar is told a new level at most this often (its last
    // level always, the empty bar at once): every change draws the whole
    // window again, which on a machine without a graphics card costs the
    // connection its own time.
    static constexpr int cProgressShownEveryMs = 250;

    static constexpr const char* cCustomUnitName = "Custom";
    // Connection types the manager takes.
    static constexpr int cTarvexOnly = 0;
    static constexpr int cSurfaceAndTarvex = 1;
    static constexpr int cUnknownUnit = 2;
    // The text shown when a typed address is refused.
    static constexpr const char* cTextInvalidAddress = "Invalid IP address";

    // As QML creates it: the application's manager and the program's unit finder.
    explicit cRemoteConnectionManagerInterface(QObject* parent = nullptr);
    // Either may be null: without a manager the facade only lists units.
    cRemoteConnectionManagerInterface(cRemoteConnectionManager* manager, cMultiUnitFinder* finder,
                                      QObject* parent = nullptr);
    ~cRemoteConnectionManagerInterface() override;

    QQmlObjectListModelBase* unitNames() const;
    QString currentUnitName() const { return mCurrentUnitName; }
    QString currentUnitIpAddress() const { return mCurrentUnitIpAddress; }
    float progressBarLevel() const { return mProgressBarLevel; }
    bool surfaceTTLLow() const { return mSurfaceTTLLow; }
    bool dedodUriTTLLow() const { return mDedodUriTTLLow; }
    bool anySelected() const { return mAnySelected; }
    QString connectionFailureReason() const { return mConnectionFailureReason; }
    eConnectionState connectionState() const { return mConnectionState; }
    QQmlObjectListModelBase* activeUserList() const;
    bool connectingAsMaster() const { return mConnectingAsMaster; }
    eUnitSearch unitSearch() const;

    // The list as the program's own code reads it.
    int GetNumberOfUnits() const;
    cQmlUnit* GetUnit(int index) const;
    QList<cUserProfileLoginInfo> GetActiveUsers() const { return mActiveUsers; }

    // Each stores the value and emits its change signal when it changes;
    // the progress level's signal at most every cProgressShownEveryMs, at
    // once for the empty bar.
    void SetProgressBarLevel(float level);
    void SetAnySelected(bool anySelected);
    void SetSurfaceTTLLow(bool low);
    void SetDedodUriTTLLow(bool low);
    // Stores both and emits both signals in any case.
    void SetCurrentUnitNameAndIpAddress(const QString& name, const QString& ipAddress);

    // A typed address is taken only as four decimal numbers from 0 to 255
    // separated by dots; the canonical text, or an empty one when refused.
    static QString CanonicalIPv4Address(const QString& address);

    Q_INVOKABLE void connectToUnit(bool LocalIsMaster, QString CustomIpAddress);
    Q_INVOKABLE void cancelConnection();
    Q_INVOKABLE void disconnect();
    Q_INVOKABLE void permissionGranted();
    Q_INVOKABLE void permissionRefused();
    // True once the unit accepted it; otherwise nothing changes and the QML asks again.
    Q_INVOKABLE bool passwordEntered(QString Password);
    Q_INVOKABLE void selectActiveUser(int ActiveUserIndex);
    Q_INVOKABLE bool isIPAddressValid(QString IPAddress);
    Q_INVOKABLE QString padTo2(int Value);

Q_SIGNALS:
    void unitNamesChanged();
    void currentUnitNameChanged();
    void currentUnitIpAddressChanged();
    void progressBarLevelChanged();
    void surfaceTTLLowChanged();
    void dedodUriTTLLowChanged();
    void anySelectedChanged();
    void connectionFailureReasonChanged();
    void connectionStateChanged(eConnectionState State);
    void activeUserListChanged();
    void connectingAsMasterChanged();
    void unitSearchChanged();

    void connected();
    void disconnected();
    void reconfigureRequested();
    void userSelectionRequired();
    void passwordRequired();
    void connectionAttemptFailed();
    void dedodUriConnectionLost();
    void surfaceConnectionLost();
    void surfaceLowTTLWarning();
    void dedodUriLowTTLWarning();

public Q_SLOTS:
    void UnitFound(sUnit Unit);
    void UnitLost(sUnit Unit);
    void SelectedUnitChanged();
    void ParameterLinksMade(int NumberOfLinksMade, int NumberOfLinksRequested);
    void NumberOfScenesRemaingToSync(int NumberOfScenesRemaining);
    void SurfaceLowTTLWarning(bool Low);
    void DedodUriLowTTLWarning(bool Low);
    void ActiveUsersUpdated();
    void connectedSlot();
    void disconnectedSlot();
    void nameChangedSlot(QString UnitName);
    void UpdateConnectionFailureReason(QString Reason);
    void setConnectionState(eConnectionState State);

private:
    void Construct(cMultiUnitFinder* finder);
    void ConnectManager();
    static bool IsListedKind(const sUnit& unit);
    bool IsListed(const sUnit& unit) const;
    void ClearActiveUserList();
    // Stores the value and emits the signal when it changed.
    template<typename tValue>
    void Update(tValue& member, tValue value, void (cRemoteConnectionManagerInterface::*changed)())
    {
        if (member == value)
            return;
        member = value;
        Q_EMIT(this->*changed)();
    }

    // Emits the progress level's change now; the pending one, if any, now.
    void ShowProgress();
    void ShowPendingProgress();
    // Emits the search's change when the list or the window changed it.
    void UpdateUnitSearch();
    // The unit asked for is stored in the settings off this thread: storing
    // them writes the whole file and flushes it to the disk, which can take
    // hundreds of milliseconds on a busy disk, just as the attempt starts.
    // Only the latest name waiting is stored.
    void RememberLastConnectedUnit(const QString& name);
    void StoreLastConnectedUnit();

    QQmlObjectListModel<cQmlUnit>* mUnitNames = nullptr;
    QTimer* mSearchWindow = nullptr;
    eUnitSearch mUnitSearch = Searching;
    QString mCurrentUnitName;
    QString mCurrentUnitIpAddress;
    float mProgressBarLevel = 0.0f;
    // When the progress level's signal was last emitted, and the timer that
    // tells a later level.
    QElapsedTimer mProgressShown;
    QTimer* mProgressTimer = nullptr;
    bool mSurfaceTTLLow = false;
    bool mDedodUriTTLLow = false;
    bool mAnySelected = false;
    QString mConnectionFailureReason;
    eConnectionState mConnectionState = Disconnected;
    QString mLastConnectedUnit;
    QQmlObjectListModel<cUserProfileLoginInfoQObject>* mActiveUserList = nullptr;
    QList<cUserProfileLoginInfo> mActiveUsers;
    bool mConnectingAsMaster = false;
    // The manager outlives every facade in the program; a test's may not.
    QPointer<cRemoteConnectionManager> mManager;
    std::mutex mStoringLock;
    std::mutex mUnitToStoreLock;
    QString mUnitToStore;
    bool mUnitToStoreWaiting = false;
    // Last: it goes (waiting for a store under way) before what its job uses.
    cFileWorker mSettingsWriter;
};
