/*
 * Exercises cUSBAudioSurfaceNetObject and cTalkbackSettings from both sides: requests arrive as
 * posted messages, while the board's answers arrive as direct calls such as UpdateStatus(). The
 * recording drivers note what is asked of the hardware and never answer, so the tests play the
 * driver's part themselves. Outgoing messages are read back from a probe object that has
 * subscribed to them. Posted messages take effect when Pump() runs, so a test pumps before it
 * looks at the result. Each fixture keeps its temporary folder over repeated Build() calls, which
 * lets a second Build() in the same test stand for a restart.
 */
#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Hardware/cTalkbackSettings.h"
#include "Surface/Core/Hardware/cUSBAudioSurfaceNetObject.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace USBAudioTest
{
using tCalls = std::vector<std::string>;

// Records what the object asks of the board driver.
class cRecordingDriver : public iSurfaceUSBAudioDriver
{
public:
    // Calls are kept as text in the order they came, so one comparison checks kind, argument and
    // order together, and an unexpected extra call fails it as well.
    void Play() override { mCalls.push_back("Play"); }
    void Pause() override { mCalls.push_back("Pause"); }
    void Stop() override { mCalls.push_back("Stop"); }
    void Seek(ULONG position) override { mCalls.push_back("Seek " + std::to_string(position)); }
    void ArmRecording() override { mCalls.push_back("ArmRecording"); }
    void Record() override { mCalls.push_back("Record"); }
    void FormatKey() override { mCalls.push_back("FormatKey"); }
    void SetPlaybackFolder(eUSBAudioPlaybackFolder folder) override
    {
        // The enum is written as its number, so a change to the record folder reads
        // "SetPlaybackFolder 1".
        mCalls.push_back("SetPlaybackFolder " + std::to_string(folder));
    }
    // The path must not be null, because it is appended to a std::string.
    void SetPlaybackFile(const char* path) override { mCalls.push_back(std::string("SetPlaybackFile ") + path); }
    tCalls mCalls;
};

using tObject = cUSBAudioSurfaceNetObject;

// Commands to the object and parameters it sends out share one numbering, so this serves for
// posting, subscribing and looking up what was heard.
UWORD Method(tObject::eParameter parameter)
{
    return UWORD(PARAMETER_BASE + parameter);
}

// Checks for a string at the offset before reading it. A message without one gives a visible
// marker, so the comparison fails with a readable text.
std::string Text(const cKVNetMessage& message, int offset = 0)
{
    return message.HasStringAt(offset) ? message.GetDataBufferString(offset) : "<no text>";
}

// Gives each test its own root folders and a recording driver. SetUp() creates no object: a test
// has to call Build() before it uses Listen(), Send() or the other helpers, since they dereference
// mObject or mListener.
class USBAudioSurfaceNetObject : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        // The playback mode file is found through these static folders, so they must point into
        // the temporary folder before Build() creates an object that reads it.
        cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
    }
    void TearDown() override
    {
        // The object and the listener go first and the queue is pumped while the router fixture is
        // still up. The root folders are static and would otherwise still name this test's folder
        // when the next test runs.
        mObject.reset();
        mListener.reset();
        Pump();
        cFileLocations::ResetRootFolders();
        cRouterFixture::TearDown();
    }

    // Starts over with a new object and listener. The old pair is destroyed and pumped out before
    // the new one is made under the same name. The call list is cleared before construction, so
    // calls made by the constructor would still show up in a test. Files on disk are left alone.
    void Build()
    {
        mObject.reset();
        mListener.reset();
        Pump();
        mDriver.mCalls.clear();
        mObject = std::make_unique<tObject>(tObject::cName, &mDriver);
        mListener = std::make_unique<cProbeObject>("USB Audio Listener", tObject::eNumberOfParameters);
        Pump();
    }
    // The listener hears a parameter on the same method number.
    void Listen(tObject::eParameter parameter, bool sync = false)
    {
        // With sync the subscriber is also sent what the object holds now; without it, it hears
        // just what is sent from here on.
        Subscribe(*mObject, *mListener, Method(parameter), Method(parameter), sync);
    }
    std::vector<cKVNetMessage> Heard(tObject::eParameter parameter) const
    {
        return mListener->ReceivedWith(Method(parameter));
    }
    // Posts the bytes as they are, with no check of length, so tests can also send short or empty
    // messages. Because it pumps, the object has handled the message when this returns.
    void Send(tObject::eParameter parameter, const std::vector<UBYTE>& bytes)
    {
        Post(mObject->GetHandle(), Method(parameter), bytes.data(), int(bytes.size()));
        Pump();
    }
    // Names follow the index from 0: AddPlayFiles(5) gives track0.wav to track4.wav, shown as
    // "Track 0" to "Track 4". The expected paths in the tests rely on this.
    void AddPlayFiles(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            const std::string n = std::to_string(i);
            mObject->AddFileToList(("/key/Play/track" + n + ".wav").c_str(), ("Track " + n).c_str(),
                                   eUSBAudioPlayFolder);
        }
        Pump();
    }
    // The touch screen presses play on a track; the driver loads and plays it.
    void PlayTrack(UWORD track)
    {
        // The message is the folder byte, then the track index with its high byte first: track 258
        // would go out as 1, 2.
        Send(tObject::eSelectTrack, {eUSBAudioPlayFolder, UBYTE(track >> 8), UBYTE(track)});
        // The driver reports stopped once the file is loaded, and playing after the play command.
        // The object must have seen playing last, or the next stopped report would not count as
        // the end of a track.
        mObject->UpdateStatus(eUSBAudioStopped);
        Send(tObject::eTransport, {tObject::eTransportPlay});
        mObject->UpdateStatus(eUSBAudioPlaying);
        // Drops the calls made while getting here, so a test sees just what its own next step
        // causes.
        mDriver.mCalls.clear();
    }
    QString ModeFileText() const
    {
        QFile file(cFileLocations::PlaybackModeFilePath());
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QStringLiteral("<none>");
    }

    // Members are destroyed in reverse order, so the driver, whose address the object holds, and
    // the folder both outlive the object.
    QTemporaryDir mRoot;
    cRecordingDriver mDriver;
    std::unique_ptr<tObject> mObject;
    std::unique_ptr<cProbeObject> mListener;
};

