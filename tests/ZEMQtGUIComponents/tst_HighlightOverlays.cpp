#include "FormTestSupport.h"
#include "OverlayTestSupport.h"

#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/ProgramFonts.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMQtGUIComponents/Highlights/HighlightWidget.h"
#include "TestSupport/WaitUntil.h"

#include <QSignalSpy>
#include <QtTest/QTest>

#include <map>
#include <memory>

using namespace FormTest;
using namespace OverlayTest;

namespace HighlightOverlayDetail
{
const sChannelStripKey cInput3(eChannelStripInput, 3);
const sChannelStripKey cAux2(eChannelStripMonoAux, 2);
const sChannelStripKey cFXReturn1(eChannelStripFXReturn, 1);
const sChannelStripKey cDCA4(eChannelStripDCA, 4);
// The alpha of 200 matters to the tests: it is the value an untouched overlay must still show, and
// it is high enough for the press increase to hit the 255 limit.
const QColor cCopyColour(46, 204, 113, 200);

// The permission each channel kind needs (input, mix, FX; -1 none).
struct sNeeded
{
    // Indexed by the same number as HighlightOverlays::Kind, but with no entry for kind 3, so
    // callers must check kind < 3 before reading.
    int mKind[3];
};

// Counts presses reaching it.
class cPressCounter : public QWidget
{
public:
    using QWidget::QWidget;
    // Read directly by the click-through test to tell whether a click passed the overlay lying
    // above this widget.
    int mPresses = 0;

protected:
    // The base handler is not called, so the event stays accepted and the press ends here instead
    // of going on to the parent widget.
    void mousePressEvent(QMouseEvent*) override { ++mPresses; }
};

// The event goes straight to the given widget, with no search for what lies at that point. Tests
// about stacking or click-through must therefore send their events to the window instead.
void LeftPress(QWidget* widget, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(widget, button, Qt::NoModifier, QPoint(20, 20));
}

void LeftRelease(QWidget* widget, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(widget, button, Qt::NoModifier, QPoint(20, 20));
}
} // namespace HighlightOverlayDetail

using namespace HighlightOverlayDetail;

// Each test gets a fresh set of services and channels, so flags, denied permissions and the
// selection may be changed freely without being put back.
class HighlightOverlays : public cFormTest
{
protected:
    // The parent is shown before any overlay exists. Qt does not show a child added to an already
    // visible parent by itself, so tests must show their overlays explicitly or through the
    // overlay's own visibility methods.
    void SetUp() override
    {
        cFormTest::SetUp();
        ProgramFonts::Start();
        mServices.reset(new sStandInServices);
        mInput.reset(new cStandInChannel(iUIChannel::INPUT_PROCESSING_CHANNEL, cInput3));
        mMix.reset(new cStandInChannel(iUIChannel::MIX_CHANNEL, cAux2));
        mFX.reset(new cStandInChannel(iUIChannel::FX_CHANNEL, cFXReturn1));
        mOther.reset(new cStandInChannel(iUIChannel::OTHER_CHANNEL, cDCA4));
        // The selection gets raw pointers; the fixture keeps ownership. The order is the same as
        // in Kind.
        mServices->mSelection.mChannels = {mInput.get(), mMix.get(), mFX.get(), mOther.get()};
        // The input channel is the selected one by default, which is why unlocked overlays report
        // cInput3 and match against it.
        mServices->mSelection.mSelected = mInput.get();
        mParent.reset(new QWidget);
        // Must come before overlays are created under this parent and used, since they are given
        // no services of their own, only the parent.
        cUIServices::Attach(mParent.get(), &mServices->mUI);
        mParent->resize(400, 300);
        mParent->show();
    }
    // Undoes SetUp in reverse. The parent goes first, because deleting it also deletes the
    // overlays created with new under it, and the services attached to it must still exist at that
    // moment.
    void TearDown() override
    {
        mParent.reset();
        mServices.reset();
        ProgramFonts::Stop();
        cFormTest::TearDown();
    }
    // Maps 0 to 3 to input, mix, FX and other, the column order of sNeeded. There is no range
    // check, so kind must stay within 0 to 3.
    cStandInChannel* Kind(int kind)
    {
        cStandInChannel* channels[] = {mInput.get(), mMix.get(), mFX.get(), mOther.get()};
        return channels[kind];
    }

    std::unique_ptr<sStandInServices> mServices;
    // Must outlive their use through the selection, which refers to them by plain pointer.
    std::unique_ptr<cStandInChannel> mInput, mMix, mFX, mOther;
    std::unique_ptr<QWidget> mParent;
};

