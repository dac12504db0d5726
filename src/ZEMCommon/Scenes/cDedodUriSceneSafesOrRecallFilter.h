#pragma once

// Every engine recall-filter record in one value, with the mixer
// configuration the flags were made for. It serves as the engine's global
// scene safes, as a scene's recall filter, as the scope of a scene update and
// as the safes screens' working copy. Its image of 76,745 bytes is a stored
// format (battery-backed memory); each area also travels alone in a message.

#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/Scenes/SceneSafeRecallFilters.h"
#include "ZEMCommon/Scenes/sMixSceneSafeRecallFilter.h"

class cKVNetMessage;
class QIODevice;
struct sInputConfigurationSettings;

class cDedodUriSceneSafesOrRecallFilter
{
public:
    static constexpr int cNumberOfInputs = 128;
    static constexpr int cNumberOfMixes = 64;
    static constexpr int cNumberOfFXUnits = 16;
    static constexpr int cNumberOfFXSends = 16;
    static constexpr int cNumberOfFXReturns = 32;
    static constexpr int cNumberOfDCAs = cSceneSafeNumberOfDCAsAndMuteGroups;
    // 0..63 the rack's own input sockets, 64..127 the expander link's.
    static constexpr int cNumberOfSockets = 128;

    // Message lengths of the areas.
    static constexpr UWORD cInputMessageLength = cNumberOfInputs * sInputSceneSafeRecallFilter::cMessageLength;
    static constexpr UWORD cMixMessageLength = cNumberOfMixes * sMixSceneSafeRecallFilter::cMessageLength;
    static constexpr UWORD cFXMessageLength = cNumberOfFXUnits * sizeof(sFXSceneSafeRecallFilter);
    static constexpr UWORD cFXSendMessageLength = cNumberOfFXSends * sizeof(sFXSendSceneSafeRecallFilter);
    static constexpr UWORD cFXReturnMessageLength =
        cNumberOfFXReturns * sInputSceneSafeRecallFilterBase::cMessageLength;
    static constexpr UWORD cDCAMessageLength = cNumberOfDCAs * sizeof(sDCASceneSafeRecallFilter);
    static constexpr UWORD cOtherMessageLength =
        sizeof(sDedodUriOtherSceneSafeRecallFilter) + cNumberOfSockets * sizeof(sIOSceneSafeRecallFilter) +
        sizeof(sIPControllersSceneSafeRecallFilter) + sizeof(sDynamicsProcessorsSceneSafeRecallFilter);

    // Where each area starts in the stored image, and its length.
    static constexpr int cImageInputsOffset = 0;
    static constexpr int cImageConfigurationOffset =
        cImageInputsOffset + cNumberOfInputs * int(sizeof(sInputSceneSafeRecallFilter));
    static constexpr int cImageMixesOffset = cImageConfigurationOffset + sMixerConfigurationSettings::cWireLength;
    static constexpr int cImageFXOffset = cImageMixesOffset + cNumberOfMixes * int(sizeof(sMixSceneSafeRecallFilter));
    static constexpr int cImageFXSendsOffset = cImageFXOffset + cFXMessageLength;
    static constexpr int cImageFXReturnsOffset = cImageFXSendsOffset + cFXSendMessageLength;
    static constexpr int cImageDCAsOffset =
        cImageFXReturnsOffset + cNumberOfFXReturns * int(sizeof(sFXReturnSceneSafeRecallFilter));
    static constexpr int cImageOtherOffset = cImageDCAsOffset + cDCAMessageLength;
    static constexpr int cImageSocketsOffset = cImageOtherOffset + int(sizeof(sDedodUriOtherSceneSafeRecallFilter));
    static constexpr int cImageIPControllersOffset =
        cImageSocketsOffset + cNumberOfSockets * int(sizeof(sIOSceneSafeRecallFilter));
    static constexpr int cImageDynamicsOffset =
        cImageIPControllersOffset + int(sizeof(sIPControllersSceneSafeRecallFilter));
    static constexpr int cImageLength = cImageDynamicsOffset + int(sizeof(sDynamicsProcessorsSceneSafeRecallFilter));

    // Every record cleared; the stored configuration all zero.
    cDedodUriSceneSafesOrRecallFilter();

