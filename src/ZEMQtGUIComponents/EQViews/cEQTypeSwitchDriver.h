#pragma once

// The band-shape switch of a parametric EQ's outer band: a three-state
// switch (shelf, bell, pass filter) shown for the EQ's band-type number. The
// low band offers low shelf, bell and high-pass; the high band high shelf,
// bell and low-pass. A type the band cannot show reads as its shelf, so the
// next tick answers it with the band's shelf type.
//
// Threads: ReadSwitch and WriteSwitch run on the message-pump thread; the
// wrapper is built, linked and deleted on the GUI thread.

#include "KVNet/Core/KVTypes.h"
#include "QtGUIComponents/KVNetDrivers/cSwitchWidgetDriver.h"

class cSwitchControl;
class cSwitchControlWidget;

class cEQTypeSwitchDriver : public cSwitchWidgetDriver
{
    Q_OBJECT

public:
    // Fixed underlying type: a value beyond the two bands is held as given and
    // shows every type as the shelf state.
    enum eEQFrequency : int
    {
        eEQFrequencyLow = 0,
        eEQFrequencyHigh = 1,
    };

    // The band types of the parametric EQ.
    enum eBandType : UBYTE
    {
        eBandTypeBell = 0,
        eBandTypeLowShelf = 1,
        eBandTypeHighShelf = 2,
        eBandTypeLowPass = 3,
        eBandTypeHighPass = 4,
    };

    // The switch's states.
    enum eState : UBYTE
    {
        eStateShelf = 0,
        eStateBell = 1,
        eStatePass = 2,
    };

    // The caller holds the dispatch lock.
    cEQTypeSwitchDriver(cSwitchControl* control, const char* name, eEQFrequency frequency);
    ~cEQTypeSwitchDriver() override;

    // The band type the switch's state stands for.
    UBYTE ReadSwitch() override;
    // Shows the band type; emits nothing.
    void WriteSwitch(UBYTE bandType) override;

    static UBYTE BandTypeOfState(eEQFrequency frequency, UBYTE state);
    static UBYTE StateOfBandType(eEQFrequency frequency, UBYTE bandType);

private:
    cSwitchControl* mControl;
    const eEQFrequency mFrequency;
};

class cEQTypeSwitchDriverWrapper : public cSwitchControlDriverWrapper
{
    Q_OBJECT

public:
    // A child of the widget; the driver goes when the widget announces its end.
    cEQTypeSwitchDriverWrapper(cSwitchControlWidget* widget, const char* name,
                               cEQTypeSwitchDriver::eEQFrequency frequency);
};