// What happens when a track ends (the driver reports stopped after playing),
// by mode and by where in a list of five the track was.
TEST_F(USBAudioSurfaceNetObject, NextTrackRules)
{
    struct sRow
    {
        eUSBAudioPlaybackMode mMode;
        UWORD mTrack;
        tCalls mCalls;
        UWORD mNextTrack;
        bool mStillPlaying;
    };
    // With five tracks the last index is 4. Repeat list goes from 4 round to 0, while play list
    // loads 4 again and is no longer playing. Repeat track asks for "Play" without loading
    // anything, and single mode asks for nothing. The list modes expect just the new file here:
    // "Play" is not sent until the driver has reported on that file.
    const sRow rows[] = {
        {eRepeatListMode, 4, {"SetPlaybackFile /key/Play/track0.wav"}, 0, true},
        {eRepeatListMode, 1, {"SetPlaybackFile /key/Play/track2.wav"}, 2, true},
        {ePlayListMode, 4, {"SetPlaybackFile /key/Play/track4.wav"}, 4, false},
        {ePlayListMode, 2, {"SetPlaybackFile /key/Play/track3.wav"}, 3, true},
        {eRepeatTrackMode, 2, {"Play"}, 2, true},
        {ePlaySingleMode, 2, {}, 2, true},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE("mode " + std::to_string(row.mMode) + " track " + std::to_string(row.mTrack));
        Build();
        AddPlayFiles(5);
        mObject->PlaybackModeChanged(row.mMode);
        PlayTrack(row.mTrack);
        // This is the end of the track: a stopped report that follows playing.
        mObject->UpdateStatus(eUSBAudioStopped);
        EXPECT_EQ(row.mCalls, mDriver.mCalls);
        EXPECT_EQ(row.mNextTrack, mObject->GetCurrentTrack());
        EXPECT_EQ(row.mStillPlaying, mObject->IsPlaying());
        mDriver.mCalls.clear();
    }
}

