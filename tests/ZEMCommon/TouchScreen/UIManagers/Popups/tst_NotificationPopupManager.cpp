// The touch screen's notification popups: the four priority popups and
// their state machines, timed popups and their single-instance ids, the
// cached message, releases of pressable popups, the surface's text codes
// and the links that carry them, and pictures of the popups on a layered
// screen at two scales.

#include "KVNet/Core/cKVNetMessage.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "Surface/Protocol/NotificationPopupProtocol.h"
#include "TestSupport/ColourProbes.h"
#include "TestSupport/GalleryImages.h"
#include "TestSupport/WaitUntil.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "TestSupport/cTraceCapture.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupText.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationWidgetState.h"
#include "TestSupport/cTouchScreenStatesStandIn.h"

#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace NotificationPopupManagerTests
{
using ePriority = cNotificationPopupProxy::ePopupPriority;
constexpr ePriority cLow = cNotificationPopupProxy::POPUP_PRIORITY_LOW;
constexpr ePriority cCached = cNotificationPopupProxy::POPUP_PRIORITY_CACHED;
constexpr ePriority cHigh = cNotificationPopupProxy::POPUP_PRIORITY_HIGH;
constexpr ePriority cMomentary = cNotificationPopupProxy::POPUP_PRIORITY_MOMENTARY;
const QColor cFill(82, 87, 92);
const QColor cScreenColour(0, 0, 96);

sNotificationLookAndFeel Look(QColor colour, int task = 0, bool pressable = false)
{
    sNotificationLookAndFeel look;
    look.mColour = colour;
    look.mTaskType = static_cast<eNotificationTaskType>(task);
    look.mPressable = pressable;
    return look;
}

// The popup alone, on a transparent picture.
QImage RenderAlone(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

class NotificationPopupManagerTest : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        cFontManager::Init(1.0f);
        cScreenScaling::SetScalingFactor(1.0);
        cTouchScreenStates::Set(&mScreens);
    }
    void TearDown() override
    {
        mManager.reset();
        mScreen.reset();
        cTouchScreenStates::Set(nullptr);
        cScreenScaling::SetScalingFactor(1.0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        cRouterFixture::TearDown();
    }
    // A 1024 x 768 screen (times the scale) with its layered layout and the
    // manager's popups on it.
    void Make(double scale = 1.0, eTouchScreenType type = TOUCH_SCREEN_TYPE_PROCESSING, const char* prefix = "")
    {
        cScreenScaling::SetScalingFactor(scale);
        mScreen.reset(new QWidget);
        const QRect area(0, 0, qRound(1024 * scale), qRound(768 * scale));
        mScreen->resize(area.size());
        mScreen->setAutoFillBackground(true);
        QPalette palette = mScreen->palette();
        palette.setColor(QPalette::Window, cScreenColour);
        mScreen->setPalette(palette);
        mLayout = new cLayeredWidgetLayout(area, mScreen.get());
        mManager.reset(new cNotificationPopupManager(type, mLayout, &mProxy, prefix));
        mManager->AddToGlobalLayer();
        mScreen->show();
        // The machines start once the event loop runs.
        for (ePriority priority : {cLow, cCached, cHigh, cMomentary})
            ASSERT_TRUE(InState(priority, "Hidden"));
    }
    cNotificationPopupWidget* Popup(ePriority priority) const { return mManager->GetPopup(priority); }
    QString Text(cNotificationPopupWidget* popup) const { return popup->GetTextDisplay()->GetText(); }
    bool InState(ePriority priority, const char* state) const
    {
        return WaitUntil([&] { return mManager->GetStateName(priority) == QLatin1String(state); });
    }
    QImage Picture() const { return mScreen->grab().toImage(); }

    cTouchScreenStatesStandIn mScreens;
    cNotificationPopupProxy mProxy;
    std::unique_ptr<QWidget> mScreen;
    cLayeredWidgetLayout* mLayout = nullptr;
    std::unique_ptr<cNotificationPopupManager> mManager;
};

TEST_F(NotificationPopupManagerTest, NamesAndTheSurfaceLinks)
{
    cLinkCommandRecorder links;
    Make(1.0, TOUCH_SCREEN_TYPE_PROCESSING, "far/");
    EXPECT_STREQ(mManager->GetName(), "Processing Notification Popup Manager");
    const std::vector<std::string> expected = {
        "far/Channel Left Bank Switcher 0x15B1 -> Processing Notification Popup Manager 0x1000 sync 0 remove 0 "
        "bidirectional 1",
        "far/Channel Left Bank Switcher 0x15B2 -> Processing Notification Popup Manager 0x1001 sync 0 remove 0 "
        "bidirectional 1",
        "far/Control Surface Channel Selector Lite 0x107F -> Processing Notification Popup Manager 0x1000 sync 0 "
        "remove 0 bidirectional 1",
        "far/Control Surface Channel Selector Lite 0x1080 -> Processing Notification Popup Manager 0x1001 sync 0 "
        "remove 0 bidirectional 1",
    };
    EXPECT_EQ(links.Lines(), expected);
    mManager.reset();
    for (eTouchScreenType type : {TOUCH_SCREEN_TYPE_SETTINGS, TOUCH_SCREEN_TYPE_UNIFIED, TOUCH_SCREEN_TYPE_EXTERNAL})
    {
        cNotificationPopupManager other(type, nullptr);
        EXPECT_STREQ(other.GetName(), "Settings Notification Popup Manager");
    }
}

TEST_F(NotificationPopupManagerTest, TextCodes)
{
    cTraceCapture traces;
    EXPECT_EQ(cNotificationPopupText::GetText(UWORD(0)), "Reset freeze in layers");
    EXPECT_EQ(cNotificationPopupText::GetText(UWORD(1)), "Press + MIX to freeze strip in layers");
    EXPECT_EQ(cNotificationPopupText::GetText(UWORD(2)), "Press + MIX for scene safe");
    EXPECT_EQ(cNotificationPopupText::GetText(UWORD(3)), "");
    EXPECT_TRUE(traces.Contains("No string for notification text code"));
    EXPECT_FALSE(traces.Contains("TextCode too large"));
    EXPECT_EQ(cNotificationPopupText::GetText(UWORD(4)), "");
    EXPECT_EQ(cNotificationPopupText::GetText(UWORD(0xFFFF)), "");
    EXPECT_EQ(traces.CountPrinted("TextCode too large"), 2);
}

// The surface shows and hides the momentary popup by its methods; a code
// without a text shows it empty; a payload without a code is refused.
TEST_F(NotificationPopupManagerTest, TheSurfaceShowsAMomentaryMessageByCode)
{
    Make();
    cNotificationPopupWidget* momentary = Popup(cMomentary);
    const UBYTE freeze[2] = {0, 1};
    Post(mManager->GetHandle(), NotificationPopupProtocol::M_SHOW_TEXT_CODE, freeze, 2);
    Pump();
    ASSERT_TRUE(InState(cMomentary, "Visible"));
    EXPECT_EQ(Text(momentary), "Press + MIX to freeze strip in layers");
    EXPECT_EQ(momentary->pos(), momentary->GetVisiblePos());
    EXPECT_EQ(mManager->GetStateName(cCached), "Hidden") << "the middle slot's other popup stays";

    Post(mManager->GetHandle(), NotificationPopupProtocol::M_HIDE);
    Pump();
    ASSERT_TRUE(InState(cMomentary, "Hidden"));
    EXPECT_EQ(momentary->pos(), momentary->GetHiddenPos());

    cTraceCapture traces;
    Post(mManager->GetHandle(), NotificationPopupProtocol::M_SHOW_TEXT_CODE, freeze, 1);
    Pump();
    EXPECT_TRUE(traces.Contains("shorter than 2"));
    EXPECT_EQ(mManager->GetStateName(cMomentary), "Hidden");
    const UBYTE tooLarge[2] = {0, 9};
    Post(mManager->GetHandle(), NotificationPopupProtocol::M_SHOW_TEXT_CODE, tooLarge, 2);
    Pump();
    ASSERT_TRUE(InState(cMomentary, "Visible"));
    EXPECT_EQ(Text(momentary), "");
    EXPECT_TRUE(traces.Contains("TextCode too large"));
}

// Hidden -> Showing -> Visible -> Hiding -> Hidden, a show while hiding
// slides back in, a show while visible only changes the text, a hide while
// hidden changes nothing.
TEST_F(NotificationPopupManagerTest, PriorityStateMachine)
{
    Make();
    cNotificationPopupWidget* low = Popup(cLow);
    EXPECT_EQ(mManager->GetStateName(cLow), "Hidden");
    mManager->HideMessage(cLow);
    QCoreApplication::processEvents();
    EXPECT_EQ(mManager->GetStateName(cLow), "Hidden");

    mManager->ShowMessage("Tracking Changes", cLow);
    ASSERT_TRUE(InState(cLow, "Showing"));
    ASSERT_TRUE(InState(cLow, "Visible"));
    EXPECT_EQ(low->pos(), low->GetVisiblePos());
    mManager->ShowMessage("Preview Mode", cLow);
    QCoreApplication::processEvents();
    EXPECT_EQ(mManager->GetStateName(cLow), "Visible");
    EXPECT_EQ(Text(low), "Preview Mode");

    mManager->HideMessage(cLow);
    ASSERT_TRUE(InState(cLow, "Hiding"));
    mManager->ShowMessage("Back again", cLow);
    ASSERT_TRUE(InState(cLow, "Showing"));
    ASSERT_TRUE(InState(cLow, "Visible"));
    EXPECT_EQ(Text(low), "Back again");
    EXPECT_EQ(low->pos(), low->GetVisiblePos());

    mManager->HideMessage(cLow);
    ASSERT_TRUE(InState(cLow, "Hidden"));
    EXPECT_EQ(low->pos(), low->GetHiddenPos());

    cTraceCapture traces;
    mManager->ShowMessage("Nowhere", static_cast<ePriority>(4));
    mManager->HideMessage(static_cast<ePriority>(-1));
    EXPECT_EQ(traces.CountPrinted("Unhandled Priority"), 2);
    mManager->ClearNotificationPopupCache(cHigh);
    EXPECT_TRUE(traces.Contains("No Cache for this Priority: 2"));
}

// A hide without clearing puts the cached message back and hides nothing;
// with clearing it hides and forgets it.
TEST_F(NotificationPopupManagerTest, TheCachedMessage)
{
    Make();
    cNotificationPopupWidget* cached = Popup(cCached);
    const QColor orange(247, 173, 52);
    mManager->ShowMessage("Listen", cCached, Look(orange));
    ASSERT_TRUE(InState(cCached, "Visible"));
    // Something else writes over the popup; the cache puts it back.
    cached->SetText("Other");
    cached->SetLookAndFeel(Look(Qt::green));
    mManager->HideMessage(cCached, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(mManager->GetStateName(cCached), "Visible");
    EXPECT_EQ(Text(cached), "Listen");
    EXPECT_TRUE(ColourProbe::Near(RenderAlone(cached).pixelColor(110, 0), orange));

    mManager->HideMessage(cCached, true);
    ASSERT_TRUE(InState(cCached, "Hidden"));
    mManager->HideMessage(cCached, false);
    EXPECT_EQ(Text(cached), "") << "the cache is empty";
    EXPECT_LT(RenderAlone(cached).pixelColor(110, 0).alpha(), 20) << "the default look has no border";
}

// Requests from any thread reach the manager in the GUI thread.
TEST_F(NotificationPopupManagerTest, TheProxyFromAnotherThread)
{
    Make();
    std::thread other([this] {
        emit mProxy.ShowMessageSignal("From afar", cHigh, Look(Qt::red));
        emit mProxy.NewTimedPopup("Scene stored");
    });
    other.join();
    ASSERT_TRUE(InState(cHigh, "Visible"));
    EXPECT_EQ(Text(Popup(cHigh)), "From afar");
    ASSERT_EQ(mManager->GetTimedPopups().size(), 1);
    // The default time.
    auto* timer = mManager->GetTimedPopups().first()->findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 2000);
    std::thread hide([this] { emit mProxy.HideMessageSignal(cHigh); });
    hide.join();
    ASSERT_TRUE(InState(cHigh, "Hidden"));
}

// Id 0 never suppresses; an id above 0 shows once until its popup starts to
// hide; a timed popup goes from the layout and is deleted after its time.
TEST_F(NotificationPopupManagerTest, TimedPopupsAndSingleInstanceIds)
{
    Make();
    for (int i = 0; i < 3; ++i)
        mManager->NewTimedPopup(QString("Copied %1").arg(i + 1), 60000, 0);
    mManager->NewTimedPopup("Blocked", 400, 5);
    mManager->NewTimedPopup("Blocked again", 400, 5);
    const auto popups = mManager->GetTimedPopups();
    ASSERT_EQ(popups.size(), 4);
    EXPECT_EQ(mManager->GetLiveSingleInstanceIds(), QList<int>{5});
    for (auto* popup : popups)
    {
        EXPECT_EQ(popup->GetVisiblePos().x(), 402) << "the middle slot";
        EXPECT_EQ(popup->parentWidget(), mScreen.get());
    }
    QPointer<cNotificationPopupWidget> blocked = popups.last();
    EXPECT_EQ(Text(blocked), "Blocked");
    ASSERT_TRUE(WaitUntil([&] { return blocked->pos() == blocked->GetVisiblePos(); }));
    // Timed popups lie above every priority popup.
    mManager->ShowMessage("Momentary", cMomentary, Look(QColor(0, 200, 0)));
    ASSERT_TRUE(InState(cMomentary, "Visible"));
    ASSERT_TRUE(WaitUntil([&] { return popups.first()->pos() == popups.first()->GetVisiblePos(); }));
    const QImage stack = Picture();
    EXPECT_TRUE(Gallery::Save(stack, "NotificationGallery", "TimedStack_s1"));
    EXPECT_TRUE(ColourProbe::Near(stack.pixelColor(402 + 10, 702 + 55), cFill, 0));
    // Stacked above the momentary popup (later children lie on top).
    const QObjectList stacking = mScreen->children();
    for (auto* popup : popups)
        EXPECT_GT(stacking.indexOf(popup), stacking.indexOf(Popup(cMomentary)));

    // As soon as it starts to hide the id is free again.
    ASSERT_TRUE(WaitUntil([&] { return mManager->GetLiveSingleInstanceIds().isEmpty(); }));
    EXPECT_FALSE(blocked.isNull());
    mManager->NewTimedPopup("Blocked third", 400, 5);
    EXPECT_EQ(mManager->GetTimedPopups().size(), 5);
    ASSERT_TRUE(WaitUntil([&] { return blocked.isNull(); }));
    EXPECT_EQ(mManager->GetTimedPopups().size(), 4);
    // A time over while still sliding in starts the slide-out at once.
    mManager->NewTimedPopup("Brief", 10, 0);
    QPointer<cNotificationPopupWidget> brief = mManager->GetTimedPopups().last();
    ASSERT_TRUE(WaitUntil([&] { return brief.isNull(); }));
}

// A release reports the popup's task: the scenes screen's tabs, the listen
// reset; an unknown task traces.
TEST_F(NotificationPopupManagerTest, PressedPopupsOpenTheirScreens)
{
    Make();
    int listenResets = 0;
    mManager->SetListenReset([&] { ++listenResets; });
    cNotificationPopupWidget* high = Popup(cHigh);
    struct sCase
    {
        int mTask;
        int mTFTBefore;
        std::vector<std::string> mCalls;
        int mResets;
    };
    const sCase cases[] = {
        {8, 1, {"TFT 4", "Screen 16"}, 0},
        {7, 4, {"Screen 11"}, 0},
        {7, 2, {"TFT 4", "Screen 11"}, 0},
        {4, 1, {}, 1},
    };
    mManager->ShowMessage("Preview Mode", cHigh, Look(QColor(0, 174, 239), 8, true));
    ASSERT_TRUE(InState(cHigh, "Visible"));
    for (const auto& c : cases)
    {
        mManager->ShowMessage("Preview Mode", cHigh, Look(QColor(0, 174, 239), c.mTask, true));
        mScreens.mTFT = c.mTFTBefore;
        mScreens.mCalls.clear();
        listenResets = 0;
        QTest::mouseClick(high, Qt::LeftButton, Qt::NoModifier, QPoint(110, 33));
        EXPECT_EQ(mScreens.mCalls, c.mCalls) << "task " << c.mTask;
        EXPECT_EQ(listenResets, c.mResets) << "task " << c.mTask;
    }
    cTraceCapture traces;
    mManager->ShowMessage("Preview Mode", cHigh, Look(QColor(0, 174, 239), 3, true));
    QTest::mouseClick(high, Qt::LeftButton, Qt::NoModifier, QPoint(110, 33));
    EXPECT_TRUE(traces.Contains("eNotificationTaskType triggered MouseRelease event."));
    // Without the dialog nothing is opened.
    cTouchScreenStates::Set(nullptr);
    mScreens.mCalls.clear();
    mManager->ShowMessage("Preview Mode", cHigh, Look(QColor(0, 174, 239), 8, true));
    QTest::mouseClick(high, Qt::LeftButton, Qt::NoModifier, QPoint(110, 33));
    EXPECT_TRUE(mScreens.mCalls.empty());

    // Held down: the darker fill.
    QTest::mousePress(high, Qt::LeftButton, Qt::NoModifier, QPoint(110, 33));
    const QImage pressed = Picture();
    EXPECT_TRUE(Gallery::Save(pressed, "NotificationGallery", "Pressed_s1"));
    EXPECT_TRUE(ColourProbe::Near(pressed.pixelColor(622 + 10, 702 + 55), cFill.darker(200), 0));
    QTest::mouseRelease(high, Qt::LeftButton, Qt::NoModifier, QPoint(110, 33));
}

// The three slots along the bottom edge, drawn on the screen at two scales.
TEST_F(NotificationPopupManagerTest, PrioritiesOnTheScreen)
{
    for (double s : {1.0, 1.5})
    {
        Make(s);
        mManager->ShowMessage("Tracking Changes", cLow, Look(QColor(255, 90, 0)));
        mManager->ShowMessage("Listen: Input 3", cCached, Look(QColor(247, 173, 52)));
        mManager->ShowMessage("Preview Mode", cHigh, Look(QColor(0, 174, 239)));
        for (ePriority p : {cLow, cCached, cHigh})
            ASSERT_TRUE(InState(p, "Visible"));
        const QImage picture = Picture();
        EXPECT_TRUE(Gallery::Save(picture, "NotificationGallery", s == 1.0 ? "Priorities_s1" : "Priorities_s1_5"));
        for (int left : {182, 402, 622})
        {
            SCOPED_TRACE(left);
            const int x = qRound(left * s);
            const int top = qRound(702 * s);
            EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(x + qRound(6 * s), top + qRound(60 * s)), cFill, 0));
            EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(x + qRound(214 * s), top + qRound(60 * s)), cFill, 0));
            EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(x + qRound(110 * s), top - 2), cScreenColour))
                << "nothing above the slot";
        }
        EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(qRound(100 * s), qRound(740 * s)), cScreenColour))
            << "nothing left of the slots";
        EXPECT_TRUE(ColourProbe::Near(picture.pixelColor(qRound(900 * s), qRound(740 * s)), cScreenColour))
            << "nothing right of the slots";
        // The momentary popup lies over the cached one in the middle slot.
        mManager->ShowMessage("Press + MIX", cMomentary, Look(QColor(0, 200, 0)));
        ASSERT_TRUE(InState(cMomentary, "Visible"));
        const QImage over = Picture();
        EXPECT_TRUE(ColourProbe::Near(over.pixelColor(qRound(512 * s), qRound(702 * s)), QColor(0, 200, 0), 0));
        mManager.reset();
        mScreen.reset();
    }
}
}

