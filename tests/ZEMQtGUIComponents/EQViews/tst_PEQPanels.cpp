// The single-band and the labelled PEQ graphs: modes, the single graph's
// driver, label places near both edges and both sides of 0 dB, fades
// driven to their ends (not slept through), the quiet time after a channel
// change, types without gain, bypass in grey, and the labelled graph's
// pairs per band.

#include "EQViewsTestSupport.h"

#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Controls/cCompactValueWidget.h"
#include "ZEMQtGUIComponents/EQViews/FadingValueLabel.h"
#include "ZEMQtGUIComponents/EQViews/LabelledPEQWidget.h"
#include "ZEMQtGUIComponents/EQViews/SinglePEQWidget.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "TestSupport/WaitUntil.h"

#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <string>

namespace PEQPanelTests
{
// The animation run to its end, as if its time had passed.
void Finish(cFadingValueLabel* label)
{
    // Only a running animation is taken to its end, which also stops it. One that is not running
    // is left alone, so calling this on a label that never began to fade does not change its
    // opacity.
    QPropertyAnimation* animation = label->Animation();
    if (animation->state() == QAbstractAnimation::Running)
        animation->setCurrentTime(animation->duration());
}

// Builds one graph per test and talks to it from both sides: as the network, by messages to the
// driver's handle, and as the user, by the widget's setters.
class SinglePEQWidget : public EQViewsTest::cEQViewsFixture
{
protected:
    void TearDown() override
    {
        mWidget.reset();
        EQViewsTest::cEQViewsFixture::TearDown();
    }
    void Make(cSinglePEQWidget::ePEQModes mode, bool fullRange = false, double scale = 1.0)
    {
        cScreenScaling::SetScalingFactor(scale);
        mWidget = std::make_unique<cSinglePEQWidget>(nullptr, nullptr, nullptr);
        mWidget->resize(int(240 * scale), int(120 * scale));
        mWidget->Init("South View 1 PEQ Graph Widget", mode, fullRange);
        mWidget->show();
        Settle();
        // Read anew on each Make, since a later graph has a driver of its own; SendWord and
        // SendByte would otherwise address the deleted one.
        mDriver = mWidget->GetDriver()->GetHandle();
    }
    // Words travel high byte first: 30000 is 0x7530 and goes out as 0x75, 0x30.
    void SendWord(UWORD method, UWORD word) { Send(mDriver, method, {UBYTE(word >> 8), UBYTE(word)}); }
    void SendByte(UWORD method, UBYTE value) { Send(mDriver, method, {value}); }
    QRect FrequencyBox() const { return mWidget->FrequencyLabel()->Label()->geometry(); }
    QRect GainBox() const { return mWidget->GainLabel()->Label()->geometry(); }
    void WaitQuiet()
    {
        // The quiet time is a plain single-shot timer; let it run out.
        EXPECT_TRUE(WaitUntil([this] { return !mWidget->ChannelChangeTimerRunning(); }));
    }

    std::unique_ptr<cSinglePEQWidget> mWidget;
    UWORD mDriver = 0;
};

TEST_F(SinglePEQWidget, TheModePicksTheBandItsColourTypesAndRange)
{
    struct sRow
    {
        int mMode;
        int mBandIndex;
        QColor mColour;
        UBYTE mFirstType;
        UWORD mMinimum;
        UWORD mMaximum;
    };
    // Mode 3 picks the same band as mode 9. Neighbouring ranges overlap: the low band ends at
    // 26007, while the low-mid band already starts at 14420.
    const sRow rows[] = {
        {9, 0, QColor(192, 70, 255), ePEQLowShelf, 10699, 26007},
        {3, 0, QColor(192, 70, 255), ePEQLowShelf, 10699, 26007},
        {10, 1, QColor(50, 190, 190), ePEQBell, 14420, 36707},
        {11, 2, QColor(50, 100, 190), ePEQBell, 32098, 54709},
        {12, 3, QColor(250, 60, 60), ePEQHighShelf, 41314, 56622},
    };
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mMode);
        Make(cSinglePEQWidget::ePEQModes(row.mMode));
        EXPECT_EQ(mWidget->BandIndex(), row.mBandIndex);
        EXPECT_EQ(mWidget->Band()->Colour(), row.mColour);
        EXPECT_EQ(mWidget->GetEQType(), row.mFirstType);
        EXPECT_EQ(mWidget->GetGraph()->MinimumWord(), row.mMinimum);
        EXPECT_EQ(mWidget->GetGraph()->MaximumWord(), row.mMaximum);
        EXPECT_FALSE(mWidget->isEnabled());
        mWidget.reset();
        // The full range takes the low band's minimum and the high band's maximum, whatever the
        // mode.
        Make(cSinglePEQWidget::ePEQModes(row.mMode), true);
        EXPECT_EQ(mWidget->GetGraph()->MinimumWord(), 10699) << "full range";
        EXPECT_EQ(mWidget->GetGraph()->MaximumWord(), 56622);
        mWidget.reset();
    }
    cTraceCapture trace;
    Make(cSinglePEQWidget::eLowBand);
    // Asks for another band, so index 0 afterwards shows that the band of the first Init stayed.
    mWidget->Init("Again", cSinglePEQWidget::eHighBand, false);
    EXPECT_TRUE(trace.Contains("Trying to setup Again on a previously set up cSinglePEQWidget!"));
    EXPECT_EQ(mWidget->BandIndex(), 0);
}

