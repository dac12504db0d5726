#include "ZEMCommon/TouchScreen/FXUnits/StereoDelayControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXLinkedDelayControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

namespace StereoDelayControlUnit
{
// Placed through the design scale, as the two-tap panel is: at fixed pixels
// the controls stood off the face at every size but the touch screen's own
// (on a laptop's screen the right-hand knobs, the bottom row and the
// program's name lay past its edges).
const cFXLinkedDelayControls::sDesign cDesign = {true,
                                                 &cFXImages::GetStereoDelayFXUnitBackground,
                                                 {{259, 45, 112, 133}, {419, 45, 112, 133}},
                                                 {46, 175, 205, 33},
                                                 13,
                                                 false,
                                                 true};
} // namespace StereoDelayControlUnit

cStereoDelayControlUnit::cStereoDelayControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                 const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_STEREO_DELAY, context)
    , mControls(std::make_unique<cFXLinkedDelayControls>(this, this, StereoDelayControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FXStereoDelay");
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap((images->*StereoDelayControlUnit::cDesign.mBackground)());
    mControls->CreateComponents();
    LayoutComponents();
    mControls->CreateControls();
}

cStereoDelayControlUnit::~cStereoDelayControlUnit()
{
    // Hidden panels may go without their owner holding the lock.
    mControls->DeleteDeltaDrivers();
}

void cStereoDelayControlUnit::ResetControlUnit()
{
    mControls->ResetControlUnit();
}

void cStereoDelayControlUnit::DeltaChanged(cInfiniteRotaryWidget* rotary, short delta)
{
    mControls->Step(rotary, delta);
}

void cStereoDelayControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

void cStereoDelayControlUnit::LinkSwitch(UBYTE State)
{
    mControls->Link(State);
}

void cStereoDelayControlUnit::LeftTapPressed(long TimeStamp)
{
    mControls->Tap(cFXLinkedDelayControls::SIDE_LEFT, qint64(TimeStamp));
}

void cStereoDelayControlUnit::RightTapPressed(long TimeStamp)
{
    mControls->Tap(cFXLinkedDelayControls::SIDE_RIGHT, qint64(TimeStamp));
}
