/*
 * Drives a connection from the user's request to the connected state and back, announcing each
 * step as a signal. ConnectToUnit waits for an idle system builder, ConnectToHost picks the route,
 * and the discovery objects then call back from the message pump with success or failure. Those
 * callbacks queue their outcome, so failure texts and signals follow on this object's own thread.
 * On the way out, cleanup aborts queued links, deletes the net objects and closes the hosts before
 * it reports that all are disconnected. The two host names are the shared key: network events are
 * matched against them, and an empty name means there is no such unit.
 */
#include "cRemoteConnectionManager.h"

#include "KVNet/Identification/cYKBoxIdentificationBase.h"

#include "Common/Qt/cSettingsDefaults.h"
#include "DedodUri/Protocol/iShowRecallActivation.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "KVNet/QT/cTCPConnection.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/Services/cSystemBuilderQirvo.h"
#include "ZEMEditor/RemoteConnection/ParameterLink/cRemoteParameterLinkManager.h"
#include "ZEMEditor/RemoteConnection/cConfigurationRemoteConnections.h"
#include "ZEMEditor/RemoteConnection/cRemoteOptionCardManager.h"
#include "ZEMEditor/RemoteConnection/cRemoteUserLoginManager.h"
#include "ZEMEditor/RemoteConnection/iRemoteConnectionProgram.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QTcpSocket>

#include <cstring>

cRemoteConnectionManager::cRemoteConnectionManager(QObject* parent)
    : QObject(parent)
{
    // Qt copies the arguments of a queued signal and has to know their types by name;
    // DisconnectedConnectionIdSignal, connected as queued below, carries both of these.
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<std::string>("std::string");
    // The link watchdog and the scene poll belong to the synchronising steps.
    mConnectionTimer.setParent(this);
    // The timers are members as well as children. They are destroyed before the QObject base and
    // take themselves off its child list, so nothing is deleted twice.
    mSyncScenesTimer.setParent(this);
    mStepTimer.setParent(this);
    mStepTimer.setSingleShot(true);
    connect(&mConnectionTimer, &QTimer::timeout, this, &cRemoteConnectionManager::ConnectionTimerFired);
    mLinksLookTimer.setParent(this);
    connect(&mLinksLookTimer, &QTimer::timeout, this, &cRemoteConnectionManager::LinksLookFired);
    connect(&mSyncScenesTimer, &QTimer::timeout, this, &cRemoteConnectionManager::SyncScenesTimerFiredSlot);
    connect(&mStepTimer, &QTimer::timeout, this, &cRemoteConnectionManager::StepLimitReached);
    mSilenceTimer.setParent(this);
    mSilenceTimer.setInterval(1000);
    connect(&mSilenceTimer, &QTimer::timeout, this, &cRemoteConnectionManager::SilenceTimerFired);
    connect(this, &cRemoteConnectionManager::ReleaseThreadForSystemBusyStatus, this,
            &cRemoteConnectionManager::SystemBusyStatusClientSyncd, Qt::QueuedConnection);
    connect(this, &cRemoteConnectionManager::DisconnectedConnectionIdSignal, this,
            &cRemoteConnectionManager::HostDisconnected, Qt::QueuedConnection);
    mBuilderIdle = new cBuilderIdleWait(this);
    SetupStateMachine();
}

cRemoteConnectionManager::~cRemoteConnectionManager()
{
    delete mTcpPingSocket;
    mTcpPingSocket = nullptr;
    DeleteNetObjects();
    delete mRemoteParameterLinkManager;
    mRemoteParameterLinkManager = nullptr;
}

ULONG cRemoteConnectionManager::BlankPasswordValue()
{
    return cSettingsDefaults::BlankPasswordValue();
}

void cRemoteConnectionManager::SetConnectionFailureReason(const QString& reason)
{
    mConnectionFailureReason = reason;
    Q_EMIT ConnectionFailureReasonChanged(reason);
}

// The state is stored before the signal, so a slot that asks for it gets the new one.
void cRemoteConnectionManager::SetConnectionState(eConnectionState state)
{
    mConnectionState = state;
    Q_EMIT ConnectionStateChanged();
}

// Null both when there is no system builder and when it is of another type, since dynamic_cast
// passes a null pointer through; callers must test the result.
cSystemBuilderQirvo* cRemoteConnectionManager::Builder()
{
    return dynamic_cast<cSystemBuilderQirvo*>(gSystemBuilder);
}

