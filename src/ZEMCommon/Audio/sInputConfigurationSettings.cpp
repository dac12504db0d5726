/*
 * Moves the stereo flags of the input pairs between two record types, the network payload and a
 * text form. Both record types hold the same byte array, so the conversions are plain copies of
 * that array. The two readers collect their input in a local array and copy it into the record
 * only once all of it has arrived. The stream operators wrap the text functions and drop their
 * result.
 */
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"
#include "ZEMCommon/Audio/RecordAtOffset.h"

#include <QString>
#include <QTextStream>

#include <cstring>

sIPStereoConfigurationData::sIPStereoConfigurationData(const sIPStereoConfigurationData& other)
{
    std::memcpy(mPairIsStereo, other.mPairIsStereo, sizeof mPairIsStereo);
}

sIPStereoConfigurationData::sIPStereoConfigurationData(const sInputConfigurationSettings& settings)
{
    std::memcpy(mPairIsStereo, settings.mPairIsStereo, sizeof mPairIsStereo);
}

sIPStereoConfigurationData& sIPStereoConfigurationData::operator=(const sIPStereoConfigurationData& other)
{
    // Assigning an object to itself would hand memcpy the same memory as source and destination,
    // which it does not allow. The overload below needs no such test, as its argument is of
    // another type.
    if (this != &other)
        std::memcpy(mPairIsStereo, other.mPairIsStereo, sizeof mPairIsStereo);
    return *this;
}

sIPStereoConfigurationData& sIPStereoConfigurationData::operator=(const sInputConfigurationSettings& settings)
{
    std::memcpy(mPairIsStereo, settings.mPairIsStereo, sizeof mPairIsStereo);
    return *this;
}

bool sIPStereoConfigurationData::operator!=(const sIPStereoConfigurationData& other) const
{
    // Bytes are compared, not their meaning: pairs holding 1 and 2 both count as stereo, yet the
    // records differ.
    return std::memcmp(mPairIsStereo, other.mPairIsStereo, sizeof mPairIsStereo) != 0;
}

sInputConfigurationSettings::sInputConfigurationSettings(const sIPStereoConfigurationData& data)
{
    std::memcpy(mPairIsStereo, data.mPairIsStereo, sizeof mPairIsStereo);
}

sInputConfigurationSettings& sInputConfigurationSettings::operator=(const sIPStereoConfigurationData& data)
{
    std::memcpy(mPairIsStereo, data.mPairIsStereo, sizeof mPairIsStereo);
    return *this;
}

bool sInputConfigurationSettings::IsInputStereo(UBYTE input) const
{
    // The range test comes first because it guards the array index. Input 5 looks at pair 2, the
    // pair of inputs 4 and 5; input 128 would be pair 64, one past the end, and gives false.
    return input < 2 * cNumberOfInputPairs && mPairIsStereo[input / 2] != 0;
}

bool sInputConfigurationSettings::operator==(const sInputConfigurationSettings& other) const
{
    return std::memcmp(mPairIsStereo, other.mPairIsStereo, sizeof mPairIsStereo) == 0;
}

void sInputConfigurationSettings::Write(cKVNetWriter& writer) const
{
    writer.Bytes(mPairIsStereo, cNumberOfInputPairs);
}

bool sInputConfigurationSettings::Read(cKVNetReader& reader)
{
    // Taken before reading, so the error message names where the record began and not where the
    // reader stopped.
    const int offset = reader.Offset();
    UBYTE received[cNumberOfInputPairs];
    reader.Bytes(received, cNumberOfInputPairs);
    if (reader.Failed())
    {
        KV_ERR("Input configuration at offset %d beyond a payload of %d bytes", offset, reader.Length());
        return false;
    }
    std::memcpy(mPairIsStereo, received, sizeof mPairIsStereo);
    return true;
}

UWORD sInputConfigurationSettings::PackKVNetMessage(cKVNetMessage& message, UWORD offset) const
{
    return PackRecordAt(*this, message, offset, "Input configuration");
}

UWORD sInputConfigurationSettings::UnpackKVNetMessage(const cKVNetMessage& message, UWORD offset, bool* ok)
{
    return UnpackRecordAt(*this, message, offset, ok);
}

void sInputConfigurationSettings::WriteToText(QTextStream& stream) const
{
    stream << cTextVersion << '\n';
    for (int n = 0; n < cNumberOfInputPairs; ++n)
        stream << static_cast<int>(mPairIsStereo[n]) << '\n';
}

bool sInputConfigurationSettings::ReadFromText(QTextStream& stream)
{
    // Tested apart from the version so that an empty stream is reported as missing rather than as
    // a wrong version.
    if (stream.atEnd())
    {
        KV_ERR("Input configuration missing");
        return false;
    }
    bool isNumber = false;
    const long long version = stream.readLine().trimmed().toLongLong(&isNumber);
    if (!isNumber || version != cTextVersion)
    {
        KV_ERR("Invalid Version Number");
        return false;
    }
    UBYTE read[cNumberOfInputPairs] = {};
    for (int n = 0; n < cNumberOfInputPairs; ++n)
    {
        if (stream.atEnd())
        {
            KV_ERR("Input configuration cut short: %d of %d lines", n, cNumberOfInputPairs);
            return false;
        }
        // A line that is not a number reads as 0; a value is kept to its low byte.
        const long long value = stream.readLine().trimmed().toLongLong(&isNumber);
        // 257 is stored as 1 and -1 as 255, both stereo, but 256 is stored as 0, which is mono.
        read[n] = isNumber ? static_cast<UBYTE>(value) : UBYTE(0);
    }
    std::memcpy(mPairIsStereo, read, sizeof mPairIsStereo);
    return true;
}

QTextStream& operator<<(QTextStream& stream, const sInputConfigurationSettings& settings)
{
    settings.WriteToText(stream);
    return stream;
}

QTextStream& operator>>(QTextStream& stream, sInputConfigurationSettings& settings)
{
    // The outcome is not passed on: after a failure the settings keep their old values and the
    // lines already read stay consumed. Callers that must know use ReadFromText directly.
    settings.ReadFromText(stream);
    return stream;
}
