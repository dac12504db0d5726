#include "cMADIMk2CardStandIn.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Setup/Audio/cPortBPlusMADIMk2UIStatus.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
using tConfig = cMADIMk2CardStandIn::tConfig;
using tStatus = cPortBPlusMADIMk2UIStatus;
constexpr char cCardName[] = "Port B MADI Mk2 Status - Port 2";
constexpr char cOwnName[] = "MADI Mk2 Option Card Status Net Object, Port 2";

// The card's rules on the configuration bytes themselves, written apart from
// the object: each edit returns whether a configuration goes to the card.
struct sModel
{
    // Bytes 0 to 3 hold redundancy per link pair, 4 to 7 the source link per input block and 8 to
    // 15 the start block per link. From 16 on each link has five bytes, four ignore flags and then
    // its rate mode, so link 7's rate is byte 20 + 5 * 7 = 55, the last one.
    tConfig mBytes = cMADIMk2CardStandIn::InitialConfig();

    // These accessors return references into mBytes and check no range, so an edit must test its
    // indices before it calls them.
    UBYTE& Redundant(int pair) { return mBytes[size_t(pair)]; }
    UBYTE& Source(int block) { return mBytes[size_t(4 + block)]; }
    UBYTE& Start(int link) { return mBytes[size_t(8 + link)]; }
    UBYTE& Rate(int link) { return mBytes[size_t(20 + 5 * link)]; }
    UBYTE& IgnoreFlag(int link, int flag) { return mBytes[size_t(16 + 5 * link + flag)]; }
    // A source byte from the card can be 8 or more. The range test has to come first, because
    // Rate(9) would index byte 65, past the end of the array.
    bool At48k(int link) { return link < 8 && Rate(link) == 0; }

