#include "DedodUri/Core/Scenes/cShowRecallActivationManager.h"
#include "DedodUri/Core/Scenes/cSystemBusyStatusManager.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/Root/cSurface.h"
#include "ZEMCommon/TouchScreen/UIManagers/Metering/cEditorMeteringRepeater.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMEditor/cApplicationPartFactory.h"
#include "ZEMEditor/iFXRackParts.h"
#include "ZEMEditor/iClientChannelParts.h"
#include "ZEMEditor/iEngineRootParts.h"
#include "ZEMEditor/iSceneParts.h"
#include "ZEMEditor/iSurfaceRootParts.h"
#include "ZEMEditor/iTouchScreenParts.h"
#include "ZEMEditor/iUIManagerParts.h"
#include "ZEMQtGUIComponents/Forms/iTouchScreenStates.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Styles/cProcessStyles.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

#include <string>
#include <vector>

namespace
{
// One object providing two roles, as a subsystem may; it records its QML
// type registrations.
class cTwoRoleParts : public iUIManagerParts, public iSceneParts
{
public:
    cTwoRoleParts(std::vector<std::string>& registered, std::string name)
        : mRegistered(registered)
        , mName(std::move(name))
    {
    }
    void RegisterQmlTypes() override { mRegistered.push_back(mName); }
    int IncubatingObjectCount() override { return 3; }
    iApplicationPart* CreateSystemBusyStatusManager() override { return new iApplicationPart; }

private:
    std::vector<std::string>& mRegistered;
    std::string mName;
};

class cOtherUIManagerParts : public iUIManagerParts
{
public:
    explicit cOtherUIManagerParts(std::vector<std::string>& registered)
        : mRegistered(registered)
    {
    }
    void RegisterQmlTypes() override { mRegistered.push_back("other"); }
    int IncubatingObjectCount() override { return 7; }

private:
    std::vector<std::string>& mRegistered;
};
}

TEST(ApplicationParts, RolesNobodyProvides_BuildNothing)
{
    const cApplicationPartFactory parts;
    EXPECT_EQ(parts.Provider<iEngineRootParts>().EngineParts(), nullptr);
    EXPECT_EQ(parts.Provider<iSurfaceRootParts>().SurfaceParts(), nullptr);
    EXPECT_EQ(parts.Provider<iUIManagerParts>().IncubatingObjectCount(), 0);
    EXPECT_EQ(
        parts.Provider<iClientChannelParts>().CreateMeteringRepeater("Metering Repeater", nullptr, cProcessStyles()),
        nullptr);
    EXPECT_EQ(parts.Provider<iClientChannelParts>().CreateHistogramManager(nullptr), nullptr);
}

TEST(ApplicationParts, TheTouchScreenRoleMakesTheUnifiedWindow_TheTouchScreensStatesWhileItLives)
{
    const cApplicationPartFactory parts;
    // The program makes the fonts before the touch screen; fonts an earlier
    // test's program left go first, so that the test stands on its own.
    parts.Provider<iTouchScreenParts>().CleanupFonts();
    parts.Provider<iTouchScreenParts>().InitFonts(1.0f);
    std::unique_ptr<iTouchScreenDialog> dialog(parts.Provider<iTouchScreenParts>().CreateTouchScreenDialog(nullptr));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Widget()->windowTitle(), QStringLiteral("Qirvo Firmware UI - Unified"));
    EXPECT_EQ(dialog->Widget()->objectName(), QStringLiteral("UserInterfaceDialog"));
    ASSERT_NE(cTouchScreenStates::Get(), nullptr);
    EXPECT_EQ(cTouchScreenStates::Get()->GetApplicationType(), 4);
    dialog.reset();
    EXPECT_EQ(cTouchScreenStates::Get(), nullptr);
    parts.Provider<iTouchScreenParts>().CleanupFonts();
}