TEST_F(HighlightOverlays, ConstructionAndUpdateColour)
{
    // A stack overlay with a parent is fine here: it is destroyed at the end of the test body,
    // before TearDown deletes the parent, and removes itself from the parent's children.
    cHighlightWidget widget(mParent.get(), "Copy", "COPY_INDICATOR_ICON", cCopyColour, true, false);
    EXPECT_EQ(widget.objectName(), QString("cHighlightWidget T:\"Copy\" P:\"\""));
    EXPECT_EQ(widget.GetBaseColour(), cCopyColour);
    // The constructor leaves the highlight colour unset; it becomes valid only once UpdateColour
    // has run.
    EXPECT_FALSE(widget.GetHighlightColour().isValid());
    // The border takes the base colour's red, green and blue but is fully opaque, whatever the
    // alpha of the fill.
    EXPECT_EQ(widget.GetBorderColour(), QColor(46, 204, 113, 255));
    EXPECT_EQ(widget.GetBorderLineWidth(), 2);
    EXPECT_EQ(widget.GetIconSize(), QSize(480, 80));
    EXPECT_EQ(widget.GetTextDisplay()->size(), QSize(200, 30));

    // Highlighting first and changing the colour afterwards checks that UpdateColour puts the base
    // colour on show. A further Highlight(true) is needed before the new highlight colour appears.
    widget.Highlight(true);
    widget.UpdateColour(QColor(10, 20, 30, 128));
    EXPECT_EQ(widget.GetBaseColour(), QColor(10, 20, 30, 128));
    // The highlight colour differs from the base in alpha alone: 128 becomes 240, while both
    // border colours go to 255.
    EXPECT_EQ(widget.GetHighlightColour(), QColor(10, 20, 30, 240));
    EXPECT_EQ(widget.GetBorderColour(), QColor(10, 20, 30, 255));
    EXPECT_EQ(widget.GetBorderHighlightColour(), QColor(10, 20, 30, 255));
    // The base colour shows even while highlighted.
    EXPECT_EQ(widget.GetColour(), QColor(10, 20, 30, 128));
    widget.Highlight(true);
    EXPECT_EQ(widget.GetColour(), QColor(10, 20, 30, 240));
    widget.Highlight(false);
    EXPECT_EQ(widget.GetColour(), QColor(10, 20, 30, 128));

    // Text on the vertical centre, the icon below it.
    widget.show();
    widget.resize(300, 200);
    // For a 300 by 200 widget the text sits at x = (300 - 200) / 2 = 50 and y = 200 / 2 - 30 = 70,
    // so it ends exactly on the centre line.
    EXPECT_EQ(widget.GetTextDisplay()->geometry(), QRect(50, 70, 200, 30));
    // The 480 wide icon is centred even though it is wider than the widget: (300 - 480) / 2 = -90.
    // Its top is the centre line, 100.
    EXPECT_EQ(widget.GetImageWidget()->geometry(), QRect(-90, 100, 480, 80));
    widget.SetImageOffset(6);
    // The offset moves the icon down from the centre line: 100 + 6.
    EXPECT_EQ(widget.GetImageWidget()->y(), 106);
}

// Highlights without an icon hold its place with one clear picture per size,
// shared: not a picture of their own each.
TEST_F(HighlightOverlays, HighlightsWithoutAnIconShareOneClearPicturePerSize)
{
    cHighlightWidget first(mParent.get(), QString(), QString(), cCopyColour, true, false);
    cHighlightWidget second(mParent.get(), QString(), QString(), cCopyColour, true, false);
    // A reference into the first overlay, so that overlay must keep its icon size for the rest of
    // the test; only the second and third are resized.
    const QPixmap& picture = first.GetImageWidget()->GetPixmap();
    ASSERT_EQ(picture.size(), QSize(480, 80));
    EXPECT_EQ(picture.toImage().pixelColor(240, 40).alpha(), 0);
    // Equal cache keys mean the two pixmaps share the same data, which equal sizes or equal pixels
    // would not prove.
    EXPECT_EQ(second.GetImageWidget()->GetPixmap().cacheKey(), picture.cacheKey());
    EXPECT_EQ(first.GetImageWidget()->geometry().size(), QSize(480, 80));

    // Changing the size must switch this overlay to another shared picture, leaving the 480 by 80
    // one used by the first overlay as it was.
    second.SetIndicatorIconSize(QSize(100, 40));
    EXPECT_EQ(second.GetImageWidget()->GetPixmap().size(), QSize(100, 40));
    EXPECT_NE(second.GetImageWidget()->GetPixmap().cacheKey(), picture.cacheKey());
    cHighlightWidget third(mParent.get(), QString(), QString(), cCopyColour, true, false);
    third.SetIndicatorIconSize(QSize(100, 40));
    // The third overlay reaches the 100 by 40 size later and on its own, yet must be handed the
    // picture already made for the second.
    EXPECT_EQ(third.GetImageWidget()->GetPixmap().cacheKey(), second.GetImageWidget()->GetPixmap().cacheKey());
}

TEST_F(HighlightOverlays, ReleaseModeRaisesTheAlphaOnPressAndReportsOnRelease)
{
    struct sCase
    {
        int mAlpha;
        int mPressed;
    };
    // A press adds 65 to the alpha and stops at 255: 100 gives 165, while 200 would give 265 and
    // is held at 255.
    for (const sCase& c : {sCase{200, 255}, sCase{100, 165}})
    {
        QColor colour = cCopyColour;
        colour.setAlpha(c.mAlpha);
        cCPRHighlightWidget cpr(mParent.get(), PREAMP_TARGET, "Copy", "", colour);
        cListenHighlightWidget listen(mParent.get(), MONITOR_GATE, "Listen");
        listen.UpdateColour(colour);
        // In this mode a press changes the look at once, but the signal carrying the target or
        // source point waits for the release.
        cpr.StateChangesOnMouseRelease(true);
        listen.StateChangesOnMouseRelease(true);
        cpr.show();
        listen.show();
        QSignalSpy cprSpy(&cpr, &cCPRHighlightWidget::MousePressed);
        QSignalSpy listenSpy(&listen, &cListenHighlightWidget::ChannelMonitorSourcePressed);
        // Unlike MousePressed, this signal is expected on the press itself even in release mode,
        // hence the count of 1 before any release.
        QSignalSpy pressed(&cpr, &cColouredWidget::Pressed);

        LeftPress(&cpr);
        LeftPress(&listen);
        EXPECT_EQ(cpr.GetAlpha(), c.mPressed) << c.mAlpha;
        EXPECT_EQ(listen.GetAlpha(), c.mPressed) << c.mAlpha;
        EXPECT_EQ(pressed.count(), 1);
        EXPECT_EQ(cprSpy.count(), 0);
        EXPECT_EQ(listenSpy.count(), 0);

        LeftRelease(&cpr);
        LeftRelease(&listen);
        ASSERT_EQ(cprSpy.count(), 1);
        EXPECT_EQ(cprSpy.at(0).at(0).value<eCopyPasteResetTarget>(), PREAMP_TARGET);
        // The overlay was given no channel, so the key it reports is that of the channel selected
        // in the services.
        EXPECT_EQ(cprSpy.at(0).at(1).value<sChannelStripKey>(), cInput3);
        ASSERT_EQ(listenSpy.count(), 1);
        EXPECT_EQ(listenSpy.at(0).at(0).value<eMonitorSourcePoint>(), MONITOR_GATE);
    }
}

