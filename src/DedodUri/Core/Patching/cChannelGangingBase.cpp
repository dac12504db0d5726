/*
 * Keeps the gangs of channel strips and ties the members of each gang to its first usable member,
 * the master. A gang record arrives in a parameter message or a status recall; the old links are
 * removed, the record is stored, and LinkGang queues new links from the master to the other
 * members. Processing blocks are linked parameter by parameter from the run tables, while fader,
 * mute, pans and routing are copied through the mixers' Sync calls. Links are worked out again
 * from the stored record when they are removed, so unlinking comes before the record changes. The
 * derived cChannelGangingMaster supplies the storage.
 */
#include "DedodUri/Core/Patching/cChannelGangingBase.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/cAudioCoreName.h"
#include "DedodUri/Core/Channels/cInputChannel.h"
#include "DedodUri/Core/Channels/cMixChannel.h"
#include "DedodUri/Core/Mixers/cInputMixer.h"
#include "DedodUri/Core/Mixers/cMixMixer.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"

// The fields take 4 + 16 + 13 = 33 bytes and alignment pads them to 36. The records lie in
// non-volatile storage as they are, so a change of size would shift every gang after the first.
static_assert(sizeof(sChannelGang) == 36, "a gang is stored in 36 bytes");

namespace ChannelGangingLinks
{
constexpr char cObjectName[] = "Channel Ganging";
constexpr UBYTE cSyncNow = 255;
constexpr UBYTE cRemove = 255;

// A run of methods linked one to one, in order, with or without sync-now.
struct sRun
{
    // Both ends are included: {4097, 4098} is two methods and {4096, 4096} is one.
    UWORD mFirst;
    UWORD mLast;
    bool mSync;
};

// The runs linked for one attribute on one processing block of a channel.
struct sRow
{
    // The gang's link flag that switches this row on. Several rows may share one, as the filter
    // flag does for the high-pass and low-pass blocks.
    int mAttribute;
    int mBlock;
    const sRun* mRuns;
    int mNumberOfRuns;
};

// The run count is deduced from the array, so a table can grow without a separate number to keep
// in step.
template<int tCount>
constexpr sRow Row(int attribute, int block, const sRun (&runs)[tCount])
{
    return {attribute, block, runs, tCount};
}

constexpr sRun cFirstMethod[] = {{4096, 4096, true}};
constexpr sRun cPolarity[] = {{4097, 4097, true}};
// Bypass first, without sync-now, then the two settings that follow it.
constexpr sRun cBypassAndTwo[] = {{4096, 4096, false}, {4097, 4098, true}};
// The order of the runs is the order in which the links are queued, so they are not sorted by
// number. Together they cover 4096 to 4102, each once.
constexpr sRun cGate[] = {{4096, 4097, true}, {4100, 4100, true}, {4098, 4098, true},
                          {4101, 4101, true}, {4099, 4099, true}, {4102, 4102, true}};
// Covers 4096 to 4122, each once. Only 4122 is linked without sync-now.
constexpr sRun cCompressor[] = {{4104, 4104, true},  {4096, 4103, true}, {4117, 4119, true}, {4105, 4116, true},
                                {4122, 4122, false}, {4121, 4121, true}, {4120, 4120, true}};
// Only 4097, queued last, asks for sync-now; the other 30 methods are linked without it. 4099 is
// not linked.
constexpr sRun cGraphicEQ[] = {{4100, 4127, false}, {4096, 4096, false}, {4098, 4098, false}, {4097, 4097, true}};
constexpr sRun cDelay[] = {{4096, 4097, true}};

using eAttribute = cChannelGangingBase::eAttribute;

// Fader, mute, pans and routing have no row here or in the mix table; SyncInputMixer and
// SyncMixMixer deal with those flags.
constexpr sRow cInputRows[] = {
    Row(eAttribute::eTrim, cInputChannel::eTrim, cFirstMethod),
    Row(eAttribute::ePolarity, cInputChannel::eTrim, cPolarity),
    Row(eAttribute::eFilter, cInputChannel::eHighPassFilter, cFirstMethod),
    Row(eAttribute::eFilter, cInputChannel::eLowPassFilter, cBypassAndTwo),
    Row(eAttribute::eGate, cInputChannel::eGateSideChainFilter, cBypassAndTwo),
    Row(eAttribute::eGate, cInputChannel::eGate, cGate),
    Row(eAttribute::ePEQ, cInputChannel::eParametricEQ, cBypassAndTwo),
    Row(eAttribute::eCompressor, cInputChannel::eCompressor, cCompressor),
    Row(eAttribute::eDelay, cInputChannel::eDelay, cDelay),
};

// There is no row for the filter or the gate, so those two flags have no effect in a mix gang.
constexpr sRow cMixRows[] = {
    Row(eAttribute::eTrim, cMixChannel::eExternalInputTrim, cFirstMethod),
    Row(eAttribute::ePolarity, cMixChannel::eExternalInputTrim, cPolarity),
    Row(eAttribute::ePEQ, cMixChannel::eParametricEQ, cBypassAndTwo),
    Row(eAttribute::eCompressor, cMixChannel::eCompressor, cCompressor),
    Row(eAttribute::eGEQ, cMixChannel::eGraphicEQ, cGraphicEQ),
    Row(eAttribute::eDelay, cMixChannel::eDelay, cDelay),
};

// Links (or unlinks) every method of the row from the master's block to the
// member's, both ways.
void QueueRow(const sRow& row, const char* master, const char* member, UBYTE remove)
{
    for (int r = 0; r < row.mNumberOfRuns; ++r)
    {
        const sRun& run = row.mRuns[r];
        // The method number is the same on both sides, which works because master and member are
        // blocks of the same kind. The run {4100, 4127} queues 28 assignments.
        for (int method = run.mFirst; method <= run.mLast; ++method)
            CreateAssignmentsUtility(master, UWORD(method), member, UWORD(method), true, remove,
                                     run.mSync ? cSyncNow : 0);
    }
}

// Inputs count from 0, so the right side of a stereo pair is the odd one: with 4 and 5 paired, 5
// is right-hand. The range test comes first, so the configuration is not asked about a number
// beyond the last input.
bool IsRightHandInput(UBYTE member, const sInputConfigurationSettings& configuration)
{
    return member <= cChannelGangingBase::cLastInput && (member & 1) != 0 && configuration.IsInputStereo(member);
}

bool IsMatrix(eChannelStripType type)
{
    return type == eChannelStripMonoMatrix || type == eChannelStripStereoMatrix;
}
} // namespace ChannelGangingLinks

