#include "cAudioFormsWorld.h"
#include "cMADISetupStandIn.h"

#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Setup/Audio/cMADIOptionCardStatusNetObject.h"
#include "TouchScreen/Forms/Setup/Audio/cMADIOptionCardStatusWidget.h"

#include <QTest>

#include <memory>

namespace MADIStatusWorld
{
using tMADIStatus = cMADIOptionCardStatusNetObject;
constexpr char cSetupName[] = "MADI Set-up Option Card, 01";
// The status object is named with the port counted from 1, while the pages are given port 0.
constexpr char cStatusName[] = "MADI Option Card Status Net Object, Port 1";
} // namespace MADIStatusWorld

using namespace MADIStatusWorld;
using ColourProbe::Describe;
using ColourProbe::Near;

class MADIOptionCardStatus : public cAudioFormsWorld
{
protected:
    void SetUp() override
    {
        cAudioFormsWorld::SetUp();
        mSetup = std::make_unique<cMADISetupStandIn>(cSetupName);
        // Five bytes per link: ignore parity, valid, active, symbol error, then the rate mode.
        // Here link 0 ignores active and has rate mode 1; link 1 is all zero. It is set before
        // linking so that the pages start from it.
        mSetup->mRxConfigs = {0, 0, 1, 0, 1, 0, 0, 0, 0, 0};
        {
            // The lock covers the creation of the status object and both pages and is released at
            // the end of this block, before the wait for the builder.
            cSyscallPollLocker lock;
            mStatus = std::make_unique<tMADIStatus>(cStatusName, cSetupName);
            for (UBYTE link = 0; link < 2; ++link)
            {
                mPages[link] = new cMADIOptionCardStatusWidget(0, eMADILink(link), &mWindowLayer.mWindow);
                // A page is 351 wide and the second starts at 360, so they do not overlap and a
                // click reaches the page it is meant for.
                mPages[link]->setGeometry(At(link * 360), 0, At(351), At(314));
                mPages[link]->show();
            }
        }
        mBeforeWorldGoes = [this] {
            cSyscallPollLocker lock;
            // Pages go first, then the status object, then the card, so nothing is deleted while
            // something that uses it is still there.
            for (auto& page : mPages)
                delete page.data();
            mStatus.reset();
            mSetup.reset();
        };
        ASSERT_TRUE(BuilderIdle());
        Settle();
        mSetup->ClearReceived();
    }
    void Report(const std::vector<UBYTE>& bytes)
    {
        mSetup->Publish(MADIProtocol::P_CARD_STATUS, bytes);
        Pump();
        Settle();
    }
    // The lamps lit on a page, by row.
    std::vector<int> Lit(int link) const
    {
        std::vector<int> rows;
        // Starts at 1 because row 0 is the channel count, which has a number box instead of a
        // lamp.
        for (int row = 1; row < cMADIOptionCardStatusWidget::cRows; ++row)
            if (mPages[size_t(link)]->GetLED(row)->GetState())
                rows.push_back(row);
        return rows;
    }

    std::unique_ptr<cMADISetupStandIn> mSetup;
    std::unique_ptr<tMADIStatus> mStatus;
    std::array<QPointer<cMADIOptionCardStatusWidget>, 2> mPages;
};

// What is drawn or placed, at both scales; the behaviour at one.
class MADIOptionCardStatusDrawn : public MADIOptionCardStatus
{
};

