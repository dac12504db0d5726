#include "ZEMCommon/cDravexStatusManager.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cDravexStatusManagerParent.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

cDravexStatusManager::cDravexStatusManager(cDravexStatusManagerParent* parent, const char* name)
    : cNetObject(name, cNumberOfParameters, false, false)
    , mParent(parent)
{
}

cDravexStatusManager::~cDravexStatusManager()
{
    Unregister();
}

void cDravexStatusManager::CreateAssignments(const char* netObjectName)
{
    for (UBYTE position = 0; position < cNumberOfPositions; ++position)
        CreateAssignmentsUtility(netObjectName, UWORD(cNetObjectDeviceStatusMethod + position), GetName(),
                                 UWORD(P_DEVICE_STATUS + position), false, 0, 255);
}

bool cDravexStatusManager::IsDeviceConnected(UBYTE position) const
{
    return position < cNumberOfPositions && mDevices[position].mPresent;
}

UBYTE cDravexStatusManager::GetCardType(UBYTE position, UBYTE slot) const
{
    if (position >= cNumberOfPositions || slot >= cNumberOfSlots)
        return cCardNotFitted;
    return mDevices[position].mCards[slot];
}

bool cDravexStatusManager::IsCardFitted(UBYTE position, UBYTE slot) const
{
    return GetCardType(position, slot) != cCardNotFitted;
}

bool cDravexStatusManager::IsAnalogueInputCard(UBYTE position, UBYTE slot) const
{
    const UBYTE card = GetCardType(position, slot);
    return card == cCardMicIn || card == cCardMicInVyx || card == cCardKolbixIO;
}

bool cDravexStatusManager::IsDigitalInputCard(UBYTE position, UBYTE slot) const
{
    return GetCardType(position, slot) == cCardDigitalIn;
}

UBYTE cDravexStatusManager::GetField(UBYTE position, eField field) const
{
    return position < cNumberOfPositions ? mDevices[position].mFields[field] : 0;
}

bool cDravexStatusManager::UpdateDevicePresent(UBYTE position, bool present)
{
    if (position >= cNumberOfPositions || mDevices[position].mPresent == present)
        return false;
    if (mParent)
        mParent->DravexDeviceStatusChanging(this, position);
    mDevices[position].mPresent = present;
    if (mParent)
        mParent->DravexDeviceStatusChanged(this, position);
    return true;
}

bool cDravexStatusManager::UpdateIOCard(UBYTE position, UBYTE slot, UBYTE card)
{
    if (position >= cNumberOfPositions || slot >= cNumberOfSlots || mDevices[position].mCards[slot] == card)
        return false;
    if (mParent)
        mParent->DravexDeviceStatusChanging(this, position);
    mDevices[position].mCards[slot] = card;
    if (mParent)
        mParent->DravexDeviceStatusChanged(this, position);
    return true;
}

void cDravexStatusManager::InformPresentChanged(UBYTE position)
{
    if (position < cNumberOfPositions)
        InformSubscribersUBYTE(UWORD(P_PRESENT + position), BoolToUBYTE(mDevices[position].mPresent));
}

void cDravexStatusManager::InformFieldChanged(UBYTE position, eField field)
{
    if (position < cNumberOfPositions)
        InformSubscribersUBYTE(UWORD(P_BOARD_ID + 2 * field + position), mDevices[position].mFields[field]);
}

void cDravexStatusManager::InformIOCardsChanged(UBYTE position)
{
    if (position >= cNumberOfPositions)
        return;
    for (UBYTE slot = 0; slot < cNumberOfSlots; ++slot)
        InformSubscribersUBYTE(UWORD(P_FIRST_CARD + cNumberOfSlots * position + slot), mDevices[position].mCards[slot]);
}