// mChannelGangs is not set here but in the derived constructor, so nothing in this one may read or
// link a gang.
cChannelGangingBase::cChannelGangingBase(const sMixerConfigurationSettings& mixerConfiguration,
                                         const sInputConfigurationSettings& inputConfiguration)
    : cPlainBlockObject(ChannelGangingLinks::cObjectName, cNumberOfGangs, false, eTracking)
    , mMixerConfiguration(mixerConfiguration)
    , mCurrentMixerConfiguration(mixerConfiguration)
    , mCurrentInputConfiguration(inputConfiguration)
{
    mChanged = true;
}

cChannelGangingBase::~cChannelGangingBase()
{
    Unregister();
}

// ---- Messages ----

void cChannelGangingBase::EntrypointMessage(cKVNetMessage& message)
{
    // The transport admits only trusted peers; a gang recall from one is worth a note.
    const bool recall =
        message.mMethod == M_ALL_SET_CURRENT_STORE || message.mMethod == M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED;
    if (recall && message.mConnectionId != KVNet::cLocalConnection)
        KV_TRACE("Channel Ganging: gang recall (method %d) over network connection %d", message.mMethod,
                 message.mConnectionId);
    cPlainBlockObject::EntrypointMessage(message);
}

// Sends the present record of one gang to the one object named by connection and handle, under the
// method it wants. Methods outside the gang range go to cNetObject.
void cChannelGangingBase::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < PARAMETER_BASE || sourceMethod >= PARAMETER_BASE + cNumberOfGangs)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    FillGangMessage(UBYTE(sourceMethod - PARAMETER_BASE), connectionId, handle, destinationMethod);
    SyscallSendMessage(mOutMessage);
}

