#include "TouchScreen/Core/OldPullOut/cOldPopupMenuBase.h"

#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchImages.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"

#include <QCoreApplication>
#include <QLineF>
#include <QMouseEvent>
#include <QVariant>

#include <algorithm>
#include <cstdlib>

namespace
{
// The touch screen's Arial 10 point in (225, 200, 0).
constexpr int cOldPullOutTabFont = 18;

const char* OldPullOutTabStyle(int side)
{
    static const char* const styles[] = {"PULLOUT_MENU_NORTH_BUTTON", "PULLOUT_MENU_SOUTH_BUTTON",
                                         "PULLOUT_MENU_EAST_BUTTON", "PULLOUT_MENU_WEST_BUTTON"};
    return side >= 0 && side < 4 ? styles[side] : "";
}

const char* OldPullOutHandleStyle(int side)
{
    static const char* const styles[] = {"OPAQUE_PULLOUT_MENU_NORTH_BUTTON", "OPAQUE_PULLOUT_MENU_SOUTH_BUTTON",
                                         "OPAQUE_PULLOUT_MENU_EAST_BUTTON", "OPAQUE_PULLOUT_MENU_WEST_BUTTON"};
    return side >= 0 && side < 4 ? styles[side] : "";
}

QPoint Rounded(const QPointF& point)
{
    return point.toPoint();
}

bool IsMouseEvent(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseMove ||
           type == QEvent::MouseButtonDblClick;
}
}

cOldPopupMenuBase::cOldPopupMenuBase(const cTouchScreenServices& services, QWidget* parent, PulloutSide side)
    : cSlidingPopupBase(parent)
    , mServices(services)
    , mSide(side)
{
}

cOldPopupMenuBase::~cOldPopupMenuBase()
{
    StopAnimation();
    if (mWatched)
        mWatched->removeEventFilter(this);
    if (mTab)
        mTab->removeEventFilter(this);
    // The handle lies on the parent: it goes with the popup.
    if (mHandle)
    {
        mHandle->removeEventFilter(this);
        delete mHandle.data();
    }
}

void cOldPopupMenuBase::SetWatchedObject(QObject* watched)
{
    if (mWatched)
        mWatched->removeEventFilter(this);
    mWatched = watched;
    if (mWatched && mHandle)
        mWatched->installEventFilter(this);
}

