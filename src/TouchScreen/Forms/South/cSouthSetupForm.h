#pragma once

// The South area's setup screen: a QML editor of the screen's sequence of
// views, with the views on offer, the chosen views (the editable model with
// its change list) and a panel that configures the selected chosen view.
// It owns the client through which the sequence is stored on the surface
// and shared with the other screens of the type, and keeps a copy of the
// last accepted sequence to go back to when edits are discarded. It changes
// no view itself: its window hands the changes to the South form.
//
// GUI thread only; a received sequence reaches it queued from the message pump
// and is loaded in a later pass of the event loop.

#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "TouchScreen/Forms/South/cSouthConfigChange.h"
#include "TouchScreen/Forms/South/cSouthConfigModel.h"
#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include <QList>

#include <memory>
#include <string>
#include <vector>

class cSouthConfigBase;
class cSouthConfigClient;
class cSouthConfigDataBase;
class cTouchScreenServices;

class cSouthSetupForm : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(int currentView READ currentView WRITE setCurrentView NOTIFY currentViewChanged)
    Q_PROPERTY(cSouthConfigModel* viewModes READ viewModes CONSTANT)
    Q_PROPERTY(QObject* availableViewModes READ availableViewModes CONSTANT)

public:
    // surfacePrefix: the surface's name prefix ("" in this process).
    // services outlive the form.
    cSouthSetupForm(const cTouchScreenServices& services, eTouchScreenType type, const char* typeString,
                    const std::string& surfacePrefix, QWidget* parent = nullptr);
    ~cSouthSetupForm() override;

    // The setup screen's QML types; once per process.
    static void RegisterQmlTypes();

    int currentView() const { return mCurrentView; }
    cSouthConfigModel* viewModes() const { return mChosen; }
    QObject* availableViewModes() const;
    QQmlObjectListModel<cSouthConfigBase>* GetAvailableViews() const { return mAvailable; }

    void Link();
    QList<cSouthConfigBase*> GetViewConfigList() const;
    cSouthConfigModel* GetConfigModel() const { return mChosen; }
    cSouthConfigClient* GetClient() const { return mClient; }
    QList<cSouthConfigChange> GetChanges() const;
    void AcknowledgeChanges(bool InformOthers);
    void SaveState(const QList<cSouthConfigBase*>& views);
    void SendConfigMessage(const QList<cSouthConfigBase*>& views);
    void Reset();
    int SavedCount() const { return int(mSaved.size()); }
    // Whether a received list waits to be loaded.
    bool IsLoadWaiting() const { return mLoadWaiting; }
    const cSouthConfigDataBase* Saved(int index) const { return mSaved.at(size_t(index)).get(); }

public Q_SLOTS:
    void setCurrentView(int CurrentView);
    void LoadConfigFromMessageSlot();

Q_SIGNALS:
    void formAboutToClose();
    void formClosed();
    void currentViewChanged(int CurrentView);

private:
    const cTouchScreenServices& mServices;
    eTouchScreenType mType;
    cSouthConfigClient* mClient;
    QQmlObjectListModel<cSouthConfigBase>* mAvailable;
    cSouthConfigModel* mChosen;
    std::vector<std::unique_ptr<cSouthConfigDataBase>> mSaved;
    int mCurrentView = -1;
    // While a received list waits for its pass to be loaded.
    bool mLoadWaiting = false;
};
