// The touch-screen window's help, home key and surface lock, on the real
// window with stand-in handlers: the help path of a Unified window, help
// turned off without a south form, override tags, the home key, and the
// surface lock reported by the surface's identification object.

#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cExpectedTraces.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"

#include "Common/Qt/cFileLocations.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "TestSupport/WindowWorldParts.h"
#include "../cRecordingScreenSelectKeys.h"

#include "TouchScreen/Core/Help/cTouchScreenHelp.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupProxy.h"
#include "ZEMQtGUIComponents/Popups/cHelpViewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace TouchScreenHelpTest
{
// A channel pointer the window only compares and hands on.
cChannel* Channel(int n)
{
    static char channels[4];
    return reinterpret_cast<cChannel*>(&channels[n]);
}

// A form in a holder of its own, named as the window's handlers name them.
cFormHolder* MakeHolder(const QString& screen, QSize size)
{
    auto* form = new cFormBase(nullptr);
    form->setObjectName(screen + QStringLiteral("Form"));
    auto* holder = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, form, size);
    holder->setObjectName(screen + QStringLiteral("FormHolder"));
    holder->Resize(size);
    return holder;
}

// The Surface Lock screen's handler: the window makes no other.
class cLockHandler : public cMenuHandlerBase
{
public:
    explicit cLockHandler(cMenuHandlerParent* parent)
        : cMenuHandlerBase(parent, TOUCH_SCREEN_TYPE_UNIFIED)
    {
    }
    cFormHolder* GetCurrentForm() override
    {
        if (!mCurrentFormHolder)
            mCurrentFormHolder = MakeHolder(QStringLiteral("SurfaceLock"), QSize(1024, 768));
        return mCurrentFormHolder;
    }
    void ResetStateToDefault() override {}
};

}

using namespace TouchScreenHelpTest;

class TouchScreenHelp : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.IsValid());
        // An external window reads its application from the surface's file.
        ASSERT_TRUE(WindowWorldParts::WriteDefaultExternalAppType());
        // No engine here: the virtual sound-check banner finds none to link.
        mNoEngine = std::make_unique<cExpectedTraces>(std::vector<std::string>{WindowWorldParts::cNoEngineBanner});
        cScreenScaling::SetScalingFactor(1.0);
        mDialog = std::make_unique<cUserInterfaceDialog>(TOUCH_SCREEN_TYPE_UNIFIED, nullptr);
        mDialog->SetMenuHandlerMaker([](eMenuHandlerKind kind, cUserInterfaceDialog& dialog) -> cMenuHandlerBase* {
            return kind == MENU_HANDLER_SURFACE_LOCK ? new cLockHandler(&dialog) : nullptr;
        });
        mDialog->show();
        mDialog->InitialEnquiryComplete();
        QCoreApplication::processEvents();
        mDialog->SetScreenSelectKeys(&mKeys);
        // The window's own help, made with its interface.
        mViewer = mDialog->GetHelpViewer();
        mHelp = mDialog->GetHelp();
        ASSERT_NE(mHelp, nullptr);
        ASSERT_NE(mViewer, nullptr);
        mMain = MakeHolder(QStringLiteral("Home"), QSize(790, 598));
        mSouth = MakeHolder(QStringLiteral("South"), QSize(1024, 168));
    }
    void TearDown() override
    {
        // Shown holders went with the window's main widget.
        mDialog.reset();
        delete mMain.data();
        delete mSouth.data();
        mNoEngine.reset();
        cRouterFixture::TearDown();
    }
    // The surface's help key, as the switch driver hears it.
    void HelpKey(bool on) { mHelp->GetHelpSwitch()->WriteSwitch(on ? 1 : 0); }

    cTemporaryDataRoot mRoot;
    std::unique_ptr<cExpectedTraces> mNoEngine;
    cRecordingScreenSelectKeys mKeys{TFT_STATE_PROCESSING};
    std::unique_ptr<cUserInterfaceDialog> mDialog;
    cHelpViewer* mViewer = nullptr;
    cTouchScreenHelp* mHelp = nullptr;
    QPointer<cFormHolder> mMain;
    QPointer<cFormHolder> mSouth;
};

