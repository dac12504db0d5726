#include "FormTestSupport.h"
#include "OverlayTestSupport.h"

#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Highlights/HighlightQmlTypes.h"
#include "ZEMQtGUIComponents/Highlights/ListenHighlightBackEnd.h"
#include "ZEMQtGUIComponents/Highlights/TargetHighlightBackEnd.h"
#include "TestSupport/WaitUntil.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <memory>
#include <vector>

using namespace OverlayTest;

namespace HighlightBackEndDetail
{
// The strip key of the fixture's channel. Reports carrying it match a back end set to that
// channel.
const sChannelStripKey cInput5(eChannelStripInput, 5);
// Alpha 200 differs from the alphas the target back end derives from it (240 highlighted, 65
// pressed, 255 border), so the alpha alone tells which state is shown.
const QColor cPasteColour(0, 174, 239, 200);

// The copy/paste/reset manager as far as the back ends meet it: its
// signals, connected as the manager connects them, and the clicks it gets.
class cStandInCopyPasteResetManager : public QObject, public iUICopyPasteResetManager
{
    Q_OBJECT
public:
    void ConnectCPRHighlightWidget(cCPRHighlightWidget*) override {}
    // Both ends live in the test's thread, so each emit runs the back end's slot before it
    // returns. The tests rely on this when they check a getter straight after a signal.
    void ConnectTargetHighlightBackEnd(cTargetHighlightBackEnd* backEnd) override
    {
        connect(this, &cStandInCopyPasteResetManager::UpdateWidgetColour, backEnd, &cTargetHighlightBackEnd::SetColour);
        connect(this, &cStandInCopyPasteResetManager::UpdateWidgetIcon, backEnd,
                &cTargetHighlightBackEnd::SetIconStyle);
        connect(this, &cStandInCopyPasteResetManager::UpdateWidgetText, backEnd, &cTargetHighlightBackEnd::SetText);
        // The lambda drops the task, which SetVisible has no use for. Passing backEnd as the
        // context object ends the connection when the back end is destroyed, so the captured
        // pointer is not used after that.
        connect(this, &cStandInCopyPasteResetManager::CPRHighlightWidgetsVisible, backEnd,
                [backEnd](bool visible, eCopyPasteResetTask) { backEnd->SetVisible(visible); });
        connect(this, &cStandInCopyPasteResetManager::MostRecentCopiedTarget, backEnd,
                &cTargetHighlightBackEnd::SetVisibleIfMatchingTarget);
        connect(this, &cStandInCopyPasteResetManager::CurrentActiveTarget, backEnd,
                &cTargetHighlightBackEnd::HighlightIfMatchingTargetAndChannel);
        connect(this, &cStandInCopyPasteResetManager::TaskPendingChanged, backEnd,
                &cTargetHighlightBackEnd::TaskPendingChanged);
        // The one connection in the other direction: presses reported by the back end end up in
        // mClicks.
        connect(backEnd, &cTargetHighlightBackEnd::MousePressed, this, &cStandInCopyPasteResetManager::TargetClicked);
        // Counted so that the QML test can tell that its item connected itself exactly once.
        ++mConnected;
        if (mTask == NO_TASK)
            backEnd->SetVisible(false);
    }
    // What the manager sends when the paste key goes down after a copy.
    void StartPaste(eCopyPasteResetTarget copied)
    {
        // The task is stored before anything is emitted, so a back end connecting from here on is
        // not hidden at once. The copied target goes last because it decides visibility: a
        // matching back end already has its colour, icon and text when it appears.
        mTask = PASTE_TASK;
        emit TaskPendingChanged(PASTE_TASK);
        emit UpdateWidgetColour(cPasteColour);
        emit UpdateWidgetIcon("PASTE_INDICATOR_ICON");
        emit UpdateWidgetText("Paste");
        emit MostRecentCopiedTarget(copied);
    }
    int mConnected = 0;
    eCopyPasteResetTask mTask = NO_TASK;
    // Clicks in order of arrival, each with the target and channel the back end reported.
    std::vector<std::pair<eCopyPasteResetTarget, sChannelStripKey>> mClicks;

signals:
    void UpdateWidgetColour(QColor Colour);
    void UpdateWidgetIcon(QString Icon);
    void UpdateWidgetText(QString Text);
    void CPRHighlightWidgetsVisible(bool Visible, eCopyPasteResetTask Task);
    void MostRecentCopiedTarget(eCopyPasteResetTarget Target);
    void CurrentActiveTarget(eCopyPasteResetTarget Target, sChannelStripKey Channel);
    void TaskPendingChanged(eCopyPasteResetTask Task);

public slots:
    void TargetClicked(eCopyPasteResetTarget Target, sChannelStripKey Channel)
    {
        mClicks.emplace_back(Target, Channel);
    }
};

// Listen counterpart of the manager above. It also keeps a current source, channel and switch
// status, and replays them to a back end as it connects, so one that connects late need not wait
// for the next report.
class cStandInListenManager : public QObject, public iUIListenManager
{
    Q_OBJECT
public:
    void ConnectListenHighlightWidget(cListenHighlightWidget*) override {}
    void ConnectListenHighlightBackEnd(cListenHighlightBackEnd* backEnd) override
    {
        connect(this, &cStandInListenManager::ListenSwitchStatusChanged, backEnd,
                &cListenHighlightBackEnd::ListenSwitchStatusChanged);
        // Drops the unit, which the back end's slot does not take.
        connect(this, &cStandInListenManager::CurrentPAFLSourceAndChannel, backEnd,
                [backEnd](eMonitorSourcePoint point, sChannelStripKey channel, UBYTE) {
                    backEnd->HighlightIfMatchingSourceAndChannel(point, channel);
                });
        connect(backEnd, &cListenHighlightBackEnd::MousePressed, this,
                &cStandInListenManager::ChannelMonitorSourcePointClicked);
        // Both reports are needed because visibility depends on both: a highlighted back end stays
        // visible with the switch off, any other follows the switch. With the defaults below, a
        // new back end starts unhighlighted and hidden.
        backEnd->HighlightIfMatchingSourceAndChannel(mPoint, mChannel);
        backEnd->ListenSwitchStatusChanged(mSwitch);
    }
    eMonitorSourcePoint mPoint = MONITOR_OFF;
    sChannelStripKey mChannel;
    bool mSwitch = false;
    // Filled by presses only; a report sent to the back ends adds nothing here.
    std::vector<std::pair<eMonitorSourcePoint, sChannelStripKey>> mClicks;

signals:
    void ListenSwitchStatusChanged(bool Status);
    void CurrentPAFLSourceAndChannel(eMonitorSourcePoint Point, sChannelStripKey Channel, UBYTE Unit);

public slots:
    void ChannelMonitorSourcePointClicked(eMonitorSourcePoint Point, sChannelStripKey Channel)
    {
        mClicks.emplace_back(Point, Channel);
    }
};
} // namespace HighlightBackEndDetail

