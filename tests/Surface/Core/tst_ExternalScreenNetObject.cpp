/*
 * Checks cExternalScreenNetObject, which holds a viewport offset and an application type as two
 * bytes and keeps them in two files, and two echo objects that pass messages on between
 * subscribers. The ExternalScreen fixture points the file locations at a temporary folder;
 * BuildScreen() then constructs the screen, which reads or creates its files, and subscribes two
 * probes. A test changes the values with Send() and compares Held(), the files and what the probes
 * received. Messages are delivered when Pump() runs, so checks on them come after it.
 */
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Root/cExternalScreenNetObject.h"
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

namespace ExternalScreenTesting
{
using tBytes = std::vector<UBYTE>;
using tScreen = cExternalScreenNetObject;

tBytes Bytes(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

QByteArray Contents(const QString& path)
{
    QFile file(path);
    // A text of its own for a file that cannot be opened, so that a missing file does not look
    // like an empty one.
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    // A failed assertion returns from this helper alone; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// A data folder of its own; a watcher and a touch-screen stand-in.
class ExternalScreen : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        // Has to come before the paths are asked for and before a screen is built, or they would
        // lie outside the temporary folder.
        cFileLocations::SetRootFolders(mRoot.filePath("home"), mRoot.filePath("data"));
        mViewport = cFileLocations::VGAViewportPositionPath();
        mAppType = cFileLocations::ExternalAppTypePath();
        mWatcher.reset(new cProbeObject("External screen watcher", 4));
        mSender.reset(new cProbeObject("External screen touch screen", 4));
        Pump();
    }
    void TearDown() override
    {
        // The screen and the probes go first, while the router still runs and the folders still
        // point into mRoot.
        mScreen.reset();
        mWatcher.reset();
        mSender.reset();
        Pump();
        cFileLocations::ResetRootFolders();
        cRouterFixture::TearDown();
    }
    void BuildScreen()
    {
        // Destroys the old screen first; the next line alone would construct the new one while the
        // old still exists.
        mScreen.reset();
        mScreen.reset(new tScreen());
        Pump();
        Subscribe(*mScreen, *mWatcher, 4096, tScreen::P_VIEWPORT_AND_APP_TYPE);
        Subscribe(*mScreen, *mSender, 4096, tScreen::P_VIEWPORT_AND_APP_TYPE);
    }
    void Send(const tBytes& payload)
    {
        // Earlier messages are dropped, so Heard() afterwards shows just the effect of this
        // payload.
        mWatcher->ClearReceived();
        mSender->ClearReceived();
        // Posted in mSender's name, because the screen leaves the sender out when it informs its
        // subscribers.
        Post(mScreen->GetHandle(), tScreen::P_VIEWPORT_AND_APP_TYPE, payload.data(), int(payload.size()),
             mSender->GetHandle());
        Pump();
    }
    std::vector<tBytes> Heard() const
    {
        std::vector<tBytes> heard;
        for (const cKVNetMessage& message : mWatcher->ReceivedWith(4096))
            heard.push_back(Bytes(message));
        return heard;
    }
    // Same order as the message payload: offset first, then application type.
    tBytes Held() const { return {mScreen->GetViewPortOffset(), mScreen->GetExternalAppType()}; }

    QTemporaryDir mRoot;
    QString mViewport;
    QString mAppType;
    std::unique_ptr<tScreen> mScreen;
    std::unique_ptr<cProbeObject> mWatcher;
    std::unique_ptr<cProbeObject> mSender;
};

TEST_F(ExternalScreen, MissingFilesAreCreatedHoldingZero)
{
    BuildScreen();
    EXPECT_EQ(Held(), (tBytes{0, 0}));
    EXPECT_EQ(Contents(mViewport), "0");
    EXPECT_EQ(Contents(mAppType), "0");
}

TEST_F(ExternalScreen, FilesAreReadWithUnknownOrDamagedValuesAsZero)
{
    QDir().mkpath(QFileInfo(mViewport).absolutePath());
    struct sCase
    {
        QByteArray mViewport;
        QByteArray mAppType;
        tBytes mHeld;
        const char* mTrace;
    };
    // The file holds pixels and the object a code: 0, 1024 and 2048 become 0, 1 and 2. The two
    // values are judged apart, so 1536 falls back to 0 while its application type 1 is kept. Type
    // 8 is still accepted and 9 is not. A null mTrace means that no trace is checked.
    const sCase cases[] = {
        {"1024", "3", {1, 3}, nullptr},
        {"2048\n", "8\n", {2, 8}, nullptr},
        {"0", "0", {0, 0}, nullptr},
        {"1536", "1", {0, 1}, "Unknown viewport x-offset 1536"},
        {"-1024", "1", {0, 1}, "Unknown viewport x-offset -1024"},
        {"abc", "2", {0, 2}, "Unable to read viewport offset"},
        {"", "2", {0, 2}, "Unable to read viewport offset"},
        {"1024", "9", {1, 0}, "Unknown external app type. Using default..."},
        {"1024", "-1", {1, 0}, "Unknown external app type. Using default..."},
        {"1024", "x", {1, 0}, nullptr},
        {QByteArray(100000, '1'), "1", {0, 1}, "Unable to read viewport offset"},
    };
    for (const sCase& c : cases)
    {
        // Shortened, as one case has 100000 digits.
        SCOPED_TRACE(c.mViewport.left(20).toStdString() + " / " + c.mAppType.toStdString());
        // Both files must be in place before BuildScreen(), since the constructor reads them.
        WriteFile(mViewport, c.mViewport);
        WriteFile(mAppType, c.mAppType);
        cTraceCapture trace;
        BuildScreen();
        EXPECT_EQ(Held(), c.mHeld);
        if (c.mTrace)
            EXPECT_TRUE(trace.Contains(c.mTrace)) << trace.Printed();
        // Reading never rewrites a file.
        EXPECT_EQ(Contents(mViewport), c.mViewport);
    }
}

TEST_F(ExternalScreen, AFileThatCannotBeOpenedReadsAsZero)
{
    // Folders are made where the files should be, and a folder cannot be opened as a file.
    QDir().mkpath(mViewport);
    QDir().mkpath(mAppType);
    cTraceCapture trace;
    BuildScreen();
    EXPECT_EQ(Held(), (tBytes{0, 0}));
    EXPECT_TRUE(trace.Contains("Unable to open file"));
    EXPECT_TRUE(trace.Contains("Unable to open app type file"));
}

TEST_F(ExternalScreen, SettingWritesBothFilesAndInformsTheOthersOnce)
{
    BuildScreen();
    Send({2, 3});
    EXPECT_EQ(Held(), (tBytes{2, 3}));
    // Code 2 is stored as its offset in pixels, 2048, while the application type is stored as it
    // is.
    EXPECT_EQ(Contents(mViewport), "2048");
    EXPECT_EQ(Contents(mAppType), "3");
    EXPECT_EQ(Heard(), (std::vector<tBytes>{{2, 3}}));
    EXPECT_TRUE(mSender->ReceivedWith(4096).empty());
    // Written beside and renamed: nothing else is left in the folder.
    EXPECT_EQ(QDir(QFileInfo(mViewport).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // The same values again write nothing and tell nobody.
    WriteFile(mViewport, "marker");
    // The values are compared with those held, not with the file, so the marker survives.
    Send({2, 3});
    EXPECT_EQ(Contents(mViewport), "marker");
    EXPECT_TRUE(Heard().empty());

    // A new subscriber is told both bytes.
    Subscribe(*mScreen, *mSender, 4097, tScreen::P_VIEWPORT_AND_APP_TYPE, true);
    // Received under 4097, apart from the 4096 messages of the first subscription.
    const auto told = mSender->ReceivedWith(4097);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(Bytes(told[0]), (tBytes{2, 3}));
}

TEST_F(ExternalScreen, RefusedSettingsWriteNothingAndKeepTheHeldValues)
{
    BuildScreen();
    Send({1, 4});
    struct sCase
    {
        tBytes mPayload;
        const char* mTrace;
    };
    // In {2, 9} the offset is good, yet the file keeps 1024: both bytes are checked before either
    // is used.
    const sCase cases[] = {
        {{3, 3}, "Unknown offset 3"},
        {{255, 0}, "Unknown offset 255"},
        {{2, 9}, "Unknown external app type 9"},
        {{2}, "need 2 bytes"},
        {{}, "need 2 bytes"},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mTrace);
        cTraceCapture trace;
        Send(c.mPayload);
        EXPECT_TRUE(trace.Contains(c.mTrace)) << trace.Printed();
        EXPECT_EQ(Held(), (tBytes{1, 4}));
        EXPECT_EQ(Contents(mViewport), "1024");
        EXPECT_EQ(Contents(mAppType), "4");
        EXPECT_TRUE(Heard().empty());
    }
}

TEST_F(ExternalScreen, AFolderThatCannotBeMadeFailsTheWrite)
{
    BuildScreen();
    // The data folder's place taken by a file.
    QDir(mRoot.filePath("data")).removeRecursively();
    // With a file of that name in the way, the folder cannot be created again and both writes
    // return false.
    WriteFile(mRoot.filePath("data"), "in the way");
    cTraceCapture trace;
    EXPECT_FALSE(tScreen::WriteVGAViewportOffsetToFile(tScreen::eOffset1024));
    EXPECT_FALSE(tScreen::WriteExternalAppTypeToFile(tScreen::eDefaultExternalApp));
    EXPECT_TRUE(trace.Contains("Unable to create path")) << trace.Printed();
    Send({1, 1});
    // The failed write leaves the held values as they were, and subscribers do not hear of a value
    // that was not stored.
    EXPECT_EQ(Held(), (tBytes{0, 0}));
    EXPECT_TRUE(Heard().empty());
}

TEST_F(ExternalScreen, ReloadInformsEveryoneOnlyWhenAFileChanged)
{
    BuildScreen();
    Send({2, 3});
    // A show restore that changes only the application type.
    WriteFile(mAppType, "5");
    mWatcher->ClearReceived();
    mSender->ClearReceived();
    // Reads both files again and compares them with the held {2, 3}; one difference is enough to
    // send both bytes.
    mScreen->ReloadVGAViewportOffsetAndAppType();
    Pump();
    EXPECT_EQ(Held(), (tBytes{2, 5}));
    EXPECT_EQ(Heard(), (std::vector<tBytes>{{2, 5}}));
    // Unlike a setting, a reload has no sender to leave out, so mSender hears it too.
    EXPECT_EQ(mSender->ReceivedWith(4096).size(), 1u);

    mWatcher->ClearReceived();
    // The files now match what is held, so nothing is sent.
    mScreen->ReloadVGAViewportOffsetAndAppType();
    Pump();
    EXPECT_TRUE(Heard().empty());

    cKVNetMessage packed;
    mScreen->PackMessage(packed);
    EXPECT_EQ(Bytes(packed), (tBytes{2, 5}));
}

// ---------------------------------------------------------------------------

class Echoes : public cRouterFixture
{
};

TEST_F(Echoes, ScreenStateReachesEveryOtherSubscriberButNotItsSender)
{
    cScreenStateEcho echo;
    cProbeObject first("Touch screen one", 4);
    cProbeObject second("Touch screen two", 4);
    Pump();
    Subscribe(echo, first, 4096, 4096, true);
    Subscribe(echo, second, 4097, 4096, true);
    // It keeps nothing to tell a new subscriber.
    EXPECT_TRUE(first.ReceivedWith(4096).empty());
    EXPECT_TRUE(second.ReceivedWith(4097).empty());

    const UBYTE state[] = {7, 1, 2};
    // With first as the sender, second alone gets the three bytes, unchanged and under the number
    // it subscribed with.
    Post(echo.GetHandle(), 4096, state, 3, first.GetHandle());
    Pump();
    EXPECT_TRUE(first.ReceivedWith(4096).empty());
    const auto heard = second.ReceivedWith(4097);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(Bytes(heard[0]), (tBytes{7, 1, 2}));
}

TEST_F(Echoes, EventLogEchoRelaysAndAsksForTheStateWhenADisplaySubscribes)
{
    cEventLogEcho echo("Event Log Echo");
    cProbeObject log("Event log", 16);
    cProbeObject display("Event log display", 16);
    Pump();
    // The log listens for state requests. The two subscriptions here do not ask for the current
    // state, so it hears none yet.
    Subscribe(echo, log, 4100, cEventLogEcho::cStateRequest);
    Subscribe(echo, display, 4103, 4103);
    EXPECT_TRUE(log.ReceivedWith(4100).empty());

    // The last argument asks for the current state, and the echo reacts by sending the log a
    // request without data.
    Subscribe(echo, display, 4097, 4097, true);
    auto requests = log.ReceivedWith(4100);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].mLength, 0);

    echo.RequestSync();
    Pump();
    // Nothing was cleared in between, so this counts the request from the subscription and the one
    // from RequestSync().
    EXPECT_EQ(log.ReceivedWith(4100).size(), 2u);

    const UBYTE entry[] = {1, 2};
    Post(echo.GetHandle(), 4103, entry, 2, log.GetHandle());
    Pump();
    ASSERT_EQ(display.ReceivedWith(4103).size(), 1u);
    EXPECT_EQ(Bytes(display.ReceivedWith(4103)[0]), (tBytes{1, 2}));

    cTraceCapture trace;
    // For 4099 the echo has no answer to a new subscriber, and asking for one leaves a trace.
    Subscribe(echo, display, 4099, 4099, true);
    EXPECT_TRUE(trace.Contains("UpdateNewObject method undefined"));
}
} // namespace ExternalScreenTesting
