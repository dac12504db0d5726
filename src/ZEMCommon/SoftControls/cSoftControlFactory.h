#pragma once

// Builds the soft control that serves a soft setting. The surface and the IP
// controllers derive their factories from this one and add their own kinds.

#include "KVNet/Core/KVTypes.h"

class cSoftControl;
class cSoftControlAssignmentHelpers;
class cSoftLEDCallback;
class cSoftSetting;

class cSoftControlFactoryBase
{
public:
    virtual ~cSoftControlFactoryBase() = default;

    // The control named "<nameRoot> Soft <LED|Switch> Control <index> :
    // Function ID <function>", new and owned by the caller; null (traced)
    // without a setting or helpers. Functions no kind here serves give an
    // unused control, and so does a setting whose kind does not match its
    // function (traced).
    virtual cSoftControl* FromSoftSetting(const cSoftSetting* setting, UWORD index, bool ledPosition,
                                          cSoftLEDCallback* callback, const char* nameRoot,
                                          cSoftControlAssignmentHelpers* helpers) const;

    // The control's name as above, cut to 63 characters.
    static void MakeControlName(char* buffer, int size, const char* nameRoot, bool ledPosition, UWORD index,
                                int function);
    // The IP controllers' own keys, layer (19) and LCD view (20), named as
    // above and tied to the controller's manager; null for any other
    // function, and for a layer key whose setting is of another kind.
    static cSoftControl* CreateIPCtlrKey(const cSoftSetting& setting, UWORD index, bool ledPosition,
                                         cSoftLEDCallback* callback, const char* nameRoot, const char* managerName);

protected:
    // The tap tempo key's control (an unused control for a setting of
    // another kind).
    virtual cSoftControl* CreateTapTempoSoftControl(const char* name, const cSoftSetting& setting, UWORD index,
                                                    bool ledPosition, cSoftLEDCallback* callback,
                                                    cSoftControlAssignmentHelpers* helpers) const;
};