TEST_F(SinglePEQWidget, TheDriverAppliesValuesSendsDragsOnTheTickAndRefusesBadPayloads)
{
    Make(cSinglePEQWidget::eLowMidBand);
    cProbeObject selector("Control Surface Channel Selector Lite", 20);
    // The probe subscribes to each method under the method's own number, so ReceivedWith can be
    // asked by the same constants.
    for (UWORD method : {cSinglePEQWidgetDriver::cGainMethod, cSinglePEQWidgetDriver::cFrequencyMethod,
                         cSinglePEQWidgetDriver::cWidthMethod, cSinglePEQWidgetDriver::cFrequencyRangeMethod})
        Subscribe(*mWidget->GetDriver(), selector, method, method);
    SendWord(cSinglePEQWidgetDriver::cGainMethod, GainToUWORD(6 * 256));
    SendWord(cSinglePEQWidgetDriver::cFrequencyMethod, 30000);
    SendWord(cSinglePEQWidgetDriver::cWidthMethod, 0x0800);
    SendByte(cSinglePEQWidgetDriver::cBandBypassMethod, 1);
    SendByte(cSinglePEQWidgetDriver::cBypassMethod, 1);
    EXPECT_EQ(mWidget->GetGraphGain(), 6 * 256);
    EXPECT_EQ(mWidget->GetGraphFreq(), 30000);
    EXPECT_EQ(mWidget->GetGraphQ(), 0x0800);
    EXPECT_EQ(mWidget->GetBandBypass(), 1);
    EXPECT_TRUE(mWidget->IsBypassed());
    selector.ClearReceived();
    // A value set by a message must not count as a local change. If the tick sent it back, two
    // ends that follow each other could go on answering.
    Tick();
    EXPECT_TRUE(selector.Received().empty()) << "values from the network go back nowhere";

    mWidget->SetGain(-3 * 256);
    Tick();
    const auto gains = selector.ReceivedWith(cSinglePEQWidgetDriver::cGainMethod);
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].GetDataBufferUWORD(0), GainToUWORD(-3 * 256));

    cTraceCapture trace;
    // One byte where a word is needed and, in the next line, three where a range needs two words.
    // Both are refused: the gain stays at the -3 dB set above.
    Send(mDriver, cSinglePEQWidgetDriver::cGainMethod, {0x80});
    Send(mDriver, cSinglePEQWidgetDriver::cFrequencyRangeMethod, {0x40, 0, 0x50});
    Send(mDriver, cSinglePEQWidgetDriver::cConstantQMethod, {1});
    Send(mDriver, cSinglePEQWidgetDriver::cQRangesMethod, {1});
    EXPECT_EQ(mWidget->GetGraphGain(), -3 * 256);
    EXPECT_TRUE(trace.Contains("PEQ Graph Driver ConstQ. Handling NYI"));
    EXPECT_TRUE(trace.Contains("PEQ Graph Driver QRanges. Handling NYI"));
    EXPECT_GE(trace.CountPrinted("ERROR"), 4);

    // A range arrives on the GUI thread; what ReSend sends stays the cache.
    Send(mDriver, cSinglePEQWidgetDriver::cFrequencyRangeMethod, {0x29, 0xCB, 0xDD, 0x2E});
    Settle();
    // The four bytes are two words, the lower end first: 0x29CB is 10699 and 0xDD2E is 56622.
    EXPECT_EQ(mWidget->GetGraph()->MinimumWord(), 10699);
    EXPECT_EQ(mWidget->GetGraph()->MaximumWord(), 56622);
    selector.ClearReceived();
    mWidget->GetDriver()->ReSend();
    Pump();
    const auto ranges = selector.ReceivedWith(cSinglePEQWidgetDriver::cFrequencyRangeMethod);
    ASSERT_EQ(ranges.size(), 1u);
    // 14420 to 36707 is the low-mid band's range from Init: the range that arrived changed the
    // graph but not what the driver sends. The second word starts at byte 2.
    EXPECT_EQ(ranges[0].GetDataBufferUWORD(0), 14420);
    EXPECT_EQ(ranges[0].GetDataBufferUWORD(2), 36707);

    // An empty range would divide by zero: refused, the range kept.
    Send(mDriver, cSinglePEQWidgetDriver::cFrequencyRangeMethod, {0x75, 0x30, 0x75, 0x30});
    Settle();
    EXPECT_TRUE(trace.Contains("frequency range 30000 to 30000 refused"));
    EXPECT_EQ(mWidget->GetFreqRangeMin(), 10699);
    EXPECT_EQ(mWidget->GetFreqRangeMax(), 56622);
}

