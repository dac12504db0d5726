#pragma once

// The FPGA command rings as a test reads them back: a bus manager without a
// device and the FPGA command driver on it, whose rings fill instead of
// being sent. cFPGARingRecorder serves a fixture that has a base of its own;
// cFPGARingFixture is the plain fixture.

#include "DedodUri/Hardware/cFDSPCommandBuffer.h"
#include "DedodUri/Hardware/cUSBDriverFDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

class cFPGARingRecorder
{
public:
    cFPGARingRecorder()
        : mManager("", "")
        , mDriver(&mManager)
    {
    }

    // The waiting entries of a processor's ring, oldest first, retired.
    std::vector<sFDSPCommand> Drain(eFPGAProcessors processor) { return mDriver.GetCommandBuffer(processor)->Drain(); }
    int Waiting(eFPGAProcessors processor) { return mDriver.GetCommandBuffer(processor)->GetNumberOfEntries(); }

    // The single-word entries of a drain as (address, word) pairs; biquads
    // (the filters' five-word entries) are left out.
    static std::vector<std::pair<UWORD, ULONG>> Words(const std::vector<sFDSPCommand>& entries)
    {
        std::vector<std::pair<UWORD, ULONG>> words;
        for (const sFDSPCommand& entry : entries)
            if (entry.mCount == 1)
                words.emplace_back(entry.mAddress, entry.mData[0]);
        return words;
    }

    cUSBManager mManager;
    cUSBDriverFDSP mDriver;
};

class cFPGARingFixture : public ::testing::Test, protected cFPGARingRecorder
{
};
