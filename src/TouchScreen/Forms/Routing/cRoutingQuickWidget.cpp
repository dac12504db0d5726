/*
 * Feeds the QML routing page with models of rows and links those rows to the selected channel.
 * Rows are first made in parts; after a configuration change a queue of small steps, spread over
 * turns of the event loop by RunRebuildSteps, remakes them. ChangeChannelSlot moves the links from
 * the old channel to the new, and selecting, showing, hiding and the end of a rebuild lead to it.
 * While mRebuilding is set, linking waits for EndReconstruct. Old rows leave through TakeRows and
 * RetireRows before the channels are listed anew and new rows are made.
 */
#include "TouchScreen/Forms/Routing/cRoutingQuickWidget.h"

#include "DedodUri/Protocol/DirectOutputProtocol.h"
#include "KVNet/Core/cBuilderIdleWait.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "KVNet/Protocol/ParameterFamily.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/cQMLControlBackends.h"
#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"
#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Routing/cRoutingOptionPopups.h"
#include "ZEMCommon/Audio/ChannelTypes.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Routing/cRoutingManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/Shell/cExternalControllerManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIUserProfileManager.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

#include <QColor>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml/qqml.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace RoutingQuickWidget
{
constexpr char cModule[] = "DURizad";
constexpr char cReason[] = "Should be created by the cRoutingQuickWidget";

// Must walk the points in the same order as SourceValues, since the list back end is given the two
// results side by side, a text and a value for each row.
QStringList SourceTexts(const QList<int>& points)
{
    QStringList texts;
    for (int point : points)
        texts << InputChannelSourcePoints::TranslatedName(point);
    return texts;
}
QList<UBYTE> SourceValues(const QList<int>& points)
{
    QList<UBYTE> values;
    for (int point : points)
        values << UBYTE(point);
    return values;
}
const QList<int>& IpDirectOutSources()
{
    static const QList<int> points{0, 1, 2, 3, 4, 5, 6, 7};
    return points;
}
// Here a row's index is not its point: row 1 shows "Post Ins A Ret" and stands for the value 3,
// row 3 shows "Post Delay" and stands for 7.
const QList<int>& AuxSendSources()
{
    static const QList<int> points{0, 3, 4, 7};
    return points;
}

cChannelManager* Channels(const cTouchScreenServices& services)
{
    iUIChannels* channels = services.GetChannels();
    return channels ? channels->GetChannelManager() : nullptr;
}
const cRoutingManager* Routing(const cTouchScreenServices& services)
{
    const iUIMixModel* mix = services.GetMixModel();
    return mix ? mix->GetRoutingManager() : nullptr;
}
cExternalControllerManagerBase* External(const cTouchScreenServices& services)
{
    return services.GetControllers();
}
// Decides both whether links are made for a channel and whether they are taken down later, so the
// two stay paired. Null, a strip without a type and a MIDI channel have none.
bool HasRouting(const cChannel* channel)
{
    return channel && channel->GetChannelStripType() != eChannelStripNone &&
           channel->GetChannelType() != cChannel::CHANNEL_TYPE_MIDI;
}
} // namespace RoutingQuickWidget

// ---------------------------------------------------------------------------
// Construction

cRoutingQuickWidget::cRoutingQuickWidget(const cTouchScreenServices& services, QWidget* parent,
                                         const std::string& enginePrefix)
    : cQQuickWidgetWithOwnContext(parent)
    , mServices(services)
    , mEnginePrefix(enginePrefix)
{
    using namespace RoutingQuickWidget;
    mHelpKey = QStringLiteral("Routing");
    if (parent)
        setGeometry(parent->rect());
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
    // Needed by Reconstruct, which asks it for a quiet moment before rows are remade.
    mWait = new cBuilderIdleWait(this);
    // The views of the types not selected go a while after the screen is
    // left, with the pictures and scene graphs of the pages hidden.
    new cHiddenGiveBack(this, [this] { SetEveryViewWanted(false); });

    RegisterQmlTypes();
    mFirstChange = true;
    // Set before the page is loaded, because the page's bindings are evaluated while it loads. The
    // destructor sets it to null again.
    GetPageContext()->setContextProperty(QStringLiteral("_parent"), this);

    {
        // The back ends are made once and outlive every rebuild of the rows; their links are moved
        // by LinkDirectOutput and LinkSendSource.
        cSyscallPollLocker lock;
        mIpDirectOutBackend =
            new cQMLContinuousControllerBackend("Routing Ip Direct Out", cRoutingSendData::cLevelMinimum,
                                                cRoutingSendData::cLevelMaximum, true, External(mServices));
        mIpDirectOutSourceBackend =
            new cQMLListBoxBackend("Routing Ip Direct Out Source", SourceTexts(IpDirectOutSources()),
                                   SourceValues(IpDirectOutSources()), External(mServices), this);
        mAuxSendSourceBackend = new cQMLListBoxBackend("Routing Aux Send Source Select", SourceTexts(AuxSendSources()),
                                                       SourceValues(AuxSendSources()), External(mServices), this);
    }

    setTitle(tr("None", "screen title"), QString());
    // The models must exist before the page loads: the property getters look them up with at(),
    // which throws for a key that is not there.
    CreateModels();
    // Built ahead, the rest is made in parts, each in a step of its own:
    // the sources' rows, the destinations', the DCAs', the page, then the
    // links to the channels and permissions. A configuration changed before
    // the last part, whose signal no handler hears yet, rebuilds the rows
    // made from the configuration gone once the last part connects them.
    const auto configurationChanged = std::make_shared<std::atomic<bool>>(false);
    // Shared, because the last part runs after this constructor's locals may be gone and still has
    // to find the connections made below.
    const auto watching = std::make_shared<std::vector<QMetaObject::Connection>>();
    iUIChannels* channels = mServices.GetChannels();
    if (channels)
    {
        cUIChannelSignals* source = channels->ChannelSignals();
        const auto note = [configurationChanged] { configurationChanged->store(true); };
        // A direct connection notes the change at the moment of the signal, on the thread that
        // emits it, which is why the flag is atomic.
        watching->push_back(
            connect(source, &cUIChannelSignals::MixerConfigurationChanged, this, note, Qt::DirectConnection));
        watching->push_back(
            connect(source, &cUIChannelSignals::InputConfigurationChanged, this, note, Qt::DirectConnection));
    }
    std::vector<cScreensAhead::tPart> parts;
    parts.emplace_back([this] { ConstructSources(); });
    parts.emplace_back([this] { ConstructDestinations(); });
    parts.emplace_back([this] { ConstructDCAs(); });
    parts.emplace_back([this] {
        QQmlContext* context = GetPageContext();
        context->setContextProperty(QStringLiteral("_preColour"), QColor(30, 240, 30));
        context->setContextProperty(QStringLiteral("_postColour"), QColor(180, 17, 204));
        context->setContextProperty(QStringLiteral("_maxBarWidth"), 16);
        setResizeMode(QQuickWidget::SizeRootObjectToView);
        // Comes after the colours and the bar width above, and after the parts that fill the
        // models, so the page finds its context properties and rows in place.
        setSource(Page());
    });
    parts.emplace_back([this, channels, configurationChanged, watching] {
        // The temporary watches are replaced by the real handlers, which are queued: a rebuild
        // then starts from the event loop and not from inside the emitter's call.
        for (const QMetaObject::Connection& watch : *watching)
            disconnect(watch);
        if (channels)
        {
            cUIChannelSignals* source = channels->ChannelSignals();
            connect(source, &cUIChannelSignals::MixerConfigurationChanged, this,
                    &cRoutingQuickWidget::MixerConfigurationChanged, Qt::QueuedConnection);
            connect(source, &cUIChannelSignals::InputConfigurationChanged, this,
                    &cRoutingQuickWidget::InputConfigurationChanged, Qt::QueuedConnection);
            connect(source, &cUIChannelSignals::ChannelChanged, this, &cRoutingQuickWidget::ChangeChannel);
        }
        if (iUIUserPermissions* permissions = mServices.GetUserPermissions())
            connect(permissions->SignalSource(), &cUserPermissionSignals::PermissionChanged, this,
                    &cRoutingQuickWidget::PermissionChanged);
        SetPermissions();
        // mFirstChange is still set, so this call links the channel at once and does not queue it.
        ChangeChannel(channels ? channels->GetCurrentlySelectedChannel() : nullptr);
        // Read once the handlers are connected. However many changes were noted during the earlier
        // parts, they lead to a single rebuild.
        if (configurationChanged->load())
            Reconstruct();
    });
    cScreensAhead::BuildInParts(this, std::move(parts));
}

