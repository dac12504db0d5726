/*
 * Runs the DedodUri manager holder, its managers and their soft control factory against a test
 * framework whose objects write calls into one shared log. A manager asks the framework for its
 * parts, wires them together and drives them, and the tests compare the log's text and order with
 * what they expect. Configuration is pulled: a manager told of a change fetches the values from
 * the configuration source. The log lives in the framework, so the framework has to outlive the
 * objects it built. The factory tests leave the managers out and check which of three paths a
 * function ID takes.
 */
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/cIPCtlrDedodUriManager.h"
#include "DedodUri/Core/cIPCtlrDedodUriManagerHolder.h"
#include "DedodUri/Core/cIPCtlrDedodUriSoftControlFactory.h"
#include "DedodUri/Core/iMixerConfigurationSource.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace IPCtlrSupportTests
{
using tLog = std::vector<std::string>;

class cConfiguration : public iMixerConfigurationSource
{
public:
    // Returns a copy made at the call, so a test's later change to mMixer reaches a manager when
    // it asks again, not through a copy it already has.
    sMixerConfigurationSettings GetMixerConfiguration() const override { return mMixer; }
    sInputConfigurationSettings GetInputStereoConfiguration() const override { return mInput; }
    // The default has 10 mono groups, which is the 10 in the helpers' log entry when a manager is
    // built.
    sMixerConfigurationSettings mMixer = sMixerConfigurationSettings::Default();
    sInputConfigurationSettings mInput;
};

// Every framework object writes what is done to it into one log, tagged with
// the name it was built under.
class cSetting : public iSoftSetting
{
public:
    explicit cSetting(UBYTE function)
        : mFunction(function)
    {
    }
    // The factory under test picks the kind of control by this ID, so a setting needs no other
    // content here.
    UBYTE GetFunctionID() const override { return mFunction; }
    UBYTE mFunction;
};

// Keeps the strings it was built with. A test casts the returned iSoftControl back to this type
// and reads mKind to learn which path built it.
class cControl : public iSoftControl
{
public:
    cControl(std::string kind, std::string name, std::string managerName)
        : mKind(std::move(kind))
        , mName(std::move(name))
        , mManagerName(std::move(managerName))
    {
    }
    std::string mKind, mName, mManagerName;
};

class cHelpers : public iSoftControlAssignmentHelpers
{
public:
    cHelpers(tLog& log, std::string name)
        : mLog(log)
        , mName(std::move(name))
    {
    }
    // Deletion is logged too, so the log must still exist when the owner deletes this object.
    ~cHelpers() override { mLog.push_back("helpers deleted " + mName); }
    void AddShortFXListener(iSCKVShortFXListener* listener) override
    {
        // There is room for one listener; a second add would replace the first without a word.
        mListener = listener;
        mLog.push_back("add listener " + mName);
    }
    void RemoveShortFXListener(iSCKVShortFXListener* listener) override
    {
        // Removing a listener other than the one added fails the test, and so does a second
        // removal, because mListener is null by then.
        EXPECT_EQ(listener, mListener);
        mListener = nullptr;
        mLog.push_back("remove listener " + mName);
    }
    tLog& mLog;
    std::string mName;
    iSCKVShortFXListener* mListener = nullptr;
};

class cSettingFactory : public iSoftSettingFactory
{
public:
    explicit cSettingFactory(tLog& log)
        : mLog(log)
    {
    }
    ~cSettingFactory() override { mLog.push_back("setting factory deleted"); }
    tLog& mLog;
};

// Takes the requests that the DedodUri factory does not handle itself. It writes nothing to the
// log; a test sees that it was used from mHelpers and from the "base" kind of the control.
class cBaseFactory : public iSoftControlFactory
{
public:
    iSoftControl* FromSoftSetting(const iSoftSetting* setting, UWORD number, bool isLED, iSoftLEDCallback* callback,
                                  const char* prefix, iSoftControlAssignmentHelpers* helpers) override
    {
        mHelpers = helpers;
        // Prefix "Pfx" and number 5 give the name "Pfx 5". The prefix must not be null, since a
        // std::string is made from it. The caller owns the new control.
        return new cControl("base", std::string(prefix) + " " + std::to_string(number), "");
    }
    iSoftControlAssignmentHelpers* mHelpers = nullptr;
};

// Logs each call under its own name, so one log shows both which manager acted and in what order.
class cManagerBase : public iIPCtlrManagerBase
{
public:
    cManagerBase(tLog& log, std::string name)
        : mLog(log)
        , mName(std::move(name))
    {
    }
    ~cManagerBase() override { mLog.push_back("base deleted " + mName); }
    void SetSoftControlTools(iSoftControlAssignmentHelpers* helpers, iSoftControlFactory* controlFactory,
                             iSoftSettingFactory* settingFactory) override
    {
        // The three pointers are borrowed: they are kept for the tests to compare, and the
        // destructor deletes none of them.
        mHelpers = helpers;
        mControlFactory = controlFactory;
        mSettingFactory = settingFactory;
        mLog.push_back("tools " + mName);
    }
    void SetupLayers() override { mLog.push_back("layers " + mName); }
    void InitSoftControls() override { mLog.push_back("soft controls " + mName); }
    void InitSoftContinuousControllers() override { mLog.push_back("soft knobs " + mName); }
    void ReleaseSoftControls() override { mLog.push_back("release " + mName); }
    void UpdateToMixerConfig(const sMixerConfigurationSettings& configuration, bool flag) override
    {
        // The flag is written as 1 or 0 ahead of the group count: flag true with 4 groups gives
        // "mixer <name> 1 4".
        mLog.push_back("mixer " + mName + (flag ? " 1 " : " 0 ") + std::to_string(configuration.mNumberOfMonoGroups));
    }
    void UpdateToInputConfigAndOptionalyMixerConfig(const sInputConfigurationSettings& inputConfiguration,
                                                    const sMixerConfigurationSettings& configuration) override
    {
        // One value stands for each structure: pair 0 for the inputs, the mono group count for the
        // mixer. A test has to change these two to see a difference.
        mLog.push_back("input " + mName + " " + std::to_string(inputConfiguration.mPairIsStereo[0]) + " " +
                       std::to_string(configuration.mNumberOfMonoGroups));
    }
    void ShortFXSendChanged() override { mLog.push_back("short send " + mName); }
    void ShortFXReturnChanged() override { mLog.push_back("short return " + mName); }

    tLog& mLog;
    std::string mName;
    iSoftControlAssignmentHelpers* mHelpers = nullptr;
    iSoftControlFactory* mControlFactory = nullptr;
    iSoftSettingFactory* mSettingFactory = nullptr;
};

class cFramework : public iIPCtlrFrameworkParts
{
public:
    // Type and index are logged as numbers, so a Fennix manager with index 3 ends in "1 3".
    iIPCtlrManagerBase* CreateManagerBase(const char* name, const char* unitText, eIPControllerManagerType type,
                                          UBYTE index, cNonVolatileStorageManager&) override
    {
        mLog.push_back(std::string("base ") + name + " " + unitText + " " + std::to_string(type) + " " +
                       std::to_string(index));
        auto* base = new cManagerBase(mLog, name);
        // The manager owns the base; this pointer is for looking inside and dangles once that
        // manager is destroyed.
        mBases.push_back(base);
        return base;
    }
    iSoftControlAssignmentHelpers* CreateSoftControlAssignmentHelpers(
        const char* name, const char* enginePrefix, const char* meteringRepeaterName, const char* midiManagerName,
        const char* sceneManagerName, const sMixerConfigurationSettings& configuration,
        const sInputConfigurationSettings& inputConfiguration) override
    {
        // The brackets make an empty engine prefix visible in the log as "[]".
        mLog.push_back(std::string("helpers ") + name + " [" + enginePrefix + "] " + meteringRepeaterName + " / " +
                       midiManagerName + " / " + sceneManagerName + " " +
                       std::to_string(configuration.mNumberOfMonoGroups) + " " +
                       std::to_string(inputConfiguration.mPairIsStereo[0]));
        auto* helpers = new cHelpers(mLog, name);
        mHelpers.push_back(helpers);
        return helpers;
    }
    iSoftSettingFactory* CreateSoftSettingFactory() override
    {
        mLog.push_back("setting factory");
        return new cSettingFactory(mLog);
    }
    iSoftControlFactory* CreateBaseSoftControlFactory() override
    {
        // Remembers the latest base factory built, which is enough for tests that make a single
        // DedodUri factory.
        mBaseFactory = new cBaseFactory;
        return mBaseFactory;
    }
    iSoftControl* CreateLayerSoftControl(const char* name, const char* managerName, const iSoftSetting&, UWORD, bool,
                                         iSoftLEDCallback*) override
    {
        // The kinds "layer" and "view" separate the two calls, which otherwise take the same
        // arguments.
        return new cControl("layer", name, managerName);
    }
    iSoftControl* CreateLCDViewSoftControl(const char* name, const char* managerName, const iSoftSetting&, UWORD, bool,
                                           iSoftLEDCallback*) override
    {
        return new cControl("view", name, managerName);
    }

    // Objects built here hold a reference to this log and write to it from their destructors.
    tLog mLog;
    std::vector<cManagerBase*> mBases;
    std::vector<cHelpers*> mHelpers;
    cBaseFactory* mBaseFactory = nullptr;
};

class IPControllerSupportTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // The router fixture goes up before the storage manager and comes down after it, so the
        // storage manager lives wholly inside it.
        cRouterFixture::SetUp();
        ASSERT_TRUE(mTemp.isValid());
        // The file lies in a temporary directory of its own, so no stored state passes from one
        // test to the next.
        mStorage.reset(new cNonVolatileStorageManager(mTemp.filePath("Engine.sram"), 0x10000, false, true));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse. The storage manager goes before Pump, while the router fixture
        // is still up.
        mStorage.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    // Declared ahead of mStorage so that the directory is destroyed after it.
    QTemporaryDir mTemp;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    // Managers get these two by reference. As fixture members they outlive the holders and
    // managers that are local to a test body.
    cConfiguration mConfiguration;
    cFramework mFramework;
};

