/*
 * Builds the page, links its six layer buttons to the side's UI manager in both directions, and
 * shows whichever of two controller drawings matches the selected unit. A touch on a drawing
 * arrives as a control index, is joined with the current layer and passed to one of two popup
 * forms, which is loaded first and displayed second. The page's own state is the zero-based
 * current layer and the unit type. Popup answers come back through the page and are handed to the
 * form that owns the popup.
 */
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrCustomiseForm.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchWidget.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrAdvancedSetupWidget.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrContinuousControllerAdvancedSetupForm.h"
#include "TouchScreen/Forms/Setup/IPControllerAdvanced/cIPCtlrSoftKeyAdvancedSetupForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/IPControllers/cIPCtlrUIManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"
#include "ZEMQtGUIComponents/Controls/cSwitchWidgetStyleAndFonts.h"
#include "ZEMQtGUIComponents/Styles/cTouchScreenFontManager.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace IPCtlrCustomiseFormDetail
{
// Must equal the size of mButtons in the header, because the slots use it as the bound before they
// index that array.
constexpr int cLayers = 6;

// For widgets created after the constructor's scaling calls, which need a geometry that is scaled
// already. Fractions are cut off: at a factor of 1.5, x = 139 gives 208 and w = 480 gives 720.
QRect Scaled(int x, int y, int w, int h)
{
    const double s = cScreenScaling::GetScalingFactor();
    return QRect(int(x * s), int(y * s), int(w * s), int(h * s));
}
} // namespace IPCtlrCustomiseFormDetail

cIPCtlrCustomiseForm::cIPCtlrCustomiseForm(const cTouchScreenServices& services, bool dedodUri, QWidget* parent)
    : cFormBase(parent)
    , mServices(services)
    , mDedodUri(dedodUri)
    , mUIManager(nullptr)
    , mStatusManager(nullptr)
{
    using namespace IPCtlrCustomiseFormDetail;
    setObjectName(QStringLiteral("IPCtlrCustomiseForm"));
    mHelpKey = QStringLiteral("IPCtrlrAdvanced");
    // Without this service both managers stay null, so later uses of mUIManager in this class test
    // it or fall back to a default.
    if (iUIIPControllers* ipControllers = mServices.GetIPControllers())
    {
        mUIManager =
            dedodUri ? ipControllers->GetIPCtlrDedodUriUIManager() : ipControllers->GetIPCtlrSurfaceUIManager();
        mStatusManager =
            dedodUri ? ipControllers->GetIPCtlrDedodUriStatusManager() : ipControllers->GetIPCtlrSurfaceStatusManager();
    }
    // The fixed layout has to exist before the two scaling calls. The drawings come after them and
    // take their geometry from Scaled instead.
    CreateUI();
    cZEMScreenScaling::ScaleWidget(this);
    cZEMScreenScaling::ScaleWidgetUIChildren(this);

    mLumbraSetupWidget = new cIPCtlrAdvancedSetupWidget(mServices, mUIManager, eIPControllerLumbra, this);
    mLumbraSetupWidget->setGeometry(Scaled(139, 73, 480, 400));
    mFennixSetupWidget = new cIPCtlrAdvancedSetupWidget(mServices, mUIManager, eIPControllerFennix, this);
    mFennixSetupWidget->setGeometry(Scaled(84, 68, 590, 410));
    // The same value SelectedUnitChangedSlot falls back to without a manager. Its call below
    // therefore returns at once when there is no manager, and otherwise acts when the manager's
    // type differs from it.
    mUnitType = 2;
    mCurrentLayer = mUIManager ? mUIManager->GetUILayer() : UBYTE(0);
    ConnectSignals();

    mSoftKeyForm = new cIPCtlrSoftKeyAdvancedSetupForm(mServices, this, dedodUri, this);
    mSoftKeyForm->hide();
    mCCForm = new cIPCtlrContinuousControllerAdvancedSetupForm(mServices, this, dedodUri, this);
    mCCForm->hide();

    // The manager's signals report only later changes, so the starting state is fetched by calling
    // the slots directly. Without a manager just the first layer button is enabled.
    SelectedUnitChangedSlot();
    NumberOfLayersUpdatedSlot(mUIManager ? mUIManager->GetNumberOfLayers() : UBYTE(1));
}