using namespace HighlightBackEndDetail;

// Owns everything the back ends point to. The back ends are locals of each test, so they are gone
// before TearDown and before the managers and mRoot are destroyed.
class HighlightBackEnds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // SetUp runs for each test, but the QML types need registering once per process; the
        // static initialiser sees to that.
        static const bool registered = [] {
            RegisterHighlightQmlTypes();
            return true;
        }();
        (void)registered;
        mServices.reset(new sStandInServices);
        mChannel.reset(new cStandInChannel(iUIChannel::INPUT_PROCESSING_CHANNEL, cInput5));
        // The selection holds a plain pointer; mChannel keeps the ownership.
        mServices->mSelection.mChannels = {mChannel.get()};
        mServices->mUI.SetCopyPasteResetManager(&mCPRManager);
        mServices->mUI.SetListenManager(&mListenManager);
        // The back ends get mRoot as parent and find the services through it, so this has to come
        // before one connects or asks for a permission.
        cUIServices::Attach(&mRoot, &mServices->mUI);
    }
    // The services go first, while the channel and managers they point to still exist.
    void TearDown() override { mServices.reset(); }

    std::unique_ptr<sStandInServices> mServices;
    std::unique_ptr<cStandInChannel> mChannel;
    cStandInCopyPasteResetManager mCPRManager;
    cStandInListenManager mListenManager;
    // The back ends' parent, which carries the services.
    QObject mRoot;
};