    // Clears every record; the stored configuration stays.
    void Reset();
    // ORs every record with other's; the stored configuration stays.
    void Or(const cDedodUriSceneSafesOrRecallFilter& other);
    bool operator==(const cDedodUriSceneSafesOrRecallFilter& other) const;
    bool operator!=(const cDedodUriSceneSafesOrRecallFilter& other) const { return !(*this == other); }

    // Whether the value protects anything that exists in the current configuration.
    bool AreAnyFiltersSet(const sMixerConfigurationSettings& currentMixerConfig,
                          const sInputConfigurationSettings& inputConfig) const;
    // Whole-channel tests: the channel and everything sent to it is protected.
    bool GetInputSceneSafeAreAllFiltersSet(int input, const sMixerConfigurationSettings& currentMixerConfig,
                                           const sInputConfigurationSettings& inputConfig) const;
    bool GetFXReturnSceneSafeAreAllFiltersSet(int fxReturn,
                                              const sMixerConfigurationSettings& currentMixerConfig) const;
    bool GetMixSceneSafeAreAllFiltersSet(int mix, const sMixerConfigurationSettings& currentMixerConfig,
                                         const sInputConfigurationSettings& inputConfig) const;
    bool GetFXSendSceneSafeAreAllFiltersSet(int fx, const sMixerConfigurationSettings& currentMixerConfig,
                                            const sInputConfigurationSettings& inputConfig) const;
    // dca 0..23 a DCA, 24..31 a mute group.
    bool GetDCASceneSafeAreAllFiltersSet(int dca, const sMixerConfigurationSettings& currentMixerConfig,
                                         const sInputConfigurationSettings& inputConfig) const;

    // Moves the bus-dependent flags to their places under newConfig and keeps
    // newConfig; false (nothing changed) when it is the stored configuration.
    bool FitFilterToMixerConfig(const sMixerConfigurationSettings& newConfig);

    static UWORD GetInputMessageLength() { return cInputMessageLength; }
    static UWORD GetMixMessageLength() { return cMixMessageLength; }
    static UWORD GetFXMessageLength() { return cFXMessageLength; }
    static UWORD GetFXSendMessageLength() { return cFXSendMessageLength; }
    static UWORD GetFXReturnMessageLength() { return cFXReturnMessageLength; }
    static UWORD GetDCAMessageLength() { return cDCAMessageLength; }
    static UWORD GetOtherMessageLength() { return cOtherMessageLength; }
    static UWORD GetMixerConfigurationMessageLength() { return sMixerConfigurationSettings::cWireLength; }

    // Each sets the message's length to the area's and packs it from offset 0.
    // The eight area messages of a scene transfer, in order: inputs, mixes,
    // FX, FX sends, FX returns, DCAs, other, mixer configuration. An area
    // outside 0..7 packs nothing and unpacks as refused.
    static constexpr int cNumberOfAreaMessages = 8;
    void AddAreaToKVNetMessage(int area, cKVNetMessage& message) const;
    bool GetAreaFromKVNetMessage(int area, const cKVNetMessage& message);

    void AddInputSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const;
    void AddMixSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const;
    void AddFXSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const;
    void AddFXSendSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const;
    void AddFXReturnSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const;
    void AddDCASceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const;
    void AddOtherSceneSafesOrRecallFilterToKVNetMessage(cKVNetMessage& message) const;
    void AddSceneSafesOrRecallFilterMixerConfigurationSettingsToKVNetMessage(cKVNetMessage& message) const;

