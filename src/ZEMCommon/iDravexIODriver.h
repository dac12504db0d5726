#pragma once

// What the expander I/O drivers of the engine and the surface ask of the
// expander link driver and of the channel mapper. The link driver and its
// device manager are built elsewhere; they are reached only through these
// calls.

#include "KVNet/Core/KVTypes.h"

struct sAudioSource;

// The expander link driver: hardware settings of the expanders' sockets.
class iDravexIODriver
{
public:
    virtual ~iDravexIODriver() = default;
    virtual void SetMicPreData(UBYTE input, UBYTE gainCode) = 0;
    virtual void SetPad(UBYTE input, bool on) = 0;
    virtual void SetPhPwr(UBYTE input, bool on) = 0;
    virtual void SetSRCBypass(UBYTE input, bool on) = 0;
    virtual void SetSampleRate(UBYTE output, UBYTE rate) = 0;
    // The stereo link byte of a personal-mixer channel pair.
    virtual UBYTE GetQOStereoLink(UBYTE pair) const = 0;
};

// The expander device manager's message queue.
class iDravexMessageQueue
{
public:
    virtual ~iDravexMessageQueue() = default;
    virtual UBYTE NextMessageID() = 0;
    virtual void AddMessageToQueue(const UBYTE* message, int length) = 0;
};

// Where the preamp drivers put the digital part of a gain.
class iPreampGainMapper
{
public:
    virtual ~iPreampGainMapper() = default;
    virtual void SetDedodUriInputGain(UBYTE input, SWORD gain) = 0;
    virtual void SetDravexInputGain(UBYTE input, SWORD gain) = 0;
};

// The channel mapper's sources of the 40 personal-mixer channels.
class iPersonalMixerSources
{
public:
    static constexpr int cNumberOfChannels = 40;
    virtual ~iPersonalMixerSources() = default;
    virtual sAudioSource GetPersonalMixerChannelSource(UBYTE channel) const = 0;
};

// The channel names the audio core keeps, by strip.
class iChannelStripNames
{
public:
    virtual ~iChannelStripNames() = default;
    // Null when the strip has no name.
    virtual const char* GetChannelStripName(int stripType, UBYTE number) = 0;
};
