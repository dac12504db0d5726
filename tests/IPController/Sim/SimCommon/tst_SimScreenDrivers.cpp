// The simulated screen and brightness drivers: what each call becomes as a
// property (colours, cut texts, bars, pan, brightness factors), that every
// call is announced, naming, and values set on the message-pump thread
// reaching the properties on the driver's own thread.

#include "IPController/Sim/SimCommon/cQtSignalSlotIPCtlrBrightnessDriver.h"
#include "IPController/Sim/SimCommon/cQtSignalSlotLCDScreenDriver.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"

#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

using namespace IPCtlrLCDScreenProtocol;

// Holds one named driver of each kind. Both are made after the base SetUp and released before the
// base TearDown, so they live wholly within the base fixture's set-up state.
class SimScreenDrivers : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mScreen = std::make_unique<cQtSignalSlotLCDScreenDriver>("SF Sim Lumbra IP Controller LCD Screen 01");
        mBrightness =
            std::make_unique<cQtSignalSlotIPCtlrBrightnessDriver>("SF Sim Lumbra IP Controller Brightness Object");
    }
    void TearDown() override
    {
        mScreen.reset();
        mBrightness.reset();
        cRouterFixture::TearDown();
    }
    // Posts to the handle of the driver's own object and pumps before returning, so the properties
    // can be checked straight after the call. Taking the common base type lets one helper serve
    // both drivers.
    void Send(cAudioDriver& driver, UWORD method, std::vector<UBYTE> payload)
    {
        Post(driver.GetAudioObject()->GetHandle(), method, payload.data(), int(payload.size()));
        Pump();
    }

    std::unique_ptr<cQtSignalSlotLCDScreenDriver> mScreen;
    std::unique_ptr<cQtSignalSlotIPCtlrBrightnessDriver> mBrightness;
};

TEST_F(SimScreenDrivers, StartValuesAreTheEmptyScreen)
{
    cQtSignalSlotLCDScreenDriver unnamed;
    EXPECT_TRUE(unnamed.NetObjectName().isEmpty());
    EXPECT_EQ(unnamed.borderColour(), QColor(30, 30, 30));
    // Until images are set, the on colour is the same grey of 30 as the border, not the grey of
    // 130 that eLCDButtonImageNone gives.
    EXPECT_EQ(unnamed.northButtonWidgetOnColour(), QColor(30, 30, 30));
    EXPECT_EQ(unnamed.getLCDDefaultColour(), QColor(30, 30, 30));
    EXPECT_DOUBLE_EQ(cQtSignalSlotIPCtlrBrightnessDriver().brightnessValue(), 1.0);
}

TEST_F(SimScreenDrivers, ColoursAndImagesFromTheirTables)
{
    // Samples of the table, plus 8, which lies one past its last entry and falls back to the
    // colour of 0.
    const std::pair<int, QColor> backlights[] = {{0, QColor(30, 30, 30)},
                                                 {1, QColor(255, 69, 74)},
                                                 {4, QColor(68, 108, 179)},
                                                 {7, QColor(225, 225, 225)},
                                                 {8, QColor(30, 30, 30)}};
    for (const auto& [value, colour] : backlights)
    {
        mScreen->SetBorderColour(eIPCtlrLCDBacklightColours(value));
        EXPECT_EQ(mScreen->borderColour(), colour) << value;
    }
    // Capturing starts only here, so the text looked for below can come only from the button
    // images.
    cTraceCapture trace;
    // 1 is a known image and gives red. 9 is outside the table: it is traced and the on colour
    // becomes the light grey (225, 225, 225), while the off colour is still set.
    mScreen->SetNorthButtonImages(eLCDButtonImages(1), eLCDButtonImages(9));
    EXPECT_EQ(mScreen->northButtonWidgetOffColour(), QColor(237, 28, 36));
    EXPECT_EQ(mScreen->northButtonWidgetOnColour(), QColor(225, 225, 225));
    EXPECT_TRUE(trace.Contains("Unknown eLCDButtonImages type"));
    mScreen->SetSouthButtonImages(eLCDButtonImageNone, eLCDButtonImageBlue);
    EXPECT_EQ(mScreen->southButtonWidgetOffColour(), QColor(130, 130, 130));
    EXPECT_EQ(mScreen->southButtonWidgetOnColour(), QColor(0, 174, 239));
}

