// The engine's user-profile store: the ten default files on an empty folder,
// corrupt files replaced by their defaults, the administrator that keeps its
// name and permissions and is rebuilt at every start, profile messages from
// allowed and refused senders, and the sync answer.

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cFileLocations.h"
#include "Common/Qt/cSettingsDefaults.h"
#include "DedodUri/Core/Scenes/cUserProfileManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "TestSupport/SmallFileSystem.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cErrorThreadLogger.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRecordingNetworkLayer.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace UserProfileManagerTest
{
using tBytes = std::vector<UBYTE>;

// Gives the lines without their ends; the newline that closes the last line adds no entry. A file
// that cannot be opened gives an empty list, just as an empty file does.
QStringList ReadLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    QTextStream stream(&file);
    while (!stream.atEnd())
        lines.append(stream.readLine());
    return lines;
}

// Replaces the whole file; an empty list leaves an empty file. A failed assertion leaves only this
// helper, and the calling test goes on.
void WriteLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
    // Declared after the file, so it is destroyed first and flushes its buffer while the file is
    // still open.
    QTextStream stream(&file);
    for (const QString& line : lines)
        stream << line << '\n';
}

// The lines a profile's file should hold, taken from the profile's own stream operator, so that
// they compare directly with ReadLines.
QStringList TextForm(const cUserProfile& profile)
{
    QString text;
    QTextStream stream(&text);
    stream << profile;
    stream.flush();
    // The text ends in a newline, so the split leaves an empty last entry that ReadLines would not
    // give; the next line removes it.
    QStringList lines = text.split('\n');
    lines.removeLast();
    return lines;
}

// A profile that differs from the stored defaults. Its name has exactly sixteen characters, the
// longest a file's name line keeps. The refused permissions are 7, which is among the first
// thirty, and 43, the last of the 44.
cUserProfile Someone()
{
    cUserProfile profile;
    std::strcpy(profile.mName, "Monitor Engineer");
    std::strcpy(profile.mComment, "stage left");
    profile.mPassword = 0xCAFE1234;
    profile.mActive = true;
    profile.mLoginScene = 12;
    profile.SetPermission(false, eUserPermissions(7));
    profile.SetPermission(false, eUserPermissions(43));
    return profile;
}

// Packs a profile as a sender would. The tests use the bytes both as the payload to send and as
// the payload expected from the manager.
tBytes MessageBytes(const cUserProfile& profile)
{
    cKVNetMessage message;
    cUserProfile::PackKVNetMessage(profile, message);
    return tBytes(message.Data(), message.Data() + message.mLength);
}

tBytes Payload(const cKVNetMessage& message)
{
    return tBytes(message.Data(), message.Data() + message.mLength);
}

// A plain function because the sender check is installed as a function pointer. It lets connection
// 3 through and no other.
bool AcceptConnectionThree(UWORD connectionId)
{
    return connectionId == 3;
}

// Runs a manager on a profiles folder below a temporary data root. SetUp builds no manager: each
// test calls Build when its files and settings are in place, and calling it again acts as a
// restart on the same folder.
class UserProfileManager : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        // A fatal failure here keeps the test body from running.
        ASSERT_TRUE(mTemp.IsValid());
        mFolder = cFileLocations::UserProfilesDirectory();
        mWatcher.reset(new cProbeObject("Profile watcher", 12));
        mSender.reset(new cProbeObject("Profile sender", 12));
    }
    void TearDown() override
    {
        // The check is set on the class, not on an object, so it would stay in force for the tests
        // that follow.
        cYKBoxIdentificationBase::SetSettingsSenderCheck(nullptr);
        mManager.reset();
        mWatcher.reset();
        mSender.reset();
        Pump();
        cRouterFixture::TearDown();
    }
    void Build()
    {
        // The old manager must be gone before the new one reads the folder, because it stores its
        // waiting profiles as it goes. Passing the new object straight to reset would construct it
        // first.
        mManager.reset();
        Pump();
        mManager.reset(new cUserProfileManager(false));
        Pump();
    }
    QString FilePath(UWORD id) const { return cUserProfileManager::GetUserProfileFilePath(id); }
    // User ids map onto parameters: the profile of user 4 travels on PARAMETER_BASE + 4. The
    // message carries the sender's handle, which is how the manager can leave the sender out when
    // it forwards.
    void Send(UWORD id, const tBytes& payload, UWORD connection = 0)
    {
        Post(mManager->GetHandle(), static_cast<UWORD>(PARAMETER_BASE + id), payload.data(), int(payload.size()),
             mSender->GetHandle(), connection);
        Pump();
    }

    cTemporaryDataRoot mTemp;
    QString mFolder;
    std::unique_ptr<cProbeObject> mWatcher;
    std::unique_ptr<cProbeObject> mSender;
    std::unique_ptr<cUserProfileManager> mManager;
};