// The value goes on to the builder as its remove argument: 255 takes the busy-state link away when
// an attempt is requested, and 0 puts it back when the attempt can't start or the unconnected
// state is entered. Each 255 therefore needs a later 0.
void cRemoteConnectionManager::AssignBusyState(UBYTE remove)
{
    cSyscallPollLocker lock;
    if (cSystemBuilderQirvo* builder = Builder())
        builder->CreateAssignments("", remove);
}

bool cRemoteConnectionManager::IsBuilderBusy()
{
    return cBuilderIdleWait::SystemBuilderBusy();
}

void cRemoteConnectionManager::WhenBuilderIdle(const char* what, const std::function<void()>& then,
                                               const std::function<void()>& timedOut)
{
    // The limit is a number of retries times the retry period, multiplied in 64 bits so that a
    // large retry count can't overflow an int: 50 retries of 100 ms would give 5000 ms. The late
    // flag then picks which of the two callbacks runs.
    mBuilderIdle->Request(what, qint64(mBuilderIdleRetries) * cRetryPeriodMs, [then, timedOut](bool late) {
        if (late)
            timedOut();
        else
            then();
    });
}

// Starting an attempt.

void cRemoteConnectionManager::ConnectToUnit(std::string unitName, std::string hostAddress, bool localIsMaster,
                                             int connectionType)
{
    // The program's busy state leaves the local manager for the attempt.
    AssignBusyState(255);
    SetConnectionFailureReason(QString());
    mPulledScenes = ePulledScenes::eNotPulled;

    mUnitName = std::move(unitName);
    mLocalIsMaster = localIsMaster;
    mConnectionType = connectionType;
    // The address fills one name and the other is cleared, because a name left from an earlier
    // attempt would still match network events. An address of unknown type is held as a surface
    // first; SwitchSurfaceAddressToDedodUri can move it over later.
    if (connectionType == eDedodUriOnly)
    {
        mSurfaceHostName.clear();
        mDedodUriHostName = std::move(hostAddress);
    }
    else
    {
        mSurfaceHostName = std::move(hostAddress);
        mDedodUriHostName.clear();
    }
    WhenBuilderIdle(
        "connection start", [this]() { StartAttempt(); },
        [this]() {
            // The attempt never started: the busy link goes back
            // to the local manager.
            KV_ERR("System builder still busy: connection not started");
            AssignBusyState(0);
            SetConnectionFailureReason(QLatin1String(cTextSystemBusy));
            // The screen waits to hear how the attempt went; an
            // attempt already under way is not this one's to end.
            if (IsInState("Unconnected"))
                Q_EMIT ConnectionAttemptFailedSignal();
        });
}

void cRemoteConnectionManager::StartAttempt()
{
    if (mProgram)
        mProgram->SelectNoChannel();
    Q_EMIT StartConnectToUnitSignal();
}

// Known connection types go straight on with their own signal. Only an unknown type runs the rest:
// the address is compared with this computer's own, then a plain TCP connection tests whether
// anything answers there. That test ends in UnknownConnectionSignal through TcpPingDisconnected,
// or in a failed attempt through AbortTcpPing.
void cRemoteConnectionManager::ConnectToHost()
{
    SetConnectionState(eConnecting);
    // Seconds are counted per connection id, so counts from an earlier attempt must not be added
    // to this one's.
    mSilentSeconds.clear();
    mSilenceTimer.start();
    switch (mConnectionType)
    {
    case eSurfaceAndDedodUri:
        Q_EMIT SurfaceAndDedodUriConnectionSignal();
        return;
    case eDedodUriOnly:
        Q_EMIT DedodUriOnlyConnectionSignal();
        return;
    case eUnknownConnection:
        break;
    default:
        KV_ERR("Unknown connection type");
        return;
    }

    // A typed address: never this computer itself.
    const QString host = QString::fromStdString(mSurfaceHostName);
    // The comparison is by text and covers IPv4 only. The loopback address is passed over, so it
    // goes on to the reachability test.
    const QList<QHostAddress> ownAddresses = QNetworkInterface::allAddresses();
    for (const QHostAddress& address : ownAddresses)
    {
        if (address.protocol() != QAbstractSocket::IPv4Protocol || address == QHostAddress(QHostAddress::LocalHost))
            continue;
        if (address.toString() == host)
        {
            SetConnectionFailureReason(QLatin1String(cTextConnectToItself));
            Q_EMIT ConnectionAttemptFailedSignal();
            return;
        }
    }

    delete mTcpPingSocket;
    mTcpPingSocket = new QTcpSocket(this);
    connect(mTcpPingSocket, &QTcpSocket::connected, this, &cRemoteConnectionManager::TcpPingConnected);
    connect(mTcpPingSocket, &QTcpSocket::disconnected, this, &cRemoteConnectionManager::TcpPingDisconnected);
    // The test uses the port this program's own network connection works with, and the fixed one
    // only while no connection is published.
    const cNetworkConnection* network = cNetworkConnection::Published();
    const quint16 port = network ? network->GetKVNetPort() : cReachabilityPort;
    mTcpPingSocket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    // Bound to this socket: a test that finished (or the next attempt's
    // socket) is never aborted by an old timer.
    QTimer::singleShot(cReachabilityTimeoutMs, mTcpPingSocket, [this]() { AbortTcpPing(); });
}

