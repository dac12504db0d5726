/*
 * Keeps a switch's state as a controller position and derives the state index from it whenever it
 * is needed, so there is no second copy to keep in step. Gestures and SetState write a position
 * taken from the state map, while the driver writes its own through UpdateToPos; both ways meet in
 * StateChanged, which refreshes the label, emits the signal and asks for a repaint. Painting and
 * the label then read the index again. The label exists once SetFonts has run, and the code that
 * touches it checks for null.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cUserControlSwitch.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitContext.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QEvent>
#include <QMetaType>
#include <QMetaObject>
#include <QMouseEvent>
#include <QThread>

#include <cmath>

namespace UserControlSwitch
{
// The release of a release-activated switch counts this near its edges.
constexpr int cReleaseMargin = 20;

// A switch of no states would divide by zero in its state arithmetic.
UWORD CheckedStateCount(int count)
{
    if (count >= 1)
        return UWORD(count);
    KV_ERR("A switch of no states is given one");
    return 1;
}

QPoint Rounded(const QMouseEvent* event)
{
    // Local positions are fractional; lround takes halves away from zero, so 10.5 becomes 11 and
    // -0.5 becomes -1.
    return QPoint(int(std::lround(event->localPos().x())), int(std::lround(event->localPos().y())));
}
} // namespace UserControlSwitch

// Null images count as zero states, which CheckedStateCount traces and turns into one.
// SetSwitchImages later swaps the pictures but leaves the state count as it is.
cUserControlSwitch::cUserControlSwitch(cSwitchImages* images, QWidget* parent)
    : cUserControl(parent)
    , cStateMapable(UserControlSwitch::CheckedStateCount(images ? images->mNumberOfStates : 0))
{
    Init(images);
}

cUserControlSwitch::cUserControlSwitch(UBYTE numberOfStates, QWidget* parent)
    : cUserControl(parent)
    , cStateMapable(UserControlSwitch::CheckedStateCount(numberOfStates))
{
    Init(nullptr);
}

cUserControlSwitch::~cUserControlSwitch()
{
    SignalDeletion();
}

void cUserControlSwitch::Init(cSwitchImages* images)
{
    // The state reaches the panels' queued connections from the message pump.
    static const int cStateType = qRegisterMetaType<UBYTE>("UBYTE");
    Q_UNUSED(cStateType);
    mSwitchImages = images;
    mCurrentPos = 0.0f;
    mLabel = nullptr;
    mOffText.clear();
    mOnText.clear();
    mTopOffset = mRightOffset = mBottomOffset = mLeftOffset = 0;
    mPressActivated = true;
    mPressed = false;
    mMomentary = false;
    mRadioSwitch = false;
    mInverted = false;
    SetMouseControlForced(true);
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    cDrawingUtility::Update(this);
}

void cUserControlSwitch::SetSwitchImages(cSwitchImages* images)
{
    mSwitchImages = images;
    cDrawingUtility::Update(this);
}

void cUserControlSwitch::SetInverted(bool inverted)
{
    mInverted = inverted;
    UpdateLabel();
}

void cUserControlSwitch::SetOffsets(int horizontal, int vertical)
{
    SetOffsets(vertical, horizontal, vertical, horizontal);
}

void cUserControlSwitch::SetOffsets(int top, int right, int bottom, int left)
{
    mTopOffset = top;
    mRightOffset = right;
    mBottomOffset = bottom;
    mLeftOffset = left;
    cDrawingUtility::Update(this);
}

UBYTE cUserControlSwitch::GetCurrentState() const
{
    return GetCurrentIndex(mCurrentPos.load());
}

UBYTE cUserControlSwitch::NextState() const
{
    // Wraps at the end: with three states 2 goes to 0, and a switch of one state stays at 0.
    return UBYTE((GetCurrentState() + 1) % mStateCount);
}

void cUserControlSwitch::SetState(UBYTE State)
{
    // A repeated state emits nothing, so a slot that feeds the signal back into SetState ends here
    // instead of looping.
    if (State == GetCurrentState())
        return;
    // State indexes mStateMap below, so it must lie under the state count.
    if (State >= mStateCount)
    {
        DebugErrTrace(__FILE__, __LINE__, "void cUserControlSwitch::SetState(UBYTE)", "SwitchValue out of range (%d)",
                      int(State));
        return;
    }
    mCurrentPos = mStateMap[State];
    StateChanged();
}

void cUserControlSwitch::AdvanceState()
{
    SetState(NextState());
}

void cUserControlSwitch::StateChanged()
{
    // The label is a widget and may be touched on the GUI thread only. From another thread the
    // refresh is queued with this switch as its context, so Qt drops it if the switch is destroyed
    // first. It reads the state when it runs, so after several quick changes it shows the latest;
    // the signal below does not wait for it.
    if (QThread::currentThread() == thread())
        UpdateLabel();
    else
        QMetaObject::invokeMethod(
            this, [this]() { UpdateLabel(); }, Qt::QueuedConnection);
    emit StateChangedSignal(GetCurrentState());
    cDrawingUtility::Update(this);
}

void cUserControlSwitch::UpdateToPos(float position)
{
    const UBYTE before = GetCurrentState();
    // The position is kept even when it falls within the same state; the label, the signal and the
    // repaint follow only when the index changes.
    mCurrentPos = position;
    if (GetCurrentState() == before)
        return;
    StateChanged();
    cDrawingUtility::Update(this);
}

void cUserControlSwitch::BeginGesture(QPoint)
{
    if (!isEnabled())
        return;
    if (MouseControlAllowed())
    {
        mPressed = true;
        // A momentary switch holds state 1 while pressed. With a single state, 1 would be out of
        // range, so it stays at 0.
        if (mMomentary)
            SetState(mStateCount == 1 ? 0 : 1);
        else if (mPressActivated && (!mRadioSwitch || GetCurrentState() == 0))
            AdvanceState();
    }
    // Emitted even when mouse control is suspended and the state stays put, so listeners still
    // learn of the press.
    emit Pressed();
    cDrawingUtility::Update(this);
}

void cUserControlSwitch::EndGesture(QPoint point)
{
    if (!isEnabled())
        return;
    mPressed = false;
    // A release further out than the margin cancels the gesture for a release-activated switch and
    // emits no Released. A momentary switch returns to 0 wherever the release lands.
    const bool near = cUIUtility::IsNearBounds(rect(), point, UserControlSwitch::cReleaseMargin);
    if (MouseControlAllowed())
    {
        if (mMomentary)
            SetState(0);
        else if (!mPressActivated && near)
            AdvanceState();
    }
    if (near)
        emit Released();
    cDrawingUtility::Update(this);
}

void cUserControlSwitch::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(UserControlSwitch::Rounded(event));
}

void cUserControlSwitch::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(UserControlSwitch::Rounded(event));
}

void cUserControlSwitch::paintEvent(QPaintEvent*)
{
    const UBYTE state = GetCurrentState();
    // Inversion shifts the painted image, not the state: with two states the pictures swap, with
    // three state 2 paints image 0.
    PaintSwitch(mInverted ? UBYTE((state + 1) % mStateCount) : state);
}

void cUserControlSwitch::PaintSwitch(UBYTE stateIndex)
{
    // Disabled wins over pressed, so a disabled switch is not drawn as held down.
    const cSwitchImages::eDisplayState display = !isEnabled() ? cSwitchImages::DISPLAY_STATE_DISABLED
                                                 : mPressed   ? cSwitchImages::DISPLAY_STATE_DOWN
                                                              : cSwitchImages::DISPLAY_STATE_UP;
    if (mSwitchImages)
        mSwitchImages->Paint(this, stateIndex, display, mTopOffset, mRightOffset, mBottomOffset, mLeftOffset);
}

void cUserControlSwitch::resizeEvent(QResizeEvent*)
{
    SetLabelLocation();
}

void cUserControlSwitch::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::EnabledChange)
        return;
    // CurrentStyle depends on the enabled flag, so the label needs its font again; the image picks
    // up the change at the repaint.
    UpdateLabel();
    cDrawingUtility::Update(this);
}

const sFontStyle& cUserControlSwitch::CurrentStyle() const
{
    if (!isEnabled())
        return mDisabledFontStyle;
    // Any state above 0 counts as on, in the font here and in the text of CurrentText.
    return GetCurrentState() != 0 ? mOnFontStyle : mOffFontStyle;
}

const QString& cUserControlSwitch::CurrentText() const
{
    return GetCurrentState() != 0 ? mOnText : mOffText;
}

void cUserControlSwitch::SetFonts(const sFontStyle& off, const sFontStyle& on)
{
    SetFonts(off, on, off);
}

void cUserControlSwitch::SetFonts(const sFontStyle& off, const sFontStyle& on, const sFontStyle& disabled)
{
    delete mLabel;
    // The styles must be stored before the new label is built, because CurrentStyle picks one of
    // them for it.
    mOffFontStyle = off;
    mOnFontStyle = on;
    mDisabledFontStyle = disabled;
    mLabel = new cTextDisplay(CurrentText(), CurrentStyle(), this);
    // A press on the label presses the switch.
    mLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    SetLabelLocation();
    // Qt does not show a child added to an already visible parent by itself.
    mLabel->show();
}

void cUserControlSwitch::SetLabelText(QString text)
{
    SetLabelText(text, text);
}

void cUserControlSwitch::SetLabelText(QString offText, QString onText)
{
    // Stored before the label is looked at, since SetFonts and UpdateLabel read the texts from
    // here at each later change.
    mOffText = offText;
    mOnText = onText;
    if (mLabel)
    {
        mLabel->SetText(CurrentText());
        return;
    }
    DebugErrTrace(__FILE__, __LINE__, "void cUserControlSwitch::SetLabelText(QString, QString)",
                  "Call to SetLabelText() for unconstructed label! (use SetFonts() initially). Using default styles "
                  "for now.");
    cFontManager* fonts = FXUnitContext::StylesOf(this).Fonts();
    SetFonts(fonts->mWhite10, fonts->mBlack10, fonts->mWhite10);
    mLabel->SetText(CurrentText());
}

void cUserControlSwitch::SetLabelLocation()
{
    if (mLabel)
        mLabel->setGeometry(2, 1, width() - 4, height() - 2);
}

void cUserControlSwitch::UpdateLabel()
{
    if (!mLabel)
        return;
    mLabel->SetFontStyle(CurrentStyle());
    mLabel->SetText(CurrentText());
}
