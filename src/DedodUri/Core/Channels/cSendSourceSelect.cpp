/*
 * Keeps the tap point for one mix bus's sends in battery-backed storage and passes it to the input
 * mixer through the driver. Construction restores the stored point, or the default when the two
 * marker words around it do not match. Later changes arrive as a parameter message, as a status or
 * by direct call, and they all go through Apply, which writes storage first and the driver second.
 * Informing clients is a separate step that only some of these paths take.
 */
#include "DedodUri/Core/Channels/cSendSourceSelect.h"

#include "Common/Qt/cNonVolatileStorageManager.h"
#include "DedodUri/Core/Channels/cSendSourceSelectDriver.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

cSendSourceSelect::cSendSourceSelect(const char* name, cSendSourceSelectDriver* driver,
                                     cNonVolatileStorageManager& storage, bool storeOnly)
    : cPlainBlockObject(name, cNumberOfParameters, false, eDefaults | eTracking)
    , mDriver(driver)
    , mStoreOnly(storeOnly)
{
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mTapPoint = static_cast<SLONG*>(storage.AllocateBBSRAM(sizeof(SLONG)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
    {
        Apply(*mTapPoint);
    }
    else
    {
        mSafe = false;
        // The markers are written after the value, so a stop before they are complete makes the
        // next start load the default again.
        Apply(cDefaultTapPoint);
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
    }
    mTrackingChanges = false;
    mChanged = false;
    mSafe = false;
}

// Unregistering here happens while this class's overrides are still in place.
cSendSourceSelect::~cSendSourceSelect()
{
    Unregister();
}

// Storage keeps the point as requested even where the driver substitutes another tap, so a
// PostGate request is reported as PostGate although the mixer takes PostPreamp.
void cSendSourceSelect::Apply(SLONG point)
{
    *mTapPoint = point;
    if (!mStoreOnly)
        mDriver->SetSource(point);
}

void cSendSourceSelect::SetSource(eInputChannelSourcePoint point)
{
    mChanged = true;
    Apply(point);
}

// Goes through SetSource, so loading the default also counts as a change.
void cSendSourceSelect::LoadDefaults()
{
    SetSource(cDefaultTapPoint);
}

void cSendSourceSelect::LoadSceneDefaults()
{
    LoadDefaults();
    InformObjectsOfNewSettings();
}

// Clients hear nothing from this; a caller that wants them updated follows it with
// InformObjectsOfNewSettings.
void cSendSourceSelect::Reset()
{
    mSafe = false;
    LoadDefaults();
}

void cSendSourceSelect::InformObjectsOfNewSettings()
{
    InformByte(P_TAP_POINT, UBYTE(*mTapPoint));
}

bool cSendSourceSelect::HandleParameter(const cKVNetMessage& message)
{
    if (message.mMethod != P_TAP_POINT)
        return false;
    UBYTE point = 0;
    // An unreadable payload changes nothing and is not relayed, but still returns true because the
    // method belongs to this class.
    if (!ReadParameterByte(message, point))
        return true;
    mChanged = true;
    Apply(point);
    InformOtherObjects(message);
    return true;
}

void cSendSourceSelect::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    const UBYTE point = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    if (version != cStatusVersion)
    {
        KV_ERR("SetStatus - version mismatch");
        return;
    }
    // An equal point skips both the mixer write and the informing, yet the select is still marked
    // as changed below.
    if (point != *mTapPoint)
    {
        Apply(point);
        InformObjectsOfNewSettings();
    }
    mChanged = true;
}

void cSendSourceSelect::WriteStatus(cKVNetWriter& writer) const
{
    writer.Byte(cStatusVersion);
    writer.Byte(UBYTE(*mTapPoint));
}

void cSendSourceSelect::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod == P_TAP_POINT)
        SendUBYTE(connectionId, handle, destinationMethod, UBYTE(*mTapPoint));
    else
        cPlainBlockObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
}
