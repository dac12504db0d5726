/*
 * Stores numbers and texts in a message's payload byte by byte, high byte first, so the layout
 * does not depend on the host. Setters go through WritableBytes() and getters through InBuffer(),
 * both bounded by the allocated size, while HasStringAt() and RequirePayload() go by mLength, the
 * part that belongs to the current message. A reused buffer can therefore still give bytes of an
 * earlier, longer payload to a reader that has not checked mLength.
 */
#include "cKVNetMessage.h"

#include "cTrace.h"

#include <cstring>

namespace
{
// Indexed by method number, so the order must follow eKVNetSystemMethod; the assert below checks
// the count, not the order.
constexpr const char* cSystemMethodNames[] = {
    "M_INVALID_MESSAGE",
    "M_REG_TICK",
    "M_REPLY_OK",
    "M_REPLY_FAIL",
    "M_REG_FIND_OBJECT",
    "M_TEST_PRINT_REGISTRY",
    "M_OBJECT_ADD_TO_INFORM_LIST",
    "M_OBJECT_REMOVE_FROM_INFORM_LIST",
    "M_OBJECT_ADD_TO_DELETE_LIST",
    "M_OBJECT_DELETED",
    "M_ALL_SET_CURRENT_STORE",
    "M_ALL_GET_CURRENT_STORE",
    "M_ALL_COPY_DEFAULT_TO_CURRENT_STORE",
    "M_OBJECT_REMOVE_FROM_DELETE_LIST",
    "M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED",
    "M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE",
    "M_REG_TOCK",
    "M_TEST_PRINT_MESS_POOLS",
    "M_CURRENT_STORE_TRACKING_CHANGES",
    "M_ALL_RELATIVE_UPDATE_CURRENT_STORE",
};
static_assert(sizeof cSystemMethodNames / sizeof cSystemMethodNames[0] == M_LAST_SYSTEM_METHOD + 1);
}

const char* SystemMethodName(UWORD method)
{
    return method <= M_LAST_SYSTEM_METHOD ? cSystemMethodNames[method] : nullptr;
}

// The payload bytes are left uninitialised, and a length of 0 allocates nothing.
cKVNetMessage::cKVNetMessage(UWORD length)
    : mLength(length)
    , mAllocatedLength(length)
    , mData(length ? new UBYTE[length] : nullptr)
{
}

// The copy allocates what is in use, not the source's capacity: 10 bytes used in a buffer of 64
// give a copy with room for 10.
cKVNetMessage::cKVNetMessage(const cKVNetMessage& other)
    : mLength(other.mLength)
    , mAllocatedLength(other.mLength)
    , mConnectionId(other.mConnectionId)
    , mDestination(other.mDestination)
    , mSource(other.mSource)
    , mMethod(other.mMethod)
    , mData(other.mLength ? new UBYTE[other.mLength] : nullptr)
{
    // Either pointer may be null when the length is 0, and memcpy must not be given null.
    if (mLength)
        std::memcpy(mData.get(), other.mData.get(), mLength);
}

cKVNetMessage& cKVNetMessage::operator=(const cKVNetMessage& other)
{
    if (this == &other)
        return *this;
    mConnectionId = other.mConnectionId;
    mDestination = other.mDestination;
    mSource = other.mSource;
    mMethod = other.mMethod;
    // A buffer large enough is kept, so assigning repeatedly to one message allocates only when
    // the payload outgrows it.
    if (mAllocatedLength < other.mLength)
    {
        mData.reset(new UBYTE[other.mLength]);
        mAllocatedLength = other.mLength;
    }
    mLength = other.mLength;
    if (mLength)
        std::memcpy(mData.get(), other.mData.get(), mLength);
    return *this;
}

void cKVNetMessage::SetLength(UWORD length)
{
    // After SetLength(10), SetLength(4) and then SetLength(8) keep the same buffer and its bytes;
    // SetLength(11) replaces it with an uninitialised one.
    if (length > mAllocatedLength)
    {
        mData.reset(new UBYTE[length]);
        mAllocatedLength = length;
    }
    mLength = length;
}

UBYTE* cKVNetMessage::WritableBytes(int offset, int size)
{
    // The whole range is checked before a byte is written, so a refused value leaves no part of
    // itself behind.
    if (InBuffer(offset, size))
        return mData.get() + offset;
    KV_ERR("Write of %d bytes at offset %d outside a buffer of %d bytes (method %d)", size, offset, mAllocatedLength,
           mMethod);
    return nullptr;
}

