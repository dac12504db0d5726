/*
 * Holds a locked array of rotary definitions and moves changes both ways between local callers and
 * the linked network object. A local set stores the definition, marks its rotary as changed and
 * emits the signal; the tick later turns each mark into a four-byte message. A received message
 * takes the reverse path: it is unpacked, stored, signalled if it differs and passed on, without
 * being marked for the tick.
 */
#include "ZEMCommon/TouchScreen/UIManagers/CustomRotaries/cUICustomRotaryManager.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

#include <QMutexLocker>

#include <vector>

// Fields the mode ignores are not compared: two send level definitions for the same channel are
// equal even if one is red and the other green.
bool sCustomRotaryDefinition::SameByMode(const sCustomRotaryDefinition& other) const
{
    if (mMode != other.mMode)
        return false;
    switch (mMode)
    {
    case eCustomRotaryModeDirectOut:
    case eCustomRotaryModeHPFFrequency:
    case eCustomRotaryModeCompressorThreshold:
        return mColour == other.mColour;
    case eCustomRotaryModeSendLevel:
        return mChannel == other.mChannel;
    default:
        return true;
    }
}

cUICustomRotaryManager::cUICustomRotaryManager(const char* name, const std::string& surfacePrefix)
    : cNetObject(name, cNumberOfParameters, true, false)
{
    setObjectName(QString::fromUtf8(name));
    // Queued connections can carry these types only once they are registered, and the signal is
    // also emitted from the message pump.
    qRegisterMetaType<sCustomRotaryDefinition>("sCustomRotaryDefinition");
    qRegisterMetaType<eCustomRotaryId>("eCustomRotaryId");
    const std::string manager = UnitObjectName::Join(surfacePrefix, BankSwitcherManagerProtocol::cName);
    if (manager.empty())
        return;
    // Rotary id's parameter is linked to the same rotary's parameter on the surface, so id 2 pairs
    // Method(2) with CustomRotaryProtocol::Method(2).
    for (int id = 0; id < cNumberOfCustomRotaries; ++id)
        ParameterLink::Make({{ParameterLink::AtMethod(manager, CustomRotaryProtocol::Method(id)),
                              ParameterLink::AtMethod(GetName(), Method(id)), true, ParameterLink::cSync}},
                            ParameterLink::cLink);
}

cUICustomRotaryManager::~cUICustomRotaryManager()
{
    Unregister();
}

bool cUICustomRotaryManager::ValidId(eCustomRotaryId id)
{
    if (int(id) >= 0 && int(id) < cNumberOfCustomRotaries)
        return true;
    KV_ERR("Unknown Custom Rotary ID %d", int(id));
    return false;
}

sCustomRotaryDefinition cUICustomRotaryManager::GetCustomRotarySetting(eCustomRotaryId id) const
{
    if (!ValidId(id))
        return {};
    QMutexLocker lock(&mDefinitionsLock);
    return mDefinitions[std::size_t(id)];
}

void cUICustomRotaryManager::SetCustomRotarySetting(eCustomRotaryId id, const sCustomRotaryDefinition& definition)
{
    if (!ValidId(id))
        return;
    {
        QMutexLocker lock(&mDefinitionsLock);
        sCustomRotaryDefinition& stored = mDefinitions[std::size_t(id)];
        // An equal definition is dropped whole, so a new value in a field the mode ignores is not
        // stored either.
        if (stored.SameByMode(definition))
            return;
        stored = definition;
        // Takes the send lock while the definitions lock is held; the tick must keep this order.
        SignalChangesToNetwork(id);
    }
    // Emitted after the lock is released, since a directly connected slot may read the definition
    // back and the mutex is not recursive.
    Q_EMIT CustomRotarySettingChanged(id, definition);
}

// Only marks the rotary: several sets before a tick go out as one message with the latest
// definition.
void cUICustomRotaryManager::SignalChangesToNetwork(eCustomRotaryId id)
{
    if (!ValidId(id))
        return;
    QMutexLocker lock(&mSendLock);
    mChanged[std::size_t(id)] = true;
    mSendPending = true;
}

// Sends at once from a locked copy and leaves the changed mark as it is.
void cUICustomRotaryManager::SendCustomRotarySettingMessage(eCustomRotaryId id)
{
    if (ValidId(id))
        SendDefinition(id, GetCustomRotarySetting(id));
}

// Takes no lock, because the tick calls it with the definitions lock held. The byte order must
// match NewCustomRotarySettingMessage.
void cUICustomRotaryManager::SendDefinition(eCustomRotaryId id, const sCustomRotaryDefinition& definition)
{
    InformSubscribersBytes(Method(id), {UBYTE(definition.mMode), UBYTE(definition.mChannel.mType),
                                        definition.mChannel.mNumber, UBYTE(definition.mColour)});
}

void cUICustomRotaryManager::EntrypointMessage(cKVNetMessage& message)
{
    // The range check also bounds the id, which later indexes the array unchecked: PARAMETER_BASE
    // + 3 gives id 3, the last.
    if (message.mMethod >= Method(0) && message.mMethod < Method(cNumberOfCustomRotaries))
        NewCustomRotarySettingMessage(message, eCustomRotaryId(message.mMethod - Method(0)));
    else
        cNetObject::EntrypointMessage(message);
}

void cUICustomRotaryManager::NewCustomRotarySettingMessage(const cKVNetMessage& message, eCustomRotaryId id)
{
    // A short message is dropped before any byte is read, and is neither stored nor relayed.
    if (!message.Covers(0, CustomRotaryProtocol::cDefinitionLength))
    {
        KV_ERR("Custom rotary %d: definition needs %d bytes, has %d", int(id),
               int(CustomRotaryProtocol::cDefinitionLength), int(message.mLength));
        return;
    }
    sCustomRotaryDefinition received;
    received.mMode = eCustomRotaryMode(message.GetDataBufferUBYTE(0));
    received.mChannel =
        sChannelStripKey(eChannelStripType(message.GetDataBufferUBYTE(1)), message.GetDataBufferUBYTE(2));
    received.mColour = eRGBLEDColours(message.GetDataBufferUBYTE(3));
    bool differs = false;
    {
        QMutexLocker lock(&mDefinitionsLock);
        sCustomRotaryDefinition& stored = mDefinitions[std::size_t(id)];
        // Compared before the overwrite, as the old definition is gone afterwards.
        differs = !stored.SameByMode(received);
        stored = received;
    }
    if (differs)
        Q_EMIT CustomRotarySettingChanged(id, received);
    InformOtherObjects(message);
}

// Tries the definitions lock, then the send lock (the setter's order), and
// waits for neither: a busy lock leaves the work to a later tick.
void cUICustomRotaryManager::ActionTick()
{
    if (!mSendPending || !mDefinitionsLock.tryLock())
        return;
    if (!mSendLock.tryLock())
    {
        mDefinitionsLock.unlock();
        return;
    }
    for (int id = 0; id < cNumberOfCustomRotaries; ++id)
    {
        if (!mChanged[std::size_t(id)])
            continue;
        SendDefinition(eCustomRotaryId(id), mDefinitions[std::size_t(id)]);
        mChanged[std::size_t(id)] = false;
    }
    // Cleared under the send lock, so a mark made after the loop raises it again.
    mSendPending = false;
    mSendLock.unlock();
    mDefinitionsLock.unlock();
}
