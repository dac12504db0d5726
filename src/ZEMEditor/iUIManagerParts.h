#pragma once

// What the UI managers provide: the holder of the touch screen's UI model
// and the QML engine's incubation count.

#include "ZEMEditor/iApplicationPartProvider.h"

// The touch screen's UI model.
class iUIManagerHolder
{
public:
    virtual ~iUIManagerHolder() = default;
    virtual void InitialEnquiryComplete() = 0;
    virtual void RecreateImageCaches() = 0;
};

class iUIManagerParts : public virtual iApplicationPartProvider
{
public:
    virtual iUIManagerHolder* CreateUIManagerHolder() { return nullptr; }
    // How many QML objects are being incubated.
    virtual int IncubatingObjectCount() { return 0; }
};
