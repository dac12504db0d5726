/*
 * Turns mouse and gesture input into changes of a switch state, and paints the state from an image
 * set or as a hand-drawn key. The mouse handlers forward the left button to BeginGesture,
 * UpdateGesture and EndGesture, which step the state through SetState. SetState stores the new
 * value, derives mDisplayState from it and emits a signal; the widget listens to that signal
 * itself and then refreshes its label and repaints. The label and painting read mDisplayState, not
 * mCurrentState, so inversion is settled in one place. SetFonts creates the label and should run
 * before the text or alignment is set, while pictures wait until the widget has a real size.
 */
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"

#include "Common/Qt/MethodConnections.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <array>
#include <cmath>

cSwitchWidget::cSwitchWidget(QWidget* parent)
    : cSwitchControlWidget(parent)
{
    // A queued signal can carry a UBYTE only when the type is registered with Qt's meta-object
    // system.
    qRegisterMetaType<UBYTE>("UBYTE");
    // 1 x 1 marks a widget that has not been laid out; SetStyle tests for exactly this size before
    // it fetches pictures.
    resize(1, 1);
    // By method (see MethodConnections): a program holds thousands of switches.
    static const std::array<MethodConnections::sLink, 1> own{{
        {QMetaMethod::fromSignal(&cSwitchWidget::StateChangedSignal),
         staticMetaObject.method(staticMetaObject.indexOfSlot("StateChangeReceived()"))},
    }};
    // The slot in the table is found by its text signature, so renaming StateChangeReceived
    // without changing the string still compiles but yields an invalid method, and the label and
    // repaint would stop following the state.
    MethodConnections::Connect(this, own, this);
    // Off screen for a while, a switch lets its style's pictures go when no
    // other switch of that size and style shows them.
    new cHiddenGiveBack(this, [this] {
        if (mSwitchImages != nullptr)
            cSwitchImageFactory::Instance()->GiveBackIfUnshown(mSwitchImages);
    });
}

cSwitchWidget::~cSwitchWidget()
{
    SignalDeletion();
}

// A style can turn momentary mode on but does not turn it off: after a "MOMENTARY_" style, another
// style leaves the flag set until SetMomentary(false).
void cSwitchWidget::SetStyle(QString style, bool labelFollowsPress)
{
    mStyle = style;
    mLabelFollowsPress = labelFollowsPress;
    if (style.contains(QStringLiteral("MOMENTARY_")))
        mMomentary = true;
    SetNumberOfStates(cSwitchImageFactory::Instance()->GetDefaultNumberOfSwitchStates(style));
    // Pictures are fetched for an exact size, so without a parent or a real size the request is
    // only noted, and the next resizeEvent carries it out.
    if (parentWidget() != nullptr && size() != QSize(1, 1))
        CreateSwitchImages();
    else
        mImagesPending = true;
}

void cSwitchWidget::SetPressAndHoldMode(bool on)
{
    mPressAndHoldMode = on;
    // The timer is made on first use and kept when the mode is turned off; StartPressAndHold
    // therefore tests the flag as well as the pointer. It is single-shot, so one hold of 1000 ms
    // gives one step.
    if (on && mPressAndHoldTimer == nullptr)
    {
        mPressAndHoldTimer = new QTimer(this);
        mPressAndHoldTimer->setSingleShot(true);
        mPressAndHoldTimer->setInterval(1000);
        connect(mPressAndHoldTimer, &QTimer::timeout, this, &cSwitchWidget::PressAndHoldTimeout);
    }
}

