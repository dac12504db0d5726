#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"

#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/IPControllers/cIPCtlrLayerData.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"
#include "ZEMCommon/Discovery/cSurfaceDiscovery.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cEngineIPHolderFixture.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include <QFile>
#include <QSignalSpy>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <memory>

namespace
{
class IPCtlrUIManagerTest : public cEngineIPHolderFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mRoot.IsValid());
        cEngineIPHolderFixture::SetUp();
    }
    void TearDown() override
    {
        mUI.reset();
        cEngineIPHolderFixture::TearDown();
    }
    void MakeUIManager()
    {
        mUI = std::make_unique<cIPCtlrUIManager>(cIPCtlrUIManager::cDedodUriObjectName, true, mStyles, gSystemBuilder);
        Pump();
    }
    static QString ReadFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QStringLiteral("<none>");
    }
    static void WriteFile(const QString& path, const char* text)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    cTemporaryDataRoot mRoot;
    const cProcessStyles mStyles{};
    std::unique_ptr<cIPCtlrUIManager> mUI;
};
} // namespace

TEST_F(IPCtlrUIManagerTest, TheFirstIdleTickLinksLumbraSlot1_ANewSelectionWaitsTenIdleTicks)
{
    MakeUIManager();
    QSignalSpy unit(mUI.get(), &cIPCtlrUIManager::SelectedUnitChanged);
    QSignalSpy layer(mUI.get(), &cIPCtlrUIManager::UILayerChanged);
    QSignalSpy switches(mUI.get(), &cIPCtlrUIManager::SwitchSettingChanged);
    EXPECT_EQ(mUI->GetSoftSwitchSettingCopy(0, 0), nullptr);
    Tick();
    ASSERT_EQ(unit.count(), 1);
    EXPECT_EQ(layer.count(), 1);
    EXPECT_TRUE(mUI->IsLinked());
    EXPECT_EQ(mUI->GetNumberOfSoftSwitches(), 19);
    // The manager of Lumbra slot 1 sent every switch setting of its six layers.
    EXPECT_EQ(switches.count(), 6 * 19);
    EXPECT_EQ(mUI->GetNumberOfLayers(), Manager(eIPControllerLumbra, 0).GetNumberOfLayers());

    mUI->SelectedSlotChanged(eIPControllerFennix, 4);
    Tick();
    EXPECT_FALSE(mUI->IsLinked());
    for (int idle = 1; idle < cIPCtlrUIManager::cRebuildTicks; ++idle)
        Tick();
    EXPECT_EQ(unit.count(), 1);
    switches.clear();
    Tick();
    ASSERT_EQ(unit.count(), 2);
    EXPECT_TRUE(mUI->IsLinked());
    EXPECT_EQ(mUI->GetCurrentType(), eIPControllerFennix);
    EXPECT_EQ(mUI->GetNumberOfSoftSwitches(), 23);
    EXPECT_EQ(mUI->GetNumberOfContinuousControllers(), 8);
    // From "DedodUri Fennix Manager 05".
    EXPECT_EQ(switches.count(), 6 * 23);
}

TEST_F(IPCtlrUIManagerTest, EditsReachTheControllersManager_LayerKeysFollowTheNumberOfLayers)
{
    MakeUIManager();
    Tick();
    QSignalSpy switches(mUI.get(), &cIPCtlrUIManager::SwitchSettingChanged);
    std::unique_ptr<cSoftSetting> same(mUI->GetSoftSwitchSettingCopy(2, 7));
    ASSERT_NE(same, nullptr);
    mUI->SetSoftSwitchSetting(2, 7, same.get());
    EXPECT_EQ(switches.count(), 1);

    mUI->SetNumberOfLayers(3);
    Pump();
    EXPECT_EQ(Manager(eIPControllerLumbra, 0).GetNumberOfLayers(), 3);
    for (UBYTE layer = 0; layer < 3; ++layer)
        for (UBYTE target = 0; target < 3; ++target)
        {
            EXPECT_EQ(mUI->GetSoftSwitchSettingFunction(layer, UWORD(12 + target)), eSoftFunctionIPCtlrLayer);
            const cIPCtlrLayerData* stored = Manager(eIPControllerLumbra, 0).GetLayer(layer);
            ASSERT_NE(stored, nullptr);
            EXPECT_EQ(stored->GetSoftSwitchSetting(UWORD(12 + target))->GetFunction(), eSoftFunctionIPCtlrLayer);
        }
    EXPECT_EQ(mUI->GetSoftSwitchSettingFunction(3, 12), eSoftFunctionUnused);
    mUI->SetNumberOfLayers(1);
    Pump();
    for (UBYTE layer = 0; layer < 3; ++layer)
        EXPECT_EQ(mUI->GetSoftSwitchSettingFunction(layer, 13), eSoftFunctionUnused);

    // A layer above 5 and a number of layers above 6 are refused.
    cTraceCapture trace;
    const cUnusedSoftSetting unused(eRGBLEDOff);
    mUI->SetSoftSwitchSetting(6, 0, &unused);
    mUI->ChannelStripsSwapped(6, 0, 1);
    mUI->SetNumberOfLayers(7);
    EXPECT_TRUE(trace.Contains("LayerIndex 6 out of range"));
    EXPECT_TRUE(trace.Contains("Number of layers 7 above 6 - refused"));
    EXPECT_EQ(mUI->GetNumberOfLayers(), 1);
    const UBYTE tooMany = 9;
    Post(mUI->GetHandle(), cIPCtlrUIManager::P_NUMBER_OF_LAYERS, &tooMany, 1);
    Pump();
    EXPECT_EQ(mUI->GetNumberOfLayers(), 1);
}