TEST_F(UserProfileManager, EmptyFolder_WritesTheTenDefaultFiles)
{
    cTraceCapture capture;
    Build();

    // Ids count from 0 and file numbers from 1, so id 1 is User 002 and id 9 is User 010. The
    // padding makes the order by name the order by id.
    const QStringList expected = {"Admin.prof",    "User 002.prof", "User 003.prof", "User 004.prof", "User 005.prof",
                                  "User 006.prof", "User 007.prof", "User 008.prof", "User 009.prof", "User 010.prof"};
    EXPECT_EQ(QDir(mFolder).entryList(QDir::Files, QDir::Name), expected);
    for (UWORD id = 0; id < cUserProfileManager::cNumberOfUsers; ++id)
    {
        SCOPED_TRACE(id);
        const cUserProfile stored = mManager->GetUserProfile(id);
        EXPECT_EQ(ReadLines(FilePath(id)), TextForm(stored));
        // Six lines before the permissions and one line for each of the 44 permissions.
        EXPECT_EQ(ReadLines(FilePath(id)).size(), 50);
        EXPECT_TRUE(stored == cUserProfileManager::GetDefaultUserProfile(id));
        EXPECT_EQ(stored.mActive, id == 0);
    }
    // The name in the profile has no padding, unlike the file name.
    EXPECT_STREQ(mManager->GetUserProfile(1).mName, "User 2");
    EXPECT_STREQ(mManager->GetUserProfile(9).mName, "User 10");

    // The version comes first and the name second. The permissions start at index 6, so permission
    // n is found at index 6 + n.
    QStringList admin = {"1", "Admin", QString::number(cSettingsDefaults::BlankPasswordValue()), "1", "", "65535"};
    for (int i = 0; i < cNumberOfUserPermissions; ++i)
        admin << "1";
    EXPECT_EQ(ReadLines(FilePath(0)), admin);

    // The reset has to be reported to the event logger as well, not only show in the file.
    bool reset = false;
    for (const auto& report : capture.Logger().Reports())
        reset = reset || report.second.find("Admin User Profile reset") != std::string::npos;
    EXPECT_TRUE(reset);
}

