#include "QtGUIComponents/KVNetDrivers/cQtSignalSlotDrivers.h"

#include "KVNet/Controls/ControlMethods.h"
#include "KVNet/Controls/cContinuousController.h"
#include "KVNet/Controls/cMeterNet.h"
#include "KVNet/Controls/cSwitchObject.h"
#include "KVNet/Core/SyscallAfterBatch.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/KVNetDrivers/cDriverValueBatches.h"

#include <QMutexLocker>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace SignalSlotDriversDetail
{
// Steps 1 and 2 of naming: an empty name is ignored, a second name refused.
bool MayName(const QString& name, const cAudioDriver& driver, const char* kind)
{
    if (name.isEmpty())
        return false;
    if (driver.GetAudioObject() != nullptr)
    {
        KV_ERR("%s: Driver already has a net object (\"%s\", refused \"%s\")", kind, driver.GetAudioObject()->GetName(),
               name.toLocal8Bit().constData());
        return false;
    }
    return true;
}

QString NameOf(const cAudioDriver& driver)
{
    const cNetObject* object = driver.GetAudioObject();
    return object ? QString::fromLocal8Bit(object->GetName()) : QString();
}

// Naming: the checks, then the object made by create under the message-pump lock.
template<typename tCreate>
bool CreateNamed(const QString& name, const cAudioDriver& driver, const char* kind, tCreate&& create)
{
    if (!MayName(name, driver, kind))
        return false;
    cSyscallPollLocker lock;
    create(name.toLocal8Bit().constData());
    return true;
}

const char* RawNameOf(const cAudioDriver& driver)
{
    const cNetObject* object = driver.GetAudioObject();
    return object ? object->GetName() : nullptr;
}
} // namespace SignalSlotDriversDetail

using namespace SignalSlotDriversDetail;

// ---------------------------------------------------------------- switch

namespace
{
// The program-wide order of the switch drivers' unread changes: the places
// of the changes made and not read yet. Taken on the GUI thread, given back
// on either; always after the driver's own read mutex.
class cSwitchChangeOrder
{
public:
    // Made once and never deleted: a driver may go after static destruction.
    static cSwitchChangeOrder& Instance()
    {
        static auto* order = new cSwitchChangeOrder;
        return *order;
    }
    quint64 Take()
    {
        QMutexLocker lock(&mMutex);
        mWaiting.insert(++mLast);
        return mLast;
    }
    void Give(quint64 place)
    {
        if (place == 0)
            return;
        QMutexLocker lock(&mMutex);
        mWaiting.erase(place);
    }
    // True when a change made before the one at place waits to be read.
    bool OlderWaits(quint64 place)
    {
        QMutexLocker lock(&mMutex);
        return !mWaiting.empty() && *mWaiting.begin() < place;
    }

private:
    QMutex mMutex;
    quint64 mLast = 0;
    std::set<quint64> mWaiting;
};
} // namespace

cQtSignalSlotSwitchDriver::cQtSignalSlotSwitchDriver(const char* name, UBYTE divider, bool ticked)
    : cSwitchBaseDriver(nullptr)
    , mDivider(divider)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name), ticked);
}

cQtSignalSlotSwitchDriver::~cQtSignalSlotSwitchDriver()
{
    DestroyDriver();
}

void cQtSignalSlotSwitchDriver::setNetObjectName(const QString& name, bool ticked)
{
    if (CreateNamed(name, *this, "QtSignalSlotSwitchDriver", [&](const char* own) {
            {
                QMutexLocker lock(&mReadMutex);
                mTicked = ticked;
            }
            auto* object = new cSwitchObject(own, this, ticked);
            // Every change of the value wakes the object.
            object->RestWhenUnchanged();
            SetAudioObject(object);
        }))
        emit netObjectNameChanged();
}

QString cQtSignalSlotSwitchDriver::netObjectName() const
{
    return NameOf(*this);
}

void cQtSignalSlotSwitchDriver::DestroyDriver()
{
    cSyscallPollLocker lock;
    DestroyAudioObject();
    // Nothing reads them now: they must hold no other key's change back.
    QMutexLocker readLock(&mReadMutex);
    DropAllUnread();
    mTicked = false;
}

void cQtSignalSlotSwitchDriver::DropOldestUnread()
{
    cSwitchChangeOrder::Instance().Give(mUnread.front().mOrder);
    mUnread.erase(mUnread.begin());
}

