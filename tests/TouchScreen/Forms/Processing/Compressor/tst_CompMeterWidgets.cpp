// The LED strip and threshold meters of the skinned compressor panels: the
// strips' thresholds as tables, connection, inverted LEDs, the threshold
// colours with and without the knee, and levels from another thread; the 76
// model's gain law.

#include "TestSupport/WaitUntil.h"

#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompMeterWidgets.h"
#include "ZEMQtGUIComponents/Graphs/PeakLimiter76Lookup.h"

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The form's tables, written here from the Part.
const short c19[20] = {-32767, -14848, -12288, -9728, -8448, -7168, -6656, -6144, -5888, -5632,
                       -5376,  -5120,  -4864,  -4608, -4352, -4096, -3584, -3072, -2048, -512};
// Twelve LEDs, thirteen entries: entry 0 is the floor of the scale and belongs to no LED, so LED i
// answers to entry i + 1. A level of -2048 equals entry 6 and so reaches six LEDs, 0 to 5.
const short c12[13] = {-32767, -10240, -7680, -5120, -3840, -2560, -2048, -1536, -1280, -1024, -768, -512, -256};

class cStrip
{
public:
    // Inversion is set on each LED before the driver exists, so the states the driver gives at
    // construction already show inverted. The table needs one entry more than count.
    cStrip(int count, const short* table, bool inverted = false)
    {
        for (int i = 0; i < count; ++i)
        {
            mLEDs.push_back(new cLEDWidget(&mParent));
            mLEDs.back()->SetInverted(inverted);
        }
        // Built only after the loop, since push_back may move the vector's storage and leave an
        // earlier data() pointer dangling.
        mDriver = std::make_unique<cCompStripLEDWidgetDriver>(mLEDs.data(), UBYTE(count), table, &mParent);
    }
    // Counts what the LEDs show, after inversion. On an inverted strip this is the number of LEDs
    // the level has not reached.
    int Lit() const
    {
        int lit = 0;
        for (cLEDWidget* led : mLEDs)
            lit += led->GetState() ? 1 : 0;
        return lit;
    }
    // Declared first and so destroyed last: the driver goes while the LEDs still live, then this
    // parent deletes them.
    QWidget mParent;
    std::vector<cLEDWidget*> mLEDs;
    std::unique_ptr<cCompStripLEDWidgetDriver> mDriver;
};

struct sColours
{
    bool mGreen, mOrange, mRed;
};
// Takes the newest emission of each signal. Every spy must hold at least one, as back() on an
// empty spy is undefined.
sColours Last(QSignalSpy& green, QSignalSpy& orange, QSignalSpy& red)
{
    return {green.back()[0].toBool(), orange.back()[0].toBool(), red.back()[0].toBool()};
}
} // namespace

TEST(CompStripLEDWidgetDriver, LightsTheLEDsWhoseThresholdTheLevelReaches)
{
    cStrip strip(19, c19);
    EXPECT_TRUE(strip.mDriver->IsSetupDone());
    EXPECT_EQ(strip.Lit(), 19) << "level 0 from construction lights all";
    struct sCase
    {
        GAIN mLevel;
        int mLit;
    } const cases[] = {{-5120, 11}, {0, 19},    {-32767, 0}, {-14848, 1}, {-14849, 0},
                       {-512, 19},  {-513, 18}, {-4608, 13}, {-4609, 12}};
    // The rows sit on thresholds and one step below them: -14848 lights the first LED and -14849
    // none, -4608 lights 13 and -4609 only 12. GetLEDIndex() is the number of LEDs reached, not
    // the index of the last one.
    for (const sCase& c : cases)
    {
        strip.mDriver->NewMeterValueLog(c.mLevel, 0);
        EXPECT_EQ(strip.mDriver->GetLEDIndex(), c.mLit) << c.mLevel;
        EXPECT_EQ(strip.Lit(), c.mLit) << c.mLevel;
        for (int i = 0; i < 19; ++i)
            ASSERT_EQ(strip.mLEDs[i]->GetState(), i < c.mLit) << "LED " << i << " at " << c.mLevel;
    }
}

TEST(CompStripLEDWidgetDriver, DisconnectingDarkensEveryLED_InvertedOnesShowLit_ReconnectingRestores)
{
    cStrip strip(12, c12, true);
    strip.mDriver->NewMeterValueLog(-2048, 0); // LEDs 0..5 reached: shown dark when inverted
    EXPECT_EQ(strip.mDriver->GetLEDIndex(), 6);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(strip.mLEDs[i]->GetState(), i >= 6) << i;
    strip.mDriver->SetConnected(false);
    EXPECT_EQ(strip.Lit(), 12) << "every LED given false; inverted, every one lit";
    // The level of -2048 is kept while disconnected, so six of the twelve are reached again and
    // the other six show lit.
    strip.mDriver->SetConnected(true);
    EXPECT_EQ(strip.Lit(), 6);
    strip.mDriver->NewMeterValueLog(0, 0);
    EXPECT_EQ(strip.Lit(), 0) << "no gain reduction: every inverted LED dark";

    // No LEDs at all: data() of the empty vector may be null, and the driver must still finish its
    // setup and accept a reconnection.
    cStrip none(0, c12);
    EXPECT_EQ(none.mDriver->GetLEDIndex(), 0);
    EXPECT_TRUE(none.mDriver->IsSetupDone());
    none.mDriver->SetConnected(true);
}

