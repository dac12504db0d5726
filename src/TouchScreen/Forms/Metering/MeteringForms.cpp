#include "TouchScreen/Forms/Metering/MeteringForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Metering/cParentMeteringForm.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

void RegisterMeteringForms(cTouchScreenForms& forms)
{
    forms.Add(QString::fromLatin1(ShellForms::cParentMeteringForm), [](const cTouchScreenForms::sRequest& request) {
        // The services first: the views built with the screen find the
        // surface's prefix and the user's permissions through them.
        auto* form = new cParentMeteringForm(request.mServices, request.mParent);
        cUIServices::Attach(form, &request.mServices);
        return form;
    });
}
