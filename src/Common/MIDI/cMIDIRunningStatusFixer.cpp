#include "cMIDIRunningStatusFixer.h"

void cMIDIRunningStatusFixer::FixRunningStatus(const std::vector<UBYTE>& in, std::vector<UBYTE>& out)
{
    out.clear();
    out.reserve(in.size() * 2);
    for (UBYTE byte : in)
    {
        if (IsSystemRealTime(byte))
        {
            out.push_back(byte);
            continue;
        }
        if (byte == 0xF0)
        {
            mInSystemExclusive = true;
            mStatus = 0;
            mExpectedDataBytes = -1;
            mDataBytesSinceStatus = 0;
            out.push_back(byte);
            continue;
        }
        if (byte >= 0x80)
        {
            mInSystemExclusive = false;
            if (byte <= 0xEF)
            {
                mStatus = byte;
                mExpectedDataBytes = (byte >= 0xC0 && byte <= 0xDF) ? 1 : 2;
            }
            else
            {
                mStatus = 0;
                mExpectedDataBytes = -1;
            }
            mDataBytesSinceStatus = 0;
            out.push_back(byte);
            continue;
        }
        if (!mInSystemExclusive && mStatus != 0)
        {
            if (mDataBytesSinceStatus == mExpectedDataBytes)
            {
                out.push_back(mStatus);
                mDataBytesSinceStatus = 0;
            }
            out.push_back(byte);
            ++mDataBytesSinceStatus;
            continue;
        }
        out.push_back(byte);
    }
}