void cQtSignalSlotSwitchDriver::DropAllUnread()
{
    while (!mUnread.empty())
        DropOldestUnread();
}

bool cQtSignalSlotSwitchDriver::GetValue() const
{
    return UBYTEToBool(mValue.load()); // traces a state other than 0 and 1
}

UBYTE cQtSignalSlotSwitchDriver::ReadSwitch()
{
    UBYTE value;
    bool held = false;
    {
        QMutexLocker lock(&mReadMutex);
        // The oldest change not read yet, else the value itself; a change
        // made after another key's that waits still reads as no change.
        if (mUnread.empty())
        {
            value = mValue.load();
        }
        else if (sUnreadChange& oldest = mUnread.front(); oldest.mOrder != 0 && oldest.mHeldReads < cMostHeldReads &&
                                                          cSwitchChangeOrder::Instance().OlderWaits(oldest.mOrder))
        {
            ++oldest.mHeldReads;
            held = true;
            value = mLastRead;
        }
        else
        {
            value = oldest.mValue;
            DropOldestUnread();
        }
        mLastRead = value;
    }
    // Read again on the next tick, though this read found no change.
    if (held)
        WakeAudioObject();
    if (SignalSlotDrivers::CountRead(mReadCounter, mDivider))
        emit SwitchRead(value);
    return value;
}

void cQtSignalSlotSwitchDriver::WriteSwitch(UBYTE value)
{
    {
        QMutexLocker lock(&mReadMutex);
        // The switch object holds the network's value now: a change of this
        // side is read against it, and one that it already holds is no change.
        mLastRead = value;
        while (!mUnread.empty() && mUnread.front().mValue == value)
            DropOldestUnread();
        if (mValue.exchange(value) == value)
            return;
    }
    emit ValueChanged(static_cast<int>(value));
    emit ValueChanged(value != 0);
    ValueWritten(value);
    TellValueProperties();
}

void cQtSignalSlotSwitchDriver::SetValue(int Value)
{
    const UBYTE value = static_cast<UBYTE>(Value);
    {
        QMutexLocker lock(&mReadMutex);
        if (mValue.exchange(value) == value)
            return;
        // Kept until read, unless it only brings the value back to what is
        // to be read last; a value set without end (a binding gone round in
        // circles) keeps its newest changes.
        const UBYTE readLast = mUnread.empty() ? mLastRead : mUnread.back().mValue;
        if (value != readLast)
        {
            if (mUnread.size() >= cMostUnreadChanges)
                DropOldestUnread();
            mUnread.push_back({value, mTicked ? cSwitchChangeOrder::Instance().Take() : 0, 0});
        }
    }
    WakeAudioObject();
    TellValueProperties();
}

void cQtSignalSlotSwitchDriver::TellValueProperties()
{
    // Both properties read the one value, so they change together. Emitted
    // here rather than relayed by a connection of the driver's own: a
    // program holds thousands of drivers, and a connection costs each one
    // its connection tables.
    emit ValuePropertyChanged();
    emit IntegerValuePropertyChanged();
}

void cQtSignalSlotSwitchDriver::setValue(bool Value)
{
    SetValue(Value ? 1 : 0);
}

void cQtSignalSlotSwitchDriver::connectNotify(const QMetaMethod& signal)
{
    mReadListeners.Count(signal, QMetaMethod::fromSignal(&cQtSignalSlotSwitchDriver::SwitchRead), 1, *this);
}

void cQtSignalSlotSwitchDriver::disconnectNotify(const QMetaMethod& signal)
{
    mReadListeners.Count(signal, QMetaMethod::fromSignal(&cQtSignalSlotSwitchDriver::SwitchRead), -1, *this);
}

// ---------------------------------------------------------------- continuous controller

namespace ControllerDriverDetail
{
void Announce(cQtSignalSlotContinuousControllerDriver& driver, const std::nullptr_t&)
{
    driver.AnnounceWrittenValue();
}

// The drivers of a thread with written values not yet announced, told in one call.
using cAnnouncements = cDriverValueBatches<cQtSignalSlotContinuousControllerDriver, std::nullptr_t, &Announce>;
} // namespace ControllerDriverDetail

