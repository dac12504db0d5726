#include "ZEMCommon/TouchScreen/FXUnits/DynEQMeterNetObject.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"
#include "ZEMCommon/TouchScreen/FXUnits/DynEQWidget.h"

#include <algorithm>
#include <limits>

cDynEQMeterNetObject::cDynEQMeterNetObject(const char* name, UBYTE numberOfMeters, cDynEQWidget* widget)
    : cNetObject(name, 0, false, false)
    , mNumberOfMeters(numberOfMeters)
    , mWidget(widget)
{
}

cDynEQMeterNetObject::~cDynEQMeterNetObject()
{
    Unregister();
}

void cDynEQMeterNetObject::EntrypointMessage(cKVNetMessage& message)
{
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
    const short value = short(std::min(gain, int(std::numeric_limits<short>::max())));
    if (mMeterValues[index].exchange(value) != value)
        mChanged = true;
    if (mReceivedCount.fetch_add(1) + 1 < mNumberOfMeters)
        return;
    mReceivedCount = 0;
    if (mHoldOffCount.load() > 0)
    {
        mHoldOffCount.fetch_sub(1);
        return;
    }
    if (mChanged.exchange(false) && mWidget)
        cDrawingUtility::Update(mWidget);
}

short cDynEQMeterNetObject::GetMeterValue(UBYTE index) const
{
    if (index >= cMaxNumberOfMeters || mHoldOffCount.load() > 0)
        return 0;
    return mMeterValues[index].load();
}
