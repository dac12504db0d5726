/*
 * Keeps the band objects, the scale and the combined curve in step with a driver on one side and
 * QML on the other. Driver values enter through the SetBand slots, and changes made in a band go
 * back out when its signals reach the Band...Changed slots. A periodic tick recalculates the
 * marked bands first, then sums them, then asks for a repaint and announces a rebuilt scale. Bands
 * are addressed by the order in which they were appended, so they have to be in the list before
 * setDriver fills them and before setQMLPEQObjectAndStart connects them.
 */
#include "QtGUIComponents/KVNetDrivers/cPEQQmlBackEnd.h"

#include "KVNet/Core/cTrace.h"

#include <QSGNode>
#include <QTimer>

#include <cmath>

cPEQQmlBackEnd::cPEQQmlBackEnd(QQuickItem* parent)
    : QQuickItem(parent)
    , mMinimumFrequencyWord(FreqToUWORD(20.0))
    , mMaximumFrequencyWord(FreqToUWORD(20000.0))
{
    // Without this flag Qt Quick does not call updatePaintNode, and the item would draw nothing.
    setFlag(ItemHasContents, true);
    mAxes.SetFrequencyRange(mMinimumFrequencyWord, mMaximumFrequencyWord);
    mAxes.SetSize(mGraphWidth, mGraphHeight);
    mAxes.SetGainRange(mGainRangeMinimum, mGainRangeMaximum);
    // Width and height arrive as separate signals, so one resize can run the slot twice. It drops
    // a call that changes neither whole-pixel size.
    connect(this, &QQuickItem::widthChanged, this, &cPEQQmlBackEnd::qmlSizeChanged);
    connect(this, &QQuickItem::heightChanged, this, &cPEQQmlBackEnd::qmlSizeChanged);
}

cPEQQmlBackEnd::~cPEQQmlBackEnd()
{
    // The labels are created without a QObject parent, so nothing else deletes them. The bands and
    // the driver are left alone here.
    ClearScaleTextList();
}

// ---------------------------------------------------------------- properties

double cPEQQmlBackEnd::zeroYPos() const
{
    // Moves the position to the middle of its pixel row, so a one pixel wide line covers one row
    // instead of blurring over two: 162.3 becomes 162.5.
    return std::floor(GetGraphPosFromGain(0.0)) + 0.5;
}

// Only stores the value. The axes and the grid take it over at the next InitBasedOnSize, that is
// at start or after an accepted resize. Whether the minimum lies below the maximum is not checked
// here, so the two can be set in either order.
void cPEQQmlBackEnd::setGainRangeMin(int dB)
{
    if (dB < -128 || dB > 127)
    {
        KV_ERR("Graph gain range minimum %d dB refused: -128 to 127", dB);
        return;
    }
    mGainRangeMinimum = static_cast<SBYTE>(dB);
}

void cPEQQmlBackEnd::setGainRangeMax(int dB)
{
    if (dB < -128 || dB > 127)
    {
        KV_ERR("Graph gain range maximum %d dB refused: -128 to 127", dB);
        return;
    }
    mGainRangeMaximum = static_cast<SBYTE>(dB);
}

void cPEQQmlBackEnd::setCombinedColor(const QColor& colour)
{
    mCombinedColor = colour;
    emit combinedColorChanged();
}

void cPEQQmlBackEnd::setCombinedFillColor(const QColor& colour)
{
    mCombinedFillColor = colour;
    emit combinedFillColorChanged();
}

void cPEQQmlBackEnd::setFillCurves(bool fill)
{
    mFillCurves = fill;
    emit fillCurvesChanged();
}

void cPEQQmlBackEnd::setAllowSizeChanges(bool allow)
{
    mAllowSizeChanges = allow;
    // Resizes that came in while changes were not allowed were dropped, so the current item size
    // is fetched now.
    if (allow)
        qmlSizeChanged();
}

void cPEQQmlBackEnd::setXScaleMargin(float margin)
{
    if (margin == mXScaleMargin)
        return;
    mXScaleMargin = margin;
    emit xScaleMarginChanged();
    // The path text is rebuilt at once, but QML hears of the new lines on the next tick.
    UpdateScale();
}

