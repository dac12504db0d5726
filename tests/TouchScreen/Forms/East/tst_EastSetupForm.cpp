/*
 * Checks the setup form that joins a page chooser, three option widgets and two popups guarding
 * unsaved edits. Pages arrive through the form's page objects, edits go in through the chooser,
 * and Apply puts messages out on the next tick, where the fixture reads them back from a probe of
 * the rotary manager. A derived fixture swaps the probe for the real manager on a fresh store and
 * adds a second screen, so a change can be followed from the form through the manager to another
 * display. Opening the form needs both a permission and the shared setup access.
 */
#include "cEastQmlWorld.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TestSupport/PopupTexts.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/East/Setup/cEastSetupForm.h"
#include "TouchScreen/Forms/East/Setup/cEastSetupOptionsWidget.h"
#include "TouchScreen/Forms/East/Setup/cEastSetupQuickForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/Setup/cUISetupSwitchManager.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "Surface/Core/Panel/cSoftRotaryControlManager.h"
#include "TouchScreen/Forms/East/cEastComponentBlock.h"
#include "TouchScreen/Forms/East/cEastComponentPage.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

#include <QPointer>
#include <QTemporaryDir>

namespace EastPageTest
{
using tKind = cEastSetupQuickForm::eEastSetupAvailableTypes;

// A page of a kind with the kind's rotary colours, as the setup makes it.
sEastSoftPage KindPage(eSoftRotaryBlockType top, eSoftRotaryBlockType bottom, std::vector<int> colours)
{
    // colours needs six entries: the first three go to the top block, the last three to the bottom
    // one. With {6, 3, 1, 6, 5, 2} the bottom block starts at index 3 and takes 6, 5, 2.
    sEastSoftPage page = MakePage(top, bottom);
    for (sSoftControlBlock* block : {&page.mTop, &page.mBottom})
    {
        const size_t at = block == &page.mTop ? 0 : 3;
        block->mFurtherValue1 = colours[at];
        block->mFurtherValue2 = colours[at + 1];
        block->mFurtherValue3 = colours[at + 2];
    }
    return page;
}

// The form stays closed after SetUp; a test calls Open when it needs it shown. Three pages have
// already arrived by then: gates, scenes and a mixed pair.
class EastSetupForm : public cEastQmlWorld
{
protected:
    void SetUp() override
    {
        cEastQmlWorld::SetUp();
        // The last a pair the chooser does not know: its rotaries have no colours.
        mPages = {KindPage(eSoftRotaryBlockGate1, eSoftRotaryBlockGate2, {6, 3, 1, 6, 5, 2}),
                  KindPage(eSoftRotaryBlockScene, eSoftRotaryBlockScene, {6, 3, 1, 6, 3, 1}),
                  KindPage(eSoftRotaryBlockGate1, eSoftRotaryBlockComp2, {0, 0, 0, 0, 0, 0})};
        mSetup = new cEastSetupForm(mServices, mTypeForm);
        Settle();
        for (int page = 0; page < 3; ++page)
            Arrive(mSetup->GetPageNetObject(page), mPages[size_t(page)]);
        // Messages from building the form are dropped, so Sent lists what a test itself causes.
        mSoftRotaries->ClearReceived();
    }
    void TearDown() override
    {
        delete mSetup.data();
        cEastQmlWorld::TearDown();
    }
    cUISetupSwitchManager* SetupSwitches() const { return mHolder->GetUISetupSwitchManager(); }
    std::vector<tKind> Kinds() const
    {
        cEastSetupQuickForm* chooser = mSetup->GetChooser();
        return {chooser->getPageType(0), chooser->getPageType(1), chooser->getPageType(2)};
    }
    // The pages the screen sent the manager, as "parameter: block types".
    std::vector<std::string> Sent() const
    {
        // Each entry is the parameter's offset from PARAMETER_BASE, the message length and the
        // bytes at 0 and 14, where the top and bottom block types stand. "1: 28 1/2" is parameter
        // 1, 28 bytes long, with types 1 and 2. Methods outside the six parameters are left out.
        std::vector<std::string> sent;
        for (const cKVNetMessage& message : mSoftRotaries->Received())
            if (message.mMethod >= PARAMETER_BASE && message.mMethod < PARAMETER_BASE + 6)
                sent.push_back(std::to_string(message.mMethod - PARAMETER_BASE) + ": " +
                               std::to_string(message.mLength) + " " + std::to_string(message.Data()[0]) + "/" +
                               std::to_string(message.Data()[14]));
        return sent;
    }
    // The assertion is fatal inside this helper alone: the calling test goes on even when the form
    // did not open.
    void Open()
    {
        mSetup->Display();
        Settle();
        ASSERT_TRUE(mSetup->IsDisplayed());
    }

