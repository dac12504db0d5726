#pragma once

// What the FX graph tests share: the style and scale records the dynamic-EQ
// and multiband panels give their graphs (fonts from the widget font
// manager, which the caller initialises first), a counter of the paints a
// widget receives, and the repaint check that a request did or did not
// reach it.

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/sGraphStyleData.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXBandGraphRecords.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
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
// The records the panels give their graphs.
inline const sGainFreqGraphLineDataWithLegend& DynEQScale()
{
    return FXBandGraphRecords::DynEQScale();
}
inline const sGraphStyleData& DynEQStyle()
{
    return FXBandGraphRecords::DynEQStyle(cFXGUIFontManager::ProcessStyles());
}
inline const sGainFreqGraphLineData& MBCLines()
{
    return FXBandGraphRecords::MBCLines();
}
inline const sGraphStyleData& MBCStyle()
{
    return FXBandGraphRecords::KeptMBCStyle(cFXGUIFontManager::ProcessStyles());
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