cRoutingQuickWidget::~cRoutingQuickWidget()
{
    emit mAuxSendSourceBackend->DisconnectionRequested();
    // No wait can be made here: the rows' objects go at once, under the lock,
    // with those of a rebuild under way, whose steps never run.
    // The links of the current channel are not taken down first.
    mRebuildSteps.clear();
    // Takes the lock for itself while the rows' drivers go, and lets it go again before the one
    // below is taken.
    ClearSendData();
    GetPageContext()->setContextProperty(QStringLiteral("_parent"), nullptr);
    // The back ends are deleted by hand so that they go under this lock; left to Qt's deletion of
    // children, those with this widget as parent would go after it is released.
    cSyscallPollLocker lock;
    delete mIpDirectOutBackend;
    delete mIpDirectOutSourceBackend;
    delete mAuxSendSourceBackend;
}

void cRoutingQuickWidget::RegisterQmlTypes()
{
    using namespace RoutingQuickWidget;
    // Called from RegisterRoutingForms and again from the constructor, whichever comes first; the
    // flag keeps the types from being registered twice.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    Q_INIT_RESOURCE(Routing);
    InitRoutingSendResources();
    qmlRegisterUncreatableType<cRoutingQuickWidget>(cModule, 1, 0, "RoutingQuickWidget", QString::fromLatin1(cReason));
    qmlRegisterUncreatableType<cRoutingSendData>(cModule, 1, 0, "RoutingSendData", QString::fromLatin1(cReason));
}

cRoutingQuickWidget::eRoutingType cRoutingQuickWidget::RoutingTypeFromChannel(const cChannel* channel)
{
    // A channel without a kind of its own in the table, like no channel, comes out as None, for
    // which LinkRoutingType links no rows of a view.
    if (!channel)
        return None;
    // By the channel's kind: FX returns route as inputs, FX sends as auxes.
    constexpr eRoutingType cByKind[] = {Input, Group, Mix, Mix, Main, Matrix, Input, DCA, Monitor, None};
    return ChannelTypes::ByKind(channel->GetChannelStripType(), cByKind, None);
}

int cRoutingQuickWidget::RoutingManagerChannelTypeFromRoutingType(eRoutingType type)
{
    // The routing manager has its own numbering, so the types are matched one by one and not cast.
    // A mix is called an aux there.
    switch (type)
    {
    case Input:
        return sRoutingParams::ROUTING_INPUT;
    case Group:
        return sRoutingParams::ROUTING_GROUP;
    case Main:
        return sRoutingParams::ROUTING_MAIN;
    case Mix:
        return sRoutingParams::ROUTING_AUX;
    case Matrix:
        return sRoutingParams::ROUTING_MATRIX;
    case DCA:
        return sRoutingParams::ROUTING_DCA;
    case Monitor:
        return sRoutingParams::ROUTING_MONITOR;
    default:
        return sRoutingParams::ROUTING_NONE;
    }
}

bool cRoutingQuickWidget::IsMainMixSurround() const
{
    // Read afresh at each call, but a row keeps the form it was made in: a main mix switched to or
    // from 5.1 shows in the rows after a rebuild.
    sMixerConfigurationSettings mixer;
    cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
    return mixer.mMainMixMode == eMainMix51Surround;
}

cRoutingSendData* cRoutingQuickWidget::MakeRow(const char* tag, cChannel* channel, eRoutingType type, bool surround)
{
    const sRoutingSendServices services{RoutingQuickWidget::Routing(mServices),
                                        RoutingQuickWidget::External(mServices)};
    // The cast carries the number over unchanged, so both eRoutingType enums must number their
    // types alike.
    const auto rowType = cRoutingSendData::eRoutingType(type);
    // Counts towards the turn's share of rows, which RunRebuildSteps compares with cRowsPerTurn
    // after each step.
    ++mTurnRows;
    if (surround)
        return new cRoutingSendData5P1(tag, channel, rowType, this, services);
    return new cRoutingSendData(tag, channel, rowType, this, services);
}

// Takes the channels' identities at one moment, so that a later step can tell whether the same
// pointers still stand for the same strips. The channels must not be null.
cRoutingQuickWidget::tListedKeys cRoutingQuickWidget::KeysOf(const QList<cChannel*>& channels)
{
    tListedKeys keys;
    keys.reserve(std::size_t(channels.size()));
    for (const cChannel* channel : channels)
        keys.push_back(channel->GetChannelStripKey());
    return keys;
}

bool cRoutingQuickWidget::ListedKeysGone(const QList<cChannel*>& channels, const tListedKeys& keys)
{
    // The screen's first rows are made in one go: their channels cannot
    // change between the listing and the making.
    if (!mRebuilding || KeysOf(channels) == keys)
        return false;
    // The rows made so far are retired by the rebuild that follows, before
    // it makes any of its own.
    mRebuildAgain = true;
    // Called from inside a running step. RunRebuildSteps has already moved that step out of the
    // queue, so clearing the queue does not destroy the function being run. What is left is one
    // step that ends this rebuild and, with mRebuildAgain set, starts the next.
    mRebuildSteps.clear();
    mRebuildSteps.push_back([this] {
        EndReconstruct();
        return true;
    });
    return true;
}

