/*
 * Plays the part of the USB audio board towards cSurfaceUSBAudioDriver, feeding it status and name
 * replies built byte by byte and checking its state, its pending request and the lists in its net
 * object. No bus is involved: a request stays pending until the test calls Sent, and the state
 * moves when a reply is passed in. A key must first go through InsertKey, which scans the
 * recordings and then the play folder, and a file must be loaded before playback can start. Later
 * tests cover refusals, key removal, full folders, short replies and the commands that arrive
 * through the net object.
 */
#include "Common/Qt/cFileLocations.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cNetObject.h"
#include "Surface/Core/Hardware/iSurfaceUSBAudioParts.h"
#include "Surface/Core/Hardware/cSurfaceUSBAudioDriver.h"
#include "Surface/Core/Hardware/cUSBAudioSurfaceNetObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace SurfaceUSBAudioDriverTest
{
using tBytes = std::vector<UBYTE>;
using tDriver = cSurfaceUSBAudioDriver;

// A status reply as the board sends it.
struct sStatus
{
    // The tests fill this struct by position, so the order of the fields must not change: {2, 2,
    // 0, 0, 0, 1} is a valid key that is playing, and {0} is no key with defaults for the rest.
    // The defaults describe a usable key on an idle transport.
    UBYTE mKey = 2;
    UBYTE mFileSystem = 2;
    // Names the request the reply is about, and mStatus tells how it stands: 1 while it runs, 3
    // when it failed and 4 when it succeeded. A code of 255 goes with a board that has no request.
    UBYTE mCode = 0;
    UBYTE mStatus = 0;
    UBYTE mBoardFolder = 0;
    UBYTE mPlaying = 0;
    UBYTE mRecording = 0;
    UBYTE mDiskFull = 0;
    UBYTE mFormatting = 0;
    ULONG mPosition = 0;
};

void PutULONG(tBytes& bytes, int offset, ULONG value)
{
    // Copies the value in the byte order of the machine running the test. memcpy also allows
    // offsets that are not aligned for a ULONG.
    std::memcpy(bytes.data() + offset, &value, sizeof value);
}

tBytes StatusBytes(const sStatus& s)
{
    // The buffer starts out zeroed, so bytes that are not set below, such as 39 and 40, are sent
    // as 0.
    tBytes bytes(sUSBAudioStatusReply::cSize, 0);
    PutULONG(bytes, 0, 30);
    PutULONG(bytes, 4, 120);
    PutULONG(bytes, 8, s.mPosition);
    PutULONG(bytes, 12, 5000);
    PutULONG(bytes, 16, 6000);
    PutULONG(bytes, 20, s.mPosition);
    PutULONG(bytes, 24, 77);
    PutULONG(bytes, 28, 0x00020018);
    bytes[32] = s.mBoardFolder;
    bytes[33] = s.mFormatting;
    bytes[34] = s.mPlaying;
    bytes[35] = s.mRecording;
    bytes[36] = s.mDiskFull;
    bytes[37] = s.mKey;
    bytes[38] = s.mFileSystem;
    bytes[41] = s.mCode;
    // Byte 42 is the last one, which makes 43 the shortest complete reply.
    bytes[42] = s.mStatus;
    return bytes;
}

// A name reply: result, attributes, then the 8.3 name without its dot; a
// play-folder reply carries a display name from byte 18.
tBytes NameBytes(SLONG result, UBYTE attributes, const std::string& name = "",
                 const std::string& displayName = std::string(), bool terminated = true)
{
    // The first 16 bytes are a 4-byte result, the attribute byte and 11 name characters. The name
    // starts out as spaces, so a shorter one is padded as an 8.3 name is.
    tBytes bytes(16, ' ');
    std::memcpy(bytes.data(), &result, sizeof result);
    bytes[4] = attributes;
    std::memcpy(bytes.data() + 5, name.data(), std::min<size_t>(name.size(), 11));
    if (!displayName.empty() || !terminated)
    {
        // Bytes 16 and 17 are zero and the display name begins at 18. With "Song" the reply has 18
        // + 4 + 1 = 23 bytes. Without the terminator it ends on the last character, and the length
        // alone shows where the name stops.
        bytes.resize(18, 0);
        bytes.insert(bytes.end(), displayName.begin(), displayName.end());
        if (terminated)
            bytes.push_back(0);
    }
    return bytes;
}

tBytes Entry(const std::string& name, const std::string& displayName = "Song")
{
    return NameBytes(0, 0x20, name, displayName);
}
// These replies carry no usable name. The attribute byte tells the end of the folder (0xFE) from
// an entry that can't be read yet (0xFF), while a failed read shows in the result and not in the
// attributes.
const tBytes cEndOfFolder = NameBytes(0, 0xFE);
const tBytes cNotReady = NameBytes(0, 0xFF);
const tBytes cReadFailed = NameBytes(-1, 0);

class SurfaceUSBAudioDriver : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        // The root folders are set before the driver is created, so it works inside the temporary
        // directory from the start.
        cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
        mDriver = std::make_unique<tDriver>(&mBoard);
        Pump();
    }
    void TearDown() override
    {
        // The driver goes while the router and the folder settings still exist, and Pump then
        // delivers what its removal left queued.
        mDriver.reset();
        Pump();
        cFileLocations::ResetRootFolders();
        cRouterFixture::TearDown();
    }

    // The ASSERT in this and the next two helpers ends the helper and not the calling test, which
    // runs on with the failure recorded.
    void Status(const sStatus& status) { ASSERT_TRUE(mDriver->USBAudioFSM(StatusBytes(status).data(), 43)); }
    void RecName(const tBytes& reply) { ASSERT_TRUE(mDriver->RecFileNameReceived(reply.data(), int(reply.size()))); }
    void PlayName(const tBytes& reply)
    {
        ASSERT_TRUE(mDriver->PlaybackFileNameReceived(reply.data(), int(reply.size())));
    }
    // The board takes the pending request.
    void Sent() { mDriver->RequestSent(); }
    // A board working on a request reports it finished.
    void Done(UBYTE code, bool ok = true, sStatus status = {})
    {
        // Takes the request and answers it in one go. The status is passed by value, so its code
        // and result can be overwritten here while the caller sets the flags for playing,
        // recording or disk full.
        Sent();
        status.mCode = code;
        status.mStatus = ok ? 4 : 3;
        Status(status);
    }

    // A key goes in with the given recordings and play files; ends in state 7.
    void InsertKey(const std::vector<std::string>& recordings = {}, const std::vector<std::string>& plays = {})
    {
        // Three status replies are needed because each one moves the driver a single step: key
        // found, file system accepted, and then the first request for a recording's name.
        Status({});
        Status({});
        Status({});
        ASSERT_EQ(eUSBAudioBuildingRecordList, mDriver->GetState());
        for (const std::string& name : recordings)
        {
            Sent();
            RecName(Entry(name));
        }
        Sent();
        RecName(cEndOfFolder);
        // The first reply moves on to the play folder and the second issues the request for its
        // first entry, which the replies below then answer.
        Status({});
        Status({});
        for (const std::string& name : plays)
        {
            Sent();
            PlayName(Entry(name, "Play " + name));
        }
        Sent();
        PlayName(cEndOfFolder);
        Status({});
        ASSERT_EQ(eUSBAudioNoPlaybackFile, mDriver->GetState());
    }
    // From state 7 a file loads: state 9.
    void LoadFile()
    {
        // SetPlaybackFile only places the request. The state changes to stopped when the board
        // reports it finished, and this is the state from which Play and ArmRecording are used in
        // the tests.
        ASSERT_TRUE(mDriver->SetPlaybackFile("SONG    WAV"));
        Done(eUSBAudioRequestSetFile);
        ASSERT_EQ(eUSBAudioStopped, mDriver->GetState());
    }

    cUSBAudioSurfaceNetObject& NetObject() const { return *mDriver->GetNetObject(); }

    // Members are destroyed in reverse order, so the driver goes before the board it is registered
    // with.
    QTemporaryDir mRoot;
    cUSBManager mBoard{nullptr, ""};
    std::unique_ptr<tDriver> mDriver;
};

