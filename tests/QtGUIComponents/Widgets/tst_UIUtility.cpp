/*
 * Pins down the answers of the cUIUtility helpers and of the two layouts that place a text beside
 * or above another widget. The helper tests call a static function and compare its result with
 * worked values, while the layout tests hand a rectangle to the layout and read back the geometry
 * of its widgets. Where bad input is meant to be reported, a cTraceCapture is alive before the
 * call, so that the logged text can be checked along with the returned value. Tests that use fonts
 * run WidgetTest::InitFonts before they take any from cFontManager. The last test needs a running
 * event loop, because a shown layout places its widgets through posted events.
 */
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextLayout.h"
#include "TestSupport/cEventCounter.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"
#include "TestSupport/WaitUntil.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QTest>
#include <QTouchEvent>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>

namespace
{
// A widget with a fixed size hint, minimum and expanding directions.
class cSizedWidget : public QWidget
{
public:
    // One policy serves both axes: with Fixed a layout has to keep the hinted size, while
    // Expanding lets it hand over all the free room.
    cSizedWidget(QSize hint, QSizePolicy::Policy policy = QSizePolicy::Fixed)
        : mHint(hint)
    {
        setSizePolicy(policy, policy);
    }
    QSize sizeHint() const override { return mHint; }
    // The minimum equals the hint, so a layout's minimum size can be worked out from the hints
    // given in the test.
    QSize minimumSizeHint() const override { return mHint; }
    QSize mHint;
};
} // namespace

TEST(UIUtility, PadNumberString)
{
    // The width counts the characters before the first point and leaves out a leading minus sign:
    // "-5.25" at width 3 has one digit to count, gets two zeros after the sign and becomes
    // "-005.25". Text is not checked for being a number, so "abc" at width 5 gains two zeros. When
    // the text is too long, truncation keeps its first characters ("12345" to "123"), and without
    // truncation it comes back whole.
    const struct
    {
        const char* text;
        int width;
        bool truncate;
        const char* expected;
    } cases[] = {{"-5.25", 3, false, "-005.25"}, {"7", 2, false, "07"},          {"12345", 3, true, "123"},
                 {"12345", 3, false, "12345"},   {"1.2.3", 3, false, "001.2.3"}, {"abc", 5, false, "00abc"}};
    for (const auto& c : cases)
        EXPECT_EQ(cUIUtility::PadNumberString(QString::fromLatin1(c.text), c.width, c.truncate),
                  QString::fromLatin1(c.expected))
            << c.text;
}

// The grid runs over both signs, so a distance that depended on the direction of the offset would
// show up. As an example, (1, 1) gives 1.41 and rounds to 1, while (2, 2) gives 2.83 and rounds to
// 3.
TEST(UIUtility, DistancesRoundHalvesAwayFromZero)
{
    EXPECT_DOUBLE_EQ(cUIUtility::Distance(0, 0, 3, 4), 5.0);
    // sqrt(0.25 + ...) is never exactly a half for integers, so compare with hypot.
    for (int dx = -7; dx <= 7; ++dx)
        for (int dy = -7; dy <= 7; ++dy)
            EXPECT_EQ(cUIUtility::DistanceInt(0, 0, dx, dy), static_cast<int>(std::floor(std::hypot(dx, dy) + 0.5)));
}

TEST(UIUtility, FullLocationDeltaAndItsInvalidAnswer)
{
    // The point lies up and left of the rectangle, so the nearest spot is its corner (3, 4), at
    // distance 5 by the 3-4-5 triangle.
    EXPECT_EQ(cUIUtility::GetFullLocationDelta(QPoint(0, 0), QRect(3, 4, 10, 10)), sLocationDelta(5, 0, 0));
    EXPECT_EQ(cUIUtility::GetLocationDelta(QPoint(0, 0), QRect(3, 4, 10, 10)), 5u);
    // A height of 0 makes the rectangle empty. All three parts of the answer are then the largest
    // int, so such a rectangle loses when a caller looks for the smallest distance.
    EXPECT_EQ(cUIUtility::GetFullLocationDelta(QPoint(0, 0), QRect(3, 4, 10, 0)),
              sLocationDelta(2147483647u, 2147483647, 2147483647));
}

