/*
 * Stores the settings of an equalizer's bands in atomics and maps each setting of each band to one
 * network parameter. Arriving messages are decoded, stored and signalled, while the setters store
 * and send under the message-pump lock without signalling. LinkBand either queues a link for a
 * setting or takes a fixed value for it. The QML wrapper delays construction until name and band
 * count are both known, because the parameter layout depends on the count and cannot change later.
 */
#include "QtGUIComponents/KVNetDrivers/cPEQNetObject.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cSystemBuilder.h"
#include "KVNet/Core/cTrace.h"
#include "KVNet/Core/sParameterLinkingCommand.h"

namespace PEQNetObjectDetail
{
constexpr UWORD M_PEQ_FULLY_BYPASSED = PARAMETER_BASE;
constexpr UBYTE cSyncNow = 255;

template<typename T>
std::unique_ptr<std::atomic<T>[]> ZeroedArray(int count) {
    // Before C++20 a default-constructed atomic holds no defined value, so each element is stored
    // explicitly before anyone reads it.
    std::unique_ptr<std::atomic<T>[]> array(new std::atomic<T>[static_cast<size_t>(count)]);
    for (int i = 0; i < count; ++i)
        array[i].store(T{});
    return array;
}

// The band of a method in [base, base + count), or -1.
int BandOf(UWORD method, UWORD base, int count)
{
    // The subtraction is done in int, so a method below the base gives a negative band and is
    // rejected instead of wrapping to a large one.
    const int band = static_cast<int>(method) - base;
    return band >= 0 && band < count ? band : -1;
}
} // namespace PEQNetObjectDetail

using namespace PEQNetObjectDetail;

// Parameters lie in eight blocks of one entry per band, after the overall bypass at
// PARAMETER_BASE. With 4 bands there are 33 parameters: offset 0 is the overall bypass, gains take
// 1 to 4, frequencies 5 to 8, and the band bypasses end at 32. The count is narrowed to a byte, so
// it must be checked beforehand.
cPEQNetObject::cPEQNetObject(QObject* parent, const char* name, int bandCount)
    : cPEQDriverInterface(parent)
    , cNetObject(name, static_cast<UWORD>(8 * static_cast<UBYTE>(bandCount) + 1), false, false)
    , mBandCount(static_cast<UBYTE>(bandCount))
{
    const int n = mBandCount;
    mGainBase = static_cast<UWORD>(PARAMETER_BASE + 1);
    mFreqBase = static_cast<UWORD>(mGainBase + n);
    mWidthBase = static_cast<UWORD>(mGainBase + 2 * n);
    mTypeBase = static_cast<UWORD>(mGainBase + 3 * n);
    mConstQBase = static_cast<UWORD>(mGainBase + 4 * n);
    mFreqRangeBase = static_cast<UWORD>(mGainBase + 5 * n);
    mQRangeBase = static_cast<UWORD>(mGainBase + 6 * n);
    mBypassBase = static_cast<UWORD>(mGainBase + 7 * n);
    mGain = ZeroedArray<GAIN>(n);
    mFreq = ZeroedArray<UWORD>(n);
    mWidth = ZeroedArray<UWORD>(n);
    mType = ZeroedArray<UBYTE>(n);
    mFreqMin = ZeroedArray<UWORD>(n);
    mFreqMax = ZeroedArray<UWORD>(n);
    mBypass = ZeroedArray<UBYTE>(n);
}

cPEQNetObject::~cPEQNetObject()
{
    // Unregistering happens here, while the band arrays and this class's message handler still
    // exist. By the time the base destructor runs, both are gone.
    Unregister();
}

bool cPEQNetObject::BandInRange(uint band) const
{
    // A negative number passed as the unsigned band becomes very large and is refused by this one
    // comparison.
    if (band < mBandCount)
        return true;
    KV_ERR("Band index out of range (%u of %d bands, \"%s\")", band, mBandCount, GetName());
    return false;
}

