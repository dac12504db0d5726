/*
 * Keeps the scene safe flags live in battery-backed memory and lets other objects read and change
 * them by message. EntrypointMessage sorts by method number: a whole area, a single channel or
 * socket flag, or a step of a status transfer. Accepted area and flag messages change the safes
 * first and are then passed on to the subscribers. A status transfer is gathered in a second
 * filter, which replaces the live one only after its last message is taken. The per-channel
 * indicators are derived from the safes by UpdateAllChannelSafes and cached, and subscribers hear
 * of those that changed.
 */
#include "DedodUri/Core/Scenes/cSceneSafeManager.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/AudioCore/iMixerConfigurationSource.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/cDedodUriSceneSafesOrRecallFilter.h"

#include <cstring>
#include <new>

namespace SceneSafeManagerAreas
{
using tFilter = cDedodUriSceneSafesOrRecallFilter;
using tAdd = void (tFilter::*)(cKVNetMessage&) const;
using tGet = bool (tFilter::*)(const cKVNetMessage&, int);

// The seven areas in parameter order, 4097 to 4103.
constexpr tAdd cAdd[cSceneSafeManager::cNumberOfAreas] = {
    &tFilter::AddInputSceneSafesOrRecallFilterToKVNetMessage,
    &tFilter::AddMixSceneSafesOrRecallFilterToKVNetMessage,
    &tFilter::AddFXSceneSafesOrRecallFilterToKVNetMessage,
    &tFilter::AddFXSendSceneSafesOrRecallFilterToKVNetMessage,
    &tFilter::AddFXReturnSceneSafesOrRecallFilterToKVNetMessage,
    &tFilter::AddDCASceneSafesOrRecallFilterToKVNetMessage,
    &tFilter::AddOtherSceneSafesOrRecallFilterToKVNetMessage,
};
// Must list the areas in the same order as cAdd, because one index serves both tables. Parameter
// 4100, for example, gives index 3, the FX sends, for packing and unpacking alike.
constexpr tGet cGet[cSceneSafeManager::cNumberOfAreas] = {
    &tFilter::GetInputSceneSafesOrRecallFilterFromKVNetMessage,
    &tFilter::GetMixSceneSafesOrRecallFilterFromKVNetMessage,
    &tFilter::GetFXSceneSafesOrRecallFilterFromKVNetMessage,
    &tFilter::GetFXSendSceneSafesOrRecallFilterFromKVNetMessage,
    &tFilter::GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage,
    &tFilter::GetDCASceneSafesOrRecallFilterFromKVNetMessage,
    &tFilter::GetOtherSceneSafesOrRecallFilterFromKVNetMessage,
};
}

cSceneSafeManager::cSceneSafeManager(const char* name, cNonVolatileStorageManager& storage,
                                     const iMixerConfigurationSource* configuration)
    : cNetObject(name, cNumberOfParameters, false, false)
    , mConfiguration(configuration)
{
    using tFilter = cDedodUriSceneSafesOrRecallFilter;
    auto* firstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    void* image = storage.AllocateBBSRAM(tFilter::cImageLength);
    auto* secondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));

    // The stored bytes are read through the checked image reader (every flag
    // becomes 0 or 1) before the live value is laid over them.
    std::unique_ptr<tFilter> stored(new tFilter);
    // Two gates stand before the stored safes: both guard words must hold their constants, and
    // then the image must be readable. Failing either leads to the defaults below.
    bool restored = storage.AreSentinelsCorrect(firstGuard, cFirstSentinel, secondGuard, cSecondSentinel, name);
    if (restored)
    {
        cKVNetReader reader(static_cast<const UBYTE*>(image), tFilter::cImageLength);
        restored = stored->ReadImage(reader);
        if (!restored)
            KV_ERR("%s: stored safes unreadable - starting from the defaults", name);
    }
    if (!restored)
    {
        // Virtual soundcheck starts safe.
        stored->Reset();
        stored->mOther.mVirtualSoundcheck = true;
        stored->mMixerConfiguration = CurrentMixerConfiguration();
    }
    // Constructing the filter in place may overwrite the stored bytes, which is why they were read
    // into a separate copy first. From here on mSafes is the battery-backed image itself, so a
    // change to it needs no separate save step. It was not allocated from the heap and must never
    // be deleted.
    mSafes = new (image) tFilter;
    *mSafes = *stored;
    // The guards are written after the image is filled. If a first start is cut short before this
    // point, guards that did not match still do not, and the next start takes the defaults again.
    if (!restored)
    {
        *firstGuard = cFirstSentinel;
        *secondGuard = cSecondSentinel;
    }
    UpdateAllChannelSafes();
}

