/*
 * Drives the section that stores and recalls 501 scenes for each of two sides, engine and surface,
 * one request per side at a time. A fake controller stands in for the scene managers: the
 * section's fetches and hand-overs wait in its queues until a test answers them, and an answer
 * makes the section issue its next request. A store is finished only after the Qt event loop has
 * run, and its packed files are then taken from the section and written by the test. A recall
 * finishes inside an acknowledgement. Failures, busy sides and a missing controller are staged
 * through the fake's flags and queues.
 */
#include "Surface/Core/ShowManagement/cSceneArchiverRestorer.h"

#include "TestSupport/cTraceCapture.h"

#include "Common/Archive/cArchiveManager.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneStorage.h"
#include "ZEMCommon/Scenes/cSurfaceScene.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

namespace SceneArchiverRestorerTests
{
constexpr UWORD cCurrent = cSceneArchiverRestorer::cCurrentSettingsScene;
// The values also index the fake's per-side arrays, so they must stay 0 and 1.
enum eSide
{
    eEngine = 0,
    eSurfaceSide = 1,
};

// A scene that says which side and number it is.
template<class tScene>
std::unique_ptr<tScene> MakeScene(int side, UWORD number)
{
    auto scene = std::make_unique<tScene>();
    const std::string name = (side == eEngine ? "E" : "S") + std::to_string(number);
    scene->mHeader.SetName(name.c_str());
    // Name and data both depend on side and number, so a scene that lands in the wrong slot cannot
    // compare equal. Surface scene 300 is named "S300" and holds the bytes 1, 1, 44, 0x5A, as 300
    // is 256 + 44.
    const UBYTE status[4] = {UBYTE(side), UBYTE(number >> 8), UBYTE(number), 0x5A};
    scene->mData.AddRecord("Probe", status, sizeof(status));
    return scene;
}

// The controller and both scene managers: requests and hand-overs queue up
// until the test delivers them.
class cFakeSceneController : public iShowSceneController
{
public:
    // Starts with 500 numbered scenes and the current settings on each side, so a plain store
    // meets no empty slot.
    cFakeSceneController()
    {
        for (UWORD number = 0; number < cSceneArchiverRestorer::cScenesPerSide; ++number)
            AddScenes(number);
        AddScenes(cCurrent);
    }
    void AddScenes(UWORD number)
    {
        mEngineScenes[number] = Original(eEngine, number);
        mSurfaceScenes[number] = Original(eSurfaceSide, number);
    }
    // The managers keep their scenes as scene-file bytes.
    static QByteArray Bytes(const cScene& scene)
    {
        // Going through the scene file format lets the tests compare whole scenes as byte arrays.
        QByteArray bytes;
        EXPECT_TRUE(SceneFile::WriteScene(scene, bytes));
        return bytes;
    }
    // Made once for every test.
    static QByteArray Original(int side, UWORD number)
    {
        // The cache is static and shared by the fakes of all tests, so a scene is built and
        // written just once. Callers get a QByteArray by value; changing or clearing theirs does
        // not touch the cached bytes.
        static std::map<std::pair<int, UWORD>, QByteArray> originals;
        QByteArray& bytes = originals[{side, number}];
        if (bytes.isEmpty())
            bytes = side == eEngine ? Bytes(*MakeScene<cDedodUriScene>(side, number))
                                    : Bytes(*MakeScene<cSurfaceScene>(side, number));
        return bytes;
    }
    std::string EngineSceneName(UWORD number) const
    {
        // Bytes that do not read as a scene give a placeholder name, so a slot left unfilled fails
        // a name comparison without a crash. at() throws for a number outside the set made at
        // construction.
        cDedodUriScene scene;
        return SceneFile::ReadScene(mEngineScenes.at(number), scene) ? scene.mHeader.mName : "<none>";
    }

