#pragma once

// Bringing a window to the front. The desktop has a window manager, so the
// output selection of the embedded panel has nothing to do here.

class QWidget;

class cXcbHelper
{
public:
    cXcbHelper() = delete;

    static void ActivateWindow(QWidget* widget);
    static void SetPrimaryXcbOutput();
};