    bool SetRateMode(int pair, int mode)
    {
        // Both links must already hold the mode for the edit to be dropped; if just one differs,
        // the pair is set again and the configuration goes out.
        if (pair > 3 || mode > 2 || (Rate(2 * pair) == mode && Rate(2 * pair + 1) == mode))
            return false;
        Rate(2 * pair) = Rate(2 * pair + 1) = UBYTE(mode);
        // Mode 0 forces redundancy on. This must come before the next test, so that the pair's
        // routing is folded in the same edit.
        if (mode == 0)
            Redundant(pair) = 1;
        if (Redundant(pair))
        {
            // A redundant pair is addressed by its even link, so a block fed from link 3 is moved
            // to link 2.
            for (int block = 0; block < 4; ++block)
                if (Source(block) == 2 * pair + 1)
                    Source(block) = UBYTE(2 * pair);
            // The even link's start block wins: starts 1 and 3 become 1 and 1.
            Start(2 * pair + 1) = Start(2 * pair);
        }
        // A link at 48k feeds both blocks of a block pair (0 and 1, or 2 and 3), and block ^ 1 is
        // the other one of the two. If block 3 comes from link 2 and block 2 from link 4, putting
        // pair 1 at 48k makes block 2 follow link 2 as well.
        for (int block = 0; block < 4; ++block)
            if (Source(block) / 2 == pair && At48k(Source(block)))
                Source(block ^ 1) = Source(block);
        // At 48k a start block is rounded down to an even one, so 3 becomes 2 and 1 becomes 0.
        // This runs after the copy from even to odd link, so both links end up equal.
        for (int link = 2 * pair; link <= 2 * pair + 1; ++link)
            if (At48k(link))
                Start(link) = UBYTE(Start(link) & ~1);
        return true;
    }
    bool SetEnableRedundant(int pair, bool enable)
    {
        if (pair > 3 || Redundant(pair) == UBYTE(enable))
            return false;
        // At 48k a request for off gives false || true, so the byte stays 1, yet the edit still
        // returns true and the configuration is sent.
        Redundant(pair) = UBYTE(enable || At48k(2 * pair));
        // Odd sources are folded to the even link whether redundancy goes on or off.
        for (int block = 0; block < 4; ++block)
            if (Source(block) == 2 * pair + 1)
                Source(block) = UBYTE(2 * pair);
        if (Redundant(pair))
            Start(2 * pair + 1) = Start(2 * pair);
        return true;
    }
    bool SetInputBlockSourceLink(int block, int link)
    {
        if (block > 3 || link > 7)
            return false;
        // Rounding comes first, so that the rate lookup and the comparison below see the link that
        // will really be stored.
        if (Redundant(link / 2))
            link &= ~1;
        // The link being replaced counts as well as the new one. If block 3 leaves a 48k link for
        // link 3 at another rate, block 2 leaves it too. This has to be read before block is
        // rounded, as it asks about the block the caller named.
        const bool both = At48k(link) || At48k(Source(block));
        if (both)
            block &= ~1;
        // When both blocks are written, only the even one is compared.
        if (Source(block) == link)
            return false;
        Source(block) = UBYTE(link);
        if (both)
            Source(block + 1) = UBYTE(link);
        return true;
    }
    bool SetLinkOutputStartBlock(int link, int block)
    {
        if (block > 3 || link > 7)
            return false;
        // Without redundancy just the named link changes, and its partner keeps its own start
        // block.
        if (!Redundant(link / 2))
        {
            if (Start(link) == block)
                return false;
            Start(link) = UBYTE(block);
            return true;
        }
        const int even = link & ~1;
        // Both links are compared, so a pair whose starts differ is still written when one of them
        // already has the block. The block is stored as given, at 48k too; rounding to even
        // happens only in SetRateMode.
        if (Start(even) == block && Start(even + 1) == block)
            return false;
        Start(even) = Start(even + 1) = UBYTE(block);
        return true;
    }
    // The flag is an offset of 0 to 3 into the link's five bytes: parity, valid, active, symbol
    // errors. It touches nothing but that byte.
    bool SetIgnore(int link, int flag, bool ignore)
    {
        if (IgnoreFlag(link, flag) == UBYTE(ignore))
            return false;
        IgnoreFlag(link, flag) = UBYTE(ignore);
        return true;
    }
};

// The object's copy read back through its getters, in the message's layout.
tConfig CopyOf(const tStatus& status)
{
    // Built from the getters alone, so an equal result shows that the getters and the message
    // layout agree on every byte.
    tConfig bytes{};
    for (UBYTE pair = 0; pair < 4; ++pair)
        bytes[pair] = status.GetEnableRedundant(pair);
    for (UBYTE block = 0; block < 4; ++block)
        bytes[size_t(4 + block)] = status.GetInputBlockSource(block);
    for (UBYTE link = 0; link < 8; ++link)
    {
        bytes[size_t(8 + link)] = status.GetOutputBlockIndex(link);
        bytes[size_t(16 + 5 * link)] = status.GetIgnoreParity(link);
        bytes[size_t(17 + 5 * link)] = status.GetIgnoreValid(link);
        bytes[size_t(18 + 5 * link)] = status.GetIgnoreActive(link);
        bytes[size_t(19 + 5 * link)] = status.GetIgnoreSymbolErrors(link);
        bytes[size_t(20 + 5 * link)] = status.GetRateMode(link);
    }
    return bytes;
}

// Comparing text instead of arrays makes a failed check print both configurations as readable
// bytes.
std::string Hex(const tConfig& bytes)
{
    std::string text;
    // Two digits, a space and the terminating null fill these four chars exactly.
    char byte[4];
    for (UBYTE value : bytes)
    {
        std::snprintf(byte, sizeof byte, "%02X ", unsigned(value));
        text += byte;
    }
    return text;
}
} // namespace

