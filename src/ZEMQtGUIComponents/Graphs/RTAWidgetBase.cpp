/*
 * Turns analyser messages from the network into calls on a widget. A driver object decodes each
 * message completely before it hands anything on: levels go straight to NewMeterValue, peak bands
 * pass through a bounds check to NewPeakBand, which keeps the marked band and calls the hide and
 * show overrides. The driver holds a plain pointer to its widget, so it must be deleted before the
 * widget's overrides go away.
 */
#include "ZEMQtGUIComponents/Graphs/RTAWidgetBase.h"

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"

#include <string>

namespace RTABands
{
namespace
{
// The position is the band number, so the order must follow the bands: entry 0 is "20", entry 17
// is "1k".
const char* const cLabels[cCount] = {"20",   "25",  "31.5", "40",  "50",  "63",  "80",   "100",  "125", "160", "200",
                                     "250",  "315", "400",  "500", "630", "800", "1k",   "1k25", "1k6", "2k",  "2k5",
                                     "3k15", "4k",  "5k",   "6k3", "8k",  "10k", "12k5", "16k",  "20k"};
} // namespace

const char* Label(int band)
{
    // A number outside 0 to 30 gives an empty text, never a null pointer.
    return band >= 0 && band < cCount ? cLabels[band] : "";
}
} // namespace RTABands

// ---- cRTAWidgetBase

cRTAWidgetBase::cRTAWidgetBase() = default;

cRTAWidgetBase::~cRTAWidgetBase()
{
    // By now the derived part is gone and a virtual call would reach only the tracing versions
    // below, so this only catches a driver the widget has not deleted itself.
    DeleteRTADriver();
}

void cRTAWidgetBase::DeleteRTADriver()
{
    cSyscallPollLocker lock;
    delete mRTADriver;
    // The null makes a second call harmless, such as the base destructor's after the widget's own.
    mRTADriver = nullptr;
}

void cRTAWidgetBase::CreateDriver(const QString& name, UBYTE bands)
{
    if (mRTADriver)
    {
        KV_ERR("%s - the RTA driver exists already", name.toLocal8Bit().constData());
        return;
    }
    const std::string objectName = name.toLocal8Bit().toStdString() + " RTA Widget Driver";
    cSyscallPollLocker lock;
    mRTADriver = new cRTAWidgetDriver(objectName.c_str(), bands, this);
}

void cRTAWidgetBase::NewMeterValue(UBYTE, GAIN)
{
    KV_ERR("cRTAWidgetBase::NewMeterValue() not implemented! Override in subclass");
}

void cRTAWidgetBase::ShowPeakBand(UBYTE)
{
    KV_ERR("cRTAWidgetBase::ShowPeakBand() not implemented! Override in subclass");
}

void cRTAWidgetBase::HidePeakBand(UBYTE)
{
    KV_ERR("cRTAWidgetBase::HidePeakBand() not implemented! Override in subclass");
}

void cRTAWidgetBase::SetPeakBandIsVisible(bool visible)
{
    if (visible == mPeakBandVisible)
        return;
    mPeakBandVisible = visible;
    const UBYTE current = mCurrentPeakBand;
    if (current == RTABands::cNone)
        return;
    if (visible)
        ShowPeakBand(current);
    else
    {
        // Hidden before it is forgotten. With none stored, the first report after switching on
        // again is a change even when it names the same band.
        HidePeakBand(current);
        mCurrentPeakBand = RTABands::cNone;
    }
}

void cRTAWidgetBase::NewPeakBand(UBYTE band)
{
    if (band == mCurrentPeakBand || !mPeakBandVisible)
        return;
    // The old band is hidden also when it is none: a widget ignores that.
    HidePeakBand(mCurrentPeakBand);
    // Going from band 12 to 15 calls HidePeakBand(12), stores 15, then calls ShowPeakBand(15); a
    // repeated 15 calls nothing.
    mCurrentPeakBand = band;
    ShowPeakBand(band);
}

// ---- cRTAWidgetDriver

cRTAWidgetDriver::cRTAWidgetDriver(const char* name, UBYTE bands, cRTAWidgetBase* widget)
    : cNetObject(name, UWORD(bands + 3), false, false)
    , mBands(bands)
    , mWidget(widget)
{
}

cRTAWidgetDriver::~cRTAWidgetDriver()
{
    // Unregistered while the object is still a whole driver, before the base destructor runs.
    Unregister();
}

void cRTAWidgetDriver::PassPeakBand(UBYTE band)
{
    if (band < mBands)
    {
        mWidget->NewPeakBand(band);
        return;
    }
    // The repeater names any of its 31 bands; one this widget does not show
    // is left unmarked. Traced once per driver: it comes with every page.
    if (!mBeyondBandsTraced)
        KV_ERR("%s - peak band %d ignored, the widget shows %d bands", GetName(), band, mBands);
    mBeyondBandsTraced = true;
}

void cRTAWidgetDriver::EntrypointMessage(cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    cKVNetReader reader(message);
    if (method == cFrameMethod)
    {
        // The combined frame's layout whatever the band count: a widget of
        // fewer bands reads the first of them, and the peak band at its place.
        GAIN values[RTABands::cCount];
        // All 31 words are read even for 10 bands, since the peak band follows them at byte 62.
        for (GAIN& value : values)
            value = reader.SignedWord();
        const UBYTE peakBand = reader.Byte();
        // The values wait in a local array until here, so an incomplete frame changes no meter.
        if (!reader.Complete("RTA combined frame"))
            return;
        for (UBYTE band = 0; band < mBands && band < RTABands::cCount; ++band)
            mWidget->NewMeterValue(band, values[band]);
        PassPeakBand(peakBand);
    }
    else if (method == cPeakBandMethod)
    {
        const UBYTE peakBand = reader.Byte();
        if (reader.Complete("RTA peak band"))
            PassPeakBand(peakBand);
    }
    else if (method == cShowPeakBandMethod)
    {
        const UBYTE show = reader.Byte();
        if (reader.Complete("RTA show peak band"))
            mWidget->SetPeakBandIsVisible(UBYTEToBool(show));
    }
    else if (method >= cFirstBandMethod && method < cFirstBandMethod + mBands)
    {
        // The band meter point's layout: the level, then its peak hold.
        const GAIN value = reader.SignedWord();
        // The band is the method's distance from the first: with that at 4099, method 4104 is band
        // 5.
        if (reader.Complete("RTA band level"))
            mWidget->NewMeterValue(UBYTE(method - cFirstBandMethod), value);
    }
    else
        cNetObject::EntrypointMessage(message);
}
