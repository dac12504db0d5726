/*
 * Checks how the surface preferences are loaded, saved and told over the network, with a real
 * cPreferencesManager on a router fixture and a temporary data root. A test may first write a
 * file, then calls Build, changes values with Set or LoadShow, and compares three views of the
 * result: Held for memory, Heard for what another client received and Contents for the bytes on
 * disk. The client probe is the sender in each Set, and the watcher stands for everyone else. Set
 * and LoadShow pump before they return, so their effects can be checked straight away.
 */
#include "Common/Qt/cFileLocations.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Scenes/cSceneManagerIntermediate.h"
#include "Surface/Core/UserFiles/cPreferencesManager.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTemporaryDataRoot.h"
#include "TestSupport/cTraceCapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PreferencesTesting
{
using tPrefs = cPreferencesManager;
using tValues = std::array<bool, tPrefs::cNumberOfPreferences>;

// Indexed by ePreference. In a version 3 file, entry n is on line n + 2, counted from 1: entry 2,
// true, is on the fourth line, below the version line.
constexpr tValues cDefaults = {false, false, true,  false, false, true, true,  false, false, false,
                               false, true,  false, false, false, true, false, false, false, true};

// The marker for a file that cannot be opened keeps an absent file apart from an empty one, which
// gives empty bytes.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

// Makes the folder first, because some tests write the file before any manager has run.
// ASSERT_TRUE needs a void function and leaves only this helper, so the calling test goes on after
// a failed open.
void WriteBytes(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(contents);
}

// A file of the given version line and value lines.
QByteArray FileText(const QByteArray& version, const std::vector<const char*>& lines)
{
    // Each line ends in a newline, the last one too, so a version without values gives "3\n".
    QByteArray text = version + '\n';
    for (const char* line : lines)
        text += QByteArray(line) + '\n';
    return text;
}

// Gives the text the manager is expected to write for these values: version 3 and twenty value
// lines. Comparing it with Contents covers the whole file.
QByteArray FileOf(const tValues& values)
{
    std::vector<const char*> lines;
    for (bool value : values)
        lines.push_back(value ? "true" : "false");
    return FileText("3", lines);
}

// Holds one manager at a time. The controller is built from the raw pointer in mManager, so a test
// must not call Build again once it has a controller.
class PreferencesManager : public cRouterFixture
{
protected:
    void SetUp() override
    {
        // A failure here ends SetUp, and gtest then skips the test body but still runs TearDown,
        // where resetting the null pointers does nothing.
        ASSERT_TRUE(mRoot.IsValid());
        cRouterFixture::SetUp();
        mPath = cFileLocations::PreferencesFilePath();
        mWatcher.reset(new cProbeObject("Preferences watcher", tPrefs::cNumberOfParameters));
        mClient.reset(new cProbeObject("Preferences client", tPrefs::cNumberOfParameters));
        Pump();
    }
    void TearDown() override
    {
        // The controller goes first because it was given a raw pointer to the manager. The Pump
        // after the resets runs while the router fixture is still up.
        mController.reset();
        mManager.reset();
        mWatcher.reset();
        mClient.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    // Builds the manager; the watcher and the client subscribe to every
    // parameter, without sync.
    void Build()
    {
        // Destroys the old manager before the new one is made; the reset below alone would
        // construct the new one first, and two would exist at once. A second Build thus acts as a
        // restart that reads the file as it now stands.
        mManager.reset();
        Pump();
        mManager.reset(new tPrefs());
        Pump();
        for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + tPrefs::cNumberOfParameters; ++method)
        {
            Subscribe(*mManager, *mWatcher, method, method);
            Subscribe(*mManager, *mClient, method, method);
        }
        // Drops whatever arrived during the start and the subscriptions, so Heard begins empty.
        mWatcher->ClearReceived();
        mClient->ClearReceived();
    }
    // Asks the manager value by value, so it shows memory and not the file. Needs a Build before
    // it.
    tValues Held() const
    {
        tValues values{};
        for (int preference = 0; preference < tPrefs::cNumberOfPreferences; ++preference)
            values[preference] = mManager->GetPreference(tPrefs::ePreference(preference));
        return values;
    }
    // What the watcher heard: method offset to the bytes, in order.
    std::vector<std::pair<int, std::vector<UBYTE>>> Heard() const
    {
        // For a preference the offset is its ePreference value, so a change of SceneGoOnTouch to
        // true gives {SceneGoOnTouch, {1}}. Messages pile up until the watcher is cleared.
        std::vector<std::pair<int, std::vector<UBYTE>>> heard;
        for (const cKVNetMessage& message : mWatcher->Received())
            heard.push_back({message.mMethod - PARAMETER_BASE,
                             std::vector<UBYTE>(message.Data(), message.Data() + message.mLength)});
        return heard;
    }
    void Set(UWORD method, std::vector<UBYTE> payload)
    {
        // Both probes are cleared first, so what they hold afterwards stems from this one set.
        mWatcher->ClearReceived();
        mClient->ClearReceived();
        // The client's handle is given as the sender, which lets the tests see that a change
        // reaches the watcher but does not return to its origin. An empty payload is posted with
        // length 0.
        Post(mManager->GetHandle(), method, payload.data(), int(payload.size()), mClient->GetHandle());
        Pump();
    }
    // Does not clear the probes: a caller that checks Heard must start with a cleared watcher.
    // Returns true when the manager takes the file and false when it refuses it.
    bool LoadShow(const QByteArray& text)
    {
        // The stream works through a pointer to a changeable array, so it needs a copy that
        // outlives it.
        QByteArray copy = text;
        QTextStream stream(&copy);
        const bool taken = mManager->LoadFromShowFile(stream);
        Pump();
        return taken;
    }

    // Constructed before SetUp runs and, as the first member here, destroyed after the others.
    cTemporaryDataRoot mRoot;
    QString mPath;
    std::unique_ptr<cProbeObject> mWatcher;
    std::unique_ptr<cProbeObject> mClient;
    std::unique_ptr<tPrefs> mManager;
    std::unique_ptr<cSceneManagerIntermediate> mController;
};

TEST_F(PreferencesManager, FirstStartWritesTheDefaultsAndALinkingClientReceivesThem)
{
    Build();
    EXPECT_EQ(Held(), cDefaults);
    EXPECT_EQ(Contents(mPath), FileOf(cDefaults));
    // The same text spelled out, so that a mistake in FileOf cannot hide a change of the file
    // format.
    EXPECT_EQ(Contents(mPath),
              "3\nfalse\nfalse\ntrue\nfalse\nfalse\ntrue\ntrue\nfalse\nfalse\nfalse\nfalse\ntrue\nfalse\nfalse\nfalse\n"
              "true\nfalse\nfalse\nfalse\ntrue\n");

    // This probe subscribes with sync, unlike the two in Build, so it gets the current values
    // without any change being made.
    cProbeObject linking("Preferences linking client", tPrefs::cNumberOfPreferences);
    Pump();
    for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + tPrefs::cNumberOfPreferences; ++method)
        Subscribe(*mManager, linking, method, method, true);
    // Each link is also answered with the delete-list request; only the values count here.
    std::vector<cKVNetMessage> values;
    for (const cKVNetMessage& message : linking.Received())
        if (message.mMethod >= PARAMETER_BASE)
            values.push_back(message);
    // The subscriptions were made in preference order and the answers are expected in it:
    // values[2] has method PARAMETER_BASE + 2 and the single byte 1.
    ASSERT_EQ(values.size(), size_t(tPrefs::cNumberOfPreferences));
    for (int preference = 0; preference < tPrefs::cNumberOfPreferences; ++preference)
    {
        const cKVNetMessage& message = values[preference];
        EXPECT_EQ(message.mMethod, PARAMETER_BASE + preference);
        ASSERT_EQ(message.mLength, 1);
        EXPECT_EQ(message.GetDataBufferUBYTE(0), cDefaults[preference] ? 1 : 0) << preference;
    }
}

