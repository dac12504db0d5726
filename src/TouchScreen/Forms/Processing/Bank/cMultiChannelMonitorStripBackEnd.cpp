/*
 * Keeps a list of channels and a parallel list of switch drivers in step, and links each pair to
 * the routing parameter that assigns the channel to the current monitor channel. Linking needs the
 * services, a strip index to name the drivers by, and a monitor channel. These may arrive in any
 * order, because each of their setters ends by trying to link and CreateAssignments returns
 * quietly until all are there. A configuration change rebuilds both lists and links again.
 */
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelMonitorStripBackEnd.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QQmlContext>

#include <vector>

cMultiChannelMonitorStripBackEnd::cMultiChannelMonitorStripBackEnd(QObject* parent)
    : QObject(parent)
{
}

cMultiChannelMonitorStripBackEnd::~cMultiChannelMonitorStripBackEnd()
{
    CreateAssignments(true);
    QList<cQtSignalSlotSwitchDriver*> old;
    // The member list is emptied before the signal, so a view that reads drivers() in response
    // finds no pointer that is about to be deleted.
    old.swap(mDrivers);
    emit driversChanged();
    DeleteDrivers(old);
}

void cMultiChannelMonitorStripBackEnd::DeleteDrivers(QList<cQtSignalSlotSwitchDriver*> drivers)
{
    // Drivers are created and deleted under this lock; a new place that does either needs it too.
    cSyscallPollLocker lock;
    qDeleteAll(drivers);
}

void cMultiChannelMonitorStripBackEnd::SetServices(const sMultiChannelStripServices* services)
{
    // The first non-null services win, so the connections below are made once and a reload is not
    // run twice for one signal.
    if (mServices || !services)
        return;
    mServices = services;
    if (cUIChannelSignals* channels = services->mChannels ? services->mChannels->ChannelSignals() : nullptr)
    {
        // Queued, so the rebuild runs from the event loop after the emitting code has returned,
        // not in the middle of its change.
        connect(channels, &cUIChannelSignals::MixerConfigurationChanged, this,
                &cMultiChannelMonitorStripBackEnd::MixerConfigurationChanged, Qt::QueuedConnection);
        connect(channels, &cUIChannelSignals::InputConfigurationChanged, this,
                &cMultiChannelMonitorStripBackEnd::InputConfigurationChanged, Qt::QueuedConnection);
    }
    Reconstruct();
}

void cMultiChannelMonitorStripBackEnd::classBegin()
{
    // QML calls this before it sets the properties, so the services are usually there when the
    // strip index and monitor channel come in.
    SetServices(ViewStripServicesOf(this));
}

void cMultiChannelMonitorStripBackEnd::Reconstruct()
{
    // If either manager is null both lists end up empty, and the signals below still go out so
    // that the view clears its rows.
    const cRoutingManager* routing =
        mServices && mServices->mMixModel ? mServices->mMixModel->GetRoutingManager() : nullptr;
    const cChannelManager* channels =
        mServices && mServices->mChannels ? mServices->mChannels->GetChannelManager() : nullptr;
    // The links go with the drivers they name.
    CreateAssignments(true);
    mRelevant.clear();
    if (routing && channels)
        for (eChannelStripType type : routing->GetRelevantChannelTypesDCA(sRoutingParams::ROUTING_MONITOR))
            mRelevant << channels->GetChannels(type);
    QList<cQtSignalSlotSwitchDriver*> old;
    // The old drivers are set aside and live until both signals have been sent, so QML items bound
    // to them can move to the new ones first.
    old.swap(mDrivers);
    {
        cSyscallPollLocker lock;
        // One driver per channel at the same index; CreateAssignments relies on this pairing.
        for (int i = 0; i < mRelevant.size(); ++i)
            mDrivers << new cQtSignalSlotSwitchDriver(nullptr, 50, true);
    }
    emit relevantChannelsChanged();
    emit driversChanged();
    DeleteDrivers(old);
    // The new drivers are nameless. With the flag left set, naming would be skipped and the links
    // would address empty names.
    mNamesSet = false;
    SetDriverNetObjectNames();
    CreateAssignments(false);
}

void cMultiChannelMonitorStripBackEnd::SetDriverNetObjectNames()
{
    if (mStripIndex == -1 || mNamesSet)
        return;
    // Strip 2, row 0 becomes "MultiChannel Monitor Member 2 0".
    for (int i = 0; i < mDrivers.size(); ++i)
        mDrivers[i]->setNetObjectName(QStringLiteral("MultiChannel Monitor Member %1 %2").arg(mStripIndex).arg(i),
                                      true);
    mNamesSet = true;
}

