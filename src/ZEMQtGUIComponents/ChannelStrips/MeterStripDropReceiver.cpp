#include "ZEMQtGUIComponents/ChannelStrips/MeterStripDropReceiver.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripWidget.h"

#include <QHBoxLayout>

const QColor cMeterStripDropReceiver::cHoverColour(255, 0, 0, 130);
const QColor cMeterStripDropReceiver::cNoTargetColour(255, 0, 0, 255);

namespace
{
constexpr int cHighestMeterStripType = 16;
constexpr int cGapMinimumWidth = 10;
constexpr int cGapMaximumWidth = 20;
}

cMeterStripDropReceiver::cMeterStripDropReceiver(sChannelStripKey key, cChannelManager* channels, QWidget* parent)
    : cChannelStripDragSource(key, channels, int(27 * cScreenScaling::GetScalingFactor()), parent)
{
    Init(false);
}

cMeterStripDropReceiver::cMeterStripDropReceiver(cChannelManager* channels, QWidget* parent)
    : cChannelStripDragSource(sChannelStripKey(), channels, int(27 * cScreenScaling::GetScalingFactor()), parent)
{
    Init(true);
}

void cMeterStripDropReceiver::Init(bool empty)
{
    mEmpty = empty;
    mEndStrip = empty;
    mOverlayPosition = empty ? OVERLAY_LEFT : OVERLAY_CENTRE;
    mHighlight = new cColouredWidget(this, QColor(0, 0, 0, 0));
    SetupLayout();
    SetFixedSize();
    mHighlight->hide();
    mHighlight->setFixedSize(mStripWidget->size());
    mHighlight->raise();
    if (empty)
        mStripWidget->hide();
}

void cMeterStripDropReceiver::SetupLayout()
{
    delete layout();
    auto* row = new QHBoxLayout(this);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(mStripWidget);
    row->addStretch();
}

void cMeterStripDropReceiver::SetFixedSize()
{
    const QSize strip = mStripWidget->size();
    if (mEmpty)
    {
        setMinimumSize(cGapMinimumWidth, strip.height());
        setMaximumSize(mEndStrip ? QWIDGETSIZE_MAX : cGapMaximumWidth, strip.height());
    }
    else
        setFixedSize(strip);
    const int w = mHighlight->width();
    const int x = mOverlayPosition == OVERLAY_LEFT    ? 0
                  : mOverlayPosition == OVERLAY_RIGHT ? width() - w
                                                      : (width() - w) / 2;
    mHighlight->move(x, (height() - mHighlight->height()) / 2);
}

void cMeterStripDropReceiver::SetEndStrip(bool endStrip, eOverlayPosition position)
{
    mEndStrip = endStrip;
    mOverlayPosition = position;
    SetFixedSize();
}

bool cMeterStripDropReceiver::AcceptsDrop(cDragSource* source)
{
    if (!mEmpty)
        return true;
    auto* place = qobject_cast<cMeterStripDropReceiver*>(source);
    if (place && place->mRowIndex == mRowIndex)
        return place->mIndexInRow != mIndexInRow + 1 && place->mIndexInRow != mIndexInRow - 1;
    return mDropAllowed;
}

void cMeterStripDropReceiver::Show(sChannelStripKey key)
{
    RecreateStripWidget(key);
    mStripWidget->move(0, 0);
}

void cMeterStripDropReceiver::DropAction(cDragSource* source)
{
    if (!AcceptsDrop(source))
        return;
    auto* strip = qobject_cast<cChannelStripDragSource*>(source);
    if (!strip)
        return;
    const sChannelStripKey key = strip->GetKey();
    if (key.mType > cHighestMeterStripType)
        KV_ERR("Invalid channel strip type (%d) in DropAction", int(key.mType));
    if (auto* place = qobject_cast<cMeterStripDropReceiver*>(source))
        place->ReciprocalDropAction(this);
    if (key == mKey && !mEmpty)
        return;
    Show(key);
    const bool wasEmpty = mEmpty;
    if (wasEmpty)
    {
        mEmpty = false;
        SetFixedSize();
        emit EmptyFilled();
    }
    emit StateChanged();
}

void cMeterStripDropReceiver::ReciprocalDropAction(cMeterStripDropReceiver* target)
{
    if (!AcceptsDrop(target))
        return;
    const sChannelStripKey key = target->GetKey();
    if (target->mEmpty && key == sChannelStripKey())
    {
        Show(sChannelStripKey());
        emit StripRemoved();
        return;
    }
    if (key == mKey && !mEmpty)
        return;
    Show(key);
    if (mEmpty)
    {
        mEmpty = false;
        SetFixedSize();
        emit EmptyFilled();
    }
    emit StateChanged();
}

void cMeterStripDropReceiver::HoverEnter(cDragSource* source)
{
    if (!AcceptsDrop(source))
        return;
    SetFixedSize();
    mHighlight->SetColour(cHoverColour);
    mHighlight->show();
}

void cMeterStripDropReceiver::HoverLeave()
{
    SetFixedSize();
    mHighlight->hide();
}

void cMeterStripDropReceiver::SourceHoverEnter(cDropReceiver*)
{
    SetFixedSize();
    mHighlight->hide();
}

void cMeterStripDropReceiver::SourceHoverLeave()
{
    SetFixedSize();
    mHighlight->SetColour(cNoTargetColour);
    mHighlight->show();
}

void cMeterStripDropReceiver::DropEvent(cDropReceiver* receiver)
{
    if (receiver)
        return;
    // Shown empty before the owner is told: it may take the place out then.
    if (mKey != sChannelStripKey())
        Show(sChannelStripKey());
    emit StripRemoved();
}

cDraggableWidget* cMeterStripDropReceiver::CreateDraggableWidget() const
{
    return CreatePlaceDraggable(this);
}