void cRoutingQuickWidget::CreateModels()
{
    // These models live as long as the widget. A rebuild empties and refills them, so the page can
    // keep the objects it was given. The models of the destinations differ: they are made and
    // deleted with their groups.
    for (eRoutingType type : {Group, Main, Mix})
    {
        mInputsIn[type] = new RoutingModel(this);
        mFXReturnsIn[type] = new RoutingModel(this);
        auto* proxy = new cRoutingModelProxy(this);
        proxy->setSourceModel(mFXReturnsIn[type]);
        mFXReturnsInProxy[type] = proxy;
    }
    for (eRoutingType type : {Group, Main, Mix, Matrix})
        mGroupings[type] = new tGroupings(this);
    for (eRoutingType type : {Main, Mix})
        mGroupsIn[type] = new RoutingModel(this);
    mMatrixIn[Matrix] = new RoutingModel(this);
    mDestinationGroups = new tGroups(this);
    mDestinationGroupsFiltered = new tGroups(this);
    mDCAAssignments = new RoutingModel(this);
    // Key 0 gets its models at once, so a lookup under it finds one even before CollectDCAs has
    // run or when there are no channels to collect.
    mDCAData[0] = new RoutingModel(this);
    mMonitorData[0] = new RoutingModel(this);
}

QUrl cRoutingQuickWidget::Page()
{
    return QUrl(QStringLiteral("qrc:/Routing/RoutingScreen.qml"));
}

void cRoutingQuickWidget::ConstructSources()
{
    CollectSources();
    CreateSendDataIn();
}

void cRoutingQuickWidget::CollectSources()
{
    const cRoutingManager* routing = RoutingQuickWidget::Routing(mServices);
    const cChannelManager* channels = RoutingQuickWidget::Channels(mServices);
    // Lists are appended to, so they must be empty on entry: in a rebuild TakeRows has cleared
    // them. Without a routing or channel manager they stay empty, and no source rows are made.
    if (routing && channels)
        for (eRoutingType type : {Group, Main, Mix, Matrix})
        {
            const auto managerType = sRoutingParams::eChannelType(RoutingManagerChannelTypeFromRoutingType(type));
            for (eChannelStripType stripType : routing->GetRelevantChannelTypesIn(managerType))
                mSources[type] += channels->GetChannels(stripType);
        }
}

void cRoutingQuickWidget::CreateSendDataIn()
{
    const bool surround = IsMainMixSurround();
    // Uses the same steps as a rebuild, run here one after another without returning to the event
    // loop, so both ways give the same rows in the same order.
    std::vector<tRebuildStep> steps;
    for (auto& entry : mSources)
        AddSendDataInSteps(eRoutingType(entry.first), surround, steps);
    RunNow(steps);
}

void cRoutingQuickWidget::AddSendDataInSteps(eRoutingType type, bool surround, std::vector<tRebuildStep>& steps)
{
    // Turns the sources listed for one type into steps without making a row yet. The rows keep the
    // order of the list, and the groupings that label them follow the same runs.
    const auto found = mSources.find(type);
    if (found == mSources.end())
        return;
    // The sources in runs of one strip type, each run's grouping after its
    // rows, a few rows a step.
    const QList<cChannel*>& sources = found->second;
    int first = 0;
    // Finds the runs by comparing neighbours: 32 inputs followed by 8 groups give two runs, of
    // lengths 32 and 8. The strips of one type must stand together in the list, or they would get
    // several groupings.
    while (first < sources.size())
    {
        const eChannelStripType runType = sources[first]->GetChannelStripType();
        int end = first;
        while (end < sources.size() && sources[end]->GetChannelStripType() == runType)
            ++end;
        const int runLength = end - first;
        const QString runName = sources[first]->GetChannelTypeShortName();
        // Were cRowsPerStep 4, a run of 10 would give parts starting at 0, 4 and 8 with 4, 4 and 2
        // rows. The last flag is set for the part at 8, since 8 + 4 reaches 10.
        for (int chunk = first; chunk < end; chunk += cRowsPerStep)
        {
            const QList<cChannel*> part = sources.mid(chunk, std::min(cRowsPerStep, end - chunk));
            const bool last = chunk + cRowsPerStep >= end;
            // The step holds copies: the part of the list, and the keys as they are now. It can
            // run many turns later, when mSources may have changed or a channel may stand for
            // another strip, which ListedKeysGone checks first.
            steps.push_back([this, type, runType, part, keys = KeysOf(part), last, surround, runLength, runName] {
                if (ListedKeysGone(part, keys))
                    return true;
                QList<cRoutingSendData*> batch;
                for (cChannel* channel : part)
                    batch << MakeRow("In", channel, type, type == Main && surround);
                // The batch goes to a model, or is dropped when no model takes that strip type;
                // the rows are not held anywhere else.
                AppendSendDataIn(type, runType, batch);
                if (last)
                    mGroupings[type]->append(new cMixGrouping(runName, runLength, this));
                return true;
            });
        }
        first = end;
    }
}

void cRoutingQuickWidget::RunNow(std::vector<tRebuildStep>& steps)
{
    // Repeats a step until it reports that it is done. The steps passed in build rows at start-up,
    // when mRebuilding is not set, so ListedKeysGone lets them through.
    for (tRebuildStep& step : steps)
        while (!step())
        {
        }
}

void cRoutingQuickWidget::AppendSendDataIn(eRoutingType type, eChannelStripType stripType,
                                           const QList<cRoutingSendData*>& batch)
{
    RoutingModel* model = nullptr;
    // Picks the model by routing type first, then by strip type. GetSourceModel makes the same
    // choice for lookups, so the two have to be changed together.
    switch (type)
    {
    case Input:
    case Matrix:
    case DCA:
    case Monitor:
        // The count is checked because operator[] would add a null model under the missing key,
        // and RowModels would then hand that null on to TakeRows.
        model = mMatrixIn.count(type) ? mMatrixIn[type] : nullptr;
        break;
    case Group:
    case Main:
    case Mix:
        if (stripType == eChannelStripMonoGroup || stripType == eChannelStripStereoGroup)
            model = mGroupsIn.count(type) ? mGroupsIn[type] : nullptr;
        else if (stripType == eChannelStripFXReturn)
            model = mFXReturnsIn[type];
        else if (stripType == eChannelStripInput)
            model = mInputsIn[type];
        break;
    default:
        break;
    }
    if (!model)
    {
        // A row no model shows is not kept.
        for (cRoutingSendData* row : batch)
            row->deleteLater();
        return;
    }
    for (cRoutingSendData* row : batch)
        model->append(row);
}

void cRoutingQuickWidget::ConstructDestinations()
{
    CollectDestinations();
    std::vector<tRebuildStep> steps;
    AddSendDataOutSteps(steps);
    RunNow(steps);
}

void cRoutingQuickWidget::CollectDestinations()
{
    const cRoutingManager* routing = RoutingQuickWidget::Routing(mServices);
    const cChannelManager* channels = RoutingQuickWidget::Channels(mServices);
    if (routing && channels)
        for (eChannelStripType stripType : routing->GetRelevantChannelTypesOut(sRoutingParams::ROUTING_INPUT))
        {
            const QList<cChannel*> list = channels->GetChannels(stripType);
            // Empty lists are left out, because AddSendDataOutSteps takes the group's name from
            // the first channel of each list.
            if (!list.isEmpty())
                mDestinations << list;
        }
}

