#pragma once

// The routing screen's QML view ("qrc:/Routing/RoutingScreen.qml"). It
// follows the channel selected in the UI manager holder, builds a send row
// for every channel that can be routed, keeps the rows in list models for
// QML, and links the rows that concern the selected channel to the engine
// while it is shown: hiding it takes every link down, showing it links the
// holder's channel again. Which rows a channel gets follows its routing type
// and the routing manager's relation table.
//
// Threads: GUI thread. Row network objects are destroyed under the dispatch
// lock, after the system builder has gone idle (bounded wait); a rebuild and
// the channel changes after the first run queued on the widget. A rebuild
// hides the rows at once (rebuilding), then over turns of the event loop
// takes the old rows out of their models a few at a time and makes the new
// ones a model at a time (a turn goes on for at most cRebuildSliceMs and
// cRowsPerTurn rows made or retired, the dispatch lock held only while a few
// rows' objects go), and shows them, the selected channel linked, at its end.

#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "TouchScreen/Forms/RoutingSend/cRoutingGroups.h"
#include "TouchScreen/Forms/RoutingSend/cRoutingSendData.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Services/eUserPermissions.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

class cBuilderIdleWait;
class cChannel;
class cQMLContinuousControllerBackend;
class cQMLListBoxBackend;
class cTouchScreenServices;

