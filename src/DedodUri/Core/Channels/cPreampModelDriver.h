#pragma once

// Hardware side of one input's preamp model: owns the model's audio object
// and writes its sixteen words to the input FPGA processor through the
// channel's preamp-model address list. Without a processor nothing is written.

#include "KVNet/Controls/cAudioDriver.h"
#include "KVNet/Core/KVTypes.h"

class cFPGAInputProc;
class cNonVolatileStorageManager;
class cPreampModel;
struct sPreAmpModelAddressList;

class cPreampModelDriver : public cAudioDriver
{
public:
    // Roles of the sixteen entries of the address list.
    enum eSlot : int
    {
        eHarmonicGain = 0,
        eStage1Poly0 = 1, // to 4
        eStage1HiGain = 5,
        eStage1ClipHigh = 6,
        eStage1ClipLow = 7,
        eStage2Poly0 = 8, // to 11
        eStage2HiGain = 12,
        eHFTrim = 13,
        eInTrim = 14,
        eOutTrim = 15,
        cNumberOfSlots = 16,
    };

    cPreampModelDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAInputProc* processor,
                       sPreAmpModelAddressList* list);
    ~cPreampModelDriver() override;

    cPreampModel* GetPreampModel() const { return mModel; }

    void ChangeStg1PolyCoeff(SLONG w0, SLONG w1, SLONG w2, SLONG w3);
    void ChangeStg2PolyCoeff(SLONG w0, SLONG w1, SLONG w2, SLONG w3);
    void ChangeHiGainStg1Coeff(SLONG word);
    void ChangeHiGainStg2Coeff(SLONG word);
    void ChangeHarmonicGainCoeff(SLONG word);
    void ChangeOutTrimCoeff(SLONG word);
    void ChangeInTrimCoeff(SLONG word);
    void ChangeHFTrimCoeff(SLONG word);
    void ChangeStg1Clip(SLONG high, SLONG low);
    void Reset();
    void SetRecallFilter(bool safe);

private:
    void Write(int slot, SLONG word);
    void WritePolynomial(int first, SLONG w0, SLONG w1, SLONG w2, SLONG w3);

    cFPGAInputProc* mProcessor;
    sPreAmpModelAddressList* mAddressList;
    cPreampModel* mModel = nullptr;
};
