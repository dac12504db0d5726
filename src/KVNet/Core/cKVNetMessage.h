#pragma once

// One KVNet message: a header of four words (connection, destination, source,
// method) and an owned payload of big-endian bytes.

#include "KVTypes.h"

#include <memory>

// System methods, the same for every object.
enum eKVNetSystemMethod : UWORD
{
    M_INVALID_MESSAGE = 0,
    M_REG_TICK = 1,
    M_REPLY_OK = 2,
    M_REPLY_FAIL = 3,
    M_REG_FIND_OBJECT = 4,
    M_TEST_PRINT_REGISTRY = 5,
    M_OBJECT_ADD_TO_INFORM_LIST = 6,
    M_OBJECT_REMOVE_FROM_INFORM_LIST = 7,
    M_OBJECT_ADD_TO_DELETE_LIST = 8,
    M_OBJECT_DELETED = 9,
    M_ALL_SET_CURRENT_STORE = 10,
    M_ALL_GET_CURRENT_STORE = 11,
    M_ALL_COPY_DEFAULT_TO_CURRENT_STORE = 12,
    M_OBJECT_REMOVE_FROM_DELETE_LIST = 13,
    M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED = 14,
    M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE = 15,
    M_REG_TOCK = 16,
    M_TEST_PRINT_MESS_POOLS = 17,
    M_CURRENT_STORE_TRACKING_CHANGES = 18,
    M_ALL_RELATIVE_UPDATE_CURRENT_STORE = 19,
    M_LAST_SYSTEM_METHOD = 19,
};

// Method numbering: below 256 system, 256..4095 object commands, 4096+n parameter n.
constexpr UWORD NON_PARAMETER_BASE = 256;
constexpr UWORD PARAMETER_BASE = 4096;
constexpr UWORD cMaxNumberOfParameters = 61440;

// The name of a system method (0..19), or null.
const char* SystemMethodName(UWORD method);

class cKVNetMessage
{
public:
    cKVNetMessage() = default;
    explicit cKVNetMessage(UWORD length);
    cKVNetMessage(const cKVNetMessage& other);
    cKVNetMessage& operator=(const cKVNetMessage& other);
    ~cKVNetMessage() = default;

    // Grows the buffer (losing its bytes) when length exceeds it; never shrinks it.
    void SetLength(UWORD length);

    // Writes outside the owned buffer are refused with an error trace and reads
    // outside it give 0: callers check mLength against their format first.
    void SetDataBufferUBYTE(int offset, UBYTE value);
    void SetDataBufferSBYTE(int offset, SBYTE value);
    void SetDataBufferUWORD(int offset, UWORD value);
    void SetDataBufferSWORD(int offset, SWORD value);
    void SetDataBufferULONG(int offset, ULONG value);
    void SetDataBufferSLONG(int offset, SLONG value);
    void SetDataBufferString(int offset, const char* text);

    UBYTE GetDataBufferUBYTE(int offset) const;
    SBYTE GetDataBufferSBYTE(int offset) const;
    UWORD GetDataBufferUWORD(int offset) const;
    SWORD GetDataBufferSWORD(int offset) const;
    ULONG GetDataBufferULONG(int offset) const;
    SLONG GetDataBufferSLONG(int offset) const;
    // The NUL-terminated text at offset; use HasStringAt first on received messages.
    const char* GetDataBufferString(int offset) const;

    // True when the payload holds a NUL-terminated text at offset within mLength.
    bool HasStringAt(int offset) const;
    // True when mLength covers offset + size bytes.
    bool Covers(int offset, int size) const { return offset >= 0 && size >= 0 && offset + size <= mLength; }

    UBYTE* Data() { return mData.get(); }
    const UBYTE* Data() const { return mData.get(); }

    UWORD mLength = 0;
    UWORD mAllocatedLength = 0;
    UWORD mConnectionId = KVNet::cNoConnection;
    UWORD mDestination = KVNet::cNoHandle;
    UWORD mSource = 0;
    UWORD mMethod = 0;

private:
    bool InBuffer(int offset, int size) const { return offset >= 0 && size >= 0 && offset + size <= mAllocatedLength; }
    UBYTE* WritableBytes(int offset, int size);

    std::unique_ptr<UBYTE[]> mData;
};

// Traces and refuses a received message whose payload is shorter than its format.
bool RequirePayload(const cKVNetMessage& message, int length, const char* what);
