/*
 * Keeps the surface's scene safes in battery-backed memory and publishes them as single flags, as
 * one whole filter and as a versioned status. The constructor restores the filter or starts with
 * an empty one, and after that mSafes points straight into that memory, so a change needs no
 * separate save. Messages enter through EntrypointMessage, which changes the filter and informs
 * subscribers. The strips' published states come from a cache that UpdateAllChannelSafes compares
 * with the filter. Outgoing filters and status replies share mOutMessage, so it is filled and sent
 * in one go.
 */
#include "Surface/Core/Scenes/cSurfaceSceneSafeManager.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Scenes/cSurfaceSceneSafesOrRecallFilter.h"

#include <cstring>
#include <new>

// The methods run without gaps from the strips through own sockets and expander sockets to
// P_ALL_SAFES. The range tests and index subtractions below depend on that order.
static_assert(cSurfaceSceneSafeManager::P_END - PARAMETER_BASE == cSurfaceSceneSafeManager::cNumberOfParameters,
              "one parameter per MIDI strip and socket, and the whole filter");
static_assert(cSurfaceSceneSafeManager::cStatusLength == cSurfaceSceneSafesOrRecallFilter::cMessageLength + 1,
              "the status is the version byte and the filter");

cSurfaceSceneSafeManager::cSurfaceSceneSafeManager(const char* name, cNonVolatileStorageManager& storage)
    : cNetObject(name, cNumberOfParameters, false, false)
{
    using tFilter = cSurfaceSceneSafesOrRecallFilter;
    auto* firstGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    void* image = storage.AllocateBBSRAM(tFilter::cMessageLength);
    auto* secondGuard = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));

    // The stored bytes become flags only when every one is 0 or 1.
    tFilter stored;
    // Matching sentinels on both sides are the first condition for using the image; the byte check
    // below is the second.
    bool restored = storage.AreSentinelsCorrect(firstGuard, cFirstSentinel, secondGuard, cSecondSentinel, name);
    if (restored)
    {
        const auto* bytes = static_cast<const UBYTE*>(image);
        // A bool holding anything but 0 or 1 is undefined behaviour in C++, so the bytes are
        // tested as UBYTEs before being copied into the filter. One bad byte rejects the whole
        // image.
        for (int i = 0; i < tFilter::cMessageLength && restored; ++i)
            restored = bytes[i] <= 1;
        if (restored)
            std::memcpy(static_cast<void*>(&stored), image, tFilter::cMessageLength);
        else
            KV_ERR("%s: stored safes unreadable - starting with nothing safe", name);
    }
    // Constructing the filter in place may overwrite the image, which is why the stored flags were
    // first copied to a local one and are assigned back afterwards.
    mSafes = new (image) tFilter;
    *mSafes = stored;
    if (!restored)
    {
        *firstGuard = cFirstSentinel;
        *secondGuard = cSecondSentinel;
    }
    // GetMIDIStripSafeState answers from the cache and not from the filter, so the cache has to be
    // brought into line with the restored safes.
    UpdateAllChannelSafes();
}

cSurfaceSceneSafeManager::~cSurfaceSceneSafeManager()
{
    // The safes stay in battery-backed memory for the next start.
    Unregister();
}

void cSurfaceSceneSafeManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    bool flag = false;
    if (method == M_ALL_SET_CURRENT_STORE)
        SetStatus(message);
    else if (method == M_ALL_GET_CURRENT_STORE)
        GetStatus(message);
    else if (method == P_ALL_SAFES)
    {
        // A refused filter is not passed on, so subscribers do not take over safes that this
        // object did not accept.
        if (SetAllSettings(message))
            InformOtherObjects(message);
    }
    else if (method >= P_MIDI_STRIP_ALL_SAFE && method < P_ALL_SAFES)
    {
        if (!ReadFlag(message, flag))
            return;
        // The strip's published state follows at the next whole change.
        if (method < P_PREAMP_SAFE)
            SetMIDIStripAllSafe(method - P_MIDI_STRIP_ALL_SAFE, flag);
        else if (method < P_DRAVEX_PREAMP_SAFE)
            SetPreampSafe(method - P_PREAMP_SAFE, flag);
        else
            SetDravexPreampSafe(method - P_DRAVEX_PREAMP_SAFE, flag);
        // The setter has already sent the whole filter on P_ALL_SAFES; this passes the single flag
        // to the subscribers of its own parameter.
        InformOtherObjects(message);
    }
    else
        cNetObject::EntrypointMessage(message);
}

