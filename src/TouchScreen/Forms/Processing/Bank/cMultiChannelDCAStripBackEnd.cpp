/*
 * Fills a list model with the member channels of one DCA and keeps a parallel list of their
 * indices: ResyncOnList rebuilds both from the driver holder, DriverValueChanged then edits them
 * entry by entry. Separately, one two-way link joins the engine's force-to-0 dB parameter to the
 * strip's switch driver. Channel, driver and strip index may arrive in any order, so each of their
 * setters tries the link and the last one to arrive makes it. The services must come before them,
 * since SetServices tries no link itself.
 */
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelDCAStripBackEnd.h"

#include "DedodUri/Protocol/DCALevelsAndMutesProtocol.h"
#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Forms/Processing/Bank/cMultiChannelWidget.h"
#include "ZEMCommon/TouchScreen/UIManagers/DCA/cMultiChannelDCADriverHolder.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QQmlContext>
#include <QQmlEngine>

cMultiChannelDCAStripBackEnd::cMultiChannelDCAStripBackEnd(QObject* parent)
    : QObject(parent)
    , mMembers(new QQmlObjectListModel<cChannel>(this, QByteArray(), QByteArray()))
{
}

cMultiChannelDCAStripBackEnd::~cMultiChannelDCAStripBackEnd()
{
    // The list never owned its channels.
    mMembers->clear();
}

// The first services given are kept and later calls do nothing, so the signals are connected once.
// The pointer is held, not a copy: the services must outlive this object's use of them.
void cMultiChannelDCAStripBackEnd::SetServices(const sMultiChannelStripServices* services)
{
    if (mServices || !services)
        return;
    mServices = services;
    cMultiChannelDCADriverHolder* drivers =
        services->mMixModel ? services->mMixModel->GetMultiChannelDCADriverHolder() : nullptr;
    if (!drivers)
    {
        KV_ERR("Couldn't get driver holder");
        return;
    }
    connect(drivers, &cMultiChannelDCADriverHolder::DriverValueChanged, this,
            &cMultiChannelDCAStripBackEnd::DriverValueChanged);
    // Queued, so the list is rebuilt from the event loop after the emitter has returned, not in
    // the middle of its change.
    connect(drivers, &cMultiChannelDCADriverHolder::ResyncRequired, this, &cMultiChannelDCAStripBackEnd::ResyncOnList,
            Qt::QueuedConnection);
}

void cMultiChannelDCAStripBackEnd::classBegin()
{
    // QML calls this before it sets any property, so the services are there when the channel,
    // index and driver arrive.
    SetServices(ViewStripServicesOf(this));
}

void cMultiChannelDCAStripBackEnd::CreateLevelsAndMutesAssignment(bool remove)
{
    if (remove)
    {
        mLink.Unlink();
        return;
    }
    // Anything still missing means no link yet; a link already held is left alone.
    if (!mServices || !mChannel || !mDriver || mStripIndex < 0 || mLink.IsLinked())
        return;
    const int dca = mChannel->GetChannelStripTypeNumber();
    // A DCA number outside the parameter's family has nothing to link to.
    if (!ParameterFamily::Contains(DCALevelsAndMutesProtocol::cFamilies, DCALevelsAndMutesProtocol::eForceTo0dB, dca))
        return;
    // The driver is addressed by its net object name, so it must have been named before this
    // point.
    mLink.Link(mServices->mBuilder, {{ParameterLink::At(mServices->Engine(DCALevelsAndMutesProtocol::cName),
                                                        DCALevelsAndMutesProtocol::eForceTo0dB, UBYTE(dca)),
                                      ParameterLink::AtMethod(mDriver->netObjectName().toStdString(), M_SWITCH_VALUE),
                                      true, ParameterLink::cSync}});
}

