/*
 * Keeps a current row and a go row for the list, scrolls them into view and picks the background
 * of each row. SetCurrentAndGoIndex() stores both indexes, starts the scroll and then asks for an
 * update; the box widget reads the indexes back through its list box when it chooses a pixmap. The
 * pixmaps are members of the box widget, handed out by pointer, so CreatePixmaps() has to run
 * before the first choice.
 */
#include "ZEMQtGUIComponents/Lists/cScenesListboxWidget.h"

#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "ZEMQtGUIComponents/Forms/iUIPreferencesClient.h"

#include <QPropertyAnimation>

#include <cstdlib>

cScenesListboxWidget::cScenesListboxWidget(QWidget* parent)
    : cZEMListboxWidget(parent)
{
    // The list box deletes the area it replaces later: until then it must
    // not paint beside the new one.
    GetListboxBoxWidget()->hide();
    SetListboxBoxWidget(new cScenesListboxBoxWidget(this));
    // Without a preferences client the list works as if recall on touch were off. The queued
    // connection runs the update from the event loop, after the sender has finished its change.
    if (iUIPreferencesClient* preferences = iUIPreferencesClient::Instance())
        connect(preferences, &iUIPreferencesClient::SceneGoOnTouchChange, this, &cListboxWidget::UpdateList,
                Qt::QueuedConnection);
}

void cScenesListboxWidget::SetCurrentAndGoIndex(int current, int go)
{
    const int count = GetNumberOfItems();
    // With 10 rows, 12 becomes 9; with none, 0 becomes -1. Clamping comes before the comparison
    // below, so an index past the end counts as the last row and does not look like a change.
    if (current >= count)
        current = count - 1;
    if (go >= count)
        go = count - 1;
    const bool currentChanged = current != mSelectedIndex;
    if (!currentChanged && go == mGoIndex)
        return;
    mSelectedIndex = current;
    mGoIndex = go;
    mJumpToSelection = false;
    // When both indexes change, the current row takes the touched mark.
    mTouchedIndex = currentChanged ? current : go;
    // Reads the stored indexes, not its argument, so both must be set by now.
    EnsureIndexIsVisible(current);
    UpdateList();
}

void cScenesListboxWidget::EnsureIndexIsVisible(int)
{
    if (mGoIndex == -1)
        return;
    // Stopped first, so that an earlier scroll does not run on towards its old end.
    mOffsetAnimation->stop();
    const int h = GetItemHeight();
    const int area = GetListboxBoxWidget()->height();
    const int current = mSelectedIndex;
    const int goTop = mGoIndex * h;
    const int currentTop = current * h;
    const int distance = std::abs(goTop - currentTop);
    int offset = 0;
    // With rows of 40 in an area of 400, rows less than 200 or at least 360 apart centre the go
    // row. In between, the current row goes to the edge: current 5 (top 200) and go 12 (top 480)
    // give offset 200, which puts the go row at 280.
    if (current == -1 || distance < area / 2 || distance >= area - h)
        offset = goTop + h / 2 - area / 2;
    else if (currentTop < goTop)
        offset = currentTop;
    else
        offset = currentTop + h - area;
    // Centring can leave the range: go row 0 gives 20 - 200 = -180.
    offset = ValidateThisOffset(offset);
    if (mJumpToSelection)
    {
        mJumpToSelection = false;
        mPixelsOffset = offset;
    }
    else if (offset != mPixelsOffset)
    {
        mOffsetAnimation->setStartValue(mPixelsOffset);
        mOffsetAnimation->setEndValue(offset);
        mOffsetAnimation->start();
    }
}

QSet<int> cScenesListboxWidget::ConvertSet(const QSet<UWORD>& scenes)
{
    QSet<int> converted;
    converted.reserve(scenes.size());
    for (UWORD scene : scenes)
        converted.insert(scene == 0xFFFF ? -1 : int(scene));
    return converted;
}

cScenesListboxBoxWidget::cScenesListboxBoxWidget(cScenesListboxWidget* listbox)
    : cListboxBoxWidget(listbox)
    , mScenesListbox(listbox)
{
}

void cScenesListboxBoxWidget::CreatePixmaps()
{
    // The base runs first because its default item pixmap sets the size of the others.
    cListboxBoxWidget::CreatePixmaps();
    const QSize size = mDefaultItemPixmap.size();
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mSelectedGoPixmap = factory->GetListboxItemBackground(size, QStringLiteral("SELECTED NEXT"));
    mSelectedStorePixmap = factory->GetListboxItemBackground(size, QStringLiteral("SELECTED STORE"));
    mActiveGoPixmap = factory->GetListboxItemBackground(size, QStringLiteral("TFTACTIVE NEXT"));
    mGoPixmap = factory->GetListboxItemBackground(size, QStringLiteral("NEXT"));
    mSelectedSpecialPixmap = factory->GetListboxItemBackground(size, QStringLiteral("SELECTED SPECIAL"));
    mActiveSpecialPixmap = factory->GetListboxItemBackground(size, QStringLiteral("TFTACTIVE SPECIAL"));
    mSelectedGoSpecialPixmap = factory->GetListboxItemBackground(size, QStringLiteral("SELECTED NEXT SPECIAL"));
    mActiveGoSpecialPixmap = factory->GetListboxItemBackground(size, QStringLiteral("NEXT SPECIAL TFTACTIVE"));
}

// The first match wins: current, go, touched, inactive, default. At most one of the three flags
// comes back true.
QPixmap* cScenesListboxBoxWidget::GetPixmapForItem(unsigned short index, cAbstractListItem*, bool& selected,
                                                   bool& touched, bool& inactive)
{
    selected = false;
    touched = false;
    inactive = false;
    const int row = index;
    const bool isCurrent = row == mScenesListbox->GetSelectedIndex();
    const bool isGo = row == mScenesListbox->GetGoIndex();
    const bool rotary = mScenesListbox->IsDisplayedAsConnected();
    const iUIPreferencesClient* preferences = iUIPreferencesClient::Instance();
    const bool recallOnTouch = preferences != nullptr && preferences->GetSceneGoOnTouch();
    if (isCurrent)
    {
        selected = true;
        if (recallOnTouch)
        {
            if (rotary)
                return isGo ? &mActiveGoSpecialPixmap : &mActiveSpecialPixmap;
            return isGo ? &mSelectedGoSpecialPixmap : &mSelectedSpecialPixmap;
        }
        if (isGo)
            return rotary ? &mActiveGoPixmap : &mSelectedGoPixmap;
        return &mSelectedStorePixmap;
    }
    if (isGo)
    {
        selected = true;
        return &mGoPixmap;
    }
    // Reached only when the touched row is neither the current nor the go row.
    if (row == mScenesListbox->GetTouchedIndex())
    {
        touched = true;
        return &mTouchedItemPixmap;
    }
    if (!rotary && mScenesListbox->GetInactiveIndexes().contains(row))
    {
        inactive = true;
        return &mInactiveItemPixmap;
    }
    return &mDefaultItemPixmap;
}
