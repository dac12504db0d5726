#include "TouchScreen/Forms/Processing/ProcessingForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/PEQ/cParametricForm.h"
#include "TouchScreen/Forms/Processing/Preamp/cPreampForm.h"
#include "TouchScreen/Forms/Processing/cProcessingForm.h"
#include "TouchScreen/Forms/Processing/cProcessingPages.h"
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

    // The input's Preamp and the mix's Ext In tab.
    ProcessingPages::SetMaker(ProcessingPages::ePagePreamp, [](const ProcessingPages::sRequest& request) {
        return new cPreampForm(request.mParent, cUIServices::Of(&request.mForm));
    });
    // The PEQ tab: the channel variant and the FX unit's.
    ProcessingPages::SetMaker(ProcessingPages::ePagePEQ, [](const ProcessingPages::sRequest& request) {
        return new cParametricForm(false, request.mParent, cUIServices::Of(&request.mForm));
    });
    ProcessingPages::SetMaker(ProcessingPages::ePageFXUnitPEQ, [](const ProcessingPages::sRequest& request) {
        return new cParametricForm(true, request.mParent, cUIServices::Of(&request.mForm));
    });
}
