/*
 * Makes the I/O area known to the program: its C++ types to the QML engine and its form to the
 * form registry. RegisterIOForms is the entry point and registers the QML types first, so they are
 * in place before any form made through it loads its QML. The form itself is built later, when the
 * registry calls the stored maker.
 */
#include "TouchScreen/Forms/IO/IOForms.h"

#include "TouchScreen/Core/MenuHandlers/ShellForms.h"
#include "TouchScreen/Core/cTouchScreenForms.h"
#include "TouchScreen/Core/cTouchScreenServices.h"
#include "TouchScreen/Forms/IO/cIOForm.h"

#include "TouchScreen/Forms/IO/cIOCell.h"
#include "TouchScreen/Forms/IO/cIORow.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixRegions.h"
#include "TouchScreen/Forms/IO/cPatchingMatrixWidget.h"
#include "TouchScreen/Forms/IO/cQuickInputMatrix.h"
#include "TouchScreen/Forms/IO/cQuickOutputMatrix.h"
#include "TouchScreen/Forms/IO/cQuickTieLineMatrix.h"
#include "TouchScreen/Forms/IO/cQuickVirtualSoundCheckMatrix.h"
#include "QtGUIComponents/KVNetDrivers/KVNetDriversQmlTypes.h"
#include "TouchScreen/Forms/IO/cSocketControllers.h"
#include "TouchScreen/Forms/IO/cVirtualSoundCheckBackend.h"
#include "TouchScreen/Forms/IO/cSubSurface.h"

#include "QtGUIComponents/Widgets/Values/cKVCCFormat.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Sockets/cSocket.h"

#include <QtQml/qqml.h>

void RegisterIOQmlTypes()
{
    // A plain flag without a lock, so calls are expected from one thread. A second call returns at
    // once.
    static bool registered = false;
    if (registered)
        return;
    // Set before the work begins, so a nested call from one of the registrations would also return
    // at once.
    registered = true;
    // The grids' QML files under "qrc:/IO"; the popups bind by ParamBinding.
    Q_INIT_RESOURCE(IO);
    RegisterKVNetDriversQmlTypes();
    constexpr const char* module = "DURizad";
    // Uncreatable types can be named in QML, for instance for property types and enums, but an
    // attempt to create one there fails with the given text. The instances come from C++.
    qmlRegisterUncreatableType<cQuickMatrix>(module, 1, 0, "RoutingMatrix",
                                             QStringLiteral("Only the derived classes may be instantiated"));
    qmlRegisterType<cQuickInputMatrix>(module, 1, 0, "InputMatrix");
    qmlRegisterType<cQuickOutputMatrix>(module, 1, 0, "OutputMatrix");
    qmlRegisterType<cQuickTieLineMatrix>(module, 1, 0, "TieLineMatrix");
    qmlRegisterType<cQuickVirtualSoundCheckMatrix>(module, 1, 0, "VirtualSoundCheckMatrix");
    qmlRegisterType<cDigitalOutputSRCListBoxBackend>(module, 1, 0, "DigitalOutputSRCListBoxBackend");
    qmlRegisterUncreatableType<cMicPreController>(module, 1, 0, "MicPreController",
                                                  QStringLiteral("cPatchingMatrixWidget owns this object"));
    qmlRegisterUncreatableType<cVirtualSoundCheckBackend>(module, 1, 0, "VirtualSoundCheckBackend",
                                                          QStringLiteral("cPatchingMatrixWidget owns this object"));
    qmlRegisterType<cIOPatchingContentObject>(module, 1, 0, "IOPatchingContentObject");
    // The preamp gain's label in the input socket popup.
    cKVCCFormat::RegisterQmlTypes();
    // Anonymous types get no QML name at all; registering them lets QML read the properties of
    // objects that C++ hands over.
    qmlRegisterAnonymousType<cIORow>(module, 1);
    qmlRegisterAnonymousType<cIOCell>(module, 1);
    qmlRegisterAnonymousType<cSubSurface>(module, 1);
    qmlRegisterAnonymousType<cPatchingMatrixHeaderRegion>(module, 1);
    // These two go into another module, so QML that names them needs an import of "KVDrivers"
    // besides "DURizad".
    qmlRegisterUncreatableType<cSocket>("KVDrivers", 1, 0, "Socket",
                                        QStringLiteral("cSocket should be created by the backend only"));
    qmlRegisterUncreatableType<cChannel>("KVDrivers", 1, 0, "Channel",
                                         QStringLiteral("cChannel should be created by the backend only"));
}

void RegisterIOForms(cTouchScreenForms& forms)
{
    RegisterIOQmlTypes();
    // The maker captures nothing and takes services and parent from the request, so it can be run
    // again for another holder.
    forms.Add(QString::fromLatin1(ShellForms::cIOForm), [](const cTouchScreenForms::sRequest& request) {
        return new cIOForm(cIOForm::ServicesOf(request.mServices), request.mParent);
    });
    // The name has to match the one given to Add, since it is what links the page to the form.
    forms.SetPagesOf(QString::fromLatin1(ShellForms::cIOForm), {cPatchingMatrixWidget::Page()});
}
