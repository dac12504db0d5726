/*
 * Describes a fill as either one solid colour or a linear gradient of two or three colours, and
 * turns it into a QBrush on request. The constructors only record colours, direction and stops;
 * the CreateBrush overloads work out the gradient line and leave the building to one shared
 * helper. The named project gradients at the end are fixed fills built from the same constructors,
 * each made once and returned by reference.
 */
#include "ZEMQtGUIComponents/Styles/sFillStyle.h"

#include <QLinearGradient>
#include <QRectF>
#include <QSizeF>

// Solid black. The one-colour and two-colour constructors delegate here and rely on the stops 0,
// 0.5 and 1 and on the cleared flags.
sFillStyle::sFillStyle()
    : mGradient(false)
    , mHorizontal(false)
    , mFirstColour(Qt::black)
    , mMiddleColour(Qt::black)
    , mLastColour(Qt::black)
    , mUseMiddleColour(false)
    , mFirstStop(0.0)
    , mMiddleStop(0.5)
    , mLastStop(1.0)
{
}

// With mGradient still false only the first colour is ever painted, so the other two are left as
// invalid colours.
sFillStyle::sFillStyle(const QColor& colour)
    : sFillStyle()
{
    mFirstColour = colour;
    mMiddleColour = QColor();
    mLastColour = QColor();
}

// The middle colour stays invalid and mUseMiddleColour false, so the brush blends straight from
// first to last.
sFillStyle::sFillStyle(bool horizontal, const QColor& first, const QColor& last)
    : sFillStyle()
{
    mGradient = true;
    mHorizontal = horizontal;
    mFirstColour = first;
    mMiddleColour = QColor();
    mLastColour = last;
}

// Places the middle colour halfway, at 0.5.
sFillStyle::sFillStyle(bool horizontal, const QColor& first, const QColor& middle, const QColor& last)
    : sFillStyle(horizontal, first, middle, last, true, 0.0, 0.5, 1.0)
{
}

// The stops are fractions along the gradient line and are stored unchecked; Qt ignores a stop
// outside 0 to 1 with a warning.
sFillStyle::sFillStyle(bool horizontal, const QColor& first, const QColor& middle, const QColor& last, bool useMiddle,
                       double firstStop, double middleStop, double lastStop)
    : mGradient(true)
    , mHorizontal(horizontal)
    , mFirstColour(first)
    , mMiddleColour(middle)
    , mLastColour(last)
    , mUseMiddleColour(useMiddle)
    , mFirstStop(firstStop)
    , mMiddleStop(middleStop)
    , mLastStop(lastStop)
{
}

namespace FillStyleBrush
{
// Both points must be given to set the line; otherwise QLinearGradient keeps its default from (0,
// 0) to (1, 1). A solid fill ignores them.
QBrush Make(const sFillStyle& style, const QPointF* start, const QPointF* end)
{
    if (!style.mGradient)
        return QBrush(style.mFirstColour, Qt::SolidPattern);
    QLinearGradient gradient;
    if (start != nullptr && end != nullptr)
    {
        gradient.setStart(*start);
        gradient.setFinalStop(*end);
    }
    // Setting a colour at a position already used replaces the earlier one, so if two stops
    // coincide the later call wins.
    gradient.setColorAt(style.mFirstStop, style.mFirstColour);
    if (style.mUseMiddleColour)
        gradient.setColorAt(style.mMiddleStop, style.mMiddleColour);
    gradient.setColorAt(style.mLastStop, style.mLastColour);
    return QBrush(gradient);
}
} // namespace FillStyleBrush

QBrush sFillStyle::CreateBrush() const
{
    // Without an area mHorizontal plays no part; for a solid fill the result is the same as from
    // the other overloads.
    return FillStyleBrush::Make(*this, nullptr, nullptr);
}

QBrush sFillStyle::CreateBrush(const QSizeF& size) const
{
    // The area starts at the origin, which suits painting in the item's own coordinates; use the
    // rectangle form for an area elsewhere.
    return CreateBrush(QRectF(QPointF(0, 0), size));
}

QBrush sFillStyle::CreateBrush(const QRectF& rect) const
{
    const QPointF start = rect.topLeft();
    // Only one coordinate differs from the start, which fixes the direction. For a rectangle at
    // (10, 20) sized 100 by 40, the line ends at (110, 20) when horizontal and at (10, 60) when
    // vertical.
    const QPointF end =
        mHorizontal ? QPointF(rect.x() + rect.width(), rect.y()) : QPointF(rect.x(), rect.y() + rect.height());
    return FillStyleBrush::Make(*this, &start, &end);
}

// The local static is built on the first call, so a gradient can be used during static
// initialisation without depending on file order. The variable arguments go straight to a
// constructor, so two or three colours select the matching overload.
#define VANTOR_PROJECT_GRADIENT(name, ...)                                                                             \
    const sFillStyle& cProjectGradients::name()                                                                        \
    {                                                                                                                  \
        static const sFillStyle fill(__VA_ARGS__);                                                                     \
        return fill;                                                                                                   \
    }

// This fill and the next use three colours with equal ends, giving a symmetrical horizontal sheen;
// the others blend two colours from top to bottom.
VANTOR_PROJECT_GRADIENT(FS_SilverGradent, true, QColor(167, 169, 172), QColor(230, 230, 230), QColor(167, 169, 172))
VANTOR_PROJECT_GRADIENT(FS_Grey_Blue, true, QColor(42, 57, 61), QColor(71, 81, 84), QColor(42, 57, 61))
VANTOR_PROJECT_GRADIENT(FS_Outset, false, QColor(149, 188, 227), QColor(0, 0, 0))
VANTOR_PROJECT_GRADIENT(FS_Inset, false, QColor(0, 0, 0), QColor(149, 188, 227))
VANTOR_PROJECT_GRADIENT(FS_ButtonGreyOutline, false, QColor(188, 190, 192), QColor(128, 130, 133))
VANTOR_PROJECT_GRADIENT(FS_KeyboardButton, false, QColor(224, 224, 224), QColor(134, 145, 157))
VANTOR_PROJECT_GRADIENT(FS_YellowRotary, false, QColor(251, 176, 64), QColor(249, 237, 50))
VANTOR_PROJECT_GRADIENT(FS_RedRotary, false, QColor(168, 30, 45), QColor(237, 28, 36))
VANTOR_PROJECT_GRADIENT(FS_BlueRotary, false, QColor(45, 45, 110), QColor(80, 80, 230))
VANTOR_PROJECT_GRADIENT(FS_GreenRotary, false, QColor(57, 181, 74), QColor(140, 197, 64))
VANTOR_PROJECT_GRADIENT(FS_MagentaRotary, false, QColor(100, 45, 100), QColor(200, 80, 200))
VANTOR_PROJECT_GRADIENT(FS_CyanRotary, false, QColor(0, 110, 110), QColor(0, 255, 255))
VANTOR_PROJECT_GRADIENT(FS_WhiteRotary, false, QColor(230, 230, 230), QColor(255, 255, 255))
VANTOR_PROJECT_GRADIENT(FS_GreyRotary, false, QColor(109, 110, 113), QColor(147, 149, 152))

#undef VANTOR_PROJECT_GRADIENT
