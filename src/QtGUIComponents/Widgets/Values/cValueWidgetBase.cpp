/*
 * Draws a box with a value text and a units text, optionally with a slider bar, and turns mouse
 * drags into a position from 0 to 1. PrimaryInit sets the plain state, InitBase creates the
 * displays and connections, and UpdateSizes, run again at every resize, prepares layout,
 * backgrounds and track outline. A position change requests a redraw of the slider pixmap, which
 * paintEvent later copies between background and texts. The press, move and release handlers feed
 * one gesture, whose state is mDragging and the last point seen.
 */
#include "QtGUIComponents/Widgets/Values/cValueWidgetBase.h"

#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "QtGUIComponents/Widgets/Values/cValueInterpreterQObject.h"

#include <QCursor>
#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace ValueWidgetBaseDetail
{
// The colour of texts on a disabled box: fully transparent.
const QColor& TransparentText()
{
    // The disabled styles are given this colour's address, so it has to outlive the call; a
    // function static lasts until the program ends.
    static const QColor sColour(0, 0, 0, 0);
    return sColour;
}
} // namespace ValueWidgetBaseDetail

qint64 cValueWidgetBase::PressTimeStamp()
{
    // Anchored to the wall clock once, then counted by a clock that a time
    // change does not step, so the time between two presses stays true.
    static const qint64 anchor = QDateTime::currentMSecsSinceEpoch();
    // Started right after the anchor is read, on the first call. With an anchor of 1000000, a call
    // 250 ms later returns 1000250, even if the system time was changed in between.
    static const QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return anchor + clock.elapsed();
}

cValueWidgetBase::cValueWidgetBase(QWidget* parent)
    : cUserControl(parent)
{
    PrimaryInit();
}

cValueWidgetBase::cValueWidgetBase(const sFontStyle& style, QSize size, eDisplayStyle displayStyle, QWidget* parent)
    : cUserControl(parent)
{
    PrimaryInit();
    setFixedSize(size);
    InitBase(style, style, displayStyle, nullptr);
}

cValueWidgetBase::cValueWidgetBase(const sFontStyle& valueStyle, const sFontStyle& unitsStyle,
                                   eDisplayStyle displayStyle, QWidget* parent)
    : cUserControl(parent)
{
    PrimaryInit();
    InitBase(valueStyle, unitsStyle, displayStyle, nullptr);
}

cValueWidgetBase::cValueWidgetBase(const sFontStyle& valueStyle, const sFontStyle& unitsStyle,
                                   sValueWidgetImages* images, QWidget* parent)
    : cUserControl(parent)
{
    PrimaryInit();
    InitBase(valueStyle, unitsStyle, PLAIN_BOX, images);
}

cValueWidgetBase::~cValueWidgetBase()
{
    SignalDeletion();
}

