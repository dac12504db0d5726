#pragma once

// A vertical list of rows scrolled by a finger (with a decelerating fling),
// by the slider at its right edge or by the wheel; a tap selects a row. The
// position (0 to 1) is the selected row, so a driver binds a list box to a
// network parameter like any other control. Rows are painted by an inner
// painted area (cListboxBoxWidget) inset by 4 x scale.

#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"

#include <QList>
#include <QPixmap>
#include <QPoint>

#include <atomic>

class QPropertyAnimation;
class QTimer;
class cAbstractListItem;
class cListboxBoxWidget;

class cListboxWidget : public cUserControl
{
    Q_OBJECT
    Q_PROPERTY(int mPixelsOffset READ GetPixelsOffset WRITE SetPixelsOffset)

public:
    explicit cListboxWidget(QWidget* parent);
    ~cListboxWidget() override;

    // Rows. The list box deletes items only in RemoveItem(QString) and
    // RemoveAndDeleteAllItems.
    void AddItemLater(cAbstractListItem* item);
    void AddItemLater(QString text);
    void AddItem(cAbstractListItem* item);
    void AddItem(QString text);
    void AddItems(QList<cAbstractListItem*> items);
    void AddAndAllocateItems(QList<QString> texts);
    void RemoveItem(QString text);
    cAbstractListItem* RemoveItem(cAbstractListItem* item);
    void RemoveItemLater(cAbstractListItem* item);
    void RemoveAllItems();
    void RemoveAndDeleteAllItems();
    void ConnectAbstractListItem(cAbstractListItem* item);
    void DisconnectAbstractListItem(cAbstractListItem* item);
    void ListHasModified();
    // A row's text changed: repaints, and reports the selected row's new
    // text. What a row's DescriptionChanged() calls; a row's owner that
    // knows the list boxes holding it (cAbstractListItem::GetListboxes) may
    // call it instead of the signal.
    void ListItemDescriptionChanged(cAbstractListItem* item);

    bool ContainsItem(QString text) const;
    bool ContainsItem(cAbstractListItem* item) const;
    int GetSelectedIndex() const { return mSelectedIndex; }
    float GetPosition() const { return mCurrentPos; }
    cAbstractListItem* GetSelectedItem() const;
    bool IndexIsInBounds(int index) const;
    QString GetSelectedItemDescription() const;
    QString GetItemDescriptionAtIndex(int index) const;
    // y in painted-area coordinates; -1 for an empty list.
    int GetIndexOfItemAtLoaction(int y, bool noneOutside, bool lastBelow) const;
    static int GetListItemMargin();
    // The integer part; a value outside the int range (or not a number)
    // becomes the int minimum, which the offset clamp then turns into 0.
    static int TruncateOrIntMinimum(double value);
    QRect GetListItemInnerRect() const;

    void SetNoSelectedItem();
    void SetIndex(int index, bool jump);
    void SetItemAppearsActive(int index, bool active);
    void ReleaseTouchedIndex();

    void SetFontStyles(const sFontStyle& selected, const sFontStyle& normal, const sFontStyle& touched,
                       const sFontStyle& inactive);
    void SetInverted(bool inverted) { mInverted = inverted; }
    void SetNonSelectable(bool nonSelectable) { mNonSelectable = nonSelectable; }
    void SetDisableOverlay(bool disable) { mDisableOverlay = disable; }
    void SetDetectHorizontalSwipes(bool detect) { mDetectHorizontalSwipes = detect; }
    void SetScrollBarOff(bool off);
    void SetListboxBoxWidget(cListboxBoxWidget* box);
    void SetItemHeight();
    void SetMaxListHeight();
    void SetScrollerStep();
    void ValidateOffset();
    int ValidateThisOffset(int offset) const;
    void SetPixelsOffset(int offset);
    void UpdateLocation();
    void CreateBasePixmaps();

    virtual void EmptyHook() {}
    virtual void EnsureIndexIsVisible(int index);
    virtual void ListboxBoxPaintEvent(QPaintEvent* event);

    void setObjectName(const QString& name) override;
    void BeginGesture(QPoint point) override;
    void UpdateGesture(QPoint point) override;
    void EndGesture(QPoint point) override;
    void SetCurrentPos(float position) override;
    // Any thread: stores the row and the position, repaints and reports
    // through NetworkItemChanged(true), queued into SelectedItemChanged.
    void UpdateToPos(float position) override;
    void VisualUpdate() override;

    QSize sizeHint() const override { return QSize(20, 100); }
    QSize minimumSizeHint() const override { return QSize(20, 100); }