TEST(UIUtility, NearBounds)
{
    // QRect counts whole pixels, so a start of 10 and a size of 20 cover 10 to 29 on each axis.
    // With a margin of 0, 29 is inside and 30 is outside.
    const QRect r(10, 10, 20, 20);
    EXPECT_EQ(cUIUtility::IsNearBounds(r, QPoint(29, 29), 0), r.contains(QPoint(29, 29)));
    EXPECT_FALSE(cUIUtility::IsNearBounds(r, QPoint(30, 20), 0));
    // A margin of 5 widens the range to 5 to 34 with both ends included, so (5, 34) sits on the
    // last accepted corner and x = 4 is one pixel too far.
    EXPECT_TRUE(cUIUtility::IsNearBounds(r, QPoint(5, 34), 5));
    EXPECT_FALSE(cUIUtility::IsNearBounds(r, QPoint(4, 20), 5));

    QWidget w;
    // No margin is passed for a widget, and the two events find the built-in one: the widget
    // covers 0 to 9, so accepting 29 and -20 but refusing 30 means 20 pixels on each side. The
    // event positions are relative to the widget.
    w.resize(10, 10);
    QMouseEvent near(QEvent::MouseButtonPress, QPointF(29, -20), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent far(QEvent::MouseButtonPress, QPointF(30, 0), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_TRUE(cUIUtility::IsNearBounds(&w, &near));
    EXPECT_FALSE(cUIUtility::IsNearBounds(&w, &far));
}

TEST(UIUtility, KeyboardCaptions)
{
    // One capture spans the whole test, so the order matters: the check that nothing was logged
    // has to come before the unknown key is asked for.
    cTraceCapture trace;
    const struct
    {
        unsigned int key;
        const char* caption;
    } cases[] = {{Qt::Key_Tab, "Tab"},
                 {Qt::Key_Backspace, "Backspace"},
                 {Qt::Key_Return, "Return"},
                 {Qt::Key_Shift, "Shift"},
                 {Qt::Key_Control, "Ctrl"},
                 {Qt::Key_Alt, "Alt"},
                 {Qt::Key_CapsLock, "Caps"},
                 {Qt::Key_A, "A"},
                 {32, " "},
                 {126, "~"}};
    for (const auto& c : cases)
        EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel(c.key), QString::fromLatin1(c.caption)) << c.key;
    EXPECT_FALSE(trace.Contains("is an unknown key Id"));
    // 127 is one past "~", the last printable ASCII character. The comparison holds for a null and
    // for an empty string alike, since QString treats the two as equal.
    EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel(127), QString());
    EXPECT_EQ(cUIUtility::GetKeyboardButtonLabel(Qt::Key_Meta), QString());
    // The message carries the key as a decimal number, which is why the enum value is cast to int
    // before it is turned into text.
    EXPECT_TRUE(trace.Contains(std::to_string(int(Qt::Key_Meta)) + " is an unknown key Id"));
}

TEST(UIUtility, PastelTransparentAndChildren)
{
    QColor colour(250, 10, 100, 20);
    // Each colour channel rises by 10 and stops at 255, so 250 becomes 255 rather than 260. The
    // alpha of 20 is not carried over: the result is opaque.
    EXPECT_EQ(cUIUtility::GetPastel(colour, 10), QColor(255, 20, 110, 255));

    QWidget parent;
    // The children are on the heap because DeleteAllChildren deletes them. One is a widget and the
    // other a plain QObject, so a version that looked for widgets alone would leave the second
    // behind.
    new QWidget(&parent);
    new QObject(&parent);
    cUIUtility::SetTransparent(&parent);
    // Reading the Inactive group shows that the change is not limited to the palette of the active
    // window.
    EXPECT_EQ(parent.palette().color(QPalette::Inactive, QPalette::Window), QColor(0, 0, 0, 0));
    cUIUtility::DeleteAllChildren(&parent);
    EXPECT_TRUE(parent.children().isEmpty());
}