TEST_P(MADIOptionCardStatus, TheReportIsSplitIntoEachLinksPage)
{
    // One leading byte, then 12 bytes per link: the channel count and 11 flags. Link 0 starts at
    // byte 1 and link 1 at byte 13, so byte 3 is flag 1 of link 0, which lights row 1.
    std::vector<UBYTE> report(tMADIStatus::cReportLength, 0);
    report[1] = 56;
    report[3] = 1;
    report[13] = 12;
    report[14 + tMADIStatus::eParityStuckLow] = 1;
    Report(report);
    // Waits for both pages, as one may be updated before the other.
    ASSERT_TRUE(PumpUntil([&] { return !Lit(0).empty() && !Lit(1).empty(); }));
    EXPECT_EQ(Lit(0), std::vector<int>{1});
    EXPECT_EQ(mPages[0]->GetCaption(1)->GetText(), QStringLiteral("MADI Signal"));
    // Parity stuck low is row 9, below stuck high.
    EXPECT_EQ(Lit(1), std::vector<int>{9});
    EXPECT_EQ(mPages[1]->GetCaption(9)->GetText(), QStringLiteral("Parity stuck low"));
    EXPECT_EQ(mPages[1]->GetCaption(8)->GetText(), QStringLiteral("Parity stuck high"));
    EXPECT_TRUE(PumpUntil([&] { return mStatus->GetChannelCount(0) == 56 && mStatus->GetChannelCount(1) == 12; }));
    // Each page's count box beside "Channel Count" shows its link's count.
    EXPECT_TRUE(PumpUntil([&] {
        return mPages[0]->GetChannelCount()->GetText().trimmed() == QStringLiteral("56") &&
               mPages[1]->GetChannelCount()->GetText().trimmed() == QStringLiteral("12");
    })) << mPages[0]->GetChannelCount()->GetText().toStdString()
        << ", " << mPages[1]->GetChannelCount()->GetText().toStdString();
    // Status reports must not make the object send its configuration.
    EXPECT_TRUE(mSetup->ReceivedWith(MADIProtocol::P_RX_CONFIGS).empty());

    // A short report changes nothing.
    cTraceCapture capture;
    // One byte short of a full report. Its ones would light further lamps if it were applied.
    Report(std::vector<UBYTE>(24, 1));
    EXPECT_TRUE(capture.Contains("Unexpected message length"));
    EXPECT_EQ(Lit(0), std::vector<int>{1});
    EXPECT_FALSE(mStatus->GetStatusFlag(0, tMADIStatus::eSymbolError));
}

// Each row's caption and the flag it lamps, and the status object's method
// of each link's count and flags (4108 + link, 4110 + 2 x flag + link).
TEST_P(MADIOptionCardStatus, EveryRowLampsItsFlag_AndEveryFlagHasItsMethod)
{
    const char* const captions[] = {"Channel Count",     "MADI Signal",      "MADI Clock",     "Stream Lock",
                                    "Stream OK",         "Symbol Error",     "Parity Error",   "Parity inverted",
                                    "Parity stuck high", "Parity stuck low", "Valid inverted", "Active inverted"};
    for (int row = 0; row < 12; ++row)
        EXPECT_EQ(mPages[0]->GetCaption(row)->GetText(), QLatin1String(captions[row])) << row;
    // The row of flags 0 (symbol error) to 10 (active inverted).
    const int rowOfFlag[] = {5, 1, 2, 3, 4, 6, 7, 9, 8, 10, 11};

    // Each count and flag gets a parameter of its own on the probe: 0 and 1 for the counts, then 2
    // + 2 * flag + link, up to 2 + 20 + 1 = 23.
    cProbeObject listener("MADI status listener", 24);
    for (int link = 0; link < 2; ++link)
    {
        Subscribe(*mStatus, listener, UWORD(PARAMETER_BASE + link), UWORD(4108 + link), true);
        for (int flag = 0; flag < 11; ++flag)
            Subscribe(*mStatus, listener, UWORD(PARAMETER_BASE + 2 + 2 * flag + link), UWORD(4110 + 2 * flag + link),
                      true);
    }
    // Each round sets one flag on link 0 and the mirrored one on link 1. For flag 2 these are
    // flags 2 and 8, so lamps 2 and 8. Mixed-up links would show in every round but 5, where both
    // flags are the same.
    for (int flag = 0; flag < 11; ++flag)
    {
        SCOPED_TRACE(flag);
        std::vector<UBYTE> report(25, 0);
        // The counts differ between links and from round to round, so a value left over from the
        // round before cannot pass.
        report[1] = UBYTE(flag + 1);
        report[13] = UBYTE(flag + 20);
        report[size_t(2 + flag)] = 1;
        report[size_t(14 + 10 - flag)] = 1;
        Report(report);
        ASSERT_TRUE(PumpUntil([&] {
            return Lit(0) == std::vector<int>{rowOfFlag[flag]} && Lit(1) == std::vector<int>{rowOfFlag[10 - flag]};
        }));
        const auto last = [&](int parameter) {
            // The last byte is the whole value for a one-byte flag and the low byte of a two-byte
            // count, which is enough for counts this small. -1 means that nothing has arrived.
            const auto received = listener.ReceivedWith(UWORD(PARAMETER_BASE + parameter));
            return received.empty() ? -1 : int(received.back().GetDataBufferUBYTE(received.back().mLength - 1));
        };
        EXPECT_EQ(last(0), flag + 1);
        EXPECT_EQ(last(1), flag + 20);
        EXPECT_EQ(last(2 + 2 * flag), 1);
        EXPECT_EQ(last(2 + 2 * (10 - flag) + 1), 1);
    }
}

