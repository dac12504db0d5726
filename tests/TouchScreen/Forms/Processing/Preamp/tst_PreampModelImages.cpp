// The valve preamp model's picture cache on the generated placeholders (each
// known by its flat colour), and the "processingimages" provider through a
// real QML Image: the logo by prefix at its own size, other ids null and
// traced.

#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Faders/cRotaryWidget.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Processing/Preamp/cPreampModelImages.h"
#include "TouchScreen/Forms/Processing/Preamp/cQMLProcessingImageProvider.h"
#include "ZEMQtGUIComponents/StandIns/ProjectStandInImages.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace PreampModelImagesTests
{
using ColourProbe::Near;

::testing::AssertionResult Shows(const QPixmap& pixmap, const char* path)
{
    // Tested before the image is read, as a null pixmap has no centre pixel and the failure should
    // name the missing picture.
    if (pixmap.isNull())
        return ::testing::AssertionFailure() << path << ": null";
    const QImage image = pixmap.toImage();
    // Each placeholder is one flat colour, so its centre pixel is enough to tell which file was
    // loaded.
    const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
    if (!Near(centre, ProjectStandIns::StandInColour(path)))
        return ::testing::AssertionFailure() << path << ": " << ColourProbe::Describe(centre);
    return ::testing::AssertionSuccess();
}

TEST(PreampModelImages, EachGetterLoadsItsPicturesOnceAtTheirSizes)
{
    cPreampModelImages images;
    // The first image is kept in a local, so its pixel buffer stays alive. The later comparison of
    // buffer addresses therefore cannot match by a reused address.
    const QImage background = images.GetSkinnedBackground();
    EXPECT_EQ(background.size(), QSize(280, 404));
    EXPECT_TRUE(Near(background.pixelColor(140, 200), ProjectStandIns::StandInColour("PreampModel/Background.png")));
    // QImage shares its data between copies, and constBits reads the address without detaching.
    // Equal addresses mean the same pixels, while a second load would have its own buffer.
    EXPECT_EQ(images.GetSkinnedBackground().constBits(), background.constBits()) << "shared, not read again";
    EXPECT_EQ(images.GetDualStageValveMiniLogo().size(), QSize(24, 16));

    cSwitchImages* three = images.GetVerticalThreeStateSwitch();
    ASSERT_EQ(three, images.GetVerticalThreeStateSwitch());
    // The index is the switch's state. With three states, 0, 1 and 2 are up, middle and down; with
    // two states, 1 is already down, so the same index stands for different pictures in the two
    // sets.
    EXPECT_TRUE(Shows(three->GetUpPixmap(0), "PreampModel/Toggle_switch_UP.png"));
    EXPECT_TRUE(Shows(three->GetDownPixmap(1), "PreampModel/Toggle_switch_Mid.png"));
    EXPECT_TRUE(Shows(three->GetUpPixmap(2), "PreampModel/Toggle_switch_DOWN.png"));
    cSwitchImages* two = images.GetVerticalTwoStateSwitch();
    EXPECT_TRUE(Shows(two->GetUpPixmap(0), "PreampModel/Toggle_switch_UP.png"));
    EXPECT_TRUE(Shows(two->GetUpPixmap(1), "PreampModel/Toggle_switch_DOWN.png"));
    // Disabled: the up picture darkened.
    const QColor up = ProjectStandIns::StandInColour("PreampModel/Toggle_switch_UP.png");
    const QImage disabled = two->GetDisabledPixmap(0).toImage();
    ASSERT_FALSE(disabled.isNull());
    // Only a lower brightness than the up picture is required, so the amount of darkening may
    // change without breaking the test.
    EXPECT_LT(disabled.pixelColor(16, 27).value(), up.value());

    struct sKnob
    {
        sAffinePotImages* mKnob;
        int mSize;
        const char* mBase;
        const char* mSelected;
        const char* mPointer;
    };
    // The size is the side of a square picture, so the centre pixel lies at half of it: 34 for 68,
    // 35 for 70 and 28 for 56.
    const sKnob knobs[] = {
        {images.GetDuckRotary(), 68, "PreampModel/Duck_rotary_base.png", "PreampModel/Duck_rotary_selected.png",
         "PreampModel/Duck_rotary_pointer.png"},
        {images.GetBigRotary(), 70, "PreampModel/Rotary_big_base.png", "PreampModel/Rotary_big_selected.png",
         "PreampModel/Rotary_big_pointer.png"},
        {images.GetSmallRotary(), 56, "PreampModel/Rotary_small_base.png", "PreampModel/Rotary_small_selected.png",
         "PreampModel/Rotary_small_pointer.png"},
    };
    for (const sKnob& knob : knobs)
    {
        SCOPED_TRACE(knob.mBase);
        ASSERT_NE(knob.mKnob, nullptr);
        const int c = knob.mSize / 2;
        EXPECT_EQ(knob.mKnob->mBaseImageOff.size(), QSize(knob.mSize, knob.mSize));
        EXPECT_TRUE(Near(knob.mKnob->mBaseImageOff.pixelColor(c, c), ProjectStandIns::StandInColour(knob.mBase)));
        // The disabled base is expected in the same colour as the normal base; only the selected
        // state has a file of its own.
        EXPECT_TRUE(Near(knob.mKnob->mBaseImageDisabled.pixelColor(c, c), ProjectStandIns::StandInColour(knob.mBase)));
        EXPECT_TRUE(Near(knob.mKnob->mBaseImageOn.pixelColor(c, c), ProjectStandIns::StandInColour(knob.mSelected)));
        EXPECT_TRUE(Near(knob.mKnob->mPointerImage.pixelColor(c, c), ProjectStandIns::StandInColour(knob.mPointer)));
        // 135 steps of 2 degrees give the pointer a sweep of 270 degrees, beginning at 225.
        EXPECT_EQ(knob.mKnob->mSteps, 135);
        EXPECT_EQ(knob.mKnob->mStartRotation, 225);
        EXPECT_EQ(knob.mKnob->mDegreesPerStep, 2);
    }
    // Asked again after the other two knobs were loaded, the getter must return the first pointer:
    // loading one knob may not replace another.
    EXPECT_EQ(images.GetDuckRotary(), knobs[0].mKnob);
    sLEDImages* led = images.GetRedLED();
    ASSERT_EQ(led, images.GetRedLED());
    EXPECT_TRUE(Near(led->mOff.pixelColor(20, 20), ProjectStandIns::StandInColour("PreampModel/LED_off.png")));
    EXPECT_TRUE(Near(led->mOn.pixelColor(20, 20), ProjectStandIns::StandInColour("PreampModel/LED_on.png")));
}

TEST(PreampModelImages, TheProviderServesTheLogoByPrefixToAQmlImage)
{
    cPreampModelImages images;
    QQmlEngine engine;
    // The engine takes ownership of the provider, which is given a pointer to the images. The
    // images are declared before the engine, so they are destroyed after it and outlive the
    // provider.
    engine.addImageProvider(QStringLiteral("processingimages"), new cQMLProcessingImageProvider(&images));
    struct sRow
    {
        const char* mId;
        bool mLogo;
    };
    // The second row carries a suffix after the logo's id and must still give the logo, so the
    // match is by prefix and not by equality.
    const sRow rows[] = {{"PREAMP_MODEL_DSV_LOGO", true}, {"PREAMP_MODEL_DSV_LOGO_2", true}, {"OTHER", false}};
    for (const sRow& row : rows)
    {
        SCOPED_TRACE(row.mId);
        // A new capture for each row, so a trace found for the unknown id cannot come from an
        // earlier row.
        cTraceCapture traces;
        QQmlComponent component(&engine);
        component.setData(QStringLiteral("import QtQuick 2.12\nImage { source: \"image://processingimages/%1\" }")
                              .arg(QLatin1String(row.mId))
                              .toUtf8(),
                          QUrl());
        std::unique_ptr<QObject> item(component.create());
        ASSERT_NE(item, nullptr) << component.errorString().toStdString();
        // Loaded asynchronously: ready or failed within the bound.
        EXPECT_TRUE(WaitUntil([&] { return item->property("status").toInt() != 2; }));
        if (row.mLogo)
        {
            EXPECT_EQ(item->property("status").toInt(), 1);
            EXPECT_EQ(item->property("sourceSize").toSize(), QSize(24, 16));
        }
        else
        {
            EXPECT_NE(item->property("status").toInt(), 1);
            EXPECT_TRUE(traces.Contains("Unhandled style in cQMLProcessingImageProvider"));
        }
    }
    // Asked directly: the size reported, or left untouched.
    cQMLProcessingImageProvider provider(&images);
    // A negative size cannot come from a picture, so finding it unchanged proves that a refused id
    // does not write to the caller's size.
    QSize size(-5, -5);
    EXPECT_TRUE(provider.requestImage(QStringLiteral("X"), &size, QSize()).isNull());
    EXPECT_EQ(size, QSize(-5, -5));
    // The requested 100 by 100 is ignored: the logo keeps its own 24 by 16, and that is also the
    // size reported back.
    EXPECT_EQ(provider.requestImage(QStringLiteral("PREAMP_MODEL_DSV_LOGO"), &size, QSize(100, 100)).size(),
              QSize(24, 16));
    EXPECT_EQ(size, QSize(24, 16));
}
} // namespace PreampModelImagesTests