TEST(UIUtility, ObjectPathReportsEmptyNames)
{
    cTraceCapture trace;
    QObject root;
    // Declared after root, so it is destroyed first and takes itself out of root's child list. In
    // the reverse order root would try to delete an object on the stack.
    QObject child(&root);
    child.setObjectName(QStringLiteral("child"));
    cUIUtility::PrintObjectParentPath(&child);
    // The walk meets the named child and then the unnamed root, so exactly one report is due.
    EXPECT_EQ(trace.CountPrinted("Invalid Object Path: Empty object name in path"), 1);
}

TEST(UIUtility, TouchToMouse)
{
    cTraceCapture trace;
    QTouchDevice* device = QTest::createTouchDevice();
    QTouchEvent::TouchPoint point(1);
    point.setPos(QPointF(3, 4));
    // Button is the one that caused the event, and buttons is the state after it. A press
    // therefore has left in both, a move has no causing button while left stays held, and a
    // release names left but leaves nothing held.
    const struct
    {
        QEvent::Type touch;
        QEvent::Type mouse;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
    } cases[] = {{QEvent::TouchBegin, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton},
                 {QEvent::TouchUpdate, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton},
                 {QEvent::TouchEnd, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton}};
    for (const auto& c : cases)
    {
        // The point is marked as moved in all three events, so the mouse type has to follow from
        // the type of the touch event and not from the state of the point.
        QTouchEvent touch(c.touch, device, Qt::ShiftModifier, Qt::TouchPointMoved, {point});
        // The synthesised event belongs to the caller, so the unique_ptr frees it on each pass.
        std::unique_ptr<QMouseEvent> mouse(cUIUtility::SynthesiseMouseEvent(&touch));
        ASSERT_TRUE(mouse);
        EXPECT_EQ(mouse->type(), c.mouse);
        EXPECT_EQ(mouse->button(), c.button);
        EXPECT_EQ(mouse->buttons(), c.buttons);
        EXPECT_EQ(mouse->pos(), QPoint(3, 4));
        EXPECT_EQ(mouse->modifiers(), Qt::ShiftModifier);
    }
    // A cancel has no mouse counterpart and carries no touch point here. It gives null and a trace
    // message, so callers have to check the pointer before they use it.
    QTouchEvent cancel(QEvent::TouchCancel, device, Qt::NoModifier, Qt::TouchPointMoved, {});
    EXPECT_EQ(cUIUtility::SynthesiseMouseEvent(&cancel), nullptr);
    EXPECT_TRUE(trace.Contains("Not a touch event"));
}

TEST(UIUtility, TwinTextDisplaysShareABaseline)
{
    WidgetTest::InitFonts();
    cFontManager& fonts = *cFontManager::Instance();
    QWidget parent;
    // The two texts use different fonts, so their tops may differ while their baselines, top plus
    // ascent, have to agree.
    cTextDisplay* value = new cTextDisplay(QStringLiteral("-12.5"), fonts.mBlack16, &parent);
    cTextDisplay* units = new cTextDisplay(QStringLiteral("dB"), fonts.mBlack9, &parent);
    const QRect r(0, 0, 200, 60);
    // The values 0 to 2 are cast to the enum, and the checks inside the loop hold for each of
    // them. The right-edge check after the loop relies on 2 being the last one laid out.
    for (int alignment = 0; alignment < 3; ++alignment)
    {
        cUIUtility::LayoutTwinTextDisplays(r, value, units, static_cast<cUIUtility::eAlignment>(alignment));
        EXPECT_EQ(value->y() + value->GetAscent(), units->y() + units->GetAscent());
        // QRect::right() is the last pixel inside, so right() + 1 is the first free column: the
        // units start there without a gap.
        EXPECT_EQ(value->geometry().right() + 1, units->x());
        EXPECT_EQ(value->y(), (60 - value->sizeHint().height()) / 2);
    }
    EXPECT_EQ(units->geometry().right(), 199);
    cUIUtility::LayoutTwinTextDisplays(r, value, units, cUIUtility::eLeft);
    EXPECT_EQ(value->x(), 0);

    // Units alone: one pixel left of the aligned start, top at the middle.
    cUIUtility::LayoutTwinTextDisplays(r, nullptr, units, cUIUtility::eLeft);
    EXPECT_EQ(units->x(), -1);
    EXPECT_EQ(units->y(), 30);

    cTraceCapture trace;
    cUIUtility::LayoutTwinTextDisplays(r, value, units, static_cast<cUIUtility::eAlignment>(7));
    EXPECT_TRUE(trace.Contains("Unhandled enum value"));
    // The left-aligned call above had already put the value at 0, and the call with units alone
    // did not pass it. An unknown alignment therefore leaves it at the left edge.
    EXPECT_EQ(value->x(), 0);
}

