/*
 * Draws one equaliser band as a filled response curve with a frequency and a gain label, and
 * connects it to the network through a driver object. Messages reach the driver, which caches each
 * value and passes it to the widget's setters; these store it in the band under its locks, then
 * ask for a new curve or repaint. Queued signals move the labels on the widget's own thread, and
 * the curve is calculated when it is painted. In the other direction, the driver's tick compares
 * band and cache and tells subscribers about differences. Init has to run before Link and before
 * anything that uses the band or labels.
 */
#include "ZEMQtGUIComponents/EQViews/SinglePEQWidget.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Controls/cCompactValueWidget.h"
#include "ZEMQtGUIComponents/EQViews/FadingValueLabel.h"

#include <QEvent>
#include <QPainter>

#include <string>

namespace SinglePEQ
{
struct sMode
{
    int mMode;
    UBYTE mBandIndex;
    QRgb mColour;
    // Has to match the length of the array mTypes points to; it is not used when mTypes is null.
    UBYTE mTypeCount;
    const UBYTE* mTypes; // null: the band's own list
    UWORD mMinimum;
    UWORD mMaximum;
};
const UBYTE cLowTypes[3] = {ePEQLowShelf, ePEQBell, ePEQHighPass};
const UBYTE cHighTypes[3] = {ePEQHighShelf, ePEQBell, ePEQLowPass};
const sMode cModes[] = {
    {cSinglePEQWidget::eLowMidBand, 1, qRgb(50, 190, 190), 0, nullptr, 14420, 36707},
    {cSinglePEQWidget::eHighMidBand, 2, qRgb(50, 100, 190), 0, nullptr, 32098, 54709},
    {cSinglePEQWidget::eHighBand, 3, qRgb(250, 60, 60), 3, cHighTypes, 41314, 56622},
};
// Kept out of the table because it is also the fallback: ModeOf returns it for any mode the table
// does not list.
const sMode cLowBand = {cSinglePEQWidget::eLowBand, 0, qRgb(192, 70, 255), 3, cLowTypes, 10699, 26007};

const sMode& ModeOf(int mode)
{
    for (const sMode& m : cModes)
        if (m.mMode == mode)
            return m;
    return cLowBand;
}

// The band's curve range, +-15 dB; the graph's gain axis, +-20 dB.
constexpr GAIN cBandGainLimit = 3840;
// In whole dB, unlike the band limit above, which counts 1/256 dB: 3840 / 256 = 15.
constexpr signed char cGraphGainLimit = 20;
constexpr int cChannelChangeMs = 200;

const QColor cBackground(0, 0, 0, 225);
const QColor cBypassedFill(82, 87, 92, 150);
const QColor cBypassedOutline(82, 87, 92, 255);

void RegisterTypes()
{
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<GAIN>("GAIN");
    qRegisterMetaType<UBYTE>("UBYTE");
}

bool TypeHasGain(UBYTE type)
{
    return type != ePEQLowPass && type != ePEQHighPass;
}
} // namespace SinglePEQ

cSinglePEQWidget::cSinglePEQWidget(iUIChannels* channels, cExternalControllerManagerBase* controllers, QWidget* parent)
    : cParametricWidgetBase(parent)
    , mChannels(channels)
    , mControllers(controllers)
{
    SinglePEQ::RegisterTypes();
    // The running timer is itself the inhibited state: the placement slots test isActive() and
    // show no label until it has run out.
    mChannelChangeTimer.setSingleShot(true);
    mChannelChangeTimer.setInterval(SinglePEQ::cChannelChangeMs);
}

cSinglePEQWidget::~cSinglePEQWidget()
{
    // The driver goes before the band, because its messages and its tick reach the band through
    // this widget. The lock is the one Init holds while it creates the driver.
    cSyscallPollLocker lock;
    delete mDriver;
    mDriver = nullptr;
    delete mBand;
    mBand = nullptr;
}

