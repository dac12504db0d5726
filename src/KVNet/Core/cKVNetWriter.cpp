#include "KVNet/Core/cKVNetWriter.h"

#include "KVNet/Core/cKVNetMessage.h"

#include <cstring>

cKVNetWriter::cKVNetWriter(cKVNetMessage& message)
    : cKVNetWriter(message.Data(), message.mLength)
{
}

void cKVNetWriter::Bytes(const UBYTE* data, int size)
{
    if (UBYTE* p = Take(size))
    {
        if (size > 0)
            std::memcpy(p, data, static_cast<size_t>(size));
    }
}

void cKVNetWriter::String(const char* text)
{
    const size_t size = std::strlen(text) + 1;
    Bytes(reinterpret_cast<const UBYTE*>(text), size > 0xFFFF ? -1 : static_cast<int>(size));
}
