/*
 * Feeds texts and positions into the value readouts and the page control, then checks the signals,
 * geometry and pixels that come out. Texts travel from cFixedInterpreter through
 * ConnectToValueInterpreter into the text displays; positions go in by UpdateToPos or
 * SetCurrentPos and show up as signals or as a bar's width. The fixture's mProject stands in for
 * the project's graphics: a test sets fills in it before the widgets draw, or reads back which
 * styles were requested.
 */
#include "QtGUIComponents/Widgets/Faders/cRotaryValueWidget.h"
#include "QtGUIComponents/Widgets/Scrolling/cPageControl.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidget.h"
#include "WidgetTestSupport.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
using WidgetTest::Render;
using WidgetTest::Settle;

// An interpreter whose texts the test sets.
class cFixedInterpreter : public cValueInterpreterQObject
{
public:
    cFixedInterpreter()
        : cValueInterpreterQObject(nullptr)
    {
    }
    // The base class can't see mValue and mUnits, so these two signals are the only way the texts
    // reach a widget.
    void Broadcast() override
    {
        emit ValueTextChanged(mValue);
        emit UnitsTextChanged(mUnits);
    }
    QString mValue = QStringLiteral("-3.5");
    QString mUnits = QStringLiteral("dB");
};

using ReadoutTest = WidgetTest::cStandInGraphicsTest;

TEST_F(ReadoutTest, RotaryValueWidgetShowsTextsAndReportsPositions)
{
    cRotaryValueWidget bare(nullptr);
    EXPECT_EQ(bare.GetTextDisplay(), nullptr);

    cRotaryValueWidget knob(cFontManager::Instance()->mWhite10, nullptr);
    knob.resize(100, 60);
    knob.SetTwinTextAlignment(cUIUtility::eCentre, 10);
    cFixedInterpreter interpreter;
    knob.ConnectToValueInterpreter(&interpreter);
    EXPECT_EQ(knob.GetTextDisplay()->GetText(), QStringLiteral("-3.5")); // at once
    EXPECT_EQ(knob.GetUnitsTextDisplay()->GetText(), QStringLiteral("dB"));
    const QRect united = knob.GetTextDisplay()->geometry().united(knob.GetUnitsTextDisplay()->geometry());
    // With a margin of 10 in a width of 100 the pixels left are 10 to 89, as QRect::right() is
    // left + width - 1.
    EXPECT_GE(united.left(), 10);
    EXPECT_LE(united.right(), 89);

    QSignalSpy updated(&knob, &cRotaryValueWidget::PositionUpdated);
    QSignalSpy changed(&knob, &cUserControl::PositionChanged);
    knob.UpdateToPos(0.25f);
    // Repeating 0.25 must not signal again. UpdateToPos reports through PositionUpdated alone,
    // while SetCurrentPos below raises both signals, so the counts end at 2 and 1.
    knob.UpdateToPos(0.25f);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(changed.count(), 0);
    knob.SetCurrentPos(0.5f);
    EXPECT_EQ(updated.count(), 2);
    EXPECT_EQ(changed.count(), 1);

    knob.ConnectTextDisplayToExternalControlState();
    knob.ConnectTextDisplayToExternalControlState();
    QSignalSpy active(&knob, &cUserControl::DisplayAsConnected);
    knob.ExternalControlSlaved(true);
    EXPECT_TRUE(knob.IsControlConnected());
    knob.ExternalControlSlaved(false);
    EXPECT_FALSE(knob.IsControlConnected());
    EXPECT_EQ(active.count(), 2);
    QImage image = Render(&knob);
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("RotaryValueWidget")));
}

TEST_F(ReadoutTest, PaddedBoxPadsOnlyTheValue)
{
    cPaddedValueWidget box(cFontManager::Instance()->mWhite12, QSize(100, 40), cValueWidgetBase::PLAIN_BOX, nullptr);
    box.SetPadding(3, false);
    // A negative padding is refused as a whole: the flag passed with it is dropped too, so 3 and
    // false stay.
    box.SetPadding(-1, true);
    EXPECT_EQ(box.GetPadding(), 3);
    EXPECT_FALSE(box.GetPaddingFlag());
    cFixedInterpreter interpreter;
    interpreter.mValue = QStringLiteral("-7.5");
    box.ConnectToValueInterpreter(&interpreter);
    // The padding counts the digits before the decimal point and leaves the sign in front: 7
    // becomes 007.
    EXPECT_EQ(box.GetTextDisplay()->GetText(), QStringLiteral("-007.5"));
    EXPECT_EQ(box.GetUnitsTextDisplay()->GetText(), QStringLiteral("dB"));

    cValueWidget plain(nullptr);
    EXPECT_EQ(plain.GetTextDisplay(), nullptr);
    plain.Init(cFontManager::Instance()->mWhite12, cValueWidgetBase::PLAIN_BOX);
    EXPECT_NE(plain.GetTextDisplay(), nullptr);
}

// Reads the clip width the box's bar is scaled by.
class cProbedWidthBox : public cWidthValueWidget
{
public:
    using cWidthValueWidget::cWidthValueWidget;
    double ClipWidth() const { return mClipWidth; }
};

