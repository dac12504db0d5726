#pragma once

// What the FX graph tests share: the style and scale records the dynamic-EQ
// and multiband panels build (fonts from the widget font manager, which the
// caller initialises first), a counter of the paints a widget receives, and
// the repaint check that a request did or did not reach it.

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"
#include "TestSupport/WaitUntil.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <atomic>
#include <functional>
#include <thread>

namespace FXGraphTest
{
// clang-format off
inline const unsigned short cDynEQMinorFreqs[] = {
    13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398, 26007, 28702, 30615, 32098, 33310,
    34335, 35223, 36005, 36707, 41314, 44009, 45922, 47406, 48617, 49643, 50530, 51313, 52014};
inline const unsigned short cMBCMinorFreqs[] = {
    10699, 13395, 15307, 16791, 18002, 19028, 19915, 20698, 21398, 26007, 28702, 30615, 32098, 33310,
    34335, 35223, 36005, 36707, 41314, 44009, 45922, 47406, 48617, 49643, 50530, 51313, 52014};
// clang-format on
inline const unsigned short cMajorFreqs[] = {21398, 36707, 52014};
inline const int cMinorGains[] = {-12, -6, 6, 12};
inline const int cMajorGains[] = {0};

inline const sGainFreqGraphLineData& DynEQLines()
{
    static const sGainFreqGraphLineData lines(cDynEQMinorFreqs, cMinorGains, cMajorFreqs, cMajorGains, 26, 4, 3, 1);
    return lines;
}

inline const sGainFreqGraphLineDataWithLegend& DynEQScale()
{
    static const sGraphLegend freqs[] = {{16791, "50"}, {21398, "100"}, {26007, "200"}, {32098, "500"},
                                         {36707, "1k"}, {41314, "2k"},  {47406, "5k"},  {52014, "10k"}};
    static const sGraphLegend gains[] = {{-12, "-12"}, {-6, "-6"}, {0, "0"}, {6, "6"}, {12, "12"}};
    static const sGainFreqGraphLineDataWithLegend scale(&DynEQLines(), freqs, gains, 8, 5);
    return scale;
}

inline const sGraphStyleData& DynEQStyle()
{
    static const sGraphStyleData style(cFontManager::Instance()->mScaledFont10, 0, 3, 1, 0, QColor(0, 112, 0, 255),
                                       QColor(0, 160, 80, 255), QColor(0, 0, 0, 255), QColor(230, 230, 230, 255));
    return style;
}

inline const sGainFreqGraphLineData& MBCLines()
{
    static const sGainFreqGraphLineData lines(cMBCMinorFreqs, cMinorGains, cMajorFreqs, cMajorGains, 27, 4, 3, 1);
    return lines;
}

inline const sGraphStyleData& MBCStyle()
{
    static const sGraphStyleData style(cFontManager::Instance()->mScaledFont8, 0, 3, 1, 0, QColor(85, 85, 85, 255),
                                       QColor(125, 125, 125, 255), QColor(0, 0, 0, 255), QColor(145, 145, 145, 255));
    return style;
}

// Counts the paint events of one widget.
class cPaintCounter : public QObject
{
public:
    explicit cPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int mPaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++mPaints;
        return false;
    }
};

// Delivers what is posted, so that a repaint asked for on this thread has been painted.
inline void DeliverPosted()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
// Runs meter cycles on another thread (cycle gets the cycle's number), does
// what happens meanwhile once 150 cycles went through, and lets 20 more go
// through after it; false when the cycles stopped coming.
inline bool WhileMetering(const std::function<void(int)>& cycle, const std::function<void()>& meanwhile)
{
    std::atomic<int> cycles{0};
    std::atomic<bool> stop{false};
    std::thread pump([&] {
        while (!stop)
            cycle(cycles++);
    });
    bool running = WaitUntil([&] { return cycles.load() > 150; });
    meanwhile();
    const int after = cycles.load();
    running = running && WaitUntil([&] { return cycles.load() > after + 20; });
    stop = true;
    pump.join();
    DeliverPosted();
    return running;
}
} // namespace FXGraphTest
