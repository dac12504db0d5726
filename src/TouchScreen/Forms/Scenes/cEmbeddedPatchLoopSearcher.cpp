/*
 * Follows embedded recalls from scene to scene and unit to unit to learn whether they lead back to
 * the origin scene. One searcher handles one unit and scene: it seeks the identification object,
 * checks the version, seeks the scene manager and downloads the scene, each reply starting the
 * next step. The searching thread waits for the download, then walks the records and makes a child
 * searcher for each recall, depth first. All searchers of a search share one
 * sEmbeddedPatchLoopSearch with the status, the visited pairs and the depth. Searchers are made
 * and destroyed under cSyscallPollLocker, but the waits are outside it.
 */
#include "TouchScreen/Forms/Scenes/cEmbeddedPatchLoopSearcher.h"

#include "DedodUri/Protocol/YKIdentificationProtocol.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/UnitFindStrings.h"
#include "KVNet/QT/sUnit.h"
#include "TouchScreen/Forms/Scenes/EmbeddedRecallRecords.h"
#include "ZEMCommon/Scenes/cDedodUriScene.h"
#include "ZEMCommon/Scenes/cSceneManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QMutexLocker>

#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

namespace EmbeddedPatchLoopSearcher
{
constexpr const char* cLocalUnitName = "Local Unit";
constexpr const char* cMyQirvoName = "My Qirvo";

// Both names are relative to the unit that holds the record: "Local Unit" in a scene on unit B
// means B, not the unit where the search began.
bool NamesThisUnit(const std::string& unit)
{
    return unit == cLocalUnitName || unit == cMyQirvoName;
}

// An object of the searched unit; empty (traced) when the unit name cannot
// be a name prefix.
std::string ObjectOf(const std::string& prefix, const std::string& unit, eBoxType type, const char* name)
{
    // This unit's objects are found under the engine prefix, and its name is not used.
    if (type == eBoxTypeLocalUnit)
        return UnitObjectName::Join(prefix, name);
    // A slash separates the unit from the object, so a unit name containing one would point to a
    // different object.
    if (unit.empty() || unit.size() > size_t(UnitObjectName::cMaximumHostLength) || unit.find('/') != std::string::npos)
    {
        KV_ERR("Loop search: unit name \"%s\" cannot name an object", unit.c_str());
        return {};
    }
    return UnitObjectName::Join(unit + "/", name);
}
}

// Counts the living searchers. Children take their object names from it, so a child and the child
// nested in it get different numbers.
std::atomic<int> cEmbeddedPatchLoopSearcher::mNumberOfPatchLoopSearchers{0};

cEmbeddedPatchLoopSearcher::cEmbeddedPatchLoopSearcher(const char* name, sEmbeddedPatchLoopSearch& search,
                                                       std::string unit, eBoxType type, UWORD scene)
    : cSeekObject(name, 0, false, 0)
    , mSearch(search)
    , mUnit(std::move(unit))
    , mUnitToBeSearchedBoxType(type)
    , mScene(scene)
    , mSceneData(std::make_unique<cDedodUriScene>())
{
    HandleRepliesOnAnyThread();
    ++mNumberOfPatchLoopSearchers;
    // Comes last, as it may already end the searcher through Unreachable and starts the seeking
    // that replies answer.
    ConnectToUnit();
}

cEmbeddedPatchLoopSearcher::~cEmbeddedPatchLoopSearcher()
{
    // Comes first, so that no reply is delivered to members that are being destroyed.
    Unregister();
    --mNumberOfPatchLoopSearchers;
}

bool cEmbeddedPatchLoopSearcher::IsDone() const
{
    QMutexLocker lock(&mMutex);
    return mDone;
}

// Sets the flag and wakes under the mutex that WaitForGetPatch holds while it tests the flag, so a
// finish just before the wait is not missed.
void cEmbeddedPatchLoopSearcher::SetDone()
{
    QMutexLocker lock(&mMutex);
    mDone = true;
    mCondition.wakeAll();
}