// Being connected is all the test needs to know. The bye message is written first, and
// disconnectFromHost closes only after pending data has been sent, so the other end still receives
// it.
void cRemoteConnectionManager::TcpPingConnected()
{
    if (!mTcpPingSocket)
        return;
    mTcpPingSocket->write(cTCPConnection::GetByeMessage());
    mTcpPingSocket->disconnectFromHost();
}

void cRemoteConnectionManager::TcpPingDisconnected()
{
    if (!mTcpPingSocket)
        return;
    // This runs inside a signal of the socket itself, so the socket may only be deleted later,
    // from the event loop.
    mTcpPingSocket->deleteLater();
    mTcpPingSocket = nullptr;
    Q_EMIT UnknownConnectionSignal();
}

// Also the end for an address that refuses the connection: such a socket was never connected and
// emits neither of the two signals listened to, so the attempt fails when the time limit runs out.
void cRemoteConnectionManager::AbortTcpPing()
{
    if (!mTcpPingSocket)
        return;
    // The member is cleared and the signals are cut before abort, because aborting a connected
    // socket can emit disconnected, and TcpPingDisconnected would then report the unit as reached.
    QTcpSocket* socket = mTcpPingSocket;
    mTcpPingSocket = nullptr;
    socket->disconnect(this);
    socket->abort();
    socket->deleteLater();
    mSurfaceHostName.clear();
    mDedodUriHostName.clear();
    SetConnectionFailureReason(QLatin1String(cTextFailedToDiscover));
    Q_EMIT ConnectionAttemptFailedSignal();
}

// Reaching the units.

void cRemoteConnectionManager::ConnectToSurface()
{
    // One lock spans both steps, and the old object is gone before another with the same name is
    // built.
    cSyscallPollLocker lock;
    delete mSurfaceDiscoveryObject;
    mSurfaceDiscoveryObject = new cSurfaceDiscoveryObject(cSurfaceDiscoveryObjectName, mSurfaceHostName.c_str(), this,
                                                          cSurfaceDiscoveryRetries, true);
}

void cRemoteConnectionManager::ConnectToDedodUri()
{
    cSyscallPollLocker lock;
    if (mDedodUriDiscoveryObject)
    {
        KV_ERR("Object should be null");
        delete mDedodUriDiscoveryObject;
    }
    mDedodUriDiscoveryObject = new cDedodUriDiscoveryObject(cDedodUriDiscoveryObjectName, mDedodUriHostName.c_str(),
                                                            this, true, cDedodUriDiscoveryRetries, true);
}

// Asks the surface's discovery object for the host name of its Tarvex and, while that is unknown,
// looks again after each retry period. With 3 retries left it looks four times in all: now and
// after each of three waits. Every way out puts the counter back to its full value, so the next
// attempt starts with all its retries.
void cRemoteConnectionManager::ConnectToDedodUriAfterSurface()
{
    mConnectionType = eSurfaceAndDedodUri;
    std::string dedodUriHost;
    {
        // The name is copied out under the lock, and the block ends before ConnectToDedodUri,
        // which takes the lock itself.
        cSyscallPollLocker lock;
        if (mSurfaceDiscoveryObject && mSurfaceDiscoveryObject->IsDedodUriHostNameKnown())
            dedodUriHost = mSurfaceDiscoveryObject->GetDedodUriHostName();
    }
    if (!dedodUriHost.empty())
    {
        mDedodUriHostNameRetries = cDedodUriHostNameRetries;
        mDedodUriHostName = dedodUriHost;
        ConnectToDedodUri();
        return;
    }
    if (mDedodUriHostNameRetries > 0)
    {
        --mDedodUriHostNameRetries;
        QTimer::singleShot(cRetryPeriodMs, this, [this]() {
            // The attempt may have ended meanwhile.
            if (GetConnectionState() == eConnecting && mSurfaceDiscoveryObject)
                ConnectToDedodUriAfterSurface();
            else
                mDedodUriHostNameRetries = cDedodUriHostNameRetries;
        });
        return;
    }
    mDedodUriHostNameRetries = cDedodUriHostNameRetries;
    SetConnectionFailureReason(QLatin1String(cTextNoDedodUriHostName));
    Q_EMIT ConnectionAttemptFailedSignal();
}