TEST_F(HighlightBackEnds, TargetColours)
{
    // A local with a parent is fine here: it leaves mRoot's child list when it goes out of scope,
    // before mRoot is destroyed.
    cTargetHighlightBackEnd backEnd(&mRoot);
    EXPECT_FALSE(backEnd.GetColour().isValid());
    EXPECT_EQ(backEnd.GetBorderWidth(), 2.0);
    EXPECT_EQ(backEnd.GetCornerRadius(), 3);
    QSignalSpy colour(&backEnd, &cTargetHighlightBackEnd::colourChanged);
    QSignalSpy border(&backEnd, &cTargetHighlightBackEnd::borderColourChanged);
    backEnd.SetColour(cPasteColour);
    EXPECT_EQ(backEnd.GetBaseColour(), cPasteColour);
    // Only the alpha is derived: (0, 174, 239) stays, while 200 becomes 240 for the highlight and
    // 255 for the border.
    EXPECT_EQ(backEnd.GetHighlightColour(), QColor(0, 174, 239, 240));
    EXPECT_EQ(backEnd.GetBorderColour(), QColor(0, 174, 239, 255));
    EXPECT_EQ(colour.count(), 1);
    EXPECT_EQ(border.count(), 1);

    // The colour already shown changes nothing.
    backEnd.SetColour(cPasteColour);
    EXPECT_EQ(colour.count(), 1);
    EXPECT_EQ(border.count(), 1);
    EXPECT_EQ(backEnd.GetHighlightColour(), QColor(0, 174, 239, 240));

    // Highlighted, it keeps the alpha-240 colour after Highlight(false).
    backEnd.Highlight(true);
    EXPECT_EQ(backEnd.GetColour(), QColor(0, 174, 239, 240));
    backEnd.Highlight(false);
    EXPECT_EQ(backEnd.GetColour(), QColor(0, 174, 239, 240));
    backEnd.SetColour(cPasteColour);
    // Setting the base colour again is what brings the alpha back from 240 to 200.
    EXPECT_EQ(backEnd.GetColour(), cPasteColour);
}