void cSinglePEQWidget::Init(const char* name, ePEQModes mode, bool fullRange)
{
    using namespace SinglePEQ;
    if (mSetUp)
    {
        KV_ERR("Trying to setup %s on a previously set up cSinglePEQWidget!", name);
        return;
    }
    mMode = mode;
    mGraph->SetGainRange(-cGraphGainLimit, cGraphGainLimit);
    InitPEQBand();
    setDisabled(true);
    const sMode& m = ModeOf(mode);
    mBand->SetColour(QColor(m.mColour));
    if (m.mTypes)
        mBand->SetAvailableEQTypes(m.mTypeCount, m.mTypes);
    mBandIndex = m.mBandIndex;
    // The full range replaces the mode's frequency limits only; colour, types and band index still
    // come from the mode.
    const UWORD minimum = fullRange ? cFullRangeMinimum : m.mMinimum;
    const UWORD maximum = fullRange ? cFullRangeMaximum : m.mMaximum;
    mBand->SetRange(minimum, maximum, -cBandGainLimit, cBandGainLimit);
    // The graph's axis gets the same limits as the band, so the band's lowest and highest
    // frequency fall on the ends of the axis.
    mGraph->SetFreqRange(minimum, maximum);
    InitBasedOnSize();
    connect(this, &cSinglePEQWidget::BypassSignal, this, &cSinglePEQWidget::BypassEvent, Qt::QueuedConnection);
    connect(this, &cSinglePEQWidget::EQTypeChanged, this, &cSinglePEQWidget::UpdateEQType, Qt::QueuedConnection);
    {
        cSyscallPollLocker lock;
        // The driver copies the band's values and range in its constructor, and ReSend sends those
        // copies. The band therefore has to have its range by now.
        mDriver = new cSinglePEQWidgetDriver(name, this);
        mSetUp = true;
        mDriver->ReSend();
    }
    // The queued slots test only mSetUp before they use the labels, so the labels have to be
    // created before control returns to the event loop.
    CreateLabels(name);
    mShowValuesOnChannelChange = false;
    if (mChannels)
        connect(mChannels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this,
                &cSinglePEQWidget::ChangeChannel);
    // Holds the labels back for the first 200 ms, while initial values arrive. It needs the
    // labels, so it comes after CreateLabels.
    ChangeChannel(nullptr);
}

void cSinglePEQWidget::CreateLabels(const char* name)
{
    const cFontManager* fonts = cFontManager::Instance();
    const std::string base(name);
    cExternalControllerManagerBase* controllers = mControllers;
    mFrequencyLabel = new cFadingValueLabel(this, cFadingValueLabel::eFrequency, (base + "_Freq_Value").c_str(), 0,
                                            fonts->mWhite12, fonts->mWhite10, controllers);
    mGainLabel = new cFadingValueLabel(this, cFadingValueLabel::eGain, (base + "_Gain_Value").c_str(), 0,
                                       fonts->mWhite12, fonts->mWhite10, controllers);
    // A label is placed again for two reasons: its content, and with it its minimum size, has
    // changed, or the band's value has. The overload without arguments serves the first and takes
    // the value from the band.
    connect(mFrequencyLabel->Label(), &cCompactValueWidget::ContentChanged, this,
            qOverload<>(&cSinglePEQWidget::UpdateFrequencyPosition), Qt::QueuedConnection);
    connect(this, &cSinglePEQWidget::FrequencyChanged, this,
            qOverload<UWORD>(&cSinglePEQWidget::UpdateFrequencyPosition), Qt::QueuedConnection);
    connect(mGainLabel->Label(), &cCompactValueWidget::ContentChanged, this,
            qOverload<>(&cSinglePEQWidget::UpdateGainPosition), Qt::QueuedConnection);
    connect(this, &cSinglePEQWidget::GainChanged, this, qOverload<GAIN>(&cSinglePEQWidget::UpdateGainPosition),
            Qt::QueuedConnection);
}

void cSinglePEQWidget::Link(const ParameterLink::sAddress& frequency, const ParameterLink::sAddress& gain)
{
    // The labels are null until Init has run.
    if (!mSetUp)
    {
        KV_ERR("%s - Link() before Init()", frequency.mObject.c_str());
        return;
    }
    mFrequencyLabel->Link(frequency);
    mGainLabel->Link(gain);
}

void cSinglePEQWidget::InitPEQBand()
{
    delete mBand;
    mBand = new cPEQBand(this);
}

