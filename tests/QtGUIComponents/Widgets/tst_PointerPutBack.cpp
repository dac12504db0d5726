// The pointer put back at a drag's end, on an X server (the program tests
// rerun these cases on one of their own; elsewhere they are skipped). The
// user's hand is another client of the server, moving the pointer on at a
// spread of moments around the put-back, as a user already on the next key
// does while a busy program is still handling the knob's release.

#include "TestSupport/WaitUntil.h"

#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"

#include <QGuiApplication>
#include <QPoint>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>

namespace PointerPutBackTest
{
// How long the put-back's own warp may take to reach the server.
constexpr int cWarpBoundMs = 10000;
// Moves made, each at a moment of its own.
constexpr int cTurns = 400;

// A client of the program's X server of its own: the user's hand.
class cHand
{
public:
    cHand()
    {
        int screenNumber = 0;
        mConnection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(mConnection) != 0)
            return;
        xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(mConnection));
        for (int i = 0; i < screenNumber && screen.rem > 0; ++i)
            xcb_screen_next(&screen);
        if (screen.rem > 0)
            mRoot = screen.data->root;
    }
    ~cHand() { xcb_disconnect(mConnection); }
    bool Ready() const { return mRoot != 0; }
    // Moved, and known to the server when this returns.
    void MoveTo(QPoint to)
    {
        xcb_warp_pointer(mConnection, XCB_NONE, mRoot, 0, 0, 0, 0, int16_t(to.x()), int16_t(to.y()));
        Where();
    }
    QPoint Where()
    {
        xcb_query_pointer_reply_t* reply =
            xcb_query_pointer_reply(mConnection, xcb_query_pointer(mConnection, mRoot), nullptr);
        const QPoint at = reply != nullptr ? QPoint(reply->root_x, reply->root_y) : QPoint(-1, -1);
        std::free(reply);
        return at;
    }

private:
    xcb_connection_t* mConnection = nullptr;
    xcb_window_t mRoot = 0;
};
} // namespace PointerPutBackTest

using namespace PointerPutBackTest;

TEST(PointerPutBackOnAnXServer, AMoveReachingTheServerAroundThePutBack_IsNeverUndone)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server: ZEMEditorProgramTests runs it on one";
    cHand hand;
    // The hand's moves during a turn, on a connection of their own.
    cHand moving;
    ASSERT_TRUE(hand.Ready() && moving.Ready());
    const QPoint pressed(300, 300);
    const QPoint released(300, 200);
    const QPoint marker(100, 100);

    // Still at the release: put back.
    hand.MoveTo(released);
    cUIUtility::PutCursorBack(pressed, released);
    EXPECT_TRUE(WaitUntil([&] { return hand.Where() == pressed; }, cWarpBoundMs)) << hand.Where().x();

    // The hand moves on at a moment of its own, from well before the
    // put-back to after it. Wherever it went, it stays: a later put-back
    // from there to the marker shows the first one has reached the server.
    std::mt19937 moments(20270102);
    std::uniform_int_distribution<int> microseconds(0, 200);
    int undone = 0;
    for (int turn = 0; turn < cTurns; ++turn)
    {
        const QPoint movedTo(600 + turn % 50, 500);
        hand.MoveTo(released);
        const int wait = microseconds(moments);
        std::thread user([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(wait));
            moving.MoveTo(movedTo);
        });
        cUIUtility::PutCursorBack(pressed, released);
        user.join();
        // After the hand's move and the put-back both, the pointer is at the
        // move's end or (put back before the move) still there too.
        cUIUtility::PutCursorBack(marker, movedTo);
        if (!WaitUntil([&] { return hand.Where() == marker; }, 200))
            ++undone;
    }
    EXPECT_EQ(0, undone) << "of " << cTurns << " moves, undone by the put-back";
}
