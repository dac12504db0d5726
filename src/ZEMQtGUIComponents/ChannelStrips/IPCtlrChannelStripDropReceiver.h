#pragma once

// One strip of one layer of an IP remote controller, filled by dragging a
// channel onto it, with a bar in the colour of the mix whose send the strip
// controls. Every change is reported at once to the IP-controller UI
// manager; changes coming back from it are shown through UpdateChannelKeys.
//
// GUI thread only.

#include "ZEMQtGUIComponents/ChannelStrips/ChannelStripDropReceiver.h"

#include <QList>
#include <QMetaObject>

#include <memory>

class cChannelManager;
class cIPCtlrUIManager;

struct sIPCtlrStripAssignmentTask
{
    UBYTE mLayer = 0;
    UBYTE mStrip = 0;
    sChannelStripKey mChannel;
    sChannelStripKey mMix;
};

// What the receivers report to and read from the IP-controller UI manager.
class iIPCtlrStripAssignments
{
public:
    virtual ~iIPCtlrStripAssignments() = default;
    virtual void ChannelStripAssigned(UBYTE layer, UWORD strip, sChannelStripKey channel, sChannelStripKey mix) = 0;
    virtual void ChannelStripsSwapped(UBYTE layer, UWORD a, UWORD b) = 0;
    // The controller's present mix channel.
    virtual sChannelStripKey GetMixChannelKey() const = 0;
};

class cIPCtlrChannelStripDropReceiver : public cChannelStripDropReceiverBase
{
    Q_OBJECT

public:
    // manager: borrowed, outlives the receiver; channels: where the mix
    // channel's colour is read (null: no mix bar colour), borrowed likewise.
    cIPCtlrChannelStripDropReceiver(UBYTE layer, UBYTE strip, sChannelStripKey key, sChannelStripKey mixKey,
                                    cIPCtlrUIManager* manager, cChannelManager* channels, int width, QWidget* parent);
    cIPCtlrChannelStripDropReceiver(UBYTE layer, UBYTE strip, sChannelStripKey key, sChannelStripKey mixKey,
                                    iIPCtlrStripAssignments* manager, cChannelManager* channels, int width,
                                    QWidget* parent);
    ~cIPCtlrChannelStripDropReceiver() override;

    void DropEvent(cDropReceiver* receiver) override;
    void ReciprocalDropAction(cChannelStripDropReceiverBase* other) override;
    void DropAction(cDragSource* source) override;

    void UpdateMixChannel(sChannelStripKey mixKey);
    sChannelStripKey CalculateTargetMixKeyFromSourceKey(sChannelStripKey key) const;
    // Shows the channel and mix and reports them.
    void AssignStrips(sChannelStripKey key, sChannelStripKey mixKey);
    void PerformAssignTasks(const QList<sIPCtlrStripAssignmentTask>& tasks);
    // A change told by the manager: shown, not reported.
    void UpdateChannelKeys(sChannelStripKey key, sChannelStripKey mixKey);

    sChannelStripKey GetMixKey() const { return mMixKey; }
    cColouredWidget* GetMixBar() const { return mMixBar; }

public slots:
    void MixChannelColourChangedSlot(QColor Colour);

private:
    void Init(sChannelStripKey mixKey);

    std::unique_ptr<iIPCtlrStripAssignments> mOwnAdapter;
    iIPCtlrStripAssignments* mManager;
    cColouredWidget* mMixBar = nullptr;
    sChannelStripKey mMixKey;
    QMetaObject::Connection mMixColourConnection;
};