// A file that could not be loaded after none was set moves on in the list
// modes; a loaded file after none was set plays on.
TEST_F(USBAudioSurfaceNetObject, AfterNoFileTheListModesMoveOnOrPlay)
{
    Build();
    AddPlayFiles(3);
    mObject->PlaybackModeChanged(eRepeatListMode);
    PlayTrack(0);
    // The outcome hangs on two reports in a row. No file followed by invalid file skips on, here
    // from track 0 to track 1; no file followed by stopped means the file is loaded, and it is
    // played.
    mObject->UpdateStatus(eUSBAudioNoPlaybackFile);
    mObject->UpdateStatus(eUSBAudioInvalidFile);
    EXPECT_EQ(tCalls{"SetPlaybackFile /key/Play/track1.wav"}, mDriver.mCalls);
    mDriver.mCalls.clear();
    mObject->UpdateStatus(eUSBAudioNoPlaybackFile);
    mObject->UpdateStatus(eUSBAudioStopped);
    EXPECT_EQ(tCalls{"Play"}, mDriver.mCalls);
}

// Pins down what an index past the end of the list does: it is traced and stored, yet the current
// file stays the one chosen before, and the driver is given that file again.
TEST_F(USBAudioSurfaceNetObject, TrackSevenOfFive_KeepsTheFileButStoresTheIndex)
{
    for (const eUSBAudioPlaybackMode mode : {eRepeatListMode, ePlayListMode})
    {
        SCOPED_TRACE(mode);
        Build();
        AddPlayFiles(5);
        mObject->PlaybackModeChanged(mode);
        PlayTrack(1);
        cTraceCapture capture;
        Send(tObject::eSelectTrack, {eUSBAudioPlayFolder, 0, 7});
        EXPECT_TRUE(capture.Contains("Track Index 7 out of bounds"));
        EXPECT_EQ(7, mObject->GetCurrentTrack());
        EXPECT_STREQ("/key/Play/track1.wav", mObject->GetCurrentFile());
        EXPECT_EQ(tCalls{"SetPlaybackFile /key/Play/track1.wav"}, mDriver.mCalls);
        mDriver.mCalls.clear();

        // From the stored index 7, the end of the track is treated as the end of the list. Repeat
        // list wraps to 0 and goes on playing; play list falls back to the last track, 4, and
        // stops.
        mObject->UpdateStatus(eUSBAudioStopped);
        const bool wraps = mode == eRepeatListMode;
        EXPECT_EQ(wraps ? 0 : 4, mObject->GetCurrentTrack());
        EXPECT_EQ(wraps, mObject->IsPlaying());
        EXPECT_EQ(tCalls{std::string("SetPlaybackFile /key/Play/track") + (wraps ? "0" : "4") + ".wav"},
                  mDriver.mCalls);
    }
}

TEST_F(USBAudioSurfaceNetObject, NextTrackOnAnEmptyListDoesNothing)
{
    Build();
    mObject->PlaybackModeChanged(eRepeatListMode);
    // The play command reaches the driver even with no files, so its call is cleared before the
    // part under test.
    Send(tObject::eTransport, {tObject::eTransportPlay});
    mDriver.mCalls.clear();
    // The step to the next track is tried both directly and through a stopped report. With no
    // files there is no last index to wrap or fall back to, so neither may ask the driver for
    // anything.
    mObject->AutoSetNextTrack();
    mObject->UpdateStatus(eUSBAudioStopped);
    EXPECT_TRUE(mDriver.mCalls.empty());
    EXPECT_EQ(tObject::cNoTrack, mObject->GetCurrentTrack());
    EXPECT_STREQ("", mObject->GetCurrentFile());
}

