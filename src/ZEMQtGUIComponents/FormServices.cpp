#include "ZEMQtGUIComponents/FormServices.h"

#include <QWidget>

iFormGlobalLayer* cFormServices::mGlobalLayer = nullptr;
iFormControllerRelease* cFormServices::mControllerRelease = nullptr;

void cFormServices::SetGlobalLayer(iFormGlobalLayer* dialog)
{
    mGlobalLayer = dialog;
}

iFormGlobalLayer* cFormServices::GetGlobalLayer(eTouchScreenType)
{
    return mGlobalLayer;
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
    const QWidget* attached = qobject_cast<const QWidget*>(mControllerRelease->CurrentObject());
    if (attached && ancestor->isAncestorOf(attached))
        mControllerRelease->DisconnectCurrentWidget();
}

void cFormServices::HideHelp()
{
    if (mGlobalLayer)
        mGlobalLayer->HideHelp();
}