void cDravexStatusManager::DeviceStatusMessageRecieved(UBYTE position, const cKVNetMessage& message)
{
    if (position >= cNumberOfPositions || !RequirePayload(message, cDeviceStatusLength, GetName()))
        return;
    // The record's fields in order; the bytes between them are not ours.
    cKVNetReader in(message);
    const auto skipTo = [&in](int offset) { in.Skip(offset - in.Offset()); };
    skipTo(cStatusPresentByte);
    const UBYTE present = in.Byte();
    UBYTE fields[cNumberOfFields];
    skipTo(cStatusBoardIdByte);
    fields[eBoardId] = in.Byte();
    skipTo(cStatusUpdateStateByte);
    fields[eUpdateState] = in.Byte();
    skipTo(cStatusFirstFlagByte);
    for (int flag = eLocked; flag <= eLinkB; ++flag)
        fields[flag] = in.Byte() != 0 ? 1 : 0;
    skipTo(cStatusFirstCardByte);
    UBYTE cards[cNumberOfSlots];
    in.Bytes(cards, cNumberOfSlots);

    if (UpdateDevicePresent(position, UBYTEToBool(present)))
        InformPresentChanged(position);
    for (int field = eBoardId; field < cNumberOfFields; ++field)
    {
        if (fields[field] == mDevices[position].mFields[field])
            continue;
        mDevices[position].mFields[field] = fields[field];
        InformFieldChanged(position, eField(field));
    }
    for (UBYTE slot = 0; slot < cNumberOfSlots; ++slot)
        if (UpdateIOCard(position, slot, cards[slot]))
            InformIOCardsChanged(position);
}

bool cDravexStatusManager::Locate(UWORD method, sParameterPlace& place)
{
    if (method < P_PRESENT || method >= PARAMETER_BASE + cNumberOfParameters)
        return false;
    if (method < P_BOARD_ID)
    {
        place = {ePresentParameter, UBYTE(method - P_PRESENT), 0};
    }
    else if (method < P_FIRST_CARD)
    {
        const int offset = method - P_BOARD_ID;
        place = {eFieldParameter, UBYTE(offset % 2), UBYTE(offset / 2)};
    }
    else
    {
        const int offset = method - P_FIRST_CARD;
        place = {eCardParameter, UBYTE(offset / cNumberOfSlots), UBYTE(offset % cNumberOfSlots)};
    }
    return true;
}

bool cDravexStatusManager::ApplyParameter(const cKVNetMessage& message)
{
    sParameterPlace place;
    if (!Locate(message.mMethod, place))
        return false;
    if (!RequirePayload(message, 1, GetName()))
        return true;
    const UBYTE value = message.GetDataBufferUBYTE(0);
    sDravexDeviceStatus& device = mDevices[place.mPosition];
    switch (place.mKind)
    {
    case ePresentParameter:
        UpdateDevicePresent(place.mPosition, UBYTEToBool(value));
        break;
    case eFieldParameter:
        device.mFields[place.mIndex] = place.mIndex >= eLocked ? (value != 0 ? 1 : 0) : value;
        break;
    case eCardParameter:
        UpdateIOCard(place.mPosition, place.mIndex, value);
        break;
    }
    InformOtherObjects(message);
    return true;
}

void cDravexStatusManager::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == P_DEVICE_STATUS || message.mMethod == P_DEVICE_STATUS + 1)
    {
        DeviceStatusMessageRecieved(UBYTE(message.mMethod - P_DEVICE_STATUS), message);
        return;
    }
    if (!ApplyParameter(message))
        cNetObject::EntrypointMessage(message);
}

void cDravexStatusManager::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                           UWORD sourceMethod)
{
    sParameterPlace place;
    if (!Locate(sourceMethod, place))
    {
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
    const sDravexDeviceStatus& device = mDevices[place.mPosition];
    UBYTE value = 0;
    switch (place.mKind)
    {
    case ePresentParameter:
        value = BoolToUBYTE(device.mPresent);
        break;
    case eFieldParameter:
        value = device.mFields[place.mIndex];
        break;
    case eCardParameter:
        value = device.mCards[place.mIndex];
        break;
    }
    SendUBYTE(connectionId, handle, destinationMethod, value);
}
