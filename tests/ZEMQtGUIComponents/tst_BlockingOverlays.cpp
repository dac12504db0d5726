#include "FormTestSupport.h"
#include "OverlayTestSupport.h"

#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Popups/PopupMessage.h"
#include "TestSupport/WaitUntil.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTouchEvent>
#include <QtTest/QTest>

#include <memory>
#include <thread>

using namespace FormTest;
using namespace OverlayTest;

namespace BlockingOverlayDetail
{
// Counts what reaches it; takes touches too. A double click counts as a
// press (as QWidget has it): a press may come as one.
class cRecordingControl : public QWidget
{
public:
    explicit cRecordingControl(QWidget* parent)
        : QWidget(parent)
    {
        // Without this attribute Qt delivers no touch events to the widget.
        setAttribute(Qt::WA_AcceptTouchEvents);
    }
    int mPresses = 0;
    int mReleases = 0;
    int mMoves = 0;
    int mTouches = 0;
    // Zero means that nothing at all got through, whatever its kind.
    int Total() const { return mPresses + mReleases + mMoves + mTouches; }

protected:
    // The mouse handlers do not call the base class, which would ignore the event and let it pass
    // to the parent. A press on the control is thus not counted by the panel as well.
    void mousePressEvent(QMouseEvent*) override { ++mPresses; }
    void mouseReleaseEvent(QMouseEvent*) override { ++mReleases; }
    void mouseMoveEvent(QMouseEvent*) override { ++mMoves; }
    bool event(QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // Accepted here because Qt turns touches nobody takes into mouse events, which would
            // then be counted as presses.
            ++mTouches;
            event->accept();
            return true;
        default:
            return QWidget::event(event);
        }
    }
};

// A form in three flat colours, one each for form, panel and control, so that a pixel tells which
// of them shows. It also counts the blocked presses reported to it.
class cBlockedForm : public cFormBase
{
public:
    cBlockedForm()
        : cFormBase(nullptr)
    {
        setObjectName("BlockedForm");
        setStyleSheet(QString());
        // Needed for the palette's colour to be painted; the child widgets below have it set for
        // the same reason.
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, QColor(30, 90, 160));
        setPalette(colours);
        // The panel the overlays cover, with a control on it.
        mPanel = new cRecordingControl(this);
        mPanel->setGeometry(100, 100, 300, 200);
        mPanel->setAutoFillBackground(true);
        QPalette panel = mPanel->palette();
        panel.setColor(QPalette::Window, QColor(200, 120, 0));
        mPanel->setPalette(panel);
        mControl = new cRecordingControl(mPanel);
        // Relative to the panel, so on the form the control begins at (150, 150) and leaves a
        // margin of bare panel around it.
        mControl->setGeometry(50, 50, 100, 60);
        mControl->setAutoFillBackground(true);
        QPalette control = mControl->palette();
        control.setColor(QPalette::Window, QColor(0, 180, 60));
        mControl->setPalette(control);
    }
    // Virtual, so a signal connected to the base class's member arrives here and is counted.
    void PermissionBlocked() override { ++mBlockedReports; }
    cRecordingControl* mPanel;
    cRecordingControl* mControl;
    int mBlockedReports = 0;
};

// Sends window-system input, so that it finds its widget as a finger does.
class cFinger
{
public:
    // The window handle exists only once the widget has a native window, so the fixture makes the
    // finger after the holder is exposed.
    explicit cFinger(QWidget* topLevel)
        : mWindow(topLevel->windowHandle())
        , mTopLevel(topLevel)
    {
    }
    // The widget's centre in window coordinates. For the 100 by 60 control that is (49, 29) within
    // itself and (199, 179) on the form.
    QPoint At(QWidget* widget) const { return widget->mapTo(mTopLevel, widget->rect().center()); }
    void Press(QWidget* widget) { QTest::mousePress(mWindow, Qt::LeftButton, Qt::NoModifier, At(widget)); }
    void Release(QWidget* widget) { QTest::mouseRelease(mWindow, Qt::LeftButton, Qt::NoModifier, At(widget)); }
    // A little off the centre, so that the pointer really changes place after a press.
    void Move(QWidget* widget) { QTest::mouseMove(mWindow, At(widget) + QPoint(3, 2)); }
    void Touch(QWidget* widget)
    {
        // Made once and shared by every finger in the run.
        static QTouchDevice* device = QTest::createTouchDevice();
        const QPoint point = At(widget);
        // Each temporary sends its event when it is destroyed at the end of the statement, so
        // begin, update and end go out as three separate events.
        QTest::touchEvent(mWindow, device).press(0, point, mWindow);
        QTest::touchEvent(mWindow, device).move(0, point + QPoint(2, 2), mWindow);
        QTest::touchEvent(mWindow, device).release(0, point + QPoint(2, 2), mWindow);
    }

private:
    QWindow* mWindow;
    QWidget* mTopLevel;
};