TEST_F(USBAudioSurfaceNetObject, SelectingATrack)
{
    Build();
    AddPlayFiles(2);
    mObject->AddFileToList("/key/Rec/rec0.wav", "Rec 0", eUSBAudioRecordFolder);

    // In the current folder the driver gets the file at once.
    Send(tObject::eSelectTrack, {eUSBAudioPlayFolder, 0, 1});
    EXPECT_EQ(tCalls{"SetPlaybackFile /key/Play/track1.wav"}, mDriver.mCalls);

    // Another folder is changed to first; the file follows when the driver has.
    mDriver.mCalls.clear();
    Send(tObject::eSelectTrack, {eUSBAudioRecordFolder, 0, 0});
    EXPECT_EQ(tCalls{"SetPlaybackFolder 1"}, mDriver.mCalls);
    // Stands for the driver's confirmation. The object has to remember the chosen track until this
    // arrives, since the path belongs to the new folder.
    mObject->PlaybackFolderSet(eUSBAudioRecordFolder);
    EXPECT_EQ((tCalls{"SetPlaybackFolder 1", "SetPlaybackFile /key/Rec/rec0.wav"}), mDriver.mCalls);
    EXPECT_EQ(eUSBAudioRecordFolder, mObject->GetCurrentFolder());

    // A folder byte other than 0 or 1, and short messages, change nothing.
    mDriver.mCalls.clear();
    cTraceCapture capture;
    Send(tObject::eSelectTrack, {2, 0, 0});
    Send(tObject::eSelectTrack, {0, 0});
    Send(tObject::eSelectTrack, {});
    // The confirmation is checked as well: folder 5 does not exist, and the current folder must
    // stay the record folder.
    mObject->PlaybackFolderSet(eUSBAudioPlaybackFolder(5));
    EXPECT_TRUE(mDriver.mCalls.empty());
    EXPECT_EQ(0, mObject->GetCurrentTrack());
    EXPECT_EQ(eUSBAudioRecordFolder, mObject->GetCurrentFolder());
    EXPECT_TRUE(capture.Contains("unknown folder 2"));
    EXPECT_TRUE(capture.Contains("carries 2 bytes, needs 3"));
}

TEST_F(USBAudioSurfaceNetObject, TransportCommandsReachTheDriver)
{
    Build();
    // The order matches the expected calls below: 1 is play, 2 pause, 0 stop, 3 arm recording and
    // 4 record.
    for (UBYTE command : {1, 2, 0, 3, 4})
        Send(tObject::eTransport, {command});
    // The position is four bytes, highest first: 0, 1, 0, 2 is 1 * 65536 + 2 = 65538.
    Send(tObject::eSeek, {0, 1, 0, 2});
    Send(tObject::eFormatKey, {});
    EXPECT_EQ((tCalls{"Play", "Pause", "Stop", "ArmRecording", "Record", "Seek 65538", "FormatKey"}), mDriver.mCalls);
    EXPECT_FALSE(mObject->IsPlaying());

    mDriver.mCalls.clear();
    cTraceCapture capture;
    // Command 5 lies past the last known one, the empty message has no command byte, and the seek
    // has three of its four bytes. None of them may reach the driver.
    Send(tObject::eTransport, {5});
    Send(tObject::eTransport, {});
    Send(tObject::eSeek, {0, 1, 0});
    EXPECT_TRUE(capture.Contains("Unknown Transport state"));
    EXPECT_TRUE(mDriver.mCalls.empty());
}

TEST_F(USBAudioSurfaceNetObject, TheThousandthFileIsRefused)
{
    Build();
    Listen(tObject::ePlayListFile);
    Listen(tObject::eRecordListFile);
    // Fills the list to its limit of 999, which gives indexes 0 to 998. The next file must be
    // refused without a message to listeners, so 999 messages are heard and the last one reads
    // "Track 998".
    AddPlayFiles(tObject::cMaxFiles);
    cTraceCapture capture;
    mObject->AddFileToList("/key/Play/extra.wav", "Extra", eUSBAudioPlayFolder);
    mObject->AddFileToList("/key/x.wav", "X", eUSBAudioPlaybackFolder(2));
    Pump();
    EXPECT_TRUE(capture.Contains("Max Play file count already reached!"));
    EXPECT_TRUE(capture.Contains("Unknown folder type."));
    EXPECT_EQ(999, mObject->GetFileCount(eUSBAudioPlayFolder));
    const std::vector<cKVNetMessage> heard = Heard(tObject::ePlayListFile);
    ASSERT_EQ(999u, heard.size());
    EXPECT_EQ("Track 998", Text(heard.back()));
    EXPECT_EQ(10, heard.back().mLength) << "the name and its terminating zero";
    EXPECT_TRUE(Heard(tObject::eRecordListFile).empty());
    // Index 999 is one past the last file, and asking for it must still give a string that can be
    // read.
    EXPECT_STREQ("", mObject->GetFilePath(eUSBAudioPlayFolder, 999));

    // Texts longer than a field are cut to 254 characters.
    const std::string longName(300, 'n');
    mObject->AddFileToList(longName.c_str(), longName.c_str(), eUSBAudioRecordFolder);
    EXPECT_EQ(254u, std::string(mObject->GetFileName(eUSBAudioRecordFolder, 0)).size());
}

