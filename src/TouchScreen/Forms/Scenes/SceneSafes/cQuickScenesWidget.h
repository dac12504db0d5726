#pragma once

// The scene-safes matrix on screen: a QML page ("SceneSafesForm.qml") with
// buttons that set every category's cells on or off, a title, Apply and
// Cancel, one tab per category model and a zoomable matrix per tab, showing
// and editing one aspect of the scene-safe tree. The widget owns no scene
// data: its form copies a filter into the tree before showing it and reads
// the tree back on `apply`. It keeps the trees from its showing until it has
// been hidden for the give-back delay (cHiddenGiveBack); then, unless
// another view keeps them, they are given back, to be built again, as they
// were, at its next showing. GUI thread only.

#include "QtGUIComponents/qml/cQQuickWidgetWithOwnContext.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeNode.h"

#include <QString>

template<class tItem>
class QQmlObjectListModel;
class cSafesModel;
class cTouchScreenServices;
class cUISceneSafeManager;

class cQuickScenesWidget : public cQQuickWidgetWithOwnContext
{
    Q_OBJECT
    Q_PROPERTY(QObject* models READ modelsObject CONSTANT)
    Q_PROPERTY(bool locked READ locked NOTIFY lockedChanged)
    Q_PROPERTY(cSceneSafeNode::eNodeType nodeType READ nodeType CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
    Q_PROPERTY(bool visible READ isShown NOTIFY visibleChanged)
    // The same as visible, told at once in the show or hide event: what is
    // drawn only while shown is made before the first frame that shows it.
    Q_PROPERTY(bool exposed READ isShown NOTIFY exposedChanged)
    Q_PROPERTY(bool dirty READ dirty WRITE setDirty NOTIFY dirtyChanged)

public:
    static constexpr char cSource[] = "qrc:/Scenes/SceneSafes/SceneSafesForm.qml";

    cQuickScenesWidget(cUISceneSafeManager* manager, QQmlObjectListModel<cSafesModel>* models,
                       cSceneSafeNode::eNodeType nodeType, bool dirty, QWidget* parent);
    ~cQuickScenesWidget() override;

    // The category models and the scene safe manager of the safes model
    // manager of the services' holder; null without them.
    static QQmlObjectListModel<cSafesModel>* HolderModels(const cTouchScreenServices& services);
    static cUISceneSafeManager* HolderSafeManager(const cTouchScreenServices& services);

    QQmlObjectListModel<cSafesModel>* Models() const { return mModels; }
    QObject* modelsObject() const;
    cUISceneSafeManager* Manager() const { return mManager; }
    bool locked() const { return mLocked; }
    cSceneSafeNode::eNodeType nodeType() const { return mNodeType; }
    QString title() const { return mTitle; }
    bool isShown() const { return mShown; }
    bool dirty() const { return mDirty; }

    void SetLocked(bool locked);
    void SetTitle(const QString& title);

public slots:
    void setAll(cSceneSafeNode::eSceneSafeOn value);
    void setDirty(bool dirty);

signals:
    void lockedChanged(bool locked);
    void titleChanged(const QString& title);
    void visibleChanged(bool visible);
    void exposedChanged(bool exposed);
    void dirtyChanged(bool dirty);
    void apply();
    void cancel();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetShown(bool shown);

    QQmlObjectListModel<cSafesModel>* mModels;
    cUISceneSafeManager* mManager;
    bool mLocked = false;
    const cSceneSafeNode::eNodeType mNodeType;
    QString mTitle;
    bool mShown = false;
    bool mDirty;
};
