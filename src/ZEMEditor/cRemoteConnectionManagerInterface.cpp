/*
 * Turns the discovered units, the manager's signals and the calls from QML into list models,
 * properties and signals. Both constructors run Construct, which fills the unit list, selects an
 * entry and only then hooks up the finder and the manager. Entry 0 of the list is the custom one
 * throughout; inserting, searching and connecting rely on that position. Selection travels by
 * signal from an entry to SelectedUnitChanged; connectToUnit reads it back and hands the target to
 * the manager, whose answers return through the slots. Storing the last unit's name runs on the
 * settings writer, with a mutex guarding the handover.
 */
#include "ZEMEditor/cRemoteConnectionManagerInterface.h"

#include "Common/Qt/SettingsKeys.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cMultiUnitFinder.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"
#include "ZEMEditor/cApplication.h"
#include "ZEMEditor/cQmlUnit.h"
#include "ZEMEditor/cUserProfileLoginInfoQObject.h"

#include <QMetaObject>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>

#include <algorithm>

namespace RemoteConnectionFacade
{
// The form the QML's address check asks for: four groups of 1 to 3 digits.
const QRegularExpression& AddressForm()
{
    static const QRegularExpression form(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}\\.[0-9]{1,3}")));
    return form;
}

cRemoteConnectionManager* ApplicationManager()
{
    cApplication* application = cApplication::Instance();
    return application ? application->GetRemoteConnectionManager() : nullptr;
}
} // namespace RemoteConnectionFacade

cRemoteConnectionManagerInterface::cRemoteConnectionManagerInterface(QObject* parent)
    : QObject(parent)
    , mManager(RemoteConnectionFacade::ApplicationManager())
{
    if (!mManager)
        KV_ERR("No remote connection manager: the unit list only");
    // A null finder is accepted too: the list then holds the custom entry alone.
    Construct(gMultiUnitFinder);
}

cRemoteConnectionManagerInterface::cRemoteConnectionManagerInterface(cRemoteConnectionManager* manager,
                                                                     cMultiUnitFinder* finder, QObject* parent)
    : QObject(parent)
    , mManager(manager)
{
    Construct(finder);
}

cRemoteConnectionManagerInterface::~cRemoteConnectionManagerInterface()
{
    // The entries (listed ones and lost ones not deleted yet) go before the
    // facade's own members: none may report to it while it is half gone.
    mUnitNames->clear();
    // Searching the children rather than the model also catches entries that UnitLost took out of
    // the model and whose deleteLater has not run yet.
    const QList<cQmlUnit*> units = findChildren<cQmlUnit*>(QString(), Qt::FindDirectChildrenOnly);
    for (cQmlUnit* unit : units)
    {
        // A selected entry emits selectedChanged from its destructor; cutting the connection first
        // keeps that out of SelectedUnitChanged.
        unit->disconnect(this);
        delete unit;
    }
    ClearActiveUserList();
    // A name whose store has not started yet is stored here; one under way
    // is waited for as the writer goes.
    StoreLastConnectedUnit();
}

