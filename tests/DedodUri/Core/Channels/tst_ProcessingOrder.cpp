/*
 * Drives the processing-order select through messages and checks three results: the flag word
 * written to the input processor, what subscribers hear, and what stays in storage. Send delivers
 * a message to the select, TakeWords empties the list of words written so far, and Heard lists
 * what a probe was told since ClearProbes. Tests therefore drain both before the step they
 * measure. A restart is played by destroying the driver and building another on reopened storage,
 * which still holds the earlier record.
 */
#include "DedodUri/Core/Channels/cInputChannel.h"
#include "DedodUri/Core/Channels/cProcessingOrderingSelect.h"
#include "DedodUri/Core/Channels/cProcessingOrderingSelectDriver.h"
#include "TestSupport/cTraceCapture.h"
#include "cPlainBlockFixture.h"

#include <gtest/gtest.h>

// The processing-order select of input 4 (0-based 3) on the input processor.
class ProcessingOrder : public cPlainBlockFixture
{
protected:
    static constexpr UBYTE cInput = 3;
    static constexpr UWORD P_ORDER = cProcessingOrderingSelect::P_PEQ_BEFORE_COMPRESSOR;

    void SetUp() override
    {
        cPlainBlockFixture::SetUp();
        Build();
    }
    void TearDown() override
    {
        // The driver was built on the fixture's storage and input processor, so it goes before the
        // fixture takes those down.
        mDriver.reset();
        cPlainBlockFixture::TearDown();
    }
    void Build()
    {
        // The old driver must go before the storage it refers to is reopened. Reopening starts
        // allocation from the beginning again, so the new driver finds the record the old one
        // left.
        mDriver.reset();
        OpenStorage();
        mDriver.reset(new cProcessingOrderingSelectDriver("Processing Ordering Select, Input Channel 04", *mStorage,
                                                          mInputProcessor.get(), FlagAddress()));
        Pump();
    }
    static UWORD FlagAddress() { return cFPGAInputProc::GetCompSideChainPostPEQFlagAddress(cInput); }
    cProcessingOrderingSelect& Select() { return *mDriver->GetSelect(); }
    // The expected outcome of exactly one write. Comparing it with the whole of TakeWords also
    // catches a second or stray word.
    static tWords Flag(ULONG word) { return {{FlagAddress(), word}}; }
    void Subscribe()
    {
        SubscribeAll(Select(), *mSender, 1);
        SubscribeAll(Select(), *mOther, 1);
        ClearProbes();
    }

    std::unique_ptr<cProcessingOrderingSelectDriver> mDriver;
};

TEST_F(ProcessingOrder, FirstStartWritesPEQBeforeCompressor_RestartWritesTheStoredFlag)
{
    mDriver.reset();
    RemoveStorage();
    // Throws away the word written by the build in SetUp, so the one checked below comes from the
    // start on empty storage.
    TakeWords();
    Build();
    EXPECT_EQ(TakeWords(), Flag(0x10000000));
    // A status record is a version byte, here 1, followed by the flag.
    EXPECT_EQ(Ask(Select(), M_ALL_GET_CURRENT_STORE), (sHeard{M_REPLY_OK, {1, 1}}));

    Send(Select(), P_ORDER, {0});
    mDriver.reset();
    OpenStorage();
    // The stored layout: sentinel, flag, sentinel.
    EXPECT_EQ(*static_cast<UWORD*>(mStorage->AllocateBBSRAM(2)), cProcessingOrderingSelect::cFirstSentinel);
    EXPECT_EQ(*static_cast<UBYTE*>(mStorage->AllocateBBSRAM(1)), 0);
    EXPECT_EQ(*static_cast<UWORD*>(mStorage->AllocateBBSRAM(2)), cProcessingOrderingSelect::cSecondSentinel);
    // Drops the word caused by sending 0 above. The 0 expected next can then come from the restart
    // alone.
    TakeWords();
    Build();
    EXPECT_EQ(TakeWords(), Flag(0));
    EXPECT_FALSE(Select().GetPEQBeforeCompressor());
    // A new subscriber is told the flag.
    cProbeObject late("Late order subscriber", 1);
    SubscribeAll(Select(), late, 1, true);
    EXPECT_EQ(Heard(late), (std::vector<sHeard>{{P_ORDER, {0}}}));
}

