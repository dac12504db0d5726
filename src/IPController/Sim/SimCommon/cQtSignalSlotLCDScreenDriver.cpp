/*
 * Receives a simulated screen's contents through the driver's setters and republishes them as Qt
 * state for QML. Each setter first converts its argument on the calling thread, into a colour, a
 * shortened string, a fraction or an int, and then passes it to Deliver. Deliver stores the value
 * and emits the matching signal on the thread this object lives in, so the fields are written
 * there and not by the caller. The network object behind the setters is created and destroyed
 * under the message-pump lock.
 */
#include "IPController/Sim/SimCommon/cQtSignalSlotLCDScreenDriver.h"

#include "IPController/Sim/SimCommon/IPCtlrSimColours.h"
#include "KVNet/Core/cNetObject.h"
#include "KVNet/Core/cSyscall.h"

#include <QMetaObject>

using namespace IPCtlrSimColours;

namespace
{
// Null text counts as empty. Decoding comes before cutting, so the length counts QString's UTF-16
// units and not bytes: "Über" cut to 3 gives "Übe", and no UTF-8 sequence is split. The result is
// a copy, so the caller's buffer may change as soon as the setter returns.
QString Cut(const char* text, int length)
{
    return QString::fromUtf8(text ? text : "").left(length);
}
} // namespace

// The base makes no object: naming happens below, under the message-pump lock.
cQtSignalSlotLCDScreenDriver::cQtSignalSlotLCDScreenDriver(const char* name)
    : cLCDScreenDriverBase(nullptr, false)
    , mBorderColour(LCDDefaultColour())
    , mMixSendColour(LCDDefaultColour())
    , mNorthOffColour(LCDDefaultColour())
    , mNorthOnColour(LCDDefaultColour())
    , mSouthOffColour(LCDDefaultColour())
    , mSouthOnColour(LCDDefaultColour())
{
    // With a null name the driver starts without a network object; SetNetObjectName can create it
    // later.
    if (name)
        SetNetObjectName(QString::fromLocal8Bit(name));
}

cQtSignalSlotLCDScreenDriver::~cQtSignalSlotLCDScreenDriver()
{
    // The lock is held while the object is destroyed, and this happens before the base destructor
    // runs, while the setters and fields of this class still exist.
    cSyscallPollLocker lock;
    DestroyAudioObject();
}

void cQtSignalSlotLCDScreenDriver::SetNetObjectName(const QString& name)
{
    if (name.isEmpty())
        return;
    cSyscallPollLocker lock;
    CreateNetObject(name.toLocal8Bit().constData());
}

QString cQtSignalSlotLCDScreenDriver::NetObjectName() const
{
    // Gives an empty string as long as no network object has been created.
    const cNetObject* object = GetAudioObject();
    return object ? QString::fromLocal8Bit(object->GetName()) : QString();
}

QColor cQtSignalSlotLCDScreenDriver::getLCDDefaultColour() const
{
    return LCDDefaultColour();
}

// Works for any field through a member pointer and its change signal. tValue is deduced from both
// the field and the value, so the two types must match exactly; this is why the widget types are
// cast to int. The lambda holds its own copy of the value. There is no comparison with the old
// value, so repeating a value emits the signal again. Calls still queued when the object is
// destroyed are dropped by Qt.
template<typename tValue>
void cQtSignalSlotLCDScreenDriver::Deliver(tValue cQtSignalSlotLCDScreenDriver::*field, tValue value,
                                           void (cQtSignalSlotLCDScreenDriver::*signal)())
{
    // At once on the driver's thread; queued (in order) from the pump thread.
    QMetaObject::invokeMethod(
        this,
        [this, field, value, signal]() {
            this->*field = value;
            (this->*signal)();
        },
        Qt::AutoConnection);
}

// Maps the full byte range to 0.0 to 1.0: 0 gives 0.0, 51 gives about 0.2 and 255 gives 1.0.
double cQtSignalSlotLCDScreenDriver::BarValue(UBYTE value)
{
    return double(float(value) / 255.0f);
}

// A signed byte reaches further down than up, so each side has its own divisor and both ends land
// exactly on the limit: -128 gives -1.0, -64 gives -0.5, 0 gives 0.0 and 127 gives 1.0.
double cQtSignalSlotLCDScreenDriver::PanValue(SBYTE value)
{
    return double(value < 0 ? float(value) / 128.0f : float(value) / 127.0f);
}

// A colour outside the table becomes the default background, without a trace.
void cQtSignalSlotLCDScreenDriver::SetBorderColour(eIPCtlrLCDBacklightColours colour)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mBorderColour, LCDBacklightColourToQColor(colour),
            &cQtSignalSlotLCDScreenDriver::BorderColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetMixSendColour(eIPCtlrLCDBacklightColours colour)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mMixSendColour, LCDBacklightColourToQColor(colour),
            &cQtSignalSlotLCDScreenDriver::MixSendColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthWidgetType(eLCDNorthWidgetType type)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mNorthWidgetType, int(type),
            &cQtSignalSlotLCDScreenDriver::NorthWidgetTypeChanged);
}

