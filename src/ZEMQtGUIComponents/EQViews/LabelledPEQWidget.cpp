/*
 * Places a frequency label and a gain label at each band's point on a multi-band equaliser graph
 * and shows them when a value changes. Signals from the graph and from the labels reach the band's
 * pair as queued slots, which work out the label's rectangle and compare the value with the last
 * one seen to decide whether to show it. The two placements call each other, because the frequency
 * label's side of the zero line follows the sign of the gain. A channel change inhibits the pairs
 * briefly, so new values move labels silently. InitLabelled creates the pairs, so it has to run
 * before Link.
 */
#include "ZEMQtGUIComponents/EQViews/LabelledPEQWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"
#include "ZEMQtGUIComponents/Controls/cCompactValueWidget.h"
#include "ZEMQtGUIComponents/EQViews/FadingValueLabel.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"

#include <QEvent>
#include <QPainter>

#include <string>

namespace LabelledPEQ
{
// The project style of the scale: 8 point bold in (180, 180, 180).
constexpr int cScaleStyle = 113;
// The selector's per-band frequency and gain, five parameters apart.
constexpr UWORD cFirstFrequencyMethod = 4138;
constexpr UWORD cFirstGainMethod = 4139;
// Band 2, for instance, has its frequency at 4138 + 5 * 2 = 4148 and its gain at 4149.
constexpr int cMethodsPerBand = 5;
constexpr int cLabelMargin = 2;

// For the two pass filters the gain label is hidden and the frequency label stays above the zero
// line, whatever gain the band still holds.
bool TypeHasGain(UBYTE type)
{
    return type != ePEQLowPass && type != ePEQHighPass;
}

} // namespace LabelledPEQ

// ---- cGainFreqValueWidgetPair

cGainFreqValueWidgetPair::cGainFreqValueWidgetPair(int band, cLabelledPEQWidget* graph)
    : QObject(graph)
    , mGraph(graph)
    , mBand(band)
{
    // The slot uses the gain label, which does not exist yet. Queued delivery waits for the event
    // loop, and by then CreateLabels has run, since the graph calls it straight after this
    // constructor.
    connect(graph, &cParametricWidget::EQTypeChanged, this, qOverload<UBYTE>(&cGainFreqValueWidgetPair::UpdateEQType),
            Qt::QueuedConnection);
}

cGainFreqValueWidgetPair::~cGainFreqValueWidgetPair()
{
    // The labels draw with this pair's colour: they go first.
    for (cFadingValueLabel* label : {mFrequencyLabel, mGainLabel})
        if (label)
        {
            // The inner widget is reached through its wrapper, so it has to be deleted before the
            // wrapper. Both pointers are null if CreateLabels never ran.
            delete label->Label();
            delete label;
        }
}

void cGainFreqValueWidgetPair::CreateLabels(const char* name)
{
    // The colour lives as long as the labels that draw with it.
    const cPEQBand* band = mGraph->Band(mBand);
    // A factor below 100 darkens: a colour with HSV value 250 comes out at 200. Without a band the
    // labels are white.
    mColour = band ? band->Colour().lighter(80) : QColor(Qt::white);
    cFontManager* fonts = cFontManager::Instance();
    mValueStyle = sFontStyle(&fonts->mScaledFont12, &mColour);
    mUnitsStyle = sFontStyle(&fonts->mScaledFont10, &mColour);
    const std::string base(name);
    const std::string index = " " + std::to_string(mBand);
    cExternalControllerManagerBase* controllers = mGraph->GetControllers();
    mFrequencyLabel =
        new cFadingValueLabel(mGraph, cFadingValueLabel::eFrequency, (base + "_Freq_Value" + index).c_str(),
                              LabelledPEQ::cLabelMargin, mValueStyle, mUnitsStyle, controllers);
    mGainLabel = new cFadingValueLabel(mGraph, cFadingValueLabel::eGain, (base + "_Gain_Value" + index).c_str(),
                                       LabelledPEQ::cLabelMargin, mValueStyle, mUnitsStyle, controllers);
    // New text can change the label's minimum size, and the rectangle is built from that size, so
    // the label is placed again even when its band has not moved.
    connect(mFrequencyLabel->Label(), &cCompactValueWidget::ContentChanged, this,
            qOverload<>(&cGainFreqValueWidgetPair::UpdateFrequencyPosition), Qt::QueuedConnection);
    connect(mGraph, &cParametricWidget::FrequencyChanged, this,
            qOverload<UBYTE, UWORD>(&cGainFreqValueWidgetPair::UpdateFrequencyPosition), Qt::QueuedConnection);
    connect(mGainLabel->Label(), &cCompactValueWidget::ContentChanged, this,
            qOverload<>(&cGainFreqValueWidgetPair::UpdateGainPosition), Qt::QueuedConnection);
    connect(mGraph, &cParametricWidget::GainChanged, this,
            qOverload<UBYTE, GAIN>(&cGainFreqValueWidgetPair::UpdateGainPosition), Qt::QueuedConnection);
}