class cRoutingQuickWidget : public cQQuickWidgetWithOwnContext, public cHelpLinkedObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY subtitleChanged)
    Q_PROPERTY(eRoutingType type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(bool quickWidgetVisible READ quickWidgetVisible NOTIFY quickWidgetVisibleChanged)
    // The routing type of the channel selected in the holder, followed
    // hidden too (the screen itself shows None while hidden): its view is
    // kept loaded, so that the screen shows it at once.
    Q_PROPERTY(eRoutingType selectedType READ selectedType NOTIFY selectedTypeChanged)
    // From the screen's showing until it has been hidden for the give-back
    // delay (cHiddenGiveBack): every type's view is kept loaded, made in the
    // background, so that a channel of another type shows at once. Otherwise
    // only the selected type's view is.
    Q_PROPERTY(bool everyViewWanted READ everyViewWanted NOTIFY everyViewWantedChanged)
    Q_PROPERTY(QObject* routingDataIn READ routingDataIn CONSTANT)
    Q_PROPERTY(QObject* routingDataInToGroupInputs READ routingDataInToGroupInputs CONSTANT)
    Q_PROPERTY(QObject* routingDataInToGroupFXReturns READ routingDataInToGroupFXReturns CONSTANT)
    Q_PROPERTY(QObject* routingDataInInputs READ routingDataInInputs CONSTANT)
    Q_PROPERTY(QObject* routingDataInFXReturns READ routingDataInFXReturns CONSTANT)
    Q_PROPERTY(QObject* routingDataInGroups READ routingDataInGroups CONSTANT)
    Q_PROPERTY(QObject* routingDataInToMainInputs READ routingDataInToMainInputs CONSTANT)
    Q_PROPERTY(QObject* routingDataInToMainFXReturns READ routingDataInToMainFXReturns CONSTANT)
    Q_PROPERTY(QObject* routingDataInToMainGroups READ routingDataInToMainGroups CONSTANT)
    Q_PROPERTY(QObject* routingDataForDCA READ routingDataForDCA NOTIFY routingDataForDCAChanged)
    Q_PROPERTY(QObject* routingDataForMonitor READ routingDataForMonitor NOTIFY routingDataForMonitorChanged)
    Q_PROPERTY(QObject* groupingsIn READ groupingsIn CONSTANT)
    Q_PROPERTY(QObject* routingDataOut READ routingDataOut CONSTANT)
    Q_PROPERTY(int outCount READ outCount NOTIFY outCountChanged)
    Q_PROPERTY(QObject* dcas READ dcas CONSTANT)
    Q_PROPERTY(QObject* ipDirectOutBackend READ ipDirectOutBackend CONSTANT)
    Q_PROPERTY(QObject* ipDirectOutSourceBackend READ ipDirectOutSourceBackend CONSTANT)
    Q_PROPERTY(QObject* auxSendSourceBackend READ auxSendSourceBackend CONSTANT)
    Q_PROPERTY(int dcaTabId READ dcaTabId WRITE setDcaTabId NOTIFY dcaTabIdChanged)
    Q_PROPERTY(int monTabId READ monTabId WRITE setMonTabId NOTIFY monTabIdChanged)
    Q_PROPERTY(bool hidden READ hidden WRITE setHidden NOTIFY hiddenChanged)
    // True while a rebuild takes the old rows away and makes the new ones:
    // the rows are not shown.
    Q_PROPERTY(bool rebuilding READ rebuilding NOTIFY rebuildingChanged)
    Q_PROPERTY(bool haveAudioPermission READ haveAudioPermission WRITE setHaveAudioPermission NOTIFY
                   haveAudioPermissionChanged)
    Q_PROPERTY(bool haveChannelAssignmentsPermission READ haveChannelAssignmentsPermission WRITE
                   setHaveChannelAssignmentsPermission NOTIFY haveChannelAssignmentsPermissionChanged)
    Q_PROPERTY(bool haveDCAAssignmentsPermission READ haveDCAAssignmentsPermission WRITE setHaveDCAAssignmentsPermission
                   NOTIFY haveDCAAssignmentsPermissionChanged)
    Q_PROPERTY(QObject* currentChannel READ currentChannelObject NOTIFY currentChannelChanged)
    // The current channel as the copy/paste/reset highlights read it: null
    // without a channel or where the screen's services do not know it.
    Q_PROPERTY(iUIChannel* uiChannel READ uiChannel NOTIFY currentChannelChanged)

public:
    enum eRoutingType : int
    {
        None = cRoutingSendData::None,
        Input = cRoutingSendData::Input,
        Group = cRoutingSendData::Group,
        Main = cRoutingSendData::Main,
        Mix = cRoutingSendData::Mix,
        Matrix = cRoutingSendData::Matrix,
        DCA = cRoutingSendData::DCA,
        Monitor = cRoutingSendData::Monitor,
    };
    Q_ENUM(eRoutingType)
    using tGroupings = QQmlObjectListModel<cMixGrouping>;
    using tGroups = QQmlObjectListModel<cRoutingGroup>;
    static constexpr UBYTE cMakeLinks = cRoutingSendData::cMakeLinks;
    static constexpr UBYTE cRemoveLinks = cRoutingSendData::cRemoveLinks;
    // How long a rebuild waits for the system builder before it goes ahead
    // (with an error trace).
    static constexpr qint64 cBuilderWaitLimitMs = 10000;
    // The longest a turn of the event loop goes on with a rebuild's steps,
    // and the rows it makes or retires at most (a step it begins may add a
    // few more).
    static constexpr qint64 cRebuildSliceMs = 8;
    static constexpr int cRowsPerTurn = 24;
    // The old rows one step takes out, their objects going under one hold
    // of the lock.
    static constexpr int cRetiredPerStep = 8;
    // The channels whose rows one step makes.
    static constexpr int cRowsPerStep = 4;

    // enginePrefix: the engine discovery object's name prefix. services
    // outlive the widget.
    cRoutingQuickWidget(const cTouchScreenServices& services, QWidget* parent,
                        const std::string& enginePrefix = std::string());
    ~cRoutingQuickWidget() override;

    static eRoutingType RoutingTypeFromChannel(const cChannel* channel);
    static int RoutingManagerChannelTypeFromRoutingType(eRoutingType type);
    static void RegisterQmlTypes();
    // The page the widget loads.
    static QUrl Page();

    QString title() const { return mTitle; }
    QString subtitle() const { return mSubtitle; }
    eRoutingType type() const { return mType; }
    bool quickWidgetVisible() const { return isVisible(); }
    eRoutingType selectedType() const { return mSelectedType; }
    bool everyViewWanted() const { return mEveryViewWanted; }
    QObject* routingDataIn() const;
    QObject* routingDataInToGroupInputs() const;
    QObject* routingDataInToGroupFXReturns() const;
    QObject* routingDataInInputs() const;
    QObject* routingDataInFXReturns() const;
    QObject* routingDataInGroups() const;
    QObject* routingDataInToMainInputs() const;
    QObject* routingDataInToMainFXReturns() const;
    QObject* routingDataInToMainGroups() const;
    QObject* routingDataForDCA() const;
    QObject* routingDataForMonitor() const;
    QObject* groupingsIn() const;
    QObject* routingDataOut() const;
    int outCount() const;
    QObject* dcas() const;
    QObject* ipDirectOutBackend() const;
    QObject* ipDirectOutSourceBackend() const;
    QObject* auxSendSourceBackend() const;
    int dcaTabId() const { return mDcaTabId; }
    int monTabId() const { return mMonTabId; }
    bool hidden() const { return mHidden; }
    bool rebuilding() const { return mRowsHidden; }
    bool haveAudioPermission() const { return mHaveAudioPermission; }
    bool haveChannelAssignmentsPermission() const { return mHaveChannelAssignmentsPermission; }
    bool haveDCAAssignmentsPermission() const { return mHaveDCAAssignmentsPermission; }
    cChannel* currentChannel() const { return mCurrentChannel; }
    QObject* currentChannelObject() const;
    iUIChannel* uiChannel() const;

    // For the screen's owners and the tests.
    const tGroups* GetDestinationGroups() const { return mDestinationGroups; }
    RoutingModel* GetDCAAssignments() const { return mDCAAssignments; }
    RoutingModel* GetSourceModel(eRoutingType type, eChannelStripType stripType) const;
    RoutingModel* GetDCAData(int key) const;
    RoutingModel* GetMonitorData(int key) const;
    tGroupings* GetGroupings(eRoutingType type) const;
    cQMLContinuousControllerBackend* GetIpDirectOutBackend() const { return mIpDirectOutBackend; }
    cQMLListBoxBackend* GetIpDirectOutSourceBackend() const { return mIpDirectOutSourceBackend; }
    cQMLListBoxBackend* GetAuxSendSourceBackend() const { return mAuxSendSourceBackend; }
    bool IsRebuilding() const { return mRebuilding; }
    // How long a turn goes on with a rebuild's steps; 0: one step a turn.
    void SetRebuildSliceMs(qint64 ms) { mRebuildSliceMs = ms; }
    QString GetSecondHelpTag() const { return mHelpSubKey; }

signals:
    void titleChanged(QString);
    void subtitleChanged(QString);
    void typeChanged(eRoutingType);
    void routingDataForDCAChanged(QObject*);
    void routingDataForMonitorChanged(QObject*);
    void dcaTabIdChanged(int);
    void monTabIdChanged(int);
    void hiddenChanged(bool);
    void rebuildingChanged();
    void haveAudioPermissionChanged(bool);
    void haveChannelAssignmentsPermissionChanged(bool);
    void haveDCAAssignmentsPermissionChanged(bool);
    void quickWidgetVisibleChanged();
    void selectedTypeChanged();
    void everyViewWantedChanged();
    void currentChannelChanged(QObject*);
    void outCountChanged();

public slots:
    void MixerConfigurationChanged(bool ShowRecall);
    void InputConfigurationChanged();
    void ChangeChannel(cChannel* Channel);
    void setTitle(QString Title, QString Subtitle);
    void setType(eRoutingType Type);
    void ChannelNameChanged(QString Name, cChannel* Channel);
    void setDcaTabId(int Id);
    void setMonTabId(int Id);
    void setHidden(bool Hidden);
    void setHaveAudioPermission(bool Have);
    void setHaveChannelAssignmentsPermission(bool Have);
    void setHaveDCAAssignmentsPermission(bool Have);
    void surroundPopupShowing(bool Showing);
    void disconnectExternalController();
    void setCurrentChannel(cChannel* Channel);

private slots:
    void Reconstruct();
    void RunRebuildSteps();
    void ChangeChannelSlot();
    void PermissionChanged(bool NewPermission, eUserPermissions Permission);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    using tModels = std::map<int, RoutingModel*>;

    void CreateModels();
    void ConstructSources();
    void CollectSources();
    // A rebuild's step: true once done.
    using tRebuildStep = std::function<bool()>;
    void CreateSendDataIn();
    // The steps that make the rows of the routing type's sources.
    void AddSendDataInSteps(eRoutingType type, bool surround, std::vector<tRebuildStep>& steps);
    static void RunNow(std::vector<tRebuildStep>& steps);
    void AppendSendDataIn(eRoutingType type, eChannelStripType stripType, const QList<cRoutingSendData*>& batch);
    void ConstructDestinations();
    void CollectDestinations();
    void AddSendDataOutSteps(std::vector<tRebuildStep>& steps);
    void ConstructDCAs();
    bool CollectDCAs();
    void AddDCAAssignmentSteps(std::vector<tRebuildStep>& steps);
    void AddDCAAssignmentDataSteps(int key, std::vector<tRebuildStep>& steps);
    // Every model that holds rows, in the screen's order.
    std::vector<RoutingModel*> RowModels() const;
    // Up to count rows out of their models into the retired ones, their
    // network objects still made; once every model is empty, the groups and
    // groupings go too and it returns true.
    bool TakeRows(int count);
    // The retired rows' network objects go, and the rows on the next turn.
    void RetireRows();
    void ClearSendData();
    void FinishReconstruct();
    void EndReconstruct();
    void SetRowsHidden(bool hidden);
    void LinkRoutingType(eRoutingType type, cChannel* channel, UBYTE remove);
    void LinkModel(RoutingModel* model, cChannel* channel, UBYTE remove);
    void LinkDirectOutput(cChannel* channel, UBYTE remove);
    void LinkSendSource(cChannel* channel, UBYTE remove);
    void SetPermissions();
    void SetSelectedType(eRoutingType type);
    void SetEveryViewWanted(bool wanted);
    void SetChannelHelpTag();
    void SetTitleFor(cChannel* channel, eRoutingType type);
    bool IsMainMixSurround() const;
    // The strip keys of a step's channels as they were listed.
    using tListedKeys = std::vector<sChannelStripKey>;
    static tListedKeys KeysOf(const QList<cChannel*>& channels);
    // Whether a rebuild's step finds its channels under other keys than they
    // were listed with: a mixer configuration taken up since renumbers the
    // mix channels, and a row named after its channel's new key could take
    // the name that a row made before still holds. The rows are then not
    // made: the rebuild ends here and runs again from a new list.
    bool ListedKeysGone(const QList<cChannel*>& channels, const tListedKeys& keys);
    cRoutingSendData* MakeRow(const char* tag, cChannel* channel, eRoutingType type, bool surround);

    const cTouchScreenServices& mServices;
    std::string mEnginePrefix;
    cChannel* mCurrentChannel = nullptr;
    cChannel* mPendingChannel = nullptr;
    bool mChangePending = true;
    bool mForceRelink = false;
    bool mFirstChange = false;
    bool mRebuilding = false;
    bool mRowsHidden = false;
    QString mTitle;
    QString mSubtitle;
    eRoutingType mType = None;
    eRoutingType mSelectedType = None;
    bool mEveryViewWanted = false;
    int mDcaTabId = -1;
    int mMonTabId = -1;
    bool mHidden = false;
    bool mHaveAudioPermission = true;
    bool mHaveChannelAssignmentsPermission = true;
    bool mHaveDCAAssignmentsPermission = true;
    cQMLContinuousControllerBackend* mIpDirectOutBackend = nullptr;
    cQMLListBoxBackend* mIpDirectOutSourceBackend = nullptr;
    cQMLListBoxBackend* mAuxSendSourceBackend = nullptr;
    std::map<int, QList<cChannel*>> mSources;
    QList<QList<cChannel*>> mDestinations;
    std::map<int, QList<cChannel*>> mDCAChannels;
    tModels mInputsIn;
    tModels mFXReturnsIn;
    std::map<int, cRoutingModelProxy*> mFXReturnsInProxy;
    tModels mGroupsIn;
    tModels mMatrixIn;
    std::map<int, tGroupings*> mGroupings;
    tModels mDCAData;
    tModels mMonitorData;
    tGroups* mDestinationGroups = nullptr;
    tGroups* mDestinationGroupsFiltered = nullptr;
    RoutingModel* mDCAAssignments = nullptr;
    cBuilderIdleWait* mWait = nullptr;
    // A rebuild's steps still to run, each done when it returns true.
    std::deque<tRebuildStep> mRebuildSteps;
    bool mRunPosted = false;
    qint64 mRebuildSliceMs = cRebuildSliceMs;
    // Rows made or retired in this turn's steps.
    int mTurnRows = 0;
    QList<cRoutingSendData*> mRetired;
    bool mRebuildAgain = false;
};
