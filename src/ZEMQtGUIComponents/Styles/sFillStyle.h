#pragma once

// How an area is filled: one solid colour, or a linear gradient of two or
// three stops running left to right or top to bottom, made into a brush for
// the size or rectangle being painted.

#include <QBrush>
#include <QColor>

class QRectF;
class QSizeF;

struct sFillStyle
{
    sFillStyle();
    explicit sFillStyle(const QColor& colour);
    sFillStyle(bool horizontal, const QColor& first, const QColor& last);
    sFillStyle(bool horizontal, const QColor& first, const QColor& middle, const QColor& last);
    sFillStyle(bool horizontal, const QColor& first, const QColor& middle, const QColor& last, bool useMiddle,
               double firstStop, double middleStop, double lastStop);

    // Without a size the gradient keeps its default end points.
    QBrush CreateBrush() const;
    QBrush CreateBrush(const QSizeF& size) const;
    QBrush CreateBrush(const QRectF& rect) const;

    bool mGradient;
    bool mHorizontal;
    QColor mFirstColour;
    QColor mMiddleColour;
    QColor mLastColour;
    bool mUseMiddleColour;
    double mFirstStop;
    double mMiddleStop;
    double mLastStop;
};

// The named fills the painters share, each built once on first use from
// any thread and kept for the run.
class cProjectGradients
{
public:
    static const sFillStyle& FS_SilverGradent();
    static const sFillStyle& FS_Grey_Blue();
    static const sFillStyle& FS_Outset();
    static const sFillStyle& FS_Inset();
    static const sFillStyle& FS_ButtonGreyOutline();
    static const sFillStyle& FS_KeyboardButton();
    static const sFillStyle& FS_YellowRotary();
    static const sFillStyle& FS_RedRotary();
    static const sFillStyle& FS_BlueRotary();
    static const sFillStyle& FS_GreenRotary();
    static const sFillStyle& FS_MagentaRotary();
    static const sFillStyle& FS_CyanRotary();
    static const sFillStyle& FS_WhiteRotary();
    static const sFillStyle& FS_GreyRotary();
};
