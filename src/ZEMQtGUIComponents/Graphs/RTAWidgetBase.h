#pragma once

// What every widget showing the real-time analyser shares: its driver
// network object, which receives band levels, the peak band and the
// peak-band switch from the metering repeater, and the peak-band state:
// whether the mark is shown and which band carries it. The driver calls in
// on the message-pump thread; a widget changes only its own state there and
// repaints through queued updates.

#include "AES-Standards/ParameterConversions.h"
#include "KVNet/Core/cNetObject.h"

#include <QString>

#include <atomic>

class cRTAWidgetDriver;

namespace RTABands
{
// The analyser's third-octave bands, 20 Hz to 20 kHz.
constexpr int cCount = 31;
// The label under band n.
const char* Label(int band);
// A band that carries no mark.
constexpr UBYTE cNone = 255;
} // namespace RTABands

class cRTAWidgetBase
{
public:
    cRTAWidgetBase();
    virtual ~cRTAWidgetBase();
    cRTAWidgetBase(const cRTAWidgetBase&) = delete;
    cRTAWidgetBase& operator=(const cRTAWidgetBase&) = delete;

    // Message-pump thread.
    virtual void NewMeterValue(UBYTE band, GAIN value);
    virtual void ShowPeakBand(UBYTE band);
    virtual void HidePeakBand(UBYTE band);
    void SetPeakBandIsVisible(bool visible);
    void NewPeakBand(UBYTE band);

    cRTAWidgetDriver* GetRTADriver() const { return mRTADriver; }
    bool IsPeakBandVisible() const { return mPeakBandVisible; }
    // The marked band; RTABands::cNone for none.
    UBYTE CurrentPeakBand() const { return mCurrentPeakBand; }

protected:
    // Names the driver "<name> RTA Widget Driver"; once, from the widget's
    // set-up (a second call is traced and ignored).
    void CreateDriver(const QString& name, UBYTE bands);
    // Deletes the driver now; a widget whose overrides the driver reaches
    // calls it first in its own destructor.
    void DeleteRTADriver();

private:
    cRTAWidgetDriver* mRTADriver = nullptr;
    // Written on the message-pump thread, read by painting.
    std::atomic<bool> mPeakBandVisible{false};
    std::atomic<UBYTE> mCurrentPeakBand{RTABands::cNone};
};

class cRTAWidgetDriver : public cNetObject
{
public:
    // Parameters: 0 the combined frame, 1 the peak band, 2 the peak-band
    // switch, 3 + n band n.
    static constexpr UWORD cFrameMethod = PARAMETER_BASE + 0;
    static constexpr UWORD cPeakBandMethod = PARAMETER_BASE + 1;
    static constexpr UWORD cShowPeakBandMethod = PARAMETER_BASE + 2;
    static constexpr UWORD cFirstBandMethod = PARAMETER_BASE + 3;
    // The combined frame: 31 levels, then the peak band.
    static constexpr int cFramePeakBandOffset = 2 * RTABands::cCount;
    static constexpr int cFrameLength = cFramePeakBandOffset + 1;

    cRTAWidgetDriver(const char* name, UBYTE bands, cRTAWidgetBase* widget);
    ~cRTAWidgetDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    UBYTE Bands() const { return mBands; }

private:
    void PassPeakBand(UBYTE band);

    UBYTE mBands;
    cRTAWidgetBase* mWidget;
    bool mBeyondBandsTraced = false;
};
