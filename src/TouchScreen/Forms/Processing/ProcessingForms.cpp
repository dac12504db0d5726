#include "TouchScreen/Forms/Processing/ProcessingForms.h"

#include "TouchScreen/Core/cTouchScreenForms.h"

void RegisterProcessingForms(cTouchScreenForms&)
{
    // No form of this area is made by name yet.
}
