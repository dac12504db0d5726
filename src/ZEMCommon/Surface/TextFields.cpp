/*
 * Writes and reads Latin-1 text in fixed-size message fields, where WriteField leaves the
 * terminating zero that ReadField insists on finding.
 */
#include "ZEMCommon/Surface/TextFields.h"

#include "KVNet/Core/cKVNetWriter.h"

#include <QByteArray>
#include <QString>

#include <cstring>

namespace TextFields
{
void WriteField(cKVNetWriter& writer, const QString& text, int size)
{
    if (size <= 0)
        return;
    // One byte is kept back for the NUL: with size 4, "Drums" becomes D, r, u and a single zero
    // from the loop below.
    const QByteArray bytes = text.toLatin1().left(size - 1);
    writer.Bytes(reinterpret_cast<const UBYTE*>(bytes.constData()), bytes.size());
    for (int i = bytes.size(); i < size; ++i)
        writer.Byte(0);
}

bool ReadField(const UBYTE* field, int size, QString& text)
{
    const void* nul = size > 0 ? std::memchr(field, 0, static_cast<size_t>(size)) : nullptr;
    if (!nul)
        return false;
    text = QString::fromLatin1(reinterpret_cast<const char*>(field),
                               static_cast<int>(static_cast<const UBYTE*>(nul) - field));
    return true;
}
} // namespace TextFields
