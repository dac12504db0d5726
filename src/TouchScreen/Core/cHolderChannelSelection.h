#pragma once

// The client channel model as the highlights and overlays read it
// (iUIChannelSelection): the UI manager holder's selected channel and the
// channels of its channel manager, each seen through a view that is made the
// first time it is asked for and goes with its channel. The program gives
// its touch screen's services one over the holder.
//
// GUI thread; the holder is borrowed and may go first (the selection then
// answers no channel).

#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class cChannel;
class cUIManagerHolder;

class cHolderChannelSelection : public QObject, public iUIChannelSelection
{
    Q_OBJECT

public:
    explicit cHolderChannelSelection(cUIManagerHolder* holder, QObject* parent = nullptr);

    iUIChannel* GetSelectedChannel() const override;
    iUIChannel* GetChannel(sChannelStripKey key) const override;

    // The channel's view; null for no channel.
    iUIChannel* ViewOf(cChannel* channel) const;

private:
    QPointer<cUIManagerHolder> mHolder;
    mutable QHash<const QObject*, iUIChannel*> mViews;
};
