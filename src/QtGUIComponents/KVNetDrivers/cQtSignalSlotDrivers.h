#pragma once

// Drivers for QML items and forms that cannot own a widget driver: plain
// QObjects that hold the value themselves, expose it as properties with
// change signals, and create their network object once netObjectName is
// set. Switch (one byte), continuous controller (one word, also as a
// position 0..1), list box (a byte value chosen from a fixed list, as an
// index) and meter (a level and a peak as positions between a bottom and a
// top).
//
// Threads: properties, slots, naming and DestroyDriver run on the GUI
// thread and take the message-pump lock around every use of the network
// object. Read*/Write* run on the message-pump thread and emit there; QML
// receives them queued. NewMeterValueLog runs there too, but the meter's
// signals go out on the GUI thread (see cQtSignalSlotMeterDriver). Fields
// written on one thread and read on the other are atomics.

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Controls/cContinuousControllerDriver.h"
#include "KVNet/Controls/cMeterDisplayDriverBase.h"
#include "KVNet/Controls/cSwitchBaseDriver.h"
#include "KVNet/Protocol/ParameterLink.h"
#include "KVNet/Core/KVTypes.h"

#include <QList>
#include <QMetaMethod>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstddef>
#include <map>
#include <vector>

class cMeterNet;

namespace SignalSlotDrivers
{
// The read-signal step shared by the drivers: true on every divider-th
// call (every 256th with divider 0).
inline bool CountRead(UBYTE& counter, UBYTE divider)
{
    if (++counter != divider)
        return false;
    counter = 0;
    return true;
}

// The receivers of a driver's read signal, counted from its connect and
// disconnect notices: while there are any, the driver's object reads on
// every tick, so that the signal keeps coming.
class cReadListeners
{
public:
    // step is +1 for a connection, -1 for its end; others' signals are skipped.
    void Count(const QMetaMethod& signal, const QMetaMethod& readSignal, int step, cAudioDriver& driver)
    {
        if (signal != readSignal)
            return;
        mCount += step;
        driver.WakeAudioObject();
    }
    bool Any() const { return mCount.load() > 0; }

private:
    std::atomic<int> mCount{0};
};
} // namespace SignalSlotDrivers

class cQtSignalSlotSwitchDriver : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectNameTicked NOTIFY netObjectNameChanged)
    Q_PROPERTY(bool value READ GetValue WRITE setValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int integerValue READ GetIntegerValue WRITE SetValue NOTIFY IntegerValuePropertyChanged)

public:
    // QML builds it with no name, divider 50, ticked.
    explicit cQtSignalSlotSwitchDriver(const char* name = nullptr, UBYTE divider = 50, bool ticked = true);
    ~cQtSignalSlotSwitchDriver() override;

    void setNetObjectName(const QString& name, bool ticked);
    void setNetObjectNameTicked(const QString& name) { setNetObjectName(name, true); }
    QString netObjectName() const;
    void DestroyDriver();

    bool GetValue() const;
    int GetIntegerValue() const { return mValue.load(); }

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE value) override;
    bool WantsEveryRead() const override { return mReadListeners.Any(); }

signals:
    void SwitchRead(int Value);
    void ValueChanged(int Value);
    void ValueChanged(bool Value);
    void ValuePropertyChanged();
    void IntegerValuePropertyChanged();
    void netObjectNameChanged();

public slots:
    void SetValue(int Value);
    void setValue(bool Value);

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;
    // A written value (WriteSwitch) that changed the driver's value, on the
    // same thread (the message-pump thread for a value from the network),
    // after its ValueChanged signals and before its property signals: where a
    // connection to ValueChanged(bool) made first would hear it. For drivers
    // made by the thousand whose owner hears their changes without a
    // connection of each driver's.
    virtual void ValueWritten(UBYTE) {}

private:
    // Tells a change of the value to both value properties.
    void TellValueProperties();

    SignalSlotDrivers::cReadListeners mReadListeners;
    std::atomic<UBYTE> mValue{0};
    UBYTE mDivider;
    UBYTE mReadCounter = 0;
    // Every change made between two ticks is read, one a tick, in the order
    // made: a key tapped twice while the GUI thread was held (its presses
    // then all arrive in one pass) goes out as two presses and two
    // releases, not one. Under mReadMutex with what the last read (or the
    // network) left.
    //
    // Changes of different keys go out in the order they were made too, not
    // in the order the tick reads the keys: each change of a ticked driver
    // takes a place in one program-wide order, and a read holds its change
    // back while another key's older change waits. A change held for
    // cMostHeldReads reads (a key whose object stopped reading, or many
    // values set at once against the tick's order) goes anyway: a few taps
    // that arrive together need one read each at most.
    struct sUnreadChange
    {
        UBYTE mValue;
        // Its place in the program-wide order; 0 for an unticked driver,
        // whose reads hold nothing back.
        quint64 mOrder;
        UBYTE mHeldReads;
    };
    static constexpr std::size_t cMostUnreadChanges = 64;
    static constexpr UBYTE cMostHeldReads = 10;
    // Drops the oldest unread change, and its place in the order.
    void DropOldestUnread();
    // Drops every unread change.
    void DropAllUnread();
    QMutex mReadMutex;
    UBYTE mLastRead = 0;
    bool mTicked = false;
    std::vector<sUnreadChange> mUnread;
};

