#pragma once

// The notification popups of one touch-screen dialog: four standing popups,
// one per priority, each driven by a state machine (hidden, showing,
// visible, hiding), and any number of timed popups that slide in, stay for
// their time and slide out again. It is a network object too, so that the
// surface can show a momentary message by text code and hide it.
//
// Threads: everything lives in the GUI thread; EntrypointMessage runs on the
// message pump and only emits signals that reach the GUI thread queued.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/TouchScreen/UIManagers/Popups/cNotificationPopupProxy.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"
#include "ZEMQtGUIComponents/Popups/cNotificationPopupWidget.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>

class cLayeredWidgetLayout;
class QStateMachine;

class cNotificationPopupManager : public QObject, public cNetObject
{
    Q_OBJECT

public:
    using ePopupPriority = cNotificationPopupProxy::ePopupPriority;

    // The layers of the four priorities and of timed popups.
    static constexpr int cLowLayer = 6;
    static constexpr int cCachedLayer = 7;
    static constexpr int cHighLayer = 8;
    static constexpr int cMomentaryLayer = 9;
    static constexpr int cTimedLayer = 10;

    // Tasks a release of a pressable popup asks for.
    static constexpr int cTaskResetListen = 4;
    static constexpr int cTaskSceneUpdate = 7;
    static constexpr int cTaskSceneManager = 8;
    // The scenes section and its tabs.
    static constexpr int cScenesTFTState = 4;
    static constexpr int cSceneUpdateScreenState = 11;
    static constexpr int cSceneManagerScreenState = 16;

    // The layout is not owned. Requests of the proxy (when given) reach the
    // manager; surfacePrefix is the surface's name prefix for the links.
    cNotificationPopupManager(eTouchScreenType type, cLayeredWidgetLayout* layout,
                              cNotificationPopupProxy* proxy = nullptr, const char* surfacePrefix = "");
    ~cNotificationPopupManager() override;

    void AddToGlobalLayer();
    void CreateAssignments();
    void ClearNotificationPopupCache(ePopupPriority priority);

    // What a release of task 4 resets: the listen state.
    void SetListenReset(std::function<void()> reset) { mListenReset = std::move(reset); }

    cNotificationPopupWidget* GetPopup(ePopupPriority priority) const;
    // The timed popups still alive, oldest first.
    QList<cNotificationPopupWidget*> GetTimedPopups() const;
    QList<int> GetLiveSingleInstanceIds() const { return mSingleInstanceIds; }
    // The state machine of a priority, by its state's object name ("Hidden",
    // "Showing", "Visible", "Hiding"); empty for an unknown priority.
    QString GetStateName(ePopupPriority priority) const;

    void EntrypointMessage(cKVNetMessage& message) override;

public slots:
    void ShowMessage(QString Text, cNotificationPopupProxy::ePopupPriority Priority,
                     sNotificationLookAndFeel LookAndFeel);
    void ShowMessage(QString Text, cNotificationPopupProxy::ePopupPriority Priority);
    void HideMessage(cNotificationPopupProxy::ePopupPriority Priority, bool ClearCache);
    void HideMessage(cNotificationPopupProxy::ePopupPriority Priority);
    void NewTimedPopup(QString Text, int TimeMsec, int SingleInstancePopupID);
    void PopupTransitioningToHidden(int PopupID);
    void PopupMouseReleased(eNotificationTaskType Task);
    void CleanUpNotificationPopup(QWidget* Popup);

signals:
    void SetLowTextSignal(QString Text);
    void SetHighTextSignal(QString Text);
    void SetCachedTextSignal(QString Text);
    void SetMomentaryTextSignal(QString Text);
    void HideLowMessageSignal();
    void HideHighMessageSignal();
    void HideCachedMessageSignal();
    void HideMomentaryMessageSignal();
    void ShowFromSyscall(QString Text, cNotificationPopupProxy::ePopupPriority Priority);
    void HideFromSyscall(cNotificationPopupProxy::ePopupPriority Priority, bool ClearCache = false);

private:
    void SetupStateMachines();
    // The popup and machine of a priority; null for an unknown one.
    cNotificationPopupWidget* PopupOf(int priority) const;
    void BuildMachine(int priority, void (cNotificationPopupManager::*set)(QString),
                      void (cNotificationPopupManager::*hide)());

    static constexpr int cNumberOfPriorities = 4;
    QPointer<cNotificationPopupWidget> mPopups[cNumberOfPriorities];
    QStateMachine* mMachines[cNumberOfPriorities] = {};
    QPointer<cLayeredWidgetLayout> mLayout;
    std::string mSurfacePrefix;
    sNotificationLookAndFeel mCachedLookAndFeel;
    QString mCachedText;
    QList<int> mSingleInstanceIds;
    QList<QPointer<cNotificationPopupWidget>> mTimedPopups;
    std::function<void()> mListenReset;
};
