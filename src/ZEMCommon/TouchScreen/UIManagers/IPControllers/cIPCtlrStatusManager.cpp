/*
 * Takes the slot statuses of one holder into two tables and turns assign and reset requests into
 * messages to that holder. A status enters at EntrypointMessage, waits in mHeld while the holder
 * is unknown, passes the sender check in TakeStatus and is unpacked, stored and signalled by
 * StoreStatus. mTablesMutex guards the tables, since they are read on another thread; mHeld has no
 * lock and must stay with EntrypointMessage and ServerFound.
 */
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrStatusManager.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Identification/cYKBoxIdentificationBase.h"

#include <QMutexLocker>

#include <cstring>
#include <limits>
#include <vector>

cIPCtlrStatusManager::cIPCtlrStatusManager(const char* ownName, const std::string& holderPath)
    : cServerClient(ownName, IPControllerProtocol::cHolderParameters, holderPath)
{
    // Both argument types of IPCtlrStatusChanged must be registered, or Qt cannot carry them
    // through a queued connection to a receiver on another thread.
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<eIPControllerManagerType>("eIPControllerManagerType");
    CreateAssignments();
}

cIPCtlrStatusManager::~cIPCtlrStatusManager()
{
    // Done first, while the tables and held messages that EntrypointMessage uses still exist.
    Unregister();
}

void cIPCtlrStatusManager::CreateAssignments()
{
    LinkServerParameters(IPControllerProtocol::cHolderParameters);
}

void cIPCtlrStatusManager::EntrypointMessage(cKVNetMessage& message)
{
    // The statuses take the first cHolderParameters methods from PARAMETER_BASE on; a method below
    // or above them belongs to the base class.
    const int parameter = int(message.mMethod) - PARAMETER_BASE;
    if (parameter < 0 || parameter >= IPControllerProtocol::cHolderParameters)
    {
        cServerClient::EntrypointMessage(message);
        return;
    }
    if (!IsServerFound())
    {
        // The link's first status may overtake the find answer.
        mHeld[std::size_t(parameter)] = std::make_unique<cKVNetMessage>(message);
        return;
    }
    TakeStatus(message);
}

void cIPCtlrStatusManager::ServerFound()
{
    // The sender is checked only now, as there was no holder to compare it with on arrival. Each
    // entry is released whether it was stored or refused, and they are taken in parameter order,
    // not in order of arrival.
    for (auto& held : mHeld)
    {
        if (held)
            TakeStatus(*held);
        held.reset();
    }
}

void cIPCtlrStatusManager::TakeStatus(const cKVNetMessage& message)
{
    if (!IsFromServer(message))
    {
        cYKBoxIdentificationBase::RefuseSender(
            message, GetName(), "status " + std::to_string(int(message.mMethod) - PARAMETER_BASE), "not the holder");
        return;
    }
    StoreStatus(message);
}

bool cIPCtlrStatusManager::StoreStatus(const cKVNetMessage& message)
{
    // Lumbra slots come first, then Fennix. With 16 slots per model, parameter 18 is Fennix slot
    // 2, as 18 >= 16 and 18 % 16 = 2.
    const int parameter = int(message.mMethod) - PARAMETER_BASE;
    const bool fennix = parameter >= cSlots;
    const UBYTE slot = UBYTE(parameter % cSlots);
    cKVNetReader in(message);
    sIPStatus status;
    status.mState = in.Byte();
    status.mError = in.Byte() != 0;
    status.mTargetHostName = QString::fromLatin1(in.String());
    status.mUnitName = QString::fromLatin1(in.String());
    // Tested after the last read and before the table is touched, so a message that fails leaves
    // the slot's old status whole and raises no signal.
    if (!in.Complete("IP controller status"))
        return false;
    {
        QMutexLocker lock(&mTablesMutex);
        (fennix ? mFennix : mLumbra)[slot] = status;
    }
    // Emitted with the lock released: a directly connected receiver that calls GetIPStatus takes
    // the same QMutex and would otherwise deadlock.
    Q_EMIT IPCtlrStatusChanged(fennix ? eIPControllerFennix : eIPControllerLumbra, slot);
    return true;
}

sIPStatus cIPCtlrStatusManager::GetIPStatus(eIPControllerManagerType type, UWORD slot) const
{
    if (type != eIPControllerLumbra && type != eIPControllerFennix)
    {
        KV_ERR("Unhandled eIPControllerManagerType %d", int(type));
        return {};
    }
    if (slot >= cSlots)
    {
        KV_ERR("IP controller slot %d out of range", int(slot));
        return {};
    }
    // The status is returned by value, so the copy is made under the lock and the caller needs
    // none to read it.
    QMutexLocker lock(&mTablesMutex);
    return (type == eIPControllerLumbra ? mLumbra : mFennix)[slot];
}

bool cIPCtlrStatusManager::IsIPControllerNameCurrentlyInUse(const QString& name) const
{
    QMutexLocker lock(&mTablesMutex);
    for (const auto* table : {&mLumbra, &mFennix})
        for (const sIPStatus& status : *table)
            if (status.mTargetHostName == name || status.mUnitName == name)
                return true;
    return false;
}

int cIPCtlrStatusManager::GetIndexOfIPControllerName(eIPControllerManagerType type, const QString& name) const
{
    if (type != eIPControllerLumbra && type != eIPControllerFennix)
    {
        KV_ERR("Unhandled eIPControllerManagerType %d", int(type));
        return -1;
    }
    QMutexLocker lock(&mTablesMutex);
    const auto& table = type == eIPControllerLumbra ? mLumbra : mFennix;
    for (int slot = 0; slot < cSlots; ++slot)
        if (table[std::size_t(slot)].mTargetHostName == name || table[std::size_t(slot)].mUnitName == name)
            return slot;
    return -1;
}

bool cIPCtlrStatusManager::AssignUnitToSlot(eIPControllerManagerType type, UBYTE slot, const QString& unitName)
{
    const QByteArray name = unitName.toLocal8Bit();
    // Counted in bytes after the conversion, not in characters: a 5-byte name needs
    // cSlotAddressLength + 6. The sum must fit a UWORD.
    const int length = IPControllerProtocol::cSlotAddressLength + name.size() + 1;
    if (length > std::numeric_limits<UWORD>::max())
    {
        KV_ERR("AssignUnitToSlot: a name of %d bytes does not fit a message - refused", int(name.size()));
        return false;
    }
    // The slot's address, the name and its NUL.
    std::vector<UBYTE> payload(std::size_t(length), 0);
    payload[0] = UBYTE(type);
    payload[1] = slot;
    // Only the name's own bytes are copied; the NUL is already there, because the vector starts
    // filled with zeros and is one byte longer.
    std::memcpy(payload.data() + IPControllerProtocol::cSlotAddressLength, name.constData(), std::size_t(name.size()));
    return SendToServer(IPControllerProtocol::M_SET_TARGET_HOST_NAME, payload,
                        "AssignUnitToSlot Called Before Target IPCtlrManager Found");
}

void cIPCtlrStatusManager::ResetSlot(eIPControllerManagerType type, UBYTE slot)
{
    SendToServer(IPControllerProtocol::M_RESET_MANAGER, {UBYTE(type), slot},
                 "ResetSlot Called Before Target IPCtlrManager Found");
}
