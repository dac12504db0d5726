// Writes a picture of each widget kind into the build folder
// (WidgetGallery/ beside the test program), for people to look at.

#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextLayout.h"
#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

namespace
{
// Renders the widget over a mid-grey ground, so that transparent and black
// parts both show, and saves it.
void Save(QWidget* widget, const QString& name)
{
    // A widget that has not been shown may not have had its style applied yet, and rendering
    // should show it as it would appear on screen.
    widget->ensurePolished();
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(QColor(90, 90, 90));
    // The empty region stands for the whole widget. DrawChildren without DrawWindowBackground
    // keeps the widget's window background from covering the grey ground.
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // Four times enlarged without smoothing, so single pixels stay sharp: a 20 x 12 lamp becomes
    // 80 x 48. A failed save is reported, but the remaining pictures are still written.
    EXPECT_TRUE(
        WidgetTest::SaveToGallery(image.scaled(image.size() * 4, Qt::KeepAspectRatio, Qt::FastTransformation), name));
}
} // namespace

TEST(Gallery, EachWidgetKind)
{
    // Has to come before Instance(), which stops the program when there are no fonts yet.
    WidgetTest::InitFonts();
    cFontManager& fonts = *cFontManager::Instance();

    cLEDWidget ledOn(nullptr);
    ledOn.MakeRigid(20, 12);
    ledOn.SetColour(QColor(0, 255, 0));
    ledOn.SetLED(true);
    Save(&ledOn, QStringLiteral("LEDWidgetLit"));

    // SetLED is not called on this one, so the picture shows the state a new lamp starts in.
    cLEDWidget ledOff(nullptr);
    ledOff.MakeRigid(20, 12);
    ledOff.SetColour(QColor(255, 0, 0));
    Save(&ledOff, QStringLiteral("LEDWidgetDark"));

    cTextDisplay display(QStringLiteral("-12.5 dB"), fonts.mWhite12, nullptr);
    display.resize(100, 26);
    display.SetBackground(QColor(20, 20, 60));
    display.SetBorderColour(QColor(209, 211, 212));
    display.SetBorderWidth(2);
    display.SetCornerRadius(6);
    Save(&display, QStringLiteral("TextDisplay"));

    cTextDisplay vertical(QStringLiteral("Vertical"), fonts.mYellow10, nullptr);
    vertical.resize(24, 90);
    vertical.SetTextOrientation(Qt::Vertical);
    Save(&vertical, QStringLiteral("TextDisplayVertical"));

    cOutlinedTextDisplay outlined(QStringLiteral("Outlined"), fonts.mWhite20, nullptr);
    outlined.resize(130, 40);
    Save(&outlined, QStringLiteral("OutlinedTextDisplay"));

    // The holder is rendered in place of the text lamp itself, and as its parent it also deletes
    // it.
    QWidget textLedHolder;
    textLedHolder.resize(60, 20);
    cTextLEDWidget* textLed = new cTextLEDWidget(&textLedHolder);
    textLed->resize(60, 20);
    textLed->SetFontStyle(fonts.mBlack10);
    textLed->SetBackground(QColor(255, 165, 0));
    textLed->SetText(QStringLiteral("CLIP"));
    textLed->SetLED(true);
    textLedHolder.show();
    // Lets the events queued by show() run before the picture is taken.
    QCoreApplication::processEvents();
    Save(&textLedHolder, QStringLiteral("TextLEDWidget"));

    QWidget labelled;
    labelled.resize(80, 60);
    cLEDWidget* lamp = new cLEDWidget(nullptr);
    lamp->MakeRigid(30, 30);
    lamp->SetColour(QColor(0, 0, 255));
    lamp->SetLED(true);
    cLabeledComponent* holder = new cLabeledComponent(QStringLiteral("Sync"), fonts.mWhite10, lamp, &labelled);
    // The outer widget has no layout of its own, so the component is placed by hand to fill it.
    holder->setGeometry(0, 0, 80, 60);
    Save(&labelled, QStringLiteral("LabeledComponent"));

    QWidget twin;
    twin.resize(120, 30);
    cTextDisplay* value = new cTextDisplay(QStringLiteral("-3.0"), fonts.mWhite20, &twin);
    cTextDisplay* units = new cTextDisplay(QStringLiteral("dB"), fonts.mLightGrey10, &twin);
    cTwinTextLayout* layout = new cTwinTextLayout(&twin);
    layout->SetTextDisplays(value, units, cUIUtility::eCentre);
    // The widget is not shown first, so the layout is given its rectangle directly to place both
    // texts.
    layout->setGeometry(twin.rect());
    Save(&twin, QStringLiteral("TwinTextLayout"));
}