void cRoutingQuickWidget::AddSendDataOutSteps(std::vector<tRebuildStep>& steps)
{
    sMixerConfigurationSettings mixer;
    cProjectUIUtility::GetConfigurationSource().GetMixerConfiguration(mixer);
    for (const QList<cChannel*>& list : mDestinations)
    {
        // The group's rows: every channel but the mains, of which the first
        // (surround on a 5.1 main mix) and, on an LRM mix, the mono main.
        QList<std::pair<cChannel*, bool>> rows;
        bool firstMain = true;
        // With three mains numbered 0, 1 and 2, an LRM mix gets rows for 0 and 2; in the other
        // modes main 0 stands for the whole main mix.
        for (cChannel* channel : list)
        {
            if (!channel->IsMain())
                rows.append({channel, false});
            else if (firstMain)
            {
                rows.append({channel, mixer.mMainMixMode == eMainMix51Surround});
                firstMain = false;
            }
            else if (mixer.mMainMixMode == eMainMixLRM && channel->GetChannelStripTypeNumber() == 2)
                rows.append({channel, false});
        }
        const QString name = list.first()->GetChannelTypeShortName();
        // The model is made when the first step runs, while the row steps are written now. They
        // share this holder and read the pointer out of it later, so the step that fills it must
        // stay ahead of them.
        auto model = std::make_shared<RoutingModel*>(nullptr);
        steps.push_back([this, name, model] {
            *model = new RoutingModel(this);
            auto* proxy = new cRoutingModelProxy(this);
            proxy->setSourceModel(*model);
            auto* group = new cRoutingGroup(name, *model, this);
            auto* filtered = new cRoutingGroup(name, proxy, this);
            // Each group owns its model, so that a rebuild, which deletes the
            // groups, leaves none behind.
            (*model)->setParent(group);
            proxy->setParent(filtered);
            // The page reads outCount as a sum over the filtered groups, so a change in one
            // group's number has to be passed on as a change of the sum.
            connect(filtered, &cRoutingGroup::numberChanged, this, &cRoutingQuickWidget::outCountChanged);
            mDestinationGroups->append(group);
            mDestinationGroupsFiltered->append(filtered);
            return true;
        });
        for (int chunk = 0; chunk < rows.size(); chunk += cRowsPerStep)
        {
            const QList<std::pair<cChannel*, bool>> part = rows.mid(chunk, cRowsPerStep);
            // The rows carry a surround flag as well, so the bare channels are listed separately
            // for the comparison of keys.
            QList<cChannel*> channels;
            for (const auto& row : part)
                channels << row.first;
            steps.push_back([this, model, part, channels, keys = KeysOf(channels)] {
                if (ListedKeysGone(channels, keys))
                    return true;
                for (const auto& row : part)
                    (*model)->append(MakeRow("Out", row.first, Input, row.second));
                return true;
            });
        }
    }
    // Announces the total once the groups are in place, even if there was no destination and no
    // group could report a number.
    steps.push_back([this] {
        emit outCountChanged();
        return true;
    });
}

void cRoutingQuickWidget::ConstructDCAs()
{
    if (!CollectDCAs())
        return;
    std::vector<tRebuildStep> steps;
    AddDCAAssignmentSteps(steps);
    // The keys come from the map itself, so the lookup by key inside the call adds no entry while
    // the map is being walked.
    for (auto& entry : mDCAChannels)
        AddDCAAssignmentDataSteps(entry.first, steps);
    RunNow(steps);
}

bool cRoutingQuickWidget::CollectDCAs()
{
    const cRoutingManager* routing = RoutingQuickWidget::Routing(mServices);
    const cChannelManager* channels = RoutingQuickWidget::Channels(mServices);
    if (!routing || !channels)
        return false;
    for (eChannelStripType stripType : routing->GetRelevantChannelTypesDCA(sRoutingParams::ROUTING_DCA))
    {
        // Different strip types can translate to the same key. Their channels are then joined in
        // one list, in the order the routing manager names the types.
        const int key = sRoutingParams::Translate(stripType);
        mDCAChannels[key] += channels->GetChannels(stripType);
        // A model made by an earlier build is kept: replacing it would leave the page with a model
        // that gets no more rows.
        if (!mDCAData.count(key))
            mDCAData[key] = new RoutingModel(this);
        if (!mMonitorData.count(key))
            mMonitorData[key] = new RoutingModel(this);
    }
    return true;
}

void cRoutingQuickWidget::AddDCAAssignmentSteps(std::vector<tRebuildStep>& steps)
{
    const cChannelManager* channels = RoutingQuickWidget::Channels(mServices);
    if (!channels)
        return;
    const QList<cChannel*> dcas = channels->GetDCAChannels();
    for (int chunk = 0; chunk < dcas.size(); chunk += cRowsPerStep)
        steps.push_back([this, part = dcas.mid(chunk, cRowsPerStep)] {
            for (cChannel* dca : part)
                mDCAAssignments->append(MakeRow("DCA", dca, DCA, false));
            return true;
        });
}

void cRoutingQuickWidget::AddDCAAssignmentDataSteps(int key, std::vector<tRebuildStep>& steps)
{
    const QList<cChannel*>& channels = mDCAChannels[key];
    for (int chunk = 0; chunk < channels.size(); chunk += cRowsPerStep)
    {
        const QList<cChannel*> part = channels.mid(chunk, cRowsPerStep);
        steps.push_back([this, key, part, keys = KeysOf(part)] {
            if (ListedKeysGone(part, keys))
                return true;
            // Each channel gets a row in both models, one for the DCA view and one for the monitor
            // view, so a part of 4 channels counts as 8 rows of the turn's share.
            for (cChannel* channel : part)
            {
                mDCAData[key]->append(MakeRow("DCA", channel, DCA, false));
                mMonitorData[key]->append(MakeRow("Mon", channel, Monitor, false));
            }
            return true;
        });
    }
}

// ---------------------------------------------------------------------------
// Rebuilds

std::vector<RoutingModel*> cRoutingQuickWidget::RowModels() const
{
    // Lists the models that hold rows themselves. The proxies are left out, as they show the same
    // rows and would have them taken twice.
    std::vector<RoutingModel*> models;
    for (const tModels* map : {&mMatrixIn, &mInputsIn, &mFXReturnsIn, &mGroupsIn, &mDCAData, &mMonitorData})
        for (const auto& entry : *map)
            models.push_back(entry.second);
    // The cast holds because the groups in mDestinationGroups were given plain row models; those
    // in mDestinationGroupsFiltered hold proxies and must not be treated this way.
    for (cRoutingGroup* group : mDestinationGroups->toList())
        models.push_back(static_cast<RoutingModel*>(group->GetModel()));
    models.push_back(mDCAAssignments);
    return models;
}

