#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace
{
using WidgetTest::Settle;

// Googletest builds a new fixture for each test, so the list of requests in mProject starts empty
// every time.
class MeterWidgetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The factory is a singleton that would outlive the test. Deleting it stops pixmaps cached
        // by an earlier test from answering without a new request, which Asked would then miss.
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = &mProject;
    }
    void TearDown() override
    {
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
    }
    // Whether the factory was asked, among the requests from the index since on.
    bool Asked(const std::string& operation, const QString& style, size_t since = 0) const
    {
        // Works on a copy of the list. Operation and style must both match exactly, down to a
        // trailing space, and an index at or past the end gives false.
        const std::vector<WidgetTest::sGraphicsRequest> requests = mProject.Requests();
        for (size_t i = since; i < requests.size(); ++i)
            if (requests[i].mOperation == operation && requests[i].mStyle == style)
                return true;
        return false;
    }
    WidgetTest::cStandInGraphicsFactory mProject;
};

TEST_F(MeterWidgetTest, LinearScaleAndLayout)
{
    cMeterWidget meter(nullptr);
    meter.resize(10, 200);
    // With a border of 1 on either side, the 200 pixels of height leave 198 for the range of
    // 12288.
    meter.Init(-12288, 0, cMeterWidget::METER_STYLE_DEFAULT, nullptr, 0);
    EXPECT_EQ(meter.GetBorder(), 1);
    EXPECT_EQ(meter.GetInnerMeter()->geometry(), QRect(1, 1, 8, 198));
    EXPECT_EQ(meter.GetMaxPixels(), 198);
    EXPECT_FALSE(meter.UseDisplayValueNoBallistics());
    // The level is linear in the gain: -6144 is the middle of the range and gives 198 / 2 = 99.
    // Gains below the minimum stay at 0 and gains above the maximum stay at 198.
    const std::pair<GAIN, int> cases[] = {{-6144, 99}, {-12288, 0}, {-32767, 0}, {0, 198}, {1000, 198}};
    for (const auto& c : cases)
    {
        meter.NewMeterValueLog(c.first, c.first);
        EXPECT_EQ(meter.GetInnerMeter()->GetLevel(), c.second) << c.first;
    }
    // The property holds the last gain as it was given, 1000, although the bar stopped at its full
    // 198 pixels.
    EXPECT_EQ(meter.property("MeterLevel").toInt(), 1000);
}

// A gain-reduction meter lights from the top down as the gain falls: before
// any value it shows no reduction (nothing lit), the ordinary meter nothing
// either; the first values light them as they say.
TEST_F(MeterWidgetTest, InvertedMetersRestAtNoReduction)
{
    struct sCase
    {
        cMeterWidget::eMeterStyle mStyle;
        // For the four gain-reduction looks this is the whole inner length, 198 with a border and
        // 200 without, since a full level means no reduction there.
        int mRestPixels;
    };
    const sCase cases[] = {
        {cMeterWidget::METER_STYLE_GR, 198},           {cMeterWidget::METER_STYLE_GR_OFFSET, 200},
        {cMeterWidget::METER_STYLE_RED_INVERTED, 200}, {cMeterWidget::METER_STYLE_TINY_GR, 198},
        {cMeterWidget::METER_STYLE_DEFAULT, 0},
    };
    for (const sCase& c : cases)
    {
        cMeterWidget meter(nullptr);
        meter.resize(10, 200);
        meter.Init(-6400, 0, c.mStyle, nullptr, 4608);
        meter.SetConnected(true);
        EXPECT_EQ(meter.GetInnerMeter()->GetLevel(), c.mRestPixels) << c.mStyle;
        EXPECT_EQ(meter.GetInnerMeter()->GetPeak(), c.mRestPixels) << c.mStyle;
        // Full reduction, then none again.
        meter.NewMeterValueLog(-6400, -6400);
        // The offset of 4608 given to Init does not move the level: -6400 is still pixel 0, and a
        // gain of 0 still fills the whole length.
        EXPECT_EQ(meter.GetInnerMeter()->GetLevel(), 0) << c.mStyle;
        meter.NewMeterValueLog(0, 0);
        EXPECT_EQ(meter.GetInnerMeter()->GetLevel(), meter.GetMaxPixels()) << c.mStyle;
        // Set up again later, the meter keeps the value it was given.
        meter.NewMeterValueLog(-3200, -3200);
        // A second Init must not put the meter back to its rest position. The gain -3200 is half
        // of the range, so 99 of 198 or 100 of 200 pixels remain.
        meter.Init(-6400, 0, c.mStyle, nullptr, 4608);
        EXPECT_EQ(meter.GetInnerMeter()->GetLevel(), meter.GetMaxPixels() / 2) << c.mStyle;
    }
}

