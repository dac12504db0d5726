/*
 * Lets the user choose a scene function and, for a recall, the scene. The function list holds just
 * the modes passed to the constructor, so its row is an index into mAllowedModes and not the
 * mode's own value; SetMode, GetMode and ModeChanged translate between the two. A mode change
 * first shows or hides the controls that belong to it and then emits FormControlsChanged. The mode
 * and the Auto Increment state live in the widgets themselves, while the scene number is kept in
 * mSelectedPatch.
 */
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/cSceneControlForm.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Lists/cListSelectionWidget.h"
#include "QtGUIComponents/Widgets/Texts/cLabeledComponent.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/Control/SoftkeySetupForm/SoftkeySubFormParts.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"

#include <QCoreApplication>

using namespace SoftkeySubFormParts;

namespace SceneControlFormDetail
{
// Indexed by the mode's enum value, so the order must match eSceneControlFormControlMode:
// SCENE_CONTROL_NEXT is 5 and finds "Next". The context string must be the one CreateUI passes to
// translate.
const char* const SCENE_CONTROL_MODE_NAMES[] = {
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Specific Scene Recall"),
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Go"),
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Store"),
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "New"),
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Update"),
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Next"),
    QT_TRANSLATE_NOOP("Scene NextGoPrevious Modes", "Previous"),
};
const QList<eSceneControlFormControlMode> cAllModes = {SCENE_CONTROL_SPECIFIC_SCENE_RECALL,
                                                       SCENE_CONTROL_GO,
                                                       SCENE_CONTROL_STORE,
                                                       SCENE_CONTROL_NEW,
                                                       SCENE_CONTROL_UPDATE,
                                                       SCENE_CONTROL_NEXT,
                                                       SCENE_CONTROL_PREVIOUS};
} // namespace SceneControlFormDetail

// Copies a list defined earlier in this same file. Initialisation within one file follows the
// order of definition, so cAllModes must stay above these copies or they would be taken from a
// list not yet built.
const QList<eSceneControlFormControlMode> cSceneControlForm::SURFACE_SCENE_CONTROL_MODES =
    SceneControlFormDetail::cAllModes;
const QList<eSceneControlFormControlMode> cSceneControlForm::DEDODURI_SCENE_CONTROL_MODES =
    SceneControlFormDetail::cAllModes;
const QList<eSceneControlFormControlMode> cSceneControlForm::RECALL_ONLY_SCENE_CONTROL_MODES = {
    SCENE_CONTROL_SPECIFIC_SCENE_RECALL};