bool cRoutingQuickWidget::TakeRows(int count)
{
    // A row leaves its model (and its view's items go) one at a time, the
    // last first, so that no turn gives up more than a few rows' items.
    for (RoutingModel* model : RowModels())
        while (count > 0 && !model->isEmpty())
        {
            // The row is put aside before it leaves the model, for RetireRows to finish; without
            // this its network objects would stay behind.
            mRetired += model->at(model->count() - 1);
            model->remove(model->count() - 1);
            --count;
        }
    // With a count of 10 and models of 6 and 8 rows, 6 and then 4 are taken, 4 remain, and the
    // answer is false. If the count runs out just as the last model empties, the check finds no
    // rows and the clearing below follows in the same call.
    if (count == 0)
        for (const RoutingModel* model : RowModels())
            if (!model->isEmpty())
                return false;
    // Every model empty: the groups (which own their emptied models) and the
    // groupings go.
    for (cRoutingGroup* group : mDestinationGroups->toList())
        group->deleteLater();
    mDestinationGroups->clear();
    for (cRoutingGroup* group : mDestinationGroupsFiltered->toList())
        group->deleteLater();
    mDestinationGroupsFiltered->clear();
    for (auto& entry : mGroupings)
    {
        for (cMixGrouping* grouping : entry.second->toList())
            grouping->deleteLater();
        entry.second->clear();
    }
    // Cleared because the next listing appends to these; the steps still queued hold their own
    // copies.
    mSources.clear();
    mDestinations.clear();
    mDCAChannels.clear();
    return true;
}

void cRoutingQuickWidget::RetireRows()
{
    if (mRetired.isEmpty())
        return;
    // Their network objects go under one short hold of the lock; the rows
    // themselves on the next turn.
    cSyscallPollLocker lock;
    for (cRoutingSendData* row : qAsConst(mRetired))
    {
        row->DestroyDrivers();
        row->deleteLater();
    }
    mRetired.clear();
}

void cRoutingQuickWidget::ClearSendData()
{
    // No number of rows can use up this count, so one call empties the models and clears the
    // groups. The destructor relies on that, as it has no later turn to continue in.
    TakeRows(std::numeric_limits<int>::max());
    RetireRows();
}

void cRoutingQuickWidget::MixerConfigurationChanged(bool)
{
    Reconstruct();
}

void cRoutingQuickWidget::InputConfigurationChanged()
{
    Reconstruct();
}

void cRoutingQuickWidget::Reconstruct()
{
    // One wait serves every change that arrives while it waits; a change
    // that arrives while the rows are being made makes one rebuild more
    // once they are.
    if (mRebuilding)
    {
        // An empty queue means the wait is not over: no channel has been listed yet, so the coming
        // rebuild sees this change by itself. With steps queued, part of the rows may come from
        // the old configuration, and another rebuild is asked for.
        mRebuildAgain = mRebuildAgain || !mRebuildSteps.empty();
        return;
    }
    mRebuilding = true;
    // What the wait reports is not looked at: the rebuild goes ahead either way. mRebuilding stays
    // set through the wait and the steps, until EndReconstruct.
    mWait->Request("Routing screen rows", cBuilderWaitLimitMs, [this](bool) { FinishReconstruct(); });
}

void cRoutingQuickWidget::FinishReconstruct()
{
    // The rows are hidden at once, so that no matrix shows a row of the
    // configuration gone beside the new ones, nor a half-made screen. Then,
    // a step at a time over turns of the event loop: the old rows leave
    // their models a few at a time, their network objects going with them
    // (their names are the new rows'), the new rows are made a few at a
    // time, each model filled in its order, and the screen shows again, the
    // selected channel linked, once all are made.
    SetRowsHidden(true);
    mRebuildSteps.clear();
    // Answers false while rows are left, so RunRebuildSteps puts it back in front and the listing
    // behind it does not start before the old rows are gone.
    mRebuildSteps.push_back([this] {
        const bool done = TakeRows(cRetiredPerStep);
        // Counted before RetireRows, which empties the list.
        mTurnRows += mRetired.size();
        RetireRows();
        return done;
    });
    // The channels are listed in a step of their own, as late as can be: the rows are then made
    // from the configuration in force once the old ones have gone.
    mRebuildSteps.push_back([this] {
        CollectSources();
        CollectDestinations();
        std::vector<tRebuildStep> steps;
        const bool surround = IsMainMixSurround();
        for (const auto& entry : mSources)
            AddSendDataInSteps(eRoutingType(entry.first), surround, steps);
        AddSendDataOutSteps(steps);
        if (CollectDCAs())
        {
            AddDCAAssignmentSteps(steps);
            for (const auto& entry : mDCAChannels)
                AddDCAAssignmentDataSteps(entry.first, steps);
        }
        // The listing step has itself left the queue by now, so inserting at the front puts the
        // row steps, in their order, ahead of the closing step already queued.
        mRebuildSteps.insert(mRebuildSteps.begin(), std::make_move_iterator(steps.begin()),
                             std::make_move_iterator(steps.end()));
        return true;
    });
    // Comes last and relinks, so it must see every row made; the row steps are inserted before it.
    mRebuildSteps.push_back([this] {
        EndReconstruct();
        return true;
    });
    RunRebuildSteps();
}

void cRoutingQuickWidget::SetRowsHidden(bool hidden)
{
    if (hidden == mRowsHidden)
        return;
    mRowsHidden = hidden;
    emit rebuildingChanged();
}

void cRoutingQuickWidget::RunRebuildSteps()
{
    QElapsedTimer slice;
    slice.start();
    // A turn ends with its time or once it has made or retired its share of
    // rows, whichever comes first.
    mTurnRows = 0;
    // Checked at the end of the loop, so at least one step runs in a turn, and the rebuild moves
    // on even if that step alone takes longer than the slice.
    do
    {
        // The step before may have been the last one, or may have emptied the queue.
        if (mRebuildSteps.empty())
            return;
        // A step may add steps, or end the rebuild and start another: it
        // runs taken out, and goes back in front while it is not done.
        tRebuildStep step = std::move(mRebuildSteps.front());
        mRebuildSteps.pop_front();
        // A step that is not done goes back to the front, not the end, so the order of the steps
        // is kept across turns.
        if (!step())
            mRebuildSteps.push_front(std::move(step));
    } while (slice.elapsed() < mRebuildSliceMs && mTurnRows < cRowsPerTurn);
    // The next steps in the event loop's next pass over its posted events:
    // one slice a turn, whatever else the turn holds.
    if (!mRebuildSteps.empty() && !mRunPosted)
    {
        // Keeps one call under way at a time. Were a second one posted, two slices could run in
        // the same turn and the limit on rows would no longer hold.
        mRunPosted = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Reset before the steps run, so that this run can post the next one.
                mRunPosted = false;
                RunRebuildSteps();
            },
            Qt::QueuedConnection);
    }
}

void cRoutingQuickWidget::EndReconstruct()
{
    // Reset first: Reconstruct below would otherwise just note the wish and return, and
    // ChangeChannelSlot would put the linking off once more.
    mRebuilding = false;
    // The rebuild may have added models under new keys, so the page is told to fetch the ones for
    // the current tabs again.
    emit routingDataForDCAChanged(routingDataForDCA());
    emit routingDataForMonitorChanged(routingDataForMonitor());
    // The old links went with the rows' objects: the new rows are linked
    // even for the same channel.
    mForceRelink = true;
    // This branch returns with the rows still hidden, so a set already out of date does not appear
    // between two rebuilds.
    if (mRebuildAgain)
    {
        // The configuration changed while the rows were made: they are made
        // again, and linked then.
        mRebuildAgain = false;
        Reconstruct();
        return;
    }
    // The selected channel linked before the rows show, so that none shows
    // for a turn with the channel before's type.
    iUIChannels* channels = mServices.GetChannels();
    mPendingChannel = channels ? channels->GetCurrentlySelectedChannel() : nullptr;
    mChangePending = true;
    ChangeChannelSlot();
    SetRowsHidden(false);
}