// A displayed popup adds one item to the holder's layout. Tests compare with a count taken
// beforehand, not with a fixed number.
int LayerCount(cFormHolder* holder)
{
    return holder->GetLayout()->count();
}
} // namespace BlockingOverlayDetail

using namespace BlockingOverlayDetail;

class BlockingOverlays : public cFormTest
{
protected:
    void SetUp() override
    {
        cFormTest::SetUp();
        mServices.reset(new sStandInServices);
        mForm = new cBlockedForm;
        cUIServices::Attach(mForm, &mServices->mUI);
        mHolder.reset(new cFormHolder(TOUCH_SCREEN_TYPE_UNIFIED, mForm, QSize(790, 600)));
        mHolder->show();
        mHolder->AboutToShowForm();
        // Input sent to a window not yet on screen could be lost. If this fails, the test body is
        // skipped, but TearDown still runs and copes with the finger not being made.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(mHolder.get(), cWaitBoundMs));
        mFinger.reset(new cFinger(mHolder.get()));
    }
    void TearDown() override
    {
        // Reverse order of making: the finger points into the holder's window, and the form's
        // overlays use the services.
        mFinger.reset();
        mHolder.reset();
        mServices.reset();
        cFormTest::TearDown();
    }
    // One of each kind of input on the control: a full mouse click with a move in it, then a
    // touch. Events are then run so that all of it has arrived.
    void Interact()
    {
        mFinger->Press(mForm->mControl);
        mFinger->Move(mForm->mControl);
        mFinger->Release(mForm->mControl);
        mFinger->Touch(mForm->mControl);
        FormTest::Settle();
    }

    std::unique_ptr<sStandInServices> mServices;
    cBlockedForm* mForm = nullptr;
    std::unique_ptr<cFormHolder> mHolder;
    std::unique_ptr<cFinger> mFinger;
};

TEST_F(BlockingOverlays, OffPassesPressesReleasesMovesAndTouchesToTheControlsBeneath)
{
    // A new base overlay is off, so no switch is needed here.
    auto* overlay = new cBlockingWidget(mForm->mPanel, mForm);
    QSignalSpy blocked(overlay, &cBlockingWidget::PermissionBlocked);
    EXPECT_FALSE(overlay->isVisible());
    Interact();
    EXPECT_EQ(mForm->mControl->mPresses, 1);
    // A lower bound, as the window system may deliver more than one move.
    EXPECT_GE(mForm->mControl->mMoves, 1);
    EXPECT_EQ(mForm->mControl->mReleases, 1);
    // Begin and end at least; the update between them is not insisted on.
    EXPECT_GE(mForm->mControl->mTouches, 2);
    EXPECT_EQ(blocked.count(), 0);
    EXPECT_EQ(overlay->GetPopup(), nullptr);
}

