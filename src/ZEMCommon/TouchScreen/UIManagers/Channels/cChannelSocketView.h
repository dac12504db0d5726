#pragma once

// The channel model as the sockets reach it: the channel behind a point's
// owner, its input source and its names. FX units are not in the model yet:
// no owner is one.

#include "ZEMCommon/TouchScreen/UIManagers/Sockets/SocketServices.h"

class cChannelSocketView final : public iSocketChannels
{
public:
    cChannel* ChannelOf(cAudioReceivePointParent* owner) const override;
    cChannel* ChannelOf(cAudioSendPointParent* owner) const override;
    cFXUnit* FXUnitOf(cAudioReceivePointParent* owner) const override;
    cFXUnit* FXUnitOf(cAudioSendPointParent* owner) const override;
    cAudioSendPoint* InputSourceOf(cChannel* channel) const override;
    bool IsStereo(cChannel* channel) const override;
    QString ChannelTypeName(cChannel* channel) const override;
    QString ChannelNumberString(cChannel* channel) const override;
};