TEST_F(SinglePEQWidget, LabelsKeepInsideTheEdgesAndTakeTheirSideOfZeroDecibels)
{
    for (double scale : {1.0, 1.5})
    {
        SCOPED_TRACE(scale);
        // The full range is used so that 10699 and 56622, set below, fall on the two edges of the
        // graph.
        Make(cSinglePEQWidget::eLowMidBand, true, scale);
        // Changes made in the quiet time after Init would move the labels but not show them.
        WaitQuiet();
        const int W = mWidget->width();
        const int y0 = int(mWidget->GetGraph()->YOrigin());
        mWidget->SetGain(0);
        mWidget->SetFreq(10699);
        Settle();
        EXPECT_EQ(FrequencyBox().left(), 2) << "left edge";
        EXPECT_EQ(GainBox().left(), 4);
        // A gain of exactly 0 is treated like a cut: the frequency goes above the line and the
        // gain below the point, so the two do not cover each other.
        EXPECT_EQ(FrequencyBox().bottom(), y0) << "0 dB: the frequency above the line";
        const int pointY = int(mWidget->GetGraphPosFromGain(0.0));
        EXPECT_EQ(GainBox().top(), pointY) << "and the gain below the point";

        mWidget->SetFreq(56622);
        mWidget->SetGain(6 * 256);
        Settle();
        // QRect::right is the last column inside the box. At W - 3 two columns stay free, as many
        // as at the left edge, where the box starts at 2; the gain label likewise keeps 4 on both
        // sides.
        EXPECT_EQ(FrequencyBox().right(), W - 3) << "right edge";
        EXPECT_EQ(GainBox().right(), W - 5);
        EXPECT_EQ(GainBox().bottom(), int(mWidget->GetGraphPosFromGain(6.0))) << "above the point";
        EXPECT_EQ(FrequencyBox().top(), y0) << "above 0 dB: the frequency below the line";

        // The lowest gain a band takes. The label belongs below the point, where little room is
        // left, so only its staying inside the widget is checked, not its exact place.
        mWidget->SetGain(-15 * 256);
        Settle();
        EXPECT_EQ(FrequencyBox().bottom(), y0);
        EXPECT_LE(GainBox().bottom(), mWidget->height() - 2);

        // With a boost a bell has its frequency below the line. The low-pass ignores the gain and
        // puts it above, so the check can tell the two rules apart.
        mWidget->SetGain(6 * 256);
        mWidget->SetEQType(ePEQLowPass);
        Settle();
        EXPECT_TRUE(mWidget->GainLabel()->Label()->isHidden()) << "a low-pass has no gain";
        EXPECT_EQ(FrequencyBox().bottom(), y0) << "above the line whatever the side";
        mWidget->SetEQType(ePEQBell);
        Settle();
        EXPECT_FALSE(mWidget->GainLabel()->Label()->isHidden());

        // The fades are finished before painting, as the picture would otherwise catch the labels
        // half transparent.
        Finish(mWidget->FrequencyLabel());
        Finish(mWidget->GainLabel());
        const QImage picture = EQViewsTest::Picture(*mWidget);
        EXPECT_TRUE(Gallery::HasContent(picture));
        EXPECT_TRUE(EQViewsTest::SaveToGallery(picture, QStringLiteral("SinglePEQ_%1").arg(scale)));
        mWidget.reset();
    }
}