TEST_F(HighlightOverlays, PressesNeedTheLeftButtonAndAChannel)
{
    cCPRHighlightWidget cpr(mParent.get(), GATE_TARGET, "Copy", "", cCopyColour);
    cListenHighlightWidget listen(mParent.get(), MONITOR_GATE, "Listen");
    QSignalSpy cprSpy(&cpr, &cCPRHighlightWidget::MousePressed);
    QSignalSpy listenSpy(&listen, &cListenHighlightWidget::ChannelMonitorSourcePressed);
    QSignalSpy pressed(&cpr, &cColouredWidget::Pressed);
    cpr.show();
    listen.show();

    LeftPress(&cpr, Qt::RightButton);
    LeftPress(&listen, Qt::RightButton);
    EXPECT_EQ(cprSpy.count() + listenSpy.count() + pressed.count(), 0);
    // A rejected button must leave no visible trace either: the alpha is still the 200 it was
    // built with.
    EXPECT_EQ(cpr.GetAlpha(), 200);

    // No selected channel: the press is dropped whole.
    mServices->mSelection.mSelected = nullptr;
    LeftPress(&cpr);
    LeftPress(&listen);
    EXPECT_EQ(cprSpy.count() + listenSpy.count() + pressed.count(), 0);

    // A locked overlay reports its own channel.
    cpr.SetChannelLocked(cAux2);
    LeftPress(&cpr);
    // The selection is still null here, so the lock alone supplies the channel. Without release
    // mode the signal comes on the press.
    ASSERT_EQ(cprSpy.count(), 1);
    EXPECT_EQ(cprSpy.at(0).at(1).value<sChannelStripKey>(), cAux2);
    EXPECT_EQ(pressed.count(), 1);

    // Dynamics-unit points report their unit; other points never press.
    cListenHighlightWidget band(mParent.get(), MONITOR_MBC_BAND_2, "Listen");
    band.SetDynamicsUnit(3, true);
    // Nothing is selected at this point either, so the press below also shows that a dynamics-unit
    // point can report without a selected channel.
    band.show();
    QSignalSpy dynamics(&band, &cListenHighlightWidget::DynamicsMonitorSourcePressed);
    LeftPress(&band);
    ASSERT_EQ(dynamics.count(), 1);
    // The signal's second and third arguments carry the two values given to SetDynamicsUnit, here
    // 3 and true.
    EXPECT_EQ(dynamics.at(0).at(1).value<UBYTE>(), 3);
    EXPECT_TRUE(dynamics.at(0).at(2).toBool());
    cListenHighlightWidget fx(mParent.get(), MONITOR_FX_POINT_1, "Listen");
    QSignalSpy fxPressed(&fx, &cColouredWidget::Pressed);
    fx.show();
    LeftPress(&fx);
    EXPECT_EQ(fxPressed.count(), 0);
}

// Touches are sent to the window, as a real screen would deliver them, so Qt finds the overlay
// under the finger. The two overlays are placed side by side for that reason.
TEST_F(HighlightOverlays, TouchesActAsPressesWithoutTheButtonTest)
{
    auto* cpr = new cCPRHighlightWidget(mParent.get(), GATE_TARGET, "Copy", "", cCopyColour);
    auto* listen = new cListenHighlightWidget(mParent.get(), MONITOR_COMP, "Listen");
    cpr->setGeometry(0, 0, 150, 100);
    listen->setGeometry(200, 0, 150, 100);
    QSignalSpy cprSpy(cpr, &cCPRHighlightWidget::MousePressed);
    QSignalSpy listenSpy(listen, &cListenHighlightWidget::ChannelMonitorSourcePressed);
    QSignalSpy shown(listen, &cListenHighlightWidget::Visible);
    cpr->show();
    listen->ListenSwitchStatusChanged(true);
    // Window-level events need an exposed window; without this wait the touches could be sent
    // before it can take them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mParent.get(), cWaitBoundMs));
    EXPECT_EQ(shown.count(), 1);

    // Static so that the device is registered once and reused if the test body runs again in the
    // same process.
    static QTouchDevice* device = QTest::createTouchDevice();
    QWindow* window = mParent->windowHandle();
    QTest::touchEvent(window, device).press(0, QPoint(50, 50), window);
    QTest::touchEvent(window, device).release(0, QPoint(50, 50), window);
    // Falls inside the second overlay, which spans x 200 to 349, and outside the first, which ends
    // at 149.
    QTest::touchEvent(window, device).press(1, QPoint(250, 50), window);
    QTest::touchEvent(window, device).release(1, QPoint(250, 50), window);
    EXPECT_EQ(cprSpy.count(), 1);
    ASSERT_EQ(listenSpy.count(), 1);
    EXPECT_EQ(listenSpy.at(0).at(0).value<eMonitorSourcePoint>(), MONITOR_COMP);
}

