// The notification popups (slides, text, icon pulse, presses, frame) and the
// virtual sound-check banner (following the engine's mode from the pump
// thread, suspend, resume, full screen, the press that opens its page).
// Animations run on a driver the test advances.

#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "FormTestSupport.h"
#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cRegistryRouter.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSyscallThread.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TestSupport/cProbeObject.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/Discovery/cApplicationDedoduriInterface.h"
#include "ZEMCommon/Discovery/cDiscovery.h"
#include "ZEMQtGUIComponents/Popups/cNotificationPopupWidget.h"
#include "ZEMQtGUIComponents/Popups/cVirtualSoundCheckNotification.h"
#include "TestSupport/cSteppedAnimationDriver.h"
#include "TestSupport/cTouchScreenStatesStandIn.h"

#include <QGraphicsOpacityEffect>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

namespace NotificationPopupTests
{
using FormTest::cFlatGraphics;
using FormTest::Render;

// Empty handlers let cDiscovery be given an application to report to without any callback having
// an effect, so a test sees only what the banner itself does.
class cQuietEngineApplication : public cApplicationDedoduriInterface
{
public:
    void NewMixerConfiguration(bool, bool) override {}
    void NewInputConfiguration() override {}
    void DedodUriConnectionTimeout() override {}
    void DedodUriInitialEnquiryComplete() override {}
    void DedodUriVersionMissmatch() override {}
    void DedodUriUnitTypeInvalid() override {}
};

::testing::AssertionResult SaveToGallery(const QImage& picture, const QString& name)
{
    return Gallery::Save(picture, QStringLiteral("NotificationGallery"), name);
}

// The widget is drawn without its window background onto a transparent image, so a pixel the
// widget does not paint keeps alpha 0. The round-corner checks (alpha under 100) rely on that.
QImage RenderAlone(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

bool Near(QColor a, QColor b, int tolerance = 2)
{
    return ColourProbe::Near(a, b, tolerance);
}

class Notifications : public cRouterFixture
{
protected:
    // The base fixture is set up first and undone last. The old factory instance is deleted before
    // gProjectGraphicsFactory is pointed at mGraphics, so no instance from an earlier test carries
    // over into this one.
    void SetUp() override
    {
        cRouterFixture::SetUp();
        cFontManager::Init(1.0f);
        cScreenScaling::SetScalingFactor(1.0);
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = &mGraphics;
        mDriver.install();
    }
    void TearDown() override
    {
        mDriver.uninstall();
        cTouchScreenStates::Set(nullptr);
        cDiscovery::DeleteInstance();
        cScreenScaling::SetScalingFactor(1.0);
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
        cRouterFixture::TearDown();
    }
    void Advance(int ms) { mDriver.Advance(ms); }

    cFlatGraphics mGraphics;
    cSteppedAnimationDriver mDriver;
};

TEST_F(Notifications, Slot1_SlidesUpTo702In250ms_AndBack)
{
    cNotificationPopupWidget popup(cNotificationPopupWidget::NOTIFICATION_POSITION_CENTRE, 7);
    EXPECT_EQ(popup.objectName(), QStringLiteral("NotificationPopupWidget"));
    // On a 1024 x 768 screen the centre slot starts at (1024 - 220) / 2 = 402. Hidden, the popup
    // lies just below the last row at y 768; visible, it stands on the bottom edge at 768 - 66 =
    // 702.
    EXPECT_EQ(popup.geometry(), QRect(402, 768, 220, 66));
    EXPECT_EQ(popup.GetVisiblePos(), QPoint(402, 702));
    EXPECT_EQ(popup.GetHiddenPos(), QPoint(402, 768));
    QSignalSpy complete(&popup, &cNotificationPopupWidget::TransitionComplete);
    QSignalSpy hiding(&popup, &cNotificationPopupWidget::TransitioningToHidden);

    popup.StartTransitionToVisible();
    // Half of the 250 ms: the popup must be strictly between both ends, with no completion
    // signalled yet. The next 130 ms bring the total to 255, just past the end.
    Advance(125);
    EXPECT_GT(popup.y(), 702);
    EXPECT_LT(popup.y(), 768);
    EXPECT_EQ(complete.count(), 0);
    Advance(130);
    EXPECT_EQ(popup.pos(), QPoint(402, 702));
    EXPECT_EQ(complete.count(), 1);

    popup.StartTransitionToHidden();
    // No time has been advanced since the call, so the signal has to come from
    // StartTransitionToHidden itself and not from the end of the slide. Its argument is the
    // identifier given to the constructor, 7.
    ASSERT_EQ(hiding.count(), 1) << "at once";
    EXPECT_EQ(hiding.at(0).at(0).toInt(), 7);
    Advance(260);
    EXPECT_EQ(popup.pos(), QPoint(402, 768));
    // TransitionComplete is emitted at the end of a slide in either direction: the count of 2 is
    // one for the way up and one for the way down.
    EXPECT_EQ(complete.count(), 2);
}

TEST_F(Notifications, ShowingDuringASlideOut_ReversesFromWhereItIs)
{
    cNotificationPopupWidget popup(cNotificationPopupWidget::NOTIFICATION_POSITION_CENTRE, 1);
    popup.StartTransitionToVisible();
    Advance(260);
    popup.StartTransitionToHidden();
    // 60 of the 250 ms leave the popup part of the way down. The exact row depends on the easing,
    // so it is read back and not computed.
    Advance(60);
    const int midway = popup.y();
    EXPECT_GT(midway, 702);
    EXPECT_LT(midway, 768);
    popup.StartTransitionToVisible();
    // Reversing must not jump: before any time passes the popup still stands where the slide-out
    // left it. The 60 + 200 ms that follow are enough for a full 250 ms slide from there.
    EXPECT_EQ(popup.y(), midway);
    Advance(60);
    EXPECT_LT(popup.y(), midway);
    Advance(200);
    EXPECT_EQ(popup.pos(), QPoint(402, 702));
}

TEST_F(Notifications, SlotsAndAnUnknownPosition)
{
    // The slots are one popup width apart, so three popups stand side by side without a gap: 402 -
    // 220 = 182 and 402 + 220 = 622.
    const int lefts[] = {182, 402, 622};
    for (int slot = 0; slot < 3; ++slot)
    {
        cNotificationPopupWidget popup(static_cast<cNotificationPopupWidget::eNotificationPosition>(slot), slot);
        EXPECT_EQ(popup.x(), lefts[slot]);
    }
    cTraceCapture traces;
    // 3 is one past the last slot. The popup is still built at full size and at the hidden height,
    // but its x stays 0 and the position is traced.
    cNotificationPopupWidget stray(static_cast<cNotificationPopupWidget::eNotificationPosition>(3), 0);
    EXPECT_TRUE(traces.Contains("Unahndled Position: 3"));
    EXPECT_EQ(stray.geometry(), QRect(0, 768, 220, 66));
}

TEST_F(Notifications, TextPlacement_Task4StartsLower)
{
    struct sRow
    {
        double mScale;
        eNotificationTaskType mTask;
        QRect mText;
    };
    // The text box reaches the popup's bottom in each row: 1 + 65 and 19 + 47 are both 66, and at
    // scale 1.5 both 2 + 97 and 29 + 70 are 99. Lowered text starts 18 pixels further down, which
    // scales to 27.
    const sRow rows[] = {
        {1.0, NOTIFICATION_TASK_NONE, {1, 1, 217, 65}},
        {1.0, NOTIFICATION_TASK_LOWERED_TEXT, {1, 19, 217, 47}},
        {1.5, NOTIFICATION_TASK_NONE, {2, 2, 325, 97}},
        {1.5, NOTIFICATION_TASK_LOWERED_TEXT, {2, 29, 325, 70}},
    };
    for (const sRow& row : rows)
    {
        // The scale is set before the popup is built, so each row measures a popup made at its own
        // scale. TearDown puts the scale back to 1.0 for the next test.
        cScreenScaling::SetScalingFactor(row.mScale);
        cNotificationPopupWidget popup(cNotificationPopupWidget::NOTIFICATION_POSITION_LEFT, 0);
        sNotificationLookAndFeel look;
        look.mTaskType = row.mTask;
        popup.SetLookAndFeel(look);
        popup.SetText(QStringLiteral("Scene 12 recalled"));
        EXPECT_EQ(popup.GetTextDisplay()->geometry(), row.mText) << row.mScale << " task " << row.mTask;
        EXPECT_EQ(popup.GetTextDisplay()->GetText(), QStringLiteral("Scene 12 recalled"));
    }
}

TEST_F(Notifications, IndicatorIcon_PulsesUntilStopped)
{
    cNotificationPopupWidget popup(cNotificationPopupWidget::NOTIFICATION_POSITION_RIGHT, 0);
    sNotificationLookAndFeel look;
    look.mIconStyle = QStringLiteral("SHOW_SAVING");
    look.mAnimateIcon = true;
    popup.SetLookAndFeel(look);
    ASSERT_FALSE(mGraphics.mRequests.empty());
    // The icon is the last picture asked for once the look is set. It is centred in the popup's
    // width: (220 - 90) / 2 = 65.
    EXPECT_EQ(mGraphics.mRequests.back().mOperation, "GetIcon");
    EXPECT_EQ(mGraphics.mRequests.back().mSize, QSize(90, 15));
    EXPECT_EQ(mGraphics.mRequests.back().mStyle, QStringLiteral("SHOW_SAVING"));
    EXPECT_EQ(popup.GetIconWidget()->geometry(), QRect(65, 5, 90, 15));
    EXPECT_TRUE(popup.IsIconAnimating());

    // Fades out over 750 ms, then back in, and so on.
    Advance(375);
    // 375 ms is half of the fade, so a linear run from 1 to 0 stands at 0.5.
    EXPECT_NEAR(popup.GetIconOpacityEffect()->opacity(), 0.5, 0.02);
    // This step crosses the turn at 750 ms, to 755. A further 370 ms is about halfway through the
    // fade back in, near 0.5 again, and 200 ms later the opacity is about 0.77. Without the last
    // check the value 0.5 alone could not tell a fade in from a fade out.
    Advance(380);
    Advance(370);
    EXPECT_TRUE(popup.IsIconAnimating());
    EXPECT_NEAR(popup.GetIconOpacityEffect()->opacity(), 0.5, 0.05);
    Advance(200);
    EXPECT_GT(popup.GetIconOpacityEffect()->opacity(), 0.7) << "fading back in";

    // A look that does not pulse leaves a running pulse alone.
    look.mAnimateIcon = false;
    popup.SetLookAndFeel(look);
    EXPECT_TRUE(popup.IsIconAnimating());
    popup.StopIconAnimation();
    EXPECT_FALSE(popup.IsIconAnimating());

    look.mAnimateIcon = true;
    popup.SetLookAndFeel(look);
    // Hiding stops the pulse at the start of the slide: no time is advanced before the check.
    popup.StartTransitionToHidden();
    EXPECT_FALSE(popup.IsIconAnimating());
}

TEST_F(Notifications, PressAndRelease_NearTheBounds)
{
    struct sRow
    {
        bool mPressable;
        Qt::MouseButton mButton;
        QPoint mRelease;
        bool mDarkWhilePressed;
        int mReleases;
    };
    // The popup is 220 x 66, so its last column is 219 and its last row 65. A release at (-15, 80)
    // is 15 pixels outside on both axes and still counts; 239 is the furthest column that does,
    // 240 is one too many.
    const sRow rows[] = {
        {true, Qt::LeftButton, {110, 33}, true, 1},   {true, Qt::LeftButton, {-15, 80}, true, 1}, // within 20 pixels
        {true, Qt::LeftButton, {239, 33}, true, 1},   // 20 beyond the last column
        {true, Qt::LeftButton, {240, 33}, true, 0},   // 21 beyond
        {true, Qt::LeftButton, {110, -25}, true, 0},  // far above
        {true, Qt::RightButton, {110, 33}, false, 0}, // the right button changes nothing
        {false, Qt::LeftButton, {110, 33}, false, 0}, // not pressable
    };
    const QColor fill(82, 87, 92);
    for (const sRow& row : rows)
    {
        cNotificationPopupWidget popup(cNotificationPopupWidget::NOTIFICATION_POSITION_CENTRE, 0);
        popup.show();
        sNotificationLookAndFeel look;
        // An arbitrary value, so that the one read back from the signal can only have come from
        // the look that was set.
        look.mTaskType = static_cast<eNotificationTaskType>(9);
        look.mPressable = row.mPressable;
        popup.SetLookAndFeel(look);
        QSignalSpy released(&popup, &cNotificationPopupWidget::MouseReleased);
        QTest::mousePress(&popup, row.mButton, Qt::NoModifier, QPoint(110, 33));
        // darker(200) halves the colour's brightness, here from 92 to 46. The fill must change
        // while the button is held and, as the next check shows, return on release even where the
        // release is too far away to count.
        EXPECT_EQ(popup.GetFillColour(), row.mDarkWhilePressed ? fill.darker(200) : fill) << row.mRelease.x();
        QTest::mouseRelease(&popup, row.mButton, Qt::NoModifier, row.mRelease);
        EXPECT_EQ(popup.GetFillColour(), fill);
        ASSERT_EQ(released.count(), row.mReleases) << row.mRelease.x() << "," << row.mRelease.y();
        if (row.mReleases)
            EXPECT_EQ(released.at(0).at(0).value<eNotificationTaskType>(), 9);
    }
}

TEST_F(Notifications, Frame_Screenshots)
{
    for (double scale : {1.0, 1.5})
    {
        cScreenScaling::SetScalingFactor(scale);
        cNotificationPopupWidget popup(cNotificationPopupWidget::NOTIFICATION_POSITION_CENTRE, 0);
        sNotificationLookAndFeel look;
        look.mColour = QColor(0, 174, 239);
        look.mIconStyle = QStringLiteral("INFORMATION");
        popup.SetLookAndFeel(look);
        popup.SetText(QStringLiteral("USB drive connected"));
        const QImage image = RenderAlone(&popup);
        EXPECT_TRUE(SaveToGallery(image, scale == 1.0 ? "Popup_1" : "Popup_1_5"));
        // The pixel positions below hold for scale 1 only; at 1.5 the picture is just saved.
        if (scale != 1.0)
            continue;
        // A 1.5-pixel frame on the top, left and right, open at the bottom.
        const QColor border(0, 174, 239);
        const QColor fill(82, 87, 92);
        // The frame's outer pixels are wholly under its pen and the fill is
        // flat: both read exactly.
        EXPECT_TRUE(Near(image.pixelColor(110, 0), border, 0)) << ColourProbe::Describe(image.pixelColor(110, 0));
        EXPECT_TRUE(Near(image.pixelColor(0, 33), border, 0)) << ColourProbe::Describe(image.pixelColor(0, 33));
        EXPECT_TRUE(Near(image.pixelColor(219, 33), border, 0)) << ColourProbe::Describe(image.pixelColor(219, 33));
        // With a frame 1.5 pixels wide, column 1 is only half covered. Column 2 is the first one
        // that is pure fill, and on the right that is column 219 - 2 = 217.
        EXPECT_TRUE(Near(image.pixelColor(2, 33), fill, 0)) << ColourProbe::Describe(image.pixelColor(2, 33));
        EXPECT_TRUE(Near(image.pixelColor(217, 40), fill, 0)) << ColourProbe::Describe(image.pixelColor(217, 40));
        EXPECT_TRUE(Near(image.pixelColor(110, 65), fill, 0)) << "no frame at the bottom";
        EXPECT_TRUE(Near(image.pixelColor(0, 65), border, 0)) << "square bottom corner";
        EXPECT_LT(image.pixelColor(0, 0).alpha(), 100) << "round top corner";
        // The indicator icon, centred at the top.
        // The indicator icon, centred at the top, through its opacity effect
        // (left at its initial 0.7 while it does not pulse).
        const QColor icon = cFlatGraphics::FillFor("GetIcon", "INFORMATION");
        // The expected colour is the icon laid over the fill: at opacity 0.7 each channel is 0.7
        // of the icon's plus 0.3 of the fill's. The casts drop fractions, hence the tolerance of
        // 3. The probe (110, 12) lies inside the icon's box, which spans columns 65 to 154 and
        // rows 5 to 19.
        const double o = popup.GetIconOpacityEffect()->opacity();
        const QColor seen(static_cast<int>(o * icon.red() + (1 - o) * fill.red()),
                          static_cast<int>(o * icon.green() + (1 - o) * fill.green()),
                          static_cast<int>(o * icon.blue() + (1 - o) * fill.blue()));
        EXPECT_TRUE(Near(image.pixelColor(110, 12), seen, 3));
    }
}

// The banner.

class SoundCheckBanner : public Notifications
{
protected:
    void SetUp() override
    {
        Notifications::SetUp();
        cTouchScreenStates::Set(&mScreens);
        mScreen.reset(new QWidget);
        mScreen->resize(1024, 768);
        mLayout = new cLayeredWidgetLayout(QRect(0, 0, 1024, 768), mScreen.get());
    }
    // The banner is a child of mScreen but is also held by a unique_ptr, so it must go first: a
    // screen deleted before it would delete the banner too, and the pointer would then delete it a
    // second time.
    void TearDown() override
    {
        mBanner.reset();
        mScreen.reset();
        mMapper.reset();
        Notifications::TearDown();
    }
    // The engine's "Channel Mapper" and its discovery object, then the banner.
    void MakeBanner()
    {
        mMapper.reset(new cProbeObject("Channel Mapper", 135));
        cDiscovery::Instance()->Connect("", &mApplication, false);
        Pump();
        // The constructor looks for the discovery object, so Connect and Pump have to come before
        // it. Built without them, the banner only traces that there is none.
        mBanner.reset(new cVirtualSoundCheckNotification(mLayout, mScreen.get()));
    }
    // The fixture does not show mScreen, so isVisible() would be false whatever the banner does.
    // isVisibleTo asks whether the banner would appear if the screen did.
    bool OnLayout() const { return mBanner->isVisibleTo(mScreen.get()); }
    // The mode as the engine changes it: the mapper informs its subscribers.
    void SendMode(UBYTE mode)
    {
        cKVNetMessage message(2);
        message.mConnectionId = 0;
        message.mDestination = mMapper->GetHandle();
        message.mSource = 0xFFFF;
        message.mMethod = 4230;
        message.SetDataBufferUBYTE(0, mode);
        message.SetDataBufferUBYTE(1, 0);
        SyscallSendMessage(message);
    }

    cTouchScreenStatesStandIn mScreens;
    cQuietEngineApplication mApplication;
    std::unique_ptr<QWidget> mScreen;
    // Not owned here: the screen deletes its layout, so this pointer must not be used once mScreen
    // is reset.
    cLayeredWidgetLayout* mLayout = nullptr;
    std::unique_ptr<cProbeObject> mMapper;
    std::unique_ptr<cVirtualSoundCheckNotification> mBanner;
};

TEST_F(SoundCheckBanner, FollowsTheEngineMode_ChangedOnThePumpThread)
{
    MakeBanner();
    EXPECT_FALSE(OnLayout());
    // Written on the pump thread and read on the GUI thread, hence atomic. The direct connection
    // matters as well: the receiver lives on the GUI thread, so an automatic connection would
    // queue the lambda and record that thread instead.
    std::atomic<QThread*> emitter{nullptr};
    QObject::connect(
        mBanner->GetModeDriver(), &cQtSignalSlotSwitchDriver::ValuePropertyChanged, mBanner.get(),
        [&] { emitter = QThread::currentThread(); }, Qt::DirectConnection);

    cSyscallThread pump;
    pump.StartSyscall();
    // The subscription is made once the pump runs. A mode sent before the banner is on the
    // mapper's inform list would reach nobody, and the wait after it would time out. The lock
    // guards the list while the pump thread is running.
    ASSERT_TRUE(WaitUntil([&] {
        cSyscallPollLocker lock;
        return mMapper->GetNumberOfInformListItems(4230) == 1;
    })) << "linked to the mapper's parameter 134";

    SendMode(2);
    // The change is put up through a queued relay the driver connects before
    // the probe, so the banner may be up before the probe has heard it.
    ASSERT_TRUE(WaitUntil([&] { return OnLayout() && emitter.load() != nullptr; }));
    EXPECT_EQ(emitter.load(), &pump) << "heard on the pump thread, shown on the GUI thread";
    EXPECT_EQ(mBanner->geometry(), QRect(362, 605, 300, 35));
    EXPECT_TRUE(mBanner->ShouldShow());

    SendMode(1);
    ASSERT_TRUE(WaitUntil([&] { return !OnLayout(); }));
    EXPECT_FALSE(mBanner->ShouldShow());

    // Suspended, a change to 2 only records it; Resume puts it up.
    mBanner->Suspend();
    SendMode(2);
    // The wait is on ShouldShow, since OnLayout stays false while the banner is suspended. Resume
    // acts within the call, so no wait follows it.
    ASSERT_TRUE(WaitUntil([&] { return mBanner->ShouldShow(); }));
    EXPECT_FALSE(OnLayout());
    mBanner->Resume();
    EXPECT_TRUE(OnLayout());
}

TEST_F(SoundCheckBanner, SuspendResumeAndFullScreen)
{
    MakeBanner();
    // Full screen on a hidden banner only records the choice.
    mBanner->SetFullScreenPosition(true);
    EXPECT_FALSE(OnLayout());
    mBanner->Show();
    EXPECT_TRUE(OnLayout());
    EXPECT_EQ(mBanner->geometry(), QRect(565, 2, 300, 35));
    mBanner->SetFullScreenPosition(false);
    EXPECT_EQ(mBanner->geometry(), QRect(362, 605, 300, 35));

    mBanner->Suspend();
    EXPECT_FALSE(OnLayout());
    // Moving a suspended banner must not put it back up; the new place takes effect when Resume
    // shows it.
    mBanner->SetFullScreenPosition(true);
    EXPECT_FALSE(OnLayout()) << "still suspended";
    mBanner->Resume();
    EXPECT_TRUE(OnLayout());
    EXPECT_EQ(mBanner->geometry(), QRect(565, 2, 300, 35));

    // Shown twice, hidden once: off the layout.
    mBanner->Show();
    // Shows are not counted: one Hide undoes both. ValidateStack then checks that no second entry
    // left on the layout's stack brings the banner back.
    mBanner->Hide();
    EXPECT_FALSE(OnLayout());
    mLayout->ValidateStack();
    EXPECT_FALSE(OnLayout());
}

TEST_F(SoundCheckBanner, APress_OpensScreenState15)
{
    MakeBanner();
    struct sRow
    {
        int mType;
        int mTFT;
        std::vector<std::string> mCalls;
    };
    // The page is on TFT 3, so the banner switches there first unless that TFT is already current,
    // as in the second row. Type 0 gets there with a single settings call that names both the TFT
    // and the screen state.
    const sRow rows[] = {
        {4, 1, {"TFT 3", "Screen 15"}},
        {4, 3, {"Screen 15"}},
        {1, 7, {"TFT 3", "Screen 15"}},
        {0, 1, {"Settings 3 15"}},
    };
    mBanner->Show();
    for (const sRow& row : rows)
    {
        mScreens.mType = row.mType;
        mScreens.mTFT = row.mTFT;
        mScreens.mCalls.clear();
        QTest::mousePress(mBanner.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 17));
        QTest::mouseRelease(mBanner.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 17));
        EXPECT_EQ(mScreens.mCalls, row.mCalls) << "type " << row.mType;
    }
    // With no touch-screen object registered, a press must trace and return. There is no release
    // here, which shows that the press alone opens the page.
    cTouchScreenStates::Set(nullptr);
    cTraceCapture traces;
    QTest::mousePress(mBanner.get(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 17));
    EXPECT_TRUE(traces.Contains("no touch-screen dialog"));
}

