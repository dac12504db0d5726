/*
 * Offers the scene list and keeps the chosen scene as a number from 1, one more than the list row.
 * A choice in the list goes through SelectedPatchChanged, which updates mSelectedPatch and then
 * emits FormControlsChanged; a host reads the field directly.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cPatchSelectForm.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"

using namespace SoftkeySubFormParts;

cPatchSelectForm::cPatchSelectForm(const cTouchScreenServices& services, QString namePrefix, cFormBase* owner,
                                   QWidget* parent)
    : QWidget(parent)
    , mOwner(owner)
{
    setObjectName(QStringLiteral("cPatchSelectForm"));
    resize(251, 58);
    CreateUI(services.GetStyles());
    CreateDrivers(services, namePrefix);
    ConnectSignalSlots();
}

cPatchSelectForm::~cPatchSelectForm() = default;

void cPatchSelectForm::CreateUI(const iUIStyles& styles)
{
    mPatchLabel = new cTextDisplay(Common("Scene", "Button label"), LabelFont(styles), this);
    mPatchLabel->setObjectName(QStringLiteral("mPatchLabel"));
    mPatchLabel->setGeometry(0, 0, 250, 22);
    mPatchSelect = new cListSelectionWidget(this);
    mPatchSelect->setObjectName(QStringLiteral("mPatchSelect"));
    mPatchSelect->setGeometry(0, 22, 250, 35);
    InitList(styles, mPatchSelect, mOwner);
    FillSceneList(mPatchSelect);
}

void cPatchSelectForm::CreateDrivers(const cTouchScreenServices& services, const QString& namePrefix)
{
    mPatchDriver = MakeListDriver(services, mPatchSelect, namePrefix, " Scene Select Driver", 1);
}

void cPatchSelectForm::ConnectSignalSlots()
{
    connect(mPatchSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cPatchSelectForm::SelectedPatchChanged);
    // This runs inside the constructor, before a host can have connected to FormControlsChanged,
    // so a report caused by it reaches just this form's own slot.
    mPatchSelect->SetCurrentIndex(0);
}

void cPatchSelectForm::Reset()
{
    mSelectedPatch = 1;
    mPatchSelect->SetCurrentIndex(0);
}

void cPatchSelectForm::SetSelectedPatch(UWORD sceneNumber)
{
    // One unsigned test covers both ends. Scene 0 becomes 65535 and is refused, 500 becomes 499
    // and passes, 501 becomes 500 and is refused.
    if (UWORD(sceneNumber - 1) >= cNumberOfScenes)
    {
        KV_ERR("Patch Number %d not in range %d to %d", int(sceneNumber), 1, int(cNumberOfScenes));
        return;
    }
    // Stored before the list moves, so that the slot, if the list reports the change, writes the
    // same number again.
    mSelectedPatch = sceneNumber;
    mPatchSelect->SetCurrentIndex(sceneNumber - 1);
}

void cPatchSelectForm::SelectedPatchChanged()
{
    mSelectedPatch = UWORD(mPatchSelect->CurrentIndex() + 1);
    Q_EMIT FormControlsChanged();
}