class cQtSignalSlotContinuousControllerDriver : public QObject, public cContinuousControllerDriver
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY NetObjectNameChanged)
    Q_PROPERTY(float value READ GetPosition WRITE SetValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int network_value READ GetNetworkValue WRITE SetNetworkValue NOTIFY ValuePropertyChanged)
    Q_PROPERTY(int range READ GetRangeProperty NOTIFY rangeChanged)

public:
    // QML builds it with no name, 0, 65535, no level type, divider 50.
    explicit cQtSignalSlotContinuousControllerDriver(const char* name = nullptr, UWORD min = 0, UWORD max = 65535,
                                                     bool levelType = false, UBYTE divider = 50);
    ~cQtSignalSlotContinuousControllerDriver() override;

    void setNetObjectName(const QString& name);
    QString netObjectName() const;
    // Null when there is no object.
    const char* GetObjectName() const;

    float GetPosition() const { return GetFloatForUWORD(mValue.load()); }
    int GetNetworkValue() const { return mValue.load(); }
    int GetRangeProperty() const { return GetRange(); }

    Q_INVOKABLE void setRange(UWORD Min, UWORD Max, bool LevelType);
    Q_INVOKABLE void setValue(float value) { SetValue(value); }

    UBYTE ReadControllerTouched() override { return 0; }
    UWORD ReadControllerValue() override;
    void WriteControllerValue(UWORD value) override;
    // From the value written, not the value held, which QML may set on the
    // GUI thread at the same moment; counted and reported as a read.
    UWORD ReadBackWrittenValue(UWORD value) override;
    bool WantsEveryRead() const override { return mReadListeners.Any(); }
    // What the message pump wrote since the last announcement, told on the
    // driver's own thread: the listeners hear the value held now, once.
    void AnnounceWrittenValue();

signals:
    void ControllerValueRead(int Value);
    void ValueChanged(int Value);
    void ValueChanged(float Value);
    void ValuePropertyChanged();
    void NetObjectNameChanged();
    void rangeChanged();

public slots:
    void SetNetworkValue(int Value);
    void SetValue(float Value);

protected:
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;

private:
    // A read of value: counted (every divider-th reported) and encoded.
    UWORD ReportRead(UWORD value);
    // Tells the listeners value, as a whole number and as a float.
    void TellValue(UWORD value);

    SignalSlotDrivers::cReadListeners mReadListeners;
    std::atomic<UWORD> mValue;
    // A value written on the pump's thread waits for its announcement.
    std::atomic<bool> mAnnouncePending{false};
    UBYTE mDivider;
    UBYTE mReadCounter = 0;
};

class cQtSignalSlotListBoxDriver : public QObject, public cSwitchBaseDriver
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(int currentIndex READ GetCurrentIndex WRITE SetCurrentIndex NOTIFY CurrentIndexChanged)
    Q_PROPERTY(int Value READ GetValue WRITE SetValueInt NOTIFY ValueChanged)

public:
    static constexpr UWORD cPositionNotInList = 65280;

    cQtSignalSlotListBoxDriver(const char* name, const QList<UBYTE>& values, UBYTE divider = 50);
    ~cQtSignalSlotListBoxDriver() override;

    void setNetObjectName(const QString& name);
    QString netObjectName() const;
    const char* GetObjectName() const;
    void DestroyDriver();

    int GetCurrentIndex() const;
    int GetValue() const { return mValue.load(); }
    UWORD GetPosition() const { return mPosition.load(); }

    UBYTE ReadSwitch() override;
    void WriteSwitch(UBYTE value) override;
    void WriteSwitchDelta(SWORD delta) override;

signals:
    void SwitchRead(int Value);
    void ValueChanged(int Value);
    void CurrentIndexChanged();
    void netObjectNameChanged();

public slots:
    void SetCurrentIndex(int Index);
    void SetValue(UBYTE arg);