// The message is filled from the stored record, so the new record has to be in mChannelGangs
// before this is called.
void cChannelGangingBase::InformOtherObjectsOfNewGangSettings(UBYTE gang)
{
    if (gang >= cNumberOfGangs)
        return;
    // Originated here: every subscriber hears it.
    FillGangMessage(gang, KVNet::cNoConnection, KVNet::cNoHandle, UWORD(PARAMETER_BASE + gang));
    InformOtherObjects(mOutMessage);
}

// mOutMessage is shared by every sender here and each fill overwrites the last, so it must be sent
// before the next gang is filled in.
void cChannelGangingBase::FillGangMessage(UBYTE gang, UWORD connectionId, UWORD handle, UWORD method)
{
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mSource = GetHandle();
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(cGangMessageLength);
    cKVNetWriter writer(mOutMessage);
    WriteGang(mChannelGangs[gang], writer);
}

// The message form is 1 type byte, 16 member bytes and 13 link bytes, 30 in all and without the
// padding of the stored form. ReadGang must take the fields in the same order.
void cChannelGangingBase::WriteGang(const sChannelGang& gang, cKVNetWriter& writer)
{
    writer.Byte(UBYTE(gang.mStripType));
    writer.Bytes(gang.mMembers, sChannelGang::cNumberOfMembers);
    for (bool link : gang.mLinks)
        writer.Byte(BoolToUBYTE(link));
}

// Makes no length check of its own: HandleParameter compares the message length first, and
// SetStatus requires the whole status.
sChannelGang cChannelGangingBase::ReadGang(cKVNetReader& reader)
{
    sChannelGang gang;
    gang.mStripType = reader.Byte();
    reader.Bytes(gang.mMembers, sChannelGang::cNumberOfMembers);
    for (bool& link : gang.mLinks)
        link = UBYTEToBool(reader.Byte());
    return gang;
}

bool cChannelGangingBase::HandleParameter(const cKVNetMessage& message)
{
    if (message.mMethod < PARAMETER_BASE || message.mMethod >= PARAMETER_BASE + cNumberOfGangs)
        return false;
    const UBYTE gang = UBYTE(message.mMethod - PARAMETER_BASE);
    // A record of another size is not a gang: nothing is stored or passed on.
    if (message.mLength != cGangMessageLength)
    {
        KV_ERR("Channel Ganging: gang %d message of %d bytes refused (a gang message has %d)", gang, message.mLength,
               cGangMessageLength);
        // True although nothing was stored: false is kept for methods that are not a gang's.
        return true;
    }
    mChanged = true;
    cKVNetReader reader(message);
    NewChannelGang(gang, ReadGang(reader));
    InformOtherObjects(message);
    return true;
}

// Replaces one gang. The links are removed while the old record is still in place, because
// LinkGang reads the stored members and flags to know what to remove. The record comes by value,
// so dropping members alters this copy and not the caller's.
void cChannelGangingBase::NewChannelGang(UBYTE gang, sChannelGang record)
{
    LinkGang(gang, ChannelGangingLinks::cRemove);
    const bool dropped = record.IsInputGang() && DropRightHandInputs(record);
    mChannelGangs[gang] = record;
    LinkGang(gang, 0);
    if (dropped)
        InformOtherObjectsOfNewGangSettings(gang);
}

// Empties the slots of right-hand inputs and leaves the others where they are, so the order that
// decides the master is kept: 4, 5, 8 with 4 and 5 paired becomes 4, 255, 8. For input gangs only,
// since in a mix gang the same byte is a strip number.
bool cChannelGangingBase::DropRightHandInputs(sChannelGang& gang) const
{
    bool dropped = false;
    for (UBYTE& member : gang.mMembers)
        if (member != sChannelGang::cEmptyMember &&
            ChannelGangingLinks::IsRightHandInput(member, mCurrentInputConfiguration))
        {
            member = sChannelGang::cEmptyMember;
            dropped = true;
        }
    return dropped;
}

// ---- Status and scene update ----

void cChannelGangingBase::WriteStatus(cKVNetWriter& writer) const
{
    writer.Byte(cStatusVersion);
    for (int gang = 0; gang < cNumberOfGangs; ++gang)
        WriteGang(mChannelGangs[gang], writer);
}

