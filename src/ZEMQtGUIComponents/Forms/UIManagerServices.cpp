/*
 * Finds the services object nearest to an asking object and reads one manager from it. Attach
 * leaves a pointer in a dynamic property of a root, Of climbs from the asking object until it
 * meets one, and the lookups ending in For join that climb to a getter through EntryOf. No result
 * is cached, so a lookup sees what is attached and set at that moment. The AcceptReported
 * functions stand apart and check numbers that managers report.
 */
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include "KVNet/Core/cTrace.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

namespace UIManagerServicesDetail
{
// The dynamic property that carries the services on the object they were
// attached to.
const char* const cUIServicesProperty = "_vantorUIServices";

// Hands the range check's result back unchanged, so a caller can test and trace in one expression.
bool AcceptReported(bool inside, const char* what, int value, const char* source, int line, const char* signature)
{
    if (!inside)
        DebugErrTrace(source, line, signature, "Unknown %s %d ignored", what, value);
    return inside;
}

cUIServices* AttachedTo(const QObject* object)
{
    const QVariant services = object->property(cUIServicesProperty);
    // The pointer must be read as QObject*, the exact type Attach stored; the cast then gives null
    // for an object of another class.
    return services.isValid() ? qobject_cast<cUIServices*>(services.value<QObject*>()) : nullptr;
}

// The object above: a QML item's parent item, and the window above its top
// item; any other object's parent.
const QObject* Above(const QObject* object)
{
    // An item's QObject parent need not be the item it is shown in, so the visual parent comes
    // first. With neither parent item nor window, the QObject parent is used.
    if (const auto* item = qobject_cast<const QQuickItem*>(object))
    {
        if (QQuickItem* parent = item->parentItem())
            return parent;
        if (QQuickWindow* window = item->window())
            return window;
    }
    return object->parent();
}

// One entry of the nearest services; null when none has any.
template<typename T>
T* EntryOf(const QObject* object, T* (cUIServices::*get)() const)
{
    const cUIServices* services = cUIServices::Of(object);
    // The call through the member pointer still dispatches virtually, so a derived services
    // object's override answers.
    return services ? (services->*get)() : nullptr;
}
} // namespace UIManagerServicesDetail

using namespace UIManagerServicesDetail;

void cUIServices::Attach(QObject* root, cUIServices* services)
{
    // Setting an invalid variant removes a dynamic property, so after a null attach the climb goes
    // on past this root to services further up.
    if (root)
        root->setProperty(cUIServicesProperty, services ? QVariant::fromValue<QObject*>(services) : QVariant());
}

cUIServices* cUIServices::Of(const QObject* object)
{
    for (const QObject* at = object; at; at = Above(at))
    {
        // The order decides who wins: the object's own services, then its contexts from inner to
        // outer, then the next object above.
        if (cUIServices* services = AttachedTo(at))
            return services;
        // A QML object, before its view shows it too: the context it was
        // made in, and the contexts around that.
        for (const QQmlContext* context = qmlContext(at); context; context = context->parentContext())
            if (cUIServices* services = AttachedTo(context))
                return services;
    }
    return nullptr;
}

iUIChannel* cUIServices::SelectedChannelFor(const QObject* object)
{
    iUIChannelSelection* selection = EntryOf(object, &cUIServices::GetChannelSelection);
    // Null can mean no services, no selection entry or no selected channel.
    return selection ? selection->GetSelectedChannel() : nullptr;
}

iUIChannel* cUIServices::ChannelFor(const QObject* object, sChannelStripKey key)
{
    iUIChannelSelection* selection = EntryOf(object, &cUIServices::GetChannelSelection);
    return selection ? selection->GetChannel(key) : nullptr;
}

iUIUserPermissions* cUIServices::UserPermissionsFor(const QObject* object)
{
    return EntryOf(object, &cUIServices::GetUserPermissions);
}

iUISceneClient* cUIServices::SceneClientFor(const QObject* object)
{
    return EntryOf(object, &cUIServices::GetSceneClient);
}

iUICopyPasteResetManager* cUIServices::CopyPasteResetManagerFor(const QObject* object)
{
    return EntryOf(object, &cUIServices::GetCopyPasteResetManager);
}

iUIListenManager* cUIServices::ListenManagerFor(const QObject* object)
{
    return EntryOf(object, &cUIServices::GetListenManager);
}

iFormGlobalLayer* cUIServices::GlobalLayerFor(const QObject* object)
{
    return EntryOf(object, &cUIServices::GetGlobalLayer);
}

iFormControllerRelease* cUIServices::ControllerReleaseFor(const QObject* object)
{
    return EntryOf(object, &cUIServices::GetControllerRelease);
}

void cUIServices::RegisterMetaTypes()
{
    // The names let string-based connections find these types when they queue a call.
    qRegisterMetaType<eCopyPasteResetTarget>("eCopyPasteResetTarget");
    qRegisterMetaType<eCopyPasteResetTask>("eCopyPasteResetTask");
    qRegisterMetaType<eMonitorSourcePoint>("eMonitorSourcePoint");
    qRegisterMetaType<sChannelStripKey>("sChannelStripKey");
    qRegisterMetaType<eUserPermissions>("eUserPermissions");
    qRegisterMetaType<UBYTE>("UBYTE");
}

bool AcceptReportedTarget(int target, const char* source, int line, const char* signature)
{
    return AcceptReported(IsCopyPasteResetTarget(target), "eCopyPasteResetTarget", target, source, line, signature);
}

bool AcceptReportedTask(int task, const char* source, int line, const char* signature)
{
    return AcceptReported(IsCopyPasteResetTask(task), "eCopyPasteResetTask", task, source, line, signature);
}

bool AcceptReportedPoint(int point, const char* source, int line, const char* signature)
{
    return AcceptReported(IsMonitorSourcePoint(point), "eMonitorSourcePoint", point, source, line, signature);
}