// Holds one card and one status object per test, together with the log of the object's signals.
class MADIMk2UIStatus : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mCard = std::make_unique<cMADIMk2CardStandIn>(cCardName);
        mStatus = std::make_unique<tStatus>(cOwnName, cCardName);
        ASSERT_TRUE(WaitUntil([] {
            Pump();
            return !gSystemBuilder->IsBusy();
        }));
        Pump();
        // Recording starts only after linking has finished, so signals from the card's first
        // configuration are not in the log. The card's log is cleared for the same reason.
        Record();
        mCard->ClearReceived();
    }
    void TearDown() override
    {
        // The object goes before the card it is linked to, and both go before the base fixture is
        // torn down.
        mStatus.reset();
        mCard.reset();
        cRouterFixture::TearDown();
    }

    // Every change signal as "Red p", "In b", "Out l", "Rate l", "Ignore l"
    // or "Status l".
    void Record()
    {
        tStatus* status = mStatus.get();
        // Returns a slot that appends the name and the index. It keeps only the pointer to the
        // name, which is enough because string literals live as long as the program.
        const auto add = [this](const char* what) {
            return [this, what](UBYTE index) { mSignals.push_back(std::string(what) + " " + std::to_string(index)); };
        };
        QObject::connect(status, &tStatus::EnableRedundantChanged, add("Red"));
        QObject::connect(status, &tStatus::InputBlockSourceLinkChanged, add("In"));
        QObject::connect(status, &tStatus::OutputStartBlockChanged, add("Out"));
        QObject::connect(status, &tStatus::RateModeChanged, add("Rate"));
        // The four ignore signals share one name, so a test sees which link changed but not which
        // flag.
        for (auto signal : {&tStatus::IgnoreParityChanged, &tStatus::IgnoreValidChanged, &tStatus::IgnoreActiveChanged,
                            &tStatus::IgnoreSymbolErrorsChanged})
            QObject::connect(status, signal, add("Ignore"));
        for (auto signal :
             {&tStatus::StatusChannelCountChanged, &tStatus::StatusSymbolErrorChanged, &tStatus::StatusSignalOKChanged,
              &tStatus::StatusClockOKChanged, &tStatus::StatusStreamLockChanged, &tStatus::StatusStreamOKChanged,
              &tStatus::StatusParityErrorChanged, &tStatus::StatusParityInvertedChanged,
              &tStatus::StatusParityStuckLowChanged, &tStatus::StatusParityStuckHighChanged,
              &tStatus::StatusValidInvertedChanged, &tStatus::StatusActiveInvertedChanged})
            QObject::connect(status, signal, add("Status"));
    }
    // What the card sent arrives, is applied and signalled.
    void FromCard(UWORD method, const std::vector<UBYTE>& bytes)
    {
        // Pump delivers the message to the object; processEvents then runs what is waiting in the
        // Qt event queue.
        mCard->Publish(method, bytes);
        Pump();
        QCoreApplication::processEvents();
    }
    std::vector<tConfig> Sent() const { return mCard->SentConfigs(); }

    std::unique_ptr<cMADIMk2CardStandIn> mCard;
    std::unique_ptr<tStatus> mStatus;
    std::vector<std::string> mSignals;
};

