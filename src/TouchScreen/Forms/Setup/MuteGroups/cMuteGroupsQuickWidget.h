#pragma once

// The assignment matrix of the mute groups form: a QML grid of 16 columns
// ("qrc:/Setup/MuteGroups/MuteGroups.qml") with one tab per kind of channel
// that a mute group can hold. Each cell is a routing send row of type DCA
// whose "on" driver is linked to the engine parameter holding the channel's
// membership of the selected mute group, so the cells show and change the
// engine's state. The widget holds no assignment state of its own.
//
// Threads: GUI thread. Rows are destroyed only once the system builder has
// gone idle (bounded wait), so no queued link names a driver that is gone.

#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/RoutingSend/cRoutingGroups.h"
#include "TouchScreen/Forms/RoutingSend/cRoutingSendData.h"
#include "ZEMCommon/Services/eUserPermissions.h"

#include <QList>

#include <map>

class cBuilderIdleWait;
class cChannel;
class cTouchScreenServices;

class cMuteGroupsQuickWidget : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(int tabId READ tabId WRITE setTabId NOTIFY tabIdChanged)
    Q_PROPERTY(QObject* routingDataForMuteGroup READ routingDataForMuteGroup NOTIFY routingDataForMuteGroupChanged)
    Q_PROPERTY(bool haveMuteGroupAssignmentPermission READ haveMuteGroupAssignmentPermission NOTIFY
                   haveMuteGroupAssignmentPermissionChanged)

public:
    enum eRoutingType : int
    {
        None = 0,
        Input = 1,
        Group = 2,
        Main = 3,
        Mix = 4,
        Matrix = 5,
        DCA = 6,
        Monitor = 7,
    };
    Q_ENUM(eRoutingType)

    static constexpr int cNumberOfMuteGroups = 8;
    // How long a rebuild waits for the system builder before it goes on.
    static constexpr qint64 cBuilderWaitLimitMs = 2000;

    // services outlive the widget.
    cMuteGroupsQuickWidget(const cTouchScreenServices& services, QWidget* parent);
    ~cMuteGroupsQuickWidget() override;

    void Init();
    void SetMuteGroupNumber(UBYTE group);
    void LinkRouting(cChannel* muteGroup, UBYTE remove);
    // Waits for the builder (bounded), rebuilds every tab and links the new
    // cells to the current mute group.
    void Reconstruct();

    int tabId() const { return mTabId; }
    QObject* routingDataForMuteGroup() const;
    bool haveMuteGroupAssignmentPermission() const { return mHavePermission; }

    int GetMuteGroupNumber() const { return mMuteGroupNumber; }
    cChannel* GetMuteGroupChannel() const { return mMuteGroupChannel; }
    RoutingModel* GetModel(int tab) const;
    const QList<cChannel*>& GetChannels(int tab) const;
    bool IsRebuildPending() const { return mRebuildPending; }

Q_SIGNALS:
    void tabIdChanged(int tabId);
    void routingDataForMuteGroupChanged();
    void haveMuteGroupAssignmentPermissionChanged();

public Q_SLOTS:
    void setTabId(int tabId);
    void MixerConfigurationChanged(bool);
    void InputConfigurationChanged();
    void PermissionChanged(bool NewPermission, eUserPermissions Permission);

private:
    const cTouchScreenServices& mServices;

    void ConstructMuteGroups();
    void CreateMuteGroupAssignmetsData();
    void ClearSendData();
    void FinishReconstruct();
    void ConnectSignalSlots();

    bool mInitialised = false;
    int mMuteGroupNumber = -1;
    int mTabId = 0;
    bool mHavePermission = true;
    bool mRebuildPending = false;
    cChannel* mMuteGroupChannel = nullptr;
    std::map<int, QList<cChannel*>> mChannelsByTab;
    std::map<int, RoutingModel*> mSendModelsByTab;
    cBuilderIdleWait* mWait = nullptr;
};
