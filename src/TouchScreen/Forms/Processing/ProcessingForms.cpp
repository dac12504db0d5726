#include "TouchScreen/Forms/Processing/ProcessingForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/cProcessingForm.h"
// inserts: the insert, delay, FX unit and MIDI strip pages.
#include "TouchScreen/Forms/Processing/Inserts/InsertsPages.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

void RegisterProcessingForms(cTouchScreenForms& forms)
{
    forms.Add(QString::fromLatin1(ShellForms::cProcessingForm), [](const cTouchScreenForms::sRequest& request) {
        const auto type = eTouchScreenType(
            request.mArguments.value(QString::fromLatin1(ShellForms::cTypeArgument), int(TOUCH_SCREEN_TYPE_PROCESSING))
                .toInt());
        auto* form = new cProcessingForm(type, request.mParent);
        cUIServices::Attach(form, &request.mServices);
        return form;
    });
    // inserts: the insert, delay, FX unit and MIDI strip pages.
    RegisterInsertsPages();
}