TEST_F(TouchScreenHelp, AUnifiedPathIsTheScreenThenTheMainAndSouthForms_AndNeedsBoth)
{
    mDialog->ShowForm(mMain, FORM_POSITION_MAIN);
    mDialog->ShowForm(mSouth, FORM_POSITION_SOUTH);
    cFormBase* main = mMain->GetForm();
    main->mHelpKey = QStringLiteral("Home");
    main->mHelpSubKey = QStringLiteral("Levels");
    // A linked child follows its form.
    cFormBase child(nullptr);
    child.mHelpKey = QStringLiteral("HomeLogs");
    main->AddChildForm(&child);
    main->UpdateActiveChildAndInform(&child);
    mSouth->GetForm()->mHelpKey = QStringLiteral("South");

    HelpKey(true);
    EXPECT_EQ(mViewer->mHelpPath, (QStringList{"UnifiedScreen", "Home", "Levels", "HomeLogs", "South"}));
    main->RemoveChildForm(&child);

    // An open panel's tag wins until it is popped; the window's child is
    // what a form's context menu finds.
    cTouchScreenServices services;
    services.SetGlobalLayer(mDialog.get());
    cUIServices::Attach(main, &services);
    EXPECT_EQ(cFormContextMenu::ServicesOf(main).mHelp, mHelp);
    mHelp->PushOverrideHelpTag(QStringLiteral("IOPatchingOptions"));
    EXPECT_EQ(mViewer->mOverrideHelpTags, QStringList{"IOPatchingOptions"});
    mHelp->PopOverrideHelpTag();
    EXPECT_TRUE(mViewer->mOverrideHelpTags.isEmpty());
    cUIServices::Attach(main, nullptr);

    // Without a south form help is turned off, and the path is not asked for.
    HelpKey(false);
    mDialog->HideForm(FORM_POSITION_SOUTH);
    mViewer->mHelpPath.clear();
    HelpKey(true);
    mHelp->GetHelpSwitch()->setValue(true);
    mHelp->UpdateHelpPath();
    EXPECT_FALSE(mHelp->GetHelpSwitch()->GetValue());
    EXPECT_TRUE(mViewer->mHelpPath.isEmpty());
}

namespace TouchScreenHelpTest
{
// A page whose help speaks for the areas beside it, as the bank's does.
class cPageWithAreasBeside : public cFormBase
{
public:
    cPageWithAreasBeside()
        : cFormBase(nullptr)
    {
        mHelpKey = QStringLiteral("Bank");
    }
    bool AreasBesideOnHelpPath() const override { return true; }
};
// An area whose parts each give a tag while they show.
class cAreaOfParts : public cFormBase
{
public:
    cAreaOfParts()
        : cFormBase(nullptr)
    {
    }
    void AppendHelpKeys(QStringList& path) const override { path += mShownParts; }
    QStringList mShownParts;
};
} // namespace TouchScreenHelpTest

// The west and east areas put their shown parts' tags on the path after
// the main form's, before the south area's, only while the main form's page
// speaks for them; beside any other page they give none.
TEST_F(TouchScreenHelp, TheAreasBesideThePageGiveTheirShownPartsTags_OnlyBesideAPageThatSpeaksForThem)
{
    auto* west = new cAreaOfParts;
    auto* east = new cAreaOfParts;
    QPointer<cFormHolder> westHolder = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, west, QSize(112, 541));
    QPointer<cFormHolder> eastHolder = new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, east, QSize(112, 541));
    mDialog->ShowForm(mMain, FORM_POSITION_MAIN);
    mDialog->ShowForm(westHolder, FORM_POSITION_WEST);
    mDialog->ShowForm(eastHolder, FORM_POSITION_EAST);
    mDialog->ShowForm(mSouth, FORM_POSITION_SOUTH);
    cFormBase* main = mMain->GetForm();
    main->mHelpKey = QStringLiteral("Processing");
    mSouth->GetForm()->mHelpKey = QStringLiteral("South");
    west->mShownParts = QStringList{"BankWestGain", "BankWestTrim"};
    east->mShownParts = QStringList{"BankEastBottom"};

    HelpKey(true);
    EXPECT_EQ(mViewer->mHelpPath, (QStringList{"UnifiedScreen", "Processing", "South"})) << "beside another page";

    cPageWithAreasBeside bank;
    main->AddChildForm(&bank);
    main->UpdateActiveChildAndInform(&bank);
    mHelp->UpdateHelpPath();
    EXPECT_EQ(mViewer->mHelpPath, (QStringList{"UnifiedScreen", "Processing", "Bank", "BankWestGain", "BankWestTrim",
                                               "BankEastBottom", "South"}));
    // An area showing nothing gives nothing; a hidden area gives nothing.
    west->mShownParts.clear();
    mDialog->HideForm(FORM_POSITION_EAST);
    mHelp->UpdateHelpPath();
    EXPECT_EQ(mViewer->mHelpPath, (QStringList{"UnifiedScreen", "Processing", "Bank", "South"}));
    main->RemoveChildForm(&bank);
    HelpKey(false);
    mDialog->HideForm(FORM_POSITION_WEST);
    mDialog.reset();
    delete westHolder.data();
    delete eastHolder.data();
}

