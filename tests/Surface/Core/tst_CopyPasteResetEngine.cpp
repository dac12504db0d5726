// Copy, paste and reset against the engine's own objects: the audio core
// with its default parts, built in this process as the program builds it.

#include "CopyPasteResetFakes.h"
#include "DedodUri/Core/Dynamics/cGate.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetHelpers.h"
#include "Surface/Core/CopyPaste/cCopyPasteResetManager.h"
#include "TestSupport/cDefaultAudioCoreFixture.h"
#include "TestSupport/cProbeObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace CopyPasteResetFakes;

// Fixture that drives the manager by messages and judges it by the status bytes of the gates. The
// probe is the sender throughout, so replies arrive at its handle. Channel numbers in requests
// count from 0, while the object names count from 01.
class CopyPasteResetEngine : public cDefaultAudioCoreFixture
{
protected:
    void SetUp() override
    {
        cDefaultAudioCoreFixture::SetUp();
        for (UBYTE input = 0; input < 4; ++input)
            mChannels.Add(eChannelStripInput, input);
        cCopyPasteResetHelpers* helpers = cCopyPasteResetHelpers::Instance();
        helpers->SetSystem(&mSystem);
        mManager.reset(new cCopyPasteResetManager(*helpers, mChannels));
        mProbe.reset(new cProbeObject("Engine Copy Paste Probe", 4));
        Pump();
    }
    void TearDown() override
    {
        // Reverse of SetUp: the manager was built on the helpers, so it goes before the singleton
        // is deleted, and both go before the core.
        mProbe.reset();
        mManager.reset();
        cCopyPasteResetHelpers::DeleteInstance();
        cDefaultAudioCoreFixture::TearDown();
    }
    UWORD Handle(const char* name) const { return gRegistryRouter->LookupHandle(name); }
    // The status an engine object answers.
    std::vector<UBYTE> StatusOf(const char* name)
    {
        // Emptied first, so that back() below cannot be a leftover from an earlier request.
        mProbe->ClearReceived();
        Post(Handle(name), M_ALL_GET_CURRENT_STORE, nullptr, 0, mProbe->GetHandle());
        Pump();
        // No reply, or a last reply other than M_REPLY_OK, gives an empty vector. Two failed reads
        // would compare equal, so a test must check one status for emptiness.
        if (mProbe->Received().empty() || mProbe->Received().back().mMethod != M_REPLY_OK)
            return {};
        const cKVNetMessage& reply = mProbe->Received().back();
        // Copied out, because the next call clears the probe's list.
        return std::vector<UBYTE>(reply.Data(), reply.Data() + reply.mLength);
    }
    void Request(UWORD method, UBYTE target, UBYTE number)
    {
        const UBYTE request[] = {target, UBYTE(eChannelStripInput), number};
        Post(mManager->GetHandle(), method, request, 3, mProbe->GetHandle());
        Pump();
    }

    cFakeCPRSystem mSystem;
    cFakeCPRChannels mChannels;
    std::unique_ptr<cCopyPasteResetManager> mManager;
    std::unique_ptr<cProbeObject> mProbe;
};

TEST_F(CopyPasteResetEngine, GateCopiesPastesAndResetsOnTheEngine)
{
    const char* const first = "Gate, Input Channel 01";
    const char* const second = "Gate, Input Channel 02";
    const char* const untouched = "Gate, Input Channel 03";
    ASSERT_NE(Handle(first), KVNet::cNoHandle);
    const std::vector<UBYTE> defaults = StatusOf(untouched);
    // Guards the comparisons below against passing on two empty results.
    ASSERT_FALSE(defaults.empty());

    // 32768 - 5120 = 27648 = 0x6C00, sent high byte first as 0x6C, 0x00.
    const UWORD threshold = 0x8000 - 20 * 256;
    const UBYTE word[] = {UBYTE(threshold >> 8), UBYTE(threshold & 0xFF)};
    Post(Handle(first), cGate::P_THRESHOLD, word, 2, mProbe->GetHandle());
    Pump();
    const std::vector<UBYTE> changed = StatusOf(first);
    ASSERT_NE(changed, defaults);
    // The second gate must still hold its defaults here, or the match after the paste would prove
    // nothing.
    EXPECT_EQ(StatusOf(second), defaults);

    Request(cCopyPasteResetManager::cCopyMethod, CPR_TARGET_GATE, 0);
    Request(cCopyPasteResetManager::cPasteMethod, CPR_TARGET_GATE, 1);
    EXPECT_EQ(StatusOf(second), changed);
    EXPECT_EQ(StatusOf(untouched), defaults);

    // Only the paste target is reset; the copy source has to keep its changed threshold.
    Request(cCopyPasteResetManager::cResetMethod, CPR_TARGET_GATE, 1);
    EXPECT_EQ(StatusOf(second), defaults);
    EXPECT_EQ(StatusOf(first), changed);
    EXPECT_EQ(mManager->GetState(), 0);
}
