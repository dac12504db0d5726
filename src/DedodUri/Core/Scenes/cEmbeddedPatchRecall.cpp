#include "DedodUri/Core/Scenes/cEmbeddedPatchRecall.h"

#include "DedodUri/Core/Engine/cYKIdentification.h"
#include "DedodUri/Protocol/SceneManagerProtocol.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"
#include "KVNet/Protocol/UnitFindStrings.h"
#include "KVNet/QT/cMultiUnitFinder.h"

#include <cstdio>
#include <cstring>

namespace EmbeddedPatchRecallWire
{
// What a worker sends to the target object of each kind of unit.
constexpr UWORD cSceneManagerRecallMethod = 4098; // UWORD number
constexpr UWORD cPalloxRecallMethod = 16386;      // UBYTE low byte of number + 1
constexpr UWORD cStageBoxRecallMethod = 32768;    // UBYTE low byte of number + 1
constexpr UWORD cPEXRecallMethod = 4105;          // UWORD number + 1

constexpr const char* cSceneManagerName = SceneManagerProtocol::cName;
constexpr char cPatchManagerName[] = "Patch Manager";
constexpr char cStageBoxPatchManagerName[] = "Stage Box Patch Manager";

constexpr int cStatusLengthWithoutName = 6;
constexpr int cSettingsMinimumLength = 5;
} // namespace EmbeddedPatchRecallWire

// ---------------------------------------------------------------------------
// Worker
// ---------------------------------------------------------------------------

cEmbeddedPatchRecallWorker::cEmbeddedPatchRecallWorker(const char* name, const QHostAddress& address, eBoxType kind,
                                                       UWORD number, UWORD delay)
    : cSeekObject(name, 0, true, 0)
    , mAddress(address)
    , mKind(kind)
    , mNumber(number)
    , mCountdown(DelayToTicks(delay))
{
}

cEmbeddedPatchRecallWorker::~cEmbeddedPatchRecallWorker()
{
    Unregister();
}

UWORD cEmbeddedPatchRecallWorker::DelayToTicks(UWORD delay)
{
    return static_cast<UWORD>((ULONG(delay) * 50u) / 256u);
}

void cEmbeddedPatchRecallWorker::FindPatchManager()
{
    using namespace EmbeddedPatchRecallWire;
    mTargetConnectionId = KVNet::cNoConnection;
    mTargetHandle = KVNet::cNoHandle;
    mDone = false;

    const char* objectName = nullptr;
    switch (mKind)
    {
    case eBoxTypeLocalUnit:
        SeekObject(cSceneManagerName);
        return;
    case eBoxTypeGorritDedodUri:
        objectName = cStageBoxPatchManagerName;
        break;
    case eBoxTypePallox:
    case eBoxTypePEX:
        objectName = cPatchManagerName;
        break;
    case eBoxTypeDedodUri:
        objectName = cSceneManagerName;
        break;
    default:
        KV_ERR("Unknown Box Type");
        mDone = true;
        return;
    }
    char path[cNameSize] = {};
    std::snprintf(path, sizeof path, "%s/%s", mAddress.toString().toLatin1().constData(), objectName);
    SeekObject(path);
}

void cEmbeddedPatchRecallWorker::FoundObject(const char*, UWORD connectionId, UWORD handle)
{
    mTargetConnectionId = connectionId;
    mTargetHandle = handle;
    if (connectionId == KVNet::cNoConnection || handle == KVNet::cNoHandle)
        mDone = true;
}

void cEmbeddedPatchRecallWorker::ActionTick()
{
    if (mDone)
        return;
    if (mCountdown != 0)
    {
        --mCountdown;
        return;
    }
    if (mTargetHandle == KVNet::cNoHandle)
    {
        // A unit that never answers the find must not keep the worker (and
        // the running flag) alive for ever.
        if (++mFindWait >= cFindTimeoutTicks)
        {
            KV_ERR("%s: \"%s\" not found in time, recall dropped", GetName(), SoughtName());
            AbandonSeek();
            mDone = true;
        }
        return;
    }
    SendRecall();
    mDone = true;
}

