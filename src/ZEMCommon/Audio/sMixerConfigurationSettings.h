#pragma once

// How the 64 mix buses are shared out between groups, auxes, FX sends,
// mains, PAFL buses and matrices, and every query that turns a mix bus number
// into a channel strip and back. A plain value: whoever holds one replaces it
// whole.

#include "KVNet/Core/KVTypes.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

class cKVNetMessage;
class cKVNetReader;
class cKVNetWriter;
class QIODevice;

enum eMainMixMode : UBYTE
{
    eMainMixNone = 0,
    eMainMixLR = 1,
    eMainMixLRMsum = 2,
    eMainMixLRM = 3,
    eMainMixLCR = 4,
    eMainMix51Surround = 5,
};

struct sMixerConfigurationSettings
{
    static constexpr int cMaxMixes = 64;
    static constexpr int cMaxFXSends = 16;
    static constexpr UBYTE cFileVersion = 1;
    static constexpr UBYTE cFileSentinel = 23;
    static constexpr int cFileLength = 13;
    static constexpr UWORD cWireLength = 11;
    static constexpr UBYTE cNoMix = 255;

    UBYTE mNumberOfMonoGroups = 0;
    UBYTE mNumberOfStereoGroups = 0;
    UBYTE mNumberOfMonoFXSends = 0;
    UBYTE mNumberOfStereoFXSends = 0;
    UBYTE mNumberOfMonoAuxes = 0;
    UBYTE mNumberOfStereoAuxes = 0;
    eMainMixMode mMainMixMode = eMainMixNone;
    bool mMainLRStereo = false;
    UBYTE mNumberOfStereoMatrices = 0;
    UBYTE mNumberOfMonoMatrices = 0;
    UBYTE mNumberOfPAFLs = 0;

    // The configuration of a fresh unit: 10 mono groups, 10 mono auxes, stereo
    // LR mains and one PAFL bus.
    static sMixerConfigurationSettings Default();

    UBYTE GetNumberOfMainMixChannels() const;
    static UBYTE GetNumberOfMainMixChannels(eMainMixMode mode);
    UBYTE GetNumberOfActiveMainMixChannels() const;
    bool IsMainChannelStripNumberValid(UBYTE number) const;
    UWORD GetNumberOfMixes() const;
    UBYTE GetNumberOfChannels(eChannelStripType type) const;

    UBYTE GetNumberOfMixChannel(eChannelStripType type, UBYTE number) const;
    UBYTE GetNumberOfMixChannel(sChannelStripKey key) const { return GetNumberOfMixChannel(key.mType, key.mNumber); }
    UBYTE GetBusNumberForMix(eChannelStripType type, UBYTE number) const;
    UBYTE GetBusNumberForMix(sChannelStripKey key) const { return GetBusNumberForMix(key.mType, key.mNumber); }
    bool DoesMixChannelExist(eChannelStripType type, UBYTE number) const;
    bool DoesMixChannelExist(sChannelStripKey key) const { return DoesMixChannelExist(key.mType, key.mNumber); }

    eChannelStripType GetChannelStripTypeFromMixNumber(UBYTE mix) const;
    UBYTE GetChannelStripTypeNumberFromMixNumber(UBYTE mix) const;
    sChannelStripKey GetChannelStripKeyFromMixNumber(UBYTE mix) const;
    UBYTE GetFXNumberFromChannelStripKey(sChannelStripKey key) const;
    sChannelStripKey GetChannelStripKeyFromFXNumber(UBYTE fx) const;
    // Null for a mix number without a strip type.
    const char* GetChannelStripTypeNameFromMixNumber(UBYTE mix) const;
    const char* GetChannelStripStereoSideNameFromMixNumber(UBYTE mix) const;
    bool IsMixChannelStereo(UBYTE mix) const;
    bool IsMixChannelStereoLHS(UBYTE mix) const;

    // At most 16 FX sends and at most 64 buses.
    bool IsValid() const;
    // IsValid, a known main mode and even counts of mono groups, mono FX
    // sends, mono auxes and mono matrices (every stereo bus after them must
    // start on an even bus): what a record from a file or a peer must be
    // before anything indexes tables with it.
    bool IsUsable() const;

    bool operator==(const sMixerConfigurationSettings& other) const;
    bool operator!=(const sMixerConfigurationSettings& other) const { return !(*this == other); }

    // Wire form: eleven bytes, the counts of mono and stereo groups, FX sends,
    // auxes and matrices, then the main mode, the LR stereo flag and the PAFL count.
    void Write(cKVNetWriter& writer) const;
    // A payload that does not hold the eleven bytes, or a record that is not
    // usable, is reported and leaves this record untouched (false).
    bool Read(cKVNetReader& reader);

    // The wire form at offset of a message; both return offset + 11.
    UWORD GetKVNetMessageLength() const { return cWireLength; }
    UWORD PackKVNetMessage(cKVNetMessage& message, UWORD offset) const;
    UWORD UnpackKVNetMessage(const cKVNetMessage& message, UWORD offset, bool* ok = nullptr);

    // File form: a version byte, twelve data bytes ending in a sentinel.
    bool WriteToDevice(QIODevice& device) const;
    // An unknown version or a short file leaves the record untouched; a wrong
    // sentinel or an unusable record is replaced by the default. Each is
    // reported; true only for a sound record.
    bool ReadFromDevice(QIODevice& device);

private:
    // Bus counts of the blocks in bus order, and where each block starts.
    enum eBlock
    {
        eBlockMonoGroups,
        eBlockStereoGroups,
        eBlockMonoFXSends,
        eBlockMonoAuxes,
        eBlockStereoFXSends,
        eBlockStereoAuxes,
        eBlockMains,
        eBlockPAFLs,
        eBlockMonoMatrices,
        eBlockStereoMatrices,
        eNumberOfBlocks
    };
    UBYTE BlockSize(int block) const;
    UBYTE BlockStart(int block) const;
    // The block of a mix number and its position within it; false past the last bus.
    bool FindBlock(UBYTE mix, int& block, UBYTE& position) const;
    UBYTE MainStripNumber(UBYTE position) const;
};

QIODevice& operator<<(QIODevice& device, const sMixerConfigurationSettings& settings);
QIODevice& operator>>(QIODevice& device, sMixerConfigurationSettings& settings);