TEST_F(USBAudioSurfaceNetObject, FormatProgress)
{
    struct sRow
    {
        ULONG mDone, mTotal;
        UBYTE mPercent;
    };
    // The percentage is cut, not rounded: 199 of 200 is 99.5 and gives 99. More done than the
    // total is held at 100. The two rows with large values guard the arithmetic, because
    // 0xFFFFFFFF * 100 does not fit in 32 bits and would wrap; the last one is just under 50 and
    // gives 49.
    const sRow rows[] = {
        {50, 200, 25},
        {0, 200, 0},
        {199, 200, 99},
        {200, 200, 100},
        {0, 0, 0},
        {5, 0, 0}, // no work to do: no division
        {300, 200, 100},
        {0xFFFFFFFF, 0xFFFFFFFF, 100},
        {0x7FFFFFFF, 0xFFFFFFFF, 49},
    };
    for (const sRow& row : rows)
        EXPECT_EQ(row.mPercent, tObject::FormatProgress(row.mDone, row.mTotal)) << row.mDone << " of " << row.mTotal;

    Build();
    Listen(tObject::eFormatProgress);
    mObject->KeyFormatUpdate(50, 200);
    // A total of zero is still reported to listeners, as 0 percent, so both updates are heard.
    mObject->KeyFormatUpdate(1, 0);
    Pump();
    const std::vector<cKVNetMessage> heard = Heard(tObject::eFormatProgress);
    ASSERT_EQ(2u, heard.size());
    EXPECT_EQ(25, heard[0].GetDataBufferUBYTE(0));
    EXPECT_EQ(0, heard[1].GetDataBufferUBYTE(0));
}

// Walks one key from playing through a format to its removal, and checks both what the object
// holds and what listeners were told on the way.
TEST_F(USBAudioSurfaceNetObject, StatesClearTheKeyAndAreSentOnce)
{
    Build();
    Listen(tObject::eState);
    Listen(tObject::ePlaybackFile);
    Listen(tObject::eDiskFull);
    AddPlayFiles(3);
    mObject->AddFileToList("/key/Rec/rec0.wav", "Rec 0", eUSBAudioRecordFolder);
    PlayTrack(2);
    mObject->DiskFull();
    EXPECT_TRUE(mObject->IsDiskFull());

    // Formatted: the lists go, playing stays.
    mObject->UpdateStatus(eUSBAudioResettingAfterFormat);
    EXPECT_EQ(0, mObject->GetFileCount(eUSBAudioPlayFolder));
    EXPECT_EQ(0, mObject->GetFileCount(eUSBAudioRecordFolder));
    EXPECT_EQ(tObject::cNoTrack, mObject->GetCurrentTrack());
    EXPECT_STREQ("", mObject->GetCurrentFile());
    EXPECT_TRUE(mObject->IsPlaying());

    mObject->UpdateStatus(eUSBAudioBuildingRecordList);
    EXPECT_FALSE(mObject->IsDiskFull());
    mObject->UpdateStatus(eUSBAudioNoKey);
    // The same state is reported twice on purpose, to show that the repeat sends nothing.
    mObject->UpdateStatus(eUSBAudioNoKey);
    EXPECT_FALSE(mObject->IsPlaying());
    Pump();

    std::vector<int> states;
    for (const cKVNetMessage& message : Heard(tObject::eState))
        states.push_back(message.GetDataBufferUBYTE(0));
    // The numbers follow the updates in order: stopped 9 and playing 11 from PlayTrack(), then
    // resetting after format 16, building record list 4 and no key 0.
    EXPECT_EQ((std::vector<int>{9, 11, 16, 4, 0}), states) << "a repeated state is not sent";
    std::vector<int> diskFull;
    for (const cKVNetMessage& message : Heard(tObject::eDiskFull))
        diskFull.push_back(message.GetDataBufferUBYTE(0));
    // The 1 comes from DiskFull(), and the 0 from the flag being cleared on the way to a new
    // record list.
    EXPECT_EQ((std::vector<int>{1, 0}), diskFull);

    // Each reset sends the blank playback file.
    const std::vector<cKVNetMessage> files = Heard(tObject::ePlaybackFile);
    ASSERT_EQ(2u, files.size());
    const cKVNetMessage& reset = files.back();
    // The message is packed without padding: three ULONGs at 0, 4 and 8, two UWORDs at 12 and 14,
    // one UBYTE at 16 and a UWORD at 17, so 4 + 4 + 4 + 2 + 2 + 1 + 2 = 19 bytes. The last field
    // sits on an odd offset, so the layout cannot be read as an aligned struct.
    ASSERT_EQ(19, reset.mLength);
    EXPECT_EQ(0u, reset.GetDataBufferULONG(0));
    EXPECT_EQ(96000u, reset.GetDataBufferULONG(4));
    EXPECT_EQ(0u, reset.GetDataBufferULONG(8));
    EXPECT_EQ(24, reset.GetDataBufferUWORD(12));
    EXPECT_EQ(0, reset.GetDataBufferUWORD(14));
    EXPECT_EQ(0, reset.GetDataBufferUBYTE(16));
    EXPECT_EQ(0xFFFF, reset.GetDataBufferUWORD(17));
}

