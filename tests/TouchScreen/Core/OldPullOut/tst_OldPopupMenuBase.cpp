// The earlier pull-out popup menu in a 1024 x 768 parent, by QTest and sent
// mouse events: its strip and positions, the tab and handle, dragging with
// the 4-pixel threshold and the rubber band, what a release decides, presses
// passed to the widget underneath, the swipe across the handle's outer
// edge, and the guarded animation and click target.

#include "TouchScreen/Core/OldPullOut/cOldPopupMenuBase.h"

#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "TestSupport/WaitUntil.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Graphics/cProjectSwitchImageFactory.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest/QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace OldPopupMenuTest
{
// Every picture a flat grey of its requested size.
class cGreyGraphics : public cGraphicsFactoryInterface
{
public:
#define OLD_PULL_OUT_GREY(name)                                                                                        \
    QPixmap name(QSize size, QString) override                                                                         \
    {                                                                                                                  \
        if (size.isEmpty())                                                                                            \
            return QPixmap();                                                                                          \
        QPixmap pixmap(size);                                                                                          \
        pixmap.fill(Qt::gray);                                                                                         \
        return pixmap;                                                                                                 \
    }
    VANTOR_GRAPHICS_FACTORY_OPERATIONS(OLD_PULL_OUT_GREY)
#undef OLD_PULL_OUT_GREY
};

// A widget under the popup that records the mouse events it is given.
class cRecordingWidget : public QWidget
{
public:
    explicit cRecordingWidget(QWidget* parent)
        : QWidget(parent)
    {
    }
    std::vector<QEvent::Type> mEvents;

protected:
    void mousePressEvent(QMouseEvent*) override { mEvents.push_back(QEvent::MouseButtonPress); }
    void mouseReleaseEvent(QMouseEvent*) override { mEvents.push_back(QEvent::MouseButtonRelease); }
};

class cTestPopup : public cOldPopupMenuBase
{
public:
    cTestPopup(const cTouchScreenServices& services, QWidget* parent, PulloutSide side)
        : cOldPopupMenuBase(services, parent, side)
    {
    }
    int mAdded = 0;
    int mRemoved = 0;

protected:
    void AddToLayer() override
    {
        ++mAdded;
        show();
        raise();
    }
    void RemoveFromLayer() override
    {
        ++mRemoved;
        hide();
    }
};

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
}

using namespace OldPopupMenuTest;

class OldPopupMenuBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The stand-in pictures of the tab and the handle.
        Q_INIT_RESOURCE(ProjectStandIns);
        cFontManager::Init(1.0f);
        cTouchScreenFontManager::Init(1.0f);
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = &mGraphics;
        cSwitchImageFactory::DeleteInstance();
        gProjectSwitchImageFactory = &mSwitchImages;
        mParent = std::make_unique<QWidget>();
        mParent->resize(1024, 768);
        mUnder = new cRecordingWidget(mParent.get());
        mUnder->setGeometry(0, 0, 1024, 768);
        mParent->show();
    }
    void TearDown() override
    {
        mParent.reset();
        cSwitchImageFactory::DeleteInstance();
        gProjectSwitchImageFactory = nullptr;
        cGraphicsFactory::DeleteInstance();
        gProjectGraphicsFactory = nullptr;
    }
    cTestPopup& Make(cOldPopupMenuBase::PulloutSide side, bool withButton)
    {
        mPopup = new cTestPopup(mServices, mParent.get(), side);
        auto* menu = new QWidget;
        menu->resize(600, 200);
        mPopup->SetMenuContainer(menu, withButton);
        return *mPopup;
    }
    // A mouse event at a point of the widget, sent as a finger would make it.
    static void Send(QWidget* widget, QEvent::Type type, QPoint local, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, widget->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
    // The same at a point of the screen (the widget may have moved).
    static void SendAt(QWidget* widget, QEvent::Type type, QPoint global)
    {
        QMouseEvent event(type, widget->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
    QPoint Slider() const { return mPopup->GetSlider()->pos(); }

    cGreyGraphics mGraphics;
    cProjectSwitchImageFactory mSwitchImages;
    // No holder: nothing to let go of.
    cTouchScreenServices mServices;
    std::unique_ptr<QWidget> mParent;
    cRecordingWidget* mUnder = nullptr;
    cTestPopup* mPopup = nullptr;
};

TEST_F(OldPopupMenuBase, ASouthMenuWithoutTabIsAStripAcrossTheParent)
{
    Make(cOldPopupMenuBase::South, false);
    EXPECT_EQ(mPopup->geometry(), QRect(212, 0, 600, 768));
    EXPECT_EQ(mPopup->GetClosedPosition(), QPoint(0, 768));
    EXPECT_EQ(mPopup->GetOpenPosition(), QPoint(0, 568));
    EXPECT_EQ(Slider(), QPoint(0, 768));
    EXPECT_EQ(mPopup->GetTab(), nullptr);
    EXPECT_TRUE(mPopup->IsClosed());
}

// On every side the handle covers exactly the place where the tab shows
// while the menu is closed.
TEST_F(OldPopupMenuBase, TheHandleCoversTheClosedTab)
{
    for (auto side :
         {cOldPopupMenuBase::North, cOldPopupMenuBase::South, cOldPopupMenuBase::East, cOldPopupMenuBase::West})
    {
        SCOPED_TRACE(int(side));
        Make(side, true);
        ASSERT_NE(mPopup->GetTab(), nullptr);
        ASSERT_NE(mPopup->GetHandle(), nullptr);
        EXPECT_FALSE(mPopup->GetTab()->size().isEmpty());
        const QRect tab(mPopup->GetTab()->mapTo(mParent.get(), QPoint(0, 0)), mPopup->GetTab()->size());
        const QRect handle(mPopup->GetHandle()->pos(), mPopup->GetHandle()->size());
        EXPECT_EQ(tab, handle);
        EXPECT_TRUE(mParent->rect().contains(handle)) << "the tab shows inside the parent";
        delete mPopup;
    }
}

// Dragging the south tab: short moves are taken and ignored, a closed menu
// is not pushed further closed, the menu follows the finger and at a quarter
// of its speed beyond the open position; a release after a move toward the
// closed side closes it, any other opens it.
TEST_F(OldPopupMenuBase, DraggingTheTabMovesTheMenuWithARubberBand)
{
    Make(cOldPopupMenuBase::South, true);
    QWidget* tab = mPopup->GetTab();
    const QPoint closed = mPopup->GetClosedPosition();
    const QPoint open = mPopup->GetOpenPosition();
    const QPoint at = tab->rect().center();
    const QPoint finger = tab->mapToGlobal(at);
    QTest::mousePress(tab, Qt::LeftButton, Qt::NoModifier, at);
    SendAt(tab, QEvent::MouseMove, finger + QPoint(0, -3));
    EXPECT_EQ(Slider(), closed) << "under 4 pixels";
    EXPECT_TRUE(mPopup->IsClosed());
    SendAt(tab, QEvent::MouseMove, finger + QPoint(0, 20));
    EXPECT_EQ(Slider(), closed) << "toward the closed side";
    EXPECT_TRUE(mPopup->IsClosed());

    QTest::mousePress(tab, Qt::LeftButton, Qt::NoModifier, at);
    SendAt(tab, QEvent::MouseMove, finger + QPoint(0, -100));
    EXPECT_EQ(Slider(), closed + QPoint(0, -100));
    EXPECT_FALSE(mPopup->IsClosed());
    EXPECT_EQ(mPopup->mAdded, 1);
    EXPECT_FALSE(mPopup->GetHandle()->isVisible());
    // One pixel past the open position, then 40 more: 10.
    const int toOpen = open.y() - Slider().y();
    SendAt(tab, QEvent::MouseMove, finger + QPoint(0, -100 + toOpen - 1));
    const int beyond = Slider().y();
    EXPECT_EQ(beyond, open.y() - 1);
    SendAt(tab, QEvent::MouseMove, finger + QPoint(0, -100 + toOpen - 1 - 40));
    EXPECT_EQ(Slider().y(), beyond - 10) << "a quarter of the finger's speed";

    // The last move went toward the open side: the release opens it.
    QTest::mouseRelease(tab, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(WaitUntil([&] { return mPopup->IsOpen(); }));
    EXPECT_EQ(Slider(), open);

    QTest::mousePress(tab, Qt::LeftButton, Qt::NoModifier, at);
    SendAt(tab, QEvent::MouseMove, tab->mapToGlobal(at) + QPoint(0, 30));
    EXPECT_FALSE(mPopup->IsOpen());
    QTest::mouseRelease(tab, Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_TRUE(WaitUntil([&] { return mPopup->IsClosed(); }));
    EXPECT_EQ(Slider(), closed);
    EXPECT_EQ(mPopup->mRemoved, 1);
    EXPECT_TRUE(mPopup->GetHandle()->isVisible());
}

// While fully open a press beside the menu reaches the widget under the
// popup, and so does the release that follows; a press in the menu's band
// is taken.
TEST_F(OldPopupMenuBase, PressesBesideTheOpenMenuArePassedToTheWidgetUnderneath)
{
    Make(cOldPopupMenuBase::South, false);
    mPopup->Open();
    ASSERT_TRUE(WaitUntil([&] { return mPopup->IsOpen(); }));
    QTest::mousePress(mPopup, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_EQ(mPopup->GetClickTarget(), mUnder);
    QTest::mouseRelease(mPopup, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    Settle();
    EXPECT_EQ(mUnder->mEvents, (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
    EXPECT_EQ(mPopup->GetClickTarget(), nullptr) << "forgotten after the release";

    mUnder->mEvents.clear();
    QTest::mousePress(mPopup, Qt::LeftButton, Qt::NoModifier, QPoint(100, 700));
    Settle();
    EXPECT_TRUE(mUnder->mEvents.empty()) << "inside the menu's band";
}

// A widget that was a click target and goes later does not make the popup
// forget the current one: the release still reaches it.
TEST_F(OldPopupMenuBase, AnEarlierClickTargetGoingDoesNotLoseTheCurrentOne)
{
    Make(cOldPopupMenuBase::South, false);
    auto* first = new cRecordingWidget(mParent.get());
    first->setGeometry(0, 0, 1024, 300);
    first->show();
    mPopup->raise();
    mPopup->Open();
    ASSERT_TRUE(WaitUntil([&] { return mPopup->IsOpen(); }));
    QTest::mousePress(mPopup, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseRelease(mPopup, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    Settle();
    ASSERT_EQ(first->mEvents.size(), 2u);

    QTest::mousePress(mPopup, Qt::LeftButton, Qt::NoModifier, QPoint(100, 400));
    EXPECT_EQ(mPopup->GetClickTarget(), mUnder);
    delete first;
    QTest::mouseRelease(mPopup, Qt::LeftButton, Qt::NoModifier, QPoint(100, 400));
    Settle();
    EXPECT_EQ(mUnder->mEvents, (std::vector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonRelease}));
}

// A close that reverses an opening stops the opening's animation; the
// stopped animation, deleted later, never takes the running one's place,
// so opening again ends open and never also closed.
TEST_F(OldPopupMenuBase, AReversedAnimationNeverOutlivesItsStop)
{
    Make(cOldPopupMenuBase::South, false);
    QSignalSpy closed(mPopup, &cOldPopupMenuBase::StoppedClosing);
    mPopup->Open();
    mPopup->Close();
    Settle();
    mPopup->Open();
    ASSERT_TRUE(WaitUntil([&] { return mPopup->IsOpen(); }));
    Settle();
    EXPECT_FALSE(mPopup->IsClosed());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(mPopup->mRemoved, 0);
    EXPECT_EQ(Slider(), mPopup->GetOpenPosition());
}

// A swipe on the dialog that starts on or outside the handle's outer edge
// and crosses it starts a drag; one starting inside never does.
TEST_F(OldPopupMenuBase, ASwipeAcrossTheHandlesOuterEdgeStartsADrag)
{
    Make(cOldPopupMenuBase::South, true);
    mPopup->SetWatchedObject(mParent.get());
    QWidget* handle = mPopup->GetHandle();
    const int edge = handle->geometry().bottom() + 1;
    const int x = handle->geometry().center().x();

    // From inside the handle upward: never.
    Send(mParent.get(), QEvent::MouseMove, QPoint(x, edge - 2));
    Send(mParent.get(), QEvent::MouseMove, QPoint(x, edge - 40));
    Send(mParent.get(), QEvent::MouseMove, QPoint(x, edge - 80));
    EXPECT_TRUE(mPopup->IsClosed());

    // From the edge upward: the next moves drag the menu out.
    Send(mParent.get(), QEvent::MouseMove, QPoint(x, edge));
    Send(mParent.get(), QEvent::MouseMove, QPoint(x, edge - 10));
    Send(mParent.get(), QEvent::MouseMove, QPoint(x, edge - 60));
    EXPECT_FALSE(mPopup->IsClosed());
    EXPECT_EQ(Slider(), mPopup->GetClosedPosition() + QPoint(0, -50));
    Send(mParent.get(), QEvent::MouseButtonRelease, QPoint(x, edge - 60), Qt::NoButton);
    ASSERT_TRUE(WaitUntil([&] { return mPopup->IsOpen(); }));
}

// A swipe from the handle's outer edge is looked at only once it has gone 4
// pixels: 3 are kept back, the fourth crossing starts the drag there, and
// the menu then follows the finger. Across the axis of each side.
TEST_F(OldPopupMenuBase, ASwipeIsLookedAtFromItsFourthPixel)
{
    struct sCase
    {
        cOldPopupMenuBase::PulloutSide mSide;
        QPoint mInward; // one pixel toward the menu's open side
    };
    const sCase cases[] = {{cOldPopupMenuBase::South, QPoint(0, -1)}, {cOldPopupMenuBase::East, QPoint(-1, 0)}};
    for (const sCase& c : cases)
    {
        Make(c.mSide, true);
        mPopup->SetWatchedObject(mParent.get());
        const QRect handle = mPopup->GetHandle()->geometry();
        const QPoint edge = c.mSide == cOldPopupMenuBase::South ? QPoint(handle.center().x(), handle.bottom() + 1)
                                                                : QPoint(handle.right() + 1, handle.center().y());
        Send(mParent.get(), QEvent::MouseMove, edge);
        Send(mParent.get(), QEvent::MouseMove, edge + 3 * c.mInward);
        Send(mParent.get(), QEvent::MouseMove, edge + 4 * c.mInward);
        Send(mParent.get(), QEvent::MouseMove, edge + 54 * c.mInward);
        EXPECT_EQ(Slider(), mPopup->GetClosedPosition() + 50 * c.mInward) << int(c.mSide);
        Send(mParent.get(), QEvent::MouseButtonRelease, edge + 54 * c.mInward, Qt::NoButton);
        ASSERT_TRUE(WaitUntil([&] { return mPopup->IsOpen(); })) << int(c.mSide);
        delete mPopup;
        mPopup = nullptr;
    }
}

// A blocking menu dragged by its tab dims its layer with the slide: the
// parent's "Alpha" is the open fraction of 170.
TEST_F(OldPopupMenuBase, ABlockingMenuDraggedOutDimsItsLayerByTheOpenFraction)
{
    class cBlockingPopup : public cTestPopup
    {
    public:
        cBlockingPopup(const cTouchScreenServices& services, QWidget* parent)
            : cTestPopup(services, parent, South)
        {
            SetBlocking(true);
        }
    };
    mPopup = new cBlockingPopup(mServices, mParent.get());
    auto* menu = new QWidget;
    menu->resize(600, 200);
    mPopup->SetMenuContainer(menu, true);
    QWidget* tab = mPopup->GetTab();
    const QPoint at = tab->rect().center();
    const QPoint finger = tab->mapToGlobal(at);
    QTest::mousePress(tab, Qt::LeftButton, Qt::NoModifier, at);
    SendAt(tab, QEvent::MouseMove, finger + QPoint(0, -100));
    const float fraction = mPopup->GetCurrentOpenFraction();
    ASSERT_GT(fraction, 0.0f);
    ASSERT_LT(fraction, 1.0f);
    EXPECT_FLOAT_EQ(mParent->property("Alpha").toFloat(), fraction * 170.0f);
}

// Each side's geometry in a 1024 x 768 parent with a 600 x 200 menu: without
// a tab, and with one (tw x th: the size of the tab's picture).
TEST_F(OldPopupMenuBase, TheGeometryOfEachSide)
{
    using S = cOldPopupMenuBase;
    const int PW = 1024, PH = 768, W = 600, H = 200;
    const struct
    {
        S::PulloutSide mSide;
        QRect mFrame;
        QPoint mClosed, mOpen;
    } plain[] = {
        {S::North, QRect((PW - W) / 2, 0, W, PH), QPoint(0, -H), QPoint(0, 0)},
        {S::South, QRect((PW - W) / 2, 0, W, PH), QPoint(0, PH), QPoint(0, PH - H)},
        {S::East, QRect(0, (PH - H) / 2, PW, H), QPoint(PW, 0), QPoint(PW - W, 0)},
        {S::West, QRect(0, (PH - H) / 2, PW, H), QPoint(-W, 0), QPoint(0, 0)},
    };
    for (const auto& p : plain)
    {
        SCOPED_TRACE(int(p.mSide));
        Make(p.mSide, false);
        EXPECT_EQ(mPopup->geometry(), p.mFrame);
        EXPECT_EQ(mPopup->GetClosedPosition(), p.mClosed);
        EXPECT_EQ(mPopup->GetOpenPosition(), p.mOpen);
        delete mPopup;
    }
    for (auto side : {S::North, S::South, S::East, S::West})
    {
        SCOPED_TRACE(int(side));
        Make(side, true);
        ASSERT_NE(mPopup->GetTab(), nullptr);
        ASSERT_NE(mPopup->GetHandle(), nullptr);
        const int tw = mPopup->GetTab()->width(), th = mPopup->GetTab()->height();
        ASSERT_GT(tw, 0);
        ASSERT_GT(th, 0);
        const int w = std::max(W, tw), h = std::max(H, th);
        QRect frame, slider;
        QPoint open, menu, tab, handle;
        switch (side)
        {
        case S::North:
            frame = QRect((PW - w) / 2, 0, w, PH);
            slider = QRect(0, -H, w, H + th);
            open = QPoint(0, 0);
            menu = QPoint(0, 0);
            tab = QPoint((w - tw) / 2, H);
            handle = QPoint((PW - w) / 2 + (w - tw) / 2, 0);
            break;
        case S::South:
            frame = QRect((PW - w) / 2, 0, w, PH);
            slider = QRect(0, PH - th, w, th + H);
            open = QPoint(0, PH - th - H);
            menu = QPoint(0, th);
            tab = QPoint((w - tw) / 2, 0);
            handle = QPoint((PW - w) / 2 + (w - tw) / 2, PH - th);
            break;
        case S::East:
            frame = QRect(0, (PH - h) / 2, PW, h);
            slider = QRect(PW - tw, 0, tw + W, h);
            open = QPoint(PW - tw - W, 0);
            menu = QPoint(tw, 0);
            tab = QPoint(0, (h - th) / 2);
            handle = QPoint(PW - tw, (PH - h) / 2 + (h - th) / 2);
            break;
        default:
            frame = QRect(0, (PH - h) / 2, PW, h);
            slider = QRect(-W, 0, W + tw, h);
            open = QPoint(0, 0);
            menu = QPoint(0, 0);
            tab = QPoint(W, (h - th) / 2);
            handle = QPoint(0, (PH - h) / 2 + (h - th) / 2);
            break;
        }
        EXPECT_EQ(mPopup->geometry(), frame);
        EXPECT_EQ(mPopup->GetSlider()->geometry(), slider);
        EXPECT_EQ(mPopup->GetClosedPosition(), slider.topLeft());
        EXPECT_EQ(mPopup->GetOpenPosition(), open);
        EXPECT_EQ(mPopup->GetMenu()->pos(), menu);
        EXPECT_EQ(mPopup->GetTab()->pos(), tab);
        EXPECT_EQ(mPopup->GetHandle()->pos(), handle);
        EXPECT_EQ(mPopup->GetHandle()->size(), QSize(tw, th));
        delete mPopup;
    }
}