TEST_F(SoundCheckBanner, Screenshot)
{
    MakeBanner();
    mBanner->Show();
    const QImage alone = RenderAlone(mBanner.get());
    EXPECT_TRUE(SaveToGallery(alone, "SoundCheckBanner"));
    EXPECT_TRUE(Near(alone.pixelColor(8, 17), QColor(255, 90, 0, 210)));
    EXPECT_LT(alone.pixelColor(0, 0).alpha(), 100) << "round corners";

    // An opaque black ground makes the see-through orange predictable: alpha 210 of 255 turns red
    // 255 into 210 and green 90 into 74.
    mScreen->setStyleSheet(QStringLiteral("background: black"));
    const QImage screen = Render(mScreen.get());
    EXPECT_TRUE(SaveToGallery(screen, "SoundCheckBanner_Screen"));
    // At 362, 605 on the screen, over black.
    EXPECT_TRUE(Near(screen.pixelColor(362 + 8, 605 + 17), QColor(210, 74, 0)));
    EXPECT_TRUE(Near(screen.pixelColor(361, 622), QColor(0, 0, 0)));
}

TEST_F(SoundCheckBanner, DestroyedWithItsScreen_AfterTheLayout)
{
    // The screen deletes its layout before its children: the banner must
    // not reach the layout from its destructor then.
    MakeBanner();
    mBanner->Show();
    // release() gives the banner up without deleting it, so resetting the screen destroys it as a
    // child. The resets in TearDown then find null pointers. The test passes if nothing crashes.
    mBanner.release();
    mScreen.reset();
    SUCCEED();
}

TEST_F(SoundCheckBanner, WithoutAnEngine_TracesAndLinksNothing)
{
    cTraceCapture traces;
    // MakeBanner is not called, so no discovery was connected. The banner is a local and is
    // destroyed before the screen that is its parent.
    cVirtualSoundCheckNotification banner(mLayout, mScreen.get());
    EXPECT_TRUE(traces.Contains("no engine discovery object"));
    EXPECT_FALSE(banner.isVisibleTo(mScreen.get()));
}
} // namespace NotificationPopupTests