// A corrupt file is kept whole beside the one written in its place.
TEST_F(UserProfileManager, StoredFile_IsReadBack_CorruptOnesAreReplacedByWhatTheyHoldOrTheDefault)
{
    // A first run creates the folder and its files, so that the cases below have something to
    // overwrite.
    Build();
    const QStringList good = TextForm(Someone());
    // What the manager is expected to hold after it has read a case's file.
    enum eTaken
    {
        eWhole,
        eDefault,
        // The user and the first 30 permissions, the others refused.
        eFirstThirtyPermissions,
    };
    struct sCase
    {
        const char* mWhat;
        QStringList mLines;
        eTaken mTaken;
        const char* mTrace;
    };
    QStringList version2 = good;
    version2[0] = "2";
    QStringList version257 = good;
    // 257 is 0x0101. The file is taken as good and stays as it is; its version line is not
    // rewritten to 1.
    version257[0] = "257";
    QStringList emptyPermission = good;
    emptyPermission[6 + 7] = "";
    // Text that is no number counts as version 0, so this case and the empty file expect the same
    // trace.
    QStringList notNumber = good;
    notNumber[0] = "x";
    QStringList longName = good;
    longName[1] = "A name far longer than sixteen";
    const sCase cases[] = {
        {"a good file", good, eWhole, nullptr},
        {"version 257 has low byte 1", version257, eWhole, nullptr},
        {"version 2", version2, eDefault, "Bad version number 2. User profile file is corrupt"},
        {"not a number", notNumber, eDefault, "Bad version number 0"},
        {"only 30 permission lines", good.mid(0, 36), eFirstThirtyPermissions, "has 36 of its 50 lines"},
        {"only the version and name lines", good.mid(0, 2), eDefault, "has 2 of its 50 lines"},
        {"an empty file", QStringList(), eDefault, "Bad version number 0"},
    };
    // 36 lines are the six leading ones plus permissions 0 to 29. Permissions whose lines are
    // missing, 30 to 43, are refused, whereas a line that is present but empty grants.
    cUserProfile firstThirty = Someone();
    for (int permission = 30; permission < cNumberOfUserPermissions; ++permission)
        firstThirty.SetPermission(false, eUserPermissions(permission));
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mWhat);
        // Removes the copy kept by the case before, so that the checks below speak of this case
        // alone.
        QFile::remove(FilePath(4) + ".refused");
        WriteLines(FilePath(4), c.mLines);
        // Has to exist before Build, since the file is read and its faults are traced while the
        // manager is constructed.
        cTraceCapture capture;
        Build();
        const cUserProfile stored = mManager->GetUserProfile(4);
        if (c.mTaken == eWhole)
        {
            EXPECT_TRUE(stored == Someone());
            // A good file is left untouched and nothing is set aside.
            EXPECT_EQ(ReadLines(FilePath(4)), c.mLines);
            EXPECT_FALSE(QFileInfo::exists(FilePath(4) + ".refused"));
            continue;
        }
        EXPECT_TRUE(stored == (c.mTaken == eDefault ? cUserProfileManager::GetDefaultUserProfile(4) : firstThirty));
        // What is written in its place is a full file, also where only 36 lines were found.
        EXPECT_EQ(ReadLines(FilePath(4)), TextForm(stored));
        EXPECT_TRUE(capture.Contains(c.mTrace)) << capture.Printed();
        EXPECT_TRUE(capture.Contains("kept whole as")) << capture.Printed();
        EXPECT_EQ(ReadLines(FilePath(4) + ".refused"), c.mLines);
    }

    // An empty permission line grants; a long name is cut to sixteen characters.
    WriteLines(FilePath(4), emptyPermission);
    WriteLines(FilePath(5), longName);
    Build();
    // Someone() refuses permission 7, so the grant can only come from the emptied line.
    EXPECT_TRUE(mManager->GetUserProfile(4).HasPermission(eUserPermissions(7)));
    EXPECT_STREQ(mManager->GetUserProfile(5).mName, "A name far longe");
}

TEST_F(UserProfileManager, Administrator_KeepsNameActiveAndPermissions_AndIsRebuiltAtEachStart)
{
    Build();
    Subscribe(*mManager, *mWatcher, PARAMETER_BASE, PARAMETER_BASE);
    // Tries to rename the administrator, switch it off and refuse it permissions 7 and 43. The
    // password, login scene and comment are the parts that may change.
    cUserProfile other = Someone();
    std::strcpy(other.mName, "Mallory");
    other.mActive = false;
    Send(0, MessageBytes(other));

    cUserProfile expected = cUserProfile::CreateAdminProfile();
    expected.mPassword = other.mPassword;
    expected.mLoginScene = other.mLoginScene;
    std::strcpy(expected.mComment, other.mComment);
    EXPECT_TRUE(mManager->GetUserProfile(0) == expected);
    // The profile in memory changes during Send, but its file is written by a worker, so the test
    // waits for the file.
    EXPECT_TRUE(WaitUntil([&] { return ReadLines(FilePath(0)) == TextForm(expected); }));
    // Subscribers hear the administrator as stored, not as sent.
    const std::vector<cKVNetMessage> heard = mWatcher->ReceivedWith(PARAMETER_BASE);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(Payload(heard[0]), MessageBytes(expected));

    Build();
    // The password, scene and comment set by message last only until the next start: the
    // administrator is created anew and its file overwritten.
    EXPECT_TRUE(mManager->GetUserProfile(0) == cUserProfile::CreateAdminProfile());
    EXPECT_EQ(ReadLines(FilePath(0)), TextForm(cUserProfile::CreateAdminProfile()));
}

