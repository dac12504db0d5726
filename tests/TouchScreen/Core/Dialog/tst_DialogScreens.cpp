// Which form the touch-screen window shows: the window types, the TFT states
// with transitions held back, full screen, the processing screen following
// the selection, the sub-screens, and the interface's show recall.

#include "TestSupport/WindowWorldParts.h"
#include "cDialogStandIns.h"

#include "Common/Qt/cFileLocations.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "TouchScreen/Core/Dialog/cUnconnectedDisplayDriver.h"
#include "TouchScreen/Core/Dialog/cUserInterfaceDialog.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <vector>

using namespace DialogStandIns;

namespace
{
// Hands out four distinct addresses to stand for channels. They point at single chars, not at
// cChannel objects, so a test may pass and compare them but nothing may dereference them.
cChannel* SelectedChannel(int n)
{
    // Static, so the same n gives the same address at every call and equality checks hold across a
    // whole test. n must be 0 to 3.
    static char channels[4];
    return reinterpret_cast<cChannel*>(&channels[n]);
}

// Counts the requests to let go of the current widget, so that a test can tell one release per
// change from one per call.
class cCountingControllerRelease : public iFormControllerRelease
{
public:
    void DisconnectCurrentWidget() override { ++mReleases; }
    int mReleases = 0;
};

// Each test gets its own fixture, and so its own dialog and make counts. The helpers go through
// mDialog at every call, so they look at the window built last.
class DialogScreens : public ::testing::Test
{
protected:
    // Several tests compare exact pixel positions and sizes, such as 1024 by 768, which hold at a
    // scaling factor of 1.0.
    void SetUp() override { cScreenScaling::SetScalingFactor(1.0); }

    cUserInterfaceDialog& Built(eTouchScreenType type = TOUCH_SCREEN_TYPE_UNIFIED)
    {
        mDialog = std::make_unique<cUserInterfaceDialog>(type, nullptr);
        // The maker has to be in place before the enquiry completes, because completing it makes
        // the window ask for its handlers.
        mDialog->SetMenuHandlerMaker(mMaker.Maker());
        mDialog->InitialEnquiryComplete();
        return *mDialog;
    }
    // Null when the window has no handler of this kind, as for the FX screen in a processing
    // window. Tests that use the result directly rely on a window type that has it.
    cStandInHandler* Handler(eMenuHandlerKind kind) const
    {
        return dynamic_cast<cStandInHandler*>(mDialog->GetMenuHandler(kind));
    }
    cFormHolder* HolderOf(eMenuHandlerKind kind) const
    {
        cStandInHandler* handler = Handler(kind);
        return handler ? handler->GetCurrentForm() : nullptr;
    }
    int ShownCount(eMenuHandlerKind kind) const
    {
        cStandInHandler* handler = Handler(kind);
        return handler && handler->Form() ? handler->Form()->mShown : 0;
    }

    // Declared before mDialog so that it is destroyed after it: the dialog goes while the source
    // of its handlers is still there.
    sHandlerMaker mMaker;
    std::unique_ptr<cUserInterfaceDialog> mDialog;
};
} // namespace

// Builds one window for each type number and checks what it is right after the enquiry. Number 7
// stands for an unknown type: it gets the bare title and neither group of screens, and is traced.
TEST_F(DialogScreens, EachTypeHasItsTitleInitialStateAndHandlers)
{
    const struct
    {
        int mType;
        const char* mTitle;
        eTFTSwitchStates mState;
        bool mProcessing;
        bool mSettings;
    } cases[] = {
        {0, "Qirvo Firmware UI - Processing", TFT_STATE_PROCESSING, true, false},
        {1, "Qirvo Firmware UI - Settings", TFT_STATE_NONE, false, true},
        {2, "Qirvo Firmware UI - Unified", TFT_STATE_PROCESSING, true, true},
        {7, "Qirvo Firmware UI", TFT_STATE_PROCESSING, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mType);
        // Started before the window is built, so that a message traced during construction is
        // caught too.
        cTraceCapture trace;
        cUserInterfaceDialog& dialog = Built(static_cast<eTouchScreenType>(c.mType));
        EXPECT_EQ(dialog.windowTitle(), QLatin1String(c.mTitle));
        EXPECT_EQ(dialog.objectName(), QStringLiteral("UserInterfaceDialog"));
        EXPECT_EQ(dialog.GetCurrentTFTState(), c.mState);
        EXPECT_EQ(dialog.GetMenuHandler(MENU_HANDLER_PROCESSING) != nullptr, c.mProcessing);
        EXPECT_EQ(dialog.GetMenuHandler(MENU_HANDLER_FX) != nullptr, c.mSettings);
        // The west zone comes with either half of the interface: types 0, 1 and 2 have it, type 7
        // does not.
        EXPECT_EQ(dialog.GetMenuHandler(MENU_HANDLER_WEST) != nullptr, c.mProcessing || c.mSettings);
        EXPECT_EQ(trace.Contains("Unhandled TouchScreenType: 7"), c.mType == 7);
        // State 10 has a handler except in a processing window.
        EXPECT_EQ(dialog.GetMenuHandlerForState(TFT_STATE_NONE) != nullptr, c.mType == 1 || c.mType == 2);
        mDialog.reset();
    }
}