void cGainFreqValueWidgetPair::Link(const sPEQBandAddresses& addresses)
{
    mFrequencyLabel->Link(addresses.mFrequency);
    mGainLabel->Link(addresses.mGain);
}

void cGainFreqValueWidgetPair::SetInhibited(bool inhibited)
{
    // The flag is set before hiding. Lifting the inhibition shows nothing by itself: a label
    // appears again only with the next changed value or an explicit show.
    mInhibited = inhibited;
    if (!inhibited)
        return;
    mGainLabel->HideAtOnce();
    mFrequencyLabel->HideAtOnce();
}

void cGainFreqValueWidgetPair::ShowFrequencyValue()
{
    mFrequencyLabel->Show();
}

void cGainFreqValueWidgetPair::ShowGainValue()
{
    mGainLabel->Show();
}

void cGainFreqValueWidgetPair::HideFrequencyValue()
{
    mFrequencyLabel->Hide();
}

void cGainFreqValueWidgetPair::HideGainValue()
{
    mGainLabel->Hide();
}

void cGainFreqValueWidgetPair::UpdateFrequencyPosition()
{
    UpdateFrequencyPosition(UBYTE(mBand), mGraph->GetGraphFreq(UBYTE(mBand)));
}

void cGainFreqValueWidgetPair::UpdateGainPosition()
{
    UpdateGainPosition(UBYTE(mBand), mGraph->GetGraphGain(UBYTE(mBand)));
}

// The place comes from the frequency the graph holds now, while the argument only serves to detect
// a change. A queued signal may carry an older value than the graph, and the label still lands on
// the current point.
void cGainFreqValueWidgetPair::UpdateFrequencyPosition(UBYTE band, UWORD frequency)
{
    if (band != mBand)
        return;
    cCompactValueWidget* label = mFrequencyLabel->Label();
    const QSize size = label->minimumSize();
    const int w = size.width();
    const int h = size.height();
    const int x = int(mGraph->GetGraphPosFromFreq(mGraph->GetGraphFreq(band)));
    const float y0 = mGraph->GetGraph()->YOrigin();
    const int width = mGraph->width();
    // The label is w + 4 wide, so its last column is left + w + 3. With w = 41 and x = 200 it
    // spans 178 to 222. In a graph 400 wide, a label too far right is moved to 353, ending at
    // column 397.
    int left = x - (w + 3) / 2;
    if (left <= 1)
        left = 2;
    else if (left + w + 3 > width - 3)
        left = width - 3 - (w + 3);
    // A positive gain lifts the curve above the zero line, so the frequency label goes below it,
    // out of the way of the gain label; otherwise it sits above.
    const bool below = LabelledPEQ::TypeHasGain(mGraph->GetEQType(band)) && mGainSide > 0;
    const int top = below ? int(y0 + 1) : int(y0 - 1) - (h + 4);
    label->setGeometry(left, top, w + 4, h + 4);
    if (frequency != mLastFrequency)
    {
        // Stored before the gain label is placed, because that call can come back here when the
        // gain changes side. The repeated frequency then no longer counts as a change and the
        // recursion ends.
        mLastFrequency = frequency;
        UpdateGainPosition(band, mGraph->GetGraphGain(band));
        if (!mInhibited)
            ShowFrequencyValue();
    }
}