TEST_F(SurfaceUSBAudioDriver, ANewDriverWithoutAKeyRefusesEveryRequest)
{
    EXPECT_EQ(eUSBAudioNoKey, mDriver->GetState());
    EXPECT_EQ(255, mDriver->GetRequestCode());
    EXPECT_FALSE(mDriver->IsRequestPending());
    EXPECT_STREQ("Surface USB Audio Manager", NetObject().GetName());
    ASSERT_EQ(1, mBoard.GetNumberOfDrivers());
    EXPECT_EQ(tDriver::cPort, mBoard.GetDriverPort(0));
    EXPECT_EQ(1, mBoard.GetDriverKickInterval(0));
    EXPECT_FALSE(mDriver->USBSetup()) << "nothing goes over the bus";

    // The capture starts after construction, so the texts searched for below come from the refused
    // calls.
    cTraceCapture traces;
    EXPECT_FALSE(mDriver->Play());
    EXPECT_FALSE(mDriver->Pause());
    EXPECT_FALSE(mDriver->Stop());
    EXPECT_FALSE(mDriver->Seek(10));
    EXPECT_FALSE(mDriver->Record());
    EXPECT_FALSE(mDriver->FormatKey());
    EXPECT_FALSE(mDriver->ArmRecording());
    EXPECT_FALSE(mDriver->SetPlaybackFolder(eUSBAudioPlayFolder));
    EXPECT_FALSE(mDriver->SetPlaybackFile("ANY     WAV"));
    // Folder 2 is refused for its number, with a trace of its own, while the valid folder above is
    // refused because of the state.
    EXPECT_FALSE(mDriver->SetPlaybackFolder(eUSBAudioPlaybackFolder(2)));
    for (const char* text :
         {"Cannot start play during state 0", "Cannot pause play during state 0", "Cannot stop play during state 0",
          "Cannot seek during state 0", "Cannot start recording during state 0", "Cannot format during state 0",
          "Cannot arm recording during state 0", "Cannot change folder during state 0",
          "Cannot set file during state 0", "2 is not a valid playback folder."})
        EXPECT_TRUE(traces.Contains(text)) << text;
    // A refused call must leave the request untouched, otherwise it would be sent to the board as
    // soon as a key is found.
    EXPECT_EQ(255, mDriver->GetRequestCode());
    EXPECT_FALSE(mDriver->IsRequestPending());
    EXPECT_EQ(eUSBAudioNoKey, mDriver->GetState());
}