void cRemoteConnectionManagerInterface::Construct(cMultiUnitFinder* finder)
{
    mUnitNames = new QQmlObjectListModel<cQmlUnit>(this);
    mSearchWindow = new QTimer(this);
    mSearchWindow->setSingleShot(true);
    mSearchWindow->setInterval(cSearchWindowMs);
    connect(mSearchWindow, &QTimer::timeout, this, &cRemoteConnectionManagerInterface::UpdateUnitSearch);
    mSearchWindow->start();
    mProgressTimer = new QTimer(this);
    mProgressTimer->setSingleShot(true);
    connect(mProgressTimer, &QTimer::timeout, this, &cRemoteConnectionManagerInterface::ShowProgress);
    // Only the name is set. With no find string of a listed kind, this entry can never equal a
    // unit that UnitFound or UnitLost is called with and accepts.
    sUnit custom;
    custom.mUnitName = QLatin1String(cCustomUnitName);
    mUnitNames->append(new cQmlUnit(custom, this));

    if (finder)
    {
        QList<sUnit> found = finder->GetFoundUnitsOfFindString(QLatin1String(cQmlUnit::cTarvexFindString));
        found += finder->GetFoundUnitsOfFindString(QLatin1String(cQmlUnit::cSurfaceFindString));
        // Stable, so units of equal name keep the order of the joined list: a Tarvex comes before
        // a surface.
        std::stable_sort(found.begin(), found.end(), UnitStringCompare);
        for (const sUnit& unit : qAsConst(found))
            mUnitNames->append(new cQmlUnit(unit, this));
    }

    mAnySelected = false;
    // With nothing stored the name falls back to the custom entry's, so the loop below stops at
    // entry 0 and the selection stays there.
    mLastConnectedUnit =
        QSettings().value(QLatin1String(gSettingsKeyLastConnectedUnit), QLatin1String(cCustomUnitName)).toString();
    // The custom entry is the fallback. If the stored name is not listed yet, it stays selected
    // until UnitFound brings a unit of that name.
    mUnitNames->at(0)->SetSelected(true);
    for (cQmlUnit* unit : mUnitNames->toList())
    {
        if (unit->name() == mLastConnectedUnit)
        {
            unit->SetSelected(true);
            break;
        }
    }

    mProgressBarLevel = 0.0f;
    mSurfaceTTLLow = false;
    mDedodUriTTLLow = false;
    mActiveUserList = new QQmlObjectListModel<cUserProfileLoginInfoQObject>(this);
    mConnectingAsMaster = false;

    if (finder)
    {
        connect(finder, &cMultiUnitFinder::UnitFound, this, &cRemoteConnectionManagerInterface::UnitFound);
        connect(finder, &cMultiUnitFinder::UnitLost, this, &cRemoteConnectionManagerInterface::UnitLost);
    }
    // Must follow the creation of mActiveUserList, because ConnectManager calls
    // ActiveUsersUpdated, which clears and refills that model.
    ConnectManager();
    // Sets the starting value that UpdateUnitSearch compares with; without it the first comparison
    // would be against the member's default.
    mUnitSearch = unitSearch();
}

void cRemoteConnectionManagerInterface::ConnectManager()
{
    cRemoteConnectionManager* manager = mManager;
    if (manager)
    {
        using M = cRemoteConnectionManager;
        using F = cRemoteConnectionManagerInterface;
        // Targets that are signals pass straight on to QML; targets that are slots update the
        // state kept here first.
        connect(manager, &M::RequestingPermissionToReconfigureSignal, this, &F::reconfigureRequested);
        connect(manager, &M::UserSelectionRequested, this, &F::userSelectionRequired);
        connect(manager, &M::PasswordRequested, this, &F::passwordRequired);
        connect(manager, &M::UnitNameChanged, this, &F::nameChangedSlot);
        connect(manager, &M::ConnectedStateEnteredSignal, this, &F::connectedSlot);
        connect(manager, &M::ConnectionAttemptFailedSignal, this, &F::connectionAttemptFailed);
        connect(manager, &M::ParameterLinksMade, this, &F::ParameterLinksMade);
        connect(manager, &M::NumberOfScenesRemaingToSyncSignal, this, &F::NumberOfScenesRemaingToSync);
        // Lost communication and a disconnect share one signal per device, so QML hears it twice
        // if the manager emits both.
        connect(manager, &M::DedodUriLostCommsSignal, this, &F::dedodUriConnectionLost);
        connect(manager, &M::DedodUriDisconnected, this, &F::dedodUriConnectionLost);
        connect(manager, &M::SurfaceLostCommsSignal, this, &F::surfaceConnectionLost);
        connect(manager, &M::SurfaceDisconnected, this, &F::surfaceConnectionLost);
        connect(manager, &M::SurfaceLowTTLWarning, this, &F::SurfaceLowTTLWarning);
        connect(manager, &M::DedodUriLowTTLWarning, this, &F::DedodUriLowTTLWarning);
        connect(manager, &M::UnconnectedStateEnteredSignal, this, &F::disconnectedSlot);
        connect(manager, &M::ActiveUsersUpdated, this, &F::ActiveUsersUpdated);
    }

    // Also run without a manager, where it leaves both user lists empty.
    ActiveUsersUpdated();
    if (!manager)
        return;
    // The state is carried over by number, so the values of eConnectionState have to match the
    // manager's. It is assigned without a signal, as nothing can be listening to this object
    // during its construction.
    mConnectionState = static_cast<eConnectionState>(manager->GetConnectionState());
    mCurrentUnitName = QString::fromStdString(manager->GetUnitName());
    connect(manager, &cRemoteConnectionManager::ConnectionFailureReasonChanged, this,
            &cRemoteConnectionManagerInterface::UpdateConnectionFailureReason);
}