cSceneSafeManager::~cSceneSafeManager()
{
    // The safes stay in battery-backed memory for the next start.
    Unregister();
}

sMixerConfigurationSettings cSceneSafeManager::CurrentMixerConfiguration() const
{
    // Without a configuration source the safes are laid out for the default mixer configuration.
    return mConfiguration ? mConfiguration->GetMixerConfiguration() : sMixerConfigurationSettings::Default();
}

sInputConfigurationSettings cSceneSafeManager::CurrentInputConfiguration() const
{
    return mConfiguration ? mConfiguration->GetInputStereoConfiguration() : sInputConfigurationSettings();
}

void cSceneSafeManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    if (method == M_ALL_SET_CURRENT_STORE)
        SetStatus(message);
    else if (method == M_ALL_GET_CURRENT_STORE)
        GetStatus(message);
    else if (method == P_NONE)
        return;
    else if (method >= P_INPUT_AREA && method <= P_OTHER_AREA)
    {
        // The last area also carries the socket flags, which have parameters of their own.
        // SetOtherSceneSafes therefore announces each changed socket before the area message
        // itself is relayed.
        const bool taken =
            method == P_OTHER_AREA ? SetOtherSceneSafes(message) : UnpackArea(*mSafes, method - P_INPUT_AREA, message);
        // A refused payload is not relayed, so subscribers are not told of values the safes did
        // not take.
        if (!taken)
            return;
        if (message.mConnectionId != 0)
            KV_TRACE("%s: area %d set from connection %d", GetName(), method - P_NONE, message.mConnectionId);
        InformOtherObjects(message);
        if (method == P_OTHER_AREA)
            UpdateAllChannelSafes();
    }
    else if (method >= P_INPUT_ALL_SAFE && method < P_END)
    {
        // The flag is read from byte 0, so an empty message has to be turned away first.
        if (message.mLength < 1)
        {
            KV_ERR("%s: parameter %d without its flag byte - ignored", GetName(), method - P_NONE);
            return;
        }
        const bool flag = UBYTEToBool(message.GetDataBufferUBYTE(0));
        if (method < P_PREAMP_SAFE)
            SetChannelAllSafe(method, flag);
        else if (method < P_DRAVEX_PREAMP_SAFE)
            SetPreampSafe(method - P_PREAMP_SAFE, flag);
        else
            SetDravexPreampSafe(method - P_DRAVEX_PREAMP_SAFE, flag);
        InformOtherObjects(message);
    }
    else
        cNetObject::EntrypointMessage(message);
}

// Tests only upper bounds, so the parameter blocks must lie in ascending order: inputs, mixes, FX
// sends, FX returns, DCAs. The caller has already limited method to the range from
// P_INPUT_ALL_SAFE up to, but not including, P_PREAMP_SAFE; anything past the tested bounds is
// taken as a DCA. Subtracting the block's start gives a channel index counted from 0.
void cSceneSafeManager::SetChannelAllSafe(UWORD method, bool flag)
{
    if (method < P_MIX_ALL_SAFE)
        SetInputChannelAllSceneSafe(method - P_INPUT_ALL_SAFE, flag);
    else if (method < P_FX_SEND_ALL_SAFE)
        SetMixChannelAllSafe(method - P_MIX_ALL_SAFE, flag);
    else if (method < P_FX_RETURN_ALL_SAFE)
        SetFXSendChannelAllSafe(method - P_FX_SEND_ALL_SAFE, flag);
    else if (method < P_DCA_ALL_SAFE)
        SetFXReturnChannelAllSafe(method - P_FX_RETURN_ALL_SAFE, flag);
    else
        SetDCAChannelAllSafe(method - P_DCA_ALL_SAFE, flag);
}

