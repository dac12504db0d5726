/*
 * Registers one factory with the form table, which builds an east zone form for the screen type
 * carried in the request.
 */
#include "TouchScreen/Forms/East/EastForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/East/cEastComponentForm.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

void RegisterEastForms(cTouchScreenForms& forms)
{
    forms.Add(QString::fromLatin1(ShellForms::cEastComponentForm), [](const cTouchScreenForms::sRequest& request) {
        // A request without the type argument gets the processing screen; an argument that toInt
        // cannot convert counts as type 0.
        const auto type = eTouchScreenType(
            request.mArguments.value(QString::fromLatin1(ShellForms::cTypeArgument), int(TOUCH_SCREEN_TYPE_PROCESSING))
                .toInt());
        auto* form = new cEastComponentForm(request.mServices, type, request.mParent);
        cUIServices::Attach(form, &request.mServices);
        return form;
    });
}