void cSinglePEQWidget::InitBasedOnSize()
{
    mGraph->Resize(size());
    // A resize can arrive before Init has created the band. The graph is resized first because the
    // band takes its pixel width from it.
    if (mBand)
        mBand->SetPixelWidth(mGraph.get());
}

// Stores the value, then the point's height, and only then signals, so a slot that reads the band
// back finds the new gain. The two locks are taken one after the other, never together, and both
// are released before the signal goes out.
void cSinglePEQWidget::SetGain(GAIN gain)
{
    {
        QMutexLocker locker(&mBand->mGainLock);
        mBand->StoreGain(gain);
    }
    {
        QMutexLocker locker(&mBand->mPointLock);
        mBand->StorePointY(int(GetGraphPosFromGain(gain / 256.0)));
    }
    emit GainChanged(gain);
    RequestSPlaneCalculation(mBand);
}

void cSinglePEQWidget::SetFreq(UWORD frequency)
{
    {
        QMutexLocker locker(&mBand->mFrequencyLock);
        mBand->StoreFrequency(frequency);
    }
    {
        QMutexLocker locker(&mBand->mPointLock);
        mBand->StorePointX(int(GetGraphPosFromFreq(frequency)));
    }
    emit FrequencyChanged(frequency);
    RequestSPlaneCalculation(mBand);
}

// The width changes the shape of the curve but not the band's point, so there is no point to store
// and no label to move.
void cSinglePEQWidget::SetQ(UWORD width)
{
    {
        QMutexLocker locker(&mBand->mWidthLock);
        mBand->StoreWidth(width);
    }
    RequestSPlaneCalculation(mBand);
}

void cSinglePEQWidget::SetEQType(UBYTE type)
{
    mBand->SetEQType(type);
    emit EQTypeChanged();
}

// Bypass changes only the colours chosen while painting, so a repaint is enough and the curve is
// not calculated again.
void cSinglePEQWidget::SetBandBypass(UBYTE bypass)
{
    mBand->SetBandBypass(bypass);
    cDrawingUtility::Update(this);
}

void cSinglePEQWidget::SetBypass(bool bypass)
{
    mEQBypass = bypass;
    // The repaint goes through a queued signal to BypassEvent, so it runs on the widget's own
    // thread whichever thread calls this.
    emit BypassSignal();
}

// This getter and those after it, up to GetFreqRangeMax, return 0 as long as Init has not created
// the band.
GAIN cSinglePEQWidget::GetGraphGain() const
{
    return mBand ? mBand->Gain() : 0;
}

UWORD cSinglePEQWidget::GetGraphFreq() const
{
    return mBand ? mBand->Frequency() : 0;
}

UWORD cSinglePEQWidget::GetGraphQ() const
{
    return mBand ? mBand->Width() : 0;
}

UBYTE cSinglePEQWidget::GetEQType() const
{
    return mBand ? mBand->EQType() : 0;
}

UBYTE cSinglePEQWidget::GetBandBypass() const
{
    return mBand ? mBand->BandBypass() : 0;
}

UWORD cSinglePEQWidget::GetFreqRangeMin() const
{
    return mBand ? mBand->MinimumFrequency() : 0;
}

UWORD cSinglePEQWidget::GetFreqRangeMax() const
{
    return mBand ? mBand->MaximumFrequency() : 0;
}

void cSinglePEQWidget::SetFreqRange(UWORD minimum, UWORD maximum)
{
    if (!mBand)
        return;
    // An empty range would divide by zero placing every column.
    if (maximum <= minimum)
    {
        KV_ERR("%s - frequency range %u to %u refused", qPrintable(objectName()), minimum, maximum);
        return;
    }
    // Graph and band have to change together. The frequency itself stays the same but falls on
    // another pixel, so the range coordinates and the point's x are worked out again.
    mGraph->SetFreqRange(minimum, maximum);
    mBand->SetFreqRange(minimum, maximum);
    mBand->SetRangeCoords();
    {
        QMutexLocker locker(&mBand->mPointLock);
        mBand->StorePointX(int(GetGraphPosFromFreq(mBand->Frequency())));
    }
    RequestSPlaneCalculation(mBand);
    // The values have not changed; the signals only make the labels follow the new axis. As the
    // values equal the last ones seen, the labels move without being shown.
    emit FrequencyChanged(mBand->Frequency());
    emit GainChanged(mBand->Gain());
}