// Sends every state from 0 to 16 and two numbers outside that range, and checks that each reaches
// its one receiver and no other.
TEST_F(DialogScreens, ScreenStatesReachTheirHandlers_OnlyTheBrightnessWhileTransitionsAreHeld)
{
    cUserInterfaceDialog& dialog = Built();
    const struct
    {
        int mState;
        eMenuHandlerKind mKind; // MENU_HANDLER_KIND_COUNT: nobody
    } cases[] = {
        {0, MENU_HANDLER_SURFACE_SETUP}, {1, MENU_HANDLER_SURFACE_SETUP},  {2, MENU_HANDLER_UTILITY_SETUP},
        {3, MENU_HANDLER_UTILITY_SETUP}, {4, MENU_HANDLER_UTILITY_SETUP},  {5, MENU_HANDLER_UTILITY_SETUP},
        {6, MENU_HANDLER_KIND_COUNT},    {7, MENU_HANDLER_OUTPUTS},        {8, MENU_HANDLER_OUTPUTS},
        {9, MENU_HANDLER_SURFACE_SETUP}, {10, MENU_HANDLER_SCENES},        {11, MENU_HANDLER_SCENES},
        {12, MENU_HANDLER_TARVEX_SETUP}, {13, MENU_HANDLER_SURFACE_SETUP}, {14, MENU_HANDLER_SURFACE_SETUP},
        {15, MENU_HANDLER_OUTPUTS},      {16, MENU_HANDLER_SCENES},        {17, MENU_HANDLER_KIND_COUNT},
        {-1, MENU_HANDLER_KIND_COUNT},
    };
    // The handlers a screen state can reach. All five are checked for every case, so a state
    // delivered to a second handler fails as well as one not delivered.
    const eMenuHandlerKind receivers[] = {MENU_HANDLER_SURFACE_SETUP, MENU_HANDLER_UTILITY_SETUP, MENU_HANDLER_OUTPUTS,
                                          MENU_HANDLER_SCENES, MENU_HANDLER_TARVEX_SETUP};
    // Kept for comparison after the loop: screen states go to the handlers and must leave the
    // window's TFT state alone.
    const eTFTSwitchStates before = dialog.GetCurrentTFTState();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mState);
        // Emptied for each case, so that the records hold only what this one state caused.
        for (eMenuHandlerKind kind : receivers)
            Handler(kind)->mScreenStates.clear();
        cTraceCapture trace;
        dialog.SetScreenState(c.mState);
        for (eMenuHandlerKind kind : receivers)
        {
            // State 9, for example, must leave {9} with the surface setup handler and an empty
            // list with the other four.
            const std::vector<eScreenState> expected =
                kind == c.mKind ? std::vector<eScreenState>{static_cast<eScreenState>(c.mState)}
                                : std::vector<eScreenState>{};
            EXPECT_EQ(Handler(kind)->mScreenStates, expected) << MenuHandlerScreenName(kind);
        }
        // State 6 reaches nobody either, yet it is a known state and must not be traced. Only 17
        // and -1 are reported.
        EXPECT_EQ(trace.Contains("Unknown screen state"), c.mState == 17 || c.mState == -1);
    }
    EXPECT_EQ(dialog.GetCurrentTFTState(), before);
    // The count stands at one after the whole table. It is the base for the held-back part below,
    // where it must rise to two.
    EXPECT_EQ(Handler(MENU_HANDLER_SURFACE_SETUP)->mBrightnessConnections, 1);

    dialog.DisableScreenTransition(true);
    Handler(MENU_HANDLER_SURFACE_SETUP)->mScreenStates.clear();
    // With transitions held, neither state may be handed on, but the two calls together still add
    // one brightness connection.
    dialog.SetScreenState(SCREEN_STATE_SURFACE_DIMMER);
    dialog.SetScreenState(SCREEN_STATE_SCENES_MANAGER);
    EXPECT_TRUE(Handler(MENU_HANDLER_SURFACE_SETUP)->mScreenStates.empty());
    // This list needs no clearing first: the table's last case, -1, emptied it and reached nobody.
    EXPECT_TRUE(Handler(MENU_HANDLER_SCENES)->mScreenStates.empty());
    EXPECT_EQ(Handler(MENU_HANDLER_SURFACE_SETUP)->mBrightnessConnections, 2);
}

TEST_F(DialogScreens, HeldBackStatesApplyOnceTheLastOnly_FullScreenFlagsTakeEffectWhenShown)
{
    cUserInterfaceDialog& dialog = Built();
    dialog.DisableScreenTransition(true);
    // Holding back is a switch and not a counter: after two calls with true, a single call with
    // false releases it.
    dialog.DisableScreenTransition(true);
    // Two requests while held. Nothing is shown for either, and on release only the second, FX, is
    // applied; Scenes is dropped without ever being shown.
    dialog.TFTSwitchStateChanged(TFT_STATE_SCENES);
    dialog.TFTSwitchStateChanged(TFT_STATE_FX);
    EXPECT_EQ(dialog.GetCurrentTFTState(), TFT_STATE_PROCESSING);
    EXPECT_EQ(ShownCount(MENU_HANDLER_FX), 0);
    dialog.DisableScreenTransition(false);
    EXPECT_EQ(dialog.GetCurrentTFTState(), TFT_STATE_FX);
    EXPECT_EQ(ShownCount(MENU_HANDLER_FX), 1);
    EXPECT_EQ(ShownCount(MENU_HANDLER_SCENES), 0);
    // Releasing again finds nothing pending, so the FX form is not shown a second time.
    dialog.DisableScreenTransition(false);
    EXPECT_EQ(ShownCount(MENU_HANDLER_FX), 1);
    // Showing the other form hid the home screen.
    EXPECT_FALSE(HolderOf(MENU_HANDLER_HOME)->isVisibleTo(dialog.GetMainWidget()));

    // Marking a state that is not the current one only records the wish. The full-screen slot
    // stays empty until the window enters that state, two lines further on.
    dialog.SetFullscreen(TFT_STATE_METERS, true);
    EXPECT_EQ(dialog.GetSlot(FORM_POSITION_FULL_SCREEN), nullptr);
    dialog.TFTSwitchStateChanged(TFT_STATE_METERS);
    EXPECT_EQ(dialog.GetSlot(FORM_POSITION_FULL_SCREEN), HolderOf(MENU_HANDLER_METERING));
    EXPECT_FALSE(HolderOf(MENU_HANDLER_FX)->isVisibleTo(dialog.GetMainWidget()));

    dialog.TFTSwitchStateChanged(TFT_STATE_IO);
    // For the state already on screen the change is immediate: the outputs holder moves to the
    // full-screen slot, and back to the main slot when the flag is withdrawn.
    dialog.ShowFullscreen(TFT_STATE_IO, true);
    EXPECT_EQ(dialog.GetSlot(FORM_POSITION_FULL_SCREEN), HolderOf(MENU_HANDLER_OUTPUTS));
    dialog.ShowFullscreen(TFT_STATE_IO, false);
    EXPECT_EQ(dialog.GetSlot(FORM_POSITION_MAIN), HolderOf(MENU_HANDLER_OUTPUTS));
    EXPECT_TRUE(HolderOf(MENU_HANDLER_OUTPUTS)->isVisibleTo(dialog.GetMainWidget()));
    EXPECT_FALSE(dialog.IsFullscreen(TFT_STATE_IO));
    // A slot keeps its holder while hidden; showing it again needs no new one.
    dialog.HideForm(FORM_POSITION_MAIN);
    EXPECT_EQ(dialog.GetSlot(FORM_POSITION_MAIN), HolderOf(MENU_HANDLER_OUTPUTS));
    EXPECT_EQ(mMaker.mMakes[MENU_HANDLER_OUTPUTS], 1);
}