void cOldPopupMenuBase::SetMenuContainer(QWidget* menu, bool withButton)
{
    if (!menu)
        return;
    mMenu = menu;
    menu->setParent(mSlider);
    QWidget* parent = parentWidget();
    const int pw = parent ? parent->width() : 0;
    const int ph = parent ? parent->height() : 0;
    const int w = menu->width();
    const int h = menu->height();
    if (!withButton)
    {
        mTabSize = QSize();
        QRect frame;
        switch (mSide)
        {
        case North:
            frame = QRect((pw - w) / 2, 0, w, ph);
            mClosedPosition = QPoint(0, -h);
            mOpenPosition = QPoint(0, 0);
            break;
        case South:
            frame = QRect((pw - w) / 2, 0, w, ph);
            mClosedPosition = QPoint(0, ph);
            mOpenPosition = QPoint(0, ph - h);
            break;
        case East:
            frame = QRect(0, (ph - h) / 2, pw, h);
            mClosedPosition = QPoint(pw, 0);
            mOpenPosition = QPoint(pw - w, 0);
            break;
        case West:
            frame = QRect(0, (ph - h) / 2, pw, h);
            mClosedPosition = QPoint(-w, 0);
            mOpenPosition = QPoint(0, 0);
            break;
        default:
            mClosedPosition = mOpenPosition = QPoint();
            break;
        }
        setGeometry(frame);
        mSlider->setGeometry(QRect(mClosedPosition, frame.isNull() ? QSize() : menu->size()));
        menu->move(0, 0);
        return;
    }

    if (mTab)
        mTab->deleteLater();
    auto* tab = new cSwitchWidget(mSlider);
    mTab = tab;
    tab->setObjectName(QStringLiteral("PullOutTab"));
    tab->setEnabled(true);
    tab->SetStyle(QString::fromLatin1(OldPullOutTabStyle(mSide)), false);
    // The tab's pictures are made once it has a size; their size is the
    // tab's.
    const cSwitchImages* images = tab->GetSwitchImages();
    if (!images && cSwitchImageFactory::Instance())
        images = cSwitchImageFactory::Instance()->GetSwitchImages(tab->size(),
                                                                  QString::fromLatin1(OldPullOutTabStyle(mSide)));
    const QSize tabSize = images ? images->GetUpPixmap(0).size() : QSize();
    mTabSize = tabSize;
    const int tw = tabSize.width();
    const int th = tabSize.height();
    mTab->setFixedSize(tabSize);
    const int w2 = std::max(w, tw);
    const int h2 = std::max(h, th);
    QRect frame;
    QRect slider;
    QPoint menuAt;
    QPoint tabAt;
    QPoint handleAt;
    switch (mSide)
    {
    case North:
        frame = QRect((pw - w2) / 2, 0, w2, ph);
        slider = QRect(0, -h, w2, h + th);
        mOpenPosition = QPoint(0, 0);
        tabAt = QPoint((w2 - tw) / 2, h);
        handleAt = QPoint((pw - w2) / 2 + (w2 - tw) / 2, 0);
        break;
    case South:
        frame = QRect((pw - w2) / 2, 0, w2, ph);
        slider = QRect(0, ph - th, w2, th + h);
        mOpenPosition = QPoint(0, ph - th - h);
        menuAt = QPoint(0, th);
        tabAt = QPoint((w2 - tw) / 2, 0);
        handleAt = QPoint((pw - w2) / 2 + (w2 - tw) / 2, ph - th);
        break;
    case East:
        frame = QRect(0, (ph - h2) / 2, pw, h2);
        slider = QRect(pw - tw, 0, tw + w, h2);
        mOpenPosition = QPoint(pw - tw - w, 0);
        menuAt = QPoint(tw, 0);
        tabAt = QPoint(0, (h2 - th) / 2);
        handleAt = QPoint(pw - tw, (ph - h2) / 2 + (h2 - th) / 2);
        break;
    case West:
        frame = QRect(0, (ph - h2) / 2, pw, h2);
        slider = QRect(-w, 0, w + tw, h2);
        mOpenPosition = QPoint(0, 0);
        tabAt = QPoint(w, (h2 - th) / 2);
        handleAt = QPoint(0, (ph - h2) / 2 + (h2 - th) / 2);
        break;
    default:
        mOpenPosition = QPoint();
        break;
    }
    mClosedPosition = slider.topLeft();
    setGeometry(frame);
    mSlider->setGeometry(slider);
    menu->move(menuAt);
    mTab->move(tabAt);

    if (mHandle)
        mHandle->deleteLater();
    auto* handle = new cSwitchWidget(parent);
    mHandle = handle;
    handle->setObjectName(QStringLiteral("PullOutHandle"));
    handle->setEnabled(true);
    handle->SetStyle(QString::fromLatin1(OldPullOutHandleStyle(mSide)), false);
    handle->setFixedSize(tabSize);
    handle->move(handleAt);
    const sFontStyle& font = mServices.GetStyles().TouchScreenFonts()->Style(cOldPullOutTabFont);
    tab->SetFonts(font, font);
    handle->SetFonts(font, font);
    handle->show();
    mTab->installEventFilter(this);
    mHandle->installEventFilter(this);
    if (mWatched)
        mWatched->installEventFilter(this);
}

void cOldPopupMenuBase::ReleaseExternalController()
{
    if (cExternalControllerManager* controllers = mServices.GetControllers())
        controllers->DisconnectCurrentWidget();
}

void cOldPopupMenuBase::ShowClosedState(bool closed)
{
    if (mHandle)
        mHandle->setVisible(closed);
}

bool cOldPopupMenuBase::InMenuBand(QPoint local) const
{
    const int tw = mTab ? mTabSize.width() : 0;
    const int th = mTab ? mTabSize.height() : 0;
    const int w = mMenu ? mMenu->width() : 0;
    const int h = mMenu ? mMenu->height() : 0;
    switch (mSide)
    {
    case North:
        return local.y() < mOpenPosition.y() + h;
    case South:
        return local.y() > mOpenPosition.y() + th;
    case East:
        return local.x() > mOpenPosition.x() + tw;
    case West:
        return local.x() < mOpenPosition.x() + w;
    default:
        return false;
    }
}

