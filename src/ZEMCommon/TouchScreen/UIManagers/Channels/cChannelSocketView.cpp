/*
 * Turns a point's owner into the channel or FX unit behind it and reads names and state from
 * channels, each answer null, false or empty when there is nothing behind the owner. A receive
 * point's owner and a send point's owner are separate base types, hence the paired overloads.
 */
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelSocketView.h"

#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/FX/UIFXRack.h"

// Every owner of the channel kind is a channel.

cChannel* cChannelSocketView::ChannelOf(cAudioReceivePointParent* owner) const
{
    // The kind is tested before the cast because static_cast checks nothing at run time; an owner
    // of another kind gives null.
    return owner && owner->GetParentKind() == AUDIO_POINT_PARENT_CHANNEL ? static_cast<cChannel*>(owner) : nullptr;
}

cChannel* cChannelSocketView::ChannelOf(cAudioSendPointParent* owner) const
{
    return owner && owner->GetParentKind() == AUDIO_POINT_PARENT_CHANNEL ? static_cast<cChannel*>(owner) : nullptr;
}

cFXUnit* cChannelSocketView::FXUnitOf(cAudioReceivePointParent* owner) const
{
    return mFXRack && owner ? mFXRack->FXUnitOf(owner) : nullptr;
}

cFXUnit* cChannelSocketView::FXUnitOf(cAudioSendPointParent* owner) const
{
    return mFXRack && owner ? mFXRack->FXUnitOf(owner) : nullptr;
}

cAudioSendPoint* cChannelSocketView::InputSourceOf(cChannel* channel) const
{
    return channel ? channel->GetInputSource() : nullptr;
}

bool cChannelSocketView::IsStereo(cChannel* channel) const
{
    return channel && channel->IsStereo();
}

QString cChannelSocketView::ChannelTypeName(cChannel* channel) const
{
    return channel ? channel->GetChannelTypeName() : QString();
}

QString cChannelSocketView::ChannelNumberString(cChannel* channel) const
{
    return channel ? channel->GetChannelNumberString() : QString();
}