void cChannelGangingBase::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete("Channel Ganging status"))
        return;
    if (version != cStatusVersion)
    {
        KV_ERR("Mismatched version numbers, V: %d != CHANNEL_GANGING_VERSION: %d", version, cStatusVersion);
        return;
    }
    // The whole record must be there before any gang is touched.
    reader.Require(cStatusLength - 1);
    if (!reader.Complete("Channel Ganging status"))
        return;

    sChannelGang records[cNumberOfGangs];
    bool changed[cNumberOfGangs] = {};
    for (sChannelGang& record : records)
    {
        record = ReadGang(reader);
        // Done before the comparison below, so a status that differs from the stored gang only by
        // such inputs counts as unchanged and causes no relinking.
        if (record.IsInputGang())
            DropRightHandInputs(record);
    }
    // Every changed gang loses its links before any gets its new ones.
    for (UBYTE gang = 0; gang < cNumberOfGangs; ++gang)
        if (ChannelGangDiffers(mChannelGangs[gang], records[gang]))
        {
            changed[gang] = true;
            LinkGang(gang, ChannelGangingLinks::cRemove);
        }
    // A single pass could undo its own work. If inputs 4 and 8 move from gang 1 to gang 0, gang 0
    // would link them and gang 1, still holding its old record, would then remove that same link.
    for (UBYTE gang = 0; gang < cNumberOfGangs; ++gang)
        if (changed[gang])
        {
            mChannelGangs[gang] = records[gang];
            LinkGang(gang, 0);
            InformOtherObjectsOfNewGangSettings(gang);
        }
    mChanged = true;
}

bool cChannelGangingBase::ChannelGangLinkFlagsDiffer(const sChannelGang& a, const sChannelGang& b)
{
    for (int link = 0; link < sChannelGang::cNumberOfLinks; ++link)
        if (a.mLinks[link] != b.mLinks[link])
            return true;
    return false;
}

// Compares slot by slot, so the same members in another order count as a change: 4, 8 and 8, 4
// have different masters. Going field by field also leaves the padding bytes out of it.
bool cChannelGangingBase::ChannelGangDiffers(const sChannelGang& stored, const sChannelGang& received)
{
    if (stored.mStripType != received.mStripType || ChannelGangLinkFlagsDiffer(stored, received))
        return true;
    for (int slot = 0; slot < sChannelGang::cNumberOfMembers; ++slot)
        if (stored.mMembers[slot] != received.mMembers[slot])
            return true;
    return false;
}

// ---- Configuration ----

void cChannelGangingBase::LinkGangs()
{
    for (UBYTE gang = 0; gang < cNumberOfGangs; ++gang)
        LinkGang(gang, 0);
}

// Must run while the records and mMixerConfiguration are still those the links were made with.
// Like LinkGangs, it does nothing while gang linking is prevented.
void cChannelGangingBase::UnlinkGangs()
{
    for (UBYTE gang = 0; gang < cNumberOfGangs; ++gang)
        LinkGang(gang, ChannelGangingLinks::cRemove);
}

// Input gangs are unlinked before members are dropped, since a dropped member could no longer be
// found to unlink. Turning stereo off again does not bring a dropped input back.
void cChannelGangingBase::NewInputStereoConfiguration()
{
    for (UBYTE gang = 0; gang < cNumberOfGangs; ++gang)
    {
        if (!mChannelGangs[gang].IsInputGang())
            continue;
        LinkGang(gang, ChannelGangingLinks::cRemove);
        if (DropRightHandInputs(mChannelGangs[gang]) && !mPreventGangLinking)
            InformOtherObjectsOfNewGangSettings(gang);
        LinkGang(gang, 0);
    }
}

// The configuration is copied first because LinkGang takes the existence and the names of mix
// strips from mMixerConfiguration. Input gangs do not depend on it and keep their links.
void cChannelGangingBase::NewMixerConfiguration()
{
    // The old mix blocks went with their links; members that no longer exist are passed over.
    mMixerConfiguration = mCurrentMixerConfiguration;
    for (UBYTE gang = 0; gang < cNumberOfGangs; ++gang)
        if (!mChannelGangs[gang].IsInputGang())
            LinkGang(gang, 0);
}

// ---- What the mixers ask ----