void cEmbeddedPatchRecallWorker::SendRecall()
{
    using namespace EmbeddedPatchRecallWire;
    mOutMessage.mConnectionId = mTargetConnectionId;
    mOutMessage.mDestination = mTargetHandle;
    mOutMessage.mSource = GetHandle();
    switch (mKind)
    {
    case eBoxTypeLocalUnit:
    case eBoxTypeDedodUri:
        mOutMessage.mMethod = cSceneManagerRecallMethod;
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUWORD(0, mNumber);
        break;
    case eBoxTypeGorritDedodUri:
    case eBoxTypePallox:
        mOutMessage.mMethod = mKind == eBoxTypePallox ? cPalloxRecallMethod : cStageBoxRecallMethod;
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, static_cast<UBYTE>((mNumber & 0xFF) + 1));
        break;
    case eBoxTypePEX:
        mOutMessage.mMethod = cPEXRecallMethod;
        mOutMessage.SetLength(2);
        mOutMessage.SetDataBufferUWORD(0, static_cast<UWORD>(mNumber + 1));
        break;
    default:
        KV_ERR("Unknown Box Type");
        return;
    }
    SyscallSendMessage(mOutMessage);
}

// ---------------------------------------------------------------------------
// The recall object
// ---------------------------------------------------------------------------

cEmbeddedPatchRecall::cEmbeddedPatchRecall(const cYKBoxIdentificationBase* identification,
                                           const cMultiUnitFinder* finder)
    : cNetObject(cObjectName, 1, true, false)
    , mIdentification(identification)
    , mFinder(finder)
{
}

cEmbeddedPatchRecall::~cEmbeddedPatchRecall()
{
    InformSubscribersUBYTE(cRunningParameter, 0);
    Unregister();
    for (auto& worker : mWorkers)
        worker.reset();
    mWorkers.clear();
}

void cEmbeddedPatchRecall::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cSetSettingsMethod:
        SetSettings(message);
        return;
    case M_ALL_GET_CURRENT_STORE:
        GetStatus(message);
        return;
    case M_ALL_SET_CURRENT_STORE:
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        SetStatus(message);
        return;
    default:
        cNetObject::EntrypointMessage(message);
        return;
    }
}

void cEmbeddedPatchRecall::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    if (sourceMethod != cRunningParameter)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    SendUBYTE(connectionId, handle, destinationMethod, IsRunning() ? 1 : 0);
}

bool cEmbeddedPatchRecall::ReadUnitName(const cKVNetMessage& message, cKVNetReader& in, bool cut, char* name) const
{
    const int offset = in.Offset();
    const char* text = in.String();
    if (in.Failed())
    {
        KV_ERR("%s: method %d of %d bytes holds no unit name terminated at offset %d - refused", GetName(),
               message.mMethod, message.mLength, offset);
        return false;
    }
    const size_t length = std::strlen(text);
    if (length > size_t(cMaxUnitNameLength))
    {
        if (!cut)
        {
            KV_ERR("%s: unit name of method %d not terminated within %d bytes - refused", GetName(), message.mMethod,
                   cMaxUnitNameLength + 1);
            return false;
        }
        KV_TRACE("%s: unit name cut to %d characters", GetName(), cMaxUnitNameLength);
    }
    const size_t kept = length > size_t(cMaxUnitNameLength) ? size_t(cMaxUnitNameLength) : length;
    std::memcpy(name, text, kept);
    name[kept] = '\0';
    return true;
}

// Method 256: number, delay, unit name.
void cEmbeddedPatchRecall::SetSettings(const cKVNetMessage& message)
{
    if (!RequirePayload(message, EmbeddedPatchRecallWire::cSettingsMinimumLength, "Embedded recall settings"))
        return;
    cKVNetReader in(message);
    const UWORD number = in.Word();
    const UWORD delay = in.Word();
    char name[cMaxUnitNameLength + 1] = {};
    if (!ReadUnitName(message, in, true, name))
        return;
    mNumber = number;
    mDelay = delay;
    std::memcpy(mUnitName, name, sizeof mUnitName);
}

