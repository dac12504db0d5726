#pragma once

// The processing blocks of one mix channel (1 of 64), built in their fixed
// order; the order is also the layout of their battery-backed state. Block
// names carry the type name, the number within the type and the side word
// ("Left", "Right", or "" so that a mono bus's names end in a blank). A mix
// at or above the force-defaults threshold builds every block from its
// defaults, whatever is stored.
//
// Each block is built at its own slot in BuildBlock, so its storage lands
// where the order puts it.

#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"

class cCompressorDriver;
class cDigitalAttenuatorDriver;
class cGraphicEQDriver;
class cInsertDriver;
class cMixDelayDriver;
class cSideChainSelectDriver;
class cParametricEQDriver;

class cMixChannel : public iAudioCoreMixChannel
{
public:
    // The blocks in creation order.
    enum eBlock : int
    {
        eExternalInputTrim,
        eParametricEQ,
        eGraphicEQ,
        eCompressor,
        eCompressorSideChainSource,
        eInsert,
        eDelay,
        cNumberOfBlocks
    };
    // The audio object name of a block: type name, number within type (1 on), side word.
    static const char* BlockNameFormat(eBlock block);
    // Mix delay lines follow the 128 input lines.
    static constexpr UWORD cFirstDelayLine = 128;

    cMixChannel(const sAudioCoreMixChannelArguments& arguments, cNonVolatileStorageManager& storage);
    ~cMixChannel() override;
    cMixChannel(const cMixChannel&) = delete;
    cMixChannel& operator=(const cMixChannel&) = delete;

    void Reset();
    void NewInputStereoConfiguration() override;
    void RecallFilterChanged(const sMixSceneSafeRecallFilter& filter) override;
    void AssignInsert(bool assigned, bool isFX) override;
    void MuteExternalInput(SWORD level) override;
    void TemporarilySetToZerodBExternalInput() override;
    void UnMuteExternalInput() override;
    void SetOffline(bool offline) override;

    UBYTE GetMixNumber() const { return mMixNumber; }
    UBYTE GetTypeNumber() const { return mTypeNumber; }
    bool GetForceDefaults() const { return mForceDefaults; }
    // The channel's line in the FPGA delay unit.
    UWORD GetDelayLine() const { return static_cast<UWORD>(cFirstDelayLine + mMixNumber); }

    cCompressorDriver* GetCompressorDriver() const { return mCompressor; }
    cDigitalAttenuatorDriver* GetExternalInputTrimDriver() const { return mExternalInputTrim; }
    cParametricEQDriver* GetParametricEQDriver() const { return mParametricEQ; }
    cGraphicEQDriver* GetGraphicEQDriver() const { return mGraphicEQ; }
    cSideChainSelectDriver* GetCompressorSideChainSourceDriver() const { return mCompressorSideChainSource; }
    cMixDelayDriver* GetDelayDriver() const { return mDelay; }
    cInsertDriver* GetInsertDriver() const { return mInsert; }

private:
    void BuildBlock(eBlock block, const sAudioCoreMixChannelArguments& arguments, cNonVolatileStorageManager& storage);

    UBYTE mMixNumber;
    UBYTE mTypeNumber;
    bool mForceDefaults;
    // Not owned; null for the right-hand member of a stereo bus and for spare buses.
    iAudioCoreNameColourManager* mNameColour;
    cFPGAMixProc* mMixProcessor;

    cCompressorDriver* mCompressor = nullptr;
    cDigitalAttenuatorDriver* mExternalInputTrim = nullptr;
    cParametricEQDriver* mParametricEQ = nullptr;
    cGraphicEQDriver* mGraphicEQ = nullptr;
    cSideChainSelectDriver* mCompressorSideChainSource = nullptr;
    cMixDelayDriver* mDelay = nullptr;
    cInsertDriver* mInsert = nullptr;
};
