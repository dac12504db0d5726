#pragma once

// Every recall-filter record is a plain run of flag bytes, 0 clear and 1 set
// (a set flag keeps the item as it is when a scene is recalled). These helpers
// give every record the same small set of operations over all its bytes and
// move runs of flags to and from payloads.

#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"

#include <cstring>
#include <type_traits>

class cKVNetWriter;

namespace SceneSafeFlags
{
// A record's flags as the bytes they are stored in (reading and writing an
// object through its bytes is what the language allows).
template<class T>
const UBYTE* Bytes(const T& record)
{
    return reinterpret_cast<const UBYTE*>(&record);
}
template<class T>
UBYTE* Bytes(T& record)
{
    return reinterpret_cast<UBYTE*>(&record);
}

bool AnySet(const UBYTE* flags, int count);
// Whether a byte is other than 0 and 1.
inline bool AnyUnusual(const UBYTE* flags, int count)
{
    UBYTE any = 0;
    for (int i = 0; i < count; ++i)
        any = static_cast<UBYTE>(any | flags[i]);
    return any > 1;
}
bool AllSet(const UBYTE* flags, int count);
inline bool AnySet(const bool* flags, int count)
{
    return AnySet(reinterpret_cast<const UBYTE*>(flags), count);
}
inline bool AllSet(const bool* flags, int count)
{
    return AllSet(reinterpret_cast<const UBYTE*>(flags), count);
}
// flags[i] |= other[i]; both hold only 0 and 1.
void Or(UBYTE* flags, const UBYTE* other, int count);

// One payload byte per flag, 0 or 1. A scene's filters are tens of thousands
// of flags, most written one or three at a time, for every scene a show
// store packs: they are written inline, a long run of 0s and 1s in one copy.
inline void Write(cKVNetWriter& writer, const UBYTE* flags, int count)
{
    if (count > 8 && !AnyUnusual(flags, count))
    {
        writer.Bytes(flags, count);
        return;
    }
    for (int i = 0; i < count; ++i)
        writer.Byte(flags[i] != 0 ? 1 : 0);
}
inline void Write(cKVNetWriter& writer, const bool* flags, int count)
{
    Write(writer, reinterpret_cast<const UBYTE*>(flags), count);
}
// A byte other than 0 and 1 as the flag it reads as (set), traced.
UBYTE ReadUnusualFlag(UBYTE value);
// Any byte other than 0 reads as set (a byte other than 0 and 1 is traced);
// the flag is stored as 0 or 1. A scene's filters are tens of thousands of
// flags, most read one or three at a time, for every scene a sync receives:
// they are read inline, a long run the payload holds in one copy, and only an
// unusual byte costs a call.
inline void Read(cKVNetReader& reader, UBYTE* flags, int count)
{
    if (count > 8 && count <= reader.Remaining())
    {
        // A failed reader reads 0s, as byte by byte.
        reader.Bytes(flags, count);
        for (int i = 0; i < count; ++i)
        {
            if (flags[i] > 1)
                flags[i] = ReadUnusualFlag(flags[i]);
        }
        return;
    }
    for (int i = 0; i < count; ++i)
    {
        const UBYTE value = reader.Byte();
        flags[i] = value <= 1 ? value : ReadUnusualFlag(value);
    }
}
inline void Read(cKVNetReader& reader, bool* flags, int count)
{
    Read(reader, reinterpret_cast<UBYTE*>(flags), count);
}

// Per bus the on switch, the level and the pan: the payload order of sends.
template<class Visit, class Flags>
void VisitSendTriples(Visit& visit, Flags& on, Flags& level, Flags& pan, int buses)
{
    for (int bus = 0; bus < buses; ++bus)
    {
        visit(&on[bus], 1);
        visit(&level[bus], 1);
        visit(&pan[bus], 1);
    }
}

template<class T>
void WriteRecord(cKVNetWriter& writer, const T& record)
{
    Write(writer, Bytes(record), sizeof(T));
}
template<class T>
void ReadRecord(cKVNetReader& reader, T& record)
{
    Read(reader, Bytes(record), sizeof(T));
}
}

// The operations every record offers. The records are plain runs of bools, so
// a whole-record operation is one over its bytes.
#define VANTOR_SCENE_SAFE_RECORD_OPERATIONS(Type)                                                                      \
    void Reset()                                                                                                       \
    {                                                                                                                  \
        *this = Type();                                                                                                \
    }                                                                                                                  \
    bool AreAnyFiltersSet() const                                                                                      \
    {                                                                                                                  \
        return SceneSafeFlags::AnySet(SceneSafeFlags::Bytes(*this), sizeof(Type));                                     \
    }                                                                                                                  \
    bool AreAllFiltersSet() const                                                                                      \
    {                                                                                                                  \
        return SceneSafeFlags::AllSet(SceneSafeFlags::Bytes(*this), sizeof(Type));                                     \
    }                                                                                                                  \
    void Or(const Type& other)                                                                                         \
    {                                                                                                                  \
        SceneSafeFlags::Or(SceneSafeFlags::Bytes(*this), SceneSafeFlags::Bytes(other), sizeof(Type));                  \
    }                                                                                                                  \
    bool operator==(const Type& other) const                                                                           \
    {                                                                                                                  \
        return std::memcmp(this, &other, sizeof(Type)) == 0;                                                           \
    }                                                                                                                  \
    bool operator!=(const Type& other) const                                                                           \
    {                                                                                                                  \
        return !(*this == other);                                                                                      \
    }

// A record is exactly its flags: no padding, nothing but bytes.
#define VANTOR_SCENE_SAFE_RECORD_SIZE(Type, flags)                                                                     \
    static_assert(sizeof(Type) == (flags) && alignof(Type) == 1 && std::is_trivially_copyable<Type>::value,            \
                  #Type " is a plain run of its flags")