    bool RegisterSceneSection(cSceneArchiverRestorer* section) override
    {
        // This is the sole place that sets mSection, so a section that has finished signs off by
        // registering null. With mPresent off the call is refused and the stored pointer stays as
        // it was.
        if (!mPresent)
            return false;
        mSection = section;
        return true;
    }
    bool PostGetDedodUriScene(UWORD scene) override { return Get(eEngine, scene); }
    bool PostGetSurfaceScene(UWORD scene) override { return Get(eSurfaceSide, scene); }
    bool Get(int side, UWORD scene)
    {
        // A refused request leaves no entry in the queue, so the section itself must ask again. An
        // accepted one is just queued: the answer does not come from within this call.
        if (mBusy[side])
            return false;
        mGets.push_back({side, scene});
        return true;
    }
    const cDedodUriScene* GetFetchedDedodUriScene() const override { return &mFetchedEngine; }
    const cSurfaceScene* GetFetchedSurfaceScene() const override { return &mFetchedSurface; }
    bool SetDedodUriScene(UWORD scene, const cDedodUriScene& value) override
    {
        if (mBusy[eEngine])
            return false;
        // The queue keeps its own copy, so it does not depend on the caller's scene object living
        // on or staying unchanged until the acknowledgement.
        auto copy = std::make_unique<cDedodUriScene>();
        copy->Copy(value);
        mEngineSets.push_back({scene, std::move(copy)});
        // mHanded is a running log of both sides and is not shortened by acknowledgements, which
        // makes it the record for checks on order and count.
        mHanded.push_back({eEngine, scene});
        return true;
    }
    bool SetSurfaceScene(UWORD scene, const cSurfaceScene& value) override
    {
        if (mBusy[eSurfaceSide])
            return false;
        auto copy = std::make_unique<cSurfaceScene>();
        copy->Copy(value);
        mSurfaceSets.push_back({scene, std::move(copy)});
        mHanded.push_back({eSurfaceSide, scene});
        return true;
    }
    void RecallCurrentSettings() override { ++mCurrentRecalls; }

    // Answers the oldest fetch of a side; false when none is waiting.
    bool DeliverGet(int side)
    {
        for (auto it = mGets.begin(); it != mGets.end(); ++it)
            if (it->first == side)
            {
                // The number is copied and the entry erased before the section is called, because
                // its reply can be a new request that goes into this same queue and invalidates
                // the iterator. The loop returns straight afterwards for the same reason.
                const UWORD number = it->second;
                mGets.erase(it);
                mRequested[side].push_back(number);
                // A scene the manager does not hold is an empty one.
                const QByteArray& held = side == eEngine ? mEngineScenes.at(number) : mSurfaceScenes.at(number);
                // An empty or unreadable slot resets the shared fetch object, as otherwise the
                // previous scene would be delivered again under this number.
                if (side == eEngine && (held.isEmpty() || !SceneFile::ReadScene(held, mFetchedEngine)))
                    mFetchedEngine.Reset();
                if (side == eSurfaceSide && (held.isEmpty() || !SceneFile::ReadScene(held, mFetchedSurface)))
                    mFetchedSurface.Reset();
                // Once the section has signed off, a late answer is still taken off the queue but
                // reaches nobody.
                if (mSection)
                    side == eEngine ? mSection->DedodUriSceneReceived() : mSection->SurfaceSceneReceived();
                return true;
            }
        return false;
    }
    // Stores the oldest hand-over of a side and acknowledges it.
    bool AcknowledgeSet(int side)
    {
        // Storing as bytes turns an empty scene into the written form of an empty scene, not into
        // an empty array. The entry is popped before the callback, which may hand over the next
        // scene and add it to the queue.
        if (side == eEngine && !mEngineSets.empty())
        {
            mEngineScenes[mEngineSets.front().first] = Bytes(*mEngineSets.front().second);
            mEngineSets.pop_front();
            if (mSection)
                mSection->DedodUriSceneSet();
            return true;
        }
        if (side == eSurfaceSide && !mSurfaceSets.empty())
        {
            mSurfaceScenes[mSurfaceSets.front().first] = Bytes(*mSurfaceSets.front().second);
            mSurfaceSets.pop_front();
            if (mSection)
                mSection->SurfaceSceneSet();
            return true;
        }
        return false;
    }
    void DeliverAllGets()
    {
        // Each answer can bring a new request, so this runs until the section stops asking. The
        // engine side is tried first on each pass, so the surface is served only when no engine
        // request waits.
        while (DeliverGet(eEngine) || DeliverGet(eSurfaceSide))
        {
        }
    }
    void AcknowledgeAll()
    {
        // Takes engine hand-overs first as long as there are any, then one from the surface, and
        // tries the engine again after it.
        while (AcknowledgeSet(eEngine) || AcknowledgeSet(eSurfaceSide))
        {
        }
    }
    void ForgetScenes()
    {
        // Clears the contents but keeps the keys, so lookups by number still work and a slot that
        // the recall does not fill can be told from its original.
        for (auto& scene : mEngineScenes)
            scene.second.clear();
        for (auto& scene : mSurfaceScenes)
            scene.second.clear();
    }
    bool HoldsOriginalScenes() const
    {
        for (const auto& scene : mEngineScenes)
            if (scene.second != Original(eEngine, scene.first))
                return false;
        for (const auto& scene : mSurfaceScenes)
            if (scene.second != Original(eSurfaceSide, scene.first))
                return false;
        return true;
    }