// Walks through five edits in which each builds on the one before, so their order matters.
TEST_F(MADIMk2UIStatus, WorkedExampleSendsTheGoldenBytesAfterEachEdit)
{
    tConfig expected = cMADIMk2CardStandIn::InitialConfig();
    EXPECT_EQ(CopyOf(*mStatus), expected);
    // Applies the edit to the object and the same change to the expected bytes, then wants exactly
    // one message. The changes add up in expected from step to step.
    const auto step = [&](const std::function<void()>& edit, const std::function<void()>& change) {
        mCard->ClearReceived();
        edit();
        change();
        Pump();
        const std::vector<tConfig> sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Hex(sent[0]), Hex(expected));
        EXPECT_EQ(mCard->ReceivedWith(QuorlProtocol::P_CONFIGURATION)[0].mLength, QuorlProtocol::cConfigLength);
    };
    // Pair 1 is links 2 and 3, whose rate bytes are 20 + 5 * 2 = 30 and 20 + 5 * 3 = 35. Leaving
    // 48k is what lets the next step switch redundancy off.
    step([&] { mStatus->SetRateMode(1, 1); }, [&] { expected[30] = expected[35] = 1; });
    step([&] { mStatus->SetEnableRedundant(1, false); }, [&] { expected[1] = 0; });
    // Block 3 still came from a 48k link, so block 2 moves along with it.
    step([&] { mStatus->SetInputBlockSourceLink(3, 3); }, [&] { expected[6] = expected[7] = 3; });
    // Now neither the old nor the new link is at 48k, so block 3 moves alone.
    step([&] { mStatus->SetInputBlockSourceLink(3, 2); }, [&] { expected[7] = 2; });
    mSignals.clear();
    // Going back to 48k turns redundancy on and folds block 2 from link 3 to link 2. Block 3 has
    // link 2 already.
    step([&] { mStatus->SetRateMode(1, 0); },
         [&] {
             expected[30] = expected[35] = 0;
             expected[1] = 1;
             expected[6] = 2;
         });
    // Only bytes that changed are signalled, and the rate set by the caller gives no Rate signal.
    EXPECT_EQ(mSignals, (std::vector<std::string>{"Red 1", "In 2"}));
}

// Starts from a pair 0 with separate links and checks that one edit brings its routing back to the
// initial bytes.
TEST_F(MADIMk2UIStatus, RateMode48kOnAnUnpairedPairZeroesItsRoutingAndSendsOnce)
{
    tConfig start = cMADIMk2CardStandIn::InitialConfig();
    start[0] = 0;
    start[5] = 1;
    start[8] = 1;
    start[9] = 3;
    start[20] = start[25] = 1;
    mCard->PublishConfig(start);
    Pump();
    ASSERT_EQ(CopyOf(*mStatus), start);
    mSignals.clear();
    mCard->ClearReceived();

    mStatus->SetRateMode(0, 0);
    Pump();
    tConfig expected = cMADIMk2CardStandIn::InitialConfig();
    const std::vector<tConfig> sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Hex(sent[0]), Hex(expected));
    // Output 1 is signalled twice because it changes twice: first 3 to 1, copied from link 0, then
    // 1 to 0 when the starts are rounded to even. Output 0 goes from 1 to 0 in between.
    EXPECT_EQ(mSignals, (std::vector<std::string>{"Red 0", "In 1", "Out 1", "Out 0", "Out 1"}));
}

TEST_F(MADIMk2UIStatus, RefusedEditsTraceAndSendNothing)
{
    struct sCase
    {
        const char* mName;
        std::function<void(tStatus&)> mEdit;
        // Null for an edit that is valid but changes nothing; no trace is looked for then.
        const char* mTrace;
    };
    const sCase cases[] = {
        {"pair 4", [](tStatus& s) { s.SetRateMode(4, 0); }, "Link pair index out of range"},
        {"mode 3", [](tStatus& s) { s.SetRateMode(0, 3); }, "Uknown rate mode"},
        {"same mode", [](tStatus& s) { s.SetRateMode(2, 0); }, nullptr},
        {"redundant pair 4", [](tStatus& s) { s.SetEnableRedundant(4, false); }, "Link pair index out of range"},
        {"redundant unchanged", [](tStatus& s) { s.SetEnableRedundant(0, true); }, nullptr},
        {"input block 4", [](tStatus& s) { s.SetInputBlockSourceLink(4, 0); }, "Input block index out of range"},
        {"input link 8", [](tStatus& s) { s.SetInputBlockSourceLink(0, 8); }, "Link index out of range"},
        {"input unchanged", [](tStatus& s) { s.SetInputBlockSourceLink(1, 1); }, nullptr},
        {"output block 4", [](tStatus& s) { s.SetLinkOutputStartBlock(0, 4); }, "Output block index out of range"},
        {"output link 8", [](tStatus& s) { s.SetLinkOutputStartBlock(8, 0); }, "Link index out of range"},
        {"output unchanged", [](tStatus& s) { s.SetLinkOutputStartBlock(3, 0); }, nullptr},
        {"ignore link 8", [](tStatus& s) { s.SetIgnoreParity(8, true); }, "Link index out of range"},
        {"ignore unchanged", [](tStatus& s) { s.SetIgnoreValid(2, false); }, nullptr},
    };
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        cTraceCapture capture;
        c.mEdit(*mStatus);
        Pump();
        EXPECT_TRUE(Sent().empty());
        // No case may leave a mark, since the next one runs on the same object and is compared
        // with the initial bytes again.
        EXPECT_EQ(CopyOf(*mStatus), cMADIMk2CardStandIn::InitialConfig());
        if (c.mTrace)
            EXPECT_TRUE(capture.Contains(c.mTrace));
    }
    EXPECT_TRUE(mSignals.empty());
}

