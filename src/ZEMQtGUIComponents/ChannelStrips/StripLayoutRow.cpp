/*
 * Holds one row of strips and a link to the next, so that rows form a chain. InsertStrip is the
 * centre: a strip too many pushes the last one into the following row, which may push in turn, and
 * AddNextRow extends the chain and tells the manager. mStrips and mStripLayout carry the same
 * strips in the same order, so a lasting change must be made to both; AddStripToLayoutAtIndex and
 * RemoveStripFromLayout touch the layout alone. The labels at both sides are placed from a gain
 * scale.
 */
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutRow.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cFontManager.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// Texts and gains pair by index; gains count 1/256 dB, so 10 dB is 2560 and -20 dB is -5120.
const char* const cRowLabelTexts[4] = {"+10", "0", "-10", "-20"};
constexpr int cRowLabelGains[4] = {2560, 0, -2560, -5120};
// The labels' scale: -30 dB to +18 dB.
constexpr int cRowScaleMinimum = -7680;
constexpr int cRowScaleMaximum = 4608;
}

cStripLayoutRowLabels::cStripLayoutRowLabels(QWidget* parent)
    : QWidget(parent)
{
    const double s = cScreenScaling::GetScalingFactor();
    const int width = Width();
    for (int i = 0; i < 4; ++i)
    {
        mLabels[i] =
            new cTextDisplay(QString::fromLatin1(cRowLabelTexts[i]), cFontManager::Instance()->mWhite7Bold, this);
        mLabels[i]->setFixedSize(width, int(20 * s));
    }
    UpdatePositions();
}

int cStripLayoutRowLabels::Width()
{
    const int designed = int(15 * cScreenScaling::GetScalingFactor());
    const cFontManager* fonts = cFontManager::Instance();
    const QFont& shown = fonts->mWhite7Bold.mFont->mFont;
    // Measured only for a raised font. At scale 1 a widest text of 19 pixels gives 18, and one of
    // 14 still gives the designed 15.
    if (!TextLegibility::RaisedToReadable(shown, fonts->mFont7Bold))
        return designed;
    const QFontMetrics metrics(shown);
    int widest = 0;
    for (const char* text : cRowLabelTexts)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromLatin1(text)));
    // The letters' own room at their sides lets a text a pixel wider than
    // its box show whole.
    return std::max(designed, widest - 1);
}

void cStripLayoutRowLabels::UpdatePositions()
{
    const double s = cScreenScaling::GetScalingFactor();
    const int span = int(height() - 98 * s);
    for (int i = 0; i < 4; ++i)
    {
        // Heights count up from the bottom and y down from the top, hence the subtraction; taking
        // off half the label height of 20 centres the text. At scale 1 and height 298 the span is
        // 200, and a gain height of 50 gives y = 145.
        const int y =
            int(span - cScaleUtility::GetHeightFromGain(cRowLabelGains[i], cRowScaleMinimum, cRowScaleMaximum, span) +
                5 * s - 20 * s * 0.5);
        mLabels[i]->move(0, y);
    }
}

void cStripLayoutRowLabels::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (cTextDisplay* label : mLabels)
        label->setFixedWidth(width());
    UpdatePositions();
}

void cStripLayoutRowLabels::SetAlignment(QFlags<Qt::AlignmentFlag> alignment)
{
    for (cTextDisplay* label : mLabels)
        label->SetAlignment(alignment);
}

cStripLayoutRow::cStripLayoutRow(bool fixedSlots, UBYTE stripsPerRow, bool showLabels, cStripLayoutManager* manager)
    : QWidget(manager)
    , mManager(manager)
    , mFixedSlots(fixedSlots)
    , mStripsPerRow(stripsPerRow)
    , mShowLabels(showLabels)
{
    if (mStripsPerRow == 0)
    {
        KV_ERR("A strip row of no strips is refused: it holds one");
        mStripsPerRow = 1;
    }
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cStripLayoutRow"));
    resize(726, 211);
    mHorizontalLayout = new QHBoxLayout(this);
    mHorizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    mHorizontalLayout->setSpacing(3);
    mHorizontalLayout->setContentsMargins(0, 0, 0, 0);
    mHorizontalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mLeftMeterLabels = new cStripLayoutRowLabels(this);
    mLeftMeterLabels->setObjectName(QStringLiteral("mLeftMeterLabels"));
    mLeftMeterLabels->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    mLeftMeterLabels->setMinimumSize(15, 0);
    mHorizontalLayout->addWidget(mLeftMeterLabels);
    mParentLayout = new QVBoxLayout();
    mParentLayout->setObjectName(QStringLiteral("mParentLayout"));
    mParentLayout->setSpacing(20);
    mStripLayout = new QHBoxLayout();
    mStripLayout->setObjectName(QStringLiteral("mStripLayout"));
    mStripLayout->setSpacing(2);
    mParentLayout->addLayout(mStripLayout);
    mHorizontalLayout->addLayout(mParentLayout);
    mRightMeterLabels = new cStripLayoutRowLabels(this);
    mRightMeterLabels->setObjectName(QStringLiteral("mRightMeterLabels"));
    mRightMeterLabels->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    mRightMeterLabels->setMinimumSize(15, 0);
    mHorizontalLayout->addWidget(mRightMeterLabels);
    mHorizontalLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    mHorizontalLayout->setStretch(2, 1);

    cZEMScreenScaling::ScaleLayout(mHorizontalLayout);
    // Already at the screen scale, so it is set after ScaleLayout.
    const int labelWidth = cStripLayoutRowLabels::Width();
    mLeftMeterLabels->setFixedWidth(labelWidth);
    mRightMeterLabels->setFixedWidth(labelWidth);
    if (mFixedSlots)
        for (UBYTE slot = 0; slot < mStripsPerRow; ++slot)
            InsertStrip(slot, NewBlank(mManager && mManager->IsEditable()));
    // Last, because filling the slots can show the labels through InsertStrip; the next strip
    // inserted brings them back when mShowLabels is set.
    ShowLabels(false);
}

