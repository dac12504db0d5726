#include "Surface/Core/Processing/cProcessingSurfaceVisibilityActuator.h"

#include "KVNet/Core/sParameterLinkingCommand.h"
#include "Surface/Protocol/SurfacePanelProtocol.h"

namespace SPP = SurfacePanelProtocol;

namespace ProcessingVisibilityActuatorDetail
{
// The rings' LEDs of each band, [ring][band].
constexpr const char* const* cRingLEDs[] = {SPP::cPEQGainRotaryLEDs, SPP::cPEQFreqRotaryLEDs, SPP::cPEQWidthRotaryLEDs};
} // namespace ProcessingVisibilityActuatorDetail

cProcessingSurfaceVisibilityActuator::cProcessingSurfaceVisibilityActuator(iProcessingSwitchLEDBoard* switchLEDs,
                                                                           iProcessingRotaryBoard* rotaries)
    : cNetObject(cObjectName, cNumberOfParameters, false, false)
    , mSwitchLEDs(switchLEDs)
    , mRotaries(rotaries)
{
    mSwitchLEDs->EnablePreAmpControls(false);
    mSwitchLEDs->EnablePreAmpTrimControls(false);
    mSwitchLEDs->EnableHPFControls(false);
    mSwitchLEDs->EnablePEQControls(false);
    mRotaries->EnablePreAmpGainControl(false);
    mRotaries->EnablePreAmpTrimControl(false);
    mRotaries->EnableHPFControls(false);
    mRotaries->EnablePEQControls(false);
    CreateAssignments();
}

cProcessingSurfaceVisibilityActuator::~cProcessingSurfaceVisibilityActuator()
{
    Unregister();
}

void cProcessingSurfaceVisibilityActuator::CreateAssignments()
{
    const char* const frontEnd[] = {SPP::cPreampGainRotaryLED, SPP::cPreampTrimRotaryLED, SPP::cHPFFreqRotaryLED,
                                    SPP::cLPFFreqRotaryLED};
    for (int led = 0; led < 4; ++led)
        CreateAssignmentsUtility(GetName(), UWORD(cPreAmpGainLED + led), frontEnd[led], SPP::P_LED_VALUE, false, 0, 0);
    for (int band = eLF; band <= eHF; ++band)
        for (int ring = eGainRing; ring <= eWidthRing; ++ring)
            CreateAssignmentsUtility(GetName(), BandLED(band, ring),
                                     ProcessingVisibilityActuatorDetail::cRingLEDs[ring][band], SPP::P_LED_VALUE, false,
                                     0, 0);
    CreateAssignmentsUtility(SPP::cWidthShiftSwitch, SPP::P_SWITCH_VALUE, GetName(), cWidthShiftMethod, false, 0, 1);
}

void cProcessingSurfaceVisibilityActuator::LightLED(UWORD parameter, bool on)
{
    InformSubscribersUBYTE(parameter, on ? 1 : 0);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDPEQControls(bool enable)
{
    mSwitchLEDs->EnablePEQControls(enable);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDPreAmpControls(bool enable)
{
    mSwitchLEDs->EnablePreAmpControls(enable);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDPreAmpTrimControls(bool enable)
{
    mSwitchLEDs->EnablePreAmpTrimControls(enable);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDHPFControls(bool enable)
{
    mSwitchLEDs->EnableHPFControls(enable);
}

void cProcessingSurfaceVisibilityActuator::EnableSwitchLEDLPFControls(bool enable)
{
    mSwitchLEDs->EnableLPFControls(enable);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryPreAmpGainControl(bool enable)
{
    mRotaries->EnablePreAmpGainControl(enable);
    LightLED(cPreAmpGainLED, enable);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryPreAmpTrimControl(bool enable)
{
    mRotaries->EnablePreAmpTrimControl(enable);
    LightLED(cPreAmpTrimLED, enable);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryHPFControls(bool enable)
{
    mRotaries->EnableHPFControls(enable);
    LightLED(cHPFLED, enable);
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryLPFControls(bool enable)
{
    mRotaries->EnableLPFControls(enable);
    LightLED(cLPFLED, enable);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQLFGainControl(bool enable)
{
    mRotaries->EnablePEQLFGainControl(enable);
    LightLED(BandLED(eLF, eGainRing), enable);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQHFGainControl(bool enable)
{
    mRotaries->EnablePEQHFGainControl(enable);
    LightLED(BandLED(eHF, eGainRing), enable);
}

void cProcessingSurfaceVisibilityActuator::EnablePEQLFWidthControl(bool enable)
{
    mRotaries->EnablePEQLFWidthControl(enable);
    if (mSwitchLEDs->GetIsTenvi())
    {
        mLFWidthEnabled = enable;
        LightLED(BandLED(eLF, eFrequencyRing), !mWidthShift);
        LightLED(BandLED(eLF, eWidthRing), enable && mWidthShift);
    }
    else
    {
        LightLED(BandLED(eLF, eWidthRing), enable);
    }
}

void cProcessingSurfaceVisibilityActuator::EnablePEQHFWidthControl(bool enable)
{
    mRotaries->EnablePEQHFWidthControl(enable);
    if (mSwitchLEDs->GetIsTenvi())
    {
        mHFWidthEnabled = enable;
        LightLED(BandLED(eHF, eFrequencyRing), !mWidthShift);
        LightLED(BandLED(eHF, eWidthRing), enable && mWidthShift);
    }
    else
    {
        LightLED(BandLED(eHF, eWidthRing), enable);
    }
}

void cProcessingSurfaceVisibilityActuator::ShowMiddleBandsForShift()
{
    for (int band = eLM; band <= eHM; ++band)
    {
        LightLED(BandLED(band, eFrequencyRing), !mWidthShift);
        LightLED(BandLED(band, eWidthRing), mWidthShift);
    }
}

void cProcessingSurfaceVisibilityActuator::EnableRotaryPEQControls(bool enable)
{
    mRotaries->EnablePEQControls(enable);
    for (int band = eLF; band <= eHF; ++band)
        LightLED(BandLED(band, eGainRing), enable);
    if (mSwitchLEDs->GetIsTenvi())
    {
        if (enable)
        {
            LightLED(BandLED(eLF, eFrequencyRing), true);
            LightLED(BandLED(eLF, eWidthRing), false);
            LightLED(BandLED(eHF, eFrequencyRing), true);
            LightLED(BandLED(eHF, eWidthRing), false);
            ShowMiddleBandsForShift();
        }
        else
        {
            for (int band = eLF; band <= eHF; ++band)
            {
                LightLED(BandLED(band, eFrequencyRing), false);
                LightLED(BandLED(band, eWidthRing), false);
            }
        }
        return;
    }
    for (int band = eLF; band <= eHF; ++band)
    {
        LightLED(BandLED(band, eWidthRing), enable);
        LightLED(BandLED(band, eFrequencyRing), enable);
    }
}

void cProcessingSurfaceVisibilityActuator::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod != cWidthShiftMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    if (!RequirePayload(message, 1, "Width shift"))
        return;
    // The key's message is taken here, not passed on.
    mWidthShift = message.GetDataBufferUBYTE(0) != 0;
    ShowMiddleBandsForShift();
    LightLED(BandLED(eLF, eFrequencyRing), !mWidthShift);
    LightLED(BandLED(eLF, eWidthRing), mWidthShift && mLFWidthEnabled);
    LightLED(BandLED(eHF, eFrequencyRing), !mWidthShift);
    LightLED(BandLED(eHF, eWidthRing), mWidthShift && mHFWidthEnabled);
}
