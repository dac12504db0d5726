#pragma once

// Follows the chain of embedded recalls a new recall would start, unit by
// unit and scene by scene, to make sure it cannot lead back to the scene that
// is to hold it. Each searcher reads one scene of one unit of this system
// (its identification first, for the version) and, for each embedded recall
// in it, recognises the origin, gives up on a unit that cannot be searched,
// or makes a child searcher for the next unit and scene.
//
// Threads: the search runs on the GUI thread, which makes and deletes each
// searcher under the dispatch lock and waits, without it, for its scene; the
// answers arrive under the dispatch lock, on the message pump or, for the
// replies, on the reader of the connection they came over (their handling
// makes no Qt object, emits nothing, starts no timer and posts only network
// messages; its one lock, the done flag's, is never held while the dispatch
// lock is taken), which sets done and wakes the waiter.

#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cSeekObject.h"
#include "TouchScreen/Forms/Scenes/cDedodUriSceneReceiver.h"

#include <QList>
#include <QMutex>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

class cDedodUriScene;
struct sUnit;

enum eEmbeddedPatchLoopSearcherStatus : UBYTE
{
    eLoopSearchNoLoop = 0,
    // A unit could not be searched, did not answer, is too old, or the chain
    // ran deeper than the cap or round a cycle among other units.
    eLoopSearchNotAllUnitsReached = 1,
    eLoopSearchLoopDetected = 2,
    eLoopSearchRecordError = 3,
};

// One search, shared by the root searcher and its children.
struct sEmbeddedPatchLoopSearch
{
    // This system's engine: its name prefix and unit name.
    std::string mEnginePrefix;
    std::string mOriginUnitName;
    UWORD mOriginScene = 0xFFFF;
    // The units the unit finders found (the program's multi-unit finder).
    std::function<QList<sUnit>()> mFoundUnits;
    // How long a searcher's answers are waited for.
    int mWaitMs = 5000;

    std::atomic<int> mStatus{eLoopSearchNoLoop};
    // GUI thread only: the (unit, scene) pairs searched so far and the depth.
    std::set<std::pair<std::string, UWORD>> mVisited;
    int mDepth = 0;

    // Sets the status unless one is set already (the first reason stands).
    void SetStatus(eEmbeddedPatchLoopSearcherStatus status)
    {
        int expected = eLoopSearchNoLoop;
        mStatus.compare_exchange_strong(expected, status);
    }
    eEmbeddedPatchLoopSearcherStatus Status() const
    {
        return static_cast<eEmbeddedPatchLoopSearcherStatus>(mStatus.load());
    }
};

class cEmbeddedPatchLoopSearcher : public cSeekObject
{
public:
    static constexpr const char* cRootName = "Embedded Patch Loop Searcher Root";
    static constexpr const char* cChildNameFormat = "Embedded Patch Loop Searcher %02d";
    static constexpr int cMinimumMajorVersionSupported = 1;
    static constexpr int cMinimumMinorVersionSupported = 5;
    // The deepest chain followed; deeper counts as not all units reached.
    static constexpr int cMaximumDepth = 32;
    static constexpr UWORD cVersionMethod = 258;

    // Made under the dispatch lock.
    cEmbeddedPatchLoopSearcher(const char* name, sEmbeddedPatchLoopSearch& search, std::string unit, eBoxType type,
                               UWORD scene);
    ~cEmbeddedPatchLoopSearcher() override;

    // The whole search from the GUI thread, without the dispatch lock held:
    // the root for the target unit and scene, waited for, then walked.
    static eEmbeddedPatchLoopSearcherStatus Search(sEmbeddedPatchLoopSearch& search, const std::string& unit,
                                                   UWORD scene);

    void ConnectToUnit();
    void ConnectToSceneManager();
    void FoundObject(const char* name, UWORD connectionId, UWORD handle) override;
    void EntrypointMessage(cKVNetMessage& message) override;
    void GetVersion();
    void GetScene();
    // Waits (GUI thread, dispatch lock not held) until done or the time-out.
    void WaitForGetPatch();
    void ProcessPatch();
    void ExtractSceneZEM();
    void DetectPatchLoopOrRecurse(std::string unit, UWORD scene);

    // The kind of unit a name names: this engine for "Local Unit", "My Qirvo"
    // and its own unit name, else the first found unit of that name with a
    // known find string; eBoxTypeNotFound when none.
    static eBoxType GetBoxType(const std::string& unit, const std::string& ownUnitName, const QList<sUnit>& found);
    // Whether a version text is at least the minimum supported version: the
    // digit after its last "V" is the major number, the digit two characters
    // on the minor number; a text without them is too old.
    static bool IsVersionSupported(const char* version, int length);

    bool IsDone() const;
    static int NumberOfPatchLoopSearchers() { return mNumberOfPatchLoopSearchers.load(); }

private:
    void SetDone();
    // Done without a scene: the search cannot go on through this unit.
    void Unreachable(const char* why);
    void GotVersion(const cKVNetMessage& message);
    void SceneGotInfo(const cKVNetMessage& message);

    static std::atomic<int> mNumberOfPatchLoopSearchers;

    sEmbeddedPatchLoopSearch& mSearch;
    std::string mUnit;
    eBoxType mUnitToBeSearchedBoxType;
    UWORD mScene;
    UWORD mIdentificationConnection = 0xFFFF;
    UWORD mIdentificationHandle = 0xFFFF;
    UWORD mSceneManagerConnection = 0xFFFF;
    UWORD mSceneManagerHandle = 0xFFFF;
    bool mSeekingIdentification = false;
    bool mSeekingSceneManager = false;
    bool mWaitingForVersion = false;
    bool mWaitingForScene = false;
    bool mDone = false;
    cDedodUriSceneReceiver mReceiver;
    std::unique_ptr<cDedodUriScene> mSceneData;
    mutable QMutex mMutex;
    QWaitCondition mCondition;
};
