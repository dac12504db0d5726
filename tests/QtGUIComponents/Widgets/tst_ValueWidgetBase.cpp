/*
 * Checks the value box's mouse dragging, backgrounds, texts, slider bar and teardown. The fixture
 * points the graphics factory at mProject, which records the styles asked for and paints them in
 * known fills; MakeBox then gives a sized, shown box of 100 by 40. Input goes in as synthetic
 * mouse events or through UpdateToPos, and the outcome is read from the position, the cursor, the
 * request list or single pixels. The factory and its project pointer are global, so both are reset
 * around a test.
 */
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"
#include "WidgetTestSupport.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using WidgetTest::Describe;
using WidgetTest::DragTo;
using WidgetTest::Render;
using WidgetTest::Settle;

class ValueBoxTest : public ::testing::Test
{
protected:
    // The order counts: fonts must exist before a box takes one, and a factory left from earlier
    // is dropped so that the next one is made with mProject in place.
    void SetUp() override
    {
        WidgetTest::InitFonts();
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = &mProject;
    }
    // mProject dies with the fixture right after this, so neither the factory nor the global
    // pointer may outlast it.
    void TearDown() override
    {
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
    }
    std::unique_ptr<cValueWidgetBase> MakeBox(cValueWidgetBase::eDisplayStyle style)
    {
        auto box =
            std::make_unique<cValueWidgetBase>(cFontManager::Instance()->mWhite12, QSize(100, 40), style, nullptr);
        box->UpdateSizes();
        box->show();
        Settle();
        return box;
    }
    WidgetTest::cStandInGraphicsFactory mProject;
};

