/*
 * Shows a small panel that waits just below the bottom edge of the screen and slides up into its
 * slot and back. A look has to be set before the text, because the text's position depends on the
 * look's task type. Changes of look or press state only mark a cached pixmap as out of date, and
 * the next paint event redraws it. The slide and the icon's pulse are separate animations: each
 * finished slide is reported through TransitionComplete, while the pulse restarts itself in the
 * other direction until it is stopped.
 */
#include "ZEMQtGUIComponents/Popups/cNotificationPopupWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Drawing/cImageWidget.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

#include <cmath>

namespace NotificationPopupDetail
{
const char* const cNotificationPopupSource = "ZEMQtGUIComponents/NotificationPopupWidget";
// Design units of the 1024 x 768 screen.
constexpr int cFirstSlotLeft = 182;
// The slots touch each other: their left edges are 182, 402 and 622, and the last ends at 842,
// which leaves 182 units on the right as on the left.
constexpr int cSlotWidth = 220;
constexpr int cPopupHeight = 66;
constexpr int cScreenHeight = 768;
constexpr double cBorder = 1.5;
constexpr double cCornerRadius = 5;
constexpr double cLoweredTextDrop = 18;
constexpr int cIconWidth = 90;
constexpr int cIconHeight = 15;
constexpr int cIconTop = 5;
constexpr int cSlideMs = 250;
constexpr int cIconPulseMs = 750;
// A percentage for QColor::darker: 200 halves the brightness.
constexpr int cPressedDarkness = 200;

QColor FillColour()
{
    return QColor(82, 87, 92);
}

double Factor()
{
    return cScreenScaling::GetScalingFactor();
}
} // namespace NotificationPopupDetail

cNotificationPopupWidget::cNotificationPopupWidget(eNotificationPosition Position, int PopupId)
    : QWidget(nullptr)
    , mPosition(Position)
    , mPopupId(PopupId)
{
    using namespace NotificationPopupDetail;
    // Needed for MouseReleased to carry its argument through a queued connection.
    qRegisterMetaType<eNotificationTaskType>("eNotificationTaskType");
    setObjectName(QStringLiteral("NotificationPopupWidget"));
    int left = cFirstSlotLeft + cSlotWidth * static_cast<int>(Position);
    // Checked as a number, since an enum can hold a value outside its named ones, negative ones
    // included.
    if (static_cast<int>(Position) < 0 || static_cast<int>(Position) > NOTIFICATION_POSITION_RIGHT)
    {
        DebugErrTrace(cNotificationPopupSource, __LINE__, __PRETTY_FUNCTION__, "Unahndled Position: %d",
                      static_cast<int>(Position));
        left = 0;
    }
    // The top edge lies at the full screen height, so the panel starts wholly out of sight. This
    // position is kept below as the hidden one.
    setGeometry(cZEMScreenScaling::GetScaledGeometry(left, cScreenHeight, cSlotWidth, cPopupHeight));
    mFillColour = FillColour();

    mTextDisplay = new cTextDisplay(this);
    mTextDisplay->SetFontStyle(cFontManager::Instance()->mWhite12);
    mTextDisplay->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    mTextDisplay->show();

    mSlideAnimation = new QPropertyAnimation(this, "pos", this);
    mSlideAnimation->setDuration(cSlideMs);
    mSlideAnimation->setEasingCurve(QEasingCurve::OutCubic);
    // Both directions end here, so a listener has to know which slide it started. A slide stopped
    // half way does not count as finished.
    connect(mSlideAnimation, &QPropertyAnimation::finished, this, &cNotificationPopupWidget::TransitionComplete);

    const double f = Factor();
    // Takes x from the geometry already set, so the slide is purely vertical. At a factor of 1 it
    // goes from y 768 to 702.
    mVisiblePos = QPoint(x(), static_cast<int>(cScreenHeight * f - cPopupHeight * f));
    mHiddenPos = pos();

    mIcon = new cImageWidget(this);
    mIconOpacityEffect = new QGraphicsOpacityEffect(mIcon);
    mIcon->setGraphicsEffect(mIconOpacityEffect);
    mIconAnimation = new QPropertyAnimation(mIconOpacityEffect, "opacity", this);
    mIconAnimation->setDuration(cIconPulseMs);
    mIconAnimation->setStartValue(1.0);
    mIconAnimation->setEndValue(0.0);
    connect(mIconAnimation, &QPropertyAnimation::finished, this,
            &cNotificationPopupWidget::ChangeIconAnimationDirection);
}

// Both animations stop before the base class deletes the children, so no further step acts on a
// popup that is being taken apart.
cNotificationPopupWidget::~cNotificationPopupWidget()
{
    mSlideAnimation->stop();
    mIconAnimation->stop();
}

// Reads the task type from the current look, so call SetLookAndFeel first; a later change of look
// does not move the text. At a factor of 1 the text starts at 1 and is 65 high, or starts at 19
// and is 47 high when lowered.
void cNotificationPopupWidget::SetText(QString Message)
{
    using namespace NotificationPopupDetail;
    const double f = Factor();
    mTextDisplay->SetText(Message);
    const int left = static_cast<int>(cBorder * f);
    int top = static_cast<int>(cBorder * f);
    if (mLookAndFeel.mTaskType == NOTIFICATION_TASK_LOWERED_TEXT)
        top = static_cast<int>(top + cLoweredTextDrop * f);
    // The text reaches down to the popup's bottom edge.
    mTextDisplay->setGeometry(left, top, static_cast<int>(cSlotWidth * f - 2 * cBorder * f),
                              static_cast<int>(cPopupHeight * f - top));
}