// Follows the main slot through a selection, a change of selection and a deselection, then repeats
// the selection where no swap may happen.
TEST_F(DialogScreens, ProcessingAndHomeSwapOnSelectionInStateZeroOnly)
{
    cUserInterfaceDialog& dialog = Built();
    cFormHolder* home = HolderOf(MENU_HANDLER_HOME);
    EXPECT_EQ(dialog.GetSlot(FORM_POSITION_MAIN), home);
    dialog.ChangeChannel(SelectedChannel(0));
    EXPECT_EQ(dialog.GetSlot(FORM_POSITION_MAIN), HolderOf(MENU_HANDLER_PROCESSING));
    // Another channel: the processing screen stays, shown once.
    dialog.ChangeChannel(SelectedChannel(1));
    EXPECT_EQ(ShownCount(MENU_HANDLER_PROCESSING), 1);
    dialog.ChangeChannel(nullptr);
    EXPECT_EQ(dialog.GetSlot(FORM_POSITION_MAIN), home);

    // In the IO state the selection still changes, but the outputs form keeps the main slot and is
    // not shown a second time.
    dialog.TFTSwitchStateChanged(TFT_STATE_IO);
    dialog.ChangeChannel(SelectedChannel(0));
    EXPECT_EQ(dialog.GetSlot(FORM_POSITION_MAIN), HolderOf(MENU_HANDLER_OUTPUTS));
    EXPECT_EQ(ShownCount(MENU_HANDLER_OUTPUTS), 1);

    // A settings window never swaps.
    cUserInterfaceDialog& settings = Built(TOUCH_SCREEN_TYPE_SETTINGS);
    // The settings window starts in state 10, so it is first moved to state 0, the one in which a
    // unified window would swap. This replaces the window built above, so dialog and home are no
    // longer valid here.
    settings.TFTSwitchStateChanged(TFT_STATE_PROCESSING);
    // Taken after the state change, which may itself show the home form; only the two selections
    // that follow are measured.
    const int shown = ShownCount(MENU_HANDLER_HOME);
    settings.ChangeChannel(SelectedChannel(0));
    settings.ChangeChannel(nullptr);
    EXPECT_EQ(ShownCount(MENU_HANDLER_HOME), shown);
}

TEST_F(DialogScreens, AShortFXUnitsHolderIsPlacedInTheMainArea_VisibleOnlyInTheFXState)
{
    cUserInterfaceDialog& dialog = Built();
    // Gives unit 3 for channel 2 and -1, meaning no unit, for any other channel. Channel 1
    // therefore leaves the FX handler untouched, while channel 2 brings its holder in.
    dialog.SetShortFXUnit([](cChannel* channel) { return channel == SelectedChannel(2) ? 3 : -1; });
    // A state other than FX, so that placing the holder can be told from showing it.
    dialog.TFTSwitchStateChanged(TFT_STATE_GANGING);
    dialog.ChangeChannel(SelectedChannel(1));
    EXPECT_TRUE(Handler(MENU_HANDLER_FX)->mFXUnits.empty());

    dialog.ChangeChannel(SelectedChannel(2));
    cFormHolder* fx = HolderOf(MENU_HANDLER_FX);
    EXPECT_EQ(fx->parentWidget(), dialog.GetMainWidget());
    EXPECT_EQ(fx->pos(), QPoint(117, 0));
    EXPECT_FALSE(fx->isVisibleTo(dialog.GetMainWidget()));
    // Each record pairs the unit with whether the FX screen is showing: (3, false) in the ganging
    // state, (3, true) once the FX state is entered.
    EXPECT_EQ(Handler(MENU_HANDLER_FX)->mFXUnits, (std::vector<std::pair<int, bool>>{{3, false}}));

    dialog.TFTSwitchStateChanged(TFT_STATE_FX);
    dialog.ChangeChannel(SelectedChannel(2));
    EXPECT_TRUE(fx->isVisibleTo(dialog.GetMainWidget()));
    // Only the last record is compared; how many the state change and the repeated selection add
    // between them is left open.
    EXPECT_EQ(Handler(MENU_HANDLER_FX)->mFXUnits.back(), std::make_pair(3, true));
}