// Tries the same address in the other role. The name is copied before it is cleared, and from then
// on events from this host count as the Tarvex's and no longer as the surface's.
void cRemoteConnectionManager::SwitchSurfaceAddressToDedodUri()
{
    mDedodUriHostName = mSurfaceHostName;
    mSurfaceHostName.clear();
    mConnectionType = eDedodUriOnly;
}

// Discovery callbacks: on the message-pump thread under the dispatch lock.

void cRemoteConnectionManager::QueueReport(void (cRemoteConnectionManager::*signal)(), const char* failureReason)
{
    // The text becomes a QString before queuing, so the lambda owns what it shows later. A null
    // reason leaves the present failure text alone, which is how a success is reported. The text
    // is set before the signal, so whoever reacts to the signal can already read it.
    const QString reason = failureReason ? QString::fromLatin1(failureReason) : QString();
    const bool setReason = failureReason != nullptr;
    QMetaObject::invokeMethod(
        this,
        [this, signal, reason, setReason]() {
            if (setReason)
                SetConnectionFailureReason(reason);
            Q_EMIT(this->*signal)();
        },
        Qt::QueuedConnection);
}

void cRemoteConnectionManager::SurfaceConnectionTimeout()
{
    // The state is looked at inside the queued part, so it is the state when the report is
    // handled, not when the timeout struck. In other states the signal goes out without a failure
    // text.
    QMetaObject::invokeMethod(
        this,
        [this]() {
            // Only where it ends the attempt: a typed address is tried as a
            // Tarvex next.
            if (IsInState("ConnectToSurfaceAndDedodUri") || IsInState("RecreateSurfaceDiscoveryNetObject"))
                SetConnectionFailureReason(StepFailureText(QStringLiteral("the surface did not answer")));
            Q_EMIT SurfaceConnectionTimeoutSignal();
        },
        Qt::QueuedConnection);
}

void cRemoteConnectionManager::SurfaceUnitTypeInvalid()
{
    QueueReport(&cRemoteConnectionManager::SurfaceUnitTypeInvalidSignal, cTextSurfaceUnitTypeInvalid);
}

void cRemoteConnectionManager::SurfaceVersionMissmatch()
{
    QueueReport(&cRemoteConnectionManager::SurfaceVersionMismatchSignal, cTextSurfaceVersionMismatch);
}

// The checks go in order: a boot status other than 0 fails the attempt, then a unit bearing the
// editor's own name does, and only what is left counts as a connected surface. The discovery
// object is read here, on the calling thread, and just the outcome is queued.
void cRemoteConnectionManager::SurfaceInitialEnquiryComplete()
{
    if (!mSurfaceDiscoveryObject)
        return;
    if (mSurfaceDiscoveryObject->GetBootStatus() != 0)
        QueueReport(&cRemoteConnectionManager::ConnectionAttemptFailedSignal, cTextSurfaceHardwareFailure);
    else if (std::strcmp(mSurfaceDiscoveryObject->GetUnitName(), cEditorUnitName) == 0)
        QueueReport(&cRemoteConnectionManager::ConnectionAttemptFailedSignal, cTextSurfaceIsEditor);
    else
        QMetaObject::invokeMethod(
            this,
            [this]() {
                // Settles an address whose type was unknown until now; from here on failure texts
                // can name the surface or the Tarvex.
                mConnectionType = eSurfaceAndDedodUri;
                Q_EMIT SurfaceConnectionCompleteSignal();
            },
            Qt::QueuedConnection);
}

void cRemoteConnectionManager::SurfacesConnectionState(eSurfaceApplicationState, eSurfaceConnectionFailedSubTypes) {}

void cRemoteConnectionManager::NewMixerConfiguration(bool, bool) {}

void cRemoteConnectionManager::NewInputConfiguration() {}

