#pragma once

// What the widget library keeps process-wide and the application adjusts:
// the drawing caches and whether widgets repaint while hidden.

#include "ZEMEditor/iApplicationPartProvider.h"

class iWidgetLibraryParts : public virtual iApplicationPartProvider
{
public:
    // The drawing utility's and the meter widgets' allow-updates flags: on
    // while the touch screen is a window of its own.
    virtual void SetAllowUpdates(bool allow);
    // The graphics factory's and the switch-image factory's caches, so that
    // every skinned element is drawn again at a new scale.
    virtual void ClearGraphicsCaches();
    // The widget library's QML types ("KVCCFormat"); a provider that
    // overrides this calls it too.
    void RegisterQmlTypes() override;
};