GAIN cPEQNetObject::GetGain(uint BandIndex) const
{
    // An unknown band reads as 0, which a caller cannot tell from a stored 0. The load is atomic
    // because the value may be written on the message-pump thread while the graph reads it.
    return BandInRange(BandIndex) ? mGain[BandIndex].load() : 0;
}

UWORD cPEQNetObject::GetFreq(uint BandIndex) const
{
    return BandInRange(BandIndex) ? mFreq[BandIndex].load() : 0;
}

UWORD cPEQNetObject::GetWidth(uint BandIndex) const
{
    return BandInRange(BandIndex) ? mWidth[BandIndex].load() : 0;
}

UWORD cPEQNetObject::GetFreqMin(uint BandIndex) const
{
    return BandInRange(BandIndex) ? mFreqMin[BandIndex].load() : 0;
}

UWORD cPEQNetObject::GetFreqMax(uint BandIndex) const
{
    return BandInRange(BandIndex) ? mFreqMax[BandIndex].load() : 0;
}

UBYTE cPEQNetObject::GetType(uint BandIndex) const
{
    return BandInRange(BandIndex) ? mType[BandIndex].load() : 0;
}

bool cPEQNetObject::IsBypassed(uint BandIndex) const
{
    return BandInRange(BandIndex) && mBypass[BandIndex].load() != 0;
}

// ---------------------------------------------------------------- sending

void cPEQNetObject::SendGainMessage(uint band)
{
    // The Send methods use the band unchecked, so callers must pass one below the band count.
    // SetBand already holds this lock when it gets here, so the lock has to allow nesting on the
    // same thread.
    cSyscallPollLocker lock;
    InformSubscribersUWORD(static_cast<UWORD>(mGainBase + band), GainToUWORD(mGain[band].load()));
}

void cPEQNetObject::SendFreqMessage(uint band)
{
    cSyscallPollLocker lock;
    InformSubscribersUWORD(static_cast<UWORD>(mFreqBase + band), mFreq[band].load());
}

void cPEQNetObject::SendQMessage(uint band)
{
    cSyscallPollLocker lock;
    InformSubscribersUWORD(static_cast<UWORD>(mWidthBase + band), mWidth[band].load());
}

void cPEQNetObject::SendFreqRangeMessage(uint band)
{
    cSyscallPollLocker lock;
    const UWORD minimum = mFreqMin[band].load();
    const UWORD maximum = mFreqMax[band].load();
    // Both limits travel in one message, high byte first, so a receiver never sees a new minimum
    // with an old maximum. A range of 20 to 1000 is sent as 0, 20, 3, 232.
    InformSubscribersBytes(static_cast<UWORD>(mFreqRangeBase + band),
                           {UBYTE(minimum >> 8), UBYTE(minimum), UBYTE(maximum >> 8), UBYTE(maximum)});
}

void cPEQNetObject::SendEQTypeMessage(uint band)
{
    cSyscallPollLocker lock;
    InformSubscribersUBYTE(static_cast<UWORD>(mTypeBase + band), mType[band].load());
}

void cPEQNetObject::SendBypassMessage(uint band)
{
    cSyscallPollLocker lock;
    InformSubscribersUBYTE(static_cast<UWORD>(mBypassBase + band), mBypass[band].load());
}

void cPEQNetObject::SendFullyBypassedMessage()
{
    cSyscallPollLocker lock;
    InformSubscribersUBYTE(M_PEQ_FULLY_BYPASSED, mFullyBypassed.load() ? 1 : 0);
}

void cPEQNetObject::ReSend()
{
    // The outer lock keeps the whole series together across the bands. Types and bypass states are
    // not part of it.
    cSyscallPollLocker lock;
    for (uint band = 0; band < mBandCount; ++band)
    {
        SendGainMessage(band);
        SendFreqMessage(band);
        SendQMessage(band);
        SendFreqRangeMessage(band);
    }
}

// ---------------------------------------------------------------- setters

template<typename tStoreAndSend>
void cPEQNetObject::SetBand(uint band, tStoreAndSend&& storeAndSend)
{
    if (!BandInRange(band))
        return;
    // Holding the lock across store and send keeps an arriving message from replacing the value in
    // between, so what is sent is what was set.
    cSyscallPollLocker lock;
    storeAndSend();
}

