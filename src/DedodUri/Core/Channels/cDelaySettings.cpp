/*
 * Keeps the delay preferences in battery-backed storage and relays them to the connected objects.
 * Parameter messages, setters, recalled status records and defaults all go through Store; a
 * message is then told on with InformOtherObjects, the rest with Inform. Value and Store alone map
 * a method number to its item for these paths, so plain loops over the numbers serve defaults,
 * informing and status records. The loops rely on the parameter order: units and mute flags
 * alternate from P_INPUT_UNITS, and the temperature comes last.
 */
#include "DedodUri/Core/Channels/cDelaySettings.h"

#include "AES-Standards/ParameterConversions.h"
#include "Common/Qt/cNonVolatileStorageManager.h"
#include "KVNet/Core/cKVNetReader.h"
#include "KVNet/Core/cKVNetWriter.h"
#include "KVNet/Core/cTrace.h"

cDelaySettings::cDelaySettings(cNonVolatileStorageManager& storage)
    : cPlainBlockObject(cName, cNumberOfParameters, false, eDefaults)
{
    // The sentinels are the first and the last item requested, with the values between them. Each
    // pointer must be set before the check below, because LoadDefaults writes through all the
    // value pointers.
    mSentinel1 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mInputUnits = static_cast<SLONG*>(storage.AllocateBBSRAM(sizeof(SLONG)));
    mInputMute = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mMixUnits = static_cast<SLONG*>(storage.AllocateBBSRAM(sizeof(SLONG)));
    mMixMute = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mPFLUnits = static_cast<SLONG*>(storage.AllocateBBSRAM(sizeof(SLONG)));
    mPFLMute = static_cast<UBYTE*>(storage.AllocateBBSRAM(1));
    mTemperature = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    mSentinel2 = static_cast<UWORD*>(storage.AllocateBBSRAM(sizeof(UWORD)));
    if (!storage.AreSentinelsCorrect(mSentinel1, cFirstSentinel, mSentinel2, cSecondSentinel, GetName()))
    {
        *mSentinel1 = cFirstSentinel;
        *mSentinel2 = cSecondSentinel;
        LoadDefaults();
    }
}

cDelaySettings::~cDelaySettings()
{
    // Once this destructor has finished, virtual calls no longer reach the overrides of this
    // class, so the object unregisters here.
    Unregister();
}

// ---------------------------------------------------------------------------
// Values

UWORD cDelaySettings::Value(UWORD method) const
{
    switch (method)
    {
    case P_INPUT_UNITS:
        // The item is 32 bits wide but only its low byte travels: 0x00000103 would go out as 3.
        return static_cast<UBYTE>(*mInputUnits);
    case P_INPUT_MUTE_ON_DELAY_CHANGE:
        return *mInputMute;
    case P_MIX_UNITS:
        return static_cast<UBYTE>(*mMixUnits);
    case P_MIX_MUTE_ON_DELAY_CHANGE:
        return *mMixMute;
    case P_PFL_UNITS:
        return static_cast<UBYTE>(*mPFLUnits);
    case P_PFL_MUTE_ON_DELAY_CHANGE:
        return *mPFLMute;
    // A method that is not listed yields the temperature, so callers check the range first, as
    // HandleParameter and UpdateNewObject do.
    default:
        return *mTemperature;
    }
}

// Units keep the byte in their 32-bit item; mute flags are kept as 0 or 1.
void cDelaySettings::Store(UWORD method, UWORD value)
{
    const UBYTE flag = BoolToUBYTE(value != 0);
    switch (method)
    {
    case P_INPUT_UNITS:
        *mInputUnits = static_cast<UBYTE>(value);
        break;
    case P_INPUT_MUTE_ON_DELAY_CHANGE:
        *mInputMute = flag;
        break;
    case P_MIX_UNITS:
        *mMixUnits = static_cast<UBYTE>(value);
        break;
    case P_MIX_MUTE_ON_DELAY_CHANGE:
        *mMixMute = flag;
        break;
    case P_PFL_UNITS:
        *mPFLUnits = static_cast<UBYTE>(value);
        break;
    case P_PFL_MUTE_ON_DELAY_CHANGE:
        *mPFLMute = flag;
        break;
    default:
        *mTemperature = value;
        break;
    }
}

void cDelaySettings::Inform(UWORD method)
{
    // HandleParameter uses the same IsWord test to choose how much it reads, so the width told and
    // the width accepted agree.
    if (IsWord(method))
        InformWord(method, Value(method));
    else
        InformByte(method, static_cast<UBYTE>(Value(method)));
}

void cDelaySettings::InformAll()
{
    // The temperature is included here; the loops that stop before it treat it apart, because it
    // has its own default and is a word.
    for (UWORD method = P_INPUT_UNITS; method <= P_TEMPERATURE; ++method)
        Inform(method);
}

