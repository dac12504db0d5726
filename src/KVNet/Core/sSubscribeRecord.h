#pragma once

// The payload of M_OBJECT_ADD_TO_INFORM_LIST and M_OBJECT_REMOVE_FROM_INFORM_LIST:
// which receiver wants to hear of which parameter of the informing object,
// and how.

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"

struct sSubscribeRecord
{
    static constexpr int cLength = 10;
    // An unsubscription reads only the four words; its two flag bytes are unused.
    static constexpr int cRemoveLength = 8;
    // Where the subscriber's connection stands, for the transport that
    // rewrites it in place.
    static constexpr int cConnectionIdOffset = 0;

    // The subscriber, as seen from the informing object (connection 0 for an
    // object in the same process; the transport overwrites it with the id of
    // the connection the record arrived on).
    UWORD mConnectionId = 0;
    UWORD mHandle = 0;
    // The method the subscriber wants on the informed messages.
    UWORD mDestinationMethod = 0;
    // The informing object's parameter, PARAMETER_BASE + n.
    UWORD mSourceMethod = 0;
    // Non-zero: informed messages go as datagrams.
    UBYTE mDatagram = 0;
    // Non-zero: the current value is sent to the new subscriber at once.
    UBYTE mSync = 0;

    void Write(cKVNetWriter& writer) const
    {
        writer.Word(mConnectionId);
        writer.Word(mHandle);
        writer.Word(mDestinationMethod);
        writer.Word(mSourceMethod);
        writer.Byte(mDatagram);
        writer.Byte(mSync);
    }
    // The whole record; false (the reader failed) when the payload is shorter.
    bool Read(cKVNetReader& reader)
    {
        ReadRemoval(reader);
        mDatagram = reader.Byte();
        mSync = reader.Byte();
        return !reader.Failed();
    }
    // The four words an unsubscription needs; the flags are left as they are.
    bool ReadRemoval(cKVNetReader& reader)
    {
        mConnectionId = reader.Word();
        mHandle = reader.Word();
        mDestinationMethod = reader.Word();
        mSourceMethod = reader.Word();
        return !reader.Failed();
    }
};
