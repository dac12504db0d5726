/*
 * Connects a list box to the network either as a switch, whose value is a row number, or as a
 * continuous controller, whose value is a position in the list. The wrapper creates one of the two
 * drivers, owns it and deletes it before the list goes. Incoming values and deltas move the list,
 * while the list's connection signals run through shared helpers to the external controller
 * manager. The index driver keeps its row, its finer turning position and a held row in step, and
 * it updates them before it moves the list.
 */
#include "QtGUIComponents/KVNetDrivers/cListboxControlDriverWrapper.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cSwitchObject.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cExternalControllerManagerBase.h"
#include "QtGUIComponents/Widgets/Lists/cListboxWidget.h"

#include <algorithm>
#include <cstdlib>

// ---------------------------------------------------------------- shared

void ListboxDrivers::ToggleConnection(cListboxWidget* list, cExternalControllerManagerBase* manager, const char* name,
                                      UWORD method)
{
    // Disconnecting needs no name, so it also works for a driver without a network object;
    // connecting does.
    if (!manager)
        return;
    if (list->IsControlConnected())
        manager->DisconnectWidget(list);
    else if (name)
        manager->ConnectWidget(list, name, method, 0, cExternalControllerManagerBase::DELTA_CONTROL);
}

void ListboxDrivers::RequestConnection(cListboxWidget* list, cExternalControllerManagerBase* manager, const char* name,
                                       UWORD method)
{
    if (manager && name && !list->IsControlConnected())
        manager->ConnectWidget(list, name, method, 0, cExternalControllerManagerBase::DELTA_CONTROL);
}

void ListboxDrivers::RequestDisconnection(cListboxWidget* list, cExternalControllerManagerBase* manager)
{
    if (manager && list->IsControlConnected())
        manager->DisconnectWidget(list);
}

namespace ListboxDriversDetail
{
// A template because the slots belong to two separate driver classes.
template<typename tDriver>
void ConnectListSignals(cListboxWidget* list, tDriver* driver)
{
    QObject::connect(list, &cUserControl::ToggleConnection, driver, &tDriver::ToggleConnection);
    QObject::connect(list, &cUserControl::ConnectionRequested, driver, &tDriver::ConnectionRequested);
    QObject::connect(list, &cUserControl::DisconnectionRequested, driver, &tDriver::DisconnectionRequested);
}

// The pointer belongs to the network object and is valid only as long as that object is.
const char* NameOf(const cAudioDriver& driver)
{
    return driver.GetAudioObject() ? driver.GetAudioObject()->GetName() : nullptr;
}
} // namespace ListboxDriversDetail

// ---------------------------------------------------------------- index driver

cListboxSwitchDriverQObject::cListboxSwitchDriverQObject(cListboxWidget* list, const char* name,
                                                         cExternalControllerManagerBase* manager)
    : QObject(list)
    , cSwitchBaseDriver(name)
    , mList(list)
    , mManager(manager)
{
    mList->setObjectName(QString::fromLocal8Bit(name));
    connect(mList, &cListboxWidget::SelectedItemChanged, this, &cListboxSwitchDriverQObject::ListSelectionIndexChanged);
    ListboxDriversDetail::ConnectListSignals(mList, this);
    // The switch object is told to rest only if the watch on mSelectedIndex was taken; the
    // destructor drops the watch while mSelectedIndex still exists.
    if (GetAudioObject() != nullptr && mSelectedIndex.TakeWatch(GetAudioObject()))
        static_cast<cSwitchObject*>(GetAudioObject())->RestWhenUnchanged();
}

cListboxSwitchDriverQObject::~cListboxSwitchDriverQObject()
{
    if (GetAudioObject() != nullptr)
        mSelectedIndex.DropWatch(GetAudioObject());
    if (mManager)
        mManager->WidgetDriverDeleted(mList);
}

const char* cListboxSwitchDriverQObject::OwnName() const
{
    return ListboxDriversDetail::NameOf(*this);
}

