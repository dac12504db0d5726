#include "DedodUri/Core/Hardware/cDigitalInputDriverBase.h"
#include "DedodUri/Core/Hardware/cDigitalOutputDriverBase.h"
#include "DedodUri/Core/Hardware/cFerrunDigitalInput.h"
#include "DedodUri/Core/Hardware/cFerrunDigitalOutput.h"
#include "KVNet/Core/cTrace.h"

void cDigitalInputDriverBase::SetRecallFilter(UBYTE input, bool safe)
{
    if (cFerrunDigitalInput* object = GetFerrunDigitalInput(input))
        object->SetRecallFilter(safe);
    else
        KV_ERR("Recall filter: digital input %d does not exist", input);
}

void cDigitalOutputDriverBase::SetRecallFilter(UBYTE output, bool safe)
{
    if (cFerrunDigitalOutput* object = GetFerrunDigitalOutput(output))
        object->SetRecallFilter(safe);
    else
        KV_ERR("Recall filter: digital output %d does not exist", output);
}