TEST_F(BlockingOverlays, OnSwallowsEverything_APressOrDoubleClickShowsThePopupAndReports)
{
    auto* overlay = new cBlockingWidget(mForm->mPanel, mForm);
    // Connected by hand. The single report counted below shows that the overlay does not tell the
    // form by a second way.
    QObject::connect(overlay, &cBlockingWidget::PermissionBlocked, mForm, &cFormBase::PermissionBlocked);
    QSignalSpy blocked(overlay, &cBlockingWidget::PermissionBlocked);
    overlay->SetBlockingEnabled(true);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->size(), mForm->mPanel->size());

    // Releases and moves alone are swallowed without a popup.
    mFinger->Move(mForm->mControl);
    mFinger->Release(mForm->mControl);
    FormTest::Settle();
    EXPECT_EQ(blocked.count(), 0);
    EXPECT_EQ(overlay->GetPopup(), nullptr);

    // A press shows the popup; the move and release that follow go where
    // the press went and are swallowed too.
    const int layersBefore = LayerCount(mHolder.get());
    mFinger->Press(mForm->mControl);
    mFinger->Move(mForm->mControl);
    mFinger->Release(mForm->mControl);
    FormTest::Settle();
    // The panel is checked too, because an event the overlay left unaccepted would pass on to the
    // widget under it.
    EXPECT_EQ(mForm->mControl->Total(), 0);
    EXPECT_EQ(mForm->mPanel->Total(), 0);
    EXPECT_EQ(blocked.count(), 1);
    EXPECT_EQ(mForm->mBlockedReports, 1);
    cPopupMessage* popup = overlay->GetPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_TRUE(mHolder->isAncestorOf(popup));
    // The object name is the popup's title followed by "Popup".
    EXPECT_EQ(popup->objectName(), QString("User PermissionsPopup"));
    EXPECT_EQ(LayerCount(mHolder.get()), layersBefore + 1);

    // Answered, it leaves; a touch brings the same popup back.
    popup->Close();
    // Begin, update and end together count as one blocked press: the total goes from 1 to 2.
    mFinger->Touch(mForm->mControl);
    FormTest::Settle();
    EXPECT_EQ(mForm->mControl->Total(), 0);
    EXPECT_EQ(mForm->mPanel->Total(), 0);
    EXPECT_EQ(blocked.count(), 2);
    // The same pointer as before: closing only hides the popup, and the overlay keeps it for the
    // next press.
    EXPECT_EQ(overlay->GetPopup(), popup);
    EXPECT_TRUE(popup->IsDisplaying());

    // A second press while it shows adds no second layer.
    overlay->Pressed();
    EXPECT_EQ(LayerCount(mHolder.get()), layersBefore + 1);
    // The press is reported even though the popup was already up.
    EXPECT_EQ(blocked.count(), 3);

    // Answered, it leaves; a double click brings the same popup back.
    popup->Close();
    EXPECT_EQ(LayerCount(mHolder.get()), layersBefore);
    // The point (55, 55) of the panel, 5 pixels inside the control's corner at (50, 50).
    const QPoint inside = mForm->mControl->mapTo(mForm->mPanel, QPoint(5, 5));
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // Sent straight to the panel and not to the overlay on top. It must be caught before the
    // panel's own handler, whose count stays at zero.
    EXPECT_TRUE(QCoreApplication::sendEvent(mForm->mPanel, &doubleClick));
    EXPECT_EQ(overlay->GetPopup(), popup);
    EXPECT_TRUE(popup->IsDisplaying());
    EXPECT_EQ(blocked.count(), 4);
    EXPECT_EQ(mForm->mPanel->Total(), 0);
    popup->Close();

    overlay->SetBlockingEnabled(false);
    EXPECT_FALSE(overlay->isVisible());
    mFinger->Press(mForm->mControl);
    mFinger->Release(mForm->mControl);
    FormTest::Settle();
    // Exactly 1: none of the earlier presses was held back and delivered late.
    EXPECT_EQ(mForm->mControl->mPresses, 1);
}

TEST_F(BlockingOverlays, FollowsTheCoveredWidgetsVisibilityAndSize)
{
    auto* overlay = new cBlockingWidget(mForm->mPanel, mForm);
    mForm->mPanel->hide();
    // Switching on is remembered while the panel is hidden; the overlay itself appears only when
    // the panel does.
    overlay->SetBlockingEnabled(true);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_FALSE(overlay->ShouldShow());
    mForm->mPanel->show();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_TRUE(overlay->ShouldShow());

    mForm->mPanel->setGeometry(120, 140, 320, 150);
    FormTest::Settle();
    EXPECT_EQ(overlay->size(), QSize(320, 150));
    // The overlay's position is relative to the panel, so it stays at the origin though the panel
    // has moved to (120, 140).
    EXPECT_EQ(overlay->pos(), QPoint(0, 0));

    // Covering the whole form.
    auto* whole = new cBlockingWidget(mForm);
    EXPECT_EQ(whole->parentWidget(), mForm);
    EXPECT_EQ(whole->GetCoveredWidget(), mForm);
}