// Method 11: the status record of the present settings.
void cEmbeddedPatchRecall::GetStatus(const cKVNetMessage& message)
{
    const int nameLength = static_cast<int>(std::strlen(mUnitName));
    PrepareReply(message, static_cast<UWORD>(EmbeddedPatchRecallWire::cStatusLengthWithoutName + nameLength));
    cKVNetWriter out(mOutMessage);
    out.Byte(cStatusVersion);
    out.Word(mNumber);
    out.Word(mDelay);
    out.String(mUnitName);
    SyscallSendMessage(mOutMessage);
}

// Methods 10 and 14: a scene holding this record is recalled.
void cEmbeddedPatchRecall::SetStatus(const cKVNetMessage& message)
{
    if (!RequirePayload(message, EmbeddedPatchRecallWire::cStatusLengthWithoutName, "Embedded recall record"))
        return;
    cKVNetReader in(message);
    const UBYTE version = in.Byte();
    if (version != cStatusVersion)
    {
        KV_ERR("Mismatched version numbers");
        return;
    }
    const UWORD number = in.Word();
    const UWORD delay = in.Word();
    char name[cMaxUnitNameLength + 1] = {};
    if (!ReadUnitName(message, in, false, name))
        return;

    if (std::strcmp(name, OwnUnitName()) == 0)
        return;
    QHostAddress address;
    const eBoxType kind = ConvertNameAddrToHostAddr(name, address);
    if (kind == eBoxTypeNotFound)
        return;
    StartWorker(address, kind, number, delay);
}

const char* cEmbeddedPatchRecall::OwnUnitName() const
{
    const cYKBoxIdentificationBase* identification = mIdentification;
    if (!identification)
        identification = gYKIdentification;
    return identification ? identification->GetUnitName() : "";
}

eBoxType cEmbeddedPatchRecall::ConvertNameAddrToHostAddr(const char* name, QHostAddress& address) const
{
    if (std::strcmp(name, cLocalUnitName) == 0)
    {
        address = QHostAddress(QHostAddress::LocalHost);
        return eBoxTypeLocalUnit;
    }
    const cMultiUnitFinder* finder = mFinder ? mFinder : gMultiUnitFinder;
    if (!finder)
        return eBoxTypeNotFound;
    const QString wanted = QString::fromLatin1(name);
    static const struct
    {
        const char* mFindString;
        eBoxType mKind;
    } cKinds[] = {
        {UnitFind::cGorritDedodUri, eBoxTypeGorritDedodUri},
        {UnitFind::cPallox, eBoxTypePallox},
        {UnitFind::cPEX, eBoxTypePEX},
        {UnitFind::cDedodUri, eBoxTypeDedodUri},
    };
    for (const sUnit& unit : finder->GetFoundUnits())
    {
        if (unit.mUnitName != wanted)
            continue;
        for (const auto& kind : cKinds)
        {
            if (unit.mFindString == QLatin1String(kind.mFindString))
            {
                address = unit.mAddress;
                return kind.mKind;
            }
        }
    }
    return eBoxTypeNotFound;
}

void cEmbeddedPatchRecall::StartWorker(const QHostAddress& address, eBoxType kind, UWORD number, UWORD delay)
{
    if (mWorkers.empty())
        InformSubscribersUBYTE(cRunningParameter, 1);
    char name[cSeekObject::cNameSize] = {};
    std::snprintf(name, sizeof name, cEmbeddedPatchRecallWorker::cNameFormat, static_cast<int>(mWorkers.size() + 1));
    mWorkers.emplace_back(new cEmbeddedPatchRecallWorker(name, address, kind, number, delay));
    mWorkers.back()->FindPatchManager();
}

void cEmbeddedPatchRecall::ActionTick()
{
    bool deleted = false;
    for (auto& worker : mWorkers)
    {
        if (worker && worker->IsDone())
        {
            worker.reset();
            deleted = true;
        }
    }
    if (!deleted)
        return;
    while (!mWorkers.empty() && !mWorkers.back())
        mWorkers.pop_back();
    if (mWorkers.empty())
        InformSubscribersUBYTE(cRunningParameter, 0);
}