// Takes one dialog through two recalls: the first with a builder that stays busy past the limit,
// the second with one that becomes idle in time.
TEST_F(DialogScreens, AShowRecallWaitsForTheBuilderBoundedAndRebuildsWhatWentKeepingHomeAndOutputs)
{
    std::atomic<bool> busy{true};
    std::atomic<qint64> now{0};
    cUserInterfaceDialog& dialog = Built();
    // The test supplies both the builder's state and the clock, so it can pass the time limit by
    // setting a number instead of waiting.
    dialog.SetBuilderIdleSource([&busy]() { return busy.load(); }, [&now]() { return now.load(); });
    cStandInKeys keys;
    dialog.SetScreenSelectKeys(&keys);
    dialog.TFTSwitchStateChanged(TFT_STATE_METERS);
    dialog.ChangeChannel(SelectedChannel(0));
    // Guarded pointers turn null when their object is deleted. They show which handlers outlive
    // the recall and which are replaced, even if a new one were made at the same address.
    QPointer<cStandInHandler> home = Handler(MENU_HANDLER_HOME);
    QPointer<cStandInHandler> outputs = Handler(MENU_HANDLER_OUTPUTS);
    QPointer<cStandInHandler> meters = Handler(MENU_HANDLER_METERING);
    QSignalSpy ready(&dialog, &cUserInterfaceDialog::ShowRecallActivationReady);
    // The program's splash replaces the plain picture.
    QPointer<QWidget> picture = dialog.GetShowRecallSplash();
    auto* splash = new QWidget(nullptr);
    dialog.SetShowRecallSplash(splash);
    EXPECT_TRUE(picture.isNull());
    EXPECT_EQ(dialog.GetShowRecallSplash(), splash);
    EXPECT_EQ(splash->parentWidget(), &dialog);
    EXPECT_FALSE(splash->isVisibleTo(&dialog));

    // The GUI goes on while the builder is busy: nothing is torn down yet,
    // and screen changes are held back.
    cTraceCapture trace;
    dialog.RecallShowStarted();
    EXPECT_TRUE(dialog.IsShowRecallInProgress());
    EXPECT_TRUE(dialog.AreScreenTransitionsDisabled());
    // Gives the wait a chance to run. With the builder busy and the clock at 0 it must neither
    // finish nor delete anything.
    QCoreApplication::processEvents();
    EXPECT_TRUE(meters);
    EXPECT_EQ(ready.count(), 0);
    dialog.TFTSwitchStateChanged(TFT_STATE_SCENES);
    EXPECT_EQ(dialog.GetCurrentTFTState(), TFT_STATE_METERS);

    // Past the bound it carries on, traced: the interface is hidden whole
    // for the recall and taken down once it is over.
    now = cUserInterfaceDialog::cBuilderIdleLimitMs + 1;
    // The builder is still busy here, so it is the clock, one millisecond past the limit, that
    // ends the wait.
    ASSERT_TRUE(WaitUntil([&ready]() { return ready.count() == 1; }));
    EXPECT_TRUE(trace.Contains("show recall"));
    EXPECT_TRUE(dialog.IsTakingDownForShowRecall());
    ASSERT_TRUE(meters);
    ASSERT_NE(dialog.GetMainWidget(), nullptr);
    // The main widget still exists at this point and is merely hidden; its deletion belongs to the
    // end of the recall.
    EXPECT_FALSE(dialog.GetMainWidget()->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.GetCurrentChannel(), nullptr);
    // Every slot is emptied although the forms still live, so nothing can be reached through a
    // slot while the recall runs.
    for (int slot = 0; slot < cUserInterfaceDialog::cSlotCount; ++slot)
        EXPECT_EQ(dialog.GetSlot(slot), nullptr);
    ASSERT_TRUE(home);
    ASSERT_TRUE(outputs);
    // No form of the hidden interface shows meanwhile, in a slot or as a
    // window of its own.
    for (cStandInHandler* handler : {home.data(), meters.data()})
    {
        dialog.ShowForm(handler->GetCurrentForm(), FORM_POSITION_MAIN);
        EXPECT_FALSE(handler->GetCurrentForm()->isVisible());
        EXPECT_EQ(dialog.GetSlot(FORM_POSITION_MAIN), nullptr);
    }
    EXPECT_TRUE(dialog.GetShowRecallSplash()->isVisibleTo(&dialog));

    // The selection asked for meanwhile is applied once the recall is over,
    // with the interface taken down and built again.
    dialog.ChangeChannel(SelectedChannel(1));
    // Completion does the postponed work in one call: by the time it returns, the old forms are
    // deleted, new ones are built and the splash is hidden, with no event processing in between.
    dialog.RecallShowComplete();
    EXPECT_FALSE(dialog.IsTakingDownForShowRecall());
    EXPECT_FALSE(meters);
    EXPECT_FALSE(dialog.IsShowRecallInProgress());
    EXPECT_FALSE(dialog.AreScreenTransitionsDisabled());
    EXPECT_FALSE(dialog.GetShowRecallSplash()->isVisibleTo(&dialog));
    ASSERT_NE(dialog.GetMainWidget(), nullptr);
    // Home and outputs must be the very same objects as before the recall, not merely handlers of
    // the same kind.
    EXPECT_EQ(Handler(MENU_HANDLER_HOME), home.data());
    EXPECT_EQ(Handler(MENU_HANDLER_OUTPUTS), outputs.data());
    // Two makes for metering, one at the first build and one at the rebuild, against one for home,
    // which was kept.
    EXPECT_EQ(mMaker.mMakes[MENU_HANDLER_METERING], 2);
    EXPECT_EQ(mMaker.mMakes[MENU_HANDLER_HOME], 1);
    // The keys are asked for the current state again; the held-back Scenes
    // request is applied as the last one asked for.
    EXPECT_EQ(keys.mRequests.back(), TFT_STATE_METERS);
    EXPECT_EQ(dialog.GetCurrentTFTState(), TFT_STATE_SCENES);
    EXPECT_EQ(dialog.GetCurrentChannel(), SelectedChannel(1));
    EXPECT_EQ(dialog.GetSlot(FORM_POSITION_WEST), HolderOf(MENU_HANDLER_WEST));
    // A second completion does nothing.
    dialog.RecallShowComplete();
    EXPECT_EQ(mMaker.mMakes[MENU_HANDLER_METERING], 2);

    // An idle builder: torn down as soon as it is idle, without a trace.
    cTraceCapture quiet;
    busy = true;
    // The clock is put back to 0 and stays there, so the limit plays no part and only the builder
    // going idle can end this second wait.
    now = 0;
    dialog.RecallShowStarted();
    QCoreApplication::processEvents();
    // Still the one signal of the first recall. The spy counts over the whole test, which is why
    // the second recall is awaited as a count of 2.
    EXPECT_EQ(ready.count(), 1);
    busy = false;
    ASSERT_TRUE(WaitUntil([&ready]() { return ready.count() == 2; }));
    EXPECT_FALSE(quiet.Contains("show recall"));
    dialog.RecallShowComplete();
    EXPECT_NE(dialog.GetMainWidget(), nullptr);
}

TEST_F(DialogScreens, HomeAndTFTStateRequestsGoThroughTheKeys)
{
    cUserInterfaceDialog& dialog = Built();
    // Without keys there is nobody to ask, and the answer is TFT_STATE_NONE. Once keys are set,
    // the answer is the state they report.
    EXPECT_EQ(dialog.GetTFTState(), TFT_STATE_NONE);
    cStandInKeys keys;
    dialog.SetScreenSelectKeys(&keys);
    keys.mState = TFT_STATE_ROUTING;
    EXPECT_EQ(dialog.GetTFTState(), TFT_STATE_ROUTING);
    dialog.SetTFTState(TFT_STATE_SCENES);
    // Going home takes two steps: asking for the processing state and dropping the selection. With
    // a channel still selected, that state would show the processing screen instead.
    dialog.ShowHomeScreen();
    EXPECT_EQ(keys.mRequests, (std::vector<eTFTSwitchStates>{TFT_STATE_SCENES, TFT_STATE_PROCESSING}));
    EXPECT_EQ(keys.mDeselections, 1);
}

