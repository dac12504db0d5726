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
    // The engine's new configuration, as its discovery reports it (any
    // thread): the flag asks to show the restore, changed says the
    // configuration differs from the one before.
    virtual void NewMixerConfiguration(bool flag, bool changed) = 0;
    virtual void NewInputConfiguration() = 0;
};

class iUIManagerParts : public virtual iApplicationPartProvider
{
public:
    // The program's holder, initialised; deleting it deletes the holder.
    virtual iUIManagerHolder* CreateUIManagerHolder();
    // How many QML objects are being incubated.
    virtual int IncubatingObjectCount() { return 0; }
};
