/*
 * Checks the groundwork the widgets share: how object names are cleaned and built, the constant
 * lists and palette, rounding, one-finger touch tracking, level scaling and font scaling. Two
 * small subclasses help: one constructs the squishable base plainly, the other records gesture
 * calls as texts and opens up the touch state. Several tests walk a table of inputs and expected
 * results and add the input to a failed check. Touch events come either through a shown window or
 * straight into event(), when a test needs exact points or the return value.
 */
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Bases/cSingleTouchWidget.h"
#include "QtGUIComponents/Widgets/Bases/cSquishableWidget.h"
#include "QtGUIComponents/Widgets/Bases/cWidgetConstants.h"
#include "QtGUIComponents/Widgets/Buttons/cLEDWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "QtGUIComponents/Widgets/Meters/cMeterWidget.h"
#include "QtGUIComponents/Widgets/Popups/cCalendarWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/WaitUntil.h"
#include "WidgetTestSupport.h"

#include <QColor>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QStringList>
#include <QTest>
#include <QTouchEvent>
#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class cNamedWidget : public cSquishableWidget
{
public:
    cNamedWidget()
        : cSquishableWidget(nullptr, false, false)
    {
    }
};

// Logs the gesture callbacks in order as texts such as "Begin(10,20)", so one list comparison
// covers kind, position and sequence. The using lines make the base's tracking state public for
// the tests.
class cGestureRecorder : public cSingleTouchWidget
{
public:
    cGestureRecorder()
        : cSingleTouchWidget(nullptr)
    {
        resize(100, 100);
    }
    void BeginGesture(QPoint p) override { Record("Begin", p); }
    void UpdateGesture(QPoint p) override { Record("Update", p); }
    void EndGesture(QPoint p) override { Record("End", p); }

    QStringList mCalls;
    using cSingleTouchWidget::mGestureActive;
    using cSingleTouchWidget::mIgnoredTouchPointIds;
    using cSingleTouchWidget::mTouchPointId;

private:
    void Record(const char* what, QPoint p) { mCalls << QStringLiteral("%1(%2,%3)").arg(what).arg(p.x()).arg(p.y()); }
};
} // namespace

TEST(SquishableWidget, ObjectNamesLoseOneLeadingLowerCaseMOrC)
{
    // One letter goes, whatever follows it: mute becomes ute, and mmix keeps its second m. A
    // capital M and an empty name stay as they are.
    const struct
    {
        const char* given;
        const char* expected;
    } cases[] = {{"mute", "ute"},       {"cue", "ue"},  {"Mute", "Mute"}, {"", ""}, {"mGainRotary", "GainRotary"},
                 {"cTabBar", "TabBar"}, {"mmix", "mix"}};
    for (const auto& c : cases)
    {
        cNamedWidget widget;
        widget.setObjectName(QString::fromLatin1(c.given));
        EXPECT_EQ(widget.objectName(), QString::fromLatin1(c.expected)) << c.given;
    }
}

TEST(SquishableWidget, DynamicNameJoinsBaseAndIndexThroughTheVirtualName)
{
    cNamedWidget widget;
    // Base and index are joined first, then the usual stripping takes the m: mFader and 3 make
    // mFader3, then Fader3. The property keeps the base name unstripped.
    widget.SetDynamicName(QStringLiteral("mFader"), 3);
    EXPECT_EQ(widget.objectName(), QStringLiteral("Fader3"));
    EXPECT_EQ(widget.property("DynamicBaseName").toString(), QStringLiteral("mFader"));
    EXPECT_TRUE(widget.property("DynamicWidget").toBool());
    EXPECT_FALSE(widget.property("Squishable").toBool());
}

TEST(SquishableWidget, CleaningRemovesOnlyNewlineApostropheAndBackslash)
{
    QString name = QStringLiteral("Bus\\Aux 'A'\n");
    cSquishableWidget::ClearObjectNameIllegalChars(name);
    EXPECT_EQ(name, QStringLiteral("BusAux A"));

    // The question mark and the hyphen are barred from symbolic names only, so this cleaning must
    // leave them.
    QString kept = QStringLiteral("Aux 1? -");
    cSquishableWidget::ClearObjectNameIllegalChars(kept);
    EXPECT_EQ(kept, QStringLiteral("Aux 1? -"));
    EXPECT_TRUE(SymbolicNameIllegalChars().contains(QStringLiteral("?")));
    EXPECT_TRUE(SymbolicNameIllegalChars().contains(QStringLiteral("-")));
    EXPECT_EQ(SymbolicNameIllegalChars().size(), 14);
}

