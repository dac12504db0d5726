/*
 * Joins one page of input delay editors to an options popup. The page is built first, since the
 * popup's units form is registered with it; from then on, the units form's signals arrive at this
 * form's slots, which pass them to the page. Configuration changes take a shorter way, from the
 * channel signals straight to the page.
 */
#include "TouchScreen/Forms/Processing/Delays/cInputDelayForm.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/ContextMenu/cFormContextMenu.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Delays/DelayOptionsPopup.h"
#include "TouchScreen/Forms/Processing/Delays/cChannelDelayForm.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

cInputDelayForm::cInputDelayForm(const cTouchScreenServices& services, QWidget* Parent)
    : cFormBase(Parent)
{
    const double s = cScreenScaling::GetScalingFactor();
    // The conversion cuts the fraction: at a factor of 1.333, 399.9 becomes 399.
    mOptionsPopupSize[0] = UWORD(300 * s);
    mOptionsPopupSize[1] = UWORD(300 * s);
    mHelpKey = QStringLiteral("Delay");
    setObjectName(QStringLiteral("InputDelayForm"));
    setFixedSize(int(790 * s), int(560 * s));

    mChannelDelayForm = new cChannelDelayForm(services, QRect(0, 0, width(), height()), {eChannelStripInput}, this);
    mChannelDelayForm->setObjectName(QStringLiteral("DelayForm"));
    AddChildForm(mChannelDelayForm);
    // Without a channel manager the page is still built, but no configuration change reaches it.
    if (iUIChannels* channels = services.GetChannels())
        connect(channels->ChannelSignals(), &cUIChannelSignals::InputConfigurationChanged, mChannelDelayForm,
                &cChannelDelayForm::ConfigurationChanged);
    // Must follow the creation of the page, which this call uses without a null check.
    CreateSetupMenuPopup(services);
}

cInputDelayForm::~cInputDelayForm() = default;

void cInputDelayForm::CreateSetupMenuPopup(const cTouchScreenServices& services)
{
    const DelayOptionsPopup::sPopup popup = DelayOptionsPopup::Make(
        services, this, QSize(mOptionsPopupSize[0], mOptionsPopupSize[1]), tr("Input Delay Options"),
        QStringLiteral("InputDelayOptions"), cDelayUnitsForm::INPUT_DELAYS, eUserPermissionInputDelay);
    mOptionsPopup = popup.mMenu;
    mUnitsForm = popup.mUnits;
    SetContextMenu(mOptionsPopup);
    // The units form is constructed on the menu's panel, yet it is registered as a child form of
    // the page, not of this form.
    mChannelDelayForm->AddChildForm(mUnitsForm);
    connect(mUnitsForm, &cDelayUnitsForm::DelayUnitsChanged, this, &cInputDelayForm::DelayUnitsChanged);
    connect(mUnitsForm, &cDelayUnitsForm::TemperatureChanged, this, &cInputDelayForm::SetTemperature);
}

void cInputDelayForm::DelayUnitsChanged(UBYTE Index)
{
    mChannelDelayForm->DelayUnitsChanged(Index);
}

void cInputDelayForm::SetTemperature(float Temperature)
{
    mChannelDelayForm->SetTemperature(Temperature);
}
