/*
 * Hosts the QML page and links its lifetime on screen to that of the cells in the safes tree.
 * Showing first claims and builds the cells and then announces the widget as shown; hiding only
 * announces it, and the claim is dropped later by the cHiddenGiveBack callback. The page reaches
 * the widget through the "_parent" context property, and its edits act on the models and manager
 * passed in, either of which may be null.
 */
#include "TouchScreen/Forms/Scenes/SceneSafes/cQuickScenesWidget.h"

#include "QtGUIComponents/Widgets/Drawing/cHiddenGiveBack.h"
#include "QtGUIComponents/qml/QQmlObjectListModel.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Scenes/SceneSafes/SceneSafesQml.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSafesModelManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cSceneSafeCell.h"
#include "ZEMCommon/TouchScreen/UIManagers/Safes/cUISceneSafeManager.h"
#include "ZEMQtGUIComponents/Controls/cIOScreenCellSize.h"

#include <QMetaObject>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>

cQuickScenesWidget::cQuickScenesWidget(cUISceneSafeManager* manager, QQmlObjectListModel<cSafesModel>* models,
                                       cSceneSafeNode::eNodeType nodeType, bool dirty, QWidget* parent)
    : cQQuickWidgetWithOwnContext(parent)
    , mModels(models)
    , mManager(manager)
    , mNodeType(nodeType)
    , mDirty(dirty)
{
    if (parent)
        setGeometry(parent->geometry());
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::NoFocus);
    // The types and both context properties must be in place before setSource, which loads the
    // page and evaluates its first bindings.
    SceneSafesQml::RegisterTypes();
    QQmlContext* context = GetPageContext();
    context->setContextProperty(QStringLiteral("_parent"), this);
    context->setContextProperty(QStringLiteral("_ioCellSize"), cIOScreenCellSize::mIOScreenCellSize);
    setResizeMode(QQuickWidget::SizeRootObjectToView);
    setSource(QUrl(QString::fromLatin1(cSource)));
    // The callback runs long after this constructor, so it holds the manager through a QPointer
    // and does nothing once the manager is gone.
    new cHiddenGiveBack(this, [this, held = QPointer<cUISceneSafeManager>(manager)] {
        if (!held)
            return;
        // This view's own claim goes first, or it would itself hold the cells back from being
        // released.
        held->KeepCells(this, false);
        held->GiveBackCellsUnlessKept();
    });
}

namespace
{
cSafesModelManager* HolderSafes(const cTouchScreenServices& services)
{
    // A missing memory service gives null here, and the two callers pass that null on.
    iUIMemory* memory = services.GetMemory();
    return memory ? memory->GetSafesModelManager() : nullptr;
}
} // namespace

QQmlObjectListModel<cSafesModel>* cQuickScenesWidget::HolderModels(const cTouchScreenServices& services)
{
    cSafesModelManager* safes = HolderSafes(services);
    return safes ? safes->GetModels() : nullptr;
}

cUISceneSafeManager* cQuickScenesWidget::HolderSafeManager(const cTouchScreenServices& services)
{
    cSafesModelManager* safes = HolderSafes(services);
    return safes ? safes->GetSceneSafeManager() : nullptr;
}

cQuickScenesWidget::~cQuickScenesWidget()
{
    // The loaders follow "_parent": they drop their matrices before the page goes.
    GetPageContext()->setContextProperty(QStringLiteral("_parent"), nullptr);
}

QObject* cQuickScenesWidget::modelsObject() const
{
    return mModels;
}

void cQuickScenesWidget::SetLocked(bool locked)
{
    if (locked == mLocked)
        return;
    mLocked = locked;
    emit lockedChanged(locked);
}

void cQuickScenesWidget::SetTitle(const QString& title)
{
    if (title == mTitle)
        return;
    mTitle = title;
    emit titleChanged(title);
}

void cQuickScenesWidget::setDirty(bool dirty)
{
    if (dirty == mDirty)
        return;
    mDirty = dirty;
    emit dirtyChanged(dirty);
}

void cQuickScenesWidget::setAll(cSceneSafeNode::eSceneSafeOn value)
{
    if (!mModels)
        return;
    for (int i = 0; i < mModels->count(); ++i)
    {
        const cSafesModel* model = mModels->at(i);
        cSceneSafeCell* all = model ? model->allNode() : nullptr;
        // A category without an All cell, or whose All cell does not exist at present, is skipped.
        // The value goes to this widget's own aspect, mNodeType.
        if (all && all->exists())
            all->SetOn(mNodeType, value);
    }
}

void cQuickScenesWidget::SetShown(bool shown)
{
    const bool changed = shown != mShown;
    mShown = shown;
    // The page is told twice. exposedChanged goes out at once and only on a change, while
    // visibleChanged is queued on each call, with the value of that call. A show and hide in one
    // event thus send visibleChanged true, then false, though isShown already reads false at the
    // first.
    if (changed)
        emit exposedChanged(shown);
    QMetaObject::invokeMethod(
        this, [this, shown] { emit visibleChanged(shown); }, Qt::QueuedConnection);
}

void cQuickScenesWidget::showEvent(QShowEvent* event)
{
    // The matrix shows the trees: they are built by its showing.
    if (mManager)
    {
        // The claim comes before the building, and both come before SetShown, whose exposedChanged
        // makes the page draw from the cells at once.
        mManager->KeepCells(this, true);
        mManager->MakeCellsIfDue();
    }
    SetShown(true);
    cQQuickWidgetWithOwnContext::showEvent(event);
}

void cQuickScenesWidget::hideEvent(QHideEvent* event)
{
    // The claim on the cells stays for now, so a quick hide and show finds them still built.
    SetShown(false);
    cQQuickWidgetWithOwnContext::hideEvent(event);
}