void cKVNetMessage::SetDataBufferUBYTE(int offset, UBYTE value)
{
    if (UBYTE* p = WritableBytes(offset, 1))
        p[0] = value;
}

void cKVNetMessage::SetDataBufferSBYTE(int offset, SBYTE value)
{
    SetDataBufferUBYTE(offset, static_cast<UBYTE>(value));
}

void cKVNetMessage::SetDataBufferUWORD(int offset, UWORD value)
{
    if (UBYTE* p = WritableBytes(offset, 2))
    {
        // 0x1234 is stored as 0x12, 0x34.
        p[0] = static_cast<UBYTE>(value >> 8);
        p[1] = static_cast<UBYTE>(value);
    }
}

void cKVNetMessage::SetDataBufferSWORD(int offset, SWORD value)
{
    SetDataBufferUWORD(offset, static_cast<UWORD>(value));
}

void cKVNetMessage::SetDataBufferULONG(int offset, ULONG value)
{
    if (UBYTE* p = WritableBytes(offset, 4))
    {
        p[0] = static_cast<UBYTE>(value >> 24);
        p[1] = static_cast<UBYTE>(value >> 16);
        p[2] = static_cast<UBYTE>(value >> 8);
        p[3] = static_cast<UBYTE>(value);
    }
}

void cKVNetMessage::SetDataBufferSLONG(int offset, SLONG value)
{
    SetDataBufferULONG(offset, static_cast<ULONG>(value));
}

void cKVNetMessage::SetDataBufferString(int offset, const char* text)
{
    // The NUL counts: "abc" needs 4 bytes. The text must not be null, and mLength stays as it was.
    const std::size_t size = std::strlen(text) + 1;
    if (UBYTE* p = WritableBytes(offset, static_cast<int>(size)))
        std::memcpy(p, text, size);
}

UBYTE cKVNetMessage::GetDataBufferUBYTE(int offset) const
{
    return InBuffer(offset, 1) ? mData[offset] : 0;
}

SBYTE cKVNetMessage::GetDataBufferSBYTE(int offset) const
{
    return static_cast<SBYTE>(GetDataBufferUBYTE(offset));
}

UWORD cKVNetMessage::GetDataBufferUWORD(int offset) const
{
    if (!InBuffer(offset, 2))
        return 0;
    return static_cast<UWORD>((mData[offset] << 8) | mData[offset + 1]);
}

SWORD cKVNetMessage::GetDataBufferSWORD(int offset) const
{
    return static_cast<SWORD>(GetDataBufferUWORD(offset));
}

ULONG cKVNetMessage::GetDataBufferULONG(int offset) const
{
    if (!InBuffer(offset, 4))
        return 0;
    // Each byte is widened before its shift, since a byte of 0x80 or more moved up 24 bits as an
    // int would reach the sign bit.
    return (ULONG(mData[offset]) << 24) | (ULONG(mData[offset + 1]) << 16) | (ULONG(mData[offset + 2]) << 8) |
           ULONG(mData[offset + 3]);
}

SLONG cKVNetMessage::GetDataBufferSLONG(int offset) const
{
    return static_cast<SLONG>(GetDataBufferULONG(offset));
}

const char* cKVNetMessage::GetDataBufferString(int offset) const
{
    if (!InBuffer(offset, 1))
        return "";
    // The search ends at the allocated size, so the text found may run past mLength. The pointer
    // returned is into the buffer and lasts only until that is replaced or freed.
    if (!std::memchr(mData.get() + offset, '\0', mAllocatedLength - offset))
        return "";
    return reinterpret_cast<const char*>(mData.get() + offset);
}

bool cKVNetMessage::HasStringAt(int offset) const
{
    return offset >= 0 && offset < mLength && std::memchr(mData.get() + offset, '\0', mLength - offset);
}

bool RequirePayload(const cKVNetMessage& message, int length, const char* what)
{
    // A payload longer than the format is accepted.
    if (message.mLength >= length)
        return true;
    KV_ERR("%s: payload of %d bytes is shorter than %d (method %d, source %d, connection %d) - refused", what,
           message.mLength, length, message.mMethod, message.mSource, message.mConnectionId);
    return false;
}
