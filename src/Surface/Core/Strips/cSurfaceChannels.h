#pragma once

// The registry of every channel strip control of the surface: one per
// channel of the mixer configuration (inputs, FX sends, FX returns, groups,
// auxes, mains, matrices, DCAs, the two monitor mixes), plus 32 MIDI strips
// and one unused strip. It builds the strips when the engine's configuration
// is known, finds a strip by type and number, carries the surface-wide
// events to every strip, and rebuilds every channel strip when the mixer or
// input configuration changes (a show recall ends with the input
// configuration); an input configuration that brings no change to what the
// strips were made for keeps them. The MIDI strips and the unused strip live as long as the
// registry.

#include "Surface/Core/Strips/iChannelStripParts.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <memory>
#include <vector>

class cChannelMapperDiscovery;
class cChannelStripControl;
class cDravexStatusManager;
class cMixStrip;
class cNonVolatileStorageManager;
class cStripAuxChannel;
class cStripDCAChannel;
class cStripFXReturnChannel;
class cStripGroupChannel;
class cStripInputChannel;
class cStripMainChannel;
class cStripMatrixChannel;
class cStripMIDIController;
class cStripMonitorChannel;
class cStripUnusedChannel;
class cSurfaceSceneSafesOrRecallFilter;
class iSurfaceEngineView;

// What the spill manager sees of the registry.
class cSurfaceChannelsInterface
{
public:
    virtual std::vector<cChannelStripControl*> GetAllChannelStrips() = 0;
    virtual ~cSurfaceChannelsInterface() = default;
};

class cSurfaceChannels : public cSurfaceChannelsInterface
{
public:
    static constexpr int cNumberOfInputs = 128;
    static constexpr int cNumberOfFXReturns = 16;
    static constexpr int cNumberOfFXSends = 16;
    static constexpr int cNumberOfDCAs = 24;
    static constexpr int cNumberOfMonoMixes = 64;
    static constexpr int cNumberOfStereoMixes = 32;
    static constexpr int cNumberOfMains = 6;
    static constexpr int cNumberOfMIDIStrips = 32;

    // None of the pointers is owned; engine and the status managers may be
    // null. storage holds the MIDI strips' battery-backed settings.
    cSurfaceChannels(iChannelStripManager* manager, const iSurfaceEngineView* engine,
                     cNonVolatileStorageManager& storage, UBYTE pflNumber, const cDravexStatusManager* surfaceExpanders,
                     const cDravexStatusManager* rackExpanders);
    ~cSurfaceChannels() override;
    cSurfaceChannels(const cSurfaceChannels&) = delete;
    cSurfaceChannels& operator=(const cSurfaceChannels&) = delete;

    std::vector<cChannelStripControl*> GetAllChannelStrips() override { return mAllStrips; }

    // mapper (not owned) is the surface's copy of the engine's patch.
    void InitialEnquiryComplete(cChannelMapperDiscovery* mapper);
    void CreateChannels();

    // The strip of a type and number, or null (numbers out of bounds, absent
    // channels; an unknown type is traced). Callers accept null.
    cChannelStripControl* GetChannel(eChannelStripType type, UBYTE number) const;
    cChannelStripControl* GetChannel(sChannelStripKey key) const { return GetChannel(key.mType, key.mNumber); }
    // The FX send serving FX number n (mono FX sends first), or null.
    cStripAuxChannel* GetFXSendChannelForFXReturn(UBYTE n) const;

    void SelectMixChannel(eChannelStripType type, UBYTE number, UBYTE third);
    void NewMixerConfiguration(bool showRecall);
    void NewInputConfiguration();
    void ShowRecalling();
    void PAFLNumberChanged(UBYTE number);
    void NewIPChannelPatch();
    void NewOutputPatch();
    void LinkInputPreAmp(UBYTE input, UBYTE remove);
    void LinkExternalInput(UBYTE mixNumber, UBYTE remove);
    void UpdateInputPreAmps();
    void UpdateInputPreAmp(UBYTE input);
    void DravexDeviceStatusChanging(bool surfaceLink);
    void DravexDeviceStatusChanged(bool surfaceLink);
    void SetRecallFilters(const cSurfaceSceneSafesOrRecallFilter& filter);

