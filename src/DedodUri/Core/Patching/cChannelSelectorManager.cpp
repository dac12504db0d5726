/*
 * Keeps the bookkeeping of which subscriber holds which selector and fans engine events out to the
 * selectors. A subscription to the request parameter ends in UpdateNewObject, which picks a slot,
 * creates its selector if needed, and answers the subscriber directly. Slots come back through a
 * removed subscription, a deleted holder or a closed connection, each of which clears the slot's
 * connection but keeps its selector object. Selectors read sources and configurations through one
 * shared pointer, either the one passed in or an adapter around the mapper, so that pointer must
 * stay valid until the selectors are deleted.
 */
#include "DedodUri/Core/Patching/cChannelSelectorManager.h"

#include "DedodUri/Core/Patching/cChannelMapper.h"
#include "DedodUri/Core/Patching/cChannelSelector.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sSubscribeRecord.h"

#include <cstdio>

namespace ChannelSelectorManager
{
constexpr const char* cManagerName = ChannelSelectorProtocol::cManagerName;
constexpr const char* cSelectorNameFormat = ChannelSelectorProtocol::cSelectorNamePattern;
constexpr char cSelectorPrefix[] = "";
// Compared in UpdateNewObject, where a holder on this connection takes a slot without a trace
// line.
constexpr UWORD cManagerLocalConnection = 0;
} // namespace ChannelSelectorManager

using namespace ChannelSelectorManager;

sAudioSource cChannelMapperSelectorSources::GetInputChannelSource(UBYTE input) const
{
    return mMapper.GetInputChannelSource(input);
}

sAudioSource cChannelMapperSelectorSources::GetExternalAudioSourceFromMixNumber(UBYTE mix) const
{
    return mMapper.GetExternalAudioSourceFromMixNumber(mix);
}

sMixerConfigurationSettings cChannelMapperSelectorSources::CurrentMixerConfiguration() const
{
    return mMapper.CurrentMixerConfiguration();
}

sIPStereoConfigurationData cChannelMapperSelectorSources::CurrentInputStereoConfiguration() const
{
    return mMapper.CurrentInputStereoConfiguration();
}

// With a mapper and no sources, an adapter is built and mSources points at it, so mMapperSources
// must stay declared before mSources. With neither, mSources is null and CreateSelector falls back
// to default configurations.
cChannelSelectorManager::cChannelSelectorManager(cChannelMapper* mapper, const iAudioCorePreampOptions* preampOptions,
                                                 const cDravexStatusManager* expanderStatus,
                                                 const iChannelSelectorOptionCards* optionCards,
                                                 const iChannelSelectorSources* sources)
    : cNetObject(cManagerName, 1, false, false)
    , mChannelMapper(mapper)
    , mPreAmpOptionManager(preampOptions)
    , mDravexStatusManager(expanderStatus)
    , mPortBPlusManager(optionCards)
    , mMapperSources(mapper && !sources ? new cChannelMapperSelectorSources(*mapper) : nullptr)
    , mSources(sources ? sources : mMapperSources.get())
{
    // Slot 0's selector exists before the mapper learns of this manager, so events the mapper
    // passes on from then on find a selector. The other three slots stay null until first taken.
    CreateSelector(0);
    if (mChannelMapper)
        mChannelMapper->SetChannelSelectorManager(this);
}

cChannelSelectorManager::~cChannelSelectorManager()
{
    // The option manager and the mapper drop their pointers to this object before any selector
    // goes away, so neither can relink through a half-destroyed manager. Both must still be alive
    // here, since each is called.
    SetPreAmpOptionManager(nullptr);
    if (mChannelMapper)
        mChannelMapper->SetChannelSelectorManager(nullptr);
    Unregister();
    // The selectors were given mSources, which may be the adapter owned by mMapperSources.
    // Deleting them in the body ends them before that member is destroyed.
    for (cChannelSelector*& selector : mSelectors)
    {
        delete selector;
        selector = nullptr;
    }
}

void cChannelSelectorManager::SetPreAmpOptionManager(cPreAmpOptionManager* options)
{
    // The old option manager is released before the new one is set, so at most one refers to this
    // object through here. Null just detaches, and passing the same one again detaches and
    // reattaches it. An option manager that dies earlier than this object must first be replaced
    // or cleared.
    if (mRelinkingOptions)
        mRelinkingOptions->SetChannelSelector(nullptr);
    mRelinkingOptions = options;
    if (mRelinkingOptions)
        mRelinkingOptions->SetChannelSelector(this);
}

// Overwrites mSelectors[slot] without deleting what was there, so callers call it just for an
// empty slot: the constructor for slot 0, UpdateNewObject after a null check. Slots count from 0
// and names from 1, so slot 2 gets the name with 03.
void cChannelSelectorManager::CreateSelector(int slot)
{
    char name[48];
    std::snprintf(name, sizeof name, cSelectorNameFormat, slot + 1);
    // A selector starts from the engine's current configurations.
    const sMixerConfigurationSettings mixer =
        mSources ? mSources->CurrentMixerConfiguration() : sMixerConfigurationSettings::Default();
    const sIPStereoConfigurationData inputs =
        mSources ? mSources->CurrentInputStereoConfiguration() : sIPStereoConfigurationData();
    mSelectors[slot] = new cChannelSelector(name, cSelectorPrefix, mixer, inputs, mSources, mPreAmpOptionManager,
                                            mDravexStatusManager, mPortBPlusManager);
}

