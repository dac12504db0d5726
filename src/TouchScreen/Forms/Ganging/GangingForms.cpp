/*
 * Registers a factory under the ganging screen's name: a request makes a new form with the
 * requested parent, then attaches the request's services to it before handing it back.
 */
#include "TouchScreen/Forms/Ganging/GangingForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Ganging/cGangingForm.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

void RegisterGangingForms(cTouchScreenForms& forms)
{
    forms.Add(QString::fromLatin1(ShellForms::cGangingForm), [](const cTouchScreenForms::sRequest& request) {
        auto* form = new cGangingForm(request.mParent, request.mServices);
        cUIServices::Attach(form, &request.mServices);
        return form;
    });
}
