/*
 * Checks the text display, its outlined variant and the text LED by their settings, size hints and
 * rendered pixels. Setters on a display take effect when it is next painted: the picture is built
 * once, kept, and built again after a change. Tests that need real paint events or work done on
 * the GUI thread show a widget and call Settle(), while the others use Render(). The fixture
 * prepares the shared fonts first, because the displays point at the font manager's own fonts.
 */
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

namespace
{
using WidgetTest::Describe;
using WidgetTest::Near;
using WidgetTest::Render;

using WidgetTest::Settle;

class TextDisplay : public testing::Test
{
protected:
    void SetUp() override { WidgetTest::InitFonts(); }
    cFontManager& Fonts() { return *cFontManager::Instance(); }
};

// Opens protected members to the tests and counts how often the picture is built.
class cCountingDisplay : public cTextDisplay
{
public:
    using cTextDisplay::cTextDisplay;
    int mBuilds = 0;
    bool Dirty() const { return mPixmapDirty; }
    const QPixmap& Picture() const { return mPixmap; }
    // The stored value with its text flags, where Alignment() returns the alignment part.
    int RawAlign() const { return mAlign; }
    using cTextDisplay::mActiveColour;
    using cTextDisplay::mBackgroundColour;
    using cTextDisplay::mBorderColour;
    using cTextDisplay::mBorderWidth;
    using cTextDisplay::mCornerRadius;
    using cTextDisplay::mFont;
    using cTextDisplay::mOccupyMinimumHeight;
    using cTextDisplay::mTextColour;
    using cTextDisplay::mTextOrientation;
    using cTextDisplay::mTextWrapMode;

protected:
    QPixmap CreatePixmap() override
    {
        ++mBuilds;
        // The real build still runs, so counting does not change what is drawn.
        return cTextDisplay::CreatePixmap();
    }
};
} // namespace

TEST_F(TextDisplay, NewDisplayDefaults)
{
    cCountingDisplay display(nullptr);
    EXPECT_EQ(display.GetText(), QString());
    EXPECT_EQ(display.RawAlign(), 0x484);
    EXPECT_EQ(display.Indent(), -1);
    EXPECT_EQ(display.Margin(), 0);
    // Compares addresses: the default font is the manager's shared object, not a copy.
    EXPECT_EQ(display.mFont, &cFontManager::Instance()->mScaledFont10);
    ASSERT_NE(display.mTextColour, nullptr);
    // Comparing rgba() looks at the colour values alone, while QColor's own comparison also takes
    // in how the colour was specified.
    EXPECT_EQ(display.mTextColour->rgba(), QColor(0, 0, 0).rgba());
    EXPECT_EQ(display.mActiveColour.rgba(), QColor(255, 165, 0).rgba());
    EXPECT_EQ(display.mBackgroundColour.rgba(), QColor(0, 0, 0, 0).rgba());
    EXPECT_EQ(display.mBorderColour.rgba(), QColor(0, 0, 0, 0).rgba());
    EXPECT_EQ(display.mCornerRadius, 0);
    EXPECT_EQ(display.mBorderWidth, 1);
    EXPECT_EQ(display.mTextOrientation, Qt::Horizontal);
    EXPECT_FALSE(display.mOccupyMinimumHeight);
    EXPECT_EQ(display.mTextWrapMode, 0x1000);
    EXPECT_EQ(display.sizePolicy().controlType(), QSizePolicy::Label);
    EXPECT_FALSE(display.property("Squishable").toBool());
}

TEST_F(TextDisplay, FillAndBorderRing)
{
    cTextDisplay display(QString(), Fonts().mBlack10, nullptr);
    display.resize(40, 20);
    display.SetBackground(QColor(0, 0, 200));
    display.SetBorderColour(QColor(255, 0, 0));
    display.SetBorderWidth(2);
    const QImage image = Render(&display);
    // A width of 2 on 40 x 20 fills columns 0, 1, 38 and 39 and rows 0, 1, 18 and 19. The points
    // lie on both rims of that ring.
    for (QPoint ring : {QPoint(0, 0), QPoint(1, 10), QPoint(20, 1), QPoint(39, 19), QPoint(38, 10)})
        EXPECT_TRUE(Near(image.pixelColor(ring), QColor(255, 0, 0))) << Describe(image.pixelColor(ring));
    // The fill runs from 2 to 37 across and from 2 to 17 down, so (37, 17) is its last corner.
    for (QPoint inside : {QPoint(2, 10), QPoint(20, 2), QPoint(37, 17), QPoint(20, 10)})
        EXPECT_TRUE(Near(image.pixelColor(inside), QColor(0, 0, 200))) << Describe(image.pixelColor(inside));
}