    bool mPresent = true;
    // A busy proxy refuses every request of its side.
    bool mBusy[2] = {false, false};
    cSceneArchiverRestorer* mSection = nullptr;
    std::map<UWORD, QByteArray> mEngineScenes;
    std::map<UWORD, QByteArray> mSurfaceScenes;
    std::deque<std::pair<int, UWORD>> mGets;
    // Filled when a fetch is answered, not when it is posted, so an outstanding request is not in
    // it yet.
    std::vector<UWORD> mRequested[2];
    cDedodUriScene mFetchedEngine;
    cSurfaceScene mFetchedSurface;
    std::deque<std::pair<UWORD, std::unique_ptr<cDedodUriScene>>> mEngineSets;
    std::deque<std::pair<UWORD, std::unique_ptr<cSurfaceScene>>> mSurfaceSets;
    std::vector<std::pair<int, UWORD>> mHanded;
    int mCurrentRecalls = 0;
};

// Each test has its own folder, fake and section. The set of packed files used by the recall tests
// is stored once for the suite and shared, so a test must not change those files in place.
class SceneSection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mFolder.isValid());
        mShow = QDir(mFolder.filePath("Show"));
        ASSERT_TRUE(QDir().mkpath(mShow.absolutePath()));
    }
    QString Scenes() const { return mShow.absoluteFilePath("Scenes"); }
    QStringList ScenesFiles(const QString& filter) const
    {
        // System and hidden entries are listed too, so stray files of an unusual kind would also
        // show in the counts.
        return QDir(Scenes()).entryList(QStringList(filter), QDir::Files | QDir::System | QDir::Hidden);
    }
    // The packed files a store holds, written where the show's archive
    // places them.
    static void WriteHeld(cSceneArchiverRestorer& section)
    {
        // Taking the files moves the packed data out of the section, and head and data together
        // make up one file. A failed assertion leaves only this helper, so callers that depend on
        // the result count the files afterwards.
        cArchiveManager::tHeldFiles held;
        section.TakeHeldFiles(held);
        for (const auto& file : held)
        {
            QFile out(file.first);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            ASSERT_EQ(out.write(file.second.mHead + file.second.mData),
                      file.second.mHead.size() + file.second.mData.size());
        }
    }
    // A show's "Scenes" folder stored once for the tests that recall it.
    static void SetUpTestSuite()
    {
        // Uses a fake and a section of its own, as the fixture's members do not exist yet at this
        // point.
        sStored = new QTemporaryDir;
        cFakeSceneController controller;
        cSceneArchiverRestorer section(controller);
        section.Archive(QDir(sStored->path()));
        controller.DeliverAllGets();
        QCoreApplication::processEvents();
        ASSERT_TRUE(section.IsArchiveDone());
        WriteHeld(section);
    }
    static void TearDownTestSuite()
    {
        delete sStored;
        sStored = nullptr;
    }
    void CopyStored()
    {
        // The folder must be empty first: neither a link nor a QFile copy replaces a file that is
        // already there.
        QDir(Scenes()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Scenes()));
        const QString stored = sStored->filePath("Scenes");
        // Linked where the file system allows, else copied: a recall only
        // reads the stored archives and removes each one it unpacked, and a
        // link makes no new file (a thousand new files a copy cost the file
        // system most of these cases' time).
        for (const QString& name : QDir(stored).entryList(QDir::Files))
        {
            const QByteArray from = QFile::encodeName(stored + "/" + name);
            const QByteArray to = QFile::encodeName(Scenes() + "/" + name);
            if (::link(from.constData(), to.constData()) != 0)
                ASSERT_TRUE(QFile::copy(stored + "/" + name, Scenes() + "/" + name));
        }
        // Two sides of 501 scenes each.
        ASSERT_EQ(ScenesFiles("*.tar.gz").size(), 1002);
    }
    // A whole store: every fetch answered, every compression run.
    void StoreAll()
    {
        mSection.Archive(mShow);
        mController.DeliverAllGets();
        // Packing reports back through the event loop; without this call the store would not count
        // as done.
        QCoreApplication::processEvents();
        ASSERT_TRUE(mSection.IsArchiveDone());
        WriteHeld(mSection);
    }
    void RestoreAll()
    {
        // Forgetting first means that whatever the fake holds afterwards came from the recall.
        // Success is not asserted here, because the failure tests use this helper too.
        mController.ForgetScenes();
        mSection.Restore(mShow, 8);
        mController.AcknowledgeAll();
    }

    static QTemporaryDir* sStored;
    QTemporaryDir mFolder;
    QDir mShow;
    cFakeSceneController mController;
    // Declared after the controller it refers to, so it is built after it and destroyed before it.
    cSceneArchiverRestorer mSection{mController};
};

QTemporaryDir* SceneSection::sStored = nullptr;

