// The USB audio page through its bridge and the surface's own "Surface USB
// Audio Manager": the seventeen screen states as a table, the skip rule,
// the time, format and progress strings, the format question, selections,
// numbered file entries, and the record strips and meters following a
// repatch.

#include "cAudioMonitoringWorld.h"

#include "../DesignedLayout.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Core/Hardware/cUSBAudioSurfaceNetObject.h"
#include "Surface/Protocol/USBAudioProtocol.h"
#include "TouchScreen/Core/UsbAudio/cUSBAudioTouchScreenNetObject.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cUSBAudioFileListWidgetPainter.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cUSBAudioManagerForm.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/WidgetPlaces.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocketModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioReceivePoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendReceivePointManager.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "ZEMQtGUIComponents/Controls/cZEMSlider.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Popups/cProgressBar.h"
#include "ZEMQtGUIComponents/Tabs/TabBar.h"
#include "ZEMQtGUIComponents/Tabs/TabWidget.h"

#include <QFontMetrics>

#include <string>
#include <vector>

namespace
{
// The board under the surface's manager: what it was asked.
class cRecordingDriver : public iSurfaceUSBAudioDriver
{
public:
    // Each override appends one word and does nothing else. A test can therefore compare the whole
    // log, which proves the order of the commands and that no other command arrived.
    void Play() override { mLog.push_back("play"); }
    void Pause() override { mLog.push_back("pause"); }
    void Stop() override { mLog.push_back("stop"); }
    // The position is dropped: the log tells that a seek came, not where to. SetPlaybackFile drops
    // its path in the same way.
    void Seek(ULONG) override { mLog.push_back("seek"); }
    void ArmRecording() override { mLog.push_back("arm"); }
    void Record() override { mLog.push_back("record"); }
    void FormatKey() override { mLog.push_back("format"); }
    void SetPlaybackFile(const char*) override { mLog.push_back("file"); }
    // Nothing here clears the log, so it covers the test from its start. GoogleTest builds a new
    // fixture for each case, so it begins empty.
    std::vector<std::string> mLog;
};

// Joins a real surface object, with the recording driver beneath it, to a real form. Tests work
// the form in two ways: Report sends a state as a message through the form's net object, while
// direct calls such as ApplyState or StoppedState skip the messages and test the page's own logic.
// What the user asks for is checked at the far end, in the surface object or the driver's log.
class USBAudioPage : public cAudioMonitoringWorld
{
protected:
    void SetUp() override
    {
        cAudioMonitoringWorld::SetUp();
        {
            // The locker is held while the surface's object is created, and again while it is
            // destroyed. The inner block ends before the form is built, so the form is shown
            // without it.
            cSyscallPollLocker lock;
            mSurface = std::make_unique<cUSBAudioSurfaceNetObject>(USBAudioProtocol::cName, &mDriver);
        }
        mForm = Show(new cUSBAudioManagerForm(mServices, &mWindowLayer.mWindow), QSize(773, 510));
        // The order matters: the shown form and its holder are deleted first, then Pump runs while
        // the surface's object still exists, and only then is that object destroyed under the
        // locker. The lambda captures this, so it may run only while the fixture lives.
        mBeforeHolderGoes = [this] {
            delete mShownForm.data();
            delete mFormHolder.data();
            Pump();
            cSyscallPollLocker lock;
            mSurface.reset();
        };
    }
    // A state as the surface reports it to the page's bridge.
    void Report(eUSBAudioState state)
    {
        // The state travels as a single byte, which is why the length given to Post is 1. The
        // surface's handle is passed along with it, so the report carries the same identity as the
        // object the page talks to.
        const UBYTE payload = UBYTE(state);
        Post(mForm->GetNetObject()->GetHandle(), USBAudioProtocol::Method(USBAudioProtocol::cState), &payload, 1,
             mSurface->GetHandle());
        // Both calls are needed before returning, because the callers read the widgets straight
        // after Report without waiting themselves.
        Pump();
        Settle();
    }
    // Adds to the rows already there and starts its file numbers at 0 on each call. A call with 1
    // and then a call with 2 leave three rows: Track0, Track0, Track1. Any list other than the
    // play list is taken as the record list.
    void Files(cZEMListboxWidget* list, int count)
    {
        for (int i = 0; i < count; ++i)
            (list == mForm->GetPlayList() ? mForm->AddFileToPlayList(QStringLiteral("/play/Track%1.wav").arg(i))
                                          : mForm->AddFileToRecList(QStringLiteral("/rec/Take%1.wav").arg(i)));
    }
    bool Enabled(cSwitchWidget* button) const { return button->isEnabled(); }

