/*
 * Decides when a derived maker's MakeInView runs: directly when active changes or a header folds,
 * and otherwise through ScheduleInView, which leaves it to the polish step before the next frame.
 * HasWaiting and HasItems tell it whether a pass can have any work. FollowLayout replaces the
 * connections to the header trees as a whole.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/cInViewInstantiator.h"

#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeHeader.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"

cInViewInstantiator::cInViewInstantiator(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Only to be polished before a frame: it draws nothing.
    setFlag(ItemHasContents, false);
}

void cInViewInstantiator::setActive(bool active)
{
    if (mActive == active)
        return;
    mActive = active;
    emit activeChanged(active);
    // At once: a matrix that shows has its items in its first frame.
    MakeInView(nullptr);
}

void cInViewInstantiator::setViewArea(const QRectF& area)
{
    // The first area is taken even if it equals the default empty one, because mHasViewArea still
    // has to be set.
    if (mHasViewArea && mViewArea == area)
        return;
    mHasViewArea = true;
    mViewArea = area;
    emit viewAreaChanged(area);
    ScheduleInView();
}

namespace
{
QRectF WithMargin(const QRectF& area, int cells)
{
    const qreal margin = qreal(cells) * cIOScreenCellSize::mIOScreenCellSize;
    return area.adjusted(-margin, -margin, margin, margin);
}
} // namespace

QRectF cInViewInstantiator::NearArea() const
{
    return WithMargin(mViewArea, cMarginCells);
}

QRectF cInViewInstantiator::KeptArea() const
{
    return WithMargin(mViewArea, cKeepMarginCells);
}

void cInViewInstantiator::ScheduleInView()
{
    // Items already made matter only with a view area, since without one nothing lies far from it.
    // Requests before the same frame share one polish; without a window no polish would come, so
    // the pass runs directly.
    if (!mActive || !(HasWaiting() || (mHasViewArea && HasItems())))
        return;
    if (window())
        polish();
    else
        MakeInView(nullptr);
}

void cInViewInstantiator::updatePolish()
{
    QQuickItem::updatePolish();
    MakeInView(nullptr);
}

void cInViewInstantiator::FollowHeaders(cSceneSafeHeader* header)
{
    mFollowed.append(connect(header, &cSceneSafeHeader::foldedChanged, this, [this, header] {
        MakeInView(header);
        ScheduleInView();
    }));
    for (cSceneSafeHeader* child : header->GetChildHeaders())
        FollowHeaders(child);
}

void cInViewInstantiator::FollowLayout(const QList<cSceneSafeHeader*>& roots)
{
    // Connections left from an earlier call would run the pass twice for a header followed again.
    for (const QMetaObject::Connection& connection : qAsConst(mFollowed))
        disconnect(connection);
    mFollowed.clear();
    for (cSceneSafeHeader* root : roots)
    {
        if (!root)
            continue;
        mFollowed.append(connect(root, &cSceneSafeHeader::rowCountChanged, this, &cInViewInstantiator::ScheduleInView));
        FollowHeaders(root);
    }
}