TEST_F(SinglePEQWidget, LabelsFadeInOnAChangeOutTwoSecondsLaterAndStayOutAfterAChannelChange)
{
    Make(cSinglePEQWidget::eLowMidBand);
    cFadingValueLabel* frequency = mWidget->FrequencyLabel();
    EXPECT_EQ(frequency->Opacity(), 0.0) << "invisible at first";
    EXPECT_TRUE(mWidget->ChannelChangeTimerRunning()) << "Init counts as a channel change";
    WaitQuiet();

    mWidget->SetFreq(25000);
    Settle();
    EXPECT_EQ(frequency->Animation()->duration(), 500);
    EXPECT_EQ(frequency->Animation()->endValue().toDouble(), 1.0);
    EXPECT_TRUE(frequency->HideTimer()->isActive());
    EXPECT_EQ(frequency->HideTimer()->interval(), 2000);
    Finish(frequency);
    EXPECT_EQ(frequency->Opacity(), 1.0);
    // Stopped so that it cannot interfere while the test starts the fade-out itself, without
    // waiting for the two seconds to pass.
    frequency->HideTimer()->stop();
    mWidget->HideFrequencyValue();
    EXPECT_EQ(frequency->Animation()->duration(), 1000);
    Finish(frequency);
    EXPECT_EQ(frequency->Opacity(), 0.0);

    // Shows the label once more, so that the channel change has something to hide.
    mWidget->SetFreq(26000);
    Settle();
    Finish(frequency);
    mWidget->ChangeChannel(nullptr);
    Finish(frequency);
    EXPECT_EQ(frequency->Opacity(), 0.0) << "hidden at once";
    EXPECT_FALSE(frequency->HideTimer()->isActive());
    const QRect before = FrequencyBox();
    // Falls into the quiet time that ChangeChannel has just started: the label takes its new place
    // unseen, ready for the next change that may show it.
    mWidget->SetFreq(30000);
    Settle();
    EXPECT_NE(FrequencyBox(), before) << "moved";
    EXPECT_NE(frequency->Animation()->state(), QAbstractAnimation::Running) << "but not shown";
    EXPECT_EQ(frequency->Opacity(), 0.0);

    // With this flag a channel change does the opposite and shows both labels, the gain's too,
    // although no gain was set in this test.
    mWidget->mShowValuesOnChannelChange = true;
    mWidget->ChangeChannel(nullptr);
    Finish(frequency);
    Finish(mWidget->GainLabel());
    EXPECT_EQ(frequency->Opacity(), 1.0);
    EXPECT_EQ(mWidget->GainLabel()->Opacity(), 1.0);
}

TEST_F(SinglePEQWidget, BypassPaintsTheCurveGrey)
{
    Make(cSinglePEQWidget::eHighBand);
    // The high band begins as a high shelf. As a bell it has a peak, so the sampled point can be
    // put right under it.
    mWidget->SetEQType(ePEQBell);
    mWidget->SetFreq(50000);
    mWidget->SetQ(0x0400);
    mWidget->SetGain(12 * 256);
    Settle();
    const int x = int(mWidget->GetGraphPosFromFreq(50000));
    // Six pixels above the 0 dB line, at the bell's centre frequency, lies inside the filled area
    // between the line and the curve, clear of both.
    const int y = int(mWidget->GetGraph()->YOrigin()) - 6;
    const QColor fill = cDrawingUtility::TransformColour(QColor(250, 60, 60), 0, 0, -60, 0);
    QImage picture = EQViewsTest::Picture(*mWidget);
    EXPECT_TRUE(EQViewsTest::PixelNear(picture, x, y, fill, 4));
    SendByte(cSinglePEQWidgetDriver::cBypassMethod, 1);
    Settle();
    picture = EQViewsTest::Picture(*mWidget);
    EXPECT_FALSE(EQViewsTest::PixelNear(picture, x, y, fill, 4));
    EXPECT_TRUE(EQViewsTest::SaveToGallery(picture, QStringLiteral("SinglePEQBypassed_1")));
    // The overall bypass is lifted before the band's own is set, so the grey below can only come
    // from the band. The variable picture still holds the bypassed painting and serves as the
    // reference.
    SendByte(cSinglePEQWidgetDriver::cBypassMethod, 0);
    mWidget->SetBandBypass(1);
    Settle();
    const QColor grey = EQViewsTest::Picture(*mWidget).pixelColor(x, y);
    EXPECT_EQ(grey, picture.pixelColor(x, y)) << "a band bypass greys it alike";
    mWidget->SetBandBypass(0);
    Settle();
    EXPECT_TRUE(EQViewsTest::PixelNear(EQViewsTest::Picture(*mWidget), x, y, fill, 4));
}