TEST_F(DialogScreens, AnExternalWindowTakesItsScreenFromTheSettingsFile)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Sends the settings file into a temporary folder, so that each case can write or remove it
    // freely. The redirection is global and is taken back after the loop.
    cFileLocations::SetRootFolders(root.filePath(QStringLiteral("home")), root.filePath(QStringLiteral("data")));
    const QString path = cFileLocations::ExternalAppTypePath();
    const struct
    {
        const char* mContent; // null: no file
        // The length is given because one content holds a zero byte: 3, zero, 7 are three bytes,
        // of which only the 3 before the zero counts. That literal is split so that the 7 is not
        // read as part of the octal escape.
        int mLength;
        // Text that is no number and a missing file both fall back to metering, but only the
        // missing file is traced. The number 12 also gives the metering state, yet no screen is
        // made for it.
        eTFTSwitchStates mState;
        eMenuHandlerKind mScreen; // MENU_HANDLER_KIND_COUNT: none
        const char* mTrace;
    } cases[] = {
        {"4", 1, TFT_STATE_GANGING, MENU_HANDLER_GANGING, nullptr},
        {nullptr, 0, TFT_STATE_METERS, MENU_HANDLER_METERING, "Could not open file"},
        {"3\0"
         "7",
         3, TFT_STATE_SCENES, MENU_HANDLER_SCENES, nullptr},
        {"8", 1, TFT_STATE_ROUTING, MENU_HANDLER_ROUTING, nullptr},
        {"none", 4, TFT_STATE_METERS, MENU_HANDLER_METERING, nullptr},
        {"12", 2, TFT_STATE_METERS, MENU_HANDLER_KIND_COUNT, "Unknown External App type 12"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mContent ? c.mContent : "(no file)");
        // Removes what the case before left behind; otherwise the case without a file would read
        // the old number.
        QFile::remove(path);
        if (c.mContent)
        {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.mContent, c.mLength);
        }
        // The file is read while the window is being built, so the capture has to start before
        // that.
        cTraceCapture trace;
        cUserInterfaceDialog& dialog = Built(TOUCH_SCREEN_TYPE_EXTERNAL);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Qirvo Firmware UI - External"));
        EXPECT_EQ(dialog.GetCurrentTFTState(), c.mState);
        int screens = 0;
        // Goes through every handler kind to show that an external window has its one screen and
        // no other. The surface lock is left out of the count because it is not a screen of its
        // own choosing.
        for (int kind = 0; kind < MENU_HANDLER_KIND_COUNT; ++kind)
            if (kind != MENU_HANDLER_SURFACE_LOCK && dialog.GetMenuHandler(static_cast<eMenuHandlerKind>(kind)))
            {
                ++screens;
                EXPECT_EQ(kind, c.mScreen);
            }
        EXPECT_EQ(screens, c.mScreen == MENU_HANDLER_KIND_COUNT ? 0 : 1);
        if (c.mScreen != MENU_HANDLER_KIND_COUNT)
            EXPECT_EQ(dialog.GetSlot(FORM_POSITION_MAIN), HolderOf(c.mScreen));
        if (c.mTrace)
            EXPECT_TRUE(trace.Contains(c.mTrace));
        mDialog.reset();
    }
    cFileLocations::ResetRootFolders();
}

// Tab 3 comes before a channel is selected and tab 5 after the window has moved to metering, so
// both are dropped. Only tab 4, sent while the processing screen shows, arrives.
TEST_F(DialogScreens, TheProcessingScreensTabsFollowOnlyWhileItIsShownWithAChannel)
{
    cUserInterfaceDialog& dialog = Built();
    dialog.ChangeProccessingTab(3);
    dialog.ChangeChannel(SelectedChannel(0));
    dialog.ChangeProccessingTab(4);
    dialog.TryToTFTConnectFilter(true);
    dialog.TFTSwitchStateChanged(TFT_STATE_METERS);
    dialog.ChangeProccessingTab(5);
    EXPECT_EQ(Handler(MENU_HANDLER_PROCESSING)->mTabs, std::vector<int>{4});
    EXPECT_EQ(Handler(MENU_HANDLER_PROCESSING)->mFilters, std::vector<bool>{true});
}

// The second call with true changes nothing and must not release again, so the count goes to 1 on
// holding and to 2 on letting go.
TEST_F(DialogScreens, HoldingTransitionsBackReleasesTheTFTRotaryOncePerChange)
{
    cUserInterfaceDialog& dialog = Built();
    cCountingControllerRelease release;
    cUIServices services;
    services.SetControllerRelease(&release);
    cUIServices::Attach(&dialog, &services);
    dialog.DisableScreenTransition(true);
    dialog.DisableScreenTransition(true);
    EXPECT_EQ(release.mReleases, 1);
    dialog.DisableScreenTransition(false);
    EXPECT_EQ(release.mReleases, 2);
    // The services and the release counter are locals, while the dialog belongs to the fixture and
    // lives longer. They are detached before they go out of scope.
    cUIServices::Attach(&dialog, nullptr);
}

TEST_F(DialogScreens, LostCommunicationsDuringAShowRecallsWaitKeepTheLostCommsScreen)
{
    std::atomic<bool> busy{true};
    cUserInterfaceDialog& dialog = Built();
    // The clock never moves, so the time limit cannot be what ends the wait in this test.
    dialog.SetBuilderIdleSource([&busy]() { return busy.load(); }, []() { return qint64(0); });
    QSignalSpy ready(&dialog, &cUserInterfaceDialog::ShowRecallActivationReady);
    dialog.RecallShowStarted();
    dialog.ShowLostCommsScreen(false, true, false);
    // The builder becomes idle only after the lost-comms screen is up. A wait still running would
    // now finish and grant the recall.
    busy = false;
    // The wait's checks come and go; the interface is not torn down again.
    QTimer later;
    // Lasts for three check periods and a margin, long enough for a surviving wait to have noticed
    // the idle builder.
    later.start(3 * cBuilderIdleWait::cCheckPeriodMs + 20);
    QSignalSpy passed(&later, &QTimer::timeout);
    ASSERT_TRUE(WaitUntil([&passed]() { return passed.count() > 0; }));
    EXPECT_EQ(ready.count(), 0);
    EXPECT_FALSE(dialog.GetShowRecallSplash()->isVisibleTo(&dialog));
    ASSERT_NE(dialog.GetUnconnectedDisplayDriver(), nullptr);
    EXPECT_EQ(dialog.GetUnconnectedDisplayDriver()->GetScreenName(), QStringLiteral("LostCommsForm"));
}