TEST_F(SceneSection, FileNames)
{
    // File numbers count from one and have three digits, so scene 499 becomes 500. The current
    // settings are the exception: 65535 is used as it stands.
    EXPECT_EQ(cSceneArchiverRestorer::SceneFileName("DedodUri", 0), "DedodUriScene001.dat");
    EXPECT_EQ(cSceneArchiverRestorer::SceneFileName("Surface", 499), "SurfaceScene500.dat");
    EXPECT_EQ(cSceneArchiverRestorer::SceneFileName("Surface", cCurrent), "SurfaceScene65535.dat");
    // Archive comes first because the path asked for next lies in the folder of the show being
    // stored.
    mSection.Archive(mShow);
    EXPECT_EQ(mSection.GetDedodUriSceneFileName(9), Scenes() + "/DedodUriScene010.dat");
}

TEST_F(SceneSection, Store_FetchesInOrderAndPacksEveryScene)
{
    EXPECT_EQ(mSection.GetProgressStepCount(), 1002);
    mSection.Archive(mShow);
    // The step figures fit a count from 1 to 500 per side: 1 + 1 at the start, 500 + 1 when the
    // engine is through and 500 + 500 at the end. The fetching thus ends at 1000 and not at the
    // full 1002.
    EXPECT_EQ(mSection.GetArchiveStepsDone(), 2);
    // One request per side outstanding, the current settings first.
    ASSERT_EQ(mController.mGets.size(), 2u);
    // The engine side finishes first: still registered until the surface does.
    while (mController.DeliverGet(eEngine))
        EXPECT_LE(mController.mGets.size(), 2u);
    EXPECT_EQ(mController.mSection, &mSection);
    EXPECT_EQ(mSection.GetArchiveStepsDone(), 501);
    mController.DeliverAllGets();
    EXPECT_EQ(mController.mSection, nullptr);
    EXPECT_EQ(mSection.GetArchiveStepsDone(), 1000);
    for (int side : {eEngine, eSurfaceSide})
    {
        // The current settings come first, so scene n stands at index n + 1.
        ASSERT_EQ(mController.mRequested[side].size(), 501u);
        EXPECT_EQ(mController.mRequested[side].front(), cCurrent);
        for (UWORD number = 0; number < 500; ++number)
            EXPECT_EQ(mController.mRequested[side][number + 1], number);
    }
    // Packing runs on the compressor's thread: not done before.
    EXPECT_FALSE(mSection.IsArchiveDone());
    QCoreApplication::processEvents();
    EXPECT_TRUE(mSection.IsArchiveDone());
    EXPECT_EQ(mSection.GetArchiveFailure(), eSectionFailure::eNone);
    // The packed files are held for the show's archive, not written alone.
    EXPECT_TRUE(ScenesFiles("*.tar.gz").isEmpty());
    // The count goes from 0 to 1002 through this call alone.
    WriteHeld(mSection);
    EXPECT_EQ(ScenesFiles("*.tar.gz").size(), 1002);
    EXPECT_TRUE(ScenesFiles("*.dat").isEmpty());
    EXPECT_EQ(cArchiveManager::GetFileList(Scenes() + "/SurfaceScene65535.tar.gz"),
              QStringList("SurfaceScene65535.dat"));
}

TEST_F(SceneSection, Recall_BringsBackEveryScene_CurrentSettingsLast)
{
    CopyStored();
    // Some scenes as plain files: read the same way.
    for (const char* name : {"DedodUriScene001", "SurfaceScene007", "DedodUriScene65535"})
    {
        const QString packed = Scenes() + "/" + name + ".tar.gz";
        // Unpacks the scene beside its archive and then removes the archive, so the section finds
        // just the .dat file. The three names cover both sides and the current settings.
        ASSERT_TRUE(cArchiveManager::Extract(packed, Scenes()));
        ASSERT_TRUE(QFile::remove(packed));
    }
    mController.ForgetScenes();
    mSection.Restore(mShow, 8);
    EXPECT_FALSE(mSection.IsRestoreDone());
    // The engine side goes all the way first: it waits at 500 and nothing
    // more is handed over until the surface catches up.
    while (mController.AcknowledgeSet(eEngine))
    {
    }
    // The engine's 500 acknowledgements are counted while the surface has none. Its current
    // settings are held back because surface scenes are still outstanding.
    EXPECT_EQ(mSection.GetRestoreStepsDone(), 500);
    const size_t handed = mController.mHanded.size();
    EXPECT_EQ(handed, 501u) << "engine 0 to 499 and surface 0";
    EXPECT_EQ(mController.mHanded.back(), std::make_pair(int(eEngine), UWORD(499)));
    // Each acknowledgement brings one more surface scene, 1 to 499. The one for scene 499 releases
    // both current settings in a single step, so the total is 501 + 499 + 2 = 1002.
    while (mController.mSurfaceSets.size() && mController.mHanded.back().second != cCurrent)
        mController.AcknowledgeSet(eSurfaceSide);
    EXPECT_GT(mController.mHanded.size(), handed);
    // Both current-settings scenes go together, after every other.
    const auto& all = mController.mHanded;
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[all.size() - 2], std::make_pair(int(eEngine), cCurrent));
    EXPECT_EQ(all[all.size() - 1], std::make_pair(int(eSurfaceSide), cCurrent));
    EXPECT_EQ(all.size(), 1002u);
    EXPECT_EQ(mSection.GetRestoreStepsDone(), 1002);
    // The steps already read 1002, yet the recall is not over: the current settings may be applied
    // only after a side has confirmed them.
    EXPECT_EQ(mController.mCurrentRecalls, 0);

    // The first acknowledgement finishes; the second changes nothing.
    mController.AcknowledgeSet(eEngine);
    EXPECT_TRUE(mSection.IsRestoreDone());
    EXPECT_EQ(mController.mCurrentRecalls, 1);
    EXPECT_EQ(mController.mSection, nullptr);
    // The section has signed off by now, so this just lets the fake store the surface's current
    // settings. Without it the comparison with the original scenes would fail.
    mController.AcknowledgeSet(eSurfaceSide);
    EXPECT_EQ(mController.mCurrentRecalls, 1);
    EXPECT_EQ(mSection.GetRestoreFailure(), eSectionFailure::eNone);
    EXPECT_TRUE(mController.HoldsOriginalScenes());
    EXPECT_TRUE(QDir(Scenes()).entryList(QDir::Files).isEmpty()) << "every scene file is taken as it is read";
}

