#pragma once

// Recall-filter records of a channel that sends to the mix buses: the part
// inputs and FX returns share, and the input's own processing flags.

#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Scenes/SceneSafeFlags.h"

struct sMixerConfigurationSettings;

constexpr int cSceneSafeNumberOfBuses = 64;
constexpr int cSceneSafeNumberOfDCAs = 24;
constexpr int cSceneSafeNumberOfMuteGroups = 8;
constexpr int cSceneSafeNumberOfDCAsAndMuteGroups = cSceneSafeNumberOfDCAs + cSceneSafeNumberOfMuteGroups;

namespace SceneSafeFlags
{
// Membership of DCA 0..23, then of mute group 0..7 as 24..31.
inline bool Membership(const bool (&dca)[cSceneSafeNumberOfDCAs], const bool (&muteGroup)[cSceneSafeNumberOfMuteGroups],
                       int index)
{
    if (index >= 0 && index < cSceneSafeNumberOfDCAs)
        return dca[index];
    index -= cSceneSafeNumberOfDCAs;
    return index >= 0 && index < cSceneSafeNumberOfMuteGroups && muteGroup[index];
}
inline bool AllMemberships(const bool (&dca)[cSceneSafeNumberOfDCAs],
                           const bool (&muteGroup)[cSceneSafeNumberOfMuteGroups])
{
    return AllSet(dca, cSceneSafeNumberOfDCAs) && AllSet(muteGroup, cSceneSafeNumberOfMuteGroups);
}
inline bool AnyMemberships(const bool (&dca)[cSceneSafeNumberOfDCAs],
                           const bool (&muteGroup)[cSceneSafeNumberOfMuteGroups])
{
    return AnySet(dca, cSceneSafeNumberOfDCAs) || AnySet(muteGroup, cSceneSafeNumberOfMuteGroups);
}
}

// Levels, routing and memberships of one channel, as the mixers read them.
struct sInputSceneSafeRecallFilterBase
{
    bool mGain = false;
    bool mMute = false;
    bool mImageControls = false;
    bool mGroupRouting[cSceneSafeNumberOfBuses] = {};
    bool mSendLevel[cSceneSafeNumberOfBuses] = {};
    bool mSendOn[cSceneSafeNumberOfBuses] = {};
    bool mSendPan[cSceneSafeNumberOfBuses] = {};
    bool mMainOn = false;
    bool mIEMWedge = false;
    bool mDCA[cSceneSafeNumberOfDCAs] = {};
    bool mMuteGroup[cSceneSafeNumberOfMuteGroups] = {};
    bool mNameColour = false;

    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sInputSceneSafeRecallFilterBase)

    // Clears group routing and the three send arrays.
    void ResetMixDependentSafes();
    // Membership of DCA 0..23, then mute group 0..7 as 24..31.
    bool GetDCAOrMuteGroup(int index) const { return SceneSafeFlags::Membership(mDCA, mMuteGroup, index); }

    // Configuration-aware: filterConfig is the configuration the flags were
    // made for, currentConfig the mixer's present one. A per-bus flag counts
    // only for a bus that exists now, read at its place in filterConfig.
    bool AreAnyFiltersSet(const sMixerConfigurationSettings& filterConfig,
                          const sMixerConfigurationSettings& currentConfig) const;
    bool AreAllFiltersSet(const sMixerConfigurationSettings& filterConfig,
                          const sMixerConfigurationSettings& currentConfig) const;
    // Whether everything this channel sends to the current mix number is protected.
    bool AreAllMixFiltersSet(int mixNumber, const sMixerConfigurationSettings& filterConfig,
                             const sMixerConfigurationSettings& currentConfig) const;

    // One bus's flags from an old bus number to a new one.
    void CopyBusFlags(const sInputSceneSafeRecallFilterBase& from, int oldBus, int newBus, eChannelStripType type);

    // Payload order: gain, mute, pan, group routing, then per bus the send
    // on, level and pan, main on, IEM/wedge, DCAs and mute groups, name and colour.
    static constexpr int cMessageLength = 294;
    void WriteMessage(cKVNetWriter& writer) const;
    void ReadMessage(cKVNetReader& reader);

private:
    // Calls visit(flags, count) for each run of flags in payload order.
    template<class Self, class Visit>
    static void VisitMessage(Self& self, Visit&& visit);
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sInputSceneSafeRecallFilterBase, 294);

struct sInputSceneSafeRecallFilter : sInputSceneSafeRecallFilterBase
{
    bool mTrim = false;
    bool mStereoImage = false;
    bool mPreampModel = false;
    bool mHPF = false;
    bool mInsert = false;
    bool mPEQ = false;
    bool mGate = false;
    bool mComp = false;
    bool mDelay = false;
    bool mDirectOut = false;

    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sInputSceneSafeRecallFilter)

    // The stereo image counts only for a member of a stereo input pair.
    bool AreAnyFiltersSet(const sMixerConfigurationSettings& filterConfig,
                          const sMixerConfigurationSettings& currentConfig, bool isStereo) const;
    bool AreAllFiltersSet(const sMixerConfigurationSettings& filterConfig,
                          const sMixerConfigurationSettings& currentConfig, bool isStereo) const;

    // Payload order: the ten processing flags first, then the channel part.
    static constexpr int cMessageLength = 304;
    void WriteMessage(cKVNetWriter& writer) const;
    void ReadMessage(cKVNetReader& reader);

private:
    template<class Self, class Visit>
    static void VisitProcessing(Self& self, Visit&& visit);
    bool AreAnyProcessingFiltersSet(bool isStereo) const;
    bool AreAllProcessingFiltersSet(bool isStereo) const;
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sInputSceneSafeRecallFilter, 304);

// An FX return channel: exactly the channel part.
struct sFXReturnSceneSafeRecallFilter : sInputSceneSafeRecallFilterBase
{
    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sFXReturnSceneSafeRecallFilter)
    using sInputSceneSafeRecallFilterBase::AreAllFiltersSet;
    using sInputSceneSafeRecallFilterBase::AreAnyFiltersSet;
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sFXReturnSceneSafeRecallFilter, 294);