void cMultiChannelMonitorStripBackEnd::CreateAssignments(bool remove)
{
    if (remove)
    {
        mLinks.Unlink();
        return;
    }
    // An existing link group is left alone, so a caller that changed something must remove the
    // links first.
    if (!mChannel || !mNamesSet || mLinks.IsLinked() || !mServices || !mServices->mMixModel)
        return;
    if (mRelevant.size() != mDrivers.size())
    {
        KV_ERR("Relevant channels size does not match drivers");
        return;
    }
    const cRoutingManager* routing = mServices->mMixModel->GetRoutingManager();
    if (!routing)
        return;
    std::vector<ParameterLink::sRow> links;
    for (int i = 0; i < mRelevant.size(); ++i)
    {
        const sRoutingParams record = routing->GetRoutingInfo(mRelevant[i], mChannel);
        // A channel without an assign base keeps its row and driver but gets no link, so there can
        // be fewer links than drivers.
        if (record.mAssignBase == 0)
            continue;
        std::string mixer;
        // One call yields both the offset and the mixer's name; the row is usable only with both.
        const int offset = record.GetParamOffset(mRelevant[i], mChannel, &mixer);
        if (mixer.empty() || offset < 0)
            continue;
        links.push_back({ParameterLink::AtOffset(mixer, record.mAssign, offset),
                         ParameterLink::AtMethod(mDrivers[i]->netObjectName().toStdString(), M_SWITCH_VALUE), true,
                         ParameterLink::cSync});
    }
    mLinks.Link(mServices->mBuilder, links);
}

void cMultiChannelMonitorStripBackEnd::setStripIndex(int index)
{
    // -1 means not set yet and is ignored.
    if (index == -1)
        return;
    if (index != mStripIndex)
    {
        if (mStripIndex != -1)
            KV_ERR("Strip index should not be changed");
        mStripIndex = index;
        emit stripIndexChanged();
    }
    SetDriverNetObjectNames();
    CreateAssignments(false);
}

void cMultiChannelMonitorStripBackEnd::setMonitorChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    if (mChannel)
        CreateAssignments(true);
    // A channel of another type is stored as null: nothing is linked and monitorChannel() reads
    // null.
    mChannel = channel && channel->GetChannelType() == cChannel::CHANNEL_TYPE_MONITOR ? channel : nullptr;
    CreateAssignments(false);
    emit monitorChannelChanged();
}

QQmlListProperty<cChannel> cMultiChannelMonitorStripBackEnd::relevantChannels()
{
    // Only count and at are supplied, so QML can read the list but not change it; the second
    // argument comes back as list->data.
    return QQmlListProperty<cChannel>(this, this, &RelevantChannelsListCount, &RelevantChannelsListAt);
}

QQmlListProperty<cQtSignalSlotSwitchDriver> cMultiChannelMonitorStripBackEnd::drivers()
{
    return QQmlListProperty<cQtSignalSlotSwitchDriver>(this, this, &DriversListCount, &DriversListAt);
}

int cMultiChannelMonitorStripBackEnd::RelevantChannelsListCount(QQmlListProperty<cChannel>* list)
{
    return static_cast<cMultiChannelMonitorStripBackEnd*>(list->data)->mRelevant.size();
}

cChannel* cMultiChannelMonitorStripBackEnd::RelevantChannelsListAt(QQmlListProperty<cChannel>* list, int index)
{
    // value() returns null for an index out of range, which can happen while QML still holds an
    // old count.
    return static_cast<cMultiChannelMonitorStripBackEnd*>(list->data)->mRelevant.value(index);
}

int cMultiChannelMonitorStripBackEnd::DriversListCount(QQmlListProperty<cQtSignalSlotSwitchDriver>* list)
{
    return static_cast<cMultiChannelMonitorStripBackEnd*>(list->data)->mDrivers.size();
}

cQtSignalSlotSwitchDriver* cMultiChannelMonitorStripBackEnd::DriversListAt(
    QQmlListProperty<cQtSignalSlotSwitchDriver>* list, int index)
{
    return static_cast<cMultiChannelMonitorStripBackEnd*>(list->data)->mDrivers.value(index);
}
