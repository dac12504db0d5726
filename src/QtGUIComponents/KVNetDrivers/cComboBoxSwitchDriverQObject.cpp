/*
 * Keeps a combo box and a network switch on the same entry, and passes a received switch state on
 * to a visibility manager. Received states and rotary deltas are clamped to the list, stored, then
 * sent to the combo box as a queued call; a choice in the combo box comes back through
 * ComboIndexChanged. The stored index is what tells a new choice from the echo of a received one.
 */
#include "QtGUIComponents/KVNetDrivers/cComboBoxSwitchDriverQObject.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cSwitchObject.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/sParameterLinkingCommand.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/Bases/cUserControl.h"
#include "QtGUIComponents/Widgets/Buttons/cRadioButtonContainer.h"

#include <algorithm>

namespace ComboBoxSwitchDriverDetail
{
// The index is one byte: at most 256 entries are reachable.
constexpr int cMostEntries = 256;
// Reached from last entry 86 on (3 x 86 = 258); one count then moves a whole entry of 256 fine
// steps.
constexpr int cMostMultiplier = 256;
} // namespace ComboBoxSwitchDriverDetail

cComboBoxSwitchDriverQObject::cComboBoxSwitchDriverQObject(cComboBoxWidget* combo, const char* netObjectName,
                                                           cExternalControllerManagerBase* manager)
    : QObject(combo)
    , cSwitchBaseDriver(netObjectName)
    , mCombo(combo)
    , mManager(manager)
{
    if (GetAudioObject() != nullptr)
    {
        mCombo->setObjectName(QString::fromUtf8(GetAudioObject()->GetName()));
        if (mCurrentIndex.TakeWatch(GetAudioObject()))
            static_cast<cSwitchObject*>(GetAudioObject())->RestWhenUnchanged();
    }
    connect(mCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &cComboBoxSwitchDriverQObject::ComboIndexChanged);
    if (mManager != nullptr)
        connect(mCombo, &cComboBoxWidget::UserControl, this, &cComboBoxSwitchDriverQObject::UserControl);
}

cComboBoxSwitchDriverQObject::~cComboBoxSwitchDriverQObject()
{
    // The manager forgets the combo box first, while the network object it is linked to still
    // exists.
    if (mManager != nullptr)
        mManager->WidgetDriverDeleted(mCombo);
    // Deleted with its combo box too, where nobody holds the lock.
    cSyscallPollLocker lock;
    if (GetAudioObject() != nullptr)
        mCurrentIndex.DropWatch(GetAudioObject());
    DestroyAudioObject();
}

int cComboBoxSwitchDriverQObject::LastEntry() const
{
    // 300 entries give 255, an empty list gives -1.
    return std::min(mCombo->count(), ComboBoxSwitchDriverDetail::cMostEntries) - 1;
}

void cComboBoxSwitchDriverQObject::Select(int index)
{
    if (index == mCurrentIndex)
        return;
    // Stored before the queued call, so that when the combo box reports the change,
    // ComboIndexChanged finds it equal and returns. Otherwise it would reset the fine position to
    // the start of the entry and lose a partial turn: 300 would fall back to 256.
    mCurrentIndex = static_cast<UBYTE>(index);
    QMetaObject::invokeMethod(mCombo, "setCurrentIndex", Qt::QueuedConnection, Q_ARG(int, index));
}

void cComboBoxSwitchDriverQObject::WriteSwitch(UBYTE state)
{
    const int last = LastEntry();
    if (last < 0)
        return;
    Select(std::min<int>(state, last));
    // The next delta starts from the beginning of this entry. In a list of four, state 9 selects
    // entry 3 and fine position 768.
    mFinePosition = static_cast<UWORD>(mCurrentIndex * cFineStepsPerEntry);
}

void cComboBoxSwitchDriverQObject::SetValue(UBYTE state)
{
    const int last = LastEntry();
    if (last >= 0)
        Select(std::min<int>(state, last));
}

// Moves the fine position and selects the entry it falls in. Below the cap the multiplier grows
// with the list, so about 86 counts cross a list of any length. With five entries it is 12: from
// 0, a delta of 10 gives 120 and stays on entry 0, two more give 360 and select entry 1.
void cComboBoxSwitchDriverQObject::WriteSwitchDelta(SWORD delta)
{
    const int last = LastEntry();
    if (last < 0)
        return;
    const int top = last * cFineStepsPerEntry;
    const int multiplier = last == 0 ? 1 : std::min(3 * last, ComboBoxSwitchDriverDetail::cMostMultiplier);
    // In int: multiplier x delta leaves 16 bits on a fast turn.
    const int fine = std::clamp(mFinePosition + multiplier * delta, 0, top);
    mFinePosition = static_cast<UWORD>(fine);
    Select(std::min(fine / cFineStepsPerEntry, last));
}

void cComboBoxSwitchDriverQObject::ComboIndexChanged(int index)
{
    // Qt reports -1 when no entry is current; the last index is then kept.
    if (index < 0 || index == mCurrentIndex)
        return;
    mCurrentIndex = static_cast<UBYTE>(index);
    mFinePosition = static_cast<UWORD>(index * cFineStepsPerEntry);
}

void cComboBoxSwitchDriverQObject::UserControl(bool Value)
{
    if (mManager == nullptr)
        return;
    // Acts only when the request differs from the present binding, so a repeated request does
    // nothing. The range parameter 0 means that no range is linked.
    if (mCombo->IsBoundToExternalControl() && !Value)
        mManager->DisconnectWidget(mCombo);
    else if (!mCombo->IsBoundToExternalControl() && Value && GetAudioObject() != nullptr)
        mManager->ConnectWidget(mCombo, GetAudioObject()->GetName(), M_SWITCH_DELTA, 0,
                                cExternalControllerManagerBase::DELTA_CONTROL);
}

cUserControlVisibilityDriver::cUserControlVisibilityDriver(cUserControlVisibilityManagerInterface* manager,
                                                           const char* netObjectName)
    : cSwitchBaseDriver(netObjectName)
    , mManager(manager)
{
    if (mManager != nullptr)
        mManager->setObjectName(QString::fromUtf8(netObjectName));
    // What it reads never changes: only a received state wakes its object.
    if (GetAudioObject() != nullptr)
        static_cast<cSwitchObject*>(GetAudioObject())->RestWhenUnchanged();
}

cUserControlVisibilityDriver::~cUserControlVisibilityDriver()
{
    // Held until the object is gone, so that no dispatch reaches a half-destroyed driver.
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

void cUserControlVisibilityDriver::WriteSwitch(UBYTE state)
{
    if (mManager != nullptr)
        mManager->SetState(state);
}

void cUserControlVisibilityDriver::Link(const ParameterLink::sAddress& remote, UBYTE remove)
{
    // This driver's object is the destination. The remove value is passed through, so the same
    // call makes the link or takes it down.
    if (GetAudioObject() != nullptr)
        CreateAssignmentsUtility(remote.mObject.c_str(), remote.mMethod, GetAudioObject()->GetName(), M_SWITCH_VALUE,
                                 false, remove, 1);
}