int cChannelGangingBase::FindInputGang(UBYTE input) const
{
    // Also keeps 255 from matching the first empty slot. cNumberOfGangs stands for "not found"
    // here and in FindMixGang.
    if (input > cLastInput)
        return cNumberOfGangs;
    for (int gang = 0; gang < cNumberOfGangs; ++gang)
    {
        const sChannelGang& record = mChannelGangs[gang];
        if (!record.IsInputGang())
            continue;
        for (UBYTE member : record.mMembers)
            if (member == input)
                return gang;
    }
    return cNumberOfGangs;
}

// Mix gangs store the number within a strip type, not the mix number, so the mix is translated
// first and both type and number must match. Member 2 of a mono aux gang and member 2 of a mono
// group gang are different strips.
int cChannelGangingBase::FindMixGang(UBYTE mix) const
{
    const eChannelStripType type = mMixerConfiguration.GetChannelStripTypeFromMixNumber(mix);
    if (type == eChannelStripNone || type == eChannelStripInput)
        return cNumberOfGangs;
    const UBYTE number = mMixerConfiguration.GetChannelStripTypeNumberFromMixNumber(mix);
    for (int gang = 0; gang < cNumberOfGangs; ++gang)
    {
        const sChannelGang& record = mChannelGangs[gang];
        if (record.mStripType != ULONG(type))
            continue;
        for (UBYTE member : record.mMembers)
            if (member == number)
                return gang;
    }
    return cNumberOfGangs;
}

// The records stay stored while linking is prevented, but no input counts as ganged then.
// GetInputGangNumber does not look at that flag.
bool cChannelGangingBase::IsInputInGang(UBYTE input) const
{
    return !mPreventGangLinking && FindInputGang(input) < cNumberOfGangs;
}

UBYTE cChannelGangingBase::GetInputGangNumber(UBYTE input) const
{
    return FoundGangOrZero(FindInputGang(input), "Channel is not in an input gang");
}

bool cChannelGangingBase::IsMixInGang(UBYTE mix) const
{
    return !mPreventGangLinking && FindMixGang(mix) < cNumberOfGangs;
}

UBYTE cChannelGangingBase::GetMixGangNumber(UBYTE mix) const
{
    return FoundGangOrZero(FindMixGang(mix), "Channel is not in an Mix gang");
}

// 0 is also the number of the first gang, so a caller cannot tell a miss from the result alone.
UBYTE cChannelGangingBase::FoundGangOrZero(int gang, const char* notFound)
{
    if (gang < cNumberOfGangs)
        return UBYTE(gang);
    // The mixers ask Is*InGang first; 0 keeps a stray question harmless.
    KV_ERR("%s", notFound);
    return 0;
}

// The pointer leads into the live record, whose contents change when a new gang is stored.
const sChannelGang* cChannelGangingBase::GetGang(UBYTE gang) const
{
    if (gang < cNumberOfGangs)
        return &mChannelGangs[gang];
    KV_ERR("GangNumber - out-of-bounds");
    return nullptr;
}

// ---- Linking ----

bool cChannelGangingBase::IsLinkableInput(UBYTE gang, UBYTE member) const
{
    if (member <= cLastInput)
        return true;
    // Its low seven bits would name an input the mixers do not count as ganged.
    KV_ERR("Channel Ganging: member %d of input gang %d is not an input; not linked", member, gang);
    return false;
}

// Links every later usable member to the first usable one, not to each other: 255, 4, 8, 12 gives
// the pairs 4-8 and 4-12. A remove value of 0 links and cRemove unlinks. A gang with fewer than
// two usable members does nothing.
void cChannelGangingBase::LinkGang(UBYTE gang, UBYTE remove)
{
    if (mPreventGangLinking || gang >= cNumberOfGangs)
        return;
    const sChannelGang& record = mChannelGangs[gang];
    const eChannelStripType type = eChannelStripType(record.mStripType);
    int master = -1;
    for (UBYTE member : record.mMembers)
    {
        if (member == sChannelGang::cEmptyMember)
            continue;
        const bool usable = record.IsInputGang() ? IsLinkableInput(gang, member)
                                                 : mMixerConfiguration.DoesMixChannelExist(type, member);
        // Skipped before the master is chosen, so a first member that does not exist leaves that
        // role to the next usable one.
        if (!usable)
            continue;
        if (master < 0)
        {
            master = member;
            continue;
        }
        LinkProcessing(remove, record, UBYTE(master), member);
        // Unlinking leaves the member with the settings it has.
        if (!remove)
            SyncMixers(record, UBYTE(master), member);
    }
}