// A new subscriber gets what the present state holds.
TEST_F(USBAudioSurfaceNetObject, SyncUpOfANewSubscriber)
{
    Build();
    AddPlayFiles(3);
    mObject->PlaybackFileSet(1000, 2000, 16, 2);
    mObject->PlaybackUpdate(1234);
    mObject->RecordingArmed(7, 96000, "ARecordingNameTooLong");
    // The file and recording details set above are kept; it is the state that decides whether a
    // new subscriber is told of them. The same details are sent further down, once the state has
    // changed, without being set again.
    mObject->UpdateStatus(eUSBAudioInvalidFile);
    Pump();

    // In state 8 there is no playback file or armed recording to tell.
    Listen(tObject::ePlaybackFile, true);
    Listen(tObject::eArmedRecording, true);
    Listen(tObject::ePlayListFile, true);
    Listen(tObject::ePlaybackPosition, true);
    Listen(tObject::eState, true);
    Listen(tObject::eDiskFull, true);
    Pump();
    EXPECT_TRUE(Heard(tObject::ePlaybackFile).empty());
    EXPECT_TRUE(Heard(tObject::eArmedRecording).empty());
    // A list is sent as one message per file, in list order.
    const std::vector<cKVNetMessage> names = Heard(tObject::ePlayListFile);
    ASSERT_EQ(3u, names.size());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ("Track " + std::to_string(i), Text(names[size_t(i)]));
    ASSERT_EQ(1u, Heard(tObject::ePlaybackPosition).size());
    EXPECT_EQ(1234u, Heard(tObject::ePlaybackPosition)[0].GetDataBufferULONG(0));
    ASSERT_EQ(1u, Heard(tObject::eState).size());
    EXPECT_EQ(8, Heard(tObject::eState)[0].GetDataBufferUBYTE(0));
    // The disk full flag is sent to a new subscriber even when it is not set.
    ASSERT_EQ(1u, Heard(tObject::eDiskFull).size());
    EXPECT_EQ(0, Heard(tObject::eDiskFull)[0].GetDataBufferUBYTE(0));

    mObject->UpdateStatus(eUSBAudioStopped);
    mObject->UpdateStatus(eUSBAudioArmed);
    mListener->ClearReceived();
    // A fresh listener is needed, as the first one is already subscribed to these parameters and
    // would not show what a newcomer gets.
    auto late = std::make_unique<cProbeObject>("Late Listener", tObject::eNumberOfParameters);
    Pump();
    Subscribe(*mObject, *late, Method(tObject::eArmedRecording), Method(tObject::eArmedRecording), true);
    // Nothing is pumped between the subscription and this read, so the test counts on the answer
    // being there when Subscribe() returns.
    const std::vector<cKVNetMessage> armed = late->ReceivedWith(Method(tObject::eArmedRecording));
    ASSERT_EQ(1u, armed.size());
    // The length is two ULONGs, 8 bytes, then the 12 characters kept of the name and its
    // terminating zero: 21 in all.
    EXPECT_EQ(12 + 9, armed[0].mLength) << "the name is cut to 12 characters";
    EXPECT_EQ(7u, armed[0].GetDataBufferULONG(0));
    EXPECT_EQ(96000u, armed[0].GetDataBufferULONG(4));
    EXPECT_EQ("ARecordingNa", Text(armed[0], 8));

    // Paused is a state in which there is a playback file to tell, unlike state 8 above.
    mObject->UpdateStatus(eUSBAudioPaused);
    Subscribe(*mObject, *late, Method(tObject::ePlaybackFile), Method(tObject::ePlaybackFile), true);
    const std::vector<cKVNetMessage> file = late->ReceivedWith(Method(tObject::ePlaybackFile));
    ASSERT_EQ(1u, file.size());
    EXPECT_EQ(19, file[0].mLength);
    EXPECT_EQ(1000u, file[0].GetDataBufferULONG(0));
    EXPECT_EQ(2000u, file[0].GetDataBufferULONG(8));
    EXPECT_EQ(16, file[0].GetDataBufferUWORD(12));
    EXPECT_EQ(2, file[0].GetDataBufferUWORD(14));
    late.reset();
    Pump();
}

