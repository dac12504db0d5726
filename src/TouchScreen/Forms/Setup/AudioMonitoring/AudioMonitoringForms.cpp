/*
 * Registers one factory under the talkback assignment form's shell name: on each request it reads
 * a flag argument, builds the form on the services' channels and attaches the services to the new
 * form before handing it back.
 */
#include "TouchScreen/Forms/Setup/AudioMonitoring/AudioMonitoringForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Setup/AudioMonitoring/cTalkbackAssignmentForm.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

void RegisterAudioMonitoringForms(cTouchScreenForms& forms)
{
    forms.Add(QString::fromLatin1(ShellForms::cTalkbackAssignmentForm), [](const cTouchScreenForms::sRequest& request) {
        const bool local = request.mArguments.value(QString::fromLatin1(ShellForms::cFirstFlagArgument)).toBool();
        auto* form = new cTalkbackAssignmentForm(request.mServices.GetChannels(), local, request.mParent);
        cUIServices::Attach(form, &request.mServices);
        return form;
    });
}
