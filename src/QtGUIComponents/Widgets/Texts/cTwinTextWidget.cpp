/*
 * Shows interpreted values as a pair of texts and, for the hover, places and fades that pair. An
 * interpreter's text signals are connected to the two displays. A hover update runs in two stages:
 * SetCCValue stores the anchor and passes the word to the interpreter, then a queued UpdateWidth
 * sizes the widget from its texts, places it and may start the fade. The fade-in and the
 * single-shot hold timer start together, and the timer's end starts the fade-out.
 */
#include "QtGUIComponents/Widgets/Texts/cTwinTextWidget.h"

#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Texts/cTwinTextLayout.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPropertyAnimation>
#include <QTimer>

#include <algorithm>

// ---- twin text

cTwinTextWidget::cTwinTextWidget(QWidget* parent)
    : QWidget(parent)
{
}

cTwinTextWidget::cTwinTextWidget(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, QWidget* parent)
    : QWidget(parent)
{
    Init(valueStyle, unitsStyle);
}

// Second step after the parent-only constructor. Call it once: QWidget does not replace a layout
// it already has.
void cTwinTextWidget::Init(const sFontStyle& valueStyle, const sFontStyle& unitsStyle)
{
    mValueTextDisplay = new cTextDisplay(QString(), valueStyle, this);
    mUnitsTextDisplay = new cTextDisplay(QString(), unitsStyle, this);
    auto* layout = new cTwinTextLayout(this);
    layout->SetTextDisplays(mValueTextDisplay, mUnitsTextDisplay, cUIUtility::eCentre);
    setLayout(layout);
    cUIUtility::SetTransparent(this);
}

void cTwinTextWidget::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    // Init makes both displays together, so testing one covers both; before Init the call does
    // nothing.
    if (mValueTextDisplay == nullptr)
        return;
    connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, mValueTextDisplay, &cTextDisplay::TextChanged);
    connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, mUnitsTextDisplay, &cTextDisplay::TextChanged);
    // Comes after both connections, since a text emitted earlier would not reach the displays.
    interpreter->Broadcast();
}

void cTwinTextWidget::ConnectToExternalControlState(cUserControl* control)
{
    if (mValueTextDisplay == nullptr)
        return;
    // The unique connection type keeps a repeated call with the same control from delivering each
    // change twice.
    connect(control, &cUserControl::DisplayAsConnected, mValueTextDisplay, &cTextDisplay::SetActive,
            Qt::UniqueConnection);
    connect(control, &cUserControl::DisplayAsConnected, mUnitsTextDisplay, &cTextDisplay::SetActive,
            Qt::UniqueConnection);
}

void cTwinTextWidget::SetBackground(QColor colour)
{
    if (mValueTextDisplay == nullptr)
        return;
    mValueTextDisplay->SetBackground(colour);
    mUnitsTextDisplay->SetBackground(colour);
}

void cTwinTextWidget::mousePressEvent(QMouseEvent* event)
{
    // Other buttons give no signal. The base handler is not called, so the event stays accepted
    // and does not go on to the parent.
    if (event->button() == Qt::LeftButton)
        emit MousePressed();
}

// ---- hover