TEST_F(MADIMk2UIStatus, RedundancyCannotBeSwitchedOffAt48kButTheConfigurationGoesOut)
{
    mStatus->SetEnableRedundant(2, false);
    Pump();
    EXPECT_TRUE(mStatus->GetEnableRedundant(2));
    // The signal comes although the value stayed the same, so a listener that already shows "off"
    // gets the chance to read the real state again.
    EXPECT_EQ(mSignals, (std::vector<std::string>{"Red 2"}));
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], cMADIMk2CardStandIn::InitialConfig());
}

// Compares object and model after each of 600 edits. The edits stay in range, so a step that sends
// nothing is one that changes nothing.
TEST_F(MADIMk2UIStatus, EditsFollowTheModelOfTheCardsRules)
{
    sModel model;
    // The fixed seed makes the sequence the same on each run, so a failure at step i can be
    // repeated.
    std::mt19937 random(104);
    const auto pick = [&](int count) { return int(random() % unsigned(count)); };
    for (int i = 0; i < 600; ++i)
    {
        mCard->ClearReceived();
        bool sends = false;
        std::string what;
        switch (pick(5))
        {
        case 0:
        {
            // The values are drawn in separate declarators, which fixes their order; drawn inside
            // a call's arguments, the order would be up to the compiler.
            const int pair = pick(4), mode = pick(3);
            what = "rate " + std::to_string(pair) + " " + std::to_string(mode);
            sends = model.SetRateMode(pair, mode);
            mStatus->SetRateMode(UBYTE(pair), UBYTE(mode));
            break;
        }
        case 1:
        {
            const int pair = pick(4);
            const bool on = pick(2) == 1;
            what = "redundant " + std::to_string(pair) + " " + std::to_string(on);
            sends = model.SetEnableRedundant(pair, on);
            mStatus->SetEnableRedundant(UBYTE(pair), on);
            break;
        }
        case 2:
        {
            const int block = pick(4), link = pick(8);
            what = "input " + std::to_string(block) + " " + std::to_string(link);
            sends = model.SetInputBlockSourceLink(block, link);
            mStatus->SetInputBlockSourceLink(UBYTE(block), UBYTE(link));
            break;
        }
        case 3:
        {
            const int link = pick(8), block = pick(4);
            what = "output " + std::to_string(link) + " " + std::to_string(block);
            sends = model.SetLinkOutputStartBlock(link, block);
            mStatus->SetLinkOutputStartBlock(UBYTE(link), UBYTE(block));
            break;
        }
        default:
        {
            const int link = pick(8), flag = pick(4);
            const bool on = pick(2) == 1;
            what = "ignore " + std::to_string(link) + " " + std::to_string(flag);
            sends = model.SetIgnore(link, flag, on);
            using tSetter = void (tStatus::*)(UBYTE, bool);
            // The order must match the flag offsets in sModel, because the same number picks the
            // byte there and the setter here.
            const tSetter setters[] = {&tStatus::SetIgnoreParity, &tStatus::SetIgnoreValid, &tStatus::SetIgnoreActive,
                                       &tStatus::SetIgnoreSymbolErrors};
            (mStatus.get()->*setters[flag])(UBYTE(link), on);
            break;
        }
        }
        Pump();
        SCOPED_TRACE(std::to_string(i) + ": " + what);
        const std::vector<tConfig> sent = Sent();
        // A redundancy switch-off refused at 48k still sends.
        ASSERT_EQ(sent.size(), sends ? 1u : 0u);
        // Checked on each step, also when nothing is sent, so the test stops at the first edit
        // that makes the two differ.
        ASSERT_EQ(Hex(CopyOf(*mStatus)), Hex(model.mBytes));
        if (sends)
            ASSERT_EQ(Hex(sent[0]), Hex(model.mBytes));
    }
}