void cSinglePEQWidget::BypassEvent()
{
    cDrawingUtility::Update(this);
}

void cSinglePEQWidget::ChangeChannel(cChannel*)
{
    if (!mSetUp)
        return;
    if (mShowValuesOnChannelChange)
    {
        ShowFrequencyValue();
        ShowGainValue();
        return;
    }
    mGainLabel->HideAtOnce();
    mFrequencyLabel->HideAtOnce();
    // A further change while the timer runs starts the 200 ms again.
    mChannelChangeTimer.start();
}

void cSinglePEQWidget::UpdateFrequencyPosition()
{
    if (mBand)
        UpdateFrequencyPosition(mBand->Frequency());
}

void cSinglePEQWidget::UpdateGainPosition()
{
    if (mBand)
        UpdateGainPosition(mBand->Gain());
}

void cSinglePEQWidget::UpdateFrequencyPosition(UWORD frequency)
{
    if (!mSetUp)
        return;
    cCompactValueWidget* label = mFrequencyLabel->Label();
    const QSize size = label->minimumSize();
    const int w = size.width();
    const int h = size.height();
    const int x = int(GetGraphPosFromFreq(frequency));
    const int y0 = int(mGraph->YOrigin());
    // Here the label has no margin, so its last column is left + w - 1. With w = 41 and x = 200 it
    // spans 180 to 220; in a widget 300 wide, the rightmost place is 257 to 297.
    int left = x - (w - 1) / 2;
    if (left <= 1)
        left = 2;
    else if (left + w - 1 > width() - 3)
        left = width() - 3 - (w - 1);
    const bool below = SinglePEQ::TypeHasGain(mBand->EQType()) && mGainSide > 0;
    // The label touches the zero line. With y0 = 100 and h = 16 it covers rows 85 to 100 above the
    // line, or 100 to 115 below it.
    const int top = below ? y0 : y0 - h + 1;
    label->setGeometry(left, top, w, h);
    if (frequency != mLastFrequency)
    {
        // Stored first: placing the gain label may place this one again.
        mLastFrequency = frequency;
        UpdateGainPosition(mBand->Gain());
        if (!mChannelChangeTimer.isActive())
            ShowFrequencyValue();
    }
}

void cSinglePEQWidget::UpdateGainPosition(GAIN gain)
{
    if (!mSetUp)
        return;
    cCompactValueWidget* label = mGainLabel->Label();
    const QSize size = label->minimumSize();
    const int w = size.width();
    const int h = size.height();
    const double dB = gain / 256.0;
    // The height comes from the argument, the horizontal place from the band's current frequency,
    // so the label follows its point in both directions.
    const int y = int(GetGraphPosFromGain(dB));
    const int x = int(GetGraphPosFromFreq(mBand->Frequency()));
    int left = x - (w - 1) / 2;
    int top = dB > 0 ? y - h + 1 : y;
    if (top <= 0)
        top = 1;
    else if (top + h - 1 >= height() - 1)
        top = height() - 2 - (h - 1);
    if (left <= 3)
        left = 4;
    else if (left + w - 1 > width() - 5)
        left = width() - 5 - (w - 1);
    label->setGeometry(left, top, w, h);
    if (gain != mLastGain)
    {
        // Stored first, as placing the frequency label below can call this method again; with the
        // same gain that call then skips this block.
        mLastGain = gain;
        if (SinglePEQ::TypeHasGain(mBand->EQType()))
        {
            const int side = dB <= 0 ? -1 : 1;
            if (side != mGainSide)
            {
                // Set before the call, because UpdateFrequencyPosition reads it to choose the side
                // of the zero line.
                mGainSide = side;
                UpdateFrequencyPosition(mBand->Frequency());
            }
        }
        else
            mGainSide = 1;
        if (!mChannelChangeTimer.isActive())
            ShowGainValue();
    }
}

void cSinglePEQWidget::UpdateEQType()
{
    if (!mSetUp)
        return;
    mGainLabel->Label()->setVisible(SinglePEQ::TypeHasGain(mBand->EQType()));
    // A change between a pass filter and a type with gain can move the frequency label across the
    // zero line.
    UpdateFrequencyPosition();
}

