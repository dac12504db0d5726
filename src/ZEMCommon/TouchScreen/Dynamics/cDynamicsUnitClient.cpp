/*
 * Keeps a local copy of one dynamics unit's type and side-chain settings and tells controls which
 * object and methods to link to for a parameter point. User changes are sent as messages to the
 * client's own handle, so they take the same path through EntrypointMessage as changes from the
 * unit: store, signal the user interface, pass on to linked objects. SetTargetHostNameAndLink sets
 * the prefix from which UnitName builds the unit's name, and queues the links. Once a prefix has
 * been accepted, controls are sent to an intermediate controller, made at the first request for
 * its point, instead of straight to the unit.
 */
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsUnitClient.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/DynamicsUnitProtocol.h"
#include "KVNet/Controls/cContinuousController.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <cstdio>
#include <cstring>

namespace
{
// These are the first methods of their families; for points and ranges the point index is added to
// the base. The assertions below stop the build if the client's own constants drift from the
// protocol.
constexpr UWORD cUnitTypeMethod = ParameterFamily::Base(DynamicsUnitProtocol::eType);
constexpr UWORD cUnitSideChainMethod = ParameterFamily::Base(DynamicsUnitProtocol::eSideChain);
constexpr UWORD cUnitPointMethod = ParameterFamily::Base(DynamicsUnitProtocol::ePoint);
constexpr UWORD cUnitRangeMethod = ParameterFamily::Base(DynamicsUnitProtocol::eRange);
static_assert(cUnitTypeMethod == cDynamicsUnitClient::cTypeMethod, "the client mirrors the unit's type method");
static_assert(cUnitSideChainMethod == cDynamicsUnitClient::cSideChainMethod, "and its side-chain method");
static_assert(DynamicsUnitProtocol::P_RESET == cDynamicsUnitClient::cResetMethod, "and its reset");
static_assert(DynamicsUnitProtocol::P_STATUS_COMING == cDynamicsUnitClient::cStatusWarningMethod, "and its warning");
static_assert(DynamicsUnitProtocol::cSideChainLength == cDynamicsUnitClient::cSideChainLength, "one record");
static_assert(DynamicsUnitProtocol::cNumberOfPoints == cDynamicsUnitClient::cNumberOfPoints, "one point list");
} // namespace

cDynamicsUnitClient::cDyncCCIntermediate::cDyncCCIntermediate(const char* name, UWORD lower, UWORD upper)
    : cContinuousControllerDriver(name, lower, upper, false, true)
    , mName(name)
{
    // Its writes store the value in an atomic and the range in the base's
    // fields, nothing more: the unit's answers may reach it from the reader.
    WritesOnAnyThread();
}

cDynamicsUnitClient::cDynamicsUnitClient(UBYTE unit, const char* name, cAudioSendReceivePointManager* manager)
    : QObject(nullptr)
    , cNetObject(name, cNumberOfParameters, false, false)
    , cAudioReceivePointParent(AUDIO_POINT_PARENT_DYNAMICS_UNIT)
    , cAudioSendPointParent(AUDIO_POINT_PARENT_DYNAMICS_UNIT)
    , mUnitIndex(unit)
    , mSendReceivePointManager(manager)
{
    ClaimParentage();
}

cDynamicsUnitClient::~cDynamicsUnitClient()
{
    Unregister();
    cSyscallPollLocker dispatch;
    // Deleted here by hand because members are destroyed after the destructor's body, when the
    // dispatch lock has already been released.
    for (std::unique_ptr<cDyncCCIntermediate>& intermediate : mCCIntermediates)
        intermediate.reset();
}

void cDynamicsUnitClient::ClaimParentage()
{
    if (!mSendReceivePointManager)
        return;
    // The unit's input is claimed as an audio target and its output as a source, both under the
    // unit's index. Without a manager neither is claimed.
    ClaimChildTarget(eAudioTargetDynamicsUnitInput, mUnitIndex, mSendReceivePointManager, true);
    ClaimChildSource(eAudioSourceDynamicsUnitOutput, mUnitIndex, mSendReceivePointManager, true);
}