TEST_F(BlockingOverlays, APopupIsClosedBeforeItIsDeleted_PopupsOffAndNewFormsBuildNoneOrANewOne)
{
    auto* overlay = new cBlockingWidget(mForm->mPanel, mForm);
    QSignalSpy blocked(overlay, &cBlockingWidget::PermissionBlocked);
    overlay->SetBlockingEnabled(true);
    const int layersBefore = LayerCount(mHolder.get());
    overlay->Pressed();
    // A QPointer turns null when its object is deleted, which is how the checks below tell a
    // deleted popup from one merely closed.
    QPointer<cPopupMessage> first = overlay->GetPopup();
    ASSERT_TRUE(first && first->IsDisplaying());
    EXPECT_EQ(LayerCount(mHolder.get()), layersBefore + 1);

    // Popups off: the displayed popup leaves the layer, then goes.
    overlay->SetWillCreatePopup(false);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(LayerCount(mHolder.get()), layersBefore);
    overlay->Pressed();
    EXPECT_EQ(overlay->GetPopup(), nullptr);
    // Without a popup the press is still reported, the second after the one above.
    EXPECT_EQ(blocked.count(), 2);

    // On again; a new parent form makes the next popup there.
    overlay->SetWillCreatePopup(true);
    overlay->Pressed();
    QPointer<cPopupMessage> second = overlay->GetPopup();
    ASSERT_TRUE(second);
    auto* other = new cBlockedForm;
    cFormHolder otherHolder(TOUCH_SCREEN_TYPE_UNIFIED, other, QSize(790, 600));
    otherHolder.show();
    otherHolder.AboutToShowForm();
    // The old popup is closed in the old holder and deleted at once; the next one is built only
    // when a press needs it.
    overlay->SetParentForm(other);
    EXPECT_TRUE(second.isNull());
    EXPECT_EQ(LayerCount(mHolder.get()), layersBefore);
    overlay->Pressed();
    ASSERT_NE(overlay->GetPopup(), nullptr);
    EXPECT_TRUE(otherHolder.isAncestorOf(overlay->GetPopup()));
    EXPECT_TRUE(overlay->GetPopup()->IsDisplaying());
    // Taken down while the second holder still exists. That holder ends with this test body,
    // whereas the overlay lives on in the first form until TearDown.
    overlay->DestroyPopup();
    EXPECT_EQ(overlay->GetPopup(), nullptr);
}

TEST_F(BlockingOverlays, WithoutAParentFormABlockedPressIsTracedSwallowedAndNotReported)
{
    // The panel is covered as usual, but there is no form on which a popup could be shown.
    auto* overlay = new cBlockingWidget(mForm->mPanel, nullptr);
    QSignalSpy blocked(overlay, &cBlockingWidget::PermissionBlocked);
    overlay->SetBlockingEnabled(true);
    // In place before the press, so that its trace is caught.
    cTraceCapture traces;
    mFinger->Press(mForm->mControl);
    FormTest::Settle();
    EXPECT_TRUE(traces.Contains("Parent form has not been set yet, cannot display popup"));
    EXPECT_EQ(blocked.count(), 0);
    EXPECT_EQ(overlay->GetPopup(), nullptr);
    EXPECT_EQ(mForm->mControl->Total(), 0);
}

