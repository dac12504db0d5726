/*
 * Drives a value display that floats over a graph and comes and goes by opacity alone. A driver
 * wrapper feeds the label through its value interpreter, while Show, Hide and HideAtOnce share one
 * animation on the label's opacity effect and stop it before giving it new values. Show also
 * starts the single-shot timer whose timeout calls Hide, so a further call within the two seconds
 * keeps the label up.
 */
#include "ZEMQtGUIComponents/EQViews/FadingValueLabel.h"

#include "QtGUIComponents/KVNetDrivers/cUserControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "ZEMQtGUIComponents/Controls/cCompactValueWidget.h"

#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>

namespace FadingLabels
{
// The labels' ranges: 20 Hz to 20 kHz, and -15 to +15 dB as gain words.
constexpr UWORD cLowestFrequency = 10699;
constexpr UWORD cHighestFrequency = 56622;
constexpr UWORD cLowestGain = 0x7100;
constexpr UWORD cHighestGain = 0x8F00;
} // namespace FadingLabels

cFadingValueLabel::cFadingValueLabel(QWidget* graph, eKind kind, const char* name, int margin,
                                     const sFontStyle& valueStyle, const sFontStyle& unitsStyle,
                                     cExternalControllerManagerBase* controllers)
    : QObject(graph)
{
    using namespace FadingLabels;
    const bool frequency = kind == eFrequency;
    mFormat = frequency
                  ? std::make_unique<cKVCCFormat>(cKVCCFormat::FREQ_HZ_COMPACT, cKVCCFormat::NO_DECIMAL_PLACES, true)
                  : std::make_unique<cKVCCFormat>(cKVCCFormat::GAIN_OFFSET_DB, cKVCCFormat::ONE_DECIMAL_PLACE, true);
    mLabel = new cCompactValueWidget(graph, margin);
    mLabel->Init(valueStyle, unitsStyle, cValueWidgetBase::NO_BACKGROUND_BOX, nullptr);
    // An opacity of 0 leaves the widget visible to Qt, so without this attribute the faded-out
    // label would still take presses meant for the graph under it.
    mLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    mWrapper = new cUserControlDriverWrapper(mFormat.get(), mLabel, name, frequency ? cLowestFrequency : cLowestGain,
                                             frequency ? cHighestFrequency : cHighestGain, false, controllers,
                                             cUserControl::ABSOLUTE);
    mLabel->ConnectToValueInterpreter(mWrapper->GetValueInterpreter());
    mEffect = new QGraphicsOpacityEffect(mLabel);
    mEffect->setOpacity(0.0);
    mEffect->setEnabled(true);
    mLabel->setGraphicsEffect(mEffect);
    mAnimation = new QPropertyAnimation(mEffect, "opacity", this);
    mHideTimer = new QTimer(this);
    mHideTimer->setSingleShot(true);
    mHideTimer->setInterval(cShownMs);
    connect(mHideTimer, &QTimer::timeout, this, &cFadingValueLabel::Hide, Qt::QueuedConnection);
}

cFadingValueLabel::~cFadingValueLabel()
{
    // The label and its wrapper go with the graph; the animation first.
    mAnimation->stop();
}

void cFadingValueLabel::Link(const ParameterLink::sAddress& source)
{
    mWrapper->Link(source, 0, false);
}

double cFadingValueLabel::Opacity() const
{
    return mEffect->opacity();
}

void cFadingValueLabel::Show()
{
    // start() does nothing on a running animation, so it is stopped first. Starting from the
    // present opacity avoids a jump: called at 0.4 during a fade-out, the label climbs from 0.4 to
    // 1.
    mAnimation->stop();
    mAnimation->setDuration(cFadeInMs);
    mAnimation->setStartValue(mEffect->opacity());
    mAnimation->setEndValue(1.0);
    mAnimation->start();
    // Starting a running timer restarts it, so the 2000 ms count from the latest call; the fade-in
    // takes the first 500 of them.
    mHideTimer->start();
}

void cFadingValueLabel::Hide()
{
    mAnimation->stop();
    mAnimation->setDuration(cFadeOutMs);
    mAnimation->setStartValue(1.0);
    mAnimation->setEndValue(0.0);
    mAnimation->start();
}

void cFadingValueLabel::HideAtOnce()
{
    mHideTimer->stop();
    mAnimation->stop();
    // One millisecond keeps to the same animation; the opacity reaches 0 from the event loop, not
    // before this call returns.
    mAnimation->setDuration(1);
    mAnimation->setStartValue(mEffect->opacity());
    mAnimation->setEndValue(0.0);
    mAnimation->start();
}