TEST_F(MADIMk2UIStatus, LinkStatusOfAnotherLengthIsDroppedAndOneChangeIsOneSignal)
{
    // A report is one leading byte and 12 bytes for each of 8 links, 97 in total, so 96 and 98
    // miss it by one. The bytes are all 1, so a report that was applied would show up in the
    // flags.
    for (int length : {96, 98, 24})
    {
        cTraceCapture capture;
        FromCard(QuorlProtocol::P_CARD_STATUS, std::vector<UBYTE>(size_t(length), 1));
        EXPECT_TRUE(capture.Contains("Unexpected message length")) << length;
    }
    EXPECT_TRUE(mSignals.empty());
    EXPECT_FALSE(mStatus->GetStatusSignalOK(0));

    std::vector<UBYTE> report(QuorlProtocol::cLinkStatusLength, 0);
    // The leading byte belongs to no link, and the single signal expected below shows that its
    // value causes none.
    report[0] = 0xA5;
    // Each link's 12 bytes are its channel count followed by its flags, hence the second + 1.
    report[1 + 12 * 5 + 1 + tStatus::eParityStuckLow] = 1;
    FromCard(QuorlProtocol::P_CARD_STATUS, report);
    EXPECT_EQ(mSignals, (std::vector<std::string>{"Status 5"}));
    EXPECT_TRUE(mStatus->GetStatusParityStuckLow(5));
    EXPECT_FALSE(mStatus->GetStatusParityStuckHigh(5));

    mSignals.clear();
    // Link 5's flag is still set in this report; as it has not changed, only link 7 is signalled.
    report[1 + 12 * 7] = 64;
    FromCard(QuorlProtocol::P_CARD_STATUS, report);
    EXPECT_EQ(mSignals, (std::vector<std::string>{"Status 7"}));
    EXPECT_EQ(mStatus->GetStatusChannelCount(7), 64);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(MADIMk2UIStatus, ConfigurationFromTheCardIsMirroredOnceAndNeverSentBack)
{
    tConfig config = cMADIMk2CardStandIn::InitialConfig();
    config[1] = 0;
    config[6] = 3;
    config[11] = 2;
    // Byte 37 is the ignore valid flag of link 4.
    config[17 + 5 * 4] = 1;
    config[30] = config[35] = 1;
    // The second round sends the same bytes again and must give no signal.
    for (int round = 0; round < 2; ++round)
    {
        mSignals.clear();
        mCard->PublishConfig(config);
        Pump();
        EXPECT_EQ(CopyOf(*mStatus), config);
        if (round == 0)
            EXPECT_EQ(mSignals, (std::vector<std::string>{"Red 1", "In 2", "Out 3", "Rate 2", "Rate 3", "Ignore 4"}));
        else
            EXPECT_TRUE(mSignals.empty());
    }
    EXPECT_TRUE(Sent().empty());
    cTraceCapture capture;
    // One byte short. Had the zeros been applied, the comparison below would fail.
    FromCard(QuorlProtocol::P_CONFIGURATION, std::vector<UBYTE>(55, 0));
    EXPECT_TRUE(capture.Contains("Unexpected message length"));
    EXPECT_EQ(CopyOf(*mStatus), config);
}

// The form answers a rate mode from the card by setting its list box, which
// calls back with the pair's mode while the other link still holds its old
// one: the copy must stay what the card sent, so that the next edit sends
// routing the user chose.
TEST_F(MADIMk2UIStatus, WhatTheFormFeedsBackWhileApplyingChangesNothing)
{
    tStatus* status = mStatus.get();
    // The rate signal for link 2 calls SetRateMode(1, 1) while link 3 is at 0. By the rules in
    // sModel that is a real edit: it would write 1 to byte 35 and send.
    QObject::connect(status, &tStatus::RateModeChanged,
                     [status](UBYTE link) { status->SetRateMode(UBYTE(link / 2), status->GetRateMode(link)); });
    QObject::connect(status, &tStatus::EnableRedundantChanged,
                     [status](UBYTE pair) { status->SetEnableRedundant(pair, status->GetEnableRedundant(pair)); });
    QObject::connect(status, &tStatus::InputBlockSourceLinkChanged, [status](UBYTE block) {
        status->SetInputBlockSourceLink(block, status->GetInputBlockSource(block));
    });
    // Pair 1 apart, link 2 at 96k feeding block 2, link 3 still at 48k (the
    // card sends its links one by one), block 3 from link 3, starts 1 and 2.
    tConfig config = cMADIMk2CardStandIn::InitialConfig();
    config[1] = 0;
    config[6] = 2;
    config[7] = 3;
    config[10] = 1;
    config[11] = 2;
    config[30] = 1;
    mCard->PublishConfig(config);
    Pump();
    EXPECT_EQ(Hex(CopyOf(*mStatus)), Hex(config));
    EXPECT_TRUE(Sent().empty());
    // The object must have left its applying state, or the edit below could be swallowed like the
    // feedback was.
    EXPECT_FALSE(mStatus->IsApplyingConfiguration());

    // The next edit sends the card's routing with only that edit in it.
    mStatus->SetIgnoreActive(0, true);
    Pump();
    config[18] = 1;
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Hex(Sent()[0]), Hex(config));
}