TEST_F(PreferencesManager, AVersionThreeFileIsReadAtStartAndTrueIsCaseSensitive)
{
    // Each value is the opposite of its default, so none can pass by simply staying at the
    // default.
    tValues values = cDefaults;
    for (bool& value : values)
        value = !value;
    WriteBytes(mPath, FileOf(values));
    Build();
    EXPECT_EQ(Held(), values);

    // "True" is not "true".
    QByteArray text = FileOf(values);
    // The true lines now read as false, yet the file is still sound, with the right version and
    // twenty lines. Had it counted as damaged, defaults such as entry 2 would be true.
    text.replace("true", "True");
    WriteBytes(mPath, text);
    Build();
    EXPECT_EQ(Held(), tValues{});
    EXPECT_EQ(Contents(mPath), text) << "a sound file is not rewritten at start";
}

// Older files from a show: only the preferences their lines hold change, the
// recall confirmation follows the store confirmation, and each change is told.
TEST_F(PreferencesManager, OlderVersionsSetOnlyTheirPreferences)
{
    // The starting state of each case: a preference without a line stays true, and one set to
    // false stands out.
    tValues allTrue;
    allTrue.fill(true);
    WriteBytes(mPath, FileOf(allTrue));
    struct sCase
    {
        const char* mName;
        QByteArray mText;
        tValues mExpected;
    };
    std::vector<const char*> version1(16, "false");
    version1[7] = "true"; // scene store confirmation
    std::vector<const char*> version2(18, "false");
    version2[13] = "true"; // the fourteenth: surface controls disabled
    tValues afterVersion1{};
    // Line index 7 makes the store confirmation true and the recall confirmation takes the same
    // value. The other three have no line in version 1 and keep their earlier true.
    for (int kept : {tPrefs::SceneStoreConifmration, tPrefs::SceneRecallConifmration, tPrefs::SceneDisplayLastRecalled,
                     tPrefs::SceneDisableSurfaceControls, tPrefs::SceneImportConfirmation})
        afterVersion1[kept] = true;
    tValues afterVersion2{};
    // True from its own line, whereas the import confirmation has no line in version 2 and merely
    // stays true. The recall confirmation turns false with the store confirmation.
    afterVersion2[tPrefs::SceneDisableSurfaceControls] = true;
    afterVersion2[tPrefs::SceneImportConfirmation] = true;
    // 258 is 256 + 2, so its low eight bits give version 2 and the same result as the case before
    // it.
    const sCase cases[] = {
        {"version 1", FileText("1", version1), afterVersion1},
        {"version 2", FileText("2", version2), afterVersion2},
        // The version is the low eight bits of the number.
        {"version 258", FileText("258", version2), afterVersion2},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // The case before left its own values in the file and the manager, so both are set up
        // again.
        WriteBytes(mPath, FileOf(allTrue));
        Build();
        ASSERT_EQ(Held(), allTrue);
        EXPECT_TRUE(LoadShow(c.mText));
        EXPECT_EQ(Held(), c.mExpected);
        EXPECT_EQ(Contents(mPath), FileOf(c.mExpected));
        // Only changes are told: version 1 turns 15 preferences false and version 2 turns 18, and
        // those that stay true are not sent.
        std::vector<std::pair<int, std::vector<UBYTE>>> expectedHeard;
        for (int preference = 0; preference < tPrefs::cNumberOfPreferences; ++preference)
        {
            if (!c.mExpected[preference])
                expectedHeard.push_back({preference, {0}});
        }
        std::vector<std::pair<int, std::vector<UBYTE>>> heard = Heard();
        // The order of the messages is not checked; sorting brings them into the rising order of
        // expectedHeard.
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, expectedHeard);
    }
}

