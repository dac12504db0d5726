#pragma once

// The channel model as the sockets reach it: the channel or FX unit behind a
// point's owner, a channel's input source and its names. Without an FX rack
// no owner is an FX unit.

#include "ZEMCommon/TouchScreen/UIManagers/Sockets/SocketServices.h"

class iUIFXRack;

class cChannelSocketView final : public iSocketChannels
{
public:
    // Borrowed; null: no FX rack.
    void SetFXRack(const iUIFXRack* rack) { mFXRack = rack; }
    cChannel* ChannelOf(cAudioReceivePointParent* owner) const override;
    cChannel* ChannelOf(cAudioSendPointParent* owner) const override;
    cFXUnit* FXUnitOf(cAudioReceivePointParent* owner) const override;
    cFXUnit* FXUnitOf(cAudioSendPointParent* owner) const override;
    cAudioSendPoint* InputSourceOf(cChannel* channel) const override;
    bool IsStereo(cChannel* channel) const override;
    QString ChannelTypeName(cChannel* channel) const override;
    QString ChannelNumberString(cChannel* channel) const override;

private:
    const iUIFXRack* mFXRack = nullptr;
};
