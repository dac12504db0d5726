/*
 * Gathers the managers an FX unit borrows from the holder and finds the styles to draw with,
 * falling back to the process's own where none are given.
 */
#include "ZEMCommon/TouchScreen/FXUnits/FXUnitContext.h"

#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXGUIFontManager.h"
#include "ZEMCommon/TouchScreen/UIManagers/cUIManagerHolder.h"

const iUIStyles& sFXUnitContext::Styles() const
{
    return mStyles ? *mStyles : cFXGUIFontManager::ProcessStyles();
}

sFXUnitContext FXUnitContext::Of(cUIManagerHolder* holder)
{
    sFXUnitContext context;
    if (holder == nullptr)
        return context;
    // mStyles is not filled here, so Styles() gives the process's own unless the caller sets it.
    context.mImages = holder->GetFXImages();
    context.mControllers = holder->GetExternalControllerManager();
    context.mPoints = holder->GetAudioSendReceivePointManager();
    context.mNameColours = holder->GetUINameColourManager();
    context.mLibrary = holder->GetLibraryManagerClient();
    context.mConfiguration = holder;
    return context;
}

const iUIStyles& FXUnitContext::StylesOf(const QObject* object)
{
    // The search starts at the object itself, and a null object goes straight to the fallback.
    for (; object != nullptr; object = object->parent())
        if (const auto* panel = qobject_cast<const cFXControlUnitBase*>(object))
            return panel->Context().Styles();
    return cFXGUIFontManager::ProcessStyles();
}
