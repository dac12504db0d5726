/*
 * Carries a setting between its fields and its two byte forms. The public pack, unpack and store
 * operations set up a bounded writer or reader, choose the form with a flag and call the virtual
 * WriteFields or ReadFields, which each kind extends. They move the caller's position only after
 * the whole setting has gone through, so a failed call can be abandoned without undoing anything
 * there.
 */
#include "ZEMCommon/SoftSettings/cSoftSetting.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "ZEMCommon/SoftSettings/cSoftSettingForms.h"

#include <cstring>

namespace SoftSettingNames
{
// Indexed by function; 18 has no entry of its own.
constexpr const char* cFunctionNames[cNumberOfSoftFunctions] = {
    "Unused",
    "On",
    "Mute",
    "Sel",
    "Mix",
    "PAFL",
    "Sel Mix PAFL Scene",
    "Level Up",
    "Level Down",
    "Send Level Up",
    "Send Level Down",
    "Talkback Assign",
    "Tap Tempo",
    "Scene Controls",
    "Custom MIDI",
    "PAFL Clear",
    "Scene Controls",
    "Scene Controls",
    nullptr,
    "Layer Change",
    "LCD View",
    "Mute Group",
    "Mute Group On",
    "DCA Spill Active",
};

// Room for the message form of any kind (the longest, custom MIDI, is 36).
constexpr int cLongestMessageForm = 64;
} // namespace SoftSettingNames

// The names are not unique: 13, 16 and 17 all give "Scene Controls", so a name cannot be turned
// back into a function.
const char* GetSoftFunctionName(int function)
{
    if (function < 0 || function >= cNumberOfSoftFunctions)
        return nullptr;
    return SoftSettingNames::cFunctionNames[function];
}

cSoftSetting::cSoftSetting(eSoftFunction function, eRGBLEDColours colour, tSoftFunctionSet served)
    : mFunction(function)
    , mLEDColour(colour)
    , mServedFunctions(served)
{
}

bool cSoftSetting::ServesFunction(int function) const
{
    // The range test comes first because shifting by a negative or too large count is undefined.
    // For a set holding only function 16 the value is 65536, and shifting it right by 16 leaves
    // the bit 1.
    return function >= 0 && function < cNumberOfSoftFunctions && ((mServedFunctions >> function) & 1) != 0;
}

// Measures by writing the message form into a scratch buffer, so the length follows from
// WriteFields and needs no separate upkeep. A kind whose form outgrows cLongestMessageForm needs
// that constant raised.
UWORD cSoftSetting::GetSizeofData() const
{
    UBYTE scratch[SoftSettingNames::cLongestMessageForm];
    cKVNetWriter writer(scratch, sizeof scratch);
    cSoftSettingWriter out(writer, false);
    WriteFields(out);
    return static_cast<UWORD>(writer.Offset());
}

void cSoftSetting::SetLengthAndPackMessage(cKVNetMessage& message) const
{
    // The length must be set first, since PackMessage measures its room against it.
    message.SetLength(GetSizeofData());
    UWORD position = 0;
    PackMessage(message, position);
}

bool cSoftSetting::PackMessage(cKVNetMessage& message, UWORD& position) const
{
    const int room = static_cast<int>(message.mLength) - position;
    if (room < GetSizeofData() || !message.Data())
    {
        KV_ERR("No room for soft setting of function %d: %d bytes from position %d, %d needed", int(mFunction), room,
               int(position), int(GetSizeofData()));
        return false;
    }
    cKVNetWriter writer(message.Data() + position, room);
    cSoftSettingWriter out(writer, false);
    WriteFields(out);
    if (writer.Failed())
    {
        KV_ERR("Soft setting of function %d does not fit its message", int(mFunction));
        return false;
    }
    position = static_cast<UWORD>(position + writer.Offset());
    return true;
}

