#include "FormTestSupport.h"
#include "QtGUIComponents/Widgets/Drawing/cPictureWork.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Popups/cProgressBar.h"

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QtTest/QTest>

#include <memory>

using namespace FormTest;

namespace PopupTestDetail
{
// Records every answer; may delete the popup inside its answer.
class cAnsweringForm : public cFormBase
{
public:
    cAnsweringForm()
        : cFormBase(nullptr)
    {
        setObjectName("AnsweringForm");
    }
    void ActionPopupResult(cPopupMessage* popup, eMessageResult result) override
    {
        mAnswers.push_back(result);
        mDisplayingWhenAnswered = popup->IsDisplaying();
        if (mDeleteOnAnswer)
            delete popup;
    }
    std::vector<eMessageResult> mAnswers;
    bool mDisplayingWhenAnswered = false;
    bool mDeleteOnAnswer = false;
};

cSwitchWidget* Button(cPopupMessage* popup, const QString& name)
{
    return popup->findChild<cSwitchWidget*>(name);
}

// Presses and releases a button the way a finger does.
void Press(cSwitchWidget* button)
{
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}
} // namespace PopupTestDetail

using namespace PopupTestDetail;

class PopupMessage : public cFormTest
{
protected:
    void SetUp() override
    {
        cFormTest::SetUp();
        mForm = new cAnsweringForm;
        mHolder.reset(new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(790, 600)));
        mHolder->show();
        mHolder->AboutToShowForm();
    }
    cAnsweringForm* mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(PopupMessage, ObjectNamesAndLines)
{
    struct sCase
    {
        const char* mTitle;
        const char* mName;
    };
    const sCase cases[] = {{"Save", "SavePopup"}, {"SavePopup", "SavePopup"}, {"Savepopup", "SavepopupPopup"}};
    for (const sCase& c : cases)
    {
        cPopupMessage popup(mForm, c.mTitle, "One", PM_OK_ONLY, WARNING_ICON, true, true, nullptr, false);
        EXPECT_EQ(popup.objectName(), QString(c.mName)) << c.mTitle;
    }
    cPopupMessage popup(mForm, "Lines", "Hello\n\nWorld", PM_OK_ONLY, WARNING_ICON, true, true, nullptr, false);
    const QStringList texts = {"Hello", "", "World"};
    for (int i = 0; i < 3; ++i)
    {
        auto* line = popup.findChild<cTextDisplay*>(QString("Message Label Line %1").arg(i + 1));
        ASSERT_NE(line, nullptr) << i;
        EXPECT_EQ(line->GetText(), texts.at(i));
    }
    EXPECT_EQ(popup.findChild<cTextDisplay*>("Message Label Line 4"), nullptr);
    EXPECT_NE(popup.findChild<cTextDisplay*>("Title Label"), nullptr);
}

