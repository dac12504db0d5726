#pragma once

// A list box whose rows are dragged sideways (Qt drag and drop) onto another
// such list box, which marks where the row would land. The drag carries only
// the row number, as two big-endian bytes of "text/plain"; what a drop does
// is the listener's decision. Drops are taken only from another list box of
// this kind in this program: text dragged in from elsewhere never reaches
// the listener as a row number.

#include "QtGUIComponents/Widgets/Lists/cListboxBoxWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"

class QDrag;
class QDropEvent;
class QMimeData;
class cDragAndDropListboxWidget;

class cDragAndDropListboxWidgetListener
{
public:
    virtual void ItemDropped(cDragAndDropListboxWidget* list, QDropEvent* event) = 0;
};

// The painted area, with a row background for a drop that overwrites a row.
class cDragAndDropListboxBoxWidget : public cListboxBoxWidget
{
    Q_OBJECT

public:
    explicit cDragAndDropListboxBoxWidget(cListboxWidget* listbox);

    void CreatePixmaps() override;
    QPixmap* GetPixmapForItem(unsigned short index, cAbstractListItem* item, bool& selected, bool& touched,
                              bool& inactive) override;

    QPixmap mOverwriteItemPixmap;
};

class cDragAndDropListboxWidget : public cListboxWidget
{
    Q_OBJECT

public:
    explicit cDragAndDropListboxWidget(QWidget* parent);

    using cListboxWidget::SetSelectedIndex;
    // Restores a rebuilt list's scroll position and selection.
    void SetSelectedIndex(int index, int pixelsOffset);
    void SetDropIndex(int index);
    int GetDropIndex() const { return mDropIndex; }
    void ListboxBoxPaintEvent(QPaintEvent* event) override;

    // The row a drop carries; -1 when the drop is not the row of a drag that
    // a list box of this kind is running.
    static int DroppedRow(const QDropEvent* event);
    static QMimeData* CreateRowMimeData(int row);

    QPoint mPressPoint;
    cDragAndDropListboxWidgetListener* mListener = nullptr;
    bool mDragEnabled = false;
    int mDropIndex = -1;
    bool mDropOverwrites = false;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Runs the drag until it is dropped or cancelled.
    virtual void ExecDrag(QDrag* drag);

private:
    void SetDropRow(const QDropEvent* event);
    bool AcceptsSource(const QDropEvent* event) const;

    // The drag in progress from a list box of this kind (GUI thread).
    static cDragAndDropListboxWidget* sDragSource;
    static const QMimeData* sDragData;
};