// The slot is released first and the message then goes to the base class in every case, since the
// base keeps its own subscription handling. A removal names the subscriber inside its payload,
// while a deletion is matched by the message's own connection and source.
void cChannelSelectorManager::EntrypointMessage(cKVNetMessage& message)
{
    // An unsubscription from parameter 0, or the holder's deletion, gives the
    // holder's slot back.
    if (message.mMethod == M_OBJECT_REMOVE_FROM_INFORM_LIST)
    {
        cKVNetReader reader(message);
        sSubscribeRecord record;
        if (record.ReadRemoval(reader) && record.mSourceMethod == P_SELECTOR_REQUEST)
            FreeSlotsOf(record.mConnectionId, record.mHandle);
    }
    else if (message.mMethod == M_OBJECT_DELETED)
    {
        FreeSlotsOf(message.mConnectionId, message.mSource);
    }
    cNetObject::EntrypointMessage(message);
}

// Marks the slot free by its connection alone; the old handle may stay because lookups compare
// both. The selector is kept, so the next holder of the slot takes over the same object.
void cChannelSelectorManager::FreeSlotsOf(UWORD connectionId, UWORD handle)
{
    for (int slot = 0; slot < cNumberOfSlots; ++slot)
        if (mSlotConnections[slot] == connectionId && mSlotHandles[slot] == handle)
            mSlotConnections[slot] = cFreeSlot;
}

void cChannelSelectorManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                              UWORD sourceMethod)
{
    if (sourceMethod != P_SELECTOR_REQUEST)
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    // The same subscriber linking again (under another destination method)
    // keeps the slot it holds; otherwise the first free slot.
    int slot = 0;
    // Example: A holds slot 0 and B slot 1. If A links again it stops at 0; if A leaves and C
    // asks, this search runs to 4 and the next one finds slot 0 free.
    while (slot < cNumberOfSlots && !(mSlotConnections[slot] == connectionId && mSlotHandles[slot] == handle))
        ++slot;
    if (slot == cNumberOfSlots)
    {
        slot = 0;
        while (slot < cNumberOfSlots && mSlotConnections[slot] != cFreeSlot)
            ++slot;
    }
    if (slot == cNumberOfSlots)
    {
        // The surfaces' protocol: 4 means no selector.
        KV_ERR("All %d channel selectors are held; connection %d handle %d gets none", cNumberOfSlots, connectionId,
               handle);
        SendUBYTE(connectionId, handle, destinationMethod, cNoSlot);
        return;
    }
    // A slot held before already has its selector, which has kept receiving events while the slot
    // was free.
    if (!mSelectors[slot])
        CreateSelector(slot);
    mSlotConnections[slot] = connectionId;
    mSlotHandles[slot] = handle;
    if (connectionId != cManagerLocalConnection)
        KV_TRACE("Channel selector %d taken over network connection %d (handle %d)", slot + 1, connectionId, handle);
    SendUBYTE(connectionId, handle, destinationMethod, UBYTE(slot));
}

// Frees each slot of the connection whatever its handle, since no single removal message need
// arrive for subscribers behind a lost connection.
void cChannelSelectorManager::ConnectionTerminated(UWORD connectionId)
{
    cNetObject::ConnectionTerminated(connectionId);
    for (UWORD& holder : mSlotConnections)
        if (holder == connectionId)
            holder = cFreeSlot;
}

template<typename tCall>
void cChannelSelectorManager::ForEachSelector(tCall&& call)
{
    // Includes selectors whose slot is free, so they are up to date when taken again. Slots
    // without a selector are skipped; one created later starts from the configurations read in
    // CreateSelector.
    for (cChannelSelector* selector : mSelectors)
        if (selector)
            call(*selector);
}

// Returns after all selectors have done part 1, so a caller that then calls part 2 finds none of
// them still on the first step.
void cChannelSelectorManager::NewMixerConfigurationPart1()
{
    ForEachSelector([](cChannelSelector& s) { s.NewMixerConfigurationPart1(); });
}

void cChannelSelectorManager::NewMixerConfigurationPart2()
{
    ForEachSelector([](cChannelSelector& s) { s.NewMixerConfigurationPart2(); });
}

void cChannelSelectorManager::NewInputStereoConfiguration()
{
    ForEachSelector([](cChannelSelector& s) { s.NewInputStereoConfiguration(); });
}

void cChannelSelectorManager::DravexDeviceStatusChanging(UBYTE device)
{
    ForEachSelector([device](cChannelSelector& s) { s.DravexDeviceStatusChanging(device); });
}

void cChannelSelectorManager::DravexDeviceStatusChanged(UBYTE device)
{
    ForEachSelector([device](cChannelSelector& s) { s.DravexDeviceStatusChanged(device); });
}

void cChannelSelectorManager::LinkInputMicPre(UBYTE input, UBYTE remove)
{
    ForEachSelector([=](cChannelSelector& s) { s.LinkInputMicPre(input, remove); });
}

void cChannelSelectorManager::LinkExternalInput(UBYTE mix, UBYTE remove)
{
    ForEachSelector([=](cChannelSelector& s) { s.LinkExternalInput(mix, remove); });
}

cChannelSelector* cChannelSelectorManager::GetSelector(int slot) const
{
    return slot >= 0 && slot < cNumberOfSlots ? mSelectors[slot] : nullptr;
}

// An out-of-range slot gives the same answer as a free one, so the result alone doesn't tell the
// two apart.
UWORD cChannelSelectorManager::GetSlotConnection(int slot) const
{
    return slot >= 0 && slot < cNumberOfSlots ? mSlotConnections[slot] : cFreeSlot;
}
