/*
 * Packs, unpacks, compares and edits one scene held in memory. The header travels as a single
 * fixed-size message. The data travels as a length message followed by slices, and the caller
 * carries the position from slice to slice. Each record is a big-endian length word, a
 * NUL-terminated name and raw status bytes, so any access by name walks from the front through
 * GetRecord. The SceneRecords functions edit the same buffer in place by moving whole records down
 * and then shortening mLength. A sSceneRecord points into that buffer and goes stale once the
 * bytes move.
 */
#include "ZEMCommon/Scenes/cScene.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/cUtf8.h"

#include <QBuffer>
#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace SceneModel
{
// Copies text into a field of size + 1 bytes, cut at a character boundary.
void CopyText(char* field, int size, const char* text)
{
    // Scanning size + 1 bytes is enough to tell a text that fits from one that is too long,
    // without reading further. A null text counts as empty.
    const std::size_t length = text ? ::strnlen(text, std::size_t(size) + 1) : 0;
    const std::size_t used = length > std::size_t(size) ? Utf8::CutLength(text, std::size_t(size)) : length;
    std::memcpy(field, text ? text : "", used);
    // Clears at least one byte, because used never exceeds size, so the terminator is written here
    // too. The zero tail also keeps old text out of the header message, which sends the full field
    // width.
    std::memset(field + used, 0, std::size_t(size) + 1 - used);
}

// Reads a NUL-padded text field of size bytes into field (size + 1 bytes).
void ReadText(cKVNetReader& reader, char* field, int size)
{
    reader.Bytes(reinterpret_cast<UBYTE*>(field), size);
    field[size] = 0;
    const std::size_t length = ::strnlen(field, std::size_t(size));
    // Bytes sent behind the first NUL are wiped, so stray content does not stay in the field and
    // go out again with the next header message.
    std::memset(field + length, 0, std::size_t(size) + 1 - length);
}

bool IsEmbeddedRecall(const sSceneRecord& record)
{
    return std::strcmp(record.mName, cEmbeddedSceneRecallObjectName) == 0;
}
}

// ---------------------------------------------------------------------------
// cSceneHeader

void cSceneHeader::Reset()
{
    *this = cSceneHeader();
}

void cSceneHeader::SetName(const char* name)
{
    SceneModel::CopyText(mName, cMaxNameLength, name);
}

void cSceneHeader::SetDescription(const char* description)
{
    SceneModel::CopyText(mDescription, cMaxDescriptionLength, description);
}

void cSceneHeader::CreateKVNetMessage(cKVNetMessage& message) const
{
    // 21 name bytes, 301 description bytes, 2 for the time and 4 flags make 328. A new field needs
    // a matching change to cMessageLength and to UnpackKVNetMessage, which reads in the same
    // order.
    message.SetLength(cMessageLength);
    cKVNetWriter writer(message);
    // The fields are NUL-padded to their full width, terminators included.
    writer.Bytes(reinterpret_cast<const UBYTE*>(mName), cMaxNameLength + 1);
    writer.Bytes(reinterpret_cast<const UBYTE*>(mDescription), cMaxDescriptionLength + 1);
    writer.Word(mCrossFadeTime);
    writer.Byte(BoolToUBYTE(mLocked));
    writer.Byte(BoolToUBYTE(mHasData));
    writer.Byte(BoolToUBYTE(mHasRecallFilters));
    writer.Byte(BoolToUBYTE(mHasEmbeddedRecalls));
}

