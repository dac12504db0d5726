/*
 * Adds one entry to the touch screen's form table: asked for the parent metering form by name, it
 * makes a new one from the request's services and parent.
 */
#include "TouchScreen/Forms/Metering/MeteringForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Metering/cParentMeteringForm.h"

void RegisterMeteringForms(cTouchScreenForms& forms)
{
    forms.Add(QString::fromLatin1(ShellForms::cParentMeteringForm), [](const cTouchScreenForms::sRequest& request) {
        // The screen carries the services itself from the start.
        return new cParentMeteringForm(request.mServices, request.mParent);
    });
}
