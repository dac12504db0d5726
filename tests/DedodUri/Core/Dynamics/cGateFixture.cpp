/*
 * Runs a gate against a recorded input-processor ring and works out, without asking the gate, the
 * words that should appear there. Build and Destroy handle the driver and its storage, which sit
 * on the ring and input processor made once in SetUp. Tests send through a probe, pump the router,
 * and compare what TakeWords drained with the expected values computed here.
 */
#include "cGateFixture.h"

#include "AES-Standards/ParameterConversions.h"
#include "DedodUri/Core/Processors/sFPGAParamAddressLists.h"
#include "ZEMCommon/Audio/cCoeffLookup.h"

#include <cmath>

void cGateFixture::SetUp()
{
    cRouterFixture::SetUp();
    ASSERT_TRUE(mRoot.isValid());
    mRings.reset(new cFPGARingRecorder);
    mInput.reset(new cFPGAInputProc(&mRings->mDriver));
    mRings->Drain(eFPGAInputProcessor);
    mSender.reset(new cProbeObject("Gate sender", cGate::cNumberOfParameters));
    mOther.reset(new cProbeObject("Gate other subscriber", cGate::cNumberOfParameters));
    Build();
}

void cGateFixture::TearDown()
{
    Destroy();
    mSender.reset();
    mOther.reset();
    mInput.reset();
    mRings.reset();
    cRouterFixture::TearDown();
}

void cGateFixture::Build()
{
    mStorage.reset(new cNonVolatileStorageManager(StoragePath(), 0x10000, false, true));
    mDriver.reset(new cGateDriver("Gate, Input Channel 01", *mStorage, mInput.get(), mInput->GetGateParameterList(0)));
    Pump();
}

void cGateFixture::Destroy()
{
    mDriver.reset();
    mStorage.reset();
    Pump();
}

std::map<int, ULONG> cGateFixture::TakeWords(UBYTE input)
{
    const sGateParamAddressList& list = *mInput->GetGateParameterList(input);
    std::map<UWORD, int> slotOf;
    for (int slot = 0; slot < cGateDriver::cNumberOfSlots; ++slot)
        slotOf[list[slot]] = slot;
    std::map<int, ULONG> words;
    mWrites = 0;
    for (const sFDSPCommand& command : mRings->Drain(eFPGAInputProcessor))
    {
        EXPECT_EQ(command.mCount, 1);
        const auto it = slotOf.find(command.mAddress);
        // Commands for addresses outside this input's gate are dropped and not counted in mWrites.
        // The drain has still taken them off the ring, so a second call for another input won't
        // find them.
        if (it == slotOf.end())
            continue;
        words[it->second] = command.mData[0];
        ++mWrites;
    }
    return words;
}

void cGateFixture::Send(UWORD method, const std::vector<UBYTE>& payload, UWORD source)
{
    Post(Gate().GetHandle(), method, payload.data(), static_cast<int>(payload.size()),
         source ? source : mSender->GetHandle());
    Pump();
}

std::vector<UBYTE> cGateFixture::Status()
{
    mSender->ClearReceived();
    Post(Gate().GetHandle(), M_ALL_GET_CURRENT_STORE, nullptr, 0, mSender->GetHandle());
    Pump();
    const auto replies = mSender->ReceivedWith(M_REPLY_OK);
    if (replies.empty())
        return {};
    return std::vector<UBYTE>(replies.back().Data(), replies.back().Data() + replies.back().mLength);
}

void cGateFixture::SubscribeAll(cProbeObject& probe, bool sync)
{
    for (UWORD method = PARAMETER_BASE; method < PARAMETER_BASE + cGate::cNumberOfParameters; ++method)
        Subscribe(Gate(), probe, method, method, sync);
}

ULONG cGateFixture::ExpectedCoefficient(UWORD word)
{
    if (word == 0)
        return 0x10000000u;
    const double period = static_cast<double>(1.0f / 96000.0f);
    // The time word is logarithmic: 65536 steps cover eleven decades, starting from 1 microsecond
    // at word 1. The result is a one-pole coefficient with 28 fractional bits, where 0x10000000 is
    // 1.0, the value word 0 gets.
    const double seconds = std::pow(10.0, (word - 1) * 11.0 / 65536.0) * 1e-6;
    const double c = 1.0 - std::exp(-period / seconds);
    return c < 1.0 ? static_cast<ULONG>(std::trunc(c * 268435456.0)) : 0x10000000u;
}

ULONG cGateFixture::ExpectedHoldSamples(UWORD word)
{
    if (word == 0)
        return 0;
    const double period = static_cast<double>(1.0f / 96000.0f);
    // Word 31374 gives 10^5.266 microseconds, about 0.1844 s, which is 17706 samples at 96 kHz;
    // the cast drops the fraction.
    return static_cast<ULONG>(std::pow(10.0, (word - 1) * 11.0 / 65536.0) * 1e-6 / period);
}

ULONG cGateFixture::GainWord(int gain)
{
    return static_cast<ULONG>(COEFF_LOOKUP.GetCoeff(static_cast<SWORD>(gain), 0, 0));
}
