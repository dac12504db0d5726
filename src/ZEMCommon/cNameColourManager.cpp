#include "ZEMCommon/cNameColourManager.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
// Kinds of GetChannelNameFilter / GetChannelColourFilter.
constexpr int cNameColourRecallKind = 0;
constexpr int cNameColourUpdateKind = 1;

bool NameColourNamesEqual(const char* a, const char* b)
{
    return std::strncmp(a, b, cNameColourManager::cNameLength) == 0;
}

// Up to 8 characters of name and zeros to the end of the slot, so that the
// ninth byte is always the terminator.
void NameColourCopyName(char* slot, const char* name)
{
    std::strncpy(slot, name, cNameColourManager::cNameLength);
    slot[cNameColourManager::cNameLength] = '\0';
}
}

cNameColourManager::cNameColourManager(const char* name, UBYTE numberOfChannels, UBYTE defaultColour,
                                       const char* namePrefix, cNonVolatileStorageManager& storage, UBYTE firstNumber)
    : cNetObject(name, static_cast<UWORD>(2 * numberOfChannels), false, false)
    , mNumberOfChannels(numberOfChannels)
    , mFirstColourMethod(NameColourProtocol::ColourMethod(numberOfChannels, 0))
    , mRecallFilter(new bool[numberOfChannels]())
    , mSceneUpdateFilter(new bool[numberOfChannels]())
    , mNameChanged(new bool[numberOfChannels]())
    , mColourChanged(new bool[numberOfChannels]())
{
    // The order of these blocks is the stored layout.
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mStored.mNames = static_cast<char*>(storage.AllocateBBSRAM(std::size_t(cNameSlot) * numberOfChannels));
    mStored.mColours = static_cast<UBYTE*>(storage.AllocateBBSRAM(numberOfChannels));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
    {
        LoadDefaults(defaultColour, namePrefix, firstNumber);
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
}

cNameColourManager::~cNameColourManager()
{
    Unregister();
}

void cNameColourManager::LoadDefaults(UBYTE defaultColour, const char* namePrefix, UBYTE firstNumber)
{
    for (int channel = 0; channel < mNumberOfChannels; ++channel)
    {
        char* slot = NameSlot(mStored, static_cast<UBYTE>(channel));
        std::memset(slot, 0, cNameSlot);
        std::snprintf(slot, cNameSlot, "%s%d", namePrefix ? namePrefix : "", channel + firstNumber);
        mStored.mColours[channel] = defaultColour;
    }
}

// ---------------------------------------------------------------------------
// Direct calls of the owner

const char* cNameColourManager::GetChannelName(UBYTE channel) const
{
    return IsChannel(channel) ? NameSlot(mStored, channel) : nullptr;
}

UBYTE cNameColourManager::GetChannelColour(UBYTE channel) const
{
    return IsChannel(channel) ? mStored.mColours[channel] : 0;
}

void cNameColourManager::SetChannelName(UBYTE channel, const char* name)
{
    if (!IsChannel(channel) || !name)
    {
        KV_ERR("%s - Invalid Channel Number %d or no name", GetName(), channel);
        return;
    }
    if (NameColourNamesEqual(NameSlot(mStored, channel), name))
        return;
    StoreChannelName(channel, name);
    InformOtherObjectsOfNewName(channel);
}

void cNameColourManager::SetChannelColour(UBYTE channel, UBYTE colour)
{
    if (!IsChannel(channel))
    {
        KV_ERR("%s - Invalid Channel Number %d", GetName(), channel);
        return;
    }
    if (!ColourIsValid(colour, channel) || mStored.mColours[channel] == colour)
        return;
    StoreChannelColour(channel, colour);
    InformOtherObjectsOfNewColour(channel);
}

void cNameColourManager::StoreChannelName(UBYTE channel, const char* name)
{
    if (!IsChannel(channel) || !name)
    {
        KV_ERR("%s - Invalid Channel Number %d or no name", GetName(), channel);
        return;
    }
    NameColourCopyName(NameSlot(mStored, channel), name);
    mNameChanged[channel] = true;
}

void cNameColourManager::StoreChannelColour(UBYTE channel, UBYTE colour)
{
    if (!IsChannel(channel))
    {
        KV_ERR("%s - Invalid Channel Number %d", GetName(), channel);
        return;
    }
    if (!ColourIsValid(colour, channel))
        return;
    mStored.mColours[channel] = colour;
    mColourChanged[channel] = true;
}

void cNameColourManager::InformOtherObjectsOfNewName(UBYTE channel)
{
    if (IsChannel(channel))
        Inform(NameColourProtocol::NameMethod(channel), reinterpret_cast<const UBYTE*>(NameSlot(mStored, channel)),
               cNameSlot, KVNet::cNoConnection, GetHandle());
}

void cNameColourManager::InformOtherObjectsOfNewColour(UBYTE channel)
{
    if (IsChannel(channel))
        Inform(static_cast<UWORD>(mFirstColourMethod + channel), &mStored.mColours[channel], 1, KVNet::cNoConnection,
               GetHandle());
}

void cNameColourManager::SetChannelRecallFilter(UBYTE channel, bool filter)
{
    if (IsChannel(channel))
        mRecallFilter[channel] = filter;
}

void cNameColourManager::SetSceneUpdateFilter(UBYTE channel, bool filter)
{
    if (!IsChannel(channel))
    {
        KV_ERR("Invalid Channel Number %d", channel);
        return;
    }
    mSceneUpdateFilter[channel] = filter;
}

void cNameColourManager::ResetUpdateFilters()
{
    std::fill(mSceneUpdateFilter.get(), mSceneUpdateFilter.get() + mNumberOfChannels, false);
}

void cNameColourManager::SetRecallFilters(const iNameColourFilter& filter)
{
    for (int channel = 0; channel < mNumberOfChannels; ++channel)
        mRecallFilter[channel] = filter.IsNameColourMarked(static_cast<UBYTE>(channel));
}

void cNameColourManager::SetUpdateFilters(const iNameColourFilter& filter)
{
    for (int channel = 0; channel < mNumberOfChannels; ++channel)
        mSceneUpdateFilter[channel] = filter.IsNameColourMarked(static_cast<UBYTE>(channel));
}

bool cNameColourManager::GetDirty() const
{
    for (int channel = 0; channel < mNumberOfChannels; ++channel)
        if (mNameChanged[channel] || mColourChanged[channel])
            return true;
    return false;
}

bool cNameColourManager::GetChannelNameFilter(int kind, UBYTE channel) const
{
    return ChannelFilter(kind, channel, mNameChanged.get());
}

bool cNameColourManager::GetChannelColourFilter(int kind, UBYTE channel) const
{
    return ChannelFilter(kind, channel, mColourChanged.get());
}

bool cNameColourManager::ChannelFilter(int kind, UBYTE channel, const bool* changed) const
{
    if (!IsChannel(channel))
        return false;
    if (kind == cNameColourRecallKind)
        return mRecallFilter[channel];
    return mTrackChanges ? changed[channel] : mSceneUpdateFilter[channel];
}

void cNameColourManager::SetTrackingChanges(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE tracking = reader.Byte();
    if (!reader.Complete("Name colour tracking changes"))
        return;
    mTrackChanges = tracking != 0;
    std::fill(mNameChanged.get(), mNameChanged.get() + mNumberOfChannels, false);
    std::fill(mColourChanged.get(), mColourChanged.get() + mNumberOfChannels, false);
}

bool cNameColourManager::ColourIsValid(UBYTE colour, UBYTE channel) const
{
    if (colour <= cHighestColour)
        return true;
    KV_ERR("%s - colour %d of channel %d is not a backlight colour", GetName(), colour, channel);
    return false;
}

// ---------------------------------------------------------------------------
// Messages

void cNameColourManager::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    switch (method)
    {
    case M_ALL_SET_CURRENT_STORE:
        Recall(message, eRecallAll, mStored);
        return;
    case M_ALL_GET_CURRENT_STORE:
        ReplyStatus(message, mStored);
        return;
    case M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED:
        Recall(message, eRecallFiltered, mStored);
        return;
    case M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE:
        UpdateCurrentStore(message);
        return;
    case M_CURRENT_STORE_TRACKING_CHANGES:
        SetTrackingChanges(message);
        return;
    default:
        break;
    }
    if (method >= PARAMETER_BASE && method < mFirstColourMethod)
        HandleName(message, static_cast<UBYTE>(method - PARAMETER_BASE));
    else if (method >= mFirstColourMethod && method < mFirstColourMethod + mNumberOfChannels)
        HandleColour(message, static_cast<UBYTE>(method - mFirstColourMethod));
    else
        cNetObject::EntrypointMessage(message);
}