// Slots 0 to 15 are Lumbra and 16 to 31 Fennix. Slot 19 gives 19 % 16 + 1 = 4, hence "DedodUri
// Fennix Manager 04".
TEST_F(IPControllerSupportTest, Holder_BuildsLumbraThenFennixManagers_NumberedFromOne)
{
    cIPCtlrDedodUriManagerHolder holder("DedodUri IP Ctlr Manager Holder", *mStorage, mConfiguration, mFramework);
    Pump();

    EXPECT_NE(gRegistryRouter->LookupHandle("DedodUri IP Ctlr Manager Holder"), KVNet::cNoHandle);
    EXPECT_EQ(holder.GetNumberOfParameters(), 32);
    // Stops the test on a wrong count, because the loop below indexes mBases up to 31.
    ASSERT_EQ(mFramework.mBases.size(), 32u);
    for (int slot = 0; slot < 32; ++slot)
    {
        const bool fennix = slot >= 16;
        char expected[64];
        std::snprintf(expected, sizeof(expected), "DedodUri %s Manager %02d", fennix ? "Fennix" : "Lumbra",
                      slot % 16 + 1);
        EXPECT_EQ(mFramework.mBases[slot]->mName, expected) << slot;
        EXPECT_NE(gRegistryRouter->LookupHandle(expected), KVNet::cNoHandle) << expected;

        // The lookup index counts from zero within a type while the name counts from one: Fennix
        // index 3 is "04".
        const auto* manager =
            holder.GetIPCtlrManager(fennix ? eIPControllerManagerFennix : eIPControllerManagerLumbra, UBYTE(slot % 16));
        ASSERT_NE(manager, nullptr);
        EXPECT_STREQ(manager->GetName(), expected);
        EXPECT_EQ(manager->GetNumberOfParameters(), fennix ? 397 : 379);
        EXPECT_STREQ(manager->GetMeteringRepeaterName(), "DedodUri Metering Repeater");
    }
    // Sixteen per type makes 15 the last index. An index or type past the end gives null rather
    // than another manager.
    EXPECT_EQ(holder.GetIPCtlrManager(eIPControllerManagerLumbra, 16), nullptr);
    EXPECT_EQ(holder.GetIPCtlrManager(eIPControllerManagerType(2), 0), nullptr);
}