void cSinglePEQWidget::ShowFrequencyValue()
{
    mFrequencyLabel->Show();
}

void cSinglePEQWidget::ShowGainValue()
{
    mGainLabel->Show();
}

void cSinglePEQWidget::HideFrequencyValue()
{
    mFrequencyLabel->Hide();
}

void cSinglePEQWidget::HideGainValue()
{
    mGainLabel->Hide();
}

QColor cSinglePEQWidget::BandFill() const
{
    return cDrawingUtility::TransformColour(mBand->Colour(), 0, 0, -60, 0);
}

void cSinglePEQWidget::paintEvent(QPaintEvent*)
{
    using namespace SinglePEQ;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const double s = cScreenScaling::GetScalingFactor();
    const int graphWidth = mGraph->Width();
    const int graphHeight = mGraph->Height();
    painter.setClipRect(QRectF(s, s, graphWidth - 2 * s, graphHeight - 2 * s));
    painter.fillRect(rect(), cBackground);
    if (!mSetUp || !mBand)
        return;
    // The setters only request a calculation; it is done here, so several changes between two
    // paints cost one calculation.
    if (mBand->NeedsCalculation())
        mBand->UpdateSPlaneCalculation(mGraph.get());
    // Replaces the first clip instead of narrowing it: the background reaches nearly to the edge,
    // the curve and the zero line stay five pixels inside.
    painter.setClipRect(QRect(5, 5, graphWidth - 10, graphHeight - 10));
    const std::vector<float>& pixels = mBand->ResponsePixels();
    // The stored response can differ in length from the graph's width. With 300 values and a width
    // of 280, 280 columns are drawn; with no values only the background and the zero line appear.
    const int columns = int(std::min(pixels.size(), size_t(graphWidth)));
    const float y0 = mGraph->YOrigin();
    if (columns > 0)
    {
        const QPainterPath path = ParametricDrawing::BandArea(pixels, columns, y0);
        // Either bypass, of the whole equaliser or of this band, turns the curve grey; it keeps
        // its shape.
        const bool bypassed = mEQBypass || mBand->BandBypass() != 0;
        painter.fillPath(path, bypassed ? cBypassedFill : BandFill());
        painter.strokePath(path, QPen(bypassed ? cBypassedOutline : QColor(Qt::white), 2));
    }
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(QPointF(0, y0), QPointF(graphWidth, y0));
}

void cSinglePEQWidget::resizeEvent(QResizeEvent* event)
{
    cParametricWidgetBase::resizeEvent(event);
    // The new size has to reach the graph and the band before a calculation is requested, as the
    // curve has one value per pixel column.
    InitBasedOnSize();
    if (mBand)
        RequestSPlaneCalculation(mBand);
    cDrawingUtility::Update(this);
}

void cSinglePEQWidget::changeEvent(QEvent* event)
{
    cParametricWidgetBase::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        cDrawingUtility::Update(this);
}

// ---- cSinglePEQWidgetDriver

cSinglePEQWidgetDriver::cSinglePEQWidgetDriver(const char* name, cSinglePEQWidget* widget)
    : cNetObject(name, cNumberOfParameters, true, false)
    , mWidget(widget)
    , mGain(widget->GetGraphGain())
    , mFrequency(widget->GetGraphFreq())
    , mWidth(widget->GetGraphQ())
    , mType(widget->GetEQType())
    , mBandBypass(widget->GetBandBypass())
    , mRangeMinimum(widget->GetFreqRangeMin())
    , mRangeMaximum(widget->GetFreqRangeMax())
{
    widget->setObjectName(QString::fromUtf8(name));
}

cSinglePEQWidgetDriver::~cSinglePEQWidgetDriver()
{
    // Done here because in the base destructor calls to EntrypointMessage and ActionTick would no
    // longer reach this class.
    Unregister();
}

