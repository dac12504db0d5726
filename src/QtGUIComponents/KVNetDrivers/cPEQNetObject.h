#pragma once

// The parametric-EQ graph's driver: for N bands the gain, frequency,
// width, type, bypass and allowed frequency range, and an overall bypass.
// cPEQNetObject holds them as a local network object whose parameters are
// linked by name to a remote EQ or filter; a value that arrives is stored
// and signalled, a value the graph sets is stored and sent.
// cPEQQmlDriverWrapper is QML's owner of one: it creates it once it has
// both a name and a band count.
//
// The links are queued on the system builder the caller names, which holds
// the message-pump lock; with no builder nothing is queued (the fixed
// settings are still taken).
//
// Threads: messages arrive on the message-pump thread and the change
// signals are emitted there (queued to the graph); the setters run on the
// GUI thread and hold the message-pump lock around store and send.

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/KVTypes.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Protocol/ParameterFamily.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class cSystemBuilder;

// One band's remote parameters as addresses in the remote object's family
// table; a setting without an address is fixed at its value in
// sPEQBandSettings instead of linked.
template<typename tFamily>
struct sPEQBandLink
{
    using tAddress = std::optional<ParameterFamily::sAddress<tFamily>>;
    tAddress mBypass;
    tAddress mFreqRange;
    tAddress mFreq;
    tAddress mWidth;
    tAddress mGain;
    tAddress mType;
};

// The settings of a band that are not linked.
struct sPEQBandSettings
{
    bool mBypass = false;
    UWORD mFreqMin = 0;
    UWORD mFreqMax = 0;
    UWORD mFreq = 0;
    UWORD mWidth = 0;
    UWORD mGain = 0;
    UBYTE mType = 0;
};

class cPEQDriverInterface : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual GAIN GetGain(uint BandIndex) const = 0;
    virtual UWORD GetFreq(uint BandIndex) const = 0;
    virtual UWORD GetWidth(uint BandIndex) const = 0;
    virtual UWORD GetFreqMin(uint BandIndex) const = 0;
    virtual UWORD GetFreqMax(uint BandIndex) const = 0;
    virtual UBYTE GetType(uint BandIndex) const = 0;
    virtual bool IsBypassed(uint BandIndex) const = 0;
    virtual bool IsFullyBypassed() const = 0;

signals:
    void GainChanged(uint BandIndex, GAIN Gain);
    void FreqChanged(uint BandIndex, UWORD Freq);
    void WidthChanged(uint BandIndex, UWORD Width);
    void TypeChanged(uint BandIndex, UBYTE Type);
    void FreqRangeChanged(uint BandIndex, UWORD FreqMin, UWORD FreqMax);
    void BypassChanged(uint BandIndex, bool Bypass);
    void FullyBypassedChanged(bool Bypass);

public slots:
    virtual void SetBandGain(uint BandIndex, GAIN Gain) = 0;
    virtual void SetBandFreq(uint BandIndex, UWORD Freq) = 0;
    virtual void SetBandWidth(uint BandIndex, UWORD Width) = 0;
    virtual void SetBandFreqRange(uint BandIndex, UWORD FreqMin, UWORD FreqMax) = 0;
    virtual void SetBandType(uint BandIndex, UBYTE Type) = 0;
    virtual void SetBandBypassed(uint BandIndex, bool Bypass) = 0;
    virtual void SetFullyBypassed(bool Bypass) = 0;
};

class cPEQNetObject : public cPEQDriverInterface, public cNetObject
{
    Q_OBJECT

public:
    static constexpr int cMaxBands = 255;

    // The caller holds the message-pump lock; bandCount is 1 to 255.
    cPEQNetObject(QObject* parent, const char* name, int bandCount);
    ~cPEQNetObject() override;

    GAIN GetGain(uint BandIndex) const override;
    UWORD GetFreq(uint BandIndex) const override;
    UWORD GetWidth(uint BandIndex) const override;
    UWORD GetFreqMin(uint BandIndex) const override;
    UWORD GetFreqMax(uint BandIndex) const override;
    UBYTE GetType(uint BandIndex) const override;
    bool IsBypassed(uint BandIndex) const override;
    bool IsFullyBypassed() const override { return mFullyBypassed.load(); }

    void SetBandGain(uint BandIndex, GAIN Gain) override;
    void SetBandFreq(uint BandIndex, UWORD Freq) override;
    void SetBandWidth(uint BandIndex, UWORD Width) override;
    void SetBandFreqRange(uint BandIndex, UWORD FreqMin, UWORD FreqMax) override;
    void SetBandType(uint BandIndex, UBYTE Type) override;
    void SetBandBypassed(uint BandIndex, bool Bypass) override;
    void SetFullyBypassed(bool Bypass) override;

