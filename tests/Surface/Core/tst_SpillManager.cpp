/*
 * Builds a spill manager over three fake banks and checks which strips they are given when a DCA
 * is spilled: its members, in numerical or strip order, on banks picked automatically or by
 * setting. ToggleSpill() starts and ends a spill, and settings messages rebuild, hide or return a
 * running one. The banks log their calls in order, so the tests see both the strips shown and
 * whether a bank was moved to layer 0. Mode, order, layout and bank choice live in the fixture and
 * reach the manager by pointer.
 */
#include "BankTestSupport.h"
#include "ChannelStripFakes.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "Surface/Core/Banks/cBankSwitcherInterfaces.h"
#include "Surface/Core/Banks/cSpillManager.h"
#include "Surface/Core/Strips/cChannelStripControl.h"
#include "Surface/Core/Strips/cStripDCAChannel.h"
#include "Surface/Core/Strips/cSurfaceChannels.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cSurfaceHardwareDiscoveryBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace SpillManagerTest
{
sStripConfig Config(eChannelStripType type, UBYTE number)
{
    sStripConfig config;
    config.mStripType = type;
    config.mStripNumber = number;
    return config;
}

// A bank's spill side: its strips, normal assignments and what it was told.
class cFakeBank : public cBankSwitcherSpillInterface
{
public:
    // Six layers of normal assignments, stored layer by layer: layer 2, strip 1 of a bank with two
    // strips is entry 2 * 2 + 1 = 5.
    explicit cFakeBank(UBYTE strips)
        : mStrips(strips)
        , mConfigs(size_t(6) * strips)
    {
    }
    UBYTE GetNumberOfStrips() const override { return mStrips; }
    std::vector<sStripConfig> GetStripConfigs() const override { return mConfigs; }
    void RemoveSpillConfig() override
    {
        mSpill.clear();
        mCalls.push_back("remove");
    }
    void UseSpillConfig(const std::vector<sStripConfig>& configs) override
    {
        mSpill = configs;
        mCalls.push_back("use");
    }
    void SetCurrentLayer(UBYTE layer) override { mCalls.push_back("layer " + std::to_string(layer)); }

    // The shown spill as "type.number" texts, one layer.
    std::vector<std::string> Layer(UBYTE layer) const
    {
        // Stops at the end of the spill, so a bank that is back to normal gives an empty list. A
        // blank strip reads 0.0, input 1 reads 1.1 and DCA 0 reads 13.0.
        std::vector<std::string> texts;
        for (UBYTE strip = 0; strip < mStrips && size_t(layer) * mStrips + strip < mSpill.size(); ++strip)
        {
            const sStripConfig& config = mSpill[size_t(layer) * mStrips + strip];
            texts.push_back(std::to_string(int(config.mStripType)) + "." + std::to_string(config.mStripNumber));
        }
        return texts;
    }

    UBYTE mStrips;
    std::vector<sStripConfig> mConfigs;
    std::vector<sStripConfig> mSpill;
    std::vector<std::string> mCalls;
};

class cFakeBankManager : public cBankSwitcherManagerInterface
{
public:
    // Clears the selected type besides counting, so a caller that asks again afterwards no longer
    // finds a DCA selected.
    void SelectDefaultMixChannel() override
    {
        ++mDefaultSelected;
        mSelectedMix = eChannelStripNone;
    }
    eChannelStripType GetSelectedMixType() const override { return mSelectedMix; }
    void SendSpillChannelMessage() override { ++mSpillMessages; }

    eChannelStripType mSelectedMix = eChannelStripNone;
    int mDefaultSelected = 0;
    int mSpillMessages = 0;
};

class cFakeChannels : public cSurfaceChannelsInterface
{
public:
    std::vector<cChannelStripControl*> GetAllChannelStrips() override { return mStrips; }
    std::vector<cChannelStripControl*> mStrips;
};
} // namespace SpillManagerTest

class SpillManager : public cBankFixture
{
protected:
    using cFakeBank = SpillManagerTest::cFakeBank;

