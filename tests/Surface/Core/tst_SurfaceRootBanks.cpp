// The surface root with its own parts, no boards: the bank switcher manager,
// its banks and strips, the channel mapper discovery and the processing
// section's channel selector, as the program runs them.

#include "cRecordingSurfaceParts.h"

#include "Common/Qt/SettingsKeys.h"
#include "DedodUri/Core/Scenes/cUserProfileManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Banks/cBankSwitcher.h"
#include "Surface/Core/Banks/cBankSwitcherManager.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetManager.h"
#include "Surface/Core/Panel/cRadioSwitchManager.h"
#include "Surface/Core/Processing/cChannelMapperDiscovery.h"
#include "Surface/Core/Processing/cChannelSelectorLite.h"
#include "Surface/Core/Root/cSurface.h"
#include "Surface/Core/Strips/cChannelStripControl.h"
#include "Surface/Core/Strips/cOfflineStripDrivers.h"
#include "Surface/Core/Strips/cStripInputChannel.h"
#include "Surface/Core/Strips/cSurfaceChannels.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "ZEMCommon/Services/cUserIdentification.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace SurfaceRootBanksTest
{
// An unknown name looks up as cNoHandle, so this tells whether an object of that name exists at
// this moment. The router is used without a null check and must already exist.
bool Registered(const std::string& name)
{
    return gRegistryRouter->LookupHandle(name.c_str()) != KVNet::cNoHandle;
}

class SurfaceRootBanks : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        // Filled in before Build hands the view's address to the surface. Two mono groups make
        // indices 0 and 1 valid, and the model test asks the registry for mono group 1.
        sMixerConfigurationSettings& mixer = mEngine.mMixerConfiguration;
        mixer.mNumberOfMonoGroups = mixer.mNumberOfMonoAuxes = 2;
        mixer.mNumberOfStereoAuxes = 1;
        mixer.mMainMixMode = eMainMixLR;
        mixer.mNumberOfPAFLs = 2;
    }
    void TearDown() override
    {
        // Both objects go first, and the Pump delivers what is still queued before the base
        // fixture closes down. Resetting an empty pointer does nothing, so a test may have dropped
        // mSurface itself.
        mRadio.reset();
        mSurface.reset();
        Pump();
        // The id sits in persistent settings and would otherwise carry over to the next test.
        QSettings().remove(QLatin1String(gSettingsKeyConsoleID));
        cRouterFixture::TearDown();
    }
    // Both phases on the root's own parts, for the model of a console id.
    cSurface& Build(int unitType)
    {
        QSettings settings;
        // The surface isn't passed the console id, so it must be in the settings before the
        // constructor runs; sync writes it out at once.
        settings.setValue(QLatin1String(gSettingsKeyConsoleID), unitType);
        settings.sync();
        mSurface.reset(new cSurface(nullptr, nullptr, &mEngine));
        mSurface->InitialEnquiryComplete();
        Pump();
        Tick();
        return *mSurface;
    }
    cBankSwitcherManager& Manager() const
    {
        auto* manager = dynamic_cast<cBankSwitcherManager*>(mSurface->GetBankSwitcherManager());
        EXPECT_NE(manager, nullptr);
        return *manager;
    }
    // A press of a layer key of bank 1 as its one-of-N group sees it; the
    // group is the key/LED board's, or one built here in its place.
    void PressLayerKey(UBYTE layer)
    {
        const char* radio = "Control Surface Fader Bank 01 Radio Switch Manager";
        // A group the board has already registered takes the press itself. Otherwise the first
        // press builds one and keeps it in mRadio, where a second press finds it by name.
        if (!Registered(radio))
        {
            mRadio = std::make_unique<cRadioSwitchManager>(radio, "Control Surface Fader Bank 01 Layer %02d Switch", 6);
            Pump();
            Tick();
        }
        const UBYTE down = 1;
        // Layers count from 0 and the method number carries the layer: PressLayerKey(2) posts
        // cFirstKeyMethod + 2 and takes the bank to layer 2. The one payload byte is 1 for down;
        // no release follows.
        Post(gRegistryRouter->LookupHandle(radio), UWORD(cRadioSwitchManager::cFirstKeyMethod + layer), &down, 1);
        Pump();
    }

    cTemporaryDataRoot mRoot;
    // Declared ahead of mSurface, and members are destroyed in reverse order, so the view outlives
    // the surface that was given its address.
    cTestEngineView mEngine;
    std::unique_ptr<cSurface> mSurface;
    std::unique_ptr<cRadioSwitchManager> mRadio;
};

struct sModelBanks
{
    int mUnitType;
    // Strip counts by the index GetBank takes, 0 being the left bank. A count of 0, as in the row
    // for id 8, still expects that bank's switcher to be registered.
    UBYTE mStrips[3];
    int mDisplays;
};

class SurfaceRootBankModels : public SurfaceRootBanks, public ::testing::WithParamInterface<sModelBanks>
{
};

