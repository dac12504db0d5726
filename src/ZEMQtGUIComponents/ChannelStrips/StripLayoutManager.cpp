/*
 * Runs a strip layout from above while its rows do the moving: adding, overflowing and deleting
 * from the end start at a row in mRows and pass down the chain of rows. The rows report back
 * through AddRow and DeleteRow, which keep mRows in step with the chain. Calls go to
 * mRows.first(), so a first row must exist whenever one comes in. A strip handed in is taken over,
 * and a refused one is deleted. The manager paints the hint itself, so a change from empty to
 * filled needs a repaint.
 */
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutManager.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Texts/cPaintedTexts.h"
#include "ZEMQtGUIComponents/ChannelStrips/StripLayoutRow.h"
#include "ZEMQtGUIComponents/Styles/cProjectFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// The project's 16-point style in (30, 30, 30).
constexpr int cHintStyle = 15;
}

cStripLayoutManager::cStripLayoutManager(bool fixedSlots, UBYTE stripsPerRow, UBYTE maxRows, bool showRowLabels,
                                         bool acceptUnassignedStrips, bool editable, bool ignoreDropDestination,
                                         cChannelManager* channels, QWidget* parent)
    : cStripDragProducer(editable, parent)
    , mChannels(channels)
    , mFixedSlots(fixedSlots)
    , mStripsPerRow(stripsPerRow)
    , mMaxRows(maxRows)
    , mRowsLimited(maxRows != 0)
    , mShowRowLabels(showRowLabels)
    , mAcceptUnassignedStrips(acceptUnassignedStrips)
    , mLayout(new QVBoxLayout(this))
    , mIgnoreDropDestination(ignoreDropDestination)
{
    if (mStripsPerRow == 0)
    {
        KV_ERR("A strip layout of no strips a row is refused: its rows hold one");
        mStripsPerRow = 1;
    }
    mLayout->setContentsMargins(0, 0, 0, 0);
    mTargetSlot = new cStripLayoutTargetSlot(this);
    // Styles are numbered from 1 and the array from 0: style 15 is element 14.
    mFontStyle = cProjectFontManager::Instance()->mStyles[cHintStyle - 1];
    cZEMScreenScaling::ScaleWidgetUIChildren(this);
    // Added after the scaling above, because a row scales its own layout as it is made.
    AddFirstRow();
}

cStripLayoutManager::~cStripLayoutManager() = default;

void cStripLayoutManager::AddFirstRow()
{
    AddRow(new cStripLayoutRow(mFixedSlots, mStripsPerRow, mShowRowLabels, this));
}

void cStripLayoutManager::AddRow(cStripLayoutRow* row)
{
    mLayout->addWidget(row, 1);
    mRows.append(row);
    ValidateNumberOfRows();
}

void cStripLayoutManager::DeleteRow(cStripLayoutRow* row)
{
    // The target slot goes back to the manager first: the row takes its
    // children with it.
    if (mTargetSlot->GetTargetRow() == row)
        mTargetSlot->StopTargeting();
    // Out of the list before the delete, so that mRows never holds a dead row.
    mRows.removeAll(row);
    delete row;
    ValidateNumberOfRows();
}

void cStripLayoutManager::ValidateNumberOfRows()
{
    // Sent after each change in the rows, not only when the answer changes; without a maximum it
    // is false.
    emit AtMaxNumberOfRows(mRowsLimited && mRows.size() == mMaxRows);
}

void cStripLayoutManager::AddNextRow()
{
    if (mRowsLimited && mRows.size() == mMaxRows)
    {
        KV_ERR("Can't add rows past maximum");
        return;
    }
    mRows.first()->AddNextRow();
}

void cStripLayoutManager::DeleteLastRow()
{
    // True means that the first row itself is gone; an empty one replaces it, since mRows.first()
    // needs an entry.
    if (mRows.first()->DeleteLastRow())
        AddFirstRow();
}

void cStripLayoutManager::Clear()
{
    // Deletes from the end: with three rows the calls return false, false and true, and mRows is
    // not read again once empty.
    while (!mRows.first()->DeleteLastRow())
    {
    }
    AddFirstRow();
}

bool cStripLayoutManager::AllRowsEmpty() const
{
    return std::all_of(mRows.begin(), mRows.end(), [](const cStripLayoutRow* row) { return row->IsEmpty(); });
}

bool cStripLayoutManager::IsEmpty() const
{
    return !mFixedSlots && AllRowsEmpty();
}

bool cStripLayoutManager::ShowsHint() const
{
    return mEditable && IsEmpty();
}