// Sends two separate updates, off colour first. Between the two signals QML can see the new off
// colour beside the old on colour. An unknown image is traced and shown as light grey.
void cQtSignalSlotLCDScreenDriver::SetNorthButtonImages(eLCDButtonImages off, eLCDButtonImages on)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mNorthOffColour, ButtonImageTypeToQColor(off),
            &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetOffColourChanged);
    Deliver(&cQtSignalSlotLCDScreenDriver::mNorthOnColour, ButtonImageTypeToQColor(on),
            &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetOnColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthButtonText(const char* text)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mNorthButtonText, Cut(text, cNorthButtonTextLength),
            &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetTextChanged);
}

// Changes only the state; both colours are delivered separately, so state and images may arrive in
// either order.
void cQtSignalSlotLCDScreenDriver::SetNorthButtonWidgetState(bool on)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mNorthState, on,
            &cQtSignalSlotLCDScreenDriver::NorthButtonWidgetStateChanged);
}

void cQtSignalSlotLCDScreenDriver::SetNorthTextWidgetText(const char* text)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mNorthText, Cut(text, cNorthTextLength),
            &cQtSignalSlotLCDScreenDriver::NorthTextWidgetTextChanged);
}

// The two middle texts have their own length limits and signals, so one can change without the
// other.
void cQtSignalSlotLCDScreenDriver::SetMidAreaText1(const char* text)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mMidText1, Cut(text, cMidText1Length),
            &cQtSignalSlotLCDScreenDriver::MidAreaText1Changed);
}

void cQtSignalSlotLCDScreenDriver::SetMidAreaText2(const char* text)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mMidText2, Cut(text, cMidText2Length),
            &cQtSignalSlotLCDScreenDriver::MidAreaText2Changed);
}

void cQtSignalSlotLCDScreenDriver::SetEastWidgetType(eLCDEastWidgetType type)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mEastWidgetType, int(type),
            &cQtSignalSlotLCDScreenDriver::EastWidgetTypeChanged);
}

// Fader and meter keep separate values, and setting either leaves the east widget type as it is.
void cQtSignalSlotLCDScreenDriver::SetEastFaderWidgetValue(UBYTE value)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mEastFader, BarValue(value),
            &cQtSignalSlotLCDScreenDriver::EastFaderWidgetValueChanged);
}

void cQtSignalSlotLCDScreenDriver::SetEastMeterWidgetValue(UBYTE value)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mEastMeter, BarValue(value),
            &cQtSignalSlotLCDScreenDriver::EastMeterWidgetValueChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthWidgetType(eLCDSouthWidgetType type)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mSouthWidgetType, int(type),
            &cQtSignalSlotLCDScreenDriver::SouthWidgetTypeChanged);
}

// Follows the north button's pattern: two deliveries, off before on, each with its own signal.
void cQtSignalSlotLCDScreenDriver::SetSouthButtonImages(eLCDButtonImages off, eLCDButtonImages on)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mSouthOffColour, ButtonImageTypeToQColor(off),
            &cQtSignalSlotLCDScreenDriver::SouthButtonWidgetOffColourChanged);
    Deliver(&cQtSignalSlotLCDScreenDriver::mSouthOnColour, ButtonImageTypeToQColor(on),
            &cQtSignalSlotLCDScreenDriver::SouthButtonWidgetOnColourChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthButtonText(const char* text)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mSouthButtonText, Cut(text, cSouthButtonTextLength),
            &cQtSignalSlotLCDScreenDriver::SouthButtonWidgetTextChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthButtonWidgetState(bool on)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mSouthState, on,
            &cQtSignalSlotLCDScreenDriver::SouthButtonWidgetStateChanged);
}

// Gain is an unsigned bar from 0.0 to 1.0, whereas the pan below is signed around a centre of 0.0.
void cQtSignalSlotLCDScreenDriver::SetSouthGainWidgetValue(UBYTE value)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mSouthGain, BarValue(value),
            &cQtSignalSlotLCDScreenDriver::SouthGainWidgetValueChanged);
}

void cQtSignalSlotLCDScreenDriver::SetSouthPanWidgetValue(SBYTE value)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mSouthPan, PanValue(value),
            &cQtSignalSlotLCDScreenDriver::SouthPanWidgetValueChanged);
}

// Kept apart from the south button's text, with its own limit, so setting one does not overwrite
// the other.
void cQtSignalSlotLCDScreenDriver::SetSouthTextWidgetText(const char* text)
{
    Deliver(&cQtSignalSlotLCDScreenDriver::mSouthText, Cut(text, cSouthTextLength),
            &cQtSignalSlotLCDScreenDriver::SouthTextWidgetTextChanged);
}