void cPEQQmlBackEnd::setYScaleMargin(float margin)
{
    if (margin == mYScaleMargin)
        return;
    mYScaleMargin = margin;
    emit yScaleMarginChanged();
    UpdateScale();
}

void cPEQQmlBackEnd::setShowDragHandles(bool show)
{
    if (show == mShowDragHandles)
        return;
    mShowDragHandles = show;
    emit showDragHandlesChanged();
}

void cPEQQmlBackEnd::setDrawCombinedCurve(bool draw)
{
    if (draw == mDrawCombinedCurve)
        return;
    mDrawCombinedCurve = draw;
    emit drawCombinedCurveChanged();
}

// ---------------------------------------------------------------- lists

void cPEQQmlBackEnd::AppendBand(cPEQQmlBandBase* band)
{
    if (!band)
        return;
    // The band needs its owner before it becomes reachable through either list.
    band->SetOwner(this);
    // Both containers must hold the same bands in the same order: the QList serves the QML list
    // property, the vector serves lookup by index. The position in them is also the band number
    // used towards the driver.
    mBands.append(band);
    mBandVector.push_back(band);
}

// Forgets the bands without deleting them; their lifetime belongs to whoever created them.
void cPEQQmlBackEnd::ClearBands()
{
    mBands.clear();
    mBandVector.clear();
}

void cPEQQmlBackEnd::AppendBandTo(QQmlListProperty<cPEQQmlBandBase>* list, cPEQQmlBandBase* band)
{
    // The cast holds because bandList passes this as the object of the list property. Going
    // through AppendBand gives bands declared in QML the same owner and the same two list entries
    // as bands added from C++.
    static_cast<cPEQQmlBackEnd*>(list->object)->AppendBand(band);
}

int cPEQQmlBackEnd::BandCountOf(QQmlListProperty<cPEQQmlBandBase>* list)
{
    return static_cast<cPEQQmlBackEnd*>(list->object)->mBands.size();
}

cPEQQmlBandBase* cPEQQmlBackEnd::BandAtOf(QQmlListProperty<cPEQQmlBandBase>* list, int index)
{
    return static_cast<cPEQQmlBackEnd*>(list->object)->mBands.value(index, nullptr);
}

void cPEQQmlBackEnd::ClearBandsOf(QQmlListProperty<cPEQQmlBandBase>* list)
{
    static_cast<cPEQQmlBackEnd*>(list->object)->ClearBands();
}

int cPEQQmlBackEnd::ScaleTextCountOf(QQmlListProperty<cPEQScaleText>* list)
{
    return static_cast<cPEQQmlBackEnd*>(list->object)->mScaleTexts.size();
}

cPEQScaleText* cPEQQmlBackEnd::ScaleTextAtOf(QQmlListProperty<cPEQScaleText>* list, int index)
{
    return static_cast<cPEQQmlBackEnd*>(list->object)->mScaleTexts.value(index, nullptr);
}

QQmlListProperty<cPEQQmlBandBase> cPEQQmlBackEnd::bandList()
{
    return QQmlListProperty<cPEQQmlBandBase>(this, nullptr, &cPEQQmlBackEnd::AppendBandTo, &cPEQQmlBackEnd::BandCountOf,
                                             &cPEQQmlBackEnd::BandAtOf, &cPEQQmlBackEnd::ClearBandsOf);
}

QQmlListProperty<cPEQScaleText> cPEQQmlBackEnd::scaleTextList()
{
    // With just the count and at functions, QML can read the labels but cannot append to or clear
    // them.
    return QQmlListProperty<cPEQScaleText>(this, nullptr, &cPEQQmlBackEnd::ScaleTextCountOf,
                                           &cPEQQmlBackEnd::ScaleTextAtOf);
}

// ---------------------------------------------------------------- driver and bands

cPEQQmlBandBase* cPEQQmlBackEnd::BandAt(uint index, bool withIndex) const
{
    // The callers that take an int cast it to uint first, so a negative index fails this same
    // test: -1 becomes 4294967295.
    if (index < mBandVector.size())
        return mBandVector[index];
    if (withIndex)
        KV_ERR("Band index out of range %u", index);
    else
        KV_ERR("Band index out of range");
    return nullptr;
}

