#pragma once

// One processing library: its key and the stored status bytes of each of its
// library objects, in the order of its type. It has a text form (version 2
// written; version 1 and the older unlabelled form read) and a message form.
// A plain value, not a network object.

#include "ZEMCommon/Surface/sLibraryKey.h"

QT_BEGIN_NAMESPACE
class QTextStream;
QT_END_NAMESPACE

class cKVNetMessage;

using tLibraryBytes = QList<UBYTE>;

class cLibraryData
{
public:
    static constexpr int cTextVersion = 2;
    static constexpr const char* cVersionLabel = "[Library Data Version]";
    static constexpr char DATA_DELIMITER = ',';
    // The message form: a 19-byte name field (18 characters and the NUL),
    // location, type and the number of objects, then per object a UWORD byte
    // count and the bytes.
    static constexpr int cMessageNameField = 19;
    static constexpr int cMessageHeaderLength = cMessageNameField + 3;
    static constexpr int cMaxMessageLength = 40000;
    // No line of a library that can travel is longer: every byte takes at
    // most "ff," in the text.
    static constexpr int cMaxTextLineLength = 3 * cMaxMessageLength;

    cLibraryData();
    cLibraryData(const QString& name, eLibraryLocation location, eLibraryType type);
    explicit cLibraryData(const sLibraryKey& key);
    virtual ~cLibraryData();
    cLibraryData(const cLibraryData&) = default;
    cLibraryData& operator=(const cLibraryData&) = default;

    // Keys equal and every byte list equal.
    bool operator==(const cLibraryData& other) const;
    bool operator!=(const cLibraryData& other) const { return !(*this == other); }

    const sLibraryKey& GetKey() const { return mKey; }
    // Always rebuilds the data: one empty list per object of the key's type.
    void SetKeyAndResetData(const sLibraryKey& key);
    // New name and location, same type; the data stays.
    void UpdateKey(const QString& name, eLibraryLocation location);

    void ResetData();
    bool IsDataSet() const;
    int GetNumberOfDataLists() const { return mData.size(); }

    // Stores the bytes of one object; an object the type does not hold is traced.
    void AddLibraryData(const tLibraryBytes& data, eLibraryObject object);
    // Stores every list in order; a count other than the type's is traced and nothing is stored.
    void AddAllLibraryData(const QList<tLibraryBytes>& data);
    const QList<tLibraryBytes>& GetAllLibraryData() const { return mData; }

    // The labelled text form (versions 1 and 2). The location is kept as it
    // was; name and type come from the text. A read that stops early (traced)
    // returns false and keeps the key and the objects read so far.
    bool ReadText(QTextStream& stream);
    // The older unlabelled form: the name, a type word, then one line of bytes
    // per object up to an empty line or the end of the stream.
    bool ConvertLegacyV1Library(QTextStream& stream);

    // False (traced) and the message untouched when it would exceed cMaxMessageLength.
    bool PutLibraryInMessage(cKVNetMessage& message, UWORD method) const;
    // The message form back, all or nothing: false (traced) and this library
    // unchanged when the message is short, its name unterminated, its type
    // unknown or its object count not the type's.
    bool GetLibraryFromMessage(const cKVNetMessage& message);

private:
    sLibraryKey mKey;
    QList<tLibraryBytes> mData;
};

// The version-2 text form.
QTextStream& operator<<(QTextStream& stream, const cLibraryData& data);
// ReadText, for those who do not need to know whether it succeeded.
QTextStream& operator>>(QTextStream& stream, cLibraryData& data);