TEST_F(BlockingOverlays, PermissionOverlayFollowsItsPermissionOnly)
{
    // Denied before the overlay is made, which reads its permission on construction and so blocks
    // from the start.
    mServices->mPermissions.mDenied = {eUserPermissionPreamp};
    auto* overlay = new cPermissionBlockingWidget(mForm->mPanel, mForm, eUserPermissionPreamp);
    EXPECT_EQ(overlay->objectName(), QString("PermissionBlockingWidget"));
    EXPECT_TRUE(overlay->GetBlockingEnabled());
    EXPECT_FALSE(overlay->GetPermissionState());

    struct sReport
    {
        eUserPermissions mPermission;
        bool mGranted;
        bool mBlocking;
    };
    const sReport reports[] = {
        {eUserPermissionTrim, true, true},    // another permission: unchanged
        {eUserPermissionPreamp, true, false}, // granted
        {eUserPermissionTrim, false, false},  // another permission: unchanged
        {eUserPermissionPreamp, false, true}, // taken away: blocked at once
    };
    for (const sReport& report : reports)
    {
        mServices->mPermissions.Set(report.mPermission, report.mGranted);
        EXPECT_EQ(overlay->GetBlockingEnabled(), report.mBlocking) << report.mPermission << report.mGranted;
        // Follows blocking exactly, as the panel beneath is visible throughout.
        EXPECT_EQ(overlay->isVisible(), report.mBlocking);
    }

    // Disabled: off at once and through later changes.
    overlay->SetEnabled(false);
    EXPECT_FALSE(overlay->GetBlockingEnabled());
    // Granted and denied again while disabled. Following these reports would end in blocking, so
    // staying off shows that they are not acted on.
    mServices->mPermissions.Set(eUserPermissionPreamp, true);
    mServices->mPermissions.Set(eUserPermissionPreamp, false);
    EXPECT_FALSE(overlay->GetBlockingEnabled());
    // Enabling takes up the present state, and the last report above left the permission denied.
    overlay->SetEnabled(true);
    EXPECT_TRUE(overlay->GetBlockingEnabled());

    // A new permission is read afresh.
    overlay->SetPermission(eUserPermissionInputEQ);
    EXPECT_FALSE(overlay->GetBlockingEnabled());

    // The permission overlay's popup speaks as the base overlay.
    overlay->SetPermission(eUserPermissionPreamp);
    overlay->Pressed();
    ASSERT_NE(overlay->GetPopup(), nullptr);
    EXPECT_EQ(overlay->GetPopup()->objectName(), QString("User PermissionsPopup"));
}

TEST_F(BlockingOverlays, WithoutAUserProfileManagerNothingIsBlocked)
{
    // Removed before the overlay is built, so that it finds no permissions to ask.
    mServices->mUI.SetUserPermissions(nullptr);
    auto* overlay = new cPermissionBlockingWidget(mForm, eUserPermissionPreamp);
    // With nobody to ask, the permission counts as granted.
    EXPECT_TRUE(overlay->GetPermissionState());
    EXPECT_FALSE(overlay->GetBlockingEnabled());
    // Blocking can still be switched on by hand.
    overlay->SetBlockingEnabled(true);
    EXPECT_TRUE(overlay->isVisible());
}

TEST_F(BlockingOverlays, ScenePreviewOverlayFollowsThePreviewMode)
{
    mServices->mSceneClient.mPreview = true;
    auto* overlay = new cScenePreviewBlockingWidget(mForm->mPanel, mForm);
    EXPECT_EQ(overlay->objectName(), QString("ScenePreviewBlockingWidget"));
    EXPECT_TRUE(overlay->GetBlockingEnabled());
    overlay->Pressed();
    ASSERT_NE(overlay->GetPopup(), nullptr);
    EXPECT_EQ(overlay->GetPopup()->objectName(), QString("Scene PreviewPopup"));

    emit mServices->mSceneClient.PreviewModeStatusChangedSignal(false);
    EXPECT_FALSE(overlay->GetBlockingEnabled());
    overlay->SetEnabled(false);
    emit mServices->mSceneClient.PreviewModeStatusChangedSignal(true);
    EXPECT_FALSE(overlay->GetBlockingEnabled());
    overlay->SetEnabled(true);
    EXPECT_TRUE(overlay->GetBlockingEnabled());

    // No scene client: preview counts as off.
    mServices->mUI.SetSceneClient(nullptr);
    // On the stack though it has a parent: it is destroyed at the end of the test, before the
    // form, and takes itself off the form's list.
    cScenePreviewBlockingWidget unconnected(mForm);
    EXPECT_FALSE(unconnected.GetBlockingEnabled());
}

