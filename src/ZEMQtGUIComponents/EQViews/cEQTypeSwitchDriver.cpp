/*
 * Maps the three positions of a switch to the band-type number of an EQ's outer band and back.
 * ReadSwitch turns the control's state into a type and WriteSwitch turns a type into a state; both
 * pass mFrequency to a static function that picks the low or high variant. The wrapper creates the
 * driver and hands it to its base.
 */
#include "ZEMQtGUIComponents/EQViews/cEQTypeSwitchDriver.h"

#include "KVNet/Core/cSyscall.h"
#include "QtGUIComponents/Widgets/Buttons/cSwitchControl.h"

cEQTypeSwitchDriver::cEQTypeSwitchDriver(cSwitchControl* control, const char* name, eEQFrequency frequency)
    : cSwitchWidgetDriver(control, name)
    , mControl(control)
    , mFrequency(frequency)
{
}

cEQTypeSwitchDriver::~cEQTypeSwitchDriver() = default;

UBYTE cEQTypeSwitchDriver::BandTypeOfState(eEQFrequency frequency, UBYTE state)
{
    if (frequency != eEQFrequencyLow && frequency != eEQFrequencyHigh)
        return eBandTypeBell;
    switch (state)
    {
    case eStateShelf:
        return frequency == eEQFrequencyLow ? eBandTypeLowShelf : eBandTypeHighShelf;
    case eStateBell:
        return eBandTypeBell;
    case eStatePass:
        return frequency == eEQFrequencyLow ? eBandTypeHighPass : eBandTypeLowPass;
    default:
        return eBandTypeBell;
    }
}

UBYTE cEQTypeSwitchDriver::StateOfBandType(eEQFrequency frequency, UBYTE bandType)
{
    if (frequency != eEQFrequencyLow && frequency != eEQFrequencyHigh)
        return eStateShelf;
    if (bandType == eBandTypeBell)
        return eStateBell;
    const UBYTE pass = frequency == eEQFrequencyLow ? eBandTypeHighPass : eBandTypeLowPass;
    // Example: type 3 (low-pass) at the low band is neither bell nor that band's pass type 4, so
    // it becomes state 0, which BandTypeOfState reads back as 1, the low shelf.
    return bandType == pass ? eStatePass : eStateShelf;
}

UBYTE cEQTypeSwitchDriver::ReadSwitch()
{
    return BandTypeOfState(mFrequency, mControl->mCurrentState.load());
}

void cEQTypeSwitchDriver::WriteSwitch(UBYTE bandType)
{
    mControl->SetState(StateOfBandType(mFrequency, bandType));
}

cEQTypeSwitchDriverWrapper::cEQTypeSwitchDriverWrapper(cSwitchControlWidget* widget, const char* name,
                                                       cEQTypeSwitchDriver::eEQFrequency frequency)
    : cSwitchControlDriverWrapper(widget)
{
    cEQTypeSwitchDriver* driver;
    {
        // The driver's constructor needs the dispatch lock; the inner scope drops it before
        // AdoptDriver runs.
        cSyscallPollLocker lock;
        driver = new cEQTypeSwitchDriver(widget, name, frequency);
    }
    AdoptDriver(driver);
    // Direct, so the slot has finished before the widget's announcement returns.
    connect(widget, &cSwitchControlWidget::AboutToBeDeleted, this,
            &cEQTypeSwitchDriverWrapper::SwitchControlAboutToBeDeleted, Qt::DirectConnection);
}