QQmlObjectListModelBase* cRemoteConnectionManagerInterface::unitNames() const
{
    return mUnitNames;
}

QQmlObjectListModelBase* cRemoteConnectionManagerInterface::activeUserList() const
{
    return mActiveUserList;
}

// Counts the custom entry as well: two units found give 3, and GetUnit reaches them at 1 and 2.
int cRemoteConnectionManagerInterface::GetNumberOfUnits() const
{
    return mUnitNames->count();
}

cQmlUnit* cRemoteConnectionManagerInterface::GetUnit(int index) const
{
    return mUnitNames->at(index);
}

// ---- The unit list ----

bool cRemoteConnectionManagerInterface::IsListedKind(const sUnit& unit)
{
    return unit.mFindString == QLatin1String(cQmlUnit::cTarvexFindString) ||
           unit.mFindString == QLatin1String(cQmlUnit::cSurfaceFindString);
}

// All three fields must match, so units that share a name but differ in address each get an entry.
bool cRemoteConnectionManagerInterface::IsListed(const sUnit& unit) const
{
    const QList<cQmlUnit*>& units = mUnitNames->toList();
    return std::any_of(units.begin(), units.end(), [&unit](const cQmlUnit* entry) { return entry->IsUnit(unit); });
}

void cRemoteConnectionManagerInterface::UnitFound(sUnit Unit)
{
    if (!IsListedKind(Unit) || IsListed(Unit))
        return;
    auto* entry = new cQmlUnit(Unit, this);
    int position = mUnitNames->count();
    // Starts at 1 to keep the custom entry first. The strict comparison puts a new unit behind
    // those of the same name: with Custom, A, C listed, B goes to 2 and a second A also to 2.
    for (int i = 1; i < mUnitNames->count(); ++i)
    {
        if (Unit.mUnitName < mUnitNames->at(i)->name())
        {
            position = i;
            break;
        }
    }
    mUnitNames->insert(position, entry);
    // The selection moves to the unit connected last as soon as it appears, through
    // SelectedUnitChanged, which deselects the others.
    if (entry->name() == mLastConnectedUnit)
        entry->SetSelected(true);
    UpdateUnitSearch();
}

void cRemoteConnectionManagerInterface::UnitLost(sUnit Unit)
{
    const QList<cQmlUnit*>& units = mUnitNames->toList();
    for (int i = 0; i < units.count(); ++i)
    {
        cQmlUnit* entry = units.at(i);
        if (!entry->IsUnit(Unit))
            continue;
        mUnitNames->remove(i);
        // Deletion waits for the event loop. If the entry was selected, its destructor then emits
        // selectedChanged, and as it has left the list by that time, anySelected drops to false
        // unless another entry is selected.
        entry->deleteLater();
        UpdateUnitSearch();
        return;
    }
}

// Always worked out from the list and the timer; mUnitSearch only remembers the last announced
// value. A single-shot timer is already inactive when its timeout arrives, so the timeout itself
// yields NoUnitsFound for a list without units.
cRemoteConnectionManagerInterface::eUnitSearch cRemoteConnectionManagerInterface::unitSearch() const
{
    // The first entry stands for a typed address, not a unit found.
    if (mUnitNames->count() > 1)
        return UnitsListed;
    return mSearchWindow->isActive() ? Searching : NoUnitsFound;
}

void cRemoteConnectionManagerInterface::UpdateUnitSearch()
{
    Update(mUnitSearch, unitSearch(), &cRemoteConnectionManagerInterface::unitSearchChanged);
}

void cRemoteConnectionManagerInterface::SelectedUnitChanged()
{
    // Works only when an entry's signal calls this slot; a plain call has no sender and ends in
    // the error below.
    auto* changed = qobject_cast<cQmlUnit*>(sender());
    if (!changed)
    {
        KV_ERR("Unexpected sender");
        return;
    }
    if (changed->selected())
    {
        // Each deselection re-enters this slot through the entry's signal. The nested call still
        // finds the new entry selected, so anySelected does not flicker to false when the
        // selection moves.
        for (cQmlUnit* unit : mUnitNames->toList())
        {
            if (unit != changed)
                unit->SetSelected(false);
        }
        SetAnySelected(true);
        return;
    }
    // An entry was deselected, by SetSelected or in its destructor; another one may still be
    // selected, so the whole list is asked.
    const QList<cQmlUnit*>& units = mUnitNames->toList();
    SetAnySelected(std::any_of(units.begin(), units.end(), [](const cQmlUnit* unit) { return unit->selected(); }));
}

