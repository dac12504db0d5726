#pragma once

// A row of page pips on a skinned background: how many pages a paged area
// has and which one shows. It pages nothing itself; its owner sets the count
// and the active page and hears about presses.

#include <QPixmap>
#include <QSize>
#include <QWidget>

class QImage;

class cPageControl : public QWidget
{
    Q_OBJECT

public:
    explicit cPageControl(QWidget* parent);

    void GetBackgroundPixmapFromGraphicsFactory();
    void GetPipPixmapsFromGraphicsFactory();
    void Init(unsigned char pageCount, unsigned char activePage, bool wrap);
    void SetPipSize(QSize size);
    void SetPipSpace(unsigned char space);
    // The first argument is the inactive pip; nothing changes when either is
    // null.
    void SetPixmap(QPixmap inactivePip, QPixmap activePip, QSize pipSize);
    void SetPipImages(QImage inactivePip, QImage activePip, QSize pipSize);
    virtual void EmptyHook() {}

    unsigned char GetActivePage() const { return mActivePage; }
    unsigned char GetPageCount() const { return mPageCount; }
    // Where pip i is drawn.
    QRect GetPipRect(int index) const;

signals:
    void Pressed(QPoint Pos);

public slots:
    void PreviousPage();
    void NextPage();
    void SetActivePage(unsigned char ActivePage);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap mBackground;
    QPixmap mActivePip;
    QPixmap mInactivePip;
    bool mOwnPips = false;
    QSize mPipSize{8, 8};
    unsigned char mPipSpace = 8;
    unsigned char mPageCount = 1;
    unsigned char mActivePage = 0;
    bool mWrap = false;
};