// Version 1 with store confirmation "false" still carries it into the recall confirmation.
TEST_F(PreferencesManager, VersionOneCarriesTheStoreConfirmationIntoTheRecallConfirmation)
{
    Build();
    // Makes the recall confirmation differ from the store confirmation, which is false by default.
    // Otherwise the carried false would change nothing and Heard would be empty.
    Set(tPrefs::Method(tPrefs::SceneRecallConifmration), {1});
    mWatcher->ClearReceived();
    std::vector<const char*> version1;
    for (int line = 0; line < 16; ++line)
        version1.push_back(cDefaults[line < 8 ? line : line < 12 ? line + 2 : line + 4] ? "true" : "false");
    EXPECT_TRUE(LoadShow(FileText("1", version1)));
    EXPECT_EQ(Held(), cDefaults);
    EXPECT_EQ(Heard(), (std::vector<std::pair<int, std::vector<UBYTE>>>{{tPrefs::SceneRecallConifmration, {0}}}));
}

// A damaged own file gives the defaults, told to nobody, with a trace, and is
// rewritten; the damaged file is kept whole beside it, and of a file of the
// current version the values before the damage are kept.
TEST_F(PreferencesManager, DamagedFilesGiveTheDefaults)
{
    tValues allTrue;
    allTrue.fill(true);
    std::vector<const char*> nineteen(19, "true");
    std::vector<const char*> seventeen(17, "true");
    std::vector<const char*> longLine(20, "true");
    const QByteArray tooLong(100000, 't');
    // Stores only a pointer, so tooLong must live until FileText has copied the characters.
    longLine[5] = tooLong.constData();
    struct sCase
    {
        const char* mName;
        QByteArray mText;
        // The leading preferences the file's values are kept for.
        int mKept;
    };
    // With version 3, 19 good lines keep 19 values and leave the last at its default, and the
    // overlong sixth line keeps the five before it. A short version 2 file keeps nothing. 256 has
    // zero in its low eight bits and fails like version 0.
    const sCase cases[] = {
        {"version 4", FileText("4", std::vector<const char*>(20, "true")), 0},
        {"version 0", FileText("0", std::vector<const char*>(20, "true")), 0},
        {"version 256", FileText("256", std::vector<const char*>(20, "true")), 0},
        {"not a number", FileText("abc", std::vector<const char*>(20, "true")), 0},
        {"empty", "", 0},
        {"version only", "3\n", 0},
        {"version 3, 19 lines", FileText("3", nineteen), 19},
        {"version 2, 17 lines", FileText("2", seventeen), 0},
        {"a line too long", FileText("3", longLine), 5},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // At start.
        QFile::remove(mPath + ".refused");
        WriteBytes(mPath, c.mText);
        {
            cTraceCapture trace;
            Build();
            EXPECT_TRUE(trace.Logged("Saved preferences file invalid or missing. Resetting."));
            EXPECT_TRUE(trace.Contains("kept whole as"));
        }
        tValues kept = cDefaults;
        // The values in these files are true up to the damage, so a count of 5 means preferences 0
        // to 4 are true and the rest are defaults.
        for (int preference = 0; preference < c.mKept; ++preference)
            kept[preference] = true;
        EXPECT_EQ(Held(), kept);
        EXPECT_EQ(Contents(mPath), FileOf(kept));
        EXPECT_EQ(Contents(mPath + ".refused"), c.mText);
        Build();
        EXPECT_EQ(Held(), kept) << "the file written in its place is read back";

        // Read again while clients listen: nobody is told.
        Set(tPrefs::Method(tPrefs::IOFullscreen), {1});
        mWatcher->ClearReceived();
        QByteArray copy = c.mText;
        QTextStream stream(&copy);
        // Unlike the start, a failed ReadFile keeps none of the leading values: even the 19-line
        // file ends in the plain defaults, both held and written.
        EXPECT_FALSE(mManager->ReadFile(stream));
        Pump();
        EXPECT_EQ(Held(), cDefaults);
        EXPECT_TRUE(Heard().empty());
        EXPECT_EQ(Contents(mPath), FileOf(cDefaults));

        // From a show: refused whole, nothing changes.
        WriteBytes(mPath, FileOf(allTrue));
        Build();
        {
            cTraceCapture trace;
            EXPECT_FALSE(LoadShow(c.mText));
            EXPECT_TRUE(trace.Contains("refused"));
        }
        EXPECT_EQ(Held(), allTrue);
        EXPECT_TRUE(Heard().empty());
        EXPECT_EQ(Contents(mPath), FileOf(allTrue));
    }
}

