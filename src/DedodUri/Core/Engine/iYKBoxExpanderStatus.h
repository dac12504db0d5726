#pragma once

// What the engine root asks of the expander status manager: to link itself to
// the expander link's network object once the audio core has built it.

#include "DedodUri/Core/Engine/iYKBoxPart.h"

class iYKBoxExpanderStatus : public iYKBoxPart
{
public:
    virtual void CreateAssignments(const char* expanderObject) = 0;
};