// Answers a new subscriber with the present value: areas are packed from the live safes, channel
// indicators come from the cache, and socket flags are read straight from the safes. The rack's
// and the expander's sockets share one index range starting at P_PREAMP_SAFE.
void cSceneSafeManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    mOutMessage.mSource = GetHandle();
    if (sourceMethod >= P_INPUT_AREA && sourceMethod <= P_OTHER_AREA)
    {
        PackArea(sourceMethod - P_INPUT_AREA);
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = destinationMethod;
        SyscallSendMessage(mOutMessage);
    }
    else if (sourceMethod >= P_INPUT_ALL_SAFE && sourceMethod < P_PREAMP_SAFE)
        SendUBYTE(connectionId, handle, destinationMethod, GetChannelSafeState(sourceMethod));
    else if (sourceMethod >= P_PREAMP_SAFE && sourceMethod < P_END)
        SendUBYTE(connectionId, handle, destinationMethod,
                  BoolToUBYTE(mSafes->mSockets[sourceMethod - P_PREAMP_SAFE].mSafe));
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

void cSceneSafeManager::ConnectionTerminated(UWORD connectionId)
{
    cNetObject::ConnectionTerminated(connectionId);
    // Only the connection that is sending the status can end it here; a transfer from another
    // connection goes on. The live safes need no repair, because the messages received so far went
    // into mIncoming alone.
    if (mStatusReceiveState != 0 && mStatusConnection == connectionId)
    {
        KV_NOTIF("%s: connection %d closed after %d of %d status messages - status dropped", GetName(), connectionId,
                 mStatusReceiveState, cStatusMessages);
        mIncoming.reset();
        mStatusReceiveState = 0;
    }
}

void cSceneSafeManager::NewMixerConfiguration()
{
    // The indicators follow, so that a new subscriber is never handed a
    // state made for the old configuration.
    if (mSafes->FitFilterToMixerConfig(CurrentMixerConfiguration()))
        UpdateAllChannelSafes();
}

UBYTE cSceneSafeManager::GetChannelSafeState(UWORD method) const
{
    const int index = method - P_INPUT_ALL_SAFE;
    // A method below the first indicator gives a negative index; that, like one past the cache, is
    // answered with 0 instead of reading outside the array.
    return index >= 0 && index < cChannelCacheLength ? mChannelCache[index] : 0;
}

void cSceneSafeManager::UpdateAllChannelSafes()
{
    using tFilter = cDedodUriSceneSafesOrRecallFilter;
    // Both configurations are fetched once, so that all channels in this pass are judged against
    // the same state.
    const sMixerConfigurationSettings mixers = CurrentMixerConfiguration();
    const sInputConfigurationSettings inputs = CurrentInputConfiguration();
    // Compares with the cached byte and stays silent when nothing changed, which makes it cheap to
    // call the whole pass after any change. The cache is updated before subscribers are informed,
    // so that a read made during the notification already gets the new value.
    auto publish = [this](UWORD method, bool safe) {
        UBYTE& cached = mChannelCache[method - P_INPUT_ALL_SAFE];
        if (cached == BoolToUBYTE(safe))
            return;
        cached = BoolToUBYTE(safe);
        InformOtherObjectsOfSceneSafeChange(method, safe);
    };
    for (int input = 0; input < tFilter::cNumberOfInputs; ++input)
        publish(UWORD(P_INPUT_ALL_SAFE + input), mSafes->GetInputSceneSafeAreAllFiltersSet(input, mixers, inputs));
    for (int mix = 0; mix < tFilter::cNumberOfMixes; ++mix)
        publish(UWORD(P_MIX_ALL_SAFE + mix), mSafes->GetMixSceneSafeAreAllFiltersSet(mix, mixers, inputs));
    for (int fx = 0; fx < tFilter::cNumberOfFXSends; ++fx)
        publish(UWORD(P_FX_SEND_ALL_SAFE + fx), mSafes->GetFXSendSceneSafeAreAllFiltersSet(fx, mixers, inputs));
    // A stereo return is published at its even member only.
    for (int fxReturn = 0; fxReturn < tFilter::cNumberOfFXReturns; fxReturn += 2)
        publish(UWORD(P_FX_RETURN_ALL_SAFE + fxReturn), mSafes->GetFXReturnSceneSafeAreAllFiltersSet(fxReturn, mixers));
    for (int dca = 0; dca < tFilter::cNumberOfDCAs; ++dca)
        publish(UWORD(P_DCA_ALL_SAFE + dca), mSafes->GetDCASceneSafeAreAllFiltersSet(dca, mixers, inputs));
}