bool cSceneHeader::UnpackKVNetMessage(const cKVNetMessage& message)
{
    if (!RequirePayload(message, cMessageLength, "Scene header"))
        return false;
    cKVNetReader reader(message);
    // Decoding goes into a local header that is assigned at the end, so the members change
    // together.
    cSceneHeader header;
    SceneModel::ReadText(reader, header.mName, cMaxNameLength);
    // Steps over the sender's terminator byte; ReadText has already written its own.
    reader.Skip(1);
    SceneModel::ReadText(reader, header.mDescription, cMaxDescriptionLength);
    reader.Skip(1);
    header.mCrossFadeTime = reader.Word();
    header.mLocked = UBYTEToBool(reader.Byte());
    header.mHasData = UBYTEToBool(reader.Byte());
    header.mHasRecallFilters = UBYTEToBool(reader.Byte());
    header.mHasEmbeddedRecalls = UBYTEToBool(reader.Byte());
    *this = header;
    return true;
}

bool cSceneHeader::operator==(const cSceneHeader& other) const
{
    return std::strcmp(mName, other.mName) == 0 && std::strcmp(mDescription, other.mDescription) == 0 &&
           mCrossFadeTime == other.mCrossFadeTime && mLocked == other.mLocked && mHasData == other.mHasData &&
           mHasRecallFilters == other.mHasRecallFilters && mHasEmbeddedRecalls == other.mHasEmbeddedRecalls;
}

// ---------------------------------------------------------------------------
// cSceneData

cSceneData::cSceneData()
    : mData(ZeroedEntries::Make<UBYTE>(cCapacity))
{
}

// Runs the default constructor first, because the assignment copies into a buffer that must
// already be allocated.
cSceneData::cSceneData(const cSceneData& other)
    : cSceneData()
{
    *this = other;
}

cSceneData& cSceneData::operator=(const cSceneData& other)
{
    if (this != &other)
    {
        mLength = std::min(other.mLength, cMaxLength);
        // Only the used bytes are copied. What lies behind mLength in the target stays as it was
        // and has no meaning.
        std::memcpy(mData.get(), other.mData.get(), mLength);
    }
    return *this;
}

cSceneData::~cSceneData() = default;

void cSceneData::Swap(cSceneData& other)
{
    std::swap(mData, other.mData);
    std::swap(mLength, other.mLength);
}

bool cSceneData::operator==(const cSceneData& other) const
{
    // Lengths are compared first, so memcmp stays within the used part of both buffers and
    // leftovers behind mLength do not count.
    return mLength == other.mLength && std::memcmp(mData.get(), other.mData.get(), mLength) == 0;
}

bool cSceneData::AddRecord(const char* name, const UBYTE* status, ULONG statusLength)
{
    // Looks at up to 64 characters, one more than allowed, so that a name that is too long shows
    // up as 64.
    const std::size_t nameLength = name ? ::strnlen(name, cMaxRecordNameLength + 1) : 0;
    if (nameLength == 0 || nameLength > std::size_t(cMaxRecordNameLength))
    {
        KV_ERR("Scene record refused: object name must have 1 to %d characters", cMaxRecordNameLength);
        return false;
    }
    // The length word counts the name, its terminator and the status, but not itself. A
    // 3-character name with 5 status bytes gives 9, and the record takes 11 bytes.
    const ULONG recordLength = ULONG(nameLength) + 1 + statusLength;
    if (statusLength > 0xFFFF || recordLength > 0xFFFF || (statusLength > 0 && !status))
    {
        KV_ERR("Scene record refused: status of %s is %lu bytes", name, static_cast<unsigned long>(statusLength));
        return false;
    }
    if (mLength + 2 + recordLength > cMaxLength)
    {
        KV_ERR("Scene record refused: %s would take the scene to %lu bytes", name,
               static_cast<unsigned long>(mLength + 2 + recordLength));
        return false;
    }
    cKVNetWriter writer(mData.get() + mLength, int(2 + recordLength));
    writer.Word(UWORD(recordLength));
    writer.Bytes(reinterpret_cast<const UBYTE*>(name), int(nameLength));
    writer.Byte(0);
    writer.Bytes(status, int(statusLength));
    // mLength grows only after the record is written, so the refusals above leave the data as it
    // was.
    mLength += 2 + recordLength;
    return true;
}