    // Each unpacks its area from the payload at offset. A payload too short
    // for the area is traced and changes nothing (false).
    bool GetInputSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset);
    bool GetMixSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset);
    bool GetFXSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset);
    bool GetFXSendSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset);
    bool GetFXReturnSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset);
    bool GetDCASceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset);
    bool GetOtherSceneSafesOrRecallFilterFromKVNetMessage(const cKVNetMessage& message, int offset);
    // A configuration that is not usable is refused as well.
    bool GetSceneSafesOrRecallFilterMixerConfigurationSettingsFromKVNetMessage(const cKVNetMessage& message,
                                                                               int offset);

    // The stored image: every area in member order, the configuration in its
    // in-memory field order. Reading refuses a short image or an unusable
    // configuration and then changes nothing.
    void WriteImage(cKVNetWriter& writer) const;
    bool ReadImage(cKVNetReader& reader);

    // The scene-file block: the version byte, the stored configuration in its
    // file form, one byte per flag and the closing byte. Version 8 is written;
    // versions 1 to 8 are read, the older ones holding one routing byte and
    // one membership byte where version 8 holds a flag per bus and per DCA.
    static constexpr UBYTE cFileVersion = 8;
    static constexpr UBYTE cFileClosingByte = 0x86;
    static constexpr int cFileFlagsLength = cImageLength - sMixerConfigurationSettings::cWireLength;
    // The bytes that follow the configuration, closing byte included; 0 for
    // a version that is not read.
    static int GetFileDataLength(int version);
    // False when the device took less than the whole block (traced).
    bool WriteToDevice(QIODevice& device) const;
    // The block is parsed into a scratch value and taken only when it is
    // whole and sound; otherwise the reason is traced, nothing changes and
    // the result is false.
    bool ReadFromDevice(QIODevice& device);

    sInputSceneSafeRecallFilter mInputs[cNumberOfInputs];
    sMixerConfigurationSettings mMixerConfiguration;
    // By mix number in the stored configuration; a stereo bus uses its left record.
    sMixSceneSafeRecallFilter mMixes[cNumberOfMixes];
    sFXSceneSafeRecallFilter mFX[cNumberOfFXUnits];
    // By FX number: the mono FX sends first, then the stereo ones.
    sFXSendSceneSafeRecallFilter mFXSends[cNumberOfFXSends];
    // Sixteen stereo pairs (2k, 2k + 1).
    sFXReturnSceneSafeRecallFilter mFXReturns[cNumberOfFXReturns];
    sDCASceneSafeRecallFilter mDCAs[cNumberOfDCAs];
    sDedodUriOtherSceneSafeRecallFilter mOther;
    sIOSceneSafeRecallFilter mSockets[cNumberOfSockets];
    sIPControllersSceneSafeRecallFilter mIPControllers;
    sDynamicsProcessorsSceneSafeRecallFilter mDynamicsProcessors;
};

static_assert(cDedodUriSceneSafesOrRecallFilter::cImageConfigurationOffset == 38912, "stored image layout");
static_assert(cDedodUriSceneSafesOrRecallFilter::cImageMixesOffset == 38923, "stored image layout");
static_assert(cDedodUriSceneSafesOrRecallFilter::cImageFXOffset == 66379, "stored image layout");
static_assert(cDedodUriSceneSafesOrRecallFilter::cImageFXSendsOffset == 66411, "stored image layout");
static_assert(cDedodUriSceneSafesOrRecallFilter::cImageFXReturnsOffset == 67003, "stored image layout");
static_assert(cDedodUriSceneSafesOrRecallFilter::cImageDCAsOffset == 76411, "stored image layout");
static_assert(cDedodUriSceneSafesOrRecallFilter::cImageOtherOffset == 76507, "stored image layout");
static_assert(cDedodUriSceneSafesOrRecallFilter::cImageSocketsOffset == 76521, "stored image layout");
static_assert(cDedodUriSceneSafesOrRecallFilter::cImageIPControllersOffset == 76649, "stored image layout");
static_assert(cDedodUriSceneSafesOrRecallFilter::cImageDynamicsOffset == 76681, "stored image layout");
static_assert(cDedodUriSceneSafesOrRecallFilter::cImageLength == 76745, "stored image layout");
static_assert(cDedodUriSceneSafesOrRecallFilter::cInputMessageLength == 38912 &&
                  cDedodUriSceneSafesOrRecallFilter::cMixMessageLength == 27456 &&
                  cDedodUriSceneSafesOrRecallFilter::cFXMessageLength == 32 &&
                  cDedodUriSceneSafesOrRecallFilter::cFXSendMessageLength == 592 &&
                  cDedodUriSceneSafesOrRecallFilter::cFXReturnMessageLength == 9408 &&
                  cDedodUriSceneSafesOrRecallFilter::cDCAMessageLength == 96 &&
                  cDedodUriSceneSafesOrRecallFilter::cOtherMessageLength == 238,
              "message lengths of the areas");

QIODevice& operator<<(QIODevice& device, const cDedodUriSceneSafesOrRecallFilter& filter);
QIODevice& operator>>(QIODevice& device, cDedodUriSceneSafesOrRecallFilter& filter);