void cEmbeddedPatchLoopSearcher::Unreachable(const char* why)
{
    KV_TRACE("Loop search: %s (%s, scene %d)", why, mUnit.c_str(), int(mScene) + 1);
    // With the flags down, a late reply no longer matches a step and goes to the base class.
    mSeekingIdentification = false;
    mSeekingSceneManager = false;
    mWaitingForVersion = false;
    mWaitingForScene = false;
    // The status is set before SetDone, because the waiting thread reads it as soon as it wakes.
    // It also keeps ExtractSceneZEM from walking a scene that never arrived.
    mSearch.SetStatus(eLoopSearchNotAllUnitsReached);
    SetDone();
}

void cEmbeddedPatchLoopSearcher::ConnectToUnit()
{
    using namespace EmbeddedPatchLoopSearcher;
    // Units of other kinds end here, so a recall that leads to one makes the result "not all units
    // reached".
    if (mUnitToBeSearchedBoxType != eBoxTypeLocalUnit && mUnitToBeSearchedBoxType != eBoxTypeDedodUri)
    {
        Unreachable("a unit of another kind cannot be searched");
        return;
    }
    const std::string name =
        ObjectOf(mSearch.mEnginePrefix, mUnit, mUnitToBeSearchedBoxType, YKIdentificationProtocol::cObjectName);
    if (name.empty())
    {
        Unreachable("no identification object to seek");
        return;
    }
    // Raised before seeking, since FoundObject tells from the flags which of the two objects was
    // found.
    mSeekingIdentification = true;
    SeekObject(name.c_str());
}

void cEmbeddedPatchLoopSearcher::ConnectToSceneManager()
{
    using namespace EmbeddedPatchLoopSearcher;
    if (mUnitToBeSearchedBoxType != eBoxTypeLocalUnit && mUnitToBeSearchedBoxType != eBoxTypeDedodUri)
    {
        KV_ERR("Unahndled mUnitToBeSearchedBoxType: %d", int(mUnitToBeSearchedBoxType));
        return;
    }
    const std::string name =
        ObjectOf(mSearch.mEnginePrefix, mUnit, mUnitToBeSearchedBoxType, SceneManagerProtocol::cName);
    if (name.empty())
    {
        Unreachable("no scene manager to seek");
        return;
    }
    mSeekingSceneManager = true;
    SeekObject(name.c_str());
}

void cEmbeddedPatchLoopSearcher::FoundObject(const char* name, UWORD connectionId, UWORD handle)
{
    // This handle means that the seek failed. Either object missing ends the searcher.
    if (handle == 0xFFFF)
    {
        KV_TRACE("Loop search: %s not found", name);
        Unreachable("an object of the unit was not found");
        return;
    }
    if (mSeekingIdentification)
    {
        mSeekingIdentification = false;
        mIdentificationConnection = connectionId;
        mIdentificationHandle = handle;
        GetVersion();
    }
    else if (mSeekingSceneManager)
    {
        mSeekingSceneManager = false;
        mSceneManagerConnection = connectionId;
        mSceneManagerHandle = handle;
        GetScene();
    }
    else
    {
        KV_ERR("Spurious SeekObject - FoundObject");
    }
}

void cEmbeddedPatchLoopSearcher::GetVersion()
{
    mWaitingForVersion = true;
    SendEmptyMessage(mIdentificationConnection, mIdentificationHandle, cVersionMethod);
}