// The driver's parameters by number, the labels' drivers, each mode's list
// of types and gain ranges, and the fixed drawing colours.
TEST_F(SinglePEQWidget, ItsMethodsTypesRangesAndColoursAreTheTabledOnes)
{
    struct sMode
    {
        int mMode;
        std::vector<int> mTypes;
    };
    const sMode modes[] = {{9, {1, 0, 4}}, {10, {0}}, {11, {0}}, {12, {2, 0, 3}}};
    for (const sMode& m : modes)
    {
        SCOPED_TRACE(m.mMode);
        Make(cSinglePEQWidget::ePEQModes(m.mMode));
        std::vector<int> types;
        // One reading more than there are types, to see the list wrap: {1, 0, 4} must read 1, 0,
        // 4, 1, and a single type must follow itself.
        for (std::size_t t = 0; t <= m.mTypes.size(); ++t)
        {
            types.push_back(mWidget->Band()->EQType());
            mWidget->Band()->IncrementEQType();
        }
        std::vector<int> cycle = m.mTypes;
        cycle.push_back(m.mTypes.front());
        EXPECT_EQ(types, cycle);
        EXPECT_EQ(mWidget->Band()->MinimumGain(), -15.0);
        EXPECT_EQ(mWidget->Band()->MaximumGain(), 15.0);
        // The graph shows 5 dB more than a band can reach on either side, so a band's point at its
        // limit stays off the edge.
        EXPECT_EQ(mWidget->GetGraph()->MinimumGain(), -20);
        EXPECT_EQ(mWidget->GetGraph()->MaximumGain(), 20);
        mWidget.reset();
    }

    Make(cSinglePEQWidget::eHighBand);
    struct sLabel
    {
        cFadingValueLabel* mLabel;
        const char* mName;
        UWORD mLower, mUpper;
    };
    // The gain limits are the band's 15 dB either way as words: 15 x 256 = 3840 on each side of
    // 0x8000, which is 32768, so 28928 and 36608.
    const sLabel labels[] = {
        {mWidget->FrequencyLabel(), "South View 1 PEQ Graph Widget_Freq_Value", 10699, 56622},
        {mWidget->GainLabel(), "South View 1 PEQ Graph Widget_Gain_Value", 28928, 36608},
    };
    for (const sLabel& label : labels)
    {
        SCOPED_TRACE(label.mName);
        EXPECT_EQ(std::string(label.mLabel->Wrapper()->GetAudioObject()->GetName()), label.mName);
        EXPECT_EQ(label.mLabel->Wrapper()->GetControllerRangeLower(), label.mLower);
        EXPECT_EQ(label.mLabel->Wrapper()->GetControllerRangeUpper(), label.mUpper);
    }

    // What arrives on each method number, and what goes out on which.
    cProbeObject selector("Control Surface Channel Selector Lite", 20);
    // The numbers are written out instead of using the driver's constants, so renumbering a
    // parameter makes this test fail. 4099, the overall bypass, is not subscribed to; here it only
    // arrives.
    for (UWORD method : {4102, 4103, 4104, 4105, 4107, 4108})
        Subscribe(*mWidget->GetDriver(), selector, method, method);
    SendWord(4102, GainToUWORD(5 * 256));
    SendWord(4103, 45000);
    SendWord(4104, 0x0600);
    SendByte(4105, ePEQBell);
    SendByte(4107, 1);
    SendByte(4099, 1);
    Send(mDriver, 4108, {0x29, 0xCB, 0xDD, 0x2E}); // 10699 to 56622
    Settle();
    EXPECT_EQ(mWidget->GetGraphGain(), 5 * 256);
    EXPECT_EQ(mWidget->GetGraphFreq(), 45000);
    EXPECT_EQ(mWidget->GetGraphQ(), 0x0600);
    EXPECT_EQ(mWidget->GetEQType(), ePEQBell);
    EXPECT_EQ(mWidget->GetBandBypass(), 1);
    EXPECT_TRUE(mWidget->IsBypassed());
    EXPECT_EQ(mWidget->GetGraph()->MinimumWord(), 10699);
    {
        cTraceCapture trace;
        Send(mDriver, 4106, {1});
        Send(mDriver, 4109, {1});
        EXPECT_TRUE(trace.Contains("PEQ Graph Driver ConstQ. Handling NYI"));
        EXPECT_TRUE(trace.Contains("PEQ Graph Driver QRanges. Handling NYI"));
    }
    selector.ClearReceived();
    // Each new value differs from the one just received, so each counts as a change, and one tick
    // carries all five.
    mWidget->SetGain(-2 * 256);
    mWidget->SetFreq(50000);
    mWidget->SetQ(0x0700);
    mWidget->SetEQType(ePEQLowPass);
    mWidget->SetBandBypass(0);
    Tick();
    struct sSent
    {
        UWORD mMethod;
        UWORD mValue; // a byte's value for the one-byte parameters
    };
    const sSent sent[] = {
        {4102, GainToUWORD(-2 * 256)}, {4103, 50000}, {4104, 0x0700}, {4105, ePEQLowPass}, {4107, 0},
    };
    for (const sSent& out : sent)
    {
        const auto messages = selector.ReceivedWith(out.mMethod);
        ASSERT_EQ(messages.size(), 1u) << out.mMethod;
        // Type and band bypass are one byte long, the other three are words, so the buffer has to
        // be read in the matching width.
        const UWORD value = out.mMethod == 4105 || out.mMethod == 4107 ? messages[0].GetDataBufferUBYTE(0)
                                                                       : messages[0].GetDataBufferUWORD(0);
        EXPECT_EQ(value, out.mValue) << out.mMethod;
    }
    EXPECT_TRUE(selector.ReceivedWith(4108).empty()) << "the range goes out only by ReSend";

    // Bypassed: the grey fill over the dark background; in: the band's
    // colour darkened by 60 in value.
    SendByte(4099, 0);
    SendByte(4107, 0);
    mWidget->SetEQType(ePEQBell);
    mWidget->SetFreq(50000);
    mWidget->SetQ(0x0400);
    mWidget->SetGain(12 * 256);
    Settle();
    const QColor window = mWidget->palette().color(QPalette::Window);
    // The graph paints a nearly opaque black over the window colour. The expected colours are
    // mixed the same way, since the picture holds the result and not the layers.
    const QColor background = ColourProbe::Over(QColor(0, 0, 0, 225), window);
    const int x = int(mWidget->GetGraphPosFromFreq(50000));
    const int y = int(mWidget->GetGraph()->YOrigin()) - 6;
    QImage picture = EQViewsTest::Picture(*mWidget);
    // The value drops from 250 to 190 while hue and saturation stay, so the other two channels
    // shrink in proportion: 60 x 190 / 250 = 45.6, rounded to 46.
    EXPECT_TRUE(EQViewsTest::PixelNear(picture, x, y, QColor(190, 46, 46), 2));
    EXPECT_TRUE(EQViewsTest::PixelNear(picture, mWidget->width() / 2 - 80, 10, background, 2));
    SendByte(4099, 1);
    Settle();
    picture = EQViewsTest::Picture(*mWidget);
    // The bypass grey is translucent, so it is mixed over the background computed above, which
    // already includes the window.
    EXPECT_TRUE(EQViewsTest::PixelNear(picture, x, y, ColourProbe::Over(QColor(82, 87, 92, 150), background), 1))
        << "over " << ColourProbe::Describe(background);
}

