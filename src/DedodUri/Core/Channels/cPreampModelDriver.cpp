/*
 * Turns the preamp model's words into coefficient writes. Each Change method picks its slots and
 * ends in Write, which looks the address up in the channel's list and hands the word to the
 * processor. Reset and SetRecallFilter run the other way, from the driver into the model it owns.
 */
#include "DedodUri/Core/Channels/cPreampModelDriver.h"

#include "DedodUri/Core/Channels/cPreampModel.h"
#include "DedodUri/Core/Processors/cFPGAInputProc.h"
#include "DedodUri/Core/Processors/sFPGAParamAddressLists.h"

cPreampModelDriver::cPreampModelDriver(const char* name, cNonVolatileStorageManager& storage, cFPGAInputProc* processor,
                                       sPreAmpModelAddressList* list)
    : mProcessor(processor)
    , mAddressList(list)
{
    // The model writes through this driver while it is built.
    mModel = new cPreampModel(name, this, storage);
    // mModel is assigned only when the model's constructor has returned: until then the Change
    // methods work, but Reset and SetRecallFilter would go through a null pointer.
    SetAudioObject(mModel);
}

cPreampModelDriver::~cPreampModelDriver()
{
    mModel = nullptr;
    DestroyAudioObject();
}

void cPreampModelDriver::Write(int slot, SLONG word)
{
    // The slot is an index into the list, not an address. The cast keeps a negative word's bit
    // pattern, so -1 goes out as all ones.
    if (mProcessor && mAddressList)
        mProcessor->WriteCoefficientMemory((*mAddressList)[slot], static_cast<ULONG>(word));
}

void cPreampModelDriver::WritePolynomial(int first, SLONG w0, SLONG w1, SLONG w2, SLONG w3)
{
    // Needs four consecutive slots: first = 8 fills 8 to 11.
    Write(first, w0);
    Write(first + 1, w1);
    Write(first + 2, w2);
    Write(first + 3, w3);
}

void cPreampModelDriver::ChangeStg1PolyCoeff(SLONG w0, SLONG w1, SLONG w2, SLONG w3)
{
    WritePolynomial(eStage1Poly0, w0, w1, w2, w3);
}

void cPreampModelDriver::ChangeStg2PolyCoeff(SLONG w0, SLONG w1, SLONG w2, SLONG w3)
{
    WritePolynomial(eStage2Poly0, w0, w1, w2, w3);
}

void cPreampModelDriver::ChangeHiGainStg1Coeff(SLONG word)
{
    Write(eStage1HiGain, word);
}

void cPreampModelDriver::ChangeHiGainStg2Coeff(SLONG word)
{
    Write(eStage2HiGain, word);
}

void cPreampModelDriver::ChangeHarmonicGainCoeff(SLONG word)
{
    Write(eHarmonicGain, word);
}

void cPreampModelDriver::ChangeOutTrimCoeff(SLONG word)
{
    Write(eOutTrim, word);
}

void cPreampModelDriver::ChangeInTrimCoeff(SLONG word)
{
    Write(eInTrim, word);
}

void cPreampModelDriver::ChangeHFTrimCoeff(SLONG word)
{
    Write(eHFTrim, word);
}

void cPreampModelDriver::ChangeStg1Clip(SLONG high, SLONG low)
{
    Write(eStage1ClipHigh, high);
    Write(eStage1ClipLow, low);
}

void cPreampModelDriver::Reset()
{
    mModel->Reset();
}

void cPreampModelDriver::SetRecallFilter(bool safe)
{
    mModel->SetRecallFilter(safe);
}
