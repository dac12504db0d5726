/*
 * Keeps a local copy of one gang's record in step with the gang master. Setters change the copy
 * under the settings lock and mark it pending; a later action tick copies it out and sends the
 * whole record once both locks are free. Incoming records take the other way: they are decoded
 * into a temporary, stored under the settings lock and then announced by signal, without marking a
 * send, so a received record is not echoed.
 */
#include "TouchScreen/Forms/Ganging/cGangDriverQObject.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Protocol/ChannelGangingProtocol.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QString>

#include <algorithm>
#include <string>

namespace GangDriver
{
// Gang numbers count from 0 here, so gang 3 is named "Ganging Form Gang Driver 3".
constexpr char cNameFormat[] = "Ganging Form Gang Driver %1";
static_assert(sChannelGang::sAttributes::cCount == ChannelGangingProtocol::cNumberOfAttributes, "wire order");
static_assert(sChannelGang::cNumberOfMembers == ChannelGangingProtocol::cNumberOfMembers, "wire order");

std::string DriverName(UBYTE gang)
{
    return QString::fromLatin1(cNameFormat).arg(gang).toStdString();
}
} // namespace GangDriver

// ---------------------------------------------------------------------------
// sChannelGang

sChannelGang::sChannelGang()
{
    // Zero is a usable strip number, so empty slots must hold 255 instead.
    std::fill(std::begin(mMembers), std::end(mMembers), cEmptyMember);
}

// The list order is the wire order and must not change; mReserved keeps index 7 occupied. An index
// outside 0 to 12 is clamped, so 20 gives mRouting.
bool& sChannelGang::sAttributes::At(int index)
{
    bool* flags[cCount] = {&mTrim,     &mPolarity, &mFilters, &mGate, &mPEQ,  &mCompressor, &mGEQ,
                           &mReserved, &mDelay,    &mFader,   &mMute, &mPans, &mRouting};
    return *flags[std::clamp(index, 0, cCount - 1)];
}

bool sChannelGang::sAttributes::At(int index) const
{
    return const_cast<sAttributes*>(this)->At(index);
}

