#include "QtGUIComponents/Widgets/Scrolling/cPageControl.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

cPageControl::cPageControl(QWidget* parent)
    : QWidget(parent)
{
    GetBackgroundPixmapFromGraphicsFactory();
    GetPipPixmapsFromGraphicsFactory();
}

void cPageControl::GetBackgroundPixmapFromGraphicsFactory()
{
    mBackground = cGraphicsFactory::Instance()->GetPageControlBackground(size(), QStringLiteral("PAGE_CONTROL"));
}

void cPageControl::GetPipPixmapsFromGraphicsFactory()
{
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mActivePip = factory->GetPageControlPip(mPipSize, QStringLiteral("PAGE_CONTROL_PIP_ON"));
    mInactivePip = factory->GetPageControlPip(mPipSize, QStringLiteral("PAGE_CONTROL_PIP_OFF"));
}

void cPageControl::Init(unsigned char pageCount, unsigned char activePage, bool wrap)
{
    mPageCount = pageCount;
    mActivePage = activePage;
    mWrap = wrap;
    cDrawingUtility::Update(this);
}

void cPageControl::SetPipSize(QSize size)
{
    if (size == mPipSize)
        return;
    mPipSize = size;
    if (!mOwnPips)
        GetPipPixmapsFromGraphicsFactory();
    cDrawingUtility::Update(this);
}

void cPageControl::SetPipSpace(unsigned char space)
{
    if (space == mPipSpace)
        return;
    mPipSpace = space;
    cDrawingUtility::Update(this);
}

void cPageControl::SetPixmap(QPixmap inactivePip, QPixmap activePip, QSize pipSize)
{
    if (inactivePip.isNull() || activePip.isNull())
        return;
    mOwnPips = true;
    mInactivePip = inactivePip;
    mActivePip = activePip;
    mPipSize = pipSize;
    cDrawingUtility::Update(this);
}

void cPageControl::SetPipImages(QImage inactivePip, QImage activePip, QSize pipSize)
{
    SetPixmap(QPixmap::fromImage(inactivePip), QPixmap::fromImage(activePip), pipSize);
}

void cPageControl::SetActivePage(unsigned char ActivePage)
{
    if (ActivePage == mActivePage)
        return;
    mActivePage = ActivePage;
    cDrawingUtility::Update(this);
}

void cPageControl::PreviousPage()
{
    if (mPageCount < 2)
        return;
    const unsigned char old = mActivePage;
    if (mActivePage > 0)
        --mActivePage;
    else if (mWrap)
        mActivePage = mPageCount - 1;
    if (mActivePage != old)
        cDrawingUtility::Update(this);
}

void cPageControl::NextPage()
{
    if (mPageCount < 2)
        return;
    const unsigned char old = mActivePage;
    if (mActivePage != mPageCount - 1)
        ++mActivePage;
    else if (mWrap)
        mActivePage = 0;
    if (mActivePage != old)
        cDrawingUtility::Update(this);
}

QRect cPageControl::GetPipRect(int index) const
{
    const int n = mPageCount;
    const int w = mPipSize.width();
    const int x0 = (width() - n * w - (n - 1) * mPipSpace) / 2;
    const int y0 = (height() - mPipSize.height()) / 2;
    return QRect(x0 + index * (w + mPipSpace), y0, w, mPipSize.height());
}

void cPageControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, mBackground);
    for (int i = 0; i < mPageCount; ++i)
        painter.drawPixmap(GetPipRect(i), i == mActivePage ? mActivePip : mInactivePip);
}

void cPageControl::resizeEvent(QResizeEvent*)
{
    GetBackgroundPixmapFromGraphicsFactory();
}

void cPageControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit Pressed(
            QPoint(RoundHalfAwayFromZero(event->localPos().x()), RoundHalfAwayFromZero(event->localPos().y())));
}
