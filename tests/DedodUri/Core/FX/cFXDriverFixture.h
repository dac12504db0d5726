#pragma once

// An FX unit's driver on one FX core whose commands a recording bus device
// takes: Writes() decodes them into (memory, address, word) in order, and
// SetReadBack() gives the word the next X or Y read returns. The driver's
// network object is a stand-in that holds the program state and the stored
// wet/dry gains, so the driver is tested without the FX manager.

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/FX/cFXManagerDriver.h"
#include "DedodUri/Core/Processors/cDSPM5637x.h"
#include "DedodUri/Hardware/cUSBDriverDSP.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "TestSupport/Rings/cRecordingUSBDevice.h"
#include "TestSupport/cRouterFixture.h"

#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <vector>

struct sFXDSPWord
{
    char mMemory; // 'X', 'Y', 'P'; 'r' for an X read
    ULONG mAddress;
    ULONG mWord;
    bool operator==(const sFXDSPWord& other) const
    {
        return mMemory == other.mMemory && mAddress == other.mAddress && mWord == other.mWord;
    }
};

inline std::ostream& operator<<(std::ostream& out, const sFXDSPWord& w)
{
    return out << w.mMemory << "[0x" << std::hex << w.mAddress << "]=0x" << w.mWord << std::dec;
}

class cStandInFXManagerNetObject : public cFXManagerNetObjectBase
{
public:
    explicit cStandInFXManagerNetObject(const sFXManagerNetObjectArgs& args)
        : cFXManagerNetObjectBase(args.mName, 104, *args.mDriver)
        , mDriver(args.mDriver)
    {
    }
    ~cStandInFXManagerNetObject() override { Unregister(); }

    static cFXManagerNetObjectBase* Create(const sFXManagerNetObjectArgs& args)
    {
        return new cStandInFXManagerNetObject(args);
    }

    eIFXProgramState GetIFXProgramState() const override { return mState; }
    void EnableParameterLoadingIfIdle() override
    {
        if (mState == PROGRAM_IDLE)
            mState = PROGRAM_PARAMETER_LOADING;
    }
    void ConditionalIdle() override
    {
        if (mState == PROGRAM_PARAMETER_LOADING)
            mState = PROGRAM_IDLE;
    }
    void ConditionalUnmuteAndIdle() override
    {
        if (mState == PROGRAM_PARAMETER_LOADING)
        {
            mDriver->UnMuteDSPFXReturn();
            mState = PROGRAM_IDLE;
        }
    }
    void RestoreWetDry() override { mDriver->WetDry(mDryGain, mWetGain); }
    void SetRecallFilter(bool filtered) override { mRecallFiltered = filtered; }

    cFXManagerDriver* mDriver;
    eIFXProgramState mState = PROGRAM_IDLE;
    SWORD mDryGain = -1024;
    SWORD mWetGain = -1024;
    bool mRecallFiltered = false;
};

class cFXDriverFixture : public cRouterFixture
{
protected:
    static constexpr UBYTE cCoreIndex = 1;

    void SetUp() override
    {
        cRouterFixture::SetUp();
        ASSERT_TRUE(mRoot.isValid());
        mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x10000, false, true));
        mBus.AttachDevice(&mDevice);
        mDSPDriver.reset(new cUSBDriverDSP(&mBus, 96));
        mCore.reset(new cDSPM5637x(mDSPDriver.get(), cCoreIndex));
    }
    void TearDown() override
    {
        mDriver.reset();
        mCore.reset();
        mDSPDriver.reset();
        mStorage.reset();
        Pump();
        cRouterFixture::TearDown();
    }

    // Builds unit's driver; what its construction writes is left in Writes().
    cFXManagerDriver& Build(UBYTE unit, bool withCore = true)
    {
        mDriver.reset();
        mDriver.reset(new cFXManagerDriver(withCore ? mCore.get() : nullptr, unit, nullptr, *mStorage, nullptr,
                                           &cStandInFXManagerNetObject::Create));
        return *mDriver;
    }
    cStandInFXManagerNetObject& NetObject()
    {
        return *static_cast<cStandInFXManagerNetObject*>(mDriver->GetNetObject());
    }

    // The next X or Y read of the core returns word.
    void SetReadBack(ULONG word)
    {
        std::vector<UBYTE> reply(8, 0);
        for (int i = 0; i < 4; ++i)
            reply[4 * cCoreIndex + i] = UBYTE(word >> (8 * i));
        mDevice.QueueReply(reply);
    }

    // Everything the core was sent since the last call, in order.
    std::vector<sFXDSPWord> Writes()
    {
        mDSPDriver->USBStart();
        std::vector<sFXDSPWord> words;
        for (const std::vector<UBYTE>& packet : mDevice.mWrites)
        {
            if (packet.size() < 26)
                continue;
            const UBYTE* at = packet.data() + 10 + 8 * cCoreIndex;
            const ULONG command = ULONG(at[0]) | ULONG(at[1]) << 8 | ULONG(at[2]) << 16 | ULONG(at[3]) << 24;
            const ULONG data = ULONG(at[4]) | ULONG(at[5]) << 8 | ULONG(at[6]) << 16 | ULONG(at[7]) << 24;
            const ULONG address = command & 0xFFFF;
            switch (command & ~ULONG(0xFFFF))
            {
            case cDSPM5637x::cWriteX:
                words.push_back({'X', address, data});
                break;
            case cDSPM5637x::cWriteY:
                words.push_back({'Y', address, data});
                break;
            case cDSPM5637x::cWriteP:
                words.push_back({'P', address, data});
                break;
            case cDSPM5637x::cReadX:
                words.push_back({'r', address, 0});
                break;
            default: // the other core's turn, or an empty slot
                break;
            }
        }
        mDevice.mWrites.clear();
        return words;
    }

    QTemporaryDir mRoot;
    std::unique_ptr<cNonVolatileStorageManager> mStorage;
    cUSBManager mBus{"", ""};
    cRecordingUSBDevice mDevice;
    std::unique_ptr<cUSBDriverDSP> mDSPDriver;
    std::unique_ptr<cDSPM5637x> mCore;
    std::unique_ptr<cFXManagerDriver> mDriver;
};