// Each target and kind is asked up to three times: with nothing denied, with everything but the
// needed permission denied, and with only that one denied. For GATE_TARGET on a mix channel the
// needed number is 20: denying all others still passes, denying 20 alone refuses.
TEST_F(HighlightOverlays, TargetPermissionAndValidityTablesOverEveryChannelKind)
{
    std::map<eCopyPasteResetTarget, sNeeded> needed = {
        {PREAMP_AND_DIGITAL_ATTENUATOR_TARGET, {{10, 17, -1}}},
        {PREAMP_TARGET, {{10, 17, -1}}},
        {DIGITAL_ATTENUATOR_TARGET, {{11, -1, -1}}},
        {PREAMP_MODEL_TARGET, {{11, -1, -1}}},
        {STEREO_IMAGE_TARGET, {{10, -1, -1}}},
        {HPF_LPF_TARGET, {{12, -1, -1}}},
        {HPF_TARGET, {{12, -1, -1}}},
        {LPF_TARGET, {{12, -1, -1}}},
        {GATE_TARGET, {{13, 20, -1}}},
        {GATE_SC_TARGET, {{13, 20, -1}}},
        {COMPRESSOR_TARGET, {{13, 20, -1}}},
        {GEQ_TARGET, {{-1, 19, -1}}},
    };
    // These targets share one row, so it is added by number; that is why the map is not const.
    for (int peq : {14, 15, 16, 17, 18, 21, 22, 23, 24, 25})
        needed[eCopyPasteResetTarget(peq)] = {{12, 18, 26}};
    // Walks the enumeration by value and includes the last target, so targets without a row are
    // covered too, as needing no particular permission.
    for (int target = CHANNEL_TARGET; target <= DYNAMICS_INSERT_B_TARGET; ++target)
    {
        const auto row = needed.find(eCopyPasteResetTarget(target));
        for (int kind = 0; kind < 4; ++kind)
        {
            cStandInChannel* channel = Kind(kind);
            mServices->mPermissions.mDenied.clear();
            EXPECT_TRUE(
                cCPRHighlightWidget::UserHasPermissionForTarget(mParent.get(), channel, eCopyPasteResetTarget(target)));
            // A target without a row, or the fourth kind, gives -1. The kind < 3 test also keeps
            // the index inside mKind.
            const int permission = row != needed.end() && kind < 3 ? row->second.mKind[kind] : -1;
            // Every permission but the needed one taken away changes nothing.
            for (int other = 0; other < cNumberOfUserPermissions; ++other)
                if (other != permission)
                    mServices->mPermissions.mDenied.insert(eUserPermissions(other));
            // With -1 no permission number is spared above, so the call must succeed with every
            // permission denied.
            EXPECT_TRUE(
                cCPRHighlightWidget::UserHasPermissionForTarget(mParent.get(), channel, eCopyPasteResetTarget(target)))
                << target << " kind " << kind;
            if (permission >= 0)
            {
                // The assignment replaces the whole set, so this one permission is now the only
                // one denied.
                mServices->mPermissions.mDenied = {eUserPermissions(permission)};
                EXPECT_EQ(cCPRHighlightWidget::UserHasPermissionForTarget(mParent.get(), channel,
                                                                          eCopyPasteResetTarget(target)),
                          target == METERING_BALLISTICS_TARGET)
                    << target << " kind " << kind;
            }
        }
    }

    // Started after the loops so that the counts below cover only the calls that follow.
    cTraceCapture traces;
    // A missing channel does not matter to this target, while CHANNEL_TARGET is refused without
    // one.
    EXPECT_TRUE(cCPRHighlightWidget::UserHasPermissionForTarget(mParent.get(), nullptr, METERING_BALLISTICS_TARGET));
    EXPECT_FALSE(cCPRHighlightWidget::UserHasPermissionForTarget(mParent.get(), nullptr, CHANNEL_TARGET));
    EXPECT_FALSE(cCPRHighlightWidget::UserHasPermissionForTarget(mParent.get(), mInput.get(), NO_TARGET));
    EXPECT_FALSE(
        cCPRHighlightWidget::UserHasPermissionForTarget(mParent.get(), mInput.get(), eCopyPasteResetTarget(29)));
    // NO_TARGET and 29 account for the two messages; the null channel above must be refused
    // without printing this one.
    EXPECT_EQ(traces.CountPrinted("Unkown eCopyPasteResetTarget type"), 2);
    // Stays null for the rest of the test. The validity checks below are not affected, as they
    // take only a channel and a target.
    mServices->mUI.SetUserPermissions(nullptr);
    EXPECT_FALSE(cCPRHighlightWidget::UserHasPermissionForTarget(mParent.get(), mInput.get(), CHANNEL_TARGET));
    EXPECT_TRUE(traces.Contains("UIUserProfileManager = NULL"));
    EXPECT_TRUE(traces.Contains("ZEMQtGUIComponents/CPRHighlightWidget"));

    // Validity: the predicate each target asks; 26 needs no channel.
    struct sValidity
    {
        eCopyPasteResetTarget mTarget;
        // A pointer to member lets a row name the flag to clear, so one loop can serve all the
        // predicates.
        bool cStandInChannel::*mPredicate;
    };
    // PREAMP_TARGET has two rows because it needs both flags, and clearing either one must make it
    // invalid. The two gate targets share one flag.
    const sValidity validity[] = {
        {STEREO_IMAGE_TARGET, &cStandInChannel::mStereoImage},
        {PREAMP_MODEL_TARGET, &cStandInChannel::mPreampModel},
        {HPF_TARGET, &cStandInChannel::mHPF},
        {LPF_TARGET, &cStandInChannel::mLPF},
        {GATE_TARGET, &cStandInChannel::mGate},
        {GATE_SC_TARGET, &cStandInChannel::mGate},
        {CHANNEL_PEQ_TARGET, &cStandInChannel::mPEQ},
        {COMPRESSOR_TARGET, &cStandInChannel::mComp},
        {FX_UNIT_PEQ_TARGET, &cStandInChannel::mFXUnitPEQ},
        {DYNAMICS_INSERT_A_TARGET, &cStandInChannel::mInsertA},
        {DYNAMICS_INSERT_B_TARGET, &cStandInChannel::mInsertB},
        {PREAMP_TARGET, &cStandInChannel::mPreampKind},
        {PREAMP_TARGET, &cStandInChannel::mSocketPreamp},
    };
    for (const sValidity& v : validity)
    {
        // A new channel per row keeps the flag cleared for one target from affecting the next. All
        // flags start out true, as the first check relies on.
        cStandInChannel channel(iUIChannel::INPUT_PROCESSING_CHANNEL, cInput3);
        EXPECT_TRUE(cCPRHighlightWidget::TargetValidOnChannel(&channel, v.mTarget)) << v.mTarget;
        channel.*v.mPredicate = false;
        EXPECT_FALSE(cCPRHighlightWidget::TargetValidOnChannel(&channel, v.mTarget)) << v.mTarget;
    }
    // The preamp flags are left alone here, so the source parent type by itself must rule the
    // preamp out.
    mInput->mInputSourceParentType = 2;
    EXPECT_FALSE(cCPRHighlightWidget::TargetValidOnChannel(mInput.get(), PREAMP_TARGET));
    EXPECT_TRUE(cCPRHighlightWidget::TargetValidOnChannel(mMix.get(), DIGITAL_ATTENUATOR_TARGET));
    EXPECT_FALSE(cCPRHighlightWidget::TargetValidOnChannel(mFX.get(), DIGITAL_ATTENUATOR_TARGET));
    EXPECT_TRUE(cCPRHighlightWidget::TargetValidOnChannel(nullptr, METERING_BALLISTICS_TARGET));
    EXPECT_FALSE(cCPRHighlightWidget::TargetValidOnChannel(nullptr, CHANNEL_TARGET));
}