void cRemoteConnectionManager::DedodUriConnectionTimeout()
{
    QMetaObject::invokeMethod(
        this,
        [this]() {
            if (IsInState("ConnectoToDedodUriOnly") || IsInState("ConnectToDedodUri") ||
                IsInState("RecreateDedodUriDiscoveryNetObject"))
                SetConnectionFailureReason(StepFailureText(QStringLiteral("the Tarvex did not answer")));
            Q_EMIT DedodUriConnectionTimeoutSignal();
        },
        Qt::QueuedConnection);
}

// Takes the same order as for the surface: boot status, then the editor's name, then success.
// Success passes no reason, so the failure text stays as it was.
void cRemoteConnectionManager::DedodUriInitialEnquiryComplete()
{
    if (!mDedodUriDiscoveryObject)
        return;
    if (mDedodUriDiscoveryObject->GetBootStatus() != 0)
        QueueReport(&cRemoteConnectionManager::ConnectionAttemptFailedSignal, cTextDedodUriHardwareFailure);
    else if (std::strcmp(mDedodUriDiscoveryObject->GetUnitName(), cEditorUnitName) == 0)
        QueueReport(&cRemoteConnectionManager::ConnectionAttemptFailedSignal, cTextDedodUriIsEditor);
    else
        QueueReport(&cRemoteConnectionManager::DedodUriConnectionCompleteSignal);
}

void cRemoteConnectionManager::DedodUriVersionMissmatch()
{
    QueueReport(&cRemoteConnectionManager::DedodUriVersionMismatchSignal, cTextDedodUriVersionMismatch);
}

void cRemoteConnectionManager::DedodUriUnitTypeInvalid()
{
    QueueReport(&cRemoteConnectionManager::DedodUriUnitTypeInvalidSignal, cTextDedodUriUnitTypeInvalid);
}

// Leaving a connection.

void cRemoteConnectionManager::CleanupStateEntered()
{
    // The units being left are strangers again.
    mUnitConnections.clear();
    cYKBoxIdentificationBase::SetConnectedUnitConnections({});
    if (mSynchronisingProgram)
        mSynchronisingProgram->StopBusyValueNotifications(this);
    // Links still queued to the units being left would keep the builder busy
    // for as long as it seeks them: they go first.
    if (IsBuilderBusy())
    {
        cSyscallPollLocker lock;
        gSystemBuilder->AbortAllLinksAndExitbusy();
    }
    const auto finish = [this]() {
        ClearupConnectionObjects();
        // Set before the hosts are closed, because HostDisconnected finishes the cleanup only
        // while this flag is set. When nothing was open no report will come, and the cleanup ends
        // at once.
        mAwaitingDisconnection = true;
        if (DisconnectFromHosts())
            WhenDisconnected(cBuilderIdleRetries);
        else
            EmitAllDisconnected();
    };
    WhenBuilderIdle("cleanup", finish, [finish]() {
        KV_ERR("System builder still busy: cleanup goes on");
        finish();
    });
}

// Both HostDisconnected and the polling in WhenDisconnected can lead here. Clearing the flag first
// lets whichever comes second see that the cleanup is already over, so AllDisconnected is not
// emitted twice for it.
void cRemoteConnectionManager::EmitAllDisconnected()
{
    mAwaitingDisconnection = false;
    Q_EMIT AllDisconnected();
}

// Polls beside the disconnection reports and stops as soon as one of them has cleared the flag. It
// ends the wait itself when neither host has an open connection or the retries are used up: 2
// retries give looks now and after one and two periods, the last of which finishes in any case.
void cRemoteConnectionManager::WhenDisconnected(int retriesLeft)
{
    if (!mAwaitingDisconnection)
        return;
    cNetworkConnection* network = cNetworkConnection::Published();
    // Uses the network pointer unchecked, so the condition below must test for a missing network
    // first; its short circuit keeps this from being called with null.
    const auto open = [network](const std::string& host) {
        return !host.empty() && network->GetConnectionIDFromHostName(host) != KVNet::cNoConnection;
    };
    // A closed connection whose report never came must not hold the cleanup.
    if (!network || retriesLeft <= 0 || (!open(mSurfaceHostName) && !open(mDedodUriHostName)))
    {
        if (retriesLeft <= 0)
            KV_ERR("No disconnection report: cleanup goes on");
        EmitAllDisconnected();
        return;
    }
    QTimer::singleShot(cRetryPeriodMs, this, [this, retriesLeft]() { WhenDisconnected(retriesLeft - 1); });
}

