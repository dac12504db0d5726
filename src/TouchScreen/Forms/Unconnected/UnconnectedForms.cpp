#include "TouchScreen/Forms/Unconnected/UnconnectedForms.h"

#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Forms/Unconnected/cLostCommsForm.h"

void RegisterUnconnectedForms(cTouchScreenForms& forms)
{
    forms.Add(QString::fromLatin1(UnconnectedForms::cLostCommsForm), [](const cTouchScreenForms::sRequest& request) {
        const QVariantHash& flags = request.mArguments;
        return new cLostCommsForm(request.mServices, flags.value(QStringLiteral("surfaceReportsLostComms")).toBool(),
                                  flags.value(QStringLiteral("lostCommsToSurface")).toBool(),
                                  flags.value(QStringLiteral("lostCommsToTarvex")).toBool(), request.mParent);
    });
}
