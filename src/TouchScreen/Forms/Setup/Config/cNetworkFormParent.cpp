/*
 * Hosts either live network forms or a placeholder, and swaps between them as the counter and
 * manager pair comes and goes. The swap covers the first form only; a second one, built by the
 * two-unit constructor, stays as created. Whichever child is absent is held as a null pointer,
 * which the swapping code and the popup forwarding both test. The help sub-key changes along with
 * the swap.
 */
#include "TouchScreen/Forms/Setup/Config/cNetworkFormParent.h"

#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "QtGUIComponents/Widgets/Texts/cTextDisplay.h"
#include "TouchScreen/Forms/Setup/Config/ConfigFormParts.h"
#include "TouchScreen/Forms/Setup/Config/cNetworkForm.h"
#include "ZEMQtGUIComponents/Highlights/BlockingWidget.h"
#include "ZEMQtGUIComponents/Styles/cZEMScreenScaling.h"

namespace NetworkFormParentDetail
{
// Between the two units' forms: the second unit's heading.
constexpr int cSecondUnitGap = 40;

void ScaleAll(QWidget* widget)
{
    cZEMScreenScaling::ScaleWidget(widget);
    cZEMScreenScaling::ScaleWidgetUIChildren(widget);
}
} // namespace NetworkFormParentDetail

using namespace NetworkFormParentDetail;

cNetworkFormParent::cNetworkFormParent(const iUIStyles& styles, cNetworkConnectionCounter* counter,
                                       cUINetworkSettingsManager* manager, bool showReset, QWidget* parent)
    : cFormBase(parent)
    , mStyles(styles)
{
    mHelpKey = QStringLiteral("Network");
    setObjectName(QStringLiteral("NetworkFormParent"));
    // Both members are still null here, so this builds whichever of the two forms the arguments
    // call for.
    SetNetworkObjects(counter, manager, showReset);
    new cPermissionBlockingWidget(this, this, eUserPermissionConfiguration);
}

cNetworkFormParent::cNetworkFormParent(const iUIStyles& styles, cNetworkConnectionCounter* counter1,
                                       cUINetworkSettingsManager* manager1, cNetworkConnectionCounter* counter2,
                                       cUINetworkSettingsManager* manager2, QString title, bool showReset,
                                       QWidget* parent)
    : cFormBase(parent)
    , mStyles(styles)
{
    mHelpKey = QStringLiteral("Network");
    setObjectName(QStringLiteral("NetworkFormParent"));
    // Half of a 1024-wide screen at the current scale: 512 at scale 1, which puts the name
    // keyboard at x 145 and the address keyboard at x 384.
    const int x = int(cScreenScaling::GetScalingFactor() * 1024 * 0.5);
    mFirstNetworkForm = new cNetworkForm(mStyles, this, counter1, manager1, showReset);
    mFirstNetworkForm->setObjectName(QStringLiteral("NetworkForm1"));
    mFirstNetworkForm->move(0, 0);
    mFirstNetworkForm->SetUnitNameKeyboardLocation(QPoint(x - 367, 65));
    mFirstNetworkForm->SetHostAddressKeyboardLocation(QPoint(x - 128, 108));
    mSecondNetworkForm = new cNetworkForm(mStyles, this, counter2, manager2, showReset);
    mSecondNetworkForm->setObjectName(QStringLiteral("NetworkForm2"));
    // Below the first, under its heading: neither covers the other's controls.
    mSecondNetworkForm->move(0, mFirstNetworkForm->height() + cSecondUnitGap);
    // Both keyboards sit 365 lower than the first unit's (430 against 65, 473 against 108), with
    // the same x.
    mSecondNetworkForm->SetUnitNameKeyboardLocation(QPoint(x - 367, 430));
    mSecondNetworkForm->SetHostAddressKeyboardLocation(QPoint(x - 128, 473));
    // As large as its two forms: the heading is centred on them.
    adjustSize();
    auto* heading = new cTextDisplay(title, ConfigFormParts::ValueFont(mStyles), this);
    heading->setObjectName(QStringLiteral("mSecondUnitTitle"));
    heading->SetAlignment(Qt::AlignCenter);
    // Starts 5 below the first form and ends 5 above the second, inside the gap of 40. At a width
    // of 800 it spans x 200 to 600.
    heading->setGeometry(width() / 2 - 200, mFirstNetworkForm->height() + cSecondUnitGap - 35, 400, 30);
    // The same right as the single unit's page: a user without it changes
    // neither unit (the administrator always has it).
    new cPermissionBlockingWidget(this, this, eUserPermissionConfiguration);
}

void cNetworkFormParent::SetNetworkObjects(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager,
                                           bool showReset)
{
    if (counter && manager)
    {
        ShowNetworkForm(counter, manager, showReset);
        return;
    }
    // Cleared after the delete because ActionPopupResult tests this pointer. Deleting null is
    // harmless, so a repeated call without a unit is fine.
    delete mFirstNetworkForm;
    mFirstNetworkForm = nullptr;
    mHelpSubKey = QStringLiteral("NetworkUnavailable");
    if (mUnavailableForm)
        return;
    // A placeholder already up is kept, so only the first loss of the pair gets here.
    mUnavailableForm = new cUnavailableNetworkForm(mStyles, this);
    mUnavailableForm->move(0, 0);
    mUnavailableForm->show();
    ScaleAll(mUnavailableForm);
}

void cNetworkFormParent::ShowConnectedLayout()
{
    // Goes past SetNetworkObjects, which would turn a null pair into the placeholder.
    ShowNetworkForm(nullptr, nullptr, true);
}

void cNetworkFormParent::ShowNetworkForm(cNetworkConnectionCounter* counter, cUINetworkSettingsManager* manager,
                                         bool showReset)
{
    // The old form goes even when the pair is unchanged, so the new one starts from what its
    // manager gives. Pointers obtained earlier from GetFirstNetworkForm dangle after this.
    delete mFirstNetworkForm;
    mFirstNetworkForm = new cNetworkForm(mStyles, this, counter, manager, showReset);
    mFirstNetworkForm->move(0, 0);
    ScaleAll(mFirstNetworkForm);
    // Shown also when the unit comes while the page is up.
    mFirstNetworkForm->show();
    mHelpSubKey = QStringLiteral("NetworkSettings");
    delete mUnavailableForm;
    // Without the reset, the next loss of the unit would take the early return in
    // SetNetworkObjects and show nothing.
    mUnavailableForm = nullptr;
}

void cNetworkFormParent::ActionPopupResult(cPopupMessage* popup, eMessageResult result)
{
    // The result goes to both forms, without checking here whose popup it is.
    if (mFirstNetworkForm)
        mFirstNetworkForm->ActionPopupResult(popup, result);
    if (mSecondNetworkForm)
        mSecondNetworkForm->ActionPopupResult(popup, result);
}