TEST_F(ValueBoxTest, DragsByDistanceAndBringsTheCursorBack)
{
    auto box = MakeBox(cValueWidgetBase::PLAIN_BOX);
    QSignalSpy moved(box.get(), &cUserControl::PositionChanged);
    const QPoint cursorBefore = QCursor::pos();
    box->UpdateToPos(0.5f);
    QTest::mousePress(box.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    EXPECT_EQ(box->cursor().shape(), Qt::BlankCursor);
    // 27 pixels are a tenth of the range, so 270 cover it all. Right and up both add, measured
    // from the press: (77, -7) is 27 + 27 away, (104, 20) is 54 + 0, and both give 0.5 + 54 / 270
    // = 0.7.
    DragTo(box.get(), QPoint(77, 20)); // right
    EXPECT_NEAR(box->GetPosition(), 0.6f, 1e-5);
    DragTo(box.get(), QPoint(77, -7)); // up
    EXPECT_NEAR(box->GetPosition(), 0.7f, 1e-5);
    DragTo(box.get(), QPoint(104, 20)); // right and down alike
    EXPECT_NEAR(box->GetPosition(), 0.7f, 1e-5);
    DragTo(box.get(), QPoint(900, 20));
    EXPECT_EQ(box->GetPosition(), 1.0f);
    const int emitted = moved.count();
    // At the end of the range a further move changes nothing and so must not signal.
    DragTo(box.get(), QPoint(1900, 20));
    EXPECT_EQ(moved.count(), emitted);
    QTest::mouseRelease(box.get(), Qt::LeftButton, Qt::NoModifier, QPoint(900, 20));
    EXPECT_EQ(QCursor::pos(), cursorBefore);
    EXPECT_EQ(box->cursor().shape(), Qt::ArrowCursor);

    box->UpdateToPos(0.5f);
    // Control makes the drag eight times finer: the same 27 pixels give 0.1 / 8 = 0.0125. The key
    // event and the modifier on the mouse events are both sent.
    QTest::keyPress(box.get(), Qt::Key_Control);
    QTest::mousePress(box.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(50, 20));
    DragTo(box.get(), QPoint(77, 20));
    QTest::mouseRelease(box.get(), Qt::LeftButton, Qt::ControlModifier, QPoint(77, 20));
    QTest::keyRelease(box.get(), Qt::Key_Control);
    EXPECT_NEAR(box->GetPosition(), 0.5125f, 1e-5);

    // Suspended: the press asks for the connection toggle and drags nothing.
    box->SetMouseControlSuspended(true);
    QTest::mousePress(box.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    EXPECT_FALSE(box->IsDragging());
    DragTo(box.get(), QPoint(90, 20));
    EXPECT_NEAR(box->GetPosition(), 0.5125f, 1e-5);
    QTest::mouseRelease(box.get(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 20));
    // Lifted again here, or the next part could pass because of the suspension and not because of
    // the move switch.
    box->SetMouseControlSuspended(false);

    // Mouse-move control off: the cursor stays, moves change nothing.
    box->SetMouseMoveControlEnabled(false);
    QTest::mousePress(box.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 20));
    EXPECT_NE(box->cursor().shape(), Qt::BlankCursor);
    DragTo(box.get(), QPoint(90, 20));
    EXPECT_NEAR(box->GetPosition(), 0.5125f, 1e-5);
    QTest::mouseRelease(box.get(), Qt::LeftButton, Qt::NoModifier, QPoint(90, 20));
}

TEST_F(ValueBoxTest, BackgroundNamesAndTexts)
{
    auto box = std::make_unique<cValueWidgetBase>(cFontManager::Instance()->mWhite12, QSize(100, 40),
                                                  cValueWidgetBase::SLIDER_BOX, nullptr);
    // The custom style must be set before UpdateSizes, which asks for the backgrounds; it is
    // appended to the SLIDER_ names. MakeBox would size the box first and put requests without
    // WIDTH in the list.
    box->SetCustomStyle("WIDTH");
    box->UpdateSizes();
    std::vector<std::string> names;
    for (const WidgetTest::sGraphicsRequest& r : mProject.Requests())
        names.push_back(r.mStyle.toStdString());
    EXPECT_EQ(names, (std::vector<std::string>{"VALUE_INACTIVE_SLIDER_WIDTH", "VALUE_ACTIVE_SLIDER_WIDTH",
                                               "VALUE_DISABLED_SLIDER_WIDTH"}));
    auto plain = MakeBox(cValueWidgetBase::PLAIN_BOX);
    EXPECT_EQ(mProject.Requests().back().mStyle, QStringLiteral("VALUE_DISABLED"));

    const cKVCCFormat gain(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, false);
    cKVCCValueInterpreterQObject interpreter(30182, &gain, nullptr);
    plain->ConnectToValueInterpreter(&interpreter);
    EXPECT_EQ(plain->property("Text").toString(), QStringLiteral("-10.1  dB"));
    plain->setObjectName("Gain");
    EXPECT_EQ(plain->GetTextDisplay()->objectName(), QStringLiteral("GainValueTextDisplay"));
    EXPECT_EQ(plain->GetUnitsTextDisplay()->objectName(), QStringLiteral("GainUnitsTextDisplay"));
}

TEST_F(ValueBoxTest, SliderBarGreyOrangeAndNoneWithoutTrack)
{
    auto box = MakeBox(cValueWidgetBase::SLIDER_BOX);
    box->UpdateToPos(1.0f);
    // The bar lies in the bottom 9 of the 40 rows, so row 34 meets it, and column 50 is the
    // middle.
    const QPoint onBar(50, 34);
    QColor grey = box->GetSliderPixmap().toImage().pixelColor(onBar);
    EXPECT_EQ(grey, QColor(189, 189, 189)) << Describe(grey);
    box->DisplayAsConnectedToExternalControl();
    box->UpdateSliderPixmap();
    QColor orange = box->GetSliderPixmap().toImage().pixelColor(onBar);
    EXPECT_EQ(orange, QColor(247, 173, 52)) << Describe(orange);
    // grab() paints the bar as the screen shows it.
    QImage gallery = box->grab().toImage();
    EXPECT_TRUE(WidgetTest::SaveToGallery(gallery.scaled(gallery.size() * 2), "ValueBoxSliderAttached"));
    box->DisplayAsDisconnectedFromExternalControl();
    box->UpdateToPos(0.0f);
    EXPECT_EQ(box->GetSliderPixmap().toImage().pixelColor(onBar).alpha(), 0);

    // Disabled at every size update: no track yet, so no bar at all.
    cValueWidgetBase disabled(cFontManager::Instance()->mWhite12, QSize(100, 40), cValueWidgetBase::SLIDER_BOX,
                              nullptr);
    disabled.setEnabled(false);
    disabled.UpdateSizes();
    EXPECT_FALSE(disabled.IsClipPathMade());
    // Enabling and moving the box afterwards do not make up for the clip path missed at sizing.
    disabled.setEnabled(true);
    disabled.UpdateToPos(1.0f);
    disabled.UpdateSliderPixmap();
    const QImage none = disabled.GetSliderPixmap().toImage();
    EXPECT_EQ(none.pixelColor(onBar).alpha(), 0);
    EXPECT_EQ(none.pixelColor(2, 38).alpha(), 0);
}

TEST_F(ValueBoxTest, DisabledBoxHidesTextsAndSlider)
{
    auto box = MakeBox(cValueWidgetBase::SLIDER_BOX);
    box->GetTextDisplay()->TextChanged("-10.1");
    box->setEnabled(false);
    // The fill belongs to the style name, so the colour proves which background was drawn and that
    // neither text nor bar covers it at this point.
    EXPECT_EQ(Render(box.get()).pixelColor(50, 34), WidgetTest::cStandInGraphicsFactory::FillFor("VALUE_DISABLED"));
    box->setEnabled(true);
    box->UpdateToPos(1.0f);
    EXPECT_EQ(Render(box.get()).pixelColor(50, 34), QColor(189, 189, 189));
}

TEST_F(ValueBoxTest, TeardownAnnouncesDeletionFirstAndAgain)
{
    // A raw pointer, because the deletion itself is observed. The counter lives outside the box
    // and can be read after it is gone.
    auto* box =
        new cValueWidgetBase(cFontManager::Instance()->mWhite12, QSize(100, 40), cValueWidgetBase::PLAIN_BOX, nullptr);
    int notices = 0;
    QObject::connect(box, &cUserControl::AboutToBeDeleted, [&notices] { ++notices; });
    delete box;
    // One destruction sends the signal twice, so whoever listens must cope with a second notice
    // for the same box.
    EXPECT_EQ(notices, 2);
}
} // namespace