// A form shown over the whole screen that gives its own tag (the I/O patch
// full screen) offers help without a main or a south form, under that tag;
// one that gives none (the login, the surface's lock) offers none.
TEST_F(TouchScreenHelp, AFormOverTheWholeScreenOffersHelpUnderItsOwnTag)
{
    mMain->GetForm()->mHelpKey = QStringLiteral("IO");
    mDialog->ShowForm(mMain, FORM_POSITION_FULL_SCREEN);
    HelpKey(true);
    EXPECT_TRUE(mViewer->mHelpPath.isEmpty());
    EXPECT_FALSE(mHelp->GetHelpSwitch()->GetValue());
    EXPECT_EQ(cTouchScreenHelp::WholeScreenTag(*mDialog, mViewer), QString());
    mHelp->PushOverrideHelpTag(QStringLiteral("IO-Outputs-FullScreen"));
    // The tag the help writer lays the whole screen's bubbles out under.
    EXPECT_EQ(cTouchScreenHelp::WholeScreenTag(*mDialog, mViewer), QStringLiteral("IO-Outputs-FullScreen"));
    HelpKey(true);
    EXPECT_EQ(mViewer->mHelpPath, (QStringList{"IO-Outputs-FullScreen"}));
    mHelp->PopOverrideHelpTag();
    EXPECT_EQ(cTouchScreenHelp::WholeScreenTag(*mDialog, mViewer), QString());
}

namespace
{
// A help file in the factory folder with one bubble, the home screen's.
bool WriteHomeBubbleFile(const QString& factory)
{
    QFile file(factory + QStringLiteral("/Help/HelpBubbles.txt"));
    return QDir(factory).mkpath(QStringLiteral("Help")) && file.open(QIODevice::WriteOnly | QIODevice::Text) &&
           file.write("Home|100|100|300|300|The home screen.\n") > 0;
}
} // namespace

// With no help file to read (a build without its help), the help key has
// nothing to show: it goes dark again, and the user is told why by a timed
// notification rather than left with a key that does nothing. With the file
// read, help shows and nothing is told.
TEST_F(TouchScreenHelp, WithoutAHelpFile_TheHelpKeyTellsTheUserWhyNothingShows)
{
    QTemporaryDir factory;
    ASSERT_TRUE(factory.isValid());
    cFileLocations::SetFactoryDataFolder(factory.path());
    cNotificationPopupProxy proxy;
    QSignalSpy told(&proxy, &cNotificationPopupProxy::NewTimedPopup);
    mHelp->SetNotifications(&proxy);
    mDialog->ShowForm(mMain, FORM_POSITION_MAIN);
    mDialog->ShowForm(mSouth, FORM_POSITION_SOUTH);
    mMain->GetForm()->mHelpKey = QStringLiteral("Home");

    mViewer->LoadHelpFile();
    HelpKey(true);
    EXPECT_FALSE(mHelp->GetHelpSwitch()->GetValue());
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.front().at(0).toString(), QStringLiteral("No help to show: the help file could not be read."));
    EXPECT_GE(told.front().at(1).toInt(), 2000);

    ASSERT_TRUE(WriteHomeBubbleFile(factory.path()));
    mViewer->LoadHelpFile();
    HelpKey(true);
    EXPECT_TRUE(mHelp->GetHelpSwitch()->GetValue());
    EXPECT_EQ(told.size(), 1);
    HelpKey(false);
    cFileLocations::SetFactoryDataFolder(QString());
}

// Without a channel a screen leaves its south slot empty and offers no
// help: the key goes dark again and the user is told why; a form over the
// whole screen that offers none (the login, the lock) tells nothing.
TEST_F(TouchScreenHelp, APressWithNoChannelSelectedTellsTheUserWhyNothingShows)
{
    cNotificationPopupProxy proxy;
    QSignalSpy told(&proxy, &cNotificationPopupProxy::NewTimedPopup);
    mHelp->SetNotifications(&proxy);
    mDialog->ShowForm(mMain, FORM_POSITION_MAIN);
    mMain->GetForm()->mHelpKey = QStringLiteral("Routing");
    HelpKey(true);
    EXPECT_FALSE(mHelp->GetHelpSwitch()->GetValue());
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.front().at(0).toString(), QStringLiteral("No help to show here until a channel is selected."));
    EXPECT_GE(told.front().at(1).toInt(), 2000);

    mDialog->ShowForm(mSouth, FORM_POSITION_FULL_SCREEN);
    HelpKey(true);
    EXPECT_FALSE(mHelp->GetHelpSwitch()->GetValue());
    EXPECT_EQ(told.size(), 1);
}

