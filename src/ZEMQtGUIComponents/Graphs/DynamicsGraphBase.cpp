/*
 * Keeps the state that makes a dynamics graph's cached drawing stale, and answers which handle a
 * touch means. Style, scale and enabled changes end in one dirty flag plus a repaint request; the
 * derived graph rebuilds its graphics when it next paints. The hit test works on handle positions
 * that the derived graph supplies.
 */
#include "ZEMQtGUIComponents/Graphs/DynamicsGraphBase.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cUIUtility.h"
#include "ZEMQtGUIComponents/Graphs/GraphStyles.h"

#include <QEvent>

#include <cmath>

cDynamicsGraphBase::cDynamicsGraphBase(QWidget* parent, sFontStyle labelStyle)
    : cSingleTouchWidget(parent)
    , mLabelStyle(labelStyle)
{
}

void cDynamicsGraphBase::SetStyle(QString style)
{
    mStyle = style;
    GraphStyles::MakeDynamicsPens(mStyle, mCurvePen, mShadePen);
    MarkGraphicsDirty();
}

void cDynamicsGraphBase::SetDrawScale(bool draw)
{
    if (draw == mDrawScale)
        return;
    mDrawScale = draw;
    MarkGraphicsDirty();
}

void cDynamicsGraphBase::SetFontStyle(sFontStyle style)
{
    mLabelStyle = style;
    UpdateScale();
}

void cDynamicsGraphBase::UpdateScale()
{
    // A font set while the graph is disabled is not lost: enabling it marks the graphics dirty
    // through changeEvent.
    if (mDrawScale && isEnabled())
        MarkGraphicsDirty();
}

void cDynamicsGraphBase::MarkGraphicsDirty()
{
    // Set before the repaint is requested, so that the paint it causes finds the flag.
    mGraphicsDirty = true;
    cDrawingUtility::Update(this);
}

void cDynamicsGraphBase::changeEvent(QEvent* event)
{
    cSingleTouchWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        MarkGraphicsDirty();
}

unsigned cDynamicsGraphBase::HandleDistance(QPoint point, QPoint handle)
{
    const double s = cScreenScaling::GetScalingFactor();
    // At a factor of 1, a handle at (100, 50) gives a square from (92, 42), 16 wide and high.
    const QRect square(int(handle.x() - 8 * s), int(handle.y() - 8 * s), int(16 * s), int(16 * s));
    return cUIUtility::GetLocationDelta(point, square);
}

int cDynamicsGraphBase::HandlesApart(QPoint a, QPoint b)
{
    const QPoint between = a - b;
    return int(std::hypot(double(between.x()), double(between.y())));
}

unsigned cDynamicsGraphBase::PickDistance()
{
    return unsigned(int(32 * cScreenScaling::GetScalingFactor()));
}

int cDynamicsGraphBase::NearestHandle(QPoint point, const QPoint* handles, int count, unsigned considered, bool join,
                                      int together, int none)
{
    // Reads the first two entries whatever count says, so the array needs at least two.
    const bool overlapping = 16 * cScreenScaling::GetScalingFactor() > HandlesApart(handles[0], handles[1]);
    unsigned best = PickDistance();
    int result = none;
    for (int handle = 0; handle < count; ++handle)
    {
        if (!(considered & (1u << handle)) || handles[handle].isNull())
            continue;
        const unsigned distance = HandleDistance(point, handles[handle]);
        // Starting from the pick distance, a touch exactly that far away already misses. Distances
        // 10 and then 4 choose the second handle; 10 and 10 keep the first.
        if (distance >= best)
            continue;
        if (join && overlapping)
            return together;
        result = handle;
        best = distance;
    }
    return result;
}