TEST(UIUtility, LabelPutsACaptionAboveTheComponent)
{
    WidgetTest::InitFonts();
    QWidget form;
    QWidget* component = new QWidget(&form);
    component->setGeometry(10, 20, 50, 40);
    // Label puts a new holder between the form and the component. The caption without its line
    // break names the holder and the component, and the label adds "Label" to that name.
    cTextDisplay* label =
        cUIUtility::Label(component, QStringLiteral("Input\nGain"), cFontManager::Instance()->mWhite10, QSize(30, 30));
    ASSERT_TRUE(label);
    // The cast gives null if the component still sits directly on the form, so the assertion below
    // stops the test before holder is used.
    cLabeledComponent* holder = qobject_cast<cLabeledComponent*>(component->parentWidget());
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->parentWidget(), &form);
    EXPECT_EQ(holder->objectName(), QStringLiteral("InputGain"));
    EXPECT_EQ(component->objectName(), QStringLiteral("InputGain"));
    EXPECT_EQ(label->objectName(), QStringLiteral("InputGainLabel"));
    EXPECT_EQ(label->GetText(), QStringLiteral("Input\nGain"));
    // The size passed to Label replaces the 50 x 40 set above, while the holder takes over the old
    // position (10, 20).
    EXPECT_EQ(component->size(), QSize(30, 30));
    EXPECT_EQ(holder->pos(), QPoint(10, 20));
}

TEST(LabeledComponentLayout, PlacesLabelAndComponent)
{
    // The rectangle is 100 x 80 with a spacing of 2. A 60 wide label is centred at (100 - 60) / 2
    // = 20 and a 40 wide component at 30. Above, the component starts at 20 + 2 = 22; below, the
    // label starts at 80 - 20 = 60. An expanding component takes the full width and the height
    // left over, 80 - 20 - 2 = 58.
    const struct
    {
        eLabelAlignment alignment;
        QSizePolicy::Policy policy;
        QRect label;
        QRect component;
    } cases[] = {
        {LABEL_ABOVE, QSizePolicy::Fixed, QRect(20, 0, 60, 20), QRect(30, 22, 40, 40)},
        {LABEL_BELOW, QSizePolicy::Fixed, QRect(20, 60, 60, 20), QRect(30, 0, 40, 40)},
        {LABEL_ABOVE, QSizePolicy::Expanding, QRect(20, 0, 60, 20), QRect(0, 22, 100, 58)},
        {LABEL_BELOW, QSizePolicy::Expanding, QRect(20, 60, 60, 20), QRect(0, 0, 100, 58)},
    };
    for (const auto& c : cases)
    {
        QWidget holder;
        cSizedWidget* label = new cSizedWidget(QSize(60, 20));
        cSizedWidget* component = new cSizedWidget(QSize(40, 40), c.policy);
        cLabeledComponentLayout* layout = new cLabeledComponentLayout(2, c.alignment, &holder);
        layout->SetLabel(label);
        layout->SetComponent(component);
        // Setting the geometry by hand lays the items out at once, so the holder need not be shown
        // and no events have to run.
        layout->setGeometry(QRect(0, 0, 100, 80));
        EXPECT_EQ(label->geometry(), c.label);
        EXPECT_EQ(component->geometry(), c.component);
        // The width is the larger of 60 and 40, and the height is the sum 20 + 2 + 40, whichever
        // side the label is on.
        EXPECT_EQ(layout->minimumSize(), QSize(60, 62));
    }
}