void cSwitchWidget::SetInverted(bool inverted)
{
    mInverted = inverted;
    // The shown state must be derived again before the label and the repaint, since both read it.
    SetDisplayState();
    UpdateLabel();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetNumberOfStates(UWORD states)
{
    // 256 itself is allowed: the states are then 0 to 255, which just fills a UBYTE.
    if (states > 256)
    {
        KV_ERR("NumberOfStates must be less that 256, the maximum number of discrete states a UBYTE can have");
        return;
    }
    if (states == 0)
    {
        // NextState divides by the number of states.
        KV_ERR("A switch needs at least one state; keeping %d states", static_cast<int>(mNumberOfStates));
        return;
    }
    mNumberOfStates = states;
}

void cSwitchWidget::SetSwitchImages(cSwitchImages* images)
{
    // The pointer is only held here, and the destructor does not delete it. Null brings back the
    // hand-drawn key and keeps the number of states.
    mSwitchImages = images;
    if (images != nullptr)
        SetNumberOfStates(images->mNumberOfStates);
    cDrawingUtility::Update(this);
}

QImage cSwitchWidget::FaceInState(UBYTE state, bool disabled) const
{
    // The state is checked against the image set, not mNumberOfStates, because it selects a
    // picture in that set.
    if (mSwitchImages == nullptr || state >= mSwitchImages->mNumberOfStates)
        return QImage();
    const QPixmap pixmap = disabled ? mSwitchImages->GetDisabledPixmap(state) : mSwitchImages->GetUpPixmap(state);
    if (pixmap.isNull() || width() <= 0 || height() <= 0)
        return QImage();
    QImage face(size(), QImage::Format_ARGB32);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    cDrawingUtility::SetHighQuality(painter);
    // The whole picture is stretched into what the margins leave, so the margins stay transparent
    // in the returned face.
    painter.drawPixmap(
        QRectF(mLeftMargin, mTopMargin, width() - mLeftMargin - mRightMargin, height() - mTopMargin - mBottomMargin),
        pixmap, QRectF(pixmap.rect()));
    return face;
}

void cSwitchWidget::SetManualOnColour(QColor colour)
{
    if (mSwitchImages != nullptr)
        KV_ERR("SetManualOnColour called but mSwitchImages have been set. Manual painting ignored.");
    mManualOnColour = colour;
}

void cSwitchWidget::SetOffsets(int x, int y)
{
    // The order is top, right, bottom, left: SetOffsets(3, 5) gives 5 at the top and bottom and 3
    // at the sides.
    SetOffsets(y, x, y, x);
}

void cSwitchWidget::SetOffsets(int top, int right, int bottom, int left)
{
    mTopMargin = top;
    mRightMargin = right;
    mBottomMargin = bottom;
    mLeftMargin = left;
    cDrawingUtility::Update(this);
}

void cSwitchWidget::SetFonts(const sFontStyle& off, const sFontStyle& on)
{
    SetFonts(off, on, off);
}

// The first call creates the label as a child of this widget, which thereby owns it; later calls
// only restyle it. The style follows the present look, with disabled taking precedence over on and
// off.
void cSwitchWidget::SetFonts(const sFontStyle& off, const sFontStyle& on, const sFontStyle& disabled)
{
    mOffStyle = off;
    mOnStyle = on;
    mDisabledStyle = disabled;
    const bool shownOn = mDisplayState != 0;
    const sFontStyle& style = !isEnabled() ? mDisabledStyle : (shownOn ? mOnStyle : mOffStyle);
    if (mLabel != nullptr)
    {
        mLabel->SetFontStyle(style);
        return;
    }
    mLabel = new cTextDisplay(shownOn ? mOnText : mOffText, style, this);
    PlaceLabel();
}

void cSwitchWidget::SetLabelText(QString Label)
{
    SetLabelText(Label, Label);
}

void cSwitchWidget::SetLabelText(QString off, QString on)
{
    mOffText = off;
    mOnText = on;
    if (mLabel != nullptr)
    {
        mLabel->SetText(mDisplayState != 0 ? mOnText : mOffText);
    }
    else
    {
        KV_ERR("Call to SetLabelText() for unconstructed label! (use SetFonts() initially). Using default styles for "
               "now.");
        // SetFonts guarantees a label, so the repeated call below takes the other branch and the
        // recursion ends after one level. All three styles are replaced by the fallback.
        const sFontStyle& fallback = cFontManager::Instance()->mBlack10;
        SetFonts(fallback, fallback, fallback);
        SetLabelText(off, on);
        return;
    }
    // Only a widget without a name takes one from its off text, so later label changes do not
    // rename it.
    if (objectName().isEmpty())
    {
        QString name = off;
        cSquishableWidget::ClearObjectNameIllegalChars(name);
        setObjectName(name);
    }
}

QString cSwitchWidget::GetLabelText() const
{
    return mDisplayState != 0 ? mOnText : mOffText;
}

// Without a label the alignment is dropped, not remembered, so call this after SetFonts.
void cSwitchWidget::SetAlignment(QFlags<Qt::AlignmentFlag> alignment)
{
    if (mLabel != nullptr)
        mLabel->SetAlignment(alignment);
}

void cSwitchWidget::SetLabelXOffset(int x)
{
    mLabelXOffset = x;
    PlaceLabel();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::PlaceLabel()
{
    // With the default offset of 2, a 40 x 20 key gets a 36 x 18 label at (2, 1), two pixels in
    // from either side. Another offset shifts the label without changing its width.
    if (mLabel != nullptr)
        mLabel->setGeometry(mLabelXOffset, 1, width() - 4, height() - 2);
}

void cSwitchWidget::SetMousePressRedirect(bool)
{
    mMousePressRedirect = false;
}

void cSwitchWidget::SetMouseReleaseRedirect(bool)
{
    mMouseReleaseRedirect = false;
}

// Setting the present state again emits nothing. The label and the repaint are left to
// StateChangeReceived, because this may run outside the GUI thread.
void cSwitchWidget::SetState(UBYTE State)
{
    if (State == mCurrentState)
        return;
    const UWORD states = mNumberOfStates;
    if (State >= states)
    {
        KV_ERR("SwitchValue out of range (%d), mNumberOfStates: %d,  mCurrentState: %d", static_cast<int>(State),
               static_cast<int>(states), static_cast<int>(mCurrentState));
        KV_ERR("For: %s", objectName().toLocal8Bit().constData());
        return;
    }
    mCurrentState = State;
    // The shown state must be up to date before the signal goes out, as receivers read it.
    SetDisplayState();
    StateChanged();
}

// An override that does not emit the signal, or call this version, also cuts off the widget's own
// label update and repaint.
void cSwitchWidget::StateChanged()
{
    emit StateChangedSignal(mCurrentState);
}

void cSwitchWidget::StateChangeReceived()
{
    // The slot takes no state from the signal; UpdateLabel reads the shown state at the time it
    // runs.
    if (mLabel != nullptr)
        UpdateLabel();
    cDrawingUtility::Update(this);
}

UBYTE cSwitchWidget::NextState() const
{
    // The sum is taken as an int before the remainder, so with 256 states 255 + 1 wraps to 0
    // without overflowing a UBYTE.
    return static_cast<UBYTE>((mCurrentState + 1) % mNumberOfStates);
}

void cSwitchWidget::SetDisplayState()
{
    const UBYTE state = mCurrentState;
    // Inversion is a shift by one, not a mirror: two states swap, but three show 0 as 1, 1 as 2
    // and 2 as 0.
    mDisplayState = mInverted ? static_cast<UBYTE>((state + 1) % mNumberOfStates) : state;
}

void cSwitchWidget::UpdateLabel()
{
    if (mLabel == nullptr)
        return;
    // There are just two texts, so with more than two states every state but 0 shows the on text.
    const bool shownOn = mDisplayState != 0;
    mLabel->SetFontStyle(!isEnabled() ? mDisabledStyle : (shownOn ? mOnStyle : mOffStyle));
    mLabel->SetText(shownOn ? mOnText : mOffText);
    // A pressed label sits one pixel lower; the 1 matches the top edge that PlaceLabel uses.
    if (mLabelFollowsPress)
        mLabel->move(mLabelXOffset, mPressed ? 2 : 1);
}

void cSwitchWidget::CreateSwitchImages()
{
    mSwitchImages = cSwitchImageFactory::Instance()->GetSwitchImages(size(), mStyle, this);
}

void cSwitchWidget::ResizeSwitchImages()
{
    // Pictures handed in through SetSwitchImages without a style survive a resize, as there is no
    // style to fetch others by.
    if (mSwitchImages != nullptr && !mStyle.isEmpty())
        CreateSwitchImages();
}

// True means the timer now decides when the state steps; false tells BeginGesture to step at once.
// Starting a running timer begins its second anew.
bool cSwitchWidget::StartPressAndHold()
{
    if (!mPressAndHoldMode || mPressAndHoldTimer == nullptr)
        return false;
    mPressAndHoldTimer->start();
    return true;
}

void cSwitchWidget::StopPressAndHold()
{
    if (mPressAndHoldTimer != nullptr && mPressAndHoldTimer->isActive())
        mPressAndHoldTimer->stop();
}

void cSwitchWidget::PressAndHoldTimeout()
{
    SetState(NextState());
    cDrawingUtility::Update(this);
}

bool cSwitchWidget::IsNear(QPoint point) const
{
    return cUIUtility::IsNearBounds(rect(), point, 20);
}

void cSwitchWidget::BeginGesture(QPoint)
{
    if (!isEnabled())
        return;
    mPressed = true;
    // Suspending mouse control blocks the state change only: the key still looks pressed and
    // Pressed is still emitted.
    if (!mMouseControlSuspended)
    {
        // A momentary key goes to 1 while held, but with a single state 1 would be out of range,
        // so it stays at 0. Otherwise, a radio switch already shown on ignores the press, so
        // pressing it cannot turn it off.
        if (mMomentary)
            SetState(mNumberOfStates == 1 ? 0 : 1);
        else if (mPressActivated && !(mRadioSwitch && mDisplayState != 0))
        {
            if (!StartPressAndHold())
                SetState(NextState());
        }
    }
    cDrawingUtility::Update(this);
    emit Pressed();
}

// Only crossing the edge of the near area has an effect. Sliding off releases the look and cancels
// the hold; sliding back starts a full new hold. Other moves return early and cost no repaint.
void cSwitchWidget::UpdateGesture(QPoint point)
{
    const bool near = IsNear(point);
    if (near && !mPressed)
    {
        mPressed = true;
        StartPressAndHold();
    }
    else if (!near && mPressed)
    {
        mPressed = false;
        StopPressAndHold();
    }
    else
    {
        return;
    }
    UpdateLabel();
    cDrawingUtility::Update(this);
}

void cSwitchWidget::EndGesture(QPoint point)
{
    // Stopped before the enabled test, so that a switch disabled during a hold does not step after
    // the finger is lifted.
    StopPressAndHold();
    if (!isEnabled())
        return;
    mPressed = false;
    const bool near = IsNear(point);
    if (!mMouseControlSuspended)
    {
        // A momentary key drops to 0 wherever the finger lifts, or it would stay on after sliding
        // off. A release-activated key steps only when the finger lifts near it, so sliding off
        // cancels.
        if (mMomentary)
            SetState(0);
        else if (!mPressActivated && near)
            SetState(NextState());
    }
    cDrawingUtility::Update(this);
    if (near)
        emit Released();
}

void cSwitchWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->localPos().toPoint());
}

void cSwitchWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->localPos().toPoint());
}

void cSwitchWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Qt reports no single button for a move event, so the set of held buttons is tested here.
    if (event->buttons() & Qt::LeftButton)
        UpdateGesture(event->localPos().toPoint());
}

void cSwitchWidget::resizeEvent(QResizeEvent*)
{
    PlaceLabel();
    // ResizeSwitchImages does nothing while there are no pictures, so the first set needs this
    // separate flag.
    if (mImagesPending)
    {
        mImagesPending = false;
        CreateSwitchImages();
    }
    else
    {
        ResizeSwitchImages();
    }
}

void cSwitchWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
    {
        UpdateLabel();
        cDrawingUtility::Update(this);
    }
    cSwitchControlWidget::changeEvent(event);
}

void cSwitchWidget::paintEvent(QPaintEvent*)
{
    if (mSwitchImages == nullptr)
    {
        ManuallyPaintSwitch();
        return;
    }
    // Disabled wins over pressed, so a key disabled in mid-press is painted disabled.
    const cSwitchImages::eDisplayState look = !isEnabled() ? cSwitchImages::DISPLAY_STATE_DISABLED
                                              : mPressed   ? cSwitchImages::DISPLAY_STATE_DOWN
                                                           : cSwitchImages::DISPLAY_STATE_UP;
    mSwitchImages->Paint(this, mDisplayState, look, mTopMargin, mRightMargin, mBottomMargin, mLeftMargin);
}