TEST_F(SimScreenDrivers, TextsAreCutToTheirRoom)
{
    // Each text is longer than its room, so each one shows a cut: 5 characters for the buttons, 8
    // for the north and south texts and the first middle text, 6 for the second. "-10.5dB" has 7
    // characters and loses its last.
    mScreen->SetNorthButtonText("ABCDEFG");
    mScreen->SetNorthTextWidgetText("123456789");
    mScreen->SetMidAreaText1("Overheads");
    mScreen->SetMidAreaText2("-10.5dB");
    mScreen->SetSouthButtonText("Select");
    mScreen->SetSouthTextWidgetText("Aux Send 12");
    EXPECT_EQ(mScreen->northButtonWidgetText(), QStringLiteral("ABCDE"));
    EXPECT_EQ(mScreen->northTextWidgetText(), QStringLiteral("12345678"));
    EXPECT_EQ(mScreen->midAreaText1(), QStringLiteral("Overhead"));
    EXPECT_EQ(mScreen->midAreaText2(), QStringLiteral("-10.5d"));
    EXPECT_EQ(mScreen->southButtonWidgetText(), QStringLiteral("Selec"));
    // Read by name through the meta-object, because the spelling of the property is itself under
    // test. An unknown name would give an invalid QVariant, and so an empty string here.
    EXPECT_EQ(mScreen->property("soutTextWidgetText").toString(), QStringLiteral("Aux Send"));
    // The view reads the south text under that spelling only.
    EXPECT_FALSE(mScreen->property("southTextWidgetText").isValid());
}

TEST_F(SimScreenDrivers, BarsAndPanAsFractions)
{
    // A bar is the byte divided by 255, so 128 comes out slightly above one half, at about 0.502.
    const std::pair<int, double> bars[] = {{0, 0.0}, {128, 128.0 / 255.0}, {255, 1.0}};
    for (const auto& [byte, fraction] : bars)
    {
        mScreen->SetEastFaderWidgetValue(UBYTE(byte));
        EXPECT_NEAR(mScreen->eastFaderWidgetValue(), fraction, 1e-6) << byte;
    }
    // The two sides are scaled apart, because a signed byte reaches further down than up: negative
    // values are divided by 128 and positive ones by 127. Thus -64 gives -0.5, and both -128 and
    // 127 reach the full end.
    const std::pair<int, double> pans[] = {{-128, -1.0}, {-64, -0.5}, {0, 0.0}, {127, 1.0}};
    for (const auto& [byte, position] : pans)
    {
        mScreen->SetSouthPanWidgetValue(SBYTE(byte));
        EXPECT_NEAR(mScreen->southPanWidgetValue(), position, 1e-6) << byte;
    }
}

TEST_F(SimScreenDrivers, BrightnessFactors_AnUnknownValueIsTracedAndStillAnnounced)
{
    QSignalSpy announced(mBrightness.get(), &cQtSignalSlotIPCtlrBrightnessDriver::BrightnessValueChanged);
    // The known values are multiples of 256 and lie 0.15 apart in brightness, with 512 as the
    // neutral middle.
    const std::pair<int, double> steps[] = {{0, 0.7}, {256, 0.85}, {512, 1.0}, {768, 1.15}, {1024, 1.3}};
    for (const auto& [pwm, factor] : steps)
    {
        mBrightness->SetBrightnessValue(UWORD(pwm));
        EXPECT_DOUBLE_EQ(mBrightness->brightnessValue(), factor) << pwm;
    }
    cTraceCapture trace;
    // 300 lies between two known steps but is not rounded to the nearer one, 256; it takes the
    // default factor of 1.0.
    mBrightness->SetBrightnessValue(300);
    EXPECT_DOUBLE_EQ(mBrightness->brightnessValue(), 1.0);
    EXPECT_TRUE(trace.Contains("Unknown PWM value. Using default."));
    // Five known steps and the unknown one: the fallback is announced like the others.
    EXPECT_EQ(announced.count(), 6);
}