void cMultiChannelDCAStripBackEnd::setStripIndex(int index)
{
    if (index == -1)
        return;
    if (index != mStripIndex)
    {
        if (mStripIndex != -1)
            KV_ERR("Strip index should not be changed");
        // Only the first index renames a driver already held; a queued link refers to that driver
        // by its name.
        const bool first = mStripIndex == -1;
        mStripIndex = index;
        emit stripIndexChanged();
        // A driver handed over before the index is named now.
        if (first && mDriver)
            mDriver->setNetObjectName(QStringLiteral("MultiChannel DCA Fader To Zero %1").arg(mStripIndex), true);
    }
    CreateLevelsAndMutesAssignment(false);
}

void cMultiChannelDCAStripBackEnd::setDCAChannel(cChannel* channel)
{
    if (channel == mChannel)
        return;
    if (mChannel)
        CreateLevelsAndMutesAssignment(true);
    // A channel of another type counts as none: no link is made and the member list ends up empty.
    mChannel = channel && channel->GetChannelType() == cChannel::CHANNEL_TYPE_DCA ? channel : nullptr;
    CreateLevelsAndMutesAssignment(false);
    ResyncOnList();
    emit dcaChannelChanged();
}

void cMultiChannelDCAStripBackEnd::setDcaFaderToZeroDriver(cQtSignalSlotSwitchDriver* driver)
{
    if (driver == mDriver)
        return;
    // The old link goes first, because the group ignores a new one while it is linked.
    CreateLevelsAndMutesAssignment(true);
    mDriver = driver;
    if (mDriver && mStripIndex != -1)
        mDriver->setNetObjectName(QStringLiteral("MultiChannel DCA Fader To Zero %1").arg(mStripIndex), true);
    CreateLevelsAndMutesAssignment(false);
    emit dcaFaderToZeroDriverChanged();
}

// Must run after the channel is in the list: before that there is no parent to take back. Left as
// the list's child, the channel would be deleted with it.
void cMultiChannelDCAStripBackEnd::Adopt(cChannel* channel)
{
    QQmlEngine::setObjectOwnership(channel, QQmlEngine::CppOwnership);
    // Only a parent the list gave it is taken back: the channel manager's stays.
    if (channel->parent() == mMembers)
        channel->setParent(nullptr);
}

void cMultiChannelDCAStripBackEnd::ResyncOnList()
{
    mMembers->clear();
    mIndices.clear();
    cMultiChannelDCADriverHolder* drivers =
        mServices && mServices->mMixModel ? mServices->mMixModel->GetMultiChannelDCADriverHolder() : nullptr;
    if (!mChannel || !drivers)
        return;
    // The call gets the emptied mIndices to fill alongside the members it returns, so entry n of
    // one list belongs to entry n of the other.
    const QList<cChannel*> members = drivers->GetOnChannelList(mChannel->GetChannelStripTypeNumber(), mIndices);
    for (cChannel* member : members)
    {
        mMembers->append(member);
        Adopt(member);
    }
}

void cMultiChannelDCAStripBackEnd::DriverValueChanged(int DCANumber, cChannel* RelevantChannel,
                                                      int RelevantChannelIndex, bool Value)
{
    if (!mChannel || DCANumber != mChannel->GetChannelStripTypeNumber() || !RelevantChannel)
        return;
    if (Value)
    {
        // Finds the place that keeps the indices ascending. With {2, 5, 9} and index 7 the loop
        // passes 2 and 5 and stops at position 2, giving {2, 5, 7, 9}; index 5 is found and
        // nothing is added twice.
        int position = 0;
        while (position < mIndices.size() && mIndices[position] <= RelevantChannelIndex)
        {
            if (mIndices[position] == RelevantChannelIndex)
                return;
            ++position;
        }
        mMembers->insert(position, RelevantChannel);
        mIndices.insert(position, RelevantChannelIndex);
        Adopt(RelevantChannel);
        return;
    }
    // Removal goes by the channel itself, not its index; a channel that is not listed is ignored.
    const int at = mMembers->indexOf(RelevantChannel);
    if (at < 0)
        return;
    mMembers->remove(at);
    if (at < mIndices.size())
        mIndices.removeAt(at);
}