cQtSignalSlotContinuousControllerDriver::cQtSignalSlotContinuousControllerDriver(const char* name, UWORD min, UWORD max,
                                                                                 bool levelType, UBYTE divider)
    : cContinuousControllerDriver(nullptr, min, max, levelType, false)
    , mValue(min)
    , mDivider(divider)
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotContinuousControllerDriver::~cQtSignalSlotContinuousControllerDriver()
{
    {
        cSyscallPollLocker lock;
        DestroyAudioObject();
    }
    ControllerDriverDetail::cAnnouncements::Instance().Forget(this);
}

void cQtSignalSlotContinuousControllerDriver::setNetObjectName(const QString& name)
{
    if (CreateNamed(name, *this, "QtSignalSlotContinuousControllerDriver", [&](const char* own) {
            auto* object = new cContinuousController(own, this, cContinuousControllerParameters);
            // Every change of the value or the range wakes the object.
            object->RestWhenUnchanged();
            SetAudioObject(object);
        }))
        emit NetObjectNameChanged();
}

QString cQtSignalSlotContinuousControllerDriver::netObjectName() const
{
    return NameOf(*this);
}

const char* cQtSignalSlotContinuousControllerDriver::GetObjectName() const
{
    return RawNameOf(*this);
}

UWORD cQtSignalSlotContinuousControllerDriver::ReadControllerValue()
{
    return ReportRead(mValue.load());
}

UWORD cQtSignalSlotContinuousControllerDriver::ReadBackWrittenValue(UWORD value)
{
    // A write stores the value as it is given.
    return ReportRead(value);
}

UWORD cQtSignalSlotContinuousControllerDriver::ReportRead(UWORD value)
{
    if (SignalSlotDrivers::CountRead(mReadCounter, mDivider))
        emit ControllerValueRead(value);
    return EncodeLevelTypeValue(value);
}

void cQtSignalSlotContinuousControllerDriver::WriteControllerValue(UWORD value)
{
    // Written on its own thread: told at once, as a value set there is.
    if (QThread::currentThread() == thread())
    {
        SetNetworkValue(value);
        return;
    }
    // From the pump's thread: held now, and told once on the driver's thread
    // however many values come before it takes them (a link's first value
    // and the unit's answer, say), not once per value and signal.
    mValue.store(value);
    WakeAudioObject();
    if (!mAnnouncePending.exchange(true))
        ControllerDriverDetail::cAnnouncements::Instance().Add(this, nullptr);
}

void cQtSignalSlotContinuousControllerDriver::AnnounceWrittenValue()
{
    // Cleared first: a value written after the load below queues again.
    mAnnouncePending.store(false);
    TellValue(mValue.load());
}

void cQtSignalSlotContinuousControllerDriver::TellValue(UWORD value)
{
    emit ValueChanged(static_cast<int>(value));
    emit ValueChanged(GetFloatForUWORD(value));
    emit ValuePropertyChanged();
}

void cQtSignalSlotContinuousControllerDriver::SetNetworkValue(int Value)
{
    const UWORD value = static_cast<UWORD>(Value);
    mValue.store(value);
    WakeAudioObject();
    TellValue(value);
}

void cQtSignalSlotContinuousControllerDriver::SetValue(float Value)
{
    const UWORD value = GetUWORDForFloat(Value);
    mValue.store(value);
    WakeAudioObject();
    emit ValueChanged(Value);
    emit ValueChanged(GetFloatForUWORD(value));
    emit ValuePropertyChanged();
}

void cQtSignalSlotContinuousControllerDriver::setRange(UWORD Min, UWORD Max, bool LevelType)
{
    {
        // The controller reads the range fields on the pump thread.
        cSyscallPollLocker lock;
        WriteControllerRange(Min, Max, LevelType);
    }
    WakeAudioObject();
    emit rangeChanged();
}

void cQtSignalSlotContinuousControllerDriver::connectNotify(const QMetaMethod& signal)
{
    mReadListeners.Count(signal, QMetaMethod::fromSignal(&cQtSignalSlotContinuousControllerDriver::ControllerValueRead),
                         1, *this);
}

void cQtSignalSlotContinuousControllerDriver::disconnectNotify(const QMetaMethod& signal)
{
    mReadListeners.Count(signal, QMetaMethod::fromSignal(&cQtSignalSlotContinuousControllerDriver::ControllerValueRead),
                         -1, *this);
}

// ---------------------------------------------------------------- list box