TEST_F(PopupMessage, LayoutFollowsTheScaledFormulas)
{
    struct sCase
    {
        double mScale;
        int mWidth, mHeight;
        int mButtonLeft[2];
        int mButtonTop;
        QSize mButton;
    };
    // W = max(w, r, int(300 s)) made even; H = int(200 s) made even;
    // buttons GetButtonSize(80); spacing (W - 2 bw) / 3; top int(H - 30 s - 10 s).
    auto expected = [](double s) {
        sCase c{};
        c.mScale = s;
        c.mWidth = static_cast<int>(300 * s);
        c.mWidth += c.mWidth % 2;
        c.mHeight = static_cast<int>(200 * s);
        c.mHeight += c.mHeight % 2;
        const int bw = 80 < 80 * s ? static_cast<int>(84 * s) : static_cast<int>(110 * s);
        c.mButton = QSize(bw, static_cast<int>(30 * s));
        const int e = (c.mWidth - 2 * bw) / 3;
        c.mButtonLeft[0] = e;
        c.mButtonLeft[1] = e + bw + e;
        c.mButtonTop = static_cast<int>((c.mHeight - static_cast<int>(30 * s)) - 10 * s);
        return c;
    };
    for (double s : {1.0, 1.25, 1.5})
    {
        cScreenScaling::SetScalingFactor(s);
        cGraphicsFactory::Instance()->ClearCache();
        const sCase c = expected(s);
        cPopupMessage popup(mForm, "Ask", "Sure?", PM_OK_CANCEL, INFORMATION_ICON, true, true, nullptr, false);
        EXPECT_EQ(popup.Location().size(), QSize(c.mWidth, c.mHeight)) << s;
        cSwitchWidget* ok = Button(&popup, "OK Button");
        cSwitchWidget* cancel = Button(&popup, "Cancel Button");
        ASSERT_TRUE(ok && cancel);
        EXPECT_EQ(ok->geometry(), QRect(QPoint(c.mButtonLeft[0], c.mButtonTop), c.mButton)) << s;
        EXPECT_EQ(cancel->geometry(), QRect(QPoint(c.mButtonLeft[1], c.mButtonTop), c.mButton)) << s;
        EXPECT_EQ(popup.Location().topLeft(),
                  QPoint((static_cast<int>(790 * s) - c.mWidth) / 2, (static_cast<int>(600 * s) - c.mHeight) / 2))
            << s;
    }
    // The Part's own numbers at s = 1.
    cScreenScaling::SetScalingFactor(1.0);
    cPopupMessage popup(mForm, "Ask", "Sure?", PM_OK_CANCEL, INFORMATION_ICON, true, true, nullptr, false);
    EXPECT_EQ(popup.Location(), QRect(245, 200, 300, 200));
    EXPECT_EQ(Button(&popup, "OK Button")->geometry(), QRect(26, 160, 110, 30));
    EXPECT_EQ(Button(&popup, "Cancel Button")->geometry(), QRect(162, 160, 110, 30));
    EXPECT_EQ(popup.GetButtonSize(80), QSize(110, 30));
    cScreenScaling::SetScalingFactor(1.25);
    EXPECT_EQ(popup.GetButtonSize(80), QSize(105, 37));
    cScreenScaling::SetScalingFactor(1.0);

    cPopupMessage five(mForm, "Five", "1\n2\n3\n4\n5", PM_NO_BUTTONS, WARNING_ICON, true, false, nullptr, false);
    EXPECT_EQ(five.Location().height(), 220);
    cPopupMessage four(mForm, "Four", "1\n2\n3\n4", PM_NO_BUTTONS, WARNING_ICON, true, false, nullptr, false);
    EXPECT_EQ(four.Location().size(), QSize(300, 200));
    cPopupMessage global(mForm, "Global", "x", PM_OK_ONLY, WARNING_ICON, false, false, nullptr, false);
    EXPECT_EQ(global.Location().topLeft(), QPoint((1024 - 300) / 2, (768 - 200) / 2));
}

TEST_F(PopupMessage, FourButtonsWithoutAnEndMarker)
{
    const sButtonDetail four[4] = {YES_BUTTON, NO_BUTTON, ENTER_BUTTON, CLOSE_BUTTON};
    cPopupMessage popup(mForm, "Four", "x", four, WARNING_ICON, true, true, nullptr, false);
    EXPECT_EQ(popup.findChildren<cSwitchWidget*>().size(), 4);
    popup.Display();
    const std::vector<eMessageResult> expected = {MESSAGE_RESULT_POSITIVE_ACTION, MESSAGE_RESULT_NEGATIVE_ACTION,
                                                  MESSAGE_RESULT_CUSTOM_ACTION, MESSAGE_RESULT_NEGATIVE_ACTION};
    popup.SetSelfClosing(false);
    for (const char* name : {"Yes Button", "No Button", "Enter Button", "Close Button"})
        Press(Button(&popup, name));
    EXPECT_EQ(mForm->mAnswers, expected);
    popup.Close();
}

