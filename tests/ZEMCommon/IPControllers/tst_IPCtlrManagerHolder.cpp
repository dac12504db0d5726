/*
 * Tests a holder that owns two kinds of IP controller managers, 16 of each, and routes requests to
 * them by a kind byte and an index byte. The fixture builds storage, holder and a probe object on
 * the router. Tests then post numbered requests in the probe's name, pump the router, and read the
 * effect from the manager or from the messages the probe received. Status reports need a tick as
 * well as a pump. The probe keeps what it receives through a test, so counts add up unless a test
 * clears them or remembers a starting size.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cNetworkLayer.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRecordingNetworkLayer.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/IPControllers/cIPCtlrManagerHolder.h"
#include "ZEMCommon/IPControllers/cTestIPSoftSettingFactory.h"
#include "ZEMCommon/Scenes/SceneSafeRecallFilters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace IPCtlrHolderTests
{
// Counts the configuration calls that reach a manager. A mixer change adds 10 when pending and 1
// when not, so a single pending call reads 10 and a single final one reads 1.
class cManager : public cIPCtlrManagerBase
{
public:
    using cIPCtlrManagerBase::cIPCtlrManagerBase;
    void MixerConfigurationChanged(bool pending) override { mMixerChanges += pending ? 10 : 1; }
    void InputConfigurationChanged() override { ++mInputChanges; }
    const char* GetMeteringRepeaterName() override { return "Metering Repeater"; }
    int mMixerChanges = 0;
    int mInputChanges = 0;
};

class cHolder : public cIPCtlrManagerHolderBase
{
public:
    // Fills every slot before any test runs. Names count from 1 while slots count from 0, so kind
    // 0, index 0 is "Test Lumbra Manager 01". Each manager gets its layers before the holder takes
    // ownership of it, and keeps working on the caller's storage, which must outlive the holder.
    cHolder(cNonVolatileStorageManager& storage, const cSoftSettingFactoryBase& factory)
        : cIPCtlrManagerHolderBase("Test IP Ctlr Manager Holder")
    {
        for (int kind = 0; kind < 2; ++kind)
        {
            for (UBYTE i = 0; i < cManagersPerType; ++i)
            {
                char name[64];
                std::snprintf(name, sizeof(name), kind == 0 ? "Test Lumbra Manager %02d" : "Test Fennix Manager %02d",
                              i + 1);
                const auto type = static_cast<eIPControllerManagerType>(kind);
                auto manager = std::make_unique<cManager>(name, "Test", type, i, storage);
                manager->SetupLayers(nullptr, factory);
                SetManager(type, i, std::move(manager));
            }
        }
    }
    ~cHolder() override { DeleteManagers(); }
    cManager& Manager(int kind, UBYTE index)
    {
        // The downcast holds because the constructor puts nothing but cManager objects into the
        // slots. The result is dereferenced unchecked, so pass kind 0 or 1 and an index below 16.
        return static_cast<cManager&>(*GetIPCtlrManager(static_cast<eIPControllerManagerType>(kind), index));
    }
};

// Builds the start of a request: one byte of kind, one byte of index, then the request's own
// fields. It checks no ranges, which lets tests address slots that do not exist.
QByteArray Slot(int kind, int index, const QByteArray& rest = QByteArray())
{
    QByteArray bytes;
    bytes.append(char(kind));
    bytes.append(char(index));
    return bytes + rest;
}

// The extra 1 takes in the terminating zero, which the requests need to find the end of a text:
// "abc" becomes 4 bytes.
QByteArray SlotText(const char* text)
{
    return QByteArray(text, int(std::strlen(text)) + 1);
}
} // namespace IPCtlrHolderTests

class IPCtlrManagerHolder : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // A fatal failure here leaves SetUp early and skips the test body. TearDown still runs,
        // and resetting the empty pointers is harmless.
        ASSERT_TRUE(mFolder.isValid());
        mStorage = std::make_unique<cNonVolatileStorageManager>(mFolder.filePath("Holder.sram"), 0x80000, false, true);
        mHolder = std::make_unique<IPCtlrHolderTests::cHolder>(*mStorage, mFactory);
        mProbe = std::make_unique<cProbeObject>("IP Holder Probe", 40);
        Pump();
        // The first tick reports every slot once (their storage was new).
        Tick();
    }
    void TearDown() override
    {
        // The order matters: the managers inside the holder were built on the storage, so the
        // holder goes first, and all three go before the router fixture is taken down.
        mProbe.reset();
        mHolder.reset();
        mStorage.reset();
        cRouterFixture::TearDown();
    }
    // Posts to the holder with the probe as sender and pumps, so effects and answers can be
    // checked on return. Connection 0 stands for a local asker; another number makes the request
    // appear to come from that connection.
    void Request(UWORD method, const QByteArray& payload, UWORD connection = 0)
    {
        Post(mHolder->GetHandle(), method, reinterpret_cast<const unsigned char*>(payload.constData()), payload.size(),
             mProbe->GetHandle(), connection);
        Pump();
    }
    static QByteArray Payload(const cKVNetMessage& message)
    {
        // The explicit length keeps zero bytes inside the message; building from the pointer alone
        // would stop at the first one.
        return QByteArray(reinterpret_cast<const char*>(message.Data()), message.mLength);
    }

    QTemporaryDir mFolder;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cTestIPSoftSettingFactory mFactory;
    std::unique_ptr<IPCtlrHolderTests::cHolder> mHolder;
    std::unique_ptr<cProbeObject> mProbe;
};

TEST_F(IPCtlrManagerHolder, RequestsReachTheirSlot)
{
    using namespace IPCtlrHolderTests;
    // Requests 256, 258 and 260 set the host name, network settings and unit name; 257, 259 and
    // 261 read them back in that order. Slot (1, 15) is the very last one, which would show an
    // index mix-up between the kinds.
    Request(256, Slot(1, 15, SlotText("desk-right")));
    EXPECT_STREQ("desk-right", mHolder->Manager(1, 15).GetTargetHostName());
    Request(257, Slot(1, 15));
    auto replies = mProbe->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(1u, replies.size());
    EXPECT_EQ(SlotText("desk-right"), Payload(replies.back()));

    // Not connected to a unit: the name is kept here, cut to 16.
    Request(260, Slot(0, 2, SlotText("A Name Longer Than Sixteen")));
    EXPECT_STREQ("A Name Longer Th", mHolder->Manager(0, 2).GetUnitName());
    Request(261, Slot(0, 2));
    replies = mProbe->ReceivedWith(M_REPLY_OK);
    EXPECT_EQ(SlotText("A Name Longer Th"), Payload(replies.back()));

    // The first byte switches DHCP on and the next four are the address, highest byte first: 10,
    // 0, 0, 9 gives 0x0A000009. The other eight are checked by the round trip through request 259.
    const char network[13] = {1, 10, 0, 0, 9, char(255), 0, 0, 0, 10, 0, 0, 1};
    Request(258, Slot(0, 4, QByteArray(network, 13)));
    EXPECT_TRUE(mHolder->Manager(0, 4).GetDHCP());
    EXPECT_EQ(0x0A000009u, mHolder->Manager(0, 4).GetIPAddress());
    Request(259, Slot(0, 4));
    replies = mProbe->ReceivedWith(M_REPLY_OK);
    EXPECT_EQ(QByteArray(network, 13), Payload(replies.back()));

    // Raised from its default so that the reset by request 262 shows: the layers return to 1 and
    // the host name is emptied.
    mHolder->Manager(1, 15).SetAndInformNumberOfLayers(3);
    Request(262, Slot(1, 15));
    EXPECT_STREQ("", mHolder->Manager(1, 15).GetTargetHostName());
    EXPECT_EQ(1, mHolder->Manager(1, 15).GetNumberOfLayers());
}

TEST_F(IPCtlrManagerHolder, InvalidSlotsAndShortRequestsChangeNothing)
{
    using namespace IPCtlrHolderTests;
    cTraceCapture capture;
    // Indexes run from 0 to 15, so 16 is the first one out of range. The failure answer carries no
    // data.
    Request(259, Slot(1, 16));
    EXPECT_TRUE(capture.Contains("Index out of range"));
    auto fails = mProbe->ReceivedWith(M_REPLY_FAIL);
    ASSERT_EQ(1u, fails.size());
    EXPECT_EQ(0, fails[0].mLength);
    // Kind 2 is one past the last kind. The count is 2 because the failure from the request above
    // is still held by the probe.
    Request(261, Slot(2, 0));
    EXPECT_EQ(2u, mProbe->ReceivedWith(M_REPLY_FAIL).size());
    // No answer for an invalid slot's host name.
    Request(257, Slot(0, 16));
    EXPECT_TRUE(mProbe->ReceivedWith(M_REPLY_OK).empty());

    // A marker value: had the reset for unknown kind 2 landed on slot (0, 0), the 3 layers would
    // have gone back to 1.
    mHolder->Manager(0, 0).SetAndInformNumberOfLayers(3);
    {
        cTraceCapture reset;
        Request(262, Slot(2, 0));
        EXPECT_TRUE(reset.Contains("Unknown IP Type"));
    }
    EXPECT_EQ(3, mHolder->Manager(0, 0).GetNumberOfLayers());

    // Fields that are not all there: a slot cut short, a text without its
    // end, network settings one byte short.
    Request(256, QByteArray(1, 0));
    Request(256, Slot(0, 0, QByteArray("abc", 3)));
    // Twelve bytes where 13 are needed. The first is 1, so DHCP would be switched on if the short
    // request were accepted.
    Request(258, Slot(0, 0, QByteArray(12, 1)));
    EXPECT_STREQ("", mHolder->Manager(0, 0).GetTargetHostName());
    EXPECT_FALSE(mHolder->Manager(0, 0).GetDHCP());
}

// Answers to an asker on another unit go back on its connection, to it, from
// the holder; answers to a local asker stay here.
TEST_F(IPCtlrManagerHolder, AnswersGoToTheAskerOnItsOwnConnection)
{
    using namespace IPCtlrHolderTests;
    cInstalledRecordingNetwork network(1);

    // Each row is a reading request and the answer expected for it. Request 257 appears with a
    // valid slot only, since a bad slot gets no answer there.
    const struct
    {
        UWORD mMethod;
        QByteArray mPayload;
        UWORD mAnswer;
    } questions[] = {
        {257, Slot(1, 15), M_REPLY_OK},  {259, Slot(0, 4), M_REPLY_OK},    {261, Slot(0, 2), M_REPLY_OK},
        {259, Slot(2, 0), M_REPLY_FAIL}, {261, Slot(0, 16), M_REPLY_FAIL},
    };
    for (const auto& question : questions)
    {
        SCOPED_TRACE(question.mMethod);
        network.mSent.clear();
        mProbe->ClearReceived();
        Request(question.mMethod, question.mPayload, 7);
        // Fatal on purpose, because the lines below read element 0.
        ASSERT_EQ(network.mSent.size(), 1u);
        EXPECT_EQ(network.mSent[0].mConnectionId, 7);
        EXPECT_EQ(network.mSent[0].mDestination, mProbe->GetHandle());
        EXPECT_EQ(network.mSent[0].mSource, mHolder->GetHandle());
        EXPECT_EQ(network.mSent[0].mMethod, question.mAnswer);
        EXPECT_TRUE(mProbe->Received().empty()) << "nothing for a local object";

        // The same question asked locally. The recorded messages are not cleared in between, so a
        // size still at 1 means nothing more went out.
        Request(question.mMethod, question.mPayload);
        EXPECT_EQ(network.mSent.size(), 1u) << "a local asker's answer stays here";
        EXPECT_EQ(mProbe->ReceivedWith(question.mAnswer).size(), 1u);
    }
}

TEST_F(IPCtlrManagerHolder, ChangesOnlyFromThisSystemOrItsUnit)
{
    using namespace IPCtlrHolderTests;
    cTraceCapture capture;
    // Two layers differ from the reset value of 1, so a reset let through from connection 7 would
    // be noticed.
    mHolder->Manager(0, 1).SetAndInformNumberOfLayers(2);
    Request(256, Slot(0, 1, SlotText("elsewhere")), 7);
    Request(260, Slot(0, 1, SlotText("elsewhere")), 7);
    Request(262, Slot(0, 1), 7);
    const char network[13] = {1};
    Request(258, Slot(0, 1, QByteArray(network, 13)), 7);
    EXPECT_STREQ("", mHolder->Manager(0, 1).GetTargetHostName());
    EXPECT_STREQ("", mHolder->Manager(0, 1).GetUnitName());
    EXPECT_FALSE(mHolder->Manager(0, 1).GetDHCP());
    EXPECT_EQ(2, mHolder->Manager(0, 1).GetNumberOfLayers());
    EXPECT_TRUE(capture.Contains("request 256 from connection 7 refused"));
    EXPECT_TRUE(capture.Contains("request 262 from connection 7 refused"));
    // The other connection's fault, not an error of this program.
    EXPECT_TRUE(capture.Logged("request 262 from connection 7 refused", EventLogger::eEvent));
    EXPECT_EQ(capture.CountPrinted("ERROR"), 0) << capture.Printed();
}

TEST_F(IPCtlrManagerHolder, StatusOfEachSlotOncePerTickLumbraFirst)
{
    using namespace IPCtlrHolderTests;
    // A new subscriber gets the slot's status at once: 4 bytes when both texts are empty.
    Subscribe(*mHolder, *mProbe, PARAMETER_BASE + 0, PARAMETER_BASE + 3, true);
    // A slot's status parameter is PARAMETER_BASE + kind * 16 + index, so 16 + 1 is Fennix index
    // 1. The third argument is the method under which the probe receives the reports.
    Subscribe(*mHolder, *mProbe, PARAMETER_BASE + 1, PARAMETER_BASE + 16 + 1, true);
    ASSERT_EQ(1u, mProbe->ReceivedWith(PARAMETER_BASE + 0).size());
    EXPECT_EQ(QByteArray(4, '\0'), Payload(mProbe->ReceivedWith(PARAMETER_BASE + 0)[0]));

    // Fennix 1 changes first, Lumbra 3 after; in the tick Lumbra is reported first.
    mHolder->Manager(1, 1).SetAndInformUnitName("Fennix");
    mHolder->Manager(0, 3).SetAndInformUnitName("Lumbra");
    // Two changes of one slot before a tick give a single report, holding the latest name.
    mHolder->Manager(0, 3).SetAndInformUnitName("Lumbra 3");
    const size_t before = mProbe->Received().size();
    Tick();
    std::vector<UWORD> methods;
    for (size_t i = before; i < mProbe->Received().size(); ++i)
        methods.push_back(mProbe->Received()[i].mMethod);
    EXPECT_EQ((std::vector<UWORD>{PARAMETER_BASE + 0, PARAMETER_BASE + 1}), methods);
    // Two zero bytes, an empty text and the unit name, both texts zero-terminated: 2 + 1 + 9 = 12
    // bytes.
    const QByteArray expected = QByteArray(2, '\0') + SlotText("") + SlotText("Lumbra 3");
    EXPECT_EQ(expected, Payload(mProbe->ReceivedWith(PARAMETER_BASE + 0).back()));
    // Nothing changed since the last tick, so the total stays at the two reports already counted.
    Tick();
    EXPECT_EQ(before + 2, mProbe->Received().size());
}

// While no manager's status changes the holder is off the message pump's
// tick list; a change puts it back and is reported on that tick.
TEST_F(IPCtlrManagerHolder, RestsFromTheTicksUntilAManagersStatusChanges)
{
    Subscribe(*mHolder, *mProbe, PARAMETER_BASE + 1, PARAMETER_BASE + 16 + 1, true);
    Tick();
    Tick();
    EXPECT_FALSE(gRegistryRouter->IsTicked(mHolder.get()));
    const size_t before = mProbe->Received().size();
    mHolder->Manager(1, 1).SetAndInformUnitName("Fennix");
    Tick();
    EXPECT_EQ(before + 1, mProbe->Received().size());
    Tick();
    Tick();
    EXPECT_FALSE(gRegistryRouter->IsTicked(mHolder.get()));
}

TEST_F(IPCtlrManagerHolder, ConfigurationLinkingAndRecallFilterReachEveryManager)
{
    using namespace IPCtlrHolderTests;
    mHolder->MixerConfigurationChanged(true);
    mHolder->InputConfigurationChanged();
    mHolder->SetLocalDeviceLinking(false);
    sIPControllersSceneSafeRecallFilter filter;
    // The filter is one flat list, 16 entries per kind: entry 2 is Lumbra index 2 and entry 16 + 5
    // is Fennix index 5.
    filter.mController[2] = true;
    filter.mController[16 + 5] = true;
    mHolder->SetRecallFilter(filter);
    for (int kind = 0; kind < 2; ++kind)
    {
        for (UBYTE i = 0; i < 16; ++i)
        {
            cManager& manager = mHolder->Manager(kind, i);
            // 10 means one call with pending set; a missed or repeated call would give 0 or 20.
            EXPECT_EQ(10, manager.mMixerChanges);
            EXPECT_EQ(1, manager.mInputChanges);
            EXPECT_FALSE(manager.GetLocalDeviceLinking());
        }
    }
    // A recall-filtered slot ignores a recalled status (method 14).
    Post(mHolder->Manager(0, 3).GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, mProbe->GetHandle());
    Pump();
    const auto replies = mProbe->ReceivedWith(M_REPLY_OK);
    ASSERT_EQ(1u, replies.size());
    QByteArray status = Payload(replies[0]);
    ASSERT_GT(status.size(), 6);
    // Byte 5 of the stored status is the brightness level. The size check above guarantees that it
    // exists.
    status[5] = 4;
    // The same status goes straight to both managers. Filtered slot 2 keeps its level of 2, while
    // unfiltered slot 3 takes the 4, proving that the message itself works.
    for (UBYTE slot : {2, 3})
        Post(mHolder->Manager(0, slot).GetHandle(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED,
             reinterpret_cast<const unsigned char*>(status.constData()), status.size());
    Pump();
    EXPECT_EQ(2, mHolder->Manager(0, 2).GetBrightnessLevel());
    EXPECT_EQ(4, mHolder->Manager(0, 3).GetBrightnessLevel());
}