bool cSceneData::GetRecord(ULONG offset, sSceneRecord& record) const
{
    // The order matters: once offset is known to be below mLength, the subtraction cannot wrap,
    // and two bytes must remain for the length word.
    if (mLength > cCapacity || offset >= mLength || mLength - offset < 2)
        return false;
    const UBYTE* start = mData.get() + offset;
    const ULONG recordLength = (ULONG(start[0]) << 8) | start[1];
    if (recordLength > mLength - offset - 2)
        return false;
    const char* name = reinterpret_cast<const char*>(start + 2);
    const std::size_t nameLength = ::strnlen(name, std::min<ULONG>(recordLength, cMaxRecordNameLength + 1));
    // A name as long as the record has no terminator inside it. This test also keeps the status
    // length below from wrapping.
    if (nameLength == 0 || nameLength > std::size_t(cMaxRecordNameLength) || nameLength >= recordLength)
        return false;
    // The record is filled in only on success; after a false return it still holds what the caller
    // had in it.
    record.mOffset = offset;
    record.mSize = recordLength + 2;
    record.mName = name;
    record.mStatus = start + 2 + nameLength + 1;
    record.mStatusLength = recordLength - ULONG(nameLength) - 1;
    return true;
}

bool cSceneData::AreRecordsWellFormed() const
{
    sSceneRecord record;
    ULONG offset = 0;
    while (offset < mLength)
    {
        if (!GetRecord(offset, record))
            return false;
        // An accepted record takes at least 4 bytes (length word, one character, terminator), so
        // the walk moves on and ends. Empty data counts as well formed.
        offset += record.mSize;
    }
    return true;
}

long cSceneData::FindRecord(const char* name) const
{
    sSceneRecord record;
    // The walk also stops at the first malformed record, so names behind it are not found.
    for (ULONG offset = 0; GetRecord(offset, record); offset += record.mSize)
        if (std::strcmp(record.mName, name) == 0)
            return long(offset);
    return -1;
}

void cSceneData::CreateLengthKVNetMessage(cKVNetMessage& message) const
{
    message.SetLength(4);
    message.SetDataBufferULONG(0, mLength);
}

bool cSceneData::UnpackLengthKVNetMessage(const cKVNetMessage& message, ULONG& length)
{
    if (!RequirePayload(message, 4, "Scene data length"))
        return false;
    const ULONG announced = message.GetDataBufferULONG(0);
    if (announced > cMaxLength)
    {
        KV_ERR("Scene data length %lu refused: a scene holds at most %lu bytes", static_cast<unsigned long>(announced),
               static_cast<unsigned long>(cMaxLength));
        return false;
    }
    length = announced;
    return true;
}

void cSceneData::CreateKVNetMessage(cKVNetMessage& message, ULONG& position) const
{
    // A position at or past the end gives an empty message. With 80,000 bytes the slices are
    // 35,000, 35,000 and 10,000, and a further call sends 0.
    const ULONG left = position < mLength ? mLength - position : 0;
    const ULONG count = std::min(left, cMaxSliceLength);
    message.SetLength(UWORD(count));
    if (count > 0)
        std::memcpy(message.Data(), mData.get() + position, count);
    position += count;
}

bool cSceneData::UnpackKVNetMessage(const cKVNetMessage& message, ULONG& position)
{
    // The position is checked first so that the subtraction cannot wrap round to a huge allowance.
    if (position > cMaxLength || message.mLength > cMaxLength - position)
    {
        KV_ERR("Scene data slice of %u bytes at %lu refused: a scene holds at most %lu bytes",
               unsigned(message.mLength), static_cast<unsigned long>(position), static_cast<unsigned long>(cMaxLength));
        return false;
    }
    if (message.mLength > 0)
        std::memcpy(mData.get() + position, message.Data(), message.mLength);
    position += message.mLength;
    return true;
}

// ---------------------------------------------------------------------------
// cScene

cScene::~cScene() = default;

