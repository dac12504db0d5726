#pragma once

// How the engine root gets the parts that other subsystems provide. Each
// subsystem declares the hooks that build its parts in a header of its own
// (iYKBox*Parts.h); the factory holds one provider per subsystem, which is
// that subsystem's defaults until another provider is installed in its place
// (Install), and the audio core's own part factory, which the root hands to
// the audio core it builds.
//
// The root calls one hook per part, in its build order, and owns what it gets
// back; a hook that gives null leaves that part absent, and the root carries
// on without it.

#include "DedodUri/Core/AudioCore/cAudioCorePartFactory.h"
#include "ZEMCommon/cPartFactory.h"
#include "DedodUri/Core/Engine/iYKBoxEngineParts.h"
#include "DedodUri/Core/Hardware/iYKBoxHardwareParts.h"
#include "DedodUri/Core/Scenes/iYKBoxSceneParts.h"

class cYKBoxPartFactory : public cPartFactory<iYKBoxEngineParts, iYKBoxSceneParts, iYKBoxHardwareParts>
{
public:
    cYKBoxPartFactory() = default;
    // With the provider installed.
    template<typename tProvider>
    explicit cYKBoxPartFactory(tProvider* provider)
    {
        Install(provider);
    }

    iYKBoxEngineParts& Engine() const { return Get<iYKBoxEngineParts>(); }
    iYKBoxSceneParts& Scenes() const { return Get<iYKBoxSceneParts>(); }
    iYKBoxHardwareParts& Hardware() const { return Get<iYKBoxHardwareParts>(); }
    cAudioCorePartFactory& AudioCoreParts() { return mAudioCoreParts; }

private:
    cAudioCorePartFactory mAudioCoreParts;
};