// The grant goes out as soon as the interface is hidden, so the unit's recall
// runs while the forms are deleted; the message pump is held off until they
// are gone, and a key pressed at the grant is applied once the recall is over.
TEST_F(DialogScreens, AShowRecallIsGrantedOnceHidden_ThePumpGoesOn_TheFormsGoWholeOrNotAtAllBeforeTheRebuild)
{
    InitialiseSyscall(cConnectionTerminatedBehaviourDelegate::eKeepWorking, false);
    cUserInterfaceDialog& dialog = Built();
    // The builder is never busy, so the recall can be granted without the limit coming into play;
    // the clock is left empty.
    dialog.SetBuilderIdleSource([]() { return false; }, {});
    cStandInKeys keys;
    dialog.SetScreenSelectKeys(&keys);
    // Every screen's handler made, so that the take-down has parts to go.
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "ShowFullUI"));
    dialog.TFTSwitchStateChanged(TFT_STATE_METERS);
    // A handler is whole while its form is there: the form goes in its
    // handler's destructor, the handler's own parts after.
    std::map<eMenuHandlerKind, QPointer<cStandInHandler>> handlers;
    std::map<eMenuHandlerKind, QPointer<QWidget>> forms;
    for (eMenuHandlerKind kind : {MENU_HANDLER_PROCESSING, MENU_HANDLER_METERING, MENU_HANDLER_SCENES,
                                  MENU_HANDLER_GANGING, MENU_HANDLER_ROUTING, MENU_HANDLER_WEST, MENU_HANDLER_EAST})
    {
        handlers[kind] = Handler(kind);
        ASSERT_TRUE(handlers[kind]) << MenuHandlerScreenName(kind);
        forms[kind] = handlers[kind]->Form();
        ASSERT_TRUE(forms[kind]) << MenuHandlerScreenName(kind);
    }
    QPointer<cStandInHandler> meters = handlers[MENU_HANDLER_METERING];

    // Filled inside the signal, because the lock, the forms and the splash have to be judged at
    // the moment of the grant and not after the wait has returned.
    struct
    {
        bool mLockHeld = false;
        bool mMetersThere = false;
        bool mMainHidden = false;
        bool mSplashShown = false;
    } atGrant;
    // Connected before the spy, so the values are already stored when the spy's count reaches 1.
    QObject::connect(&dialog, &cUserInterfaceDialog::ShowRecallActivationReady, [&]() {
        atGrant.mLockHeld = gRegistryRouter->IsDispatchLockHeldByCurrentThread();
        atGrant.mMetersThere = !meters.isNull();
        atGrant.mMainHidden = dialog.GetMainWidget() && !dialog.GetMainWidget()->isVisibleTo(&dialog);
        atGrant.mSplashShown = dialog.GetShowRecallSplash()->isVisibleTo(&dialog);
    });
    QSignalSpy ready(&dialog, &cUserInterfaceDialog::ShowRecallActivationReady);
    dialog.RecallShowStarted();
    ASSERT_TRUE(WaitUntil([&ready]() { return ready.count() == 1; }));
    EXPECT_TRUE(atGrant.mLockHeld);
    EXPECT_TRUE(atGrant.mMetersThere);
    EXPECT_TRUE(atGrant.mMainHidden);
    EXPECT_TRUE(atGrant.mSplashShown);
    // Granted: the pump's next delivery, as the unit's first answer, does
    // not wait for the forms, and finds them whole.
    bool wholeWhenDelivered = false;
    // A separate thread has to take the poll lock here. If the GUI thread kept the lock after the
    // grant, the join would never return and the test would hang instead of failing.
    std::thread([&]() {
        cSyscallPollLocker lock;
        wholeWhenDelivered = dialog.IsTakingDownForShowRecall();
        for (const auto& [kind, handler] : handlers)
            wholeWhenDelivered = wholeWhenDelivered && !handler.isNull() && !forms[kind].isNull();
    }).join();
    EXPECT_TRUE(wholeWhenDelivered);
    EXPECT_FALSE(gRegistryRouter->IsDispatchLockHeldByCurrentThread());
    // A screen change asked meanwhile is held back as before.
    dialog.TFTSwitchStateChanged(TFT_STATE_SCENES);

    // The recall over, the forms go before the interface is built again:
    // the pump, delivering all the while, finds each handler whole or gone
    // with its form.
    std::atomic<bool> stop{false};
    // Counts the pump's rounds, so that the test can tell that the thread is really delivering
    // before it completes the recall.
    std::atomic<int> deliveries{0};
    std::atomic<int> halfGone{0};
    std::thread pump([&]() {
        while (!stop)
        {
            {
                cSyscallPollLocker lock;
                // Adds one whenever exactly one of the pair is gone. Both there or both gone adds
                // 0; a handler still present without its form adds 1. The maps already hold every
                // key, so looking up a form inserts nothing.
                for (const auto& [kind, handler] : handlers)
                    halfGone += handler.isNull() != forms[kind].isNull();
                ++deliveries;
            }
            // Sleeps outside the inner block, with the lock given back, so that the GUI thread
            // gets its turn to delete the forms.
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
    });
    // Without this wait the recall could complete before the pump's first round, and the check for
    // half-deleted handlers would prove nothing.
    ASSERT_TRUE(WaitUntil([&deliveries]() { return deliveries > 0; }));
    dialog.RecallShowComplete();
    stop = true;
    pump.join();
    EXPECT_EQ(halfGone, 0);
    // The pointers still refer to the handlers from before the recall. All seven must be gone,
    // whatever was built in their place.
    for (const auto& [kind, handler] : handlers)
        EXPECT_TRUE(handler.isNull()) << MenuHandlerScreenName(kind);
    EXPECT_FALSE(dialog.IsTakingDownForShowRecall());
    ASSERT_NE(dialog.GetMainWidget(), nullptr);
    EXPECT_TRUE(dialog.GetMainWidget()->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.GetCurrentTFTState(), TFT_STATE_SCENES);
    // Deleted by hand here, because the fixture would otherwise delete the dialog only after
    // UninitialiseSyscall has run.
    mDialog.reset();
    UninitialiseSyscall();
}

