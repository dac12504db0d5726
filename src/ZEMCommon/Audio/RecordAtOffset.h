#pragma once

// A record's wire form at an offset of a message's payload, for records that
// read and write themselves through cKVNetReader and cKVNetWriter. Both
// return offset plus the record's wire length.

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

template<typename tRecord>
UWORD PackRecordAt(const tRecord& record, cKVNetMessage& message, UWORD offset, const char* what)
{
    cKVNetWriter writer(offset <= message.mLength ? message.Data() + offset : nullptr, message.mLength - offset);
    record.Write(writer);
    if (writer.Failed())
        KV_ERR("%s at offset %d beyond a payload of %d bytes - not written", what, offset, message.mLength);
    return static_cast<UWORD>(offset + tRecord::cWireLength);
}

// ok, when given, tells whether the record was read; the record reports why not.
template<typename tRecord>
UWORD UnpackRecordAt(tRecord& record, const cKVNetMessage& message, UWORD offset, bool* ok)
{
    cKVNetReader reader(message);
    reader.Skip(offset < message.mLength ? offset : message.mLength);
    const bool read = record.Read(reader);
    if (ok)
        *ok = read;
    return static_cast<UWORD>(offset + tRecord::cWireLength);
}