    void SetUp() override
    {
        cBankFixture::SetUp();
        // Inputs 0 to 5, then DCAs 0 and 1, in the registry's order.
        for (UBYTE input = 0; input < 6; ++input)
            mOwned.push_back(std::make_unique<cChannelStripControl>(
                ("Spill Test Input " + std::to_string(input)).c_str(), cChannelStripControl::cNumberOfBaseParameters,
                false, SpillManagerTest::Config(eChannelStripInput, input), &mStripManager, nullptr));
        for (UBYTE dca = 0; dca < 2; ++dca)
        {
            auto strip = std::make_unique<cStripDCAChannel>(("Spill Test DCA " + std::to_string(dca)).c_str(),
                                                            SpillManagerTest::Config(eChannelStripDCA, dca),
                                                            &mStripManager, nullptr);
            // The typed pointer is taken before the move, after which strip is null. Ownership
            // stays in mOwned, where the inputs come first, so an input's number is also its index
            // there, as Member() needs.
            mDCAs.push_back(strip.get());
            mOwned.push_back(std::move(strip));
        }
        for (auto& strip : mOwned)
            mChannels.mStrips.push_back(strip.get());
    }
    void TearDown() override
    {
        // The manager goes first because it was given pointers to the channels and banks. The
        // borrowed pointers in mChannels are then dropped before the strips they point to are
        // destroyed.
        mSpill.reset();
        mChannels.mStrips.clear();
        mOwned.clear();
        cBankFixture::TearDown();
    }
    void Build(UBYTE left, UBYTE middle, UBYTE right)
    {
        mBanks[0] = std::make_unique<cFakeBank>(left);
        mBanks[1] = std::make_unique<cFakeBank>(middle);
        mBanks[2] = std::make_unique<cFakeBank>(right);
        mSpill = std::make_unique<cSpillManager>(
            &mMode, &mOrder, &mLayout, mSpillBanks, &mManager,
            std::vector<cBankSwitcherSpillInterface*>{mBanks[0].get(), mBanks[1].get(), mBanks[2].get()}, &mChannels);
    }
    void Member(UBYTE input, UBYTE dca) { mOwned[input]->SetDCAAssign(true, dca); }
    // Manual layout in strip order, two strips a bank, inputs 0, 2 and 5 in DCA 0.
    void BuildManualStripOrderWithInputs025InDCA0()
    {
        mLayout = eSpillLayoutManual;
        mOrder = eSpillOrderStrip;
        Build(2, 2, 2);
        Member(0, 0);
        Member(2, 0);
        Member(5, 0);
    }
    // The method number is filled in as well as the value because SetSpillBank() takes its bank
    // from it: cFirstSpillBankMethod + 2 means the right bank.
    void Setting(void (cSpillManager::*set)(const cKVNetMessage&), UWORD method, UBYTE value)
    {
        cKVNetMessage message(1);
        message.mMethod = method;
        message.SetDataBufferUBYTE(0, value);
        (mSpill.get()->*set)(message);
    }

    ChannelStripFakes::cFakeStripManager mStripManager;
    SpillManagerTest::cFakeBankManager mManager;
    SpillManagerTest::cFakeChannels mChannels;
    std::vector<std::unique_ptr<cChannelStripControl>> mOwned;
    std::vector<cStripDCAChannel*> mDCAs;
    std::unique_ptr<cFakeBank> mBanks[3];
    std::unique_ptr<cSpillManager> mSpill;
    bool mMode = true;
    eSpillOrder mOrder = eSpillOrderNumerical;
    eSpillLayout mLayout = eSpillLayoutAutomatic;
    // Counts in the manual layout, where the left and middle banks show the spill and the right
    // one does not. The automatic layout uses the right bank regardless.
    bool mSpillBanks[3] = {true, true, false};
    cTraceCapture mCapture;
};

using tTexts = std::vector<std::string>;

