/*
 * Registers a maker under each form name; no form is built until its maker is called with a
 * request. The request carries the parent, the services and a hash of arguments, from which the
 * makers of the connection-failed and lost communications forms read their settings by key.
 */
#include "TouchScreen/Forms/Unconnected/UnconnectedForms.h"

#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/Unconnected/cLostCommsForm.h"
#include "TouchScreen/Forms/Unconnected/cSplashScreens.h"
#include "TouchScreen/Forms/Unconnected/cUnconnectedRootForm.h"

namespace
{
// Serves forms whose constructor takes just a parent, so the services are attached after
// construction and cannot be used inside that constructor. The other forms receive them as an
// argument.
template<class tForm>
void AddSplash(cTouchScreenForms& forms, const char* name)
{
    forms.Add(QString::fromLatin1(name), [](const cTouchScreenForms::sRequest& request) {
        auto* form = new tForm(request.mParent);
        cUIServices::Attach(form, &request.mServices);
        return form;
    });
}
} // namespace

void RegisterUnconnectedForms(cTouchScreenForms& forms)
{
    AddSplash<cConnectingToSurfaceForm>(forms, UnconnectedForms::cConnectingToSurfaceForm);
    AddSplash<cConnectingToTarvexForm>(forms, UnconnectedForms::cConnectingToTarvexForm);
    AddSplash<cCancelConnectionForm>(forms, UnconnectedForms::cCancelConnectionForm);
    forms.Add(QString::fromLatin1(UnconnectedForms::cConnectionFailedForm),
              [](const cTouchScreenForms::sRequest& request) {
                  // A missing or non-numeric subType converts to 0, so the form then gets the
                  // subtype with value 0.
                  const auto subType =
                      eTouchScreenConnectionFailedSubTypes(request.mArguments.value(QStringLiteral("subType")).toInt());
                  return new cUnconnectedRootForm(request.mServices, subType, request.mParent);
              });
    forms.Add(QString::fromLatin1(UnconnectedForms::cLostCommsForm), [](const cTouchScreenForms::sRequest& request) {
        const QVariantHash& flags = request.mArguments;
        return new cLostCommsForm(request.mServices, flags.value(QStringLiteral("surfaceReportsLostComms")).toBool(),
                                  flags.value(QStringLiteral("lostCommsToSurface")).toBool(),
                                  flags.value(QStringLiteral("lostCommsToTarvex")).toBool(), request.mParent);
    });
}