// The routing bytes come as the card sends them; a source link past the last
// link is echoed back as it is and never used to look up a rate mode.
TEST_F(MADIMk2UIStatus, ASourceLinkPastTheLastIsEchoedAndNotLookedUp)
{
    tConfig config = cMADIMk2CardStandIn::InitialConfig();
    config[4] = 9;
    // Pair 1 is taken off 48k so that link 2 alone does not cause both blocks to be written.
    config[30] = config[35] = 1;
    mCard->PublishConfig(config);
    Pump();
    ASSERT_EQ(mStatus->GetInputBlockSource(0), 9);

    cTraceCapture capture;
    mStatus->SetInputBlockSourceLink(0, 2);
    Pump();
    // The old source, 9, is what gets traced. It counts as not being at 48k, so only block 0
    // changes and block 1 keeps its source.
    EXPECT_TRUE(capture.Contains("Link index out of range 9"));
    config[4] = 2;
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Hex(Sent()[0]), Hex(config));

    mCard->ClearReceived();
    config[4] = 9;
    config[5] = 9;
    mCard->PublishConfig(config);
    Pump();
    mStatus->SetIgnoreParity(7, true);
    // A rate edit goes through the sources of each block; 9 / 2 is 4, which matches no pair, so
    // both bytes pass through unchanged.
    mStatus->SetRateMode(3, 1);
    Pump();
    const std::vector<tConfig> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1][4], 9);
    EXPECT_EQ(sent[1][5], 9);
}