    // Must stay declared before mSurface, which is given its address: members are destroyed in
    // reverse order, so the driver outlives the object that calls it.
    cRecordingDriver mDriver;
    std::unique_ptr<cUSBAudioSurfaceNetObject> mSurface;
    // A plain pointer that deletes nothing. It is set at the end of SetUp and is valid until the
    // teardown hook deletes the form.
    cUSBAudioManagerForm* mForm = nullptr;
};

// The cases of USBAudioPage whose outcome no scale changes (what is sent,
// stored, traced or shown as text, a state, a link): at the default scale
// only; sizes, places and pictures stay at each scale.
class USBAudioPageBehaviour : public USBAudioPage
{
};

// The transport keys' looks, the playback modes and the Format key as the
// page's table gives them.
TEST_P(USBAudioPage, KeysAndModesAsDesigned)
{
    struct sKey
    {
        cSwitchWidget* mKey;
        const char* mStyle;
    };
    const sKey keys[] = {
        {mForm->GetReverseButton(), "TRANSPORT_SKIP_BACKWARD_BUTTON"},
        {mForm->GetForwardButton(), "TRANSPORT_SKIP_FORWARD_BUTTON"},
        {mForm->GetStopButton(), "TRANSPORT_STOP_BUTTON"},
        {mForm->GetPlayPauseButton(), "TRANSPORT_PLAY_BUTTON"},
        {mForm->GetRecordButton(), "TRANSPORT_RECORD_BUTTON"},
        {mForm->GetFormatButton(), "MOMENTARY_RED"},
    };
    for (const sKey& key : keys)
        EXPECT_TRUE(HasSwitchLook(key.mKey, QLatin1String(key.mStyle))) << key.mStyle;
    EXPECT_EQ(mForm->GetFormatButton()->GetLabelText(), QStringLiteral("Format"));
    // The order is part of the check, since a playback mode's number is used as the index in this
    // combo: mode 2 selects "Repeat Single".
    EXPECT_EQ(ItemTexts(mForm->GetPlaybackModeCombo()),
              (QStringList{"Play Single", "Play All", "Repeat Single", "Repeat All"}));
    EXPECT_EQ(mForm->GetMainPanel()->GetBaseStyle(),
              QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
}

// Calls ApplyState directly, so each row can choose the unlock flag itself and the result can be
// read at once. The rows run in order on one form, and what one state leaves behind is there for
// the next.
TEST_P(USBAudioPageBehaviour, TheSeventeenStates)
{
    // -1: as the state before left it.
    const struct
    {
        // Passed to ApplyState as a plain number, so the table also fixes the numeric value of
        // each state. A new state put in the middle would shift the rows after it.
        int mState;
        bool mUnlock;
        const char* mStatus;
        int mFormat;
        // Whether the key can be pressed. This is separate from the next three columns, which hold
        // whether the key is shown as on: in state 9 Stop is disabled and on, and in state 10 it
        // is enabled and off.
        int mPlay, mRecord, mStop;
        int mStopOn, mPlayOn, mRecordOn;
        // Both file lists: enabled (1), disabled (0, released or not) or as
        // they were (-1); and whether the state empties them.
        int mLists;
        // The lists are emptied in states 0 and 15 only. State 1, an incompatible key, keeps its
        // rows.
        bool mEmptied;
    } rows[] = {
        {0, false, "USB - Unplugged", 0, 0, 0, 0, 0, 0, 0, -1, true},
        {1, false, "Error - Key Incompatible", 0, 0, 0, 0, 0, 0, 0, -1, false},
        {2, false, "Checking File System...", -1, 0, 0, 0, 0, 0, 0, -1, false},
        {3, false, "Error - Invalid File System", 1, 0, 0, 0, 0, 0, 0, -1, false},
        {4, false, "Building Record Folder...", 0, 0, 0, 0, 0, 0, 0, 0, false},
        {5, false, "Building Play Folder...", 0, 0, 0, 0, 0, 0, 0, 0, false},
        {6, false, "Changing Folder State", 0, 0, 0, 0, 0, 0, 0, -1, false},
        {7, true, "No Playback File Set", 1, 0, 1, 0, 0, 0, 0, 1, false},
        {8, false, "Invalid File", 1, 0, 0, 0, 0, 0, 0, 1, false},
        {9, true, "Stopped", 1, 0, 1, 0, 1, 0, 0, 1, false},
        {10, true, "Paused", 0, 1, 0, 1, 0, 0, 0, 1, false},
        {11, true, "Playing", 0, 1, 0, 1, 0, 1, 0, 1, false},
        {12, false, "Arming...", 0, 0, 0, 0, 0, 0, 0, -1, false},
        {13, true, "Armed", 0, 1, 0, 1, 1, 0, 1, 0, false},
        {14, true, "Recording", 0, 0, 0, 1, 0, 1, 1, 0, false},
        {15, false, "Formatting...", 0, 0, 0, 0, 0, 0, 0, -1, true},
        {16, false, "Resetting...", 0, 0, 0, 0, 0, 0, 0, -1, false},
    };
    for (const auto& row : rows)
    {
        // Enabled lists with rows in them, so that every state shows what it
        // does to them.
        mForm->SetFileListsEnabled(true, false);
        Files(mForm->GetPlayList(), 2);
        Files(mForm->GetRecList(), 2);
        // Counted after the new rows are added, because rows pile up from one state to the next.
        // State 0 empties the lists, state 1 then starts with 2 rows and keeps them, and state 2
        // starts with 4. A fixed expected count would fail from state 2 on.
        const int playRows = mForm->GetPlayList()->GetNumberOfItems();
        const int recRows = mForm->GetRecList()->GetNumberOfItems();
        mForm->ApplyState(row.mState, row.mUnlock);
        EXPECT_EQ(mForm->GetStatusText(), QString::fromLatin1(row.mStatus));
        // The lists were enabled just before ApplyState, so "as they were" (-1) also means enabled
        // here. Only 0 expects them disabled.
        const bool listsEnabled = row.mLists != 0;
        EXPECT_EQ(mForm->GetPlayList()->isEnabled(), listsEnabled) << "state " << row.mState;
        EXPECT_EQ(mForm->GetRecList()->isEnabled(), listsEnabled) << "state " << row.mState;
        EXPECT_EQ(mForm->GetPlayList()->GetNumberOfItems(), row.mEmptied ? 0 : playRows) << "state " << row.mState;
        EXPECT_EQ(mForm->GetRecList()->GetNumberOfItems(), row.mEmptied ? 0 : recRows) << "state " << row.mState;
        // State 2 is the only row with -1, and the Format key is not checked there.
        if (row.mFormat >= 0)
            EXPECT_EQ(Enabled(mForm->GetFormatButton()), row.mFormat == 1) << "state " << row.mState;
        EXPECT_EQ(Enabled(mForm->GetPlayPauseButton()), row.mPlay == 1) << "state " << row.mState;
        EXPECT_EQ(Enabled(mForm->GetRecordButton()), row.mRecord == 1) << "state " << row.mState;
        EXPECT_EQ(Enabled(mForm->GetStopButton()), row.mStop == 1) << "state " << row.mState;
        // The state property is unsigned, hence the cast of the table's int. The table holds only
        // 0 and 1 in these columns, so no negative value is converted.
        EXPECT_EQ(mForm->GetStopButton()->GetStateProperty(), unsigned(row.mStopOn)) << "state " << row.mState;
        EXPECT_EQ(mForm->GetPlayPauseButton()->GetStateProperty(), unsigned(row.mPlayOn)) << "state " << row.mState;
        EXPECT_EQ(mForm->GetRecordButton()->GetStateProperty(), unsigned(row.mRecordOn)) << "state " << row.mState;
        EXPECT_FALSE(mForm->GetSeekSlider()->isVisible());
    }
    // State 15 showed the bar, and state 16 given through ApplyState leaves it showing. The same
    // state sent through Report hides it, because a reported state clears the formatting widgets
    // first. The two paths must not be expected to agree here.
    EXPECT_TRUE(mForm->GetFormatProgressBar()->isVisibleTo(mForm)) << "after formatting, resetting keeps it";

    // A state given without unlock after a command keeps the transport locked.
    mForm->StoppedState(true);
    Files(mForm->GetPlayList(), 2);
    mForm->GetPlayList()->SetSelectedIndex(0);
    Settle();
    // Row 11 of the table shows that Playing with unlock enables Stop, so the only cause left for
    // the disabled key is the false flag. The next call repeats the same state with true, which
    // shows that the flag alone lifts the lock.
    mForm->PlayingState(false);
    EXPECT_FALSE(Enabled(mForm->GetStopButton()));
    mForm->PlayingState(true);
    EXPECT_TRUE(Enabled(mForm->GetStopButton()));
}

// Each reported state first hides the blinking labels and stops their timers,
// so a label blinks only in its own state: Paused, Armed, Formatting. The time
// remaining label shows while armed and recording.
TEST_P(USBAudioPageBehaviour, EachBlinkRunsInItsOwnStateOnly_AndStopsWithTheNext)
{
    const struct
    {
        eUSBAudioState mState;
        // Each flag stands for a label that must show. mPaused, mArmed and mFormat also say
        // whether the blink runs, and mFormat covers the progress bar and the percentage as well.
        bool mPaused, mArmed, mFormat, mRemaining;
    } rows[] = {
        {eUSBAudioNoKey, false, false, false, false},
        {eUSBAudioKeyIncompatible, false, false, false, false},
        {eUSBAudioCheckingFileSystem, false, false, false, false},
        {eUSBAudioInvalidFileSystem, false, false, false, false},
        {eUSBAudioBuildingRecordList, false, false, false, false},
        {eUSBAudioBuildingPlayList, false, false, false, false},
        {eUSBAudioChangingFolder, false, false, false, false},
        {eUSBAudioNoPlaybackFile, false, false, false, false},
        {eUSBAudioInvalidFile, false, false, false, false},
        {eUSBAudioStopped, false, false, false, false},
        {eUSBAudioPaused, true, false, false, false},
        {eUSBAudioPlaying, false, false, false, false},
        {eUSBAudioArming, false, false, false, false},
        {eUSBAudioArmed, false, true, false, true},
        {eUSBAudioRecording, false, false, false, true},
        {eUSBAudioFormatting, false, false, true, false},
        {eUSBAudioResettingAfterFormat, false, false, false, false},
        // And out of each blinking state into one that is not next to it.
        {eUSBAudioPaused, true, false, false, false},
        {eUSBAudioNoKey, false, false, false, false},
        {eUSBAudioArmed, false, true, false, true},
        {eUSBAudioStopped, false, false, false, false},
        {eUSBAudioFormatting, false, false, true, false},
        {eUSBAudioNoKey, false, false, false, false},
    };
    for (const auto& row : rows)
    {
        // The table visits some states twice, so the state number narrows a failure down but does
        // not always name a single row.
        SCOPED_TRACE(::testing::Message() << "state " << int(row.mState));
        Report(row.mState);
        // The blink and the label are checked apart. A label may be hidden while its timer still
        // runs, and the next timeout would then bring it back in the wrong state. The label itself
        // is read right after Report, when a blink has just begun with its label shown.
        EXPECT_EQ(mForm->IsPausedLabelBlinking(), row.mPaused);
        EXPECT_EQ(mForm->GetPausedLabel()->isVisibleTo(mForm), row.mPaused);
        EXPECT_EQ(mForm->IsArmedLabelBlinking(), row.mArmed);
        EXPECT_EQ(mForm->GetArmedLabel()->isVisibleTo(mForm), row.mArmed);
        EXPECT_EQ(mForm->IsFormatLabelBlinking(), row.mFormat);
        EXPECT_EQ(mForm->GetFormattingLabel()->isVisibleTo(mForm), row.mFormat);
        EXPECT_EQ(mForm->GetFormatProgressBar()->isVisibleTo(mForm), row.mFormat);
        EXPECT_EQ(mForm->GetFormatPercentLabel()->isVisibleTo(mForm), row.mFormat);
        EXPECT_EQ(mForm->GetTimeRemainingLabel()->isVisibleTo(mForm), row.mRemaining);
    }
}

// Each blink timer's timeout turns its own label only, and the running timer
// does turn it.
TEST_P(USBAudioPageBehaviour, EachBlinkTurnsItsOwnLabel)
{
    const struct
    {
        eUSBAudioState mState;
        // Held as a pointer to member so that the test can fire a timeout by hand and need not
        // wait for the timer's interval.
        void (cUSBAudioManagerForm::*mTimeout)();
        QWidget* mLabel;
        // Widgets that belong to the same state but must not blink with the label.
        std::vector<QWidget*> mSteady;
    } blinks[] = {
        {eUSBAudioFormatting,
         &cUSBAudioManagerForm::FormatLabelTimerTimeout,
         mForm->GetFormattingLabel(),
         {mForm->GetFormatProgressBar(), mForm->GetFormatPercentLabel()}},
        {eUSBAudioArmed,
         &cUSBAudioManagerForm::ArmedLabelTimerTimeout,
         mForm->GetArmedLabel(),
         {mForm->GetTimeRemainingLabel()}},
        {eUSBAudioPaused, &cUSBAudioManagerForm::PausedLabelTimerTimeout, mForm->GetPausedLabel(), {}},
    };
    for (const auto& blink : blinks)
    {
        SCOPED_TRACE(::testing::Message() << "state " << int(blink.mState));
        Report(blink.mState);
        // Report leaves the label shown, so the first timeout must hide it and the second must
        // show it again. Ending on shown matters: the wait after this loop looks for the label to
        // be hidden, which only the real timer can then bring about.
        for (bool shown : {false, true})
        {
            (mForm->*blink.mTimeout)();
            EXPECT_EQ(blink.mLabel->isVisibleTo(mForm), shown);
            for (QWidget* steady : blink.mSteady)
                EXPECT_TRUE(steady->isVisibleTo(mForm));
        }
        // The running timer turns it as well.
        EXPECT_TRUE(WaitUntil([&] { return !blink.mLabel->isVisibleTo(mForm); }));
    }
}

TEST_P(USBAudioPage, AReportedStateReachesThePage_AndTheAudioSettingsRightGuardsIt)
{
    // The right is granted at first. Without this check an overlay that always shows would pass
    // the test.
    EXPECT_FALSE(mForm->GetPermissionOverlay()->ShouldShow());
    mPermissions.Withhold(eUserPermissionAudioSettings);
    Settle();
    EXPECT_TRUE(mForm->GetPermissionOverlay()->ShouldShow());
    // The report comes in while the overlay is up, and the page still takes it: the status changes
    // and Format is enabled. The overlay does the guarding, not the keys' enabled state, so the
    // page is up to date when the right comes back.
    Report(eUSBAudioInvalidFileSystem);
    EXPECT_EQ(mForm->GetStatusText(), QStringLiteral("Error - Invalid File System"));
    EXPECT_TRUE(Enabled(mForm->GetFormatButton()));
    EXPECT_TRUE(SaveToGallery(mForm, QStringLiteral("USBAudio")));
}

// Back needs a row above the current one and forward a row below it. With three rows, row 0 allows
// only forward, row 1 both and row 2 only back. With one row neither is allowed.
TEST_P(USBAudioPageBehaviour, TheSkipRule)
{
    mForm->StoppedState(true);
    Files(mForm->GetPlayList(), 1);
    mForm->GetPlayList()->SetSelectedIndex(0);
    Settle();
    // The skip keys are worked out from the current list and its selection in this call, so it is
    // made again after each change below and before the keys are read.
    mForm->SetTransportControlsEnabled(true);
    EXPECT_FALSE(Enabled(mForm->GetReverseButton()));
    EXPECT_FALSE(Enabled(mForm->GetForwardButton())) << "one file: no skipping";
    // Added to the one file already there, which makes three rows, 0 to 2.
    Files(mForm->GetPlayList(), 2);
    for (const auto& [selected, back, forward] :
         {std::tuple<int, bool, bool>{0, false, true}, {1, true, true}, {2, true, false}})
    {
        mForm->UpdateCurrentFileListSlot(eUSBAudioPlayFolder, UWORD(selected));
        mForm->SetTransportControlsEnabled(true);
        EXPECT_EQ(Enabled(mForm->GetReverseButton()), back) << selected;
        EXPECT_EQ(Enabled(mForm->GetForwardButton()), forward) << selected;
    }
    // An index past the rows makes the folder current and selects nothing.
    const QString name = mForm->GetFileNameText()->GetText();
    // The record list has no rows in this test, so index 5 is past its end. The folder changes all
    // the same, while the shown file name stays that of the play list.
    mForm->UpdateCurrentFileListSlot(eUSBAudioRecordFolder, 5);
    EXPECT_EQ(mForm->GetCurrentList(), mForm->GetRecList());
    EXPECT_EQ(mForm->GetRecList()->GetSelectedIndex(), -1);
    EXPECT_EQ(mForm->GetFileNameText()->GetText(), name);
}

// The page's texts as its layout gives them: what each says, how it is
// aligned and whether it shows before any state asks for it.
TEST_P(USBAudioPageBehaviour, EachTextSaysAndAlignsAsLaidOut)
{
    const int left = Qt::AlignLeft | Qt::AlignVCenter;
    const int right = Qt::AlignRight | Qt::AlignVCenter;
    const int centred = Qt::AlignCenter;
    const struct
    {
        cTextDisplay* mText;
        const char* mSays; // null: whatever a state left
        int mAlignment;
        // Compared with isHidden, which asks about the widget's own hidden flag. isVisible would
        // also be false because of a hidden parent and would say nothing about the layout.
        bool mHidden;
    } rows[] = {
        {mForm->GetFileNameText(), nullptr, left, false},
        {mForm->GetPausedLabel(), "Paused", centred, true},
        {mForm->GetArmedLabel(), "Armed", centred, true},
        {mForm->GetTimeElapsedText(), nullptr, left, false},
        {mForm->GetTimeRemainingLabel(), "Remaining:", left, true},
        {mForm->GetTimeRemainingText(), nullptr, right, false},
        {mForm->GetSampleRateText(), nullptr, left, false},
        {mForm->GetFormattingLabel(), "Formatting...", centred, true},
        {mForm->GetFormatPercentLabel(), nullptr, centred, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.mText->objectName().toStdString());
        if (row.mSays)
            EXPECT_EQ(row.mText->GetText(), QString::fromLatin1(row.mSays));
        EXPECT_EQ(row.mText->Alignment(), row.mAlignment);
        EXPECT_EQ(row.mText->isHidden(), row.mHidden);
    }
    EXPECT_TRUE(mForm->GetFormatProgressBar()->isHidden());
    // With a range of 0 to 100 the bar's value is the percentage itself.
    EXPECT_EQ(mForm->GetFormatProgressBar()->maximum(), 100);
    const cZEMSlider* seek = mForm->GetSeekSlider();
    EXPECT_TRUE(seek->isHidden() && !seek->isEnabled());
    EXPECT_EQ(seek->minimum(), 0);
    EXPECT_EQ(seek->maximum(), 100);
    // The panel the Format key stands in.
    const auto* disk = dynamic_cast<const cStyledPanel*>(mForm->GetFormatButton()->parentWidget());
    // Stops the test if the key's parent is not a styled panel, since the next lines use the
    // pointer.
    ASSERT_NE(disk, nullptr);
    EXPECT_EQ(disk->GetTitleText(), QStringLiteral("USB Drive"));
    EXPECT_EQ(disk->GetBaseStyle(), QStringLiteral("TITLEBAR_COMPRESSED_GREY_BLUE_BACKGROUND_SILVER_BORDER"));
}

// A mode the surface reports is selected and, as every selection of the
// combo, sent back; a mode the combo lacks changes nothing. A folder the
// page lacks is traced and leaves the loaded list as it was.
TEST_P(USBAudioPageBehaviour, TheSurfacesModeIsSelectedAndSentBack_AnUnknownModeOrFolderChangesNothing)
{
    mForm->PlaybackModeInitSlot(eUSBAudioPlaybackMode(2));
    EXPECT_EQ(mForm->GetPlaybackModeCombo()->CurrentIndex(), 2);
    // The combo changes at once, but the mode gets back to the surface as a message, so each turn
    // of the wait pumps before it looks.
    EXPECT_TRUE(WaitUntil([&] {
        Pump();
        return mSurface->GetPlaybackMode() == eUSBAudioPlaybackMode(2);
    }));
    // The four modes are 0 to 3, so 4 is the first number without an entry. The combo must keep 2
    // and not fall back to no selection.
    mForm->PlaybackModeInitSlot(eUSBAudioPlaybackMode(4));
    EXPECT_EQ(mForm->GetPlaybackModeCombo()->CurrentIndex(), 2);

    Files(mForm->GetPlayList(), 3);
    mForm->UpdateCurrentFileListSlot(eUSBAudioPlayFolder, 1);
    cTraceCapture trace;
    // Index 0 is a real row of the play list and differs from the selected row 1. If the unknown
    // folder were taken as the play list, the selection would move to 0 and the last check would
    // fail.
    mForm->UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder(2), 0);
    EXPECT_EQ(trace.CountPrinted("Invalid Playback Folder"), 1);
    EXPECT_EQ(mForm->GetCurrentList(), mForm->GetPlayList());
    EXPECT_EQ(mForm->GetPlayList()->GetSelectedIndex(), 1);
}

TEST_P(USBAudioPage, Strings)
{
    // 65535 is the largest 16-bit value: 18 hours are 64800 seconds, and the remaining 735 are 12
    // minutes and 15 seconds. The hours therefore never need more than two digits.
    for (const auto& [seconds, text] : {std::pair<UWORD, const char*>{0, "00:00:00"},
                                        {59, "00:00:59"},
                                        {3599, "00:59:59"},
                                        {36000, "10:00:00"},
                                        {65535, "18:12:15"}})
        EXPECT_EQ(cUSBAudioManagerForm::CalculateTimeString(seconds), QString::fromLatin1(text));
    // Only certain rates are written in kHz. Others stay in plain Hz, even round ones: 32000 gives
    // "32000 Hz" and not "32 kHz", so the text is not a simple division by 1000.
    for (const auto& [rate, text] : {std::pair<ULONG, const char*>{22050, "22.05 kHz"},
                                     {44100, "44.1 kHz"},
                                     {48000, "48 kHz"},
                                     {88200, "88.2 kHz"},
                                     {96000, "96 kHz"},
                                     {192000, "192 kHz"},
                                     {32000, "32000 Hz"},
                                     {1, "1 Hz"}})
        EXPECT_EQ(cUSBAudioManagerForm::GetSampleRateString(rate), QString::fromLatin1(text)) << rate;
    // The rate is the first argument, but the text puts the bit depth first.
    mForm->SampleRateAndBitDepthSlot(48000, 24);
    EXPECT_EQ(mForm->GetSampleRateText()->GetText(), QStringLiteral("24bit / 48 kHz"));
    mForm->SampleRateAndBitDepthSlot(32000, 16);
    EXPECT_EQ(mForm->GetSampleRateText()->GetText(), QStringLiteral("16bit / 32000 Hz"));
    // A rate of 0 empties the text whatever the bit depth. It comes after two real formats, so the
    // text had something to lose.
    mForm->SampleRateAndBitDepthSlot(0, 16);
    EXPECT_TRUE(mForm->GetSampleRateText()->GetText().isEmpty());
    // Values above 100 are limited before they reach both the bar and the label, so 150 shows as
    // full and "100 %".
    mForm->SetFormatPercentElapsed(150);
    EXPECT_EQ(mForm->GetFormatProgressBar()->value(), 100);
    EXPECT_EQ(mForm->GetFormatPercentLabel()->GetText(), QStringLiteral("100 %"));

    // Entries number from 1, again after a clear; long titles are elided.
    Files(mForm->GetPlayList(), 2);
    // The folder is cut from "/play/Track0.wav", and the number is the row's index plus one,
    // followed by a bracket and two spaces.
    EXPECT_EQ(mForm->GetPlayList()->GetItemDescriptionAtIndex(0), QStringLiteral("1)  Track0.wav"));
    EXPECT_EQ(mForm->GetPlayList()->GetItemDescriptionAtIndex(1), QStringLiteral("2)  Track1.wav"));
    mForm->ClearPlayList();
    // Three hundred characters are far wider than the list. The entry keeps its number and the
    // start of the name, and the end is replaced by the ellipsis character.
    mForm->AddFileToPlayList(QString(300, QLatin1Char('x')));
    const QString first = mForm->GetPlayList()->GetItemDescriptionAtIndex(0);
    EXPECT_TRUE(first.startsWith(QStringLiteral("1)  x")));
    EXPECT_TRUE(first.endsWith(QChar(0x2026))) << first.toStdString();
}

TEST_P(USBAudioPageBehaviour, FormatOnlyWhileAllowed_AKeySwappedUnderTheQuestionIsNotFormatted)
{
    // An invalid file system is a state that allows formatting, so the key can be clicked and the
    // question appears.
    Report(eUSBAudioInvalidFileSystem);
    Click(mForm->GetFormatButton());
    cPopupMessage* question = mForm->GetFormatPopup();
    ASSERT_TRUE(question->IsDisplaying());
    // The key is swapped while the question is up.
    Report(eUSBAudioNoKey);
    EXPECT_FALSE(question->IsDisplaying());
    // Sends the answer by name, as if the user had pressed the key just as the question closed. It
    // must lead to nothing, since the key that was asked about is gone.
    QMetaObject::invokeMethod(question, "ReportPositiveAction");
    Pump();
    Settle();
    // front() is evaluated only when the check fails, and then the log has an entry, so it is not
    // called on an empty log.
    EXPECT_TRUE(mDriver.mLog.empty()) << mDriver.mLog.front();

    Report(eUSBAudioInvalidFileSystem);
    Click(mForm->GetFormatButton());
    QMetaObject::invokeMethod(question, "ReportNegativeAction");
    // Gives a command time to reach the driver. Without this the empty log would prove nothing.
    Settle();
    Pump();
    EXPECT_TRUE(mDriver.mLog.empty()) << "Cancel formats nothing";
    Click(mForm->GetFormatButton());
    QMetaObject::invokeMethod(question, "ReportPositiveAction");
    // The log is compared as a whole and was never cleared, so this also proves that neither the
    // late answer nor the cancelled one sent a command, and that this one sent exactly one.
    EXPECT_TRUE(PumpUntil([&] { return mDriver.mLog == std::vector<std::string>{"format"}; }));
}

TEST_P(USBAudioPageBehaviour, SelectingAFileInTheOtherFolderClearsTheFirst_WithoutASecondReport)
{
    Report(eUSBAudioStopped);
    // The lists differ in length on purpose: index 2, chosen below, exists in the record list but
    // not in the play list.
    Files(mForm->GetPlayList(), 2);
    Files(mForm->GetRecList(), 3);
    mForm->GetPlayList()->SetSelectedIndex(1);
    Settle();
    EXPECT_EQ(mForm->GetNetObject()->GetSelectedIndex(), 1);
    // Selecting here clears the play list's selection, which is a selection change too. If that
    // change were passed on, the net object could end with -1 in place of 2.
    mForm->GetRecList()->SetSelectedIndex(2);
    Settle();
    EXPECT_EQ(mForm->GetPlayList()->GetSelectedIndex(), -1);
    EXPECT_EQ(mForm->GetNetObject()->GetSelectedIndex(), 2) << "no selection is never sent as a track";
}

TEST_P(USBAudioPageBehaviour, DiskFullDisablesRecord_AndItsEndEnablesItWhilePlaying)
{
    // Playing by itself leaves Record disabled, so the enabled key at the end can come only from
    // DiskFull(false).
    mForm->PlayingState(true);
    EXPECT_FALSE(Enabled(mForm->GetRecordButton()));
    mForm->DiskFull(true);
    EXPECT_EQ(mForm->GetStatusText(), QStringLiteral("Disk is full! Cannot record."));
    mForm->DiskFull(false);
    EXPECT_TRUE(Enabled(mForm->GetRecordButton())) << "kept as built: the flag's end enables Record";
}

TEST_P(USBAudioPageBehaviour, TheRecordStripsAndMetersFollowARepatch)
{
    cSocketManager* sockets = mHolder->GetSocketModel()->GetSocketManager();
    // Recording to USB takes audio out of the system, so its sockets are output sockets and the
    // test patches their receive points. Socket 0 is the left side and socket 1 the right.
    const QList<cSocket*> record = sockets->GetOutputSockets(cSocket::LOC_SURFACE_USB);
    ASSERT_GE(record.size(), 2);
    cAudioSendReceivePointManager* points = mHolder->GetAudioSendReceivePointManager();
    // The argument chooses the side: false is left, true is right.
    EXPECT_EQ(mForm->GetRecordMeterPoint(false).mType, eMeterNone) << "nothing patched: no meter";
    EXPECT_FALSE(mForm->GetRecordMeter(false)->isVisibleTo(mForm));

    cAudioSendPoint* left = points->GetSendPoint(eAudioSourceMainOutput, 0);
    cAudioSendPoint* right = points->GetSendPoint(eAudioSourceMainOutput, 1);
    ASSERT_TRUE(left && right);
    // Kept only to compare addresses. A repatch replaces the strip widget, so this pointer must
    // not be used afterwards, and code that needs the strip has to ask the form for it again.
    cChannelStripWidget* before = mForm->GetRecordStrip(false);
    points->PerformTaskSetTargetToHaveSource(record.at(0)->GetReceivePoint(), left);
    points->PerformTaskSetTargetToHaveSource(record.at(1)->GetReceivePoint(), right);
    // The two sides are patched by separate tasks, so the wait ends only when both have a meter.
    ASSERT_TRUE(PumpUntil([&] {
        return mForm->GetRecordMeterPoint(false).mType != eMeterNone &&
               mForm->GetRecordMeterPoint(true).mType != eMeterNone;
    }));
    // Both expected meters come from the left send point: the left one directly, the right one as
    // its right-hand partner. This ties the right meter to the same stereo output.
    const sMeterPoint main = cUSBAudioManagerForm::GetMeterPoint(mServices, left);
    EXPECT_EQ(mForm->GetRecordMeterPoint(false).mNumber, main.mNumber);
    EXPECT_EQ(mForm->GetRecordMeterPoint(true).mType, main.GetRHSMeterPoint().mType);
    EXPECT_EQ(mForm->GetRecordMeterPoint(true).mNumber, main.GetRHSMeterPoint().mNumber);
    EXPECT_TRUE(mForm->GetRecordMeter(true)->isVisibleTo(mForm));
    EXPECT_TRUE(PumpUntil([&] { return mForm->GetRecordStrip(false) != before; })) << "the strip is built again";

    // A direct output hides the meter.
    cAudioSendPoint* direct = points->GetSendPoint(eAudioSourceDirectOutput, 0);
    ASSERT_NE(direct, nullptr);
    // Only the left side is patched again, so only the left meter is checked.
    points->PerformTaskSetTargetToHaveSource(record.at(0)->GetReceivePoint(), direct);
    EXPECT_TRUE(PumpUntil([&] { return mForm->GetRecordMeterPoint(false).mType == eMeterNone; }));
    EXPECT_FALSE(mForm->GetRecordMeter(false)->isVisibleTo(mForm));
}

// Nothing patched: each of the four strips is empty, sits where its panel
// puts it (62 x 54 design pixels) and has room for all of "Unassigned" in
// the font it paints the word with.
TEST_P(USBAudioPage, AnEmptyStripShowsAllOfUnassignedInItsPlace)
{
    const struct
    {
        cChannelStripWidget* mStrip;
        // The numbers are left, top, width and height within the strip's own panel, which is why
        // the record and playback pairs share them. The left strip ends at 5 + 62 = 67, and the
        // right one starts at 72.
        sDesignedWidget mDesign;
    } strips[] = {
        {mForm->GetRecordStrip(false), {"record left", 5, 46, 62, 54, nullptr, nullptr}},
        {mForm->GetRecordStrip(true), {"record right", 72, 46, 62, 54, nullptr, nullptr}},
        {mForm->GetPlaybackStrip(false), {"playback left", 5, 46, 62, 54, nullptr, nullptr}},
        {mForm->GetPlaybackStrip(true), {"playback right", 72, 46, 62, 54, nullptr, nullptr}},
    };
    for (const auto& strip : strips)
    {
        ASSERT_NE(strip.mStrip, nullptr) << strip.mDesign.mName;
        EXPECT_EQ(strip.mStrip->GetShownKey().mType, eChannelStripNone) << strip.mDesign.mName;
        // The design values are compared at the scale under test: at 1.5 the 62 x 54 strip becomes
        // 93 x 81.
        EXPECT_TRUE(WidgetMatchesDesign(strip.mStrip, strip.mDesign, GetParam()));
        const QRect text =
            QFontMetrics(strip.mStrip->UnassignedFont())
                .boundingRect(strip.mStrip->rect(), Qt::AlignCenter, cChannelStripWidget::tr("Unassigned"));
        // boundingRect does not clip the text to the strip, so a word that is too wide gives a
        // rectangle reaching outside it, and contains fails. The word is translated in the strip's
        // own context, so the same string is measured as the strip looks up.
        EXPECT_TRUE(strip.mStrip->rect().contains(text))
            << strip.mDesign.mName << ": " << text.width() << " x " << text.height() << " in " << strip.mStrip->width()
            << " x " << strip.mStrip->height();
    }
}

// The disk panel's "Play Folder" and "Rec Folder" tabs are short tabs: 100
// design pixels each, 6 apart, from the left of their bar, which stays inside
// the panel; not each as wide as its label with the bar's spare width spread
// between them, nor a bar scaled a second time with the form's layout.
TEST_P(USBAudioPage, TheFolderTabsAreShortTabsSideBySideFromTheLeft)
{
    // Found by object name, so renaming the widget breaks this test at the next line.
    const auto* folders = mForm->findChild<cTabWidget*>(QStringLiteral("mFolderTabWidget"));
    ASSERT_NE(folders, nullptr);
    const cTabBar* bar = folders->GetTabBar();
    ASSERT_NE(bar, nullptr);
    // QRect::right() is left + width - 1, hence the - 1 on the other side: a bar that exactly
    // fills a 300-pixel widget has its right edge at 299.
    EXPECT_LE(bar->geometry().right(), folders->width() - 1);
    const QList<cStyledTab*>& tabs = bar->GetShownTabs();
    ASSERT_EQ(tabs.size(), 2);
    const double scale = GetParam();
    // The casts cut off fractions: at scale 1.5 the values are 150, 15 and 22, the last from 22.5.
    ExpectFixedTabsSideBySide({tabs[0], tabs[1]}, int(100 * scale), int(10 * scale), int(15 * scale));
}

// GetParam() returns the scale given here. A TEST_P case runs once for each value listed for its
// own fixture class, so the class named in the test decides whether it runs at 1.5 as well.
INSTANTIATE_TEST_SUITE_P(Scales, USBAudioPage, ::testing::Values(1.0, 1.5));
INSTANTIATE_TEST_SUITE_P(DesignScale, USBAudioPageBehaviour, ::testing::Values(1.0));
} // namespace
