/*
 * Registers the screen's QML types, adds a factory that makes the routing form on request, and
 * names the page that goes with the form.
 */
#include "TouchScreen/Forms/Routing/RoutingForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Routing/cRoutingForm.h"
#include "TouchScreen/Forms/Routing/cRoutingQuickWidget.h"

void RegisterRoutingForms(cTouchScreenForms& forms)
{
    cRoutingQuickWidget::RegisterQmlTypes();
    forms.Add(QString::fromLatin1(ShellForms::cRoutingForm), [](const cTouchScreenForms::sRequest& request) {
        auto* form = new cRoutingForm(request.mServices);
        // Without a parent in the request the form comes back unowned, and the caller has to take
        // it over.
        if (request.mParent)
            form->setParent(request.mParent);
        return form;
    });
    forms.SetPagesOf(QString::fromLatin1(ShellForms::cRoutingForm), {cRoutingQuickWidget::Page()});
}