TEST_F(BlockingOverlays, SceneUpdateOverlayBlocksForEveryStatusButTwo)
{
    auto* overlay = new cSceneUpdateBlockingWidget(mForm->mPanel, mForm);
    EXPECT_EQ(overlay->objectName(), QString("SceneUpdateBlockingWidget"));
    EXPECT_FALSE(overlay->GetBlockingEnabled());
    struct sCase
    {
        UBYTE mStatus;
        bool mBlocking;
    };
    // Only 2 lets input through. It comes after 1 and again after 255, so both times blocking has
    // to be lifted, not just left off.
    const sCase cases[] = {{0, true}, {1, true}, {2, false}, {3, true}, {255, true}, {2, false}};
    for (const sCase& c : cases)
    {
        // Stored before the signal, which carries no value and only makes the overlay ask for the
        // status.
        mServices->mSceneClient.mRemoteStatus = c.mStatus;
        emit mServices->mSceneClient.RemoteAutoUpdateStatusChangedSignal();
        EXPECT_EQ(overlay->GetBlockingEnabled(), c.mBlocking) << int(c.mStatus);
    }
    // The last row left blocking off, and only a blocked press builds a popup.
    mServices->mSceneClient.mRemoteStatus = 1;
    emit mServices->mSceneClient.RemoteAutoUpdateStatusChangedSignal();
    overlay->Pressed();
    ASSERT_NE(overlay->GetPopup(), nullptr);
    EXPECT_EQ(overlay->GetPopup()->objectName(), QString("Scene UpdatePopup"));
}

TEST_F(BlockingOverlays, ManagerSignalsFromAWorkerThreadActOnTheGUIThread)
{
    auto* preview = new cScenePreviewBlockingWidget(mForm->mPanel, mForm);
    auto* update = new cSceneUpdateBlockingWidget(mForm->mPanel, mForm);
    auto* permission = new cPermissionBlockingWidget(mForm->mPanel, mForm, eUserPermissionTrim);
    // Makes each of the three changes from a thread other than the one the overlays live on. The
    // status 0 is one that blocks.
    std::thread worker([this] {
        emit mServices->mSceneClient.PreviewModeStatusChangedSignal(true);
        mServices->mSceneClient.mRemoteStatus = 0;
        emit mServices->mSceneClient.RemoteAutoUpdateStatusChangedSignal();
        mServices->mPermissions.Set(eUserPermissionTrim, false);
    });
    // Waits until all the signals have been sent, so a change made directly on the worker would
    // already show in the checks below.
    worker.join();
    // Queued: nothing has changed until the GUI thread runs its events.
    EXPECT_FALSE(preview->GetBlockingEnabled());
    EXPECT_FALSE(update->GetBlockingEnabled());
    EXPECT_FALSE(permission->GetBlockingEnabled());
    // Runs the queued calls on this thread, after which all three overlays block.
    FormTest::Settle();
    EXPECT_TRUE(preview->GetBlockingEnabled());
    EXPECT_TRUE(update->GetBlockingEnabled());
    EXPECT_TRUE(permission->GetBlockingEnabled());
    EXPECT_TRUE(preview->isVisible());
}

TEST_F(BlockingOverlays, ScreenshotPixelsBeneathABlockingOverlayAreUnchanged)
{
    // Taken before any overlay exists, as the picture to compare with.
    const QImage before = FormTest::Render(mHolder.get());
    auto* overlay = new cBlockingWidget(mForm->mPanel, mForm);
    auto* whole = new cBlockingWidget(mForm);
    overlay->SetBlockingEnabled(true);
    whole->SetBlockingEnabled(true);
    // Guards the comparison: with hidden overlays the pictures would match and prove nothing.
    ASSERT_TRUE(overlay->isVisible() && whole->isVisible());
    FormTest::Settle();
    const QImage after = FormTest::Render(mHolder.get());
    EXPECT_TRUE(FormTest::SaveToGallery(after, "BlockingOverlay"));
    ASSERT_EQ(before.size(), after.size());
    // Compares every pixel, so even a faint tint from either overlay would fail.
    EXPECT_EQ(before, after);
    // Probes: the form, the panel and the control show through.
    const QPoint control = mForm->mControl->mapTo(mHolder.get(), QPoint(10, 10));
    EXPECT_EQ(after.pixelColor(control), QColor(0, 180, 60));
    // Point (5, 5) lies on bare panel, well clear of the control that begins at (50, 50).
    EXPECT_EQ(after.pixelColor(mForm->mPanel->mapTo(mHolder.get(), QPoint(5, 5))), QColor(200, 120, 0));
}