TEST_F(ProcessingOrder, Parameter_WritesTheFlagWordAndRelaysEvenWhenUnchanged)
{
    Subscribe();
    TakeWords();
    // The third row repeats the 1 of the second. It must still give a write and a relay, unlike a
    // status record with an unchanged value.
    const struct
    {
        UBYTE mValue;
        ULONG mWord;
    } cases[] = {{0, 0}, {1, 0x10000000}, {1, 0x10000000}, {0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(int(c.mValue));
        ClearProbes();
        Send(Select(), P_ORDER, {c.mValue});
        EXPECT_EQ(TakeWords(), Flag(c.mWord));
        EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{P_ORDER, {c.mValue}}}));
        EXPECT_TRUE(Heard(*mSender).empty());
    }
    // An empty payload is refused with a trace and changes nothing.
    cTraceCapture capture;
    Send(Select(), P_ORDER, {});
    EXPECT_TRUE(TakeWords().empty());
    // Heard does not empty the probe, so the one message left is the relay from the last table
    // row. A size of 2 would mean the empty payload was relayed.
    EXPECT_TRUE(Heard(*mOther).size() == 1);
}

TEST_F(ProcessingOrder, StatusRecords_SetOnlyWhatDiffersAndRespectTheSafe)
{
    Subscribe();
    TakeWords();
    // The same value: nothing written or told.
    Send(Select(), M_ALL_SET_CURRENT_STORE, {1, 1});
    EXPECT_TRUE(TakeWords().empty());
    EXPECT_TRUE(Heard(*mOther).empty());
    // A different one: written and told to every subscriber, the sender too.
    Send(Select(), M_ALL_SET_CURRENT_STORE, {1, 0});
    EXPECT_EQ(TakeWords(), Flag(0));
    EXPECT_EQ(Heard(*mSender), (std::vector<sHeard>{{P_ORDER, {0}}}));
    EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{P_ORDER, {0}}}));
    {
        cTraceCapture capture;
        Send(Select(), M_ALL_SET_CURRENT_STORE, {2, 1});
        EXPECT_TRUE(capture.Contains("Processing Order Select Version Mismatch"));
        // Right version but no flag byte. The flag is 0 at this point, so the check below covers
        // this record and the version 2 record before it: had that one been applied, the flag
        // would be 1.
        Send(Select(), M_ALL_SET_CURRENT_STORE, {1});
        EXPECT_FALSE(Select().GetPEQBeforeCompressor());
    }
    // Safe: method 14 is ignored, method 10 still applies.
    mDriver->SetRecallFilter(true);
    ClearProbes();
    // The flag is still 0, so a record asking for 1 would show as a write and a message if the
    // safe let it through. The same record is sent again below with the safe off, and then it
    // does.
    Send(Select(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1});
    EXPECT_TRUE(TakeWords().empty());
    EXPECT_TRUE(Heard(*mOther).empty());
    mDriver->SetRecallFilter(false);
    Send(Select(), M_ALL_SET_CURRENT_STORE_IF_NOT_SAFED, {1, 1});
    EXPECT_EQ(TakeWords(), Flag(0x10000000));
    EXPECT_EQ(Ask(Select(), M_ALL_GET_CURRENT_STORE), (sHeard{M_REPLY_OK, {1, 1}}));
}

