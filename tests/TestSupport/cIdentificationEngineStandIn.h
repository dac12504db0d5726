#pragma once

// What the engine's identification object asks of the engine root and the
// audio core, answered by a stand-in that counts the configurations it took.

#include "DedodUri/Core/Engine/iYKIdentificationAudioCore.h"
#include "DedodUri/Core/Engine/iYKIdentificationRoot.h"

class cIdentificationEngineStandIn : public iYKIdentificationRoot, public iYKIdentificationAudioCore
{
public:
    UBYTE GetBootStatus() const override { return 0; }
    void SceneManagerNewMixerConfiguration(bool) override {}
    void SyncFS() override {}
    void NewMixerConfiguration(const sMixerConfigurationSettings&) override { ++mMixerChanges; }
    void NewInputStereoConfiguration(const sInputConfigurationSettings&) override { ++mInputChanges; }
    void LoadOfflineDravexDevice(UBYTE) override {}

    int mMixerChanges = 0;
    int mInputChanges = 0;
};