cIPCtlrCustomiseForm::~cIPCtlrCustomiseForm() = default;

// All positions here are unscaled design units; the constructor scales the finished layout.
void cIPCtlrCustomiseForm::CreateUI()
{
    using namespace IPCtlrCustomiseFormDetail;
    resize(798, 518);
    mBackgroundFrame = new QWidget(this);
    mBackgroundFrame->setObjectName(QStringLiteral("mBackgroundFrame"));
    mBackgroundFrame->setGeometry(7, 7, 758, 488);
    mMainFrame = new QWidget(this);
    mMainFrame->setObjectName(QStringLiteral("mMainFrame"));
    mMainFrame->setGeometry(10, 10, 758, 488);
    mInstructionsLabel = new cTextDisplay(mMainFrame);
    mInstructionsLabel->setObjectName(QStringLiteral("mInstructionsLabel"));
    mInstructionsLabel->setGeometry(80, 35, 600, 20);
    auto* buttons = new QWidget(mMainFrame);
    buttons->setObjectName(QStringLiteral("widget"));
    buttons->setGeometry(670, 160, 70, 231);
    auto* column = new QVBoxLayout(buttons);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(7);
    column->setContentsMargins(5, 0, 5, 0);

    // The maker may be empty, and then mMainBackgroundForm stays null. The managers handed to it
    // can be null too.
    if (const cTouchScreenServices::tIPCtlrTitlePanelMaker& maker = mServices.GetIPCtlrTitlePanelMaker())
        mMainBackgroundForm = maker(mUIManager, mStatusManager, mBackgroundFrame);

    mInstructionsLabel->SetFontStyle(
        mServices.GetStyles().TouchScreenFonts()->Style(cTouchScreenFontManager::STYLE_LIST_NORMAL));
    mInstructionsLabel->SetText(QCoreApplication::translate(
        "cIPCtlrCustomiseForm", "Touch strip header to expand, or touch any control to modify its current setting"));
    mInstructionsLabel->SetAlignment(Qt::AlignHCenter | Qt::AlignVCenter);

    // Buttons join the group in layer order, so that one zero-based index means the same layer in
    // mButtons, in the group and in the manager. The labels count from one: index 0 reads "1".
    mLayerButtons = new cRadioButtonContainer(this);
    for (int i = 0; i < cLayers; ++i)
    {
        auto* button = new cSwitchWidget(buttons);
        button->setObjectName(QStringLiteral("mLayer%1Button").arg(i + 1));
        button->setMinimumSize(60, 30);
        column->addWidget(button);
        SetSwitchWidgetStyleAndFonts(button, QStringLiteral("LATCHING_GREY_GREEN"));
        const QString label =
            QCoreApplication::translate("cIPCtlrCustomiseForm", QByteArray::number(i + 1).constData(), "Layer label");
        button->SetLabelText(label, label);
        mButtons[std::size_t(i)] = button;
        mLayerButtons->AddButton(button);
    }
}

void cIPCtlrCustomiseForm::ConnectSignals()
{
    connect(mLayerButtons, QOverload<UBYTE>::of(&cRadioButtonContainer::SelectedButtonChanged), this,
            &cIPCtlrCustomiseForm::LayerButtonPressed);
    if (mUIManager)
    {
        connect(mUIManager, &cIPCtlrUIManager::NumberOfLayersUpdated, this,
                &cIPCtlrCustomiseForm::NumberOfLayersUpdatedSlot);
        connect(mUIManager, &cIPCtlrUIManager::UILayerChanged, this, &cIPCtlrCustomiseForm::UILayerChangedSlot);
        connect(mUIManager, &cIPCtlrUIManager::SelectedUnitChanged, this,
                &cIPCtlrCustomiseForm::SelectedUnitChangedSlot);
    }
    // Both drawings stay connected for the life of the page. SelectedUnitChangedSlot decides which
    // one is shown and listens.
    for (cIPCtlrAdvancedSetupWidget* drawing : {mLumbraSetupWidget, mFennixSetupWidget})
    {
        connect(drawing, &cIPCtlrAdvancedSetupWidget::SwitchWidgetPressed, this,
                &cIPCtlrCustomiseForm::SwitchWidgetPressedSlot);
        connect(drawing, &cIPCtlrAdvancedSetupWidget::ContinuousControllerWidgetPressed, this,
                &cIPCtlrCustomiseForm::ContinuousControllerWidgetPressedSlot);
    }
}

