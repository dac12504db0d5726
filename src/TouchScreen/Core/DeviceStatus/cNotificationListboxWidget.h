#pragma once

// The scrolling list of a device status widget's temporary notifications:
// items that paint themselves, dragged with kinetic flicks that decelerate
// every 40 ms, a scroll bar while the content is taller than the list, and
// a tapped item reported with ItemClicked. It owns no item except in
// RemoveAndDeleteAllItems. Its child box, inset by 4 scaled units, paints
// the black list area, the scroll bar and the items.
//
// GUI thread only; UpdateList may be called from any thread (it repaints
// through the thread-safe repaint).

#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QWidget>

#include <functional>

class cDeviceStatusNotification;
class cNotificationListboxWidget;
class QTimer;

class cNotificationListboxBoxWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cNotificationListboxBoxWidget(cNotificationListboxWidget* owner);

    void CreatePixmaps();
    QRect GetScrollerRect() const;
    int GetScrollerWidth() const;
    int GetScrollerHeight() const;
    void SetScrollBarVisible(bool visible) { mScrollBarVisible = visible; }
    bool IsScrollBarVisible() const { return mScrollBarVisible; }
    const QPixmap& GetGroove() const { return mGroove; }
    const QPixmap& GetScroller() const { return mScroller; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    cNotificationListboxWidget* mOwner;
    QPixmap mScroller;
    QPixmap mGroove;
    bool mScrollBarVisible = true;
};

class cNotificationListboxWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int mPixelsOffset READ GetPixelsOffset WRITE SetPixelsOffset)

public:
    static constexpr int cTickMs = 40;
    static constexpr int cMaximumSamples = 10;

    explicit cNotificationListboxWidget(QWidget* parent);
    ~cNotificationListboxWidget() override;

    QSize sizeHint() const override { return QSize(20, 100); }
    QSize minimumSizeHint() const override { return QSize(20, 100); }

    void AddItem(cDeviceStatusNotification* item);
    void RemoveItem(cDeviceStatusNotification* item);
    void RemoveAndDeleteAllItems();
    void SetFontStyle(const sFontStyle& style);
    void SetItemHeight();
    void SetMaxListHeight();
    void SetScrollerStep();
    void ValidateOffset();
    int ValidateThisOffset(int offset) const;
    bool IndexIsInBounds(int index) const { return index >= 0 && index < mItems.size(); }
    int GetIndexOfItemAtLocation(int y, bool noneOutside, bool lessOne) const;
    QString GetItemDescriptionAtIndex(int index) const;
    void PrivateItemClicked(int index);
    void SetPixelsOffset(int offset);
    void AdjustVelocityCache(QPoint position);
    double WeightedAverageMouseVelocity() const;
    void CreateBasePixmaps();

    // The milliseconds the drag samples are timed with (none: the steady clock).
    void SetClock(std::function<qint64()> clock) { mClock = std::move(clock); }

    int GetPixelsOffset() const { return mPixelsOffset; }
    int GetItemHeight() const { return mItemHeight; }
    int GetContentHeight() const { return mContentHeight; }
    int GetScrollRange() const { return mScrollRange; }
    float GetScrollerStep() const { return mScrollerStep; }
    double GetVelocity() const { return mVelocity; }
    const QList<double>& GetVelocityCache() const { return mVelocityCache; }
    bool IsDragging() const { return mDragging; }
    bool IsDecelerating() const;
    const QList<cDeviceStatusNotification*>& GetItems() const { return mItems; }
    cNotificationListboxBoxWidget* GetBox() const { return mBox; }
    const sFontStyle& GetListFont() const { return mListFont; }

signals:
    void ItemClicked(cDeviceStatusNotification* Notification);

public slots:
    void UpdateList();
    void ListItemDescriptionChanged();
    void ReleaseTouchedIndex();
    void ListModified();
    void DecelerationTimeout();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    qint64 Now() const;
    void Recompute();
    void StopDeceleration();
    void RepaintBox();

    cNotificationListboxBoxWidget* mBox;
    QList<cDeviceStatusNotification*> mItems;
    QPixmap mBackground;
    int mContentHeight = -4;
    int mScrollRange = 0;
    float mScrollerStep = 0.0f;
    int mPixelsOffset = 0;
    int mItemHeight = 0;
    QPoint mLastPosition;
    sFontStyle mListFont;
    QPoint mDragStartPosition;
    qint64 mDragStartTime = 0;
    QPoint mLastSamplePosition;
    qint64 mLastSampleTime = 0;
    bool mDragging = false;
    QList<double> mVelocityCache;
    QTimer* mDecelerationTimer;
    double mVelocity = 0.0;
    std::function<qint64()> mClock;
};
