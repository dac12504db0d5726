#pragma once

// The key of a stored show: its name, the store it lives in, its size in KiB
// and the text of its last modification. Show operations travel in one of
// three fixed layouts: the key (41 bytes), the key and a new name for a
// rename (58 bytes), the key and a flag for a recall (42 bytes). A store or a
// copy onto a name in use, and a rename onto one, add a byte "replace" (1)
// after the key (42 bytes) or after the new name (59 bytes): without it such
// a request is refused as before.

#include "KVNet/Core/KVTypes.h"

#include <QString>

class cKVNetMessage;

enum eShowLocation : UBYTE
{
    eShowLocationFactory = 0,
    eShowLocationUser = 1,
    eShowLocationUSB = 2,
    // Only the invalid key has it.
    eShowLocationInvalid = 3,
    eShowLocationInternal = 4,
};

struct sShowKey
{
    // The layouts: a 17-byte name field, location, UWORD size, a 21-byte
    // last-modified field; then a 17-byte new name or a one-byte flag.
    static constexpr int cNameField = 17;
    static constexpr int cLocationOffset = cNameField;
    static constexpr int cSizeOffset = cLocationOffset + 1;
    static constexpr int cLastModifiedOffset = cSizeOffset + 2;
    static constexpr int cLastModifiedField = 21;
    static constexpr int cKeyLength = cLastModifiedOffset + cLastModifiedField;
    static constexpr int cExtraOffset = cKeyLength;
    static constexpr int cRenameLength = cExtraOffset + cNameField;
    static constexpr int cRecallLength = cExtraOffset + 1;
    static constexpr int cReplaceLength = cExtraOffset + 1;
    static constexpr int cRenameReplaceLength = cRenameLength + 1;

    // The invalid key.
    sShowKey();
    sShowKey(const QString& name, eShowLocation location, UWORD size, const QString& lastModified);

    // Name and location only.
    bool operator==(const sShowKey& other) const;
    bool operator!=(const sShowKey& other) const { return !(*this == other); }

    bool IsValid() const;
    static QString LocationDescription(eShowLocation location);
    // "<location>: Show:"<name>",  Size: <size>KB,  Last Modified: <text>"
    QString Description() const;
    // Sorts show lists by name, ignoring case.
    static bool CaseInsensitiveShowCompare(const sShowKey& first, const sShowKey& second);

    void PutShowKeyInMessage(cKVNetMessage& message, UWORD method) const;
    void PutShowKeyInMessage(cKVNetMessage& message, UWORD method, const QString& newName) const;
    // A rename that replaces a show already named newName when replace is set.
    void PutShowKeyInMessage(cKVNetMessage& message, UWORD method, const QString& newName, bool replace) const;
    void PutShowKeyInMessage(cKVNetMessage& message, UWORD method, bool flag) const;

    // The key of any of the three layouts; false (traced) and key untouched
    // when the message is shorter than the key layout or a text is not
    // terminated within its field.
    static bool ReadShowKeyFromMessage(const cKVNetMessage& message, sShowKey& key);
    // The same, giving the invalid key on failure.
    static sShowKey GetShowKeyFromMessage(const cKVNetMessage& message);
    // The new name of a rename layout; empty (traced) when the message is too
    // short or the name is not terminated within its field.
    static QString GetNewNameFromMessage(const cKVNetMessage& message);
    // The flag of a recall layout; false (traced) when the message is too short.
    static bool GetLegacyBoolFromMessage(const cKVNetMessage& message);
    // Whether a store or copy (rename false) or a rename asks to replace a
    // show of the name it goes to; false for the layouts without the byte.
    static bool GetReplaceFromMessage(const cKVNetMessage& message, bool rename);

    QString mName;
    eShowLocation mLocation;
    UWORD mSize;
    QString mLastModified;

private:
    void PutKey(cKVNetMessage& message, UWORD method, int length) const;
};