TEST_F(UserProfileManager, InitialAdministratorPassword_ComesFromTheSetting_NeverTraced)
{
    QSettings settings;
    settings.setValue(gSettingsKeyInitialAdminPasswordValue, "305419896");
    // Brings the value to the settings storage before Build makes a manager that reads it.
    settings.sync();
    Build();
    EXPECT_EQ(mManager->GetUserProfile(0).mPassword, 305419896u);

    cTraceCapture capture;
    // 2 to the power 32, one more than a 32-bit password value can hold. It is refused and the
    // blank password takes its place, rather than the number being cut to its low 32 bits.
    settings.setValue(gSettingsKeyInitialAdminPasswordValue, "4294967296");
    settings.sync();
    Build();
    EXPECT_EQ(mManager->GetUserProfile(0).mPassword, cSettingsDefaults::BlankPasswordValue());
    EXPECT_TRUE(capture.Contains("is not a password value"));
    // The trace may say that the setting is unusable but must not repeat it, since it could be a
    // mistyped password.
    EXPECT_FALSE(capture.Contains("4294967296"));
}

TEST_F(UserProfileManager, ProfileMessage_FromAllowedSenders_IsStoredWrittenAndForwarded_OthersRefused)
{
    Build();
    Subscribe(*mManager, *mWatcher, PARAMETER_BASE + 4, PARAMETER_BASE + 4);
    // The sender subscribes as well, so its empty record further down shows that it was left out
    // and not merely unsubscribed.
    Subscribe(*mManager, *mSender, PARAMETER_BASE + 4, PARAMETER_BASE + 4);
    const cUserProfile before = mManager->GetUserProfile(4);
    const tBytes payload = MessageBytes(Someone());
    cTraceCapture capture;

    // A unit this program is not connected to, and a short message.
    Send(4, payload, 5);
    // One byte less than a packed profile is enough to have the whole message refused; no part of
    // it is stored.
    tBytes shortPayload(payload.begin(), payload.end() - 1);
    Send(4, shortPayload);
    EXPECT_TRUE(mManager->GetUserProfile(4) == before);
    EXPECT_EQ(ReadLines(FilePath(4)), TextForm(before));
    EXPECT_TRUE(mWatcher->ReceivedWith(PARAMETER_BASE + 4).empty());
    EXPECT_TRUE(capture.Contains("profile of user 4 from connection 5 refused"));
    EXPECT_TRUE(capture.Contains("User profile message too short"));

    // The local system: stored, written and forwarded unchanged to the others.
    Send(4, payload);
    EXPECT_TRUE(mManager->GetUserProfile(4) == Someone());
    EXPECT_TRUE(WaitUntil([&] { return ReadLines(FilePath(4)) == TextForm(Someone()); }));
    ASSERT_EQ(mWatcher->ReceivedWith(PARAMETER_BASE + 4).size(), 1u);
    EXPECT_EQ(Payload(mWatcher->ReceivedWith(PARAMETER_BASE + 4)[0]), payload);
    EXPECT_TRUE(mSender->ReceivedWith(PARAMETER_BASE + 4).empty());

    // The unit this program is connected to.
    cUserProfile fromUnit = Someone();
    fromUnit.mLoginScene = 99;
    // Installed only now, so connection 5 above was judged without any check in place.
    cYKBoxIdentificationBase::SetSettingsSenderCheck(&AcceptConnectionThree);
    Send(4, MessageBytes(fromUnit), 3);
    // Read straight after Send: the stored profile is already the new one, whether or not its file
    // has been written yet.
    EXPECT_EQ(mManager->GetUserProfile(4).mLoginScene, 99);

    // Looks for the password in decimal and in hexadecimal with either letter case, over
    // everything traced since the capture began, refusals included.
    EXPECT_EQ(capture.Printed().find(std::to_string(Someone().mPassword)), std::string::npos);
    EXPECT_EQ(capture.Printed().find("CAFE1234"), std::string::npos);
    EXPECT_EQ(capture.Printed().find("cafe1234"), std::string::npos);
}

