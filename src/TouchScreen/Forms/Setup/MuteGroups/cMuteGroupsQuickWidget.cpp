/*
 * Fills a QML grid with routing send rows, one list model per tab, and links the rows to the
 * channel of the selected mute group. The constructor loads the QML and then builds the rows, so
 * they exist before a group is chosen; SetMuteGroupNumber then moves their links from the old
 * group's channel to the new one. A configuration change goes through Reconstruct, which waits for
 * the builder and then clears, rebuilds and relinks. Channel lists and models share the same tab
 * keys, and mTabId only decides which model the QML is given.
 */
#include "TouchScreen/Forms/Setup/MuteGroups/cMuteGroupsQuickWidget.h"

#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cTrace.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"

#include <QQmlContext>
#include <QUrl>

namespace MuteGroupsQuickWidget
{
constexpr char cRowTag[] = "Mute Group";
} // namespace MuteGroupsQuickWidget

// Q_INIT_RESOURCE names a global function: it cannot be used in a namespace.
static void InitMuteGroupsResources()
{
    InitRoutingSendResources();
    Q_INIT_RESOURCE(SetupMuteGroups);
}

cMuteGroupsQuickWidget::cMuteGroupsQuickWidget(const cTouchScreenServices& services, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , mServices(services)
{
    // The static local makes the registration run once, for the first widget built, and the comma
    // operator gives it a value to hold. It must come before setSource, which loads a qrc path.
    static const bool resources = (InitMuteGroupsResources(), true);
    Q_UNUSED(resources);
    if (parent)
        setGeometry(parent->rect());
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
    mWait = new cBuilderIdleWait(this);
    // Set before setSource so that the QML finds _parent when its bindings are first evaluated.
    GetPageContext()->setContextProperty(QStringLiteral("_parent"), this);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setClearColor(Qt::transparent);
    setSource(QUrl(QStringLiteral("qrc:/Setup/MuteGroups/MuteGroups.qml")));
    Init();
}

cMuteGroupsQuickWidget::~cMuteGroupsQuickWidget()
{
    // The QML loses its back end first. No wait can be made here: the
    // cells' objects go at once, under the lock; links still queued for
    // them are parked by the builder.
    GetPageContext()->setContextProperty(QStringLiteral("_parent"), nullptr);
    ClearSendData();
}

void cMuteGroupsQuickWidget::Init()
{
    // The constructor already calls Init, so a later call ends here instead of adding a second set
    // of rows and connections.
    if (mInitialised)
    {
        KV_ERR("Trying to initialize cMuteGroupsQuickWidget twice");
        return;
    }
    mInitialised = true;
    ConstructMuteGroups();
    ConnectSignalSlots();
    if (iUIUserPermissions* profiles = mServices.GetUserPermissions())
        mHavePermission = profiles->GetCurrentUserPermission(eUserPermissionMuteGroupAssignment);
    emit haveMuteGroupAssignmentPermissionChanged();
}

void cMuteGroupsQuickWidget::ConnectSignalSlots()
{
    iUIChannels* channels = mServices.GetChannels();
    if (!channels)
        return;
    // Queued, so the rebuild starts from the event loop and not inside the emitter's call.
    connect(channels->ChannelSignals(), &cUIChannelSignals::MixerConfigurationChanged, this,
            &cMuteGroupsQuickWidget::MixerConfigurationChanged, Qt::QueuedConnection);
    connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, this,
            &cMuteGroupsQuickWidget::InputConfigurationChanged, Qt::QueuedConnection);
    if (iUIUserPermissions* permissions = mServices.GetUserPermissions())
        connect(permissions->SignalSource(), &cUserPermissionSignals::PermissionChanged, this,
                &cMuteGroupsQuickWidget::PermissionChanged);
}

// Expects mChannelsByTab to be empty: the lists are appended to, so a second run without
// ClearSendData would double every channel. Strip types that translate to the same tab share one
// list, in the order the routing manager names them. If a manager is absent, no tab gets a model.
void cMuteGroupsQuickWidget::ConstructMuteGroups()
{
    const iUIMixModel* mix = mServices.GetMixModel();
    const cRoutingManager* routing = mix ? mix->GetRoutingManager() : nullptr;
    const iUIChannels* model = mServices.GetChannels();
    const cChannelManager* channels = model ? model->GetChannelManager() : nullptr;
    if (routing && channels)
        for (eChannelStripType stripType : routing->GetRelevantChannelTypesDCA(sRoutingParams::ROUTING_DCA))
            mChannelsByTab[sRoutingParams::Translate(stripType)] += channels->GetChannels(stripType);
    CreateMuteGroupAssignmetsData();
}