cQtSignalSlotListBoxDriver::cQtSignalSlotListBoxDriver(const char* name, const QList<UBYTE>& values, UBYTE divider)
    : cSwitchBaseDriver(nullptr)
    , mDivider(divider)
{
    for (int i = 0; i < values.size(); ++i)
        mValues[i] = values[i];
    SetCurrentIndex(0);
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotListBoxDriver::~cQtSignalSlotListBoxDriver()
{
    DestroyDriver();
}

void cQtSignalSlotListBoxDriver::setNetObjectName(const QString& name)
{
    if (CreateNamed(name, *this, "QtSignalSlotListBoxDriver",
                    [&](const char* own) { SetAudioObject(new cSwitchObject(own, this, true)); }))
        emit netObjectNameChanged();
}

QString cQtSignalSlotListBoxDriver::netObjectName() const
{
    return NameOf(*this);
}

const char* cQtSignalSlotListBoxDriver::GetObjectName() const
{
    return RawNameOf(*this);
}

void cQtSignalSlotListBoxDriver::DestroyDriver()
{
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

UWORD cQtSignalSlotListBoxDriver::PositionOf(UBYTE value) const
{
    for (const auto& entry : mValues)
        if (entry.second == value)
            return static_cast<UWORD>(entry.first * 256);
    return cPositionNotInList;
}

int cQtSignalSlotListBoxDriver::GetCurrentIndex() const
{
    const UBYTE value = mValue.load();
    for (const auto& entry : mValues)
        if (entry.second == value)
            return entry.first;
    return -1;
}

UBYTE cQtSignalSlotListBoxDriver::ReadSwitch()
{
    const UBYTE value = mValue.load();
    if (SignalSlotDrivers::CountRead(mReadCounter, mDivider))
        emit SwitchRead(value);
    return value;
}

void cQtSignalSlotListBoxDriver::WriteSwitch(UBYTE value)
{
    mValue.store(value);
    mPosition.store(PositionOf(value));
    emit ValueChanged(value);
    emit CurrentIndexChanged();
}

void cQtSignalSlotListBoxDriver::SetCurrentIndex(int Index)
{
    const auto found = mValues.find(Index);
    const UBYTE value = found == mValues.end() ? 0 : found->second;
    if (value == mValue.load())
        return;
    mValue.store(value);
    mPosition.store(PositionOf(value));
    emit CurrentIndexChanged();
}

void cQtSignalSlotListBoxDriver::SetValue(UBYTE arg)
{
    if (arg == mValue.load() || PositionOf(arg) == cPositionNotInList)
        return;
    mValue.store(arg);
    mPosition.store(PositionOf(arg));
    emit ValueChanged(arg);
}

void cQtSignalSlotListBoxDriver::WriteSwitchDelta(SWORD delta)
{
    const int count = static_cast<int>(mValues.size());
    if (count == 0)
        return;
    const int highest = (count - 1) * 256;
    int factor = std::min(3 * (count - 1), 256);
    if (factor == 0)
        factor = 1;
    // In int, then clamped: a 16-bit product would wrap a fast turn to the far end.
    const int position = std::max(0, std::min(highest, mPosition.load() + delta * factor));
    mPosition.store(static_cast<UWORD>(position));
    SetCurrentIndex(static_cast<int>(std::lround(position / 256.0)));
}

// ---------------------------------------------------------------- meter

namespace MeterDriverDetail
{
void Announce(cQtSignalSlotMeterDriver& driver, const std::nullptr_t&)
{
    driver.AnnounceChanges();
}

// The drivers of a thread with levels not yet announced, told in one call.
using cAnnouncements = cDriverValueBatches<cQtSignalSlotMeterDriver, std::nullptr_t, &Announce>;
} // namespace MeterDriverDetail

cQtSignalSlotMeterDriver::cQtSignalSlotMeterDriver(const char* name, GAIN bottom, GAIN top, GAIN attackStep,
                                                   GAIN decayStep, bool startAtZero, QObject* parent)
    : QObject(parent)
    , cMeterDisplayDriverBase(nullptr, attackStep, decayStep, false, 0)
    , mValue(startAtZero ? 0 : cMeterOff)
    , mPeak(startAtZero ? 0 : cMeterOff)
    , mBottom(bottom)
    , mTop(top)
    , mAnnouncedValue(mValue.load())
    , mAnnouncedPeak(mPeak.load())
{
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotMeterDriver::~cQtSignalSlotMeterDriver()
{
    DestroyDriver();
    MeterDriverDetail::cAnnouncements::Instance().Forget(this);
}

void cQtSignalSlotMeterDriver::setNetObjectName(const QString& name)
{
    if (CreateNamed(name, *this, "QtSignalSlotMeterDriver", [&](const char* own) {
            mMeter = new cMeterNet(own, this, GetAttackStep(), GetDecayStep(), false, 0);
            SetAudioObject(mMeter);
        }))
        emit netObjectNameChanged();
}

QString cQtSignalSlotMeterDriver::netObjectName() const
{
    return NameOf(*this);
}

void cQtSignalSlotMeterDriver::DestroyDriver()
{
    cSyscallPollLocker lock;
    DestroyAudioObject();
    mMeter = nullptr;
}

float cQtSignalSlotMeterDriver::PositionOf(GAIN value) const
{
    const int bottom = mBottom.load();
    const int top = mTop.load();
    if (top <= bottom)
        return 0.0f; // no range to place the level in
    const int clamped = std::max(bottom, std::min(top, static_cast<int>(value)));
    return static_cast<float>(clamped - bottom) / static_cast<float>(top - bottom);
}

void cQtSignalSlotMeterDriver::restAtTop()
{
    // Only a level and peak still off move: a value that came first, on the
    // message pump's thread, stays.
    const GAIN top = mTop.load();
    GAIN off = cMeterOff;
    mValue.compare_exchange_strong(off, top);
    off = cMeterOff;
    mPeak.compare_exchange_strong(off, top);
    AnnounceChanges();
}

void cQtSignalSlotMeterDriver::NewMeterValueLog(GAIN value, GAIN peak)
{
    mValue.store(value);
    mPeak.store(std::max(value, peak));
    // Given on its own thread, outside a batch of the pump's: told at once.
    if (QThread::currentThread() == thread() && !SyscallPollingBatch())
    {
        AnnounceChanges();
        return;
    }
    if (!mAnnouncePending.exchange(true))
        MeterDriverDetail::cAnnouncements::Instance().Add(this, nullptr);
}

void cQtSignalSlotMeterDriver::AnnounceChanges()
{
    // Cleared first: a value stored after the loads below queues again.
    mAnnouncePending.store(false);
    const GAIN value = mValue.load();
    if (value != mAnnouncedValue)
    {
        mAnnouncedValue = value;
        AnnounceValue(value);
    }
    const GAIN peak = mPeak.load();
    if (peak != mAnnouncedPeak)
    {
        mAnnouncedPeak = peak;
        emit PeakChanged();
    }
}

void cQtSignalSlotMeterDriver::AnnounceValue(GAIN value)
{
    emit ValueChanged(static_cast<int>(value));
    emit ValueChanged(PositionOf(value));
    emit ValueChanged();
}

void cQtSignalSlotMeterDriver::setBottomOfMeter(GAIN BottomOfMeter)
{
    if (mBottom.exchange(BottomOfMeter) != BottomOfMeter)
        emit BottomOfMeterChanged(BottomOfMeter);
}

void cQtSignalSlotMeterDriver::setTopOfMeter(GAIN TopOfMeter)
{
    if (mTop.exchange(TopOfMeter) != TopOfMeter)
        emit TopOfMeterChanged(TopOfMeter);
}

void cQtSignalSlotMeterDriver::setAttackStep(GAIN step)
{
    if (step == GetAttackStep())
        return;
    {
        cSyscallPollLocker lock;
        cMeterDisplayDriverBase::AttackStepSet(step);
        if (mMeter)
            mMeter->SetAttackStep(step);
    }
    emit attackStepChanged();
}

void cQtSignalSlotMeterDriver::setDecayStep(GAIN step)
{
    if (step == GetDecayStep())
        return;
    {
        cSyscallPollLocker lock;
        cMeterDisplayDriverBase::DecayStepSet(step);
        if (mMeter)
            mMeter->SetDecayStep(step);
    }
    emit decayStepChanged();
}

void cQtSignalSlotMeterDriver::AttackStepSet(GAIN step)
{
    cMeterDisplayDriverBase::AttackStepSet(step);
    emit attackStepChanged();
}

void cQtSignalSlotMeterDriver::DecayStepSet(GAIN step)
{
    cMeterDisplayDriverBase::DecayStepSet(step);
    emit decayStepChanged();
}

void cQtSignalSlotMeterDriver::resetMeterBallistics()
{
    cSyscallPollLocker lock;
    if (mMeter)
        mMeter->ResetBallistics();
}