// A connection hands over every profile of the unit, most of them as stored
// already: those are not written again (each write waits for the disk, on
// the message pump), and still go on to the profiles' other holders; a
// changed one is written, and a file read back at the next start counts as
// holding what it holds. A write makes a new file, renamed over the old one.
TEST_F(UserProfileManager, AProfileItsFileHoldsAlready_IsNotWrittenAgain_AChangedOneIs)
{
    Build();
    Subscribe(*mManager, *mWatcher, PARAMETER_BASE + 4, PARAMETER_BASE + 4);
    // Returns the file's inode number, or 0 if there is no such file. As a write renames a new
    // file over the old one, a changed number means the file was written and an equal one that it
    // was left alone, which its contents could not tell.
    const auto fileNumber = [this](UWORD id) {
        struct stat status = {};
        return ::stat(FilePath(id).toLocal8Bit().constData(), &status) == 0 ? status.st_ino : ino_t(0);
    };
    const ino_t user = fileNumber(4);
    const ino_t admin = fileNumber(0);
    ASSERT_NE(user, ino_t(0));
    ASSERT_NE(admin, ino_t(0));

    Send(4, MessageBytes(mManager->GetUserProfile(4)));
    Send(0, MessageBytes(mManager->GetUserProfile(0)));
    // The unchanged profile was still forwarded.
    EXPECT_EQ(mWatcher->ReceivedWith(PARAMETER_BASE + 4).size(), 1u);
    // Going, the manager stores what still waits.
    mManager.reset();
    // Compared only after the manager is gone. While it lives, a write could still be waiting and
    // change the number later.
    EXPECT_EQ(fileNumber(4), user);
    EXPECT_EQ(fileNumber(0), admin);

    Build();
    Send(4, MessageBytes(Someone()));
    EXPECT_TRUE(WaitUntil([&] { return ReadLines(FilePath(4)) == TextForm(Someone()); }));
    const ino_t changed = fileNumber(4);
    EXPECT_NE(changed, user);
    // The same profile a second time: the manager has to remember what it wrote itself, not only
    // what it read at its start.
    Send(4, MessageBytes(Someone()));
    mManager.reset();
    EXPECT_EQ(fileNumber(4), changed);

    Build();
    // This manager has never written the file. It knows the contents from reading them at its
    // start, so the same profile again causes no write.
    Send(4, MessageBytes(Someone()));
    EXPECT_TRUE(mManager->GetUserProfile(4) == Someone());
    mManager.reset();
    EXPECT_EQ(fileNumber(4), changed);
}

// A profile a connection hands over is written off the message pump: the
// pump does not wait for the disk, and a write that fails is told from the
// file worker.
TEST_F(UserProfileManager, AProfileReceivedIsWrittenOffTheMessagePump)
{
    Build();
    // Done after Build, so that the manager starts with good files and only the later write runs
    // into the folder.
    ASSERT_TRUE(QFile::remove(FilePath(4)));
    ASSERT_TRUE(QDir().mkpath(FilePath(4))); // a folder where the file should be
    cTraceCapture capture;
    cErrorThreadLogger logger;
    // The logger is a local object, so the previous one must be back in place before the test
    // returns. The checks in between are EXPECT and not ASSERT for that reason: an early return
    // would leave the instance pointing at a destroyed logger.
    cEventLogger* const previous = cEventLogger::InstanceQuiet();
    cEventLogger::SetInstance(&logger);
    Send(4, MessageBytes(Someone()));
    // The profile is taken over in memory even though its file cannot be written.
    EXPECT_TRUE(mManager->GetUserProfile(4) == Someone());
    EXPECT_TRUE(WaitUntil([&] { return logger.Reported(); }));
    // The thread is asked for only after the wait above, since the report that sets it comes from
    // the file worker.
    EXPECT_NE(std::this_thread::get_id(), logger.Thread());
    cEventLogger::SetInstance(previous);
    EXPECT_TRUE(capture.Contains("Could not write file")) << capture.Printed();
}

