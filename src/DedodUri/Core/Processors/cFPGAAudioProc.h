#pragma once

// Writer of one FPGA audio processor: computes coefficient and constants
// addresses and data words and queues them on the FPGA command driver. Keeps
// no copy of what it wrote.

#include "DedodUri/Hardware/cFDSPCommandBuffer.h"
#include "KVNet/Core/KVTypes.h"

class cUSBDriverFDSP;

// One write of a processor's initial constants; cMathsTableHere marks where
// the maths lookup table goes.
struct sFPGAConstantWrite
{
    static constexpr UWORD cMathsTableHere = 0xFFFF;
    UWORD mNumber;
    ULONG mValue;
};

class cFPGAAudioProc
{
public:
    // Constants memory begins at address 0xE000: constant n lives at (n - 8192) mod 65536.
    static constexpr UWORD cConstantsAddressOffset = 0xE000;
    static constexpr UWORD cMathsTableFirstConstant = 256;
    static constexpr int cMathsTableEntries = 32;
    // Coefficient memory ignores the low four bits of a word.
    static constexpr ULONG cCoefficientMask = ~ULONG(0xF);
    // Marks the first word of a biquad.
    static constexpr ULONG cBiquadStartBit = 1;

    cFPGAAudioProc(cUSBDriverFDSP* driver, eFPGAProcessors processor);
    virtual ~cFPGAAudioProc() = default;
    cFPGAAudioProc(const cFPGAAudioProc&) = delete;
    cFPGAAudioProc& operator=(const cFPGAAudioProc&) = delete;

    virtual void SetAttenuationCoefficient(UWORD address, ULONG coefficient) = 0;
    virtual void WriteMathsLookupTable() = 0;

    void WriteCoefficientMemory(UWORD address, ULONG value);
    void WriteConstantsMemoryAsULONG(UWORD constant, ULONG value);
    // The value in 4.28 fixed point, truncated toward zero (saturated outside the word).
    void WriteConstantsMemoryAsDouble(UWORD constant, double value);
    void WriteOneBiquad(UWORD address, ULONG w0, ULONG w1, ULONG w2, ULONG w3, ULONG w4);

    eFPGAProcessors GetProcessor() const { return mProcessor; }
    cUSBDriverFDSP* GetDriver() const { return mDriver; }

    static UWORD ConstantAddress(UWORD constant) { return static_cast<UWORD>(constant + cConstantsAddressOffset); }
    // Word i (0..31) of the maths lookup table: i x ln 2 in the log-gain format.
    static ULONG MathsLookupTableWord(int i);
    // value x 2^28 truncated toward zero, saturated to the 32-bit word.
    static ULONG ToFixedPoint428(double value);

protected:
    // The body shared by every processor's WriteMathsLookupTable.
    void WriteMathsLookupTableWords();
    // Loads the processor's microcode, then writes the initial constants in order.
    void LoadMicroCodeAndConstants(const unsigned long long* image, const sFPGAConstantWrite* constants, int count);
    void Queue(UWORD address, const ULONG* words, UBYTE count);

private:
    cUSBDriverFDSP* mDriver;
    eFPGAProcessors mProcessor;
};
