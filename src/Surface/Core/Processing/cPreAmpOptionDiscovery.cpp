#include "Surface/Core/Processing/cPreAmpOptionDiscovery.h"

#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Core/Root/cSurface.h"

#include <string>

cPreAmpOptionDiscovery::cPreAmpOptionDiscovery(const char* rackPrefix, cSurface* root)
    : cNetObject(cObjectName, cNumberOfInputs, false, false)
    , mRoot(root)
{
    for (bool& option : mOptions)
        option = true;
    CreateAssignments(rackPrefix);
}

cPreAmpOptionDiscovery::~cPreAmpOptionDiscovery()
{
    Unregister();
}

void cPreAmpOptionDiscovery::CreateAssignments(const char* rackPrefix)
{
    const std::string source = std::string(rackPrefix ? rackPrefix : "") + cRackObjectName;
    for (UWORD input = 0; input < cNumberOfInputs; ++input)
        CreateAssignmentsUtility(source.c_str(), UWORD(PARAMETER_BASE + input), GetName(),
                                 UWORD(PARAMETER_BASE + input), false, 0, 1);
}

void cPreAmpOptionDiscovery::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod < PARAMETER_BASE || message.mMethod >= PARAMETER_BASE + cNumberOfInputs)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!RequirePayload(message, 1, "PreAmp option"))
        return;
    const UBYTE input = UBYTE(message.mMethod - PARAMETER_BASE);
    mOptions[input] = message.GetDataBufferUBYTE(0) != 0;
    if (mRoot)
        mRoot->NewInputPreAmpOption(input);
    InformOtherObjects(message);
}

bool cPreAmpOptionDiscovery::GetInputPreAmpTrimOnSurface(UBYTE input) const
{
    return input < cNumberOfInputs && mOptions[input];
}