TEST_F(PreferencesManager, SetsAreStoredWrittenAndRelayedOnlyWhenTheyChange)
{
    Build();
    const UWORD goOnTouch = tPrefs::Method(tPrefs::SceneGoOnTouch);

    // The same value: nothing sent, the file untouched.
    WriteBytes(mPath, "marker");
    // The marker did not come from the manager, so a save would replace it. SceneGoOnTouch is
    // false by default, which makes 0 no change.
    Set(goOnTouch, {0});
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(mClient->Received().empty());
    EXPECT_EQ(Contents(mPath), "marker");

    // A change: stored, the whole file rewritten, relayed to the others only.
    Set(goOnTouch, {1});
    EXPECT_TRUE(mManager->GetPreference(tPrefs::SceneGoOnTouch));
    EXPECT_EQ(Heard(), (std::vector<std::pair<int, std::vector<UBYTE>>>{{tPrefs::SceneGoOnTouch, {1}}}));
    EXPECT_TRUE(mClient->Received().empty());
    tValues expected = cDefaults;
    expected[tPrefs::SceneGoOnTouch] = true;
    EXPECT_EQ(Contents(mPath), FileOf(expected));
    EXPECT_FALSE(QFileInfo(mPath).dir().entryList(QDir::Files).size() > 1) << "no temporary file left";

    // Bad payloads are refused with a trace.
    for (const std::vector<UBYTE>& payload : {std::vector<UBYTE>{}, std::vector<UBYTE>{2}, std::vector<UBYTE>{0xFF}})
    {
        cTraceCapture trace;
        // No byte, 2 and 0xFF are each turned down, leaving the stored true, the file and the
        // watcher as they were.
        Set(goOnTouch, payload);
        EXPECT_TRUE(trace.Contains("refused") || trace.Contains("ignored"));
        EXPECT_TRUE(Heard().empty());
        EXPECT_TRUE(mManager->GetPreference(tPrefs::SceneGoOnTouch));
    }
    EXPECT_EQ(Contents(mPath), FileOf(expected));
}

