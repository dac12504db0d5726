#pragma once

// Every surface recall-filter record in one 176-byte value: the surface's
// global scene safes, a surface scene's recall filter, the scope of a surface
// scene update and the safes screens' working copy. The image is a stored
// format (battery-backed memory). It carries no mixer configuration.

#include "ZEMCommon/Scenes/SceneSafeRecallFilters.h"

class cKVNetMessage;
class QIODevice;

class cSurfaceSceneSafesOrRecallFilter
{
public:
    static constexpr int cNumberOfSoftkeys = 26;
    static constexpr int cNumberOfMIDIStrips = 32;
    static constexpr int cNumberOfOwnSockets = 8;
    static constexpr int cNumberOfExpanderSockets = 32;
    static constexpr UWORD cMessageLength = 176;

    // The scene-file block: the version byte, the flags and the closing
    // byte. Version 6 is written; versions 1 to 6 are read.
    static constexpr UBYTE cFileVersion = 6;
    static constexpr UBYTE cFileClosingByte = 0x92;
    // The bytes after the version byte, closing byte included; 0 for a
    // version that is not read.
    static int GetFileDataLength(int version);

    // All flags cleared.
    cSurfaceSceneSafesOrRecallFilter() = default;
    void Reset() { *this = cSurfaceSceneSafesOrRecallFilter(); }
    bool AreAnyFiltersSet() const;
    void Or(const cSurfaceSceneSafesOrRecallFilter& other);
    bool operator==(const cSurfaceSceneSafesOrRecallFilter& other) const;
    bool operator!=(const cSurfaceSceneSafesOrRecallFilter& other) const { return !(*this == other); }

    static UWORD GetMessageLength() { return cMessageLength; }
    // Writes the 176 flag bytes from position and advances it; the caller
    // sets the message length. A payload too short for them is traced and
    // nothing is written (false).
    bool AddSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message, UWORD& position) const;
    // Reads the 176 flag bytes from position and advances it. A payload too
    // short for them is traced and changes nothing (false).
    bool GetSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, UWORD& position);

    // False when the device took less than the whole block (traced).
    bool WriteToDevice(QIODevice& device) const;
    // Parsed into a scratch value and taken only when whole and sound;
    // otherwise traced, nothing changes and the result is false.
    bool ReadFromDevice(QIODevice& device);

    sSurfaceOtherSceneSafeRecallFilters mOther;
    sSoftkeySceneSafeRecallFilters mSoftkeys[cNumberOfSoftkeys];
    sMIDIStripSceneSafeRecallFilters mMIDIStrips[cNumberOfMIDIStrips];
    sIOSceneSafeRecallFilter mOwnSockets[cNumberOfOwnSockets];
    sIOSceneSafeRecallFilter mExpanderSockets[cNumberOfExpanderSockets];
    // Lumbra 1..16, then Fennix 1..16.
    sIPControllersSceneSafeRecallFilter mIPControllers;
    sSoftRotarySceneSafeRecallFilters mSoftRotaries;
};

VANTOR_SCENE_SAFE_RECORD_SIZE(cSurfaceSceneSafesOrRecallFilter, cSurfaceSceneSafesOrRecallFilter::cMessageLength);

QIODevice& operator<<(QIODevice& device, const cSurfaceSceneSafesOrRecallFilter& filter);
QIODevice& operator>>(QIODevice& device, cSurfaceSceneSafesOrRecallFilter& filter);
