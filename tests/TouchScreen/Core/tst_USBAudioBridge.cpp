// The USB audio form's bridge on the surface's own "Surface USB Audio
// Manager": the transport table, a skip while playing (stop, load, play), the
// selection's and the forced unlock's tick counts, and reports with time
// bases of 0, a recording past its capacity and a short loaded-file record.

#include "TouchScreen/Core/UsbAudio/cUSBAudioFormBase.h"
#include "TouchScreen/Core/UsbAudio/cUSBAudioTouchScreenNetObject.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "Surface/Core/Hardware/cUSBAudioSurfaceNetObject.h"
#include "Surface/Protocol/USBAudioProtocol.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace USBAudioBridgeTest
{
using tLog = std::vector<std::string>;

// The board driver under the surface's manager: what it was asked.
class cRecordingDriver : public iSurfaceUSBAudioDriver
{
public:
    // Entries are appended in call order and compared as whole vectors, so a missing, repeated or
    // reordered driver request fails a test. The calls do nothing else: no status comes back from
    // here, and a test has to report the board's answer through UpdateStatus itself.
    void Play() override { mLog.push_back("play"); }
    void Pause() override { mLog.push_back("pause"); }
    void Stop() override { mLog.push_back("stop"); }
    void Seek(ULONG position) override { mLog.push_back("seek " + std::to_string(position)); }
    void ArmRecording() override { mLog.push_back("arm"); }
    void Record() override { mLog.push_back("record"); }
    void FormatKey() override { mLog.push_back("format"); }
    void SetPlaybackFile(const char* path) override { mLog.push_back(std::string("file ") + path); }
    tLog mLog;
};

// The form: every call the bridge makes, its label calls left out.
class cRecordingForm : public cUSBAudioFormBase
{
public:
    // The logged name, not the method's name, is what the expected lists spell out: NoKeyState is
    // recorded as "NoKey".
    void NoKeyState() override { Log("NoKey"); }
    void KeyIncompatibleState() override { Log("KeyIncompatible"); }
    void CheckingFileSystemState() override { Log("CheckingFileSystem"); }
    void InvalidFileSystemState() override { Log("InvalidFileSystem"); }
    void BuildingRecFolderState() override { Log("BuildingRecFolder"); }
    void BuildingPlayFolderState() override { Log("BuildingPlayFolder"); }
    void ChangingFolderState() override { Log("ChangingFolder"); }
    // The operations that take a bool record it after the name, so a stopped state that leaves the
    // form locked reads "Stopped(0)" and one that unlocks it reads "Stopped(1)".
    void NoPlaybackFileSetState(bool unlock) override { Log("NoPlaybackFileSet", unlock); }
    void InvalidFileState() override { Log("InvalidFile"); }
    void StoppedState(bool unlock) override { Log("Stopped", unlock); }
    void PausedState(bool unlock) override { Log("Paused", unlock); }
    void PlayingState(bool unlock) override { Log("Playing", unlock); }
    void RecordArmingState() override { Log("RecordArming"); }
    void RecordingArmedState(bool unlock) override { Log("RecordingArmed", unlock); }
    void RecordingState(bool unlock) override { Log("Recording", unlock); }
    void FormattingState() override { Log("Formatting"); }
    void ResettingState() override { Log("Resetting"); }
    void SetTimeRemainingLabelVisible(bool) override {}
    void SetPausedLabelVisible(bool) override {}
    void SetArmedLabelVisible(bool) override {}
    void SetFormatLabelsVisible(bool) override {}

    void PlaybackModeInitSlot(eUSBAudioPlaybackMode mode) override { Log("mode " + std::to_string(mode)); }
    void AddFileToPlayList(QString name) override { Log("play list " + name.toStdString()); }
    void AddFileToRecList(QString name) override { Log("rec list " + name.toStdString()); }
    void TotalTrackTimeSlot(UWORD seconds) override { Log("total " + std::to_string(seconds)); }
    void TimeElapsedSlot(UWORD seconds) override { Log("elapsed " + std::to_string(seconds)); }
    void TimeRemainingSlot(UWORD seconds) override { Log("remaining " + std::to_string(seconds)); }
    void SampleRateAndBitDepthSlot(ULONG rate, UWORD depth) override
    {
        // Rate first, then depth, as in "format 44100/16". The driver's own "format" entry, for
        // formatting the key, goes to a different log.
        Log("format " + std::to_string(rate) + "/" + std::to_string(depth));
    }
    // std::to_string writes a float with six decimals, hence "position 0.400000" in the expected
    // lists.
    void PlaybackSeekPosUpdate(float position) override { Log("position " + std::to_string(position)); }
    void SetTrackTitleText(QString title) override { Log("title " + title.toStdString()); }
    void SetFormatPercentElapsed(UBYTE percent) override { Log("percent " + std::to_string(percent)); }
    void DiskFull(bool full) override { Log("disk full", full); }
    void UpdateCurrentFileListSlot(eUSBAudioPlaybackFolder folder, UWORD index) override
    {
        // Folder number, then index in that folder: "loaded 0/1" is the second track of the play
        // folder, "loaded 1/3" is index 3 of the record folder.
        Log("loaded " + std::to_string(folder) + "/" + std::to_string(index));
    }

    tLog mLog;

private:
    void Log(const std::string& call) { mLog.push_back(call); }
    void Log(const std::string& call, bool flag) { mLog.push_back(call + (flag ? "(1)" : "(0)")); }
};

class USBAudioBridge : public cRouterFixture
{
protected:
    // The router comes up first, then the surface's manager, then the form and the bridge that
    // talks to the manager. The logs are emptied at the end, so a test sees nothing of what the
    // start-up caused.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // A fatal failure here leaves SetUp before the objects are made. GoogleTest then skips the
        // test body but still runs TearDown, whose resets accept empty pointers.
        ASSERT_TRUE(mRoot.IsValid());
        mSurface = std::make_unique<cUSBAudioSurfaceNetObject>(USBAudioProtocol::cName, &mDriver);
        mForm = std::make_unique<cRecordingForm>();
        mBridge = new cUSBAudioTouchScreenNetObject(mForm.get(), cUSBAudioTouchScreenNetObject::cDefaultName, "");
        // The links are made over several ticks, so the wait itself has to call Tick on each poll;
        // without it the system builder would get no further.
        ASSERT_TRUE(WaitUntil([]() {
            Tick();
            return !gSystemBuilder->IsBusy();
        }));
        mForm->mLog.clear();
        mDriver.mLog.clear();
    }
    void TearDown() override
    {
        // Destroying the form destroys the bridge with it, so mBridge must not be used after this.
        // Both ends go before the last Pump, which still needs the router that the base class then
        // takes down.
        mForm.reset();
        mSurface.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // A report to the bridge, as the surface sends it.
    void Report(UWORD parameter, const std::vector<UBYTE>& payload)
    {
        // The surface's handle is given as the sender, and the Pump makes the report arrive before
        // the function returns, so a test can read the form's log straight away.
        Post(mBridge->GetHandle(), USBAudioProtocol::Method(parameter), payload.data(), int(payload.size()),
             mSurface->GetHandle());
        Pump();
    }
    void State(eUSBAudioState state) { Report(USBAudioProtocol::cState, {UBYTE(state)}); }
    // Most significant byte first, as the records carry their numbers: 96000 is 0x00017700 and
    // becomes 0, 1, 0x77, 0.
    static std::vector<UBYTE> Long(ULONG value)
    {
        return {UBYTE(value >> 24), UBYTE(value >> 16), UBYTE(value >> 8), UBYTE(value)};
    }
    static void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Tick();
    }

    cTemporaryDataRoot mRoot;
    // Declared ahead of mSurface, which holds a pointer to it, because members are destroyed in
    // reverse order and the driver has to outlive the manager.
    cRecordingDriver mDriver;
    std::unique_ptr<cUSBAudioSurfaceNetObject> mSurface;
    std::unique_ptr<cRecordingForm> mForm;
    cUSBAudioTouchScreenNetObject* mBridge = nullptr; // the form's child
};