TEST(WidgetConstants, CharacterListsAndStyleNamesAreTheListedOnesInOrder)
{
    const QStringList objectName = {QStringLiteral("\n"), QStringLiteral("'"), QStringLiteral("\\")};
    EXPECT_EQ(ObjectNameIllegalChars(), objectName);

    // QStringList equality includes the order. The last entry is the no-break space, built from
    // its code because in a literal it would look like a plain space.
    const QStringList symbolicName = {
        QStringLiteral("\n"), QStringLiteral(" "),  QStringLiteral("'"), QStringLiteral("?"),   QStringLiteral("!"),
        QStringLiteral("-"),  QStringLiteral("\\"), QStringLiteral("/"), QStringLiteral(":"),   QStringLiteral("("),
        QStringLiteral(")"),  QStringLiteral(","),  QStringLiteral("."), QString(QChar(0x00A0))};
    EXPECT_EQ(SymbolicNameIllegalChars(), symbolicName);

    EXPECT_EQ(MomentaryDefaultSwitchStyle(), QStringLiteral("MOMENTARY_DEFAULT"));
    EXPECT_EQ(MomentaryRedSwitchStyle(), QStringLiteral("MOMENTARY_RED"));
    EXPECT_EQ(MomentaryGreenSwitchStyle(), QStringLiteral("MOMENTARY_GREEN"));

    const struct
    {
        const QColor& colour;
        QColor expected;
    } palette[] = {
        {WidgetPalette().mBlack, QColor(0, 0, 0)},           {WidgetPalette().mWhite, QColor(255, 255, 255)},
        {WidgetPalette().mBlue, QColor(0, 0, 255)},          {WidgetPalette().mPaleGrey, QColor(225, 225, 225)},
        {WidgetPalette().mLightGrey, QColor(209, 211, 212)}, {WidgetPalette().mSlate, QColor(82, 87, 92)},
        {WidgetPalette().mTransparent, QColor(0, 0, 0, 0)}};
    // Comparing rgba() values takes in the alpha, which is all that separates mTransparent from
    // mBlack.
    for (const auto& entry : palette)
        EXPECT_EQ(entry.colour.rgba(), entry.expected.rgba()) << entry.expected.name(QColor::HexArgb).toStdString();
}

// The automation flags each widget family starts with.
TEST(SquishableWidget, EachFamilyStartsWithItsOwnFlags)
{
    // The text display takes its font as it is made: whichever case runs
    // first, the fonts are there.
    WidgetTest::InitFonts();
    cGestureRecorder touch;
    cMeterWidget meter(nullptr);
    cLEDWidget led(nullptr);
    cCalendarWidget calendar(nullptr);
    cTextDisplay text(nullptr);
    cImageWidget image(nullptr);
    cStyledPanel panel(nullptr);
    const struct
    {
        const char* family;
        const QWidget& widget;
        bool squishable;
        bool nominalParent;
    } cases[] = {{"single touch", touch, true, false},
                 {"meter", meter, true, false},
                 {"LED", led, true, false},
                 {"calendar", calendar, true, true},
                 {"text display", text, false, false},
                 {"image", image, false, false},
                 {"untitled styled panel", panel, false, false}};
    // For a name that was not set, property() returns an invalid QVariant, which reads as false or
    // as an empty text, so the false columns also fit a family that sets nothing.
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.widget.property("Squishable").toBool(), c.squishable) << c.family;
        EXPECT_EQ(c.widget.property("SquishNominalParent").toBool(), c.nominalParent) << c.family;
        EXPECT_FALSE(c.widget.property("DynamicWidget").toBool()) << c.family;
        EXPECT_TRUE(c.widget.property("DynamicBaseName").toString().isEmpty()) << c.family;
    }
}

TEST(WidgetConstants, PaletteColoursHaveOneAddressEach)
{
    // The accessor must hand out the same object at each call, so that the address of a colour can
    // be kept and compared.
    EXPECT_EQ(&WidgetPalette().mRed, &WidgetPalette().mRed);
    EXPECT_EQ(WidgetPalette().mRed, QColor(255, 0, 0));
    EXPECT_EQ(DefaultFontFamily(), QStringLiteral("Arial"));
    EXPECT_EQ(DefaultPanelStyle(), QStringLiteral("DEFAULT"));
}

