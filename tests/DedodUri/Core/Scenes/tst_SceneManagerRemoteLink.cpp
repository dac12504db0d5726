// The engine's scene manager linked to its namesake on a unit as the
// program's remote links join them (the update status both ways, synced): a
// status from the unit is relayed to the manager's other subscribers and
// never handed back to the unit.

#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Scenes/cZEMDedodUriSceneManager.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "TestSupport/Network/cFakeUnit.h"
#include "TestSupport/Network/cTransportFixture.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace SceneManagerRemoteLinkTesting
{
constexpr UWORD cUnitManager = 0x0203;
constexpr UWORD cUpdateStatus = SceneManagerProtocol::P_UPDATE_STATUS;
constexpr UWORD cOverallStatus = cSceneManager::OVERALL_UPDATE_STATUS_PARAMETER;

class cConfiguration : public iMixerConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override
    {
        return sMixerConfigurationSettings::Default();
    }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return {}; }
};
} // namespace SceneManagerRemoteLinkTesting

class SceneManagerRemoteLink : public cTransportFixture
{
protected:
    void SetUp() override
    {
        using namespace SceneManagerRemoteLinkTesting;
        cTransportFixture::SetUp();
        ASSERT_TRUE(mScenes.isValid());
        mStorage = std::make_unique<cZEMSceneStorageManager>(mScenes.path());
        mManager = std::make_unique<cZEMDedodUriSceneManager>(SceneManagerProtocol::cName, nullptr, *mStorage,
                                                              &mConfiguration);
        mClient = std::make_unique<cProbeObject>("Update Status Client", 16);
        Subscribe(*mManager, *mClient, cUpdateStatus, cUpdateStatus);
        Subscribe(*mManager, *mClient, cOverallStatus, cOverallStatus);
        mUnit.AddObject(QString::fromLatin1(SceneManagerProtocol::cName), cUnitManager, 13);
        mConnection = ConnectTo(mUnit);
        ASSERT_NE(mConnection, KVNet::cNoConnection);
        // The unit's manager is the source, the program's the destination,
        // both ways, synced: the link of the program's remote scene links.
        // The unit's answer to the sync comes through the program's manager
        // to its client too: a test starts once it has.
        CreateAssignmentsUtility((std::string("127.0.0.1/") + SceneManagerProtocol::cName).c_str(), cUpdateStatus,
                                 SceneManagerProtocol::cName, cUpdateStatus, true, 0, 1);
        ASSERT_TRUE(WaitFor([&] {
            Tick();
            return mUnit.SubscriberCount(cUnitManager, cUpdateStatus - PARAMETER_BASE) == 1 &&
                   mManager->GetNumberOfInformListItems(cUpdateStatus) == 2 &&
                   !mClient->ReceivedWith(cUpdateStatus).empty() && !mClient->ReceivedWith(cOverallStatus).empty();
        }));
    }
    void TearDown() override
    {
        mClient.reset();
        mManager.reset();
        mStorage.reset();
        cTransportFixture::TearDown();
    }

    cTraceCapture mTrace{false};
    SceneManagerRemoteLinkTesting::cConfiguration mConfiguration;
    QTemporaryDir mScenes;
    std::unique_ptr<cZEMSceneStorageManager> mStorage;
    std::unique_ptr<cZEMDedodUriSceneManager> mManager;
    std::unique_ptr<cProbeObject> mClient;
    cFakeUnit mUnit{QStringLiteral("Stage Rack")};
    UWORD mConnection = KVNet::cNoConnection;
};

// The unit's manager relays a status of one of its clients: the program's
// manager keeps it for the connection and passes it on, on parameters 9 and
// 10, to its own subscriber, and sends nothing back to the unit (which, a real
// manager, would relay it back again, for ever).
TEST_F(SceneManagerRemoteLink, AStatusFromTheUnitIsRelayedHereAndNotSentBack)
{
    using namespace SceneManagerRemoteLinkTesting;
    mClient->ClearReceived();
    const std::size_t before = mUnit.Received().size();
    cKVNetMessage status(1);
    status.mDestination = mManager->GetHandle();
    status.mSource = cUnitManager;
    status.mMethod = cUpdateStatus;
    status.SetDataBufferUBYTE(0, 1);
    mUnit.SendMessage(status);
    ASSERT_TRUE(WaitFor([&] {
        Tick();
        return !mClient->ReceivedWith(cOverallStatus).empty();
    }));
    ASSERT_EQ(mClient->ReceivedWith(cUpdateStatus).size(), 1u);
    EXPECT_EQ(mClient->ReceivedWith(cUpdateStatus)[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(mClient->ReceivedWith(cOverallStatus)[0].GetDataBufferUBYTE(0), 1);
    EXPECT_EQ(mManager->OverallUpdateStatus(), 1);

    // Anything sent back went before a find asked of the unit on the same
    // connection afterwards: once the find is answered, it has arrived.
    cKVNetMessage& find = mClient->mOutMessage;
    find.mConnectionId = mConnection;
    find.mDestination = KVNet::cRouterHandle;
    find.mSource = mClient->GetHandle();
    find.mMethod = M_REG_FIND_OBJECT;
    find.SetLength(UWORD(std::strlen(SceneManagerProtocol::cName) + 1));
    find.SetDataBufferString(0, SceneManagerProtocol::cName);
    SyscallSendMessage(find);
    ASSERT_TRUE(WaitFor([&] {
        Tick();
        return !mClient->ReceivedWith(M_REPLY_OK).empty();
    }));
    std::size_t echoed = 0;
    const std::vector<cKVNetMessage> received = mUnit.Received();
    for (std::size_t i = before; i < received.size(); ++i)
        if (received[i].mMethod == cUpdateStatus || received[i].mMethod == cOverallStatus)
            ++echoed;
    EXPECT_EQ(echoed, 0u);
}