TEST_F(HighlightBackEnds, TargetVisibilityHighlightAndPress)
{
    cTargetHighlightBackEnd backEnd(&mRoot);
    backEnd.setTarget(cTargetHighlightBackEnd::GATE_TARGET);
    QSignalSpy visible(&backEnd, &cTargetHighlightBackEnd::visibleChanged);
    QSignalSpy pressed(&backEnd, &cTargetHighlightBackEnd::MousePressed);

    // No channel: show requests are refused, presses not reported.
    backEnd.SetVisible(true);
    EXPECT_FALSE(backEnd.GetVisible());
    backEnd.mousePressed();
    EXPECT_EQ(pressed.count(), 0);

    backEnd.setChannel(mChannel.get());
    backEnd.SetVisible(true);
    EXPECT_TRUE(backEnd.GetVisible());
    // One signal for the accepted request; the refused one before the channel was set emitted
    // nothing.
    EXPECT_EQ(visible.count(), 1);
    // Not permitted: a matching target leaves the visibility as it was.
    mServices->mPermissions.mDenied = {eUserPermissionInputDynamics};
    backEnd.SetVisibleIfMatchingTarget(GATE_TARGET);
    EXPECT_TRUE(backEnd.GetVisible());
    // A target that does not match hides the highlight even while the permission is denied. The
    // denial only blocks showing, so the matching target that follows leaves it hidden until the
    // denial is cleared.
    backEnd.SetVisibleIfMatchingTarget(COMPRESSOR_TARGET);
    EXPECT_FALSE(backEnd.GetVisible());
    backEnd.SetVisibleIfMatchingTarget(GATE_TARGET);
    EXPECT_FALSE(backEnd.GetVisible());
    mServices->mPermissions.mDenied.clear();
    backEnd.SetVisibleIfMatchingTarget(GATE_TARGET);
    EXPECT_TRUE(backEnd.GetVisible());
    // The inserts do not match each other here.
    cTargetHighlightBackEnd insertB(&mRoot);
    insertB.setChannel(mChannel.get());
    insertB.setTarget(cTargetHighlightBackEnd::DYNAMICS_INSERT_B_TARGET);
    insertB.SetVisibleIfMatchingTarget(DYNAMICS_INSERT_A_TARGET);
    EXPECT_FALSE(insertB.GetVisible());

    // Pressed during a paste: another target's report still highlights.
    backEnd.TaskPendingChanged(PASTE_TASK);
    // Puts the base alpha back to 200, so the 65 below can only come from the press.
    backEnd.SetColour(cPasteColour);
    backEnd.mousePressed();
    EXPECT_EQ(backEnd.GetColour(), QColor(0, 174, 239, 65));
    EXPECT_EQ(backEnd.GetBorderColour(), QColor(0, 174, 239, 255));
    ASSERT_EQ(pressed.count(), 1);
    // The signal carries the back end's own target and its channel's strip key, which is all the
    // manager has to identify the click by.
    EXPECT_EQ(pressed.at(0).at(0).value<eCopyPasteResetTarget>(), GATE_TARGET);
    EXPECT_EQ(pressed.at(0).at(1).value<sChannelStripKey>(), cInput5);
    backEnd.HighlightIfMatchingTargetAndChannel(HPF_TARGET, cInput5);
    EXPECT_EQ(backEnd.GetColour().alpha(), 240);
    backEnd.TaskPendingChanged(NO_TASK);
    // The end of the task also ends the press, so a later report for another target is judged by
    // matching alone.
    EXPECT_FALSE(backEnd.IsPressed());
    backEnd.HighlightIfMatchingTargetAndChannel(HPF_TARGET, cInput5);
    EXPECT_EQ(backEnd.GetColour().alpha(), 240); // the base took the highlight colour
    backEnd.SetColour(cPasteColour);
    // With the base back at 200, the 240 expected next comes from the match of both target and
    // channel.
    backEnd.HighlightIfMatchingTargetAndChannel(GATE_TARGET, cInput5);
    EXPECT_EQ(backEnd.GetColour(), QColor(0, 174, 239, 240));

    // Reports outside the enumerations are traced and ignored.
    QSignalSpy task(&backEnd, &cTargetHighlightBackEnd::pendingTaskChanged);
    cTraceCapture traces;
    backEnd.TaskPendingChanged(eCopyPasteResetTask(4));
    backEnd.SetVisibleIfMatchingTarget(eCopyPasteResetTarget(29));
    backEnd.HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget(-2), cInput5);
    backEnd.setTarget(cTargetHighlightBackEnd::eCopyPasteResetTargetCopy(29));
    EXPECT_EQ(task.count(), 0);
    // Still visible, so the out-of-range target was not treated as a mismatch, which would have
    // hidden it as COMPRESSOR_TARGET did above.
    EXPECT_TRUE(backEnd.GetVisible());
    EXPECT_EQ(backEnd.GetTarget(), cTargetHighlightBackEnd::GATE_TARGET);
    // One trace for each of the four calls above.
    EXPECT_EQ(traces.CountPrinted("ignored"), 4);
}