TEST_F(ProcessingOrder, DefaultsAndReset_WriteAndInformTrue_ResetAlsoClearsTheSafe)
{
    // Moves the flag away from its default first, so that loading the default is a visible change
    // from 0 to 1.
    Send(Select(), P_ORDER, {0});
    Subscribe();
    TakeWords();
    Send(Select(), M_ALL_COPY_DEFAULT_TO_CURRENT_STORE, {});
    EXPECT_EQ(TakeWords(), Flag(0x10000000));
    EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{P_ORDER, {1}}}));

    Send(Select(), P_ORDER, {0});
    mDriver->SetRecallFilter(true);
    ClearProbes();
    TakeWords();
    // With the flag at 0 and the safe on beforehand, one call shows both effects: the flag returns
    // to 1 and the safe is cleared.
    mDriver->Reset();
    Pump();
    EXPECT_FALSE(Select().GetRecallFilter());
    EXPECT_EQ(TakeWords(), Flag(0x10000000));
    EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{P_ORDER, {1}}}));
}

TEST_F(ProcessingOrder, TrackingMethods_AreTheFrameworks)
{
    cTraceCapture capture;
    EXPECT_EQ(Ask(Select(), M_ALL_ABSOLUTE_UPDATE_CURRENT_STORE).mMethod, M_REPLY_FAIL);
    Send(Select(), M_CURRENT_STORE_TRACKING_CHANGES, {1});
    // The select has no handling of its own for change tracking, so the message ends in the
    // unknown-method trace.
    EXPECT_TRUE(capture.Contains("Unknown Method: 18"));
}

TEST_F(ProcessingOrder, ScenePreview_PutsTheStoredFlagBackAndInformsIt_WithoutWriting)
{
    Subscribe();
    TakeWords();
    // From here to SetOffline(false) a change touches the live flag but not the stored one, which
    // remains 1.
    mDriver->SetOffline(true);
    Send(Select(), P_ORDER, {0});
    // Written while previewing (the offline bus drops it).
    EXPECT_EQ(TakeWords(), Flag(0));
    ClearProbes();
    mDriver->SetOffline(false);
    Pump();
    EXPECT_TRUE(Select().GetPEQBeforeCompressor());
    EXPECT_TRUE(TakeWords().empty());
    EXPECT_EQ(Heard(*mOther), (std::vector<sHeard>{{P_ORDER, {1}}}));
    EXPECT_EQ(Heard(*mSender), (std::vector<sHeard>{{P_ORDER, {1}}}));
    // The stored flag is the restored one.
    mDriver.reset();
    // A new driver takes its flag from storage, so this start shows that the 0 sent during the
    // preview did not stay there.
    Build();
    EXPECT_EQ(TakeWords(), Flag(0x10000000));
}

// The input container builds the select at its place, resets it last and
// forwards scene preview to it.
TEST_F(ProcessingOrder, InputContainer_ResetsItAndForwardsScenePreview)
{
    // The channel below builds its own select, so the fixture's one is released before the storage
    // is replaced.
    mDriver.reset();
    RemoveStorage();
    OpenStorage();
    cInputChannel channel(cInput, *mStorage, mInputProcessor.get(), nullptr, nullptr);
    Pump();
    cProcessingOrderingSelectDriver* driver = channel.GetProcessingOrderDriver();
    ASSERT_NE(driver, nullptr);
    EXPECT_STREQ(driver->GetSelect()->GetName(), "Processing Ordering Select, Input Channel 04");
    Send(*driver->GetSelect(), P_ORDER, {0});
    // Discards what construction and the message wrote, leaving just the words of Reset for the
    // check.
    Drain(eFPGAInputProcessor);
    channel.Reset();
    // The other blocks write biquads too: the select's word comes last.
    const std::vector<sFDSPCommand> entries = Drain(eFPGAInputProcessor);
    // Fatal on purpose: back() on an empty vector is undefined.
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.back().mAddress, FlagAddress());
    EXPECT_EQ(entries.back().mData[0], 0x10000000u);

    channel.SetOffline(true);
    Send(*driver->GetSelect(), P_ORDER, {0});
    // Reset left the flag at 1 and the preview set it to 0, so reading 1 shows that the channel
    // passed both offline calls on.
    channel.SetOffline(false);
    EXPECT_TRUE(driver->GetSelect()->GetPEQBeforeCompressor());
}
