#pragma once

// Recall-filter record of one mix bus: its processing, master controls, its
// sends to auxes, FX sends and matrices, and its memberships.

#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Scenes/sInputSceneSafeRecallFilter.h"

struct sMixSceneSafeRecallFilter
{
    bool mExternalInputTrim = false;
    bool mInsert = false;
    bool mPEQ = false;
    bool mComp = false;
    bool mGEQ = false;
    bool mGain = false;
    bool mMute = false;
    bool mImageControls = false;
    bool mSendLevel[cSceneSafeNumberOfBuses] = {};
    bool mSendOn[cSceneSafeNumberOfBuses] = {};
    bool mSendPan[cSceneSafeNumberOfBuses] = {};
    bool mMatrixSendLevel[cSceneSafeNumberOfBuses] = {};
    bool mMatrixSendOn[cSceneSafeNumberOfBuses] = {};
    bool mMatrixSendPan[cSceneSafeNumberOfBuses] = {};
    bool mMainOn = false;
    bool mIEMWedge = false;
    bool mDCA[cSceneSafeNumberOfDCAs] = {};
    bool mMuteGroup[cSceneSafeNumberOfMuteGroups] = {};
    bool mDelay = false;
    bool mNameColour = false;
    bool mSendSourceSelect = false;

    VANTOR_SCENE_SAFE_RECORD_OPERATIONS(sMixSceneSafeRecallFilter)

    // Clears the six send arrays.
    void ResetMixDependentSafes();
    // Membership of DCA 0..23, then mute group 0..7 as 24..31.
    bool GetDCAOrMuteGroup(int index) const { return SceneSafeFlags::Membership(mDCA, mMuteGroup, index); }

    // Configuration-aware, for the bus named key in the current configuration
    // (see sInputSceneSafeRecallFilterBase).
    bool AreAnyFiltersSet(sChannelStripKey key, const sMixerConfigurationSettings& filterConfig,
                          const sMixerConfigurationSettings& currentConfig) const;
    bool AreAllFiltersSet(sChannelStripKey key, const sMixerConfigurationSettings& filterConfig,
                          const sMixerConfigurationSettings& currentConfig) const;
    // Whether everything the bus at sourceMixNumber (current) sends to the
    // destination bus is protected.
    bool AreAllMixFiltersSet(sChannelStripKey destinationKey, int sourceMixNumber,
                             const sMixerConfigurationSettings& filterConfig,
                             const sMixerConfigurationSettings& currentConfig) const;

    void CopySendFlags(const sMixSceneSafeRecallFilter& from, int oldBus, int newBus);
    void CopyMatrixSendFlags(const sMixSceneSafeRecallFilter& from, int oldBus, int newBus);

    // Payload order: the eight first flags, per bus the send on, level and
    // pan, the same for the matrix sends, then the rest in member order.
    static constexpr int cMessageLength = 429;
    void WriteMessage(cKVNetWriter& writer) const;
    void ReadMessage(cKVNetReader& reader);

private:
    template<class Self, class Visit>
    static void VisitMessage(Self& self, Visit&& visit);
};
VANTOR_SCENE_SAFE_RECORD_SIZE(sMixSceneSafeRecallFilter, 429);