void cPEQQmlBackEnd::setDriver(cPEQDriverInterface* driver)
{
    if (driver == mDriver)
        return;
    // Drops the connections from the old driver to this item, so its late changes can no longer
    // overwrite values taken from the new one.
    if (mDriver)
        disconnect(mDriver, nullptr, this, nullptr);
    mDriver = driver;
    if (mDriver)
    {
        // The default connection type is used, so a signal emitted on another thread is queued to
        // the thread of this item, while one emitted on the same thread calls the slot directly.
        connect(mDriver, &cPEQDriverInterface::GainChanged, this, &cPEQQmlBackEnd::SetBandGain);
        connect(mDriver, &cPEQDriverInterface::FreqChanged, this, &cPEQQmlBackEnd::SetBandFreq);
        connect(mDriver, &cPEQDriverInterface::WidthChanged, this, &cPEQQmlBackEnd::SetBandWidth);
        connect(mDriver, &cPEQDriverInterface::TypeChanged, this, &cPEQQmlBackEnd::SetBandType);
        connect(mDriver, &cPEQDriverInterface::FreqRangeChanged, this, &cPEQQmlBackEnd::SetBandFreqRange);
        connect(mDriver, &cPEQDriverInterface::BypassChanged, this, &cPEQQmlBackEnd::SetBypass);
        connect(mDriver, &cPEQDriverInterface::FullyBypassedChanged, this, &cPEQQmlBackEnd::SetFullyBypassed);
        // Signals report later changes only, so the current state is pulled once for the bands
        // present now. With a null driver this is skipped and the bands keep their last values.
        for (uint i = 0; i < mBandVector.size(); ++i)
        {
            SetBandGain(i, mDriver->GetGain(i));
            SetBandFreq(i, mDriver->GetFreq(i));
            SetBandWidth(i, mDriver->GetWidth(i));
            SetBandType(i, mDriver->GetType(i));
            SetBandFreqRange(i, mDriver->GetFreqMin(i), mDriver->GetFreqMax(i));
            SetBypass(i, mDriver->IsBypassed(i));
        }
        const bool fully = mDriver->IsFullyBypassed();
        if (fully != mFullyBypassed)
        {
            mFullyBypassed = fully;
            // Makes the next tick repaint even when no band changed.
            mCombinedNeedsRecalculation = true;
        }
    }
    emit driverChanged();
}

void cPEQQmlBackEnd::SetBandGain(uint index, GAIN gain)
{
    if (cPEQQmlBandBase* band = BandAt(index, true))
        band->SetGain(static_cast<UWORD>(gain));
}

void cPEQQmlBackEnd::SetBandFreq(uint index, UWORD freq)
{
    if (cPEQQmlBandBase* band = BandAt(index, true))
        band->SetFrequency(freq);
}

void cPEQQmlBackEnd::SetBandWidth(uint index, UWORD width)
{
    if (cPEQQmlBandBase* band = BandAt(index, false))
        band->SetWidth(width);
}

void cPEQQmlBackEnd::SetBandFreqRange(uint index, UWORD minimum, UWORD maximum)
{
    if (cPEQQmlBandBase* band = BandAt(index, false))
        band->SetFrequencyRangeMinMax(minimum, maximum);
}

void cPEQQmlBackEnd::SetBandType(uint index, UBYTE type)
{
    if (cPEQQmlBandBase* band = BandAt(index, true))
        band->SetType(type);
}

void cPEQQmlBackEnd::SetBypass(uint index, bool bypass)
{
    if (cPEQQmlBandBase* band = BandAt(index, false))
        band->SetBypassed(bypass);
}

void cPEQQmlBackEnd::SetFullyBypassed(bool bypass)
{
    if (bypass == mFullyBypassed)
        return;
    mFullyBypassed = bypass;
    // The sum itself does not depend on this flag; marking it is what leads the tick to call
    // update().
    mCombinedNeedsRecalculation = true;
}

UWORD cPEQQmlBackEnd::GetBandFreq(int index) const
{
    const cPEQQmlBandBase* band = BandAt(static_cast<uint>(index), false);
    // An unknown index leaves a trace and yields 0, which a caller cannot tell from a genuine 0.
    // The other getters behave the same way.
    return band ? band->GetFrequency() : 0;
}

