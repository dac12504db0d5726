/*
 * Builds the row, slider and groove pixmaps for the current size and places them at each paint.
 * CreatePixmaps has to run again when the width, the row height or the scroll bar flag changes,
 * since painting uses the pixmaps as they are. paintEvent first lets the list box settle its
 * scroll offset, then draws the slider and walks down from the first row in view. For each row
 * GetPixmapForItem picks the background and sets the flags that choose the font style.
 */
#include "QtGUIComponents/Widgets/Lists/cListboxBoxWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "QtGUIComponents/Widgets/Drawing/cGraphicsFactory.h"
#include "QtGUIComponents/Widgets/Lists/cAbstractListItem.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"

#include <QPainter>

cListboxBoxWidget::cListboxBoxWidget(cListboxWidget* listbox)
    : QWidget(listbox)
    , mListbox(listbox)
{
    setStyleSheet(QStringLiteral("background-color: rgb(50, 250, 50);"));
    // With this attribute Qt does not clear the area before a paint, so paintEvent has to cover it
    // completely; its first fillRect does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

unsigned char cListboxBoxWidget::GetScrollerWidth()
{
    return static_cast<unsigned char>(static_cast<int>(8 * cScreenScaling::GetScalingFactor()));
}

// The list box takes this height off the box height to get the slider's travel, so both must use
// the same 28 scaled pixels.
unsigned char cListboxBoxWidget::GetScrollerHeight()
{
    return static_cast<unsigned char>(static_cast<int>(28 * cScreenScaling::GetScalingFactor()));
}

QRect cListboxBoxWidget::GetScrollerRect() const
{
    if (mListbox->GetMaxPixelsOffset() == 0)
        return QRect();
    const double s = cScreenScaling::GetScalingFactor();
    // A step that leaves the int range (no travel for the slider) puts the
    // slider at the top of the groove.
    const float wanted = static_cast<float>(mListbox->GetPixelsOffset()) / mListbox->GetScrollerStep();
    // An offset of 100 at a step of 0.5 list pixels per slider pixel puts the slider's top at 200.
    // The clamp below keeps the whole slider inside the groove and gives 0 when the box is lower
    // than the slider.
    int top = cListboxWidget::TruncateOrIntMinimum(wanted);
    const int lowest = static_cast<int>(height() - 28 * s);
    top = std::max(0, std::min(top, lowest));
    return QRect(QPoint(static_cast<int>(width() - 8 * s), top), mSliderPixmap.size());
}

void cListboxBoxWidget::CreatePixmaps()
{
    const double s = cScreenScaling::GetScalingFactor();
    // A row is 4 scaled pixels lower than the row pitch, which leaves the gap between rows, and
    // with a scroll bar 10 narrower than the box. At scale 1 a width of 292 and a pitch of 42 give
    // 282 by 38.
    const QSize rowSize(mScrollBarOn ? static_cast<int>(width() - 10 * s) : width(),
                        static_cast<int>(mListbox->GetItemHeight() - 4 * s));
    cGraphicsFactory* factory = cGraphicsFactory::Instance();
    mDefaultItemPixmap = factory->GetListboxItemBackground(rowSize, QStringLiteral("DEFAULT"));
    mActiveItemPixmap = factory->GetListboxItemBackground(rowSize, QStringLiteral("TFTACTIVE"));
    mSelectedItemPixmap = factory->GetListboxItemBackground(rowSize, QStringLiteral("SELECTED"));
    mTouchedItemPixmap = factory->GetListboxItemBackground(rowSize, QStringLiteral("TOUCHED"));
    mInactiveItemPixmap = factory->GetListboxItemBackground(rowSize, QStringLiteral("INACTIVE"));
    mSliderPixmap = factory->GetListboxSlider(QSize(RoundHalfAwayFromZero(8 * s), RoundHalfAwayFromZero(28 * s)),
                                              QStringLiteral("DEFAULT"));
    mGrooveRect = QRect(static_cast<int>(width() - 8 * s), 0, static_cast<int>(8 * s), height());
    mGroovePixmap = factory->GetListboxSliderGroove(mGrooveRect.size(), QStringLiteral("DEFAULT"));
}

QPixmap* cListboxBoxWidget::GetPixmapForItem(unsigned short index, cAbstractListItem* item, bool& selected,
                                             bool& touched, bool& inactive)
{
    selected = false;
    touched = false;
    inactive = false;
    if (item != nullptr && item->mNoBackground)
        return nullptr;
    // Like the return above, this leaves the three flags false, so the row is also written in the
    // normal font style, even when it is selected.
    if (mListbox->IsOverlayDisabled())
        return &mDefaultItemPixmap;
    const int row = index;
    // A list shown as connected marks its selected row with the active skin and does not consult
    // the inactive rows.
    if (mListbox->IsDisplayedAsConnected())
    {
        if (row == mListbox->GetSelectedIndex())
        {
            selected = true;
            return &mActiveItemPixmap;
        }
        if (row == mListbox->GetTouchedIndex())
        {
            touched = true;
            return &mTouchedItemPixmap;
        }
        return &mDefaultItemPixmap;
    }
    // The order decides when states overlap: selected wins over touched, and touched over
    // inactive, so a selected row that is also inactive looks selected.
    if (row == mListbox->GetSelectedIndex())
    {
        selected = true;
        return &mSelectedItemPixmap;
    }
    if (row == mListbox->GetTouchedIndex())
    {
        touched = true;
        return &mTouchedItemPixmap;
    }
    if (mListbox->GetInactiveIndexes().contains(row))
    {
        inactive = true;
        return &mInactiveItemPixmap;
    }
    return &mDefaultItemPixmap;
}

void cListboxBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), mBackgroundColour);
    if (mScrollBarOn)
        painter.drawPixmap(mGrooveRect, mGroovePixmap);
    const QList<cAbstractListItem*>& items = mListbox->GetItems();
    if (items.isEmpty())
        return;
    // This may move the pixel offset to bring the selection into view, so it must come before the
    // slider position and the first row are worked out from that offset.
    mListbox->UpdateLocation();
    if (mListbox->GetMaxPixelsOffset() != 0 && mScrollBarOn)
        painter.drawPixmap(GetScrollerRect(), mSliderPixmap);

    const QColor lineColour(189, 189, 189);
    painter.setPen(QPen(lineColour));
    painter.setBrush(QBrush(lineColour, Qt::SolidPattern));
    // This font stays in force for rows whose own style has no font, until a row with a font
    // replaces it.
    if (mListbox->GetSelectedFontStyle().mFont != nullptr)
        painter.setFont(mListbox->GetSelectedFontStyle().mFont->mFont);

    const double s = cScreenScaling::GetScalingFactor();
    const int pitch = mListbox->GetItemHeight();
    if (pitch <= 0)
        return;
    const int offset = mListbox->GetPixelsOffset();
    // The first row may be cut off at the top: an offset of 130 with a pitch of 50 starts at row
    // 2, drawn at y = -30.
    int i = static_cast<unsigned short>(offset / pitch);
    int y = -(offset % pitch);
    QRect row(0, y, mScrollBarOn ? static_cast<int>(width() - 8 * s) : width(), static_cast<int>(pitch - 4 * s));
    while (y < height() && i < items.size())
    {
        cAbstractListItem* item = items.at(i);
        bool selected = false;
        bool touched = false;
        bool inactive = false;
        const QPixmap* background = GetPixmapForItem(static_cast<unsigned short>(i), item, selected, touched, inactive);
        if (background != nullptr)
            painter.drawPixmap(0, y, *background);

        const sFontStyle* style = &mListbox->GetNormalFontStyle();
        if (selected)
            style = &mListbox->GetSelectedFontStyle();
        else if (touched)
            style = &mListbox->GetTouchedFontStyle();
        else if (inactive)
            style = &mListbox->GetInactiveFontStyle();
        // Only the inactive style is reported when it has no font, and it falls back to the
        // default font; the other styles keep the painter's current one.
        if (style->mFont != nullptr)
        {
            painter.setFont(style->mFont->mFont);
        }
        else if (inactive)
        {
            KV_ERR("Inactive font style has not been set");
            painter.setFont(QFont());
        }
        painter.setPen(QPen(*style->mColour));
        if (item != nullptr)
            item->CustomPaint(painter, row);
        y += pitch;
        row.translate(0, pitch);
        ++i;
    }
}

void cListboxBoxWidget::Update()
{
    cDrawingUtility::Update(this);
}
