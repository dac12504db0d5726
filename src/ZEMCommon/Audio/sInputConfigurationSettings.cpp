#include "ZEMCommon/Audio/sInputConfigurationSettings.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cTrace.h"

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
    return input < 2 * cNumberOfInputPairs && mPairIsStereo[input / 2] != 0;
}

bool sInputConfigurationSettings::operator==(const sInputConfigurationSettings& other) const
{
    return std::memcmp(mPairIsStereo, other.mPairIsStereo, sizeof mPairIsStereo) == 0;
}

UWORD sInputConfigurationSettings::PackKVNetMessage(cKVNetMessage& message, UWORD offset) const
{
    for (int n = 0; n < cNumberOfInputPairs; ++n)
        message.SetDataBufferUBYTE(offset + n, mPairIsStereo[n]);
    return static_cast<UWORD>(offset + cWireLength);
}

UWORD sInputConfigurationSettings::UnpackKVNetMessage(const cKVNetMessage& message, UWORD offset, bool* ok)
{
    const UWORD end = static_cast<UWORD>(offset + cWireLength);
    if (!message.Covers(offset, cWireLength)) {
        KV_ERR("Input configuration at offset %d beyond a payload of %d bytes", offset, message.mLength);
        if (ok)
            *ok = false;
        return end;
    }
    for (int n = 0; n < cNumberOfInputPairs; ++n)
        mPairIsStereo[n] = message.GetDataBufferUBYTE(offset + n);
    if (ok)
        *ok = true;
    return end;
}

void sInputConfigurationSettings::WriteToText(QTextStream& stream) const
{
    stream << cTextVersion << '\n';
    for (int n = 0; n < cNumberOfInputPairs; ++n)
        stream << static_cast<int>(mPairIsStereo[n]) << '\n';
}

bool sInputConfigurationSettings::ReadFromText(QTextStream& stream)
{
    if (stream.atEnd()) {
        KV_ERR("Input configuration missing");
        return false;
    }
    bool isNumber = false;
    const long long version = stream.readLine().trimmed().toLongLong(&isNumber);
    if (!isNumber || version != cTextVersion) {
        KV_ERR("Invalid Version Number");
        return false;
    }
    UBYTE read[cNumberOfInputPairs] = {};
    for (int n = 0; n < cNumberOfInputPairs; ++n) {
        if (stream.atEnd()) {
            KV_ERR("Input configuration cut short: %d of %d lines", n, cNumberOfInputPairs);
            return false;
        }
        // A line that is not a number reads as 0; a value is kept to its low byte.
        const long long value = stream.readLine().trimmed().toLongLong(&isNumber);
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
    settings.ReadFromText(stream);
    return stream;
}