// Each row reports a state to a new bridge, presses one key, and checks both what reached the
// driver and which state the bridge then expects. The two are separate: record while playing sends
// the driver nothing yet moves the expected state to armed, and record while armed sends "stop"
// but expects armed.
TEST_F(USBAudioBridge, TheTransportTable)
{
    enum eKey
    {
        ePlayPause,
        eRecord,
        eStop,
        eFormat
    };
    struct sRow
    {
        eUSBAudioState mState;
        eKey mKey;
        tLog mSent;
        int mExpected;
    };
    // What a new bridge expects before a key has changed it, so rows with this value and an empty
    // list are keys that were ignored. The format row ends on the same value, and there it is the
    // "format" entry that shows the key worked.
    const int unchanged = eUSBAudioNoPlaybackFile;
    const sRow rows[] = {
        {eUSBAudioStopped, ePlayPause, {"play"}, eUSBAudioPlaying},
        {eUSBAudioPaused, ePlayPause, {"play"}, eUSBAudioPlaying},
        {eUSBAudioPlaying, ePlayPause, {"pause"}, eUSBAudioPaused},
        {eUSBAudioArmed, ePlayPause, {"record"}, eUSBAudioRecording},
        {eUSBAudioNoKey, ePlayPause, {}, unchanged},
        {eUSBAudioRecording, ePlayPause, {}, unchanged},
        {eUSBAudioPaused, eRecord, {}, eUSBAudioArmed},
        {eUSBAudioPlaying, eRecord, {}, eUSBAudioArmed},
        {eUSBAudioRecording, eRecord, {}, eUSBAudioArmed},
        {eUSBAudioArmed, eRecord, {"stop"}, eUSBAudioArmed},
        {eUSBAudioStopped, eRecord, {"arm"}, eUSBAudioArmed},
        {eUSBAudioStopped, eStop, {}, eUSBAudioStopped},
        {eUSBAudioPlaying, eStop, {"stop"}, eUSBAudioStopped},
        {eUSBAudioRecording, eFormat, {"format"}, eUSBAudioNoPlaybackFile},
    };
    for (const sRow& row : rows)
    {
        // A new form and bridge for each row keep the expected state of one row from leaking into
        // the next. The form is declared first and the bridge is deleted before it goes out of
        // scope.
        cRecordingForm form;
        auto* bridge = new cUSBAudioTouchScreenNetObject(&form, "Table Bridge", "");
        Pump();
        Post(bridge->GetHandle(), USBAudioProtocol::Method(USBAudioProtocol::cState),
             reinterpret_cast<const UBYTE*>(&row.mState), 1);
        Pump();
        // The bridge passes its requests on to whoever is linked: the surface here.
        cRouterFixture::Subscribe(*bridge, *mSurface, PARAMETER_BASE + USBAudioProtocol::cTransport,
                                  PARAMETER_BASE + USBAudioProtocol::cTransport);
        cRouterFixture::Subscribe(*bridge, *mSurface, PARAMETER_BASE + USBAudioProtocol::cFormatKey,
                                  PARAMETER_BASE + USBAudioProtocol::cFormatKey);
        // The driver is shared by all rows, so whatever earlier rows or the linking left in its
        // log has to go before the key is pressed.
        mDriver.mLog.clear();
        switch (row.mKey)
        {
        case ePlayPause:
            bridge->PlayPauseButtonPressed();
            break;
        case eRecord:
            bridge->RecordButtonPressed();
            break;
        case eStop:
            bridge->StopButtonPressed();
            break;
        case eFormat:
            bridge->FormatButtonPressed();
            break;
        }
        Pump();
        EXPECT_EQ(mDriver.mLog, row.mSent) << "state " << int(row.mState) << " key " << row.mKey;
        EXPECT_EQ(bridge->GetExpectedState(), row.mExpected) << "state " << int(row.mState) << " key " << row.mKey;
        delete bridge;
        Pump();
    }
}

