#include "TouchScreen/Forms/Processing/ProcessingForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Processing/Overview/cChannelOverviewForms.h"
#include "TouchScreen/Forms/Processing/Overview/cInsertsInPopup.h"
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
        // Overview: the surface's Insert In key pops up the channel's inserts.
        new cInsertsInPopup(form);
        return form;
    });
    // Overview: the inputs' and the mixes' overview tabs.
    ProcessingPages::SetMaker(ProcessingPages::ePageInputOverview, [](const ProcessingPages::sRequest& request) {
        return new cInputOverviewForm(&request.mForm, request.mParent);
    });
    ProcessingPages::SetMaker(ProcessingPages::ePageMixOverview, [](const ProcessingPages::sRequest& request) {
        return new cMixOverviewForm(&request.mForm, request.mParent);
    });
}
