#include "QtGUIComponents/Widgets/Bases/cExternalControllerManagerInterface.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Lists/cUnitListItem.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TestSupport/cTraceCapture.h"
#include "WidgetTestSupport.h"

#include <QGraphicsDropShadowEffect>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <thread>

namespace
{
using WidgetTest::Settle;

// The smallest concrete control: it maps the start and end of a gesture straight to StartDragging
// and StopDragging and ignores the point. The using declarations open the protected flags, so that
// tests can read them without accessors.
class cPlainControl : public cUserControl
{
public:
    explicit cPlainControl(QWidget* parent = nullptr)
        : cUserControl(parent)
    {
    }
    // Setting a position goes through the signalling path, while UpdateToPos only stores the
    // value, so a test can move the control without causing signals.
    void SetCurrentPos(float position) override { SetCurrentPosAndSignal(position); }
    void UpdateToPos(float position) override { mCurrentPos = position; }
    void BeginGesture(QPoint) override { StartDragging(); }
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint) override { StopDragging(); }

    // The flag starts as false, and the control then keeps its connection requests silent. A test
    // that expects them has to call this first.
    void AllowTouchAttach() { mExternalControlOnTouch = true; }

    using cUserControl::mBypassed;
    using cUserControl::mControlConnected;
    using cUserControl::mDisplayAsConnected;
    using cUserControl::mDontToggleConnection;
    using cUserControl::mExternalControlEffectEnabled;
    using cUserControl::mExternalControlOnTouch;
    using cUserControl::mExternalControlSuspended;
    using cUserControl::mMouseControlForced;
    using cUserControl::mMouseControlSuspended;
    using cUserControl::mToggleHighlightOnMouseControl;
};

// Records the objects it is asked to disconnect, in order, and does nothing else. The pointers are
// compared and not followed.
class cManagerStandIn : public cExternalControllerManagerInterface
{
public:
    void WidgetDriverDeleted(QWidget*) override {}
    void ConnectWidget(QObject*, const char*, UWORD, UWORD, eControlType) override {}
    void DisconnectWidget(QObject* object) override { mDisconnected.push_back(object); }
    std::vector<QObject*> mDisconnected;
};

TEST(UserControl, DefaultsAndRedirectFlags)
{
    // The two globals are checked before a control exists, so no control can have changed them.
    EXPECT_FALSE(gExternalControlSuspendMouseControl);
    EXPECT_TRUE(gToggleHighlightOnMouseControl);
    cPlainControl control;
    EXPECT_EQ(control.GetContinuousControllerType(), cUserControl::ABSOLUTE);
    EXPECT_EQ(static_cast<int>(cUserControl::ABSOLUTE), 1);
    // The values are copied from a control that has had no setter called, so the table holds its
    // starting state. The member name is there for the failure message, and only the highlight
    // toggle starts as true.
    const struct
    {
        const char* member;
        bool value;
        bool expected;
    } flags[] = {{"mControlConnected", control.mControlConnected, false},
                 {"mDisplayAsConnected", control.mDisplayAsConnected, false},
                 {"mExternalControlSuspended", control.mExternalControlSuspended, false},
                 {"mDontToggleConnection", control.mDontToggleConnection, false},
                 {"mMouseControlSuspended", control.mMouseControlSuspended, false},
                 {"mMouseControlForced", control.mMouseControlForced, false},
                 {"mBypassed", control.mBypassed, false},
                 {"mExternalControlOnTouch", control.mExternalControlOnTouch, false},
                 {"mToggleHighlightOnMouseControl", control.mToggleHighlightOnMouseControl, true},
                 {"mExternalControlEffectEnabled", control.mExternalControlEffectEnabled, false}};
    for (const auto& f : flags)
        EXPECT_EQ(f.value, f.expected) << f.member;
    EXPECT_FALSE(control.IsControlConnected());
    // One redirect is written through the Qt property and the other through its setter. Both still
    // read false afterwards, so neither route turns redirection on.
    control.setProperty("MousePressRedirect", true);
    control.SetMouseReleaseRedirect(true);
    EXPECT_FALSE(control.property("MousePressRedirect").toBool());
    EXPECT_FALSE(control.property("MouseReleaseRedirect").toBool());

    // The property spreads 0 to 1 over 0 to 255. Half way is 127.5 and is expected as 128, so a
    // conversion that cuts off the fraction would fail here.
    const std::pair<float, int> positions[] = {{0.0f, 0}, {0.5f, 128}, {1.0f, 255}};
    for (const auto& p : positions)
    {
        control.UpdateToPos(p.first);
        EXPECT_EQ(control.property("Position").toInt(), p.second);
    }

    cTraceCapture trace;
    // The base version returns null and logs that it was not overridden, so a caller has to be
    // ready for a control without a text.
    EXPECT_EQ(control.GetTextDisplay(), nullptr);
    EXPECT_TRUE(trace.Contains("GetTextDisplay was not overloaded"));
}