// Same scheme as the target table, asked for listen points: the needed permission alone is enough,
// and losing it alone is refused. MONITOR_PEQ, for instance, needs 12 on an input, 18 on a mix and
// 26 on an FX channel.
TEST_F(HighlightOverlays, ListenPermissionAndValidityTables)
{
    const std::map<eMonitorSourcePoint, sNeeded> needed = {
        {MONITOR_HPF, {{12, -1, -1}}},
        {MONITOR_LPF, {{12, -1, -1}}},
        {MONITOR_PREAMP, {{10, 17, -1}}},
        {MONITOR_TRIM, {{11, -1, -1}}},
        {MONITOR_GATE_SC_FILTER, {{13, 20, -1}}},
        {MONITOR_GATE, {{13, 20, -1}}},
        {MONITOR_COMP_SC_FILTER, {{13, 20, -1}}},
        {MONITOR_COMP, {{13, 20, -1}}},
        {MONITOR_PEQ, {{12, 18, 26}}},
        {MONITOR_GEQ, {{-1, 19, -1}}},
    };
    for (int point = MONITOR_HPF; point <= MONITOR_DYNEQ_BAND_4; ++point)
    {
        if (point == MONITOR_INSERT_RETURN)
            continue;
        const auto row = needed.find(eMonitorSourcePoint(point));
        for (int kind = 0; kind < 4; ++kind)
        {
            mServices->mPermissions.mDenied.clear();
            const int permission = row != needed.end() && kind < 3 ? row->second.mKind[kind] : -1;
            // When permission is -1 this denies every permission, and the call must still succeed.
            for (int other = 0; other < cNumberOfUserPermissions; ++other)
                if (other != permission)
                    mServices->mPermissions.mDenied.insert(eUserPermissions(other));
            EXPECT_TRUE(cListenHighlightWidget::UserHasPermissionsForSourcePoint(mParent.get(), Kind(kind),
                                                                                 eMonitorSourcePoint(point)))
                << point << " kind " << kind;
            if (permission >= 0)
            {
                mServices->mPermissions.mDenied = {eUserPermissions(permission)};
                EXPECT_FALSE(cListenHighlightWidget::UserHasPermissionsForSourcePoint(mParent.get(), Kind(kind),
                                                                                      eMonitorSourcePoint(point)))
                    << point << " kind " << kind;
            }
        }
    }
    cTraceCapture traces;
    for (int point : {0, 7, 24})
        EXPECT_FALSE(cListenHighlightWidget::UserHasPermissionsForSourcePoint(mParent.get(), mInput.get(),
                                                                              eMonitorSourcePoint(point)));
    // One message for each of the three points. The null channel is tried after this count, so
    // whatever it prints does not matter here.
    EXPECT_EQ(traces.CountPrinted("Unkown eMonitorSourcePoint type"), 3);
    EXPECT_FALSE(cListenHighlightWidget::UserHasPermissionsForSourcePoint(mParent.get(), nullptr, MONITOR_GATE));

    EXPECT_FALSE(cListenHighlightWidget::SourcePointValidOnChannel(nullptr, MONITOR_FX_POINT_1));
    EXPECT_FALSE(cListenHighlightWidget::SourcePointValidOnChannel(mFX.get(), MONITOR_TRIM));
    EXPECT_TRUE(cListenHighlightWidget::SourcePointValidOnChannel(mMix.get(), MONITOR_TRIM));
    mInput->mComp = false;
    // The side-chain filter point has no flag of its own here; it stops being valid together with
    // the compressor.
    EXPECT_FALSE(cListenHighlightWidget::SourcePointValidOnChannel(mInput.get(), MONITOR_COMP_SC_FILTER));
    EXPECT_TRUE(cListenHighlightWidget::SourcePointValidOnChannel(mInput.get(), MONITOR_GEQ));
}

