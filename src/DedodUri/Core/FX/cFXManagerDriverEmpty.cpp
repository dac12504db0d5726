// Programs without effect parameters: "Empty Rack" and "FX V3 Rack" (the
// mute image), "Bypass", and the four tests of the unit's external delay
// memory, whose DSP images do the testing. Their parameter words are stored
// and reported but reach no DSP word (the dispatch drops them).

#include "DedodUri/Core/FX/cFXManagerDriver.h"

namespace FXEmptyProgramWords
{
constexpr ULONG cUnity = 0x7FFFFF;
// First address the older memory tests run from.
constexpr ULONG cTestStart = 0x40000;
// The fourth test covers the unit's whole quarter of the memory.
constexpr ULONG cTestV4Length = 0x40000;
}

void cFXManagerDriver::NullConstIni()
{
    WriteX(mProgramInitWord, 0);
}

void cFXManagerDriver::BypassConstIni()
{
    // The bypass image needs nothing beyond the initialisation word either.
    NullConstIni();
}

void cFXManagerDriver::WriteSDRAMTestHead(ULONG start, ULONG zerosTo)
{
    WriteX(mProgramInitWord, 0);
    WriteXWords(mXParamBlock, {ULONG(mFXNum & 1), 0, start, FXEmptyProgramWords::cUnity});
    for (ULONG n = 4; n <= zerosTo; ++n)
        WriteX(mXParamBlock + n, 0);
}

void cFXManagerDriver::SDRAMTestConstIni()
{
    WriteSDRAMTestHead(FXEmptyProgramWords::cTestStart, 8);
    WriteYWords(mYParamBlock, {1, 0});
}

void cFXManagerDriver::SDRAMTestV2ConstIni()
{
    WriteSDRAMTestHead(FXEmptyProgramWords::cTestStart, 7);
    WriteYWords(mYParamBlock, {1, 0});
}

void cFXManagerDriver::SDRAMTestV3ConstIni()
{
    WriteSDRAMTestHead(FXEmptyProgramWords::cTestStart, 13);
    WriteYWords(mYParamBlock, {1, 0, 0});
}

void cFXManagerDriver::SDRAMTestV4ConstIni()
{
    // Every unit tests its own region, units 8 to 15 as well: a fixed region
    // for them would be that of unit 8 or 12, which may be running a program
    // on the same memory.
    const ULONG start = mSDRAMStart;
    const ULONG end = start + FXEmptyProgramWords::cTestV4Length - 1;
    WriteSDRAMTestHead(start, 11);
    WriteXWords(mXParamBlock + 12, {start, end, 0});
    WriteYWords(mYParamBlock, {1, 0, 0, 0});
}