TEST_F(SimScreenDrivers, EverySetterAnnounces_AlsoAnUnchangedValue)
{
    // The setters do not compare with the value they hold, so setting the same value twice gives
    // two signals. A listener must not take a signal as proof of a change.
    QSignalSpy type(mScreen.get(), &cQtSignalSlotLCDScreenDriver::SouthWidgetTypeChanged);
    QSignalSpy gain(mScreen.get(), &cQtSignalSlotLCDScreenDriver::SouthGainWidgetValueChanged);
    mScreen->SetSouthWidgetType(eLCDSouthGain);
    mScreen->SetSouthWidgetType(eLCDSouthGain);
    mScreen->SetSouthGainWidgetValue(10);
    mScreen->SetSouthGainWidgetValue(10);
    EXPECT_EQ(type.count(), 2);
    EXPECT_EQ(gain.count(), 2);
    // A type outside the table is kept as it comes.
    mScreen->SetNorthWidgetType(eLCDNorthWidgetType(4));
    EXPECT_EQ(mScreen->northWidgetType(), 4);
}

TEST_F(SimScreenDrivers, MessagesReachTheProperties)
{
    // The payload carries widget type 1, the images 0 and 2 with 2 as the on image, state 1, and
    // the text closed by a zero byte.
    Send(*mScreen, M_NORTH_WIDGET, {1, 0, 2, 1, 'M', 'u', 't', 'e', 0});
    Send(*mScreen, M_SOUTH_WIDGET, {0, 'A', 'u', 'x', ' ', '1', 0});
    // The word is sent high byte first: 0x04, 0x00 is 1024, the brightest step.
    Send(*mBrightness, IPCtlrBrightnessProtocol::M_BRIGHTNESS, {0x04, 0x00});
    EXPECT_EQ(mScreen->northWidgetType(), 1);
    EXPECT_TRUE(mScreen->northButtonWidgetState());
    EXPECT_EQ(mScreen->northButtonWidgetOnColour(), QColor(140, 197, 64));
    EXPECT_EQ(mScreen->northButtonWidgetText(), QStringLiteral("Mute"));
    EXPECT_EQ(mScreen->southTextWidgetText(), QStringLiteral("Aux 1"));
    EXPECT_DOUBLE_EQ(mBrightness->brightnessValue(), 1.3);
}

TEST_F(SimScreenDrivers, ASecondNameIsRefused)
{
    cTraceCapture trace;
    // Both drivers were named in SetUp, so each refuses the new name, keeps its old one and traces
    // once, which makes the count 2.
    mScreen->SetNetObjectName(QStringLiteral("Another"));
    mBrightness->SetNetObjectName(QStringLiteral("Another"));
    EXPECT_EQ(mScreen->NetObjectName(), QStringLiteral("SF Sim Lumbra IP Controller LCD Screen 01"));
    EXPECT_EQ(mBrightness->NetObjectName(), QStringLiteral("SF Sim Lumbra IP Controller Brightness Object"));
    EXPECT_EQ(trace.CountPrinted("Driver already has a net object"), 2);
    // A null name given to a driver that already has one adds no further trace, so the count stays
    // at 2.
    mScreen->SetNetObjectName(QString());
    EXPECT_EQ(trace.CountPrinted("Driver already has a net object"), 2);
}