TEST_F(PopupMessage, ResultBeforeLeavingTheLayerThenSelfClose)
{
    cPopupMessage popup(mForm, "Ask", "Sure?", PM_OK_CANCEL, QUESTION_ICON, true, true, nullptr, false);
    popup.Display();
    EXPECT_TRUE(popup.IsDisplaying());
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(mForm->GetLocalLayerWidgets().size(), 1);
    Press(Button(&popup, "OK Button"));
    ASSERT_EQ(mForm->mAnswers.size(), 1u);
    EXPECT_EQ(mForm->mAnswers.at(0), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_TRUE(mForm->mDisplayingWhenAnswered);
    EXPECT_FALSE(popup.IsDisplaying());
    EXPECT_TRUE(popup.isHidden());
    EXPECT_TRUE(mForm->GetLocalLayerWidgets().isEmpty());

    // Not self-closing: stays until its owner closes it.
    popup.SetSelfClosing(false);
    popup.Display();
    Press(Button(&popup, "Cancel Button"));
    EXPECT_EQ(mForm->mAnswers.back(), MESSAGE_RESULT_NO_ACTION);
    EXPECT_TRUE(popup.IsDisplaying());
    EXPECT_TRUE(popup.isVisible());
    popup.Close();
    EXPECT_FALSE(popup.IsDisplaying());
}

TEST_F(PopupMessage, NoButtons_NotConnectedAndNotSelfClosing)
{
    cPopupMessage popup(mForm, "Wait", "Working", PM_NO_BUTTONS, WARNING_ICON, true, true, nullptr, true);
    popup.SetExternalCloseAllowed(true);
    popup.Display();
    popup.ExternalCloseRequest(QPoint(0, 0));
    EXPECT_TRUE(mForm->mAnswers.empty());
    EXPECT_TRUE(popup.IsDisplaying());
    popup.Close();
}

TEST_F(PopupMessage, ExternalClose_InsideAndOnTheEdgesIgnoredOutsideAnswers)
{
    cPopupMessage popup(mForm, "Ask", "Sure?", PM_OK_CANCEL, WARNING_ICON, true, true, nullptr, false);
    const QRect r = popup.Location();
    popup.Display();
    popup.ExternalCloseRequest(QPoint(r.left() - 1, r.top()));
    EXPECT_TRUE(mForm->mAnswers.empty()); // not allowed yet
    popup.SetExternalCloseAllowed(true);
    for (QPoint inside : {r.center(), r.topLeft(), r.bottomRight(), QPoint(r.right(), r.top())})
        popup.ExternalCloseRequest(inside);
    EXPECT_TRUE(mForm->mAnswers.empty());
    EXPECT_TRUE(popup.IsDisplaying());
    popup.ExternalCloseRequest(QPoint(r.right() + 1, r.bottom()));
    ASSERT_EQ(mForm->mAnswers.size(), 1u);
    EXPECT_EQ(mForm->mAnswers.at(0), MESSAGE_RESULT_NO_ACTION);
    EXPECT_FALSE(popup.IsDisplaying());

    // Through the dimming layer of the holder: a press outside the popup.
    popup.Display();
    QWidget* blocker = popup.parentWidget();
    ASSERT_NE(blocker, mHolder.get());
    QTest::mouseClick(blocker, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    Settle();
    EXPECT_EQ(mForm->mAnswers.size(), 2u);
    EXPECT_FALSE(popup.IsDisplaying());
}

TEST_F(PopupMessage, ReceiverDeletingThePopupInItsAnswer)
{
    auto* popup = new cPopupMessage(mForm, "Ask", "Sure?", PM_OK_CANCEL, WARNING_ICON, true, false, nullptr, false);
    popup->Display();
    mForm->mDeleteOnAnswer = true;
    popup->SetExternalCloseAllowed(true);
    popup->ExternalCloseRequest(QPoint(-5, -5));
    ASSERT_EQ(mForm->mAnswers.size(), 1u);
    EXPECT_TRUE(mForm->GetLocalLayerWidgets().isEmpty());

    // The same from a press on one of its own buttons.
    popup = new cPopupMessage(mForm, "Ask", "Sure?", PM_OK_CANCEL, WARNING_ICON, true, false, nullptr, false);
    popup->Display();
    Press(Button(popup, "OK Button"));
    ASSERT_EQ(mForm->mAnswers.size(), 2u);
    EXPECT_TRUE(mForm->GetLocalLayerWidgets().isEmpty());
}

TEST_F(PopupMessage, ReceiverAndProgress)
{
    cAnsweringForm other;
    cPopupMessage popup(mForm, "Copy", "Copying", PM_OK_ONLY, WARNING_ICON, true, true, &other, true);
    popup.SetSelfClosing(false);
    popup.Display();
    Press(Button(&popup, "OK Button"));
    EXPECT_TRUE(mForm->mAnswers.empty());
    EXPECT_EQ(other.mAnswers.size(), 1u);
    ASSERT_NE(popup.GetProgressBar(), nullptr);
    EXPECT_EQ(popup.GetProgressBar()->geometry(), QRect(20, 160, 260, 20));
    popup.UpdateProgress(128);
    EXPECT_EQ(popup.GetProgressBar()->value(), 128);
    cPopupMessage without(mForm, "Plain", "x", PM_OK_ONLY, WARNING_ICON, true, true, nullptr, false);
    without.UpdateProgress(128); // no bar: nothing
    EXPECT_EQ(without.GetProgressBar(), nullptr);
    popup.Close();
}

// A popup a form keeps for later holds no picture of its own until it
// shows; hidden, it gives its picture back and paints the same one when it
// shows again.
TEST_F(PopupMessage, ItsPictureIsPaintedWhenShownAndGivenBackWhenHidden)
{
    cPopupMessage popup(mForm, "Copy", "Copying", PM_OK_ONLY, WARNING_ICON, true, true, nullptr, false);
    popup.SetSelfClosing(false);
    EXPECT_TRUE(popup.GetBackground().isNull());

    popup.Display();
    ASSERT_TRUE(popup.isVisible());
    const QImage first = popup.grab().toImage();
    ASSERT_FALSE(popup.GetBackground().isNull());
    // The icon is painted into the panel at its top right.
    const QPixmap panel = cGraphicsFactory::Instance()->GetPanel(popup.Location().size(), "DEFAULT");
    const QImage plain = cPictureWork::Converted(panel.toImage(), first.format());
    const QRect iconArea(popup.width() - 20 - 44, 10, 44, 44);
    EXPECT_NE(first.copy(iconArea), plain.copy(iconArea));

    popup.Close();
    EXPECT_FALSE(popup.isVisible());
    EXPECT_TRUE(popup.GetBackground().isNull());

    popup.Display();
    EXPECT_EQ(popup.grab().toImage(), first);
    popup.Close();
}

TEST_F(PopupMessage, WithoutLayeredParent_DisplayAndCloseDoNothing)
{
    cPopupMessage popup(nullptr, "Orphan", "x", PM_OK_ONLY, static_cast<eMessageIcon>(9), true, true, nullptr, false);
    popup.Display();
    EXPECT_FALSE(popup.IsDisplaying());
    EXPECT_EQ(popup.Location().width(), 300);
}

class ProgressBar : public cFormTest
{
};

TEST_F(ProgressBar, MovesOnlyInStepsOfTheMinimum)
{
    struct sCase
    {
        int mWidth;
        int mStart;
        long long mDone, mTotal;
        int mExpected;
    };
    const sCase cases[] = {
        {255, 0, 1, 255, 1},      // one pixel per unit
        {100, 0, 1, 255, 0},      // 1 x 100 / 255 = 0: ignored
        {100, 0, 3, 255, 3},      // 3 x 100 / 255 = 1: taken
        {255, 100, 50, 255, 100}, // backwards: never taken
        {255, 100, 0, 0, 100},    // total 0 keeps the value
    };
    for (const sCase& c : cases)
    {
        cProgressBar bar(nullptr, 1);
        bar.resize(c.mWidth, 20);
        bar.setValue(c.mStart);
        bar.ProgressUpdate(c.mDone, c.mTotal);
        EXPECT_EQ(bar.value(), c.mExpected) << c.mWidth << " " << c.mDone << "/" << c.mTotal;
        bar.Finished();
        EXPECT_EQ(bar.value(), 255);
    }
}

TEST_F(ProgressBar, FillEdgeFollowsTheValue)
{
    cProgressBar bar(nullptr, 1);
    bar.resize(200, 20);
    bar.setValue(128); // F = 200 x 128 / 255 = 100
    const QImage image = Render(&bar);
    // The end cap fills the whole bar width in the flat stand-in; only its
    // right edge at F shows where the fill ends.
    EXPECT_EQ(QColor(image.pixel(100, 10)), QColor(255, 255, 255));
    EXPECT_EQ(QColor(image.pixel(101, 10)), QColor(40, 40, 40));
    EXPECT_EQ(QColor(image.pixel(199, 10)), QColor(40, 40, 40));
}