// The timers stop first, so no tick meets a deleted object, and the program detaches its remote
// scene managers before the net objects go. The host names stay, because DisconnectFromHosts needs
// them right afterwards.
void cRemoteConnectionManager::ClearupConnectionObjects()
{
    delete mTcpPingSocket;
    mTcpPingSocket = nullptr;
    mSyncScenesTimer.stop();
    mConnectionTimer.stop();
    mLinksLookTimer.stop();
    mStepTimer.stop();
    mSilenceTimer.stop();
    if (mProgram)
        mProgram->DetachRemoteSceneManagers();
    DeleteNetObjects();
}

void cRemoteConnectionManager::DeleteNetObjects()
{
    // Discovery callbacks run on the message-pump thread, hence the lock around the deletions.
    // Each pointer is set to null at once, since callbacks and other methods test it before they
    // use the object.
    cSyscallPollLocker lock;
    delete mRemoteOptionCardManager;
    mRemoteOptionCardManager = nullptr;
    delete mRemoteUserLoginManager;
    mRemoteUserLoginManager = nullptr;
    delete mMixerConfigurationRemoteConnection;
    mMixerConfigurationRemoteConnection = nullptr;
    delete mInputConfigurationRemoteConnection;
    mInputConfigurationRemoteConnection = nullptr;
    delete mSurfaceDiscoveryObject;
    mSurfaceDiscoveryObject = nullptr;
    delete mDedodUriDiscoveryObject;
    mDedodUriDiscoveryObject = nullptr;
}

// True means at least one close was asked for, so a report is worth waiting for. False covers no
// network, empty names and hosts without an open connection.
bool cRemoteConnectionManager::DisconnectFromHosts()
{
    cNetworkConnection* network = cNetworkConnection::Published();
    if (!network)
        return false;
    bool closed = false;
    for (const std::string* host : {&mSurfaceHostName, &mDedodUriHostName})
    {
        if (host->empty() || network->GetConnectionIDFromHostName(*host) == KVNet::cNoConnection)
            continue;
        network->DisconnectFromHost(*host);
        closed = true;
    }
    return closed;
}

void cRemoteConnectionManager::ReEnableSurpressedLocalLinks()
{
    const auto finish = [this]() {
        if (mRemoteParameterLinkManager)
            mRemoteParameterLinkManager->ReEnableSurpressedLocalLinks();
        LogUserIn(0);
        Q_EMIT SurpressedLocalLinksReEnabled();
    };
    // Both outcomes run the same steps; a builder that stays busy only adds a trace. Giving up
    // here would leave the local links off and the signal that ends this step unsent.
    WhenBuilderIdle("local links re-enabled", finish, [finish]() {
        KV_ERR("System builder still busy: local links re-enabled anyway");
        finish();
    });
}

void cRemoteConnectionManager::LogUserIn(UWORD user)
{
    if (!mProgram)
    {
        KV_ERR("UIManagerHolder null");
        return;
    }
    // A failed login is traced and nothing more; the caller carries on in each case.
    switch (mProgram->LogUserIn(user))
    {
    case iRemoteConnectionProgram::eNoUIManagerHolder:
        KV_ERR("UIManagerHolder null");
        break;
    case iRemoteConnectionProgram::eNoUIUserProfileManager:
        KV_ERR("UIUserProfileManager null");
        break;
    case iRemoteConnectionProgram::eProfileDone:
        break;
    }
}

// Takes back what an attempt changed: the busy-state link returns, editor mode is switched off and
// user zero gets the blank password value. The new state is set before the closing signal, so its
// slots find the manager unconnected.
void cRemoteConnectionManager::UnconnectedStateEntered()
{
    AssignBusyState(0);
    if (mShowRecallActivation)
        mShowRecallActivation->SetEditorMode(false, "", false);
    else
        KV_ERR("mShowRecallActivationManager should not be NULL!");
    SetConnectionState(eUnconnected);

    // The condition also does the work: evaluating it sets the password. The test for a missing
    // program must stay first, as it keeps the call from going through a null pointer.
    if (!mProgram ||
        mProgram->SetUserZeroPasswordValue(BlankPasswordValue()) == iRemoteConnectionProgram::eNoUIManagerHolder)
        KV_ERR("UIManagerHolder null");
    Q_EMIT UnconnectedStateEnteredSignal();
}

void cRemoteConnectionManager::ConnectedStateEntered()
{
    // Handed over before the state changes, so slots of ConnectionStateChanged already find the
    // units' connections known. The cleanup passes an empty set again.
    cYKBoxIdentificationBase::SetConnectedUnitConnections(mUnitConnections);
    SetConnectionState(eConnected);
    Q_EMIT ConnectedStateEnteredSignal();
}