// The message-pump thread sets values while the GUI thread reads them: the
// values arrive in order, announced on the driver's thread.
TEST_F(SimScreenDrivers, PumpThreadValuesArriveOnTheDriversThread)
{
    std::atomic<bool> offThread{false};
    QObject::connect(mScreen.get(), &cQtSignalSlotLCDScreenDriver::MidAreaText1Changed, mScreen.get(),
                     [&] { offThread = offThread || QThread::currentThread() != mScreen->thread(); });
    constexpr int cValues = 2000;
    std::thread pump([&] {
        char text[16];
        // The upper end is included, so the last text sent is cValues itself, which is what the
        // wait below looks for.
        for (int i = 0; i <= cValues; ++i)
        {
            std::snprintf(text, sizeof text, "%d", i);
            mScreen->SetMidAreaText1(text);
            mScreen->SetEastMeterWidgetValue(UBYTE(i % 256));
            // Cycles through 0, 256, 512, 768 and 1024, the five values the brightness driver
            // knows.
            mBrightness->SetBrightnessValue(UWORD((i % 5) * 256));
        }
    });
    int lastSeen = -1;
    bool inOrder = true;
    const bool arrived = WaitUntil([&] {
        const int seen = mScreen->midAreaText1().toInt();
        // Polling may see one value twice or miss some in between, so equal and skipped values
        // pass; only a step back clears the flag. The flag stays cleared once that has happened.
        inOrder = inOrder && seen >= lastSeen;
        lastSeen = seen;
        (void)mScreen->eastMeterWidgetValue();
        (void)mBrightness->brightnessValue();
        return mScreen->midAreaText1() == QString::number(cValues);
    });
    // The wait's result is kept in a variable so that the join is reached even after a timeout.
    // Destroying a thread that is still joinable would end the program, and the pump uses the
    // drivers and this function's locals.
    pump.join();
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(inOrder);
    // The meter's last value is set after the text's last one, so it may
    // still be on its way to the driver's thread when the text has come.
    const double lastMeter = (cValues % 256) / 255.0;
    // 2000 % 256 is 208, so the meter has to settle at 208 / 255, about 0.816. The pump has ended
    // by now, so no later value can replace it.
    EXPECT_TRUE(WaitUntil([&] { return std::abs(mScreen->eastMeterWidgetValue() - lastMeter) < 1e-6; }))
        << mScreen->eastMeterWidgetValue();
    EXPECT_FALSE(offThread);
}

// Both colour tables of the screen, entry by entry: the backlight colours
// (border and mix-send colour alike) and the button image colours.
TEST_F(SimScreenDrivers, EveryBacklightAndButtonImageHasItsColour)
{
    // Nine entries for the values 0 to 8. The last one stands for a value beyond the table and
    // repeats the colour of 0.
    const QColor backlights[] = {QColor(30, 30, 30),    QColor(255, 69, 74),   QColor(46, 204, 113),
                                 QColor(245, 215, 110), QColor(68, 108, 179),  QColor(200, 80, 200),
                                 QColor(78, 205, 196),  QColor(225, 225, 225), QColor(30, 30, 30)};
    for (int value = 0; value < 9; ++value)
    {
        mScreen->SetBorderColour(eIPCtlrLCDBacklightColours(value));
        mScreen->SetMixSendColour(eIPCtlrLCDBacklightColours(value));
        EXPECT_EQ(mScreen->borderColour(), backlights[value]) << value;
        EXPECT_EQ(mScreen->mixSendColour(), backlights[value]) << value;
    }
    const QColor images[] = {QColor(130, 130, 130), QColor(237, 28, 36), QColor(140, 197, 64), QColor(255, 242, 0),
                             QColor(0, 174, 239)};
    for (int off = 0; off < 5; ++off)
    {
        // Pairs each image with its mirror, and the south button gets the pair swapped. An off
        // image of 1 goes with an on image of 3: north is red then yellow, south yellow then red.
        // Over the loop, each of the four colours takes all five images, and a mix-up of off and
        // on shows except at 2, where both are the same.
        const int on = 4 - off;
        mScreen->SetNorthButtonImages(eLCDButtonImages(off), eLCDButtonImages(on));
        mScreen->SetSouthButtonImages(eLCDButtonImages(on), eLCDButtonImages(off));
        EXPECT_EQ(mScreen->northButtonWidgetOffColour(), images[off]) << off;
        EXPECT_EQ(mScreen->northButtonWidgetOnColour(), images[on]) << on;
        EXPECT_EQ(mScreen->southButtonWidgetOffColour(), images[on]) << on;
        EXPECT_EQ(mScreen->southButtonWidgetOnColour(), images[off]) << off;
    }
}