void cSceneSafeManager::InformOtherObjectsOfSceneSafeChange(UWORD method, bool flag)
{
    InformSubscribersUBYTE(method, BoolToUBYTE(flag));
}

// Fills the shared mOutMessage with one area; addressing it is left to the caller. The index
// counts from 0 and is not checked here, so callers must keep it within the table, 0 to 6.
void cSceneSafeManager::PackArea(int area)
{
    (mSafes->*SceneSafeManagerAreas::cAdd[area])(mOutMessage);
}

// Takes the filter as an argument because it serves two targets: the live safes for a single area
// message, and mIncoming during a status transfer.
bool cSceneSafeManager::UnpackArea(cDedodUriSceneSafesOrRecallFilter& filter, int area, const cKVNetMessage& message)
{
    // The filter refuses a short payload whole, with a trace.
    return (filter.*SceneSafeManagerAreas::cGet[area])(message, 0);
}

void cSceneSafeManager::InformArea(UWORD method)
{
    PackArea(method - P_INPUT_AREA);
    // The shared message may still hold the address of an earlier answer to one subscriber, so
    // connection and destination are overwritten before it goes to all.
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mMethod = method;
    mOutMessage.mSource = GetHandle();
    InformOtherObjects(mOutMessage);
}

void cSceneSafeManager::InformAllAreas()
{
    for (UWORD method = P_INPUT_AREA; method <= P_OTHER_AREA; ++method)
        InformArea(method);
}

// Like the other setters of this kind, it changes the live safes without informing anyone. The
// fixed index is the area's place in the cGet table and has to move with it.
bool cSceneSafeManager::SetInputSceneSafes(const cKVNetMessage& message)
{
    return UnpackArea(*mSafes, 0, message);
}

bool cSceneSafeManager::SetMixSceneSafes(const cKVNetMessage& message)
{
    return UnpackArea(*mSafes, 1, message);
}

bool cSceneSafeManager::SetFXSceneSafes(const cKVNetMessage& message)
{
    return UnpackArea(*mSafes, 2, message);
}

bool cSceneSafeManager::SetFXSendSceneSafes(const cKVNetMessage& message)
{
    return UnpackArea(*mSafes, 3, message);
}

bool cSceneSafeManager::SetFXReturnSceneSafes(const cKVNetMessage& message)
{
    return UnpackArea(*mSafes, 4, message);
}

bool cSceneSafeManager::SetDCASceneSafes(const cKVNetMessage& message)
{
    return UnpackArea(*mSafes, 5, message);
}

bool cSceneSafeManager::SetOtherSceneSafes(const cKVNetMessage& message)
{
    // Unpacking overwrites the socket flags in place, so they are copied beforehand; otherwise
    // there would be nothing left to compare with.
    bool before[cDedodUriSceneSafesOrRecallFilter::cNumberOfSockets];
    for (int i = 0; i < cDedodUriSceneSafesOrRecallFilter::cNumberOfSockets; ++i)
        before[i] = mSafes->mSockets[i].mSafe;
    if (!UnpackArea(*mSafes, P_OTHER_AREA - P_INPUT_AREA, message))
        return false;
    InformChangedSockets(before);
    return true;
}

void cSceneSafeManager::InformChangedSockets(const bool (&before)[128])
{
    static_assert(cDedodUriSceneSafesOrRecallFilter::cNumberOfSockets == 2 * cNumberOfPreamps,
                  "the rack's sockets, then the expander's");
    // The offset from P_PREAMP_SAFE runs through both halves: with 128 sockets, 0 to 63 are the
    // rack's and 64 is the expander's first.
    for (int i = 0; i < cDedodUriSceneSafesOrRecallFilter::cNumberOfSockets; ++i)
    {
        const bool now = mSafes->mSockets[i].mSafe;
        if (now != before[i])
            InformOtherObjectsOfSceneSafeChange(UWORD(P_PREAMP_SAFE + i), now);
    }
}