// ---- Connecting ----

QString cRemoteConnectionManagerInterface::CanonicalIPv4Address(const QString& address)
{
    if (!RemoteConnectionFacade::AddressForm().match(address).hasMatch())
        return QString();
    QStringList parts;
    for (const QStringRef& group : address.splitRef(QLatin1Char('.')))
    {
        const int value = group.toInt();
        if (value > 255)
            return QString();
        parts.append(QString::number(value));
    }
    return parts.join(QLatin1Char('.'));
}

void cRemoteConnectionManagerInterface::connectToUnit(bool LocalIsMaster, QString CustomIpAddress)
{
    // Set before the attempt starts, since selectActiveUser depends on it when the manager asks
    // for a user.
    mConnectingAsMaster = LocalIsMaster;
    Q_EMIT connectingAsMasterChanged();
    SetProgressBarLevel(0.0f);

    const QList<cQmlUnit*>& units = mUnitNames->toList();
    const auto selected =
        std::find_if(units.begin(), units.end(), [](const cQmlUnit* unit) { return unit->selected(); });
    // Possible even while anySelected is true: a selected unit that was lost has left the list but
    // is not deleted yet. The master flag and the progress level have been changed by then.
    if (selected == units.end())
        return;

    QString name;
    QString address;
    int type = cUnknownUnit;
    if (selected == units.begin())
    {
        // A typed address names the host of every remote object path and is
        // given to the resolver: only a plain IPv4 address goes on.
        name = QLatin1String(cCustomUnitName);
        address = CanonicalIPv4Address(CustomIpAddress);
        if (address.isEmpty())
        {
            KV_ERR("Typed address refused: not an IPv4 address");
            UpdateConnectionFailureReason(QLatin1String(cTextInvalidAddress));
            Q_EMIT connectionAttemptFailed();
            return;
        }
    }
    else
    {
        name = (*selected)->name();
        address = (*selected)->ipAddress();
        type = (*selected)->tarvex() ? cTarvexOnly : cSurfaceAndTarvex;
    }
    // Published before the manager is called, so that a name it reports during the call replaces
    // this one and not the other way round.
    SetCurrentUnitNameAndIpAddress(name, address);
    if (cRemoteConnectionManager* manager = mManager)
        manager->ConnectToUnit(name.toStdString(), address.toStdString(), LocalIsMaster, type);
    else
        KV_ERR("No remote connection manager: not connecting");

    // Takes the member, not the local name, and so includes a name the manager reported meanwhile.
    // A refused address returned earlier and is not remembered.
    RememberLastConnectedUnit(mCurrentUnitName);
    mLastConnectedUnit = mCurrentUnitName;
}

void cRemoteConnectionManagerInterface::RememberLastConnectedUnit(const QString& name)
{
    {
        std::lock_guard<std::mutex> lock(mUnitToStoreLock);
        // A job that has not taken its name yet will pick up the new one, so no second job is
        // needed: asking for A and then B before the job starts stores B once. If A was already
        // taken, the flag is clear and B gets its own job.
        const bool jobQueued = mUnitToStoreWaiting;
        mUnitToStore = name;
        mUnitToStoreWaiting = true;
        if (jobQueued)
            return;
    }
    mSettingsWriter.Run([this]() { StoreLastConnectedUnit(); });
}

void cRemoteConnectionManagerInterface::StoreLastConnectedUnit()
{
    // One store at a time, so that a later name is never overwritten by an earlier one.
    std::lock_guard<std::mutex> storing(mStoringLock);
    QString name;
    {
        // Held only while the name is taken, not during the write, so RememberLastConnectedUnit
        // does not wait for the disk. The order is always mStoringLock first, then this one.
        std::lock_guard<std::mutex> lock(mUnitToStoreLock);
        if (!mUnitToStoreWaiting)
            return;
        name = mUnitToStore;
        mUnitToStoreWaiting = false;
    }
    QSettings settings;
    settings.setValue(QLatin1String(gSettingsKeyLastConnectedUnit), name);
    // Forces the write now, so that the status below reflects its result.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        KV_ERR("The unit connected last could not be stored in %s", qPrintable(settings.fileName()));
}

