#pragma once

// Shared by the channel selector tests: stand-ins for the channel mapper's
// sources and the option cards, an expander status object, and a fixture
// that builds a selector while recording the link commands it queues.

#include "DedodUri/Core/Patching/cChannelSelector.h"
#include "TestSupport/cLinkCommandRecorder.h"
#include "TestSupport/cRouterFixture.h"
#include "ZEMCommon/cDravexStatusManager.h"

#include <memory>
#include <string>
#include <vector>

class cFakeSelectorSources : public iChannelSelectorSources
{
public:
    cFakeSelectorSources() { mMixer = sMixerConfigurationSettings::Default(); }
    sAudioSource GetInputChannelSource(UBYTE input) const override
    {
        return input < 128 ? mInputs[input] : sAudioSource();
    }
    sAudioSource GetExternalAudioSourceFromMixNumber(UBYTE mix) const override
    {
        return mix < 64 ? mMixes[mix] : sAudioSource();
    }
    sMixerConfigurationSettings CurrentMixerConfiguration() const override { return mMixer; }
    sIPStereoConfigurationData CurrentInputStereoConfiguration() const override { return mStereo; }

    sAudioSource mInputs[128];
    sAudioSource mMixes[64];
    sMixerConfigurationSettings mMixer;
    sIPStereoConfigurationData mStereo;
};

class cFakeOptionCards : public iChannelSelectorOptionCards
{
public:
    UBYTE GetCardID(UBYTE slot) const override { return slot < 3 ? mCards[slot] : 0; }
    UBYTE mCards[3] = {};
};

class cChannelSelectorFixture : public cRouterFixture
{
protected:
    void SetUp() override
    {
        cRouterFixture::SetUp();
        mExpander = std::make_unique<cDravexStatusManager>(nullptr, "Selector Test Expander Status");
    }
    void TearDown() override
    {
        mSelector.reset();
        mExpander.reset();
        cRouterFixture::TearDown();
    }

    // Builds "Control Surface Channel Selector 01" from the stand-ins' state;
    // returns the link commands it queued.
    std::vector<std::string> Build()
    {
        cLinkCommandRecorder recorder;
        mSelector = std::make_unique<cChannelSelector>("Control Surface Channel Selector 01", "", mSources.mMixer,
                                                       mSources.mStereo, &mSources, nullptr, mExpander.get(), &mCards);
        return recorder.Lines();
    }

    // The lines that contain any of the texts, in order.
    static std::vector<std::string> Filter(const std::vector<std::string>& lines, const std::vector<std::string>& texts)
    {
        std::vector<std::string> kept;
        for (const std::string& line : lines)
            for (const std::string& text : texts)
                if (line.find(text) != std::string::npos)
                {
                    kept.push_back(line);
                    break;
                }
        return kept;
    }

    cFakeSelectorSources mSources;
    cFakeOptionCards mCards;
    std::unique_ptr<cDravexStatusManager> mExpander;
    std::unique_ptr<cChannelSelector> mSelector;
};
