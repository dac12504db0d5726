#pragma once

// What one knob of an IP controller controls: its function, the one or two
// channels it acts on, the range it sweeps and a flag sent with the range to
// the knob. A setting has an 11-byte message form (big-endian, version 2; a
// 10-byte version 1 without the flag is still read) and a 10-byte stored form.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

class cKVNetMessage;

// One byte on the wire.
enum eIPCtlrContinuousControllerFunction : int
{
    eIPCtlrCCUnused = 0,
    eIPCtlrCCInputLevel = 1,
    eIPCtlrCCMixLevel = 2,
    eIPCtlrCCDCALevel = 3,
    eIPCtlrCCAuxSendLevel = 4,
    eIPCtlrCCFXSendLevel = 5,
    eIPCtlrCCMatrixSendLevel = 6,
    eIPCtlrCCPan = 7,
    eIPCtlrCCAuxSendPan = 8,
    eIPCtlrCCFXSendPan = 9,
    eIPCtlrCCMatrixSendPan = 10,
    eIPCtlrCCGain = 11,
};
constexpr int cNumberOfIPCtlrCCFunctions = 12;

class cIPCtlrContinuousControllerSetting
{
public:
    static constexpr UWORD cMessageSize = 11;
    static constexpr UWORD cVersion1MessageSize = 10;
    static constexpr UWORD cBBSRAMSize = 10;
    static constexpr UBYTE cVersion = 2;

    // The blank setting: unused, no channels, the full range, flag off.
    cIPCtlrContinuousControllerSetting() = default;
    cIPCtlrContinuousControllerSetting(eIPCtlrContinuousControllerFunction function, sChannelStripKey first,
                                       sChannelStripKey second, UWORD minimum, UWORD maximum, bool flag);
    virtual ~cIPCtlrContinuousControllerSetting() = default;
    cIPCtlrContinuousControllerSetting(const cIPCtlrContinuousControllerSetting&) = default;
    cIPCtlrContinuousControllerSetting& operator=(const cIPCtlrContinuousControllerSetting&) = default;

    virtual bool operator==(const cIPCtlrContinuousControllerSetting& other) const;
    virtual bool operator!=(const cIPCtlrContinuousControllerSetting& other) const { return !(*this == other); }

    // A new copy owned by the caller.
    cIPCtlrContinuousControllerSetting* CreateNewCopy() const;
    UWORD GetSizeofData() const { return cMessageSize; }
    // Sets the payload length to 11 and packs from offset 0.
    void SetLengthAndPackMessage(cKVNetMessage& message) const;
    // Writes the 11-byte form at position and advances it. The payload length
    // must cover it; when it does not, nothing is written (traced, false).
    bool PackMessage(cKVNetMessage& message, UWORD& position) const;
    // Clears length bytes at position, writes the 10-byte form there and
    // advances the position by 10. Refused (false) when length is below 10.
    bool WriteToBBSRAM(UBYTE* buffer, UWORD& position, UWORD length) const;

    eIPCtlrContinuousControllerFunction GetFunction() const { return mFunction; }
    sChannelStripKey GetFirstChannel() const { return mFirst; }
    sChannelStripKey GetSecondChannel() const { return mSecond; }
    UWORD GetRangeMinimum() const { return mMinimum; }
    UWORD GetRangeMaximum() const { return mMaximum; }
    bool GetFlag() const { return mFlag; }

    // Which channels a function acts on; a function outside the table uses none.
    static bool UsesFirstChannel(int function);
    static bool UsesSecondChannel(int function);
    // The level functions 1 to 6, which a version-1 message flags.
    static bool IsLevelFunction(int function);

private:
    eIPCtlrContinuousControllerFunction mFunction = eIPCtlrCCUnused;
    sChannelStripKey mFirst;
    sChannelStripKey mSecond;
    UWORD mMinimum = 0;
    UWORD mMaximum = 0xFFFF;
    bool mFlag = false;
};

// Builds knob settings from a message or a stored record.
class cIPCtlrCCSettingUtility
{
public:
    // One setting at the running position (version 1: 10 bytes, otherwise 11),
    // the position advanced past it. A setting whose bytes are not all there
    // is traced and gives null with the position unmoved; otherwise the new
    // setting is the caller's.
    // Versions other than 1 and 2 are refused (traced) the same way.
    static cIPCtlrContinuousControllerSetting* FromKVNetMessage(const cKVNetMessage& message, UWORD& position);
    // A payload that is exactly one setting: 10 bytes of version 1 or 11 of
    // version 2. Any other length or version is traced and gives null.
    static cIPCtlrContinuousControllerSetting* FromWholeMessage(const cKVNetMessage& message);
    // The setting of a 10-byte stored record; never null.
    static cIPCtlrContinuousControllerSetting* FromBBSRAM(const UBYTE* record);
};