// With 5 rows, value 9 shows row 4 and holds it while mSelectedIndex keeps the 9. In an empty list
// the row becomes 255, the same byte that ListSelectionIndexChanged gets for no selection, so the
// hold works there too.
void cListboxSwitchDriverQObject::SelectRow(UBYTE value)
{
    const int rows = mList->GetNumberOfItems();
    const UBYTE row = value < rows ? value : static_cast<UBYTE>(rows - 1);
    if (value >= rows)
    {
        // No row for it: the last row shows, and the value received is the
        // one read back, so that the display never writes back a value of
        // its own; a touch or a turn ends the hold.
        mHeldRow.store(row);
        mSelectedIndex.store(value);
        mList->SetSelectedIndex(row);
        return;
    }
    mHeldRow.store(-1);
    if (row == mSelectedIndex.load())
        return;
    // Stored before the list moves, so that a change signal from the list finds its row already
    // known and is not taken for a touch.
    mSelectedIndex.store(row);
    mList->SetSelectedIndex(row);
}

void cListboxSwitchDriverQObject::WriteSwitch(UBYTE value)
{
    SelectRow(value);
    // The position counts 256 units to a row, so row 3 is 768, and later deltas start from there.
    mPosition.store(static_cast<UWORD>(mSelectedIndex.load() * 256));
}

void cListboxSwitchDriverQObject::SetValue(UBYTE value)
{
    SelectRow(value);
}

void cListboxSwitchDriverQObject::ListSelectionIndexChanged()
{
    const UBYTE row = static_cast<UBYTE>(mList->GetSelectedIndex()); // no selection (-1) becomes 255
    const int held = mHeldRow.load();
    if (held >= 0 && row == held)
        return; // still the row shown for a value held
    mHeldRow.store(-1);
    // Also keeps the fraction of a turn: when a delta has brought the position to 900, row 3 is
    // already stored, and going on would set the position back to 768 and lose 132 units.
    if (row == mSelectedIndex.load())
        return;
    mSelectedIndex.store(row);
    mPosition.store(static_cast<UWORD>(row * 256));
}

void cListboxSwitchDriverQObject::WriteSwitchDelta(SWORD delta)
{
    const int rows = mList->GetNumberOfItems();
    const UBYTE last = static_cast<UBYTE>(rows - 1);
    const int highest = static_cast<UWORD>((rows - 1) * 256);
    // Longer lists turn faster. With 5 rows a delta unit is worth 12, so 22 units from the top
    // make 264 and reach row 1; from 87 rows on the factor stays at 256, one row per unit.
    const int factor = last == 0 ? 1 : std::min(3 * last, 256);
    if (mHeldRow.exchange(-1) >= 0)
        mSelectedIndex.store(last); // the row shown, so that a turn sends what it reaches
    // In int, then clamped: a 16-bit product would send a fast turn to the far end.
    const int position = std::max(0, std::min(highest, mPosition.load() + delta * factor));
    mPosition.store(static_cast<UWORD>(position));
    // Whole rows only: 767 is still row 2, and the rest stays in mPosition for the next delta.
    int row = position / 256;
    if (row >= rows)
        row = last;
    if (row == mSelectedIndex.load())
        return;
    mSelectedIndex.store(static_cast<UBYTE>(row));
    mList->SetSelectedIndex(row);
}

void cListboxSwitchDriverQObject::ToggleConnection()
{
    ListboxDrivers::ToggleConnection(mList, mManager, OwnName(), M_SWITCH_DELTA);
}

void cListboxSwitchDriverQObject::ConnectionRequested()
{
    ListboxDrivers::RequestConnection(mList, mManager, OwnName(), M_SWITCH_DELTA);
}

void cListboxSwitchDriverQObject::DisconnectionRequested()
{
    ListboxDrivers::RequestDisconnection(mList, mManager);
}

// ---------------------------------------------------------------- delta driver

cListboxCCDeltaDriverQObject::cListboxCCDeltaDriverQObject(cListboxWidget* list, const char* name,
                                                           cExternalControllerManagerBase* manager)
    : QObject(list)
    , cContinuousControllerWithDeltaDriver(name, 0, 65535, false, true)
    , mList(list)
    , mManager(manager)
{
    mList->setObjectName(QString::fromLocal8Bit(name));
    ListboxDriversDetail::ConnectListSignals(mList, this);
}

cListboxCCDeltaDriverQObject::~cListboxCCDeltaDriverQObject()
{
    if (mManager)
        mManager->WidgetDriverDeleted(mList);
}

const char* cListboxCCDeltaDriverQObject::OwnName() const
{
    return ListboxDriversDetail::NameOf(*this);
}

