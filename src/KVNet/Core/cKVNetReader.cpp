#include "KVNet/Core/cKVNetReader.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"

#include <cstring>

cKVNetReader::cKVNetReader(const cKVNetMessage& message)
    : cKVNetReader(message.Data(), message.mLength, &message)
{
}

void cKVNetReader::Bytes(UBYTE* out, int size)
{
    if (const UBYTE* p = Take(size))
        std::memcpy(out, p, static_cast<size_t>(size));
    else if (size > 0)
        std::memset(out, 0, static_cast<size_t>(size));
}

const char* cKVNetReader::String()
{
    if (!mFailed && mOffset < mLength)
    {
        const void* end = std::memchr(mData + mOffset, '\0', static_cast<size_t>(mLength - mOffset));
        if (end)
        {
            const int size = static_cast<int>(static_cast<const UBYTE*>(end) - (mData + mOffset)) + 1;
            return reinterpret_cast<const char*>(Take(size));
        }
    }
    Fail(mLength - mOffset + 1);
    return "";
}

void cKVNetReader::Fail(int size)
{
    if (!mFailed)
        mNeeded = size < 0 ? mLength + 1 : mOffset + size;
    mFailed = true;
}

bool cKVNetReader::TraceShort(const char* what) const
{
    if (mMessage)
        KV_ERR("%s: payload of %d bytes is shorter than %d (method %d, source %d, connection %d) - refused", what,
               mLength, mNeeded, mMessage->mMethod, mMessage->mSource, mMessage->mConnectionId);
    else
        KV_ERR("%s: record of %d bytes is shorter than %d - refused", what, mLength, mNeeded);
    return false;
}
