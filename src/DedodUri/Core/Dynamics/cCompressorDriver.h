#pragma once

// Hardware side of one channel compressor: owns the compressor's audio object
// and turns its values into coefficient words of the FPGA processor that runs
// it, through the compressor's parameter address list. Without a processor
// nothing is written; the object's state still changes.

#include "DedodUri/Protocol/eCompressType.h"
#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cCompressor;
class cFPGAAudioProc;
class cNonVolatileStorageManager;
struct sCompressorParamAddressList;

class cCompressorDriver : public cAudioDriver
{
public:
    // Roles of the 25 entries of the address list.
    enum eEntry
    {
        eHold = 0,
        ePeakHoldDecay = 1,
        eDetectorA = 2,
        eDetectorB = 3,
        eThreshold = 4,
        eDuckHold = 5,
        eDuckDepth = 6,
        eKnee7 = 7,
        eKnee8 = 8,
        eKnee9 = 9,
        eRatio = 10,
        eGainReductionLimit = 11,
        eExpRelease = 12,
        eReleaseBurn = 13,
        eTransientRelease = 14,
        eExpAttack = 15,
        eLinRelease = 16,
        eMakeupGain = 17,
        eDryGain = 18,
        eWetGain = 19,
        eInputGain = 20,
        eFeedbackFactor = 21,
        eFeedbackSecond = 22,
        eFeedbackOn = 23,
        eFeedbackLevel = 24,
        cNumberOfEntries = 25,
    };

    cCompressorDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAAudioProc* processor,
                      sCompressorParamAddressList* list, ULONG sideChainBase, bool forceDefaults);
    ~cCompressorDriver() override;

    // Loads the object's global defaults.
    void Reset();
    void SetRecallFilter(bool filter);

    cCompressor* GetCompressor() const { return mCompressor; }

    void ChangeHold(ULONG value);
    void ChangePKHoldDecay(ULONG value);
    void ChangeRMSPk(ULONG a, ULONG b);
    void ChangeThreshold(SWORD gain);
    void ChangeDuckHold(ULONG samples);
    void ChangeDuckDepth(SWORD gain);
    void ChangeKnee(bool on);
    void ChangeRatio(UWORD index, SLONG type);
    void ChangeExpRelease(ULONG coefficient);
    void ChangeReleaseBurn(ULONG coefficient);
    void ChangeTransientRelease(ULONG coefficient);
    void ChangeExpAttack(ULONG coefficient);
    void ChangeLinRelease(ULONG coefficient);
    void ChangeMakeupGain(SWORD gain);
    void ChangeWetDry(SWORD dry, SWORD wet);
    void ChangeInGain(SWORD gain);
    void ChangeFeedbackFactorRatioAndThreshold(double factor, double second, double level, double ratio,
                                               SWORD threshold);
    void ChangeCompUsesFeedback(bool on);
    void UpdateSideChainCoefficients(UBYTE band, UBYTE stride, ULONG c0, ULONG c1, ULONG c2, ULONG c3, ULONG c4);

    // The ratio word and the gain-reduction limit ChangeRatio writes for an
    // index (0..40) and a model; false when the model writes nothing.
    static bool RatioWords(UWORD index, SLONG type, ULONG& ratioWord, ULONG& limitWord);

private:
    void Write(int entry, ULONG value);

    cFPGAAudioProc* mProcessor;
    ULONG mSideChainBase;
    sCompressorParamAddressList* mAddressList;
    cCompressor* mCompressor = nullptr;
};
