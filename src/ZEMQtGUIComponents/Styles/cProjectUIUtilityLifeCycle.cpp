/*
 * Passes the four calls of the iUIUtilityLifeCycle interface on to the static methods of
 * cProjectUIUtility, through one object without state of its own that the first call of Instance()
 * creates.
 */
#include "ZEMQtGUIComponents/Styles/cProjectUIUtilityLifeCycle.h"

#include "ZEMQtGUIComponents/Styles/cProjectUIUtility.h"

cProjectUIUtilityLifeCycle& cProjectUIUtilityLifeCycle::Instance()
{
    static cProjectUIUtilityLifeCycle lifeCycle;
    return lifeCycle;
}

void cProjectUIUtilityLifeCycle::Init()
{
    cProjectUIUtility::Init();
}

void cProjectUIUtilityLifeCycle::CleanUp()
{
    cProjectUIUtility::CleanUp();
}

void cProjectUIUtilityLifeCycle::InputConfigurationChanged()
{
    cProjectUIUtility::InputConfigurationChanged();
}

void cProjectUIUtilityLifeCycle::MixerConfigurationChanged()
{
    cProjectUIUtility::MixerConfigurationChanged();
}