TEST_F(IPCtlrUIManagerTest, DefaultFunctionFilesAreMadeAndOutOfRangeValuesRewritten)
{
    const QString upper = cFileLocations::IPControllerDedodUriUpperKeyFunctionFilePath();
    const QString lower = cFileLocations::IPControllerDedodUriLowerKeyFunctionFilePath();
    const QString shift = cFileLocations::IPControllerDefaultCCShiftFunctionFilePath();
    MakeUIManager();
    EXPECT_EQ(ReadFile(upper), QStringLiteral("2"));
    EXPECT_EQ(ReadFile(lower), QStringLiteral("5"));
    EXPECT_EQ(ReadFile(shift), QStringLiteral("1"));
    mUI.reset();

    cTraceCapture trace;
    WriteFile(upper, "31");
    WriteFile(lower, "-1");
    WriteFile(shift, "0");
    MakeUIManager();
    EXPECT_EQ(mUI->GetDefaultUpperSoftKeyFunction(), eSoftFunctionMute);
    EXPECT_EQ(mUI->GetDefaultLowerSoftKeyFunction(), eSoftFunctionPAFL);
    EXPECT_EQ(mUI->GetDefaultCCShiftFunction(), eIPCtlrCCShiftUnused);
    EXPECT_EQ(ReadFile(upper), QStringLiteral("2"));
    EXPECT_EQ(ReadFile(lower), QStringLiteral("5"));
    EXPECT_EQ(trace.CountPrinted("Unknown Soft Function Type"), 2);

    mUI->SetDefaultUpperSoftKeyFunction(eSoftFunctionSel, true);
    EXPECT_EQ(ReadFile(upper), QStringLiteral("3"));
    mUI->SetPAFLNumber(10);
    EXPECT_TRUE(trace.Contains("PAFLNumber 10 out of range"));
    EXPECT_EQ(mUI->GetPAFLNumber(), 0);
}

// The PAFL buses 0 to 9 are taken, the last one too; 10 is refused and keeps the bus.
TEST_F(IPCtlrUIManagerTest, PAFLBusesFrom0To9AreTaken)
{
    MakeUIManager();
    cTraceCapture trace;
    for (UBYTE bus : {UBYTE(9), UBYTE(0), UBYTE(9)})
    {
        mUI->SetPAFLNumber(bus);
        EXPECT_EQ(mUI->GetPAFLNumber(), bus);
    }
    mUI->SetPAFLNumber(10);
    EXPECT_EQ(mUI->GetPAFLNumber(), 9);
    EXPECT_EQ(trace.CountPrinted("out of range"), 1);
}

// The surface side's PAFL bus is read from the discovery it is given: one
// that has no surface leaves bus 0, and the process's own discovery is
// neither asked nor made.
TEST_F(IPCtlrUIManagerTest, TheSurfaceSidesPAFLBusComesFromTheDiscoveryItIsGiven)
{
    struct sNoSurface : cProcessStyles
    {
        cSurfaceDiscovery* SurfaceDiscovery() const override { return nullptr; }
        cSurfaceDiscovery* SurfaceDiscoveryIfMade() const override { return nullptr; }
    };
    // A case run before in the same process may have made it: it is not
    // made here, whichever.
    cSurfaceDiscovery* const before = cSurfaceDiscovery::InstanceIfCreated();
    const sNoSurface none{};
    cIPCtlrUIManager surface(cIPCtlrUIManager::cSurfaceObjectName, false, none, gSystemBuilder);
    EXPECT_EQ(surface.GetPAFLNumber(), 0);
    EXPECT_EQ(cSurfaceDiscovery::InstanceIfCreated(), before);
}

