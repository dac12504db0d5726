#pragma once

// Base of the network objects whose scene status is one byte: the record is
// the version 1 and the byte, read and answered here in one place.

#include "KVNet/Core/cNetObject.h"

class cByteStatusObject : public cNetObject
{
public:
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr int cStatusLength = 2;

protected:
    using cNetObject::cNetObject;

    // The record's byte; false, traced, for a record shorter than its form
    // (what) or of another version (mismatch).
    static bool ReadByteStatus(const cKVNetMessage& message, const char* what, const char* mismatch, UBYTE& value);
    // Answers the asker of request with M_REPLY_OK and the record of value.
    void ReplyByteStatus(const cKVNetMessage& request, UBYTE value);
};