// The four display styles: the background names fetched and the height left
// to the texts (a slider box keeps its bottom 22.5 % for the bar).
TEST_F(ValueBoxTest, DisplayStylesFetchTheirBackgroundsAndLeaveTheirTextArea)
{
    const struct
    {
        cValueWidgetBase::eDisplayStyle style;
        std::vector<std::string> backgrounds;
        int textHeight; // of a box 40 pixels high
    } cases[] = {
        {cValueWidgetBase::PLAIN_BOX, {"VALUE_INACTIVE", "VALUE_ACTIVE", "VALUE_DISABLED"}, 40},
        {cValueWidgetBase::SLIDER_BOX,
         {"VALUE_INACTIVE_SLIDER_", "VALUE_ACTIVE_SLIDER_", "VALUE_DISABLED_SLIDER_"},
         31},
        {cValueWidgetBase::ALWAYS_INACTIVE_BOX, {"VALUE_INACTIVE", "VALUE_ACTIVE", "VALUE_DISABLED"}, 40},
        {cValueWidgetBase::NO_BACKGROUND_BOX, {}, 40},
    };
    for (const auto& c : cases)
    {
        // Two of the styles share their names. Without clearing, the later one could be served
        // from the cache and would then record no request.
        cGraphicsFactory::Instance()->ClearCache();
        // Requests pile up over the whole test, so only those from this index on belong to the
        // current style. A name asked for more than once is kept once, in first-seen order.
        const size_t since = mProject.Requests().size();
        auto box = MakeBox(c.style);
        std::vector<std::string> names;
        const std::vector<WidgetTest::sGraphicsRequest> requests = mProject.Requests();
        for (size_t i = since; i < requests.size(); ++i)
            if (requests[i].mOperation == "GetValueWidgetBase" &&
                std::find(names.begin(), names.end(), requests[i].mStyle.toStdString()) == names.end())
                names.push_back(requests[i].mStyle.toStdString());
        EXPECT_EQ(names, c.backgrounds) << c.style;
        cTextDisplay* value = box->GetTextDisplay();
        ASSERT_NE(value, nullptr);
        // The text is centred in that area with whole-number division: a hint of 16 gives (31 -
        // 16) / 2 = 7 in a slider box and 12 in the others.
        EXPECT_EQ(value->geometry().top(), (c.textHeight - value->sizeHint().height()) / 2) << c.style;
    }
}
