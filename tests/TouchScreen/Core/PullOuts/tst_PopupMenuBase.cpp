// The pull-out menus' slide: geometry, states and signals, the fade of the
// dimming layer, stepped by setting the animations' time.

#include "TouchScreen/Core/PullOuts/cPopupMenuBase.h"
#include "TouchScreen/Core/PullOuts/cFormPullOutMenu.h"
#include "TouchScreen/Core/cShellPopupFixture.h"

#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cStyledPanel.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/cTraceCapture.h"

#include <QAbstractAnimation>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
// A blocking pull-out dims its layer to alpha 170; every slide takes 400 ms.
constexpr int cFullyDimmed = 170;
constexpr int cSlideMs = 400;

// Counts the two layer hooks instead of moving the popup to a layer, so a test can tell how often
// the base class asks for one. It also makes event() public, so that Consumed() can hand it an
// event directly.
class cTestPullOut : public cPopupMenuBase
{
public:
    cTestPullOut(QWidget* parent, PulloutSide side, bool blocking = false)
        : cPopupMenuBase(parent, side)
    {
        SetBlocking(blocking);
    }
    using cPopupMenuBase::event;
    int mAdded = 0;
    int mRemoved = 0;

protected:
    void AddToLayer() override { ++mAdded; }
    void RemoveFromLayer() override { ++mRemoved; }
};

// A parent that dims like the blocking layer: it carries "Alpha".
struct sPullOutParts
{
    // The order matters: the parent has its size and services before the popup is made, and the
    // menu has its size before SetMenuContainer(), since the frame is worked out from both sizes.
    // The popup and the menu are plain pointers that nothing here deletes; they belong to the
    // widget tree under mParent.
    explicit sPullOutParts(cPopupMenuBase::PulloutSide side, bool blocking = false, QSize parentSize = {1024, 768},
                           QSize menuSize = {600, 200})
        : mParent(nullptr, QColor(25, 25, 25, 0))
    {
        mParent.resize(parentSize);
        cUIServices::Attach(&mParent, &mServices);
        mServices.SetControllerRelease(&mRelease);
        mPopup = new cTestPullOut(&mParent, side, blocking);
        auto* menu = new QWidget;
        menu->resize(menuSize);
        mPopup->SetMenuContainer(menu);
    }
    // Moves the running group to the time given, in ms.
    void Step(int ms) const
    {
        // A failed ASSERT leaves only Step(), not the test that called it, so the lines after the
        // call still run.
        ASSERT_NE(mPopup->GetCurrentAnimation(), nullptr);
        // Setting the time needs no event loop or waiting. When the time reaches the group's whole
        // duration the group stops within this call, so Step(400) returns with the end state set
        // and the final signals already sent.
        mPopup->GetCurrentAnimation()->setCurrentTime(ms);
    }
    // Members are destroyed in reverse order, so mParent and the widgets under it go first, while
    // the services and the release counter they were given still exist.
    cUIServices mServices;
    ShellPopups::cCountingRelease mRelease;
    cColouredWidget mParent;
    cTestPullOut* mPopup;
};

// Counts the groups still running among the popup's children. A stopped group that waits for its
// deferred deletion is still a child, so counting the children alone would give too many.
int RunningGroups(const QObject* popup)
{
    int running = 0;
    for (const QParallelAnimationGroup* group : popup->findChildren<QParallelAnimationGroup*>())
        running += group->state() == QAbstractAnimation::Running;
    return running;
}

// Tells whether the popup keeps a mouse event. The event starts out accepted and is handed
// straight to event(), so it is not passed on to the parent and the flag shows the popup's own
// answer.
bool Consumed(cTestPullOut* popup, QEvent::Type type)
{
    QMouseEvent event(type, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    popup->event(&event);
    // The default handling of an unhandled press ignores it.
    return event.isAccepted();
}
} // namespace

// One row of the geometry table. The side is an int so that a row can hold a number that is none
// of the sides. mFrame is in the parent's coordinates and mClosed in the frame's.
struct sGeometryCase
{
    int mSide;
    QSize mParent;
    QSize mMenu;
    QRect mFrame;
    QPoint mClosed;
};

class PullOutGeometry : public ::testing::TestWithParam<sGeometryCase>
{
};