    // ---- broadcasts ----
    void RotaryFunctionChange();
    void ViewChanged();
    void SceneSafeAssignChanged();
    void TalkbackAssignChanged();
    void FreezeAssignOff();
    void NewRotaryMode(eCustomRotaryId id);
    void NoSendsOnFadersChanged();
    void ChannelColoursChanged();

    const std::vector<cMixStrip*>& GetMixStrips() const { return mMixStrips; }
    bool IsRecallPending() const { return mRecallPending; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }
    cStripMIDIController* GetMIDIStrip(UBYTE number) const;

private:
    void DeleteChannels();
    // The engine's configurations as it holds them now (left as they are
    // without an engine).
    void ReadEngineConfigurations(sMixerConfigurationSettings& mixer, sInputConfigurationSettings& inputs) const;
    // Every strip's PAFL links move from the bus they were made for to the
    // current one.
    void RelinkPAFL();
    void CreateDravexAssignments(bool surfaceLink, UBYTE remove);
    template<typename tStrip, typename... tArgs>
    tStrip* MakeMix(std::unique_ptr<tStrip>& slot, const char* name, eChannelStripType type, UBYTE number,
                    tArgs... args);
    // Every strip of the all-strips list, then (withMIDI) the MIDI strips
    // and (withUnused) the unused strip.
    template<typename tCall>
    void Broadcast(bool withMIDI, bool withUnused, tCall&& call);

    iChannelStripManager* mManager;
    const iSurfaceEngineView* mEngine;
    cNonVolatileStorageManager& mStorage;
    const cDravexStatusManager* mSurfaceExpanders;
    const cDravexStatusManager* mRackExpanders;
    cChannelMapperDiscovery* mMapper = nullptr;

    std::unique_ptr<cStripInputChannel> mInputs[cNumberOfInputs];
    std::unique_ptr<cStripFXReturnChannel> mFXReturns[cNumberOfFXReturns];
    std::unique_ptr<cStripAuxChannel> mMonoFXSends[cNumberOfFXSends];
    std::unique_ptr<cStripAuxChannel> mStereoFXSends[cNumberOfFXSends];
    std::unique_ptr<cStripDCAChannel> mDCAs[cNumberOfDCAs];
    std::unique_ptr<cStripGroupChannel> mMonoGroups[cNumberOfMonoMixes];
    std::unique_ptr<cStripGroupChannel> mStereoGroups[cNumberOfStereoMixes];
    std::unique_ptr<cStripAuxChannel> mMonoAuxes[cNumberOfMonoMixes];
    std::unique_ptr<cStripAuxChannel> mStereoAuxes[cNumberOfStereoMixes];
    std::unique_ptr<cStripMainChannel> mMains[cNumberOfMains];
    std::unique_ptr<cStripMatrixChannel> mMonoMatrices[cNumberOfMonoMixes];
    std::unique_ptr<cStripMatrixChannel> mStereoMatrices[cNumberOfStereoMixes];
    std::unique_ptr<cStripMIDIController> mMIDIStrips[cNumberOfMIDIStrips];
    std::unique_ptr<cStripMonitorChannel> mWedge;
    std::unique_ptr<cStripMonitorChannel> mIEM;
    // What the strips were made for: an input configuration that arrives
    // again unchanged leaves them (and their links) as they are.
    sMixerConfigurationSettings mBuiltMixer;
    sInputConfigurationSettings mBuiltInputs;
    UBYTE mBuiltPAFLNumber = 0;
    std::unique_ptr<cStripUnusedChannel> mUnused;

    std::vector<cMixStrip*> mMixStrips;
    std::vector<cChannelStripControl*> mAllStrips;

    eChannelStripType mSelectedType = eChannelStripNone;
    UBYTE mSelectedNumber = 0;
    UBYTE mSelectedThird = 0;
    UBYTE mPAFLNumber;
    bool mRecallPending = false;
};