// A drag on the list counts as touching the controller.
UBYTE cListboxCCDeltaDriverQObject::ReadControllerTouched()
{
    return mList->IsDragging() ? 1 : 0;
}

UWORD cListboxCCDeltaDriverQObject::ReadControllerValue()
{
    return ValueForPosition(mList->GetPosition());
}

// Gives a written value the same rounding as ReadControllerValue, without asking or moving the
// list.
UWORD cListboxCCDeltaDriverQObject::ReadBackWrittenValue(UWORD value)
{
    return ValueForPosition(GetFloatForUWORD(DecodeLevelTypeValue(value)));
}

UWORD cListboxCCDeltaDriverQObject::ValueForPosition(float position) const
{
    // The added half rounds to the nearest step: with a lower end of 0 and a range of 65535,
    // position 0.5 gives 32767.5 + 0.5 = 32768.
    const float value = static_cast<float>(GetLower()) + static_cast<float>(GetRange()) * position + 0.5f;
    // Truncated and clamped in int: a position outside 0..1 stays in range.
    const int truncated = value > 2.0e9f ? 2000000000 : (value < -2.0e9f ? -2000000000 : static_cast<int>(value));
    return EncodeLevelTypeValue(ClampValue(truncated));
}

void cListboxCCDeltaDriverQObject::WriteControllerValue(UWORD value)
{
    mList->UpdateToPos(GetFloatForUWORD(DecodeLevelTypeValue(value)));
}

void cListboxCCDeltaDriverQObject::WriteControllerDelta(SWORD delta)
{
    const int rows = mList->GetNumberOfItems();
    // Both ways of applying a delta divide by the number of rows.
    if (rows <= 0)
        return;
    if (rows >= mLargeListThreshold)
        ApplyDeltaForLargeRange(rows, delta);
    else
        ApplyDeltaForSmallRange(rows, delta);
}

void cListboxCCDeltaDriverQObject::ApplyDeltaForSmallRange(int rows, SWORD delta)
{
    // The more rows, the fewer units each one takes: 40 rows give 256 / 40 = 6, unless
    // mMostUnitsPerRow is lower. The floor of 1 keeps the division below valid beyond 256 rows.
    const int unitsPerRow = std::max(1, std::min(256 / rows, static_cast<int>(mMostUnitsPerRow)));
    // Summed in int: a 16-bit sum would turn a fast turn around.
    const int accumulator = mDeltaAccumulator + delta;
    const int steps = accumulator / unitsPerRow;
    // The remainder waits for the next delta. With 6 units per row, 4 left over and a delta of 9
    // make 13: 2 steps, and 1 is kept. Division cuts toward zero, so -13 gives -2 steps and keeps
    // -1.
    mDeltaAccumulator = static_cast<SWORD>(accumulator - steps * unitsPerRow);
    if (steps != 0)
        ApplyRawSteps(steps, rows);
}

// Slow turns move by about half the delta in rows, fast ones by a share of the whole list. In 1000
// rows a delta of 5 moves 3 rows, 8 moves 2 percent or 20 rows, and 20 moves 0.06 + 0.01 * 8 * 4 /
// 3, about 0.167 or 166 rows.
void cListboxCCDeltaDriverQObject::ApplyDeltaForLargeRange(int rows, SWORD delta)
{
    const int m = std::abs(static_cast<int>(delta));
    const double least = static_cast<int>((m + 1) * 0.5) / static_cast<double>(rows);
    double fraction = least;
    if (m >= 7 && m <= 8)
        fraction = 0.02;
    else if (m >= 9 && m <= 10)
        fraction = 0.04;
    else if (m >= 11 && m <= 12)
        fraction = 0.06;
    else if (m > 12)
    {
        fraction = 0.06 + 0.01 * (m - 12) * 4.0 / 3.0;
        if (m > 26)
            fraction += 0.02 * (m - 26) * 1.25;
    }
    // In a shorter list the share can fall below the slow-turn rule: for 100 rows and a delta of
    // 8, 2 percent would be 2 rows, while the rule gives 4.
    fraction = std::max(fraction, least);
    // Multiplying the fraction back can land just under 1 through rounding, and the cast would
    // then lose the step.
    const int steps = std::max(1, static_cast<int>(rows * fraction));
    ApplyRawSteps(delta < 0 ? -steps : steps, rows);
}

