#pragma once

// The processing blocks of one input channel (1 of 128), built in their fixed
// order; the order is also the layout of their battery-backed state. The
// audio core resets the channel, hands out its recall filter, announces
// configuration changes and assigns its inserts through here. The front ends
// of the blocks are the audio core's, not the container's.
//
// Each block is built at its own slot in BuildBlock, so its storage lands
// where the order puts it.

#include "DedodUri/Core/Channels/iAudioCoreChannelParts.h"

class cCompressorDriver;
class cDigitalAttenuatorDriver;
class cDirectOutputDriver;
class cPreampModelDriver;
class cGateDriver;
class cHighPassFilterDriver;
class cInsertDriver;
class cProcessingOrderingSelectDriver;
class cInputDelayDriver;
class cSideChainSelectDriver;
class iSideChainMapper;
class cParametricEQDriver;
class cStereoImageDriver;

class cInputChannel : public iAudioCoreInputChannel
{
public:
    // The blocks in creation order.
    enum eBlock : int
    {
        ePreampModel,
        eStereoImage,
        eTrim,
        eHighPassFilter,
        eLowPassFilter,
        eGateSideChainFilter,
        eGate,
        eParametricEQ,
        eCompressor,
        eDirectOutput,
        eInsert1,
        eInsert2,
        eGateSideChainSource,
        eCompressorSideChainSource,
        eProcessingOrder,
        eDelay,
        cNumberOfBlocks
    };
    // The audio object name of a block; %02d is the 1-based channel number.
    static const char* BlockNameFormat(eBlock block);

    // input: the 0-based channel number.
    cInputChannel(UBYTE input, cNonVolatileStorageManager& storage, cFPGAInputProc* inputProcessor,
                  cFPGADelayUnit* delayUnit, iAudioCoreChannelMapper* mapper);
    ~cInputChannel() override;
    cInputChannel(const cInputChannel&) = delete;
    cInputChannel& operator=(const cInputChannel&) = delete;

    void SetAudioObjectsAllowInformOtherObjects(bool allow) override;
    void UpdateSidecChainSources(bool changed) override;
    void Reset() override;
    void NewInputStereoConfiguration() override;
    void NewMixerConfiguration() override;
    void RecallFilterChanged(const sInputSceneSafeRecallFilter& filter) override;
    void AssignInsert1(bool assigned, bool isFX) override;
    void AssignInsert2(bool assigned, bool isFX) override;
    void SetOffline(bool offline) override;

    UBYTE GetInputNumber() const { return mInput; }
    // The channel's line in the FPGA delay unit.
    UWORD GetDelayLine() const { return mInput; }

    cGateDriver* GetGateDriver() const { return mGate; }
    cHighPassFilterDriver* GetHighPassFilterDriver() const { return mHighPassFilter; }
    cParametricEQDriver* GetLowPassFilterDriver() const { return mLowPassFilter; }
    cParametricEQDriver* GetGateSideChainFilterDriver() const { return mGateSideChainFilter; }
    cParametricEQDriver* GetParametricEQDriver() const { return mParametricEQ; }
    cCompressorDriver* GetCompressorDriver() const { return mCompressor; }
    cDigitalAttenuatorDriver* GetTrimDriver() const { return mTrim; }
    cDirectOutputDriver* GetDirectOutputDriver() const { return mDirectOutput; }
    cPreampModelDriver* GetPreampModelDriver() const { return mPreampModel; }
    cStereoImageDriver* GetStereoImageDriver() const { return mStereoImage; }
    cSideChainSelectDriver* GetGateSideChainSourceDriver() const { return mGateSideChainSource; }
    cSideChainSelectDriver* GetCompressorSideChainSourceDriver() const { return mCompressorSideChainSource; }
    cInputDelayDriver* GetDelayDriver() const { return mDelay; }
    cInsertDriver* GetInsert1Driver() const { return mInsert1; }
    cInsertDriver* GetInsert2Driver() const { return mInsert2; }
    cProcessingOrderingSelectDriver* GetProcessingOrderDriver() const { return mProcessingOrder; }

private:
    void BuildBlock(eBlock block, cNonVolatileStorageManager& storage);

    UBYTE mInput;
    cFPGAInputProc* mInputProcessor;
    cFPGADelayUnit* mDelayUnit;
    // The channel mapper's side-chain patching; null until the mapper provides it.
    iSideChainMapper* mSideChainMapper;

    cGateDriver* mGate = nullptr;
    cHighPassFilterDriver* mHighPassFilter = nullptr;
    cParametricEQDriver* mLowPassFilter = nullptr;
    cParametricEQDriver* mGateSideChainFilter = nullptr;
    cParametricEQDriver* mParametricEQ = nullptr;
    cCompressorDriver* mCompressor = nullptr;
    cDigitalAttenuatorDriver* mTrim = nullptr;
    cDirectOutputDriver* mDirectOutput = nullptr;
    cPreampModelDriver* mPreampModel = nullptr;
    cStereoImageDriver* mStereoImage = nullptr;
    cSideChainSelectDriver* mGateSideChainSource = nullptr;
    cSideChainSelectDriver* mCompressorSideChainSource = nullptr;
    cInputDelayDriver* mDelay = nullptr;
    cInsertDriver* mInsert1 = nullptr;
    cInsertDriver* mInsert2 = nullptr;
    cProcessingOrderingSelectDriver* mProcessingOrder = nullptr;
};