TEST_F(IPCtlrUIManagerTest, SettingsInAMessageLandByLayerAndIndex_AStripAssignedOnAFennixSetsItsKnobAndKeys)
{
    MakeUIManager();
    Tick();
    QSignalSpy switches(mUI.get(), &cIPCtlrUIManager::SwitchSettingChanged);
    cKVNetMessage message;
    cIPCtlrLayerSoftSetting(eSoftFunctionIPCtlrLayer, 4, eRGBLEDGreen).SetLengthAndPackMessage(message);
    Post(mUI->GetHandle(), UWORD(4098 + 2 * 19 + 7), message.Data(), message.mLength);
    Pump();
    ASSERT_EQ(switches.count(), 1);
    EXPECT_EQ(switches[0][0].value<UBYTE>(), 2);
    EXPECT_EQ(switches[0][1].value<UWORD>(), 7);
    EXPECT_EQ(mUI->GetSoftSwitchSettingFunction(2, 7), eSoftFunctionIPCtlrLayer);

    mUI->SelectedSlotChanged(eIPControllerFennix, 0);
    for (int tick = 0; tick <= cIPCtlrUIManager::cRebuildTicks; ++tick)
        Tick();
    ASSERT_EQ(mUI->GetCurrentType(), eIPControllerFennix);
    QSignalSpy knobs(mUI.get(), &cIPCtlrUIManager::CCSettingChanged);
    const sChannelStripKey channel(eChannelStripInput, 4);
    const sChannelStripKey mix;
    mUI->ChannelStripAssigned(1, 2, channel, mix);
    Pump();
    // The main knob only: a Fennix has no shift knobs.
    ASSERT_EQ(knobs.count(), 1);
    EXPECT_EQ(knobs[0][1].value<UWORD>(), 2);
    std::unique_ptr<cIPCtlrContinuousControllerSetting> knob(mUI->GetSoftContinuousControllerSettingCopy(1, 2));
    ASSERT_NE(knob, nullptr);
    EXPECT_EQ(knob->GetFunction(), cIPCtlrUIUtility::GetChannelLevelFunctionType(channel, mix));
    EXPECT_EQ(knob->GetRangeMinimum(), 0x5800);
    EXPECT_EQ(knob->GetRangeMaximum(), 0x8A00);
    const std::unique_ptr<cSoftSetting> upper(
        cIPCtlrUIUtility::CreateSoftSetting(eSoftFunctionMute, channel, mix, mUI->GetPAFLNumber()));
    const std::unique_ptr<cSoftSetting> lower(
        cIPCtlrUIUtility::CreateSoftSetting(eSoftFunctionPAFL, channel, mix, mUI->GetPAFLNumber()));
    EXPECT_EQ(mUI->GetSoftSwitchSettingFunction(1, 2), upper->GetFunction());
    EXPECT_EQ(mUI->GetSoftSwitchSettingFunction(1, 2 + 8), lower->GetFunction());
    // The controller's manager holds the same.
    const cIPCtlrLayerData* stored = Manager(eIPControllerFennix, 0).GetLayer(1);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetContinuousControllerSetting(2)->GetFunction(), knob->GetFunction());
    EXPECT_EQ(stored->GetSoftSwitchSetting(2 + 8)->GetFunction(), lower->GetFunction());
}

