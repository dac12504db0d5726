/*
 * Finds an object's program window; services of another type, or none, give null.
 */
#include "ZEMEditor/cProgramServices.h"

iProgramWindow* cProgramServices::ProgramWindowFor(const QObject* object)
{
    const auto* services = qobject_cast<const cProgramServices*>(cUIServices::Of(object));
    return services ? services->mProgramWindow : nullptr;
}