TEST_F(SpillManager, AutomaticLayoutFillsTheOtherBanks)
{
    Build(12, 12, 12);
    Member(1, 0);
    Member(3, 0);
    Member(4, 0);
    // The key sits in the left bank, so that bank keeps its normal strips. The middle bank takes
    // the three members, and the right one, with no member left for it, is still given twelve
    // blanks.
    mSpill->ToggleSpill(eBankLeft, 2, 5, eChannelStripDCA, 0);
    EXPECT_TRUE(mBanks[0]->mSpill.empty());
    EXPECT_EQ(mBanks[1]->Layer(0),
              (tTexts{"1.1", "1.3", "1.4", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}));
    EXPECT_EQ(mBanks[2]->Layer(0), tTexts(12, "0.0"));
    EXPECT_EQ(mBanks[1]->mCalls, (tTexts{"use", "layer 0"}));
    EXPECT_TRUE(mDCAs[0]->GetMixFlashing());
    EXPECT_TRUE(mSpill->CurrentlySpilling());
    EXPECT_EQ(mSpill->GetSpillSourceChannelStripControl(), mDCAs[0]);
    EXPECT_EQ(mManager.mSpillMessages, 1);

    // The same key again: every bank back to normal, no flashing.
    mSpill->ToggleSpill(eBankLeft, 2, 5, eChannelStripDCA, 0);
    EXPECT_TRUE(mBanks[1]->mSpill.empty());
    EXPECT_EQ(mBanks[1]->mCalls.back(), "remove");
    EXPECT_FALSE(mDCAs[0]->GetMixFlashing());
    EXPECT_FALSE(mSpill->CurrentlySpilling());
}

TEST_F(SpillManager, OneBankShowsTheDCAOnEveryLayer)
{
    Build(4, 0, 0);
    Member(0, 1);
    // No other bank has strips, so the spill has to share the bank of its key. The DCA stays on
    // strip 2, where the key is, on the first layer and on the last, and the members fill the
    // strips around it.
    mSpill->ToggleSpill(eBankLeft, 0, 2, eChannelStripDCA, 1);
    EXPECT_EQ(mBanks[0]->Layer(0), (tTexts{"1.0", "0.0", "13.1", "0.0"}));
    EXPECT_EQ(mBanks[0]->Layer(5), (tTexts{"0.0", "0.0", "13.1", "0.0"}));
}

TEST_F(SpillManager, ManualLayoutAndStripOrder)
{
    BuildManualStripOrderWithInputs025InDCA0();
    // Input 0 on layer 2 of bank 0, input 2 on layer 0 of bank 2, input 5 nowhere.
    mBanks[0]->mConfigs[2 * 2 + 1] = SpillManagerTest::Config(eChannelStripInput, 0);
    mBanks[2]->mConfigs[0] = SpillManagerTest::Config(eChannelStripInput, 2);
    // Input 2 leads because its layer 0 comes before input 0's layer 2, although its bank comes
    // later; input 5 is placed nowhere and goes last. The DCA keeps strip 0, where its key is, and
    // bank 2 is not chosen to show the spill.
    mSpill->ToggleSpill(eBankLeft, 0, 0, eChannelStripDCA, 0);
    EXPECT_EQ(mBanks[0]->Layer(0), (tTexts{"13.0", "1.2"}));
    EXPECT_EQ(mBanks[1]->Layer(0), (tTexts{"1.0", "1.5"}));
    EXPECT_TRUE(mBanks[2]->mSpill.empty());
    EXPECT_TRUE(mSpill->BankIsCurrentSpillBank(0));
    EXPECT_FALSE(mSpill->BankIsCurrentSpillBank(2));

    // Back to numerical order: rebuilt without moving the banks to layer 0.
    mBanks[0]->mCalls.clear();
    Setting(&cSpillManager::SetSpillOrder, PARAMETER_BASE + 25, eSpillOrderNumerical);
    EXPECT_EQ(mBanks[0]->Layer(0), (tTexts{"13.0", "1.0"}));
    EXPECT_EQ(mBanks[1]->Layer(0), (tTexts{"1.2", "1.5"}));
    EXPECT_EQ(mBanks[0]->mCalls, (tTexts{"use"}));

    // A bank newly showing the spill opens every showing bank at layer 0.
    mBanks[0]->mCalls.clear();
    mBanks[2]->mCalls.clear();
    Setting(&cSpillManager::SetSpillBank, cSpillManager::cFirstSpillBankMethod + 2, 1);
    EXPECT_EQ(mBanks[0]->mCalls, (tTexts{"use", "layer 0"}));
    EXPECT_EQ(mBanks[2]->mCalls, (tTexts{"use", "layer 0"}));

    // An unknown value is traced and leaves the setting as it was. Banks are numbered 0 to 2, so a
    // method offset of 3 is refused.
    Setting(&cSpillManager::SetSpillOrder, PARAMETER_BASE + 25, 2);
    EXPECT_TRUE(mCapture.Contains("Unknown spill order"));
    EXPECT_EQ(mOrder, eSpillOrderNumerical);
    Setting(&cSpillManager::SetSpillBank, cSpillManager::cFirstSpillBankMethod + 3, 1);
    EXPECT_TRUE(mCapture.Contains("Bank out of range"));
}