void cPEQNetObject::SetBandGain(uint BandIndex, GAIN Gain)
{
    // No GainChanged is emitted here, nor its counterpart in the other setters. Change signals
    // come only from arriving messages and from fixed settings in LinkBand.
    SetBand(BandIndex, [&] {
        mGain[BandIndex].store(Gain);
        SendGainMessage(BandIndex);
    });
}

void cPEQNetObject::SetBandFreq(uint BandIndex, UWORD Freq)
{
    SetBand(BandIndex, [&] {
        mFreq[BandIndex].store(Freq);
        SendFreqMessage(BandIndex);
    });
}

void cPEQNetObject::SetBandWidth(uint BandIndex, UWORD Width)
{
    SetBand(BandIndex, [&] {
        mWidth[BandIndex].store(Width);
        SendQMessage(BandIndex);
    });
}

void cPEQNetObject::SetBandFreqRange(uint BandIndex, UWORD FreqMin, UWORD FreqMax)
{
    SetBand(BandIndex, [&] {
        // Both limits are stored before the send, which reads them back from the arrays.
        mFreqMin[BandIndex].store(FreqMin);
        mFreqMax[BandIndex].store(FreqMax);
        SendFreqRangeMessage(BandIndex);
    });
}

void cPEQNetObject::SetBandType(uint BandIndex, UBYTE Type)
{
    SetBand(BandIndex, [&] {
        mType[BandIndex].store(Type);
        SendEQTypeMessage(BandIndex);
    });
}

void cPEQNetObject::SetBandBypassed(uint BandIndex, bool Bypass)
{
    SetBand(BandIndex, [&] {
        mBypass[BandIndex].store(Bypass ? 1 : 0);
        SendBypassMessage(BandIndex);
    });
}

void cPEQNetObject::SetFullyBypassed(bool Bypass)
{
    cSyscallPollLocker lock;
    mFullyBypassed.store(Bypass);
    SendFullyBypassedMessage();
}

// ---------------------------------------------------------------- receiving

void cPEQNetObject::EntrypointMessage(cKVNetMessage& message)
{
    // The parameter blocks do not overlap, so at most one branch matches. Each handled setting is
    // read, checked for completeness, stored and then signalled, in that order: a malformed
    // message leaves the old value, and a slot that calls the getter finds the new one. Nothing is
    // sent from here, so an arriving value is not echoed to subscribers.
    const UWORD m = message.mMethod;
    const int n = mBandCount;
    cKVNetReader reader(message);
    int b = -1;
    if (m == M_PEQ_FULLY_BYPASSED)
    {
        const bool bypassed = reader.Byte() != 0;
        if (!reader.Complete("PEQ overall bypass"))
            return;
        mFullyBypassed.store(bypassed);
        emit FullyBypassedChanged(bypassed);
    }
    else if ((b = BandOf(m, mGainBase, n)) >= 0)
    {
        const GAIN gain = UWORDToGain(reader.Word());
        if (!reader.Complete("PEQ band gain"))
            return;
        mGain[b].store(gain);
        emit GainChanged(static_cast<uint>(b), gain);
    }
    else if ((b = BandOf(m, mFreqBase, n)) >= 0)
    {
        const UWORD freq = reader.Word();
        if (!reader.Complete("PEQ band frequency"))
            return;
        mFreq[b].store(freq);
        emit FreqChanged(static_cast<uint>(b), freq);
    }
    else if ((b = BandOf(m, mWidthBase, n)) >= 0)
    {
        const UWORD width = reader.Word();
        if (!reader.Complete("PEQ band width"))
            return;
        mWidth[b].store(width);
        emit WidthChanged(static_cast<uint>(b), width);
    }
    else if ((b = BandOf(m, mTypeBase, n)) >= 0)
    {
        const UBYTE type = reader.Byte();
        if (!reader.Complete("PEQ band type"))
            return;
        mType[b].store(type);
        emit TypeChanged(static_cast<uint>(b), type);
    }
    else if (BandOf(m, mConstQBase, n) >= 0)
    {
        KV_ERR("PEQ Graph Driver ConstQ. Handling NYI");
    }
    else if ((b = BandOf(m, mFreqRangeBase, n)) >= 0)
    {
        // The minimum is read first, matching the byte order written by SendFreqRangeMessage.
        const UWORD minimum = reader.Word();
        const UWORD maximum = reader.Word();
        if (!reader.Complete("PEQ band frequency range"))
            return;
        mFreqMin[b].store(minimum);
        mFreqMax[b].store(maximum);
        emit FreqRangeChanged(static_cast<uint>(b), minimum, maximum);
    }
    else if (BandOf(m, mQRangeBase, n) >= 0)
    {
        KV_ERR("PEQ Graph Driver QRanges. Handling NYI");
    }
    else if ((b = BandOf(m, mBypassBase, n)) >= 0)
    {
        const UBYTE byte = reader.Byte();
        if (!reader.Complete("PEQ band bypass"))
            return;
        const bool bypassed = UBYTEToBool(byte);
        // The flag is stored as 0 or 1, whatever byte arrived, so SendBypassMessage sends only
        // those two values.
        mBypass[b].store(bypassed ? 1 : 0);
        emit BypassChanged(static_cast<uint>(b), bypassed);
    }
    else
    {
        cNetObject::EntrypointMessage(message);
    }
}