TEST_F(IPControllerSupportTest, Manager_BuildsItsPartsInOrder_AndTearsThemDownInReverse)
{
    // Set before construction, so the helpers' entry must end in "10 1": the default group count,
    // then this stereo pair.
    mConfiguration.mInput.mPairIsStereo[0] = 1;
    {
        // The inner block ends the manager's life inside the test, so its teardown can be checked
        // from the log afterwards.
        cIPCtlrDedodUriManager manager("DedodUri Fennix Manager 04", eIPControllerManagerFennix, 3, *mStorage,
                                       mConfiguration, mFramework);
        // The order matters: the base must have its tools before it sets up layers and controls
        // with them. The helpers' name uses the raw type and index, "1 3", while the manager's own
        // name says 04.
        const tLog built{
            "base DedodUri Fennix Manager 04 Dedoduri 1 3",
            "helpers DedodUri IP Controler 1 3 Soft Assignement Helper [] DedodUri Metering Repeater / MIDI Manager / "
            "DedodUri Scene Manager 10 1",
            "add listener DedodUri IP Controler 1 3 Soft Assignement Helper",
            "setting factory",
            "tools DedodUri Fennix Manager 04",
            "layers DedodUri Fennix Manager 04",
            "soft controls DedodUri Fennix Manager 04",
            "soft knobs DedodUri Fennix Manager 04",
        };
        EXPECT_EQ(mFramework.mLog, built);

        // The base works with the manager's own helpers and factories; the
        // manager is the helpers' short-FX listener and passes the news on.
        const cManagerBase& base = *mFramework.mBases.at(0);
        EXPECT_EQ(base.mHelpers, manager.GetAssignmentHelpers());
        EXPECT_EQ(base.mControlFactory, manager.GetSoftControlFactory());
        // The base must get the DedodUri factory, not the framework's base factory; otherwise
        // layer and view settings would miss their own handling.
        EXPECT_NE(dynamic_cast<cIPCtlrDedodUriSoftControlFactory*>(base.mControlFactory), nullptr);
        EXPECT_NE(base.mSettingFactory, nullptr);
        EXPECT_EQ(mFramework.mHelpers.at(0)->mListener, &manager);
        mFramework.mLog.clear();
        // Called through the stored listener pointer, as helpers would do it, to prove the whole
        // way from helpers through manager to base.
        mFramework.mHelpers.at(0)->mListener->ShortFXSendChanged();
        mFramework.mHelpers.at(0)->mListener->ShortFXReturnChanged();
        EXPECT_EQ(mFramework.mLog,
                  (tLog{"short send DedodUri Fennix Manager 04", "short return DedodUri Fennix Manager 04"}));
        // Leaves the log empty, so what follows the block is teardown alone.
        mFramework.mLog.clear();
    }
    // Controls are released while the tools they may use still exist. The listener is removed
    // before the helpers are deleted, as the call needs live helpers, and the base goes last.
    const tLog destroyed{
        "release DedodUri Fennix Manager 04",
        "setting factory deleted",
        "remove listener DedodUri IP Controler 1 3 Soft Assignement Helper",
        "helpers deleted DedodUri IP Controler 1 3 Soft Assignement Helper",
        "base deleted DedodUri Fennix Manager 04",
    };
    EXPECT_EQ(mFramework.mLog, destroyed);
    // A destroyed manager must also give up its name in the router.
    EXPECT_EQ(gRegistryRouter->LookupHandle("DedodUri Fennix Manager 04"), KVNet::cNoHandle);
}

