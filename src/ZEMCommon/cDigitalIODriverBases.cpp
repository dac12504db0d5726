#include "ZEMCommon/cDigitalInputDriverBase.h"
#include "ZEMCommon/cDigitalOutputDriverBase.h"
#include "ZEMCommon/cFerrunDigitalInput.h"
#include "ZEMCommon/cFerrunDigitalOutput.h"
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
