#pragma once

// The touch-screen dialog's global layer, which covers the whole screen. The
// shell hands its dialog to what places widgets there through the services
// object of the user interface (GUI thread); it may be absent, in tests and
// before the touch screen is built.

#include "QtGUIComponents/Widgets/Popups/cLayeredWidgetLayout.h"

class QWidget;

class iFormGlobalLayer
{
public:
    virtual ~iFormGlobalLayer() = default;
    virtual void PublicAddToGlobalLayer(sLayeredWidgetDetail detail) = 0;
    virtual void PublicRemoveFromGlobalLayer(QWidget* widget) = 0;
    // Closes any help bubble; a completed tab change asks for it.
    virtual void HideHelp() {}
};