TEST_F(IPControllerSupportTest, ConfigurationChanges_ReachEveryManagerWithTheCurrentConfiguration)
{
    cIPCtlrDedodUriManagerHolder holder("DedodUri IP Ctlr Manager Holder", *mStorage, mConfiguration, mFramework);
    // Drops the entries from building 32 managers, so the indexes below start at the first change.
    mFramework.mLog.clear();

    // The managers read the configuration at the change, not at construction.
    mConfiguration.mMixer.mNumberOfMonoGroups = 4;
    mConfiguration.mInput.mPairIsStereo[0] = 1;
    holder.MixerConfigurationChanged(true);
    holder.InputConfigurationChanged();

    // Two changes times 32 managers. Entries 0 to 31 are the mixer change and 32 to 63 the input
    // change, each in slot order.
    ASSERT_EQ(mFramework.mLog.size(), 64u);
    EXPECT_EQ(mFramework.mLog[0], "mixer DedodUri Lumbra Manager 01 1 4");
    EXPECT_EQ(mFramework.mLog[15], "mixer DedodUri Lumbra Manager 16 1 4");
    EXPECT_EQ(mFramework.mLog[16], "mixer DedodUri Fennix Manager 01 1 4");
    EXPECT_EQ(mFramework.mLog[31], "mixer DedodUri Fennix Manager 16 1 4");
    EXPECT_EQ(mFramework.mLog[32], "input DedodUri Lumbra Manager 01 1 4");
    EXPECT_EQ(mFramework.mLog[63], "input DedodUri Fennix Manager 16 1 4");

    mFramework.mLog.clear();
    // A change told to one manager stays with it: index 2 is "03", and the false flag shows as 0.
    holder.GetIPCtlrManager(eIPControllerManagerLumbra, 2)->MixerConfigurationChanged(false);
    EXPECT_EQ(mFramework.mLog, tLog{"mixer DedodUri Lumbra Manager 03 0 4"});
}

