#pragma once

// The rack's part of the expander device manager: it names the personal
// mixers' 40 channels after their sources, one channel every fifth call.

#include "DedodUri/Core/Hardware/iAudioCoreHardwareParts.h"
#include "ZEMCommon/Audio/sAudioSource.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <memory>
#include <string>

class cAudioCoreQZ;
class iChannelStripNames;
class iDravexIODriver;
class iDravexMessageQueue;
class iPersonalMixerSources;

class cDedodUriDravexDeviceManager : public iAudioCoreExpanderDeviceManager
{
public:
    static constexpr int cCallsPerName = 5;
    static constexpr int cMessageLength = 16;
    static constexpr UBYTE cChannelNamesCommand = 10;
    static constexpr int cNameCharacters = 7;

    // Every companion may be absent: without sources nothing is named,
    // without a queue nothing is sent.
    cDedodUriDravexDeviceManager(iDravexIODriver* link, iDravexMessageQueue* queue, iChannelStripNames* names,
                                 const iPersonalMixerSources* sources,
                                 const sMixerConfigurationSettings& configuration);
    // As the audio core builds it: the queue and the link from the link
    // driver, the names from the core, the sources from its channel mapper.
    cDedodUriDravexDeviceManager(iAudioCoreExpanderDriver* driver, cAudioCoreQZ* core,
                                 const sMixerConfigurationSettings& configuration);
    ~cDedodUriDravexDeviceManager() override;

    void SendQONames();
    std::string GetChannelNameForAudioSource(sAudioSource source) const;
    void AddChannelNameAndStereoMessage(UBYTE channel, const std::string& name, UBYTE stereo, UBYTE sourceType,
                                        UBYTE sourceNumber);
    sChannelStripKey GetChannelStripKeyForAudioSource(sAudioSource source) const;
    static UBYTE GetQO1AudioSourceType(SLONG sourceType);
    static UBYTE GetQO1AudioSourceNumber(SLONG sourceType, UWORD number);

    void SetMixerConfiguration(const sMixerConfigurationSettings& configuration) { mConfiguration = configuration; }
    UBYTE GetNextChannel() const { return mNextChannel; }

private:
    std::unique_ptr<iChannelStripNames> mCoreNames;
    iDravexIODriver* mLink;
    iDravexMessageQueue* mQueue;
    iChannelStripNames* mNames;
    const iPersonalMixerSources* mSources;
    sMixerConfigurationSettings mConfiguration;
    UBYTE mCalls = 0;
    UBYTE mNextChannel = 0;
};