TEST(CompStripLEDWidgetDriver, AnLEDAboutToGoTellsTheWrapper)
{
    cStrip strip(3, c19);
    QSignalSpy going(strip.mDriver.get(), &cMeterWidgetBase::AboutToBeDeleted);
    // Deleting a child also takes it out of its parent's list, so mParent does not delete it
    // again. The pointer is then erased from the vector, where it would dangle.
    delete strip.mLEDs[1];
    strip.mLEDs.erase(strip.mLEDs.begin() + 1);
    EXPECT_GE(going.count(), 1);
    strip.mDriver.reset();
}

// Levels are in 1/256 dB, so 18 dB is 4608 and a threshold of 0 is stored as -4608. Without the
// knee a level equal to that is still green and one step more is red. The knee makes an orange
// band of 1536 (6 dB) each way: -6144 is green, -6143 to -3073 orange, -3072 red.
TEST(CompThresholdMeterWidget, ComparesTheLevelWithTheThresholdLessEighteenDecibels)
{
    cCompThresholdMeterWidget meter(nullptr);
    EXPECT_EQ(meter.size(), QSize(1, 1));
    EXPECT_TRUE(meter.IsSetupDone());
    QSignalSpy green(&meter, &cCompThresholdMeterWidget::GreenLEDState);
    QSignalSpy orange(&meter, &cCompThresholdMeterWidget::OrangeLEDState);
    QSignalSpy red(&meter, &cCompThresholdMeterWidget::RedLEDState);
    meter.SetThreshold(0);
    EXPECT_EQ(meter.GetStoredThreshold(), -4608);
    const GAIN t = -4608;
    struct sCase
    {
        bool mKnee;
        int mLevel;
        sColours mColours;
    } const cases[] = {
        {false, t, {true, false, false}},       {false, t + 1, {false, false, true}},
        {true, t - 1536, {true, false, false}}, {true, t - 1535, {false, true, false}},
        {true, t + 1535, {false, true, false}}, {true, t + 1536, {false, false, true}},
        {false, -32767, {true, false, false}},
    };
    for (const sCase& c : cases)
    {
        meter.SetKnee(c.mKnee ? 1 : 0);
        meter.NewMeterValueLog(GAIN(c.mLevel), 0);
        const sColours shown = Last(green, orange, red);
        EXPECT_EQ(shown.mGreen, c.mColours.mGreen) << c.mLevel << " knee " << c.mKnee;
        EXPECT_EQ(shown.mOrange, c.mColours.mOrange) << c.mLevel << " knee " << c.mKnee;
        EXPECT_EQ(shown.mRed, c.mColours.mRed) << c.mLevel << " knee " << c.mKnee;
    }
    // The same threshold or knee again emits nothing; an unchanged level does.
    meter.SetKnee(1);
    // Counted after the knee went on, because that change may itself emit. A knee of 5 then counts
    // as the same knee, already on.
    const int before = green.count();
    meter.SetThreshold(0);
    meter.SetKnee(5);
    EXPECT_EQ(green.count(), before);
    meter.NewMeterValueLog(meter.GetLevel(), 0);
    EXPECT_EQ(green.count(), before + 1);
    EXPECT_EQ(orange.count(), red.count());
    // Disconnected: all three off, in order.
    meter.SetConnected(false);
    EXPECT_FALSE(green.back()[0].toBool());
    EXPECT_FALSE(orange.back()[0].toBool());
    EXPECT_FALSE(red.back()[0].toBool());
    meter.SetConnected(true);
    EXPECT_TRUE(green.back()[0].toBool() || orange.back()[0].toBool() || red.back()[0].toBool());
}