// A skip while playing stops after the 20-tick selection delay, loads the new
// track at the stop, plays it once it is loaded and unlocks at playing.
TEST_F(USBAudioBridge, ASkipWhilePlayingStopsLoadsAndPlays)
{
    mSurface->AddFileToList("/key/play/a.wav", "a.wav", eUSBAudioPlayFolder);
    mSurface->AddFileToList("/key/play/b.wav", "b.wav", eUSBAudioPlayFolder);
    mSurface->UpdateStatus(eUSBAudioStopped);
    Pump();
    // With false the track is loaded and not played: after the delay the log holds the file and no
    // "play". The skip further down passes true.
    mBridge->SelectedItemChanged(0, eUSBAudioPlayFolder, false);
    Ticks(20);
    EXPECT_EQ(mDriver.mLog, (tLog{"file /key/play/a.wav"}));
    // The recording driver does nothing with the path, so the test plays the board's part: it
    // reports the file as set and then the status as playing.
    mSurface->PlaybackFileSet(96000 * 3, 48000, 24, 0);
    mSurface->UpdateStatus(eUSBAudioPlaying);
    Pump();
    mDriver.mLog.clear();
    mForm->mLog.clear();

    mBridge->SelectedItemChanged(1, eUSBAudioPlayFolder, true);
    // 19 ticks and then one more pin the delay to exactly 20; a bridge that acted a tick early or
    // late would fail one of the two checks.
    Ticks(19);
    EXPECT_TRUE(mDriver.mLog.empty()) << "nothing before the selection delay has run out";
    Ticks(1);
    EXPECT_EQ(mDriver.mLog, (tLog{"stop"}));
    // The new file is not sent along with the stop. It waits for the surface to report stopped,
    // and that report is what releases "file /key/play/b.wav".
    mSurface->UpdateStatus(eUSBAudioStopped);
    Pump();
    EXPECT_EQ(mDriver.mLog, (tLog{"stop", "file /key/play/b.wav"}));
    // Loading takes the surface through no file, file set and stopped again. The "play" must
    // follow this sequence, and the earlier stopped report must not have caused it.
    mSurface->UpdateStatus(eUSBAudioNoPlaybackFile);
    mSurface->PlaybackFileSet(96000 * 5, 48000, 24, 0);
    mSurface->UpdateStatus(eUSBAudioStopped);
    Pump();
    EXPECT_EQ(mDriver.mLog, (tLog{"stop", "file /key/play/b.wav", "play"}));
    mSurface->UpdateStatus(eUSBAudioPlaying);
    Pump();
    // The flag is 1 because playing is now the expected state, which ends the lock. The "loaded
    // 0/1" check looks for the entry anywhere in the log, so its place among the others is left
    // open.
    EXPECT_EQ(mForm->mLog.back(), "Playing(1)");
    EXPECT_NE(std::find(mForm->mLog.begin(), mForm->mLog.end(), "loaded 0/1"), mForm->mLog.end());
}