// A show as most are: a few scenes stored on each side, runs of empty slots
// between and after them. Stored and recalled, it comes back as it was: each
// stored scene whole, each empty slot empty, every file in the show packed.
TEST_F(SceneSection, MostlyEmptyShow_StoredAndRecalled_ComesBackAsItWas)
{
    // Covers the first and last slots, two neighbouring pairs and a scene on its own, so runs of
    // empty slots of different lengths lie between them.
    const std::set<UWORD> stored = {0, 1, 7, 8, 250, 499};
    for (UWORD number = 0; number < cSceneArchiverRestorer::cScenesPerSide; ++number)
        if (!stored.count(number))
        {
            mController.mEngineScenes[number].clear();
            mController.mSurfaceScenes[number].clear();
        }
    // Scene 8 of the engine bears scene 7's name, with other data.
    auto named = MakeScene<cDedodUriScene>(eEngine, 7);
    // Scenes 7 and 8 share the name and the first record and differ only in this extra one. If a
    // store took them for the same scene by their header, scene 8 would come back wrong.
    const UBYTE other[2] = {0xA5, 8};
    named->mData.AddRecord("Other", other, sizeof(other));
    const QByteArray eight = cFakeSceneController::Bytes(*named);
    mController.mEngineScenes[8] = eight;
    StoreAll();
    EXPECT_EQ(mSection.GetArchiveFailure(), eSectionFailure::eNone);
    EXPECT_EQ(ScenesFiles("*.tar.gz").size(), 1002);
    EXPECT_TRUE(ScenesFiles("*.dat").isEmpty());
    // DedodUriScene003 is number 2, an empty slot. Its archive must still carry its own file name,
    // even though the content equals that of other empty slots.
    EXPECT_EQ(cArchiveManager::GetFileList(Scenes() + "/DedodUriScene003.tar.gz"), QStringList("DedodUriScene003.dat"));
    EXPECT_EQ(cArchiveManager::GetFileList(Scenes() + "/SurfaceScene500.tar.gz"), QStringList("SurfaceScene500.dat"));

    RestoreAll();
    ASSERT_TRUE(mSection.IsRestoreDone());
    EXPECT_EQ(mSection.GetRestoreFailure(), eSectionFailure::eNone);
    // An empty slot comes back as the bytes of a default scene, not as no bytes, because the fake
    // writes out whatever it is handed.
    const QByteArray emptyEngine = cFakeSceneController::Bytes(cDedodUriScene());
    const QByteArray emptySurface = cFakeSceneController::Bytes(cSurfaceScene());
    // Mismatches are summed so that a broken recall gives one failed check and not hundreds.
    int wrong = 0;
    for (UWORD number = 0; number < cSceneArchiverRestorer::cScenesPerSide; ++number)
    {
        const bool held = stored.count(number) > 0;
        const QByteArray engine = number == 8 ? eight : cFakeSceneController::Original(eEngine, number);
        wrong += mController.mEngineScenes[number] != (held ? engine : emptyEngine);
        wrong += mController.mSurfaceScenes[number] !=
                 (held ? cFakeSceneController::Original(eSurfaceSide, number) : emptySurface);
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(mController.mEngineScenes[cCurrent], cFakeSceneController::Original(eEngine, cCurrent));
    EXPECT_EQ(mController.mSurfaceScenes[cCurrent], cFakeSceneController::Original(eSurfaceSide, cCurrent));
}

// A show of large distinct scenes: what the store may hold is bounded, the
// rest of the packed files are written to disk as they are packed, and the
// show recalls whole either way.
TEST_F(SceneSection, LargeDistinctScenes_PastTheHeldBound_AreWrittenAndRecalledWhole)
{
    // A fixed seed gives the same bytes on each run. Random data hardly compresses, so 400 scenes
    // of 48 KiB come to about 19 MiB of packed files.
    QRandomGenerator random(7);
    std::map<UWORD, QByteArray> large;
    for (UWORD number = 0; number < 400; ++number)
    {
        auto scene = MakeScene<cDedodUriScene>(eEngine, number);
        std::vector<UBYTE> status(48 * 1024);
        for (UBYTE& byte : status)
            byte = UBYTE(random.generate());
        scene->mData.AddRecord("Noise", status.data(), int(status.size()));
        large[number] = cFakeSceneController::Bytes(*scene);
        mController.mEngineScenes[number] = large[number];
    }
    mSection.Archive(mShow);
    mController.DeliverAllGets();
    QCoreApplication::processEvents();
    ASSERT_TRUE(mSection.IsArchiveDone());
    EXPECT_EQ(mSection.GetArchiveFailure(), eSectionFailure::eNone);
    // Counted before the held files are written, so it shows just the archives that the section
    // put on disk by itself. It must lie between the two extremes, which proves that both ways
    // were used in one store.
    const int onDisk = ScenesFiles("*.tar.gz").size();
    EXPECT_GT(onDisk, 0) << "every packed file held";
    EXPECT_LT(onDisk, 1002) << "none held";
    WriteHeld(mSection);
    EXPECT_EQ(ScenesFiles("*.tar.gz").size(), 1002);
    EXPECT_TRUE(ScenesFiles("*.dat").isEmpty());

    RestoreAll();
    ASSERT_TRUE(mSection.IsRestoreDone());
    EXPECT_EQ(mSection.GetRestoreFailure(), eSectionFailure::eNone);
    int wrong = 0;
    for (const auto& scene : large)
        wrong += mController.mEngineScenes[scene.first] != scene.second;
    EXPECT_EQ(wrong, 0);
    // Scene 450 lies outside the 400 large ones, so a small scene stored among them is checked
    // too.
    EXPECT_EQ(mController.mEngineScenes[450], cFakeSceneController::Original(eEngine, 450));
}

// ---------------------------------------------------------------------------
// Failures

TEST_F(SceneSection, MissingSceneMidRecall_StopsThereAndKeepsEarlierScenes)
{
    CopyStored();
    // File 006 is scene number 5, so scenes 0 to 4 are the last that may arrive.
    ASSERT_TRUE(QFile::remove(Scenes() + "/DedodUriScene006.tar.gz"));
    cTraceCapture trace;
    RestoreAll();
    EXPECT_TRUE(mSection.IsRestoreDone());
    EXPECT_EQ(mSection.GetRestoreFailure(), eSectionFailure::eNotRead);
    // A recall that breaks off must not apply the current settings. It still signs off and counts
    // as done, so the caller is not left waiting.
    EXPECT_EQ(mController.mCurrentRecalls, 0);
    EXPECT_EQ(mController.mSection, nullptr);
    for (const auto& handed : mController.mHanded)
        if (handed.first == eEngine)
            EXPECT_LT(handed.second, 5) << "nothing after the missing scene";
    for (UWORD number = 0; number < 5; ++number)
        EXPECT_EQ(mController.EngineSceneName(number), "E" + std::to_string(number));
    EXPECT_TRUE(trace.Contains("Could not open file"));
}

TEST_F(SceneSection, HostileOrDamagedSceneFiles_StopTheRecall)
{
    // File 003 must hold one entry of exactly its own name that reads as a scene. The cases break
    // this in turn: a path that climbs out of the folder, a second entry beside the right one, the
    // name of the next scene, and the right name over unreadable data.
    const struct
    {
        const char* mName;
        std::vector<std::pair<QString, QByteArray>> mEntries;
    } cases[] = {
        {"ClimbingEntry", {{"../x", "x"}}},
        {"ExtraEntry", {{"DedodUriScene003.dat", "?"}, {"Other.dat", "x"}}},
        {"OtherName", {{"DedodUriScene004.dat", "?"}}},
        {"Damaged", {{"DedodUriScene003.dat", "not a scene"}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // The fake lives through all cases, so its log and counter start afresh for each.
        mController.mHanded.clear();
        mController.mCurrentRecalls = 0;
        CopyStored();
        // Scene 2 of the engine replaced by the hostile archive.
        const QString packed = Scenes() + "/DedodUriScene003.tar.gz";
        // The file may be a hard link to the suite's stored set. Removing it drops this name
        // alone, whereas writing into it could change the archive that other tests recall.
        ASSERT_TRUE(QFile::remove(packed));
        QTemporaryDir source;
        QStringList paths, names;
        for (const auto& entry : c.mEntries)
        {
            // The source files are named 0, 1 and so on, and the entry names are passed
            // separately. That is how an archive can hold "../x" without such a path existing
            // here.
            const QString path = source.filePath(QString::number(paths.size()));
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(entry.second);
            paths << path;
            names << entry.first;
        }
        ASSERT_TRUE(cArchiveManager::Archive(paths, 0, names, packed, cArchiveManager::eCompressionGzip, nullptr));
        cTraceCapture trace;
        RestoreAll();
        EXPECT_TRUE(mSection.IsRestoreDone());
        EXPECT_EQ(mSection.GetRestoreFailure(), eSectionFailure::eNotRead);
        EXPECT_EQ(mController.mCurrentRecalls, 0);
        // Seen from the Scenes folder, "../x" would land directly in the show folder.
        EXPECT_FALSE(QFileInfo::exists(mShow.absoluteFilePath("x")));
        EXPECT_FALSE(QFileInfo::exists(Scenes() + "/Other.dat"));
    }
}

TEST_F(SceneSection, RefusedHandOverOrFetch_EndsTheOperationAsFailed)
{
    CopyStored();
    mController.ForgetScenes();
    mSection.Restore(mShow, 8);
    mController.AcknowledgeSet(eEngine);
    cTraceCapture trace;
    // Called directly, as a controller would report a refused scene. The recall ends at once,
    // without the event loop.
    mSection.SetScenesFailed();
    EXPECT_TRUE(mSection.IsRestoreDone());
    EXPECT_EQ(mSection.GetRestoreFailure(), eSectionFailure::eStatusRefused);
    const size_t handed = mController.mHanded.size();
    // Hand-overs already queued are still acknowledged, and these late answers must not start the
    // recall again.
    mController.AcknowledgeAll();
    EXPECT_EQ(mController.mHanded.size(), handed) << "nothing more is handed over";
    EXPECT_EQ(mController.mCurrentRecalls, 0);
    EXPECT_TRUE(trace.Contains("Failed to set scene"));

    // A fetch refused mid-store: the packing is aborted and the section done.
    QDir(Scenes()).removeRecursively();
    // The same section starts a store right after its failed recall, so the earlier failure must
    // not linger.
    mSection.Archive(mShow);
    for (int i = 0; i < 20; ++i)
        mController.DeliverGet(eEngine);
    mSection.GetScenesFailed();
    // Signing off is immediate, but the store is done only once the packer has wound up, and that
    // needs the event loop.
    EXPECT_EQ(mController.mSection, nullptr);
    EXPECT_FALSE(mSection.IsArchiveDone());
    QCoreApplication::processEvents();
    EXPECT_TRUE(mSection.IsArchiveDone());
    EXPECT_EQ(mSection.GetArchiveFailure(), eSectionFailure::eStatusRefused);
    EXPECT_TRUE(trace.Contains("Failed to get scene"));
}

// A proxy busy with another request (its header search, say) refuses the
// section's request: asked again on a later tick, nothing skipped or lost.
TEST_F(SceneSection, BusyProxy_RefusedRequestAskedAgainOnALaterTick)
{
    cTraceCapture trace;
    mController.mBusy[eEngine] = mController.mBusy[eSurfaceSide] = true;
    mSection.Archive(mShow);
    mSection.SectionTick();
    EXPECT_TRUE(mController.mGets.empty());
    // Both Archive and the tick meet busy proxies, yet two lines are printed in all, so a repeated
    // refusal does not fill the trace.
    EXPECT_EQ(trace.CountPrinted("refused: asked again"), 2);
    mController.mBusy[eEngine] = mController.mBusy[eSurfaceSide] = false;
    mSection.SectionTick();
    ASSERT_EQ(mController.mGets.size(), 2u);
    // Busy again mid-store: the next engine fetch waits for a tick.
    for (int i = 0; i < 10; ++i)
        mController.DeliverGet(eEngine);
    mController.mBusy[eEngine] = true;
    // The request already outstanding is answered, but the one that follows is refused, so the
    // next call finds nothing waiting until a tick asks again.
    mController.DeliverGet(eEngine);
    EXPECT_FALSE(mController.DeliverGet(eEngine));
    mController.mBusy[eEngine] = false;
    mSection.SectionTick();
    mController.DeliverAllGets();
    QCoreApplication::processEvents();
    ASSERT_TRUE(mSection.IsArchiveDone());
    EXPECT_EQ(mSection.GetArchiveFailure(), eSectionFailure::eNone);
    WriteHeld(mSection);
    EXPECT_EQ(ScenesFiles("*.tar.gz").size(), 1002);
    for (int side : {eEngine, eSurfaceSide})
    {
        // 501 answers in unbroken order show that the refused fetch was neither skipped nor asked
        // for twice.
        ASSERT_EQ(mController.mRequested[side].size(), 501u);
        for (UWORD number = 0; number < 500; ++number)
            EXPECT_EQ(mController.mRequested[side][number + 1], number);
    }

    // Recall: the surface busy at the start, the engine mid-way, the
    // surface again for its current settings.
    mController.ForgetScenes();
    mController.mBusy[eSurfaceSide] = true;
    mSection.Restore(mShow, 8);
    // Just engine scene 0 is taken; the refusal on the surface does not hold the engine back.
    ASSERT_EQ(mController.mHanded.size(), 1u);
    for (int i = 0; i < 20; ++i)
        mController.AcknowledgeSet(eEngine);
    mController.mBusy[eEngine] = true;
    // Confirms scene 20; scene 21 is refused while the engine is busy. The tick below offers it
    // again, together with the surface's first scene.
    mController.AcknowledgeSet(eEngine);
    EXPECT_FALSE(mController.AcknowledgeSet(eEngine));
    mController.mBusy[eEngine] = mController.mBusy[eSurfaceSide] = false;
    mSection.SectionTick();
    while (mController.AcknowledgeSet(eEngine))
    {
    }
    // Stops with surface scene 499 outstanding, because confirming it is what releases the current
    // settings.
    while (!mController.mSurfaceSets.empty() && mController.mSurfaceSets.front().first != 499)
        mController.AcknowledgeSet(eSurfaceSide);
    // The surface is busy when the current settings go.
    mController.mBusy[eSurfaceSide] = true;
    ASSERT_TRUE(mController.AcknowledgeSet(eSurfaceSide));
    EXPECT_EQ(mController.mHanded.back(), std::make_pair(int(eEngine), cCurrent));
    // Confirms the engine's current settings. In an undisturbed recall the first such confirmation
    // finishes it; here the surface has not taken its own yet, so the recall has to stay open.
    mController.AcknowledgeAll();
    EXPECT_FALSE(mSection.IsRestoreDone()) << "the surface's current settings are not taken yet";
    EXPECT_EQ(mController.mCurrentRecalls, 0);
    mController.mBusy[eSurfaceSide] = false;
    mSection.SectionTick();
    mController.AcknowledgeAll();
    EXPECT_TRUE(mSection.IsRestoreDone());
    EXPECT_EQ(mSection.GetRestoreFailure(), eSectionFailure::eNone);
    EXPECT_EQ(mController.mCurrentRecalls, 1);
    // Still 1002, so a retry after a refusal hands nothing over twice.
    EXPECT_EQ(mController.mHanded.size(), 1002u);
    EXPECT_TRUE(mController.HoldsOriginalScenes());
}

TEST_F(SceneSection, SceneNotWritten_IsCountedAndRecorded)
{
    // A folder where a scene file would go.
    ASSERT_TRUE(QDir().mkpath(Scenes() + "/SurfaceScene010.dat"));
    cTraceCapture trace;
    StoreAll();
    // One scene that cannot be written marks the store as failed but does not stop it: the other
    // 1001 are still packed.
    EXPECT_EQ(mSection.GetArchiveFailure(), eSectionFailure::eNotWritten);
    EXPECT_EQ(ScenesFiles("*.tar.gz").size(), 1001);
    EXPECT_TRUE(trace.Contains("Could not open file"));
}

TEST_F(SceneSection, WithoutController_NothingIsStoredOrRecalled)
{
    mController.mPresent = false;
    cTraceCapture trace;
    mSection.Archive(mShow);
    // The refused registration ends the store before a fetch is posted.
    EXPECT_TRUE(mController.mGets.empty());
    // The events are run before the store is checked, whereas the recall below has to be done as
    // soon as Restore returns.
    QCoreApplication::processEvents();
    EXPECT_TRUE(mSection.IsArchiveDone());
    EXPECT_EQ(mSection.GetArchiveFailure(), eSectionFailure::eObjectUnfound);
    mSection.Restore(mShow, 8);
    EXPECT_TRUE(mSection.IsRestoreDone());
    EXPECT_EQ(mSection.GetRestoreFailure(), eSectionFailure::eObjectUnfound);
    EXPECT_TRUE(mController.mHanded.empty());
}
} // namespace SceneArchiverRestorerTests
