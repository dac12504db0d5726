#include "TouchScreen/Forms/Metering/cStripLayoutWidget.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Popups/cDragAndDropFramework.h"
#include "ZEMQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace StripLayoutDetail
{
// The highest strip type a key may carry.
constexpr int cLastStripType = eChannelStripMIDI;

int Bounded(int count, const char* what)
{
    if (count <= cStripLayoutWidget::cMaximumCount)
        return count;
    KV_ERR("A custom meter layout with %d %s: only the first %d are shown", count, what,
           cStripLayoutWidget::cMaximumCount);
    return cStripLayoutWidget::cMaximumCount;
}
} // namespace StripLayoutDetail

cStripLayoutWidget::cStripLayoutWidget(cDragAndDropFramework* framework, cChannelManager* channels, QWidget* parent)
    : QWidget(parent)
    , mDragAndDropFramework(framework)
    , mChannels(channels)
{
    mMainLayout = new QVBoxLayout(this);
    mMainLayout->setContentsMargins(0, 0, 0, 0);
    AddRow(QList<sChannelStripKey>());
    connect(this, &cStripLayoutWidget::StateChanged, this, &cStripLayoutWidget::ReIndexStrips);
}

cStripLayoutWidget::~cStripLayoutWidget()
{
    // The framework outlives the rows only by a little: it forgets them first.
    if (mDragAndDropFramework != nullptr)
        for (const QList<cMeterStripDropReceiver*>& row : mRowReceivers)
            for (cMeterStripDropReceiver* receiver : row)
            {
                mDragAndDropFramework->UnRegisterReceiver(receiver);
                mDragAndDropFramework->UnRegisterSource(receiver);
            }
}

void cStripLayoutWidget::AddStrip(cMeterStripDropReceiver* receiver)
{
    const int row = mRows.size() - 1;
    mRows.last()->addWidget(receiver);
    QList<cMeterStripDropReceiver*>& list = mRowReceivers[row];
    if (list.isEmpty())
        receiver->SetEndStrip(true, cMeterStripDropReceiver::OVERLAY_CENTRE);
    else if (list.size() == 1)
    {
        list.first()->SetEndStrip(true, cMeterStripDropReceiver::OVERLAY_RIGHT);
        receiver->SetEndStrip(true, cMeterStripDropReceiver::OVERLAY_LEFT);
    }
    else
    {
        list.last()->SetEndStrip(false, cMeterStripDropReceiver::OVERLAY_CENTRE);
        receiver->SetEndStrip(true, cMeterStripDropReceiver::OVERLAY_LEFT);
    }
    list.append(receiver);
    receiver->SetRowIndex(row);
    receiver->show();
    if (mDragAndDropFramework != nullptr)
        mDragAndDropFramework->RegisterReceiver(receiver);
    UpdateCanRemoveRow();
}

void cStripLayoutWidget::AddStrip(sChannelStripKey key)
{
    auto* receiver = new cMeterStripDropReceiver(key, mChannels, this);
    AddStrip(receiver);
    if (mDragAndDropFramework != nullptr)
        mDragAndDropFramework->RegisterSource(receiver);
    connect(receiver, &cMeterStripDropReceiver::StateChanged, this, &cStripLayoutWidget::StateChanged);
    connect(receiver, &cMeterStripDropReceiver::StripRemoved, this, &cStripLayoutWidget::RemoveStrip);
}

void cStripLayoutWidget::AddStrip()
{
    auto* receiver = new cMeterStripDropReceiver(mChannels, this);
    AddStrip(receiver);
    ConnectGap(receiver);
}

void cStripLayoutWidget::ConnectGap(cMeterStripDropReceiver* gap)
{
    connect(gap, &cMeterStripDropReceiver::EmptyFilled, this, &cStripLayoutWidget::EmptySlotFilled);
    connect(gap, &cMeterStripDropReceiver::StateChanged, this, &cStripLayoutWidget::StateChanged);
}

void cStripLayoutWidget::AddRow(QList<sChannelStripKey> Strips)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    mMainLayout->addLayout(row);
    mRows.append(row);
    AddStrip();
    const int count = StripLayoutDetail::Bounded(Strips.size(), "strips in a row");
    for (int i = 0; i < count; ++i)
    {
        AddStrip(Strips[i]);
        AddStrip();
    }
    UpdateDropAllowed(mRows.size() - 1);
    if (mRows.size() > 1)
        emit AtMaxNumberOfRows(true);
}