// ---------------------------------------------------------------- links

namespace PEQNetObjectDetail
{
void Queue(cSystemBuilder* builder, const char* remoteName, UWORD remoteParameter, const char* name, UWORD method,
           bool bidirectional, UBYTE remove)
{
    if (builder)
        builder->AddLinkCommandToList(
            CreateLinkingCommand(remoteName, remoteParameter, name, method, bidirectional, remove, cSyncNow),
            bidirectional);
}
} // namespace PEQNetObjectDetail

void cPEQNetObject::LinkBypass(cSystemBuilder* builder, const char* remoteName, UWORD remoteParameter, UBYTE remove)
{
    Queue(builder, remoteName, remoteParameter, GetName(), M_PEQ_FULLY_BYPASSED, true, remove);
}

void cPEQNetObject::LinkBand(cSystemBuilder* builder, int band, const char* remoteName, UWORD bypassParameter,
                             UWORD freqRangeParameter, UWORD freqParameter, UWORD widthParameter, UWORD gainParameter,
                             UWORD typeParameter, UBYTE remove, bool bypass, UWORD freqMin, UWORD freqMax, UWORD freq,
                             UWORD width, UWORD gain, UBYTE type)
{
    // The band is signed here, so both ends are checked before the conversion to unsigned. A
    // refused band queues no link and changes no setting.
    if (band < 0 || band >= mBandCount)
    {
        KV_ERR("Band index out of range (%d of %d bands, \"%s\")", band, mBandCount, GetName());
        return;
    }
    const uint b = static_cast<uint>(band);
    const auto link = [&](UWORD remoteParameter, UWORD base, bool bidirectional) {
        // The local parameter is the block's base plus the band: with 4 bands, the gain of band 2
        // is PARAMETER_BASE + 3.
        Queue(builder, remoteName, remoteParameter, GetName(), static_cast<UWORD>(base + b), bidirectional, remove);
    };

    // Each setting follows one pattern: a nonzero remote parameter queues a link, and zero takes
    // the fixed value instead. The exchange returns the old value, so the signal is emitted only
    // on a change; going from 0 to 1 signals, and repeating 1 does not. Fixed values are not sent
    // to subscribers, and they are taken whatever remove says.
    if (bypassParameter != 0)
        link(bypassParameter, mBypassBase, true);
    else if (mBypass[b].exchange(bypass ? 1 : 0) != (bypass ? 1 : 0))
        emit BypassChanged(b, bypass);

    // This link runs one way, as does the type's. The two limits are separate atomics and cannot
    // be exchanged as one, so they are compared first and then signalled together once.
    if (freqRangeParameter != 0)
        link(freqRangeParameter, mFreqRangeBase, false);
    else if (mFreqMin[b].load() != freqMin || mFreqMax[b].load() != freqMax)
    {
        mFreqMin[b].store(freqMin);
        mFreqMax[b].store(freqMax);
        emit FreqRangeChanged(b, freqMin, freqMax);
    }

    if (freqParameter != 0)
        link(freqParameter, mFreqBase, true);
    else if (mFreq[b].exchange(freq) != freq)
        emit FreqChanged(b, freq);

    if (widthParameter != 0)
        link(widthParameter, mWidthBase, true);
    else if (mWidth[b].exchange(width) != width)
        emit WidthChanged(b, width);

    // The gain comes in as a UWORD and is cast on both sides, so that two GAIN values are
    // compared. A negative gain would never equal the unsigned number and would look changed each
    // time.
    if (gainParameter != 0)
        link(gainParameter, mGainBase, true);
    else if (mGain[b].exchange(static_cast<GAIN>(gain)) != static_cast<GAIN>(gain))
        emit GainChanged(b, static_cast<GAIN>(gain));

    if (typeParameter != 0)
        link(typeParameter, mTypeBase, false);
    else if (mType[b].exchange(type) != type)
        emit TypeChanged(b, type);
}