// Qt's qRound takes -0.5 to 0; touch points and distances round halves away
// from zero.
TEST(Rounding, HalvesGoAwayFromZero)
{
    const struct
    {
        double value;
        int expected;
    } cases[] = {{0.5, 1}, {-0.5, -1}, {1.5, 2}, {-1.5, -2}, {2.5, 3}, {-2.5, -3}, {0.49, 0}, {-0.49, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfAwayFromZero(c.value), c.expected) << c.value;
    EXPECT_EQ(qRound(-0.5), 0);
}

TEST(SingleTouchWidget, TwoFingersTogetherDriveOnlyTheFirst)
{
    QTouchDevice* device = QTest::createTouchDevice();
    cGestureRecorder widget;
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget, cWaitBoundMs));

    // The sequence is a temporary that sends its event when it is destroyed at the semicolon, so
    // both presses arrive in one event. The first point drives the gesture and the second goes on
    // the ignored list.
    QTest::touchEvent(&widget, device).press(0, QPoint(10, 20), &widget).press(1, QPoint(60, 70), &widget);
    EXPECT_EQ(widget.mCalls, QStringList{QStringLiteral("Begin(10,20)")});
    EXPECT_EQ(widget.mIgnoredTouchPointIds.size(), 1);

    // The first lifts while the second stays: that update still reaches the gesture.
    QTest::touchEvent(&widget, device).release(0, QPoint(12, 22), &widget).stationary(1);
    EXPECT_EQ(widget.mCalls.size(), 2);
    EXPECT_EQ(widget.mCalls.value(1), QStringLiteral("Update(12,22)"));

    // Only the ignored finger is left: idle, no EndGesture.
    QTest::touchEvent(&widget, device).move(1, QPoint(61, 71), &widget);
    EXPECT_FALSE(widget.mGestureActive);
    EXPECT_EQ(widget.mCalls.size(), 2);

    // It stays ignored until it lifts.
    QTest::touchEvent(&widget, device).release(1, QPoint(62, 72), &widget);
    EXPECT_EQ(widget.mCalls.size(), 2);
    EXPECT_TRUE(widget.mIgnoredTouchPointIds.isEmpty());
    EXPECT_FALSE(widget.mCalls.join(QLatin1Char(' ')).contains(QLatin1String("End")));
}

TEST(SingleTouchWidget, OneFingerBeginsUpdatesAndEnds)
{
    QTouchDevice* device = QTest::createTouchDevice();
    cGestureRecorder widget;
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget, cWaitBoundMs));
    QTest::touchEvent(&widget, device).press(4, QPoint(1, 2), &widget);
    QTest::touchEvent(&widget, device).move(4, QPoint(3, 4), &widget);
    QTest::touchEvent(&widget, device).release(4, QPoint(5, 6), &widget);
    EXPECT_EQ(widget.mCalls,
              (QStringList{QStringLiteral("Begin(1,2)"), QStringLiteral("Update(3,4)"), QStringLiteral("End(5,6)")}));
    EXPECT_FALSE(widget.mGestureActive);
}

TEST(SingleTouchWidget, DisabledWidgetRefusesTouchAndKeepsItsState)
{
    QTouchDevice* device = QTest::createTouchDevice();
    cGestureRecorder widget;
    widget.setEnabled(false);
    QTouchEvent::TouchPoint point(7);
    point.setState(Qt::TouchPointPressed);
    point.setPos(QPointF(5, 5));
    // Built by hand and passed straight to event(), since the return value is what tells a
    // refusal.
    QTouchEvent event(QEvent::TouchBegin, device, Qt::NoModifier, Qt::TouchPointPressed, {point});
    EXPECT_FALSE(widget.event(&event));
    EXPECT_TRUE(widget.mCalls.isEmpty());
    EXPECT_FALSE(widget.mGestureActive);
    EXPECT_EQ(widget.mTouchPointId, -2);
}

TEST(SingleTouchWidget, TouchPositionsRoundHalvesAwayFromZero)
{
    QTouchDevice* device = QTest::createTouchDevice();
    cGestureRecorder widget;
    QTouchEvent::TouchPoint point(1);
    point.setState(Qt::TouchPointPressed);
    // -0.5 must become -1; qRound would make it 0, as the rounding test shows.
    point.setPos(QPointF(-0.5, 2.5));
    QTouchEvent event(QEvent::TouchBegin, device, Qt::NoModifier, Qt::TouchPointPressed, {point});
    EXPECT_TRUE(widget.event(&event));
    EXPECT_EQ(widget.mCalls, QStringList{QStringLiteral("Begin(-1,3)")});
}

TEST(SingleTouchWidget, UpdateWithOnlyIgnoredFingersIsAcceptedWithoutACall)
{
    QTouchDevice* device = QTest::createTouchDevice();
    cGestureRecorder widget;
    // Put in directly, so the update meets an ignored finger without a gesture having begun.
    widget.mIgnoredTouchPointIds << 9;
    QTouchEvent::TouchPoint point(9);
    point.setState(Qt::TouchPointMoved);
    QTouchEvent event(QEvent::TouchUpdate, device, Qt::NoModifier, Qt::TouchPointMoved, {point});
    // Events start out accepted. Without this the isAccepted() check would pass even if the widget
    // did nothing.
    event.ignore();
    EXPECT_TRUE(widget.event(&event));
    EXPECT_TRUE(event.isAccepted());
    EXPECT_TRUE(widget.mCalls.isEmpty());
    EXPECT_FALSE(widget.mGestureActive);
}