TEST_F(HighlightOverlays, CopyPasteResetVisibility)
{
    cCPRHighlightWidget ballistics(mParent.get(), METERING_BALLISTICS_TARGET, "Reset", "", cCopyColour);
    cCPRHighlightWidget peq(mParent.get(), CHANNEL_PEQ_TARGET, "Copy", "", cCopyColour);
    cCPRHighlightWidget gain(mParent.get(), CHANNEL_PEQ_LF_GAIN_TARGET, "Reset", "", cCopyColour);
    // These two flags, not the target itself, are what the test uses to make the overlay appear
    // for reset alone.
    gain.mHideOnCopy = true;
    gain.mHideOnPaste = true;
    mParent->show();

    // 26 without any channel; 14 not on a channel without PEQ.
    mServices->mSelection.mSelected = nullptr;
    ballistics.SetVisible(true, COPY_TASK);
    EXPECT_TRUE(ballistics.isVisible());
    mServices->mSelection.mSelected = mInput.get();
    mInput->mPEQ = false;
    // Validity is looked up again on each call, so changing the channel's flag takes effect only
    // when SetVisible is next called, as the second call below shows.
    peq.SetVisible(true, COPY_TASK);
    EXPECT_FALSE(peq.isVisible());
    mInput->mPEQ = true;
    peq.SetVisible(true, COPY_TASK);
    EXPECT_TRUE(peq.isVisible());

    // Reset-only targets stay hidden for copy and paste.
    gain.SetVisible(true, COPY_TASK);
    EXPECT_FALSE(gain.isVisible());
    gain.SetVisible(true, RESET_TASK);
    EXPECT_TRUE(gain.isVisible());
    gain.SetVisible(true, PASTE_TASK);
    EXPECT_FALSE(gain.isVisible());

    // Disabled: never shown.
    peq.setEnabled(false);
    peq.SetVisible(true, RESET_TASK);
    EXPECT_FALSE(peq.isVisible());
    // Being disabled has to block both ways of showing an overlay, even when the target matches.
    peq.SetVisibleIfMatchingTarget(CHANNEL_PEQ_TARGET);
    EXPECT_FALSE(peq.isVisible());

    // Reports outside the enumerations are traced and change nothing.
    gain.SetVisible(true, RESET_TASK);
    cTraceCapture traces;
    // The request is to hide, so an overlay still visible afterwards proves that the whole call
    // was dropped, not just the task.
    gain.SetVisible(false, eCopyPasteResetTask(9));
    gain.SetVisibleIfMatchingTarget(eCopyPasteResetTarget(-1));
    gain.HighlightIfMatchingTargetAndChannel(eCopyPasteResetTarget(40), cInput3);
    EXPECT_TRUE(gain.isVisible());
    EXPECT_FALSE(gain.IsHighlighted());
    EXPECT_TRUE(traces.Contains("Unknown eCopyPasteResetTask 9 ignored"));
    // One from the visibility call with -1 and one from the highlight call with 40; the unknown
    // task has its own message.
    EXPECT_EQ(traces.CountPrinted("Unknown eCopyPasteResetTarget"), 2);

    // Owners that manage visibility themselves.
    gain.SetIgnoreVisibilityChanges(true);
    gain.SetVisible(false, NO_TASK);
    EXPECT_TRUE(gain.isVisible());
}

TEST_F(HighlightOverlays, PasteOffersMatchingTargets_TheTwoInsertsMatchEachOther)
{
    cCPRHighlightWidget insertA(mParent.get(), DYNAMICS_INSERT_A_TARGET, "Paste", "", cCopyColour);
    cCPRHighlightWidget insertB(mParent.get(), DYNAMICS_INSERT_B_TARGET, "Paste", "", cCopyColour);
    cCPRHighlightWidget gate(mParent.get(), GATE_TARGET, "Paste", "", cCopyColour);
    mParent->show();
    // Both inserts are tried as the copied target, so the match is checked in each direction, with
    // the gate as the one that must stay hidden.
    for (eCopyPasteResetTarget copied : {DYNAMICS_INSERT_A_TARGET, DYNAMICS_INSERT_B_TARGET})
    {
        for (cCPRHighlightWidget* widget : {&insertA, &insertB, &gate})
            widget->SetVisibleIfMatchingTarget(copied);
        EXPECT_TRUE(insertA.isVisible()) << copied;
        EXPECT_TRUE(insertB.isVisible()) << copied;
        EXPECT_FALSE(gate.isVisible()) << copied;
    }
    gate.SetVisibleIfMatchingTarget(GATE_TARGET);
    // The exception covers only the two inserts: a copied gate hides insert A, which the loop had
    // left visible.
    insertA.SetVisibleIfMatchingTarget(GATE_TARGET);
    EXPECT_TRUE(gate.isVisible());
    EXPECT_FALSE(insertA.isVisible());
    // Not valid on the channel: hidden whatever was copied.
    mInput->mInsertB = false;
    insertB.SetVisibleIfMatchingTarget(DYNAMICS_INSERT_B_TARGET);
    EXPECT_FALSE(insertB.isVisible());

    // The current target on the selected channel is highlighted.
    gate.UpdateColour(cCopyColour);
    gate.HighlightIfMatchingTargetAndChannel(GATE_TARGET, cInput3);
    EXPECT_TRUE(gate.IsHighlighted());
    // The target still matches but the channel does not, and both are needed.
    gate.HighlightIfMatchingTargetAndChannel(GATE_TARGET, cAux2);
    EXPECT_FALSE(gate.IsHighlighted());
    // From here the locked channel is compared instead of the selected one, which is still
    // cInput3.
    gate.SetChannelLocked(cAux2);
    gate.HighlightIfMatchingTargetAndChannel(GATE_TARGET, cAux2);
    EXPECT_TRUE(gate.IsHighlighted());
}

