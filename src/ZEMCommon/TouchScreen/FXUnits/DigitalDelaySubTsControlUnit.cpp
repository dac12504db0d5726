/*
 * Connects a two-tap delay panel to the shared linked-delay controls: this class supplies the
 * design and the images, and its slots pass layout, rotary steps, link changes and taps on to
 * mControls.
 */
#include "ZEMCommon/TouchScreen/FXUnits/DigitalDelaySubTsControlUnit.h"

#include "ZEMCommon/TouchScreen/FXUnits/FXLinkedDelayControls.h"
#include "ZEMCommon/TouchScreen/FXUnits/cFXImages.h"

namespace DigitalDelaySubTsControlUnit
{
const cFXLinkedDelayControls::sDesign cDesign = {true,
                                                 &cFXImages::GetDigitalDelaySubTsFXUnitBackground,
                                                 {{274, 45, 82, 133}, {434, 45, 82, 133}},
                                                 {47, 145, 205, 33},
                                                 14,
                                                 true,
                                                 false};
} // namespace DigitalDelaySubTsControlUnit

cDigitalDelaySubTsControlUnit::cDigitalDelaySubTsControlUnit(const char* name, cFormBase* parent, cFXUnit* fxUnit,
                                                             const sFXUnitContext& context)
    : cFXControlUnitBase(name, parent, fxUnit, FX_UNIT_TWO_TAP_DIGITAL_DELAY, context)
    , mControls(std::make_unique<cFXLinkedDelayControls>(this, this, DigitalDelaySubTsControlUnit::cDesign))
{
    mHelpKey = QStringLiteral("FX2TapDelay");
    // The design holds a pointer to a member function, so the background can be fetched only
    // through an existing images object; with none, the panel has no background.
    if (cFXImages* images = mContext.mImages)
        CreateBackgroundPixmap((images->*DigitalDelaySubTsControlUnit::cDesign.mBackground)());
    // Components come first, since layout and binding both work on them.
    mControls->CreateComponents();
    LayoutComponents();
    mControls->CreateControls();
}

// The drivers are deleted in the body because mControls, as a member, is destroyed only after it.
cDigitalDelaySubTsControlUnit::~cDigitalDelaySubTsControlUnit()
{
    // Hidden panels may go without their owner holding the lock.
    mControls->DeleteDeltaDrivers();
}

void cDigitalDelaySubTsControlUnit::ResetControlUnit()
{
    mControls->ResetControlUnit();
}

void cDigitalDelaySubTsControlUnit::DeltaChanged(cInfiniteRotaryWidget* rotary, short delta)
{
    mControls->Step(rotary, delta);
}

void cDigitalDelaySubTsControlUnit::LayoutComponents()
{
    mControls->LayoutComponents();
}

void cDigitalDelaySubTsControlUnit::LinkSwitch(UBYTE State)
{
    mControls->Link(State);
}

// The two tap slots differ only in the side they name. The time stamp is widened because long has
// 32 bits on some platforms.
void cDigitalDelaySubTsControlUnit::LeftTapPressed(long TimeStamp)
{
    mControls->Tap(cFXLinkedDelayControls::SIDE_LEFT, qint64(TimeStamp));
}

void cDigitalDelaySubTsControlUnit::RightTapPressed(long TimeStamp)
{
    mControls->Tap(cFXLinkedDelayControls::SIDE_RIGHT, qint64(TimeStamp));
}
