#pragma once

// The stereo delay's front panel: each side's time tapped, dragged on its
// tap button or stepped a millisecond at a time on an endless rotary, a link
// switch that takes the right-hand time controls out of use, filters,
// damping, regeneration, width and tap LEDs; placed through the design scale.

#include "QtGUIComponents/Widgets/Faders/cInfiniteRotaryWidget.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXControlUnitBase.h"

#include <memory>

class cFXLinkedDelayControls;

class cStereoDelayControlUnit : public cFXControlUnitBase, public cDeltaChangeListener
{
    Q_OBJECT

public:
    cStereoDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit, const sFXUnitContext& context);
    ~cStereoDelayControlUnit() override;

    void ResetControlUnit() override;
    // On the GUI thread (a drag) or the message pump (an external
    // controller), under the rotary's listener lock.
    void DeltaChanged(cInfiniteRotaryWidget* rotary, short delta) override;

    cFXLinkedDelayControls& GetDelayControls() const { return *mControls; }

private slots:
    void LayoutComponents();
    void LinkSwitch(UBYTE State);
    void LeftTapPressed(long TimeStamp);
    void RightTapPressed(long TimeStamp);

private:
    std::unique_ptr<cFXLinkedDelayControls> mControls;
};