// The counterpart of the single graph's fixture for a graph with four bands. It is driven by
// direct calls, and its quiet time is ended by hand instead of waited for.
class LabelledPEQWidget : public EQViewsTest::cEQViewsFixture
{
protected:
    void TearDown() override
    {
        mGraph.reset();
        EQViewsTest::cEQViewsFixture::TearDown();
    }
    void Make()
    {
        mGraph = std::make_unique<cLabelledPEQWidget>(nullptr, nullptr, nullptr);
        mGraph->resize(500, 200);
        mGraph->InitLabelled("South View 1 Combined PEQ Graph Widget", 0, cParametricWidget::ePEQModeFourBands);
        mGraph->show();
        Settle();
    }
    void EndInhibit()
    {
        // Ends the quiet time by calling its timeout method directly, so no real time has to pass.
        mGraph->InhibitTimeout();
        Settle();
    }
    QRect Box(int band, bool frequency) const
    {
        cGainFreqValueWidgetPair* pair = mGraph->Pairs()[band];
        return (frequency ? pair->FrequencyLabel() : pair->GainLabel())->Label()->geometry();
    }

    std::unique_ptr<cLabelledPEQWidget> mGraph;
};

TEST_F(LabelledPEQWidget, FourBandsHaveFourPairsNamedByBand)
{
    Make();
    ASSERT_EQ(mGraph->Pairs().size(), 4);
    // Each band's colour at 80 % of its value.
    const QColor labelColours[4] = {QColor(154, 56, 204), QColor(40, 152, 152), QColor(40, 80, 152),
                                    QColor(200, 48, 48)};
    for (int band = 0; band < 4; ++band)
    {
        cGainFreqValueWidgetPair* pair = mGraph->Pairs()[band];
        // For the first band 80 % of 192, 70, 255 is 153.6, 56, 204; the tolerance of 1 leaves
        // room for either way of rounding.
        const QColor colour = pair->LabelColour();
        EXPECT_TRUE(ColourProbe::Near(colour, labelColours[band], 1))
            << "band " << band << ": " << ColourProbe::Describe(colour);
        EXPECT_EQ(pair->FrequencyLabel()->Wrapper()->GetControllerRangeLower(), 10699);
        EXPECT_EQ(pair->FrequencyLabel()->Wrapper()->GetControllerRangeUpper(), 56622);
        EXPECT_EQ(pair->GainLabel()->Wrapper()->GetControllerRangeLower(), 28928);
        EXPECT_EQ(pair->GainLabel()->Wrapper()->GetControllerRangeUpper(), 36608);
        EXPECT_EQ(pair->Band(), band);
        const std::string suffix = " " + std::to_string(band);
        EXPECT_EQ(std::string(pair->FrequencyLabel()->Wrapper()->GetAudioObject()->GetName()),
                  "South View 1 Combined PEQ Graph Widget_Freq_Value" + suffix);
        EXPECT_EQ(std::string(pair->GainLabel()->Wrapper()->GetAudioObject()->GetName()),
                  "South View 1 Combined PEQ Graph Widget_Gain_Value" + suffix);
    }
    for (cGainFreqValueWidgetPair* pair : mGraph->Pairs())
        EXPECT_TRUE(pair->IsInhibited()) << "Init counts as a channel change";
    EXPECT_TRUE(mGraph->IsInhibitTimerRunning());
}

