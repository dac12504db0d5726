/*
 * Supplies the band tables and label fitting for the graphic EQ views, and turns messages to the
 * driver object into calls on the view that owns it. A message enters EntrypointMessage, is read
 * field by field, and reaches the view's virtual methods only once the reader accepts it as
 * complete. A redraw request takes a longer path, through the selected channel. The view owns its
 * driver, while the driver keeps a plain pointer back, so the driver must go before the view's
 * overrides do.
 */
#include "ZEMQtGUIComponents/EQViews/GraphicEQWidgetBase.h"

#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cSyscall.h"
#include "KVNet/Core/cTrace.h"
#include "QtGUIComponents/Widgets/Texts/TextLegibility.h"
#include "QtGUIComponents/Widgets/Texts/cFittedTextStyle.h"
#include "ZEMCommon/TouchScreen/UIManagers/Channels/cChannel.h"
#include "ZEMCommon/TouchScreen/UIManagers/Selection/cUISelectionListeners.h"
#include "ZEMQtGUIComponents/Forms/UIManagerServices.h"

#include <QFontMetricsF>

#include <algorithm>

namespace GEQBands
{
namespace
{
// Bands are a third of an octave apart, a factor of about 1.26: 1000, 1260, 1587. The label table
// below runs in the same order, so both must change together.
const double cFrequencies[cCount] = {31.25,  39.37,  49.6, 62.5,    78.75,   99.2,  125,   157.49, 198.4, 250,
                                     314.98, 396.85, 500,  629.963, 793.702, 1000,  1260,  1587,   1999,  2519,
                                     3174,   3999,   5038, 6347,    7997,    10080, 12699, 16000};
// Labels are rounded names with k in place of the decimal point, so band 16 at 1260 Hz reads
// "1k25".
const char* const cLabels[cCount] = {"31",   "40",  "50",  "63",  "80",  "100", "125",  "160", "200", "250",
                                     "315",  "400", "500", "630", "800", "1k",  "1k25", "1k6", "2k",  "2k5",
                                     "3k15", "4k",  "5k",  "6k3", "8k",  "10k", "12k5", "16k"};
} // namespace

double Frequency(int band)
{
    return band >= 0 && band < cCount ? cFrequencies[band] : 0.0;
}

const char* Label(int band)
{
    return band >= 0 && band < cCount ? cLabels[band] : "";
}

QFont FittingLabelFont(QFont font, double room, int first, int last)
{
    // Bands outside the table are clipped off; an empty range measures 0, which leaves the font
    // unchanged for any room of 0 or more.
    const auto widest = [first, last](const QFont& f) {
        const QFontMetricsF metrics(f);
        double width = 0;
        for (int band = std::max(first, 0); band <= std::min(last, cCount - 1); ++band)
            width = std::max(width, metrics.horizontalAdvance(QString::fromLatin1(Label(band))));
        return width;
    };
    const int readable = TextLegibility::LeastReadablePoints();
    // A font sized in pixels reports a point size of -1, so it skips this loop and can only be
    // narrowed.
    while (font.pointSize() > readable && widest(font) > room)
        font.setPointSize(font.pointSize() - 1);
    // At the readable size the letters are narrowed instead.
    constexpr int cStretchStep = 5;
    // Tries 95, 90, 85 percent and so on. If the narrowest stretch is still too wide, that font is
    // returned anyway, so callers can't take a fit for granted.
    for (int stretch = 100 - cStretchStep; widest(font) > room && stretch >= cFittedTextStyle::cNarrowestStretch;
         stretch -= cStretchStep)
        font.setStretch(stretch);
    return font;
}
} // namespace GEQBands

// ---- cGraphicEQWidgetBase

cGraphicEQWidgetBase::cGraphicEQWidgetBase(iUIChannels* channels, cExternalControllerManagerBase* controllers)
    : mChannels(channels)
    , mControllers(controllers)
{
}

cGraphicEQWidgetBase::~cGraphicEQWidgetBase()
{
    // Does nothing more if the subclass has already deleted the driver, as the pointer is then
    // null.
    DeleteGEQDriver();
}

void cGraphicEQWidgetBase::CreateDriver(const char* name, UBYTE bands)
{
    if (mGEQDriver)
    {
        KV_ERR("%s - the GEQ driver exists already", name);
        return;
    }
    cSyscallPollLocker lock;
    // The driver's constructor calls SetName on this view before the pointer is stored, so
    // GetGEQDriver() is still null in there on first creation.
    mGEQDriver = new cGraphicEQWidgetDriver(name, bands, this);
}

void cGraphicEQWidgetBase::DeleteGEQDriver()
{
    cSyscallPollLocker lock;
    delete mGEQDriver;
    mGEQDriver = nullptr;
}

void cGraphicEQWidgetBase::SetBypassed(bool)
{
    KV_ERR("cGraphicEQWidgetBase::SetBypassed() not implemented! Override in subclass");
}

void cGraphicEQWidgetBase::SetGraphData(int, SLONG, SLONG, SLONG, SLONG, SLONG)
{
    KV_ERR("cGraphicEQWidgetBase::SetGraphData() not implemented! Override in subclass");
}

void cGraphicEQWidgetBase::RequestInvalidateGraph()
{
    KV_ERR("cGraphicEQWidgetBase::RequestGraphRedraw() not implemented! Override in subclass");
}

// ---- cGraphicEQWidgetDriver

cGraphicEQWidgetDriver::cGraphicEQWidgetDriver(const char* name, UBYTE bands, cGraphicEQWidgetBase* widget)
    : cNetObject(name, 3, false, false)
    , mWidget(widget)
    , mBands(bands)
{
    widget->SetName(name);
}

cGraphicEQWidgetDriver::~cGraphicEQWidgetDriver()
{
    // Runs while the object is still a full driver, before its base class is torn down.
    Unregister();
}

void cGraphicEQWidgetDriver::EntrypointMessage(cKVNetMessage& message)
{
    cKVNetReader reader(message);
    switch (message.mMethod)
    {
    case cBypassMethod:
    {
        const UBYTE state = reader.Byte();
        if (reader.Complete("GEQ bypass"))
            mWidget->SetBypassed(state != 0);
        break;
    }
    case cCoefficientsMethod:
    {
        // Reading order is the message layout: 1 band byte, then 5 words of 4 bytes, 21 bytes in
        // all, as a0, a1, a2, b1, b2.
        const UBYTE band = reader.Byte();
        SLONG words[5];
        for (SLONG& word : words)
            word = reader.SignedLong();
        if (reader.Complete("GEQ band coefficients"))
            mWidget->SetGraphData(band, words[0], words[1], words[2], words[3], words[4]);
        break;
    }
    case cRedrawMethod:
        Redraw();
        break;
    default:
        cNetObject::EntrypointMessage(message);
    }
}

void cGraphicEQWidgetDriver::Redraw()
{
    iUIChannels* channels = mWidget->GetChannels();
    cChannel* channel = channels ? channels->GetCurrentlySelectedChannel() : nullptr;
    // Leaving here keeps mFirstRedraw set, so the announcement waits for a redraw that finds a
    // channel.
    if (!channel)
        return;
    // The first redraw after set-up announces the selected channel again, so
    // that the engine sends this view every band.
    if (mFirstRedraw)
    {
        if (cUIChannelSelectListener* listener = channels->GetChannelSelectListener())
            listener->SelectChannel(channel->GetChannelStripKey());
        mFirstRedraw = false;
    }
    mWidget->RequestInvalidateGraph();
}
