/*
 * Checks the IP controller managers, their holder and the soft control factory on a running
 * router, mostly through names, handles and replies. The holder tests share a fixture with storage
 * in a temporary directory and a configuration object that the holder reads through a pointer. A
 * test first writes new settings into that object and then calls a change method, because the
 * managers' helpers keep the settings they last took. The factory tests run from a table of cases
 * and need neither storage nor holder.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "DedodUri/Core/Services/cIPCtlrDedodUriManager.h"
#include "DedodUri/Core/Services/cIPCtlrDedodUriManagerHolder.h"
#include "DedodUri/Core/Services/cIPCtlrDedodUriSoftControlFactory.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/SoftControls/cSoftControl.h"
#include "ZEMCommon/SoftSettings/cChannelSoftSettings.h"
#include "ZEMCommon/SoftSettings/cGlobalSoftSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace IPCtlrSupportTests
{
// Both getters return whatever the public fields hold at that moment, so a test plays a
// configuration change by writing to a field. The write announces nothing: the holder or a manager
// has to be told afterwards.
class cConfiguration : public iMixerConfigurationSource
{
public:
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixer; }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return mInput; }
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
};
} // namespace IPCtlrSupportTests

class IPControllerSupportTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last. If the temporary directory could not
        // be made, ASSERT_TRUE leaves SetUp early, mStorage stays null and the reset in TearDown
        // does nothing.
        cRouterFixture::SetUp();
        ASSERT_TRUE(mTemp.isValid());
        mStorage.reset(new cNonVolatileStorageManager(mTemp.filePath("Engine.sram"), 0x80000, false, true));
    }
    void TearDown() override
    {
        mStorage.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    // Declared before mStorage and so destroyed after it: the directory must outlast the storage
    // that keeps its file there.
    QTemporaryDir mTemp;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    IPCtlrSupportTests::cConfiguration mConfiguration;
};

TEST_F(IPControllerSupportTest, Holder_BuildsLumbraThenFennixManagers_NumberedFromOne)
{
    auto holder =
        std::make_unique<cIPCtlrDedodUriManagerHolder>("DedodUri IP Ctlr Manager Holder", *mStorage, &mConfiguration);
    Pump();

    EXPECT_NE(gRegistryRouter->LookupHandle("DedodUri IP Ctlr Manager Holder"), KVNet::cNoHandle);
    EXPECT_EQ(holder->GetNumberOfParameters(), 32);
    // Handles have to rise strictly from slot to slot, which is how the loop proves the order of
    // building and not just that all 32 managers exist.
    UWORD previous = 0;
    for (int slot = 0; slot < 32; ++slot)
    {
        // Slots 0 to 15 are the Lumbra managers and 16 to 31 the Fennix ones. Slot 17, for
        // example, is index 1 of Fennix and is named "DedodUri Fennix Manager 02".
        const bool fennix = slot >= 16;
        char expected[64];
        std::snprintf(expected, sizeof(expected), "DedodUri %s Manager %02d", fennix ? "Fennix" : "Lumbra",
                      slot % 16 + 1);
        const UWORD handle = gRegistryRouter->LookupHandle(expected);
        ASSERT_NE(handle, KVNet::cNoHandle) << expected;
        EXPECT_GT(handle, previous) << expected;
        previous = handle;

        auto* manager = dynamic_cast<cIPCtlrDedodUriManager*>(
            holder->GetIPCtlrManager(fennix ? eIPControllerFennix : eIPControllerLumbra, UBYTE(slot % 16)));
        ASSERT_NE(manager, nullptr);
        EXPECT_STREQ(manager->GetName(), expected);
        EXPECT_EQ(manager->GetNumberOfParameters(), fennix ? 397 : 379);
        EXPECT_STREQ(manager->GetMeteringRepeaterName(), "DedodUri Metering Repeater");
        // Helper names count from 0 where manager names count from 1: slot 17 has the helper
        // "DedodUri IP Controler 1 1 Soft Assignement Helper", with the model before the index.
        char helpers[64];
        std::snprintf(helpers, sizeof(helpers), "DedodUri IP Controler %d %d Soft Assignement Helper", fennix ? 1 : 0,
                      slot % 16);
        EXPECT_STREQ(manager->GetAssignmentHelpers()->GetName(), helpers);
    }
    // Each model has indexes 0 to 15. Index 16 must give null and not run on into the Fennix
    // managers.
    EXPECT_EQ(holder->GetIPCtlrManager(eIPControllerLumbra, 16), nullptr);

    // Each manager answers its stored status, which the engine's scenes ask for.
    cProbeObject probe("IP Support Probe", 4);
    Pump();
    // The probe's handle goes along as the sender, so the reply comes back to the probe, where it
    // can be counted.
    Post(gRegistryRouter->LookupHandle("DedodUri Fennix Manager 16"), M_ALL_GET_CURRENT_STORE, nullptr, 0,
         probe.GetHandle());
    Pump();
    ASSERT_EQ(probe.ReceivedWith(M_REPLY_OK).size(), 1u);
    EXPECT_EQ(probe.ReceivedWith(M_REPLY_OK)[0].GetDataBufferUBYTE(0), 1);

    // There is no Pump after this, so destroying the holder must by itself take the names of the
    // holder, its managers and their helpers off the router.
    holder.reset();
    EXPECT_EQ(gRegistryRouter->LookupHandle("DedodUri Fennix Manager 16"), KVNet::cNoHandle);
    EXPECT_EQ(gRegistryRouter->LookupHandle("DedodUri IP Controler 1 15 Soft Assignement Helper"), KVNet::cNoHandle);
    EXPECT_EQ(gRegistryRouter->LookupHandle("DedodUri IP Ctlr Manager Holder"), KVNet::cNoHandle);
}

TEST_F(IPControllerSupportTest, Managers_FollowTheConfigurationAtTheChange)
{
    cIPCtlrDedodUriManagerHolder holder("DedodUri IP Ctlr Manager Holder", *mStorage, &mConfiguration);
    cIPCtlrDedodUriManager& manager =
        static_cast<cIPCtlrDedodUriManager&>(*holder.GetIPCtlrManager(eIPControllerLumbra, 2));
    EXPECT_EQ(manager.GetAssignmentHelpers()->GetMixerConfiguration().mNumberOfMonoGroups, 10);

    // A default mix channel the new configuration does not have becomes none.
    manager.SetAndInformDefaultMixChannel(eChannelStripMonoGroup, 7);
    mConfiguration.mMixer.mNumberOfMonoGroups = 4;
    mConfiguration.mInput.mPairIsStereo[0] = 1;
    // Called with true, the holder leaves the helpers at 10 groups. The call to
    // InputConfigurationChanged that follows brings them to 4, so code that reads the helpers
    // between the two calls still sees the old settings.
    holder.MixerConfigurationChanged(true);
    EXPECT_EQ(manager.GetAssignmentHelpers()->GetMixerConfiguration().mNumberOfMonoGroups, 10);
    holder.InputConfigurationChanged();
    EXPECT_EQ(manager.GetAssignmentHelpers()->GetMixerConfiguration().mNumberOfMonoGroups, 4);
    EXPECT_EQ(manager.GetDefaultMixChannel().mType, eChannelStripNone);

    mConfiguration.mMixer.mNumberOfMonoGroups = 2;
    // Called with false on a single manager, the change is taken at once and by that manager
    // alone: it reads 2 groups while the Lumbra manager stays at 4.
    holder.GetIPCtlrManager(eIPControllerFennix, 0)->MixerConfigurationChanged(false);
    EXPECT_EQ(static_cast<cIPCtlrDedodUriManager*>(holder.GetIPCtlrManager(eIPControllerFennix, 0))
                  ->GetAssignmentHelpers()
                  ->GetMixerConfiguration()
                  .mNumberOfMonoGroups,
              2);
    EXPECT_EQ(manager.GetAssignmentHelpers()->GetMixerConfiguration().mNumberOfMonoGroups, 4);
}

namespace IPCtlrSupportTests
{
// One row of the factory test. mModel is 0 for Lumbra and 1 for Fennix, mIndex counts from 0, and
// mLED decides whether the expected name says "LED" or "Switch".
struct sFactoryCase
{
    UBYTE mModel;
    UBYTE mIndex;
    eSoftFunction mFunction;
    bool mLED;
    const char* mName;
};
} // namespace IPCtlrSupportTests

class IPControllerFactoryTest : public cRouterFixture,
                                public ::testing::WithParamInterface<IPCtlrSupportTests::sFactoryCase>
{
};

TEST_P(IPControllerFactoryTest, FromSoftSetting_BuildsLayerAndViewItself_PassesOthersOn)
{
    const IPCtlrSupportTests::sFactoryCase& row = GetParam();
    cIPCtlrDedodUriSoftControlFactory factory(row.mModel, row.mIndex);
    cSoftControlAssignmentHelpers helpers("IP Support Helpers", "", "DedodUri Metering Repeater", "MIDI Manager",
                                          "DedodUri Scene Manager", sMixerConfigurationSettings::Default(),
                                          sInputConfigurationSettings());
    // The setting and the helpers are both declared before the control that is built from them.
    // Locals are destroyed in reverse order, so the control goes first.
    std::unique_ptr<cSoftSetting> setting;
    if (row.mFunction == eSoftFunctionIPCtlrLayer)
        setting = std::make_unique<cIPCtlrLayerSoftSetting>(eSoftFunctionIPCtlrLayer, 2, eRGBLEDGreen);
    else if (row.mFunction == eSoftFunctionIPCtlrLCDView)
        setting = std::make_unique<cIPCtlrLCDViewSoftSetting>(eSoftFunctionIPCtlrLCDView, eRGBLEDWhite);
    else
        setting = std::make_unique<cChannelBasedSoftSetting>(row.mFunction, sChannelStripKey(eChannelStripInput, 0),
                                                             eRGBLEDRed);

    std::unique_ptr<cSoftControl> control(
        factory.FromSoftSetting(setting.get(), 5, row.mLED, nullptr, "Pfx", &helpers));
    ASSERT_NE(control, nullptr);
    EXPECT_STREQ(control->GetName(), row.mName);
    EXPECT_EQ(control->GetFunction(), row.mFunction);
    const bool own = row.mFunction == eSoftFunctionIPCtlrLayer || row.mFunction == eSoftFunctionIPCtlrLCDView;
    // The mute row must produce neither of the two IP controller classes, which shows that the
    // factory passed it on; the layer and view rows must produce one of them.
    EXPECT_EQ(own, dynamic_cast<cIPCtlrLayerSoftControl*>(control.get()) != nullptr ||
                       dynamic_cast<cIPCtlrLCDViewSoftControl*>(control.get()) != nullptr);
}

// The expected names join the prefix "Pfx", the kind of control, the number 5 given to
// FromSoftSetting and the function's ID, so renumbering the functions breaks these strings.
INSTANTIATE_TEST_SUITE_P(
    Functions, IPControllerFactoryTest,
    ::testing::Values(IPCtlrSupportTests::sFactoryCase{1, 3, eSoftFunctionIPCtlrLayer, false,
                                                       "Pfx Soft Switch Control 5 : Function ID 19"},
                      IPCtlrSupportTests::sFactoryCase{0, 0, eSoftFunctionIPCtlrLayer, true,
                                                       "Pfx Soft LED Control 5 : Function ID 19"},
                      IPCtlrSupportTests::sFactoryCase{0, 15, eSoftFunctionIPCtlrLCDView, false,
                                                       "Pfx Soft Switch Control 5 : Function ID 20"},
                      IPCtlrSupportTests::sFactoryCase{1, 0, eSoftFunctionMute, false,
                                                       "Pfx Soft Switch Control 5 : Function ID 2"}));

TEST(IPControllerFactoryNames, ManagerNamesCountFromOne)
{
    EXPECT_EQ(cIPCtlrDedodUriSoftControlFactory::ManagerName(0, 0), "DedodUri Lumbra Manager 01");
    EXPECT_EQ(cIPCtlrDedodUriSoftControlFactory::ManagerName(1, 15), "DedodUri Fennix Manager 16");
}