// The interface that a recall has hidden is still waiting to be deleted. If the lost-comms call
// arrives before the recall ends, it has to do that deletion itself.
TEST_F(DialogScreens, TheInterfaceAShowRecallHid_GoesWithAClear)
{
    cUserInterfaceDialog& dialog = Built();
    dialog.SetBuilderIdleSource([]() { return false; }, {});
    dialog.TFTSwitchStateChanged(TFT_STATE_METERS);
    QPointer<cStandInHandler> meters = Handler(MENU_HANDLER_METERING);
    QPointer<QWidget> main = dialog.GetMainWidget();
    ASSERT_TRUE(meters);
    ASSERT_TRUE(main);
    QSignalSpy ready(&dialog, &cUserInterfaceDialog::ShowRecallActivationReady);
    dialog.RecallShowStarted();
    ASSERT_TRUE(WaitUntil([&ready]() { return ready.count() == 1; }));
    ASSERT_TRUE(dialog.IsTakingDownForShowRecall());

    // With only the third argument true, the call deletes the hidden interface at once, ends the
    // take-down state and leaves no main widget behind.
    dialog.ShowLostCommsScreen(false, false, true);
    EXPECT_FALSE(dialog.IsTakingDownForShowRecall());
    EXPECT_TRUE(meters.isNull());
    EXPECT_TRUE(main.isNull());
    // The recall's end after it builds nothing.
    dialog.RecallShowComplete();
    EXPECT_EQ(dialog.GetMainWidget(), nullptr);
    // One make in all: the late completion must not have brought the metering handler back.
    EXPECT_EQ(mMaker.mMakes[MENU_HANDLER_METERING], 1);
}

TEST_F(DialogScreens, ShowFullUIBuildsEveryScreensFormButTheFXRack)
{
    cUserInterfaceDialog& dialog = Built();
    std::map<int, int> before;
    // Some forms, such as the home form, may have been shown already during the build, so the test
    // compares the increase and not the total.
    for (int kind = 0; kind < MENU_HANDLER_KIND_COUNT; ++kind)
        before[kind] = ShownCount(static_cast<eMenuHandlerKind>(kind));
    ASSERT_TRUE(QMetaObject::invokeMethod(&dialog, "ShowFullUI"));
    for (eMenuHandlerKind screen :
         {MENU_HANDLER_PROCESSING, MENU_HANDLER_TARVEX_SETUP, MENU_HANDLER_SURFACE_SETUP, MENU_HANDLER_UTILITY_SETUP,
          MENU_HANDLER_OUTPUTS, MENU_HANDLER_HOME, MENU_HANDLER_METERING, MENU_HANDLER_SCENES, MENU_HANDLER_GANGING,
          MENU_HANDLER_ROUTING})
        EXPECT_EQ(ShownCount(screen), before[screen] + 1) << MenuHandlerScreenName(screen);
    EXPECT_EQ(ShownCount(MENU_HANDLER_FX), 0);
    // The forms take the main slot one after another; routing comes last and keeps it.
    EXPECT_EQ(dialog.GetSlot(FORM_POSITION_MAIN), HolderOf(MENU_HANDLER_ROUTING));
}

// The plain show-recall splash, which the program replaces at once with its
// own, decodes its picture only when a recall shows it.
TEST_F(DialogScreens, ThePlainShowRecallSplash_DecodesItsPictureWhenARecallShowsIt)
{
    cUserInterfaceDialog& dialog = Built();
    dialog.SetBuilderIdleSource([]() { return false; }, {});
    // The cast gives access to the pixmap, and it also proves that the splash is still the plain
    // one, as no test code has replaced it.
    auto* plain = dynamic_cast<cImageWidget*>(dialog.GetShowRecallSplash());
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->GetPixmap().isNull());
    QSignalSpy ready(&dialog, &cUserInterfaceDialog::ShowRecallActivationReady);
    dialog.RecallShowStarted();
    ASSERT_TRUE(WaitUntil([&ready]() { return ready.count() == 1; }));
    EXPECT_TRUE(plain->isVisibleTo(&dialog));
    const QImage shown = plain->GetPixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(1024, 768));
    EXPECT_EQ(shown.pixelColor(512, 384).rgb(), ProjectStandIns::StandInColour("Backgrounds/Splash screen.png").rgb());
    dialog.RecallShowComplete();
    EXPECT_FALSE(plain->isVisibleTo(&dialog));
}

TEST_F(DialogScreens, TheHotPlugSplashCoversItsScreenUntilTheHotPlugCompletesOrTimesOut)
{
    // Put in place before any window is built, because the external type needs its file in the
    // data folder during the build.
    cTemporaryDataRoot root;
    ASSERT_TRUE(root.IsValid());
    // The external window reads its application from the surface's file.
    ASSERT_TRUE(WindowWorldParts::WriteDefaultExternalAppType());
    const struct
    {
        eTouchScreenType mType;
        // Left edge of the screen to cover. The screens lie side by side, each 1024 wide, so the
        // third one starts at 2048.
        int mX;
    } cases[] = {
        {TOUCH_SCREEN_TYPE_UNIFIED, 0}, {TOUCH_SCREEN_TYPE_SETTINGS, 1024}, {TOUCH_SCREEN_TYPE_EXTERNAL, 2048}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mType);
        cUserInterfaceDialog& dialog = Built(c.mType);
        auto* splash = qobject_cast<QLabel*>(dialog.GetHotPlugSplash());
        ASSERT_NE(splash, nullptr);
        EXPECT_EQ(splash->geometry(), QRect(c.mX, 0, 1024, 768));
        EXPECT_FALSE(splash->isVisible());
        // The splash picture is held only while it shows.
        EXPECT_TRUE(splash->pixmap(Qt::ReturnByValue).isNull());
        dialog.VgaHotPlugStart();
        EXPECT_TRUE(splash->isVisible());
        const QImage shown = splash->pixmap(Qt::ReturnByValue).toImage();
        ASSERT_EQ(shown.size(), QSize(1024, 768));
        EXPECT_EQ(shown.pixelColor(512, 384).rgb(),
                  ProjectStandIns::StandInColour("Backgrounds/Splash screen.png").rgb());
        dialog.VgaHotPlugComplete();
        EXPECT_FALSE(splash->isVisible());
        // Hiding also drops the picture, so a later hot plug has to load it again; the repeated
        // start below checks that it does.
        EXPECT_TRUE(splash->pixmap(Qt::ReturnByValue).isNull());
        // A second hot plug shows it again.
        dialog.VgaHotPlugStart();
        EXPECT_FALSE(splash->pixmap(Qt::ReturnByValue).isNull());
        dialog.VgaHotPlugComplete();
        mDialog.reset();
    }
    cUserInterfaceDialog& dialog = Built();
    // Found by its object name among the dialog's children, so renaming the timer or giving it
    // another parent breaks this test.
    auto* timer = dialog.findChild<QTimer*>(QStringLiteral("HotPlugTimer"));
    ASSERT_NE(timer, nullptr);
    // Six seconds. The test checks the interval and then triggers the time-out itself rather than
    // waiting for it.
    EXPECT_EQ(timer->interval(), 6000);
    dialog.VgaHotPlugStart();
    EXPECT_TRUE(timer->isActive());
    // Its time-out ends the splash as a completion does.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    EXPECT_FALSE(dialog.GetHotPlugSplash()->isVisible());
}