// Switches drawings only when the type really changes. The outgoing drawing stops listening before
// the new one starts, and an unknown type leaves both hidden.
void cIPCtlrCustomiseForm::SelectedUnitChangedSlot()
{
    const int type = mUIManager ? int(mUIManager->GetCurrentType()) : 2;
    if (type == mUnitType)
        return;
    mUnitType = type;
    mLumbraSetupWidget->hide();
    mFennixSetupWidget->hide();
    if (type == eIPControllerFennix)
    {
        mLumbraSetupWidget->ListenToSignals(false);
        mFennixSetupWidget->ListenToSignals(true);
        mFennixSetupWidget->show();
    }
    else if (type == eIPControllerLumbra)
    {
        mFennixSetupWidget->ListenToSignals(false);
        mLumbraSetupWidget->ListenToSignals(true);
        mLumbraSetupWidget->show();
    }
    else
        KV_ERR("Invalid Manager type");
}

// A count of 3 enables the buttons at indexes 0 to 2 and disables the rest. A count above 6 is
// refused as a whole and leaves the buttons as they were.
void cIPCtlrCustomiseForm::NumberOfLayersUpdatedSlot(UBYTE count)
{
    if (count > IPCtlrCustomiseFormDetail::cLayers)
    {
        KV_ERR("NumLayers %d out of range", int(count));
        return;
    }
    for (int i = 0; i < IPCtlrCustomiseFormDetail::cLayers; ++i)
        mButtons[std::size_t(i)]->setEnabled(i < int(count));
}

// Handles a layer chosen on the page. The group and the manager are each set only where they
// differ, so that a change reported back by either does not go round again.
void cIPCtlrCustomiseForm::LayerButtonPressed(UBYTE index)
{
    if (index >= IPCtlrCustomiseFormDetail::cLayers)
        return;
    if (mLayerButtons->GetSelectedIndex() != index)
        mLayerButtons->SetSelectedButton(mButtons[index]);
    if (mUIManager && mUIManager->GetUILayer() != index)
        mUIManager->UILayerChange(index);
    mCurrentLayer = index;
}

// Handles a layer reported by the manager. The button is compared as well as the index, so that a
// matching index without the matching button selected is still corrected.
void cIPCtlrCustomiseForm::UILayerChangedSlot(UBYTE layer)
{
    if (layer >= IPCtlrCustomiseFormDetail::cLayers)
        return;
    if (mLayerButtons->GetSelectedIndex() != layer || mLayerButtons->GetSelectedButton() != mButtons[layer])
        mLayerButtons->SetSelectedButton(mButtons[layer]);
    // The radio group reports only a change of its selection.
    mCurrentLayer = layer;
}

// Loading comes before Display, because the form's dirty tracking is off until it is shown. The
// layer is the one current at the time of the touch.
void cIPCtlrCustomiseForm::SwitchWidgetPressedSlot(int index)
{
    mSoftKeyForm->SwitchWidgetPressed(mCurrentLayer, UWORD(index));
    mSoftKeyForm->Display();
}

void cIPCtlrCustomiseForm::ContinuousControllerWidgetPressedSlot(int index)
{
    mCCForm->ContinuousControllerWidgetPressed(mCurrentLayer, UWORD(index));
    mCCForm->Display();
}

// Finds the owning form by comparing popup pointers. Null is turned away first, since a form
// without popups holds null pointers that would otherwise match.
void cIPCtlrCustomiseForm::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    if (!popup)
        return;
    if (popup == mSoftKeyForm->GetUnsavedPopup() || popup == mSoftKeyForm->GetInvalidUnsavedPopup())
        mSoftKeyForm->ActionPopupResult(popup, result);
    else if (popup == mCCForm->GetUnsavedPopup() || popup == mCCForm->GetInvalidUnsavedPopup())
        mCCForm->ActionPopupResult(popup, result);
}
