#include "TouchScreen/Core/NetObjects/TouchScreenNetObjectLinks.h"

#include "KVNet/Core/sParameterLinkingCommand.h"
#include "ZEMCommon/TouchScreen/UIManagers/UnitObjectName.h"

void TouchScreenNetObjectLinks::Link(const std::string& prefix, const char* name, UWORD sourceMethod, const char* own,
                                     UWORD destinationMethod, bool bidirectional, bool sync)
{
    const std::string source = UnitObjectName::Join(prefix, name);
    if (source.empty())
        return;
    CreateAssignmentsUtility(source.c_str(), sourceMethod, own, destinationMethod, bidirectional, 0, sync ? 1 : 0);
}
