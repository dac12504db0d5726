#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Scenes/cSceneSafeManager.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Scenes/cSurfaceSceneSafeManager.h"
#include "Surface/Protocol/SurfaceScenesProtocol.h"
#include "ZEMCommon/Discovery/cDedodUriDiscoveryObject.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cDispatchLockHolder.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/SafesFixtureModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeNetObject.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace SafesTypes;
using namespace SafesFixture;

static_assert(SurfaceScenesProtocol::SceneSafes::P_ALL_SAFES == cSurfaceSceneSafeManager::P_ALL_SAFES,
              "the surface safes' parameter as its manager numbers it");

namespace
{
using tNet = cUISceneSafeNetObject;

// The process's styles without its discovery.
struct sNoDiscovery : cProcessStyles
{
    cDiscovery* EngineDiscoveryIfMade() const override { return nullptr; }
    cSurfaceDiscovery* SurfaceDiscoveryIfMade() const override { return nullptr; }
};

// The engine's and the surface's safes managers on storage files, and the
// user interface's object over a tree of fixture cells.
class UISceneSafeNetObject : public cRouterFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.isValid());
        cRouterFixture::SetUp();
        mEngineStorage =
            std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("Engine.sram"), 0x20000, false, true);
        mSurfaceStorage =
            std::make_unique<cNonVolatileStorageManager>(mRoot.filePath("Surface.sram"), 0x4000, false, true);
        mEngine = std::make_unique<cSceneSafeManager>(SceneManagerProtocol::cSafesManagerName, *mEngineStorage);
        mSurface =
            std::make_unique<cSurfaceSceneSafeManager>(SurfaceScenesProtocol::cSceneSafeManagerName, *mSurfaceStorage);
        Settle();
        // The engine manager fits its safes to its own configuration; the
        // cells follow the same one.
        mTree.mManager.MixerConfigChanged(mEngine->Safes().mMixerConfiguration);
    }
    void TearDown() override
    {
        mSecond.reset();
        mNet.reset();
        mSurface.reset();
        mEngine.reset();
        Settle();
        mSurfaceStorage.reset();
        mEngineStorage.reset();
        cRouterFixture::TearDown();
    }
    static void Settle()
    {
        for (int i = 0; i < 6; ++i)
        {
            Pump();
            SettleSafes();
        }
    }
    void Build()
    {
        mNet = std::make_unique<tNet>(tNet::cObjectName, &mTree.mManager, mStyles, gSystemBuilder);
        mNet->CreateAssignments();
        Settle();
    }
    // A part as the engine manager takes it: the filter's bytes of that part.
    static std::vector<UBYTE> Part(const cDedodUriSceneSafesOrRecallFilter& filter, int part)
    {
        cKVNetMessage message;
        filter.AddAreaToKVNetMessage(part, message);
        return std::vector<UBYTE>(message.Data(), message.Data() + message.mLength);
    }
    static std::vector<UBYTE> SurfacePart(const cSurfaceSceneSafesOrRecallFilter& filter)
    {
        cKVNetMessage message(cSurfaceSceneSafesOrRecallFilter::cMessageLength);
        UWORD position = 0;
        filter.AddSceneSafesOrRecallFilterToKVNetMessage(message, position);
        return std::vector<UBYTE>(message.Data(), message.Data() + message.mLength);
    }
    static void PostTo(const cNetObject& object, UWORD method, const std::vector<UBYTE>& payload)
    {
        Post(object.GetHandle(), method, payload.data(), int(payload.size()));
        Settle();
    }
    cSceneSafeCell& MainOn() { return mTree.Cell(eInputSafeColumnType::MainOn, 0, eInputSafeRowType(0), 5); }
    cSceneSafeCell& Trim() { return mTree.Cell(eInputSafeColumnType::Trim, 0, eInputSafeRowType(1), 12); }
    cSceneSafeCell& RightPage()
    {
        return mTree.Cell(eOtherSafeColumnType::Column1, 0, eOtherSafeRowType::SoftRotariesRightPage, 1);
    }
    cSceneSafeCell& DCAName() { return mTree.Cell(eDCASafeColumnType::NameColour, 0, eDCASafeRowType::DCA, 23); }

    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mEngineStorage;
    std::unique_ptr<cNonVolatileStorageManager> mSurfaceStorage;
    std::unique_ptr<cSceneSafeManager> mEngine;
    std::unique_ptr<cSurfaceSceneSafeManager> mSurface;
    sSafesTree mTree;
    const cProcessStyles mStyles{};
    std::unique_ptr<tNet> mNet;
    std::unique_ptr<tNet> mSecond;
};
} // namespace

