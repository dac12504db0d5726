#pragma once

// What the soft controls need to know of the engine: for a channel strip key,
// which engine object carries its mute, gain, pan, PAFL, sends, talkback
// assignment and meter, under which method, and whether the channel exists
// (or is hidden) in the current mixer and input configuration. One object per
// owner of soft keys; it also follows the channel mapper's short-return and
// short-send flags of the 16 FX units and tells its listeners when they change.
//
// Every name query writes the engine prefix and the object's name into the
// caller's buffer (cut to its size, always terminated), or an empty text when
// there is no such object; every method query answers 0 then. Callers make no
// link for an empty name or a method 0.

#include "DedodUri/Protocol/ChannelMapperProtocol.h"
#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"
#include "ZEMCommon/Audio/sInputConfigurationSettings.h"
#include "ZEMCommon/Audio/sMixerConfigurationSettings.h"

#include <cstddef>
#include <vector>

class cSCKVShortFXListener
{
public:
    virtual ~cSCKVShortFXListener() = default;
    virtual void ShortFXSendChanged() = 0;
    virtual void ShortFXReturnChanged() = 0;
};

class cSoftControlAssignmentHelpers : public cNetObject
{
public:
    static constexpr UWORD cNumberOfParameters = 32;
    static constexpr int cNumberOfFXUnits = 16;
    // Texts held are cut to 63 characters.
    static constexpr int cTextSize = 64;
    // Enough for any name a query writes (the engine prefix and an object name).
    static constexpr int cNameBufferSize = 128;
    // The channel mapper's first short-return and short-send parameters.
    static constexpr UWORD cMapperShortReturnMethod = ParameterFamily::Base(ChannelMapperProtocol::eShortReturn);
    static constexpr UWORD cMapperShortSendMethod = ParameterFamily::Base(ChannelMapperProtocol::eShortSend);
    // Own methods: short-return flags from 4096, short-send flags from 4112.
    static constexpr UWORD cShortReturnMethod = 4096;
    static constexpr UWORD cShortSendMethod = 4112;
    static constexpr UBYTE cNumberOfInputs = 128;
    static constexpr UBYTE cNumberOfFXReturns = 32;
    static constexpr UBYTE cNumberOfDCAs = 32;
    static constexpr UBYTE cNumberOfMonitors = 2;
    static constexpr UWORD cPAFLParametersPerChannel = 10;

    // Registers under name and queues the links from the engine's "Channel
    // Mapper" (behind the engine prefix).
    cSoftControlAssignmentHelpers(const char* name, const char* enginePrefix, const char* meteringName,
                                  const char* midiManagerName, const char* sceneManagerName,
                                  const sMixerConfigurationSettings& mixerConfiguration,
                                  const sInputConfigurationSettings& inputConfiguration);
    ~cSoftControlAssignmentHelpers() override;

    void EntrypointMessage(cKVNetMessage& message) override;

    // Configuration
    void MixerConfigurationChanged(const sMixerConfigurationSettings& configuration);
    void InputConfigurationChanged(const sInputConfigurationSettings& configuration);
    void AssignDefaultMixChannel();

    const char* GetEnginePrefix() const { return mEnginePrefix; }
    const char* GetMeteringNetObjectName() const { return mMeteringName; }
    const char* GetMIDIManagerName() const { return mMIDIManagerName; }
    const char* GetSceneManagerName() const { return mSceneManagerName; }
    const sMixerConfigurationSettings& GetMixerConfiguration() const { return mMixerConfiguration; }
    const sIPStereoConfigurationData& GetInputConfiguration() const { return mInputConfiguration; }
    sChannelStripKey GetDefaultMixKey() const { return mDefaultMixKey; }

    // Short FX flags (an FX unit above 15 answers false and changes nothing).
    void AddShortFXListener(cSCKVShortFXListener* listener);
    void RemoveShortFXListener(cSCKVShortFXListener* listener);
    void OnFXShortReturn(UBYTE fxUnit, bool value);
    void OnFXShortSend(UBYTE fxUnit, bool value);
    bool GetShortFXReturn(UBYTE fxUnit) const;
    bool GetShortFXSend(UBYTE fxUnit) const;