void cRemoteConnectionManagerInterface::cancelConnection()
{
    SetCurrentUnitNameAndIpAddress(QString(), QString());
    // Queued, so the signal is emitted from the manager's event loop and not inside the call from
    // QML. With the manager as context, a call still pending when it is destroyed is dropped.
    if (cRemoteConnectionManager* manager = mManager)
        QMetaObject::invokeMethod(
            manager, [manager]() { Q_EMIT manager->UserCancelledConnectionAttemptSignal(); }, Qt::QueuedConnection);
}

// This name hides QObject's disconnect overloads inside the class; code here that means to cut its
// own connections has to write QObject::disconnect.
void cRemoteConnectionManagerInterface::disconnect()
{
    SetCurrentUnitNameAndIpAddress(QString(), QString());
    if (cRemoteConnectionManager* manager = mManager)
        Q_EMIT manager->UserDisconnectedSignal();
}

void cRemoteConnectionManagerInterface::permissionGranted()
{
    if (cRemoteConnectionManager* manager = mManager)
        Q_EMIT manager->PermissionGranted();
}

void cRemoteConnectionManagerInterface::permissionRefused()
{
    if (cRemoteConnectionManager* manager = mManager)
        Q_EMIT manager->PermissionRefused();
}

bool cRemoteConnectionManagerInterface::passwordEntered(QString Password)
{
    cRemoteConnectionManager* manager = mManager;
    // A refused password ends here without a UserLoginResult call, and QML sees only the false.
    if (!manager || !manager->CheckPassword(Password))
        return false;
    manager->UserLoginResult(true);
    return true;
}

void cRemoteConnectionManagerInterface::selectActiveUser(int ActiveUserIndex)
{
    cRemoteConnectionManager* manager = mManager;
    // The index comes from QML's user list, which ActiveUsersUpdated fills in the same order as
    // mActiveUsers.
    if (ActiveUserIndex < 0 || !manager || ActiveUserIndex >= mActiveUsers.count())
        return;
    const cUserProfileLoginInfo& user = mActiveUsers.at(ActiveUserIndex);
    // A master connection needs a user with push permission; any other choice is ignored without a
    // signal.
    if (mConnectingAsMaster && !user.mHasPushPermission)
        return;
    manager->SetSelectedUser(user.mUserId);
}

bool cRemoteConnectionManagerInterface::isIPAddressValid(QString IPAddress)
{
    // The form only, as the QML asks; connectToUnit checks the numbers.
    return RemoteConnectionFacade::AddressForm().match(IPAddress).hasMatch();
}

QString cRemoteConnectionManagerInterface::padTo2(int Value)
{
    // 7 gives "07"; longer numbers are not cut, so 123 stays "123".
    return QStringLiteral("%1").arg(Value, 2, 10, QLatin1Char('0'));
}

// ---- Progress, warnings and state ----

void cRemoteConnectionManagerInterface::ParameterLinksMade(int NumberOfLinksMade, int NumberOfLinksRequested)
{
    // Nothing requested is nothing left to make.
    const float made = NumberOfLinksRequested > 0
                           ? static_cast<float>(NumberOfLinksMade) / static_cast<float>(NumberOfLinksRequested)
                           : 1.0f;
    // The links fill the bar from 0.3 to 1, above the scenes' share: 50 of 100 gives 0.5 * 0.7 +
    // 0.3 = 0.65. Clamping keeps more links made than requested from passing 1.
    SetProgressBarLevel(std::min(1.0f, std::max(0.0f, made)) * 0.7f + 0.3f);
}

void cRemoteConnectionManagerInterface::NumberOfScenesRemaingToSync(int NumberOfScenesRemaining)
{
    // The scenes fill the first 0.3 on a scale of 1000: 500 remaining gives 0.15 and none gives
    // 0.3. Above 1000 the level would be negative and is held at 0.
    const float level = (1.0f - static_cast<float>(NumberOfScenesRemaining) / 1000.0f) * 0.3f;
    SetProgressBarLevel(std::min(0.3f, std::max(0.0f, level)));
}

void cRemoteConnectionManagerInterface::SurfaceLowTTLWarning(bool Low)
{
    // Stored first, so a handler of the warning reads the new value. The warning is emitted on
    // every call, also when Low is false or unchanged.
    SetSurfaceTTLLow(Low);
    Q_EMIT surfaceLowTTLWarning();
}