TEST_F(HighlightOverlays, AHighlightedListenOverlayIsFaintAndClickThrough)
{
    auto* control = new cPressCounter(mParent.get());
    control->setGeometry(50, 50, 300, 200);
    control->show();
    // Created after the control with the same geometry, so it lies on top and would normally take
    // the clicks.
    auto* listen = new cListenHighlightWidget(mParent.get(), MONITOR_GATE, "Listen");
    listen->setGeometry(50, 50, 300, 200);
    QSignalSpy pressed(listen, &cListenHighlightWidget::ChannelMonitorSourcePressed);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(mParent.get(), cWaitBoundMs));
    listen->ListenSwitchStatusChanged(true);
    EXPECT_TRUE(listen->isVisible());
    QWindow* window = mParent->windowHandle();

    // Sent to the window so that Qt's own search decides who gets it. The point (200, 100) lies
    // inside both widgets.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(control->mPresses, 0);

    listen->HighlightIfMatchingSourceAndChannel(MONITOR_GATE, cInput3, 0);
    EXPECT_TRUE(listen->IsHighlighted());
    // Highlighting drops the listen fill from alpha 200 to 40, and the text and icon go away, so
    // the control beneath can be seen and used.
    EXPECT_EQ(listen->GetColour(), QColor(255, 180, 50, 40));
    EXPECT_FALSE(listen->GetTextDisplay()->isVisible());
    EXPECT_FALSE(listen->GetImageWidget()->isVisible());
    EXPECT_EQ(listen->GetBorderLineWidth(), 3);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    EXPECT_EQ(pressed.count(), 1);
    // The same click now reaches the control, and the overlay's count stays at 1.
    EXPECT_EQ(control->mPresses, 1);

    // The switch going off while highlighted keeps it; validity does not.
    listen->ListenSwitchStatusChanged(false);
    EXPECT_TRUE(listen->isVisible());
    mInput->mGate = false;
    listen->ListenSwitchStatusChanged(true);
    EXPECT_FALSE(listen->isVisible());
    mInput->mGate = true;

    // Another point on the channel: back to normal, and touches reach it.
    listen->HighlightIfMatchingSourceAndChannel(MONITOR_COMP, cInput3, 0);
    EXPECT_FALSE(listen->IsHighlighted());
    EXPECT_EQ(listen->GetColour(), QColor(255, 180, 50, 200));
    EXPECT_EQ(listen->GetBorderLineWidth(), 2);
    // The overlay was hidden when the gate became invalid, so the switch is reported on again to
    // have it visible for the click.
    listen->ListenSwitchStatusChanged(true);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(200, 100));
    EXPECT_EQ(pressed.count(), 2);
    EXPECT_EQ(control->mPresses, 1);
}

TEST_F(HighlightOverlays, ListeningOffOrAtAnFXPointHidesEveryListenOverlay)
{
    cListenHighlightWidget gate(mParent.get(), MONITOR_GATE, "Listen");
    cListenHighlightWidget band(mParent.get(), MONITOR_MBC_BAND_1, "Listen");
    mParent->show();
    // Zero and the points 12 to 15 must hide overlays whatever their own point is, highlighted or
    // not.
    for (int point : {0, 12, 13, 14, 15})
    {
        // The previous pass left both overlays hidden, so each pass shows and highlights them
        // again; otherwise the checks after the report would pass without proving anything.
        gate.ListenSwitchStatusChanged(true);
        band.ListenSwitchStatusChanged(true);
        gate.HighlightIfMatchingSourceAndChannel(MONITOR_GATE, cInput3, 0);
        ASSERT_TRUE(gate.isVisible() && gate.IsHighlighted());
        ASSERT_TRUE(band.isVisible());
        gate.HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint(point), cInput3, 0);
        band.HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint(point), cInput3, 0);
        EXPECT_FALSE(gate.isVisible()) << point;
        EXPECT_FALSE(gate.IsHighlighted()) << point;
        EXPECT_FALSE(band.isVisible()) << point;
    }
    // A point outside the enumeration is traced and ignored.
    gate.ListenSwitchStatusChanged(true);
    cTraceCapture traces;
    gate.HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint(24), cInput3, 0);
    gate.HighlightIfMatchingSourceAndChannel(eMonitorSourcePoint(-1), cInput3, 0);
    EXPECT_TRUE(gate.isVisible());
    // Both 24 and -1 are reported, so the range is checked at either end.
    EXPECT_EQ(traces.CountPrinted("Unknown eMonitorSourcePoint"), 2);

    // The trim point on an FX channel, and a new selected channel.
    cListenHighlightWidget trim(mParent.get(), MONITOR_TRIM, "Listen");
    mServices->mSelection.mSelected = mFX.get();
    trim.ListenSwitchStatusChanged(true);
    EXPECT_FALSE(trim.isVisible());
    // The selection still holds the FX channel, so the channel passed in decides. The switch state
    // was remembered while the overlay was hidden, and no new switch report is needed to show it.
    trim.ChannelChanged(mMix.get());
    EXPECT_TRUE(trim.isVisible());
    trim.HighlightIfMatchingSourceAndChannel(MONITOR_TRIM, cAux2, 0);
    trim.ChannelChanged(mInput.get());
    EXPECT_FALSE(trim.IsHighlighted());
    trim.ChannelChanged(mMix.get());
    // The last reported point and channel are remembered too: going back to cAux2 restores the
    // highlight without another report.
    EXPECT_TRUE(trim.IsHighlighted());
}

