/*
 * Translates between a control's position and an index into a lookup table, in both directions.
 * Outbound, PositionChanged raises a flag and wakes the object, and SyncControl later reads the
 * control and passes on the index. Inbound, InternalValueChanged moves the control and emits the
 * table value for its text. The control pointer is not watched, so the driver has to be deleted
 * before the control.
 */
#include "QtGUIComponents/KVNetDrivers/cUserControlNonLinearCCDriverQObject.h"

#include "AES-Standards/cNonLinearLookup.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/KVNetDrivers/cUserControlCCDriver.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"

cUserControlNonLinearCCDriverQObject::cUserControlNonLinearCCDriverQObject(const cKVCCFormat* format,
                                                                           cUserControl* control,
                                                                           const char* netObjectName,
                                                                           const cNonLinearLookup* lookup,
                                                                           cExternalControllerManagerBase* manager)
    : cKVCCValueInterpreterQObject(lookup->GetValue(0), format, control)
    , cNonLinearContCntrDriver(netObjectName, lookup)
    , mControl(control)
{
    // Without a control or a network object nothing is connected, so moves of the control do not
    // reach PositionChanged.
    if (control == nullptr || GetAudioObject() == nullptr)
        return;
    control->setObjectName(QString::fromUtf8(GetAudioObject()->GetName()));
    if (manager != nullptr)
        SetExternalControllerParams(control, GetAudioObject()->GetName(), manager, M_NON_LINEAR_CC_LINEAR_VALUE,
                                    M_NON_LINEAR_CC_LINEAR_RANGE, cExternalControllerManagerBase::ABSOLUTE_CONTROL);
    connect(control, &cUserControl::PositionChanged, this, &cUserControlNonLinearCCDriverQObject::PositionChanged);
}

cUserControlNonLinearCCDriverQObject::~cUserControlNonLinearCCDriverQObject() = default;

// With limits 10 and 110, index 35 gives 25 / 100 = 0.25. Equal limits give 0 instead of a
// division by zero.
float cUserControlNonLinearCCDriverQObject::CalculatePosition(UWORD index) const
{
    const int span = GetLinearUpperLimit() - GetLinearLowerLimit();
    if (span == 0)
        return 0.0f;
    return static_cast<float>(index - GetLinearLowerLimit()) / static_cast<float>(span);
}

void cUserControlNonLinearCCDriverQObject::PositionChanged(float Position)
{
    // Positions handed to the control come from this same function, so one reported back for the
    // current value compares exactly equal and triggers no send.
    if (CalculatePosition(GetLinearValue()) == Position)
        return;
    mPositionChanged = true;
    WakeObject();
}

void cUserControlNonLinearCCDriverQObject::SyncControl()
{
    // Cleared before the read: a move made after it sets the flag again.
    if (!mPositionChanged.exchange(false) || mControl == nullptr)
        return;
    const int span = GetLinearUpperLimit() - GetLinearLowerLimit();
    const float scaled = static_cast<float>(span) * UserControlCC::Position(*mControl);
    // Adding 0.5 before the cut to int picks the nearest index: with limits 10 and 110, position
    // 0.256 scales to 25.6, becomes 26.1, is cut to 26 and gives index 36.
    SyncLinearValue(static_cast<UWORD>(GetLinearLowerLimit() + static_cast<int>(static_cast<double>(scaled) + 0.5)));
}

UWORD cUserControlNonLinearCCDriverQObject::InternalValueChanged()
{
    const UWORD linear = cNonLinearContCntrDriver::InternalValueChanged();
    if (mControl != nullptr)
        mControl->UpdateToPos(CalculatePosition(linear));
    EmitInterpretedValue(GetNonLinearValue());
    return linear;
}