bool cSurfaceSceneSafeManager::ReadFlag(const cKVNetMessage& message, bool& flag) const
{
    if (message.mLength < 1)
    {
        KV_ERR("%s: parameter %d without its flag byte - ignored", GetName(), message.mMethod - PARAMETER_BASE);
        return false;
    }
    flag = UBYTEToBool(message.GetDataBufferUBYTE(0));
    return true;
}

// Gives a new subscriber the present value of the parameter it linked to: the packed filter, a
// strip's cached state or a socket's flag.
void cSurfaceSceneSafeManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                               UWORD sourceMethod)
{
    if (sourceMethod == P_ALL_SAFES)
    {
        PackSafes();
        // PackSafes fills length and data only, so the address fields are all set here for the one
        // new subscriber.
        mOutMessage.mSource = GetHandle();
        mOutMessage.mConnectionId = connectionId;
        mOutMessage.mDestination = handle;
        mOutMessage.mMethod = destinationMethod;
        SyscallSendMessage(mOutMessage);
    }
    else if (sourceMethod >= P_MIDI_STRIP_ALL_SAFE && sourceMethod < P_PREAMP_SAFE)
        SendUBYTE(connectionId, handle, destinationMethod, GetMIDIStripSafeState(sourceMethod - P_MIDI_STRIP_ALL_SAFE));
    else if (sourceMethod >= P_PREAMP_SAFE && sourceMethod < P_ALL_SAFES)
        SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(SocketFlag(sourceMethod)));
    else
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}

// Valid for methods from P_PREAMP_SAFE up to but not including P_ALL_SAFES; the caller must keep
// to that range. The reference leads into the stored filter, so writing through it would change
// the safes although the method is const.
bool& cSurfaceSceneSafeManager::SocketFlag(UWORD method) const
{
    if (method < P_DRAVEX_PREAMP_SAFE)
        return mSafes->mOwnSockets[method - P_PREAMP_SAFE].mSafe;
    return mSafes->mExpanderSockets[method - P_DRAVEX_PREAMP_SAFE].mSafe;
}

UBYTE cSurfaceSceneSafeManager::GetMIDIStripSafeState(int strip) const
{
    return strip >= 0 && strip < cNumberOfMIDIStrips ? mMIDIStripCache[strip] : 0;
}

void cSurfaceSceneSafeManager::UpdateAllChannelSafes()
{
    for (int strip = 0; strip < cNumberOfMIDIStrips; ++strip)
    {
        const UBYTE safe = BoolToUBYTE(mSafes->mMIDIStrips[strip].AreAllFiltersSet());
        // Subscribers hear of a strip only when its combined state changes. A strip counts as safe
        // when all its filters are set, so setting one of several leaves it at 0 and sends
        // nothing.
        if (mMIDIStripCache[strip] == safe)
            continue;
        mMIDIStripCache[strip] = safe;
        InformOtherObjectsOfSceneSafeChange(UWORD(P_MIDI_STRIP_ALL_SAFE + strip), safe != 0);
    }
}

bool cSurfaceSceneSafeManager::SetAllSettings(const cKVNetMessage& message)
{
    if (message.mLength != cSurfaceSceneSafesOrRecallFilter::cMessageLength)
    {
        KV_ERR("%s: safes message of %d bytes refused (%d expected)", GetName(), int(message.mLength),
               int(cSurfaceSceneSafesOrRecallFilter::cMessageLength));
        return false;
    }
    // The old socket flags are needed because reading the message overwrites the filter in place.
    // Strips need no copy, as their cache still holds the old state.
    bool before[cNumberOfOwnSockets + cNumberOfExpanderSockets];
    for (UWORD method = P_PREAMP_SAFE; method < P_ALL_SAFES; ++method)
        before[method - P_PREAMP_SAFE] = SocketFlag(method);
    UWORD position = 0;
    if (!mSafes->GetSceneSafesOrRecallFilterFromKVNetMessage(message, position))
        return false;
    for (UWORD method = P_PREAMP_SAFE; method < P_ALL_SAFES; ++method)
    {
        const bool now = SocketFlag(method);
        if (now != before[method - P_PREAMP_SAFE])
            InformOtherObjectsOfSceneSafeChange(method, now);
    }
    UpdateAllChannelSafes();
    return true;
}