TEST(UserControl, AttachmentSignalsOnceAndDisplayFollows)
{
    cPlainControl control;
    QSignalSpy changed(&control, &cUserControl::ConnectionChanged);
    QSignalSpy display(&control, &cUserControl::DisplayAsConnected);

    // Displayed as connected by a drag first: attaching adds no display signal.
    control.BeginGesture(QPoint());
    EXPECT_TRUE(control.IsDisplayedAsConnected());
    ASSERT_EQ(display.count(), 1);
    control.ConnectedToExternalControl();
    // The second call finds the control already attached and changes nothing, which is why the
    // count below is 1.
    control.ConnectedToExternalControl();
    EXPECT_TRUE(control.IsControlConnected());
    EXPECT_TRUE(control.property("ControlConnected").toBool());
    EXPECT_EQ(display.count(), 1);
    ASSERT_EQ(changed.count(), 1);
    // The first index picks the emission and the second its argument, so this reads the flag sent
    // with the first signal.
    EXPECT_TRUE(changed.at(0).at(0).toBool());

    control.DisconnectedFromExternalControl();
    control.DisconnectedFromExternalControl();
    // The drag that turned the display on was not ended, yet detaching turns it off. The second
    // detach again adds no signal.
    EXPECT_FALSE(control.IsDisplayedAsConnected());
    ASSERT_EQ(changed.count(), 2);
    EXPECT_FALSE(changed.at(1).at(0).toBool());
    ASSERT_EQ(display.count(), 2);
    EXPECT_FALSE(display.at(1).at(0).toBool());
}

TEST(UserControl, DragSequenceHonoursMouseSuspension)
{
    cPlainControl control;
    QSignalSpy dragging(&control, &cUserControl::DraggingChanged);
    // Suspension refuses the start of a drag, and an end without a start stays silent, so the
    // count remains 0.
    control.SetMouseControlSuspended(true);
    control.BeginGesture(QPoint());
    EXPECT_FALSE(control.IsDragging());
    control.EndGesture(QPoint());
    EXPECT_EQ(dragging.count(), 0);

    // Forcing wins over the suspension, which is still set from above.
    control.SetMouseControlForced(true);
    control.BeginGesture(QPoint());
    // A second start during a drag is ignored: two starts and one end give two signals, one true
    // and one false.
    control.BeginGesture(QPoint());
    EXPECT_TRUE(control.IsDragging());
    control.EndGesture(QPoint());
    ASSERT_EQ(dragging.count(), 2);
    EXPECT_TRUE(dragging.at(0).at(0).toBool());
    EXPECT_FALSE(dragging.at(1).at(0).toBool());
}

TEST(UserControl, RequestsNeedTouchAttachment)
{
    cPlainControl control;
    QSignalSpy toggle(&control, &cUserControl::ToggleConnection);
    QSignalSpy request(&control, &cUserControl::ConnectionRequested);
    QSignalSpy release(&control, &cUserControl::DisconnectionRequested);

    // Touch attachment is off in this system: the requests stay silent,
    // except the release when suspension comes while attached.
    control.PublicToggleConnection();
    control.PublicRequestConnection();
    control.PublicRequestDisconnection();
    // Nothing is attached yet, so suspending has nothing to release and stays silent.
    control.SetExternalControlSuspended(true);
    EXPECT_EQ(toggle.count() + request.count() + release.count(), 0);
    // Suspension is lifted before attaching, so that the next call is a real change from off to
    // on. It releases the control once even though touch attachment is off.
    control.SetExternalControlSuspended(false);
    control.ConnectedToExternalControl();
    control.SetExternalControlSuspended(true);
    EXPECT_EQ(release.count(), 1);

    cPlainControl touch;
    touch.AllowTouchAttach();
    QSignalSpy touchToggle(&touch, &cUserControl::ToggleConnection);
    QSignalSpy touchRequest(&touch, &cUserControl::ConnectionRequested);
    touch.BeginGesture(QPoint());
    touch.PublicRequestConnection();
    // PublicToggleConnection has not been called on this control yet, so the one toggle comes out
    // of the gesture and the request above.
    EXPECT_EQ(touchToggle.count(), 1);
    EXPECT_EQ(touchRequest.count(), 1);
    touch.ConnectedToExternalControl();
    // The two blocks are tried one after the other. This flag alone stops the toggle, and after it
    // is cleared the suspension stops both the toggle and the request, so the counts stay at 1.
    touch.SetDontToggleConnection(true);
    touch.PublicToggleConnection();
    touch.SetDontToggleConnection(false);
    touch.SetExternalControlSuspended(true);
    touch.PublicToggleConnection();
    touch.PublicRequestConnection();
    EXPECT_EQ(touchToggle.count(), 1);
    EXPECT_EQ(touchRequest.count(), 1);
}