TEST_P(MADIOptionCardStatus, ConfigurationFromTheCardSetsTheSwitchesAndAnIgnoreSendsAllTenBytes)
{
    // The card's configuration at link time: link 1 ignores active, rate 1.
    ASSERT_TRUE(PumpUntil(
        [&] { return mPages[0]->GetSwitch(cMADIOptionCardStatusWidget::eIgnoreActive)->GetStateProperty(); }));
    // Link 0 now ignores parity and symbol error at rate mode 2, and link 1 ignores valid. Active
    // on link 0 goes off, so the test sees flags being cleared as well as set.
    mSetup->Publish(MADIProtocol::P_RX_CONFIGS, {1, 0, 0, 1, 2, 0, 1, 0, 0, 0});
    const auto on = [&](int link, int which) {
        return mPages[size_t(link)]->GetSwitch(which)->GetStateProperty() != 0;
    };
    ASSERT_TRUE(PumpUntil([&] { return on(1, cMADIOptionCardStatusWidget::eIgnoreValid); }));
    EXPECT_TRUE(on(0, cMADIOptionCardStatusWidget::eIgnoreParity));
    EXPECT_TRUE(on(0, cMADIOptionCardStatusWidget::eIgnoreSymbolError));
    EXPECT_FALSE(on(0, cMADIOptionCardStatusWidget::eIgnoreActive));
    EXPECT_FALSE(on(1, cMADIOptionCardStatusWidget::eIgnoreParity));
    EXPECT_EQ(mStatus->GetRateMode(0), 2);
    EXPECT_EQ(mStatus->GetRateMode(1), 0);
    // Gives an echo time to arrive before the check that nothing was sent.
    Settle();
    Pump();
    EXPECT_TRUE(mSetup->ReceivedWith(MADIProtocol::P_RX_CONFIGS).empty());

    // Link 2's "Ignore" beside "Valid inverted" off again by a touch.
    cSwitchWidget* valid = mPages[1]->GetSwitch(cMADIOptionCardStatusWidget::eIgnoreValid);
    QTest::mouseClick(valid, Qt::LeftButton, Qt::NoModifier, valid->rect().center());
    ASSERT_TRUE(PumpUntil([&] { return !mSetup->ReceivedWith(MADIProtocol::P_RX_CONFIGS).empty(); }));
    const cKVNetMessage sent = mSetup->ReceivedWith(MADIProtocol::P_RX_CONFIGS).back();
    ASSERT_EQ(sent.mLength, tMADIStatus::cRxConfigLength);
    // Only byte 6, link 1's ignore valid, differs from what the card published. The rate mode 2 in
    // byte 4 has no switch on the page and must still be sent back unchanged.
    const std::vector<UBYTE> expected{1, 0, 0, 1, 2, 0, 0, 0, 0, 0};
    for (int i = 0; i < tMADIStatus::cRxConfigLength; ++i)
        EXPECT_EQ(sent.GetDataBufferUBYTE(i), expected[size_t(i)]) << i;

    // A short configuration is dropped.
    cTraceCapture capture;
    mSetup->Publish(MADIProtocol::P_RX_CONFIGS, {0, 0, 0});
    Pump();
    EXPECT_TRUE(capture.Contains("Unexpected message length"));
    // The zeros of the short message would have cleared this flag.
    EXPECT_TRUE(mStatus->GetRxFlag(0, 0));
}