TEST_F(UserProfileManager, Sync_AnswersTheStoredProfile_InvalidIDsAreTraced)
{
    Build();
    Send(6, MessageBytes(Someone()));
    // The subscriber hears user 6 under its own method, PARAMETER_BASE + 11, and gets the present
    // profile at once because it asked to sync.
    Subscribe(*mManager, *mWatcher, PARAMETER_BASE + 11, PARAMETER_BASE + 6, true);
    const std::vector<cKVNetMessage> heard = mWatcher->ReceivedWith(PARAMETER_BASE + 11);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(Payload(heard[0]), MessageBytes(Someone()));

    // A subscriber on another connection gets the profile there, the tenth
    // user's too.
    Send(9, MessageBytes(Someone()));
    cInstalledRecordingNetwork network(8);
    const std::vector<cKVNetMessage> profiles =
        SubscribeFromAnotherConnection(network.mSent, mManager->GetHandle(), PARAMETER_BASE + 11, PARAMETER_BASE + 9);
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(Payload(profiles[0]), MessageBytes(Someone()));

    cTraceCapture capture;
    // Ids run from 0 to 9, so 10 is the first invalid one. It gives a default-constructed profile
    // and an empty path, and a trace instead of a failure.
    EXPECT_TRUE(mManager->GetUserProfile(10) == cUserProfile());
    EXPECT_TRUE(cUserProfileManager::GetUserProfileFilePath(10).isEmpty());
    EXPECT_TRUE(capture.Contains("Invalid User ID 10"));
}
} // namespace UserProfileManagerTest

namespace UserProfileManagerTest
{
// A full disk, then a read-only profiles folder, on a small file system of
// the test's own: a profile that cannot be written whole is not written at
// all, and the profile stored before stays as it was.
TEST_F(UserProfileManager, OnASmallDisk_Child)
{
    // Skips in an ordinary run. The test below starts this one in a child process that has the
    // small file system.
    if (SmallFileSystem::Folder().isEmpty())
        GTEST_SKIP() << "run by UserProfileManager.FullDiskOrReadOnlyFolder_KeepsTheStoredProfile";
    ASSERT_TRUE(QDir().mkpath(mFolder));
    const QString path = FilePath(3);
    // Writes through the class function, with no manager built, so that the result of each single
    // write can be checked.
    ASSERT_TRUE(cUserProfileManager::WriteUserProfile(path, Someone()));
    const QStringList stored = ReadLines(path);
    ASSERT_EQ(stored, TextForm(Someone()));
    cUserProfile changed = Someone();
    std::strcpy(changed.mName, "FOH Engineer");
    for (const SmallFileSystem::sNoRoom& c : SmallFileSystem::NoRoomCases(mFolder))
    {
        SCOPED_TRACE(c.mWhy);
        // Brings about the condition of this case. Without it the write below could succeed, so a
        // failure ends the test.
        ASSERT_TRUE(c.mMake());
        cTraceCapture trace;
        EXPECT_FALSE(cUserProfileManager::WriteUserProfile(path, changed));
        EXPECT_TRUE(trace.Contains(path.toStdString())) << trace.Printed();
        // Compared with the first contents in each case: a failed write must not leave a shortened
        // or half-changed file behind.
        EXPECT_EQ(ReadLines(path), stored);
    }
}

TEST_F(UserProfileManager, FullDiskOrReadOnlyFolder_KeepsTheStoredProfile)
{
    // Returns a text when the child could not be run. That text becomes the reason for skipping,
    // so a machine without the means for a small file system does not count as a failure.
    const std::string notRun = SmallFileSystem::RunChild("UserProfileManager.OnASmallDisk_Child", 4 * 1024);
    if (!notRun.empty())
        GTEST_SKIP() << notRun;
}
} // namespace UserProfileManagerTest