TEST_F(HighlightBackEnds, ListenVisibilityHighlightAndPress)
{
    cListenHighlightBackEnd backEnd(&mRoot);
    // The listen colours, text and icon are there from construction, whereas a target back end
    // starts with an invalid colour and waits for its manager.
    EXPECT_EQ(backEnd.GetColour(), QColor(255, 180, 50, 200));
    EXPECT_EQ(backEnd.GetBorderColour(), QColor(255, 180, 50, 255));
    EXPECT_EQ(backEnd.GetText(), QString("Listen"));
    EXPECT_EQ(backEnd.GetIconStyle(), QString("LISTEN_INDICATOR_ICON"));
    EXPECT_TRUE(backEnd.GetTextVisible() && backEnd.GetIconVisible());
    backEnd.setSourcePoint(cListenHighlightBackEnd::MONITOR_GATE);

    // No channel: showing is refused, hiding accepted.
    backEnd.SetVisible(true);
    backEnd.ListenSwitchStatusChanged(true);
    EXPECT_FALSE(backEnd.GetVisible());

    backEnd.setChannel(mChannel.get());
    // The status is sent again because the earlier one came while there was no channel and was
    // refused.
    backEnd.ListenSwitchStatusChanged(true);
    EXPECT_TRUE(backEnd.GetVisible());
    QSignalSpy pressed(&backEnd, &cListenHighlightBackEnd::MousePressed);
    backEnd.mousePressed();
    // A press makes the fill opaque, 200 to 255, where a target back end goes faint instead.
    EXPECT_EQ(backEnd.GetColour(), QColor(255, 180, 50, 255));
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).value<eMonitorSourcePoint>(), MONITOR_GATE);

    // Listened to: faint, no text or icon, thick border, touches ignored.
    QSignalSpy highlighted(&backEnd, &cListenHighlightBackEnd::highlightedChanged);
    backEnd.HighlightIfMatchingSourceAndChannel(MONITOR_GATE, cInput5);
    EXPECT_TRUE(backEnd.GetHighlighted());
    EXPECT_EQ(highlighted.count(), 1);
    EXPECT_EQ(backEnd.GetColour(), QColor(255, 180, 50, 40));
    EXPECT_FALSE(backEnd.GetTextVisible() || backEnd.GetIconVisible());
    EXPECT_EQ(backEnd.GetBorderWidth(), 3.0);
    backEnd.mousePressed();
    // Still one: the press on a highlighted item was not reported, and its colour stays at alpha
    // 40.
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(backEnd.GetColour(), QColor(255, 180, 50, 40));
    backEnd.ListenSwitchStatusChanged(false);
    // The switch going off does not hide a highlighted back end, but the status is remembered for
    // when the highlight ends.
    EXPECT_TRUE(backEnd.GetVisible());

    // Off again: visibility follows the stored switch status.
    backEnd.HighlightIfMatchingSourceAndChannel(MONITOR_COMP, cInput5);
    EXPECT_FALSE(backEnd.GetHighlighted());
    EXPECT_FALSE(backEnd.GetVisible());
    EXPECT_EQ(backEnd.GetColour(), QColor(255, 180, 50, 200));
    EXPECT_EQ(backEnd.GetBorderWidth(), 2.0);

    // A new channel is checked against the last report.
    cStandInChannel other(iUIChannel::INPUT_PROCESSING_CHANNEL, sChannelStripKey(eChannelStripInput, 6));
    // Channel 6 does not match while the back end is still on channel 5, yet the report is kept.
    // Moving to channel 6 then highlights it without a new report.
    backEnd.HighlightIfMatchingSourceAndChannel(MONITOR_GATE, other.GetStripKey());
    EXPECT_FALSE(backEnd.GetHighlighted());
    backEnd.setChannel(&other);
    EXPECT_TRUE(backEnd.GetHighlighted());

    cTraceCapture traces;
    backEnd.HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint(24), cInput5);
    backEnd.setSourcePoint(cListenHighlightBackEnd::eMonitorSourcePointCopy(-1));
    // A report taken as a mismatch would have ended the highlight, as MONITOR_COMP did above, so
    // this shows it was dropped.
    EXPECT_TRUE(backEnd.GetHighlighted());
    EXPECT_EQ(backEnd.GetSourcePoint(), cListenHighlightBackEnd::MONITOR_GATE);
    EXPECT_EQ(traces.CountPrinted("ignored"), 2);
}