TEST(ApplicationParts, ProvidersServeTheirRolesOnly_AndCanBeReplacedOrWithdrawn)
{
    std::vector<std::string> registered;
    cTwoRoleParts both(registered, "both");
    cOtherUIManagerParts other(registered);
    cApplicationPartFactory parts;
    parts.Provide<iUIManagerParts>(&both);
    parts.Provide<iSceneParts>(&both);

    EXPECT_EQ(parts.Provider<iUIManagerParts>().IncubatingObjectCount(), 3);
    iApplicationPart* busy = parts.Provider<iSceneParts>().CreateSystemBusyStatusManager();
    EXPECT_NE(busy, nullptr);
    delete busy;
    // Another role is not reached through them.
    EXPECT_EQ(parts.Provider<iEngineRootParts>().EngineParts(), nullptr);

    // A provider that serves two roles registers its QML types once.
    parts.RegisterQmlTypes();
    EXPECT_EQ(registered, std::vector<std::string>({"both"}));

    // Replaced for one role, still there for the other.
    parts.Provide<iUIManagerParts>(&other);
    EXPECT_EQ(parts.Provider<iUIManagerParts>().IncubatingObjectCount(), 7);
    EXPECT_EQ(&parts.Provider<iSceneParts>(), static_cast<iSceneParts*>(&both));
    registered.clear();
    parts.RegisterQmlTypes();
    EXPECT_EQ(registered, std::vector<std::string>({"other", "both"}));

    // Withdrawn: back to the defaults.
    parts.Provide<iUIManagerParts>(nullptr);
    parts.Provide<iSceneParts>(nullptr);
    EXPECT_EQ(parts.Provider<iUIManagerParts>().IncubatingObjectCount(), 0);
    EXPECT_NE(&parts.Provider<iSceneParts>(), static_cast<iSceneParts*>(&both));
    registered.clear();
    parts.RegisterQmlTypes();
    EXPECT_TRUE(registered.empty());
}

// The scene role is the one whose defaults build: each turn of the launcher
// gets the system's busy status and the show-recall handshake reading it.
TEST(ApplicationParts, TheFXRackRoleBuildsTheFXFontsOnTheTouchScreensManagers_AndRebuildsThemAtANewScale)
{
    const cApplicationPartFactory& parts = cApplicationPartFactory::Get();
    // Fonts an earlier test's program left would keep their scale (a second
    // Init keeps the first set): start from none.
    parts.Provider<iFXRackParts>().CleanupFonts();
    parts.Provider<iTouchScreenParts>().CleanupFonts();
    // In the application's order: the touch screen's fonts, then the FX ones.
    parts.Provider<iTouchScreenParts>().InitFonts(1.0f);
    parts.Provider<iFXRackParts>().InitFonts(1.0f);
    EXPECT_EQ(cFXGUIFontManager::Instance()->mProjectFontManager,
              cTouchScreenFontManager::Instance()->mProjectFontManager);
    EXPECT_EQ(cFXGUIFontManager::Instance()->mDelayNameStyle.mFont->mFont.pointSize(), 14);
    parts.Provider<iTouchScreenParts>().CleanupFonts();
    parts.Provider<iFXRackParts>().CleanupFonts();

    parts.Provider<iTouchScreenParts>().InitFonts(1.5f);
    parts.Provider<iFXRackParts>().InitFonts(1.5f);
    EXPECT_EQ(cFXGUIFontManager::Instance()->mDoublerNameStyle.mFont->mFont.pointSize(), 21);
    parts.Provider<iTouchScreenParts>().CleanupFonts();
    parts.Provider<iFXRackParts>().CleanupFonts();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(cFXGUIFontManager::Instance(), "FXGUIFontManager Cannot use fonts before Init");
}