void cChannelGangingBase::LinkProcessing(UBYTE remove, const sChannelGang& gang, UBYTE master, UBYTE member)
{
    switch (gang.mStripType)
    {
    case eChannelStripNone:
    case eChannelStripFXReturn:
    case eChannelStripDCA:
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
        // An empty gang does not end up here, because LinkGang needs two usable members before it
        // calls this.
        KV_ERR("Channel type cannot be ganged mChannelStripType = %d", int(gang.mStripType));
        return;
    case eChannelStripInput:
        LinkInputProcessing(remove, gang, master, member);
        return;
    case eChannelStripMonoGroup:
    case eChannelStripMonoAux:
    case eChannelStripMonoMatrix:
        LinkMixProcessing(remove, gang, master, member, "", "");
        return;
    case eChannelStripStereoGroup:
    case eChannelStripStereoAux:
    case eChannelStripStereoMatrix:
        // Stereo strips are linked by their left-hand blocks alone.
        LinkMixProcessing(remove, gang, master, member, "Left", "Left");
        return;
    case eChannelStripMain:
    {
        if (mMixerConfiguration.mMainMixMode == eMainMixNone)
            return;
        if (!mMixerConfiguration.mMainLRStereo)
        {
            LinkMixProcessing(remove, gang, master, member, "", "");
            return;
        }
        // The right-hand mains follow their left-hand partners.
        auto isRight = [](UBYTE main) { return main == 1 || main == 5; };
        auto side = [](UBYTE main) { return main == 0 || main == 4 ? "Left" : ""; };
        // One right-hand main is enough to skip the pair's processing. With 0 as master, member 4
        // links Left to Left, member 2 links Left to a block without a side, and member 1 links
        // nothing.
        if (isRight(master) || isRight(member))
            return;
        LinkMixProcessing(remove, gang, master, member, side(master), side(member));
        return;
    }
    default:
        KV_ERR("Unknown mChannelStripType = %d", int(gang.mStripType));
        return;
    }
}

void cChannelGangingBase::LinkInputProcessing(UBYTE remove, const sChannelGang& gang, UBYTE master, UBYTE member)
{
    for (const ChannelGangingLinks::sRow& row : ChannelGangingLinks::cInputRows)
    {
        if (!gang.mLinks[row.mAttribute])
            continue;
        const char* format = cInputChannel::BlockNameFormat(cInputChannel::eBlock(row.mBlock));
        // Block names count from 1, so input 4 is addressed as 5. Both names are temporaries that
        // last until QueueRow returns.
        ChannelGangingLinks::QueueRow(row, cAudioCoreName(format, master + 1), cAudioCoreName(format, member + 1),
                                      remove);
    }
}

void cChannelGangingBase::LinkMixProcessing(UBYTE remove, const sChannelGang& gang, UBYTE master, UBYTE member,
                                            const char* masterSide, const char* memberSide)
{
    const eChannelStripType type = eChannelStripType(gang.mStripType);
    const char* masterType = mMixerConfiguration.GetChannelStripTypeNameFromMixNumber(
        mMixerConfiguration.GetNumberOfMixChannel(type, master));
    const char* memberType = mMixerConfiguration.GetChannelStripTypeNameFromMixNumber(
        mMixerConfiguration.GetNumberOfMixChannel(type, member));
    // Without both names there are no blocks to address, so the pair is passed over.
    if (!masterType || !memberType)
        return;
    for (const ChannelGangingLinks::sRow& row : ChannelGangingLinks::cMixRows)
    {
        if (!gang.mLinks[row.mAttribute])
            continue;
        const char* format = cMixChannel::BlockNameFormat(cMixChannel::eBlock(row.mBlock));
        ChannelGangingLinks::QueueRow(row, cAudioCoreName(format, masterType, master + 1, masterSide),
                                      cAudioCoreName(format, memberType, member + 1, memberSide), remove);
    }
}

// ---- Mixer syncs ----