// Flags without a switch on the screen, such as mPolarity, count as differences too.
bool sChannelGang::sAttributes::operator==(const sAttributes& other) const
{
    for (int i = 0; i < cCount; ++i)
        if (At(i) != other.At(i))
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// cGangDriverQObject

cGangDriverQObject::cGangDriverQObject(UBYTE gangNumber, QObject* parent, const std::string& enginePrefix)
    : QObject(parent)
    , cNetObject(GangDriver::DriverName(gangNumber).c_str(), 1, true, false)
    , mGangNumber(gangNumber)
{
    LinkToGangMaster(enginePrefix);
}

cGangDriverQObject::~cGangDriverQObject()
{
    // The driver leaves the network under the lock, before its members are destroyed.
    cSyscallPollLocker lock;
    Unregister();
}

void cGangDriverQObject::LinkToGangMaster(const std::string& enginePrefix)
{
    const std::string master = UnitObjectName::Join(enginePrefix, ChannelGangingProtocol::cName);
    // Without a master name the driver stays unlinked but still works as a local record.
    if (master.empty())
        return;
    cSyscallPollLocker lock;
    ParameterLink::Make({{ParameterLink::AtMethod(master, ChannelGangingProtocol::GangMethod(mGangNumber)),
                          ParameterLink::AtMethod(GetName(), PARAMETER_BASE), true, ParameterLink::cSync}},
                        ParameterLink::cLink);
}

// The gang's type is taken from the first key alone, so keys must share one type. Keys 4 and 9
// give slots 4, 9 and fourteen times 255; keys past the sixteenth are dropped.
void cGangDriverQObject::StoreMembers(sChannelGang& gang, const QList<sChannelStripKey>& members)
{
    gang.mChannelStripType = members.isEmpty() ? eChannelStripNone : members.first().mType;
    for (int i = 0; i < sChannelGang::cNumberOfMembers; ++i)
        gang.mMembers[i] = i < members.size() ? members[i].mNumber : sChannelGang::cEmptyMember;
}

QList<sChannelStripKey> cGangDriverQObject::GetGangMembers() const
{
    const sChannelGang gang = GetGang();
    QList<sChannelStripKey> members;
    for (UBYTE member : gang.mMembers)
        if (member != sChannelGang::cEmptyMember)
            members.append(sChannelStripKey(gang.mChannelStripType, member));
    return members;
}

bool cGangDriverQObject::Contains(sChannelStripKey key) const
{
    // 255 marks an empty slot, so without this test it would match a gang with room left.
    if (key.mNumber == sChannelGang::cEmptyMember)
        return false;
    const sChannelGang gang = GetGang();
    if (key.mType != gang.mChannelStripType)
        return false;
    // Every slot, as GetGangMembers reads them: a gang with a gap still
    // claims the members behind it.
    return std::find(std::begin(gang.mMembers), std::end(gang.mMembers), key.mNumber) != std::end(gang.mMembers);
}

sChannelGang cGangDriverQObject::GetGang() const
{
    // The mutex is not recursive: code already holding the settings lock must read mGang directly.
    QMutexLocker settings(&mSettingsLock);
    return mGang;
}

sChannelGang::sAttributes cGangDriverQObject::GetAttributes() const
{
    return GetGang().mAttributes;
}

void cGangDriverQObject::MarkFlushPending()
{
    {
        // The flag is set before the wake, so a woken tick finds it. The flush lock is released
        // first.
        QMutexLocker flush(&mFlushLock);
        mFlushPending = true;
    }
    WakeTicks();
}

void cGangDriverQObject::SetGangMembersAndInform(const QList<sChannelStripKey>& members)
{
    QMutexLocker settings(&mSettingsLock);
    StoreMembers(mGang, members);
    MarkFlushPending();
}

void cGangDriverQObject::SetGangAttributesAndInform(const sChannelGang::sAttributes& attributes)
{
    QMutexLocker settings(&mSettingsLock);
    mGang.mAttributes = attributes;
    MarkFlushPending();
}

void cGangDriverQObject::SetGangAndInform(const QList<sChannelStripKey>& members,
                                          const sChannelGang::sAttributes& attributes)
{
    // Both halves change under one lock, so a tick cannot send new members with old attributes.
    QMutexLocker settings(&mSettingsLock);
    StoreMembers(mGang, members);
    mGang.mAttributes = attributes;
    MarkFlushPending();
}

void cGangDriverQObject::SetGangMembers(const QList<sChannelStripKey>& members)
{
    StoreMembers(mGang, members);
}

void cGangDriverQObject::ResetGangToDefaults()
{
    mGang = sChannelGang();
}

// Sends the record as it stands, changed or not.
void cGangDriverQObject::FlushSettingsToNetwork()
{
    MarkFlushPending();
}

void cGangDriverQObject::ActionTick()
{
    TakeWake();
    // Never waits: a busy lock leaves the send to a later tick.
    if (!mFlushLock.tryLock())
        return;
    // This takes the locks in the reverse order of the setters. Only tryLock keeps that from
    // deadlocking; if it fails, the flag stays set and a later tick tries again.
    if (mFlushPending && mSettingsLock.tryLock())
    {
        const sChannelGang gang = mGang;
        mSettingsLock.unlock();
        // Cleared before the send, so a change made during the send marks a new one.
        mFlushPending = false;
        mFlushLock.unlock();
        SendSettingsToGangMaster(gang);
        return;
    }
    const bool idle = !mFlushPending;
    mFlushLock.unlock();
    // Nothing to send: the driver rests until the next change marks a send
    // (a mark that comes meanwhile keeps it on).
    if (idle)
        RestFromTicks();
}

// One type byte, 16 members and 13 flags make the 30 bytes.
void cGangDriverQObject::WriteRecord(const sChannelGang& gang, cKVNetMessage& message)
{
    using namespace ChannelGangingProtocol;
    message.SetLength(cGangMessageLength);
    message.SetDataBufferUBYTE(cTypeOffset, UBYTE(gang.mChannelStripType));
    for (int i = 0; i < cNumberOfMembers; ++i)
        message.SetDataBufferUBYTE(cMembersOffset + i, gang.mMembers[i]);
    for (int i = 0; i < cNumberOfAttributes; ++i)
        message.SetDataBufferUBYTE(cAttributesOffset + i, BoolToUBYTE(gang.mAttributes.At(i)));
}

bool cGangDriverQObject::ReadRecord(const cKVNetMessage& message, sChannelGang& gang)
{
    using namespace ChannelGangingProtocol;
    // A longer message is accepted and its extra bytes are ignored.
    if (message.mLength < cGangMessageLength)
        return false;
    gang.mChannelStripType = eChannelStripType(message.GetDataBufferUBYTE(cTypeOffset));
    for (int i = 0; i < cNumberOfMembers; ++i)
        gang.mMembers[i] = message.GetDataBufferUBYTE(cMembersOffset + i);
    for (int i = 0; i < cNumberOfAttributes; ++i)
        gang.mAttributes.At(i) = UBYTEToBool(message.GetDataBufferUBYTE(cAttributesOffset + i));
    return true;
}

void cGangDriverQObject::SendSettingsToGangMaster(const sChannelGang& gang)
{
    cKVNetMessage record;
    WriteRecord(gang, record);
    InformSubscribersBytes(PARAMETER_BASE, std::vector<UBYTE>(record.Data(), record.Data() + record.mLength));
}

void cGangDriverQObject::NewGangSettings(const cKVNetMessage& message)
{
    sChannelGang gang;
    if (!ReadRecord(message, gang))
    {
        KV_ERR("Gang %d: gang settings of %d bytes refused (a record is %d)", int(mGangNumber), int(message.mLength),
               ChannelGangingProtocol::cGangMessageLength);
        return;
    }
    QMutexLocker settings(&mSettingsLock);
    mGang = gang;
}

void cGangDriverQObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != PARAMETER_BASE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    // NewGangSettings returns nothing, so the length is tested here too, to announce accepted
    // records only.
    if (message.mLength < ChannelGangingProtocol::cGangMessageLength)
    {
        NewGangSettings(message); // traced and refused
        return;
    }
    NewGangSettings(message);
    // The settings lock is already released here, so a directly connected slot may read the
    // record.
    emit ReceivedNewGangSettings();
}
