#pragma once

// The image switch of the effect and dynamics panels: a control of a few
// discrete states, painted from a switch image set, whose value is a
// controller position (each state sits on one position of its state map),
// so the drivers that link faders and rotaries link it to a parameter too.
// Gesture modes: latching on press (the default), latching on release
// (within 20 pixels of the switch) and momentary; a radio switch leaves
// state 0 only. Inversion paints the next state's image. An optional label
// shows one text for state 0 and one for every other state.
//
// Threads: gestures, painting and labels on the GUI thread. UpdateToPos
// comes from the driver on the message-pump thread: it stores the
// position, emits StateChangedSignal and asks for a repaint through the
// thread-safe update; the label it changes is re-set on the GUI thread.

#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "ZEMCommon/TouchScreen/FXUnits/StateMapable.h"

#include <QString>

class cSwitchImages;
class cTextDisplay;

class cUserControlSwitch : public cUserControl, public cStateMapable
{
    Q_OBJECT

public:
    // As many states as the images have; the images are not owned.
    cUserControlSwitch(cSwitchImages* images, QWidget* parent);
    // Paints nothing until SetSwitchImages. No states is traced and made one.
    cUserControlSwitch(UBYTE numberOfStates, QWidget* parent);
    ~cUserControlSwitch() override;

    void Init(cSwitchImages* images);
    void SetSwitchImages(cSwitchImages* images);
    void SetMomentary(bool momentary) { mMomentary = momentary; }
    void SetPressActivated(bool pressActivated) { mPressActivated = pressActivated; }
    void SetRadioSwitch(bool radio) { mRadioSwitch = radio; }
    void SetInverted(bool inverted);
    void SetOffsets(int horizontal, int vertical);
    void SetOffsets(int top, int right, int bottom, int left);

    void SetFonts(const sFontStyle& off, const sFontStyle& on);
    void SetFonts(const sFontStyle& off, const sFontStyle& on, const sFontStyle& disabled);
    void SetLabelText(QString text);
    void SetLabelText(QString offText, QString onText);
    void SetLabelLocation();
    void UpdateLabel();

    UBYTE GetCurrentState() const;
    UBYTE NextState() const;
    bool IsPressed() const { return mPressed; }
    cTextDisplay* GetLabel() const { return mLabel; }

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint) override {}
    void EndGesture(QPoint point) override;
    void SetCurrentPos(float) override {}
    void UpdateToPos(float position) override;

signals:
    void StateChangedSignal(UBYTE NewState);
    void Pressed();
    void Released();

public slots:
    void SetState(UBYTE State);
    void AdvanceState();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

    virtual void StateChanged();
    virtual void PaintSwitch(UBYTE stateIndex);

private:
    bool MouseControlAllowed() const { return !mMouseControlSuspended || mMouseControlForced; }
    const sFontStyle& CurrentStyle() const;
    const QString& CurrentText() const;

    cSwitchImages* mSwitchImages = nullptr;
    bool mPressActivated = true;
    bool mPressed = false;
    bool mMomentary = false;
    bool mRadioSwitch = false;
    bool mInverted = false;
    int mTopOffset = 0;
    int mRightOffset = 0;
    int mBottomOffset = 0;
    int mLeftOffset = 0;
    cTextDisplay* mLabel = nullptr;
    QString mOffText;
    QString mOnText;
    sFontStyle mOffFontStyle;
    sFontStyle mOnFontStyle;
    sFontStyle mDisabledFontStyle;
};