void cDelaySettings::LoadDefaults()
{
    // Zero stands for milliseconds in the units and for off in the mute flags.
    for (UWORD method = P_INPUT_UNITS; method < P_TEMPERATURE; ++method)
        Store(method, 0);
    // 0x9400 - 0x8000 = 5120, and 5120 / 256 = 20.0 degrees C.
    Store(P_TEMPERATURE, cDefaultTemperature);
    InformAll();
}

void cDelaySettings::Set(UWORD method, UWORD value)
{
    // The old value is not compared: setting the same value again is informed again.
    Store(method, value);
    Inform(method);
}

void cDelaySettings::SetInputUnits(eDelayUnits units)
{
    Set(P_INPUT_UNITS, units);
}

void cDelaySettings::SetInputMuteOnDelayChange(bool mute)
{
    Set(P_INPUT_MUTE_ON_DELAY_CHANGE, mute);
}

void cDelaySettings::SetMixUnits(eDelayUnits units)
{
    Set(P_MIX_UNITS, units);
}

void cDelaySettings::SetMixMuteOnDelayChange(bool mute)
{
    Set(P_MIX_MUTE_ON_DELAY_CHANGE, mute);
}

void cDelaySettings::SetPFLUnits(eDelayUnits units)
{
    Set(P_PFL_UNITS, units);
}

void cDelaySettings::SetPFLMuteOnDelayChange(bool mute)
{
    Set(P_PFL_MUTE_ON_DELAY_CHANGE, mute);
}

void cDelaySettings::SetTemperature(UWORD temperature)
{
    // The caller passes the offset binary word, not degrees: 25.0 degrees C is 0x8000 + 25 * 256 =
    // 0x9900.
    Set(P_TEMPERATURE, temperature);
}

// ---------------------------------------------------------------------------
// Messages

bool cDelaySettings::HandleParameter(const cKVNetMessage& message)
{
    const UWORD method = message.mMethod;
    // Without this test Store would take a foreign method for the temperature.
    if (method < P_INPUT_UNITS || method > P_TEMPERATURE)
        return false;
    cKVNetReader reader(message);
    UWORD value = IsWord(method) ? reader.Word() : reader.Byte();
    // An incomplete message changes nothing, yet the result is true because the method is one of
    // this object's.
    if (!reader.Complete(GetName()))
        return true;
    // A mute flag byte other than 0 or 1 is traced and taken as set.
    if (!IsWord(method) && (method - P_INPUT_UNITS) % 2 == 1)
        value = BoolToUBYTE(UBYTEToBool(static_cast<UBYTE>(value)));
    Store(method, value);
    InformOtherObjects(message);
    return true;
}

void cDelaySettings::UpdateNewObject(UWORD connectionId, UWORD handle, UWORD destinationMethod, UWORD sourceMethod)
{
    if (sourceMethod < P_INPUT_UNITS || sourceMethod > P_TEMPERATURE)
        cPlainBlockObject::UpdateNewObject(connectionId, handle, destinationMethod, sourceMethod);
    else if (IsWord(sourceMethod))
        SendUWORD(connectionId, handle, destinationMethod, Value(sourceMethod));
    else
        SendUBYTE(connectionId, handle, destinationMethod, static_cast<UBYTE>(Value(sourceMethod)));
}

void cDelaySettings::WriteStatus(cKVNetWriter& writer) const
{
    // One version byte, six single bytes and the temperature word make the nine bytes of
    // cStatusLength. SetStatus reads them in the same order.
    writer.Byte(cStatusVersion);
    for (UWORD method = P_INPUT_UNITS; method < P_TEMPERATURE; ++method)
        writer.Byte(static_cast<UBYTE>(Value(method)));
    writer.Word(*mTemperature);
}

void cDelaySettings::SetStatus(const cKVNetMessage& message)
{
    cKVNetReader reader(message);
    const UBYTE version = reader.Byte();
    if (!reader.Complete(GetName()))
        return;
    if (version != cStatusVersion)
    {
        KV_ERR("Mismatched version numbers");
        return;
    }
    // The eight bytes after the version are required before the first Store, so that a short
    // record leaves all settings as they were.
    reader.Require(cStatusLength - 1);
    if (!reader.Complete(GetName()))
        return;
    for (UWORD method = P_INPUT_UNITS; method < P_TEMPERATURE; ++method)
    {
        const UBYTE byte = reader.Byte();
        // Odd offsets from P_INPUT_UNITS (1, 3 and 5) are mute flags and are brought to 0 or 1;
        // even ones are units and are kept as read.
        Store(method, (method - P_INPUT_UNITS) % 2 == 1 ? BoolToUBYTE(UBYTEToBool(byte)) : byte);
    }
    Store(P_TEMPERATURE, reader.Word());
    // Informing waits until the whole record is stored, so no value is told while others are still
    // the old ones.
    InformAll();
}