// The preferences folder cannot be made: the change still holds and is told,
// and the failure is traced.
TEST_F(PreferencesManager, AnUnwritableFolderIsTracedAndTheValuesStay)
{
    const QString folder = QDir(cFileLocations::PreferencesDirectory()).absolutePath();
    // A plain file takes the folder's name, so the folder cannot be made. This has to come before
    // Build, which would otherwise find the path free.
    WriteBytes(folder, "a file where the folder should be");
    {
        cTraceCapture trace;
        Build();
        EXPECT_TRUE(trace.Contains("Unable to create path"));
    }
    EXPECT_EQ(Held(), cDefaults);
    // A new capture, so the trace must come from the set and not from the start.
    cTraceCapture trace;
    Set(tPrefs::Method(tPrefs::IOAssignMode), {1});
    EXPECT_TRUE(trace.Contains("Unable to create path"));
    EXPECT_TRUE(mManager->GetPreference(tPrefs::IOAssignMode));
    EXPECT_EQ(Heard().size(), 1u);
    EXPECT_EQ(Contents(folder), "a file where the folder should be");
}

// The scene controller holds the real object: a preference set on the network
// reaches its key gate and its followed preferences.
TEST_F(PreferencesManager, ChangesReachTheSceneController)
{
    Build();
    mController.reset(new cSceneManagerIntermediate(nullptr, nullptr, mManager.get()));
    for (int i = 0; i < 5; ++i)
        Pump();
    EXPECT_TRUE(mController->GetAutoIncrement()) << "the default reaches the controller";
    EXPECT_FALSE(mController->GetAutoUpdate());

    // Moves auto update and auto increment away from the values just checked, so the controller
    // has to follow later changes and not only the first state.
    Set(tPrefs::Method(tPrefs::SceneAutoUpdate), {1});
    Set(tPrefs::Method(tPrefs::SceneAutoIncrement), {0});
    Set(tPrefs::Method(tPrefs::SceneMoveCurrentWithEmbedded), {1});
    EXPECT_TRUE(mController->GetAutoUpdate());
    EXPECT_FALSE(mController->GetAutoIncrement());
    EXPECT_TRUE(mController->GetMoveCurrentWithEmbedded());

    // Disabled surface controls: the Go key is refused and the client told.
    Set(tPrefs::Method(tPrefs::SceneDisableSurfaceControls), {1});
    const UBYTE press = 1;
    Post(mController->GetHandle(), cSceneManagerIntermediate::Method(cSceneManagerIntermediate::NEXT_KEY_PARAMETER),
         &press, 1);
    Pump();
    // Set cleared the client before the key press, so the one blocked message found here belongs
    // to that press.
    const std::vector<cKVNetMessage> blocked = mClient->ReceivedWith(tPrefs::cControlBlockedMethod);
    ASSERT_EQ(blocked.size(), 1u);
    EXPECT_EQ(blocked[0].mLength, 0);
    EXPECT_EQ(mController->GetGoSceneIndex(), 0);

    // Set also clears the earlier blocked message, so an empty result after the same key press
    // shows that the gate is open again.
    Set(tPrefs::Method(tPrefs::SceneDisableSurfaceControls), {0});
    Post(mController->GetHandle(), cSceneManagerIntermediate::Method(cSceneManagerIntermediate::NEXT_KEY_PARAMETER),
         &press, 1);
    Pump();
    EXPECT_TRUE(mClient->ReceivedWith(tPrefs::cControlBlockedMethod).empty());

    // The confirmations the controller asks at each key press.
    Set(tPrefs::Method(tPrefs::SceneStoreConifmration), {1});
    Set(tPrefs::Method(tPrefs::SceneRecallConifmration), {1});
    // Reads the manager directly instead of through messages, so the values must already be
    // current when asked.
    const iSceneControllerPreferences& asked = *mManager->GetSceneControllerPreferences();
    EXPECT_TRUE(asked.GetSceneStoreConfirmation());
    EXPECT_TRUE(asked.GetSceneRecallConfirmation());
    EXPECT_FALSE(asked.GetDisableSurfaceControls());
}
} // namespace PreferencesTesting
