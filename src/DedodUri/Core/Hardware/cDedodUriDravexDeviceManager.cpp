#include "DedodUri/Core/Hardware/cDedodUriDravexDeviceManager.h"

#include "DedodUri/Core/AudioCore/cAudioCoreQZ.h"
#include "DedodUri/Core/Hardware/DravexIOParts.h"

#include <cstdio>

// The audio core's channel names, as the naming asks for them.
class cDedodUriDravexCoreStripNames : public iChannelStripNames
{
public:
    explicit cDedodUriDravexCoreStripNames(cAudioCoreQZ* core)
        : mCore(core)
    {
    }
    const char* GetChannelStripName(int stripType, UBYTE number) override
    {
        return mCore->GetChannelName(eChannelStripType(stripType), number);
    }

private:
    cAudioCoreQZ* mCore;
};

cDedodUriDravexDeviceManager::cDedodUriDravexDeviceManager(iDravexIODriver* link, iDravexMessageQueue* queue,
                                                           iChannelStripNames* names,
                                                           const iPersonalMixerSources* sources,
                                                           const sMixerConfigurationSettings& configuration)
    : mLink(link)
    , mQueue(queue)
    , mNames(names)
    , mSources(sources)
    , mConfiguration(configuration)
{
}

cDedodUriDravexDeviceManager::cDedodUriDravexDeviceManager(iAudioCoreExpanderDriver* driver, cAudioCoreQZ* core,
                                                           const sMixerConfigurationSettings& configuration)
    : cDedodUriDravexDeviceManager(DravexIODriverOf(driver), DravexMessageQueueOf(driver), nullptr,
                                   core ? PersonalMixerSourcesOf(core->GetChannelMapper()) : nullptr, configuration)
{
    if (core)
    {
        mCoreNames.reset(new cDedodUriDravexCoreStripNames(core));
        mNames = mCoreNames.get();
    }
}

cDedodUriDravexDeviceManager::~cDedodUriDravexDeviceManager() = default;

void cDedodUriDravexDeviceManager::SendQONames()
{
    if (++mCalls < cCallsPerName)
        return;
    mCalls = 0;
    if (!mSources)
        return;
    const UBYTE channel = mNextChannel;
    const sAudioSource source = mSources->GetPersonalMixerChannelSource(channel);
    const UBYTE stereo = mLink ? mLink->GetQOStereoLink(UBYTE(channel / 2)) : 0;
    AddChannelNameAndStereoMessage(channel, GetChannelNameForAudioSource(source), stereo,
                                   GetQO1AudioSourceType(source.mSourceType),
                                   GetQO1AudioSourceNumber(source.mSourceType, source.mSourceNumber));
    mNextChannel = UBYTE((channel + 1) % iPersonalMixerSources::cNumberOfChannels);
}

void cDedodUriDravexDeviceManager::AddChannelNameAndStereoMessage(UBYTE channel, const std::string& name, UBYTE stereo,
                                                                  UBYTE sourceType, UBYTE sourceNumber)
{
    if (!mQueue)
        return;
    UBYTE message[cMessageLength] = {cMessageLength - 1, 255, mQueue->NextMessageID(), cChannelNamesCommand, channel};
    for (int i = 0; i < cNameCharacters && i < int(name.size()); ++i)
        message[5 + i] = static_cast<UBYTE>(name[std::size_t(i)]);
    message[12] = 0;
    message[13] = stereo;
    message[14] = sourceType;
    message[15] = sourceNumber;
    mQueue->AddMessageToQueue(message, cMessageLength);
}

std::string cDedodUriDravexDeviceManager::GetChannelNameForAudioSource(sAudioSource source) const
{
    char text[16];
    const int number = source.mSourceNumber;
    switch (int(source.mSourceType))
    {
    case 1:
        return "Surf";
    case 5:
        std::snprintf(text, sizeof text, "Exo1-%d", number + 1);
        return text;
    case 6:
        std::snprintf(text, sizeof text, "Exo3-%d", number + 1);
        return text;
    case 28:
        std::snprintf(text, sizeof text, "FX-%d", number / 2 + 1);
        return text;
    default:
        break;
    }
    const sChannelStripKey key = GetChannelStripKeyForAudioSource(source);
    if (key.mType == eChannelStripNone || !mNames)
        return std::string();
    const char* name = mNames->GetChannelStripName(key.mType, key.mNumber);
    return name ? std::string(name) : std::string();
}

sChannelStripKey cDedodUriDravexDeviceManager::GetChannelStripKeyForAudioSource(sAudioSource source) const
{
    const int n = source.mSourceNumber;
    auto strip = [](eChannelStripType type, int number) { return sChannelStripKey(type, UBYTE(number)); };
    switch (int(source.mSourceType))
    {
    case 7:
    case 8:
    case 9:
        return strip(eChannelStripInput, n);
    case 12:
    case 21:
        return strip(eChannelStripMonoGroup, n);
    case 13:
    case 22:
        return strip(eChannelStripStereoGroup, n / 2);
    case 14:
    case 23:
        return strip(eChannelStripMonoAux, n);
    case 15:
    case 24:
        return strip(eChannelStripStereoAux, n / 2);
    case 16:
    case 25:
        return strip(eChannelStripMain, n);
    case 17:
    case 26:
        return strip(eChannelStripMonoMatrix, n);
    case 18:
    case 27:
        return strip(eChannelStripStereoMatrix, n / 2);
    case 29:
    {
        const int mono = mConfiguration.mNumberOfMonoFXSends;
        const int stereo = mConfiguration.mNumberOfStereoFXSends;
        if (n < mono)
            return strip(eChannelStripMonoFXSend, n);
        if (n - mono < stereo)
            return strip(eChannelStripStereoFXSend, n - mono);
        return sChannelStripKey();
    }
    case 30:
        return strip(eChannelStripMonoWedge, 0);
    case 33:
        return strip(eChannelStripStereoIEM, 0);
    default:
        return sChannelStripKey();
    }
}

UBYTE cDedodUriDravexDeviceManager::GetQO1AudioSourceType(SLONG sourceType)
{
    if (sourceType == 0 || sourceType == 7)
        return 3;
    if (sourceType >= 1 && sourceType <= 4)
        return 2;
    if (sourceType == 5 || sourceType == 6)
        return 1;
    if (sourceType == 8 || sourceType == 9)
        return 4;
    if (sourceType == 10)
        return 6;
    if (sourceType == 11)
        return 7;
    if (sourceType >= 12 && sourceType <= 33)
        return UBYTE(sourceType - 4);
    return 16;
}

UBYTE cDedodUriDravexDeviceManager::GetQO1AudioSourceNumber(SLONG sourceType, UWORD number)
{
    return UBYTE(sourceType == 6 ? number + 32 : number);
}