// Levels arrive on the message pump's thread while the GUI thread moves the
// threshold and the knee; the LEDs, lit through queued connections, end on
// the last level's colours.
TEST(CompThresholdMeterWidget, LevelsFromAnotherThreadReachTheLEDsQueued)
{
    QWidget panel;
    cCompThresholdMeterWidget meter(&panel);
    cLEDWidget greenLED(&panel), orangeLED(&panel), redLED(&panel);
    // These connections are direct when the GUI thread emits and queued when the pump thread does,
    // because Qt compares the emitting thread with the receiver's at each emission.
    QObject::connect(&meter, &cCompThresholdMeterWidget::GreenLEDState, &greenLED,
                     QOverload<bool>::of(&cLEDWidget::SetLED));
    QObject::connect(&meter, &cCompThresholdMeterWidget::OrangeLEDState, &orangeLED,
                     QOverload<bool>::of(&cLEDWidget::SetLED));
    QObject::connect(&meter, &cCompThresholdMeterWidget::RedLEDState, &redLED,
                     QOverload<bool>::of(&cLEDWidget::SetLED));
    QWidget stripParent;
    std::vector<cLEDWidget*> leds;
    for (int i = 0; i < 19; ++i)
        leds.push_back(new cLEDWidget(&stripParent));
    cCompStripLEDWidgetDriver strip(leds.data(), 19, c19, &stripParent);

    // The lambda holds the meter and strip by reference, so the thread must end before they go. It
    // climbs from -9000 to -7001, then leaves -1000 (red against -4608) and -5120 (eleven LEDs) as
    // the last levels.
    std::unique_ptr<QThread> pump(QThread::create([&meter, &strip]() {
        for (int i = 0; i < 2000; ++i)
        {
            meter.NewMeterValueLog(GAIN(-9000 + i), 0);
            strip.NewMeterValueLog(GAIN(-9000 + i), 0);
        }
        meter.NewMeterValueLog(GAIN(-1000), 0);
        strip.NewMeterValueLog(GAIN(-5120), 0);
    }));
    pump->start();
    for (int i = 0; i < 200; ++i)
    {
        meter.SetThreshold(GAIN(i % 2 ? 0 : 512));
        meter.SetKnee(UBYTE(i % 3 == 0));
        // Delivers LED changes queued so far, so they mix with the ones these setters cause
        // directly.
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(pump->wait(cWaitBoundMs));
    // The loop's last pass, i = 199, already left the knee off and the threshold 0. Setting them
    // again emits nothing, so UpdateMeter() is what sends the final colours.
    meter.SetKnee(0);
    meter.SetThreshold(0);
    meter.UpdateMeter();
    EXPECT_TRUE(WaitUntil([&]() { return redLED.GetState() && !greenLED.GetState() && !orangeLED.GetState(); }));
    EXPECT_EQ(strip.GetLEDIndex(), 11);
    int lit = 0;
    for (cLEDWidget* led : leds)
        lit += led->GetState() ? 1 : 0;
    EXPECT_EQ(lit, 11);
}

// The 76 model's input and output law, against the table its rule gives.
TEST(PeakLimiter76Lookup, TheTableFollowsItsRuns_AndEveryWordMapsToItsFirstEntryAtOrAbove)
{
    // The gains are in 1/256 dB and shifted by 0x8000, so 0 dB becomes 0x8000. After three coarse
    // entries the steps shrink from 256 to 128, 96 and 48, then end with four steps of 60 from
    // 4368 to 4608. The runs add up to 3 + 21 + 40 + 32 + 27 + 4 = 127 entries.
    std::vector<UWORD> expected;
    auto add = [&expected](int gain) { expected.push_back(UWORD(gain + 0x8000)); };
    add(-20480);
    add(-16640);
    add(-12800);
    for (int i = 3; i <= 23; ++i)
        add(-10240 + 256 * (i - 3));
    for (int i = 24; i <= 63; ++i)
        add(-4992 + 128 * (i - 24));
    for (int i = 64; i <= 95; ++i)
        add(96 * (i - 63));
    for (int i = 96; i <= 122; ++i)
        add(3120 + 48 * (i - 96));
    for (int gain : {4428, 4488, 4548, 4608})
        add(gain);
    ASSERT_EQ(expected.size(), 127u);
    const cPeakLimiter76Lookup lookup;
    ASSERT_EQ(lookup.GetLastIndex(), 126);
    for (int i = 0; i < 127; ++i)
        ASSERT_EQ(lookup.GetValue(UBYTE(i)), expected[std::size_t(i)]) << i;
    EXPECT_EQ(expected[0], 0x3000);
    EXPECT_EQ(expected[3], 0x5800);
    EXPECT_EQ(expected[63], 0x8000);
    EXPECT_EQ(expected[64], 0x8060);
    EXPECT_EQ(expected[95], 0x8C00);
    EXPECT_EQ(expected[126], 0x9200);
    // Strictly rising entries make the first one at or above a word unique, which the search below
    // relies on.
    for (int i = 1; i < 127; ++i)
        ASSERT_LT(expected[std::size_t(i - 1)], expected[std::size_t(i)]);
    // An int counter, since a 16-bit one would wrap at 0xFFFF and never leave the loop.
    for (int word = 0; word <= 0xFFFF; ++word)
    {
        // Words above the last entry, 0x9200, find no match and stay on 126. As for the others,
        // 0x8000 gives 63 and 0x8001 gives 64.
        int linear = 126;
        for (int i = 0; i < 127; ++i)
            if (expected[std::size_t(i)] >= word)
            {
                linear = i;
                break;
            }
        ASSERT_EQ(lookup.GetIndex(UWORD(word)), linear) << word;
    }
}