GAIN cPEQQmlBackEnd::GetBandGain(int index) const
{
    const cPEQQmlBandBase* band = BandAt(static_cast<uint>(index), false);
    return band ? band->GetGain() : 0;
}

UWORD cPEQQmlBackEnd::GetBandWidth(int index) const
{
    const cPEQQmlBandBase* band = BandAt(static_cast<uint>(index), false);
    return band ? band->GetWidth() : 0;
}

UWORD cPEQQmlBackEnd::GetBandFreqRangeMin(int index) const
{
    const cPEQQmlBandBase* band = BandAt(static_cast<uint>(index), false);
    return band ? band->GetFrequencyRangeMinimum() : 0;
}

UWORD cPEQQmlBackEnd::GetBandFreqRangeMax(int index) const
{
    const cPEQQmlBandBase* band = BandAt(static_cast<uint>(index), false);
    return band ? band->GetFrequencyRangeMaximum() : 0;
}

UBYTE cPEQQmlBackEnd::GetBandType(int index) const
{
    const cPEQQmlBandBase* band = BandAt(static_cast<uint>(index), false);
    return band ? band->GetType() : 0;
}

// The outgoing direction: the signal carries no value, so the new one is read back from the band
// and handed to the driver. Without a driver the change stays in the band.
void cPEQQmlBackEnd::BandFreqChanged(int index)
{
    if (mDriver)
        mDriver->SetBandFreq(static_cast<uint>(index), GetBandFreq(index));
}

void cPEQQmlBackEnd::BandGainChanged(int index)
{
    if (mDriver)
        mDriver->SetBandGain(static_cast<uint>(index), GetBandGain(index));
}

void cPEQQmlBackEnd::BandWidthChanged(int index)
{
    if (mDriver)
        mDriver->SetBandWidth(static_cast<uint>(index), GetBandWidth(index));
}

void cPEQQmlBackEnd::BandFreqRangeChanged(int index)
{
    if (mDriver)
        mDriver->SetBandFreqRange(static_cast<uint>(index), GetBandFreqRangeMin(index), GetBandFreqRangeMax(index));
}

void cPEQQmlBackEnd::BandTypeChanged(int index)
{
    if (mDriver)
        mDriver->SetBandType(static_cast<uint>(index), GetBandType(index));
}

void cPEQQmlBackEnd::setPinchDelta(double delta)
{
    // One pinch acts on all selected bands together, with the same delta.
    for (cPEQQmlBandBase* band : mBandVector)
        if (band->bandSelected())
            band->setPinchDelta(delta);
}

// ---------------------------------------------------------------- size, start and tick

void cPEQQmlBackEnd::qmlSizeChanged()
{
    if (!mAllowSizeChanges)
        return;
    // The size is cut to whole pixels, so growing from 649.2 to 649.8 counts as no change and
    // costs no recalculation.
    const int w = static_cast<int>(width());
    const int h = static_cast<int>(height());
    // Items can report zero width or height while QML is still laying them out; such sizes are
    // ignored and the last usable one stays.
    if ((w == mGraphWidth && h == mGraphHeight) || w <= 0 || h <= 0)
        return;
    mGraphWidth = w;
    mGraphHeight = h;
    // The new width has to reach the axes and the bands before the bands are marked, as their
    // curves are computed for it on the next tick.
    InitBasedOnSize();
    for (cPEQQmlBandBase* band : mBandVector)
        band->MarkNeedsRecalculation();
}

void cPEQQmlBackEnd::InitBasedOnSize()
{
    // Size and gain range go in before UpdateScale, which asks the axes for the pixels per dB.
    mAxes.SetSize(mGraphWidth, mGraphHeight);
    // A range whose maximum is not above its minimum is refused there (no division by zero).
    mAxes.SetGainRange(mGainRangeMinimum, mGainRangeMaximum);
    for (cPEQQmlBandBase* band : mBandVector)
        band->SetPixelWidth(mGraphWidth);
    UpdateScale();
}

