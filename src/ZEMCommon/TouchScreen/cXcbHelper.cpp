/*
 * Activates a widget's window through Qt and traces an error for a null widget; selecting an
 * output does nothing.
 */
#include "ZEMCommon/TouchScreen/cXcbHelper.h"

#include "KVNet/Core/cTrace.h"

#include <QWidget>

void cXcbHelper::ActivateWindow(QWidget* widget)
{
    if (widget == nullptr)
    {
        DebugErrTrace("ZEMCommon/TouchScreen/XcbHelper", __LINE__, __PRETTY_FUNCTION__, "Null widget");
        return;
    }
    widget->activateWindow();
}

void cXcbHelper::SetPrimaryXcbOutput() {}