// Each pair's labels follow its band's frequency (4138 + 5 x band) and gain
// (4139 + 5 x band) of the named object.
TEST_F(LabelledPEQWidget, LinkBindsEachPairToItsBandsFrequencyAndGain)
{
    Make();
    // Has to exist before Link is called, or the commands would go by unrecorded.
    cLinkCommandRecorder links;
    mGraph->Link(mGraph->SelectorBands("Control Surface Channel Selector Lite"));
    const std::vector<std::string> lines = links.Lines();
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    const auto linked = [&](int parameter, const std::string& label) {
        // For band 0's frequency the line must begin with the object's name and "0x102A -> ", as
        // 4138 is 0x102A. The space at the end closes the label's name, so band 1 could not match
        // a longer number that starts with 1.
        const std::string start = "Control Surface Channel Selector Lite 0x" +
                                  QString::number(parameter, 16).toUpper().toStdString() + " -> " + label + " ";
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    };
    for (int band = 0; band < 4; ++band)
    {
        const std::string name = "South View 1 Combined PEQ Graph Widget";
        EXPECT_TRUE(linked(4138 + 5 * band, name + "_Freq_Value " + std::to_string(band))) << band << "\n" << all;
        EXPECT_TRUE(linked(4139 + 5 * band, name + "_Gain_Value " + std::to_string(band))) << band << "\n" << all;
    }
}

