/*
 * Draws a value box over a picture chosen by its state and marks the current position on an arch.
 * CreateSliderClipPath prepares the arch's band and the mark's colour, and UpdateSliderPixmap
 * turns mCurrentPos into a path that runs to the arch's centre. paintEvent draws the picture
 * whole, then the path clipped to the band, so it is the clip that shapes the visible mark.
 * Region, path and text area all depend on the widget's size and the screen scaling and have to be
 * rebuilt when these change.
 */
#include "ZEMQtGUIComponents/Controls/cCustomValueWidget.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include <QBitmap>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace CustomValueWidgetDetail
{
// The arch spans 60 degrees about straight up (90 degrees).
constexpr double cArchDegrees = 60;
// The same angle in radians, about 1.047, for std::sin and the outline; the QPainterPath arcs
// below take degrees.
constexpr double cArchAngle = cArchDegrees * cDrawingUtility::PI / 180;

// The mark's colour while the box is attached to external control.
QColor AttachedColour()
{
    return QColor(247, 173, 52);
}
} // namespace CustomValueWidgetDetail

QRegion CreateEyeBrowClipRegion(QSize size, double angle, double width, double inset, double offset)
{
    // A bitmap without any pixels cannot be painted on, so an empty size gives an empty region.
    if (size.isEmpty())
        return QRegion();
    const double s = cScreenScaling::GetScalingFactor();
    QPainterPath outline;
    cDrawingUtility::DrawEyeBrowOutline(outline, size, angle, offset);
    QBitmap bitmap(size);
    // A new QBitmap has undefined contents; without clearing it, stray pixels would end up in the
    // region.
    bitmap.clear();
    QPainter painter(&bitmap);
    cDrawingUtility::SetHighQuality(painter);
    // At scale 1, a width of 8 and an inset of 3 give a pen of 8 - 3 + 1 = 6 pixels.
    painter.strokePath(outline, QPen(Qt::color1, width - inset + s, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin));
    // Painting has to be finished before the bitmap is read into a region.
    painter.end();
    return QRegion(bitmap);
}

cCustomValueWidget::cCustomValueWidget(QWidget* parent)
    : cValueWidgetBase(parent)
{
    UpdateSizes();
}

cCustomValueWidget::cCustomValueWidget(const sFontStyle& style, QSize size,
                                       cValueWidgetBase::eDisplayStyle displayStyle, bool fill, QWidget* parent)
    : cValueWidgetBase(style, size, displayStyle, parent)
    , mFill(fill)
{
    // By now mFill is set and virtual calls reach this class's overrides, which they could not do
    // from the base constructor.
    UpdateSizes();
}

// Defined here because the header only declares QPainterPath, and the unique_ptr needs the
// complete type to delete it.
cCustomValueWidget::~cCustomValueWidget() = default;

void cCustomValueWidget::LayoutTextDisplays()
{
    if (mValueTextDisplay == nullptr)
        return;
    const double s = cScreenScaling::GetScalingFactor();
    const int side = static_cast<int>(8 * s);
    // QRect's second corner is inclusive, hence the - 1. At scale 1 a box of 100 by 80 gives
    // corners (8, 30) and (91, 59), an area of 84 by 30.
    const QRect r(QPoint(side, static_cast<int>(30 * s)),
                  QPoint(width() - 1 - side, height() - 1 - static_cast<int>(20 * s)));
    cUIUtility::LayoutTwinTextDisplays(r, mValueTextDisplay, mUnitsTextDisplay, mTextAlignment);
}

void cCustomValueWidget::GetPixmapsFromGraphicsFactory()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    // Size and custom style are both part of each request, so the three pictures fit only the size
    // and style in force at this call.
    mInactiveBackground = factory->GetPanWidgetBase(size(), QStringLiteral("CUSTOM_VALUE_INACTIVE") + mCustomStyle);
    mActiveBackground = factory->GetPanWidgetBase(size(), QStringLiteral("CUSTOM_VALUE_ACTIVE") + mCustomStyle);
    mDisabledBackground = factory->GetPanWidgetBase(size(), QStringLiteral("CUSTOM_VALUE_DISABLED") + mCustomStyle);
}