// Record while armed disarms but still expects armed: the stopped state leaves
// the form locked until the 100-tick forced unlock.
TEST_F(USBAudioBridge, ALockedFormIsUnlockedAfterOneHundredTicks)
{
    State(eUSBAudioArmed);
    mBridge->RecordButtonPressed();
    Pump();
    EXPECT_EQ(mDriver.mLog, (tLog{"stop"}));
    mForm->mLog.clear();
    // Stopped is not the armed state the bridge still expects, so the form is called with 0 and
    // stays locked.
    State(eUSBAudioStopped);
    EXPECT_EQ(mForm->mLog, (tLog{"Stopped(0)"}));
    Ticks(99);
    EXPECT_EQ(mForm->mLog, (tLog{"Stopped(0)"}));
    // The forced unlock shows up as a second call of the current state's operation, this time with
    // 1, although no new report came in.
    Ticks(1);
    EXPECT_EQ(mForm->mLog, (tLog{"Stopped(0)", "Stopped(1)"}));
}

// Reports with a time base, rate and length of 0 divide by nothing; a
// recording past its capacity has 0 left; a loaded-file record shorter than
// 19 bytes is refused whole.
TEST_F(USBAudioBridge, ReportsWithZeroBasesPastCapacityAndShort)
{
    // Has to exist before the reports are sent, since the last check looks for the trace of the
    // refused record.
    cTraceCapture trace;
    // The record is built field by field: length 480000, time base 0, rate 44100, then depth 16,
    // two zero bytes, the folder and index 3. That is 4 + 4 + 4 + 2 + 2 + 1 + 2 = 19 bytes.
    std::vector<UBYTE> file = Long(480000);
    for (UBYTE b : Long(0))
        file.push_back(b);
    for (UBYTE b : Long(44100))
        file.push_back(b);
    file.insert(file.end(), {0, 16, 0, 0, eUSBAudioRecordFolder, 0, 3});
    ASSERT_EQ(file.size(), 19u);
    Report(USBAudioProtocol::cPlaybackFile, file);
    // The position needs the length alone: 192000 / 480000 = 0.4. Seconds need the time base, so
    // with 0 the total is 0 and no elapsed entry appears.
    Report(USBAudioProtocol::cPlaybackPosition, Long(96000 * 2));
    EXPECT_EQ(mForm->mLog, (tLog{"total 0", "format 44100/16", "loaded 1/3", "position 0.400000"}));

    mForm->mLog.clear();
    // Capacity 9, rate 0 and a title ended by a zero byte. The record has no depth field, yet the
    // form is told 24. The position report that follows adds no entry.
    Report(USBAudioProtocol::cArmedRecording, {0, 0, 0, 9, 0, 0, 0, 0, 'T', 0});
    Report(USBAudioProtocol::cRecordingPosition, Long(96000 * 4));
    EXPECT_EQ(mForm->mLog, (tLog{"remaining 0", "title T", "format 0/24"}));

    mForm->mLog.clear();
    // 0x000EA600 is 960000 and 0x00017700 is 96000, so 10 seconds remain at first. At position
    // 96000 * 12 the elapsed time is 12, and the remaining time stops at 0 instead of wrapping
    // below it.
    Report(USBAudioProtocol::cArmedRecording, {0, 0x0E, 0xA6, 0, 0, 1, 0x77, 0, 'R', 0});
    Report(USBAudioProtocol::cRecordingPosition, Long(96000 * 12));
    EXPECT_EQ(mForm->mLog, (tLog{"remaining 10", "title R", "format 96000/24", "elapsed 12", "remaining 0"}));

    mForm->mLog.clear();
    // Dropping one byte cuts the index in half and leaves 18 bytes. The fields before it are
    // complete, but none of them may reach the form.
    file.pop_back();
    Report(USBAudioProtocol::cPlaybackFile, file);
    EXPECT_TRUE(mForm->mLog.empty());
    EXPECT_TRUE(trace.Contains("USB audio playback file"));
}