void cRemoteConnectionManagerInterface::DedodUriLowTTLWarning(bool Low)
{
    SetDedodUriTTLLow(Low);
    Q_EMIT dedodUriLowTTLWarning();
}

void cRemoteConnectionManagerInterface::ClearActiveUserList()
{
    // A copy, because the model is emptied before the objects are deleted; it must not hand out
    // pointers to deleted users.
    const QList<cUserProfileLoginInfoQObject*> users = mActiveUserList->toList();
    mActiveUserList->clear();
    qDeleteAll(users);
}

void cRemoteConnectionManagerInterface::ActiveUsersUpdated()
{
    ClearActiveUserList();
    cRemoteConnectionManager* manager = mManager;
    // Kept beside the model because selectActiveUser needs the permission and the id by index.
    mActiveUsers = manager ? manager->GetActiveUsers() : QList<cUserProfileLoginInfo>();
    for (const cUserProfileLoginInfo& user : qAsConst(mActiveUsers))
        mActiveUserList->append(new cUserProfileLoginInfoQObject(this, user));
}

void cRemoteConnectionManagerInterface::connectedSlot()
{
    // Drawn with the page that follows, not after it.
    ShowPendingProgress();
    // Set before connected() is emitted, so its handlers already read the new state.
    setConnectionState(Connected);
    Q_EMIT connected();
}

void cRemoteConnectionManagerInterface::disconnectedSlot()
{
    setConnectionState(Disconnected);
    Q_EMIT disconnected();
}

void cRemoteConnectionManagerInterface::nameChangedSlot(QString UnitName)
{
    mCurrentUnitName = UnitName;
    Q_EMIT currentUnitNameChanged();
}

void cRemoteConnectionManagerInterface::UpdateConnectionFailureReason(QString Reason)
{
    mConnectionFailureReason = Reason;
    Q_EMIT connectionFailureReasonChanged();
}

void cRemoteConnectionManagerInterface::setConnectionState(eConnectionState State)
{
    if (mConnectionState == State)
        return;
    mConnectionState = State;
    Q_EMIT connectionStateChanged(State);
}

// ---- Setters ----

void cRemoteConnectionManagerInterface::SetProgressBarLevel(float level)
{
    if (level == mProgressBarLevel)
        return;
    // The level is stored at once even if its signal has to wait, so whoever reads the property
    // gets the latest value.
    mProgressBarLevel = level;
    // The first level and an empty bar are announced at once. Otherwise, after a signal at 0 ms, a
    // level at 100 ms starts the timer for 150 ms and one at 200 ms only replaces the value; the
    // signal at 250 ms then covers both.
    if (level <= 0.0f || !mProgressShown.isValid() || mProgressShown.elapsed() >= cProgressShownEveryMs)
        ShowProgress();
    else if (!mProgressTimer->isActive())
        mProgressTimer->start(static_cast<int>(cProgressShownEveryMs - mProgressShown.elapsed()));
}

void cRemoteConnectionManagerInterface::ShowProgress()
{
    // Stopping the timer keeps a pending level from being announced a second time, and restarting
    // the clock makes the next interval count from this signal.
    mProgressTimer->stop();
    mProgressShown.start();
    Q_EMIT progressBarLevelChanged();
}

void cRemoteConnectionManagerInterface::ShowPendingProgress()
{
    if (mProgressTimer->isActive())
        ShowProgress();
}

void cRemoteConnectionManagerInterface::SetAnySelected(bool anySelected)
{
    Update(mAnySelected, anySelected, &cRemoteConnectionManagerInterface::anySelectedChanged);
}

void cRemoteConnectionManagerInterface::SetSurfaceTTLLow(bool low)
{
    Update(mSurfaceTTLLow, low, &cRemoteConnectionManagerInterface::surfaceTTLLowChanged);
}

void cRemoteConnectionManagerInterface::SetDedodUriTTLLow(bool low)
{
    Update(mDedodUriTTLLow, low, &cRemoteConnectionManagerInterface::dedodUriTTLLowChanged);
}

void cRemoteConnectionManagerInterface::SetCurrentUnitNameAndIpAddress(const QString& name, const QString& ipAddress)
{
    // Both are stored before either signal, so a handler of the name change does not read the
    // previous unit's address.
    mCurrentUnitName = name;
    mCurrentUnitIpAddress = ipAddress;
    Q_EMIT currentUnitNameChanged();
    Q_EMIT currentUnitIpAddressChanged();
}