TEST_F(MeterWidgetTest, SteppedLevels)
{
    // The level moves by whole steps as thresholds are reached. A gain of -2000 passes -3072 but
    // not -1536, so one step of 30 pixels is lit. A gain of 0 reaches the last threshold and
    // lights all 92, which is three times 30 plus 2.
    static const GAIN thresholds[] = {-3072, -1536, 0};
    cMeterWidget meter(nullptr);
    meter.resize(10, 92);
    meter.Init(-12288, 0, cMeterWidget::METER_STYLE_GREEN, nullptr, 0); // no border: 92 long
    meter.SetStepped(3, thresholds, cBasicMeterWidget::VERTICAL);
    meter.NewMeterValueLog(-2000, -2000);
    EXPECT_EQ(meter.GetInnerMeter()->GetLevel(), 30);
    meter.NewMeterValueLog(0, 0);
    EXPECT_EQ(meter.GetInnerMeter()->GetLevel(), 92);
    // The two arguments differ here: the first lies below the lowest threshold and alone decides
    // GetLevel, so the 0 in second place lights nothing.
    meter.NewMeterValueLog(-4000, 0);
    EXPECT_EQ(meter.GetInnerMeter()->GetLevel(), 0);
}

TEST_F(MeterWidgetTest, StyleStringsOnTheFactory)
{
    cMeterWidget mono(nullptr);
    mono.resize(10, 200);
    mono.Init(-12288, 0, cMeterWidget::METER_STYLE_DEFAULT, nullptr, 4608);
    // The scale offset is added to both ends: -12288 + 4608 = -7680 and 0 + 4608 = 4608. The
    // trailing space belongs to the text, because the state and scale name are appended straight
    // after it.
    const QString range = QStringLiteral("METER_STYLE_DEFAULT Mono Min:**-7680** Max:**4608** ");
    EXPECT_TRUE(Asked("GetMeterBorderedBackground", "METER_STYLE_DEFAULT"));
    EXPECT_TRUE(Asked("GetScaledMeter", range + "ACTIVE_LINE_SCALE"));
    EXPECT_TRUE(Asked("GetScaledMeter", range + "INACTIVE_LINE_SCALE"));
    mono.ShowScaleNumbers(true);
    // The repeated call covers switching on what is already on; the numerical scale must still
    // have been requested.
    mono.ShowScaleNumbers(true);
    Settle();
    EXPECT_TRUE(Asked("GetScaledMeter", range + "ACTIVE_NUMERICAL_SCALE"));
    // Without the overlay the meter asks for a plain gradient, so the operation changes and the
    // style ends in ACTIVE with no scale name.
    mono.DisableOverlay(true);
    Settle();
    EXPECT_TRUE(Asked("GetMeterGradient", range + "ACTIVE"));

    cMeterWidget grey(nullptr);
    grey.resize(10, 200);
    grey.Init(-12288, 0, cMeterWidget::METER_STYLE_GR, nullptr, 4608);
    // A false display state turns GR_METER into GREY_GR_METER. The range stays at -12288 to 0
    // despite the offset of 4608, since this style leaves the offset out.
    grey.SetDisplayStateToggle(false);
    Settle();
    EXPECT_TRUE(Asked("GetMeterBorderedBackground", "GREY_GR_METER"));
    EXPECT_TRUE(Asked("GetScaledMeter", "GREY_GR_METER Mono Min:**-12288** Max:**0** ACTIVE_LINE_SCALE"));
    EXPECT_FALSE(grey.GetInnerMeter()->mFillFromStart);

    cMeterWidget left(nullptr);
    left.resize(10, 200);
    left.Init(-12288, 0, cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, nullptr, 0);
    left.SetStereoChannel(cMeterWidget::LEFT_CHANNEL);
    const QString stereo = QStringLiteral("METER_STEREO_STYLE_DEFAULT LEFT Min:**-12288** Max:**0** ");
    // A stereo background is asked for by the whole range text, trailing space included, while a
    // mono background is asked for by the bare style name.
    EXPECT_TRUE(Asked("GetStereoMeterBorderedBackground", stereo));
    EXPECT_TRUE(Asked("GetScaledStereoMeter", stereo + "ACTIVE_LINE_SCALE"));
    EXPECT_EQ(left.minimumSizeHint(), QSize(2, 3));
    EXPECT_TRUE(left.UseDisplayValueNoBallistics());

    // Horizontal: asked upright, turned.
    static const GAIN thresholds[] = {-3072, -1536, 0};
    cMeterWidget horizontal(nullptr);
    horizontal.resize(100, 10);
    horizontal.Init(-12288, 0, cMeterWidget::METER_STYLE_RED, nullptr, 0);
    horizontal.SetStepped(3, thresholds, cBasicMeterWidget::HORIZONTAL);
    // The width changes by one pixel after the meter is set up, so a request for 10 by 101 can
    // only come from the new size and not from the first layout.
    horizontal.resize(101, 10);
    horizontal.show();
    Settle();
    EXPECT_TRUE(Asked("GetMeterGradient", "SQUARE_RED_METER Mono Min:**-12288** Max:**0** ACTIVE"));
    bool upright = false;
    // Asked does not compare sizes, so the requests are searched here directly. The factory is
    // asked for 10 by 101, and the pixmap kept by the inner meter is the turned 101 by 10.
    for (const WidgetTest::sGraphicsRequest& r : mProject.Requests())
        upright = upright || (r.mOperation == "GetMeterGradient" && r.mSize == QSize(10, 101));
    EXPECT_TRUE(upright);
    EXPECT_EQ(horizontal.GetInnerMeter()->mLitPixmap.size(), QSize(101, 10));
}