private:
    void SetValueInt(int value) { SetValue(static_cast<UBYTE>(value)); }
    // 256 times the lowest index holding value, or cPositionNotInList.
    UWORD PositionOf(UBYTE value) const;

    std::atomic<UBYTE> mValue{0};
    std::map<int, UBYTE> mValues;
    std::atomic<UWORD> mPosition{0};
    UBYTE mDivider;
    UBYTE mReadCounter = 0;
};

class cQtSignalSlotMeterDriver;
namespace MeterDriverDetail
{
void Announce(cQtSignalSlotMeterDriver& driver, const std::nullptr_t&);
} // namespace MeterDriverDetail

// Levels come in on the message pump's thread; the level and peak signals
// go out on the driver's own thread, once for whatever a batch of the
// pump's messages brought: the drivers of a thread are told in one queued
// call (one wake-up a meter tick for the hundreds of meters a screen
// shows), each of what changed since it was last told. Levels given on the
// driver's own thread outside such a batch are told at once.
class cQtSignalSlotMeterDriver : public QObject, public cMeterDisplayDriverBase
{
    Q_OBJECT
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(float value READ GetValuePosition NOTIFY ValueChanged)
    Q_PROPERTY(float peak READ GetPeakPosition NOTIFY PeakChanged)
    Q_PROPERTY(GAIN bottomOfMeter READ GetBottomOfMeter WRITE setBottomOfMeter NOTIFY BottomOfMeterChanged)
    Q_PROPERTY(GAIN topOfMeter READ GetTopOfMeter WRITE setTopOfMeter NOTIFY TopOfMeterChanged)
    Q_PROPERTY(GAIN attackStep READ GetAttackStep WRITE setAttackStep NOTIFY attackStepChanged)
    Q_PROPERTY(GAIN decayStep READ GetDecayStep WRITE setDecayStep NOTIFY decayStepChanged)

public:
    // QML builds it with no name, -60 dB to 0 dB, attack 32767, decay -768, starting off.
    explicit cQtSignalSlotMeterDriver(const char* name = nullptr, GAIN bottom = -15360, GAIN top = 0,
                                      GAIN attackStep = 32767, GAIN decayStep = -768, bool startAtZero = false,
                                      QObject* parent = nullptr);
    ~cQtSignalSlotMeterDriver() override;

    void setNetObjectName(const QString& name);
    QString netObjectName() const;
    void DestroyDriver();

    // The level as a position between bottom and top; 0 when top is not above bottom.
    float PositionOf(GAIN value) const;
    float GetValuePosition() const { return PositionOf(mValue.load()); }
    float GetPeakPosition() const { return PositionOf(mPeak.load()); }
    GAIN GetBottomOfMeter() const { return mBottom.load(); }
    GAIN GetTopOfMeter() const { return mTop.load(); }
    GAIN GetValue() const { return mValue.load(); }
    GAIN GetPeak() const { return mPeak.load(); }
    void setAttackStep(GAIN step);
    void setDecayStep(GAIN step);

    Q_INVOKABLE void resetMeterBallistics();
    // Level and peak still off (no value yet) go to the top of the range:
    // the rest of a gain-reduction meter.
    Q_INVOKABLE void restAtTop();
    // For QML, which cannot write the 16-bit range properties.
    Q_INVOKABLE void setMeterRange(int bottom, int top)
    {
        setBottomOfMeter(static_cast<GAIN>(bottom));
        setTopOfMeter(static_cast<GAIN>(top));
    }

    void NewMeterValueLog(GAIN value, GAIN peak) override;
    void AttackStepSet(GAIN step) override;
    void DecayStepSet(GAIN step) override;

signals:
    void ValueChanged(int Value);
    void ValueChanged(float Value);
    void ValueChanged();
    void PeakChanged();
    void BottomOfMeterChanged(GAIN arg);
    void TopOfMeterChanged(GAIN arg);
    void netObjectNameChanged();
    void attackStepChanged();
    void decayStepChanged();

public slots:
    void setBottomOfMeter(GAIN BottomOfMeter);
    void setTopOfMeter(GAIN TopOfMeter);

private:
    friend void MeterDriverDetail::Announce(cQtSignalSlotMeterDriver& driver, const std::nullptr_t&);
    void AnnounceValue(GAIN value);
    // On the driver's own thread: the signals of what changed since last told.
    void AnnounceChanges();

    std::atomic<GAIN> mValue;
    std::atomic<GAIN> mPeak;
    std::atomic<GAIN> mBottom;
    std::atomic<GAIN> mTop;
    // A call to announce is on its way.
    std::atomic<bool> mAnnouncePending{false};
    // What the signals last told; the driver's own thread.
    GAIN mAnnouncedValue;
    GAIN mAnnouncedPeak;
    cMeterNet* mMeter = nullptr;
};
