#include "ZEMQtGUIComponents/ChannelStrips/IPCtlrChannelStripDropReceiver.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Drawing/cColouredWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"

namespace
{
constexpr int cMixBarLightness = 125;

class cIPCtlrUIManagerAssignments : public iIPCtlrStripAssignments
{
public:
    explicit cIPCtlrUIManagerAssignments(cIPCtlrUIManager* manager)
        : mManager(manager)
    {
    }
    void ChannelStripAssigned(UBYTE layer, UWORD strip, sChannelStripKey channel, sChannelStripKey mix) override
    {
        if (mManager)
            mManager->ChannelStripAssigned(layer, strip, channel, mix);
    }
    void ChannelStripsSwapped(UBYTE layer, UWORD a, UWORD b) override
    {
        if (mManager)
            mManager->ChannelStripsSwapped(layer, a, b);
    }
    sChannelStripKey GetMixChannelKey() const override
    {
        return mManager ? mManager->GetMixChannelKey() : sChannelStripKey();
    }

private:
    cIPCtlrUIManager* mManager;
};
}

cIPCtlrChannelStripDropReceiver::cIPCtlrChannelStripDropReceiver(UBYTE layer, UBYTE strip, sChannelStripKey key,
                                                                 sChannelStripKey mixKey, cIPCtlrUIManager* manager,
                                                                 cChannelManager* channels, int width, QWidget* parent)
    : cChannelStripDropReceiverBase(layer, strip, key, channels, width, parent)
    , mOwnAdapter(std::make_unique<cIPCtlrUIManagerAssignments>(manager))
    , mManager(mOwnAdapter.get())
{
    Init(mixKey);
}

cIPCtlrChannelStripDropReceiver::cIPCtlrChannelStripDropReceiver(UBYTE layer, UBYTE strip, sChannelStripKey key,
                                                                 sChannelStripKey mixKey,
                                                                 iIPCtlrStripAssignments* manager,
                                                                 cChannelManager* channels, int width, QWidget* parent)
    : cChannelStripDropReceiverBase(layer, strip, key, channels, width, parent)
    , mManager(manager)
{
    Init(mixKey);
}

cIPCtlrChannelStripDropReceiver::~cIPCtlrChannelStripDropReceiver() = default;

void cIPCtlrChannelStripDropReceiver::Init(sChannelStripKey mixKey)
{
    mMixBar = new cColouredWidget(this, QColor(0, 0, 0, 0));
    mMixBar->setGeometry(10, int(0.35 * height()), width() - 20, 4);
    UpdateMixChannel(mixKey);
}

void cIPCtlrChannelStripDropReceiver::UpdateMixChannel(sChannelStripKey mixKey)
{
    disconnect(mMixColourConnection);
    cChannel* mix = mChannels && mixKey.mType != eChannelStripNone ? mChannels->GetChannel(mixKey) : nullptr;
    QColor colour(0, 0, 0, 0);
    if (mix && mKey.mType != eChannelStripNone)
    {
        mMixColourConnection = connect(mix, static_cast<void (cChannel::*)(QColor)>(&cChannel::ColourChanged), this,
                                       &cIPCtlrChannelStripDropReceiver::MixChannelColourChangedSlot);
        colour = mix->GetQColour();
    }
    mMixBar->SetColour(colour.lighter(cMixBarLightness));
    mMixKey = mixKey;
}

void cIPCtlrChannelStripDropReceiver::MixChannelColourChangedSlot(QColor Colour)
{
    mMixBar->SetColour(Colour.lighter(cMixBarLightness));
}

sChannelStripKey cIPCtlrChannelStripDropReceiver::CalculateTargetMixKeyFromSourceKey(sChannelStripKey key) const
{
    const sChannelStripKey mix = mManager ? mManager->GetMixChannelKey() : sChannelStripKey();
    const bool matrix = mix.mType == eChannelStripMonoMatrix || mix.mType == eChannelStripStereoMatrix;
    switch (key.mType)
    {
    case eChannelStripInput:
    case eChannelStripFXReturn:
        return matrix ? sChannelStripKey() : mix;
    case eChannelStripMonoGroup:
    case eChannelStripStereoGroup:
        return mix;
    case eChannelStripMonoAux:
    case eChannelStripStereoAux:
    case eChannelStripMain:
        return matrix ? mix : sChannelStripKey();
    case eChannelStripNone:
    case eChannelStripMonoFXSend:
    case eChannelStripStereoFXSend:
    case eChannelStripMonoMatrix:
    case eChannelStripStereoMatrix:
    case eChannelStripDCA:
    case eChannelStripMonoWedge:
    case eChannelStripStereoIEM:
    case eChannelStripMIDI:
        return sChannelStripKey();
    }
    KV_ERR("Invalid channel type");
    return sChannelStripKey();
}

void cIPCtlrChannelStripDropReceiver::DropAction(cDragSource* source)
{
    if (auto* block = qobject_cast<cChannelBlockDragSource*>(source))
    {
        if (iChannelStripLayer* layer = Layer())
            layer->AssignFromBlockSource(this, block);
        return;
    }
    if (auto* other = qobject_cast<cIPCtlrChannelStripDropReceiver*>(source))
    {
        if (other->GetLayer() == mLayer)
        {
            if (mManager)
                mManager->ChannelStripsSwapped(mLayer, mStripIndex, other->GetStripIndex());
            return;
        }
        // The manager swaps within one layer: across layers each strip
        // takes the other's assignment.
        const sChannelStripKey key = other->GetKey();
        const sChannelStripKey mix = other->GetMixKey();
        other->ReciprocalDropAction(this);
        if (key != mKey || mix != mMixKey)
            AssignStrips(key, mix);
        return;
    }
    if (auto* strip = qobject_cast<cChannelStripDragSource*>(source))
        AssignStrips(strip->GetKey(), CalculateTargetMixKeyFromSourceKey(strip->GetKey()));
}

void cIPCtlrChannelStripDropReceiver::DropEvent(cDropReceiver* receiver)
{
    if (!receiver && mKey.mType != eChannelStripNone)
        AssignStrips(sChannelStripKey(), sChannelStripKey());
}

void cIPCtlrChannelStripDropReceiver::ReciprocalDropAction(cChannelStripDropReceiverBase* other)
{
    auto* ip = qobject_cast<cIPCtlrChannelStripDropReceiver*>(other);
    if (!ip)
        return;
    if (ip->GetKey() == mKey && ip->GetMixKey() == mMixKey)
        return;
    AssignStrips(ip->GetKey(), ip->GetMixKey());
}

void cIPCtlrChannelStripDropReceiver::AssignStrips(sChannelStripKey key, sChannelStripKey mixKey)
{
    RecreateStripWidget(key);
    UpdateMixChannel(mixKey);
    PerformAssignTasks({{mLayer, mStripIndex, key, mixKey}});
}

void cIPCtlrChannelStripDropReceiver::PerformAssignTasks(const QList<sIPCtlrStripAssignmentTask>& tasks)
{
    if (!mManager)
        return;
    for (const sIPCtlrStripAssignmentTask& task : tasks)
        mManager->ChannelStripAssigned(task.mLayer, task.mStrip, task.mChannel, task.mMix);
}

void cIPCtlrChannelStripDropReceiver::UpdateChannelKeys(sChannelStripKey key, sChannelStripKey mixKey)
{
    RecreateStripWidget(key);
    UpdateMixChannel(mixKey);
}