// With both slots filled but no channel selected, a screen may show none of
// the controls that have bubbles (Routing hides every route): the viewer turns
// help off at once, and the user is told why. With a channel selected the
// note would be wrong, and nothing is told.
TEST_F(TouchScreenHelp, APressThatShowsNoBubbleWithNoChannelSelectedTellsTheUserWhy)
{
    QTemporaryDir factory;
    ASSERT_TRUE(factory.isValid());
    cFileLocations::SetFactoryDataFolder(factory.path());
    ASSERT_TRUE(WriteHomeBubbleFile(factory.path()));
    mViewer->LoadHelpFile();
    cNotificationPopupProxy proxy;
    QSignalSpy told(&proxy, &cNotificationPopupProxy::NewTimedPopup);
    mHelp->SetNotifications(&proxy);
    mDialog->ShowForm(mMain, FORM_POSITION_MAIN);
    mDialog->ShowForm(mSouth, FORM_POSITION_SOUTH);
    mMain->GetForm()->mHelpKey = QStringLiteral("Routing");

    HelpKey(true);
    EXPECT_FALSE(mHelp->GetHelpSwitch()->GetValue());
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.front().at(0).toString(), QStringLiteral("No help to show here until a channel is selected."));

    mDialog->ChangeChannel(Channel(0));
    HelpKey(true);
    EXPECT_FALSE(mHelp->GetHelpSwitch()->GetValue());
    EXPECT_EQ(told.size(), 1);
    cFileLocations::SetFactoryDataFolder(QString());
}

TEST_F(TouchScreenHelp, TheHomeKeyLeavesAUnifiedWindowInProcessingWithoutAChannel)
{
    ASSERT_NE(mHelp->GetHomeSwitch(), nullptr);
    mHelp->GetHomeSwitch()->WriteSwitch(1);
    EXPECT_EQ(mKeys.mRequests, std::vector<eTFTSwitchStates>{TFT_STATE_PROCESSING});
    EXPECT_EQ(mKeys.mDeselections, 1);
    mHelp->GetHomeSwitch()->WriteSwitch(0);
    EXPECT_EQ(mKeys.mRequests.size(), 1u);
    EXPECT_EQ(mKeys.mDeselections, 1);
}

TEST_F(TouchScreenHelp, TheSurfaceLockCoversTheWindow_AndSelectionsMadeMeanwhileApplyAtUnlock)
{
    mDialog->ChangeChannel(Channel(0));
    ASSERT_EQ(mDialog->GetCurrentChannel(), Channel(0));

    QMetaObject::invokeMethod(mDialog.get(), "SurfaceLockChanged", Q_ARG(bool, true));
    ASSERT_TRUE(mDialog->IsSurfaceLocked());
    ASSERT_NE(mDialog->GetSlot(FORM_POSITION_FULL_SCREEN), nullptr);
    EXPECT_EQ(mDialog->GetSlot(FORM_POSITION_FULL_SCREEN)->objectName(), QStringLiteral("SurfaceLockFormHolder"));
    mDialog->ChangeChannel(Channel(1));
    EXPECT_EQ(mDialog->GetCurrentChannel(), Channel(0));
    // Locking twice has no second effect.
    QMetaObject::invokeMethod(mDialog.get(), "SurfaceLockChanged", Q_ARG(bool, true));
    EXPECT_EQ(mDialog->GetCurrentChannel(), Channel(0));
    EXPECT_EQ(mDialog->GetRequestedChannel(), Channel(1));

    QMetaObject::invokeMethod(mDialog.get(), "SurfaceLockChanged", Q_ARG(bool, false));
    EXPECT_FALSE(mDialog->IsSurfaceLocked());
    EXPECT_TRUE(mDialog->GetSlot(FORM_POSITION_FULL_SCREEN)->isHidden());
    EXPECT_EQ(mDialog->GetCurrentChannel(), Channel(1));
}