// Linked to managers that hold safes, the object shows them: the engine's
// parts come first (4096 to 4102), then the surface's filter.
// What it reads of the engine's discovery (its configuration and the unit's
// name) comes from the copy the discovery publishes: the reads return while
// the message-pump thread holds the dispatch lock.
TEST_F(UISceneSafeNetObject, ReadsTheEnginesDiscoveryWithoutWaitingForTheDispatchLock)
{
    cDiscovery::Instance()->Connect("Stage", nullptr, false);
    const cDedodUriDiscoveryObject* engine = cDiscovery::Instance()->GetDedodUriDiscoveryObject();
    ASSERT_NE(engine, nullptr);
    sMixerConfigurationSettings mixer;
    std::string name;
    {
        cDispatchLockHolder pump;
        mixer = tNet::EngineMixer(mStyles);
        name = tNet::EngineManagerName(mStyles);
        EXPECT_TRUE(pump.Release()) << "a read waited for the dispatch lock";
    }
    EXPECT_EQ(name, std::string("Stage/") + SceneManagerProtocol::cSafesManagerName);
    // Styles that know no discovery: no engine, whatever the process's has.
    const sNoDiscovery none{};
    EXPECT_EQ(tNet::EngineManagerName(none), SceneManagerProtocol::cSafesManagerName);
    EXPECT_FALSE(tNet::EngineMixer(none) != sMixerConfigurationSettings());
    {
        cSyscallPollLocker lock;
        EXPECT_FALSE(mixer != engine->GetMixerConfiguration());
    }
    cDiscovery::DeleteInstance();
    EXPECT_EQ(tNet::EngineManagerName(mStyles), SceneManagerProtocol::cSafesManagerName);
}

TEST_F(UISceneSafeNetObject, ShowsTheManagersSafesOnceLinked)
{
    cDedodUriSceneSafesOrRecallFilter engine = mEngine->Safes();
    engine.mInputs[5].mMainOn = true;
    PostTo(*mEngine, SceneManagerProtocol::Safes::P_INPUT_AREA, Part(engine, 0));
    cSurfaceSceneSafesOrRecallFilter surface;
    surface.mSoftRotaries.mSettingsPage[1] = true;
    PostTo(*mSurface, SurfaceScenesProtocol::SceneSafes::P_ALL_SAFES, SurfacePart(surface));
    ASSERT_TRUE(mEngine->Safes().mInputs[5].mMainOn);

    Build();
    EXPECT_EQ(MainOn().onGS(), cSceneSafeNode::On);
    EXPECT_EQ(RightPage().onGS(), cSceneSafeNode::On);
    EXPECT_EQ(Trim().onGS(), cSceneSafeNode::Off);
    EXPECT_FALSE(mNet->IsDirty());
}

// Parts are only collected until the seventh (the other part) has come; a
// part shorter than its length is refused whole and the filter stays open.
TEST_F(UISceneSafeNetObject, CellsChangeOnlyOnceTheWholeEngineFilterCame)
{
    mNet = std::make_unique<tNet>(tNet::cObjectName, &mTree.mManager, mStyles, gSystemBuilder);
    cDedodUriSceneSafesOrRecallFilter engine;
    engine.mMixerConfiguration = mNet->GetCurrentEngineFilter().mMixerConfiguration;
    engine.mInputs[5].mMainOn = true;
    engine.mDCAs[23].mNameColour = true;
    for (int part = 0; part < 6; ++part)
        PostTo(*mNet, UWORD(tNet::P_INPUT_PART + part), Part(engine, part));
    EXPECT_EQ(MainOn().onGS(), cSceneSafeNode::Off);

    cTraceCapture trace;
    std::vector<UBYTE> shortOther = Part(engine, 6);
    shortOther.resize(shortOther.size() - 1);
    PostTo(*mNet, tNet::P_OTHER_PART, shortOther);
    EXPECT_EQ(MainOn().onGS(), cSceneSafeNode::Off);
    std::vector<UBYTE> shortInput = Part(engine, 0);
    shortInput.resize(100);
    PostTo(*mNet, tNet::P_INPUT_PART, shortInput);

    PostTo(*mNet, tNet::P_OTHER_PART, Part(engine, 6));
    EXPECT_EQ(MainOn().onGS(), cSceneSafeNode::On);
    EXPECT_EQ(DCAName().onGS(), cSceneSafeNode::On);
    EXPECT_GE(trace.CountPrinted("ERROR"), 2);

    // A received part equal to the current filter leaves unapplied edits;
    // one that differs replaces them.
    Trim().setOnGS(cSceneSafeNode::On);
    PostTo(*mNet, tNet::P_DCA_PART, Part(engine, 5));
    EXPECT_EQ(Trim().onGS(), cSceneSafeNode::On);
    EXPECT_TRUE(mNet->IsDirty());
    engine.mDCAs[23].mNameColour = false;
    PostTo(*mNet, tNet::P_DCA_PART, Part(engine, 5));
    EXPECT_EQ(Trim().onGS(), cSceneSafeNode::Off);
    EXPECT_EQ(DCAName().onGS(), cSceneSafeNode::Off);
    EXPECT_FALSE(mNet->IsDirty());
}