// Strip order looks through every layer, the sixth included: a member placed
// only there comes before one placed nowhere.
TEST_F(SpillManager, StripOrderFindsAMemberOnTheLastLayer)
{
    BuildManualStripOrderWithInputs025InDCA0();
    // Input 2 on layer 0 of bank 2, input 5 on layer 5 of bank 1, input 0 nowhere.
    mBanks[2]->mConfigs[0] = SpillManagerTest::Config(eChannelStripInput, 2);
    // Entry 5 * 2 + 1 = 11 is the last of the bank's twelve. The order becomes input 2 on layer 0,
    // input 5 on layer 5, then input 0; a search ending at layer 4 could not tell input 5 from the
    // unplaced one.
    mBanks[1]->mConfigs[5 * 2 + 1] = SpillManagerTest::Config(eChannelStripInput, 5);
    mSpill->ToggleSpill(eBankLeft, 0, 0, eChannelStripDCA, 0);
    EXPECT_EQ(mBanks[0]->Layer(0), (tTexts{"13.0", "1.2"}));
    EXPECT_EQ(mBanks[1]->Layer(0), (tTexts{"1.5", "1.0"}));
}

TEST_F(SpillManager, SpillModeHidesAndReturnsTheSpill_AndFreezeInhibitsTheFlash)
{
    Build(4, 4, 0);
    Member(1, 0);
    mSpill->SetPreviousSpillEligibleMixSource(eBankLeft, 0, 3, eChannelStripDCA, 0);
    mSpill->ToggleSpill(eBankLeft, 0, 3, eChannelStripDCA, 0);
    Setting(&cSpillManager::SetSpillModeActive, PARAMETER_BASE + 24, 0);
    EXPECT_TRUE(mBanks[1]->mSpill.empty());
    EXPECT_FALSE(mDCAs[0]->GetMixFlashing());

    // On again while a DCA is the selected mix: the same spill, at layer 0.
    mManager.mSelectedMix = eChannelStripDCA;
    mBanks[1]->mCalls.clear();
    Setting(&cSpillManager::SetSpillModeActive, PARAMETER_BASE + 24, 1);
    // The count covers the whole test up to here, so the default mix has been selected once in
    // all.
    EXPECT_EQ(mManager.mDefaultSelected, 1);
    EXPECT_EQ(mBanks[1]->Layer(0), (tTexts{"1.1", "0.0", "0.0", "0.0"}));
    EXPECT_EQ(mBanks[1]->mCalls[1], "layer 0");
    EXPECT_TRUE(mDCAs[0]->GetMixFlashing());

    // Inhibits are counted: two calls with true need two with false before the DCA flashes again.
    mSpill->InhibitDCAMixFlash(true);
    mSpill->InhibitDCAMixFlash(true);
    EXPECT_FALSE(mDCAs[0]->GetMixFlashing());
    mSpill->InhibitDCAMixFlash(false);
    EXPECT_FALSE(mDCAs[0]->GetMixFlashing());
    mSpill->InhibitDCAMixFlash(false);
    EXPECT_TRUE(mDCAs[0]->GetMixFlashing());

    // A member added to the spilled DCA shows at once; Unspill ends it.
    Member(4, 0);
    // Member() only changes the strip's assignment; this call tells the manager which DCA changed,
    // and the running spill is rebuilt from it.
    mSpill->InformDCAAssign(0);
    EXPECT_EQ(mBanks[1]->Layer(0), (tTexts{"1.1", "1.4", "0.0", "0.0"}));
    mSpill->Unspill();
    EXPECT_TRUE(mBanks[1]->mSpill.empty());
    EXPECT_FALSE(mSpill->CurrentlySpilling());
}

TEST_F(SpillManager, OnlyDCAsSpill)
{
    Build(4, 4, 0);
    // The number that ends the trace is the refused strip type, 1 for an input. The middle bank,
    // which would have shown the spill, is not called.
    mSpill->ToggleSpill(eBankLeft, 0, 0, eChannelStripInput, 3);
    EXPECT_TRUE(mCapture.Contains("Currently only DCA spills are supported 1"));
    EXPECT_TRUE(mBanks[1]->mCalls.empty());
}