void cStripLayoutWidget::AddRow()
{
    AddRow(QList<sChannelStripKey>());
}

void cStripLayoutWidget::Retire(cMeterStripDropReceiver* receiver)
{
    if (mDragAndDropFramework != nullptr)
    {
        mDragAndDropFramework->UnRegisterReceiver(receiver);
        mDragAndDropFramework->UnRegisterSource(receiver);
    }
    receiver->hide();
    receiver->deleteLater();
}

void cStripLayoutWidget::DeleteLastRow(bool LeaveFirstRow)
{
    if (!mRows.isEmpty())
    {
        const int row = mRows.size() - 1;
        QList<cMeterStripDropReceiver*>& list = mRowReceivers[row];
        while (!list.isEmpty())
        {
            cMeterStripDropReceiver* receiver = list.takeLast();
            mRows.last()->removeWidget(receiver);
            Retire(receiver);
        }
        mRowReceivers.remove(row);
        QHBoxLayout* layout = mRows.takeLast();
        mMainLayout->removeItem(layout);
        layout->deleteLater();
    }
    if (LeaveFirstRow && mRows.isEmpty())
        AddRow(QList<sChannelStripKey>());
    if (mRows.size() <= 1)
        emit AtMaxNumberOfRows(false);
    UpdateCanRemoveRow();
}

void cStripLayoutWidget::DeleteLastRow()
{
    DeleteLastRow(true);
}

void cStripLayoutWidget::Clear()
{
    while (!mRows.isEmpty())
        DeleteLastRow(false);
}

void cStripLayoutWidget::SetStrips(const tCustomMeterLayout& layout)
{
    Clear();
    const int rows = StripLayoutDetail::Bounded(layout.size(), "rows");
    for (int row = 0; row < rows; ++row)
        AddRow(layout[row]);
    if (mRows.isEmpty())
        AddRow(QList<sChannelStripKey>());
    ReIndexStrips();
}

tCustomMeterLayout cStripLayoutWidget::GetAllRepresentedChannels() const
{
    tCustomMeterLayout layout;
    for (int row = 0; row < mRows.size(); ++row)
    {
        QList<sChannelStripKey> keys;
        for (cMeterStripDropReceiver* receiver : mRowReceivers.value(row))
        {
            if (receiver->IsEmpty())
                continue;
            const sChannelStripKey key = receiver->GetChannelStripKey();
            if (key.mType > StripLayoutDetail::cLastStripType)
                KV_ERR("Invalid channel strip type (%d) in cStripLayoutWidget::GetAllRepresentedChannels",
                       int(key.mType));
            keys.append(key);
        }
        layout.append(keys);
    }
    return layout;
}

bool cStripLayoutWidget::IsEmpty() const
{
    for (const QList<cMeterStripDropReceiver*>& row : mRowReceivers)
        if (row.size() > 1)
            return false;
    return true;
}

cMeterStripDropReceiver* cStripLayoutWidget::GetLastEmptyReceiver() const
{
    if (!mRows.isEmpty())
    {
        const QList<cMeterStripDropReceiver*> bottom = mRowReceivers.value(mRows.size() - 1);
        if (!bottom.isEmpty())
            return bottom.last();
    }
    KV_ERR("We do not have minimum number of strips");
    return nullptr;
}

void cStripLayoutWidget::ReIndexStrips()
{
    for (auto row = mRowReceivers.begin(); row != mRowReceivers.end(); ++row)
        for (int i = 0; i < row->size(); ++i)
            (*row)[i]->SetIndexInRow(i);
}

void cStripLayoutWidget::UpdateDropAllowed(int row)
{
    QList<cMeterStripDropReceiver*>& list = mRowReceivers[row];
    const bool allowed = list.size() <= cMaximumReceiversForDrops;
    for (cMeterStripDropReceiver* receiver : list)
        receiver->SetDropAllowed(allowed);
}

void cStripLayoutWidget::UpdateCanRemoveRow()
{
    bool value = mRows.size() > 1;
    if (mRows.size() == 1)
        value = mRows.first()->count() > 1;
    if (value == mCanRemoveRow)
        return;
    mCanRemoveRow = value;
    emit CanRemoveRowChanged(value);
}

