/*
 * Turns single settings from clients into complete filter records and keeps clients in step with
 * records that come back. A client's bypass, frequency or type is cached, then Recompute designs
 * both sections from all three settings and sends the record. A record that arrives takes the
 * other path: HandleRecord updates the cache and tells clients what differs, without computing
 * anything.
 */
#include "DedodUri/Core/EQ/cHighPassFilterIntermediate.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/EQ/BlockMessages.h"
#include "DedodUri/Core/EQ/cHighPassFilter.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

cHighPassFilterIntermediate::cHighPassFilterIntermediate(const char* name, const char* filter, const char* partner,
                                                         double scale)
    : cNetObject(name, cNumberOfParameters, false, false)
    , mScale(scale)
{
    // Linked under the same method in both objects, so records travel as M_HPF_SET throughout.
    if (filter)
        CreateAssignmentsUtility(filter, M_HPF_SET, name, M_HPF_SET, true, 0, 1);
    if (partner)
        CreateAssignmentsUtility(name, M_HPF_SET, partner, M_HPF_SET, false, 0, 0);
}

cHighPassFilterIntermediate::~cHighPassFilterIntermediate()
{
    Unregister();
}

void cHighPassFilterIntermediate::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod == M_HPF_SET)
    {
        HandleRecord(message);
        return;
    }
    if (message.mMethod != P_BYPASS && message.mMethod != P_FREQUENCY && message.mMethod != P_TYPE)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    cKVNetReader reader(message);
    const bool isFrequency = message.mMethod == P_FREQUENCY;
    // Frequency is a word on the wire, bypass and type are one byte each, so the expected length
    // depends on the method.
    const UWORD value = isFrequency ? reader.Word() : reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    if (isFrequency)
        mFrequency = value;
    else if (message.mMethod == P_TYPE)
        mType = static_cast<UBYTE>(value);
    else
        mBypass = UBYTEToBool(static_cast<UBYTE>(value));
    // Runs for a bypass change too: the words stay the same, but the record is the only carrier of
    // the bypass to the filter.
    Recompute();
    InformOtherObjects(message);
}

// Each setting is compared first, so a record that differs only in frequency causes one
// P_FREQUENCY message and none for type or bypass. The words are not kept here. Calling Recompute
// from here would answer every record with another one.
void cHighPassFilterIntermediate::HandleRecord(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    EqualiserProtocol::sHPFRecord record{};
    record.Read(reader);
    if (!reader.Complete(GetName()))
        return;
    if (record.mFrequency != mFrequency)
    {
        mFrequency = record.mFrequency;
        InformSubscribersUWORD(P_FREQUENCY, mFrequency);
    }
    if (record.mType != mType)
    {
        mType = record.mType;
        InformSubscribersUBYTE(P_TYPE, mType);
    }
    const bool bypass = UBYTEToBool(record.mBypass);
    if (bypass != mBypass)
    {
        mBypass = bypass;
        InformSubscribersUBYTE(P_BYPASS, BoolToUBYTE(mBypass));
    }
    InformOtherObjects(message);
}

void cHighPassFilterIntermediate::Recompute()
{
    EqualiserProtocol::sHPFRecord record{};
    // mScale divides the coefficients before they become words.
    cHighPassFilter::Words(mFrequency, mType, mScale, record.mWords);
    record.mFrequency = mFrequency;
    record.mType = mType;
    record.mBypass = BoolToUBYTE(mBypass);
    UBYTE payload[EqualiserProtocol::sHPFRecord::cLength];
    cKVNetWriter writer(payload, sizeof payload);
    record.Write(writer);
    BlockMessages::InformOwn(*this, mOutMessage, M_HPF_SET, payload, sizeof payload);
}

void cHighPassFilterIntermediate::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod,
                                                  UWORD sourceMethod)
{
    // Just the three settings are answered from the cache; M_HPF_SET goes to the base class with
    // the rest.
    switch (sourceMethod)
    {
    case P_BYPASS:
        SendUBYTE(connectionId, handle, destinationMethod, BoolToUBYTE(mBypass));
        return;
    case P_FREQUENCY:
        SendUWORD(connectionId, handle, destinationMethod, mFrequency);
        return;
    case P_TYPE:
        SendUBYTE(connectionId, handle, destinationMethod, mType);
        return;
    default:
        cNetObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
        return;
    }
}