// The frame is fixed and the slider moves within it. Closed, the slider lies one whole menu height
// or width beyond the parent's edge, and open it lies at the frame's origin.
TEST_P(PullOutGeometry, TheFrameSitsAtTheMiddleOfItsEdgeAndTheSliderStartsOutsideIt)
{
    const sGeometryCase& row = GetParam();
    sPullOutParts parts(cPopupMenuBase::PulloutSide(row.mSide), false, row.mParent, row.mMenu);
    EXPECT_EQ(parts.mPopup->geometry(), row.mFrame);
    EXPECT_EQ(parts.mPopup->GetClosedPosition(), row.mClosed);
    EXPECT_EQ(parts.mPopup->GetSlider()->pos(), row.mClosed);
    EXPECT_EQ(parts.mPopup->GetOpenPosition(), QPoint(0, 0));
    // SetMenuContainer() moves the menu into the slider, so moving the slider carries the menu
    // along.
    EXPECT_EQ(parts.mPopup->GetMenu()->parentWidget(), parts.mPopup->GetSlider());
    EXPECT_TRUE(parts.mPopup->isHidden());
}

// For side 1 the frame's left is (1024 - 600) / 2 = 212 and its top 768 - 200 = 568. For side 2
// the left is 1024 - 300 = 724 and the top (768 - 501) / 2 = 133. In the small row (200 - 101) / 2
// gives 49. Side 7 matches none of the others and leaves an empty frame with the slider at the
// origin.
INSTANTIATE_TEST_SUITE_P(Sides, PullOutGeometry,
                         ::testing::Values(sGeometryCase{1, {1024, 768}, {600, 200}, {212, 568, 600, 200}, {0, 200}},
                                           sGeometryCase{0, {1024, 768}, {600, 200}, {212, 0, 600, 200}, {0, -200}},
                                           sGeometryCase{2, {1024, 768}, {300, 501}, {724, 133, 300, 501}, {300, 0}},
                                           sGeometryCase{3, {1024, 768}, {300, 501}, {0, 133, 300, 501}, {-300, 0}},
                                           // An odd difference is halved toward zero.
                                           sGeometryCase{1, {200, 300}, {101, 50}, {49, 250, 101, 50}, {0, 50}},
                                           sGeometryCase{7, {1024, 768}, {600, 200}, {0, 0, 0, 0}, {0, 0}}));

// Walks one popup through closed, opening, open, closing and closed again. Each state is left with
// a false signal as the slide starts, and the next one is announced with true only when the slide
// ends.
TEST(PullOut, OpensAndClosesThroughItsStatesWithTheirSignalsAndLayers)
{
    sPullOutParts parts(cPopupMenuBase::SOUTH);
    cTestPullOut* popup = parts.mPopup;
    QSignalSpy opened(popup, &cPopupMenuBase::IsOpenHasChanged);
    QSignalSpy closed(popup, &cPopupMenuBase::IsClosedHasChanged);
    QSignalSpy stoppedOpening(popup, &cPopupMenuBase::StoppedOpening);
    QSignalSpy stoppedClosing(popup, &cPopupMenuBase::StoppedClosing);

    // Closing what is closed does nothing at all.
    popup->Close();
    popup->ForceClose();
    popup->ExternalCloseRequest(QPoint());
    // None of the counts can be negative, so a sum of zero means that each of them is zero.
    EXPECT_EQ(closed.count() + stoppedClosing.count() + popup->mRemoved, 0);

    popup->Open();
    EXPECT_EQ(popup->mAdded, 1);
    // This is the total since the popup was made, so it also shows that the refused closes above
    // added no releases beyond these two.
    EXPECT_EQ(parts.mRelease.mReleases, 2);
    ASSERT_EQ(closed.count(), 1);
    // takeFirst() empties the spy as well as reading the value, so the count of one near the end
    // of the test belongs to the close alone.
    EXPECT_FALSE(closed.takeFirst().at(0).toBool());
    EXPECT_TRUE(popup->IsOpening());
    EXPECT_FALSE(Consumed(popup, QEvent::MouseButtonPress));
    parts.Step(200);
    const QPoint halfway = popup->GetSlider()->pos();
    // Only the bounds are checked, which leaves the easing of the slide free.
    EXPECT_GT(halfway.y(), 0);
    EXPECT_LT(halfway.y(), 200);
    parts.Step(400);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->IsOpening());
    EXPECT_EQ(popup->GetSlider()->pos(), QPoint(0, 0));
    EXPECT_EQ(stoppedOpening.count(), 1);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_TRUE(opened.takeFirst().at(0).toBool());
    // The finished group is forgotten, so a test must call Open() or Close() again before the next
    // Step().
    EXPECT_EQ(popup->GetCurrentAnimation(), nullptr);
    // Only while fully open are presses and moves kept from the form.
    EXPECT_TRUE(Consumed(popup, QEvent::MouseButtonPress));
    EXPECT_TRUE(Consumed(popup, QEvent::MouseMove));

    // Opening what is open runs to where it is and says so again, without a
    // second layer.
    popup->Open();
    parts.Step(400);
    EXPECT_EQ(stoppedOpening.count(), 2);
    EXPECT_EQ(popup->mAdded, 1);
    // Drops the signal of the repeated open, so that the next count sees only what the close
    // request sends.
    opened.clear();

    // The same request that did nothing on a closed popup starts the normal slide on an open one.
    popup->ExternalCloseRequest(QPoint(3, 3));
    EXPECT_TRUE(popup->IsClosing());
    ASSERT_EQ(opened.count(), 1);
    EXPECT_FALSE(opened.takeFirst().at(0).toBool());
    popup->Close(); // already closing: nothing new
    parts.Step(400);
    EXPECT_TRUE(popup->IsClosed());
    EXPECT_EQ(popup->GetSlider()->pos(), QPoint(0, 200));
    EXPECT_EQ(stoppedClosing.count(), 1);
    ASSERT_EQ(closed.count(), 1);
    EXPECT_TRUE(closed.takeFirst().at(0).toBool());
    EXPECT_EQ(popup->mRemoved, 1);
}