void cChannelGangingBase::SyncMixers(const sChannelGang& gang, UBYTE master, UBYTE member)
{
    // Input members are already input numbers. Mix members are numbers within their type and must
    // become mix numbers before the mix mixer can use them.
    if (gang.IsInputGang())
    {
        SyncInputMixer(gang, master, member);
        return;
    }
    const eChannelStripType type = eChannelStripType(gang.mStripType);
    const UBYTE masterMix = mMixerConfiguration.GetNumberOfMixChannel(type, master);
    const UBYTE memberMix = mMixerConfiguration.GetNumberOfMixChannel(type, member);
    if (masterMix != sMixerConfigurationSettings::cNoMix && memberMix != sMixerConfigurationSettings::cNoMix)
        SyncMixMixer(gang, masterMix, memberMix);
}

void cChannelGangingBase::SyncInputMixer(const sChannelGang& gang, UBYTE master, UBYTE member)
{
    // There is no input mixer until one has registered itself through SetInputMixer; until then
    // there is nothing to copy.
    if (!mInputMixer)
        return;
    if (gang.mLinks[eFader])
        mInputMixer->SyncMainGain(master, member);
    if (gang.mLinks[eMute])
        mInputMixer->SyncMainMute(master, member);
    if (gang.mLinks[ePans])
    {
        mInputMixer->SyncImageControl1(master, member);
        mInputMixer->SyncImageControl2(master, member);
        mInputMixer->SyncMainDivergence(master, member);
        mInputMixer->SyncAuxPans(master, member);
    }
    if (gang.mLinks[eRouting])
        mInputMixer->SyncMainRouting(master, member);
}

void cChannelGangingBase::SyncMixMixer(const sChannelGang& gang, UBYTE masterMix, UBYTE memberMix)
{
    if (!mMixMixer)
        return;
    const eChannelStripType type = eChannelStripType(gang.mStripType);
    const bool matrix = ChannelGangingLinks::IsMatrix(type);
    if (gang.mLinks[eFader])
        mMixMixer->SyncMainGain(masterMix, memberMix);
    if (gang.mLinks[eMute])
        mMixMixer->SyncMainMute(masterMix, memberMix);
    if (gang.mLinks[ePans])
    {
        // Image and divergence are copied for groups only, aux pans for every mix type. Matrix
        // strips are left out of the matrix pans here and of the matrix sends under routing.
        if (type == eChannelStripMonoGroup || type == eChannelStripStereoGroup)
        {
            mMixMixer->SyncImageControl1(masterMix, memberMix);
            mMixMixer->SyncImageControl2(masterMix, memberMix);
            mMixMixer->SyncMainDivergence(masterMix, memberMix);
        }
        mMixMixer->SyncAuxPans(masterMix, memberMix);
        if (!matrix)
            mMixMixer->SyncMatrixPans(masterMix, memberMix);
    }
    if (gang.mLinks[eRouting])
    {
        mMixMixer->SyncMainRouting(masterMix, memberMix);
        if (!matrix)
            mMixMixer->SyncMatrix(masterMix, memberMix);
    }
}

// ---- The engine's instance ----

cChannelGangingMaster::cChannelGangingMaster(cNonVolatileStorageManager& storage,
                                             const sMixerConfigurationSettings& mixerConfiguration,
                                             const sInputConfigurationSettings& inputConfiguration)
    : cChannelGangingBase(mixerConfiguration, inputConfiguration)
{
    // The order of these blocks is the stored layout.
    mFirstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mChannelGangs = static_cast<sChannelGang*>(storage.AllocateBBSRAM(cNumberOfGangs * sizeof(sChannelGang)));
    mSecondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    // Good guards mean the stored gangs are kept as they are. The constructor makes no links for
    // them.
    if (storage.AreSentinelsCorrect(mFirstGuard, cFirstSentinel, mSecondGuard, cSecondSentinel, GetName()))
        return;
    // Every gang is reset to no type and 16 empty slots, with just the fader and mute links on.
    // The guards are written last, so a reset that is cut short does not leave a bad guard looking
    // good.
    for (int gang = 0; gang < cNumberOfGangs; ++gang)
    {
        sChannelGang fresh;
        fresh.mLinks[eFader] = true;
        fresh.mLinks[eMute] = true;
        mChannelGangs[gang] = fresh;
    }
    *mFirstGuard = cFirstSentinel;
    *mSecondGuard = cSecondSentinel;
}