namespace NotificationPopupManagerTests
{
// Each priority's slot and layer, and the timed popups' slot and layer. A
// marker put on every layer after the popups lies last on its layer, so a
// popup on layer L sits between the markers of layers L - 1 and L.
TEST_F(NotificationPopupManagerTest, SlotsAndLayers)
{
    Make();
    mManager->NewTimedPopup("Scene stored", 60000, 0);
    std::vector<std::unique_ptr<QWidget>> markers;
    for (int layer = 5; layer <= 11; ++layer)
    {
        markers.emplace_back(new QWidget(mScreen.get()));
        mLayout->AddToLayer({markers.back().get(), QRect(0, 0, 1, 1), static_cast<eUILayer>(layer), false});
    }
    const auto indexOf = [&](QWidget* widget) {
        for (int i = 0; i < mLayout->count(); ++i)
            if (mLayout->itemAt(i)->widget() == widget)
                return i;
        return -1;
    };
    const auto marker = [&](int layer) { return indexOf(markers[size_t(layer - 5)].get()); };
    struct sSlot
    {
        const char* mName;
        cNotificationPopupWidget* mPopup;
        int mPosition;
        int mLayer;
    };
    const sSlot places[] = {
        {"low", Popup(cLow), 0, 6},
        {"cached", Popup(cCached), 1, 7},
        {"high", Popup(cHigh), 2, 8},
        {"momentary", Popup(cMomentary), 1, 9},
        {"timed", mManager->GetTimedPopups().value(0), 1, 10},
    };
    for (const sSlot& slot : places)
    {
        SCOPED_TRACE(slot.mName);
        ASSERT_NE(slot.mPopup, nullptr);
        const int index = indexOf(slot.mPopup);
        EXPECT_GT(index, marker(slot.mLayer - 1));
        EXPECT_LT(index, marker(slot.mLayer));
        const cNotificationPopupWidget placed(
            static_cast<cNotificationPopupWidget::eNotificationPosition>(slot.mPosition), 0);
        EXPECT_EQ(slot.mPopup->GetVisiblePos(), placed.GetVisiblePos());
    }
    for (auto& widget : markers)
        mLayout->RemoveFromLayer(widget.get());
}
}

