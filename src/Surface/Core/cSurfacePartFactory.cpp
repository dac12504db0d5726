#include "Surface/Core/cSurfacePartFactory.h"

#include "Common/Qt/SettingsKeys.h"
#include "Common/Qt/cSettingsDefaults.h"

#include <QSettings>

int cSurfacePartFactory::GetUnitType()
{
    const QSettings settings;
    return cSettingsDefaults::Read(settings, QLatin1String(gSettingsKeyConsoleID)).toInt();
}