// The start values are set before ConnectSignalSlots, so ModeChanged does not run for them.
// SetMode therefore has to apply the visibility itself instead of leaving that to the slot.
cSceneControlForm::cSceneControlForm(const cTouchScreenServices& services, cFormBase* owner, const QString& namePrefix,
                                     QList<eSceneControlFormControlMode> allowedModes, QWidget* parent)
    : QWidget(parent)
    , mOwner(owner)
    , mAllowedModes(std::move(allowedModes))
{
    setObjectName(QStringLiteral("cSceneControlForm"));
    resize(251, 125);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(QString());
    CreateUI(services.GetStyles());
    CreateDrivers(services, namePrefix);
    SetMode(SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
    mAndNextButton->SetState(0);
    mSelectedPatch = 1;
    mPatchSelect->SetCurrentIndex(0);
    ConnectSignalSlots();
}

cSceneControlForm::~cSceneControlForm() = default;

void cSceneControlForm::CreateUI(const iUIStyles& styles)
{
    mModeComponent = new cLabeledComponent(this);
    mModeComponent->setObjectName(QStringLiteral("mModeComponent"));
    mModeComponent->setGeometry(15, 0, 220, 57);
    mModeSelect = new cListSelectionWidget(mModeComponent);
    mModeSelect->setObjectName(QStringLiteral("mModeSelect"));
    InitList(styles, mModeSelect, mOwner);
    // Rows are added in the order of mAllowedModes, which is what lets a row number serve as an
    // index into that list.
    for (eSceneControlFormControlMode mode : mAllowedModes)
        mModeSelect->AddItemLater(QCoreApplication::translate("Scene NextGoPrevious Modes",
                                                              SceneControlFormDetail::SCENE_CONTROL_MODE_NAMES[mode]),
                                  false);
    mModeSelect->UpdateList();
    mModeSelect->SetCurrentIndex(0);
    LayOut(styles, mModeComponent, tr("Scene Function"), mModeSelect);

    mAndNextButton = new cSwitchWidget(this);
    mAndNextButton->setObjectName(QStringLiteral("mAndNextButton"));
    // The button lies over the area of the scene label and list placed below. They can share it
    // because ApplyVisibility shows the button for Go alone and the scene controls for the recall
    // alone.
    mAndNextButton->setGeometry(50, 76, 150, 30);
    SetSwitchWidgetStyleAndFonts(mAndNextButton, QStringLiteral("LATCHING_GREY_GREEN"));
    mAndNextButton->SetLabelText(tr("Auto Increment"));

    mPatchLabel = new cTextDisplay(Common("Scene", "Button label"), LabelFont(styles), this);
    mPatchLabel->setObjectName(QStringLiteral("mPatchLabel"));
    mPatchLabel->setGeometry(0, 68, 250, 22);
    mPatchSelect = new cListSelectionWidget(this);
    mPatchSelect->setObjectName(QStringLiteral("mPatchSelect"));
    mPatchSelect->setGeometry(0, 90, 250, 35);
    InitList(styles, mPatchSelect, mOwner);
    FillSceneList(mPatchSelect);
}

void cSceneControlForm::CreateDrivers(const cTouchScreenServices& services, const QString& namePrefix)
{
    mModeDriver = MakeListDriver(services, mModeSelect, namePrefix, " Scene Button Type Driver", 0);
    mPatchDriver = MakeListDriver(services, mPatchSelect, namePrefix, " Scene Select Driver", 1);
}

void cSceneControlForm::ConnectSignalSlots()
{
    connect(mPatchSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cSceneControlForm::SelectedPatchChanged);
    mPatchSelect->SetCurrentIndex(0);
    connect(mModeSelect, &cListSelectionWidget::CurrentIndexChanged, this, &cSceneControlForm::ModeChanged);
    // Joined signal to signal: the button's state is read on demand by GetAndNext, so there is
    // nothing to store here.
    connect(mAndNextButton, &cSwitchWidget::StateChangedSignal, this, &cSceneControlForm::FormControlsChanged);
}

void cSceneControlForm::ApplyVisibility(eSceneControlFormControlMode mode)
{
    mAndNextButton->setVisible(mode == SCENE_CONTROL_GO);
    const bool recall = mode == SCENE_CONTROL_SPECIFIC_SCENE_RECALL;
    mPatchLabel->setVisible(recall);
    mPatchSelect->setVisible(recall);
}

void cSceneControlForm::Reset()
{
    SetMode(SCENE_CONTROL_SPECIFIC_SCENE_RECALL);
    mAndNextButton->SetState(0);
    mSelectedPatch = 1;
    mPatchSelect->SetCurrentIndex(0);
}

void cSceneControlForm::SetMode(eSceneControlFormControlMode mode)
{
    // The row depends on the allowed list. With all seven modes Go is at row 1; with the
    // recall-only list indexOf gives -1 and the call ends after the trace.
    const int row = mAllowedModes.indexOf(mode);
    if (row < 0)
    {
        KV_ERR("Mode %d not available for this device", int(mode));
        return;
    }
    mModeSelect->SetCurrentIndex(row);
    ApplyVisibility(mode);
}

eSceneControlFormControlMode cSceneControlForm::GetMode() const
{
    const int row = mModeSelect->CurrentIndex();
    // A row outside the list, such as -1 for no selection, reads as a specific scene recall, so
    // callers get a usable mode in that case too.
    return row >= 0 && row < mAllowedModes.size() ? mAllowedModes[row] : SCENE_CONTROL_SPECIFIC_SCENE_RECALL;
}

void cSceneControlForm::SetAndNext(bool andNext)
{
    mAndNextButton->SetState(andNext ? 1 : 0);
}

bool cSceneControlForm::GetAndNext() const
{
    return mAndNextButton->mCurrentState != 0;
}

void cSceneControlForm::SetSelectedPatch(UWORD sceneNumber)
{
    // Scene 0 wraps to 65535 and fails the same test that stops 501, so no separate check for zero
    // is needed.
    if (UWORD(sceneNumber - 1) >= cNumberOfScenes)
    {
        KV_ERR("Patch Number %d not in range %d to %d", int(sceneNumber), 1, int(cNumberOfScenes));
        return;
    }
    mSelectedPatch = sceneNumber;
    mPatchSelect->SetCurrentIndex(sceneNumber - 1);
}

void cSceneControlForm::ModeChanged(int Row)
{
    if (Row < 0 || Row >= mAllowedModes.size())
        return;
    // The visibility is brought up to date before the signal, so a listener finds the form already
    // in its new mode.
    ApplyVisibility(mAllowedModes[Row]);
    Q_EMIT FormControlsChanged();
}

void cSceneControlForm::SelectedPatchChanged()
{
    mSelectedPatch = UWORD(mPatchSelect->CurrentIndex() + 1);
    Q_EMIT FormControlsChanged();
}