// Reads one digit right after the last V and one digit two places further on. In "DEV V2.5" the
// last V is at 4, so major is 2 and minor is 5. Text that is too short or has no digit in either
// place counts as unsupported.
bool cEmbeddedPatchLoopSearcher::IsVersionSupported(const char* version, int length)
{
    int last = -1;
    for (int i = 0; i < length && version[i] != '\0'; ++i)
        if (version[i] == 'V')
            last = i;
    if (last < 0 || last + 3 >= length)
        return false;
    const char major = version[last + 1];
    const char minor = version[last + 3];
    if (major < '0' || major > '9' || minor < '0' || minor > '9')
        return false;
    // The minor number matters only when the major equals the minimum; a higher major passes with
    // any minor.
    if (major - '0' != cMinimumMajorVersionSupported)
        return major - '0' > cMinimumMajorVersionSupported;
    return minor - '0' >= cMinimumMinorVersionSupported;
}

void cEmbeddedPatchLoopSearcher::GotVersion(const cKVNetMessage& message)
{
    mWaitingForVersion = false;
    // The text's length is the low byte of the payload length, within the payload.
    const int length = std::min<int>(message.mLength & 0xFF, message.mLength);
    // One byte longer than the text, so that it always ends in a zero. An empty answer has no V
    // and is treated as too old.
    std::vector<char> text(size_t(length) + 1, '\0');
    if (length > 0)
        std::memcpy(text.data(), message.Data(), size_t(length));
    if (!IsVersionSupported(text.data(), length))
    {
        Unreachable("the unit is too old");
        return;
    }
    ConnectToSceneManager();
}

void cEmbeddedPatchLoopSearcher::GetScene()
{
    if (mUnitToBeSearchedBoxType != eBoxTypeLocalUnit && mUnitToBeSearchedBoxType != eBoxTypeDedodUri)
    {
        KV_ERR("Cannot get scene for non-ZEM boxes at present");
        return;
    }
    // The receiver and the flag are ready before the request goes out, as the first reply may
    // follow at once.
    mReceiver.Start();
    mWaitingForScene = true;
    SendUWORD(mSceneManagerConnection, mSceneManagerHandle, cSceneManager::DOWNLOAD_COMMAND, mScene);
}

// One download request is answered by many replies. The waiting flag stays up through them and
// drops at the last or at a malformed one.
void cEmbeddedPatchLoopSearcher::SceneGotInfo(const cKVNetMessage& message)
{
    switch (mReceiver.Receive(message, *mSceneData))
    {
    case cDedodUriSceneReceiver::eResult::eMore:
        return;
    case cDedodUriSceneReceiver::eResult::eComplete:
        mWaitingForScene = false;
        SetDone();
        return;
    case cDedodUriSceneReceiver::eResult::eMalformed:
        KV_ERR("Loop search: malformed scene transfer from %s", mUnit.c_str());
        mWaitingForScene = false;
        mSearch.SetStatus(eLoopSearchRecordError);
        SetDone();
        return;
    }
}

void cEmbeddedPatchLoopSearcher::EntrypointMessage(cKVNetMessage& message)
{
    // A reply counts only if its step is waiting and it comes from that step's connection and
    // handle. Anything else, such as the seek's own messages, is left to the base class.
    const bool reply = message.mMethod == M_REPLY_OK || message.mMethod == M_REPLY_FAIL;
    if (reply && mWaitingForScene && message.mConnectionId == mSceneManagerConnection &&
        message.mSource == mSceneManagerHandle)
    {
        if (message.mMethod == M_REPLY_OK)
            SceneGotInfo(message);
        else
            Unreachable("the scene manager refused the scene");
        return;
    }
    if (reply && mWaitingForVersion && message.mConnectionId == mIdentificationConnection &&
        message.mSource == mIdentificationHandle)
    {
        if (message.mMethod == M_REPLY_OK)
            GotVersion(message);
        else
            Unreachable("the unit refused its version");
        return;
    }
    cSeekObject::EntrypointMessage(message);
}

// One wait covers the whole sequence from seeking to the last slice. It returns on time-out as
// well, so callers ask IsDone afterwards.
void cEmbeddedPatchLoopSearcher::WaitForGetPatch()
{
    QMutexLocker lock(&mMutex);
    if (!mDone)
        mCondition.wait(&mMutex, static_cast<unsigned long>(mSearch.mWaitMs));
}