void cDynamicsUnitClient::SetPairedUnit(cDynamicsUnitClient* partner)
{
    // The first partner stays: a later call is traced and changes nothing, even when it passes
    // null or the same partner.
    if (mPairedUnit)
    {
        KV_ERR("Paired Unit already set! %s", mPairedUnit->GetName());
        return;
    }
    mPairedUnit = partner;
}

std::string cDynamicsUnitClient::UnitName() const
{
    // Unit numbers in names count from 1, so index 0 gives number 1. Callers treat an empty result
    // as nothing to link to.
    return UnitObjectName::Make(mTargetHostName, DynamicsUnitProtocol::cUnitNamePattern, int(mUnitIndex) + 1);
}

void cDynamicsUnitClient::SetTargetHostNameAndLink(const char* prefix)
{
    // A null or empty prefix skips this block: the stored prefix and the linked flag stay as they
    // are, and the links below are queued for the current name.
    if (prefix && prefix[0])
    {
        // A prefix is copied whole or not at all: a cut one would name another unit.
        if (!UnitObjectName::IsValidPrefix(prefix) || std::strlen(prefix) >= sizeof mTargetHostName)
        {
            KV_ERR("%s: \"%s\" is not a unit's prefix; the unit stays \"%s\"", GetName(), prefix, UnitName().c_str());
            return;
        }
        std::snprintf(mTargetHostName, sizeof mTargetHostName, "%s", prefix);
        // From now on the three methods that name a link target answer with the intermediate's
        // name and methods. Nothing here sets the flag back.
        mLinkedToRemoteUnit = true;
    }
    const std::string unit = UnitName();
    if (unit.empty())
        return;
    QueueUnitLinks(unit);
    // Intermediates made for another unit follow the new one.
    if (!mIntermediatesLinkedTo.empty() && mIntermediatesLinkedTo != unit)
    {
        for (UWORD point = 0; point < cNumberOfPoints; ++point)
        {
            if (!mCCIntermediates[point])
                continue;
            // The old links can only be removed by the old unit's name, and mIntermediatesLinkedTo
            // is its only record, so that is overwritten after the loop.
            QueueIntermediateLinks(mIntermediatesLinkedTo, point, 1);
            QueueIntermediateLinks(unit, point, 0);
        }
        mIntermediatesLinkedTo = unit;
    }
}

void cDynamicsUnitClient::QueueUnitLinks(const std::string& unit)
{
    using ParameterLink::AtMethod;
    const std::string own = GetName();
    // Type and side chain are values and are linked with sync. The reset runs from the client to
    // the unit and the warning from the unit to the client; neither carries a value to bring up to
    // date, so both go without sync.
    ParameterLink::Make(
        {
            {AtMethod(unit, cUnitTypeMethod), AtMethod(own, cTypeMethod), true, ParameterLink::cSync},
            {AtMethod(unit, cUnitSideChainMethod), AtMethod(own, cSideChainMethod), true, ParameterLink::cSync},
            {AtMethod(own, cResetMethod), AtMethod(unit, DynamicsUnitProtocol::P_RESET), false, ParameterLink::cNoSync},
            {AtMethod(unit, DynamicsUnitProtocol::P_STATUS_COMING), AtMethod(own, cStatusWarningMethod), false,
             ParameterLink::cNoSync},
        },
        ParameterLink::cLink);
}

// The point's intermediate must exist, since it is used without a check; both callers make sure of
// it. The same two links are made with remove 0 and taken away with 1, so the pairs cannot differ
// between the two.
void cDynamicsUnitClient::QueueIntermediateLinks(const std::string& unit, UWORD point, UBYTE remove)
{
    using ParameterLink::AtMethod;
    const char* name = mCCIntermediates[point]->GetObjectName();
    ParameterLink::Make(
        {
            {AtMethod(unit, UWORD(cUnitRangeMethod + point)), AtMethod(name, cControllerRangeMethod), false,
             ParameterLink::cSync},
            {AtMethod(unit, UWORD(cUnitPointMethod + point)), AtMethod(name, cControllerValueMethod), true,
             ParameterLink::cSync},
        },
        remove);
}

void cDynamicsUnitClient::SetCCName(char* name) const
{
    // The caller's buffer must hold cLinkNameSize characters; a longer name is cut to fit.
    std::snprintf(name, cLinkNameSize, "%s", UnitName().c_str());
}