// Each meter style: its factory style, whether the scale offset enters the
// range text, fill direction, overlay after Init, border and ballistics.
TEST_F(MeterWidgetTest, EachStyleHasItsListedLook)
{
    const struct
    {
        cMeterWidget::eMeterStyle style;
        const char* factoryStyle;
        // With 4608 as the offset, true expects -7680 to 4608 in the text and false expects -12288
        // to 0.
        bool offsetInRange;
        bool fillFromStart;
        bool overlay;
        int border;
        bool noBallistics;
        // Null means that the style has no grey version, and the ordinary factory style is
        // expected instead.
        const char* greyStyle;   // while the display state is false
        // Null means that the style has no stereo version, and no stereo request may be made at
        // all.
        const char* stereoStyle; // of a left channel
    } cases[] = {
        {cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, "METER_STYLE_DEFAULT", true, true, true, 1, true, nullptr,
         "METER_STEREO_STYLE_DEFAULT"},
        {cMeterWidget::METER_STYLE_DEFAULT, "METER_STYLE_DEFAULT", true, true, true, 1, false, nullptr,
         "METER_STEREO_STYLE_DEFAULT"},
        {cMeterWidget::METER_STYLE_GR, "GR_METER", false, false, true, 1, false, "GREY_GR_METER", nullptr},
        {cMeterWidget::METER_STYLE_GR_OFFSET, "GR_METER", true, false, true, 0, false, "GREY_GR_METER", nullptr},
        {cMeterWidget::METER_STYLE_THREE_COLOUR_NO_BALLISTICS, "SQUARE_THREE_COLOUR_METER", true, true, false, 0, true,
         nullptr, nullptr},
        {cMeterWidget::METER_STYLE_THREE_COLOUR, "SQUARE_THREE_COLOUR_METER", true, true, false, 0, false, nullptr,
         nullptr},
        {cMeterWidget::METER_STYLE_GREEN, "SQUARE_GREEN_METER", true, true, false, 0, false, nullptr, nullptr},
        {cMeterWidget::METER_STYLE_GREEN_INVERTED, "SQUARE_GREEN_METER", true, false, false, 0, false, nullptr,
         nullptr},
        {cMeterWidget::METER_STYLE_RED, "SQUARE_RED_METER", true, true, false, 0, false, nullptr, nullptr},
        {cMeterWidget::METER_STYLE_RED_INVERTED, "SQUARE_RED_METER", false, false, true, 0, false, nullptr, nullptr},
        {cMeterWidget::METER_STYLE_TINY, "DEFAULT_TINY_METER", true, true, false, 1, true, nullptr,
         "DEFAULT_TINY_STEREO_METER"},
        {cMeterWidget::METER_STYLE_TINY_GR, "TINY_GR_METER", false, false, false, 1, false, "TINY_GREY_GR_METER",
         nullptr},
    };
    for (const auto& c : cases)
    {
        // Several rows share a factory style, such as the first two. Without an empty cache the
        // second would get its pixmaps with no request, and without the start index it could pass
        // on the requests of the first.
        cGraphicsFactory::Instance()->ClearCache();
        const size_t since = mProject.Requests().size();
        cMeterWidget meter(nullptr);
        meter.resize(10, 200);
        meter.Init(-12288, 0, c.style, nullptr, 4608);
        Settle();
        SCOPED_TRACE(c.factoryStyle + std::string(" style ") + std::to_string(c.style));
        const QString range = QStringLiteral("%1 Mono Min:**%2** Max:**%3** ")
                                  .arg(QString::fromLatin1(c.factoryStyle))
                                  .arg(c.offsetInRange ? -7680 : -12288)
                                  .arg(c.offsetInRange ? 4608 : 0);
        EXPECT_TRUE(Asked("GetMeterBorderedBackground", QString::fromLatin1(c.factoryStyle), since));
        // The overlay decides which operation proves the look: a scaled meter with line scale, or
        // a bare gradient.
        if (c.overlay)
            EXPECT_TRUE(Asked("GetScaledMeter", range + "ACTIVE_LINE_SCALE", since)) << range.toStdString();
        else
            EXPECT_TRUE(Asked("GetMeterGradient", range + "ACTIVE", since)) << range.toStdString();
        EXPECT_EQ(meter.GetInnerMeter()->mFillFromStart, c.fillFromStart);
        EXPECT_EQ(meter.GetBorder(), c.border);
        EXPECT_EQ(meter.UseDisplayValueNoBallistics(), c.noBallistics);

        meter.SetDisplayStateToggle(false);
        Settle();
        const char* greyStyle = c.greyStyle ? c.greyStyle : c.factoryStyle;
        EXPECT_TRUE(Asked("GetMeterBorderedBackground", QString::fromLatin1(greyStyle), since)) << greyStyle;
        // The display state is set back first, because the stereo names in the table belong to the
        // normal look and not to the grey one.
        meter.SetDisplayStateToggle(true);
        meter.SetStereoChannel(cMeterWidget::LEFT_CHANNEL);
        Settle();
        if (c.stereoStyle)
            EXPECT_TRUE(Asked("GetStereoMeterBorderedBackground",
                              QStringLiteral("%1 LEFT Min:**%2** Max:**%3** ")
                                  .arg(QString::fromLatin1(c.stereoStyle))
                                  .arg(c.offsetInRange ? -7680 : -12288)
                                  .arg(c.offsetInRange ? 4608 : 0),
                              since))
                << c.stereoStyle;
        else
            for (size_t i = since; i < mProject.Requests().size(); ++i)
                EXPECT_EQ(mProject.Requests()[i].mOperation.find("Stereo"), std::string::npos)
                    << mProject.Requests()[i].mOperation;
    }
}

