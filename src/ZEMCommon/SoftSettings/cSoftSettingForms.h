#pragma once

// The two forms a setting is kept in, behind one set of field operations, so
// that each kind lays out its fields once for both:
// - the message form: a version byte before the base part and before each
//   kind's own part, 16-bit values high byte first, booleans 0 or 1 (others
//   traced), channel type 9 read as the main bus;
// - the stored form (a battery-backed slot): no version bytes, 16-bit values
//   low byte first, any non-zero byte true.
// A read past the end fails the underlying reader; the callers check it.

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

class cSoftSettingWriter
{
public:
    cSoftSettingWriter(cKVNetWriter& writer, bool stored)
        : mWriter(writer)
        , mStored(stored)
    {
    }

    bool IsStored() const { return mStored; }

    void Byte(UBYTE value) { mWriter.Byte(value); }
    void Bool(bool value) { mWriter.Byte(BoolToUBYTE(value)); }
    void Word(UWORD value)
    {
        if (!mStored)
        {
            mWriter.Word(value);
            return;
        }
        mWriter.Byte(static_cast<UBYTE>(value));
        mWriter.Byte(static_cast<UBYTE>(value >> 8));
    }
    void Key(sChannelStripKey key)
    {
        mWriter.Byte(static_cast<UBYTE>(key.mType));
        mWriter.Byte(key.mNumber);
    }
    void Bytes(const UBYTE* data, int size) { mWriter.Bytes(data, size); }
    // A version byte: the message form only.
    void Version(UBYTE version)
    {
        if (!mStored)
            mWriter.Byte(version);
    }

private:
    cKVNetWriter& mWriter;
    const bool mStored;
};

class cSoftSettingReader
{
public:
    cSoftSettingReader(cKVNetReader& reader, bool stored)
        : mReader(reader)
        , mStored(stored)
    {
    }

    bool IsStored() const { return mStored; }
    bool Failed() const { return mReader.Failed(); }

    UBYTE Byte() { return mReader.Byte(); }
    bool Bool()
    {
        const UBYTE value = mReader.Byte();
        return mStored ? value != 0 : UBYTEToBool(value);
    }
    UWORD Word()
    {
        if (!mStored)
            return mReader.Word();
        const UBYTE low = mReader.Byte();
        const UBYTE high = mReader.Byte();
        return static_cast<UWORD>(low | (high << 8));
    }
    sChannelStripKey Key()
    {
        UBYTE type = mReader.Byte();
        const UBYTE number = mReader.Byte();
        // Type 9 on the wire is the main bus, type 8.
        if (!mStored && type == 9)
            type = eChannelStripMain;
        return sChannelStripKey(static_cast<eChannelStripType>(type), number);
    }
    void Bytes(UBYTE* out, int size) { mReader.Bytes(out, size); }
    void Skip(int size) { mReader.Skip(size); }
    // The message form's version byte, which must lie in first..last (false,
    // traced "Version number mismatch", otherwise; true when the bytes ran
    // out, which the caller traces). The stored form has none: it is read as
    // the newest, last.
    bool Version(UBYTE first, UBYTE last, UBYTE& version)
    {
        if (mStored)
        {
            version = last;
            return true;
        }
        version = mReader.Byte();
        if (mReader.Failed())
            return true;
        if (version < first || version > last)
        {
            KV_ERR("Version number mismatch, Version  = %d", int(version));
            return false;
        }
        return true;
    }

private:
    cKVNetReader& mReader;
    const bool mStored;
};
