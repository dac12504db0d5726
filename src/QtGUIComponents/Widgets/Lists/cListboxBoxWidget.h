#pragma once

// The painted inner area of a list box: the visible rows, the slider groove
// and the slider, from skinned pixmaps. It holds no list state: rows,
// selection, touch, offset and row height are read from its list box, which
// filters its paint events (ListboxBoxPaintEvent) so subclasses can paint
// over the rows.

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class cAbstractListItem;
class cListboxWidget;

class cListboxBoxWidget : public QWidget
{
    Q_OBJECT

public:
    explicit cListboxBoxWidget(cListboxWidget* listbox);

    static unsigned char GetScrollerWidth();
    static unsigned char GetScrollerHeight();
    // Null when there is nothing to scroll.
    QRect GetScrollerRect() const;

    virtual void EmptyHook() {}
    virtual void CreatePixmaps();
    // The row's background (null for none) and the font choice flags.
    virtual QPixmap* GetPixmapForItem(unsigned short index, cAbstractListItem* item, bool& selected, bool& touched,
                                      bool& inactive);

    // Reached through the list box's event filter.
    void paintEvent(QPaintEvent* event) override;

    bool mScrollBarOn = true;
    QColor mBackgroundColour{0, 0, 0};

protected:
    QPixmap mSliderPixmap;
    QPixmap mGroovePixmap;
    QRect mGrooveRect;
    cListboxWidget* mListbox;
    QPixmap mDefaultItemPixmap;
    QPixmap mActiveItemPixmap;
    QPixmap mSelectedItemPixmap;
    QPixmap mTouchedItemPixmap;
    QPixmap mInactiveItemPixmap;

private slots:
    void Update();
};
