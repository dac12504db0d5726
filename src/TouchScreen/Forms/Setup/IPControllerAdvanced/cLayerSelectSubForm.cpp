/*
 * Keeps a list of layer numbers in step with the layer count of one side's manager and tells the
 * user's picks from its own selections. The count is read at construction and in Reset, or arrives
 * through NumberOfLayersChanged, and each of these refills the list. mOwnIndex is written before
 * the list's index is set, so the report that follows finds an equal index and emits nothing.
 */
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cLayerSelectSubForm.h"

#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/IPCtlrAdvancedFormParts.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"

#include <QCoreApplication>

cLayerSelectSubForm::cLayerSelectSubForm(const cTouchScreenServices& services, cFormBase* owner, bool dedodUri,
                                         QWidget* parent)
    : QWidget(parent)
    , mOwnerForm(owner)
    , mDedodUri(dedodUri)
    , mUIManager(IPCtlrAdvancedFormParts::SideManager(services, dedodUri))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("cLayerSelectSubForm"));
    resize(140, 120);
    mNumberOfLayers = ManagerLayers();
    CreateUI(services);
    if (mUIManager)
        connect(mUIManager, &cIPCtlrUIManager::NumberOfLayersUpdated, this,
                &cLayerSelectSubForm::NumberOfLayersChanged);
    connect(mLayerSelect, &cListSelectionWidget::CurrentIndexChanged, this,
            &cLayerSelectSubForm::LayerNumberSelectionChanged);
}

cLayerSelectSubForm::~cLayerSelectSubForm() = default;

UBYTE cLayerSelectSubForm::ManagerLayers() const
{
    // Without a manager the list still offers one layer, so index 0 can be selected.
    return mUIManager ? mUIManager->GetNumberOfLayers() : UBYTE(1);
}

void cLayerSelectSubForm::CreateUI(const cTouchScreenServices& services)
{
    mLayerComponent = new cLabeledComponent(this);
    mLayerComponent->setObjectName(QStringLiteral("mLayerComponent"));
    mLayerComponent->setGeometry(10, 20, 120, 60);
    mLayerSelect = new cListSelectionWidget(this);
    mLayerSelect->setObjectName(QStringLiteral("mLayerSelect"));
    mLayerSelect->setFixedSize(120, 35);
    if (mOwnerForm)
        SoftkeySubFormParts::InitList(services.GetStyles(), mLayerSelect, mOwnerForm);
    PopulateLayerCombo();
    SoftkeySubFormParts::LayOut(services.GetStyles(), mLayerComponent,
                                QCoreApplication::translate("cLayerSelectSubForm", "Layer"), mLayerSelect);
    mLayerSelectDriver = SoftkeySubFormParts::MakeListDriver(
        services, mLayerSelect, QString(),
        mDedodUri ? "IPCtlr DedodUri UI Adv Form Layer Select" : "IPCtlr Surface UI Adv Form Layer Select", 0);
}

void cLayerSelectSubForm::PopulateLayerCombo()
{
    mOwnIndex = 0;
    mLayerSelect->RemoveAllItems();
    // Labels count from 1 and indexes from 0: three layers give "1", "2" and "3" at 0, 1 and 2.
    for (int layer = 1; layer <= int(mNumberOfLayers); ++layer)
        mLayerSelect->AddItem(QString::number(layer), true);
    mLayerSelect->SetCurrentIndex(0);
}

void cLayerSelectSubForm::Reset()
{
    // Refilling goes back to index 0, so a stored layer has to be selected after Reset, not before
    // it.
    mNumberOfLayers = ManagerLayers();
    PopulateLayerCombo();
}

UBYTE cLayerSelectSubForm::GetSelectedLayerIndex() const
{
    const int index = mLayerSelect->CurrentIndex();
    return index < 0 ? UBYTE(0) : UBYTE(index);
}

void cLayerSelectSubForm::SetSelectedLayerIndex(UBYTE layer)
{
    mOwnIndex = int(layer);
    mLayerSelect->SetCurrentIndex(int(layer));
}

void cLayerSelectSubForm::NumberOfLayersChanged(UBYTE NumberOfLayers)
{
    mNumberOfLayers = NumberOfLayers;
    PopulateLayerCombo();
}

void cLayerSelectSubForm::LayerNumberSelectionChanged(int Index)
{
    // The list reports the sub-form's own selections too, some of them
    // later: only a different index is the user's.
    if (Index < 0 || Index == mOwnIndex)
        return;
    // Stored before the signal, so a repeated report of the same pick is dropped: going from 0 to
    // 2 emits once, and going back to 0 emits again.
    mOwnIndex = Index;
    emit FormControlsChanged();
}
