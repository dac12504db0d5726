#pragma once

// One scene: a header (name, description, cross-fade time, flags) and a block
// of records, one per stored object, each the object's name and the status
// bytes it returned. The engine and surface scenes add their recall filter
// and write it between header and data in the scene file.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/ZeroedEntries.h"

#include <memory>

class cKVNetMessage;
class QIODevice;

// Scene numbers. 0..499 are the user scenes (shown as 1..500).
constexpr UWORD MAX_SCENES = 500;
constexpr UWORD LOOPBACK_TEST_SCENE = 501;
constexpr UWORD PREVIEW_SCENE = 0xFFFA;
constexpr UWORD UPDATE_BASE_SCENE = 0xFFFB;
constexpr UWORD COPY_BUFFER_SCENE = 0xFFFC;
constexpr UWORD UNDO_SCENE = 0xFFFD;
constexpr UWORD CURRENT_SETTINGS_SCENE = 0xFFFE;
constexpr UWORD NO_SCENE = 0xFFFF;

// The object whose records may occur more than once in a scene.
constexpr const char* cEmbeddedSceneRecallObjectName = "Embedded Scene Recall";

class cSceneHeader
{
public:
    static constexpr int cMaxNameLength = 20;
    static constexpr int cMaxDescriptionLength = 300;
    static constexpr UWORD cMessageLength = 328;

    void Reset();

    // Copy the text, cut to the field's byte limit at a character boundary.
    void SetName(const char* name);
    void SetDescription(const char* description);

    // Sets the message length to 328 and writes the header message.
    void CreateKVNetMessage(cKVNetMessage& message) const;
    // A payload shorter than 328 bytes is traced and changes nothing (false).
    bool UnpackKVNetMessage(const cKVNetMessage& message);

    bool operator==(const cSceneHeader& other) const;
    bool operator!=(const cSceneHeader& other) const { return !(*this == other); }

    // Always NUL-terminated within the array.
    char mName[cMaxNameLength + 1] = {};
    char mDescription[cMaxDescriptionLength + 1] = {};
    // In 1/256 s.
    UWORD mCrossFadeTime = 0;
    bool mLocked = false;
    bool mHasData = false;
    bool mHasRecallFilters = false;
    bool mHasEmbeddedRecalls = false;
};

// One record of the scene data, as found by cSceneData::GetRecord.
struct sSceneRecord
{
    ULONG mOffset = 0;
    // Bytes the record occupies: its length word plus L.
    ULONG mSize = 0;
    const char* mName = nullptr;
    const UBYTE* mStatus = nullptr;
    ULONG mStatusLength = 0;
};

class cSceneData
{
public:
    static constexpr ULONG cCapacity = 300000;
    // The most a scene ever uses.
    static constexpr ULONG cMaxLength = 299999;
    static constexpr ULONG cMaxSliceLength = 35000;
    static constexpr int cMaxRecordNameLength = 63;

    cSceneData();
    cSceneData(const cSceneData& other);
    cSceneData& operator=(const cSceneData& other);
    virtual ~cSceneData();

    void Reset() { mLength = 0; }
    void Copy(const cSceneData& other) { *this = other; }
    // Exchanges buffers and lengths.
    void Swap(cSceneData& other);

    bool operator==(const cSceneData& other) const;
    bool operator!=(const cSceneData& other) const { return !(*this == other); }

    // Appends one record. Refused (false, traced, nothing changed) when the
    // name is empty or longer than 63 characters, the record's L would not fit
    // in a word, or the data would pass 299,999 bytes.
    bool AddRecord(const char* name, const UBYTE* status, ULONG statusLength);

    // The record that starts at offset; false when it is not a well-formed
    // record inside mLength (length word, name of 1..63 characters and its
    // terminator within L). Walk with offset += record.mSize.
    bool GetRecord(ULONG offset, sSceneRecord& record) const;
    // True when the used bytes are whole records back to back.
    bool AreRecordsWellFormed() const;
    // The offset of the first record of that name, or -1.
    long FindRecord(const char* name) const;

    // Data messages: first the length message, then slices of at most 35,000
    // bytes until position reaches mLength.
    void CreateLengthKVNetMessage(cKVNetMessage& message) const;
    // The announced length; a short payload or a length above 299,999 is
    // traced and refused (false).
    static bool UnpackLengthKVNetMessage(const cKVNetMessage& message, ULONG& length);
    // Sets the message length to the smaller of 35,000 and what is left after
    // position, copies those bytes and advances position.
    void CreateKVNetMessage(cKVNetMessage& message, ULONG& position) const;
    // Appends the payload at position and advances it. A slice that would run
    // past 299,999 bytes is traced and refused (false), changing nothing.
    // mLength is not touched: the receiver sets it from the length message.
    bool UnpackKVNetMessage(const cKVNetMessage& message, ULONG& position);

    // Owned buffer of cCapacity bytes: a scene uses a few kilobytes of it,
    // and only the pages it has written are resident.
    ZeroedEntries::tEntries<UBYTE> mData;
    ULONG mLength = 0;
};

class cScene
{
public:
    virtual ~cScene();

    // Resets the header and empties the data; a scene kind also clears its
    // recall filter (virtual, so that a missing file gives an empty scene of
    // any kind).
    virtual void Reset();

    // The subclass's recall-filter block of the scene file. Store writes it
    // (false when the device refused a byte); Restore reads it and returns
    // false, traced, when the block is refused. Restore may leave the filter
    // half read: the file reader only calls it on a scratch scene.
    virtual bool StoreRecallFilters(QIODevice& device) const = 0;
    virtual bool RestoreRecallFilters(QIODevice& device) = 0;
    // A new empty scene of the same kind, to read a file into before the
    // result is committed.
    virtual std::unique_ptr<cScene> CreateEmptyScene() const = 0;
    // Copies other's recall filter; other is of the same kind.
    virtual void CopyRecallFilters(const cScene& other) = 0;
    // Whether the scene file would hold the same recall-filter block for both
    // (other of the same kind). By default both blocks are written and
    // compared; a kind whose block holds its whole filter value compares the
    // values instead.
    virtual bool HasSameRecallFilters(const cScene& other) const;

    // Header, data and recall filter.
    void Copy(const cScene& other);
    // Takes other's header, data and recall filter; other is left in an
    // unspecified but valid state (used to commit a scratch scene).
    void Take(cScene& other);

    cSceneHeader mHeader;
    cSceneData mData;

protected:
    cScene() = default;
    cScene(const cScene&) = default;
    cScene& operator=(const cScene&) = default;
};

// The embedded-recall operations of the scene manager.
namespace SceneRecords
{
// Keeps only the "Embedded Scene Recall" records, in order, at the front.
// The header's flags are not touched.
void RemoveAllButPreserveEmbeddedSceneRecalls(cSceneData& data);
// Removes every "Embedded Scene Recall" record and clears mHasEmbeddedRecalls.
void RemoveEmbeddedSceneRecalls(cScene& scene);
// Removes the n-th "Embedded Scene Recall" record (from 0). True when data
// is left and holds at least one such record; false when the data is then
// empty, when none is left, or (traced, nothing changed) when there is no
// n-th such record.
bool RemoveEmbeddedSceneRecall(UWORD n, cSceneData& data);
// The number of "Embedded Scene Recall" records.
int CountEmbeddedSceneRecalls(const cSceneData& data);
}
