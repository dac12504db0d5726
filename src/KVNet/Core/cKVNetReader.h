#pragma once

// Bounded reader of a big-endian payload. Every read is checked against the
// payload's length in this one place: a read past the end reads 0, moves
// nothing and fails the reader for good, so a handler reads its whole record
// and then asks once whether it was all there.

#include "KVNet/Core/KVTypes.h"

class cKVNetMessage;

class cKVNetReader
{
public:
    // message, when given, names the payload's header in the trace of Complete.
    cKVNetReader(const UBYTE* data, int length, const cKVNetMessage* message = nullptr)
        : mData(data)
        , mLength(data && length > 0 ? length : 0)
        , mMessage(message)
    {
    }
    // Reads the received payload of message (its mLength bytes).
    explicit cKVNetReader(const cKVNetMessage& message);

    UBYTE Byte()
    {
        const UBYTE* p = Take(1);
        return p ? p[0] : 0;
    }
    SBYTE SignedByte() { return static_cast<SBYTE>(Byte()); }
    UWORD Word()
    {
        const UBYTE* p = Take(2);
        return p ? static_cast<UWORD>((p[0] << 8) | p[1]) : 0;
    }
    SWORD SignedWord() { return static_cast<SWORD>(Word()); }
    ULONG Long()
    {
        const UBYTE* p = Take(4);
        return p ? (ULONG(p[0]) << 24) | (ULONG(p[1]) << 16) | (ULONG(p[2]) << 8) | ULONG(p[3]) : 0;
    }
    SLONG SignedLong() { return static_cast<SLONG>(Long()); }
    // Copies size bytes to out; on failure out is zeroed.
    void Bytes(UBYTE* out, int size);
    // The NUL-terminated text at the current offset, its NUL included in the
    // payload; "" (and failed) when the payload ends before a NUL.
    const char* String();
    void Skip(int size) { Take(size); }

    // Fails the reader unless at least size more bytes follow; reads nothing.
    // A handler of a fixed record checks its length once this way.
    bool Require(int size)
    {
        if (!mFailed && size >= 0 && size <= mLength - mOffset)
            return true;
        Fail(size);
        return false;
    }

    bool Failed() const { return mFailed; }
    int Offset() const { return mOffset; }
    int Length() const { return mLength; }
    int Remaining() const { return mLength - mOffset; }
    // The length a failed read or requirement wanted the payload to have.
    int Needed() const { return mNeeded; }

    // True when nothing failed; otherwise traces that what was refused for a
    // payload shorter than its format, with the message's header when known.
    bool Complete(const char* what) const { return !mFailed || TraceShort(what); }

private:
    const UBYTE* Take(int size)
    {
        if (mFailed || size < 0 || size > mLength - mOffset)
        {
            Fail(size);
            return nullptr;
        }
        const UBYTE* p = mData + mOffset;
        mOffset += size;
        return p;
    }
    void Fail(int size);
    bool TraceShort(const char* what) const;

    const UBYTE* mData;
    int mLength;
    int mOffset = 0;
    int mNeeded = 0;
    bool mFailed = false;
    const cKVNetMessage* mMessage;
};