// The state machine as a script: each step is a request or a reply, with the
// state, the request and whether it waits for the board afterwards.
TEST_F(SurfaceUSBAudioDriver, TransportStatesFollowRequestsAndReplies)
{
    struct sStep
    {
        const char* mWhat;
        std::function<void()> mDo;
        eUSBAudioState mState;
        UBYTE mCode;
        bool mPending;
    };
    tDriver& d = *mDriver;
    // The steps build on one another, each starting in the state the previous one left, so a step
    // can't be moved or removed on its own. A failure early in the list usually brings further
    // ones after it.
    const std::vector<sStep> steps = {
        {"key in", [&] { Status({}); }, eUSBAudioCheckingFileSystem, 0, false},
        {"file system valid", [&] { Status({}); }, eUSBAudioBuildingRecordList, 0, false},
        {"record scan starts", [&] { Status({}); }, eUSBAudioBuildingRecordList, 2, true},
        {"a recording",
         [&] {
             Sent();
             RecName(Entry("QIRVO007WAV"));
         },
         eUSBAudioBuildingRecordList, 2, true},
        {"not ready", [&] { RecName(cNotReady); }, eUSBAudioBuildingRecordList, 2, true},
        {"end of folder", [&] { RecName(cEndOfFolder); }, eUSBAudioBuildingRecordList, 2, true},
        {"board in the play folder",
         [&] {
             Sent();
             Status({});
         },
         eUSBAudioBuildingPlayList, 0, false},
        {"play scan starts", [&] { Status({}); }, eUSBAudioBuildingPlayList, 6, true},
        {"a play file",
         [&] {
             Sent();
             PlayName(Entry("INTRO   WAV", "Intro"));
         },
         eUSBAudioBuildingPlayList, 6, true},
        {"play folder read",
         [&] {
             Sent();
             PlayName(cEndOfFolder);
             Status({});
         },
         eUSBAudioNoPlaybackFile, 0, false},
        {"set a file", [&] { EXPECT_TRUE(d.SetPlaybackFile("INTRO   WAV")); }, eUSBAudioNoPlaybackFile, 8, true},
        {"board working on it", [&] { Status({}); }, eUSBAudioInvalidFile, 8, true},
        {"file loaded", [&] { Done(eUSBAudioRequestSetFile); }, eUSBAudioStopped, 8, false},
        {"play", [&] { EXPECT_TRUE(d.Play()); }, eUSBAudioStopped, 9, true},
        {"playing",
         [&] {
             Done(eUSBAudioRequestPlay, true, {2, 2, 0, 0, 0, 1});
         },
         eUSBAudioPlaying, 9, false},
        {"seek", [&] { EXPECT_TRUE(d.Seek(48000)); }, eUSBAudioPlaying, 12, true},
        {"seeked",
         [&] {
             Done(eUSBAudioRequestSeek, true, {2, 2, 0, 0, 0, 1});
         },
         eUSBAudioPlaying, 12, false},
        {"pause", [&] { EXPECT_TRUE(d.Pause()); }, eUSBAudioPlaying, 11, true},
        {"paused", [&] { Done(eUSBAudioRequestPause); }, eUSBAudioPaused, 11, false},
        {"play again", [&] { EXPECT_TRUE(d.Play()); }, eUSBAudioPaused, 9, true},
        {"playing again",
         [&] {
             Done(eUSBAudioRequestPlay, true, {2, 2, 0, 0, 0, 1});
         },
         eUSBAudioPlaying, 9, false},
        // A finished request that succeeded keeps the state; an idle board
        // that no longer plays has stopped.
        {"still playing",
         [&] {
             Status({2, 2, 9, 4, 0, 0});
         },
         eUSBAudioPlaying, 9, false},
        {"the track ends",
         [&] {
             Status({2, 2, 255, 0, 0, 0});
         },
         eUSBAudioStopped, 255, false},
        {"arm", [&] { EXPECT_TRUE(d.ArmRecording()); }, eUSBAudioArming, 3, true},
        {"armed", [&] { Done(eUSBAudioRequestArm); }, eUSBAudioArmed, 3, false},
        {"record", [&] { EXPECT_TRUE(d.Record()); }, eUSBAudioArmed, 4, true},
        {"recording",
         [&] {
             Done(eUSBAudioRequestRecord, true, {2, 2, 0, 0, 0, 0, 1});
         },
         eUSBAudioRecording, 4, false},
        {"stop recording", [&] { EXPECT_TRUE(d.Stop()); }, eUSBAudioRecording, 5, true},
        {"recording ends", [&] { Done(eUSBAudioRequestStopRecording); }, eUSBAudioStopped, 5, false},
        {"format", [&] { EXPECT_TRUE(d.FormatKey()); }, eUSBAudioFormatting, 1, true},
        {"formatting",
         [&] {
             Sent();
             Status({2, 2, 1, 1, 0, 0, 0, 0, 1});
         },
         eUSBAudioFormatting, 1, false},
        {"formatted",
         [&] {
             Status({2, 2, 1, 4, 0, 0, 0, 0, 1});
         },
         eUSBAudioResettingAfterFormat, 1, false},
        {"key resets: no key yet", [&] { Status({0}); }, eUSBAudioResettingAfterFormat, 1, false},
        {"key back",
         [&] {
             Status({2, 2, 1, 4});
         },
         eUSBAudioCheckingFileSystem, 1, false},
        {"key out", [&] { Status({0}); }, eUSBAudioNoKey, 255, false},
        {"incompatible key", [&] { Status({1}); }, eUSBAudioKeyIncompatible, 0, false},
        {"format it", [&] { EXPECT_TRUE(d.FormatKey()); }, eUSBAudioFormatting, 1, true},
        {"format fails", [&] { Done(eUSBAudioRequestFormat, false); }, eUSBAudioKeyIncompatible, 1, false},
        {"key out again", [&] { Status({0}); }, eUSBAudioNoKey, 255, false},
        {"key with a bad file system",
         [&] {
             Status({});
             Status({2, 1});
         },
         eUSBAudioInvalidFileSystem, 0, false},
    };
    // The request code is checked after every step because it outlives the request: once play has
    // been answered it stays 9, and only the pending flag drops.
    for (const sStep& step : steps)
    {
        step.mDo();
        EXPECT_EQ(step.mState, d.GetState()) << step.mWhat;
        EXPECT_EQ(step.mCode, d.GetRequestCode()) << step.mWhat;
        EXPECT_EQ(step.mPending, d.IsRequestPending()) << step.mWhat;
        // The net object always knows the driver's state.
        EXPECT_EQ(d.GetState(), NetObject().GetState()) << step.mWhat;
    }
}