void cSwitchWidget::ManuallyPaintSwitch()
{
    // A 40 x 20 widget without margins gives a 38 x 18 key.
    const int w = width() - 2 - mRightMargin - mLeftMargin;
    const int h = height() - 2 - mTopMargin - mBottomMargin;
    if (w <= 0 || h <= 0)
        return;
    const QColor c = mManualOnColour;
    QColor fill;
    QLinearGradient body;
    if (mDisplayState != 0)
    {
        fill = QColor(255, 255, 255, 190);
        body = QLinearGradient(QPointF(0, 0), QPointF(w, h));
        body.setColorAt(0.0, c);
        body.setColorAt(1.0, c.darker(200));
    }
    else
    {
        fill = QColor(0, 0, 0);
        body = QLinearGradient(QPointF(w / 2, 0), QPointF(w / 2, h));
        QColor e = c.darker(450);
        e.setAlpha(128);
        body.setColorAt(0.0, e);
        body.setColorAt(1.0, e.darker(500));
    }
    QPainterPath outline;
    // The 3-pixel pen reaches 1.5 pixels to both sides of the outline, so this inset puts its
    // outer edge exactly on the pixmap's edge: for a width of 38, the outline runs from 1.5 to
    // 36.5.
    outline.addRoundedRect(QRectF(1.5, 1.5, w - 3, h - 3), h / 5, h / 5);
    // The gradient ends at half the height; below that Qt keeps its last colour, so the lower half
    // has an even gloss of alpha 90.
    QLinearGradient gloss(QPointF(w / 2, 0), QPointF(w / 2, h / 2));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 180));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 90));

    QPixmap key(w, h);
    key.fill(QColor(0, 0, 0, 0));
    {
        // The block ends the painter before the finished key is copied and drawn from.
        QPainter painter(&key);
        cDrawingUtility::SetHighQuality(painter);
        painter.fillPath(outline, fill);
        painter.setPen(QPen(QBrush(Qt::black), 3.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.setBrush(body);
        painter.drawPath(outline);
        painter.fillPath(outline, gloss);
    }

    QPixmap shown = key;
    if (!isEnabled())
    {
        QPixmap grey(key.size());
        grey.fill(Qt::transparent);
        {
            QPainter painter(&grey);
            painter.drawPixmap(0, 0, key);
            // SourceIn limits the tint to the pixels the key covers, so the area outside its
            // rounded corners stays transparent.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.fillRect(grey.rect(), QColor(50, 50, 50, 180));
        }
        QPainter painter(&shown);
        painter.drawPixmap(0, 0, grey);
    }
    else if (mPressed)
    {
        shown = QPixmap(key.size());
        shown.fill(Qt::transparent);
        // The pressed key is drawn at 95 percent about the centre: 38 x 18 becomes 36 x 17, placed
        // at (1, 1).
        const int sw = static_cast<int>(std::lround(key.width() * 0.95));
        const int sh = static_cast<int>(std::lround(key.height() * 0.95));
        QPainter painter(&shown);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawPixmap(QRect(key.width() / 2 - sw / 2, key.height() / 2 - sh / 2, sw, sh), key);
    }
    QPainter painter(this);
    painter.drawPixmap(mLeftMargin, mTopMargin, shown);
}