void cScene::Reset()
{
    mHeader.Reset();
    mData.Reset();
}

void cScene::Copy(const cScene& other)
{
    if (this == &other)
        return;
    mHeader = other.mHeader;
    mData = other.mData;
    CopyRecallFilters(other);
}

void cScene::Take(cScene& other)
{
    if (this == &other)
        return;
    mHeader = other.mHeader;
    // Swapping saves copying the data; other ends up with this scene's former records while
    // keeping its own header.
    mData.Swap(other.mData);
    CopyRecallFilters(other);
}

bool cScene::HasSameRecallFilters(const cScene& other) const
{
    const auto block = [](const cScene& scene, QByteArray& bytes) {
        QBuffer buffer(&bytes);
        return buffer.open(QIODevice::WriteOnly) && scene.StoreRecallFilters(buffer);
    };
    QByteArray mine;
    QByteArray theirs;
    // If either block cannot be written, the filters count as different.
    return block(*this, mine) && block(other, theirs) && mine == theirs;
}

// ---------------------------------------------------------------------------
// Embedded-recall records

namespace SceneRecords
{
void RemoveAllButPreserveEmbeddedSceneRecalls(cSceneData& data)
{
    sSceneRecord record;
    ULONG kept = 0;
    for (ULONG offset = 0; data.GetRecord(offset, record); offset += record.mSize)
    {
        if (!SceneModel::IsEmbeddedRecall(record))
            continue;
        // kept never passes offset, so the move overwrites only bytes already walked, and
        // record.mSize is a copy that survives it. With sizes 10, 20 and 30, where only the last
        // is kept, it moves from 30 to 0 and mLength becomes 30.
        std::memmove(data.mData.get() + kept, data.mData.get() + offset, record.mSize);
        kept += record.mSize;
    }
    data.mLength = kept;
}

void RemoveEmbeddedSceneRecalls(cScene& scene)
{
    cSceneData& data = scene.mData;
    sSceneRecord record;
    ULONG kept = 0;
    for (ULONG offset = 0; data.GetRecord(offset, record); offset += record.mSize)
    {
        if (SceneModel::IsEmbeddedRecall(record))
            continue;
        std::memmove(data.mData.get() + kept, data.mData.get() + offset, record.mSize);
        kept += record.mSize;
    }
    // The walk ends at the first record GetRecord refuses, so anything from there on is dropped by
    // the new length.
    data.mLength = kept;
    scene.mHeader.mHasEmbeddedRecalls = false;
}

bool RemoveEmbeddedSceneRecall(UWORD n, cSceneData& data)
{
    sSceneRecord record;
    int found = 0;
    ULONG offset = 0;
    // found counts the matches passed, and it goes up even on the one that ends the loop. For n =
    // 1 the first match leaves found at 1, and the second breaks with found at 2.
    for (; data.GetRecord(offset, record); offset += record.mSize)
        if (SceneModel::IsEmbeddedRecall(record) && found++ == n)
            break;
    // Without a break found is at most n, so this catches a missing record before the stale
    // contents of record are used.
    if (offset >= data.mLength || found != n + 1)
    {
        KV_ERR("Ask to remove embedded recall that doesn't exist - EmbeddedRecallNumber = %d", n);
        return false;
    }
    const ULONG end = offset + record.mSize;
    // Closes the gap with memmove because source and target overlap when the tail is longer than
    // the removed record.
    std::memmove(data.mData.get() + offset, data.mData.get() + end, data.mLength - end);
    data.mLength -= record.mSize;
    return data.mLength > 0 && CountEmbeddedSceneRecalls(data) > 0;
}

int CountEmbeddedSceneRecalls(const cSceneData& data)
{
    sSceneRecord record;
    int count = 0;
    for (ULONG offset = 0; data.GetRecord(offset, record); offset += record.mSize)
        if (SceneModel::IsEmbeddedRecall(record))
            ++count;
    return count;
}
}