TEST_F(SurfaceUSBAudioDriver, RequestArgumentsAndTheNetObjectsReports)
{
    // The recordings and the play files are listed apart. Of the two recordings only the first has
    // a number in its name, so it gives 41 as the highest.
    InsertKey({"QIRVO041WAV", "TAKE    WAV"}, {"INTRO   WAV", "OUTRO   WAV"});
    EXPECT_EQ(2, NetObject().GetFileCount(eUSBAudioRecordFolder));
    EXPECT_EQ(2, NetObject().GetFileCount(eUSBAudioPlayFolder));
    // The path is the 8.3 name from the reply, and the file name is the display name that followed
    // it at byte 18.
    EXPECT_STREQ("OUTRO   WAV", NetObject().GetFilePath(eUSBAudioPlayFolder, 1));
    EXPECT_STREQ("Play OUTRO   WAV", NetObject().GetFileName(eUSBAudioPlayFolder, 1));
    EXPECT_EQ(41, mDriver->GetHighestRecordingNumber());

    // The name is kept to its 13 bytes.
    EXPECT_TRUE(mDriver->SetPlaybackFile("A-VERY-LONG-NAME.WAV"));
    // Twelve characters and the terminator fill the 13 bytes, so the 20 characters passed in are
    // cut and not refused.
    EXPECT_STREQ("A-VERY-LONG-", mDriver->GetRequestName());
    Done(eUSBAudioRequestSetFile);
    EXPECT_TRUE(mDriver->IsFileLoaded());
    EXPECT_TRUE(mDriver->Play());
    Done(eUSBAudioRequestPlay, true, {2, 2, 0, 0, 0, 1});
    EXPECT_TRUE(mDriver->Seek(96000));
    EXPECT_EQ(96000u, mDriver->GetRequestPosition());
    Done(eUSBAudioRequestSeek, true, {2, 2, 0, 0, 0, 1});
    EXPECT_EQ(eUSBAudioPlaying, mDriver->GetState());
    // Code 255 with the playing flag clear ends playback. The driver must be back in the stopped
    // state before it can arm a recording.
    Status({2, 2, 255, 0, 0, 0});
    ASSERT_EQ(eUSBAudioStopped, mDriver->GetState()) << "playback no longer running";

    // The next recording is named after the highest number found.
    EXPECT_TRUE(mDriver->ArmRecording());
    // The highest number, 41, plus one, written with three digits. "QIRVO042.WAV" has 12
    // characters, so with its terminator it just fits the request name.
    EXPECT_STREQ("QIRVO042.WAV", mDriver->GetRequestName());
    Done(eUSBAudioRequestArm);
    EXPECT_STREQ("QIRVO042.WAV", mDriver->GetArmedName());
    EXPECT_TRUE(mDriver->Record());
    Done(eUSBAudioRequestRecord, true, {2, 2, 0, 0, 0, 0, 1});
    // The board stops recording by itself (disk space): the take is listed.
    Status({2, 2, 4, 4, 0, 0, 0});
    // A finished request 4 with the recording flag clear ends the recording, whereas a finished
    // request 9 with the playing flag clear leaves playback running in the script above.
    EXPECT_EQ(eUSBAudioStopped, mDriver->GetState());
    EXPECT_EQ(42, mDriver->GetHighestRecordingNumber());
    // The take is added to the list without a new scan, at index 2 behind the two that were found.
    // It keeps the dot from the armed name, while names read from the board have none.
    EXPECT_EQ(3, mDriver->GetRecFileCount());
    EXPECT_STREQ("QIRVO042.WAV", NetObject().GetFilePath(eUSBAudioRecordFolder, 2));

    // Changing the folder to the recordings.
    EXPECT_TRUE(mDriver->SetPlaybackFolder(eUSBAudioRecordFolder));
    EXPECT_EQ(eUSBAudioChangingFolder, mDriver->GetState());
    EXPECT_EQ(1, mDriver->GetRequestFolder());
    Done(eUSBAudioRequestSetFolder, true, {2, 2, 0, 0, 1});
    // A file loaded from the old folder does not carry over, so a new one has to be set before
    // playing. The current folder is the one the board reports in its status and not merely the
    // one that was requested.
    EXPECT_EQ(eUSBAudioNoPlaybackFile, mDriver->GetState());
    EXPECT_EQ(1, mDriver->GetCurrentPlaybackFolder());
    EXPECT_EQ(1, NetObject().GetCurrentFolder());
}

