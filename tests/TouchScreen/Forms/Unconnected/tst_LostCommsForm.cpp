// The lost communications screen, made the way the shell makes it: through
// the area's form makers, with the services object the program hands out.

#include "UnconnectedPowerQuestions.h"

#include "TestSupport/ProgramFonts.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/UIWorld.h"
#include "TestSupport/cTraceCapture.h"
#include "QtGUIComponents/Widgets/Popups/cGlobalLayer.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Unconnected/UnconnectedForms.h"
#include "TouchScreen/Forms/Unconnected/cLostCommsForm.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "ZEMQtGUIComponents/Graphics/ProjectGraphicsGlobals.h"

#include <QCoreApplication>
#include <QImage>
#include <QPointer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The dialog's global layer: what was put on it and taken off.
class cStandInGlobalLayer : public iFormGlobalLayer
{
public:
    // Removal leaves mShown as it is, so its size counts how often a question was put up, not how
    // many are up now.
    void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) override { mShown.push_back(detail.mWidget); }
    void PublicRemoveFromGlobalLayer(QWidget* widget) override { mRemoved.push_back(widget); }
    std::vector<QWidget*> mShown;
    std::vector<QWidget*> mRemoved;
};

// Overrides the two requests behind the form's questions; the interface's other calls keep their
// own bodies.
class cStandInShell : public iTouchScreenShell
{
public:
    void ShutDown() override { ++mShutDowns; }
    void RestartApplication() override { ++mRestarts; }
    int mShutDowns = 0;
    int mRestarts = 0;
};

class LostCommsForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UIWorld::Enter(1.0);
        mServices.SetGlobalLayer(&mGlobalLayer);
        mServices.SetShell(&mShell);
        RegisterUnconnectedForms(mForms);
    }
    // Needed because mForm is a QPointer and deletes nothing by itself. It also runs while the
    // services and the recorders still exist.
    void TearDown() override { Hide(); }

    // The form goes before its holder, as when the shell replaces it: a
    // question still up leaves the global layer through the holder.
    void Hide()
    {
        // The QPointer gives null once the form is gone, and deleting null does nothing, so Hide
        // can run before the first Show and more than once.
        delete mForm.data();
        mHolder.reset();
    }

    // The form in a full-screen holder, as the shell shows it.
    cLostCommsForm* Show(bool surfaceReports, bool toSurface, bool toTarvex)
    {
        // The flags reach the form's maker by name, in a hash, rather than as constructor
        // arguments.
        const QVariantHash flags{{QStringLiteral("surfaceReportsLostComms"), surfaceReports},
                                 {QStringLiteral("lostCommsToSurface"), toSurface},
                                 {QStringLiteral("lostCommsToTarvex"), toTarvex}};
        // The cast gives null both when no form was made and when the form is of another class.
        // The previous form then stays up, and the callers stop at their ASSERT_NE.
        auto* form = qobject_cast<cLostCommsForm*>(mForms.Make(UnconnectedForms::cLostCommsForm, nullptr, flags));
        if (!form)
            return nullptr;
        // mForm still names the previous form here, so this has to come before the assignment
        // below, or the new form would be deleted.
        Hide();
        mForm = form;
        mHolder.reset(new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, form, QSize(1024, 768)));
        // The holder itself is not shown in these tests, so the form is told by hand that it is
        // about to appear.
        mHolder->AboutToShowForm();
        return form;
    }

    cStandInGlobalLayer mGlobalLayer;
    cStandInShell mShell;
    cTouchScreenServices mServices;
    cTouchScreenForms mForms{mServices};
    QPointer<cLostCommsForm> mForm;
    std::unique_ptr<cFormHolder> mHolder;
};