// A forced close has to finish the work of the slide it interrupts: slider at its closed place,
// signals sent and layer removed, each once.
TEST(PullOut, ForceCloseWhileClosingEndsTheCloseAtOnce)
{
    sPullOutParts parts(cPopupMenuBase::WEST, false, {1024, 768}, {300, 400});
    cTestPullOut* popup = parts.mPopup;
    popup->Open();
    parts.Step(400);
    popup->Close();
    parts.Step(100);
    // The spies are made after the close has begun, so what they count comes from ForceClose()
    // alone.
    QSignalSpy stoppedClosing(popup, &cPopupMenuBase::StoppedClosing);
    QSignalSpy closed(popup, &cPopupMenuBase::IsClosedHasChanged);
    popup->ForceClose();
    EXPECT_TRUE(popup->IsClosed());
    EXPECT_FALSE(popup->IsClosing());
    EXPECT_EQ(popup->GetSlider()->pos(), QPoint(-300, 0));
    EXPECT_EQ(stoppedClosing.count(), 1);
    EXPECT_EQ(closed.count(), 1);
    // Close() and ForceClose() both ran, yet the layer may be removed only once.
    EXPECT_EQ(popup->mRemoved, 1);
    // A group left running would go on moving the slider after the popup has reported itself
    // closed.
    EXPECT_EQ(RunningGroups(popup), 0);
}

TEST(PullOut, ABlockingPopupFadesItsLayerAndReversesFromWhereItIs)
{
    sPullOutParts parts(cPopupMenuBase::SOUTH, true);
    cTestPullOut* popup = parts.mPopup;
    popup->Open();
    // At time 0 the fade has already written its start value, so the layer begins fully
    // transparent.
    parts.Step(0);
    EXPECT_EQ(parts.mParent.GetAlpha(), 0);
    parts.Step(400);
    EXPECT_EQ(parts.mParent.GetAlpha(), cFullyDimmed);

    popup->Close();
    parts.Step(150);
    const float fraction = popup->GetCurrentOpenFraction();
    // These two are ASSERTs because a popup already at either end would make the reversal below
    // prove nothing.
    ASSERT_GT(fraction, 0.0f);
    ASSERT_LT(fraction, 1.0f);
    const int alpha = parts.mParent.GetAlpha();
    EXPECT_GT(alpha, 0);
    EXPECT_LT(alpha, cFullyDimmed);

    // Open while closing: both animations start from the present place, and
    // still take the whole time.
    const QPoint from = popup->GetSlider()->pos();
    // The slider's place has to be read before this call, since the toggle replaces the running
    // group.
    popup->ToggleDisplayState();
    EXPECT_TRUE(popup->IsOpening());
    auto* group = qobject_cast<QParallelAnimationGroup*>(popup->GetCurrentAnimation());
    ASSERT_NE(group, nullptr);
    // The slide is the group's first animation and the fade its second; the casts below rely on
    // that order. Without blocking there would be no layer to fade.
    ASSERT_EQ(group->animationCount(), 2);
    // A parallel group lasts as long as its longest animation, so this shows that the time is not
    // shortened for the smaller distance.
    EXPECT_EQ(group->duration(), cSlideMs);
    auto* slide = qobject_cast<QPropertyAnimation*>(group->animationAt(0));
    auto* fade = qobject_cast<QPropertyAnimation*>(group->animationAt(1));
    EXPECT_EQ(slide->startValue().toPoint(), from);
    // The fade finds its target by this property name. As an example of the tolerance below, a
    // fraction of 0.605 gives 0.605 * 170 = 102.85, which an integer property holds as 102, less
    // than 1 away.
    EXPECT_EQ(fade->propertyName(), QByteArray("Alpha"));
    // Taken as the layer's integer "Alpha" once started.
    EXPECT_NEAR(fade->startValue().toDouble(), fraction * cFullyDimmed, 1.0);
    EXPECT_EQ(fade->endValue().toInt(), cFullyDimmed);
    // The closing group must have been stopped, or two groups would move the slider in opposite
    // directions.
    EXPECT_EQ(RunningGroups(popup), 1);
    popup->ToggleDisplayState();
    EXPECT_TRUE(popup->IsClosing());
}