TEST_F(SurfaceUSBAudioDriver, RefusalsWhileARequestIsPendingAndAfterAPermanentStop)
{
    InsertKey();
    LoadFile();
    cTraceCapture traces;
    EXPECT_TRUE(mDriver->Play());
    // The state would not allow a pause yet either, but the trace shows that the pending request
    // is what the refusal is based on.
    EXPECT_FALSE(mDriver->Pause());
    EXPECT_TRUE(traces.Contains("Cannot pause. Command 9 already requested."));
    EXPECT_FALSE(mDriver->FormatKey());
    EXPECT_TRUE(traces.Contains("Cannot format. Command 9 already requested."));
    Done(eUSBAudioRequestPlay, true, {2, 2, 0, 0, 0, 1});
    ASSERT_EQ(eUSBAudioPlaying, mDriver->GetState());

    mDriver->ForcePermanentStop();
    EXPECT_TRUE(mDriver->IsRequestPending());
    EXPECT_EQ(10, mDriver->GetRequestCode());
    Sent();
    // The stop has already been taken by the board, so nothing is pending here. The refusal comes
    // from the permanent stop itself, which still names command 10.
    EXPECT_FALSE(mDriver->Pause());
    EXPECT_TRUE(traces.Contains("Cannot pause. Command 10 already requested."));
    mDriver->ForcePermanentStop();
    EXPECT_FALSE(mDriver->IsRequestPending()) << "only the first call acts";
    Done(eUSBAudioRequestStopPlayback);
    EXPECT_EQ(eUSBAudioStopped, mDriver->GetState());
    // The stop has finished and the transport is idle with a file loaded, a state in which Play
    // was accepted before. The permanent stop outlasts the request that carried it out.
    EXPECT_FALSE(mDriver->Play());
    EXPECT_FALSE(mDriver->ArmRecording());
    EXPECT_TRUE(traces.Contains("Cannot play. Command 10 already requested."));
}