TEST_P(MADIOptionCardStatus, ASyncedSubscriberGetsTheCountAsAWordAndAFlagAsAByte)
{
    // The report comes before the subscriptions, so the values the probe gets are those the object
    // already held.
    std::vector<UBYTE> report(tMADIStatus::cReportLength, 0);
    report[13] = 40;
    // Byte 24 is the last flag of link 1: 13 + 1 + 10.
    report[24] = 1;
    Report(report);
    cProbeObject listener("MADI status listener", 40);
    Subscribe(*mStatus, listener, PARAMETER_BASE + 1, tMADIStatus::P_CHANNEL_COUNT + 1, true);
    Subscribe(*mStatus, listener, PARAMETER_BASE + 2, tMADIStatus::P_LAST, true);
    Pump();
    // The first message of each is examined, the one that came with the subscription.
    const auto count = listener.ReceivedWith(PARAMETER_BASE + 1);
    const auto flag = listener.ReceivedWith(PARAMETER_BASE + 2);
    ASSERT_FALSE(count.empty());
    ASSERT_FALSE(flag.empty());
    EXPECT_EQ(count[0].mLength, 2);
    EXPECT_EQ(count[0].GetDataBufferUWORD(0), 40);
    EXPECT_EQ(flag[0].mLength, 1);
    EXPECT_EQ(flag[0].GetDataBufferUBYTE(0), 1);
}

TEST_P(MADIOptionCardStatusDrawn, PageDrawsItsLampsAndLinesWhereTheyBelong)
{
    std::vector<UBYTE> report(tMADIStatus::cReportLength, 0);
    // Byte 3 is flag 1, the signal lamp in row 1; byte 2 is flag 0, the symbol error lamp in row
    // 5.
    report[3] = 1;
    report[2] = 1;
    Report(report);
    ASSERT_TRUE(PumpUntil([&] { return Lit(0).size() == 2; }));
    Settle();
    const QImage picture = mPages[0]->grab().toImage();
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("SetupAudioGallery"), QStringLiteral("MADIStatusLink1%1").arg(Suffix())));
    const double s = Scale();
    const auto pixel = [&](double x, double y) { return picture.pixelColor(int(x * s), int(y * s)); };
    const QColor line(225, 225, 225);
    // The separator 7.5 above "Symbol Error", the parity bracket at x 182.
    const int separatorY = int(126.5 * s);
    const bool separator = Near(picture.pixelColor(int(100 * s), separatorY), line, 10) ||
                           Near(picture.pixelColor(int(100 * s), separatorY + 1), line, 10);
    EXPECT_TRUE(separator) << Describe(picture.pixelColor(int(100 * s), separatorY));
    EXPECT_TRUE(Near(pixel(182, 200), line, 10)) << Describe(pixel(182, 200));
    // The bracket must not reach up to y 150, which a line drawn over the full height would do.
    EXPECT_FALSE(Near(pixel(182, 150), line, 10)) << Describe(pixel(182, 150));
    EXPECT_TRUE(Near(pixel(205, 143), line, 10)) << Describe(pixel(205, 143));
    // Lit lamps in their colours under the lamp's gloss (white at least 50
    // of 255 over it, at its thinnest): signal green, symbol error amber; an
    // unlit lamp shows neither.
    const auto shows = [&](int row, QColor lamp) {
        // With ordinary alpha blending the green lamp comes out near (150, 200, 125), and the
        // tolerance of 8 takes up rounding.
        const QColor colour = ColourProbe::Over(QColor(255, 255, 255, 50), lamp);
        // The lamp's geometry is relative to its parent, so it fits the grabbed picture because
        // the lamp lies directly on the page.
        const QRect place = mPages[0]->GetLED(row)->geometry();
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x)
                if (Near(picture.pixelColor(x, y), colour, 8))
                    return true;
        return false;
    };
    EXPECT_TRUE(shows(1, QColor(125, 186, 93)));
    EXPECT_TRUE(shows(5, QColor(211, 171, 83)));
    // Rows 2 and 6 are unlit, so finding a lamp colour there would mean that the lit rows prove
    // nothing.
    EXPECT_FALSE(shows(2, QColor(125, 186, 93)));
    EXPECT_FALSE(shows(6, QColor(211, 171, 83)));
}

INSTANTIATE_TEST_SUITE_P(Scale, MADIOptionCardStatus, ::testing::Values(1.0));
INSTANTIATE_TEST_SUITE_P(Scales, MADIOptionCardStatusDrawn, ::testing::Values(1.0, 1.5));