void cGainFreqValueWidgetPair::UpdateGainPosition(UBYTE band, GAIN gain)
{
    if (band != mBand)
        return;
    cCompactValueWidget* label = mGainLabel->Label();
    const QSize size = label->minimumSize();
    const int w = size.width();
    const int h = size.height();
    // The gain is held in steps of 1/256 dB, so 1536 is 6 dB. The label sits above the point for a
    // positive gain and below it for zero or a negative one.
    const double dB = gain / 256.0;
    const int y = int(mGraph->GetGraphPosFromGain(dB));
    const int x = int(mGraph->GetGraphPosFromFreq(mGraph->GetGraphFreq(band)));
    const int width = mGraph->width();
    const int height = mGraph->height();
    int left = x - (w + 3) / 2;
    int top = dB > 0 ? (y - 1) - (h + 4) : y + 1;
    if (top <= 0)
        top = 1;
    else if (top + h + 4 >= height - 1)
        top = height - 2 - (h + 4);
    // The side limits are two pixels further in than those of the frequency label: column 4
    // instead of 2, and width - 5 instead of width - 3.
    if (left <= 3)
        left = 4;
    else if (left + w + 3 > width - 5)
        left = width - 5 - (w + 3);
    label->setGeometry(left, top, w + 4, h + 4);
    if (gain != mLastGain)
    {
        mLastGain = gain;
        if (LabelledPEQ::TypeHasGain(mGraph->GetEQType(band)))
        {
            const int side = dB <= 0 ? -1 : 1;
            // Only a change of sign moves the frequency label across the zero line. Going from 2
            // dB to 5 dB leaves it alone, while going from 2 dB to 0 counts as a change, as zero
            // belongs to the negative side.
            if (side != mGainSide)
            {
                mGainSide = side;
                UpdateFrequencyPosition(band, mGraph->GetGraphFreq(band));
            }
        }
        else
            mGainSide = 1;
        if (!mInhibited)
            ShowGainValue();
    }
}

void cGainFreqValueWidgetPair::UpdateEQType(UBYTE band)
{
    if (band != mBand)
        return;
    mGainLabel->Label()->setVisible(LabelledPEQ::TypeHasGain(mGraph->GetEQType(band)));
    // The side of the zero line depends on the type as well as on the gain, so the frequency label
    // is placed again.
    UpdateFrequencyPosition();
}

// ---- cLabelledPEQWidget

cLabelledPEQWidget::cLabelledPEQWidget(iUIChannels* channels, cExternalControllerManagerBase* controllers,
                                       QWidget* parent)
    : cParametricWidget(parent)
    , mChannels(channels)
    , mControllers(controllers)
{
    qRegisterMetaType<UWORD>("UWORD");
    qRegisterMetaType<GAIN>("GAIN");
    qRegisterMetaType<UBYTE>("UBYTE");
    // Style numbers start at one and the array at zero: style 113 is entry 112.
    SetFontStyle(cProjectFontManager::Instance()->mStyles[LabelledPEQ::cScaleStyle - 1]);
    SetFillSeparateCurves(true);
    DimMinorGridLines(true);
    SetUseAltFreqValues(true);
    SetAlwaysLabelAxes(true);
    HideBorder(true);
    mInhibitTimer.setSingleShot(true);
    mInhibitTimer.setInterval(cInhibitMs);
    connect(&mInhibitTimer, &QTimer::timeout, this, &cLabelledPEQWidget::InhibitTimeout);
}