TEST_F(MeterWidgetTest, BeforeInitAndUnknownStyle)
{
    cMeterWidget meter(nullptr);
    // The capture has to exist before SetScale is called, or the message would be gone before
    // anything listened.
    cTraceCapture trace;
    meter.SetScale();
    EXPECT_TRUE(trace.Contains("SetScale() on cMeterWidget before Setup()"));
    // The value 12 is no style the meter can draw. Init reports that in the trace and returns, and
    // the meter then counts as one without ballistics.
    meter.Init(-12288, 0, static_cast<cMeterWidget::eMeterStyle>(12), nullptr, 0);
    EXPECT_TRUE(trace.Contains("Meter graphics NYI"));
    EXPECT_TRUE(meter.UseDisplayValueNoBallistics());
}

TEST_F(MeterWidgetTest, NameConnectionLevelsFromAWorkerAndTeardown)
{
    // Made on the heap because the test deletes the meter itself and then counts the notices.
    auto* meter = new cMeterWidget(nullptr);
    meter->resize(10, 200);
    meter->Init(-12288, 0, cMeterWidget::METER_STYLE_DEFAULT, nullptr, 0);
    meter->SetName("Input 1");
    EXPECT_EQ(meter->GetInnerMeter()->objectName(), QStringLiteral("BasicMeterWidget:Input 1"));
    meter->SetConnected(true);
    EXPECT_FALSE(meter->GetInnerMeter()->mDisconnected);
    meter->show();
    // Thirteen levels rise from -12288 to -6144 in steps of 512. The last is the middle of the
    // range, so the meter must end at 99 pixels.
    std::thread worker([meter] {
        for (GAIN level = -12288; level <= -6144; level += 512)
            meter->NewMeterValueLog(level, level);
    });
    // All levels are handed over before Settle runs, so the check sees the last one and the worker
    // cannot touch the meter once it is deleted.
    worker.join();
    Settle();
    EXPECT_EQ(meter->GetInnerMeter()->GetLevel(), 99);
    int notices = 0;
    QObject::connect(meter, &cMeterWidgetBase::AboutToBeDeleted, [&notices] { ++notices; });
    delete meter;
    // One deletion gives the notice twice, so whoever listens to it must cope with a second call.
    EXPECT_EQ(notices, 2);
}
} // namespace
