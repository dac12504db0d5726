/*
 * Presents the UI managers' channels through the iUIChannel interface. cChannelSelectionView finds
 * a channel, by selection or strip key, and hands out one cached cChannelView for it, which passes
 * questions on to the channel. A view can outlive its channel for a short while, so its answers
 * allow for a missing one, and a cached view is checked against its channel before reuse.
 */
#include "TouchScreen/Core/cChannelSelectionView.h"

#include "ZEMCommon/TouchScreen/UIManagers/AudioPointTypes.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

cChannelView::cChannelView(cChannel* channel, QObject* parent)
    : iUIChannel(parent)
    , mChannel(channel)
{
}

cChannel* cChannelView::Channel() const
{
    return mChannel.data();
}

iUIChannel::eChannelType cChannelView::GetChannelType() const
{
    // The channel may have gone while a caller still holds the view.
    if (!mChannel)
        return OTHER_CHANNEL;
    switch (mChannel->GetChannelType())
    {
    case cChannel::CHANNEL_TYPE_INPUT:
        return INPUT_PROCESSING_CHANNEL;
    case cChannel::CHANNEL_TYPE_MIX:
        return MIX_CHANNEL;
    case cChannel::CHANNEL_TYPE_FX_RETURN:
        return FX_CHANNEL;
    default:
        return OTHER_CHANNEL;
    }
}

sChannelStripKey cChannelView::GetStripKey() const
{
    // A default key stands for a channel that is gone.
    return mChannel ? mChannel->GetChannelStripKey() : sChannelStripKey();
}

bool cChannelView::HasChannelTypeGotPreamp() const
{
    return Ask([](const cChannel& c) { return c.HasChannelTypeGotPreamp(); });
}

bool cChannelView::HasStereoImage() const
{
    return Ask([](const cChannel& c) { return c.HasStereoImage(); });
}

bool cChannelView::HasPreampModel() const
{
    return Ask([](const cChannel& c) { return c.HasPreampModel(); });
}

bool cChannelView::HasHPF() const
{
    return Ask([](const cChannel& c) { return c.HasHPF(); });
}

bool cChannelView::HasLPF() const
{
    return Ask([](const cChannel& c) { return c.HasLPF(); });
}

bool cChannelView::HasGate() const
{
    return Ask([](const cChannel& c) { return c.HasGate(); });
}

bool cChannelView::HasPEQ() const
{
    return Ask([](const cChannel& c) { return c.HasPEQ(); });
}

bool cChannelView::HasComp() const
{
    return Ask([](const cChannel& c) { return c.HasComp(); });
}

bool cChannelView::HasFXUnitPEQ() const
{
    return Ask([](const cChannel& c) { return c.HasFXUnitPEQ(); });
}

bool cChannelView::HasValidDynamicsInsertA() const
{
    return Ask([](const cChannel& c) { return c.HasValidDynamicsInsertA(); });
}

bool cChannelView::HasValidDynamicsInsertB() const
{
    return Ask([](const cChannel& c) { return c.HasValidDynamicsInsertB(); });
}

int cChannelView::GetInputSourceParentType() const
{
    const cAudioSendPoint* source = mChannel ? mChannel->GetInputSource() : nullptr;
    // -1 means that there is no channel or no input source.
    return source ? int(source->GetParentType()) : -1;
}

bool cChannelView::InputSourceSocketHasPreamp() const
{
    const cAudioSendPoint* source = mChannel ? mChannel->GetInputSource() : nullptr;
    // The source's parent need not be a socket; the cast then gives null and the answer is false.
    const auto* socket = source ? dynamic_cast<const cSocket*>(source->GetParent()) : nullptr;
    return socket && socket->HasPreamp();
}

cChannelSelectionView::cChannelSelectionView(cUIManagerHolder* holder)
    : mHolder(holder)
{
}

cChannelSelectionView::~cChannelSelectionView()
{
    // The views are owned here. One already deleted along with its channel reads as null, and
    // deleting null does nothing.
    for (const QPointer<cChannelView>& view : qAsConst(mViews))
        delete view.data();
}

iUIChannel* cChannelSelectionView::GetSelectedChannel() const
{
    return ViewOf(mHolder->GetCurrentlySelectedChannel());
}

iUIChannel* cChannelSelectionView::GetChannel(sChannelStripKey key) const
{
    const cChannelManager* channels = mHolder->GetChannelManager();
    return channels ? ViewOf(channels->GetChannel(key)) : nullptr;
}

iUIChannel* cChannelSelectionView::ViewOf(cChannel* channel) const
{
    if (!channel)
        return nullptr;
    // A reference into the map, so the assignment below fills the cache. A new channel starts with
    // a null entry, and later calls return the same view while the channel lives.
    QPointer<cChannelView>& view = mViews[channel];
    // A view whose channel went (and another took its address) is made anew.
    if (!view || view->Channel() != channel)
    {
        delete view.data();
        view = new cChannelView(channel);
        // deleteLater waits for the event loop, so the view remains for a moment after its
        // channel. The QPointer in the map then turns null by itself.
        QObject::connect(channel, &QObject::destroyed, view, &QObject::deleteLater);
    }
    return view;
}
