#pragma once

// The touch button: a switch sink with a number of states, painted from the
// switch image set of its style or drawn by hand as a glossy key, with an
// optional label following the shown state. Latching (the default),
// momentary, release-activated, press-and-hold, radio and inverted buttons
// are chosen by flags.

#include "QtGUIComponents/Widgets/Buttons/cSwitchControl.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <atomic>

class QTimer;
class cSwitchImages;
class cTextDisplay;

class cSwitchWidget : public cSwitchControlWidget
{
    Q_OBJECT
    Q_PROPERTY(bool MousePressRedirect READ CanMousePressRedirect WRITE SetMousePressRedirect)
    Q_PROPERTY(bool MouseReleaseRedirect READ CanMouseReleaseRedirect WRITE SetMouseReleaseRedirect)
    Q_PROPERTY(QString LabelText READ GetLabelText WRITE SetLabelText)
    Q_PROPERTY(unsigned int State READ GetStateProperty WRITE SetStateProperty)
    Q_PROPERTY(bool OnOff READ GetIsOn)

public:
    explicit cSwitchWidget(QWidget* parent);
    ~cSwitchWidget() override;

    void SetStyle(QString style, bool labelFollowsPress);
    void SetMomentary(bool momentary) { mMomentary = momentary; }
    void SetPressActivated(bool pressActivated) { mPressActivated = pressActivated; }
    bool IsPressActivated() const { return mPressActivated; }
    void SetRadioSwitch(bool radio) { mRadioSwitch = radio; }
    void SetMouseControlSuspended(bool suspended) { mMouseControlSuspended = suspended; }
    void SetPressAndHoldMode(bool on);
    void SetInverted(bool inverted);
    // 1 to 256; 0 and more than 256 keep the old number (traced).
    void SetNumberOfStates(UWORD states);
    UWORD GetNumberOfStates() const { return mNumberOfStates; }
    void SetSwitchImages(cSwitchImages* images);
    cSwitchImages* GetSwitchImages() const { return mSwitchImages; }
    // The face the key's pictures show in a state, at the key's size, as it
    // paints it out of a press, enabled or disabled; null for a key drawn by
    // hand.
    QImage FaceInState(UBYTE state, bool disabled) const;
    void SetManualOnColour(QColor colour);
    void SetOffsets(int x, int y);
    void SetOffsets(int top, int right, int bottom, int left);
    void SetFonts(const sFontStyle& off, const sFontStyle& on);
    void SetFonts(const sFontStyle& off, const sFontStyle& on, const sFontStyle& disabled);
    const sFontStyle& GetOffStyle() const { return mOffStyle; }
    const sFontStyle& GetOnStyle() const { return mOnStyle; }
    const sFontStyle& GetDisabledStyle() const { return mDisabledStyle; }
    void SetLabelText(QString off, QString on);
    QString GetLabelText() const;
    cTextDisplay* GetLabel() const { return mLabel; }
    void SetAlignment(QFlags<Qt::AlignmentFlag> alignment);
    void SetLabelXOffset(int x);
    void SetMousePressRedirect(bool redirect);
    void SetMouseReleaseRedirect(bool redirect);
    bool CanMousePressRedirect() const { return mMousePressRedirect; }
    bool CanMouseReleaseRedirect() const { return mMouseReleaseRedirect; }

    // Message-pump or GUI thread: stores and signals; the label and the
    // repaint follow on the GUI thread.
    void SetState(UBYTE State) override;
    virtual void StateChanged();
    UBYTE NextState() const;
    bool GetIsOn() const { return mCurrentState != 0; }
    unsigned int GetStateProperty() const { return mCurrentState; }
    void SetStateProperty(unsigned int value) { SetState(static_cast<UBYTE>(value & 0xFF)); }
    UBYTE GetDisplayState() const { return mDisplayState; }
    bool IsPressed() const { return mPressed; }
    bool IsMomentary() const { return mMomentary; }
    bool AreImagesPending() const { return mImagesPending; }
    void SetDisplayState();
    void UpdateLabel();
    void CreateSwitchImages();
    void ResizeSwitchImages();
    bool StartPressAndHold();
    void StopPressAndHold();

    QSize sizeHint() const override { return QSize(40, 20); }

    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;

signals:
    void StateChangedSignal(UBYTE NewState);
    void Pressed();
    void Released();

public slots:
    void SetLabelText(QString Label);

private slots:
    void StateChangeReceived();
    void PressAndHoldTimeout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ManuallyPaintSwitch();
    void PlaceLabel();
    bool IsNear(QPoint point) const;

    bool mMousePressRedirect = false;
    bool mMouseReleaseRedirect = false;
    std::atomic<UBYTE> mDisplayState{0};
    std::atomic<UWORD> mNumberOfStates{2};
    bool mPressActivated = true;
    bool mPressed = false;
    bool mMouseControlSuspended = false;
    std::atomic<bool> mInverted{false};
    bool mMomentary = false;
    bool mRadioSwitch = false;
    bool mPressAndHoldMode = false;
    QTimer* mPressAndHoldTimer = nullptr;
    QString mStyle;
    cSwitchImages* mSwitchImages = nullptr;
    bool mImagesPending = false;
    int mTopMargin = 0;
    int mRightMargin = 0;
    int mBottomMargin = 0;
    int mLeftMargin = 0;
    int mLabelXOffset = 2;
    cTextDisplay* mLabel = nullptr;
    QString mOffText;
    QString mOnText;
    sFontStyle mOffStyle;
    sFontStyle mOnStyle;
    sFontStyle mDisabledStyle;
    bool mLabelFollowsPress = false;
    QColor mManualOnColour{0, 255, 0};
};