// Apply: both managers store the cells' safes and relay them to a second
// user interface, which shows them; both are clean afterwards.
TEST_F(UISceneSafeNetObject, ApplyIsStoredByBothManagersAndRelayed)
{
    Build();
    sSafesTree secondTree;
    secondTree.mManager.MixerConfigChanged(mTree.mManager.GetMixerConfiguration());
    mSecond = std::make_unique<tNet>("Second UI Scene Safe Manager", &secondTree.mManager, mStyles, gSystemBuilder);
    mSecond->CreateAssignments();
    Settle();

    Trim().setOnGS(cSceneSafeNode::On);
    RightPage().setOnGS(cSceneSafeNode::On);
    EXPECT_TRUE(mNet->IsDirty());
    mNet->InformBackend();
    Settle();
    EXPECT_FALSE(mNet->IsDirty());
    EXPECT_TRUE(mEngine->Safes().mInputs[12].mTrim);
    EXPECT_TRUE(mSurface->GetSurfaceSafes().mSoftRotaries.mSettingsPage[1]);
    EXPECT_EQ(secondTree.Cell(eInputSafeColumnType::Trim, 0, eInputSafeRowType(1), 12).onGS(), cSceneSafeNode::On);
    EXPECT_EQ(secondTree.Cell(eOtherSafeColumnType::Column1, 0, eOtherSafeRowType::SoftRotariesRightPage, 1).onGS(),
              cSceneSafeNode::On);
    EXPECT_FALSE(mSecond->IsDirty());
    EXPECT_EQ(Trim().onGS(), cSceneSafeNode::On);
}

// A part relayed after an Apply is merged with what was sent, not with the
// parts received before it: the applied safes stay.
TEST_F(UISceneSafeNetObject, APartAfterAnApplyKeepsTheAppliedSafes)
{
    Build();
    Trim().setOnGS(cSceneSafeNode::On);
    mNet->InformBackend();
    Settle();

    cDedodUriSceneSafesOrRecallFilter relayed = mNet->GetCurrentEngineFilter();
    relayed.mDCAs[23].mNameColour = true;
    PostTo(*mNet, tNet::P_DCA_PART, Part(relayed, 5));
    EXPECT_EQ(DCAName().onGS(), cSceneSafeNode::On);
    EXPECT_EQ(Trim().onGS(), cSceneSafeNode::On);
    EXPECT_FALSE(mNet->IsDirty());
}

// Cancel writes the current filters into the cells again; an equal surface
// filter received meanwhile changes nothing.
TEST_F(UISceneSafeNetObject, CancelDropsUnappliedEdits)
{
    Build();
    RightPage().setOnGS(cSceneSafeNode::On);
    PostTo(*mNet, tNet::P_SURFACE_FILTER, SurfacePart(mNet->GetCurrentSurfaceFilter()));
    EXPECT_EQ(RightPage().onGS(), cSceneSafeNode::On);
    EXPECT_TRUE(mNet->IsDirty());
    mNet->UpdateUIFromFilter();
    EXPECT_EQ(RightPage().onGS(), cSceneSafeNode::Off);
    EXPECT_FALSE(mNet->IsDirty());
}