TEST_F(IPControllerSupportTest, WithoutTheFramework_HolderStillNamesItsManagers)
{
    // The interface's own defaults supply no parts, so managers have to cope with null helpers and
    // a missing base.
    iIPCtlrFrameworkParts none;
    // Held by pointer so the test can destroy it and then look for leftover names.
    auto holder = std::make_unique<cIPCtlrDedodUriManagerHolder>("DedodUri IP Ctlr Manager Holder", *mStorage,
                                                                 mConfiguration, none);
    holder->MixerConfigurationChanged(false);
    holder->InputConfigurationChanged();
    auto* manager = holder->GetIPCtlrManager(eIPControllerManagerFennix, 15);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetAssignmentHelpers(), nullptr);
    cSetting layer(cIPCtlrDedodUriSoftControlFactory::cLayerFunctionID);
    // The layer ID and an ordinary ID take different paths in the factory; with no parts behind
    // them both end in null.
    EXPECT_EQ(manager->GetSoftControlFactory()->FromSoftSetting(&layer, 0, false, nullptr, "P", nullptr), nullptr);
    cSetting other(3);
    EXPECT_EQ(manager->GetSoftControlFactory()->FromSoftSetting(&other, 0, false, nullptr, "P", nullptr), nullptr);
    EXPECT_NE(gRegistryRouter->LookupHandle("DedodUri Fennix Manager 16"), KVNet::cNoHandle);
    holder.reset();
    EXPECT_EQ(gRegistryRouter->LookupHandle("DedodUri Fennix Manager 16"), KVNet::cNoHandle);
    EXPECT_EQ(gRegistryRouter->LookupHandle("DedodUri IP Ctlr Manager Holder"), KVNet::cNoHandle);
}