// ---------------------------------------------------------------------------
// The selected channel

void cRoutingQuickWidget::ChangeChannel(cChannel* Channel)
{
    mPendingChannel = Channel;
    mChangePending = true;
    // The first channel is taken over at once. Later ones are queued: if the selection changes
    // three times in one turn, three calls follow, of which the first links the channel selected
    // by then and the others find nothing pending and return.
    if (mFirstChange)
        ChangeChannelSlot();
    else
        QMetaObject::invokeMethod(this, "ChangeChannelSlot", Qt::QueuedConnection);
}

void cRoutingQuickWidget::ChangeChannelSlot()
{
    iUIChannels* channels = mServices.GetChannels();
    cChannel* selected = channels ? channels->GetCurrentlySelectedChannel() : nullptr;
    // Follows the selection even while the screen is hidden, unlike mType, which then becomes
    // None. A channel without routing counts as None.
    SetSelectedType(RoutingQuickWidget::HasRouting(selected) ? RoutingTypeFromChannel(selected) : None);
    // A hidden screen is treated as having no channel, which takes its links down; showEvent comes
    // back here and makes them again.
    cChannel* channel = isVisible() ? selected : nullptr;
    mPendingChannel = channel;
    // A rebuild under way relinks when it ends, which may be seconds away
    // (its wait for a builder busy with a show's links). Meanwhile the title
    // names the channel chosen, and the rows of the one before (or "No
    // Channel Selected") are not shown as if they were its.
    if (mRebuilding)
    {
        if (channel != mCurrentChannel)
        {
            SetRowsHidden(true);
            SetTitleFor(channel, RoutingQuickWidget::HasRouting(channel) ? RoutingTypeFromChannel(channel) : None);
        }
        return;
    }
    // Links are touched for a new channel with a change pending. After a rebuild the flag forces
    // it through for the same channel too, because the rows are new ones without links.
    if (!mForceRelink && (channel == mCurrentChannel || !mChangePending))
        return;
    mForceRelink = false;
    const eRoutingType oldType = mType;
    if (RoutingQuickWidget::HasRouting(mCurrentChannel))
    {
        // Uses the type the links were made with, still held in mType. After a rebuild the fresh
        // rows have nothing to remove, but the back ends for direct output and send source
        // outlived the old rows and still carry their links.
        LinkRoutingType(oldType, mCurrentChannel, cRemoveLinks);
        disconnect(mCurrentChannel, &cChannel::ChannelNameChanged, this, &cRoutingQuickWidget::ChannelNameChanged);
    }
    eRoutingType newType = None;
    if (RoutingQuickWidget::HasRouting(channel))
    {
        newType = RoutingTypeFromChannel(channel);
        LinkRoutingType(newType, channel, cMakeLinks);
        // Paired with the disconnect above; the unique connection keeps a repeated link of the
        // same channel from setting the title twice.
        connect(channel, &cChannel::ChannelNameChanged, this, &cRoutingQuickWidget::ChannelNameChanged,
                Qt::UniqueConnection);
    }
    setCurrentChannel(channel);
    // The first pass goes in here even if the type stays None, which ends the start-up phase: from
    // then on ChangeChannel queues its calls.
    if (newType != oldType || mFirstChange)
    {
        if (isVisible())
            disconnectExternalController();
        // Comes after the links are made, so a page that switches its view on this signal finds
        // the rows already bound to the new channel.
        setType(newType);
        mFirstChange = false;
    }
    SetTitleFor(channel, newType);
    mChangePending = false;
    SetChannelHelpTag();
}

void cRoutingQuickWidget::SetTitleFor(cChannel* channel, eRoutingType type)
{
    if (type != None && channel)
        setTitle(channel->GetName(),
                 QStringLiteral("%1 %2").arg(channel->GetChannelTypeShortName(), channel->GetChannelNumberString()));
    else
        setTitle(tr("None", "Channel name"), QString());
}

void cRoutingQuickWidget::ChannelNameChanged(QString, cChannel* Channel)
{
    // A rename of a channel other than the current one is ignored, as is one without a channel.
    if (Channel && Channel == mCurrentChannel)
        SetTitleFor(Channel, mType);
}

void cRoutingQuickWidget::LinkModel(RoutingModel* model, cChannel* channel, UBYTE remove)
{
    // A type without a model of the kind asked for has nothing to link. The remove value goes to
    // the rows unchanged, so making and removing take the same path.
    if (!model)
        return;
    for (cRoutingSendData* row : model->toList())
        row->Link(channel, remove);
}

void cRoutingQuickWidget::LinkRoutingType(eRoutingType type, cChannel* channel, UBYTE remove)
{
    // Held across the whole set of rows, so the links of one channel change are made or removed
    // under a single lock. The channel must not be null; ChangeChannelSlot checks it with
    // HasRouting first.
    cSyscallPollLocker lock;
    switch (type)
    {
    case Input:
        for (cRoutingGroup* group : mDestinationGroups->toList())
            LinkModel(static_cast<RoutingModel*>(group->GetModel()), channel, remove);
        // FX returns are routed as inputs too, but the direct output objects are named after input
        // channels, so they are left out here.
        if (channel->GetChannelStripType() == eChannelStripInput)
            LinkDirectOutput(channel, remove);
        break;
    case Group:
        LinkModel(mInputsIn[Group], channel, remove);
        LinkModel(mFXReturnsIn[Group], channel, remove);
        break;
    case Main:
    case Mix:
        LinkModel(mInputsIn[type], channel, remove);
        LinkModel(mFXReturnsIn[type], channel, remove);
        LinkModel(mGroupsIn[type], channel, remove);
        if (type == Mix)
            LinkSendSource(channel, remove);
        break;
    case Matrix:
        LinkModel(mMatrixIn[Matrix], channel, remove);
        break;
    case DCA:
        // Links the models of every tab, not just the one on show, so setDcaTabId can switch
        // models without linking anything. The monitor tabs below work the same way.
        for (auto& entry : mDCAData)
            LinkModel(entry.second, channel, remove);
        break;
    case Monitor:
        for (auto& entry : mMonitorData)
            LinkModel(entry.second, channel, remove);
        break;
    default:
        break;
    }
    // The DCA assignments go with the channel whatever its view, in addition to the rows above.
    // DCAs, monitors and mute groups are excepted.
    if (!channel->isDCA() && !channel->isMonitor() && channel->GetChannelType() != cChannel::CHANNEL_TYPE_MUTE_GROUP)
        LinkModel(mDCAAssignments, channel, remove);
}

