#pragma once

// What the user interface's meters need of the metering system: linking a
// meter widget's driver to its repeater parameters (the right-hand partner's
// too for a stereo meter) and the text of the signal-path point a meter type
// taps.

#include "DedodUri/Protocol/MeteringRepeaterProtocol.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/Audio/cMeteringUtility.h"

class QString;

// The widget drivers' stereo-ready meter wrapper, as far as linking it goes.
class iStereoReadyMeterDriverWrapper
{
public:
    virtual ~iStereoReadyMeterDriverWrapper() = default;
    virtual bool IsStereo() const = 0;
    // Links the meter to left, and the right-hand meter of a stereo wrapper
    // to right where right names an object.
    virtual void Link(const ParameterLink::sAddress& left, const ParameterLink::sAddress& right, UBYTE remove,
                      bool keepLinks) = 0;
};

class cGUIMeteringUtility
{
public:
    static constexpr const char* cMeteringRepeaterName = MeteringRepeaterProtocol::cName;
    static constexpr char cTranslationContext[] = "Metering Source Points";

    static void LinkToMeteringRepeater(iStereoReadyMeterDriverWrapper& wrapper, sMeterPoint point);
    // The translated text, or "" for a type without one.
    static QString GetMeterSourceDescription(eMeterType type);

    // The right-hand meter of a stereo meter on point; false for a type without one.
    static bool GetRightHandPartner(sMeterPoint point, sMeterPoint& partner);
};