namespace NotificationPopupManagerTests
{
// The screen (and with it the popups on its layout) may go first.
TEST_F(NotificationPopupManagerTest, DestroyedAfterItsScreen)
{
    Make();
    mManager->NewTimedPopup("Scene stored", 60000, 0);
    mScreen.reset();
    mManager.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
}

namespace NotificationPopupManagerTests
{
// The icon's flags: set and announced while the home screen is away, left
// alone while it is on view, both cleared once checked.
TEST(NotificationWidgetState, PendingFlags)
{
    bool homeVisible = true;
    cNotificationWidgetState state([&] { return homeVisible; });
    QSignalSpy updated(&state, &cNotificationWidgetState::NotificationsUpdated);
    state.NotificationReported();
    state.ErrorReported();
    EXPECT_FALSE(state.IsNotificationPending());
    EXPECT_FALSE(state.IsErrorPending());
    EXPECT_EQ(updated.count(), 0);

    homeVisible = false;
    state.NotificationReported();
    EXPECT_TRUE(state.IsNotificationPending());
    EXPECT_FALSE(state.IsErrorPending());
    state.ErrorReported();
    EXPECT_TRUE(state.IsErrorPending());
    EXPECT_EQ(updated.count(), 2);
    state.NotificationsChecked();
    EXPECT_FALSE(state.IsNotificationPending());
    EXPECT_FALSE(state.IsErrorPending());
    EXPECT_EQ(updated.count(), 3);

    cNotificationWidgetState noHome;
    noHome.ErrorReported();
    EXPECT_TRUE(noHome.IsErrorPending());
}
}