void cDynamicsUnitClient::GetCCNameToLinkTo(char* name, UWORD point)
{
    // Emptied first, so a bad point leaves the caller an empty name and not old buffer contents.
    name[0] = '\0';
    if (point >= cNumberOfPoints)
    {
        KV_ERR("%s: %u is not a parameter point", GetName(), unsigned(point));
        return;
    }
    // The name, the value method and the range method depend on the same flag. A caller should
    // fetch the three together: a unit's name from before the prefix was set does not match an
    // intermediate's method from after it.
    if (!mLinkedToRemoteUnit)
    {
        SetCCName(name);
        return;
    }
    CreateCCIntermediate(point);
    if (const cDyncCCIntermediate* intermediate = mCCIntermediates[point].get())
        std::snprintf(name, cLinkNameSize, "%s", intermediate->GetObjectName());
}

UWORD cDynamicsUnitClient::GetCCValueParamToLinkTo(UWORD point) const
{
    if (point >= cNumberOfPoints)
        return 0;
    // An intermediate serves one point, so its value method is the same for any point; on the unit
    // itself the point selects the method. With the base B, point 3 is B + 3.
    return mLinkedToRemoteUnit ? cControllerValueMethod : UWORD(cUnitPointMethod + point);
}

UWORD cDynamicsUnitClient::GetCCRangeParamToLinkTo(UWORD point) const
{
    if (point >= cNumberOfPoints)
        return 0;
    return mLinkedToRemoteUnit ? cControllerRangeMethod : UWORD(cUnitRangeMethod + point);
}

void cDynamicsUnitClient::CreateCCIntermediate(UWORD point)
{
    if (point >= cNumberOfPoints)
    {
        KV_ERR("%s: %u is not a parameter point", GetName(), unsigned(point));
        return;
    }
    // Repeated requests keep the existing controller with its value and links, so several controls
    // can share a point.
    if (mCCIntermediates[point])
        return;
    const std::string unit = UnitName();
    char name[cLinkNameSize];
    // Both numbers count from 1: unit index 0 and point 4 give 1 and 5.
    std::snprintf(name, sizeof name, cIntermediatePattern, int(mUnitIndex) + 1, int(point) + 1);
    const eOctiveParamPoint paramPoint = eOctiveParamPoint(point);
    const sOctiveParameterType type = cDynamicsProgramDefines::GetParameterTypeForParamPoint(paramPoint);
    {
        cSyscallPollLocker dispatch;
        mCCIntermediates[point] = std::make_unique<cDyncCCIntermediate>(name, type.mMin, type.mMax);
        // Starts at the default for the unit type known at this moment, so a control has a usable
        // value before the unit's own arrives over the link.
        mCCIntermediates[point]->WriteControllerValue(
            cDynamicsProgramDefines::GetDefaultValueForParamPoint(mDynamicsType.load(), paramPoint));
        if (cContinuousController* controller = mCCIntermediates[point]->GetController())
            controller->ActionTick();
    }
    if (unit.empty())
        return;
    // Remembered so that a later change of prefix can unlink the intermediates from this unit.
    mIntermediatesLinkedTo = unit;
    QueueIntermediateLinks(unit, point, 0);
}

const cDynamicsUnitClient::cDyncCCIntermediate* cDynamicsUnitClient::GetCCIntermediate(UWORD point) const
{
    return point < cNumberOfPoints ? mCCIntermediates[point].get() : nullptr;
}

void cDynamicsUnitClient::UISetDynamicsType(eDynamicsType type)
{
    cKVNetMessage message(1);
    message.mConnectionId = 0;
    // The client is both source and destination. mDynamicsType is not touched here;
    // EntrypointMessage stores the type, signals the change and passes it on to the unit.
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = cTypeMethod;
    message.SetDataBufferUBYTE(0, UBYTE(type));
    SyscallSendMessage(message);
}