TEST_F(ReadoutTest, WidthBarGrowsFromTheMiddle)
{
    cProbedWidthBox box(nullptr);
    box.Init(cFontManager::Instance()->mWhite12, cValueWidgetBase::SLIDER_BOX);
    box.resize(100, 40);
    box.show();
    Settle();
    box.UpdateToPos(0.5f);
    box.UpdateSliderPixmap();
    // Read from the box because the expected rectangle follows it. For a clip of 95 the bar at 0.5
    // is 47.5 wide and starts at (100 - 47.5) / 2 = 26.25; 30 + 9 ends it one pixel above the
    // bottom of the box.
    const double clip = box.ClipWidth();
    const QRectF bar = box.GetBarRect();
    EXPECT_DOUBLE_EQ(bar.width(), 0.5 * clip);
    EXPECT_DOUBLE_EQ(bar.height(), 9.0);
    EXPECT_DOUBLE_EQ(bar.left(), (100.0 - 0.5 * clip) / 2.0);
    EXPECT_DOUBLE_EQ(bar.top(), 30.0);
    if (clip == 95.0)
        EXPECT_EQ(bar, QRectF(26.25, 30, 47.5, 9));
    bool styled = false;
    for (const auto& request : mProject.Requests())
        styled = styled || request.mStyle == QStringLiteral("VALUE_INACTIVE_SLIDER_WIDTH");
    EXPECT_TRUE(styled);

    const QImage slider = box.GetSliderPixmap().toImage();
    EXPECT_EQ(slider.pixelColor(50, 35), QColor(189, 189, 189));
    EXPECT_EQ(slider.pixelColor(20, 35).alpha(), 0);
    EXPECT_EQ(slider.pixelColor(80, 35).alpha(), 0);
    EXPECT_EQ(slider.pixelColor(50, 25).alpha(), 0);
    EXPECT_TRUE(WidgetTest::SaveToGallery(Render(&box), QStringLiteral("WidthValueWidget")));
}

TEST_F(ReadoutTest, PagePipsAndPaging)
{
    mProject.SetFill(QStringLiteral("PAGE_CONTROL_PIP_ON"), QColor(255, 255, 255));
    mProject.SetFill(QStringLiteral("PAGE_CONTROL_PIP_OFF"), QColor(0, 0, 255));
    mProject.SetFill(QStringLiteral("PAGE_CONTROL"), QColor(0, 0, 0));
    cPageControl pages(nullptr);
    pages.resize(48, 12);
    pages.Init(3, 1, false);
    // Three pips of 8 with gaps of 8 take 40 of the 48 pixels, which leaves 4 on either side; the
    // pips follow 16 apart. Vertically (12 - 8) / 2 gives 2.
    EXPECT_EQ(pages.GetPipRect(0), QRect(4, 2, 8, 8));
    EXPECT_EQ(pages.GetPipRect(1).left(), 20);
    EXPECT_EQ(pages.GetPipRect(2).left(), 36);
    QImage image = Render(&pages);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(21, 5), QColor(255, 255, 255));
    EXPECT_EQ(image.pixelColor(14, 5), QColor(0, 0, 0));
    EXPECT_TRUE(WidgetTest::SaveToGallery(image, QStringLiteral("PageControl")));
    pages.SetPipSize(QSize(11, 11));
    pages.SetPipSpace(5);
    // Now 3 * 11 + 2 * 5 = 43, and half of the 5 left over is cut from 2.5 to 2. The top, (12 -
    // 11) / 2, is cut to 0.
    EXPECT_EQ(pages.GetPipRect(0), QRect(2, 0, 11, 11));
    EXPECT_EQ(pages.GetPipRect(1).left(), 18);
    EXPECT_EQ(pages.GetPipRect(2).left(), 34);

    struct sCase
    {
        int count;
        int start;
        bool wrap;
        bool next;
        int result;
    };
    // Without wrapping, the first and last pages stop the move; with it, 2 goes on to 0 and 0 goes
    // back to 2. A single page stays at 0 in both directions.
    const sCase cases[] = {{3, 2, false, true, 2},  {3, 2, true, true, 0}, {3, 0, true, false, 2},
                           {3, 0, false, false, 0}, {1, 0, true, true, 0}, {1, 0, true, false, 0},
                           {3, 5, false, true, 6}};
    for (const sCase& c : cases)
    {
        pages.Init(3, 0, c.wrap);
        pages.Init(static_cast<unsigned char>(c.count), 0, c.wrap);
        pages.SetActivePage(static_cast<unsigned char>(c.start));
        if (c.next)
            pages.NextPage();
        else
            pages.PreviousPage();
        EXPECT_EQ(pages.GetActivePage(), c.result) << c.count << " " << c.start << " " << c.next;
    }

    // The caller's pips stay through a size change; null pips change nothing.
    QImage own(4, 4, QImage::Format_ARGB32);
    own.fill(QColor(0, 255, 0));
    // One null pixmap is enough to void the call, its size included, so the pips keep 11 by 11.
    pages.SetPixmap(QPixmap(), QPixmap::fromImage(own), QSize(4, 4));
    EXPECT_EQ(pages.GetPipRect(0).size(), QSize(11, 11));
    // Both states get the same green, so the pixel check doesn't depend on the active page. With
    // size 8 and gap 5 the pips start at 7, 20 and 33, which puts column 21 inside the middle one.
    pages.SetPipImages(own, own, QSize(4, 4));
    pages.SetPipSize(QSize(8, 8));
    pages.Init(3, 0, false);
    image = Render(&pages);
    EXPECT_EQ(image.pixelColor(21, 5), QColor(0, 255, 0));

    pages.Init(0, 0, false);
    image = Render(&pages);
    EXPECT_EQ(image.pixelColor(21, 5), QColor(0, 0, 0));

    QSignalSpy pressed(&pages, &cPageControl::Pressed);
    QTest::mouseClick(&pages, Qt::RightButton, Qt::NoModifier, QPoint(3, 3));
    QTest::mouseClick(&pages, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // Only the left click counts. The assertion ends the test on a wrong count because at(0) needs
    // an entry.
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toPoint(), QPoint(3, 3));
}
} // namespace
