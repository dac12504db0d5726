#include "TouchScreen/Forms/FXForm/FXFormForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/FXForm/cFXForm.h"
#include "TouchScreen/Forms/FXForm/cFXRackFormsMaker.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

void RegisterFXFormForms(cTouchScreenForms& forms)
{
    // The program's pages show the touch screen's own FX forms.
    static cFXRackFormsMaker touchScreenForms;
    forms.Add(QString::fromLatin1(ShellForms::cFXForm), [](const cTouchScreenForms::sRequest& request) {
        // The page's network objects and links find the services through it.
        auto* form = new cFXForm(request.mServices, request.mParent, &touchScreenForms);
        cUIServices::Attach(form, &request.mServices);
        return form;
    });
}
