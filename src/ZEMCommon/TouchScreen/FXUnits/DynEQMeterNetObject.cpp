/*
 * Receives the bands' gains as messages, stores each in an atomic slot and asks the graph to
 * repaint when the cycle counter says so.
 */
#include "ZEMCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/DynEQWidget.h"

#include <algorithm>
#include <limits>

cDynEQMeterNetObject::cDynEQMeterNetObject(const char* name, UBYTE numberOfMeters, cDynEQWidget* widget)
    : cNetObject(name, 0, false, false)
    , mWidget(widget)
    , mCycle(numberOfMeters, cHoldOffCycles)
{
}

cDynEQMeterNetObject::~cDynEQMeterNetObject()
{
    // Done here, while the values and the cycle counter still exist.
    Unregister();
}

void cDynEQMeterNetObject::EntrypointMessage(cKVNetMessage& message)
{
    // Methods 256 to 259 become meters 0 to 3; the rest go to the base class.
    if (message.mMethod >= cFirstMeterMethod && message.mMethod < cFirstMeterMethod + cMaxNumberOfMeters)
    {
        MeterValue(message, UBYTE(message.mMethod - cFirstMeterMethod));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cDynEQMeterNetObject::MeterValue(cKVNetMessage& message, UBYTE index)
{
    if (index >= cMaxNumberOfMeters || !RequirePayload(message, 2, GetName()))
        return;
    // Summed in int: a word above 32767 - 4608 stays a high gain instead of
    // wrapping round to a deep cut.
    const int gain = int(message.GetDataBufferSWORD(0)) + cMeterOffset;
    // 30000 + 4608 = 34608 becomes 32767. No lower limit is needed: -32768 + 4608 = -28160 still
    // fits.
    const short value = short(std::min(gain, int(std::numeric_limits<short>::max())));
    // Note() stands before the widget test, so messages are counted even without a graph.
    if (mCycle.Note(mMeterValues[index].exchange(value) != value) && mWidget)
        cDrawingUtility::Update(mWidget);
}

short cDynEQMeterNetObject::GetMeterValue(UBYTE index) const
{
    if (index >= cMaxNumberOfMeters || mCycle.HoldingOff())
        return 0;
    return mMeterValues[index].load();
}