TEST_F(HighlightBackEnds, ConnectingWithoutAManagerIsTraced)
{
    // Clears the managers SetUp installed, so the connect calls below find none. They have to
    // trace that and leave both back ends hidden.
    mServices->mUI.SetCopyPasteResetManager(nullptr);
    mServices->mUI.SetListenManager(nullptr);
    cTraceCapture traces;
    cTargetHighlightBackEnd target(&mRoot);
    cListenHighlightBackEnd listen(&mRoot);
    target.connectToUICopyPasteResetManager();
    listen.connectToUIListenManager();
    EXPECT_TRUE(traces.Contains("Could not get Copy Paste Reset Manager"));
    EXPECT_TRUE(traces.Contains("Could not get Listen Manager"));
    EXPECT_FALSE(target.GetVisible());
    EXPECT_FALSE(listen.GetVisible());
}

namespace HighlightBackEndDetail
{
// The two items lie side by side with a gap of 20 pixels, from x 10 to 200 and from 220 to 410.
// The probes and clicks in the test below use these positions, so they have to change together.
const char* const cHighlightView = R"(
import QtQuick 2.12
import KVQml 1.0
import "qrc:/qml"

Rectangle {
    width: 420
    height: 160
    color: "#141414"
    TargetHighlight {
        objectName: "target"
        x: 10; y: 10; width: 190; height: 140
        target: TargetHighlightBackEnd.GATE_TARGET
    }
    ListenHighlight {
        objectName: "listen"
        x: 220; y: 10; width: 190; height: 140
        sourcePoint: ListenHighlightBackEnd.MONITOR_GATE
    }
}
)";

} // namespace HighlightBackEndDetail