// Parts arriving on a running pump while the user toggles cells: the cells
// change only on the GUI thread, and once the parts stop the cells show the
// last one.
TEST_F(UISceneSafeNetObject, PartsOnARunningPumpChangeCellsOnlyOnTheGuiThread)
{
    mNet = std::make_unique<tNet>(tNet::cObjectName, &mTree.mManager, mStyles, gSystemBuilder);
    std::atomic<bool> offGui{false};
    QThread* const gui = QThread::currentThread();
    for (cSceneSafeCell* cell : {&MainOn(), &Trim(), &DCAName()})
        QObject::connect(
            cell, &cSceneSafeNode::onGSChanged, cell,
            [&offGui, gui] {
                if (QThread::currentThread() != gui)
                    offGui = true;
            },
            Qt::DirectConnection);

    cDedodUriSceneSafesOrRecallFilter filters[2];
    for (int i = 0; i < 2; ++i)
    {
        filters[i].mMixerConfiguration = mNet->GetCurrentEngineFilter().mMixerConfiguration;
        filters[i].mInputs[5].mMainOn = i == 1;
        filters[i].mDCAs[23].mNameColour = i == 1;
    }
    std::vector<cKVNetMessage> parts[2];
    for (int i = 0; i < 2; ++i)
    {
        for (int part = 0; part < 7; ++part)
        {
            cKVNetMessage message;
            filters[i].AddAreaToKVNetMessage(part, message);
            message.mMethod = UWORD(tNet::P_INPUT_PART + part);
            parts[i].push_back(message);
        }
    }
    std::atomic<bool> done{false};
    std::thread pump([&] {
        for (int round = 0; round < 60; ++round)
        {
            for (cKVNetMessage& part : parts[round % 2])
            {
                cSyscallPollLocker lock;
                mNet->EntrypointMessage(part);
            }
        }
        done = true;
    });
    while (!done)
    {
        Trim().toggleOnGS();
        QCoreApplication::processEvents();
    }
    pump.join();
    // The last round (59) sent the second filter; its parts reach the tree
    // in queued turns of the GUI thread, so both cells are waited for.
    EXPECT_TRUE(
        WaitUntil([&] { return MainOn().onGS() == cSceneSafeNode::On && DCAName().onGS() == cSceneSafeNode::On; }));
    EXPECT_EQ(MainOn().onGS(), cSceneSafeNode::On);
    EXPECT_EQ(DCAName().onGS(), cSceneSafeNode::On);
    EXPECT_FALSE(offGui);
}

// The eight links as the parameter table gives them: parts 4096 to 4102 from
// the engine manager's 4097 to 4103, the surface filter 4103 from the surface
// manager's 4168; each both ways, with sync, removing nothing.
TEST_F(UISceneSafeNetObject, LinksItsEightPartsToTheManagersParameters)
{
    cLinkCommandRecorder links;
    Build();
    EXPECT_EQ(links.LinksOf("Scene safe manager"), (std::vector<std::string>{
                                                       "4097 <-> UI Scene Safe Manager Name 4096",
                                                       "4098 <-> UI Scene Safe Manager Name 4097",
                                                       "4099 <-> UI Scene Safe Manager Name 4098",
                                                       "4100 <-> UI Scene Safe Manager Name 4099",
                                                       "4101 <-> UI Scene Safe Manager Name 4100",
                                                       "4102 <-> UI Scene Safe Manager Name 4101",
                                                       "4103 <-> UI Scene Safe Manager Name 4102",
                                                   }));
    EXPECT_EQ(links.LinksOf("Surface Scene Safe Manager"),
              (std::vector<std::string>{"4168 <-> UI Scene Safe Manager Name 4103"}));
    EXPECT_EQ(links.Commands().size(), 8u);
    for (const sParameterLinkingCommand& command : links.Commands())
        EXPECT_EQ(command.mDatagram, 0) << cLinkCommandRecorder::Line(command);

    // Apply sends the eight parts at their lengths, each to its parameter.
    cProbeObject listener("Safes part listener", 8);
    for (UWORD part = 0; part < 8; ++part)
        Subscribe(*mNet, listener, UWORD(4096 + part), UWORD(4096 + part));
    listener.ClearReceived();
    mNet->InformBackend();
    Settle();
    std::vector<std::pair<int, int>> heard;
    for (const cKVNetMessage& message : listener.Received())
        heard.emplace_back(message.mMethod, message.mLength);
    EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{4096, 38912},
                                                       {4097, 27456},
                                                       {4098, 32},
                                                       {4099, 592},
                                                       {4100, 9408},
                                                       {4101, 96},
                                                       {4102, 238},
                                                       {4103, 176}}));
}
