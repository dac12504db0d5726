#include "TouchScreen/Core/MenuHandlers/cOutputsMenuHandler.h"

#include "TouchScreen/Core/MenuHandlers/MenuHandlerHolders.h"
#include "TouchScreen/Core/MenuHandlers/ShellForms.h"

#include <QMetaObject>

cOutputsMenuHandler::cOutputsMenuHandler(cMenuHandlerParent* parent, eTouchScreenType type,
                                         const cTouchScreenForms* forms)
    : cScreenMenuHandler(parent, type, forms, {ShellForms::cIOForm, {}, QSize(1024, 768), "OutputsFormHolder"},
                         BUILD_WITH_HANDLER)
{
    // The form is there from the start, so it is never built later; the
    // form is the call's context: gone before the call, nothing runs.
    cFormBase* form = GetForm();
    if (MenuHandlerHolders::As<iFullScreenForm>(form))
        QMetaObject::invokeMethod(
            form, [form]() { MenuHandlerHolders::As<iFullScreenForm>(form)->InitFullScreen(); }, Qt::QueuedConnection);
}

cOutputsMenuHandler::~cOutputsMenuHandler() = default;