void cMuteGroupsQuickWidget::CreateMuteGroupAssignmetsData()
{
    const iUIMixModel* mix = mServices.GetMixModel();
    const sRoutingSendServices services{mix ? mix->GetRoutingManager() : nullptr, mServices.GetControllers()};
    for (auto& entry : mChannelsByTab)
    {
        auto* model = new RoutingModel(this);
        for (cChannel* channel : entry.second)
            model->append(
                new cRoutingSendData(MuteGroupsQuickWidget::cRowTag, channel, cRoutingSendData::DCA, this, services));
        mSendModelsByTab[entry.first] = model;
    }
    emit routingDataForMuteGroupChanged();
}

// Drivers are destroyed at once, while the row objects live on until control returns to the event
// loop. The models go immediately, and the final signal makes the QML read the property again,
// which is null by then.
void cMuteGroupsQuickWidget::ClearSendData()
{
    mChannelsByTab.clear();
    for (auto& entry : mSendModelsByTab)
    {
        for (cRoutingSendData* row : entry.second->toList())
        {
            row->DestroyDrivers();
            row->deleteLater();
        }
        entry.second->clear();
        delete entry.second;
    }
    mSendModelsByTab.clear();
    emit routingDataForMuteGroupChanged();
}

void cMuteGroupsQuickWidget::SetMuteGroupNumber(UBYTE group)
{
    // Valid groups are 0 to 7. A request for 8 is traced and the current selection stays linked.
    if (group >= cNumberOfMuteGroups)
    {
        KV_ERR("Invalid Mute Group - %i", int(group));
        return;
    }
    mMuteGroupNumber = group;
    // mMuteGroupChannel still names the previous group here. Its links are removed before the
    // pointer is replaced, because afterwards nothing would name that channel.
    if (mMuteGroupChannel)
        LinkRouting(mMuteGroupChannel, cRoutingSendData::cRemoveLinks);
    iUIChannels* channelModel = mServices.GetChannels();
    const cChannelManager* channels = channelModel ? channelModel->GetChannelManager() : nullptr;
    const QList<cChannel*> groups = channels ? channels->GetMuteGroupChannels() : QList<cChannel*>();
    // A list shorter than the group number gives null; LinkRouting then traces it and leaves the
    // rows without a group.
    mMuteGroupChannel = group < groups.size() ? groups[group] : nullptr;
    LinkRouting(mMuteGroupChannel, cRoutingSendData::cMakeLinks);
}

// Goes through every tab's rows and not just the visible ones, so changing tabs needs no
// relinking.
void cMuteGroupsQuickWidget::LinkRouting(cChannel* muteGroup, UBYTE remove)
{
    if (!muteGroup)
    {
        KV_ERR("Trying to link to invalid channel");
        return;
    }
    for (auto& entry : mSendModelsByTab)
        for (cRoutingSendData* row : entry.second->toList())
            row->Link(muteGroup, remove);
}

void cMuteGroupsQuickWidget::Reconstruct()
{
    // One rebuild at a time: a second change while one waits is the same rebuild.
    if (mRebuildPending)
        return;
    mRebuildPending = true;
    // The callback ignores its argument, so the rebuild is the same however the wait ended.
    mWait->Request("Mute group cells", cBuilderWaitLimitMs, [this](bool) { FinishReconstruct(); });
}

void cMuteGroupsQuickWidget::FinishReconstruct()
{
    mRebuildPending = false;
    ClearSendData();
    ConstructMuteGroups();
    LinkRouting(mMuteGroupChannel, cRoutingSendData::cMakeLinks);
}

QObject* cMuteGroupsQuickWidget::routingDataForMuteGroup() const
{
    return GetModel(mTabId);
}

// Uses find because operator[] would add an empty entry for an unknown tab. The result is null
// when the tab has no model.
RoutingModel* cMuteGroupsQuickWidget::GetModel(int tab) const
{
    const auto found = mSendModelsByTab.find(tab);
    return found == mSendModelsByTab.end() ? nullptr : found->second;
}

// The static empty list gives an unknown tab something lasting to refer to. A reference to a real
// list holds only until the next ClearSendData.
const QList<cChannel*>& cMuteGroupsQuickWidget::GetChannels(int tab) const
{
    static const QList<cChannel*> none;
    const auto found = mChannelsByTab.find(tab);
    return found == mChannelsByTab.end() ? none : found->second;
}

void cMuteGroupsQuickWidget::setTabId(int tabId)
{
    if (tabId == mTabId)
        return;
    mTabId = tabId;
    emit tabIdChanged(tabId);
    // The model property depends on mTabId, so its own signal is needed for the grid to switch
    // models.
    emit routingDataForMuteGroupChanged();
}

void cMuteGroupsQuickWidget::MixerConfigurationChanged(bool)
{
    Reconstruct();
}

void cMuteGroupsQuickWidget::InputConfigurationChanged()
{
    Reconstruct();
}

void cMuteGroupsQuickWidget::PermissionChanged(bool NewPermission, eUserPermissions Permission)
{
    if (Permission != eUserPermissionMuteGroupAssignment)
        return;
    mHavePermission = NewPermission;
    emit haveMuteGroupAssignmentPermissionChanged();
}
