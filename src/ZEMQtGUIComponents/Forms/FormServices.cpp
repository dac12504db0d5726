#include "ZEMQtGUIComponents/Forms/FormServices.h"

#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QWidget>

iFormGlobalLayer* cFormServices::GetGlobalLayer(const QObject* object)
{
    return cUIServices::GlobalLayerFor(object);
}

void cFormServices::ReleaseExternalController(const QObject* object)
{
    if (iFormControllerRelease* release = cUIServices::ControllerReleaseFor(object))
        release->DisconnectCurrentWidget();
}

void cFormServices::ReleaseExternalControllerWithin(const QWidget* ancestor)
{
    iFormControllerRelease* release = ancestor ? cUIServices::ControllerReleaseFor(ancestor) : nullptr;
    if (!release)
        return;
    const QWidget* attached = qobject_cast<const QWidget*>(release->CurrentObject());
    if (attached && ancestor->isAncestorOf(attached))
        release->DisconnectCurrentWidget();
}

void cFormServices::HideHelp(const QObject* object)
{
    // A form the user does not see (a screen built ahead of its first
    // showing, or one hidden) changes nothing on the screen: the help of what
    // is shown stays.
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (widget && !widget->isVisible())
        return;
    if (iFormGlobalLayer* dialog = cUIServices::GlobalLayerFor(object))
        dialog->HideHelp();
}
