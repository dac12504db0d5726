// A device status widget's notification list box of 200 notifications
// decelerating after a flick: one 40 ms deceleration tick moves the offset
// and repaints the list (the visible rows paint themselves with their
// text and icon). The baseline is one plain widget that draws the same
// visible rows (black ground, text, icon) by hand, in the same run. The goal:
// a tick under a tenth of a 20 ms tick (2 ms), "goal_met" 1.

#include "BenchSmoke.h"
#include "BenchProjectGuiMain.h"
#include "BenchSupport.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusNotification.h"
#include "TouchScreen/Core/DeviceStatus/cDeviceStatusWidget.h"
#include "TouchScreen/Core/DeviceStatus/cNotificationListboxWidget.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace NotificationListboxBenchDetail
{
// Bounds both sides: the list gets this many items, and the plain rows stop at the same last
// index.
constexpr int cItems = 200;
constexpr double cGoalMilliseconds = 2.0;
constexpr int cWidth = 263;
constexpr int cHeight = 300;

// The same visible rows drawn by hand.
class cPlainRows : public QWidget
{
public:
    cPlainRows(int itemHeight, const QPixmap& icon)
        : mItemHeight(itemHeight)
        , mIcon(icon)
        , mFont(cTouchScreenFontManager::Instance()->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL).mFont->mFont)
    {
    }
    // Pixels scrolled off the top, set by the benchmark before each repaint. It must not be
    // negative, or the row index and the first row's top come out wrong.
    int mOffset = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        painter.setFont(mFont);
        painter.setPen(Qt::white);
        // Painting starts at the row that the top edge cuts and ends at the first row wholly below
        // the widget. With rows 50 high and an offset of 120, the index is 2 and the first top is
        // -20; a height of 300 then takes seven rows, the last at 280.
        int index = mOffset / mItemHeight;
        for (int top = -(mOffset % mItemHeight); top < height() && index < cItems; top += mItemHeight, ++index)
        {
            const QRect row(0, top, width() - 6, mItemHeight);
            // Text and icon are placed by the notification's own static helpers, so both sides
            // share that geometry.
            painter.drawText(cDeviceStatusNotification::TextRect(row, mIcon.width()), Qt::AlignLeft | Qt::AlignVCenter,
                             QStringLiteral("Power %1 offline").arg(index));
            painter.drawPixmap(cDeviceStatusNotification::IconPosition(row, mIcon.size()), mIcon);
        }
    }

private:
    // Divisor in paintEvent, so it must not be zero.
    int mItemHeight;
    QPixmap mIcon;
    QFont mFont;
};
} // namespace NotificationListboxBenchDetail

static void BM_DecelerationTickBesidePlainRows(benchmark::State& state)
{
    using namespace NotificationListboxBenchDetail;
    cNotificationListboxWidget list(nullptr);
    // The widget counts as visible without a window appearing; repaint() does nothing on a hidden
    // widget.
    list.setAttribute(Qt::WA_DontShowOnScreen);
    list.resize(cWidth, cHeight);
    // Owns the notifications, while the list is handed bare pointers. Being declared after the
    // list, it is destroyed first.
    std::vector<std::unique_ptr<cDeviceStatusNotification>> items;
    for (int i = 0; i < cItems; ++i)
    {
        items.push_back(std::make_unique<cDeviceStatusNotification>(QStringLiteral("Power %1 offline").arg(i),
                                                                    DEVICE_STATUS_INFORMATION, SCREEN_STATE_IGNORED,
                                                                    true, false, QString(), QString(), nullptr, &list));
        list.AddItem(items.back().get());
    }
    list.show();
    cPlainRows plain(list.GetItemHeight(), cDeviceStatusWidget::GetStatusIcon(DEVICE_STATUS_INFORMATION));
    plain.setAttribute(Qt::WA_DontShowOnScreen);
    plain.resize(list.GetBox()->size());
    plain.show();
    SettleGui();

    // A flick at 40 pixels a tick, started by a fast drag on a clock of
    // the bench's own (not measured).
    qint64 now = 0;
    // The clock moves only where the drag advances it, so every flick has the same speed however
    // loaded the machine is.
    list.SetClock([&now] { return now; });
    const auto send = [&list](QEvent::Type type, int y, Qt::MouseButtons buttons) {
        // A move names no button of its own and carries the held one in the buttons argument, as
        // Qt does for real mouse events.
        QMouseEvent event(type, QPointF(20, y), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&list, &event);
    };
    const auto flick = [&] {
        // Every flick starts from the top, so earlier ones leave it no less room to run.
        list.SetPixelsOffset(0);
        send(QEvent::MouseButtonPress, 250, Qt::LeftButton);
        // 21 moves of 10 pixels, each 4 clock units after the last.
        for (int y = 240; y >= 40; y -= 10)
        {
            now += 4;
            send(QEvent::MouseMove, y, Qt::LeftButton);
        }
        now += 4;
        send(QEvent::MouseButtonRelease, 30, Qt::NoButton);
    };
    double ticks = 0;
    double plainTicks = 0;
    double rounds = 0;
    int moved = 0;
    for (auto _ : state)
    {
        for (int flicks = 0; flicks < 4; ++flicks)
        {
            flick();
            SettleGui();
            const double start = ThreadCpuSeconds();
            int count = 0;
            // The ticks are called by hand, back to back, until the list reports that it has come
            // to rest. repaint() paints before it returns, so the painting falls inside the
            // measured processor time.
            while (list.IsDecelerating())
            {
                const int before = list.GetPixelsOffset();
                list.DecelerationTimeout();
                list.GetBox()->repaint();
                moved += list.GetPixelsOffset() != before ? 1 : 0;
                ++count;
            }
            ticks += ThreadCpuSeconds() - start;
            rounds += count;
            const double plainStart = ThreadCpuSeconds();
            // As many plain repaints as the list had ticks, so both sums are divided by the same
            // rounds.
            for (int i = 0; i < count; ++i)
            {
                // Wraps before the last full page is passed: with rows 50 high the limit is 9,700,
                // so 9,690 is followed by 27.
                plain.mOffset = (plain.mOffset + 37) % (cItems * list.GetItemHeight() - cHeight);
                plain.repaint();
            }
            plainTicks += ThreadCpuSeconds() - plainStart;
        }
    }
    // Mean per tick from summed seconds: 0.5 s over 400 ticks gives 1.25 ms. The library's own
    // time also covers the drags and the plain rows, so the counters hold the result.
    const double tickMs = rounds > 0 ? 1000.0 * ticks / rounds : 0.0;
    const double plainMs = rounds > 0 ? 1000.0 * plainTicks / rounds : 0.0;
    state.counters["items"] = cItems;
    state.counters["moved"] = rounds > 0 ? moved / rounds : 0.0;
    state.counters["tick_ms"] = tickMs;
    state.counters["plain_ms"] = plainMs;
    state.counters["ratio"] = plainMs > 0 ? tickMs / plainMs : 0.0;
    state.counters["goal_met"] = tickMs < cGoalMilliseconds ? 1 : 0;
}
BENCHMARK(BM_DecelerationTickBesidePlainRows)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(20));

int main(int argc, char** argv)
{
    return RunProjectGraphicsBenchmarks<cTouchScreenFontManager>(argc, argv);
}