    // Key queries
    bool ChannelExists(sChannelStripKey key) const;
    // Exists, and an FX send or FX return is not short. Only FX returns 0 to
    // 15 have a short-return flag; FX returns 16 to 31 answer by existence
    // alone (the flags are never read past their 16 entries).
    bool ChannelIsNotHidden(sChannelStripKey key) const;
    static bool IsMixChannel(eChannelStripType type);
    bool MixChannelExists(sChannelStripKey key) const;
    sChannelStripKey AdjustChannelStripKey(sChannelStripKey key) const;
    UBYTE AdjustInputNumber(UBYTE number) const;
    UBYTE GetMixChannelNumber(sChannelStripKey key) const;
    UBYTE GetChannelNumber2(sChannelStripKey key) const;
    bool MixSelectActiveForChannel(sChannelStripKey ownKey, sChannelStripKey selectedMixKey) const;
    UWORD GetChannelParameterOffset(sChannelStripKey key) const;

    // Object names
    void GetNetObjectName(char* buffer, std::size_t size, sChannelStripKey key) const;
    void GetMuteNetObjectName(char* buffer, std::size_t size, sChannelStripKey key) const;
    void GetPAFLNetObjectName(char* buffer, std::size_t size, sChannelStripKey key) const;
    void GetGainNetObjectName(char* buffer, std::size_t size, sChannelStripKey key) const;
    void GetPanNetObjectName(char* buffer, std::size_t size, sChannelStripKey key) const;
    void GetSendGainNetObjectName(char* buffer, std::size_t size, sChannelStripKey source,
                                  sChannelStripKey destination) const;
    void GetSendPanNetObjectName(char* buffer, std::size_t size, sChannelStripKey source,
                                 sChannelStripKey destination) const;
    void GetTalkbackAssignNetObjectName(char* buffer, std::size_t size, sChannelStripKey key) const;
    // A unit above 15 is traced and leaves the buffer untouched.
    void GetFXUnitNetObjectName(char* buffer, std::size_t size, UBYTE unit) const;
    void GetZerodBNetObjectName(char* buffer, std::size_t size) const;
    // Any engine object: the prefix and the name.
    void GetEngineNetObjectName(char* buffer, std::size_t size, const char* name) const;

    // Method numbers
    UWORD GetMuteParameter(sChannelStripKey key) const;
    UWORD GetGainParameter(sChannelStripKey key) const;
    UWORD GetPanParameter(sChannelStripKey key) const;
    UWORD GetPAFLParameter(sChannelStripKey key, UBYTE pafl) const;
    UWORD GetSendGainParameter(sChannelStripKey source, sChannelStripKey destination) const;
    UWORD GetSendPanParameter(sChannelStripKey source, sChannelStripKey destination) const;
    bool IsSendGainConfigurationValid(sChannelStripKey source, sChannelStripKey destination) const;
    UWORD GetTalkbackAssignParameter(sChannelStripKey key) const;
    bool IsValidTalkbackAssignChannel(sChannelStripKey key) const;
    UWORD GetMeterParameter(sChannelStripKey key) const;

private:
    void CreateAssignments();
    // Stores value as flag [fxUnit] of flags and tells the listeners when it changed.
    void ChangeShortFlag(bool* flags, UBYTE fxUnit, bool value, bool returns);
    // Which engine object serves the key, or null.
    const char* ObjectNameOf(sChannelStripKey key) const;
    void WriteName(char* buffer, std::size_t size, const char* name) const;
    // The methods of the channel parameter, counted from base by the offset;
    // kind picks mute, gain or pan.
    enum eChannelParameterKind : int
    {
        eMuteParameter = 0,
        eGainParameter = 1,
        ePanParameter = 2,
    };
    UWORD GetChannelParameter(sChannelStripKey key, eChannelParameterKind kind) const;
    // The send's method counted from the send-gain bases (pan: true for the pan bases).
    UWORD GetSendParameter(sChannelStripKey source, sChannelStripKey destination, bool pan) const;

    char mEnginePrefix[cTextSize] = {};
    char mMeteringName[cTextSize] = {};
    char mMIDIManagerName[cTextSize] = {};
    char mSceneManagerName[cTextSize] = {};
    sMixerConfigurationSettings mMixerConfiguration;
    sIPStereoConfigurationData mInputConfiguration;
    bool mShortReturn[cNumberOfFXUnits];
    bool mShortSend[cNumberOfFXUnits];
    std::vector<cSCKVShortFXListener*> mListeners;
    sChannelStripKey mDefaultMixKey;
};