// Follows the stored mode through a first start, a change, a restart, an unknown value and damaged
// files. The file holds the mode's number as text and a line end.
TEST_F(USBAudioSurfaceNetObject, PlaybackModeFile)
{
    // A missing file is made with single-track mode.
    Build();
    EXPECT_EQ(ePlaySingleMode, mObject->GetPlaybackMode());
    EXPECT_EQ(QStringLiteral("0\n"), ModeFileText());

    Listen(tObject::ePlaybackMode);
    Send(tObject::eNewPlaybackMode, {3});
    EXPECT_EQ(eRepeatListMode, mObject->GetPlaybackMode());
    EXPECT_EQ(QStringLiteral("3\n"), ModeFileText());
    EXPECT_TRUE(Heard(tObject::ePlaybackMode).empty()) << "nothing is sent";
    // Written beside the file and renamed: nothing else is left in the folder.
    EXPECT_EQ(QStringList{QStringLiteral("USBAudioPlaybackMode.dat")},
              QFileInfo(cFileLocations::PlaybackModeFilePath()).absoluteDir().entryList(QDir::Files));

    // The next start reads it.
    Build();
    EXPECT_EQ(eRepeatListMode, mObject->GetPlaybackMode());

    cTraceCapture capture;
    // An unknown mode does not leave the old one in place: mode 3 is replaced by single-track
    // mode, in the object and in the file.
    Send(tObject::eNewPlaybackMode, {7});
    EXPECT_EQ(ePlaySingleMode, mObject->GetPlaybackMode());
    EXPECT_EQ(QStringLiteral("0\n"), ModeFileText());
    EXPECT_TRUE(capture.Contains("Unknown PlaybackMode. Using PLAY_SINGLE_MODE instead..."));

    // Covers a number past the known modes, a negative one and text that is no number. Each time
    // the object must start in single-track mode and repair the file, so that the next start finds
    // a readable one.
    for (const char* damaged : {"9\n", "-1\n", "two\n", ""})
    {
        SCOPED_TRACE(damaged);
        QFile file(cFileLocations::PlaybackModeFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        Build();
        EXPECT_EQ(ePlaySingleMode, mObject->GetPlaybackMode());
        EXPECT_EQ(QStringLiteral("0\n"), ModeFileText()) << "written back";
    }
}

// --- Talkback settings ----------------------------------------------------

class cRecordingSwitchDriver : public iTalkbackSwitchDriver
{
public:
    void SetTalkbackSwitchDriverLatching(bool latching) override { mLatching.push_back(latching); }
    std::vector<bool> mLatching;
};

// Holds the storage manager and the settings object built on it. Unlike the fixture above, Build()
// does not clear the recorded driver calls, so they add up over a restart.
class TalkbackSettings : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
    }
    void TearDown() override
    {
        mSettings.reset();
        mStorage.reset();
        mListener.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    // The settings object is destroyed before the storage it was given is replaced. The storage
    // file keeps its name in the test's folder, so a later Build() finds what an earlier one
    // stored. The driver may be null.
    void Build(iTalkbackSwitchDriver* driver)
    {
        mSettings.reset();
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("Surface.sram"), 0x100, false, true));
        mSettings.reset(new cTalkbackSettings(*mStorage, driver));
        Pump();
    }

    QTemporaryDir mRoot;
    cRecordingSwitchDriver mDriver;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    std::unique_ptr<cTalkbackSettings> mSettings;
    std::unique_ptr<cProbeObject> mListener;
};

