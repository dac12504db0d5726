/*
 * Gives forms static access to the shell's global layer and controller manager; the release and
 * help calls do nothing while their target is null.
 */
#include "ZEMQtGUIComponents/FormServices.h"

#include <QWidget>

iFormControllerRelease* cFormServices::mControllerRelease = nullptr;

void cFormServices::SetGlobalLayer(iFormGlobalLayer* dialog)
{
    cGlobalLayer::Set(dialog);
}

iFormGlobalLayer* cFormServices::GetGlobalLayer(eTouchScreenType)
{
    return cGlobalLayer::Get();
}

void cFormServices::SetControllerRelease(iFormControllerRelease* manager)
{
    mControllerRelease = manager;
}

void cFormServices::ReleaseExternalController()
{
    if (mControllerRelease)
        mControllerRelease->DisconnectCurrentWidget();
}

void cFormServices::ReleaseExternalControllerWithin(const QWidget* ancestor)
{
    if (!mControllerRelease || !ancestor)
        return;
    // The cast gives null for a missing or non-widget object. isAncestorOf stops at window
    // boundaries, so a control in a separate window keeps its attachment.
    const QWidget* attached = qobject_cast<const QWidget*>(mControllerRelease->CurrentObject());
    if (attached && ancestor->isAncestorOf(attached))
        mControllerRelease->DisconnectCurrentWidget();
}

void cFormServices::HideHelp()
{
    if (iFormGlobalLayer* dialog = cGlobalLayer::Get())
        dialog->HideHelp();
}
