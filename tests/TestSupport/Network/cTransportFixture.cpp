#include "TestSupport/Network/cTransportFixture.h"

#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/QT/cLostCommsReceiverController.h"
#include "KVNet/QT/cLostCommsReceiverWorker.h"
#include "KVNet/QT/cLostCommsSenderController.h"
#include "KVNet/QT/cLostCommsSenderWorker.h"
#include "KVNet/QT/cNetworkConnection.h"
#include "TestSupport/Network/cFakeUnit.h"

#include <QHostAddress>

void cTransportFixture::SetUp()
{
    cNetworkConnection::AllowInstanceOf(true);
    cNetworkConnection::InstallNetworkInitialiser();
    cRouterFixture::SetUp();
    mManager = cNetworkConnection::Published();
    ASSERT_NE(nullptr, mManager);
    mManager->SetLostCommsPeriods(0, 0);
    mManager->SetConnectTimeoutMs(3000);
    mManager->InitialiseLostComms();
}

void cTransportFixture::TearDown()
{
    if (mManager)
    {
        mManager->UninitialiseLostComms();
        cNetworkConnection::DeleteInstance();
    }
    SetNetworkInitialiser(nullptr);
    cRouterFixture::TearDown();
}

UWORD cTransportFixture::ConnectTo(cFakeUnit& unit)
{
    const quint16 port = unit.Listen();
    if (port == 0)
        return KVNet::cNoConnection;
    mManager->SetKVNetPort(port);
    return mManager->OutgoingRemoteConnection("127.0.0.1");
}

UBYTE cTransportFixture::TimeToLive(UWORD connectionId)
{
    cLostCommsReceiverWorker* worker = mManager->LostCommsReceiver()->Worker();
    UBYTE ttl = 0;
    QMetaObject::invokeMethod(
        worker, [&] { ttl = worker->TimeToLive(connectionId); }, Qt::BlockingQueuedConnection);
    return ttl;
}

void cTransportFixture::Age(int count)
{
    cLostCommsReceiverWorker* worker = mManager->LostCommsReceiver()->Worker();
    for (int i = 0; i < count; ++i)
        QMetaObject::invokeMethod(worker, &cLostCommsReceiverWorker::AgeTTL, Qt::BlockingQueuedConnection);
}

void cTransportFixture::SendKeepAlives()
{
    cLostCommsSenderWorker* worker = mManager->LostCommsSender()->Worker();
    QMetaObject::invokeMethod(worker, &cLostCommsSenderWorker::SendMessages, Qt::BlockingQueuedConnection);
}

bool cTransportFixture::WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    return cFakeUnit::WaitFor(
        [&] {
            Pump();
            return condition();
        },
        timeoutMs);
}
