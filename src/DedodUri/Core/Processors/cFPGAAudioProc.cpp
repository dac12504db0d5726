#include "DedodUri/Core/Processors/cFPGAAudioProc.h"

#include "DedodUri/Hardware/cUSBDriverFDSP.h"

#include <cmath>
#include <limits>

cFPGAAudioProc::cFPGAAudioProc(cUSBDriverFDSP* driver, eFPGAProcessors processor)
    : mDriver(driver)
    , mProcessor(processor)
{
}

void cFPGAAudioProc::Queue(UWORD address, const ULONG* words, UBYTE count)
{
    if (mDriver)
        mDriver->SetDSPCommand(mProcessor, address, words, count);
}

void cFPGAAudioProc::WriteCoefficientMemory(UWORD address, ULONG value)
{
    const ULONG word = value & cCoefficientMask;
    Queue(address, &word, 1);
}

void cFPGAAudioProc::WriteConstantsMemoryAsULONG(UWORD constant, ULONG value)
{
    Queue(ConstantAddress(constant), &value, 1);
}

void cFPGAAudioProc::WriteConstantsMemoryAsDouble(UWORD constant, double value)
{
    WriteConstantsMemoryAsULONG(constant, ToFixedPoint428(value));
}

void cFPGAAudioProc::WriteOneBiquad(UWORD address, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4)
{
    const ULONG words[5] = {(w0 & cCoefficientMask) | cBiquadStartBit, w1 & cCoefficientMask, w2 & cCoefficientMask,
                            w3 & cCoefficientMask, w4 & cCoefficientMask};
    Queue(address, words, 5);
}

ULONG cFPGAAudioProc::ToFixedPoint428(double value)
{
    const double scaled = std::trunc(value * 268435456.0);
    // A value outside the word (or not a number) must not reach an undefined conversion.
    if (!(scaled == scaled))
        return 0;
    if (scaled >= static_cast<double>(std::numeric_limits<SLONG>::max()))
        return static_cast<ULONG>(std::numeric_limits<SLONG>::max());
    if (scaled <= static_cast<double>(std::numeric_limits<SLONG>::min()))
        return static_cast<ULONG>(std::numeric_limits<SLONG>::min());
    return static_cast<ULONG>(static_cast<SLONG>(scaled));
}

ULONG cFPGAAudioProc::MathsLookupTableWord(int i)
{
    const float exponent = static_cast<float>(i);
    const double value = std::log(std::pow(2.0, static_cast<double>(exponent))) / 16.0 * 268435456.0;
    return static_cast<ULONG>(static_cast<SLONG>(std::trunc(value))) & cCoefficientMask;
}

void cFPGAAudioProc::WriteMathsLookupTableWords()
{
    for (int i = 0; i < cMathsTableEntries; ++i)
        WriteConstantsMemoryAsULONG(static_cast<UWORD>(cMathsTableFirstConstant + i), MathsLookupTableWord(i));
}

void cFPGAAudioProc::LoadMicroCodeAndConstants(const unsigned long long* image, const sFPGAConstantWrite* constants,
                                               int count)
{
    if (mDriver)
    {
        mDriver->WriteAudioProcessorMicroCode(mProcessor);
        mDriver->LoadDSPProgramCode(mProcessor, image);
    }
    for (int i = 0; i < count; ++i)
    {
        if (constants[i].mNumber == sFPGAConstantWrite::cMathsTableHere)
            WriteMathsLookupTable();
        else
            WriteConstantsMemoryAsULONG(constants[i].mNumber, constants[i].mValue);
    }
}
