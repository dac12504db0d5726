/*
 * Builds three widgets on one pair of text displays. cTwinTextWidget owns the pair and binds it to
 * an interpreter or a control's state; cKVCCTextHover derives from it and adds its own
 * interpreter, an opacity animation and a hold timer; cWidgetWithValue contains one and lays it
 * out with a component. Those made with the parent-only constructor need Init before they show
 * anything.
 */
#pragma once

// Value and units texts shown without being a control: a free-standing twin
// text readout; a readout that floats beside a dragged graph point and
// fades in and out; and a holder that puts any component above or below
// its value readout.

#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"

#include <QColor>
#include <QWidget>

struct sFontStyle;
class QGraphicsOpacityEffect;
class QPropertyAnimation;
class QTimer;
class cKVCCFormat;
class cKVCCValueInterpreterQObject;
class cTextDisplay;
class cUserControl;
class cValueInterpreterQObject;

class cTwinTextWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cTwinTextWidget(QWidget* parent);
    cTwinTextWidget(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, QWidget* parent);

    // Creates both displays and their layout. The getters below return null until it has run.
    void Init(const sFontStyle& valueStyle, const sFontStyle& unitsStyle);
    void ConnectToValueInterpreter(cValueInterpreterQObject* interpreter);
    void ConnectToExternalControlState(cUserControl* control);
    void SetBackground(QColor colour);
    cTextDisplay* GetValueTextDisplay() const { return mValueTextDisplay; }
    cTextDisplay* GetUnitsTextDisplay() const { return mUnitsTextDisplay; }

signals:
    // Emitted for the left button only.
    void MousePressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;

    // Both null before Init and both set after it. Protected because the hover measures them to
    // find its size.
    cTextDisplay* mValueTextDisplay = nullptr;
    cTextDisplay* mUnitsTextDisplay = nullptr;
};

class cKVCCTextHover : public cTwinTextWidget
{
    Q_OBJECT

public:
    // The parent is the area the hover stays inside: it must not be null.
    cKVCCTextHover(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, const cKVCCFormat* format,
                   QWidget* parent);

    // Returns before the hover has moved or resized, as that part is queued. With showValue false
    // the text and place still change but no fade starts.
    void SetCCValue(unsigned short value, int x, int y, bool above, bool showValue);
    void SetLocationWithoutAnimation(int x, int y, bool above);
    // Fades out at once; skipNext also keeps the next update from fading in.
    void StopAnimation(bool skipNext);
    void SetDurations(int fadeIn, int hold, int fadeOut);
    void EnableVisuals(bool enable);

    QPropertyAnimation* GetOpacityAnimation() const { return mOpacityAnimation; }
    QGraphicsOpacityEffect* GetOpacityEffect() const { return mOpacityEffect; }
    QTimer* GetHoldTimer() const { return mHoldTimer; }
    cKVCCValueInterpreterQObject* GetInterpreter() const { return mInterpreter; }

signals:
    // Connected by the hover to its own UpdateWidth, which puts the measuring off to the event
    // loop.
    void TriggerUpdateWidth(bool ShowValue);

public slots:
    void AnimateValueText();

private slots:
    void HideValue();
    void UpdateWidth(bool ShowValue);

private:
    cKVCCValueInterpreterQObject* mInterpreter = nullptr;
    QGraphicsOpacityEffect* mOpacityEffect = nullptr;
    QPropertyAnimation* mOpacityAnimation = nullptr;
    QTimer* mHoldTimer = nullptr;
    // The constructor's parent, whose width and height bound the hover. Positions are in its
    // coordinates.
    QWidget* mArea;
    // Cleared by the update that honours it or by AnimateValueText.
    bool mSkipNextAnimation = true;
    // Off at first, so updates start no fade until EnableVisuals(true).
    bool mVisualsEnabled = false;
    // Milliseconds, like the two below. The hold includes the fade-in, as both start together.
    int mFadeInDuration = 500;
    int mHoldDuration = 2000;
    int mFadeOutDuration = 1000;
    // The point last asked for, before it is clamped to the area; kept so that a queued update can
    // place the resized hover again.
    int mAnchorX = 0;
    int mAnchorY = 0;
    bool mAbove = false;
};

class cWidgetWithValue : public QWidget
{
    Q_OBJECT

public:
    explicit cWidgetWithValue(QWidget* parent);
    cWidgetWithValue(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& style, int spacing,
                     eLabelAlignment alignment, QWidget* parent);
    cWidgetWithValue(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& valueStyle,
                     const sFontStyle& unitsStyle, int spacing, eLabelAlignment alignment, QWidget* parent);

    // Uses the one style for both the value and the units.
    void Init(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& style, int spacing,
              eLabelAlignment alignment);
    void Init(QWidget* component, cValueInterpreterQObject* interpreter, const sFontStyle& valueStyle,
              const sFontStyle& unitsStyle, int spacing, eLabelAlignment alignment);
    void SetTwinTextBackground(QColor colour);
    cTwinTextWidget* GetTwinTextWidget() const { return mTwinTextWidget; }

private:
    // Null until Init; SetTwinTextBackground does nothing while it is.
    cTwinTextWidget* mTwinTextWidget = nullptr;
};