TEST_F(SurfaceUSBAudioDriver, StopWhileArmedNeedsNoRequest_AKeyRemovedDropsThePendingOne_AndAKeyBackIsReadAfresh)
{
    InsertKey();
    LoadFile();
    EXPECT_TRUE(mDriver->ArmRecording());
    Done(eUSBAudioRequestArm);
    ASSERT_EQ(eUSBAudioArmed, mDriver->GetState());
    // Arming has not started a recording, so the driver can leave the armed state by itself and
    // the board is not asked.
    EXPECT_TRUE(mDriver->Stop());
    EXPECT_EQ(eUSBAudioStopped, mDriver->GetState());
    EXPECT_FALSE(mDriver->IsRequestPending());

    EXPECT_TRUE(mDriver->Play());
    Done(eUSBAudioRequestPlay, true, {2, 2, 0, 0, 0, 1});
    EXPECT_TRUE(mDriver->Pause());
    // The key is pulled while the pause is still waiting. The request is dropped because it must
    // not reach a key put in later, and the file lists are emptied with it.
    Status({0});
    EXPECT_EQ(eUSBAudioNoKey, mDriver->GetState());
    EXPECT_EQ(255, mDriver->GetRequestCode());
    EXPECT_FALSE(mDriver->IsRequestPending());
    EXPECT_EQ(0, NetObject().GetFileCount(eUSBAudioPlayFolder));

    // The key back: both folders are read again, the play folder too.
    Status({});
    Status({});
    Status({});
    Sent();
    RecName(Entry("QIRVO003WAV"));
    Sent();
    RecName(cEndOfFolder);
    Status({});
    Status({});
    EXPECT_EQ(eUSBAudioBuildingPlayList, mDriver->GetState());
    EXPECT_EQ(eUSBAudioRequestPlayReadName, mDriver->GetRequestCode());
    EXPECT_EQ(0, mDriver->GetRequestIndex());
    Sent();
    PlayName(Entry("SONG    WAV"));
    Sent();
    PlayName(cEndOfFolder);
    Status({});
    EXPECT_EQ(eUSBAudioNoPlaybackFile, mDriver->GetState());
    EXPECT_EQ(1, NetObject().GetFileCount(eUSBAudioPlayFolder));
    EXPECT_EQ(1, NetObject().GetFileCount(eUSBAudioRecordFolder));
    // Comes from the recording found in this scan, so the number follows the key that is in now.
    EXPECT_EQ(3, mDriver->GetHighestRecordingNumber());
}

TEST_F(SurfaceUSBAudioDriver, NameRepliesReRequestRestartAndEndTheScan)
{
    Status({});
    Status({});
    Status({});
    ASSERT_EQ(0, mDriver->GetRecEntryIndex());
    Sent();
    RecName(Entry("A       WAV"));
    // An entry that was read moves the index on and the next request is placed at once, without
    // waiting for a status reply.
    EXPECT_EQ(1, mDriver->GetRecEntryIndex());
    EXPECT_EQ(1, mDriver->GetRequestIndex());
    Sent();
    RecName(cNotReady);
    EXPECT_EQ(1, mDriver->GetRequestIndex()) << "the same entry again";
    EXPECT_TRUE(mDriver->IsRequestPending());
    // A read that failed restarts the scan with the next status reply.
    RecName(cReadFailed);
    // The scan goes back to its start but asks for nothing yet. The next status reply issues the
    // request for entry 0, and the file counted before the failure is dropped so that it is not
    // listed twice.
    EXPECT_EQ(tDriver::eScanStart, mDriver->GetRecScanState());
    Sent();
    Status({});
    EXPECT_EQ(0, mDriver->GetRequestIndex());
    EXPECT_EQ(0, mDriver->GetRecFileCount());
    EXPECT_EQ(tDriver::eScanReading, mDriver->GetRecScanState());

    // Entries that are not WAV files are stepped over and not counted.
    const std::vector<tBytes> skipped = {
        NameBytes(0, 0x10, "FOLDER     "), // a folder
        NameBytes(0, 0x02, "HIDDEN  WAV"), // hidden
        NameBytes(0, 0x20,
                  "\xE5"
                  "ELETED WAV"), // deleted
        NameBytes(0, 0x20,
                  "\x05"
                  "ELETED WAV"),           // deleted
        NameBytes(0, 0x20, "SONG    MP3"), // not a WAV file
    };
    // The names of the deleted files are split into two literals because a hex escape takes in all
    // hex digits that follow, and the E after it would be one of them.
    for (const tBytes& reply : skipped)
    {
        Sent();
        RecName(reply);
    }
    EXPECT_EQ(0, mDriver->GetRecFileCount());
    // The index counts entries and not files: five were stepped over, so the next request is for
    // entry 5 while the file count is still 0.
    EXPECT_EQ(5, mDriver->GetRecEntryIndex());
    // A name read replaces a pending request, with a trace.
    cTraceCapture traces;
    // Sent is left out on purpose, so the request placed by the last skipped entry is still
    // pending when this reply places the next one.
    RecName(Entry("B       WAV"));
    RecName(cEndOfFolder);
    EXPECT_TRUE(traces.Contains("RecReadName. Command 2 already requested."));
    EXPECT_EQ(tDriver::eScanDone, mDriver->GetRecScanState());
    EXPECT_EQ(1, mDriver->GetRecFileCount());
}

