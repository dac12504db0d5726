#include "ZEMCommon/cMADICommon.h"

namespace MADICommon
{
UBYTE MADIRxConfigToUBYTE(const sMADIRxConfig& config)
{
    UBYTE byte = UBYTE((config.mValue & 0x0F) << 4);
    for (int flag = 0; flag < 4; ++flag)
        if (config.mFlags[flag] != 0)
            byte |= UBYTE(1 << flag);
    return byte;
}

sMADIStatus ULONGToMADIStatus(ULONG word)
{
    sMADIStatus status;
    status.mChannelCount = UBYTE(word & 0x7F);
    for (int flag = 0; flag < sMADIStatus::cFlags; ++flag)
        status.mFlags[flag] = UBYTE((word >> (7 + flag)) & 1);
    return status;
}

sMADIRxConfig ReadRxConfig(const UBYTE* bytes)
{
    sMADIRxConfig config;
    for (int flag = 0; flag < 4; ++flag)
        config.mFlags[flag] = bytes[flag];
    config.mValue = bytes[4];
    return config;
}

void WriteRxConfig(const sMADIRxConfig& config, UBYTE* bytes)
{
    for (int flag = 0; flag < 4; ++flag)
        bytes[flag] = config.mFlags[flag];
    bytes[4] = config.mValue;
}

bool SameRxConfig(const sMADIRxConfig& a, const sMADIRxConfig& b)
{
    for (int flag = 0; flag < 4; ++flag)
        if (a.mFlags[flag] != b.mFlags[flag])
            return false;
    return a.mValue == b.mValue;
}
} // namespace MADICommon