// Sends the version, the seven areas in table order and the mixer configuration, nine messages in
// all. SetStatus tells them apart by position alone, so the order here must match the order
// expected there.
void cSceneSafeManager::GetStatus(const cKVNetMessage& request)
{
    PrepareReply(request, 1);
    mOutMessage.SetDataBufferUBYTE(0, cStatusVersion);
    SyscallSendMessage(mOutMessage);
    for (int area = 0; area < cNumberOfAreas; ++area)
    {
        PrepareReply(request, 0);
        PackArea(area);
        SyscallSendMessage(mOutMessage);
    }
    PrepareReply(request, 0);
    mSafes->AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage(mOutMessage);
    SyscallSendMessage(mOutMessage);
}

// mStatusReceiveState counts the messages taken so far, 0 meaning that no transfer is running.
// State 1 expects area 0, state 7 expects area 6, and the state after the last area expects the
// mixer configuration. The count rises only when a message is accepted.
void cSceneSafeManager::SetStatus(const cKVNetMessage& message)
{
    // No area is one byte long, so a one-byte message is always a version
    // message: it starts a transfer afresh, whatever came before.
    const bool versionMessage = mStatusReceiveState == 0 || message.mLength == 1;
    if (versionMessage)
    {
        if (mStatusReceiveState != 0)
            KV_NOTIF("%s: status restarted after %d of %d messages", GetName(), mStatusReceiveState, cStatusMessages);
        mIncoming.reset();
        mStatusReceiveState = 0;
        // The length is tested first, so that the version byte of an empty message is never read.
        if (message.mLength < 1 || message.GetDataBufferUBYTE(0) != cStatusVersion)
        {
            KV_ERR("Version mismatch");
            AbandonStatus();
            return;
        }
        // The transfer starts from a copy of the live safes. They stay in force unchanged until
        // the whole set has arrived, and anything the messages do not carry keeps its present
        // value.
        mIncoming.reset(new cDedodUriSceneSafesOrRecallFilter(*mSafes));
        mStatusReceiveState = 1;
        mStatusConnection = message.mConnectionId;
        mStatusHandle = message.mSource;
        if (message.mConnectionId != 0)
            KV_TRACE("%s: status arriving from connection %d", GetName(), message.mConnectionId);
        return;
    }
    // A stray message from another sender is dropped without disturbing the transfer, whereas a
    // bad message from the right sender abandons it below.
    if (message.mConnectionId != mStatusConnection || message.mSource != mStatusHandle)
    {
        KV_ERR("%s: status message from connection %d handle %d while one from connection %d handle %d is arriving - "
               "ignored",
               GetName(), message.mConnectionId, message.mSource, mStatusConnection, mStatusHandle);
        return;
    }
    if (mStatusReceiveState < cStatusMessages - 1)
    {
        if (!UnpackArea(*mIncoming, mStatusReceiveState - 1, message))
        {
            KV_ERR("%s: status message %d refused - the safes are kept", GetName(), mStatusReceiveState + 1);
            AbandonStatus();
            return;
        }
        ++mStatusReceiveState;
        return;
    }
    if (!mIncoming->GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromKVNetMessage(message, 0))
    {
        KV_ERR("%s: status configuration refused - the safes are kept", GetName());
        AbandonStatus();
        return;
    }
    // The flags were made for the configuration that came with them; they
    // are moved to their places in the present one, which the safes keep.
    mIncoming->FitFilterToMixerConfig(CurrentMixerConfiguration());
    *mSafes = *mIncoming;
    // Back to idle before anything is published, so that a new transfer can start from here.
    mIncoming.reset();
    mStatusReceiveState = 0;
    if (message.mConnectionId != 0)
        KV_TRACE("%s: safes replaced by the status from connection %d", GetName(), message.mConnectionId);
    UpdateAllChannelSafes();
    InformAllAreas();
}

// Drops the partly filled copy and returns to idle. It is also reached when the version is refused
// and there is no copy yet, in which case the reset does nothing.
void cSceneSafeManager::AbandonStatus()
{
    mIncoming.reset();
    mStatusReceiveState = 0;
    // Whoever sent it sees the safes as they stand.
    UpdateAllChannelSafes();
    InformAllAreas();
}