void cRoutingQuickWidget::LinkDirectOutput(cChannel* channel, UBYTE remove)
{
    using namespace DirectOutputProtocol;
    // The number counts from 0 and the object names from 1: channel number 4 is linked to the
    // object numbered 5 and, if it is stereo, to its partner numbered 6.
    const int index = channel->GetChannelNumber();
    const std::string level = UnitObjectName::Make(mEnginePrefix.c_str(), cInputChannelNamePattern, index + 1);
    if (!level.empty())
        mIpDirectOutBackend->Link(ParameterLink::AtMethod(level, ParameterFamily::Method(eTrim, 0)), remove, true);
    const std::string global = UnitObjectName::Join(mEnginePrefix, cGlobalName);
    // This object is shared by the inputs, so moving from one input to another removes and remakes
    // the same link.
    if (!global.empty())
        mIpDirectOutSourceBackend->Link(ParameterLink::AtMethod(global, ParameterFamily::Method(Global::eTapPoint, 0)),
                                        remove, 1);
    // A stereo channel covers two input objects. The partner's level is tied to the same control
    // by a reverse link, which must be removed together with the main one.
    if (channel->IsStereo())
    {
        const std::string partner = UnitObjectName::Make(mEnginePrefix.c_str(), cInputChannelNamePattern, index + 2);
        if (!partner.empty())
            mIpDirectOutBackend->ReverseLink(ParameterLink::At(partner, eTrim), remove, false);
    }
}

void cRoutingQuickWidget::LinkSendSource(cChannel* channel, UBYTE remove)
{
    // "Send Source Select, <type> <nn> " for a mono mix (the name ends in a
    // blank, as the engine's object is named), "... Left" and "... Right"
    // for a stereo one.
    constexpr char pattern[] = "Send Source Select, %s %02d %s";
    const QByteArray typeName = channel->GetChannelTypeName().toLatin1();
    // The strip number counts from 0 and is padded to two digits: strip 2 appears as 03 in the
    // object's name.
    const int number = channel->GetChannelStripTypeNumber() + 1;
    const bool stereo = channel->IsStereo();
    const std::string name =
        UnitObjectName::Make(mEnginePrefix.c_str(), pattern, typeName.constData(), number, stereo ? "Left" : "");
    if (name.empty())
        return;
    mAuxSendSourceBackend->Link(ParameterLink::AtMethod(name, PARAMETER_BASE), remove, 1);
    // A mono mix is complete with one link. For a stereo one the right side is linked to the back
    // end's own driver object, which has to exist for its name to be known.
    if (!stereo || !mAuxSendSourceBackend->GetDriver())
        return;
    const std::string right =
        UnitObjectName::Make(mEnginePrefix.c_str(), pattern, typeName.constData(), number, "Right");
    const char* own = mAuxSendSourceBackend->GetDriver()->GetObjectName();
    if (!right.empty() && own)
        ParameterLink::Make({{ParameterLink::AtMethod(own, PARAMETER_BASE),
                              ParameterLink::AtMethod(right, PARAMETER_BASE), false, ParameterLink::cSync}},
                            remove);
}

// ---------------------------------------------------------------------------
// Properties

QObject* cRoutingQuickWidget::routingDataIn() const
{
    // The at() lookups in these getters rely on CreateModels having made the keys; asking for a
    // type without such a model would throw.
    return mMatrixIn.at(Matrix);
}
QObject* cRoutingQuickWidget::routingDataInToGroupInputs() const
{
    return mInputsIn.at(Group);
}
QObject* cRoutingQuickWidget::routingDataInToGroupFXReturns() const
{
    // The page gets the proxy over the FX returns, while linking and retiring work on the source
    // model beneath it.
    return mFXReturnsInProxy.at(Group);
}
QObject* cRoutingQuickWidget::routingDataInInputs() const
{
    return mInputsIn.at(Mix);
}
QObject* cRoutingQuickWidget::routingDataInFXReturns() const
{
    return mFXReturnsInProxy.at(Mix);
}
QObject* cRoutingQuickWidget::routingDataInGroups() const
{
    return mGroupsIn.at(Mix);
}
QObject* cRoutingQuickWidget::routingDataInToMainInputs() const
{
    return mInputsIn.at(Main);
}
QObject* cRoutingQuickWidget::routingDataInToMainFXReturns() const
{
    return mFXReturnsInProxy.at(Main);
}
QObject* cRoutingQuickWidget::routingDataInToMainGroups() const
{
    return mGroupsIn.at(Main);
}
QObject* cRoutingQuickWidget::routingDataForDCA() const
{
    // Null when the chosen tab has no model, for instance an id that no strip type translates to.
    return GetDCAData(mDcaTabId);
}
QObject* cRoutingQuickWidget::routingDataForMonitor() const
{
    return GetMonitorData(mMonTabId);
}
QObject* cRoutingQuickWidget::groupingsIn() const
{
    return mGroupings.at(Matrix);
}
QObject* cRoutingQuickWidget::routingDataOut() const
{
    return mDestinationGroupsFiltered;
}
int cRoutingQuickWidget::outCount() const
{
    // Adds up the filtered groups, so the total matches the rows the page is given: groups of 8
    // and 4 make 12.
    int count = 0;
    for (cRoutingGroup* group : mDestinationGroupsFiltered->toList())
        count += group->number();
    return count;
}
QObject* cRoutingQuickWidget::dcas() const
{
    return mDCAAssignments;
}
QObject* cRoutingQuickWidget::ipDirectOutBackend() const
{
    return mIpDirectOutBackend;
}
QObject* cRoutingQuickWidget::ipDirectOutSourceBackend() const
{
    return mIpDirectOutSourceBackend;
}
QObject* cRoutingQuickWidget::auxSendSourceBackend() const
{
    return mAuxSendSourceBackend;
}
QObject* cRoutingQuickWidget::currentChannelObject() const
{
    return mCurrentChannel;
}

iUIChannel* cRoutingQuickWidget::uiChannel() const
{
    // Looks the channel up by its strip key among the services of this widget, and gives null
    // while no channel is linked, as on a hidden screen.
    return mCurrentChannel ? cUIServices::ChannelFor(this, mCurrentChannel->GetChannelStripKey()) : nullptr;
}

RoutingModel* cRoutingQuickWidget::GetSourceModel(eRoutingType type, eChannelStripType stripType) const
{
    // For a matrix the strip type does not matter, as its sources share one model. The search uses
    // find, so asking for groups feeding a group gives null and leaves the map as it was.
    const tModels* models = nullptr;
    if (type == Matrix)
        models = &mMatrixIn;
    else if (stripType == eChannelStripInput)
        models = &mInputsIn;
    else if (stripType == eChannelStripFXReturn)
        models = &mFXReturnsIn;
    else
        models = &mGroupsIn;
    const auto found = models->find(type);
    return found == models->end() ? nullptr : found->second;
}

RoutingModel* cRoutingQuickWidget::GetDCAData(int key) const
{
    const auto found = mDCAData.find(key);
    return found == mDCAData.end() ? nullptr : found->second;
}

RoutingModel* cRoutingQuickWidget::GetMonitorData(int key) const
{
    const auto found = mMonitorData.find(key);
    return found == mMonitorData.end() ? nullptr : found->second;
}