// The form's operation for each state that arrives on 4096; the bool it
// takes is set only for the state the bridge expects (7 at first).
TEST_F(USBAudioBridge, TheFormOperationOfEachState)
{
    // Indexed by the state's number, so the order has to follow the state values from 0 to 16.
    // Entry 7 is the one with flag 1; the later zeros show that arriving states do not change what
    // the bridge expects.
    const char* operations[] = {
        "NoKey",
        "KeyIncompatible",
        "CheckingFileSystem",
        "InvalidFileSystem",
        "BuildingRecFolder",
        "BuildingPlayFolder",
        "ChangingFolder",
        "NoPlaybackFileSet(1)",
        "InvalidFile",
        "Stopped(0)",
        "Paused(0)",
        "Playing(0)",
        "RecordArming",
        "RecordingArmed(0)",
        "Recording(0)",
        "Formatting",
        "Resetting",
    };
    cRecordingForm form;
    auto* bridge = new cUSBAudioTouchScreenNetObject(&form, "Lone Bridge", "");
    Pump();
    // Runs one past the last known state: 17 must call no operation, and the conditional below
    // keeps it from reading beyond the table.
    for (int state = 0; state <= 17; ++state)
    {
        form.mLog.clear();
        const UBYTE value = UBYTE(state);
        Post(bridge->GetHandle(), 4096, &value, 1);
        Pump();
        // Lets calls that Qt has queued run before the log is compared.
        QCoreApplication::processEvents();
        const tLog expected = state <= 16 ? tLog{operations[state]} : tLog{};
        EXPECT_EQ(form.mLog, expected) << "state " << state;
    }
    delete bridge;
    Pump();
}

// The links to the surface's USB audio manager, in the order they are
// queued: requests out, the synchronised reports in, the rest in.
TEST_F(USBAudioBridge, TheLinkListInOrder)
{
    // Made before the bridge, because the links are queued as the bridge is constructed and would
    // otherwise be missed.
    cLinkCommandRecorder links;
    cRecordingForm form;
    // The fixture's bridge holds the default name.
    auto* bridge = new cUSBAudioTouchScreenNetObject(&form, "Linked Bridge", "desk/");
    const std::string own = "Linked Bridge";
    // The prefix handed to the bridge goes in front of the surface's name and not its own, so
    // every link here points at "desk/Surface USB Audio Manager".
    const std::string surface = "desk/Surface USB Audio Manager";
    std::vector<std::string> expected;
    const auto hex = [](int method) {
        char text[8];
        std::snprintf(text, sizeof text, "0x%X", method);
        return std::string(text);
    };
    // Requests have the bridge as source and are not synchronised. The numbers are in queueing
    // order, not ascending: 4097 is followed by 4102.
    for (int method : {4097, 4102, 4099, 4103, 4104})
        expected.push_back(own + " " + hex(method) + " -> " + surface + " " + hex(method) +
                           " sync 0 remove 0 bidirectional 0");
    // The direction turns round here and sync is 1. The state, 4096, closes this group although it
    // has the lowest number.
    for (int method : {4098, 4100, 4101, 4106, 4107, 4109, 4110, 4096})
        expected.push_back(surface + " " + hex(method) + " -> " + own + " " + hex(method) +
                           " sync 1 remove 0 bidirectional 0");
    for (int method : {4108, 4105})
        expected.push_back(surface + " " + hex(method) + " -> " + own + " " + hex(method) +
                           " sync 0 remove 0 bidirectional 0");
    // The comparison is exact over 5 + 8 + 2 = 15 lines, so adding, dropping or moving a link in
    // the bridge means changing these lists too.
    EXPECT_EQ(links.Lines(), expected);
    delete bridge;
    Pump();
}
}