// No test for an unchanged value: every sender's name is stored and passed on.
// The subscribers hear the name as it is stored (cut to 8 characters), not
// the longer text a sender may have given.
void cNameColourManager::HandleName(const cKVNetMessage& message, UBYTE channel)
{
    cKVNetReader reader(message);
    const char* name = reader.String();
    if (!reader.Complete("Channel name"))
        return;
    StoreChannelName(channel, name);
    Inform(message.mMethod, reinterpret_cast<const UBYTE*>(NameSlot(mStored, channel)), cNameSlot,
           message.mConnectionId, message.mSource);
}

void cNameColourManager::HandleColour(const cKVNetMessage& message, UBYTE channel)
{
    cKVNetReader reader(message);
    const UBYTE colour = reader.Byte();
    if (!reader.Complete("Channel colour") || !ColourIsValid(colour, channel))
        return;
    StoreChannelColour(channel, colour);
    InformOtherObjects(message);
}

void cNameColourManager::Inform(UWORD method, const UBYTE* payload, UWORD length, UWORD connectionId, UWORD source)
{
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = KVNet::cNoHandle;
    mOutMessage.mSource = source;
    mOutMessage.mMethod = method;
    mOutMessage.SetLength(length);
    std::memcpy(mOutMessage.Data(), payload, length);
    InformOtherObjects(mOutMessage);
    // Replies name this object as their source.
    mOutMessage.mSource = GetHandle();
}

void cNameColourManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    mOutMessage.mConnectionId = connectionId;
    mOutMessage.mDestination = handle;
    mOutMessage.mMethod = destinationMethod;
    if (sourceMethod >= PARAMETER_BASE && sourceMethod < mFirstColourMethod)
    {
        mOutMessage.SetLength(cNameSlot);
        std::memcpy(mOutMessage.Data(), NameSlot(mStored, static_cast<UBYTE>(sourceMethod - PARAMETER_BASE)),
                    cNameSlot);
    }
    else if (sourceMethod >= mFirstColourMethod && sourceMethod < mFirstColourMethod + mNumberOfChannels)
    {
        mOutMessage.SetLength(1);
        mOutMessage.SetDataBufferUBYTE(0, mStored.mColours[sourceMethod - mFirstColourMethod]);
    }
    else
    {
        KV_ERR("Method undefined at this level");
        return;
    }
    SyscallSendMessage(mOutMessage);
}

// ---------------------------------------------------------------------------
// Status record

bool cNameColourManager::SkipsName(eRecallMode mode, UBYTE channel) const
{
    if (mode == eRecallAll)
        return false;
    return GetChannelNameFilter(mode == eRecallFiltered ? cNameColourRecallKind : cNameColourUpdateKind, channel);
}

bool cNameColourManager::SkipsColour(eRecallMode mode, UBYTE channel) const
{
    if (mode == eRecallAll)
        return false;
    return GetChannelColourFilter(mode == eRecallFiltered ? cNameColourRecallKind : cNameColourUpdateKind, channel);
}

// Names first, then colours, each channel in ascending order. A recall into
// the live contents informs the subscribers of what it changes; a recall into
// a scene update's copy informs nobody. Either way the live changed flags
// mark what took a differing value.
bool cNameColourManager::Recall(const cKVNetMessage& message, eRecallMode mode, const sContents& target)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete("Name colour status"))
        return false;
    if (version != cStatusVersion)
    {
        KV_ERR("Bad version number in NameColourManager message, Version = %d", version);
        return false;
    }
    reader.Require(GetStatusLength() - 1);
    if (!reader.Complete("Name colour status"))
        return false;

    const bool live = mode != eRecallIntoCopy;
    for (int i = 0; i < mNumberOfChannels; ++i)
    {
        const UBYTE channel = static_cast<UBYTE>(i);
        char name[cNameSlot];
        reader.Bytes(reinterpret_cast<UBYTE*>(name), cNameSlot);
        name[cNameLength] = '\0';
        char* slot = NameSlot(target, channel);
        if (SkipsName(mode, channel) || NameColourNamesEqual(slot, name))
            continue;
        NameColourCopyName(slot, name);
        mNameChanged[channel] = true;
        if (live)
            InformOtherObjectsOfNewName(channel);
    }
    for (int i = 0; i < mNumberOfChannels; ++i)
    {
        const UBYTE channel = static_cast<UBYTE>(i);
        const UBYTE colour = reader.Byte();
        if (SkipsColour(mode, channel) || target.mColours[channel] == colour || !ColourIsValid(colour, channel))
            continue;
        target.mColours[channel] = colour;
        mColourChanged[channel] = true;
        if (live)
            InformOtherObjectsOfNewColour(channel);
    }
    return true;
}

// The sender gives a scene's stored record and gets back what the scene
// should now hold: the scene's values, except where the live value is kept
// (changed since tracking began, or in the update's scope).
void cNameColourManager::UpdateCurrentStore(const cKVNetMessage& message)
{
    if (mTrackChanges && !GetDirty())
    {
        ReplyFail(message);
        return;
    }
    std::vector<char> names(mStored.mNames, mStored.mNames + std::size_t(cNameSlot) * mNumberOfChannels);
    std::vector<UBYTE> colours(mStored.mColours, mStored.mColours + mNumberOfChannels);
    const sContents copy{names.data(), colours.data()};
    // A record that cannot be read leaves the copy as it is: the reply is then the live contents.
    Recall(message, eRecallIntoCopy, copy);
    ReplyStatus(message, copy);
}

void cNameColourManager::ReplyStatus(const cKVNetMessage& request, const sContents& contents)
{
    const int length = GetStatusLength();
    mOutMessage.mConnectionId = request.mConnectionId;
    mOutMessage.mDestination = request.mSource;
    mOutMessage.mMethod = M_REPLY_OK;
    mOutMessage.SetLength(static_cast<UWORD>(length));
    cKVNetWriter writer(mOutMessage);
    writer.Byte(cStatusVersion);
    writer.Bytes(reinterpret_cast<const UBYTE*>(contents.mNames), cNameSlot * mNumberOfChannels);
    writer.Bytes(contents.mColours, mNumberOfChannels);
    SyscallSendMessage(mOutMessage);
}