void cListboxCCDeltaDriverQObject::ApplyRawSteps(int steps, int rows)
{
    const int current = ReadControllerValue();
    // A row is worth 65535 / rows units: with 40 rows that is 1638, so 3 steps from 10000 aim at
    // 14914. The sum is made in int so that the ends can be clamped rather than wrapped.
    const int target = current + steps * (65535 / rows);
    if (steps >= 0)
    {
        WriteControllerValue(static_cast<UWORD>(std::min(target, 65535)));
        // If the list still reads the same, a nudge of one unit gets it moving. This also covers
        // more than 65535 rows, where a row's worth is 0. At the end of the range there is nowhere
        // left to go.
        if (ReadControllerValue() == current && current != 65535)
            WriteControllerValue(static_cast<UWORD>(current + 1));
    }
    else
    {
        WriteControllerValue(static_cast<UWORD>(std::max(target, 0)));
        if (ReadControllerValue() == current && current != 0)
            WriteControllerValue(static_cast<UWORD>(current - 1));
    }
}

void cListboxCCDeltaDriverQObject::ToggleConnection()
{
    ListboxDrivers::ToggleConnection(mList, mManager, OwnName(), M_CONTINUOUS_CONTROLLER_DELTA);
}

void cListboxCCDeltaDriverQObject::ConnectionRequested()
{
    ListboxDrivers::RequestConnection(mList, mManager, OwnName(), M_CONTINUOUS_CONTROLLER_DELTA);
}

void cListboxCCDeltaDriverQObject::DisconnectionRequested()
{
    ListboxDrivers::RequestDisconnection(mList, mManager);
}

// ---------------------------------------------------------------- wrapper

cListboxControlDriverWrapper::cListboxControlDriverWrapper(cListboxWidget* list, const char* name,
                                                           cExternalControllerManagerBase* manager, eListboxType type)
    : QObject(list)
    , mType(type)
{
    {
        cSyscallPollLocker lock;
        switch (type)
        {
        case INDEX_DRIVER:
            mIndexDriver = new cListboxSwitchDriverQObject(list, name, manager);
            // The driver was created as a child of the list. Without a parent it belongs to the
            // wrapper alone, and the list's destructor cannot delete it a second time.
            mIndexDriver->setParent(nullptr);
            break;
        case DELTA_DRIVER:
            mDeltaDriver = new cListboxCCDeltaDriverQObject(list, name, manager);
            mDeltaDriver->setParent(nullptr);
            break;
        // Neither driver exists then, and Link and PostValue do nothing.
        default:
            KV_ERR("Unknown list box driver type %d for \"%s\"", static_cast<int>(type), name ? name : "");
            break;
        }
    }
    // Direct, so that the driver is gone before the signal returns: its destructor still uses the
    // list.
    connect(list, &cUserControl::AboutToBeDeleted, this, &cListboxControlDriverWrapper::UserControlAboutToBeDeleted,
            Qt::DirectConnection);
}

cListboxControlDriverWrapper::~cListboxControlDriverWrapper()
{
    UserControlAboutToBeDeleted();
}

void cListboxControlDriverWrapper::UserControlAboutToBeDeleted()
{
    // May run twice, on the list's signal and from the destructor; the pointers are cleared, so
    // the second run deletes nothing. The lock covers the removal of the network object, as it
    // does its creation.
    cSyscallPollLocker lock;
    delete mIndexDriver;
    mIndexDriver = nullptr;
    delete mDeltaDriver;
    mDeltaDriver = nullptr;
}

void cListboxControlDriverWrapper::Link(const ParameterLink::sAddress& remote, UBYTE remove)
{
    if (mIndexDriver)
        mIndexDriver->cSwitchBaseDriver::Link(remote, remove, 1);
    else if (mDeltaDriver)
        mDeltaDriver->cContinuousControllerDriver::Link(remote, remove, true);
}

// The value is cut to the driver's width, so it must fit: 0 to 65535 for the delta driver and 0 to
// 255 for the index driver, where 300 would arrive as 44.
void cListboxControlDriverWrapper::PostValue(int value)
{
    if (mDeltaDriver)
        mDeltaDriver->PostContinuousControllerValue(static_cast<UWORD>(value));
    else if (mIndexDriver)
        mIndexDriver->WriteSwitch(static_cast<UBYTE>(value));
}