TEST(ScaleUtility, AgreesWithADoubleReference)
{
    // -11 * 0.5 is -5.5, and rounding down gives -6 where a cast to int would give -5.
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(-11, 0.5f, 0), -6);
    EXPECT_EQ(cScaleUtility::ScaleLevel(-11, 0.5f, 0), -6);
    for (int gain = -7680; gain <= 4608; gain += 97)
    {
        const int h = 300;
        // The span 12288 and the height 300 give a factor of 25 / 1024, which a double holds
        // exactly, so the reference has no rounding error of its own near whole numbers.
        EXPECT_EQ(cScaleUtility::GetHeightFromGain(gain, -7680, 4608, h),
                  static_cast<int>(std::floor((gain + 7680) * (h / 12288.0))))
            << gain;
        // Subtracting 9000 keeps all inputs below zero, where rounding down and cutting off
        // differ.
        EXPECT_EQ(cScaleUtility::GetHeightFromGain(gain - 9000, 0.25f, 0),
                  static_cast<int>(std::floor(0.25 * (gain - 9000))))
            << gain;
    }
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(0, -7680, 4608, 300), 187);
    // A level over the maximum 100 gives the height 50.7 without its fraction, one under the
    // minimum 0 gives 0, and between them 10 * 2 = 20.
    EXPECT_FLOAT_EQ(cScaleUtility::ScaleLevelFloat(120, 2.0f, 0, 100, 50.7f), 50.0f);
    EXPECT_FLOAT_EQ(cScaleUtility::ScaleLevelFloat(-1, 2.0f, 0, 100, 50.7f), 0.0f);
    EXPECT_FLOAT_EQ(cScaleUtility::ScaleLevelFloat(10, 2.0f, 0, 100, 50.7f), 20.0f);
    EXPECT_EQ(cScaleUtility::ScaleHeight(5.0f, 2.0f, 10), 13);
}

TEST(ScaleUtility, EqualMinimumAndMaximumGiveNoHeight)
{
    // The span is zero here, so no factor can be had by dividing by it; the answer is defined as
    // 0.
    EXPECT_EQ(cScaleUtility::GetHeightFromGain(100, 50, 50, 300), 0);
}

TEST(ScreenScaling, QmlFontFactorFollowsTheDevicePixelRatioAndThePlatformsFontScale)
{
    cScreenScaling::SetScalingFactor(1.5);
    EXPECT_DOUBLE_EQ(cScreenScaling::GetScalingFactor(), 1.5);
    // For example, a pixel ratio of 1 and a font scale of 4/3 give 1.5 * 1 / (4/3) = 1.125.
    EXPECT_DOUBLE_EQ(cScreenScaling::GetQMLFontScalingFactor(),
                     1.5 * qApp->devicePixelRatio() / cScreenScaling::GetPlatformDpiFontScale());
    // The factor is static and would carry over into later tests.
    cScreenScaling::SetScalingFactor(1.0);
}

// The design screen has a point for a pixel: 72 dots per inch.
TEST(ScreenScaling, PlatformFontScaleIsTheLogicalDpiOverThatOfTheDesignScreen)
{
    // The scale is dpi / 72, so 96 gives 4/3. A dpi of 0 gives 1, which keeps the scale usable as
    // a divisor, as it is used below.
    const struct
    {
        double mDpi;
        double mScale;
    } rows[] = {{72, 1.0}, {96, 4.0 / 3.0}, {100, 100.0 / 72.0}, {120, 5.0 / 3.0}, {144, 2.0}, {0, 1.0}};
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(cScreenScaling::DpiFontScale(row.mDpi), row.mScale) << row.mDpi;

    // Here: a size in points divided by the scale is drawn at that many
    // pixels, as on the design screen, on a widget and on a pixmap alike.
    const double scale = cScreenScaling::GetPlatformDpiFontScale();
    QWidget widget;
    QImage image(10, 10, QImage::Format_ARGB32);
    for (const int points : {9, 12, 14, 24})
    {
        QFont font(QStringLiteral("Arial"));
        // At 96 dpi, 12 becomes 12 / (4/3) = 9 points, drawn at 9 * 96 / 72 = 12 pixels.
        // setPointSizeF is needed because 14 becomes 10.5.
        font.setPointSizeF(points / scale);
        EXPECT_EQ(QFontInfo(font).pixelSize(), points) << points;
        // Tying the font to a paint device makes Qt use that device's dpi, so widget and image are
        // checked apart.
        EXPECT_EQ(QFontInfo(QFont(font, static_cast<const QPaintDevice*>(&widget))).pixelSize(), points) << points;
        EXPECT_EQ(QFontInfo(QFont(font, static_cast<const QPaintDevice*>(&image))).pixelSize(), points) << points;
    }
}