void cNotificationPopupWidget::SetLookAndFeel(sNotificationLookAndFeel LookAndFeel)
{
    using namespace NotificationPopupDetail;
    mLookAndFeel = LookAndFeel;
    const double f = Factor();
    QPixmap icon = cGraphicsFactory::Instance()->GetIcon(
        QSize(static_cast<int>(std::round(cIconWidth * f)), static_cast<int>(std::round(cIconHeight * f))),
        mLookAndFeel.mIconStyle);
    SetIndicatorIcon(icon, mLookAndFeel.mAnimateIcon);
    mPixmapDirty = true;
    Repaint();
}

void cNotificationPopupWidget::SetIndicatorIcon(QPixmap& Icon, bool Animate)
{
    mIcon->SetPixmap(Icon, cImageWidget::SCALE_MODE_NONE);
    // Centred by the pixmap's real width: an icon 90 wide in a popup 220 wide starts at 65.
    mIcon->setGeometry((width() - Icon.width()) / 2, NotificationPopupDetail::cIconTop, Icon.width(), Icon.height());
    // Starting a pulse that is already running has no effect, so it goes on without a jump.
    if (Animate)
        mIconAnimation->start();
}

void cNotificationPopupWidget::StopIconAnimation()
{
    mIconAnimation->stop();
}

bool cNotificationPopupWidget::IsIconAnimating() const
{
    return mIconAnimation->state() == QAbstractAnimation::Running;
}

// Runs when one half of the pulse finishes: 750 ms fading out, then 750 ms fading in, so a full
// pulse takes 1.5 s. Stopping half way does not lead here, which is why StopIconAnimation ends the
// pulse for good.
void cNotificationPopupWidget::ChangeIconAnimationDirection()
{
    mIconAnimation->setDirection(mIconAnimation->direction() == QAbstractAnimation::Forward
                                     ? QAbstractAnimation::Backward
                                     : QAbstractAnimation::Forward);
    mIconAnimation->start();
}

// Starts from where the popup is now, so a slide reversed at y 730 turns back from there without a
// jump. The old run must be stopped first, because start does nothing on a running animation. The
// duration is the same for any distance.
void cNotificationPopupWidget::SlideTo(QPoint position)
{
    mSlideAnimation->stop();
    mSlideAnimation->setStartValue(pos());
    mSlideAnimation->setEndValue(position);
    mSlideAnimation->start();
}

void cNotificationPopupWidget::StartTransitionToVisible()
{
    SlideTo(mVisiblePos);
}

void cNotificationPopupWidget::StartTransitionToHidden()
{
    // Emitted before the slide begins, so listeners hear of it while the popup is still in place;
    // TransitionComplete follows at the end.
    emit TransitioningToHidden(mPopupId);
    SlideTo(mHiddenPos);
    StopIconAnimation();
}

void cNotificationPopupWidget::mousePressEvent(QMouseEvent* event)
{
    // Returning without ignoring the event keeps it here: a press the popup does not act on is not
    // passed to the widget below.
    if (!mLookAndFeel.mPressable || event->button() != Qt::LeftButton)
        return;
    // Derived from the resting colour and not from the current one, so repeated presses do not
    // darken it further.
    mFillColour = NotificationPopupDetail::FillColour().darker(NotificationPopupDetail::cPressedDarkness);
    mPixmapDirty = true;
    Repaint();
}

void cNotificationPopupWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!mLookAndFeel.mPressable || event->button() != Qt::LeftButton)
        return;
    // A release away from the popup reports nothing, but the resting colour comes back either way.
    if (cUIUtility::IsNearBounds(this, event))
        emit MouseReleased(mLookAndFeel.mTaskType);
    mFillColour = NotificationPopupDetail::FillColour();
    mPixmapDirty = true;
    Repaint();
}

void cNotificationPopupWidget::Repaint()
{
    cDrawingUtility::Update(this);
}

// Draws the whole frame shape in the look's colour and the fill over it, so what stays visible of
// the first is the border. Whatever else is ever drawn here must set mPixmapDirty when it changes,
// or the old picture stays.
void cNotificationPopupWidget::RedrawPixmap()
{
    using namespace NotificationPopupDetail;
    const double f = Factor();
    QPixmap pixmap(size());
    // A new pixmap has undefined content; clearing it also leaves the area outside the round
    // corners transparent.
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    cDrawingUtility::SetHighQuality(painter);
    painter.setPen(Qt::NoPen);

    // A frame in the look's colour on the top, left and right, open at the
    // screen's bottom edge: top corners round, bottom ones square.
    QPainterPath outer;
    cDrawingUtility::DrawMajorMinorRoundedRect(outer, QRectF(0, 0, width(), height()), cCornerRadius * f, 0, false,
                                               false, true, true);
    painter.fillPath(outer, mLookAndFeel.mColour);
    QPainterPath inner;
    // Inset by the border on three sides but reaching the bottom edge: at a factor of 1 it starts
    // at 1.5, 1.5 and measures 217 by 64.5. The radius shrinks by the border as well, from 5 to
    // 3.5, to keep the frame equally thick round the corners.
    cDrawingUtility::DrawMajorMinorRoundedRect(
        inner, QRectF(cBorder * f, cBorder * f, width() - 2 * cBorder * f, height() - cBorder * f),
        cCornerRadius * f - cBorder * f, 0, false, false, true, true);
    painter.fillPath(inner, mFillColour);
    painter.end();

    mPixmap = pixmap;
    mPixmapDirty = false;
}

void cNotificationPopupWidget::paintEvent(QPaintEvent*)
{
    // Redrawn only when needed, so the steps of a slide reuse the cached picture and several
    // changes before one paint cost a single redraw.
    if (mPixmapDirty)
        RedrawPixmap();
    // A popup without width or height yields a null pixmap, and there is nothing to draw.
    if (mPixmap.isNull())
        return;
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    painter.drawPixmap(0, 0, mPixmap);
}