cKVCCTextHover::cKVCCTextHover(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, const cKVCCFormat* format,
                               QWidget* parent)
    : cTwinTextWidget(valueStyle, unitsStyle, parent)
    , mArea(parent)
{
    mInterpreter = new cKVCCValueInterpreterQObject(0, format, this);
    mOpacityEffect = new QGraphicsOpacityEffect(this);
    mOpacityEffect->setOpacity(0.0);
    mOpacityEffect->setEnabled(true);
    // The widget takes ownership of the effect, and the animation below drives its opacity
    // property.
    setGraphicsEffect(mOpacityEffect);
    mOpacityAnimation = new QPropertyAnimation(mOpacityEffect, "opacity", this);
    mHoldTimer = new QTimer(this);
    mHoldTimer->setSingleShot(true);
    mHoldTimer->setInterval(mHoldDuration);
    connect(mHoldTimer, &QTimer::timeout, this, &cKVCCTextHover::HideValue, Qt::QueuedConnection);
    // Needs the effect, the animation and the timer, so it follows their creation. It leaves the
    // skip flag set: the first update places the hover without fading it in.
    StopAnimation(true);
    ConnectToValueInterpreter(mInterpreter);
    // Queued, so the measuring runs from the event loop after SetCCValue has returned, when text
    // changes delivered by then count in the size hints.
    connect(this, &cKVCCTextHover::TriggerUpdateWidth, this, &cKVCCTextHover::UpdateWidth, Qt::QueuedConnection);
    // Mouse events go to the widgets beneath, so the hover does not interrupt a drag.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void cKVCCTextHover::SetCCValue(unsigned short value, int x, int y, bool above, bool showValue)
{
    // Stored before the signal because UpdateWidth reads the anchor later; if several calls come
    // before the event loop runs, their updates all use the last anchor.
    mAnchorX = x;
    mAnchorY = y;
    mAbove = above;
    mInterpreter->EmitInterpretedValue(value);
    emit TriggerUpdateWidth(showValue);
}

void cKVCCTextHover::UpdateWidth(bool ShowValue)
{
    const QSize value = mValueTextDisplay->sizeHint();
    const QSize units = mUnitsTextDisplay->sizeHint();
    // The size must be set before the placing, which works from width() and height().
    setFixedSize(value.width() + units.width(), std::max(value.height(), units.height()));
    SetLocationWithoutAnimation(mAnchorX, mAnchorY, mAbove);
    // A skip uses up one update, even one with ShowValue false; size and position have been
    // brought up to date by then.
    if (mSkipNextAnimation)
    {
        mSkipNextAnimation = false;
        return;
    }
    if (mVisualsEnabled && ShowValue)
        AnimateValueText();
}

// Centres the hover on x and puts its bottom edge (above) or its top edge at y, then pushes it
// back inside the area. In an area 200 wide, a hover 40 wide at x = 190 would start at 170 and
// reach the edge, so it moves to 200 - 40 - 1 = 159.
void cKVCCTextHover::SetLocationWithoutAnimation(int x, int y, bool above)
{
    mAnchorX = x;
    mAnchorY = y;
    mAbove = above;
    const int w = width();
    const int h = height();
    const int areaWidth = mArea != nullptr ? mArea->width() : w;
    const int areaHeight = mArea != nullptr ? mArea->height() : h;
    int left = x - w / 2;
    if (left < 0)
        left = 0;
    else if (left + w >= areaWidth)
        left = areaWidth - w - 1;
    int top = above ? y - h : y;
    if (top < 0)
        top = 0;
    else if (top + h >= areaHeight)
        top = areaHeight - h - 1;
    move(left, top);
}

// Does not test mVisualsEnabled: UpdateWidth does that, and a direct call fades in regardless.
void cKVCCTextHover::AnimateValueText()
{
    mSkipNextAnimation = false;
    mOpacityAnimation->stop();
    mOpacityAnimation->setDuration(mFadeInDuration);
    // Starting from the present opacity lets a new value arriving during a fade continue without a
    // jump.
    mOpacityAnimation->setStartValue(mOpacityEffect->opacity());
    mOpacityAnimation->setEndValue(1.0);
    mOpacityAnimation->start();
    // Restarts a running hold. The hold counts from the start of the fade-in: with 500 and 2000 ms
    // the text stands at full opacity for about 1500 ms.
    mHoldTimer->start();
}

void cKVCCTextHover::HideValue()
{
    mOpacityAnimation->stop();
    mOpacityAnimation->setDuration(mFadeOutDuration);
    // Assumes that the fade-in has ended, as it has with a hold longer than the fade-in.
    mOpacityAnimation->setStartValue(1.0);
    mOpacityAnimation->setEndValue(0.0);
    mOpacityAnimation->start();
}

void cKVCCTextHover::StopAnimation(bool skipNext)
{
    mHoldTimer->stop();
    mOpacityAnimation->stop();
    // Hides through a 1 ms animation, so the opacity still changes by way of the animation object.
    mOpacityAnimation->setDuration(1);
    mOpacityAnimation->setStartValue(mOpacityEffect->opacity());
    mOpacityAnimation->setEndValue(0.0);
    mOpacityAnimation->start();
    // With skipNext false the flag keeps its value, so a skip already asked for stays pending.
    if (skipNext)
        mSkipNextAnimation = true;
}

// Times are in milliseconds. The fade times are read when a fade starts, so a running fade keeps
// its own.
void cKVCCTextHover::SetDurations(int fadeIn, int hold, int fadeOut)
{
    mFadeInDuration = fadeIn;
    mHoldDuration = hold;
    mFadeOutDuration = fadeOut;
    mHoldTimer->setInterval(hold);
}

void cKVCCTextHover::EnableVisuals(bool enable)
{
    // Enabling shows nothing by itself; the next update with ShowValue true does. Disabling also
    // stops the hold timer and hides the text.
    mVisualsEnabled = enable;
    if (!enable)
        StopAnimation(false);
}

// ---- widget with value

cWidgetWithValue::cWidgetWithValue(QWidget* parent)
    : QWidget(parent)
{
}

cWidgetWithValue::cWidgetWithValue(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& style,
                                   int spacing, eLabelAlignment alignment, QWidget* parent)
    : QWidget(parent)
{
    Init(component, interpreter, style, style, spacing, alignment);
}

cWidgetWithValue::cWidgetWithValue(QWidget* component, cValueInterpreterQObject* interpreter,
                                   const sFontStyle& valueStyle, const sFontStyle& unitsStyle, int spacing,
                                   eLabelAlignment alignment, QWidget* parent)
    : QWidget(parent)
{
    Init(component, interpreter, valueStyle, unitsStyle, spacing, alignment);
}

void cWidgetWithValue::Init(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& style,
                            int spacing, eLabelAlignment alignment)
{
    Init(component, interpreter, style, style, spacing, alignment);
}

void cWidgetWithValue::Init(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& valueStyle,
                            const sFontStyle& unitsStyle, int spacing, eLabelAlignment alignment)
{
    mTwinTextWidget = new cTwinTextWidget(valueStyle, unitsStyle, this);
    auto* layout = new cLabeledComponentLayout(spacing, alignment, this);
    layout->SetLabel(mTwinTextWidget);
    layout->SetComponent(component);
    setLayout(layout);
    // A null interpreter leaves the readout empty; one can be connected later through
    // GetTwinTextWidget.
    if (interpreter != nullptr)
        mTwinTextWidget->ConnectToValueInterpreter(interpreter);
}

void cWidgetWithValue::SetTwinTextBackground(QColor colour)
{
    if (mTwinTextWidget != nullptr)
        mTwinTextWidget->SetBackground(colour);
}