void cPEQQmlBackEnd::setQMLPEQObjectAndStart(QQuickItem* component)
{
    mQMLGraphObject = component;
    // Applies gain limits set since construction, even if the size never changed.
    InitBasedOnSize();
    // A component without this property gives an invalid variant, which reads as false. With a
    // null component the mode keeps its present value.
    if (component)
        mOverviewMode = component->property("overviewMode").toBool();
    for (int i = 0; i < static_cast<int>(mBandVector.size()); ++i)
    {
        cPEQQmlBandBase* band = mBandVector[i];
        connect(band, &cPEQQmlBandBase::bypassedChanged, this, &QQuickItem::update);
        // The lambda captures the position the band has now, because the signal does not say which
        // band sent it. Changing the order of the bands afterwards would send values to the wrong
        // driver band.
        connect(band, &cPEQQmlBandBase::FreqChanged, this, [this, i] { BandFreqChanged(i); });
        connect(band, &cPEQQmlBandBase::GainChanged, this, [this, i] { BandGainChanged(i); });
        connect(band, &cPEQQmlBandBase::WidthChanged, this, [this, i] { BandWidthChanged(i); });
    }
    // A second call keeps the running timer instead of adding another. The timer is a child of
    // this item and is deleted with it.
    if (!mTimer)
    {
        mTimer = new QTimer(this);
        connect(mTimer, &QTimer::timeout, this, &cPEQQmlBackEnd::InternalActionTick);
        mTimer->start(20);
    }
}

void cPEQQmlBackEnd::InternalActionTick()
{
    // Several changes to a band between two ticks cost one calculation. The bands come first
    // because the combined curve is summed from their decibel values.
    for (cPEQQmlBandBase* band : mBandVector)
    {
        if (!band->NeedsRecalculation())
            continue;
        band->UpdateSPlaneCalculation();
        mCombinedNeedsRecalculation = true;
        band->ClearNeedsRecalculation();
        band->UpdateQML();
    }
    if (mCombinedNeedsRecalculation)
    {
        UpdateCombinedCalculation();
        mCombinedNeedsRecalculation = false;
        update();
    }
    // The scale signals wait for the tick, so setting both margins in a row makes QML reload the
    // paths once.
    if (mScaleChanged)
    {
        emit svgPathDataScaleMajorChanged();
        emit svgPathDataScaleMinorChanged();
        emit svgPathDataScaleZeroChanged();
        emit scaleTextListChanged();
        emit zeroYPosChanged();
        mScaleChanged = false;
    }
}

void cPEQQmlBackEnd::UpdateCombinedCalculation()
{
    std::vector<QPointF> points;
    // One point per pixel column with both edges included: a width of 649 gives 650 points.
    points.reserve(static_cast<size_t>(mGraphWidth) + 1);
    for (int i = 0; i <= mGraphWidth; ++i)
    {
        double sum = 0.0;
        // Filters in series multiply their gains, which in decibels is a sum: +6 dB and -2 dB give
        // +4 dB. A band whose curve is shorter than the current column, such as one not yet
        // calculated, adds nothing there. With no contributing band the result is a flat line at 0
        // dB.
        for (const cPEQQmlBandBase* band : mBandVector)
            if (band->IsAddedToCombined() && !band->IsBypassed() && static_cast<size_t>(i) < band->GetDecibels().size())
                sum += band->GetDecibels()[static_cast<size_t>(i)];
        points.emplace_back(static_cast<double>(i), GetGraphPosFromGain(sum));
    }
    mCombinedCurve = cPEQQmlBandBase::SimplifyCurve(points);
}

// ---------------------------------------------------------------- scale

namespace PEQBackEndDetail
{
QString FrequencyLine(double x, int y1, double x2, int y2)
{
    // The trailing space lets segments be joined by simple appending, for example "M 10.5,0 L
    // 10.5,325 ".
    return QStringLiteral("M %1,%2 L %3,%4 ").arg(x).arg(y1).arg(x2).arg(y2);
}

QString GainLine(double x1, double y, double x2)
{
    return QStringLiteral("M %1,%2 L %3,%4 ").arg(x1).arg(y).arg(x2).arg(y);
}
} // namespace PEQBackEndDetail

void cPEQQmlBackEnd::ClearScaleTextList()
{
    // The list is emptied and announced before the objects die, so QML lets go of the labels while
    // their pointers are still valid.
    const QList<cPEQScaleText*> old = mScaleTexts;
    mScaleTexts.clear();
    emit scaleTextListChanged();
    qDeleteAll(old);
}