TEST_F(HighlightOverlays, ScreenshotBothHighlights)
{
    const QColor background(20, 20, 20);
    QWidget canvas;
    canvas.resize(940, 220);
    canvas.setAutoFillBackground(true);
    QPalette colours = canvas.palette();
    colours.setColor(QPalette::Window, background);
    canvas.setPalette(colours);
    // The overlays here are children of the canvas and not of mParent, so the canvas needs its own
    // link to the services. It is destroyed with its children before TearDown releases them.
    cUIServices::Attach(&canvas, &mServices->mUI);

    auto* copy = new cCPRHighlightWidget(&canvas, GATE_TARGET, "Copy", "COPY_INDICATOR_ICON", cCopyColour);
    auto* listen = new cListenHighlightWidget(&canvas, MONITOR_GATE, "Listen");
    auto* heard = new cListenHighlightWidget(&canvas, MONITOR_GATE, "Listen");
    int x = 10;
    // The list type is spelled out because the pointers are of two different classes and no common
    // type would be deduced.
    for (cHighlightWidget* widget : std::initializer_list<cHighlightWidget*>{copy, listen, heard})
    {
        widget->setGeometry(x, 10, 300, 200);
        widget->SetIndicatorIconSize(QSize(100, 40));
        // Places the overlays at x 10, 320 and 630; the last ends at 930, leaving a margin of 10
        // in the 940 wide canvas.
        x += 310;
    }
    canvas.show();
    heard->HighlightIfMatchingSourceAndChannel(MONITOR_GATE, cInput3, 0);
    ASSERT_TRUE(heard->IsHighlighted());
    const QImage image = FormTest::Render(&canvas);
    EXPECT_TRUE(FormTest::SaveToGallery(image, "HighlightOverlays"));

    struct sProbe
    {
        cHighlightWidget* mWidget;
        QColor mFill;
        QColor mBorder;
        int mBorderWidth;
    };
    // The fills are translucent and the borders opaque. Over the (20, 20, 20) background, alpha
    // 200 gives about (40, 164, 93) for the copy fill, while alpha 40 gives only about (57, 45,
    // 25) for the highlighted listen fill.
    const sProbe probes[] = {
        {copy, cCopyColour, QColor(46, 204, 113), 2},
        {listen, QColor(255, 180, 50, 200), QColor(255, 180, 50), 2},
        {heard, QColor(255, 180, 50, 40), QColor(255, 180, 50), 3},
    };
    for (const sProbe& p : probes)
    {
        const QPoint origin = p.mWidget->pos();
        // The fill at its alpha over the background, above the text.
        EXPECT_TRUE(ColourAt(image, origin + QPoint(150, 30), Over(p.mFill, background)));
        // The border lies inside the shape, one line width wide.
        EXPECT_TRUE(ColourAt(image, origin + QPoint(p.mBorderWidth / 2, 100), p.mBorder, 8));
        // The last border row: with a width of 3 the border covers rows 0 to 2. The next probe, at
        // x = 4, must already show the fill.
        EXPECT_TRUE(ColourAt(image, origin + QPoint(150, p.mBorderWidth - 1), p.mBorder, 8));
        EXPECT_TRUE(ColourAt(image, origin + QPoint(p.mBorderWidth + 1, 100), Over(p.mFill, background)));
        // The corner is cut round: the background shows at the very corner.
        EXPECT_TRUE(ColourAt(image, origin, background, 40));
        // Outside the widget: the background.
        EXPECT_TRUE(ColourAt(image, origin + QPoint(-3, 100), background));
    }
    // Text above the icon: the text's bottom edge on the vertical centre,
    // the icon beneath it in the flat icon colour.
    for (cHighlightWidget* widget : {static_cast<cHighlightWidget*>(copy), static_cast<cHighlightWidget*>(listen)})
    {
        // QRect::bottom gives the last row inside the rectangle, 99 here, so one is added to reach
        // the centre line at 100.
        EXPECT_EQ(widget->GetTextDisplay()->geometry().bottom() + 1, 100);
        // The icon is 100 wide in a 300 wide overlay, so it starts at (300 - 100) / 2 = 100, and
        // its top is on the centre line.
        EXPECT_EQ(widget->GetImageWidget()->geometry(), QRect(100, 100, 100, 40));
        EXPECT_TRUE(ColourAt(image, widget->pos() + QPoint(150, 120), QColor(250, 200, 0)));
    }
    EXPECT_FALSE(heard->GetImageWidget()->isVisible());
    // The same point that shows the icon colour in the other two overlays must show plain fill
    // here, so the hidden icon is really not painted.
    EXPECT_TRUE(ColourAt(image, heard->pos() + QPoint(150, 120), Over(QColor(255, 180, 50, 40), background)));
}
