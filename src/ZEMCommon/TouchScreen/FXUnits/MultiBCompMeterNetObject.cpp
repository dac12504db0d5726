/*
 * Turns meter messages into linear gains for the overall view. The method number picks the band,
 * whose atomic takes the word; the cycle counter then decides whether a repaint is due, and the
 * view reads the gains back while painting.
 */
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompMeterNetObject.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "ZEMCommon/TouchScreen/FXUnits/MultiBCompViews.h"

#include <cmath>

cMultiBCompMeterNetObject::cMultiBCompMeterNetObject(const char* name, UBYTE numberOfBands,
                                                     cMultiBCompOverallGainCurveWidget* view)
    : cNetObject(name, 0, false, false)
    , mOverallGainCurveWidget(view)
    , mCycle(numberOfBands, cSettleCycles)
{
}

cMultiBCompMeterNetObject::~cMultiBCompMeterNetObject()
{
    Unregister();
}

void cMultiBCompMeterNetObject::EntrypointMessage(cKVNetMessage& message)
{
    // Clearing the two low bits maps methods 256 to 259 to 256, so 258 passes and becomes band 2.
    if ((message.mMethod & ~UWORD(3)) != cFirstMeterMethod)
    {
        cNetObject::EntrypointMessage(message);
        return;
    }
    MeterValue(message, UBYTE(message.mMethod - cFirstMeterMethod));
}

void cMultiBCompMeterNetObject::MeterValue(cKVNetMessage& message, UBYTE band)
{
    if (band >= cMaxNumberOfBands || !RequirePayload(message, 2, GetName()))
        return;
    const SWORD value = message.GetDataBufferSWORD(0);
    if (mCycle.Note(mMeterValues[band].exchange(value) != value) && mOverallGainCurveWidget)
        mOverallGainCurveWidget->RepaintMeters();
}

double cMultiBCompMeterNetObject::GetMeterGain(UBYTE band) const
{
    if (band >= cMaxNumberOfBands || mCycle.HoldingOff())
        return 1.0;
    // A gain is 10^(dB / 20), hence 256 x 20 = 5120: -1536 gives 10^-0.3, about 0.5.
    return std::pow(10.0, mMeterValues[band].load() / 5120.0);
}