void cEmbeddedPatchLoopSearcher::ProcessPatch()
{
    switch (mUnitToBeSearchedBoxType)
    {
    case eBoxTypeLocalUnit:
    case eBoxTypeDedodUri:
        ExtractSceneZEM();
        break;
    // Nothing to read: ConnectToUnit has already reported these kinds as unreachable.
    case eBoxTypePallox:
    case eBoxTypeGorritDedodUri:
    case eBoxTypePEX:
        break;
    default:
        KV_ERR("Unknown Unit Type %d in ProcessPatch", int(mUnitToBeSearchedBoxType));
        break;
    }
}

void cEmbeddedPatchLoopSearcher::ExtractSceneZEM()
{
    const cSceneData& data = mSceneData->mData;
    ULONG offset = 0;
    // Stops at the first recall that changes the status. The same test ends the walk in every
    // searcher above, so "no loop" remains only if all recalls were followed.
    while (offset < data.mLength && mSearch.Status() == eLoopSearchNoLoop)
    {
        sSceneRecord record;
        if (!data.GetRecord(offset, record))
        {
            KV_ERR("Loop search: malformed scene record on %s", mUnit.c_str());
            mSearch.SetStatus(eLoopSearchRecordError);
            return;
        }
        // Advances before the name test, so that skipping another object's record still moves on.
        offset += record.mSize;
        if (std::strcmp(record.mName, cEmbeddedSceneRecallObjectName) != 0)
            continue;
        sEmbeddedRecallRecord recall;
        const int version = EmbeddedRecallRecords::ReadOne(record, recall);
        if (version != sEmbeddedRecallRecord::cVersion)
        {
            // A negative version means that the record could not be read; it is an error too, but
            // has no version to report.
            if (version >= 0)
                KV_ERR("Unknown Embedded Patch Recall Get/Set Version %d", version);
            mSearch.SetStatus(eLoopSearchRecordError);
            return;
        }
        DetectPatchLoopOrRecurse(recall.mUnitName, recall.mTarget);
    }
}

void cEmbeddedPatchLoopSearcher::DetectPatchLoopOrRecurse(std::string unit, UWORD scene)
{
    using namespace EmbeddedPatchLoopSearcher;
    if (NamesThisUnit(unit))
        unit = mUnit;
    // With origin unit A and scene 4, a recall of A scene 4 is the loop. A recall of A scene 5 is
    // not, and is followed like any other.
    if (unit == mSearch.mOriginUnitName && scene == mSearch.mOriginScene)
    {
        mSearch.SetStatus(eLoopSearchLoopDetected);
        return;
    }
    const QList<sUnit> found = mSearch.mFoundUnits ? mSearch.mFoundUnits() : QList<sUnit>();
    const eBoxType type = GetBoxType(unit, mSearch.mOriginUnitName, found);
    if (type == eBoxTypeNotFound)
    {
        KV_TRACE("Loop search: no unit named \"%s\"", unit.c_str());
        mSearch.SetStatus(eLoopSearchNotAllUnitsReached);
        return;
    }
    // This engine is searched under its own unit name, so that a pair is
    // the same whichever name led to it.
    const std::string key = type == eBoxTypeLocalUnit ? mSearch.mOriginUnitName : unit;
    // Bounds the recursion twice: by depth, and by downloading each pair of unit and scene at most
    // once in a search.
    if (mSearch.mDepth >= cMaximumDepth || !mSearch.mVisited.insert({key, scene}).second)
    {
        KV_TRACE("Loop search: a chain of recalls among other units does not end (%s, scene %d)", key.c_str(),
                 int(scene) + 1);
        mSearch.SetStatus(eLoopSearchNotAllUnitsReached);
        return;
    }
    char name[64];
    std::snprintf(name, sizeof name, cChildNameFormat, NumberOfPatchLoopSearchers());
    std::unique_ptr<cEmbeddedPatchLoopSearcher> child;
    {
        // The lock ends with this block: held during the wait, it would keep the replies from
        // being dispatched.
        cSyscallPollLocker lock;
        child = std::make_unique<cEmbeddedPatchLoopSearcher>(name, mSearch, key, type, scene);
    }
    child->WaitForGetPatch();
    if (!child->IsDone())
    {
        KV_TRACE("Loop search: %s did not answer", key.c_str());
        mSearch.SetStatus(eLoopSearchNotAllUnitsReached);
    }
    else if (type == eBoxTypeLocalUnit || type == eBoxTypeDedodUri)
    {
        // Counts nested walks: the root walks at depth 0, its children at 1. It is lowered again
        // so that sibling recalls start from the same depth.
        ++mSearch.mDepth;
        child->ExtractSceneZEM();
        --mSearch.mDepth;
    }
    cSyscallPollLocker lock;
    // Destroyed explicitly because the lock, declared after child, would be released before
    // child's own destructor ran.
    child.reset();
}

