/*
 * Shows one picture out of a set, chosen by a position between 0 and 1 and by whether the note has
 * reached the limit for the tempo. The image class loads pictures on first use and keeps them with
 * their words; the widget turns the position into a state index. Drags change the position and
 * emit PositionChanged, while UpdateToPos sets it without emitting. CheckDisabled keeps the limit
 * flag in step with position and tempo, and repaints are asked for only when the picture may
 * differ. Init has to supply the images before anything is painted.
 */
#include "ZEMCommon/TouchScreen/FXUnits/cFXTapNoteWidget.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "ZEMCommon/cFXTapUtility.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace FXTapNoteWidget
{
// Pixels of movement that sweep the whole range; Control makes it finer.
constexpr float cPixelsPerRange = 270.0f;
constexpr float cFineFactor = 0.125f;

QPoint Rounded(const QMouseEvent* event)
{
    return QPoint(int(std::lround(event->localPos().x())), int(std::lround(event->localPos().y())));
}
} // namespace FXTapNoteWidget

// Both path arrays must hold count entries; they are copied, so the caller's need not stay. The
// pixmaps start null, which GetImage takes as not loaded yet.
cFXTapNoteWidgetImages::cFXTapNoteWidgetImages(int count, QPixmap overlay, const QString* normalPaths,
                                               const QString* limitPaths, bool invertDrag)
    : cStateMapable(UWORD(count))
    , mOverlay(std::move(overlay))
    , mNormalImages(new QPixmap[std::size_t(count)])
    , mLimitImages(new QPixmap[std::size_t(count)])
    , mNormalImagePaths(new QString[std::size_t(count)])
    , mLimitImagePaths(new QString[std::size_t(count)])
    , mInvertDrag(invertDrag)
{
    std::copy(normalPaths, normalPaths + count, mNormalImagePaths.get());
    std::copy(limitPaths, limitPaths + count, mLimitImagePaths.get());
}

cFXTapNoteWidgetImages::cFXTapNoteWidgetImages(const cFXTapNoteWidgetImages& other)
    : cFXTapNoteWidgetImages(other.mStateCount, other.mOverlay, other.mNormalImagePaths.get(),
                             other.mLimitImagePaths.get(), other.mInvertDrag)
{
    // The pictures already loaded are taken over, so the copy does not read them again. Their
    // words must come along, since GetImage notes words only when it loads a picture.
    std::copy(other.mNormalImages.get(), other.mNormalImages.get() + mStateCount, mNormalImages.get());
    std::copy(other.mLimitImages.get(), other.mLimitImages.get() + mStateCount, mLimitImages.get());
    mWords = other.mWords;
}

cFXTapNoteWidgetImages::~cFXTapNoteWidgetImages() = default;

QString cFXTapNoteWidgetImages::GetPath(UBYTE state, bool atLimit) const
{
    if (state >= mStateCount)
        return QString();
    return atLimit ? mLimitImagePaths[state] : mNormalImagePaths[state];
}

QPixmap cFXTapNoteWidgetImages::GetImage(UBYTE state, bool atLimit)
{
    if (state >= mStateCount)
        return QPixmap();
    QPixmap& image = atLimit ? mLimitImages[state] : mNormalImages[state];
    // A picture that fails to load stays null, so the next call tries again, and no words are
    // noted for it.
    if (image.isNull())
    {
        const QString path = GetPath(state, atLimit);
        const QImage picture(path);
        image = QPixmap::fromImage(picture);
        if (!picture.isNull())
            mWords.insert(path, PictureWords::Of(picture));
    }
    return image;
}

// Empty until GetImage has loaded the same picture, so GetImage has to be called first.
QList<PictureWords::sWord> cFXTapNoteWidgetImages::GetWords(UBYTE state, bool atLimit) const
{
    return mWords.value(GetPath(state, atLimit));
}

cFXTapNoteWidget::cFXTapNoteWidget(QWidget* parent)
    : cUserControl(parent)
{
    PrimaryInit();
}

cFXTapNoteWidget::~cFXTapNoteWidget()
{
    SignalDeletion();
}

void cFXTapNoteWidget::PrimaryInit()
{
    mImages = nullptr;
    mMouseMoveControlEnabled = true;
    mSavedCursorPos = QPoint();
    mLastGesturePoint = QPoint();
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
}

// Without images the index stays 0 and nothing is painted. Position and tempo are set before
// CheckDisabled, which works from both.
void cFXTapNoteWidget::Init(cFXTapNoteWidgetImages* images, bool fixSize)
{
    mImages = images;
    mCurrentPos = 1.0f;
    mBPM = cFXTapUtility::GetGlobalBPMMax();
    // The flag follows the state from the start: the last state is at the
    // limit of every tempo.
    mAtNoteLimit = false;
    if (mImages)
        CheckDisabled();
    mControlConnected = false;
    mDisplayAsConnected = false;
    if (fixSize && images)
        MakeRigid(images->mOverlay.width(), images->mOverlay.height());
    cDrawingUtility::Update(this);
}