TEST_F(SurfaceUSBAudioDriver, AFullRecordingsFolderRefusesArmingUntilTheNextScan)
{
    std::vector<std::string> names;
    // More names are prepared than the folder can list, so it is the limit and not the end of the
    // names that stops the scan. The break below keeps the surplus from being sent.
    for (int i = 0; i < 1005; ++i)
    {
        // One letter, seven digits and "WAV" make 11 characters, which with the terminator fill
        // the 12 bytes exactly.
        char name[12];
        std::snprintf(name, sizeof name, "T%07dWAV", i);
        names.push_back(name);
    }
    Status({});
    Status({});
    Status({});
    for (const std::string& name : names)
    {
        if (mDriver->GetRecScanState() == tDriver::eScanDone)
            break;
        Sent();
        RecName(Entry(name));
    }
    // The 999th file is still listed; then the folder is full.
    EXPECT_EQ(999, mDriver->GetRecFileCount());
    EXPECT_EQ(999, NetObject().GetFileCount(eUSBAudioRecordFolder));
    EXPECT_TRUE(mDriver->IsRecordFolderFull());
    // The net object shows a full recordings folder as a full disk, even though the board's status
    // has not reported one.
    EXPECT_TRUE(NetObject().IsDiskFull());
    EXPECT_EQ(tDriver::eScanDone, mDriver->GetRecScanState());
    // The full recordings folder ends only its own scan. The driver still goes on to the play
    // folder, so existing files can be played.
    Sent();
    Status({});
    Status({});
    Sent();
    PlayName(cEndOfFolder);
    Status({});
    ASSERT_EQ(eUSBAudioNoPlaybackFile, mDriver->GetState());

    cTraceCapture traces;
    EXPECT_FALSE(mDriver->ArmRecording());
    EXPECT_TRUE(traces.Contains("Cannot arm recording. Recordings folder is full."));
    EXPECT_EQ(eUSBAudioNoPlaybackFile, mDriver->GetState());
    EXPECT_FALSE(mDriver->IsRequestPending());

    // A key put in again starts the record-folder scan afresh.
    Status({0});
    InsertKey({"QIRVO001WAV"});
    EXPECT_FALSE(mDriver->IsRecordFolderFull());
    EXPECT_FALSE(NetObject().IsDiskFull());
    EXPECT_TRUE(mDriver->ArmRecording());

    // The board saying the disk is full while arming: back to where it was.
    Done(eUSBAudioRequestArm, false, {2, 2, 0, 0, 0, 0, 0, 1});
    // Arming was requested without a loaded file, so the driver returns to that state and not to
    // stopped. The flag is set again by the board's disk-full byte, this time with a single
    // recording listed.
    EXPECT_EQ(eUSBAudioNoPlaybackFile, mDriver->GetState());
    EXPECT_TRUE(mDriver->IsRecordFolderFull());
}

TEST_F(SurfaceUSBAudioDriver, HostileNamesAndRepliesStayWithinTheirBounds)
{
    cTraceCapture traces;
    // The highest recording number on the key leaves no room for the next
    // name's three digits: arming is refused.
    InsertKey({"QIRVO998WAV", "QIRVOxyzWAV", "QIRVO12XWAV", "QIRVO999WAV"});
    // The number after 999 is 1000, which has four digits where the name has room for three.
    // Arming is refused before a request is built, so the request name stays empty.
    EXPECT_EQ(999, mDriver->GetHighestRecordingNumber());
    EXPECT_FALSE(mDriver->ArmRecording());
    EXPECT_TRUE(traces.Contains("Recording number 1000 does not fit the file name."));
    EXPECT_EQ(eUSBAudioNoPlaybackFile, mDriver->GetState());
    EXPECT_FALSE(mDriver->IsRequestPending());
    EXPECT_STREQ("", mDriver->GetRequestName());

    // A display name with no terminator ends with the reply, and one longer
    // than the list keeps is cut.
    Status({0});
    Status({});
    Status({});
    Status({});
    Sent();
    RecName(cEndOfFolder);
    Status({});
    Status({});
    Sent();
    PlayName(NameBytes(0, 0x20, "OPEN    WAV", "Unterminated", false));
    Sent();
    PlayName(NameBytes(0, 0x20, "LONG    WAV", std::string(600, 'x')));
    EXPECT_STREQ("Unterminated", NetObject().GetFileName(eUSBAudioPlayFolder, 0));
    // The 600 characters are cut to 254 and still end with a terminator, as strlen needs one to
    // stop there.
    EXPECT_EQ(254u, std::strlen(NetObject().GetFileName(eUSBAudioPlayFolder, 1)));

    // Short replies are refused and change nothing.
    const UWORD index = mDriver->GetPlayEntryIndex();
    const tBytes entry = Entry("SHORT   WAV");
    // 17 bytes are too few for a play entry, whose display name starts at byte 18. An
    // end-of-folder reply to the same call is accepted with 16, as it carries no display name.
    EXPECT_FALSE(mDriver->PlaybackFileNameReceived(entry.data(), 17));
    EXPECT_FALSE(mDriver->RecFileNameReceived(entry.data(), 15));
    EXPECT_FALSE(mDriver->PlaybackFileNameReceived(entry.data(), 4));
    EXPECT_FALSE(mDriver->PlaybackFileNameReceived(nullptr, 40));
    const tBytes status = StatusBytes({0});
    EXPECT_FALSE(mDriver->USBAudioFSM(status.data(), 42));
    // The four name replies, the null one among them, and the status reply of 42 bytes give one
    // trace each.
    EXPECT_EQ(5, traces.CountPrinted("shorter than its"));
    EXPECT_EQ(index, mDriver->GetPlayEntryIndex());
    EXPECT_EQ(2, NetObject().GetFileCount(eUSBAudioPlayFolder));
    EXPECT_EQ(eUSBAudioBuildingPlayList, mDriver->GetState()) << "the short status said no key";

    // A folder the board names that does not exist is not taken.
    Sent();
    PlayName(cEndOfFolder);
    Status({});
    EXPECT_TRUE(mDriver->SetPlaybackFolder(eUSBAudioRecordFolder));
    Done(eUSBAudioRequestSetFolder, true, {2, 2, 0, 0, 7});
    EXPECT_TRUE(traces.Contains("playback folder 7"));
    // The request finished successfully, but the reported folder 7 is not a known one, so the
    // driver keeps folder 0 and goes on waiting in the changing state.
    EXPECT_EQ(eUSBAudioChangingFolder, mDriver->GetState());
    EXPECT_EQ(0, mDriver->GetCurrentPlaybackFolder());
}