TEST_F(HighlightBackEnds, BothQmlItemsRenderAndReportPresses)
{
    // Declared first and so destroyed last, as the view and the component both use it.
    QQmlEngine engine;
    // Has to come before the component is created, because the items look up their managers as
    // they complete.
    cUIServices::Attach(engine.rootContext(), &mServices->mUI);
    QQuickWidget view(&engine, nullptr);
    view.resize(420, 160);
    QQmlComponent component(&engine);
    component.setData(cHighlightView, QUrl("qrc:/HighlightView.qml"));
    QQuickItem* root = qobject_cast<QQuickItem*>(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    view.setContent(component.url(), &component, root);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view, cWaitBoundMs));

    QQuickItem* target = root->findChild<QQuickItem*>("target");
    QQuickItem* listen = root->findChild<QQuickItem*>("listen");
    ASSERT_TRUE(target && listen);
    auto* targetBackEnd = qvariant_cast<cTargetHighlightBackEnd*>(target->property("backEnd"));
    auto* listenBackEnd = qvariant_cast<cListenHighlightBackEnd*>(listen->property("backEnd"));
    ASSERT_TRUE(targetBackEnd && listenBackEnd);
    // Both connected themselves on completion; nothing pending, nothing shown.
    EXPECT_EQ(mCPRManager.mConnected, 1);
    EXPECT_FALSE(target->isVisible());
    EXPECT_FALSE(listen->isVisible());

    target->setProperty("channel", QVariant::fromValue(static_cast<iUIChannel*>(mChannel.get())));
    listen->setProperty("channel", QVariant::fromValue(static_cast<iUIChannel*>(mChannel.get())));
    EXPECT_EQ(targetBackEnd->GetChannel(), mChannel.get());
    // Sent after the channel is set; without one the back end would refuse to show and the report
    // would be lost.
    mCPRManager.StartPaste(GATE_TARGET);
    emit mListenManager.ListenSwitchStatusChanged(true);
    EXPECT_TRUE(target->isVisible());
    EXPECT_TRUE(listen->isVisible());
    EXPECT_TRUE(target->property("backEndVisible").toBool());

    // The same colour as the rectangle in the QML text, needed to work out what a translucent fill
    // looks like on it.
    const QColor background(0x14, 0x14, 0x14);
    const QImage image = view.grabFramebuffer();
    // The probes use item coordinates as pixel positions, which holds only when the image has
    // exactly the view's size.
    ASSERT_EQ(image.size(), QSize(420, 160)) << image.isNull();
    EXPECT_TRUE(FormTest::SaveToGallery(image, "QmlHighlights"));
    struct sProbe
    {
        QPoint mOrigin;
        QColor mFill;
        QColor mBorder;
    };
    // Each origin is the x and y of its item in the QML text.
    const sProbe probes[] = {{QPoint(10, 10), cPasteColour, QColor(0, 174, 239)},
                             {QPoint(220, 10), QColor(255, 180, 50, 200), QColor(255, 180, 50)}};
    for (const sProbe& p : probes)
    {
        // The fill is blended with the background: the target's alpha 200 over grey 20 comes to
        // about (4, 141, 192).
        EXPECT_TRUE(ColourAt(image, p.mOrigin + QPoint(20, 20), Over(p.mFill, background)));
        // Halfway down the left edge; the next probe is halfway along the top edge, 95 being half
        // the width of 190.
        EXPECT_TRUE(ColourAt(image, p.mOrigin + QPoint(0, 70), p.mBorder, 10));
        EXPECT_TRUE(ColourAt(image, p.mOrigin + QPoint(95, 1), p.mBorder, 10));
        // Radius 5: the very corner stays background.
        EXPECT_TRUE(ColourAt(image, p.mOrigin, background, 12));
        // Two pixels left of the item, where the border must not reach.
        EXPECT_TRUE(ColourAt(image, p.mOrigin + QPoint(-2, 70), background));
    }

    // A press reaches mousePressed and the manager.
    QSignalSpy itemPressed(target, SIGNAL(pressed()));
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_EQ(itemPressed.count(), 1);
    ASSERT_EQ(mCPRManager.mClicks.size(), 1u);
    EXPECT_EQ(mCPRManager.mClicks[0].first, GATE_TARGET);
    EXPECT_EQ(mCPRManager.mClicks[0].second, cInput5);
    // The press reached the back end as well as the manager: alpha 65 is the pressed fill.
    EXPECT_EQ(targetBackEnd->GetColour().alpha(), 65);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(300, 40));
    ASSERT_EQ(mListenManager.mClicks.size(), 1u);
    EXPECT_EQ(mListenManager.mClicks[0].first, MONITOR_GATE);

    // Inhibited presses only signal the item.
    target->setProperty("inhibitMousePress", true);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    // The item's own signal still fires, going from 1 to 2, while the manager's list stays at one
    // click.
    EXPECT_EQ(itemPressed.count(), 2);
    EXPECT_EQ(mCPRManager.mClicks.size(), 1u);

    // The view's override hides a highlight the back end shows.
    listen->setProperty("visibleOverride", true);
    EXPECT_FALSE(listen->isVisible());
    // The override acts on the item alone; the back end keeps its own visibility.
    EXPECT_TRUE(listenBackEnd->GetVisible());
    const QImage hidden = view.grabFramebuffer();
    ASSERT_EQ(hidden.size(), image.size());
    // The listen item's origin plus (20, 20), where its fill was found in the first image.
    EXPECT_TRUE(ColourAt(hidden, QPoint(240, 30), background));
}

#include "tst_HighlightBackEnds.moc"
