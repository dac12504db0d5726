#pragma once

// Texts in fixed-size fields of a message: 8-bit form, cut to leave room for
// the terminating NUL, the rest of the field zero.

#include "KVNet/Core/KVTypes.h"

class cKVNetWriter;
class QString;

namespace TextFields
{
// Writes size bytes: text cut to size - 1 characters, then zeros.
void WriteField(cKVNetWriter& writer, const QString& text, int size);
// The text of a field of size bytes; false when no NUL ends it within the field.
bool ReadField(const UBYTE* field, int size, QString& text);
} // namespace TextFields
