#pragma once

// The network object behind one band listen switch of an FX panel. It is
// linked to the surface's "Bank Switcher Manager" (which PAFL bus the
// surface uses) and both ways to the engine's "Monitor Manager" (what each
// PAFL bus listens to). The switch is lit while the surface's bus listens
// to exactly this switch's point of this unit; a press tells the monitor
// manager to listen to it (or to nothing) on the next tick. As the monitor
// manager tells every linked driver of each change, the listen switches of
// all panels act as one group.
//
// Threads: made and deleted on the GUI thread under the dispatch lock,
// after the switch and before it goes. EntrypointMessage and ActionTick run
// on the message pump; the switch takes SetState from there and its state
// byte is read without a lock.

#include "KVNet/Core/cNetObject.h"
#include "ZEMCommon/Audio/eMonitorSourcePoint.h"

class iUIStyles;
class cSwitchControl;

class cFXListenSwitchWidgetDriver : public cNetObject
{
public:
    static constexpr char cNamePattern[] = "%s %d Listen Switch %d";
    static constexpr UWORD cNumberOfParameters = 3;
    static constexpr UWORD cPAFLNumberMethod = PARAMETER_BASE;
    // Listen source of PAFL bus 0; bus 1 follows.
    static constexpr UWORD cListenSourceMethod = PARAMETER_BASE + 1;
    static constexpr UBYTE cNumberOfBuses = 2;

    // styles: the discovery the units' names and the surface's PAFL bus are
    // read from; it outlives the driver.
    cFXListenSwitchWidgetDriver(const char* name, cSwitchControl* control, eMonitorSourcePoint sourcePoint,
                                UBYTE fxUnitIndex, const iUIStyles& styles);
    ~cFXListenSwitchWidgetDriver() override;

    void CreateAssignments();
    void EntrypointMessage(cKVNetMessage& message) override;
    void ActionTick() override;
    void SetSwitchState();

    bool IsLit() const { return mSwitchLit != 0; }
    UBYTE GetPAFLNumber() const { return mPAFLNumber; }

private:
    void StorePAFLNumber(cKVNetMessage& message);
    void ExtractMonitorSourceInfoFromMessage(cKVNetMessage& message, UBYTE paflBus);
    static bool IsFXPoint(UBYTE point);

    cSwitchControl* mSwitch;
    const eMonitorSourcePoint mMonitorSourcePoint;
    const UBYTE mFXUnitIndex;
    UBYTE mPAFLNumber = 0;
    const iUIStyles& mStyles;
    UBYTE mSwitchLit = 0;
    int mListenSource[cNumberOfBuses] = {0, 0};
    UBYTE mListenFXUnit[cNumberOfBuses] = {0, 0};
};