TEST_F(LabelledPEQWidget, AChangeMovesOnlyItsBandsLabelsAndATypeWithoutGainLosesItsGainLabel)
{
    Make();
    // Without this the changes below would fall into the quiet time after Init, and the fade
    // checked at the end would never start.
    EndInhibit();
    // The bands are spread over 20000, 28000, 36000 and 44000, each with a cut of 3 dB, so moving
    // band 2 to 40000 gives it a new place without changing its side of the line.
    for (int band = 0; band < 4; ++band)
    {
        mGraph->SetFreq(UBYTE(band), UWORD(20000 + 8000 * band));
        mGraph->SetGain(UBYTE(band), GAIN(-3 * 256));
    }
    Settle();
    QRect before[4];
    for (int band = 0; band < 4; ++band)
        before[band] = Box(band, true);
    mGraph->SetFreq(2, 40000);
    Settle();
    for (int band = 0; band < 4; ++band)
        if (band == 2)
            EXPECT_NE(Box(band, true), before[band]);
        else
            EXPECT_EQ(Box(band, true), before[band]) << "band " << band;
    const int y0 = int(mGraph->GetGraph()->YOrigin());
    // QRect::bottom is the last row inside the box, hence the + 1. The box ends one pixel short of
    // the 0 dB line and, after the boost below, starts one pixel past it.
    EXPECT_EQ(Box(2, true).bottom() + 1, int(mGraph->GetGraph()->YOrigin() - 1)) << "gain below 0: above the line";

    mGraph->SetGain(2, GAIN(6 * 256));
    Settle();
    EXPECT_EQ(Box(2, true).top(), int(mGraph->GetGraph()->YOrigin() + 1)) << "gain above 0: below the line";
    mGraph->SetEQType(3, ePEQLowPass);
    Settle();
    EXPECT_TRUE(mGraph->Pairs()[3]->GainLabel()->Label()->isHidden());
    EXPECT_LT(Box(3, true).bottom(), y0);
    Finish(mGraph->Pairs()[2]->FrequencyLabel());
    EXPECT_EQ(mGraph->Pairs()[2]->FrequencyLabel()->Opacity(), 1.0);
    const QImage picture = EQViewsTest::Picture(*mGraph);
    EXPECT_TRUE(Gallery::HasContent(picture));
    EXPECT_TRUE(EQViewsTest::SaveToGallery(picture, QStringLiteral("LabelledPEQ_1")));
}

TEST_F(LabelledPEQWidget, AChannelChangeHidesEveryLabelOrShowsThemAll)
{
    Make();
    EndInhibit();
    mGraph->SetFreq(1, 30000);
    Settle();
    Finish(mGraph->Pairs()[1]->FrequencyLabel());
    EXPECT_EQ(mGraph->Pairs()[1]->FrequencyLabel()->Opacity(), 1.0);

    mGraph->ChangeChannel(nullptr);
    for (cGainFreqValueWidgetPair* pair : mGraph->Pairs())
    {
        Finish(pair->FrequencyLabel());
        Finish(pair->GainLabel());
        EXPECT_EQ(pair->FrequencyLabel()->Opacity(), 0.0);
        EXPECT_TRUE(pair->IsInhibited());
    }
    // The value does change here; only the showing is held back until the quiet time ends.
    mGraph->SetFreq(1, 31000);
    Settle();
    EXPECT_NE(mGraph->Pairs()[1]->FrequencyLabel()->Animation()->state(), QAbstractAnimation::Running)
        << "nothing shown within the quiet time";
    EndInhibit();
    mGraph->SetFreq(1, 32000);
    Settle();
    Finish(mGraph->Pairs()[1]->FrequencyLabel());
    EXPECT_EQ(mGraph->Pairs()[1]->FrequencyLabel()->Opacity(), 1.0);

    // All the labels now fade in, also those of bands on which nothing was set, and the hide timer
    // runs so that they do not stay for good.
    mGraph->mShowValuesOnChannelChange = true;
    mGraph->ChangeChannel(nullptr);
    for (cGainFreqValueWidgetPair* pair : mGraph->Pairs())
    {
        Finish(pair->FrequencyLabel());
        Finish(pair->GainLabel());
        EXPECT_EQ(pair->FrequencyLabel()->Opacity(), 1.0);
        EXPECT_EQ(pair->GainLabel()->Opacity(), 1.0);
        EXPECT_TRUE(pair->FrequencyLabel()->HideTimer()->isActive()) << "for two seconds";
    }
}
} // namespace PEQPanelTests
