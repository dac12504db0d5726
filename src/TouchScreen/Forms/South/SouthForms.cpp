/*
 * Makes the South form available by name. RegisterSouthForms first registers the QML types, then
 * adds a factory that builds a cSouthForm from the services, arguments and parent of a request.
 */
#include "TouchScreen/Forms/South/SouthForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/South/cSouthForm.h"
#include "TouchScreen/Forms/South/cSouthSetupForm.h"
#include "TouchScreen/Forms/South/Views/Meters/cSouthMeterBackend.h"
#include "TouchScreen/Forms/South/Views/Meters/cSouthMeterItem.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QtQml/qqml.h>

void RegisterSouthQmlTypes()
{
    // The local flag makes repeated calls harmless, whether they come directly or through
    // RegisterSouthForms.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    // Qt requires this macro to be used outside any namespace, so the function has to stay at
    // global scope.
    Q_INIT_RESOURCE(South);
    cSouthSetupForm::RegisterQmlTypes();
    // Uncreatable types can be named in QML, but an attempt to create one there fails with the
    // given message.
    qmlRegisterUncreatableType<cChannel>("KVDrivers", 1, 0, "Channel",
                                         QStringLiteral("cChannels should not be owned by QML forms"));
    qmlRegisterUncreatableType<cChannelSpacerObject>(
        "KVDrivers", 1, 0, "ChannelSpacerObject",
        QStringLiteral("cChannelSpacerObject should not be owned by QML forms"));
    // QML type names begin with a capital.
    qmlRegisterUncreatableType<cSouthMeterBackend>(
        "KVDrivers", 1, 0, "SouthMeterBackend", QStringLiteral("cSouthMeterBackend should not be owned by QML forms"));
    // Unlike the types above, QML creates this item itself.
    qmlRegisterType<cSouthMeterItem>("KVDrivers", 1, 0, "SouthMeter");
}

void RegisterSouthForms(cTouchScreenForms& forms)
{
    RegisterSouthQmlTypes();
    forms.Add(QString::fromLatin1(ShellForms::cSouthForm), [](const cTouchScreenForms::sRequest& request) {
        // A request without the type argument gets TOUCH_SCREEN_TYPE_PROCESSING.
        const auto type = eTouchScreenType(
            request.mArguments.value(QString::fromLatin1(ShellForms::cTypeArgument), int(TOUCH_SCREEN_TYPE_PROCESSING))
                .toInt());
        auto* form = new cSouthForm(request.mServices, type, request.mParent);
        cUIServices::Attach(form, &request.mServices);
        return form;
    });
}
