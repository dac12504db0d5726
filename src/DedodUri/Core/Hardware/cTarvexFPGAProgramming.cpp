#include "DedodUri/Core/Hardware/cTarvexFPGAProgramming.h"

#include "DedodUri/Core/Processors/iFPGALoader.h"
#include "DedodUri/Hardware/cUSBManager.h"
#include "KVNet/Core/cTrace.h"

namespace TarvexFPGAProgrammingPins
{
constexpr UBYTE cProgramEnable = 11;
constexpr UBYTE cResetA = 73;
constexpr UBYTE cDSPFXEnable = 17;
constexpr int cDSPFXStep = 4;
}

cTarvexFPGAProgramming::sStep cTarvexFPGAProgramming::Step(int step, bool lx9)
{
    static const sStep steps[cNumberOfSteps] = {
        {14, 0, 7, "Mix FPGA Programming failed"},          {9, 464196, 8, "Giga VOQ FPGA Programming failed"},
        {12, 464196, 9, "Dravex FPGA Programming failed"},  {58, 341160, 10, "Audio Slave FPGA Programming failed"},
        {23, 801462, 11, "DSP Fx FPGA Programming failed"},
    };
    sStep result = steps[step < 0 || step >= cNumberOfSteps ? 0 : step];
    if (step == 1 && lx9)
        result.mImageSize = 340604;
    return result;
}

cTarvexFPGAProgramming::cTarvexFPGAProgramming(cUSBManager* bus, bool lx9, iFPGALoader* loader)
    : cUSBDriverBase(bus)
{
    using namespace TarvexFPGAProgrammingPins;
    AddDriver(cBusPort, 0);
    USBStart();
    RemoveDriver();
    if (mManager)
    {
        mManager->USBSetPortPin(cProgramEnable, true);
        mManager->USBSetPortPin(cResetA, false);
        mManager->USBSetPortPin(cDSPFXEnable, false);
    }
    for (int s = 0; s < cNumberOfSteps; ++s)
    {
        const sStep step = Step(s, lx9);
        if (s == cDSPFXStep && mManager)
            mManager->USBSetPortPin(cDSPFXEnable, true);
        if (!loader || !loader->Program(step.mDevice, step.mImageSize))
        {
            KV_ERR("%s", step.mMessage);
            mErrorCode = step.mErrorCode;
            return;
        }
    }
}