void cStripLayoutManager::UpdateLabel()
{
    if (ShowsHint())
        update();
}

void cStripLayoutManager::SetFontStyle(const sFontStyle& style)
{
    mFontStyle = style;
    UpdateLabel();
}

bool cStripLayoutManager::Accepts(cChannelStripWidget* strip) const
{
    return mAcceptUnassignedStrips || strip->HasChannel() || strip->IsFixedWidthSpacer();
}

cChannelStripWidget* cStripLayoutManager::NewStrip(sChannelStripKey key, bool drawFrame)
{
    return new cChannelStripWidget(key, mChannels, drawFrame, true, true, true, Qt::Vertical,
                                   int(27 * cScreenScaling::GetScalingFactor()), this, false);
}

void cStripLayoutManager::AddStrip(cChannelStripWidget* strip)
{
    if (!Accepts(strip))
    {
        delete strip;
        return;
    }
    // Asked before the strip goes in, since adding it may change the answer.
    const bool hint = IsEmpty();
    mRows.first()->AddStrip(strip);
    if (hint)
        update();
}

void cStripLayoutManager::InsertStrip(cChannelStripWidget* strip, UBYTE row, UBYTE slot)
{
    if (!Accepts(strip))
    {
        delete strip;
        return;
    }
    if (row >= mRows.size())
    {
        KV_ERR("No row %d of %d: strip not inserted", int(row), int(mRows.size()));
        delete strip;
        return;
    }
    const bool hint = AllRowsEmpty();
    mRows.at(row)->InsertStrip(slot, strip);
    if (hint)
        update();
}

void cStripLayoutManager::InsertStrip(sChannelStripKey key, UBYTE row, UBYTE slot)
{
    InsertStrip(NewStrip(key, mEditable), row, slot);
}

void cStripLayoutManager::ReplaceStrip(cChannelStripWidget* strip, UBYTE row, UBYTE slot)
{
    if (row >= mRows.size())
    {
        KV_ERR("No row %d of %d: strip not replaced", int(row), int(mRows.size()));
        delete strip;
        return;
    }
    // When the strip already there has the same key, it stays and the new one is dropped.
    cChannelStripWidget* present = mRows.at(row)->GetStripAtIndex(slot);
    if ((present && present->GetKey() == strip->GetKey()) || !Accepts(strip))
    {
        delete strip;
        return;
    }
    // ExchangeStrip returns the strip replaced, or null when the slot lies past the last row,
    // having deleted the new strip itself; deleting null does nothing.
    delete mRows.at(row)->ExchangeStrip(slot, strip);
}

void cStripLayoutManager::ReplaceStrip(sChannelStripKey key, UBYTE row, UBYTE slot)
{
    // Checked before a widget is made for nothing; a row out of range goes on to the other
    // overload, which traces it.
    cChannelStripWidget* present = row < mRows.size() ? mRows.at(row)->GetStripAtIndex(slot) : nullptr;
    if (present && present->GetKey() == key)
        return;
    ReplaceStrip(NewStrip(key, mEditable), row, slot);
}

QList<QList<sChannelStripKey>> cStripLayoutManager::GetAllRepresentedChannels() const
{
    QList<QList<sChannelStripKey>> rows;
    for (const cStripLayoutRow* row : mRows)
    {
        QList<sChannelStripKey> keys;
        // Blanks are listed with their key too, so a place in the inner list is the slot number.
        for (int slot = 0; slot < row->StripCount(); ++slot)
            keys.append(row->GetStripAtIndex(UBYTE(slot))->GetKey());
        rows.append(keys);
    }
    return rows;
}

void cStripLayoutManager::paintEvent(QPaintEvent*)
{
    if (!ShowsHint())
        return;
    QPainter painter(this);
    painter.setPen(*mFontStyle.mColour);
    painter.setFont(mFontStyle.mFont->mFont);
    PaintedTexts::Draw(painter, rect(), Qt::AlignCenter, tr("Drag-and-Drop Channel Strips to start"));
}

void cStripLayoutManager::resizeEvent(QResizeEvent* event)
{
    cStripDragProducer::resizeEvent(event);
    const double s = cScreenScaling::GetScalingFactor();
    // Two percent of the height, held between 2 and 10 scaled pixels: at scale 1, heights of 50,
    // 320 and 800 give 2, 6 and 10.
    int spacing = int(0.02 * height());
    if (2 * s > spacing)
        spacing = int(2 * s);
    else if (spacing > 10 * s)
        spacing = int(10 * s);
    mLayout->setSpacing(spacing);
}