    void EntrypointMessage(cKVNetMessage& message) override;

    void SendGainMessage(uint band);
    void SendFreqMessage(uint band);
    void SendQMessage(uint band);
    void SendFreqRangeMessage(uint band);
    void SendEQTypeMessage(uint band);
    void SendBypassMessage(uint band);
    void SendFullyBypassedMessage();
    void ReSend();

    void LinkBypass(cSystemBuilder* builder, const char* remoteName, UWORD remoteParameter, UBYTE remove);
    void LinkBand(cSystemBuilder* builder, int band, const char* remoteName, UWORD bypassParameter,
                  UWORD freqRangeParameter, UWORD freqParameter, UWORD widthParameter, UWORD gainParameter,
                  UWORD typeParameter, UBYTE remove, bool bypass, UWORD freqMin, UWORD freqMax, UWORD freq, UWORD width,
                  UWORD gain, UBYTE type);
    // The same by catalogue address (a parameter method is never 0).
    template<typename tFamily>
    void LinkBand(cSystemBuilder* builder, int band, const char* remoteName, const sPEQBandLink<tFamily>& remote,
                  UBYTE remove, const sPEQBandSettings& fixed = {})
    {
        const auto method = [](const typename sPEQBandLink<tFamily>::tAddress& address) -> UWORD {
            return address ? ParameterFamily::Method(address->mFamily, address->mBus, address->mIndex) : 0;
        };
        LinkBand(builder, band, remoteName, method(remote.mBypass), method(remote.mFreqRange), method(remote.mFreq),
                 method(remote.mWidth), method(remote.mGain), method(remote.mType), remove, fixed.mBypass,
                 fixed.mFreqMin, fixed.mFreqMax, fixed.mFreq, fixed.mWidth, fixed.mGain, fixed.mType);
    }

    UBYTE GetBandCount() const { return mBandCount; }
    UWORD GainBase() const { return mGainBase; }
    UWORD FreqBase() const { return mFreqBase; }
    UWORD WidthBase() const { return mWidthBase; }
    UWORD TypeBase() const { return mTypeBase; }
    UWORD ConstQBase() const { return mConstQBase; }
    UWORD FreqRangeBase() const { return mFreqRangeBase; }
    UWORD QRangeBase() const { return mQRangeBase; }
    UWORD BypassBase() const { return mBypassBase; }

private:
    template<typename T>
    using tArray = std::unique_ptr<std::atomic<T>[]>;

    // False, with the trace, for a band at or beyond the count.
    bool BandInRange(uint band) const;
    // The setters' frame: the band checked, then store and send under the lock.
    template<typename tStoreAndSend>
    void SetBand(uint band, tStoreAndSend&& storeAndSend);

    UBYTE mBandCount;
    UWORD mGainBase;
    UWORD mFreqBase;
    UWORD mWidthBase;
    UWORD mTypeBase;
    UWORD mConstQBase;
    UWORD mFreqRangeBase;
    UWORD mQRangeBase;
    UWORD mBypassBase;
    tArray<GAIN> mGain;
    tArray<UWORD> mFreq;
    tArray<UWORD> mWidth;
    tArray<UBYTE> mType;
    tArray<UWORD> mFreqMin;
    tArray<UWORD> mFreqMax;
    tArray<UBYTE> mBypass;
    std::atomic<bool> mFullyBypassed{false};
};

class cPEQQmlDriverWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int numberOfBands READ numberOfBands WRITE setNumberOfBands NOTIFY numberOfBandsChanged)
    Q_PROPERTY(QString netObjectName READ netObjectName WRITE setNetObjectName NOTIFY netObjectNameChanged)
    Q_PROPERTY(cPEQNetObject* driver READ driver NOTIFY driverChanged)

public:
    explicit cPEQQmlDriverWrapper(QObject* parent = nullptr, int bandCount = 0, const char* name = nullptr);
    ~cPEQQmlDriverWrapper() override;

    int numberOfBands() const { return mBandCount; }
    void setNumberOfBands(int count);
    QString netObjectName() const { return mName; }
    void setNetObjectName(const QString& name);
    cPEQNetObject* driver() const { return mNetObject; }

signals:
    void numberOfBandsChanged();
    void netObjectNameChanged();
    void driverChanged();

private:
    void CreateWhenReady();

    cPEQNetObject* mNetObject = nullptr;
    int mBandCount = 0;
    QString mName;
};