void cCustomValueWidget::CreateSliderClipPath()
{
    const double s = cScreenScaling::GetScalingFactor();
    mClipRegion = CreateEyeBrowClipRegion(size(), CustomValueWidgetDetail::cArchAngle, 8 * s, 3 * s, 0);
    // The style only has to contain the colour's name, and yellow is tested first, so a style with
    // both names comes out yellow.
    if (mCustomStyle.contains(QLatin1String("YELLOW")))
        mSliderColour = QColor(255, 255, 0);
    else if (mCustomStyle.contains(QLatin1String("GREEN")))
        mSliderColour = QColor(0, 255, 0);
    else
        mSliderColour = QColor(255, 0, 0);
}

void cCustomValueWidget::UpdateSliderPixmap()
{
    using namespace CustomValueWidgetDetail;
    mSliderPath = std::make_unique<QPainterPath>();
    const double s = cScreenScaling::GetScalingFactor();
    const double v = mCurrentPos;
    const int hw = width() / 2;
    // The arch's radius plus half its pen, about the arch's own centre.
    const double r = (hw - 8 * s) / std::sin(cArchAngle / 2) + 4 * s;
    // The square around the full circle, its top on the widget's top edge. At scale 1 and a width
    // of 116, hw is 58 and r is 50 / 0.5 + 4 = 104, so the square starts at x = -46 and is 208
    // wide.
    const QRectF square(hw - r, 0, 2 * r, 2 * r);
    const QPointF centre(hw, r);
    if (mFill)
    {
        // A slice centred straight up: the whole arch plus the pen's angle
        // at position 0, only the pen's angle at position 1.
        const double a = ((1 - v) * cArchDegrees + 8 * s * 360 / (2 * cDrawingUtility::PI * r)) / 2;
        // Here a is half the slice's angle. At position 0.5 with r = 104 the pen takes about 4.4
        // degrees, so a is (30 + 4.4) / 2 = 17.2 and the slice runs from 72.8 to 107.2 degrees.
        mSliderPath->arcMoveTo(square, 90 - a);
        mSliderPath->arcTo(square, 90 - a, 2 * a);
        mSliderPath->lineTo(centre);
        mSliderPath->closeSubpath();
    }
    else
    {
        // A radius from the arch's left end (position 0) to its right end.
        mSliderPath->arcMoveTo(square, 120 - cArchDegrees * v);
        // Qt counts angles counter-clockwise from three o'clock, so position 0 lies at 120
        // degrees, 0.5 at 90 and 1 at 60. Clipping leaves only the piece of this line that crosses
        // the band.
        mSliderPath->lineTo(centre);
    }
    cDrawingUtility::Update(this);
}

void cCustomValueWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    cDrawingUtility::SetHighQuality(painter);
    const bool enabled = isEnabled();
    // Disabled takes precedence over connected.
    const QPixmap& background =
        !enabled ? mDisabledBackground : (mDisplayAsConnected ? mActiveBackground : mInactiveBackground);
    if (!background.isNull())
        painter.drawPixmap(0, 0, background);
    // A disabled box shows its background without a mark, as does one whose path has not been
    // built yet.
    if (!enabled || !mSliderPath)
        return;
    // Set only after the background is drawn, which would otherwise be cut to the band too.
    painter.setClipRegion(mClipRegion, Qt::ReplaceClip);
    const QColor colour = mDisplayAsConnected ? CustomValueWidgetDetail::AttachedColour() : mSliderColour;
    if (mFill)
        painter.fillPath(*mSliderPath, colour);
    else
        painter.strokePath(*mSliderPath, QPen(colour, 8 * cScreenScaling::GetScalingFactor(), Qt::SolidLine,
                                              Qt::SquareCap, Qt::BevelJoin));
}