TEST_F(TextDisplay, TextIsDrawnInItsColourAndActiveColour)
{
    cTextDisplay display(QStringLiteral("MMMM"), Fonts().mBlack16, nullptr);
    display.resize(80, 30);
    display.SetBackground(QColor(255, 255, 255));
    // Counts pixels within 20 of the colour, as the smoothed edges of the letters have shades in
    // between.
    const auto inked = [&display](QColor colour) {
        const QImage image = Render(&display);
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += Near(image.pixelColor(x, y), colour, 20) ? 1 : 0;
        return count;
    };
    EXPECT_GT(inked(QColor(0, 0, 0)), 20);
    display.SetActiveColour(QColor(0, 0, 255));
    display.SetActive(true);
    // The active colour replaces the text colour completely, leaving no black pixel behind.
    EXPECT_EQ(inked(QColor(0, 0, 0)), 0);
    EXPECT_GT(inked(QColor(0, 0, 255)), 20);
}

TEST_F(TextDisplay, ZeroSizeBuildsNothingUntilResized)
{
    cCountingDisplay display(QStringLiteral("x"), Fonts().mBlack10, nullptr);
    // No width means no picture can be made, so neither the text change nor the rendering builds
    // one.
    display.resize(0, 20);
    display.SetText(QStringLiteral("y"));
    Render(&display);
    EXPECT_TRUE(display.Picture().isNull());
    display.resize(30, 20);
    Render(&display);
    EXPECT_FALSE(display.Picture().isNull());
    // Once there is an area, the next paint builds the picture at the widget's full size.
    EXPECT_EQ(display.Picture().size(), QSize(30, 20));
}

TEST_F(TextDisplay, ManyChangesBetweenPaintsCostOneBuild)
{
    cCountingDisplay display(QString(), Fonts().mBlack10, nullptr);
    display.resize(50, 20);
    // Gets the first build out of the way before the counter is reset.
    Render(&display);
    display.mBuilds = 0;
    for (int i = 0; i < 10; ++i)
        display.SetText(QString::number(i));
    Render(&display);
    Render(&display);
    // Ten text changes are gathered into the build of the first rendering, and the second reuses
    // that picture.
    EXPECT_EQ(display.mBuilds, 1);
}

TEST_F(TextDisplay, AlignmentKeepsTheTextFlags)
{
    cCountingDisplay display(nullptr);
    display.SetAlignment(Qt::AlignLeft);
    EXPECT_EQ(display.Alignment(), int(Qt::AlignLeft));
    // Setting an alignment replaces the alignment bits and leaves the other flags in the same
    // value alone.
    EXPECT_TRUE(display.RawAlign() & Qt::TextExpandTabs);
}

TEST_F(TextDisplay, DocumentRectWithIndentRightAndMargin)
{
    cTextDisplay display(nullptr);
    display.resize(100, 20);
    display.SetIndent(10);
    display.SetAlignment(Qt::AlignRight);
    display.SetMargin(2);
    const QRect r = display.DocumentRect();
    EXPECT_EQ(r.left(), 2);
    // The margin leaves columns 2 to 97. With right alignment the indent comes off the right side:
    // 97 - 10 = 87.
    EXPECT_EQ(r.right(), 87);
    EXPECT_EQ(r.top(), 2);
    EXPECT_EQ(r.bottom(), 17);
}