    std::vector<sEastSoftPage> mPages;
    QPointer<cEastSetupForm> mSetup;
};

TEST_P(EastSetupForm, OpensOnlyWithAccessAndTheRightAndReloads)
{
    EXPECT_EQ(mSetup->objectName(), "EastSetupForm");
    EXPECT_EQ(mSetup->GetScreenRect(), QRect(112, 34, 800, 700));
    EXPECT_EQ(mSetup->GetCloseSwitch()->geometry(), QRect(741, 3, 55, 30));
    EXPECT_EQ(mSetup->GetBaseParameter(), PARAMETER_BASE);
    // The title in the touch screen's title style, as the other setup popups'.
    const QFont* title = mSetup->GetPanel()->GetTitleFont();
    ASSERT_NE(title, nullptr);
    const sFontStyle& titleStyle = cTouchScreenFontManager::Instance()->Style(1);
    ASSERT_NE(titleStyle.mFont, nullptr);
    // Compared by what it draws with: the style's font may have been made again since.
    const QFont& expected = titleStyle.mFont->mFont;
    EXPECT_EQ(title->family(), expected.family());
    EXPECT_EQ(title->pointSizeF(), expected.pointSizeF());
    EXPECT_EQ(title->pixelSize(), expected.pixelSize());
    EXPECT_EQ(title->weight(), expected.weight());

    {
        cTraceCapture traces;
        // With the right taken away, Display must refuse and say so in the trace. The right is
        // given back afterwards, so the next refusal can come from the access alone.
        mPermissions.Set(eUserPermissionControlSetup, false);
        mSetup->Display();
        EXPECT_FALSE(mSetup->IsDisplayed());
        EXPECT_TRUE(traces.Contains("may not set up controls"));
        mPermissions.Set(eUserPermissionControlSetup, true);
    }
    // Held for South, the access keeps the East form shut until it is cancelled again, although
    // the user's right is there.
    ASSERT_TRUE(SetupSwitches()->RequestSetupAccess(cUISetupSwitchManager::SOUTH_SETUP_MODE));
    mSetup->Display();
    EXPECT_FALSE(mSetup->IsDisplayed()) << "another setup holds the access";
    SetupSwitches()->CancelSetupAccess(cUISetupSwitchManager::SOUTH_SETUP_MODE);

    Open();
    // The gate pair and the scene pair are recognised. Gate1 over Comp2 matches no kind, so the
    // third page shows None and is left out of the dirty test.
    EXPECT_EQ(Kinds(), (std::vector<tKind>{tKind::Gate, tKind::Scenes, tKind::None}));
    EXPECT_FALSE(mSetup->TestForDirtyViews()) << "an unknown pair is not compared";
    EXPECT_FALSE(mSetup->GetChooser()->GetApplyEnabled());
    EXPECT_FALSE(mSetup->GetChooser()->GetDiscardEnabled());
    EXPECT_EQ(mSetup->GetOptionsWidget(0)->GetTopBlockType(), eSoftRotaryBlockGate1);

    // The setup switch's exit closes it and gives the access back.
    emit SetupSwitches()->ExitSetupState();
    Settle();
    EXPECT_FALSE(mSetup->IsDisplayed());
    EXPECT_TRUE(SetupSwitches()->RequestSetupAccess(cUISetupSwitchManager::EAST_SETUP_MODE));
    SetupSwitches()->CancelSetupAccess(cUISetupSwitchManager::EAST_SETUP_MODE);
}

// Both guards of unsaved edits: titled "Unsaved Changes", their own lines
// of text, their buttons in order, each answering its own result, centred
// in the 790 by 600 area of the screen.
TEST_P(EastSetupForm, BothPopupsAskWithTheirOwnTextsAndButtons)
{
    // mButtons and mResults run in parallel: the button at i must answer with the result at i.
    struct sPopup
    {
        cPopupMessage* mPopup;
        const char* mName;
        QStringList mLines;
        QStringList mButtons;
        std::vector<eMessageResult> mResults;
    };
    const sPopup popups[] = {
        {mSetup->GetClosePopup(),
         "ClosePopup",
         {"Apply/Discard alterations or press Cancel to return."},
         {"Apply", "Discard", "Cancel"},
         {MESSAGE_RESULT_POSITIVE_ACTION, MESSAGE_RESULT_NEGATIVE_ACTION, MESSAGE_RESULT_NO_ACTION}},
        {mSetup->GetResetPopup(),
         "ResetPopup",
         {"Settings have changed", "Accept these changes or press Cancel to return."},
         {"OK", "Cancel"},
         {MESSAGE_RESULT_POSITIVE_ACTION, MESSAGE_RESULT_NO_ACTION}},
    };
    for (const sPopup& expected : popups)
    {
        SCOPED_TRACE(expected.mName);
        cPopupMessage* popup = expected.mPopup;
        EXPECT_EQ(popup->objectName(), QString::fromLatin1(expected.mName));
        EXPECT_EQ(PopupTexts::Title(popup), QStringLiteral("Unsaved Changes"));
        EXPECT_EQ(PopupTexts::Lines(popup), expected.mLines);
        ASSERT_EQ(PopupTexts::ButtonLabels(popup), expected.mButtons);
        for (int i = 0; i < expected.mButtons.size(); ++i)
        {
            SCOPED_TRACE(expected.mButtons[i].toStdString());
            cSwitchWidget* button = PopupTexts::Buttons(popup)[i];
            EXPECT_EQ(button->size(), popup->GetButtonSize(80));
            Open();
            popup->Display();
            const QRect at = popup->Location();
            EXPECT_EQ(at.topLeft(), QPoint((At(790) - at.width()) / 2, (At(600) - at.height()) / 2));
            EXPECT_EQ(PopupTexts::Press(popup, button), std::vector<eMessageResult>{expected.mResults[size_t(i)]});
            Settle();
            EXPECT_FALSE(popup->IsDisplaying());
            // An answer such as Cancel leaves the form open, so it is closed by force before the
            // next round opens it again.
            if (mSetup->IsDisplayed())
                mSetup->ForceCloseAndDestroy();
            Settle();
        }
    }
}

TEST_P(EastSetupForm, AChosenKindIsAskedAboutOnCloseAndDiscardRestoresIt)
{
    Open();
    // Page 0 arrived as a gate page, so choosing FX is an edit: its options widget switches to the
    // FX blocks, Apply is enabled and the page is marked dirty.
    mSetup->GetChooser()->setPageType(0, tKind::FX);
    Settle();
    EXPECT_EQ(mSetup->GetOptionsWidget(0)->GetTopBlockType(), eSoftRotaryBlockFX1);
    EXPECT_TRUE(mSetup->GetChooser()->GetApplyEnabled());
    EXPECT_TRUE(mSetup->GetChooser()->GetOptionsDirty(0));

    mSetup->GetCloseSwitch()->Released();
    Settle();
    ASSERT_TRUE(mSetup->GetClosePopup()->IsDisplaying());
    EXPECT_TRUE(mSetup->IsDisplayed());
    mSetup->PopupResult(mSetup->GetClosePopup(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(mSetup->IsDisplayed()) << "Cancel stays";
    mSetup->PopupResult(mSetup->GetClosePopup(), MESSAGE_RESULT_NEGATIVE_ACTION);
    Settle();
    EXPECT_FALSE(mSetup->IsDisplayed());
    // Discard puts the arrived kind back as well as closing, and nothing goes to the manager.
    EXPECT_EQ(Kinds()[0], tKind::Gate);
    EXPECT_TRUE(Sent().empty());
}

TEST_P(EastSetupForm, SwappedPagesApplyToTheirNewPlacesOnTheNextTick)
{
    Open();
    // Held by pointer to show that the widget itself moves with its page: after the swap it
    // carries index 1 and is found there.
    cEastSetupOptionsWidget* first = mSetup->GetOptionsWidget(0);
    mSetup->GetChooser()->switchPages(0, 1);
    Settle();
    EXPECT_EQ(first->mPageIndex, 1);
    EXPECT_EQ(mSetup->GetOptionsWidget(1), first);
    EXPECT_TRUE(mSetup->GetChooser()->GetApplyEnabled());

    mSetup->GetChooser()->applyPressed();
    EXPECT_TRUE(Sent().empty()) << "sent on the tick";
    Tick();
    Settle();
    // Page 1 gets the scenes, page 2 the gates; page 3 is unchanged.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"0: 28 8/8", "1: 28 1/2"}));
    // Once applied, the new places count as the saved state, so Apply is disabled and the moved
    // widget is no longer dirty.
    EXPECT_FALSE(mSetup->GetChooser()->GetApplyEnabled());
    EXPECT_FALSE(first->TestForLocalDirtyStatus());
}

TEST_P(EastSetupForm, SurfaceChangesFollowWhenCleanAndAskWhenEdited)
{
    // Closed: only the page object follows.
    const sEastSoftPage comp = KindPage(eSoftRotaryBlockComp1, eSoftRotaryBlockComp2, {6, 2, 1, 6, 5, 3});
    Arrive(mSetup->GetPageNetObject(0), comp);
    // The chooser has not been loaded yet, so it still shows None; Open then reads the page object
    // and finds the compressor pair.
    EXPECT_EQ(mSetup->GetChooser()->getPageType(0), tKind::None);
    Open();
    EXPECT_EQ(Kinds()[0], tKind::Compressor);

    // Open, and the options make the new page too (scenes against scenes):
    // no popup, and the controls take the new page, so that a later Apply
    // does not send the old behaviour back.
    sEastSoftPage scenes = mPages[1];
    // Same kind and colours as before, with the follow mode alone changed.
    scenes.mTop.mFollowMode = scenes.mBottom.mFollowMode = eSoftRotaryFollowMix;
    Arrive(mSetup->GetPageNetObject(1), scenes);
    EXPECT_FALSE(mSetup->GetResetPopup()->IsDisplaying());
    EXPECT_EQ(mSetup->GetOptionsWidget(1)->GetBehaviour(), eSoftRotaryFollowMix);
    mSetup->GetChooser()->applyPressed();
    Tick();
    Settle();
    EXPECT_TRUE(Sent().empty()) << "the pages applied are the surface's own";

    // A new kind under an edit: the reset popup asks; "OK" reloads.
    mSetup->GetChooser()->setPageType(2, tKind::SendLevels);
    Settle();
    Arrive(mSetup->GetPageNetObject(2), comp);
    // The arriving compressor page clashes with the unsaved choice of send levels. The choice
    // stays on show until the popup is answered, and a positive answer gives way to the page that
    // arrived.
    EXPECT_TRUE(mSetup->GetResetPopup()->IsDisplaying());
    EXPECT_EQ(Kinds()[2], tKind::SendLevels);
    mSetup->PopupResult(mSetup->GetResetPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    Settle();
    EXPECT_EQ(Kinds()[2], tKind::Compressor);
}

TEST_P(EastSetupForm, OutsidePressesTakeTheOptionsDownThenClose)
{
    Open();
    mSetup->GetChooser()->optionsPressed(0);
    Settle();
    cEastSetupOptionsWidget* options = mSetup->GetOptionsWidget(0);
    ASSERT_EQ(mSetup->GetLocalLayerWidgets(), QList<QWidget*>{options});
    // The form's screen rectangle is 800 by 700 from (112, 34), so (200, 200) falls inside and is
    // ignored, while (5, 5) falls outside and closes.
    mSetup->ExternalCloseRequest(QPoint(200, 200));
    EXPECT_TRUE(mSetup->IsDisplayed()) << "inside the screen";
    mSetup->ExternalCloseRequest(QPoint(5, 5));
    Settle();
    EXPECT_TRUE(mSetup->GetLocalLayerWidgets().isEmpty());
    EXPECT_FALSE(mSetup->IsDisplayed()) << "nothing unsaved: closed";

    cTraceCapture traces;
    mSetup->GetChooser()->optionsPressed(3);
    EXPECT_TRUE(traces.Contains("Unhandled Page: 3"));
}

// The surface's real soft-rotary control manager on a fresh store in place
// of the probe, and another touch screen's east page on the same page.
class EastSetupOnTheSurface : public EastSetupForm
{
protected:
    void MakeServers() override
    {
        // The base's servers are made first, then the probe is dropped for the real manager.
        // mSoftRotaries is null from here on, so Sent must not be called in this fixture.
        cEastPageWorld::MakeServers();
        mSoftRotaries.reset();
        ASSERT_TRUE(mStore.isValid());
        // The temporary directory belongs to this fixture object, so each test starts with a new
        // store file.
        mStorage = std::make_unique<cNonVolatileStorageManager>(mStore.filePath("Surface.sram"), 0x1000, false, true);
        mSurfaceManager = std::make_unique<cSoftRotaryControlManager>(*mStorage, mScope);
    }
    void DropServers() override
    {
        cEastPageWorld::DropServers();
        // The manager was made on the storage, so it goes first.
        mSurfaceManager.reset();
        mStorage.reset();
    }
    // Skips EastSetupForm::SetUp, which would feed in its own pages and use the probe that this
    // fixture has dropped.
    void SetUp() override
    {
        // The pages come from the manager, not from the fixture.
        cEastQmlWorld::SetUp();
        mSetup = new cEastSetupForm(mServices, mTypeForm);
        mOtherScreen = new cTypeAwareForm(TOUCH_SCREEN_TYPE_UNIFIED, mForm);
        mOtherPage = new cEastComponentPage(mServices, mOtherScreen, 0, mOtherScreen);
        // Waits until the second screen has built its blocks from what the manager sent; the
        // condition itself pumps messages and Qt events on each try.
        ASSERT_TRUE(WaitUntil([&] {
            Pump();
            QCoreApplication::processEvents();
            return mOtherPage->GetTopBlock() != nullptr;
        }));
    }
    void TearDown() override
    {
        delete mSetup.data();
        delete mOtherScreen.data();
        Settle();
        cEastQmlWorld::TearDown();
    }

    QTemporaryDir mStore;
    cSurfaceSceneSafesOrRecallFilter mScope;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cSoftRotaryControlManager> mSurfaceManager;
    QPointer<cTypeAwareForm> mOtherScreen;
    QPointer<cEastComponentPage> mOtherPage;
};

TEST_P(EastSetupOnTheSurface, ApplySendsOnePageAndAnotherScreenRebuilds)
{
    Open();
    EXPECT_EQ(Kinds()[0], tKind::GateAndCompressor) << "the store's first page";
    EXPECT_FALSE(mSetup->TestForDirtyStatus()) << "the store's pages are clean when opened";
    ASSERT_EQ(EastBlock::TypeOf(mOtherPage->GetTopBlock()->GetBlock()), eSoftRotaryBlockGate1);

    mSetup->GetChooser()->setPageType(0, tKind::Compressor);
    Settle();
    mSetup->GetChooser()->applyPressed();
    Tick();
    // During a rebuild the block may be missing, so the condition tests for none waiting and for a
    // block before it reads the type.
    ASSERT_TRUE(WaitUntil([&] {
        Pump();
        QCoreApplication::processEvents();
        return mOtherPage->WaitingRebuilds() == 0 && mOtherPage->GetTopBlock() &&
               EastBlock::TypeOf(mOtherPage->GetTopBlock()->GetBlock()) == eSoftRotaryBlockComp1;
    }));
    EXPECT_EQ(EastBlock::TypeOf(mOtherPage->GetBottomBlock()->GetBlock()), eSoftRotaryBlockComp2);
    EXPECT_EQ(EastBlock::TypeOf(mSetup->GetPageNetObject(0)->GetCurrentSoftPage().mTop), eSoftRotaryBlockComp1);
    EXPECT_FALSE(mSetup->TestForDirtyStatus());
}

// The derived fixture needs its own instantiation, and it brings none of the EastSetupForm tests
// along.
INSTANTIATE_TEST_SUITE_P(AtScale1, EastSetupOnTheSurface, ::testing::Values(1.0));

INSTANTIATE_TEST_SUITE_P(AtScale1, EastSetupForm, ::testing::Values(1.0));
} // namespace EastPageTest