cRoutingQuickWidget::tGroupings* cRoutingQuickWidget::GetGroupings(eRoutingType type) const
{
    const auto found = mGroupings.find(type);
    return found == mGroupings.end() ? nullptr : found->second;
}

void cRoutingQuickWidget::setTitle(QString Title, QString Subtitle)
{
    // Title and subtitle are compared separately, so a renamed channel signals its title without
    // repeating an unchanged number.
    if (Title != mTitle)
    {
        mTitle = Title;
        emit titleChanged(mTitle);
    }
    if (Subtitle != mSubtitle)
    {
        mSubtitle = Subtitle;
        emit subtitleChanged(mSubtitle);
    }
}

void cRoutingQuickWidget::setType(eRoutingType Type)
{
    if (Type == mType)
        return;
    mType = Type;
    emit typeChanged(mType);
}

void cRoutingQuickWidget::SetSelectedType(eRoutingType type)
{
    // Kept apart from mType: this is the type of the channel selected, the other that of the
    // channel linked, and they differ while the screen is hidden or a rebuild is under way.
    if (type == mSelectedType)
        return;
    mSelectedType = type;
    emit selectedTypeChanged();
}

void cRoutingQuickWidget::SetEveryViewWanted(bool wanted)
{
    // Set when the screen is shown and cleared by the give-back object made in the constructor, so
    // showing the screen again before that changes nothing.
    if (wanted == mEveryViewWanted)
        return;
    mEveryViewWanted = wanted;
    emit everyViewWantedChanged();
}

void cRoutingQuickWidget::setDcaTabId(int Id)
{
    if (Id == mDcaTabId)
        return;
    // Stored before the signals go out, because the second one reads the model for the new id
    // through routingDataForDCA.
    mDcaTabId = Id;
    emit dcaTabIdChanged(Id);
    emit routingDataForDCAChanged(routingDataForDCA());
}

void cRoutingQuickWidget::setMonTabId(int Id)
{
    if (Id == mMonTabId)
        return;
    mMonTabId = Id;
    emit monTabIdChanged(Id);
    emit routingDataForMonitorChanged(routingDataForMonitor());
}

void cRoutingQuickWidget::setHidden(bool Hidden)
{
    if (Hidden == mHidden)
        return;
    mHidden = Hidden;
    emit hiddenChanged(Hidden);
}

void cRoutingQuickWidget::setHaveAudioPermission(bool Have)
{
    if (Have == mHaveAudioPermission)
        return;
    mHaveAudioPermission = Have;
    emit haveAudioPermissionChanged(Have);
}

void cRoutingQuickWidget::setHaveChannelAssignmentsPermission(bool Have)
{
    if (Have == mHaveChannelAssignmentsPermission)
        return;
    mHaveChannelAssignmentsPermission = Have;
    emit haveChannelAssignmentsPermissionChanged(Have);
}

void cRoutingQuickWidget::setHaveDCAAssignmentsPermission(bool Have)
{
    if (Have == mHaveDCAAssignmentsPermission)
        return;
    mHaveDCAAssignmentsPermission = Have;
    emit haveDCAAssignmentsPermissionChanged(Have);
}

void cRoutingQuickWidget::setCurrentChannel(cChannel* Channel)
{
    if (Channel == mCurrentChannel)
        return;
    // The services are attached after the channel is stored and before the signal, so whatever
    // reacts to the new channel can already reach them.
    mCurrentChannel = Channel;
    // The view's back ends (the highlights) find the form's services through
    // the view's context, which lies outside the widget's parents.
    cUIServices::Attach(GetPageContext(), cUIServices::Of(this));
    emit currentChannelChanged(Channel);
}

void cRoutingQuickWidget::SetPermissions()
{
    // Takes the state at start-up; PermissionChanged keeps it up to date afterwards. Without a
    // permission service the flags keep their initial values.
    iUIUserPermissions* profiles = mServices.GetUserPermissions();
    if (!profiles)
        return;
    setHaveAudioPermission(profiles->GetCurrentUserPermission(eUserPermissionAudioSettings));
    setHaveChannelAssignmentsPermission(profiles->GetCurrentUserPermission(eUserPermissionChannelRouting));
    setHaveDCAAssignmentsPermission(profiles->GetCurrentUserPermission(eUserPermissionDCAAssignments));
}

void cRoutingQuickWidget::PermissionChanged(bool NewPermission, eUserPermissions Permission)
{
    // Permissions other than these three have no effect on the screen and are passed over.
    if (Permission == eUserPermissionAudioSettings)
        setHaveAudioPermission(NewPermission);
    else if (Permission == eUserPermissionChannelRouting)
        setHaveChannelAssignmentsPermission(NewPermission);
    else if (Permission == eUserPermissionDCAAssignments)
        setHaveDCAAssignmentsPermission(NewPermission);
}

void cRoutingQuickWidget::SetChannelHelpTag()
{
    // By the channel's kind; none for groups, mains, FX returns, monitors and MIDI strips.
    constexpr const char* cByKind[] = {"RoutingInput",
                                       nullptr,
                                       "RoutingAuxOrFXSend",
                                       "RoutingAuxOrFXSend",
                                       nullptr,
                                       "RoutingMatrix",
                                       nullptr,
                                       "RoutingDCA",
                                       nullptr,
                                       nullptr};
    // Goes by the linked channel, so a hidden screen, which has none, loses its sub key. Kinds
    // with a null entry in the table do as well, and are left with the screen's general help key.
    const eChannelStripType type = mCurrentChannel ? mCurrentChannel->GetChannelStripType() : eChannelStripNone;
    const char* tag = ChannelTypes::ByKind(type, cByKind, nullptr);
    mHelpSubKey = tag ? QString::fromLatin1(tag) : QString();
    cFormServices::HideHelp(this);
}

void cRoutingQuickWidget::surroundPopupShowing(bool Showing)
{
    // The popup borrows the help sub key while it shows; on closing, the key is worked out again
    // from the channel, which may have changed meanwhile.
    if (Showing)
    {
        mHelpSubKey = QStringLiteral("SurroundControls");
        cFormServices::HideHelp(this);
    }
    else
        SetChannelHelpTag();
}

void cRoutingQuickWidget::disconnectExternalController()
{
    if (cExternalControllerManagerBase* external = RoutingQuickWidget::External(mServices))
        external->DisconnectCurrentWidget();
}

void cRoutingQuickWidget::showEvent(QShowEvent* event)
{
    // Without a pending change ChangeChannelSlot would return early. Qt already counts the widget
    // as visible here, so the selected channel is used and its links are made.
    mChangePending = true;
    ChangeChannelSlot();
    emit quickWidgetVisibleChanged();
    // After the selected view, made at once for the screen shown.
    SetEveryViewWanted(true);
    cQQuickWidgetWithOwnContext::showEvent(event);
}

void cRoutingQuickWidget::hideEvent(QHideEvent* event)
{
    // The widget no longer counts as visible here, so ChangeChannelSlot works with no channel: the
    // links go and the title becomes "None", while the rows stay in their models for the next
    // time.
    mChangePending = true;
    ChangeChannelSlot();
    emit quickWidgetVisibleChanged();
    cQQuickWidgetWithOwnContext::hideEvent(event);
}