TEST_F(TextDisplay, OpacityFollowsOnlyTheExactBlueBorder)
{
    cTextDisplay display(nullptr);
    display.SetBackground(QColor(10, 10, 10));
    display.SetBorderColour(QColor(255, 0, 0));
    EXPECT_FALSE(display.testAttribute(Qt::WA_OpaquePaintEvent));
    display.SetBorderColour(QColor(0, 0, 255));
    // The attribute tells Qt that the widget paints all of its pixels itself, so nothing is
    // cleared beneath it.
    EXPECT_TRUE(display.testAttribute(Qt::WA_OpaquePaintEvent));
    display.SetCornerRadius(3);
    // A corner radius takes the attribute away again, although the border is still blue.
    EXPECT_FALSE(display.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST_F(TextDisplay, SizeHintsFollowTheTextAndMargins)
{
    cTextDisplay display(QStringLiteral("Gain"), Fonts().mBlack10, nullptr);
    const QSize hint = display.sizeHint();
    // Measures for the display as paint device, so that both sides use the same resolution.
    const QFontMetrics metrics(Fonts().mScaledFont10.mFont, &display);
    EXPECT_EQ(hint.height(), metrics.height());
    EXPECT_GE(hint.width(), metrics.horizontalAdvance(QStringLiteral("Gain")) - 1);
    display.SetMargin(3);
    // A margin of 3 counts on both sides, adding 6 to the width and to the height.
    EXPECT_EQ(display.sizeHint(), hint + QSize(6, 6));
    display.SetText(QStringLiteral("Gain\nTrim"));
    // The second line adds at least one more font height on top of the 6 pixels of margin.
    EXPECT_GE(display.sizeHint().height(), hint.height() + 6 + metrics.height());
    // At a width of 200 the two short lines need no wrapping, so the height is that of the size
    // hint.
    EXPECT_EQ(display.heightForWidth(200), display.sizeHint().height());
}

TEST_F(TextDisplay, ThreadSafeSetVisibleActsLaterOnTheGuiThread)
{
    QWidget parent;
    cTextDisplay* display = new cTextDisplay(QStringLiteral("x"), Fonts().mBlack10, &parent);
    // A child is visible only while its parent is shown, so the parent comes first.
    parent.show();
    Settle();
    ASSERT_TRUE(display->isVisible());
    std::thread worker([display]() { display->ThreadSafeSetVisible(false); });
    worker.join();
    // The worker has finished, but its request waits for the GUI thread's events, which Settle()
    // then handles.
    EXPECT_TRUE(display->isVisible());
    Settle();
    EXPECT_FALSE(display->isVisible());
}

TEST_F(TextDisplay, NoRepaintWhileUpdatesAreOffOrHidden)
{
    // Counts real paint events, which CreatePixmap() cannot show since a kept picture may be
    // painted again.
    struct cPaintCountingDisplay : cTextDisplay
    {
        using cTextDisplay::cTextDisplay;
        int mPaints = 0;
        void paintEvent(QPaintEvent* e) override
        {
            ++mPaints;
            cTextDisplay::paintEvent(e);
        }
    } display(QStringLiteral("a"), Fonts().mBlack10, nullptr);
    display.resize(40, 20);
    display.show();
    Settle();
    display.mPaints = 0;
    // This flag is shared by all displays, so it has to be set back to true below or later tests
    // would get no repaints.
    cDrawingUtility::mAllowUpdates = false;
    display.SetText(QStringLiteral("b"));
    Settle();
    EXPECT_EQ(display.mPaints, 0);
    cDrawingUtility::mAllowUpdates = true;
    display.hide();
    display.SetText(QStringLiteral("c"));
    Settle();
    EXPECT_EQ(display.mPaints, 0);
    display.show();
    Settle();
    // Showing the widget paints it too, so the counter is cleared before the change under test.
    display.mPaints = 0;
    display.SetText(QStringLiteral("d"));
    Settle();
    EXPECT_GT(display.mPaints, 0);
}

TEST_F(TextDisplay, OutlinedTextIsFilledAndOutlinedInBlack)
{
    cOutlinedTextDisplay display(QStringLiteral("HH"), Fonts().mWhite20, nullptr);
    display.resize(80, 40);
    const QImage image = Render(&display);
    int white = 0;
    int black = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
        {
            white += Near(image.pixelColor(x, y), QColor(255, 255, 255), 10) ? 1 : 0;
            black += Near(image.pixelColor(x, y), QColor(0, 0, 0), 10) ? 1 : 0;
        }
    EXPECT_GT(white, 20);
    EXPECT_GT(black, 20);
    // Opposite corners stay transparent: the outline follows the letters, and no background is
    // filled in.
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(image.pixelColor(79, 39).alpha(), 0);
}

TEST_F(TextDisplay, TextLEDShowsItsTextByMask)
{
    QWidget parent;
    cTextLEDWidget* led = new cTextLEDWidget(&parent);
    led->resize(40, 16);
    // The style has to come before the text, since a text LED without one does not keep its text.
    led->SetFontStyle(Fonts().mBlack10);
    led->SetText(QStringLiteral("ON"));
    parent.show();
    Settle();
    // The LED is on when all bits of the mask are set: 0x02 has one of the two and stays off,
    // while 0x07 has both and its extra bit is ignored.
    led->SetBitMask(0x06);
    const struct
    {
        UBYTE value;
        bool on;
    } cases[] = {{0x06, true}, {0x02, false}, {0x07, true}};
    for (const auto& c : cases)
    {
        led->SetLED(c.value);
        Settle();
        EXPECT_EQ(led->GetState(), c.on) << int(c.value);
        // The state is shown by hiding or showing the inner text display, not by changing its
        // text.
        EXPECT_EQ(led->TextDisplay()->isVisible(), c.on) << int(c.value);
    }
    EXPECT_EQ(led->TextDisplay()->size(), QSize(40, 16));
}

TEST_F(TextDisplay, TextLEDWithoutMaskReadsASwitchValue)
{
    cTraceCapture trace;
    cTextLEDWidget led(nullptr);
    led.SetFontStyle(Fonts().mBlack10);
    QSignalSpy changed(&led, &cTextLEDWidget::StateChanged);
    led.SetLED(UBYTE(2));
    // Without a mask a value other than 0 means on. The odd value 2 is traced but still counts.
    EXPECT_TRUE(led.GetState());
    EXPECT_TRUE(trace.Contains("Bad conversion to boolean for UBYTE with value 0x2"));
    led.SetLED(true);
    led.SetLED(true);
    // Only the first call changed the state from off to on, and the two calls with true repeat it.
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(TextDisplay, TextLEDBeforeAStyleKeepsNothing)
{
    cTraceCapture trace;
    cTextLEDWidget led(nullptr);
    led.SetText(QStringLiteral("x"));
    led.SetBackground(QColor(1, 2, 3));
    // One message for the text and one for the background.
    EXPECT_EQ(trace.CountPrinted("First set a style!"), 2);
    QSignalSpy changed(&led, &cTextLEDWidget::StateChanged);
    led.SetLED(true);
    // Without a style the LED cannot be switched on either, so no change is signalled.
    EXPECT_FALSE(led.GetState());
    EXPECT_EQ(changed.count(), 0);
}
