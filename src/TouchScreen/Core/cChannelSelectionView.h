#pragma once

// The holder's selected channel and channel manager as the highlights read
// them (iUIChannelSelection): each cChannel is seen through one iUIChannel
// view, made when first asked for and gone with its channel. The touch
// screen's services give one over their holder; the copy, paste, reset and
// listen highlights of every form so know the channel they stand for.
//
// GUI thread; the holder is borrowed and outlives the view.

#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QHash>
#include <QPointer>

class cChannel;
class cUIManagerHolder;

// One channel of the client channel model behind the narrow view.
class cChannelView : public iUIChannel
{
    Q_OBJECT
public:
    explicit cChannelView(cChannel* channel, QObject* parent = nullptr);

    // Null once the channel has gone.
    cChannel* Channel() const;

    eChannelType GetChannelType() const override;
    sChannelStripKey GetStripKey() const override;
    bool HasChannelTypeGotPreamp() const override;
    bool HasStereoImage() const override;
    bool HasPreampModel() const override;
    bool HasHPF() const override;
    bool HasLPF() const override;
    bool HasGate() const override;
    bool HasPEQ() const override;
    bool HasComp() const override;
    bool HasFXUnitPEQ() const override;
    bool HasValidDynamicsInsertA() const override;
    bool HasValidDynamicsInsertB() const override;
    int GetInputSourceParentType() const override;
    bool InputSourceSocketHasPreamp() const override;

private:
    // Every answer is false (or none) once the channel has gone.
    template<typename tAnswer>
    bool Ask(tAnswer answer) const
    {
        return mChannel && answer(*mChannel);
    }

    QPointer<cChannel> mChannel;
};

class cChannelSelectionView : public iUIChannelSelection
{
public:
    explicit cChannelSelectionView(cUIManagerHolder* holder);
    ~cChannelSelectionView() override;
    cChannelSelectionView(const cChannelSelectionView&) = delete;
    cChannelSelectionView& operator=(const cChannelSelectionView&) = delete;

    cUIManagerHolder* Holder() const { return mHolder; }

    iUIChannel* GetSelectedChannel() const override;
    iUIChannel* GetChannel(sChannelStripKey key) const override;

private:
    // The view of the channel; null for none.
    iUIChannel* ViewOf(cChannel* channel) const;

    cUIManagerHolder* mHolder;
    mutable QHash<const cChannel*, QPointer<cChannelView>> mViews;
};
