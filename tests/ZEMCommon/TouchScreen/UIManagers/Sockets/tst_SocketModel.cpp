// The sockets as the holder builds them: the I/O ports' sizes, which the
// option-card manager hears on the message pump, reach the sockets on the
// GUI thread, and none reaches a model that has gone; the holder builds the
// sockets before the patch tables are linked and lets them go first.

#include "SocketsFixture.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Protocol/UnitIdentificationProtocol.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cUnitTypeAnswer.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/Discovery/cSurfaceDiscoveryObject.h"
#include "ZEMCommon/TouchScreen/OptionCards/cOptionCard.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIOptionCardManager.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace
{
using SocketModel = cSocketsFixture;

// A MADI card (id 4), reported the way the message pump reports it.
constexpr UBYTE cMADICard = 4;
void ReportFromThePump(cUIOptionCardManager& cards, UBYTE slot)
{
    std::thread pump([&] {
        cSyscallPollLocker dispatch;
        cards.OptionCardIDReceived(slot, cMADICard);
    });
    pump.join();
}
} // namespace

TEST_F(SocketModel, PortSizesFromThePumpReachTheSocketsOnTheGUIThreadAndNeverAModelGone)
{
    cUIOptionCardManager cards;
    {
        cSyscallPollLocker dispatch;
        cards.OptionCardIDReceived(0, cMADICard);
    }
    auto model = std::make_unique<cSocketModel>(mPoints.get(), "", "", nullptr, &cards);
    cSocketManager* sockets = model->GetSocketManager();
    ASSERT_EQ(sockets->GetAllSockets().size(),
              cSocketManager::cNumberOfInputSockets + cSocketManager::cNumberOfOutputSockets);

    // A card reported before the model: sized at once.
    const int inputs = cards.GetOptionCard(0)->GetMaximumSupportedInputChannels();
    ASSERT_GT(inputs, 0);
    EXPECT_TRUE(sockets->GetIOPortInputSockets(0).value(inputs - 1)->Exists());

    std::vector<QThread*> threads;
    cSocket* first = sockets->GetIOPortInputSockets(3).value(0);
    ASSERT_NE(first, nullptr);
    ASSERT_FALSE(first->Exists());
    QObject listening;
    for (cSocket* socket : sockets->GetIOPortInputSockets(3))
        QObject::connect(socket, &cSocket::ExistsChanged, &listening,
                         [&threads] { threads.push_back(QThread::currentThread()); });
    ReportFromThePump(cards, 3);
    EXPECT_TRUE(threads.empty());
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return first->Exists();
    }));
    ASSERT_FALSE(threads.empty());
    EXPECT_TRUE(std::all_of(threads.begin(), threads.end(),
                            [](QThread* thread) { return thread == QCoreApplication::instance()->thread(); }));

    // A size still on its way when the model goes is dropped with it; the
    // cards tell it nothing more.
    ReportFromThePump(cards, 4);
    model.reset();
    QCoreApplication::processEvents();
    ReportFromThePump(cards, 3);
    QCoreApplication::processEvents();
}

namespace
{
class SocketModelInTheHolder : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cTemporaryDataRoot::UseSandboxedSettings();
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        cProjectUIUtility::SetConfigurationSource(&mConfiguration);
    }
    void TearDown() override
    {
        cUIManagerHolder::DeleteInstance();
        cProjectUIUtility::SetConfigurationSource(nullptr);
        cRouterFixture::TearDown();
    }

    cTemporaryDataRoot mRoot;
    cDefaultUIConfiguration mConfiguration;
};
} // namespace

TEST_F(SocketModelInTheHolder, TheSocketsAreBuiltBeforeThePatchTablesAreLinkedAndHearTheCards)
{
    cUIManagerHolder* holder = cUIManagerHolder::CreateInstance();
    cLinkCommandRecorder recorder;
    holder->InitialEnquiryComplete(sUnitAddress{"rack/", 3}, sUnitAddress{"desk/", 4});
    ASSERT_NE(holder->GetSocketModel(), nullptr);
    cSocketManager* sockets = holder->GetSocketModel()->GetSocketManager();
    EXPECT_EQ(sockets->GetAllSockets().size(),
              cSocketManager::cNumberOfInputSockets + cSocketManager::cNumberOfOutputSockets);
    const std::vector<std::string> lines = recorder.Lines();
    const auto at = [&](const std::string& start) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.rfind(start, 0) == 0; }) -
               lines.begin();
    };
    const char* tables = "rack/Channel Mapper 0x1149 -> Audio Send Receive Point Manager";
    // The expander sockets' links to the engine's status manager, made as they are built.
    EXPECT_LT(at("rack/Dedoduri Dravex Status Manager"), at(tables));
    EXPECT_LT(at(tables), std::ptrdiff_t(lines.size()));

    ReportFromThePump(*holder->GetUIOptionCardManager(), 4);
    cSocket* first = sockets->GetIOPortOutputSockets(4).value(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(WaitUntil([&] {
        QCoreApplication::processEvents();
        return first->Exists();
    }));
}

// The sockets the connected units' models have: a small surface (6 analogue
// and 2 digital inputs and outputs) and a 48-input engine rack, as their
// discovery objects learnt them.
TEST_F(SocketModelInTheHolder, TheSocketsExistAsTheConnectedUnitsModelsHaveThem)
{
    cUnitTypeAnswer engine("YK Box Identification", "ZEMFenvelDedoduri V1.52 - Rev. 35214");
    cUnitTypeAnswer surface("Surface Identification", "BrevixSurface V1.52 - Rev. 35214");
    struct sUnits
    {
        ~sUnits()
        {
            // The holder's bank model holds the surface's model.
            cUIManagerHolder::DeleteInstance();
            cSurfaceDiscovery::DeleteInstance();
            cDiscovery::DeleteInstance();
        }
    } units;
    cDiscovery::Instance()->Connect("", nullptr, false);
    cSurfaceDiscovery::Instance()->Connect("", nullptr);
    ASSERT_TRUE(WaitUntil([] {
        Tick();
        return cDiscovery::Instance()->GetDedodUriDiscoveryObject()->GetUnitType() == eUnitTypeFenvelTarvex &&
               cSurfaceDiscovery::Instance()->GetSurfaceDiscoveryObject()->GetUnitType() == eUnitTypeBrevixSurface;
    }));

    cUIManagerHolder::CreateInstance()->InitialEnquiryComplete("", "");
    const cSocketManager* sockets = cUIManagerHolder::Instance()->GetSocketModel()->GetSocketManager();
    const auto exist = [](const QList<cSocket*>& list) {
        std::string marks;
        for (const cSocket* socket : list)
            marks += socket->Exists() ? '1' : '0';
        return marks;
    };
    EXPECT_EQ(exist(sockets->GetInputSockets(cSocket::LOC_SURFACE_LOCAL)), "111111001100");
    EXPECT_EQ(exist(sockets->GetOutputSockets(cSocket::LOC_SURFACE_LOCAL)), "11111100110000");
    EXPECT_EQ(exist(sockets->GetInputSockets(cSocket::LOC_TARVEX_LOCAL)), std::string(48, '1') + std::string(16, '0'));
    EXPECT_EQ(exist(sockets->GetOutputSockets(cSocket::LOC_TARVEX_LOCAL)), std::string(24, '1') + std::string(8, '0'));
}