void cStripLayoutWidget::EmptySlotFilled()
{
    auto* filled = qobject_cast<cMeterStripDropReceiver*>(sender());
    if (filled == nullptr)
        return;
    auto* before = new cMeterStripDropReceiver(mChannels, this);
    auto* after = new cMeterStripDropReceiver(mChannels, this);
    bool placed = false;
    for (int row = 0; row < mRows.size() && !placed; ++row)
    {
        QHBoxLayout* layout = mRows[row];
        const int p = layout->indexOf(filled);
        if (p < 0)
            continue;
        const int c = layout->count();
        QList<cMeterStripDropReceiver*>& list = mRowReceivers[row];
        const int e = list.indexOf(filled);
        if (p == 0)
        {
            before->SetEndStrip(true, cMeterStripDropReceiver::OVERLAY_RIGHT);
            after->SetEndStrip(c == 1, c == 1 ? cMeterStripDropReceiver::OVERLAY_LEFT
                                              : cMeterStripDropReceiver::OVERLAY_CENTRE);
        }
        else
        {
            before->SetEndStrip(false, cMeterStripDropReceiver::OVERLAY_CENTRE);
            const bool last = p == c - 1;
            after->SetEndStrip(last,
                               last ? cMeterStripDropReceiver::OVERLAY_LEFT : cMeterStripDropReceiver::OVERLAY_CENTRE);
        }
        // The filled place is no end any more: gaps stand either side.
        filled->SetEndStrip(false, cMeterStripDropReceiver::OVERLAY_CENTRE);
        layout->insertWidget(p, before);
        list.insert(e, before);
        layout->insertWidget(p + 2, after);
        list.insert(e + 2, after);
        before->SetRowIndex(row);
        after->SetRowIndex(row);
        before->show();
        after->show();
        UpdateDropAllowed(row);
        placed = true;
    }
    if (!placed)
    {
        delete before;
        delete after;
        return;
    }
    if (mDragAndDropFramework != nullptr)
    {
        mDragAndDropFramework->RegisterReceiver(before);
        mDragAndDropFramework->RegisterReceiver(after);
    }
    ConnectGap(before);
    ConnectGap(after);
    connect(filled, &cMeterStripDropReceiver::StripRemoved, this, &cStripLayoutWidget::RemoveStrip);
    disconnect(filled, &cMeterStripDropReceiver::EmptyFilled, this, &cStripLayoutWidget::EmptySlotFilled);
    if (mDragAndDropFramework != nullptr)
        mDragAndDropFramework->RegisterSource(filled);
    UpdateCanRemoveRow();
}

void cStripLayoutWidget::RemoveStrip()
{
    auto* strip = qobject_cast<cMeterStripDropReceiver*>(sender());
    if (strip == nullptr)
        return;
    cMeterStripDropReceiver* gapAfter = nullptr;
    for (QHBoxLayout* layout : mRows)
    {
        const int p = layout->indexOf(strip);
        if (p < 0)
            continue;
        if (p > 0 && layout->count() == p + 2)
        {
            if (auto* gapBefore = qobject_cast<cMeterStripDropReceiver*>(layout->itemAt(p - 1)->widget()))
                gapBefore->SetEndStrip(true, p == 1 ? cMeterStripDropReceiver::OVERLAY_CENTRE
                                                    : cMeterStripDropReceiver::OVERLAY_LEFT);
        }
        if (QLayoutItem* item = layout->itemAt(p + 1))
            gapAfter = qobject_cast<cMeterStripDropReceiver*>(item->widget());
        if (gapAfter != nullptr)
            layout->removeWidget(gapAfter);
        layout->removeWidget(strip);
    }
    for (auto row = mRowReceivers.begin(); row != mRowReceivers.end(); ++row)
    {
        if (!row->contains(strip))
            continue;
        row->removeAll(strip);
        if (gapAfter != nullptr)
            row->removeAll(gapAfter);
        UpdateDropAllowed(row.key());
        break;
    }
    Retire(strip);
    if (gapAfter != nullptr)
        Retire(gapAfter);
    UpdateCanRemoveRow();
    emit StateChanged();
}