cLabelledPEQWidget::~cLabelledPEQWidget()
{
    // The pairs are children of this widget and would otherwise go in the base destructor, after
    // this class's own members. A deleted child leaves its parent's list, so none is deleted
    // twice.
    qDeleteAll(mPairs);
    mPairs.clear();
}

void cLabelledPEQWidget::InitLabelled(const char* name, UBYTE, ePEQModes mode)
{
    if (IsInitialised())
    {
        KV_ERR("Trying to setup %s on a previously set up %s!", name, "cLabelledPEQWidget");
        return;
    }
    Init(name, mode, nullptr, nullptr);
    setDisabled(true);
    connect(this, &cParametricWidget::BypassSignal, this, &cParametricWidget::BypassEvent, Qt::QueuedConnection);
    CreateLabels(name);
    mShowValuesOnChannelChange = false;
    if (mChannels)
        connect(mChannels->ChannelSignals(), &cUIChannelSignals::ChannelChanged, this,
                &cLabelledPEQWidget::ChangeChannel);
    // Starts the view inhibited. A pair's last frequency begins at 0, so the first real value
    // counts as a change and would otherwise make the label appear.
    ChangeChannel(nullptr);
}

void cLabelledPEQWidget::CreateLabels(const char* name)
{
    for (int i = 0; i < NumberOfBands(); ++i)
    {
        auto* pair = new cGainFreqValueWidgetPair(i, this);
        pair->CreateLabels(name);
        mPairs.insert(i, pair);
    }
}

std::vector<sPEQBandAddresses> cLabelledPEQWidget::SelectorBands(const std::string& selector) const
{
    using namespace LabelledPEQ;
    std::vector<sPEQBandAddresses> bands;
    for (int band = 0; band < NumberOfBands(); ++band)
        bands.push_back({ParameterLink::AtMethod(selector, UWORD(cFirstFrequencyMethod + cMethodsPerBand * band)),
                         ParameterLink::AtMethod(selector, UWORD(cFirstGainMethod + cMethodsPerBand * band))});
    return bands;
}

void cLabelledPEQWidget::Link(const std::vector<sPEQBandAddresses>& bands)
{
    for (cGainFreqValueWidgetPair* pair : mPairs)
        if (pair->Band() >= 0 && size_t(pair->Band()) < bands.size())
            pair->Link(bands[size_t(pair->Band())]);
    for (cGainFreqValueWidgetPair* pair : mPairs)
    {
        // Pairs without an entry are placed too. A value equal to the last one seen only moves its
        // label.
        pair->UpdateFrequencyPosition();
        pair->UpdateGainPosition();
    }
}

void cLabelledPEQWidget::ChangeChannel(cChannel*)
{
    if (mShowValuesOnChannelChange)
    {
        for (cGainFreqValueWidgetPair* pair : mPairs)
        {
            pair->ShowFrequencyValue();
            pair->ShowGainValue();
        }
        return;
    }
    for (cGainFreqValueWidgetPair* pair : mPairs)
        pair->SetInhibited(true);
    // Starting a running timer restarts it: with channel changes at 0 and 150 ms, the labels stay
    // inhibited until 350 ms.
    mInhibitTimer.start();
}

void cLabelledPEQWidget::InhibitTimeout()
{
    for (cGainFreqValueWidgetPair* pair : mPairs)
        pair->SetInhibited(false);
}

void cLabelledPEQWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    // The scale is painted first so that the band areas lie over it.
    PaintScale(painter);
    PaintPEQBandsOnly(painter);
}

void cLabelledPEQWidget::resizeEvent(QResizeEvent* event)
{
    cParametricWidget::resizeEvent(event);
}

void cLabelledPEQWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
    {
        // Only a repaint: the scale stays.
        cParametricWidgetBase::changeEvent(event);
        cDrawingUtility::Update(this);
        return;
    }
    cParametricWidget::changeEvent(event);
}