void cPEQQmlBackEnd::AddScaleText(const QString& text, QPointF position)
{
    mScaleTexts.append(new cPEQScaleText(text, position));
}

void cPEQQmlBackEnd::UpdateScale()
{
    using namespace PEQBackEndDetail;
    const int w = mGraphWidth;
    const int h = mGraphHeight;
    const int fmin = mMinimumFrequencyWord;
    const int span = mMaximumFrequencyWord - mMinimumFrequencyWord;
    // Lines are appended to these texts below, so the old grid has to go first.
    mScaleMajor.clear();
    mScaleMinor.clear();

    float f = static_cast<float>(mMinimumFrequency);
    int counter = 1;
    while (static_cast<float>(mMaximumFrequency) > f)
    {
        // The step is the power of ten below f: 10 from 20 to 90 Hz, 100 from 100 to 900 Hz, and
        // so on. This gives the usual logarithmic grid of 20, 30, ... 90, 100, 200 up to 10000;
        // 20000 ends the loop without a line.
        const float step = std::pow(10.0f, std::floor(std::log10(f)));
        // Follows the leading digit: 2 at 20 Hz, 9 at 90 Hz, 10 at 100 Hz. Ten therefore marks a
        // full decade, which becomes a major line and sets the count back to 1.
        ++counter;
        // Frequency words are mapped linearly to pixels, from 0 at the minimum to w at the
        // maximum. The float division is cut to a whole column, and 0.5 is added when the line is
        // drawn.
        const UWORD x = static_cast<UWORD>(static_cast<float>((FreqToUWORD(f) - fmin) * w) / static_cast<float>(span));
        // Columns inside the left margin get no line, since the gain labels stand there. The count
        // still runs on, so the decades after the margin stay aligned.
        if (x >= static_cast<int>(mYScaleMargin))
        {
            const QString line =
                FrequencyLine(x + 0.5, 0, x + 0.5, static_cast<int>(static_cast<float>(h) - mXScaleMargin));
            if (counter == 10)
            {
                mScaleMajor += line;
                counter = 1;
            }
            else
                mScaleMinor += line;
        }
        else if (counter == 10)
            counter = 1;
        f += step;
    }

    ClearScaleTextList();
    const struct
    {
        const char* text;
        double hz;
    } labels[] = {{"50", 50},   {"100", 100}, {"200", 200}, {"500", 500},
                  {"1k", 1000}, {"2k", 2000}, {"5k", 5000}, {"10k", 10000}};
    for (const auto& label : labels)
    {
        // Same mapping as for the grid lines, but the fraction is kept because text needs no pixel
        // alignment.
        const float x =
            static_cast<float>(w) * static_cast<float>(FreqToUWORD(label.hz) - fmin) / static_cast<float>(span);
        AddScaleText(QString::fromLatin1(label.text), QPointF(x, h - mXScaleMargin / 2.0f));
    }

    const float pixelsPerDB = static_cast<float>(mAxes.GetPixelsPerDB());
    const int gains[] = {20, 12, 6, 0, -6, -12, -20};
    for (int index = 0; index < 7; ++index)
    {
        const int gain = gains[index];
        // Distance from the top edge, where the maximum gain lies. With a maximum of 20 and 8
        // pixels per dB, 12 dB lands at 64.5.
        const float y = (static_cast<float>(mGainRangeMaximum) - gain) * pixelsPerDB + 0.5f;
        // Lines on or beyond the top and bottom edges are left out with their labels. At a maximum
        // of 20 the 20 dB line has y = 0.5, whose floor is 0, so it is skipped.
        if (std::floor(y) <= 0.0f || std::ceil(y) >= h - 1)
            continue;
        if (gain == 0)
            mScaleZero = GainLine(0, std::floor(y) + 0.5, w);
        else
            mScaleMinor += GainLine(static_cast<int>(mYScaleMargin), y + 0.5, w);
        // The last three entries are negated, so labels below zero show the bare amount: -6 is
        // written as 6.
        AddScaleText(QString::number(index < 4 ? gain : -gain), QPointF(mYScaleMargin / 2.0f, y));
    }
    mScaleChanged = true;
}
