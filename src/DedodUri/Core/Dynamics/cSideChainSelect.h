#pragma once

// What keys one gate or compressor ("Gate side chain source, Input Channel
// %02d", "Compressor side chain source, ..."): the channel itself
// (self-keyed) or another input or mix channel. It decides whether the chosen
// source can key the channel under the current configurations, patches the
// key through the channel mapper and sets the channel's self-keyed flag word.
// The chosen source is kept in battery-backed storage and stays as chosen
// while it cannot be used; the channel is then self-keyed.

#include "DedodUri/Core/Channels/cBlockAudioObject.h"
#include "DedodUri/Protocol/SideChainSourceProtocol.h"
#include "ZEMCommon/Audio/sChannelStripKey.h"

class cNonVolatileStorageManager;
class cSideChainSelectDriver;
class iMixerConfigurationSource;
class iSideChainMapper;
struct sInputConfigurationSettings;
struct sMixerConfigurationSettings;
enum eAudioChannelType : UBYTE;

class cSideChainSelect : public cBlockAudioObject
{
public:
    enum eParameter : UWORD
    {
        P_SOURCE = ParameterFamily::Base(SideChainSourceProtocol::eSource), // {strip type, strip number}
    };
    static constexpr UWORD cNumberOfParameters = SideChainSourceProtocol::cNumberOfParameters;
    static constexpr UWORD cFirstSentinel = 275;
    static constexpr UWORD cSecondSentinel = 5168;
    static constexpr UBYTE cStatusVersion = 1;
    static constexpr UWORD cStatusLength = 3;

    // mapper: null until the channel mapper exists; configuration: where the
    // mixer and input stereo configurations are read (null: the defaults).
    // keysCompressor: false for a gate.
    cSideChainSelect(const char* name, cSideChainSelectDriver* driver, iSideChainMapper* mapper,
                     const iMixerConfigurationSource* configuration, eAudioChannelType ownType, UBYTE ownNumber,
                     bool keysCompressor, cNonVolatileStorageManager& storage, bool forceDefaults);
    ~cSideChainSelect() override;

    void UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod) override;

    // No longer safe; identified again and back to self-keyed.
    void Reset();
    // Works out the own strip, stereo and left-or-mono from the configurations.
    void Identify();
    // Decides self-keyed for the stored source, patches it and writes the flag word.
    void RefreshSource();

    sChannelStripKey GetSource() const;
    sChannelStripKey GetOwnKey() const { return mOwnKey; }
    bool IsStereo() const { return mStereo; }
    bool IsSelfKeyed() const { return mSelfKeyed; }

protected:
    bool HandleParameter(const cKVNetMessage& message) override;
    void SetStatus(const cKVNetMessage& message) override;
    UWORD StatusLength() const override { return cStatusLength; }
    void WriteStatus(cKVNetWriter& writer) const override;
    void LoadDefaultsOfCurrentType() override;

private:
    void LoadDefaults();
    void InformSource();
    void StoreSource(UBYTE type, UBYTE number);
    // Patches the source through the channel mapper; false when it cannot.
    bool PatchSource();
    bool MixExists(int type, UBYTE number) const;
    sMixerConfigurationSettings MixerConfiguration() const;
    sInputConfigurationSettings InputConfiguration() const;

    cSideChainSelectDriver* mDriver;
    iSideChainMapper* mMapper;
    const iMixerConfigurationSource* mConfiguration;
    eAudioChannelType mOwnType;
    UBYTE mOwnNumber;
    bool mKeysCompressor;

    sChannelStripKey mOwnKey;
    bool mStereo = false;
    bool mLeftOrMono = true;
    bool mSelfKeyed = true;

    UWORD* mSentinel1 = nullptr;
    SLONG* mSourceType = nullptr;
    UBYTE* mSourceNumber = nullptr;
    UWORD* mSentinel2 = nullptr;
};