// By touch-screen type: the help switch's name and the surface switch it is
// linked to, the home switch and its link, and the surface-lock name switch.
TEST_F(TouchScreenHelp, TheSwitchNamesAndLinksOfEachType)
{
    const struct
    {
        eTouchScreenType mType;
        const char* mHelpSwitch;
        const char* mSurfaceHelpSwitch; // null: not linked
        bool mHome;
        const char* mLockName;
        const char* mScreenTag; // null: none
    } types[] = {
        {TOUCH_SCREEN_TYPE_PROCESSING, "Processing Touchscreen Help Switch", "Control Surface Processing Help Switch",
         false, "System Info Processing Surface Lock Name", "ProcessingScreen"},
        {TOUCH_SCREEN_TYPE_SETTINGS, "Touchscreen Help Switch", "Control Surface Settings Help Switch", true,
         "System Info Other Surface Lock Name", "SettingsScreen"},
        {TOUCH_SCREEN_TYPE_UNIFIED, "Touchscreen Help Switch", "Control Surface Settings Help Switch", true,
         "System Info Other Surface Lock Name", "UnifiedScreen"},
        // The name comes with the link, which an external window never makes.
        {TOUCH_SCREEN_TYPE_EXTERNAL, "", nullptr, false, "System Info Other Surface Lock Name", nullptr},
    };
    mDialog.reset();
    // With its unit prefixes the window builds its popups, which draw text.
    cFontManager::Init(1.0f);
    for (const auto& t : types)
    {
        SCOPED_TRACE(t.mType);
        cLinkCommandRecorder links;
        cUserInterfaceDialog dialog(t.mType, nullptr);
        dialog.SetUnitPrefixes([]() { return std::string(); }, []() { return std::string(); });
        dialog.SetMenuHandlerMaker([](eMenuHandlerKind kind, cUserInterfaceDialog& d) -> cMenuHandlerBase* {
            return kind == MENU_HANDLER_SURFACE_LOCK ? new cLockHandler(&d) : nullptr;
        });
        dialog.InitialEnquiryComplete();
        QCoreApplication::processEvents();
        cTouchScreenHelp* help = dialog.GetHelp();
        ASSERT_NE(help, nullptr);
        ASSERT_NE(help->GetHelpSwitch(), nullptr);
        EXPECT_EQ(help->GetHelpSwitch()->netObjectName(), t.mHelpSwitch);
        ASSERT_NE(dialog.GetSurfaceLockDriver(), nullptr);
        EXPECT_EQ(dialog.GetSurfaceLockDriver()->netObjectName(), t.mLockName);
        std::vector<std::string> expected;
        if (t.mSurfaceHelpSwitch)
            expected.push_back(std::string(t.mSurfaceHelpSwitch) + " 0x1000 -> " + t.mHelpSwitch +
                               " 0x1000 sync 1 remove 0 bidirectional 1");
        if (t.mHome)
        {
            ASSERT_NE(help->GetHomeSwitch(), nullptr);
            EXPECT_EQ(help->GetHomeSwitch()->netObjectName(), "TouchScreen Home Switch");
            expected.push_back("Control Surface Home Switch 0x1000 -> TouchScreen Home Switch 0x1000 sync 1 remove 0 "
                               "bidirectional 1");
        }
        else
            EXPECT_EQ(help->GetHomeSwitch(), nullptr);
        expected.push_back("Surface Identification 0x1005 -> " + std::string(t.mLockName) +
                           " 0x1000 sync 1 remove 0 bidirectional 0");
        std::vector<std::string> switchLinks;
        for (const std::string& line : links.Lines())
            if (line.find("-> Touchscreen Help Switch") != std::string::npos ||
                line.find("-> Processing Touchscreen Help Switch") != std::string::npos ||
                line.find("-> TouchScreen Home Switch") != std::string::npos ||
                line.find("Surface Lock Name") != std::string::npos)
                switchLinks.push_back(line);
        std::sort(switchLinks.begin(), switchLinks.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(switchLinks, expected);
        if (!t.mScreenTag)
            continue;
        // The help path opens with the window's screen tag.
        QPointer<cFormHolder> main = MakeHolder(QStringLiteral("Home"), QSize(790, 598));
        QPointer<cFormHolder> south = MakeHolder(QStringLiteral("South"), QSize(1024, 168));
        dialog.ShowForm(main, FORM_POSITION_MAIN);
        dialog.ShowForm(south, FORM_POSITION_SOUTH);
        help->GetHelpSwitch()->WriteSwitch(1);
        ASSERT_NE(dialog.GetHelpViewer(), nullptr);
        EXPECT_EQ(dialog.GetHelpViewer()->mHelpPath.value(0), QString::fromLatin1(t.mScreenTag));
        help->GetHelpSwitch()->WriteSwitch(0);
        dialog.HideForm(FORM_POSITION_MAIN);
        dialog.HideForm(FORM_POSITION_SOUTH);
        delete main.data();
        delete south.data();
    }
}
