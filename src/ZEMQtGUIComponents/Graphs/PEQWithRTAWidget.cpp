/*
 * Draws analyser bars between the grid and the curves of a parametric EQ graph. A level enters
 * through NewMeterValue, which stores it in its bar and, if it changed, signals the GUI thread;
 * SetRTADirty then asks for a paint, and PaintRTA redraws the changed bars into a pixmap kept from
 * one paint to the next. A dirty flag on the widget says that some bar needs work, and one on each
 * bar says which. CreateBars has to run before CreateRTADriver, which passes on the number of
 * bars.
 */
#include "ZEMQtGUIComponents/Graphs/PEQWithRTAWidget.h"

#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace RTABands
{
namespace
{
// Indexed by band number. Neighbours are about a third of an octave apart: 1000 x 1.26 = 1260.
const double cCentreFrequencies[cCount] = {20.0,    24.8,   31.25,  39.37,   49.6,    62.5,    78.75,  99.2,
                                           125.0,   157.49, 198.4,  250.0,   314.98,  396.85,  500.0,  629.963,
                                           793.702, 1000.0, 1260.0, 1587.0,  1999.0,  2519.0,  3174.0, 3999.0,
                                           5038.0,  6347.0, 7997.0, 10080.0, 12699.0, 16000.0, 20159.1};
} // namespace

double CentreFrequency(int band)
{
    return band >= 0 && band < cCount ? cCentreFrequencies[band] : 0.0;
}
} // namespace RTABands

// ---- cRTAMeter

const QColor cRTAMeter::cColour(255, 7, 65, 255);

void cRTAMeter::Paint(QPainter& painter, const float& pixelsPerUnit, const UWORD& graphHeight)
{
    // The flag is cleared before the level is read, and SetLevel stores the level before it sets
    // the flag, so a level arriving during the paint leaves the bar dirty again.
    if (!mDirty.exchange(false))
        return;
    const QRectF old(mRect.x() - 1, mRect.y() - 1, mRect.width() + 2, mRect.height() + 2);
    painter.fillRect(old, QColor(0, 0, 0, 0));
    const double foot = double(graphHeight) - cFootOffset;
    // With a graph 200 pixels high one unit is 200 / 10240 pixels: level 0 gives 200 - 9728 x 200
    // / 10240 = 10. The lowest level gives 200, which the clamp pulls up to the foot at 184, a bar
    // of no height.
    double top = double(graphHeight) - (double(mLevel) - cBottomLevel) * double(pixelsPerUnit);
    top = std::max(0.0, std::min(top, foot));
    mRect.setTop(top);
    painter.fillRect(mRect, cColour);
}

void cRTAMeter::SetHOffset(double x, const UWORD& graphHeight)
{
    // setX moves the left edge and leaves the right one, so the width has to be set again. The
    // height then puts the bottom on the foot line, where Paint's setTop keeps it.
    mRect.setX(x - cWidth / 2);
    mRect.setWidth(cWidth);
    mRect.setHeight(double(graphHeight) - cFootOffset - mRect.y());
}

bool cRTAMeter::SetLevel(GAIN level)
{
    if (mLevel.exchange(level) == level)
        return false;
    mDirty = true;
    return true;
}

// ---- cPEQWithRTAWidget

cPEQWithRTAWidget::cPEQWithRTAWidget(QWidget* parent)
    : cParametricWidget(parent)
{
    SetFillSeparateCurves(true);
    DimMinorGridLines(true);
    // Levels arrive on the message-pump thread; the pixmap is redrawn on the
    // GUI thread.
    connect(this, &cPEQWithRTAWidget::RequestRTARedraw, this, &cPEQWithRTAWidget::SetRTADirty, Qt::QueuedConnection);
}

cPEQWithRTAWidget::~cPEQWithRTAWidget()
{
    // The driver reaches NewMeterValue: it goes before the bars.
    DeleteRTADriver();
    qDeleteAll(mBars);
    mBars.clear();
}

void cPEQWithRTAWidget::InitWithRTA(const char* name, UBYTE, ePEQModes mode)
{
    if (mode != ePEQModeFourBands && mode != ePEQModeSideChainFilters && mode != ePEQModeSingleBand)
    {
        KV_ERR("%s: mode %d has pass filters, which the analyser graph cannot drive; not set up", name ? name : "",
               int(mode));
        return;
    }
    Init(name, mode);
    NewPixmap();
}

void cPEQWithRTAWidget::CreateBars(UBYTE count)
{
    if (!mBars.isEmpty())
    {
        KV_ERR("%s already has its analyser bars", qPrintable(objectName()));
        return;
    }
    if (count > RTABands::cCount)
    {
        KV_ERR("%d analyser bars asked for, the analyser has %d", int(count), RTABands::cCount);
        count = RTABands::cCount;
    }
    // The list grows under the lock because NewMeterValue reads it on the message-pump thread.
    cSyscallPollLocker locker;
    for (int i = 0; i < count; ++i)
        mBars.append(new cRTAMeter);
    PlaceBars();
    mRTADirty = true;
}

void cPEQWithRTAWidget::CreateRTADriver(const QString& name)
{
    CreateDriver(name, UBYTE(mBars.size()));
}

void cPEQWithRTAWidget::NewMeterValue(UBYTE band, GAIN value)
{
    if (band >= mBars.size())
        return;
    if (mBars[band]->SetLevel(value))
        emit RequestRTARedraw();
}

void cPEQWithRTAWidget::SetRTADirty()
{
    // While the flag is set, further signals ask for nothing; PaintRTA clears it.
    if (mRTADirty.exchange(true))
        return;
    cDrawingUtility::Update(this);
}

void cPEQWithRTAWidget::NewPixmap()
{
    mPixelsPerUnit = float(GetGraph()->Height()) / cRTAMeter::cLevelSpan;
    mRTAPixmap = QPixmap(size());
    mRTAPixmap.fill(Qt::transparent);
}

void cPEQWithRTAWidget::PlaceBars()
{
    const UWORD height = GetGraph()->Height();
    for (int i = 0; i < mBars.size(); ++i)
    {
        const double x = std::floor(GetGraphPosFromFreq(FreqToUWORD(RTABands::CentreFrequency(i) + 0.5)));
        mBars[i]->SetHOffset(x, height);
        // Paint skips a clean bar, so a moved bar, or one whose pixmap was replaced, has to be
        // marked even though its level is the same.
        mBars[i]->MarkDirty();
    }
}

void cPEQWithRTAWidget::resizeEvent(QResizeEvent* event)
{
    cParametricWidget::resizeEvent(event);
    // The base class has resized the graph by now, and both calls read its new height.
    NewPixmap();
    PlaceBars();
    mRTADirty = true;
}

void cPEQWithRTAWidget::PaintRTA(QPainter& painter)
{
    if (mRTADirty.exchange(false))
    {
        QPainter bars(&mRTAPixmap);
        cDrawingUtility::SetHighQuality(bars);
        // In Source mode the transparent fill in Paint replaces the old pixels; blended over them
        // it would erase nothing.
        bars.setCompositionMode(QPainter::CompositionMode_Source);
        const UWORD height = GetGraph()->Height();
        for (cRTAMeter* bar : mBars)
            bar->Paint(bars, mPixelsPerUnit, height);
    }
    painter.drawPixmap(rect(), mRTAPixmap);
}

void cPEQWithRTAWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    PaintScale(painter);
    PaintRTA(painter);
    PaintPEQBandsOnly(painter);
}