TEST_F(LostCommsForm, TheFlagsChooseTheTextsAndTheirPlacesStayFixed)
{
    // Tops are from the screen's centre (384); a missing text leaves its
    // place empty, and the buttons never move.
    struct sCase
    {
        bool mFlags[3];
        bool mShown[4];
    };
    // The flags stand in the order of Show's arguments. Place 0 is the title, which is expected in
    // each case, and place n + 1 follows flag n. With {false, false, true} the title is at 279 and
    // the Tarvex line at 369, while 309 and 339 stay empty.
    const sCase cases[] = {
        {{false, false, false}, {true, false, false, false}},
        {{false, false, true}, {true, false, false, true}},
        {{true, true, true}, {true, true, true, true}},
        {{true, false, false}, {true, true, false, false}},
    };
    // This gives 279, 309, 339 and 369. The step of 30 equals a text's height, so the rows touch
    // without overlapping.
    const int tops[] = {384 - 105, 384 - 75, 384 - 45, 384 - 15};
    const char* const texts[] = {"Lost Communications", "Surface reports lost communications",
                                 "Lost communications to Surface", "Lost communications to Tarvex"};
    for (const sCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mFlags[0] << c.mFlags[1] << c.mFlags[2]);
        cLostCommsForm* form = Show(c.mFlags[0], c.mFlags[1], c.mFlags[2]);
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->objectName(), QString("LostCommsForm"));
        EXPECT_EQ(form->GetPanel()->geometry(), QRect(0, 0, 1024, 768));
        for (int line = 0; line < 4; ++line)
        {
            cTextDisplay* text = form->GetText(line);
            // A text that is not chosen is expected not to exist at all, rather than to be hidden,
            // so GetText has to return null for it.
            ASSERT_EQ(text != nullptr, c.mShown[line]) << "line " << line;
            if (text)
            {
                // A width of 200 from x 412 puts the text's centre at 512, the middle of the 1024
                // pixel screen.
                EXPECT_EQ(text->geometry(), QRect(412, tops[line], 200, 30));
                EXPECT_EQ(text->GetText(), QString(texts[line]));
            }
        }
        // The buttons mirror each other about the middle: this one ends at 237 + 180 = 417, the
        // other starts at 607, and both are 95 pixels from 512.
        EXPECT_EQ(form->GetPowerDownButton()->geometry(), QRect(237, 669, 180, 30));
        EXPECT_EQ(form->GetRestartButton()->geometry(), QRect(607, 669, 180, 30));
        EXPECT_EQ(form->GetPowerDownButton()->parentWidget(), form->GetPanel());
        // Whatever the form holds reaches the services it was made with.
        EXPECT_EQ(cUIServices::Of(form->GetRestartButton()), &mServices);
    }
}