void cFXTapNoteWidget::MakeRigid(int width, int height)
{
    setFixedSize(width, height);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void cFXTapNoteWidget::SetStateMapForLinearOffsetParam(sIFXDSPParameterType parameterType)
{
    if (mImages)
        mImages->SetStateMapForLinearOffsetParam(parameterType);
    cDrawingUtility::Update(this);
}

UBYTE cFXTapNoteWidget::GetCurrentIndex() const
{
    return mImages ? mImages->GetCurrentIndex(mCurrentPos.load()) : 0;
}

bool cFXTapNoteWidget::ComputeNoteLimit() const
{
    // The maximum note itself counts as at the limit: with a maximum of 5, state 5 is marked and
    // state 4 is not.
    return int(GetCurrentIndex()) >= int(cFXTapUtility::GetMaximumNoteForBPM(mBPM));
}

void cFXTapNoteWidget::SetBPM(UWORD bpm)
{
    if (bpm == mBPM)
        return;
    mBPM = bpm;
    // A new tempo can move the limit past a note that has not changed, so the flag is worked out
    // again here.
    if (CheckDisabled())
        cDrawingUtility::Update(this);
}

bool cFXTapNoteWidget::CheckDisabled()
{
    const bool limit = ComputeNoteLimit();
    // Stores the new flag and returns whether it differed from the old one: going from false to
    // true returns true, and a second call then returns false.
    return mAtNoteLimit.exchange(limit) != limit;
}

void cFXTapNoteWidget::BeginGesture(QPoint point)
{
    if (mMouseMoveControlEnabled)
    {
        // Saved before the cursor is hidden, so EndGesture can put it back where the press began.
        mSavedCursorPos = mapToGlobal(point);
        setCursor(Qt::BlankCursor);
    }
    mLastGesturePoint = point;
    // When mouse control is suspended and not forced, no drag starts and the press toggles the
    // connection instead. A drag already running is not announced twice.
    if (!mDragging && (mMouseControlForced || !mMouseControlSuspended))
    {
        mDragging = true;
        emit DraggingChanged(true);
    }
    if (mDragging)
    {
        if (mToggleHighlightOnMouseControl)
            DisplayAsConnectedToExternalControl();
    }
    else
    {
        PublicToggleConnection();
    }
    emit Pressed();
}

void cFXTapNoteWidget::UpdateGesture(QPoint point)
{
    if (!mDragging || !mMouseMoveControlEnabled || !mImages)
        return;
    // Moving right or up raises the position, as y grows downwards. 20 pixels right and 7 up make
    // 27, a step of 0.1, or 0.0125 with Control held.
    const int delta = (point.x() - mLastGesturePoint.x()) - (point.y() - mLastGesturePoint.y());
    mLastGesturePoint = point;
    float step = float(delta) / FXTapNoteWidget::cPixelsPerRange;
    // The event's modifiers are set only during mouseMoveEvent; the application's keyboard state
    // covers calls that come without a mouse event.
    if ((mEventModifiers | QGuiApplication::keyboardModifiers()) & Qt::ControlModifier)
        step *= FXTapNoteWidget::cFineFactor;
    if (mImages->mInvertDrag)
        step = -step;
    const float old = mCurrentPos.load();
    // The last point has already moved on, so after pushing past an end the first movement back
    // takes effect at once.
    const float position = std::clamp(old + step, 0.0f, 1.0f);
    if (position == old)
        return;
    // Taken before the new position is stored. Listeners hear of every small change, but the
    // widget repaints only when the state or the limit flag changes.
    const UBYTE oldIndex = GetCurrentIndex();
    mCurrentPos = position;
    const bool limitChanged = CheckDisabled();
    emit PositionChanged(position);
    if (GetCurrentIndex() != oldIndex || limitChanged)
        cDrawingUtility::Update(this);
}

void cFXTapNoteWidget::EndGesture(QPoint point)
{
    if (mMouseMoveControlEnabled)
    {
        cUIUtility::PutCursorBack(mSavedCursorPos, mapToGlobal(point));
        unsetCursor();
    }
    StopDragging();
    emit Released();
}

void cFXTapNoteWidget::UpdateToPos(float position)
{
    const UBYTE oldIndex = GetCurrentIndex();
    mCurrentPos = position;
    // With the same index and an unchanged tempo the limit flag cannot differ, so there is nothing
    // to recompute or repaint.
    if (GetCurrentIndex() == oldIndex)
        return;
    CheckDisabled();
    cDrawingUtility::Update(this);
}

void cFXTapNoteWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(FXTapNoteWidget::Rounded(event));
}

void cFXTapNoteWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(FXTapNoteWidget::Rounded(event));
}

void cFXTapNoteWidget::mouseMoveEvent(QMouseEvent* event)
{
    // Qt reports no single button for a move, so the set of held buttons is tested.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    mEventModifiers = event->modifiers();
    UpdateGesture(FXTapNoteWidget::Rounded(event));
    mEventModifiers = Qt::NoModifier;
}

void cFXTapNoteWidget::paintEvent(QPaintEvent*)
{
    if (!mImages)
        return;
    QPainter painter(this);
    // State and flag are read once, so the picture and the words noted for it belong together even
    // if the position changes meanwhile.
    const UBYTE state = GetCurrentIndex();
    const bool atLimit = mAtNoteLimit.load();
    const QPixmap image = mImages->GetImage(state, atLimit);
    if (!image.isNull())
    {
        painter.drawPixmap(rect(), image);
        PaintedTexts::NotePicture(painter, QRectF(rect()), QSizeF(image.size()), mImages->GetWords(state, atLimit));
    }
    // Drawn last so it lies over the picture, and also drawn when the picture could not be loaded.
    if (mDisplayAsConnected)
        painter.drawPixmap(rect(), mImages->mOverlay);
}
