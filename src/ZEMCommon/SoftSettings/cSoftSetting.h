#pragma once

// What one user-assignable key does: its function, the colour its LED shows
// when lit and the values the function needs. A setting is plain data with a
// message form (big-endian, with version bytes) and a stored form (one
// 35-byte battery-backed slot, 16-bit values low byte first, no versions).
//
// Every read is bounded: a message is never read past its payload, a slot
// never past its size. A read that finds its bytes short, a version it does
// not know, a function its kind does not serve, an LED colour above 7 or a
// value out of its kind's range is traced and answered false; the position
// is then left where it was, and the caller drops the setting (what was read
// of it is not to be used).

#include "KVNet/Core/KVTypes.h"

class cKVNetMessage;
class cSoftSettingReader;
class cSoftSettingWriter;

// The soft-key function, one byte on the wire.
enum eSoftFunction : int
{
    eSoftFunctionUnused = 0,
    eSoftFunctionOn = 1,
    eSoftFunctionMute = 2,
    eSoftFunctionSel = 3,
    eSoftFunctionMix = 4,
    eSoftFunctionPAFL = 5,
    // The selection, mix and PAFL combination key without a scene number.
    eSoftFunctionSelMixPAFL = 6,
    eSoftFunctionLevelUp = 7,
    eSoftFunctionLevelDown = 8,
    eSoftFunctionSendLevelUp = 9,
    eSoftFunctionSendLevelDown = 10,
    eSoftFunctionTalkbackAssign = 11,
    eSoftFunctionTapTempo = 12,
    eSoftFunctionSceneRecall = 13,
    eSoftFunctionCustomMIDI = 14,
    eSoftFunctionPAFLClear = 15,
    eSoftFunctionSceneGo = 16,
    eSoftFunctionSceneControl = 17,
    // The same combination key with a scene number.
    eSoftFunctionSelMixPAFLScene = 18,
    eSoftFunctionIPCtlrLayer = 19,
    eSoftFunctionIPCtlrLCDView = 20,
    eSoftFunctionMuteGroup = 21,
    eSoftFunctionMuteGroupOn = 22,
    eSoftFunctionDCASpillActive = 23,
};
constexpr int cNumberOfSoftFunctions = 24;

// A set of functions, one bit a function.
using tSoftFunctionSet = ULONG;
template<typename... tFunctions>
constexpr tSoftFunctionSet SoftFunctionSet(tFunctions... functions)
{
    return (tSoftFunctionSet(0) | ... | (tSoftFunctionSet(1) << functions));
}

// The name the user interface lists a function under; null for function 18
// (listed as 6) and for values that are no function.
const char* GetSoftFunctionName(int function);

// The LED colour, one byte on the wire; 0 is off.
enum eRGBLEDColours : int
{
    eRGBLEDOff = 0,
    eRGBLEDRed = 1,
    eRGBLEDGreen = 2,
    eRGBLEDYellow = 3,
    eRGBLEDBlue = 4,
    eRGBLEDMagenta = 5,
    eRGBLEDCyan = 6,
    eRGBLEDWhite = 7,
};
constexpr int cNumberOfRGBLEDColours = 8;

// Abstract base of every kind of setting.
class cSoftSetting
{
public:
    // The size of one battery-backed slot.
    static constexpr UWORD cBBSRAMSlotSize = 35;
    // The version byte of the base part of the message form.
    static constexpr UBYTE cBaseVersion = 1;

    virtual ~cSoftSetting() = default;
    cSoftSetting& operator=(const cSoftSetting&) = delete;

    // Length of the message form (as packed: the newest version).
    UWORD GetSizeofData() const;
    // A new setting of the same kind and values, owned by the caller.
    virtual cSoftSetting* CreateNewCopy() const = 0;

    // Sets the payload length to GetSizeofData() and packs from position 0.
    void SetLengthAndPackMessage(cKVNetMessage& message) const;
    // Writes the message form at position and advances it. The payload length
    // must already cover it; when it does not, nothing is advanced (false).
    bool PackMessage(cKVNetMessage& message, UWORD& position) const;
    // Reads the message form at position and advances it past the setting.
    // On false (traced) the position stands where it was.
    bool UnpackMessage(const cKVNetMessage& message, UWORD& position);

    // Zeroes size bytes from position, writes the stored form there and
    // advances the position. size is the room from position (a slot: 35).
    bool WriteToBBSRAM(UBYTE* buffer, UWORD& position, UWORD size) const;
    // Reads the stored form from at most size bytes from position and
    // advances the position. On false (traced) the position stands.
    bool ReadFromBBSRAM(const UBYTE* buffer, UWORD& position, UWORD size);

    virtual bool operator==(const cSoftSetting& other) const;
    bool operator!=(const cSoftSetting& other) const { return !(*this == other); }

    eSoftFunction GetFunction() const { return mFunction; }
    eRGBLEDColours GetLEDColour() const { return mLEDColour; }
    void SetLEDColour(eRGBLEDColours colour) { mLEDColour = colour; }

    // Whether this kind of setting serves the function.
    bool ServesFunction(int function) const;

protected:
    // served: the functions this kind serves.
    cSoftSetting(eSoftFunction function, eRGBLEDColours colour, tSoftFunctionSet served);
    cSoftSetting(const cSoftSetting&) = default;

    // Each kind lays out its fields once for both forms (the message form and
    // the stored form, cSoftSettingForms.h), calling its base kind's
    // operation first, then handling its own part. Reads answer false for a
    // fault they traced; a read past the end fails the reader, which the
    // callers above check.
    virtual void WriteFields(cSoftSettingWriter& out) const;
    virtual bool ReadFields(cSoftSettingReader& in);

    // The follow-surface byte of the PAFL kinds, which their version 1 did
    // not have (false then, nothing read).
    static bool ReadFollowSurface(cSoftSettingReader& in, UBYTE version);

    void SetFunction(eSoftFunction function) { mFunction = function; }

private:
    // Takes a function and colour read from outside when this kind serves
    // the function and the colour is one (traced otherwise).
    bool TakeBaseData(UBYTE function, UBYTE colour);

    eSoftFunction mFunction;
    eRGBLEDColours mLEDColour;
    tSoftFunctionSet mServedFunctions;
};
