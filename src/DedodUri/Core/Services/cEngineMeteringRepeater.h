#pragma once

// "DedodUri Metering Repeater": the engine's own metering repeater, which the
// audio core links to "Metering Sources".

#include "DedodUri/Core/Services/iAudioCoreServiceParts.h"
#include "ZEMCommon/Audio/cMeteringRepeaterBase.h"

class cEngineMeteringRepeater : public cMeteringRepeaterBase, public iAudioCoreMeteringRepeater
{
public:
    cEngineMeteringRepeater(const char* name, bool ownsSettings, UWORD numberOfParameters)
        : cMeteringRepeaterBase(name, ownsSettings, numberOfParameters)
    {
    }

    // remove: non-zero takes the links away; datagram: the pages travel as datagrams.
    void CreateAssignments(const char* source, UBYTE remove, bool datagram) override
    {
        cMeteringRepeaterBase::CreateAssignments(source, remove != 0, datagram);
    }
};
