/*
 * Finds a channel, the selected one or one by strip key, through the borrowed holder and wraps it
 * in a view that forwards each question to it. Both lookups end in ViewOf, which keeps one view
 * per living channel in a hash, so asking twice for a channel gives the same object. A view holds
 * a plain pointer, so its life is tied to the channel's destroyed signal.
 */
#include "TouchScreen/Core/cHolderChannelSelection.h"

#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"
#include "ZEMCommon/TouchScreen/UIManagers/cAudioSendPoint.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

namespace
{
class cChannelView : public iUIChannel
{
public:
    cChannelView(const cChannel* channel, QObject* parent)
        : iUIChannel(parent)
        , mChannel(channel)
    {
    }

    eChannelType GetChannelType() const override
    {
        // A channel type without a case of its own reads as OTHER_CHANNEL.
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
    sChannelStripKey GetStripKey() const override { return mChannel->GetChannelStripKey(); }
    bool HasChannelTypeGotPreamp() const override { return mChannel->HasChannelTypeGotPreamp(); }
    bool HasStereoImage() const override { return mChannel->HasStereoImage(); }
    bool HasPreampModel() const override { return mChannel->HasPreampModel(); }
    bool HasHPF() const override { return mChannel->HasHPF(); }
    bool HasLPF() const override { return mChannel->HasLPF(); }
    bool HasGate() const override { return mChannel->HasGate(); }
    bool HasPEQ() const override { return mChannel->HasPEQ(); }
    bool HasComp() const override { return mChannel->HasComp(); }
    bool HasFXUnitPEQ() const override { return mChannel->HasFXUnitPEQ(); }
    bool HasValidDynamicsInsertA() const override { return mChannel->HasValidDynamicsInsertA(); }
    bool HasValidDynamicsInsertB() const override { return mChannel->HasValidDynamicsInsertB(); }
    int GetInputSourceParentType() const override
    {
        const cAudioSendPoint* source = mChannel->GetInputSource();
        // -1 means that there is no input source; it is not a parent type.
        return source ? int(source->GetParentType()) : -1;
    }
    bool InputSourceSocketHasPreamp() const override
    {
        const cAudioSendPoint* source = mChannel->GetInputSource();
        // The cast gives null when the source's parent is null or no socket, and the answer is
        // then false.
        const auto* socket = source ? dynamic_cast<const cSocket*>(source->GetParent()) : nullptr;
        return socket && socket->HasPreamp();
    }

private:
    const cChannel* mChannel;
};
} // namespace

cHolderChannelSelection::cHolderChannelSelection(cUIManagerHolder* holder, QObject* parent)
    : QObject(parent)
    , mHolder(holder)
{
}

iUIChannel* cHolderChannelSelection::GetSelectedChannel() const
{
    return mHolder ? ViewOf(mHolder->GetCurrentlySelectedChannel()) : nullptr;
}

iUIChannel* cHolderChannelSelection::GetChannel(sChannelStripKey key) const
{
    cChannelManager* channels = mHolder ? mHolder->GetChannelManager() : nullptr;
    return channels ? ViewOf(channels->GetChannel(key)) : nullptr;
}

iUIChannel* cHolderChannelSelection::ViewOf(cChannel* channel) const
{
    if (!channel)
        return nullptr;
    // The views are this object's own; asking for one makes it.
    auto* self = const_cast<cHolderChannelSelection*>(this);
    // This is a reference into the hash, so nothing may insert or remove entries while it is in
    // use. A new slot starts as null, which marks a view still to be made.
    iUIChannel*& view = mViews[channel];
    if (!view)
    {
        // With self as parent, views left over go with the selection. With self as context of the
        // connection below, the handler is dropped too, so a channel that outlives the selection
        // cannot reach its hash.
        view = new cChannelView(channel, self);
        // The view goes with its channel; the key is not read again.
        connect(channel, &QObject::destroyed, self, [self, channel]() { delete self->mViews.take(channel); });
    }
    return view;
}
