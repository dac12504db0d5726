#include "cRemoteConnectionManagerFixture.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/QT/KVNetTransport.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "DedodUri/Core/Scenes/cShowRecallActivationManager.h"
#include "TestSupport/BuildPaths.h"
#include "TestSupport/Network/cNetnsPair.h"
#include "TestSupport/Network/cPeerProcess.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "ZEMCommon/Services/cSystemBuilderQirvo.h"
#include "ZEMEditor/RemoteConnection/cRemoteConnectionManager.h"

#include <QAbstractState>
#include <QState>
#include <QStateMachine>

cRemoteConnectionManagerFixture::cRemoteConnectionManagerFixture() = default;

cRemoteConnectionManagerFixture::~cRemoteConnectionManagerFixture() = default;

void cRemoteConnectionManagerFixture::SetUp()
{
    mWithBuilder = false;
    cTransportFixture::SetUp();
    ASSERT_NE(0, mClosedPort.Port());
    mManager->SetKVNetPort(mClosedPort.Port());
    mManager->SetConnectTimeoutMs(500);
    mConnection = std::make_unique<cRemoteConnectionManager>();
    mConnection->SetProgram(&mProgram);
    const auto* machine =
        mConnection->findChild<QStateMachine*>(QLatin1String(cRemoteConnectionManager::cStateMachineName));
    ASSERT_TRUE(machine);
    for (QAbstractState* state : machine->findChildren<QAbstractState*>())
        QObject::connect(state, &QAbstractState::entered, [this, state] { mEntered << state->objectName(); });
    {
        cSyscallPollLocker lock;
        SetSystemBuilder(new cSystemBuilderQirvo(eSystemBusyDeviceEditor, mConnection.get()));
        mBusyStatusManager = new cProbeObject(cSystemBuilderQirvo::cBusyStatusManagerName);
        mShowRecallActivation = new cShowRecallActivationManager(nullptr);
    }
    mConnection->SetShowRecallActivationManager(mShowRecallActivation);
    mLinks = std::make_unique<cLinkCommandRecorder>();
    mConnection->ConnectNetworkConnectionSignals();
    ASSERT_TRUE(WaitForState(QStringLiteral("Unconnected")));
}

void cRemoteConnectionManagerFixture::TearDown()
{
    mLinks.reset();
    // The network goes first: its last reports still find the manager.
    if (mManager)
    {
        mManager->UninitialiseLostComms();
        cNetworkConnection::DeleteInstance();
        mManager = nullptr;
    }
    mConnection.reset();
    {
        cSyscallPollLocker lock;
        delete mShowRecallActivation;
        delete mBusyStatusManager;
    }
    cTransportFixture::TearDown();
}

QSet<QString> cRemoteConnectionManagerFixture::ActiveLeaves() const
{
    QSet<QString> leaves;
    const auto* machine =
        mConnection->findChild<QStateMachine*>(QLatin1String(cRemoteConnectionManager::cStateMachineName));
    if (!machine)
        return leaves;
    const QSet<QAbstractState*> active = machine->configuration();
    for (QAbstractState* state : active)
    {
        bool hasActiveChild = false;
        for (QAbstractState* other : active)
            if (other->parentState() == state)
                hasActiveChild = true;
        if (!hasActiveChild)
            leaves.insert(state->objectName());
    }
    return leaves;
}

bool cRemoteConnectionManagerFixture::WaitForState(const QString& leaf, int timeoutMs)
{
    return WaitFor([&] { return IsIn(leaf); }, timeoutMs);
}

bool cRemoteConnectionManagerFixture::WaitForEntered(const QString& state, int mark, int timeoutMs)
{
    return WaitFor([&] { return mEntered.indexOf(state, mark) >= 0; }, timeoutMs);
}

cRemoteConnectionAcrossNamespacesFixture::cRemoteConnectionAcrossNamespacesFixture() = default;

cRemoteConnectionAcrossNamespacesFixture::~cRemoteConnectionAcrossNamespacesFixture() = default;

void cRemoteConnectionAcrossNamespacesFixture::SetUp()
{
    const QString refused = EnterNamespaceA(mNetns, mScope);
    if (!refused.isEmpty())
        GTEST_SKIP() << refused.toStdString();
    cRemoteConnectionManagerFixture::SetUp();
    mManager->SetKVNetPort(KVNetTransport::cTCPPort);
    mManager->SetConnectTimeoutMs(3000);
    // Discovery retries and answer time-outs run on ticks.
    QObject::connect(&mTicks, &QTimer::timeout, [] { Tick(); });
    mTicks.start(20);
}

void cRemoteConnectionAcrossNamespacesFixture::TearDown()
{
    mTicks.stop();
    if (mScope && mScope->IsEntered())
        cRemoteConnectionManagerFixture::TearDown();
    mSimulator.reset();
    mScope.reset();
    mNetns.reset();
}

bool cRemoteConnectionAcrossNamespacesFixture::StartSimulator(const QString& name, int bootStatus,
                                                              const QStringList& extra)
{
    mSimulator = std::make_unique<cPeerProcess>(BuildPath(REMOTE_UNIT_SIMULATOR));
    if (!mSimulator->Start(QStringList{QStringLiteral("--name"), name, QStringLiteral("--boot-status"),
                                       QString::number(bootStatus), QStringLiteral("--data"), mData.path()} +
                               extra,
                           mNetns->NamespaceB()))
        return false;
    return !mSimulator->WaitForLine(QStringLiteral("READY"), 8000).isEmpty();
}