// A group stopped by a reversal is deleted later; its going must not make
// the popup forget the group that replaced it, or the next reversal leaves
// that group running beside the new one.
TEST(PullOut, AStoppedGroupGoingLaterLeavesTheCurrentGroupKnown)
{
    sPullOutParts parts(cPopupMenuBase::SOUTH, true);
    cTestPullOut* popup = parts.mPopup;
    popup->Open();
    parts.Step(100);
    popup->Close();
    // Deferred deletions normally wait for the event loop, which does not run here. Asking for
    // this event type by name carries them out now, so the stopped opening group is really gone
    // before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(popup->GetCurrentAnimation(), nullptr);
    parts.Step(100);
    popup->Open();
    // Had the popup lost its closing group, that group would still be running and the count would
    // be 2.
    EXPECT_EQ(RunningGroups(popup), 1);
    parts.Step(400);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(RunningGroups(popup), 0);
    EXPECT_EQ(popup->GetSlider()->pos(), QPoint(0, 0));
}

TEST(PullOut, ANullParentIsTracedAndThePopupStillBuilt)
{
    // The capture has to exist before the popup, because the message is traced while the popup is
    // being constructed.
    cTraceCapture trace;
    cTestPullOut popup(nullptr, cPopupMenuBase::NORTH);
    EXPECT_TRUE(trace.Contains("NULL parent"));
    EXPECT_TRUE(popup.IsClosed());
}

// A blocking south pull-out of a form, shown by the form's layer.
class FormPullOut : public cShellPopupFixture
{
};

// Uses the real form pull-out, so the layer hooks put the popup on the form's blocking layer and
// take it back again. The counting class above only records those calls.
TEST_P(FormPullOut, SlidesOutOverItsDimmedFormAndClosesOnAPressOutside)
{
    auto* menu = new cStyledPanel(nullptr);
    menu->SetStyle(QStringLiteral("GREY_BLUE_BACKGROUND_SILVER_BORDER"), false);
    menu->resize(At(600), At(200));
    auto* popup = new cFormPullOutMenu(mForm, cPopupMenuBase::SOUTH, true);
    popup->SetMenuContainer(menu);
    EXPECT_EQ(popup->geometry(), QRect(At(212), At(568), At(600), At(200)));

    popup->Open();
    ASSERT_NE(popup->GetCurrentAnimation(), nullptr);
    popup->GetCurrentAnimation()->setCurrentTime(cSlideMs);
    ASSERT_TRUE(popup->IsOpen());
    Settle();
    const QImage picture = ShellPopups::Render(&mWindowLayer.mWindow);
    // The form dimmed by the layer at its full 170; the menu in its place.
    const QColor dimmed = picture.pixelColor(At(20), At(20));
    EXPECT_TRUE(ColourProbe::Near(dimmed, QColor(23, 47, 30), 4)) << dimmed.name().toStdString();
    // This point is the middle of the menu: 212 + 300 = 512 across and 568 + 100 = 668 down.
    EXPECT_NE(picture.pixelColor(At(512), At(668)), dimmed);
    EXPECT_TRUE(
        Gallery::Save(picture, QStringLiteral("TouchScreenGallery"), QStringLiteral("SouthPullOut") + Suffix()));

    // A press on the dimmed form closes it.
    auto* blocker = qobject_cast<cColouredWidget*>(popup->parentWidget());
    // While the popup is open its parent is the layer's dimming widget and no longer the form.
    ASSERT_NE(blocker, nullptr);
    // The signal is emitted directly, which tests the connection to the popup without depending on
    // how a real press finds its widget.
    emit blocker->Pressed(QPoint(At(20), At(20)));
    EXPECT_TRUE(popup->IsClosing());
    popup->GetCurrentAnimation()->setCurrentTime(cSlideMs);
    EXPECT_TRUE(popup->IsClosed());
    // Closing undoes the move: the popup is the form's child again and no layer widget is left
    // behind to dim the form or take its touches.
    EXPECT_EQ(popup->parentWidget(), mForm.data());
    EXPECT_TRUE(mForm->GetLocalLayerWidgets().isEmpty());
    EXPECT_GE(mRelease.mReleases, 3);
}

INSTANTIATE_TEST_SUITE_P(Scales, FormPullOut, ::testing::Values(1.0, 1.5));
