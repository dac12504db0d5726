#pragma once

// Bounded writer of a big-endian record. A write that does not fit is
// dropped and fails the writer for good (nothing after it is written), so a
// format that outgrows its buffer is caught instead of running past it.

#include "KVNet/Core/KVTypes.h"

class cKVNetMessage;

class cKVNetWriter
{
public:
    cKVNetWriter(UBYTE* data, int size)
        : mData(data)
        , mSize(data && size > 0 ? size : 0)
    {
    }
    // Writes into the payload of message, up to its mLength.
    explicit cKVNetWriter(cKVNetMessage& message);

    void Byte(UBYTE value)
    {
        if (UBYTE* p = Take(1))
            p[0] = value;
    }
    void SignedByte(SBYTE value) { Byte(static_cast<UBYTE>(value)); }
    void Word(UWORD value)
    {
        if (UBYTE* p = Take(2))
        {
            p[0] = static_cast<UBYTE>(value >> 8);
            p[1] = static_cast<UBYTE>(value);
        }
    }
    void SignedWord(SWORD value) { Word(static_cast<UWORD>(value)); }
    void Long(ULONG value)
    {
        if (UBYTE* p = Take(4))
        {
            p[0] = static_cast<UBYTE>(value >> 24);
            p[1] = static_cast<UBYTE>(value >> 16);
            p[2] = static_cast<UBYTE>(value >> 8);
            p[3] = static_cast<UBYTE>(value);
        }
    }
    void SignedLong(SLONG value) { Long(static_cast<ULONG>(value)); }
    void Bytes(const UBYTE* data, int size);
    // The text with its terminating NUL.
    void String(const char* text);

    bool Failed() const { return mFailed; }
    // Bytes written so far.
    int Offset() const { return mOffset; }
    int Size() const { return mSize; }
    int Remaining() const { return mSize - mOffset; }

private:
    UBYTE* Take(int size)
    {
        if (mFailed || size < 0 || size > mSize - mOffset)
        {
            mFailed = true;
            return nullptr;
        }
        UBYTE* p = mData + mOffset;
        mOffset += size;
        return p;
    }

    UBYTE* mData;
    int mSize;
    int mOffset = 0;
    bool mFailed = false;
};