TEST(UserControl, HighlightMadeOnFirstDisplayAndGlowsOnLabelledHolder)
{
    cPlainControl plain;
    // Enabling alone creates no effect object. It is made when the control is first displayed as
    // connected, so callers have to expect null until then.
    plain.EnableExternalControlEffect(true);
    EXPECT_EQ(plain.GetExternalControlEffect(), nullptr);
    plain.DisplayAsConnectedToExternalControl();
    QGraphicsDropShadowEffect* effect = plain.GetExternalControlEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(plain.graphicsEffect(), effect);
    EXPECT_TRUE(effect->isEnabled());
    EXPECT_EQ(effect->color(), QColor(247, 173, 52));
    EXPECT_EQ(effect->blurRadius(), 20);
    // With no offset the shadow spreads evenly to all sides, which makes it a glow.
    EXPECT_EQ(effect->offset(), QPointF(0, 0));
    plain.DisplayAsDisconnectedFromExternalControl();
    // Going back to disconnected switches the effect off but keeps the object, so the pointer
    // taken above can still be used.
    EXPECT_FALSE(effect->isEnabled());

    cLabeledComponent holder(nullptr);
    // The holder is the parent and deletes the control. Because it is a cLabeledComponent, the
    // effect is set on it and so covers the caption as well.
    auto* labelled = new cPlainControl(&holder);
    labelled->EnableExternalControlEffect(true);
    // Attaching also displays the control as connected, so the effect exists without a separate
    // display call.
    labelled->ConnectedToExternalControl();
    ASSERT_NE(labelled->GetExternalControlEffect(), nullptr);
    EXPECT_EQ(holder.graphicsEffect(), labelled->GetExternalControlEffect());
    EXPECT_EQ(labelled->graphicsEffect(), nullptr);
}

TEST(UserControl, ShowAndHideFromAWorkerActOnTheGuiThread)
{
    cPlainControl control;
    control.show();
    std::thread worker([&control] { control.ThreadSafeHide(); });
    worker.join();
    // The worker has finished, yet the control is still visible: its call was queued for the GUI
    // thread, and no events have run since.
    EXPECT_TRUE(control.isVisible());
    Settle();
    EXPECT_FALSE(control.isVisible());
    std::thread again([&control] { control.ThreadSafeShow(); });
    again.join();
    Settle();
    EXPECT_TRUE(control.isVisible());
}

TEST(UserControl, VisibilityManagerReleasesAnAttachedControlItHides)
{
    cManagerStandIn manager;
    // Overriding SetState makes the interface concrete, so its own SetControlVisibilty can be
    // tried with the recording manager.
    struct cManaged : cUserControlVisibilityManagerInterface
    {
        using cUserControlVisibilityManagerInterface::cUserControlVisibilityManagerInterface;
        void SetState(unsigned char) override {}
    } visibility(&manager, nullptr);

    cPlainControl detached;
    detached.show();
    visibility.SetControlVisibilty(&detached, false);
    Settle();
    EXPECT_FALSE(detached.isVisible());
    // A control that is not attached is hidden without bothering the manager. The attached one
    // below is hidden and also released, once.
    EXPECT_TRUE(manager.mDisconnected.empty());

    cPlainControl attached;
    attached.show();
    attached.ConnectedToExternalControl();
    visibility.SetControlVisibilty(&attached, false);
    EXPECT_TRUE(manager.mDisconnected.empty()); // queued
    Settle();
    EXPECT_FALSE(attached.isVisible());
    ASSERT_EQ(manager.mDisconnected.size(), 1u);
    EXPECT_EQ(manager.mDisconnected[0], &attached);

    cUserControlVisibilityManager withoutControl(nullptr);
    withoutControl.SetState(0); // ignored
    cUserControlVisibilityManager manager2(nullptr);
    manager2.SetUserControl(&detached);
    // The same control was hidden further up, so its being visible after Settle is the work of
    // this state.
    manager2.SetState(2);
    Settle();
    EXPECT_TRUE(detached.isVisible());
}

TEST(UserControl, TeardownAnnouncesDeletionFirstAndAgain)
{
    auto* control = new cPlainControl;
    int notices = 0;
    int callsAfterDrop = 0;
    bool driverPresent = true;
    // The lambdas hold references to locals of the test, which is sound because the control is
    // deleted before they go out of scope.
    QObject::connect(control, &cUserControl::AboutToBeDeleted, [&] {
        ++notices;
        if (!driverPresent)
            return;
        driverPresent = false; // the wrapper drops its driver on the first
    });
    QObject::connect(control, &cUserControl::PositionChanged, [&] {
        if (!driverPresent)
            ++callsAfterDrop;
    });
    // The explicit call gives the first notice and the delete gives the second, so a listener has
    // to cope with being told twice. No position signal may follow the first notice, since the
    // driver is gone by then.
    control->SignalDeletion();
    delete control;
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(callsAfterDrop, 0);
}

TEST(UnitListItem, DescribesTheUnitByName)
{
    sUnit unit;
    unit.mAddress = QHostAddress(QStringLiteral("10.0.0.7"));
    unit.mUnitName = QStringLiteral("Stage Rack");
    unit.mFindString = QStringLiteral("find");
    cUnitListItem item(unit, nullptr);
    // The description is the unit name and not the address or the find string, while the item
    // keeps a unit equal to the one given.
    EXPECT_EQ(item.GetDescription(), QStringLiteral("Stage Rack"));
    EXPECT_EQ(item.GetUnit(), unit);
}
} // namespace