// Lost comms, disconnection and low time to live.

void cRemoteConnectionManager::ConnectNetworkConnectionSignals()
{
    cNetworkConnection* network = cNetworkConnection::Published();
    if (!network)
        return;
    connect(network, &cNetworkConnection::LostComms, this, &cRemoteConnectionManager::HostLostComms,
            Qt::QueuedConnection);
    connect(network, &cNetworkConnection::UnitLowTTLWarning, this, &cRemoteConnectionManager::UnitLowTTLWarning,
            Qt::QueuedConnection);
    connect(network, &cNetworkConnection::ForeignData, this, &cRemoteConnectionManager::HostSentForeignData,
            Qt::QueuedConnection);
    // Passes the report on as this object's own signal, without the error details. The constructor
    // connected that signal as queued, so HostDisconnected runs later from the event loop and not
    // inside the network's emit.
    connect(network, &cNetworkConnection::ConnectionDisconnected, this,
            [this](UWORD connectionId, const std::string& hostName, bool, QAbstractSocket::SocketError) {
                Q_EMIT DisconnectedConnectionIdSignal(connectionId, hostName);
            });
}

// Matches a host that has gone against both names and, for each match, sets the failure text where
// it applies, clears the name and emits the given signal. One host can be both units and then
// gives both signals, the surface's first. The host must be passed as a copy, not as a reference
// to either member, since both may be cleared on the way.
cRemoteConnectionManager::sUnitsOnHost cRemoteConnectionManager::TellUnitsGone(
    const std::string& hostName, const QString& surfaceWhy, const QString& dedodUriWhy,
    void (cRemoteConnectionManager::*surfaceGone)(), void (cRemoteConnectionManager::*dedodUriGone)())
{
    sUnitsOnHost on;
    if (hostName.empty())
        return on;
    on.mSurface = hostName == mSurfaceHostName;
    on.mDedodUri = hostName == mDedodUriHostName;
    if (on.mSurface)
    {
        // Connected, the surface may go; the Tarvex may not.
        if (IsInState("Connecting"))
            SetConnectionFailureReason(StepFailureText(surfaceWhy.arg(UnitCalled(hostName))));
        // Cleared only after UnitCalled has used it for the text. A second event for this host
        // then matches nothing, and a following cleanup has no surface left to close.
        mSurfaceHostName.clear();
        mUnitName.clear();
        Q_EMIT(this->*surfaceGone)();
    }
    if (on.mDedodUri)
    {
        // Its surface's text, given while connecting, names the same unit.
        if ((IsInState("Connecting") && !on.mSurface) || IsInState("Connected"))
            SetConnectionFailureReason(StepFailureText(dedodUriWhy));
        mDedodUriHostName.clear();
        mUnitName.clear();
        Q_EMIT(this->*dedodUriGone)();
    }
    return on;
}

void cRemoteConnectionManager::HostLostComms(UWORD, std::string hostName)
{
    TellUnitsGone(hostName, QStringLiteral("lost contact with %1"), QStringLiteral("lost contact with the Tarvex"),
                  &cRemoteConnectionManager::SurfaceLostCommsSignal,
                  &cRemoteConnectionManager::DedodUriLostCommsSignal);
}

void cRemoteConnectionManager::HostDisconnected(UWORD, std::string hostName)
{
    const sUnitsOnHost on = TellUnitsGone(
        hostName, QStringLiteral("%1 closed the connection"), QStringLiteral("the Tarvex closed the connection"),
        &cRemoteConnectionManager::SurfaceDisconnected, &cRemoteConnectionManager::DedodUriDisconnected);
    if (!on.mSurface && !on.mDedodUri)
        return;
    // Told by the cleanup only, once: a unit that closes while connected
    // leads to a cleanup that finds nothing open and tells it itself.
    if (!mAwaitingDisconnection)
        return;
    // The name of the unit that closed is already empty, so only the other can still hold up the
    // cleanup. If one host was both units, both names are empty now and the wait ends here.
    const std::string& other = on.mSurface ? mDedodUriHostName : mSurfaceHostName;
    cNetworkConnection* network = cNetworkConnection::Published();
    if (other.empty() || !network || network->GetConnectionIDFromHostName(other) == KVNet::cNoConnection)
        EmitAllDisconnected();
}

