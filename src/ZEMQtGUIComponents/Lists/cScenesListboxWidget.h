#pragma once

// The list of scenes: besides the selected row, which is the current scene,
// it knows the go scene (the one the next go recalls), gives both rows their
// own backgrounds, with a separate set while a touch recalls a scene, and
// scrolls so that both can be seen.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/Widgets/Lists/cListboxBoxWidget.h"
#include "ZEMQtGUIComponents/Lists/cZEMListboxWidget.h"

#include <QSet>

class cScenesListboxWidget : public cZEMListboxWidget
{
    Q_OBJECT

public:
    explicit cScenesListboxWidget(QWidget* parent);

    // Indexes at or past the end become the last row (-1 in an empty list).
    void SetCurrentAndGoIndex(int current, int go);
    int GetCurrentIndex() const { return GetSelectedIndex(); }
    int GetGoIndex() const { return mGoIndex; }

    // Scrolls so that the current and go rows can be seen; the argument is
    // not used.
    void EnsureIndexIsVisible(int index) override;

    // 0xFFFF (no scene) becomes -1.
    static QSet<int> ConvertSet(const QSet<UWORD>& scenes);

private:
    int mGoIndex = -1;
};

class cScenesListboxBoxWidget : public cListboxBoxWidget
{
    Q_OBJECT

public:
    explicit cScenesListboxBoxWidget(cScenesListboxWidget* listbox);

    void CreatePixmaps() override;
    QPixmap* GetPixmapForItem(unsigned short index, cAbstractListItem* item, bool& selected, bool& touched,
                              bool& inactive) override;

private:
    cScenesListboxWidget* mScenesListbox;
    QPixmap mSelectedGoPixmap;
    QPixmap mSelectedStorePixmap;
    QPixmap mActiveGoPixmap;
    QPixmap mGoPixmap;
    QPixmap mSelectedSpecialPixmap;
    QPixmap mActiveSpecialPixmap;
    QPixmap mSelectedGoSpecialPixmap;
    QPixmap mActiveGoSpecialPixmap;
};