void cDynamicsUnitClient::SetSideChainChannel(const bool* mbcSelfKeyed, const bool* dynEQSelfKeyed, const bool* mbcWide,
                                              const bool* dynEQWide, sChannelStripKey key)
{
    cKVNetMessage message(cSideChainLength);
    message.mConnectionId = 0;
    message.mDestination = GetHandle();
    message.mSource = GetHandle();
    message.mMethod = cSideChainMethod;
    // Four arrays of four flags fill bytes 0 to 15, one array after the other: the third flag of
    // mbcWide lands in byte 2 * 4 + 2 = 10. The key's type and number follow in bytes 16 and 17.
    // SetSideChainSource reads the same layout, so the two must change together.
    const bool* arrays[] = {mbcSelfKeyed, dynEQSelfKeyed, mbcWide, dynEQWide};
    for (int array = 0; array < 4; ++array)
        for (int band = 0; band < cNumberOfBands; ++band)
            message.SetDataBufferUBYTE(array * cNumberOfBands + band, BoolToUBYTE(arrays[array][band]));
    message.SetDataBufferUBYTE(16, UBYTE(key.mType));
    message.SetDataBufferUBYTE(17, key.mNumber);
    SyscallSendMessage(message);
}

void cDynamicsUnitClient::UpdateDynamicsType(eDynamicsType type)
{
    // The exchange compares and stores in one step, so a repeated type raises no signal.
    // EntrypointMessage still passes the message on.
    if (mDynamicsType.exchange(type) != type)
        Q_EMIT DynamicsTypeChanged();
}

void cDynamicsUnitClient::ResetUnit()
{
    cSyscallPollLocker dispatch;
    cKVNetMessage message(0);
    message.mConnectionId = KVNet::cNoConnection;
    // The message has no destination of its own; it goes out to the objects linked to
    // cResetMethod, which is how it reaches the unit's P_RESET. The client's stored type and side
    // chain are left alone.
    message.mDestination = KVNet::cNoHandle;
    message.mSource = GetHandle();
    message.mMethod = cResetMethod;
    InformOtherObjects(message);
}

void cDynamicsUnitClient::SetSideChainSource(const cKVNetMessage& message)
{
    std::atomic<bool>* arrays[] = {mSideChainMBCSelfKeyed, mSideChainDynEQSelfKeyed, mSideChainMBCWide,
                                   mSideChainDynEQWide};
    for (int array = 0; array < 4; ++array)
        for (int band = 0; band < cNumberOfBands; ++band)
            arrays[array][band] = UBYTEToBool(message.GetDataBufferUBYTE(array * cNumberOfBands + band));
    mSideChainKeyType = eChannelStripType(message.GetDataBufferUBYTE(16));
    mSideChainKeyNumber = message.GetDataBufferUBYTE(17);
    // Raised after the last byte is stored, so a directly connected listener finds the full record
    // in place.
    Q_EMIT NetworkSelectedSource();
}

void cDynamicsUnitClient::SetInsertIn(const cKVNetMessage& message)
{
    // The message carries the bypass state and the member holds its opposite: a true byte means
    // the insert is out.
    mInsertIn = !UBYTEToBool(message.GetDataBufferUBYTE(0));
    Q_EMIT InsertIn(mInsertIn.load());
}

void cDynamicsUnitClient::EntrypointMessage(cKVNetMessage& message)
{
    switch (message.mMethod)
    {
    case cTypeMethod:
        // The length is checked before a byte is read. A message that is too short is dropped:
        // nothing is stored, signalled or passed on.
        if (!RequirePayload(message, 1, GetName()))
            return;
        UpdateDynamicsType(eDynamicsType(message.GetDataBufferUBYTE(0)));
        break;
    case cSideChainMethod:
        if (!RequirePayload(message, cSideChainLength, GetName()))
            return;
        SetSideChainSource(message);
        break;
    case cInsertBypassMethod:
        if (!RequirePayload(message, 1, GetName()))
            return;
        SetInsertIn(message);
        break;
    case cStatusWarningMethod:
        Q_EMIT SetStatusWarning();
        break;
    default:
        // Other methods belong to the base class; the return keeps them from also being passed on
        // below.
        cNetObject::EntrypointMessage(message);
        return;
    }
    // Reached only by the methods handled above, after their values are stored. This step carries
    // a type or side-chain change made on the touch screen over the links to the unit.
    InformOtherObjects(message);
}
