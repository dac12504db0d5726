/*
 * Holds two lists, the kind of PAFL combination and an optional scene, and keeps no copy of either
 * choice: the getters read the current rows. The type row is converted directly to and from
 * ePAFLComboType. The scene list starts with a "No Scene" row, so a scene's number equals its row.
 * A user change in either list ends in FormControlsChanged.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cSelMixPAFLComboForm.h"

#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"

#include <QCoreApplication>

using namespace SoftkeySubFormParts;

namespace SelMixPAFLComboFormDetail
{
// The rows are cast straight to ePAFLComboType, so these names must stay in the order of that
// enum's values.
const char* const PAFL_COMBO_TYPE_NAMES[] = {
    QT_TRANSLATE_NOOP("SelMixPAFL Combo Modes", "Sel Mix PAFL"),
    QT_TRANSLATE_NOOP("SelMixPAFL Combo Modes", "Mix PAFL"),
    QT_TRANSLATE_NOOP("SelMixPAFL Combo Modes", "Sel PAFL"),
};
// Upper limit for SetSelectedScene; it has to agree with the number of scene rows that
// FillSceneList adds.
constexpr UWORD cScenes = 500;
} // namespace SelMixPAFLComboFormDetail

cSelMixPAFLComboForm::cSelMixPAFLComboForm(const cTouchScreenServices& services, cFormBase* owner,
                                           const QString& namePrefix, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("cSelMixPAFLComboForm"));
    resize(250, 135);
    CreateUI(services.GetStyles(), owner);
    CreateDrivers(services, namePrefix);
}

cSelMixPAFLComboForm::~cSelMixPAFLComboForm() = default;

void cSelMixPAFLComboForm::CreateUI(const iUIStyles& styles, cFormBase* owner)
{
    mTypeSelectComponent = new cLabeledComponent(this);
    mTypeSelectComponent->setObjectName(QStringLiteral("mTypeSelectComponent"));
    mTypeSelectComponent->setGeometry(30, 0, 190, 57);
    mTypeSelect = new cListSelectionWidget(mTypeSelectComponent);
    mTypeSelect->setObjectName(QStringLiteral("mTypeSelect"));
    InitList(styles, mTypeSelect, owner);
    mTypeSelect->setFixedSize(190, 35);
    for (const char* name : SelMixPAFLComboFormDetail::PAFL_COMBO_TYPE_NAMES)
        mTypeSelect->AddItem(QCoreApplication::translate("SelMixPAFL Combo Modes", name), false);
    mTypeSelect->UpdateList();
    mTypeSelect->SetCurrentIndex(0);
    LayOut(styles, mTypeSelectComponent, tr("Type"), mTypeSelect);
    // Connected after row 0 has been selected, so the starting choice is not reported as a change.
    // The scene list below follows the same order.
    connect(mTypeSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cSelMixPAFLComboForm::SelectedTypeChanged);

    mSceneSelectComponent = new cLabeledComponent(this);
    mSceneSelectComponent->setObjectName(QStringLiteral("mSceneSelectComponent"));
    mSceneSelectComponent->setGeometry(0, 74, 250, 57);
    mSceneSelect = new cListSelectionWidget(mSceneSelectComponent);
    mSceneSelect->setObjectName(QStringLiteral("mSceneSelect"));
    InitList(styles, mSceneSelect, owner);
    // Must go in before the scenes: it takes row 0 and so puts scene 1 at row 1. Without it the
    // setter and the getter would both be off by one.
    mSceneSelect->AddItemLater(tr("No Scene"), false);
    FillSceneList(mSceneSelect);
    mSceneSelect->SetCurrentIndex(0);
    LayOut(styles, mSceneSelectComponent, tr("Scene"), mSceneSelect);
    connect(mSceneSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cSelMixPAFLComboForm::FormControlsChanged);
}

void cSelMixPAFLComboForm::CreateDrivers(const cTouchScreenServices& services, const QString& namePrefix)
{
    mTypeDriver = MakeListDriver(services, mTypeSelect, namePrefix, " Type Select Driver", 0);
    mSceneDriver = MakeListDriver(services, mSceneSelect, namePrefix, " Scene Select Driver", 1);
}

void cSelMixPAFLComboForm::Reset()
{
    mTypeSelect->SetCurrentIndex(ePAFLComboSelMixPAFL);
    mSceneSelect->SetCurrentIndex(0);
}

void cSelMixPAFLComboForm::SetSelectedComboType(ePAFLComboType type)
{
    mTypeSelect->SetCurrentIndex(int(type));
}

ePAFLComboType cSelMixPAFLComboForm::GetSelectedComboType() const
{
    return ePAFLComboType(mTypeSelect->CurrentIndex());
}

void cSelMixPAFLComboForm::SetSelectedScene(UWORD sceneNumber)
{
    // Scene 500 passes as 499 and selects row 500. Scene 0 wraps to 65535, and 501 gives 500; both
    // fail and select row 0. cNoScene ends at row 0 too, so a value from GetSelectedScene can be
    // passed back in.
    mSceneSelect->SetCurrentIndex(UWORD(sceneNumber - 1) < SelMixPAFLComboFormDetail::cScenes ? sceneNumber : 0);
}

UWORD cSelMixPAFLComboForm::GetSelectedScene() const
{
    const int row = mSceneSelect->CurrentIndex();
    // Row 12 returns 12; row 0, or a negative row when nothing is selected, returns 65535.
    return row >= 1 ? UWORD(row) : cNoScene;
}

void cSelMixPAFLComboForm::SelectedTypeChanged(int Row)
{
    // The specific signal goes out first, so a listener to the type can react before the general
    // change is handled.
    Q_EMIT PAFLComboTypeChanged(ePAFLComboType(Row));
    Q_EMIT FormControlsChanged();
}