TEST_F(LostCommsForm, EachQuestionIsAskedOnceAndAYesActsThroughTheShell)
{
    cLostCommsForm* form = Show(false, true, false);
    ASSERT_NE(form, nullptr);
    // The form keeps one popup for each question and shows it again on a later press, so these two
    // pointers serve for the whole test.
    cPopupMessage* powerDown = form->GetShutDownPopup();
    cPopupMessage* restart = form->GetRestartPopup();
    EXPECT_EQ(powerDown->objectName(), QString("Power Down?Popup"));
    EXPECT_EQ(restart->objectName(), QString("Restart?Popup"));
    ExpectThePowerQuestions(powerDown, restart);

    // A press while its question is up does nothing; No lets the next press
    // ask again.
    emit form->GetPowerDownButton()->Pressed();
    emit form->GetPowerDownButton()->Pressed();
    ASSERT_EQ(mGlobalLayer.mShown, std::vector<QWidget*>{powerDown});
    // Answers are handed straight to the form's handler; no button of the popup is pressed.
    form->ActionPopupResult(powerDown, MESSAGE_RESULT_NEGATIVE_ACTION);
    emit form->GetPowerDownButton()->Pressed();
    // Three presses so far but two showings, since the second press came while the question was
    // up.
    EXPECT_EQ(mGlobalLayer.mShown.size(), 2u);
    form->ActionPopupResult(powerDown, MESSAGE_RESULT_NEGATIVE_ACTION);
    EXPECT_EQ(mShell.mShutDowns, 0);
    EXPECT_TRUE(form->GetPowerDownButton()->isEnabled());

    // Another popup's answer is not one of the form's questions.
    cPopupMessage stranger(form, "Other", "", PM_YES_NO, POWER_ICON, false, true, form, false);
    // A positive result is the telling one here: a handler that looked at the result and not at
    // which popup sent it would shut down or restart.
    form->ActionPopupResult(&stranger, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(mShell.mRestarts + mShell.mShutDowns, 0);

    // Yes to "Restart?" restarts and disables both buttons for good.
    emit form->GetRestartButton()->Pressed();
    form->ActionPopupResult(restart, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(mShell.mRestarts, 1);
    EXPECT_EQ(mShell.mShutDowns, 0);
    EXPECT_FALSE(form->GetPowerDownButton()->isEnabled());
    EXPECT_FALSE(form->GetRestartButton()->isEnabled());
    // Three by now: "Power Down?" twice and "Restart?" once. The handler is called directly below,
    // so the check covers the form's own refusal to ask and not just the disabled button.
    const size_t shown = mGlobalLayer.mShown.size();
    form->RestartPressed();
    EXPECT_EQ(mGlobalLayer.mShown.size(), shown);

    // Yes to "Power Down?" shuts down.
    form->ShutDownPressed();
    // Both buttons are already off after the restart's Yes, yet this answer is expected to reach
    // the shell: what has stopped is the asking, not the handling of an answer.
    form->ActionPopupResult(powerDown, MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(mShell.mShutDowns, 1);
}

TEST_F(LostCommsForm, WithoutAShellAYesIsTracedAndTheButtonsStillGoOff)
{
    // The shell is taken out before the form is made, so the form has none at any point in its
    // life.
    mServices.SetShell(nullptr);
    cLostCommsForm* form = Show(false, false, false);
    ASSERT_NE(form, nullptr);
    // Has to exist before the answer is given, since it is to catch the trace printed then.
    cTraceCapture traces;
    form->ShutDownPressed();
    form->ActionPopupResult(form->GetShutDownPopup(), MESSAGE_RESULT_POSITIVE_ACTION);
    EXPECT_EQ(traces.CountPrinted("No touch-screen shell to shut down"), 1);
    // The question answered was the other button's: one Yes switches both off, even with no shell
    // to act on it.
    EXPECT_FALSE(form->GetRestartButton()->isEnabled());
}

TEST_F(LostCommsForm, TheFormMakersRefuseUnknownAndDoubledNames)
{
    cTraceCapture traces;
    const QStringList names{UnconnectedForms::cConnectingToSurfaceForm, UnconnectedForms::cConnectingToTarvexForm,
                            UnconnectedForms::cCancelConnectionForm, UnconnectedForms::cConnectionFailedForm,
                            UnconnectedForms::cLostCommsForm};
    // Lists compare element by element, so this fixes the order of the names as well as their
    // presence.
    EXPECT_EQ(mForms.Names(), names);
    EXPECT_EQ(mForms.Make(QStringLiteral("NoSuchForm"), nullptr), nullptr);
    EXPECT_EQ(traces.CountPrinted("No form maker \"NoSuchForm\""), 1);
    // The maker offered here returns null, so if it replaced the first one, the Make at the end of
    // the test would yield no form. The cast gives the lambda the return type a maker needs.
    EXPECT_FALSE(mForms.Add(UnconnectedForms::cLostCommsForm,
                            [](const cTouchScreenForms::sRequest&) { return static_cast<cFormBase*>(nullptr); }));
    EXPECT_FALSE(
        mForms.Add(QString(), [](const cTouchScreenForms::sRequest&) { return static_cast<cFormBase*>(nullptr); }));
    // Here the name is usable and the maker is the empty one, so the refusal comes from the maker
    // alone.
    EXPECT_FALSE(mForms.Add(QStringLiteral("Empty"), {}));
    EXPECT_EQ(mForms.Names(), names);
    // The first maker stays.
    std::unique_ptr<cFormBase> form(mForms.Make(UnconnectedForms::cLostCommsForm, nullptr));
    EXPECT_NE(qobject_cast<cLostCommsForm*>(form.get()), nullptr);
}

TEST_F(LostCommsForm, ScreenshotOfTheLostCommsScreen)
{
    // This choice leaves place 2 empty between filled ones, so one picture shows both drawn and
    // empty places.
    cLostCommsForm* form = Show(true, false, true);
    ASSERT_NE(form, nullptr);
    QImage shot(form->size(), QImage::Format_ARGB32);
    // A new QImage has undefined pixels, and DrawChildren leaves out the form's own background, so
    // anything the children do not cover would otherwise be random.
    shot.fill(Qt::black);
    form->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
    ASSERT_TRUE(Gallery::HasContent(shot));

    // The panel's background shades from left to right only: a place is
    // empty when it shows what the same column shows at y 200, where nothing
    // is drawn.
    auto drawn = [&](const QRect& area) {
        // QRect's bottom and right are the last pixels inside it, hence the <=. For the empty
        // place at top 339 this visits rows 339 to 368.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (shot.pixelColor(x, y) != shot.pixelColor(x, 200))
                    return true;
        return false;
    };
    // Checks the method before it is relied on. If the background also changed from top to bottom,
    // this strip above the buttons would count as drawn, and the results below would prove
    // nothing.
    EXPECT_FALSE(drawn(QRect(20, 600, 984, 40))) << "the background is not plain";
    EXPECT_TRUE(drawn(QRect(412, 384 - 105, 200, 30))) << "the title is not drawn";
    EXPECT_TRUE(drawn(QRect(412, 384 - 75, 200, 30))) << "the surface's report is not drawn";
    EXPECT_FALSE(drawn(QRect(412, 384 - 45, 200, 30))) << "the empty place is drawn on";
    EXPECT_TRUE(drawn(QRect(412, 384 - 15, 200, 30))) << "the Tarvex line is not drawn";
    // Each button's face, at its centre.
    EXPECT_NE(shot.pixelColor(237 + 90, 669 + 15), shot.pixelColor(237 + 90, 200));
    EXPECT_NE(shot.pixelColor(607 + 90, 669 + 15), shot.pixelColor(607 + 90, 200));
    // The checks of the single places are EXPECTs and do not end the test, so the picture is saved
    // even when one of them fails.
    EXPECT_TRUE(Gallery::Save(shot, QStringLiteral("TouchScreenGallery"), QStringLiteral("LostCommsForm")));
}
} // namespace