cStripLayoutRow::~cStripLayoutRow() = default;

cChannelStripWidget* cStripLayoutRow::NewBlank(bool drawFrame) const
{
    // Has no parent until a layout takes it in; until then the caller must see to its deletion.
    return new cChannelStripWidget(sChannelStripKey(), nullptr, drawFrame, true, true, true, Qt::Horizontal,
                                   int(27 * cScreenScaling::GetScalingFactor()), nullptr, false);
}

bool cStripLayoutRow::LabelsShown() const
{
    return !mLeftMeterLabels->isHidden();
}

void cStripLayoutRow::ShowLabels(bool show)
{
    mLeftMeterLabels->setVisible(show);
    mRightMeterLabels->setVisible(show);
}

void cStripLayoutRow::HideLabelsIfEmpty()
{
    if (mStrips.isEmpty() && LabelsShown())
        ShowLabels(false);
}

void cStripLayoutRow::InsertStrip(UBYTE index, cChannelStripWidget* strip)
{
    const int at = std::min<int>(index, mStrips.size());
    mStripLayout->insertWidget(at, strip, 1);
    mStrips.insert(at, strip);
    // With room for three, inserting X at 1 into A B C gives A X B C and takes C off the end. An
    // occupied C goes to slot 0 of the next row, where the same may happen again; a blank is
    // deleted, which ends the pushing.
    if (mStrips.size() > mStripsPerRow)
    {
        cChannelStripWidget* pushed = mStrips.takeAt(mStripsPerRow);
        mStripLayout->removeWidget(pushed);
        HideLabelsIfEmpty();
        if (pushed->IsOccupied())
        {
            if (!mNextRow)
                AddNextRow();
            mNextRow->InsertStrip(0, pushed);
        }
        else
            delete pushed;
    }
    if (mShowLabels && !LabelsShown())
        ShowLabels(true);
}

void cStripLayoutRow::AddStrip(cChannelStripWidget* strip)
{
    cStripLayoutRow* row = GetNextAvailableRow();
    // Goes behind the last occupied strip, leaving gaps before it: among four slots A, blank, B,
    // blank it lands at 3, and the last blank is pushed out and deleted. A row of blanks gives -1
    // + 1 = 0.
    row->InsertStrip(UBYTE(row->GetIndexOfLastNonBlank() + 1), strip);
}

cStripLayoutRow* cStripLayoutRow::GetNextAvailableRow()
{
    cStripLayoutRow* row = this;
    while (row->LastSlotIsOccupied())
    {
        if (!row->mNextRow)
            row->AddNextRow();
        row = row->mNextRow;
    }
    return row;
}

// Unlike InsertStrip it pushes nothing out and leaves the labels alone, so the row may grow past
// mStripsPerRow.
void cStripLayoutRow::InstallStrip(UBYTE index, cChannelStripWidget* strip)
{
    const int at = std::min<int>(index, mStrips.size());
    mStripLayout->insertWidget(at, strip, 1);
    mStrips.insert(at, strip);
}

// mStrips is left as it is, so layout and list positions can differ until RemoveStripFromLayout
// undoes it.
void cStripLayoutRow::AddStripToLayoutAtIndex(UBYTE index, cChannelStripWidget* strip)
{
    mStripLayout->insertWidget(std::min<int>(index, mStripLayout->count()), strip, 1);
}

void cStripLayoutRow::RemoveStripFromLayout(cChannelStripWidget* strip)
{
    mStripLayout->removeWidget(strip);
}