// One row gives the factory's type and index, the request, and the three strings expected in the
// control it returns.
struct sFactoryCase
{
    eIPControllerManagerType mType;
    UBYTE mIndex;
    UBYTE mFunction;
    bool mLED;
    const char* mKind;
    const char* mName;
    // Empty for "base" rows, since the base factory is not told a manager name.
    const char* mManagerName;
};

class IPControllerFactoryTest : public ::testing::TestWithParam<sFactoryCase>
{
};

TEST_P(IPControllerFactoryTest, FromSoftSetting_BuildsLayerAndViewItself_PassesOthersOn)
{
    const sFactoryCase& row = GetParam();
    cFramework framework;
    // Building the factory already fetches the base factory from the framework, so
    // framework.mBaseFactory can be read further down.
    cIPCtlrDedodUriSoftControlFactory factory(row.mType, row.mIndex, framework);
    cHelpers helpers(framework.mLog, "helpers");
    const cSetting setting(row.mFunction);

    // Takes ownership of the control, whichever path built it.
    std::unique_ptr<iSoftControl> built(factory.FromSoftSetting(&setting, 5, row.mLED, nullptr, "Pfx", &helpers));
    auto* control = dynamic_cast<cControl*>(built.get());
    ASSERT_NE(control, nullptr);
    // The left side is a std::string, so this compares the text and not the pointers.
    EXPECT_EQ(control->mKind, row.mKind);
    EXPECT_EQ(control->mName, row.mName);
    EXPECT_EQ(control->mManagerName, row.mManagerName);
    // Helpers are handed on for "base" rows alone; for layer and view the base factory must not
    // have been called, and its pointer stays null.
    EXPECT_EQ(framework.mBaseFactory->mHelpers, std::string(row.mKind) == "base" ? &helpers : nullptr);
}

// IDs 19 and 20 are the two handled here; 18 and 21 test the neighbours on either side and 0 the
// low end. The LED flag turns "Switch" into "LED" in the name.
INSTANTIATE_TEST_SUITE_P(
    Functions, IPControllerFactoryTest,
    ::testing::Values(sFactoryCase{eIPControllerManagerFennix, 3, 19, false, "layer",
                                   "Pfx Soft Switch Control 5 : Function ID 19", "DedodUri Fennix Manager 04"},
                      sFactoryCase{eIPControllerManagerLumbra, 0, 19, true, "layer",
                                   "Pfx Soft LED Control 5 : Function ID 19", "DedodUri Lumbra Manager 01"},
                      sFactoryCase{eIPControllerManagerLumbra, 15, 20, false, "view",
                                   "Pfx Soft Switch Control 5 : Function ID 20", "DedodUri Lumbra Manager 16"},
                      sFactoryCase{eIPControllerManagerFennix, 0, 18, false, "base", "Pfx 5", ""},
                      sFactoryCase{eIPControllerManagerFennix, 0, 21, true, "base", "Pfx 5", ""},
                      sFactoryCase{eIPControllerManagerLumbra, 7, 0, false, "base", "Pfx 5", ""}));

TEST(IPControllerFactoryRefusalTest, MissingSetting_GivesNoControl_AndReportsIt)
{
    cFramework framework;
    cIPCtlrDedodUriSoftControlFactory factory(eIPControllerManagerLumbra, 0, framework);
    cTraceCapture trace;
    // The test base factory returns a control whatever the setting, so null here means the request
    // was refused before reaching it.
    EXPECT_EQ(factory.FromSoftSetting(nullptr, 1, false, nullptr, "Pfx", nullptr), nullptr);
    EXPECT_TRUE(trace.Contains("SoftSetting cannot be NULL"));
    EXPECT_EQ(framework.mBaseFactory->mHelpers, nullptr);
}
}