eBoxType cEmbeddedPatchLoopSearcher::GetBoxType(const std::string& unit, const std::string& ownUnitName,
                                                const QList<sUnit>& found)
{
    // Tested before the found units, so this unit is local even if it is also in that list.
    if (EmbeddedPatchLoopSearcher::NamesThisUnit(unit) || unit == ownUnitName)
        return eBoxTypeLocalUnit;
    static const struct
    {
        const char* mFindString;
        eBoxType mType;
    } cKinds[] = {
        {UnitFind::cGorritDedodUri, eBoxTypeGorritDedodUri},
        {UnitFind::cPallox, eBoxTypePallox},
        {UnitFind::cPEX, eBoxTypePEX},
        {UnitFind::cDedodUri, eBoxTypeDedodUri},
    };
    const QString wanted = QString::fromLocal8Bit(unit.c_str());
    for (const sUnit& candidate : found)
    {
        if (candidate.mUnitName != wanted)
            continue;
        // The find string decides the kind. If it matches none, the loop goes on to the next unit
        // of the same name.
        for (const auto& kind : cKinds)
            if (candidate.mFindString == QLatin1String(kind.mFindString))
                return kind.mType;
    }
    return eBoxTypeNotFound;
}

// Blocks the calling thread for up to mWaitMs for the root and again for each child. State left
// from an earlier search is cleared first.
eEmbeddedPatchLoopSearcherStatus cEmbeddedPatchLoopSearcher::Search(sEmbeddedPatchLoopSearch& search,
                                                                    const std::string& unit, UWORD scene)
{
    search.mStatus = eLoopSearchNoLoop;
    search.mVisited.clear();
    search.mDepth = 0;
    const QList<sUnit> found = search.mFoundUnits ? search.mFoundUnits() : QList<sUnit>();
    const eBoxType type = GetBoxType(unit, search.mOriginUnitName, found);
    if (type == eBoxTypeNotFound)
        return eLoopSearchNotAllUnitsReached;
    const std::string key = type == eBoxTypeLocalUnit ? search.mOriginUnitName : unit;
    // A recall of the origin scene itself is a loop at once, with no unit contacted.
    if (key == search.mOriginUnitName && scene == search.mOriginScene)
        return eLoopSearchLoopDetected;
    // The starting pair is recorded as well, so a chain that returns to it is not downloaded
    // again.
    search.mVisited.insert({key, scene});
    std::unique_ptr<cEmbeddedPatchLoopSearcher> root;
    {
        cSyscallPollLocker lock;
        root = std::make_unique<cEmbeddedPatchLoopSearcher>(cRootName, search, key, type, scene);
    }
    root->WaitForGetPatch();
    if (!root->IsDone())
        search.SetStatus(eLoopSearchNotAllUnitsReached);
    else
        root->ProcessPatch();
    {
        cSyscallPollLocker lock;
        root.reset();
    }
    return search.Status();
}