bool cSoftSetting::UnpackMessage(const cKVNetMessage& message, UWORD& position)
{
    if (position >= message.mLength || !message.Data())
    {
        KV_ERR("No soft setting at position %d of a %d-byte payload", int(position), int(message.mLength));
        return false;
    }
    cKVNetReader reader(message.Data() + position, message.mLength - position, &message);
    cSoftSettingReader in(reader, false);
    if (!ReadFields(in))
        return false;
    // ReadFields can answer true after running out of bytes, so the reader itself has to be asked
    // before the position moves.
    if (!reader.Complete("Soft setting"))
        return false;
    position = static_cast<UWORD>(position + reader.Offset());
    return true;
}

bool cSoftSetting::WriteToBBSRAM(UBYTE* buffer, UWORD& position, UWORD size) const
{
    // This compares the message form, which has version bytes the stored form lacks, so exceeding
    // the size is traced but not refused. A full custom MIDI setting takes 36 bytes as a message
    // but 34 in its 35-byte slot. The writer's own bound decides below.
    if (GetSizeofData() > size)
        KV_ERR("GetSizeofData = %d,  Size = %d", int(GetSizeofData()), int(size));
    if (!buffer)
        return false;
    std::memset(buffer + position, 0, size);
    cKVNetWriter writer(buffer + position, size);
    cSoftSettingWriter out(writer, true);
    WriteFields(out);
    if (writer.Failed())
    {
        // Nothing half written is left behind.
        std::memset(buffer + position, 0, size);
        KV_ERR("Soft setting of function %d does not fit its %d-byte slot", int(mFunction), int(size));
        return false;
    }
    // Advances by the bytes written, not by size; a caller filling consecutive slots has to step
    // to the next slot itself.
    position = static_cast<UWORD>(position + writer.Offset());
    return true;
}

bool cSoftSetting::ReadFromBBSRAM(const UBYTE* buffer, UWORD& position, UWORD size)
{
    if (GetSizeofData() > size)
        KV_ERR("GetSizeofData = %d,  Size = %d", int(GetSizeofData()), int(size));
    if (!buffer)
        return false;
    cKVNetReader reader(buffer + position, size);
    cSoftSettingReader in(reader, true);
    if (!ReadFields(in))
        return false;
    if (reader.Failed())
    {
        KV_ERR("Stored soft setting of function %d runs past its %d-byte slot", int(mFunction), int(size));
        return false;
    }
    position = static_cast<UWORD>(position + reader.Offset());
    return true;
}

bool cSoftSetting::operator==(const cSoftSetting& other) const
{
    return mFunction == other.mFunction && mLEDColour == other.mLEDColour;
}

void cSoftSetting::WriteFields(cSoftSettingWriter& out) const
{
    out.Byte(static_cast<UBYTE>(mFunction));
    out.Version(cBaseVersion);
    out.Byte(static_cast<UBYTE>(mLEDColour));
}

bool cSoftSetting::ReadFields(cSoftSettingReader& in)
{
    const UBYTE function = in.Byte();
    UBYTE version = 0;
    if (!in.Version(cBaseVersion, cBaseVersion, version))
        return false;
    const UBYTE colour = in.Byte();
    // With too few bytes the function and colour are not real values, so they are not checked or
    // taken. The true answer is not a success: the callers find the failed reader and refuse the
    // setting.
    return in.Failed() || TakeBaseData(function, colour);
}

bool cSoftSetting::TakeBaseData(UBYTE function, UBYTE colour)
{
    if (!ServesFunction(function))
    {
        KV_ERR("mFunction = %d", int(function));
        return false;
    }
    // Both values are checked before either is stored, so a refusal here leaves the old function
    // and colour in place. Colour 7 passes, 8 does not.
    if (colour >= cNumberOfRGBLEDColours)
    {
        KV_ERR("Invalid soft setting LED colour: %d", int(colour));
        return false;
    }
    mFunction = static_cast<eSoftFunction>(function);
    mLEDColour = static_cast<eRGBLEDColours>(colour);
    return true;
}

bool cSoftSetting::ReadFollowSurface(cSoftSettingReader& in, UBYTE version)
{
    // The version test must stay on the left: in a version 1 setting the byte at this point
    // belongs to whatever follows in the message, and reading it would shift everything after.
    return version >= 2 && in.Bool();
}