bool cOldPopupMenuBase::event(QEvent* event)
{
    if (!(mOpen && !mClosed && !mClosing && !mOpening))
        return QWidget::event(event);
    switch (event->type())
    {
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        PassClicksThrough(this, static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseButtonPress:
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!InMenuBand(Rounded(mouse->localPos())))
            PassClicksThrough(this, mouse);
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

bool cOldPopupMenuBase::PassClicksThrough(QWidget* widget, QMouseEvent* event)
{
    if (!widget || !event)
        return true;
    if (event->type() == QEvent::MouseButtonPress)
    {
        QWidget* parent = widget->parentWidget();
        const QPoint point = Rounded(event->localPos()) + widget->pos();
        QWidget* target = parent;
        if (parent)
        {
            widget->setAttribute(Qt::WA_TransparentForMouseEvents, true);
            if (QWidget* child = parent->childAt(point))
                target = child;
            widget->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        }
        if (mClickTarget)
            disconnect(mClickTarget, &QObject::destroyed, this, &cOldPopupMenuBase::ClickTargetDestroyed);
        mClickTarget = target;
        if (target)
            connect(target, &QObject::destroyed, this, &cOldPopupMenuBase::ClickTargetDestroyed);
    }
    if (!mClickTarget)
        return true;
    auto* copy = new QMouseEvent(event->type(), event->localPos(), event->windowPos(), event->screenPos(),
                                 event->button(), event->buttons(), event->modifiers());
    copy->setTimestamp(event->timestamp());
    QCoreApplication::postEvent(mClickTarget, copy, Qt::NormalEventPriority);
    if (event->type() == QEvent::MouseButtonRelease)
        mClickTarget = nullptr;
    return true;
}

void cOldPopupMenuBase::ClickTargetDestroyed(QObject* target)
{
    if (target == mClickTarget || !mClickTarget)
        mClickTarget = nullptr;
}

void cOldPopupMenuBase::SettleAfterDrag()
{
    switch (mSide)
    {
    case North:
        mLastDeltaY >= 0 ? Open() : Close();
        break;
    case South:
        mLastDeltaY > 0 ? Close() : Open();
        break;
    case East:
        mLastDeltaX > 0 ? Close() : Open();
        break;
    case West:
        mLastDeltaX < 0 ? Close() : Open();
        break;
    default:
        Close();
        break;
    }
}

bool cOldPopupMenuBase::eventFilter(QObject* object, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool handleLike = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                            type == QEvent::MouseMove || type == QEvent::Enter || type == QEvent::Leave;
    if (mSwipeDrag && handleLike && mHandle)
        object = mHandle;
    else if (object == mWatched && mWatched)
    {
        if (mHandle && type == QEvent::MouseMove && mClosed && mHandle->isVisible())
            HandleBorderSwipe(static_cast<QMouseEvent*>(event));
        return false;
    }
    const bool onTab = mTab && object == mTab;
    const bool onHandle = mHandle && object == mHandle;
    if (!onTab && !onHandle)
        return QObject::eventFilter(object, event);
    if (!static_cast<QWidget*>(object)->isEnabled())
        return false;
    auto* mouse = IsMouseEvent(type) ? static_cast<QMouseEvent*>(event) : nullptr;

    if (type == QEvent::MouseButtonPress && mouse)
    {
        if (mouse->button() == Qt::LeftButton)
        {
            if (mOpening)
                AbortOpening();
            else if (mClosing)
                AbortClosing();
            mLastPressPoint = Rounded(mouse->screenPos());
            mLastDeltaX = mLastDeltaY = 0;
        }
        if (onHandle)
        {
            PassClicksThrough(mHandle.data(), mouse);
            return true;
        }
        return false;
    }
    if ((type == QEvent::MouseButtonRelease && mouse && mouse->button() == Qt::LeftButton) || type == QEvent::Leave)
    {
        if (!mClosed && !mOpen)
            SettleAfterDrag();
        if (onHandle)
        {
            if (mSwipeDrag)
            {
                mSwipeDrag = false;
                return false;
            }
            if (mouse)
                PassClicksThrough(mHandle.data(), mouse);
            else
                mClickTarget = nullptr;
            return true;
        }
        return false;
    }
    if (type == QEvent::MouseMove && mouse)
    {
        if (!(mouse->buttons() & Qt::LeftButton))
            return false;
        const QPoint position = Rounded(mouse->screenPos());
        const int dx = position.x() - mLastPressPoint.x();
        const int dy = position.y() - mLastPressPoint.y();
        const bool vertical = mSide == North || mSide == South;
        if (std::abs(vertical ? dy : dx) < cDragThreshold)
            return true;
        Move(vertical ? dy : dx);
        mLastPressPoint = position;
        mLastDeltaX = dx;
        mLastDeltaY = dy;
        return true;
    }
    return false;
}

void cOldPopupMenuBase::Move(int delta)
{
    if (mClosed)
    {
        const bool towardClosed = (mSide == North && delta < 0) || (mSide == South && delta > 0) ||
                                  (mSide == East && delta > 0) || (mSide == West && delta < 0);
        if (towardClosed)
            return;
        DoAddLayer();
    }
    if (mOpen)
    {
        mOpen = false;
        Q_EMIT IsOpenHasChanged(false);
    }
    QPoint position = mSlider->pos();
    const int quarter = int(delta * 0.25);
    switch (mSide)
    {
    case North:
        if (position.y() + delta < mClosedPosition.y())
            position.setY(mClosedPosition.y());
        else
            position.setY(position.y() + (position.y() < mOpenPosition.y() ? delta : quarter));
        break;
    case South:
        if (position.y() + delta > mClosedPosition.y())
            position.setY(mClosedPosition.y());
        else
            position.setY(position.y() + (position.y() > mOpenPosition.y() ? delta : quarter));
        break;
    case East:
        if (position.x() + delta > mClosedPosition.x())
            position.setX(mClosedPosition.x());
        else
            position.setX(position.x() + (position.x() > mOpenPosition.x() ? delta : quarter));
        break;
    case West:
        if (position.x() + delta < mClosedPosition.x())
            position.setX(mClosedPosition.x());
        else
            position.setX(position.x() + (position.x() < mOpenPosition.x() ? delta : quarter));
        break;
    default:
        return;
    }
    mSlider->move(position);
    if (mBlocking && parentWidget())
        parentWidget()->setProperty("Alpha", GetCurrentOpenFraction() * float(cFullyDimmed));
}

void cOldPopupMenuBase::HandleBorderSwipe(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || !mHandle)
        return;
    const QPoint current = Rounded(event->screenPos());
    if (!mSwipeTracking)
    {
        mSwipeTracking = true;
        mSwipeTrackingPoint = current;
    }
    const QPoint start = mSwipeTrackingPoint;
    if (std::abs(current.x() - start.x()) <= 3 && std::abs(current.y() - start.y()) <= 3)
        return;
    const QPoint origin = mHandle->mapToGlobal(QPoint(0, 0));
    const int x = origin.x();
    const int y = origin.y();
    const int w = mHandle->width();
    const int h = mHandle->height();
    QLineF edge;
    bool outside = false;
    switch (mSide)
    {
    case North:
        edge = QLineF(x, y, x + w, y);
        outside = start.y() <= y;
        break;
    case South:
        edge = QLineF(x, y + h, x + w, y + h);
        outside = start.y() >= y + h;
        break;
    case East:
        edge = QLineF(x + w, y, x + w, y + h);
        outside = start.x() >= x + w;
        break;
    case West:
        edge = QLineF(x, y, x, y + h);
        outside = start.x() <= x;
        break;
    default:
        break;
    }
    if (outside && QLineF(start, current).intersects(edge, nullptr) == QLineF::BoundedIntersection)
    {
        mLastPressPoint = current;
        mLastDeltaX = mLastDeltaY = 0;
        mSwipeDrag = true;
        mSwipeTracking = false;
    }
    mSwipeTrackingPoint = current;
}