cChannelStripWidget* cStripLayoutRow::TakeStripAt(UBYTE index, bool replaceWithBlank)
{
    cChannelStripWidget* strip = nullptr;
    // The blank keeps the other strips in place; without it those behind move up by one.
    if (replaceWithBlank)
        strip = ExchangeStrip(index, NewBlank(true));
    else if (index < mStrips.size())
    {
        strip = mStrips.takeAt(index);
        mStripLayout->removeWidget(strip);
    }
    HideLabelsIfEmpty();
    // Null when there is no such slot. removeWidget does not change the parent, so the strip stays
    // a child of its row and dies with it unless moved or deleted first.
    return strip;
}

cChannelStripWidget* cStripLayoutRow::ExchangeStrip(UBYTE index, cChannelStripWidget* strip)
{
    cStripLayoutRow* row = this;
    int at = index;
    // An index past this row runs on into the next: with rows of 8, index 10 becomes 2 in the
    // second.
    while (row && at >= row->mStrips.size())
    {
        at -= row->mStrips.size();
        row = row->mNextRow;
    }
    if (!row)
    {
        // The strip was handed over, so it is deleted here when no slot takes it.
        delete strip;
        return nullptr;
    }
    cChannelStripWidget* old = row->mStrips.at(at);
    row->mStripLayout->removeWidget(old);
    row->mStripLayout->insertWidget(at, strip, 1);
    row->mStrips[at] = strip;
    return old;
}

// Looks from this row onwards, not at rows before it, and returns the row that held the strip; the
// caller must then place or delete the strip.
cStripLayoutRow* cStripLayoutRow::TakeStrip(cChannelStripWidget* strip)
{
    for (cStripLayoutRow* row = this; row; row = row->mNextRow)
    {
        if (!row->mStrips.removeOne(strip))
            continue;
        row->mStripLayout->removeWidget(strip);
        row->HideLabelsIfEmpty();
        return row;
    }
    KV_ERR("Trying to RemoveStrip() where Strip does not exist");
    return nullptr;
}

void cStripLayoutRow::DeleteStrip(cChannelStripWidget* strip)
{
    if (TakeStrip(strip))
        delete strip;
}

cChannelStripWidget* cStripLayoutRow::GetStripAtIndex(UBYTE index) const
{
    return index < mStrips.size() ? mStrips.at(index) : nullptr;
}

bool cStripLayoutRow::LastSlotIsOccupied() const
{
    return mStrips.size() >= mStripsPerRow && mStrips.at(mStripsPerRow - 1)->IsOccupied();
}

SBYTE cStripLayoutRow::GetIndexOfLastNonBlank() const
{
    for (int i = mStrips.size() - 1; i >= 0; --i)
        if (mStrips.at(i)->IsOccupied())
            return SBYTE(i);
    return -1;
}

SBYTE cStripLayoutRow::GetIndexOfNextAvailableSlot() const
{
    // Without fixed slots the free place is just behind the last strip; with them it is the first
    // blank. -1 means that the row is full.
    if (!mFixedSlots)
        return mStrips.size() < mStripsPerRow ? SBYTE(mStrips.size()) : SBYTE(-1);
    for (int i = 0; i < mStrips.size(); ++i)
        if (!mStrips.at(i)->IsOccupied())
            return SBYTE(i);
    return -1;
}

int cStripLayoutRow::GetIndexAtCoordinates(QPoint point) const
{
    if (mStrips.isEmpty())
        return 0;
    const QWidget* first = mStrips.first();
    const QWidget* last = mStrips.last();
    const int x = point.x();
    int index = 0;
    if (x > last->x() + last->width())
        index = mStrips.size();
    else if (x >= first->x())
    {
        // Four strips from x 10 to 410 have a pitch of 100, so x 250 falls in slot (250 - 10) /
        // 100 = 2.
        const int pitch = (last->x() + last->width() - first->x()) / mStrips.size();
        if (pitch <= 0)
        {
            KV_ERR("Strips of no pitch: no slot under x %d", x);
            return 0;
        }
        index = (x - first->x()) / pitch;
    }
    // Right of the last strip the index is the strip count: four strips give 4 in a row of 8, but
    // 3 in a row of 4.
    return std::min(index, mStripsPerRow - 1);
}

void cStripLayoutRow::AddNextRow()
{
    // Walks to the end, whichever row is asked, so no link is overwritten. InsertStrip asks only a
    // row without a successor, so its own mNextRow is set on return.
    cStripLayoutRow* last = this;
    while (last->mNextRow)
        last = last->mNextRow;
    auto* row = new cStripLayoutRow(last->mFixedSlots, last->mStripsPerRow, last->mShowLabels, mManager);
    last->mNextRow = row;
    if (mManager)
        mManager->AddRow(row);
}

bool cStripLayoutRow::DeleteLastRow()
{
    // A row without a successor deletes itself, so no member may be touched after this.
    if (!mNextRow)
    {
        if (mManager)
            mManager->DeleteRow(this);
        else
            delete this;
        return true;
    }
    // True reaches only the row just before, which drops its link and answers false; the first row
    // answers true only when it was alone.
    if (mNextRow->DeleteLastRow())
        mNextRow = nullptr;
    return false;
}