// Each value is applied only if the reader reports the message complete; otherwise cache and
// widget keep what they had. The cache is written before the widget is called, so the next tick
// finds no difference and does not send a received value out again.
void cSinglePEQWidgetDriver::EntrypointMessage(cKVNetMessage& message)
{
    cKVNetReader reader(message);
    switch (message.mMethod)
    {
    case cBypassMethod:
    {
        const UBYTE bypass = reader.Byte();
        if (reader.Complete("single PEQ bypass"))
            mWidget->SetBypass(bypass != 0);
        break;
    }
    case cGainMethod:
    {
        const UWORD word = reader.Word();
        if (!reader.Complete("single PEQ gain"))
            return;
        mGain = UWORDToGain(word);
        mWidget->SetGain(mGain);
        break;
    }
    case cFrequencyMethod:
    {
        const UWORD word = reader.Word();
        if (!reader.Complete("single PEQ frequency"))
            return;
        mFrequency = word;
        mWidget->SetFreq(word);
        break;
    }
    case cWidthMethod:
    {
        const UWORD word = reader.Word();
        if (!reader.Complete("single PEQ width"))
            return;
        mWidth = word;
        mWidget->SetQ(word);
        break;
    }
    case cTypeMethod:
    {
        const UBYTE type = reader.Byte();
        if (!reader.Complete("single PEQ EQ type"))
            return;
        mType = type;
        mWidget->SetEQType(type);
        break;
    }
    case cConstantQMethod:
        KV_ERR("PEQ Graph Driver ConstQ. Handling NYI");
        break;
    case cBandBypassMethod:
    {
        const UBYTE bypass = reader.Byte();
        if (!reader.Complete("single PEQ band bypass"))
            return;
        mBandBypass = bypass;
        mWidget->SetBandBypass(bypass);
        break;
    }
    case cFrequencyRangeMethod:
    {
        const UWORD minimum = reader.Word();
        const UWORD maximum = reader.Word();
        if (!reader.Complete("single PEQ frequency range"))
            return;
        // The graph's tables are the GUI thread's; the cache stays.
        cSinglePEQWidget* widget = mWidget;
        // The call captures the widget and not the driver, and Qt drops it if the widget is
        // destroyed before it runs. An empty or reversed range is refused there, in SetFreqRange.
        QMetaObject::invokeMethod(
            widget, [widget, minimum, maximum] { widget->SetFreqRange(minimum, maximum); }, Qt::QueuedConnection);
        break;
    }
    case cQRangesMethod:
        KV_ERR("PEQ Graph Driver QRanges. Handling NYI");
        break;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

// Reports values that changed in the widget without a message to this driver. Each is cached
// before it is sent, so one change is reported once.
void cSinglePEQWidgetDriver::ActionTick()
{
    const GAIN gain = mWidget->GetGraphGain();
    if (gain != mGain)
    {
        mGain = gain;
        InformSubscribersUWORD(cGainMethod, GainToUWORD(gain));
    }
    const UWORD frequency = mWidget->GetGraphFreq();
    if (frequency != mFrequency)
    {
        mFrequency = frequency;
        InformSubscribersUWORD(cFrequencyMethod, frequency);
    }
    const UWORD width = mWidget->GetGraphQ();
    if (width != mWidth)
    {
        mWidth = width;
        InformSubscribersUWORD(cWidthMethod, width);
    }
    const UBYTE type = mWidget->GetEQType();
    if (type != mType)
    {
        mType = type;
        InformSubscribersUBYTE(cTypeMethod, type);
    }
    const UBYTE bypass = mWidget->GetBandBypass();
    if (bypass != mBandBypass)
    {
        mBandBypass = bypass;
        InformSubscribersUBYTE(cBandBypassMethod, bypass);
    }
}

// Sends from the cache, whether or not anything has changed, and does not read the widget.
void cSinglePEQWidgetDriver::ReSend()
{
    InformSubscribersUWORD(cGainMethod, GainToUWORD(mGain));
    InformSubscribersUWORD(cFrequencyMethod, mFrequency);
    InformSubscribersUWORD(cWidthMethod, mWidth);
    SendFreqRange();
}

void cSinglePEQWidgetDriver::SendFreqRange()
{
    // High byte first, minimum before maximum, the order in which EntrypointMessage reads them. A
    // minimum of 14420 goes out as 56, 84, since 56 * 256 + 84 = 14420.
    InformSubscribersBytes(cFrequencyRangeMethod, {UBYTE(mRangeMinimum >> 8), UBYTE(mRangeMinimum),
                                                   UBYTE(mRangeMaximum >> 8), UBYTE(mRangeMaximum)});
}
