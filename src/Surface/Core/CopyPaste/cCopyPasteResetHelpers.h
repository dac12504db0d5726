#pragma once

// The one process-wide helper of copy, paste and reset: names the object
// that holds each kind of a channel's data (the engine's objects behind the
// engine's name prefix, the surface's own without it), and answers the
// channel questions asked before a request is queued.
//
// Instance and DeleteInstance take the helper's mutex; everything else runs
// on the message pump under the dispatch lock.

#include "Surface/Core/CopyPaste/cCopyPasteResetTypes.h"
#include "ZEMCommon/Audio/sAudioSource.h"

#include <cstddef>

class cChannelMapperBase;
class cDravexStatusManager;

class cCopyPasteResetHelpers
{
public:
    // Object names are at most 63 characters (the network-object limit).
    static constexpr std::size_t cNameSize = 64;

    static cCopyPasteResetHelpers* Instance();
    static void DeleteInstance();

    virtual ~cCopyPasteResetHelpers() = default;

    // None owned; each may be null (the queries that need one then answer no
    // source, no preamp).
    void SetHelpers(const cChannelMapperBase* mapper, const cDravexStatusManager* surfaceExpanders,
                    const cDravexStatusManager* engineExpanders);
    void SetSystem(const iCopyPasteResetSystem* system) { mSystem = system; }
    const iCopyPasteResetSystem* GetSystem() const { return mSystem; }

    // Writes the name into name (size bytes) and gives true; false, traced,
    // when the type or channel has no such object or the name does not fit.
    bool GetDataNetObjectName(eCopyPasteResetDataType type, sChannelStripKey key, bool rightSide, char* name,
                              std::size_t size);

    bool GetPreampNetObjectName(sChannelStripKey key, bool rightSide, char* name, std::size_t size);
    bool GetDigitalAttenuatorNetObjectName(sChannelStripKey key, bool rightSide, char* name, std::size_t size);
    bool GetStereoImageNetObjectName(sChannelStripKey key, char* name, std::size_t size);
    bool GetPreampModelNetObjectName(sChannelStripKey key, char* name, std::size_t size);
    bool GetHPFNetObjectName(sChannelStripKey key, char* name, std::size_t size);
    bool GetLPFNetObjectName(sChannelStripKey key, char* name, std::size_t size);
    bool GetGateNetObjectName(sChannelStripKey key, char* name, std::size_t size);
    bool GetGateSCNetObjectName(sChannelStripKey key, char* name, std::size_t size);
    bool GetGateSCSourceNetObjectName(sChannelStripKey key, char* name, std::size_t size);
    bool GetPEQNetObjectName(sChannelStripKey key, bool rightSide, char* name, std::size_t size);
    bool GetPEQIntermediateNetObjectName(sChannelStripKey key, char* name, std::size_t size);
    bool GetGEQNetObjectName(sChannelStripKey key, bool rightSide, char* name, std::size_t size);
    bool GetCompressorNetObjectName(sChannelStripKey key, bool rightSide, char* name, std::size_t size);
    bool GetCompressorSCSourceNetObjectName(sChannelStripKey key, bool rightSide, char* name, std::size_t size);
    bool GetDelayNetObjectName(sChannelStripKey key, bool rightSide, char* name, std::size_t size);
    bool GetDirectOutNetObjectName(sChannelStripKey key, bool rightSide, char* name, std::size_t size);
    bool GetMixAssignmentsNetObjectName(char* name, std::size_t size);
    bool GetMIDIStripNetObjectName(sChannelStripKey key, char* name, std::size_t size);
    bool GetFXUnitPEQNetObjectName(sChannelStripKey key, bool rightSide, char* name, std::size_t size);
    bool GetFXUnitPEQIntermediateNetObjectName(sChannelStripKey key, char* name, std::size_t size);
    bool GetDynamicsInsertANetObjectName(sChannelStripKey key, char* name, std::size_t size);
    bool GetDynamicsInsertBNetObjectName(sChannelStripKey key, char* name, std::size_t size);

    bool ChannelExists(sChannelStripKey key) const;
    bool ChannelIsStereo(sChannelStripKey key) const;
    static bool IsMixChannel(sChannelStripKey key);
    static bool ChannelCanHaveAudioSource(sChannelStripKey key);
    sAudioSource GetChannelAudioSource(sChannelStripKey key) const;
    bool AudioSourceHasPreamp(sAudioSource source) const;
    bool ChannelHasPreamp(sChannelStripKey key) const;
    bool GetPreampNetObjectNameFromAudioSource(sAudioSource source, char* name, std::size_t size) const;
    static const char* GetMixTypeName(eChannelStripType type);
    static const char* GetLeftRightString(bool rightSide) { return rightSide ? "Right" : "Left"; }
    sAudioSource GetChannelInsertASource(sChannelStripKey key) const;
    sAudioSource GetChannelInsertBSource(sChannelStripKey key) const;
    bool ChannelHasDynamicsInsertATarget(sChannelStripKey key) const;
    bool ChannelHasDynamicsInsertBTarget(sChannelStripKey key) const;

protected:
    cCopyPasteResetHelpers() = default;

private:
    std::string EnginePrefix() const;
    sMixerConfigurationSettings MixerConfiguration() const;
    // The side word of a mix name: empty for a mono mix.
    const char* MixSideWord(sChannelStripKey key, bool rightSide) const;
    // A mix channel's object: the engine prefix, then pattern filled with the
    // type name, the number and the side word.
    bool MixName(const char* pattern, sChannelStripKey key, bool rightSide, char* name, std::size_t size) const;
    bool DynamicsName(sAudioSource source, sChannelStripKey key, char* name, std::size_t size) const;

    const iCopyPasteResetSystem* mSystem = nullptr;
    const cChannelMapperBase* mMapper = nullptr;
    const cDravexStatusManager* mSurfaceExpanders = nullptr;
    const cDravexStatusManager* mEngineExpanders = nullptr;
};