void cSurfaceSceneSafeManager::SetStatus(const cKVNetMessage& message)
{
    // The version is tested before the length, so a status of another version is reported as such
    // whatever its size. An empty message ends here too, before its first byte is read.
    if (message.mLength < 1 || message.GetDataBufferUBYTE(0) != cStatusVersion)
    {
        KV_ERR("Version mismatch");
        return;
    }
    if (message.mLength != cStatusLength)
    {
        KV_ERR("%s: status of %d bytes refused (%d expected) - the safes are kept", GetName(), int(message.mLength),
               int(cStatusLength));
        return;
    }
    // The filter starts behind the version byte, whereas in a P_ALL_SAFES message it starts at 0.
    UWORD position = 1;
    if (!mSafes->GetSceneSafesOrRecallFilterFromKVNetMessage(message, position))
        return;
    if (message.mConnectionId != 0)
        KV_TRACE("%s: safes replaced by the status from connection %d", GetName(), message.mConnectionId);
    UpdateAllChannelSafes();
    InformOtherObjectsOfAllSettingsChanged();
}

void cSurfaceSceneSafeManager::GetStatus(const cKVNetMessage& request)
{
    // The reply has the layout SetStatus expects, version byte first and filter from position 1,
    // so a status read here can be sent back unchanged.
    PrepareReply(request, cStatusLength);
    mOutMessage.SetDataBufferUBYTE(0, cStatusVersion);
    UWORD position = 1;
    mSafes->AddSceneSafesOrRecallFilterToKVNetMessage(mOutMessage, position);
    SyscallSendMessage(mOutMessage);
}

void cSurfaceSceneSafeManager::SetPreampSafe(int socket, bool flag)
{
    if (socket < 0 || socket >= cNumberOfOwnSockets)
        return;
    mSafes->mOwnSockets[socket].mSafe = flag;
    InformOtherObjectsOfAllSettingsChanged();
}

void cSurfaceSceneSafeManager::SetDravexPreampSafe(int socket, bool flag)
{
    if (socket < 0 || socket >= cNumberOfExpanderSockets)
        return;
    mSafes->mExpanderSockets[socket].mSafe = flag;
    InformOtherObjectsOfAllSettingsChanged();
}

void cSurfaceSceneSafeManager::SetMIDIStripAllSafe(int strip, bool flag)
{
    if (strip < 0 || strip >= cNumberOfMIDIStrips)
        return;
    // The strip's flag stands for both of these filters, so they are set or cleared together.
    mSafes->mMIDIStrips[strip].mMIDI = flag;
    mSafes->mMIDIStrips[strip].mNameColour = flag;
    InformOtherObjectsOfAllSettingsChanged();
}

void cSurfaceSceneSafeManager::PackSafes()
{
    mOutMessage.SetLength(cSurfaceSceneSafesOrRecallFilter::cMessageLength);
    UWORD position = 0;
    mSafes->AddSceneSafesOrRecallFilterToKVNetMessage(mOutMessage, position);
}

void cSurfaceSceneSafeManager::InformOtherObjectsOfAllSettingsChanged()
{
    PackSafes();
    // With neither connection nor destination set, the message is addressed to nobody in
    // particular and InformOtherObjects delivers it to the subscribers.
    mOutMessage.mConnectionId = KVNet::cNoConnection;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mMethod = P_ALL_SAFES;
    mOutMessage.mSource = GetHandle();
    InformOtherObjects(mOutMessage);
}

void cSurfaceSceneSafeManager::InformOtherObjectsOfSceneSafeChange(UWORD method, bool flag)
{
    InformSubscribersUBYTE(method, BoolToUBYTE(flag));
}
