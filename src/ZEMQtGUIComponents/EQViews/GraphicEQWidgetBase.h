#pragma once

// What the graphic EQ's views share: the 28 bands (31.25 Hz to 16 kHz) with
// their labels, the interface the GEQ engine drives (bypass, one band's
// biquad coefficients, a redraw request) and its driver network object.
// The driver calls in on the message-pump thread.

#include "KVNet/Core/cNetObject.h"

#include <QFont>

class cGraphicEQWidgetDriver;
class cExternalControllerManagerBase;
class iUIChannels;

namespace GEQBands
{
constexpr int cCount = 28;
// The centre frequency of band n, in Hz.
double Frequency(int band);
// The label under band n ("31" to "16k").
const char* Label(int band);
// The font, or whole points smaller until the labels of the bands first to
// last are each at most room pixels wide in it; at the least readable size
// (TextLegibility) its letters narrowed instead, down to the fitted style's
// narrowest. GUI thread.
QFont FittingLabelFont(QFont font, double room, int first = 0, int last = cCount - 1);
} // namespace GEQBands

class cGraphicEQWidgetBase
{
public:
    // channels: whose selected channel the view shows (null: none);
    // controllers: the surface's controls the view's faders are lent to
    // (null: none).
    cGraphicEQWidgetBase(iUIChannels* channels, cExternalControllerManagerBase* controllers);
    virtual ~cGraphicEQWidgetBase();
    cGraphicEQWidgetBase(const cGraphicEQWidgetBase&) = delete;
    cGraphicEQWidgetBase& operator=(const cGraphicEQWidgetBase&) = delete;

    virtual void SetName(const char* name) = 0;
    // Message-pump thread; the defaults trace that a view lacks them.
    virtual void SetBypassed(bool bypassed);
    virtual void SetGraphData(int band, SLONG a0, SLONG a1, SLONG a2, SLONG b1, SLONG b2);
    virtual void RequestInvalidateGraph();

    cGraphicEQWidgetDriver* GetGEQDriver() const { return mGEQDriver; }
    iUIChannels* GetChannels() const { return mChannels; }
    cExternalControllerManagerBase* GetControllers() const { return mControllers; }

protected:
    void CreateDriver(const char* name, UBYTE bands);
    // Deletes the driver now; a view whose overrides the driver reaches
    // calls it first in its own destructor.
    void DeleteGEQDriver();

private:
    iUIChannels* mChannels;
    cExternalControllerManagerBase* mControllers;
    cGraphicEQWidgetDriver* mGEQDriver = nullptr;
};

class cGraphicEQWidgetDriver : public cNetObject
{
public:
    static constexpr UWORD cBypassMethod = PARAMETER_BASE + 0;
    static constexpr UWORD cCoefficientsMethod = PARAMETER_BASE + 1;
    static constexpr UWORD cRedrawMethod = PARAMETER_BASE + 2;
    // The band byte and five 32-bit coefficients.
    static constexpr int cCoefficientsLength = 21;

    cGraphicEQWidgetDriver(const char* name, UBYTE bands, cGraphicEQWidgetBase* widget);
    ~cGraphicEQWidgetDriver() override;

    void EntrypointMessage(cKVNetMessage& message) override;
    bool IsFirstRedraw() const { return mFirstRedraw; }
    UBYTE Bands() const { return mBands; }

private:
    void Redraw();

    cGraphicEQWidgetBase* mWidget;
    UBYTE mBands;
    bool mFirstRedraw = true;
};