// The parameter ranges of each model, by the links made to the controller's
// manager: the first and last method of each range against the first and
// last of the manager's switches, LEDs and knobs.
TEST_F(IPCtlrUIManagerTest, TheParameterRangesOfEachModel)
{
    const auto hex = [](int method) {
        char text[8];
        std::snprintf(text, sizeof text, "0x%04X", method);
        return std::string(text);
    };
    // A link from method `from` to method `to` (source first).
    const auto has = [&hex](const std::vector<std::string>& lines, int from, int to) {
        const std::string source = " " + hex(from) + " -> ";
        const std::string destination = " " + hex(to) + " sync";
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            const size_t arrow = line.find(source);
            return arrow != std::string::npos && line.find(destination, arrow) != std::string::npos;
        });
    };
    struct sRange
    {
        int ownIn, ownOut, controller, count;
    };
    struct sModel
    {
        eIPControllerManagerType type;
        UWORD slot;
        sRange switches, leds, knobs;
    };
    const sModel models[] = {
        {eIPControllerLumbra, 0, {4098, 4212, 4145, 6 * 19}, {4326, 4440, 4259, 6 * 19}, {4554, 4626, 4403, 6 * 12}},
        {eIPControllerFennix, 4, {4098, 4236, 4153, 6 * 23}, {4374, 4512, 4291, 6 * 23}, {4650, 4698, 4445, 6 * 8}},
    };
    MakeUIManager();
    for (const sModel& model : models)
    {
        SCOPED_TRACE(int(model.type));
        cLinkCommandRecorder links;
        mUI->SelectedSlotChanged(model.type, model.slot);
        ASSERT_TRUE(WaitUntil([&] {
            Tick();
            return mUI->IsLinked() && mUI->GetCurrentType() == model.type && !links.Lines().empty();
        }));
        const std::vector<std::string> lines = links.Lines();
        for (const sRange& range : {model.switches, model.leds, model.knobs})
        {
            SCOPED_TRACE(range.ownIn);
            const int last = range.count - 1;
            EXPECT_TRUE(has(lines, range.controller, range.ownIn));
            EXPECT_TRUE(has(lines, range.controller + last, range.ownIn + last));
            EXPECT_TRUE(has(lines, range.ownOut, range.controller));
            EXPECT_TRUE(has(lines, range.ownOut + last, range.controller + last));
            EXPECT_FALSE(has(lines, range.controller + range.count, range.ownIn + range.count));
        }
        // The number of layers and the mix channel.
        EXPECT_TRUE(has(lines, 4104, 4096));
        EXPECT_TRUE(has(lines, 4105, 4097));
    }
}

namespace
{
struct sIPCtlrLinkRange
{
    int mOwnIn, mOwnOut, mController, mCount;
};

// The links to one controller's manager in the order they are queued: every
// setting out, the number of layers and the mix channel both ways, every
// setting in.
std::vector<std::string> IPCtlrLinkList(const std::string& controller, const sIPCtlrLinkRange (&ranges)[3], int remove)
{
    const std::string own = "IPCtlr UI DedodUri Manager";
    const std::string flags = " remove " + std::to_string(remove);
    const auto hex = [](int method) {
        char text[8];
        std::snprintf(text, sizeof text, "0x%X", method);
        return std::string(text);
    };
    std::vector<std::string> lines;
    for (const sIPCtlrLinkRange& range : ranges)
        for (int n = 0; n < range.mCount; ++n)
            lines.push_back(own + " " + hex(range.mOwnOut + n) + " -> " + controller + " " +
                            hex(range.mController + n) + " sync 0" + flags + " bidirectional 0");
    lines.push_back(controller + " 0x1008 -> " + own + " 0x1000 sync 1" + flags + " bidirectional 1");
    lines.push_back(controller + " 0x1009 -> " + own + " 0x1001 sync 1" + flags + " bidirectional 1");
    for (const sIPCtlrLinkRange& range : ranges)
        for (int n = 0; n < range.mCount; ++n)
            lines.push_back(controller + " " + hex(range.mController + n) + " -> " + own + " " + hex(range.mOwnIn + n) +
                            " sync 1" + flags + " bidirectional 0");
    return lines;
}
} // namespace

// The whole link list of each model, in order, and its removal when another
// controller is selected.
TEST_F(IPCtlrUIManagerTest, TheLinkListOfEachModel)
{
    const sIPCtlrLinkRange lumbra[3] = {
        {4098, 4212, 4145, 6 * 19}, {4326, 4440, 4259, 6 * 19}, {4554, 4626, 4403, 6 * 12}};
    const sIPCtlrLinkRange fennix[3] = {
        {4098, 4236, 4153, 6 * 23}, {4374, 4512, 4291, 6 * 23}, {4650, 4698, 4445, 6 * 8}};
    cLinkCommandRecorder links;
    MakeUIManager();
    Tick();
    ASSERT_TRUE(mUI->IsLinked());
    EXPECT_EQ(links.Lines(), IPCtlrLinkList("DedodUri Lumbra Manager 01", lumbra, 0));

    links.Clear();
    mUI->SelectedSlotChanged(eIPControllerFennix, 4);
    ASSERT_TRUE(WaitUntil([&] {
        Tick();
        return mUI->IsLinked() && mUI->GetCurrentType() == eIPControllerFennix;
    }));
    std::vector<std::string> expected = IPCtlrLinkList("DedodUri Lumbra Manager 01", lumbra, 1);
    const std::vector<std::string> fennixLinks = IPCtlrLinkList("DedodUri Fennix Manager 05", fennix, 0);
    expected.insert(expected.end(), fennixLinks.begin(), fennixLinks.end());
    EXPECT_EQ(links.Lines(), expected);
}
