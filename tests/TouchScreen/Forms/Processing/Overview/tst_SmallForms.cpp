// The event log options (two presses: texts, signals, the menu asked to
// close, an unknown view traced) and the font test form (its three pages in
// place after resizes).

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "TouchScreen/Forms/Processing/Overview/cFontTestForm.h"
#include "TouchScreen/Forms/Setup/DesignedLayout.h"
#include "TouchScreen/Forms/Setup/Utility/cHistoryFormOptions.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"
#include "ZEMQtGUIComponents/Styles/cFontTestWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Drives two small forms directly, with no parent form around them, in a router fixture whose
// screen scale is set to 1.0. One test clicks a form's switch and follows its type, label and
// signals; the other resizes a form and compares its page rectangles with fixed numbers. Both save
// a picture along the way.
class SmallForms : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        UIWorld::Enter(1.0);
    }
    void TearDown() override
    {
        Pump();
        cRouterFixture::TearDown();
    }
};
} // namespace

TEST_F(SmallForms, EventLogOptionsSwitchTheViewAndCloseTheMenu)
{
    cHistoryFormOptions options(nullptr);
    options.resize(300, 100);
    cSwitchWidget* button = options.GetViewSwitch();
    EXPECT_EQ(button->geometry(), cZEMScreenScaling::GetScaledGeometry(50, 45, 200, 30));
    EXPECT_TRUE(HasSwitchLook(button, QStringLiteral("MOMENTARY_DEFAULT")));
    EXPECT_TRUE(options.CheckClose());
    // The spies start after CheckClose, so their counts cover the presses alone.
    QSignalSpy views(&options, &cHistoryFormOptions::ChangeFormState);
    QSignalSpy closes(&options, &cHistoryFormOptions::RequestClose);
    // Reads the property again on each call, so one lambda serves before and after every press.
    const auto label = [&] { return button->property("LabelText").toString(); };
    EXPECT_EQ(label(), QStringLiteral("Show detailed event logs"));

    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(options.GetFormType(), EVENT_FORM_TYPE_DETAILED);
    EXPECT_EQ(label(), QStringLiteral("Show history"));
    ASSERT_EQ(views.size(), 1);
    EXPECT_EQ(views[0][0].value<eEventFormType>(), EVENT_FORM_TYPE_DETAILED);
    EXPECT_EQ(closes.size(), 1);
    EXPECT_TRUE(Gallery::Save(options.grab().toImage(), QStringLiteral("TouchScreenGallery"),
                              QStringLiteral("EventLogOptions_Detailed")));

    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(options.GetFormType(), EVENT_FORM_TYPE_HISTORY);
    EXPECT_EQ(label(), QStringLiteral("Show detailed event logs"));
    ASSERT_EQ(views.size(), 2);
    // The spy is not cleared between presses, so the second emission sits at index 1.
    EXPECT_EQ(views[1][0].value<eEventFormType>(), EVENT_FORM_TYPE_HISTORY);
    EXPECT_EQ(closes.size(), 2);

    // A view the form does not know is traced, kept, and still asked for.
    cTraceCapture traces;
    options.SetFormType(eEventFormType(5));
    options.SwitchState();
    EXPECT_TRUE(traces.Contains("Uhandled FormType: 5"));
    EXPECT_EQ(options.GetFormType(), eEventFormType(5));
    // One more than after the second press: SetFormType and SwitchState together emit each signal
    // once.
    EXPECT_EQ(views.size(), 3);
    EXPECT_EQ(closes.size(), 3);
}

TEST_F(SmallForms, FontTestPagesKeepTheirPlacesAfterResizes)
{
    cFontTestForm form(nullptr);
    // The design size, 1.5 times it, and one too small: at 400 wide the third page, from 530 to
    // 780, lies outside the form and must still not move.
    for (const QSize size : {QSize(790, 560), QSize(1185, 840), QSize(400, 300)})
    {
        form.resize(size);
        form.show();
        QCoreApplication::processEvents();
        // Pages are 250 wide with a gap of 10, so they start at x 10, 270 and 530 whatever the
        // form's size.
        for (int index = 0; index < 3; ++index)
            EXPECT_EQ(form.GetPage(index)->geometry(), QRect(10 + 260 * index, 10, 250, 540))
                << size.width() << " " << index;
    }
    // The loop ends at 400x300, which would cut the pages off in the picture; 790x560 holds them,
    // as they end at 780 and 550.
    form.resize(790, 560);
    QCoreApplication::processEvents();
    EXPECT_TRUE(
        Gallery::Save(form.grab().toImage(), QStringLiteral("TouchScreenGallery"), QStringLiteral("FontTestForm")));
}