TEST_F(SurfaceUSBAudioDriver, TheEntryIndexStopsAtTheLastOneARequestCanName)
{
    Status({});
    Status({});
    Status({});
    // Folders are stepped over without being listed. With files, the limit of 999 would end the
    // scan long before the index reached its highest value.
    const tBytes folder = NameBytes(0, 0x10, "SUBDIR     ");
    for (int i = 0; i < 0xFFFF; ++i)
    {
        Sent();
        mDriver->RecFileNameReceived(folder.data(), int(folder.size()));
    }
    // The index now has the highest value that fits 16 bits, and that entry can still be
    // requested. Moving on from it would wrap to 0 and read the folder from the start again, so
    // the next reply ends the scan instead.
    EXPECT_EQ(0xFFFF, mDriver->GetRecEntryIndex());
    EXPECT_EQ(tDriver::eScanReading, mDriver->GetRecScanState());
    cTraceCapture traces;
    Sent();
    RecName(folder);
    EXPECT_TRUE(traces.Contains("more entries than can be read"));
    EXPECT_EQ(tDriver::eScanDone, mDriver->GetRecScanState());
    EXPECT_EQ(0xFFFF, mDriver->GetRecEntryIndex());
    EXPECT_FALSE(mDriver->IsRequestPending());
}

TEST_F(SurfaceUSBAudioDriver, TheNetObjectsCommandsReachTheDriver)
{
    InsertKey({}, {"SONG    WAV"});
    // Selecting a track sets the playback file; play goes to the board.
    const UBYTE select[] = {eUSBAudioPlayFolder, 0, 0};
    // The message is addressed to the net object and not to the driver. The first byte gives the
    // folder, and the zeros after it select the first track, whose stored path becomes the request
    // name.
    Post(NetObject().GetHandle(), UWORD(PARAMETER_BASE + cUSBAudioSurfaceNetObject::eSelectTrack), select, 3);
    Pump();
    EXPECT_EQ(eUSBAudioRequestSetFile, mDriver->GetRequestCode());
    EXPECT_STREQ("SONG    WAV", mDriver->GetRequestName());
    // The file has to be loaded before the play command, because a driver without a playback file
    // does not accept it and no play request would appear.
    Done(eUSBAudioRequestSetFile);
    const UBYTE play[] = {cUSBAudioSurfaceNetObject::eTransportPlay};
    Post(NetObject().GetHandle(), UWORD(PARAMETER_BASE + cUSBAudioSurfaceNetObject::eTransport), play, 1);
    Pump();
    EXPECT_EQ(eUSBAudioRequestPlay, mDriver->GetRequestCode());
    EXPECT_TRUE(mDriver->IsRequestPending());
}

TEST_F(SurfaceUSBAudioDriver, ThePartFactoryBuildsTheDriverWithItsNetObject)
{
    // The fixture's driver is removed first, so that its net object of the same name is gone
    // before the factory creates another.
    mDriver.reset();
    Pump();
    iSurfaceUSBAudioParts parts;
    cUSBManager board(nullptr, "");
    // The caller owns the part that the factory returns. It is declared after the board and so
    // would also be destroyed before it if the test ended early.
    std::unique_ptr<iSurfacePart> part(parts.CreateUSBAudioDriver(board));
    Pump();
    auto* driver = dynamic_cast<cSurfaceUSBAudioDriver*>(part.get());
    ASSERT_NE(nullptr, driver);
    ASSERT_NE(nullptr, driver->GetNetObject());
    EXPECT_STREQ("Surface USB Audio Manager", driver->GetNetObject()->GetName());
    EXPECT_EQ(1, board.GetNumberOfDrivers());
    part.reset();
    // Destroying the part takes the driver off the board's list, so the board keeps no pointer to
    // it.
    EXPECT_EQ(0, board.GetNumberOfDrivers());
}
} // namespace SurfaceUSBAudioDriverTest
