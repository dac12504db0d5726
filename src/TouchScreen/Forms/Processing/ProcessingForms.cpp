#include "TouchScreen/Forms/Processing/ProcessingForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/cProcessingForm.h"
#include "TouchScreen/Forms/Processing/cProcessingPages.h"
#include "TouchScreen/Forms/Processing/Compressor/cCompressorForm.h"
#include "TouchScreen/Forms/Processing/Gate/cGateForm.h"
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
    // The gate and compressor tabs, with the services of the processing form.
    ProcessingPages::SetMaker(ProcessingPages::ePageGate, [](const ProcessingPages::sRequest& request) -> cFormBase* {
        return new cGateForm(request.mParent, cUIServices::Of(&request.mForm));
    });
    ProcessingPages::SetMaker(ProcessingPages::ePageComp, [](const ProcessingPages::sRequest& request) -> cFormBase* {
        return new cCompressorForm(request.mParent, cUIServices::Of(&request.mForm));
    });
}