// The handler of each TFT state: state 0 the processing screen's while a
// channel is selected and the home screen's otherwise, state 10 the home
// screen's except in a processing window, no handler past 10.
TEST_F(DialogScreens, TheHandlerOfEachTFTState)
{
    constexpr eMenuHandlerKind cNobody = MENU_HANDLER_KIND_COUNT;
    const struct
    {
        int mState;
        eMenuHandlerKind mWithChannel;
        eMenuHandlerKind mWithout;
    } cases[] = {
        {0, MENU_HANDLER_PROCESSING, MENU_HANDLER_HOME},
        {1, MENU_HANDLER_METERING, MENU_HANDLER_METERING},
        {2, MENU_HANDLER_FX, MENU_HANDLER_FX},
        {3, MENU_HANDLER_OUTPUTS, MENU_HANDLER_OUTPUTS},
        {4, MENU_HANDLER_SCENES, MENU_HANDLER_SCENES},
        {5, MENU_HANDLER_GANGING, MENU_HANDLER_GANGING},
        {6, MENU_HANDLER_TARVEX_SETUP, MENU_HANDLER_TARVEX_SETUP},
        {7, MENU_HANDLER_SURFACE_SETUP, MENU_HANDLER_SURFACE_SETUP},
        {8, MENU_HANDLER_UTILITY_SETUP, MENU_HANDLER_UTILITY_SETUP},
        {9, MENU_HANDLER_ROUTING, MENU_HANDLER_ROUTING},
        {10, MENU_HANDLER_HOME, MENU_HANDLER_HOME},
        {11, cNobody, cNobody},
    };
    cUserInterfaceDialog& dialog = Built(TOUCH_SCREEN_TYPE_UNIFIED);
    // Turns an expected kind into the pointer the dialog should return, with null for nobody.
    const auto expected = [&](eMenuHandlerKind kind) {
        return kind == cNobody ? nullptr : dialog.GetMenuHandler(kind);
    };
    // One dialog serves both rounds. Only state 0 may answer differently once the channel is
    // deselected.
    for (bool selected : {true, false})
    {
        dialog.ChangeChannel(selected ? SelectedChannel(0) : nullptr);
        for (const auto& c : cases)
        {
            SCOPED_TRACE(c.mState);
            SCOPED_TRACE(selected);
            const eMenuHandlerKind kind = selected ? c.mWithChannel : c.mWithout;
            // Without this check a handler missing from the window would compare as null against
            // null and pass unnoticed.
            ASSERT_TRUE(kind == cNobody || expected(kind) != nullptr) << MenuHandlerScreenName(kind);
            EXPECT_EQ(dialog.GetMenuHandlerForState(static_cast<eTFTSwitchStates>(c.mState)), expected(kind));
        }
    }
    // Replaces the unified window, so dialog and the expected lambda that refers to it must not be
    // used after this line.
    cUserInterfaceDialog& processing = Built(TOUCH_SCREEN_TYPE_PROCESSING);
    EXPECT_EQ(processing.GetMenuHandlerForState(TFT_STATE_NONE), nullptr);
}

// The handlers each window type makes as it builds its interface (the login
// handler only comes with the login screen).
TEST_F(DialogScreens, TheHandlersOfEachType)
{
    using K = eMenuHandlerKind;
    // Common to all three types: 6 handlers in a processing window, 14 in a settings window and 15
    // in a unified one.
    const std::vector<K> zones = {MENU_HANDLER_WEST, MENU_HANDLER_SOUTH, MENU_HANDLER_EAST, MENU_HANDLER_SURFACE_LOCK};
    const std::vector<K> settings = {MENU_HANDLER_HOME,         MENU_HANDLER_METERING,      MENU_HANDLER_FX,
                                     MENU_HANDLER_OUTPUTS,      MENU_HANDLER_SCENES,        MENU_HANDLER_GANGING,
                                     MENU_HANDLER_TARVEX_SETUP, MENU_HANDLER_SURFACE_SETUP, MENU_HANDLER_UTILITY_SETUP,
                                     MENU_HANDLER_ROUTING};
    // Takes the first list by value, so settings and zones stay unchanged and can be joined again
    // for the next type.
    const auto join = [](std::vector<K> a, const std::vector<K>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct
    {
        eTouchScreenType mType;
        std::vector<K> mHandlers;
    } types[] = {
        {TOUCH_SCREEN_TYPE_PROCESSING, join({MENU_HANDLER_PROCESSING, MENU_HANDLER_HOME}, zones)},
        {TOUCH_SCREEN_TYPE_SETTINGS, join(settings, zones)},
        {TOUCH_SCREEN_TYPE_UNIFIED, join(join({MENU_HANDLER_PROCESSING}, settings), zones)},
    };
    for (const auto& t : types)
    {
        SCOPED_TRACE(t.mType);
        // A set, so neither the order of the requests nor a repeated request for the same kind is
        // checked.
        std::set<K> asked;
        const cUserInterfaceDialog::tMenuHandlerMaker standIn = mMaker.Maker();
        mDialog = std::make_unique<cUserInterfaceDialog>(t.mType, nullptr);
        mDialog->SetMenuHandlerMaker([&](K kind, cUserInterfaceDialog& dialog) {
            asked.insert(kind);
            return standIn(kind, dialog);
        });
        mDialog->InitialEnquiryComplete();
        EXPECT_EQ(asked, std::set<K>(t.mHandlers.begin(), t.mHandlers.end()));
        // The maker held by the dialog refers to asked and standIn, which end with this round of
        // the loop, so the dialog is deleted first.
        mDialog.reset();
    }
}