// Runs first in every constructor. The null displays are what tells the other methods that
// InitBase has not run yet, so layout and painting can happen before it.
void cValueWidgetBase::PrimaryInit()
{
    mImages = nullptr;
    mDisplayStyle = PLAIN_BOX;
    mValueTextDisplay = nullptr;
    mUnitsTextDisplay = nullptr;
    mSliderClipPath.reset();
    mClipPathMade = false;
    mTextAlignment = cUIUtility::eCentre;
    mTextMargin = 0;
    // Pixels of drag that cover the whole range from 0 to 1; UpdateGesture divides by it.
    mLinearRange = 270;
    mReportPressTimes = false;
    mMouseMoveControl = true;
    SetMousePressRedirect(true);
    SetMouseReleaseRedirect(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
}

void cValueWidgetBase::InitBase(const sFontStyle& style, eDisplayStyle displayStyle)
{
    InitBase(style, style, displayStyle, nullptr);
}

// Meant to run once per box: each call creates new displays and adds connections, and displays
// made earlier would stay behind as children.
void cValueWidgetBase::InitBase(const sFontStyle& valueStyle, const sFontStyle& unitsStyle, eDisplayStyle displayStyle,
                                sValueWidgetImages* images)
{
    // The bar's colour depends on the connection state, so a change of it asks for a redraw. In a
    // box without a slider nothing here is connected to the request, and it has no effect.
    connect(this, &cUserControl::ConnectionChanged, this, &cValueWidgetBase::RequestSliderPixmapUpdate);
    if (displayStyle == SLIDER_BOX)
    {
        // As an automatic connection: at once on the box's thread, queued
        // from any other (the message pump's position writes), with the
        // other requests waiting there.
        connect(
            this, &cValueWidgetBase::RequestSliderPixmapUpdate, this,
            [this] {
                if (QThread::currentThread() == thread())
                    UpdateSliderPixmap();
                else
                    cQueuedCallBatch::Post(this, [this] { UpdateSliderPixmap(); });
            },
            Qt::DirectConnection);
    }
    mCurrentPos = 1.0f;
    mDisplayStyle = displayStyle;
    mImages = images;
    mControlConnected = false;
    mDisplayAsConnected = false;

    mValueStyle = valueStyle;
    // Both displays are children of the box, which deletes them with itself. They are created
    // together, so a check of one also answers for the other.
    mValueTextDisplay = new cTextDisplay(QString(), valueStyle, this);
    mValueTextDisplay->setObjectName(objectName() + QStringLiteral(" ValueTextDisplay"));
    mUnitsStyle = unitsStyle;
    mUnitsTextDisplay = new cTextDisplay(QStringLiteral(""), unitsStyle, this);
    mUnitsTextDisplay->setObjectName(objectName() + QStringLiteral(" UnitsTextDisplay"));
    mUnitsTextDisplay->SetReadOnFromTheTextBefore(true);
    mDisabledValueStyle = sFontStyle(valueStyle.mFont, &ValueWidgetBaseDetail::TransparentText());
    mDisabledUnitsStyle = sFontStyle(unitsStyle.mFont, &ValueWidgetBaseDetail::TransparentText());
    // A display that changes its looks may need a different width, so both texts are placed again.
    connect(mValueTextDisplay, &cTextDisplay::UpdateVisuals, this, &cValueWidgetBase::LayoutTextDisplays);
    connect(mUnitsTextDisplay, &cTextDisplay::UpdateVisuals, this, &cValueWidgetBase::LayoutTextDisplays);
    // A box with its own images goes without this effect.
    EnableExternalControlEffect(images == nullptr);
}

void cValueWidgetBase::setObjectName(const QString& name)
{
    cUserControl::setObjectName(name);
    if (mValueTextDisplay != nullptr)
        mValueTextDisplay->setObjectName(name + QStringLiteral("ValueTextDisplay"));
    if (mUnitsTextDisplay != nullptr)
        mUnitsTextDisplay->setObjectName(name + QStringLiteral("UnitsTextDisplay"));
}

// Needs the displays, so InitBase comes first. Broadcast emits both texts at once, before any new
// value arrives; with nothing changed they would otherwise not be told.
void cValueWidgetBase::ConnectToValueInterpreter(cValueInterpreterQObject* interpreter)
{
    connect(interpreter, &cValueInterpreterQObject::ValueTextChanged, mValueTextDisplay, &cTextDisplay::TextChanged);
    connect(interpreter, &cValueInterpreterQObject::UnitsTextChanged, mUnitsTextDisplay, &cTextDisplay::TextChanged);
    interpreter->Broadcast();
}

void cValueWidgetBase::ConnectTextDisplayToExternalControlState()
{
    // Unique connections, so calling this again adds nothing.
    connect(this, &cUserControl::DisplayAsConnected, mValueTextDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
    connect(this, &cUserControl::DisplayAsConnected, mUnitsTextDisplay, &cTextDisplay::SetActive, Qt::UniqueConnection);
}

void cValueWidgetBase::SetCurrentPos(float position)
{
    SetCurrentPosAndSignal(position);
}

// Takes a position set from elsewhere: PositionChanged is not emitted, so the change is not
// reported back as if the user had made it. The position is stored as given, without the clamping
// UpdateGesture does. Callable off the box's thread, as the redraw request queues itself.
void cValueWidgetBase::UpdateToPos(float position)
{
    mCurrentPos = position;
    emit RequestSliderPixmapUpdate();
}

void cValueWidgetBase::SetTwinTextAlignment(cUIUtility::eAlignment alignment, UBYTE margin)
{
    mTextAlignment = alignment;
    mTextMargin = margin;
    LayoutTextDisplays();
}

// A disabled box keeps its texts in the font and size they have when it is
// enabled, only in the transparent colour, so that they take the same room;
// a style given meanwhile waits for the box to be enabled again.
void cValueWidgetBase::SetValueTextFontStyle(sFontStyle style)
{
    mValueStyle = style;
    mDisabledValueStyle = sFontStyle(style.mFont, &ValueWidgetBaseDetail::TransparentText());
    if (mValueTextDisplay != nullptr)
        mValueTextDisplay->SetFontStyle(isEnabled() ? mValueStyle : mDisabledValueStyle);
}

void cValueWidgetBase::SetUnitsTextFontStyle(sFontStyle style)
{
    mUnitsStyle = style;
    mDisabledUnitsStyle = sFontStyle(style.mFont, &ValueWidgetBaseDetail::TransparentText());
    if (mUnitsTextDisplay != nullptr)
        mUnitsTextDisplay->SetFontStyle(isEnabled() ? mUnitsStyle : mDisabledUnitsStyle);
}

QString cValueWidgetBase::GetText() const
{
    // Without displays the result is an empty string; with them "12" and "dB" read "12 dB".
    if (mValueTextDisplay == nullptr || mUnitsTextDisplay == nullptr)
        return QString();
    return mValueTextDisplay->GetText() + QStringLiteral(" ") + mUnitsTextDisplay->GetText();
}

// The order matters for a slider: the outline has to fit the new size before the bar is drawn
// through it.
void cValueWidgetBase::UpdateSizes()
{
    updateGeometry();
    LayoutTextDisplays();
    GetBasePixmaps();
    if (mDisplayStyle == SLIDER_BOX && isEnabled())
    {
        CreateSliderClipPath();
        UpdateSliderPixmap();
    }
}

void cValueWidgetBase::LayoutTextDisplays()
{
    if (mValueTextDisplay == nullptr)
        return;
    const int w = width();
    const int h = height();
    const int m = mTextMargin;
    // A slider box keeps its bottom 22.5 percent free of text for the bar. At 100 by 50 with a
    // margin of 4, c is 11 and the texts get the points (4, 0) to (95, 38); both corners count, so
    // that is 92 by 39 pixels.
    const int c = mDisplayStyle == SLIDER_BOX ? static_cast<int>(h * 0.225) : 0;
    if (!mTextPlacement)
        mTextPlacement = std::make_unique<sTwinTextPlacement>();
    mTextPlacement->Place(QRect(QPoint(m, 0), QPoint(w - 1 - m, h - 1 - c)), mValueTextDisplay, mUnitsTextDisplay,
                          mTextAlignment);
}

void cValueWidgetBase::GetBasePixmaps()
{
    // Images take precedence over the display style.
    if (mImages != nullptr)
        CreatePixmapsFromImages();
    else if (mDisplayStyle != NO_BACKGROUND_BOX)
        GetPixmapsFromGraphicsFactory();
}

void cValueWidgetBase::GetPixmapsFromGraphicsFactory()
{
    // The names are put together from state, shape and custom style: an active slider box with the
    // style WIDTH asks for "VALUE_ACTIVE_SLIDER_WIDTH".
    const QString suffix = (mDisplayStyle == SLIDER_BOX ? QStringLiteral("_SLIDER_") : QString()) + mCustomStyle;
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mInactiveBackground = factory->GetValueWidgetBase(size(), QStringLiteral("VALUE_INACTIVE") + suffix);
    mActiveBackground = factory->GetValueWidgetBase(size(), QStringLiteral("VALUE_ACTIVE") + suffix);
    mDisabledBackground = factory->GetValueWidgetBase(size(), QStringLiteral("VALUE_DISABLED") + suffix);
}

// Scales each image to the box. The images are read again at every resize and the box holds only a
// pointer to them, so they must outlive it.
void cValueWidgetBase::CreatePixmapsFromImages()
{
    if (size().isEmpty())
        return;
    const std::pair<QPixmap*, const QImage*> layers[] = {{&mInactiveBackground, &mImages->mInactive},
                                                         {&mActiveBackground, &mImages->mActive},
                                                         {&mDisabledBackground, &mImages->mDisabled}};
    for (const auto& layer : layers)
    {
        QPixmap pixmap(size());
        // New pixmaps start with undefined contents; cleared, the see-through parts of an image
        // stay see-through.
        pixmap.fill(QColor(0, 0, 0, 0));
        QPainter painter(&pixmap);
        cDrawingUtility::SetHighQuality(painter);
        painter.drawImage(QRectF(pixmap.rect()), *layer.second, QRectF(layer.second->rect()));
        // Ended before the pixmap is assigned, so that no painter is active on it while it is
        // copied.
        painter.end();
        *layer.first = pixmap;
    }
}

void cValueWidgetBase::CreateSliderClipPath()
{
    // The kept painter holds the former outline as its clip, so it goes; the next redraw makes one
    // with the new outline.
    mBarPainter.reset();
    mSliderClipPath.reset(cDrawingUtility::GetValueWidgetClipPath(size()));
    mClipPathMade = mSliderClipPath != nullptr;
    if (mClipPathMade)
    {
        mClipBounds = mSliderClipPath->boundingRect();
        mClipLeft = mClipBounds.left();
        mClipWidth = mClipBounds.width();
    }
}

void cValueWidgetBase::UpdateSliderPixmap()
{
    if (size().isEmpty())
        return;
    // The slider pixmap is redrawn in place while the size stays (a copy
    // held elsewhere keeps its picture). Of the picture drawn here last only
    // its area can hold a pixel that is not transparent: only that area is
    // cleared, not all the box's pixels at every move.
    const bool ownPicture = mSliderPixmap.size() == size() && mSliderPixmap.cacheKey() == mSliderAreaKey;
    // A painter must not outlive the pixmap it draws on, so it is ended before the pixmap is
    // replaced or filled.
    if (!ownPicture)
        mBarPainter.reset();
    if (mSliderPixmap.size() != size())
        mSliderPixmap = QPixmap(size());
    if (!ownPicture)
        mSliderPixmap.fill(QColor(0, 0, 0, 0));
    const QRect drawn = ownPicture ? mSliderArea : QRect();
    // Emptied first: if no bar is drawn below, nothing is left for PaintBox to copy.
    mSliderArea = QRect();
    // Without a track outline yet (a box disabled at every resize so far)
    // there is nothing to clip the bar to: no bar.
    const bool bar = mClipPathMade && mSliderClipPath;
    if (bar || !drawn.isEmpty())
    {
        // Kept from one redraw to the next so that the outline is rasterised once, not at every
        // move. The outline changes only in CreateSliderClipPath, which drops the painter, so a
        // kept painter has the clip that belongs to it.
        if (!mBarPainter)
        {
            mBarPainter = std::make_unique<QPainter>(&mSliderPixmap);
            if (bar)
            {
                // The outline is rasterised as it is set: antialiased, as
                // the bar is filled.
                cDrawingUtility::SetHighQuality(*mBarPainter);
                mBarPainter->setClipPath(*mSliderClipPath, Qt::ReplaceClip);
                // Off by default, because clearing the old bar has to reach pixels outside the
                // outline too.
                mBarPainter->setClipping(false);
            }
        }
        QPainter& painter = *mBarPainter;
        if (!drawn.isEmpty())
        {
            painter.setRenderHints(painter.renderHints(), false);
            // Source mode writes the transparent pixels over the old ones; blended in the ordinary
            // mode, a transparent fill would change nothing. Antialiasing is off so that the area
            // is cleared right up to its edges.
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(drawn, Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        if (bar)
        {
            cDrawingUtility::SetHighQuality(painter);
            const double b = height() * 0.225;
            // Starts at the box's left edge and lets the clip cut off what lies before the track.
            // With height 40, track left 2, track width 96 and position 0.5, the bar runs from x =
            // 0 to 2 + 48 = 50 and is 9 high. At position 0 it ends where the track begins.
            const QRectF area(0, mSliderPixmap.height() - b, mClipLeft + mClipWidth * mCurrentPos, b);
            // Turned back on, the clip is the outline rasterised when it was set.
            painter.setClipping(true);
            painter.fillRect(area, mDisplayAsConnected ? QColor(247, 173, 52) : QColor(189, 189, 189));
            painter.setClipping(false);
            // Antialiasing touches only pixels the bar and the track both
            // reach; a pixel more all round is kept for the rounding.
            mSliderArea =
                (area.toAlignedRect() & mClipBounds.toAlignedRect()).adjusted(-1, -1, 1, 1) & mSliderPixmap.rect();
        }
    }
    // Read after all drawing, since filling a pixmap or starting to paint on it can change its
    // key.
    mSliderAreaKey = mSliderPixmap.cacheKey();
    cDrawingUtility::Update(this);
}

void cValueWidgetBase::SetSliderPixmap(const QPixmap& pixmap)
{
    // Ends the painter on the old pixmap before that pixmap is replaced.
    mBarPainter.reset();
    mSliderPixmap = pixmap;
}

void cValueWidgetBase::paintEvent(QPaintEvent* event)
{
    // Such a box draws neither background nor texts here.
    if (mDisplayStyle == NO_BACKGROUND_BOX)
        return;
    QPainter painter(this);
    PaintBox(painter);
    // The texts with the box's painter.
    if (mValueTextDisplay != nullptr)
        cTextDisplay::PaintOnControl(painter, event->rect(), this, {mValueTextDisplay, mUnitsTextDisplay});
}

void cValueWidgetBase::PaintBox(QPainter& painter)
{
    // Backgrounds are null until they have been fetched or made, and are then skipped.
    auto draw = [&painter](const QPixmap& pixmap) {
        if (!pixmap.isNull())
            painter.drawPixmap(0, 0, pixmap);
    };
    // Ignores the enabled and connected states alike, and has no slider.
    if (mDisplayStyle == ALWAYS_INACTIVE_BOX)
    {
        draw(mInactiveBackground);
        return;
    }
    // Disabled wins over connected, and a disabled box shows no bar.
    if (!isEnabled())
        draw(mDisabledBackground);
    else
        draw(mDisplayAsConnected ? mActiveBackground : mInactiveBackground);
    if (mDisplayStyle != SLIDER_BOX || !isEnabled() || mSliderPixmap.isNull())
        return;
    // Fully transparent pixels leave what is under them as it is: of the
    // bar drawn here only its area is copied.
    if (mSliderPixmap.cacheKey() != mSliderAreaKey)
        draw(mSliderPixmap);
    else if (!mSliderArea.isEmpty())
        painter.drawPixmap(mSliderArea.topLeft(), mSliderPixmap, mSliderArea);
}

void cValueWidgetBase::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
    {
        // Qt sends this event after the state has changed, so isEnabled already gives the new one.
        // Before InitBase there are no displays to restyle.
        if (mValueTextDisplay != nullptr)
        {
            const bool enabled = isEnabled();
            mValueTextDisplay->SetFontStyle(enabled ? mValueStyle : mDisabledValueStyle);
            mUnitsTextDisplay->SetFontStyle(enabled ? mUnitsStyle : mDisabledUnitsStyle);
        }
        cDrawingUtility::Update(this);
    }
    // Reached for every type of event, so the base class misses none.
    cUserControl::changeEvent(event);
}

void cValueWidgetBase::resizeEvent(QResizeEvent*)
{
    UpdateSizes();
}

void cValueWidgetBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        BeginGesture(event->localPos().toPoint());
}

void cValueWidgetBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        EndGesture(event->localPos().toPoint());
}

void cValueWidgetBase::mouseMoveEvent(QMouseEvent* event)
{
    // Tests the buttons held down, because a move event names no button of its own.
    if (event->buttons() & Qt::LeftButton)
        UpdateGesture(event->localPos().toPoint());
}

void cValueWidgetBase::BeginGesture(QPoint point)
{
    if (mMouseMoveControl)
    {
        // Remembered in screen coordinates so that EndGesture can put the hidden cursor back where
        // the drag began.
        mPressCursorPos = mapToGlobal(point);
        setCursor(Qt::BlankCursor);
    }
    if (mReportPressTimes)
        emit MousePressTime(static_cast<long>(PressTimeStamp()));
    mLastGesturePoint = point;
    if (!mDragging)
    {
        // With mouse control suspended and not forced, a press toggles the connection instead of
        // starting a drag. mDragging stays false, so later moves are ignored and the release emits
        // Released without DraggingChanged.
        if (mMouseControlSuspended && !mMouseControlForced)
        {
            PublicToggleConnection();
            emit Pressed();
            return;
        }
        mDragging = true;
        emit DraggingChanged(true);
    }
    if (mToggleHighlightOnMouseControl)
    {
        DisplayAsConnectedToExternalControl();
        // The bar takes its colour from the display state just changed, so it is redrawn at once.
        if (mDisplayStyle == SLIDER_BOX)
            UpdateSliderPixmap();
    }
    emit Pressed();
}

void cValueWidgetBase::UpdateGesture(QPoint point)
{
    if (!mDragging || !mMouseMoveControl)
        return;
    // Right and up both increase. From (10, 10) to (25, 5), d is 15 + 5 = 20, a change of 20 /
    // 270, about 0.074; with Ctrl held it is an eighth of that, about 0.009.
    const int d = (point.x() - mLastGesturePoint.x()) - (point.y() - mLastGesturePoint.y());
    // Updated even if the position is at its limit, so that movement beyond the end does not add
    // up and turning back takes effect immediately.
    mLastGesturePoint = point;
    float change = static_cast<float>(d) / mLinearRange;
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)
        change *= 0.125f;
    const float position = std::clamp(mCurrentPos + change, 0.0f, 1.0f);
    if (position != mCurrentPos)
    {
        // Stored before the signals, so a listener that reads the position finds the new one. A
        // drag against either limit changes nothing and emits nothing.
        mCurrentPos = position;
        emit PositionChanged(position);
        emit RequestSliderPixmapUpdate();
    }
}

void cValueWidgetBase::EndGesture(QPoint point)
{
    if (mMouseMoveControl)
    {
        // Done while the cursor is still blank; only then is it made visible again.
        cUIUtility::PutCursorBack(mPressCursorPos, mapToGlobal(point));
        unsetCursor();
    }
    if (mDragging)
    {
        // Cleared before the signal, so a listener already finds the drag over. Released follows
        // even when no drag was started.
        mDragging = false;
        emit DraggingChanged(false);
    }
    if (mToggleHighlightOnMouseControl)
    {
        DisplayAsDisconnectedFromExternalControl();
        if (mDisplayStyle == SLIDER_BOX)
            UpdateSliderPixmap();
    }
    emit Released();
}
