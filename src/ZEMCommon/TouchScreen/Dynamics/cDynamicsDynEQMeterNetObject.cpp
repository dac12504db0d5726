/*
 * Takes the four bands' meter messages, stores each value as an offset word in an atomic, and
 * requests a graph repaint when the decimator says one is due; other methods pass to the base
 * class.
 */
#include "ZEMCommon/TouchScreen/Dynamics/cDynamicsDynEQMeterNetObject.h"

#include "KVNet/Core/cKVNetMessage.h"
#include "QtGUIComponents/Widgets/Drawing/cDrawingUtility.h"

cDynamicsDynEQMeterNetObject::cDynamicsDynEQMeterNetObject(const char* name, QWidget* graph)
    : cNetObject(name, 0, false, false)
    , mGraph(graph)
{
}

cDynamicsDynEQMeterNetObject::~cDynamicsDynEQMeterNetObject()
{
    // Runs while the atomics and the decimator still exist.
    Unregister();
}

void cDynamicsDynEQMeterNetObject::EntrypointMessage(cKVNetMessage& message)
{
    if (message.mMethod >= cFirstMeterMethod && message.mMethod < cFirstMeterMethod + cNumberOfBands)
    {
        MeterValue(message, UBYTE(message.mMethod - cFirstMeterMethod));
        return;
    }
    cNetObject::EntrypointMessage(message);
}

void cDynamicsDynEQMeterNetObject::MeterValue(const cKVNetMessage& message, UBYTE band)
{
    if (band >= cNumberOfBands || !RequirePayload(message, 2, GetName()))
        return;
    // The offset is added as an int before narrowing: a received -4608 is stored as 0, and 0 as
    // 4608, which is 18 dB.
    const UWORD word = UWORD(SWORD(message.GetDataBufferUWORD(0)) + cValueOffset);
    if (mDecimator.Note(mMeterValues[band].exchange(word) != word) && mGraph)
        cDrawingUtility::Update(mGraph);
}

UWORD cDynamicsDynEQMeterNetObject::GetMeterValue(UBYTE band) const
{
    return band < cNumberOfBands ? mMeterValues[band].load() : 0;
}