TEST_F(TalkbackSettings, AFreshStoreLatches_AndAChangeIsKept)
{
    Build(&mDriver);
    EXPECT_TRUE(mSettings->IsLatching());
    // The driver is told the state during construction, without anyone asking for it.
    EXPECT_EQ(std::vector<bool>{true}, mDriver.mLatching);

    mListener = std::make_unique<cProbeObject>("Talkback Listener", 1);
    Pump();
    Subscribe(*mSettings, *mListener, PARAMETER_BASE, cTalkbackSettings::cLatchingMethod, true);
    ASSERT_EQ(1u, mListener->ReceivedWith(PARAMETER_BASE).size());
    EXPECT_EQ(1, mListener->ReceivedWith(PARAMETER_BASE)[0].GetDataBufferUBYTE(0));

    const UBYTE off = 0;
    Post(mSettings->GetHandle(), cTalkbackSettings::cLatchingMethod, &off, 1);
    // A message without a data byte must be ignored: it may cause neither a driver call nor a
    // message to the listener, which is why the counts below rise by one and not by two.
    Post(mSettings->GetHandle(), cTalkbackSettings::cLatchingMethod, nullptr, 0);
    Pump();
    EXPECT_FALSE(mSettings->IsLatching());
    EXPECT_EQ((std::vector<bool>{true, false}), mDriver.mLatching);
    ASSERT_EQ(2u, mListener->ReceivedWith(PARAMETER_BASE).size());
    EXPECT_EQ(0, mListener->ReceivedWith(PARAMETER_BASE)[1].GetDataBufferUBYTE(0));

    Build(&mDriver);
    EXPECT_FALSE(mSettings->IsLatching()) << "kept over a restart";
    mSettings->SetTalkBackSwitchLatchingState();
    // The entries are the first start (true), the change by message (false), the restart with the
    // stored value (false) and the direct call just above (false).
    EXPECT_EQ((std::vector<bool>{true, false, false, false}), mDriver.mLatching);
}

// Prepares a store whose two sentinels are right but whose flag is neither 0 nor 1, then starts
// the settings on it without a driver.
TEST_F(TalkbackSettings, WithoutADriverOrWithADamagedFlag)
{
    {
        // The inner block ends this manager's life before Build() opens the same file with a new
        // one.
        cNonVolatileStorageManager storage(mRoot.filePath("Surface.sram"), 0x100, false, true);
        // The pieces must be taken in the order and sizes the settings object uses, first
        // sentinel, flag, second sentinel, or the 7 would not be found as the flag.
        auto* first = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        auto* flag = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
        auto* second = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
        *first = cTalkbackSettings::cFirstSentinel;
        *flag = 7;
        *second = cTalkbackSettings::cSecondSentinel;
    }
    cTraceCapture capture;
    Build(nullptr);
    EXPECT_TRUE(capture.Contains("mSwitchLEDUSBDriver is NULL"));
    EXPECT_TRUE(capture.Contains("stored flag 7 unreadable"));
    // An unreadable flag falls back to latching, the same as in a fresh store.
    EXPECT_TRUE(mSettings->IsLatching());
}
} // namespace USBAudioTest
