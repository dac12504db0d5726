/*
 * Turns each level into a y coordinate, keeps these in the inner widget's cache and paints them by
 * drawing the lit pixmap over the unlit one through a clip path. Init() has to come first, as it
 * sets the range, the cache size and the scale that AppendColumn() works with; until then the
 * outer widget neither paints nor lays itself out on a resize. Display state changes reach the
 * pixmaps through RequestPixmapUpdate, while new values only touch the cache and ask for a
 * repaint.
 */
#include "QtGUIComponents/Widgets/Meters/cHistogramWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cstdlib>

cInnerHistogramWidget::cInnerHistogramWidget(QWidget* parent)
    : cBasicMeterWidget(parent)
    , mCache(new circular_buffer<double>(1))
{
    resize(228, 43);
}

cInnerHistogramWidget::~cInnerHistogramWidget()
{
    delete mCache;
}

void cInnerHistogramWidget::SetCacheSize(UWORD capacity)
{
    if (capacity == 0)
    {
        KV_ERR("Histogram cache size 0 refused");
        return;
    }
    // The old columns go with the old buffer, and the column step depends on the capacity, so it
    // is worked out again at once.
    delete mCache;
    mCache = new circular_buffer<double>(capacity);
    SetXAdjuster();
}

void cInnerHistogramWidget::SetXAdjuster()
{
    // The cast keeps fractions: 200 pixels over 400 columns give a step of 0.5, where whole-number
    // division would give 0 and paintEvent() would draw no columns.
    mColumnStep = static_cast<double>(width()) / mCache->capacity();
}

void cInnerHistogramWidget::Update()
{
    cDrawingUtility::Update(this);
}

void cInnerHistogramWidget::resizeEvent(QResizeEvent*)
{
    SetXAdjuster();
}

void cInnerHistogramWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(0, 0, mUnlitPixmap);
    if (mDisconnected)
        return;
    const double w = width();
    // The outline runs along the top edge to the right, back to the left along the history line
    // and up to the origin, so the enclosed area hangs from the top.
    QPainterPath path(QPointF(0, 0));
    path.lineTo(w, 0);
    // Newest at the right edge; columns without a value stay unlit. A step
    // of 0 (no width yet) would never leave the loop.
    if (mColumnStep > 0.0)
    {
        const size_t count = mCache->size();
        size_t k = 0;
        // With 3 values the indexes run 2, 1, 0 from the right edge, and every further column gets
        // y 0, which encloses nothing.
        for (double x = w; x >= 0.0; x -= mColumnStep, ++k)
            path.lineTo(x, k < count ? (*mCache)[count - 1 - k] : 0.0);
    }
    path.lineTo(0, 0);
    path.closeSubpath();
    painter.setClipPath(path, Qt::IntersectClip);
    painter.drawPixmap(0, 0, mLitPixmap);
}

cHistogramWidget::cHistogramWidget(QWidget* parent)
    : cMeterWidgetBase(parent)
    , mInner(new cInnerHistogramWidget(this))
    , mMaxPixels(mInner->GetMaxPixels())
{
    resize(100, 30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // This is an auto connection: emitted from another thread it is queued, so the pixmaps are
    // built on the widget's own thread.
    connect(this, &cHistogramWidget::RequestPixmapUpdate, this, &cHistogramWidget::UpdatePixmaps);
}

cHistogramWidget::~cHistogramWidget()
{
    SignalDeletion();
}

void cHistogramWidget::Init(GAIN minimum, GAIN maximum, UWORD cacheSize)
{
    mMinimum = minimum;
    mMaximum = maximum;
    mInner->SetCacheSize(cacheSize);
    mSetupDone = true;
    mInner->MakeOpaque();
    LayOutAndScale();
    UpdatePixmaps();
}

void cHistogramWidget::LayOutAndScale()
{
    // The border is taken off on both sides: 100 x 30 with a border of 2 leaves 96 x 26. This
    // comes before the lines below because they read the new size.
    mInner->setGeometry(mBorder, mBorder, width() - 2 * mBorder, height() - 2 * mBorder);
    // Called directly because Qt holds back the resize event of a hidden widget until it is shown.
    mInner->SetXAdjuster();
    mMaxPixels = mInner->GetMaxPixels();
    const int range = std::abs(mMaximum - mMinimum);
    mPixelsPerUnit = range != 0 ? mMaxPixels / range : 0.0;
}

void cHistogramWidget::SetScale()
{
    LayOutAndScale();
    UpdatePixmaps();
}

// Stores the distance from the top, not the height. With a range of 0 to 100 over 50 pixels, a
// value of 80 has the height 40 and is pushed as 10; the minimum is pushed as 50 and lights the
// full column, the maximum as 0 and lights none.
void cHistogramWidget::AppendColumn(GAIN value)
{
    double h;
    if (value <= mMinimum)
        h = 0.0;
    else if (value >= mMaximum)
        h = mMaxPixels;
    else
        h = std::clamp((value - mMinimum) * mPixelsPerUnit, 0.0, mMaxPixels);
    mInner->Push(mMaxPixels - h);
}

void cHistogramWidget::NewMeterValueLog(GAIN level, GAIN)
{
    AppendColumn(level);
    mInner->Update();
}

void cHistogramWidget::SetHistory(const circular_buffer<GAIN>* history)
{
    // Clearing comes before the null check, so a null history leaves an empty histogram.
    mInner->ClearCache();
    if (history == nullptr)
        return;
    for (size_t k = 0; k < history->size(); ++k)
        AppendColumn((*history)[k]);
}

void cHistogramWidget::CacheUpdated(GAIN NewMeterValue)
{
    // NewMeterValueLog() ignores its peak here, so the second argument has no effect.
    NewMeterValueLog(NewMeterValue, -32767);
}

void cHistogramWidget::EnabledChanged(bool Enabled)
{
    SetDisplayStateToggle(Enabled);
}

void cHistogramWidget::SetDisplayStateToggle(bool state)
{
    mDisplayState = state;
    emit RequestPixmapUpdate();
}

void cHistogramWidget::SetConnected(bool connected)
{
    mInner->mDisconnected = !connected;
    mInner->Update();
}

void cHistogramWidget::IgnoreMeterSuppression(bool ignore)
{
    mInner->IgnoreMeterSuppression(ignore);
}

void cHistogramWidget::UpdatePixmaps()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    QString style = mDisplayState ? QStringLiteral("HISTOGRAM") : QStringLiteral("GREY_HISTOGRAM");
    // The background is requested with the bare style name, so this has to stay ahead of the line
    // that appends the range.
    mBackground = factory->GetMeterBorderedBackground(size(), style);
    style += QStringLiteral(": Min:**%1** Max:**%2** ").arg(mMinimum).arg(mMaximum);
    mInner->mLitPixmap = factory->GetScaledMeter(mInner->size(), style + QStringLiteral("ACTIVE_NUMERICAL_SCALE"));
    mInner->mUnlitPixmap = factory->GetScaledMeter(mInner->size(), style + QStringLiteral("INACTIVE_NUMERICAL_SCALE"));
    mInner->Update();
    cDrawingUtility::Update(this);
}

void cHistogramWidget::paintEvent(QPaintEvent*)
{
    if (!mSetupDone)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackground);
}

void cHistogramWidget::resizeEvent(QResizeEvent*)
{
    if (!mSetupDone)
        return;
    SetScale();
}