    // What the painted area reads.
    const QList<cAbstractListItem*>& GetItems() const { return mItems; }
    cListboxBoxWidget* GetListboxBoxWidget() const { return mListboxBoxWidget; }
    int GetItemHeight() const { return mItemHeight; }
    int GetPixelsOffset() const { return mPixelsOffset; }
    int GetMaxPixelsOffset() const { return mMaxPixelsOffset; }
    int GetMaxListHeight() const { return mMaxListHeight; }
    float GetScrollerStep() const { return mScrollerStep; }
    int GetTouchedIndex() const { return mTouchedIndex; }
    int GetNumberOfItems() const { return mNumberOfItems; }
    const QList<int>& GetInactiveIndexes() const { return mInactiveIndexes; }
    bool IsOverlayDisabled() const { return mDisableOverlay; }
    const sFontStyle& GetSelectedFontStyle() const { return mSelectedFontStyle; }
    const sFontStyle& GetNormalFontStyle() const { return mNormalFontStyle; }
    const sFontStyle& GetTouchedFontStyle() const { return mTouchedFontStyle; }
    const sFontStyle& GetInactiveFontStyle() const { return mInactiveFontStyle; }
    double GetVelocity() const { return mVelocity; }
    bool IsDecelerating() const;
    bool IsScrollerDragging() const { return mScrollerDragging; }
    bool IsSwipeDetected() const { return mSwipeDetected; }
    int VelocitySampleCount() const { return mVelocityCache.size(); }
    QPropertyAnimation* GetOffsetAnimation() const { return mOffsetAnimation; }
    // The backgrounds painted under the rows, plain and active: null once
    // the list box has been hidden for a while, until it paints again.
    const QPixmap& GetBackgroundPicture() const { return mBackground; }
    const QPixmap& GetActiveBackgroundPicture() const { return mActiveBackground; }

signals:
    void SelectedItemChanged(bool IndexChanged);
    void NetworkItemChanged(bool IndexChanged);
    void ItemClicked();
    void ListModified();
    void SelectedItemDescriptionChanged(QString Description);
    void SwipeLeft();
    void SwipeRight();

public slots:
    void UpdateList();
    void DecelerationTimeout();
    // Any thread.
    void SetSelectedIndex(int Index);
    void SetSelectedItem(cAbstractListItem* Item);

private slots:
    void FontSizeAdjusterChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Milliseconds since the epoch; the velocity samples' clock.
    virtual qint64 Now() const;

    void PrivateItemClicked(int index);
    void AdjustVelocityCache(QPoint point);
    double WeightedAverageMouseVelocity() const;

    cListboxBoxWidget* mListboxBoxWidget = nullptr;
    QList<cAbstractListItem*> mItems;
    QPixmap mBackground;
    QPixmap mActiveBackground;
    int mMaxListHeight;
    int mMaxPixelsOffset = 0;
    float mScrollerStep = 0.0f;
    int mPixelsOffset = 0;
    float mScrollerDragRemainder = 0.0f;
    // Written from the message-pump thread by the drivers.
    std::atomic<bool> mJumpToSelection{false};
    std::atomic<bool> mUpdateLocation{false};
    QPropertyAnimation* mOffsetAnimation = nullptr;
    int mItemHeight = 0;
    std::atomic<int> mSelectedIndex{-1};
    std::atomic<int> mTouchedIndex{-1};
    int mNumberOfItems = 0;
    QList<int> mInactiveIndexes;
    QPoint mLastGesturePoint;
    bool mScrollerDragging = false;
    sFontStyle mSelectedFontStyle;
    sFontStyle mNormalFontStyle;
    sFontStyle mTouchedFontStyle;
    sFontStyle mInactiveFontStyle;
    bool mInverted = false;
    bool mNonSelectable = false;
    bool mDisableOverlay = false;
    QPoint mDragStartPoint;
    qint64 mDragStartTime = 0;
    QPoint mLastSamplePoint;
    qint64 mLastSampleTime = 0;
    QList<double> mVelocityCache;
    QTimer* mDecelerationTimer = nullptr;
    double mVelocity = 0.0;
    bool mDetectHorizontalSwipes = false;
    bool mSwipeDetected = false;

private:
    void CreateBackgrounds();
    // Steps 3 to 5 of the scroll geometry.
    void RecalculateGeometry();
    void PlaceListboxBoxWidget();
    int PainterAreaHeight() const;
    void RepaintBox();
    float PositionOfIndex(int index) const;
};