// ---------------------------------------------------------------- QML wrapper

cPEQQmlDriverWrapper::cPEQQmlDriverWrapper(QObject* parent, int bandCount, const char* name)
    : QObject(parent)
    , mBandCount(bandCount)
{
    // The band count is already set by the initializer list, so a name given here together with a
    // valid count creates the network object at once.
    if (name)
        setNetObjectName(QString::fromLocal8Bit(name));
}

cPEQQmlDriverWrapper::~cPEQQmlDriverWrapper()
{
    // The pointer is cleared and the change announced before the delete, so that bindings reading
    // the driver property get null and not a dying object. The network object has no QObject
    // parent, so this is where it is deleted, under the lock because its destructor unregisters
    // it.
    cPEQNetObject* object = mNetObject;
    mNetObject = nullptr;
    emit driverChanged();
    cSyscallPollLocker lock;
    delete object;
}

void cPEQQmlDriverWrapper::setNetObjectName(const QString& name)
{
    // The name may be replaced freely until the network object exists, and is fixed from then on.
    if (mNetObject)
    {
        KV_ERR("Cannot change net object name once set (\"%s\", refused \"%s\")", mNetObject->GetName(),
               name.toLocal8Bit().constData());
        return;
    }
    mName = name;
    emit netObjectNameChanged();
    CreateWhenReady();
}

void cPEQQmlDriverWrapper::setNumberOfBands(int count)
{
    if (mNetObject)
    {
        KV_ERR("Cannot change number of bands once net object has been created (%d bands, refused %d)",
               static_cast<int>(mNetObject->GetBandCount()), count);
        return;
    }
    mBandCount = count;
    CreateWhenReady();
}

void cPEQQmlDriverWrapper::CreateWhenReady()
{
    // A count of 0 or an empty name means that a property has not been set yet, so this waits
    // without a trace. Name and count can therefore come in either order, and the later one
    // triggers the creation.
    if (mBandCount == 0 || mName.isEmpty())
        return;
    // A count beyond one byte would be kept modulo 256: 256 bands would make an object of none.
    if (mBandCount < 1 || mBandCount > cPEQNetObject::cMaxBands)
    {
        KV_ERR("PEQ band count %d refused for \"%s\": 1 to %d bands", mBandCount, mName.toLocal8Bit().constData(),
               cPEQNetObject::cMaxBands);
        // The network object stays unset after a refusal, so a later valid count can still create
        // it.
        return;
    }
    {
        // The lock covers only the construction. It is released before driverChanged is emitted,
        // so directly connected slots do not run under it.
        cSyscallPollLocker lock;
        mNetObject = new cPEQNetObject(nullptr, mName.toLocal8Bit().constData(), mBandCount);
    }
    emit driverChanged();
}
