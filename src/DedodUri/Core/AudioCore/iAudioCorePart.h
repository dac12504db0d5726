#pragma once

// What every object the audio core gets from another subsystem is: something
// the core owns and deletes in its place. The role interfaces of each
// subsystem (iAudioCore*Parts.h) derive from it; every call on a role has an
// empty default, so a kind implements only what it reacts to.

class cDedodUriSceneSafesOrRecallFilter;

class iAudioCorePart
{
public:
    virtual ~iAudioCorePart() = default;
};

// An object the engine shares with the surface, built as a part the audio core
// owns.
template<class tShared>
class cAudioCorePartOf : public tShared, public iAudioCorePart
{
public:
    using tShared::tShared;
};

// Follows configuration changes: mixer drivers, ganging, channel mapper,
// dynamics manager, scene safe manager.
class iAudioCoreConfigurationFollower : public iAudioCorePart
{
public:
    virtual void NewMixerConfiguration() {}
    virtual void NewInputStereoConfiguration() {}
};

// The audio core's effective recall filter and its scene-update filter, which
// the DCA object, the mixers and the channel mapper keep and read at every
// recall and scene update; both live as long as the core.
using tAudioCoreFilter = const cDedodUriSceneSafesOrRecallFilter&;
