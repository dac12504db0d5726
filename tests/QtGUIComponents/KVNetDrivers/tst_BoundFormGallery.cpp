// A form of bound controls shown with remote values, written as a PNG
// beside the test program (WidgetGallery/BoundForm.png).

#include "DriversTestSupport.h"

#include "KVNet/Controls/ControlMethods.h"
#include "QtGUIComponents/KVNetDrivers/StandardValueFormats.h"
#include "QtGUIComponents/KVNetDrivers/cMeterWidgetDriverWrapper.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Faders/cFaderWidget.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Builds a form of real widgets bound through driver wrappers to one probe object, then checks
// that remote values reach both the widget state and the drawn pixels. Values travel from the
// probe over links, or as posted messages, into the wrappers, which move the widgets once the
// router's queue and the Qt events have been delivered. The fixture adds nothing to its base,
// whose constructor has already set up the fonts that the widgets take here. The order matters:
// wire up, link, deliver, post, deliver, show, and only then read and render.
class BoundForm : public DriversFixture
{
};
} // namespace

TEST_F(BoundForm, ShowsRemoteValuesAndIsSavedAsAPicture)
{
    cProbeObject channel("Remote Channel", 8);
    // Gains count 256 steps to the dB with 0x8000 as 0 dB, so -10 dB is 32768 - 2560 = 30208
    // (0x7600).
    channel.SetOwnValue(0, 0x8000 - 10 * 256); // fader: -10 dB on a 0x0000..0x8A00 range
    channel.SetOwnValue(1, 750);               // rotary: 75 %
    channel.SetOwnValue(2, 0x8000 + 3 * 256);  // value box: +3 dB
    channel.SetOwnValue(3, 0x0100);            // switch and LED: the byte 1
    // This linked value goes through GAIN, while the level posted to the meter further down is the
    // plain signed -3072, which the final check expects.
    channel.SetOwnValue(4, UWORD(GAIN(-12 * 256)));

    auto form = std::make_unique<QWidget>();
    form->resize(300, 220);
    form->setStyleSheet(QStringLiteral("background-color: rgb(40, 40, 48);"));
    auto* fader = new cFaderWidget(form.get());
    fader->setGeometry(10, 10, 30, 200);
    fader->SetFaderKnobHeight(40);
    auto* rotary = new cRotaryWidget(form.get());
    rotary->MakeRigid(80, 80);
    rotary->move(60, 10);
    auto* box = new cValueWidgetBase(cFontManager::Instance()->mWhite12, QSize(100, 40), cValueWidgetBase::PLAIN_BOX,
                                     form.get());
    box->move(60, 110);
    auto* mute = new cSwitchWidget(form.get());
    mute->SetStyle(QStringLiteral("LATCHING_RED"), false);
    mute->setGeometry(180, 10, 60, 30);
    mute->SetFonts(cFontManager::Instance()->mWhite12, cFontManager::Instance()->mBlack10);
    mute->SetLabelText(QStringLiteral("MUTE"), QStringLiteral("MUTE"));
    auto* led = new cLEDWidget(form.get());
    led->MakeRigid(20, 20);
    led->SetColour(QColor(0, 255, 0));
    led->move(200, 60);
    sMeterWidgetImages meterImages;
    meterImages.mUnlitImage = QImage(20, 200, QImage::Format_ARGB32);
    meterImages.mUnlitImage.fill(QColor(20, 60, 20));
    meterImages.mLitImage = QImage(20, 200, QImage::Format_ARGB32);
    meterImages.mLitImage.fill(QColor(0, 230, 0));
    auto* meter = new cMeterWidget(form.get());
    meter->setGeometry(260, 10, 20, 200);
    // The scale runs from -6144 to 0, so the -3072 posted later falls exactly halfway.
    meter->Init(-24 * 256, 0, cMeterWidget::METER_STYLE_DEFAULT_NO_BALLISTICS, &meterImages, 0);
    auto* faderText = new cTextDisplay(QString(), cFontManager::Instance()->mWhite12, form.get());
    faderText->setGeometry(60, 160, 100, 24);

    // The top of the range, 0x8A00, is 0x8000 + 10 * 256, or +10 dB.
    auto* faderWrapper = new cUserControlDriverWrapper(&gFormatGainOneDP, fader, "Form Fader", 0, 0x8A00, true, nullptr,
                                                       cUserControl::ABSOLUTE);
    // Connected before the link is made, so the text display hears the first value that arrives.
    QObject::connect(faderWrapper->GetValueInterpreter(), &cValueInterpreterQObject::ValueTextChanged, faderText,
                     &cTextDisplay::TextChanged);
    auto* rotaryWrapper = new cUserControlDriverWrapper(&gFormatNoUnits, rotary, "Form Rotary", 0, 1000, false, nullptr,
                                                        cUserControl::ABSOLUTE);
    auto* boxWrapper = new cUserControlDriverWrapper(&gFormatGainOneDP, box, "Form Box", 0x8000 - 20 * 256,
                                                     0x8000 + 20 * 256, false, nullptr, cUserControl::ABSOLUTE);
    box->ConnectToValueInterpreter(boxWrapper->GetValueInterpreter());
    auto* switchWrapper = new cSwitchControlDriverWrapper(mute, "Form Mute");
    std::unique_ptr<cLEDWidgetDriver> ledDriver;
    {
        // The lock covers only the driver's construction; the braces release it before any linking
        // or delivery.
        cSyscallPollLocker lock;
        ledDriver.reset(new cLEDWidgetDriver(led, "Form LED"));
    }
    auto* meterWrapper = new cMeterWidgetDriverWrapper(meter, "Form Meter");

    // Methods 4096 to 4100 pair with the probe's values 0 to 4, in the order set above.
    faderWrapper->Link(ParameterLink::AtMethod("Remote Channel", 4096), 0, true);
    rotaryWrapper->Link(ParameterLink::AtMethod("Remote Channel", 4097), 0, true);
    boxWrapper->Link(ParameterLink::AtMethod("Remote Channel", 4098), 0, true);
    switchWrapper->Link(ParameterLink::AtMethod("Remote Channel", 4099), 0, 1);
    // The LED follows the same method as the switch, so one remote value serves both.
    ledDriver->Link(ParameterLink::AtMethod("Remote Channel", 4099), 0);
    meterWrapper->Link(ParameterLink::AtMethod("Remote Channel", 4100), 0);
    Deliver();
    const UBYTE on = 1;
    Post(switchWrapper->GetAudioObject()->GetHandle(), M_SWITCH_VALUE, &on, 1, channel.GetHandle());
    Post(ledDriver->GetAudioObject()->GetHandle(), M_LED_VALUE, &on, 1, channel.GetHandle());
    // The level goes high byte first: -3072 is 0xF400 as a word, giving 0xF4, 0x00, followed by a
    // zero second word.
    const UBYTE level[] = {UBYTE(UWORD(-12 * 256) >> 8), UBYTE(-12 * 256), 0, 0};
    Post(gRegistryRouter->LookupHandle("Form Meter"), M_METER_VALUE_NO_BALLISTICS, level, 4);
    Deliver();
    form->show();
    Deliver();

    // 30208 / 35328 is about 0.855 of the range.
    EXPECT_NEAR(fader->GetPosition(), float(0x8000 - 10 * 256) / 0x8A00, 1e-6);
    EXPECT_NEAR(rotary->GetPosition(), 0.75f, 1e-6);
    // The box spans 40 dB from -20 dB, so +3 dB lies 23 dB up: 23 / 40 = 0.575.
    EXPECT_NEAR(box->GetPosition(), 23.0f / 40, 1e-6);
    const cValueUnitStrings boxTexts = gFormatGainOneDP.InterpretValue(0x8000 + 3 * 256, 1.0);
    // Only the start and end are compared, leaving whatever separates value and units free.
    EXPECT_TRUE(box->GetText().startsWith(boxTexts.mValue)) << box->GetText().toStdString();
    EXPECT_TRUE(box->GetText().endsWith(boxTexts.mUnits)) << box->GetText().toStdString();
    EXPECT_EQ(faderText->GetText(), gFormatGainOneDP.InterpretValue(0x8000 - 10 * 256, 1.0).mValue);
    EXPECT_EQ(mute->mCurrentState, 1);
    EXPECT_TRUE(led->GetState());
    EXPECT_EQ(meter->GetMeterLevelProperty(), -12 * 256);

    QImage image(form->size(), QImage::Format_ARGB32);
    // DrawChildren alone leaves out the form's own background, so the image is first filled with
    // the style sheet's colour; a new QImage holds undefined pixels.
    image.fill(QColor(40, 40, 48));
    form->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The lit LED's centre is green; the knob sits where the value puts it.
    const QColor lamp = image.pixelColor(led->geometry().center());
    EXPECT_GT(lamp.green(), 150) << DriversTest::Describe(lamp);
    EXPECT_LT(lamp.red(), 120) << DriversTest::Describe(lamp);
    // -12 dB on a -24..0 dB meter: lit below the middle, dark above.
    const QRect bar = meter->geometry();
    // Widget geometry is in form coordinates, which match the image's pixels. The bar covers y 10
    // to 209, so the probes at 189 and 30 lie well clear of the halfway edge near 110.
    const QColor low = image.pixelColor(bar.center().x(), bar.bottom() - 20);
    const QColor high = image.pixelColor(bar.center().x(), bar.top() + 20);
    EXPECT_GT(low.green(), 200) << DriversTest::Describe(low);
    EXPECT_LT(high.green(), 100) << DriversTest::Describe(high);
    const int travel = fader->GetTravel();
    // The knob's top is measured downwards, hence 1 - position: a travel of 160 would put it about
    // 23 pixels down.
    EXPECT_NEAR(fader->GetFaderBounds().top(), travel * (1.0f - fader->GetPosition()), 1.0);
    // Doubled only for the saved copy, after the pixel checks that rely on unscaled coordinates.
    EXPECT_TRUE(DriversTest::SaveToGallery(image.scaled(image.size() * 2), QStringLiteral("BoundForm")));

    {
        cSyscallPollLocker lock;
        // The driver was given a plain pointer to the LED widget, so it goes before the form
        // deletes that widget, again under the lock.
        ledDriver.reset();
    }
    // Deletes the child widgets while the meter images, passed by address, and the probe still
    // exist; left to scope exit, the images would go first.
    form.reset();
}
