/*
 * Puts one compressor on an input processor whose writes land in a recorded ring, so that tests
 * can send it messages and read back the words it produced. SetUp makes the ring, the input
 * processor and the probes before Build adds storage and driver on top of them, and TearDown
 * begins by undoing Build. Send pumps the router, so the effects of a message are complete when it
 * returns; TakeWords then empties the ring and sorts its commands into single words and biquads.
 */
#include "cCompressorFixture.h"

#include "DedodUri/Core/Processors/sFPGAParamAddressLists.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"

void cCompressorFixture::SetUp()
{
    cRouterFixture::SetUp();
    ASSERT_TRUE(mRoot.isValid());
    mRings.reset(new cFPGARingRecorder);
    mInput.reset(new cFPGAInputProc(&mRings->mDriver));
    mRings->Drain(eFPGAInputProcessor);
    mFrontEnd.reset(new cProbeObject("Compressor front end", CompressorProtocol::cNumberOfParameters));
    mOther.reset(new cProbeObject("Compressor other subscriber", CompressorProtocol::cNumberOfParameters));
    Build();
}

void cCompressorFixture::TearDown()
{
    // The driver was given the input processor's pointer and parameter list, so it goes before
    // mInput and mRings.
    Destroy();
    mFrontEnd.reset();
    mOther.reset();
    mInput.reset();
    mRings.reset();
    cRouterFixture::TearDown();
}

void cCompressorFixture::Build(bool forceDefaults)
{
    mStorage.reset(new cNonVolatileStorageManager(mRoot.filePath("AudioCore.sram"), 0x100000, false, true));
    mDriver.reset(new cCompressorDriver("Compressor, Input Channel 01", *mStorage, mInput.get(),
                                        mInput->GetCompParameterList(0), cFPGAInputProc::GetCompSideChainPEQAddress(0),
                                        forceDefaults));
    Pump();
}

void cCompressorFixture::Destroy()
{
    mDriver.reset();
    mStorage.reset();
    Pump();
}

// Finds the entry of each command through the parameter list turned round, from address to index.
// A later write to the same entry replaces an earlier one, so two messages before one call leave
// just the final word.
std::map<int, ULONG> cCompressorFixture::TakeWords()
{
    const sCompressorParamAddressList& list = *mInput->GetCompParameterList(0);
    std::map<UWORD, int> entryOf;
    for (int entry = 0; entry < cCompressorDriver::cNumberOfEntries; ++entry)
        entryOf[list[entry]] = entry;
    std::map<int, ULONG> words;
    mBiquads.clear();
    for (const sFDSPCommand& command : mRings->Drain(eFPGAInputProcessor))
    {
        // Five-word commands are biquads and stay in mBiquads until the next call clears them, so
        // TakeBiquads needs a TakeWords just before it.
        if (command.mCount == 5)
        {
            mBiquads.push_back(command);
            continue;
        }
        EXPECT_EQ(command.mCount, 1);
        const auto it = entryOf.find(command.mAddress);
        EXPECT_NE(it, entryOf.end()) << "write outside the compressor at " << command.mAddress;
        if (it != entryOf.end())
            words[it->second] = command.mData[0];
    }
    return words;
}

void cCompressorFixture::Send(UWORD method, const std::vector<UBYTE>& payload, UWORD source)
{
    Post(Comp().GetHandle(), method, payload.data(), static_cast<int>(payload.size()),
         source ? source : mFrontEnd->GetHandle());
    Pump();
}

std::vector<UBYTE> cCompressorFixture::Status()
{
    mFrontEnd->ClearReceived();
    Post(Comp().GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, mFrontEnd->GetHandle());
    Pump();
    const auto replies = mFrontEnd->ReceivedWith(M_REPLY_OK);
    if (replies.empty())
        return {};
    return std::vector<UBYTE>(replies.back().Data(), replies.back().Data() + replies.back().mLength);
}

std::vector<UBYTE> cCompressorFixture::StatusRecord() const
{
    UBYTE record[CompressorProtocol::sStatusRecord::cLength];
    mDriver->GetCompressor()->GetStatus(record);
    return std::vector<UBYTE>(record, record + CompressorProtocol::sStatusRecord::cLength);
}

void cCompressorFixture::SubscribeAll(cProbeObject& probe, bool sync)
{
    for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + CompressorProtocol::cNumberOfParameters; ++method)
        Subscribe(Comp(), probe, method, method, sync);
}
