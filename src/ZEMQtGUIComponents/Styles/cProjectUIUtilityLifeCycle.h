#pragma once

// The UI manager holder's hold on cProjectUIUtility: Init, CleanUp and the
// two configuration handlers. The program hands Instance() to
// cUIManagerHolder::SetUIUtilityLifeCycle before it initialises the holder.

#include "ZEMCommon/UIManagers/UIManagerHolderHooks.h"

class cProjectUIUtilityLifeCycle : public iUIUtilityLifeCycle
{
public:
    static cProjectUIUtilityLifeCycle& Instance();

    void Init() override;
    void CleanUp() override;
    void InputConfigurationChanged() override;
    void MixerConfigurationChanged() override;
};
