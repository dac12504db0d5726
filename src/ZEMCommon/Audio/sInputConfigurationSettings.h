#pragma once

// Which pairs of the 128 inputs run as stereo channels: one byte per pair
// (inputs 2n and 2n+1), 0 for two mono channels, anything else for stereo.

#include "KVNet/Core/KVTypes.h"

class cKVNetMessage;
class cKVNetReader;
class cKVNetWriter;
class QTextStream;

constexpr int cNumberOfInputPairs = 64;

struct sInputConfigurationSettings;

struct sIPStereoConfigurationData
{
    UBYTE mPairIsStereo[cNumberOfInputPairs] = {};

    sIPStereoConfigurationData() = default;
    sIPStereoConfigurationData(const sIPStereoConfigurationData& other);
    explicit sIPStereoConfigurationData(const sInputConfigurationSettings& settings);
    sIPStereoConfigurationData& operator=(const sIPStereoConfigurationData& other);
    sIPStereoConfigurationData& operator=(const sInputConfigurationSettings& settings);
    bool operator!=(const sIPStereoConfigurationData& other) const;
};

struct sInputConfigurationSettings
{
    static constexpr UWORD cWireLength = cNumberOfInputPairs;
    static constexpr int cTextVersion = 1;

    UBYTE mPairIsStereo[cNumberOfInputPairs] = {};

    sInputConfigurationSettings() = default;
    explicit sInputConfigurationSettings(const sIPStereoConfigurationData& data);
    sInputConfigurationSettings& operator=(const sIPStereoConfigurationData& data);

    // Input n (0..127) is a member of a stereo pair; false beyond the inputs.
    bool IsInputStereo(UBYTE input) const;

    bool operator==(const sInputConfigurationSettings& other) const;
    bool operator!=(const sInputConfigurationSettings& other) const { return !(*this == other); }

    // Wire form: the 64 pair bytes in order.
    void Write(cKVNetWriter& writer) const;
    // A payload that does not hold the 64 bytes is reported and leaves this
    // record untouched (false).
    bool Read(cKVNetReader& reader);

    // The wire form at offset of a message; both return offset + 64.
    UWORD GetKVNetMessageLength() const { return cWireLength; }
    UWORD PackKVNetMessage(cKVNetMessage& message, UWORD offset) const;
    UWORD UnpackKVNetMessage(const cKVNetMessage& message, UWORD offset, bool* ok = nullptr);

    // Text form: the version line "1", then one decimal line per byte.
    void WriteToText(QTextStream& stream) const;
    // An unknown version or a text that ends early is reported and leaves the
    // record untouched; true when the record was read.
    bool ReadFromText(QTextStream& stream);
};

QTextStream& operator<<(QTextStream& stream, const sInputConfigurationSettings& settings);
QTextStream& operator>>(QTextStream& stream, sInputConfigurationSettings& settings);