TEST(LabeledComponentLayout, WideLabelStartsAtTheLeftAndItemsAreReplaced)
{
    QWidget holder;
    cSizedWidget* label = new cSizedWidget(QSize(120, 20));
    cLabeledComponentLayout* layout = new cLabeledComponentLayout(2, LABEL_ABOVE, &holder);
    layout->SetLabel(label);
    layout->SetComponent(new cSizedWidget(QSize(40, 40)));
    // The second component takes the place of the first, so the count stays at label plus
    // component.
    layout->SetComponent(new cSizedWidget(QSize(40, 40)));
    EXPECT_EQ(layout->count(), 2);
    layout->setGeometry(QRect(0, 0, 100, 80));
    // Centring a 120 wide label in 100 would give -10. The start is held at 0, so the beginning of
    // the text stays visible.
    EXPECT_EQ(label->x(), 0);
    EXPECT_EQ(layout->itemAt(2), nullptr);
    // takeAt hands the layout item to the caller, who has to delete it. Deleting the item does not
    // delete the widget it stood for.
    delete layout->takeAt(1);
    EXPECT_EQ(layout->count(), 1);
}

TEST(TwinTextLayout, MinimumSizeAddsWidthsAndTakesTheTallerHeight)
{
    WidgetTest::InitFonts();
    QWidget holder;
    cTextDisplay* value = new cTextDisplay(&holder);
    cTextDisplay* units = new cTextDisplay(&holder);
    value->setMinimumSize(30, 20);
    units->setMinimumSize(15, 14);
    cTwinTextLayout* layout = new cTwinTextLayout(&holder);
    layout->SetTextDisplays(value, units, cUIUtility::eCentre);
    // A null item is ignored, so the count stays at the two displays.
    layout->addItem(nullptr);
    EXPECT_EQ(layout->count(), 2);
    EXPECT_EQ(layout->minimumSize(), QSize(45, 20));
}

TEST(UIUtility, ALayoutGivenBeforeShowPostsNothingAndStillLaysOut)
{
    QWidget window;
    // The counter is in place before the layout is made, so that a request posted during
    // construction would be counted too.
    cEventCounter counter(&window, QEvent::LayoutRequest);
    auto* layout = cUIUtility::NewLayout<QVBoxLayout>(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* top = new cSizedWidget(QSize(40, 10));
    layout->addWidget(top);
    layout->addStretch(1);
    // Delivers any request still waiting in the queue, so a count of 0 means that none was posted
    // and not that one is late.
    QCoreApplication::sendPostedEvents(&window, QEvent::LayoutRequest);
    EXPECT_EQ(counter.mCount, 0);
    EXPECT_EQ(window.layout(), layout);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, cWaitBoundMs));
    EXPECT_EQ(top->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(top->height(), 10);

    // Once shown, the layout follows its widgets as any layout does.
    auto* below = new cSizedWidget(QSize(40, 12));
    // Index 1 lies between the first widget and the stretch. With no margins or spacing the new
    // widget belongs at y = 10, right under the first.
    layout->insertWidget(1, below);
    // Qt shows a widget added to a visible parent through a queued call, so both visibility and
    // position have to be waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return below->isVisible() && below->geometry().top() == 10; }, cWaitBoundMs));

    // A shown widget that takes a layout is laid out as usual.
    QWidget shown;
    shown.resize(50, 50);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown, cWaitBoundMs));
    auto* later = cUIUtility::NewLayout<QHBoxLayout>(&shown);
    later->setContentsMargins(0, 0, 0, 0);
    auto* child = new cSizedWidget(QSize(20, 20));
    later->addWidget(child);
    EXPECT_TRUE(QTest::qWaitFor([&] { return child->isVisible() && child->width() == 20; }, cWaitBoundMs));
}
