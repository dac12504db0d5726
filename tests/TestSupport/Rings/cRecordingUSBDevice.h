#pragma once

// A bus device stand-in for tests: records every write, answers reads from a
// queue of prepared replies and can be told to fail.

#include "DedodUri/Hardware/iUSBDevice.h"

#include <deque>
#include <vector>

class cRecordingUSBDevice : public iUSBDevice
{
public:
    int Write(const UBYTE* data, int length) override
    {
        if (mFailWrites)
            return -1;
        mWrites.emplace_back(data, data + length);
        return length;
    }
    int Read(UBYTE* data, int length) override
    {
        int n = 0;
        while (n < length && !mReplyBytes.empty())
        {
            data[n++] = mReplyBytes.front();
            mReplyBytes.pop_front();
        }
        return n;
    }
    bool Flush() override { return !mFailFlush; }
    bool GetPortPin(UBYTE pin) override { return pin == mHighPin; }
    const char* ErrorText() const override { return "device gone"; }

    void QueueReply(const std::vector<UBYTE>& bytes)
    {
        mReplyBytes.insert(mReplyBytes.end(), bytes.begin(), bytes.end());
    }

    std::vector<std::vector<UBYTE>> mWrites;
    std::deque<UBYTE> mReplyBytes;
    bool mFailWrites = false;
    bool mFailFlush = false;
    UBYTE mHighPin = 255;
};