// The program registers its fonts at its start and checks their faces only
// once its first screens are up: a check with no fonts registered would
// find every family drawn in another face, and a second would say it again.
TEST(ApplicationParts, TheFontsAreCheckedOnceAfterTheyAreRegistered_NotWithoutThem)
{
    iTouchScreenParts& touchScreen = cApplicationPartFactory::Get().Provider<iTouchScreenParts>();
    touchScreen.UnRegisterFonts();
    {
        cTraceCapture traces;
        touchScreen.CheckFonts();
        EXPECT_FALSE(traces.Contains("is drawn in")) << traces.Printed();
    }
    {
        cTraceCapture traces;
        touchScreen.RegisterFonts();
        EXPECT_FALSE(traces.Contains("is drawn in")) << traces.Printed();
    }
    // A family whose face has gone since: the check names it, once.
    QFont::removeSubstitutions(QStringLiteral("Digital-7 Mono"));
    {
        cTraceCapture traces;
        touchScreen.CheckFonts();
        EXPECT_TRUE(traces.Contains("Font \"Digital-7 Mono\" is drawn in \"")) << traces.Printed();
        EXPECT_EQ(traces.CountPrinted("is drawn in"), 1) << traces.Printed();
    }
    {
        cTraceCapture traces;
        touchScreen.CheckFonts();
        EXPECT_FALSE(traces.Contains("is drawn in")) << traces.Printed();
    }
    touchScreen.UnRegisterFonts();
}

TEST(ApplicationParts, SceneRoleDefaults_BuildTheBusyStatusAndTheHandshakeOnIt)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        const cApplicationPartFactory parts;
        iSceneParts& scenes = parts.Provider<iSceneParts>();
        iApplicationPart* busy = scenes.CreateSystemBusyStatusManager();
        cShowRecallActivationManager* handshake = scenes.CreateShowRecallActivationManager(busy);
        ASSERT_NE(busy, nullptr);
        ASSERT_NE(handshake, nullptr);
        auto* status = dynamic_cast<cSystemBusyStatusManager*>(busy);
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(gRegistryRouter->LookupHandle("System Busy Status Manager"), status->GetHandle());
        EXPECT_EQ(gRegistryRouter->LookupHandle("Show Recall Activation Manager"), handshake->GetHandle());
        scenes.DeleteShowRecallActivationManager(handshake);
        delete busy;
        EXPECT_EQ(gRegistryRouter->LookupHandle("System Busy Status Manager"), KVNet::cNoHandle);
    }
    UninitialiseSyscall();
}

// The client channel role's default repeater keeps its ballistics settings
// in the surface's storage, built after the surface: in a region of its own,
// so that the surface's blocks after the cursor stay where they were.
TEST(ApplicationParts, TheMeteringRepeatersSettings_KeepARegionOfTheirOwn)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    {
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        cNonVolatileStorageManager storage(root.filePath("Surface.sram"), cSurface::cStorageSize, false, true);
        storage.AllocateBBSRAM(100);
        const std::size_t cursor = storage.GetAllocationCursor();
        const cApplicationPartFactory parts;
        const cProcessStyles styles{};
        std::unique_ptr<iConfigurationFollower> repeater(
            parts.Provider<iClientChannelParts>().CreateMeteringRepeater("Metering Repeater", &storage, styles));
        ASSERT_NE(repeater, nullptr);
        auto* editor = dynamic_cast<cEditorMeteringRepeater*>(repeater.get());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(gRegistryRouter->LookupHandle("Metering Repeater"), editor->GetHandle());
        EXPECT_EQ(storage.GetAllocationCursor(), cursor);
        ASSERT_TRUE(storage.SetAllocationCursor(cSurface::cMeteringRepeaterRegion));
        EXPECT_EQ(*static_cast<const UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD))),
                  cEditorMeteringRepeater::cFirstSentinel);
        EXPECT_EQ(editor->GetHold(), 25);
    }
    UninitialiseSyscall();
}

TEST(ApplicationParts, InstalledFactory_IsTheProgramsUntilWithdrawn)
{
    std::vector<std::string> registered;
    cOtherUIManagerParts other(registered);
    cApplicationPartFactory parts;
    parts.Provide<iUIManagerParts>(&other);

    cApplicationPartFactory::Install(&parts);
    EXPECT_EQ(&cApplicationPartFactory::Get(), &parts);
    EXPECT_EQ(cApplicationPartFactory::Get().Provider<iUIManagerParts>().IncubatingObjectCount(), 7);
    cApplicationPartFactory::Install(nullptr);
    EXPECT_NE(&cApplicationPartFactory::Get(), &parts);
    EXPECT_EQ(cApplicationPartFactory::Get().Provider<iUIManagerParts>().IncubatingObjectCount(), 0);
}
