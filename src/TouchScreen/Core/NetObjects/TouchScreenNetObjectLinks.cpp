/*
 * Joins prefix and name into the other unit's object name and asks for a single link between a
 * method of that object and a method of own; an empty joined name ends the call with no request
 * made.
 */
#include "TouchScreen/Core/NetObjects/TouchScreenNetObjectLinks.h"

#include "KVNet/Core/sParameterLinkingCommand.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

void TouchScreenNetObjectLinks::Link(const std::string& prefix, const char* name, UWORD sourceMethod, const char* own,
                                     UWORD destinationMethod, bool bidirectional, bool sync)
{
    const std::string source = UnitObjectName::Join(prefix, name);
    if (source.empty())
        return;
    ParameterLink::Make(
        {{ParameterLink::AtMethod(source, sourceMethod), ParameterLink::AtMethod(own, destinationMethod), bidirectional,
          sync ? ParameterLink::cSync : ParameterLink::cNoSync}},
        ParameterLink::cLink);
}