// While the type is unknown the address could be either unit, so the text stays neutral. Call it
// before the surface's name is cleared; afterwards the same host would be called the Tarvex.
QString cRemoteConnectionManager::UnitCalled(const std::string& host) const
{
    if (mConnectionType == eUnknownConnection)
        return QStringLiteral("the unit");
    return host == mSurfaceHostName ? QStringLiteral("the surface") : QStringLiteral("the Tarvex");
}

void cRemoteConnectionManager::HostSentForeignData(UWORD connectionId)
{
    SentForeignData(connectionId, cForeignDataLookups);
}

// Turns the connection id into a host name, trying again after a pause while it has none.
// lookupsLeft includes the present look: 3 means now and two more, after which the report is
// dropped. The state is tested on each look, so an attempt that ended meanwhile is left alone.
void cRemoteConnectionManager::SentForeignData(UWORD connectionId, int lookupsLeft)
{
    cNetworkConnection* network = cNetworkConnection::Published();
    if (!network || !IsInState("Connecting"))
        return;
    const std::string host = network->GetHostNameFromConnectionID(connectionId);
    if (host.empty())
    {
        // A connection still being opened is listed once its opener has it.
        if (lookupsLeft > 1)
            QTimer::singleShot(cRetryPeriodMs, this,
                               [this, connectionId, lookupsLeft]() { SentForeignData(connectionId, lookupsLeft - 1); });
        return;
    }
    // Other connections of the program may also carry foreign data; only one of this attempt's
    // units can fail it.
    if (host != mSurfaceHostName && host != mDedodUriHostName)
        return;
    FailStep(QStringLiteral("%1 sent data that is not KVNet").arg(UnitCalled(host)));
}

void cRemoteConnectionManager::SilenceTimerFired()
{
    cNetworkConnection* network = cNetworkConnection::Published();
    // The timer ends itself on the first tick after the connecting step is over, so nobody has to
    // stop it on success.
    if (!network || !IsInState("ConnectingToUnit"))
    {
        mSilenceTimer.stop();
        return;
    }
    // Looping over pointers lets the body tell by address which name it holds. Without the skip, a
    // host that is both units would gain two seconds per tick.
    for (const std::string* host : {&mSurfaceHostName, &mDedodUriHostName})
    {
        // A surface that is its own Tarvex is one connection.
        if (host->empty() || (host == &mDedodUriHostName && mDedodUriHostName == mSurfaceHostName))
            continue;
        const UWORD id = network->GetConnectionIDFromHostName(*host);
        // The count rises only when the earlier tests have let the connection through, that is
        // while it is open and still waits for its first keep-alive. A new id starts at 0, so with
        // a limit of 5 the fifth one-second tick would end the attempt.
        if (id == KVNet::cNoConnection || !network->AwaitsFirstKeepAlive(id) ||
            ++mSilentSeconds[id] < cSilentUnitSeconds)
            continue;
        mSilenceTimer.stop();
        KV_UNIT_FAULT("%s sent no keep-alive in %d s: the connection attempt ends", host->c_str(), cSilentUnitSeconds);
        FailStep(QStringLiteral("%1 did not answer").arg(UnitCalled(*host)));
        return;
    }
}

void cRemoteConnectionManager::UnitLowTTLWarning(UWORD connectionId, bool low)
{
    cNetworkConnection* network = cNetworkConnection::Published();
    if (!network)
        return;
    // The warning arrives queued, so the connection may be gone by now; an empty name is then
    // ignored. A host that is both units is reported as the surface only.
    const std::string hostName = network->GetHostNameFromConnectionID(connectionId);
    if (hostName.empty())
        return;
    if (hostName == mSurfaceHostName)
        Q_EMIT SurfaceLowTTLWarning(low);
    else if (hostName == mDedodUriHostName)
        Q_EMIT DedodUriLowTTLWarning(low);
}

// Decides what the loss of a connection means for work in progress. Once an attempt has begun,
// losing the connection either discovery object identifies its unit by aborts everything; any
// other connection, and any loss while unconnected, lets the work go on.
cConnectionTerminatedBehaviourDelegate::eConnectionTerminatedBehaviour cRemoteConnectionManager::
    GetConnectionTerminatedBehaviour(UWORD connectionId)
{
    if (mConnectionState.load() == eUnconnected)
        return eKeepWorking;
    if (mDedodUriDiscoveryObject && mDedodUriDiscoveryObject->GetIdentificationConnectionId() == connectionId)
        return eAbortAll;
    if (mSurfaceDiscoveryObject && mSurfaceDiscoveryObject->GetIdentificationConnectionId() == connectionId)
        return eAbortAll;
    return eKeepWorking;
}