TEST_P(SurfaceRootBankModels, BuildsTheManagerBanksAndStripsAndALayerKeyMovesTheBank)
{
    const sModelBanks& model = GetParam();
    cSurface& surface = Build(model.mUnitType);
    cBankSwitcherManager& manager = Manager();
    for (const char* name : {cBankSwitcherManager::cObjectName, "Channel Left Bank Switcher",
                             "Channel Middle Bank Switcher", "Channel Right Bank Switcher",
                             cMorvashChannelMapperDiscovery::cObjectName, cChannelSelectorLite::cObjectName})
        EXPECT_TRUE(Registered(name)) << name;
    for (int bank = 0; bank < 3; ++bank)
        EXPECT_EQ(manager.GetBank(bank)->GetNumberOfStrips(), model.mStrips[bank]) << bank;
    EXPECT_EQ(surface.GetDisplayDrivers().size(), size_t(model.mDisplays));

    // The registry's strips exist and the banks show them on the root's boards.
    cChannelStripControl* input = manager.GetRegistry()->GetChannel(eChannelStripInput, 0);
    ASSERT_NE(input, nullptr);
    EXPECT_TRUE(input->IsRegistered());
    EXPECT_TRUE(Registered(input->GetName()));
    EXPECT_NE(manager.GetRegistry()->GetChannel(eChannelStripMonoGroup, 1), nullptr);
    cBankSwitcher& left = *manager.GetBank(0);
    cChannelStripControl* shown = left.GetShownControl(0);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown, input) << "layer 1 of the left bank starts on the inputs";
    // The backlight is read back through the offline driver. With another driver type the cast
    // gives null and the colour check is skipped.
    auto* leds = dynamic_cast<cOfflineStripLEDDriver*>(surface.GetSwitchLEDDriver());
    if (leds)
        EXPECT_NE(leds->GetBacklight(0), eLCDBacklightColours(0)) << "the strip's colour reached the LED board";

    // A layer key moves its bank to another layer of strips.
    PressLayerKey(2);
    EXPECT_EQ(left.GetCurrentLayer(), 2);
    EXPECT_NE(left.GetShownControl(0), shown);
    EXPECT_EQ(manager.GetBank(2)->GetCurrentLayer(), 0) << "banks are not linked by default";
}

// The strips add up to 12 + 0 + 8 = 20 for id 8 and to 36 for id 10; the expected displays, 5 and
// 9, are one for four strips in both rows.
INSTANTIATE_TEST_SUITE_P(Models, SurfaceRootBankModels,
                         ::testing::Values(sModelBanks{8, {12, 0, 8}, 5}, sModelBanks{10, {12, 12, 12}, 9}));

TEST_F(SurfaceRootBanks, TheEngineSelectorInstanceNamesTheSelectorsLinked)
{
    // Instances count from 0 and names from 1, so 2 gives the selector name ending in 03. Both
    // this and the recorder come before Build, which makes the links under test.
    mEngine.mSelectorInstance = 2;
    cLinkCommandRecorder links;
    Build(10);
    auto* selector = dynamic_cast<cChannelSelectorLite*>(mSurface->GetChannelSelector());
    ASSERT_NE(selector, nullptr);
    EXPECT_EQ(selector->GetRackSelectorName(), "Control Surface Channel Selector 03");
    const std::vector<std::string> lines = links.Lines();
    const auto linked = [&lines](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(linked("Bank Switcher Manager 0x1015 -> Control Surface Channel Selector 03 0x1081"));
    EXPECT_FALSE(linked("Control Surface Channel Selector 01"));
}

// Copy and paste of an input's mix assignments, through the root's own
// copy/paste/reset objects, between two of the registry's strips.
TEST_F(SurfaceRootBanks, CopyThenPasteMovesMixAssignmentsBetweenRealStrips)
{
    // The engine's profiles, whose administrator (no password) logs in with
    // every right.
    cUserProfileManager profiles(false);
    Pump();
    Build(10);
    ASSERT_NE(mSurface->GetUserIdentification(), nullptr);
    ASSERT_TRUE(mSurface->GetUserIdentification()->GetCurrentUserPermission(eUserPermissionDCAAssignments));
    cSurfaceChannels& registry = *Manager().GetRegistry();
    auto* from = dynamic_cast<cStripInputChannel*>(registry.GetChannel(eChannelStripInput, 0));
    auto* to = dynamic_cast<cStripInputChannel*>(registry.GetChannel(eChannelStripInput, 1));
    ASSERT_TRUE(from && to);
    from->SetGroupAssign(true, 1);
    from->SetDCAAssign(true, 5);
    // The target starts without group 1, so finding it there afterwards proves the paste. Group 0
    // isn't set on the source and must stay clear, which rules out a paste that sets every group.
    ASSERT_FALSE(to->GetGroupAssign(1));

    cProbeObject requester("Copy Paste Requester", 4);
    Pump();
    const UWORD manager = gRegistryRouter->LookupHandle(cCopyPasteResetManager::cObjectName);
    ASSERT_NE(manager, KVNet::cNoHandle);
    // Copy and paste share one payload: target, strip type, strip number. The number is the source
    // of a copy and the destination of a paste, so the calls with 0 and then 1 carry strip 0's
    // assignments to strip 1.
    const auto request = [&](UWORD method, UBYTE number) {
        const UBYTE payload[3] = {CPR_TARGET_MIX_ASSIGNMENTS, eChannelStripInput, number};
        Post(manager, method, payload, 3, requester.GetHandle());
        Pump();
        // The task ends when every object of the target answered or was not found.
        for (int tick = 0; tick < 60; ++tick)
            Tick();
    };
    request(cCopyPasteResetManager::cCopyMethod, 0);
    auto* copyPaste = dynamic_cast<cCopyPasteResetManager*>(gRegistryRouter->GetObject(manager));
    ASSERT_NE(copyPaste, nullptr);
    EXPECT_EQ(copyPaste->GetCopyBufferEntry(CPR_DATA_MIX_ASSIGNMENTS).mBytes.size(), 423u);
    request(cCopyPasteResetManager::cPasteMethod, 1);
    EXPECT_TRUE(to->GetGroupAssign(1));
    EXPECT_TRUE(to->GetDCAAssign(5));
    EXPECT_FALSE(to->GetGroupAssign(0));
    // Dropped here and not left to TearDown, because profiles is a local that ends with this test
    // body and the surface goes before it. The pointers taken from the surface must not be used
    // after this line.
    mSurface.reset();
    Pump();
}
} // namespace SurfaceRootBanksTest
