#include "TouchScreen/Forms/FXForm/FXFormForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/FXForm/cFXForm.h"
#include "TouchScreen/Forms/FXForm/cFXRackFormsMaker.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

void SetFXRackForms(iFXRackForms* forms)
{
    cFXForm::SetDefaultForms(forms);
}

void RegisterFXFormForms(cTouchScreenForms& forms)
{
    // The program's pages show the touch screen's own FX forms unless
    // another maker was set.
    static cFXRackFormsMaker touchScreenForms;
    if (!cFXForm::DefaultForms())
        cFXForm::SetDefaultForms(&touchScreenForms);
    forms.Add(QString::fromLatin1(ShellForms::cFXForm), [](const cTouchScreenForms::sRequest& request) {
        // The page's network objects and links find the services through it.
        auto* form = new cFXForm(nullptr, cFXForm::DefaultForms());
        cUIServices::Attach(form, &request.mServices);
        return form;
    });
}
