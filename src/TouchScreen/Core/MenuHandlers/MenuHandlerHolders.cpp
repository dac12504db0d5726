/*
 * Makes forms by name and wraps them in scaled, named holders for the menu handlers. BuildHolder
 * scales the design size and passes on to MakeHolderWithForm, which creates the holder first and
 * the form inside it. Adopting can be put off and done later through AdoptIfNeeded, which is how a
 * screen is built in steps. No state is kept here.
 */
#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"

#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Bases/cScreenScaling.h"
#include "TouchScreen/Core/Dialog/cScreensAhead.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "ZEMQtGUIComponents/Forms/FormBase.h"
#include "ZEMQtGUIComponents/Forms/FormHolder.h"

namespace MenuHandlerHolders
{
// At a factor of 1.5, 112 x 541 becomes 168 x 812, as 811.5 rounds away from zero.
QSize Scaled(int width, int height)
{
    const double factor = cScreenScaling::GetScalingFactor();
    return QSize(RoundHalfAwayFromZero(width * factor), RoundHalfAwayFromZero(height * factor));
}

cFormBase* MakeForm(const cTouchScreenForms* forms, const char* formName, const QVariantHash& arguments,
                    QWidget* parent)
{
    const QString name = QString::fromLatin1(formName);
    if (!forms || !forms->Has(name))
    {
        KV_DIAG("No form \"%s\" to show: its screen stays empty", formName);
        return nullptr;
    }
    return forms->Make(name, parent, arguments);
}

cFormHolder* MakeHolder(eTouchScreenType type, cFormBase* form, QSize size, const char* holderName)
{
    auto* holder = new cFormHolder(type, form, size);
    holder->Resize(size);
    holder->setObjectName(QString::fromLatin1(holderName));
    return holder;
}

cFormHolder* MakeHolderWithForm(eTouchScreenType type, const cTouchScreenForms* forms, const char* formName,
                                const QVariantHash& arguments, QSize size, const char* holderName, cFormBase** form,
                                bool adopt)
{
    // The holder starts without a form because it has to exist as the form's parent before the
    // form is made.
    cFormHolder* holder = MakeHolder(type, nullptr, size, holderName);
    cFormBase* made = MakeForm(forms, formName, arguments, holder);
    if (adopt)
        holder->AdoptForm(made);
    // Written even when no form was made, so the caller's pointer becomes null and not stale.
    if (form)
        *form = made;
    return holder;
}

// Can be called repeatedly: a form already adopted gives false, as does a null one. BuildAheadStep
// relies on that false to move on to its last step.
bool AdoptIfNeeded(cFormHolder* holder, cFormBase* form)
{
    // A form made in parts ahead is whole before its holder is used.
    cScreensAhead::FinishInside(holder);
    if (!holder || !form || holder->GetForm() == form)
        return false;
    holder->AdoptForm(form);
    return true;
}

cFormHolder* BuildHolder(eTouchScreenType type, const cTouchScreenForms* forms, const char* formName,
                         const QVariantHash& arguments, QSize designSize, const char* holderName, cFormBase** form)
{
    return MakeHolderWithForm(type, forms, formName, arguments, Scaled(designSize.width(), designSize.height()),
                              holderName, form);
}

QVariantHash TypeArgument(eTouchScreenType type)
{
    return {{QString::fromLatin1(ShellForms::cTypeArgument), int(type)}};
}

void PassScreenState(cFormBase* form, eScreenState state)
{
    // A form without the interface, or no form at all, gives null here and the state is dropped.
    if (iScreenStateForm* screens = As<iScreenStateForm>(form))
        screens->SetScreenState(state);
}
}
